// The accounting module's statement definitions as a user meets them: the definitions the build lays out beside the
// program, and a fresh user's first start taking over last year's own definition in this year's form.

#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <filesystem>

#include "accounting/shell/pr_kunde.h"
#include "accounting/statements/stmt_fixture.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/windows/pr_main_form.h"
#include "accounting/windows/regnskabsmodul_start.h"
#include "base/sys_regi.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "pr_e2e.h"
#include "e2e_vinduer.h"
#include "support/temp_dir.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

class PRDefinitioner : public PRModulE2E {
 protected:
  QAction* Kommando(const std::string& menu, const std::string& punkt) {
    for (QAction* m : pr->Hovedvindue().menuBar()->actions())
      if (m->text().toStdString() == menu && m->menu() != nullptr)
        for (QAction* a : m->menu()->actions())
          if (a->text().toStdString() == punkt) return a;
    return nullptr;
  }
};

TEST_F(PRDefinitioner, TheBuildLaysOutTheDefaultDefinitionBesideThePrograms) {
  // Read from outside: the file's own bytes, as the stream layout gives them.
  const std::string f = testing::readFileBytes(Programmappe() + "/PrintDef/Quarel.PR");
  ASSERT_GT(f.size(), 300u);
  EXPECT_EQ(f.substr(0, 10), std::string("\x09") + "DSTRMHEAD");
  EXPECT_EQ(f.substr(10, 7), Bytes({0x64, 0x00, 4, '2', '0', '5', 0}));
  EXPECT_EQ(f.substr(268, 5), Bytes({0xD4, 0x30, 0x00, 0x0D, 0x2F}));
  EXPECT_EQ(f.substr(f.size() - 15, 11), std::string("\x09") + "DSTRMTAIL" + std::string(1, '\0'));
  accounting::TRootNodeObj standard;
  EXPECT_EQ(f.substr(0, f.size() - 15).substr(0, accounting::testutil::DefinitionFile(standard, 205).size()),
            accounting::testutil::DefinitionFile(standard, 205));
  for (const char* navn : {"Standard.PR", "Standard2.PR"}) {
    std::unique_ptr<accounting::TRootNodeObj> root;
    EXPECT_TRUE(accounting::LaesUdskriftDefinition(Programmappe() + "/PrintDef/" + navn, root)) << navn;
  }
}

TEST_F(PRDefinitioner, AFreshUsersFirstStartTakesLastYearsOwnDefinitionOverInThisYearsForm) {
  // Last year's installation with a definition of version 140 of the user's own and an old "Quarel.PR".
  const fs::path gammel = fs::path(folders.root()) / "Quarel2013";
  fs::create_directories(gammel / "PrintDef");
  auto egen = std::make_unique<accounting::TRootNodeObj>();
  auto& personal = egen->IncomeStatement->ChildNode(0).ChildNode(1);
  for (std::int32_t i = personal.ChildCount() - 1; i >= 4; --i) personal.Children.Delete(i);
  auto& lig = egen->IncomeStatement->ChildNode(2);
  for (std::int32_t i = lig.ChildCount() - 1; i >= 8; --i) lig.Children.Delete(i);
  auto& kai = egen->IncomeStatement->ChildNode(1);
  for (std::int32_t i = kai.ChildCount() - 1; i >= 0; --i)
    if (kai.GetChild(i)->GetRegId() == 12061 && kai.ChildNode(i).LineNumber() == 10) kai.Children.Delete(i);
  egen->IncomeStatement->SetUserText(0, "Min opgørelse");
  testing::writeFileBytes((gammel / "PrintDef" / "Mine.PR").string(), accounting::testutil::DefinitionFile(*egen, 140));
  testing::writeFileBytes((gammel / "PrintDef" / "QUAREL.PR").string(), "last year's");
  base::WriteStrToRegDB(0, base::GetRegKey("Quarel:Zori 2013 Skattemodul", "ProgramInfo"), "InstalledIn",
                        gammel.string());
  base::WriteBoolToRegDB(0, base::GetRegKey("Quarel:Zori 2013 Regnskabsmodul", "ProgramInfo"), "Holmkant", false);
  const std::string leveret = testing::readFileBytes(Programmappe() + "/PrintDef/Quarel.PR");

  SkrivKunde(1);
  MedSkattemodul();
  StartPR();
  const std::string mine = Programmappe() + "/PrintDef/Mine.PR";
  ASSERT_TRUE(VentPaa([&mine] { return fs::exists(mine); }));
  Foto("pr_definitioner_foerste_start");

  // This year's form: the header text "205", the lines of the later versions, the user's own text kept.
  const std::string f = testing::readFileBytes(mine);
  EXPECT_EQ(f.substr(12, 5), Bytes({4, '2', '0', '5', 0}));
  std::unique_ptr<accounting::TRootNodeObj> laest;
  ASSERT_TRUE(accounting::LaesUdskriftDefinition(mine, laest));
  EXPECT_EQ(laest->IncomeStatement->ChildNode(0).ChildNode(1).ChildCount(), 9);
  EXPECT_EQ(laest->IncomeStatement->ChildNode(2).ChildCount(), 15);
  EXPECT_EQ(laest->IncomeStatement->GetUserText(0), "Min opgørelse");
  // The delivered definition is this year's, not last year's.
  EXPECT_EQ(testing::readFileBytes(Programmappe() + "/PrintDef/Quarel.PR"), leveret);

  QAction* afslut = Kommando("&Fil", "&Afslut Regnskabsmodul");
  ASSERT_NE(afslut, nullptr);
  QTimer::singleShot(0, afslut, &QAction::trigger);
  EXPECT_EQ(pr->Koer(), 0);
  EXPECT_TRUE(haand.Uventede().empty());
}

}  // namespace
}  // namespace quarel::e2e
