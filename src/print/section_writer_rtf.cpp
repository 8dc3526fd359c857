// The section writer's RTF output.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "base/str_routines.h"
#include "base/texts.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/temp_files.h"
#include "platform/user_interaction.h"
#include "print/section_writer.h"

namespace quarel::print {

bool RTFFilesAsBookmarks = false;

namespace {

const char* const kNotStarted = "Udskrift til RTF er ikke initialiseret";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

// Replaces the file with text and a line end.
void WriteRTFFile(const std::string& fileName, const std::string& text) {
  platform::replaceWholeFile(fileName, text + "\r\n");
}

// A new owner-only "QV_XXXXXX.rtf" in folder (empty: the run's temporary folder), holding text and a
// line end. The name is made by the system and the file created exclusively.
std::string WriteTempRTFFile(const std::string& text, const std::string& folder) {
  std::string name;
  if (folder.empty()) {
    name = platform::createRunTempFile("QV_", ".rtf");
  } else {
    name = platform::joinPath(folder, "QV_XXXXXX.rtf");
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0) throw ERTFWriter("Der kan ikke oprettes en midlertidig fil i " + folder);
    ::close(fd);
  }
  platform::replaceWholeFile(name, text + "\r\n", 0600);
  return name;
}

// The four codes that stay fields in RTF headers and footers; "%" is not touched by the escape.
void InsertHeaderFields(std::string& text) {
  static const std::pair<const char*, const char*> kFields[] = {
      {"%Dato%", "\\chdate "},
      {"%Klokken%", "\\chtime "},
      {"%Sider ialt%", "{\\field{\\*\\fldinst {\\cgrid0  NUMPAGES }}}"},
      {"%Side%", "\\chpgn "}};
  for (const auto& [code, field] : kFields) ReplaceAll(text, code, field);
}

std::string Keyword(const char* word, std::int64_t n) { return word + std::to_string(n); }

// Font names compare ignoring letter case; most compare equal as they stand.
bool SameFontName(const std::string& a, const std::string& b) {
  return a == b || base::UpperStr(a) == base::UpperStr(b);
}

// The prefix is plain ASCII, so no locale is needed to compare it.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i])) return false;
  return true;
}

}  // namespace

std::int32_t CmToTwips(double cm) { return static_cast<std::int32_t>(std::nearbyint(cm / 2.54 * 1440.0)); }

std::string RTFEscapeBackslash(const std::string& text) {
  std::string out;
  for (char ch : text) {
    out += ch;
    if (ch == '\\') out += '\\';
  }
  return out;
}

std::string RTFHexHighChars(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = platform::utf8Next(text, pos);
    if (cp < 128) {
      out += static_cast<char>(cp);
      continue;
    }
    const int byte = platform::codePointToCp1252(cp);
    if (byte >= 128) {
      out += "\\'";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else if (cp <= 0xFFFF) {
      out += "\\u" + std::to_string(static_cast<std::int16_t>(cp)) + "?";
    } else {
      const char32_t v = cp - 0x10000;
      out += "\\u" + std::to_string(static_cast<std::int16_t>(0xD800 + (v >> 10))) + "?";
      out += "\\u" + std::to_string(static_cast<std::int16_t>(0xDC00 + (v & 0x3FF))) + "?";
    }
  }
  return out;
}

std::string RTFConvertText(const std::string& text, bool headerFields) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '#' && i + 1 < text.size()) {
      const char next = text[i + 1];
      const char* word = nullptr;
      switch (next) {
        case 'B': word = "\\b "; break;
        case 'I': word = "\\i "; break;
        case 'U': word = "\\ul "; break;
        case 'b': word = "\\b0 "; break;
        case 'i': word = "\\i0 "; break;
        case 'u': word = "\\ul0 "; break;
        case '#': word = "#"; break;  // the data escape of a "#"
        default: break;
      }
      if (word != nullptr) {
        out += word;
        ++i;
        continue;
      }
    }
    switch (ch) {
      case '_': out += "\\par\\ "; break;
      case '\\': out += "\\\\"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      default: out += ch; break;
    }
  }
  out = RTFHexHighChars(out);
  if (headerFields) InsertHeaderFields(out);
  return out;
}

