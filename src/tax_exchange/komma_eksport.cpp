/*
 * Turns a finished calculation into lines of key, separator, blank and value, and puts them in the
 * data folder as one file. eksportDataClass fixes path and separator when it is built; Eksporter
 * then tests the switch and the accounting link before any text is made. EksportTekst lets one
 * Skriver gather the customer block and then, person by person, master data followed by results,
 * so the order of the calls is the order of the file. The text stays UTF-8 in memory and is
 * converted as it is handed to the file layer.
 */
#include "tax_exchange/komma_eksport.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "base/dates.h"
#include "base/numbers.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_cells.h"
#include "tax_calc/core/calc_context.h"
#include "tax_exchange/auto_import.h"
#include "tax_exchange/komma_import.h"

namespace quarel::tax_exchange {

namespace {

constexpr const char* kAutoExport = "AutoExport";
constexpr const char* kCrLf = "\r\n";

// The derived sums the export names (cells numbered from 0).
constexpr int kSumBefordTill = 130;
constexpr int kSumBeskaeftFradrag = 136;
constexpr int kSumNettoAktieIndkomst = 161;  // the share income of field 0537

// Whole kroner under the Danish number format, without its thousands points.
std::string Beloeb(double v) {
  std::string s = base::BeloebTilTekst(v);
  // The points are thousands marks here, so dropping every one leaves the value unchanged:
  // "1.234.567" becomes "1234567".
  s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
  return s;
}

// Two decimals with a decimal point, as the programs that read the file expect.
std::string Sats(double v) {
  std::string s = base::FormatReal(0, 2, true, v);
  // "25,10" becomes "25.10". With "," as separator, a decimal comma would read as the start of
  // another value.
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

std::string Flag(bool v) { return v ? "true" : "false"; }
std::string Dato(std::uint32_t dag) { return base::DayNoToStr(static_cast<base::DayNo>(dag), ".", true); }

// Gathers the whole text in memory, so the file is not touched until every line is made.
class Skriver {
 public:
  explicit Skriver(std::string separator) : separator_(std::move(separator)) {}
  // With separator "," the call Linje("Person", "1") adds "Person, 1" and CR LF. The blank after
  // the separator is always written, so a reader has to trim the value.
  void Linje(const std::string& noegle, const std::string& vaerdi) {
    tekst_ += noegle;
    tekst_ += separator_;
    tekst_ += ' ';
    tekst_ += vaerdi;
    tekst_ += kCrLf;
  }
  void Tom() { tekst_ += kCrLf; }
  // Moves the text out and leaves the writer spent. The && makes the caller write
  // std::move(s).Tekst(), which shows at the call that s is not to be used again.
  std::string Tekst() && { return std::move(tekst_); }

 private:
  std::string separator_;
  std::string tekst_;
};

void KundeBlok(Skriver& s, const customer_data::StamdataRecType& sd) {
  // 2 stands for person 1, 3 for person 2 and 4 for both, as StamdataBlok reads it. At 1 or below
  // the lines about a death are left out, so a reader must go by key and not by line position.
  const int dod = sd.DodPerson();
  s.Linje("CivilSt", std::to_string(sd.CivilSt()));
  s.Linje("FSamlevAegte", Flag(sd.SamlevAegte()));
  s.Linje("FNyGift", Flag(sd.Nygift()));
  s.Linje("DodPerson", std::to_string(dod));
  if (dod > 1) s.Linje("DodSkifte", std::to_string(sd.DodSkifte()));
  // Civil status 1 is the value the comma import stores for GIFT.
  if (dod > 1 && sd.CivilSt() == 1) s.Linje("DodSamliv", std::to_string(sd.DodSamliv()));
  if (dod > 1) s.Linje("DodGift", Flag(sd.DodGift()));
  s.Linje("RegnskPerFra", Dato(sd.RegnskPerFra()));
  s.Linje("RegnskPerTil", Dato(sd.RegnskPerTil()));
  if (dod > 1 && sd.DodSkifte() == 1) s.Linje("SkiftetBoArt", std::to_string(sd.SkiftetBoArt()));
  s.Linje("FBegrSkpl", Flag(sd.FBegrSkpl()));
}

void StamdataBlok(Skriver& s, const customer_data::StamdataRecType& sd, int p) {
  const std::string n = std::to_string(p);
  const int dod = sd.DodPerson();
  // With dod 3, person 1 is compared with 2 and is not deceased, while person 2 is compared with 3
  // and is. With 4 both are.
  const bool afdoed = dod == 4 || dod == (p == 1 ? 2 : 3);
  s.Tom();
  s.Linje("CprNr" + n, base::CprLongToStr(sd.CprNr(p)));
  // The quotes keep a separator character inside a name from being taken for the one after the
  // key.
  s.Linje("Navn" + n, "\"" + sd.Navn(p) + "\"");
  s.Linje("Medlem" + n, Flag(sd.Medlem(p)));
  s.Linje("IndUdMeldtDato" + n, Dato(sd.IndUdMeldtDato(p)));
  s.Linje("KommunePct" + n, Sats(sd.Pct1(p)));
  s.Linje("KirkePct" + n, Sats(sd.Pct2(p)));
  s.Linje("SkplStart" + n, Dato(sd.SkplStart(p)));
  s.Linje("SkplSlut" + n, Dato(sd.SkplSlut(p)));
  s.Linje("Pgf48E" + n, Flag(sd.Pgf48E(p)));
  s.Linje("FEftLonForPens" + n, Flag(sd.FEftLonForPens(p)));
  s.Linje("FEfterLevTilEP" + n, std::to_string(sd.FEfterLevTilEP(p)));
  // What follows is for a deceased person alone; a line meant for everyone belongs above this
  // return.
  if (!afdoed) return;
  s.Linje("DoedDato" + n, Dato(sd.DoedDato(p)));
  // The same DodSkifte test decides in KundeBlok whether SkiftetBoArt is written, so this date
  // never stands in a file without the line that explains it.
  if (sd.DodSkifte() == 1 && sd.SkiftetBoArt() == 1) s.Linje("SkaeringsDato" + n, Dato(sd.SkaeringsDato(p)));
}

// Fills one table of keys and numbers and writes it in a single loop. The order of the table is
// the order in the file, and a new result needs just a new row.
void ResultatBlok(Skriver& s, const tax_calc::Beregning& b, int p) {
  namespace ts = tax_calc::sum;
  // Fixes the person and the last index, so a row names the cell alone.
  const auto sum = [&](int celle) { return b.Summer(celle, p, 1); };
  // The period's result (R3) and the whole year's (R1).
  const tax_calc::ResultatPerson& r = b.R3[p];
  // Used by three rows: ParPerInd, ParKapInd and ParLignFrad. Their partners ending in "Per" take
  // the period's figure from r, and so do the tax rows.
  const tax_calc::ResultatPerson& helaar = b.R1[p];
  s.Tom();
  s.Linje("Person", std::to_string(p));
  const std::pair<const char*, double> linjer[] = {
      {"BeskaeftFradrag", sum(kSumBeskaeftFradrag)},
      {"BefordTill", sum(kSumBefordTill)},
      {"FriTlfAegteFaelleRabat", sum(tax_calc::sum::FriTlfAegteFaelleRabat)},
      {"NettoAktieIndkomst", sum(kSumNettoAktieIndkomst)},
      {"ParPerInd", helaar.PersIndk},
      {"ParPerIndPer", r.PersIndk},
      {"ParKapInd", helaar.KapIndk},
      {"ParKapIndPer", r.KapIndk},
      {"ParLignFrad", helaar.LignFradr},
      {"ParLignFradPer", r.LignFradr},
      // The incomes and withdrawals the business taxes are calculated on: the saved surplus of the business
      // scheme and the cyclical equalisation of the capital-return scheme (each with its foreign part), the
      // income-equalisation deposits of the self-employed and of fee earners, and the withdrawals of each at
      // all its rates.
      {"ParVirkIndkVSO", sum(ts::Kopi0434)},
      {"ParVirkIndkKAO", sum(ts::Kopi0445)},
      {"ParHaevVSO", sum(ts::Kopi0278) + sum(ts::Kopi0277) + sum(ts::Kopi0276) + sum(ts::Kopi0270) +
                         sum(ts::Kopi0269) + sum(ts::Kopi0257) + sum(ts::Kopi0236)},
      {"ParHaevKAO", sum(ts::Kopi0227) + sum(ts::Kopi0226) + sum(ts::Kopi0205)},
      {"ParHaevUOE", sum(ts::Kopi0220) + sum(ts::Kopi0211) + sum(ts::Kopi0209)},
      {"ParHaevUOH", sum(ts::Kopi0208) + sum(ts::Kopi0206) + sum(ts::Kopi0203)},
      {"ParVirkIndkUOE", sum(ts::Kopi0424)},
      {"ParVirkIndkUOH", sum(ts::Kopi0422)},
      // The calculation keeps the result under its own names: the business-tax lines 1 to 6 are the
      // tax of the business scheme (VSO), of the capital-return scheme (KAO), the two income-equalisation
      // taxes and the foreign parts of the two schemes; the researcher's tax is its flat-rate tax; the
      // total tax is SamletSkat, the net result RestOverSkat and the green check PaaregnetBetalt.
      {"Bundskat", r.BundSkat},
      {"Topskat", r.TopSkat},
      {"Sundskat", r.SundSkat},
      {"KommSkat", r.KommSkat},
      {"KirkeSkat", r.KirkeSkat},
      {"UdlignSkat", r.UdlignSkat},
      {"UdbSkatHighIAlt", r.AktieskatH},
      {"Skat", r.SamletSkat},
      {"BetaltSkat", r.BetaltSkat},
      {"Rest", r.Rest},
      {"PctTill", r.PctTill},
      {"Netto", r.RestOverSkat},
      {"BundSkatFoerPF", r.BundSkatFoerPF},
      {"TopSkatFoerPF", r.TopSkatFoerPF},
      {"SundSkatFoerPF", r.SundSkatFoerPF},
      {"KomSkatFoerPF", r.KomSkatFoerPF},
      {"KirkeSkatFoerPF", r.KirkeSkatFoerPF},
      {"UdbSkatHighFoerPF", r.UdbSkatHighFoerPF},
      {"UdbSkatLowIAlt", r.AktieskatL},
      {"CFCSkat", r.CFCSkat},
      {"SkraaNedslagPI", r.SkraaNedslagPI},
      {"SkraaNedslagKI", r.SkraaNedslagKI},
      // One value per pair: the health contribution's lines repeat the bottom tax's.
      {"SkatVrdStatBundEgetR", r.SkatteVaerdiBund1},
      {"SkatVrdStatSundEgetR", r.SkatteVaerdiBund1},
      {"SkatVrdKommEgetR", r.SkatteVaerdiKomm1},
      {"SkatVrdStatBundAegteR", r.SkatteVaerdiBund2},
      {"SkatVrdStatSundAegteR", r.SkatteVaerdiBund2},
      {"SkatVrdKommAegteR", r.SkatteVaerdiKomm2},
      {"UdbSkatModrUdl", r.UdbSkatModrUdl},
      {"VsoSkat", r.VirkSkat1},
      {"KAOSkat", r.VirkSkat2},
      {"IndkUdlSkatE", r.VirkSkat3},
      {"IndkUdlSkatH", r.VirkSkat4},
      {"UdlVSOSkat", r.VirkSkat5},
      {"UdlKAOSkat", r.VirkSkat6},
      {"UdlLempVSOSkat", r.UdlLempVSOSkat},
      {"UdlLempKAOSkat", r.UdlLempKAOSkat},
      {"UdlLempInd", r.LempelseIAlt},
      {"EndeligSkatUdbytte", r.EndeligSkatUdbytte},
      {"EndeligSkatRente", r.EndeligSkatRente},
      {"EjenSkat", r.EjdSkat},
      {"Forskerskat ", r.FastSatsSkat},
      {"AMBidrSmBrutto", r.AMBidrSmBrutto},
      {"BruttoSkatSm", r.BruttoSkatSm},
      {"BruttoSkatSmBet", r.BruttoSkatSmBet},
      {"BruttoSkatSmRest", r.BruttoSkatSmRest},
      {"NettoCheckSamlet", r.PaaregnetBetalt},
      {"AktSkatTidl", r.AktSkatTidl},
      {"AktSkatOverf", r.AktSkatOverf},
      {"AktSkatFremf", r.AktSkatFremf},
  };
  // Every row goes through Beloeb, PctTill included, so none of them carries decimals.
  for (const auto& [noegle, vaerdi] : linjer) s.Linje(noegle, Beloeb(vaerdi));
}

}  // namespace

std::string EksportFilNavn(const std::string& kundefil) {
  // An empty name has no last character to take the number from. Otherwise "1234.sk1" gives
  // "1234.4r1".
  if (kundefil.empty()) return {};
  return base::FjernEfterSidstePunktum(kundefil) + ".4r" + base::SidsteTegn(kundefil);
}

// Builds the text without touching the disk or the settings, so it can be called on its own with
// any separator.
std::string EksportTekst(const tax_calc::Beregning& b, const std::string& separator) {
  Skriver s(separator);
  const customer_data::StamdataRecType& sd = b.Stamdata;
  KundeBlok(s, sd);
  // Persons count from 1, and this number decides whether blocks for person 2 are written at all.
  const int personer = tax_calc::kontrol::AntalPersoner(b);
  for (int p = 1; p <= personer; ++p) {
    StamdataBlok(s, sd, p);
    ResultatBlok(s, b, p);
  }
  return std::move(s).Tekst();
}

// Path and separator are settled here once, while the switch is asked for at each export.
// FoersteTegn cuts the setting to one character, so ";;" gives ";", and an empty setting gives
// ",".
eksportDataClass::eksportDataClass(const std::string& iniFil, const std::string& dataMappe, bool regnskabsLink,
                                   bool virkLink, bool /*vaerdipapirLink*/, const std::string& kundefil)
    : iniFil_(iniFil),
      sti_(platform::joinPath(dataMappe, EksportFilNavn(kundefil))),
      separator_(FoersteTegn(base::IniReadStr(iniFil, kAutoExport, "SeparatorTegn", ","), ",")),
      regnskabsLink_(regnskabsLink),
      virkLink_(virkLink) {}

void eksportDataClass::Eksporter(const tax_calc::Beregning& b) const {
  // Tested before the accounting link, so a user who has not switched the export on never meets
  // the message below.
  if (!AutoEksportAktiv(iniFil_)) return;
  if (regnskabsLink_) {
    platform::userInteraction().showMessage(
        platform::MessageKind::Information, platform::applicationTitle(),
        "Eksport af data til den kommaseparerede fil kan ikke foretages\r\nnår regnskabsmodulet er aktivt.");
    return;
  }
  // Text and conversion are complete before the old file is replaced, so a failure while building
  // them leaves it as it was.
  platform::replaceWholeFile(sti_, platform::utf8ToCp1252(EksportTekst(b, separator_)),
                             platform::modeOfReplaced(sti_, platform::kPrivateFileMode));
}

}  // namespace quarel::tax_exchange
