#include "shell/services/save_failed_notice.h"

#include <utility>

namespace fern {

void SaveFailedNotice::OnTick() {
  if (pointer().released) Destroy();
}

void SaveFailedWatcher::OnCreate() {
  // What failed or was found damaged at the start happened before there was anything to show it on, and a failure
  // that a later save of the start made up for still tells of a disk that failed.
  due_ = GameControl::SaveFailedSinceStart();
  damagedDue_ = GameControl::DamagedFilesFound();
  subscription_ = GameControl::SaveFailed.Subscribe([this] { due_ = true; });
  damagedSubscription_ = GameControl::FileDamaged.Subscribe([this] { damagedDue_ = true; });
}

void SaveFailedWatcher::OnTick() {
  if (notice_) {
    // What happens again while its notice is up is told by it.
    (showingDamaged_ ? damagedDue_ : due_) = false;
    return;
  }
  showingDamaged_ = std::exchange(damagedDue_, false);
  if (showingDamaged_) {
    notice_ = node->Spawn<SaveFailedNotice>("prefabs/prf_file_damaged");
  } else if (std::exchange(due_, false)) {
    notice_ = node->Spawn<SaveFailedNotice>("prefabs/prf_save_failed");
  }
}

}  // namespace fern
