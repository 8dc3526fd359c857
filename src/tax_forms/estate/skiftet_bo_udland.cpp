/*
 * Turns the blocks of a foreign-income record into table rows for one person, derives their
 * subtotals and works out the tax relief of each row. The caller owns the table and passes it
 * through the steps: BeregnUdlandForBo clears and fills it, BeregnUdlandLempelse adds relief to
 * the source rows, and SumUdlandTabel rebuilds the total row from whatever the source rows hold at
 * that moment. Relief therefore reaches the total only when the summing runs after it. No state is
 * kept between calls.
 */
#include "tax_forms/estate/skiftet_bo_udland.h"

#include <algorithm>

#include "base/numbers.h"
#include "customer_data/perioder.h"
#include "platform/codec.h"

namespace quarel::tax_forms {
namespace {

namespace loen = customer_data::loen;
namespace land = customer_data::land;
namespace dis = customer_data::dis;
using customer_data::ConstUdlandBlok;
using U = SkiftetBoUdlandRaekke;

double Round(double x) { return base::RoundByMode(1, x); }

// The amounts a total adds position by position.
constexpr double U::*kBeloeb[] = {
    &U::LoenIndkomst,        &U::AMBidrag,
    &U::Royalty,             &U::AndenPersonligIndkomst,
    &U::PersonligIndkomst,   &U::Aktieindkomst,
    &U::UdbytteNoterede,     &U::AndenNoterede,
    &U::UdbytteUnoterede,    &U::AndenUnoterede,
    &U::BeregnetUdbytteskat, &U::IndeholdtUdbytteskat,
    &U::GodkendtUdbytteskat, &U::KapitalUdbytte,
    &U::Nettorenter,         &U::AndenKapitalIndkomst,
    &U::KapitalIndkomst,     &U::Arbejdsloeshed,
    &U::Befordring,          &U::AndreFradrag,
    &U::Fradrag,             &U::VirksomhedOverskud,
    &U::VirksomhedRenter,    &U::VirksomhedKorrektion,
    &U::Virksomhed,          &U::NettoIndkomst,
    &U::Engangsindtaegter,   &U::Engangsudgifter,
    &U::PeriodeIndkomst,     &U::SkatUdbytte,
    &U::SkatRenter,          &U::SkatRoyalty,
    &U::SkatVirksomhed,      &U::SkatOevrig,
    &U::BetaltSkatIAlt,      &U::ForholdsmaessigUdbytte,
    &U::LempelseUdbytte,     &U::ForholdsmaessigRenter,
    &U::LempelseRenter,      &U::ForholdsmaessigRoyalty,
    &U::LempelseRoyalty,     &U::ForholdsmaessigGenerel,
    &U::LempelseGenerel,     &U::LempelseAktier,
    &U::LempelseIAlt,        &U::CFCIndkomst,
    &U::CFCSelskabsskat,     &U::VirksomhedOverskudMetode4,
};

// The cut is made after joining, so a long name loses its end while the prefix in front of it is
// kept first.
std::string Overskrift(std::string_view foran, const std::string& navn) {
  return platform::utf8Truncate(std::string(foran) + navn, U::kTekstTegn);
}

// Derives the subtotals from the entered amounts alone, so it can be run again on the same row
// after an amount has changed. The order matters: NettoIndkomst reads the four subtotals before
// it, and PeriodeIndkomst reads NettoIndkomst. Share income stays out of NettoIndkomst, because
// its relief is measured against the share tax instead.
void SummerRaekke(U& r, std::uint16_t aar, const SkiftetBoNoeglerRec& k) {
  r.PersonligIndkomst = r.LoenIndkomst - r.AMBidrag + r.Royalty + r.AndenPersonligIndkomst;
  r.Aktieindkomst = r.UdbytteNoterede + r.UdbytteUnoterede + r.AndenNoterede + r.AndenUnoterede;
  r.KapitalIndkomst = r.KapitalUdbytte + r.Nettorenter + r.AndenKapitalIndkomst;
  r.Fradrag = r.Arbejdsloeshed + r.Befordring + r.AndreFradrag;
  r.Virksomhed = r.VirksomhedOverskud + r.VirksomhedRenter - r.VirksomhedKorrektion;
  r.NettoIndkomst = r.PersonligIndkomst + r.KapitalIndkomst - r.Fradrag + r.Virksomhed;
  // Only the period share is rounded; without an early period the net income passes through
  // unrounded. The one-off net is income less expenses, so it may be negative.
  r.PeriodeIndkomst = TidligPeriode(k, aar)
                          ? Round(Andel(k.DageIAar, k.DageIAlt, r.Engangsindtaegter - r.Engangsudgifter, r.NettoIndkomst))
                          : r.NettoIndkomst;
  // Withheld dividend tax counts as tax paid here, although the credit for it is limited
  // separately through GodkendtUdbytteskat.
  r.BetaltSkatIAlt =
      r.SkatUdbytte + r.SkatRenter + r.SkatRoyalty + r.SkatVirksomhed + r.SkatOevrig + r.IndeholdtUdbytteskat;
}

// Fills a row from a wage block. Form 1 makes Lempelse give the whole proportional tax as relief,
// whatever was paid abroad. The treaty rates and the paid foreign taxes keep their cleared values.
void LoenRaekke(U& r, ConstUdlandBlok b, int p, std::string_view foran) {
  const auto f = [&](std::size_t felt) { return b.Beloeb(felt, p, 1); };
  r.Tekst = Overskrift(foran, b.Tekst(loen::kLand, loen::kLandTegn));
  r.Lempelsesform = 1;
  r.LoenIndkomst = f(loen::kBdrPlLnFr);
  r.AndenPersonligIndkomst = -f(loen::kOblSocB);
  r.AMBidrag = f(loen::kAMBidrIndeh);
  r.Arbejdsloeshed = f(loen::kForsikr);
  r.Befordring = f(loen::kBefordr);
  // The last field is a floor under the deductions, so it is taken off their sum rather than
  // added.
  r.AndreFradrag = f(loen::kStdFrdr) + f(loen::kKost) + f(loen::kLogi) + f(loen::kAndrFrd) - f(loen::kBundFrd);
  r.Engangsindtaegter = f(loen::kEngangsIndt);
  r.Engangsudgifter = f(loen::kEngangsUdg);
}

// The withheld dividend tax admitted for credit: per kind of dividend (Danish custody account, listed,
// unlisted) the tax at the treaty rate and the tax withheld, combined by the person's method.
double GodkendtUdbytteskat(ConstUdlandBlok b, int p, std::uint8_t metode) {
  const auto f = [&](std::size_t felt) { return b.Beloeb(felt, p, 1); };
  const double sats = b.Heltal(land::kMxUdbtt);
  const double noteret = f(land::kAKUdbytteNot), unoteret = f(land::kAKUdbytteUNot), indeholdt = f(land::kAKIndeholdt);
  // The tax withheld on listed and unlisted dividends together is split by their amounts; when a negative
  // amount makes their sum 0 there is nothing to split.
  const double iAlt = noteret + unoteret;
  // With 600 listed, 400 unlisted and 270 withheld, the parts are 162 and 108. A kind with a zero
  // or negative dividend gets no part.
  const auto andel = [&](double udbytte) { return udbytte > 0 && iAlt != 0 ? indeholdt * udbytte / iAlt : 0.0; };
  const std::array<double, 3> traktat = {sats * f(land::kAKUdbytteDKDepot) / 100, sats * noteret / 100,
                                         sats * unoteret / 100};
  const std::array<double, 3> indeholdtDel = {f(land::kAKIndeholdtDKDepot), andel(noteret), andel(unoteret)};
  double sum = 0;
  // The limit is applied per kind, so unused room in one kind does not cover excess tax in
  // another. At a rate of 15 with the amounts above, the treaty taxes are 90 and 60: methods 0 and
  // 1 give 150, method 2 gives 150 and method 3 gives 270. Other method values add nothing.
  for (std::size_t i = 0; i < 3; ++i) {
    switch (metode) {
      case 0:
      case 1: sum += std::min(indeholdtDel[i], traktat[i]); break;
      case 2: sum += traktat[i]; break;
      case 3: sum += indeholdtDel[i]; break;
      default: break;
    }
  }
  // A negative dividend has a negative treaty tax that can pull the sum down; the result still
  // stops at 0.
  return std::max(sum, 0.0);
}

// Fills a row from a country component. Component 4 is the § 33 one: it differs in its caption and
// in its dividend tax method, while the other amounts are read in the same way as for components 5
// to 19.
void LandRaekke(U& r, ConstUdlandBlok b, int p, int komponent) {
  const auto f = [&](std::size_t felt) { return b.Beloeb(felt, p, 1); };
  const std::uint8_t lempelse = b.Byte(land::kIndkLempelse);
  const std::string navn = b.Tekst(land::kLand, land::kLandTegn);
  r.Tekst = komponent == 4 ? Overskrift("§ 33 - ", navn) : navn;
  r.LandId = b.Heltal(land::kLandId);
  r.Lempelsesform = lempelse;
  // The three treaty rates are whole percentages, kept on the row for TraktatSkat when the relief
  // is worked out.
  r.MaxUdbytte = b.Heltal(land::kMxUdbtt);
  r.MaxRenter = b.Heltal(land::kMxRntIndtgtr);
  r.MaxRoyalty = b.Heltal(land::kMxRlty);
  r.LoenIndkomst = f(land::kLnBdrPlFr);
  r.AMBidrag = f(land::kAMBidrIndeh);
  r.Royalty = f(land::kPIRlty);
  r.AndenPersonligIndkomst = -f(land::kOblSocB) + f(land::kPIAndnEjBdrPl) + f(land::kPIPensionPrivat) +
                             f(land::kPIPensionSocial) + f(land::kPIPensionOffentlig) + f(land::kPIBestHonorarEf) +
                             f(land::kPIPensionSoCredit) + f(land::kPIPensionSoExemption);
  // Dividends from the Danish custody account count as listed here, but GodkendtUdbytteskat keeps
  // them as a kind of their own with their own withheld tax.
  r.UdbytteNoterede = f(land::kAKUdbytteNot) + f(land::kAKUdbytteDKDepot);
  r.AndenNoterede = f(land::kAKAndenNot);
  r.UdbytteUnoterede = f(land::kAKUdbytteUNot);
  r.AndenUnoterede = f(land::kAKAndenUNot);
  r.BeregnetUdbytteskat = f(land::kAKBerUdbSkat);
  r.IndeholdtUdbytteskat = f(land::kAKIndeholdt) + f(land::kAKIndeholdtDKDepot);
  // The § 33 component always credits the tax withheld.
  r.GodkendtUdbytteskat = GodkendtUdbytteskat(b, p, komponent == 4 ? 3 : b.PersonByte(land::kAKMetode, p));
  r.KapitalUdbytte = f(land::kKIUdbtt);
  r.Nettorenter = f(land::kKIRntInd) - f(land::kKIRntUdg);
  r.AndenKapitalIndkomst =
      f(land::kKIAndn) - f(land::kKIAndrFrdr) + f(land::kKIVrdStgnPens) + f(land::kKIndkomstFraEjd);
  r.Arbejdsloeshed = f(land::kLIArbjdsLsh);
  r.Befordring = f(land::kLIBefordr);
  r.AndreFradrag = f(land::kLIStdLn) + f(land::kLIKost) + f(land::kLILogi) + f(land::kLIAndr) - f(land::kLIBund);
  r.VirksomhedOverskud = f(land::kPIVrkOv);
  r.VirksomhedRenter = f(land::kPIVrkRnt);
  r.VirksomhedKorrektion = f(land::kPIVrkKnt);
  // The profit under relief form 4 is recorded a second time, not moved: it stays in
  // VirksomhedOverskud and so in the net income. The separate field lets the total row carry the
  // sum of these profits.
  if (komponent > 4 && lempelse == 4) r.VirksomhedOverskudMetode4 = r.VirksomhedOverskud;
  r.Engangsindtaegter = f(land::kEngangsIndt);
  r.Engangsudgifter = f(land::kEngangsUdg);
  r.SkatUdbytte = f(land::kSKBtltIndkSktUdb);
  r.SkatRenter = f(land::kSKBtltIndkSktRnt);
  r.SkatRoyalty = f(land::kSKBtltIndkSktRlt);
  r.SkatVirksomhed = f(land::kSKBtltIndkSktVrk);
  r.SkatOevrig = f(land::kSKBtltIndkSkt) + f(land::kSKBtltIndkSktKap);
  r.CFCIndkomst = f(land::kCFCIndk);
  r.CFCSelskabsskat = f(land::kCFCSelskSkat);
}

// The relief of one part of a row: the Danish tax in proportion to the part's income, and the relief
// by the method.
struct DelLempelse {
  double Forholdsmaessig = 0;
  double Lempelse = 0;
};

constexpr std::uint8_t kCredit = 3;

// With a basis of 400,000, a tax of 100,000 and an income of 50,000, the proportional tax is
// 12,500. Methods 1 and 2 relieve all of it; credit with 9,000 paid abroad relieves 9,000. Any
// other method leaves the relief at 0 but still reports the proportional tax.
DelLempelse Lempelse(const BoLempelsesGrundlag& bo, double indkomst, double udenlandskSkat, std::uint8_t metode) {
  DelLempelse d;
  const double s = bo.Beregningsgrundlag, skat = bo.SkatEfterFradrag;
  // The checks prevent division by zero and leave the proportion at 0 for losses; the cap keeps an
  // income larger than the basis from claiming more than the whole tax.
  if (s > 0 && indkomst > 0 && skat > 0) d.Forholdsmaessig = Round(std::min(skat * indkomst / s, skat));
  if (metode == 1 || metode == 2)
    d.Lempelse = d.Forholdsmaessig;
  else if (metode == kCredit)
    d.Lempelse = std::min(udenlandskSkat, d.Forholdsmaessig);
  return d;
}

// A treaty part counts the foreign tax paid up to the treaty rate of the income; with no tax entered
// the treaty amount itself.
double TraktatSkat(double indkomst, double betalt, std::int32_t sats) {
  // For an income of 10,000 at 15 percent the ceiling is 1,500: 2,700 paid counts as 1,500, 900
  // paid as 900, and nothing entered as 1,500. A negative income has a ceiling of 0.
  const double loft = std::max(Round(indkomst * sats / 100), 0.0);
  return betalt > 0 ? std::max(std::min(betalt, loft), 0.0) : loft;
}

}  // namespace

bool TidligPeriode(const SkiftetBoNoeglerRec& k, std::uint16_t aar) {
  return customer_data::SammenlignDatoMedAar(1, aar, k.RegnskPerFra);
}

// The one-off items are taken out of the total before scaling, so they count once and undivided:
// with a = 100, b = 400, 1,000 one-off and a total of 9,000 the result is 1,000 + 8,000 * 100 /
// 400 = 3,000. When b is 0 the one-off items are dropped too.
double Andel(double a, double b, double engangs, double total) {
  if (b == 0) return 0;
  return engangs + (total - engangs) * a / b;
}

// The null check must come first, since the record is dereferenced after it.
bool HarUdlandForBo(int person, const customer_data::UdlandRecType* udland) {
  return udland != nullptr && customer_data::UdlandHarData(*udland, person == 1, person == 2, true, true);
}

void BeregnUdlandForBo(int person, std::uint16_t aar, const SkiftetBoNoeglerRec& k,
                       const customer_data::UdlandRecType* udland, SkiftetBoUdlandTabel& tabel) {
  // Cleared before the early return, so that a table used for another person or an earlier
  // calculation keeps no old rows.
  tabel = SkiftetBoUdlandTabel{};
  if (!HarUdlandForBo(person, udland)) return;
  LoenRaekke(tabel.Raekke[1], udland->Blok(1), person, "§ 33 A, Fuld lempelse - ");
  LoenRaekke(tabel.Raekke[2], udland->Blok(2), person, "§ 33 A, Halv lempelse - ");
  U& disRaekke = tabel.Raekke[SkiftetBoUdlandTabel::kDISRaekke];
  const ConstUdlandBlok disBlok = udland->Blok(3);
  disRaekke.Tekst = "§ 33 C (D.I.S.)";
  disRaekke.Lempelsesform = 1;
  disRaekke.AndenPersonligIndkomst = disBlok.Beloeb(dis::kDISIndkomst, person, 1);
  disRaekke.AndreFradrag = disBlok.Beloeb(dis::kDISFradrag, person, 1);
  // Block and row share the same number, which also tells LandRaekke whether it has the § 33
  // component.
  for (int c = 4; c <= 19; ++c) LandRaekke(tabel.Raekke[c], udland->Blok(c), person, c);
  for (int i = 1; i < SkiftetBoUdlandTabel::kAntalRaekker; ++i) SummerRaekke(tabel.Raekke[i], aar, k);
}

void SumUdlandTabel(std::uint16_t aar, bool medDIS, const SkiftetBoNoeglerRec& k, SkiftetBoUdlandTabel& tabel) {
  U& total = tabel.Total();
  // Starting from an empty row makes repeated calls give the same total instead of adding to the
  // last one.
  total = U{};
  for (int i = 1; i < SkiftetBoUdlandTabel::kAntalRaekker; ++i) {
    if (i == SkiftetBoUdlandTabel::kDISRaekke && !medDIS) continue;
    for (double U::*b : kBeloeb) total.*b += tabel.Raekke[i].*b;
  }
  // Replaces the added-up subtotals with ones derived from the total's own amounts, so the period
  // income is rounded once on the whole and may differ slightly from the sum of the rounded rows.
  SummerRaekke(total, aar, k);
}

void BeregnUdlandLempelse(std::uint16_t aar, const SkiftetBoNoeglerRec& k, const BoLempelsesGrundlag& bo,
                          SkiftetBoUdlandTabel& tabel) {
  for (int i = 1; i < SkiftetBoUdlandTabel::kAntalRaekker; ++i) {
    U& r = tabel.Raekke[i];
    // The relief below reads PeriodeIndkomst, which must match the row's amounts if they were
    // changed after the table was filled.
    SummerRaekke(r, aar, k);
    // Dividends, interest and royalty are taken out because each gets its own relief below, with
    // its own foreign tax and treaty rate. Only this remaining part follows the row's relief form;
    // the other three use credit in every row.
    const DelLempelse generel = Lempelse(bo, r.PeriodeIndkomst - r.KapitalUdbytte - r.Nettorenter - r.Royalty,
                                         r.SkatVirksomhed + r.SkatOevrig, r.Lempelsesform);
    const DelLempelse udbytte =
        Lempelse(bo, r.KapitalUdbytte, TraktatSkat(r.KapitalUdbytte, r.SkatUdbytte, r.MaxUdbytte), kCredit);
    const DelLempelse renter =
        Lempelse(bo, r.Nettorenter, TraktatSkat(r.Nettorenter, r.SkatRenter, r.MaxRenter), kCredit);
    const DelLempelse royalty = Lempelse(bo, r.Royalty, TraktatSkat(r.Royalty, r.SkatRoyalty, r.MaxRoyalty), kCredit);
    r.ForholdsmaessigGenerel = generel.Forholdsmaessig;
    r.LempelseGenerel = generel.Lempelse;
    r.ForholdsmaessigUdbytte = udbytte.Forholdsmaessig;
    r.LempelseUdbytte = udbytte.Lempelse;
    r.ForholdsmaessigRenter = renter.Forholdsmaessig;
    r.LempelseRenter = renter.Lempelse;
    r.ForholdsmaessigRoyalty = royalty.Forholdsmaessig;
    r.LempelseRoyalty = royalty.Lempelse;
    // The row's admitted dividend tax, limited to its share of the share tax: with 27,000 tax on
    // 100,000 share income, a row of 20,000 can be relieved by at most 5,400. A negative row gives
    // 0, and an estate without positive share income gives no relief.
    r.LempelseAktier =
        bo.Aktieindkomst > 0
            ? std::max(std::min(r.GodkendtUdbytteskat, bo.AktieskatIAlt * r.Aktieindkomst / bo.Aktieindkomst), 0.0)
            : 0.0;
    r.LempelseIAlt = r.LempelseGenerel + r.LempelseUdbytte + r.LempelseRenter + r.LempelseRoyalty + r.LempelseAktier;
  }
}

}  // namespace quarel::tax_forms
