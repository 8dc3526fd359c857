/*
 * Runs the net-salary calculation on the shared calculation context and turns its answer into
 * eight shown figures and the print data. Beregn gathers the inputs of both persons, has the gross
 * salary solved and calls DanRecord per person. The calculation works directly in the customer's
 * tax record, so a scope guard keeps a copy of its field area meanwhile. Afslut ends the session
 * and passes on whether a calculation was ever run.
 */
#include "tax_forms/results/nettoloen.h"

#include <algorithm>
#include <vector>

#include "base/numbers.h"
#include "customer_data/felt_kode.h"
#include "tax_forms/results/simulering.h"

namespace quarel::tax_forms {
namespace {

// The field blocks and single values of the flat tax record, which a calculation may not change.
constexpr std::size_t kFeltStart = customer_data::SkatRecType::kFeltOmraade;
// The saved range is half open: the byte at kFeltSlut is not part of it.
constexpr std::size_t kFeltSlut = customer_data::SkatRecType::kTekst69;

// Puts the field area back when the scope ends, also on an exception.
class GemtFeltomraade {
 public:
  // Holds a reference, so the record must outlive the guard.
  explicit GemtFeltomraade(customer_data::SkatRecType& rec) : rec_(rec) {
    const auto b = rec_.Bytes();
    gemt_.assign(b.begin() + kFeltStart, b.begin() + kFeltSlut);
  }
  ~GemtFeltomraade() { std::copy(gemt_.begin(), gemt_.end(), rec_.Bytes().begin() + kFeltStart); }
  GemtFeltomraade(const GemtFeltomraade&) = delete;
  GemtFeltomraade& operator=(const GemtFeltomraade&) = delete;

 private:
  customer_data::SkatRecType& rec_;
  std::vector<std::uint8_t> gemt_;
};

}  // namespace

NettoloenModel::NettoloenModel(tax_calc::Beregning& b, bool toPersoner, std::array<bool, 2> udelukket) : b_(b) {
  // Person 2 is open only when there are two persons and person 2 is not excluded.
  aaben_ = {!udelukket[0], !udelukket[1] && toPersoner};
}

bool NettoloenModel::Beregn() {
  // Set before the attempt, so Afslut also learns of a run that found no salary.
  koert_ = true;
  // Lives until Beregn returns, so DanRecord still reads field 0537 as the calculation left it.
  const GemtFeltomraade gemt(b_.SkatRec);
  tax_calc::PersonPar<tax_calc::NettoloenOenske> oensker;
  for (int p = 1; p <= 2; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    // A person who cannot take part asks nothing.
    oensker[p] = {AM[i], Tekniker[i], aaben_[i] ? Udbetaling[i] : 0, AndenSkat[i]};
  }
  tax_calc::PersonPar<tax_calc::NettoloenResultat> svar;
  if (tax_calc::BeregnNettoloen(b_, oensker, Beregningsmaade, svar) == 0) return false;
  for (int p = 1; p <= 2; ++p) DanRecord(p, svar[p]);
  return true;
}

void NettoloenModel::DanRecord(int person, const tax_calc::NettoloenResultat& r) {
  const auto i = static_cast<std::size_t>(person - 1);
  const double brutto = r.BruttoAM + r.BruttoOevrig;
  // Person 1 fills places 0 to 3, person 2 places 4 to 7.
  const std::size_t f = 4 * i;
  resultater_[f] = brutto;
  resultater_[f + 1] = r.SkatIAlt;
  // Gross 30000, tax 10000 and Forskel 500 give 19500.
  resultater_[f + 2] = brutto - r.SkatIAlt - r.Forskel;
  resultater_[f + 3] = r.Teknikerfradrag;
  print_.Oensker[i] = {Udbetaling[i], static_cast<std::uint8_t>(AM[i]), static_cast<std::uint8_t>(Tekniker[i])};
  const tax_calc::ResultatPerson& res = b_.R3[person];
  NettoPrintRec::Skatter& s = print_.NettoSkatter[i];
  s.PersonligIndkomst = res.PersIndk;
  s.Kapitalindkomst = res.KapIndk;
  s.Fradrag = res.LignFradr3;
  s.Beregnet = res.PersIndk + res.KapIndk - res.LignFradr3;
  s.Felt0537 = b_.SkatRec.Beloeb(customer_data::FeltKode("0537"), person, 1);
}

std::array<std::string, 8> NettoloenModel::ResultatTekster() const {
  std::array<std::string, 8> t;
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = base::BeloebTilTekst(resultater_[i]);
  return t;
}

void NettoloenModel::Afslut(const std::function<void()>& beregningIkkeAktuel) {
  AfslutProeveberegning(b_, koert_, beregningIkkeAktuel);
}

}  // namespace quarel::tax_forms
