/*
 * Works out the share-income base of both persons for one column, sets losses against gains in a
 * fixed order, and derives the threshold split and the tax fields from what is left. Start loads
 * the cells into working amounts, and each offset step then lowers a gain and a loss there and
 * records the move in the cells. A later step sees just what the earlier ones left, so the
 * sequence in Beregn decides which loss is used first. Own offsets run for both persons before the
 * corresponding spouse offsets, and the latter are skipped unless ErAegtefaeller holds.
 */
#include "tax_calc/sums/aktie_grundlag.h"

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "tax_calc/sums/celler.h"

namespace quarel::tax_calc {
namespace {

using namespace sum;

// How much of x can be set against y.
double Modregning(double x, double y) { return std::max(std::min(x, y), 0.0); }

// Decides both whether losses may cross between the persons and whether they share the threshold.
bool ErAegtefaeller(const BeregnParamRec& param) { return param.Gift && !param.SkiftetBo && param.SamlevAegte; }

// The working amounts of one person.
struct Arbejde {
  double P1 = 0, N1 = 0;  // positive and negative part of derived field 504
  double P2 = 0, N2 = 0;  // of derived field 314
  double E = 0, F = 0;    // of field 0502
  double G = 0, H = 0;    // of field 0312
  double NegA = 0, NegB = 0;  // the loss of group 1 and of group 2
  // PosA is the group-1 gain, made up of Rest352 (field 0352) and PosA352 (the rest). The offset
  // steps keep PosA = PosA352 + Rest352, so whoever lowers a part must lower PosA by the same
  // amount. PosB is the group-2 amount and turns negative when its loss exceeds its gain.
  double PosA = 0, PosA352 = 0, Rest352 = 0, PosB = 0;
  double L849 = 0, L890 = 0, L329 = 0, C782 = 0;  // what is left of the losses and of field 2782
  // Remembered from the start, because C782 falling to 0 means that the limit is used up, not that
  // there was none.
  bool Har2782 = false;
};

class AktieBeregning {
 public:
  AktieBeregning(Beregning& b, int kolonne)
      : b_(b), aegtefaeller_(ErAegtefaeller(b.Param)), f_{{Celler(b, 1, kolonne), Celler(b, 2, kolonne)}} {}

  void Beregn() {
    // Both persons are cleared before any step runs, since the spouse steps also write to the
    // other person's cells.
    for (int p = 1; p <= 2; ++p) Nulstil(f_[p]);
    for (int p = 1; p <= 2; ++p) Start(p);
    for (int p = 1; p <= 2; ++p) EgetTab1(p);
    if (aegtefaeller_)
      for (int p = 1; p <= 2; ++p) AegtefaelleTab1(p);
    for (int p = 1; p <= 2; ++p) EgetTab849(p);
    if (aegtefaeller_)
      for (int p = 1; p <= 2; ++p) AegtefaelleTab849(p);
    for (int p = 1; p <= 2; ++p) Tab329(p);
    if (aegtefaeller_) AegtefaelleTab329();
    // The losses are recorded as positive amounts, and their total is stored with the sign
    // reversed.
    for (int p = 1; p <= 2; ++p)
      f_[p].SaetS(ModregnTab329IAlt,
                  -(f_[p].S(ModregnTab329Felt502) + f_[p].S(ModregnTab329Felt504) +
                    f_[p].S(ModregnTab329Felt502FraAegtefaelle) + f_[p].S(ModregnTab329Felt504FraAegtefaelle)));
    for (int p = 1; p <= 2; ++p) EgetTab890(p);
    if (aegtefaeller_) AegtefaelleTab890();
    for (int p = 1; p <= 2; ++p) EgetUnderskud2(p);
    if (aegtefaeller_) AegtefaelleUnderskud2();
    for (int p = 1; p <= 2; ++p) NytTab(p);
    for (int p = 1; p <= 2; ++p) Rester(p);
    Progressionsgraense();
    for (int p = 1; p <= 2; ++p) AktieSkat(p);
  }

