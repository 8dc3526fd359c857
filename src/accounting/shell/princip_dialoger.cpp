/*
 * Holds the tables behind the two dialogs of standard principles and the model that moves values
 * between those dialogs and the settings. Each table row ties a choice to a setting by name, and
 * the model walks the rows by index, so Positioner[i] belongs to row i throughout. InitDialog
 * fills the public positions and percentages from the settings; OK brings the percentages into
 * range before GemDialog writes everything back. The free functions turn a percentage into text,
 * judge text while it is typed and size drop-down lists.
 */
#include "accounting/shell/princip_dialoger.h"

#include <algorithm>
#include <string_view>

#include "base/numbers.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

// The tables below copy these lists during start-up, and globals of one source file are
// initialised in order of definition, so the lists must stay above the tables.
const std::vector<std::string> kKurs = {"Kursværdi beregnes", "Kursværdi indtastes"};
const std::vector<std::string> kFormue = {"Formue ultimo beregnes", "Formue ultimo indtastes"};
const std::vector<std::string> kUltimo = {"Ultimo beregnes", "Ultimo indtastes"};
const std::vector<std::string> kMedtages = {"Medtages ikke", "Medtages"};
const std::vector<std::string> kKapReg = {"Kapitalregulering/kapitalforklaring", "Indkomst/kapitalforklaring"};

// A setting stores the index of the chosen text, so reordering a list changes what stored settings
// mean: in kKurs, 0 is "Kursværdi beregnes" and 1 is "Kursværdi indtastes". The rows themselves
// can move, since their settings are found by name.
const PrincipValg kPrinStd[] = {
    {" Prioritetsgæld ", "Kursværdi", "PriKursPrincip", "PrioKursInput", kKurs, 8500},
    {" Aktier ", "Kursværdi ultimo", "AktPrincip", "AktInput", kKurs, 8500},
    {" Aktier ", "Handler", "AktTilAfg", "AktTilAfgInput", kKurs, 8500},
    {" Obligationer ", "Kursværdi ultimo", "OblPrincip", "OblInput", kKurs, 8500},
    {" Obligationer ", "Handler", "OblTilAfg", "OblTilAfgInput", kKurs, 8500},
    {" Pantebreve ", "Kursværdi ultimo", "PanPrincip", "PanInput", kKurs, 8500},
    {" Pantebreve ", "Handler", "PanTilAfg", "PanTilAfgInput", kKurs, 8500},
    {" Investeringsbeviser ", "Kursværdi ultimo", "InvPrincip", "InvInput", kKurs, 8500},
    {" Investeringsbeviser ", "Handler", "InvTilAfg", "InvTilAfgInput", kKurs, 8500},
    {" Anparter ", "Input princip", "AnpPrincip", "AnpInput", kFormue, 8600},
    {" Virksomheder ", "Input princip", "VirkPrincip", "VirkInput", kFormue, 8600},
    {" Henlæggelser og udskudt skat ", "Henlæggelser", "HenPrincip", "HenlagInput", kUltimo, 9101},
    {" Henlæggelser og udskudt skat ", "Udskudt skat", "UdsPrincip", "UdsSkatInput", kUltimo, 9102},
};

const PrincipValg kStdVurd[] = {
    {" Ejendomme ", "Formueværdi", "EjdPrincip", "EjdVurd", {"Ejendomsvurdering", "Anskaffelsessum"}, 8420},
    {" Prioritetsgæld ", "Formueværdi", "PriVurdPrin", "PrioVurd", {"Restgæld", "Kursværdi"}, 8423},
    {" Henlæggelser og udskudt skat ", "Henlæggelser", "HenVurd", "HenlagVurd", kMedtages, 8421},
    {" Henlæggelser og udskudt skat ",
     "Udskudt skat",
     "UdsVurd",
     "UdsSkatVurd",
     {"Medtages ikke", "Kapitalregulering/kapitalforklaring", "Personlige skatter/kapitalforklaring",
      "Kapitalregulering/kapitalforklaring afrundet til tusind kr.",
      "Personlige skatter/kapitalforklaring afrundet til tusind kr."},
     8422},
    {" Placering i udskrift ",
     "Udskudt skat",
     "PlaceringUdskSkat",
     "PlacUdsSkat",
     {"Kapitalregulering/kapitalforklaring", "Personlige skatter/kapitalforklaring"},
     8426},
    {" Placering i udskrift ",
     "Hævet opsparet overskud",
     "PlaceringHaevOpsOverskud",
     "PlacOpsOver",
     {"Indkomst/kapitalforklaring", "Virksomhedsindkomst/indkomstopgørelse"},
     8427},
    {" Placering i udskrift ", "Ubeskattet indkomst", "cbPlaceringUbeskattetIndk", "PlacUbeskatIndk", kKapReg, 8429},
    {" Placering i udskrift ", "Aktier", "cbPlaceringAktier", "PlacAktier", kKapReg, 8431},
    {" Virksomhed ", "Mellemregningskonto virksomhedsordning", "cbMellemKonto", "MellemKontoVurd", kMedtages, 8428},
    {" Virksomhed ",
     "Korrektion resultat i Indkomst/kapitalforklaring",
     "cbVirkKorrektion",
     "VirkKorrektionVurd",
     {"Skattemæssigt resultat i Indkomst/kapitalforklaring", "Driftsøkonomisk resultat i Indkomst/kapitalforklaring"},
     8430},
};

