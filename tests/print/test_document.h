#pragma once
// A print document for the tests of the wrapping and the page analysis: the settings in force measured
// on a device mapping, a current table and document pages.

#include <memory>
#include <vector>

#include "print/docu_pages.h"
#include "print/prt_glo.h"
#include "print/trans_obj.h"
#include "print/wrapping.h"

namespace quarel::print::testing {

class TTestDocument : public TLayoutDocument {
 public:
  // Times New Roman 10 points: on the fixed printer 50 pixels a character.
  explicit TTestDocument(TTransObj& trans) : trans_(trans) {
    TSettingsRec s;
    s.FONTSIZE = 10;
    ApplySettingsRec(s);
  }

  double TextWidth(const std::string& text) override { return trans_.TextWidthCm(text, settings_.FONTSIZE, true); }
  void IsStringANumber(const std::string& s, bool& isNumber) override { isNumber = IsNumberText(s); }
  TSettingsRec& Settings() override { return settings_; }
  void ApplySettingsRec(const TSettingsRec& s) override {
    settings_ = s;
    ApplySettingsFont(s, trans_, trans_.OutputCanvas().Font());
  }
  TTableObj* GetCurTable() const override { return Table; }
  TTransObj* GetTrans() const override { return &trans_; }
  bool CurrentFontExtents(double& ascent, double& descent) override { return trans_.FontExtentsCm(ascent, descent); }
  std::int32_t GetPageCount() const override { return static_cast<std::int32_t>(Pages.size()); }
  TDocuPageObj* GetDocuPage(std::int32_t index) const override {
    return index >= 0 && index < GetPageCount() ? Pages[static_cast<std::size_t>(index)].get() : nullptr;
  }

  TTableObj* Table = nullptr;
  std::vector<std::unique_ptr<TDocuPageObj>> Pages;

 private:
  TTransObj& trans_;
  TSettingsRec settings_;
};

}  // namespace quarel::print::testing
