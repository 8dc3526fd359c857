/*
 * Keeps two lists for choosing what to print, ListPrint with the chosen documents in order and
 * ListAll with the remaining ones, together with a row of on/off options. FillDocumentList builds
 * them from the saved selection, the available names and the settings. The move methods then shift
 * entries between or within the lists, and SaveOptions writes the result back. Standard texts
 * carry the prefix "STD-" while they are in the lists but are saved without it, so loading has to
 * work out again which kind a name is.
 */
#include "accounting/statements/udskriftsvalg.h"

#include <algorithm>

#include "accounting/statements/tekster.h"
#include "base/texts.h"

namespace quarel::accounting {

namespace {

// The position of a row is its index in Optioner, in loading as well as in saving. The true or
// false column is the value used when the setting cannot be read.
const TUdskriftsOption kOptioner[] = {
    {"chkSpec", "Specifikationer", "Spec", true, 4411},
    {"chkSpecPos", "Specifikationer i første kolonne", "SpecPos", false, 4415},
    {"chkExYear", "Sidste års tal", "ExYear", true, 4412},
    {"chkExYearKap", "Sidste års tal kapitalforklaring", "ExYearKap", true, 4418},
    {"chkNoZero", "Undertrykkelse af nul-beløb linier", "NoZero", true, 4413},
    {"chkBlankZero", "Udskriv blank i stedet for nul-beløb", "BlankZero", false, 4417},
    {"chkUdskOverEgenLinie", "Overskrift til udskrift på egen linie", "OverEgenLinie", true, 4414},
    {"chkExAarRaster", "Sidste års tal med grå baggrund", "RasterExAar", false, 4416},
    {"chkMaxTekst", "Maksimer tekstkolonne", "MaksimerTekst", true, 4423},
    {"chkMaxTekstSpec", "Maksimer specifikationstekster", "SpecMaksimerTekst", true, 4424},
    {"ChkFlytSpecOverskrift", "Standardspec: Kol.overskrift før overskrift", "SpecFlytOverskrift", true, 4425},
    {"chkAdskilKolonner", "Adskil beløbskolonner", "AdskilKolonner", false, 4426},
    {"ChkGrafik", "Udskriv grafisk (med linier/kasser/raster)", "Grafik", false, 0},
    {"chkUdpunkt", "Udskriv udpunkteret", "Udpunkt", false, 0},
};

// The index of the "ChkGrafik" row above, counted from 0; it must follow when rows are inserted
// before it.
constexpr std::size_t kGrafik = 12;

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Compares exactly, case included, unlike the merging of names in HentTekstNavne.
bool Har(const std::vector<std::string>& liste, const std::string& navn) {
  return std::find(liste.begin(), liste.end(), navn) != liste.end();
}

}  // namespace

std::span<const TUdskriftsOption> UdskriftsOptioner() { return kOptioner; }

// The two arguments bound the persons covered: (1, 1) gives the three statements of person 1, (2,
// 2) those of person 2, and (1, 2) all eight, since the common ones need both persons.
std::vector<std::string> HentOpgoerelsesNavne(int foerste, int sidste) {
  std::vector<std::string> navne;
  if (foerste == 1)
    navne.insert(navne.end(),
                 {"Indkomstopgørelse - Person 1", "Formueopgørelse - Person 1", "Kapitalforklaring - Person 1"});
  if (sidste == 2)
    navne.insert(navne.end(),
                 {"Indkomstopgørelse - Person 2", "Formueopgørelse - Person 2", "Kapitalforklaring - Person 2"});
  if (foerste == 1 && sidste == 2)
    navne.insert(navne.end(), {"Formueopgørelse - Fælles", "Kapitalforklaring - Fælles"});
  return navne;
}

// Only stores what it is given; FillDocumentList has to run before the lists and options are used.
TUdskriftsvalgModel::TUdskriftsvalgModel(TSettingContainer& indstillinger, base::TObjStringList& valgte,
                                         const base::TObjStringList* kundeTekster, TStandardMapper standardMapper,
                                         int foerste, int sidste, std::vector<std::string> virkNavne)
    : indstillinger_(indstillinger),
      valgte_(valgte),
      kundeTekster_(kundeTekster),
      standardMapper_(std::move(standardMapper)),
      foerste_(foerste),
      sidste_(sidste),
      virkNavne_(std::move(virkNavne)) {}

std::vector<std::string> TUdskriftsvalgModel::HentTekstNavne() const {
  // Sorted without regard to case, a name once: a customer text hides the standard text of its name.
  std::vector<std::pair<std::string, std::string>> navne;  // name, display text
  // The first spelling of a name wins, so the order of the calls below decides: a customer text
  // "Brev" added first keeps a standard text "BREV" out.
  const auto tilfoej = [&navne](const std::string& navn, const std::string& vist) {
    for (const auto& [n, v] : navne)
      if (base::UpperStr(n) == base::UpperStr(navn)) return;
    navne.emplace_back(navn, vist);
  };
  if (kundeTekster_ != nullptr)
    for (std::uint16_t i = 0; i < kundeTekster_->Count(); ++i)
      tilfoej(kundeTekster_->GetString(i), kundeTekster_->GetString(i));
  for (const TTekst& t : ListStandardTexts(standardMapper_)) tilfoej(t.Navn, "STD-" + t.Navn);
  // Sorts by the bare name rather than the shown one; otherwise the standard texts would all
  // gather under "STD-".
  std::stable_sort(navne.begin(), navne.end(),
                   [](const auto& a, const auto& b) { return base::CompareTextDanish(a.first, b.first) < 0; });
  std::vector<std::string> vist;
  for (const auto& [n, v] : navne) vist.push_back(v);
  return vist;
}

void TUdskriftsvalgModel::FillDocumentList() {
  const std::vector<std::string> opg = HentOpgoerelsesNavne(foerste_, sidste_);
  std::vector<std::string> kunde, standard;
  if (kundeTekster_ != nullptr)
    for (std::uint16_t i = 0; i < kundeTekster_->Count(); ++i) kunde.push_back(kundeTekster_->GetString(i));
  for (const TTekst& t : ListStandardTexts(standardMapper_)) standard.push_back(t.Navn);
  ListPrint.clear();
  ListAll.clear();
  for (std::uint16_t i = 0; i < valgte_.Count(); ++i) {
    const std::string navn = valgte_.GetString(i);
    // The order of the tests matters: a name that is both a customer text and a standard text is
    // listed without the prefix. A saved name that matches nothing, such as a statement of person
    // 2 when only person 1 is covered, is left out.
    if (Har(opg, navn) || Har(virkNavne_, navn) || Har(kunde, navn)) ListPrint.push_back(navn);
    else if (Har(standard, navn)) ListPrint.push_back("STD-" + navn);
  }
  // Pointers avoid copying the lists, and the cast gives both entries of the braced list the same
  // type.
  for (const std::vector<std::string>* kilde : {&opg, static_cast<const std::vector<std::string>*>(&virkNavne_)})
    for (const std::string& n : *kilde)
      if (!Har(ListPrint, n)) ListAll.push_back(n);
  for (const std::string& vist : HentTekstNavne()) {
    const std::string navn = vist.rfind("STD-", 0) == 0 ? vist.substr(4) : vist;
    // Both forms are checked, so a text already chosen under either one is not offered again.
    if (!Har(ListPrint, navn) && !Har(ListPrint, "STD-" + navn)) ListAll.push_back(vist);
  }
  Optioner.clear();
  for (const TUdskriftsOption& o : kOptioner) {
    // Starts from the default, which stands if the read throws. A value is pushed in either case,
    // which keeps the indexes in step with kOptioner.
    bool v = o.Standard;
    try {
      v = indstillinger_.Get<TBooleanSetting>(o.Setting).GetValue();
    } catch (const std::exception&) {}
    Optioner.push_back(v);
  }
}

// Available only while graphic printing is off; the size test makes the answer false before the
// options are loaded.
bool TUdskriftsvalgModel::UdpunktMuligt() const { return Optioner.size() > kGrafik && !Optioner[kGrafik]; }

void TUdskriftsvalgModel::FlytMellem(std::vector<std::string>& fra, std::vector<std::string>& til,
                                     std::vector<int> valgte) {
  // Sorted and without duplicates, the indexes can be taken from the highest down, so that an
  // erase does not shift those still to come. With A, B, C, D and the selection {2, 0, 2}, C goes
  // first and then A; inserting at the front restores the order A, C, and B, D stay behind.
  std::sort(valgte.begin(), valgte.end());
  valgte.erase(std::unique(valgte.begin(), valgte.end()), valgte.end());
  std::vector<std::string> flyttes;
  for (auto it = valgte.rbegin(); it != valgte.rend(); ++it) {
    const int i = *it;
    // Indexes outside the list and blank lines are passed over, so they stay out of the target
    // list.
    if (i < 0 || static_cast<std::size_t>(i) >= fra.size() || Blank(fra[static_cast<std::size_t>(i)])) continue;
    flyttes.insert(flyttes.begin(), fra[static_cast<std::size_t>(i)]);
    fra.erase(fra.begin() + i);
  }
  til.insert(til.end(), flyttes.begin(), flyttes.end());
}

void TUdskriftsvalgModel::Tilfoej(const std::vector<int>& valgte) { FlytMellem(ListAll, ListPrint, valgte); }
void TUdskriftsvalgModel::Fjern(const std::vector<int>& valgte) { FlytMellem(ListPrint, ListAll, valgte); }

void TUdskriftsvalgModel::TilfoejAlle() {
  std::vector<int> alle(ListAll.size());
  for (std::size_t i = 0; i < alle.size(); ++i) alle[i] = static_cast<int>(i);
  Tilfoej(alle);
}

void TUdskriftsvalgModel::FjernAlle() {
  std::vector<int> alle(ListPrint.size());
  for (std::size_t i = 0; i < alle.size(); ++i) alle[i] = static_cast<int>(i);
  Fjern(alle);
}

// The target position counts after the removal, which matters within one list: moving 0 to 2 in A,
// B, C gives B, C, A. A target outside the list, such as -1, appends, while a source outside it
// does nothing.
void TUdskriftsvalgModel::Flyt(bool fraAll, int fra, bool tilAll, int til) {
  std::vector<std::string>& kilde = fraAll ? ListAll : ListPrint;
  std::vector<std::string>& maal = tilAll ? ListAll : ListPrint;
  if (fra < 0 || static_cast<std::size_t>(fra) >= kilde.size()) return;
  // Copied before the erase, which would otherwise destroy the string.
  const std::string navn = kilde[static_cast<std::size_t>(fra)];
  kilde.erase(kilde.begin() + fra);
  if (til < 0 || static_cast<std::size_t>(til) > maal.size()) til = static_cast<int>(maal.size());
  maal.insert(maal.begin() + til, navn);
}

// Replaces the whole saved selection with ListPrint, so calling it before FillDocumentList would
// empty the selection.
void TUdskriftsvalgModel::SaveOptions() {
  valgte_.Clear();
  for (const std::string& n : ListPrint) valgte_.Add(n.rfind("STD-", 0) == 0 ? n.substr(4) : n);
  for (std::size_t i = 0; i < Optioner.size() && i < std::size(kOptioner); ++i) {
    // Caught per option, so one setting that cannot be written does not stop the rest.
    try {
      indstillinger_.Get<TBooleanSetting>(kOptioner[i].Setting).SetValue(Optioner[i]);
    } catch (const std::exception&) {}
  }
}

TOpgValg TUdskriftsvalgModel::HentValgteOpgoerelser() const {
  TOpgValg v;
  for (const std::string& navn : ListPrint) {
    const TOpgNavn* o = FindOpgoerelse(navn);
    // Business notes and texts share the list but are not statements, so they set no flag.
    if (o == nullptr) continue;
    // The person must lie within the range the model covers, and a common statement needs both.
    // With the range (1, 1), only entries of person 1 count. Person is then the index into the
    // flags, 0 being the common one.
    const bool ok = (o->Person == 1 && foerste_ == 1) || (o->Person == 2 && sidste_ == 2) ||
                    (o->Person == 0 && foerste_ == 1 && sidste_ == 2);
    if (ok) v.Af(o->Art)[static_cast<std::size_t>(o->Person)] = true;
  }
  return v;
}

}  // namespace quarel::accounting
