#pragma once

#include <string>

namespace fern {

// Keeps the saves to one running game. A second would write the records that it loaded over the first one's progress.
// The lock goes with the program, however that ends.
class FolderLock {
 public:
  // Makes the folder if need be. Throws if it is taken, or if nothing could be saved in it.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int file_;
};

}  // namespace fern
