/*
 * Gives the shell tests a scripted user and a clean process around each test. SetUp puts the
 * shipped settings in the test's own folder, Start builds the model on the scripted window, and
 * TearDown takes the model down and resets the state shared by the process. The remaining helpers
 * write customer files and search the messages shown.
 */
#include "shell_miljoe.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/dates.h"
#include "base/postal_data.h"
#include "base/sys_ini.h"
#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/skat_felter.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell::testutil {

namespace cd = customer_data;
namespace fs = std::filesystem;

// Tries the queued answers until kontrol accepts one. With "abc" refused and "123" accepted, both
// are used up and "123" is returned, in the form kontrol may have given it. An empty optional or
// an exhausted queue acts as Cancel.
std::optional<std::string> FalskVisning::SpoergKundenummer(const std::string& t,
                                                           const std::function<bool(std::string&)>& kontrol) {
  kundenummerTitler.push_back(t);
  while (!kundenumre.empty()) {
    std::optional<std::string> svar = Tag(kundenumre);
    if (!svar) return std::nullopt;
    std::string tekst = *svar;
    if (kontrol(tekst)) return tekst;
  }
  return std::nullopt;
}

PostdataVentedialog::Udfald FalskVisning::Vis(Postdata& data) {
  ++ventVist;
  // With lukVentGange at 1, the first call returns Lukket without polling and the second waits for
  // the data.
  if (lukVentGange > 0) {
    --lukVentGange;
    return Udfald::Lukket;
  }
  while (!data.Poll() && !data.Fejlet()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return data.Klar() ? Udfald::Klar : Udfald::Fejlet;
}

void ShellMiljoe::SetUp() {
  for (const auto& e : fs::directory_iterator(QUAREL_SHIPPED_SETTINGS))
    fs::copy_file(e.path(), fs::path(folders.settings()) / e.path().filename(), fs::copy_options::overwrite_existing);
}

void ShellMiljoe::TearDown() {
  // The model goes first, while the services and globals it works with are still in place.
  model.reset();
  // The working copy is named once per process; a test that ends with a customer open leaves it.
  cd::SletArbejdskopi({}, {});
  ShellTjenester() = Tjenester{};
  cd::InitStartupGlobals();
  cd::RTParam = cd::RTParamRec{};
  cd::Koersel = cd::KoerselsFlag{};
  cd::XmlResultatfil.clear();
  cd::FrigivBeregningsomraader();
  base::InstallPostByKomLinks({});
}

void ShellMiljoe::Start(std::vector<std::string> args, bool kundeliste) {
  if (!kundeliste) base::IniWriteBool(folders.settings() + "/Quarel.ini", "Kundeliste", "BrugKundeliste", false);
  model = std::make_unique<TMainFormModel>(visning, args);
  // A failed assertion leaves this helper only; the calling test goes on.
  ASSERT_TRUE(cd::KontrollerDataSti(kundeliste));
}

cd::StamdataRecType ShellMiljoe::Enlig() {
  const base::DayNo jan1 = base::DMYToDayNo(1, 1, 2014), dec31 = base::DMYToDayNo(31, 12, 2014);
  cd::StamdataRecType r;
  r.SetNavn(1, "Jens Ærø");
  // The day number of the birth date fills the upper 16 bits and the last four digits, 1234, the
  // lower ones. The cast makes the shift unsigned.
  r.SetCprNr(1, (static_cast<std::uint32_t>(base::DMYToDayNo(15, 5, 1960)) << 16) | 1234);
  r.SetCivilSt(2);
  r.SetDodPerson(1);
  r.SetRegnskPerFra(jan1);
  r.SetRegnskPerTil(dec31);
  r.SetErSkatKomNrSat(true);
  // Both persons get dates and municipality, although the customer is single.
  for (int p = 1; p <= 2; ++p) {
    r.SetSkplStart(p, jan1);
    r.SetSkplSlut(p, dec31);
    r.SetIndUdMeldtDato(p, jan1);
    r.SetSkatKomNr(p, 101);
    r.SetKommuneNr(p, 101);
    r.SetSKommune(p, "København");
  }
  return r;
}

void ShellMiljoe::SkrivKundefil(const std::string& sti, const cd::StamdataRecType& sd,
                                const std::function<void(cd::TPrvdSkatKundeObj&)>& aendre) {
  platform::ensureFolder(fs::path(sti).parent_path().string());
  cd::TPrvdStamdataObj blok;
  blok.Rec = sd;
  // The master data are written first, and the tax block is then saved to the same path.
  ASSERT_TRUE(cd::GemStamdata(sti, blok));
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  auto* type = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
  ASSERT_NE(type, nullptr);
  for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 1);
  // Runs after the defaults, so the changes of a test win. An empty function is skipped, since
  // calling it would throw.
  if (aendre) aendre(skat);
  ASSERT_TRUE(cd::GemSkatKundeBlok(sti, skat));
}

std::vector<std::string> ShellMiljoe::Viste() const {
  std::vector<std::string> t;
  for (const auto& s : ui.shown) t.push_back(s.text);
  return t;
}

// Counts messages, not occurrences: a message that contains del twice counts once.
int ShellMiljoe::AntalViste(const std::string& del) const {
  int n = 0;
  for (const auto& s : ui.shown)
    if (s.text.find(del) != std::string::npos) ++n;
  return n;
}

}  // namespace quarel::tax_shell::testutil