 private:
  // The offset steps write a cell just when something was offset, so values from an earlier
  // calculation would otherwise remain. The loops depend on the order in which the cells are
  // declared.
  static void Nulstil(const Celler& f) {
    for (int g = ModregnAegtefaelle1; g <= ModregnTab890Til1Aegtefaelle; ++g) f.SaetS(g, 0);
    for (int g = Rest1EfterAegtefaelle1; g <= Rest1EfterAegtefaelleTab890; ++g) f.SaetS(g, 0);
    f.SaetS(NytAktieTab, 0);
  }

  void Start(int p) {
    const Celler& f = f_[p];
    Arbejde& a = a_[p];
    const double f504 = f.S(Felt504), f314 = f.S(Felt314);
    const double f0502 = f(SkatFelt("0502")), f0312 = f(SkatFelt("0312"));
    // Splits each amount into a gain of at least 0 and a loss of at most 0, so that the two can be
    // netted crosswise below.
    a.P1 = std::max(f504, 0.0);
    a.N1 = std::min(f504, 0.0);
    a.P2 = std::max(f314, 0.0);
    a.N2 = std::min(f314, 0.0);
    a.E = std::max(f0502, 0.0);
    a.F = std::min(f0502, 0.0);
    a.G = std::max(f0312, 0.0);
    a.H = std::min(f0312, 0.0);

    // Within each group the derived gains and the entered losses net, and the other way round.
    double t = Modregning(a.P1, -a.F);
    // Adding t to the loss and taking it from the gain leaves the group's total unchanged: a
    // derived gain of 100 and an entered loss of -30 become 70 and 0.
    a.F += t;
    a.P1 -= t;
    t = Modregning(a.P2, -a.H);
    a.H += t;
    a.P2 -= t;
    t = Modregning(a.E, -a.N1);
    a.N1 += t;
    a.E -= t;
    t = Modregning(a.G, -a.N2);
    a.N2 += t;
    a.G -= t;
    // What is left of the group's losses, as an amount of at most 0.
    a.NegA = a.F + a.N1;
    a.NegB = a.H + a.N2;

    const double f2782 = f(SkatFelt("2782"));
    a.L329 = std::max(f(SkatFelt("1329")) + f(SkatFelt("2329")), 0.0);
    a.C782 = std::max(f2782, 0.0);
    a.Har2782 = f2782 > 0;

    const double indtastet = f(SkatFelt("0501")) + f(SkatFelt("0505")) + f(SkatFelt("0624"));
    const double f0352 = f(SkatFelt("0352"));
    const double indtastet1 = indtastet + a.E + a.F;
    const double afledt1 = f.S(Felt503) + a.P1 + f.S(Felt509) + a.N1;
    const double indtastet2 = f(SkatFelt("0310")) + f(SkatFelt("0316")) + a.G + a.H;
    const double afledt2 = f.S(Felt313) + a.P2 + a.N2;
    f.SaetS(Aktie1Felt352, f0352);
    f.SaetS(Aktie1Indtastet, indtastet1);
    // Leaves out the entered loss F and the 0352 part, unlike Aktie1Indtastet.
    f.SaetS(Aktie1IndtastetNetto, indtastet + a.E - f0352);
    f.SaetS(Aktie1Afledt, afledt1);
    f.SaetS(Aktie1IAlt, indtastet1 + afledt1);
    f.SaetS(Aktie2Indtastet, indtastet2);
    f.SaetS(Aktie2Afledt, afledt2);
    f.SaetS(Aktie2IAlt, indtastet2 + afledt2);

    // NegA is contained in the two sums, and subtracting it takes the loss out again: a total of
    // 70 with NegA = -30 gives a gain of 100. Other negative fields can still make PosA negative,
    // which NytTab deals with.
    a.PosA = indtastet1 + afledt1 - a.NegA;
    a.Rest352 = f0352;
    a.PosA352 = a.PosA - a.Rest352;
    a.PosB = indtastet2 + afledt2 - a.NegB;
    a.L849 = f(SkatFelt("0849"));
    a.L890 = f(SkatFelt("0890"));
    // Subtracts the whole carried-forward loss without regard to the gain, so this can be
    // negative; the real offset is made in EgetTab849.
    f.SaetS(Aktie1EfterTab849, indtastet1 + afledt1 - a.L849);
    f.SaetS(Aktie2EfterTab890, indtastet2 + afledt2 - a.L890);
  }

