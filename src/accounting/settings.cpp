/*
 * Moves typed settings between memory and an ini file, an ini text or the registry. The factory
 * functions look at a setting's dynamic type and pair a value kind with a storage place in
 * TKindIO, so the setting itself needs no knowledge of either. A setting must be given its store
 * through SetIO, which also makes the first read; RequireRead refuses until a read has been
 * counted. Migration and import share one path, TakeOver, which reads from another store and
 * writes to the setting's own.
 */
#include "accounting/settings.h"

#include <cstdlib>

#include "platform/ini_file.h"
#include "platform/registry.h"

namespace quarel::accounting {

namespace {

// Has no general body, so another kind of value needs its own specialisation before SettingOfKind
// can name it in its message.
template <class T>
const char* KindName();
template <>
const char* KindName<bool>() { return "a BooleanSetting"; }
template <>
const char* KindName<std::int32_t>() { return "an IntegerSetting"; }
template <>
const char* KindName<std::string>() { return "a StringSetting"; }

// An ini text as an integer: decimal, or hexadecimal after "$" or "0x"; nothing for any other text.
std::optional<std::int32_t> IniInteger(const std::string& text) {
  std::string digits = text;
  int base = 10;
  bool negative = false;
  // The sign is taken off before the prefix is looked for, so "-$10" gives -16.
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.erase(0, 1);
  }
  if (!digits.empty() && digits[0] == '$') {
    base = 16;
    // A bare "0x" is too short for this branch; it stays decimal and is refused at the "x".
    digits.erase(0, 1);
  } else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.erase(0, 2);
  }
  if (digits.empty()) return std::nullopt;
  char* end = nullptr;
  const long long value = std::strtoll(digits.c_str(), &end, base);
  // strtoll skips leading blanks by itself, so the text is searched for them separately; the end
  // test refuses trailing characters such as in "12a".
  if (*end != '\0' || digits.find_first_of(" \t") != std::string::npos) return std::nullopt;
  const long long signedValue = negative ? -value : value;
  // A text too long for strtoll comes back as the limit of long long, which also falls outside
  // this range.
  if (base == 10 && (signedValue < INT32_MIN || signedValue > INT32_MAX)) return std::nullopt;
  // Hexadecimal may use all 32 bits: "$FFFFFFFF" passes here as 4294967295 and the casts below
  // turn it into -1.
  if (base == 16 && value > 0xFFFFFFFFLL) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(signedValue));
}

// One ini entry, of a file opened for each operation or of a text in memory.
class TIniSettingIO {
 public:
  TIniSettingIO(std::string fileName, std::string section, std::string ident)
      : FileName(std::move(fileName)), Section(std::move(section)), Ident(std::move(ident)) {}
  // The document is only pointed to, so it must outlive this object.
  TIniSettingIO(platform::IniDocument* doc, std::string section, std::string ident)
      : Section(std::move(section)), Ident(std::move(ident)), Doc(doc) {}

  std::string FileName, Section, Ident;
  platform::IniDocument* Doc = nullptr;

 protected:
  // Nothing is cached: each call looks up the entry again, and a set Doc takes precedence over the
  // file name.
  std::optional<std::string> Text() const {
    return Doc != nullptr ? Doc->value(Section, Ident) : platform::iniReadString(FileName, Section, Ident);
  }
  void Put(const std::string& text) const {
    if (Doc != nullptr) Doc->setValue(Section, Ident, text);
    else platform::iniWriteString(FileName, Section, Ident, text);
  }
  bool Exists() const { return Text().has_value(); }
  // Any number other than 0 is true, so "2" and "-1" count as true. A word such as "true" is no
  // number and gives the fallback.
  bool Load(bool fallback) const {
    const auto text = Text();
    const auto n = text ? IniInteger(*text) : std::nullopt;
    return n ? *n != 0 : fallback;
  }
  std::int32_t Load(std::int32_t fallback) const {
    const auto text = Text();
    const auto n = text ? IniInteger(*text) : std::nullopt;
    return n ? *n : fallback;
  }
  // The fallback applies only to a missing entry; one that is present but blank is returned as it
  // stands.
  std::string Load(const std::string& fallback) const { return Text().value_or(fallback); }
  void Store(bool value) const { Put(value ? "1" : "0"); }
  void Store(std::int32_t value) const { Put(std::to_string(value)); }
  void Store(const std::string& value) const { Put(value); }
};

