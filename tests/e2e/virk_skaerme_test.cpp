// The business module's input screens as a user reaches them: from the menu
// bar by caption, in the main window's area, typed into with keys, and saved
// when they close.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <sstream>

#include "../business/shell/virk_kunde.h"
#include "business/virk_blok.h"
#include "business/windows/disp_vinduer.h"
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

// Drives the running module the way a user does and then checks what ended up on screen, in its
// records and in the customer file. Each test writes a customer file, starts the module on it
// through Start or StartModul, triggers a command found by its menu captions, and ends by closing
// the main window and expecting Koer to return 0. The dialogs are answered through haand, so a
// dialog's answer has to be registered before the click or menu command that opens it. The saved
// result is read back from the file into a fresh VirkData, apart from the module's own memory.
class VirkSkaerme : public E2E {
 protected:
  VirkSkaerme() {
    fs::create_directories(folders.root() + "/run");
    // Permissions replaces the mode by default instead of adding to it, so the directory ends up
    // open to its owner alone, whatever the process's umask gave it at creation.
    fs::permissions(folders.root() + "/run", fs::perms::owner_all);
  }
  // The module goes first, while the base fixture's members, such as folders and haand, still
  // exist.
  ~VirkSkaerme() override { virk.reset(); }

  // A real customer with two businesses, and the module started on it as the
  // tax module starts it.
  std::string Start(const std::vector<std::string>& virksomheder,
                    const std::function<void(business::VirkData&)>& tilpas = {}) {
    // The path is both the result handed to the test, which reads the file back through it, and
    // the proof of the write: an empty path fails the test.
    const std::string fil = business::testutil::SkrivVirkKunde(DataMappe(), "Kunde 1.4D1", virksomheder);
    EXPECT_FALSE(fil.empty());
    // An empty function counts as false, so without tilpas the file stays as written. With it the
    // data are read, changed and saved again before StartModul, since the module takes its data
    // from the file when it starts.
    if (tilpas) {
      business::VirkData d;
      business::LaesVirkKunde(fil)->HentVirkData(d);
      tilpas(d);
      EXPECT_TRUE(business::GemVirkArbejdsomraade(fil, d, "XYZ"));
    }
    StartModul();
    return fil;
  }
  // The module started on the customer file as it stands.
  void StartModul() {
    // The customer name given here must be the one the file was written under, "Kunde 1.4D1"; a
    // test that writes its own file and calls StartModul directly depends on the same name.
    const std::vector<std::string> args = customer_data::ByggeModulKommandolinje(
        Programmappe() + "/QuarelVirk2014", "ABC", DataMappe(), "Kunde 1.4D1", "Revisorerne", "2.00", "2.09", "");
    int kode = -1;
    virk = business::Virksomhedsmodul::Start(args, kode);
    EXPECT_NE(virk, nullptr) << kode;
    if (virk != nullptr) {
      // Being open is not enough: while a modal box is up it blocks input to the main window, so
      // the tests may use the menus once both conditions hold.
      EXPECT_TRUE(VentTil("the module open on its customer, its start-up's boxes answered", [this] {
        return virk->Hovedvindue().Aabnet() && QApplication::activeModalWidget() == nullptr;
      }));
    }
  }
  // The command of the menu path by its captions, accelerators ignored.
  QAction* Punkt(const std::vector<std::string>& sti) {
    // Goes one menu level down per caption. For {"Fil", "Udskriv..."} the first round finds "Fil"
    // among the menu bar's actions and puts its menu's actions in their place; the second finds
    // "Udskriv..." among those and returns it. Hidden actions are passed over, and with two
    // visible ones of the same caption the later one is taken.
    QList<QAction*> actions = virk->Hovedvindue().menuBar()->actions();
    QAction* fundet = nullptr;
    for (const std::string& led : sti) {
      // Cleared for every level, so that a hit from the level above cannot be returned for a
      // caption that is missing here.
      fundet = nullptr;
      for (QAction* a : actions)
        if (a->isVisible() && a->text().remove(QLatin1Char('&')).toStdString() == led) fundet = a;
      if (fundet == nullptr) return nullptr;
      if (fundet->menu() != nullptr) actions = fundet->menu()->actions();
    }
    return fundet;
  }
  // Gives null both when the menu path is missing and when the window in front is of another
  // class, as qobject_cast then yields null; callers therefore assert on the result. The checks in
  // here are EXPECTs because gtest's ASSERT macros cannot be used in a function that returns a
  // value.
  business::TfVirkGitterVindue* Aabn(const std::vector<std::string>& sti) {
    QAction* a = Punkt(sti);
    EXPECT_NE(a, nullptr);
    if (a == nullptr) return nullptr;
    EXPECT_TRUE(a->isEnabled());
    Udloes(*a);
    QMdiArea* omraade = virk->Hovedvindue().Area();
    EXPECT_TRUE(VentTil("a screen in front", [omraade] { return omraade->activeSubWindow() != nullptr; }))
        << sti.back();
    return qobject_cast<business::TfVirkGitterVindue*>(omraade->activeSubWindow());
  }

