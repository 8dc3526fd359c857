#pragma once
// What an income window hands the sub-specification dialogs (the line-item dialogs, the maintenance and
// service dialogs, the interest-expense dialog) and what it takes back. The windows build the request
// from their tables; the program installs the opener that shows the dialogs, a test one of its own.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "customer_data/felt_kode.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

enum class UnderspecDialog : std::uint8_t {
  UnderSpec1,            // TfUnderSpec1: labour-market-contribution lines with their companion blocks
  UnderSpec2,            // TfUnderSpec2: a field and its companion block
  UnderSpec3,            // TfUnderSpec3: the line list of one field
  Underhold,             // TfUnderhold "Fradrag for underholdsbidrag"
  ServiceFradrag,        // TfServiceFradrag "Servicefradrag"
  PrivateRenteudgifter,  // TfPrivateRenteudgifter "Renteudgifter af anden gæld"
};

struct UnderspecAnmodning {
  UnderspecDialog Dialog = UnderspecDialog::UnderSpec3;
  // The field whose lines the dialog edits, and its number as the dialog shows it ("485").
  std::int16_t Felt = 0;
  std::string FeltTekst;
  // The account text of the row, the field's description in the dialog.
  std::string Beskrivelse;
  int Person = 1;
  // The grid column of the clicked box (2 person 1, 5 person 2).
  int Kolonne = 2;
  // The cell of the person whose lines are meant (1 first, 2 second; the capital explanation).
  int Slot = 1;
  bool Omregnet = false;
  bool NogenOmregnet = false;
  // The whole-year column of the line-item dialog follows the person's own conversion rather than
  // whether any person of the window is converted.
  bool HelaarsKolonneForPerson = false;
  std::string KundeFil;
  // TfUnderSpec1 and TfUnderSpec2: 1 the A-tax variant, 2 the B-tax variant; the other dialogs: the
  // column layout.
  int Variant = 0;
  // The blocks of the flat tax record the dialog reads and, when confirmed, writes, in the dialog's order.
  std::vector<customer_data::FeltKode> Blokke;

  bool operator==(const UnderspecAnmodning&) const = default;
  // The line-item dialog shows its whole-year column.
  bool VisHelaarsKolonne() const { return HelaarsKolonneForPerson ? Omregnet : NogenOmregnet; }
};

// Shows the dialog. Confirmed: the totals are in the blocks and the answer is the box state (true: the
// field has lines). Cancelled, or a dialog that this build does not have: nothing.
using UnderspecAabner = std::function<std::optional<bool>(tax_calc::Beregning&, const UnderspecAnmodning&)>;

// The program's opener; empty until the dialogs are installed, and then every box opens nothing.
UnderspecAabner& UnderspecAabnerHook();

}  // namespace quarel::tax_forms
