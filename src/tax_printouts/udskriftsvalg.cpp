/*
 * Keeps the one print selection that the process shares, loads and saves it in the program's
 * settings, and tells whether a customer has data for a given attachment. SaetUdskriftsArt must
 * run before HentUdskriftsvalg and SaetTestudskriftsvalg, because both drop choices that do not
 * fit the kind of return. The availability functions look in the calculation, the open customer's
 * lines or the customer file and leave the selection alone. The two warnings at the end show
 * messages and return nothing, so they do not stop a print run.
 */
#include "tax_printouts/udskriftsvalg.h"

#include <algorithm>
#include <string>

#include "base/dates.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/udland_rec.h"
#include "customer_data/virksomhedsmodul_felter.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/estate/doedsbo_fil.h"

namespace quarel::tax_printouts {
namespace {

constexpr const char* kSektion = "Print";

// standard is the value asked for when the setting has none of its own.
bool Laes(const std::string& noegle, bool standard) {
  return base::ReadBoolSetting(0, "", 1, kSektion, noegle, base::GetProgIniName(), kSektion, noegle, false, standard);
}

// advaret and ok belong to the caller and go by reference through a whole series of writes, so
// what one write records is there for the next.
void Skriv(const std::string& noegle, bool vaerdi, bool& advaret, bool& ok) {
  base::WriteBoolSetting(true, 0, "", 1, kSektion, noegle, true, "", kSektion, noegle, vaerdi, advaret, ok);
}

// i counts from 1 while the arrays count from 0: person 2 and i = 3 give "P2_Prn3", which holds
// P2[2].
std::string PrnNoegle(int person, int i) { return "P" + std::to_string(person) + "_Prn" + std::to_string(i); }

// True for 3, 5, 6 and 7. Kind 2, the preliminary one, is not among them.
bool ErEndeligArt(std::int32_t art) { return art == 3 || (art >= 5 && art <= 7); }

// Column 1 (the part-year cell) of any of the fields.
bool NogetIKolonne1(const tax_calc::Beregning& b, int person, std::initializer_list<const char*> felter) {
  // Stops at the first field with an amount. The test is for not zero, so a negative amount counts
  // as well.
  return std::any_of(felter.begin(), felter.end(),
                     [&](const char* felt) { return b.SkatRec.Beloeb(customer_data::FeltKode(felt), person, 1) != 0; });
}

// A field that the customer does not keep has no lines.
std::int32_t LinjeAntal(int felt, int person, int part) {
  // The exception becomes a count of 0, so the long field lists below can be added up without
  // first asking which fields the customer has.
  try {
    return customer_data::HentFeltLinjeAntalPerson(felt, person, part);
  } catch (const base::Exception&) {
    return 0;
  }
}

bool KundeErKobletTilVirksomhedsmodul() {
  // With no open customer the pointer is null, and the answer is then no.
  const customer_data::TPrvdSkatKundeObj* kunde = customer_data::KundeDataObj();
  return kunde != nullptr && kunde->KundeObj().VirkActive != 0;
}

// sum is the person numbers added together: 1 and 2 name one person, and 1 + 2 = 3 falls through
// to the wording for both.
std::string PersonTekst(int sum, const char* begge) { return sum == 1 ? "person 1" : sum == 2 ? "person 2" : begge; }

void Vis(const std::string& tekst) {
  platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(), tekst);
}

}  // namespace

// Nulbelob, Grafik, Engelsk and HiPrint only shape a printout, so they are left out. A selection
// with nothing but those four set still counts as empty.
bool Udskriftsvalg::IngenValgt() const {
  const auto ingen = [](const std::array<bool, 5>& p) {
    return std::none_of(p.begin(), p.end(), [](bool v) { return v; });
  };
  return ingen(P1) && ingen(P2) && !Fls_Prn1 && !Fls_Prn2 && !P1_Ejendomsskema && !P2_Ejendomsskema && !Satser &&
         !Detaljeret_Ejendomsskema;
}

