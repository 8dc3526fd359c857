/*
 * Recomputes the derived cells of one person in one column: contributions, net and gross amounts,
 * totals, taxes and payments, all read from and written to the shared Beregning. Column 1 (part
 * year) must be computed before column 2 (whole year), because the second pass copies
 * contributions and net amounts from the first. Within a pass each step reads cells written by the
 * one before, so the order in Beregn is part of the calculation. The free functions split bases
 * over two income years, place amounts under limits and build the pension sums.
 */
#include "tax_calc/sums/person_kolonne.h"

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "customer_data/felt_katalog.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/results/voluntary_payments.h"
#include "tax_calc/sums/celler.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

using namespace sum;

// A shifted accounting year reaches into the year before, and that part is charged at that year's
// rates.
constexpr std::uint16_t ForrigeAar = IndkomstAar - 1;
constexpr int Virksomhedsordning = 1;

double Afrund(double x) { return base::RoundByMode(1, x); }

bool HarVirksomhedsBeloeb(const Beregning& b, int p) { return PersonHarBeloebIListe(b.SkatRec, p, 1, false); }

// Contribution of a part of an amount in a year: labour-market and special pension contribution, each
// rounded down.
double K(const Beregning& b, int p, double x, std::uint16_t aar) {
  // The two contributions are rounded separately before they are added, which can give less than
  // rounding their sum. The floors keep a negative base from producing a negative contribution.
  const double am = base::RoundByMode(3, x * PersonSatsPct(b.Satsraekker, p, aar, true, false, 1));
  const double pension = base::RoundByMode(3, x * PersonSatsPct(b.Satsraekker, p, aar, false, true, 1));
  return std::max(0.0, am) + std::max(0.0, pension);
}

// The share of an amount that belongs to the year before, for a shifted accounting year.
double ForrigeAarsDel(const Beregning& b, double foerste, double anden, double tredje, double fjerde) {
  // The deductions are first met by anden, and only the excess reduces the earlier year's part.
  // With foerste 100, anden 40 and deductions of 50, the result is 60 - 10 = 50. Without a shifted
  // accounting year nothing belongs to the year before.
  if (!HarForskudtRegnskabsaar(b.Stamdata)) return 0;
  return (foerste - anden) + std::min(0.0, anden - tredje - fjerde);
}

// The part of a base of the income year, and the part of the year before (at most p0).
struct Opdeling {
  double iAar, foerAar;
};
// With a base of 100 and p0 of 70 the parts are 30 and 70; with a base of 50 they are 0 and 50.
// For p0 of zero or more the parts add up to the base, and a negative base gives two zeros.
Opdeling Opdel(double grundlag, double p0) {
  const double iAar = std::max(0.0, grundlag - p0);
  return {iAar, std::max(0.0, grundlag - iAar)};
}

// Every member used here is overwritten, so a caller can reuse one AMDeling but must take what it
// needs before the next call.
void Del(const Beregning& b, int p, double grundlag, double p0, AMDeling& d) {
  const Opdeling o = Opdel(grundlag, p0);
  d.Del = o.iAar;
  d.DelFoerAar = o.foerAar;
  d.Bidrag = K(b, p, o.iAar, IndkomstAar);
  d.BidragFoerAar = K(b, p, o.foerAar, ForrigeAar);
}

// Fields whose contribution is worked out on the part-year amount and copied to the whole-year column.
struct AMFelt {
  Blok brutto, bidrag, netto;
};
constexpr AMFelt kAMFelter[] = {
    {SkatFelt("0281"), SkatFelt("4281"), SkatFelt("5281")}, {SkatFelt("0287"), SkatFelt("4287"), SkatFelt("5287")},
    {SkatFelt("0294"), SkatFelt("4294"), SkatFelt("5294")}, {SkatFelt("0299"), SkatFelt("4299"), SkatFelt("5299")},
    {SkatFelt("0282"), SkatFelt("4282"), SkatFelt("5282")}, {SkatFelt("0286"), SkatFelt("4286"), SkatFelt("5286")},
    {SkatFelt("0334"), SkatFelt("4334"), SkatFelt("5334")}, {SkatFelt("0272"), SkatFelt("4272"), SkatFelt("5272")},
};

