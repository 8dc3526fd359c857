#pragma once
// The tables of the income side's list windows: their columns, locks, sums and checks.

#include <limits>

#include "accounting/forms/liste_form.h"

namespace quarel::accounting::forms {

// The wage lines of a person (screen type 1), with the buttons of its five sub-windows.
const ListeFormTabel& LonIndkTabel();
// Seafarer's income of a person (screen type 10).
const ListeFormTabel& SoIndkTabel();
// Deductions in personal income and itemised deductions of a person (screen types 11 and 12).
const ListeFormTabel& PersFradragTabel();
const ListeFormTabel& LignFradragTabel();
// Anniversary and severance payments, recaptured depreciation: the wage window's modal sub-windows
// (screen types 4 and 6).
const ListeFormTabel& JubiIndkTabel();
const ListeFormTabel& AfskrivningTabel();
// The customer's private consumption and untaxed income (screen types 31 and 30).
const ListeFormTabel& ForbrugTabel();
const ListeFormTabel& UbeskattetTabel();
// Personal benefits of a person, the wage window's modal sub-window (screen type 3).
const ListeFormTabel& PersGoderTabel();

// Column builders over an item class.
template <class Item>
ListeKolonne TekstKolonne(std::string Item::*felt, int bredde) {
  ListeKolonne k;
  k.kind = ui::CellKind::Text;
  k.maxLength = 100;
  k.bredde = bredde;
  k.tekst = [felt](const TBasisObj& i) { return dynamic_cast<const Item&>(i).*felt; };
  k.saetTekst = [felt](TBasisObj& i, std::string t) { dynamic_cast<Item&>(i).*felt = std::move(t); };
  return k;
}

template <class Item, class A>
ListeKolonne BeloebKolonne(A Item::*felt, int aar, Skjul skjul = Skjul::Aldrig) {
  ListeKolonne k;
  k.kind = ui::CellKind::Amount;
  k.bredde = 85;
  k.skjul = skjul;
  k.sidsteAar = aar == 2;
  k.tal = [felt, aar](const TBasisObj& i) { return (dynamic_cast<const Item&>(i).*felt)[aar]; };
  k.saetTal = [felt, aar](TBasisObj& i, double v) { (dynamic_cast<Item&>(i).*felt)[aar] = v; };
  return k;
}

// A whole number typed as digits (SK numbers, days, SE and voucher numbers).
template <class Item, class T>
ListeKolonne TalKolonne(T Item::*felt, int cifre, int bredde, Skjul skjul = Skjul::Aldrig) {
  ListeKolonne k;
  k.kind = ui::CellKind::Masked;
  k.maske = std::string(static_cast<std::size_t>(cifre), '9');
  k.bredde = bredde;
  k.skjul = skjul;
  double max = 1;
  for (int i = 0; i < cifre; ++i) max *= 10;
  k.max = max - 1;
  k.tal = [felt](const TBasisObj& i) { return static_cast<double>(dynamic_cast<const Item&>(i).*felt); };
  // Numbers keep their whole part only; one the field cannot hold leaves it as it was, never wrapped.
  k.saetTal = [felt](TBasisObj& i, double v) {
    if (v >= 0 && v <= static_cast<double>(std::numeric_limits<T>::max()))
      dynamic_cast<Item&>(i).*felt = static_cast<T>(v);
  };
  return k;
}

// Person 1's share in per cent (0 to 100) of a list or a card: a share above 100 is refused.
template <class Item>
ListeKolonne AndelKolonne(std::uint8_t Item::*felt) {
  ListeKolonne k = TalKolonne(felt, 3, 43);
  k.max = 100;
  k.overMax = "Andel person 1 (%) skal være mellem 0 og 100";
  k.overMaxAfvises = true;
  return k;
}

// An amount that may be negative (down to -99,999,999).
inline ListeKolonne MedFortegn(ListeKolonne k) {
  k.min = -99'999'999;
  return k;
}

ListeKolonne BilagKolonne();
ListeKolonne NoteKolonne();

// A code of one digit with its chooser: codes 1 to the number of texts.
ListeKolonne KodeKolonne(ListeKolonne k, const std::string& titel, int hjaelp, const std::vector<std::string>& tekster,
                         Vaelger vaelger = Vaelger::Princip);

}  // namespace quarel::accounting::forms
