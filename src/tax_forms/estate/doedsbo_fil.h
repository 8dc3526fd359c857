#pragma once
// The estate block "DØDSBO" in the customer file: reading it, writing it back, and the errors the
// estate routines raise when that fails. The file is the full path of the customer container file.

#include <memory>
#include <string>

#include "base/exceptions.h"
#include "customer_data/doedsbo.h"

namespace quarel::tax_forms {

// The estate data could not be read. The text is the user's message; KanLaeseSkiftetBo shows the cause.
class ESkiftetBoLoadError : public base::Exception {
 public:
  using base::Exception::Exception;
};
// The estate block could not be written (the failure told, the file restored from its backup).
class ESkiftetBoWriteError : public base::Exception {
 public:
  using base::Exception::Exception;
};

inline constexpr const char* kSkiftetBoIndlaesFejl = "Skiftetbo kunne ikke indlæses";
inline constexpr const char* kSkiftetBoSkriveFejl = "Skiftetbo kunne ikke skrives";
inline constexpr const char* kSkiftetBoGemFejl = "Fejl under skrivning af data. Genstart programmet.";

// The file's estate block; nil when the file holds none. A block of another class under the name raises
// base::EInvalidCast; a file or block that cannot be read raises the reader's error.
std::unique_ptr<customer_data::TPrvdDoedsboObj> HentDoedsboBlok(const std::string& fil);
// Writes the block under its name, creating the file when nothing of that name exists. On failure shows
// "Skrivning af kundefil lykkedes ikke" (a full disk or a missing permission by its cause, as the save of
// the customer says it) and answers false.
bool GemDoedsboBlok(const std::string& fil, const customer_data::TPrvdDoedsboObj& blok);
// Whether the file's estate block can be read: false without a word when the file holds none; an error
// box with the reason and false when reading fails.
bool KanLaeseSkiftetBo(const std::string& fil);
// Reads the file's estate block into blok (nil when the file holds none): false after an error box with the
// reason when reading fails.
bool LaesSkiftetBo(const std::string& fil, std::unique_ptr<customer_data::TPrvdDoedsboObj>& blok);

}  // namespace quarel::tax_forms
