// The top tax of the detailed calculation: the personal base against the threshold, the base with the
// capital income above its threshold (for a couple taxed jointly carried by one spouse and the tax split
// back), the rates cut by the tax ceiling and the steps after.
#include "tax_printouts/detaljeret_beregning.h"

#include "tax_calc/core/calc_context.h"
#include "tax_calc/run/run_tables.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_printouts {

void TPrintDetaljeretSkatteberegning::SkrivTopskat() {
  const auto aar = tax_calc::AarIndeks(tax_calc::IndkomstAar);
  const double r = tax_calc::Skattetabeller().TopskatSats.VedIndeks(aar) * 100;
  // The threshold that the bases are held against, in both columns whatever the base.
  const double bundfradrag = tax_calc::Skattetabeller().TopskatGraense.VedIndeks(aar);
  const int p1 = Person, p2 = 3 - Person;
  // The top-tax step's own figures for the printouts; they match the first result record.
  const auto spec = [&](int p) -> const tax_calc::TopskatSpecifikation& { return b_.Arbejd.TopskatSpec[p]; };
  const auto a = [&](int p) { return spec(p).LoftNedslagPI * 100; };
  const auto bb = [&](int p) { return spec(p).LoftNedslagKI * 100; };
  using P = tax_calc::ResultatPerson;
  using S = tax_calc::TopskatSpecifikation;
  bool vist = false;
  const auto specLinje = [&](std::int32_t nr, double S::*felt, bool negativ = false) {
    SkrivLinje(kBrgn, nr, FormaterBeloebTo(spec(p1).*felt, spec(p2).*felt, 0, negativ, 1, vist), 1);
  };
  const auto r1Linje = [&](std::int32_t nr, double P::*felt, bool negativ = false, std::uint8_t modus = 1) {
    SkrivLinje(kBrgn, nr, FormaterVaerdi(R1(felt), negativ, modus, vist), modus);
  };
  const auto procent = [&](std::int32_t nr, double egen, double anden) {
    SkrivLinje(kBrgn, nr, FormaterBeloebTo(egen, anden, 2, false, 1, vist), 1);
  };
  // The personal-income base and the pension added to it for the top tax.
  const auto grundlag = [&] {
    r1Linje(13084, &P::PersIndkGrundlag);
    r1Linje(13347, &P::TopskatTillaegAnvendtRes, false, 2);
  };

  AabnAfsnit(117);
  procent(20435, r, r);
  TomLinje();
  grundlag();
  SkrivSumStreg();
  r1Linje(13196, &P::TopskatBeregningsgrundlag);
  SkrivLinje(kBrgn, 13348, FormaterBeloebTo(bundfradrag, bundfradrag, 0, true, 1, vist), 1);
  SkrivSumStreg();
  specLinje(13349, &S::PersonOverGraense);
  SkrivDobbeltStreg();
  TomLinje();
  r1Linje(13483, &P::TopskatFuldSatsRes);
  TomLinje();
  // A couple taxed jointly: the spouse who carries the couple's capital income above the threshold has
  // its top tax, split back between them by their own excesses.
  const bool faelles = b_.R3[Person].ParTopskatKapitalRes != 0;
  if (faelles) {
    specLinje(13350, &S::PersonGrundlag);
    r1Linje(10, &P::KapitalIndkomstOverGraense);
  } else {
    grundlag();
    r1Linje(9, &P::KapitalIndkomstOverGraense);
  }
  SkrivSumStreg();
  specLinje(13351, &S::SamletGrundlag);
  SkrivLinje(kBrgn, 13352, FormaterBeloebTo(bundfradrag, bundfradrag, 0, true, 1, vist), 1);
  SkrivSumStreg();
  specLinje(13353, &S::SamletOverGraense);
  SkrivDobbeltStreg();
  TomLinje();
  SkrivLinje(kBrgn, 13354,
             FormaterBeloebTo(b_.Arbejd.TopskatFuldIAlt[p1], b_.Arbejd.TopskatFuldIAlt[p2], 0, false, 1, vist), 1);
  r1Linje(13483, &P::TopskatFuldSatsRes, true);
  SkrivSumStreg();
  specLinje(13355, &S::KapitalSkat);
  TomLinje();
  // The couple's tax times the person's own excess over the excesses of both: the split as reckoned,
  // so that the text adds up to the amount beside it; without such a tax there is nothing to split.
  const double skat = spec(1).KapitalSkat + spec(2).KapitalSkat;
  const double ialt = spec(1).FordelingsGrundlag + spec(2).FordelingsGrundlag;
  if (faelles && skat != 0 && ialt != 0) {
    const auto fordeling = [&](int p) { return FormaterForholdHeltal(skat, spec(p).FordelingsGrundlag, ialt); };
    SkrivBeregningLinjeBegge(13484,
                             FormaterTekstBeloeb(fordeling(p1), fordeling(p2), b_.R1[p1].TopskatKapitalRes,
                                                 b_.R1[p2].TopskatKapitalRes, false, 1, vist),
                             1);
    TomLinje();
  }

  SkrivFedTekst(HentTekst(kSkber, Sprog, 206) + ":");
  // The rate, the ceiling's cut of it and the rate that is left.
  const auto nedsatSats = [&](std::int32_t nrNedslag, std::int32_t nrSats, const auto& nedslag) {
    procent(20435, r, r);
    procent(nrNedslag, -nedslag(p1), -nedslag(p2));
    SkrivSumStreg();
    procent(nrSats, r - nedslag(p1), r - nedslag(p2));
    SkrivDobbeltStreg();
    TomLinje();
  };
  nedsatSats(20436, 20437, a);
  nedsatSats(20439, 20440, bb);
  // The tax at the full rate scaled to the rate that is left.
  const auto nedsatSkat = [&](std::int32_t nr, double P::*fuld, double P::*nedsat, const auto& nedslag) {
    const auto forhold = [&](int p) { return FormaterForhold(b_.R1[p].*fuld, r - nedslag(p), r); };
    SkrivBeregningLinjeBegge(
        nr, FormaterTekstBeloeb(forhold(p1), forhold(p2), b_.R1[p1].*nedsat, b_.R1[p2].*nedsat, false, 1, vist), 1);
  };
  nedsatSkat(13358, &P::TopskatFuldSatsRes, &P::TopskatReduceretSatsRes, a);
  nedsatSkat(13356, &P::TopskatKapitalRes, &P::TopskatKapitalReduceretRes, bb);
  SkrivSumStreg();
  TomLinje();
  SkrivTrinBlokke(detaljeret::TopskatTrinFoerDelaar, vist);
  SkrivTopskatDelaar();
  SkrivTrinBlokke(detaljeret::TopskatTrinEfterDelaar, vist);
  SkrivLinje(kBrgn, 13324, FormaterVaerdi(R3(&P::TopSkat), false, 1, vist), 1);
  SkrivDobbeltStreg();
  TomLinje();
  LukAfsnit();
}

