#pragma once
// The regions of a finished document page: a header, the body and a footer, each with its own settings,
// lines, tab table and table definition, so that it can be drawn with the layout it was built with.

#include <cstdint>
#include <memory>
#include <ostream>

#include "base/obj_base.h"
#include "print/code_objects.h"
#include "print/lines_pages.h"
#include "print/settings_obj.h"
#include "print/table_obj.h"

namespace quarel::print {

class TSingDocuObj : public base::TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 2190;

  TSingDocuObj();
  ~TSingDocuObj() override;

  TSettingsRec Settings;
  std::unique_ptr<TPageObj> Page;     // never nil
  std::unique_ptr<TCodeTabObj> Tab;   // never nil
  std::unique_ptr<TTableObj> Table;   // never nil

  // Dest gets copies of the settings, the page and the tab table; it keeps its own table definition.
  void AssignTo(TSingDocuObj& dest) const;
  virtual void WriteDocTxt(std::ostream& f, std::uint8_t indent) const;

  // A copy as by AssignTo: its table definition is a new default one.
  std::unique_ptr<base::TObjBase> Clone() const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  // The settings, the tab table and the lines at indent.
  void WriteRegionTxt(std::ostream& f, std::uint8_t indent) const;
};

class THeaderObj : public TSingDocuObj {
 public:
  static constexpr std::uint16_t kRegId = 2200;

  void WriteDocTxt(std::ostream& f, std::uint8_t indent) const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

class TFooterObj : public TSingDocuObj {
 public:
  static constexpr std::uint16_t kRegId = 2210;

  void WriteDocTxt(std::ostream& f, std::uint8_t indent) const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// The place of a page among horizontal pages; the engine never splits pages across, so both stay 0.
class THorzPageObj : public base::TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 2270;

  std::uint16_t Count = 0;
  std::uint16_t HorzPageNr = 0;

  void AssignTo(THorzPageObj& dest) const {
    dest.Count = Count;
    dest.HorzPageNr = HorzPageNr;
  }
  void WriteDocTxt(std::ostream& f, std::uint8_t indent) const;

  std::unique_ptr<base::TObjBase> Clone() const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// A document page: its own region is the body; it owns its header and footer.
class TDocuPageObj : public TSingDocuObj {
 public:
  static constexpr std::uint16_t kRegId = 2220;

  TDocuPageObj();

  std::unique_ptr<THeaderObj> Header;  // never nil
  std::unique_ptr<TFooterObj> Footer;  // never nil
  std::uint8_t PageFlag = 1;
  std::unique_ptr<THorzPageObj> HorzPage;

  // The body line at index; nil out of range.
  TLineObj* GetLine(std::uint16_t index) const { return Page->GetLine(index); }
  void AssignTo(TDocuPageObj& dest) const;

  void WriteDocTxt(std::ostream& f, std::uint8_t indent) const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

}  // namespace quarel::print
