#include "tax_shell/testkoersel.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "base/texts.h"
#include "customer_data/start_options.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "tax_calc/core/calc_context.h"
#include "customer_data/system_opsaetning.h"
#include "platform/folders.h"
#include "tax_exchange/overfoersel.h"
#include "tax_exchange/test_beregning.h"
#include "tax_forms/estate/skiftet_bo.h"
#include "tax_printouts/udskriv_valgte.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/stoetterutiner.h"

namespace quarel::tax_shell {

namespace {

namespace cd = customer_data;
namespace tx = tax_exchange;

int Fejl(int kode, const std::string& grund) {
  std::fprintf(stderr, "%s: %s\n", kProgramNavn, grund.c_str());
  return kode;
}

// The statements of the deceased persons of a divided estate, read from the customer file.
tx::BoTestResultater BoResultater(tax_calc::Beregning& b, const std::string& kundefil) {
  tx::BoTestResultater bo{};
  if (!(b.Param.Doedsfald && b.Param.SkiftetBo)) return bo;
  tax_forms::SkiftetBo skiftetBo(b);
  const auto res = skiftetBo.BeregnSkiftetBoAlle(kundefil, b.Param.AfdoedPerson, b.Param.SkiftetBo);
  for (std::size_t i = 0; i < 2; ++i) {
    bo[i].SkplIndk = res[i].SkattepligtigIndkomst;
    bo[i].SkatEftFrad = res[i].SkatEfterFradrag;
    bo[i].SkatForPer = res[i].SkatInklAktieskat;
    bo[i].SkatTilUdb = res[i].Overbetalt;
    bo[i].SkatTilOpkr = res[i].Restskat;
  }
  return bo;
}

}  // namespace

void TestkoerselTjeneste::KoerTestTilstand(int kode) {
  int udfald = 4;
  try {
    udfald = Koer(kode);
  } catch (const std::exception& e) {
    udfald = Fejl(4, e.what());
  }
  ForladKunde();
  afslut_(udfald);
}

void TestkoerselTjeneste::ForladKunde() {
  // The program ends without closing its window: the customer is left here, as closing would leave it,
  // so that neither its lock file nor its backup stays behind.
  try {
    auto& t = cd::KundeTilstand;
    if (cd::ErKundeValgt()) cd::RydKundeTekstfiler(base::FjernEndelse(t.ValgtNavn), true, DataMappe());
    cd::SletKundefilBackup();
  } catch (const std::exception& e) {
    Fejl(0, e.what());
  }
}

int TestkoerselTjeneste::Koer(int kode) {
  if (kode < 30 || kode > 34) return Fejl(4, "ukendt testtilstand i /Z=");
  // Only the customer of "/K=" is tested: a refused or missing file leaves the window on a fresh customer.
  const std::string navn = std::filesystem::path(cd::RTParam.Kundefil).filename().string();
  if (!model_.FKundeAaben || model_.FIkkeGemt || navn.empty() ||
      base::UpperStr(navn) != base::UpperStr(cd::KundeTilstand.AktuelFilnavn)) {
    // Its reason, the postal data file, was told as the customer was to be opened.
    if (model_.PostData().Fejlet()) return 2;
    // The windows' reason for a newer program's file, which the run's loader does not tell.
    const std::string mappe = cd::RTParam.Kundemappe.empty() ? DataMappe() : cd::RTParam.Kundemappe;
    const std::string nyere = navn.empty() ? "" : cd::NyereProgramsKundefilTekst(platform::joinPath(mappe, navn));
    return Fejl(2, nyere.empty() ? "kunden kunne ikke åbnes" : nyere);
  }
  tax_calc::Beregning& b = model_.BeregningObj();
  if (!model_.BeregnOgOpdater(true)) return Fejl(2, "beregningen mislykkedes");
  const std::string kundefil = DataMappe() + "/" + cd::KundeTilstand.AktuelFilnavn;
  if (kode == 33) {
    // Last year's data and properties into the customer's file, without asking.
    tx::OverfoerselMiljoe miljoe;
    miljoe.kundefil = kundefil;
    miljoe.dataSti = cd::Stier.DataSti;
    miljoe.initialer = Hoved.OperatoerInitialer;
    return tx::TOverfoersel(miljoe).OverfoerFraSidsteAar() ? 0 : Fejl(1, "overførslen fra 2013 mislykkedes");
  }
  const tx::BoTestResultater bo = BoResultater(b, kundefil);

  tx::Testkunde k;
  k.dataMappe = DataMappe();
  k.kundeFil = cd::KundeTilstand.AktuelFilnavn;
  k.titel = kProgramTitel;
  k.antalPersoner = b.Param.Gift || b.Param.Samboende ? 2 : 1;
  k.udenBruger = cd::Koersel.UdenBruger();
  k.beregn = [this] { return model_.BeregnOgOpdater(true); };
  k.testTal = [&b, &bo] {
    tx::TestTal tal{};
    tx::UdfyldTestTal(tal, b.R1, b.R3, b.Underskud, bo);
    return tal;
  };
  const tx::Testudfald u = kode == 31 ? tx::TestberegnKunde(k) : tx::Testberegning(k, kode == 34);
  if (kode == 32 && u != tx::Testudfald::IngenBeregning) {
    try {
      if (filprinter_) filprinter_(tx::TestudskriftFil(k.dataMappe, k.kundeFil));
      tax_printouts::UdskrivTestudskrift(b, k.kundeFil);
    } catch (const std::exception& e) {
      return Fejl(4, std::string("testudskriften mislykkedes: ") + e.what());
    }
  }
  model_.OpdaterKundelistePost();
  const std::string reference = tx::ReferenceFil(k.dataMappe, k.kundeFil);
  switch (u) {
    case tx::Testudfald::Afvigelse:
      return Fejl(1, "beregningen afviger fra referencetallene i " + reference + " (se " +
                         tx::TestLogFil(k.dataMappe) + ")");
    case tx::Testudfald::IngenBeregning: return Fejl(2, "beregningen mislykkedes");
    // Its reason was told as the reference file was read.
    case tx::Testudfald::ReferenceBeskadiget: return 2;
    case tx::Testudfald::IngenReference:
      return Fejl(3, "der er ingen fil med referencetal (" + reference + "); /Z=31 skriver den");
    case tx::Testudfald::SkrivefejlReference:
      return Fejl(4, "filen med referencetal " + reference + " kunne ikke skrives");
    default: return tx::Afslutningskode(u);
  }
}

}  // namespace quarel::tax_shell
