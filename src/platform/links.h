#pragma once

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
  // Writes "shared_img.png" to the cache folder and shows it. A desktop has no use for the words, so they are logged.
  bool Share(std::string_view subject, std::string_view text, std::string_view png);

 private:
  bool Open(const std::string& setting, const std::string& url);

  const Deployment& deployment_;
  Device& device_;
  FileStore& cache_;
};

}  // namespace fern
