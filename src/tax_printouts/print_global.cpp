/*
 * Gives the printouts their common services: captions, formatted amounts, the choice between the
 * two persons' amounts, and the test whether a line is shown. SaetSprog fixes language and number
 * format together, and later calls rely on both. Amounts pass through FordelingsRegel, then a
 * Vaelg method, then FormaterTal; SkalVises reads the finished text back as a number in the same
 * format. Texts come from three readers that open on demand and are closed by Afslut. Some methods
 * read the global customer areas instead of a Beregning handed in, so those must hold the right
 * customer.
 */
#include "tax_printouts/print_global.h"

#include <cmath>
#include <charconv>
#include <memory>

#include "base/exceptions.h"
#include "base/numbers.h"
#include "base/postal_data.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"
#include "customer_data/work_areas.h"
#include "platform/codec.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/param_record.h"
#include "tax_calc/foreign/country_table.h"

namespace quarel::tax_printouts {

namespace {

print::TPrtFont TimesNewRoman(std::int32_t punkter, std::uint8_t stil) { return {"Times New Roman", punkter, stil}; }
constexpr std::uint8_t kFed = 1;
constexpr std::uint8_t kUnderstreget = 4;

// "1,23456789012E15": the significant digits of the precision, trailing zeros dropped.
std::string Videnskabelig(double v, int praecision, char decimal) {
  char buf[64];
  // The precision given to to_chars counts digits after the point, hence one less than the
  // significant digits wanted: 12 becomes 11, and 1234567890123456 becomes "1.23456789012e+15".
  const std::string s(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific,
                                         std::max(praecision - 1, 0)).ptr);
  const std::size_t e = s.find('e');
  std::string mantisse = s.substr(0, e);
  // Zeros are dropped only behind a point. "1.00000000000" shrinks to "1." and then to "1", giving
  // "1E12" for a round 10 to the 12th.
  if (mantisse.find('.') != std::string::npos) {
    while (mantisse.back() == '0') mantisse.pop_back();
    if (mantisse.back() == '.') mantisse.pop_back();
  }
  const std::size_t punkt = mantisse.find('.');
  if (punkt != std::string::npos) mantisse[punkt] = decimal;
  // Parsing the exponent as a number removes the plus sign and leading zeros, so "+05" prints as
  // 5.
  const int eksponent = std::stoi(s.substr(e + 1));
  return mantisse + "E" + std::to_string(eksponent);
}

}  // namespace

TPrintGlobal::TPrintGlobal(std::unique_ptr<TSektionsSkriver> skriver)
    : skriver_(std::move(skriver)),
      skrifter_{TimesNewRoman(12, kFed | kUnderstreget), TimesNewRoman(10, kFed), TimesNewRoman(10, 0),
                TimesNewRoman(8, 0)} {
  // The stored setting says whether to hide zero amounts, so it is negated into a flag for showing
  // them.
  VisNulLinjer = !base::ReadBoolSetting(0, "", 1, "Print", "Nulbelob", base::GetProgIniName(), "Print", "Nulbelob",
                                        false, true);
}

TPrintGlobal::~TPrintGlobal() = default;

void TPrintGlobal::SaetSprog(std::uint8_t sprog) {
  Sprog = sprog;
  Formater = UdskriftsFormater::ForSprog(sprog);
}

void TPrintGlobal::Afslut() {
  // A protected block with a section of height 0.01 ends the printout before the text files are
  // closed.
  skriver_->StartBlockProtect();
  skriver_->AddBlankSection(stedKrop, 0.01);
  skriver_->StopBlockProtect();
  tekstfil_.Luk();
  basisTekstfil_.Luk();
  landeTekstfil_.Luk();
}

// ---- report texts

std::string TPrintGlobal::HentTekst(const std::string& filNavn, std::uint8_t sprog, std::int32_t nr) {
  return HentRapportTekst(filNavn, sprog, nr, tekstfil_);
}

