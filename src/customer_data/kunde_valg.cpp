/*
 * Runs the customer list behind the "Kundeliste" window: reading, sorting, marking, searching,
 * choosing a file, rebuilding the list from the customer files, and starting commands. Initialiser
 * picks the area and its list file and must come before the list is read; IndlaesListe then fills
 * liste_, and FyldGitter sorts it and clears the marks, so a row number holds only until the next
 * of these. Rebuilding goes from GenopbygKundeliste through ScanMappe and TilfoejKundefil to one
 * merged write. indlaest_, ubrugelig_ and genopbygningFejlet_ tell whether the list was read,
 * could not be read, or failed its last rebuild.
 */
#include "customer_data/kunde_valg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "base/dates.h"
#include "base/file_tests.h"
#include "base/obj_format.h"
#include "base/settings.h"
#include "platform/codec.h"
#include "platform/damaged_file.h"
#include "base/shared_file.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "base/ved_udgang.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/program_environment.h"
#include "customer_data/skat_kunde.h"
#include "platform/file_info.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::customer_data {

namespace {

std::string FilNavn(const std::string& sti) { return std::filesystem::path(sti).filename().string(); }
std::string MappeAf(const std::string& sti) { return std::filesystem::path(sti).parent_path().string(); }

using platform::Answer;
using platform::MessageKind;

constexpr const char* kTitel = "Kundeliste";

std::string Mappe(const std::string& rod, const std::string& navn) {
  return platform::joinPath(rod, navn);
}

// The day number of a date-time's day (days since 30 December 1899), when it has one.
std::optional<base::DayNo> DagAf(double dt) {
  // The two day counts start two days apart: 2.0 (1 January 1900) is day 0, and 45000.75 is day
  // 44998, the time of day being dropped. A date before day 0 or past the upper bound has no day
  // number.
  const double dag = std::floor(dt) - 2.0;
  if (dag < 0 || dag > 65378) return std::nullopt;
  return static_cast<base::DayNo>(dag);
}

// Value n of a "#1" value "#2" value ... text.
std::string Parameter(const std::string& p, int n) {
  // A text without "#1" is itself value 1, so a message with one value can be given the bare text.
  // With "#1K12#2ABC", value 2 starts after "#2" and runs to the end, as no "#3" follows: "ABC". A
  // number that is not in the text gives an empty value.
  if (p.find("#1") == std::string::npos) return n == 1 ? p : std::string();
  std::size_t start = 0;
  for (int i = 1; i <= n; ++i) {
    const std::size_t at = p.find("#" + std::to_string(i), start);
    if (at == std::string::npos) return {};
    start = at + 2;
  }
  const std::size_t end = p.find("#" + std::to_string(n + 1), start);
  return p.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// "%s" filled in order.
std::string Fyld(const std::string& tekst, const std::vector<std::string>& vaerdier) {
  std::string ud;
  std::size_t i = 0;
  for (std::size_t pos = 0; pos < tekst.size(); ++pos) {
    if (tekst.compare(pos, 2, "%s") == 0) {
      // A "%s" beyond the last value becomes empty. The values themselves are not searched again,
      // so a "%s" inside a customer's name stays as it is.
      ud += i < vaerdier.size() ? vaerdier[i] : std::string();
      ++i;
      ++pos;
    } else {
      ud += tekst[pos];
    }
  }
  return ud;
}

// A name folded as the file tests fold names to compare them without regard to case.
std::u32string FoldetNavn(std::u32string navn) {
  for (char32_t& c : navn) c = platform::foldNameChar(c);
  return navn;
}

// A list file that cannot be read is told once a run, naming it and what to do; the program goes on
// without its entries, and the file stays as it is.
void FortaelUlaeseligListe(const std::string& fil) {
  static std::set<std::string> fortalt;
  // The name is remembered before the message is shown, so each list file is told of once for as
  // long as the program runs.
  if (!fortalt.insert(fil).second) return;
  // An empty reason means that the file itself could be read, so its content is what failed and
  // the text for a damaged list is used instead.
  const std::string grund = platform::unreadableFileReason(fil);
  platform::userInteraction().showMessage(
      MessageKind::Error, kTitel,
      grund.empty() ? KundelisteBeskadigetTekst(fil)
                    : "Kundelisten " + fil + " " + grund +
                          ", så kundelisten kan ikke bruges. Flyt eller omdøb det, der står under navnet; derefter "
                          "kan listen opbygges igen fra kundefilerne med \"Genopbyg kundeliste\".");
}

// A date of the list as stored: empty for a date never set (day 0, not 1 January 1900) and for "no date".
std::string DatoEllerTom(base::DayNo dag) {
  return dag == 0 || dag == base::kNoDayNo ? std::string() : base::DayNoToStr(dag, "-", true);
}

}  // namespace

std::string OptDatoTekst(double optDato) {
  if (optDato == 0.0) return {};
  // 0 means not checked out. A stored value too far off to have a day number also gives an empty
  // text, not a made-up date.
  const auto dag = DagAf(optDato);
  return dag ? base::DayNoToStr(*dag, "-", true) : std::string();
}

std::string OptTidTekst(double optDato) {
  if (optDato == 0.0) return {};
  // The minutes begun are shown, as a clock shows them: 15:25:40 is 15:25, and 23:59:30 never the next midnight.
  const int minutter = std::clamp(static_cast<int>(std::floor((optDato - std::floor(optDato)) * 1440.0 + 1e-7)), 0, 1439);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutter / 60, minutter % 60);
  return buf;
}

// Lays out a "number#comment" entry for the løbenummer box: "1#Ingen kommentar" becomes six
// blanks, "1", ten blanks and the comment. Only the first # divides, so a comment may hold more of
// them; without one the whole text is the number.
std::string LoebLstLinje(const std::string& post) {
  const std::size_t hash = post.find('#');
  return std::string(6, ' ') + post.substr(0, hash) + std::string(10, ' ') +
         (hash == std::string::npos ? std::string() : post.substr(hash + 1));
}

// Reads the chosen numbers back from lines made by LoebLstLinje: the first character that is not a
// blank is the løbenummer. The lines of 1 and 3 give "13"; a line of blanks adds nothing.
std::string LoebLstValgte(const std::vector<std::string>& valgteLinjer) {
  std::string ud;
  for (const std::string& l : valgteLinjer) {
    const std::size_t i = l.find_first_not_of(' ');
    if (i != std::string::npos) ud += l[i];
  }
  return ud;
}

bool LoebLstValgTilladt(const std::string& valgte, std::size_t antalLinjer) {
  // Løbenummer 1 may only be chosen together with all the others. Of three lines, "23" and "123"
  // are allowed but "13" is not, as it has 1 among only two chosen.
  return valgte.find('1') == std::string::npos || valgte.size() == antalLinjer;
}