// One registry value, the registry opened for each operation.
class TRegSettingIO {
 public:
  TRegSettingIO(std::uint8_t root, std::string key, std::string valueName)
      : Root(root), Key(std::move(key)), ValueName(std::move(valueName)) {}

  std::uint8_t Root;
  std::string Key, ValueName;

 protected:
  platform::RegistryRoot RootOf() const {
    // Only root 1 selects the machine-wide part; each other number means the current user.
    return Root == 1 ? platform::RegistryRoot::LocalMachine : platform::RegistryRoot::CurrentUser;
  }
  bool Exists() const { return platform::registryReadValue(RootOf(), Key, ValueName).has_value(); }
  platform::RegistryValue Expect(platform::RegistryValue::Kind kind) const {
    auto value = platform::registryReadValue(RootOf(), Key, ValueName);
    if (!value) return {};
    // A value of the wrong kind raises here, whereas an ini text that is no number quietly gives
    // the fallback.
    if (value->kind != kind)
      throw platform::RegistryError("Ugyldig værditype for registreringsværdien " + ValueName);
    return *value;
  }
  bool Load(bool fallback) const {
    // Needed before Expect, which returns an empty RegistryValue for a missing entry, so the
    // fallback would be lost.
    if (!Exists()) return fallback;
    return Expect(platform::RegistryValue::Kind::Integer).integer != 0;
  }
  std::int32_t Load(std::int32_t fallback) const {
    if (!Exists()) return fallback;
    return Expect(platform::RegistryValue::Kind::Integer).integer;
  }
  std::string Load(const std::string& fallback) const {
    if (!Exists()) return fallback;
    return Expect(platform::RegistryValue::Kind::String).data;
  }
  void Store(bool value) const {
    platform::registryWriteValue(RootOf(), Key, ValueName, platform::RegistryValue::ofInteger(value ? 1 : 0));
  }
  void Store(std::int32_t value) const {
    platform::registryWriteValue(RootOf(), Key, ValueName, platform::RegistryValue::ofInteger(value));
  }
  void Store(const std::string& value) const {
    platform::registryWriteValue(RootOf(), Key, ValueName, platform::RegistryValue::ofString(value));
  }
};

// The store of one kind of value on one kind of store.
template <class T, class Place>
class TKindIO : public TSettingIO, public Place {
 public:
  using Place::Place;

  bool ValueExists() override { return this->Exists(); }
  // A missing entry counts as different, so it still gets written. An ini text that cannot be read
  // as a number loads as the current value and therefore counts as equal.
  bool Differs(TSetting& setting) override {
    const T& current = SettingOfKind<T>(setting).CurrentValue();
    if (!this->Exists()) return true;
    return this->Load(current) != current;
  }
  // Goes through Change even when nothing is stored, in which case the setting returns to its
  // default instead of keeping its present value.
  void Read(TSetting& setting) override {
    TTypedSetting<T>& typed = SettingOfKind<T>(setting);
    typed.Change(this->Exists() ? this->Load(typed.Default) : typed.Default);
  }
  void Write(TSetting& setting) override { this->Store(SettingOfKind<T>(setting).CurrentValue()); }
};

// The setting's name becomes the entry name when the store is created, so renaming the setting
// later does not move the store. A setting of none of the three kinds raises.
template <class Place>
std::unique_ptr<TSettingIO> CreateIO(const TSetting& setting, auto&&... where) {
  if (dynamic_cast<const TBooleanSetting*>(&setting) != nullptr)
    return std::make_unique<TKindIO<bool, Place>>(where..., setting.Name);
  if (dynamic_cast<const TIntegerSetting*>(&setting) != nullptr)
    return std::make_unique<TKindIO<std::int32_t, Place>>(where..., setting.Name);
  if (dynamic_cast<const TStringSetting*>(&setting) != nullptr)
    return std::make_unique<TKindIO<std::string, Place>>(where..., setting.Name);
  throw TSettingException("Unknown setting");
}

}  // namespace