std::string TPrintGlobal::HentBasisTekst(std::uint8_t sprog, std::int32_t nr) {
  return HentRapportTekst("basis", sprog, nr, basisTekstfil_);
}

std::string TPrintGlobal::HentLandeTekst(std::uint8_t nr) { return HentRapportTekst("lande", Sprog, nr, landeTekstfil_); }

// ---- results

void TPrintGlobal::HentBeregninger(const tax_calc::Beregning& b) {
  // The slot order is R3, R1, R2 and not the order of the names: slot 1 holds R3, slot 2 holds R1
  // and slot 3 holds R2, for each of two columns.
  const tax_calc::ResultatRec* kilder[3] = {&b.R3, &b.R1, &b.R2};
  for (int kolonne = 1; kolonne <= 2; ++kolonne)
    for (int slot = 1; slot <= 3; ++slot)
      tax_calc::UdfyldResultatOversigt(b, resultatCache_[kolonne - 1][slot - 1], *kilder[slot - 1], kolonne);
}

void TPrintGlobal::HentBeregning(int kolonne, int slot, tax_calc::ResultatOversigtRec& oversigt) const {
  // Column and slot count from 1. A 0 wraps to a huge index after the subtraction, and at() then
  // throws std::out_of_range instead of reading outside the cache.
  oversigt = resultatCache_.at(static_cast<std::size_t>(kolonne - 1)).at(static_cast<std::size_t>(slot - 1));
}

// ---- amounts

std::string TPrintGlobal::FormaterTal(bool negativ, std::uint8_t praecision, double vaerdi,
                                      std::uint8_t decimaler) const {
  // Zero is left alone, as negating it would give a negative zero that could print with a minus
  // sign.
  if (negativ && vaerdi != 0) vaerdi = -vaerdi;
  // The size is judged after rounding. With precision 12 and no decimals, 999999999999.6 rounds to
  // 13 digits and prints as "1E12", while 999999999999.4 still prints in full. Infinite and NaN
  // values skip the test.
  const double afrundet = base::RoundDecimals(decimaler, vaerdi);
  if (std::isfinite(afrundet) && std::fabs(afrundet) >= std::pow(10.0, praecision))
    return Videnskabelig(vaerdi, praecision, Formater.Tal.decimal);
  return base::FormatReal(0, decimaler, true, vaerdi, Formater.Tal);
}

std::string TPrintGlobal::FormaterTalOgSummer(bool negativ, std::uint8_t praecision, double vaerdi,
                                              std::uint8_t decimaler, std::uint8_t modus, double& total) const {
  // The sign is turned before the total is updated, so the total agrees with what is printed, and
  // FormaterTal gets false to avoid turning it back. With a total of 100 and a negated 30, mode 1
  // gives 70 and mode 2 gives 130. Modes above 2 leave the total alone.
  if (negativ && vaerdi != 0) vaerdi = -vaerdi;
  if (modus == 0)
    total = vaerdi;
  else if (modus == 1)
    total += vaerdi;
  else if (modus == 2)
    total -= vaerdi;
  return FormaterTal(false, praecision, vaerdi, decimaler);
}

void TPrintGlobal::FordelingsRegel(std::int32_t kode, int person, bool& sumBegge, bool& nul) const {
  sumBegge = false;
  nul = false;
  // Other codes return with both flags false, the person's own amount, before the parameter record
  // is decoded.
  if (kode != 20001 && kode != 20010) return;
  const tax_calc::BeregnParamRec param = tax_calc::LaesParamBytes(customer_data::Omraader().beregnParam.Bytes());
  if (kode == 20010) {
    // For a couple living together both persons get the joint sum, whichever of them is printed.
    sumBegge = param.SamlevAegte != 0;
  } else if (param.UskiftetBo != 0) {
    // In an undivided estate exactly one flag ends up set: the survivor takes the joint amount and
    // the other person zero, so the sum is not printed twice.
    sumBegge = param.EfterlevendePerson == person;
    nul = !sumBegge;
  }
}

