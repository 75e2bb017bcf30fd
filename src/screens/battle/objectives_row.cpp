/*
 * Turns the active task into a row of icons, each with a closure that works out its progress from
 * the job or the task. InitializeObjectives empties the row, adds the slots, lays them out and
 * fills in the counts; after that UpdateObjectives only runs the closures again. These hold
 * references into the job and the task, so both must outlive the slots, or the row must be built
 * anew before its next update.
 */
#include "screens/battle/objectives_row.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/lists.h"

namespace fern {
namespace {

constexpr float FRACTION_ROOM = 90;  // "12/18" needs that much more than "12".
constexpr float PANEL_PADDING = 44;
constexpr float SCREEN_MARGIN = 24;
constexpr float MARK_BESIDE_ICON = 106;
constexpr float RECEIVING_SCALE = 1.3f;
constexpr float RECEIVING_TIME = 0.25f;

}  // namespace

void ObjectivesRow::InitializeObjectives(const Game& game) {
  go_obj_back->DestroyChildren();
  // The slots point at nodes among the children just destroyed, so the two are emptied together.
  slots_.clear();
  const Job& job = *game.job;
  const Task& task = *game.activeTask;
  if (job.minScore > 0) AddSlot("coin", [&job] { return Missing(job.minScore - job.coins); });
  if (task.subType == TaskType::Expand) {
    Node* slot = AddSlot(NameOf(task.p1ExpandCellType), [&task] {
      return Progress{fmt::format("{}/{}", task.player1Items, task.targetCellsNumber),
                      task.player1Items >= task.targetCellsNumber};
    });
    // The widening has to come before Arrange, which adds up the slot widths.
    slot->size.x += FRACTION_ROOM;
    slots_.back().amount->size.x += FRACTION_ROOM;
  }
  if (task.tokensNeeded > 0) AddSlot(TOKEN_ICON, [&task] { return Missing(task.tokensNeeded - task.tokensHave); });
  AddItemSlots(task);
  Arrange();
  UpdateObjectives();
}

void ObjectivesRow::AddItemSlots(const Task& task) {
  // Only these two types show amounts: 18 needed and 12 held gives "6", and 18 held gives the
  // check mark. Under other types the icon stands alone, with neither.
  const bool counted = task.type == TaskType::CollectExactly || task.type == TaskType::Fight;
  const auto missing = [counted](const TaskItem& item) {
    return counted ? Missing(item.needed - item.have) : Progress{};
  };
  for (const TaskItem& item : task.taskItems) {
    if (item.needed <= 0) continue;
    Node* slot = AddSlot(NameOf(item.itemId), [&item, missing] { return missing(item); });
    if (item.insideOf == CellMaterialId::none) continue;
    const std::string frame = item.insideOf == CellMaterialId::ice ? "ice_2" : "mr_" + NameOf(item.insideOf);
    slot->Need<Sprite>("inside")->picture = GameControl::itemsAtlas.Get(frame);
  }
  for (const TaskItem& item : task.forbiddenItems) {
    // Only the text is passed on, so a forbidden item never gets a check mark, even with nothing
    // left to count.
    Node* slot = AddSlot(NameOf(item.itemId), [&item, missing] { return Progress{missing(item).text}; });
    slot->Need("forbidden")->Show();
  }
}

Node* ObjectivesRow::AddSlot(const std::string& icon, std::function<Progress()> progress) {
  Node* slot = go_obj_back->Spawn("battle/objective");
  slot->Need<Sprite>("icon")->picture = GameControl::itemsAtlas.Get(icon);
  slots_.push_back(
      {icon, std::move(progress), slot->Need("icon"), slot->Need<Label>("txt_amount"), slot->Need("done")});
  return slot;
}

void ObjectivesRow::Arrange() {
  float width = 0;
  for (const Node* slot : go_obj_back->Children()) width += slot->size.x;
  float x = -width / 2;
  // The exchange places a slot at the running x and moves x on by its width: widths of 100 and 190
  // start at -145 and -45.
  for (Node* slot : go_obj_back->Children()) slot->position.x = std::exchange(x, x + slot->size.x);
  go_obj_back->size.x = width + PANEL_PADDING;
  // The row only ever shrinks: 720 wide on a visible 600, it is scaled to 576 / 720 = 0.8.
  go_obj_back->SetScale(std::min(1.f, (mcm->VisibleWidth() - SCREEN_MARGIN) / go_obj_back->size.x));
  go_obj_back->SetShown(!slots_.empty());
}

void ObjectivesRow::UpdateObjectives() {
  for (const Slot& slot : slots_) {
    const Progress progress = slot.progress();
    slot.amount->SetText(progress.text);
    slot.check->SetShown(progress.done);
    // With no count to show, the mark takes the count's place.
    slot.check->position = slot.picture->position + Vec2{progress.text.empty() ? MARK_BESIDE_ICON : 0, 0};
  }
}

std::optional<Vec2> ObjectivesRow::FindDestination(const std::string& icon) const {
  const Slot* found = FindIf(slots_, [&icon](const Slot& slot) { return slot.icon == icon; });
  return found ? std::optional(found->picture->WorldPosition()) : std::nullopt;
}

void ObjectivesRow::Receive(const std::string& icon) {
  // All counts are refreshed, even when no slot has this icon and nothing swells.
  UpdateObjectives();
  if (const Slot* found = FindIf(slots_, [&icon](const Slot& slot) { return slot.icon == icon; })) {
    found->picture->SetScale(RECEIVING_SCALE);
    Start(ScaleTo(found->picture, 1, RECEIVING_TIME, Ease::Out), WhenHidden::Pause);
  }
}

}  // namespace fern
