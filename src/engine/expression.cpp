/*
 * Works out a comma-separated list of arithmetic by recursive descent, without building a tree.
 * List calls Sum, Sum calls Product and Product calls Factor, so the deeper method binds tighter,
 * and a bracket in Factor leads back to List. They share rest_, the text not yet read, and consume
 * it from the front; what is left at the end is an error.
 */
#include "engine/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace fern {
namespace {

class Evaluator {
 public:
  Evaluator(std::string_view text, std::span<const NamedNumber> names) : rest_(text), names_(names) {}

  std::vector<float> Whole() {
    std::vector<float> values = List();
    if (!rest_.empty()) Fail();
    return values;
  }

 private:
  std::vector<float> List() {
    std::vector<float> values{Sum()};
    while (Take(',')) values.push_back(Sum());
    return values;
  }

  float Sum() {
    float sum = Product();
    for (;;) {
      // Working from left to right matters for minus: 10 - 4 - 3 gives 6 and then 3, not 9.
      if (Take('+')) {
        sum += Product();
      } else if (Take('-')) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  float Product() {
    float product = Factor();
    for (;;) {
      if (Take('*')) {
        product *= Factor();
      } else if (Take('/')) {
        product /= Factor();
      } else {
        return product;
      }
    }
  }

  float Factor() {
    // Calls itself, so a sign may follow another operator or sign: 2 * -3 is -6.
    if (Take('-')) return -Factor();
    const std::string_view name = TakeName();
    // The name is empty for a plain bracket, which Call then treats as a function without a name
    // that takes one value.
    if (Take('(')) return Call(name);
    if (name.empty()) return Number();
    const auto named = std::ranges::find(names_, name, &NamedNumber::name);
    if (named == names_.end()) throw std::invalid_argument("unknown name '" + std::string(name) + "'");
    return named->value;
  }

  float Call(std::string_view function) {
    const std::vector<float> values = List();
    if (!Take(')')) Fail();
    if (function.empty() && values.size() == 1) return values[0];
    // List yields at least one value or throws, so min and max have something to choose from, and
    // they take more than two as well.
    if (function == "min") return std::ranges::min(values);
    if (function == "max") return std::ranges::max(values);
    // Both branches have been worked out by now: an unknown name throws even in the one not
    // chosen, while a division by zero there does no harm.
    if (function == "if" && values.size() == 3) return values[0] != 0 ? values[1] : values[2];
    throw std::invalid_argument("cannot work out '" + std::string(function) + "(...)'");
  }

  float Number() {
    float number = 0;
    // from_chars does not skip spaces; the calls of Take in Factor have already removed them.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc()) Fail();
    rest_.remove_prefix(end - rest_.data());
    return number;
  }

  std::string_view TakeName() {
    // Letters only, so a name with a digit or an underscore in it cannot be found.
    const auto end = std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalpha(c); });
    const std::string_view name(rest_.begin(), end);
    rest_.remove_prefix(name.size());
    return name;
  }

  bool Take(char wanted) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  [[noreturn]] void Fail() const { throw std::invalid_argument("bad arithmetic at '" + std::string(rest_) + "'"); }

  std::string_view rest_;
  std::span<const NamedNumber> names_;
};

}  // namespace

std::vector<float> EvaluateList(std::string_view text, std::span<const NamedNumber> names) {
  return Evaluator(text, names).Whole();
}

}  // namespace fern
