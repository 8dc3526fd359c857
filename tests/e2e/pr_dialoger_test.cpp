// The small dialogs of the accounting module's lists through its own start-up on a real customer file, driven
// by keys to the focused widget: "Noteblok" takes a note typed at once, its first blank included, and keeps no
// character the file cannot hold, typed or pasted; the choosers "Vælg SK-nummer" and "Vælg vurderingsprincip"
// pick a code with Down and Enter.

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

class PRDialoger : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(2);  // one person: no share column, no person to choose
    StartPR();
  }
  std::unique_ptr<accounting::TPrvdPRKundeObj> Gemt() const { return accounting::LaesPRKundeBlok(Fil()); }
};

TEST_F(PRDialoger, TheNoteTakesWhatIsTypedAtOnceAndNoCharacterTheFileCannotHold) {
  accounting::windows::TfIndListe& v = AabnListe({"Rediger", "Bankmellemværender"});
  Tast("Konto");
  Tryk(Qt::Key_Return);
  ui::GridModel& g = v.Model().Input();
  int note = -1;
  for (int c = 0; c < g.ColCount(); ++c)
    if (g.Kind(1, c) == ui::CellKind::SubSpecBox && !g.ColumnHidden(c)) note = c;
  ASSERT_GE(note, 0);
  ASSERT_TRUE(g.SetCurrent(1, note));

  // Typed at once, from a blank on: the Polish letters stay out, a pasted text with one of them is refused whole.
  std::string fokus, tastet, indsat;
  haand.Goer("Noteblok", [&](QWidget& d) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    fokus = w->objectName().toStdString();
    TastTegn(*w, QString::fromUtf8(" Konto i Łódź\n2014"));
    auto* memo = d.findChild<QPlainTextEdit*>(QStringLiteral("NoteMemo"));
    ASSERT_NE(memo, nullptr);
    tastet = memo->toPlainText().toStdString();
    QApplication::clipboard()->setText(QString::fromUtf8(" og Świętego"));
    QTest::keySequence(memo, QKeySequence::Paste);
    indsat = memo->toPlainText().toStdString();
    Knap(d, "OK")->click();
  });
  haand.Svar("Ś", "OK");
  Tryk(Qt::Key_Space);
  ASSERT_TRUE(VentPaaSvar("Noteblok"));
  // The refused paste is told once its event has been handled.
  EXPECT_TRUE(VentPaaSvar("Ś"));
  EXPECT_EQ(fokus, "NoteMemo");
  EXPECT_EQ(tastet, " Konto i ód\n2014");
  EXPECT_EQ(indsat, " Konto i ód\n2014");
  EXPECT_NE(SetTekst(haand, "Ś").find("kan ikke"), std::string::npos) << SeteDialoger(haand);

  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const auto& konto = blok->GetRKunde().BankMlmListe->ItemAs<accounting::TBankMlmObj>(1);
  ASSERT_NE(konto.NoteObj, nullptr);
  ASSERT_EQ(konto.NoteObj->Count(), 2);
  EXPECT_EQ(konto.NoteObj->GetString(0), " Konto i ód");
  EXPECT_EQ(konto.NoteObj->GetString(1), "2014");
  EXPECT_EQ(konto.NoteBool, 1);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(PRDialoger, AChooserPicksItsCodeWithDownAndEnter) {
  struct Tilfaelde {
    std::vector<std::string> vindue;
    const char* vaelger;
    int kolonne;
    const char* foer;  // typed in the cell first: the chooser opens on it
    const char* vist;  // the code below it, which Down and Enter pick
  };
  const Tilfaelde kTilfaelde[] = {
      // The tax return's field numbers of the wage window, in their order: 202, 311, ...
      {{"Rediger", "Personlig indkomst"}, "Vælg SK-nummer", 1, "", "311"},
      // A receivable "Medtages ikke", then "Medtages".
      {{"Rediger", "Tilgodehavender i øvrigt"}, "Vælg vurderingsprincip", 2, "1", "2"},
  };
  for (const Tilfaelde& t : kTilfaelde) {
    SCOPED_TRACE(t.vaelger);
    accounting::windows::TfIndListe& v = AabnListe(t.vindue);
    Tast("Linie");
    ui::GridModel& g = v.Model().Input();
    ASSERT_TRUE(g.SetCurrent(1, t.kolonne));
    if (*t.foer != '\0') {
      Tast(t.foer);
      Tryk(Qt::Key_Return);
      ASSERT_TRUE(g.SetCurrent(1, t.kolonne));
    }
    haand.Goer(t.vaelger, [](QWidget&) {
      Tryk(Qt::Key_Down);
      Tryk(Qt::Key_Return);
    });
    Tryk(Qt::Key_Space);
    ASSERT_TRUE(VentPaaSvar(t.vaelger));
    ASSERT_TRUE(VentTil(std::string("the cell showing the code ") + t.vist,
                        [&] { return !g.IsEditing() && g.DisplayText(1, t.kolonne) == t.vist; }))
        << g.DisplayText(1, t.kolonne);
    // The close is the window's own: it is gone when close() answers.
    ASSERT_TRUE(v.close()) << "the list stayed open";
    ASSERT_EQ(Aaben(), nullptr);
  }
  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  EXPECT_EQ(blok->GetRKunde().GetPerson(1).LonIndkList->ItemAs<accounting::TLonIndkObj>(1).SkNr, 311);
  EXPECT_EQ(blok->GetRKunde().TilgodeListe->ItemAs<accounting::TDivKapObj>(1).Princip, 2);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// The deferred tax's percentages of "Vurderingsprincip..." take what a percentage holds as it is typed: a key they
// refuse is told beside the field and what was typed before it stands; OK stores the percentage.
TEST_F(PRDialoger, TheDeferredTaxPercentagesTakeOnlyAPercentageAsItIsTyped) {
  QAction* a = MenupunktI(*pr->Hovedvindue().menuBar(), {"System", "Vurderingsprincip..."});
  ASSERT_TRUE(a != nullptr && a->isEnabled());
  std::vector<std::string> vist;
  std::vector<bool> afvist;
  haand.Goer("Vurderingsprincip", [&](QWidget& d) {
    auto* felt = d.findChild<QLineEdit*>(QStringLiteral("SkattePctNuAar"));
    ASSERT_NE(felt, nullptr);
    for (const char* tastet : {"2a2,5", "1000", "22,505"}) {
      felt->setFocus();
      felt->selectAll();
      QTest::keyClick(felt, Qt::Key_Delete);
      QToolTip::hideText();
      QTest::keyClicks(felt, QString::fromLatin1(tastet));
      afvist.push_back(QToolTip::isVisible());
      vist.push_back(felt->text().toStdString());
    }
    Knap(d, "OK")->click();
  });
  Udloes(*a);
  ASSERT_TRUE(VentPaaSvar("Vurderingsprincip"));
  EXPECT_EQ(vist, (std::vector<std::string>{"22,5", "100", "22,50"}));
  EXPECT_EQ(afvist, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(accounting::PRIndstillinger()->Get<accounting::TStringSetting>("UdsSkatPctNuAar").GetValue(), "22,5");
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
