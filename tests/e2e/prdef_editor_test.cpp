// The accounting module's print-definition editor through the program's own start-up: opened from the menu bar on
// the shipped definition, a section's heading changed on its page, the style sheet previewed, and the definition
// saved under a new name through the save dialog; the file read back holds the change and the shipped one is
// untouched.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "accounting/shell/pr_settings.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/windows/prdef_editor_vindue.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "print/windows/view_print.h"
#include "support/temp_dir.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using accounting::windows::TfEditDef;

using PRDefEditor = PRModulE2E;

TEST_F(PRDefEditor, AHeadingChangedOnItsPageIsSavedUnderANewName) {
  SkrivKunde(2);
  StartPR();
  const std::string leveret = Programmappe() + "/PrintDef/Quarel.PR";
  const std::string foer = testing::readFileBytes(leveret);
  const std::string mine = Programmappe() + "/PrintDef/Mine.PR";

  // The save dialog answered with the new name; then the editor closed from its own menu.
  QPointer<TfEditDef> editor;
  haand.Goer("Gem udskriftstandard", [mine, &editor](QWidget& d) {
    auto* dialog = qobject_cast<QFileDialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(mine));
    QMetaObject::invokeMethod(dialog, "accept");
    QTimer::singleShot(0, [&editor] {
      if (editor != nullptr) editor->Menupunkt("miClose")->trigger();
    });
  });
  haand.Goer("Rediger udskriftstandard", [&editor](QWidget& d) {
    Foto("prdef_editor");
    auto* e = qobject_cast<TfEditDef*>(&d);
    ASSERT_NE(e, nullptr);
    editor = e;
    EXPECT_EQ(e->windowTitle().toStdString(), "Rediger udskriftstandard Fil: Quarel.PR");
    // The wealth statement's assets, clicked in the outline.
    const accounting::TLeafObj& aktiver = e->Editor().Definition()->WealthStatement->ChildNode(0);
    const accounting::TOutlineNode& punkt = e->Editor().Outline().Items(e->Editor().Outline().GetDataItem(&aktiver));
    const int raekke = e->Editor().Outline().RowOf(punkt);
    ASSERT_GE(raekke, 0);
    const QRect r = e->DefOutl()->visualRect(e->DefOutl()->model()->index(raekke, 0));
    QTest::mouseClick(e->DefOutl()->viewport(), Qt::LeftButton, {}, r.center());
    QWidget* side = e->NB()->currentWidget();
    ASSERT_EQ(side->objectName().toStdString(), "BaseNodePage");
    side->findChild<QRadioButton*>(QStringLiteral("rbBrugerDef"))->click();
    auto* overskrift = side->findChild<QLineEdit*>(QStringLiteral("eOverskrift"));
    ASSERT_TRUE(overskrift->isEnabled());
    overskrift->selectAll();
    overskrift->setFocus();
    QTest::keyClicks(overskrift, QStringLiteral("Mine aktiver"));
    Foto("prdef_editor_side");
    QTimer::singleShot(0, e->Menupunkt("miLineDef"), &QAction::trigger);
  });
  // The style sheet in the preview, then the save.
  bool ark = false;
  haand.Goer("Vis udskrift", [&ark, &editor](QWidget& d) {
    auto* vindue = dynamic_cast<print::windows::TViewForm*>(&d);
    ASSERT_NE(vindue, nullptr) << "the preview is a " << d.metaObject()->className();
    ASSERT_TRUE(VentTil("the preview's first page", [vindue] { return !vindue->Model().PageText.empty(); }));
    ark = true;
    Foto("prdef_typografier");
    vindue->reject();
    if (editor != nullptr) QTimer::singleShot(0, editor->Menupunkt("miSaveAs"), &QAction::trigger);
  });
  QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), {"Fil", "Rediger udskriftstandard..."});
  ASSERT_NE(punkt, nullptr);
  ASSERT_TRUE(punkt->isEnabled());
  Udloes(*punkt);
  ASSERT_TRUE(VentPaaSvar("Rediger udskriftstandard", 30'000));

  std::unique_ptr<accounting::TRootNodeObj> laest;
  ASSERT_TRUE(accounting::LaesUdskriftDefinition(mine, laest));
  EXPECT_EQ(laest->WealthStatement->ChildNode(0).UserTexts, 1);
  EXPECT_EQ(laest->WealthStatement->ChildNode(0).GetUserText(0), "Mine aktiver");
  EXPECT_TRUE(ark);
  EXPECT_EQ(testing::readFileBytes(leveret), foer);
  // The editor starts on it next time.
  EXPECT_EQ(accounting::PRIndstillinger()->Get<accounting::TStringSetting>("EditTemplate").GetValue(), "Mine.PR");
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty());
}

}  // namespace
}  // namespace quarel::e2e
