// The small dialogs of the foreign-income forms on screen: the country pick list and the deduction
// dialogs with their edits.
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/dates.h"
#include "customer_data/linje_lister.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_forms/windows/udland_dialoger.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// Does nothing unless the variable is set. The file is named after the widget's object name, so a
// later widget with the same name overwrites the picture.
void Billede(QWidget& w) {
  if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER"))
    w.grab().save(QString::fromUtf8(mappe) + "/" + w.objectName() + ".png");
}

TEST(UdlandDialogerQt, ADoubleClickChoosesTheCountry) {
  TfLandeList d;
  d.setObjectName(QStringLiteral("TfLandeList"));
  d.show();
  ASSERT_EQ(d.Liste()->count(), 61);
  // A fixed border, in the middle of the screen.
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  ASSERT_NE(d.screen(), nullptr);
  // manhattanLength adds the horizontal and vertical distance, so the two centres may be 8 pixels
  // apart in total.
  EXPECT_LE((d.frameGeometry().center() - d.screen()->availableGeometry().center()).manhattanLength(), 8);
  Billede(d);
  const auto fundne = d.Liste()->findItems(QStringLiteral("Argentina (Exemption)"), Qt::MatchExactly);
  ASSERT_EQ(fundne.size(), 1);
  d.Liste()->setCurrentItem(fundne.front());
  // Emitted by hand, so the dialog's reaction has run when the next line reads the result; the
  // item is made current first, as a real double click would do.
  emit d.Liste()->itemDoubleClicked(fundne.front());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.ValgtLand(), 55);
}

TEST(UdlandDialogerQt, BoardAbroadIsTypedAndHandedBack) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  cd::OpretBeregningsomraader();
  cd::StamdataRecType sd;
  sd.SetSkplStart(1, base::DMYToDayNo(1, 1, 2014));
  sd.SetSkplSlut(1, base::DMYToDayNo(31, 12, 2014));
  cd::TSSpcFeltObj felt;
  KostBoligFradrag m;
  m.Initialiser(felt, 0, "Norge", 1, {}, false, 201, sd, 1);
  // The dialog works on one of two models: the board deduction as second argument here, the
  // standard deduction as first argument further down.
  TfUdlandFradrag d(nullptr, &m);
  d.show();
  for (const auto& [id, v] : {std::pair{"edDogn1", "10"}, std::pair{"edSats1", "300"}, std::pair{"edDogn2", "5"},
                              std::pair{"edSats2", "150"}, std::pair{"edValuta", "nok"}, std::pair{"edKurs", "745"},
                              std::pair{"edGodt", "20000"}}) {
    d.Felt(id)->setText(QString::fromUtf8(v));
    // setText does not emit editingFinished, so the signal that ends an edit is sent for each
    // field.
    emit d.Felt(id)->editingFinished();
  }
  // 10 x 300 + 5 x 150 = 3.750 NOK; at a rate of 745 per 100 that is 27.937,50, shown rounded as
  // 27.938.
  EXPECT_EQ(d.Felt("edDKSum")->text().toStdString(), "27.938");
  EXPECT_EQ(d.Felt("edValuta")->text().toStdString(), "NOK");
  Billede(d);
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  cd::Blok48 ud{};
  m.HentSummer(ud);
  // The block receives the sum less the 20.000 typed in edGodt: 27.938 - 20.000 = 7.938.
  EXPECT_EQ(cd::ConstBeloebBlok(ud).Beloeb(1, 1), 7'938);

  cd::TSSpcFeltObj standardFelt;
  StandardFradrag s;
  s.Initialiser(standardFelt, 0, "", 1, {}, false, 201, sd);
  TfUdlandFradrag d5(&s, nullptr);
  d5.show();
  d5.Felt("edDogn")->setText(QStringLiteral("40"));
  d5.Felt("edBelob")->setText(QStringLiteral("250"));
  // Sent for the amount alone, so the calculation has to fetch the 40 days from their field
  // itself: 40 x 250 = 10.000,00.
  emit d5.Felt("edBelob")->editingFinished();
  EXPECT_EQ(d5.Felt("edDelAar")->text().toStdString(), "10.000,00");
  Billede(d5);
}

}  // namespace
}  // namespace quarel::tax_forms
