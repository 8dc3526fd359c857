/*
 * Keeps a list of a customer's numbered files in step with the folder. LbNrValg holds the list and
 * the selection and passes every change to a TLbNrDlg, which works on the file and reports back
 * through the entry's Nr, where -1 means that the number has no usable file. The dialog needs its
 * folder from SaetMappe before LbNrValg::SaetFilnavn reads the entries. TSkatLbNrDlg replaces only
 * the two comment hooks, which the base class calls while it reads and writes.
 */
#include "tax_shell/loebenumre.h"

#include <algorithm>
#include <filesystem>

#include "base/exceptions.h"
#include "base/shared_file.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/skat_kunde.h"
#include "platform/file.h"
#include "platform/user_interaction.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

// Only a regular file counts; a folder, or a path that cannot be examined, gives false without a
// throw.
bool Findes(const std::string& fil) {
  std::error_code fejl;
  return std::filesystem::is_regular_file(fil, fejl);
}

void Besked(const std::string& tekst) {
  platform::userInteraction().showMessage(platform::MessageKind::Information, "", tekst);
}

}  // namespace

// Tries to open the file for itself alone. Only a sharing violation means held; a missing file or
// any other error gives false, so callers test for existence themselves.
bool FilHoldesAaben(const std::string& fil) {
  platform::File f;
  return f.open(fil, platform::FileAccess::ReadWrite, platform::FileShare::Exclusive,
                platform::FileDisposition::OpenExisting) == platform::oserror::kSharingViolation;
}

// The folder ends in "/" from here on, because FuldtNavn simply puts the file name after it.
void TLbNrDlg::SaetMappe(const std::string& mappe) {
  mappe_ = mappe;
  if (mappe_.empty() || mappe_.back() != '/') mappe_ += '/';
}

// "1234.4D1" with 3 gives "1234.4D3". The number must be a single digit, and an empty name stays
// empty.
std::string TLbNrDlg::FilNavn(int nr) const {
  std::string navn = Filnavn;
  if (!navn.empty()) navn.back() = static_cast<char>('0' + nr);
  return navn;
}

std::string TLbNrDlg::FuldtNavn(int nr) const { return mappe_ + FilNavn(nr); }

std::string TLbNrDlg::HentKommentar(const std::string&) { return {}; }

void TLbNrDlg::GemKommentar(const std::string&, const std::string&) {}

// The caller sets Nr first, as it picks the file. A comment block that is found decides, even with
// an empty comment; HentKommentar is asked only when there is none or reading it throws.
void TLbNrDlg::HentLbNr(TLbNrRec& e) {
  e.Kommentar.clear();
  const std::string fil = FuldtNavn(e.Nr);
  if (!Findes(fil)) {
    e.Nr = -1;
    return;
  }
  try {
    if (const auto blok = cd::LaesLbnrKommentar(fil)) {
      e.Kommentar = blok->Kommentar.GetValue();
      return;
    }
  } catch (const std::exception&) {
    // A file whose block cannot be read shows the comment its tax data give.
  }
  e.Kommentar = HentKommentar(fil);
}

void TLbNrDlg::GemLbNr(TLbNrRec& e) {
  const std::string fil = FuldtNavn(e.Nr);
  bool gemt = false;
  try {
    cd::TPrvdLbnrKommentarObj blok;
    blok.Kommentar.SetValue(e.Kommentar);
    gemt = cd::GemLbnrKommentar(fil, blok);
  } catch (const std::exception&) {
    gemt = false;
  }
  // The hook runs only after the block is written, so a failed save does not change the second
  // copy of the comment.
  if (gemt) {
    GemKommentar(fil, e.Kommentar);
    return;
  }
  cd::GendanKundefilFraBackup();
  Besked("Fejl ved skrivning af data. Genstart programmet.");
  e.Nr = -1;
}

// The copy brings the source's comment along, so the new one is written after it. That write can
// also set Nr to -1, so callers must look at Nr afterwards.
void TLbNrDlg::NyLbNr(int kilde, TLbNrRec& e) {
  const std::string maal = FuldtNavn(e.Nr);
  // Exactly one file must have been copied; 0 means that the source gave nothing.
  if ((Findes(maal) && FilHoldesAaben(maal)) ||
      base::CopyFilesByMask(mappe_, mappe_, FilNavn(kilde), FilNavn(e.Nr), false) != 1) {
    e.Nr = -1;
    return;
  }
  GemLbNr(e);
}

// Here -1 means success, the reverse of NyLbNr. A file that is not there leaves the entry as it
// was.
void TLbNrDlg::SletLbNr(TLbNrRec& e) {
  const std::string fil = FuldtNavn(e.Nr);
  if (!Findes(fil) || FilHoldesAaben(fil)) return;
  std::error_code fejl;
  if (!std::filesystem::remove(fil, fejl)) return;
  e.Nr = -1;
  e.Kommentar.clear();
}

