// "Overfør data fra tidligere år..." and the property window's transfer, over the stand-in conversion
// library in its call-log mode: the refusals, the version check, the steps in order with their modes, the
// record of each source, and the messages of failed steps.

#include "tax_shell/tidligere_aar_overfoersel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "customer_data/konverterings_dll.h"
#include "customer_data/kunde_miljoe.h"
#include "customer_data/prvd_small_blocks.h"
#include "platform/folders.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;

// Plays the windows and the open customer for the transfer command. Answers are read from public
// fields the test sets, and most questions and actions are written to haendelser in the order they
// come, so a test can compare both what happened and when. With the defaults no refusal applies.
class FalskeOmgivelser : public OverfoerselOmgivelser {
 public:
  bool ikkeGemt = false, fraRegnskab = false, aendret = false, brugKundeliste = true, gemSvar = true;
  std::string filNavn = "1234567.4D1", dataMappe, basis;
  // An empty optional stands for a dialog the user cancelled. A test that wants the steps to run
  // must fill the one that matches brugKundeliste.
  std::optional<ImportValg> importValg;
  std::optional<ImportNyValg> importNyValg;
  std::optional<int> loebenummerSvar;
  std::vector<std::string> haendelser;
  std::string loebenummerTitel;
  std::vector<std::pair<int, std::string>> loebenummerRaekker;
  // After the save question the file is still a temporary one when this is set.
  std::string navnEfterGem;

  bool IkkeGemt() const override { return ikkeGemt; }
  bool FraRegnskabsmodul() const override { return fraRegnskab; }
  bool Aendret() const override { return aendret; }
  std::string KundeFilNavn() const override { return filNavn; }
  std::string DataMappe() const override { return dataMappe; }
  std::string BasisDataMappe() const override { return basis; }
  std::string Initialer() const override { return "AB"; }
  bool BrugKundeliste() const override { return brugKundeliste; }
  // The question is logged before the answer is given, and the file name may change in between, as
  // when the user saves under a new name. The command must therefore ask for the name again after
  // this call.
  bool SpoergGemAendringer(const std::string& spoergsmaal) override {
    haendelser.push_back("gem? " + spoergsmaal);
    if (!navnEfterGem.empty()) filNavn = navnEfterGem;
    return gemSvar;
  }
  bool LukInputVinduer() override {
    haendelser.push_back("luk");
    return true;
  }
  std::optional<ImportValg> VisImport(const std::string& a1, const std::string& a2, const std::string& nr) override {
    haendelser.push_back("TfImport " + a1 + " " + a2 + " " + nr);
    return importValg;
  }
  std::optional<ImportNyValg> VisImportNy(const std::string& fil) override {
    haendelser.push_back("TfImportNy " + fil);
    return importNyValg;
  }
  // The title and the rows go into fields of their own and not into haendelser. An empty
  // loebenummerTitel thus tells that the user was not asked.
  std::optional<int> VaelgLoebenummer(const std::string& titel,
                                      const std::vector<std::pair<int, std::string>>& raekker) override {
    loebenummerTitel = titel;
    loebenummerRaekker = raekker;
    return loebenummerSvar;
  }
  void GenindlaesKunde() override { haendelser.push_back("genindlaes"); }
};

