/*
 * Takes an update from discovery to installation through two callbacks on the update service: the
 * first starts the download, and the second asks for the installation as soon as the download is
 * done.
 */
#include "shell/services/update_manager.h"

#include <string>

#include "core/log.h"

namespace fern {

MyUpdateManager::MyUpdateManager(UpdateService& service) : service_(service) {
  Log("MyUpdateManager enabled");
  service_.onUpdateAvailable = [this](int versionCode) { OnUpdateAvailable(versionCode); };
  service_.onUpdateDownloaded = [this] { OnUpdateDownloaded(); };
}

MyUpdateManager::~MyUpdateManager() {
  // The callbacks capture this object, so they are cleared before it goes. Otherwise the service
  // could call into a destroyed manager.
  service_.onUpdateAvailable = nullptr;
  service_.onUpdateDownloaded = nullptr;
}

void MyUpdateManager::OnUpdateAvailable(int versionCode) {
  Log("Status: start downloading update. Available version = " + std::to_string(versionCode));
  service_.StartUpdate();
  downloadingUpdate = true;
}

void MyUpdateManager::OnUpdateDownloaded() {
  Log("Status: Update downloaded");
  downloadingUpdate = false;
  updateDownloaded = true;
  CompleteUpdate();
}

void MyUpdateManager::CompleteUpdate() {
  service_.CompleteUpdate();
  updateDownloaded = false;
}

}  // namespace fern