  // The group-1 gain of person q (less the 0352 part) covers t.
  void TagAfGevinst1(int q, double t) {
    a_[q].PosA -= t;
    a_[q].PosA352 -= t;
  }

  void EgetTab1(int p) {
    Arbejde& a = a_[p];
    // NegA is negative and moves up towards 0: a gain of 80 against a loss of -100 offsets 80 and
    // leaves -20. The 0352 part is not used, as PosA352 excludes it.
    const double t = Modregning(a.PosA352, -a.NegA);
    if (t <= 0) return;
    a.NegA += t;
    TagAfGevinst1(p, t);
    f_[p].SaetS(Modregn1MedEget, t);
    f_[p].SaetS(Rest1EfterEget, a.PosA);
  }

  void AegtefaelleTab1(int p) {
    const int q = Aegtefaelle(p);
    // After EgetTab1 a person with loss left has no PosA352 above 0, so at most one of the two
    // directions yields an offset.
    const double t = Modregning(a_[q].PosA352, -a_[p].NegA);
    if (t <= 0) return;
    a_[p].NegA += t;
    TagAfGevinst1(q, t);
    // The person with the loss gets the positive amount and the spouse who gives up gain the
    // negative one; the other spouse steps use the same signs.
    f_[p].SaetS(ModregnAegtefaelle1, t);
    f_[q].SaetS(ModregnAegtefaelle1, -t);
    f_[p].SaetS(Rest1EfterAegtefaelle1, a_[p].PosA);
    f_[q].SaetS(Rest1EfterAegtefaelle1, a_[q].PosA);
  }

  void EgetTab849(int p) {
    Arbejde& a = a_[p];
    // L849 is held as a positive loss, so it is subtracted here, whereas NegA is added to.
    const double t = Modregning(a.PosA352, a.L849);
    if (t <= 0) return;
    a.L849 -= t;
    TagAfGevinst1(p, t);
    f_[p].SaetS(ModregnTab849, t);
    f_[p].SaetS(Rest1EfterTab849, a.PosA);
  }

  void AegtefaelleTab849(int p) {
    const int q = Aegtefaelle(p);
    const double t = Modregning(a_[q].PosA352, a_[p].L849);
    if (t <= 0) return;
    a_[p].L849 -= t;
    TagAfGevinst1(q, t);
    f_[p].SaetS(ModregnTab849FraAegtefaelle, t);
    f_[q].SaetS(ModregnTab849TilAegtefaelle, -t);
    f_[p].SaetS(Rest1EfterAegtefaelleTab849, a_[p].PosA);
    f_[q].SaetS(Rest1EfterAegtefaelleTab849, a_[q].PosA);
  }

  std::uint8_t Kode782(int p) const { return b_.SkatRec.Toggle("0782", p); }

  // The loss 1329/2329 of person p against a gain of person q (q = p for the own offset), within what is
  // left of field 2782 when that is positive; the gain is reduced.
  double Tab329(int p, int q, double& gevinst) {
    Arbejde& a = a_[p];
    double t = Modregning(gevinst, a.L329);
    // The limit is shared by the successive offsets of the person's loss. With 50 left in C782, a
    // loss of 80 and a gain of 100, 50 is offset and later calls get nothing.
    if (a.Har2782) t = std::min(a.C782, t);
    if (t <= 0) return 0;
    a.L329 -= t;
    a.C782 -= t;
    // gevinst refers to E or P1 of person q, so the spouse's offset later meets what the own
    // offset left. PosA is lowered along with it because it contains the same gain.
    gevinst -= t;
    TagAfGevinst1(q, t);
    f_[q].SaetS(Rest1EfterTab329, a_[q].PosA);
    return t;
  }

