#pragma once
// The records of the statement of a divided estate ("skiftet bo"): the deceased person's input, the keys
// and periods, the income, the saved business surplus, the share income, the foreign-income table and
// the statement itself. They describe one person at a time, the person last loaded or computed; the
// estate context (skiftet_bo.h) holds one set for the program. Amounts are in kroner, unrounded unless
// the calculation rounds them.
//
// The input record is filled from and written back into the estate block "DØDSBO" by the position
// table below: each stored position of the block carries one field of the record, except positions 36
// and 57 to 59, which are kept in the block and carried nowhere.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "base/dates.h"
#include "customer_data/doedsbo.h"

namespace quarel::tax_forms {

using base::DayNo;

// The business scheme under which the saved surplus is taxed (Virksomhedsordning).
inline constexpr std::uint8_t kVSO = customer_data::TPrvdDoedsboObj::kVSO;
inline constexpr std::uint8_t kKAO = customer_data::TPrvdDoedsboObj::kKAO;

// The company-tax rates (per cent) at which business surplus was saved, in the order of every group of
// seven amounts below.
inline constexpr std::array<int, 7> OpsparingsSatser = {50, 38, 34, 32, 30, 28, 25};
using SyvBeloeb = std::array<double, 7>;

// One deceased person's input.
struct SkiftetBoPersonRec {
  // Income.
  double Loenindkomst = 0, Jubilaeumsgratiale = 0, Haedersgaver = 0, AMBidragLoen = 0, OverskudVirksomhed = 0,
         IndtaegterFraAegtefaelle = 0, AMBidragVirksomhed = 0, Reserve1 = 0, PensionerDagpenge = 0, Honorarer = 0,
         Renteindtaegter1 = 0, Renteindtaegter2 = 0, OverskudEjendomme = 0, OverskudSkibsprojekter = 0, Efterloen = 0,
         FortjenesteUdlodning = 0, AndenIndkomst = 0, IndkomstTillaeg = 0;
  // Deductions.
  double Ratepension = 0, Kapitalpension = 0, Renteudgifter1 = 0, Renteudgifter2 = 0, Befordring = 0,
         FagligtKontingent = 0, Reserve2 = 0, OevrigeUdgifter = 0, Underholdsbidrag = 0, UnderskudVirksomhed = 0,
         UnderskudEjendomme = 0, UnderskudSkibsprojekter = 0, FradragEfterlevende = 0, TabUdlodningSalg = 0,
         AndreFradrag = 0, FradragTillaeg1 = 0, FradragTillaeg2 = 0;
  // Taxes paid and credits.
  double ASkat = 0, Paragraf55Udbetaling = 0, FrivilligIndbetaling = 0, IndregnetRestskat = 0, OverskydendeSkat = 0,
         BSkat = 0, AndreBetalteSkatter = 0, RenteGrundlag = 0, GrundlagAFSL40C = 0;
  // Share income.
  double Aktieindkomst = 0, Reserve4 = 0, Udlodning1 = 0, Udlodning2 = 0, Udlodning3 = 0, Udbytte1 = 0,
         AktiePost25663 = 0, Tab1 = 0, Udbytte2 = 0, AktiePost25673 = 0, Tab2 = 0, Overgangssaldo = 0;
  // kVSO or kKAO (0 only in a record that was cleared and not loaded).
  std::uint8_t Virksomhedsordning = 0;
  // Saved business surplus by the rate at which it was saved, and the one-off items.
  double OpsparetOverskud50 = 0, OpsparetOverskud38 = 0, OpsparetOverskud34 = 0, OpsparetOverskud32 = 0,
         OpsparetOverskud30 = 0, OpsparetOverskud28 = 0, OpsparetOverskud25 = 0, Engangsindtaegter = 0,
         Engangsudgifter = 0, Reserve5 = 0;
  // The person's part-year amounts of tax-return fields, set by the calculation; Felt0576 is also kept in
  // the block (the value the last calculation used).
  double Felt0454 = 0, Felt0465 = 0, Felt0576 = 0, Felt0274 = 0, Felt0453 = 0, Felt0272Og0267 = 0, Felt0450 = 0,
         Felt0272 = 0;

  // The seven saved-surplus amounts in the order of OpsparingsSatser.
  SyvBeloeb OpsparetOverskud() const {
    return {OpsparetOverskud50, OpsparetOverskud38, OpsparetOverskud34, OpsparetOverskud32,
            OpsparetOverskud30, OpsparetOverskud28, OpsparetOverskud25};
  }

