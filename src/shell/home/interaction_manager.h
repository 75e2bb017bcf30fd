#pragma once

#include "meta/interactions.h"
#include "shell/shell.h"
#include "shell/widgets/creature_picture.h"

namespace fern {

// The talk window: shows the pending talk one line to a tap, and then goes where the talk leads.
// A battle only has to wait until the window has closed.
class InteractionManager : public Component {
 public:
  void Init();

 private:
  void OnTick() override;
  void OnHide() override { GameControl::cnv_modal->drawn = true; }
  void ShowSpeaker();
  void KeepOneTextSize();
  void UpdateText();
  void Finish();
  Sequence Speak();
  Sequence Beckon();

  Node* pnl_window = Bind("pnl_window");
  Node* go_at_home = Bind("go_at_home");
  Node* go_in_battle = Bind("go_in_battle");
  Label* txt_text = Bind("txt_text");
  Node* go_portrait = Bind("go_portrait");
  CreaturePicture* go_speaker = Bind("go_speaker");
  Node* img_tail = Bind("img_tail");
  Node* img_next = Bind("img_next");

  const float fullTextWidth_ = txt_text->size.x;
  Interaction interaction;
  std::size_t line = 0;
  SequenceHandle speaking_;
  SequenceHandle beckoning_;
};

inline bool IsTalkPending() { return GameControl::activeInteractionId != InteractionId::none; }
inline void PlayPendingTalk() { mcm->ShowModal<InteractionManager>(ScreenId::Interaction)->Init(); }

}  // namespace fern
