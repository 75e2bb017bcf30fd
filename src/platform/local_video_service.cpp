/*
 * Simulates rewarded videos: Load arms an ad through the courier, Show uses it up and hands over
 * to `present`, and the verdict comes back through Finish as an optional reward and then a close.
 * A load set to fail answers nothing.
 */
#include "platform/local_video_service.h"

#include <utility>

namespace fern {

// Every answer on its way holds the ad, so that a handler may replace it.
class LocalVideoService::Ad : public RewardedAd, public std::enable_shared_from_this<Ad> {
 public:
  explicit Ad(LocalVideoService& service) : service_(service) {}

  void Load() override {
    if (service_.load.fails) return;
    service_.courier_.Send(service_.load, [self = shared_from_this()] {
      self->loaded_ = true;
      if (self->onLoaded) self->onLoaded();
    });
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    if (!std::exchange(loaded_, false)) return;
    // A failing show, or one with nothing to present, still closes the ad, only without a reward.
    if (service_.show.fails || !service_.present) return Finish(false);
    service_.present([self = shared_from_this()](bool watchedToEnd) { self->Finish(watchedToEnd); });
  }

 private:
  void Finish(bool watchedToEnd) {
    service_.courier_.Send(service_.show, [self = shared_from_this(), watchedToEnd] {
      if (watchedToEnd && self->onRewarded) self->onRewarded(1, "reward");
      if (self->onClosed) self->onClosed();
    });
  }

  LocalVideoService& service_;
  bool loaded_ = false;
};

// shared_from_this works only on an ad owned by a shared_ptr.
std::shared_ptr<RewardedAd> LocalVideoService::CreateAd(std::string_view) { return std::make_shared<Ad>(*this); }

}  // namespace fern
