// The statements' numbered notes through the accounting module's own start-up: a customer with bank accounts, a
// mortgage and bonds, the wealth statement chosen in the print dialog of the menu bar, printed to the PDF file
// printer and written as RTF; both carry the notes after the statement.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/loan_items.h"
#include "accounting/pr_block.h"
#include "accounting/securities.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/statements/stmt_root.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "opgoerelse_e2e.h"
#include "pr_e2e.h"
#include "support/temp_dir.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

class Specifikationer : public OpgoerelseE2E {
 protected:
  // One person with two bank accounts, a mortgage and a bond.
  void Kunde() {
    SkrivKunde(2);
    accounting::TPrvdPRKundeObj blok;
    accounting::TRKundeObj& k = blok.GetRKunde();
    auto konto = [&k](const char* tekst, int reg, const char* nr, double primo, double ultimo) {
      auto b = std::make_unique<accounting::TBankMlmObj>();
      b->Tekst = tekst;
      b->Andel1 = 100;
      b->RegNr = reg;
      b->KontoNr = nr;
      b->SetFormue(2, primo);
      b->SetFormue(1, ultimo);
      accounting::TilfoejPost(*k.BankMlmListe, std::move(b));
    };
    konto("Lønkonto", 1234, "5678", 12000, 34000);
    konto("Budgetkonto", 0, "4455", 1000, 2500);
    auto laan = std::make_unique<accounting::TPrioritetObj>();
    laan->Tekst = "Realkredit Danmark";
    laan->Andel1 = 100;
    laan->SetFormue(2, 800000);
    laan->SetFormue(1, 780000);
    accounting::TilfoejPost(*k.PrioritetsListe, std::move(laan));
    auto obl = std::make_unique<accounting::TObligationObj>();
    obl->Tekst = "Nykredit 2 % 2043";
    obl->Andel1 = 100;
    obl->SetNominel(2, 50000);
    obl->SetKursValue(2, 49000);
    obl->SetNominel(1, 50000);
    obl->SetKurs(1, 101.5);
    obl->SetKurs(3, 101.5);
    obl->SetKursValue(1, 50750);
    obl->SetRenteInd(1, 1000);
    accounting::TilfoejPost(*k.ObligationsListe, std::move(obl));
    ASSERT_TRUE(accounting::GemPRKundeBlok(Fil(), blok));
    // The firm's definition prints the bank, bond and mortgage groups as notes ("Ja" in the definition editor).
    accounting::TRootNodeObj def;
    auto& aktiver = def.WealthStatement->FindNode(0);
    auto& gaeld = accounting::FindNodeIn<accounting::TForPassivLeafObj>(def.WealthStatement->FindNode(1), 1);
    for (accounting::TLeafObj* g :
         {static_cast<accounting::TLeafObj*>(&accounting::FindNodeIn<accounting::TForAktivLeafObj>(aktiver, 10)),
          static_cast<accounting::TLeafObj*>(&accounting::FindNodeIn<accounting::TForAktivLeafObj>(aktiver, 3)),
          static_cast<accounting::TLeafObj*>(&accounting::FindNodeIn<accounting::TForGaldLeafObj>(gaeld, 0)),
          static_cast<accounting::TLeafObj*>(&accounting::FindNodeIn<accounting::TForGaldLeafObj>(gaeld, 2))})
      g->SpecLimit = 0;
    ASSERT_TRUE(accounting::GemUdskriftDefinition(Programmappe() + "/PrintDef/Quarel.PR", def));
  }
  // "Udskriftsvalg" from the menu bar with person 1's wealth statement chosen, then the button; then the
  // dialogs the button opens.
  void VaelgOgTryk(const char* knap, bool vaelg, const std::function<void()>& derefter) {
    haand.Goer("Udskriftsvalg", [knap, vaelg](QWidget& d) {
      if (vaelg) {
        auto* alle = d.findChild<QListWidget*>(QStringLiteral("ListAll"));
        ASSERT_NE(alle, nullptr);
        const auto fundne = alle->findItems(QStringLiteral("Formueopgørelse - Person 1"), Qt::MatchExactly);
        ASSERT_EQ(fundne.size(), 1);
        alle->clearSelection();
        fundne.front()->setSelected(true);
        d.findChild<QPushButton*>(QStringLiteral("AddSpdBtn"))->click();
      }
      auto* udskriv = d.findChild<QPushButton*>(QString::fromLatin1(knap));
      ASSERT_NE(udskriv, nullptr);
      ASSERT_TRUE(udskriv->isEnabled());
      QTimer::singleShot(0, udskriv, &QPushButton::click);
    });
    derefter();
    QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), {"Fil", "Udskriv..."});
    ASSERT_NE(punkt, nullptr);
    ASSERT_TRUE(punkt->isEnabled());
    Udloes(*punkt);
  }
};

