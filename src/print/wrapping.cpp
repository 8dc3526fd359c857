/*
 * Breaks cell texts into lines that fit their cells, rebuilds table rows from them and finds lines
 * and pages without content. WrapCells walks the codes of a row, keeps track of cell, table and
 * font, and hands the cell texts to WrapText, which calls a line method until the text is used up.
 * The line methods share one contract: return a line and cut it off the front of rest. The
 * document measures in its current font, so WrapCells applies font codes to it on the way and
 * restores its settings afterwards. The calculator itself keeps no state between calls.
 */
#include "print/wrapping.h"

#include <algorithm>
#include <exception>

#include "base/texts.h"
#include "platform/codec.h"
#include "print/docu_pages.h"
#include "print/positioned_codes.h"
#include "print/table_obj.h"
#include "print/trans_obj.h"

namespace quarel::print {
namespace {

std::string RemoveMarks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Marks are matched from the left and do not overlap: with the mark "//", "ab//cd" becomes
    // "abcd" and "a///b" becomes "a/b".
    if (text.substr(i, kSoftHyphenMark.size()) == kSoftHyphenMark) {
      i += kSoftHyphenMark.size() - 1;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    // A text with n separators gives n + 1 pieces, empty ones included, so two breaks in a row
    // keep their blank line and an empty text gives one empty piece.
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

// Gives the byte position after the UTF-8 character that starts at pos. Cutting only at such
// positions keeps characters of several bytes whole.
std::size_t CharEnd(std::string_view text, std::size_t pos) {
  platform::utf8Next(text, pos);
  return pos;
}

}  // namespace

void TDivCalcObj::AddLine(TLayoutDocument& docu, std::vector<TWrappedLine>& lines, std::string text) {
  // The width is taken before the move below, which may leave text empty.
  const auto width = static_cast<float>(docu.TextWidth(text));
  lines.push_back({std::move(text), width});
}

std::string TDivCalcObj::CharacterLine(TLayoutDocument& docu, std::string& rest, double width) {
  std::size_t taken = 0;
  while (taken < rest.size()) {
    const std::size_t next = CharEnd(rest, taken);
    // The whole start is measured each time instead of adding up single widths. With characters
    // 0.3 cm wide and 1 cm of room, three are taken (0.9) and the fourth (1.2) ends the loop.
    if (docu.TextWidth(rest.substr(0, next)) > width) break;
    taken = next;
  }
  // A cell narrower than one character still takes a character a line.
  if (taken == 0 && !rest.empty()) taken = CharEnd(rest, 0);
  std::string line = rest.substr(0, taken);
  // Blanks at the break are dropped, so the next line does not begin with one.
  rest = base::TrimBlanks(std::string_view(rest).substr(taken));
  return line;
}

// Tries all of rest first and then drops words from the end, so the first version that fits is the
// longest. With room for seven characters of equal width, "aaa bbb ccc" is cut to "aaa bbb" and
// rest becomes "ccc".
std::string TDivCalcObj::BlankRuleLine(TLayoutDocument& docu, std::string& rest, double width) {
  rest = base::TrimBlanks(rest);
  std::string line = rest;
  while (true) {
    if (docu.TextWidth(line) <= width) {
      // The line was only shortened at its end and is still the start of rest, so its length is
      // the number of bytes used.
      rest = base::TrimBlanks(std::string_view(rest).substr(line.size()));
      return line;
    }
    line = base::TrimTrailing(line);
    const std::size_t blank = line.rfind(' ');
    if (blank == std::string::npos) break;
    line.resize(blank);
  }
  // Even the first word alone is too wide here, so the break falls inside it.
  return CharacterLine(docu, rest, width);
}

std::string TDivCalcObj::SoftHyphenLine(TLayoutDocument& docu, std::string& rest, double width) {
  rest = base::TrimBlanks(rest);
  // The marks are not printed, so they must not count in the width.
  const std::string plain = RemoveMarks(rest);
  if (docu.TextWidth(plain) <= width) {
    rest.clear();
    return plain;
  }
  // The longest start that fits, ending before a blank or at a mark (with a hyphen).
  std::string best;
  std::size_t bestEnd = std::string::npos;
  // Every break place is tried and the last one that fits wins. With room for six characters of
  // equal width, "aaaa//bbbb cc" fits at the mark as "aaaa-" (5) but not at the blank as
  // "aaaabbbb" (8), so rest becomes "bbbb cc".
  for (std::size_t pos = 0; pos < rest.size(); ++pos) {
    std::string candidate;
    std::size_t end = 0;
    if (rest[pos] == ' ') {
      candidate = base::TrimTrailing(RemoveMarks(std::string_view(rest).substr(0, pos)));
      end = pos + 1;
    } else if (std::string_view(rest).substr(pos, kSoftHyphenMark.size()) == kSoftHyphenMark) {
      candidate = base::TrimTrailing(RemoveMarks(std::string_view(rest).substr(0, pos)));
      // The hyphen is added before measuring, since it takes room on the line. A mark at the very
      // start gives an empty candidate, which gets no hyphen and is passed over below.
      if (!candidate.empty()) candidate += kHyphenChar;
      end = pos + kSoftHyphenMark.size();
      // The loop's own step then lands behind the mark, so its second character is not tested as
      // the start of another.
      pos = end - 1;
    } else {
      continue;
    }
    if (!candidate.empty() && docu.TextWidth(candidate) <= width) {
      best = std::move(candidate);
      bestEnd = end;
    }
  }
  if (bestEnd != std::string::npos) {
    rest = base::TrimBlanks(std::string_view(rest).substr(bestEnd));
    return best;
  }
  // No place to break fits: the rest is broken by characters, its marks dropped.
  rest = plain;
  return CharacterLine(docu, rest, width);
}

std::vector<TWrappedLine> TDivCalcObj::WrapText(TLayoutDocument& docu, const std::string& text, bool noWrap,
                                                double width, bool& numberFlag) {
  std::vector<TWrappedLine> lines;
  // Even an empty text gives one line. With noWrap the number test is skipped too, so the text
  // stays whole whatever its width.
  if (text.empty() || noWrap) {
    AddLine(docu, lines, text);
    return lines;
  }
  if (numberFlag) {
    numberFlag = false;
    bool isNumber = false;
    docu.IsStringANumber(text, isNumber);
    if (isNumber) {
      std::string shown = text;
      if (docu.TextWidth(text) > width) {
        // The width of one asterisk is the average over fifty. With 2 cm of room and 0.19 cm each,
        // 10.5 would fit, which is cut to 10.
        const double star = docu.TextWidth(std::string(50, '*')) / 50;
        const auto n = star > 0 ? static_cast<std::int64_t>(width / star) : 0;
        // Margins wider than the cell make the room negative; the max then gives an empty text
        // instead of a huge count.
        shown.assign(static_cast<std::size_t>(std::max<std::int64_t>(0, n)), '*');
        numberFlag = true;
      }
      AddLine(docu, lines, std::move(shown));
      return lines;
    }
  }
  const bool soft = text.find(kSoftHyphenMark) != std::string::npos;
  std::string rest = text;
  while (true) {
    const std::size_t before = rest.size();
    std::string line = soft ? SoftHyphenLine(docu, rest, width) : BlankRuleLine(docu, rest, width);
    AddLine(docu, lines, std::move(line));
    // The size test ends the loop if a call has taken nothing from rest, which would otherwise
    // repeat forever.
    if (rest.empty() || rest.size() == before) break;
  }
  return lines;
}

std::unique_ptr<TLineObj> TDivCalcObj::WrapCells(TLayoutDocument& docu, const TLineObj& line, bool& replaced,
                                                 TTableObj* table) {
  replaced = false;
  const TTableObj* current = nullptr;
  TSettingsRec saved;
  TTransObj* trans = nullptr;
  try {
    current = table != nullptr ? table : docu.GetCurTable();
    // The scan below changes the settings and the output font through ApplyFontCode. This copy is
    // put back both after the scan and when it throws.
    saved = docu.Settings();
    trans = docu.GetTrans();
    if (trans == nullptr) return nullptr;  // nothing can be measured without a device
  } catch (const std::exception&) {
    return nullptr;
  }

  std::vector<TWrapRecObj> records;
  try {
    TDevFont& font = trans->OutputCanvas().Font();
    std::int32_t cell = -1;
    bool cellWrap = true;
    for (std::int32_t i = 0; i < line.CodeCount(); ++i) {
      const TCodeBaseObj& code = *line.GetCode(static_cast<std::uint16_t>(i));
      // A font size is an integer code as well, but it has to get through to ApplyFontCode, or the
      // texts after it would be measured in the wrong size.
      if (const auto* n = dynamic_cast<const TCodeIntegerObj*>(&code); n != nullptr && n->GetKind() != ikFONTSIZE) {
        // Text is wrapped only while cell is 0 or more. A number outside the current table leaves
        // it at -1: with 3 cells only 0 to 2 count. A begin code inside an open cell also sets it
        // to -1.
        if (n->GetKind() == ikBEGINCELL) {
          if (cell >= 0)
            cell = -1;
          else if (current != nullptr && current->GetCellCount() > n->GetValue() && n->GetValue() >= 0)
            cell = n->GetValue();
        } else if (n->GetKind() == ikENDCELL) {
          cell = -1;
          // A no-wrap code holds until the end of its cell, so it has to stand before the text it
          // is meant for.
          cellWrap = true;
        }
        continue;
      }
      if (ApplyFontCode(code, docu.Settings(), trans, &font)) continue;
      if (const auto* s = dynamic_cast<const TCodeSingObj*>(&code)) {
        if (s->GetKind() == skCELLNOWRAP) cellWrap = false;
        continue;
      }
      if (const auto* t = dynamic_cast<const TTableObj*>(&code)) {
        // A table definition inside the row applies to the cells that follow it, in place of the
        // one passed in.
        current = t;
        continue;
      }
      if (!base::IsSameClass<TCodeStrObj>(&code) || cell < 0 || current == nullptr) continue;
      const TCellObj* c = current->FindCell(cell);
      if (c == nullptr) continue;
      // The room may be zero or negative; the text then still goes on at one character a line.
      const double avail = double{c->GetWidth()} - c->GetLMargin() - c->GetRMargin();
      bool numberFlag = c->GetCellTyp() == RightCell || c->GetCellTyp() == DecimCell;
      const std::string& text = static_cast<const TCodeStrObj&>(code).GetText();
      TWrapRecObj rec;
      // Break characters in the text force a new line, and each piece is wrapped on its own. The
      // lines of all pieces end up in one record.
      if (text.find(kCellLineBreakChar) != std::string::npos) {
        for (const std::string& piece : SplitAt(text, kCellLineBreakChar))
          for (TWrappedLine& l : WrapText(docu, piece, !cellWrap, avail, numberFlag)) rec.Lines.push_back(std::move(l));
      } else {
        rec.Lines = WrapText(docu, text, !cellWrap, avail, numberFlag);
      }
      if (numberFlag) replaced = true;
      rec.CellIndex = cell;
      rec.CodeIndex = i;
      // Ascent and descent are asked for now, while the font of this cell is in force; after the
      // scan it no longer is.
      docu.CurrentFontExtents(rec.Ascent, rec.Descent);
      rec.StarFilled = numberFlag;
      rec.LeaderOn = c->GetLeaderOn();
      records.push_back(std::move(rec));
    }
  } catch (...) {
    docu.ApplySettingsRec(saved);
    throw;
  }
  docu.ApplySettingsRec(saved);

  std::size_t maxLines = 0;
  for (const TWrapRecObj& r : records) maxLines = std::max(maxLines, r.Lines.size());
  // Puts the line back into its text code for asterisks and leader cells only. Other cells with
  // one line keep their original text, blanks included, although wrapping may have trimmed its
  // copy.
  auto fitted = [](TLineObj& row, const TWrapRecObj& r) {
    if (r.Lines.size() == 1 && (r.StarFilled || r.LeaderOn))
      if (auto* s = dynamic_cast<TCodeStrObj*>(row.GetCode(static_cast<std::uint16_t>(r.CodeIndex))))
        s->SetText(r.Lines[0].Text);
  };
  if (maxLines > 1) {
    // The caller's row stays untouched. Codes in the clone are replaced at their own index and
    // none is added or removed, so the code index in every record stays valid.
    auto result = base::CloneAs(line);
    for (const TWrapRecObj& r : records) {
      if (r.Lines.size() < 2) {
        fitted(*result, r);
        continue;
      }
      std::string joined;
      for (std::size_t k = 0; k < r.Lines.size(); ++k) {
        if (k > 0) joined += kCellLineBreakChar;
        joined += r.Lines[k].Text;
      }
      auto wrap = std::make_unique<TCodeWrapObj>(std::move(joined));
      // Part k is line k of the joined text, so the widths have to follow the same order as the
      // lines.
      for (std::size_t k = 0; k < r.Lines.size(); ++k) wrap->SetPartWidth(static_cast<std::int32_t>(k), r.Lines[k].Width);
      wrap->SetMaxAscent(static_cast<float>(r.Ascent));
      wrap->SetMaxDescent(static_cast<float>(r.Descent));
      result->SetCode(static_cast<std::uint16_t>(r.CodeIndex), std::move(wrap));
    }
    replaced = false;
    return result;
  }
  if (replaced) {
    auto result = base::CloneAs(line);
    for (const TWrapRecObj& r : records) fitted(*result, r);
    return result;
  }
  return nullptr;
}

// Only the class of a code counts, so a text run with an empty string still makes the line one
// with text.
bool TDivCalcObj::HasNoText(const TLineObj& line, std::uint8_t mode) const {
  if (mode != 1) return false;
  for (std::int32_t i = 0; i < line.CodeCount(); ++i) {
    const TCodeBaseObj* code = line.GetCode(static_cast<std::uint16_t>(i));
    if (base::IsSameClass<TCodeStrObj>(code) || base::IsSameClass<TCodeTxtObj>(code)) return false;
  }
  return true;
}

// Mind the order of the flags: footers, bodies, headers.
void TDivCalcObj::JoinAdjacentTexts(TLayoutDocument& docu, bool merge, bool footers, bool bodies, bool headers) {
  if (!merge) return;
  auto join = [](TPageObj& page) {
    for (std::int32_t l = 0; l < page.LineCount(); ++l) {
      TLineObj& line = *page.GetLine(static_cast<std::uint16_t>(l));
      std::uint16_t i = 0;
      while (i + 1 < line.CodeCount()) {
        TCodeBaseObj* a = line.GetCode(i);
        TCodeBaseObj* b = line.GetCode(static_cast<std::uint16_t>(i + 1));
        if (base::IsSameClass<TCodeStrObj>(a) && base::IsSameClass<TCodeStrObj>(b)) {
          auto& first = static_cast<TCodeStrObj&>(*a);
          // The index stays where it is after a join, so the runs "a", "b", "c" become "ab", "c"
          // and then "abc". Any other code between two runs, such as a font change, keeps them
          // apart.
          first.SetText(first.GetText() + static_cast<TCodeStrObj&>(*b).GetText());
          line.DeleteCode(static_cast<std::uint16_t>(i + 1));
        } else {
          ++i;
        }
      }
    }
  };
  for (std::int32_t p = 0; p < docu.GetPageCount(); ++p) {
    TDocuPageObj* page = docu.GetDocuPage(p);
    if (page == nullptr) continue;
    if (headers) join(*page->Header->Page);
    if (bodies) join(*page->Page);
    if (footers) join(*page->Footer->Page);
  }
}

// The order of the codes decides: a table head before any text makes the line empty, while text
// before the head does not. A TCodeTxtObj does not count as content here, unlike in HasNoText.
bool TDivCalcObj::IsEmptyLine(const TLineObj& line) const {
  for (std::int32_t i = 0; i < line.CodeCount(); ++i) {
    const TCodeBaseObj* code = line.GetCode(static_cast<std::uint16_t>(i));
    if (dynamic_cast<const TTblHeadObj*>(code) != nullptr) return true;
    if (const auto* s = dynamic_cast<const TCodeSingObj*>(code); s != nullptr && s->GetKind() == skTBLHEAD) return true;
    if (base::IsSameClass<TCodeStrObj>(code) || base::IsSameClass<TCodeWrapObj>(code) || base::IsSameClass<TPicObj>(code))
      return false;
  }
  return true;
}

// A page without lines is empty too.
bool TDivCalcObj::IsEmptyPage(const TPageObj& page) const {
  for (std::int32_t i = 0; i < page.LineCount(); ++i)
    if (!IsEmptyLine(*page.GetLine(static_cast<std::uint16_t>(i)))) return false;
  return true;
}

std::uint16_t TDivCalcObj::CountTrailingEmptyPages(TLayoutDocument& docu) const {
  const std::int32_t pages = docu.GetPageCount();
  if (pages < 2) return 0;
  std::uint16_t count = 0;
  // Counts from the end and stops at the first page with content, so empty pages in the middle are
  // left out. For five bodies with text, nothing, text, nothing, nothing the count is 2. Headers
  // and footers are not looked at.
  for (std::int32_t i = pages - 1; i >= 1; --i) {
    const TDocuPageObj* page = docu.GetDocuPage(i);
    if (page == nullptr || !IsEmptyPage(*page->Page)) break;
    ++count;
  }
  return count;
}

}  // namespace quarel::print
