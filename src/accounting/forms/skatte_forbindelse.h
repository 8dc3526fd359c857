#pragma once
// What the balance-side windows ask of the tax module. The program passes the main window, which goes
// through the accounting shell's per-user channel; tests pass a fake.

#include <cstdint>
#include <optional>

#include "tax_exchange/skat_til_pr.h"

namespace quarel::accounting::forms {

class SkatteForbindelse {
 public:
  virtual ~SkatteForbindelse() = default;
  // The accounting figures transferred and the tax calculated: the tax results record, or nothing when
  // the tax module made no calculation (the shell has said why).
  virtual std::optional<tax_exchange::SkatTilPRRec> BeregnSkat() = 0;
  // The tax module's screen (kSkaermEjendom, kSkaermAktier, kSkaermInvest) once every input window has
  // closed; returns at once, the shell reopens the window when the tax module answers.
  virtual void VisSkatSkaerm(std::uint32_t kode) = 0;
};

}  // namespace quarel::accounting::forms
