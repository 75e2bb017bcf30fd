#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fern {

// One showing of a rewarded video. Its events come later, on the main thread; a handler may drop the ad.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  std::function<void()> onLoaded;
  // Before onClosed, and only if the video was watched to its end.
  std::function<void(int amount, const std::string& type)> onRewarded;
  std::function<void()> onClosed;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  // Uses the loaded video up. Does nothing without one.
  virtual void Show() = 0;
};

class VideoService {
 public:
  virtual ~VideoService() = default;

  virtual void Start() {}
  virtual std::shared_ptr<RewardedAd> CreateAd(std::string_view adUnit) = 0;
};

}  // namespace fern
