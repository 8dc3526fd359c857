/*
 * Turns a module text into a message box: the line-break marks are replaced first, then the text
 * goes to the installed box if there is one and otherwise to the platform's user interaction. The
 * public calls share one stored box, so installing or emptying it changes the route of later
 * messages.
 */
#include "business/virk_beskeder.h"

#include "base/texts.h"

namespace quarel::business {
namespace {

// Built on first use, so an empty box exists even when a message comes before any installation.
BeskedBoks& Boks() {
  static BeskedBoks boks;
  return boks;
}

void vis(BeskedArt art, platform::MessageKind kind, std::string_view tekst) {
  const std::string t = base::UnderscoreTilLinjeskift(tekst);
  if (Boks()) Boks()(t, art, platform::Ok);
  else platform::userInteraction().showMessage(kind, {}, t);
}

}  // namespace

void SaetBeskedBoks(BeskedBoks boks) { Boks() = std::move(boks); }

bool BekraeftJaNej(std::string_view tekst) {
  const std::string t = base::UnderscoreTilLinjeskift(tekst);
  const unsigned knapper = platform::Yes | platform::No;
  const platform::Answer svar =
      Boks() ? Boks()(t, BeskedArt::Bekraeft, knapper)
             : platform::userInteraction().ask(platform::MessageKind::Warning, {}, t, knapper, platform::Answer::Yes);
  // An answer other than Yes counts as a refusal.
  return svar == platform::Answer::Yes;
}

void VisAdvarsel(std::string_view tekst) { vis(BeskedArt::Advarsel, platform::MessageKind::Warning, tekst); }
void VisInformation(std::string_view tekst) { vis(BeskedArt::Information, platform::MessageKind::Information, tekst); }
void VisFejl(std::string_view tekst) { vis(BeskedArt::Fejl, platform::MessageKind::Error, tekst); }

}  // namespace quarel::business
