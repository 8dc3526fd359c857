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
using customer_data::Afdoede;
using customer_data::Boskifte;
using customer_data::Civilstand;
using customer_data::StamdataRecType;

constexpr std::uint8_t SamlivSamlevende = 1, SamlivAdskilt = 2;
constexpr int FoersteRaekkeAar = 2008, SidsteRaekkeAar = 2019;

std::uint8_t B(bool v) { return v ? 1 : 0; }

// The accounting period's end as a day number (the record keeps it in 32 bits).
DayNo RegnskabsSlut(const StamdataRecType& sd) { return static_cast<DayNo>(sd.RegnskPerTil() & 0xFFFF); }

// The person's birth date as the CPR number tells it.
customer_data::CprFoedsel Foedsel(const StamdataRecType& sd, int p) {
  return customer_data::FoedselAfCpr(base::CprLongToStr(sd.CprNr(p)));
}

int PensionsAlder(const customer_data::CprFoedsel& f) { return customer_data::PensionKode(f) == 'A' ? 65 : 67; }

// The person's age on a day and month in the year; a 29 February becomes the 28th in a year without it.
int AlderPaaDagIAar(int dag, int maaned, int aar, const customer_data::CprFoedsel& f) {
  while (dag > 28 && !base::ValidDMY(dag, maaned, aar)) --dag;
  return customer_data::AlderVedDato(dag, maaned, aar, f);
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

// Both persons' birth dates, read once from the CPR numbers for the parameters and the pension rates.
using Foedsler = PersonPar<customer_data::CprFoedsel>;

Foedsler FoedslerAf(const StamdataRecType& sd) { return {{Foedsel(sd, 1), Foedsel(sd, 2)}}; }

void CivilstandParametre(BeregnParamRec& param, const StamdataRecType& sd, const Foedsler& foedsler);
void PensionSatser(Beregning& b, const Foedsler& foedsler);

}  // namespace

void SaetBeregningsParametre(Beregning& b) {
  const customer_data::OmraaderIBrug omraader(b.Omraader);
  const Foedsler foedsler = FoedslerAf(b.Stamdata);
  CivilstandParametre(b.Param, b.Stamdata, foedsler);
  // The part-year routines of the customer data read the parameters from their byte form.
  b.SkrivParamOmraade();
  if (b.Omraader.Udgave.OpdaterKommuneSatser) SaetKommuneSatser(b);
  PensionSatser(b, foedsler);
  SaetAMSatsRaekker(b);
}

void SaetCivilstandParametre(BeregnParamRec& param, const StamdataRecType& sd) {
  CivilstandParametre(param, sd, FoedslerAf(sd));
}

void SaetPensionSatser(Beregning& b) { PensionSatser(b, FoedslerAf(b.Stamdata)); }

