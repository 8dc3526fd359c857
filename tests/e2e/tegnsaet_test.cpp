// Texts are stored in the single-byte code page of the customer files: a character it has no byte for is
// refused at the field as it is typed or pasted, and never saved as "?"; in a field of one line or of several.
// A field of one line takes no more than its length: a paste beyond it is refused with the grids' words, never
// cut without a word.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QMenuBar>
#include <filesystem>
#include <utility>

#include "business/virk_blok.h"
#include "customer_data/prvd_stamdata.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/temp_dir.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/support_editor.h"
#include "virk_e2e.h"

namespace quarel::e2e {
namespace {

using Tegnsaet = E2E;

std::string GemtNavn(const std::string& fil) {
  const auto blok = customer_data::LaesStamdata(fil);
  return blok ? blok->Rec.Navn(1) : std::string("(ingen stamdata)");
}

// Types the text at the end of the field.
void TastVedEnden(QLineEdit& felt, const QString& tekst) {
  felt.setFocus();
  felt.end(false);
  TastTegn(felt, tekst);
}

TEST_F(Tegnsaet, ANameKeepsNoCharacterTheFileCannotHoldWhetherTypedOrPasted) {
  Start();
  OpretKunde(*this, "010175-1234", "Ærø", "8000", "751");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20001");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  const std::string fil = DataMappe() + "/20001.4D1";
  ASSERT_EQ(GemtNavn(fil), "Ærø");

  // Typed, the Polish letters do not enter the field; pasted, the whole paste is refused with the reason.
  std::string tastet, indsat;
  haand.Goer("Stamdata", [&](QWidget& d) {
    auto* navn = d.findChild<QLineEdit*>(QStringLiteral("edtNavnP1"));
    ASSERT_NE(navn, nullptr);
    TastVedEnden(*navn, QString::fromUtf8(" Świętego"));
    tastet = navn->text().toStdString();
    QApplication::clipboard()->setText(QString::fromUtf8(" i Łódź"));
    QTest::keySequence(navn, QKeySequence::Paste);
    indsat = navn->text().toStdString();
    Knap(d, "OK")->click();
  });
  haand.Svar("Ł", "OK");
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Rediger", "Ret kundestamdata..."});
  EXPECT_EQ(tastet, "Ærø witego");
  EXPECT_EQ(indsat, "Ærø witego");
  EXPECT_NE(SetTekst(haand, "Ł").find("kan ikke"), std::string::npos) << SeteDialoger(haand);
  Vaelg({"Fil", "Gem kunde"});
  EXPECT_EQ(GemtNavn(fil), "Ærø witego");
}

// A field of several lines, the support editor's file, refuses them as well: typed, they do not enter; pasted, the
// whole paste is refused with the reason; the line breaks stay, and the file is saved as the field shows it.
TEST_F(Tegnsaet, TheSupportEditorsFileKeepsNoCharacterTheCodePageCannotHoldWhetherTypedOrPasted) {
  Start();
  const std::string fil = folders.root() + "/support.ini";
  testing::writeFileBytes(fil, "[Sektion]\r\nNoegle=1\r\n");
  haand.Svar("supportmedarbejdere", "OK");
  std::string tastet, indsat;
  haand.Goer("Support editor", [&](QWidget& d) {
    auto* editor = dynamic_cast<ui::TfEditor*>(&d);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->HentFil(fil));
    QPlainTextEdit& memo = *editor->Memo();
    memo.moveCursor(QTextCursor::End);
    TastTegn(memo, QString::fromUtf8("\nBy=Łódź"));
    tastet = memo.toPlainText().toStdString();
    QApplication::clipboard()->setText(QString::fromUtf8("\nGade=Świętego"));
    QTest::keySequence(&memo, QKeySequence::Paste);
    indsat = memo.toPlainText().toStdString();
    editor->GemBtnClick();
    Knap(d, "Luk")->click();
  });
  haand.Svar("Ś", "OK");
  Vaelg({"System", "Support", "Editor..."});
  EXPECT_EQ(tastet, "[Sektion]\nNoegle=1\nBy=ód");
  EXPECT_EQ(indsat, tastet);
  EXPECT_NE(SetTekst(haand, "Ś").find("kan ikke"), std::string::npos) << SeteDialoger(haand);
  EXPECT_EQ(testing::readFileBytes(fil), "[Sektion]\r\nNoegle=1\r\nBy=\xF3" "d\r\n");
}

// A paste of 5,000 characters into the field, then one that fits: the text of the field after each.
std::pair<std::string, std::string> IndsaetForLangtOgPassende(QWidget& d, const char* navn, const QString& passer) {
  auto* felt = d.findChild<QLineEdit*>(QString::fromLatin1(navn));
  if (felt == nullptr) return {"(no field)", ""};
  felt->setFocus();
  felt->selectAll();
  QApplication::clipboard()->setText(QString(5000, QLatin1Char('x')));
  QTest::keySequence(felt, QKeySequence::Paste);
  const std::string foerst = felt->text().toStdString();
  felt->selectAll();
  QApplication::clipboard()->setText(passer);
  QTest::keySequence(felt, QKeySequence::Paste);
  return {foerst, felt->text().toStdString()};
}

TEST_F(Tegnsaet, APasteBeyondAnAddressLinesLengthIsRefusedInTheGridsWords) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, [](customer_data::StamdataRecType& sd) { sd.SetAdresse1(1, "Skovvej 3"); });
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentTil("the customer open", [this] { return Hoved().Model().KundeAaben(); }));
  std::pair<std::string, std::string> tekster;
  haand.Goer("Stamdata", [&](QWidget& d) {
    tekster = IndsaetForLangtOgPassende(d, "edtAdresse1P1", QStringLiteral("Strandvejen 100, 2. th."));
    Knap(d, "OK")->click();
  });
  haand.Svar("Feltet kan højst indeholde 80 tegn.", "OK");
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Rediger", "Ret kundestamdata..."});
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  EXPECT_EQ(tekster.first, "Skovvej 3") << "the paste was not refused";
  EXPECT_EQ(tekster.second, "Strandvejen 100, 2. th.");
  EXPECT_TRUE(VentPaaSvar("Feltet kan højst indeholde 80 tegn.")) << SeteDialoger(haand);
  Vaelg({"Fil", "Gem kunde"});
  const auto blok = customer_data::LaesStamdata(fil);
  ASSERT_TRUE(blok);
  EXPECT_EQ(blok->Rec.Adresse1(1), "Strandvejen 100, 2. th.");
}

using VirkTegnsaet = VirkModulE2E;

TEST_F(VirkTegnsaet, APasteBeyondTheBusinessNamesLengthIsRefusedInTheGridsWords) {
  StartVirk({"Snedkeren"});
  std::pair<std::string, std::string> tekster;
  haand.Goer("Virksomhedsstamdata", [&](QWidget& d) {
    tekster = IndsaetForLangtOgPassende(d, "edVirkNavn", QString::fromUtf8("Tømreren"));
    Knap(d, "OK")->click();
  });
  haand.Svar("Feltet kan højst indeholde 33 tegn.", "OK");
  QAction* stamdata = MenupunktI(*virk->Hovedvindue().menuBar(), {"Fil", "Virksomhedsstamdata..."});
  ASSERT_NE(stamdata, nullptr);
  Udloes(*stamdata);
  EXPECT_EQ(tekster.first, "Snedkeren") << "the paste was not refused";
  EXPECT_EQ(tekster.second, "Tømreren");
  EXPECT_TRUE(VentPaaSvar("Feltet kan højst indeholde 33 tegn.")) << SeteDialoger(haand);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