// Names the columns whose bits are set in maske, in the order of the table. Bit 1 has no name
// here, and Initialiser passes over it too.
std::vector<std::string> KolonneLinjer(std::uint16_t maske) {
  static const std::pair<int, const char*> kLinjer[] = {{0, "Kundenr."},      {2, "Navn"},
                                                        {3, "Oprettet af"},   {4, "Oprettet dato"},
                                                        {5, "Rettet af"},     {6, "Rettet dato"},
                                                        {7, "Hentet af"},     {8, "Hentet dato"}};
  std::vector<std::string> ud;
  for (const auto& [bit, tekst] : kLinjer)
    if ((maske & (1u << bit)) != 0) ud.emplace_back(tekst);
  return ud;
}

TfKundeValg::TfKundeValg(KundeValgOpsaetning opsaetning) : o_(std::move(opsaetning)) {
  o_.AarTekst = o_.AarTekst.substr(0, 4);
  const std::string ini = base::GetProgIniName();
  LbNrList = base::ReadBoolSetting(0, "", 1, "DefaultSetting", "LbNrList", ini, "DefaultSetting", "LbNrList", false,
                                   true);
  sortKnap_ = base::ReadIntSetting(0, "", 1, "Kundeliste", "SortKey", ini, "KundeListe", "Valgt", false, 102);
  // A stored button outside 101 to 108 falls back to 102, the customer number. Buttons 103 to 107
  // stand for the column kinds 2 to 6, so 103 sorts by name; the rest sort by kind 0. GemSortering
  // makes the same conversion the other way and must be changed along with this.
  if (sortKnap_ < 101 || sortKnap_ > 108) sortKnap_ = 102;
  faldende_ = base::ReadBoolSetting(0, "", 1, "Kundeliste", "SortDesc", ini, "KundeListe", "Sortering", false, false);
  sortArt_ = sortKnap_ >= 103 && sortKnap_ <= 107 ? sortKnap_ - 101 : 0;
  // arkivListeFil_ stays empty when there is no archive root, or when it is not a folder and the
  // year folder cannot be made. IndlaesListe then shows an empty archive, and GenopbygKundeliste
  // does nothing there.
  if (!o_.ArkivRod.empty() &&
      (base::IsDirectory(o_.ArkivRod) || (!o_.ArkivAarsMappe.empty() && platform::ensureFolder(o_.ArkivAarsMappe, 0700))))
    arkivListeFil_ = Mappe(o_.ArkivRod, kArkivKundelisteFil);
  lokalListeFil_ = Mappe(o_.LokalRod, kLokalKundelisteFil);
  // A write of a list cut short by a kill leaves its work file beside it, for the next start to remove.
  KundelisteBruges(lokalListeFil_);
  KundelisteBruges(arkivListeFil_);
}

void TfKundeValg::Initialiser(int mode, int aar, const std::string& aarCiffer, bool indlaes) {
  o_.AarCiffer = aarCiffer;
  aar_ = aar;
  // Any mode other than kArkiv counts as the local area, so mode_ holds one of the two values that
  // later tests tell apart.
  mode_ = mode == kArkiv ? kArkiv : kLokal;
  Resultat = 0;
  aktuelListeFil_ = mode_ == kLokal ? lokalListeFil_ : arkivListeFil_;
  kolonneAntal_ = mode_ == kLokal ? 7 : 5;
  maske_ = mode_ == kLokal ? kLokalMaske : kArkivMaske;
  kolonneArter_.fill(0);
  // Grid column 0 is the mark, so the data columns count from 1 and kolonneAntal_ includes the
  // mark: the local area has room for six data columns, the archive for four. They take the set
  // bits of the mask from the lowest up, and bits left over when the room is used get no column.
  int i = 1;
  for (int bit = 0; bit <= 8 && i < kolonneAntal_; ++bit)
    if (bit != 1 && (maske_ & (1u << bit)) != 0) kolonneArter_[static_cast<std::size_t>(i++)] = bit;
  // Without indlaes the list stays unread, which spares a caller that only saves or chooses
  // customers the reading of it; ListePost then looks the customer up in the file instead, unless
  // the list was read earlier.
  if (!indlaes) return;
  IndlaesListe();
  FyldGitter();
}

// Reads the current list file into liste_. A file that does not exist is an empty list and no
// error, while one that raises empties the list and sets ubrugelig_, which GenindlaesListe answers
// with a rebuild. A refused header is only told. The rows are not yet sorted here; that is left to
// FyldGitter.
void TfKundeValg::IndlaesListe() {
  indlaest_ = true;
  ubrugelig_ = false;
  if (!aktuelListeFil_.empty() && base::FileExistsAny(aktuelListeFil_)) {
    try {
      if (!liste_.LoadAllFromFile(aktuelListeFil_))
        platform::userInteraction().showMessage(MessageKind::Error, kTitel, "Kan ikke læse fra lokal kundeliste");
    } catch (const std::exception&) {
      // Told by the rebuild that meets it: the window's reload, or the one the list's opening makes.
      ubrugelig_ = true;
      liste_.Clear();
    }
  } else {
    liste_.Clear();
  }
  harPoster_ = liste_.Count() > 0;
  maerker_.assign(static_cast<std::size_t>(liste_.Count()), false);
}

bool TfKundeValg::OpdaterListe() {
  // A reload asked for from outside may try a rebuild again even if the last one failed.
  // GenindlaesListe alone does not reset this, so a list that cannot be rebuilt is not scanned for
  // and told of at each internal reload.
  genopbygningFejlet_ = false;
  return GenindlaesListe();
}

bool TfKundeValg::GenindlaesListe() {
  IndlaesListe();
  bool brugbar = !ubrugelig_;
  // A list that cannot be read is rebuilt once and then read again from the file, so that what is
  // shown is what was stored. The answer is whether the list could be read in the end.
  if (!brugbar && !genopbygningFejlet_) {
    try {
      GenopbygKundeliste();
      IndlaesListe();
      brugbar = !ubrugelig_;
    } catch (const std::exception& e) {
      platform::userInteraction().showMessage(MessageKind::Error, kTitel, e.what());
      // A rebuild that failed may have left liste_ cleared or half filled by the scan, so the file
      // is read again to replace it.
      IndlaesListe();
    }
  }
  FyldGitter();
  return brugbar;
}

void TfKundeValg::FyldGitter() {
  liste_.Sort(sortArt_, faldende_);
  // Marks belong to row numbers, not to customers. After sorting they would stand on other
  // customers, and a delete would then take the wrong ones, so they are all cleared.
  maerker_.assign(static_cast<std::size_t>(liste_.Count()), false);
  // Keeps the cursor on a row that exists after the list has shrunk: row 9 of a list now holding 5
  // becomes row 4. For an empty list it is 0, where GetEntry answers nil.
  AktuelRaekke = std::clamp(AktuelRaekke, 0, std::max(0, liste_.Count() - 1));
}

