// The estate of a person who died with a divided estate, as the user works on it: the estate input window
// shows the figures the statement computes from what is typed.

#include <QMdiArea>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using SkiftetBoVinduer = E2E;

// What the estate window's page shows in the column of the row of the estate text number.
std::string Vist(E2E& t, std::int16_t tekstNr, int kolonne) {
  tax_forms::TfInputVindue* v = AktivtInputVindue(t);
  if (v == nullptr) return "(no input window)";
  const std::optional<tax_forms::RaekkePlads> p = v->Input().FindRaekke(tekstNr);
  if (!p) return "(no row " + std::to_string(tekstNr) + ")";
  return v->Grid(p->Side).DisplayText(p->Raekke, kolonne);
}

// Typed into the item column of the first row of the estate window's first page, "Lønindkomst".
void TastLoen(ui::GridView& gitter, const std::string& beloeb) {
  ASSERT_TRUE(gitter.Grid().SetCurrent(0, tax_forms::kKolP1Del));
  E2E::Koer(0);
  E2E::Tast(beloeb);
  E2E::Tryk(Qt::Key_Return);
}

// The rows the statement computes from a wage of 250,000 with nothing else: the wage after the labour-market
// contribution (none typed) in both columns, and the income in all.
void ForventLoenRaekker(E2E& t) {
  EXPECT_EQ(Vist(t, 25109, tax_forms::kKolP1Del), "250.000");
  EXPECT_EQ(Vist(t, 25109, tax_forms::kKolP2Del), "250.000");
  EXPECT_EQ(Vist(t, 25198, tax_forms::kKolP2Del), "250.000");
}

TEST_F(SkiftetBoVinduer, TheEstateWindowShowsTheFiguresItsStatementComputesFromWhatIsTyped) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, AfdoedMedSkiftetBo);
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Skiftet bo"});
  TastLoen(gitter, "250000");
  Foto("skiftet_bo_beregnet");
  ForventLoenRaekker(*this);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
