/*
 * Adds the stops that show a battle, most of them caught in the middle of a move. Each one starts
 * a real battle and lets a bot play until the game is in the wanted step, so the way there may
 * differ from one attempt to the next. Some stops then change the battle itself, filling up a task
 * or the mana, to reach a sight that would take long to play for.
 */
#include "playtest/finish_battle.h"
#include "playtest/tour.h"

namespace fern {
namespace {

constexpr int ATTEMPTS = 5;

// Plays some moves, and then on until the next one has reached a step. A battle that ends too soon is started again.
void PlayInto(Driver& game, JobId job, int moves, SubState step, int level = 0) {
  // Each attempt has a new bot, so its moves count from 0 again. If the battle ends before the
  // goal, the window over it is closed to clear the way for the next attempt; after the fifth the
  // stop fails with an exception.
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    StartBattleOnScreen(job, level);
    BattleBot bot(FlowOnScreen());
    const auto there = [&] { return bot.Moves() >= moves && FlowOnScreen().GetGame().subState == step; };
    if (PlayOnScreenUntil(game, bot, there)) return;
    mcm->CloseModal();
  }
  throw std::runtime_error(NameOf(job) + " never reaches " + NameOf(step));
}

// The picture is taken a moment later, when the blocks are vanishing or landing.
void AddMidMove(Tour& tour, const std::string& name, JobId job, int moves, SubState step, int level = 0) {
  // Captures by value, because the tour runs this long after AddMidMove has returned.
  tour.Add("battle_" + name, [=](Driver& game) { PlayInto(game, job, moves, step, level); });
}

void FinishFirstTask(Driver& game) {
  PlayInto(game, JobId::Forest_140, 1, SubState::Swapping);
  // Done while the first move is still under way, so that the game finds the task complete when it
  // goes on. The bot then plays until the player has something to acknowledge.
  for (TaskItem& item : FlowOnScreen().GetGame().activeTask->taskItems) item.have = item.needed;
  BattleBot bot(FlowOnScreen());
  PlayOnScreenUntil(game, bot, [] { return FlowOnScreen().AwaitsAcknowledgement(); });
}

void UseFirstAbility(Driver& game) {
  PlayInto(game, JobId::Forest_60, 0, SubState::Waiting);
  Game& battle = FlowOnScreen().GetGame();
  battle.AddMana(Game::MAX_MANA);
  // The mana was given behind the back of the display, so the abilities are set anew and get a
  // tick before the tap.
  battle.rend->ResetAbilities();
  game.Tick();
  game.Tap("btn_ability#0");
}

}  // namespace

void AddBattleStops(Tour& tour) {
  using enum SubState;
  // A last number, where there is one, is the level; otherwise it is 0. The prefix counts when
  // stops are picked by name: "battle_fight" picks three of these, "fight" none.
  AddMidMove(tour, "collect", JobId::Forest_40, 2, Swapping, 2);
  AddMidMove(tour, "two_tasks", JobId::Forest_300, 2, Falling);
  AddMidMove(tour, "three_tasks", JobId::Swamp_370, 2, Swapping);
  AddMidMove(tour, "unbury", JobId::Forest_120, 4, Swapping);
  AddMidMove(tour, "expand", JobId::Forest_150, 4, Falling);
  AddMidMove(tour, "get_down", JobId::Jungle_240, 2, Falling);
  AddMidMove(tour, "fight_tiles", JobId::Forest_130, 3, Swapping);
  AddMidMove(tour, "fight_collect", JobId::Swamp_260, 3, Swapping, 1);
  AddMidMove(tour, "fight_ko", JobId::arid_210, 2, Falling, 2);
  AddMidMove(tour, "rivals_turn", JobId::Forest_130, 1, WaitingForAI);
  AddMidMove(tour, "thorns", JobId::arid_200, 2, Swapping);
  AddMidMove(tour, "springs", JobId::Swamp_250, 4, Swapping);
  AddMidMove(tour, "mushrooms", JobId::Swamp_280, 2, Swapping);
  AddMidMove(tour, "ice", JobId::Cold_390, 2, Swapping);
  AddMidMove(tour, "stream", JobId::Forest_80, 2, Falling);
  AddMidMove(tour, "min_score", JobId::Desert_10, 1, Swapping);
  tour.Add("battle_task_done", FinishFirstTask);
  tour.Add("battle_ability", UseFirstAbility);
  tour.Add("battle_menu", [](Driver& game) {
    PlayInto(game, JobId::Forest_20, 0, Waiting);
    game.Tap("btn_menu");
  });
}

}  // namespace fern
