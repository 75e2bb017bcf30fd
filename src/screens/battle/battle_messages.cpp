/*
 * Shows battle texts by key, with a timed complaint that covers the standing instruction. An
 * instruction written meanwhile is only stored, and Complain puts up the latest one when its wait
 * is over.
 */
#include "screens/battle/battle_messages.h"

#include "abilities/ability_manager.h"

namespace fern {

void BattleMessages::WriteMessageCenter(const std::string& key) {
  txt_message_center->SetKey(key, LetterCase::FirstUpper);
  spr_messages_center->Show();
}

void BattleMessages::WriteMessageTop(const std::string& key) {
  instruction_ = key;
  if (!complaint_.IsRunning()) ShowTop(key);
}

void BattleMessages::TimedMessage(const std::string& key) { Restart(complaint_, Complain(key), WhenHidden::Pause); }

Sequence BattleMessages::Complain(std::string key) {
  ShowTop(key);
  co_await Wait(AbilityManager::TIMED_MESSAGE_SECONDS);
  ShowTop(instruction_);
}

void BattleMessages::HideMessage() {
  // Stopped first, or WriteMessageTop would store the empty key and leave the complaint on screen.
  complaint_.Stop();
  WriteMessageTop("");
  spr_messages_center->Hide();
}

void BattleMessages::ShowTop(const std::string& key) {
  if (!key.empty()) txt_message_top->SetKey(key, LetterCase::Upper);
  pnl_messages_top->SetShown(!key.empty());
}

}  // namespace fern
