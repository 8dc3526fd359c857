/*
 * Keeps the program's one service table, created empty on first use.
 */
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {

Tjenester& ShellTjenester() {
  static Tjenester tjenester;
  return tjenester;
}

}  // namespace quarel::tax_shell
