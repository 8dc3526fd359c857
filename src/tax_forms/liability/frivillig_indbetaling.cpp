/*
 * Holds the logic of the dialog for voluntary payments of residual tax, apart from its display.
 * Initialiser loads the payments into f_, the edit methods change them there, and each edit ends
 * by summing again so that the totals always fit the list. Nothing reaches the customer's lines
 * until Ok has checked the dates and stored the list; HentSummer then hands the totals to the tax
 * fields.
 */
#include "tax_forms/liability/frivillig_indbetaling.h"

#include <algorithm>
#include <optional>

#include "base/dates.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "customer_data/linje_lister.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::tax_forms {
namespace {

namespace tc = tax_calc;

std::string Beloeb(double v) { return base::FormatReal(0, 0, true, v); }

// A number with thousands points left out; nothing when the text is none.
std::optional<double> Tal(const std::string& tekst) { return base::ReadNumber(tekst, base::NumberSeparators{}); }

}  // namespace

FrivilligAabner& FrivilligAabnerHook() {
  // One shared hook for the whole program, returned by reference so that it can be assigned. Until
  // that happens it is empty, and the paid-taxes window then opens no dialog.
  static FrivilligAabner aabner;
  return aabner;
}

void FrivilligIndbetalingDialog::Initialiser(std::string overskrift, int person, customer_data::TSSpcFelt0Obj& linjer,
                                             double restskat, double sats) {
  overskrift_ = std::move(overskrift);
  person_ = person;
  // Only the address is kept, and Ok writes through it, so the list must outlive the dialog's use.
  linjer_ = &linjer;
  sats_ = sats;
  // Set before the payments are loaded and summed, as the remaining tax depends on it.
  f_.Restskat = restskat;
  tc::IndlaesFrivilligeIndbetalinger(f_, linjer);
  // A customer without payments starts with one proposed payment of the whole residual tax on the
  // first date.
  if (f_.Liste.empty()) tc::TilfoejFrivilligIndbetaling(f_, f_.FoersteDato, restskat);
  tc::SummerIndbetalinger(f_);
}

std::string FrivilligIndbetalingDialog::Caption() const {
  return "Frivillige indbetalinger af restskat for person " + std::to_string(person_);
}

FrivilligIndbetalingDialog::Raekke FrivilligIndbetalingDialog::Overskrifter(bool sumRaekke) const {
  return {"Restskat", sumRaekke ? "" : "Dato", "Afdrag", "Rente " + base::FormatReal(0, 1, true, sats_ * 100) + "% p.a.",
          "Indbetaling"};
}

std::vector<FrivilligIndbetalingDialog::Raekke> FrivilligIndbetalingDialog::Raekker() const {
  std::vector<Raekke> ud;
  // Each row shows the balance before its own repayment. With 10000 owed and a first repayment of
  // 4000, the rows start at 10000 and 6000.
  double saldo = f_.Restskat;
  for (const tc::FrivilligIndbetalingRec& e : f_.Liste) {
    ud.push_back({Beloeb(saldo), base::DayNoToStr(e.Dato, ".", true), Beloeb(e.Afdrag), Beloeb(e.Rente),
                  Beloeb(e.Indbetaling)});
    saldo -= e.Afdrag;
  }
  return ud;
}

FrivilligIndbetalingDialog::Raekke FrivilligIndbetalingDialog::SumRaekke() const {
  return {Beloeb(f_.RestskatEfterAfdrag), "", Beloeb(f_.SumAfdrag), Beloeb(f_.SumRente), Beloeb(f_.SumIndbetaling)};
}

void FrivilligIndbetalingDialog::SaetCelle(int raekke, int kolonne, const std::string& tekst) {
  if (raekke < 0 || raekke >= AntalIndbetalinger()) return;
  tc::FrivilligIndbetalingRec& e = f_.Liste[static_cast<std::size_t>(raekke)];
  const std::string t = base::TrimBlanks(tekst);
  if (kolonne == kFrivDato) {
    const std::int32_t dato = base::StrToDayNo(t);
    // A negative day number, a date that is not allowed or the date already held leaves the
    // payment as it was.
    if (dato >= 0 && tc::GyldigIndbetalingsDato(f_, static_cast<base::DayNo>(dato)) && dato != e.Dato)
      tc::SaetIndbetalingsDato(f_, e, static_cast<base::DayNo>(dato));
  } else if (kolonne == kFrivAfdrag || kolonne == kFrivIndbetaling) {
    const std::optional<double> v = Tal(t);
    // Text that is no number is ignored, and so is an unchanged amount, so merely leaving a cell
    // does not set the payment again.
    if (v && kolonne == kFrivAfdrag && *v != e.Afdrag) tc::SaetIndbetalingsAfdrag(f_, e, *v);
    if (v && kolonne == kFrivIndbetaling && *v != e.Indbetaling) tc::SaetIndbetalingsBeloeb(f_, e, *v);
  }
  tc::SummerIndbetalinger(f_);
}

