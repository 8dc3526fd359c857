// The accounting module's print choice "Udskriftsvalg" through the program's own start-up on a real
// customer, the stand-in tax module answering the calculation: one RTF file with the front page's text
// merged in and the footer's page fields, and the printout on the PDF file printer.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "accounting/income_items.h"
#include "accounting/shell/pr_start.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/windows/pr_main_form.h"
#include "accounting/windows/regnskabsmodul_start.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "platform/temp_files.h"
#include "print/kw_printer.h"
#include "print/prt_he_fo.h"
#include "print/windows/view_print.h"
#include "support/privat_cups.h"
#include "support/temp_dir.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

// The customer's front page: its name and CPR number from the print codes.
const char* const kForside =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0\\fs20 Forside for %NAVN% (%CPRNR%)\\par}";

class Udskriftsvalg : public PRModulE2E {
 protected:
  void Kunde() {
    SkrivKunde(2);
    // The front page among the standard texts beside the program.
    fs::create_directories(accounting::PrintDefTeksterMappe(Programmappe()));
    quarel::testing::writeFileBytes(accounting::PrintDefTeksterMappe(Programmappe()) + "/Forside.rtf", kForside);
    // The footer: the page number and the page count on every page.
    print::TPrintFooterDlg fod;
    fod.FileName = Programmappe() + "/Indstillinger/FootPR14.dat";
    fod.LoadFromFile();
    print::TPrintDlg::ResetCells(fod.PrtCellsPageOne);
    print::TPrintDlg::ResetCells(fod.PrtCellsRemainPages);
    fod.PrtCellsPageOne[0].Text = fod.PrtCellsRemainPages[0].Text = "Side %Side% af %Sider ialt%";
    fod.IncludeLinePageOne = fod.IncludeLineRemainPages = {true, false, false};
    fod.SaveToFile();
  }
  // "Udskriftsvalg" from the menu bar with the customer's text and person 1's income statement chosen; then
  // the button.
  void VaelgOgTryk(const char* knap) {
    haand.Goer("Udskriftsvalg", [knap](QWidget& d) {
      Foto("udskriftsvalg");
      auto* alle = d.findChild<QListWidget*>(QStringLiteral("ListAll"));
      ASSERT_NE(alle, nullptr);
      for (const char* navn : {"Indkomstopgørelse - Person 1", "STD-Forside"}) {
        const auto fundne = alle->findItems(QString::fromUtf8(navn), Qt::MatchExactly);
        ASSERT_EQ(fundne.size(), 1) << navn;
        alle->clearSelection();
        fundne.front()->setSelected(true);
        d.findChild<QPushButton*>(QStringLiteral("AddSpdBtn"))->click();
      }
      auto* udskriv = d.findChild<QPushButton*>(QString::fromLatin1(knap));
      ASSERT_NE(udskriv, nullptr);
      ASSERT_TRUE(udskriv->isEnabled());
      QTimer::singleShot(0, udskriv, &QPushButton::click);
    });
    QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), {"Fil", "Udskriv..."});
    ASSERT_NE(punkt, nullptr);
    ASSERT_TRUE(punkt->isEnabled());
    Udloes(*punkt);
  }
  // Every "QV_" file below the folder.
  static int QVFiler(const std::string& mappe) {
    int n = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(mappe, ec), slut; !ec && it != slut; it.increment(ec))
      if (it->path().filename().string().rfind("QV_", 0) == 0) ++n;
    return n;
  }
};