  bool operator==(const SkiftetBoPersonRec&) const = default;
};

using SkiftetBoBeloeb = double SkiftetBoPersonRec::*;

// Position of the block -> field of the record; nullptr for the positions carried nowhere. Position 60,
// the two scheme bytes, is not an amount and not in the table.
struct DoedsboPosition {
  int Position;
  SkiftetBoBeloeb Felt;
};
std::span<const DoedsboPosition> DoedsboPositioner();
// The block position that carries the field; 0 for a field the block does not keep.
int DoedsboPositionAf(SkiftetBoBeloeb felt);

// Keys and periods of the statement.
struct SkiftetBoNoeglerRec {
  // From the master data: 1 taxable, 2 tax-exempt estate; the accounting period's start; the person's
  // date of death and the estate's cut-off date.
  std::uint8_t SkiftetBoArt = 0;
  DayNo AarStart = 0;  // 1 January of the year of death
  DayNo RegnskPerFra = 0, DoedDato = 0, SkaeringsDato = 0;
  DayNo MaanedEfterDoed = 0;  // the first day of the month after the death
  std::int32_t DageFoerDoed = 0, DageEfterDoed = 0, DageIAlt = 0, DageIAar = 0, MaanederFoerDoed = 0,
               MaanederEfterDoed = 0, Dage360 = 0;

  bool operator==(const SkiftetBoNoeglerRec&) const = default;
};

// Saved business surplus, each group of seven in the order of OpsparingsSatser.
struct SkiftetBoOpsparingRec {
  SyvBeloeb Skat{}, Brutto{};
  double BruttoIAlt = 0, Bundgraense = 0, Overskydende = 0, SkatAfOverskydende = 0;
  SyvBeloeb Fordelt{}, Credit{};
  double CreditIAlt = 0, NettoSkat = 0;

  bool operator==(const SkiftetBoOpsparingRec&) const = default;
};

// Share income. Group 1 holds listed, group 2 unlisted shares.
struct SkiftetBoAktieRec {
  double UdlandUdbytte1 = 0, UdlandPost1 = 0, UdlandUdbytte2 = 0, UdlandPost2 = 0, Post1 = 0, Post2 = 0,
         Gruppe1Brutto = 0, Gruppe2Brutto = 0, Gruppe1 = 0, Gruppe2 = 0, Aktieindkomst = 0, Modregnet = 0,
         AktieindkomstNetto = 0, UdbytteskatIAlt = 0;
  // The limit for using share relief; nothing sets it, so the share relief counts in full as relief.
  double AktielempelsesGraense = 0;
  double SkatUdlodning1 = 0, SkatUdlodning2 = 0, SkatUdbytte1 = 0, SkatUdbytte2 = 0, SkatUdbytteSum = 0;

  bool operator==(const SkiftetBoAktieRec&) const = default;
};

// The estate's income and deductions.
struct SkiftetBoIndkomstRec {
  double JubilaeumFri = 0, JubilaeumSkattepligtig = 0, HaedersgaveFri = 0, HaedersgaveSkattepligtig = 0,
         LoenIndkomst = 0, OpsparingVSO = 0, OpsparingKAO = 0, Virksomhed = 0, Pensioner = 0, Renteindtaegter = 0,
         UdlodningIAlt = 0, UdlodningA = 0, UdlodningB = 0, IndkomstIAlt = 0, IndkomstPeriode = 0, Renteudgifter = 0,
         FradragTillaeg = 0, FradragIAlt = 0, FradragPeriode = 0, Felt0454Modregnet = 0, Felt0454Rest = 0,
         NettoIAlt = 0, NettoPeriode = 0;

  bool operator==(const SkiftetBoIndkomstRec&) const = default;
};

// One source of foreign income: a § 33 A block, the D.I.S. part or a country component.
struct SkiftetBoUdlandRaekke {
  static constexpr std::size_t kTekstTegn = 40;

  std::string Tekst;
  std::int32_t LandId = 0;
  // Relief method of the general part: 1 or 2 exemption, 3 credit, any other value no relief.
  std::uint8_t Lempelsesform = 0;
  // Treaty rates in per cent.
  std::int32_t MaxUdbytte = 0, MaxRenter = 0, MaxRoyalty = 0;

  double LoenIndkomst = 0, AMBidrag = 0, Royalty = 0, AndenPersonligIndkomst = 0, PersonligIndkomst = 0,
         Aktieindkomst = 0, UdbytteNoterede = 0, AndenNoterede = 0, UdbytteUnoterede = 0, AndenUnoterede = 0,
         BeregnetUdbytteskat = 0, IndeholdtUdbytteskat = 0, GodkendtUdbytteskat = 0, KapitalUdbytte = 0,
         Nettorenter = 0, AndenKapitalIndkomst = 0, KapitalIndkomst = 0, Arbejdsloeshed = 0, Befordring = 0,
         AndreFradrag = 0, Fradrag = 0, VirksomhedOverskud = 0, VirksomhedRenter = 0, VirksomhedKorrektion = 0,
         Virksomhed = 0, NettoIndkomst = 0, Engangsindtaegter = 0, Engangsudgifter = 0, PeriodeIndkomst = 0,
         SkatUdbytte = 0, SkatRenter = 0, SkatRoyalty = 0, SkatVirksomhed = 0, SkatOevrig = 0, BetaltSkatIAlt = 0,
         ForholdsmaessigUdbytte = 0, LempelseUdbytte = 0, ForholdsmaessigRenter = 0, LempelseRenter = 0,
         ForholdsmaessigRoyalty = 0, LempelseRoyalty = 0, ForholdsmaessigGenerel = 0, LempelseGenerel = 0,
         LempelseAktier = 0, LempelseIAlt = 0, CFCIndkomst = 0, CFCSelskabsskat = 0, VirksomhedOverskudMetode4 = 0;

