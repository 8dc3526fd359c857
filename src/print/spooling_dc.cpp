/*
 * Records drawing calls page by page and passes finished pages to the output hooks of a derived
 * class. With one copy a page goes out at EndPage; with more, the pages wait in held_ until EndDoc
 * puts them out in CopyOrder's sequence. StartDoc has to succeed first, and Draw records only
 * between StartPage and EndPage.
 */
#include "print/spooling_dc.h"

#include <algorithm>

namespace quarel::print {

std::vector<std::int32_t> CopyOrder(std::int32_t pageCount, std::int32_t copies, bool collate) {
  std::vector<std::int32_t> order;
  if (pageCount <= 0 || copies <= 0) return order;
  // Both factors are widened first, so the product is not formed in 32-bit signed arithmetic.
  order.reserve(static_cast<std::size_t>(pageCount) * static_cast<std::size_t>(copies));
  if (collate) {
    for (std::int32_t c = 0; c < copies; ++c)
      for (std::int32_t p = 0; p < pageCount; ++p) order.push_back(p);
  } else {
    for (std::int32_t p = 0; p < pageCount; ++p)
      for (std::int32_t c = 0; c < copies; ++c) order.push_back(p);
  }
  return order;
}

TSpoolingPrinterDC::TSpoolingPrinterDC(const TDeviceMode* mode, bool informationOnly)
    : informationOnly_(informationOnly) {
  if (mode != nullptr) {
    // Copies counts only if the mode marks the field as set, and zero or a negative number becomes
    // 1.
    if ((mode->Fields & TDeviceMode::kFieldCopies) != 0) copies_ = std::max<std::int32_t>(1, mode->Copies);
    if ((mode->Fields & TDeviceMode::kFieldCollate) != 0) collate_ = mode->Collate;
  }
}

bool TSpoolingPrinterDC::StartDoc(const std::string& title, const std::string& outputFile) {
  if (informationOnly_ || inJob_) return false;
  if (!DoStartDoc(title, outputFile)) return false;
  inJob_ = true;
  inPage_ = false;
  held_.clear();
  return true;
}

bool TSpoolingPrinterDC::StartPage() {
  if (!inJob_) return false;
  page_.clear();
  inPage_ = true;
  return true;
}

bool TSpoolingPrinterDC::EndPage() {
  if (!inJob_ || !inPage_) return false;
  inPage_ = false;
  if (copies_ == 1)
    OutputPage(page_);
  else
    held_.push_back(std::move(page_));
  page_.clear();
  return true;
}

bool TSpoolingPrinterDC::EndDoc() {
  if (!inJob_) return false;
  // A page still open is finished here, or it would be lost.
  if (inPage_) EndPage();
  for (const std::int32_t p : CopyOrder(static_cast<std::int32_t>(held_.size()), copies_, collate_))
    OutputPage(held_[static_cast<std::size_t>(p)]);
  held_.clear();
  inJob_ = false;
  return DoEndDoc();
}

void TSpoolingPrinterDC::AbortDoc() {
  if (!inJob_) return;
  inJob_ = false;
  inPage_ = false;
  page_.clear();
  held_.clear();
  DoAbortDoc();
}

void TSpoolingPrinterDC::Draw(const TDrawOp& op) {
  if (inPage_) page_.push_back(op);
}

}  // namespace quarel::print
