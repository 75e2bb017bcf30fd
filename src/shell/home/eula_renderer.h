#pragma once

#include "shell/shell.h"

namespace fern {

// The user agreement, which lies over the title until it is accepted.
class EULARenderer : public Component {
 public:
  void Accept();
  void Decline();
  void ShowPrivacy();
  void ShowTerms();

 private:
  void OnCreate() override;
};

}  // namespace fern
