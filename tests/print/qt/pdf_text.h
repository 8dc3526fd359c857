#pragma once
// The Qt PDF printer in tests: choosing it, and reading a PDF back as text with pdftotext (poppler-utils).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/process.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "support/temp_dir.h"

namespace quarel::print::testing {

// The index of the PDF file printer in the printer list, -1 when it is missing.
inline std::int32_t PdfIndex() {
  const auto& list = KWPrinter().GetPrinters();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Printer.Device == qt::kPdfPrinterName) return static_cast<std::int32_t>(i);
  return -1;
}

// Test jobs go to the PDF printer, never to a real one.
inline void UsePdfPrinter(const std::string& outputFile) {
  KWPrinter().SetPrinterIndex(PdfIndex());
  KWPrinter().SetOutputFile(outputFile);
}

// A program of the PATH by its full name.
inline std::string OnPath(const std::string& program) {
  std::istringstream path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin");
  for (std::string dir; std::getline(path, dir, ':');)
    if (std::filesystem::exists(dir + "/" + program)) return dir + "/" + program;
  return program;
}

// The text of a PDF as pdftotext reads it; pages end with a form feed.
inline std::string PdfText(const std::string& pdf, const std::vector<std::string>& options = {}) {
  const std::string out = pdf + ".txt";
  std::vector<std::string> args = options;
  args.push_back(pdf);
  args.push_back(out);
  const platform::ProcessResult r = platform::runProcessAndWait(OnPath("pdftotext"), args);
  EXPECT_TRUE(r.started && r.exitCode == 0) << "pdftotext " << pdf;
  return quarel::testing::readFileBytes(out);
}

// The first line of each page of a PDF.
inline std::vector<std::string> PdfPageHeads(const std::string& pdf) {
  std::vector<std::string> pages;
  std::istringstream text(PdfText(pdf));
  for (std::string page; std::getline(text, page, '\f');)
    if (page.find_first_not_of(" \n") != std::string::npos) pages.push_back(page.substr(0, page.find('\n')));
  return pages;
}

}  // namespace quarel::print::testing