void TPrintDetaljeretSkatteberegning::SkrivTopskatDelaar() {
  const int p1 = Person, p2 = 3 - Person;
  const auto& r2 = b_.R2;
  const auto& r3 = b_.R3;
  if (!Enten(r3[p1].TopSkatPIDelaarsDiff, r3[p2].TopSkatPIDelaarsDiff) &&
      !Enten(r3[p1].TopSkatKIDelaarsDiff, r3[p2].TopSkatKIDelaarsDiff))
    return;
  using P = tax_calc::ResultatPerson;
  bool vist = false;
  SkrivLinje(kBrgn, 13300, FormaterVaerdi(R1(&P::TopSkat), false, 1, vist), 1);
  // Each part converted by the share of the period's base in the whole year's, as the conversion wrote it.
  const auto omregning = [&](std::int32_t nr, std::string P::*tekst, double P::*forskel) {
    SkrivBeregningLinjeBegge(nr,
                             FormaterTekstBeloeb(r3[p1].*tekst, r3[p2].*tekst, r2[p1].*forskel, r2[p2].*forskel,
                                                 true, 1, vist),
                             1);
  };
  omregning(13363, &P::TopSkatPIDelaarsTekst, &P::TopSkatPIDelaarsDiff);
  omregning(13364, &P::TopSkatKIDelaarsTekst, &P::TopSkatKIDelaarsDiff);
  SkrivSumStreg();
}

}  // namespace quarel::tax_printouts
