/*
 * Holds the three percentage texts of the dialog and turns them into numbers on OK. Initialiser
 * has to come first, as it keeps the texts OkKlik compares with to see whether something was
 * changed. OkKlik parses into vaerdi_ and HentSatser hands those numbers on, so they describe the
 * entries only after OkKlik returned 1.
 */
#include "tax_forms/master_data/selvdef_satser.h"

#include <optional>

#include "base/numbers.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::tax_forms {

namespace {

constexpr const char* kTom[] = {"Kommune-skatteprocent skal altid udfyldes.", "Kirke-skatteprocent skal altid udfyldes.",
                                "Procentsats for begrænset skattepligt skal altid udfyldes."};
constexpr const char* kUlovlig[] = {"Den angivne kommunesats er ikke lovlig.",
                                    "Den angivne Kirke-procentsats er ikke lovlig.",
                                    "Den angivne procentsats for begrænset skattepligt er ikke lovlig."};

// The text as a decimal number with its first "," as the point; false when it is none.
bool LaesTal(std::string t, double& v) {
  // Just the first comma is replaced: "12,5" becomes "12.5", while a second comma stays for
  // ReadPointNumber to judge.
  if (const auto k = t.find(','); k != std::string::npos) t[k] = '.';
  const std::optional<double> tal = base::ReadPointNumber(t);
  if (tal) v = *tal;
  return tal.has_value();
}

}  // namespace

void SelvDefSatser::Initialiser(const std::string& komTekst, const std::string& kirkeTekst, bool begrAktiv,
                                bool kommunerettelse, const std::string& begrTekst) {
  Tekster = {komTekst, kirkeTekst, begrTekst};
  kommunerettelse_ = kommunerettelse;
  Overskrift = kommunerettelse ? "Ret skatteprocenter for kommunen" : "Selvdefinerede satser for personen";
  OverskriftRoed = kommunerettelse;
  HjaelpKontekst = kommunerettelse ? 12008 : 53309;
  BegrAktiv = begrAktiv;
  start_ = Tekster;
  Fokus = 0;
}

int SelvDefSatser::OkKlik() {
  // Unchanged texts end as Cancel before the checks, so nothing is parsed and vaerdi_ stays as it
  // was.
  if (Tekster == start_) return 2;
  auto& ui = platform::userInteraction();
  for (std::size_t i = 0; i < 3; ++i) {
    // Trimming and cutting work on a copy; Tekster keeps what was typed.
    std::string t = Tekster[i];
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.size() > 10) t.resize(10);
    const char* fejl = nullptr;
    if (t.empty())
      fejl = kTom[i];
    else if (!LaesTal(t, vaerdi_[i]))
      fejl = kUlovlig[i];
    // The first faulty field stops the loop, gets the focus and keeps the dialog open.
    if (fejl != nullptr) {
      ui.showMessage(platform::MessageKind::Error, platform::applicationTitle(), fejl);
      Fokus = static_cast<int>(i);
      return 0;
    }
  }
  if (kommunerettelse_ &&
      ui.ask(platform::MessageKind::Information, platform::applicationTitle(),
             "Bemærk, at opdatering af skatteprocenterne har betydning for alle oprettede kunder, hvor denne kommune "
             "er valgt, samt for alle brugere af denne programinstallation.\r\n\r\nØnskes denne permanente "
             "opdatering gennemført?",
             platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes) {
    // An answer other than Yes also leaves municipality mode, so a later OkKlik on this object
    // would not ask again.
    kommunerettelse_ = false;
    return 2;
  }
  return 1;
}

void SelvDefSatser::HentSatser(double& komPct, double& kirkePct, bool& kommunerettelse, double& begrPct) const {
  komPct = vaerdi_[0];
  kirkePct = vaerdi_[1];
  kommunerettelse = kommunerettelse_;
  begrPct = vaerdi_[2];
}

}  // namespace quarel::tax_forms
