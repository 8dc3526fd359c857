// "Virksomhedsstamdata" as the user meets it: the captions and places of its buttons, and number fields
// that take only what their number can hold.

#include "business/windows/virk_stamdata_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../shell/virk_kunde.h"
#include "business/virk_blok.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::business {
namespace {

// Opens a customer from a temporary home folder, shows the dialog TfViStam over it and checks
// button captions, button positions and what the number fields keep of typed keys. The fixture
// first writes the customer file, then opens it through hoved, which each test hands to its own
// dialog. The order of the members matters: hoved is destroyed first, then the interaction scope
// and its object, and the folders last.
class VirkStamdataDialog : public ::testing::Test {
 protected:
  VirkStamdataDialog() {
    platform::setApplicationTitle(std::string(kTitelVirk));
    const std::string mappe = folders.home() + "/Quarel/Data/2014";
    // The ASSERT macros contain a return that a constructor cannot hold, so EXPECT is used. A
    // failure here is recorded, but the test body still runs.
    EXPECT_FALSE(testutil::SkrivVirkKunde(mappe, "Kunde 1.4D1", {"Snedkeren", "Maleren"}).empty());
    hoved = testutil::NyVirkHoved(mappe, "Kunde 1.4D1");
    EXPECT_EQ(hoved->AabnKunde(), shell::kKoerte);
  }
  ~VirkStamdataDialog() override { platform::setApplicationTitle(""); }

  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::unique_ptr<shell::VirkHoved> hoved;
};

TEST_F(VirkStamdataDialog, TheBusinessButtonsStandInOrderAtTheRightEdgeUnderTheirOwnCaptions) {
  TfViStam d(*hoved);
  d.show();
  QApplication::processEvents();
  const struct {
    const char* navn;
    const char* tekst;
  } knapper[] = {{"btnPrev", "<< &Forrige"}, {"btnNext", "&Næste >>"}, {"btnInsert", "&Opret"}, {"btnDelete", "&Slet..."}};
  QPushButton* forrige = nullptr;
  for (const auto& k : knapper) {
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(k.navn));
    ASSERT_NE(b, nullptr) << k.navn;
    EXPECT_EQ(b->text().toStdString(), k.tekst);
    // right() is the last pixel inside the button, hence the + 1. A button at x 10 with width 75
    // has right() 84, so the next one must start at 89 to leave 4 pixels.
    if (forrige != nullptr) EXPECT_EQ(b->x() - (forrige->geometry().right() + 1), 4) << k.navn;
    forrige = b;
  }
  EXPECT_EQ(forrige->parentWidget()->width() - (forrige->geometry().right() + 1), 8);
  auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOK"));
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
  EXPECT_LT(ok->x(), d.findChild<QPushButton*>(QStringLiteral("btnPrev"))->x());
}

TEST_F(VirkStamdataDialog, TheNumberFieldsOfTheDisposalPageRefuseWhatTheirNumberCannotHold) {
  TfViStam d(*hoved);
  d.show();
  QApplication::processEvents();
  // "Ja" to the sale and the conversion opens their fields.
  for (const char* gruppe : {"raSolgt", "raOmdannet"}) {
    auto* boks = d.findChild<QGroupBox*>(QString::fromLatin1(gruppe));
    ASSERT_NE(boks, nullptr) << gruppe;
    const QList<QRadioButton*> valg = boks->findChildren<QRadioButton*>();
    ASSERT_EQ(valg.size(), 2);
    // The second button found is taken as "Ja", so the order of the radio buttons in the group
    // matters.
    valg[1]->click();
  }
  const struct {
    const char* felt;
    const char* tastet;
    const char* vist;
  } tilfaelde[] = {
      // a share: three digits and one decimal
      {"edAfhPct", "5a0,55", "50,5"},
      {"edOmdanDel", "-9k9.9,9", "999,9"},
      // an amount: digits and thousands points, a minus only where the value may be negative
      {"edVederlag", "-12a.345", "12.345"},
      {"edOmdanKtVed", "-1.2b34", "-1.234"},
      {"edOmdanAfkGrund", "x-5.0,00", "-5.000"},
  };
  for (const auto& t : tilfaelde) {
    auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(t.felt));
    ASSERT_NE(e, nullptr) << t.felt;
    ASSERT_TRUE(e->isEnabled()) << t.felt;
    e->setFocus();
    // With the old content selected, the first accepted key replaces it.
    e->selectAll();
    // Keys arrive one by one, and a refused key does not stop the later ones: in "5a0,55" the
    // letter and the second decimal are dropped, which leaves "50,5".
    QTest::keyClicks(e, QString::fromUtf8(t.tastet));
    EXPECT_EQ(e->text().toStdString(), t.vist) << t.felt;
  }
}

}  // namespace
}  // namespace quarel::business
