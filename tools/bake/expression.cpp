/*
 * Evaluates the small expression language of the sources, in which values are text and become
 * numbers where an operator or function needs them. Substitute finds the braces and hands their
 * content to Evaluate, whose Parser computes the result while reading, without building a tree.
 * Names are looked up through the chain of scopes, and calls go through Call to the table of
 * functions.
 */
#include "expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <stdexcept>

#include "words.h"

namespace fern::bake {
namespace {

using Numbers = std::vector<double>;

// The count of arguments is a minimum: min, max and rand use as many as they get, the others
// ignore the surplus.
struct Function {
  size_t arguments;
  double (*apply)(const Numbers&);
};

constexpr double DEGREE = std::numbers::pi / 180;

double Unit(double x) { return std::clamp(x, 0.0, 1.0); }

// Angles are in degrees. The bounds of ramp may also fall: ramp(3, 2, 6) is 0.25 and ramp(3, 6, 2)
// is 0.75. In clamp the upper bound is applied last and wins if the bounds cross.
const std::map<std::string_view, Function> FUNCTIONS = {
    {"sin", {1, [](const Numbers& a) { return std::sin(a[0] * DEGREE); }}},
    {"cos", {1, [](const Numbers& a) { return std::cos(a[0] * DEGREE); }}},
    {"abs", {1, [](const Numbers& a) { return std::abs(a[0]); }}},
    {"sqrt", {1, [](const Numbers& a) { return std::sqrt(a[0]); }}},
    {"pow", {2, [](const Numbers& a) { return std::pow(a[0], a[1]); }}},
    {"floor", {1, [](const Numbers& a) { return std::floor(a[0]); }}},
    {"round", {1, [](const Numbers& a) { return std::round(a[0]); }}},
    {"min", {2, [](const Numbers& a) { return std::ranges::min(a); }}},
    {"max", {2, [](const Numbers& a) { return std::ranges::max(a); }}},
    {"clamp", {3, [](const Numbers& a) { return std::min(std::max(a[0], a[1]), a[2]); }}},
    {"lerp", {3, [](const Numbers& a) { return std::lerp(a[0], a[1], a[2]); }}},
    {"ease", {1, [](const Numbers& a) { return Unit(a[0]) * Unit(a[0]) * (3 - 2 * Unit(a[0])); }}},
    {"ramp", {3, [](const Numbers& a) { return Unit((a[0] - a[1]) / (a[2] - a[1])); }}},
    {"rand", {1, Chance}},
};

std::string Call(std::string_view name, const std::vector<std::string>& arguments) {
  if (name == "pick" && arguments.size() >= 2) {
    // Sign and fraction are dropped and the index wraps round: pick(5, 'a', 'b', 'c') takes 5 % 3
    // = 2 and gives c.
    const auto index = static_cast<size_t>(std::abs(ToNumber(arguments[0])));
    return arguments[1 + index % (arguments.size() - 1)];
  }
  if (name == "pad" && arguments.size() == 2) {
    // pad(7, 3) gives 007; longer text is not cut.
    return fmt::format("{:0>{}}", arguments[0], static_cast<int>(ToNumber(arguments[1])));
  }
  const auto function = FUNCTIONS.find(name);
  if (function == FUNCTIONS.end() || arguments.size() < function->second.arguments) {
    throw std::runtime_error(fmt::format("no function {} of {} arguments", name, arguments.size()));
  }
  Numbers numbers;
  for (const auto& argument : arguments) numbers.push_back(ToNumber(argument));
  return ToText(function->second.apply(numbers));
}

// Numbers may be equal though written differently, such as 1 and 1.0. Without the check that a is
// a number, any two words would count as equal, both having none.
bool AreEqual(const std::string& a, const std::string& b) {
  return a == b || (AsNumber(a) && AsNumber(a) == AsNumber(b));
}

bool IsNameLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Recursive descent, from the loosest binding to the tightest.
class Parser {
 public:
  Parser(std::string_view text, const Scope& scope) : whole_(text), rest_(text), scope_(scope) {}

  std::string Whole() {
    auto value = Choice();
    SkipSpaces();
    // Leftover text is an error, which also rules out chains such as 1 < 2 < 3.
    if (!rest_.empty()) Fail();
    return value;
  }

 private:
  std::string Choice() {
    auto condition = Either();
    if (!Take("?")) return condition;
    // Both branches are computed, since reading them is what moves rest_ forward. An unknown
    // variable is thus an error even in the branch not chosen; the same goes for the right side of
    // "or" and "and".
    auto yes = Choice();
    Expect(":");
    auto no = Choice();
    return IsTrue(condition) ? yes : no;
  }

  std::string Either() {
    auto value = Both();
    while (Take("or")) {
      auto other = Both();
      // The result is the deciding value itself and not just a truth: "0 or 7" gives 7.
      if (!IsTrue(value)) value = other;
    }
    return value;
  }

  std::string Both() {
    auto value = Comparison();
    while (Take("and")) {
      auto other = Comparison();
      if (IsTrue(value)) value = other;
    }
    return value;
  }