// Four codes are tied to a column and override the caller's choice: 20075 and 20076 read column 1,
// 20077 and 20078 column 2.
int TPrintGlobal::KolonneRegel(std::int32_t kode, int kolonne) {
  if (kode == 20075 || kode == 20076) return 1;
  if (kode == 20077 || kode == 20078) return 2;
  return kolonne;
}

double TPrintGlobal::VaelgFeltBeloeb(customer_data::ConstBeloebBlok felt, int person, int kolonne, bool nul,
                                     bool sumBegge) {
  // Zero takes precedence over the sum, should both flags be set.
  if (nul) return 0;
  if (sumBegge) return felt.Beloeb(1, kolonne) + felt.Beloeb(2, kolonne);
  return felt.Beloeb(person, kolonne);
}

double TPrintGlobal::VaelgBeloeb2(const std::array<double, 2>& par, int person, bool nul, bool sumBegge) {
  return VaelgPersonBeloeb(person, nul, sumBegge, par[0], par[1]);
}

double TPrintGlobal::VaelgPersonBeloeb(int person, bool nul, bool sumBegge, double beloeb1, double beloeb2) {
  if (nul) return 0;
  if (sumBegge) return beloeb1 + beloeb2;
  // A person number other than 1 takes the second amount.
  return person == 1 ? beloeb1 : beloeb2;
}

std::string TPrintGlobal::FormaterFeltBeloeb(std::int32_t kode, customer_data::ConstBeloebBlok felt, int person,
                                             int kolonne, std::uint8_t praecision, std::uint8_t decimaler,
                                             bool negativ) const {
  bool sumBegge = false, nul = false;
  FordelingsRegel(kode, person, sumBegge, nul);
  const double v = VaelgFeltBeloeb(felt, person, KolonneRegel(kode, kolonne), nul, sumBegge);
  return FormaterTal(negativ, praecision, v, decimaler);
}

// The column is accepted but has no name, since a pair of amounts has just one value per person;
// KolonneRegel is therefore not consulted.
std::string TPrintGlobal::FormaterBeloeb2(std::int32_t kode, const std::array<double, 2>& par, int person, int,
                                          std::uint8_t praecision, std::uint8_t decimaler, bool negativ) const {
  bool sumBegge = false, nul = false;
  FordelingsRegel(kode, person, sumBegge, nul);
  return FormaterTal(negativ, praecision, VaelgBeloeb2(par, person, nul, sumBegge), decimaler);
}

std::string TPrintGlobal::FormaterHelDelBeloeb(std::int32_t kode, int person, double beloeb1, double beloeb2,
                                               std::uint8_t praecision, std::uint8_t decimaler, bool negativ) const {
  bool sumBegge = false, nul = false;
  FordelingsRegel(kode, person, sumBegge, nul);
  return FormaterTal(negativ, praecision, VaelgPersonBeloeb(person, nul, sumBegge, beloeb1, beloeb2), decimaler);
}

// ---- visibility

void TPrintGlobal::SkalVises(const std::string& tekst, bool& vis, std::uint8_t modus, std::string& ud) const {
  // The text is handed over before the test, so the caller has it even when the line is hidden or
  // the number cannot be read.
  ud = tekst;
  SkalVises(tekst, vis, modus);
}