// The template argument is the number of codes in the text, so the two have to be changed
// together.
constexpr auto kHelaarsKopiAM =
    SkatFelter<15>("4201 4311 4207 4210 4272 4281 4287 4294 4299 4282 4286 4260 4243 4334 4336");
// These net amounts are copied only when the person's amounts are not converted to a whole year;
// the contributions above are copied in either case.
constexpr auto kHelaarsKopiNetto = SkatFelter<9>("2201 2311 2207 2210 5272 1260 1243 5334 5336");

// Gross := net + contribution, for a person whose whole-year amounts are not converted.
struct Brutto {
  Blok brutto, netto, bidrag;
};
constexpr Brutto kBrutto[] = {
    {SkatFelt("1201"), SkatFelt("2201"), SkatFelt("4201")}, {SkatFelt("1311"), SkatFelt("2311"), SkatFelt("4311")},
    {SkatFelt("1207"), SkatFelt("2207"), SkatFelt("4207")}, {SkatFelt("1210"), SkatFelt("2210"), SkatFelt("4210")},
    {SkatFelt("0260"), SkatFelt("1260"), SkatFelt("4260")}, {SkatFelt("0243"), SkatFelt("1243"), SkatFelt("4243")},
    {SkatFelt("0334"), SkatFelt("5334"), SkatFelt("4334")}, {SkatFelt("0336"), SkatFelt("5336"), SkatFelt("4336")},
};

// Net := gross - contribution, in both columns.
constexpr Brutto kNetto[] = {
    {SkatFelt("1311"), SkatFelt("2311"), SkatFelt("4311")}, {SkatFelt("1207"), SkatFelt("2207"), SkatFelt("4207")},
    {SkatFelt("1210"), SkatFelt("2210"), SkatFelt("4210")}, {SkatFelt("0272"), SkatFelt("5272"), SkatFelt("4272")},
    {SkatFelt("0281"), SkatFelt("5281"), SkatFelt("4281")}, {SkatFelt("0287"), SkatFelt("5287"), SkatFelt("4287")},
    {SkatFelt("0294"), SkatFelt("5294"), SkatFelt("4294")}, {SkatFelt("0299"), SkatFelt("5299"), SkatFelt("4299")},
    {SkatFelt("0282"), SkatFelt("5282"), SkatFelt("4282")}, {SkatFelt("0286"), SkatFelt("5286"), SkatFelt("4286")},
    {SkatFelt("0260"), SkatFelt("1260"), SkatFelt("4260")}, {SkatFelt("0243"), SkatFelt("1243"), SkatFelt("4243")},
    {SkatFelt("0334"), SkatFelt("5334"), SkatFelt("4334")}, {SkatFelt("0336"), SkatFelt("5336"), SkatFelt("4336")},
};

// 2304 and 0274 are themselves totals, so they must be set before this list is summed.
constexpr auto kFelt5304 =
    SkatFelter<12>("0303 2304 0305 0306 0309 0234 0315 0216 0317 0228 0267 0274");
// 1113 is a sum set just before this list is used. The field that follows 1116 has no number of
// its own and is added separately.
constexpr auto kFelt1130 = SkatFelter<16>(
    "1101 1102 1103 1113 1105 1106 1109 1111 1115 1116 1117 1118 1125 1127 1128 1172");

// One object serves one pass over one person and one column. It keeps no results of its own: the
// steps hand values to each other through the cells behind f_.
class PersonKolonne {
 public:
  PersonKolonne(Beregning& b, int person, int kolonne)
      : b_(b), f_(b, person, kolonne), p_(person), k_(kolonne), ordning_(b.SkatRec.Toggle("0184", person)) {}