// Created on the first call and kept until the program ends. Callers get the same object by
// reference, so a change made in one place is seen by the others.
Udskriftsvalg& AktueltUdskriftsvalg() {
  static Udskriftsvalg valg;
  return valg;
}

// Index 0 holds the kind of return for person 1 and index 1 the one for person 2. Nothing here is
// read from the settings.
void SaetUdskriftsArt(const tax_calc::Beregning& b, Udskriftsvalg& valg) {
  tax_calc::UdskriftsValg standard;
  tax_calc::UdskriftsValgStandard(b.Param, standard, b.SkatRec);
  valg.UdskriftsArt = {standard.Blanket1, standard.Blanket2};
}

// Loads first and narrows afterwards, so a stored choice survives only if the property, estate,
// calculation type and kind rules allow it. With saetAlle the choices of printouts start as set
// instead of being read, but the same rules still apply to them.
void HentUdskriftsvalg(const tax_calc::Beregning& b, Udskriftsvalg& valg, bool saetAlle, bool andenPerson,
                       std::uint8_t beregningsType) {
  for (int i = 1; i <= 5; ++i) {
    valg.P1[i - 1] = saetAlle ? true : Laes(PrnNoegle(1, i), true);
    // With saetAlle, person 2 is chosen only when there is a second person.
    valg.P2[i - 1] = saetAlle ? andenPerson : Laes(PrnNoegle(2, i), true);
  }
  valg.Fls_Prn1 = saetAlle || Laes("Fls_Prn1", true);
  valg.Fls_Prn2 = saetAlle || Laes("Fls_Prn2", true);
  // These four are read from the settings even with saetAlle, since they are ways of printing and
  // not printouts.
  valg.Nulbelob = Laes("Nulbelob", true);
  valg.Grafik = Laes("Grafik", true);
  valg.Engelsk = Laes("Engelsk", false);
  valg.HiPrint = Laes("HiPrint", true);
  valg.P1_Ejendomsskema = saetAlle || Laes("P1_Ejendomsskema", true);
  valg.P2_Ejendomsskema = saetAlle || Laes("P2_Ejendomsskema", true);
  valg.Detaljeret_Ejendomsskema = saetAlle || Laes("Detaljeret_Ejendomsskema", true);
  valg.Satser = saetAlle || Laes("Satser", true);

  // A property form needs a property of that person, while the joint details need one of either.
  // If only person 2 has a property, P1_Ejendomsskema goes and the other two may stay.
  const bool ejendom1 = HarPersonNogenEjendom(1), ejendom2 = HarPersonNogenEjendom(2);
  if (!ejendom1) valg.P1_Ejendomsskema = false;
  if (!ejendom2) valg.P2_Ejendomsskema = false;
  if (!ejendom1 && !ejendom2) valg.Detaljeret_Ejendomsskema = false;

  // The deceased in an undivided estate gets no return and no settlement, since the survivor's
  // cover both.
  if (b.Param.UskiftetBo != 0 && (b.Param.AfdoedPerson == 1 || b.Param.AfdoedPerson == 2)) {
    std::array<bool, 5>& afdoed = valg.P(b.Param.AfdoedPerson);
    afdoed[2] = afdoed[3] = false;
  }

  const int personer = andenPerson ? 2 : 1;
  // Without a second person the loop ends at 1, and the choices of person 2 stay as loaded.
  for (int p = 1; p <= personer; ++p) {
    std::array<bool, 5>& c = valg.P(p);
    if (beregningsType == 1) {
      c[0] = c[1] = false;
      valg.Ejendomsskema(p) = false;
    } else if (beregningsType == 2) {
      c[2] = c[3] = false;
    }
    // Type and kind are separate filters and a choice must pass both. With type 2 and kind 2,
    // choices 0 and 1 stay and 2 and 3 go. With type 1 and kind 3 it is the other way round. With
    // type 2 and kind 3 all four go.
    const std::int32_t art = valg.UdskriftsArt[static_cast<std::size_t>(p - 1)];
    if (art != 2) c[0] = c[1] = false;
    if (!ErEndeligArt(art)) c[2] = c[3] = false;
  }
}

