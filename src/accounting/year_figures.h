#pragma once
// The figures that link the accounting data with the tax results and the businesses: a year's tax figures
// of both persons, the figures of a business, a reserve with its deferred tax, and an income-equalisation
// account.

#include <array>
#include <cstdint>
#include <string>

#include "accounting/item_base.h"

namespace quarel::accounting {

// One year's tax figures of both persons: 54 kinds of amount, each a pair (person 1, person 2), then
// 7,152 reserved bytes. The customer keeps last year's (ExAarTal) and this year's (NuAarTal).
class TExAarTalObj : public TSchemaObj<TExAarTalObj, base::TObjStrmBase> {
 public:
  static constexpr std::uint16_t kRegId = 11015;
  static constexpr int kKinds = 54;
  // The kinds in order; the XML key of a kind is its name followed by the person digit.
  static constexpr std::array<const char*, kKinds> kKindNames = {
    "PerVirk",        "PerMedarb",         "PerVirkAM",          "PerAM",
    "JubiAM",         "JubiSkatFri",       "PerUdl",             "PerUdlAM",
    "KapAfkVirkDK",   "KapAfkVirkUdl",     "KapRenteVirk",       "KapRenteKorrDK",
    "KapRenteKorrUdl", "DummyKapEjdSKAvanceSalg", "KapIndkUdl",   "LigUdenrigs",
    "LigNarfart",     "LigDIS",            "LigVirkDK",          "LigVirkUdl",
    "LigUdland",      "AktIndkUdl",        "VirkIndkDK",         "VirkIndkUdl",
    "Restskat",       "RestAM",            "RestSP",             "BefordTill",
    "EgenKapPri",     "KapAfkTilFaelle",   "BetaltSkatUdlodInv", "BetaltSkatDKUdbytte",
    "BetaltSkatUdl",  "BetaltAmUdl",       "BetaltSkatUdlUdbytte", "HaevetOpsparetOverskud",
    "BeskaeftFradrag", "ABL45KapIndTil",   "ABL45AktIndFra",     "GodtgorBiblioteksAfgift",
    "UdlLempAM",      "PrivForbrug1",      "PrivForbrug2",       "PrivForbrug3",
    "PrivForbrug4",   "PrivForbrug5",      "MultiMedieAegteFaelleRabat", "ReduktionRatepension",
    "ReduktionKappension", "ReduktionFagligtKontingent", "ReduktionServicefradrag", "ReduktionGaverForening",
    "PISikkerhedFra11Juni", "BeskaeftFradragEnligForsoerger",
};

  TExAarTalObj() { InitFields(); }
  explicit TExAarTalObj(base::TStrmDskObj& s) : TSchemaObj(s) { LoadFields(s); }
  static schema::Table<TExAarTalObj> Fields();

  // Transfered 0 and every amount 0 (the reserved bytes are not looked at).
  bool IsEmpty() const { return schema::IsEmpty(*this, Fields()); }
  // The amount of kind 0 to 53 of person 1 or 2; anything else raises "TExAarTalObj: Index out of Bounds".
  double GetTal(int person, int kind) const;
  void SetTal(int person, int kind, double value);

  std::uint8_t Transfered = 0;
  std::array<Amounts<2>, kKinds> Tal;  // Tal[kind][person]
  Reserved<7152> Reserve;
};

// The figures of one of the customer's businesses.
class TVirkTalObj : public TItemObj<TVirkTalObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11016;

  TVirkTalObj() { InitFields(); }
  explicit TVirkTalObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TVirkTalObj> Fields();
  static std::span<const std::size_t> XmlOrder();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_BYTE_ACCESSORS(VurdPrin)
  // The amount kinds, of year column 1 or 2.
  enum Tal : int { kFormue, kResultat, kPrivatAnd, kKontHaevet, kIndskud, kFormueBev, kResultatDrift, kFormueSkat };
  double GetTal(int index, int kind) const;
  void SetTal(int index, int kind, double value);

  std::string Tekst;
  std::uint8_t Andel1 = 0;
  std::uint8_t Princip = 0;     // input principle
  ByteValues<2> VurdPrin;       // valuation principle per year column
  std::uint8_t VirkStatus = 1;
  std::int32_t SENr = 0;        // the business's registration number
  Amounts<2> Formue;
  Amounts<2> Resultat;
  Amounts<2> PrivatAnd;
  Amounts<2> KontHaevet;
  Amounts<2> Indskud;
  Amounts<2> FormueBev;
  Amounts<2> ResultatDrift;
  Amounts<2> FormueSkat;
  Reserved<688> Reserve;
  std::uint16_t UnikNr = 0;     // identifies the business
};

// One reserve with its deferred tax, over three year columns.
class THenlaeggelseObj : public TItemObj<THenlaeggelseObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11017;

  THenlaeggelseObj() { InitFields(); }
  explicit THenlaeggelseObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<THenlaeggelseObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  // The amount kinds, of year column 1 to 3.
  enum Tal : int { kHenlag, kTilAfg, kUdsSkatPct, kAContoSkat, kUdsSkat };
  double GetTal(int index, int kind) const;
  void SetTal(int index, int kind, double value);

  std::uint16_t UnikNr = 0;
  std::string Tekst;
  std::uint8_t Andel1 = 0;
  std::uint8_t PrincipInHen = 0;   // input principle of the reserve
  std::uint8_t PrincipInSkat = 0;  // input principle of the deferred tax
  std::uint8_t PrincipVuHen = 0;   // valuation principle of the reserve
  std::uint8_t PrincipVuSkat = 0;  // valuation principle of the deferred tax
  Amounts<3> Henlag;
  Amounts<3> TilAfg;
  Amounts<3> UdsSkatPct;
  Amounts<3> AContoSkat;
  Amounts<3> UdsSkat;
};

// One income-equalisation account, over three year columns.
class TIndkomstUdligningObj : public TItemObj<TIndkomstUdligningObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11018;

  TIndkomstUdligningObj() { InitFields(); }
  explicit TIndkomstUdligningObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TIndkomstUdligningObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  const std::string& GetKontoNr() const { return KontoNr; }
  // The amount kinds, of year column 1 to 3.
  enum Tal : int { kHenlag, kTilgang, kAfgang, kUdsSkatPct, kAContoSkat, kUdsSkat };
  double GetTal(int index, int kind) const;
  void SetTal(int index, int kind, double value);

  std::uint16_t UnikNr = 0;
  std::string Tekst;
  std::uint8_t Andel1 = 0;
  std::uint8_t FType = 1;
  std::uint8_t TypeSkat = 4;       // tax type of the equalisation rate
  std::uint8_t PrincipVuHen = 2;
  std::uint8_t PrincipVuSkat = 0;
  std::int32_t SENr = 0;
  std::string KontoNr;
  Amounts<3> Henlag;
  Amounts<3> Tilgang;
  Amounts<3> Afgang;
  Amounts<3> UdsSkatPct;
  Amounts<3> AContoSkat;
  Amounts<3> UdsSkat;
};

}  // namespace quarel::accounting