  // A box of "Systemopsætning..." ("chkAutoEnter", "chkAlwaysMax") ticked or not, and OK.
  void SaetOpsaetning(const char* boks, bool til) {
    // Registered before the command is triggered, because the dialog is worked from this function
    // once it appears. An ASSERT in it leaves just the function, so the test itself learns the
    // outcome from the checks after the wait.
    haand.Goer("Systemopsætning", [boks, til](QWidget& d) {
      auto* b = d.findChild<QCheckBox*>(QString::fromLatin1(boks));
      ASSERT_NE(b, nullptr) << boks;
      // Sets the wanted state instead of clicking, so the result is the same whatever the box held
      // before; a click would turn a box that already stood right.
      b->setChecked(til);
      Knap(d, "OK")->click();
    });
    QAction* opsaetning = Punkt({"System", "Systemopsætning..."});
    ASSERT_NE(opsaetning, nullptr);
    Udloes(*opsaetning);
    ASSERT_TRUE(VentPaaSvar("Systemopsætning"));
    ASSERT_TRUE(haand.UbrugteRegler().empty());
  }
  // Closed as the user closes it: the screens' changes not saved, the undone disposition's question Yes.
  void Luk() {
    haand.Altid("Ønskes ændringerne gemt?", "Nej");
    haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
      if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
    });
    // The close is queued and not called here, so that it arrives when Koer is handling the
    // module's events. Koer then returns because the window closed, and 0 is the expected exit
    // code.
    QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
    EXPECT_EQ(virk->Koer(), 0);
  }

  // Null until StartModul has run, and still null after a start that failed. Punkt, Aabn,
  // SaetOpsaetning and Luk use it without a check, which is why each test asserts on it straight
  // after the start.
  std::unique_ptr<business::Virksomhedsmodul> virk;
};