int FrivilligIndbetalingDialog::TilladtKolonne(int fra, int til) {
  // The balance and interest columns cannot be entered, so the move goes on to an editable one.
  // From the date, a move to the balance wraps to the payment; from the repayment, a move to the
  // interest also lands on the payment.
  if (til == kFrivRestskat) return fra == kFrivIndbetaling ? kFrivDato : fra == kFrivDato ? kFrivIndbetaling : kFrivDato;
  if (til == kFrivRente) return fra == kFrivIndbetaling ? kFrivAfdrag : fra == kFrivAfdrag ? kFrivIndbetaling : kFrivAfdrag;
  return til;
}

FrivilligIndbetalingDialog::EnterMaal FrivilligIndbetalingDialog::EfterEnter(int raekke, int kolonne) const {
  switch (kolonne) {
    case kFrivDato: return {raekke, kFrivAfdrag, false};
    case kFrivAfdrag: return {raekke, kFrivIndbetaling, false};
    case kFrivIndbetaling:
      // Only the payment cell of the last row sets the flag; the row then stays the same and the
      // column returns to the date.
      if (raekke + 1 >= AntalIndbetalinger()) return {raekke, kFrivDato, true};
      return {raekke + 1, kFrivDato, false};
    default: return {raekke, kolonne, false};
  }
}

int FrivilligIndbetalingDialog::IndsaetLinje() {
  // Empty payments go first, so they neither push the new date forward nor stay in the list. Row
  // numbers held by a caller may no longer fit afterwards.
  tc::FjernTommeIndbetalinger(f_);
  base::DayNo dato = f_.FoersteDato;
  for (const tc::FrivilligIndbetalingRec& e : f_.Liste)
    if (e.Dato + 1 > dato) dato = static_cast<base::DayNo>(e.Dato + 1);
  dato = std::min(dato, f_.SidsteDato);
  // The remaining tax must be current before it is proposed as the repayment. If more than the tax
  // is already repaid, the proposal is 0 and not negative.
  tc::SummerIndbetalinger(f_);
  tc::TilfoejFrivilligIndbetaling(f_, dato, std::max(0.0, f_.RestskatEfterAfdrag));
  tc::SummerIndbetalinger(f_);
  return AntalIndbetalinger() - 1;
}

void FrivilligIndbetalingDialog::SletLinje(int raekke) {
  if (raekke < 0 || raekke >= AntalIndbetalinger()) return;
  tc::FrivilligIndbetalingRec& e = f_.Liste[static_cast<std::size_t>(raekke)];
  // The payment is reset to the first date and a zero repayment but not erased, so the other rows
  // keep their numbers.
  tc::SaetIndbetalingsDato(f_, e, f_.FoersteDato);
  tc::SaetIndbetalingsAfdrag(f_, e, 0);
  tc::SummerIndbetalinger(f_);
}

void FrivilligIndbetalingDialog::SletAlt() {
  f_.Liste.clear();
  tc::SummerIndbetalinger(f_);
}

bool FrivilligIndbetalingDialog::Ok(int* fejlRaekke) {
  const auto ugyldig = std::ranges::find_if(f_.Liste, [&](const tc::FrivilligIndbetalingRec& e) {
    return !tc::IndbetalingHarGyldigDato(f_, e);
  });
  if (ugyldig != f_.Liste.end()) {
    // Points to the first payment with a bad date. fejlRaekke is left untouched when storing fails
    // below, so a caller should give it a start value.
    if (fejlRaekke != nullptr) *fejlRaekke = static_cast<int>(ugyldig - f_.Liste.begin());
    platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(),
                                            kFrivilligDatoUdenforPeriode);
    return false;
  }
  if (linjer_ == nullptr || !tc::GemFrivilligeIndbetalinger(f_, *linjer_)) return false;
  tc::SummerIndbetalinger(f_);
  return true;
}

bool FrivilligIndbetalingDialog::HentSummer(customer_data::BeloebBlok blok1019,
                                            customer_data::BeloebBlok blok1014) const {
  for (int del = 1; del <= 2; ++del) {
    // Both parts get the same totals, in line with the window's rule that whole-year amounts equal
    // part-year amounts.
    blok1019.SetBeloeb(person_, del, f_.SumIndbetaling);
    blok1014.SetBeloeb(person_, del, f_.SumRente);
  }
  return !f_.Liste.empty();
}

}  // namespace quarel::tax_forms
