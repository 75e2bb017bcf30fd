/*
 * Looks up pictures by resource path and loads their pixels in a separate, later step.
 * PictureLibrary::Find reads just a file's header to learn its size, then remembers the outcome,
 * hit or miss, under the path; FindPicture and GetPicture reach that library through the current
 * stage. Picture::Pixels decodes afresh at each call, from the half-size copy where that is usable
 * and otherwise from the full file.
 */
#include "engine/picture.h"

#include <zstd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/problems.h"
#include "engine/stage.h"

namespace fern {
namespace {

std::uint32_t BigEndian(const std::string_view bytes, int at) {
  std::uint32_t value = 0;
  // Without the cast, a byte of 0x80 or more could be sign-extended over the bytes already
  // gathered.
  for (int i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

std::uint32_t LittleEndian(const std::string_view bytes, int at, int count) {
  std::uint32_t value = 0;
  // Goes from the last byte, the most significant, down: 34 12 gives 0x1234.
  for (int i = at + count - 1; i >= at; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

// The size from the first bytes of a PNG or WebP file.
std::optional<Vec2> ReadSize(const std::string& file) {
  constexpr std::size_t HEADER = 30;
  std::array<char, HEADER> buffer{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(buffer.data(), buffer.size())) return {};
  const std::string_view header(buffer.data(), buffer.size());
  if (header.starts_with("\x89PNG")) return Vec2{BigEndian(header, 16), BigEndian(header, 20)};
  if (!header.starts_with("RIFF") || header.substr(8, 4) != "WEBP") return {};
  const std::string_view chunk = header.substr(12, 4);
  // Both sides are stored less one, in three bytes each: 7f 07 00 is 1919, so 1920 wide.
  if (chunk == "VP8X") return Vec2{LittleEndian(header, 24, 3) + 1, LittleEndian(header, 27, 3) + 1};
  if (chunk == "VP8L") {
    const std::uint32_t bits = LittleEndian(header, 21, 4);
    return Vec2{(bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1};
  }
  // The top two bits of each side are a scaling hint, not size.
  if (chunk == "VP8 ") return Vec2{LittleEndian(header, 26, 2) & 0x3fff, LittleEndian(header, 28, 2) & 0x3fff};
  return {};
}

// The pixels at half size, which the bake leaves beside a large picture.
std::optional<Image> ReadHalf(const std::string& file, Vec2 fullSize) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  const std::string squeezed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Odd sides round up: 101 by 50 becomes 51 by 25.
  Image half((static_cast<int>(fullSize.x) + 1) / 2, (static_cast<int>(fullSize.y) + 1) / 2);
  const std::size_t bytes = half.pixels.size() * sizeof(Pixel);
  // A copy must both declare and yield exactly the expected bytes; otherwise the caller falls back
  // to the full file.
  if (ZSTD_getFrameContentSize(squeezed.data(), squeezed.size()) != bytes ||
      ZSTD_decompress(half.pixels.data(), bytes, squeezed.data(), squeezed.size()) != bytes) {
    return {};
  }
  return half;
}

}  // namespace

Image Picture::Pixels(int level) const {
  std::optional<Image> half = level > 0 ? ReadHalf(stem_ + ".half.zst", size) : std::nullopt;
  Image image = half ? std::move(*half) : Image::Load(stem_ + extension_);
  // The copy already stands for level 1: for level 3 it is halved twice, the full file three
  // times.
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
  for (const char* extension : {".webp", ".png"}) {
    if (const std::optional<Vec2> size = ReadSize(stem + extension)) {
      return (known_[name] = std::make_unique<Picture>(name, stem, extension, *size)).get();
    }
  }
  // The miss is kept too, so a file that appears later under this path is not noticed.
  return (known_[name] = nullptr).get();
}

}  // namespace fern
