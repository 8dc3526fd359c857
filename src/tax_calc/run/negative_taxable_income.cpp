#include "tax_calc/run/negative_taxable_income.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/numbers.h"
#include "tax_calc/run/run_helpers.h"

namespace quarel::tax_calc {
namespace {

using std::max;
using std::min;

// A person's deficit valued at the person's rate, with (V3, V4) and without (V1, V2) field 2085, and
// with (V2, V4) and without (V1, V3) derived sum 44; the state taxes are added for a whole-year person.
struct SkatteVaerdier {
  PersonPar<double> V1, V2, V3, V4;
};
using VaerdiFelt = PersonPar<double> SkatteVaerdier::*;
using VaerdiFelter = std::span<const VaerdiFelt>;
// The tax values that a set-off changes: all four, or V1 and V3 in the second round.
constexpr VaerdiFelt AlleV[] = {&SkatteVaerdier::V1, &SkatteVaerdier::V2, &SkatteVaerdier::V3, &SkatteVaerdier::V4};
constexpr VaerdiFelt V1ogV3[] = {&SkatteVaerdier::V1, &SkatteVaerdier::V3};

// The values that every pass starts from again.
struct PassStart {
  PersonPar<double> hel, del, helUden2085, delUden2085, aktieVaerdi, modtaget, rest3, rest, rest2, sum222;
};

class NegativSkattepligtig {
 public:
  NegativSkattepligtig(Beregning& b, int foerst, int anden)
      : b_(b), a_(b.Arbejd), g_(b.PersonGrundlag), foerst_(foerst), anden_(anden), samb_(b.Param.Sambeskatning != 0) {}

  void Koer() {
    a_.AntalPersonerIKoersel = samb_ ? 2 : 1;
    antal_ = a_.AntalPersonerIKoersel;
    SamlStatsskatter();
    for (int p = 1; p <= 2; ++p) r_[p] = ProportionalSats(b_, p);

    const PassStart start = Gem();
    for (int pass = 1; pass <= 2; ++pass) {
      Gendan(start);
      if (samb_ && (g_.Felt2085[1] > 0.5 || g_.Felt2085[2] > 0.5)) FordelUnderskudFelt2085();
      SamlStatsskatter();
      ModregnUnderskudsvaerdi();
    }
    Afslut();
  }

 private:
  bool Delaar(int p) const { return g_.DelaarsPerson[p] != 0; }
  bool Forsker2(int p) const {
    return b_.Param.Forskerordning[p] == 2 || (samb_ && b_.Param.Forskerordning[Aegtefaelle(p)] == 2);
  }
  double Sum222(int p) const { return b_.Summer(sum::Sum222, p, 1); }
  void SaetSum222(int p, double v) { b_.Summer.Saet(sum::Sum222, p, 1, v); }

  // Calls f(field of the work record, its saved copy) for every field that a pass starts from again.
  template <class Start, class F>
  void PassFelter(Start& start, F f) {
    f(a_.SkattepligtigIndkomstHel, start.hel);
    f(a_.SkattepligtigIndkomstDel, start.del);
    f(a_.SkplHelUdenFelt2085, start.helUden2085);
    f(a_.SkplDelUdenFelt2085, start.delUden2085);
    f(a_.UnderskudAktieskatVaerdi, start.aktieVaerdi);
    f(a_.UnderskudModtaget, start.modtaget);
    f(a_.RestPersonfradragIII, start.rest3);
    f(a_.RestPersonfradrag, start.rest);
    f(a_.RestPersonfradragII, start.rest2);
  }

  PassStart Gem() {
    PassStart s;
    PassFelter(s, [](const PersonPar<double>& felt, PersonPar<double>& gemt) { gemt = felt; });
    for (int p = 1; p <= 2; ++p) s.sum222[p] = Sum222(p);
    return s;
  }

  void Gendan(const PassStart& s) {
    PassFelter(s, [](PersonPar<double>& felt, const PersonPar<double>& gemt) { felt = gemt; });
    for (int p = 1; p <= 2; ++p) SaetSum222(p, s.sum222[p]);
  }

