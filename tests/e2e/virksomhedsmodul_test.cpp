// The business module as the tax module starts it: the built programs' refusals
// and exit codes, the converter build without a display and the batch converter
// embedding its result, and the program through its own start-up on a real
// customer.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "../business/shell/virk_kunde.h"
#include "base/sys_ini.h"
#include "base/text_output.h"
#include "business/shell/virk_start.h"
#include "business/virk_blok.h"
#include "business/windows/virk_main_form.h"
#include "business/windows/virksomhedsmodul_start.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/privat_cups.h"
#include "platform/codec.h"
#include "platform/message_channel.h"
#include "print/windows/view_print.h"
#include "support/temp_dir.h"
#include "support/version_file.h"
#include "tax_forms/windows/tf_firma_ind.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/about_box.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;
using business::VirkRecType;

struct Koersel {
  int kode = -1;
  std::string fejl;  // standard error
};

class Virksomhedsmodul : public E2E {
 protected:
  // The runtime folder exists before the first copy takes its lock there, as a
  // session's does.
  Virksomhedsmodul() {
    fs::create_directories(folders.root() + "/run");
    fs::permissions(folders.root() + "/run", fs::perms::owner_all);
  }
  ~Virksomhedsmodul() override { virk.reset(); }

  std::string Kunde(const std::vector<std::string>& virksomheder) {
    fs::remove(DataMappe() + "/Kunde 1.4D1");
    const std::string fil = business::testutil::SkrivVirkKunde(DataMappe(), "Kunde 1.4D1", virksomheder);
    EXPECT_FALSE(fil.empty());
    return fil;
  }
  // A customer whose one business "Snedkeren A#S" (SE number 12345678) has its surplus disposition done, so
  // that its printouts can be printed.
  std::string KundeTilUdskrift() {
    const std::string fil = Kunde({"Snedkeren A#S"});
    business::VirkData d;
    business::LaesVirkKunde(fil)->HentVirkData(d);
    d.Virk(1)[VirkRecType::SENr] = "12345678";
    d.KundeRec.Person(1)[business::Persontype::OverDispOK] = true;
    EXPECT_TRUE(business::GemVirkArbejdsomraade(fil, d, "XYZ"));
    return fil;
  }
  std::string Ud() const { return folders.root() + "/ud/virk.xml"; }

  // A built program of the program folder, at most 60 s; with skaerm on the
  // offscreen platform, else with no display at all. The test's event loop runs
  // meanwhile.
  Koersel KoerProgram(const std::string& navn, const std::vector<std::string>& args, bool skaerm = false) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (skaerm) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    QStringList a;
    for (const std::string& s : args) a << QString::fromStdString(s);
    p.start(QString::fromStdString(Programmappe() + "/" + navn), a);
    EXPECT_TRUE(p.waitForStarted(10'000)) << navn;
    EXPECT_TRUE(VentTil(navn + " ended", [&] { return p.state() == QProcess::NotRunning || p.waitForFinished(10); },
                        20'000));
    Koersel k;
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished();
      k.fejl = p.readAllStandardError().toStdString();
      return k;
    }
    k.kode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    k.fejl = p.readAllStandardError().toStdString();
    return k;
  }
  std::vector<std::string> ModulArgumenter(const std::string& resultat = {}) const {
    std::vector<std::string> a = cd::ByggeModulKommandolinje(Programmappe() + "/QuarelVirk2014", "ABC", DataMappe(),
                                                             "Kunde 1.4D1", "Revisorerne", "2.00", "2.09", resultat);
    return a;
  }
  static std::size_t Antal(const std::string& tekst, const std::string& del) {
    std::size_t n = 0;
    for (std::size_t i = tekst.find(del); i != std::string::npos; i = tekst.find(del, i + 1)) ++n;
    return n;
  }
  // The business module in the test's process, started with args.
  void StartVirk(const std::vector<std::string>& args) {
    int kode = -1;
    virk = business::Virksomhedsmodul::Start(args, kode);
    ASSERT_NE(virk, nullptr) << kode;
    if (virk->Model().Kommandolinje.StartTilstand == 4 && !virk->Model().Kommandolinje.Kundefil.empty()) {
      ASSERT_TRUE(VentTil("the module open on its customer, its start-up's boxes answered", [this] {
        return virk->Hovedvindue().Aabnet() && QApplication::activeModalWidget() == nullptr;
      }));
    }
  }
  // The module's command of the menu and the item caption (ampersands as
  // shown); nullptr when there is none.
  QAction* Kommando(const std::string& menu, const std::string& punkt) {
    for (QAction* m : virk->Hovedvindue().menuBar()->actions())
      if (m->text().toStdString() == menu && m->menu() != nullptr)
        for (QAction* a : m->menu()->actions())
          if (a->text().toStdString() == punkt) return a;
    return nullptr;
  }
  // A handing-over to the desktop whose command line holds del.
  bool HarOverdraget(const std::string& del) {
    return VentPaa([&] {
      std::error_code ec;
      return fs::exists(Overdraget(), ec) && testing::readFileBytes(Overdraget()).find(del) != std::string::npos;
    });
  }
  // Closed as the user closes it, the undone disposition's question answered Yes.
  void SlutVirk() {
    haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
      if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
    });
    QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
    EXPECT_EQ(virk->Koer(), 0);
  }
  std::vector<std::string> Menulinje() {
    std::vector<std::string> m;
    for (QAction* a : virk->Hovedvindue().menuBar()->actions())
      if (a->isVisible() && !a->isSeparator()) m.push_back(a->text().toStdString());
    return m;
  }

