#pragma once
// RTF text files of the accounting module (standard texts, work plans, customer texts) and the conversion
// of such a text into sections of the section writer, so that it prints with the statements.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "print/section_writer.h"

namespace quarel::accounting {

class ERTFFile : public base::Exception {
 public:
  using base::Exception::Exception;
};

// Writes text as the file, replacing it; a leading "*name*" is dropped and an empty text written as
// "{\rtf1}". exclusive: the file must not exist and is made readable by the owner only. Raises ERTFFile
// ("CreateRTFFile: FileResult = <errno>") when the file cannot be created, and the write error on a
// short write.
void CreateRTFFile(const std::string& fileName, const std::string& text, bool exclusive = false);
// The whole file; empty when it cannot be opened.
std::string ReadRTFFile(const std::string& fileName);
bool DeleteRTFFile(const std::string& fileName);

// A control word at pos (its backslash): the letters, the number when it has one, where the number ends
// and where the word ends with its delimiting space.
struct TRTFWord {
  std::string word;
  std::optional<long> param;
  std::size_t paramEnd = 0;
  std::size_t end = 0;
};
TRTFWord ReadRTFWord(const std::string& text, std::size_t pos);
// The position after the group that opens at pos; escaped braces do not count.
std::size_t SkipRTFGroup(const std::string& text, std::size_t pos);

// The fonts of the text's font table in order of appearance, regular style, size 0.
std::vector<print::THiFont> ReadRTFFontTable(const std::string& rtf);

// The text's paragraphs as body sections of a new writer, one cell each, in definitions "Def0", "Def1"...,
// one per font, made where the font is first used. Bold, italic and underline become the print engine's inline
// codes; a typed "#" is doubled. A non-numeric font size raises ERTFFile.
std::unique_ptr<print::THiPrintNT> RTFTextToSections(const std::string& rtf);

// Receives the converted text (the output host's AppendDocument).
using TAppendDocument = std::function<void(print::THiPrintNT& writer)>;
// Converts the text and hands it to append; true.
bool RTFTextToDocument(const std::string& rtf, const TAppendDocument& append);

}  // namespace quarel::accounting
