/*
 * Holds one property as a record of bytes at fixed offsets and gives the rest of the program typed
 * access to it, per person where a field has two. Copying and comparing cover the same range of
 * entered bytes and pass over the same positions, so a copy compares equal in the record part.
 * Starting values come from Init, which neither the constructor nor CreateNew calls. Validation
 * works on a copy of the record and takes one of two ways: the strict rules of the calculation,
 * which give a message, or questions the user may answer with yes to keep the entries.
 */
#include "tax_forms/property/ejendom_obj.h"

#include <algorithm>
#include <array>

#include "base/texts.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/perioder.h"
#include "platform/codec.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
namespace ejd = customer_data::ejd;

// The entered values end with the debt of person 2; the calculation's values begin at 1109, after a
// stretch that loading clears.
constexpr std::size_t kSidsteIndtastedeByte = 908;

// Positions that Assign leaves as they are in the target and Equals does not compare. None lies
// inside a text slot or a double of the tables below, so Equals can step past them byte by byte.
constexpr bool Springes(std::size_t at) { return at == 236 || (at >= 334 && at <= 346) || at == 349 || at == 350; }

// Text slots (length byte and characters) compared by their text.
constexpr cd::EjdFelt kTekster[] = {{2, 9},    {11, 51},  {62, 51},  {113, 51}, {164, 51}, {237, 41},
                                    {282, 41}, {379, 70}, {449, 70}, {519, 70}, {589, 70}};
// Doubles compared as numbers (the capital income's four cells included).
constexpr std::size_t kDoubles[] = {216, 224, 324, 351, 367, 660, 668, 688, 696, 704, 712, 720, 728, 736, 744,
                                    760, 768, 797, 809, 821, 833, 845, 853, 861, 869, 877, 885, 893, 901};

// Guards the accessors by person: with any other number they read 0 and write nothing.
bool GyldigPerson(int person) { return person == 1 || person == 2; }

}  // namespace

TEjendom::TEjendom(const tax_calc::Beregning& b, ui::TBusinessObj* owner) : TBusinessObj(owner), b_(&b) {
  KlasseTekst = "TEjendom";
}

// The record is cleared first, so everything not set here starts at 0. The shares follow the
// household as it is at this moment: 100 and 0 for one person, otherwise 50 and 50.
void TEjendom::Init() {
  Ejendom.Clear();
  Ejendom.Set<std::uint8_t>(ejd::EjdType.offset, kEjendomIngen);
  Ejendom.Set<std::uint8_t>(ejd::Dansk.offset, 1);
  SaetEjerandel(1, ErEnePerson() ? 100 : 50);
  SaetEjerandel(2, ErEnePerson() ? 0 : 50);
  // These must not stay at the cleared 0. A two-family house with 0 dwelling values, for instance,
  // would fail the check with error 35036.
  for (std::size_t at : {ejd::AntalEjerBolVrd.offset, ejd::RegHosToldSkatOK.offset, ejd::BenytSidsteAar.offset,
                         ejd::BenytFastFrosset.offset})
    Ejendom.Set<std::uint8_t>(at, 1);
}

// The source must be a TEjendom, as the cast does not test it. The target keeps its own bytes at
// the skipped positions and everything after the entered values.
void TEjendom::Assign(const ui::TBusinessObj& source, int mode, int extra, int context) {
  TBusinessObj::Assign(source, mode, extra, context);
  const cd::EjdRecType& kilde = static_cast<const TEjendom&>(source).Ejendom;
  for (std::size_t at = 0; at <= kSidsteIndtastedeByte; ++at)
    if (!Springes(at)) Ejendom.Set<std::uint8_t>(at, kilde.Get<std::uint8_t>(at));
}

bool TEjendom::Equals(const ui::TBusinessObj& other, int mode, int extra, int context) const {
  if (!TBusinessObj::Equals(other, mode, extra, context)) return false;
  const cd::EjdRecType& a = Ejendom;
  const cd::EjdRecType& b = static_cast<const TEjendom&>(other).Ejendom;
  // The position moves by a whole slot at a time, so it lands exactly on the start of each text
  // and double. A wrong width in the tables would make later fields be compared as loose bytes.
  for (std::size_t at = 0; at <= kSidsteIndtastedeByte;) {
    if (Springes(at)) {
      ++at;
      continue;
    }
    const auto tekst = std::ranges::find(kTekster, at, &cd::EjdFelt::offset);
    if (tekst != std::end(kTekster)) {
      // Characters left behind the current length of a text do not count as a difference.
      if (a.GetShortString(at, tekst->MaxTegn()) != b.GetShortString(at, tekst->MaxTegn())) return false;
      at += tekst->bredde;
    } else if (std::ranges::find(kDoubles, at) != std::end(kDoubles)) {
      if (a.Get<double>(at) != b.Get<double>(at)) return false;
      at += 8;
    } else {
      // Whatever is in neither table, such as flags, dates and day counts, is compared byte by
      // byte.
      if (a.Get<std::uint8_t>(at) != b.Get<std::uint8_t>(at)) return false;
      ++at;
    }
  }
  return true;
}

