/*
 * Computes the relief for foreign tax in one pass and reduces it to what the Danish taxes can
 * bear. BeregnUdlandLempelse refreshes the record, builds the work area in o.Arbejd from it and
 * the input record, and lets BeregnKomponentLempelse fill the relief table for each marked
 * component of the pass. SummerLempelse then adds the table up, caps each tax element and the
 * whole, and takes out the business-scheme part. The table and work area are reset at the start of
 * a pass, but the printout specification lives on from the first pass to the second, so the first
 * must run before the second on the same calculation.
 */
#include "tax_calc/foreign/udland_lempelse.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_grundlag.h"
#include "tax_calc/foreign/udland_record.h"

namespace quarel::tax_calc {

namespace {

// The share taxes, elements 7 to 9, are left out because their relief is summed apart in
// AktieLempelse. The position in this list must match kLoftGrundlag, which is read with the same
// index.
constexpr std::array<int, 8> kDanskeElementer{0, 1, 2, 3, 4, 5, 6, 10};
// The Danish tax that caps each element: Grundlag26, 27, 28, 31, 33, 35, 36 and 25.
constexpr std::array<int, 8> kLoftGrundlag{26, 27, 28, 31, 33, 35, 36, 25};

bool Medtaget(bool foersteGang, int komponent) { return foersteGang ? komponent != 3 : komponent == 3; }

// One marked person is enough to compute the component; the loops over persons test each marker
// again.
bool MarkeretForNogen(const customer_data::UdlandRecType& rec, int c) {
  return rec.Markering(c, 1) != 0 || rec.Markering(c, 2) != 0;
}

// Adds one pass's value into a printout total: the first pass sets it, the second adds to it.
void Total(PersonPar<double>& total, int p, double v, bool foersteGang) {
  total[p] = foersteGang ? v : total[p] + v;
}

void SummerLempelse(UdlandLempelsesPass& pass, UdlandLempelseResultat& ud) {
  UdlandLempelseTabel& t = pass.tabel;
  UdlandBeregningRec& spec = pass.spec;
  ud.Lempelse = {};
  ud.VirkOrdningLempelse = {};
  // Column 0 holds the sums over the components and block (0, 0) the grand total. Both are built
  // with += below, so they must start at 0.
  for (int s = 0; s < UdlandLempelseTabel::AntalSlots; ++s) t(s, 0) = LempelsesBlok{};
  for (int c = 1; c <= customer_data::udland::kAntalKomponenter; ++c) {
    if (!Medtaget(pass.foersteGang, c) || !MarkeretForNogen(pass.rec, c)) continue;
    const auto ci = static_cast<std::size_t>(c);
    for (int p = 1; p <= 2; ++p) {
      if (pass.rec.Markering(c, p) == 0) continue;
      ud.Lempelse[p] += t.LempelseTotal[ci][p];
      ud.VirkOrdningLempelse[p] += t.Element6Del[ci][p];
      for (int s = 1; s < UdlandLempelseTabel::AntalSlots; ++s)
        for (int e : kDanskeElementer) {
          t(s, 0)[e][p] += t(s, c)[e][p];
          t(0, 0)[e][p] += t(s, c)[e][p];
        }
      // Overwrites the sum that BeregnKomponentLempelse left here: LempelseTotal has no share-tax
      // relief but does include the withholding relief.
      spec.ArtSum5[0][ci][p] = t.LempelseTotal[ci][p];
    }
  }
  // Kept from before the caps, so that the printout can show how much they take away.
  PersonPar<double> foer = ud.Lempelse;
  for (int p = 1; p <= 2; ++p) {
    double sum = 0;
    for (std::size_t i = 0; i < kDanskeElementer.size(); ++i) {
      double& e = t(0, 0)[kDanskeElementer[i]][p];
      // With 120 of an element relieved against a Danish tax of 100, 100 remains; a negative tax
      // counts as 0 and leaves no relief.
      e = std::min(e, std::max(pass.g[kLoftGrundlag[i]](p, 1), 0.0));
      ud.Elementer[kDanskeElementer[i]][p] = e;
      sum += e;
    }
    ud.Lempelse[p] = sum;
  }
  const PersonPar<double> loft = t.Loft;
  // One participating person above the ceiling sends both through the block. For a person with a
  // positive relief below the ceiling the factor is 1 and nothing is cut.
  if ((pass.med[1] && ud.Lempelse[1] > loft[1]) || (pass.med[2] && ud.Lempelse[2] > loft[2])) {
    for (int p = 1; p <= 2; ++p) {
      const double g36 = pass.g[36](p, 1);
      if (loft[p] > 0 && g36 > 0) ud.VirkOrdningLempelse[p] = g36 * ud.Lempelse[p] / loft[p];
      const double beskaaret = std::min(ud.Lempelse[p], loft[p]);
      // Scales the elements so that they still add up to the cut relief: 1000 against a ceiling of
      // 800 gives a factor of 0.8.
      if (ud.Lempelse[p] > 0)
        for (int e : kDanskeElementer) ud.Elementer[e][p] *= beskaaret / ud.Lempelse[p];
      // Moves the printout's starting point to the relief after the element caps, so the printed
      // difference is then the ceiling's cut alone, here 800 - 1000 = -200.
      foer[p] = ud.Lempelse[p];
      ud.Lempelse[p] = beskaaret;
    }
  }
  for (int p = 1; p <= 2; ++p) {
    if (!pass.med[p]) continue;
    if (pass.foersteGang && base::ZeroIfTiny(ud.Lempelse[p] - foer[p]) != 0)
      spec.UdlandTotal16233[p] = ud.Lempelse[p] - foer[p];
    Total(spec.UdlandTotal16225, p, foer[p], pass.foersteGang);
    Total(spec.UdlandTotal16226, p, ud.Lempelse[p], pass.foersteGang);
  }
  const auto virkOrdning = [](std::uint8_t o) { return o == 1 || o == 2; };
  // A scheme code of 1 or 2 for either person takes the business-scheme part out for both. It
  // happens after total 16226 is set, which therefore still includes that part.
  if (virkOrdning(pass.ordning[1]) || virkOrdning(pass.ordning[2])) {
    for (int p = 1; p <= 2; ++p) {
      ud.Lempelse[p] -= ud.VirkOrdningLempelse[p];
      if (pass.foersteGang) spec.UdlandTotal16227[p] = ud.VirkOrdningLempelse[p];
    }
  }
  if (pass.foersteGang) spec.UdlandTotal16228 = ud.Lempelse;
}

}  // namespace

PersonPar<double> BeregnLempelsesLoft(const UdlandGrundlagRec& g) {
  PersonPar<double> loft;
  for (int p = 1; p <= 2; ++p) {
    const auto c = [&](int n) { return g[n](p, 1); };
    // Only tax 36 is floored at 0; the other taxes enter with their sign, so a negative one lowers
    // the ceiling.
    loft[p] = std::max(c(36), 0.0) + c(26) + c(27) + c(28) + c(31) + c(33) + c(34) + c(35) + c(25);
  }
  return loft;
}

void BeregnUdlandLempelse(Beregning& b, customer_data::UdlandRecType& rec, UdlandGrundlagRec g,
                          const PersonPar<bool>& med, const PersonPar<std::uint8_t>& ordning, bool foersteGang,
                          bool /*andenGang*/, UdlandLempelseResultat& ud) {
  UdlandOmraader& o = *b.Udland;
  UdlandArbejdsRec& arb = o.Arbejd;
  arb.Nulstil();
  o.Lempelse.Nulstil();
  ud = UdlandLempelseResultat{};
  // The component sums in the specification are built with +=, so old values would be counted
  // again if the first pass did not clear them.
  if (foersteGang) o.Specifikation.Nulstil();
  for (int p = 1; p <= 2; ++p) o.Specifikation.MedPerson[p] = med[p] ? 1 : 0;

  OpdaterUdlandData(rec, med[1], med[2], ordning[1], ordning[2], &o.Land);
  o.Lempelse.Loft = BeregnLempelsesLoft(g);
  BeregnUdlandGrundlag(b, arb, g, rec, ordning, &o.Specifikation);
  BeregnDanskRest(arb, med, rec, g);
  FordelPaaArter(arb, med, rec);

  // The pass holds references to g and to the areas in o, so it must not outlive this call.
  UdlandLempelsesPass pass{b, rec, g, arb, o.Lempelse, o.Specifikation, med, ordning, foersteGang};
  for (int c = 1; c <= customer_data::udland::kAntalKomponenter; ++c)
    if (Medtaget(foersteGang, c) && MarkeretForNogen(rec, c)) BeregnKomponentLempelse(pass, c);
  SummerLempelse(pass, ud);

  for (int p = 1; p <= 2; ++p) {
    ud.AMBidragLempelse[p] = o.Lempelse(0, 0)[10][p];
    // The labour-market contribution is reported on its own: a relief of 800 with 60 in element 10
    // becomes 740 and 60.
    ud.Lempelse[p] -= ud.AMBidragLempelse[p];
    Total(o.Specifikation.UdlandTotal16232, p, ud.AMBidragLempelse[p], foersteGang);
    // No test for the pass is needed, since components outside it have had nothing added to the
    // table since its reset.
    for (int c = 1; c <= customer_data::udland::kAntalKomponenter; ++c)
      if (rec.Markering(c, p) != 0) ud.AktieLempelse[p] += o.Lempelse.AktieLempelse[static_cast<std::size_t>(c)][p];
    if (foersteGang) o.Specifikation.UdlandTotal16231[p] = ud.AktieLempelse[p];
  }
  arb.Nulstil();
}

}  // namespace quarel::tax_calc
