/*
 * Small helpers for the accounting calculations: who is calculated, which tax figures belong to
 * that person, and how messages reach the user. They keep no state of their own; they read the
 * context or a results record and return a value or fill reference parameters. Tax amounts come by
 * two routes, the rounded cells of the context's flat tax record and raw doubles at byte offsets
 * in the results record. The contribution and tax balance functions combine these two sources, so
 * the signs they return matter to each other.
 */
#include "accounting/calc/shared.h"

#include <algorithm>

#include "base/fixed_record.h"
#include "base/numbers.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/perioder.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/results/rounded_cells.h"

namespace quarel::accounting {

namespace cd = customer_data;

// The separator goes before every line but the first, so an empty list gives "" and the text never
// ends in a separator of its own.
std::string Linjer(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

void VisBesked(const std::string& text) {
  platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(), text);
}

void VisAdvarsel(const std::string& text) {
  platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(), text);
}

bool HentValgtAegtefaelle(const TAcctContext& k, int& person) {
  person = 0;
  const cd::StamdataRecType& sd = k.Stamdata;
  // DodPerson names the case, not the person directly: 2 selects person 2 and 3 selects person 1.
  // Any other value, or CivilSt 2, leaves person at 0.
  if (sd.CivilSt() == 2 || sd.DodSkifte() != 1 || (sd.DodPerson() != 2 && sd.DodPerson() != 3)) return false;
  person = sd.DodPerson() == 2 ? 2 : 1;
  return true;
}

// Same conditions as HentValgtAegtefaelle except that DodSkifte must be 2 instead of 1, so the two
// can never both be true.
bool ErUskiftetBo(const TAcctContext& k) {
  const cd::StamdataRecType& sd = k.Stamdata;
  return sd.CivilSt() != 2 && sd.DodSkifte() == 2 && (sd.DodPerson() == 2 || sd.DodPerson() == 3);
}

// The order of the tests matters: an explicit person 1 or 2 wins over marital status and estate.
// Any other value means everyone relevant: 1..1 for CivilSt 2, the selected spouse alone when the
// estate is divided, else 1..2.
void HentPersonInterval(const TAcctContext& k, int person, int& first, int& last) {
  int spouse = 0;
  if (person == 1 || person == 2) {
    first = last = person;
  } else if (k.Stamdata.CivilSt() == 2) {
    first = last = 1;
  } else if (HentValgtAegtefaelle(k, spouse)) {
    first = last = spouse;
  } else {
    first = 1;
    last = 2;
  }
}

int PersonPeriodeDage(const TAcctContext& k, int person) { return cd::PeriodeDage(person, k.Stamdata); }

bool ErDelaar(const TAcctContext& k, int person) { return PersonPeriodeDage(k, person) != 365; }

bool ErBagudforskudtAar(const TAcctContext& k) {
  return cd::SammenlignDatoMedAar(1, cd::kIndkomstAar, static_cast<base::DayNo>(k.Stamdata.RegnskPerFra()));
}

std::string HentPersonNavn(const TAcctContext& k, int person) {
  return person == 1 || person == 2 ? k.Stamdata.Navn(person) : std::string();
}

std::string TilfoejPersonNavn(const TAcctContext& k, int person, const std::string& text) {
  return text + ", " + HentPersonNavn(k, person);
}

void HentPersonAdresse(const TAcctContext& k, int person, std::string& name, std::string& address,
                       std::string& postTown) {
  // Cleared before the person is checked, so a caller reusing its strings gets blanks, not the
  // previous person's address, for a person other than 1 or 2.
  name.clear();
  address.clear();
  postTown.clear();
  if (person != 1 && person != 2) return;
  name = k.Stamdata.Navn(person);
  address = k.Stamdata.Adresse1(person);
  postTown = std::to_string(k.Stamdata.PostNr(person)) + " " + k.Stamdata.PostBy(person);
}

double HentSkatFelt(const TAcctContext& k, cd::ConstBeloebBlok field, int person, int column) {
  return tax_calc::AfrundetCelleBeloeb(k.Param, field, person, column);
}

double HentSkatFelt(const TAcctContext& k, const char* code, int person, int column) {
  return HentSkatFelt(k, static_cast<const cd::SkatRecType&>(*k.SkatRec).FeltBlok(cd::FeltKode(code)), person, column);
}

double HentResultatFelt(const tax_exchange::SkatTilPRRec& r, int person, std::size_t offset) {
  // The whole 8-byte double must fit in the person's block, so the last valid offset is the block
  // size minus 8.
  if ((person != 1 && person != 2) || offset + 8 > tax_exchange::kSkatTilPRPersonBytes) return 0;
  const std::size_t start = person == 1 ? tax_exchange::kSkatTilPRPerson1 : tax_exchange::kSkatTilPRPerson2;
  return base::LoadLE<double>(r.data() + start + offset);
}