// ---------------------------------------------------------------- set-up

void THiPrintNT::RequireRTF() const {
  if (!rtfStarted_) throw ERTFWriter(kNotStarted);
}

void THiPrintNT::BeginRTF(bool landscape, double paperHeight, double paperWidth, double leftMargin,
                          double rightMargin, double topMargin, double bottomMargin, double headerDistance,
                          double footerDistance) {
  rtfStarted_ = true;
  rtfLandscape_ = landscape;
  paperHeight_ = CmToTwips(paperHeight);
  paperWidth_ = CmToTwips(paperWidth);
  marginLeft_ = CmToTwips(leftMargin + 0.5);
  marginRight_ = CmToTwips(rightMargin + 0.5);
  marginTop_ = CmToTwips(topMargin + 0.5);
  marginBottom_ = CmToTwips(bottomMargin + 0.5);
  headerY_ = CmToTwips(headerDistance);
  footerY_ = CmToTwips(footerDistance);
  ResetRTFTexts();
}

void THiPrintNT::ResetRTFTexts() {
  rtfPrologue_.clear();
  rtfHeadersFooters_.clear();
  rtfBody_.clear();
  fontTable_.clear();
  fileTable_.clear();
  rtfInBlock_ = false;
}

void THiPrintNT::EndRTF() {
  RequireRTF();
  rtfStarted_ = false;
  fontTable_.clear();
  fileTable_.clear();
}

std::string THiPrintNT::GetRTFText() {
  RequireRTF();
  ResetRTFTexts();
  CollectRTFFonts();
  rtfBody_ = BuildRTFBody();
  rtfHeadersFooters_ = BuildRTFHeadersFooters();
  rtfPrologue_ = BuildRTFPrologue();
  return "{" + rtfPrologue_ + rtfBody_ + "}";
}

bool THiPrintNT::SaveRTFToFile(const std::string& fileName, bool askOverwrite) {
  if (!base::IsValidFileName(fileName)) return false;
  const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return false;
  if (askOverwrite && std::filesystem::exists(fileName, ec)) {
    const std::string question = "Filen \"" + fileName + "\" findes i forvejen.\rØnsker du at overskrive filen ?";
    if (platform::userInteraction().ask(platform::MessageKind::Warning, "", question,
                                        platform::Buttons::Yes | platform::Buttons::No, platform::Answer::No) != platform::Answer::Yes)
      return false;
  }
  WriteRTFFile(fileName, GetRTFText());
  return true;
}

// ---------------------------------------------------------------- the document

void THiPrintNT::CollectRTFFonts() {
  RequireRTF();
  for (const auto& def : SectionDefs)
    for (const THiFont& font : def->Fonts) {
      const bool known = std::any_of(fontTable_.begin(), fontTable_.end(),
                                     [&](const std::string& name) { return SameFontName(name, font.Name); });
      if (!known) fontTable_.push_back(font.Name);
    }
}

std::string THiPrintNT::BuildRTFBody() {
  RequireRTF();
  std::string body;
  for (const auto& section : BodySections) {
    if (section->TableStart && section->TableHeadMode <= 1 &&
        (section->OutputTarget == kOutputRTF || section->OutputTarget == kOutputBoth))
      body += "\\pard\\fs0\\par";
    const auto* row = dynamic_cast<const TSection*>(section.get());
    body += section->BuildRTF(*this, row != nullptr ? FindSectionDef(row->DefName) : nullptr);
  }
  return body;
}

