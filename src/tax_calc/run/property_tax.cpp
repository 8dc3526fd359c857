/*
 * Calculates the tax on the value of the customer's properties and books it on the two persons.
 * BeregnEjendomsvaerdiskat drives the run: it collects the facts about the persons, clears the
 * result fields, and then reads one property at a time, picks its tax base and calculates the tax
 * as if the person owned the whole property. Only afterwards are the amounts scaled by the
 * ownership share, rounded, added to the result record and written back to the property record.
 * The table Posteringer ties the calculated elements to the result fields, so clearing, booking
 * and summing follow the same list.
 */
#include "tax_calc/run/property_tax.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "customer_data/perioder.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {
namespace {

using base::RoundByMode;

double R(double x) { return RoundByMode(1, x); }

double Aar(const AarsTabel& t) { return t.IAar(IndkomstAar); }

// Tax kinds of the rules.
constexpr int ArtHelaarshus = 1, ArtEjerlejlighed = 2, ArtFritidshus = 4, ArtLandbrug = 5, ArtTofamilieshus = 8,
              ArtFritidslejlighed = 9;

// At the state-pension age, alone or through a married spouse living with the person.
bool VedPensionsalder(const EjdPersonForhold& f, const PersonPar<bool>& alder, int p) {
  // The age flags are a parameter so that the same test can be asked for this year and, with
  // VedPensionsalderNaesteAar, for the next.
  return alder[p] || ((alder[1] || alder[2]) && f.Gift && f.SamlevAegte);
}

// Decides who gets the pensioner reduction. It is narrower than MedBegraensning, so a person can
// have the pensioner's increase limitation without having the reduction.
bool Pensionist(const EjdPersonForhold& f, const PersonPar<bool>& alder, int p) {
  return VedPensionsalder(f, alder, p) || f.EfterlevTilEfterloen[p] == 2;
}

// The increase limitation applies to pensioners and to survivors of pensioners and early retirees.
bool MedBegraensning(const EjdPersonForhold& f, int p) {
  // The spouse's age is enough when the two are married and live together, but it counts only
  // together with the person's own EfterlevTilPensionist.
  const bool over60 = f.Over60[p] || (f.Gift && f.SamlevAegte && (f.Over60[1] || f.Over60[2]));
  return VedPensionsalder(f, f.VedPensionsalder, p) || (f.EfterlevTilPensionist[p] && over60) ||
         f.EfterlevTilEfterloen[p] == 2 || f.EfterlevTilEfterloen[p] == 3;
}

// Aftrapning is added because it takes back part of the pensioner reduction: 10,000 - 2,000 -
// 1,000 - 3,000 + 500 gives 4,500 when there is no limitation.
double SkatFoerPeriode(const EjdSkatElementer& el) {
  return el.Brutto - el.Nedslag2Promille - el.Nedslag4Promille - el.PensionistNedslag + el.Aftrapning -
         el.Begraensning - el.Begraensning2002;
}

// These six are the reductions for part of the year or part of the property; together with the
// terms of SkatFoerPeriode they make up the rows of Posteringer.
double PeriodeNedslag(const EjdSkatElementer& el) {
  return el.NedslagEjerperiode + el.NedslagDelvisUdlejning + el.NedslagHelUdlejning + el.NedslagErhvUdlejning +
         el.NedslagErhverv + el.NedslagUbeboelig;
}

// The elements of a property's tax that are booked into the result record, with the sign each enters
// the tax with.
struct Postering {
  double EjdSkatElementer::*element;
  double ResultatPerson::*felt;
  int fortegn;
};
// The signs must agree with SkatFoerPeriode and PeriodeNedslag, or the booked tax would differ
// from the calculated one. An element without a row here is neither cleared, booked nor counted in
// EjdSkat.
constexpr Postering Posteringer[] = {
    {&EjdSkatElementer::Brutto, &ResultatPerson::EjdSkatBrutto, 1},
    {&EjdSkatElementer::Nedslag2Promille, &ResultatPerson::EjdNedslag2Promille, -1},
    {&EjdSkatElementer::Nedslag4Promille, &ResultatPerson::EjdNedslag4Promille, -1},
    {&EjdSkatElementer::PensionistNedslag, &ResultatPerson::EjdPensionistNedslag, -1},
    {&EjdSkatElementer::Aftrapning, &ResultatPerson::EjdAftrapning, 1},
    {&EjdSkatElementer::Begraensning, &ResultatPerson::EjdBegraensning, -1},
    {&EjdSkatElementer::Begraensning2002, &ResultatPerson::EjdBegraensning2002, -1},
    {&EjdSkatElementer::NedslagDelvisUdlejning, &ResultatPerson::EjdNedslagDelvisUdlejning, -1},
    {&EjdSkatElementer::NedslagHelUdlejning, &ResultatPerson::EjdNedslagHelUdlejning, -1},
    {&EjdSkatElementer::NedslagErhvUdlejning, &ResultatPerson::EjdNedslagErhvUdlejning, -1},
    {&EjdSkatElementer::NedslagErhverv, &ResultatPerson::EjdNedslagErhverv, -1},
    {&EjdSkatElementer::NedslagUbeboelig, &ResultatPerson::EjdNedslagUbeboelig, -1},
    {&EjdSkatElementer::NedslagEjerperiode, &ResultatPerson::EjdNedslagEjerperiode, -1},
};

void NulstilEjdFelter(ResultatPerson& r) {
  for (const Postering& post : Posteringer) r.*post.felt = 0;
  r.EjdUdlandLempelse = 0;
  r.EjdSkat = 0;
}

void BeregnEjdSkatFelt(ResultatPerson& r) {
  // Rebuilt from the accumulated fields instead of being added to, so it can be called again after
  // each property without counting anything twice.
  r.EjdSkat = -r.EjdUdlandLempelse;
  for (const Postering& post : Posteringer) r.EjdSkat += post.fortegn * r.*post.felt;
}

// The relief for the whole property, before the ownership share. With a tax of 5,000 and 3,000
// paid abroad, methods 0, 1 and 4 give 3,000, methods 2 and 3 give 5,000, and an unknown method
// gives 0. A negative tax gives no relief.
double UdlandLempelse(const EjendomData& e, double skat) {
  const double rest = std::max(skat, 0.0);
  switch (e.UdlandLempelsesmetode) {
    case 0:
    case 1:
    case 4: return std::max(std::min(rest, e.UdlandBetaltSkat), 0.0);
    case 2:
    case 3: return rest;
    default: return 0;
  }
}

int EjerDage(const Beregning& b, int p, const EjendomData& e) {
  const Ejerperiode periode = HentEjerperiode(b, p, e.KoebsDato, e.SalgsDato, e.IndflytningsDato,
                                              e.FraflytningsDato, e.KoebtIAaret, e.SolgtIAaret);
  // The count uses Dage360 because the reduction for the ownership period is measured in 360ths.
  return customer_data::Dage360(periode.Fra, periode.Til, periode.Fra, periode.Til);
}

}  // namespace