std::string TfKundeValg::Overskrift(int gridKolonne) const {
  if (gridKolonne <= 0 || gridKolonne >= kolonneAntal_) return {};
  switch (KolonneArt(gridKolonne)) {
    case 0: return "Kunde";
    case 1: return {};
    case 2: return "Navn" + std::string(23, ' ');
    case 3: return "Oprettet";
    case 4:
    case 6:
    case 8: return "Dato";
    case 5: return "Rettet";
    case 7: return "Optaget";
    default: return "Undefined";
  }
}

int TfKundeValg::KolonneBredde(int gridKolonne) const {
  static constexpr int kBredder[] = {10, 130, 150, 78, 0, 70, 66};
  // Column 4 depends on the area and is settled before the table is used, so the table's 0 for it
  // is never returned.
  if (gridKolonne == 4) return mode_ == kLokal ? 66 : 90;
  return gridKolonne >= 0 && gridKolonne < 7 ? kBredder[gridKolonne] : 10;
}

std::string TfKundeValg::CelleTekst(int raekke, int gridKolonne) const {
  const TPrvdKundeBlockObj* e = liste_.GetEntry(raekke);
  if (e == nullptr) return {};
  // The mark column comes first because column 0 has no entry of its own in the mask.
  if (gridKolonne == 0) return ErMaerket(raekke) ? "X" : "";
  switch (KolonneArt(gridKolonne)) {
    case 0: return e->GetKundeId();
    case 2: return e->GetNavn();
    case 3: return e->GetOprOpr();
    case 4: return DatoEllerTom(e->OprDato);
    case 5: return e->GetRetOpr();
    case 6: return DatoEllerTom(e->RetDato);
    case 7: return e->GetOptOpr();
    case 8: return e->OptDato == 0.0 ? std::string() : OptDatoTekst(e->OptDato) + " " + OptTidTekst(e->OptDato);
    default: return {};
  }
}

namespace {

// The text followed by blanks up to the width in characters; a longer text stays whole.
std::string Udfyldt(const std::string& tekst, std::size_t bredde) {
  // The width is counted in characters, not bytes. In UTF-8 a letter such as ø takes two bytes,
  // and counting those would shift the columns after a Danish name.
  const std::size_t n = platform::utf8Length(tekst);
  return n >= bredde ? tekst : tekst + std::string(bredde - n, ' ');
}

}  // namespace

// Makes the printed list in the order the window shows: a title, the headings, a rule and one line
// per customer. The widths 13, 32, 11 and 10 with three gaps of two blanks give lines of 72
// characters; a longer name is not cut, but pushes the rest of its line to the right.
std::vector<std::string> TfKundeValg::UdskriftLinjer(const std::string& datoTid) const {
  constexpr std::size_t kBredder[] = {13, 32, 11, 10};
  const auto linje = [&](const std::array<std::string, 4>& t) {
    std::string l;
    for (std::size_t i = 0; i < t.size(); ++i) l += (i == 0 ? "" : "  ") + Udfyldt(t[i], kBredder[i]);
    return l;
  };
  std::vector<std::string> linjer{"Udskrift af kundeliste fra " + o_.Titel + ". " + datoTid};
  linjer.push_back(linje({"Kundenummer", "Navn", "Oprettet af", "Rettet"}));
  linjer.push_back(linje({std::string(kBredder[0], '='), std::string(kBredder[1], '='), std::string(kBredder[2], '='),
                          std::string(kBredder[3], '=')}));
  for (int i = 0; i < liste_.Count(); ++i) {
    const TPrvdKundeBlockObj* e = liste_.GetEntry(i);
    // Under "Rettet" the date of the last change; a list entry without one shows none.
    const bool harDato = e->RetDato != 0 && e->RetDato != 65535;
    linjer.push_back(linje({e->GetKundeId(), e->GetNavn(), e->GetOprOpr(),
                            harDato ? base::DayNoToStr(e->RetDato, "-", true) : std::string()}));
  }
  return linjer;
}

void TfKundeValg::SorterEfterKolonne(int gridKolonne) {
  if (gridKolonne < 1 || gridKolonne >= kolonneAntal_) return;
  const int art = KolonneArt(gridKolonne);
  // Choosing the same column again turns the order round, while another column starts ascending.
  // From names ascending, a second click on the name gives descending, and a click on the number
  // then gives ascending.
  faldende_ = art == sortArt_ ? !faldende_ : false;
  sortArt_ = art;
  sortKnap_ = 101 + gridKolonne;
  FyldGitter();
}

void TfKundeValg::SkiftMaerke(int raekke) {
  if (raekke >= 0 && raekke < static_cast<int>(maerker_.size()))
    maerker_[static_cast<std::size_t>(raekke)] = !maerker_[static_cast<std::size_t>(raekke)];
}

bool TfKundeValg::ErMaerket(int raekke) const {
  return raekke >= 0 && raekke < static_cast<int>(maerker_.size()) && maerker_[static_cast<std::size_t>(raekke)];
}

void TfKundeValg::AfmarkerAlle() { std::fill(maerker_.begin(), maerker_.end(), false); }

void TfKundeValg::HurtigSoeg(const std::string& tegn) {
  // The quick search works only while the list is sorted by number or name, the two columns whose
  // beginnings it compares.
  if (sortArt_ != 0 && sortArt_ != 2) return;
  const std::string noegle = base::UpperStr(tegn);
  // The same key again goes on from the row below the cursor, so repeated presses of H step
  // through the customers on H. Another key starts from the top. The search does not wrap round,
  // and without a hit the cursor stays where it is.
  const int start = tegn == sidsteHurtigTegn_ ? AktuelRaekke + 1 : 0;
  sidsteHurtigTegn_ = tegn;
  for (int r = start; r < liste_.Count(); ++r) {
    const TPrvdKundeBlockObj* e = liste_.GetEntry(r);
    const std::string& tekst = sortArt_ == 0 ? e->GetKundeId() : e->GetNavn();
    if (tekst.empty()) continue;
    if (base::UpperStr(tekst).rfind(noegle, 0) == 0) {
      AktuelRaekke = r;
      return;
    }
  }
}

// Finds the text anywhere in the number (art 0) or the name (any other art), whatever its case,
// whereas HurtigSoeg looks only at the beginning. Unless fraStart is set it starts below the
// cursor, so that repeating it finds the next hit; false leaves the cursor alone.
bool TfKundeValg::Soeg(const std::string& tekst, int art, bool fraStart) {
  if (tekst.empty()) return false;
  const std::string noegle = base::UpperStr(tekst);
  for (int r = fraStart ? 0 : AktuelRaekke + 1; r < liste_.Count(); ++r) {
    const TPrvdKundeBlockObj* e = liste_.GetEntry(r);
    if (base::UpperStr(art == 0 ? e->GetKundeId() : e->GetNavn()).find(noegle) != std::string::npos) {
      AktuelRaekke = r;
      return true;
    }
  }
  return false;
}