std::string THiPrintNT::BuildRTFPrologue() {
  std::string text = "\\rtf1\\ansi{\\fonttbl";
  for (std::size_t n = 0; n < fontTable_.size(); ++n)
    text += "{\\f" + std::to_string(n) + "\\fnil " + RTFHexHighChars(fontTable_[n]) + "}";
  text += "}{\\*\\filetbl";
  for (std::size_t n = 0; n < fileTable_.size(); ++n)
    text += "{\\file\\fid" + std::to_string(n) + "\\fvaliddos " + RTFHexHighChars(RTFEscapeBackslash(fileTable_[n])) +
            "}";
  text += "}";
  if (rtfLandscape_) text += "\\landscape";
  text += Keyword("\\paperw", paperWidth_) + Keyword("\\paperh", paperHeight_) + Keyword("\\margl", marginLeft_) +
          Keyword("\\margr", marginRight_) + Keyword("\\margt", marginTop_) + Keyword("\\margb", marginBottom_) +
          Keyword("\\headery", headerY_) + Keyword("\\footery", footerY_);
  return text + rtfHeadersFooters_;
}

std::string THiPrintNT::BuildRTFHeadersFooters() {
  std::string text;
  if (OnRTFFirstPageHeader || OnRTFFirstPageFooter) text += "\\titlepg";
  if (OnRTFLeftPageHeader || OnRTFRightPageHeader || OnRTFLeftPageFooter || OnRTFRightPageFooter)
    text += "\\facingp";
  text += BuildRTFHeaderFooter(FirstPageHeaderSections, 0);
  text += BuildRTFHeaderFooter(PageHeaderSections, 1);
  text += BuildRTFHeaderFooter(FirstPageFooterSections, 2);
  text += BuildRTFHeaderFooter(PageFooterSections, 3);
  return text;
}

std::string THiPrintNT::BuildRTFHeaderFooter(const TSectionList& list, std::uint8_t kind) {
  if (list.empty()) return {};
  struct Group {
    const char* opener;
    std::uint8_t kind;
    const TRTFGetHeaderFooterEvent* event;
  };
  const Group groups[] = {{"{\\headerf", 0, &OnRTFFirstPageHeader}, {"{\\header", 1, &OnRTFPageHeader},
                          {"{\\headerl", 1, &OnRTFLeftPageHeader},  {"{\\headerr", 1, &OnRTFRightPageHeader},
                          {"{\\footerf", 2, &OnRTFFirstPageFooter}, {"{\\footer", 3, &OnRTFPageFooter},
                          {"{\\footerl", 3, &OnRTFLeftPageFooter},  {"{\\footerr", 3, &OnRTFRightPageFooter}};
  std::string text;
  for (const Group& group : groups) {
    if (group.kind != kind || !*group.event) continue;
    const bool holdFirst = HeaderInMargin && kind <= 1;
    bool held = false;
    std::string heldText;
    std::string rows;
    std::int32_t s = 0;
    const TSectionDef* previousDef = nullptr;
    for (const auto& section : list) {
      if (const auto* row = dynamic_cast<const TSection*>(section.get())) {
        const TSectionDef* def = FindSectionDef(row->DefName);
        if (def == nullptr) throw ERTFWriter("Ugyldigt sektionsdefinitionsnavn: " + base::UpperStr(row->DefName));
        previousDef = def;
        rows += RTFRowDef(*def);
        const auto n = static_cast<std::int32_t>(std::min<std::size_t>(row->Texts.size(), def->CellCount));
        for (std::int32_t k = 1; k <= n; ++k) {
          std::string cellText = row->Texts[k - 1];
          (*group.event)(*this, static_cast<std::uint8_t>(s * n + k), cellText);
          const std::string format = RTFCellFormat(static_cast<std::size_t>(k - 1), *def);
          if (holdFirst && !held) {
            held = true;
            heldText = format + " " + RTFConvertText(cellText, true);
            rows += format + " " + "  \\cell";
          } else {
            rows += format + " " + RTFConvertText(cellText, true) + "  \\cell";
          }
        }
        rows += "\\row";
        ++s;
      } else if (dynamic_cast<const TBlankSection*>(section.get()) != nullptr) {
        rows += section->BuildRTF(*this, previousDef);
      }
    }
    if (held) {
      ReplaceAll(heldText, "\\intbl\\ql", "");
      // The held-back paragraph goes inside the group's own opener.
      text += std::string(group.opener) + "\\pard\\fi-500 " + heldText + "\\par\\pard" + rows + "}";
    } else {
      text += group.opener + rows + "}";
    }
  }
  return text;
}

