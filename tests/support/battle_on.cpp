/*
 * Builds a battle from a drawing in letters, runs it step by step and draws the board again, so
 * that tests can compare pictures. BattleOn turns the drawing into a plane and a job, starts the
 * game, and then puts back the board and the pool that the start has changed. TestBattle moves the
 * flow on until it rests or reaches a given state, and throws if it goes round without end. The
 * same two tables of letters serve for reading and for drawing.
 */
#include "battle_on.h"

#include <cctype>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "catalogue/creatures/assets.h"
#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {
namespace {

// Far beyond what a move should need, so reaching it means that the battle never comes to rest.
constexpr int MAX_STEPS = 20'000;

// Each item has one letter, so a board can be drawn back without doubt. Reading uses at(), which
// throws on a letter that is not here.
const std::map<char, ItemId> ITEMS = {
    {'a', ACORN},          {'b', BANANA},           {'c', CARROT},        {'d', ItemId::date},
    {'e', ItemId::olive},  {'f', ItemId::nut},      {'R', ItemId::msRed}, {'G', ItemId::msGreen},
    {'B', ItemId::msBlue}, {'Y', ItemId::msYellow}, {'u', SPHERE},        {'m', ItemId::mushroom_poison},
    {'s', ItemId::Swirl},  {'.', ItemId::Empty}};
const std::map<char, RuneId> RUNES = {{'-', RuneId::lineh},   {'|', RuneId::linev},     {'/', RuneId::linedu},
                                      {'\\', RuneId::lineud}, {'+', RuneId::linecross}, {'*', RuneId::grab_all}};

// So many kinds that what falls in hardly ever matches.
std::vector<ItemId> Fillers() {
  std::vector<ItemId> fillers;
  for (const auto& [id, item] : Assets::ItemBook()) {
    // Items with a letter are left out, so nothing that falls in can be mistaken for a drawn item.
    const bool lettered = FindIf(ITEMS, [id = item.id](const auto& entry) { return entry.second == id; });
    if (item.type == ItemType::Normal && !lettered && id != ItemId::snowflake) fillers.push_back(id);
  }
  return fillers;
}

Item ItemFor(char letter) {
  const ItemId id = ITEMS.at(letter);
  // The swirl is put together here as a normal item, while the others come from the item book.
  return id == ItemId::Swirl ? Item{.type = ItemType::Normal, .id = id} : Assets::ItemOf(id);
}

// A word is one letter, then marks, then perhaps a colon with a material and its layers. In
// "a|~:name2" the acorn gets an upright line rune and water beneath, and the material "name" lies
// there in 2 layers. An underscore keeps the filler already in the cell.
void PutCell(Plane& plane, Coords c, const std::string& word) {
  Cell& cell = plane.At(c);
  const size_t colon = word.find(':');
  if (word[0] == '@') {
    cell = CellFactory::CreateSink(CellMaterialId::water);
  } else if (word[0] == '#') {
    cell.block.Clean();
    // At() counts rows within the window but Put() counts them on the whole board, hence row0.
    plane.Put(c.x, plane.row0 + c.y, CellMaterialId::rock);
  } else if (word[0] != '_') {
    cell.block.item = ItemFor(word[0]);
  }
  // The marks end before the colon: with the colon at 3, two characters are taken from place 1.
  // Without a colon all the rest are marks.
  for (char mark : word.substr(1, colon == std::string::npos ? colon : colon - 1)) {
    if (mark == '~') {
      cell.underground = CellMaterialId::water;
    } else {
      cell.block.rune = RuneFactory::MakeRune(RUNES.at(mark));
    }
  }
  if (colon == std::string::npos) return;
  std::string material = word.substr(colon + 1);
  // Only the last digit counts, so there are at most 9 layers; without a digit there is one.
  const int layers = std::isdigit(material.back()) ? material.back() - '0' : 1;
  if (std::isdigit(material.back())) material.pop_back();
  plane.Put(c.x, plane.row0 + c.y, ParseEnum<CellMaterialId>(material), layers);
}

Plane PlaneFrom(const Drawing& drawing, int screens) {
  std::vector<std::vector<std::string>> rows;
  // The last line of a drawing is the bottom row, y = 0, so the lines are read from the end.
  for (auto line = drawing.rbegin(); line != drawing.rend(); ++line) {
    std::istringstream words(*line);
    rows.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
  }
  Plane plane = PlaneFactory::BuildEmptyPlane(Count(rows), Count(rows[0]), screens);
  plane.itemIds = Fillers();
  int next = 0;
  // The whole board is filled first, including the screens outside the window, by going round the
  // fillers in order. Then the drawing is laid over the window.
  for (Cell& cell : plane.board) cell.block = Block(plane.itemIds[next++ % Count(plane.itemIds)]);
  // The first row read sets the width; at() throws if another row is shorter.
  for (Coords c : plane.Window()) PutCell(plane, c, rows[c.y].at(c.x));
  return plane;
}

void Field(Team& team, const std::vector<ColorId>& colors, int owner) {
  team.Clear();
  for (int slot = 0; slot < Count(colors); ++slot) {
    // The slot stays empty but keeps its number, so the creatures after it do not move up.
    if (colors[slot] == ColorId::none) continue;
    team.creatures[slot] = PlainCreature(colors[slot], slot);
    team.creatures[slot]->owner = owner;
  }
}

std::shared_ptr<Job> JobFrom(const Drawing& drawing, const BattleSetup& setup) {
  auto job = std::make_shared<Job>(JobId::Forest_10, 0);
  job->plane = PlaneFrom(drawing, setup.screens);
  if (setup.opponents.empty()) {
    job->tasks = {std::make_shared<TaskCollectExactly>()};
    job->tasks[0]->taskItems = setup.collect;
  } else {
    job->tasks = {std::make_shared<TaskFight>()};
    job->tasks[0]->subType = setup.fight;
    job->type = setup.fight == TaskType::FightTiles     ? JobType::fight_tiles
                : setup.fight == TaskType::FightCollect ? JobType::fight_collect
                                                        : JobType::fight_ko;
  }
  // Comes last, so a test can change anything that was set up before.
  if (setup.prepare) setup.prepare(*job);
  return job;
}

}  // namespace

