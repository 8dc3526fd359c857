#include "print/analyse.h"

#include <string>

#include "base/numbers.h"
#include "base/obj_format.h"
#include "print/docu_pages.h"
#include "print/positioned_codes.h"
#include "print/table_obj.h"
#include "print/wrapping.h"

namespace quarel::print {
namespace {

constexpr std::size_t kSingFirst = 0, kSingCount = 13;
constexpr std::size_t kIntegerFirst = 13, kIntegerCount = 5;
constexpr std::size_t kLongFirst = 18, kLongCount = 2;
constexpr std::size_t kDoubleFirst = 20, kDoubleCount = 13;
constexpr std::size_t kBooleanFirst = 33, kBooleanKinds = 8;
constexpr std::size_t kClassFirst = 49;

const char* const kSingLabels[kSingCount] = {"SRT", "HRT", "SPG", "HPG", "TAB", "BLOCK", "TMP",
                                             "CR",  "TBLON", "TBLHEAD", "", "", ""};
const char* const kIntegerLabels[kIntegerCount] = {"", "FONTSIZE", "BEGINCELL", "ENDCELL", "SUMCOLINT"};
const char* const kLongLabels[kLongCount] = {"", "FONTCOLOR"};
const char* const kDoubleLabels[kDoubleCount] = {"LINESPACE", "LMARGIN", "RMARGIN",    "TMARGIN",    "BMARGIN",
                                                 "HORZPOS",   "VERTPOS", "HORZPOSREL", "VERTPOSREL", "EXTLEAD",
                                                 "",          "",        "DOUBLE"};
const char* const kBooleanLabels[kBooleanKinds] = {"",          "BOLD",     "ITALIC",  "UNDERLINE",
                                                   "STRIKEOUT", "PORTRAIT", "TABLEON", "TBLLINESON"};
const char* const kClassLabels[] = {"StrObj",     "TxtObj",   "WrapObj", "CellLineObj", "PosCodeObj",
                                    "StregObj",   "BoxObj",   "PicObj",  "TableObj",    "FontExtObj"};

// The counter of the exact classes, in the order of kClassLabels; -1 for any other class.
int ClassCounter(const base::TObjBase* code) {
  using base::IsSameClass;
  if (IsSameClass<TCodeStrObj>(code)) return 0;
  if (IsSameClass<TCodeTxtObj>(code)) return 1;
  if (IsSameClass<TCodeWrapObj>(code)) return 2;
  if (IsSameClass<TCellLineObj>(code)) return 3;
  if (IsSameClass<TPosCodeObj>(code)) return 4;
  if (IsSameClass<TStregObj>(code)) return 5;
  if (IsSameClass<TBoxObj>(code)) return 6;
  if (IsSameClass<TPicObj>(code)) return 7;
  if (IsSameClass<TTableObj>(code)) return 8;
  if (IsSameClass<TFontExtObj>(code)) return 9;
  return -1;
}

}  // namespace

void TAnalyseObj::CountCode(const base::TObjBase* code) {
  if (code == nullptr) return;
  auto bump = [&](std::size_t first, std::size_t count, std::uint8_t kind) {
    if (kind < count) ++counters_[first + kind];
  };
  if (const auto* s = dynamic_cast<const TCodeSingObj*>(code)) return bump(kSingFirst, kSingCount, s->GetKind());
  if (const auto* i = dynamic_cast<const TCodeIntegerObj*>(code))
    return bump(kIntegerFirst, kIntegerCount, i->GetKind());
  if (const auto* l = dynamic_cast<const TCodeLongIntObj*>(code)) return bump(kLongFirst, kLongCount, l->GetKind());
  if (const auto* d = dynamic_cast<const TCodeDoubleObj*>(code)) return bump(kDoubleFirst, kDoubleCount, d->GetKind());
  if (const auto* b = dynamic_cast<const TCodeBooleanObj*>(code)) {
    if (b->GetKind() < kBooleanKinds) ++counters_[kBooleanFirst + 2u * b->GetKind() + (b->GetValue() ? 1 : 0)];
    return;
  }
  if (const int c = ClassCounter(code); c >= 0) ++counters_[kClassFirst + static_cast<std::size_t>(c)];
}

void TAnalyseObj::Analyse(TLayoutDocument& docu) {
  auto countPage = [&](const TPageObj& page) {
    for (std::int32_t l = 0; l < page.LineCount(); ++l) {
      const TLineObj& line = *page.GetLine(static_cast<std::uint16_t>(l));
      for (std::int32_t c = 0; c < line.CodeCount(); ++c) CountCode(line.GetCode(static_cast<std::uint16_t>(c)));
    }
  };
  for (std::int32_t p = 0; p < docu.GetPageCount(); ++p) {
    const TDocuPageObj* page = docu.GetDocuPage(p);
    if (page == nullptr) continue;
    countPage(*page->Header->Page);
    countPage(*page->Page);
    countPage(*page->Footer->Page);
  }
}

void TAnalyseObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  const std::string in(indent + 3u, ' ');
  f << std::string(indent, ' ') << "****ANALYSE****" << base::objfmt::PointerText(this) << '\n';
  auto row = [&](std::size_t counter, const std::string& label) {
    f << in << base::FormatReal(7, 0, false, counters_[counter]) << " : <" << label << ">" << '\n';
  };
  for (std::size_t k = 0; k < kSingCount; ++k) row(kSingFirst + k, kSingLabels[k]);
  for (std::size_t k = 0; k < kIntegerCount; ++k) row(kIntegerFirst + k, kIntegerLabels[k]);
  for (std::size_t k = 0; k < kLongCount; ++k) row(kLongFirst + k, kLongLabels[k]);
  for (std::size_t k = 0; k < kDoubleCount; ++k) row(kDoubleFirst + k, kDoubleLabels[k]);
  for (std::size_t k = 0; k < kBooleanKinds; ++k) {
    row(kBooleanFirst + 2 * k + 1, std::string(kBooleanLabels[k]) + " on");
    row(kBooleanFirst + 2 * k, std::string(kBooleanLabels[k]) + " off");
  }
  for (std::size_t k = 0; k < std::size(kClassLabels); ++k) row(kClassFirst + k, kClassLabels[k]);
}

}  // namespace quarel::print
