/*
 * Loads and saves the standard texts as one object in a stream file. Reading goes through a stream
 * class that can also create the texts object, and writing goes to a side file that takes the
 * target's place at commit.
 */
#include "accounting/standard_texts.h"

#include <exception>
#include <optional>

#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

constexpr const char* kHeaderText = "2.03";
constexpr std::uint16_t kBufferSize = 1024;

}  // namespace

schema::Table<TTeksterObj> TTeksterObj::Fields() {
  static constexpr std::array kFields = {schema::Fld<&TTeksterObj::Tekster>("Tekster")};
  return kFields;
}

// The base class is asked first, so its own ids keep their meaning; only an id it does not create
// is compared with kRegId. The new object reads its fields from this very stream in its
// constructor.
std::unique_ptr<base::TObjStrmBase> TTeksterObjLoad::CreateObjById(std::uint16_t regId) {
  std::unique_ptr<base::TObjStrmBase> obj = TStrmDskObj::CreateObjById(regId);
  if (!obj && regId == TTeksterObj::kRegId) obj = std::make_unique<TTeksterObj>(*this);
  return obj;
}

bool LaesTekster(const std::string& fileName, std::unique_ptr<TTeksterObj>& obj) {
  TTeksterObjLoad stream;
  stream.SetBufferSize(kBufferSize);
  stream.OpenRead(fileName);
  try {
    stream.ReadHeaderStr();
  } catch (const base::ESDInvalidHeader&) {
    // Read as if the header text were empty.
  }
  bool ok = true;
  try {
    // A failure here, unlike one in opening, becomes the answer false, and obj is emptied so that
    // no earlier texts remain in it.
    obj = stream.ReadNextIDAs<TTeksterObj>(TTeksterObj::kRegId);
  } catch (const std::exception&) {
    obj.reset();
    ok = false;
  }
  stream.CloseStrm();
  return ok;
}

bool GemTekster(const std::string& fileName, const TTeksterObj& obj) {
  const std::string target = platform::resolvePathCase(fileName);
  // Written beside the file and renamed over it: the file is the old one or the whole new one.
  platform::ReplacementFile work(target, base::TStrmDskObj::kUpdateSuffix, std::nullopt);
  TTeksterObjLoad stream;
  // The stream gets a duplicate handle, so closing it leaves the side file's own handle for the
  // commit.
  stream.OpenWriteStrmOn(work.file().duplicate());
  try {
    stream.WriteHeaderStr(kHeaderText);
  } catch (...) {
    stream.CloseStrm();
    // A failed header is passed on to the caller; the message below covers only failures from Save
    // onwards.
    throw;
  }
  try {
    obj.Save(stream);
    // Closed before the commit, so that the stream is finished with the file when it takes the old
    // one's place.
    stream.CloseStrm();
    work.commit();
    return true;
  } catch (const std::exception&) {
    try {
      stream.CloseStrm();
    } catch (const std::exception&) {  // the new file is thrown away anyway
    }
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(),
                                            "Fejl under skrivning af tekster til disk !");
    return false;
  }
}

}  // namespace quarel::accounting
