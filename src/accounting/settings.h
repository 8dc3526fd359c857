#pragma once
// Typed user settings: each setting knows where its value is stored (a registry value or an ini entry),
// reads it once, writes it back when a new value differs from the stored one, tells a listener about
// every change, can take over last year's stored value, and can be exported to and imported from an ini
// file.
//
// Use:
//   auto& vis = container.Get<TBooleanSetting>(container.Add(std::make_unique<TBooleanSetting>("VisHint", true, true)));
//   vis.SetIO(CreateRegSettingIO(0, "Software\\...\\Settings", vis));     // reads the store at once
//   vis.SetFallbackIO(CreateRegSettingIO(0, "Software\\...2013...\\Settings", vis));
//   vis.SetOnChange([](TSetting&, const bool& on) { ... });               // called at once
//   vis.SetValue(false);                                                  // written when the store differs
//
// Registry roots: 0 the current user, 1 the local machine. Booleans and integers are registry integers,
// texts strings. In ini files Booleans are "1"/"0", integers decimal (a "$" or "0x" hexadecimal number
// reads too), texts as they stand and come back whole.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarel::platform {
class IniDocument;
}

namespace quarel::accounting {

class TSettingException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TSetting;

// The store of one value.
class TSettingIO {
 public:
  virtual ~TSettingIO() = default;
  virtual bool ValueExists() = 0;
  // True when the store does not hold exactly the setting's current value.
  virtual bool Differs(TSetting& setting) = 0;
  // Loads the stored value (the default when the store lacks it) into the setting.
  virtual void Read(TSetting& setting) = 0;
  virtual void Write(TSetting& setting) = 0;
};

class TSetting {
 public:
  TSetting(std::string name, bool readOnce) : Name(std::move(name)), ReadOnce(readOnce) {}
  virtual ~TSetting() = default;
  TSetting(const TSetting&) = delete;
  TSetting& operator=(const TSetting&) = delete;

  const std::string Name;
  const bool ReadOnce;
  std::int32_t ReadCount() const { return readCount_; }
  TSettingIO* IO() const { return io_.get(); }
  TSettingIO* FallbackIO() const { return fallbackIO_.get(); }
  // Called after a value was taken over from last year or imported from an ini file.
  std::function<void(TSetting&)> OnImported;

  // Installs the store and reads it.
  void SetIO(std::unique_ptr<TSettingIO> io);
  // Last year's store; reads nothing.
  void SetFallbackIO(std::unique_ptr<TSettingIO> io) { fallbackIO_ = std::move(io); }
  // Reads the store on the first access (or on every access without ReadOnce).
  void EnsureRead();
  // Takes last year's value over into this year's store; false when last year holds none.
  bool MigrateFromFallback();
  // Writes the current value through iniIO (kept by the caller); nothing without one.
  void ExportToIni(TSettingIO* iniIO);
  // Takes the value of iniIO (kept by the caller) over; false without one or when the entry is missing.
  bool ImportFromIni(TSettingIO* iniIO);
  // Raises "Error! Tried to access value prior to first attempt to read it" before the first read.
  void RequireRead() const;

 private:
  bool TakeOver(TSettingIO& source);

  std::int32_t readCount_ = 0;
  std::unique_ptr<TSettingIO> io_;
  std::unique_ptr<TSettingIO> fallbackIO_;
};

template <class T>
class TTypedSetting : public TSetting {
 public:
  using ValueType = T;
  using TChangeEvent = std::function<void(TSetting& sender, const T& newValue)>;

  TTypedSetting(std::string name, bool readOnce, T defaultValue)
      : TSetting(std::move(name), readOnce), Default(defaultValue), value_(std::move(defaultValue)) {}

  const T Default;

  const T& GetValue() {
    EnsureRead();
    return value_;
  }
  // Changes the value (the handler runs when it differs) and writes it when the store does not hold it.
  void SetValue(const T& newValue) {
    Change(newValue);
    if (IO() != nullptr && IO()->Differs(*this)) IO()->Write(*this);
  }
  // Installs the handler and calls it at once with the current value.
  void SetOnChange(TChangeEvent handler) {
    onChange_ = std::move(handler);
    if (onChange_) onChange_(*this, CurrentValue());
  }

  // For the stores: the value without a read; raises before the first read.
  const T& CurrentValue() const {
    RequireRead();
    return value_;
  }
  // The change rule: a different value is stored, then the handler is told.
  void Change(const T& newValue) {
    if (newValue == value_) return;
    value_ = newValue;
    if (onChange_) onChange_(*this, value_);
  }

 private:
  T value_;
  TChangeEvent onChange_;
};

using TBooleanSetting = TTypedSetting<bool>;
using TIntegerSetting = TTypedSetting<std::int32_t>;
using TStringSetting = TTypedSetting<std::string>;

// "Setting <name> is not a BooleanSetting" (an IntegerSetting, a StringSetting) unless setting is of kind T.
template <class T>
TTypedSetting<T>& SettingOfKind(TSetting& setting);

// A new store of the setting's kind under the setting's name; "Unknown setting" for another kind.
std::unique_ptr<TSettingIO> CreateIniSettingIO(const std::string& fileName, const std::string& section,
                                               const TSetting& setting);
// The same over an ini text in memory, which outlives the store (written to disk by its owner).
std::unique_ptr<TSettingIO> CreateIniSettingIO(platform::IniDocument& doc, const std::string& section,
                                               const TSetting& setting);
std::unique_ptr<TSettingIO> CreateRegSettingIO(std::uint8_t root, const std::string& key, const TSetting& setting);

class TSettingContainer {
 public:
  std::vector<std::unique_ptr<TSetting>> Settings;  // in registration order

  std::size_t Add(std::unique_ptr<TSetting> setting);
  // Exact name (letter case counts), or nil.
  TSetting* FindSetting(const std::string& name) const;
  // The setting of that name as kind S; raises when there is none or it is of another kind.
  template <class S>
  S& Get(const std::string& name) const {
    TSetting* setting = FindSetting(name);
    if (setting == nullptr) throw TSettingException("Setting " + name + " not found");
    return SettingOfKind<typename S::ValueType>(*setting);
  }
  template <class S>
  S& Get(std::size_t index) const {
    return SettingOfKind<typename S::ValueType>(*Settings.at(index));
  }
  void MigrateAll();
};

}  // namespace quarel::accounting