std::string TSkatLbNrDlg::HentKommentar(const std::string& fil) {
  try {
    if (const auto blok = cd::LaesSkatKundeBlok(fil)) return blok->KundeObj().Kommentar().GetValue();
  } catch (const std::exception&) {
  }
  return {};
}

// Reads the whole block, changes the comment and writes it back, so the other tax data are kept. A
// file without such a block ends in the message too.
void TSkatLbNrDlg::GemKommentar(const std::string& fil, const std::string& kommentar) {
  bool gemt = false;
  try {
    if (auto blok = cd::LaesSkatKundeBlok(fil)) {
      blok->KundeObj().Kommentar().SetValue(kommentar);
      gemt = cd::GemSkatKundeBlok(fil, *blok);
    }
  } catch (const std::exception&) {
    gemt = false;
  }
  if (!gemt) Besked("Skrivning af kundefil lykkedes ikke");
}

void LbNrValg::SaetFilnavn(const std::string& filnavn) {
  filnavn_ = filnavn;
  // Must be set before the loop, since HentLbNr builds each path from it. Nr is set anew each time
  // because an earlier reading may have left it at -1.
  dlg_.Filnavn = filnavn;
  for (int i = 1; i <= 9; ++i) {
    liste_[static_cast<std::size_t>(i)].Nr = i;
    dlg_.HentLbNr(liste_[static_cast<std::size_t>(i)]);
  }
  // "1234.4D3" selects 3. 0 stands for no selection, and entry 0 of the list is never filled.
  valgt_ = filnavn.empty() ? 0 : filnavn.back() - '0';
}

std::string LbNrValg::Titel() const {
  const auto punktum = filnavn_.rfind('.');
  return "Løbenummer for kundenr. " + (punktum == std::string::npos ? filnavn_ : filnavn_.substr(0, punktum));
}

std::vector<int> LbNrValg::Numre() const {
  std::vector<int> ud;
  for (int i = 1; i <= 9; ++i)
    if (liste_[static_cast<std::size_t>(i)].Nr != -1) ud.push_back(i);
  return ud;
}

std::string LbNrValg::Linje(int nr) const {
  return " " + std::to_string(nr) + " " + liste_[static_cast<std::size_t>(nr)].Kommentar;
}

// Starts at 2: number 1 is never offered for a copy, just as SletTilladt never lets it be deleted.
std::vector<int> LbNrValg::LedigeNumre() const {
  std::vector<int> ud;
  for (int i = 2; i <= 9; ++i)
    if (liste_[static_cast<std::size_t>(i)].Nr == -1) ud.push_back(i);
  return ud;
}

// Goes one above the highest number while 9 is free, and fills gaps only after that: 1, 2 and 4
// give 5, but 1, 2 and 9 give 3. With all taken the answer is 0.
int LbNrValg::Forvalg() const {
  if (liste_[9].Nr != -1) {
    const std::vector<int> ledige = LedigeNumre();
    return ledige.empty() ? 0 : ledige.front();
  }
  int hoejeste = 1;
  for (int i = 2; i <= 9; ++i)
    if (liste_[static_cast<std::size_t>(i)].Nr != -1) hoejeste = i;
  return hoejeste + 1;
}

bool LbNrValg::Ny(int nummer, const std::string& kommentar) {
  const std::vector<int> ledige = LedigeNumre();
  // Also keeps the index below within the list, since the free numbers run from 2 to 9.
  if (std::find(ledige.begin(), ledige.end(), nummer) == ledige.end() || valgt_ < 1) return false;
  TLbNrRec& e = liste_[static_cast<std::size_t>(nummer)];
  // e refers to the list's own entry, so a failed copy, which sets Nr to -1, makes the number free
  // again. The selection moves only on success.
  e = {nummer, kommentar};
  dlg_.NyLbNr(valgt_, e);
  if (e.Nr == -1) return false;
  valgt_ = nummer;
  return true;
}

void LbNrValg::Rediger(const std::string& kommentar) {
  if (valgt_ < 1) return;
  TLbNrRec& e = liste_[static_cast<std::size_t>(valgt_)];
  e.Kommentar = kommentar;
  dlg_.GemLbNr(e);
}

bool LbNrValg::Slet() {
  if (!SletTilladt()) return false;
  if (platform::userInteraction().ask(platform::MessageKind::Information, "",
                                      "Skal løbenummer " + std::to_string(valgt_) + " slettes?",
                                      platform::Yes | platform::No, platform::Answer::Yes) != platform::Answer::Yes)
    return false;
  TLbNrRec& e = liste_[static_cast<std::size_t>(valgt_)];
  dlg_.SletLbNr(e);
  if (e.Nr != -1) return false;
  const std::vector<int> numre = Numre();
  // The selection falls back to the lowest number left: after 3 is deleted from 1, 3 and 5 it is
  // 1.
  valgt_ = numre.empty() ? 0 : numre.front();
  return true;
}

}  // namespace quarel::tax_shell
