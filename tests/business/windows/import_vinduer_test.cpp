// The import dialog and its error list offscreen, on a customer with businesses and comma files.

#include "business/windows/import_vinduer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <filesystem>

#include "business/import/import_fixture.h"
#include "tax_exchange/windows/billede.h"

namespace quarel::business {
namespace {

using platform::Answer;
using tax_exchange::Billede;
using V = VirkRecType;

// Exercises the import dialog by building a customer in m and comma files through the base
// fixture, then setting fields and pressing buttons as a user would. The outcome is read from the
// widgets, from the messages Vist() returns or from m.Data. A modal window blocks the call that
// opens it, so the code that answers it is put on a zero timer beforehand and runs inside that
// window's event loop. Yes and No questions are answered from a queue in ui, filled before the
// call that asks.
class ImportVinduer : public testutil::ImportTest {
 protected:
  // What the dialog's next modal window holds when it opens; it is then closed.
  void VedNaesteModale(std::function<void(QWidget&)> se) {
    // Must be set up before the click that opens the window, since the timer fires once the modal
    // loop runs. The callback is moved into the lambda because this method has returned by then.
    QTimer::singleShot(0, [se = std::move(se)] {
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_NE(w, nullptr);
      se(*w);
      w->close();
    });
  }
  static void ForladFelt(QWidget* felt) {
    // Sent straight to the field, so the code for leaving it runs even when the dialog was never
    // shown and has no real focus.
    QFocusEvent ud(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(felt, &ud);
  }
};

TEST_F(ImportVinduer, ShowsTheBusinessesAndKeepsOneThatDoesNotValidate) {
  Virk("12345678", "Tømrer");
  Virk("87654321", "Maler");
  // The file is named after the first business's number. The second business gets none, which is
  // why its file field is empty further down.
  const std::string fil = Fil("12345678.frr", "2100,150\n");
  TfDataIndVindue w(m);
  EXPECT_EQ(w.windowTitle().toStdString(), "Importér virksomhedsdata");
  EXPECT_EQ(w.HelpContext, 3700);
  ASSERT_EQ(w.ActiveVirk()->count(), 2);
  EXPECT_EQ(w.ActiveVirk()->tabText(1).toStdString(), "2");
  EXPECT_EQ(w.ActiveVirk()->shape(), QTabBar::RoundedSouth);
  EXPECT_EQ(w.lSEnr()->text().toStdString(), "12345678");
  EXPECT_EQ(w.lVirkNavn()->text().toStdString(), "Tømrer");
  EXPECT_EQ(w.eDatafilNavn()->text().toStdString(), fil);
  EXPECT_EQ(w.eProcentdel()->text().toStdString(), "100");
  EXPECT_EQ(w.SepChar()->text().toStdString(), ",");
  EXPECT_TRUE(w.chkSilent()->isChecked());
  EXPECT_TRUE(w.chkDelete()->isChecked());
  EXPECT_FALSE(w.PrevBtn()->isEnabled());
  EXPECT_TRUE(w.NextBtn()->isEnabled());
  Billede(w, "TfDataInd");

  // A share of 150 keeps the business, whichever way it is left.
  w.eProcentdel()->setText(QStringLiteral("150"));
  w.ActiveVirk()->setCurrentIndex(1);
  EXPECT_EQ(w.ActiveVirk()->currentIndex(), 0);
  w.NextBtn()->click();
  EXPECT_EQ(w.lSEnr()->text().toStdString(), "12345678");
  EXPECT_EQ(Vist(), std::vector<std::string>(2, "Procentdelen skal antage en værdi mellem 0 og 100"));

  w.eProcentdel()->setText(QStringLiteral("60"));
  w.NextBtn()->click();
  EXPECT_EQ(w.ActiveVirk()->currentIndex(), 1);
  EXPECT_EQ(w.lVirkNavn()->text().toStdString(), "Maler");
  EXPECT_TRUE(w.eDatafilNavn()->text().isEmpty());
  EXPECT_TRUE(w.PrevBtn()->isEnabled());
  EXPECT_FALSE(w.NextBtn()->isEnabled());
  // The data file and the share follow the import mark.
  w.chkImportVirk()->click();
  EXPECT_FALSE(w.eDatafilNavn()->isEnabled());
  EXPECT_FALSE(w.SearchBtn()->isEnabled());
  EXPECT_FALSE(w.eProcentdel()->isEnabled());
  // Turning back shows that share and import mark are kept per business: 60 returns and the file
  // field is open again, though business 2 was just changed.
  w.PrevBtn()->click();
  EXPECT_EQ(w.eProcentdel()->text().toStdString(), "60");
  EXPECT_TRUE(w.eDatafilNavn()->isEnabled());
}

TEST_F(ImportVinduer, ANewExtensionAndTheSearchButtonSetTheDataFile) {
  Virk("12345678", "Tømrer");
  Fil("12345678.frr", "2100,1\n");
  const std::string txt = Fil("12345678.txt", "2100,1\n");
  TfDataIndVindue w(m);
  w.eDatafilNavn()->setText(QStringLiteral("/typed/by/hand.frr"));
  w.eExt()->setText(QStringLiteral("txt"));
  // setText() moves no focus, so leaving the field is played by hand; the path typed above then
  // gives way to the .txt file.
  ForladFelt(w.eExt());
  EXPECT_EQ(w.eDatafilNavn()->text().toStdString(), txt);

  DatafilSoegning soegt;
  w.VaelgFil = [&](const DatafilSoegning& s) {
    soegt = s;
    return Mappe() + "/andet.txt";
  };
  // Typed without changing business afterwards, so a search that reloaded the page from stored
  // settings would lose the 30.
  w.eProcentdel()->setText(QStringLiteral("30"));
  w.SearchBtn()->click();
  EXPECT_EQ(soegt.Titel, "Vælg datafil");
  EXPECT_EQ(soegt.Filter, "Datafiler (*.txt)");
  EXPECT_EQ(soegt.Mappe, Mappe());
  EXPECT_EQ(w.eDatafilNavn()->text().toStdString(), Mappe() + "/andet.txt");
  EXPECT_EQ(w.eProcentdel()->text().toStdString(), "30");  // what was typed stays
}

TEST_F(ImportVinduer, OkIsNoDefaultWhileTheFocusIsInTheSettings) {
  Virk("12345678", "Tømrer");
  TfDataIndVindue w(m);
  w.show();
  QApplication::setActiveWindow(&w);
  w.TxtChar()->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w.TxtChar());
  // Enter presses a dialog's default button, so here it does not start the import from a settings
  // field.
  EXPECT_FALSE(w.btnOK()->isDefault());
  w.eProcentdel()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.btnOK()->isDefault());
}

TEST_F(ImportVinduer, CancelAsksAndNoKeepsTheDialog) {
  Virk("12345678", "Tømrer");
  TfDataIndVindue w(m);
  w.show();
  ui.queueAnswer(Answer::No);
  w.btnCancel()->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(Vist(), std::vector<std::string>{"Ønskes skærmbilledet forladt uden indlæsning af virksomhedsdata?"});
  ui.queueAnswer(Answer::Yes);
  // Closing the window asks as the cancel button does, and a Yes ends the dialog as Rejected.
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(ImportVinduer, OkImportsAndTheStepAnswersTrue) {
  Virk("12345678", "Tømrer");
  const std::string fil = Fil("12345678.frr", "5020,\"Vej 1\"\n");
  QTimer::singleShot(0, [] {
    auto* w = qobject_cast<TfDataIndVindue*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    // Set without leaving the field, so OK itself has to take the value over: 25 is expected in
    // ISAndel below.
    w->eProcentdel()->setText(QStringLiteral("25"));
    w->btnOK()->click();
  });
  EXPECT_TRUE(VisDataIndDialog(m, nullptr));
  EXPECT_EQ(m.Data.Virk(1)[V::VirkAdr2], "Vej 1");
  EXPECT_EQ(m.Data.Virk(1)[V::ISAndel], 25);
  EXPECT_EQ(Vist(), std::vector<std::string>{"Importen blev korrekt udført"});
  EXPECT_FALSE(std::filesystem::exists(fil));  // "Slet importfil efter import"
}

TEST_F(ImportVinduer, AFailedImportShowsTheLogAndTheStepAnswersFalse) {
  Virk("12345678", "Tømrer")[V::VirkAdr2] = "Gl. vej";
  const std::string fil = Fil("12345678.frr", "5020,\"Vej 1\"\n2100,1,2\n");
  TfDataIndVindue w(m);
  w.show();
  std::vector<std::string> liste;
  VedNaesteModale([&](QWidget& modal) {
    auto* fejl = qobject_cast<TfImpErrVindue*>(&modal);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->windowTitle().toStdString(), "Fejl under import af virksomhedsdata");
    EXPECT_EQ(fejl->LogMemo()->font().family().toStdString(), "Liberation Mono");
    EXPECT_TRUE(fejl->LogMemo()->isReadOnly());
    EXPECT_EQ(fejl->btnPrint()->text().toStdString(), "&Print");
    for (const QString& l : fejl->LogMemo()->toPlainText().split(QLatin1Char('\n'))) liste.push_back(l.toStdString());
    Billede(*fejl, "TfImpErr");
  });
  w.btnOK()->click();
  EXPECT_FALSE(w.isVisible());
  // Accepted does not mean that data came in; that is read from Importeret().
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_FALSE(w.DataInd().Importeret());
  EXPECT_EQ(m.Data.Virk(1)[V::VirkAdr2], "Gl. vej");  // put back
  EXPECT_TRUE(std::filesystem::exists(fil));
  const auto har = [&](const std::string& del) {
    return std::any_of(liste.begin(), liste.end(), [&](const std::string& l) { return l.find(del) != std::string::npos; });
  };
  EXPECT_TRUE(har("Fejl: Kommafil linje: 2 Linjen skal indeholde 2 datakolonner"));
}

}  // namespace
}  // namespace quarel::business