CreaturePtr PlainCreature(ColorId color, int slot) {
  auto creature = std::make_shared<CreatureCI>(CardId::n_gazelle_1);
  creature->color = color;
  creature->position = slot;
  creature->regionId = RegionId::forest;
  creature->mp = creature->MP0 = 1000;
  creature->Force = 10;
  return creature;
}

TestBattle BattleOn(const Drawing& drawing, const BattleSetup& setup) {
  GameControl::activeJob = JobFrom(drawing, setup);
  // A copy, taken before the start changes the plane of the job.
  const Plane asDrawn = GameControl::activeJob->plane;
  const auto game = Match3Sim::Start(GameControl::activeJob);
  // The start has filled the empty cells and added stones to the pool.
  game->plane->board = asDrawn.board;
  game->plane->itemIds = asDrawn.itemIds;

  Field(game->team, setup.team, 1);
  if (game->opponents) Field(*game->opponents, setup.opponents, 0);
  game->activePlayer = Game::PLAYER1;
  game->nextPlayer = Game::PLAYER2;
  // Skips whatever the start would play first: the battle waits for the first player's move.
  game->gameState = GameState::Running;
  game->subState = SubState::Waiting;
  return TestBattle(game, *setup.view);
}

void TestBattle::Settle() {
  // Only rounds that begin during this call count, not those of earlier moves.
  const int goneRound = flow.MovesGoneRound();
  for (int steps = 0; flow.Step(); ++steps) {
    if (steps > MAX_STEPS) throw std::runtime_error("The battle goes round in " + NameOf(game.subState));
  }
  // The flow has ended the move safely, but a test must not pass over the gap in the rules.
  if (flow.MovesGoneRound() > goneRound) {
    throw std::runtime_error("The battle goes round in " + NameOf(*flow.WentRoundIn()));
  }
}

// Takes no step if the battle is already in that state; throws if the flow comes to rest before
// reaching it.
void TestBattle::StepUntil(SubState subState) {
  for (int steps = 0; game.subState != subState; ++steps) {
    if (steps > MAX_STEPS || !flow.Step()) throw std::runtime_error("The battle stops in " + NameOf(game.subState));
  }
}

void TestBattle::Swap(Coords from, Coords to) {
  if (!flow.Swap({from, to})) throw std::runtime_error("No swap is taken in " + NameOf(game.subState));
  Settle();
}

Drawing TestBattle::Draw() const {
  Drawing drawing(game.plane->rows);
  for (Coords c : game.plane->Window()) {
    const Cell& cell = game.plane->At(c);
    const auto* item = FindIf(ITEMS, [&](const auto& entry) { return entry.second == cell.block.item.id; });
    const auto* rune = FindIf(RUNES, [&](const auto& entry) { return entry.second == cell.block.rune.id; });
    // Turns the rows over again: with 9 rows, y = 0 goes to the last line, 8.
    std::string& line = drawing[game.plane->rows - 1 - c.y];
    if (c.x > 0) line += ' ';
    // Rock and empty sinks come before items, as neither has an item to show. Other materials and
    // water underground are not drawn, and an item without a letter becomes an underscore.
    if (IsRock(cell.material)) {
      line += '#';
    } else if (cell.type == CellType::Sink && cell.block.IsEmpty()) {
      line += '@';
    } else {
      line += item ? item->first : '_';
    }
    if (rune) line += rune->first;
  }
  return drawing;
}

}  // namespace fern
