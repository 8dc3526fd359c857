#include "tax_calc/core/calc_driver.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/numbers.h"
#include "customer_data/udland_rec.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_chain.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/carried_deficits.h"
#include "tax_calc/core/contribution_lines.h"
#include "tax_calc/core/estate.h"
#include "tax_calc/core/residual_tax.h"
#include "tax_calc/core/stage_snapshots.h"
#include "tax_calc/foreign/udland_lempelse.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_calc/results/summary.h"
#include "tax_calc/run/allowance_transfer.h"
#include "tax_calc/run/allowance_value.h"
#include "tax_calc/run/green_check.h"
#include "tax_calc/run/income_tax_run.h"
#include "tax_calc/run/part_year.h"
#include "tax_calc/run/property_tax.h"
#include "tax_calc/run/share_tax_setoff.h"
#include "tax_calc/run/tax_card.h"
#include "tax_calc/sums/beregn_summer.h"
#include "tax_calc/sums/loft_beloeb.h"
#include "tax_calc/sums/person_base.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {
namespace {

double R(double x) { return base::RoundByMode(1, x); }

using Felt = double ResultatPerson::*;

// The busy cursor while it lives, also when a step throws.
class Optaget {
 public:
  Optaget() { platform::userInteraction().setBusy(true); }
  ~Optaget() { platform::userInteraction().setBusy(false); }
  Optaget(const Optaget&) = delete;
  Optaget& operator=(const Optaget&) = delete;
};

// The person-1 entries of the run variables that a separately taxed person 2 keeps.
struct KoerselsVaerdier {
  double AmtsSkatSats, KommuneSkatSats, KirkeSkatSats, LoftOverskridelsePI, LoftOverskridelseKI, SatsVaerdiBund,
      SatsVaerdiSund, SatsVaerdiKomm;
};

KoerselsVaerdier GemKoerselsVaerdier(const KoerselsSatser& s, int p) {
  return {s.AmtsSkatSats[p],        s.KommuneSkatSats[p],     s.KirkeSkatSats[p],  s.LoftOverskridelsePI[p],
          s.LoftOverskridelseKI[p], s.SatsVaerdiBund[p],      s.SatsVaerdiSund[p], s.SatsVaerdiKomm[p]};
}

void SaetKoerselsVaerdier(KoerselsSatser& s, int p, const KoerselsVaerdier& v) {
  s.AmtsSkatSats[p] = v.AmtsSkatSats;
  s.KommuneSkatSats[p] = v.KommuneSkatSats;
  s.KirkeSkatSats[p] = v.KirkeSkatSats;
  s.LoftOverskridelsePI[p] = v.LoftOverskridelsePI;
  s.LoftOverskridelseKI[p] = v.LoftOverskridelseKI;
  s.SatsVaerdiBund[p] = v.SatsVaerdiBund;
  s.SatsVaerdiSund[p] = v.SatsVaerdiSund;
  s.SatsVaerdiKomm[p] = v.SatsVaerdiKomm;
}

// The share-dividend relief of a person split over the three share taxes: a on the low-rate tax, b on the
// further share tax, c on the high-rate tax; T = a + b + c.
struct AktieDeling {
  double a = 0, b = 0, c = 0, T = 0;
};

// What one BeregnKerne keeps between its steps.
struct KerneTilstand {
  UdlandLempelseResultat Pass1, Pass2;
  PersonPar<AktieDeling> Aktie;
};

// 1. The base run: one run of the persons taxed together, or two of the persons taxed separately.
void GrundKoersel(Beregning& b, std::uint16_t aar, std::uint8_t simPerson, std::uint8_t simType, double simBeloeb) {
  const BeregnParamRec& param = b.Param;
  if (param.Sambeskatning != 0 || (param.Gift == 0 && param.Samboende == 0)) {
    BeregnPersonSkat(b, 1, 1, aar, simPerson, simType, simBeloeb);
    if (param.Sambeskatning != 0) {
      BeregnPersonSkat(b, 2, 2, aar, simPerson, simType, simBeloeb);
    } else {
      NulstilPersonGrundlag(b, 2, true);
    }
    BeregnIndkomstskat(b, b.R3, 1, aar);
    return;
  }
  // Person 2 alone in slot 1 first; its block, work values and rates move to the second entries after
  // person 1's run.
  BeregnPersonSkat(b, 1, 2, aar, simPerson, simType, simBeloeb);
  NulstilPersonGrundlag(b, 2, true);
  BeregnIndkomstskat(b, b.R3, 2, aar);
  const ResultatPerson blok2 = b.R3[1];
  const BeregnArbejdsRec arbejd2 = b.Arbejd;
  const KoerselsVaerdier vaerdier2 = GemKoerselsVaerdier(b.Koerselssatser, 1);

  BeregnPersonSkat(b, 1, 1, aar, simPerson, simType, simBeloeb);
  NulstilPersonGrundlag(b, 2, true);
  BeregnIndkomstskat(b, b.R3, 1, aar);
  b.R3[2] = blok2;
  FlytArbejdsPerson(1, 2, b.Arbejd, arbejd2);
  SaetKoerselsVaerdier(b.Koerselssatser, 2, vaerdier2);
}

void FyldUdlandGrundlagFraR3(Beregning& b) {
  FyldUdlandGrundlag(b, 2, b.Udland->Grundlag, b.R3);
  FyldUdlandGrundlag(b, 1, b.Udland->Grundlag, b.R3);
}

// The survivor s and the deceased person d of an undivided estate; false without one, or when the
// parameters do not name both.
bool UskiftetBoParter(const BeregnParamRec& param, int& s, int& d) {
  s = param.EfterlevendePerson;
  d = param.AfdoedPerson;
  return param.UskiftetBo != 0 && (s == 1 || s == 2) && (d == 1 || d == 2) && s != d;
}

// Under an undivided estate the survivor carries both persons' relief and the deceased none.
void LempelseTilEfterlevende(const BeregnParamRec& param, UdlandLempelseResultat& ud) {
  int s = 0, d = 0;
  if (!UskiftetBoParter(param, s, d)) return;
  const auto flyt = [&](PersonPar<double>& v) {
    v[s] += v[d];
    v[d] = 0;
  };
  for (PersonPar<double>& e : ud.Elementer.Element) flyt(e);
  flyt(ud.Lempelse);
  flyt(ud.AMBidragLempelse);
  flyt(ud.AktieLempelse);
  flyt(ud.VirkOrdningLempelse);
}

// A relief pass on a fresh copy of the customer's foreign-income record.
void LempelsesPass(Beregning& b, bool foerste, UdlandLempelseResultat& ud) {
  auto rec = std::make_unique<customer_data::UdlandRecType>();
  HentUdlandRecordFraKunde(b, *rec);
  const BeregnParamRec& param = b.Param;
  const PersonPar<bool> med{{b.PersonGrundlag.PersonMedIBeregning[1] != 0,
                             b.PersonGrundlag.PersonMedIBeregning[2] != 0 && (param.Gift != 0 || param.Samboende != 0)}};
  const PersonPar<std::uint8_t> ordning{{b.SkatRec.Toggle("0184", 1), b.SkatRec.Toggle("0184", 2)}};
  BeregnUdlandLempelse(b, *rec, b.Udland->Grundlag, med, ordning, foerste, !foerste, ud);
  LempelseTilEfterlevende(param, ud);
}

// The share-dividend relief of each person split over the share taxes of R3 in proportion to them.
void DelAktieLempelse(Beregning& b, KerneTilstand& t) {
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = b.R3[p];
    AktieDeling& d = t.Aktie[p];
    d.T = t.Pass1.AktieLempelse[p];
    const double ialt = r.AktieskatH + r.AktieskatL + r.AktieskatAndenDel;
    if (ialt != 0) {
      d.a = R(d.T / ialt * r.AktieskatL);
      d.b = R(d.T / ialt * r.AktieskatAndenDel);
    }
    d.c = R(d.T - d.a - d.b);
    d.a = std::max(0.0, std::min(d.a, r.AktieskatL));
    d.b = std::max(0.0, std::min(d.b, r.AktieskatAndenDel));
    d.c = std::max(0.0, std::min(d.c, r.AktieskatH));
    d.T = d.a + d.b + d.c;
    t.Pass1.AktieLempelse[p] = d.T;
    r.AktieskatL -= d.a;
    r.AktieskatAndenDel -= d.b;
    double& hoej = b.Arbejd.AktieskatHoejEfterDeling[p];
    hoej = std::max(0.0, hoej - d.c);
  }
}

