/*
 * Defines the input window for limited tax liability and the logic of its second page. The
 * definition builds the rows of the first page and hooks the second page into the window's cycle:
 * after each load Hent copies the customer's data into BegrOplysninger, and after each write-back
 * Gem copies it out again. Between the two, the controls work on BegrOplysninger alone, and its
 * Aendret flag tells whether there is anything to store. A control's change goes through
 * MarkerBegrAendring, and GemBegrOplysninger then starts the window's own processing instead of
 * calling Gem itself.
 */
#include "tax_forms/liability/begraenset.h"

#include "base/numbers.h"
#include "customer_data/skattekort_noter.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/country_table.h"
#include "tax_forms/income/indkomst_vinduer.h"
#include "tax_forms/income/raekke_byg.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/liability/betalte_skatter.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// The residence list is the treaty table with France and without the credit/exemption split.
constexpr bool kMedFrankrig = true;
// This pair of flags goes unchanged into the calls that turn numbers into positions and back. If
// one call used other flags, a position could stand for another country.
constexpr bool kMedDeling = false;
// Bounds both the list of names and the positions LandIndeks accepts, so the two stay in step.
constexpr int kLande = 51;
constexpr int kIkkeOplyst = 1;
// The countries whose treaties leave a choice of dividend rates.
constexpr int kValgfriSats1 = 8;
constexpr int kValgfriSats2 = 14;
constexpr std::int16_t kUdbytte = 559;
constexpr const char* kLandFelt = "2902";
constexpr const char* kMaksFelt = "0754";

// A row of an amount field with its line items.
RaekkeDef Beloeb(std::int16_t noegle, std::string felt, std::string rb, std::int32_t hjaelp) {
  return Raekke(noegle, std::move(felt), std::move(rb), RaekkeArt::Beloeb, noegle, hjaelp, Felt(noegle));
}

// A row of a yes/no field (one byte per person), without a block of its own.
RaekkeDef JaNej(std::int16_t noegle, std::string felt, std::string rb, const char* kode, std::int32_t hjaelp) {
  // The underspecification field is 0, which makes Dialog answer nothing for the row. The value is
  // reached through Valg and its field code, not through an amount block.
  RaekkeDef d = Raekke(noegle, std::move(felt), std::move(rb), RaekkeArt::Beloeb, 0, hjaelp, nullptr);
  d.Valg = JaNejRaekke(cd::FeltKode(kode));
  return d;
}

std::vector<std::vector<RaekkeDef>> Raekker(const InputVindue&) {
  // The key 2419 differs from the field 419 that supplies the block, and the row has no line
  // items.
  RaekkeDef standard = Raekke(2419, "419", "54", RaekkeArt::Beloeb, 0, 2419, Felt(419));
  return {{
      Overskrift("PERSONFRADRAG"),
      JaNej(2113, "", "", "2113", 21130),
      Overskrift("PERSONLIG INDKOMST"),
      Overskrift("Dansk pension (hvis bopæl i Portugal eller Frankrig):"),
      Beloeb(1025, "", "", 1025),
      Beloeb(1026, "", "", 1026),
      Overskrift("FRADRAG I PERSONLIG INDKOMST"),
      Beloeb(475, "475", "28", 475),
      Beloeb(459, "459", "459", 459),
      Overskrift("LIGNINGSMÆSSIGE FRADRAG"),
      standard,
      Overskrift("UDBYTTER (bopælsoplysninger på næste side)"),
      Beloeb(kUdbytte, "559", "66", 2104),
      Overskrift("VIRKSOMHED"),
      JaNej(142, "142", "126", "0142", 142),
      Overskrift("INDKOMST TIL BEREGNING AF REDUKTION I NEDSLAG I EJENDOMSVÆRDISKAT"),
      Beloeb(762, "762", "", 762),
      Beloeb(769, "769", "", 762),
  }};
}

// The line-item dialog of the amount rows: amount lines on the field's block.
std::optional<UnderspecAnmodning> Dialog(const InputVindue&, const InputVindue::Raekke& r, int) {
  if (r.UnderspecFelt == 0) return std::nullopt;
  return BeloebsLinjer(r.UnderspecFelt);
}

