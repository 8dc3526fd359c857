#pragma once
// TEjendom: the business object of the property window, one property record of the customer with typed
// access to its per-person amounts, the property kinds, the ownership-share rule and the validation:
// the property check of the calculation, or, while the window's check command runs, an interactive check
// that names each problem and asks whether to save anyway.
//
// Copying and comparing (Cancel in the window, its change detection) cover every entered value of the
// record through offset 908, the capital income, foreign tax, wealth, deposits and debt included; they
// skip the byte at 236, the bytes 334-346 and 349-350, the stretch 909-1108 that loading clears and
// the calculation's values from 1109 on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/ejendom.h"
#include "platform/user_interaction.h"
#include "tax_forms/property/ejendom_kontrol.h"
#include "ui/core/business_obj.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

class TEjendom : public ui::TBusinessObj {
 public:
  // The master data and calculation parameters are b's.
  explicit TEjendom(const tax_calc::Beregning& b, ui::TBusinessObj* owner = nullptr);

  customer_data::EjdRecType Ejendom;
  // Set by the property window while its check command runs: Validate asks the user.
  std::uint8_t InteraktivKontrol = 0;

  // A new property: the record cleared, kind "Ingen", Danish, shares 100/0 for one person or 50/50 for a
  // couple, the markers at 680, 686, 687 and 776 set.
  void Init();

  void Assign(const ui::TBusinessObj& source, int mode, int extra, int context) override;
  bool Equals(const ui::TBusinessObj& other, int mode, int extra, int context) const override;
  // A new property on the same calculation areas.
  std::unique_ptr<ui::TBusinessObj> CreateNew(ui::TBusinessObj* owner) const override;
  bool IsClassOf(const ui::TBusinessObj& other) const override { return dynamic_cast<const TEjendom*>(&other) != nullptr; }
  // Kind 1 checks the property (a copy of its record): interactively with InteraktivKontrol, where a No
  // gives the error index and no message; otherwise by the property check of the calculation, whose
  // error gives the index and the message "Fejl: <number>\r\n\r\n" and the check's lines.
  bool Validate(const ui::TBusinessObj* sender, int kind, int& errorIndex, std::string& message, int context,
                int mode) override;
  bool Advarsler(const ui::TBusinessObj*, int, std::vector<std::string>&, int, int) override { return true; }

  // Per-person values; a person other than 1 and 2 reads 0 and writes nothing.
  double HentEjerandel(int person) const;
  void SaetEjerandel(int person, double andel);
  // When the two shares exceed 100, this person's share is not above 100 and the other's is above 0:
  // the other's share becomes 100 less this one's.
  void JusterEjerandel(int person);
  double HentEjdVrdSkatSidsteAar(int person) const;
  void SaetEjdVrdSkatSidsteAar(int person, double v);
  double HentFastFrossetNedslag2002(int person) const;
  void SaetFastFrossetNedslag2002(int person, double v);
  // Column 0 part-year, 1 whole-year.
  double HentKapIndk(int person, int kolonne) const;
  void SaetKapIndk(int person, int kolonne, double v);
  double HentKapIndkSkat(int person) const;
  void SaetKapIndkSkat(int person, double v);
  double HentFormueVaerdi(int person) const;
  void SaetFormueVaerdi(int person, double v);
  double HentFormueIndestaaende(int person) const;
  void SaetFormueIndestaaende(int person, double v);
  double HentFormueGaeld(int person) const;
  void SaetFormueGaeld(int person, double v);
  std::uint8_t HentPersonByte1(int person) const;
  void SaetPersonByte1(int person, std::uint8_t v);
  std::uint8_t HentPersonByte2(int person) const;
  void SaetPersonByte2(int person, std::uint8_t v);
  void SaetPersonFlag(int person, std::uint8_t v);

  // Appends "Ingen", "Helårshus", "Tofamilieshus", "Ejerlejlighed, helårsbolig", "Fritidshus",
  // "Ejerlejlighed, fritidsbolig", "Landbrug".
  static void FyldEjendomsTyper(std::vector<std::string>& liste);
  // The return has one person: neither married nor cohabiting.
  bool ErEnePerson() const;
  // The per-person flag of the household data (bytes 337, 338) as the calculation parameters give it now.
  bool PersonPeriodeGyldig(int person) const;

 private:
  double Par(const customer_data::EjdFelt& f, int person) const;
  void SaetPar(const customer_data::EjdFelt& f, int person, double v);

  const tax_calc::Beregning* b_;
};

// The interactive check: true when saving may go on. Each problem (1001 days owned above the person's
// liable days, 1002 acquired this year yet stated as acquired by 1 July 1998, 1003 last year's limitation
// rule without last year's tax) is shown with the question "Ønskes alligevel gemt?"; No stops with
// the error's number.
bool KontrolEjendomInteraktiv(const customer_data::EjdRecType& ejendom, const tax_calc::Beregning& b,
                              std::uint16_t& fejlNr);
// The Yes/No box of a property problem.
platform::Answer VisEjendomsFejlGemAlligevel(std::string_view titel, std::uint16_t fejlNr, int person,
                                             std::string_view linje3, std::string_view linje2,
                                             std::string_view linje1);

}  // namespace quarel::tax_forms
