#pragma once
// The synchronous download of the checks the user asked for, on the suite's HTTPS download.

#include <string>

#include "tax_shell/versionskontrol.h"
#include "ui/qt/online/https_henter.h"

namespace quarel::tax_shell {

using ui::HttpsHenter;

// The event loop runs meanwhile.
class HttpsHentning : public Hentning {
 public:
  std::string Hent(const std::string& adresse) override;
};

}  // namespace quarel::tax_shell