// The relief elements off the run's taxes.
void TraekLempelseFra(BeregnArbejdsRec& a, const UdlandLempelseResultat& ud) {
  for (int p = 1; p <= 2; ++p) {
    const LempelsesBlok& e = ud.Elementer;
    a.Bundskat[p] -= e[0][p];
    a.Sundhedsbidrag[p] -= e[1][p];
    a.Topskat[p] -= e[2][p];
    a.Udligningsskat[p] -= e[3][p];
    a.Kommuneskat[p] -= e[4][p];
    a.Kirkeskat[p] -= e[5][p];
    a.AktieskatHoejEfterDeling[p] -= e[9][p];
  }
}

// f on the person's block of R3, and of R1 for a person who is not part-year (a part-year person's R1
// waits for the whole-year copy).
template <class F>
void IR3OgHelaarsR1(Beregning& b, int p, F&& f) {
  f(b.R3[p]);
  if (b.PersonGrundlag.DelaarsPerson[p] == 0) f(b.R1[p]);
}

// The seven rounded taxes of the run.
void SkrivSkatter(Beregning& b) {
  const BeregnArbejdsRec& a = b.Arbejd;
  for (int p = 1; p <= 2; ++p) {
    IR3OgHelaarsR1(b, p, [&](ResultatPerson& r) {
      r.BundSkat = R(a.Bundskat[p]);
      r.SundSkat = R(a.Sundhedsbidrag[p]);
      r.UdlignSkat = R(a.Udligningsskat[p]);
      r.TopSkat = R(a.Topskat[p]);
      r.KommSkat = R(a.Kommuneskat[p]);
      r.KirkeSkat = R(a.Kirkeskat[p]);
      r.AktieskatH = R(a.AktieskatHoejEfterDeling[p]);
    });
  }
}

