#pragma once
// Taking property values over from the customer's files of earlier income years: the check of a
// remembered path, the earlier year's file beside the current one, and the connection to the
// year-conversion library's property transfer, which the program supplies when the library is there.

#include <cstdint>
#include <string>

#include "customer_data/ejendom.h"
#include "customer_data/prvd_small_blocks.h"

namespace quarel::tax_forms {

// A path remembered in a customer file is used for a transfer only when it names a regular file whose
// extension is one of that income year's customer-file extensions (".3D1" to ".3D9" for 2013), in any
// case. Customer files travel by mail and archive, so anything else is asked for again.
bool ErTidligereAarsKundefil(const std::string& sti, int aar);

// The earlier year's customer file beside the current one: the digit "4" of the extension replaced by
// the year's last digit (".4D1" becomes ".3D1" for 2013); else the same name in the folder whose name
// ends in "2014" replaced by the year; empty when neither exists.
std::string TidligereAarsFilVed(const std::string& kundeFil, int aar);

// The property transfer of the year-conversion library.
class EjendomOverfoerer {
 public:
  virtual ~EjendomOverfoerer() = default;
  // Fills ejendom with property nr (from 1) of the earlier year's customer (kilde: a file, or with code
  // '4' the data root, where the customer's file is looked up), converted to this year's layout. Mode 1
  // the frozen 2002 reduction, 2 last year's property value tax. The routine remembers the path used in
  // overfoersel and reports its own failures; false when nothing was taken over.
  virtual bool OverfoerEjendomFraTidligereAar(const std::string& initialer, const std::string& kundeFil,
                                              const std::string& kilde, customer_data::EjdRecType& ejendom,
                                              customer_data::TPrvdOverfoerselObj& overfoersel, int mode, int aar,
                                              int detteAar, char kode, int nr) = 0;
};

// The tooltip of the transfer buttons while no transfer is available.
inline constexpr const char* kOverfoerselUtilgaengelig =
    "Overførsel fra tidligere år kræver konverteringsbiblioteket (libQuarelKonv2014.so), som ikke er "
    "installeret sammen med programmet.";

}  // namespace quarel::tax_forms
