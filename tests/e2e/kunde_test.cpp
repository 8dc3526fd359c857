// A new customer as an accountant creates one: master data, a wage, save, close, open again.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <filesystem>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

using Kunde = E2E;

TEST_F(Kunde, ANewCustomerIsSavedUnderANewNumberAndOpensAgainWithItsWage) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");

  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20001");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(VentPaa([this] { return fs::exists(DataMappe() + "/20001.4D1"); }));
  EXPECT_FALSE(haand.HarSet("lykkedes ikke")) << haand.Set().back().tekst;
  // A second save of the same customer writes the file again.
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  Vaelg({"Fil", "Gem kunde"});
  EXPECT_FALSE(haand.HarSet("lykkedes ikke"));

  Vaelg({"Fil", "Luk kunde"});
  // The own church tax rate stays: the year's rates do not hold one for Aarhus.
  haand.Svar("selvdefinerede kommuneskatteprocenter", "Nej");
  AabnKunde(*this, "20001");
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "400.000");
}

}  // namespace
}  // namespace quarel::e2e