  void Tab329(int p) {
    const std::uint8_t kode = Kode782(p);
    // Code 1 allows the own offset alone, code 2 the spouse's as well; other codes leave the loss
    // untouched.
    if (kode != 1 && kode != 2) return;
    if (const double t = Tab329(p, p, a_[p].E); t > 0) f_[p].SaetS(ModregnTab329Felt502, t);
    if (const double t = Tab329(p, p, a_[p].P1); t > 0) f_[p].SaetS(ModregnTab329Felt504, t);
  }

  void AegtefaelleTab329() {
    // The entered gain E is used before the derived gain P1, the same order as in the own offset.
    for (int p = 1; p <= 2; ++p) {
      const int q = Aegtefaelle(p);
      if (Kode782(p) != 2) continue;
      if (const double t = Tab329(p, q, a_[q].E); t > 0) {
        f_[p].SaetS(ModregnTab329Felt502FraAegtefaelle, t);
        f_[q].SaetS(ModregnTab329Felt502TilAegtefaelle, -t);
      }
    }
    for (int p = 1; p <= 2; ++p) {
      const int q = Aegtefaelle(p);
      if (Kode782(p) != 2) continue;
      if (const double t = Tab329(p, q, a_[q].P1); t > 0) {
        f_[p].SaetS(ModregnTab329Felt504FraAegtefaelle, t);
        f_[q].SaetS(ModregnTab329Felt504TilAegtefaelle, -t);
      }
    }
  }

  void EgetTab890(int p) {
    Arbejde& a = a_[p];
    // PosB does not yet include this year's group-2 loss, so the carried-forward loss meets the
    // gain before that loss. A loss of 100 against PosB = 60 and PosA352 = 70 takes 60 and then
    // 40.
    double t = Modregning(a.PosB, a.L890);
    if (t > 0) {
      a.L890 -= t;
      a.PosB -= t;
      f_[p].SaetS(ModregnTab890Med2, t);
      f_[p].SaetS(Rest2EfterTab890, a.PosB);
    }
    t = Modregning(a.PosA352, a.L890);
    if (t > 0) {
      a.L890 -= t;
      TagAfGevinst1(p, t);
      f_[p].SaetS(ModregnTab890Med1, t);
      f_[p].SaetS(Rest1EfterTab890, a.PosA);
    }
  }

  void AegtefaelleTab890() {
    // Group-2 gains of the spouse are used before group-1 gains, which is why there are two loops.
    for (int p = 1; p <= 2; ++p) {
      const int q = Aegtefaelle(p);
      const double t = Modregning(a_[q].PosB, a_[p].L890);
      if (t <= 0) continue;
      a_[p].L890 -= t;
      a_[q].PosB -= t;
      f_[p].SaetS(ModregnTab890Fra2Aegtefaelle, t);
      f_[q].SaetS(ModregnTab890Til2Aegtefaelle, -t);
      f_[p].SaetS(Rest2EfterAegtefaelleTab890, a_[p].PosB);
      f_[q].SaetS(Rest2EfterAegtefaelleTab890, a_[q].PosB);
    }
    for (int p = 1; p <= 2; ++p) {
      const int q = Aegtefaelle(p);
      const double t = Modregning(a_[q].PosA352, a_[p].L890);
      if (t <= 0) continue;
      a_[p].L890 -= t;
      TagAfGevinst1(q, t);
      f_[p].SaetS(ModregnTab890Fra1Aegtefaelle, t);
      f_[q].SaetS(ModregnTab890Til1Aegtefaelle, -t);
      f_[p].SaetS(Rest2EfterAegtefaelleTab890, a_[p].PosB);
      f_[q].SaetS(Rest1EfterAegtefaelleTab890, a_[q].PosA);
    }
  }