  // A: the state taxes that a deficit's value may be set against; S: A plus the high-rate share tax.
  void SamlStatsskatter() {
    PersonPar<double> stat;
    for (int p = 1; p <= 2; ++p) stat[p] = a_.Bundskat[p] + a_.Topskat[p] + a_.Udligningsskat[p];
    if (!samb_) {
      stats_[1] = stat[1];
      stats_[2] = 0;
    } else if (b_.Param.Nygift != 0) {
      stats_ = stat;
    } else {
      // The second spouse's state taxes never count below 0.
      stats_[foerst_] = stat[foerst_];
      stats_[anden_] = max(stat[anden_], 0.0);
    }
    for (int p = 1; p <= 2; ++p) {
      if (Delaar(p)) stats_[p] = 0;
      statsOgAktie_[p] = a_.AktieskatHoejEfterDeling[p] + stats_[p];
    }
  }

  // Moves ahead of the set-off the part of a deficit that field 2085 does not explain.
  void FordelUnderskudFelt2085() {
    for (int p = 1; p <= 2; ++p) {
      a_.SkplHelUdenFelt2085[p] = a_.SkattepligtigIndkomstHel[p] - g_.Felt2085[p];
      a_.SkplDelUdenFelt2085[p] = a_.SkattepligtigIndkomstDel[p] - g_.Felt2085[p];
    }
    for (int p = 1; p <= 2; ++p) {
      double k = Kvotient(max(statsOgAktie_[p], 0.0), r_[p]);
      k = min(-min(a_.SkattepligtigIndkomstHel[p], 0.0), k);
      k = min(-min(a_.SkattepligtigIndkomstDel[p], 0.0), k);
      daekket_[p] = k;
      a_.UnderskudAktieskatVaerdi[p] += max(k * r_[p] - stats_[p], 0.0);
      a_.UnderskudModtaget[p] = 0;
    }
    for (int p = 1; p <= 2; ++p) {
      underskud_[p] = -min(a_.SkattepligtigIndkomstHel[p], 0.0);
      underskudUden2085_[p] = -min(a_.SkplHelUdenFelt2085[p], 0.0);
      flytbart_[p] = max(underskudUden2085_[p] - underskud_[p], 0.0);
      if (Forsker2(p)) flytbart_[p] = min(flytbart_[p], Sum222(p));
      a_.RestPersonfradragIII[p] = underskudUden2085_[p];
    }
    for (int p = 1; p <= 2; ++p) {
      if (a_.SkplHelUdenFelt2085[p] >= -0.5) continue;
      const int s = Aegtefaelle(p);
      double y = min(max(a_.SkplHelUdenFelt2085[s], 0.0), underskudUden2085_[p]);
      y = max(y - max(underskud_[p] - max(daekket_[p], 0.0), 0.0), 0.0);
      y = min(flytbart_[p], y);
      if (Delaar(p)) {
        const double z = -min(a_.SkplDelUdenFelt2085[p], 0.0);
        const double givet = -a_.ParOverfoertBeloebDel[p];
        const double f = givet <= 0 ? 0 : min(z / givet, 1.0);
        a_.RestPersonfradragIII[p] = (1 - f) * a_.RestPersonfradragIII[p];
      }
      a_.UnderskudModtaget[s] =
          min(max(a_.SkplDelUdenFelt2085[s], 0.0), min(max(a_.SkplHelUdenFelt2085[s], 0.0), y));
      a_.RestPersonfradragIII[p] -= a_.UnderskudModtaget[s];
    }
  }

  void LaegTil(VaerdiFelter vaerdier, int p, double c) {
    for (VaerdiFelt v : vaerdier) (v_.*v)[p] += c;
  }

  // The amount moved from p to the spouse, capped for the researcher scheme.
  double ForskerLoft(int p, double w) {
    if (b_.Param.Forskerordning[p] == 2 || b_.Param.Forskerordning[Aegtefaelle(p)] == 2) {
      w = min(Sum222(p), w);
      SaetSum222(p, Sum222(p) - w);
    }
    return w;
  }

  double LedigAktieskat(int p) const { return max(a_.AktieskatHoejEfterDeling[p] - brugtAktie_[p], 0.0); }

  // The person's own high-rate share tax covers a negative tax value.
  void EgenAktieskat(const PersonPar<double>& test, VaerdiFelter vaerdier) {
    for (int p = 1; p <= antal_; ++p) {
      if (test[p] >= 0) continue;
      const double u = min(-test[p], LedigAktieskat(p));
      LaegTil(vaerdier, p, u);
      brugtAktie_[p] += u;
      a_.AktieskatDaekningEgen[p] += Kvotient(u, r_[p]);
    }
  }

