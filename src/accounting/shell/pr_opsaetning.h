#pragma once
// "Systemopsætning" of the accounting module as a model: the values the dialog shows, read from the
// module's settings when it opens and written back by OK; the check of the decimals field; the
// definitions folder and the sample shade of last year's figures.

#include <string>
#include <vector>

#include "accounting/shell/pr_settings.h"

namespace quarel::accounting {

struct PRSystemOpsaetning {
  bool AlwaysMax = false;
  bool VisLastYearColumns = true;
  bool VisIDColumns = true;
  bool VisBilagColumns = true;
  bool VisNoteColumns = true;
  bool AutoEnter = true;
  bool VisHint = true;
  // The word processors there are (Tekstbehandlere); the entry equal to the setting, -1 none.
  std::vector<std::string> Tekstbehandlere;
  int ValgtTekstbehandler = -1;
  // The definitions' file names, without folder.
  std::string DefaultIndName, DefaultForName, DefaultKapName;
  int BaggrundExAar = 0;    // 0 to 10, tens of percent
  std::string KursDecimal;  // the decimals field's text

  static PRSystemOpsaetning Laes(TPRSettingContainer& c);
  // OK: every value written; a definition only when a file of that name lies in definitionsMappe, else
  // empty; the word processor the selected entry (the first when none is), unchanged when the list is empty.
  void Gem(TPRSettingContainer& c, const std::string& definitionsMappe);
};

// Leaving the decimals field: the text it holds afterwards, after the warning of a value outside 0 to 4.
std::string KontrollerKursDecimal(const std::string& tekst);
// The program folder + "/PrintDef".
std::string DefinitionsMappe(const std::string& programMappe);
// Each channel 255 less percent x 2.55, for a position 0 to 10.
int GraaTone(int position);

}  // namespace quarel::accounting
