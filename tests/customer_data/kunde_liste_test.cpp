/*
 * Checks the customer list file from both ends: entries saved through `TPrvdKundeListObj` are
 * compared with bytes put together by hand, and hand-made files are read back through it.
 * Whole-list calls work on the entries in memory, while `SaveEntry`, `SaveEntries`, `LoadEntry`
 * and `DeleteEntry` work on the named file, the updates leaving their reason in `ErrorText`. A
 * refused or failed update must leave the old list readable. Hooks, forked processes and damaged
 * files provoke those failures.
 */
#include "customer_data/kunde_liste.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <limits>

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "platform/atomic_file.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"
#include "customer_data/prvd_test_util.h"

namespace quarel::customer_data {
namespace {

using testing::TempDir;
using namespace testutil;

// Copies the bytes in the machine's own order, which is little-endian only on a little-endian
// processor.
std::string LEDouble(double v) {
  std::string b(8, '\0');
  std::memcpy(b.data(), &v, 8);
  return b;
}

// Uses the fixed `LoebeNr` 1 that `Record` writes as well; the two have to agree for the byte
// comparison. `Add` takes the pointer over, while `SaveEntry` is given a reference to an entry
// that lives until the call is done.
std::unique_ptr<TPrvdKundeBlockObj> Entry(const std::string& id, const std::string& navn = "", double optDato = 0) {
  auto e = std::make_unique<TPrvdKundeBlockObj>();
  e->SetKundeId(id);
  e->SetNavn(navn);
  e->LoebeNr = 1;
  e->OptDato = optDato;
  return e;
}

// The record of an entry as the list file holds it.
std::string Record(const std::string& idBytes, const std::string& navnBytes, double storedOptDato) {
  // Strings are passed as the file's single bytes, not as the text used in memory, and the date as
  // stored, 693594 higher than `OptDato`. The year 2014 ends the record, so an entry compared with
  // it must have that year.
  return LE16(8060) + Short(idBytes) + LE16(1) + Short(navnBytes) + Short("") + LE16(65535) + Short("") +
         LE16(65535) + Short("") + LEDouble(storedOptDato) + LE16(2014);
}

TEST(KundeListe, EntryRecordKeepsUnsetCheckOutAsZeroAndShiftsARealOne) {
  TempDir dir;
  struct Case {
    double optDato;
    double stored;
  };
  // A real date is shifted on its way to the file: 41000.5 + 693594 = 734594.5. Zero means not
  // checked out and is written as 0.0, unshifted.
  for (const Case c : {Case{0.0, 0.0}, Case{41000.5, 734594.5}}) {
    TPrvdKundeListObj list;
    auto e = Entry("1234567", "Testkunde Ærø", c.optDato);
    e->Year = 2014;
    list.Add(std::move(e));
    ASSERT_TRUE(list.SaveAllToFile(dir.file("K.LST"), true));
    const std::string bytes = testing::readFileBytes(dir.file("K.LST"));
    // Searched for rather than compared whole, because a header and a tail surround the record. A
    // letter takes one byte in the file: Æ is C6 and ø is F8.
    EXPECT_NE(bytes.find(Record("1234567", "Testkunde \xC6r\xF8", c.stored)), std::string::npos) << c.optDato;

    TPrvdKundeListObj back;
    ASSERT_TRUE(back.LoadAllFromFile(dir.file("K.LST")));
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.GetEntry(0)->GetNavn(), "Testkunde Ærø");
    EXPECT_DOUBLE_EQ(back.GetEntry(0)->OptDato, c.optDato);
  }
}

TEST(KundeListe, StoredOriginDayReadsAsNotCheckedOut) {
  TempDir dir;
  // 693594 less the shift is 0, the value for not checked out, so this stored day and a stored 0
  // read alike.
  const std::string file = ContainerFile(NewHeaderText(), {{"1234567", Record("1234567", "A", 693594.0)}});
  testing::writeFileBytes(dir.file("K.LST"), file);
  TPrvdKundeListObj list;
  ASSERT_TRUE(list.LoadAllFromFile(dir.file("K.LST")));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetEntry(0)->OptDato, 0.0);
}