// The row number is also the index into Procenter, which has room for two values, so a further row
// needs a larger array too.
const ProcentValg kProcenter[] = {
    {"Dette år", "SkattePctNuAar", "UdsSkatPctNuAar", 8424},
    {"Sidste år", "SkattePctExAar", "UdsSkatPctExAar", 8425},
};

}  // namespace

std::string ProcentTekst(double v) {
  std::string t = base::FormatReal(0, 2, false, v);
  // Only zeros after a comma may go, or a plain "100" would shrink to "1". The loop stops at the
  // comma at the latest: "22,50" becomes "22,5", while "25,00" becomes "25," and then "25".
  if (t.find(',') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == ',') t.pop_back();
  }
  return t;
}

std::string ProcentTastAfvisning(const std::string& tekst) {
  // No characters at all also counts as digits, so half-typed texts such as "", "-" and "22,"
  // pass.
  const auto cifre = [](std::string_view s, std::size_t maks) {
    return s.size() <= maks && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  std::string_view t = tekst;
  if (t.starts_with('-')) t.remove_prefix(1);
  // Without a comma this is the text's length, and the whole text is then the integer part. "22,5"
  // splits into "22" and "5"; "1234" and "22,555" fail on length, and a second comma fails as a
  // non-digit.
  const std::size_t komma = std::min(t.find(','), t.size());
  const bool ok = cifre(t.substr(0, komma), 3) && (komma == t.size() || cifre(t.substr(komma + 1), 2));
  return ok ? std::string() : "Feltet skal indeholde en procentsats: højst tre cifre og to decimaler efter komma, fx 22,5.";
}

std::span<const PrincipValg> PrinStdValg() { return kPrinStd; }
std::span<const PrincipValg> StdVurdValg() { return kStdVurd; }
std::span<const ProcentValg> StdVurdProcenter() { return kProcenter; }

// Positioner is declared before valg_ and so initialised first; its size must therefore come from
// the parameter, not the member. The container and the table behind the span are only referred to
// and must outlive the model.
TPrincipModel::TPrincipModel(TPRSettingContainer& container, std::span<const PrincipValg> valg, bool medProcenter)
    : Positioner(valg.size(), 0), container_(container), valg_(valg), medProcenter_(medProcenter) {}

void TPrincipModel::InitDialog() {
  for (std::size_t i = 0; i < valg_.size(); ++i)
    Positioner[i] = container_.Get<TIntegerSetting>(valg_[i].Indstilling).GetValue();
  if (!medProcenter_) return;
  for (std::size_t i = 0; i < Procenter.size(); ++i)
    Procenter[i] =
        base::ReadNumber(container_.Get<TStringSetting>(kProcenter[i].Indstilling).GetValue(), base::NumberSeparators{})
            .value_or(0.0);
}

void TPrincipModel::GemDialog() {
  for (std::size_t i = 0; i < valg_.size(); ++i)
    container_.Get<TIntegerSetting>(valg_[i].Indstilling).SetValue(Positioner[i]);
  if (!medProcenter_) return;
  for (std::size_t i = 0; i < Procenter.size(); ++i)
    container_.Get<TStringSetting>(kProcenter[i].Indstilling).SetValue(ProcentTekst(Procenter[i]));
}

// The bounds themselves are allowed: 100 and 0 stay without a warning, 100,5 becomes 100. An index
// other than 0 or 1 throws std::out_of_range from at().
void TPrincipModel::SkattePctExit(int i) {
  double& v = Procenter.at(static_cast<std::size_t>(i));
  const char* advarsel = nullptr;
  if (v > 100) {
    v = 100;
    advarsel = "Skatteprocenten kan ikke være højere end 100";
  } else if (v < 0) {
    v = 0;
    advarsel = "Skatteprocenten kan ikke være mindre end 0";
  }
  if (advarsel != nullptr)
    platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(), advarsel);
}

// GemDialog does no range check of its own, so the check is repeated here for percentages that
// were never checked on leaving their field.
void TPrincipModel::OK() {
  if (medProcenter_)
    for (int i = 0; i < static_cast<int>(Procenter.size()); ++i) SkattePctExit(i);
  GemDialog();
}

// Box 100, allowance 20 and texts 95 and 120 give 125 and then 150. The order of the texts can
// matter: box 100, allowance 0 and texts 120, 130 give 130, because 130 equals the running width,
// while 130, 120 give 140.
int DropDownBredde(int boksBredde, const std::vector<int>& tekstBredder, int tillaeg) {
  int w = boksBredde;
  for (const int t : tekstBredder)
    if (t != w && t + tillaeg + 10 > w) w = t + tillaeg + 10;
  return w;
}

}  // namespace quarel::accounting
