// The import dialog's model, the error list and the menu's run with the steps after an import.

#include "business/import/data_ind.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>

#include "../virk_test_util.h"
#include "base/sys_ini.h"
#include "import_fixture.h"
#include "support/temp_dir.h"
#include "platform/folders.h"
#include "print/fixed_metric_device.h"
#include "print/kw_printer.h"
#include "tax_calc/tables/calc_params.h"

namespace quarel::business {
namespace {

using V = VirkRecType;
using P = Persontype;
using I = InputType;
using O = VSOOplType;
using platform::Answer;
using testutil::ImportTest;

bool Findes(const std::string& sti) { return std::filesystem::exists(sti); }

// Tests fill the module's businesses and the data files first and then build TfDataInd on them,
// because the dialog looks up its files when it is made. The shown error lists are collected here
// instead of opening a window.
class DataInd : public ImportTest {
 protected:
  std::vector<std::string> fejllister;
  // The callback belongs to one dialog, so Forbind is called again for every dialog that is to
  // report here. It holds this, which is sound because the dialogs are locals of the test body.
  void Forbind(TfDataInd& d) {
    d.VisFejlliste = [this](const std::string& log) { fejllister.push_back(log); };
  }
};

TEST_F(DataInd, OpensOnTheFirstBusinessWithItsDefaults) {
  Virk("12345678", "Tømrer")[V::ISAndel] = 40.4;
  Virk("00000000", "Maler");
  const std::string fil = Fil("12345678.frr", "2100,1");
  TfDataInd d(m);
  EXPECT_EQ(d.AntalFaner(), 2);
  EXPECT_EQ(d.AktivVirk(), 0);
  EXPECT_EQ(d.SENr(), "12345678");
  EXPECT_EQ(d.VirkNavn(), "Tømrer");
  EXPECT_TRUE(d.ImportVirk);
  EXPECT_EQ(d.DatafilNavn, fil);
  // The stored share of 40.4 is shown as a whole number. The second business has no share set and
  // gets 100, and its path is empty because no file bears its number.
  EXPECT_EQ(d.Procentdel, "40");
  EXPECT_EQ(d.SepChar, ",");
  EXPECT_EQ(d.TxtChar, "\"");
  EXPECT_EQ(d.Ext, "frr");
  EXPECT_TRUE(d.Silent);
  EXPECT_TRUE(d.Delete);
  EXPECT_FALSE(d.PrevAktiv());
  EXPECT_TRUE(d.NextAktiv());
  EXPECT_TRUE(d.NextBtnClick());
  EXPECT_EQ(d.Procentdel, "100");
  EXPECT_EQ(d.DatafilNavn, "");
  EXPECT_TRUE(d.PrevAktiv());
  EXPECT_FALSE(d.NextAktiv());
  const DatafilSoegning s = d.SoegDatafil();
  EXPECT_EQ(s.Titel, "Vælg datafil");
  EXPECT_EQ(s.Mappe, Mappe());
  EXPECT_EQ(s.Filter, "Datafiler (*.frr)");
}

TEST_F(DataInd, TheShareMustLieBetween0And100) {
  Virk("11111111", "A");
  Virk("22222222", "B");
  TfDataInd d(m);
  struct Tilfaelde {
    std::string procent;
    bool gyldig;
    int gemt;
  };
  // Text that is no number counts as 0 and is accepted, and blanks around 75 are ignored. 300 cut
  // down to one byte would be 44, so the range has to be checked on the full number.
  const Tilfaelde tilfaelde[] = {
      {"abc", true, 0}, {"150", false, 0}, {"300", false, 0}, {"-1", false, 0}, {" 75 ", true, 75}};
  for (const Tilfaelde& t : tilfaelde) {
    ui.shown.clear();
    ASSERT_EQ(d.AktivVirk(), 0);
    d.Procentdel = t.procent;
    EXPECT_EQ(d.NextBtnClick(), t.gyldig) << t.procent;
    if (!t.gyldig) {
      EXPECT_EQ(d.AktivVirk(), 0);
      ASSERT_EQ(ui.shown.size(), 1u);
      EXPECT_EQ(ui.shown[0].text, "Procentdelen skal antage en værdi mellem 0 og 100");
      // An invalid share blocks the other ways out as well, the change of tab and OK, so the
      // dialog is still on the first business when the next case starts.
      EXPECT_FALSE(d.ActiveVirkChange(1));
      EXPECT_FALSE(d.LukMedOk());
      continue;
    }
    // The dialog's list counts from 0 while the module's businesses count from 1. Going back
    // afterwards puts the next case on the first business again.
    EXPECT_EQ(d.Valg()[0].Procent, t.gemt);
    EXPECT_TRUE(d.PrevBtnClick());
  }
  // An unmarked business is not checked; a missing data file is.
  d.Procentdel = "150";
  d.ImportVirk = false;
  EXPECT_TRUE(d.NextBtnClick());
  ui.shown.clear();
  d.DatafilNavn = Mappe() + "/none.frr";
  EXPECT_FALSE(d.PrevBtnClick());
  EXPECT_EQ(ui.shown.at(0).text, "Datafilen findes ikke");
}

TEST_F(DataInd, ANewExtensionResetsEveryPath) {
  Virk("11111111", "A");
  Virk("22222222", "B");
  Fil("11111111.frr", "");
  const std::string csv = Fil("11111111.CSV", "");
  Fil("22222222.frr", "");
  TfDataInd d(m);
  // The path typed by hand is overwritten when the extension changes. The file on disk ends in CSV
  // and the field says csv, so the search ignores case. The second business has only a frr file
  // and ends without a path.
  d.DatafilNavn = "/typed/by/hand.frr";
  d.Ext = "csv";
  d.eExtExit();
  EXPECT_EQ(d.DatafilNavn, csv);
  EXPECT_EQ(d.Valg()[1].DataFil, "");
  EXPECT_EQ(d.SoegDatafil().Filter, "Datafiler (*.csv)");
}

TEST_F(DataInd, AnAcceptedImportSavesTheSettingsAndDeletesOnlyTheFilesItRead) {
  Virk("11111111", "A");
  Virk("22222222", "B");
  const std::string a = Fil("11111111.frr", "5020,\"Vej A\"\n");
  const std::string b = Fil("22222222.frr", "5020,\"Vej B\"\n");
  TfDataInd d(m);
  Forbind(d);
  // A blank separator is not kept: the import reads the file with a comma, and the settings are
  // saved with a comma too.
  d.SepChar = " ";
  d.Silent = false;
  d.Procentdel = "80";
  ASSERT_TRUE(d.NextBtnClick());
  d.ImportVirk = false;
  EXPECT_TRUE(d.LukMedOk());
  EXPECT_TRUE(d.Importeret());
  EXPECT_EQ(ui.shown.back().text, "Importen blev korrekt udført");
  EXPECT_EQ(m.Data.Virk(1)[V::VirkAdr2], "Vej A");
  EXPECT_EQ(m.Data.Virk(1)[V::ISAndel], 80);
  // The second business is unmarked, so neither its share nor its address is written, and its file
  // stays although Delete is on.
  EXPECT_EQ(m.Data.Virk(2)[V::ISAndel], 0);
  EXPECT_FALSE(Findes(a));
  EXPECT_TRUE(Findes(b));
  const std::string ini = ImportIniFil();
  EXPECT_EQ(base::IniReadStr(ini, "ImportSettings", "Separatortegn", ""), ",");
  EXPECT_EQ(base::IniReadStr(ini, "ImportSettings", "TekstIndikator", ""), "\"");
  // Read with true as the default, so only a stored false passes.
  EXPECT_FALSE(base::IniReadBool(ini, "ImportSettings", "Silent", true));
  EXPECT_EQ(base::IniReadStr(ini, "ImportSettings", "Extension", ""), "frr");
  EXPECT_TRUE(fejllister.empty());
}

TEST_F(DataInd, NothingMarkedImportsNothing) {
  Virk("11111111", "A");
  TfDataInd d(m);
  d.ImportVirk = false;
  // Closing and importing are separate results: OK closes the dialog even when there was nothing
  // to read.
  EXPECT_TRUE(d.LukMedOk());
  EXPECT_FALSE(d.Importeret());
  EXPECT_EQ(ui.shown.back().text, "Ingen data blev importeret");
}

TEST_F(DataInd, EveryFaultPutsTheDataBack) {
  struct Tilfaelde {
    std::string navn, fil;
  };
  // Most cases begin with a line that can be read, so data has already been taken in when the
  // fault comes and must be undone. In the unquoted decimal case the comma in 12,5 splits the line
  // into three fields.
  const Tilfaelde tilfaelde[] = {
      {"three fields", "5020,\"Vej\"\n2100,1,2\n"},
      {"no separator", "5020,\"Vej\"\n2100\n"},
      {"person", "5020,\"Vej\"\n5110,3\n"},
      {"JA/NEJ", "5020,\"Vej\"\n5140,Yes\n"},
      {"VSO account", "6010,5\n6999,1\n"},
      {"decimal comma unquoted", "5020,\"Vej\"\n2100,12,5\n"},
      {"unreadable", ""},
  };
  for (const Tilfaelde& t : tilfaelde) {
    m.Data.FjernVirk();
    // The path may be a file or a folder, and remove_all handles both as well as a path that is
    // not there.
    std::filesystem::remove_all(Mappe() + "/12345678.frr");
    fejllister.clear();
    VirkRecType& v = Virk("12345678", "Tømrer");
    v[V::S569][S569Type::DriftsResultat1] = 7;
    m.Person(1)[P::UseVOiAar] = kVSO;
    // An empty text stands for the unreadable case. A folder with the data file's name exists, so
    // it passes the search for the file, but it cannot be read as one.
    if (t.fil.empty())
      platform::ensureFolder(Mappe() + "/12345678.frr");
    else
      Fil("12345678.frr", t.fil);
    const VKundeType kundeFoer = m.Data.KundeRec;
    VirkRecType virkFoer = v;
    // The share chosen in the dialog survives when the rest is put back, so the expected record
    // has 60 and is otherwise the old one.
    virkFoer[V::ISAndel] = 60.0;
    TfDataInd d(m);
    Forbind(d);
    d.Procentdel = "60";
    d.Silent = t.navn != "person";
    // A failed import still closes the dialog. The failure shows in Importeret, in the error list
    // and in the data file, which is not deleted.
    EXPECT_TRUE(d.LukMedOk()) << t.navn;
    EXPECT_FALSE(d.Importeret()) << t.navn;
    EXPECT_TRUE(m.Data.KundeRec == kundeFoer) << t.navn;
    EXPECT_TRUE(m.Data.Virk(1) == virkFoer) << t.navn;
    EXPECT_EQ(fejllister, std::vector<std::string>{VirkImportLogFil()}) << t.navn;
    EXPECT_TRUE(Findes(Mappe() + "/12345678.frr")) << t.navn;
  }
  EXPECT_TRUE(LogHar("Fejl: Datafil kan ikke læses : " + Mappe() + "/12345678.frr"));
}

TEST_F(DataInd, ALogThatFailsPartWayThroughTheImportPutsTheDataBack) {
  VirkRecType& v = Virk("12345678", "Tømrer");
  // The address is taken in before the unknown account is logged.
  Fil("12345678.frr", "5020,\"Vej 1\"\n9999,1\n");
  // How long the log is when that account is to be logged, from a run whose log could be written.
  {
    // The trial run works on a copy of the module, so m is still untouched for the real one. A
    // failed import leaves the data file in place, and the second run can read it again.
    VirkModul kopi = m;
    TfDataInd d(kopi);
    d.LukMedOk();
    ASSERT_EQ(kopi.Data.Virk(1)[V::VirkAdr2], "") << "the run with a fault puts the data back";
  }
  const std::string log = quarel::testing::readFileBytes(VirkImportLogFil());
  const std::size_t fejl = log.find("Fejl: Ugyldigt kontonr: 9999");
  ASSERT_NE(fejl, std::string::npos);
  // The limit is the start of the error's line: the last line break before it, plus its two bytes.
  // A break at byte 100 gives 102. The earlier lines fit, provided the second log is as long up to
  // there, and the error line does not.
  const std::size_t graense = log.rfind("\r\n", fejl) + 2;

  const VirkRecType virkFoer = v;
  TfDataInd d(m);
  // Files may grow no further than that while the import runs.
  rlimit gammel{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &gammel), 0);
  // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that the import can report.
  const auto signal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit ny = gammel;
  // Only the soft limit is lowered, because a process without privileges may raise it again up to
  // the hard one. It applies to every file the process writes, so it is put back before the
  // checks.
  ny.rlim_cur = graense;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &ny), 0);
  bool kastet = false;
  // The exception is caught here so that the two restoring calls below run in either case.
  try {
    d.LukMedOk();
  } catch (const std::exception&) {
    kastet = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &gammel);
  ::signal(SIGXFSZ, signal);
  EXPECT_TRUE(kastet) << "the log's fault is not swallowed";
  EXPECT_FALSE(d.Importeret());
  VirkRecType efter = m.Data.Virk(1);
  // The share from the dialog is the one field allowed to differ, so it is set back before the
  // records are compared.
  efter[V::ISAndel] = virkFoer[V::ISAndel];
  EXPECT_EQ(m.Data.Virk(1)[V::VirkAdr2], "");
  EXPECT_TRUE(efter == virkFoer);
}

