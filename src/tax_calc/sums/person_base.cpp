/*
 * Rebuilds one slot of b.PersonGrundlag from the master data, the flat tax record, the losses set
 * off and the derived sums, which must all be up to date before the call. BeregnPersonSkat clears
 * the slot, sets rates, church period, flags and counts, and then lets Beloeb copy the amounts, or
 * clears the slot again when the person is not calculated. Column 1 of the sources holds part-year
 * amounts and feeds the P members; column 2 holds whole-year amounts and feeds the W members. A
 * simulated amount replaces the computed one after both have been filled.
 */
#include "tax_calc/sums/person_base.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/dates.h"
#include "base/exceptions.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/skattepost_felter.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/rate_rows.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

using base::DayNo;
using customer_data::Blok;
using customer_data::SkatBlok;

constexpr customer_data::FeltKode Felt2113("2113");
constexpr customer_data::FeltKode Felt2901("2901");
// The amount field without a number that follows field 1021.
constexpr Blok Felt1021Naeste{static_cast<std::uint16_t>(SkatBlok("1021").nr + 1)};

// Beloeb casts the caller's raw simType to these values, so they must keep the numbers that
// callers pass.
enum class SimType : std::uint8_t { PersonligIndkomst = 1, KapitalIndkomst = 2, LigningsFradrag = 3 };

// Slot and person numbers index the two-person arrays, so anything but 1 or 2 is stopped before
// the first access.
void CheckPerson(int p) {
  if (p != 1 && p != 2) base::RaiseRunError(201);
}

// Sum of one person's cells of the flat tax record in one column.
double Felter(const Beregning& b, int person, int kolonne, std::initializer_list<Blok> felter) {
  double s = 0;
  for (Blok f : felter) s += b.SkatRec.Beloeb(f, person, kolonne);
  return s;
}

double Felt(const Beregning& b, Blok felt, int person, int kolonne = 1) {
  return b.SkatRec.Beloeb(felt, person, kolonne);
}

// Sum of one person's cells of derived sums in one column.
double Summer(const Beregning& b, int person, int kolonne, std::initializer_list<int> grupper) {
  double s = 0;
  for (int g : grupper) s += b.Summer(g, person, kolonne);
  return s;
}

// The date text of a day; the text of an unchanged day is kept, as the base is rebuilt several times a run.
void DatoTekst(std::string& tekst, std::uint16_t& dag, DayNo ny) {
  // The test for an empty text matters after a full clear, which leaves the day at 0: the text is
  // then built even if the new day equals the stored one.
  if (!tekst.empty() && dag == ny) return;
  tekst = base::DayNoToStr(ny, "", false);
  dag = ny;
}

// The church-membership period of the year: from the date of joining to the year's end for a member,
// else from the year's start to the date of leaving; nobody who left on 1 January was a member.
void KirkePeriode(Beregning& b, int slot, int person, DayNo jan1, DayNo dec31) {
  const customer_data::StamdataRecType& sd = b.Stamdata;
  PersonGrundlagRec& g = b.PersonGrundlag;
  const DayNo dato = sd.IndUdMeldtDato(person);
  const bool medlem = sd.Medlem(person);
  // Somebody who joined on 10 May gets 10 May to 31 December; somebody who left on 15 March gets 1
  // January to 15 March.
  const DayNo fra = medlem ? dato : jan1;
  const DayNo til = medlem ? dec31 : dato;
  const bool udmeldtFraStart = !medlem && til == jan1;
  // The flag means membership at some time in the year, so it is also 1 for a person who left
  // during the year.
  g.KirkeMedlem[slot] = udmeldtFraStart ? 0 : 1;
  g.KirkeDage[slot] = udmeldtFraStart ? 0 : customer_data::DelperiodeDage(person, sd);
  DatoTekst(g.KirkePeriodeFra[slot], g.KirkePeriodeFraDag[slot], fra);
  DatoTekst(g.KirkePeriodeTil[slot], g.KirkePeriodeTilDag[slot], til);
}

