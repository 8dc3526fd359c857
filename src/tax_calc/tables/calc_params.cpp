#include "tax_calc/tables/calc_params.h"

#include <cstdint>
#include <string>

#include "base/dates.h"
#include "base/postal_data.h"
#include "customer_data/perioder.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/rate_rows.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

using base::DayNo;
using customer_data::StamdataRecType;

constexpr std::uint8_t CivilGift = 1, CivilSamboende = 3;
constexpr std::uint8_t DoedIngen = 1, DoedPerson1 = 2, DoedPerson2 = 3, DoedBegge = 4;
constexpr std::uint8_t BoSkiftet = 1, BoUskiftet = 2;
constexpr std::uint8_t SamlivSamlevende = 1, SamlivAdskilt = 2;
constexpr int FoersteRaekkeAar = 2008, SidsteRaekkeAar = 2019;

std::uint8_t B(bool v) { return v ? 1 : 0; }

std::string Cpr(const StamdataRecType& sd, int p) { return base::CprLongToStr(sd.CprNr(p)); }

// The accounting period's end as a day number (the record keeps it in 32 bits).
DayNo RegnskabsSlut(const StamdataRecType& sd) { return static_cast<DayNo>(sd.RegnskPerTil() & 0xFFFF); }

int PensionsAlderFraCpr(const std::string& cpr) { return customer_data::PensionKodeFraCpr(cpr) == 'A' ? 65 : 67; }

// The day and month of a date in another year; a 29 February becomes the 28th in a year without it.
DayNo SammeDagIAar(DayNo dato, int aar) {
  int dag = 0, maaned = 0, datoAar = 0;
  base::DayNoToDMY(dato, dag, maaned, datoAar);
  while (dag > 28 && !base::ValidDMY(dag, maaned, aar)) --dag;
  return base::DMYToDayNo(dag, maaned, aar);
}

std::uint8_t Forskerordning(const StamdataRecType& sd, int p) {
  if (!sd.Pgf48E(p)) return 0;
  switch (sd.Pgf48EArt(p)) {
    case 0: return 1;  // chosen on or before 30 June 2004
    case 1: return 2;  // chosen on or after 1 July 2004
    default: return 0;
  }
}

// The person pays church tax for some of the year: a member, or a member who left after 1 January.
bool KirkeMedlemIAaret(const StamdataRecType& sd, int p) {
  return sd.Medlem(p) || sd.IndUdMeldtDato(p) > base::DMYToDayNo(1, 1, IndkomstAar);
}

void MeldManglendeKirkeSats(const StamdataRecType& sd, int p, const std::string& komNavn) {
  platform::userInteraction().showMessage(
      platform::MessageKind::Warning, platform::applicationTitle(),
      "Kommunedata for " + std::string(IndkomstAarTekst) + " har ingen kirkeskatteprocent for " + komNavn +
          " Kommune (kommunenr. " + std::to_string(sd.SkatKomNr(p)) + "), som er skattekommune for person " +
          std::to_string(p) + ".\r\nIndtast personens egen kirkeskatteprocent i stamdata (egne satser). "
          "Indtil da beregnes kirkeskatten med 0 %.");
}

}  // namespace

void SaetBeregningsParametre(Beregning& b) {
  SaetCivilstandParametre(b.Param, b.Stamdata);
  // The part-year routines of the customer data read the parameters from their byte form.
  b.SkrivParamOmraade();
  if (b.Omraader.Udgave.OpdaterKommuneSatser) SaetKommuneSatser(b);
  SaetPensionSatser(b);
  SaetAMSatsRaekker(b);
}