TEST(KundeListe, NewEntryHasNoDatesAndIsNotCheckedOut) {
  TPrvdKundeBlockObj e;
  EXPECT_EQ(e.OptDato, 0.0);
  EXPECT_EQ(e.GetKolonneTekst(4), "000000000065535");
  EXPECT_EQ(e.GetKolonneTekst(1), "00");
  e.SetKundeId("12345");
  e.LoebeNr = 123;
  e.Year = 2014;
  e.OptDato = 41000.99;
  EXPECT_EQ(e.GetKolonneTekst(1), "123");
  // Whole days only, cut and not rounded: 41000.99 gives 41000, filled with zeros to fifteen
  // digits.
  EXPECT_EQ(e.GetKolonneTekst(8), "000000000041000");
  // Column 11 joins customer number, `LoebeNr` and year without separators: 12345, 123 and 2014.
  EXPECT_EQ(e.GetKolonneTekst(11), "123451232014");
}

// One column of all entries in list order, so a single comparison checks both the content and the
// order.
std::vector<std::string> Names(const TPrvdKundeListObj& list, int column) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetEntry(i)->GetKolonneTekst(column));
  return out;
}

TEST(KundeListe, SortsNamesByDanishRules) {
  TPrvdKundeListObj list;
  int id = 1;
  for (const char* n : {"Zacho", "Åse", "Bent", "Øster", "æble"}) list.Add(Entry(std::to_string(id++), n));
  list.Sort(2, false);
  // æ, ø and å follow z in that order, and case does not matter. Sorting by UTF-8 bytes would put
  // Åse before Øster and æble.
  EXPECT_EQ(Names(list, 2), (std::vector<std::string>{"Bent", "Zacho", "æble", "Øster", "Åse"}));
  list.Sort(2, true);
  EXPECT_EQ(Names(list, 2), (std::vector<std::string>{"Åse", "Øster", "æble", "Zacho", "Bent"}));
  // The numbers were given out in the order of adding, so descending by column 0 is exactly the
  // reverse of that order.
  list.Sort(0, true);
  EXPECT_EQ(Names(list, 0), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
}

TEST(KundeListe, SaveEntryReplacesOrAppendsUnderTheCustomerNumber) {
  TempDir dir;
  const std::string f = dir.file("K.LST");
  TPrvdKundeListObj list;
  // There is no file yet, and this first save passes true; the later ones update the existing file
  // and pass false.
  ASSERT_TRUE(list.SaveEntry(f, true, *Entry("A", "Anna")));
  ASSERT_TRUE(list.SaveEntry(f, false, *Entry("B", "Bo")));
  ASSERT_TRUE(list.SaveEntry(f, false, *Entry("A", "Anne")));
  ASSERT_TRUE(list.LoadAllFromFile(f));
  ASSERT_EQ(list.Count(), 2);
  // A replaced entry moves to the end of the file.
  EXPECT_EQ(Names(list, 2), (std::vector<std::string>{"Bo", "Anne"}));
  EXPECT_EQ(list.LoadEntry(f, "A")->GetNavn(), "Anne");
  EXPECT_EQ(list.LoadEntry(f, "C"), nullptr);

  EXPECT_TRUE(list.DeleteEntry(f, "B"));
  // Removing an entry that is not there gives false, so false does not by itself mean that the
  // file could not be written.
  EXPECT_FALSE(list.DeleteEntry(f, "B"));
  ASSERT_TRUE(list.LoadAllFromFile(f));
  EXPECT_EQ(Names(list, 0), (std::vector<std::string>{"A"}));

  // Several in one update, as one by one: written ones at the end in their order, removed ones gone.
  ASSERT_TRUE(list.SaveEntry(f, false, *Entry("B", "Bo")));
  ASSERT_TRUE(list.SaveEntry(f, false, *Entry("C", "Carl")));
  // `SaveEntries` takes plain pointers; these variables own the entries and keep them alive during
  // the call.
  const auto bent = Entry("B", "Bent"), dan = Entry("D", "Dan");
  // Before the call the file holds A, B and C. A is removed, B leaves its place and is written
  // anew, and D follows, which leaves Carl, Bent, Dan.
  ASSERT_TRUE(list.SaveEntries(f, false, {bent.get(), dan.get()}, {"A"})) << list.ErrorText;
  ASSERT_TRUE(list.LoadAllFromFile(f));
  EXPECT_EQ(Names(list, 2), (std::vector<std::string>{"Carl", "Bent", "Dan"}));
  EXPECT_EQ(list.LoadEntry(f, "B")->GetNavn(), "Bent");
}

// A list file of 0 bytes (a crash or a full disk before its first entry) is a list without entries.
TEST(KundeListe, AnEmptyListFileIsAListWithoutEntriesThatTakesTheFirstOne) {
  TempDir dir;
  const std::string f = dir.file("K.LST");
  testing::writeFileBytes(f, "");
  TPrvdKundeListObj list;
  // Put in memory first, to show that loading replaces what the list held: the count is 0
  // afterwards, not 1.
  list.Add(Entry("X"));
  ASSERT_TRUE(list.LoadAllFromFile(f));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.LoadEntry(f, "A"), nullptr);
  EXPECT_FALSE(list.DeleteEntry(f, "A"));
  // The empty text tells "nothing to remove" apart from a failed update, which also returns false.
  EXPECT_EQ(list.ErrorText, "");
  ASSERT_TRUE(list.SaveEntry(f, false, *Entry("A", "Anna"))) << list.ErrorText;
  ASSERT_TRUE(list.LoadAllFromFile(f));
  EXPECT_EQ(Names(list, 2), std::vector<std::string>{"Anna"});
}

