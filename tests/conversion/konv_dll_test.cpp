// The built library loaded by its path from the build tree, as the tax module loads it: its exports,
// its version, its log and the tax-data transfer end to end.

#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/sys_regi.h"
#include "base/settings.h"
#include "business/virk_blok.h"
#include "conversion/konv_fixtur.h"
#include "conversion/konverterings_dll_api.h"
#include "customer_data/skat_rec.h"
#include "platform/shared_library.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"

namespace quarel::conversion {
namespace {

using testutil::LogLinjer;

// The library's file mapped read-only: the sanitizer build is some hundred megabytes, of which the
// symbol tables are a small part.
class KortlagtFil {
 public:
  // Does not throw: if the file cannot be opened, measured or mapped, the object stays empty with
  // size 0, and the caller finds out from the size.
  explicit KortlagtFil(const std::string& sti) {
    const int fd = ::open(sti.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // An empty file is passed over, since mmap refuses a length of zero.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
      void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        data_ = static_cast<const char*>(p);
        size_ = static_cast<std::size_t>(st.st_size);
      }
    }
    // The mapping stays valid after the descriptor is closed, so the descriptor is not kept.
    if (fd >= 0) ::close(fd);
  }
  ~KortlagtFil() {
    if (data_ != nullptr) ::munmap(const_cast<char*>(data_), size_);
  }
  // A copy would unmap the same memory a second time.
  KortlagtFil(const KortlagtFil&) = delete;
  KortlagtFil& operator=(const KortlagtFil&) = delete;

  const char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// The names of the defined global symbols of the library's dynamic symbol table.
std::set<std::string> DefineredeDynamiskeSymboler(const std::string& sti) {
  // The pointers below point into this mapping, so the names are copied into strings before it
  // goes out of scope.
  const KortlagtFil fil(sti);
  // Covers the empty mapping as well. Reporting a failure here keeps an unreadable library from
  // looking like one without exports.
  if (fil.size() < sizeof(Elf64_Ehdr)) {
    ADD_FAILURE() << sti << " cannot be read";
    return {};
  }
  const auto* hoved = reinterpret_cast<const Elf64_Ehdr*>(fil.data());
  const auto* sektioner = reinterpret_cast<const Elf64_Shdr*>(fil.data() + hoved->e_shoff);
  std::set<std::string> navne;
  for (int i = 0; i < hoved->e_shnum; ++i) {
    if (sektioner[i].sh_type != SHT_DYNSYM) continue;
    // For a symbol table, sh_link is the index of the section with its strings; st_name is an
    // offset into that section.
    const char* strenge = fil.data() + sektioner[sektioner[i].sh_link].sh_offset;
    const auto* symboler = reinterpret_cast<const Elf64_Sym*>(fil.data() + sektioner[i].sh_offset);
    const std::size_t antal = sektioner[i].sh_size / sizeof(Elf64_Sym);
    // Entry 0 of an ELF symbol table is reserved and has no name.
    for (std::size_t k = 1; k < antal; ++k) {
      const int binding = ELF64_ST_BIND(symboler[k].st_info);
      // Undefined symbols are the library's imports. Weak symbols count too, because other modules
      // can bind to them just as to global ones.
      if (symboler[k].st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK))
        navne.insert(strenge + symboler[k].st_name);
    }
  }
  return navne;
}

class KonvDll : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the library is opened, so that libgomp already has a holder of its own when
    // the library brings it in.
    testutil::BeholdQtsHjaelpebibliotek();
    ASSERT_TRUE(lib.open(KONV_DLL_STI)) << lib.errorText();
    getVersion = reinterpret_cast<TGetDLLVersion>(lib.symbol("GetDLLVersion"));
    singleData = reinterpret_cast<TOverfoerSingleData>(lib.symbol("OverfoerSingleData"));
    alleVirk = reinterpret_cast<TOverfoerAlleVirkData>(lib.symbol("OverfoerAlleVirkData"));
    // A missing export gives a null pointer, which would crash in the first call; the test stops
    // here instead.
    ASSERT_TRUE(getVersion && singleData && alleVirk);
  }

  // Calls through the exported function with C strings and a byte for the error flag, as a host
  // does, and turns the returned byte into a bool.
  bool SingleData(const std::string& dest, const std::string& kilde, bool spring, int variant, bool hel,
                  bool stamdata, std::uint8_t& fejl) {
    return singleData("ABC", dest.c_str(), kilde.c_str(), spring, variant, hel, stamdata, &fejl) != 0;
  }

  quarel::testing::IsolatedFolders folders;
  quarel::testing::TempDir data;
  // Members are destroyed in reverse order, so the library object goes before the two folders it
  // works in.
  platform::SharedLibrary lib;
  // These pointers lead into the library's code and are valid only while lib is open.
  TGetDLLVersion getVersion = nullptr;
  TOverfoerSingleData singleData = nullptr;
  TOverfoerAlleVirkData alleVirk = nullptr;
};

