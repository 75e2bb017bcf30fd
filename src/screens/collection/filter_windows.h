#pragma once

#include <set>

#include "screens/collection/creature_filter.h"
#include "shell/shell.h"

// The collection's three windows. Closing one hands its choice over and turns to the first page.
namespace fern {

class FilterColor : public Component {
 public:
  void init(std::set<ColorId> selected);
  void toggle(ColorId color);
  void clickedAll() { init(CreatureFilter::AllColors()); }
  void close();

 private:
  void OnCreate() override;

  std::set<ColorId> colorIds;
};

// One family of the species window.
class SpeciesButtonRenderer : public Component {
 public:
  CreatureFamily species = CreatureFamily::None;

  void Init(CreatureFamily family);
  void SetActive(bool active);
  void ToggleActive();

 private:
  void OnCreate() override { OnClick("", &SpeciesButtonRenderer::ToggleActive); }

  Button* btn_species = node->Get<Button>();
  Sprite* img_family = Bind("img_family");
};

class FilterSpecies : public Component {
 public:
  void Init(std::set<CreatureFamily> selected);
  // While all are selected, this leaves the family alone selected.
  void Toggle(CreatureFamily family);
  void SelectAll();
  // With none selected, all are.
  void Close();

 private:
  void OnCreate() override;
  void FitWindow();
  void UpdateStates();

  Node* go_window = Bind("go_window");
  Node* go_head = Bind("go_head");
  Node* go_foot = Bind("go_foot");
  GridLayout* pnl_species = Bind("pnl_species");
  std::set<CreatureFamily> selectedSpecies;
};

class Order : public Component {
 public:
  void init(int chosen);
  void close();

 private:
  void OnCreate() override;

  int order = CreatureFilter::ORDER_LEVEL;
};

}  // namespace fern