TEST(KundeListe, RefusedHeaderWritesNothingAndFails) {
  TempDir dir;
  const std::string f = dir.file("K.LST");
  // Block kind 2 written by a newer program (version 101).
  const std::string header = SaetPrvdHeaderVersion(NewHeaderText(), 2, 101);
  testing::writeFileBytes(f, ContainerFile(header, {{"A", Record("A", "Anna", 0)}}));
  const std::string before = testing::readFileBytes(f);
  TPrvdKundeListObj list;
  EXPECT_FALSE(list.SaveEntry(f, false, *Entry("B")));
  EXPECT_EQ(list.ErrorText, "Der er opstået en læse/skrive fejl.");
  const auto b = Entry("B");
  EXPECT_FALSE(list.SaveEntries(f, false, {b.get()}));
  EXPECT_EQ(list.ErrorText, "Der er opstået en læse/skrive fejl.");
  EXPECT_EQ(testing::readFileBytes(f), before);
  // A is in the file; nullptr comes from the refused header here, not from a missing entry.
  EXPECT_EQ(list.LoadEntry(f, "A"), nullptr);
  // The whole-list read checks the main version only.
  EXPECT_TRUE(list.LoadAllFromFile(f));
}

TEST(KundeListe, AWorkFileThatCannotBeRemovedAfterARefusalIsReported) {
  TempDir dir;
  const std::string f = dir.file("K.LST");
  // A list of a newer program: the entry is refused, and the work file goes again, or fails to.
  const std::string header = SaetPrvdHeaderVersion(NewHeaderText(), 2, 101);
  testing::writeFileBytes(f, ContainerFile(header, {{"A", Record("A", "Anna", 0)}}));
  const std::string before = testing::readFileBytes(f);
  const platform::FileCallHook previous =
      platform::setFileCallHook([&](platform::FileCall call, const std::string& path) {
        // Only removing a work file of this list fails, with EIO. Other calls get 0 and run as
        // usual, so the refusal itself is the ordinary one.
        return call == platform::FileCall::Unlink && platform::isWorkFileOf(path, f, ".~lst") ? EIO : 0;
      });
  TPrvdKundeListObj list;
  EXPECT_FALSE(list.SaveEntry(f, false, *Entry("B")));
  platform::setFileCallHook(previous);
  // rfind with position 0 tests for a beginning. The work file's name goes on after ".~lst." with
  // a part that is not compared.
  EXPECT_EQ(list.ErrorText.rfind("Der er opstået en læse/skrive fejl.\r\nArbejdsfilen " + f + ".~lst.", 0), 0u)
      << list.ErrorText;
  EXPECT_NE(list.ErrorText.find("kunne ikke fjernes"), std::string::npos) << list.ErrorText;
  EXPECT_EQ(testing::readFileBytes(f), before);
}

