// The transfer dialogs offscreen, TfImportNy on a real customer.

#include "tax_exchange/windows/overfoersel_vinduer.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "base/dates.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "integration/program_miljoe.h"
#include "platform/user_interaction.h"
#include "tax_exchange/windows/billede.h"

namespace quarel::tax_exchange {
namespace {

// Adds to ProgramMiljoe a helper that writes a further customer file beside the open one, for the
// dialog to find as last year's.
class OverfoerselVinduer : public integration::ProgramMiljoe {
 protected:
  // A 2013 customer file whose master data put person 1's start in 2013.
  std::string Fil2013(const std::string& navn) {
    customer_data::TPrvdStamdataObj sd;
    sd.Rec = Enlig();
    sd.Rec.SetSkplStart(1, base::DMYToDayNo(1, 1, 2013));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns a string. The path is returned even if the write failed.
    EXPECT_TRUE(customer_data::GemStamdata(Sti(navn), sd));
    return Sti(navn);
  }
};

TEST_F(OverfoerselVinduer, TfImportNyOpensOnARealCustomer) {
  SkrivKundefil("1234567.4D1", Enlig());
  Aabn("1234567.4D1");
  const std::string sidste = Fil2013("1234567.3D1");
  customer_data::TPrvdOverfoerselObj liste;
  // Only last year's file is named, which is why the field for the year before is empty below. The
  // list must be in the customer file before Forbered is given its path.
  liste.SidsteAar.SetValue(sidste);
  ASSERT_TRUE(customer_data::GemOverfoersel(Sti("1234567.4D1"), liste));

  std::string startetFra;
  // Takes the place of the file chooser: it notes the year and the path it was started from, and
  // its empty result means that nothing was chosen.
  TfImportNy dlg(nullptr, [&](int aar, const std::string& start) {
    startetFra = std::to_string(aar) + " " + start;
    return std::string();
  });
  dlg.Forbered(Sti("1234567.4D1"));
  EXPECT_EQ(dlg.edSidste()->text().toStdString(), sidste);
  EXPECT_TRUE(dlg.edForrige()->text().isEmpty());
  EXPECT_TRUE(dlg.chkIndkomstForrige()->isChecked());
  EXPECT_TRUE(dlg.chkEjendomme()->isChecked());
  // The 2012 incomes without a 2012 file hold the transfer back.
  EXPECT_FALSE(dlg.ImportBtn()->isEnabled());
  Billede(dlg, "TfImportNy");

  dlg.chkIndkomstForrige()->click();
  EXPECT_TRUE(dlg.ImportBtn()->isEnabled());
  dlg.chkUreguleret()->click();
  EXPECT_FALSE(dlg.chkEjendomme()->isChecked());
  EXPECT_TRUE(dlg.ImportBtn()->isEnabled());

  // The chooser gets the year 2013 and starts from the path already in the field.
  dlg.Gennemse(kSidsteAar);
  EXPECT_EQ(startetFra, "2013 " + sidste);
  EXPECT_EQ(dlg.edSidste()->text().toStdString(), sidste);  // nothing chosen: the field stays
}

TEST_F(OverfoerselVinduer, TfImportShowsItsModel) {
  TfImport dlg;
  dlg.Forbered("2012", "2013", "1234567");
  EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblSidsteAar"))->text().toStdString(), "2013");
  EXPECT_EQ(dlg.edLbNr()->text().toStdString(), "1");
  EXPECT_TRUE(dlg.chkForskudForrigeAar()->isChecked());
  EXPECT_TRUE(dlg.chkEjendomSidsteAar()->isChecked());
  Billede(dlg, "TfImport");

  // Choosing all incomes clears the single choices, and the transfer can still be started.
  dlg.chkAlleIndkomster()->click();
  EXPECT_FALSE(dlg.chkForskudForrigeAar()->isChecked());
  EXPECT_FALSE(dlg.chkEjendomSidsteAar()->isChecked());
  EXPECT_TRUE(dlg.ImportBtn()->isEnabled());

  // The løbenummer field takes one digit and no letter.
  dlg.edLbNr()->clear();
  // insert is checked by the field as typing is, whereas setText would pass by a validator.
  dlg.edLbNr()->insert(QStringLiteral("x"));
  EXPECT_TRUE(dlg.edLbNr()->text().isEmpty());
  // Of "23" there is room for the first digit only.
  dlg.edLbNr()->insert(QStringLiteral("23"));
  EXPECT_EQ(dlg.edLbNr()->text().toStdString(), "2");
}

}  // namespace
}  // namespace quarel::tax_exchange
