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

// The bare pixels at half size, which the bake leaves beside a large picture.
std::optional<Image> ReadHalf(const std::string& file, Vec2 fullSize) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  Image half((static_cast<int>(fullSize.x) + 1) / 2, (static_cast<int>(fullSize.y) + 1) / 2);
  in.read(reinterpret_cast<char*>(half.pixels.data()), std::ssize(half.pixels) * std::streamsize{sizeof(Pixel)});
  if (!in || in.peek() != EOF) return {};
  return half;
}

}  // namespace

Image Picture::Pixels(int level) const {
  std::optional<Image> half = level > 0 ? ReadHalf(stem_ + ".half", size) : std::nullopt;
  Image image = half ? std::move(*half) : Image::Load(stem_ + ".png");
  for (int i = half ? 1 : 0; i < level; ++i) image = image.Halved();
  return image;
}

const Picture* FindPicture(std::string_view path) {
  return path.empty() ? nullptr : Stage::Current().pictures().Find(path);
}

const Picture* GetPicture(std::string_view path) {
  const Picture* picture = FindPicture(path);
  if (!picture && !path.empty()) Problems::Missing("picture", path);
  return picture;
}

std::string Atlas::PathOf(std::string_view name) const {
  return name.empty() ? "" : std::string(folder).append("/").append(name);
}

const Picture* PictureLibrary::Find(std::string_view path) {
  if (const auto found = known_.find(path); found != known_.end()) return found->second.get();
  const std::string name(path);
  const std::string stem = folder_ + "/" + name;
  const std::optional<Vec2> size = ReadPngSize(stem + ".png");
  return (known_[name] = size ? std::make_unique<Picture>(name, stem, *size) : nullptr).get();
}

}  // namespace fern