  void Beregn() {
    // 1164 counts only under the business scheme and with business amounts present. It is cleared
    // before AMBeloeb, which would otherwise charge a contribution on it.
    if (ordning_ != Virksomhedsordning || !HarVirksomhedsBeloeb(b_, p_)) f_.Saet(SkatFelt("1164"), 0);
    // Person 2 takes over person 1's choice whichever person is being computed; BeregnPersonSkat
    // later reads it per person.
    b_.SkatRec.SetToggle("2901", 2, b_.SkatRec.Toggle("2901", 1));
    // These cells are zero for the whole pass, so the totals that add them get nothing from them.
    for (const Blok felt : SkatFelter<4>("3201 3311 3207 3210")) f_.Saet(felt, 0);

    // Delinger goes first because later steps replace some of its contributions: AMBeloeb sets
    // 4336 anew in column 1, and HelaarsKopier overwrites 4260, 4243 and 4336 in column 2.
    Delinger();
    if (k_ == 1) AMBeloeb();
    if (k_ == 2) HelaarsKopier();
    Nettobeloeb();
    Virksomhedsordningen();
    Totaler();
    Skatter();
    Betalinger();
    Oevrige();
    // Both routines deal with the whole-year column themselves, so they are called in the first
    // pass only.
    if (k_ == 1) {
      BeregnPersonPensionsSum(b_, p_);
      // The seafarer's deductions follow from the days at sea.
      if (b_.SkatRec.JaNej("2116", p_) != 0) BeregnDagsBeloeb(b_, p_, k_);
    }
    BeregnMaanedsBeloeb(b_, p_, k_);
  }

 private:
  double AM(double x, int art = 1) const {
    return BeregnBidragAfGrundlag(b_.Satsraekker, p_, IndkomstAar, true, x, true, art, 3);
  }

  void Delinger() {
    // The calls below share d, so each contribution is stored before the next call replaces it.
    AMDeling d;
    const double a = BeregnAMDelt(b_, p_, k_, f_(SkatFelt("0260")), 0, f_(SkatFelt("0256")), f_(SkatFelt("0258")),
                                  f_(SkatFelt("0259")), d);
    f_.Saet(SkatFelt("4260"), d.Bidrag);
    const double ra = BeregnAMSplit(b_, p_, k_, f_(SkatFelt("0243")) + f_(SkatFelt("0200")), 0,
                                    f_(SkatFelt("0568")) + f_(SkatFelt("0698")), f_(SkatFelt("0569")), d);
    f_.Saet(SkatFelt("4243"), d.Bidrag);
    // This repeats the previous calculation without 0200 and 0698. Only the net result is used: ra
    // - rb is what those two fields add, and it goes to Sum160.
    const double rb = BeregnAMSplit(b_, p_, k_, f_(SkatFelt("0243")), 0, f_(SkatFelt("0568")),
                                    f_(SkatFelt("0569")), d);
    const double rc = BeregnAMSplit(b_, p_, k_, f_(SkatFelt("0336")), 0, f_(SkatFelt("0337")), 0, d);
    f_.Saet(SkatFelt("4336"), d.Bidrag);

    const AarsTabeller& t = b_.Aarstabeller;
    // When a is not zero, 0256 is already part of it, so c is worked out only otherwise. With a
    // limit of 25,500 and a share of 0.4, an amount of 30,500 gives 2,000.
    const double c = a != 0 ? 0.0
                            : std::max((f_(SkatFelt("0256")) - t.Graense25500.IAar(IndkomstAar)) *
                                           t.AktieandelSats.IAar(IndkomstAar),
                                       0.0);
    f_.Saet(SkatFelt("7243"), Afrund(ra));
    f_.Saet(SkatFelt("7256"), Afrund(c));
    f_.Saet(SkatFelt("7260"), Afrund(a));
    f_.SaetS(Sum160, Afrund(ra - rb));
    f_.Saet(SkatFelt("7336"), Afrund(rc));
  }

  // The contributions, worked out on the part-year amounts.
  void AMBeloeb() {
    // The couple's deduction must have been computed beforehand, since it lowers the wage base on
    // which the contribution is charged.
    const double loen = f_(SkatFelt("1201")) - f_.S(SamlevendeFradrag) - f_(SkatFelt("0437")) - f_(SkatFelt("0491"));
    const double f4201 = AM(loen);
    f_.Saet(SkatFelt("4201"), f4201);
    // The contribution on 1311 is the increase it causes on top of the wage, so 4201 and 4311
    // together equal the contribution on the combined base, with no rounding difference between
    // them.
    f_.Saet(SkatFelt("4311"), AM(loen + f_(SkatFelt("1311"))) - f4201);
    for (const AMFelt& a : kAMFelter) f_.Saet(a.bidrag, AM(f_(a.brutto)));
    f_.Saet(SkatFelt("4336"), AM(f_(SkatFelt("0336")) - f_(SkatFelt("0337"))));
    f_.Saet(SkatFelt("4207"), AM(f_(SkatFelt("1207")), 2));
    f_.Saet(SkatFelt("4210"), AM(f_(SkatFelt("1210")), 2));
    f_.SaetS(AMJubilaeum, AM(f_(SkatFelt("1164")), 2));
  }

