#pragma once
// Municipal data for the tests: the XML text written to a temporary file and installed as the program's
// current postal data of 2014, removed again when the object goes out of scope.

#include <memory>
#include <string>

#include "base/postal_data.h"
#include "support/temp_dir.h"

namespace quarel::tax_calc::test {

class KommuneData {
 public:
  explicit KommuneData(const std::string& xml) {
    quarel::testing::writeFileBytes(dir_.file("kommuner.xml"), xml);
    base::PostByKomLinks links;
    links.aktuel = std::make_unique<base::TPostByKomLink>();
    links.aktuel->SetXMLFile(dir_.file("kommuner.xml"));
    links.aktuel->SetAppYear(2014);
    links.aktuel->ActivateLink();
    base::InstallPostByKomLinks(std::move(links));
  }
  ~KommuneData() { base::InstallPostByKomLinks({}); }
  KommuneData(const KommuneData&) = delete;
  KommuneData& operator=(const KommuneData&) = delete;

 private:
  quarel::testing::TempDir dir_;
};

}  // namespace quarel::tax_calc::test
