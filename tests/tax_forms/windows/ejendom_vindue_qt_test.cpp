/*
 * Drives the property window on a couple with two houses and checks what reaches the list of
 * properties and the tax computed from it. The fixture writes a customer file, opens it and copies
 * its properties into a list that the window edits by reference. Tests change fields through the
 * real widgets, close the window with OK or Cancel and then read the list. Skat carries the list
 * back into the customer's data and calculates, so a changed ownership share can be followed to an
 * amount.
 */
#include "tax_forms/windows/tf_ejendom.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>

#include "base/postal_data.h"
#include "customer_data/ejendom.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
namespace ejd = customer_data::ejd;

// Surroundings that offer neither a customer file to pick nor a transfer object; the first test
// expects btnOverfoer to be disabled with a tooltip explaining itself. The window numbers reported
// as active are kept in order, so a test can look at the latest.
class IngenOmgivelser : public EjendomOmgivelser {
 public:
  std::string KundeFil() const override { return cd::KundeFilSti(); }
  std::string DataMappe() const override { return {}; }
  std::string VaelgKundefil(int, int, const std::string&) override { return {}; }
  EjendomOverfoerer* Overfoerer() override { return nullptr; }
  void SaetAktivtVindue(std::uint8_t nr) override { aktive.push_back(nr); }
  std::vector<int> aktive;
};

// A couple whose file holds two Danish houses, each valued at 1,000,000 kr. on every date and owned half
// and half, opened as the program opens it.
class EjendomVindueTest : public testutil::InputVindueMiljoe {
 protected:
  IngenOmgivelser omg;
  // The window gets this list itself, so edits, deletions and undoing show up here after it has
  // closed.
  std::vector<std::unique_ptr<TEjendom>> liste;

  void SetUp() override {
    InputVindueMiljoe::SetUp();
    base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014);
    cd::StamdataRecType sd = Par();
    // As the program mends a master record on loading: no survivor's early retirement.
    for (int p = 1; p <= 2; ++p) sd.SetFEfterLevTilEP(p, 1);
    Kunde(sd);
    // The callback fills the data block before the file is written; the properties then reach the
    // tests by way of Aabn, as stored data would.
    SkrivKundefil("7654321.4D1", sd, [this](cd::TPrvdSkatKundeObj& blok) {
      for (const char* adresse : {"Skovvej 3", "Strandvej 8"}) {
        TEjendom e(b());
        e.Init();
        e.Ejendom.Set<std::uint8_t>(ejd::EjdType.offset, 2);
        e.Ejendom.Set<std::uint16_t>(ejd::KommuneNr.offset, 101);
        e.Ejendom.SetShortString(ejd::Adresse.offset, ejd::Adresse.MaxTegn(), adresse);
        // The same value in all three fields keeps the expected tax at one round figure, whichever
        // of them the calculation uses.
        for (const cd::EjdFelt& v : {ejd::EjdBerGrl2001, ejd::EjdBerGrl2002, ejd::EjdBerGrlAktuel})
          e.Ejendom.Set<double>(v.offset, 1'000'000);
        e.Ejendom.Set<std::uint8_t>(ejd::BenytSidsteAar.offset, 0);
        e.Ejendom.Set<std::uint8_t>(ejd::BenytFastFrosset.offset, 0);
        // The household is derived from the civil status together with the parameters in byte
        // form, so the parameters have to be written to the buffer before AktuelEjdHusstand reads
        // it.
        std::array<std::uint8_t, tax_calc::BeregnParamRecBytes> param{};
        tax_calc::SkrivParamBytes(b().Param, param);
        cd::SaetEjdHusstand(e.Ejendom, cd::AktuelEjdHusstand(b().Stamdata.CivilSt(), param));
        auto obj = std::make_unique<cd::TSSpcEjdObj>();
        obj->SetRecord(e.Ejendom);
        blok.GetEjendomme().Add(std::move(obj));
      }
    });
    Aabn("7654321.4D1");
    base::TObjList& ejendomme = cd::Omraader().kundeData->GetEjendomme();
    for (std::int32_t i = 0; i < ejendomme.Count(); ++i) {
      // Each entry holds its own copy of the record. An edit in the window therefore does not
      // touch kundeData until Skat writes the list back.
      liste.push_back(std::make_unique<TEjendom>(b()));
      liste.back()->Ejendom = ejendomme.ItemAs<cd::TSSpcEjdObj>(i).Record();
    }
  }

  // Person 1's property value tax of property n as the calculation computes it from the list, written
  // back into the customer's properties.
  double Skat(int n) {
    base::TObjList& ejendomme = cd::Omraader().kundeData->GetEjendomme();
    // Without emptying the list first, each call would append the two houses again and the
    // calculation would see duplicates.
    ejendomme.Clear();
    for (const auto& e : liste) {
      auto obj = std::make_unique<cd::TSSpcEjdObj>();
      obj->SetRecord(e->Ejendom);
      ejendomme.Add(std::move(obj));
    }
    EXPECT_TRUE(tax_calc::BeregnSkat(b(), false)) << b().Kontrolrapport.Besked();
    // Here n counts from 1 while liste counts from 0: Skat(2) is the tax of liste[1].
    return b().Kunde.HentEjendom(n).Get<double>(ejd::EjenSkatPerson.Nr(1));
  }

  // With QUAREL_SKAERMBILLEDER set to a folder, each page is saved there as a picture to look at.
  static void Billeder(TfEjendom& v, const char* navn) {
    const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER");
    if (mappe == nullptr) return;
    for (int i = 0; i < v.Notebook()->count(); ++i) {
      v.Notebook()->setCurrentIndex(i);
      QCoreApplication::processEvents();
      v.grab().save(QStringLiteral("%1/%2_%3.png").arg(QString::fromLocal8Bit(mappe)).arg(navn).arg(i));
    }
    // Back to the first page, so that saving pictures leaves the window on the page a test
    // expects.
    v.Notebook()->setCurrentIndex(0);
  }
};

