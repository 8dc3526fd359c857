// The comma-file import on a real customer file opened as the main window opens it, with the program's
// calculation connected.

#include "tax_exchange/komma_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/version_info.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "customer_data/felt_kode.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "integration/program_miljoe.h"
#include "kunde_navn.h"
#include "support/temp_dir.h"

namespace quarel::tax_exchange {
namespace {

namespace cd = customer_data;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

using test::kKunde;
const std::string kFortsaet = "\r\nVælg OK for fortsæt import eller Annuller for afbryd import";
const std::string kAfbrydes = "\r\n\r\nImport af kommasepareretfil afbrydes nu!";
const std::string kForetaget = "Indlæsningen af data fra den kommaseparerede fil er foretaget.";
const std::string kIkkeIndlaest = "Der er ikke indlæst data fra den kommaseparerede fil.";

std::string Fixtur(const std::string& navn) {
  return std::string(std::getenv("QUAREL_TEST_DATA")) + "/komma_import/" + navn;
}

struct OptagetFejlliste : ImportFejlliste {
  std::vector<std::pair<std::string, std::string>> vist;
  void Vis(const std::string& log, const std::string& fil) override { vist.emplace_back(log, fil); }
};

class KommaImport : public integration::ProgramMiljoe {
 protected:
  std::shared_ptr<OptagetFejlliste> fejlliste = std::make_shared<OptagetFejlliste>();
  bool virkLink = false;
  bool importeret = false;

  void SetUp() override {
    ProgramMiljoe::SetUp();
    SkrivKundefil(kKunde, Enlig());
    Aabn(kKunde);
    SaetImportFejlliste(fejlliste);
  }
  void TearDown() override {
    SaetImportFejlliste(nullptr);
    ProgramMiljoe::TearDown();
  }

  std::string Log() const { return folders.root() + "/Import.log"; }

