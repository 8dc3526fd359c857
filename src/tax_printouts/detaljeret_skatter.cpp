// The equalisation tax, the health contribution, the municipal and the church tax of the detailed tax
// calculation: each tax from its base and rate through the stages of the calculation to its final amount.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/run/run_tables.h"
#include "tax_calc/run/tax_rates.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_printouts/detaljeret_beregning.h"

namespace quarel::tax_printouts {

bool TPrintDetaljeretSkatteberegning::BlokVises(const TrinBlok& blok) const {
  if (blok.test == BlokTest::Altid) return true;
  const double egen = Hent(blok.proeve, Person), anden = Hent(blok.proeve, 3 - Person);
  if (blok.test == BlokTest::Forskel) return VistSomTal(egen - anden);
  return VistSomTal(egen) || VistSomTal(anden);
}

void TPrintDetaljeretSkatteberegning::SkrivTrinBlokke(std::span<const TrinBlok> blokke, bool& vist) {
  for (const TrinBlok& blok : blokke) {
    if (!BlokVises(blok)) continue;
    const LinjeBeskrivelse& f = blok.foerste;
    SkrivLinje(kBrgn, f.nr, FormaterVaerdi(f.vaerdi, f.negativ, f.modus, vist), f.modus);
    SkrivEfter(f.efter);
    const LinjeBeskrivelse& a = blok.anden;
    if (a.nr == 0) continue;
    if (blok.tekst != nullptr) {
      const auto tekst = [&](int p) { return b_.R3[p].*blok.tekst; };
      SkrivBeregningLinjeBegge(a.nr,
                               FormaterTekstBeloeb(tekst(Person), tekst(3 - Person), Hent(a.vaerdi, Person),
                                                   Hent(a.vaerdi, 3 - Person), a.negativ, a.modus, vist),
                               a.modus);
    } else {
      SkrivLinje(kBrgn, a.nr, FormaterVaerdi(a.vaerdi, a.negativ, a.modus, vist), a.modus);
    }
    SkrivEfter(a.efter);
  }
}

void TPrintDetaljeretSkatteberegning::SkrivKaskade(const KaskadeBeskrivelse& kaskade) {
  using P = tax_calc::ResultatPerson;
  bool vist = false;
  AabnAfsnit(kaskade.overskrift);
  SkrivLinje(kBrgn, kaskade.satsTekst,
             FormaterBeloebTo(kaskade.sats(b_, Person), kaskade.sats(b_, 3 - Person), 2, false, 1, vist), 1);
  const LinjeBeskrivelse& ekstra = kaskade.ekstra;
  if (ekstra.nr != 0) SkrivLinje(kBrgn, ekstra.nr, FormaterVaerdi(ekstra.vaerdi, false, 1, vist), 1);
  TomLinje();
  SkrivLinje(kBrgn, 13180, FormaterVaerdi(R1(&P::SkplIndkHel), false, 1, vist), 1);
  TomLinje();
  SkrivTrinBlokke(kaskade.blokke, vist);
  const LinjeBeskrivelse& s = kaskade.slut;
  SkrivLinje(kBrgn, s.nr, FormaterVaerdi(s.vaerdi, s.negativ, 1, vist), 1);
  SkrivDobbeltStreg();
  TomLinje();
  LukAfsnit();
}

void TPrintDetaljeretSkatteberegning::SkrivAfsnit116() {
  const int p1 = Person, p2 = 3 - Person;
  const tax_calc::SkatteTabeller& t = tax_calc::Skattetabeller();
  const std::uint8_t aar = tax_calc::AarIndeks(tax_calc::IndkomstAar);
  bool vist = false;

  // The pension base from the whole-year amounts.
  std::vector<std::pair<std::string, std::string>> pension;
  for (const LinjeBeskrivelse& l : detaljeret::UdligningPension)
    pension.push_back(FormaterVaerdi(l.vaerdi, l.negativ, 2, vist));
  // A base entered in field 0318 stands in the column of the person who marked it.
  const auto fastGrundlag = [&](int p) { return b_.SkatRec.JaNej("2117", p) != 0; };
  auto felt318 = FormaterVaerdi(tax_printouts::Felt(318, 2), false, 2, vist);
  if (!fastGrundlag(p1)) felt318.first.clear();
  if (!fastGrundlag(p2)) felt318.second.clear();

  // The room within which the other spouse used the person's unused threshold, shown for the person whose
  // income set it, when the room was what limited the use. The calculation does not name the amount that
  // must be positive for the person besides.
  const bool sambeskatning = b_.Param.Sambeskatning != 0;
  const Vaerdi kontrol = IkkeOpgjort();
  const auto overfoersel = [&](int p) {
    const int s = 3 - p;
    return sambeskatning && Hent(kontrol, p) > 0 &&
           b_.R1[s].UdligningOverfoertLinje == b_.R1[s].UdligningOverfoerselsrumLinje;
  };
  const double graense = t.UdligningOverfoerselGraense.VedIndeks(aar);
  auto linje23 = FormaterBeloebTo(graense, graense, 0, false, 1, vist);
  auto linje24 = FormaterBeloebTo(std::max(b_.R1[p1].UdligningIndkomstLinje, 0.0),
                                  std::max(b_.R1[p2].UdligningIndkomstLinje, 0.0), 0, true, 1, vist);
  // Each column shows the room of the other spouse.
  auto linje25 = FormaterBeloebTo(b_.R1[p2].UdligningOverfoerselsrumLinje, b_.R1[p1].UdligningOverfoerselsrumLinje,
                                  0, false, 1, vist);
  for (auto* linje : {&linje23, &linje24, &linje25}) {
    if (!overfoersel(p1)) linje->first.clear();
    if (!overfoersel(p2)) linje->second.clear();
  }

  AabnAfsnit(116);
  const double sats = t.UdligningSats.VedIndeks(aar) * 100;
  SkrivLinje(kBrgn, 20441, FormaterBeloebTo(sats, sats, 2, false, 1, vist), 1);
  TomLinje();
  if (!fastGrundlag(1) || !fastGrundlag(2)) {
    for (std::size_t i = 0; i < pension.size(); ++i) {
      const LinjeBeskrivelse& l = detaljeret::UdligningPension[i];
      SkrivLinje(kBrgn, l.nr, pension[i], l.modus);
      SkrivEfter(l.efter);
    }
    TomLinje();
  }
  if (fastGrundlag(1) || fastGrundlag(2)) {
    SkrivLinje(kBrgn, 318, felt318, 3);
    TomLinje();
  }
  for (const LinjeBeskrivelse& l : detaljeret::UdligningGrundlag) {
    SkrivLinje(kBrgn, l.nr, FormaterVaerdi(l.vaerdi, l.negativ, l.modus, vist), l.modus);
    SkrivEfter(l.efter);
  }
  SkrivTrinBlokke(detaljeret::UdligningBlokke, vist);
  const LinjeBeskrivelse& slut = detaljeret::UdligningSlut;
  SkrivLinje(kBrgn, slut.nr, FormaterVaerdi(slut.vaerdi, false, 1, vist), 1);
  SkrivDobbeltStreg();
  TomLinje();
  if (sambeskatning && (overfoersel(1) || overfoersel(2))) {
    SkrivFedTekst(HentTekst(kSkber, Sprog, 207) + ":");
    SkrivLinje(kBrgn, 21109, linje23, 1);
    SkrivLinje(kBrgn, 13505, linje24, 1);
    SkrivSumStreg();
    SkrivLinje(kBrgn, 13513, linje25, 1);
    SkrivSumStreg();
    TomLinje();
  }
  LukAfsnit();
}

}  // namespace quarel::tax_printouts
