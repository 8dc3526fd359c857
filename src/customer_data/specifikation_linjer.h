#pragma once
// The itemised lines that report a deduction item by item with the payee's identity: maintenance
// payments, service deductions and interest on debt other than bank and mortgage debt. They live in the
// line lists of their fields (customer_data/linje_lister.h) and are written to the XML export for
// electronic filing. The windows, the data import and the calculation read and write the fields directly.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/dates.h"
#include "base/obj_values.h"
#include "base/xml_transformer.h"
#include "customer_data/linje_lister.h"

namespace quarel::customer_data {

// The default period of the lines: income year 2014.
base::DayNo IndkomstaarStart();  // 1 January 2014
base::DayNo IndkomstaarSlut();   // 31 December 2014

// What an earlier income year's block stored of a line (the year conversion reads such blocks): the text
// and the field code, and the payee's postal address (with the maintenance line's birth date).
struct LinjeDele {
  bool tekstOgKode = true;
  bool postAdresse = true;
};

// A maintenance payment: child support, spousal support or retirement allowance. The fields named
// FeltNN have no use in this system beyond being kept, copied and tested by ErTom.
class TSSpcUnderholdLinjeObj : public TSSpcObj {
 public:
  static constexpr std::uint16_t kRegId = 9052;
  // BidragType
  static constexpr std::int32_t kBoernebidrag = 1;
  static constexpr std::int32_t kAegtefaellebidrag = 2;
  static constexpr std::int32_t kAftaegtsydelse = 3;

  TSSpcUnderholdLinjeObj();
  explicit TSSpcUnderholdLinjeObj(base::TStrmDskObj& s);

  std::uint16_t KodeFelt = 0;
  std::int32_t BidragType = kBoernebidrag;
  std::uint8_t CPRKendt = 0;
  std::uint32_t CPR = 0;  // packed (base/dates.h)
  base::TObjShortString Navn;
  std::array<base::TObjShortString, 4> Adresse;
  base::DayNo DaekningPeriodeStart;
  base::DayNo DaekningPeriodeSlut;
  double BetaltPrMaaned = 0.0;
  double BetaltIAaret = 0.0;
  std::uint8_t BidragHeleAaret = 1;
  std::uint8_t BidragDelAfAaret = 0;
  std::int32_t Felt14 = 0;
  std::uint8_t BidragEngangs = 0;
  base::DayNo Felt16 = 0;  // the tax authority's data import puts a child support's period start here
  double Felt17 = 0.0;
  double BidragDaab = 0.0;
  double BidragKonfirmation = 0.0;
  std::uint8_t Normalbidrag = 0;
  std::uint8_t NormalbidragPlusPct = 0;
  std::uint8_t BelobPrivatAftale = 1;
  double Felt23 = 0.0;
  double ProcentTillaeg = 0.0;
  std::array<double, 2> Felt25{};
  std::array<base::DayNo, 2> Periode2;
  std::int32_t Felt27 = 0;
  std::array<double, 3> Felt28{};
  std::array<base::DayNo, 2> Periode3;
  double SamletBelob = 0.0;  // the line's total; the field's total is the sum of these
  base::TObjShortString VejNavn;
  base::TObjShortString HusNr;
  base::TObjShortString PostNr;
  base::TObjShortString PostDistrikt;
  base::TObjShortString LandeKode;
  base::DayNo PersonNavnFodselDato = 0;  // the payee's birth date when the CPR number is not known

  const std::string& GetTekst() const { return tekst_.GetValue(); }
  void SetTekst(std::string tekst) { tekst_.SetValue(std::move(tekst)); }
  // Address line i, 1 to 4.
  base::TObjShortString& GetTekstFelt(int i) { return Adresse.at(static_cast<std::size_t>(i - 1)); }
  // True when every entered field is zero or empty (the text, the kind word, the total and the birth
  // date do not count). A new line is not empty: it has a support type and the default periods.
  bool ErTom() const;
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  // The load of a line whose block lacks the parts that dele leaves out: an empty text, code 0, empty
  // address texts.
  TSSpcUnderholdLinjeObj(base::TStrmDskObj& s, LinjeDele dele);