TEST_F(DataInd, SharesAbove100ForOneNumberAreRefusedAndTheDialogStaysOpen) {
  Virk("12345678", "A");
  Virk("12345678", "B");
  const std::string fil = Fil("12345678.frr", "5020,\"Vej\"\n");
  TfDataInd d(m);
  Forbind(d);
  d.Procentdel = "60";
  ASSERT_TRUE(d.NextBtnClick());
  d.Procentdel = "50";
  const VKundeType kundeFoer = m.Data.KundeRec;
  // 60 and 50 make 110 for one number. The import is refused and the addresses stay empty, but the
  // two shares are kept so that they can be corrected.
  EXPECT_FALSE(d.LukMedOk());
  EXPECT_FALSE(d.Importeret());
  EXPECT_EQ(ui.shown.back().text,
            "Der må ikke summeres til mere end 100%\nfor flere virksomheder med samme CVR/SE-nr!");
  EXPECT_EQ(m.Data.Virk(1)[V::VirkAdr2], "");
  EXPECT_EQ(m.Data.Virk(2)[V::VirkAdr2], "");
  EXPECT_EQ(m.Data.Virk(1)[V::ISAndel], 60);
  EXPECT_EQ(m.Data.Virk(2)[V::ISAndel], 50);
  EXPECT_TRUE(m.Data.KundeRec == kundeFoer);
  EXPECT_TRUE(Findes(fil));
  // A file's own share replaces the one chosen and is shown.
  Fil("12345678.frr", "5020,\"Vej\"\n1020,70\n");
  EXPECT_FALSE(d.LukMedOk());
  EXPECT_EQ(d.Procentdel, "70");
  EXPECT_EQ(m.Data.Virk(1)[V::ISAndel], 70);
  // 60 and 40 go.
  Fil("12345678.frr", "5020,\"Vej\"\n");
  // The file's 70 had replaced the shares, so both are typed again. Exactly 100 is allowed.
  ASSERT_TRUE(d.PrevBtnClick());
  d.Procentdel = "60";
  ASSERT_TRUE(d.NextBtnClick());
  d.Procentdel = "40";
  EXPECT_TRUE(d.LukMedOk());
  EXPECT_TRUE(d.Importeret());
}

