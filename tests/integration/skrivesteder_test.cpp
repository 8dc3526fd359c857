// Every place that writes a file through the one way of the platform, with each of its file calls going
// wrong in turn: failing once, failing for good, the process killed there, the write torn in half and the
// process killed after it. Afterwards every file is the old one or the new one, whole; a file that only
// grows holds its old bytes and at most a part of the new line.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "accounting/standard_texts.h"
#include "base/file_copy.h"
#include "base/log.h"
#include "base/shared_file.h"
#include "base/sys_regi.h"
#include "customer_data/kunde_liste.h"
#include "customer_data/kunde_xml.h"
#include "customer_data/program_environment.h"
#include "platform/atomic_file.h"
#include "platform/ini_file.h"
#include "print/prt_glo.h"
#include "support/file_faults.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"
#include "tax_exchange/test_beregning.h"

namespace quarel::integration {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

struct Skrivested {
  const char* hvad;
  std::vector<std::string> filer;  // the files it writes, with their bytes before
  std::function<bool()> skriv;      // answers whether it reports success
  bool vokser = false;              // the file only grows: appended to
};

class Skrivesteder : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  std::string mappe = folders.root() + "/data";
  std::map<std::string, std::string> foer;  // every file's bytes before a write

  void SetUp() override { fs::create_directories(mappe); }
  std::string Sti(const std::string& navn) const { return mappe + "/" + navn; }

  void Laeg(const std::string& sti, const std::string& bytes) {
    fs::create_directories(fs::path(sti).parent_path());
    writeFileBytes(sti, bytes);
    foer[sti] = bytes;
  }

  // A customer list with two entries.
  void Liste(const std::string& sti) {
    fs::remove(sti);
    cd::TPrvdKundeListObj liste;
    for (const char* id : {"1111111", "2222222"}) {
      auto e = std::make_unique<cd::TPrvdKundeBlockObj>();
      e->SetKundeId(id);
      e->SetNavn(std::string("Kunde ") + id);
      liste.Add(std::move(e));
    }
    ASSERT_TRUE(liste.SaveAllToFile(sti, true));
    foer[sti] = readFileBytes(sti);
  }

  // Runs the place with every call going wrong in turn and checks its files after each run.
  void Proev(const Skrivested& s, const std::function<void()>& forbered) {
    SCOPED_TRACE(s.hvad);
    std::map<std::string, std::string> gammel, ny;
    forbered();
    for (const std::string& f : s.filer) gammel[f] = fs::exists(f) ? readFileBytes(f) : std::string();
    ASSERT_TRUE(s.skriv());
    for (const std::string& f : s.filer) {
      ny[f] = readFileBytes(f);
      EXPECT_NE(ny[f], gammel[f]) << f << ": the write changes the file";
    }
    const int kald = quarel::testing::RunAtEveryFileCall(forbered, s.skriv, [&](const quarel::testing::FaultRun& run) {
      for (const std::string& f : s.filer) {
        const std::string nu = fs::exists(f) ? readFileBytes(f) : std::string();
        if (s.vokser)
          EXPECT_TRUE(nu.rfind(gammel[f], 0) == 0 && ny[f].rfind(nu, 0) == 0) << f << ": " << run.call;
        else
          EXPECT_TRUE(nu == gammel[f] || nu == ny[f]) << f << ": " << run.call;
        // A place that says it wrote has written.
        if (!quarel::testing::EndsTheProcess(run.mode) && !run.reported) {
          EXPECT_EQ(nu, ny[f]) << f << ": " << run.call;
        }
      }
    });
    EXPECT_GT(kald, 0);
  }
};