// Follows one amount through all its stations: the grid, the record of business 2 in memory,
// person 1's total and finally the file. Business 1 gets no amount, so the person's total must be
// the same 7500 as business 2's figure.
TEST_F(VirkSkaerme, AnAmountTypedIntoTheKeyFiguresReachesTheRecordAndTheFileWhenClosed) {
  const std::string fil = Start({"Snedkeren", "Maleren"});
  ASSERT_NE(virk, nullptr);
  business::TfVirkGitterVindue* w = Aabn({"Rediger", "Hovedtal"});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle().toStdString(), "Hovedtal for virksomhed nr. 1 - Snedkeren");

  // The second business by its button, then the interest income by keys.
  w->NaesteKnap().click();
  // The title shows that the screen has changed to business 2 before anything is typed; otherwise
  // the amount could land in business 1.
  EXPECT_EQ(w->windowTitle().toStdString(), "Hovedtal for virksomhed nr. 2 - Maleren");
  ui::GridModel& g = w->View().Grid();
  // The row is looked up by its text number, so the test does not depend on where the row stands
  // in the grid.
  const int raekke = w->Skaerm().RaekkeForTekst(42);
  ASSERT_TRUE(g.SetCurrent(raekke, 1));
  w->View().setFocus();
  // The focus may lie on the grid view itself or on a widget inside it, such as a cell's editor,
  // and both count.
  const auto fokus = [w] {
    return QApplication::focusWidget() == &w->View() || w->View().isAncestorOf(QApplication::focusWidget());
  };
  ASSERT_TRUE(VentTil("the focus in the key figures", fokus));
  Tast("7500");
  Tryk(Qt::Key_Return);
  // The amount is in the record when the cell's editing has ended. Reading it sooner could show
  // the value from before the typing.
  ASSERT_TRUE(VentTil("the amount entered", [&] { return !g.IsEditing(); }));
  business::VirkModul& m = virk->Model().Modul;
  EXPECT_EQ(m.Data.Virk(2)[VirkRecType::HovedTal][HovedTalType::VResOpg2], 7500.0);
  // Person 1's total column.
  EXPECT_EQ(g.DisplayText(raekke, 2), "7.500");

  // Closing the screen saves the file.
  QTimer::singleShot(0, w, [w] { w->close(); });
  // The file is read after the screen has left the area, because it is the closing that saves.
  // Reading it earlier would test the file as Start wrote it.
  ASSERT_TRUE(VentTil("the screen closed", [this] { return virk->Hovedvindue().Area()->subWindowList().isEmpty(); }));
  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  EXPECT_EQ(gemt.Virk(2)[VirkRecType::HovedTal][HovedTalType::VResOpg2], 7500.0);
  EXPECT_EQ(gemt.KundeRec.Person(1)[business::Persontype::Input][business::InputType::HovedTal][HovedTalType::VResOpg2],
            7500.0);

  // No answer is registered for "Ønskes ændringerne gemt?", unlike in Luk, since the screen is
  // already closed and its change is in the file.
  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

// "AutoEnter" ticked in "Systemopsætning...": Enter after an amount of the first property keeps it and goes one
// row down in the same property's column, not on to the second property's cell of the row.
TEST_F(VirkSkaerme, WithAutoEnterEnterGoesOneRowDownInTheSameColumn) {
  Start({"Snedkeren"}, [](business::VirkData& d) {
    d.Virk(1).Ejendom(1)[business::EjdType::VEjdNavn] = "Værkstedet";
    d.Virk(1).Ejendom(2)[business::EjdType::VEjdNavn] = "Lageret";
  });
  ASSERT_NE(virk, nullptr);
  SaetOpsaetning("chkAutoEnter", true);

  business::TfVirkGitterVindue* w = Aabn({"Rediger", "Ejendomsoplysninger"});
  ASSERT_NE(w, nullptr);
  ui::GridModel& g = w->View().Grid();
  const int raekke = w->Skaerm().RaekkeForTekst(103);
  ASSERT_TRUE(g.SetCurrent(raekke, 1));
  w->View().setFocus();
  Koer(0);
  Tast("500");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentTil("the amount entered", [&] { return !g.IsEditing(); }));
  EXPECT_EQ(g.Amount(raekke, 1), 500.0);
  EXPECT_EQ(g.CurrentCol(), 1) << "the same property";
  // Accepts any later row, so the check does not rest on which row takes the next amount.
  EXPECT_GT(g.CurrentRow(), raekke) << "a row further down";
  Luk();
}

