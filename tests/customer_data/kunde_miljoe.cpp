/*
 * Sets up and takes down the shared program state that the customer tests run on, and writes,
 * changes and reads back customer files for them. SetUp points KundeTilstand at the test's own
 * year folder and fills the global Beregningskobling with lambdas that log to kald. TearDown puts
 * those globals back, so one test's state does not reach the next. SkrivKundefil saves master data
 * first and tax data second into the same file; SaetBeloeb and Beloeb set and get single amounts
 * in that tax block.
 */
#include "kunde_miljoe.h"

#include "base/log.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "support/temp_dir.h"

namespace quarel::customer_data::testutil {

void KundeMiljoe::SetUp() {
  data = folders.root() + "/Data/2014";
  platform::ensureFolder(data);
  base::SaetBrugerIndstillingsMappe("");
  OpretBeregningsomraader();
  InitStartupGlobals();
  RTParam = RTParamRec{};
  Koersel = KoerselsFlag{};
  auto& t = KundeTilstand;
  t.DataMappe = data;
  t.DataOmraade = 1;
  t.BackupSuffiks = "2014";
  t.KommuneSatserEndelige = true;
  t.TempKundefil = "KW1234.tmp";

  auto& k = Beregningskobling();
  k = BeregningsKobling{};
  k.SaetBeregningsParametre = [this] { kald.push_back("SaetBeregningsParametre"); };
  k.BeregnSummer = [this] { kald.push_back("BeregnSummer"); };
  k.BeregnPersonKolonne = [this](int p, int kolonne) {
    kald.push_back("BeregnPersonKolonne " + std::to_string(p) + " " + std::to_string(kolonne));
  };
  k.PersonSatsPct = [](int) { return 0.25; };
  // The record's reset as far as these tests look: every amount of the persons asked for, and the
  // header's title with a whole reset.
  k.NulstilKundeData = [this](int personer, int kolonner, bool medHoved, SkatRecType& rec, std::string_view titel) {
    kald.push_back("NulstilKundeData " + std::to_string(personer) + " " + std::to_string(kolonner));
    if (personer == 0 && kolonner == 0 && medHoved) {
      rec.Clear();
      rec.SetTitel(titel);
      rec.SetDataVersion(100);
      return;
    }
    // personer 0 clears the amounts of both persons, while 1 or 2 clears that person alone: with
    // personer 2 the loop skips p = 1 in every block.
    for (std::uint16_t b = 0; b < Blok::kAntal; ++b)
      for (int p = 1; p <= 2; ++p)
        if (personer == 0 || personer == p) {
          rec.FeltBlok(Blok{b}).NulstilCelle(p, 1);
          rec.FeltBlok(Blok{b}).NulstilCelle(p, 2);
        }
  };
}

void KundeMiljoe::TearDown() {
  InitStartupGlobals();
  // The lambdas hold this, and the coupling object outlives the fixture, so it has to be emptied
  // here; a later call would otherwise reach a destroyed test object.
  Beregningskobling() = BeregningsKobling{};
  Koersel = KoerselsFlag{};
  RTParam = RTParamRec{};
  FrigivBeregningsomraader();
}

void KundeMiljoe::SkrivKundefil(const std::string& navn, std::uint8_t civilSt,
                                const std::function<void(TPrvdSkatKundeObj&)>& aendre) {
  TPrvdStamdataObj stamdata;
  stamdata.Rec.SetCivilSt(civilSt);
  stamdata.Rec.SetNavn(1, "Søren Ærø & Co");
  // A failed ASSERT leaves only this helper; the calling test runs on with the file missing or
  // half written.
  ASSERT_TRUE(GemStamdata(Sti(navn), stamdata));
  // A new customer's tax data as the program resets them.
  TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  if (aendre) aendre(skat);
  ASSERT_TRUE(GemSkatKundeBlok(Sti(navn), skat));
}

void KundeMiljoe::SaetBeloeb(TPrvdSkatKundeObj& blok, const std::string& kode, int person, double v) {
  auto* felt = blok.KundeObj().IndObj().FindFeltAs<TSDoubFeltObj>(kode);
  ASSERT_NE(felt, nullptr) << kode;
  // XorBeloeb is its own inverse: it scrambles the plain value here and gives it back in Beloeb.
  felt->GetSpcFelt(person, 1).SetTotal(TSIndObj::XorBeloeb(v));
}

double KundeMiljoe::Beloeb(const TPrvdSkatKundeObj& blok, const std::string& kode, int person) {
  const auto* felt = blok.KundeObj().IndObj().FindFeltAs<TSDoubFeltObj>(kode);
  // An unknown code gives -1.0, so a mistyped code fails a comparison with an expected zero
  // instead of passing it.
  return felt == nullptr ? -1.0 : TSIndObj::XorBeloeb(felt->GetSpcFelt(person, 1).GetTotal());
}

void KundeMiljoe::Vaelg(const std::string& navn) {
  KundeTilstand.ValgtNavn = navn;
  SaetLaasFilnavn();
}

std::vector<std::string> KundeMiljoe::Viste() const {
  std::vector<std::string> tekster;
  for (const auto& s : ui.shown) tekster.push_back(s.text);
  return tekster;
}

void SaetBlokTypeVersion(const std::string& fil, int type, const std::string& version) {
  std::string bytes = quarel::testing::readFileBytes(fil);
  // The byte at 12 holds the length of the header text, which starts at 13.
  const auto laengde = static_cast<unsigned char>(bytes.at(12));
  std::string tekst = bytes.substr(13, laengde);
  // Fields: marker, main version, kind of file, then kinds 1 to 9.
  std::size_t pos = 0;
  // Each round steps past one separator. Kind 4 takes six rounds, over marker, main version, kind
  // of file and kinds 1 to 3, and ends on the first digit of the seventh field.
  for (int felt = 0; felt < type + 2; ++felt) pos = tekst.find('\x02', pos) + 1;
  ASSERT_EQ(version.size(), 3u);
  ASSERT_EQ(tekst.at(pos + 3), '\x02');
  tekst.replace(pos, 3, version);
  // Three digits replace three digits, so the text keeps its length, and the length byte and all
  // that follows the header stay valid.
  bytes.replace(13, laengde, tekst);
  quarel::testing::writeFileBytes(fil, bytes);
}

void SaetSkatKundeVersion(const std::string& fil, const std::string& version) { SaetBlokTypeVersion(fil, 4, version); }

}  // namespace quarel::customer_data::testutil