EjdPersonForhold HentEjdPersonForhold(const Beregning& b) {
  const BeregnParamRec& param = b.Param;
  const customer_data::SkatRecType& rec = b.SkatRec;
  EjdPersonForhold f;
  f.Gift = param.Gift != 0;
  f.SamlevAegte = param.SamlevAegte != 0;
  f.UskiftetBo = param.UskiftetBo != 0;
  f.BegrSkattepligt = param.BegrSkattepligt != 0;
  // Set only under limited tax liability. BeregnAftrapning then uses the person's own income with
  // the allowance and threshold for couples; an amount in 0769 for either person is enough.
  f.ParFlag = f.BegrSkattepligt && (f.Gift || rec.Beloeb("0769", 1, 1) != 0 || rec.Beloeb("0769", 2, 1) != 0);
  for (int p = 1; p <= 2; ++p) {
    const int alder = param.AlderUltimoAar[p];
    f.Over60[p] = alder >= 60;
    f.VedPensionsalder[p] = alder >= param.PensionsAlder[p];
    // Feeds the forecast in NaesteAar: at age 66 with a pension age of 67 this is true while
    // VedPensionsalder is still false.
    f.VedPensionsalderNaesteAar[p] = alder + 1 >= param.PensionsAlder[p];
    f.EfterlevTilPensionist[p] = param.EfterlevTilPensionist[p] != 0;
    f.EfterlevTilEfterloen[p] = param.EfterlevTilEfterloen[p];

    f.PI[p] = b.PersonGrundlag.PersonligIndkomst[p].P;
    if (f.BegrSkattepligt) f.PI[p] += rec.Beloeb("0762", p, 1) + rec.Beloeb("0769", p, 1);
    f.KI[p] = b.PersonGrundlag.KapitalIndkomst[p].P;
    const double aktieFelter = rec.Beloeb("0501", p, 1) + rec.Beloeb("0505", p, 1) + b.Summer(sum::Felt509, p, 1) +
                               b.Summer(sum::Felt503, p, 1);
    // The remaining share income counts here only up to the sum of the entered share fields; the
    // three further amounts are added without that cap.
    f.A1[p] = std::min(std::max(b.Summer(sum::Aktie1Rest, p, 1), 0.0), aktieFelter) + rec.Beloeb("0310", p, 1) +
              rec.Beloeb("0316", p, 1) + b.Summer(sum::Felt313, p, 1);
    // A2 is the rest of the share base, so A1 and A2 together give AktieGrundlag. It can be
    // negative, which BeregnAftrapning counts as 0.
    f.A2[p] = b.Summer(sum::AktieGrundlag, p, 1) - f.A1[p];
  }
  return f;
}

