// The default income statement of a real customer, filled by hand with a few amounts, printed with the built print
// styles into a PDF file and read back from outside with pdftotext.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "accounting/shell/pr_settings.h"
#include "accounting/statements/prn_styles.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/prog_print.h"
#include "print/qt/pdf_text.h"
#include "print/qt/qt_printer.h"
#include "print/table_print.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

// Amounts are put into the statement tree by hand, Print turns the tree into sections in hp, and
// TProgPrint draws these into a PDF whose text is then searched in a fixed order. StmtEnv, the
// print styles and the printer's output file are shared by the whole process. The test therefore
// starts from an empty environment, points it at its own context and settings, and clears all
// three again when it is done.
TEST(StatementPdf, TheDefaultIncomeStatementShowsItsTitleColumnsAndCaptionsInOrder) {
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  TPRSettingContainer settings;
  TAcctDefaults defaults;
  TPRModulFlag flag;
  RegistrerPRSettings(settings, defaults, flag);
  TRKundeObj kunde;
  TAcctContext k(kunde);
  k.Stamdata.SetCivilSt(1);
  k.Stamdata.SetNavn(1, "Jens Ærø");
  k.Stamdata.SetNavn(2, "Hanne Ærø");
  StmtEnv() = TStmtEnv{};
  StmtEnv().Kontekst = &k;
  StmtEnv().Indstillinger = &settings;
  RebuildPRPrnDf();

  TRootNodeObj root;
  root.SetLineDefs();
  root.SetParents();
  root.ReadSettings();
  TIndOpgObj& ind = *root.IncomeStatement;
  ind.Person = 1;
  auto& personlig = ind.FindNode(0);
  auto& loen = FindNodeIn<TIndPerIndLeafObj>(static_cast<TIndPerNodeObj&>(personlig).FindNode(0), 1);
  loen.AddLeaf("Løn, Aarhus Kommune", 412'000, 398'500);
  loen.AddLeaf("Løn, Region Midt", 25'300, 0);
  // Sums are taken from the inside out, since each level adds up what the level below already
  // holds: 412,000 + 25,300 = 437,300 for the first year, 398,500 for the second.
  loen.SumChildren();
  personlig.ChildNode(0).SumChildren();
  personlig.SumChildren();
  auto& renter = static_cast<TIndKaINodeObj&>(ind.FindNode(1)).FindNode(8);
  FindNodeIn<TIndKaIRenteULeafObj>(renter, 2).AddLeaf("Totalkredit", -31'250, -33'100);
  // The totals are set by hand, for the first year only: 437,300 - 31,250 = 406,050.
  ind.FindNode(3).SetBeloeb(1, 406'050);
  ind.FindNode(6).SetBeloeb(1, 406'050);

  print::THiPrintNT hp;
  TNoteListObj notes;
  ASSERT_TRUE(ind.Print(hp, notes, true));
  // A message shown to the user counts as a failure even when Print returned true.
  ASSERT_TRUE(ui.shown.empty()) << ui.shown.front().text;

  print::qt::TQtPrinting printere;
  const std::string pdf = folders.root() + "/indkomstopgoerelse.pdf";
  print::testing::UsePdfPrinter(pdf);
  print::TProgPrint pp;
  print::TTablePrint tp;
  pp.SetFontName("Times New Roman");
  pp.SetTable(&tp);
  // Nothing is drawn yet: the callback runs inside pp.Print(), so hp must know pp before that
  // call.
  pp.OnCreatePrint = [&hp](print::TProgPrint&) { hp.PrintBody(); };
  hp.ProgPrint = &pp;
  pp.Print();
  print::KWPrinter().SetOutputFile("");
  if (const char* ud = std::getenv("QUAREL_WINDOW_SHOTS"))
    std::filesystem::copy_file(pdf, std::string(ud) + "/indkomstopgoerelse.pdf",
                               std::filesystem::copy_options::overwrite_existing);

  // With -layout the text keeps its place on the page, so captions and amounts of one row stay on
  // one line.
  const std::string tekst = print::testing::PdfText(pdf, {"-layout"});
  std::size_t at = 0;
  for (const char* del : {"Indkomstopgørelse for 2014", "Jens Ærø", "Spec.", "2014", "2013", "PERSONLIG INDKOMST",
                          "Personlig indkomst, AM-bidragspligtig", "Løn, Aarhus Kommune", "412.000", "398.500",
                          "KAPITALINDKOMST", "Renteudgifter realkredit", "-31.250", "LIGNINGSMÆSSIGE FRADRAG",
                          "SKATTEPLIGTIG INDKOMST", "406.050", "AKTIEINDKOMST", "SAMLET INDKOMST"}) {
    const std::size_t p = tekst.find(del, at);
    ASSERT_NE(p, std::string::npos) << del << " missing after position " << at;
    // The next search starts after the beginning of this hit, which enforces the order: the "2014"
    // after "Spec." must be the column heading, as the year in the title has already been passed.
    at = p + 1;
  }
  // The environment points at k and settings, which are destroyed when the test ends.
  StmtEnv() = TStmtEnv{};
  PRPrnDfInstance().reset();
}

}  // namespace
}  // namespace quarel::accounting