  void HelaarsKopier() {
    const Celler d = f_.IKolonne(1);
    // Contributions are not scaled up to a whole year: column 2 gets the part-year amounts
    // unchanged.
    for (const Blok felt : kHelaarsKopiAM) f_.Saet(felt, d(felt));
    f_.SaetS(AMJubilaeum, d.S(AMJubilaeum));
    // With conversion the whole-year gross amounts stand, and Nettobeloeb derives the net from
    // them. Without it the net is copied and the gross rebuilt, so a net of 92 and a contribution
    // of 8 give 100.
    if (customer_data::ErHelaarsOmregning(p_, b_.Stamdata)) return;
    for (const Blok felt : kHelaarsKopiNetto) f_.Saet(felt, d(felt));
    for (const Brutto& x : kBrutto) f_.Saet(x.brutto, f_(x.netto) + f_(x.bidrag));
  }

  void Nettobeloeb() {
    // Only this net amount is held at zero or above; those worked out from kNetto may become
    // negative.
    f_.Saet(SkatFelt("2201"), std::max(f_(SkatFelt("1201")) - f_(SkatFelt("4201")), 0.0));
    f_.SaetS(JubilaeumNetto, f_(SkatFelt("1164")) - f_.S(AMJubilaeum));
    // In the whole-year column the gross is rebuilt from the part-year net amount, which is why
    // column 1 must be finished first.
    if (k_ == 2) f_.Saet(SkatFelt("1164"), f_.IKolonne(1).S(JubilaeumNetto) + f_.S(AMJubilaeum));
    for (const Brutto& x : kNetto) f_.Saet(x.netto, f_(x.brutto) - f_(x.bidrag));
  }

  void Virksomhedsordningen() {
    const bool vso = ordning_ == Virksomhedsordning;
    const double bruttoFaktor = b_.Satsraekker.BruttoFaktorRaekke[p_][AarIndeks(IndkomstAar)];
    f_.Saet(SkatFelt("0232"), vso ? f_(SkatFelt("0331")) * bruttoFaktor : 0.0);
    // This follows Nettobeloeb because 1164 may have been rewritten there. Field 1960 is set per
    // person without a column, so the pass that runs last decides between 2 (1164 above zero), 1
    // (scheme only) and 0 (no scheme).
    const std::uint8_t jubilaeum = f_(SkatFelt("1164")) > 0 ? 2 : 1;
    b_.SkatRec.SetTal("1960", p_, vso ? jubilaeum : 0);
  }

