// The transfer from the earlier income years over a stand-in conversion library installed beside the
// program: refusals before the library is loaded, the version check before any step, the order and
// modes of the steps, the error texts, the record of the source file, and the choice of an earlier
// year's sequence number.

#include "tax_shell/tidligere_aar_overfoersel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "customer_data/konverterings_dll.h"
#include "customer_data/prvd_small_blocks.h"
#include "tax_shell/shell_miljoe.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;

class Omgivelser : public OverfoerselOmgivelser {
 public:
  bool ikkeGemt = false, fraRegnskab = false, aendret = false, kundeliste = false;
  std::string filNavn = "12345.4D1", data, basis;
  std::optional<ImportValg> import;
  std::optional<ImportNyValg> importNy;
  std::optional<int> loebenr;
  int dialoger = 0, genindlaest = 0, spurgt = 0;
  std::vector<std::pair<int, std::string>> raekker;
  std::string loebenrTitel;

  bool IkkeGemt() const override { return ikkeGemt; }
  bool FraRegnskabsmodul() const override { return fraRegnskab; }
  bool Aendret() const override { return aendret; }
  std::string KundeFilNavn() const override { return filNavn; }
  std::string DataMappe() const override { return data; }
  std::string BasisDataMappe() const override { return basis; }
  std::string Initialer() const override { return "ABC"; }
  bool BrugKundeliste() const override { return kundeliste; }
  bool SpoergGemAendringer(const std::string&) override {
    ++spurgt;
    return true;
  }
  bool LukInputVinduer() override { return true; }
  std::optional<ImportValg> VisImport(const std::string&, const std::string&, const std::string&) override {
    ++dialoger;
    return import;
  }
  std::optional<ImportNyValg> VisImportNy(const std::string&) override {
    ++dialoger;
    return importNy;
  }
  std::optional<int> VaelgLoebenummer(const std::string& titel,
                                      const std::vector<std::pair<int, std::string>>& r) override {
    loebenrTitel = titel;
    raekker = r;
    return loebenr;
  }
  void GenindlaesKunde() override { ++genindlaest; }
};

class TidligereAar : public testutil::ShellMiljoe {
 protected:
  Omgivelser omg;
  std::string log;
  std::unique_ptr<quarel::testing::ScopedEnv> logEnv, fejlEnv;

  void SetUp() override {
    ShellMiljoe::SetUp();
    fs::create_directories(Data());
    omg.data = Data();
    omg.basis = DataRod();
    SkrivKundefil(Data() + "/12345.4D1", Enlig());
    log = folders.root() + "/konv.log";
    logEnv = std::make_unique<quarel::testing::ScopedEnv>("KONV_STANDIN_LOG", log);
    Installer(KONV_STANDIN_202);
  }
  void TearDown() override {
    cd::FrigivKonverteringsDll();
    ShellMiljoe::TearDown();
  }
  void Installer(const char* bibliotek) {
    fs::copy_file(bibliotek, folders.program() + "/libQuarelKonv2014.so", fs::copy_options::overwrite_existing);
  }
  void Fejl(const std::string& fejl) {
    fejlEnv.reset();  // restores the variable before it is set again
    fejlEnv = std::make_unique<quarel::testing::ScopedEnv>("KONV_STANDIN_FEJL", fejl);
  }
  std::vector<std::string> Kald() const {
    std::ifstream f(log);
    std::vector<std::string> linjer;
    for (std::string l; std::getline(f, l);) linjer.push_back(l);
    return linjer;
  }
  std::string Dest() const { return Data() + "/12345.4D1"; }
};

TEST_F(TidligereAar, AnUnnamedCustomerIsRefusedBeforeTheLibraryIsLoaded) {
  omg.ikkeGemt = true;
  OverfoerFraTidligereAar(omg);
  ASSERT_EQ(Viste().size(), 1u);
  EXPECT_EQ(Viste()[0], kIkkeNavngivet);
  EXPECT_TRUE(Kald().empty());
  EXPECT_EQ(omg.dialoger, 0);
}

