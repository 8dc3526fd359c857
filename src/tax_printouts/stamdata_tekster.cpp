/*
 * Builds the person and property texts that the printouts put in their cells. Person texts come
 * from the open customer's master data, fetched again at each call, so nothing is kept here
 * between customers. Property texts come from the record passed in, with the municipality looked
 * up through KendtKommune, which also follows mergers.
 */
#include "tax_printouts/stamdata_tekster.h"

#include "base/dates.h"
#include "customer_data/work_areas.h"
#include "platform/codec.h"

namespace quarel::tax_printouts {

namespace {

// The highest 16-bit value marks an unknown municipality, also when GetKomNr returns it.
constexpr std::uint16_t kUkendtKommune = 65535;

const customer_data::StamdataRecType& Stamdata() { return customer_data::Omraader().stamdata; }
int EnEllerTo(int person) { return person == 1 ? 1 : 2; }

// The municipality's name and current number; false when the data do not know it.
bool KendtKommune(std::uint16_t komNr, const base::TPostByKomLink* kommuner, std::string& navn, std::uint16_t& nr) {
  // Without municipality data both output parameters are left as they were, so callers must test
  // the result before using them.
  if (kommuner == nullptr) return false;
  navn = kommuner->GetKomNavn(komNr);
  // A municipality merged into another is known only by its change entry.
  for (const base::TKomSkiftObj* skift : kommuner->KomSkiftFra(komNr)) {
    // A name found directly skips the change entries altogether; otherwise the first entry that
    // yields a name wins.
    if (!navn.empty()) break;
    // An entry counts only from its first year: with FoersteAar 2015 it is passed over while
    // AppYear is 2014. Entries pointing back to the same number are ignored.
    if (skift->NytNr != komNr && skift->FoersteAar <= kommuner->AppYear()) navn = kommuner->GetKomNavn(skift->NytNr);
  }
  // The number is looked up from the name, so after a merger it is the new municipality's number
  // and not komNr.
  nr = navn.empty() ? kUkendtKommune : kommuner->GetKomNr(navn);
  return nr != kUkendtKommune;
}

bool ErDansk(const customer_data::EjdRecType& ejendom) {
  return ejendom.Get<std::uint8_t>(customer_data::ejd::Dansk.offset) != 0;
}

}  // namespace

std::string TekstEllerBlank(const std::string& s) { return s.empty() ? " " : s; }

std::string HentCprNrTekst(int person) {
  const std::string cpr = base::CprLongToStr(Stamdata().CprNr(EnEllerTo(person)));
  // A shorter text is returned as it is; the substr calls below need ten characters. "0102031234"
  // becomes "010203-1234", and "0102030000" becomes "010203".
  if (cpr.size() < 10) return cpr;
  if (cpr.substr(6, 4) == "0000") return cpr.substr(0, 6);
  return cpr.substr(0, 6) + "-" + cpr.substr(6);
}

std::string HentPersonDato(int person, char sep) {
  return base::CprBirthDateStr(Stamdata().CprNr(EnEllerTo(person)), true, std::string(1, sep));
}

double HentPct1(int person) { return Stamdata().Pct1(person); }

double HentPct2(int person) {
  const customer_data::StamdataRecType& sd = Stamdata();
  if (!sd.Medlem(person) && sd.IndUdMeldtDato(person) == base::DMYToDayNo(1, 1, 2014)) return 0;
  return sd.Pct2(person);
}

double HentBegrPct(int person) { return Stamdata().BegrPct(person); }

std::string HentPersonNavnTilUdskrift(int person) { return Stamdata().Navn(EnEllerTo(person)); }
std::string HentAdresselinje1(int person) { return Stamdata().Adresse1(person); }
std::string HentAdresselinje2(int person) { return Stamdata().Adresse2(person); }
std::string HentAdresselinje3(int person) { return Stamdata().Adresse3(person); }
std::string HentAdresselinje4(int person) { return Stamdata().Adresse4(person); }

std::string HentPostNrByLinje(int person) {
  const customer_data::StamdataRecType& sd = Stamdata();
  const std::int32_t postNr = sd.PostNr(person);
  const std::string nr = postNr == 0 ? std::string() : std::to_string(postNr).substr(0, 6);
  // The two blanks stay even when the number is 0, so the line then begins with them.
  return nr + "  " + sd.PostBy(person);
}

std::string HentSkatteKommuneNavn(int person) {
  std::uint16_t nytNr = 0;
  std::string navn;
  double komPct = 0, kirkePct = 0, amtPct = 0;
  bool kirkeKendt = false;
  // The call fills in rates and a new number as well; only the name is used here.
  base::HentKommuneSatser(false, Stamdata().SkatKomNr(person), nytNr, navn, komPct, kirkePct, amtPct, kirkeKendt);
  return navn;
}

std::string HentEjendomPostNrBy(const customer_data::EjdRecType& ejendom, std::uint16_t& komNr,
                                const base::TPostByKomLink* kommuner) {
  if (!ErDansk(ejendom)) return {};
  std::string navn;
  std::uint16_t nr = 0;
  if (!KendtKommune(komNr, kommuner, navn, nr)) {
    // On failure nr may hold kUkendtKommune, so the caller gets 0 instead and komNr takes nr only
    // after a successful lookup.
    komNr = 0;
    return " ";
  }
  komNr = nr;
  return navn;
}

std::string HentEjendomAdresse(const customer_data::EjdRecType& ejendom, const base::TPostByKomLink* kommuner) {
  std::string tekst = ejendom.GetShortString(customer_data::ejd::EjendomsNr.offset,
                                             customer_data::ejd::EjendomsNr.MaxTegn());
  std::string navn;
  std::uint16_t nr = 0;
  const std::uint16_t komNr = ejendom.Get<std::uint16_t>(customer_data::ejd::KommuneNr.offset);
  if (ErDansk(ejendom) && KendtKommune(komNr, kommuner, navn, nr)) tekst = std::to_string(nr) + " " + tekst;
  // The cut comes after the municipality number is added, so the property number loses its end:
  // 101 and "123456789" give "101 12345678".
  return platform::utf8Truncate(TekstEllerBlank(tekst), 12);
}

}  // namespace quarel::tax_printouts
