/*
 * Turns the challenges log into JSON text and back. Each class has one List function naming its
 * fields, and a Fields object passed to it either writes them or reads them, so the two directions
 * cannot drift apart. Tables of classes link the name stored under "class" to the C++ type:
 * writing finds the entry by the object's real type, reading by that name. What is read is checked
 * before it is returned, since later code relies on known cards, items and jobs.
 */
#include "meta/saves/challenges_text.h"

#include <typeindex>

#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "meta/missions.h"
#include "meta/saves/json_values.h"

namespace fern {
namespace {

using namespace json_values;

constexpr const char* CLASS_KEY = "class";
constexpr const char* LOG_CLASS = "ChallengesLog";

// One list of fields serves both ways: it is handed to a Fields that either writes or reads.
class Fields {
 public:
  // The two factories set one pointer and leave the other null, and that choice decides the
  // direction of every later call.
  static Fields WrittenTo(Json& object) { return Fields(&object, nullptr); }
  static Fields ReadFrom(const Json& object) { return Fields(nullptr, &object); }

  // The value is taken by a plain reference because reading fills it, so writing too needs an
  // object that is not const.
  template <typename Value>
  void operator()(const char* key, Value& value) {
    if (out_) (*out_)[key] = Write(value);
    if (in_) ReadMember(*in_, key, value);
  }

  void Count(const char* key, int& count) {
    (*this)(key, count);
    // Checked on reading, after the value has arrived. Writing puts the count out as it is.
    if (in_) RefuseUnless(IsCount(count), "a count out of range");
  }

 private:
  Fields(Json* out, const Json* in) : out_(out), in_(in) {}