  // The spouse's positive tax value takes over a negative one; the first round may take the spouse's
  // whole positive income, the second what the first left of it.
  void OverfoerTilAegtefaelle(const PersonPar<double>& test, VaerdiFelter vaerdier, bool foersteRunde) {
    for (int p = 1; p <= 2; ++p) {
      const int s = Aegtefaelle(p);
      if (!(test[p] < 0 && test[s] > 0)) continue;
      double w = max(min(Kvotient(std::fabs(test[p]), r_[p]), Kvotient(test[s], r_[s])), 0.0);
      const double rum = foersteRunde ? grundlagUden2085_[s] : grundlagUden2085_[s] - a_.ParOverfoertBeloebDel[s];
      w = min(max(rum, 0.0), w);
      w = ForskerLoft(p, w);
      const double c = w * r_[p];
      LaegTil(vaerdier, p, c);
      LaegTil(vaerdier, s, -c);
      a_.ParOverfoertBeloebDel[p] -= w;
      a_.ParOverfoertBeloebDel[s] += w;
      // Between two part-year persons the whole-year figure is the giver's amount for a whole year.
      const double hel = foersteRunde && Delaar(p) && Delaar(s) ? Kvotient(w * 365, g_.DageIPerioden[p]) : w;
      a_.ParOverfoertBeloeb[p] -= hel;
      a_.ParOverfoertBeloeb[s] += hel;
    }
  }

  // The person's high-rate share tax covers the spouse's negative tax value.
  void AegtefaellesAktieskat(const PersonPar<double>& test, VaerdiFelter vaerdier, bool foersteRunde) {
    for (int p = 1; p <= 2; ++p) {
      const int s = Aegtefaelle(p);
      if (test[s] >= 0) continue;
      const double u = min(max(-(max(test[p], 0.0) + test[s]), 0.0), LedigAktieskat(p));
      LaegTil(vaerdier, s, u);
      brugtAktie_[p] += u;
      if (!foersteRunde) {
        a_.RestPersonfradragIII[s] = max(a_.RestPersonfradragIII[s] - Kvotient(u, r_[p]), 0.0);
      }
      a_.AktieskatDaekningAegtefaelle[p] += Kvotient(u, r_[p]);
    }
  }

