#pragma once

#include <functional>

namespace fern {

// Looks for a newer version by itself. Its events come on the main thread.
class UpdateService {
 public:
  virtual ~UpdateService() = default;

  std::function<void(int versionCode)> onUpdateAvailable;
  std::function<void()> onUpdateDownloaded;

  virtual void StartUpdate() = 0;
  virtual void CompleteUpdate() = 0;
};

}  // namespace fern
