#pragma once
// A printer context that records each page of a job and hands the pages on in the order the copies of
// its device mode ask: collated, the whole set Copies times; otherwise each page Copies times in a row.
// The output itself makes no copies, so none are ever made twice.

#include <cstdint>
#include <string>
#include <vector>

#include "print/device.h"

namespace quarel::print {

class TSpoolingPrinterDC : public TPrinterDC {
 public:
  // mode nil: one copy.
  TSpoolingPrinterDC(const TDeviceMode* mode, bool informationOnly);

  // An information context starts no job.
  bool StartDoc(const std::string& title, const std::string& outputFile) override;
  bool StartPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  void AbortDoc() override;
  // Records the call on the open page; outside a page of a job nothing is drawn.
  void Draw(const TDrawOp& op) override;

  std::int32_t Copies() const { return copies_; }
  bool Collate() const { return collate_; }
  bool InJob() const override { return inJob_; }

 protected:
  virtual bool DoStartDoc(const std::string& title, const std::string& outputFile) = 0;
  // One page of the output, in output order.
  virtual void OutputPage(const TPageRecording& page) = 0;
  virtual bool DoEndDoc() = 0;
  virtual void DoAbortDoc() = 0;

 private:
  std::int32_t copies_ = 1;
  bool collate_ = false;
  bool informationOnly_;
  bool inJob_ = false;
  bool inPage_ = false;
  TPageRecording page_;
  std::vector<TPageRecording> held_;  // the pages of a job with copies, put out at its end
};

// The order in which the pages 0 to pageCount - 1 come out with copies: collated 0, 1, ..., 0, 1, ...;
// otherwise 0, 0, ..., 1, 1, ...
std::vector<std::int32_t> CopyOrder(std::int32_t pageCount, std::int32_t copies, bool collate);

}  // namespace quarel::print