  void Totaler() {
    const Celler& f = f_;
    f.Saet(SkatFelt("0720"), f(SkatFelt("0741")) + f(SkatFelt("0743")));
    f.Saet(SkatFelt("0274"), f(SkatFelt("0506")) + f(SkatFelt("0508")));
    f.Saet(SkatFelt("0210"), f(SkatFelt("1210")) + f(SkatFelt("3210")));
    f.Saet(SkatFelt("7210"), f(SkatFelt("0210")) + f(SkatFelt("0212")) + f(SkatFelt("0229")));
    f.Saet(SkatFelt("0201"), f(SkatFelt("1201")) + f(SkatFelt("3201")));
    f.Saet(SkatFelt("5201"), f(SkatFelt("3201")) + f(SkatFelt("2201")));
    f.Saet(SkatFelt("7201"), f(SkatFelt("0201")));
    f.Saet(SkatFelt("8201"), f(SkatFelt("5201")));
    f.Saet(SkatFelt("0311"), f(SkatFelt("1311")) + f(SkatFelt("3311")));
    f.Saet(SkatFelt("5311"), f(SkatFelt("3311")) + f(SkatFelt("2311")));
    // 0207 takes the gross 1164 while 5207 takes its net amount, which keeps gross and net totals
    // apart.
    f.Saet(SkatFelt("0207"), f(SkatFelt("1207")) + f(SkatFelt("3207")) + f(SkatFelt("1164")));
    f.Saet(SkatFelt("5207"), f(SkatFelt("3207")) + f(SkatFelt("2207")) + f.S(JubilaeumNetto));
    f.Saet(SkatFelt("5210"), f(SkatFelt("3210")) + f(SkatFelt("2210")));
    f.Saet(SkatFelt("5202"), f(SkatFelt("8201")) + f(SkatFelt("5311")) + f(SkatFelt("5272")));
    // The gross total is built from the net one by adding the contributions back, so 5202 must be
    // set first.
    f.Saet(SkatFelt("0202"),
           f(SkatFelt("5202")) + f(SkatFelt("4201")) + f(SkatFelt("4311")) + f(SkatFelt("4272")));
    f.Saet(SkatFelt("2304"), f(SkatFelt("0304")) + f(SkatFelt("0363")));
    f.Saet(SkatFelt("5304"), f.Sum(kFelt5304));
    f.Saet(SkatFelt("1247"), f(SkatFelt("0246")) + f(SkatFelt("0247")));
    f.Saet(SkatFelt("1485"), f(SkatFelt("0481")) + f(SkatFelt("0489")) + f(SkatFelt("0485")));

    f.SaetS(Felt0825Andel, Afrund(f(SkatFelt("0825")) * PersonKolonneSatsPct / 100));
    f.SaetS(Felt0931Andel, Afrund(f(SkatFelt("0931")) * PersonKolonneSatsPct / 100));

    // The value works as a bit mask in which person numbers 1 and 2 are also the bits, so 3 covers
    // both. For a person without the bit the four fields are set to 0 and no old amounts remain.
    const bool selskab = (b_.Stamdata.PersonSelskab() & p_) != 0;
    const double f6358 = selskab ? f(SkatFelt("9334")) + f(SkatFelt("9336")) : 0.0;
    const double f1135 = selskab ? f(SkatFelt("1334")) + f(SkatFelt("1335")) + f(SkatFelt("1336")) : 0.0;
    f.Saet(SkatFelt("6358"), f6358);
    f.Saet(SkatFelt("8358"), selskab ? f6358 + f(SkatFelt("7358")) : 0.0);
    f.Saet(SkatFelt("1135"), f1135);
    f.Saet(SkatFelt("1137"), selskab ? f1135 + f(SkatFelt("1136")) : 0.0);
  }

  void Skatter() {
    const Celler& f = f_;
    const double aktieSats = b_.Aarstabeller.AktieSkatSats.IAar(IndkomstAar);
    f.Saet(SkatFelt("1003"),
           Afrund((f(SkatFelt("0246")) + f(SkatFelt("0247")) + f(SkatFelt("0532"))) * aktieSats));
    f.Saet(SkatFelt("1113"), f(SkatFelt("1104")) + f(SkatFelt("1112")));
    f.Saet(SkatFelt("1130"), f.Sum(kFelt1130) + f(FeltEfter1116));
    // 1137 comes from Totaler, so the taxes cannot be summed before the totals.
    f.Saet(SkatFelt("0361"), f(SkatFelt("1130")) + f(SkatFelt("1131")) + f(SkatFelt("1137")));
    f.Saet(SkatFelt("1133"), f(SkatFelt("1001")) + f(SkatFelt("1107")) + f(SkatFelt("1110")));
    f.Saet(SkatFelt("0342"), f(SkatFelt("1133")) + f(SkatFelt("1134")));
  }

