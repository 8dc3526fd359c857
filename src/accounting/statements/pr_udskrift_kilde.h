#pragma once
// The output host's statements from the print definitions: per statement and person a root loaded from the
// definition the settings name ("DefaultIndName", "DefaultForName", "DefaultKapName" in "PrintDef" under the
// program folder; the default tree when the file is missing or cannot be read), the tax results fetched
// before building, and the collected notes printed after the last statement.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "accounting/calc/context.h"
#include "accounting/statements/kapitalforklaring.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/statements/ud_final.h"
#include "tax_exchange/skat_til_pr.h"

namespace quarel::accounting {

// The builders of one statement into its root: the income statement alone, the wealth statement alone, or for
// the capital explanation all three (the household's from both persons' income, the first person's amounts
// cleared before the second's are added).
void ByggOpgoerelse(TAcctContext& k, TOpgArt art, int person, const tax_exchange::SkatTilPRRec& resultater,
                    TRootNodeObj& root, const TKapSKVaerdier& skVaerdier);

// The main window's statement commands: the statement, its waiting text and whether the user's definitions
// are used (private consumption prints the built-in tree).
struct TOpgKommando {
  const char* Kommando;
  TOpgArt Art;
  const char* Vent;
  bool Definitioner;
};
std::span<const TOpgKommando> OpgoerelsesKommandoer();
// What a statement command builds: the income statement for the person chosen; the others for the persons
// handled (foerste..sidste), the household when both.
TOpgValg KommandoValg(TOpgArt art, int valgtPerson, int foerste, int sidste);

using TBeregnSkat = std::function<std::optional<tax_exchange::SkatTilPRRec>()>;

class TPRUdskriftKilde : public TUdskriftKilde {
 public:
  // beregnSkat fetches the tax results; nothing when there are none (it has told the user why). Without a
  // context the trees stay as loaded.
  TPRUdskriftKilde(std::string programMappe, TAcctContext* kontekst, TBeregnSkat beregnSkat,
                   TKapSKVaerdier skVaerdier = {});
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
  TAcctContext* kontekst_;
  TBeregnSkat beregnSkat_;
  TKapSKVaerdier skVaerdier_;
  std::array<std::unique_ptr<TRootNodeObj>, 8> roeder_;
  std::unique_ptr<TNoteListObj> noter_;
  bool brugDefinitioner_ = true;
  const TRootNodeObj* definition_ = nullptr;
};

}  // namespace quarel::accounting
