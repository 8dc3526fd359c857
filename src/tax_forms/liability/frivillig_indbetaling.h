#pragma once
// The dialog "Frivillige indbetalinger af restskat for person n" without a screen: one person's voluntary
// payments of residual tax, worked on the program's one list of payments (tax_calc/results), each with
// its date, principal (Afdrag), interest (Rente) and total (Indbetaling), the residual tax still unpaid
// before each payment and the totals. The dialog on the grid component (tax_forms/windows) shows it.
//
// OK stores the payments as the person's lines only when every date lies in the allowed period;
// otherwise the dialog says so and stays open, and the caller's fields are left alone, so that fields
// 1019 and 1014 always match the stored lines.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "customer_data/beloeb_blok.h"
#include "tax_calc/results/voluntary_payments.h"

namespace quarel::customer_data {
class TSSpcFelt0Obj;
}

namespace quarel::tax_forms {

inline constexpr int kFrivilligKolonner = 5;
// The columns: residual tax before the payment, date, principal, interest, total.
inline constexpr int kFrivRestskat = 0, kFrivDato = 1, kFrivAfdrag = 2, kFrivRente = 3, kFrivIndbetaling = 4;

inline constexpr const char* kFrivilligDatoUdenforPeriode = "Datoen skal ligge mellem 01.01.2015 og 01.07.2015";
inline constexpr const char* kSletAlleLinier = "Vil du slette ALLE linier i underspecifikationen?";

class FrivilligIndbetalingDialog {
 public:
  using Raekke = std::array<std::string, kFrivilligKolonner>;

  // The dialog on the program's list; the list's period and rate are the income year's.
  explicit FrivilligIndbetalingDialog(tax_calc::FrivilligeIndbetalingerType& liste) : f_(liste) {}

  // Rebuilds the list from the person's stored lines; an empty list gets one payment on the first
  // allowed date of the whole residual tax. The rate shown in the heading is the one given.
  void Initialiser(std::string overskrift, int person, customer_data::TSSpcFelt0Obj& linjer, double restskat,
                   double sats);

  const std::string& Overskrift() const { return overskrift_; }
  std::string Caption() const;
  int Person() const { return person_; }
  // "Restskat", "Dato", "Afdrag", "Rente 2,9% p.a.", "Indbetaling"; the sums leave "Dato" empty.
  Raekke Overskrifter(bool sumRaekke = false) const;
  // One row a payment, with the residual tax still unpaid before it.
  std::vector<Raekke> Raekker() const;
  // The residual tax left, the sums of principal, interest and total (the date column empty).
  Raekke SumRaekke() const;
  int AntalIndbetalinger() const { return tax_calc::AntalFrivilligeIndbetalinger(f_); }
  const tax_calc::FrivilligeIndbetalingerType& Liste() const { return f_; }

  // The text of a cell left by the user is taken: a date in the period, a principal or a total that
  // differs; a date outside the period, an unreadable date or a text that is no number is ignored.
  void SaetCelle(int raekke, int kolonne, const std::string& tekst);
  // The column the cursor goes to instead of a column that takes no entry (residual tax, interest),
  // coming from the column fra; the column itself otherwise.
  static int TilladtKolonne(int fra, int til);

  // Where Enter takes the cursor with AutoEnter on: the date to the principal, the principal to the total,
  // the total to the next payment's date; from the last payment's total a payment is added first
  // (NyLinje, the cursor then on its date). Any other cell keeps the cursor.
  struct EnterMaal {
    int Raekke;
    int Kolonne;
    bool NyLinje;
  };
  EnterMaal EfterEnter(int raekke, int kolonne) const;
  // The width of each of the five columns in a dialog of the client width.
  static int KolonneBredde(int klientBredde) { return (klientBredde - 30) / kFrivilligKolonner; }

  // "Indsæt linie": empty payments removed, a new one the day after the latest (at most the last
  // allowed date) of the residual tax left (0 when none is left). Its row.
  int IndsaetLinje();
  // "Slet linie": the payment becomes empty (first allowed date, nothing paid) until it is removed.
  void SletLinje(int raekke);
  // "Slet alt" after the user's Yes: the list emptied.
  void SletAlt();
  // OK: true when the payments are stored into the person's lines. A date outside the period shows
  // kFrivilligDatoUdenforPeriode, stores nothing and answers false (the dialog stays open on the row
  // of fejlRaekke).
  bool Ok(int* fejlRaekke = nullptr);
  // After OK: the person's total of payments into both cells of blok1019, the total interest into both
  // cells of blok1014; true when payments remain.
  bool HentSummer(customer_data::BeloebBlok blok1019, customer_data::BeloebBlok blok1014) const;

 private:
  tax_calc::FrivilligeIndbetalingerType& f_;
  customer_data::TSSpcFelt0Obj* linjer_ = nullptr;
  std::string overskrift_;
  int person_ = 1;
  double sats_ = 0;
};

// Shows the dialog modally; true when it closed with OK (the payments stored). The program installs the
// Qt dialog; a test installs its own.
using FrivilligAabner = std::function<bool(FrivilligIndbetalingDialog&)>;
FrivilligAabner& FrivilligAabnerHook();

}  // namespace quarel::tax_forms
