/*
 * Stores RTF texts as files and turns such a text into sections that the print engine can place.
 * The converter first reads the font table, then walks the text once: Step deals with one
 * character, escape or control word and returns the position where the next step starts. Text and
 * inline style codes gather in line_ until a paragraph ends, and EndParagraph then hands the line
 * to the writer under the current definition. SkipRTFGroup and ReadRTFWord do the scanning for
 * both the font table and the text.
 */
#include "accounting/statements/rtf_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/codec.h"
#include "print/prt_glo.h"

namespace quarel::accounting {

namespace {

constexpr std::size_t kBlock = 1024;

// Closes the descriptor on every path out.
struct Fd {
  // A negative value means that the open failed, and then nothing is closed. A copy of the object
  // would close the same descriptor twice, so it stays in the scope that opened it.
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A size word must carry its number.
bool BadSize(const TRTFWord& w) { return w.word == "fs" && !w.param; }

class RTFConverter {
 public:
  explicit RTFConverter(const std::string& rtf) : fonts_(ReadRTFFontTable(rtf)) {}

  std::unique_ptr<print::THiPrintNT> Convert(const std::string& rtf) {
    writer_ = std::make_unique<print::THiPrintNT>();
    std::size_t pos = 0;
    while (pos < rtf.size()) pos = Step(rtf, pos);
    // Only AppendText sets the flag, so style codes reopened after the last \par do not make an
    // extra paragraph, while text without a closing \par still gets its section.
    if (lineHasText_) EndParagraph();
    return std::move(writer_);
  }

 private:
  // Groups that hold no text of the document: tables of the document, ignorable groups ("{\*...}"),
  // headers, footers and pictures.
  static bool IsSkippedGroup(const std::string& rtf, std::size_t pos) {
    if (rtf.compare(pos + 1, 2, "\\*") == 0) return true;
    if (pos + 2 >= rtf.size() || rtf[pos + 1] != '\\' || !IsLetter(rtf[pos + 2])) return false;
    static const char* const kWords[] = {
        "fonttbl",   "colortbl",          "stylesheet", "info",    "pict",    "header",  "headerl",
        "headerr",   "headerf",           "footer",     "footerl", "footerr", "footerf", "filetbl",
        "listtable", "listoverridetable", "rsidtbl",    "object"};
    const std::string word = ReadRTFWord(rtf, pos + 1).word;
    for (const char* w : kWords)
      if (word == w) return true;
    return false;
  }

  std::size_t Step(const std::string& rtf, std::size_t pos) {
    const char c = rtf[pos];
    if (c == '{') return IsSkippedGroup(rtf, pos) ? SkipRTFGroup(rtf, pos) : pos + 1;
    if (c == '}' || c == '\r' || c == '\n' || c == '\0') return pos + 1;
    if (c != '\\') {
      AppendText(std::string(1, c));
      return pos + 1;
    }
    if (pos + 1 >= rtf.size()) return pos + 1;
    const char next = rtf[pos + 1];
    if (next == '\\' || next == '{' || next == '}') {
      AppendText(std::string(1, next));
      return pos + 2;
    }
    if (next == '\'') {
      const int hi = pos + 2 < rtf.size() ? HexValue(rtf[pos + 2]) : -1;
      const int lo = pos + 3 < rtf.size() ? HexValue(rtf[pos + 3]) : -1;
      if (hi < 0 || lo < 0) return pos + 2;
      // For \'e5 the digits give 14 * 16 + 5 = 229, which is "å" in code page 1252.
      AppendText(platform::cp1252ToUtf8(std::string(1, static_cast<char>(hi * 16 + lo))));
      return pos + 4;
    }
    if (next == '~') {
      AppendText(" ");
      return pos + 2;
    }
    if (!IsLetter(next)) return pos + 2;
    const TRTFWord cw = ReadRTFWord(rtf, pos);
    return Apply(rtf, cw);
  }