void Beloeb(Beregning& b, int slot, int person, std::uint16_t aar, std::uint8_t simPerson, std::uint8_t simType,
            double simBeloeb) {
  PersonGrundlagRec& g = b.PersonGrundlag;
  const UnderskudRec& u = b.Underskud;
  const customer_data::StamdataRecType& sd = b.Stamdata;
  // The deductions are the ordinary ones plus three capped amounts, so the ceiling routines must
  // have run for column k before this is read.
  const auto fradrag = [&](int k) {
    return Summer(b, person, k, {sum::LigningsmaessigeFradrag, sum::LoftBeloebA, sum::LoftGrundlagB, sum::LoftGrundlagC});
  };
  const auto topskatTillaeg = [&](int k) {
    return aar < 1999 ? 0.0 : Felter(b, person, k, {SkatBlok("2546"), SkatBlok("2547")});
  };

  // Whole-year income is reduced by the whole-year losses and part-year income further down by the
  // part-year losses; mixing the two would distort the ratio between W and P.
  g.PersonligIndkomst[slot].W = b.Summer(sum::PersonligIndkomstIAlt, person, 2) -
                                u.ModregnetUnderskudVirkHelaar[person] - u.ModregnetUnderskudOevrigHelaar[person];
  g.KapitalIndkomst[slot].W = b.Summer(sum::Kapitalindkomst, person, 2) - u.ModregnetUnderskudKapitalHelaar[person];
  g.LigningsFradrag[slot].W = fradrag(2);
  g.TopskatTillaeg[slot].W = topskatTillaeg(2);

  // These fields supplement the whole-year amounts alone; the part-year amounts set below do not
  // include them.
  if (customer_data::ErDelaarsBeregning(person, sd)) {
    g.PersonligIndkomst[slot].W += Felt(b, SkatBlok("0818"), person, 2);
    g.KapitalIndkomst[slot].W += Felt(b, SkatBlok("0819"), person, 2);
    g.LigningsFradrag[slot].W += Felt(b, SkatBlok("0820"), person, 2);
    g.TopskatTillaeg[slot].W += Felt(b, SkatBlok("2821"), person, 2);
  }

  g.PersonligIndkomst[slot].P = b.Summer(sum::PersonligIndkomstIAlt, person, 1) -
                                u.ModregnetUnderskudVirk[person] - u.ModregnetUnderskudOevrig[person];
  g.KapitalIndkomst[slot].P = b.Summer(sum::Kapitalindkomst, person, 1) - u.ModregnetUnderskudKapital[person];
  g.LigningsFradrag[slot].P = fradrag(1);
  g.TopskatTillaeg[slot].P = topskatTillaeg(1);

  g.Sum44[slot] = b.Summer(sum::Felt454Rest, person, 1);
  for (const int k : SumKopiGrupper) g.a[slot](k) = b.Summer(k, person, 1);
  g.Sum45[slot] = b.Summer(sum::Felt455Rest, person, 1);
  g.Felt2084[slot] = Felt(b, SkatBlok("2084"), person);
  g.Felt2085[slot] = Felt(b, SkatBlok("2085"), person);
  g.Sum20[slot] = b.Summer(sum::Sum020, person, 1);
  g.Sum21[slot] = b.Summer(sum::Sum021, person, 1);
  g.Sum22[slot] = b.Summer(sum::Sum022, person, 1);

  // The choice decides which computed tax becomes the base. Only choice 1 has a second amount; the
  // other branches set it to 0.
  switch (b.SkatRec.Toggle(Felt2901, person)) {
    case 1:  // final tax
      g.Felt2901Grundlag[slot] = Felt(b, SkatBlok("1020"), person);
      g.Felt2901GrundlagII[slot] = Felt(b, Felt1021Naeste, person);
      break;
    case 2:  // preliminary tax
      g.Felt2901Grundlag[slot] = Felt(b, SkatBlok("1021"), person);
      g.Felt2901GrundlagII[slot] = 0;
      break;
    default:
      g.Felt2901Grundlag[slot] = 0;
      g.Felt2901GrundlagII[slot] = 0;
      break;
  }

  g.Nettoeringsbeloeb[slot] = u.UdaekketUnderskud[person];

  const double overGraense = b.Summer(sum::AktieOverGraense, person, 1);
  // The three parts add up to AktiePulje whatever the sign of overGraense. With field total
  // 30,000, pool 50,000 and overGraense -5,000 they are -5,000, 35,000 and 20,000.
  g.AktieIndkomstHoej[slot] = overGraense;
  g.AktieIndkomstLavI[slot] = b.Summer(sum::AktieFelterIAlt, person, 1) - std::min(0.0, overGraense);
  g.AktieIndkomstLavII[slot] = b.Summer(sum::AktiePulje, person, 1) - overGraense - g.AktieIndkomstLavI[slot];

  g.Felt0364Grundlag[slot] = Felt(b, SkatBlok("0364"), person);
  g.Felt0530[slot] = Felt(b, SkatBlok("0530"), person);
  g.Felt0533[slot] = Felt(b, SkatBlok("0533"), person);
  g.Felt0355[slot] = Felt(b, SkatBlok("0355"), person);
  g.Felt0356[slot] = Felt(b, SkatBlok("0356"), person);
  g.TidligereAktieskatGrundlag[slot] = b.Summer(sum::Felt576Rest, person, 1);

  // The comparison is with the person, not the slot, so a simulation for person 2 also works when
  // person 2 is computed in slot 1. It has to follow the assignments above, which would otherwise
  // overwrite it, and it sets W and P to the same amount.
  if (simPerson == person) {
    HelDel* simuleret = nullptr;
    switch (static_cast<SimType>(simType)) {
      case SimType::PersonligIndkomst: simuleret = &g.PersonligIndkomst[slot]; break;
      case SimType::KapitalIndkomst: simuleret = &g.KapitalIndkomst[slot]; break;
      case SimType::LigningsFradrag: simuleret = &g.LigningsFradrag[slot]; break;
    }
    if (simuleret != nullptr) *simuleret = {simBeloeb, simBeloeb};
  }

  g.HelaarsIndkomst360[slot] = Felter(b, person, 1,
                                      {SkatBlok("0201"), SkatBlok("0272"), SkatBlok("0294"), SkatBlok("0311"),
                                       SkatBlok("0243"), SkatBlok("0256"), SkatBlok("0260")});
  g.HelaarsIndkomstOevrig[slot] = Felter(b, person, 1,
                                         {SkatBlok("5201"), SkatBlok("5272"), SkatBlok("5294"), SkatBlok("5311"),
                                          SkatBlok("7243"), SkatBlok("7256"), SkatBlok("7260")});
  g.HelaarsIndkomst353[slot] =
      Felter(b, person, 1,
             {SkatBlok("0267"), SkatBlok("0293"), SkatBlok("0303"), SkatBlok("0304"), SkatBlok("0363"),
              SkatBlok("1025"), SkatBlok("0305"), SkatBlok("0306"), SkatBlok("0309"), SkatBlok("0234"),
              SkatBlok("0315"), SkatBlok("0216"), SkatBlok("0317")});

  // The table holds a fraction and the record per cent, so 0.25 becomes 25. For other persons the
  // 0 from the clearing stands.
  if (sd.Pgf48E(person)) g.ForskerSatsPct[slot] = b.Aarstabeller.FastSatsSkatSats.IAar(aar) * 100;

  g.FastSatsGrundlag[slot] =
      Felter(b, person, 1, {SkatBlok("5334"), SkatBlok("0335"), SkatBlok("7336")}) - Felt(b, SkatBlok("0463"), person);

  // In these pairs the plain name takes the whole-year column and the name ending in Del the
  // part-year column.
  g.UdligningTillaeg[slot] = b.Summer(sum::Fradrag2546Til0258, person, 2);
  g.UdligningTillaegDel[slot] = b.Summer(sum::Fradrag2546Til0258, person, 1);
  g.UdligningPension[slot] = b.Summer(sum::PensionsUdligningGrundlag, person, 2);
  g.UdligningPensionDel[slot] = b.Summer(sum::PensionsUdligningGrundlag, person, 1);
  g.UdligningFastBeloeb[slot] = Felt(b, SkatBlok("0318"), person, 2);
  g.UdligningFastBeloebDel[slot] = Felt(b, SkatBlok("0318"), person, 1);
}