void FoersteLempelsesPass(Beregning& b, KerneTilstand& t) {
  LempelsesPass(b, true, t.Pass1);
  DelAktieLempelse(b, t);
  TraekLempelseFra(b.Arbejd, t.Pass1);
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = b.R3[p];
    const std::uint8_t ordning = b.SkatRec.Toggle("0184", p);
    r.UdlLempVSOSkat = ordning == 1 ? R(t.Pass1.VirkOrdningLempelse[p]) : 0;
    r.UdlLempKAOSkat = ordning == 2 ? R(t.Pass1.VirkOrdningLempelse[p]) : 0;
    r.VirkSkat1 -= r.UdlLempVSOSkat;
    r.VirkSkat2 -= r.UdlLempKAOSkat;
  }
  SkrivSkatter(b);
}

// The taxes before the value of the personal allowance, unrounded.
void GemFoerPersonfradrag(Beregning& b) {
  const BeregnArbejdsRec& a = b.Arbejd;
  for (int p = 1; p <= 2; ++p) {
    IR3OgHelaarsR1(b, p, [&](ResultatPerson& r) {
      r.BundSkatFoerPF = a.Bundskat[p];
      r.SundSkatFoerPF = a.Sundhedsbidrag[p];
      r.UdligningsskatUafrundet = a.Udligningsskat[p];
      r.TopskatUafrundet = a.Topskat[p];
      r.TopSkatFoerPF = a.Topskat[p] + a.SkraaLoftPI[p] + a.SkraaLoftKI[p];
      r.KomSkatFoerPF = a.Kommuneskat[p];
      r.KirkeSkatFoerPF = a.Kirkeskat[p];
      r.UdbSkatHighFoerPF = a.AktieskatHoejEfterDeling[p];
      r.TopskatPIEfterLoft = a.TopskatFuldSats[p] - a.SkraaLoftPI[p];
      r.TopskatKIEfterLoft = R(a.TopskatKapital[p]) - a.SkraaLoftKI[p];
    });
  }
}