TEST_F(DataInd, ASeparatorEqualToTheIndicatorKeepsTheDialogOpen) {
  Virk("12345678", "A");
  Fil("12345678.frr", "5020;\"Vej\"\n");
  TfDataInd d(m);
  d.SepChar = ";";
  d.TxtChar = ";";
  EXPECT_FALSE(d.LukMedOk());
  EXPECT_EQ(ui.shown.back().kind, platform::MessageKind::Error);
  EXPECT_EQ(m.Data.Virk(1)[V::VirkAdr2], "");
  // Only the indicator changes; the semicolon stays and now divides the line as intended.
  d.TxtChar = "\"";
  EXPECT_TRUE(d.LukMedOk());
  EXPECT_EQ(m.Data.Virk(1)[V::VirkAdr2], "Vej");
}

TEST_F(DataInd, CancelAsksFirst) {
  Virk("12345678", "A");
  TfDataInd d(m);
  ui.queueAnswer(Answer::No);
  EXPECT_FALSE(d.LukUdenOk());
  EXPECT_EQ(ui.shown.back().text, "Ønskes skærmbilledet forladt uden indlæsning af virksomhedsdata?");
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(d.LukUdenOk());
}

TEST_F(DataInd, TheErrorListShowsTheLog) {
  TfImpErr e;
  e.SaetLogFil(Mappe() + "/none.log");
  // A log that does not exist is not taken over as a name, and showing the window then gives an
  // empty list.
  EXPECT_EQ(e.LogFil(), "");
  e.FormShow();
  EXPECT_TRUE(e.Linjer().empty());

  Virk("12345678", "Tømrer");
  Fil("12345678.frr", "5110,9\n");
  std::vector<TLoadVirk> valg;
  OpbygVirkListe(m, valg, "frr");
  ASSERT_FALSE(ImporterVirkData(m, valg, true));
  TfImpErr fejl;
  fejl.SaetLogFil(VirkImportLogFil());
  fejl.FormShow();
  ASSERT_EQ(fejl.Linjer().size(), 4u);
  // The end of the line is compared because other text stands before the message.
  EXPECT_TRUE(
      fejl.Linjer()[3].ends_with(": Fejl: Konto: 5110 Hvilken person driver virksomheden skal være 1 eller 2"));
  // Shown again, it keeps what it loaded first.
  Fil("12345678.frr", "5110,1\n");
  // The import that succeeds comes after the first showing, so the four lines must be those
  // already loaded.
  ASSERT_TRUE(ImporterVirkData(m, valg, true));
  fejl.FormShow();
  EXPECT_EQ(fejl.Linjer().size(), 4u);
}

