/*
 * Fills one help window for several kinds of subject. Each Init turns its subject into a text key,
 * and Fill looks up the title and paragraphs by that key and fits the window to them.
 */
#include "shell/dialogs/simple_help.h"

#include "core/text.h"
#include "shell/widgets/icons.h"

namespace fern {
namespace {

const Picture* IconOfKey(const std::string& key) { return GameControl::iconsAtlas.Get(ToLower(key)); }

}  // namespace

void SimpleHelp::OnCreate() {
  OnClick("btn_close", &SimpleHelp::Close);
  OnClick("btn_ok", &SimpleHelp::Close);
}

void SimpleHelp::Init(AttributeId attributeId) {
  const std::string key = "AT_" + UpperName(attributeId);
  Fill(IconOfKey(key), key, GetString(key + "_HELP_2"));
}

void SimpleHelp::Init(JobType jobType) { Init("JOB_" + UpperName(jobType)); }

void SimpleHelp::Init(PositionId side) { Init("SIDE_" + UpperName(side)); }

void SimpleHelp::Init(CreatureFamily family) { Fill(FamilyIcon(family), "FA_" + UpperName(family)); }

void SimpleHelp::Init(const std::string& subject) { Fill(IconOfKey(subject), subject); }

void SimpleHelp::Fill(const Picture* icon, const std::string& key, const std::string& secondHelp) {
  img_subject->picture = icon;
  txt_subject->SetText(GetStringFUC(key));
  txt_subject_help->SetText(GetString(key + "_HELP"));
  txt_subject_help_2->SetText(secondHelp);
  txt_subject_help_2->SetShown(!secondHelp.empty());

  // Works from the full height, so that refilling the window never shrinks it twice. With a full
  // height of 600, a margin of 50 and a second paragraph of 120, a single paragraph gives a height
  // of 480, the top at 240 and the button at -190, still 50 above the lower edge.
  pnl_window->size.y = fullHeight_ - (secondHelp.empty() ? txt_subject_help_2->size.y : 0);
  go_top->position.y = pnl_window->size.y / 2;
  btn_ok->position.y = buttonMargin_ - pnl_window->size.y / 2;
}

}  // namespace fern
