/*
 * Prepares and runs the batch converter for tests: InstallerKonverter lays out the files,
 * SkrivKonverterKundefil writes input through the customer data classes themselves, and
 * KoerProgram starts a program and returns what can be observed of it. Failures while preparing
 * are thrown, so a test does not go on with half an installation or an incomplete customer file.
 */
#include "konverter_miljoe.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "customer_data/ejendom.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/kunde_xml.h"
#include "support/program_run.h"

namespace quarel::testing {

namespace fs = std::filesystem;
namespace cd = customer_data;

void InstallerKonverter(const std::string& programMappe, const std::string& program, const std::string& standin,
                        const std::string& indstillinger) {
  // Creates programMappe as well when it is missing.
  fs::create_directories(programMappe + "/Indstillinger");
  const fs::path kopi = fs::path(programMappe) / fs::path(program).filename();
  std::error_code ec;
  // A link keeps the large sanitizer build from being copied for every test.
  fs::create_hard_link(program, kopi, ec);
  // A hard link cannot cross file systems, for instance; the program is then copied instead.
  if (ec) fs::copy_file(program, kopi, fs::copy_options::overwrite_existing);
  // The settings folder must hold plain files only, because copy_file throws on a folder.
  for (const auto& fil : fs::directory_iterator(indstillinger))
    fs::copy_file(fil.path(), programMappe + "/Indstillinger/" + fil.path().filename().string(),
                  fs::copy_options::overwrite_existing);
  for (const char* navn : {cd::kPRKonverter, cd::kVirkKonverter}) {
    const std::string ud = programMappe + "/" + navn;
    fs::copy_file(standin, ud, fs::copy_options::overwrite_existing);
    fs::permissions(ud, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, fs::perm_options::replace);
  }
}

ProgramKoersel KoerProgram(const std::string& program, const std::vector<std::string>& argumenter, int maksSekunder) {
  const ProgramRun run = runProgram(program, argumenter, {}, maksSekunder);
  ProgramKoersel k;
  k.kode = run.code;
  k.fejltekst = run.err;
  k.maksHukommelseKb = run.maxResidentKb;
  return k;
}

void SkrivKonverterKundefil(const std::string& sti, bool medSkat, bool virk, bool pr, bool danskEjendom) {
  cd::TPrvdStamdataObj stamdata;
  stamdata.Rec.SetNavn(1, "Jens Ærø");
  stamdata.Rec.SetCivilSt(2);
  if (!cd::GemStamdata(sti, stamdata)) throw std::runtime_error("master data not written: " + sti);
  // Without tax data the arguments virk, pr and danskEjendom have no effect.
  if (!medSkat) return;
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  // The field is looked up by number and type, and a null is turned into an error with a message
  // before it can be used.
  auto* felt = skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("0200");
  if (felt == nullptr) throw std::runtime_error("no field 0200");
  // The amount passes through XorBeloeb because SetTotal takes it in that form. Person 1 gets 1234
  // in both parts.
  for (int del = 1; del <= 2; ++del) felt->GetSpcFelt(1, del).SetTotal(cd::TSIndObj::XorBeloeb(1'234));
  skat.KundeObj().VirkActive = virk ? 1 : 0;
  skat.PRActive = pr ? 1 : 0;
  if (danskEjendom) {
    auto ejendom = std::make_unique<cd::TSSpcEjdObj>();
    // Values are written by offset, so the type given to Set must have the width of the field: one
    // byte here, two for KommuneNr.
    ejendom->Record().Set<std::uint8_t>(cd::ejd::EjdType.offset, 2);
    ejendom->Record().Set<std::uint8_t>(cd::ejd::Dansk.offset, 1);
    ejendom->Record().Set<std::uint16_t>(cd::ejd::KommuneNr.offset, 101);
    skat.GetEjendomme().Add(std::move(ejendom));
  }
  if (!cd::GemSkatKundeBlok(sti, skat)) throw std::runtime_error("tax data not written: " + sti);
}

}  // namespace quarel::testing