TEST_F(Specifikationer, TheWealthStatementCarriesItsNotesOnPaperAndInRTF) {
  Kunde();
  MedSkattemodul();
  StartPR();

  const std::string pdf = folders.root() + "/noter.pdf";
  VaelgOgTryk("UdskrivBtn", true, [&] { UdskrivTilFil(haand, pdf); });
  ASSERT_TRUE(VentTil("the print selection answered and " + pdf + " printed",
                      [&] { return haand.Besvaret("Udskriftsvalg") && fs::exists(pdf); }, 60'000))
      << SeteDialoger(haand);
  ASSERT_TRUE(VentTil("the notes in " + pdf,
                      [&] { return PdfTekst(pdf).find("Specifikationer") != std::string::npos; }, 10'000))
      << PdfTekst(pdf);
  const std::string tekst = PdfTekst(pdf);
  for (const char* t : {"Formueopgørelse", "1234-5678", "4455", "Lønkonto", "Beholdning primo", "Nykredit 2 % 2043",
                        "101,50", "Realkredit Danmark", "780.000"})
    EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
  if (const char* foto = std::getenv("QUAREL_E2E_FOTO"))
    fs::copy_file(pdf, std::string(foto) + "/specifikationer.pdf", fs::copy_options::overwrite_existing);

  // The same choice, kept with the customer, written as RTF.
  const std::string ud = folders.root() + "/rtf";
  fs::create_directories(ud);
  const std::string rtf = ud + "/Noter.rtf";
  VaelgOgTryk("RTFBtn", false, [&] {
    haand.Goer("Angiv filnavn til RTF fil", [rtf](QWidget& d) {
      auto* dialog = qobject_cast<QFileDialog*>(&d);
      ASSERT_NE(dialog, nullptr);
      d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(rtf));
      QMetaObject::invokeMethod(dialog, "accept");
    });
  });
  ASSERT_TRUE(VentTil("the print selection answered and " + rtf + " written",
                      [&] { return haand.Besvaret("Udskriftsvalg") && fs::exists(rtf); }, 30'000))
      << SeteDialoger(haand);
  const std::string r = quarel::testing::readFileBytes(rtf);
  for (const char* t : {"Specifikationer", "1234-5678", "Beholdning primo", "Nykredit 2 % 2043", "780.000"})
    EXPECT_NE(r.find(t), std::string::npos) << t;
  EXPECT_NE(r.find("L\\'F8nkonto"), std::string::npos);
  EXPECT_GE(skat->Anmodninger(), 1);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty());
}

// The wealth statement of the menu's "Beregninger", shown and printed from its preview: its groups refer to their
// notes, and the notes follow it.
TEST_F(Specifikationer, TheStatementCommandPrintsTheNotesItsLinesReferTo) {
  Kunde();
  MedSkattemodul();
  StartPR();

  const std::string tekst = UdskrivOpgoerelse("Formueopgørelse", "formue_noter", "Formueopgørelse");
  ASSERT_NE(tekst.find("Spec."), std::string::npos) << tekst;
  for (const char* t : {"Specifikationer", "1234-5678", "Beholdning primo", "Nykredit 2 % 2043", "780.000"})
    EXPECT_NE(tekst.find(t, tekst.find("Specifikationer")), std::string::npos) << t << "\n" << tekst;
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
