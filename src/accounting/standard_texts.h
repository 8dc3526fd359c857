#pragma once
// The standard texts of the accounting module, the same for all customers: a small stream file of its own
// (header text "2.03") holding one TTeksterObj.

#include <cstdint>
#include <memory>
#include <string>

#include "accounting/item_base.h"
#include "base/strm_dsk.h"

namespace quarel::accounting {

// One entry per standard text: the entry's string is the text's name, its attached TObjString the text.
class TTeksterObj : public TSchemaObj<TTeksterObj, base::TObjStrmBase> {
 public:
  static constexpr std::uint16_t kRegId = 11098;

  TTeksterObj() { InitFields(); }
  explicit TTeksterObj(base::TStrmDskObj& s) : TSchemaObj(s) { LoadFields(s); }
  static schema::Table<TTeksterObj> Fields();

  std::unique_ptr<base::TObjStringList> Tekster;
};

// The stream of the standard-texts file: the base library's classes and TTeksterObj.
class TTeksterObjLoad : public base::TStrmDskObj {
 public:
  std::unique_ptr<base::TObjStrmBase> CreateObjById(std::uint16_t regId) override;
};

// Reads the standard-texts file into obj; false and obj nil when the file holds no readable TTeksterObj.
// A header that is no stream header is accepted. Errors of opening the file pass to the caller.
bool LaesTekster(const std::string& fileName, std::unique_ptr<TTeksterObj>& obj);

// Writes obj as the standard-texts file. The file is built beside the old one and put in its place when
// it is complete, so a failed write leaves the old file; the failure is then shown as "Fejl under
// skrivning af tekster til disk !" and the answer is false. A file that cannot be created raises.
bool GemTekster(const std::string& fileName, const TTeksterObj& obj);

}  // namespace quarel::accounting
