/*
 * Builds the global state a customer calculation runs on and takes it down again after each test.
 * The work areas, the customer state and the run flags are shared globals, so set-up and tear-down
 * both reset them. A test first writes a customer file into its own data folder, then opens it
 * through the global customer state; the calculation object, built on the same work areas, then
 * works on what was loaded.
 */
#include "program_miljoe.h"

#include "base/dates.h"
#include "base/log.h"
#include "base/postal_data.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "tax_calc/core/program_binding.h"
#include "tax_forms/property/ejendom_kontrol.h"

namespace quarel::integration {

namespace cd = customer_data;

void ProgramMiljoe::SetUp() {
  data = folders.root() + "/Data/2014";
  platform::ensureFolder(data);
  base::SaetBrugerIndstillingsMappe("");
  cd::FrigivBeregningsomraader();
  cd::OpretBeregningsomraader();
  cd::InitStartupGlobals();
  cd::RTParam = cd::RTParamRec{};
  cd::Koersel = cd::KoerselsFlag{};
  cd::Firma = cd::FirmaRecord{};
  auto& t = cd::KundeTilstand;
  t.DataMappe = data;
  t.DataOmraade = 1;
  t.BackupSuffiks = "2014";
  t.TempKundefil = "KW1234.tmp";
  base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014);

  beregning = std::make_unique<tax_calc::Beregning>(cd::Omraader());
  // The callback holds this fixture, so TearDown has to cut the connection before the calculation
  // object and the fixture go.
  tax_calc::ForbindBeregningOgKundedata(*beregning, [this] { ++aendret; });
  // As the tax module's start-up binds it.
  tax_forms::ForbindEjendomsKontrol(*beregning);
}

void ProgramMiljoe::TearDown() {
  tax_calc::AfbrydBeregningOgKundedata(*beregning);
  beregning.reset();
  base::InstallPostByKomLinks({});
  cd::InitStartupGlobals();
  cd::Koersel = cd::KoerselsFlag{};
  cd::RTParam = cd::RTParamRec{};
  cd::FrigivBeregningsomraader();
}

cd::StamdataRecType ProgramMiljoe::Enlig() {
  const base::DayNo jan1 = base::DMYToDayNo(1, 1, 2014), dec31 = base::DMYToDayNo(31, 12, 2014);
  cd::StamdataRecType r;
  r.SetNavn(1, "Jens Ærø");
  // The day number of the birth date fills the upper 16 bits and the serial 1234 the lower 16.
  r.SetCprNr(1, (static_cast<std::uint32_t>(base::DMYToDayNo(15, 5, 1960)) << 16) | 1234);
  r.SetCivilSt(2);
  r.SetDodPerson(1);
  r.SetRegnskPerFra(jan1);
  r.SetRegnskPerTil(dec31);
  r.SetErSkatKomNrSat(true);
  for (int p = 1; p <= 2; ++p) {
    r.SetSkplStart(p, jan1);
    r.SetSkplSlut(p, dec31);
    r.SetIndUdMeldtDato(p, jan1);
    r.SetSkatKomNr(p, 101);
    r.SetKommuneNr(p, 101);
  }
  return r;
}

void ProgramMiljoe::SkrivKundefil(const std::string& navn, const cd::StamdataRecType& stamdata,
                                  const std::function<void(cd::TPrvdSkatKundeObj&)>& aendre) {
  cd::TPrvdStamdataObj blok;
  blok.Rec = stamdata;
  ASSERT_TRUE(cd::GemStamdata(Sti(navn), blok));
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  auto* beregningstype = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
  ASSERT_NE(beregningstype, nullptr);
  for (int p = 1; p <= 2; ++p) beregningstype->SetValue(p, 255 - 1);  // final tax, held as 255 minus 1
  // Runs after the reset and the default type, so the caller's values win: a test choosing type 2
  // replaces the held 254 with 253.
  if (aendre) aendre(skat);
  ASSERT_TRUE(cd::GemSkatKundeBlok(Sti(navn), skat));
}

void ProgramMiljoe::SaetBeloeb(cd::TPrvdSkatKundeObj& blok, const std::string& kode, int person, double beloeb) {
  auto* felt = blok.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode);
  ASSERT_NE(felt, nullptr) << kode;
  // Both parts get the full amount, not half each: 400,000 is stored as 400,000 in part 1 and
  // again in part 2.
  for (int del = 1; del <= 2; ++del) felt->GetSpcFelt(person, del).SetTotal(cd::TSIndObj::XorBeloeb(beloeb));
}

double ProgramMiljoe::Beloeb(const cd::TPrvdSkatKundeObj& blok, const std::string& kode, int person, int del) {
  const auto* felt = blok.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode);
  // An unknown code gives -1, so a test expecting 0 fails instead of passing on a missing field.
  return felt == nullptr ? -1.0 : cd::TSIndObj::XorBeloeb(felt->GetSpcFelt(person, del).GetTotal());
}

void ProgramMiljoe::Aabn(const std::string& navn) {
  // The calls below take no file name, so the choice must be in the global state first. A failed
  // lock leaves this method before loading, but the calling test runs on.
  cd::KundeTilstand.ValgtNavn = navn;
  cd::SaetLaasFilnavn();
  ASSERT_TRUE(cd::VaelgOgLaasKunde(true));
  cd::AabnAktuelKunde(true);
}

}  // namespace quarel::integration