TEST(KundeListe, UnreadableHeaderLoadsAsEmptyHeader) {
  TempDir dir;
  std::string file = ContainerFile(NewHeaderText(), {{"A", Record("A", "Anna", 0)}});
  file[1] = 'X';  // "DSTRMHEAD" spoiled
  testing::writeFileBytes(dir.file("K.LST"), file);
  TPrvdKundeListObj list;
  ASSERT_TRUE(list.LoadAllFromFile(dir.file("K.LST")));
  // The entry is still found, as the whole-list read goes on without a usable header. Updates of
  // such a list are refused; the next test covers that.
  EXPECT_EQ(list.Count(), 1);
}

// A list whose offsets do not fit it: an update would cut and write where they point.
TEST(KundeListe, ADamagedListIsRefusedWithAMessageAndLeftAsItIs) {
  TempDir dir;
  const std::string f = dir.file("K.LST");
  const std::string record = Record("A", "Anna", 0);
  const std::string hel = ContainerFile(NewHeaderText(), {{"A", record}});
  // The last four bytes of the file give the position of the tail; replacing them points the
  // reader anywhere without touching the entries.
  const auto medHale = [&](std::int64_t tailPos) { return hel.substr(0, hel.size() - 4) + LE32(tailPos); };
  struct Skade {
    const char* hvad;
    std::string fil;
    // Read whole, it would show a list without entries; a header that is not one counts as empty.
    bool ulaeseligHale = true;
  };
  std::string forkertHoved = hel;
  forkertHoved[1] = 'X';
  // The first position is below 2^31 and so stays positive in a signed 32-bit number, while -5
  // becomes negative. The bookmark case has a sound tail and a wrong position inside it.
  for (const Skade& s : std::vector<Skade>{
           {"a tail beyond the end of the file (2 GB)", medHale(2'080'374'806)},
           {"a tail before the start of the file", medHale(-5)},
           {"a tail inside the header", medHale(100)},
           {"a bookmark beyond its tail", ContainerFileMarked(NewHeaderText(), record, {{"A", 1'000'000}})},
           {"no tail at all", hel.substr(0, hel.size() - 15)},
           {"a header that is not one", forkertHoved, false}}) {
    SCOPED_TRACE(s.hvad);
    testing::writeFileBytes(f, s.fil);
    TPrvdKundeListObj list;
    if (s.ulaeseligHale)
      EXPECT_THROW(list.LoadAllFromFile(f), EPrvdFilBeskadiget);
    else
      EXPECT_TRUE(list.LoadAllFromFile(f));
    // Updates are stricter than the whole read: the spoiled header, which loads without complaint
    // above, is refused here like the other damage.
    EXPECT_FALSE(list.SaveEntry(f, false, *Entry("B", "Bo")));
    EXPECT_EQ(list.ErrorText, "Kundelisten " + f +
                                  " er beskadiget og bliver ikke opdateret. Den kan genopbygges fra kundefilerne "
                                  "med \"Genopbyg kundeliste\".");
    // B would be a new entry and A replaces an existing one; neither may get as far as writing.
    EXPECT_FALSE(list.SaveEntry(f, false, *Entry("A", "Anne")));
    EXPECT_FALSE(list.DeleteEntry(f, "A"));
    EXPECT_EQ(list.ErrorText, KundelisteBeskadigetTekst(f));
    const auto bo = Entry("B", "Bo");
    EXPECT_FALSE(list.SaveEntries(f, false, {bo.get()}, {"A"}));
    EXPECT_EQ(list.ErrorText, KundelisteBeskadigetTekst(f));
    // Compared inside EXPECT_TRUE, so a failure does not print the binary content.
    EXPECT_TRUE(testing::readFileBytes(f) == s.fil);
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"K.LST"}) << "no work file is left";
  }
  // Rebuilt on request, the list takes entries again.
  TPrvdKundeListObj ny;
  // The file still holds the damage of the last case. A whole write replaces it, and single
  // updates work from then on.
  ny.Add(Entry("A", "Anna"));
  ASSERT_TRUE(ny.SaveAllToFile(f, true));
  EXPECT_TRUE(ny.SaveEntry(f, false, *Entry("B", "Bo")));
}

