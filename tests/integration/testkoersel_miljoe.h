#pragma once
// The tax module installed as a script starts it for a test run ("/K=<file> /Z=<mode>", no display): its
// own program folder with the shipped settings and help files, and the data folder of the customer list
// with one customer in it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../batch_converter/konverter_miljoe.h"
#include "customer_data/kunde_liste.h"
#include "customer_data/prvd_header.h"
#include "integration/program_miljoe.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::integration {

class Testkoersel : public ProgramMiljoe {
 protected:
  // The run's printer system is none of the machine's: no CUPS server answers, so the PDF file is the
  // default printer.
  quarel::testing::ScopedEnv ingenPrintere{"CUPS_SERVER", folders.root() + "/ingen-cups"};
  std::string program, kunder, kundefil;

  void SetUp() override {
    ProgramMiljoe::SetUp();
    quarel::testing::InstallerKonverter(folders.program(), QUAREL_SKAT_PROGRAM, QUAREL_STANDIN_KONVERTER,
                                        QUAREL_SHIPPED_SETTINGS);
    program = folders.program() + "/QuarelRada2014";
    // The help files that the program installs for the user at its first start, and what its printouts
    // read: the report texts, the screen texts and the statement definitions.
    namespace fs = std::filesystem;
    for (const auto& fil : fs::directory_iterator(fs::path(QUAREL_SKAT_PROGRAM).parent_path())) {
      const std::string endelse = fil.path().extension().string();
      if (endelse == ".chm" || endelse == ".DK" || endelse == ".UK" || endelse == ".kto" || endelse == ".KTO")
        fs::copy_file(fil.path(), fs::path(folders.program()) / fil.path().filename(), fs::copy_options::overwrite_existing);
      else if (fil.path().filename() == "PrintDef")
        fs::copy(fil.path(), fs::path(folders.program()) / "PrintDef", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // The program's data folder: it uses the customer list, whose files lie there.
    kunder = folders.home() + "/Quarel/Data/2014";
    fs::create_directories(kunder);
    data = kunder;
    kundefil = kunder + "/1234567.4D1";
    SkrivKundefil("1234567.4D1", Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) {
      SaetBeloeb(skat, "0200", 1, 350'000);  // wages, so that the taxes are not 0
    });
    // The customer stands in the list, as in an installation that keeps one.
    customer_data::TPrvdKundeBlockObj post;
    post.SetKundeId("1234567");
    post.SetNavn("Jens Ærø");
    post.Year = 2014;
    ASSERT_TRUE(customer_data::TPrvdKundeListObj().SaveEntry(Kundeliste(), true, post));
  }

  // The file as a newer program leaves it: its tax data of the file version given (121 is "1.21").
  static void SomNyereProgram(const std::string& fil, std::uint16_t version) {
    std::string bytes = quarel::testing::readFileBytes(fil);
    const std::size_t laengde = static_cast<unsigned char>(bytes.at(12));
    const std::string header =
        customer_data::SaetPrvdHeaderVersion(bytes.substr(13, laengde), customer_data::kBlokTypeSkat, version);
    ASSERT_EQ(header.size(), laengde);
    bytes.replace(13, laengde, header);
    quarel::testing::writeFileBytes(fil, bytes);
  }
  // The user's registry file, damaged: no line of it is one of a registry.
  std::string BeskadigRegistry() const {
    const std::string registry = folders.windows() + "/registry.txt";
    std::filesystem::create_directories(folders.windows());
    std::filesystem::remove(registry + ".beskadiget");
    quarel::testing::writeFileBytes(registry, kBeskadigedeBytes);
    return registry;
  }
  // Bytes of no text file: what a disk or a crash leaves in the place of one.
  static inline const std::string kBeskadigedeBytes = std::string("\x07\xA5\x00\x9F\x01", 5) + std::string(300, '\xA5');

  std::string Kundeliste() const { return folders.home() + "/Quarel/Data/" + customer_data::kLokalKundelisteFil; }
  // The files a run left in the customers' folder, by name.
  std::vector<std::string> Filer() const {
    std::vector<std::string> navne;
    for (const auto& f : std::filesystem::directory_iterator(kunder)) navne.push_back(f.path().filename().string());
    std::sort(navne.begin(), navne.end());
    return navne;
  }

  quarel::testing::ProgramKoersel Koer(const std::string& z, const std::string& fil) {
    return quarel::testing::KoerProgram(program, {"/K=" + fil, "/Z=" + z}, 120);
  }
  std::string Reference() const { return kunder + "/1234567.4T1"; }
  std::string Log() const {
    const std::string sti = kunder + "/QuarelRada2014.PRN";
    return std::filesystem::exists(sti) ? quarel::testing::readFileBytes(sti) : std::string();
  }
};

}  // namespace quarel::integration