// ---------------------------------------------------------------- rows

std::vector<std::int32_t> THiPrintNT::RTFCellEdges(const TSectionDef& def) const {
  const auto n = static_cast<std::size_t>(def.CellCount);
  std::vector<std::int64_t> widths(n, 0);
  std::int64_t fixedSum = 0, autoSum = 0;
  std::size_t autoCount = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (def.AutoWidth[i]) {
      ++autoCount;
      autoSum += CmToTwips(def.Widths[i]);
    } else if (!def.Hidden[i]) {
      widths[i] = CmToTwips(def.Widths[i]);
      fixedSum += widths[i];
    }
  }
  if (autoCount > 0) {
    const std::int64_t rest = std::max<std::int64_t>(0, TextWidthTwips() - fixedSum);
    for (std::size_t i = 0; i < n; ++i) {
      if (!def.AutoWidth[i]) continue;
      if (autoCount == 1)
        widths[i] = rest;
      else if (autoSum != 0)
        widths[i] = rest * CmToTwips(def.Widths[i]) / autoSum;
    }
  }
  std::vector<std::int32_t> edges(n);
  std::int64_t edge = 0;
  for (std::size_t i = 0; i < n; ++i) {
    edge += widths[i];
    edges[i] = static_cast<std::int32_t>(edge);
  }
  return edges;
}

std::string THiPrintNT::RTFRowDef(const TSectionDef& def) const {
  std::string text = "\\trowd" + Keyword("\\trrh", CmToTwips(def.RowHeight));
  const std::vector<std::int32_t> edges = RTFCellEdges(def);
  for (std::size_t i = 0; i < static_cast<std::size_t>(def.CellCount); ++i) {
    if (def.Hidden[i]) continue;
    // Hundredths of a per cent of shading; computed in doubles so that black does not divide by zero.
    const COLORREF colour = def.ShadeColors[i];
    double shade = colour == 0 ? 10000.0 : std::trunc((16777215.0 / colour - 1.0) * 10000.0);
    shade = std::clamp(shade, 0.0, 10000.0);
    text += Keyword("\\clshdng", static_cast<std::int64_t>(shade));
    text += def.TopLines[i] <= 0 ? "\\clbrdrt\\brdrnone" : Keyword("\\clbrdrt\\brdrs\\brdrw", def.TopLines[i] * 10LL);
    const double frame = i < def.Frames.size() ? def.Frames[i] : 0.0;
    if (frame > 0.0001) {
      text += frame > 80 ? "\\clbrdrb\\brdrnone" : Keyword("\\clbrdrb\\brdrdb\\brdrw", def.BotLines[i] * 10LL);
    } else {
      text += def.BotLines[i] <= 0 ? "\\clbrdrb\\brdrnone" : Keyword("\\clbrdrb\\brdrs\\brdrw", def.BotLines[i] * 10LL);
    }
    if (def.LeftLines[i] > 0) text += Keyword("\\clbrdrl\\brdrs\\brdrw", def.LeftLines[i] * 10LL);
    if (def.RightLines[i] > 0) text += Keyword("\\clbrdrr\\brdrs\\brdrw", def.RightLines[i] * 10LL);
    text += "\\clvertalb" + Keyword("\\cellx", edges[i]);
  }
  return text;
}

std::string THiPrintNT::RTFCellFormat(std::size_t cell, const TSectionDef& def) {
  std::string text = "\\intbl";
  const std::uint8_t just = def.CellJusts[cell];
  if (just == 0) text += "\\ql";
  if (just == 1) text += "\\qc";
  if (just == 2) text += "\\qr";
  if (just != 1)
    text += Keyword("\\li", CmToTwips(def.LeftMargins[cell])) + Keyword("\\ri", CmToTwips(def.RightMargins[cell]));
  const THiFont& font = def.Fonts[cell];
  std::size_t fontIndex = 0;
  for (std::size_t n = 0; n < fontTable_.size(); ++n)
    if (SameFontName(fontTable_[n], font.Name)) {
      fontIndex = n;
      break;
    }
  text += "\\plain" + Keyword("\\f", static_cast<std::int64_t>(fontIndex)) + Keyword("\\fs", font.Size * 2LL);
  if ((font.Style & kFontBold) != 0) text += "\\b";
  if ((font.Style & kFontItalic) != 0) text += "\\i";
  if ((font.Style & kFontUnderline) != 0) text += "\\ul";
  if (StartsWithIgnoringCase(def.Name, "UDSKRIFTOVER3VENSTRE"))
    rtfSmallerSize_ = Keyword("\\fs", font.Size * 2LL - 4);
  else
    rtfSmallerSize_.clear();
  return text;
}

