// The business module's input screens as a user reaches them: from the menu
// bar by caption, in the main window's area, typed into with keys, and saved
// when they close.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>

#include "../business/shell/virk_kunde.h"
#include "business/virk_blok.h"
#include "business/windows/virk_gitter_vindue.h"
#include "business/windows/virk_main_form.h"
#include "business/windows/virksomhedsmodul_start.h"
#include "business/windows/vso_vindue.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using business::HovedTalType;
using business::VirkRecType;

class VirkSkaerme : public E2E {
 protected:
  VirkSkaerme() {
    fs::create_directories(folders.root() + "/run");
    fs::permissions(folders.root() + "/run", fs::perms::owner_all);
  }
  ~VirkSkaerme() override { virk.reset(); }

  // A real customer with two businesses, and the module started on it as the
  // tax module starts it.
  std::string Start(const std::vector<std::string>& virksomheder) {
    const std::string fil = business::testutil::SkrivVirkKunde(DataMappe(), "Kunde 1.4D1", virksomheder);
    EXPECT_FALSE(fil.empty());
    const std::vector<std::string> args = customer_data::ByggeModulKommandolinje(
        Programmappe() + "/QuarelVirk2014", "ABC", DataMappe(), "Kunde 1.4D1", "Revisorerne", "2.00", "2.09", "");
    int kode = -1;
    virk = business::Virksomhedsmodul::Start(args, kode);
    EXPECT_NE(virk, nullptr) << kode;
    if (virk != nullptr) {
      EXPECT_TRUE(
          VentPaa([this] { return virk->Hovedvindue().Aabnet() && QApplication::activeModalWidget() == nullptr; }));
    }
    return fil;
  }
  // The command of the menu path by its captions, accelerators ignored.
  QAction* Punkt(const std::vector<std::string>& sti) {
    QList<QAction*> actions = virk->Hovedvindue().menuBar()->actions();
    QAction* fundet = nullptr;
    for (const std::string& led : sti) {
      fundet = nullptr;
      for (QAction* a : actions)
        if (a->isVisible() && a->text().remove(QLatin1Char('&')).toStdString() == led) fundet = a;
      if (fundet == nullptr) return nullptr;
      if (fundet->menu() != nullptr) actions = fundet->menu()->actions();
    }
    return fundet;
  }
  business::TfVirkGitterVindue* Aabn(const std::vector<std::string>& sti) {
    QAction* a = Punkt(sti);
    EXPECT_NE(a, nullptr);
    if (a == nullptr) return nullptr;
    EXPECT_TRUE(a->isEnabled());
    Udloes(*a);
    QMdiArea* omraade = virk->Hovedvindue().Area();
    VentPaa([omraade] { return omraade->activeSubWindow() != nullptr; });
    return qobject_cast<business::TfVirkGitterVindue*>(omraade->activeSubWindow());
  }

  std::unique_ptr<business::Virksomhedsmodul> virk;
};

TEST_F(VirkSkaerme, AnAmountTypedIntoTheKeyFiguresReachesTheRecordAndTheFileWhenClosed) {
  const std::string fil = Start({"Snedkeren", "Maleren"});
  ASSERT_NE(virk, nullptr);
  business::TfVirkGitterVindue* w = Aabn({"Rediger", "Hovedtal"});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle().toStdString(), "Hovedtal for virksomhed nr. 1 - Snedkeren");

  // The second business by its button, then the interest income by keys.
  w->NaesteKnap().click();
  EXPECT_EQ(w->windowTitle().toStdString(), "Hovedtal for virksomhed nr. 2 - Maleren");
  ui::GridModel& g = w->View().Grid();
  const int raekke = w->Skaerm().RaekkeForTekst(42);
  ASSERT_TRUE(g.SetCurrent(raekke, 1));
  w->View().setFocus();
  Koer(0);
  ASSERT_TRUE(QApplication::focusWidget() == &w->View() || w->View().isAncestorOf(QApplication::focusWidget()));
  Tast("7500");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentPaa([&] { return !g.IsEditing(); }));
  business::VirkModul& m = virk->Model().Modul;
  EXPECT_EQ(m.Data.Virk(2)[VirkRecType::HovedTal][HovedTalType::VResOpg2], 7500.0);
  // Person 1's total column.
  EXPECT_EQ(g.DisplayText(raekke, 2), "7.500");

  // Closing the screen saves the file.
  QTimer::singleShot(0, w, [w] { w->close(); });
  ASSERT_TRUE(VentPaa([this] { return virk->Hovedvindue().Area()->subWindowList().isEmpty(); }));
  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  EXPECT_EQ(gemt.Virk(2)[VirkRecType::HovedTal][HovedTalType::VResOpg2], 7500.0);
  EXPECT_EQ(gemt.KundeRec.Person(1)[business::Persontype::Input][business::InputType::HovedTal][HovedTalType::VResOpg2],
            7500.0);

  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