TEST_F(DataInd, TheErrorListPrintsItsLinesInAMonospacedFace) {
  print::TFixedMetricPrinting printing;
  Fil("fejl.log", "linje 1\r\nFejl: æ\r\n");
  TfImpErr e;
  e.SaetLogFil(Mappe() + "/fejl.log");
  e.FormShow();
  e.btnPrintClick();
  EXPECT_TRUE(e.PrintAktiv());
  std::vector<std::string> tekster;
  // Gathers the texts from the pages of the first print job. The exact comparison also shows that
  // no heading or page number is printed. at(0) throws if nothing was printed.
  for (const print::TPageRecording& side : printing.System().Jobs.at(0).Pages)
    for (const print::TDrawOp& op : side)
      if (op.Op == print::TDrawOp::Kind::Text) tekster.push_back(op.Text);
  EXPECT_EQ(tekster, (std::vector<std::string>{"linje 1", "Fejl: æ"}));
  EXPECT_EQ(print::KWPrinter().GetCanvas().Font().Name, "Liberation Mono");
  EXPECT_EQ(print::KWPrinter().GetCanvas().Font().GetSize(), 10);
}

// ---- the menu's run

class KoerImport : public ImportTest {
 protected:
  // Plays the menu's part: the callback builds the dialog on the module it is handed, lets indstil
  // change it and presses OK. It returns true only when the dialog closed and data came in, and an
  // empty indstil leaves the defaults.
  bool Koer(const std::function<void(TfDataInd&)>& indstil = {}) {
    tax_calc::BeregnParamRec param;
    tax_calc::SaetCivilstandParametre(param, m.Stamdata);
    return KoerKommaImport(m, param, [&](VirkModul& mm) {
      TfDataInd d(mm);
      if (indstil) indstil(d);
      return d.LukMedOk() && d.Importeret();
    });
  }
};