  void Betalinger() {
    const Celler& f = f_;
    // The voluntary payments are loaded into a record on the shared calculation, so the two sums
    // are taken right after loading this person's entries.
    IndlaesFrivilligeIndbetalinger(b_, p_);
    const double indbetaling = b_.FrivilligeIndbetalinger.SumIndbetaling;
    const double rente = b_.FrivilligeIndbetalinger.SumRente;
    f.Saet(SkatFelt("1019"), indbetaling);
    f.Saet(SkatFelt("1014"), rente);
    f.Saet(SkatFelt("1015"), indbetaling - rente);

    const double s = f(SkatFelt("0361")) + f(SkatFelt("0342")) + f(SkatFelt("1003")) + f(SkatFelt("1004"));
    const double andele = f.S(Felt0825Andel) + f.S(Felt0931Andel);
    // The payments are those the annual statement lists: 0232 among them, never the fee income 0210.
    const double total = s + andele + f(SkatFelt("0232")) + f(SkatFelt("0945")) + f(SkatFelt("1006")) -
                         f(SkatFelt("0364")) - f(SkatFelt("1009")) + f(SkatFelt("1016"));
    // Payments count without their interest: a total of 50,000 with 2,000 paid in, of which 100 is
    // interest, gives 51,900.
    const double f1020 = indbetaling + total - rente;
    // 1021 is not derived from total: it leaves out 1006, 0364, 1009 and 1016 and adds 0365 and
    // 2003 instead.
    const double f1021 = f(SkatFelt("0945")) + f(SkatFelt("0232")) + s + andele + f(SkatFelt("0365")) +
                         f(SkatFelt("2003"));

    f.Saet(SkatFelt("1230"), f(SkatFelt("0205")) + f(SkatFelt("0226")) + f(SkatFelt("0227")));
    f.Saet(SkatFelt("0275"), f.Sum(SkatFelter<7>("0236 0257 0269 0270 0276 0277 0278")));
    f.Saet(SkatFelt("1208"), f(SkatFelt("0208")) + f(SkatFelt("0203")) + f(SkatFelt("0206")));
    f.Saet(SkatFelt("1220"), f(SkatFelt("0220")) + f(SkatFelt("0209")) + f(SkatFelt("0211")));

    // The labour-market contribution withheld counts as paid.
    f.Saet(SkatFelt("3358"),
           f.Sum(SkatFelter<5>("9101 9111 9172 9143 9160")) + f.S(Sum105));
    f.Saet(SkatFelt("5358"), f(SkatFelt("9107")) + f(SkatFelt("9110")));
    // 3358 and 5358 are set just above and 8358 in Totaler, so this sum has to come after them. It
    // is then added alike to all three tax totals below.
    const double f9358 = f.Sum(SkatFelter<6>("1358 2358 3358 4358 5358 8358"));
    f.Saet(SkatFelt("9358"), f9358);
    f.Saet(FeltEfter1021, total + f9358);
    f.Saet(SkatFelt("1020"), f1020 + f9358);
    f.Saet(SkatFelt("1021"), f1021 + f9358);
  }

  void Oevrige() {
    const Celler& f = f_;
    f.Saet(SkatFelt("9210"), f(SkatFelt("0207")) + f(SkatFelt("0210")));
    f.Saet(FeltEfter0342, f(SkatFelt("2546")) + f(SkatFelt("2547")));
    f.SaetS(Sum240, f.S(Sum239) + f(SkatFelt("0459")));
    // Under an undivided estate the spouse's amount also counts.
    const auto med = [&](Blok felt) {
      // The spouse's amount only opens the condition; the value stored below is still the person's
      // own sum.
      return f(felt) != 0 || (b_.Param.UskiftetBo && f.Aegtefaelle()(felt) != 0);
    };
    const double f3892 = f(SkatFelt("1892")) + f(SkatFelt("2892"));
    const double f3893 = f(SkatFelt("1893")) + f(SkatFelt("2893"));
    f.Saet(SkatFelt("3892"), f3892);
    // With 1892 at 100 and 2892 at 0, 3892 is 100 but 0892 stays 0 unless the spouse's amount
    // counts. With 2892 at 50 both are 150.
    f.Saet(SkatFelt("0892"), med(SkatFelt("2892")) ? f3892 : 0.0);
    f.Saet(SkatFelt("3893"), f3893);
    f.Saet(SkatFelt("0893"), med(SkatFelt("2893")) ? f3893 : 0.0);

    const double tab329 = f(SkatFelt("1329")) + f(SkatFelt("2329"));
    f.Saet(SkatFelt("0329"), tab329);
    const double s244 = f(SkatFelt("0419")) + f(SkatFelt("0595"));
    f.SaetS(Sum244, s244);
    f.SaetS(Sum245, s244 + f(SkatFelt("0464")));
    f.Saet(SkatFelt("3329"), tab329 + f.S(ModregnTab329IAlt));

    // Each triple is a total and its two parts. A negative part offsets the other, but the total
    // stops at zero: -300 and 200 give 0.
    for (const auto& [iAlt, a, b] : {std::array{SkatFelt("9000"), SkatFelt("9001"), SkatFelt("9002")},
                                      std::array{SkatFelt("9010"), SkatFelt("9011"), SkatFelt("9012")},
                                      std::array{SkatFelt("9020"), SkatFelt("9021"), SkatFelt("9022")},
                                      std::array{SkatFelt("9030"), SkatFelt("9031"), SkatFelt("9032")},
                                      std::array{SkatFelt("9040"), SkatFelt("9041"), SkatFelt("9042")}})
      f.Saet(iAlt, std::max(f(a) + f(b), 0.0));
  }