  // A group-2 loss of person p is covered first by the 0352 part of the group-1 gain of person q, then
  // by the rest of that gain. Answers what was covered.
  double DaekUnderskud2(int p, int q) {
    double iAlt = 0;
    // The loss is a negative PosB, so a PosB of 0 or more covers nothing. Rest352 is lowered here
    // without PosA352, which is why TagAfGevinst1 is not used.
    double t = Modregning(a_[q].Rest352, -a_[p].PosB);
    if (t > 0) {
      a_[p].PosB += t;
      a_[q].PosA -= t;
      a_[q].Rest352 -= t;
      iAlt += t;
      Efter(p, q);
    }
    t = Modregning(a_[q].PosA352, -a_[p].PosB);
    if (t > 0) {
      a_[p].PosB += t;
      TagAfGevinst1(q, t);
      iAlt += t;
      Efter(p, q);
    }
    return iAlt;
  }

  // The remainders after a group-2 loss of p was covered by a gain of q.
  void Efter(int p, int q) {
    if (p == q) {
      f_[p].SaetS(Rest2EfterEget, a_[p].PosB);
      f_[p].SaetS(Rest1EfterUnderskud2, a_[p].PosA);
    } else {
      f_[p].SaetS(Rest2EfterAegtefaelle, a_[p].PosB);
      f_[q].SaetS(Rest1EfterAegtefaelleUnderskud2, a_[q].PosA);
    }
  }

  void EgetUnderskud2(int p) {
    // From here on PosB is gain and loss together, and a negative value is the uncovered loss.
    // With 20 and -50 it becomes -30; Rest352 = 10 and PosA352 = 40 then cover 10 and 20, leaving
    // 0. Doing this earlier would shrink the gain available to L890.
    a_[p].PosB += a_[p].NegB;
    if (const double t = DaekUnderskud2(p, p); t > 0) f_[p].SaetS(Modregn2MedEget, t);
  }

  void AegtefaelleUnderskud2() {
    for (int p = 1; p <= 2; ++p) {
      const int q = Aegtefaelle(p);
      // A group-2 gain of the spouse is used before the group-1 gains below.
      const double t = Modregning(a_[q].PosB, -a_[p].PosB);
      if (t <= 0) continue;
      a_[p].PosB += t;
      a_[q].PosB -= t;
      f_[p].SaetS(ModregnAegtefaelle2, t);
      f_[q].SaetS(ModregnAegtefaelle2, -t);
      f_[p].SaetS(Rest2EfterAegtefaelle2, a_[p].PosB);
      f_[q].SaetS(Rest2EfterAegtefaelle2, a_[q].PosB);
    }
    // Of the two gains of the spouse, the 0352 part is used in a pass of its own before the rest.
    for (int del = 1; del <= 2; ++del) {
      for (int p = 1; p <= 2; ++p) {
        const int q = Aegtefaelle(p);
        // A reference would be lowered by the code below, but t is already fixed by then; PosA is
        // reduced in both passes to stay the sum of its parts.
        double& kilde = del == 1 ? a_[q].Rest352 : a_[q].PosA352;
        const double t = Modregning(kilde, -a_[p].PosB);
        if (t <= 0) continue;
        a_[p].PosB += t;
        a_[q].PosA -= t;
        if (del == 1) a_[q].Rest352 -= t;
        else a_[q].PosA352 -= t;
        // Both passes add to the same cell, so 40 from the 0352 part and 10 from the rest show as
        // 50.
        f_[p].SaetS(Modregn2FraAegtefaelle, f_[p].S(Modregn2FraAegtefaelle) + t);
        f_[q].SaetS(Modregn2TilAegtefaelle, f_[q].S(Modregn2TilAegtefaelle) - t);
        Efter(p, q);
      }
    }
  }

