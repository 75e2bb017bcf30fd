#pragma once

#include "platform/update_service.h"

namespace fern {

// For as long as it lives, has any update that the service finds downloaded and then installed.
class MyUpdateManager {
 public:
  explicit MyUpdateManager(UpdateService& service);
  MyUpdateManager(const MyUpdateManager&) = delete;
  ~MyUpdateManager();

  bool downloadingUpdate = false;
  // Only while the installation is being asked for.
  bool updateDownloaded = false;

 private:
  void OnUpdateAvailable(int versionCode);
  void OnUpdateDownloaded();
  void CompleteUpdate();

  UpdateService& service_;
};

namespace GameControl {
inline MyUpdateManager* myUpdateManager = nullptr;
}

}  // namespace fern