// The flag gathers over the cells of a line: a call can raise it, but an earlier true is not taken
// back. The caller starts with false and passes each cell. In mode 0 with zero lines hidden, "0"
// leaves it false and a following "125" makes it true.
void TPrintGlobal::SkalVises(const std::string& tekst, bool& vis, std::uint8_t modus) const {
  const std::string trimmet = base::TrimBlanks(tekst);
  // These four modes are settled first because their texts need not be numbers; the modes below
  // would throw on "Ja".
  switch (modus) {
    case 7: return;
    case 8: vis = true; return;
    case 9:
      if (!trimmet.empty()) vis = true;
      return;
    case 10:
      if (trimmet == "Ja" || trimmet == "Yes") vis = true;
      return;
    default: break;
  }
  if (trimmet.empty()) {
    // An empty text shows the line except in mode 3, which is the one difference between modes 2
    // and 3.
    if (modus != 3) vis = true;
    return;
  }
  // Leaving here keeps the flag and also skips the parsing, so a text that is no number raises
  // EConvertError only while the line is still hidden.
  if (vis) return;
  // The text must have been formatted in the current language, or its separators are read wrongly.
  const std::optional<double> tal = base::ReadNumber(trimmet, Formater.Tal);
  if (!tal) throw base::EConvertError("'" + tekst + "' er ikke et gyldigt tal");
  const double v = *tal;
  switch (modus) {
    case 0: vis = VisNulLinjer || v != 0; break;
    case 1: vis = true; break;
    case 2:
    case 3: vis = v != 0; break;
    case 4: vis = v > 0; break;
    // Zero counts for modes 5 and 6 alike, but not for mode 4.
    case 5: vis = v <= 0; break;
    case 6: vis = v >= 0; break;
    default: break;  // a mode above 10 only reads the number
  }
}

// ---- texts of "basis"

namespace {
// Keeps the answers short; "Ja" and "Yes", which mode 10 of SkalVises looks for, both fit.
std::string Foerste3(const std::string& s) { return platform::utf8Truncate(s, 3); }
}  // namespace

std::string TPrintGlobal::BasisTekst89til91(std::uint8_t a, std::uint8_t b) {
  // The first argument decides before the second: with a at 0, text 89 is returned whatever b is.
  if (a == 0) return HentBasisTekst(Sprog, 89);
  if (b == 0) return HentBasisTekst(Sprog, 90);
  if (b == 1) return HentBasisTekst(Sprog, 91);
  return {};
}

std::string TPrintGlobal::BasisTekst76eller77(std::uint8_t art) {
  if (art == 1 || art == 2) return HentBasisTekst(Sprog, 75 + art);
  return {};
}

std::string TPrintGlobal::BasisTekst69til71(std::uint8_t art) {
  // Counts from 0, unlike its neighbours: 0, 1 and 2 give texts 69, 70 and 71.
  if (art <= 2) return HentBasisTekst(Sprog, 69 + art);
  return {};
}

std::string TPrintGlobal::BasisTekst73til75(std::uint8_t art) {
  if (art >= 1 && art <= 3) return HentBasisTekst(Sprog, 72 + art);
  return {};
}

std::string TPrintGlobal::BasisTekst80til86(std::uint8_t art) {
  if (art >= 1 && art <= 7) return HentBasisTekst(Sprog, 79 + art);
  return {};
}

std::string TPrintGlobal::LempelsesTekst(std::uint8_t art) {
  // These codes lie one above those of UdlandLempelsesTekst: text 67 is code 2 here and code 1
  // there, so the two kinds must not be mixed. An unknown code gives text 80 here, and an empty
  // text there.
  switch (art) {
    case 2: return HentBasisTekst(Sprog, 67);
    case 3: return HentBasisTekst(Sprog, 68);
    case 4: return HentBasisTekst(Sprog, 65);
    default: return HentBasisTekst(Sprog, 80);
  }
}

std::string TPrintGlobal::UdlandLempelsesTekst(std::uint8_t art) {
  switch (art) {
    case 1: return HentBasisTekst(Sprog, 67);
    case 2: return HentBasisTekst(Sprog, 68);
    case 3: return HentBasisTekst(Sprog, 65);
    case 4: return HentBasisTekst(Sprog, 87);
    default: return {};
  }
}

std::string TPrintGlobal::EjendomsTypeTekst(const customer_data::EjdRecType& ejendom) {
  const std::int32_t land = ejendom.Get<std::int32_t>(customer_data::ejd::Landid.offset);
  std::uint8_t art = ejendom.Get<std::uint8_t>(customer_data::ejd::Lempelse.offset);
  // A country id above 1 overrides the method stored on the property; 0 and 1 keep it. The table's
  // methods 4, 5 and 6 become codes 2, 3 and 4, so method 5 ends as text 68, and the others become
  // 1, text 80.
  if (land > 1) {
    switch (tax_calc::LandLempelsesMetode(land & 0xFF, true)) {
      case 4: art = 2; break;
      case 5: art = 3; break;
      case 6: art = 4; break;
      default: art = 1; break;
    }
  }
  return LempelsesTekst(art);
}

