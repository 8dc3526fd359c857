#pragma once
// The accounting context every calculation takes: the open customer's accounting data, master data and calculation
// parameters, the flat tax record and the tax module's results, the module-wide values and defaults, the flags read
// when the customer was opened, the remembered slip data and the sum tables of every area. One context per open
// customer; the shell makes it when it opens the customer.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounting/acct_globals.h"
#include "accounting/calc/sum_tables.h"
#include "accounting/customer.h"
#include "base/obj_values.h"
#include "business/virk_blok.h"
#include "customer_data/skat_rec.h"
#include "customer_data/stamdata_rec.h"
#include "tax_calc/core/param_record.h"
#include "tax_exchange/skat_til_pr.h"

namespace quarel::accounting {

// What reading a slip remembers of its lines and writing one gives every new line.
struct OplSedHuskRec {
  std::int32_t SENr = 0;
  std::uint16_t BilagNr = 0;
  bool NoteBool = false;
  std::unique_ptr<base::TObjStringList> Note = std::make_unique<base::TObjStringList>();
};

// An information slip as the slip window edits it: the director flag and the 26 points in the order of the schema, each
// with its code (0 while no line fills it), text and this and last year's amounts.
struct OplSedPunktRec {
  std::uint16_t PktKode = 0;
  std::string Tekst;
  std::array<double, 2> Beloeb{};
};
struct OplSedRec {
  std::uint8_t Direktoer = 0;
  std::array<OplSedPunktRec, 26> Punkter{};
};

// One entry of the back-shifted year's work record (Indkomst, AMBidrag, SPBidrag, Jubi, JubiGammel, ForskerLoen,
// ForskerJubi in this order).
struct ForskudtIndkEntry {
  std::string Tekst;
  double Beloeb = 0;
  double Rest = 0;
  double Forskudt = 0;
};
using ForskudtIndkRec = std::array<ForskudtIndkEntry, 7>;

// A row of the back-shifted year's five-row table.
struct ForskudtSumRow {
  std::uint16_t SkNr = 0;
  std::string Tekst;
  double Beloeb = 0;
};

// The sum tables of the areas, this year and, where an area needs it, last year. A window, statement or transfer that
// needs a table uses these: every reader sees what the last summation filled.
struct TSumTabeller {
  TSumLonIndkObj SumLonIndk;
  TSumLonIndkObj SumSoIndk;
  TSumJubiIndkObj SumJubiIndk;
  T3KolonneObj SumPersGoder;
  T3KolonneObj SumAfskrivning;
  std::array<ForskudtSumRow, 5> SumForskudtIndk{};
  TSumFradrObj SumPersFradrag;
  TSumFradrObj SumLignFradrag;
  T4KolonneObj SumSkatKonto, SumAMBidragKonto, SumBSkatKonto, SumBAMBidragKonto;
  TSumObligationObj SumObligation, SumObligationSidsteAar;
  TSumPantebrevObj SumPantebrev, SumPantebrevSidsteAar;
  TSumAktieObj SumAktie, SumAktieSidsteAar;
  TSumInvesteringObj SumInvestering, SumInvesteringSidsteAar;
  TSumVPapirTilAfgObj SumObligationHandler, SumPantebrevHandler, SumAktieHandler, SumInvesteringHandler;
  TSumPrioritetObj SumPrioritet, SumPrioritetSidsteAar;
  TSumPriKursObj SumPriKurs;
  TSumPriOptIndObj SumPriOptag, SumPriIndfri;
  TSumPriKreditObj SumPriKredit;
  TSumBankMlmObj SumBankMlm, SumBankMlmSidsteAar;
  TSumBankRntObj SumBankRnt;
  TSumLikvidMidlObj SumKontant, SumKontantSidsteAar;
  TSumFremmedKapObj SumTilgode, SumTilgodeSidsteAar, SumAndenGaeld, SumAndenGaeldSidsteAar;
  TSumUbeskattetObj SumUbeskattet, SumUbeskattetSidsteAar;
  TSumForbrugObj SumForbrug, SumForbrugSidsteAar;
  TSumEjendomObj SumEjendom, SumEjendomSidsteAar;
  TSumUdlejObj SumUdlej, SumUdlejSidsteAar;  // rows overwritten in place, never emptied
  TSumAnskSalgObj SumAnskSalg;
  TSumTilAfgObj SumEjendomTilAfg;
  TSumAktivObj SumAktiv, SumAktivSidsteAar;
  TSumTilAfgObj SumAktivTilAfg, SumAktivKapBev, SumAktivDriftUdg;
  TSumAnpartObj SumAnpart, SumAnpartSidsteAar;
  TSumTilAfgObj SumAnpartBev;
  TSumUdlignObj SumUdlign, SumUdlignSidsteAar;
  TSumVirkTalObj SumVirkTal, SumVirkTalSidsteAar;
  TSumHenlagObj SumHenlag, SumHenlagSidsteAar;
};

// What the statements' print codes read of the businesses: one entry per business slot of the business block (0-based)
// and one for the first business of each person. An entry of no business is empty with persons 0.
struct VirkKodeEntry {
  std::string SENr;
  std::array<std::string, 3> VirkAdr;
  std::array<std::string, 3> ReviAdr;
  // The person who runs the business and the other one (3 - Ejer), as the block holds them: a reader checks them
  // before taking them for a person.
  int Ejer = 0;
  int Faelle = 0;
};
struct TVirkKodeData {
  std::array<VirkKodeEntry, business::kMaksVirk> Virk{};
  std::array<VirkKodeEntry, 2> Person{};  // person 1, person 2
};

class TAcctContext {
 public:
  // The customer's accounting data, held by reference; master data all zero until SaetStamdata.
  explicit TAcctContext(TRKundeObj& kunde);

  // The master data and the calculation parameters condensed from them.
  void SaetStamdata(const customer_data::StamdataRecType& stamdata);
  // Reads what the calculations use from the open customer file (Globals.KundeFilNavn): its master data, its flat tax
  // record (which also makes the file the open customer of the tax data) and the tax module's results when the file
  // holds them. False when the file has no master data.
  bool LaesKundefil();

  TRKundeObj& Kunde;
  customer_data::StamdataRecType Stamdata;
  tax_calc::BeregnParamRec Param;
  std::unique_ptr<customer_data::SkatRecType> SkatRec = std::make_unique<customer_data::SkatRecType>();
  tax_exchange::SkatTilPRRec Resultater{};
  TAcctGlobals& Globals;
  TAcctDefaults& Defaults;
  bool KundeHarVirk = false;         // the customer uses the business module
  bool KundeHarVaerdipapir = false;  // the customer depends on the securities program
  // The business module's data of the open customer, read-only: the block as loaded and its copy. VirkDataFejl: the
  // last load failed, so nothing is linked to the business module until a load succeeds.
  std::unique_ptr<business::TPrvdVirkKundeObj> VirkBlok;
  business::VirkData VirkData;
  bool VirkDataAllokeret = false;
  bool VirkDataFejl = false;
  TVirkKodeData VirkKodeData;
  OplSedHuskRec OplSedHusk;
  OplSedRec OplSed;  // the slip the slip window or the import works on
  TSumTabeller Sum;

  // A person's data (1 or 2).
  TPersonObj& Person(int person) const { return Kunde.GetPerson(person); }
};

// The module's income year as text, and the year before last.
inline constexpr const char* kAarTekst = "2014";
inline constexpr const char* kForrigeAarTekst = "2012";

}  // namespace quarel::accounting