// kode goes both in and out. With 0 the lowest positive value is chosen and its number stored in
// kode; with 1 to 3 that value is returned even if it is 0, which lets a second call follow the
// choice of the first.
double VaelgEjdGrundlag(int& kode, double foerste, double anden, double tredje) {
  switch (kode) {
    case 0: break;
    case 1: return foerste;
    case 2: return anden;
    case 3: return tredje;
    default: return 0;
  }
  double valgt = 0;
  // The search needs a positive start, since nothing is lower than 0. Starting from the latest
  // value also lets it win a tie: 1,200,000, 1,100,000 and 1,100,000 give kode 3. With no positive
  // value kode stays 0.
  if (tredje > 0) {
    valgt = tredje;
    kode = 3;
  } else if (anden > 0) {
    valgt = anden;
    kode = 2;
  } else if (foerste > 0) {
    valgt = foerste;
    kode = 1;
  }
  const double vaerdier[] = {foerste, anden, tredje};
  for (int k = 1; k <= 3; ++k) {
    const double v = vaerdier[k - 1];
    if (v > 0 && v < valgt) {
      valgt = v;
      kode = k;
    }
  }
  return valgt;
}

// An unknown kind becomes 0, for which BeregnEjdSkatAfEjendom returns an empty result.
int EjdSkatteArt(std::uint8_t artKode) {
  switch (artKode) {
    case ejd_art::Helaarshus: return ArtHelaarshus;
    case ejd_art::EjerlejlighedHelaar: return ArtEjerlejlighed;
    case ejd_art::Fritidshus: return ArtFritidshus;
    case ejd_art::Landbrug: return ArtLandbrug;
    case ejd_art::Tofamilieshus: return ArtTofamilieshus;
    case ejd_art::EjerlejlighedFritid: return ArtFritidslejlighed;
    default: return 0;
  }
}