// Adds to the customer environment a program folder holding the test conversion library, year
// folders for 2012 and 2013, and a log of the library's calls. Tests compare that log with
// omg.haendelser and the transfer record on disk to see what a command did.
class TidligereAar : public cd::testutil::KundeMiljoe {
 protected:
  void SetUp() override {
    KundeMiljoe::SetUp();
    Installer(KONV_TESTLIB_202);
    SkrivKundefil("1234567.4D1", 2);
    omg.dataMappe = data;
    omg.basis = rod.path();
    fs::create_directories(rod.file("2013"));
    fs::create_directories(rod.file("2012"));
  }
  void TearDown() override {
    // The override is taken back here, while the folder it points to still exists, as the TempDir
    // members are destroyed only after TearDown.
    platform::setProgramFolderOverride("");
    KundeMiljoe::TearDown();
  }
  void Installer(const char* bibliotek) {
    // SetUp has already placed one library under this name. Without overwrite_existing, a test
    // that installs another version would end in an exception from copy_file.
    fs::copy_file(bibliotek, program.file("libQuarelKonv2014.so"), fs::copy_options::overwrite_existing);
    platform::setProgramFolderOverride(program.path());
  }
  // The extension holds the last digit of the year and the running number: 2013 and 2 give
  // "/2013/1234567.3D2". The file is not created; Opret does that where a test needs it.
  std::string Fil(int aar, int loebenr) const {
    return rod.path() + "/" + std::to_string(aar) + "/1234567." + std::to_string(aar % 10) + "D" +
           std::to_string(loebenr);
  }
  // The stream is a temporary, so the file is written and closed when the statement ends and can
  // be found by the next call.
  void Opret(const std::string& fil) { std::ofstream(fil) << "x"; }
  // The library's calls, one a line.
  std::vector<std::string> Kald() const {
    // When the log does not exist, the stream fails to open and the result is empty, which here
    // means that nothing was called.
    std::vector<std::string> linjer;
    std::ifstream ind(log.file("kald.txt"));
    for (std::string l; std::getline(ind, l);) linjer.push_back(l);
    return linjer;
  }
  // Reads the record from the customer's file each time, so it shows what was saved and not what
  // an object in memory holds. The result can be null and is checked where no record is expected.
  std::unique_ptr<cd::TPrvdOverfoerselObj> Liste() { return cd::LaesOverfoersel(Sti("1234567.4D1")); }

  // The order matters: members are built as declared, and the log folder must exist before kald
  // asks it for a path.
  quarel::testing::TempDir program, rod, log;
  quarel::testing::ScopedEnv kald{"KONV_KALD", log.file("kald.txt")};
  FalskeOmgivelser omg;
};

TEST_F(TidligereAar, RefusalsComeBeforeTheLibrary) {
  struct Tilfaelde {
    const char* navn;
    std::function<void(FalskeOmgivelser&)> saet;
    std::string vist;
    std::vector<std::string> haendelser;
  };
  const std::string regnskab =
      "Der kan ikke overføres data fra tidligere år, før afhængighed af Regnskabsmodul er fjernet. \r\nNår "
      "overførslen i Skattemodulet er foretaget, kan Regnskabsmodulet genåbnes uden tab af regnskabsdata.";
  const std::string gem = "gem? Ønsker du at gemme data inden overførsel?";
  // The first row breaks two rules at once and expects the message about the name, which fixes the
  // order of the tests. In the last row nothing is marked as changed, yet the save question comes
  // because the name ends in TMP; the name is still temporary afterwards, so the command stops.
  const Tilfaelde tilfaelde[] = {
      {"unnamed", [](FalskeOmgivelser& o) { o.ikkeGemt = o.fraRegnskab = true; }, kIkkeNavngivet, {}},
      {"accounting", [](FalskeOmgivelser& o) { o.fraRegnskab = true; }, regnskab, {}},
      {"save cancelled", [](FalskeOmgivelser& o) { o.aendret = true, o.gemSvar = false; }, "", {gem}},
      {"still temporary",
       [](FalskeOmgivelser& o) { o.filNavn = "1234567.TMP", o.navnEfterGem = "1234567.TMP"; },
       kIkkeNavngivet,
       {gem}},
  };
  for (const Tilfaelde& t : tilfaelde) {
    FalskeOmgivelser o;
    t.saet(o);
    // Messages are gathered for the whole test. They are cleared for each row so that back()
    // cannot return the text of the row before.
    ui.shown.clear();
    OverfoerFraTidligereAar(o);
    EXPECT_EQ(o.haendelser, t.haendelser) << t.navn;
    EXPECT_EQ(ui.shown.empty() ? std::string() : ui.shown.back().text, t.vist) << t.navn;
  }
  // One check after the loop is enough for the whole table, as the log is not removed between
  // rows.
  EXPECT_FALSE(fs::exists(log.file("kald.txt"))) << "the library was never called";
}