  Json* out_;
  const Json* in_;
};

// The keys are part of the saved text. A member may be renamed in C++, but its key has to stay for
// earlier texts to be understood.
void List(Fields& field, ChallengesLog& log) {
  field("lastDailyStart", log.lastDailyStart);
  field("lastThreeDaysStart", log.lastThreeDaysStart);
  field("lastWeeklyStart", log.lastWeeklyStart);
}

// The fields of the base class, which ChallengeClassOf lists ahead of the fields of the particular
// kind. The reward is missing here because it is an object with a class of its own; WriteChallenge
// and ReadChallenge handle it.
void ListShared(Fields& field, Challenge& c) {
  field("id", c.id);
  field("sId", c.sId);
  field("type", c.type);
  field("start", c.start);
  field("end", c.end);
  field("extra", c.extra);
  field("level", c.level);
  field("started", c.started);
  field("completed", c.completed);
  field("isNew", c.isNew);
  field("duration", c.duration);
}

void List(Fields& field, ChallengeCollect& c) {
  field("itemIds", c.itemIds);
  field.Count("needed", c.needed);
  field.Count("collected", c.collected);
}

void List(Fields& field, ChallengeFight& c) {
  field.Count("number", c.number);
  field.Count("won", c.won);
}

void List(Fields& field, ChallengeGetNewAnimals& c) {
  field.Count("needed", c.needed);
  field.Count("adquired", c.adquired);
  field("rarity", c.rarity);
}

void List(Fields& field, ChallengeGetSpecies& c) {
  field("species", c.species);
  field.Count("needed", c.needed);
  field.Count("adquired", c.adquired);
  field("rarity", c.rarity);
}

void List(Fields& field, ChallengeMatchX& c) {
  field.Count("n_to_match", c.n_to_match);
  field.Count("target", c.target);
  field.Count("matched", c.matched);
  field("mode", c.mode);
  field("scenario_difficulty", c.scenario_difficulty);
}

void List(Fields& field, ChallengeReach& c) {
  field("jobId", c.jobId);
  field("difficulty", c.difficulty);
}

void List(Fields& field, ChallengeUseAbility& c) {
  field("abilityTypeId", c.abilityTypeId);
  field.Count("number", c.number);
  field.Count("used", c.used);
}

void List(Fields& field, ChallengeAdvancePath& c) {
  field.Count("needed", c.needed);
  field.Count("advanced", c.advanced);
}

// Each kind of reward has a single field. A new kind needs an overload here and an entry in
// RewardClasses.
void List(Fields& field, RewardCard& reward) { field("cardId", reward.cardId); }
void List(Fields& field, RewardClothes& reward) { field("equipmentId", reward.equipmentId); }
void List(Fields& field, RewardCoins& reward) { field.Count("coins", reward.coins); }
void List(Fields& field, RewardUnlock& reward) { field("regionId", reward.regionId); }

// What is needed to save and load one class of challenge without knowing it at compile time.
// Writing looks it up by cppType, reading by name, and make supplies the empty object that list
// then fills.
struct ChallengeClass {
  std::string name;
  std::vector<ChallengeType> types;  // The screens tell a challenge's class from its type.
  std::type_index cppType;
  std::shared_ptr<Challenge> (*make)();
  void (*list)(Fields&, Challenge&);
};

template <typename Kind>
ChallengeClass ChallengeClassOf(const char* name, std::vector<ChallengeType> types) {
  // The lambdas capture nothing, so they convert to plain function pointers, with Kind fixed in
  // each.
  return {name, std::move(types), typeid(Kind), []() -> std::shared_ptr<Challenge> { return std::make_shared<Kind>(); },
          [](Fields& field, Challenge& challenge) {
            ListShared(field, challenge);
            // The cast is valid only if the challenge really is a Kind. WriteChallenge ensures
            // that by comparing typeid, ReadChallenge by filling the object that make has just
            // built. The overload of List is chosen at compile time; a kind without one of its own
            // uses that of its base class.
            List(field, static_cast<Kind&>(challenge));
          }};
}

const std::vector<ChallengeClass>& ChallengeClasses() {
  using enum ChallengeType;
  // A new class of challenge must be added here, or writing one is refused as an unknown class.
  // The types in braces are those a saved object of the class may carry; ChallengeCollect accepts
  // two.
  static const std::vector<ChallengeClass> classes = {
      ChallengeClassOf<ChallengeCollect>("ChallengeCollect", {Collect, CollectAndGive}),
      ChallengeClassOf<ChallengeCollectAndGive>("ChallengeCollectAndGive", {CollectAndGive}),
      ChallengeClassOf<ChallengeCollectItems>("ChallengeCollectItems", {CollectItems}),
      ChallengeClassOf<ChallengeFight>("ChallengeFight", {WinFights}),
      ChallengeClassOf<ChallengeGetNewAnimals>("ChallengeGetNewAnimals", {GetNewAnimals}),
      ChallengeClassOf<ChallengeGetSpecies>("ChallengeGetSpecies", {GetSpecies}),
      ChallengeClassOf<ChallengeMatchX>("ChallengeMatchX", {MatchX}),
      ChallengeClassOf<ChallengeReach>("ChallengeReach", {ReachJob}),
      ChallengeClassOf<ChallengeUseAbility>("ChallengeUseAbility", {UseAbility}),
      ChallengeClassOf<ChallengeAdvancePath>("ChallengeAdvancePath", {AdvancePath}),
  };
  return classes;
}

// The blank reward does two jobs: its variant index identifies the kind when writing, and a copy
// of it is the starting value when reading.
struct RewardClass {
  std::string name;
  GameReward blank;
  void (*list)(Fields&, GameReward&);
};

template <typename Kind>
RewardClass RewardClassOf(const char* name) {
  // std::get throws if the variant holds another kind, so the entry has to be picked by the
  // reward's index or the reward copied from the entry's blank.
  return {name, Kind{}, [](Fields& field, GameReward& reward) { List(field, std::get<Kind>(reward)); }};
}

// No other kind of reward is ever given to a challenge.
const std::vector<RewardClass>& RewardClasses() {
  static const std::vector<RewardClass> classes = {
      RewardClassOf<RewardCard>("RewardCard"), RewardClassOf<RewardClothes>("RewardClothes"),
      RewardClassOf<RewardCoins>("RewardCoins"), RewardClassOf<RewardUnlock>("RewardUnlock")};
  return classes;
}

// Turns a failed search into a refusal, so that callers get a reference and need no null check of
// their own.
template <typename Class>
const Class& Known(const Class* found) {
  RefuseUnless(found != nullptr, "an unknown class");
  return *found;
}

std::string ClassNameOf(const Json& object) {
  std::string name;
  ReadMember(object, CLASS_KEY, name);
  return name;
}

// Works for both tables, as their entries each have a name.
template <typename Class>
const Class& ClassOf(const Json& object, const std::vector<Class>& classes) {
  const std::string name = ClassNameOf(object);
  return Known(FindIf(classes, [&](const Class& c) { return c.name == name; }));
}

// Takes a copy because the list functions want an object they could change.
Json WriteReward(GameReward reward) {
  const RewardClass& kind =
      Known(FindIf(RewardClasses(), [&](const RewardClass& c) { return c.blank.index() == reward.index(); }));
  // The type is written but not read back: ReadReward goes by the class name alone.
  Json object = {{CLASS_KEY, kind.name}, {"type", TypeOf(reward)}};
  Fields fields = Fields::WrittenTo(object);
  kind.list(fields, reward);
  return object;
}

// What a claim would put into the den has to be fit for the den's own file.
void CheckPrize(const GameReward& reward) {
  if (const auto* card = std::get_if<RewardCard>(&reward)) {
    RefuseUnless(CardFactory::HasEntry(card->cardId), "an unknown card");
  }
  if (const auto* clothes = std::get_if<RewardClothes>(&reward)) {
    // Reading could leave a number in the enum that belongs to no member, so it is compared with
    // the members themselves.
    RefuseUnless(IsMember<EquipmentId>(static_cast<int>(clothes->equipmentId)), "unknown clothes");
  }
}

GameReward ReadReward(const Json& object) {
  const RewardClass& kind = ClassOf(object, RewardClasses());
  GameReward reward = kind.blank;
  Fields fields = Fields::ReadFrom(object);
  kind.list(fields, reward);
  // Has to follow the list call; before it, the reward still holds the blank's values.
  CheckPrize(reward);
  return reward;
}

Json WriteChallenge(Challenge& challenge) {
  // typeid on the reference gives the object's real class and must match exactly, so a
  // ChallengeCollectAndGive is not written as a ChallengeCollect.
  const ChallengeClass& kind =
      Known(FindIf(ChallengeClasses(), [&](const ChallengeClass& c) { return c.cppType == typeid(challenge); }));
  Json object = {{CLASS_KEY, kind.name}};
  Fields fields = Fields::WrittenTo(object);
  kind.list(fields, challenge);
  // A challenge without a reward still gets the key, with a null value.
  object["reward"] = challenge.reward ? WriteReward(*challenge.reward) : Json();
  return object;
}

// Refuses goals that could not be worked towards. The casts also match derived classes, so the
// item check applies to every challenge built on ChallengeCollect.
void CheckGoal(const Challenge& challenge) {
  if (const auto* collect = dynamic_cast<const ChallengeCollect*>(&challenge)) {
    RefuseUnless(!collect->itemIds.empty(), "nothing to collect");
    RefuseUnless(std::ranges::none_of(collect->itemIds, IsPlaceholder), "an unknown item");
  }
  if (const auto* reach = dynamic_cast<const ChallengeReach*>(&challenge)) {
    // The id may be a real member of JobId and still be refused, when no mission lists it.
    RefuseUnless(MissionFactory::MissionListing(reach->jobId) != MissionId::none, "a job on no path");
  }
}

std::shared_ptr<Challenge> ReadChallenge(const Json& object) {
  const ChallengeClass& kind = ClassOf(object, ChallengeClasses());
  std::shared_ptr<Challenge> challenge = kind.make();
  Fields fields = Fields::ReadFrom(object);
  kind.list(fields, *challenge);
  // Class and type are stored separately and could disagree. A ChallengeFight whose type says
  // MatchX is refused here, because other code picks the class to cast to from the type.
  RefuseUnless(Contains(kind.types, challenge->type), "a type of another class");
  CheckGoal(*challenge);
  if (const Json* reward = FindMember(object, "reward")) challenge->reward = ReadReward(*reward);
  return challenge;
}

}  // namespace

// Expects every pointer in the list to be set, as each is dereferenced.
std::string ToChallengesText(const ChallengesLog& log) {
  Json challenges = Json::array();
  for (const auto& challenge : log.activeChallenges) challenges.push_back(WriteChallenge(*challenge));

  Json object = {{CLASS_KEY, LOG_CLASS}, {"activeChallenges", std::move(challenges)}};
  Fields fields = Fields::WrittenTo(object);
  // The copy gives List an object it may change while the log stays const. The challenges are held
  // by pointer, so they are not duplicated.
  ChallengesLog listed = log;
  List(fields, listed);
  return object.dump(INDENT);
}

ChallengesLog FromChallengesText(std::string_view text) {
  const Json object = ParseObject(text);
  // Tested before anything else is read, so a record of another kind is not taken for an empty
  // log.
  RefuseUnless(ClassNameOf(object) == LOG_CLASS, "not a challenges log");

  ChallengesLog log;
  Fields fields = Fields::ReadFrom(object);
  List(fields, log);
  if (const Json* challenges = FindMember(object, "activeChallenges")) {
    RefuseUnless(challenges->is_array(), "the challenges are no list");
    // One bad challenge makes the whole text refused; it is not skipped. The order in the text
    // becomes the order in the log.
    for (const Json& challenge : *challenges) log.activeChallenges.push_back(ReadChallenge(challenge));
  }
  return log;
}

}  // namespace fern
