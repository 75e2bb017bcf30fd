#pragma once

#include <string>

#include "shell/shell.h"

namespace fern {

// The panel over the board, for an ability's instructions, and the box in its middle. Every text is a key.
class BattleMessages : public Component {
 public:
  void WriteMessageCenter(const std::string& key);
  void WriteMessageTop(const std::string& key);
  // Takes the instruction's place for a while.
  void TimedMessage(const std::string& key);
  void HideMessage();

 private:
  Sequence Complain(std::string key);
  void ShowTop(const std::string& key);

  Node* pnl_messages_top = Bind("pnl_messages_top");
  Label* txt_message_top = Bind("txt_message_top");
  Node* spr_messages_center = Bind("spr_messages_center");
  Label* txt_message_center = Bind("txt_message_center");

  std::string instruction_;
  SequenceHandle complaint_;
};

}  // namespace fern