  std::string Comparison() {
    // Takes in the whole comparison that follows: "not a == b" means "not (a == b)".
    if (Take("not")) return ToText(!IsTrue(Comparison()));
    auto left = Sum();
    if (Take("==")) return ToText(AreEqual(left, Sum()));
    if (Take("!=")) return ToText(!AreEqual(left, Sum()));
    // The longer signs go first, or < would take the start of <=. The words spare an author the
    // escape that < needs in XML.
    if (Take("<=") || Take("le")) return ToText(ToNumber(left) <= ToNumber(Sum()));
    if (Take(">=") || Take("ge")) return ToText(ToNumber(left) >= ToNumber(Sum()));
    if (Take("<") || Take("lt")) return ToText(ToNumber(left) < ToNumber(Sum()));
    if (Take(">") || Take("gt")) return ToText(ToNumber(left) > ToNumber(Sum()));
    return left;
  }

  std::string Sum() {
    // Looping groups from the left: 10 - 4 - 3 is 3, not 9.
    for (auto value = Product();;) {
      if (Take("+"))
        value = ToText(ToNumber(value) + ToNumber(Product()));
      else if (Take("-"))
        value = ToText(ToNumber(value) - ToNumber(Product()));
      else
        return value;
    }
  }

  std::string Product() {
    for (auto value = Atom();;) {
      if (Take("*"))
        value = ToText(ToNumber(value) * ToNumber(Atom()));
      else if (Take("/"))
        value = ToText(ToNumber(value) / ToNumber(Atom()));
      else if (Take("%"))
        value = ToText(std::fmod(ToNumber(value), ToNumber(Atom())));
      else
        return value;
    }
  }

  std::string Atom() {
    if (Take("-")) return ToText(-ToNumber(Atom()));
    if (Take("(")) {
      auto value = Choice();
      Expect(")");
      return value;
    }
    if (Take("'")) {
      auto text = TakeWhile([](char c) { return c != '\''; });
      Expect("'");
      return text;
    }
    // Digits are passed on as written, so 007 keeps its zeros until something calculates with it.
    auto digits = TakeWhile([](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    return digits.empty() ? VariableOrCall() : digits;
  }

  std::string VariableOrCall() {
    const auto name = TakeWhile(IsNameLetter);
    if (name.empty()) Fail();
    if (!Take("(")) return scope_.Get(name);
    std::vector<std::string> arguments;
    do arguments.push_back(Choice());
    while (Take(","));
    Expect(")");
    return Call(name, arguments);
  }

  std::string TakeWhile(bool (*belongs)(char)) {
    std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void SkipSpaces() {
    TakeWhile([](char c) { return c == ' '; });
  }

  bool Take(std::string_view token) {
    SkipSpaces();
    if (!rest_.starts_with(token)) return false;
    // A word must not be the start of a longer name, or the variable notch would be read as "not
    // ch".
    if (IsNameLetter(token.back()) && rest_.size() > token.size() && IsNameLetter(rest_[token.size()])) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Fail();
  }

  [[noreturn]] void Fail() const {
    throw std::runtime_error(fmt::format("cannot read \"{}\" at \"{}\"", whole_, rest_));
  }

  std::string_view whole_;
  std::string_view rest_;
  const Scope& scope_;
};

}  // namespace

void Scope::Set(std::string name, double value) { Set(std::move(name), ToText(value)); }

// Searches the newest first, so setting a name again hides its old value. The reference leads into
// variables_, and a later Set on that scope can invalidate it.
const std::string& Scope::Get(std::string_view name) const {
  for (const Scope* scope = this; scope; scope = scope->outer_) {
    for (auto it = scope->variables_.rbegin(); it != scope->variables_.rend(); ++it) {
      if (it->first == name) return it->second;
    }
  }
  throw std::runtime_error(fmt::format("no variable \"{}\"", name));
}

std::string Evaluate(std::string_view expression, const Scope& scope) { return Parser(expression, scope).Whole(); }

std::string Substitute(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    // The first closing brace ends the expression, even inside quotes. Values go straight into the
    // result, so braces in them are not expanded again.
    const size_t close = text.find('}', open);
    if (close == text.npos) throw std::runtime_error(fmt::format("a brace is not closed in \"{}\"", text));
    result += text.substr(0, open);
    result += Evaluate(text.substr(open + 1, close - open - 1), scope);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

// Text that is not a number differs from 0.0 by having no value, and so counts as true.
bool IsTrue(std::string_view value) { return !value.empty() && value != "none" && AsNumber(value) != 0.0; }

double Chance(const std::vector<double>& seeds) {
  uint64_t state = 0;
  for (const double seed : seeds) {
    // Seeds count in thousandths, so 0 and 0.0001 give the same number. Each is mixed into the
    // state left by those before it, which makes their order matter.
    state += static_cast<uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
    state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
    state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
    state ^= state >> 31;
  }
  // Ranges from 0 to 0.9999 and never reaches 1. Changing the mixing would move the scattered
  // points of existing pictures.
  return static_cast<double>(state % 10000) / 10000;
}

}  // namespace fern::bake