// Sets as many printouts as the customer's situation allows, whatever the user has stored.
// UdskriftsArt must be set beforehand, because the loop at the end reads it.
void SaetTestudskriftsvalg(const tax_calc::Beregning& b, Udskriftsvalg& valg) {
  const bool par = b.Param.Gift != 0 || b.Param.Samboende != 0;
  // The lines below overwrite the choices of printouts, so what remains of this call is Nulbelob,
  // Grafik, Engelsk and HiPrint from the settings.
  HentUdskriftsvalg(b, valg, true, par, tax_calc::HentBeregningstype(b));
  valg.P1.fill(true);
  valg.P2.fill(par);
  valg.Fls_Prn1 = valg.Fls_Prn2 = true;
  valg.P1_Ejendomsskema = valg.Satser = true;
  valg.P2_Ejendomsskema = par;
  // The property details print only for a customer with a property, as the selection's own rule has it.
  valg.Detaljeret_Ejendomsskema = HarPersonNogenEjendom(1) || HarPersonNogenEjendom(2);
  for (int p = 1; p <= (par ? 2 : 1); ++p) {
    std::array<bool, 5>& c = valg.P(p);
    const std::int32_t art = valg.UdskriftsArt[static_cast<std::size_t>(p - 1)];
    // A person whose kind is not 2 has no preliminary forms, so those are taken out again after
    // the fill above.
    if (art != 2) {
      c[0] = c[1] = false;
      if (par) valg.Ejendomsskema(p) = false;
    }
    if (art < 3 || art > 7) c[2] = c[3] = false;
  }
}

// Uses the same keys as HentUdskriftsvalg, and the two must be kept alike: a key changed in one
// alone would read back as its standard value. UdskriftsArt is not stored, since SaetUdskriftsArt
// works it out from the calculation.
void GemUdskriftsvalg(const Udskriftsvalg& valg) {
  bool advaret = false, ok = true;
  for (int i = 1; i <= 5; ++i) {
    Skriv(PrnNoegle(1, i), valg.P1[i - 1], advaret, ok);
    Skriv(PrnNoegle(2, i), valg.P2[i - 1], advaret, ok);
  }
  Skriv("Fls_Prn1", valg.Fls_Prn1, advaret, ok);
  Skriv("Fls_Prn2", valg.Fls_Prn2, advaret, ok);
  Skriv("Nulbelob", valg.Nulbelob, advaret, ok);
  Skriv("Grafik", valg.Grafik, advaret, ok);
  Skriv("Engelsk", valg.Engelsk, advaret, ok);
  Skriv("HiPrint", valg.HiPrint, advaret, ok);
  Skriv("P1_Ejendomsskema", valg.P1_Ejendomsskema, advaret, ok);
  Skriv("P2_Ejendomsskema", valg.P2_Ejendomsskema, advaret, ok);
  Skriv("Detaljeret_Ejendomsskema", valg.Detaljeret_Ejendomsskema, advaret, ok);
  Skriv("Satser", valg.Satser, advaret, ok);
}

// Gives the first and last person to print: both chosen gives 1 to 2, only person 2 gives 2 to 2,
// and none gives 0 to 0. A loop from first to last would still run once for 0 to 0, so the caller
// must test for 0.
void UdskriftPersonInterval(bool valg1, bool valg2, std::int32_t& foerste, std::int32_t& sidste) {
  if (!valg1 && !valg2) {
    foerste = sidste = 0;
    return;
  }
  foerste = valg1 ? 1 : 2;
  sidste = valg2 ? 2 : 1;
}

// ---- availability