// tekster: also the church period's texts, which BeregnPersonSkat writes anew.
void NulstilGrundlag(Beregning& b, int p, bool alt, bool tekster) {
  // With alt false the flags and the day and month counts survive, while rates, amounts, age and
  // church days are still cleared.
  PersonGrundlagRec& g = b.PersonGrundlag;
  // An amount or rate added to the record belongs in this list too; otherwise a person who is not
  // calculated keeps the value of an earlier run.
  for (PersonPar<double>* par :
       {&g.AmtsPct, &g.KommunePct, &g.KirkePct, &g.Sum44, &g.Sum45, &g.Felt2084, &g.Felt2085, &g.Felt2901Grundlag,
        &g.Nettoeringsbeloeb, &g.AktieIndkomstHoej, &g.AktieIndkomstLavI, &g.AktieIndkomstLavII,
        &g.Felt0364Grundlag, &g.Felt0530, &g.TidligereAktieskatGrundlag, &g.Sum20, &g.Sum21, &g.Sum22, &g.Felt0533,
        &g.HelaarsIndkomst360, &g.HelaarsIndkomstOevrig, &g.HelaarsIndkomst353, &g.Felt2901GrundlagII, &g.Felt0355,
        &g.Felt0356, &g.ForskerSatsPct, &g.FastSatsGrundlag, &g.UdligningTillaeg, &g.UdligningTillaegDel,
        &g.UdligningPension, &g.UdligningPensionDel, &g.UdligningFastBeloeb, &g.UdligningFastBeloebDel}) {
    (*par)[p] = 0;
  }
  for (PersonPar<HelDel>* par : {&g.PersonligIndkomst, &g.KapitalIndkomst, &g.LigningsFradrag, &g.TopskatTillaeg})
    (*par)[p] = HelDel{};
  g.a[p] = SumKopier{};
  g.AlderUltimoPeriode[p] = 0;
  g.KirkeDage[p] = 0;
  // Text and day are cleared together, because DatoTekst uses the pair to decide whether a text
  // can be kept.
  if (tekster) {
    g.KirkePeriodeFra[p].clear();
    g.KirkePeriodeTil[p].clear();
    g.KirkePeriodeFraDag[p] = 0;
    g.KirkePeriodeTilDag[p] = 0;
  }
  if (alt) {
    for (PersonPar<std::uint8_t>* flag : {&g.KirkeMedlem, &g.PersonMedIBeregning, &g.PersonfradragFlag, &g.DelaarsPerson})
      (*flag)[p] = 0;
    g.DageIPerioden[p] = 365;
    g.AntalMaaneder[p] = 12;
  }
}

}  // namespace