  Beregning& b_;
  Celler f_;
  int p_;
  // 1 is the part-year column, 2 the whole-year column.
  int k_;
  int ordning_;
};

// What of x may be placed under the limit at the rate moves into the target; x keeps the rest.
void FordelBeloebUnderLoft(double& x, double sats, double loft, const Celler& f, int maal) {
  // The limit applies after the rate, while the amount moved is measured before it. With x 1,000,
  // rate 0.5 and limit 300, t is 300, 600 moves and x keeps 400. A rate of zero moves nothing and
  // avoids the division, and a negative x or limit moves nothing either. The target is added to,
  // so the caller has to clear it first.
  const double t = std::max(std::min(loft, x * sats), 0.0);
  const double brugt = sats == 0 ? 0.0 : t / sats;
  x -= brugt;
  f.SaetS(maal, f.S(maal) + brugt);
}

}  // namespace

void BeregnPersonKolonne(Beregning& b, int person, int kolonne) { PersonKolonne(b, person, kolonne).Beregn(); }

double BeregnAMDelt(const Beregning& b, int person, int /*kolonne*/, double x1, double x2, double x3, double x4,
                    double x5, AMDeling& deling) {
  const double graense = b.Aarstabeller.Graense25500.IAar(IndkomstAar);
  const double andel = b.Aarstabeller.AktieandelSats.IAar(IndkomstAar);
  const double foerAar = ForrigeAarsDel(b, x1, x2, x4, x5);

  // x3 uses up the limit first, and x1 gets only what is left. With a limit of 25,500 and x3 of
  // 10,000, 15,500 of x1 is exempt, so an x1 of 40,000 leaves a base of 24,500 before x4 and x5.
  const double udnyttet = std::max(0.0, std::min(x3, graense));
  Del(b, person, std::max(0.0, x1 - (graense - udnyttet)) - x4 - x5, foerAar, deling);

  // The share above the limit; its contribution is charged on no more than the parts above.
  const double andelsGrundlag = std::max(0.0, (x1 + x3 - graense) * andel) - x4;
  // The share is split by the same amount for the year before, so that each part meets its own
  // year's rates. Continuing the example with a share of 0.4, the base is 9,800 and the result is
  // that less its contribution, while deling still holds the contribution on the full 24,500.
  const Opdeling andelsDel = Opdel(andelsGrundlag, foerAar);
  const double iAar = K(b, person, std::min(deling.Del, andelsDel.iAar), IndkomstAar);
  const double foer = K(b, person, std::min(deling.DelFoerAar, andelsDel.foerAar), ForrigeAar);
  return std::max(0.0, andelsGrundlag - iAar - foer);
}

double BeregnAMSplit(const Beregning& b, int person, int /*kolonne*/, double y1, double y2, double y3, double y4,
                     AMDeling& deling) {
  const double foerAar = ForrigeAarsDel(b, y1, y2, y3, y4);
  const double grundlag = std::max(0.0, y1 - b.Aarstabeller.Graense8000.IAar(IndkomstAar)) - y3 - y4;
  Del(b, person, grundlag, foerAar, deling);
  // y4 lowers the base for the contribution but, when positive, is added back to the result. With
  // y1 20,000, a limit of 8,000, y3 1,000 and y4 500, the base is 10,500 and the result 11,000
  // less the contributions.
  return std::max(0.0, grundlag + std::max(0.0, y4) - deling.Bidrag - deling.BidragFoerAar);
}