// The new object shares the calculation with this one but takes over none of its values. The
// calculation must outlive both.
std::unique_ptr<ui::TBusinessObj> TEjendom::CreateNew(ui::TBusinessObj* owner) const {
  return std::make_unique<TEjendom>(*b_, owner);
}

// For any kind but 1 the outcome is the base class's message alone.
bool TEjendom::Validate(const ui::TBusinessObj* sender, int kind, int& errorIndex, std::string& message, int context,
                        int mode) {
  TBusinessObj::Validate(sender, kind, errorIndex, message, context, mode);
  if (kind != 1) return message.empty();
  // The strict check fills in dates and codes in the record it is given; the copy keeps these out
  // of the user's entries.
  cd::EjdRecType kopi = Ejendom;
  if (InteraktivKontrol != 0) {
    std::uint16_t fejlNr = 0;
    if (!KontrolEjendomInteraktiv(kopi, *b_, fejlNr)) errorIndex = fejlNr;
    // True even when the user answered no, so a caller using the interactive way has to look at
    // errorIndex and not at the result.
    return true;
  }
  EjendomKontrolResultat r;
  // The number 0 does no harm, since it only goes into the area text, which the message below
  // leaves out.
  if (!KontrollerEjendom(0, kopi, r, *b_, HentUdlandTilknytning(*b_))) {
    message = "Fejl: " + std::to_string(r.FejlNr) + "\r\n\r\n" + r.Linje1 + r.Linje2 + r.Linje3;
    errorIndex = r.FejlNr;
  }
  return message.empty();
}

double TEjendom::Par(const cd::EjdFelt& f, int person) const {
  return GyldigPerson(person) ? Ejendom.Get<double>(f.Nr(person)) : 0;
}

void TEjendom::SaetPar(const cd::EjdFelt& f, int person, double v) {
  if (GyldigPerson(person)) Ejendom.Set<double>(f.Nr(person), v);
}

double TEjendom::HentEjerandel(int person) const { return Par(ejd::Andel, person); }
void TEjendom::SaetEjerandel(int person, double andel) { SaetPar(ejd::Andel, person, andel); }

// Lowers the other person's share so that the sum is 100 again: with 50 and 50, entering 60 for
// person 1 gives person 2 40. A sum below 100 is left alone, and so is a share above 100, which
// the check then refuses.
void TEjendom::JusterEjerandel(int person) {
  if (!GyldigPerson(person)) return;
  const int anden = 3 - person;
  const double denne = HentEjerandel(person);
  if (denne + HentEjerandel(anden) > 100 && denne <= 100 && HentEjerandel(anden) > 0)
    SaetEjerandel(anden, 100 - denne);
}

double TEjendom::HentEjdVrdSkatSidsteAar(int person) const { return Par(ejd::EjdVrdSkatSidsteAar, person); }
void TEjendom::SaetEjdVrdSkatSidsteAar(int person, double v) { SaetPar(ejd::EjdVrdSkatSidsteAar, person, v); }
double TEjendom::HentFastFrossetNedslag2002(int person) const { return Par(ejd::FastFrossetNedslag2002, person); }
void TEjendom::SaetFastFrossetNedslag2002(int person, double v) { SaetPar(ejd::FastFrossetNedslag2002, person, v); }

// Two columns for each of two persons, stored as cells 1 to 4: person 2 with column 1 reads cell 2
// + 1 + 1 = 4. The strict check uses column 0.
double TEjendom::HentKapIndk(int person, int kolonne) const {
  if (!GyldigPerson(person) || (kolonne != 0 && kolonne != 1)) return 0;
  return Ejendom.Get<double>(ejd::KapitalIndkomst.Nr(2 * (person - 1) + kolonne + 1));
}