// "Feltskift efter Enter" ticked, then cleared, in "Systemopsætning..." while the key figures are open: the next
// Enter typed in the screen follows the box as it stands, one row down in the same column or on the cell.
TEST_F(VirkSkaerme, FeltskiftChangedWhileAScreenIsOpenHoldsAtItsNextEnter) {
  Start({"Snedkeren"});
  ASSERT_NE(virk, nullptr);
  business::TfVirkGitterVindue* w = Aabn({"Rediger", "Hovedtal"});
  ASSERT_NE(w, nullptr);
  ui::GridModel& g = w->View().Grid();
  const int raekke = w->Skaerm().RaekkeForTekst(42);
  ASSERT_GE(raekke, 0);
  // The ticked turn comes first and the cleared one second, with the screen open throughout, so
  // the second turn shows that a change of the setting reaches a screen that was opened earlier.
  for (const bool feltskift : {true, false}) {
    SaetOpsaetning("chkAutoEnter", feltskift);
    // Needed in both turns: Enter in the first one has moved the current cell down, and the second
    // must start from the same cell to be able to show that it stays there.
    ASSERT_TRUE(g.SetCurrent(raekke, 1));
    w->View().setFocus();
    ASSERT_TRUE(VentTil("the focus in the key figures", [w] { return QApplication::focusWidget() == &w->View(); }))
        << feltskift;
    // The two turns type different amounts, so the second cannot pass on the 500 left in the cell
    // by the first.
    Tast(feltskift ? "500" : "600");
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(VentTil("the amount entered", [&] { return !g.IsEditing(); })) << feltskift;
    EXPECT_EQ(g.Amount(raekke, 1), feltskift ? 500.0 : 600.0);
    EXPECT_EQ(g.CurrentCol(), 1) << feltskift;
    if (feltskift)
      EXPECT_GT(g.CurrentRow(), raekke) << "Enter with the box ticked stays on the cell";
    else
      EXPECT_EQ(g.CurrentRow(), raekke) << "Enter with the box cleared goes on";
  }
  Luk();
}

// "Vinduer starter maksimeret" of "Systemopsætning...": the KAO screen's "Specifikation..." opens maximised with
// it and in its own size without it, with a button to maximise or restore it either way.
TEST_F(VirkSkaerme, TheKaoSpecificationOpensMaximisedWithTheSetting) {
  Start({"Snedkeren"});
  ASSERT_NE(virk, nullptr);
  for (const bool maks : {true, false}) {
    SaetOpsaetning("chkAlwaysMax", maks);
    business::TfVirkGitterVindue* w = Aabn({"Rediger", "KAO-oplysninger"});
    ASSERT_NE(w, nullptr) << maks;
    ASSERT_TRUE(w->View().Grid().SetCurrent(w->Skaerm().RaekkeForTekst(301), 1));
    QPushButton* spec = w->findChild<QPushButton*>(QStringLiteral("SpecBtn"));
    ASSERT_TRUE(spec != nullptr && spec->isEnabled()) << maks;
    // Each variable starts at the value that fails its check below. With maks true, maksimeret
    // starts false, so a dialog that never came, or a function that stopped at its ASSERT, cannot
    // pass for a right answer.
    bool set = false, maksimeret = !maks, knap = false;
    haand.Goer("KAO specifikation", [&](QWidget& d) {
      set = true;
      // The window state is read after the dialog is visible, as showing it is what settles
      // whether it is maximised.
      ASSERT_TRUE(VentTil("the box \"KAO specifikation\" shown", [&d] { return d.isVisible(); }));
      maksimeret = d.isMaximized();
      knap = d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
      Foto(maks ? "kao_specifikation_maks" : "kao_specifikation");
      Knap(d, "Annuller")->click();
    });
    // Queued so that the click happens while VentPaaSvar is handling events. Clicked directly, a
    // dialog that runs its own event loop would hold the test inside click until it closed.
    QTimer::singleShot(0, spec, [spec] { spec->click(); });
    ASSERT_TRUE(VentPaaSvar("KAO specifikation")) << maks;
    EXPECT_TRUE(set) << maks;
    EXPECT_EQ(maksimeret, maks);
    EXPECT_TRUE(knap) << maks;
  }
  // gtest evaluates the streamed message only when the check fails, that is when the list has an
  // element, so front() is not called on an empty list.
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  Luk();
}

