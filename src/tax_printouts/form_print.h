#pragma once
// The print host of the tax module: a never-shown object that owns the print component, its table and
// preview companions and a section writer, and answers the print component's events. A printout run:
//
//   TFormPrint form(std::make_unique<print::windows::TViewPrint>());   // or no preview
//   TAktuelFormPrint aktuel(form);            // TilfoejSidehovedOgFod reaches the form through it
//   ... the printout builds its sections on its own writer hp and calls TilfoejSidehovedOgFod(hp, sprog)
//   form.SaetSektionsSkriver(hp);
//   form.Print();   or   form.PreviewAndPrint();
//
// Headers and footers come from the user's definition files in the settings folder (sidehoved_fod.h).
// Their cells are fetched in the language the printout asked for, not the print selection's English
// choice at output time, so a printout that is always Danish keeps Danish headers.

#include <cstdint>
#include <memory>
#include <string>

#include "print/prog_print.h"
#include "print/section_writer.h"
#include "print/table_print.h"

namespace quarel::tax_printouts {

class TFormPrint {
 public:
  // indstillingsMappe: the folder of the header and footer files; empty: the program's settings folder.
  // visning: the preview; without one PreviewAndPrint prints nothing.
  explicit TFormPrint(std::unique_ptr<print::TViewPrint0> visning = nullptr, std::string indstillingsMappe = {});
  ~TFormPrint();
  TFormPrint(const TFormPrint&) = delete;
  TFormPrint& operator=(const TFormPrint&) = delete;

  print::TTablePrint TablePrint1;
  print::TProgPrint ProgPrint;

  print::TViewPrint0* ViewPrint1() const { return visning_.get(); }
  const std::string& IndstillingsMappe() const { return mappe_; }

  // The writer the events print from: the form's own until a printout's is set. SaetSektionsSkriver
  // links the printout's writer to ProgPrint; the writer must live until the output is done.
  print::THiPrintNT& HiPrintNT() { return *hiPrint_; }
  void SaetSektionsSkriver(print::THiPrintNT& skriver);

  // The line styles of the header (footer) definition of the language (0 Danish, 1 English) defined in
  // the writer, then its sections added; the language is kept for the cell texts.
  void AddHeaderSections(print::THiPrintNT& skriver, std::uint8_t sprog);
  void AddFooterSections(print::THiPrintNT& skriver, std::uint8_t sprog);

  // Straight to the printer.
  void Print();
  // The preview; printed only when the user chose Print in it.
  void PreviewAndPrint();

 private:
  std::unique_ptr<print::TViewPrint0> visning_;
  std::string mappe_;
  print::THiPrintNT egenHiPrint_;
  print::THiPrintNT* hiPrint_ = &egenHiPrint_;
  std::uint8_t hovedSprog_ = 0;
  std::uint8_t fodSprog_ = 0;
};

// The print host of the running printout; nil outside a printout run.
TFormPrint* FormPrint();

// Makes a form the current print host for its lifetime (also when an exception ends the run).
class TAktuelFormPrint {
 public:
  explicit TAktuelFormPrint(TFormPrint& form);
  ~TAktuelFormPrint();
  TAktuelFormPrint(const TAktuelFormPrint&) = delete;
  TAktuelFormPrint& operator=(const TAktuelFormPrint&) = delete;

 private:
  TFormPrint* forrige_;
};

// The headers, then the footers of the language on the printout's writer, through the current print
// host. Raises EReportException outside a printout run.
void TilfoejSidehovedOgFod(print::THiPrintNT& skriver, std::uint8_t sprog);

}  // namespace quarel::tax_printouts
