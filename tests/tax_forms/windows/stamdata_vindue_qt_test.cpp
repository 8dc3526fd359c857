/*
 * Drives the master-data dialog through its own controls on a customer file written for each test.
 * SetUp loads the postal data, writes and opens the file and calls AabnVindue, which builds the
 * estate object and then the dialog on it and fills the controls from the open customer's record.
 * The tests change controls or the model, press OK and read the outcome from the dialog or from a
 * copy of the record that GemData has filled. The dialog is built on bo and omg, so it has to be
 * destroyed before them.
 */
#include "tax_forms/windows/tf_stam_data.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <cstdlib>

#include "base/postal_boxes.h"
#include "base/postal_data.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "tax_forms/estate/skiftet_bo.h"
#include "tax_forms/input_vindue_fixture.h"
#include "tax_forms/stamdata_omgivelser.h"
#include "ui/qt/postal_combo_boxes.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// A customer opened from its file, with the shipped postal data.
class StamdataVindueTest : public testutil::InputVindueMiljoe {
 protected:
  test::Omgivelser omg;
  std::unique_ptr<SkiftetBo> bo;
  std::unique_ptr<TfStamData> vindue;

  void SetUp() override {
    InputVindueMiljoe::SetUp();
    // Loaded before AabnVindue, which hands the dialog raw pointers to these tables; the year is
    // the 2014 also passed to the dialog.
    base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014);
    cd::StamdataRecType sd = Par();
    sd.SetPostNr(1, 8000);
    sd.SetPostBy(1, "Aarhus C");
    sd.SetSkatKomNr(1, 751);
    // Makes person 2 follow person 1's address; the last checks of the first test rest on this.
    sd.SetSammeAdrSom1(true);
    SkrivKundefil("1234567.4D1", sd, [](cd::TPrvdSkatKundeObj&) {});
    Aabn("1234567.4D1");
    omg.fil = cd::KundeFilSti();
    AabnVindue();
  }
  // Called again by the test that takes the dialog down. vindue must be null then, since the first
  // assignment destroys the old bo.
  void AabnVindue() {
    bo = std::make_unique<SkiftetBo>(b());
    vindue = std::make_unique<TfStamData>(nullptr, b(), *bo, omg, true, 24.0, 2014, base::AktuelPostByKom.get(),
                                          base::AktuelPostByKom2.get());
    vindue->IndlaesData(b().Stamdata);
    vindue->show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    vindue.reset();
    bo.reset();
    InputVindueMiljoe::TearDown();
  }
  // navn must name a TPostalComboBox: the cast gives null for another kind of control, and the
  // result is dereferenced at once.
  base::TBaseComboBox& Boks(const char* navn) {
    return dynamic_cast<ui::TPostalComboBox*>(vindue->Kontrol(QString::fromLatin1(navn)))->Box();
  }
  // With QUAREL_SKAERMBILLEDER set to a folder, each page is saved there as a picture to look at.
  void Billeder() {
    const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER");
    if (mappe == nullptr) return;
    auto* sider = vindue->findChild<QTabWidget*>(QStringLiteral("onbStamdata"));
    for (int i = 0; i < sider->count(); ++i) {
      sider->setCurrentIndex(i);
      QCoreApplication::processEvents();
      vindue->grab().save(QStringLiteral("%1/stamdata_%2.png").arg(QString::fromLocal8Bit(mappe)).arg(i));
    }
    // Back to the first page, so the test goes on from the same page with or without pictures.
    sider->setCurrentIndex(0);
  }
};

TEST_F(StamdataVindueTest, OkStoresANewAddressWithItsMunicipalityAndRates) {
  Billeder();
  EXPECT_EQ(Boks("cbxPostNrP1").Text(), "8000");
  EXPECT_EQ(Boks("cbxKommuneNrP1").Text(), "751");
  Boks("cbxPostNrP1").UserEdit("1050");
  // UserEdit puts in the text and DoExit stands for leaving the box; the name that belongs to the
  // number is read after the exit.
  Boks("cbxPostNrP1").DoExit();
  EXPECT_EQ(Boks("cbxByNavnP1").Text(), "København K");
  // "Foreslå kommune" is off: the user chooses the municipality too.
  Boks("cbxKommuneNrP1").UserEdit("101");
  Boks("cbxKommuneNrP1").DoExit();
  EXPECT_EQ(Boks("cbxKommuneNavnP1").Text(), "København");
  // The model keeps the rate as text, six characters wide with a decimal comma; the record further
  // down has it as the number 23.8.
  EXPECT_EQ(vindue->Model().p1.kommuneSats, " 23,80");
  vindue->KWOk1Click();
  EXPECT_EQ(vindue->result(), QDialog::Accepted);

  cd::StamdataRecType sd = b().Stamdata;
  // sd is copied after OK, so a true result shows that the working record still differs from the
  // dialog; GemData is what writes the edits into sd.
  EXPECT_TRUE(vindue->ErAendret(sd));
  vindue->GemData(sd);
  EXPECT_EQ(sd.PostNr(1), 1050);
  EXPECT_EQ(sd.PostBy(1), "København K");
  EXPECT_EQ(sd.SkatKomNr(1), 101);
  EXPECT_EQ(sd.SKommune(1), "København");
  EXPECT_DOUBLE_EQ(sd.Pct1(1), 23.8);
  // Person 2 shares the address.
  EXPECT_EQ(sd.PostNr(2), 1050);
  EXPECT_EQ(sd.SkatKomNr(2), 101);
}

