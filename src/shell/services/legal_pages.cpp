/*
 * Opens a legal page of the site, adding "-es.html" to its name for Spanish and ".html" for any
 * other language.
 */
#include "shell/services/legal_pages.h"

#include "shell/shell.h"

namespace fern {
namespace {

void OpenLegalPage(const std::string& page) {
  const bool spanish = LanguagesManager::GetLanguage() == LanguagesManager::SPANISH;
  services->links.OpenSitePage(page + (spanish ? "-es.html" : ".html"));
}

}  // namespace

void OpenPrivacyPolicy() { OpenLegalPage("/privacy-policy"); }
void OpenTermsOfUse() { OpenLegalPage("/terms-of-use"); }

}  // namespace fern
