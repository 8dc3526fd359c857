#pragma once
// A customer's sequence numbers ("løbenumre") 1 to 9 of the income year: one customer file each, the
// number being the file name's last character, each with a free comment. TLbNrDlg reads and changes the
// files; LbNrValg is the choice window's logic. Every change reaches the files when it is made; a file
// that a program holds open (this one too) is neither copied over nor deleted.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace quarel::tax_shell {

struct TLbNrRec {
  int Nr = -1;  // -1: the number has no file
  std::string Kommentar;
};
using TLbNrList = std::array<TLbNrRec, 10>;  // entries 1 to 9

class TLbNrDlg {
 public:
  virtual ~TLbNrDlg() = default;
  // The customer file's name without folder; after a confirmed choice the chosen file.
  std::string Filnavn;
  void SaetMappe(const std::string& mappe);
  const std::string& Mappe() const { return mappe_; }
  // The file name with its last character replaced by the number, and with the folder before it.
  std::string FilNavn(int nr) const;
  std::string FuldtNavn(int nr) const;

  // The comment of a file without its own comment block.
  virtual std::string HentKommentar(const std::string& fil);
  // Called after a comment block was written.
  virtual void GemKommentar(const std::string& fil, const std::string& kommentar);

  // The entry's comment from its file; number -1 when the file does not exist.
  void HentLbNr(TLbNrRec& e);
  // Writes the entry's comment into its file; on failure the file is restored from its backup, the
  // failure shown and the number set to -1.
  void GemLbNr(TLbNrRec& e);
  // Copies the source number's file to the entry's number and writes the comment; number -1 when the
  // target exists and is held open, or the copy fails.
  void NyLbNr(int kilde, TLbNrRec& e);
  // Deletes the entry's file; the entry keeps its number when the file is held open or cannot be deleted.
  void SletLbNr(TLbNrRec& e);

 private:
  std::string mappe_;
};

// The tax module's: the comment of a file without its own block is the customer comment of its tax
// data, and a new comment is written there too.
class TSkatLbNrDlg : public TLbNrDlg {
 public:
  std::string HentKommentar(const std::string& fil) override;
  void GemKommentar(const std::string& fil, const std::string& kommentar) override;
};

// True while a program holds the file open with its share modes.
bool FilHoldesAaben(const std::string& fil);

class LbNrValg {
 public:
  explicit LbNrValg(TLbNrDlg& dlg) : dlg_(dlg) {}
  // Reads the nine entries and selects the number the file name ends with.
  void SaetFilnavn(const std::string& filnavn);
  // "Løbenummer for kundenr. " and the file name without its extension.
  std::string Titel() const;
  // The numbers that have files, rising; each line is " <nr> <comment>".
  std::vector<int> Numre() const;
  std::string Linje(int nr) const;
  int ValgtNr() const { return valgt_; }
  void Vaelg(int nr) { valgt_ = nr; }
  const std::string& ValgtKommentar() const { return liste_[static_cast<std::size_t>(valgt_)].Kommentar; }
  std::string HentValgtFilnavn() const { return dlg_.FilNavn(valgt_); }
  bool SletTilladt() const { return valgt_ > 1; }
  bool NyTilladt() const { return Numre().size() < 9; }

  // The new-number dialog's offer: the free numbers 2 to 9, and the one preselected.
  std::vector<int> LedigeNumre() const;
  int Forvalg() const;
  // A copy of the selected number as nummer; only an offered number counts. True when it was made.
  bool Ny(int nummer, const std::string& kommentar);
  void Rediger(const std::string& kommentar);
  // Asks "Skal løbenummer <n> slettes?"; true when the file is gone.
  bool Slet();

 private:
  TLbNrDlg& dlg_;
  std::string filnavn_;
  TLbNrList liste_;
  int valgt_ = 0;
};

}  // namespace quarel::tax_shell