TEST_F(Udskriftsvalg, SkrivRTFWritesOneFileWithTheTextMergedAndThePrintoutGoesToThePdfPrinter) {
  Kunde();
  MedSkattemodul();
  StartPR();

  const std::string ud = folders.root() + "/rtf";
  fs::create_directories(ud);
  const std::string rtf = ud + "/Jens.rtf";
  haand.Goer("Angiv filnavn til RTF fil", [rtf](QWidget& d) {
    auto* dialog = qobject_cast<QFileDialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(rtf));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  VaelgOgTryk("RTFBtn");
  ASSERT_TRUE(VentPaaSvar("Udskriftsvalg", 30'000));
  ASSERT_TRUE(VentTil(rtf + " written", [&] { return fs::exists(rtf); }, 30'000));
  const std::string tekst = quarel::testing::readFileBytes(rtf);
  // The codes filled: the name (Danish letters as RTF escapes) and the CPR number.
  EXPECT_EQ(tekst.find("%CPRNR%"), std::string::npos);
  EXPECT_NE(tekst.find("Forside for Jens \\'C6r\\'F8 (150560-1234)"), std::string::npos)
      << tekst.substr(tekst.find("Forside") == std::string::npos ? 0 : tekst.find("Forside"), 300);
  EXPECT_NE(tekst.find("Side \\chpgn  af {\\field{\\*\\fldinst {\\cgrid0  NUMPAGES }}}"), std::string::npos);
  EXPECT_EQ(tekst.find("bkmkstart"), std::string::npos);
  // The one file, nothing beside it, and no text's file left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(ud), fs::directory_iterator()), 1);
  EXPECT_EQ(QVFiler(platform::runTempFolder()), 0);
  EXPECT_EQ(QVFiler(fs::temp_directory_path().string()), 0);
  EXPECT_GE(skat->Anmodninger(), 1);

  // The same choice, kept with the customer, to the PDF printer.
  const std::string pdf = folders.root() + "/udskrift.pdf";
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    auto* valgte = d.findChild<QListWidget*>(QStringLiteral("ListPrint"));
    ASSERT_NE(valgte, nullptr);
    ASSERT_EQ(valgte->count(), 2);
    QTimer::singleShot(0, d.findChild<QPushButton*>(QStringLiteral("UdskrivBtn")), &QPushButton::click);
  });
  UdskrivTilFil(haand, pdf);
  QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), {"Fil", "Udskriv..."});
  ASSERT_NE(punkt, nullptr);
  Udloes(*punkt);
  ASSERT_TRUE(VentPaaSvar("Udskriftsvalg", 60'000));
  ASSERT_TRUE(VentTil(pdf + " printed", [&] { return fs::exists(pdf); }, 60'000));
  ASSERT_TRUE(VentTil("the printout's text", [&] { return PdfTekst(pdf).find("Jens") != std::string::npos; }, 10'000));
  EXPECT_NE(PdfTekst(pdf).find("Forside for Jens Ærø (150560-1234)"), std::string::npos) << PdfTekst(pdf);
  if (const char* foto = std::getenv("QUAREL_E2E_FOTO"))
    fs::copy_file(pdf, std::string(foto) + "/udskriftsvalg.pdf", fs::copy_options::overwrite_existing);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty());
}

// "&Printervalg" in the dialog chooses the printer the next printout goes to; "&Hjælp" asks for the dialog's help.
TEST_F(Udskriftsvalg, PrintervalgChoosesThePrinterAndHjaelpAsksForTheDialogsHelp) {
  Kunde();
  StartPR();
  const std::string pdf = folders.root() + "/valgt.pdf";
  haand.Goer("Printeropsætning", [pdf](QWidget& d) {
    Foto("printeropsaetning");
    VaelgPrinter(d, FilPrinterNavn(), pdf);
    qobject_cast<QDialog*>(&d)->accept();
  });
  haand.Svar("emne 4400", "OK");
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    QPointer<QWidget> dialog(&d);
    QTimer::singleShot(0, &d, [dialog] {
      for (const char* knap : {"PrtValgBtn", "KWHelpBtn1", "CancelBtn"}) {
        auto* k = dialog ? dialog->findChild<QPushButton*>(QString::fromLatin1(knap)) : nullptr;
        ASSERT_NE(k, nullptr) << knap;
        k->click();
      }
    });
  });
  QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), {"Fil", "Udskriv..."});
  ASSERT_NE(punkt, nullptr);
  Udloes(*punkt);
  ASSERT_TRUE(VentPaaSvar("Udskriftsvalg", 30'000));
  EXPECT_TRUE(haand.HarSet("Der findes ingen hjælp til emne 4400."));
  EXPECT_EQ(print::KWPrinter().GetOutputFile(), pdf);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty());
}

// "&Vis udskrift...": the statements of the customer's persons and the customer's own texts; a text and a
// statement (with the tax module's answer) each open the preview on their first page, with no message between.
// With a default printer on the system, the print dialog's OK prints on the PDF file chosen with
// "&Printervalg"; a queue added while the module runs is offered and used.
TEST_F(Udskriftsvalg, WithADefaultPrinterOkPrintsWherePrintervalgChoseAndANewQueueIsUsed) {
  testing::PrivatCups cups("Kontor");
  ASSERT_TRUE(cups.Klar()) << cups.Grund();
  Kunde();
  MedSkattemodul();
  StartPR();
  const std::string pdf = folders.root() + "/printervalg.pdf";
  const auto udskriv = [this](bool printervalg, const std::function<void(QWidget&)>& printdialog) {
    haand.Goer("Udskriftsvalg", [printervalg](QWidget& d) {
      auto* alle = d.findChild<QListWidget*>(QStringLiteral("ListAll"));
      ASSERT_NE(alle, nullptr);
      const auto fundne = alle->findItems(QString::fromUtf8("Indkomstopgørelse - Person 1"), Qt::MatchExactly);
      if (!fundne.empty()) {
        alle->clearSelection();
        fundne.front()->setSelected(true);
        d.findChild<QPushButton*>(QStringLiteral("AddSpdBtn"))->click();
      }
      QPointer<QWidget> dialog(&d);
      QTimer::singleShot(0, &d, [dialog, printervalg] {
        for (const char* knap : {printervalg ? "PrtValgBtn" : nullptr, "UdskrivBtn"})
          if (knap != nullptr && dialog != nullptr) dialog->findChild<QPushButton*>(QString::fromLatin1(knap))->click();
      });
    });
    haand.Goer("Udskriv", printdialog);
    QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), {"Fil", "Udskriv..."});
    ASSERT_NE(punkt, nullptr);
    Udloes(*punkt);
    ASSERT_TRUE(VentPaaSvar("Udskriftsvalg", 30'000));
    ASSERT_TRUE(VentPaaSvar("Udskriv", 30'000));
  };
  haand.Goer("Printeropsætning", [pdf](QWidget& d) {
    VaelgPrinter(d, FilPrinterNavn(), pdf);
    Knap(d, "OK")->click();
  });
  QString vist;
  udskriv(true, [&vist](QWidget& d) {
    vist = d.findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
    qobject_cast<QDialog*>(&d)->accept();
  });
  ASSERT_TRUE(VentTil(pdf + " written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  EXPECT_EQ(vist, FilPrinterNavn());
  EXPECT_NE(PdfTekst(pdf).find("Indkomstopgørelse for 2014"), std::string::npos) << PdfTekst(pdf);
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Indkomstopgørelse - Person 1");
  EXPECT_TRUE(cups.Job().empty()) << "the default printer got the job";

  ASSERT_TRUE(cups.TilfoejKoe("Ny_printer"));
  udskriv(false, [](QWidget& d) {
    VaelgPrinter(d, QStringLiteral("Ny_printer"));
    qobject_cast<QDialog*>(&d)->accept();
  });
  ASSERT_TRUE(VentTil("a job on the new queue", [&cups] { return !cups.Job("Ny_printer").empty(); }, 60'000));
  EXPECT_TRUE(cups.Job("Kontor").empty());
  EXPECT_TRUE(haand.UbrugteRegler().empty());
}

TEST_F(Udskriftsvalg, VisUdskriftShowsTheCustomersTextAndAStatementInThePreview) {
  SkrivKunde(2);
  {
    accounting::TPrvdPRKundeObj blok;
    auto& tekster = blok.GetRKunde().TeksterList;
    tekster = std::make_unique<base::TObjStringList>();
    tekster->AddObject("Aftale", std::make_unique<base::TObjString>(
                                     "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Aftale med %NAVN%\\par}"));
    ASSERT_TRUE(accounting::GemPRKundeBlok(Fil(), blok));
  }
  MedSkattemodul();
  StartPR();

  std::vector<std::string> liste;
  std::vector<std::string> sider;
  const auto vaelg = [&liste](const char* navn) {
    return [&liste, navn](QWidget& d) {
      auto* l = d.findChild<QListWidget*>(QStringLiteral("ListBox1"));
      ASSERT_NE(l, nullptr) << "the list is a " << d.metaObject()->className();
      liste.clear();
      for (int i = 0; i < l->count(); ++i) liste.push_back(l->item(i)->text().toStdString());
      const auto fundne = l->findItems(QString::fromUtf8(navn), Qt::MatchExactly);
      ASSERT_EQ(fundne.size(), 1) << navn;
      l->setCurrentItem(fundne.front());
      QTimer::singleShot(0, d.findChild<QPushButton*>(QStringLiteral("VisBtn")), &QPushButton::click);
    };
  };
  const auto preview = [&sider](QWidget& d) {
    auto* vindue = dynamic_cast<print::windows::TViewForm*>(&d);
    ASSERT_NE(vindue, nullptr) << "the preview is a " << d.metaObject()->className();
    ASSERT_TRUE(VentTil("the preview's first page", [vindue] { return !vindue->Model().PageText.empty(); }));
    sider.push_back(vindue->Model().PageText);
    Foto("vis_udskrift_pr" + std::to_string(sider.size()));
    vindue->reject();
  };
  for (const char* navn : {"Aftale", "Indkomstopgørelse - Person 1"}) {
    haand.Goer("Vis udskrift", vaelg(navn));
    haand.Goer("Vis udskrift", preview);
    QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), {"Fil", "Vis udskrift..."});
    ASSERT_NE(punkt, nullptr);
    ASSERT_TRUE(punkt->isEnabled());
    Udloes(*punkt);
    ASSERT_TRUE(VentPaaSvar("Vis udskrift", 30'000)) << navn;
    // The choice of printouts, should it stay under its preview, closes with it before the next one.
    ASSERT_TRUE(VentTil("the choice of printouts closed", [] { return QApplication::activeModalWidget() == nullptr; }))
        << navn;
  }
  EXPECT_EQ(liste, (std::vector<std::string>{"Indkomstopgørelse - Person 1", "Formueopgørelse - Person 1",
                                             "Kapitalforklaring - Person 1", "Aftale"}));
  ASSERT_EQ(sider.size(), 2u);
  for (const std::string& side : sider) EXPECT_EQ(side.rfind("Side 1 / ", 0), 0u) << side;
  EXPECT_GE(skat->Anmodninger(), 1);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty());
}

// "&Udskriv..." and "&Vis udskrift..." print what the input windows hold once they have closed: while a wage
// line without a valid SK number keeps its window open with its message, neither dialog opens; once the line
// is mended the window closes before the print choice comes.
TEST_F(Udskriftsvalg, UdskrivAndVisUdskriftCloseTheInputWindowsFirstAndOpenNothingWhileOneRefusesItsLines) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  Udloes(*MenupunktI(*h.menuBar(), {"Rediger", "Personlig indkomst"}));
  ASSERT_TRUE(VentTil("the wages' list in front with the focus in its lines",
                      [this] { return Aaben() != nullptr && Aaben()->InputView().hasFocus(); }));
  accounting::windows::TfIndListe& v = *Aaben();
  ui::GridModel& g = v.Model().Input();
  // A wage typed without its SK number.
  Tast("Løn");
  ASSERT_TRUE(g.SetCurrent(1, 2));
  Tast("250000");
  Tryk(Qt::Key_Return);
  for (const char* punkt : {"Udskriv...", "Vis udskrift..."}) {
    haand.Svar("Ugyldigt SK-nr.", "OK");
    QAction* a = MenupunktI(*h.menuBar(), {"Fil", punkt});
    ASSERT_NE(a, nullptr) << punkt;
    Udloes(*a);
    ASSERT_TRUE(VentPaaSvar("Ugyldigt SK-nr.")) << punkt;
    EXPECT_TRUE(haand.UbrugteRegler().empty()) << punkt << ": the window's check was not shown";
    EXPECT_EQ(Aaben(), &v) << punkt;
    EXPECT_EQ(g.CurrentCol(), 1) << punkt;
  }
  EXPECT_FALSE(haand.HarSet("Udskriftsvalg"));
  EXPECT_FALSE(haand.HarSet("Vis udskrift"));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;

  // Mended, the line passes: the window is closed when the print choice opens.
  Tast("202");
  Tryk(Qt::Key_Return);
  bool lukket = false;
  haand.Goer("Udskriftsvalg", [this, &lukket](QWidget& d) {
    lukket = Aaben() == nullptr;
    qobject_cast<QDialog*>(&d)->reject();
  });
  Udloes(*MenupunktI(*h.menuBar(), {"Fil", "Udskriv..."}));
  ASSERT_TRUE(VentPaaSvar("Udskriftsvalg"));
  EXPECT_TRUE(lukket);

  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  EXPECT_EQ(blok->GetRKunde().GetPerson(1).LonIndkList->ItemAs<accounting::TLonIndkObj>(1).SkNr, 202);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
}

}  // namespace
}  // namespace quarel::e2e
