#pragma once

#include "shell/shell.h"
#include "shell/widgets/creature_picture.h"

namespace fern {

// A question that the macaw asks. Any answer is remembered, so a player is asked only once.
class RateUsWindow : public Component {
 public:
  void Init();

  virtual void ClickedYes() = 0;
  virtual void ClickedNo() = 0;

 private:
  void OnCreate() override;
  Sequence Blink();

  CreaturePicture* go_mascot = Bind("go_mascot");
  SequenceHandle blinking_;
};

// Does the player like the game? Leads to one of the two below.
class AskLikeRenderer : public RateUsWindow {
 public:
  // Whether the player has played enough to have an opinion, and has not given it yet.
  static bool IsDue();

  void ClickedYes() override;
  void ClickedNo() override;
};

class AskRateRenderer : public RateUsWindow {
 public:
  void ClickedYes() override;
  void ClickedNo() override;
};

class AskSuggestionRenderer : public RateUsWindow {
 public:
  void ClickedYes() override;
  void ClickedNo() override;
};

}  // namespace fern