double BeregnAftrapning(const AarsTabeller& t, const EjdPersonForhold& f, int person) {
  const double sats = Aar(t.EjdAftrapningSats);
  const auto indkomst = [&](double ki, double pi, double a1, double a2, double bundfradrag) {
    // Negative capital income counts as 0, while negative personal income does lower the sum. The
    // allowance is taken from a1 alone, so an unused part of it does not reduce a2.
    return std::max(ki, 0.0) + pi + std::max(a1 - bundfradrag, 0.0) + std::max(a2, 0.0);
  };
  if (f.ParFlag) {
    const int p = person;
    const double i = indkomst(f.KI[p], f.PI[p], f.A1[p], f.A2[p], Aar(t.EjdAktieBundfradragPar));
    return sats * std::max(i - Aar(t.EjdIndkomstGraensePar), 0.0);
  }
  if (f.Gift && f.SamlevAegte && !f.UskiftetBo && !f.BegrSkattepligt) {
    // The spouses' amounts are added before the floors apply, so capital income of -20,000 and
    // 50,000 counts as 30,000. person is not used here: both spouses get the same figure from the
    // joint income.
    const double i = indkomst(f.KI[1] + f.KI[2], f.PI[1] + f.PI[2], f.A1[1] + f.A1[2], f.A2[1] + f.A2[2],
                              Aar(t.EjdAktieBundfradragPar));
    return sats * std::max(i - Aar(t.EjdIndkomstGraensePar), 0.0);
  }
  const int p = person;
  const double i = indkomst(f.KI[p], f.PI[p], f.A1[p], f.A2[p], Aar(t.EjdAktieBundfradragEnlig));
  return sats * std::max(i - Aar(t.EjdIndkomstGraenseEnlig), 0.0);
}

// The tax may rise to the higher of two limits, 120 percent of last year's tax less fradrag and
// last year's tax plus margin; the result is what lies above. Last year 10,000 and now 14,000 give
// a limit of 12,400 and a result of 1,600 for others, and 11,100 and 2,900 for pensioners.
double BeregnStigningsbegraensning(bool pensionist, double pensionistNedslag, double nedslag4, double nedslag2,
                                   double brutto, double sidsteAarsSkat) {
  const double fradrag = pensionist ? 900 : 0;
  const double margin = pensionist ? 500 : 2'400;
  const double sidste = std::max(sidsteAarsSkat, 0.0);
  const double skat = std::max(brutto - nedslag2 - nedslag4 - pensionistNedslag, 0.0);
  const double u = std::max(1.2 * sidste - fradrag, 0.0);
  const double v = std::max(skat - (sidste + margin), 0.0);
  // The smaller excess belongs to the higher limit, so min picks the limit that is best for the
  // person.
  return std::min(std::max(skat - u, 0.0), v);
}

