#include "engine/picture.h"

#include <array>
#include <fstream>
#include <optional>

#include "engine/problems.h"
#include "engine/stage.h"

namespace fern {
namespace {

std::optional<Vec2> ReadPngSize(const std::string& file) {
  constexpr int WIDTH_AT = 16;
  constexpr int HEIGHT_AT = 20;
  std::array<char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(header.data(), header.size()) || std::string_view(header.data(), 4) != "\x89PNG") return {};
  const auto number = [&](int at) {
    std::uint32_t value = 0;
    for (int i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(header[i]);
    return value;
  };
  return Vec2{number(WIDTH_AT), number(HEIGHT_AT)};
}

}  // namespace

Image Picture::Pixels(int level) const {
  Image image = Image::Load(file_);
  for (int i = 0; i < level; ++i) image = image.Halved();
  return image;
}

const Picture* FindPicture(std::string_view path) {
  return path.empty() ? nullptr : Stage::Current().pictures().Find(path);
}

const Picture* GetPicture(std::string_view path) {
  const Picture* picture = FindPicture(path);
  if (!picture && !path.empty()) Problems::Report("missing picture", path);
  return picture;
}

std::string Atlas::PathOf(std::string_view name) const {
  return name.empty() ? "" : std::string(folder).append("/").append(name);
}

const Picture* PictureLibrary::Find(std::string_view path) {
  if (const auto found = known_.find(path); found != known_.end()) return found->second.get();
  const std::string name(path);
  const std::string file = folder_ + "/" + name + ".png";
  const std::optional<Vec2> size = ReadPngSize(file);
  return (known_[name] = size ? std::make_unique<Picture>(name, file, *size) : nullptr).get();
}

}  // namespace fern
