/*
 * Checks the rows of the system information pages and the order of the window list, all from data
 * made up in the tests. Facts about the machine come in as a struct, as text in the form of the
 * Linux files under /proc, or through a callback for free space, so the results do not depend on
 * the machine running them. Figures that are missing either remove their row or turn into a fixed
 * word, depending on the row.
 */
#include "ui/core/system_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>

namespace quarel::ui {
namespace {

TEST(SystemInfo, ProgramPageRows) {
  // The program's time is shown in local time, so the zone is fixed first; otherwise the expected
  // 12:00:00 would shift with the machine. tzset makes the C library take up the changed variable.
  setenv("TZ", "UTC", 1);
  tzset();
  SystemFacts f;
  f.programPath = "/opt/quarel/QuarelRada2014";
  f.programSize = 1'234'567;
  f.programTime = 1'418'817'600;  // 17-12-2014 12:00:00 UTC
  f.version = "2014.10";
  f.systemName = "Debian GNU/Linux 12 (bookworm)";
  f.kernelRelease = "6.1.0-18-amd64";
  f.processorModel = "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz";
  f.processorCount = 8;
  f.memTotal = 1'073'741'824;
  // 537,395,200 divided by 1,048,576 is 512.5, shown as 512,50 with a decimal comma. The total of
  // 1,073,741,824 gives 1.024,00 with a point between the thousands.
  f.memFree = 537'395'200;
  f.swapTotal = 2'147'483'648;
  f.swapFree = 2'147'483'648;
  f.pixelsPerInch = 96;
  // Gives the first row with the label. An empty optional means that the row is absent, which an
  // empty string could not tell from a row without a value.
  const auto value = [](const std::vector<InfoRow>& rows, const std::string& label) -> std::optional<std::string> {
    for (const InfoRow& r : rows)
      if (r.label == label) return r.value;
    return std::nullopt;
  };
  const std::vector<InfoRow> rows = SystemInfoRows(f);
  EXPECT_EQ(rows[0].label, "Program");
  EXPECT_EQ(rows[0].value, "QuarelRada2014  1.234.567 bytes,  17-12-2014 12:00:00");
  EXPECT_EQ(value(rows, "Version/build"), "2014.10");
  EXPECT_EQ(value(rows, "Styresystem"), "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)");
  EXPECT_EQ(value(rows, "CPU"), "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz, 8 kerner");
  EXPECT_EQ(value(rows, "Fysisk hukommelse"), "Total 1.024,00 MB (512,50 fri)");
  EXPECT_EQ(value(rows, "Virtuel hukommelse"), "Total 2.048,00 MB (2.048,00 fri)");
  EXPECT_EQ(rows.back().label, "\"Pixels pr tomme\"");
  EXPECT_EQ(rows.back().value, "96");
  // Nothing of how the program was built, and no processor family of another age.
  for (const InfoRow& r : rows) {
    EXPECT_EQ(r.label.find("Compiler"), std::string::npos);
    EXPECT_EQ(r.value.find("Pentium"), std::string::npos);
  }

  // Without swap, memory figures or a readable system their rows stay out rather than show 0,00 MB.
  f.programSize.reset();
  f.systemName.reset();
  f.swapTotal = f.swapFree = 0;
  f.memTotal = f.memFree = 0;
  f.processorModel.clear();
  f.processorCount = 0;
  const std::vector<InfoRow> missing = SystemInfoRows(f);
  // The time and the path are still set, so the missing size alone turns the whole value into a
  // question mark.
  EXPECT_EQ(missing[0].value, "?");
  EXPECT_EQ(value(missing, "Styresystem"), std::nullopt);
  EXPECT_EQ(value(missing, "Virtuel hukommelse"), std::nullopt);
  EXPECT_EQ(value(missing, "Fysisk hukommelse"), std::nullopt);
  // Unlike the memory rows, the CPU row stays when nothing is known.
  EXPECT_EQ(value(missing, "CPU"), "Ukendt");
  unsetenv("TZ");
  tzset();
}

TEST(SystemInfo, ProcessorAndMemory) {
  const std::string intel =
      "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel name\t: Intel(R) Xeon(R)  CPU   E5-2680 v4\n\n"
      "processor\t: 1\nmodel name\t: Intel(R) Xeon(R)  CPU   E5-2680 v4\n";
  // The runs of blanks inside the model name shrink to one. The count below comes from the two
  // processor entries.
  EXPECT_EQ(ProcessorModel(intel), "Intel(R) Xeon(R) CPU E5-2680 v4");
  EXPECT_EQ(ProcessorCount(intel), 2);
  const std::string arm =
      "processor\t: 0\nBogoMIPS\t: 108.00\nCPU architecture: 8\n\nHardware\t: BCM2835\nModel\t: Raspberry Pi 4 Model B\n";
  // There is no "model name" line here, so the name is taken from "Model", and the "Hardware" line
  // before it is passed over.
  EXPECT_EQ(ProcessorModel(arm), "Raspberry Pi 4 Model B");
  EXPECT_EQ(ProcessorCount(arm), 1);
  EXPECT_EQ(ProcessorText("Raspberry Pi 4 Model B", 1), "Raspberry Pi 4 Model B, 1 kerne");
  EXPECT_EQ(ProcessorText("", 0), "Ukendt");

  const std::string meminfo = "MemTotal:       16384 kB\nMemFree:         1024 kB\nSwapTotal:  0 kB\n";
  EXPECT_EQ(MeminfoBytes(meminfo, "MemTotal"), 16'777'216.0);
  EXPECT_EQ(MeminfoBytes(meminfo, "SwapTotal"), 0.0);
  EXPECT_EQ(MeminfoBytes(meminfo, "MemAvailable"), std::nullopt);
  // "Mem" only begins the names MemTotal and MemFree; a name must match in full. A figure of 0 is
  // still a found figure, as SwapTotal shows.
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
  // Of the seven mounts, proc and cgroup2 get no row. The callback knows the free space of two
  // mount points and has no answer for others.
  const auto rows = MountRows(mounts, [](const std::string& point) -> std::optional<double> {
    if (point == "/") return 5.5 * 1'048'576.0;
    if (point == "/mnt/net") return 2'048.0 * 1'048'576.0;
    return std::nullopt;
  });
  ASSERT_EQ(rows.size(), 5u);
  const auto row = [](const MountRow& r) {
    return std::vector<std::string>{r.volume, r.fileSystem, r.freeSpace, r.network, r.alias};
  };
  // 5.5 MB is cut to 5, not rounded up.
  EXPECT_EQ(row(rows[0]), (std::vector<std::string>{"/", "ext4", "5 MB", "Nej", ""}));
  EXPECT_EQ(row(rows[1]), (std::vector<std::string>{"/mnt/net", "cifs", "2048 MB", "Ja", "//server/del"}));
  // A network file system whose free space cannot be read.
  EXPECT_EQ(row(rows[2]), (std::vector<std::string>{"/mnt/nfs data", "nfs4", "Ukendt", "Ja", "server:/eksport"}));
  EXPECT_EQ(row(rows[3]), (std::vector<std::string>{"/media/cdrom", "iso9660", "Ukendt", "Nej", ""}));
  // The callback has no answer here, just as for the CD-ROM, yet the text is a dash instead of
  // "Ukendt".
  EXPECT_EQ(row(rows[4]), (std::vector<std::string>{"/run/user/1000/doc", "fuse.portal", "-", "Nej", ""}));
}

TEST(WindowList, OrderAndPreselection) {
  // Only the addresses matter: they stand in for three different windows.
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
  // Index 0 is now Aktieindkomst, the same window that was offered at index 1 in window order.
  EXPECT_EQ(alpha.selected, 0);
  EXPECT_EQ(ArrangeWindowList({{"Eneste", &a}}, true).selected, 0);
  EXPECT_EQ(ArrangeWindowList({}, true).selected, -1);
}

}  // namespace
}  // namespace quarel::ui
