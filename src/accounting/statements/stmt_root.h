#pragma once
// One print definition: the three statement trees, the three note heading nodes, the print flags every node
// consults, the print codes and four remembered lines. It lives in a ".PR" file: a typed stream file whose header text
// is the definition version ("205" and a character 0) and whose one object is the root (type id 12500), read through
// a loader set of its own.

#include <cstdint>
#include <memory>
#include <string>

#include "accounting/statements/stmt_sections.h"
#include "accounting/statements/stmt_spec.h"
#include "base/strm_dsk.h"
#include "print/kode_parser.h"

namespace quarel::accounting {

class TRootNodeObj : public base::TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 12500;

  // The default definition.
  TRootNodeObj();
  // Reads a stored root, upgrading what older definition versions lack.
  explicit TRootNodeObj(base::TStrmDskObj& s);
  ~TRootNodeObj() override;

  std::unique_ptr<TIndOpgObj> IncomeStatement;
  std::uint8_t IncomeHidden = 0;
  std::unique_ptr<TForOpgObj> WealthStatement;
  std::uint8_t WealthHidden = 0;
  std::unique_ptr<TKapForObj> CapitalExplanation;
  std::uint8_t CapitalHidden = 0;
  std::unique_ptr<TNoteListObj> Notes = std::make_unique<TNoteListObj>();
  std::unique_ptr<TSpecifikationVirkObj> BusinessSpec;
  std::uint8_t ExYear = 1;
  std::uint8_t NoZero = 1;
  std::uint8_t BlankZero = 0;
  std::uint8_t Udpunkt = 0;
  std::uint8_t Spec = 1;
  std::uint8_t WriteProtected = 0;
  std::unique_ptr<print::TKodeParser> Codes = std::make_unique<print::TKodeParser>();
  std::unique_ptr<TSpecObj> SpecList;
  std::unique_ptr<TSpecObj2> SpecHeading;
  std::unique_ptr<TSpecObj3> WealthSpecHeading;
  std::string ProvisionSpecNo;
  TBaseNodeObj* TaxableIncomeLine = nullptr;
  TBaseNodeObj* TotalIncomeLine = nullptr;
  TBaseNodeObj* OpeningEquityLine = nullptr;
  TBaseNodeObj* SubtotalLine = nullptr;

  void FillCodes(int person);
  void SetLineDefs();
  void SetParents();
  // The flags "ExYear", "NoZero", "BlankZero", "Udpunkt" and "Spec" from the settings.
  void ReadSettings();
  void AddToDefOutline(TOutlineTarget& outline);
  void ExpandInOutline(TOutlineTarget& outline);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  void RememberLines();
};

// The 53 classes a print definition may hold.
const base::TObjLoaderRegistry& PRDefLoaders();

// The stream of a print-definition file: the loader set and the version the file's header gave.
class TRootNodeObjLoad : public base::TStrmDskObj {
 public:
  TRootNodeObjLoad();
  std::int32_t Version = kPRDefVersion;
};

// Reads a definition; false with root nil for a file that is no definition or breaks off. Errors of opening (a missing
// file, one in use) reach the caller.
bool LaesUdskriftDefinition(const std::string& fileName, std::unique_ptr<TRootNodeObj>& root);
// Writes a definition into a new file put in place of the old one at the end, so a failed save leaves the old file
// whole; a file without write permission is refused. False after the message
// "Fejl under skrivning af Udskriftdefinition til disk !".
bool GemUdskriftDefinition(const std::string& fileName, const TRootNodeObj& root);

}  // namespace quarel::accounting