  bool operator==(const SkiftetBoUdlandRaekke&) const = default;
};

// Row 0 the total of rows 1 to 19 (the D.I.S. row 3 left out); rows 1 and 2 the § 33 A blocks, row 3
// D.I.S., rows 4 to 19 the country components 4 to 19.
struct SkiftetBoUdlandTabel {
  static constexpr int kAntalRaekker = 20;
  static constexpr int kDISRaekke = 3;

  std::array<SkiftetBoUdlandRaekke, kAntalRaekker> Raekke{};

  SkiftetBoUdlandRaekke& Total() { return Raekke[0]; }
  const SkiftetBoUdlandRaekke& Total() const { return Raekke[0]; }

  bool operator==(const SkiftetBoUdlandTabel&) const = default;
};

// The statement, with the account-text number under which each line is shown.
struct SkiftetBoResultatRec {
  static constexpr int kKonklusioner = 5;

  double NettoPeriode = 0, UdlandIndkomst = 0, IndkomstMedUdland = 0, IndkomstUden0454 = 0;
  double SkattepligtigIndkomst = 0;  // 25536
  double ModregnetNegativ = 0;       // 25592
  double Beregningsgrundlag = 0;     // 25593
  double NegativVaerdi = 0;          // 25538
  double Boskat = 0;                 // 25540
  // 25544 (taxable estate only): months after the death, allowance per month, allowance.
  double MaanederEfter = 0, FradragPrMaanedEfter = 0, FradragEfter = 0;
  // 25547: months before the death, allowance per month, allowance.
  double MaanederFoer = 0, FradragPrMaanedFoer = 0, FradragFoer = 0;
  double SkatEfterFradrag = 0;
  double Lempelse = 0;            // 25550
  double DISLempelse = 0;         // 25551
  double IndregnetRestskat = 0;   // 25552
  double OverskydendeSkat = 0;    // 25553
  double SkatEfterLempelse = 0;   // 25554
  double Modregning0576 = 0;      // 25362
  double SkatEfter0576 = 0;       // 25556
  double LempelseIAlt = 0;
  double RenteFradrag = 0;           // 25569
  double ASkat = 0;                  // 25351
  double BSkat = 0;                  // 25572
  double OpsparingCredit = 0;        // 25573
  double Udbytteskat = 0;            // 25574
  double FrivilligIndbetaling = 0;   // 25576
  double Paragraf55 = 0;             // 25352
  double NegativVaerdiCredit = 0;    // 25578
  double AndreBetalteSkatter = 0;    // 25363
  double BetaltIAlt = 0;             // 25580
  double Overbetalt = 0;             // 25581
  double Restskat = 0;               // 25582
  double AktielempelseRest = 0;      // 25583
  double CFCSkat = 0;                // 25584
  double CFCSkatModregnet = 0;       // 25585
  double CFCSkatRest = 0;            // 25586
  double AktielempelseBrugt = 0;     // 25587
  double AktielempelseOverfoert = 0;
  double AktielempelseGraense = 0;   // 25589
  double Tilbage = 0;                // 25590
  double AtBetale = 0;               // 25591
  double AFSL40CSkat = 0;            // 25595
  double AktieskatLav = 0;           // 25600
  double AktieskatHoej = 0;          // 25601
  double AktieskatIAlt = 0;
  double SkatInklAktieskat = 0;      // 25604
  // Up to five conclusion lines as account-text numbers; 0 no line.
  std::array<std::uint16_t, kKonklusioner> Konklusion{};

  bool operator==(const SkiftetBoResultatRec&) const = default;
};

// The seven records, describing the person last loaded or computed.
struct SkiftetBoPoster {
  SkiftetBoNoeglerRec Noegler;
  SkiftetBoPersonRec Person;
  SkiftetBoIndkomstRec Indkomst;
  SkiftetBoOpsparingRec Opsparing;
  SkiftetBoAktieRec Aktie;
  SkiftetBoUdlandTabel Udland;
  SkiftetBoResultatRec Resultat;
};

// The transfer between the block and the record goes value for value, bit for bit, with the person's
// scheme byte; positions that a stored block version lacks were loaded as 0 and transfer as 0.
// The record of zeros filled from the person's totals; the slots the calculation fills stay 0, Felt0576
// apart.
SkiftetBoPersonRec HentSkiftetBoPerson(const customer_data::TPrvdDoedsboObj& blok, int person);
// The record's values into the person's totals and scheme byte of the block; the lines stay.
void SaetSkiftetBoPersonIBlok(customer_data::TPrvdDoedsboObj& blok, int person, const SkiftetBoPersonRec& rec);

}  // namespace quarel::tax_forms
