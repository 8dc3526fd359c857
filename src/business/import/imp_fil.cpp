/*
 * Reads a whole delimited text file into memory on opening and then hands it out line by line,
 * either raw or split into fields. OpenImport must succeed before Eof, ReadRawLine or ReadLine is
 * called, and CloseImport drops the lines again. ReadLine takes the next usable line from
 * ReadRawLine, which moves the shared position and line number, and passes it to ParseLine, which
 * records a syntax fault under that line number. Misuse and bad separator settings are thrown as
 * exceptions, while a file that cannot be read only makes OpenImport return false.
 */
#include "business/import/imp_fil.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/texts.h"
#include "platform/codec.h"
#include "platform/folders.h"

namespace quarel::business {
namespace {

enum FejlArt { kUkendt = 0, kIkkeAabnet = 1, kLaesFejl = 2, kTomTegn = 3, kEnsTegn = 4 };

[[noreturn]] void Fejl(const std::string& detalje, int art) {
  switch (art) {
    case kIkkeAabnet:
      throw EImpNotOpen("ImportError:" + detalje + " Import ikke åbnet");
    case kLaesFejl:
      throw EImpReadErr("ImportError:" + detalje + " Forsøg på at læse ud over filslutning");
    case kTomTegn:
      throw EImpEmptyErr("ImportError:" + detalje + " SepStr og/eller TextIndkStr er tom");
    case kEnsTegn:
      throw EImpEqualErr("ImportError:" + detalje + " SepStr=TextIndkStr");
    default:
      throw EImpError("ImportError: " + detalje);
  }
}

}  // namespace

std::vector<std::string> TekstLinjer(const std::string& tekst) {
  std::vector<std::string> linjer;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < tekst.size()) {
    if (tekst[i] == '\r' || tekst[i] == '\n') {
      linjer.push_back(tekst.substr(start, i - start));
      // CR LF is stepped over as one line end, so "a\r\n\nb" gives "a", "" and "b".
      i += (tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < tekst.size()) linjer.push_back(tekst.substr(start));
  return linjer;
}

TImpFieldObj* TImpLineObj::GetField(int index) {
  return index >= 0 && index < FieldCount() ? &Fields[static_cast<std::size_t>(index)] : nullptr;
}
const TImpFieldObj* TImpLineObj::GetField(int index) const {
  return index >= 0 && index < FieldCount() ? &Fields[static_cast<std::size_t>(index)] : nullptr;
}

// Returns the index of the new field. Growing the vector can move the fields, so a pointer from
// GetField must not be kept across this call.
int TImpLineObj::AddFieldObj(TImpFieldObj field) {
  Fields.push_back(std::move(field));
  return FieldCount() - 1;
}

TImpFileObj::TImpFileObj(std::string fileName, std::string_view sepStr, std::string_view textIndkStr,
                         std::string_view remStr)
    : fileNameStr_(std::move(fileName)),
      remStr_(base::TrimBlanks(remStr)),
      sepStr_(base::TrimBlanks(sepStr)),
      textIndkStr_(base::TrimBlanks(textIndkStr)) {}

void TImpFileObj::KontrollerTegn() const {
  if (sepStr_.empty() || textIndkStr_.empty()) Fejl("", kTomTegn);
  if (sepStr_ == textIndkStr_) Fejl("", kEnsTegn);
}

bool TImpFileObj::OpenImport() {
  if (isOpen_) Fejl("ImportError: Import already open", kUkendt);
  KontrollerTegn();
  const std::string sti = platform::resolvePathCase(fileNameStr_);
  std::error_code fejl;
  if (!std::filesystem::exists(sti, fejl)) return false;
  // A folder exists but is no file to read.
  if (std::filesystem::is_directory(sti, fejl)) return false;
  std::string bytes;
  try {
    std::ifstream ind(sti, std::ios::binary);
    if (!ind) return false;
    bytes.assign(std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>());
    if (ind.bad()) return false;
  } catch (const std::ios_base::failure&) {
    return false;
  }
  std::string tekst = platform::externalTextToUtf8(bytes);
  // A byte-order mark that an editor put first is no part of the first line.
  if (tekst.starts_with("\xEF\xBB\xBF")) tekst.erase(0, 3);
  // The state changes only from here on, so an earlier return or throw leaves the import closed.
  linjer_ = TekstLinjer(tekst);
  naeste_ = 0;
  isOpen_ = true;
  return true;
}

// False only means that lines remain: if they are all comments or empty, the next ReadLine still
// returns nil.
bool TImpFileObj::Eof() const {
  if (!isOpen_) Fejl("ImportError: EOF kaldt men import ikke åben", kUkendt);
  return naeste_ >= linjer_.size();
}

// When got comes back false, line may hold the last skipped line, so test got first.
void TImpFileObj::ReadRawLine(bool& got, std::string& line) {
  line.clear();
  got = false;
  if (!isOpen_) Fejl("", kIkkeAabnet);
  const std::string rem = base::UpperStr(remStr_);
  while (naeste_ < linjer_.size()) {
    line = linjer_[naeste_++];
    ++lineNo_;
    // An empty prefix would match every line, hence the first test. The prefix counts only at the
    // very start of the untrimmed line, in upper or lower case.
    const bool kommentar = !rem.empty() && base::UpperStr(line).starts_with(rem);
    got = !((skipBlank_ && line.empty()) || kommentar);
    if (got) return;
  }
}

std::unique_ptr<TImpLineObj> TImpFileObj::ReadLine() {
  bool got = false;
  std::string line;
  ReadRawLine(got, line);
  return got ? ParseLine(line) : nullptr;
}

void TImpFileObj::SyntaksFejl(const std::string& line) { errList_.emplace_back(line, lineNo_, 2); }

std::unique_ptr<TImpLineObj> TImpFileObj::ParseLine(const std::string& line) {
  KontrollerTegn();
  const std::string& s = sepStr_;
  const std::string& t = textIndkStr_;
  std::string r = base::TrimBlanks(line);
  auto linje = std::make_unique<TImpLineObj>();
  linje->SetLineText(line);
  // With neither mark in the line both searches give npos, and the whole trimmed line is one
  // unquoted field. A line of blanks becomes one empty field.
  if (r.find(s) == r.find(t)) {
    linje->AddField(r, 0);
    return linje;
  }
  // After a field: the rest after its separator; the loop goes on while something is left, or when the
  // separator ended the line (one more, empty, field).
  const auto naesteFelt = [&](const std::string& p) {
    // The argument must be a copy of r, because r is overwritten before p is asked how it ended.
    // With ; and " as marks, a;"b;c"; gives a, b;c and an empty last field.
    const std::size_t sep = p.find(s);
    r = sep == std::string::npos ? std::string() : p.substr(sep + s.size());
    return !r.empty() || p.ends_with(s);
  };
  for (;;) {
    if (r.starts_with(t)) {
      r.erase(0, t.size());
      const std::size_t slut = r.find(t);
      if (slut == std::string::npos) {
        SyntaksFejl(line);
        return linje;
      }
      linje->AddField(r.substr(0, slut), 1);
      r = base::TrimBlanks(std::string_view(r).substr(slut + t.size()));
      if (r.empty()) break;
      // A doubled indicator is no escape: "a""b" keeps the field a and is then a fault.
      if (!r.starts_with(s)) {
        SyntaksFejl(line);
        return linje;
      }
      if (!naesteFelt(std::string(r))) break;
    } else {
      const std::string f = r.substr(0, r.find(s));
      // The rest is not trimmed after a separator, so a; "b" ends up here as a fault too.
      if (f.find(t) != std::string::npos) {
        SyntaksFejl(line);
        return linje;
      }
      linje->AddField(f, 0);
      if (!naesteFelt(std::string(r))) break;
    }
  }
  return linje;
}

void TImpFileObj::CloseImport() {
  if (!isOpen_) Fejl("ImportError: CloseImport kaldt, men fil ikke åben", kIkkeAabnet);
  linjer_.clear();
  naeste_ = 0;
  isOpen_ = false;
}

}  // namespace quarel::business
