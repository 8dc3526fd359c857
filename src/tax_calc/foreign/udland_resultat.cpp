/*
 * Connects the foreign calculation with the tax calculation around it. OpdaterUdlandFelter fetches
 * the customer's record into the working copy, fills components 3 and 20 from the tax record and
 * asks whether there is any data. If so, BeregnUdland gathers the domestic results, has the totals
 * computed and spreads them over tax fields and derived sums, and the record is saved; if not, the
 * foreign fields are cleared and foreign income is switched off. The work areas in b.Udland are
 * shared and overwritten by each run.
 */
#include "tax_calc/foreign/udland_resultat.h"

#include <algorithm>
#include <initializer_list>

#include "customer_data/felt_katalog.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/foreign/udland_summer.h"
#include "tax_calc/sums/celler.h"

namespace quarel::tax_calc {

using customer_data::FeltKode;
using customer_data::UdlandRecType;

// Fills one column for both persons and leaves the other column alone, so a complete basis takes
// two calls. Entries 32, 34 and 46 to 48 are not written here and keep what the work area held.
void FyldUdlandGrundlag(const Beregning& b, int kolonne, UdlandGrundlagRec& g, const ResultatRec& rr) {
  const int k = kolonne;
  for (int p = 1; p <= 2; ++p) {
    const ResultatPerson& r = rr[p];
    const auto s = [&](int gruppe) { return b.Summer(gruppe, p, k); };
    const auto saet = [&](int n, double v) { g[n](p, k) = v; };
    saet(0, r.PersIndk);
    saet(1, r.KapIndk);
    saet(2, r.LignFradr3);
    // Entries 3, 4, 24 and 25 come from sources without a column, so they get the same value
    // whichever column is being filled.
    saet(3, b.PersonGrundlag.Sum44[p]);
    saet(4, b.PersonGrundlag.Sum45[p]);
    saet(5, s(sum::Sum027));
    saet(6, s(sum::Sum028));
    // Entries 7, 15 and 16 read sums 029, 020 and 021, which OverfoerTotaler writes. The basis
    // must therefore be filled before the totals are transferred, or it would pick up the new
    // totals.
    saet(7, s(sum::Sum029));
    saet(8, r.KapitalIndkomstTopskat);
    saet(9, r.PersIndkGrundlag);
    saet(10, r.TopskatGrundlagPersonRes);
    saet(11, r.KapIndkNetto - r.KapReduktion);
    saet(12, r.KapitalIndkomstFlyttetRes);
    // Entry 11 less the moved amount, but never below 0: with KapIndkNetto 100, KapReduktion 40
    // and KapitalIndkomstFlyttetRes 70, entry 11 is 60 and this one 0 rather than -10. Entry 11
    // itself may be negative.
    saet(13, std::max(r.KapIndkNetto - r.KapitalIndkomstFlyttetRes - r.KapReduktion, 0.0));
    saet(14, r.SkplIndkBeregnet - r.SkplIndkReduktion);
    saet(15, s(sum::Sum020));
    saet(16, s(sum::Sum021));
    saet(17, r.BundskatGrundlagRes);
    saet(18, r.BundskatGrundlag2Res);
    saet(19, r.TopskatGrundlagIAltRes);
    saet(20, r.TopskatGrundlagPersonRes);
    saet(21, r.KapitalIndkomstTopskatRes);
    saet(22, r.UdligningGrundlagRes);
    // The two taxes are added back to the after-tax amount; entry 36 holds the same two taxes on
    // their own.
    saet(23, r.VirkNettoEfterSkat + r.VirkSkat1 + r.VirkSkat2);
    saet(24, b.PersonAfledt[p].AfledtD);
    saet(25, b.PersonAfledt[p].AMBidragIAlt);
    saet(26, r.BundSkat);
    saet(27, r.SundSkat);
    saet(28, r.TopSkat);
    saet(29, r.TopskatReduceretSatsRes);
    saet(30, r.TopskatKapitalReduceretRes);
    saet(31, r.UdlignSkat);
    saet(33, r.KommSkat);
    saet(35, r.KirkeSkat);
    saet(36, r.VirkSkat1 + r.VirkSkat2);
    saet(37, r.BundSkatTrin2);
    saet(38, r.TopSkatTrin2);
    saet(39, r.UdlignSkatTrin2);
    saet(40, r.BundSkatEfterOverfoersel);
    saet(41, r.TopSkatEfterOverfoersel);
    saet(42, r.UdlignSkatEfterOverfoersel);
    saet(43, r.AktieskatL);
    saet(44, r.AktieskatAndenDel);
    saet(45, r.AktieskatH);
    saet(49, s(sum::Sum210));
    saet(50, s(sum::Sum211));
    saet(51, s(sum::Sum214));
  }
}

namespace {

PersonPar<std::uint8_t> Ordninger(const Beregning& b) {
  return PersonPar<std::uint8_t>{{b.SkatRec.Toggle("0184", 1), b.SkatRec.Toggle("0184", 2)}};
}

// Marriage and cohabitation count alike: either one brings person 2 into the calculation.
bool ToPersoner(const Beregning& b) { return b.Param.Gift != 0 || b.Param.Samboende != 0; }

// Writes the totals of sum into the tax record and the derived sums, cell (p, k) from cell (p, s).
void OverfoerTotaler(Beregning& b, const UdlandSumRec& t, int p, int k, int s) {
  // Writing uses column k and reading uses column s. With k = 2 and s = 1 the whole-year cell
  // receives the part-year total.
  const auto felt = [&](FeltKode kode, double v) { b.SkatRec.SetBeloeb(kode, p, k, v); };
  const auto gruppe = [&](int g, double v) { b.Summer.Saet(g, p, k, v); };
  const auto v = [&](const UdlandCeller& c) { return c(p, s); };

  felt("0281", v(t.Komp1Loen));
  felt("0287", v(t.LandLoenDKArbejdsgiver));
  felt("0282", v(t.LandLoenUdlArbejdsgiver));
  felt("0294", v(t.Komp2LoenDKArbejdsgiver));
  felt("0286", v(t.Komp2LoenUdlArbejdsgiver));
  felt("0299", v(t.LandLoenLempelse2));
  felt("0290", v(t.LandPensionOevrig));
  felt("0295", v(t.LandPensionLempelse2));
  felt("0320", v(t.LandPensionLempelse1));
  felt("0223", v(t.LandPensionSoCredit));
  felt("0225", v(t.LandPensionSoExemption));
  felt("0228", v(t.LandPensionKode1));
  felt("1290", v(t.EjAMLoenSum));
  felt("1295", v(t.EjAMLoenSumLempelse2));
  gruppe(sum::Sum122, v(t.Komp1ArbAdmKPens));
  gruppe(sum::Sum123, v(t.ArbAdmKPensLempelse2UdenLoen));
  gruppe(sum::Sum124, v(t.ArbAdmKPensLempelse2MedLoen));
  gruppe(sum::Sum125, v(t.LandArbAdmKPensMedLoen));
  gruppe(sum::Sum126, v(t.LandArbAdmKPensUdenLoen));
  gruppe(sum::Sum128, v(t.Komp2ArbAdmKPens));
  felt("0285", v(t.KapitalIndkomstLempelse2));
  felt("0289", v(t.VirkIndkomstKAO));
  felt("0291", v(t.VirkIndkomstVSO));
  felt("0292", v(t.VirkRentekorrektionSum));
  felt("0296", v(t.VirkOverskudSum));
  felt("0297", v(t.VirkRenterSum));
  felt("0298", v(t.KapitalIndkomstSum));
  felt("0413", v(t.LigningsFradragLempelse2));
  felt("0414", v(t.Komp1Fradrag));
  felt("0415", v(t.KapitalAfkastVSO));
  felt("0418", v(t.KapitalAfkastKAO));
  felt("0493", v(t.Komp2Fradrag));
  felt("0495", v(t.LigningsFradragSum));
  felt("0496", v(t.VirkKontingentSum));
  gruppe(sum::Sum085, v(t.CFCIndkomstSum));
  gruppe(sum::Sum086, v(t.CFCSkatSum));
  gruppe(sum::Sum087, v(t.Felt671Sum));
  gruppe(sum::Sum088, v(t.Felt672Sum));
  gruppe(sum::Sum089, v(t.Felt673Sum));
  gruppe(sum::Sum090, v(t.Felt674Sum));
  // The order of this list decides the target: the first entry goes to Sum049, the seventh to
  // Sum049 + 6, the last to Sum049 + 11. Entries must not be reordered, and the twelve sums must
  // stay numbered in a row.
  const UdlandCeller* virk[] = {&t.VirkIndkomstKAOLempelse4,  &t.VirkIndkomstVSOLempelse4, &t.VirkOverskudLempelse4,
                                &t.VirkRenterLempelse4,       &t.KapitalAfkastVSOLempelse4, &t.KapitalAfkastKAOLempelse4,
                                &t.VirkIndkomstKAOOevrig,     &t.VirkIndkomstVSOOevrig,    &t.VirkOverskudOevrig,
                                &t.VirkRenterOevrig,          &t.KapitalAfkastVSOOevrig,   &t.KapitalAfkastKAOOevrig};
  for (int i = 0; i < 12; ++i) gruppe(sum::Sum049 + i, v(*virk[i]));
  felt("2082", v(t.NettoPersonligLempelse2));
  felt("2083", v(t.VirkOrdningIndkomstSum));
  gruppe(sum::Sum020, v(t.UdlPersonligIndkomstIAlt));
  gruppe(sum::Sum021, v(t.UdlKapitalindkomstIAlt));
  gruppe(sum::Sum022, v(t.UdlFradragIAlt));
  felt("2084", v(t.ArbAdmKPensionSum));
  // A negative total is stored as 0, so -500 becomes 0; the total in the work area keeps its sign.
  felt("2085", std::max(v(t.PositivUdlIndkomst), 0.0));
  // This total is kept both as a tax field and as a derived sum, as are the two withheld dividend
  // taxes below. A change to one of the pair must be made to the other.
  felt("2007", v(t.VirkIAltSum));
  gruppe(sum::Sum098, v(t.VirkIAltSum));
  gruppe(sum::Sum091, v(t.AktieUdbytteNoteret));
  gruppe(sum::Sum093, v(t.AktieUdbytteDKDepot));
  gruppe(sum::Sum092, v(t.AktieAndenNoteret));
  felt("0538", v(t.AktieIndkomstIAlt));
  gruppe(sum::Sum094, v(t.AktieUdbytteUnoteret));
  gruppe(sum::Sum095, v(t.AktieAndenUnoteret));
  gruppe(sum::Sum019, v(t.BundfradragSum));
  gruppe(sum::Sum029, v(t.BruttoIndkomstSum));
  gruppe(sum::Sum096, v(t.OblSocBLempelse2));
  gruppe(sum::Sum097, v(t.OblSocBSum));
  // The sum of the two amounts just written to 096 and 097: 300 and 200 give 500.
  gruppe(sum::Sum239, v(t.OblSocBLempelse2) + v(t.OblSocBSum));
  gruppe(sum::Sum023, v(t.FagligKontingentSum));
  felt("0539", v(t.UdbytteSkatIndeholdt));
  gruppe(sum::Sum104, v(t.UdbytteSkatIndeholdt));
  felt("0540", v(t.UdbytteSkatIndeholdtDKDepot));
  gruppe(sum::Sum106, v(t.UdbytteSkatIndeholdtDKDepot));
  gruppe(sum::Sum105, v(t.AMBidragIndeholdt));
  gruppe(sum::Sum113, v(t.UdlSkatIndkomst));
  gruppe(sum::Sum114, v(t.UdlSkatVirksomhed));
  gruppe(sum::Sum115, v(t.UdlSkatUdbytte));
  gruppe(sum::Sum116, v(t.UdlSkatRenter));
  gruppe(sum::Sum118, v(t.UdlSkatKapital));
  gruppe(sum::Sum117, v(t.UdlSkatRoyalty));
  gruppe(sum::Sum119, v(t.UdlSkatPension));
  gruppe(sum::Sum120, v(t.UdlSkatPensionSo));
  gruppe(sum::Sum121, v(t.UdlSkatEjendomme));
  // Adds up the six pension totals that were written one by one to fields 0290, 0295, 0320, 0223,
  // 0225 and 0228. A further pension total has to be added here as well.
  gruppe(sum::Sum231, v(t.LandPensionOevrig) + v(t.LandPensionLempelse2) + v(t.LandPensionLempelse1) +
                          v(t.LandPensionSoCredit) + v(t.LandPensionSoExemption) + v(t.LandPensionKode1));
  gruppe(sum::Sum237, v(t.OblPensionsBidragSum));
  // The flag has no column, so the call for the second column repeats the same value.
  b.SkatRec.SetJaNej("2102", p, t.HarUdlVirksomhed[p]);
}

}  // namespace

void BeregnUdland(Beregning& b, UdlandRecType& rec) {
  const bool medPerson2 = ToPersoner(b);
  // Without data nothing is written, and earlier totals stay in the tax record; clearing them is
  // left to NulstilUdlandFelter.
  if (!UdlandHarData(rec, true, medPerson2, true, true)) return;
  UdlandGrundlagRec& g = b.Udland->Grundlag;
  // R1 supplies the whole-year column and R3 the part-year column. Swapping them would put each
  // basis under the wrong period.
  FyldUdlandGrundlag(b, 2, g, b.R1);
  FyldUdlandGrundlag(b, 1, g, b.R3);
  UdlandSumRec& totaler = b.Udland->Summer;
  BeregnUdlandSummer(b, rec, g, true, totaler, Ordninger(b), medPerson2);
  for (int p = 1; p <= 2; ++p) {
    const bool omregnes = customer_data::ErHelaarsOmregning(p, b.Stamdata);
    // With conversion to a whole year each column gets its own totals. Without it both columns get
    // the part-year totals, so the whole-year cells of person p equal the part-year ones.
    for (int k = 1; k <= 2; ++k) OverfoerTotaler(b, totaler, p, k, omregnes ? k : 1);
  }
}

void NulstilUdlandFelter(Beregning& b) {
  // The number 40 is the count of codes in the text, so adding a field means changing both. The
  // list covers the amount fields that OverfoerTotaler writes, and also 0271, 0288, 0293 and 2439,
  // which it does not.
  static constexpr auto kFelter = SkatFelter<40>(
      "0281 0287 1290 0290 0294 0293 0299 1295 0295 0271 0282 0286 0288 0285 "
      "0289 0291 0292 0296 0297 0298 0413 0414 2439 0415 0418 0493 0495 0496 "
      "2082 2083 2084 2085 0538 2007 0539 0540 0223 0225 0228 0320");
  // Passes each sum number to f. The ranges rely on the sums being numbered without gaps, and a
  // sum numbered inside a range is cleared along with it.
  const auto grupper = [](auto&& f) {
    for (int g = sum::Sum019; g <= sum::Sum022; ++g) f(g);
    f(sum::Sum029);
    for (int g = sum::Sum085; g <= sum::Sum098; ++g) f(g);
    for (int g = sum::Sum103; g <= sum::Sum106; ++g) f(g);
    for (int g = sum::Sum113; g <= sum::Sum128; ++g) f(g);
    for (int g : {sum::Sum231, sum::Sum237, sum::Sum239}) f(g);
  };
  // Block by block: every cell is cleared on its own, in any order.
  const auto nulstil = [](customer_data::BeloebBlok blok) {
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) blok.SetBeloeb(p, k, 0);
  };
  for (const customer_data::Blok felt : kFelter) nulstil(b.SkatRec.FeltBlok(felt));
  grupper([&](int g) { nulstil(b.Summer.Gruppe(g)); });
  // The yes/no field has no amount cells, so it cannot go through the block clearing above.
  for (int p = 1; p <= 2; ++p) b.SkatRec.SetJaNej("2102", p, 0);
}

