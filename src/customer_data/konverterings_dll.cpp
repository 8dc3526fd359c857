#include "customer_data/konverterings_dll.h"

#include <cstring>

#include "base/exceptions.h"
#include "base/numbers.h"
#include "conversion/konverterings_dll_api.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/shared_library.h"
#include "platform/user_interaction.h"

namespace quarel::customer_data {

const char* const kKonverteringsDllNavn = "libQuarelKonv2014.so";

namespace {

struct EntryPoints {
  TOverfoerUnderskud OverfoerUnderskud = nullptr;
  TGetDLLVersion GetDLLVersion = nullptr;
  TOverfoerEjendom OverfoerEjendom = nullptr;
  TEksisterEjendom EksisterEjendom = nullptr;
  THentLoebenrKommentar HentLoebenrKommentar = nullptr;
  TOverfoerSingleData OverfoerSingleData = nullptr;
  TOverfoerAlleVirkData OverfoerAlleVirkData = nullptr;
  TImportVirkDataFraKommaFil ImportVirkDataFraKommaFil = nullptr;
  TOverfoerEjendomsRecord OverfoerEjendomsRecord = nullptr;
};

platform::SharedLibrary& Library() {
  static platform::SharedLibrary library;
  return library;
}

EntryPoints bound;

[[noreturn]] void RaiseNotFound(const char* name) {
  throw base::Exception(std::string(kKonverteringsDllNavn) + " fejl. Entry point " + name + " ikke fundet!");
}

// The entry point of that name, when bound.
template <class Fn>
Fn Checked(Fn fn, const char* name) {
  if (!fn) RaiseNotFound(name);
  return fn;
}

template <class Fn>
void Bind(Fn& slot, const char* name) {
  slot = reinterpret_cast<Fn>(Library().symbol(name));
  if (!slot) {
    bound = {};
    RaiseNotFound(name);
  }
}

// The loader's reason without the path it usually begins with.
std::string Reason(const std::string& path, const std::string& error) {
  const std::string prefix = path + ": ";
  return error.starts_with(prefix) ? error.substr(prefix.size()) : error;
}

}  // namespace

void IndlaesKonverteringsDll() {
  bound = {};
  const std::string path = platform::joinPath(platform::programFolder(), kKonverteringsDllNavn);
  if (!Library().open(path)) {
    platform::userInteraction().showMessage(
        platform::MessageKind::Information, platform::applicationTitle(),
        "DLL Errorcode = 0\n" + path + ": " + Reason(path, Library().errorText()));
    return;
  }
  Bind(bound.OverfoerUnderskud, "OverfoerUnderskud");
  Bind(bound.GetDLLVersion, "GetDLLVersion");
  Bind(bound.OverfoerEjendom, "OverfoerEjendom");
  Bind(bound.EksisterEjendom, "EksisterEjendom");
  Bind(bound.HentLoebenrKommentar, "HentLoebenrKommentar");
  Bind(bound.OverfoerSingleData, "OverfoerSingleData");
  Bind(bound.OverfoerAlleVirkData, "OverfoerAlleVirkData");
  Bind(bound.ImportVirkDataFraKommaFil, "ImportVirkDataFraKommaFil");
  Bind(bound.OverfoerEjendomsRecord, "OverfoerEjendomsRecord");
}

bool KontrollerDllVersion(double programVersion) {
  const double version = GetDLLVersion();
  if (version == DLLVersion) return true;
  platform::userInteraction().showMessage(
      platform::MessageKind::Error, platform::applicationTitle(),
      "Der er uoverensstemmelse mellem programmets og den tilhørende konverterings DLL's versionsnummer.\r\n\r\n"
      "DLL versionsnummer: " +
          base::FormatReal(0, 2, false, version) + ". Program versionsnummer " +
          base::FormatReal(0, 2, false, programVersion));
  return false;
}

void FrigivKonverteringsDll() {
  bound = {};
  Library().close();
}

bool MedKonverteringsDll(const std::function<bool()>& kald) {
  IndlaesKonverteringsDll();
  bool result = false;
  try {
    if (KontrollerDllVersion(DLLVersion)) result = kald();
  } catch (...) {
    FrigivKonverteringsDll();
    throw;
  }
  FrigivKonverteringsDll();
  return result;
}

double GetDLLVersion() { return Checked(bound.GetDLLVersion, "GetDLLVersion")(); }

bool OverfoerUnderskud(const std::string& initialer, const std::string& destination, const std::string& source) {
  return Checked(bound.OverfoerUnderskud, "OverfoerUnderskud")(initialer.c_str(), destination.c_str(),
                                                               source.c_str()) != 0;
}

bool OverfoerEjendom(const std::string& initialer, const std::string& destination, const std::string& source,
                     std::int32_t mode, bool korrespondance, bool beholdAlle, bool& fejl) {
  std::uint8_t flag = fejl ? 1 : 0;
  const bool result = Checked(bound.OverfoerEjendom, "OverfoerEjendom")(initialer.c_str(), destination.c_str(),
                                                                        source.c_str(), mode, korrespondance,
                                                                        beholdAlle, &flag) != 0;
  fejl = flag != 0;
  return result;
}

bool OverfoerEjendomsRecord(const std::string& initialer, const std::string& destination, const std::string& source,
                            std::uint16_t nummer, std::int32_t mode, EjdRecType& record, bool& fejl) {
  std::uint8_t flag = fejl ? 1 : 0;
  static_assert(EjdRecType::kSize == KONV_EJENDOM_BYTES);
  const bool result = Checked(bound.OverfoerEjendomsRecord, "OverfoerEjendomsRecord")(
                          initialer.c_str(), destination.c_str(), source.c_str(), nummer, mode,
                          record.Bytes().data(), &flag) != 0;
  fejl = flag != 0;
  return result;
}

bool EksisterEjendom(const std::string& initialer, const std::string& source, bool& fejl) {
  std::uint8_t flag = fejl ? 1 : 0;
  const bool result =
      Checked(bound.EksisterEjendom, "EksisterEjendom")(initialer.c_str(), source.c_str(), &flag) != 0;
  fejl = flag != 0;
  return result;
}

bool HentLoebenrKommentar(const std::string& initialer, const std::string& source, std::string& kommentar,
                          bool& laesefejl) {
  const auto fn = Checked(bound.HentLoebenrKommentar, "HentLoebenrKommentar");
  char buffer[KONV_KOMMENTAR_BYTES] = {};
  std::uint8_t flag = laesefejl ? 1 : 0;
  const bool result = fn(initialer.c_str(), source.c_str(), buffer, &flag) != 0;
  // A library that fills the whole buffer still gives a terminated text of at most 40 characters.
  buffer[KONV_KOMMENTAR_BYTES - 1] = '\0';
  std::u32string chars = platform::utf8ToCodePoints(buffer);
  if (chars.size() > 40) chars.resize(40);
  kommentar = platform::codePointsToUtf8(chars);
  laesefejl = flag != 0;
  return result;
}

bool OverfoerSingleData(const std::string& initialer, const std::string& destination, const std::string& source,
                        std::int32_t variant, bool helRecord, bool medStamdata, bool& fejl) {
  std::uint8_t flag = fejl ? 1 : 0;
  const bool result = Checked(bound.OverfoerSingleData, "OverfoerSingleData")(
                          initialer.c_str(), destination.c_str(), source.c_str(), 0, variant, helRecord,
                          medStamdata, &flag) != 0;
  fejl = flag != 0;
  return result;
}

bool OverfoerAlleVirkData(const std::string& initialer) {
  return Checked(bound.OverfoerAlleVirkData, "OverfoerAlleVirkData")(initialer.c_str(), 0, 0, 0) != 0;
}

bool ImportVirkDataFraKommaFil(const std::string& initialer, const std::string& kundeFil) {
  return Checked(bound.ImportVirkDataFraKommaFil, "ImportVirkDataFraKommaFil")(initialer.c_str(),
                                                                               kundeFil.c_str()) != 0;
}

bool KonverteringsDllBundet(const char* entryPoint) {
  const std::pair<const char*, bool> table[] = {
      {"OverfoerUnderskud", bound.OverfoerUnderskud != nullptr},
      {"GetDLLVersion", bound.GetDLLVersion != nullptr},
      {"OverfoerEjendom", bound.OverfoerEjendom != nullptr},
      {"EksisterEjendom", bound.EksisterEjendom != nullptr},
      {"HentLoebenrKommentar", bound.HentLoebenrKommentar != nullptr},
      {"OverfoerSingleData", bound.OverfoerSingleData != nullptr},
      {"OverfoerAlleVirkData", bound.OverfoerAlleVirkData != nullptr},
      {"ImportVirkDataFraKommaFil", bound.ImportVirkDataFraKommaFil != nullptr},
      {"OverfoerEjendomsRecord", bound.OverfoerEjendomsRecord != nullptr},
  };
  for (const auto& [name, isBound] : table) {
    if (std::strcmp(name, entryPoint) == 0) return isBound;
  }
  return false;
}

}  // namespace quarel::customer_data