  std::unique_ptr<business::Virksomhedsmodul> virk;
};

TEST_F(Virksomhedsmodul, AStartNotFromTheTaxModuleOrOfAnotherVersionIsRefusedWith18) {
  fs::create_directories(DataMappe());
  struct Tilfaelde {
    std::vector<std::string> args;
    std::string tekst;
  };
  const std::string version =
      "Virksomhedsmodulet har forkert versionsnummer: 2.03! Det benyttede "
      "skattemodul accepterer kun et "
      "Virksomhedsmodul med versionsnummer mellem ";
  for (const Tilfaelde& t :
       {Tilfaelde{{},
                  "Quarel:Zori 2014 Virksomhedsmodul kan kun startes via "
                  "Quarel:Zori 2014 Skattemodul."},
        Tilfaelde{{"/W=4", "/M=2.04", "/X=2.09"}, version + "2.04 og 2.09"}, Tilfaelde{{"/W=4"}, version + " og "}}) {
    const Koersel k = KoerProgram("QuarelVirk2014", t.args);
    EXPECT_EQ(k.kode, business::shell::kAfvist) << t.tekst;
    EXPECT_NE(k.fejl.find(t.tekst), std::string::npos) << k.fejl;
  }
  EXPECT_TRUE(fs::is_empty(DataMappe()));
}

