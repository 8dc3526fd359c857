// A comma file of tax data taken into an open customer, as the automatic import at opening takes it (or,
// for inputs whose first byte is odd, as the menu's import with nobody to answer). The customer that an
// import saved must open again and calculate.

#include "customer_data/kunde_gem.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "skatteprogram.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_exchange/komma_import.h"

namespace {

using namespace quarel;
namespace cd = quarel::customer_data;

using fuzz::Bytes;
const std::string& kFil = fuzz::kKundefil;

// One customer, a single person of 2014, whose file is written once and copied back before every input.
struct Program : fuzz::Skatteprogram {
  std::string kunde = data + "/" + kFil;
  std::string skabelon;

  Program() {
    cd::TPrvdStamdataObj stamdata;
    stamdata.Rec.SetNavn(1, "Jens Ærø");
    stamdata.Rec.SetCivilSt(2);
    stamdata.Rec.SetDodPerson(1);
    cd::TPrvdSkatKundeObj skat;
    skat.KundeObj().Nulstil(1, 1, true);
    for (int p = 1; p <= 2; ++p)
      for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
    if (!cd::GemStamdata(kunde, stamdata) || !cd::GemSkatKundeBlok(kunde, skat)) fuzz::Finding("no customer file");
    skabelon = Bytes(kunde);
  }

  void Reset() const {
    Skatteprogram::Reset();
    std::ofstream(kunde, std::ios::binary | std::ios::trunc) << skabelon;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Program program;
  program.Reset();
  const std::string kommafil = program.data + "/1234567.cs1";
  fuzz::WriteInput(kommafil, data, size);
  program.Vaelg(kFil);
  fuzz::Refused([&] {
    cd::AabnAktuelKunde(true);
    tax_exchange::KommaImportValg valg;
    valg.interaktiv = size > 0 && (data[0] & 1) != 0;
    valg.tavs = !valg.interaktiv;
    valg.kundefil = kFil;
    valg.importfil = kommafil;
    if (!valg.interaktiv) valg.logfil = fuzz::WorkFolder() + "/Import.log";
    valg.nulstilData = size > 1 && (data[1] & 1) != 0;
    valg.nulstilEjendomme = valg.nulstilData;
    valg.sletEfterImport = true;
    bool virkLink = true, importeret = false;
    tax_exchange::ImporterEnKommaFil(*program.beregning, valg, virkLink, importeret);
    if (!importeret) return;
    if (!cd::LaesStamdata(program.kunde) || !cd::LaesSkatKundeBlok(program.kunde))
      fuzz::Finding("the customer that the import saved does not open");
    cd::AabnAktuelKunde(true);
    fuzz::Refused([&] { tax_calc::BeregnSkat(*program.beregning, false); });
  });
  cd::GenvaelgKunde();
  return 0;
}
