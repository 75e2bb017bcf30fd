#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fern::bake {

// Variables, all held as text. A name that is not here is looked up in the enclosing scope.
class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

  void Set(std::string name, std::string value) { variables_.emplace_back(std::move(name), std::move(value)); }
  void Set(std::string name, double value);
  // Throws if no scope has the name.
  const std::string& Get(std::string_view name) const;

 private:
  const Scope* outer_;
  std::vector<std::pair<std::string, std::string>> variables_;
};

std::string Evaluate(std::string_view expression, const Scope& scope);
// Replaces each {expression} in the text by its value.
std::string Substitute(std::string_view text, const Scope& scope);
bool IsTrue(std::string_view value);

// A number in 0..1 that depends only on the seeds.
double Chance(const std::vector<double>& seeds);

}  // namespace fern::bake
