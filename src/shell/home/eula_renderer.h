#pragma once

#include "shell/shell.h"

namespace fern {

// The user agreement, which lies over the title until it is accepted.
class EULARenderer : public Component {
 public:
  // It speaks of terms and a privacy policy only where there is a site to read them on.
  void Init();

  void Accept();
  void Decline();
  void ShowPrivacy();
  void ShowTerms();

 private:
  void OnCreate() override;

  Node* pnl_pages = Bind("pnl_pages");
  Node* pnl_no_pages = Bind("pnl_no_pages");
};

}  // namespace fern
