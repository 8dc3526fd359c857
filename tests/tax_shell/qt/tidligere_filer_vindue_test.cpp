/*
 * Checks the dialog that takes the customer files of the two preceding years. Both tests write a
 * real 2013 master data file first, since the dialog judges a file by its content and year. One
 * follows the OK button as the fields change, and the other presses the browse button and inspects
 * the file dialog from a timer while it is open.
 */
#include "tax_shell/qt/tidligere_filer_vindue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <utility>

#include "base/dates.h"
#include "customer_data/prvd_stamdata.h"
#include "print/open_preview.h"
#include "print/windows/open_preview_dialog.h"
#include "ui/qt/qt_fixture.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

class TidligereFilerVindue : public ui::testutil::WindowTest {};

TEST_F(TidligereFilerVindue, OkFollowsTheValidityOfBothFields) {
  const std::string sidste = folders.home() + "/123.3D1";
  cd::TPrvdStamdataObj blok;
  // The start of the tax liability is what places this file in 2013, one year before the 2014
  // given to SaetAar.
  blok.Rec.SetSkplStart(1, base::DMYToDayNo(1, 1, 2013));
  ASSERT_TRUE(cd::GemStamdata(sidste, blok));

  TfTidligereFiler dialog;
  dialog.SaetAar(2014);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Tidligere års kundefiler"));
  EXPECT_EQ(dialog.lblFraSidste->text(), QStringLiteral("2013"));
  EXPECT_EQ(dialog.lblFraForrige->text(), QStringLiteral("2012"));
  dialog.show();
  EXPECT_TRUE(dialog.btnOK->isEnabled());  // both empty
  dialog.SaetSidste(sidste);
  EXPECT_TRUE(dialog.btnOK->isEnabled());
  dialog.SaetForrige(sidste);  // last year's file is no file of 2012
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  SaveShot(dialog, QStringLiteral("tidligere-aars-kundefiler"));
  // The wrong field is emptied first, so that the missing file in the other one is the sole reason
  // left for OK to be off.
  dialog.SaetForrige("");
  dialog.SaetSidste(folders.home() + "/findes-ikke.3D1");
  EXPECT_FALSE(dialog.btnOK->isEnabled());
}

// The browse button of last year opens the customer-file dialog on that year's files alone, at the file of
// the field, whose preview shows who the customer is on the program's highlight; the file chosen fills the
// field.
TEST_F(TidligereFilerVindue, BrowsingOffersThatYearsCustomerFilesWithTheirPreview) {
  const std::string sidste = folders.home() + "/123.3D1";
  cd::TPrvdStamdataObj blok;
  blok.Rec.SetSkplStart(1, base::DMYToDayNo(1, 1, 2013));
  blok.Rec.SetCivilSt(2);
  blok.Rec.SetNavn(1, "Jens Ærø");
  ASSERT_TRUE(cd::GemStamdata(sidste, blok));
  print::InitialiserQVPreview("Quarel:Zori", 2014);

  TfTidligereFiler dialog;
  dialog.SaetAar(2014);
  dialog.SaetSidste(sidste);
  dialog.show();
  QStringList filtre;
  QString vist;
  QColor baggrund;
  std::pair<int, int> kolonner;
  QTimer svar;
  // Polls until the file dialog is up and its preview names the customer. Everything is read into
  // the outer variables here, because the dialog is gone once it has been accepted.
  QObject::connect(&svar, &QTimer::timeout, [&] {
    auto* valg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (valg == nullptr) return;
    print::windows::TPreviewPane* rude = nullptr;
    // The pane is found by its C++ type among all child widgets; dynamic_cast does this without
    // needing Qt meta-object data for the class.
    for (QWidget* w : valg->findChildren<QWidget*>())
      if (auto* p = dynamic_cast<print::windows::TPreviewPane*>(w)) rude = p;
    if (rude == nullptr || !rude->ShownText().contains(QStringLiteral("Jens Ærø"))) return;
    filtre = valg->nameFilters();
    vist = rude->ShownText();
    QTextCursor c(rude->TextView()->document());
    // charFormat describes the character before the cursor, so one step forward gives the format
    // of the first character.
    c.movePosition(QTextCursor::NextCharacter);
    baggrund = c.charFormat().background().color();
    // Where the value after a label's tab starts, on the line of the label.
    const auto vaerdi = [&](const QString& etiket) {
      // The search hit includes the tab, and the cursor stands at its end. Its left edge is
      // therefore the x position where the value begins.
      QTextCursor v(rude->TextView()->document()->find(etiket + QLatin1Char('\t')));
      v.clearSelection();
      return rude->TextView()->cursorRect(v).left();
    };
    kolonner = {vaerdi(QStringLiteral("Filnavn:")), vaerdi(QString::fromUtf8("Løbenummer:"))};
    // accept is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(valg, "accept");
  });
  svar.start(20);
  dialog.edSidste->clear();
  dialog.SaetSidste(sidste);
  // Returns after the timer has accepted the dialog. No other file is picked, so the field should
  // end with the path it started with.
  dialog.findChild<QPushButton*>(QStringLiteral("btnHentSidste"))->click();
  svar.stop();
  EXPECT_EQ(filtre, (QStringList{QStringLiteral("Quarel:Zori 2013 kundefil (*.3D*)"), QStringLiteral("Alle filer (*.*)")}));
  EXPECT_TRUE(vist.startsWith(QStringLiteral("Quarel:Zori 2013 kundefil\n\nFilnavn:\t123\nLøbenummer:\t1"))) << vist.toStdString();
  EXPECT_EQ(baggrund, QColor(0, 255, 255));
  EXPECT_EQ(kolonner.first, kolonner.second) << "the values after the labels stand in one column";
  EXPECT_EQ(dialog.Sidste(), sidste);
}

}  // namespace
}  // namespace quarel::tax_shell