  KommaImportValg Valg(const std::string& fil, bool interaktiv) const {
    KommaImportValg v;
    v.interaktiv = interaktiv;
    v.tavs = !interaktiv;
    v.kundefil = kKunde;
    v.importfil = fil;
    if (!interaktiv) v.logfil = Log();
    v.nulstilData = !interaktiv;
    v.nulstilEjendomme = !interaktiv;
    v.sletEfterImport = !interaktiv;
    return v;
  }
  // The lines written to a file of the test and imported interactively.
  bool Importer(const std::string& indhold) {
    const std::string fil = folders.root() + "/import.txt";
    writeFileBytes(fil, indhold);
    return ImporterEnKommaFil(b(), Valg(fil, true), virkLink, importeret);
  }
  std::vector<std::string> Viste() const {
    std::vector<std::string> t;
    for (const auto& s : ui.shown) t.push_back(s.text);
    return t;
  }
  static cd::SkatRecType& Skat() { return cd::Omraader().skatRec; }
  static double Beloeb(const char* kode, int person, int del) { return Skat().Beloeb(cd::FeltKode(kode), person, del); }
};

TEST_F(KommaImport, LinesAndTheirMessages) {
  struct Tilfaelde {
    std::string linjer;
    bool ok;
    std::vector<std::string> beskeder;  // before the closing message
    std::function<void()> tjek;
  };
  const Tilfaelde tabel[] = {
      {"PERSON,1\r\n0307,1000\r\n", true, {}, [] { EXPECT_DOUBLE_EQ(Beloeb("0307", 1, 1), 1000); }},
      {"PERSON,1\n202,5000\n", true, {}, [] { EXPECT_DOUBLE_EQ(Beloeb("1201", 1, 1), 5000); }},
      // A UTF-8 file that begins with a byte-order mark.
      {"\xEF\xBB\xBFPERSON,1\n0307,700\n", true, {}, [] { EXPECT_DOUBLE_EQ(Beloeb("0307", 1, 1), 700); }},
      // The message names the code as it was normalised, not as written.
      {"PERSON,1\n0201,5000\n",
       true,
       {"Importfejl i linje 2: Der kan ikke importeres til felt 201." + kFortsaet},
       [] { EXPECT_DOUBLE_EQ(Beloeb("1201", 1, 1), 0); }},
      {"PERSON,1\n0200,1.234,50\n",
       true,
       {"Importfejl i linje 2: Kan ikke læse ledeord, reg.nr. eller beløb i linjen." + kFortsaet},
       [] { EXPECT_DOUBLE_EQ(Beloeb("0200", 1, 1), 0); }},
      {"PERSON,1\n0200,1234.50\n", true, {}, [] { EXPECT_DOUBLE_EQ(Beloeb("0200", 1, 1), 1234.5); }},
      {"NAVN,X\r\nPERSON,1\r\n", true, {}, [] { EXPECT_EQ(cd::Omraader().stamdata.Navn(1), "Jens Ærø"); }},
      // Blanks are no empty line; with a person the missing separator is a question.
      {"PERSON,1\n   \n0200,10\n",
       true,
       {"Importfejl i linje 2: Linjen overholder ikke et korrekt format. Det\r\nangivne seperatortegn (,) findes "
        "ikke i linjen!" +
        kFortsaet},
       [] { EXPECT_DOUBLE_EQ(Beloeb("0200", 1, 1), 10); }},
      // A comment starts in the first column; before any person the missing separator stops.
      {"REM ok\n REM\nPERSON,1\n",
       false,
       {"Importfejl i linje 2: Linjen overholder ikke et korrekt format. Det\r\nangivne seperatortegn (,) findes "
        "ikke i linjen!" +
        kAfbrydes},
       {}},
      {"PERSON,1\n0200,5\nPERSON,3\n",
       false,
       {"Importfejl i linje 3: Person skal være 1 eller 2." + kAfbrydes},
       [] { EXPECT_DOUBLE_EQ(Beloeb("0200", 1, 1), 0); }},
      // Every import starts with the whole year, so a whole-year choice without a period of its own is asked about.
      {"PERSON,1\nPERIODE,HEL\n",
       true,
       {"Importfejl i linje 2: Der er valgt Helårsberegning, men der\r\ner ikke valgt nogen afgrænset periode!" +
        kFortsaet},
       {}},
  };
  for (const Tilfaelde& t : tabel) {
    SCOPED_TRACE(t.linjer);
    SkrivKundefil(kKunde, Enlig());
    cd::AabnAktuelKunde(true);
    ui.shown.clear();
    EXPECT_EQ(Importer(t.linjer), t.ok);
    EXPECT_EQ(importeret, t.ok);
    std::vector<std::string> forventet = t.beskeder;
    forventet.push_back(t.ok ? kForetaget : kIkkeIndlaest);
    EXPECT_EQ(Viste(), forventet);
    if (t.tjek) t.tjek();
  }
}

TEST_F(KommaImport, CancelEndsTheImportAndNothingStays) {
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(Importer("PERSON,1\n0307,1000\nNAVN,Ny\n0999,1\n0200,5\n"));
  EXPECT_DOUBLE_EQ(Beloeb("0307", 1, 1), 0);
  EXPECT_EQ(cd::Omraader().stamdata.Navn(1), "Jens Ærø");
  EXPECT_DOUBLE_EQ(Beloeb("0200", 1, 1), 0);
}

// A count of the master data is one byte: a value it cannot hold stops the import, and nothing of the file
// is taken, neither the lines before it nor the count cut to a byte.
TEST_F(KommaImport, ACountTheMasterDataCannotHoldStopsTheImportAndNothingIsTaken) {
  struct Tilfaelde {
    const char* linje;
    const char* besked;
  };
  for (const Tilfaelde& t : {Tilfaelde{"ANTALBARN,300", "Antal børn skal være mellem 0 og 255"},
                             Tilfaelde{"ANTALBARN,-1", "Antal børn skal være mellem 0 og 255"},
                             Tilfaelde{"ANTALKVARTALER,256", "Antal kvartaler skal være mellem 0 og 255"}}) {
    SCOPED_TRACE(t.linje);
    SkrivKundefil(kKunde, Enlig());
    cd::AabnAktuelKunde(true);
    ui.shown.clear();
    EXPECT_FALSE(Importer(std::string("PERSON,1\nNAVN,Ny\n0307,1000\n") + t.linje + "\n"));
    EXPECT_EQ(Viste(), (std::vector<std::string>{"Importfejl i linje 4: " + std::string(t.besked) + kAfbrydes,
                                                 kIkkeIndlaest}));
    const cd::StamdataRecType& sd = cd::Omraader().stamdata;
    EXPECT_EQ(sd.Navn(1), "Jens Ærø");
    EXPECT_EQ(sd.AntalBarn(1), 0);
    EXPECT_EQ(sd.KvartalerEnligForsoerger(1), 0);
    EXPECT_DOUBLE_EQ(Beloeb("0307", 1, 1), 0);
  }
  EXPECT_TRUE(Importer("PERSON,1\nANTALBARN,255\nANTALKVARTALER,0\n"));
  EXPECT_EQ(cd::Omraader().stamdata.AntalBarn(1), 255);
}

TEST_F(KommaImport, BusinessLinkLocksItsFieldsUntilA9999Line) {
  virkLink = true;
  EXPECT_TRUE(Importer("PERSON,1\n2001,700\n"));
  EXPECT_EQ(Viste().front(),
            "Importfejl i linje 2: Feltnummer 2001 er et låst felt, \r\nnår virksomhedsmodul er aktiv." + kFortsaet);
  EXPECT_DOUBLE_EQ(Beloeb("2001", 1, 1), 0);
  EXPECT_TRUE(virkLink);

  ui.shown.clear();
  EXPECT_TRUE(Importer("9999,JA\nPERSON,1\n2001,700\n"));
  EXPECT_EQ(Viste(), std::vector<std::string>{kForetaget});
  EXPECT_DOUBLE_EQ(Beloeb("2001", 1, 1), 700);
  EXPECT_FALSE(virkLink);
}

TEST_F(KommaImport, WholeYearChoiceTakesWageIntoTheWholeYearCell) {
  EXPECT_TRUE(Importer("PERSON,1\nSTART,01.07.2014\nPERIODE,HEL\n0203,700\n1201,5000\n"));
  const std::vector<std::string> forventet = {
      "Importfejl i linje 4: Feltnummer indeholder et engangsbeløb,\r\nog der må således ikke være valgt "
      "Helårsberegning." +
          kFortsaet,
      kForetaget};
  EXPECT_EQ(Viste(), forventet);
  EXPECT_DOUBLE_EQ(Beloeb("0203", 1, 1), 0);
  EXPECT_DOUBLE_EQ(Beloeb("1201", 1, 2), 5000);
  EXPECT_DOUBLE_EQ(Beloeb("1201", 1, 1), 0);
  EXPECT_EQ(Skat().JaNej(cd::FeltKode("T201"), 1), 1);
}

TEST_F(KommaImport, SuccessIsSavedInTheCustomerFile) {
  EXPECT_TRUE(Importer("PERSON,1\n0307,1000\n"));
  const auto blok = cd::LaesSkatKundeBlok(Sti(kKunde));
  ASSERT_NE(blok, nullptr);
  EXPECT_DOUBLE_EQ(integration::ProgramMiljoe::Beloeb(*blok, "0307", 1, 1), 1000);
}

TEST_F(KommaImport, AutomaticImportOfAWrongPersonLogsAndKeepsTheFile) {
  const std::string fil = folders.root() + "/kunde.cs1";
  writeFileBytes(fil, readFileBytes(Fixtur("person_3.txt")));
  EXPECT_FALSE(ImporterEnKommaFil(b(), Valg(fil, false), virkLink, importeret));
  EXPECT_EQ(readFileBytes(Log()), "Quarel:Zori 2014 Version " + base::GetFileVersionBuildStr() +
                                      "\r\n\r\nImportfejl i linje 1: Person skal v\xE6re 1 eller 2.\r\n"
                                      "-------> 'PERSON,3'<-------\r\n");
  EXPECT_EQ(readFileBytes(fil), "PERSON,3\r\n");
  ASSERT_EQ(fejlliste->vist.size(), 1u);
  EXPECT_EQ(fejlliste->vist[0], std::make_pair(Log(), fil));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(KommaImport, FailedAutomaticImportLeavesCustomerAndFileAsTheyWere) {
  // A property and a salary that the resets of the import would remove.
  SkrivKundefil(kKunde, Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 400'000);
    skat.GetEjendomme().Add(std::make_unique<cd::TSSpcEjdObj>());
  });
  cd::AabnAktuelKunde(true);
  const std::string foerFil = readFileBytes(Sti(kKunde));
  const auto foerSkat = Skat();  // a copy
  const std::string fil = folders.root() + "/kunde.cs1";
  writeFileBytes(fil, readFileBytes(Fixtur("tre_ukendte_felter.txt")));

  EXPECT_FALSE(ImporterEnKommaFil(b(), Valg(fil, false), virkLink, importeret));
  const std::string log = readFileBytes(Log());
  for (const char* kode : {"997", "998", "999"})
    EXPECT_NE(log.find(std::string("Feltnummer ") + kode + " eksisterer ikke."), std::string::npos) << kode;
  EXPECT_EQ(fejlliste->vist.size(), 1u);
  EXPECT_EQ(cd::Omraader().stamdata.Navn(1), "Jens Ærø");
  EXPECT_EQ(cd::Omraader().stamdata.Adresse1(1), "");
  std::int32_t antal = 0;
  cd::HarEjendomme(antal);
  EXPECT_EQ(antal, 1);
  cd::EjdRecType ejendom;
  cd::HentEjendom(1, ejendom);
  EXPECT_EQ(ejendom.Get<std::uint8_t>(0), 0);
  EXPECT_TRUE(std::ranges::equal(Skat().Bytes(), foerSkat.Bytes()));
  EXPECT_EQ(readFileBytes(Sti(kKunde)), foerFil);
  EXPECT_EQ(readFileBytes(fil), readFileBytes(Fixtur("tre_ukendte_felter.txt")));
}

TEST_F(KommaImport, Windows1252AndUtf8GiveTheSameCustomer) {
  for (const char* navn : {"soeren_cp1252.txt", "soeren_utf8.txt"}) {
    SCOPED_TRACE(navn);
    SkrivKundefil(kKunde, Enlig());
    cd::AabnAktuelKunde(true);
    EXPECT_TRUE(ImporterEnKommaFil(b(), Valg(Fixtur(navn), true), virkLink, importeret));
    EXPECT_EQ(cd::Omraader().stamdata.Navn(1), "Søren Ærø");
    cd::EjdRecType ejendom;
    cd::HentEjendom(1, ejendom);
    EXPECT_EQ(ejendom.Get<std::uint8_t>(0), 2);  // HELÅRSHUS
  }
}

TEST_F(KommaImport, MissingFileIsNamed) {
  const std::string fil = folders.root() + "/findes_ikke.txt";
  EXPECT_FALSE(ImporterEnKommaFil(b(), Valg(fil, true), virkLink, importeret));
  EXPECT_EQ(Viste(), (std::vector<std::string>{"Kan ikke finde den kommaseparerede fil " + fil + "!", kIkkeIndlaest}));
}

}  // namespace
}  // namespace quarel::tax_exchange