// The first pass's relief given back to the caps that the second pass reads (part-year column).
void GivLempelseTilbage(Beregning& b, const UdlandLempelseResultat& pass1) {
  UdlandGrundlagRec& g = b.Udland->Grundlag;
  const LempelsesBlok& e = pass1.Elementer;
  for (int p = 1; p <= 2; ++p) {
    g[25](p, 1) += e[10][p];
    g[26](p, 1) += e[0][p];
    g[27](p, 1) += e[1][p];
    g[28](p, 1) += e[2][p];
    g[31](p, 1) += e[3][p];
    g[33](p, 1) += e[4][p];
    g[35](p, 1) += e[5][p];
    g[36](p, 1) += e[6][p];
    const ResultatPerson& r1 = b.R1[p];
    const double d = r1.TopSkatTrinB - r1.TopSkatTrinX;
    g[r1.TopskatFuldSatsRes > 0.5 ? 29 : 30](p, 1) -= d;
  }
}

// What the part-year conversion took off the taxes, in whole kroner (stage C less stage D of the third
// record), so that the tax summaries, which start from the whole-year taxes, add up to the part-year tax;
// and the factor by which the part-year amounts were made whole-year amounts. Kept in the whole-year
// record as well, where the statements read them.
void GemDelaarsNedslag(Beregning& b) {
  using P = ResultatPerson;
  for (int p = 1; p <= 2; ++p) {
    const std::int32_t dage = b.PersonGrundlag.DageIPerioden[p];
    const double faktor = dage > 0 ? 365.0 / dage : 0;
    const P& r = b.R3[p];
    const double stat = r.BundSkatTrinC - r.BundSkatTrinD + r.TopSkatTrinC - r.TopSkatTrinD + r.UdlignSkatTrinC -
                        r.UdlignSkatTrinD;
    const double komm = r.SundSkatTrinC - r.SundSkatTrinD + r.KommSkatTrinC - r.KommSkatTrinD + r.KirkeSkatTrinC -
                        r.KirkeSkatTrinD;
    for (ResultatRec* rec : {&b.R1, &b.R3}) {
      (*rec)[p].DelaarsNedslagStat = stat;
      (*rec)[p].DelaarsNedslagKomm = komm;
      (*rec)[p].Omregningsfaktor = faktor;
    }
  }
}

// The reduction for negative capital income and the compensation set off, as the whole-krone taxes fell
// by them (stages E to F and F to G): a reduction spread over several taxes would otherwise be shown a
// krone off the taxes it left.
void GemNedslagIHeleKroner(Beregning& b) {
  using P = ResultatPerson;
  struct Kaede {
    Felt e, f, g;
  };
  static constexpr Kaede Skatter[] = {
      {&P::BundSkatTrinE, &P::BundSkatTrinF, &P::BundSkatTrinG},
      {&P::TopSkatTrinE, &P::TopSkatTrinF, &P::TopSkatTrinG},
      {&P::SundSkatTrinE, &P::SundSkatTrinF, &P::SundSkatTrinG},
      {&P::KommSkatTrinE, &P::KommSkatTrinF, &P::KommSkatTrinG},
      {&P::KirkeSkatTrinE, &P::KirkeSkatTrinF, &P::KirkeSkatTrinG}};
  for (int p = 1; p <= 2; ++p) {
    P& r = b.R3[p];
    double nedslag = 0, kompensation = 0;
    for (const Kaede& k : Skatter) {
      nedslag += r.*k.e - r.*k.f;
      kompensation += r.*k.f - r.*k.g;
    }
    if (std::abs(nedslag - r.NedslagNegativKapital) <= 1) r.NedslagNegativKapital = nedslag;
    if (std::abs(kompensation - r.KompensationBrugt) <= 1) r.KompensationBrugt = kompensation;
  }
}

