/*
 * Runs a rating question in up to two windows. The first asks for an opinion, and its answer
 * either ends the matter or opens a second window whose yes leads to the store page or the support
 * mail. IsDue decides from the play figures and the stored answer whether the first window may
 * appear. Answers pass through Remember, which stores them, and Conclude, which closes the window
 * and reports the final one.
 */
#include "shell/services/rate_us.h"

#include "meta/den.h"
#include "meta/player.h"

namespace fern {
namespace {

using GameControl::player;

constexpr double TIME_TO_BLINK = 4;
constexpr double BLINKING_TIME = 0.2;

// The question waits for more than these.
constexpr int ENGAGED_MATCHES = 480;
constexpr int ENGAGED_BUTTERFLY_COINS = 3;
constexpr std::size_t ENGAGED_CREATURES = 8;

// The values of Player::answerRate.
constexpr int NOT_ASKED = 0;
constexpr int DISLIKES = 1;
constexpr int SUGGESTS = 2;
constexpr int LIKES = 3;
constexpr int RATES = 4;

void Remember(int answer) {
  player->answerRate = answer;
  GameControl::SavePlayer();
}

void Conclude(int answer) {
  if (GameControl::Online().IsSignedIn()) GameControl::SaveToCloud();
  mcm->CloseModal();
  services->analytics.LogEvent("rate", "answer", answer);
}

// The second question is asked only if its yes has somewhere to lead.
void AnswerFirstQuestion(int answer, ScreenId next, bool linkIsSet) {
  // Stored before the second window opens: answerRate is then no longer NOT_ASKED, so IsDue stays
  // false even if the second question is never answered.
  Remember(answer);
  if (!linkIsSet) return Conclude(answer);
  mcm->CloseModal();
  mcm->ShowModal<RateUsWindow>(next)->Init();
}

}  // namespace

void RateUsWindow::OnCreate() {
  OnClick("btn_yes", &RateUsWindow::ClickedYes);
  OnClick("btn_no", &RateUsWindow::ClickedNo);
}

void RateUsWindow::Init() {
  go_mascot->Show(CardId::n_macaw_blue);
  Restart(blinking_, Blink());
}

Sequence RateUsWindow::Blink() {
  while (true) {
    go_mascot->eyes->picture = GameControl::eyesAtlas.Get("n_macaw_blue.eyes.1");
    co_await Wait(TIME_TO_BLINK);
    go_mascot->eyes->picture = GameControl::eyesAtlas.Get("n_macaw_blue.eyes.2");
    co_await Wait(BLINKING_TIME);
  }
}

bool AskLikeRenderer::IsDue() {
  // The comparisons are strict, so the least that passes is 481 matches, 4 coins from butterflies
  // and 9 creatures.
  return player->answerRate == NOT_ASKED && player->matchesAny > ENGAGED_MATCHES &&
         player->coinsFromButterflies > ENGAGED_BUTTERFLY_COINS &&
         GameControl::den->creatures.size() > ENGAGED_CREATURES;
}

void AskLikeRenderer::ClickedYes() { AnswerFirstQuestion(LIKES, ScreenId::AskRate, services->links.HasStorePage()); }

void AskLikeRenderer::ClickedNo() {
  AnswerFirstQuestion(DISLIKES, ScreenId::Suggestions, services->links.HasSupportMail());
}

void AskRateRenderer::ClickedYes() {
  Remember(RATES);
  Conclude(RATES);
  services->links.OpenStorePage();
}

// The yes of the first window has already stored LIKES, so there is no need to call Remember
// again.
void AskRateRenderer::ClickedNo() { Conclude(LIKES); }

void AskSuggestionRenderer::ClickedYes() {
  Remember(SUGGESTS);
  Conclude(SUGGESTS);
  services->links.OpenSupportMail();
}

void AskSuggestionRenderer::ClickedNo() { Conclude(DISLIKES); }

}  // namespace fern
