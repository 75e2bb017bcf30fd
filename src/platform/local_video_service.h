#pragma once

#include "platform/courier.h"
#include "platform/video_service.h"

namespace fern {

// Has no videos: whoever sets `present` shows something in their place, and says whether it was sat through.
class LocalVideoService : public VideoService {
 public:
  using Finished = std::function<void(bool watchedToEnd)>;

  explicit LocalVideoService(Courier& courier) : courier_(courier) {}

  Conduct load;
  Conduct show;
  std::function<void(Finished)> present;

  std::shared_ptr<RewardedAd> CreateAd(std::string_view adUnit) override;

 private:
  class Ad;

  Courier& courier_;
};

}  // namespace fern
