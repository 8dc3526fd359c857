#pragma once
// The automatic comma export: after a calculation, the customer's main master data and the key results
// go to "<customer number>.4r<løbenummer>" in the data folder, for other programs of the firm to pick up.
// Switched on by [AutoExport] ExportSkat of the shared "Quarel.ini"; [AutoExport] SeparatorTegn (","
// unless set) stands between key and value. The file is Windows-1252 with CR LF, and replaced in one step.

#include <string>

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_exchange {

// The export file's name beside the customer file: the customer number (before the last "."), ".4r"
// and the løbenummer (the name's last character).
std::string EksportFilNavn(const std::string& kundefil);

// The file's text (UTF-8, CR LF): the customer block, person 1's block and, for a couple, person 2's.
std::string EksportTekst(const tax_calc::Beregning& b, const std::string& separator);

class eksportDataClass {
 public:
  // The securities link is taken and not used; the business link is kept for the callers that read it.
  eksportDataClass(const std::string& iniFil, const std::string& dataMappe, bool regnskabsLink, bool virkLink,
                   bool vaerdipapirLink, const std::string& kundefil);

  // Nothing unless [AutoExport] ExportSkat is on; while the figures come from the accounting module the
  // user is told and nothing is written. A file that cannot be written raises platform::IoError and
  // leaves the previous export whole.
  void Eksporter(const tax_calc::Beregning& b) const;

  const std::string& Sti() const { return sti_; }
  const std::string& Separator() const { return separator_; }
  bool VirkLink() const { return virkLink_; }

 private:
  std::string iniFil_;
  std::string sti_;
  std::string separator_;
  bool regnskabsLink_ = false;
  bool virkLink_ = false;
};

}  // namespace quarel::tax_exchange