bool HarPersonNogenEjendom(int person) { return customer_data::HarPersonEjendom(person, 0); }

bool HarEjendomsvaerdiskatBilag(const tax_calc::Beregning& b, int person, bool dansk) {
  return tax_calc::HarEjendom(b, person, dansk ? 1 : 2, 2);
}

// The first three fields also count when the other person has them in an undivided estate with a
// known deceased. The longer list below counts for the person alone.
bool HarTabTilFremfoersel(const tax_calc::Beregning& b, int person) {
  const auto underskud = [&](int p) { return NogetIKolonne1(b, p, {"2892", "2893", "2329"}); };
  if (underskud(person)) return true;
  // 3 - person is the other one of the two: 1 gives 2 and 2 gives 1.
  if (b.Param.UskiftetBo != 0 && b.Param.AfdoedPerson != 0 && underskud(3 - person)) return true;
  return NogetIKolonne1(b, person,
                        {"9000", "9001", "9002", "9010", "9011", "9012", "9020", "9021", "9022", "9030", "9031", "9032",
                         "9040", "9041", "9042"});
}

bool HarUdligningsordning(const tax_calc::Beregning& b, int person) {
  return NogetIKolonne1(b, person, {"0208", "0220", "0422", "0424"});
}

// The sum in Felt509 is looked up separately, because it comes from the calculated sums and not
// from the entered fields.
bool HarAktierOgInvestering(const tax_calc::Beregning& b, int person) {
  return NogetIKolonne1(b, person, {"0330", "0239", "0501", "0505", "0310", "0316", "0502", "0312", "0624"}) ||
         b.Summer(tax_calc::sum::Felt509, person, 1) != 0;
}

bool HarLaasteFelter(const tax_calc::Beregning& b, int person) {
  return b.SkatRec.JaNej("2119", person) != 0 || b.SkatRec.JaNej("2120", person) != 0;
}

// Counts the lines of a fixed set of fields, where del1 and del2 tell which of the two parts are
// looked up. Field 1 is counted in part 2 only, field 21 in part 1 only and field 31 in both.
bool HarUnderspecLinjerListe1(int person) {
  struct Felt {
    int nr;
    bool del1, del2;
  };
  static constexpr Felt felter[] = {
      {1, false, true},  {11, false, true}, {12, false, true}, {13, false, true},  {21, true, false}, {22, true, false},
      {23, true, false}, {24, true, false}, {31, true, true},  {32, true, true},   {33, true, true},  {41, true, false},
      {42, true, false}, {43, true, false}, {101, true, true}, {102, true, false}, {103, true, true}, {104, true, true},
      {105, true, true}, {106, true, true}, {107, true, true}, {108, true, true}};
  std::int32_t antal = 0;
  for (const Felt& f : felter) {
    if (f.del1) antal += LinjeAntal(f.nr, person, 1);
    if (f.del2) antal += LinjeAntal(f.nr, person, 2);
  }
  return antal > 0;
}