// Puts the chosen customer's file name in valgtFil_, which stays empty if nothing was chosen. The
// number read from the list becomes part of a file name, so it is checked with ErGyldigtKundeId
// first.
bool TfKundeValg::VaelgAktuel(KundeValgDialoger& dialoger) {
  valgtFil_.clear();
  const TPrvdKundeBlockObj* e = liste_.GetEntry(AktuelRaekke);
  if (e == nullptr || !ErGyldigtKundeId(e->GetKundeId())) return false;
  // The list in memory may be old, so the entry is read again from the file: a customer removed by
  // another user meanwhile cannot be chosen, and the løbenummer is the one stored now.
  const auto frisk = liste_.LoadEntry(aktuelListeFil_, e->GetKundeId());
  if (!frisk) return false;
  const std::string stamme = frisk->GetKundeId() + "." + o_.AarCiffer + "D";
  if (LbNrList) {
    const std::vector<std::string> linjer = HentLoebenumre(frisk->GetKundeId());
    // The box is shown only when there are at least two to choose from. Customer K12 with year
    // digit 3 and the chosen line "2#Kladde" gives "K12.3D2"; with one file or none, the
    // løbenummer of the list entry is used instead.
    if (linjer.size() >= 2) {
      const auto valgt = dialoger.VaelgLoebenumre("Vælg specifikt løbenummer", false, false, linjer);
      if (!valgt || valgt->empty()) return false;
      valgtFil_ = stamme + valgt->substr(0, 1);
      return true;
    }
  }
  valgtFil_ = stamme + std::to_string(frisk->LoebeNr);
  return true;
}

// Looks a customer up in the list in memory if it has been read, otherwise in the local list file.
// The result points either into liste_ or at what frisk owns, so it must not be used after the
// list is changed or frisk is set again or gone. Nil means no such entry, no list file, or one
// that cannot be read.
const TPrvdKundeBlockObj* TfKundeValg::ListePost(const std::string& kundeId,
                                                  std::unique_ptr<TPrvdKundeBlockObj>& frisk) {
  if (indlaest_) return liste_.GetEntry(liste_.IndexOfName(kundeId));
  if (!base::FileExistsAny(lokalListeFil_)) return nullptr;
  try {
    frisk = liste_.LoadEntry(lokalListeFil_, kundeId);
  } catch (const std::exception&) {  // a list that cannot be read holds no entry to go by
  }
  return frisk.get();
}

bool TfKundeValg::GemListePost(TPrvdKundeBlockObj& post) {
  // Files are found whatever the case of their names: the customer is entered under its number as the
  // rebuild enters it, in the place of an entry that an earlier save made under the name's own case.
  const std::string somNavnet = post.GetKundeId();
  post.SetKundeId(base::UpperStr(somNavnet));
  std::vector<std::string> andenStavning;
  if (somNavnet != post.GetKundeId()) andenStavning.push_back(somNavnet);
  std::unique_ptr<TPrvdKundeBlockObj> frisk;
  const TPrvdKundeBlockObj* e = ListePost(post.GetKundeId(), frisk);
  if (e == nullptr && !andenStavning.empty()) e = ListePost(somNavnet, frisk);
  // Writing replaces the whole entry, so a save in an older year must not undo what a newer year
  // has set. If the list has the customer with 2013 and a file of 2012 is saved, the entry keeps
  // the name and year of 2013 and takes the other fields from the save.
  if (e != nullptr && e->Year > post.Year) {
    post.SetNavn(e->GetNavn());
    post.Year = e->Year;
  }
  const bool ny = !base::FileExistsAny(lokalListeFil_);
  // What stands under the list's name is no list: said once, and left as it is.
  if (!ny && !platform::unreadableFileReason(lokalListeFil_).empty()) {
    FortaelUlaeseligListe(lokalListeFil_);
    // Answers true although nothing was written: the user has been told why, and the caller is not
    // to report it as a failed write as well.
    return true;
  }
  bool ok = false;
  try {
    // The entry under the other spelling is taken out in the same locked update that writes the
    // new one, so no other user can see the customer twice or not at all.
    ok = liste_.SaveEntries(lokalListeFil_, ny, {&post}, andenStavning);
  } catch (const std::exception& ex) {
    // Making a new list file raises its errors while updating an existing one answers false. Both
    // end up in ErrorText, and from there in the entry, so the caller has one place to look.
    liste_.ErrorText = ex.what();
  }
  if (!ok) post.ErrorText = liste_.ErrorText;
  return ok;
}

// ---- rebuilding