std::string THiPrintNT::RTFKeep(const TSectionBase& section) {
  if (!section.BlockMarks.empty()) rtfInBlock_ = section.BlockMarks.front() == kBlockStart;
  return rtfInBlock_ ? "\\keepn" : "";
}

// ---------------------------------------------------------------- sections

std::string TSectionBase::BuildRTF(THiPrintNT&, const TSectionDef*) const { return {}; }

std::string TSection::BuildRTF(THiPrintNT& writer, const TSectionDef* def) const {
  if (def == nullptr) throw ERTFWriter("Ugyldigt sektionsdefinitionsnavn: " + base::UpperStr(DefName));
  if (OutputTarget != kOutputRTF && OutputTarget != kOutputBoth)
    return NewPageAfter ? "\\pard\\page" : "\\pard";
  std::string text = "\\pard" + writer.RTFRowDef(*def);
  if (TableStart) text += "\\trhdr";
  text += "\\trkeep";
  text += writer.RTFKeep(*this);
  for (std::size_t k = 0; k < Texts.size() && k < static_cast<std::size_t>(def->CellCount); ++k) {
    if (def->Hidden[k]) continue;
    const std::string converted = RTFConvertText(Texts[k]);
    const std::string format = writer.RTFCellFormat(k, *def);
    text += converted != kEmptyCellText ? format + " " + converted + "\\cell" : format + " \\cell";
    if (!writer.rtfSmallerSize_.empty()) {
      ReplaceAll(text, "\\par\\ ", "\\par" + writer.rtfSmallerSize_ + "\\ ");
      writer.rtfSmallerSize_.clear();
    }
  }
  for (std::size_t k = Texts.size(); k < static_cast<std::size_t>(def->CellCount); ++k)
    if (!def->Hidden[k]) text += "\\cell";
  text += "\\row";
  if (NewPageAfter) text += "\\page";
  return text;
}

std::string TBlankSection::BuildRTF(THiPrintNT& writer, const TSectionDef*) const {
  std::string text = "\\pard";
  if (OutputTarget == kOutputRTF || OutputTarget == kOutputBoth) {
    text += "\\trowd" + Keyword("\\trrh", -static_cast<std::int64_t>(CmToTwips(Height))) +
            Keyword("\\cellx", writer.TextWidthTwips());
    if (TableStart) text += "\\trhdr";
    text += "\\trkeep" + writer.RTFKeep(*this) + "\\pard\\intbl\\cell\\row";
  }
  if (NewPageAfter) text += "\\page";
  return text;
}

std::string TRTFSection::BuildRTF(THiPrintNT& writer, const TSectionDef*) const {
  std::string target;
  if (RTFFileName.empty() || RTFFilesAsBookmarks) {
    target = WriteTempRTFFile(RTFText, writer.TempFolder);
  } else {
    target = RTFFileName;
    WriteRTFFile(target, RTFText);
  }
  std::string text;
  if (RTFFilesAsBookmarks) {
    std::string name = std::filesystem::path(target).filename().string();
    name = name.substr(0, name.find('.'));
    text = "{\\*\\bkmkstart " + name + "} {\\*\\bkmkend " + name + "}\\pard";
  } else {
    writer.fileTable_.push_back(target);
    text = "\\pard\\par\\subdocument" + std::to_string(writer.fileTable_.size() - 1);
  }
  if (NewPageAfter) text += "\\page";
  return text;
}

}  // namespace quarel::print