namespace {

void CivilstandParametre(BeregnParamRec& param, const StamdataRecType& sd, const Foedsler& foedsler) {
  param.Gift = B(sd.CivilStatus() == Civilstand::Gift);
  param.Samboende = B(!param.Gift && sd.CivilStatus() == Civilstand::Samboende);

  param.SamlevAegte = B(sd.SamlevAegte());
  param.Nygift = B(sd.Nygift());
  param.EnkeMK = B(sd.EnkeMK());
  param.Sambeskatning = param.Gift;

  switch (sd.Afdoed()) {
    case Afdoede::Ingen:
      param.Doedsfald = 0;
      param.SkiftetBo = 0;
      param.UskiftetBo = 0;
      param.EfterlevendePerson = 0;
      param.AfdoedPerson = 0;
      break;
    case Afdoede::Person1:
      param.Doedsfald = 1;
      param.EfterlevendePerson = param.Gift ? 2 : 0;
      param.AfdoedPerson = 1;
      break;
    case Afdoede::Person2:
      param.Doedsfald = 1;
      param.EfterlevendePerson = param.Gift ? 1 : 0;
      param.AfdoedPerson = 2;
      break;
    case Afdoede::Begge:
      param.Doedsfald = 1;
      param.EfterlevendePerson = 0;
      param.AfdoedPerson = 3;
      break;
    default:
      break;
  }

  if (param.Doedsfald) {
    if (sd.Skifte() == Boskifte::Skiftet) {
      param.SkiftetBo = 1;
      param.UskiftetBo = 0;
      param.Sambeskatning = 0;
    } else if (sd.Skifte() == Boskifte::Uskiftet) {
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

  for (int p = 1; p <= 2; ++p) {
    param.Forskerordning[p] = Forskerordning(sd, p);
    param.EfterlevTilPensionist[p] = B(sd.FEftLonForPens(p));
    param.EfterlevTilEfterloen[p] = sd.FEfterLevTilEP(p);
    // Also for a person 2 who is not there: the ages then follow whatever the master data hold.
    const customer_data::CprFoedsel& foedsel = foedsler[p];
    param.AlderUltimoAar[p] = customer_data::AlderVedDato(31, 12, IndkomstAar, foedsel);
    param.AlderUltimoPeriode[p] = customer_data::AlderVedDato(RegnskabsSlut(sd), foedsel);
    param.PensionsAlder[p] = PensionsAlder(foedsel);
  }
}

void PensionSatser(Beregning& b, const Foedsler& foedsler) {
  const StamdataRecType& sd = b.Stamdata;
  // The accounting period's last day and month, taken in each year.
  int slutDag = 0, slutMaaned = 0, slutAar = 0;
  base::DayNoToDMY(RegnskabsSlut(sd), slutDag, slutMaaned, slutAar);
  for (int aar = FoersteRaekkeAar; aar <= SidsteRaekkeAar; ++aar) {
    const auto aarNr = static_cast<std::uint16_t>(aar);
    for (int p = 1; p <= 2; ++p) {
      const customer_data::CprFoedsel& f = foedsler[p];
      const int pensionsAlder = PensionsAlder(f);
      const int alderUltimoAar = customer_data::AlderVedDato(31, 12, aar, f);
      const int alderUltimoPeriode = AlderPaaDagIAar(slutDag, slutMaaned, aar, f);
      SaetPensionSatsRaekke(b, p, 12, 1, alderUltimoAar, pensionsAlder, aarNr);
      SaetPensionSatsRaekke(b, p, 12, 2, alderUltimoPeriode, pensionsAlder, aarNr);
    }
  }
}

}  // namespace

void SaetKommuneSatser(Beregning& b) {
  StamdataRecType& sd = b.Stamdata;
  for (int p = 1; p <= 2; ++p) {
    std::uint16_t nytKomNr = 0;
    // The name straight into the Beregning, whose text keeps its room from one calculation to the next.
    std::string& komNavn = b.KommuneNavn[p];
    double komPct = 0, kirkePct = 0, amtPct = 0;
    bool kirkePctKendt = true;
    if (sd.SelvDef(p)) {
      // The user's own rates stay; only the name is wanted.
      base::HentKommuneSatser(false, sd.SkatKomNr(p), nytKomNr, komNavn, komPct, kirkePct, amtPct, kirkePctKendt);
      continue;
    }
    base::HentKommuneSatser(b.GennemsnitsKommune, sd.SkatKomNr(p), nytKomNr, komNavn, komPct, kirkePct, amtPct,
                            kirkePctKendt);
    sd.SetPct1(p, komPct);
    sd.SetPct2(p, kirkePct);
    sd.SetPct3(p, amtPct);
    sd.SetBegrPct(p, b.Aarstabeller.BegrSkplPct.IAar(IndkomstAar));

    const bool personFindes = p == 1 || b.Param.Gift || b.Param.Samboende;
    if (!kirkePctKendt && personFindes && !b.KirkeSatsTavs && !sd.FBegrSkpl() && KirkeMedlemIAaret(sd, p) &&
        b.KirkeSatsAdvaret.insert({b.KirkeSatsKunde, p, sd.CprNr(p), sd.SkatKomNr(p)}).second)
      MeldManglendeKirkeSats(sd, p, komNavn);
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
