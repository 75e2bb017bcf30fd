/*
 * Decides which talk is due and builds the text of a talk. The two halves meet in an
 * InteractionId: Check puts one into GameControl::activeInteractionId, and GetInteraction finds an
 * id's row in TALKS and has its keys translated. A battle can bring the lesson of its job, the
 * home screen the hint to buy a first pack. Rows can also lead on to one another, as the welcome
 * talks do. Check reads the live records, so they must be loaded first.
 */
#include "meta/interactions.h"

#include "battle/match3_sim.h"
#include "core/lists.h"
#include "meta/den.h"
#include "meta/game_control.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/player.h"
#include "meta/settings.h"
#include "meta/shop.h"

namespace fern::InteractionFactory {
namespace {

using enum InteractionId;

// Zero keeps the numbered loop of GetInteraction from running, so such a talk gets its bare key
// alone.
constexpr int UNNUMBERED = 0;

struct Talk {
  InteractionId id;
  const char* key;
  int lines;  // Their keys end in ".1", ".2" and so on; an unnumbered talk has the key's one line.
  JobId nextJobId = JobId::none;
  InteractionId nextInteractionId = none;
};

constexpr Talk TALKS[] = {
    {Welcome_PrePack, "I_WELCOME_PREPACK", UNNUMBERED, JobId::none, Welcome_PostPack},
    {Welcome_PostPack, "I_WELCOME_POSTPACK", 1, JobId::Forest_10, Welcome_Instructions_1},
    {Welcome_Instructions_1, "I_WELCOME_INSTRUCTIONS", 3},
    {BuyFirstPack, "I_BUY_FIRST_PACK", 2},
    {Help_Get_Down, "I_HELP_GET_DOWN", 1},
    {Help_Fight_Collect, "I_HELP_FIGHT_COLLECT", 2},
    {Help_Fight_KO, "I_HELP_FIGHT_KO", 1},
    {Help_Fight_Tiles, "I_HELP_FIGHT_TILES", 2},
    {Help_Expand, "I_HELP_EXPAND", 2},
    {Help_Two_Tasks, "I_HELP_TWO_TASKS", 1},
    {Help_Three_Tasks, "I_HELP_THREE_TASKS", 1},
    {Help_Unbury, "I_HELP_UNBURY", 1},
    {Help_Abilities, "I_ABILITIES_HELP", 4},
    {Help_Butterfly, "I_HELP_BUTTERFLY", UNNUMBERED},
    {Help_First_Unbury, "I_HELP_FIRST_UNBURY", 3},
    {Help_First_Expand, "I_HELP_FIRST_EXPAND", 2},
    {Help_First_GetDown, "I_HELP_FIRST_GETDOWN", UNNUMBERED},
    {Help_First_Two_Batches, "I_HELP_FIRST_TWO_BATCHES", UNNUMBERED},
    {Help_First_Fight_Expand, "I_HELP_FIRST_FIGHT_EXPAND", 3},
};

// A job that brings something new explains it at every start, until a win has opened the next job.
InteractionId LessonOf(const Job& job) {
  // A record of the next job is enough to end the lesson, whether or not that job has been won.
  if (job.level != 0 || GameControl::jobsLog->Find(MissionFactory::JobAfter(job.id))) return none;
  switch (job.id) {
    case JobId::Forest_20: return Help_Abilities;
    case JobId::Forest_60: return Help_Butterfly;
    case JobId::Forest_120: return Help_First_Unbury;
    case JobId::Forest_130: return Help_First_Fight_Expand;
    case JobId::Forest_140: return Help_First_Two_Batches;
    case JobId::Forest_150: return Help_First_Expand;
    case JobId::Forest_160: return Help_First_GetDown;
    default: return none;
  }
}

// The player has only the starting team, and for the first time can afford a pack.
bool FirstPackIsDue() {
  // Check does not set this flag: while it is false, the talk can fall due again once the pending
  // one is cleared.
  return !GameControl::settings->interaction_BuyFirstPack && Count(GameControl::den->creatures) == Team::MAX_SIZE &&
         GameControl::player->GetCoins() >= static_cast<int>(ShopFactory::Get(ShopEntryId::p_base).price);
}

}  // namespace

Interaction GetInteraction(InteractionId id, const Translate& translate) {
  const Talk* talk = FindIf(TALKS, [id](const Talk& t) { return t.id == id; });
  // An id without a row, such as none, gives a talk with no lines, so callers must not count on a
  // first one.
  if (!talk) return {.id = id};

  Interaction interaction = {.id = id, .nextJobId = talk->nextJobId, .nextInteractionId = talk->nextInteractionId};
  if (talk->lines == UNNUMBERED) interaction.text.push_back(translate(talk->key));
  for (int line = 1; line <= talk->lines; ++line) {
    // The inner parentheses build a string first, since two character pointers cannot be added.
    // With 3 lines, I_WELCOME_INSTRUCTIONS gives the keys ending in .1, .2 and .3.
    interaction.text.push_back(translate(talk->key + ("." + std::to_string(line))));
  }
  return interaction;
}

void Check(bool homeIsShowing) {
  InteractionId& pending = GameControl::activeInteractionId;
  if (pending != none) return;
  if (GameControl::game) {
    // LessonOf may give none, which leaves nothing pending.
    pending = LessonOf(*GameControl::game->job);
  } else if (homeIsShowing && FirstPackIsDue()) {
    pending = BuyFirstPack;
  }
}

}  // namespace fern::InteractionFactory