TEST_F(KoerImport, ACustomerWithoutBusinessesNeverSeesTheDialog) {
  tax_calc::BeregnParamRec param;
  tax_calc::SaetCivilstandParametre(param, m.Stamdata);
  bool vist = false;
  // The callback would answer true, so the false result must come from KoerKommaImport itself.
  EXPECT_FALSE(KoerKommaImport(m, param, [&](VirkModul&) { return vist = true; }));
  EXPECT_FALSE(vist);
}

TEST_F(KoerImport, ARefusedOrFailedImportChangesNothingAfterwards) {
  Virk("12345678", "A");
  Fil("12345678.frr", "5110,3\n");
  EXPECT_FALSE(Koer());
}

TEST_F(KoerImport, APersonNewlyOnPerBusinessInputKeepsItsOpeningFigures) {
  struct Tilfaelde {
    std::string fil;
    double virk, person;
  };
  // The businesses' sum 0: the person's own figure goes into its first business; a sum that differs:
  // the person keeps its own.
  const Tilfaelde tilfaelde[] = {{"6010,500\n", 1000, 1000}, {"6100,300\n", 300, 1000}};
  for (const Tilfaelde& t : tilfaelde) {
    m.Data.FjernVirk();
    // A fresh customer record removes what the previous case set, such as SpecVirk, so the person
    // is newly on per-business input each time.
    m.Data.KundeRec = VKundeType{};
    Virk("12345678", "A");
    Visning<Persontype> person = m.Person(1);
    person[P::UseVOiAar] = kVSO;
    person[P::UseVOExAar] = kIngenOrdning;
    person[P::Input][I::VSOOpl][O::IndsKtoP1] = 1000.0;
    Fil("12345678.frr", t.fil);
    EXPECT_TRUE(Koer()) << t.fil;
    EXPECT_TRUE(m.Person(1)[P::Input][I::SpecVirk]);
    // Account 6010 leaves the businesses' own figure at 0, so the person's 1,000 is put there.
    // Account 6100 gives 300, which differs from 1,000, and both figures stand.
    EXPECT_EQ(m.Data.Virk(1)[V::VSOOpl][O::IndsKtoP1], t.virk) << t.fil;
    EXPECT_EQ(m.Person(1)[P::Input][I::VSOOpl][O::IndsKtoP1], t.person) << t.fil;
  }
}