  std::size_t Apply(const std::string& rtf, const TRTFWord& cw) {
    const std::string& w = cw.word;
    const bool on = !cw.param || *cw.param != 0;
    if (w == "par") {
      EndParagraph();
    } else if (w == "b") {
      SetStyle(bold_, on, "#B", "#b");
    } else if (w == "i") {
      SetStyle(italic_, on, "#I", "#i");
    } else if (w == "ul") {
      SetStyle(underline_, on, "#U", "#u");
    } else if (w == "ulnone") {
      SetStyle(underline_, false, "#U", "#u");
    } else if (w == "tab") {
      AppendText("     ");
    } else if (w == "u" && cw.param) {
      long cp = *cw.param;
      // Code points above 32767 are written as negative 16-bit numbers: -4051 becomes 61485.
      if (cp < 0) cp += 65536;
      std::string ch;
      platform::utf8Append(ch, static_cast<char32_t>(cp));
      AppendText(ch);
      // The stand-in character that follows is for readers without Unicode.
      if (rtf.compare(cw.end, 2, "\\'") == 0) return std::min(rtf.size(), cw.end + 4);
      if (cw.end < rtf.size() && rtf[cw.end] != '\\' && rtf[cw.end] != '{' && rtf[cw.end] != '}') return cw.end + 1;
    } else if (w == "fs") {
      if (BadSize(cw)) throw ERTFFile("Ugyldig skriftstørrelse i RTF-teksten");
      // RTF counts the size in half points, so \fs24 gives 12; an odd \fs23 is cut to 11.
      ApplyFont(std::nullopt, static_cast<std::int32_t>(*cw.param / 2));
    } else if (w == "f") {
      // The codes are closed first, as CloseStyles goes by the flags that the next line clears.
      CloseStyles();
      bold_ = italic_ = underline_ = false;
      // A size word right after the font word belongs to the same change.
      std::optional<std::int32_t> size;
      std::size_t end = cw.end;
      // The size is fetched now because ApplyFont may settle the paragraph's definition at once,
      // and a size arriving later would miss it. The word is then checked in full, as \fswiss
      // begins the same way.
      if (rtf.compare(cw.end, 3, "\\fs") == 0) {
        const TRTFWord fs = ReadRTFWord(rtf, cw.end);
        if (fs.word == "fs") {
          if (BadSize(fs)) throw ERTFFile("Ugyldig skriftstørrelse i RTF-teksten");
          size = static_cast<std::int32_t>(*fs.param / 2);
          end = fs.end;
        }
      }
      ApplyFont(cw.param.value_or(0), size);
      return end;
    }
    return cw.end;
  }

  // A typed character arrives alone, so comparing the whole text is enough to find a "#". One
  // written as \'23 is doubled as well.
  void AppendText(const std::string& text) {
    line_ += text == "#" ? "##" : text;
    lineHasText_ = true;
  }

  void SetStyle(bool& flag, bool on, const char* openCode, const char* closeCode) {
    line_ += on ? openCode : closeCode;
    flag = on;
  }

  void CloseStyles() {
    if (bold_) line_ += "#b";
    if (italic_) line_ += "#i";
    if (underline_) line_ += "#u";
  }

  void ReopenStyles() {
    if (bold_) line_ += "#B";
    if (italic_) line_ += "#I";
    if (underline_) line_ += "#U";
  }

  void ApplyFont(std::optional<long> fontNo, std::optional<std::int32_t> size) {
    // Fonts from the table have size 0, so the size in force is saved before the font is replaced:
    // \fs24 followed by \f1 stays at 12.
    const std::int32_t keep = font_ ? font_->Size : 0;
    if (!font_) font_ = print::THiFont{};
    if (fontNo && !fonts_.empty()) {
      const auto n = static_cast<std::size_t>(*fontNo);
      // The number is used as a position in the table: with three fonts, 2 takes the third, while
      // 7 or a negative number falls back to the first.
      font_ = *fontNo >= 0 && n < fonts_.size() ? fonts_[n] : fonts_.front();
    }
    font_->Size = size.value_or(keep);
    // Only the first font change in a paragraph picks its definition; a later one changes font_
    // alone.
    if (!defActive_) Define();
  }

  void Define() {
    defActive_ = true;
    // A font used before takes its definition again: one per paragraph would make every lookup by name
    // in a long text slower.
    for (const auto& [font, name] : defined_) {
      if (font == *font_) {
        defName_ = name;
        return;
      }
    }
    defName_ = "Def" + std::to_string(writer_->SectionDefs.size());
    defined_.emplace_back(*font_, defName_);
    writer_->DefineSection(defName_, 1, 0.4, {10.0}, {0}, {*font_}, {true}, {0}, {0}, {0}, {0});
    // A paragraph wraps in its cell instead of being cut at the margin.
    writer_->SetSectionCellFormatsShort(defName_, {true}, {false}, {print::kColorWhite}, {0.1}, {0.1});
  }

  void EndParagraph() {
    // Text that comes before any font word still needs a definition, so one is made from a default
    // font.
    if (defName_.empty()) ApplyFont(std::nullopt, std::nullopt);
    defActive_ = false;
    // Each section must carry complete codes: "\b one\par two\par" gives "#Bone#b" and then
    // "#Btwo#b". The flags stay set here, which is what lets ReopenStyles start the next line.
    CloseStyles();
    writer_->AddSection(print::kPlaceBody, defName_, {line_});
    line_.clear();
    lineHasText_ = false;
    ReopenStyles();
  }

  std::vector<print::THiFont> fonts_;
  std::vector<std::pair<print::THiFont, std::string>> defined_;
  std::unique_ptr<print::THiPrintNT> writer_;
  std::optional<print::THiFont> font_;
  std::string line_, defName_;
  bool lineHasText_ = false, defActive_ = false, bold_ = false, italic_ = false, underline_ = false;
};

}  // namespace

std::size_t SkipRTFGroup(const std::string& text, std::size_t pos) {
  int depth = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '\\') {
      // Passes over the escaped character, so \{ or \} does not change the depth.
      ++pos;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth == 0) return pos + 1;
    }
  }
  return text.size();
}

