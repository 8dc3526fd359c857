#pragma once
// The reader of delimited text files: one record a line, fields split by a separator, text values
// between text indicators, comment lines by a prefix, empty lines skipped. Every field comes back as its
// text and whether it stood between indicators; converting values is the caller's business. Lines that
// do not parse are kept in ErrList and still come back with the fields read before the fault.
//
// The file is accepted in Windows-1252 and in UTF-8 and read whole when it is opened; a file that exists
// but cannot be opened or read makes OpenImport answer false.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"

namespace quarel::business {

class EImpError : public base::Exception {
 public:
  using Exception::Exception;
};
class EImpNotOpen : public EImpError {
 public:
  using EImpError::EImpError;
};
class EImpReadErr : public EImpError {
 public:
  using EImpError::EImpError;
};
// The separator or the text indicator is empty after trimming (a tab, for instance).
class EImpEmptyErr : public EImpError {
 public:
  using EImpError::EImpError;
};
class EImpEqualErr : public EImpError {
 public:
  using EImpError::EImpError;
};

// The lines of a text: each ends at CR LF, LF or a lone CR; a line end at the very end adds no empty line.
std::vector<std::string> TekstLinjer(const std::string& tekst);

class TImpFieldObj {
 public:
  TImpFieldObj(std::string value, std::uint8_t quoted) : ValueStr(std::move(value)), Quoted(quoted) {}
  const std::string& GetValue() const { return ValueStr; }
  void SetValue(std::string value) { ValueStr = std::move(value); }

  std::string ValueStr;
  // 1 when the field stood between text indicators.
  std::uint8_t Quoted = 0;
};

class TImpLineObj {
 public:
  int FieldCount() const { return static_cast<int>(Fields.size()); }
  // Nil for an index outside 0 .. FieldCount() - 1.
  TImpFieldObj* GetField(int index);
  const TImpFieldObj* GetField(int index) const;
  const std::string& GetLineText() const { return LineStr; }
  void SetLineText(std::string text) { LineStr = std::move(text); }
  int AddFieldObj(TImpFieldObj field);
  int AddField(std::string value, std::uint8_t quoted) { return AddFieldObj(TImpFieldObj(std::move(value), quoted)); }

  std::vector<TImpFieldObj> Fields;
  // The raw line, untrimmed.
  std::string LineStr;
};

struct TImpSyntaksErrObj {
  TImpSyntaksErrObj(std::string lineText, std::int32_t lineNo, std::uint8_t errKind)
      : ErrKind(errKind), LineNo(lineNo), LineStr(std::move(lineText)) {}
  std::uint8_t ErrKind = 2;
  // The physical line, counting comment and empty lines, from 1.
  std::int32_t LineNo = 0;
  std::string LineStr;
};

class TImpFileObj {
 public:
  // The separator, text indicator and comment prefix are trimmed of blanks and control characters.
  TImpFileObj(std::string fileName, std::string_view sepStr, std::string_view textIndkStr, std::string_view remStr);

  const std::string& GetFileName() const { return fileNameStr_; }
  const std::string& GetSepStr() const { return sepStr_; }
  const std::string& GetRemStr() const { return remStr_; }
  const std::string& GetTextIndkStr() const { return textIndkStr_; }

  // False when nothing of that name exists or the file cannot be opened or read. Raises EImpEmptyErr or
  // EImpEqualErr on wrong separator settings, EImpError when already open.
  bool OpenImport();
  // True at the end of the open file (EOF of the file routines, a macro name in C).
  bool Eof() const;
  // The next line that is neither empty nor a comment; got false when none is left.
  void ReadRawLine(bool& got, std::string& line);
  // The next data line parsed; nil when none is left.
  std::unique_ptr<TImpLineObj> ReadLine();
  std::unique_ptr<TImpLineObj> ParseLine(const std::string& line);
  void CloseImport();

  bool IsOpen() const { return isOpen_; }
  std::int32_t LineNo() const { return lineNo_; }
  const std::vector<TImpSyntaksErrObj>& ErrList() const { return errList_; }

 private:
  void KontrollerTegn() const;
  void SyntaksFejl(const std::string& line);

  std::string fileNameStr_;
  std::string remStr_;
  std::string sepStr_;
  std::string textIndkStr_;
  bool isOpen_ = false;
  // The file's lines as UTF-8 and the next one to hand out.
  std::vector<std::string> linjer_;
  std::size_t naeste_ = 0;
  std::int32_t lineNo_ = 0;
  std::vector<TImpSyntaksErrObj> errList_;
  const bool skipBlank_ = true;
};

}  // namespace quarel::business