// Gives the page, counted from 0, and the control where a check's message belongs; check 915 for
// person 2 gives page 1 and kBopael2. Checks 911 and 20911 name the page but no control, and a
// number not listed here gets no place on this page.
std::optional<KontrolPlads> Sted(std::uint16_t nr, int person) {
  const std::string bopael = person == 2 ? kBopael2 : kBopael1;
  switch (nr) {
    case 911:
    case 20911: return KontrolPlads{1, {}};
    case 915:
    case 20913:
    case 20914: return KontrolPlads{1, bopael};
    case 918:
    case 919: return KontrolPlads{1, kSammeBo};
    default: return std::nullopt;
  }
}

std::string Procent(double v) { return base::BeloebTilTekstDec(1, v); }

}  // namespace

const std::vector<std::string>& BegrOplysninger::LandeNavne() {
  // Built at the first call and kept, so the returned reference stays valid. Table positions count
  // from 1 and the vector from 0: position 1 is entry 0.
  static const std::vector<std::string> navne = [] {
    std::vector<std::string> ud;
    for (int pos = 1; pos <= kLande; ++pos) {
      std::uint8_t nr = 0;
      std::string navn;
      tax_calc::LandNavnVariant(pos, nr, navn);
      ud.push_back(navn);
    }
    return ud;
  }();
  return navne;
}

int BegrOplysninger::LandIndeks(int person) const {
  const int land = P(person).Land;
  if (land <= 0) return -1;
  const int pos = tax_calc::LandNummer(kMedFrankrig, kMedDeling, land);
  // Turns the table position into a list index: position 14 gives 13, while 0 or 52 falls outside
  // the list and gives -1.
  return pos >= 1 && pos <= kLande ? pos - 1 : -1;
}

bool BegrOplysninger::MaksAaben(int person) const {
  const int land = P(person).Land;
  return land == kIkkeOplyst || land == kValgfriSats1 || land == kValgfriSats2;
}

void BegrOplysninger::VaelgLand(int person, int indeks) {
  Person& p = P(person);
  // Adding 1 undoes the shift made in LandIndeks. indeks must be a real list position, so a caller
  // has to keep out the -1 that stands for no selection.
  p.Land = tax_calc::LandNrVedPosition(kMedFrankrig, kMedDeling, indeks + 1);
  // Stays 0 when the choice is kIkkeOplyst, because neither branch below then runs.
  std::int32_t sats = 0;
  // For these two countries the rate is only a starting value, since MaksAaben leaves the field
  // open for another one.
  if (p.Land == kValgfriSats1 || p.Land == kValgfriSats2) {
    tax_calc::LandUdbytteSats(p.Land, sats);
  } else if (p.Land != kIkkeOplyst) {
    tax_calc::LandOplysninger o;
    tax_calc::HentLandOplysninger(kMedFrankrig, kMedDeling, p.Land, false, o);
    sats = o.UdbytteSats;
  }
  // Replaces whatever was typed for the previous country. Only the page's own flag is set here;
  // the window's flags are set by MarkerBegrAendring.
  p.Maks = Procent(sats);
  Aendret = true;
}

void BegrOplysninger::Hent(const tax_calc::Beregning& b) {
  for (int person = 1; person <= 2; ++person) {
    P(person).Land = b.SkatRec.Toggle(kLandFelt, person);
    // Only part 1 is read, which is enough because Gem writes the same rate to both parts.
    P(person).Maks = Procent(b.SkatRec.Beloeb(kMaksFelt, person, 1));
  }
  SammeBopael = b.SkatRec.JaNej("2107", 1) != 0;
  BeggeSkattepligtige = b.SkatRec.JaNej("2108", 1) != 0;
  // Both the hook and the object it returns may be missing; the four texts then keep their
  // previous values.
  if (const cd::TSReprObj* r = ReprObj ? ReprObj() : nullptr)
    Repraesentant = {r->Navn.GetValue(), r->Adr1.GetValue(), r->Adr2.GetValue(), r->Tlf.GetValue()};
  // The page now equals the customer's data, so nothing is waiting to be stored. The callback
  // comes last, when every value it may show is in place.
  Aendret = false;
  if (OnHentet) OnHentet();
}