void OpdaterUdlandFelter(Beregning& b) {
  namespace dis = customer_data::dis;
  namespace komp20 = customer_data::komp20;
  const bool medPerson2 = ToPersoner(b);
  UdlandRecType& buffer = b.Udland->Kopi;
  // The working copy is shared between runs, and a failed fetch leaves it untouched, so old
  // contents must go first.
  buffer.Clear();
  // The fetch stands last because it is the step that copies. If a check fails, foreign income is
  // switched on with an empty record, so that the code below has a record to fill either way.
  if (!(UdlandActive(b) && UdlandMarkering(b) != 0 && HentUdlandRecordFraKunde(b, buffer))) {
    if (b.Kunde.SetUdlandActive) b.Kunde.SetUdlandActive(true);
    SaetUdlandMarkering(b, 1);
    NulstilUdlandRecord(buffer);
    GemUdlandRecordIKunde(b, buffer);
  }
  const customer_data::UdlandBlok disBlok = buffer.Blok(3), blok20 = buffer.Blok(20);
  for (int p = 1; p <= 2; ++p) {
    // Collected over both columns: 0 in the part-year column and 100 in the whole-year column
    // still marks the component for this person.
    bool disMarkering = false, markering20 = false;
    for (int k = 1; k <= 2; ++k) {
      const auto felt = [&](FeltKode kode) { return b.SkatRec.Beloeb(kode, p, k); };
      disBlok.SetBeloeb(dis::kDISIndkomst, p, k, felt("0274"));
      // Two tax fields feed this one deduction: 200 in 0453 and 50 in 0595 give 250.
      disBlok.SetBeloeb(dis::kDISFradrag, p, k, felt("0453") + felt("0595"));
      disBlok.SetBeloeb(dis::kDISDage, p, k, felt("0720"));
      disBlok.SetBeloeb(dis::kDISFelt0519, p, k, felt("0519"));
      // Only amounts above 0 count. kDISFelt0519 is copied above but does not mark the component
      // by itself.
      for (std::size_t f : {dis::kDISIndkomst, dis::kDISFradrag, dis::kDISDage})
        disMarkering = disMarkering || disBlok.Beloeb(f, p, k) > 0;
      blok20.SetBeloeb(komp20::kKomp20Felt1025, p, k, felt("1025"));
      blok20.SetBeloeb(komp20::kKomp20Felt1026, p, k, felt("1026"));
      markering20 = markering20 || felt("1025") > 0 || felt("1026") > 0;
    }
    // Written when it is 0 too, so a marker fetched from the customer's record disappears once the
    // amounts behind it are gone.
    buffer.SetMarkering(3, p, disMarkering ? 1 : 0);
    buffer.SetMarkering(20, p, markering20 ? 1 : 0);
  }
  // The same question with the same arguments as the one opening BeregnUdland, so the calculation
  // does not turn back at its own check.
  if (UdlandHarData(buffer, true, medPerson2, true, true)) {
    BeregnUdland(b, buffer);
    // Saved after the calculation, which receives the record as changeable; the customer thus also
    // gets the new contents and markers of components 3 and 20.
    GemUdlandRecordIKunde(b, buffer);
  } else {
    // Also undoes the switching on above when the new record turned out empty. With the marker at
    // 0, the next run does not fetch the customer's record but starts from an empty one.
    NulstilUdlandFelter(b);
    SaetUdlandMarkering(b, 0);
    if (b.Kunde.SetUdlandActive) b.Kunde.SetUdlandActive(false);
  }
}

}  // namespace quarel::tax_calc
