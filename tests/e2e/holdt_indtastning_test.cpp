// An entry a cell refuses holds the cursor until it is mended or cancelled: closing its window or saving from
// the main window meanwhile keeps the window and the editor with what was typed, and says why; once the
// entry is mended the same close and the same save go on.

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <functional>

#include "customer_data/work_areas.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/temp_dir.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using quarel::testing::readFileBytes;

constexpr const char* kTusindtal = "Et tusindtalspunktum står mellem grupper af tre cifre";

class HoldtIndtastning : public E2E {
 protected:
  std::string fil;
  QPointer<QMdiSubWindow> vindue;
  ui::GridView* gitter = nullptr;

  // "Anden indeholdt A-skat" of "Betalte skatter" holding "5.6", which the cell refuses: a thousands point
  // stands before three digits.
  void SetUp() override {
    // A final-tax customer, whose taxes paid are entered.
    fil = DataMappe() + "/12345.4D1";
    SkrivKundefil(fil, {}, Slutskat);
    haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
    Start({"QuarelRada2014", "/K=" + fil}, false);
    gitter = &AabnGitter(*this, {"Rediger", "Betalte skatter"});
    vindue = Hoved().Area()->activeSubWindow();
    tax_forms::TfInputVindue* input = AktivtInputVindue(*this);
    ASSERT_NE(input, nullptr);
    const std::optional<tax_forms::RaekkePlads> p = input->Input().FindRaekke(1131);
    ASSERT_TRUE(p.has_value());
    ASSERT_TRUE(gitter->Grid().SetCurrent(p->Raekke, tax_forms::kKolP1Del));
    Koer(0);
    Tast("5.6");
  }

  QLineEdit* Editor() const { return gitter->findChild<QLineEdit*>(); }
  int SetTusindtal() const {
    int n = 0;
    for (const Dialogspor& s : haand.Set()) n += s.tekst.find(kTusindtal) != std::string::npos ? 1 : 0;
    return n;
  }
  // The refusal told once more (times in all), the window there with the editor holding what was typed, and the
  // file as it was.
  void ForventHoldt(const std::string& foer, int gange = 1) {
    // The box is answered by a standing rule: told once more, and gone.
    ASSERT_TRUE(VentTil("the refusal told and its box answered", [&] {
      return SetTusindtal() >= gange && QApplication::activeModalWidget() == nullptr;
    })) << SeteDialoger(haand);
    EXPECT_EQ(SetTusindtal(), gange) << SeteDialoger(haand);
    ASSERT_TRUE(vindue != nullptr && vindue->isVisible()) << "the window closed";
    EXPECT_EQ(Hoved().Area()->activeSubWindow(), vindue.data());
    EXPECT_TRUE(gitter->Grid().IsEditing());
    ASSERT_NE(Editor(), nullptr) << "the editor closed";
    EXPECT_EQ(Editor()->text().toStdString(), "5.6");
    EXPECT_TRUE(readFileBytes(fil) == foer) << "nothing was saved";
  }
  // The entry mended as the user does: the editor's text replaced by a figure the cell takes, and Enter.
  void Ret(const std::string& tekst) {
    ASSERT_TRUE(VentTil("the editor with the keyboard back",
                        [this] { return Editor() != nullptr && QApplication::focusWidget() == Editor(); }));
    Tryk(Qt::Key_A, Qt::ControlModifier);
    Tast(tekst);
    Tryk(Qt::Key_Return);
  }
};

// The close box clicked, and Ctrl+F4 pressed in the editor.
TEST_F(HoldtIndtastning, ACloseKeepsTheWindowWithTheRefusedEntryAndClosesOnceItIsMended) {
  haand.Altid(kTusindtal, "OK");
  const std::string foer = readFileBytes(fil);
  const std::pair<const char*, std::function<void()>> lukninger[] = {
      {"the close box", [this] { KlikLukkeknap(*vindue); }},
      {"Ctrl+F4", [] { Tryk(Qt::Key_F4, Qt::ControlModifier); }},
  };
  for (const auto& [navn, luk] : lukninger) {
    SCOPED_TRACE(navn);
    const int foerTalt = SetTusindtal();
    luk();
    ASSERT_NO_FATAL_FAILURE(ForventHoldt(foer, foerTalt + 1));
    // Cancelled, and typed again.
    ASSERT_TRUE(VentTil("the editor with the keyboard back",
                        [this] { return Editor() != nullptr && QApplication::focusWidget() == Editor(); }));
    Tryk(Qt::Key_Escape);
    Tast("5.6");
  }
  Ret("5600");
  KlikLukkeknap(*vindue);
  EXPECT_TRUE(VentTil("the window closed and the mended figure saved", [&] {
    return (vindue == nullptr || !vindue->isVisible()) && !(readFileBytes(fil) == foer);
  })) << SeteDialoger(haand);
  EXPECT_FALSE(readFileBytes(fil) == foer) << "the close saved the mended figure";
  EXPECT_EQ(customer_data::Omraader().skatRec.Beloeb("1131", 1, 1), 5'600);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// The main window's "Gem kunde" from its tool button, clicked: the keyboard stays in the editor.
TEST_F(HoldtIndtastning, TheMainWindowsSaveKeepsTheRefusedEntryAndSavesOnceItIsMended) {
  haand.Altid(kTusindtal, "OK");
  QWidget* gem = nullptr;
  for (QAction* a : Hoved().tbaSDI()->actions())
    if (a->objectName() == QLatin1String("tbGem")) gem = Hoved().tbaSDI()->widgetForAction(a);
  ASSERT_NE(gem, nullptr);
  const std::string foer = readFileBytes(fil);
  QTest::mouseClick(gem, Qt::LeftButton);
  ASSERT_NO_FATAL_FAILURE(ForventHoldt(foer));
  Ret("5600");
  QTest::mouseClick(gem, Qt::LeftButton);
  ASSERT_TRUE(
      VentTil("the save gone on", [&] { return !Hoved().Model().IsModified() && !(readFileBytes(fil) == foer); }));
  EXPECT_FALSE(readFileBytes(fil) == foer) << "the save went on";
  EXPECT_EQ(customer_data::Omraader().skatRec.Beloeb("1131", 1, 1), 5'600);
  EXPECT_EQ(SetTusindtal(), 1) << SeteDialoger(haand);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