// For "\fs24 x" read at 0, the word is "fs", param 24, paramEnd 5 and end 6. Only one space
// belongs to the word; a second one is text.
TRTFWord ReadRTFWord(const std::string& text, std::size_t pos) {
  TRTFWord w;
  std::size_t p = pos + 1;
  while (p < text.size() && IsLetter(text[p])) w.word += text[p++];
  const std::size_t numStart = p;
  if (p < text.size() && text[p] == '-') ++p;
  while (p < text.size() && IsDigit(text[p])) ++p;
  // A minus without digits is not a number, and p then goes back to where it stood.
  if (p > numStart && IsDigit(text[p - 1])) w.param = std::strtol(text.c_str() + numStart, nullptr, 10);
  else p = numStart;
  w.paramEnd = p;
  if (p < text.size() && text[p] == ' ') ++p;
  w.end = p;
  return w;
}

void CreateRTFFile(const std::string& fileName, const std::string& text, bool exclusive) {
  std::string body = text;
  if (!body.empty() && body[0] == '*') {
    const std::size_t second = body.find('*', 1);
    if (second != std::string::npos) body.erase(0, second + 1);
  }
  if (body.empty()) body = "{\\rtf1}";
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
  Fd f{::open(fileName.c_str(), flags, exclusive ? 0600 : 0666)};
  if (f.fd < 0) throw ERTFFile("CreateRTFFile: FileResult = " + std::to_string(errno));
  // 2500 bytes go out as 1024, 1024 and 452. The fixed step is right only because a short write
  // raises, so no pass leaves part of its block behind.
  for (std::size_t at = 0; at < body.size(); at += kBlock) {
    const std::size_t ask = std::min(kBlock, body.size() - at);
    ssize_t done = 0;
    // An interrupted call has written nothing, so the same block is tried again.
    do {
      done = ::write(f.fd, body.data() + at, ask);
    } while (done < 0 && errno == EINTR);
    if (done != static_cast<ssize_t>(ask)) {
      char msg[512];
      std::snprintf(msg, sizeof msg, "Error while writing RTF file : %s\rBytes to write : %zu\rBytes written  : %zd",
                    fileName.c_str(), ask, done < 0 ? ssize_t{0} : done);
      throw ERTFFile(msg);
    }
  }
}

std::string ReadRTFFile(const std::string& fileName) {
  std::string out;
  Fd f{::open(fileName.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return out;
  char buf[kBlock];
  while (true) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

bool DeleteRTFFile(const std::string& fileName) { return ::unlink(fileName.c_str()) == 0; }

std::vector<print::THiFont> ReadRTFFontTable(const std::string& rtf) {
  std::vector<print::THiFont> fonts;
  const std::size_t table = rtf.find("{\\fonttbl");
  if (table == std::string::npos) return fonts;
  const std::size_t end = SkipRTFGroup(rtf, table);
  // 9 is the length of "{\fonttbl", so the scan starts inside the table's group and not on its own
  // brace.
  std::size_t pos = table + 9;
  // Each entry is a group "{\f0\fswiss ... Name;}"; control words and nested groups come before the name.
  while (pos < end) {
    const char c = rtf[pos];
    if (c != '{') {
      ++pos;
      continue;
    }
    const std::size_t entryEnd = SkipRTFGroup(rtf, pos);
    std::string name;
    bool seen = false;
    for (std::size_t p = pos + 1; p + 1 < entryEnd;) {
      const char ch = rtf[p];
      if (ch == '{') {
        p = SkipRTFGroup(rtf, p);
      } else if (ch == '\\' && p + 1 < entryEnd && IsLetter(rtf[p + 1])) {
        p = ReadRTFWord(rtf, p).end;
      } else if (ch == '\\' && p + 3 < entryEnd && rtf[p + 1] == '\'') {
        const int hi = HexValue(rtf[p + 2]), lo = HexValue(rtf[p + 3]);
        if (hi >= 0 && lo >= 0) name += platform::cp1252ToUtf8(std::string(1, static_cast<char>(hi * 16 + lo)));
        p += 4;
      } else if (ch == ';') {
        seen = true;
        break;
      } else {
        if (ch != '\r' && ch != '\n') name += ch;
        ++p;
      }
    }
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // An entry with a semicolon but no name still takes its place, as ApplyFont finds fonts by
    // position.
    if (seen || !name.empty()) {
      print::THiFont font;
      font.Name = name;
      font.Size = 0;
      font.Style = 0;
      fonts.push_back(font);
    }
    pos = entryEnd;
  }
  return fonts;
}

std::unique_ptr<print::THiPrintNT> RTFTextToSections(const std::string& rtf) { return RTFConverter(rtf).Convert(rtf); }

bool RTFTextToDocument(const std::string& rtf, const TAppendDocument& append) {
  // The writer is freed on return, so append must not keep the reference. A conversion error
  // reaches the caller before append is called.
  const std::unique_ptr<print::THiPrintNT> writer = RTFTextToSections(rtf);
  if (append) append(*writer);
  return true;
}

}  // namespace quarel::accounting
