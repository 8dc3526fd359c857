#pragma once
// A section writer that records what a printout asks of it, and the steps the printout tests share.

#include <filesystem>
#include <string>
#include <vector>

#include "base/settings.h"
#include "print/section_writer.h"
#include "tax_printouts/sektions_skriver.h"

namespace quarel::tax_printouts::test {

// The shipped report texts of the build's program folder, copied to a program folder of a test.
inline void KopierRapportTekster(const std::string& mappe) {
  for (const auto& fil : std::filesystem::directory_iterator(QUAREL_RUNTIME_DIR)) {
    const std::string navn = fil.path().filename().string();
    if (navn.ends_with("_14.DK") || navn.ends_with("_14.UK"))
      std::filesystem::copy_file(fil.path(), std::filesystem::path(mappe) / navn);
  }
}

// The tax module's screen texts, from which the estate papers take their captions.
inline void KopierSkaermTekster(const std::string& mappe) {
  std::filesystem::copy_file(std::filesystem::path(QUAREL_RUNTIME_DIR) / "QuarelRada2014.kto",
                             std::filesystem::path(mappe) / "QuarelRada2014.kto");
}

// An entry of [Print] in the user's settings.
inline void SkrivPrintIndstilling(const std::string& navn, bool vaerdi) {
  bool advaret = false, ok = true;
  base::WriteBoolSetting(true, 0, "", 1, "Print", navn, true, "", "Print", navn, vaerdi, advaret, ok);
}

struct Sektion {
  std::uint8_t sted;
  std::string stil;  // empty for a blank section
  std::vector<std::string> tekster;
  double hoejde = 0;
};

// A body row of a printout: its style and cell texts (a blank section has no style).
struct Raekke {
  std::string stil;
  std::vector<std::string> tekster;
};

inline std::vector<Raekke> Raekker(const print::THiPrintNT& hp) {
  std::vector<Raekke> raekker;
  for (const auto& s : hp.BodySections) {
    if (const auto* r = dynamic_cast<const print::TSection*>(s.get()))
      raekker.push_back({r->DefName, r->Texts});
    else
      raekker.push_back({});
  }
  return raekker;
}

class Optager : public TSektionsSkriver {
 public:
  std::vector<SektionsDefinition> definitioner;
  std::vector<std::pair<std::string, CelleFormater>> formater;
  std::vector<Sektion> sektioner;

  void DefineSection(const SektionsDefinition& d) override { definitioner.push_back(d); }
  void SetSectionCellFormatsShort(const std::string& navn, const CelleFormater& f) override {
    formater.emplace_back(navn, f);
  }
  void AddSection(std::uint8_t sted, const std::string& navn, const std::vector<std::string>& tekster,
                  std::uint8_t) override {
    sektioner.push_back({sted, navn, tekster});
  }
  void AddBlankSection(std::uint8_t sted, double hoejde, std::uint8_t) override {
    sektioner.push_back({sted, "", {}, hoejde});
  }
  void AddTableStartSection(std::uint8_t, std::uint8_t, const std::vector<std::string>& tekster,
                            const std::string& navn) override {
    sektioner.push_back({stedKropNyTabel, navn, tekster});
  }
  void AddTableStartBlankSection(std::uint8_t, std::uint8_t, double hoejde) override {
    sektioner.push_back({stedKropNyTabel, "", {}, hoejde});
  }
  void NewPage() override { sektioner.push_back({stedKrop, "<side>", {}}); }
  void StartBlockProtect() override { sektioner.push_back({stedKrop, "<blok", {}}); }
  void StopBlockProtect() override { sektioner.push_back({stedKrop, "blok>", {}}); }
};

}  // namespace quarel::tax_printouts::test
