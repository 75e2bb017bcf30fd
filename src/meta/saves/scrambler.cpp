/*
 * Swaps each character of a fixed alphabet for the one half the alphabet away, by a table built at
 * compile time; other bytes pass unchanged.
 */
#include "meta/saves/scrambler.h"

#include <array>

namespace fern::GameControl {
namespace {

// Every saved game depends on these characters and their order.
constexpr std::string_view ALPHABET =
    R"($2xZ4}F5Qo3kJlPbV_1pN"h%Iv[fOn#iM70sR=Emc{SuKq6De,rt].z9W+8:Bg-UjL!wTGaYCydXHA)";
constexpr size_t HALF_TURN = 39;
static_assert(ALPHABET.size() == 2 * HALF_TURN);

constexpr std::array<char, 256> PARTNERS = [] {
  std::array<char, 256> partners{};
  for (size_t byte = 0; byte < partners.size(); ++byte) partners[byte] = static_cast<char>(byte);
  // Two half turns make a whole one: position 0 goes to 39, and 39 goes to 78 % 78 = 0.
  for (size_t p = 0; p < ALPHABET.size(); ++p) partners[ALPHABET[p]] = ALPHABET[(p + HALF_TURN) % ALPHABET.size()];
  return partners;
}();

}  // namespace

std::string Rot39(std::string_view text) {
  std::string turned(text);
  // The cast keeps bytes above 127 from indexing below zero where char is signed.
  for (char& c : turned) c = PARTNERS[static_cast<unsigned char>(c)];
  return turned;
}

}  // namespace fern::GameControl