// "Opret" followed by OK must write the new business to the file by itself; no screen is closed in
// between. The new one is expected at place 3 with a share of 100 that the test did not type, and
// the first business must keep its name.
TEST_F(VirkSkaerme, TheMasterDataDialogAddsABusinessWithInsertAndOK) {
  const std::string fil = Start({"Snedkeren", "Maleren"});
  ASSERT_NE(virk, nullptr);
  QAction* punkt = Punkt({"Fil", "Virksomhedsstamdata..."});
  ASSERT_NE(punkt, nullptr);
  ASSERT_TRUE(punkt->isEnabled());
  std::string efterIndsaet;
  std::vector<std::string> postnrLinjer;
  haand.Goer("Virksomhedsstamdata", [&efterIndsaet, &postnrLinjer](QWidget& d) {
    // The captions of the "Udvidet" page's postal lines as they show: the label's mnemonic marks taken out.
    for (const char* felt : {"edEjerPost", "edVirkPost", "edReviPost"})
      for (QLabel* l : d.findChildren<QLabel*>())
        if (l->buddy() != nullptr && l->buddy()->objectName() == QLatin1String(felt)) {
          const QString t = l->text();
          QString vist;
          for (int i = 0; i < t.size(); ++i) {
            // Of two marks in a row the first is skipped and the second kept, and a single mark
            // gives way to the letter after it. "Postnr. && by" thus becomes "Postnr. & by", and
            // "&By" becomes "By". A lone mark at the very end is dropped.
            if (t[i] == QLatin1Char('&') && i + 1 < t.size()) ++i;
            else if (t[i] == QLatin1Char('&')) continue;
            vist += t[i];
          }
          postnrLinjer.push_back(vist.toStdString());
        }
    if (auto* faner = d.findChild<QTabWidget*>()) {
      faner->setCurrentIndex(1);
      Foto("virk_stamdata_udvidet");
      // Back to the first page before "Opret" and the name are used, so the picture of the other
      // page leaves the dialog as it was.
      faner->setCurrentIndex(0);
    }
    QAbstractButton* indsaet = Knap(d, "Opret");
    ASSERT_NE(indsaet, nullptr);
    indsaet->click();
    // Kept in a variable because the title has to be read between "Opret" and OK; once the dialog
    // has been answered it can no longer be asked.
    efterIndsaet = d.windowTitle().toStdString();
    Skriv(d, "edVirkNavn", "Tømreren");
    Knap(d, "OK")->click();
  });
  Udloes(*punkt);
  ASSERT_TRUE(VentPaaSvar("Virksomhedsstamdata"));
  EXPECT_EQ(efterIndsaet, "Virksomhedsstamdata (virksomhed 3)");
  // Compares the whole list, so a label missing for one of the fields, or a second label for the
  // same field, fails as surely as a wrong caption.
  EXPECT_EQ(postnrLinjer, std::vector<std::string>(3, "Postnr. & by"));
  EXPECT_TRUE(haand.Uventede().empty());

  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  // An ASSERT, because the lines after it read business 3 and have nothing to read if there are
  // fewer.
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

// Deleting business 2 of 3 in the master data dialog: business 3 moves to place 2 whole, with its own
// unique number, property and VSO figures, and nothing of business 2 stays behind.
TEST_F(VirkSkaerme, TheMasterDataDialogDeletingABusinessMovesTheLaterOneWhole) {
  const std::string fil =
      business::testutil::SkrivVirkKunde(DataMappe(), "Kunde 1.4D1", {"Snedkeren", "Maleren", "Muren"});
  {
    business::VirkData d;
    business::LaesVirkKunde(fil)->HentVirkData(d);
    // Every figure is made from the place number, so each business can be told from the others:
    // business 2 gets 12, 200,000 and 2,000, and business 3 gets 13, 300,000 and 3,000. A figure
    // left behind in the wrong place after the deletion would show which business it came from.
    for (int n = 1; n <= 3; ++n) {
      VirkRecType& v = d.Virk(n);
      v[VirkRecType::UnikNr] = static_cast<std::uint16_t>(10 + n);
      v.Ejendom(1)[business::EjdType::VEjd1] = 100'000.0 * n;
      v[VirkRecType::VSOOpl][business::VSOOplType::IndsKtoP1] = 1'000.0 * n;
    }
    ASSERT_TRUE(business::GemVirkArbejdsomraade(fil, d, "XYZ"));
  }
  // Start would write the customer file anew and lose the figures just saved, so the module is
  // started on the file as it is.
  StartModul();
  ASSERT_NE(virk, nullptr);
  QAction* punkt = Punkt({"Fil", "Virksomhedsstamdata..."});
  ASSERT_NE(punkt, nullptr);
  haand.Goer("Virksomhedsstamdata", [](QWidget& d) {
    Knap(d, "Næste >>")->click();
    ASSERT_EQ(d.windowTitle().toStdString(), "Virksomhedsstamdata (virksomhed 2)");
    Knap(d, "Slet...")->click();
  });
  haand.Svar("Ønskes virksomhed nr. 2 slettet?", "Ja");
  haand.Goer("Sletning af virksomhed kan påvirke", [](QWidget& d) {
    Knap(d, "OK")->click();
    // The master data dialog's OK is queued, so that the message box can close first. The dialog
    // is looked up again when the timer fires, and nothing is clicked if it is gone by then.
    QTimer::singleShot(0, [] {
      if (QWidget* stamdata = Vindue("Virksomhedsstamdata")) Knap(*stamdata, "OK")->click();
    });
  });
  Udloes(*punkt);
  ASSERT_TRUE(VentPaaSvar("Virksomhedsstamdata"));
  EXPECT_TRUE(haand.UbrugteRegler().empty());

  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  ASSERT_EQ(gemt.Antal(), 2);
  struct Virksomhed {
    std::string navn;
    int unikNr;
    double ejendom, indskud;
    bool operator==(const Virksomhed&) const = default;
  };
  // Name, number, property and deposit are gathered per business and compared in one go. "Muren"
  // at place 2 must still have 13, 300,000 and 3,000; a move that took the name but left one of
  // business 2's figures in place would fail.
  std::vector<Virksomhed> virksomheder;
  for (int n = 1; n <= 2; ++n) {
    const VirkRecType& v = gemt.Virk(n);
    virksomheder.push_back({std::string(v[VirkRecType::VirkNavn]), v[VirkRecType::UnikNr],
                            v.Ejendom(1)[business::EjdType::VEjd1],
                            v[VirkRecType::VSOOpl][business::VSOOplType::IndsKtoP1]});
  }
  EXPECT_EQ(virksomheder,
            (std::vector<Virksomhed>{{"Snedkeren", 11, 100'000, 1'000}, {"Muren", 13, 300'000, 3'000}}));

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
  // Set opposite to what the checks below expect, so they fail if the dialog's function stops
  // early.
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
    // The two groups list their buttons in opposite order: here index 1 is "Ja", while in the
    // separation group index 0 is "Ja" and index 1 "Nej".
    knapper(solgt).at(1)->click();  // "Ja"
    // The old text is selected so that the typing replaces it; without that, "50" could be added
    // to the "100" already there. Tab then leaves the field, which ends the editing and lets the
    // dialog react to the new share.
    const auto skriv = [andel](const char* pct) {
      andel->setFocus();
      andel->selectAll();
      E2E::Tast(pct);
      E2E::Tryk(Qt::Key_Tab);
    };
    skriv("100");
    aktivVedFuld = adskilt->isEnabled();
    // "Nej" is chosen on purpose: if the group already stood at "Ja", finding "Ja" after the 50 %
    // would not show that anything had been put back.
    knapper(adskilt).at(1)->click();  // "Nej"
    skriv("50");
    Foto("virk_stamdata_afstaaelse");
    aktivVedDel = adskilt->isEnabled();
    jaVedDel = knapper(adskilt).at(0)->isChecked();
    Knap(d, "OK")->click();
  });
  haand.Maaske("Ved totalophør", [](QWidget& d) { Knap(d, "OK")->click(); });
  Udloes(*punkt);
  ASSERT_TRUE(VentPaaSvar("Virksomhedsstamdata"));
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

