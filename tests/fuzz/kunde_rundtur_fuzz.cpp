// A customer file opened as the tax module opens it, calculated, saved with its master data, then opened
// and saved twice. What the program saved must open again, and opening and saving without a change must
// keep the file as it is.

#include <fstream>
#include <iterator>
#include <memory>

#include "base/log.h"
#include "base/postal_data.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "fuzz_target.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/core/program_binding.h"

namespace {

using namespace quarel;
namespace cd = quarel::customer_data;

const std::string kFil = "1234567.4D1";

// The tax program as far as the customer and the calculation go, set up once.
struct Program {
  int messages = 0;  // the messages shown, each a refusal or a failure
  platform::SilentUserInteraction ui{[this](const std::string&) { ++messages; }};
  platform::ScopedUserInteraction scope{ui};
  std::string data = fuzz::WorkFolder() + "/Data/2014";
  std::unique_ptr<tax_calc::Beregning> beregning;

  Program() {
    platform::ensureFolder(data);
    base::SaetBrugerIndstillingsMappe("");
    cd::OpretBeregningsomraader();
    base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014);
    beregning = std::make_unique<tax_calc::Beregning>(cd::Omraader());
    tax_calc::ForbindBeregningOgKundedata(*beregning);
  }

  void Reset() const {
    cd::InitStartupGlobals();
    cd::RTParam = cd::RTParamRec{};
    cd::Koersel = cd::KoerselsFlag{};
    auto& t = cd::KundeTilstand;
    t.DataMappe = data;
    t.DataOmraade = 1;
    t.BackupSuffiks = "2014";
    t.KommuneSatserEndelige = true;
    t.TempKundefil = "KW1234.tmp";
  }
};

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Program program;
  program.Reset();
  const std::string file = program.data + "/" + kFil;
  fuzz::WriteInput(file, data, size);
  cd::KundeTilstand.ValgtNavn = kFil;
  cd::SaetLaasFilnavn();
  if (!cd::VaelgOgLaasKunde(true)) fuzz::Finding("the customer could not be locked");
  fuzz::Refused([&] {
    cd::AabnAktuelKunde(true);
    if (!cd::ErKundeValgt()) return;  // data of a newer program: refused
    fuzz::Refused([&] { tax_calc::BeregnSkat(*program.beregning, false); });
    const int before = program.messages;
    cd::GemKundeData(true);
    if (program.messages != before) return;  // refused: a block of a version this program does not write
    if (!cd::LaesStamdata(file) || !cd::LaesSkatKundeBlok(file)) fuzz::Finding("the saved customer does not open");
    // Opening evens out what the calculation left (a single customer's person 2 is cleared); from then
    // on an open and a save without a change keep the file as it is.
    cd::AabnAktuelKunde(true);
    cd::GemKundeData(true);
    const std::string saved = Bytes(file);
    cd::AabnAktuelKunde(true);
    cd::GemKundeData(true);
    if (Bytes(file) != saved) fuzz::Finding("a customer opened and saved again changed its file");
  });
  cd::GenvaelgKunde();
  return 0;
}
