// "&Hvad er det?" of the accounting module's dialogs through the program's own start-up: a right click on a group,
// a check box, a button or a list of "Systemopsætning", "Udskriftsvalg", the print-definition editor, the texts
// and work-plan windows and the standard principles offers the item where the control has a help number, and the
// item shows that number; so do an item card's headings, rows and header.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <algorithm>
#include <optional>

#include "accounting/shell/pr_start.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/windows/kort_vindue.h"
#include "accounting/windows/prdef_editor_vindue.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "support/temp_dir.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using Punkter = std::vector<std::string>;
const Punkter kHvadErDet = {"Hvad er det?"};
// Inside a group box, on its frame beside the title: the box itself, none of its controls.
const QPoint kHjoerne(4, 4);

class HvadErDet : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(2);
    StartPR();
    // Every topic is missing from the help of this run: the number shows in the answer.
    haand.Altid("Der findes ingen hjælp til emne", "OK");
  }
  std::vector<int> Vist() const { return VisteHjaelpeemner(haand); }
  // The dialog of the menu path, handled by handling while it is shown.
  void Dialog(const std::vector<std::string>& menu, const std::string& titel, Haand::Handling handling) {
    haand.Goer(titel, std::move(handling));
    QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), menu);
    ASSERT_NE(punkt, nullptr);
    ASSERT_TRUE(punkt->isEnabled());
    Udloes(*punkt);
    ASSERT_TRUE(VentPaaSvar(titel));
    EXPECT_TRUE(haand.UbrugteRegler().empty());
    EXPECT_TRUE(haand.Uventede().empty());
  }
  static QGroupBox* Gruppe(QWidget& d, const char* titel) {
    for (QGroupBox* g : d.findChildren<QGroupBox*>())
      if (g->title() == QString::fromUtf8(titel)) return g;
    ADD_FAILURE() << titel;
    return nullptr;
  }
  template <class W>
  static W& Kontrol(QWidget& d, const char* navn) {
    W* w = d.findChild<W*>(QString::fromLatin1(navn));
    EXPECT_NE(w, nullptr) << navn;
    return *w;
  }
  static void Luk(QWidget& d) {
    QTimer::singleShot(0, &d, [p = QPointer<QWidget>(&d)] {
      if (p) p->close();
    });
  }
};

TEST_F(HvadErDet, TheSystemSetUpAnswersWithTheGroupsNumbers) {
  Dialog({"System", "Systemopsætning..."}, "Systemopsætning", [](QWidget& d) {
    Foto("systemopsaetning");
    EXPECT_EQ(HoejreKlik(*Gruppe(d, " Vindueshåndtering "), "Hvad er det?", kHjoerne), kHvadErDet);
    // A check box without a number of its own, a list, a button and a track bar answer with their group's.
    EXPECT_EQ(HoejreKlik(Kontrol<QCheckBox>(d, "ChkAlwaysMax"), "Hvad er det?"), kHvadErDet);
    EXPECT_EQ(HoejreKlik(*Kontrol<QListWidget>(d, "lbWordProcessor").viewport(), "Hvad er det?"), kHvadErDet);
    QPushButton* hent = nullptr;
    for (QPushButton* k : Gruppe(d, "Vælg udskriftstandard")->findChildren<QPushButton*>()) hent = k;
    ASSERT_NE(hent, nullptr);
    EXPECT_EQ(HoejreKlik(*hent, "Hvad er det?"), kHvadErDet);
    EXPECT_EQ(HoejreKlik(Kontrol<QSlider>(d, "ColorTrackBar"), "Hvad er det?"), kHvadErDet);
    EXPECT_EQ(HoejreKlik(*Gruppe(d, "Specifikationer"), "Hvad er det?", kHjoerne), kHvadErDet);
    Knap(d, "Annuller")->click();
  });
  EXPECT_EQ(Vist(), (std::vector<int>{4305, 4305, 4310, 70300, 4302, 4301}));
}