void BegrOplysninger::Gem(tax_calc::Beregning& b) const {
  for (int person = 1; person <= 2; ++person) {
    // The field holds one byte, so a country number must lie between 0 and 255.
    b.SkatRec.SetToggle(kLandFelt, person, static_cast<std::uint8_t>(P(person).Land));
    const double maks = base::TekstTilTal(P(person).Maks);
    for (int del = 1; del <= 2; ++del) b.SkatRec.SetBeloeb(kMaksFelt, person, del, maks);
  }
  b.SkatRec.SetJaNej("2107", 1, SammeBopael ? 1 : 0);
  b.SkatRec.SetJaNej("2108", 1, BeggeSkattepligtige ? 1 : 0);
  if (cd::TSReprObj* r = ReprObj ? ReprObj() : nullptr) {
    // The order must match the one in which Hent fills Repraesentant, as the texts are paired by
    // index alone.
    base::TObjShortString* tekster[] = {&r->Navn, &r->Adr1, &r->Adr2, &r->Tlf};
    for (std::size_t i = 0; i < 4; ++i) tekster[i]->SetValue(Repraesentant[i]);
  }
}

InputVindueDefinition BegrIndDefinition(std::shared_ptr<BegrOplysninger> oplysninger) {
  InputVindueDefinition d;
  // The lambdas below hold shared ownership of oplysninger, so it lives at least as long as the
  // definition that carries them.
  d.ValgHint = AfslutValgHint;
  d.Titel = "Begrænset skattepligtige";
  d.Hjaelp = 2100;
  d.VinduesNr = 14;
  d.Omraade = 12;
  d.Kapacitet = 18;
  d.SideTitler = {"&Beløbsfelter", "Ø&vrige oplysninger"};
  d.Raekker = Raekker;
  d.RbIFeltKolonneVedSlutskat = true;
  // The accounting module locks only the pension, deduction and allowance rows.
  d.UndtagneNoegler = {2113, 559, 142, 762, 769};
  d.FejlTabel = FortegnsFejl({475, 459, kUdbytte, 1025, 1026, 762, 769});
  d.FejlTabel.insert(d.FejlTabel.end(), {{20904, kUdbytte}, {20907, 475}});
  d.KontrolSted = [](const InputVindue&, std::uint16_t nr, int person) { return Sted(nr, person); };
  // Dividends have one value for the year: their whole-year cells never take entries.
  d.EgetUdseende = [](const InputVindue& m, int side, int raekke, int kolonne, CelleUdseende& u) {
    // The row is found by its key and not by its position, so rows can be moved without touching
    // this test.
    if ((kolonne == kKolP1Hel || kolonne == kKolP2Hel) && m.RaekkeAt(side, raekke).Noegle == kUdbytte) {
      u.Skrivebeskyttet = true;
      u.Farve = ui::clSilver;
    }
  };
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    return AabnUnderspec(m, person, side, raekke, Dialog);
  };
  d.EfterHentData = [oplysninger](InputVindue& m) {
    // Must be set before Hent, which ends by telling the controls to show the page.
    oplysninger->Person2 = m.PersonFindes(2);
    oplysninger->Hent(m.Beregning());
  };
  d.EfterSkrivTilbage = [oplysninger](InputVindue& m) { oplysninger->Gem(m.Beregning()); };
  return d;
}

void MarkerBegrAendring(InputVindue& m, BegrOplysninger& o) {
  o.Aendret = true;
  m.AendretFlag = true;
  m.KontrolPaakraevet = true;
  // The environment may have no such callback, and calling an empty std::function would throw.
  if (m.Miljoe().SetModified) m.Miljoe().SetModified(true);
}

void GemBegrOplysninger(InputVindue& m, BegrOplysninger& o) {
  // Leaving an untouched control must not start a store and a recalculation.
  if (!o.Aendret) return;
  m.EfterRedigering(true);
}

}  // namespace quarel::tax_forms
