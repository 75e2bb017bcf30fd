#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/file_store.h"
#include "platform/deployment.h"
#include "platform/device.h"

namespace fern {

// Everything that leads out of the game. Each tells whether something was opened.
class Links {
 public:
  Links(const Deployment& deployment, Device& device, FileStore& cache)
      : deployment_(deployment), device_(device), cache_(cache) {}

  // The game offers no button for a link that is not set.
  bool HasSite() const { return !deployment_.site.empty(); }
  bool HasStorePage() const { return !deployment_.store.empty(); }
  bool HasSupportMail() const { return !deployment_.supportAddress.empty(); }

  // `page` is a path on the game's site: "/privacy-policy.html".
  bool OpenSitePage(std::string_view page);
  bool OpenStorePage();
  bool OpenSupportMail();
  // Writes "shared_img.png" to the cache folder, as a share sheet would want it. A desktop has none: it keeps a copy
  // under a new name in the player's pictures folder, opens nothing, and logs the words. Gives where the copy is, as
  // the player would write it, or nothing when it could not be saved.
  std::optional<std::string> Share(std::string_view subject, std::string_view text, std::string_view png);

 private:
  bool Open(const std::string& setting, const std::string& url);

  const Deployment& deployment_;
  Device& device_;
  FileStore& cache_;
};

}  // namespace fern
