#!/usr/bin/env bash
# Includes point down only and form no cycle. Every layer sees all of src/, so the compiler would not notice.
set -euo pipefail
cd "$(dirname "$0")/../src"

model='battle|abilities|catalogue|meta'
declare -A may_include=(
  [core]='core'
  [platform]='core|platform'
  [engine]='core|engine'
  [battle]="core|$model" [abilities]="core|$model" [catalogue]="core|$model" [meta]="core|$model"
  [shell]="core|platform|engine|$model|shell"
  [screens]="core|platform|engine|$model|shell|screens"
  [app]="core|platform|engine|$model|shell|screens|app"
)

status=0
# Fails the test if the command finds any line.
forbid() {
  local rule=$1 found
  shift
  if found=$("$@"); then
    printf '%s:\n%s\n' "$rule" "$found" >&2
    status=1
  fi
}

for folder in *; do
  allowed=${may_include[$folder]:?is in no layer}
  forbid "$folder/ may include only $allowed" grep -rnP "^#include \"(?!($allowed)/)" "$folder"
done
forbid "SDL belongs in engine/, platform/ and app/" \
  grep -rnE '^#include (<SDL|"engine/sdl_)' . --exclude-dir=engine --exclude-dir=platform --exclude-dir=app

# tsort fails on a cycle, and names its headers.
grep -r --include='*.h' '^#include "' -- * | sed -E 's/:#include "([^"]*)".*/ \1/' | tsort >/dev/null || status=1
exit $status