void TEjendom::SaetKapIndk(int person, int kolonne, double v) {
  if (!GyldigPerson(person) || (kolonne != 0 && kolonne != 1)) return;
  Ejendom.Set<double>(ejd::KapitalIndkomst.Nr(2 * (person - 1) + kolonne + 1), v);
}

double TEjendom::HentKapIndkSkat(int person) const { return Par(ejd::BetaltSkatVedrKapIndk, person); }
void TEjendom::SaetKapIndkSkat(int person, double v) { SaetPar(ejd::BetaltSkatVedrKapIndk, person, v); }
double TEjendom::HentFormueVaerdi(int person) const { return Par(ejd::Felt672, person); }
void TEjendom::SaetFormueVaerdi(int person, double v) { SaetPar(ejd::Felt672, person, v); }
double TEjendom::HentFormueIndestaaende(int person) const { return Par(ejd::Felt673, person); }
void TEjendom::SaetFormueIndestaaende(int person, double v) { SaetPar(ejd::Felt673, person, v); }
double TEjendom::HentFormueGaeld(int person) const { return Par(ejd::Felt674, person); }
void TEjendom::SaetFormueGaeld(int person, double v) { SaetPar(ejd::Felt674, person, v); }

std::uint8_t TEjendom::HentPersonByte1(int person) const {
  return GyldigPerson(person) ? Ejendom.Get<std::uint8_t>(ejd::EfterLevTilEP.Nr(person)) : 0;
}
void TEjendom::SaetPersonByte1(int person, std::uint8_t v) {
  if (GyldigPerson(person)) Ejendom.Set<std::uint8_t>(ejd::EfterLevTilEP.Nr(person), v);
}
std::uint8_t TEjendom::HentPersonByte2(int person) const {
  return GyldigPerson(person) ? Ejendom.Get<std::uint8_t>(ejd::EftLonForPens.Nr(person)) : 0;
}
void TEjendom::SaetPersonByte2(int person, std::uint8_t v) {
  if (GyldigPerson(person)) Ejendom.Set<std::uint8_t>(ejd::EftLonForPens.Nr(person), v);
}
void TEjendom::SaetPersonFlag(int person, std::uint8_t v) {
  if (GyldigPerson(person)) Ejendom.Set<std::uint8_t>(ejd::FyldtFP.Nr(person), v);
}

// The order is the numbering: an entry's position plus 1 is its kind number, so "Tofamilieshus" at
// position 2 is kind 3. The names are added to what the list already holds.
void TEjendom::FyldEjendomsTyper(std::vector<std::string>& liste) {
  for (const char* navn : {"Ingen", "Helårshus", "Tofamilieshus", "Ejerlejlighed, helårsbolig", "Fritidshus",
                           "Ejerlejlighed, fritidsbolig", "Landbrug"})
    liste.emplace_back(navn);
}

bool TEjendom::ErEnePerson() const { return b_->Param.Gift == 0 && b_->Param.Samboende == 0; }

// Works out the household afresh from the master data and reads its element 2 for person 1 or 3
// for person 2, not what is stored with the property.
bool TEjendom::PersonPeriodeGyldig(int person) const {
  if (!GyldigPerson(person)) return false;
  std::array<std::uint8_t, tax_calc::BeregnParamRecBytes> param{};
  tax_calc::SkrivParamBytes(b_->Param, param);
  return cd::AktuelEjdHusstand(b_->Stamdata.CivilSt(), param)[static_cast<std::size_t>(1 + person)] != 0;
}

// Takes the lines in reverse order, the third one first, but shows them from the first to the
// third.
platform::Answer VisEjendomsFejlGemAlligevel(std::string_view titel, std::uint16_t fejlNr, int person,
                                             std::string_view linje3, std::string_view linje2,
                                             std::string_view linje1) {
  const std::string nr = std::to_string(fejlNr);
  // An underscore stands for a line break and is converted just before the question is shown, so
  // one in the title or a line would break the text too. The number is padded to five places: 1001
  // gets one blank in front.
  std::string tekst = platform::utf8Truncate(titel, 20) + "__Fejl " + std::string(nr.size() < 5 ? 5 - nr.size() : 0, ' ') +
                      nr + "_";
  // Person 0 means the question concerns the whole property.
  if (person != 0) tekst += "Person " + std::to_string(person);
  tekst += "__" + std::string(linje1) + std::string(linje2) + std::string(linje3) + "__Ønskes alligevel gemt?";
  return platform::userInteraction().ask(platform::MessageKind::Information, "", base::UnderscoreTilLinjeskift(tekst),
                                         platform::Yes | platform::No, platform::Answer::No);
}