void NulstilPersonGrundlag(Beregning& b, int p, bool alt) {
  CheckPerson(p);
  // A full clear from outside also drops the church texts, whereas BeregnPersonSkat keeps them so
  // that they can be reused.
  NulstilGrundlag(b, p, alt, alt);
}

void BeregnPersonSkat(Beregning& b, int slot, int person, std::uint16_t aar, std::uint8_t simPerson,
                      std::uint8_t simType, double simBeloeb) {
  CheckPerson(slot);
  CheckPerson(person);
  const customer_data::StamdataRecType& sd = b.Stamdata;
  PersonGrundlagRec& g = b.PersonGrundlag;
  const DayNo jan1 = base::DMYToDayNo(1, 1, aar);
  const DayNo dec31 = base::DMYToDayNo(31, 12, aar);

  // Clearing comes first because it also zeroes the present flag of the slot. When person 2 is
  // computed in slot 1, the flag of entry 1 therefore ends as 0 and only entry 2 carries the
  // result.
  NulstilGrundlag(b, slot, true, false);
  // The deceased person of a divided estate is not calculated.
  g.PersonMedIBeregning[person] = sd.PersonAfdoedSkiftetBo(person) ? 0 : 1;

  // The rate is fetched for the person's own municipality but stored under the slot, like the
  // rates below.
  b.Koerselssatser.SundhedsbidragSats[slot] = HentAarsKonstant(b, sd.SkatKomNr(person));

  // Under limited tax liability a single rate stands in for the local taxes. It goes into the
  // municipal rate, and the other two are zero so that nothing is counted twice.
  if (sd.FBegrSkpl()) {
    g.KommunePct[slot] = sd.BegrPct(person);
    g.KirkePct[slot] = 0;
    g.AmtsPct[slot] = 0;
  } else {
    g.KommunePct[slot] = sd.Pct1(person);
    g.KirkePct[slot] = sd.Pct2(person);
    // Denmark abolished its counties from 2007, so there is no county rate from that year on.
    g.AmtsPct[slot] = aar < 2007 ? sd.Pct3(person) : 0;
  }

  KirkePeriode(b, slot, person, jan1, dec31);

  g.PersonfradragFlag[slot] = BeregnDelaarsFlag(b)[person];
  g.DelaarsPerson[slot] = customer_data::ErDelaarsPerson(person, sd) ? 1 : 0;
  g.DageIPerioden[slot] = customer_data::PeriodeDageVedOmregning(person, sd);
  g.AntalMaaneder[slot] = customer_data::PeriodeMaaneder(person, sd);
  g.AlderUltimoPeriode[slot] = b.Param.AlderUltimoPeriode[person];

  // The flag is read under the person's number, as it was stored. In the other branch the rates
  // set above are cleared again, but the flags, the period counts and the church texts remain.
  if (g.PersonMedIBeregning[person])
    Beloeb(b, slot, person, aar, simPerson, simType, simBeloeb);
  else
    NulstilPersonGrundlag(b, slot, false);
}