void BeregnMaanedsBeloeb(Beregning& b, int person, int kolonne) {
  const Celler f(b, person, kolonne);
  // FordelBeloebUnderLoft adds to its target, so old sums must go first. The loop relies on the
  // four group numbers being consecutive.
  for (int g = Sum107; g <= Sum110; ++g) f.SaetS(g, 0);
  const double sats = b.Aarstabeller.FordelingsSats.IAar(IndkomstAar);
  // With 0465 at 1,000, 0454 at 300, a rate of 0.5 and 0576 at 200, Sum107 takes 300 and 700 is
  // left. Of that, 400 goes to Sum109, and Sum110 becomes 200, the part of the 0576 limit used.
  double x = f(SkatFelt("0465"));
  FordelBeloebUnderLoft(x, 1, f(SkatFelt("0454")), f, Sum107);
  FordelBeloebUnderLoft(x, sats, f(SkatFelt("0576")), f, Sum109);
  f.SaetS(Sum110, f.S(Sum109) * sats);
  // Field 0455 has a limit of its own on the whole amount.
  x = f(SkatFelt("0465"));
  FordelBeloebUnderLoft(x, 1, f(SkatFelt("0455")), f, Sum108);
}

void BeregnDagsBeloeb(Beregning& b, int person, int kolonne) {
  const Celler f(b, person, kolonne);
  const double dagsSats = b.Aarstabeller.DagsSats.IAar(IndkomstAar);
  // The table amount is spread over 365 days and multiplied by the number of days: 73,000 and 100
  // days give 20,000.
  f.Saet(SkatFelt("0450"), dagsSats / 365 * f(SkatFelt("0717")));
  f.Saet(SkatFelt("0453"), dagsSats / 365 * f(SkatFelt("0741")));
  // The whole-year step works on the blocks of the cells just written, so it must follow both
  // assignments.
  for (const std::uint16_t felt : {std::uint16_t{450}, std::uint16_t{453}})
    customer_data::BeregnHelaarsBeloebFelt(felt, b.SkatRec.FeltBlok(customer_data::FeltKode(felt)), b.Stamdata,
                                           person);
}

void BeregnPersonPensionsSum(Beregning& b, int person) {
  const Celler del(b, person, 1);
  const Celler hel(b, person, 2);
  static constexpr auto kPension = SkatFelter<8>("0101 0102 0103 0104 0105 0106 0107 0108");
  // Both columns are summed before the signs are sorted out, since the cells set next mix results
  // from the two.
  for (const Celler& f : {del, hel}) f.Saet(SkatFelt("0121"), f.Sum(kPension));
  // The two cells of 0001 and 0051 hold the negative and the positive part of 0121, in opposite order.
  const double x1 = del(SkatFelt("0121")), x2 = hel(SkatFelt("0121"));
  // With x1 -500 and x2 800, column 1 gets 500 in 0001 and 800 in 0051, and column 2 gets zero in
  // both. These cells enter the sum for 0071, so they are set before it.
  del.Saet(SkatFelt("0001"), std::max(0.0, -x1));
  hel.Saet(SkatFelt("0001"), std::max(0.0, x1));
  hel.Saet(SkatFelt("0051"), std::max(0.0, -x2));
  del.Saet(SkatFelt("0051"), std::max(0.0, x2));
  static constexpr auto kI71 =
      SkatFelter<14>("0001 0011 0012 0013 0021 0022 0023 0024 0031 0032 0033 0041 0042 0051");
  for (const Celler& f : {del, hel}) f.Saet(SkatFelt("0071"), f.Sum(kI71));
  // Both cells of 0071 end equal; 0043 holds the difference.
  del.Saet(SkatFelt("0043"), hel(SkatFelt("0071")) - del(SkatFelt("0071")));
  // With sums of 900 in column 1 and 1,200 in column 2, 0043 is 300 and column 1 is raised to
  // 1,200. 0043 is not in kI71, so a repeated run does not count its own difference.
  del.Saet(SkatFelt("0071"), del(SkatFelt("0071")) + del(SkatFelt("0043")));
}

}  // namespace quarel::tax_calc
