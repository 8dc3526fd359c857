#pragma once
// The root of a customer's accounting data (TRKundeObj) and the persons it holds (TPersonObj).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounting/income_items.h"
#include "accounting/item_base.h"
#include "accounting/tax_accounts.h"
#include "accounting/year_figures.h"
#include "base/dates.h"
#include "base/obj_list.h"
#include "base/obj_values.h"

namespace quarel::accounting {

// What belongs to one person: income and deduction lines, the income taxed in advance and the four tax
// accounts.
class TPersonObj : public TSchemaObj<TPersonObj, customer_data::TPrvdBaseObj> {
 public:
  static constexpr std::uint16_t kRegId = 11090;

  TPersonObj() { InitFields(); }
  explicit TPersonObj(base::TStrmDskObj& s) : TSchemaObj(s) { LoadFields(s); }
  static schema::Table<TPersonObj> Fields();

  std::unique_ptr<base::TObjList> LonIndkList;     // TLonIndkObj
  std::unique_ptr<base::TObjList> SoIndkList;      // TSoIndkObj
  std::unique_ptr<base::TObjList> PersGoderList;   // TPersGoderObj
  std::unique_ptr<base::TObjList> JubiIndkListe;   // TJubiIndkObj
  std::unique_ptr<TForskudtIndkObj> ForskudtIndkObj;
  std::unique_ptr<base::TObjList> LignFradrList;   // TFradrObj
  std::unique_ptr<base::TObjList> PersFradrList;   // TFradrObj
  std::unique_ptr<base::TObjList> AfskrivningList; // TAfskrivningObj
  std::unique_ptr<TSkatAmbiObj> SkatAmbiObj;
  std::unique_ptr<TSkatObj> SkatObj;
  std::unique_ptr<TBSkatAmbiObj> BSkatAmbiObj;
  std::unique_ptr<TBSkatObj> BSkatObj;
};

// A customer's accounting data. Old data upgrade themselves as they are read, by the version word stored
// in the customer (Version), not the block's version: a customer read from an old file ends with Version
// 175 at least. Version is what the layout was when read; the shell sets it to PRDataVersion before saving.
class TRKundeObj : public TSchemaObj<TRKundeObj, customer_data::TPrvdBaseObj> {
 public:
  static constexpr std::uint16_t kRegId = 11092;

  TRKundeObj() { InitFields(); }
  explicit TRKundeObj(base::TStrmDskObj& s);
  static schema::Table<TRKundeObj> Fields();
  static std::span<const std::size_t> XmlOrder();

  // Person 0 (common), 1 or 2; another index raises "TRKundeObj.GetPerson: Index out of range:" with it.
  TPersonObj& GetPerson(int index) const;
  TExAarTalObj& GetExAarTal() const { return *ExAarTal; }
  bool HasKonvVersion() const { return KonvVersion != 0; }
  const std::string& GetKundeNavn() const { return KundeNavn; }
  const std::string& GetOprOpr() const { return OprOpr; }
  QUAREL_ACCT_TEXT_ACCESSORS(RetOpr)
  const std::string& GetKommentar() const { return Kommentar; }
  QUAREL_ACCT_TEXT_ACCESSORS(ValgtArbejdsplan)

  std::string KundeNavn;
  base::DayNo OprDato = base::kNoDayNo;  // created
  std::string OprOpr;                    // initials of the operator who created the data
  base::DayNo RetDato = base::kNoDayNo;  // changed last
  std::string RetOpr;
  std::string Kommentar;
  std::uint16_t Version = PRDataVersion;      // the layout of the stored customer
  std::uint16_t DataVersion = PRDataVersion;  // the block version the customer was read with (not stored)
  std::uint16_t KonvVersion = 0;              // not 0 when converted from an earlier year
  std::uint8_t UnlockExYear = 0;              // last year's columns open for editing
  std::uint8_t HasBeenUnlocked = 0;
  std::uint8_t PromptKonvert = 1;             // ask about converting last year's figures
  std::string ValgtArbejdsplan;               // the chosen work plan
  std::unique_ptr<base::TObjStringList> TeksterList;      // name -> attached TObjString text
  std::unique_ptr<base::TObjStringList> ArbejdsplanList;
  std::array<std::unique_ptr<TPersonObj>, 3> Person;      // 0 common, 1 person 1, 2 person 2
  // The area lists, in stream order.
  std::unique_ptr<base::TObjList> EjendomsListe;     // TEjendomObj
  std::unique_ptr<base::TObjList> BankMlmListe;      // TBankMlmObj
  std::unique_ptr<base::TObjList> KontantListe;      // TKontantObj
  std::unique_ptr<base::TObjList> DivGaeldListe;     // TDivKapObj
  std::unique_ptr<base::TObjList> TilgodeListe;      // TDivKapObj
  std::unique_ptr<base::TObjList> UbeskattetListe;   // TUbeskattetObj
  std::unique_ptr<base::TObjList> ForbrugListe;      // TKontantObj
  std::unique_ptr<base::TObjList> AnpartsListe;      // TAnpartObj
  std::unique_ptr<base::TObjList> PrioritetsListe;   // TPrioritetObj
  std::unique_ptr<base::TObjList> ObligationsListe;  // TObligationObj
  std::unique_ptr<base::TObjList> AktieListe;        // TAktieObj
  std::unique_ptr<base::TObjList> PantebrevListe;    // TPanteBrevObj
  std::unique_ptr<base::TObjList> InvesteringsListe; // TInvesteringObj
  std::unique_ptr<base::TObjList> AktivListe;        // TAktivObj
  std::unique_ptr<TExAarTalObj> ExAarTal;            // last year's tax figures
  std::unique_ptr<base::TObjList> VirkTalListe;      // TVirkTalObj
  std::unique_ptr<TExAarTalObj> NuAarTal;            // this year's tax figures
  std::unique_ptr<base::TObjStringList> SelectedPrint;  // printouts chosen in the print dialog
  std::unique_ptr<base::TObjList> HenlagtListe;      // THenlaeggelseObj
  std::unique_ptr<base::TObjList> IndkUdlignList;    // TIndkomstUdligningObj
  std::unique_ptr<base::TObjList> Korrektion214List; // TKorrektionObj
  std::unique_ptr<base::TObjList> Korrektion502List; // TKorrektionObj
};

}  // namespace quarel::accounting