int TfKundeValg::AarFraSti(const std::string& sti) {
  // The year is the name of the folder that holds the file: ".../2013/K12.3D1" gives 2013. A name
  // that is not four digits, or lies outside 1980 to 2100, gives 0. The digits are checked first,
  // as std::stoi would raise on other text.
  const std::string mappe = FilNavn(MappeAf(sti));
  if (mappe.size() != 4 || !std::all_of(mappe.begin(), mappe.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  const int aar = std::stoi(mappe);
  return aar >= 1980 && aar <= 2100 ? aar : 0;
}

// Makes a list entry from a customer file's master data, or nil when there is none; read errors
// reach the caller. "K12.3D1" gives customer K12 and løbenummer 1, so the last character of the
// name must be a digit. The check-out fields stay empty, because they exist only in the list.
std::unique_ptr<TPrvdKundeBlockObj> TfKundeValg::PostFraKundefil(const std::string& sti, std::uint16_t aar) {
  const std::unique_ptr<TPrvdStamdataObj> sd = LaesStamdata(sti);
  if (!sd) return nullptr;
  const std::string navn = FilNavn(sti);
  auto ny = std::make_unique<TPrvdKundeBlockObj>();
  ny->SetKundeId(base::UpperStr(navn.substr(0, navn.find('.'))));
  ny->LoebeNr = static_cast<std::uint16_t>(navn.back() - '0');
  ny->SetNavn(sd->Rec.Navn(1));
  ny->SetOprOpr(sd->Rec.OprOpr());
  ny->OprDato = sd->Rec.OprDato();
  ny->SetRetOpr(sd->Rec.RetOpr());
  ny->RetDato = sd->Rec.RetDato();
  ny->Year = aar;
  return ny;
}

bool TfKundeValg::OptagKundefil(const std::string& sti) {
  const std::string navn = FilNavn(sti);
  std::unique_ptr<TPrvdKundeBlockObj> frisk;
  // A customer already in the list is left as it is, even if the file holds newer data. True thus
  // means that the customer is in the list, and false that the file gave no entry or that it could
  // not be stored.
  if (ListePost(base::UpperStr(navn.substr(0, navn.find('.'))), frisk) != nullptr) return true;
  std::unique_ptr<TPrvdKundeBlockObj> post;
  try {
    post = PostFraKundefil(sti, static_cast<std::uint16_t>(aar_));
  } catch (const std::exception&) {
    return false;
  }
  return post && GemListePost(*post);
}

// Adds what one scanned file tells to the list being rebuilt. The scan meets a customer once for
// every year it has a file, in whatever order the folders come, so later files are weighed against
// the entry already there.
void TfKundeValg::TilfoejKundefil(const std::string& sti, std::uint16_t aar) {
  std::unique_ptr<TPrvdKundeBlockObj> ny;
  try {
    ny = PostFraKundefil(sti, aar);
  } catch (const std::exception&) {
    platform::userInteraction().showMessage(
        MessageKind::Error, kTitel,
        "Stamdata til kunde: " + sti +
            " kunne ikke læses.\r\n\r\nKunden er kun med i kundelisten, hvis stamdata findes i et \r\nandet "
            "indkomst år end det hvor fejlen er sket.");
    return;
  }
  if (!ny) return;
  TPrvdKundeBlockObj* e = nullptr;
  // During a rebuild the index answers the look-up, which spares a search through the whole list
  // for each file.
  if (scanIndeks_) {
    const auto i = scanIndeks_->find(ny->GetKundeId());
    if (i != scanIndeks_->end()) e = i->second;
  } else {
    e = liste_.GetEntry(liste_.IndexOfName(ny->GetKundeId()));
  }
  if (e == nullptr) {
    // The index must be given the entry before it is moved into the list, since ny is nil
    // afterwards. The pointer stays good, because only the ownership moves and not the entry
    // itself.
    if (scanIndeks_) scanIndeks_->emplace(ny->GetKundeId(), ny.get());
    liste_.Add(std::move(ny));
    return;
  }
  // Name and year come from the newest year, and within a year from the file changed last. An
  // entry of 2012 met by a file of 2013 takes that file's name and the year 2013.
  if (e->Year < ny->Year || (e->Year == ny->Year && e->RetDato < ny->RetDato)) {
    e->SetNavn(ny->GetNavn());
    e->Year = ny->Year;
  }
  // CopyTo replaces all stored fields, the check-out mark among them, and an entry made from a
  // file has no mark. An entry that is checked out is therefore passed over, or the customer would
  // appear free while someone has it.
  if (e->RetDato < ny->RetDato && e->GetOptOpr().empty()) ny->CopyTo(*e);
  // The scan hands in only files of løbenummer 1, so an entry naming a higher one is set back to
  // 1, a file that is known to exist.
  if (e->LoebeNr > ny->LoebeNr) e->LoebeNr = 1;
}

namespace {

bool KunCifre(const std::string& navn) {
  return !navn.empty() && std::all_of(navn.begin(), navn.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void ScanMappe(TfKundeValg& valg, const std::string& mappe, std::uint16_t aar, int programAar) {
  // One reading of the folder gives its year folders and its customer files.
  const std::vector<base::FolderEntry> indhold = base::FolderEntries(mappe);
  for (const base::FolderEntry& e : indhold) {
    // Only folders named with digits alone are entered, at any depth; other folders are passed
    // over with all that they hold.
    if (!e.isFolder || !KunCifre(e.name)) continue;
    int underAar = programAar;
    try {
      underAar = std::stoi(e.name);
    } catch (const std::exception&) {
    }
    // The folder's name becomes the year of the files in it: "2013" gives 2013. A number too large
    // for std::stoi, or above 65535, gives the program's own year instead, as the year is stored
    // in 16 bits.
    ScanMappe(valg, platform::joinPath(mappe, e.name), static_cast<std::uint16_t>(underAar > 65535 ? programAar : underAar),
              programAar);
  }
  int antal = 0;
  for (const base::FolderEntry& e : indhold) {
    // Only files of løbenummer 1 count, so a customer is entered once for each year and not once
    // for each løbenummer.
    if (e.isFolder || e.name.back() < '0' || e.name.back() > '9' || !base::FileNameMatches(e.name, "*.?D1")) continue;
    ++antal;
    platform::userInteraction().showWaiting("Opbygger kundeliste fra " + mappe + ". Antal: " + std::to_string(antal));
    try {
      valg.TilfoejKundefil(platform::joinPath(mappe, e.name), aar);
    } catch (const std::exception&) {  // one bad file does not stop the rebuild
    }
  }
}

// The customer numbers of the files "*.?D1" in the immediate subfolders of root, compared as the masks of
// the file tests compare names.
std::unordered_set<std::u32string> KunderIUndermapper(const std::string& rod) {
  std::unordered_set<std::u32string> kunder;
  for (const base::FolderEntry& m : base::FolderEntries(rod)) {
    if (!m.isFolder) continue;
    for (const base::FolderEntry& f : base::FolderEntries(platform::joinPath(rod, m.name))) {
      if (!base::FileNameMatches(f.name, "*.?D1")) continue;
      std::u32string navn = platform::utf8ToCodePoints(f.name);
      // Takes off the four characters that the mask has matched, so "K12.3D1" leaves K12. This is
      // done on code points, and the number is folded afterwards, so the list's numbers must be
      // folded the same way before they are looked up here.
      navn.resize(navn.size() - 4);
      kunder.insert(FoldetNavn(navn));
    }
  }
  return kunder;
}

// Files are found whatever the case of their names, so the spellings of one customer number are one
// customer: kept once, under the number as the scan enters it, with the check-out mark one of them holds.
void FoldStavemaader(TPrvdKundeListObj& liste) {
  std::unordered_map<std::string, TPrvdKundeBlockObj*> efterNummer;
  // The index moves on only when an entry is kept. Extract closes the gap, so the next entry then
  // stands at the same index.
  for (int i = 0; i < liste.Count();) {
    TPrvdKundeBlockObj* e = liste.GetEntry(i);
    const std::string nummer = base::UpperStr(e->GetKundeId());
    const auto [fundet, forst] = efterNummer.emplace(nummer, e);
    if (forst) {
      e->SetKundeId(nummer);
      ++i;
      continue;
    }
    TPrvdKundeBlockObj* f = fundet->second;
    // The first spelling wins, unless only the later one is checked out: then its whole entry is
    // taken over, mark and date together. This must come before the Extract below, whose result is
    // dropped and so frees the entry.
    if (f->GetOptOpr().empty() && !e->GetOptOpr().empty()) {
      e->CopyTo(*f);
      f->SetKundeId(nummer);
    }
    liste.Extract(i);
  }
}

}  // namespace

// Rebuilds the current list from the customer files and writes it in one step. The local list is
// made from the files alone. The archive list starts from its old entries, because the check-out
// marks are stored nowhere in the customer files. Errors of the final write reach the caller.
void TfKundeValg::GenopbygKundeliste() {
  auto& ui = platform::userInteraction();
  const std::string rod = mode_ == kLokal ? o_.LokalRod : o_.ArkivRod;
  if (aktuelListeFil_.empty() || rod.empty()) return;
  liste_.Clear();
  indlaest_ = true;
  // Set at the start and cleared only after the write, so every early return or exception leaves
  // it standing. GenindlaesListe then does not start another rebuild by itself.
  genopbygningFejlet_ = true;
  // What the list file holds as the scan begins: what other users write into it meanwhile is told from it.
  // A list that could not be read is written over as a whole.
  std::unique_ptr<TPrvdKundeListObj> foer = std::make_unique<TPrvdKundeListObj>();
  bool listeFindes = base::FileExistsAny(aktuelListeFil_);
  // A list file the user may not read is moved out of the way as it is, for the new one; what cannot be
  // moved so (a folder, a pipe, a link) is told and left.
  std::string ulaeselig, lagtTilSide;
  if (listeFindes) ulaeselig = platform::unreadableFileReason(aktuelListeFil_);
  if (!ulaeselig.empty()) {
    lagtTilSide = platform::moveUnreadableFileAside(aktuelListeFil_);
    if (lagtTilSide.empty()) {
      FortaelUlaeseligListe(aktuelListeFil_);
      return;
    }
    // The file has been moved away, so the rest goes on as for a list that does not exist, with
    // foer empty and not nil: entries others write in the meantime are still kept.
    listeFindes = false;
  }
  if (mode_ == kArkiv && listeFindes) {
    bool laest = false;
    try {
      laest = liste_.LoadAllFromFile(aktuelListeFil_);
    } catch (const std::exception&) {  // a damaged list holds nothing to prune: the scan makes it anew
      liste_.Clear();
    }
    // Nil makes SaveAllMerged write the list as it is. With an empty foer, everything in the old
    // file would instead count as added by others and be carried over.
    if (!laest) foer.reset();
    ui.beginProgress("Undersøger kundeliste...");
    const std::unordered_set<std::u32string> iArkivet = KunderIUndermapper(rod);
    std::vector<std::string> fjern;
    const int n = liste_.Count();
    for (int i = 0; i < n; ++i) {
      ui.setProgress(n > 0 ? (i + 1) * 100 / n : 100);
      const std::string& id = liste_.GetEntry(i)->GetKundeId();
      // Drops entries whose number cannot be part of a file name, and those with no file of
      // løbenummer 1 in any folder directly under the archive. Both sides are folded, so K12 in
      // the list matches k12.3D1 on disk.
      if (!ErGyldigtKundeId(id) || iArkivet.count(FoldetNavn(platform::utf8ToCodePoints(id))) == 0) fjern.push_back(id);
    }
    if (!fjern.empty()) {
      if (!liste_.DeleteEntries(aktuelListeFil_, fjern))
        ui.showMessage(MessageKind::Error, kTitel, "Fejl ved sletning af kunde fra kundeliste");
      const std::unordered_set<std::string> fjernes(fjern.begin(), fjern.end());
      // Runs from the end, because Extract moves the later entries down; going forward would skip
      // the one after each removal.
      for (int i = liste_.Count() - 1; i >= 0; --i)
        if (fjernes.count(liste_.GetEntry(i)->GetKundeId()) != 0) liste_.Extract(i);
    }
    ui.endProgress();
    // The snapshot is taken after the pruning and before the changes below. A freed reservation or
    // a folded spelling then differs from foer as this user's own change, while a difference
    // between foer and the file is what others have written.
    if (foer) liste_.CopyTo(*foer);
    // A reservation left by a transfer that never ended (a program killed, a list write refused) frees its
    // customer again.
    for (int i = 0; i < liste_.Count(); ++i) {
      TPrvdKundeBlockObj* e = liste_.GetEntry(i);
      if (e->GetOptOpr() != "@@@") continue;
      e->SetOptOpr("");
      e->OptDato = 0;
    }
    FoldStavemaader(liste_);
  } else if (listeFindes) {
    try {
      // The old local list is read into foer only, not into liste_, so its entries serve to tell
      // what others change and do not enter the new list by themselves.
      if (!foer->LoadAllFromFile(aktuelListeFil_)) foer.reset();
    } catch (const std::exception&) {
      foer.reset();
    }
  }
  {
    // Takes the waiting text down however the block is left, also when the write raises.
    base::VedUdgang skjul([&ui] { ui.hideWaiting(); });
    ui.showWaiting("Opbygger kundeliste...");
    {
      // The scan looks each file's customer up by number, the first entry of a number as the list's own look-up.
      std::unordered_map<std::string, TPrvdKundeBlockObj*> indeks;
      for (int i = 0; i < liste_.Count(); ++i) indeks.emplace(liste_.GetEntry(i)->GetKundeId(), liste_.GetEntry(i));
      scanIndeks_ = &indeks;
      // scanIndeks_ points at a local map. The guard is declared after the map and so runs before
      // the map is destroyed, also on an exception, and TilfoejKundefil never sees a pointer to a
      // map that is gone.
      base::VedUdgang slut([this] { scanIndeks_ = nullptr; });
      // Files directly in the root belong to no year folder and get year 0, so a file of the same
      // customer in a year folder overrules their name and year.
      ScanMappe(*this, rod, 0, aar_);
    }
    try {
      liste_.SaveAllMerged(aktuelListeFil_, foer.get());
    } catch (const platform::IoError& e) {
      // Where the old list went is told with what stopped the new one.
      std::string aarsag = SkrivefejlTekst(aktuelListeFil_, e);
      // The cause is the Danish text for the write error where there is one, otherwise the error's
      // own message. It is worded as the second half of a sentence, to follow what became of the
      // old list.
      aarsag = ", men en ny kundeliste kan ikke skrives" + (aarsag.empty() ? ": " + std::string(e.what()) : ". " + aarsag);
      if (!lagtTilSide.empty())
        throw platform::IoError(
            "Kundelisten " + aktuelListeFil_ + " " + ulaeselig + ". Den er flyttet til side som " + lagtTilSide + aarsag,
            e.code());
      if (!liste_.BeskadigetGemtSom.empty())
        throw platform::IoError("Kundelisten " + aktuelListeFil_ + " var beskadiget. En kopi af den er gemt som " +
                                    liste_.BeskadigetGemtSom + aarsag,
                                e.code());
      // The old list was neither moved nor copied, so there is nothing to add and the error goes
      // on unchanged.
      throw;
    }
  }
  genopbygningFejlet_ = false;
  if (!lagtTilSide.empty())
    ui.showMessage(MessageKind::Warning, kTitel,
                   "Kundelisten " + aktuelListeFil_ + " " + ulaeselig + ". Den er flyttet til side som " + lagtTilSide +
                       ", og en ny kundeliste er bygget op fra kundefilerne.");
  else if (!liste_.BeskadigetGemtSom.empty())
    ui.showMessage(MessageKind::Warning, kTitel,
                   "Kundelisten " + aktuelListeFil_ + " var beskadiget. Den er gemt som " + liste_.BeskadigetGemtSom +
                       ", og en ny kundeliste er bygget op fra kundefilerne.");
}

namespace {

// The names of a customer's løbenummer files as they may be spelt: as the program writes them, and all in
// lower or upper case as another system may have copied them.
std::vector<std::string> Stavemaader(const std::string& stamme) {
  // The program's own spelling comes first, and a spelling equal to one already there is left out:
  // K12.3D1 is its own upper case, so only K12.3D1 and k12.3d1 are tried.
  std::vector<std::string> ud{stamme};
  std::string smaa = stamme, store = stamme;
  for (char& c : smaa) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : store) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const std::string& v : {smaa, store})
    if (std::find(ud.begin(), ud.end(), v) == ud.end()) ud.push_back(v);
  return ud;
}

}  // namespace

// Gives one "number#comment" line for each løbenummer file the customer has in the area's year
// folder, as LoebLstLinje and VaelgAktuel take them apart. A number that may not enter a file name
// gives no lines, before any path is made from it.
std::vector<std::string> TfKundeValg::HentLoebenumre(const std::string& kundeId) {
  std::vector<std::string> linjer;
  if (!ErGyldigtKundeId(kundeId)) return linjer;
  const std::string mappe = mode_ == kLokal ? o_.LokalAarsMappe : o_.ArkivAarsMappe;
  // The nine names are asked for one by one: the year folder of a large office is never read whole.
  for (char d = '1'; d <= '9'; ++d) {
    const std::string navn = base::ExistingSpelling(mappe, Stavemaader(kundeId + "." + o_.AarCiffer + "D" + d));
    if (navn.empty()) continue;
    const std::string sti = platform::joinPath(mappe, navn);
    // Stands when the file has no comment block of either kind, or cannot be read.
    std::string kommentar = "Ingen kommentar";
    try {
      if (auto lbnr = LaesLbnrKommentar(sti)) {
        kommentar = lbnr->Kommentar.GetValue();
      } else if (auto skat = LaesSkatKundeBlok(sti)) {
        kommentar = skat->KundeObj().Kommentar().GetValue();
        // The comment was found only in the tax block, so it is also stored as a comment block of
        // its own, where the next look finds it first. Listing the numbers thus writes to customer
        // files unless IngenTilbageskrivning is set; a failed write is told but does not remove
        // the line.
        if (!IngenTilbageskrivning) {
          TPrvdLbnrKommentarObj blok;
          blok.Kommentar.SetValue(kommentar);
          if (!GemLbnrKommentar(sti, blok))
            platform::userInteraction().showMessage(MessageKind::Error, kTitel,
                                                    "Fejl ved skrivning af data. Genstart programmet.");
        }
      }
    } catch (const std::exception&) {  // an unreadable file still has its løbenummer
    }
    linjer.push_back(std::string(1, d) + "#" + kommentar);
  }
  if (linjer.size() > 1) std::sort(linjer.begin(), linjer.end());
  return linjer;
}

// ---- boxes

std::string TfKundeValg::FejlTekst(int nummer) {
  switch (nummer) {
    case 1: return "Kan ikke skrive til lokal kundeliste";
    case 2: return "Kan ikke læse fra lokal kundeliste";
    case 10: return "Kunde findes ikke";
    case 20: return "Fejl ved sletning af kunde fra kundeliste";
    case 21: return "Fejl ved sletning af kundefil";
    case 40: return "Kopiering mislykkedes";
    case 50: return "Kan ikke skrive til arkiv kundeliste";
    case 60: return "Denne funktion kan kun udføres fra lokalområdet";
    case 61: return "Denne funktion kan kun udføres fra arkivet";
    case 70:
      return "Der er uoverensstemmelse mellem kunderne i arkivet og arkivlisten.\rArkivlisten skal genopbygges før "
             "funktionen kan udføres.";
    case 72: return "Kunne ikke oprette biblioteket: ";
    default: return "Ugyldigt fejlnummer";
  }
}

void TfKundeValg::VisFejl(int nummer, const std::string& ekstra) const {
  auto& ui = platform::userInteraction();
  // The busy state and the waiting text are taken down first, so that they do not stand over a
  // message the user has to answer.
  ui.setBusy(false);
  ui.hideWaiting();
  ui.showMessage(MessageKind::Error, kTitel, FejlTekst(nummer) + "\r" + ekstra);
}

std::string TfKundeValg::BeskedTekst(int nummer, const std::string& p) {
  std::vector<std::string> v;
  // Up to four values are taken from p and fill the text in order. Message 160 with "#1K12#2ABC"
  // becomes "Kunden K12 er hentet af ABC og kan derfor ikke slettes". Message 180 can be given
  // just "K12", as a text without "#1" is value 1.
  for (int i = 1; i <= 4; ++i) v.push_back(Parameter(p, i));
  switch (nummer) {
    case 100:
      return Fyld("Kunde med ID %s er tidligere hentet i arkivet af dig selv,\rd. %s klokken %s. Ønsker du at "
                  "overskrive den eksisterende kunde i arkivet?",
                  v);
    case 110:
      return Fyld("Kunden med ID %s findes i arkivet, men er tidligere hentet af %s og er derfor optaget.\rKunden "
                  "blev hentet d. %s  klokken %s .",
                  v);
    case 111:
      return Fyld("Kunden med ID %s findes i arkivet, men kan ikke overskrives.\rØnskes dette, skal den først "
                  "slettes i arkivet.",
                  v);
    case 120:
      return Fyld("Kunde ID %s er tidligere hentet af dig selv, og kan derfor ikke hentes fra arkivet.\rKunden "
                  "blev hentet %s\rDu skal frigive kunden i arkivet før du kan hente.",
                  v);
    case 130:
      return Fyld("Kunde ID %s benyttes af %s og kan derfor ikke hentes fra arkivet.\rKunden har været optaget "
                  "siden %s",
                  v);
    case 140: return Fyld("Kunde ID %s findes i forvejen i den lokale kundeliste - ønskes kunden overskrevet?", v);
    case 150:
      return Fyld("Ønsker du at slette kunde \"%s\"?\r(Dette vil slette kundefilen for alle år i QV:Zori og "
                  "QV:Værdipapir)",
                  v);
    case 151: return "Dette vil slette kunden PERMANENT fra arkivet. Fortsæt?";
    case 152:
      return Fyld("Ønsker du at slette kunde \"%s\"?\r(Dette vil slette kundefilen i QV:Zori %s og QV:Værdipapir %s)",
                  v);
    case 153:
      return Fyld(
          "Ønsker du at slette kunde \"%s\"?\r(Dette vil slette løbenummeret i QV:Zori %s og QV:Værdipapir %s)", v);
    case 160: return Fyld("Kunden %s er hentet af %s og kan derfor ikke slettes", v);
    case 170: return Fyld("Kunden %s er hentet af %s og kan derfor ikke frigives", v);
    case 180: return Fyld("%s er nu slettet!", v);
    case 181: return Fyld("Datafil til %s er ikke fundet. Data er derfor ikke slettet!", v);
    case 182: return Fyld("Filen %s er låst af en anden bruger og kan ikke slettes!", v);
    case 193: return Fyld("%s er nu slettet i indeværende år!", v);
    case 194: return Fyld("Visse løbenumre for '%s' er nu slettet i indeværende år!", v);
    case 500: return "Der skete en ukendt fejl under udførelse af funktionen";
    default: return "Ugyldigt message-nummer";
  }
}

Answer TfKundeValg::VisBesked(int nummer, MessageKind art, const std::string& parametre, unsigned knapper,
                              Answer standard) const {
  auto& ui = platform::userInteraction();
  ui.setBusy(false);
  const std::string tekst = BeskedTekst(nummer, parametre);
  // With Ok as the only button there is nothing to ask, so standard is not used and the answer is
  // Ok.
  if (knapper == platform::Ok) {
    ui.showMessage(art, kTitel, tekst);
    return Answer::Ok;
  }
  return ui.ask(art, kTitel, tekst, knapper, standard);
}

void TfKundeValg::GemSortering() const {
  // Turns the column kind into the button number that the constructor reads: kind 3 is stored as
  // 104 and read back as 3. Kinds 7 and 8 have no button there and are stored as 102, so the next
  // start sorts by customer number.
  const int knap = sortArt_ == 0 ? 102 : (sortArt_ >= 2 && sortArt_ <= 6 ? sortArt_ + 101 : 102);
  bool advaret = false;
  bool ok = true;
  base::WriteBoolSetting(true, 0, "", 1, "Kundeliste", "SortDesc", true, "", "", "", faldende_, advaret, ok);
  base::WriteIntSetting(true, 0, "", 1, "Kundeliste", "SortKey", true, "", "", "", knap, advaret, ok);
}

// ---- commands (the steps of each command are in kunde_kommandoer.cpp)

std::vector<std::string> TfKundeValg::MaerkedeKunder() const {
  std::vector<std::string> ud;
  for (int r = 0; r < liste_.Count(); ++r)
    if (ErMaerket(r)) ud.push_back(liste_.GetEntry(r)->GetKundeId());
  return ud;
}

void TfKundeValg::UdfoerKommando(int tag, KundeValgDialoger& dialoger) {
  genopbygningFejlet_ = false;
  const TPrvdKundeBlockObj* aktuel = liste_.GetEntry(AktuelRaekke);
  // The number is copied now, because the reload at the end replaces the entries and aktuel would
  // then point at a freed one.
  const std::string aktuelKunde = aktuel != nullptr ? aktuel->GetKundeId() : std::string();
  std::vector<std::string> kunder = MaerkedeKunder();
  const bool flere = kunder.size() > 1;
  // Without marks the command applies to the customer under the cursor; as soon as one is marked,
  // the cursor no longer counts.
  if (kunder.empty())
    if (const TPrvdKundeBlockObj* e = liste_.GetEntry(AktuelRaekke)) kunder.push_back(e->GetKundeId());
  if (!kunder.empty() && tag != kArkiver && tag != kHentTilLokal && tag != kFrigiv && tag != kSlet) {
    VisBesked(500, MessageKind::Error, "", platform::Ok, Answer::Ok);
    return;
  }
  int valg = -1;
  // Deleting several customers asks once, before the first is touched, what is to be deleted. A
  // negative answer cancels the whole command with nothing changed, and the marks are still there.
  if (tag == kSlet && flere) {
    valg = dialoger.SletValg("Valgte kunder", o_.AarTekst, true, false);
    if (valg < 0) return;
  }
  bool jaTilAlle = false;
  Koer(tag, kunder, flere, jaTilAlle, valg, &dialoger, flere);
  // Reads the list again whatever the command achieved, since it may have carried out a part. This
  // also clears the marks.
  GenindlaesListe();
  // The cursor stays on its customer; on the row it was on when the command took the customer away.
  if (const int i = liste_.IndexOfName(aktuelKunde); !aktuelKunde.empty() && i >= 0) AktuelRaekke = i;
}

// Runs the archiving step for one customer outside the window, without dialogs (nil) and without
// reading the list again afterwards. One number goes in, so front() is its result; the two methods
// below do the same for their commands.
bool TfKundeValg::ArkiverKunde(const std::string& kundeId) {
  bool jaTilAlle = false;
  return Koer(kArkiver, {kundeId}, false, jaTilAlle, -1, nullptr, false).front();
}

bool TfKundeValg::HentKundeFraArkiv(const std::string& kundeId) {
  bool jaTilAlle = false;
  return Koer(kHentTilLokal, {kundeId}, false, jaTilAlle, -1, nullptr, false).front();
}

bool TfKundeValg::FrigivKunde(const std::string& kundeId) {
  bool jaTilAlle = false;
  return Koer(kFrigiv, {kundeId}, false, jaTilAlle, -1, nullptr, false).front();
}

// For a caller that deletes customers one at a time. jaTilAlle is passed by reference, so a yes to
// all given for one customer can hold for the next call. After a successful delete the list is
// read again, which changes rows and clears marks, so the caller must go by customer numbers.
bool TfKundeValg::SletKunde(const std::string& kundeId, bool flere, bool& jaTilAlle, int valg,
                            KundeValgDialoger& dialoger) {
  const bool slettet = Koer(kSlet, {kundeId}, flere, jaTilAlle, valg, &dialoger, false).front();
  if (slettet) GenindlaesListe();
  return slettet;
}

bool TfKundeValg::SikrMappe(const std::string& mappe) const {
  // An existing folder is enough, otherwise it is made. When that fails the user is told here,
  // with the folder's name, so the caller only has to stop.
  if (base::IsDirectory(mappe) || platform::ensureFolder(mappe, 0700)) return true;
  VisFejl(72, mappe);
  return false;
}

}  // namespace quarel::customer_data