template <class T>
TTypedSetting<T>& SettingOfKind(TSetting& setting) {
  auto* typed = dynamic_cast<TTypedSetting<T>*>(&setting);
  if (typed == nullptr) throw TSettingException("Setting " + setting.Name + " is not " + KindName<T>());
  return *typed;
}
// The template's body is visible only in this source file, so other files can link to just the
// kinds instantiated here.
template TBooleanSetting& SettingOfKind<bool>(TSetting&);
template TIntegerSetting& SettingOfKind<std::int32_t>(TSetting&);
template TStringSetting& SettingOfKind<std::string>(TSetting&);

std::unique_ptr<TSettingIO> CreateIniSettingIO(const std::string& fileName, const std::string& section,
                                               const TSetting& setting) {
  return CreateIO<TIniSettingIO>(setting, fileName, section);
}

std::unique_ptr<TSettingIO> CreateIniSettingIO(platform::IniDocument& doc, const std::string& section,
                                               const TSetting& setting) {
  // Passes the address of doc, not a copy, so changes land in the caller's document.
  return CreateIO<TIniSettingIO>(setting, &doc, section);
}

std::unique_ptr<TSettingIO> CreateRegSettingIO(std::uint8_t root, const std::string& key, const TSetting& setting) {
  return CreateIO<TRegSettingIO>(setting, root, key);
}

// ---------------------------------------------------------------- TSetting

void TSetting::SetIO(std::unique_ptr<TSettingIO> io) {
  io_ = std::move(io);
  // With ReadOnce set and a read already counted, a new store is not read and the current value
  // stays.
  EnsureRead();
}

void TSetting::EnsureRead() {
  if (io_ == nullptr) throw TSettingException("SettingIO not set on setting " + Name);
  if (!ReadOnce || readCount_ == 0) io_->Read(*this);
  // Counted only after Read has returned; if it throws, the count is unchanged and a first attempt
  // leaves the value locked.
  ++readCount_;
}

void TSetting::RequireRead() const {
  if (readCount_ <= 0) throw TSettingException("Error! Tried to access value prior to first attempt to read it");
}

// The setting's own store is checked before anything is read, so without one the value is
// untouched. The hook runs last, when the value is both in memory and written; if the write
// throws, memory already holds the new value.
bool TSetting::TakeOver(TSettingIO& source) {
  if (io_ == nullptr) throw TSettingException("SettingIO not set on setting " + Name);
  source.Read(*this);
  io_->Write(*this);
  if (OnImported) OnImported(*this);
  return true;
}

// The fallback entry is not removed, so each further call takes its value over again.
bool TSetting::MigrateFromFallback() {
  if (fallbackIO_ == nullptr || !fallbackIO_->ValueExists()) return false;
  return TakeOver(*fallbackIO_);
}

bool TSetting::ImportFromIni(TSettingIO* iniIO) {
  if (iniIO == nullptr || !iniIO->ValueExists()) return false;
  return TakeOver(*iniIO);
}

void TSetting::ExportToIni(TSettingIO* iniIO) {
  if (iniIO == nullptr) return;
  // Unless ReadOnce lets an earlier read stand, this reads the own store anew, so the export
  // carries what is stored there.
  EnsureRead();
  iniIO->Write(*this);
}

// ---------------------------------------------------------------- TSettingContainer

std::size_t TSettingContainer::Add(std::unique_ptr<TSetting> setting) {
  Settings.push_back(std::move(setting));
  return Settings.size() - 1;
}

// Compares names exactly and returns the first of duplicates. The pointer is lent; the container
// keeps ownership.
TSetting* TSettingContainer::FindSetting(const std::string& name) const {
  for (const auto& setting : Settings)
    if (setting->Name == name) return setting.get();
  return nullptr;
}

void TSettingContainer::MigrateAll() {
  // A setting that has a fallback value but no store of its own raises, and the settings after it
  // are then not migrated.
  for (const auto& setting : Settings) setting->MigrateFromFallback();
}

}  // namespace quarel::accounting