TEST_F(TidligereAar, AnotherLibraryVersionEndsTheCommandBeforeAnyStep) {
  Installer(KONV_TESTLIB_201);
  // A full choice is ready, so nothing but the version check can keep the steps from running.
  omg.importValg = ImportValg{true, true, true, true, Fil(2012, 1), Fil(2013, 1)};
  OverfoerFraTidligereAar(omg);
  // The input windows are closed before the library is checked, but the import dialog is not
  // reached.
  EXPECT_EQ(omg.haendelser, std::vector<std::string>{"luk"});
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_NE(ui.shown.back().text.find("DLL versionsnummer: 2,01"), std::string::npos) << ui.shown.back().text;
  EXPECT_FALSE(fs::exists(log.file("kald.txt")));
  EXPECT_FALSE(cd::KonverteringsDllBundet("GetDLLVersion")) << "released";
}

TEST_F(TidligereAar, TheStepsRunInTheDialogsOrderAndEachIsRecorded) {
  const std::string f12 = Fil(2012, 1), f13 = Fil(2013, 2);
  // With the customer list: 2012, 2013, unadjusted (data, then properties with correspondence), properties.
  omg.importValg = ImportValg{true, true, true, true, f12, f13};
  OverfoerFraTidligereAar(omg);
  // The modes tell the steps apart. The unadjusted transfer has 1 as the third number of its data
  // call and 1 as the second number of its property call; the plain property step has zeros. The
  // same source file may therefore occur several times.
  EXPECT_EQ(Kald(), (std::vector<std::string>{"OverfoerSingleData " + f12 + " 0 0 0 0",
                                              "OverfoerSingleData " + f13 + " 0 0 0 0",
                                              "OverfoerSingleData " + f13 + " 0 0 1 0",
                                              "OverfoerEjendom " + f13 + " 0 1 0", "OverfoerEjendom " + f13 + " 0 0 0"}));
  EXPECT_EQ(omg.haendelser.front(), "luk");
  EXPECT_EQ(omg.haendelser.at(1), "TfImport 2012 2013 1234567");
  // Each of the five successful calls is followed by one reload of the customer.
  EXPECT_EQ(std::count(omg.haendelser.begin(), omg.haendelser.end(), "genindlaes"), 5);
  auto liste = Liste();
  ASSERT_TRUE(liste);
  // The record keeps one path for the year before last and separate ones for last year, so the
  // 2013 steps must leave the 2012 path in place.
  EXPECT_EQ(liste->ForrigeAar.GetValue(), f12);
  EXPECT_EQ(liste->SidsteAar.GetValue(), f13);
  EXPECT_EQ(liste->SidsteSkat.GetValue(), f13);
  EXPECT_TRUE(ui.shown.empty());

  // Without it: 2012, 2013, properties, unadjusted; the dialog gets the customer file.
  fs::remove(log.file("kald.txt"));
  omg.brugKundeliste = false;
  omg.haendelser.clear();
  omg.importNyValg = ImportNyValg{true, true, true, true, f12, f13};
  OverfoerFraTidligereAar(omg);
  EXPECT_EQ(omg.haendelser.at(1), "TfImportNy " + Sti("1234567.4D1"));
  EXPECT_EQ(Kald(), (std::vector<std::string>{"OverfoerSingleData " + f12 + " 0 0 0 0",
                                              "OverfoerSingleData " + f13 + " 0 0 0 0",
                                              "OverfoerEjendom " + f13 + " 0 0 0",
                                              "OverfoerSingleData " + f13 + " 0 0 1 0",
                                              "OverfoerEjendom " + f13 + " 0 1 0"}));

  // Cancel in the dialog: no call.
  fs::remove(log.file("kald.txt"));
  omg.importNyValg.reset();
  OverfoerFraTidligereAar(omg);
  EXPECT_TRUE(Kald().empty());
}