// Looks twice. The first pass leaves out fields that the business module keeps for a linked
// customer; the second counts its own list without that exception. Field 213 is in both lists, so
// its lines give true in the second pass even when the first skipped it.
bool HarUnderspecLinjerListe2(int person, int part) {
  // Fields whose lines the business module keeps for a linked customer are its own, not the return's.
  const bool virksomhedsmodul = KundeErKobletTilVirksomhedsmodul();
  // The test for the module comes first, so the lines of a field that it keeps are not looked up.
  const auto harLinjer = [&](int f) {
    return !(virksomhedsmodul && customer_data::ErVirksomhedsmodulFelt(f)) && LinjeAntal(f, person, part) > 0;
  };
  static constexpr int udenVirkFelter[] = {2001, 363};
  static constexpr int virkListe[] = {473, 237, 246, 308, 213, 488, 438, 1438, 531, 331, 593, 598,
                                      440, 445, 226, 227, 241, 432, 431, 434, 280, 278, 277, 276,
                                      270, 257, 269, 835, 424, 220, 211, 422, 206, 208, 215, 235,
                                      931, 825, 462, 205, 236, 895, 605, 1164, 948, 960};
  if (std::any_of(std::begin(udenVirkFelter), std::end(udenVirkFelter), harLinjer) ||
      std::any_of(std::begin(virkListe), std::end(virkListe), harLinjer))
    return true;
  // The fields the windows itemise, counted whoever keeps them.
  static constexpr int felter[] = {
      200,  212,  213,  214,  215,  216,  217,  218,  228,  229,  233,  235,  237,  239,  243,  246,  247,  249,
      250,  253,  254,  256,  260,  267,  272,  302,  303,  304,  305,  306,  307,  308,  309,  310,  312,  315,
      316,  317,  318,  327,  328,  330,  331,  334,  335,  336,  337,  341,  344,  346,  352,  353,  355,  356,
      360,  364,  365,  411,  412,  416,  417,  419,  425,  426,  436,  437,  438,  444,  447,  448,  449,  450,
      453,  456,  460,  462,  463,  472,  473,  475,  477,  481,  483,  485,  488,  489,  491,  501,  502,  505,
      506,  508,  519,  530,  531,  532,  533,  543,  546,  547,  559,  570,  593,  595,  598,  605,  629,  717,
      741,  743,  818,  819,  820,  821,  825,  931,  1003, 1004, 1006, 1009, 1010, 1011, 1016, 1025, 1026, 1131,
      1134, 1201, 1207, 1210, 1304, 1311, 1638, 1849, 1890, 1891, 1892, 1893, 2001, 2003, 2849, 2890, 2891, 2892,
      2893, 3439, 3490, 6204, 7204};
  std::int32_t antal = 0;
  for (int f : felter) antal += LinjeAntal(f, person, part);
  return antal > 0;
}

// Counts foreign lines over the components chosen for this person. Without a foreign record there
// are none.
bool HarUdlandUnderspecLinjer(tax_calc::Beregning& b, int person) {
  customer_data::UdlandRecType rec;
  if (!tax_calc::HentUdlandRecordFraKunde(b, rec)) return false;
  std::int32_t antal = 0;
  for (int komponent = 1; komponent <= 19; ++komponent) {
    // Component 3 is passed over here as in the preview list. A component that is not chosen does
    // not count, even if it has lines.
    if (komponent == 3 || !customer_data::UdlandKomponentValgt(rec, komponent, person)) continue;
    // Arrays of their own: a list chosen between two braced lists would not outlive its statement.
    static constexpr std::array<int, 5> kLoen{16006, 16008, 16080, 16089, 16081};
    static constexpr std::array<int, 5> kAndre{16043, 16045, 16070, 16095, 16071};
    // Components 1 and 2 use the first set of fields and 4 to 19 the second.
    for (int felt : komponent <= 2 ? kLoen : kAndre)
      antal += customer_data::HentUdlandLinjeAntal(felt, person, komponent);
  }
  return antal > 0;
}

// Folder, slash and file name; an empty result means that no customer file is open, which callers
// must test before using it as a path.
std::string AabenKundefil() {
  const customer_data::AabenKundeTilstand& k = customer_data::KundeTilstand;
  return k.AktuelFilnavn.empty() ? std::string() : k.DataMappe + "/" + k.AktuelFilnavn;
}

// Reads the customer file itself and not the calculation, so the steps go from cheap to costly: a
// name, an existing file, a readable estate, then the block. The block may still be null, which
// counts as no lines.
bool HarDoedsboUnderspecLinjer(int person) {
  const std::string fil = AabenKundefil();
  if (fil.empty()) return false;
  if (!base::FileExistsAny(fil) || !tax_forms::KanLaeseSkiftetBo(fil)) return false;
  const std::unique_ptr<customer_data::TPrvdDoedsboObj> blok = tax_forms::HentDoedsboBlok(fil);
  return blok && blok->HarLinjer(person);
}