double BeregnAMBidragUdland(const TAcctContext& k, int person) {
  double sum = 0;
  // Each field is rounded on its own before it is added, so the sum is one of rounded amounts,
  // taken from column 1.
  for (const char* f : {"4281", "4287", "4294", "4299", "4282", "4286"}) sum += HentSkatFelt(k, f, person, 1);
  return sum;
}

double HentAMBidragVirk(int person, const tax_exchange::SkatTilPRRec& r) { return -HentResultatFelt(r, person, 240); }

namespace {
// Shared by BeregnAMBidrag, which adds it, and BeregnAMBidragJubi, which negates it. Both must use
// the same fields for the total in BeregnAMBidragIAlt to come out.
double JubiFelter(const TAcctContext& k, int person) {
  return HentSkatFelt(k, "4260", person, 1) + HentSkatFelt(k, "4243", person, 1) + HentSkatFelt(k, "4336", person, 1);
}
}  // namespace

double BeregnAMBidragJubi(const TAcctContext& k, int person) { return -JubiFelter(k, person); }

double BeregnAMBidrag(const TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& r) {
  return JubiFelter(k, person) -
         (HentResultatFelt(r, person, 248) + HentResultatFelt(r, person, 272) + HentResultatFelt(r, person, 256)) +
         BeregnAMBidragUdland(k, person);
}

// The jubilee and foreign parts cancel out, leaving minus the sum of the results at 240, 248, 256
// and 272. With jubilee 10, foreign 5, 100 in the last three and 40 at 240: (10 - 100 + 5) - 40 -
// 10 - 5 = -140.
double BeregnAMBidragIAlt(const TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& r) {
  return BeregnAMBidrag(k, person, r) + HentAMBidragVirk(person, r) + BeregnAMBidragJubi(k, person) -
         BeregnAMBidragUdland(k, person);
}

double BeregnAMBidragSidsteAar(const TAcctContext& k, int person) {
  if (person != 1 && person != 2) return 0;
  const TExAarTalObj& ex = k.Kunde.GetExAarTal();
  return -(ex.GetTal(person, 2) + ex.GetTal(person, 3) + ex.GetTal(person, 4) + ex.GetTal(person, 7));
}

double HentBeregnetRestskat(int person, const tax_exchange::SkatTilPRRec& r) {
  return HentResultatFelt(r, person, 392);
}

void SaetBeloebPar(BeloebPar& pair, double thisYear, double lastYear) { pair = {thisYear, lastYear}; }

// Sign is a factor: 1 adds the pair, -1 subtracts it.
void LaegTilBeloebPar(BeloebPar& totals, const BeloebPar& pair, int sign) {
  for (std::size_t i = 0; i < 2; ++i) totals[i] += sign * pair[i];
}

void NegerBeloebPar(BeloebPar& pair) {
  for (double& v : pair) v = -v;
}

BeloebPar BeregnTilgodeSkyldigSkat(const TAcctContext& k, int type, int person, const tax_exchange::SkatTilPRRec& r) {
  BeloebPar pair{};
  if (person != 1 && person != 2) return pair;
  // The results hold tax to pay as positive, so it is negated to make a receivable positive in
  // both years before the types are split.
  SaetBeloebPar(pair, -HentBeregnetRestskat(person, r), k.Person(person).SkatObj->GetBerTilgodeSkyldig(2));
  for (double& v : pair) {
    if (type == 1) v = std::max(v, 0.0);
    // A balance of -500 gives 500 here, 0 for type 1 and stays -500 for any other type.
    if (type == 2) v = -std::min(v, 0.0);
  }
  return pair;
}

// Only informs and returns nothing; the caller must itself leave the line in place.
void VisLinieKanIkkeSlettes(const std::string& text) {
  VisBesked("Linien (" + text +
            ") kan ikke slettes,\rda der er data til kapitalforklaringen fra "
            "sidste år");
}

void VisLinieKanIkkeNulstilles(const std::string& text) {
  VisBesked("Linien (" + text +
            ") kan ikke nulstilles,\rda der er data til kapitalforklaringen "
            "fra sidste år");
}

void VisKonjunkturHenlaeggelseBesked() {
  VisBesked(
      "Der findes konjunkturudligningshenlæggelse fra sidste år.\r\rDa der benyttes PSL, skal "
      "konjunkturudligningshenlæggelser\roverføres til beskatning sidste år, KAO blev benyttet!");
}

}  // namespace quarel::accounting
