// The typed settings on a test registry and test ini files.
#include "accounting/settings.h"

#include <gtest/gtest.h>

#include "platform/file.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "support/isolated_folders.h"

namespace quarel::accounting {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;

// The two keys differ only in the year. Settings live under this one, and kLastYear is only a
// source for values to take over.
const std::string kKey = "Software\\Quarel Dataform\\Quarel:Zori 2014 Regnskabsmodul\\Settings";
const std::string kLastYear = "Software\\Quarel Dataform\\Quarel:Zori 2013 Regnskabsmodul\\Settings";

// Counts the renames that publish a changed store.
class WriteCounter {
 public:
  // The hook captures this, so the counter must stay where it was built and outlive the file calls
  // it watches.
  WriteCounter() {
    previous_ = platform::setFileCallHook([this](platform::FileCall call, const std::string&) {
      if (call == platform::FileCall::Rename) ++renames;
      return 0;
    });
  }
  // Putting the earlier hook back keeps later file calls from reaching a destroyed counter.
  ~WriteCounter() { platform::setFileCallHook(previous_); }
  int renames = 0;

 private:
  platform::FileCallHook previous_;
};

class Settings : public ::testing::Test {
 protected:
  // Reads the registry directly, past any value a setting holds in memory, and gives no value when
  // the name is not stored.
  std::optional<RegistryValue> Stored(const std::string& name, const std::string& key = kKey) {
    return platform::registryReadValue(RegistryRoot::CurrentUser, key, name);
  }
  testing::IsolatedFolders folders_;
};

TEST_F(Settings, ABooleanIsWrittenOnlyWhenTheStoreDiffers) {
  TBooleanSetting vis("VisHint", true, false);
  std::vector<bool> changes;
  WriteCounter writes;
  vis.SetIO(CreateRegSettingIO(0, kKey, vis));
  // The first read finds nothing stored and yields the default without writing it. It must also
  // come before SetOnChange, which throws on a setting that has never been read.
  EXPECT_FALSE(vis.GetValue());
  EXPECT_FALSE(Stored("VisHint"));
  EXPECT_EQ(writes.renames, 0);
  vis.SetOnChange([&](TSetting&, const bool& on) { changes.push_back(on); });
  EXPECT_EQ(changes, (std::vector<bool>{false}));  // called at once with the current value

  // The value is already false in memory, yet it is written because the store has none. The
  // handler is not called, since the value itself did not change.
  vis.SetValue(false);  // the store lacks the value
  EXPECT_EQ(Stored("VisHint"), RegistryValue::ofInteger(0));
  EXPECT_EQ(writes.renames, 1);
  vis.SetValue(false);
  EXPECT_EQ(writes.renames, 1);
  EXPECT_EQ(changes.size(), 1u);

  vis.SetValue(true);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_EQ(Stored("VisHint"), RegistryValue::ofInteger(1));
  // A value changed behind the program's back is not seen: the store is read once.
  platform::registryWriteValue(RegistryRoot::CurrentUser, kKey, "VisHint", RegistryValue::ofInteger(0));
  EXPECT_TRUE(vis.GetValue());
}

TEST_F(Settings, LastYearsValueIsTakenOver) {
  platform::registryWriteValue(RegistryRoot::CurrentUser, kLastYear, "Kolonner", RegistryValue::ofInteger(5));
  platform::registryWriteValue(RegistryRoot::CurrentUser, kKey, "Kolonner", RegistryValue::ofInteger(3));
  TSettingContainer container;
  // The container owns both settings, so these references are good only as long as it lives.
  auto& kolonner = container.Get<TIntegerSetting>(container.Add(std::make_unique<TIntegerSetting>("Kolonner", true, 1)));
  auto& tom = container.Get<TIntegerSetting>(container.Add(std::make_unique<TIntegerSetting>("Tom", true, 7)));
  for (TIntegerSetting* s : {&kolonner, &tom}) {
    s->SetIO(CreateRegSettingIO(0, kKey, *s));
    s->SetFallbackIO(CreateRegSettingIO(0, kLastYear, *s));
  }
  // This year's 3 wins over the fallback's 5 in an ordinary read. Only an explicit migration
  // brings the 5 in.
  EXPECT_EQ(kolonner.GetValue(), 3);
  std::vector<std::int32_t> changes;
  int imported = 0;
  kolonner.SetOnChange([&](TSetting&, const std::int32_t& v) { changes.push_back(v); });
  kolonner.OnImported = [&](TSetting&) {
    EXPECT_EQ(Stored("Kolonner"), RegistryValue::ofInteger(5));  // written before the notice
    ++imported;
  };
  // SetOnChange has just reported the current 3. Clearing it leaves the migrated 5 as the only
  // entry expected below.
  changes.clear();
  // Last year's value replaces the one already stored this year: 3 becomes 5 in memory and in the
  // registry.
  EXPECT_TRUE(kolonner.MigrateFromFallback());
  EXPECT_EQ(kolonner.GetValue(), 5);
  EXPECT_EQ(changes, (std::vector<std::int32_t>{5}));
  EXPECT_EQ(imported, 1);
  // Without a value in the fallback the setting keeps its default of 7, and nothing is written to
  // this year's key.
  EXPECT_FALSE(tom.MigrateFromFallback());  // last year holds no value
  EXPECT_EQ(tom.GetValue(), 7);
  EXPECT_FALSE(Stored("Tom"));
  // Migration can be repeated. Kolonner is imported again and gives a second notice although it
  // already holds 5, while Tom has nothing to import.
  container.MigrateAll();
  EXPECT_EQ(imported, 2);
}

TEST_F(Settings, ErrorsOfKindsAndOrder) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message;
  };
  // This setting gets no store and is never read successfully, so the cases that share it find it
  // unread in whatever order they run.
  TStringSetting skabelon("Skabelon", true, "");
  TBooleanSetting vis("X", true, false);
  TSetting bare("Bare", true);
  // Made for a Boolean setting and then used on a text setting below. The kind is checked when the
  // store is used, not only when it is created.
  auto boolIO = CreateRegSettingIO(0, kKey, vis);
  auto stringIniIO = CreateIniSettingIO("eksport.ini", "Settings", skabelon);
  const std::vector<Case> cases = {
      {"no store", [&] { skabelon.GetValue(); }, "SettingIO not set on setting Skabelon"},
      {"a Boolean store for a text", [&] { boolIO->Read(skabelon); }, "Setting Skabelon is not a BooleanSetting"},
      {"a value never read", [&] { stringIniIO->Write(skabelon); },
       "Error! Tried to access value prior to first attempt to read it"},
      {"a handler before the first read", [&] { skabelon.SetOnChange([](TSetting&, const std::string&) {}); },
       "Error! Tried to access value prior to first attempt to read it"},
      {"a factory for the base", [&] { CreateRegSettingIO(0, kKey, bare); }, "Unknown setting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.call();
      // Reached only when the call returns normally. An exception of another type is not caught
      // here and fails the test by itself.
      ADD_FAILURE() << "no error";
    } catch (const TSettingException& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  TSettingContainer container;
  container.Add(std::make_unique<TBooleanSetting>("VisHint", true, true));
  // Names are matched with regard to case, and an unknown name gives null. Asking for a known name
  // as the wrong kind throws instead.
  EXPECT_EQ(container.FindSetting("vishint"), nullptr);
  EXPECT_THROW(container.Get<TStringSetting>("VisHint"), TSettingException);
}

TEST_F(Settings, IniExportAndImportKeepWholeValues) {
  // With the folder in front the text is 164 characters long, and it must pass through the ini
  // file and the registry without being cut.
  const std::string path(150, 'p');
  const std::string ini = folders_.root() + "/eksport.ini";
  TStringSetting skabelon("Skabelon", true, "");
  TBooleanSetting vis("VisHint", true, true);
  TIntegerSetting margen("Margen", true, 20);
  skabelon.SetIO(CreateRegSettingIO(0, kKey, skabelon));
  vis.SetIO(CreateRegSettingIO(0, kKey, vis));
  margen.SetIO(CreateRegSettingIO(0, kKey, margen));
  skabelon.SetValue("/home/revisor/" + path);
  // Neither vis nor margen has been read or set before this loop, so their defaults are what the
  // export writes: 1 and 20.
  for (TSetting* s : std::initializer_list<TSetting*>{&skabelon, &vis, &margen}) {
    auto io = CreateIniSettingIO(ini, "Settings", *s);
    s->ExportToIni(io.get());  // also a value equal to its default
  }
  EXPECT_EQ(platform::iniReadString(ini, "Settings", "VisHint"), "1");
  EXPECT_EQ(platform::iniReadString(ini, "Settings", "Margen"), "20");

  // With the key gone, and with new setting objects that hold nothing in memory, the values found
  // below can only come from the ini file.
  platform::registryDeleteKey(RegistryRoot::CurrentUser, kKey);
  // A dollar sign marks a hexadecimal number: 1F is 1 * 16 + 15, which the import must turn into
  // 31.
  platform::iniWriteString(ini, "Settings", "Margen", "$1F");
  TStringSetting fresh("Skabelon", true, "");
  TIntegerSetting freshMargen("Margen", true, 20);
  fresh.SetIO(CreateRegSettingIO(0, kKey, fresh));
  freshMargen.SetIO(CreateRegSettingIO(0, kKey, freshMargen));
  int imported = 0;
  fresh.OnImported = [&](TSetting&) { ++imported; };
  auto io = CreateIniSettingIO(ini, "Settings", fresh);
  // An import does three things: it sets the value, writes it to the setting's own store and calls
  // OnImported once.
  EXPECT_TRUE(fresh.ImportFromIni(io.get()));
  EXPECT_EQ(fresh.GetValue(), "/home/revisor/" + path);
  EXPECT_EQ(Stored("Skabelon"), RegistryValue::ofString("/home/revisor/" + path));
  EXPECT_EQ(imported, 1);
  auto marginIO = CreateIniSettingIO(ini, "Settings", freshMargen);
  EXPECT_TRUE(freshMargen.ImportFromIni(marginIO.get()));
  EXPECT_EQ(freshMargen.GetValue(), 31);

  TStringSetting missing("Mangler", true, "std");
  missing.SetIO(CreateRegSettingIO(0, kKey, missing));
  auto missingIO = CreateIniSettingIO(ini, "Settings", missing);
  // A name the ini file lacks and a null store both return false and leave the default in place.
  EXPECT_FALSE(missing.ImportFromIni(missingIO.get()));
  EXPECT_FALSE(missing.ImportFromIni(nullptr));
  EXPECT_EQ(missing.GetValue(), "std");
}

}  // namespace
}  // namespace quarel::accounting