// A damaged list is written over only with its copy kept: a copy the folder refuses stops the rebuild's
// write with the refusal's own cause and code, and leaves the list as it was.
TEST(KundeListe, ACopyOfADamagedListThatCannotBeMadeIsToldByItsRealCause) {
  TempDir dir;
  const std::string f = dir.file("K.LST");
  const std::string hel = ContainerFile(NewHeaderText(), {{"A", Record("A", "Anna", 0)}});
  const std::string skadet = hel.substr(0, hel.size() - 15);
  // One way for the copy to fail: the call that fails, its errno, and the code and cause that the
  // exception has to carry. EACCES must arrive as `kAccessDenied`, ENOSPC as `kDiskFull`.
  struct Aarsag {
    platform::FileCall kald;
    int fejl;
    int kode;
    std::string tekst;
  };
  for (const Aarsag& a : std::vector<Aarsag>{
           {platform::FileCall::Create, EACCES, platform::oserror::kAccessDenied,
            "Du har ikke skriveadgang til mappen " + dir.path()},
           {platform::FileCall::Write, ENOSPC, platform::oserror::kDiskFull,
            "Der er ikke mere plads på disken med mappen " + dir.path()}}) {
    SCOPED_TRACE(a.tekst);
    testing::writeFileBytes(f, skadet);
    TPrvdKundeListObj list;
    list.Add(Entry("B", "Bo"));
    const platform::FileCallHook forrige =
        platform::setFileCallHook([&](platform::FileCall kald, const std::string& sti) {
          // Only calls on the copy fail, known by its ending. The list itself could be written, so
          // its unchanged bytes show that the write stopped because of the copy.
          return kald == a.kald && sti.ends_with(".beskadiget") ? a.fejl : 0;
        });
    // Stays 0, with an empty text, if nothing is thrown; the check on how the text begins then
    // fails.
    int kode = 0;
    std::string tekst;
    try {
      // Unlike the entry updates, which return false and fill `ErrorText`, this call reports the
      // failure by throwing.
      list.SaveAllMerged(f, nullptr);
    } catch (const platform::IoError& e) {
      kode = e.code();
      tekst = e.what();
    }
    platform::setFileCallHook(forrige);
    EXPECT_EQ(kode, a.kode);
    EXPECT_EQ(tekst.rfind("Kundelisten " + f + " er beskadiget, og en kopi af den kan ikke gemmes ved siden af den", 0), 0u)
        << tekst;
    EXPECT_NE(tekst.find(a.tekst), std::string::npos) << tekst;
    EXPECT_TRUE(testing::readFileBytes(f) == skadet);
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"K.LST"}) << "no copy or work file is left";
  }
}

