#pragma once
// The code statistics of a document for its debug output: how many codes of each kind and class its
// headers, bodies and footers hold.

#include <array>
#include <cstdint>
#include <ostream>

#include "base/obj_base.h"

namespace quarel::print {

class TLayoutDocument;

class TAnalyseObj : public base::TObjBase {
 public:
  // 13 single kinds, 5 integer, 2 long, 13 double, 16 Boolean (kind k false at 2k, true at 2k + 1), then
  // one each for the text run, text code, wrapped text, cell line, positioned code, rule, box, picture,
  // table and rotated text classes.
  static constexpr std::size_t kCounters = 59;

  const std::array<std::int32_t, kCounters>& Counters() const { return counters_; }
  // Nil and objects of other classes are not counted.
  void CountCode(const base::TObjBase* code);
  // Every code of every line of the header, body and footer of every page.
  void Analyse(TLayoutDocument& docu);

  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;

 private:
  std::array<std::int32_t, kCounters> counters_{};
};

}  // namespace quarel::print