  // A group-1 loss that nothing covered becomes a loss carried forward.
  void NytTab(int p) {
    Arbejde& a = a_[p];
    // PosA can itself be below 0 when other fields are negative. NegA = -20 and PosA = -5 both go
    // to 0, and 25 is added to the loss carried forward. Has to run before Rester, which stores
    // that loss.
    for (double* beloeb : {&a.NegA, &a.PosA}) {
      const double t = std::max(-*beloeb, 0.0);
      if (t <= 0) continue;
      *beloeb += t;
      a.L849 += t;
      f_[p].SaetS(NytAktieTab, f_[p].S(NytAktieTab) + t);
    }
  }

  void Rester(int p) {
    const Celler& f = f_[p];
    const Arbejde& a = a_[p];
    f.SaetS(Aktie1Rest, a.PosA);
    f.SaetS(Aktie2Rest, a.PosB);
    // A group-2 loss that nothing covered stays in PosB, so the base can be negative.
    f.SaetS(sum::AktieGrundlag, a.PosA + a.PosB);
    f.SaetS(Tab849Rest, a.L849);
    f.SaetS(Tab890Rest, a.L890);
    f.Saet(SkatFelt("3849"), a.L849);
    f.Saet(SkatFelt("3890"), a.L890);

    const double afledt1 = f.S(Aktie1Afledt), afledt2 = f.S(Aktie2Afledt);
    f.Saet(SkatFelt("0538"), afledt1 + afledt2);
    // Uses the totals from Start, before the offsets between groups, years and spouses.
    f.Saet(SkatFelt("0537"), f.S(Aktie1IAlt) + f.S(Aktie2IAlt));
    f.SaetS(AktieindkomstIAlt, f(SkatFelt("0537")));
    f.SaetS(AktiePuljeNul, 0);
    f.SaetS(AktiePulje, a.PosA + a.PosB);
    // The derived part cannot exceed what remains of its group: a remainder of 30 with derived
    // income of 50 counts 30.
    f.SaetS(AktieAfledtRest, std::min(a.PosA, afledt1) + std::min(a.PosB, afledt2));
  }

  void Progressionsgraense() {
    PersonPar<double> grundlag, inden, overfoert;
    ParOgPersoner<double> faelles;
    // Needs both persons' bases, so Rester must have finished for both.
    for (int p = 1; p <= 2; ++p) grundlag[p] = f_[p].S(sum::AktieGrundlag);
    FordelProgressionsgraense(b_, grundlag, faelles, inden, overfoert,
                              b_.Aarstabeller.AktieProgressionsgraense.IAar(IndkomstAar));
    for (int p = 1; p <= 2; ++p) {
      const Celler& f = f_[p];
      f.SaetS(AktieUnderGraense, inden[p]);
      f.SaetS(AktieOverfoertGraense, overfoert[p]);
      // faelles includes threshold taken over from the spouse, so only the part beyond that counts
      // as above the limit.
      f.SaetS(AktieOverGraense, grundlag[p] - faelles[p]);
      f.SaetS(AktieFelterIAlt,
              f(SkatFelt("0502")) + f(SkatFelt("0624")) + f(SkatFelt("0312")) + f(SkatFelt("0538")));
    }
  }

  static bool HarNegativtFelt(const Celler& f) {
    static constexpr auto kFelter = SkatFelter<8>("0501 0505 0502 0624 0310 0312 0316 0538");
    return std::any_of(kFelter.begin(), kFelter.end(), [&](Blok felt) { return f(felt) < 0; });
  }