TEST_F(TidligereAar, AFailedStepIsToldAndTheNextStillRuns) {
  const std::string f13 = Fil(2013, 1);
  // Only the third choice is set. It alone gives two library calls, one for data and one for
  // properties, which makes it fit for testing what follows a failed first call.
  omg.importValg = ImportValg{false, false, true, false, "", f13};
  {
    // An error the library ended on: the Part's texts, nothing recorded, no reload, the next step runs.
    quarel::testing::ScopedEnv fejl("KONV_FEJL", "OverfoerSingleData OverfoerEjendom");
    // The inner block limits the forced error to this run. Once it ends, the setting is gone and
    // the second part of the test can use another one.
    OverfoerFraTidligereAar(omg);
  }
  EXPECT_EQ(Kald(), (std::vector<std::string>{"OverfoerSingleData " + f13 + " 0 0 1 0",
                                              "OverfoerEjendom " + f13 + " 0 1 0"}));
  // Two messages in this order show that the property step was tried although the data step had
  // failed.
  EXPECT_EQ(Viste(), (std::vector<std::string>{"Der er ikke overført data", "Der er ikke overført ejendomsdata"}));
  EXPECT_EQ(std::count(omg.haendelser.begin(), omg.haendelser.end(), "genindlaes"), 0);
  auto liste = Liste();
  // Both outcomes are right: no record at all, or a record with no path for last year.
  EXPECT_TRUE(!liste || liste->SidsteAar.GetValue().empty());

  // A plain false: the library has told the user; here nothing is shown or recorded, and the property
  // step after it is recorded.
  ui.shown.clear();
  quarel::testing::ScopedEnv nej("KONV_NEJ", "OverfoerSingleData");
  OverfoerFraTidligereAar(omg);
  EXPECT_TRUE(ui.shown.empty());
  // The events were not cleared between the runs. The count was 0 before, so the one reload
  // belongs to the property step, the data step having been answered with false.
  EXPECT_EQ(std::count(omg.haendelser.begin(), omg.haendelser.end(), "genindlaes"), 1);
  EXPECT_EQ(Liste()->SidsteAar.GetValue(), f13);
}

