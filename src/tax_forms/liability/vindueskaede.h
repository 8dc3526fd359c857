#pragma once
// Where the liability windows lead the user when they are finished: "&Næste" of the limited-liability
// window, and Enter past the last row of the researcher, part-year and losses windows. One decision for
// all four: from the window and the customer's situation to the window to open, the question to ask
// first (none when that window is open already) and the column its cursor goes to.
//
// The caller asks the question (Ja/Nej; "Nej" opens nothing), sets the main window's window-chain flag
// while it opens the target through the main window's command, hands it the column with the target's
// GaaTilKolonne and clears the flag.

#include <cstdint>
#include <functional>
#include <string>

namespace quarel::tax_forms {

enum class KaedeVindue : std::uint8_t {
  Ingen,
  Begraenset,      // limited tax liability
  Forsker,         // researcher scheme
  Delaar,          // part-year liability
  Underskud,       // losses carried forward
  BetalteSkatter,  // paid taxes
  Skattekort,      // tax card
};

struct KaedeSituation {
  bool Begraenset = false;  // the calculation is for limited tax liability
  bool Forsker = false;     // a person has the researcher scheme in the master data
  bool Delaar = false;      // a person has a part-year calculation
  std::uint8_t Beregningstype = 0;  // 1 final tax, 2 preliminary tax
};

struct NaesteVindue {
  KaedeVindue Maal = KaedeVindue::Ingen;
  // Empty when the target is open already: the cursor goes there without a question.
  std::string Spoergsmaal;
  int Kolonne = 3;

  bool operator==(const NaesteVindue&) const = default;
};

// kolonne: the column the cursor was in, which the limited-liability and part-year targets take over.
NaesteVindue NaesteVindueFra(KaedeVindue fra, const KaedeSituation& s, int kolonne,
                             const std::function<bool(KaedeVindue)>& erAaben);

}  // namespace quarel::tax_forms
