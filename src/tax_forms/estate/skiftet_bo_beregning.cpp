/*
 * Computes the statement of an estate from typed amounts, dates, fields of the tax return and
 * foreign income, and checks the typed amounts for entry errors. BeregnSkiftetBoOpgoerelse runs
 * the steps in a fixed order, in which each fills a record that later steps read: periods, foreign
 * income, saved surplus, shares, income, tax, balance, conclusion. Foreign relief depends on the
 * tax and the balance depends on the relief, so the foreign table is summed again in between. The
 * calculation does not call KontrollerSkiftetBoIndtastning; that is left to the caller.
 */
#include "tax_forms/estate/skiftet_bo_beregning.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "customer_data/perioder.h"
#include "platform/codec.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/estate/skiftet_bo_satser.h"
#include "tax_forms/estate/skiftet_bo_udland.h"

namespace quarel::tax_forms {
namespace {

using R = SkiftetBoPersonRec;

// The check walks the table from the top and stops at the first negative amount, so the order of
// the rows decides which error is shown when several are negative. Some titles occur twice, such
// as the two interest rows; there only the error number tells the fields apart.
constexpr SkiftetBoKontrolPost kKontrolPoster[] = {
    {25101, &R::Loenindkomst, "Lønindkomst"},
    {25102, &R::Jubilaeumsgratiale, "Jubilæumsgratiale"},
    {25105, &R::Haedersgaver, "Hædersgaver"},
    {25108, &R::AMBidragLoen, "AM-bidrag"},
    {25120, &R::OverskudVirksomhed, "Overskud af virksomhed"},
    {25122, &R::IndtaegterFraAegtefaelle, "Indtægter fra ægtefælle"},
    {25126, &R::AMBidragVirksomhed, "AM-bidrag"},
    {25140, &R::PensionerDagpenge, "Pensioner, dagpenge mv."},
    {25141, &R::Honorarer, "Honorarer mv."},
    {25151, &R::Renteindtaegter1, "Renteindtægter"},
    {25152, &R::Renteindtaegter2, "Renteindtægter"},
    {25160, &R::OverskudEjendomme, "Overskud af ejendomme"},
    {25163, &R::OverskudSkibsprojekter, "Overskud af skibsprojekter"},
    {25165, &R::Efterloen, "Efterløn mv."},
    {25166, &R::FortjenesteUdlodning, "Fortjeneste ved udlodning"},
    {25167, &R::AndenIndkomst, "Anden indkomst"},
    {25201, &R::Ratepension, "Bidrag til ratepension"},
    {25202, &R::Kapitalpension, "Bidrag til kapitalpension"},
    {25211, &R::Renteudgifter1, "Renteudgifter"},
    {25212, &R::Renteudgifter2, "Renteudgifter"},
    {25221, &R::Befordring, "Befordring"},
    {25222, &R::FagligtKontingent, "Fagligt kontingent"},
    {25224, &R::OevrigeUdgifter, "Øvrige udgifter"},
    {25225, &R::Underholdsbidrag, "Underholdsbidrag mv."},
    {25233, &R::UnderskudVirksomhed, "Underskud af virksomhed"},
    {25234, &R::UnderskudEjendomme, "Underskud af ejendomme"},
    {25235, &R::UnderskudSkibsprojekter, "Underskud af skibsprojekter"},
    {25236, &R::FradragEfterlevende, "Fradrag for efterlevende"},
    {25237, &R::TabUdlodningSalg, "Tab ved udlodninge/salg"},
    {25248, &R::AndreFradrag, "Andre fradrag"},
    {25351, &R::ASkat, "A-skat"},
    {25352, &R::Paragraf55Udbetaling, "§55 udbetaling"},
    {25353, &R::FrivilligIndbetaling, "Frivillig indbetaling"},
    {25356, &R::IndregnetRestskat, "Indregnet restskat"},
    {25357, &R::OverskydendeSkat, "Overskydende skat"},
    {25358, &R::BSkat, "B-skat"},
    {25363, &R::AndreBetalteSkatter, "Andre betalte skatter"},
    {25365, &R::GrundlagAFSL40C, "Grundlag AFSL § 40 C"},
    {25620, &R::Aktieindkomst, "Aktieindkomst"},
    {25623, &R::Udlodning1, "Udlodning"},
    {25624, &R::Udlodning2, "Udlodning"},
    {25661, &R::Udbytte1, "Udbytte"},
    {25667, &R::Tab1, "Tab"},
    {25671, &R::Udbytte2, "Udbytte"},
    {25677, &R::Tab2, "Tab"},
    {25686, &R::Overgangssaldo, "Overgangssaldo"},
    {25711, &R::OpsparetOverskud50, "Opsparet overskud 50%"},
    {25712, &R::OpsparetOverskud38, "Opsparet overskud 38%"},
    {25713, &R::OpsparetOverskud34, "Opsparet overskud 34%"},
    {25714, &R::OpsparetOverskud32, "Opsparet overskud 32%"},
    {25715, &R::OpsparetOverskud30, "Opsparet overskud 30%"},
    {25716, &R::OpsparetOverskud28, "Opsparet overskud 28%"},
    {25717, &R::OpsparetOverskud25, "Opsparet overskud 25%"},
    {25512, &R::Engangsindtaegter, "Engangsindtægter"},
    {25513, &R::Engangsudgifter, "Engangsudgifter"},
};

// Under KAO, surplus saved at these rates cannot be entered.
struct KaoAfvisning {
  std::uint16_t FejlNr;
  SkiftetBoBeloeb Felt;
  const char* Tekst;
};
constexpr KaoAfvisning kKaoAfvisninger[] = {
    {25902, &R::OpsparetOverskud50, "Opsparet overskud 50% udfyldes ikke når KAO er valgt"},
    {25903, &R::OpsparetOverskud38, "Opsparet overskud 38% udfyldes ikke når KAO er valgt"},
    {25904, &R::OpsparetOverskud34, "Opsparet overskud 34% udfyldes ikke når KAO er valgt"},
};

double Round(double x) { return base::RoundByMode(1, x); }

DayNo DoedsDatoGraense() { return base::DMYToDayNo(15, 3, 2006); }

// The first day of the next month, whatever the day: 1 May and 31 May both give 1 June, and a date
// in December 2008 gives 1 January 2009.
DayNo MaanedenEfter(DayNo dato) {
  int d = 0, m = 0, a = 0;
  base::DayNoToDMY(dato, d, m, a);
  return m == 12 ? base::DMYToDayNo(1, 1, a + 1) : base::DMYToDayNo(1, m + 1, a);
}

// Finds the gross saved surplus, taxes the part above the threshold at the estate rate, and
// credits the tax belonging to the layers that part is taken from. A scheme that is neither VSO
// nor KAO leaves every layer at 0.
void BeregnOpsparing(const SkiftetBoPersonRec& p, const SkiftetBoSatser& s, SkiftetBoOpsparingRec& o) {
  o = SkiftetBoOpsparingRec{};
  const SyvBeloeb a = p.OpsparetOverskud();
  for (std::size_t i = 0; i < OpsparingsSatser.size(); ++i) {
    const double r = OpsparingsSatser[i];
    if (p.Virksomhedsordning == kVSO) {
      // The surplus was saved after company tax: grossed up by the tax at the rate it was saved at.
      o.Skat[i] = Round(a[i] / ((100 - r) / 100) * r / 100);
      // With 7,000 saved at 30 %: 7,000 / 0.7 is 10,000 before tax, of which 3,000 is tax, and
      // 7,000 + 3,000 gives the gross 10,000.
      o.Brutto[i] = a[i] + o.Skat[i];
    } else if (p.Virksomhedsordning == kKAO) {
      // Under KAO the 50 and 38 % layers do not exist, and the 34 % layer bears no tax of its own.
      if (r < 34) o.Skat[i] = Round(r / 100 * a[i]);
      // Here the entered amount is already the gross one: 10,000 at 30 % gives a tax of 3,000 and
      // a gross of 10,000, with nothing added.
      if (r <= 34) o.Brutto[i] = a[i];
    }
    o.BruttoIAlt += o.Brutto[i];
  }
  // A total at or below the threshold leaves an excess of 0, and with it no tax and no credit.
  o.Bundgraense = std::min(o.BruttoIAlt, s.OpsparetOverskudGraense);
  o.Overskydende = o.BruttoIAlt - o.Bundgraense;
  o.SkatAfOverskydende = Round(o.Overskydende * s.BoskatSats);
  // The excess is taken from the layers of the lowest rate first.
  double fordelt = 0;
  // Runs from the last layer to the first, which is lowest rate first as long as OpsparingsSatser
  // falls. The index is unsigned, so it is tested before it is decremented; a condition of i >= 0
  // would never end. With an excess of 150, a last layer of 100 and one of 80 before it, the
  // layers get 100 and 50, and the rest 0.
  for (std::size_t i = OpsparingsSatser.size(); i-- > 0;) {
    o.Fordelt[i] = std::max(std::min(o.Overskydende - fordelt, o.Brutto[i]), 0.0);
    fordelt += o.Fordelt[i];
  }
  for (std::size_t i = 0; i < OpsparingsSatser.size(); ++i) {
    o.Credit[i] = Round(OpsparingsSatser[i] / 100.0 * o.Fordelt[i]);
    o.CreditIAlt += o.Credit[i];
  }
  // Not held at 0: the figure is negative when the credits exceed the tax on the excess.
  o.NettoSkat = o.SkatAfOverskydende - o.CreditIAlt;
}

void BeregnAktier(const SkiftetBoPersonRec& p, const SkiftetBoUdlandRaekke& udland, const SkiftetBoSatser& s,
                  SkiftetBoAktieRec& a) {
  a = SkiftetBoAktieRec{};
  // Each amount is floored at 0 and rounded by itself before the sum, so a negative dividend
  // cannot reduce the tax withheld on another.
  const auto udbytteskat = [&](double beloeb) { return Round(std::max(beloeb, 0.0) * s.UdbytteskatSats); };
  a.SkatUdbytte1 = udbytteskat(p.Udbytte1);
  a.SkatUdbytte2 = udbytteskat(p.Udbytte2);
  a.SkatUdlodning1 = udbytteskat(p.Udlodning1);
  a.SkatUdlodning2 = udbytteskat(p.Udlodning2);
  a.SkatUdbytteSum = a.SkatUdbytte1 + a.SkatUdbytte2 + a.SkatUdlodning1 + a.SkatUdlodning2;
  a.UdbytteskatIAlt = std::max(a.SkatUdbytteSum, 0.0);
  a.UdlandUdbytte1 = udland.UdbytteNoterede;
  a.UdlandPost1 = udland.AndenNoterede;
  a.UdlandUdbytte2 = udland.UdbytteUnoterede;
  a.UdlandPost2 = udland.AndenUnoterede;
  a.Post1 = p.AktiePost25663 + a.UdlandPost1;
  // Group 1 is held at 0 both before and after its loss, while group 2 may go below 0. With a
  // gross of 10,000 and Tab1 15,000, group 1 is 0; with a gross of 5,000 and Tab2 8,000, group 2
  // is -3,000, and the share income becomes -3,000.
  a.Gruppe1Brutto = std::max(p.Udbytte1 + a.UdlandUdbytte1 + a.Post1, 0.0);
  a.Gruppe1 = std::max(a.Gruppe1Brutto - p.Tab1, 0.0);
  a.Post2 = p.AktiePost25673 + a.UdlandPost2;
  a.Gruppe2Brutto = p.Udbytte2 + a.UdlandUdbytte2 + a.Post2;
  a.Gruppe2 = a.Gruppe2Brutto - p.Tab2;
  a.Aktieindkomst = a.Gruppe1 + a.Gruppe2;
}

// Copies fields of the flat tax record, column 1, into the person's record, replacing what stood
// there. It must run before BeregnIndkomst and BeregnSaldo, which use the fields as income,
// deductions and set-offs.
void HentSelvangivelsesFelter(int person, const customer_data::SkatRecType& skatRec, SkiftetBoPersonRec& p) {
  const auto del = [&](customer_data::FeltKode kode) { return skatRec.Beloeb(kode, person, 1); };
  p.Felt0454 = del("0454");
  p.Felt0465 = del("0465");
  p.Felt0576 = del("0576");
  p.Felt0274 = del("0274");
  p.Felt0453 = del("0453");
  p.Felt0450 = del("0450");
  p.Felt0272 = del("0272");
  p.Felt0272Og0267 = del("0272") + del("0267");
}

void BeregnIndkomst(const SkiftetBoPoster& r, std::uint16_t aar, const SkiftetBoSatser& s, SkiftetBoIndkomstRec& i) {
  const SkiftetBoPersonRec& p = r.Person;
  const SkiftetBoNoeglerRec& k = r.Noegler;
  const bool skattepligtigt = ErSkattepligtigtBo(k.SkiftetBoArt);
  i = SkiftetBoIndkomstRec{};
  // Only the part above the exempt amount is taxed. If that amount were 8,000, a gratuity of
  // 10,000 would split into 2,000 taxable and 8,000 exempt, and one of 5,000 into 0 and 5,000. The
  // Hædersgaver below are split the same way.
  i.JubilaeumSkattepligtig = std::max(p.Jubilaeumsgratiale - s.JubilaeumFri, 0.0);
  i.JubilaeumFri = p.Jubilaeumsgratiale - i.JubilaeumSkattepligtig;
  i.HaedersgaveSkattepligtig = std::max(p.Haedersgaver - s.HaedersgaveFri, 0.0);
  i.HaedersgaveFri = p.Haedersgaver - i.HaedersgaveSkattepligtig;
  i.LoenIndkomst = i.HaedersgaveSkattepligtig + p.Loenindkomst + i.JubilaeumSkattepligtig - p.AMBidragLoen;
  // At most one of the two is filled, as a person has one scheme; both can therefore be added to
  // the business income.
  if (p.Virksomhedsordning == kVSO) i.OpsparingVSO = r.Opsparing.Overskydende;
  if (p.Virksomhedsordning == kKAO) i.OpsparingKAO = r.Opsparing.Overskydende;
  i.Virksomhed =
      p.OverskudVirksomhed + p.IndtaegterFraAegtefaelle + i.OpsparingVSO + i.OpsparingKAO - p.AMBidragVirksomhed;
  i.Pensioner = p.PensionerDagpenge;
  i.Renteindtaegter = p.Renteindtaegter1 + p.Renteindtaegter2;
  i.UdlodningA = p.Udlodning1;
  i.UdlodningB = p.Udlodning3;
  i.UdlodningIAlt = i.UdlodningA + i.UdlodningB;
  i.IndkomstIAlt = i.LoenIndkomst + i.Virksomhed + i.Pensioner + p.Honorarer + i.Renteindtaegter +
                   p.OverskudEjendomme + p.OverskudSkibsprojekter + p.AndenIndkomst + p.Felt0274 + p.Felt0272Og0267 +
                   i.UdlodningA + i.UdlodningB + p.IndkomstTillaeg;
  // Counted only for a taxable estate, so amounts still standing in the record have no effect on
  // another kind. The two deductions further down follow the same rule.
  if (skattepligtigt) i.IndkomstIAlt += p.Efterloen + p.FortjenesteUdlodning;
  i.Renteudgifter = p.Renteudgifter1 + p.Renteudgifter2;
  i.FradragTillaeg = p.FradragTillaeg1 + p.FradragTillaeg2;
  i.FradragIAlt = p.Ratepension + p.Kapitalpension + i.Renteudgifter + p.Befordring + p.FagligtKontingent +
                  p.OevrigeUdgifter + p.Underholdsbidrag + i.FradragTillaeg + p.UnderskudVirksomhed +
                  p.UnderskudEjendomme + p.UnderskudSkibsprojekter + p.AndreFradrag + p.Felt0453 + p.Felt0450;
  if (skattepligtigt) i.FradragIAlt += p.FradragEfterlevende + p.TabUdlodningSalg;
  // In an early period, income and deductions are apportioned by days separately, each with its
  // own one-off amount. In other cases the one-off amounts do not enter, and the period figures
  // equal the totals.
  if (TidligPeriode(k, aar)) {
    i.IndkomstPeriode = Round(Andel(k.DageIAar, k.DageIAlt, p.Engangsindtaegter, i.IndkomstIAlt));
    i.FradragPeriode = Round(Andel(k.DageIAar, k.DageIAlt, p.Engangsudgifter, i.FradragIAlt));
  } else {
    i.IndkomstPeriode = i.IndkomstIAlt;
    i.FradragPeriode = i.FradragIAlt;
  }
  i.NettoIAlt = i.IndkomstIAlt - i.FradragIAlt;
  // The difference between two figures that may each have been rounded, not a rounding of
  // NettoIAlt. The tax is built on this figure; NettoIAlt stays unapportioned.
  i.NettoPeriode = i.IndkomstPeriode - i.FradragPeriode;
  // Sets off no more than either field holds, and never less than 0: with 5,000 in 0454 and 3,000
  // in 0465, 3,000 is set off and 2,000 is left, which BeregnSkat subtracts from the income.
  i.Felt0454Modregnet = std::max(std::min(p.Felt0465, p.Felt0454), 0.0);
  i.Felt0454Rest = p.Felt0454 - i.Felt0454Modregnet;
}

void BeregnSkat(SkiftetBoPoster& r, const SkiftetBoSatser& s) {
  SkiftetBoResultatRec& res = r.Resultat;
  SkiftetBoAktieRec& a = r.Aktie;
  const bool skattepligtigt = ErSkattepligtigtBo(r.Noegler.SkiftetBoArt);
  // Empties the whole result record, so this step must come before BeregnSaldo and
  // BeregnKonklusion, which add to the same record without clearing it.
  res = SkiftetBoResultatRec{};
  res.NettoPeriode = r.Indkomst.NettoPeriode;
  res.UdlandIndkomst = r.Udland.Total().PeriodeIndkomst;
  res.IndkomstMedUdland = res.NettoPeriode + res.UdlandIndkomst;
  res.IndkomstUden0454 = res.NettoPeriode - r.Indkomst.Felt0454Rest;
  res.SkattepligtigIndkomst = res.IndkomstMedUdland - r.Indkomst.Felt0454Rest;
  // A negative taxable income is set off against positive share income.
  res.ModregnetNegativ = std::max(std::min(a.Aktieindkomst, -res.SkattepligtigIndkomst), 0.0);
  // Stored with the opposite sign. A taxable income of -30,000 and a share income of 50,000 move
  // 30,000, leaving a share income of 20,000 and a basis of 0. Without a positive share income
  // nothing is moved.
  a.Modregnet = -res.ModregnetNegativ;
  a.AktieindkomstNetto = a.Aktieindkomst - res.ModregnetNegativ;
  res.Beregningsgrundlag = res.SkattepligtigIndkomst + res.ModregnetNegativ;

  const double netto = a.AktieindkomstNetto;
  // The low-rate part is limited in both directions, so a loss gives negative tax at the same two
  // rates. If the limit were 40,000, a net of 50,000 would split into 40,000 and 10,000, and a net
  // of -50,000 into -40,000 and -10,000.
  const double lav = netto >= 0 ? std::min(netto, s.AktieGraense) : std::max(netto, -s.AktieGraense);
  res.AktieskatLav = lav * s.AktieSatsLav;
  res.AktieskatHoej = (netto - lav) * s.AktieSatsHoej;
  res.AktieskatIAlt = res.AktieskatLav + res.AktieskatHoej;

  // The smaller of two shortfalls is used, so a loss that comes only from the rest of field 0454
  // gives no value. With an income of 2,000, a rest of 5,000 and no share income, the basis is
  // -3,000, but the income itself is not negative and the value is 0.
  if (skattepligtigt)
    res.NegativVaerdi = Round(std::min(std::max(-res.Beregningsgrundlag, 0.0), std::max(-res.IndkomstMedUdland, 0.0)) *
                              s.NegativIndkomstSats);
  res.Boskat = Round(std::max(res.Beregningsgrundlag * s.BoskatSats, 0.0));
  // Only a taxable estate gets the deduction for months after the death; for others it stays 0
  // from the reset. The months before the death count for every kind.
  if (skattepligtigt) {
    res.MaanederEfter = r.Noegler.MaanederEfterDoed;
    res.FradragPrMaanedEfter = s.FradragEfterDoed;
    res.FradragEfter = res.MaanederEfter * res.FradragPrMaanedEfter;
  }
  res.MaanederFoer = r.Noegler.MaanederFoerDoed;
  res.FradragPrMaanedFoer = s.FradragFoerDoed;
  res.FradragFoer = res.MaanederFoer * res.FradragPrMaanedFoer;
  res.SkatEfterFradrag = std::max(res.Boskat - res.FradragEfter - res.FradragFoer, 0.0);
  // The share tax is added before the deductions, so a deduction the estate tax cannot use up
  // reduces it. Estate tax 10,000, share tax 6,000 and deductions of 14,000 give 0 in the line
  // above and 2,000 here.
  res.SkatInklAktieskat = std::max(res.Boskat + res.AktieskatIAlt - res.FradragEfter - res.FradragFoer, 0.0);
}

void BeregnSaldo(SkiftetBoPoster& r, const SkiftetBoSatser& s) {
  SkiftetBoResultatRec& res = r.Resultat;
  const SkiftetBoPersonRec& p = r.Person;
  const SkiftetBoUdlandRaekke& total = r.Udland.Total();
  const double graense = r.Aktie.AktielempelsesGraense;
  res.AktielempelseBrugt = std::min(total.LempelseAktier, graense);
  res.AktielempelseOverfoert = total.LempelseAktier - res.AktielempelseBrugt;
  res.AktielempelseGraense = graense;
  res.AktielempelseRest = graense - res.AktielempelseBrugt;

  res.LempelseIAlt = total.LempelseIAlt;
  // Relief already used on shares is left out and the remainder is capped at the tax including
  // share tax. This must be set before the DIS relief, whose own cap is what this relief leaves of
  // the tax without share tax.
  res.Lempelse = std::max(std::min(res.LempelseIAlt - res.AktielempelseBrugt, res.SkatInklAktieskat), 0.0);
  res.DISLempelse = std::max(
      std::min(r.Udland.Raekke[SkiftetBoUdlandTabel::kDISRaekke].LempelseIAlt, res.SkatEfterFradrag - res.Lempelse),
      0.0);
  res.IndregnetRestskat = p.IndregnetRestskat;
  res.OverskydendeSkat = p.OverskydendeSkat;
  res.SkatEfterLempelse =
      res.SkatInklAktieskat - res.Lempelse - res.DISLempelse + res.IndregnetRestskat - res.OverskydendeSkat;
  // The field can bring a positive tax down to 0 but no further. When overpaid tax has already
  // made the figure negative, nothing is set off.
  res.Modregning0576 = std::max(std::min(res.SkatEfterLempelse, p.Felt0576), 0.0);
  res.SkatEfter0576 = res.SkatEfterLempelse - res.Modregning0576;

  res.ASkat = p.ASkat;
  res.BSkat = p.BSkat;
  res.FrivilligIndbetaling = p.FrivilligIndbetaling;
  res.Paragraf55 = p.Paragraf55Udbetaling;
  res.AndreBetalteSkatter = p.AndreBetalteSkatter;
  res.OpsparingCredit = r.Opsparing.CreditIAlt;
  res.Udbytteskat = r.Aktie.UdbytteskatIAlt;
  res.NegativVaerdiCredit = res.NegativVaerdi;
  // A share of a 360-day year: 90 days on a basis of 1,000 give 250. The amount is not rounded,
  // and it lowers what counts as paid.
  res.RenteFradrag = r.Noegler.Dage360 * p.RenteGrundlag / 360;
  res.AFSL40CSkat = Round(p.GrundlagAFSL40C * s.SelskabsskatSats);
  res.BetaltIAlt = res.ASkat + res.BSkat + res.OpsparingCredit + res.Udbytteskat + res.FrivilligIndbetaling -
                   res.Paragraf55 + res.NegativVaerdiCredit + res.AndreBetalteSkatter + res.AFSL40CSkat -
                   res.RenteFradrag;
  // At most one of the two is above 0, and BeregnKonklusion builds on that. Paid 120 against a tax
  // of 100 gives 20 overpaid and no residual tax; equal figures give 0 in both.
  res.Overbetalt = std::max(res.BetaltIAlt - res.SkatEfter0576, 0.0);
  res.Restskat = std::max(res.SkatEfter0576 - res.BetaltIAlt, 0.0);

  // This tax is kept apart from the balance above: tax already paid by the company is set off up
  // to its full amount, and only the rest enters the conclusion.
  res.CFCSkat = std::max(s.SelskabsskatSats * total.CFCIndkomst, 0.0);
  res.CFCSkatModregnet = std::max(std::min(total.CFCSelskabsskat, res.CFCSkat), 0.0);
  res.CFCSkatRest = res.CFCSkat - res.CFCSkatModregnet;
}

// Chooses the numbers of the concluding texts and the final amount, which ends in either Tilbage
// or AtBetale. An estate kind that is neither taxable nor exempt keeps the zeros set by
// BeregnSkat.
void BeregnKonklusion(SkiftetBoPoster& r, const SkiftetBoSatser& s) {
  SkiftetBoResultatRec& res = r.Resultat;
  auto& konklusion = res.Konklusion;
  const std::uint8_t art = r.Noegler.SkiftetBoArt;
  if (art == kSkattepligtigtBo) {
    const double b = res.Restskat - res.Overbetalt + res.AktielempelseRest + res.CFCSkatRest;
    // The text follows the residual tax alone, so a balance of exactly 0 takes the same number as
    // an overpayment. The amounts above and below also include the rests of share relief and CFC
    // tax.
    konklusion[0] = res.Restskat > 0 ? 25901 : 25902;
    res.Tilbage = std::max(-b, 0.0);
    res.AtBetale = std::max(b, 0.0);
    if (res.NegativVaerdi != 0) konklusion[1] = 25903;
    return;
  }
  if (art != kSkattefritagetBo) return;
  // A tax-exempt estate pays residual tax only above a threshold, and gets overpaid tax back only from a
  // smallest amount.
  const bool foer2006 = r.Noegler.DoedDato < DoedsDatoGraense();
  double opkraevet = 0;
  if (res.Restskat > 0) {
    const double graense = foer2006 ? s.OpkraevningsGraenseFoer2006 : s.OpkraevningsGraense;
    if (res.Restskat >= graense) {
      konklusion[0] = foer2006 ? 25911 : 25917;
      konklusion[1] = 25915;
      // Once the threshold is reached, the earlier rule collects the whole residual tax and the
      // later one only what lies above it. If both thresholds were 3,000, a residual tax of 5,000
      // would give 5,000 under the first and 2,000 under the second.
      opkraevet = foer2006 ? res.Restskat - res.Overbetalt : res.Restskat - s.OpkraevningsGraense - res.Overbetalt;
    } else {
      konklusion[0] = 25913;
      if (res.AktielempelseRest > 0) konklusion[1] = 25916;
      // Overbetalt is 0 whenever there is residual tax, so this comes to 0: a residual tax below
      // the threshold is not collected.
      opkraevet = -res.Overbetalt;
    }
  } else if (res.Overbetalt >= s.MindsteUdbetaling) {
    konklusion[0] = 25912;
    opkraevet = -res.Overbetalt;
  } else {
    // Reached with a balance of 0 or an overpayment below the smallest amount; opkraevet stays 0,
    // so nothing of it is paid back.
    konklusion[0] = 25914;
    if (res.AktielempelseRest > 0) konklusion[1] = 25916;
  }
  // The two rests are added after the thresholds have been applied, so they are due even when the
  // residual tax is waived: with opkraevet 0 and a rest of 400, AtBetale is 400.
  const double c = opkraevet + res.AktielempelseRest + res.CFCSkatRest;
  res.Tilbage = std::max(-c, 0.0);
  res.AtBetale = std::max(c, 0.0);
}

}  // namespace

std::span<const SkiftetBoKontrolPost> SkiftetBoKontrolPoster() { return kKontrolPoster; }

// Fills fejl with the first error found and answers false; after true, only the area is set. Zero
// passes both rounds.
bool KontrollerSkiftetBoIndtastning(const SkiftetBoPersonRec& rec, SkiftetBoFejl& fejl) {
  fejl = SkiftetBoFejl{};
  fejl.Omraade = kSkiftetBoOmraade;
  for (const SkiftetBoKontrolPost& post : SkiftetBoKontrolPoster()) {
    if (rec.*post.Felt >= 0) continue;
    fejl.FejlNr = post.FejlNr;
    // The title is cut before the ending is added, so a long title cannot push the 21 characters
    // that state the error out of the text.
    fejl.Tekst = platform::utf8Truncate(platform::utf8Truncate(post.Titel, 40) + " må ikke være negativ", 61);
    return false;
  }
  // The second round concerns KAO alone, and since negative amounts were stopped above, it reacts
  // to positive ones.
  if (rec.Virksomhedsordning != kKAO) return true;
  for (const KaoAfvisning& a : kKaoAfvisninger) {
    if (rec.*a.Felt <= 0) continue;
    fejl.FejlNr = a.FejlNr;
    fejl.Tekst = a.Tekst;
    return false;
  }
  return true;
}

// Derives the periods from the four inputs in the keys. It must run before the foreign table and
// the income, which are apportioned with these counts.
void BeregnSkiftetBoPerioder(SkiftetBoNoeglerRec& k, std::uint16_t aar) {
  using customer_data::DageIPeriode;
  using customer_data::MaanederIPeriode;
  k.AarStart = base::DMYToDayNo(1, 1, customer_data::AarAfDagNr(k.DoedDato));
  k.MaanedEfterDoed = MaanedenEfter(k.DoedDato);
  k.DageFoerDoed = DageIPeriode(k.RegnskPerFra, k.DoedDato);
  // The estate of a taxable estate runs to its cut-off date; a tax-exempt estate's year ends with the
  // death. An estate kind that is neither has no period after the death.
  k.DageEfterDoed = 0;
  k.DageIAar = 0;
  if (k.SkiftetBoArt == kSkattepligtigtBo) {
    // Starts the day after the death, because the day of death closes the period counted in
    // DageFoerDoed; starting on the same day would put it in both.
    k.DageEfterDoed = DageIPeriode(static_cast<DayNo>(k.DoedDato + 1), k.SkaeringsDato);
    k.DageIAar = DageIPeriode(k.AarStart, k.SkaeringsDato);
  } else if (k.SkiftetBoArt == kSkattefritagetBo) {
    k.DageIAar = DageIPeriode(k.AarStart, k.DoedDato);
  }
  k.DageIAlt = k.DageFoerDoed + k.DageEfterDoed;
  // In an early period the months run from 1 January of the year of death, otherwise from the
  // start of the accounting period. AarStart must therefore be set before this line.
  k.MaanederFoerDoed = MaanederIPeriode(TidligPeriode(k, aar) ? k.AarStart : k.RegnskPerFra, k.DoedDato);
  // At most 12 months count, however late the cut-off date is. The count is made for every estate
  // kind, but BeregnSkat uses it only for a taxable one.
  k.MaanederEfterDoed = std::min<std::int32_t>(MaanederIPeriode(k.MaanedEfterDoed, k.SkaeringsDato), 12);
  k.Dage360 = customer_data::Dage360(k.RegnskPerFra, k.DoedDato, k.RegnskPerFra, k.DoedDato);
}

// Runs all the steps over one poster, overwriting its derived records. The order is binding, since
// no step fetches its own input: one moved ahead of its source would read figures from the person
// computed before.
void BeregnSkiftetBoOpgoerelse(int person, std::uint16_t aar, SkiftetBoPoster& poster,
                               const customer_data::SkatRecType& skatRec, const customer_data::UdlandRecType* udland) {
  const SkiftetBoSatser s = SkiftetBoSatserForAar(aar);
  BeregnSkiftetBoPerioder(poster.Noegler, aar);
  BeregnUdlandForBo(person, aar, poster.Noegler, udland, poster.Udland);
  // This first sum supplies the foreign income that BeregnSkat adds to the estate's own, and the
  // share amounts for BeregnAktier.
  SumUdlandTabel(aar, false, poster.Noegler, poster.Udland);
  BeregnOpsparing(poster.Person, s, poster.Opsparing);
  BeregnAktier(poster.Person, poster.Udland.Total(), s, poster.Aktie);
  HentSelvangivelsesFelter(person, skatRec, poster.Person);
  BeregnIndkomst(poster, aar, s, poster.Indkomst);
  BeregnSkat(poster, s);
  if (HarUdlandForBo(person, udland)) {
    const BoLempelsesGrundlag bo{poster.Resultat.Beregningsgrundlag, poster.Resultat.SkatEfterFradrag,
                                 poster.Aktie.Aktieindkomst, poster.Resultat.AktieskatIAlt};
    BeregnUdlandLempelse(aar, poster.Noegler, bo, poster.Udland);
    // Summed again because the relief has just been written into the rows; without it BeregnSaldo
    // would read totals from before the relief. The tax itself is not recomputed.
    SumUdlandTabel(aar, false, poster.Noegler, poster.Udland);
  }
  BeregnSaldo(poster, s);
  BeregnKonklusion(poster, s);
}

}  // namespace quarel::tax_forms