// The same update as a process of its own, its files limited to 16 MB and its time to a minute: a
// trailer pointing 2 GB beyond the end once made a 2 GB list and took 4 GB of memory.
TEST(KundeListe, AnUpdateOfADamagedListInAProcessOfItsOwnStaysSmallAndQuick) {
  TempDir dir;
  const std::string f = dir.file("KUNDELST.LST");
  std::string bytes = ContainerFile(NewHeaderText(), {{"1234567", Record("1234567", "Jens", 0)}});
  // Points the tail far beyond the end by overwriting the last four bytes; the entry before it
  // stays intact.
  bytes.replace(bytes.size() - 4, 4, LE32(2'080'374'806));
  testing::writeFileBytes(f, bytes);
  int ud[2];
  ASSERT_EQ(::pipe(ud), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ud[0]);
    // With the signal ignored, a write beyond the limit fails with an error instead of killing the
    // process, and the child can still report.
    std::signal(SIGXFSZ, SIG_IGN);
    // 16 << 20 is 16,777,216 bytes, set as both the soft and the hard limit.
    const struct rlimit graense {16 << 20, 16 << 20};
    ::setrlimit(RLIMIT_FSIZE, &graense);
    TPrvdKundeListObj list;
    const bool ok = list.SaveEntry(f, false, *Entry("7654321", "Bo"));
    // Exit code 3 is kept for a text that could not be sent; 0 and 1 carry the result of the save.
    // _exit leaves without running the parent's exit handlers in the copy.
    if (::write(ud[1], list.ErrorText.data(), list.ErrorText.size()) < 0) ::_exit(3);
    ::_exit(ok ? 0 : 1);
  }
  ::close(ud[1]);
  // A pidfd becomes readable when the process ends, so poll can wait for it with a time limit,
  // which waitpid does not offer.
  const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  ASSERT_GE(pidFd, 0);
  pollfd p{pidFd, POLLIN, 0};
  const bool endte = ::poll(&p, 1, 60'000) == 1;
  // Killed before the pipe is read, as that read goes on until the child's writing end is closed.
  if (!endte) ::kill(pid, SIGKILL);
  ::close(pidFd);
  std::string tekst;
  char buf[512];
  // Read only after the child has ended, so the message has to fit in the pipe's buffer; a longer
  // one would block the child until the timeout. End of file comes because the parent closed its
  // own writing end above.
  for (ssize_t n; (n = ::read(ud[0], buf, sizeof buf)) > 0;) tekst.append(buf, static_cast<std::size_t>(n));
  ::close(ud[0]);
  int status = 0;
  struct rusage forbrug {};
  // wait4 both reaps the child and gives its own resource use, separate from that of the test
  // program and its other children.
  ASSERT_EQ(::wait4(pid, &status, 0, &forbrug), pid);
  EXPECT_TRUE(endte) << "the update ran for more than a minute";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(tekst, KundelisteBeskadigetTekst(f));
  EXPECT_TRUE(testing::readFileBytes(f) == bytes);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"KUNDELST.LST"});
  // 500,000 KiB is about 488 MiB, far below what a list of 2 GB would take.
  EXPECT_LT(forbrug.ru_maxrss, 500'000) << "KiB";
}

// A check-out date read from a list may be anything: sorting and showing by it must not depend on it.
TEST(KundeListe, ACheckOutDateThatIsNoDateReadsAsNone) {
  TempDir dir;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<StoredBlock> poster;
  int i = 0;
  // The seventh value is finite, but 3,652,060 - 693,594 = 2,958,466 is out of range too and reads
  // as none. Only the eighth is a date: 734,594.5 gives 41000.5.
  for (const double gemt : {nan, -nan, inf, -inf, 1e300, -1e300, 3'652'060.0, 734'594.5}) {
    const std::string id = std::to_string(++i);
    poster.push_back({id, Record(id, "N" + id, gemt)});
  }
  testing::writeFileBytes(dir.file("K.LST"), ContainerFile(NewHeaderText(), poster));
  TPrvdKundeListObj list;
  ASSERT_TRUE(list.LoadAllFromFile(dir.file("K.LST")));
  ASSERT_EQ(list.Count(), 8);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(list.GetEntry(k)->OptDato, 0.0) << k;
    EXPECT_EQ(list.GetEntry(k)->GetKolonneTekst(8), "000000000000000") << k;
  }
  EXPECT_DOUBLE_EQ(list.GetEntry(7)->OptDato, 41000.5);
  // A NaN compares false with everything, which breaks the ordering a sort relies on. As loading
  // has turned the first seven into 0, the eighth comes first in descending order.
  list.Sort(8, true);
  EXPECT_EQ(list.GetEntry(0)->GetKundeId(), "8");
  TPrvdKundeBlockObj e;
  // Set directly, past the cleaning done on loading, so the column text must cope with a NaN by
  // itself.
  e.OptDato = nan;
  EXPECT_EQ(e.GetKolonneTekst(8), "000000000000000");
}

// An office's list beyond what a 16-bit count tells: every entry, in its order, through a whole write, an
// entry's update and a removal; the bookmark count in the file holds the number's low 16 bits.
TEST(KundeListe, AListOf70000EntriesLoadsWholeAndInOrder) {
  constexpr int kAntal = 70000;
  TempDir dir;
  const std::string fil = dir.file("KUNDELST.LST");
  // All numbers have seven digits, from 1000000 to 1069999, and differ from one another.
  const auto id = [](int i) { return std::to_string(1000000 + i); };
  {
    TPrvdKundeListObj list;
    for (int i = 0; i < kAntal; ++i) list.Add(Entry(id(i), "Kunde " + std::to_string(i)));
    ASSERT_TRUE(list.SaveAllToFile(fil, true));
  }
  const std::string bytes = quarel::testing::readFileBytes(fil);
  // Makes sure there are four bytes to read at the end before the position is worked out from the
  // size.
  ASSERT_GT(bytes.size(), 15u);
  std::int32_t hale = 0;
  std::memcpy(&hale, bytes.data() + bytes.size() - 4, 4);
  // The tail: RegIds 120, 115 and 105, then the count.
  ASSERT_EQ(bytes.substr(static_cast<std::size_t>(hale), 6), LE16(120) + LE16(115) + LE16(105));
  // 70000 - 65536 = 4464 is what the count field holds, so a reader that trusts it would stop
  // after 4464 entries.
  EXPECT_EQ(bytes.substr(static_cast<std::size_t>(hale) + 6, 2), LE16(kAntal - 65536));

  // ASSERT inside a lambda leaves only the lambda: the first wrong entry ends the comparison
  // instead of giving thousands of failures, and the test goes on.
  const auto erIOrden = [&](const TPrvdKundeListObj& list, const std::vector<int>& orden) {
    ASSERT_EQ(list.Count(), static_cast<int>(orden.size()));
    for (int i = 0; i < list.Count(); ++i) {
      const int n = orden[static_cast<std::size_t>(i)];
      ASSERT_EQ(list.GetEntry(i)->GetKundeId(), id(n)) << i;
      ASSERT_EQ(list.GetEntry(i)->GetNavn(), "Kunde " + std::to_string(n)) << i;
    }
  };
  std::vector<int> orden(kAntal);
  for (int i = 0; i < kAntal; ++i) orden[static_cast<std::size_t>(i)] = i;
  TPrvdKundeListObj list;
  ASSERT_TRUE(list.LoadAllFromFile(fil));
  erIOrden(list, orden);

  // Entry 10 rewritten moves to the end; entry 20 removed; the last is read by its name.
  ASSERT_TRUE(list.SaveEntry(fil, false, *Entry(id(10), "Kunde 10")));
  ASSERT_TRUE(list.DeleteEntry(fil, id(20)));
  // Position 20 is erased before 10; the other way round, entry 20 would already have moved to
  // position 19.
  orden.erase(orden.begin() + 20);
  orden.erase(orden.begin() + 10);
  orden.push_back(10);
  ASSERT_TRUE(list.LoadAllFromFile(fil));
  erIOrden(list, orden);
  EXPECT_EQ(list.LoadEntry(fil, id(kAntal - 1))->GetNavn(), "Kunde " + std::to_string(kAntal - 1));
  EXPECT_EQ(list.LoadEntry(fil, id(20)), nullptr);
}

TEST(KundeListe, WholeListWriteMustBeAskedFor) {
  TempDir dir;
  TPrvdKundeListObj list;
  // The second argument is the caller's consent to replace the whole list. Without it the call
  // throws, and the failed read below shows that no file was made.
  EXPECT_THROW(list.SaveAllToFile(dir.file("K.LST"), false), base::Exception);
  std::string bytes;
  EXPECT_FALSE(platform::readWholeFile(dir.file("K.LST"), bytes));
}

TEST(KundeListe, AFailedWriteLeavesTheOldListReadable) {
  TempDir dir;
  const std::string f = dir.file("K.LST");
  // The first function puts the list back to A alone, the second is the save under test, and the
  // third checks what is left. The reset matters, because an earlier run may have ended with both
  // entries.
  testing::RunAtEveryFileCall(
      [&] {
        TPrvdKundeListObj list;
        list.Add(Entry("A", "Anna"));
        list.SaveAllToFile(f, true);
      },
      [&] {
        TPrvdKundeListObj list;
        return list.SaveEntry(f, false, *Entry("B", "Bo"));
      },
      [&](const testing::FaultRun& run) {
        TPrvdKundeListObj list;
        ASSERT_TRUE(list.LoadAllFromFile(f)) << run.call;
        // The old list or the new one, never half of one.
        const auto names = Names(list, 0);
        EXPECT_TRUE(names == std::vector<std::string>{"A"} || names == (std::vector<std::string>{"A", "B"}))
            << run.call;
        // A save that reports success has written.
        if (!testing::EndsTheProcess(run.mode) && !run.reported) {
          EXPECT_EQ(names.size(), 2u) << run.call;
        }
      });
}

TEST(KundeListe, TwoProcessesSavingAtOnceLoseNoEntry) {
  TempDir dir;
  const std::string f = dir.file("K.LST");
  TPrvdKundeListObj first;
  // The empty list is in place before the fork, so both children only update it and neither has to
  // create it.
  ASSERT_TRUE(first.SaveAllToFile(f, true));
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      int failed = 0;
      for (int i = 0; i < 50; ++i) {
        TPrvdKundeListObj list;
        // Gives A0 to A49 in one child and B0 to B49 in the other: 100 different numbers, so no
        // save replaces another.
        if (!list.SaveEntry(f, false, *Entry(std::string(1, static_cast<char>('A' + c)) + std::to_string(i))))
          ++failed;
      }
      // The number of failed saves becomes the exit status; at most 50, it fits in the eight bits
      // that waitpid passes on.
      _exit(failed);
    }
  }
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  TPrvdKundeListObj list;
  ASSERT_TRUE(list.LoadAllFromFile(f));
  // An update that read the list before it had the file to itself would write back an old copy and
  // drop the other child's entry, leaving fewer than 100.
  EXPECT_EQ(list.Count(), 100);
}