// Stops at the first source with lines. The estate comes last, so the customer file is opened only
// when the others have none. Of the second list only part 1 is asked for.
bool HarUnderspecifikationer(tax_calc::Beregning& b, int person) {
  return HarUnderspecLinjerListe1(person) || HarUnderspecLinjerListe2(person, 1) ||
         HarUdlandUnderspecLinjer(b, person) || HarDoedsboUnderspecLinjer(person);
}

// ---- warnings

void AdvarManglendeSkattekortBo(const tax_calc::Beregning& b, bool p1, bool p2) {
  // Nothing chosen means nothing to warn about, so the customer is not examined.
  if (!p1 && !p2) return;
  int sum = 0;
  const int personer = b.Stamdata.ToPersoner() ? 2 : 1;
  // Adds the numbers of the persons without a calculated tax card: only person 2 gives 2, both
  // give 3. A sum of 0 means that nobody lacks one, and no message is shown.
  for (int p = 1; p <= personer; ++p)
    if (b.R3[p].SkattekortBeregnet == 0) sum += p;
  if (sum == 0) return;
  Vis("Programmet beregner og udskriver ikke skattekort for \nskiftet og uskiftet bo.\n\nSkattekortberegning "
      "mangler derfor for " +
      PersonTekst(sum, "person 1 og 2"));
}

// Gives two separate reminders: one for names and numbers, gathered into a single message, and one
// for business accounts, which can appear once for each person.
void AdvarManglendeNavnCpr(const tax_calc::Beregning& b, bool p1, bool p2) {
  if (!p1 && !p2) return;
  int sum = 0;
  const int personer = b.Stamdata.ToPersoner() ? 2 : 1;
  for (int p = 1; p <= personer; ++p) {
    const bool udenNavn = base::TrimBlanks(b.Stamdata.Navn(p)).empty();
    // A number without its birth date reads as asterisks, which are ten characters too.
    const std::string cpr = base::TrimBlanks(base::CprLongToStr(b.Stamdata.CprNr(p)));
    // Both tests are needed: a short number fails on its length, and ten asterisks pass the length
    // but fail as digits.
    const bool kortCpr =
        cpr.size() < 10 || !std::all_of(cpr.begin(), cpr.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A person counts once even when both name and number are missing, so the sum stays within 0
    // to 3. A missing name for person 1 and a short number for person 2 give 1 + 2 = 3, which
    // reads "begge personer".
    if (udenNavn || kortCpr) sum += p;
  }
  if (sum > 0)
    Vis("Husk at både navn og fuldt cpr-nummer for " + PersonTekst(sum, "begge personer") +
        " skal udfyldes \ninden de færdige blanketter skrives ud.");
  for (int p = 1; p <= 2; ++p) {
    // The toggle is read with 1 for both persons, while the amounts are looked up for person p.
    // Both must hold before the accounts are examined.
    if (b.SkatRec.Toggle("2901", 1) != 1 || !tax_calc::PersonHarBeloebIListe(b.SkatRec, p, 1, false)) continue;
    std::int32_t antal = 0;
    if (!customer_data::HarVirkRegnskObj(antal)) continue;
    // The records count from 1, and the search ends at the first one with amounts for this person.
    // If the count is 0 the loop does not run, fundet stays false and the reminder is shown.
    bool fundet = false;
    for (std::int32_t n = 1; n <= antal && !fundet; ++n) {
      customer_data::VirkRegnskRecType rec;
      customer_data::HentVirkRegnskRecord(n, rec);
      fundet = customer_data::HarPersonBeloeb(p, rec);
    }
    if (!fundet) Vis("Der er indtastet virksomhedsbeløb. Husk derfor også at\nindtaste regnskabsoplysninger.");
  }
}

}  // namespace quarel::tax_printouts