 private:
  base::TObjShortString tekst_;
};

// A service deduction: household or maintenance work bought from a provider.
class TSSpcServicefradragLinjeObj : public TSSpcObj {
 public:
  static constexpr std::uint16_t kRegId = 9054;
  // CPRellerCVRellerVATType
  static constexpr std::int32_t kCPR = 1;
  static constexpr std::int32_t kCVR = 2;
  static constexpr std::int32_t kVAT = 3;

  TSSpcServicefradragLinjeObj();
  explicit TSSpcServicefradragLinjeObj(base::TStrmDskObj& s);

  std::uint16_t KodeFelt = 0;
  std::int32_t CPRellerCVRellerVATType = kCVR;
  base::TObjShortString ModtagerCPRellerCVRellerVAT;  // the provider's number, or a foreign one's name
  std::int32_t BoligType = 1;    // 1 year-round home, 2 holiday home in Denmark, 3 holiday home abroad
  std::int32_t Udlejning = 2;    // 1 the home was let in the year, 2 it was not
  double AngivelseBeloeb = 0.0;  // paid, excluding VAT
  base::DayNo BetalingDato;
  std::int32_t ArbejdstypeKode = 0;  // 1 cleaning, 2 child care, 3 gardening, 4 energy saving, 5 other upkeep

  const std::string& GetTekst() const { return tekst_.GetValue(); }
  void SetTekst(std::string tekst) { tekst_.SetValue(std::move(tekst)); }
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  // The load of a line whose block lacks the text and the code (dele): an empty text and code 0.
  TSSpcServicefradragLinjeObj(base::TStrmDskObj& s, LinjeDele dele);

 private:
  base::TObjShortString tekst_;
};

// Interest paid on other debt.
class TSSpcRenteudgifterAndengaeldLinjeObj : public TSSpcObj {
 public:
  static constexpr std::uint16_t kRegId = 9056;
  // RenteudgiftType
  static constexpr std::int32_t kStudielaan = 1;           // state-guaranteed student loans in a bank
  static constexpr std::int32_t kStiftelsesprovision = 2;  // establishment commissions
  static constexpr std::int32_t kFlereEjere = 3;           // loans with more than two owners
  static constexpr std::int32_t kGaeldTilPrivate = 4;      // debt to private persons
  // CPRellerCVRType, for debt to private persons
  static constexpr std::int32_t kUkendt = 0;
  static constexpr std::int32_t kCPR = 1;
  static constexpr std::int32_t kCVR = 2;

  TSSpcRenteudgifterAndengaeldLinjeObj() = default;
  explicit TSSpcRenteudgifterAndengaeldLinjeObj(base::TStrmDskObj& s);

  std::uint16_t KodeFelt = 0;
  std::int32_t RenteudgiftType = 0;
  std::int32_t CPRellerCVRType = kCVR;
  base::TObjShortString ModtagerCPRellerCVR;  // number, or name and birth date when neither is known
  base::TObjShortString ModtagerNavn;
  std::array<base::TObjShortString, 4> Adresse;
  double BetaltBeloeb = 0.0;
  base::TObjShortString VejNavn;
  base::TObjShortString HusNr;
  base::TObjShortString PostNr;
  base::TObjShortString PostDistrikt;
  base::TObjShortString LandeKode;

  const std::string& GetTekst() const { return tekst_.GetValue(); }
  void SetTekst(std::string tekst) { tekst_.SetValue(std::move(tekst)); }
  // Address line i, 1 to 4.
  base::TObjShortString& GetTekstFelt(int i) { return Adresse.at(static_cast<std::size_t>(i - 1)); }
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  // The load of a line whose block lacks the parts that dele leaves out: an empty text, code 0, empty
  // address texts.
  TSSpcRenteudgifterAndengaeldLinjeObj(base::TStrmDskObj& s, LinjeDele dele);

 private:
  base::TObjShortString tekst_;
};

}  // namespace quarel::customer_data
