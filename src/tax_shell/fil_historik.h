#pragma once
// The list of recently used files shown as numbered entries of a menu (TFileHistory), without the menu:
// the window asks for the entries (Punkter) after every change and puts them into its menu.
//
// The list is kept in the registry or an ini file under "File1", "File2", ... or, with SavePath on, it
// is the start page's list ("FileName1", ...; tax_shell/startside.h), which is read here and never
// written. The tax module uses it the second way, so its file menu mirrors the start page.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quarel::tax_shell {

class TFileHistory {
 public:
  enum class TCharCase { ccLowerCase, ccUppercase, ccAsIs };
  enum class TPersistensType { ptRegistry, ptIniFile };

  // ownerName names the keys of a list of its own ("<owner>\<section>" of the program's key).
  explicit TFileHistory(std::string ownerName = "MainForm") : ownerName_(std::move(ownerName)) {}

  TCharCase CharCase = TCharCase::ccLowerCase;
  int HistoryCount = 4;
  TPersistensType Persistens = TPersistensType::ptRegistry;
  bool SavePath = false;
  // The menu text of a file; without one, the file name without folder.
  std::function<std::string(const std::string& fil)> OnGetMenuText;

  // Changing either reloads once both are known.
  void SetIniFileName(const std::string& navn);
  void SetIniSectionName(const std::string& navn);
  const std::string& IniSectionName() const { return sektion_; }

  // Loads the list: HistoryCount entries at most, from the registry only files that exist.
  void Indlaes();
  // Records a file as the most recent (with SavePath on: reloads the start page's list).
  void TilfoejFil(const std::string& fil);
  // Removes a file; its former position (0 first), -1 when it was not listed.
  int Fjern(const std::string& fil);
  // The file at a position (0 first); empty outside the list.
  std::string HentFil(int position) const;
  // Only files of folders beside this one (numbered folders with the same parent) are shown; empty: all.
  void SaetFilter(const std::string& mappe);

  const std::vector<std::string>& Filer() const { return filer_; }
  bool Aendret() const { return aendret_; }

  // One shown entry: its caption and its position in the list, counted from 1 (what a click reports).
  struct Punkt {
    std::string caption;
    int position = 0;
  };
  // The entries as the menu shows them: files that exist and pass the filter, captioned
  // "&<k>  <menu text>" in the CharCase. Rebuilding them saves the list (SavePath off).
  std::vector<Punkt> Punkter();
  // Called after every change of the list, so the window rebuilds its menu.
  std::function<void()> OnChange;

  // Saves a list of its own (SavePath off).
  void Gem();

 private:
  std::string RegistryNoegle() const;
  bool PasserFilter(const std::string& fil) const;
  void Aendring();

  std::string ownerName_;
  std::string iniFil_;
  std::string sektion_;
  std::string filter_;
  std::vector<std::string> filer_;
  bool aendret_ = false;
};

// Whether a file lies in a folder beside filterMappe: its folder's last part is digits only and both
// folders have the same parent (compared as file names). An empty filter lets every file pass.
bool IMappeVedSiden(const std::string& fil, const std::string& filterMappe);

}  // namespace quarel::tax_shell
