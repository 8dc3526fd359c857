#pragma once
// The print host of the business printouts: a never-shown object that owns the print component with its
// table and preview companions and answers their events. Mode 1 prints the printouts chosen in the
// print selection, mode 2 the scheme comparison and mode 3 a simulation table, whose contents the
// simulation window hands over as the form's body.
//
// Every page asks for its header and footer anew: the definition files ("HeadVI14.dat", "FootVI14.dat"
// in the settings folder) are read again for every page and every cell, so an edit takes effect at the
// next printout; a file that is missing gets its default when the form is made (SikrStandardHovedFod).
// While the form prints, the print codes read the module's master data, the firm's
// details and the chosen customer through work areas of the run's own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "business/virk_modul.h"
#include "print/prog_print.h"
#include "print/table_print.h"

namespace quarel::business::printouts {

inline constexpr const char* kHovedFil = "HeadVI14.dat";
inline constexpr const char* kFodFil = "FootVI14.dat";

class TfPrnForm {
 public:
  // visning: the preview; without one ViewPrintClick shows nothing. indstillinger: the folder of the
  // header and footer files; empty: the program's settings folder.
  TfPrnForm(VirkModul& m, int mode, std::function<void()> krop = {},
            std::unique_ptr<print::TViewPrint0> visning = nullptr, std::string indstillinger = {});
  ~TfPrnForm();
  TfPrnForm(const TfPrnForm&) = delete;
  TfPrnForm& operator=(const TfPrnForm&) = delete;

  print::TTablePrint TablePrint1;
  print::TProgPrint ProgPrint1;

  // Straight to the printer, in the orientation the printer has.
  void PrintPrintBtnClick();
  // The preview; printed (the document built again) when the user chose Print in it.
  void ViewPrintClick();

  std::string HovedFil() const;
  std::string FodFil() const;

 private:
  void CreatePrintX();
  void UdskrivSidehoved(bool foersteSide, bool hoved);

  VirkModul& m_;
  int mode_;
  std::function<void()> krop_;
  std::unique_ptr<print::TViewPrint0> visning_;
  std::string mappe_;
};

// The business printouts as the print selection runs them: the module's hook set to print (or preview,
// through the preview visning makes) the chosen printouts.
void InstallerVirkUdskrifter(std::function<std::unique_ptr<print::TViewPrint0>()> visning);

}  // namespace quarel::business::printouts