// The counterpart of the key figures test for a screen whose figures belong to the person: the
// title names no business, and the amount must reach person 1's own input, in memory first and in
// the file after closing.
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
  ASSERT_TRUE(VentTil("the amount entered", [&] { return !g.IsEditing(); }));
  using business::InputType;
  using business::Persontype;
  using business::VSOOplType;
  business::VirkModul& m = virk->Model().Modul;
  EXPECT_EQ(m.Person(1)[Persontype::Input][InputType::VSOOpl][VSOOplType::VIndskud], 25000.0);

  QTimer::singleShot(0, w, [w] { w->close(); });
  ASSERT_TRUE(VentTil("the screen closed", [this] { return virk->Hovedvindue().Area()->subWindowList().isEmpty(); }));
  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  EXPECT_EQ(gemt.KundeRec.Person(1)[Persontype::Input][InputType::VSOOpl][VSOOplType::VIndskud], 25000.0);

  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

// Two amounts typed under separate tabs, 4,000 and 6,000, must come out as 10,000 in the dialog's
// total column, in the screen behind it and in the person's record, while business 2 keeps its own
// 6,000. The file is read after the dialog's OK, with the screen still open.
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
    // Looked up once and used under both tabs, which show the same rows for different businesses.
    const int raekke = sub->Model().RaekkeForTekst(233);
    for (int fane = 0; fane < 2; ++fane) {
      sub->Faner().setCurrentIndex(fane);
      ASSERT_TRUE(sub->View().Grid().SetCurrent(raekke, 1));
      sub->View().setFocus();
      Koer(0);
      Tast(fane == 0 ? "4000" : "6000");
      Tryk(Qt::Key_Return);
      ASSERT_TRUE(VentTil("the withdrawal entered", [&] { return !sub->View().Grid().IsEditing(); }));
    }
    EXPECT_EQ(sub->View().Grid().DisplayText(raekke, 2), "10.000");
    Knap(d, "OK")->click();
  });
  QTimer::singleShot(0, spec, [spec] { spec->click(); });
  ASSERT_TRUE(VentPaaSvar("VSO-oplysninger for virksomhed nr. 1 - Snedkeren"));
  EXPECT_EQ(faner, 2);
  EXPECT_EQ(g.DisplayText(w->Skaerm().RaekkeForTekst(233), 1), "10.000");
  // With the amount given per business, the person's cell shows the sum and can no longer be typed
  // over; the same state is found in the file as SpecVirk.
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