// Works on the whole property; the caller applies the ownership share. The reductions are taken in
// a fixed order, and several are capped at what the earlier ones left, so moving a step changes
// the amounts.
EjdSkatElementer BeregnEjdSkatAfEjendom(const AarsTabeller& t, const EjdPersonForhold& f, int person,
                                        const EjendomData& e, int skatteArt, double grundlag1, double grundlag2,
                                        int ejerDage) {
  const int p = person;
  EjdSkatElementer el;
  if (skatteArt == 0 || (grundlag1 < 1 && grundlag2 < 1)) return el;

  const double v1 = grundlag1;
  // The 4 per mille reduction of a two-family house is measured on the second base; other kinds
  // use the same base as the tax.
  const double v2 = skatteArt == ArtTofamilieshus ? grundlag2 : grundlag1;
  const double graense = Aar(t.EjdProgressionsgraense);
  // The high rate applies only to the part above the threshold. With an assumed threshold of
  // 3,000,000 and rates of 1 and 3 percent, a base of 3,500,000 gives 30,000 + 15,000 = 45,000.
  const double brutto = v1 > graense
                            ? (v1 - graense) * Aar(t.EjdSkatSatsHoej) + graense * Aar(t.EjdSkatSatsLav)
                            : v1 * Aar(t.EjdSkatSatsLav);

  double n2 = 0, n4 = 0;
  if (e.KoebtFoer1Juli1998) {
    n2 = v1 * Aar(t.EjdNedslag2PromilleSats);
    const bool med4 = skatteArt == ArtHelaarshus || skatteArt == ArtFritidshus || skatteArt == ArtLandbrug ||
                      skatteArt == ArtTofamilieshus;
    if (med4 && !e.Uden4PromilleNedslag) {
      const double loft = skatteArt == ArtTofamilieshus && e.AntalEjerboligVaerdier == 1
                              ? Aar(t.EjdNedslag4PromilleLoftTofamilie)
                              : Aar(t.EjdNedslag4PromilleLoft);
      n4 = std::min(v2 * Aar(t.EjdNedslag4PromilleSats), loft);
      n4 = std::min(brutto - n2, n4);
    }
  }

  const bool fritid = skatteArt == ArtFritidshus || skatteArt == ArtFritidslejlighed;
  // Worked out for non-pensioners too, because PensionistNedslagMuligt and next year's figure need
  // it.
  double muligt = std::min(v1 * Aar(t.EjdPensionistSats),
                           fritid ? Aar(t.EjdPensionistLoftFritid) : Aar(t.EjdPensionistLoft));
  muligt = std::min(brutto - n2 - n4, muligt);
  double pension = 0, aftrapning = 0;
  if (Pensionist(f, f.VedPensionsalder, p)) {
    pension = muligt;
    // Capped at the reduction itself, so a high income can take back the whole reduction but no
    // more.
    aftrapning = std::max(std::min(BeregnAftrapning(t, f, p), muligt), 0.0);
  }
  const double pensionNaesteAar = Pensionist(f, f.VedPensionsalderNaesteAar, p) ? muligt : 0;

  double l1 = 0, l0 = 0, fastfrosset = 0;
  // The limitation compares with last year's tax, so a purchase during the year rules it out
  // unless the property came from the spouse.
  const bool sammeEjer = !e.KoebtIAaret || e.OvertagetFraAegtefaelle;
  if (e.BrugSidsteAarsBegraensning && sammeEjer) {
    // Both variants are calculated because both are stored; which one counts is decided by
    // MedBegraensning below.
    l1 = BeregnStigningsbegraensning(true, pension, n4, n2, brutto, e.SidsteAarsSkat[p]);
    l0 = BeregnStigningsbegraensning(false, pension, n4, n2, brutto, e.SidsteAarsSkat[p]);
  }
  if (e.BrugFastfrossetNedslag2002 && sammeEjer) fastfrosset = e.FastfrossetNedslag2002[p];
  double begraensning = MedBegraensning(f, p) ? l1 : l0;
  // The larger of the calculated and the frozen limitation applies, capped at the tax left, and is
  // then split with the frozen part first. Calculated 1,500 and frozen 1,000 give 1,000 in
  // Begraensning2002 and 500 in Begraensning; frozen 2,000 gives 2,000 and 0.
  begraensning = std::max(begraensning, fastfrosset);
  begraensning = std::min(brutto - n2 - n4 - pension, begraensning);
  const double begraensning2002 = std::min(begraensning, fastfrosset);
  const double begraensningRest = begraensning - begraensning2002;

  // Period reductions, each a share of the tax, never more than is left of it.
  const double skat = std::max(brutto - n2 - n4 - pension + aftrapning - begraensning2002 - begraensningRest, 0.0);
  double tilbage = R(skat);
  // The share is taken of the full tax and not of the remainder, then capped by the remainder.
  // With a tax of 9,000, 180 days of ownership take 4,500; 270 days fully let would be 6,750 but
  // take the last 4,500.
  const auto nedslag = [&](double brok, bool fratraek) {
    const double v = std::min(R(brok * skat), tilbage);
    if (fratraek) tilbage -= v;
    return v;
  };
  if (ejerDage < 360) el.NedslagEjerperiode = nedslag((360.0 - ejerDage) / 360, true);
  // Percentage and days multiply: 50 percent let for 180 days is a quarter of the tax.
  if (e.DelvisUdlejetPct > 0 || e.DelvisUdlejetDage > 0)
    el.NedslagDelvisUdlejning = nedslag(e.DelvisUdlejetPct / 100 * e.DelvisUdlejetDage / 360, true);
  el.NedslagHelUdlejning = nedslag(e.HelUdlejetDage / 360.0, true);
  el.NedslagErhvUdlejning = nedslag(e.ErhvUdlejetDage / 360.0, true);
  el.NedslagErhverv = nedslag(e.ErhvervPct / 100 * e.ErhvervDage / 360, true);
  // The last reduction does not lower tilbage, as nothing after it draws on the remainder. A new
  // reduction placed after this one would need true here.
  el.NedslagUbeboelig = nedslag(e.UbeboeligDage / 360.0, false);

  el.Brutto = R(brutto);
  el.Nedslag2Promille = R(n2);
  el.Nedslag4Promille = R(n4);
  el.PensionistNedslag = R(pension);
  el.Aftrapning = R(aftrapning);
  // Holds only the part beyond the frozen limitation; the frozen part has its own field, and
  // SkatFoerPeriode subtracts both.
  el.Begraensning = R(begraensningRest);
  el.Begraensning2002 = R(begraensning2002);
  el.PensionistNedslagMuligt = R(muligt);
  el.BegraensningPensionist = R(l1);
  el.BegraensningOevrig = R(l0);
  // Leaves out the phase-out and the period reductions, and uses the pensioner reduction the
  // person would have next year. GemEjdResultater stores it as SmlGrlFraIAar.
  el.NaesteAar = R(el.Brutto - el.Nedslag2Promille - el.Nedslag4Promille - pensionNaesteAar - el.Begraensning -
                   el.Begraensning2002);
  // Built from the rounded elements, so the stored lines add up to the stored tax.
  el.Skat = SkatFoerPeriode(el) - PeriodeNedslag(el);
  return el;
}

