#include "customer_data/windows/kunde_valg_vindue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "customer_data/windows/kunde_dialoger.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "ui/qt/grid_view.h"

namespace quarel::customer_data {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "customer_data_windows_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

class Vinduer : public ::testing::Test {
 protected:
  void SetUp() override { App(); }
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
};

TEST_F(Vinduer, SelectionWindowShowsTheLocalListAndSortsByAHeader) {
  const std::string rod = folders.root() + "/Data";
  platform::ensureFolder(rod + "/2014");
  TPrvdKundeListObj liste;
  int id = 1;
  for (const char* navn : {"Zacho", "Åse", "Bent"}) {
    auto e = std::make_unique<TPrvdKundeBlockObj>();
    e->SetKundeId(std::to_string(id++));
    e->SetNavn(navn);
    e->LoebeNr = 1;
    e->OprDato = static_cast<std::uint16_t>(41000 + id);
    e->SetOprOpr("ABC");
    liste.Add(std::move(e));
  }
  ASSERT_TRUE(liste.SaveAllToFile(rod + "/KUNDELST.LST", true));

  KundeValgOpsaetning o;
  o.LokalRod = rod;
  o.LokalAarsMappe = rod + "/2014";
  TfKundeValg model(o);
  model.Initialiser(TfKundeValg::kLokal, 2014, "4");
  TfKundeValgVindue w(nullptr, model);
  w.show();
  QApplication::processEvents();

  auto& g = w.Grid();
  ASSERT_EQ(g.RowCount(), 3);
  ASSERT_EQ(g.ColCount(), 7);
  EXPECT_EQ(g.Heading(1), "Kunde");
  EXPECT_EQ(g.Heading(3), "Oprettet");
  EXPECT_EQ(g.Text(0, 4), "05-04-2012");
  EXPECT_EQ(w.windowTitle().toStdString(), "Kundeliste");
  // The customer number sorts first by default.
  EXPECT_EQ(g.Text(0, 1), "1");

  w.sgKundeListe()->horizontalHeader()->sectionClicked(2);
  QApplication::processEvents();
  EXPECT_EQ(g.Text(0, 2), "Bent");
  EXPECT_EQ(g.Text(2, 2), "Åse");
  EXPECT_EQ(w.sgKundeListe()->horizontalHeader()->sortIndicatorSection(), 2);
  EXPECT_EQ(w.sgKundeListe()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
  w.bnHeadClick(2);
  EXPECT_EQ(g.Text(0, 2), "Åse");
  EXPECT_EQ(w.sgKundeListe()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

  // OK on the current row chooses its file.
  g.SetCurrent(0, 1);
  w.OkBtnClick();
  std::string fil;
  EXPECT_EQ(w.GetValgtKunde(fil), 0);
  EXPECT_EQ(fil, "2.4D1");
}

TEST_F(Vinduer, DeleteDialogChoices) {
  TfDeleteDlg d(nullptr);
  d.Opsaet("2014", "Anna", true, true);
  EXPECT_EQ(d.windowTitle().toStdString(), "Sletning af: Anna");
  EXPECT_EQ(d.radAllAar->text().toStdString(), "Dette vil slette kundefilen i QV:Zori 2014 og QV:Værdipapir 2014");
  EXPECT_EQ(d.radLbNr->text().toStdString(), "Dette vil slette løbenummeret i QV:Zori 2014 og QV:Værdipapir 2014");
  EXPECT_EQ(d.HentValg(), 1);
  TfDeleteDlg uden(nullptr);
  uden.Opsaet("2014", "Valgte kunder", false, false);
  EXPECT_EQ(uden.HentValg(), 0);
  EXPECT_FALSE(uden.radLbNr->isEnabled());
}

TEST_F(Vinduer, SearchReportsAMissFromTheStartOrOnwards) {
  std::vector<bool> fraStart;
  TfSeek s(nullptr, [&](const std::string& tekst, int, bool start) {
    fraStart.push_back(start);
    return tekst == "x";
  });
  s.eSearchStr->setText("   ");
  s.bnFindNextClick();
  s.bnFindNextClick();
  s.rbKundenr->setChecked(true);
  s.eSearchStr->setText(" x ");
  s.bnFindFirstClick();
  EXPECT_EQ(fraStart, (std::vector<bool>{true, false, true}));
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, "Der findes ingen kunde med det navn");
  EXPECT_EQ(ui.shown[1].text, "Der er ikke flere kunder med det navn");
}

TEST_F(Vinduer, LoebenummerOneIsDeletedOnlyWithAllOthers) {
  TfLoebLstDlg d(nullptr);
  d.SaetFlervalg(true);
  d.Sletning = true;
  for (const char* l : {"1#Første", "2#Anden", "3#Ingen kommentar"}) d.TilfoejLinje(l);
  EXPECT_EQ(d.lbLoebenumre->item(1)->text().toStdString(), "      2          Anden");
  QTimer::singleShot(0, &d, [&] {
    // Opening chose the first line; OK with 1 and 3 only is refused, with all three it closes.
    EXPECT_EQ(d.HentValgte(), "1");
    d.lbLoebenumre->item(2)->setSelected(true);
    EXPECT_EQ(d.HentValgte(), "13");
    QMetaObject::invokeMethod(d.findChild<QDialogButtonBox*>(), "accepted");
    EXPECT_TRUE(d.isVisible());
    d.lbLoebenumre->item(1)->setSelected(true);
    QMetaObject::invokeMethod(d.findChild<QDialogButtonBox*>(), "accepted");
  });
  QTimer::singleShot(5000, &d, &QDialog::reject);
  EXPECT_EQ(d.exec(), QDialog::Accepted);
  EXPECT_EQ(d.HentValgte(), "123");
  // Its own help topic.
  QPushButton* hjaelp = nullptr;
  for (QAbstractButton* b : d.findChild<QDialogButtonBox*>()->buttons())
    if (b->text() == QString::fromUtf8("&Hjælp")) hjaelp = qobject_cast<QPushButton*>(b);
  ASSERT_NE(hjaelp, nullptr);
  hjaelp->click();
  EXPECT_EQ(ui.helpContexts, std::vector<int>{56301});
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Løbenummer 1 kan kun slettes, hvis ALLE løbenumre slettes");
}

}  // namespace
}  // namespace quarel::customer_data