void DoedsboForskelle(Beregning& b) {
  static constexpr std::pair<Felt, Felt> Felter[] = {
      {&ResultatPerson::BundSkatDoedsbo, &ResultatPerson::BundSkat},
      {&ResultatPerson::SundSkatDoedsbo, &ResultatPerson::SundSkat},
      {&ResultatPerson::UdlignSkatDoedsbo, &ResultatPerson::UdlignSkat},
      {&ResultatPerson::TopSkatDoedsbo, &ResultatPerson::TopSkat},
      {&ResultatPerson::KommSkatDoedsbo, &ResultatPerson::KommSkat},
      {&ResultatPerson::KirkeSkatDoedsbo, &ResultatPerson::KirkeSkat},
      {&ResultatPerson::AktieskatHDoedsbo, &ResultatPerson::AktieskatH}};
  for (int p = 1; p <= 2; ++p) {
    for (const auto& [doedsbo, skat] : Felter) b.R3[p].*doedsbo = b.R3[p].*skat - b.R2[p].*skat;
  }
}

// The taxes of R2 from R3 when there is no undivided estate.
void R2FraR3(Beregning& b) {
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r2 = b.R2[p];
    const ResultatPerson& r3 = b.R3[p];
    for (const Felt f : {&ResultatPerson::BundSkat, &ResultatPerson::SundSkat, &ResultatPerson::TopSkat,
                         &ResultatPerson::KommSkat, &ResultatPerson::KirkeSkat}) {
      r2.*f = R(r3.*f);
    }
    r2.AktieskatHFoerDeling = R(r3.AktieskatH);
  }
}

void LempelseOgEndeligSkat(Beregning& b, const KerneTilstand& t) {
  const bool begraenset = b.Stamdata.FBegrSkpl();
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = b.R3[p];
    const AktieDeling& d = t.Aktie[p];
    r.LempelseIAlt = R(t.Pass1.Lempelse[p] + t.Pass2.Lempelse[p]);
    r.LempelseAMBidrag = R(t.Pass1.AMBidragLempelse[p] + t.Pass2.AMBidragLempelse[p]);
    r.UdbSkatModrUdl = -d.T;
    r.AktieLempelseH = -d.c;
    r.AktieLempelseL = -d.a;
    r.AktieLempelseAndenDel = -d.b;
    r.AktieskatIAltEfter = r.AktieskatH + r.AktieskatL + r.AktieskatAndenDel;

    if (begraenset) {
      r.EndeligSkatUdbytte = BeregnAktieSkatAfFelt(b, p, 0);
    } else {
      r.EndeligSkatUdbytte = 0;
      r.EndeligSkatRente = 0;
    }
    r.IndkomstSkat += r.EndeligSkatUdbytte + r.EndeligSkatRente;
    r.IndkomstSkatKopi = r.IndkomstSkat;
  }
}