// The numbers in the calls are easy to mix up. The sixth argument is logged last and the final
// argument before it, so 2 and 3 in the call become "3 2" in the log.
TEST_F(TidligereAar, OnePropertyRecordForThePropertyWindow) {
  cd::EjdRecType rec;
  cd::TPrvdOverfoerselObj overfoersel;
  const std::string kunde = Sti("1234567.4D1");

  // No 2013 file of the customer.
  EXPECT_FALSE(OverfoerEjendomFraTidligereAar(omg, kunde, omg.basis, rec, overfoersel, 1, 2013, '4', 1));
  EXPECT_EQ(ui.shown.back().text, "Der fandtes ingen kundedata at overføre fra 2013");

  // One file: løbenummer 1 without asking.
  Opret(Fil(2013, 1));
  EXPECT_TRUE(OverfoerEjendomFraTidligereAar(omg, kunde, omg.basis, rec, overfoersel, 2, 2013, '4', 3));
  // With a single file there is nothing to choose between, so the title is still empty.
  EXPECT_TRUE(omg.loebenummerTitel.empty());
  EXPECT_EQ(Kald().back(), "OverfoerEjendomsRecord " + Fil(2013, 1) + " 3 2");
  EXPECT_EQ(rec.Bytes()[0], 0xAB);
  // The source is recorded in two places: in the object the caller passed in and, as the next line
  // reads it back, in the customer's file.
  EXPECT_EQ(overfoersel.SidsteAar.GetValue(), Fil(2013, 1));
  EXPECT_EQ(Liste()->SidsteSkat.GetValue(), Fil(2013, 1));
  {
    // The library is first asked whether the property exists. A no ends the transfer with the
    // message for the year, before a record is fetched.
    quarel::testing::ScopedEnv nej("KONV_NEJ", "EksisterEjendom");
    EXPECT_FALSE(OverfoerEjendomFraTidligereAar(omg, kunde, omg.basis, rec, overfoersel, 2, 2013, '4', 1));
    EXPECT_EQ(ui.shown.back().text, "Der findes ingen ejendom i 2013");
  }

  // Files 1 and 3: two rows with their comments; the second chosen transfers from ".3D3".
  Opret(Fil(2013, 3));
  // The answer is the running number itself and not the place in the list: 3 picks the second row.
  omg.loebenummerSvar = 3;
  EXPECT_TRUE(OverfoerEjendomFraTidligereAar(omg, kunde, omg.basis, rec, overfoersel, 1, 2013, '4', 1));
  EXPECT_EQ(omg.loebenummerTitel, "Hvilket løbenummer i 2013 ønsker du at overføre ejendommen fra?");
  EXPECT_EQ(omg.loebenummerRaekker,
            (std::vector<std::pair<int, std::string>>{{1, "1#kommentar 3D1"}, {3, "3#kommentar 3D3"}}));
  EXPECT_EQ(Kald().back(), "OverfoerEjendomsRecord " + Fil(2013, 3) + " 1 1");
  // Cancelling the choice gives the same message as a missing property.
  omg.loebenummerSvar.reset();
  EXPECT_FALSE(OverfoerEjendomFraTidligereAar(omg, kunde, omg.basis, rec, overfoersel, 1, 2013, '4', 1));
  EXPECT_EQ(ui.shown.back().text, "Der findes ingen ejendom i 2013");

  // Without the customer list the window's file is the source, for a 2012 or 2013 file only; an error
  // of the library is told.
  omg.brugKundeliste = false;
  const std::size_t foer = Kald().size();
  // Here the path argument is a file and not the base folder. The character decides the source:
  // '2' is accepted with the 2012 file and '3' reaches the library with the 2013 file, while '4'
  // makes no call without the customer list.
  EXPECT_FALSE(OverfoerEjendomFraTidligereAar(omg, kunde, Fil(2012, 1), rec, overfoersel, 1, 2012, '4', 1));
  EXPECT_EQ(Kald().size(), foer) << "no call for another kind of source";
  EXPECT_TRUE(OverfoerEjendomFraTidligereAar(omg, kunde, Fil(2012, 1), rec, overfoersel, 1, 2012, '2', 2));
  EXPECT_EQ(overfoersel.ForrigeAar.GetValue(), Fil(2012, 1));
  quarel::testing::ScopedEnv fejl("KONV_FEJL", "OverfoerEjendomsRecord");
  EXPECT_FALSE(OverfoerEjendomFraTidligereAar(omg, kunde, Fil(2013, 1), rec, overfoersel, 1, 2013, '3', 2));
  EXPECT_EQ(ui.shown.back().text, "Der er ikke overført ejendomsdata");
}

TEST_F(TidligereAar, TheAutomaticPropertyTransferTakesTheYearFromTheSourceAndRaisesOnALibraryError) {
  // The initials are given as a function. The trailing underscore is needed because auto is a
  // keyword.
  AutomatiskEjendomsoverfoersel auto_([] { return std::string("AB"); });
  const std::string kunde = Sti("1234567.4D1");
  EXPECT_TRUE(auto_.OverfoerEjendomme(kunde, Fil(2012, 1)));
  EXPECT_EQ(Kald(), (std::vector<std::string>{"EksisterEjendom " + Fil(2012, 1), "OverfoerEjendom " + Fil(2012, 1) + " 0 0 0"}));
  EXPECT_EQ(Liste()->ForrigeAar.GetValue(), Fil(2012, 1));
  EXPECT_TRUE(auto_.OverfoerEjendomme(kunde, Fil(2013, 2)));
  // The mode follows from the source's path: the 2012 file was transferred with "0 0 0" and the
  // 2013 file with "0 1 0".
  EXPECT_EQ(Kald().back(), "OverfoerEjendom " + Fil(2013, 2) + " 0 1 0");
  // The customer load tells the user when this raises.
  quarel::testing::ScopedEnv fejl("KONV_FEJL", "OverfoerEjendom");
  // Unlike the menu command, which shows a message and goes on, this path lets the error out to
  // its caller.
  EXPECT_THROW(auto_.OverfoerEjendomme(kunde, Fil(2013, 2)), std::exception);
}

}  // namespace
}  // namespace quarel::tax_shell
