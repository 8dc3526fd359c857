/*
 * Looks up one value per field for the year asked for, in three sets of calculation tables, and
 * returns them in a plain struct that keeps no reference to the tables.
 */
#include "tax_forms/estate/skiftet_bo_satser.h"

#include "tax_calc/run/run_tables.h"
#include "tax_calc/tables/estate_tables.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_forms {

SkiftetBoSatser SkiftetBoSatserForAar(std::uint16_t aar) {
  // Built on the first call and reused by later ones; the other two sets are only referred to
  // here.
  static const tax_calc::AarsTabeller aarstabeller;
  const tax_calc::SkatteTabeller& skat = tax_calc::Skattetabeller();
  const tax_calc::DoedsboTabeller& bo = tax_calc::Doedsbotabeller();
  SkiftetBoSatser s;
  s.JubilaeumFri = aarstabeller.Graense8000.IAar(aar);
  s.HaedersgaveFri = aarstabeller.Graense25500.IAar(aar);
  s.OpsparetOverskudGraense = bo.OpsparetOverskudGraense.IAar(aar);
  s.BoskatSats = bo.BoskatSats.IAar(aar);
  s.NegativIndkomstSats = bo.NegativIndkomstSats.IAar(aar);
  s.AktieGraense = aarstabeller.AktieProgressionsgraense.IAar(aar);
  s.AktieSatsLav = skat.AktieskatLavSats.IAar(aar);
  s.AktieSatsHoej = skat.AktieskatHoejSats.IAar(aar);
  s.UdbytteskatSats = bo.UdbytteskatSats.IAar(aar);
  s.FradragEfterDoed = bo.FradragEfterDoed.IAar(aar);
  s.FradragFoerDoed = bo.FradragFoerDoed.IAar(aar);
  s.OpkraevningsGraenseFoer2006 = bo.OpkraevningsGraenseFoer2006.IAar(aar);
  s.OpkraevningsGraense = bo.OpkraevningsGraense.IAar(aar);
  s.MindsteUdbetaling = bo.MindsteUdbetaling.IAar(aar);
  // The one value not looked up by aar: a percentage turned into a fraction, the same for every
  // year passed.
  s.SelskabsskatSats = tax_calc::SelskabsskatPct / 100;
  return s;
}

}  // namespace quarel::tax_forms