void Modregninger(Beregning& b) {
  OverfoerAfledteBeloeb(b);
  NulstilModregninger(b.Arbejd);
  ModregnNegativAktieskat(b);
  ModregnNegativVirksomhedsskat(b);
  ModregnTidligereAktieskat(b);
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = b.R3[p];
    r.ModregningIAlt = b.Arbejd.ModregningIAlt[p];
    r.IndkomstSkat += r.ModregningIndkomstSkat + r.AktSkatTidl + r.AktSkatOverf + r.AktSkatFremf;
    r.IndkomstSkatFoerModregning = r.IndkomstSkat;
    r.IndkomstSkat = r.IndkomstSkatFoerModregning + r.ModregningIAlt;

    ResultatPerson& r1 = b.R1[p];
    r1.AktieskatIAltEfter = r1.AktieskatH + r1.AktieskatL + r1.AktieskatAndenDel;
    r1.IndkomstSkatFoerModregning = r1.IndkomstSkat;
  }
}

// The person's business result of the result summary of R3.
double Felt019Kopi(const Beregning& b, int person) { return ForretningsResultatAf(b, b.R3, 1, person); }

void Afslutning(Beregning& b) {
  for (ResultatRec* rec : {&b.R3, &b.R1, &b.R2}) {
    for (int p = 1; p <= 2; ++p) {
      ResultatPerson& r = (*rec)[p];
      r.SamletSkatNetto = r.SamletSkat - r.PaaregnetBetalt - r.Felt8888Beloeb;
      r.TopSkatUdenKapitalDel = r.TopSkat - r.TopskatKapitalReduceretRes;
    }
  }
  BeregnTrinForskelle(b, b.R1);
  BeregnTrinForskelle(b, b.R2);
  BeregnTrinForskelle(b, b.R3);
  int s = 0, d = 0;
  if (UskiftetBoParter(b.Param, s, d)) {
    for (const Felt f : {&ResultatPerson::TrinSumA, &ResultatPerson::TrinSumB, &ResultatPerson::TrinSumC}) {
      b.R2[s].*f += b.R2[d].*f;
      b.R2[d].*f = 0;
    }
  }
}

