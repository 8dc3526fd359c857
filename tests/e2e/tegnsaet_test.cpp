// Texts are stored in the single-byte code page of the customer files: a character it has no byte for is
// refused at the field as it is typed or pasted, and never saved as "?".

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "customer_data/prvd_stamdata.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

using Tegnsaet = E2E;

std::string GemtNavn(const std::string& fil) {
  const auto blok = customer_data::LaesStamdata(fil);
  return blok ? blok->Rec.Navn(1) : std::string("(ingen stamdata)");
}

// Types the text at the end of the field as a keyboard of any layout sends it: one key a character.
void TastTegn(QLineEdit& felt, const QString& tekst) {
  felt.setFocus();
  felt.end(false);
  for (const QChar c : tekst) {
    QKeyEvent ned(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent op(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&felt, &ned);
    QApplication::sendEvent(&felt, &op);
  }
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
    TastTegn(*navn, QString::fromUtf8(" Świętego"));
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

}  // namespace
}  // namespace quarel::e2e