TEST_F(Skrivesteder, EveryFileIsTheOldOrTheNewWholeWhereverAWriteGoesWrong) {
  const std::string liste = Sti("KUNDELST.LST");
  const std::string kunde = Sti("1234567.4D1");
  const auto nulstil = [&](const std::vector<std::string>& filer) {
    return [this, filer] {
      for (const std::string& f : filer) {
        fs::remove(f);
        if (foer.count(f) != 0) writeFileBytes(f, foer[f]);
      }
      for (const auto& e : fs::directory_iterator(mappe))
        if (foer.count(e.path().string()) == 0 && e.is_regular_file()) fs::remove(e.path());
    };
  };

  Liste(liste);
  Proev({"an entry saved in the customer list", {liste},
         [&] {
           auto e = std::make_unique<cd::TPrvdKundeBlockObj>();
           e->SetKundeId("3333333");
           return cd::TPrvdKundeListObj().SaveEntry(liste, false, *e);
         }},
        nulstil({liste}));
  Proev({"an entry removed from the customer list", {liste},
         [&] { return cd::TPrvdKundeListObj().DeleteEntry(liste, "1111111"); }},
        nulstil({liste}));

  Laeg(kunde, std::string(5000, 'k'));
  Laeg(Sti("1234567.TD1"), "gammel sikkerhedskopi");
  Proev({"the safety copy of a customer", {Sti("1234567.TD1")},
         [&] { return base::CopyFilesByMask(mappe, mappe, "1234567.4D1", "1234567.TD1", false) == 1; }},
        nulstil({Sti("1234567.TD1")}));
  Laeg(Sti("kopi.4D1"), "gammel kopi");
  Proev({"a copy that keeps the date", {Sti("kopi.4D1")},
         [&] { return base::CopyFileKeepDate(kunde, Sti("kopi.4D1"), false); }},
        nulstil({Sti("kopi.4D1")}));
  Laeg(Sti("backup.4D1"), "backup");
  Proev({"a customer file restored from its backup", {kunde},
         [&] { return base::ReplaceFileByCopy(Sti("backup.4D1"), kunde); }},
        nulstil({kunde}));

  const std::string ini = Sti("Quarel.ini");
  Laeg(ini, "[A]\r\nb=1\r\n");
  Proev({"a value of an ini file", {ini},
         [&] {
           platform::iniWriteString(ini, "A", "b", "2");
           return true;
         }},
        nulstil({ini}));
  base::WriteStrToRegDB(0, "Software\\Morvik\\Test", "Navn", "gammel");
  const std::string registry = folders.windows() + "/registry.txt";
  foer[registry] = readFileBytes(registry);
  Proev({"a value of the registry", {registry},
         [&] {
           base::WriteStrToRegDB(0, "Software\\Morvik\\Test", "Navn", "ny");
           return true;
         }},
        [&] { writeFileBytes(registry, foer[registry]); });

  const std::string reference = Sti("1234567.4T1");
  Laeg(reference, "GAMMEL=1\r\n");
  Proev({"the reference figures of a test run", {reference},
         [&] {
           tax_exchange::TalLagerNulstil();
           tax_exchange::TalLagerSaetHeltal("IndkomstSkat_1", 4711);
           return tax_exchange::TalLagerSkriv(reference);
         }},
        nulstil({reference}));
  const std::string resultat = Sti("resultat.xml");
  Laeg(resultat, "<gammel/>");
  Proev({"the result file of an export", {resultat},
         [&] {
           cd::SkrivResultatfil(resultat, "<ny/>");
           return true;
         }},
        nulstil({resultat}));
  const std::string tekstfil = Sti("import.log");
  Laeg(tekstfil, "gammel linje\r\n");
  Proev({"a text file begun anew", {tekstfil},
         [&] {
           cd::SkrivTekstLinje(tekstfil, "ny linje", true);
           return true;
         }},
        nulstil({tekstfil}));
  const std::string tekster = Sti("TEKSTER.DAT");
  Laeg(tekster, "gamle tekster");
  Proev({"the standard texts of the accounting module", {tekster},
         [&] { return accounting::GemTekster(tekster, accounting::TTeksterObj()); }},
        nulstil({tekster}));
  const std::string debug = Sti("debug.txt");
  Laeg(debug, "gammel");
  Proev({"a debug text of the print engine", {debug},
         [&] {
           print::WriteDebugText(debug, "ny");
           return true;
         }},
        nulstil({debug}));

  const std::string log = Sti("log.txt");
  Laeg(log, "gammel linje\r\n");
  Proev({"a line of a log", {log},
         [&] {
           base::SkrivLogLinje(log, "INFO en ny linje i loggen", false);
           return true;
         },
         true},
        nulstil({log}));
}

}  // namespace
}  // namespace quarel::integration
