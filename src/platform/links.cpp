/*
 * Builds addresses from the deployment's settings and opens them through the device, or saves a
 * picture for sharing. The site, store and mail methods all end in Open, which refuses a link
 * whose setting is empty and logs each failure.
 */
#include "platform/links.h"

#include <fmt/core.h>

#include "core/log.h"

namespace fern {

bool Links::OpenSitePage(std::string_view page) { return Open(deployment_.site, deployment_.site + std::string(page)); }

bool Links::OpenStorePage() {
  return Open(deployment_.store, deployment_.store + "/store/apps/details?id=" + deployment_.packageId);
}

bool Links::OpenSupportMail() {
  return Open(deployment_.supportAddress, "mailto:" + deployment_.supportAddress + "?subject=FernHollows");
}

std::optional<std::string> Links::Share(std::string_view subject, std::string_view text, std::string_view png) {
  // A failed cache copy is only logged, since the player's copy below does not depend on it.
  if (const std::string cached = "shared_img.png"; !cache_.Write(cached, png))
    Log("Could not write " + cache_.PathOf(cached));

  FileStore& pictures = device_.Pictures();
  std::string name;
  // The empty name forces a first pass; with numbers 1 and 2 taken, the loop ends on
  // fern-hollows-3.png.
  for (int n = 1; name.empty() || pictures.Look(name) == Presence::present; ++n)
    name = fmt::format("fern-hollows-{}.png", n);
  const std::string path = pictures.PathOf(name);
  if (!pictures.Write(name, png)) {
    Log("Could not write " + path);
    return std::nullopt;
  }
  Log(fmt::format("Shared picture saved as {}: {}: {}", path, subject, text));
  return device_.Shown(path);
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