TEST_F(EjendomVindueTest, HalvingAShareHalvesThatPersonsPropertyValueTax) {
  // 1 % of 1,000,000 kr., half of it person 1's.
  EXPECT_EQ(Skat(2), 5000);

  TfEjendom v(nullptr, b(), liste, omg);
  v.show();
  QCoreApplication::processEvents();
  Billeder(v, "ejendom");
  EXPECT_EQ(v.TabControl()->count(), 2);
  EXPECT_EQ(qobject_cast<QLineEdit*>(v.Kontrol("EdtAdresse1"))->text(), "Skovvej 3");
  EXPECT_FALSE(v.Kontrol("btnOverfoer")->isEnabled());
  EXPECT_FALSE(v.Kontrol("btnOverfoer")->toolTip().isEmpty());

  v.TabControl()->setCurrentIndex(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(v.Tabs().Selected(), 1);
  auto* andel = qobject_cast<QLineEdit*>(v.Kontrol("OvcPfAndel1"));
  EXPECT_EQ(andel->text(), "50");
  andel->setText("25");
  // The new share is only text in the field until OK stores the page into liste[1].
  v.btnOK()->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(v.isVisible());
  EXPECT_TRUE(v.Tabs().IsModified());
  EXPECT_EQ(liste[1]->HentEjerandel(1), 25);
  // 25 % of the 10,000 kr. tax on the second house gives 2,500; the first house still has its half
  // share and stays at 5,000.
  EXPECT_EQ(Skat(2), 2500);
  EXPECT_EQ(Skat(1), 5000);
}

TEST_F(EjendomVindueTest, CancelWithoutSavingKeepsThePropertiesAsTheyWere) {
  TfEjendom v(nullptr, b(), liste, omg);
  v.show();
  QCoreApplication::processEvents();
  qobject_cast<QLineEdit*>(v.Kontrol("OvcPfAndel1"))->setText("25");
  v.TabControl()->setCurrentIndex(1);  // the first property stored
  QCoreApplication::processEvents();
  // Confirms that the tab change has already written 25 to the list. Otherwise the 50 expected
  // after Cancel would prove nothing about undoing.
  ASSERT_EQ(liste[0]->HentEjerandel(1), 25);
  // The answer has to be queued before the click, because the question is put and answered while
  // the click is handled.
  ui.queueAnswer(platform::Answer::No);
  v.btnCancel()->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(v.isVisible());
  EXPECT_EQ(ui.shown.back().text, "Billedets data er ændrede. Skal ændringerne gemmes?");
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0]->HentEjerandel(1), 50);
  EXPECT_TRUE(v.Modal().Kasseret);
}