EjendomData LaesEjendom(const customer_data::EjdRecType& rec) {
  namespace ejd = customer_data::ejd;
  // The readers fix the stored type of a field: one byte for flags and codes, double for amounts,
  // 32 bits for day counts and DayNo for dates. A field read through the wrong one would give a
  // meaningless value.
  const auto byte = [&](customer_data::EjdFelt f) { return rec.Get<std::uint8_t>(f.offset); };
  const auto beloeb = [&](customer_data::EjdFelt f, int n = 1) { return rec.Get<double>(f.Nr(n)); };
  const auto dage = [&](customer_data::EjdFelt f) { return rec.Get<std::int32_t>(f.offset); };
  const auto dato = [&](customer_data::EjdFelt f) { return rec.Get<base::DayNo>(f.offset); };
  EjendomData e;
  e.Art = byte(ejd::EjdType);
  e.Dansk = byte(ejd::Dansk) != 0;
  for (int p = 1; p <= 2; ++p) {
    e.EjerAndelPct[p] = beloeb(ejd::Andel, p);
    e.SidsteAarsSkat[p] = beloeb(ejd::EjdVrdSkatSidsteAar, p);
    e.FastfrossetNedslag2002[p] = beloeb(ejd::FastFrossetNedslag2002, p);
  }
  e.ManuelSkat[1] = beloeb(ejd::ManuelSkat1);
  e.ManuelSkat[2] = beloeb(ejd::ManuelSkat2);
  // The order 2001, 2002, current must be the same in both lists, because VaelgEjdGrundlag numbers
  // the values 1 to 3 and that number is carried from the first list to the second.
  e.EgneVaerdier = {beloeb(ejd::EjdBerGrl2001), beloeb(ejd::EjdBerGrl2002), beloeb(ejd::EjdBerGrlAktuel)};
  e.SamledeVaerdier = {beloeb(ejd::EjdSamletVrd2001), beloeb(ejd::EjdSamletVrd2002), beloeb(ejd::EjdSamletVrdAktuel)};
  e.AntalEjerboligVaerdier = byte(ejd::AntalEjerBolVrd);
  e.KoebtFoer1Juli1998 = byte(ejd::AnskF) != 0;
  e.BrugSidsteAarsBegraensning = byte(ejd::BenytSidsteAar) != 0;
  e.BrugFastfrossetNedslag2002 = byte(ejd::BenytFastFrosset) != 0;
  e.KoebtIAaret = byte(ejd::Overtaget) != 0;
  e.OvertagetFraAegtefaelle = byte(ejd::FraAegte) != 0;
  e.SolgtIAaret = byte(ejd::Afstaaet) != 0;
  e.KoebsDato = dato(ejd::EjerFra);
  e.SalgsDato = dato(ejd::EjerTil);
  e.IndflytningsDato = dato(ejd::IndFlytDato);
  e.FraflytningsDato = dato(ejd::UdFlytDato);
  e.DelvisUdlejetPct = beloeb(ejd::UdlejetDelPct);
  e.DelvisUdlejetDage = dage(ejd::UdlejetDelDage);
  e.HelUdlejetDage = dage(ejd::UdlejetHelDage);
  e.ErhvervPct = beloeb(ejd::ErhvsmDelPct);
  e.ErhvervDage = dage(ejd::ErhvsmDelDage);
  e.ErhvUdlejetDage = dage(ejd::UdlejetErhDage);
  e.UbeboeligDage = dage(ejd::UbeboeligDage);
  e.UdlandLempelsesmetode = byte(ejd::Lempelse);
  e.UdlandBetaltSkat = beloeb(ejd::EjdSkatUdl);
  return e;
}