TEST_F(VirkSkaerme, TheMasterDataDialogAddsABusinessWithInsertAndOK) {
  const std::string fil = Start({"Snedkeren", "Maleren"});
  ASSERT_NE(virk, nullptr);
  QAction* punkt = Punkt({"Fil", "Virksomhedsstamdata..."});
  ASSERT_NE(punkt, nullptr);
  ASSERT_TRUE(punkt->isEnabled());
  std::string efterIndsaet;
  haand.Goer("Virksomhedsstamdata", [&efterIndsaet](QWidget& d) {
    QAbstractButton* indsaet = Knap(d, "Indsæt");
    ASSERT_NE(indsaet, nullptr);
    indsaet->click();
    efterIndsaet = d.windowTitle().toStdString();
    Skriv(d, "edVirkNavn", "Tømreren");
    Knap(d, "OK")->click();
  });
  Udloes(*punkt);
  ASSERT_TRUE(VentPaa([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(efterIndsaet, "Virksomhedsstamdata (virksomhed 3)");
  EXPECT_TRUE(haand.Uventede().empty());

  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  ASSERT_EQ(gemt.Antal(), 3);
  EXPECT_EQ(std::string(gemt.Virk(3)[VirkRecType::VirkNavn]), "Tømreren");
  EXPECT_EQ(gemt.Virk(3)[VirkRecType::EjerAndel1], 100.0);
  EXPECT_EQ(std::string(gemt.Virk(1)[VirkRecType::VirkNavn]), "Snedkeren");

  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

// A sale in full asks for the continued separation; a share below 99.5 % typed afterwards puts it back to "Ja".
TEST_F(VirkSkaerme, APartialSaleTypedAfterASaleInFullPutsTheContinuedSeparationBackToJa) {
  const std::string fil = Start({"Snedkeren"});
  ASSERT_NE(virk, nullptr);
  QAction* punkt = Punkt({"Fil", "Virksomhedsstamdata..."});
  ASSERT_NE(punkt, nullptr);
  bool aktivVedFuld = false, aktivVedDel = true, jaVedDel = false;
  haand.Goer("Virksomhedsstamdata", [&](QWidget& d) {
    auto* sider = d.findChild<QTabWidget*>();
    ASSERT_NE(sider, nullptr);
    sider->setCurrentIndex(2);
    auto* solgt = d.findChild<QGroupBox*>(QStringLiteral("raSolgt"));
    auto* adskilt = d.findChild<QGroupBox*>(QStringLiteral("raAdskild"));
    auto* andel = d.findChild<QLineEdit*>(QStringLiteral("edAfhPct"));
    ASSERT_TRUE(solgt != nullptr && adskilt != nullptr && andel != nullptr);
    const auto knapper = [](QGroupBox* g) { return g->findChildren<QRadioButton*>(); };
    knapper(solgt).at(1)->click();  // "Ja"
    const auto skriv = [andel](const char* pct) {
      andel->setFocus();
      andel->selectAll();
      E2E::Tast(pct);
      E2E::Tryk(Qt::Key_Tab);
    };
    skriv("100");
    aktivVedFuld = adskilt->isEnabled();
    knapper(adskilt).at(1)->click();  // "Nej"
    skriv("50");
    Foto("virk_stamdata_afstaaelse");
    aktivVedDel = adskilt->isEnabled();
    jaVedDel = knapper(adskilt).at(0)->isChecked();
    Knap(d, "OK")->click();
  });
  haand.Maaske("Ved totalophør", [](QWidget& d) { Knap(d, "OK")->click(); });
  Udloes(*punkt);
  ASSERT_TRUE(VentPaa([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(aktivVedFuld);
  EXPECT_FALSE(aktivVedDel);
  EXPECT_TRUE(jaVedDel);
  EXPECT_TRUE(haand.Uventede().empty());

  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  EXPECT_TRUE(gemt.Virk(1)[VirkRecType::SolgtiAar]);
  EXPECT_EQ(gemt.Virk(1)[VirkRecType::SolgtDel], 50.0);
  EXPECT_TRUE(gemt.Virk(1)[VirkRecType::AdskPriv]);

  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

TEST_F(VirkSkaerme, AnAmountTypedIntoTheVsoScreenReachesThePersonAndTheFileWhenClosed) {
  const std::string fil = Start({"Snedkeren", "Maleren"});
  ASSERT_NE(virk, nullptr);
  business::TfVirkGitterVindue* w = Aabn({"Rediger", "VSO-oplysninger"});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle().toStdString(), "VSO oplysninger");
  // The year's deposits of person 1, by keys.
  ui::GridModel& g = w->View().Grid();
  const int raekke = w->Skaerm().RaekkeForTekst(231);
  ASSERT_GE(raekke, 0);
  ASSERT_TRUE(g.SetCurrent(raekke, 1));
  w->View().setFocus();
  Koer(0);
  Tast("25000");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentPaa([&] { return !g.IsEditing(); }));
  using business::InputType;
  using business::Persontype;
  using business::VSOOplType;
  business::VirkModul& m = virk->Model().Modul;
  EXPECT_EQ(m.Person(1)[Persontype::Input][InputType::VSOOpl][VSOOplType::VIndskud], 25000.0);

  QTimer::singleShot(0, w, [w] { w->close(); });
  ASSERT_TRUE(VentPaa([this] { return virk->Hovedvindue().Area()->subWindowList().isEmpty(); }));
  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  EXPECT_EQ(gemt.KundeRec.Person(1)[Persontype::Input][InputType::VSOOpl][VSOOplType::VIndskud], 25000.0);

  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

TEST_F(VirkSkaerme, TheVsoFiguresTypedPerBusinessAreThePersonsSumAndInTheFileAfterOK) {
  const std::string fil = Start({"Snedkeren", "Maleren"});
  ASSERT_NE(virk, nullptr);
  business::TfVirkGitterVindue* w = Aabn({"Rediger", "VSO-oplysninger"});
  ASSERT_NE(w, nullptr);
  ui::GridModel& g = w->View().Grid();
  ASSERT_TRUE(g.SetCurrent(w->Skaerm().RaekkeForTekst(233), 1));
  QPushButton* spec = w->findChild<QPushButton*>(QStringLiteral("SpecBtn"));
  ASSERT_NE(spec, nullptr);
  ASSERT_TRUE(spec->isEnabled());
  // The withdrawals of each business by keys, the second by its tab.
  int faner = 0;
  haand.Goer("VSO-oplysninger for virksomhed nr. 1 - Snedkeren", [&faner](QWidget& d) {
    auto* sub = qobject_cast<business::TfUnderVSOInd*>(&d);
    ASSERT_NE(sub, nullptr);
    faner = sub->Faner().count();
    const int raekke = sub->Model().RaekkeForTekst(233);
    for (int fane = 0; fane < 2; ++fane) {
      sub->Faner().setCurrentIndex(fane);
      ASSERT_TRUE(sub->View().Grid().SetCurrent(raekke, 1));
      sub->View().setFocus();
      Koer(0);
      Tast(fane == 0 ? "4000" : "6000");
      Tryk(Qt::Key_Return);
      ASSERT_TRUE(VentPaa([&] { return !sub->View().Grid().IsEditing(); }));
    }
    EXPECT_EQ(sub->View().Grid().DisplayText(raekke, 2), "10.000");
    Knap(d, "OK")->click();
  });
  QTimer::singleShot(0, spec, [spec] { spec->click(); });
  ASSERT_TRUE(VentPaa([this] { return haand.HarSet("VSO-oplysninger for virksomhed nr. 1"); }));
  ASSERT_TRUE(VentPaa([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(faner, 2);
  EXPECT_EQ(g.DisplayText(w->Skaerm().RaekkeForTekst(233), 1), "10.000");
  EXPECT_FALSE(g.Editable(w->Skaerm().RaekkeForTekst(233), 1));
  EXPECT_TRUE(haand.Uventede().empty());

  using business::InputType;
  using business::Persontype;
  using business::VSOOplType;
  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  EXPECT_TRUE(gemt.KundeRec.Person(1)[Persontype::Input][InputType::SpecVirk]);
  EXPECT_EQ(gemt.KundeRec.Person(1)[Persontype::Input][InputType::VSOOpl][VSOOplType::VHaevn], 10000.0);
  EXPECT_EQ(gemt.Virk(2)[VirkRecType::VSOOpl][VSOOplType::VHaevn], 6000.0);

  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

}  // namespace
}  // namespace quarel::e2e