void TPrintGlobal::HentUdlandTekster(std::uint8_t art, std::string& lempelse, std::string& land) {
  namespace cd = customer_data;
  // Only the country is cleared up front. With a component outside 1 to 20 the relief string keeps
  // what the caller passed in, so callers start with an empty one.
  land.clear();
  static const auto tom = std::make_unique<cd::UdlandRecType>();
  const cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  const cd::TSUdlandObj* udland = kunde != nullptr ? kunde->GetUdlandObj() : nullptr;
  const cd::UdlandRecType& rec = udland != nullptr ? udland->Record() : *tom;
  // Components 1 and 2 use the wage layout of the record, the ones from 4 the country layout, so
  // the offsets of one do not fit the other.
  if (art == 1 || art == 2) {
    land = rec.Blok(art).Tekst(cd::loen::kLand, cd::loen::kLandTegn);
    lempelse = HentBasisTekst(Sprog, art == 1 ? 61 : 62);
  } else if (art == 3) {
    land = HentBasisTekst(Sprog, 63);
    lempelse.clear();
  } else if (art == 4) {
    land = rec.Blok(4).Tekst(cd::land::kLand, cd::land::kLandTegn);
    lempelse = HentBasisTekst(Sprog, 64);
  } else if (art >= 5 && art <= 19) {
    const cd::ConstUdlandBlok blok = rec.Blok(art);
    const std::int32_t nr = blok.Heltal(cd::land::kLandId);
    // Country 1 is the user's own wording of a country the table does not hold.
    land = nr == 1 ? blok.Tekst(cd::land::kLand, cd::land::kLandTegn) : HentLandeTekst(static_cast<std::uint8_t>(nr));
    lempelse = UdlandLempelsesTekst(blok.Byte(cd::land::kIndkLempelse));
  } else if (art == 20) {
    // Component 20 has no block in the foreign record: its country is read from the tax record for
    // person 1, and its method is the same wording in both languages.
    land = HentLandeTekst(cd::Omraader().skatRec.Toggle("2902", 1));
    lempelse = "Omvendt credit";
  }
}

std::string TPrintGlobal::HentKommuneNavn(int person) {
  const customer_data::StamdataRecType& sd = customer_data::Omraader().stamdata;
  // Both special cases return a fixed text before the municipality is looked up, and the first
  // wins when both apply.
  if (sd.SelvDef(person)) return HentBasisTekst(Sprog, 56);
  if (sd.FBegrSkpl()) return HentBasisTekst(Sprog, 55);
  std::uint16_t nytNr = 0;
  std::string navn;
  double komPct = 0, kirkePct = 0, amtPct = 0;
  bool kirkePctKendt = false;
  // The call delivers number, name and rates together; the name alone is used here.
  base::HentKommuneSatser(false, sd.SkatKomNr(person), nytNr, navn, komPct, kirkePct, amtPct, kirkePctKendt);
  return navn;
}

std::string TPrintGlobal::JaNejTekst(bool ja) { return Foerste3(HentBasisTekst(Sprog, ja ? 27 : 28)); }

// Differs from JaNejTekst by leaving a no empty, for lines that should stay blank then.
std::string TPrintGlobal::JaTekst(bool ja) { return ja ? Foerste3(HentBasisTekst(Sprog, 27)) : std::string(); }

// Takes a stored answer rather than a flag: 1 is no, 2 is yes, and another value gives an empty
// text.
std::string TPrintGlobal::NejJaTekst(std::uint8_t art) {
  if (art == 1) return Foerste3(HentBasisTekst(Sprog, 28));
  if (art == 2) return Foerste3(HentBasisTekst(Sprog, 27));
  return {};
}

}  // namespace quarel::tax_printouts