TEST_F(TidligereAar, AnotherVersionOfTheLibraryEndsTheCommandBeforeAnyStep) {
  Installer(KONV_STANDIN_201);
  omg.importNy = ImportNyValg{.indkomstSidste = true, .filSidste = "/x/12345.3D1"};
  OverfoerFraTidligereAar(omg);
  EXPECT_EQ(Kald(), std::vector<std::string>{"GetDLLVersion"});
  EXPECT_EQ(omg.dialoger, 0);
  ASSERT_EQ(AntalViste("DLL versionsnummer: 2,01. Program versionsnummer 2,02"), 1);
  EXPECT_FALSE(cd::KonverteringsDllBundet("GetDLLVersion"));
}

TEST_F(TidligereAar, UnadjustedRunsThePropertyStepAlsoAfterTheDataStepFailed) {
  Fejl("OverfoerSingleData=2");
  const std::string kilde = DataRod() + "/2013/12345.3D1";
  omg.importNy = ImportNyValg{.ureguleret = true, .filSidste = kilde};
  OverfoerFraTidligereAar(omg);
  EXPECT_EQ(Kald(), (std::vector<std::string>{"GetDLLVersion", "OverfoerSingleData|" + Dest() + "|" + kilde + "|0|1|0",
                                              "OverfoerEjendom|" + Dest() + "|" + kilde + "|0|1"}));
  EXPECT_EQ(Viste(), std::vector<std::string>{"Der er opstået en fejl ved import af data fra indkomståret 2013: "
                                              "Fejl i selve overførselsrutinen."});
  // Only the property step is recorded and reloaded.
  EXPECT_EQ(omg.genindlaest, 1);
  const auto blok = cd::LaesOverfoersel(Dest());
  ASSERT_TRUE(blok);
  EXPECT_EQ(blok->SidsteAar.GetValue(), kilde);
  EXPECT_EQ(blok->SidsteSkat.GetValue(), kilde);
  EXPECT_EQ(blok->ForrigeAar.GetValue(), "");
}

TEST_F(TidligereAar, TheStepsRunInTheOrderOfEachDialog) {
  omg.kundeliste = true;
  omg.import = ImportValg{.forskudForrigeAar = true, .alleIndkomster = true, .ejendomSidsteAar = true,
                          .fil2012 = "/a/12345.2D1", .fil2013 = "/a/12345.3D2"};
  OverfoerFraTidligereAar(omg);
  const std::string d = "|" + Dest() + "|";
  EXPECT_EQ(Kald(), (std::vector<std::string>{"GetDLLVersion", "OverfoerSingleData" + d + "/a/12345.2D1|0|0|0",
                                              "OverfoerSingleData" + d + "/a/12345.3D2|0|1|0",
                                              "OverfoerEjendom" + d + "/a/12345.3D2|0|1",
                                              "OverfoerEjendom" + d + "/a/12345.3D2|0|0"}));
  EXPECT_EQ(omg.genindlaest, 4);
  EXPECT_EQ(cd::LaesOverfoersel(Dest())->ForrigeAar.GetValue(), "/a/12345.2D1");

  std::filesystem::remove(log);
  omg.kundeliste = false;
  omg.importNy = ImportNyValg{.indkomstForrige = true, .indkomstSidste = true, .ejendomme = true, .ureguleret = true,
                              .filForrige = "/b/1.2D1", .filSidste = "/b/1.3D1"};
  OverfoerFraTidligereAar(omg);
  EXPECT_EQ(Kald(), (std::vector<std::string>{"GetDLLVersion", "OverfoerSingleData" + d + "/b/1.2D1|0|0|0",
                                              "OverfoerSingleData" + d + "/b/1.3D1|0|0|0",
                                              "OverfoerEjendom" + d + "/b/1.3D1|0|0",
                                              "OverfoerSingleData" + d + "/b/1.3D1|0|1|0",
                                              "OverfoerEjendom" + d + "/b/1.3D1|0|1"}));
}

