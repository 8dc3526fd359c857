/*
 * Checks version texts, the naming of Windows versions and the reading of version information from
 * program files. The pure functions are run through tables, with the helper windows() building the
 * system descriptions. The system and program tests compare with independent sources: uname for
 * the running system and QUAREL_TEST_FILE_VERSION for the running program. Files for the reading
 * tests are made in a TempDir, with elfWithVersion wrapping a version block in an ELF file.
 */
#include "base/version_info.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdio>

#include "platform/folders.h"
#include "support/temp_dir.h"
#include "support/version_file.h"

namespace quarel::base {
namespace {

using quarel::testing::elfWithVersion;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

TEST(VersionInfo, VersionTexts) {
  struct Case {
    std::uint16_t major, minor, release, build;
    const char* version;
    const char* withBuild;
  };
  // Minor and release are written side by side without padding, so 2, 0, 3 becomes "2.03" and 2,
  // 1, 10 becomes "2.110". The build number appears only in the longer form.
  const Case cases[] = {
      {2, 0, 3, 7, "2.03", "2.03 build 7"},
      {2, 0, 2, 15, "2.02", "2.02 build 15"},
      {2, 1, 10, 0, "2.110", "2.110 build 0"},
      {0, 0, 0, 0, "0.00", "0.00 build 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFileVersion(c.major, c.minor, c.release), c.version);
    EXPECT_EQ(FormatFileVersionBuild(c.major, c.minor, c.release, c.build), c.withBuild);
  }
}

// Builds a system description by hand, so versions other than the running one can be tested.
// Without further arguments it describes a workstation with no service text.
TOSVersionInfo windows(std::uint32_t platform, std::uint32_t major, std::uint32_t minor, const char* service = "",
                       std::uint8_t productType = VER_NT_WORKSTATION, bool r2 = false) {
  TOSVersionInfo info;
  info.Size = 156;
  info.PlatformId = platform;
  info.MajorVersion = major;
  info.MinorVersion = minor;
  info.CSDVersion = service;
  info.ProductType = productType;
  info.ServerR2 = r2;
  return info;
}

TEST(VersionInfo, CodesAndNamesOfTheWindowsVersions) {
  constexpr std::uint32_t W = VER_PLATFORM_WIN32_WINDOWS, NT = VER_PLATFORM_WIN32_NT;
  struct Case {
    TOSVersionInfo info;
    int code;
    const char* name;
  };
  // The service text matters only for the 4.x systems of the first family, where " B" or " C"
  // marks OSR2 and " A" marks SE; service packs change neither code nor name. For 5.2 the R2 name
  // needs the flag, while 6.1 gets it from the product type alone. Code 10 collects 6.0 and later
  // as well as combinations that are not recognised, and several of those have an empty name.
  const Case cases[] = {
      {windows(VER_PLATFORM_WIN32s, 3, 10), 0, "Windows 3.1"},
      {windows(W, 4, 0), 1, "Windows 95"},
      {windows(W, 4, 0, " B"), 2, "Windows 95 OSR2"},
      {windows(W, 4, 0, " C"), 2, "Windows 95 OSR2"},
      {windows(W, 4, 10), 3, "Windows 98"},
      {windows(W, 4, 10, " A"), 4, "Windows 98 SE"},
      {windows(W, 4, 90), 5, "Windows Millennium Edition"},
      {windows(W, 5, 0), 10, ""},
      {windows(NT, 3, 51), 6, ""},
      {windows(NT, 4, 0, "Service Pack 6"), 6, ""},
      {windows(NT, 5, 0), 7, "Windows 2000"},
      {windows(NT, 5, 1, "Service Pack 3"), 8, "Windows XP"},
      {windows(NT, 5, 2, "", 3), 9, "Windows Server 2003"},
      {windows(NT, 5, 2, "", 3, true), 9, "Windows Server 2003 R2"},
      {windows(NT, 6, 0), 10, "Windows Vista"},
      {windows(NT, 6, 0, "", 3), 10, "Windows Server 2008"},
      {windows(NT, 6, 1), 10, "Windows 7"},
      {windows(NT, 6, 1, "", 2), 10, "Windows Server 2008 R2"},
      {windows(NT, 6, 2), 10, ""},
      {windows(7, 1, 0), 10, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WinVersionCode(c.info), c.code) << c.info.PlatformId << " " << c.info.MajorVersion << "." << c.info.MinorVersion;
    EXPECT_EQ(WindowsVersionName(c.info), c.name) << c.info.MajorVersion << "." << c.info.MinorVersion;
  }
}

TEST(VersionInfo, ThisSystemIsALaterMemberOfTheNtFamily) {
  struct utsname u {};
  ASSERT_EQ(::uname(&u), 0);
  TOSVersionInfo info;
  ASSERT_TRUE(GetOSVersionInfo(info));
  EXPECT_NE(info.Size, 0u);
  EXPECT_EQ(WindowsVersionName(info), std::string(u.sysname) + " " + u.release);
  unsigned major = 0, minor = 0;
  // Reads just the two leading numbers of the release; a release such as "5.15.0-generic" gives 5
  // and 15.
  std::sscanf(u.release, "%u.%u", &major, &minor);
  // Starting at 99 makes an output that was never filled in show up.
  std::uint32_t gotMajor = 99, gotMinor = 99;
  GetWinMajorMinor(gotMajor, gotMinor);
  EXPECT_EQ(gotMajor, major);
  EXPECT_EQ(gotMinor, minor);
  // This system is no Windows version with a code of its own, so it falls under 10, the code for
  // later members.
  EXPECT_EQ(GetWinVersionEx(), 10);
  EXPECT_TRUE(IsWinNT());
  EXPECT_TRUE(IsWinXPOrLater());
}

TEST(VersionInfo, TheRunningProgramCarriesTheConfiguredVersion) {
  unsigned expected[4] = {};
  // All four numbers must be read, or the comparisons below would be made against the zeros of the
  // initialiser.
  ASSERT_EQ(std::sscanf(QUAREL_TEST_FILE_VERSION, "%u.%u.%u.%u", &expected[0], &expected[1], &expected[2],
                        &expected[3]),
            4);
  std::uint16_t major = 9, minor = 9, release = 9, build = 9;
  // An empty file name means the running program. The null list is accepted here because no texts
  // are asked for.
  GetBuildInfo("", major, minor, {}, nullptr, release, build);
  EXPECT_EQ(major, expected[0]);
  EXPECT_EQ(minor, expected[1]);
  EXPECT_EQ(release, expected[2]);
  EXPECT_EQ(build, expected[3]);
  // The program file holds the same as the program itself.
  EXPECT_EQ(GetFileVersionBuildStr(platform::programPath()), GetFileVersionBuildStr());
  EXPECT_EQ(GetFileVersionStr(platform::programPath()), GetFileVersionStr(""));

  std::vector<std::string> values;
  // "Mangler" is not in the version block and leaves no empty entry behind, so positions in values
  // need not match positions in the list of names.
  GetBuildInfo(platform::programPath(), major, minor, {"CompanyName", "Mangler", "FileVersion"}, &values, release,
               build);
  EXPECT_EQ(values, (std::vector<std::string>{"Quarel Dataform", QUAREL_TEST_FILE_VERSION}));
  // Asking for texts without a list to put them in raises, even though the numbers alone could
  // have been delivered.
  EXPECT_THROW(GetBuildInfo("", major, minor, {"CompanyName"}, nullptr, release, build), Exception);
  // Called once more to get at the message, which EXPECT_THROW does not hand over.
  try {
    GetBuildInfo("", major, minor, {"CompanyName"}, nullptr, release, build);
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "String ikke initialiseret i GetBuildInfo!");
  }
}

TEST(VersionInfo, AnotherProgramsFileIsRead) {
  TempDir dir;
  const std::string program = dir.file("QuarelVirk2014");
  // The entries are separated by NULs, so the length has to be given: 17 + 15 + 52 = 84 bytes with
  // the NULs counted. It must be adjusted whenever the text changes.
  const std::string block = std::string(
      "QUAREL-VERSION-1\0Fixed=2.1.10.4\0StringFileInfo\\040604E4\\CompanyName=Quarel Dataform\0", 84);
  writeFileBytes(program, elfWithVersion(block));
  EXPECT_EQ(GetFileVersionStr(program), "2.110");
  EXPECT_EQ(GetFileVersionBuildStr(program), "2.110 build 4");
  std::uint16_t major, minor, release, build;
  std::vector<std::string> values;
  GetBuildInfo(program, major, minor, {"CompanyName"}, &values, release, build);
  EXPECT_EQ(values, std::vector<std::string>{"Quarel Dataform"});
}

// Two different answers: a file that exists without version information gives zeros, and a file
// that does not exist gives "NA".
TEST(VersionInfo, FilesWithoutVersionGiveZerosAndMissingFilesNA) {
  TempDir dir;
  writeFileBytes(dir.file("tekst.txt"), "ingen versionsinformation");
  EXPECT_EQ(GetFileVersionBuildStr(dir.file("tekst.txt")), "0.00 build 0");
  writeFileBytes(dir.file("tom"), "");
  EXPECT_EQ(GetFileVersionStr(dir.file("tom")), "0.00");
  EXPECT_EQ(GetFileVersionStr(dir.file("mangler.exe")), "NA");
  EXPECT_EQ(GetFileVersionBuildStr(dir.file("mangler.exe")), "NA");

  // An ELF file whose version block is not ours, and every cut-off piece of a good one.
  writeFileBytes(dir.file("fremmed"), elfWithVersion(std::string("NOT-OURS\0Fixed=1.2.3.4\0", 24)));
  EXPECT_EQ(GetFileVersionStr(dir.file("fremmed")), "0.00");
  const std::string good = elfWithVersion(std::string("QUAREL-VERSION-1\0Fixed=2.0.3.1\0", 31));
  // Cuts the file at 0, 7, 14 and so on, always short of the full length. A piece must read as no
  // version at all, not as part of one.
  for (std::size_t n = 0; n < good.size(); n += 7) {
    writeFileBytes(dir.file("kort"), good.substr(0, n));
    EXPECT_EQ(GetFileVersionStr(dir.file("kort")), "0.00") << n;
  }
  // The whole file is read last as a control: it shows that the zeros above come from the cutting
  // and not from a block that was bad to begin with.
  writeFileBytes(dir.file("hel"), good);
  EXPECT_EQ(GetFileVersionBuildStr(dir.file("hel")), "2.03 build 1");
}

}  // namespace
}  // namespace quarel::base
