#pragma once

#include "battle/creature.h"
#include "battle/job.h"
#include "shell/shell.h"

namespace fern {

// The help window: an icon, a title and a paragraph or two about one subject.
class SimpleHelp : public Component {
 public:
  void Init(AttributeId attributeId);
  void Init(JobType jobType);
  void Init(PositionId side);
  void Init(CreatureFamily family);
  // A text key, whose lower case names the icon.
  void Init(const std::string& subject);
  void Close() { mcm->HideHelp(); }

 private:
  void OnCreate() override;
  void Fill(const Picture* icon, const std::string& key, const std::string& secondHelp = "");

  Node* pnl_window = Bind("pnl_window");
  Node* go_top = Bind("go_top");
  Node* btn_ok = Bind("btn_ok");
  Sprite* img_subject = Bind("img_subject");
  Label* txt_subject = Bind("txt_subject");
  Label* txt_subject_help = Bind("txt_subject_help");
  Label* txt_subject_help_2 = Bind("txt_subject_help_2");

  const float fullHeight_ = pnl_window->size.y;
  const float buttonMargin_ = fullHeight_ / 2 + btn_ok->position.y;
};

}  // namespace fern