// The carpenter's accounts typed into the business form by the captions of its rows, and its printout: each
// amount prints beside the caption it was typed under.
TEST_F(VirkSkaerme, TheBusinessFormPrintsEachAmountUnderTheCaptionItWasTypedUnder) {
  using P = business::Persontype;
  Start({"Tømreren"}, [](business::VirkData& d) {
    d.Virk(1)[VirkRecType::Skema569] = 2;
    auto p = d.KundeRec.Person(1);
    p[P::UseVOiAar] = business::kVSO;
    p[P::UseVOExAar] = business::kIngenOrdning;
    p[P::Input][business::InputType::VSOOpl][business::VSOOplType::IndsKtoP1] = 500'000;
    p[P::Input][business::InputType::VSOOpl][business::VSOOplType::VHaevn] = 300'000;
  });
  ASSERT_NE(virk, nullptr);
  business::TfVirkGitterVindue* w = Aabn({"Rediger", "Virksomhedsskema"});
  ASSERT_NE(w, nullptr);
  ui::GridModel& g = w->View().Grid();
  // All amounts are typed without a sign. On the printout the costs and the debt are expected with
  // a minus and the turnover and assets without, so the list holds rows of both kinds.
  const std::vector<std::pair<std::string, std::string>> tastet = {{"Nettoomsætning", "812000"},
                                                                   {"Andre stykomkostninger", "24000"},
                                                                   {"Øvrig løn, gage mv.", "36000"},
                                                                   {"Anlægsaktiver", "180000"},
                                                                   {"Langfristet gæld", "95000"}};
  for (const auto& [tekst, beloeb] : tastet) {
    // Stays -1 when no row bears the caption, which the ASSERT below turns into a failure naming
    // it. The comparison is with the whole text of column 0, so a caption that merely begins the
    // same way does not match.
    int raekke = -1;
    for (int r = 0; r < g.RowCount(); ++r)
      if (g.Text(r, 0) == tekst) raekke = r;
    ASSERT_GE(raekke, 0) << tekst;
    ASSERT_TRUE(g.SetCurrent(raekke, 2)) << tekst;
    w->View().setFocus();
    Koer(0);
    Tast(beloeb);
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(VentTil("the amount entered", [&] { return !g.IsEditing(); })) << tekst;
  }
  Foto("virksomhedsskema");
  QTimer::singleShot(0, w, [w] { w->close(); });
  ASSERT_TRUE(VentTil("the screen closed", [this] { return virk->Hovedvindue().Area()->subWindowList().isEmpty(); }));

  // The surplus disposition, which the printouts wait for: this year's withdrawals typed, then OK.
  haand.Goer("Overskudsdisponering, virksomhedsordningen", [](QWidget& d) {
    auto* disp = qobject_cast<business::TfDispVindue*>(&d);
    ASSERT_NE(disp, nullptr);
    ui::GridModel& dg = disp->View(0).Grid();
    ASSERT_TRUE(dg.SetCurrent(disp->Model().RaekkeForTekst(0, 1235), 1));
    // Qt reports a focus widget only for the active window, so the dialog is activated before its
    // grid gets the focus; the keys that follow go to the widget in focus.
    disp->activateWindow();
    disp->View(0).setFocus();
    ASSERT_TRUE(
        VentTil("the focus in the disposition", [disp] { return QApplication::focusWidget() == &disp->View(0); }));
    Tast("300000");
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(VentTil("the withdrawals entered", [&] { return !dg.IsEditing(); }));
    disp->OKKnap().click();
  });
  QAction* disposition = Punkt({"Rediger", "Overskudsdisponering VSO..."});
  ASSERT_NE(disposition, nullptr);
  ASSERT_TRUE(disposition->isEnabled());
  Udloes(*disposition);
  ASSERT_TRUE(VentPaaSvar("Overskudsdisponering, virksomhedsordningen"));

  const std::string pdf = folders.root() + "/virksomhedsskema.pdf";
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    QCheckBox* skema = d.findChild<QCheckBox*>(QStringLiteral("p6_1"));
    ASSERT_NE(skema, nullptr);
    ASSERT_TRUE(skema->isEnabled());
    // A click turns the box over, so it is made only when the box is not ticked already.
    if (!skema->isChecked()) skema->click();
    Knap(d, "Udskriv")->click();
  });
  UdskrivTilFil(haand, pdf);
  QAction* udskriv = Punkt({"Fil", "Udskriv..."});
  ASSERT_NE(udskriv, nullptr);
  ASSERT_TRUE(udskriv->isEnabled());
  Udloes(*udskriv);
  // The file can exist before anything has been written to it, so its size is waited for as well.
  // The order matters: file_size throws for a missing file, and the first condition keeps it from
  // being called then.
  ASSERT_TRUE(VentTil(pdf + " written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  if (const char* foto = std::getenv("QUAREL_E2E_FOTO"))
    fs::copy_file(pdf, std::string(foto) + "/virksomhedsskema.pdf", fs::copy_options::overwrite_existing);
  const std::string tekst = PdfTekst(pdf);
  // The printed line of a caption: the caption, then the column gap.
  const auto linje = [&tekst](const std::string& overskrift) {
    std::istringstream linjer(tekst);
    for (std::string l; std::getline(linjer, l);)
      if (l.find_first_not_of(' ') != std::string::npos && l.compare(l.find_first_not_of(' '), overskrift.size() + 2,
                                                                     overskrift + "  ") == 0)
        return l;
    return std::string();
  };
  for (const auto& [overskrift, beloeb] :
       std::vector<std::pair<std::string, std::string>>{{"Nettoomsætning", "812.000"},
                                                        {"Andre stykomkostninger", "-24.000"},
                                                        {"Øvrig løn, gage mv.", "-36.000"},
                                                        {"Anlægsaktiver", "180.000"},
                                                        {"Langfristet gæld", "-95.000"}}) {
    const std::string l = linje(overskrift);
    EXPECT_NE(l.find(beloeb), std::string::npos) << overskrift << ": " << l << "\n" << tekst;
  }
  EXPECT_TRUE(haand.UbrugteRegler().empty());

  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

}  // namespace
}  // namespace quarel::e2e
