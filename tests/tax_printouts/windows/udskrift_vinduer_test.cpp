// "Udskriftsvalg" and "Vis udskrift" offscreen on real customers: the widgets show their models.
#include "tax_printouts/windows/udskrift_vinduer.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "base/shared_file.h"
#include "print/prt_he_fo.h"
#include "print/windows/window_steps.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/udskrift_koersel.h"

namespace quarel::tax_printouts {
namespace {

class PrintWindows : public test::UdskriftKoersel {
 protected:
  void TearDown() override {
    AktueltUdskriftsvalg() = {};
    UdskriftKoersel::TearDown();
  }
};

TEST_F(PrintWindows, SelectionDialogShowsTheCheckBoxesOfItsModel) {
  Kunde(Par());
  TfPrintDlg dialog(b());
  dialog.ForberedValg(true, 1);
  dialog.show();
  for (std::size_t i = 0; i < kAntalValg; ++i) {
    const ValgTilstand& t = dialog.Model().Tilstand(static_cast<Valg>(i));
    EXPECT_EQ(dialog.Boks(static_cast<Valg>(i))->isChecked(), t.Markeret) << i;
    EXPECT_EQ(dialog.Boks(static_cast<Valg>(i))->isEnabled(), t.Aktiv) << i;
  }
  EXPECT_FALSE(dialog.Boks(Valg::ForSkema2)->isEnabled());
  EXPECT_TRUE(dialog.Boks(Valg::SelvAngiv2)->isChecked());
  // A click goes into the model.
  dialog.Boks(Valg::Satser)->click();
  EXPECT_FALSE(dialog.Model().Tilstand(Valg::Satser).Markeret);
  print::windows::Snapshot(dialog, "udskriftsvalg");
}

TEST_F(PrintWindows, SingleSelectionDialogDisablesPersonTwo) {
  Kunde(Enlig());
  TfPrintDlg dialog(b());
  dialog.ForberedValg(false, 1);
  dialog.show();
  EXPECT_FALSE(dialog.Boks(Valg::SelvAngiv2)->isEnabled());
  EXPECT_FALSE(dialog.Boks(Valg::SelvAngiv2)->parentWidget()->isEnabled());
  print::windows::Snapshot(dialog, "udskriftsvalg-enlig");
}

TEST_F(PrintWindows, SelectionDialogOpensHelpAndTheFourHeaderAndFooterDefinitions) {
  Kunde(Enlig());
  TfPrintDlg dialog(b());
  dialog.ForberedValg(false, 1);
  dialog.show();
  dialog.findChild<QPushButton*>("HelpBtn")->click();
  EXPECT_EQ(ui.helpContexts, (std::vector<int>{91000}));

  struct Aabnet {
    std::string fil, titel;
    std::vector<std::string> koder;
  };
  std::vector<Aabnet> aabnet;
  print::TPrintDlg::SetEditor([&](print::TPrintDlg& d) {
    // The codes the chooser offers: the visible ones in list order.
    std::vector<std::string> koder;
    for (const auto& [navn, synlig] : d.WriteCodeList())
      if (synlig) koder.push_back(navn);
    aabnet.push_back({d.FileName, d.DialogCaption, koder});
    return false;
  });
  for (const char* knap : {"KWBmpBtnTopDK", "KWBmpBtnBundDK", "KWBmpBtnTopUK", "KWBmpBtnBundUK"}) {
    QPushButton* k = dialog.findChild<QPushButton*>(knap);
    ASSERT_NE(k, nullptr) << knap;
    k->click();
  }
  print::TPrintDlg::SetEditor(nullptr);
  const std::string mappe = folders.settings();
  ASSERT_EQ(aabnet.size(), 4u);
  EXPECT_EQ(aabnet[0].fil, mappe + "/HeadDK2014.dat");
  EXPECT_EQ(aabnet[0].titel, "Definition af toptekster, Dansk");
  EXPECT_EQ(aabnet[1].fil, mappe + "/FootDK2014.dat");
  EXPECT_EQ(aabnet[1].titel, "Definition af bundtekster, Dansk");
  EXPECT_EQ(aabnet[2].fil, mappe + "/HeadUK2014.dat");
  EXPECT_EQ(aabnet[2].titel, "Definition af toptekster, Engelsk");
  EXPECT_EQ(aabnet[3].fil, mappe + "/FootUK2014.dat");
  EXPECT_EQ(aabnet[3].titel, "Definition af bundtekster, Engelsk");
  // A missing definition is written with its default before the editor opens on it.
  for (const Aabnet& a : aabnet) EXPECT_TRUE(base::FileExistsAny(a.fil)) << a.fil;
  // Every editor offers the tax module's codes in its order; the section name is not among them.
  const std::vector<std::string> koder = {
      "Cpr-nummer person 1", "Cpr-nummer person 2", "Cpr-numre",   "Dato",        "Firmaemail",
      "Firmafax",            "Firmanavn",           "Firmatelefon", "Firmaadresse 1", "Firmaadresse 2",
      "Klokken",             "Kundenavn 1",         "Kundenavn 2",  "Kundenavne",  "Kundenummer",
      "Løbenummer",          "Løbenummer tekst",    "Programnavn",  "Side",        "Sider ialt"};
  for (const Aabnet& a : aabnet) EXPECT_EQ(a.koder, koder) << a.titel;
}

TEST_F(PrintWindows, SelectionDialogHasADialogBorderAndOpensInTheMiddleOfTheScreen) {
  Kunde(Enlig());
  QWidget hoved;
  hoved.setGeometry(0, 0, 200, 120);
  hoved.show();
  TfPrintDlg dialog(b(), {}, &hoved);
  dialog.ForberedValg(false, 1);
  dialog.show();
  const Qt::WindowFlags f = dialog.windowFlags();
  EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(f.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  const QPoint midte = dialog.screen()->availableGeometry().center();
  EXPECT_LE((dialog.frameGeometry().center() - midte).manhattanLength(), 2)
      << dialog.frameGeometry().center().x() << "," << dialog.frameGeometry().center().y();
}

TEST_F(PrintWindows, F1GivesTheHelpOfTheControlWithTheFocus) {
  Kunde(Enlig());
  TfPrintDlg dialog(b());
  dialog.ForberedValg(false, 1);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  struct Tilfaelde {
    QWidget* kontrol;
    int emne;
  };
  const auto knap = [&](const char* navn) { return dialog.findChild<QPushButton*>(navn); };
  const Tilfaelde tilfaelde[] = {
      {knap("UdskrivBtn"), 91004},     {knap("VisBtn"), 91001},         {knap("PrtValgBtn"), 91002},
      {knap("KWBmpBtnTopDK"), 91003},  {knap("KWBmpBtnBundDK"), 91007}, {knap("KWBmpBtnTopUK"), 91003},
      {knap("KWBmpBtnBundUK"), 91007}, {dialog.Boks(Valg::Grafik), 91005},
      {dialog.Boks(Valg::EngelskeTekster), 91006},
      // A control without help of its own: the dialog's.
      {dialog.Boks(Valg::KoncBrgn), 91000}, {dialog.Boks(Valg::SelvAngiv1), 91000},
  };
  for (const Tilfaelde& t : tilfaelde) {
    ASSERT_NE(t.kontrol, nullptr);
    t.kontrol->setFocus();
    ui.helpContexts.clear();
    QTest::keyClick(t.kontrol, Qt::Key_F1);
    EXPECT_EQ(ui.helpContexts, (std::vector<int>{t.emne})) << t.kontrol->objectName().toStdString();
  }
}

TEST_F(PrintWindows, PreviewListShowsTheEntriesAndSelectsTheFirst) {
  Kunde(Par());
  Udskriftsvalg& valg = AktueltUdskriftsvalg();
  SaetUdskriftsArt(b(), valg);
  HentUdskriftsvalg(b(), valg, true, true, 1);
  TfVisUdsk liste(b());
  liste.OpbygListe();
  liste.show();
  const std::vector<std::string> tekster = liste.Model().Tekster();
  ASSERT_EQ(liste.PickList()->count(), static_cast<int>(tekster.size()));
  for (int i = 0; i < liste.PickList()->count(); ++i)
    EXPECT_EQ(liste.PickList()->item(i)->text().toStdString(), tekster[static_cast<std::size_t>(i)]);
  EXPECT_EQ(liste.PickList()->currentRow(), 0);
  print::windows::Snapshot(liste, "vis-udskrift");
}

}  // namespace
}  // namespace quarel::tax_printouts
