/*
 * Plays out an update in order: Announce arms it, StartUpdate reports a download, and
 * CompleteUpdate records whether that report had been delivered. Starting before the announcement
 * has arrived does nothing.
 */
#pragma once

#include "platform/courier.h"
#include "platform/update_service.h"

namespace fern {

// Finds no update, and downloads and runs nothing. A test can have it pretend.
class LocalUpdateService : public UpdateService {
 public:
  explicit LocalUpdateService(Courier& courier) : courier_(courier) {}

  Conduct download;
  bool completed = false;

  void Announce(int versionCode) {
    courier_.Send({}, [this, versionCode] {
      announced_ = true;
      if (onUpdateAvailable) onUpdateAvailable(versionCode);
    });
  }

  void StartUpdate() override {
    // A download set to fail sends no event at all, so listeners simply hear nothing.
    if (!announced_ || download.fails) return;
    courier_.Send(download, [this] {
      downloaded_ = true;
      if (onUpdateDownloaded) onUpdateDownloaded();
    });
  }

  void CompleteUpdate() override { completed = downloaded_; }

 private:
  Courier& courier_;
  bool announced_ = false;
  bool downloaded_ = false;
};

}  // namespace fern
