#pragma once

#include <deque>

#include "battle/creature.h"
#include "shell/shell.h"
#include "shell/widgets/creature_picture.h"
#include "shell/widgets/progress_bar.h"

namespace fern {

// The creature detail screen and the opponent window, as far as a figure knows them.
class CreatureViewer {
 public:
  virtual ~CreatureViewer() = default;
  virtual void Init(CreaturePtr cci) = 0;
};

// The home screen's swap fan, likewise.
class FigureSwapper {
 public:
  virtual ~FigureSwapper() = default;
  virtual void Init(Node* figure) = 0;
};

// A creature standing in a battle or at home: "prefabs/prf_creature". Its owner finds a tap on it with
// `Pick(point)->InParents<CreatureRenderer>()`; the info and swap buttons work by themselves.
class CreatureRenderer : public Component {
 public:
  CreaturePtr ci;

  // `maxRelativeSize` is that of the largest creature shown together with this one.
  void Init(CreaturePtr cci, float maxRelativeSize, float scale = 1);
  float GetSpriteHeight() const { return sprite_height; }

  void UpdateStates();
  void DestroyStates() { go_states->DestroyChildren(); }
  void UpdateBars();

  // The changes pop up one after another.
  void ShowAttributeChange(AttributeChange ac);
  void HideAttributesChanges();

  void ShowDetail();
  void ShowSwap();
  // Only at home, and only when another creature could take this one's place.
  bool ShowButtons();
  void HideButtons() { go_buttons->Hide(); }

  void MoveToModal() { picture->node->SetLayer("modal"); }

 private:
  void OnCreate() override;
  void OnHide() override { HideAttributesChanges(); }
  Sequence ShowAttributeChangeCoroutine();

  CreaturePicture* picture = Bind("picture");
  Node* spr_shadow = Bind("spr_shadow");
  ProgressBar* bar_mp = Bind("bar_mp");
  Node* go_states = Bind("go_states");
  Node* go_attr_change = Bind("go_attr_change");
  Sprite* spr_attribute = Bind("spr_attribute");
  Label* txt_change = Bind("txt_change");
  Node* go_buttons = Bind("go_buttons");

  std::deque<AttributeChange> qAttrChanges;
  SequenceHandle SACCoroutine;
  float sprite_height = 0;
};

}  // namespace fern