void Kerne(Beregning& b, std::uint8_t simPerson, std::uint8_t simType, double simBeloeb) {
  const std::uint16_t aar = IndkomstAar;
  const std::uint8_t aarIdx = AarIndeks(aar);
  const BeregnParamRec& param = b.Param;
  b.NulstilResultatRecords();
  KerneTilstand t;

  GrundKoersel(b, aar, simPerson, simType, simBeloeb);
  // The later steps read the base record's slots as the real persons, also after separate runs.
  BeregnPersonSkat(b, 1, 1, aar, simPerson, simType, simBeloeb);
  BeregnPersonSkat(b, 2, 2, aar, simPerson, simType, simBeloeb);

  if (aar >= 2000 && BeregnEjendomsvaerdiskat(b, b.R3) && b.Omraader.Udgave.GemKundeEfterEjendomme &&
      b.Kunde.GemKundeDataUdenStamdata)
    b.Kunde.GemKundeDataUdenStamdata();
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = b.R3[p];
    r.BetaltSkatFoer = r.BetaltSkat;
    r.BetaltIAlt2Foer = r.BetaltIAlt2;
  }
  if (aar >= 2010) {
    BeregnGroenCheck(b, aar);
    for (int p = 1; p <= 2; ++p) {
      ResultatPerson& r = b.R3[p];
      r.BetaltSkat += r.PaaregnetBetalt;
      r.BetaltIAlt2 += r.PaaregnetBetalt;
      r.Felt8888Beloeb = b.SkatRec.Beloeb("8888", p, 1);
      r.BetaltSkat += r.Felt8888Beloeb;
      r.BetaltIAlt2 += r.Felt8888Beloeb;
    }
  }
  for (ResultatRec* rec : {&b.R2, &b.R3, &b.R1}) {
    GemTrinA(*rec);
    GemAktieTrinA(*rec);
  }

  FyldUdlandGrundlagFraR3(b);
  const bool udland = UdlandMarkering(b) > 0;
  if (udland) FoersteLempelsesPass(b, t);
  for (ResultatRec* rec : {&b.R1, &b.R2, &b.R3}) GemTrinB(*rec);
  GemFoerPersonfradrag(b);

  BeregnPersonfradrag(b);
  BeregnSkattevaerdiPersonfradrag(b, b.R3);
  for (ResultatRec* rec : {&b.R1, &b.R2, &b.R3}) BeregnGennemsnitssatser(b, *rec);
  // The second pass reads caps that the first pass's relief must not have used up.
  FyldUdlandGrundlagFraR3(b);
  GivLempelseTilbage(b, t.Pass1);
  if (udland) {
    LempelsesPass(b, false, t.Pass2);
    TraekLempelseFra(b.Arbejd, t.Pass2);
    SkrivSkatter(b);
  }
  GemTrinC(b.R3);

  GemHelaarsResultat(b, [](Beregning& c, const PersonPar<bool>& personer) {
    OmregnDelaarsResultat(c, personer, c.R1, c.R3);
  });
  for (int p = 1; p <= 2; ++p) b.Arbejd.RestPersonfradrag[p] = b.R3[p].RestPersonfradrag;
  GemTrinD(b.R3);
  GemTrinD(b.R1);
  GemDelaarsNedslag(b);

  if (param.UskiftetBo != 0) {
    BeregnUskiftetBo(b);
  } else {
    b.R2 = b.R3;
  }
  DoedsboForskelle(b);
  GemTrinE(b.R3);
  GemTrinE(b.R1);

  if (aar >= 2012) {
    BeregnNedslagNegativKapital(b, aar);
    for (ResultatRec* rec : {&b.R1, &b.R2, &b.R3}) GemTrinF(*rec);
    BeregnKompensationsNedslag(b, aar, [](Beregning& c, int skift) { BeregnLoftB(c, skift == 1); });
    for (ResultatRec* rec : {&b.R1, &b.R2, &b.R3}) GemTrinG(*rec);
    GemNedslagIHeleKroner(b);
  }
  if (param.UskiftetBo == 0) R2FraR3(b);
  if (udland && HentBeregningstype(b) == Slutskat && param.Sambeskatning != 0) OverfoerUudnyttetFradragsvaerdi(b);

  for (ResultatRec* rec : {&b.R1, &b.R2, &b.R3}) GemTrinH(*rec);
  BeregnCFCSkat(b, b.R2);
  BeregnCFCSkat(b, b.R3);
  LempelseOgEndeligSkat(b, t);
  Modregninger(b);

  for (int art = 1; art <= 5; ++art) BeregnFremfoertUnderskud(b, art, aarIdx, Felt019Kopi);
  BeregnRestskat(b, b.R3);
  Afslutning(b);
}

}  // namespace

std::uint8_t BeregnKerne(Beregning& b, std::uint8_t simPerson, std::uint8_t simType, double simBeloeb) {
  const customer_data::OmraaderIBrug omraader(b.Omraader);
  b.Beregnet = false;
  try {
    Kerne(b, simPerson, simType, simBeloeb);
  } catch (...) {
    // Half-filled records must not pass for a calculation.
    b.NulstilResultatRecords();
    throw;
  }
  return 0;
}

bool BeregnSkat(Beregning& b, bool vis) {
  // The customer-data routines of every step reach b's areas, also when they are b's own.
  const customer_data::OmraaderIBrug omraader(b.Omraader);
  b.Beregnet = false;
  SaetBeregningsParametre(b);
  BeregnSummer(b);
  if (IndkomstAar == 2014 && !KontrolKaede(b, vis, b.Kontrolrapport)) return false;
  const Optaget optaget;
  if (BeregnKerne(b, 0, 0, 0.0) != 0) return false;
  try {
    BeregnEfterbehandling(b, b.R3);
  } catch (...) {
    b.NulstilResultatRecords();
    throw;
  }
  b.Beregnet = true;
  return true;
}

}  // namespace quarel::tax_calc