// Writes into the record that was read, so fields not named here keep their content. The elements
// are for the whole property; Andel, UdlandLempelse and AndelEfterLempelse are the person's share.
void GemEjdResultater(const EjendomData& e, customer_data::EjdRecType& rec) {
  namespace ejd = customer_data::ejd;
  rec.Set<double>(ejd::BenGrundlag.offset, e.Grundlag1);
  rec.Set<double>(ejd::BenSamletVrd.offset, e.Grundlag2);
  rec.Set<std::uint8_t>(ejd::VisBeregningForPerson2.offset, e.PersonerForskellige ? 1 : 0);
  for (int p = 1; p <= 2; ++p) {
    const EjdPersonResultat& r = e.Resultat[p];
    const EjdSkatElementer& el = r.Elementer;
    const std::pair<customer_data::EjdFelt, double> felter[] = {
        {ejd::EjenSkatBrutto, el.Brutto},
        {ejd::EjenSkatP6, el.Nedslag2Promille},
        {ejd::EjenSkatP7, el.Nedslag4Promille},
        {ejd::EjenSkatP8, el.PensionistNedslag},
        {ejd::EjenSkatP8Red, el.Aftrapning},
        {ejd::EjenSkatP9s, el.Begraensning},
        {ejd::EjenSkatP9b, el.Begraensning2002},
        {ejd::EjenSkatDelUdl, el.NedslagDelvisUdlejning},
        {ejd::EjenSkatHelUdl, el.NedslagHelUdlejning},
        {ejd::EjenSkatErhUdl, el.NedslagErhvUdlejning},
        {ejd::EjenSkatDelErh, el.NedslagErhverv},
        {ejd::EjenSkatUbeboelig, el.NedslagUbeboelig},
        {ejd::EjenSkat, r.SkatEfterPeriode},
        {ejd::SmlGrlFraIAar, el.NaesteAar},
        {ejd::EjerDage, r.EjerDage},
        {ejd::EjenSkatPersonF, r.Andel},
        {ejd::EjenSkatUd, r.UdlandLempelse},
        {ejd::EjenSkatPerson, r.AndelEfterLempelse},
        {ejd::EjenSkatPeriodeRed, el.NedslagEjerperiode},
        {ejd::EjenSkatSubTotal, r.SkatFoerPeriode},
    };
    // The fields in the list are stored as double, the day count included, in the slot of person
    // p.
    for (const auto& [felt, vaerdi] : felter) rec.Set<double>(felt.Nr(p), vaerdi);
  }
}