TEST(KonvDllEksport, ExportsExactlyTheNineEntryPoints) {
  const std::set<std::string> forventet = {"GetDLLVersion",          "OverfoerUnderskud",    "OverfoerEjendom",
                                           "OverfoerEjendomsRecord", "EksisterEjendom",      "HentLoebenrKommentar",
                                           "OverfoerSingleData",     "OverfoerAlleVirkData", "ImportVirkDataFraKommaFil"};
  // Sets are compared, so an extra symbol that leaks out of the library fails the test just as a
  // missing one does.
  EXPECT_EQ(DefineredeDynamiskeSymboler(KONV_DLL_STI), forventet);
}

TEST_F(KonvDll, VersionAndTheUnframedCallWriteNoLog) {
  EXPECT_EQ(getVersion(), 2.02);
  // A log file that does not exist reads as an empty list, so this also covers the case where no
  // log was created.
  EXPECT_TRUE(LogLinjer(folders.windows()).empty());

  std::uint8_t fejl = 0;
  // With spring set the call succeeds although neither file exists; it is used here just to get a
  // log to compare with.
  ASSERT_TRUE(SingleData(data.file("d.4D1"), data.file("k.3D1"), true, 0, false, false, fejl));
  const std::vector<std::string> foer = LogLinjer(folders.windows());
  // This entry point returns 0 and must leave the log of the call before it as it was.
  EXPECT_EQ(alleVirk("ABC", 1, 2, 3), 0);
  EXPECT_EQ(LogLinjer(folders.windows()), foer);
}

TEST_F(KonvDll, EachFramedCallBeginsTheLogAnew) {
  std::uint8_t fejl = 0;
  EXPECT_TRUE(SingleData(data.file("d.4D1"), data.file("k.3D1"), true, 0, false, false, fejl));
  // The second call is the point: had it added to the log, the lines below would stand there
  // twice.
  EXPECT_TRUE(SingleData(data.file("d.4D1"), data.file("k.3D1"), true, 0, false, false, fejl));
  // The title and a blank line open the log; the name of the call then stands once at its start
  // and once at its end.
  const std::vector<std::string> titelOgRamme = {"Koverteringslog 1.00.", "", "SINGLE DATAOVERFØRSEL", "",
                                                 "SINGLE DATAOVERFØRSEL"};
  EXPECT_EQ(LogLinjer(folders.windows()), titelOgRamme);
  EXPECT_EQ(fejl, 0);
}

TEST_F(KonvDll, ALogFolderThatIsMissingFailsTheCallWithTheFlagSet) {
  // The log folder is read from this setting, and the path names a folder that was never created.
  base::WriteStrToRegDB(0, base::CommonSettingsRegKey("DataPlaceringer"), "LogFilSti", data.file("findes-ikke"));
  std::uint8_t fejl = 0;
  // The same call succeeds in the tests above, so the log folder alone makes it fail.
  EXPECT_FALSE(SingleData(data.file("d.4D1"), data.file("k.3D1"), true, 0, false, false, fejl));
  EXPECT_EQ(fejl, 1);
  // The host goes on: the library answers the next call.
  EXPECT_EQ(getVersion(), 2.02);
}

