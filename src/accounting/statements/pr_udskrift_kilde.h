#pragma once
// The output host's statements from the print definitions: per statement and person a root loaded from the
// definition the settings name ("DefaultIndName", "DefaultForName", "DefaultKapName" in "PrintDef" under the
// program folder; the default tree when the file is missing or cannot be read), the tax results fetched
// before building, and the collected notes printed after the last statement.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "accounting/statements/stmt_root.h"
#include "accounting/statements/ud_final.h"

namespace quarel::accounting {

class TPRUdskriftKilde : public TUdskriftKilde {
 public:
  // beregnSkat fetches the tax results; false when there are none (it has told the user why).
  TPRUdskriftKilde(std::string programMappe, std::function<bool()> beregnSkat);
  ~TPRUdskriftKilde() override;

  // The definition of a statement kind (0 income, 1 wealth, 2 capital), bound; the default tree with the
  // message "Fejl under læsning af udskriftdefinition for ..." for one that cannot be read.
  std::unique_ptr<TRootNodeObj> LoadDefinition(int art) const;
  // Every statement from this definition (kept by the caller) in place of the files: the editor's own.
  void BrugDefinition(const TRootNodeObj* definition) { definition_ = definition; }

  bool ByggOpgoerelser(const TOpgValg& valg, bool brugDefinitioner) override;
  void PrintOpgoerelse(TOpgArt art, int person, bool medNoter, print::THiPrintNT& writer) override;
  bool HarNoter() override;
  void PrintNoter(int personValg, print::THiPrintNT& writer) override;
  std::vector<std::string> VirkUdskriftNavne() override;
  void PrintVirkUdskrift(const std::string& navn, int person, print::THiPrintNT& writer) override;
  void FyldTekstKoder(int person, print::TKodeParser& parser) override;
  void OpsaetSidehovedFod(print::THiPrintNT& writer) override;
  std::vector<std::string> BrugteStile(const TOpgValg& valg) override;

 private:
  TRootNodeObj& Rod(TOpgArt art, int person);
  TBaseNodeObj* Top(TOpgArt art, int person);

  std::string programMappe_;
  std::function<bool()> beregnSkat_;
  std::array<std::unique_ptr<TRootNodeObj>, 8> roeder_;
  std::unique_ptr<TNoteListObj> noter_;
  bool brugDefinitioner_ = true;
  const TRootNodeObj* definition_ = nullptr;
};

}  // namespace quarel::accounting
