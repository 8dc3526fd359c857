/*
 * Copies values between the settings container and the plain strings that two settings dialogs
 * edit. InitDialog and FormCreate fill the strings, the dialogs change them, and GemDialog and Gem
 * write them back, so the loading call has to come first. Margins are read as whole numbers and
 * fall back to a kept value, while font names and sizes pass through as typed. Typography choices
 * are stored as codes that follow from a caption's position in its table row.
 */
#include "accounting/statements/udskrift_dialoger.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace quarel::accounting {

namespace {

// A whole number as typed (blanks around it allowed), or none.
std::optional<std::int32_t> Heltal(const std::string& tekst) {
  // The whole trimmed text must be a number that fits 32 bits: " +12 " gives 12, while "12 mm", a
  // lone "+" and an empty text give none. The plus is skipped by hand because from_chars does not
  // accept one.
  std::size_t a = tekst.find_first_not_of(' ');
  if (a == std::string::npos) return std::nullopt;
  const std::size_t b = tekst.find_last_not_of(' ') + 1;
  if (tekst[a] == '+') ++a;
  std::int32_t v = 0;
  const auto [p, ec] = std::from_chars(tekst.data() + a, tekst.data() + b, v);
  if (ec != std::errc() || p != tekst.data() + b) return std::nullopt;
  return v;
}

// The row number is also the index into Navne and Stoerrelser. The edit names and the setting
// names can differ: what "SpeFont" edits is stored under "SpecGenFont", and "SpecFont" belongs to
// the row below.
const TFontRaekke kRaekker[] = {
    {"Generelt", "GenFont", "GenStr", "GenerelFont", "GenerelStr"},
    {"Specifikation generelt", "SpeFont", "SpeStr", "SpecGenFont", "SpecGenStr"},
    {"Specifikation Værdipapirer", "VrdFont", "VrdStr", "SpecFont", "SpecStr"},
    {"Specifikation flere kolonner, fx bil, bank", "BilFont", "BilStr", "BilFont", "BilStr"},
    {"Specifikation overskrift", "HeaderFont", "HeaderStr", "HeaderFont", "HeaderStr"},
    {"Særlig specifikation kolonneoverskrift", "ColHeaderFont", "ColHeaderStr", "ColHeaderFont", "ColHeaderStr"},
    {"Specifikation flere kolonner, fx bil kolonneoverskrift", "BilColHeaderFont", "BilColHeaderStr",
     "BilColHeaderFont", "BilColHeaderStr"},
    {"Overskrift på udskrift", "OverFont", "OverStr", "UdskOverFont", "UdskOverStr"},
    {"Standardspecifikation kolonneoverskrift", "StdColHeaderFont", "StdColHeaderStr", "StdColHeaderFont",
     "StdColHeaderStr"},
};

// A caption's position is its stored code, so reordering these would change what already saved
// settings mean.
const std::vector<const char*> kKolonneOver = {"Normtype-understreg", "Normtype-fed", "Normtype-understreg-fed"};

// The typography rows take the captions of the font rows of the same texts.
const TTypoValg kTypo[] = {
    {"cmbTypo1", "HeaderTypo", "Specifikation overskrift", nullptr, {"Normtype", "Normtype-fed"}},
    {"cmbTypo2", "ColHeaderTypo", "Særlig specifikation kolonneoverskrift", nullptr, kKolonneOver},
    {"cmbTypo5", "BilColHeaderTypo", "Specifikation flere kolonner, fx bil kolonneoverskrift", nullptr, kKolonneOver},
    {"CmbTypo7", "StdColHeaderTypo", "Standardspecifikation kolonneoverskrift", nullptr, kKolonneOver},
    {"cmbTypo3",
     "MellemsumTypo",
     "Specifikation mellemsum",
     "Specifikationer - specielle linietyper",
     {"Sumtype", "Normtype-fed", "Sumtype-fed tekst"}},
    {"cmbTypo4",
     "SumTypo",
     "Specifikation sum",
     nullptr,
     {"Sumtype", "Sumtype 2", "Normtype-fed", "Sumtype-fed tekst-dobbelt understreg", "Sumtype-fed tekst"}},
    {"cmbtypo6",
     "UdskOverTypo",
     "Overskrift på udskrift",
     nullptr,
     {"UDSKRIFTOVER1VENSTRE", "UDSKRIFTOVER1CENTER", "UDSKRIFTOVER2VENSTRE", "UDSKRIFTOVER2CENTER",
      "UDSKRIFTOVER3VENSTRE"}},
};

}  // namespace

