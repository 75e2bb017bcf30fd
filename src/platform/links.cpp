#include "platform/links.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>

#include "core/log.h"

namespace fern {
namespace {

std::string FileUrl(const std::string& path) {
  std::string url = "file://";
  for (const unsigned char c : std::filesystem::absolute(path).string()) {
    const bool plain = std::isalnum(c) || std::string_view("/-_.").find(static_cast<char>(c)) != std::string_view::npos;
    url += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return url;
}

}  // namespace

bool Links::OpenSitePage(std::string_view page) { return Open(deployment_.site, deployment_.site + std::string(page)); }

bool Links::OpenStorePage() {
  return Open(deployment_.store, deployment_.store + "/store/apps/details?id=" + deployment_.packageId);
}

bool Links::OpenSupportMail() {
  return Open(deployment_.supportAddress, "mailto:" + deployment_.supportAddress + "?subject=FernHollows");
}

bool Links::Share(std::string_view subject, std::string_view text, std::string_view png) {
  const std::string name = "shared_img.png";
  const std::string path = cache_.PathOf(name);
  if (!cache_.Write(name, png)) {
    Log("Could not write " + path);
    return false;
  }
  Log(fmt::format("Sharing {}: {}: {}", path, subject, text));
  return Open(path, FileUrl(path));
}

bool Links::Open(const std::string& setting, const std::string& url) {
  if (setting.empty()) {
    Log("Link not set: " + url);
    return false;
  }
  const bool opened = device_.OpenUrl(url);
  if (!opened) Log("Could not open " + url);
  return opened;
}

}  // namespace fern
