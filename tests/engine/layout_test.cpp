#include "core/log.h"
#include "engine/audio.h"
#include "engine/font.h"
#include "engine/on_stage.h"

namespace fern {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Layouts = OnStage;

struct Greeter : Component {
  Label* txt_hello = Bind("txt_hello");
};

TEST_F(Layouts, OneLayoutServesEveryShape) {
  for (const auto& [pixels, x, width] :
       {std::tuple{900, -360.8f, 144.f}, {1125, -476.f, 144.f}, {1500, -668.f, 180.f}, {4000, -668.f, 180.f}}) {
    Open(pixels, 2000);
    Node* corner =
        Show(R"x(<node><node x="left + 2*(60-10)" w="if(tablet, 180, min(144, width))"/></node>)x")->Child(0);
    EXPECT_NEAR(corner->position.x, x, 0.01) << pixels;
    EXPECT_EQ(corner->size.x, width) << pixels;
  }
}

TEST_F(Layouts, StylesWidgetsAndIncludesGiveWayToWhatIsWrittenOnTheElement) {
  Write("styles/kit.xml", R"(
      <styles>
        <constants RED="#f00"/>
        <style id="base" font="30" color="$RED" outline="1"/>
        <style id="big" style="base" font="70"/>
        <widget id="tag" word="none"><button w="300" h="80"><label name="caption" style="big" text="${word}_$word!" w="pw-20"/></button></widget>
      </styles>)");
  Write("part.xml", R"(<tag name="part" word="included" x="5" y="6"/>)");
  Open(288, 512);
  Node* root = Show(R"(
      <layout>
        <style id="thick" outline="9"/>
        <node>
          <label name="mixed" style="big thick" color="#00ff0080"/>
          <tag name="wide" w="500"><node name="extra"/></tag>
          <include file="part" x="7"/>
        </node>
      </layout>)");
  const auto* mixed = root->Need<Label>("mixed");
  EXPECT_EQ(std::tuple(mixed->fontSize, mixed->outline, mixed->color), std::tuple(70, 9, Color{0, 255, 0, 128}));
  auto* caption = root->Need<Label>("wide/caption");
  EXPECT_EQ(std::tuple(caption->text(), caption->size.x, caption->color),
            std::tuple("none_none!", 480, Color{255, 0, 0}));
  EXPECT_TRUE(root->Find("wide/extra"));
  EXPECT_EQ(root->Need("part")->position, Vec2(7, 6));
  EXPECT_EQ(root->Need<Label>("part/caption")->text(), "included_included!");
}

TEST_F(Layouts, AMistakeNamesItsFileAndWhatIsWrong) {
  FERN_REGISTER_COMPONENT(Greeter);
  const std::pair<const char*, const char*> mistakes[] = {
      {R"(<node component="Greeter"/>)", "txt_hello"},
      {R"(<node component="Greeter"><node name="txt_hello"/></node>)", "Label"},
      {R"(<node component="Nobody"/>)", "Nobody"},
      {R"(<node><sprite colour="#fff"/></node>)", "colour"},
      {R"(<node x="lefty"/>)", "lefty"},
      {R"(<node x="1+"/>)", "arithmetic"},
      {R"(<plate color="#12"/>)", "#12"},
      {R"(<node layer="attic"/>)", "attic"},
      {R"(<node style="plain"/>)", "plain"},
      {R"(<gadget/>)", "gadget"},
      {R"(<layout><widget id="loop"><loop/></widget><loop/></layout>)", "itself"},
      {R"(<node>)", "mismatch"}};
  for (const auto& [xml, clue] : mistakes) {
    const auto show = [this, layout = xml] { Show(layout); };
    EXPECT_THAT(show, ThrowsMessage<std::exception>(AllOf(HasSubstr(".xml: "), HasSubstr(clue)))) << xml;
  }
  EXPECT_EQ(stage->root().ChildCount(), 0);
}

TEST_F(Layouts, AGridSkipsHiddenChildren) {
  Node* grid = Show(R"(<grid step="100,50" columns="2" pivot="top" centre-last-row="true">
                         <node/><node hidden="true"/><node/><node/></grid>)");
  Tick();
  EXPECT_EQ(grid->Child(2)->position, Vec2(50, -25));
  EXPECT_EQ(grid->Child(3)->position, Vec2(0, -75));
}

TEST_F(Layouts, ALabelFollowsTheLanguageUntilItIsGivenAText) {
  auto* label = Show(R"(<label key="A" case="first"/>)")->Get<Label>();
  EXPECT_EQ(label->text(), "Key A");
  language = 1;
  EXPECT_EQ(label->text(), "Ключ A");
  label->SetNumber(7);
  language = 0;
  EXPECT_EQ(label->text(), "7");
}

TEST_F(Layouts, TextWrapsThenShrinksAndOnlyThenIsReported) {
  auto* label = Show(R"(<label name="note" font="40" w="200" h="100"/>)")->Get<Label>();
  label->SetText("one");
  const Vec2 word = label->TextSize();
  label->SetText("<color=#00A000ff>one</color>");
  EXPECT_EQ(label->TextSize(), word);
  label->SetText("one one one");
  EXPECT_EQ(label->TextSize().y, 90);
  label->SetText("unbreakable");
  EXPECT_LT(label->TextSize().y, 40);
  EXPECT_LE(label->TextSize().x, 200.5);
  Tick();
  EXPECT_THAT(Problems::Take(), IsEmpty());

  label->SetText("antidisestablishmentarianism");
  Tick();
  EXPECT_THAT(Problems::Take(), ElementsAre("text does not fit: note \"antidisestablishmentarianism\""));
}

// The words of each line, as letters without the spaces between them; a space that does not break shows as "~".
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  float baseline = -1;
  for (const TextLayout::Letter& letter : layout.letters) {
    if (letter.pen.y != baseline) lines.emplace_back();
    baseline = letter.pen.y;
    const char32_t code = letter.code == U'\u00A0' ? U'~' : letter.code;
    if (code < 0x80) {
      lines.back() += static_cast<char>(code);
    } else {  // two bytes of UTF-8 hold every letter here
      lines.back() += static_cast<char>(0xC0 | code >> 6);
      lines.back() += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return lines;
}

TEST(TextLayout, ShortTextsBreakIntoEvenLinesAndLongerOnesWhereTheLinesFillUp) {
  Font font(FERN_FONT_FILE);
  const auto widthOf = [&](std::string_view text) { return LayOutText(text, {.fontSize = 40}, font).size.x; };
  const std::tuple<const char*, float, std::vector<std::string>> cases[] = {
      // A lone word on the last line is what the even break mends, where a number lets it.
      {"Consigue 8 animales nuevos", widthOf("Consigue 8 animales"), {"Consigue8animales", "nuevos"}},
      {"Sobre del Bosque", std::max(widthOf("Sobre del"), widthOf("del Bosque")), {"Sobre", "delBosque"}},
      {"Get 3 animals like these", widthOf("Get 3 animals like"), {"Get3animals", "likethese"}},
      // Three lines are evened out too; each line between forced breaks on its own.
      {"aa aa aa aa aa aa aa", widthOf("aa aa aa"), {"aaaa", "aaaa", "aaaaaa"}},
      {"Next video in\n7:59:59", widthOf("Next video"), {"Next", "videoin", "7:59:59"}},
      // Words that a space joins without a break are two words all the same.
      {"Next video in\u00A07:59:59", widthOf("Next video"), {"Nextvideo", "in~7:59:59"}},
      // A word alone stays alone when nothing else would fit.
      {"Sobre del Bosque", widthOf("del Bosq"), {"Sobre", "del", "Bosque"}},
      // Running text keeps the breaks that fill its lines, but for a last word left alone.
      {"aa aa aa aa aa aa aa", widthOf("aa aa"), {"aaaa", "aaaa", "aa", "aaaa"}},
      {"aa aa aa aa aa aa aa aa", widthOf("aa aa"), {"aaaa", "aaaa", "aaaa", "aaaa"}},
      {"Fits on one line", widthOf("Fits on one line"), {"Fitsononeline"}},
  };
  for (const auto& [text, width, lines] : cases) {
    const TextLayout layout = LayOutText(text, {.box = {width + 0.1f, 0}, .fontSize = 40, .lineSpacing = 1.2f}, font);
    EXPECT_EQ(LinesOf(layout), lines) << text;
    EXPECT_LE(layout.size.x, width + 0.1f) << text;
  }
}

// Where a line may end: never beside a number, nor after a small word that leans on the next.
TEST(TextLayout, NumbersAndSmallWordsKeepToTheirNeighbours) {
  Font latin(FERN_FONT_FILE), cyrillic(FERN_CYRILLIC_FONT_FILE);
  const auto widthOf = [](std::string_view text, Font& font) {
    return LayOutText(text, {.fontSize = 40}, font).size.x;
  };
  const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
      // The box of each is the first line that a break at any space would give.
      {"Пройди уровень 20", "Пройди уровень", {"Пройди", "уровень20"}},
      {"Открой 20 новых уровней", "Открой 20", {"Открой20новых", "уровней"}},
      {"Combina 3 fichas o más", "Combina 3", {"Combina3fichas", "omás"}},
      {"Расчисти клетки, и он наш!", "Расчисти клетки, и", {"Расчисти", "клетки,ионнаш!"}},
      {"Поставь камень в угол", "Поставь камень в", {"Поставь", "каменьвугол"}},
      {"Supera el nivel 20 del Bosque", "Supera el nivel", {"Supera", "elnivel20del", "Bosque"}},
      // A mark that ends a phrase lets the line end there, and a sign starts another.
      {"Reach level 20. Then rest", "Reach level", {"Reach", "level20.", "Thenrest"}},
      {"Premio: 75 monedas", "Premio: 75", {"Premio:", "75monedas"}},
      {"+75 HP +1 force", "+75 HP +1", {"+75HP", "+1force"}},
      // Only Russian words of one letter lean on the next.
      {"Gatos y perros", "Gatos y", {"Gatosy", "perros"}},
      // Russian words of two letters lean on the next too, a chain of them included.
      {"копия больше не будет обновляться", "не будет обновляться", {"копиябольше", "небудетобновляться"}},
      {"Прогресс на устройстве", "Прогресс на", {"Прогресс", "наустройстве"}},
      // Spanish: an exclamation keeps its first word, and an article its noun.
      {"¡Tu premio llega!", "premio llega!", {"¡Tupremio", "llega!"}},
      {"¡JUEGA UN NIVEL Y VUELVE!", "¡JUEGA UN NIVEL Y", {"¡JUEGAUNNIVEL", "YVUELVE!"}},
      // A title of three words keeps a short first word to the second, unless that leaves it no break.
      {"Una de propina", "de propina", {"Unade", "propina"}},
      {"Use an ability", "Use an", {"Use", "anability"}},
  };
  for (const auto& [text, line, lines] : cases) {
    Font& font = std::string_view(text).find_first_of(
                     "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ") == std::string_view::npos
                     ? latin
                     : cyrillic;
    const float width = widthOf(line, font) + 0.1f;
    const TextLayout layout = LayOutText(text, {.box = {width, 0}, .fontSize = 40, .lineSpacing = 1.2f}, font);
    EXPECT_EQ(LinesOf(layout), lines) << text;
    EXPECT_EQ(layout.badBreak, "") << text;
  }
}

// The words on either side of a space, and whether a line may end there.
TEST(TextLayout, SmallWordsLeanOnTheirNeighboursInEveryCase) {
  const std::tuple<std::u32string_view, std::u32string_view, bool> cases[] = {
      {U"на", U"нём", false},      {U"НЕ", U"БУДЕТ", false}, {U"«во", U"сне»", false},  {U"от", U"нас", false},
      {U"нём", U"на", true},       {U"и,", U"он", true},     {U"он", U"же", false},     {U"было", U"ли?", false},
      {U"сложности", U"—", false}, {U"—", U"по", true},      {U"¡Ya", U"está!", false}, {U"¿Ir", U"a", false},
      {U"¡Hola!", U"Soy", true},   {U"UN", U"NIVEL", false}, {U"Sobre", U"del", true},  {U"Replace", U"the", true},
      {U"the", U"copy", false},    {U"Gatos", U"y", true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& [before, after, may] = cases[i];
    EXPECT_EQ(MayBreakBetween(before, after), may) << "case " << i;
  }
}

// The report of a line that parts words spells them in UTF-8 as they were written.
TEST(TextLayout, ABadBreakIsReportedInTheLettersOfTheText) {
  Font font(FERN_FONT_FILE);
  const std::pair<const char*, const char*> cases[] = {
      {"más\n20", "más | 20"}, {"20\n€", "20 | €"}, {"20\n\U0001F43E", "20 | \U0001F43E"}};
  for (const auto& [text, report] : cases) {
    EXPECT_EQ(LayOutText(text, {.box = {2000, 0}, .fontSize = 40}, font).badBreak, report) << text;
  }
  Problems::Take();  // the font has no paw print
}

TEST(TextLayout, RunningTextGivesItsLastWordCompanyInAsManyLines) {
  Font font(FERN_FONT_FILE);
  const std::string text =
      "Puntos de vida. Cada jugada cuesta 100 a cada animal de delante, o 200 en la dificultad "
      "máxima. Los golpes quitan más.";
  for (const float width : {360.f, 420.f, 520.f, 600.f, 700.f}) {
    const TextLayout layout = LayOutText(text, {.box = {width, 0}, .fontSize = 40, .lineSpacing = 1.2f}, font);
    EXPECT_GT(LinesOf(layout).size(), 3u) << width;
    EXPECT_NE(LinesOf(layout).back(), "más.") << width;
  }
}

// Where giving the last word company would leave another alone, more lines share their words.
TEST(TextLayout, RunningTextLeavesNoWordAloneInTheMiddle) {
  Font font(FERN_CYRILLIC_FONT_FILE);
  const std::string text = "Прогресс останется на устройстве, но его копия больше не будет обновляться.";
  for (const float width : {420.f, 460.f, 500.f, 540.f, 580.f, 620.f}) {
    const std::vector<std::string> lines =
        LinesOf(LayOutText(text, {.box = {width, 0}, .fontSize = 40, .lineSpacing = 1.2f}, font));
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i], "больше") << width;
  }
}

// A line break written in the text is the writer's, and the check still catches one that parts a number from its
// word.
TEST_F(Layouts, ALineBreakThatPartsANumberFromItsWordIsReported) {
  auto* label = Show(R"(<label name="note" font="40" w="600" h="200"/>)")->Get<Label>();
  label->SetText("Level\n20");
  Tick();
  EXPECT_THAT(Problems::Take(),
              ElementsAre("a line parts words that keep together: note \"Level\n20\" at \"Level | 20\""));
  label->SetText("Reward:\n20 coins");
  Tick();
  EXPECT_THAT(Problems::Take(), IsEmpty());
}

TEST_F(Layouts, TheNamesOfARowShareTheSizeOfTheOneThatShrinksMost) {
  Node* row = Show(R"(<node>
                        <label name="a" font="40" wrap="false" w="200" h="50"/>
                        <label name="b" font="40" wrap="false" w="200" h="50"/>
                      </node>)");
  auto* a = row->Need<Label>("a");
  auto* b = row->Need<Label>("b");
  const auto sizes = [&] { return std::pair(a->TextSize().y, b->TextSize().y); };
  a->SetText("Shop");
  b->SetText("Challenges");
  const float alone = b->TextSize().y;
  ASSERT_LT(alone, 40);
  ShareOneFontSize(std::vector{a, b});
  EXPECT_EQ(sizes(), std::pair(alone, alone));
  // Another language: the row grows back when its names are shared again.
  b->SetText("Tasks");
  ShareOneFontSize(std::vector{a, b});
  EXPECT_EQ(sizes(), std::pair(40.f, 40.f));
}

// The home screen's bottom bar once had a label box wider than its button, and "Испытания" spilt over the edge.
TEST_F(Layouts, LettersWiderThanTheirButtonAreReported) {
  Node* bar = Show(R"(<node>
                        <button name="btn" w="190" h="170">
                          <label name="caption" font="32" wrap="false" w="204" h="44"/>
                        </button>
                        <sprite name="panel" slice="8" w="190" h="100">
                          <label name="caption" font="32" wrap="false" w="204" h="44"/>
                        </sprite>
                        <label name="free" font="32" wrap="false" w="204" h="44"/>
                      </node>)");
  for (const char* label : {"btn/caption", "panel/caption"}) bar->Need<Label>(label)->SetText("Retos");
  Tick();
  EXPECT_THAT(Problems::Take(), IsEmpty());

  for (const char* label : {"btn/caption", "panel/caption", "free"}) bar->Need<Label>(label)->SetText("Испытания");
  Tick();
  EXPECT_THAT(Problems::Take(), ElementsAre("text is wider than its button or panel: btn/caption \"Испытания\"",
                                            "text is wider than its button or panel: panel/caption \"Испытания\""));
}

TEST_F(Layouts, CyrillicLettersTakeTheCyrillicFont) {
  const auto widthOf = [this](const char* text) {
    auto* label = Show(R"(<label font="40"/>)")->Get<Label>();
    label->SetText(text);
    return label->TextSize().x;
  };
  const float latin = widthOf("Fight"), cyrillic = widthOf("тди"), mixed = widthOf("Бой 12");
  stage.reset();
  Open(288, 512, FERN_CYRILLIC_FONT_FILE);
  EXPECT_EQ(widthOf("Fight"), latin);
  EXPECT_NE(widthOf("тди"), cyrillic);
  EXPECT_NE(widthOf("Бой 12"), mixed);
}

TEST_F(Layouts, TheCyrillicFontSpacesWordsAsItIsTold) {
  const auto spaceIn = [this](const char* spaced, const char* joined) {
    auto* label = Show(R"(<label font="100"/>)")->Get<Label>();
    label->SetText(spaced);
    const float width = label->TextSize().x;
    label->SetText(joined);
    return width - label->TextSize().x;
  };
  Open(288, 512, FERN_CYRILLIC_FONT_FILE);
  const float own = spaceIn("к с", "кс"), latin = spaceIn("a b", "ab");
  EXPECT_LT(own, 25);
  stage.reset();
  Open(288, 512, FERN_CYRILLIC_FONT_FILE, 0.3f);
  EXPECT_NEAR(spaceIn("к с", "кс"), 30, 0.01);
  EXPECT_NEAR(spaceIn("к\u00A0с", "кс"), 30, 0.01);
  EXPECT_EQ(spaceIn("a b", "ab"), latin);
}

TEST_F(Layouts, OnlyWhatIsNeededIsReportedMissingAndLoggedOnce) {
  std::vector<std::string> log;
  const LogSink before = SetLogSink([&](std::string_view line) { log.emplace_back(line); });
  const Atlas atlas{"atlas"};
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_FALSE(atlas.Find("optional") || atlas.Get("") || atlas.Get("needed"));
    Audio(folder).PlaySound("sounds/none", 1);
  }
  const auto both = ElementsAre("missing picture: atlas/needed", "missing sound: sounds/none");
  EXPECT_THAT(Problems::Take(), both);
  EXPECT_THAT(log, both);
  SetLogSink(before);
}

}  // namespace
}  // namespace fern