TEST_F(HvadErDet, UdskriftsvalgAnswersWithTheNumbersItsControlsCarry) {
  Dialog({"Fil", "Udskriv..."}, "Udskriftsvalg", [](QWidget& d) {
    EXPECT_EQ(HoejreKlik(Kontrol<QCheckBox>(d, "chkSpec"), "Hvad er det?"), kHvadErDet);
    EXPECT_EQ(HoejreKlik(Kontrol<QCheckBox>(d, "chkAdskilKolonner"), "Hvad er det?"), kHvadErDet);
    // The two graphic boxes carry none: their group's.
    EXPECT_EQ(HoejreKlik(Kontrol<QCheckBox>(d, "ChkGrafik"), "Hvad er det?"), kHvadErDet);
    EXPECT_EQ(HoejreKlik(Kontrol<QPushButton>(d, "PrtValgBtn"), "Hvad er det?"), kHvadErDet);
    EXPECT_EQ(HoejreKlik(Kontrol<QGroupBox>(d, "grpType"), "Hvad er det?", kHjoerne), kHvadErDet);
    // A list and a button without a number offer nothing.
    EXPECT_TRUE(HoejreKlik(*Kontrol<QListWidget>(d, "ListAll").viewport()).empty());
    EXPECT_TRUE(HoejreKlik(Kontrol<QPushButton>(d, "AddSpdBtn")).empty());
    Knap(d, "Annuller")->click();
  });
  EXPECT_EQ(Vist(), (std::vector<int>{4411, 4426, 4403, 4404, 4401}));
}

TEST_F(HvadErDet, TheDefinitionEditorsPagesAnswerAndItsOutlineDoesNot) {
  Dialog({"Fil", "Rediger udskriftstandard..."}, "Rediger udskriftstandard", [](QWidget& d) {
    auto* e = qobject_cast<accounting::windows::TfEditDef*>(&d);
    ASSERT_NE(e, nullptr);
    // The outline's menu has its own items, but no help.
    const Punkter over = HoejreKlik(*e->DefOutl()->viewport());
    EXPECT_FALSE(over.empty());
    EXPECT_EQ(std::count(over.begin(), over.end(), "Hvad er det?"), 0);
    // A section of the wealth statement, clicked in the outline: its page.
    const accounting::TLeafObj& aktiver = e->Editor().Definition()->WealthStatement->ChildNode(0);
    const int raekke =
        e->Editor().Outline().RowOf(e->Editor().Outline().Items(e->Editor().Outline().GetDataItem(&aktiver)));
    ASSERT_GE(raekke, 0);
    const QRect r = e->DefOutl()->visualRect(e->DefOutl()->model()->index(raekke, 0));
    QTest::mouseClick(e->DefOutl()->viewport(), Qt::LeftButton, {}, r.center());
    QWidget* side = e->NB()->currentWidget();
    ASSERT_EQ(side->objectName().toStdString(), "BaseNodePage");
    Foto("prdef_editor_side");
    const auto hvad = [](QWidget& w, std::optional<QPoint> pos = {}) {
      const Punkter p = HoejreKlik(w, "Hvad er det?", pos);
      return std::count(p.begin(), p.end(), "Hvad er det?");
    };
    EXPECT_EQ(hvad(*Gruppe(*side, " Overskrift og sumlinie "), kHjoerne), 1);
    EXPECT_EQ(hvad(*Gruppe(*side, " Summens placering "), kHjoerne), 1);
    EXPECT_EQ(hvad(*Gruppe(*side, " Udskriv blank linie "), kHjoerne), 1);
    // A radio button of the printing choice: its group's number.
    EXPECT_EQ(hvad(*Gruppe(*side, " Sektionen udskrives ")->findChildren<QRadioButton*>().front()), 1);
    e->Menupunkt("miClose")->trigger();
  });
  EXPECT_EQ(Vist(), (std::vector<int>{70101, 70102, 70104, 70103}));
}