TEST_F(Virksomhedsmodul, ASecondStartRaisesTheRunningCopyAndEndsWith18) {
  StartVirk({"QuarelVirk2014", "/W=4", "/M=2.00", "/X=2.09"});
  const Koersel k = KoerProgram("QuarelVirk2014", {"/W=4", "/M=2.00", "/X=2.09"}, true);
  EXPECT_EQ(k.kode, business::shell::kAfvist) << k.fejl;
  EXPECT_TRUE(
      VentTil("the running copy raised", [this] { return virk->Hovedvindue().GangeFremhaevet() == 1; }, 5'000));
}

TEST_F(Virksomhedsmodul, TheConverterWritesTheBusinessesAsSavedWithNoDisplay) {
  const std::string fil = Kunde({"Snedkeren", "Maleren"});
  fs::create_directories(fs::path(Ud()).parent_path());
  const std::vector<std::string> args = {
      "/W=4", "/M=2.00", "/X=2.09", "/O=ABC", "/K=" + DataMappe() + "/Kunde|1.4D1", "/Q=" + Ud()};
  Koersel k = KoerProgram("QuarelVirk2014Konverter", args);
  ASSERT_EQ(k.kode, 0) << k.fejl;
  std::string xml = platform::cp1252ToUtf8(testing::readFileBytes(Ud()));
  for (const char* del : {"Snedkeren", "Maleren", "VResOpg1", "</VirkRecTypes>"})
    EXPECT_NE(xml.find(del), std::string::npos) << del;
  EXPECT_EQ(Antal(xml, "<VirkRecType person="), 2u);
  business::VirkData data;
  business::LaesVirkKunde(fil)->HentVirkData(data);
  EXPECT_EQ(data.KundeRec[business::VKundeType::RetOpr], "ABC");

  // Without business data the opening's new business is exported.
  Kunde({});
  k = KoerProgram("QuarelVirk2014Konverter", args);
  ASSERT_EQ(k.kode, 0) << k.fejl;
  xml = platform::cp1252ToUtf8(testing::readFileBytes(Ud()));
  EXPECT_EQ(Antal(xml, "<VirkRecType person="), 1u);

  // Master data that cannot be read refuse the run; the result file is left
  // empty.
  std::string bytes = testing::readFileBytes(fil);
  const std::size_t navn = bytes.find("STAMDATA");
  ASSERT_NE(navn, std::string::npos);
  bytes[navn - 4] = '\xFF';
  bytes[navn - 3] = '\xFF';
  testing::writeFileBytes(fil, bytes);
  k = KoerProgram("QuarelVirk2014Konverter", args);
  EXPECT_EQ(k.kode, business::shell::kAfvist);
  EXPECT_NE(k.fejl.find("Stamdata kan ikke læses"), std::string::npos) << k.fejl;
  EXPECT_EQ(testing::readFileBytes(Ud()), "");
}

TEST_F(Virksomhedsmodul, TheBatchConverterEmbedsTheBusinessDataOnlyAfterARunThatEndedWith0) {
  const std::string fil = Kunde({"Snedkeren"});
  fs::create_directories(fs::path(Ud()).parent_path());
  const std::string ud = folders.root() + "/ud/kunde.xml";
  // The customer has no accounting data, so the accounting module's converter
  // is never started; a stand-in takes its place (the file is a link to the
  // build's program, so it is replaced, not written into).
  fs::remove(Programmappe() + "/QuarelPR2014Konverter");
  testing::writeFileBytes(Programmappe() + "/QuarelPR2014Konverter", "#!/bin/sh\nexit 1\n");
  fs::permissions(Programmappe() + "/QuarelPR2014Konverter", fs::perms::owner_all);
  Koersel k = KoerProgram("QuarelKonverter2014", {"/K=" + cd::BlankTilLodret(fil), "/Q=" + ud});
  ASSERT_EQ(k.kode, 0) << k.fejl;
  std::string xml = platform::cp1252ToUtf8(testing::readFileBytes(ud));
  const std::size_t sektion = xml.find("VIRKDATA");
  ASSERT_NE(sektion, std::string::npos);
  EXPECT_NE(xml.find("<VirkRecTypes>", sektion), std::string::npos);
  EXPECT_NE(xml.find("Snedkeren", sektion), std::string::npos);

  // Damaged business data: the module refuses with 18 and nothing of it is
  // embedded.
  business::TPrvdVirkKundeObj blok;
  for (int i = 0; i < 21; ++i) blok.AddVirk(std::make_unique<business::TVVirkObj>());
  ASSERT_TRUE(business::GemVirkKunde(fil, blok));
  k = KoerProgram("QuarelKonverter2014", {"/K=" + cd::BlankTilLodret(fil), "/Q=" + ud});
  EXPECT_NE(k.kode, 0);
  xml = platform::cp1252ToUtf8(testing::readFileBytes(ud));
  EXPECT_EQ(xml.find("<VirkRecTypes>"), std::string::npos);
}

TEST_F(Virksomhedsmodul, StartedAsTheTaxModuleStartsItOnARealCustomer) {
  const std::string fil = Kunde({"Snedkeren"});
  StartVirk(ModulArgumenter());
  business::TMainForm& h = virk->Hovedvindue();
  EXPECT_EQ(h.windowTitle().toStdString(), "Quarel:Zori 2014 Virksomhedsmodul    Fil: KUNDE 1.4D1 (Jens Ærø)");
  // The window program passes over a text output it cannot write.
  EXPECT_EQ(base::GetTextOutputFailures(), base::TextOutputFailures::Ignored);
  EXPECT_EQ(Menulinje(), (std::vector<std::string>{"&Fil", "&Rediger", "&Beregninger", "&System", "&Datahåndtering",
                                                   "&Vinduer", "&Hjælp"}));

  // The comma-file import from the menu bar: the dialog confirmed, then its
  // message.
  testing::writeFileBytes(DataMappe() + "/12345678.frr",
                          platform::utf8ToCp1252("1010,\"1234567\"\r\n5020,\"Vej 1\"\r\n"));
  haand.Goer("Importér virksomhedsdata", [](QWidget& d) {
    Foto("import");
    if (QAbstractButton* ok = Knap(d, "OK")) QTimer::singleShot(0, ok, &QAbstractButton::click);
  });
  haand.Maaske("Importen blev korrekt udført", [](QWidget& d) {
    Foto("import_udfoert");
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  QAction* importer = nullptr;
  for (QAction* a : h.menuBar()->actions())
    if (a->text() == QString::fromUtf8("&Datahåndtering")) importer = a->menu()->actions().value(0);
  ASSERT_NE(importer, nullptr);
  ASSERT_TRUE(importer->isEnabled());
  EXPECT_EQ(importer->text().toStdString(), "&Importér virksomhedsdata fra kommafil...");
  Udloes(*importer);
  ASSERT_TRUE(VentPaaSvar("Importér virksomhedsdata"));
  business::VirkData data;
  business::LaesVirkKunde(fil)->HentVirkData(data);
  EXPECT_EQ(data.Virk(1)[VirkRecType::VirkAdr2], "Vej 1");

  // Closing with the disposition not done asks first; the program then ends
  // with 0.
  haand.Svar("Overskudsdisponeringen er ikke gennemført.", "Ja");
  QTimer::singleShot(0, &h, [&h] { h.close(); });
  EXPECT_EQ(virk->Koer(), 0);
  EXPECT_TRUE(haand.HarSet("Ønskes Virksomhedsmodulet alligevel afsluttet?"));
}

// The module opens its customer under the busy cursor; a box it shows on the way ("Virksomhedsstamdata er ikke
// oprettet." for a customer without business data) shows the arrow while it is open, and the busy cursor is over
// once the customer is open.
TEST_F(Virksomhedsmodul, ABoxShownUnderTheBusyCursorShowsTheArrow) {
  Kunde({});
  std::optional<Qt::CursorShape> underBoks;
  haand.Goer("Virksomhedsstamdata er ikke oprettet.", [&underBoks](QWidget& d) {
    const QCursor* markoer = QApplication::overrideCursor();
    underBoks = markoer == nullptr ? Qt::ArrowCursor : markoer->shape();
    Knap(d, "OK")->click();
  });
  StartVirk(ModulArgumenter());
  ASSERT_TRUE(underBoks.has_value()) << SeteDialoger(haand);
  EXPECT_EQ(*underBoks, Qt::ArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
  SlutVirk();
}

// A customer whose disposition is done and whose one business is foreign: the
// print selection is open to the user, and closing after a change shows the
// notice of what the tax data did not get, which prints.
TEST_F(Virksomhedsmodul, ThePrintSelectionMarksTheOneBusinessAndTheNoticeOfAForeignBusinessPrintsToPdf) {
  const std::string fil = Kunde({"Snedkeren"});
  {
    business::VirkData d;
    business::LaesVirkKunde(fil)->HentVirkData(d);
    d.Virk(1)[VirkRecType::Udenlandsk] = true;
    d.KundeRec.Person(1)[business::Persontype::OverDispOK] = true;
    ASSERT_TRUE(business::GemVirkArbejdsomraade(fil, d, "XYZ"));
  }
  StartVirk(ModulArgumenter());
  QAction* udskriv = Kommando("&Fil", "&Udskriv...");
  ASSERT_NE(udskriv, nullptr);
  ASSERT_TRUE(udskriv->isEnabled());
  bool tilladt = true;
  haand.Goer("Udskriftsvalg", [&tilladt](QWidget& d) {
    Foto("udskriftsvalg");
    QCheckBox* hovedtal = d.findChild<QCheckBox*>(QStringLiteral("p2_1"));
    QCheckBox* kao = d.findChild<QCheckBox*>(QStringLiteral("p4_1"));
    ASSERT_TRUE(hovedtal != nullptr && kao != nullptr);
    tilladt = kao->isEnabled();  // the person uses VSO
    hovedtal->click();
    Knap(d, "Annuller")->click();
  });
  Udloes(*udskriv);
  EXPECT_FALSE(tilladt);

  // The printer's set-up from the menu.
  QAction* printervalg = Kommando("&Fil", "&Printervalg...");
  ASSERT_NE(printervalg, nullptr);
  std::string opsaetning;
  bool printerValg = false;
  haand.Goer("Printeropsætning", [&opsaetning, &printerValg](QWidget& d) {
    opsaetning = d.metaObject()->className();
    printerValg = d.findChild<QComboBox*>(QStringLiteral("printers")) != nullptr;
    if (auto* dlg = qobject_cast<QDialog*>(&d)) dlg->reject();
  });
  Udloes(*printervalg);
  EXPECT_EQ(opsaetning, "QPrintDialog");
  EXPECT_TRUE(printerValg) << "the set-up offers the printers";

  const std::string pdf = folders.root() + "/meddelelse.pdf";
  haand.Goer("Meddelelse", [](QWidget& d) {
    Foto("meddelelse");
    Knap(d, "Print...")->click();
  });
  UdskrivTilFil(haand, pdf);
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  ASSERT_TRUE(fs::exists(pdf));
  // Kept beside the pictures, to be looked at.
  if (const char* foto = std::getenv("QUAREL_E2E_FOTO"))
    fs::copy_file(pdf, std::string(foto) + "/meddelelse.pdf", fs::copy_options::overwrite_existing);
  const std::string tekst = PdfTekst(pdf);
  EXPECT_NE(tekst.find("UDENLANDSKE VIRKSOMHEDER"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("udlandsmodulet"), std::string::npos) << tekst;
  // The one business is marked for its printouts as the selection opened, and
  // that is saved; a box ticked and cancelled is not.
  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  EXPECT_EQ(gemt.KundeRec.PrintVirkValg(1), 1);
  EXPECT_FALSE(gemt.KundeRec.PrintBestValg(1, 2));
}

// The print selection from the menu bar on a real customer: master data and main
// figures printed to the file printer, then the same chosen printouts previewed.
TEST_F(Virksomhedsmodul, TheChosenPrintoutsPrintToPdfAndPreviewFromThePrintSelection) {
  const std::string fil = KundeTilUdskrift();
  StartVirk(ModulArgumenter());
  QAction* udskriv = Kommando("&Fil", "&Udskriv...");
  ASSERT_NE(udskriv, nullptr);
  const std::string pdf = folders.root() + "/virksomhed.pdf";
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    for (const char* navn : {"p1_1", "p2_1"}) {
      QCheckBox* boks = d.findChild<QCheckBox*>(QLatin1String(navn));
      ASSERT_NE(boks, nullptr) << navn;
      ASSERT_TRUE(boks->isEnabled()) << navn;
      if (!boks->isChecked()) boks->click();
    }
    Foto("virk_udskriftsvalg");
    Knap(d, "Udskriv")->click();
  });
  UdskrivTilFil(haand, pdf);
  Udloes(*udskriv);
  ASSERT_TRUE(VentTil(pdf + " written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  FotoPdf(pdf, "virksomhed");
  const std::string tekst = PdfTekst(pdf);
  EXPECT_NE(tekst.find("12 34 56 78"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("Snedkeren A#S"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("HOVEDTAL FRA RESULTAT OG BALANCE"), std::string::npos) << tekst;
  // A fresh installation's printouts carry the default header: the program, the page, the firm and the date.
  EXPECT_EQ(ManglerStandardSidehoved(tekst, std::string(business::kTitelVirk), "Revisorerne"),
            std::vector<std::string>{})
      << tekst;

  // "&Vis" opens the preview of the same printouts; the selection stays open.
  QPointer<QWidget> valg;
  bool vist = false;
  haand.Goer("Udskriftsvalg", [&valg](QWidget& d) {
    valg = &d;
    Knap(d, "Vis")->click();
  });
  haand.Goer("Vis udskrift", [&vist, &valg](QWidget& d) {
    auto* vindue = dynamic_cast<print::windows::TViewForm*>(&d);
    ASSERT_NE(vindue, nullptr) << "the preview is a " << d.metaObject()->className();
    ASSERT_TRUE(VentTil("the preview's pages", [vindue] { return !vindue->Model().PageText.empty(); }));
    vist = true;
    Foto("virk_vis_udskrift");
    vindue->reject();
    QTimer::singleShot(0, [valg] {
      if (valg != nullptr) Knap(*valg, "Annuller")->click();
    });
  });
  Udloes(*udskriv);
  EXPECT_TRUE(VentPaaSvar("Udskriftsvalg"));
  EXPECT_TRUE(vist) << "no preview opened";
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  EXPECT_TRUE(gemt.KundeRec.PrintBestValg(1, 1));
  EXPECT_TRUE(gemt.KundeRec.PrintBestValg(1, 2));
}

// With a default printer on the system, the print dialog's OK prints on the PDF file chosen in
// "Printervalg"; a queue added while the module runs is offered and used.
TEST_F(Virksomhedsmodul, WithADefaultPrinterThePrintDialogPrintsWherePrintervalgChoseAndANewQueueIsUsed) {
  testing::PrivatCups cups("Kontor");
  ASSERT_TRUE(cups.Klar()) << cups.Grund();
  KundeTilUdskrift();
  StartVirk(ModulArgumenter());
  const std::string pdf = folders.root() + "/printervalg.pdf";
  haand.Goer("Printeropsætning", [pdf](QWidget& d) {
    VaelgPrinter(d, FilPrinterNavn(), pdf);
    Knap(d, "OK")->click();
  });
  QAction* printervalg = Kommando("&Fil", "&Printervalg...");
  ASSERT_NE(printervalg, nullptr);
  Udloes(*printervalg);
  const auto udskriv = [this](const std::function<void(QWidget&)>& printdialog) {
    haand.Goer("Udskriftsvalg", [](QWidget& d) {
      QCheckBox* stamoplysninger = d.findChild<QCheckBox*>(QStringLiteral("p1_1"));
      ASSERT_NE(stamoplysninger, nullptr);
      if (!stamoplysninger->isChecked()) stamoplysninger->click();
      Knap(d, "Udskriv")->click();
    });
    haand.Goer("Udskriv", printdialog);
    QAction* punkt = Kommando("&Fil", "&Udskriv...");
    ASSERT_NE(punkt, nullptr);
    ASSERT_TRUE(punkt->isEnabled());
    Udloes(*punkt);
  };
  QString vist;
  udskriv([&vist](QWidget& d) {
    vist = d.findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
    qobject_cast<QDialog*>(&d)->accept();
  });
  ASSERT_TRUE(VentTil(pdf + " written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  EXPECT_EQ(vist, FilPrinterNavn());
  EXPECT_NE(PdfTekst(pdf).find("Snedkeren A#S"), std::string::npos);
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Stamoplysninger");
  EXPECT_TRUE(cups.Job().empty()) << "the default printer got the job";

  ASSERT_TRUE(cups.TilfoejKoe("Ny_printer"));
  udskriv([](QWidget& d) {
    VaelgPrinter(d, QStringLiteral("Ny_printer"));
    qobject_cast<QDialog*>(&d)->accept();
  });
  ASSERT_TRUE(VentTil("a job on the new queue", [&cups] { return !cups.Job("Ny_printer").empty(); }, 60'000));
  EXPECT_NE(PdfTekst(cups.Job("Ny_printer").back()).find("Snedkeren A#S"), std::string::npos);
  EXPECT_TRUE(cups.Job("Kontor").empty());
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
}

// The tax return's lines that the business module fills under the business scheme carry the captions of what
// it writes into them: field 895 the year's relevant withdrawal (the business tax of the year's saving and the
// withdrawal in the order of withdrawal), field 948 the deposit account at the end of the year; and field 230
// (box 144) of the capital-yield scheme the business-cycle reserves taken to income, the total of fields 205,
// 226 and 227.
TEST_F(Virksomhedsmodul, TheSchemeFieldsOfTheBusinessAmountsAreCaptionedByWhatTheModuleWritesThere) {
  Start();
  OpretKunde(*this, "1505601234", "Jens Hansen", "2100", "101");
  Vaelg({"Rediger", "Virksomhedsbeløb"});
  auto* vindue = qobject_cast<tax_forms::TfFirmaInd*>(Hoved().Area()->activeSubWindow());
  ASSERT_NE(vindue, nullptr);
  for (const auto& [felt, tekst] : std::vector<std::pair<std::int16_t, std::string>>{
           {895, "Årets relevante hævning"}, {948, "Indskudskonto ultimo"}, {1230, "Hævet konjunkturudligning i alt"}}) {
    const auto plads = vindue->Input().FindRaekke(felt);
    ASSERT_TRUE(plads.has_value()) << felt;
    EXPECT_EQ(vindue->Grid(plads->Side).Text(plads->Raekke, 0), tekst) << felt;
    if (auto* sider = vindue->findChild<QTabWidget*>()) sider->setCurrentIndex(plads->Side);
  }
  Foto("virksomhedsbeloeb_vso");
}

TEST_F(Virksomhedsmodul, TheTaxModuleRunsItAndReloadsTheFlagsItWrote) {
  Start();
  OpretKunde(*this, "1505601234", "Jens Hansen", "2100", "101");
  // The module works on a saved customer: the new one is given its number
  // first.
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "", "4711");
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  ASSERT_TRUE(Hoved().Model().FKundeAaben);
  // The business module opens the customer in a process of its own, where no
  // hand answers; once it has saved, the session ends it, which closes it as a
  // user's close does.
  QTimer stop;
  bool stoppet = false;
  QObject::connect(&stop, &QTimer::timeout, [&] {
    const auto koerende = platform::channelPeers("QuarelVirk2014");
    if (koerende.empty() || stoppet) return;
    std::unique_ptr<business::TPrvdVirkKundeObj> gemt;
    try {
      gemt = business::LaesVirkKunde(cd::KundeFilSti());
    } catch (const std::exception&) {}
    if (!gemt) return;
    ::kill(static_cast<pid_t>(koerende.front().pid), SIGTERM);
    stoppet = true;
  });
  stop.start(500);
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) {
    if (QAbstractButton* nej = Knap(d, "Nej")) nej->click();
  });
  Vaelg({"Rediger", "Start virksomhedsmodul"});
  stop.stop();
  EXPECT_TRUE(stoppet) << "the module never ran";
  // The file the module saved at its opening is read back: its mark of a run is
  // the tax module's now.
  ASSERT_NE(cd::KundeDataObj(), nullptr);
  EXPECT_EQ(cd::KundeDataObj()->KundeObj().VirkOverfoert, 1);
  // The customer has no named business yet: nothing waits for a disposition.
  EXPECT_EQ(cd::KundeDataObj()->KundeObj().DispositionGennemfoert, 1);
  EXPECT_FALSE(haand.HarSet("Virksomhedsmodulet blev"));
}

// The help, the tool bar and the system information of the main window: the help menu with the support mail and
// the module's online links, the tool buttons with the printer and the portal search, the build options, F1 and
// the help menu on an input screen, and F1 on a menu.
TEST_F(Virksomhedsmodul, TheHelpMenuMailsTheSupportAndOpensTheModulesLinksAndTheToolBarPrintsAndSearches) {
  const std::string indst = Programmappe() + "/Indstillinger";
  base::IniWriteStr(indst + "/Quarel.ini", "Support", "Email", "support@quarel.test");
  base::IniWriteStr(indst + "/Quarel.ini", "Online", "Portal", "https://portal.quarel.test");
  quarel::testing::writeFileBytes(
      indst + "/onlinelinks.xml",
      "<links version=\"1.0\">"
      "<program navn=\"regnskabsmodul\"><link tekst=\"Årsrapporter\" url=\"https://a.test/aar\"/></program>"
      "<program navn=\"virksomhedsmodul\"><link tekst=\"Virksomhedsordningen\" url=\"https://a.test/vso\"/>"
      "</program></links>");
  Kunde({"Snedkeren"});
  StartVirk(ModulArgumenter());
  business::TMainForm& h = virk->Hovedvindue();

  QAction* kontakt = MenupunktI(*virk->Hovedvindue().menuBar(), {"Hjælp", "Kontakt support"});
  ASSERT_NE(kontakt, nullptr);
  std::vector<std::string> hjaelp;
  for (QAction* a : qobject_cast<QMenu*>(kontakt->parent())->actions())
    if (a->isVisible()) hjaelp.push_back(a->isSeparator() ? "-" : a->text().remove(QLatin1Char('&')).toStdString());
  EXPECT_EQ(hjaelp, (std::vector<std::string>{"Hjælp til Virksomhedsmodulet", "Support", "Sidste nyt",
                                              "Kontakt support", "-", "Systeminformation", "-", "Om programmet...",
                                              "-", "Quarel:Zori på internettet", "-", "Virksomhedsordningen"}));
  ASSERT_TRUE(kontakt->isEnabled());
  Udloes(*kontakt);
  EXPECT_TRUE(HarOverdraget("mailto:support@quarel.test"));
  Udloes(*MenupunktI(*virk->Hovedvindue().menuBar(), {"Hjælp", "Virksomhedsordningen"}));
  EXPECT_TRUE(HarOverdraget("https://a.test/vso"));

  // The tool bar: the printer after the master data, the portal search before the help and the end.
  std::vector<std::string> knapper;
  QAction* soeg = nullptr;
  for (QAction* a : h.findChild<QToolBar*>(QStringLiteral("tbaSDI"))->actions()) {
    if (!a->isVisible() || a->isSeparator()) continue;
    knapper.push_back(a->toolTip().toStdString());
    if (a->objectName() == QStringLiteral("tbSearchQuarel")) soeg = a;
  }
  EXPECT_EQ(knapper, (std::vector<std::string>{"Virksomhedsstamdata", "Udskriv til printer", "Basisoplysninger",
                                               "Virksomhedsskema", "Hovedtal", "Ejendomsoplysninger",
                                               "VSO-oplysninger", "KAO-oplysninger", "VSO overskudsdisponering",
                                               "KAO overskudsdisponering", "PSL overskudsdisponering",
                                               "Ultimospecifikationer", "Skatteberegning", "Simulering valg",
                                               "Simulering medarb. ægtefælle", "Arrangér vinduer",
                                               "Luk aktivt vindue", "Quarel Søg ...", "Hjælp",
                                               "Afslut virksomhedsmodul"}));
  Foto("virk_vaerktoej");
  ASSERT_NE(soeg, nullptr);
  haand.Goer("Søg faglig information", [](QWidget& d) {
    Skriv(d, "eSoegeord", "virksomhedsordning");
    Knap(d, "OK")->click();
  });
  Udloes(*soeg);
  EXPECT_TRUE(
      HarOverdraget("https://portal.quarel.test/contentredirect.aspx?action=search&searchvalue=virksomhedsordning"));
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  SlutVirk();
}

TEST_F(Virksomhedsmodul, TheSystemInformationTellsTheBuildOptions) {
  Kunde({"Snedkeren"});
  StartVirk(ModulArgumenter());
  std::vector<std::string> raekke;
  haand.Goer("Systeminformation", [&raekke](QWidget& d) {
    for (QTableWidget* t : d.findChildren<QTableWidget*>())
      for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) != nullptr && t->item(r, 0)->text() == QStringLiteral("Byggeindstillinger"))
          raekke = {t->item(r, 0)->text().toStdString(), t->item(r, 1)->text().toStdString()};
    Knap(d, "Luk")->click();
  });
  Udloes(*MenupunktI(*virk->Hovedvindue().menuBar(), {"Hjælp", "Systeminformation"}));
  ASSERT_EQ(raekke.size(), 2u);
  EXPECT_NE(raekke[1].find(" bit"), std::string::npos) << raekke[1];
  EXPECT_TRUE(raekke[1].starts_with("Udgivelsesudgave") || raekke[1].starts_with("Fejlsøgningsudgave")) << raekke[1];
  SlutVirk();
}

// "Om programmet..." lists the module itself first, then the installed tax and accounting modules, each with the
// version and build of its program file in the program folder.
TEST_F(Virksomhedsmodul, TheAboutBoxListsTheModuleThenTheInstalledModulesWithTheirBuilds) {
  Kunde({"Snedkeren"});
  // The folder's programs are links to the build's files: they go before a stand-in is written.
  fs::remove(Programmappe() + "/QuarelRada2014");
  testing::writeFileBytes(Programmappe() + "/QuarelRada2014", testing::programFileWithVersion("2.0.3.17"));
  fs::remove(Programmappe() + "/QuarelPR2014");
  StartVirk(ModulArgumenter());
  std::vector<std::string> linjer;
  QImage billede;
  haand.Goer("Om ", [&linjer, &billede](QWidget& d) {
    auto* boks = dynamic_cast<ui::TfAbout*>(&d);
    ASSERT_NE(boks, nullptr);
    for (const QString& t : boks->ExtraLines()) linjer.push_back(t.toStdString());
    billede = boks->Picture()->pixmap().toImage();
    Foto("virk_om");
    Knap(d, "OK")->click();
  });
  Udloes(*MenupunktI(*virk->Hovedvindue().menuBar(), {"Hjælp", "Om programmet..."}));
  // The module's own picture beside the lines, not the tax module's nor none.
  EXPECT_FALSE(billede.isNull()) << "the about box shows no picture";
  EXPECT_NE(billede, SkattemodulOmBillede()) << "the about box shows the tax module's picture";
  ASSERT_EQ(linjer.size(), 2u) << SeteDialoger(haand);
  EXPECT_TRUE(linjer[0].starts_with("Virksomhedsmodul version ") && linjer[0].find(" build ") != std::string::npos)
      << linjer[0];
  EXPECT_EQ(linjer[1], "Skattemodul version 2.03 build 17");
  SlutVirk();
}

// F1 and the help menu on the basis screen give the screen's help; without a screen the module's; F1 on an open
// menu its topic.
TEST_F(Virksomhedsmodul, TheCurrentScreenAnswersTheHelpAndAMenuAnswersF1WithItsTopic) {
  Kunde({"Snedkeren"});
  StartVirk(ModulArgumenter());
  haand.Altid("Der findes ingen hjælp til emne", "OK");
  business::TMainForm& h = virk->Hovedvindue();
  QAction* basis = MenupunktI(*virk->Hovedvindue().menuBar(), {"Rediger", "Basisoplysninger"});
  ASSERT_NE(basis, nullptr);
  ASSERT_TRUE(basis->isEnabled());
  Udloes(*basis);
  ASSERT_TRUE(VentTil("the basis screen in front", [&h] { return h.Area()->activeSubWindow() != nullptr; }));
  QMdiSubWindow* skaerm = h.Area()->activeSubWindow();
  ASSERT_TRUE(
      VentTil("the focus in the basis screen", [skaerm] { return skaerm->isAncestorOf(QApplication::focusWidget()); }));
  Tryk(Qt::Key_F1);
  ASSERT_TRUE(VentTil("the screen's help topic", [this] { return VisteHjaelpeemner(haand).size() == 1; }));
  Udloes(*MenupunktI(*virk->Hovedvindue().menuBar(), {"Hjælp", "Hjælp til Virksomhedsmodulet"}));
  ASSERT_TRUE(
      VentTil("the screen's help topic from the menu", [this] { return VisteHjaelpeemner(haand).size() == 2; }));
  skaerm->close();
  ASSERT_TRUE(VentTil("the basis screen closed", [&h] { return h.Area()->subWindowList().isEmpty(); }));
  Udloes(*MenupunktI(*virk->Hovedvindue().menuBar(), {"Hjælp", "Hjælp til Virksomhedsmodulet"}));
  ASSERT_TRUE(VentTil("the module's help topic", [this] { return VisteHjaelpeemner(haand).size() == 3; }));

  // "&Datahåndtering" opened, F1 on it.
  QAction* data = MenupunktI(*virk->Hovedvindue().menuBar(), {"Datahåndtering"});
  ASSERT_NE(data, nullptr);
  QMenu* menu = data->menu();
  ASSERT_NE(menu, nullptr);
  menu->popup(h.mapToGlobal(QPoint(300, 20)));
  ASSERT_TRUE(VentTil("the menu open", [menu] { return menu->isVisible(); }));
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(menu, &f1);
  ASSERT_TRUE(VentTil("the menu's help topic", [this] { return VisteHjaelpeemner(haand).size() == 4; }));
  EXPECT_FALSE(menu->isVisible());
  // The basis screen's rows have no numbers of their own: the screen's 2200 for both kinds of request.
  EXPECT_EQ(VisteHjaelpeemner(haand), (std::vector<int>{2200, 2200, 110, 53650}));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  SlutVirk();
}

}  // namespace
}  // namespace quarel::e2e