// Answers true when at least one property record was handed to GemEjendom. The result record is
// updated either way.
bool BeregnEjendomsvaerdiskat(Beregning& b, ResultatRec& res) {
  const EjdPersonForhold f = HentEjdPersonForhold(b);
  // The booking below adds to these fields, so without the clearing a second calculation would
  // double them.
  for (int p = 1; p <= 2; ++p) NulstilEjdFelter(res[p]);
  const AabenKunde& kunde = b.Kunde;
  // Both callbacks must be set; otherwise the customer counts as having no properties and the
  // cleared fields stay 0.
  const int antal = kunde.HarEjendomme && kunde.HentEjendom ? kunde.HarEjendomme() : 0;

  bool gemt = false;
  for (int n = 1; n <= antal; ++n) {
    customer_data::EjdRecType rec = kunde.HentEjendom(n);
    EjendomData e = LaesEjendom(rec);
    const int skatteArt = EjdSkatteArt(e.Art);
    int kode = 0;
    e.Grundlag1 = VaelgEjdGrundlag(kode, e.EgneVaerdier[0], e.EgneVaerdier[1], e.EgneVaerdier[2]);
    // kode still holds the choice made for Grundlag1, so a Danish property takes both bases from
    // the same position. If the first search found nothing, kode is 0 and the second list is
    // searched on its own.
    e.Grundlag2 = e.Dansk
                      ? VaelgEjdGrundlag(kode, e.SamledeVaerdier[0], e.SamledeVaerdier[1], e.SamledeVaerdier[2])
                      : e.SamledeVaerdier[2];

    for (int p = 1; p <= 2; ++p) {
      // A person outside the calculation has the share 0 and therefore gets no tax, whatever the
      // property record says.
      const double h = b.PersonGrundlag.PersonMedIBeregning[p] != 0 ? e.EjerAndelPct[p] / 100 : 0;
      EjdPersonResultat& ud = e.Resultat[p];
      ud.EjerDage = h > 0 ? EjerDage(b, p, e) : 0;

      double lempelse = 0;
      const double manuel = e.ManuelSkat[p];
      if (manuel > 0 || (f.UskiftetBo && b.Param.AfdoedPerson == p)) {
        // The manual tax is the person's own amount, so it is raised to the whole property and the
        // booking brings it back: 3,000 at 50 percent becomes 6,000 and is booked as 3,000. In
        // this branch no foreign relief is calculated, and a deceased person without a manual
        // amount gets 0.
        ud.Elementer.Brutto = h != 0 ? manuel / h : 0;
        ud.Elementer.Skat = ud.Elementer.Brutto;
      } else if (h > 0) {
        ud.Elementer = BeregnEjdSkatAfEjendom(b.Aarstabeller, f, p, e, skatteArt, e.Grundlag1, e.Grundlag2,
                                              ud.EjerDage);
        lempelse = UdlandLempelse(e, ud.Elementer.Skat);
      }
      ud.SkatFoerPeriode = SkatFoerPeriode(ud.Elementer);
      ud.SkatEfterPeriode = ud.Elementer.Skat;
      ud.UdlandLempelse = R(lempelse * h);

      ResultatPerson& r = res[p];
      for (const Postering& post : Posteringer) {
        // Rounding after the share and summing the rounded shares keeps Andel equal to what is
        // booked for this property.
        const double andel = R(ud.Elementer.*post.element * h);
        ud.Andel += post.fortegn * andel;
        r.*post.felt += andel;
      }
      ud.AndelEfterLempelse = ud.Andel - ud.UdlandLempelse;
      r.EjdUdlandLempelse += ud.UdlandLempelse;
      BeregnEjdSkatFelt(r);
    }

    const double h1 = e.EjerAndelPct[1], h2 = e.EjerAndelPct[2];
    const EjdPersonResultat &r1 = e.Resultat[1], &r2 = e.Resultat[2];
    const bool forskellige = r1.Elementer.Skat != r2.Elementer.Skat ||
                             r1.Elementer.PensionistNedslag != r2.Elementer.PensionistNedslag;
    // True when person 2 needs a calculation of their own: both own a share and the tax or the
    // pensioner reduction differs, or person 2 is the sole owner. The entered percentages decide,
    // not h.
    e.PersonerForskellige = h1 > 0 ? (forskellige && h2 > 0) : h2 > 0;
    // Without this callback the figures reach the result record but not the property record.
    if (kunde.GemEjendom) {
      GemEjdResultater(e, rec);
      kunde.GemEjendom(n, rec);
      gemt = true;
    }
  }
  return gemt;
}

}  // namespace quarel::tax_calc