// The boxes and buttons of the first page carry their captions as the user reads them, mnemonics and
// blanks included.
TEST_F(StamdataVindueTest, TheFirstPagesBoxesAndButtonsCarryTheirCaptions) {
  const std::pair<const char*, const char*> knapper[] = {
      {"chkSammeAdresse", "Adresseoplysninger gælder også for  Person 2"},
      {"rbGift", "&Gift"},
      {"rbUgift", "Ug&ift"},
      {"rbSamboende", "Sa&mboende"},
      {"chkGiftIAar", "Ægteskab indgået i løbet af året"},
      {"chkSamlevUltimo", "Gift og samlevende ved indkomstårets udløb"},
      {"GemKommBtn", "Gem &kommune"},
  };
  for (const auto& [navn, tekst] : knapper) {
    auto* k = vindue->findChild<QAbstractButton*>(QString::fromLatin1(navn));
    ASSERT_NE(k, nullptr) << navn;
    EXPECT_EQ(k->text().toStdString(), tekst) << navn;
  }
}

// A field left by the window's own end (its focus goes as the window is taken down) checks nothing of a
// window that is no longer there.
TEST_F(StamdataVindueTest, AWindowTakenDownWhileAFieldHasTheFocusEndsWithoutLeavingTheField) {
  for (const char* navn : {"edtCprnrP1", "edtBoernP1"}) {
    auto* felt = qobject_cast<QLineEdit*>(vindue->Kontrol(QString::fromLatin1(navn)));
    ASSERT_NE(felt, nullptr) << navn;
    vindue->activateWindow();
    felt->setFocus();
    QCoreApplication::processEvents();
    felt->setText(felt->text() + QStringLiteral("1"));
    // setText clears the modified flag, so the flag is set after it; the field then counts as
    // edited by the user.
    felt->setModified(true);
    // There is no expectation after this: the test passes if destroying the focused field and
    // handling the remaining events ends normally.
    vindue.reset();
    QCoreApplication::processEvents();
    AabnVindue();
  }
}

TEST_F(StamdataVindueTest, TheTastSelvCodeIsShownMasked) {
  auto* kode = qobject_cast<QLineEdit*>(vindue->Kontrol(QStringLiteral("edtTastSelvP1")));
  ASSERT_NE(kode, nullptr);
  EXPECT_EQ(kode->echoMode(), QLineEdit::Password);
  auto* vis = qobject_cast<QToolButton*>(vindue->Kontrol(QStringLiteral("btnVisTastSelvP1")));
  vis->click();
  EXPECT_EQ(kode->echoMode(), QLineEdit::Normal);
  vis->click();
  EXPECT_EQ(kode->echoMode(), QLineEdit::Password);
}

TEST_F(StamdataVindueTest, ARefusedCheckShowsItsFieldAndStaysOpen) {
  auto* cpr = qobject_cast<QLineEdit*>(vindue->Kontrol(QStringLiteral("edtCprnrP1")));
  cpr->clear();
  // clear() emits no editingFinished, so the model's text is emptied along with the field.
  vindue->Model().p1.cpr.tekst.clear();
  // Queued before OK, because the refusal asks its question during the click.
  ui.queueAnswer(platform::Answer::Cancel);
  // Leaves the field's page, so that index 0 afterwards proves the dialog itself went back to it.
  vindue->findChild<QTabWidget*>(QStringLiteral("onbStamdata"))->setCurrentIndex(1);
  vindue->KWOk1Click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(vindue->isVisible());
  EXPECT_EQ(vindue->findChild<QTabWidget*>(QStringLiteral("onbStamdata"))->currentIndex(), 0);
  // Without an active window there may be no focus widget, so null passes too; focus on a
  // different control fails.
  EXPECT_EQ(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == cpr, true);
}

}  // namespace
}  // namespace quarel::tax_forms
