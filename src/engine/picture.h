#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/image.h"

namespace fern {

// A picture file, WebP or PNG. Only its size is read before it is drawn. A large one may have a copy of half its size
// beside it, NAME.half.zst, which is read in its place for the smaller sizes.
class Picture : public ImageSource {
 public:
  Picture(std::string path, std::string stem, std::string extension, Vec2 size)
      : path(std::move(path)), size(size), stem_(std::move(stem)), extension_(std::move(extension)) {}

  const std::string path;
  const Vec2 size;

  Image Pixels(int level) const override;

 private:
  std::string stem_;  // The file, without its extension.
  std::string extension_;
};

// The picture at a resource path ("ui/window"), or null. GetPicture also reports a missing one as a problem; an empty
// path is no picture and no problem.
const Picture* GetPicture(std::string_view path);
const Picture* FindPicture(std::string_view path);

// A folder of pictures.
struct Atlas {
  std::string_view folder;

  const Picture* Get(std::string_view name) const { return GetPicture(PathOf(name)); }
  const Picture* Find(std::string_view name) const { return FindPicture(PathOf(name)); }
  std::string PathOf(std::string_view name) const;
};

class PictureLibrary {
 public:
  explicit PictureLibrary(std::string folder) : folder_(std::move(folder)) {}

  const Picture* Find(std::string_view path);

 private:
  std::string folder_;
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> known_;
};

}  // namespace fern
