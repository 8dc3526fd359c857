#include "accounting/standard_texts.h"

#include <cerrno>
#include <cstdio>
#include <exception>

#include "platform/application.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

constexpr const char* kHeaderText = "2.03";
constexpr std::uint16_t kBufferSize = 1024;

// The finished file at temp, on the disk, replaces target.
void PutInPlace(const std::string& temp, const std::string& target) {
  platform::File f;
  int rc = f.open(temp, platform::FileAccess::Read, platform::FileShare::DenyNone,
                  platform::FileDisposition::OpenExisting);
  if (rc == platform::oserror::kOk) {
    f.sync();
    f.close();
    if (std::rename(temp.c_str(), target.c_str()) != 0) rc = platform::osErrorFromErrno(errno);
  }
  if (rc != platform::oserror::kOk)
    throw base::ESDWriteError("GemTekster: IO-error:" + std::to_string(rc), rc);
}

}  // namespace

schema::Table<TTeksterObj> TTeksterObj::Fields() {
  static constexpr std::array kFields = {schema::Fld<&TTeksterObj::Tekster>("Tekster")};
  return kFields;
}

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
  const std::string temp = base::TStrmDskObj::UpdateTempName(target);
  TTeksterObjLoad stream;
  stream.OpenWriteStrm(temp);
  try {
    stream.WriteHeaderStr(kHeaderText);
  } catch (...) {
    stream.CloseStrm();
    std::remove(temp.c_str());
    throw;
  }
  try {
    obj.Save(stream);
    stream.CloseStrm();
    PutInPlace(temp, target);
    return true;
  } catch (const std::exception&) {
    try {
      stream.CloseStrm();
    } catch (const std::exception&) {  // the new file is thrown away anyway
    }
    std::remove(temp.c_str());
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(),
                                            "Fejl under skrivning af tekster til disk !");
    return false;
  }
}

}  // namespace quarel::accounting