PersonPar<std::uint8_t> BeregnDelaarsFlag(const Beregning& b) {
  const customer_data::StamdataRecType& sd = b.Stamdata;
  PersonPar<std::uint8_t> flag;
  for (int p = 1; p <= 2; ++p) {
    if (!sd.FBegrSkpl())
      flag[p] = 1;
    else if (customer_data::HarDelaarsPeriode(p, sd) && !sd.BegrDelAarOmregning(p))
      flag[p] = 0;
    else
      flag[p] = b.SkatRec.JaNej(Felt2113, p);
  }
  return flag;
}

double BeregnAktieSkatAfFelt(const Beregning& b, int person, int kolonne) {
  const int k = kolonne == 0 ? 1 : kolonne;
  const double udbytte = Felt(b, SkatBlok("0559"), person, k);
  const double sats = Felt(b, SkatBlok("0754"), person, k);
  // Field 0754 is in per cent and the table rate is a fraction, hence the division on one side
  // only. Dividends of 10,001 at 27 per cent give 2,700.27; if the year's rate were 0.42, the
  // limit would be 4,200.42 and the result 2,700.
  return std::trunc(std::min(udbytte * sats / 100, udbytte * b.Aarstabeller.AktieSkatSats.IAar(IndkomstAar)));
}

}  // namespace quarel::tax_calc
