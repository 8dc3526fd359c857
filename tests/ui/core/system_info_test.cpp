#include "ui/core/system_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

namespace quarel::ui {
namespace {

TEST(SystemInfo, ProgramPageRows) {
  setenv("TZ", "UTC", 1);
  tzset();
  SystemFacts f;
  f.programPath = "/opt/quarel/QuarelRada2014";
  f.programSize = 1'234'567;
  f.programTime = 1'418'817'600;  // 17-12-2014 12:00:00 UTC
  f.buildSwitches = "ABC, DEF, GHI";
  f.version = "2014.10";
  f.systemName = "Debian GNU/Linux 12 (bookworm)";
  f.kernelMajor = 6, f.kernelMinor = 1, f.kernelPatch = 55;
  f.processorType = 586;
  f.memTotal = 1'073'741'824;
  f.memFree = 537'395'200;
  f.pixelsPerInch = 96;
  const std::vector<InfoRow> rows = SystemInfoRows(f);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[0].label, "Program");
  EXPECT_EQ(rows[0].value, "QuarelRada2014  1.234.567 bytes,  17-12-2014 12:00:00");
  EXPECT_EQ(rows[2].value, "1.00");
  // The switches cut at the first comma from the middle on; the blank after it becomes "$".
  EXPECT_EQ(rows[3].label, "Compiler direktiver");
  EXPECT_EQ(rows[3].value, "ABC, DEF,");
  EXPECT_EQ(rows[4].label, "");
  EXPECT_EQ(rows[4].value, "$GHI");
  EXPECT_EQ(rows[8].value, "2014.10");
  EXPECT_EQ(rows[10].label, "Windows version");
  EXPECT_EQ(rows[10].value, "Debian GNU/Linux 12 (bookworm) (version 6.1 build 55)");
  EXPECT_EQ(rows[11].value, "Pentium eller bedre");
  EXPECT_EQ(rows[12].value, "Total 1.024,00 MB (512,50 fri)");
  EXPECT_EQ(rows[14].label, "\"Pixels pr tomme\"");
  EXPECT_EQ(rows[14].value, "96");

  f.programSize.reset();
  f.systemName.reset();
  const std::vector<InfoRow> missing = SystemInfoRows(f);
  EXPECT_EQ(missing[0].value, "?");
  EXPECT_EQ(missing[10].label, "");
  EXPECT_EQ(missing[10].value, "");
  unsetenv("TZ");
  tzset();
}

TEST(SystemInfo, ProcessorAndMemory) {
  const std::map<int, std::string> texts = {{386, "386"}, {486, "486"}, {586, "Pentium eller bedre"}, {8664, "Ukendt"}, {0, "Ukendt"}};
  for (const auto& [type, text] : texts) EXPECT_EQ(ProcessorText(type), text) << type;
  EXPECT_EQ(ProcessorType("x86_64", "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n"), 586);
  EXPECT_EQ(ProcessorType("i486", "cpu family\t: 4\n"), 486);
  EXPECT_EQ(ProcessorType("aarch64", "CPU architecture: 8\n"), 0);

  const std::string meminfo = "MemTotal:       16384 kB\nMemFree:         1024 kB\nSwapTotal:  0 kB\n";
  EXPECT_EQ(MeminfoBytes(meminfo, "MemTotal"), 16'777'216.0);
  EXPECT_EQ(MeminfoBytes(meminfo, "SwapTotal"), 0.0);
  EXPECT_EQ(MeminfoBytes(meminfo, "MemAvailable"), std::nullopt);
  EXPECT_EQ(MeminfoBytes(meminfo, "Mem"), std::nullopt);
}

TEST(SystemInfo, MountedFileSystemsPage) {
  const std::string mounts =
      "/dev/sda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw 0 0\n"
      "//server/del /mnt/net cifs rw 0 0\n"
      "server:/eksport /mnt/nfs\\040data nfs4 rw 0 0\n"
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
      "/dev/sr0 /media/cdrom iso9660 ro 0 0\n"
      "none /run/user/1000/doc fuse.portal rw 0 0\n";
  const auto rows = MountRows(mounts, [](const std::string& point) -> std::optional<double> {
    if (point == "/") return 5.5 * 1'048'576.0;
    if (point == "/mnt/net") return 2'048.0 * 1'048'576.0;
    return std::nullopt;
  });
  ASSERT_EQ(rows.size(), 5u);
  const auto row = [](const MountRow& r) {
    return std::vector<std::string>{r.volume, r.fileSystem, r.freeSpace, r.network, r.alias};
  };
  EXPECT_EQ(row(rows[0]), (std::vector<std::string>{"/", "ext4", "5 MB", "Nej", ""}));
  EXPECT_EQ(row(rows[1]), (std::vector<std::string>{"/mnt/net", "cifs", "2048 MB", "Ja", "//server/del"}));
  // A network file system whose free space cannot be read.
  EXPECT_EQ(row(rows[2]), (std::vector<std::string>{"/mnt/nfs data", "nfs4", "Ukendt", "Ja", "server:/eksport"}));
  EXPECT_EQ(row(rows[3]), (std::vector<std::string>{"/media/cdrom", "iso9660", "Ukendt", "Nej", ""}));
  EXPECT_EQ(row(rows[4]), (std::vector<std::string>{"/run/user/1000/doc", "fuse.portal", "-", "Nej", ""}));
}

TEST(WindowList, OrderAndPreselection) {
  const int a = 0, b = 0, c = 0;
  const std::vector<WindowEntry> order = {{"Øvrige indtægter", &a}, {"Aktieindkomst", &b}, {"Zoneopdeling", &c}};
  // In window order the one behind the active window is offered.
  const WindowListView z = ArrangeWindowList(order, true);
  EXPECT_EQ(z.entries[0].caption, "Øvrige indtægter");
  EXPECT_EQ(z.selected, 1);
  const WindowListView alpha = ArrangeWindowList(order, false);
  ASSERT_EQ(alpha.entries.size(), 3u);
  EXPECT_EQ(alpha.entries[0].caption, "Aktieindkomst");
  EXPECT_EQ(alpha.entries[1].caption, "Zoneopdeling");
  EXPECT_EQ(alpha.entries[2].window, &a);
  EXPECT_EQ(alpha.selected, 0);
  EXPECT_EQ(ArrangeWindowList({{"Eneste", &a}}, true).selected, 0);
  EXPECT_EQ(ArrangeWindowList({}, true).selected, -1);
}

}  // namespace
}  // namespace quarel::ui
