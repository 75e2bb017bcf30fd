#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "engine/geometry.h"

namespace fern {

class Font;

struct TextFormat {
  Vec2 box;  // a side of 0 sets no limit
  Vec2 align{0.5f, 0.5f};
  float fontSize = 0;
  float minFontSize = 0;
  float lineSpacing = 0;
  bool wraps = true;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct TextLayout {
  struct Letter {
    char32_t code;
    Vec2 pen;  // on the baseline, from the block's top left corner, y down
    std::optional<Color> color;
  };

  std::vector<Letter> letters;
  Vec2 size;
  float fontSize = 0;
  bool fits = true;
  // Words that the lines part though they keep together, "20 | new", or empty. Only a line break written in the text
  // can part them.
  std::string badBreak;
};

// Breaks UTF-8 text into lines, at the largest font size at which it fits the box. Understands
// <color=#RRGGBBAA>...</color>. A paragraph of three words and no marks reads as a title, which does not leave a first
// word of three letters or fewer alone on a line: "Una de / propina".
TextLayout LayOutText(std::string_view text, const TextFormat& format, Font& font);

// Whether a line may end between two words. It may not beside a number, which keeps to the word that it counts and
// the one that it names ("20 | new levels", "Level | 20"), unless a mark ends the phrase first ("Reward: | 20") or a
// sign starts another ("+75 HP | +1 force"); nor after a small word that leans on the next: a Russian preposition,
// conjunction or particle of one or two letters ("в | лесу", "на | нём", "не | будет") or an article ("un | nivel",
// "the | copy"); nor after the first word of a Spanish exclamation or question ("¡Tu | premio"); nor before a Russian
// particle that leans on the word before it ("он | же") or a dash ("сложности | — по 200"). A no-break space joins
// any other words that must not part, as in a name.
bool MayBreakBetween(std::u32string_view before, std::u32string_view after);

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace fern
