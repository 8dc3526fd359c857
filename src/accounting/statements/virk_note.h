#pragma once
// The business note of the income statement ("Indkomst fra virksomhed"): the sub-lines of the statement's seven
// business lines, totalled by area, and the business-taxation scheme the person uses. A note like the others: it
// writes into its own writer and the note list copies it into the document.

#include <cstdint>
#include <string>
#include <vector>

#include "accounting/statements/stmt_spec.h"

namespace quarel::accounting {

// Row kinds: 0 heading, 34 column headings, 35 text only, 37 item, 39 total.
class TVirkSpecObj : public TBaseSpecObj {
 public:
  explicit TVirkSpecObj(bool twoYears);

  std::string GetSectionName(std::uint8_t rowKind) const override;
  bool DefineSections(std::uint8_t rowKind) override;
  bool Fill(TLeafObj& node) override;
  bool PerPerson() const override { return true; }

  void WriteTextLine(std::uint8_t kind, const std::string& text1, const std::string& text2);
  void WriteAmountLine(std::uint8_t kind, const std::string& text, double amount1, double amount2);
};

bool UdfyldVirkSpec(TVirkSpecObj& note);
// Some business line of the income statement of root has sub-lines.
bool HarVirkLinjer(TRootNodeObj& root);
// A sub-line of the business deductions, or of the business-taxation section, has an amount in columns 1 to n.
bool HarFradragVirkBeloeb(TRootNodeObj& root, int n);
bool HarVirkBeloeb(TRootNodeObj& root, int n);

}  // namespace quarel::accounting
