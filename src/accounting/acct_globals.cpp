/*
 * Holds one shared, changeable instance each of the defaults and the globals, built at the first
 * call, while the start defaults come as a fresh copy that leaves the shared ones untouched.
 */
#include "accounting/acct_globals.h"

namespace quarel::accounting {

TAcctDefaults& ItemDefaults() {
  static TAcctDefaults defaults;
  return defaults;
}

TAcctDefaults SettingsStartDefaults() {
  TAcctDefaults d;
  d.UdsSkatVurd = 2;
  d.MellemKontoVurd = 2;
  d.UdsSkatPctNuAar = 53;
  d.UdsSkatPctExAar = 53;
  for (std::uint8_t* p : {&d.PrioKursInput, &d.AnpInput, &d.AktInput, &d.AktTilAfgInput, &d.OblInput, &d.OblTilAfgInput,
                          &d.PanInput, &d.PanTilAfgInput, &d.InvInput, &d.InvTilAfgInput, &d.PrioVurd})
    *p = 2;
  return d;
}

TAcctGlobals& AcctGlobals() {
  static TAcctGlobals globals;
  return globals;
}

}  // namespace quarel::accounting