void TMarginModel::InitDialog() {
  for (std::size_t i = 0; i < kNavne.size(); ++i) {
    gemt_[i] = c_.Get<TIntegerSetting>(kNavne[i]).GetValue();
    Tekster[i] = std::to_string(gemt_[i]);
  }
}

// With 20 kept, the text "abc" reads as 20, so it neither counts as a change nor alters the
// setting.
std::int32_t TMarginModel::Laest(std::size_t i) const { return Heltal(Tekster[i]).value_or(gemt_[i]); }

bool TMarginModel::DialogAendret() const {
  for (std::size_t i = 0; i < kNavne.size(); ++i)
    if (Laest(i) != gemt_[i]) return true;
  return false;
}

void TMarginModel::GemDialog() {
  for (std::size_t i = 0; i < kNavne.size(); ++i) {
    std::int32_t v = Laest(i);
    // Only the distances from the edge cannot be negative; a margin may reach into the printer's own.
    if (i >= 4) v = std::max(v, 0);
    c_.Get<TIntegerSetting>(kNavne[i]).SetValue(v);
    // The stored value becomes the new fallback and the new base for DialogAendret.
    gemt_[i] = v;
  }
}

std::span<const TFontRaekke> FontRaekker() { return kRaekker; }
std::span<const TTypoValg> TypoValg() { return kTypo; }

// The codes count from 1: for HeaderTypo, "Type-2" gives index 1, "Normtype-fed". The match is
// exact, including case.
std::string TFontModel::TypoCaption(const TTypoValg& v, const std::string& kode) {
  for (std::size_t i = 0; i < v.Tekster.size(); ++i)
    if (kode == "Type-" + std::to_string(i + 1)) return v.Tekster[i];
  return {};
}

std::string TFontModel::TypoCode(const TTypoValg& v, const std::string& tekst) {
  for (std::size_t i = 0; i < v.Tekster.size(); ++i)
    if (tekst == v.Tekster[i]) return "Type-" + std::to_string(i + 1);
  return {};
}

void TFontModel::FormCreate() {
  // Cleared first, so that a second call does not append rows and break the match between index
  // and table row.
  Navne.clear();
  Stoerrelser.clear();
  Typo.clear();
  for (const TFontRaekke& r : kRaekker) {
    Navne.push_back(c_.Get<TStringSetting>(r.Navn).GetValue());
    Stoerrelser.push_back(c_.Get<TStringSetting>(r.Str).GetValue());
  }
  for (const TTypoValg& v : kTypo) Typo.push_back(TypoCaption(v, c_.Get<TStringSetting>(v.Setting).GetValue()));
}

// Needs the vectors FormCreate filled: at() throws on a missing row, and rows written before that
// stay stored.
void TFontModel::Gem() {
  for (std::size_t i = 0; i < std::size(kRaekker); ++i) {
    c_.Get<TStringSetting>(kRaekker[i].Navn).SetValue(Navne.at(i));
    c_.Get<TStringSetting>(kRaekker[i].Str).SetValue(Stoerrelser.at(i));
  }
  for (std::size_t i = 0; i < std::size(kTypo); ++i)
    c_.Get<TStringSetting>(kTypo[i].Setting).SetValue(TypoCode(kTypo[i], Typo.at(i)));
}

// The size stays text in the setting and is parsed only here, so "10,5" gives 11. A row outside
// the list throws.
int TFontModel::Stoerrelse(std::size_t raekke) const { return Heltal(Stoerrelser.at(raekke)).value_or(11); }

}  // namespace quarel::accounting