TEST_F(EjendomVindueTest, DeletingAPropertyIsAChange) {
  TfEjendom v(nullptr, b(), liste, omg);
  v.show();
  QCoreApplication::processEvents();
  ui.queueAnswer(platform::Answer::Yes);
  v.btnDelete()->click();
  EXPECT_EQ(ui.shown.back().text, "Skal ejendom 1 slettes ?");
  // The property leaves the list as soon as the question is answered with Yes, before OK is
  // pressed.
  ASSERT_EQ(liste.size(), 1u);
  v.btnOK()->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(v.isVisible());
  EXPECT_TRUE(v.Tabs().IsModified());
}

TEST_F(EjendomVindueTest, AForeignPropertyIsStoredWithoutAMunicipality) {
  TfEjendom v(nullptr, b(), liste, omg);
  v.show();
  QCoreApplication::processEvents();
  // Sets the form's own value and calls its change handler by hand, then Vis brings the widgets
  // into line with the form.
  v.Form().K("CbDanmark").tekst = kNej;
  v.Form().CbDanmarkChange();
  v.Vis();
  EXPECT_TRUE(v.Notebook()->isTabEnabled(4));
  EXPECT_FALSE(v.Kontrol("KomNrComboBox")->isEnabled());
  Billeder(v, "ejendom_udland");
  v.btnOK()->click();
  QCoreApplication::processEvents();
  // 65535 is the largest value the 16-bit field can hold and stands for no municipality; the house
  // was stored with 101.
  EXPECT_EQ(liste[0]->Ejendom.Get<std::uint16_t>(ejd::KommuneNr.offset), 65535);
  EXPECT_EQ(liste[0]->Ejendom.Get<std::uint8_t>(ejd::Dansk.offset), 0);
}

TEST_F(EjendomVindueTest, EnterMovesOnWithAutoEnterAndTheWindowIsActiveWindow20) {
  TfEjendom v(nullptr, b(), liste, omg);
  v.show();
  QCoreApplication::processEvents();
  QApplication::setActiveWindow(&v);
  QCoreApplication::processEvents();
  // Stops the test here if nothing was reported, since back() on an empty vector is undefined.
  ASSERT_FALSE(omg.aktive.empty());
  EXPECT_EQ(omg.aktive.back(), kEjendomVinduesNr);

  v.Form().AutoEnter = true;
  for (const char* kontrol : {"EdtAdresse1", "EdtAdresse4", "edtEjendomsnr", "cbEjdtype", "CbDanmark", "cmbFredet"}) {
    QWidget* w = v.Kontrol(kontrol);
    ASSERT_NE(w, nullptr) << kontrol;
    // A widget on a hidden page cannot take the focus, so the page that contains the control is
    // brought forward first.
    for (int i = 0; i < v.Notebook()->count(); ++i)
      if (v.Notebook()->widget(i)->isAncestorOf(w)) v.Notebook()->setCurrentIndex(i);
    w->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(w, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), w) << kontrol;
    EXPECT_TRUE(v.isVisible()) << "Enter moved on instead of closing the window";
  }
  // Other fields keep Enter for the window's OK; without the setting no field moves on.
  EXPECT_FALSE(v.Form().EnterFlytter("OvcPfAndel1"));
  v.Form().AutoEnter = false;
  EXPECT_FALSE(v.Form().EnterFlytter("EdtAdresse1"));
}

}  // namespace
}  // namespace quarel::tax_forms