void SaetCivilstandParametre(BeregnParamRec& param, const StamdataRecType& sd) {
  param.Gift = B(sd.CivilSt() == CivilGift);
  param.Samboende = B(!param.Gift && sd.CivilSt() == CivilSamboende);

  param.SamlevAegte = B(sd.SamlevAegte());
  param.Nygift = B(sd.Nygift());
  param.EnkeMK = B(sd.EnkeMK());
  param.Sambeskatning = param.Gift;

  switch (sd.DodPerson()) {
    case DoedIngen:
      param.Doedsfald = 0;
      param.SkiftetBo = 0;
      param.UskiftetBo = 0;
      param.EfterlevendePerson = 0;
      param.AfdoedPerson = 0;
      break;
    case DoedPerson1:
      param.Doedsfald = 1;
      param.EfterlevendePerson = param.Gift ? 2 : 0;
      param.AfdoedPerson = 1;
      break;
    case DoedPerson2:
      param.Doedsfald = 1;
      param.EfterlevendePerson = param.Gift ? 1 : 0;
      param.AfdoedPerson = 2;
      break;
    case DoedBegge:
      param.Doedsfald = 1;
      param.EfterlevendePerson = 0;
      param.AfdoedPerson = 3;
      break;
    default:
      break;
  }

  if (param.Doedsfald) {
    if (sd.DodSkifte() == BoSkiftet) {
      param.SkiftetBo = 1;
      param.UskiftetBo = 0;
      param.Sambeskatning = 0;
    } else if (sd.DodSkifte() == BoUskiftet) {
      param.SkiftetBo = 0;
      param.UskiftetBo = 1;
      param.Sambeskatning = param.Gift;
    }
  }

  param.GiftIgenIDoedsaar = B(sd.DodGift());
  param.SamlivVedDoed = sd.DodSamliv();
  if (param.Doedsfald) {
    if (param.SamlivVedDoed == SamlivSamlevende) param.SamlevAegte = 1;
    // 3 counts as separated too; any other value keeps the copy.
    if (param.SamlivVedDoed == SamlivAdskilt || param.SamlivVedDoed == 3) param.SamlevAegte = 0;
  }

  if (!param.SamlevAegte) param.Sambeskatning = 0;

  param.BegrSkattepligt = 0;
  if (sd.FBegrSkpl()) {
    param.Sambeskatning = 0;
    param.BegrSkattepligt = 1;
  }

  const DayNo aarsSlut = base::DMYToDayNo(31, 12, IndkomstAar);
  for (int p = 1; p <= 2; ++p) {
    param.Forskerordning[p] = Forskerordning(sd, p);
    param.EfterlevTilPensionist[p] = B(sd.FEftLonForPens(p));
    param.EfterlevTilEfterloen[p] = sd.FEfterLevTilEP(p);
    // Also for a person 2 who is not there: the ages then follow whatever the master data hold.
    const std::string cpr = Cpr(sd, p);
    param.AlderUltimoAar[p] = customer_data::AlderVedDato(aarsSlut, cpr);
    param.AlderUltimoPeriode[p] = customer_data::AlderVedDato(RegnskabsSlut(sd), cpr);
    param.PensionsAlder[p] = PensionsAlderFraCpr(cpr);
  }
}

void SaetKommuneSatser(Beregning& b) {
  StamdataRecType& sd = b.Stamdata;
  for (int p = 1; p <= 2; ++p) {
    std::uint16_t nytKomNr = 0;
    std::string komNavn;
    double komPct = 0, kirkePct = 0, amtPct = 0;
    bool kirkePctKendt = true;
    if (sd.SelvDef(p)) {
      // The user's own rates stay; only the name is wanted.
      base::HentKommuneSatser(false, sd.SkatKomNr(p), nytKomNr, komNavn, komPct, kirkePct, amtPct, kirkePctKendt);
      b.KommuneNavn[p] = komNavn;
      continue;
    }
    base::HentKommuneSatser(b.GennemsnitsKommune, sd.SkatKomNr(p), nytKomNr, komNavn, komPct, kirkePct, amtPct,
                            kirkePctKendt);
    b.KommuneNavn[p] = komNavn;
    sd.SetPct1(p, komPct);
    sd.SetPct2(p, kirkePct);
    sd.SetPct3(p, amtPct);
    sd.SetBegrPct(p, b.Aarstabeller.BegrSkplPct.IAar(IndkomstAar));

    const bool personFindes = p == 1 || b.Param.Gift || b.Param.Samboende;
    if (!kirkePctKendt && personFindes && !sd.FBegrSkpl() && KirkeMedlemIAaret(sd, p))
      MeldManglendeKirkeSats(sd, p, komNavn);
  }
}

void SaetPensionSatser(Beregning& b) {
  const StamdataRecType& sd = b.Stamdata;
  for (int aar = FoersteRaekkeAar; aar <= SidsteRaekkeAar; ++aar) {
    const auto aarNr = static_cast<std::uint16_t>(aar);
    for (int p = 1; p <= 2; ++p) {
      const std::string cpr = Cpr(sd, p);
      const int pensionsAlder = PensionsAlderFraCpr(cpr);
      const int alderUltimoAar = customer_data::AlderVedDato(base::DMYToDayNo(31, 12, aar), cpr);
      const int alderUltimoPeriode = customer_data::AlderVedDato(SammeDagIAar(RegnskabsSlut(sd), aar), cpr);
      SaetPensionSatsRaekke(b, p, 12, 1, alderUltimoAar, pensionsAlder, aarNr);
      SaetPensionSatsRaekke(b, p, 12, 2, alderUltimoPeriode, pensionsAlder, aarNr);
    }
  }
}

void BegraensSkattekortDato(customer_data::SkatRecType& skatRec, const StamdataRecType& sd) {
  for (int p = 1; p <= 2; ++p) {
    DayNo dato = skatRec.Dato("0366", p);
    if (dato < sd.SkplStart(p)) dato = sd.SkplStart(p);
    if (dato > sd.SkplSlut(p)) dato = sd.SkplSlut(p);
    skatRec.SetDato("0366", p, dato);
  }
}

}  // namespace quarel::tax_calc