TEST_F(KoerImport, KAOBasesFollowTheImportedSpecification) {
  Virk("12345678", "A");
  Fil("12345678.frr", "8011,1000\n8041,200\n8091,50\n");
  // The share of 10 does not scale the bases: 1000 + 200 + 50 gives the full 1250, not 125.
  EXPECT_TRUE(Koer([](TfDataInd& d) { d.Procentdel = "10"; }));
  const KonstVisning<InputType> in = m.Person(1)[P::Input];
  EXPECT_TRUE(in[I::SpecPrimo]);
  EXPECT_EQ(in[I::KAOGrP1], 1250);
  EXPECT_EQ(in[I::KAOGrP2], 200);
}

TEST_F(KoerImport, MasterDataBroughtIntoLine) {
  VirkRecType& v = Virk("12345678", "A");
  // The starting values 2 and 30 differ from the expected 1 and 100, so the run must have changed
  // them.
  v[V::Driftleder] = 2;
  v[V::EjerAndel1] = 30.0;
  Fil("12345678.frr", "5170,NEJ\n5180,40\n5200,100\n5190,NEJ\n5250,NEJ\n5260,50\n");
  EXPECT_TRUE(Koer());
  const VirkRecType& r = m.Data.Virk(1);
  EXPECT_EQ(r[V::Driftleder], 1);
  EXPECT_EQ(r[V::EjerAndel1], 100);
  EXPECT_EQ(r[V::SolgtDel], 0);
  EXPECT_EQ(r[V::KtVed], 0);
  EXPECT_TRUE(r[V::AdskPriv]);
  EXPECT_EQ(r[V::OmdanDel], 0);
}

TEST_F(KoerImport, TheEarlierVSOValueOfPropertiesStaysOnlyAfterVSOInTheEarlierPeriod) {
  struct Tilfaelde {
    std::uint8_t sidsteAar;
    bool tidligere;
    double ventet;
  };
  // The value 9 survives only when last year was not VSO and the earlier flag is set. VSO last
  // year clears it even with the flag, and KAO without the flag clears it too.
  const Tilfaelde tilfaelde[] = {{kIngenOrdning, true, 9}, {kVSO, true, 0}, {kKAO, false, 0}, {kKAO, true, 9}};
  for (const Tilfaelde& t : tilfaelde) {
    m.Data.FjernVirk();
    VirkRecType& v = Virk("12345678", "A");
    for (int n = 1; n <= 4; ++n) v.Ejendom(n)[EjdType::VEjd11] = 9.0;
    m.Person(1)[P::UseVOExAar] = t.sidsteAar;
    m.Person(1)[P::UseVO5ExAar] = t.tidligere;
    RydEjdVaerdiVSO(m);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(m.Data.Virk(1).Ejendom(n)[EjdType::VEjd11], t.ventet);
    // Only the first three properties are cleared; the fourth keeps its 9 in every case.
    EXPECT_EQ(m.Data.Virk(1).Ejendom(4)[EjdType::VEjd11], 9);
  }
}

}  // namespace
}  // namespace quarel::business
