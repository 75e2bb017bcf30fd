/*
 * Puts the agreement to the player and acts on the answer: accepting records it and sends the
 * title away, declining quits the app. Each button is logged, and the two page buttons leave the
 * window open.
 */
#include "shell/home/eula_renderer.h"

#include "meta/player.h"
#include "shell/home/home_renderer.h"
#include "shell/services/legal_pages.h"

namespace fern {
namespace {

void LogButton(std::string_view button) { services->analytics.LogEvent("legal", "button", button); }

}  // namespace

void EULARenderer::OnCreate() {
  OnClick("btn_accept", &EULARenderer::Accept);
  OnClick("btn_decline", &EULARenderer::Decline);
  OnClick("btn_privacy", &EULARenderer::ShowPrivacy);
  OnClick("btn_terms", &EULARenderer::ShowTerms);
}

void EULARenderer::Init() {
  pnl_pages->SetShown(services->links.HasSite());
  pnl_no_pages->SetShown(!services->links.HasSite());
}

void EULARenderer::Accept() {
  mcm->CloseModal();
  LogButton("accept");
  // The title takes a first login time later than MinDate as the sign of agreement, so this must
  // be set and saved or the question comes back.
  GameControl::player->firstLoginTime = GameControl::Now();
  GameControl::SavePlayer();
  mcm->Get<HomeRenderer>(ScreenId::Home)->StartAfterEULA();
}

void EULARenderer::Decline() {
  mcm->CloseModal();
  LogButton("quit");
  services->device.Quit();
}

void EULARenderer::ShowPrivacy() {
  LogButton("privacy");
  OpenPrivacyPolicy();
}

void EULARenderer::ShowTerms() {
  LogButton("terms");
  OpenTermsOfUse();
}

}  // namespace fern