TEST_F(HvadErDet, TheTextsAndWorkPlanWindowsAnswerOverTheirButtonsAndTheWriteProtection) {
  // A standard text and a standard work plan, so that their buttons are enabled.
  for (const std::string& mappe :
       {accounting::PrintDefTeksterMappe(Programmappe()), accounting::ArbPlanMappe(Programmappe())}) {
    std::filesystem::create_directories(mappe);
    quarel::testing::writeFileBytes(mappe + "/Standard.rtf", "{\\rtf1 Standard}");
  }
  const auto tekster = [](QWidget& d) {
    EXPECT_EQ(HoejreKlik(Kontrol<QPushButton>(d, "aStdShow"), "Hvad er det?"), kHvadErDet);
    EXPECT_EQ(HoejreKlik(Kontrol<QPushButton>(d, "aStdCopy"), "Hvad er det?"), kHvadErDet);
    EXPECT_EQ(HoejreKlik(Kontrol<QCheckBox>(d, "aStdWriteprotect"), "Hvad er det?"), kHvadErDet);
    EXPECT_TRUE(HoejreKlik(*Kontrol<QListWidget>(d, "lstStdTekster").viewport()).empty());
    Knap(d, "Annuller")->click();
  };
  Dialog({"Tekster", "Rediger"}, "Tekster", tekster);
  Dialog({"Arbejdsplan", "Opret/Vælg"}, "Arbejdsplan", tekster);
  EXPECT_EQ(Vist(), (std::vector<int>{10902, 10905, 10906, 10907, 10905, 10906}));
}

TEST_F(HvadErDet, TheStandardPrinciplesAnswerWithTheirGroupsAndTheirHelpButtonWithTheDialogs) {
  Dialog({"System", "Inputprincip..."}, "Inputprincip", [](QWidget& d) {
    EXPECT_EQ(HoejreKlik(*Gruppe(d, " Aktier "), "Hvad er det?", kHjoerne), kHvadErDet);
    Knap(d, "Hjælp")->click();
    Knap(d, "Annuller")->click();
  });
  EXPECT_EQ(Vist(), (std::vector<int>{8500, 8400}));
}

// An item card answers over the headings of its amounts, which stand in a strip of their own above the rows that
// scroll, as over its rows and its header: the shares' "Ultimo kurs" with 30 + the column, the fund certificates'
// with 50 + the column, a row with 10 + the row.
TEST_F(HvadErDet, AnItemCardAnswersOverTheHeadingsOfItsAmountsItsRowsAndItsHeader) {
  enum class Hvor { Overskrift, Raekke, Hoved };
  struct Klik {
    const char* papir;
    const char* titel;
    Hvor hvor;
    int raekke, kolonne;
  };
  const Klik kKlik[] = {
      {"Aktier", "Aktier", Hvor::Overskrift, 0, 1},
      {"Aktier", "Aktier", Hvor::Raekke, 4, 2},
      {"Aktier", "Aktier", Hvor::Hoved, 1, 0},
      {"Investeringsforeningsbeviser", "Investeringsbeviser", Hvor::Overskrift, 0, 1},
      {"Investeringsforeningsbeviser", "Investeringsbeviser", Hvor::Raekke, 6, 2},
      {"Obligationer", "Obligationer", Hvor::Overskrift, 0, 2},
  };
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  for (const Klik& k : kKlik) {
    SCOPED_TRACE(std::string(k.papir) + " " + std::to_string(k.raekke) + "," + std::to_string(k.kolonne));
    QAction* punkt = MenupunktI(*h.menuBar(), {"Rediger", "Værdipapirer", k.papir});
    ASSERT_TRUE(punkt != nullptr && punkt->isEnabled());
    Udloes(*punkt);
    accounting::windows::TfKort* kort = nullptr;
    ASSERT_TRUE(VentTil(std::string("the card ") + k.titel + " in front", [&] {
      kort = dynamic_cast<accounting::windows::TfKort*>(h.Area()->activeSubWindow());
      return kort != nullptr && kort->windowTitle().toStdString() == k.titel;
    }));
    QAbstractItemView* tabel = &kort->InputView();
    if (k.hvor == Hvor::Hoved) tabel = &kort->HeaderView();
    if (k.hvor == Hvor::Overskrift)
      tabel = kort->InputView().findChild<QAbstractItemView*>(QStringLiteral("fixedRows"));
    ASSERT_NE(tabel, nullptr);
    const QRect celle = tabel->visualRect(tabel->model()->index(k.raekke, k.kolonne));
    ASSERT_TRUE(tabel->viewport()->rect().contains(celle.center()));
    const std::vector<std::string> punkter = HoejreKlik(*tabel->viewport(), "Hvad er det?", celle.center());
    EXPECT_EQ(punkter.back(), "Hvad er det?");
  }
  EXPECT_EQ(Vist(), (std::vector<int>{6106, 6205, 1102, 6106, 6301, 6107}));
}

}  // namespace
}  // namespace quarel::e2e
