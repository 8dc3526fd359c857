// The income-base sections of the detailed tax calculation that carry rules of their own: the deficit
// of personal income of spouses taxed together, summed in one column, and their net capital income.
#include <span>
#include <string>

#include "tax_calc/core/calc_context.h"
#include "tax_printouts/detaljeret_beregning.h"

namespace quarel::tax_printouts {

bool TPrintDetaljeretSkatteberegning::AegtefaelleBeskatning() const {
  const tax_calc::BeregnParamRec& param = b_.Param;
  return param.Gift != 0 && param.SamlevAegte != 0 && param.SkiftetBo == 0 && param.BegrSkattepligt == 0;
}

bool TPrintDetaljeretSkatteberegning::HarTidligereUnderskud() const {
  const Vaerdi felt = tax_printouts::Felt(455);
  return Hent(felt, Person) != 0 || Hent(felt, 3 - Person) != 0;
}

void TPrintDetaljeretSkatteberegning::SkrivAfsnit107() {
  if (AegtefaelleBeskatning() || !HarTidligereUnderskud()) return;
  SkrivTabelAfsnit(detaljeret::Afsnit107);
}

void TPrintDetaljeretSkatteberegning::SkrivAfsnit107B() {
  if (!AegtefaelleBeskatning() || !HarTidligereUnderskud()) return;
  // The spouses' deficits are one pool: one amount a line, in the second column.
  const auto par = [&](const Vaerdi& v, bool negativ) {
    return FormaterTal(negativ, 12, Hent(v, 1) + Hent(v, 2), 0);
  };
  const auto linje = [&](std::int32_t nr, const std::string& beloeb, std::uint8_t modus) {
    SkrivBeloebLinje(kBrgn, Sprog, nr, beloeb, modus, 2);
  };
  HiPrintNT().StartBlockProtect();
  SkrivFedTekst(HentTekst(kSkber, Sprog, 107) + ":");
  const Vaerdi felt455 = tax_printouts::Felt(455);
  linje(1455, FormaterTal(false, 12, Hent(felt455, Person), 0), 1);
  linje(2455, FormaterTal(false, 12, Hent(felt455, 3 - Person), 0), 1);
  // The lines of section 107 between the deficit and the total, each summed over both spouses.
  const auto& linjer = detaljeret::Afsnit107.linjer;
  for (std::size_t i = 1; i + 1 < linjer.size(); ++i) linje(linjer[i].nr, par(linjer[i].vaerdi, linjer[i].negativ), 2);
  SkrivSumStregK2();
  const LinjeBeskrivelse& total = linjer.back();
  linje(total.nr, par(total.vaerdi, false), 1);
  SkrivDobbeltStregK2();
  TomLinje();
  SkrivAfsnitsBundstreg();
  TomLinje();
  HiPrintNT().StopBlockProtect();
}

void TPrintDetaljeretSkatteberegning::SkrivAfsnit109() { SkrivTabelAfsnit(detaljeret::Afsnit109); }

void TPrintDetaljeretSkatteberegning::SkrivAfsnit110() {
  if (!AegtefaelleBeskatning()) SkrivTabelAfsnit(detaljeret::Afsnit110);
}

void TPrintDetaljeretSkatteberegning::SkrivAfsnit111() {
  if (!AegtefaelleBeskatning()) return;
  using P = tax_calc::ResultatPerson;
  const int p1 = Person, p2 = 3 - Person;
  const auto& netto = oversigt1_.KapitalindkomstNettoResultat;
  const double par = netto[1] + netto[2];
  const bool gift = b_.Stamdata.CivilSt() == 1;
  bool vist = false;
  const auto egen = FormaterBeloebTo(netto[p1], netto[p2], 0, false, 1, vist);
  // Each column shows the other spouse's net capital income, and then the couple's.
  const auto aegtefaelle = FormaterBeloebTo(netto[p2], netto[p1], 0, false, 2, vist);
  const auto samlet = FormaterBeloebTo(par, par, 0, false, 2, vist);
  const auto positiv = FormaterVaerdi(R1(&P::PositivNettoKapIndk), false, 1, vist);
  const auto overGraense = FormaterVaerdi(R1(&P::KapitalIndkomstOverGraense), false, 1, vist);
  AabnAfsnit(111);
  SkrivLinje(kBrgn, 18928, egen, 1);
  SkrivLinje(kBrgn, 13393, aegtefaelle, 2);
  SkrivSumStreg();
  SkrivLinje(kBrgn, 8, samlet, 2);
  if (gift) SkrivLinje(kBrgn, 13283, positiv, 1);
  // The couple's capital income above the threshold is taxed jointly and split between them.
  SkrivLinje(kBrgn, b_.R3[Person].ParTopskatKapitalRes != 0 ? 10 : 9, overGraense, 1);
  SkrivDobbeltStreg();
  TomLinje();
  LukAfsnit();
}

void TPrintDetaljeretSkatteberegning::SkrivAfsnit112() {
  const auto tillaeg = [&](int p) { return detaljeret::TopskatTillaegDelaar(b_, p); };
  if (tillaeg(Person) == 0 && tillaeg(3 - Person) == 0) return;
  SkrivTabelAfsnit(detaljeret::Afsnit112);
}

}  // namespace quarel::tax_printouts
