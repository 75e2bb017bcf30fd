#pragma once

#include "battle/creature.h"
#include "shell/shell.h"
#include "shell/widgets/creature_picture.h"

namespace fern {

// A creature as a collectible card, 280 x 360 about its centre. It reads no input: its screen picks its collider.
class CreatureSlot_Renderer : public Component {
 public:
  static constexpr std::string_view PREFAB = "prefabs/prf_creature_slot";

  static constexpr int JUST_CREATURE = 0;
  static constexpr int BASIC_DATA = 1;
  static constexpr int ALL_DATA = 2;   // With the copies owned.
  static constexpr int NEW_CARD = 3;   // Those, and the label and rays of a card just dealt.
  static constexpr int TEAM_EDIT = 4;  // The basic data and the abilities.

  CreaturePtr ci;
  int position = 0;  // The place in the team that an empty slot stands for.
  // For NEW_CARD; set them before Init.
  bool IsNew = false;
  int nOpened = 1;

  // `maxRelativeSize` is that of the largest creature on show, so that cards side by side share one scale.
  void Init(CreaturePtr cci, float maxRelativeSize, int mode);
  void Init(CreaturePtr cci, int mode) { Init(std::move(cci), 1, mode); }
  void Clean();
  void SetEmpty(int teamPosition);
  // In percent; 0 shows nothing.
  void ShowHandicap(int bonus);
  void ShowDetail();
  void MoveToLayer(std::string_view strLayer) { node->SetLayer(strLayer); }

  // The topmost card below `parent` at a world point, or null.
  static CreatureSlot_Renderer* At(Node* parent, Vec2 world);

 private:
  void ShowFrame();
  void ShowIcons();
  void ShowCopies();
  void ShowAbilities();
  void ShowDealt();

  CreaturePicture* picture = Bind("picture");
  Node* go_card = Bind("go_card");
  Node* go_front = Bind("go_front");
  Node* go_stars = Bind("go_stars");
  Node* go_state = Bind("go_state");
  Node* go_owned = Bind("go_owned");
  Node* go_new = Bind("go_new");
  Node* go_bonus = Bind("go_bonus");
  Node* go_abilities = Bind("go_abilities");
  Node* go_empty = Bind("go_empty");
  Label* text_owned = Bind("text_owned");
  Label* text_number_new = Bind("text_number_new");
  Label* txt_bonus = Bind("txt_bonus");
  Label* txt_time = Bind("txt_time");
  Label* txt_level = Bind("txt_level");
  Sprite* spr_region = Bind("spr_region");
  Sprite* spr_side = Bind("spr_side");
  Sprite* spr_lights = Bind("spr_lights");
  Sprite* spr_back_light = Bind("spr_back_light");
  Sprite* spr_card = Bind("spr_card");
  Sprite* spr_habitat = Bind("spr_habitat");
  Sprite* spr_rim = Bind("spr_rim");
  Sprite* spr_card_bottom = Bind("spr_card_bottom");
  SequenceHandle countdown_;
  SequenceHandle rotation_;
};

}  // namespace fern
