// Texts are stored in the single-byte code page of the customer files: a character it has no byte for is
// refused at the field as it is typed or pasted, and never saved as "?"; in a field of one line or of several.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>

#include "customer_data/prvd_stamdata.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/temp_dir.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/support_editor.h"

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

}  // namespace
}  // namespace quarel::e2e
