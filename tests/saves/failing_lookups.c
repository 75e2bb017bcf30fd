// Loaded before the game (LD_PRELOAD), it makes every lookup and every opening of the files named in FAILING_LOOKUPS
// fail with an input/output error, as on a disk that has begun to fail. FAILING_LOOKUPS holds patterns of file names
// ("ktp.sav", "*.next"), separated by colons, matched against the last part of each path.
//
// With KILLED_AT_RENAME=N the process is killed as it asks for its Nth rename, before the rename is done.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

static int Fails(const char* path) {
  const char* patterns = getenv("FAILING_LOOKUPS");
  if (!patterns || !path) return 0;
  const char* slash = strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  if (!*name) return 0;
  char pattern[256];
  while (*patterns) {
    const char* end = strchr(patterns, ':');
    const size_t length = end ? (size_t)(end - patterns) : strlen(patterns);
    if (length > 0 && length < sizeof pattern) {
      memcpy(pattern, patterns, length);
      pattern[length] = '\0';
      if (fnmatch(pattern, name, 0) == 0) {
        errno = EIO;
        return 1;
      }
    }
    if (!end) break;
    patterns = end + 1;
  }
  return 0;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int stat(const char* path, struct stat* found) { return Fails(path) ? -1 : NEXT(stat)(path, found); }
int lstat(const char* path, struct stat* found) { return Fails(path) ? -1 : NEXT(lstat)(path, found); }
int fstatat(int folder, const char* path, struct stat* found, int flags) {
  return Fails(path) ? -1 : NEXT(fstatat)(folder, path, found, flags);
}
int stat64(const char* path, struct stat64* found) { return Fails(path) ? -1 : NEXT(stat64)(path, found); }
int lstat64(const char* path, struct stat64* found) { return Fails(path) ? -1 : NEXT(lstat64)(path, found); }
int fstatat64(int folder, const char* path, struct stat64* found, int flags) {
  return Fails(path) ? -1 : NEXT(fstatat64)(folder, path, found, flags);
}
int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* found) {
  return Fails(path) ? -1 : NEXT(statx)(folder, path, flags, mask, found);
}

// The mode is there only when a file may be made.
static mode_t ModeOf(int flags, va_list rest) {
  return (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE ? va_arg(rest, mode_t) : 0;
}

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = ModeOf(flags, rest);
  va_end(rest);
  return Fails(path) ? -1 : NEXT(open)(path, flags, mode);
}
int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = ModeOf(flags, rest);
  va_end(rest);
  return Fails(path) ? -1 : NEXT(open64)(path, flags, mode);
}
int openat(int folder, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = ModeOf(flags, rest);
  va_end(rest);
  return Fails(path) ? -1 : NEXT(openat)(folder, path, flags, mode);
}
int openat64(int folder, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = ModeOf(flags, rest);
  va_end(rest);
  return Fails(path) ? -1 : NEXT(openat64)(folder, path, flags, mode);
}
FILE* fopen(const char* path, const char* mode) { return Fails(path) ? NULL : NEXT(fopen)(path, mode); }
FILE* fopen64(const char* path, const char* mode) { return Fails(path) ? NULL : NEXT(fopen64)(path, mode); }

static void DieAtTheChosenRename(void) {
  static int renames = 0;
  const char* chosen = getenv("KILLED_AT_RENAME");
  if (chosen && ++renames == atoi(chosen)) raise(SIGKILL);
}

int rename(const char* from, const char* to) {
  DieAtTheChosenRename();
  return NEXT(rename)(from, to);
}
int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  DieAtTheChosenRename();
  return NEXT(renameat)(fromFolder, from, toFolder, to);
}
int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
  DieAtTheChosenRename();
  return NEXT(renameat2)(fromFolder, from, toFolder, to, flags);
}
