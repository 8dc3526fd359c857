/*
 * Chooses which window to offer after the one just finished. Vaelg looks at the person's situation
 * and falls back on Afslutning, which goes by the calculation type; NaesteVindueFra turns the
 * chosen step into a target, a cursor column and a question.
 */
#include "tax_forms/liability/vindueskaede.h"

#include <optional>

namespace quarel::tax_forms {
namespace {

struct Trin {
  KaedeVindue maal;
  const char* spoergsmaal;
  bool sammeKolonne;
};

constexpr Trin kBegraenset{KaedeVindue::Begraenset, "Gå til begrænset skattepligt?", true};
constexpr Trin kForsker{KaedeVindue::Forsker, "Gå til Forskerindkomst?", false};
constexpr Trin kDelaar{KaedeVindue::Delaar, "Gå til delårsskattepligt?", true};
constexpr Trin kBetalte{KaedeVindue::BetalteSkatter, "Gå til Betalte skatter?", false};
constexpr Trin kSkattekort{KaedeVindue::Skattekort, "Gå til Skattekort?", false};

// The window of the tax kind; none for another calculation type.
std::optional<Trin> Afslutning(const KaedeSituation& s) {
  if (s.Beregningstype == 1) return kBetalte;
  if (s.Beregningstype == 2) return kSkattekort;
  return std::nullopt;
}

// The order of the tests is the priority: from Delaar with both Begraenset and Forsker set,
// Begraenset wins. A window without a case of its own ends the chain, without trying Afslutning.
std::optional<Trin> Vaelg(KaedeVindue fra, const KaedeSituation& s) {
  switch (fra) {
    case KaedeVindue::Begraenset:
      if (s.Forsker) return kForsker;
      break;
    case KaedeVindue::Forsker:
      if (s.Begraenset) return kBegraenset;
      break;
    case KaedeVindue::Delaar:
      if (s.Begraenset) return kBegraenset;
      if (s.Forsker) return kForsker;
      break;
    case KaedeVindue::Underskud:
      if (s.Delaar) return kDelaar;
      if (s.Begraenset) return kBegraenset;
      break;
    default: return std::nullopt;
  }
  return Afslutning(s);
}

}  // namespace

NaesteVindue NaesteVindueFra(KaedeVindue fra, const KaedeSituation& s, int kolonne,
                             const std::function<bool(KaedeVindue)>& erAaben) {
  const std::optional<Trin> t = Vaelg(fra, s);
  if (!t) return {};
  NaesteVindue n;
  n.Maal = t->maal;
  n.Kolonne = t->sammeKolonne ? kolonne : 3;
  // A window already open gets no question. Without an erAaben function the target counts as not
  // open, and the question is set.
  if (!(erAaben && erAaben(t->maal))) n.Spoergsmaal = t->spoergsmaal;
  return n;
}

}  // namespace quarel::tax_forms