TEST_F(KonvDll, CarryOverFromA2013File) {
  const std::string dest = data.file("1234.4D1");
  const std::string kilde = data.file("1234.3D1");
  testutil::SkrivDestination(dest, testutil::HeltAar(2014));
  testutil::Kilde2013 k;
  k.SaetBeloeb("1201", 1, 100'000);
  k.SaetBeloeb("0304", 1, 10'001);
  // Above the old maximum, so the result is the new maximum and not a percentage of this amount.
  k.SaetBeloeb("0473", 1, 230'000);
  k.Skriv(kilde);

  // The flag starts at 0, so a call that never writes it would pass the check below; the amounts
  // read back show that the transfer ran.
  std::uint8_t fejl = 0;
  ASSERT_TRUE(SingleData(dest, kilde, false, 0, false, false, fejl));
  EXPECT_EQ(fejl, 0);
  const customer_data::SkatRecType rec = testutil::LaesSkatRec(dest);
  EXPECT_EQ(rec.Beloeb("1201", 1, 1), 102'000);  // regulated by 2 per cent
  EXPECT_EQ(rec.Beloeb("0304", 1, 1), 10'181);   // by 1.8 per cent, whole kroner
  EXPECT_EQ(rec.Beloeb("0473", 1, 1), 219'400);  // the highest amount of 2014
  EXPECT_EQ(rec.Toggle("2901", 1), 2);           // preliminary tax

  const std::vector<std::string> log = LogLinjer(folders.windows());
  // Stops the test on a short log, since the range of four lines below would otherwise run past
  // its end.
  ASSERT_GE(log.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
            (std::vector<std::string>{"Koverteringslog 1.00.", "", "SINGLE DATAOVERFØRSEL",
                                      "NEW SKAT DATA - START: Year = 2013"}));
  EXPECT_NE(std::find(log.begin(), log.end(), " Konv. af data 13 start"), log.end());
  const auto slut = std::find(log.begin(), log.end(), " Konv. af data 13 slut");
  // The range from here to the end is compared next, which needs an iterator to a real line.
  ASSERT_NE(slut, log.end());
  EXPECT_EQ(std::vector<std::string>(slut, log.end()),
            (std::vector<std::string>{" Konv. af data 13 slut", "NEW SKAT DATA - OK", "", "SINGLE DATAOVERFØRSEL"}));
}

TEST_F(KonvDll, WithoutAWindowSystemAMissingSourceIsOnlyLogged) {
  const std::string dest = data.file("1234.4D1");
  // The destination is written, so the source is the only thing missing.
  testutil::SkrivDestination(dest, testutil::HeltAar(2014));
  std::uint8_t fejl = 0;
  EXPECT_FALSE(SingleData(dest, data.file("mangler.3D1"), false, 0, false, false, fejl));
  EXPECT_EQ(fejl, 0);  // an expected failure, not an error
  const std::vector<std::string> log = LogLinjer(folders.windows());
  // Searches for a part of a line, as the texts sought may have more around them.
  const auto har = [&](const std::string& del) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(del) != std::string::npos; });
  };
  // Both texts reach the log: the one of the transfer itself, and the message that would otherwise
  // be a dialog.
  EXPECT_TRUE(har("NEW SKAT DATA - Gl. kundefil " + data.file("mangler.3D1") + " ikke fundet"));
  EXPECT_TRUE(har("Filen der skal læses (" + data.file("mangler.3D1") + ") er ikke fundet - overførsel afbrudt..."));
}

TEST_F(KonvDll, WithoutAWindowSystemTheBusinessImportIsRefusedInTheLog) {
  const std::string kunde = data.file("1234.4D1");
  testutil::SkrivDestination(kunde, testutil::HeltAar(2014));
  business::VirkData virk;
  business::VirkRecType& v = virk.TilfoejVirk();
  v[business::VirkRecType::SENr] = "12345678";
  v[business::VirkRecType::VirkNavn] = "Tømrer";
  // Gives the customer file a business, so that the import has something it could change.
  ASSERT_TRUE(business::GemVirkArbejdsomraade(kunde, virk, "X"));
  // The comma file is named after the number of the business, 12345678, and lies beside the
  // customer file.
  quarel::testing::writeFileBytes(data.file("12345678.frr"), "5020,\"Vej 1\"\n");
  const std::string foer = quarel::testing::readFileBytes(kunde);

  // The fixture fetches only three entry points, so this one is looked up here.
  const auto importer = reinterpret_cast<TImportVirkDataFraKommaFil>(lib.symbol("ImportVirkDataFraKommaFil"));
  ASSERT_NE(importer, nullptr);
  EXPECT_EQ(importer("AB", kunde.c_str()), 0);
  // Compared byte for byte: a refused import must not even save the file again unchanged in
  // content but different in form.
  EXPECT_EQ(quarel::testing::readFileBytes(kunde), foer);
  // The call has no name of its own in the log, so its start and end are blank lines around the
  // refusal.
  const std::vector<std::string> forventet = {
      "Koverteringslog 1.00.", "", "",
      "ERROR conversion_tests: Virksomhedsdata kan kun importeres fra kommafil, når programmet kører med skærm.", "",
      ""};
  EXPECT_EQ(LogLinjer(folders.windows()), forventet);
}

}  // namespace
}  // namespace quarel::conversion