  void ModregnUnderskudsvaerdi() {
    PersonPar<double> m3;
    brugtAktie_ = grundlag_ = grundlagUden2085_ = PersonPar<double>{};
    v_ = SkatteVaerdier{};
    for (int p = 1; p <= antal_; ++p) {
      a_.ParOverfoertBeloebDel[p] = 0;
      a_.ParOverfoertBeloeb[p] = 0;
      a_.AktieskatDaekningEgen[p] = 0;
      a_.AktieskatDaekningEgenVaerdi[p] = 0;
      a_.AktieskatDaekningAegtefaelle[p] = 0;
      a_.AktieskatDaekningAegtefaelleVaerdi[p] = 0;
    }
    for (int p = 1; p <= 2; ++p) {
      const int s = Aegtefaelle(p);
      const double mp = a_.UnderskudModtaget[p];
      const double ms = a_.UnderskudModtaget[s];
      double& hel = a_.SkattepligtigIndkomstHel[p];
      double& del = a_.SkattepligtigIndkomstDel[p];
      hel += g_.Sum44[p];
      del += g_.Sum44[p];
      a_.SkplHelUdenFelt2085[p] = hel - g_.Felt2085[p] + ms - mp;
      a_.SkplDelUdenFelt2085[p] = del - g_.Felt2085[p] + ms - mp;
      hel -= mp;
      del -= mp;
    }
    for (int p = 1; p <= antal_; ++p) {
      grundlag_[p] = Delaar(p) ? a_.SkattepligtigIndkomstDel[p] : a_.SkattepligtigIndkomstHel[p];
      grundlagUden2085_[p] = Delaar(p) ? a_.SkplDelUdenFelt2085[p] : a_.SkplHelUdenFelt2085[p];
      v_.V1[p] = (grundlagUden2085_[p] - g_.Sum44[p]) * r_[p];
      v_.V2[p] = grundlagUden2085_[p] * r_[p];
      v_.V3[p] = (grundlag_[p] - g_.Sum44[p]) * r_[p];
      v_.V4[p] = grundlag_[p] * r_[p];
    }
    for (int p = 1; p <= antal_; ++p) {
      m3[p] = min(v_.V3[p], 0.0);
      if (!Delaar(p)) LaegTil(AlleV, p, stats_[p]);
    }

    EgenAktieskat(v_.V4, AlleV);
    if (samb_) {
      OverfoerTilAegtefaelle(v_.V2, AlleV, true);
      AegtefaellesAktieskat(v_.V4, AlleV, true);
    }
    EgenAktieskat(v_.V3, V1ogV3);
    if (samb_) {
      OverfoerTilAegtefaelle(v_.V1, V1ogV3, false);
      AegtefaellesAktieskat(v_.V1, V1ogV3, false);
    }
    for (int p = 1; p <= antal_; ++p) {
      a_.AktieskatDaekningEgenVaerdi[p] = a_.AktieskatDaekningEgen[p] * r_[p];
      if (samb_) a_.AktieskatDaekningAegtefaelleVaerdi[p] = a_.AktieskatDaekningAegtefaelle[p] * r_[p];
    }
    for (int p = 1; p <= antal_; ++p) {
      if (r_[p] == 0) {
        a_.RestPersonfradrag[p] = 0;
        a_.RestPersonfradragII[p] = 0;
        a_.RestPersonfradragIII[p] = 0;
        continue;
      }
      a_.RestPersonfradrag[p] = -v_.V3[p] / r_[p];
      a_.RestPersonfradragII[p] = -v_.V2[p] / r_[p];
      a_.RestPersonfradragIII[p] -= max((min(v_.V3[p], 0.0) - m3[p]) / r_[p], 0.0);
    }
    for (int p = 1; p <= 2; ++p) {
      a_.SkattepligtigIndkomstHel[p] -= g_.Sum44[p];
      a_.SkattepligtigIndkomstDel[p] -= g_.Sum44[p];
    }
  }

  // The taxable incomes as the rest of the run uses them.
  void Afslut() {
    for (int p = 1; p <= antal_; ++p) {
      double& flyttet = a_.ParOverfoertBeloeb[p];
      if (flyttet < 0 && a_.Sum44Overskud[p] > 0) flyttet += min(a_.Sum44Overskud[p], -flyttet);
      a_.RestPersonfradrag[p] = max(a_.RestPersonfradrag[p], 0.0);
      a_.RestPersonfradragII[p] = max(a_.RestPersonfradragII[p], 0.0);
      double& hel = a_.SkattepligtigIndkomstHel[p];
      double& del = a_.SkattepligtigIndkomstDel[p];
      if (!Delaar(p)) {
        hel = base::ZeroIfTiny(hel - flyttet + a_.RestPersonfradrag[p]);
      } else if (hel >= 0 || hel - flyttet <= 0) {
        hel = base::ZeroIfTiny(hel - flyttet);
      } else {
        hel = 0;
      }
      del = base::ZeroIfTiny(del - a_.ParOverfoertBeloebDel[p] + a_.RestPersonfradrag[p]);
      if (Delaar(p) && hel < 0 && del <= 0) hel = 0;
    }
  }

  Beregning& b_;
  BeregnArbejdsRec& a_;
  const PersonGrundlagRec& g_;
  const int foerst_, anden_;
  const bool samb_;
  int antal_ = 1;
  PersonPar<double> r_, stats_, statsOgAktie_;
  // Of the pre-transfer: the deficit that the own taxes cover, the deficits with and without field
  // 2085, and how much of the difference may move.
  PersonPar<double> daekket_, underskud_, underskudUden2085_, flytbart_;
  // Of one pass: the tax values V1 to V4, the high-rate share tax used so far, and the taxable income
  // with and without field 2085 that the values were formed from.
  SkatteVaerdier v_;
  PersonPar<double> brugtAktie_, grundlag_, grundlagUden2085_;
};

}  // namespace

void ModregnNegativSkattepligtigIndkomst(Beregning& b, int foerst, int anden) {
  NegativSkattepligtig(b, foerst, anden).Koer();
}

}  // namespace quarel::tax_calc