  void AktieSkat(int p) {
    const Celler& f = f_[p];
    const double sats = b_.Aarstabeller.AktieSkatSats.IAar(IndkomstAar);
    // Fields 0551 and 0552 are filled when derived income is at most 0.5; otherwise they are 0,
    // and so is the base of 1005.
    const bool kunIndtastet = f(SkatFelt("0538")) <= 0.5;
    f.Saet(SkatFelt("0551"), kunIndtastet ? f.S(AktieOverGraense) : 0.0);
    f.Saet(SkatFelt("0552"), kunIndtastet ? f.S(AktieFelterIAlt) : 0.0);
    const double skat1004 = base::RoundByMode(1, f(SkatFelt("0316")) * sats + f(SkatFelt("0310")) * sats +
                                                     f(SkatFelt("0505")) * sats + f(SkatFelt("0501")) * sats);
    f.Saet(SkatFelt("1004"), skat1004);
    f.Saet(SkatFelt("1005"), base::RoundByMode(1, f(SkatFelt("0551")) * sats));
    // Being married is enough for the spouse's fields to count here, without the further
    // conditions of ErAegtefaeller. Field 0538 is among those tested, so Rester must have run for
    // both.
    const bool negativ = HarNegativtFelt(f) || (b_.Param.Gift && HarNegativtFelt(f.Aegtefaelle()));
    f.Saet(SkatFelt("0553"), negativ ? skat1004 : 0.0);
  }

  Beregning& b_;
  bool aegtefaeller_;
  PersonPar<Celler> f_;
  PersonPar<Arbejde> a_;
};

}  // namespace

// The working amounts live for one call, so nothing carries over between columns except through
// the cells.
void BeregnPersonGrundlag(Beregning& b, int kolonne) { AktieBeregning(b, kolonne).Beregn(); }

void FordelProgressionsgraense(const Beregning& b, const PersonPar<double>& grundlag, ParOgPersoner<double>& faelles,
                               PersonPar<double>& inden, PersonPar<double>& overfoert, double graense) {
  const double b1 = grundlag[1], b2 = grundlag[2];
  const auto afrund = [](double x) { return base::RoundByMode(1, x); };
  if (ErAegtefaeller(b.Param) && b1 + b2 >= 0) {
    // Couple with a joint base of at least 0. With a limit of 50 and bases of 80 and 10, the joint
    // part is 90; the own parts are 50 and 10, and person 1 is then raised to 80, of which 30 is
    // transferred.
    faelles[0] = std::min(std::max(b1 + b2, 0.0), 2 * graense);
    for (int p = 1; p <= 2; ++p) {
      faelles[p] = std::min(std::max(grundlag[p], 0.0), graense);
      inden[p] = afrund(faelles[p]);
    }
    // The larger base takes what the other leaves of the doubled limit; person 1 on equal bases.
    if (b2 <= b1) faelles[1] = faelles[0] - faelles[2];
    else faelles[2] = faelles[0] - faelles[1];
    // inden was fixed before the larger base was raised, so the difference is the threshold taken
    // over, plus any rounding.
    for (int p = 1; p <= 2; ++p) overfoert[p] = faelles[p] - inden[p];
  } else if (ErAegtefaeller(b.Param)) {
    faelles[0] = std::max(std::min(b1 + b2, 0.0), -2 * graense);
    for (int p = 1; p <= 2; ++p) {
      // The sum is below 0 in this branch, so the division is defined. Bases of -90 and -30 with a
      // limit of 50 give a joint -100, shared as -75 and -25; person 1 keeps -50 and has -25
      // transferred.
      faelles[p] = faelles[0] * grundlag[p] / (b1 + b2);
      inden[p] = afrund(std::max(faelles[p], -graense));
      overfoert[p] = faelles[p] - inden[p];
    }
  } else {
    for (int p = 1; p <= 2; ++p) {
      const double x = grundlag[p];
      // Without a spouse the base is held between -graense and graense, and nothing is
      // transferred.
      faelles[p] = x > 0 ? std::min(std::max(x, 0.0), graense) : std::max(std::min(x, 0.0), -graense);
      inden[p] = afrund(faelles[p]);
      overfoert[p] = 0;
    }
  }
}

}  // namespace quarel::tax_calc
