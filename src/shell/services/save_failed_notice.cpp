#include "shell/services/save_failed_notice.h"

#include <utility>

namespace fern {

void SaveFailedNotice::OnTick() {
  if (pointer().released) Destroy();
}

void SaveFailedWatcher::OnCreate() {
  // A file that could not be read at the start failed before there was anything to show it on.
  due_ = GameControl::SavesFailing();
  subscription_ = GameControl::SaveFailed.Subscribe([this] { due_ = true; });
}

void SaveFailedWatcher::OnTick() {
  if (std::exchange(due_, false) && !notice_) notice_ = node->Spawn<SaveFailedNotice>("prefabs/prf_save_failed");
}

}  // namespace fern