// Leaves the record unchanged, so the dates of a property not bought or sold in the year are
// chosen into local values instead of written. On success fejlNr is not touched, and the caller
// has to set it to 0 beforehand.
bool KontrolEjendomInteraktiv(const cd::EjdRecType& ejendom, const tax_calc::Beregning& b, std::uint16_t& fejlNr) {
  if (ejendom.Get<std::uint8_t>(ejd::EjdType.offset) <= kEjendomIngen) return true;
  const auto foersteDag = static_cast<base::DayNo>(b.Stamdata.RegnskPerFra());
  const auto sidsteDag = static_cast<base::DayNo>(b.Stamdata.RegnskPerTil());
  const bool koebt = ejendom.Get<std::uint8_t>(ejd::Overtaget.offset) != 0;
  const bool solgt = ejendom.Get<std::uint8_t>(ejd::Afstaaet.offset) != 0;
  const base::DayNo fra = koebt ? ejendom.Get<std::uint16_t>(ejd::EjerFra.offset) : foersteDag;
  const base::DayNo til = solgt ? ejendom.Get<std::uint16_t>(ejd::EjerTil.offset) : sidsteDag;
  // In a year with a disposal one day is taken off, so the day of disposal does not count as
  // owned.
  const int ejerDage = cd::Dage360(fra, til, foersteDag, sidsteDag) - (solgt ? 1 : 0);
  const auto andel = [&](int p) { return ejendom.Get<double>(ejd::Andel.Nr(p)); };

  // True means go on, either to the next question or to the end. Only the answer no stores the
  // number and stops the check. The lines are turned round here to fit the order the dialog takes.
  const auto spoerg = [&](std::uint16_t nr, int person, std::string_view l1, std::string_view l2 = {},
                          std::string_view l3 = {}) {
    if (VisEjendomsFejlGemAlligevel(tax_calc::ProgramTitel, nr, person, l3, l2, l1) != platform::Answer::No)
      return true;
    fejlNr = nr;
    return false;
  };
  // Asked per person with a share, so a couple may get it twice. The question stands last in the
  // condition because asking it opens a dialog.
  for (int p = 1; p <= 2; ++p)
    if (andel(p) > 0 && cd::PeriodeDage(p, b.Stamdata) < ejerDage &&
        !spoerg(1001, p, "Antal dage ejendommen ejes er større end antal skattepligtsdage"))
      return false;
  if (koebt && ejendom.Get<std::uint8_t>(ejd::FraAegte.offset) == 0 && ejendom.Get<std::uint8_t>(ejd::AnskF.offset) != 0 &&
      !spoerg(1002, 0,
              "Ejendommen er overtaget i indkomståret " + std::to_string(tax_calc::IndkomstAar) + ", men det er også ",
              "angivet at ejendommen er erhvervet senest 01.07.1998. Denne ",
              "angivelse kan være korrekt fx. hvis der er ændret ejerfordeling."))
    return false;
  // One owner without an amount is enough, but the question comes once for the property: shares of
  // 50 and 50 with 4000 and 0 as last year's tax lead to it.
  bool udenSidsteAarsSkat = false;
  for (int p = 1; p <= 2; ++p)
    if (andel(p) > 0 && ejendom.Get<double>(ejd::EjdVrdSkatSidsteAar.Nr(p)) == 0) udenSidsteAarsSkat = true;
  // The rule and the tax of last year, named with the years of the tab that asks for them.
  const std::string sidsteAar = std::to_string(tax_calc::IndkomstAar - 1);
  // Init sets this choice to 1, so a new property with a kind and a share brings up the question
  // until the amounts are entered or the choice is changed to 0.
  if (ejendom.Get<std::uint8_t>(ejd::BenytSidsteAar.offset) != 0 && udenSidsteAarsSkat &&
      !spoerg(1003, 0,
              "Der er svaret Ja til benyttelse af begrænsningsregel " + sidsteAar + "-" +
                  std::to_string(tax_calc::IndkomstAar) + ", ",
              "men den helårlige ejendomsværdiskat for hele ejendommen ", "for " + sidsteAar + " er angivet til 0."))
    return false;
  return true;
}

}  // namespace quarel::tax_forms