TEST(KundeListe, ListHeldByAnotherProcessGivesUpAfterFiveSeconds) {
  TempDir dir;
  const std::string f = dir.file("K.LST");
  TPrvdKundeListObj list;
  ASSERT_TRUE(list.SaveEntry(f, true, *Entry("A")));
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Held for as long as the child sleeps. The byte is sent only after this line, so the parent
    // starts its clock with the list already taken.
    platform::LockedFileUpdate hold(f);
    const char c = 'x';
    (void)!write(ready[1], &c, 1);
    // Longer than the upper bound of 7.5 seconds below, so the save cannot end in time just
    // because the holder let go.
    sleep(8);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(list.SaveEntry(f, false, *Entry("B")));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(list.ErrorText, "Kundelisten opdateres i øjeblikket af en anden bruger.");
  EXPECT_GE(seconds, 4.5);
  EXPECT_LT(seconds, 7.5);
  // Ends the holder at once instead of waiting out the rest of its sleep.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
}

TEST(KundeListe, CustomerNumbersThatCouldLeaveTheFolderAreRefused) {
  // Separators, the drive colon, wildcards, dots, control characters and the empty number are
  // refused. "1.4D1" shows that a single dot is enough, even without a path.
  for (const char* bad : {"", "../x", "*", "a/b", "a\\b", "1.4D1", "a?", "x\ty", "C:"})
    EXPECT_FALSE(ErGyldigtKundeId(bad)) << bad;
  // Blanks and Danish letters are allowed, so a valid number need not be digits or plain ASCII.
  for (const char* good : {"1234567", "ABC", "Ærø 12"}) EXPECT_TRUE(ErGyldigtKundeId(good)) << good;
}

}  // namespace
}  // namespace quarel::customer_data