TEST_F(TidligereAar, EachErrorCodeOfTheLibraryShowsItsText) {
  struct Tilfaelde {
    int kode;
    const char* tekst;
  };
  const Tilfaelde tilfaelde[] = {
      {1, "Der er ikke fundet forskudsdata på kundenummer (12345) med løbenummer () - ingen data at overføre!"},
      {2, "Fejl i selve overførselsrutinen."},
      {3, "Fejl ved skrivning af data til nyt format."},
      {4, nullptr},
      {5, "Overførsel blev afbrudt af bruger."},
      {6, "Kunde 12345 skal indeholde 5-10 tegn (evt. med foranstillede 0)."},
      {9, nullptr},
  };
  cd::IndlaesKonverteringsDll();
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.kode);
    ui.shown.clear();
    Fejl("OverfoerEjendom=" + std::to_string(t.kode));
    EXPECT_FALSE(OverfoerAarsEjendomme(omg, 2013, "/k/12345.3D1", 0, 0));
    if (t.tekst == nullptr) {
      EXPECT_TRUE(Viste().empty());
    } else {
      EXPECT_EQ(Viste(), std::vector<std::string>{
                             std::string("Der er opstået en fejl ved import af ejendomsdata fra indkomståret 2013: ") +
                             t.tekst});
    }
  }
  EXPECT_EQ(omg.genindlaest, 0);
}

TEST_F(TidligereAar, ThePropertyOfTheOnlyFileOfLastYearIsTakenWithoutAsking) {
  omg.kundeliste = true;
  fs::create_directories(DataRod() + "/2013");
  std::ofstream(DataRod() + "/2013/12345.3D1") << "x";
  EXPECT_TRUE(OverfoerEjendomFraTidligereAar(omg, Dest(), "", 1, 2013, '4', 2));
  EXPECT_TRUE(omg.raekker.empty());
  const std::string kilde = DataRod() + "/2013/12345.3D1";
  EXPECT_EQ(Kald().back(), "OverfoerEjendomsRecord|" + Dest() + "|" + kilde + "|1|2");
  EXPECT_EQ(cd::LaesOverfoersel(Dest())->SidsteAar.GetValue(), kilde);
}

TEST_F(TidligereAar, FilesOneAndThreeAreOfferedAsTwoRowsAndTheSecondIsTransferred) {
  omg.kundeliste = true;
  fs::create_directories(DataRod() + "/2013");
  std::ofstream(DataRod() + "/2013/12345.3D1") << "x";
  std::ofstream(DataRod() + "/2013/12345.3D3") << "x";
  omg.loebenr = 3;
  EXPECT_TRUE(OverfoerEjendomFraTidligereAar(omg, Dest(), "", 0, 2013, '4', 1));
  EXPECT_EQ(omg.loebenrTitel, "Hvilket løbenummer i 2013 ønsker du at overføre ejendommen fra?");
  EXPECT_EQ(omg.raekker, (std::vector<std::pair<int, std::string>>{{1, "1#Kommentar 12345.3D1"},
                                                                    {3, "3#Kommentar 12345.3D3"}}));
  EXPECT_TRUE(Kald().back().ends_with("/2013/12345.3D3|0|1")) << Kald().back();

  // Cancelled: nothing is transferred.
  omg.loebenr.reset();
  fs::remove(log);
  EXPECT_FALSE(OverfoerEjendomFraTidligereAar(omg, Dest(), "", 0, 2013, '4', 1));
  EXPECT_EQ(AntalViste("Der findes ingen ejendom i 2013"), 1);
  for (const std::string& k : Kald()) EXPECT_FALSE(k.starts_with("OverfoerEjendomsRecord")) << k;
}

}  // namespace
}  // namespace quarel::tax_shell
