// The business printouts of the accounting module through its own start-up: a customer linked to the business module
// with one business of person 1 under the business scheme; the print choice "Udskriftsvalg" offers the person's
// printouts, and the overview and the accounts go to the PDF file printer.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "accounting/shell/pr_kunde.h"
#include "accounting/statements/stmt_spec.h"
#include "business/virk_blok.h"
#include "customer_data/skat_kunde.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "support/temp_dir.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using business::Persontype;
using business::S569Type;
using business::VirkRecType;

class VirkUdskrifter : public PRModulE2E {
 protected:
  // A single person whose tax data link the business module, and the module's block: the person under the business
  // scheme with a contribution account, one business on the detailed account schema.
  void Kunde() {
    SkrivKunde(2);
    auto skatBlok = customer_data::LaesSkatKundeBlok(Fil());
    ASSERT_NE(skatBlok, nullptr);
    skatBlok->KundeObj().VirkActive = 1;
    ASSERT_TRUE(customer_data::GemSkatKundeBlok(Fil(), *skatBlok));

    business::VirkData data;
    auto p = data.KundeRec.Person(1);
    p[Persontype::UseVOiAar] = 1;
    p[Persontype::PersonHarVirks] = true;
    p[Persontype::OverDisp][business::OverDispType::IndsKtoPri] = 250000;
    p[Persontype::OverDisp][business::OverDispType::IndsKtoIndskud] = 10000;
    p[Persontype::OverDisp][business::OverDispType::VIndsKtoU] = 260000;
    VirkRecType& v = data.TilfoejVirk();
    v[VirkRecType::VirkNavn] = "Smedien Ærø";
    v[VirkRecType::UnikNr] = 1;
    v[VirkRecType::Driftleder] = 1;
    v[VirkRecType::Skema569] = 2;
    v[business::Inde(VirkRecType::S569, S569Type::DriftsResultat1)] = 812000;
    v[business::Inde(VirkRecType::S569, S569Type::Sum1)] = 310000;
    business::TPrvdVirkKundeObj blok;
    blok.GemVirkData(data);
    ASSERT_TRUE(business::GemVirkKunde(Fil(), blok));
  }
};

TEST_F(VirkUdskrifter, ThePrintChoiceOffersThePersonsPrintoutsAndPrintsThemToPdf) {
  Kunde();
  MedSkattemodul();
  StartPR();

  std::vector<std::string> tilgaengelige;
  haand.Goer("Udskriftsvalg", [&tilgaengelige](QWidget& d) {
    Foto("virk_udskriftsvalg");
    auto* alle = d.findChild<QListWidget*>(QStringLiteral("ListAll"));
    ASSERT_NE(alle, nullptr);
    for (int i = 0; i < alle->count(); ++i) tilgaengelige.push_back(alle->item(i)->text().toStdString());
    for (const char* navn : {"VSO Overblik Person 1", "Virksomhedsregnskab Person 1"}) {
      const auto fundne = alle->findItems(QString::fromUtf8(navn), Qt::MatchExactly);
      ASSERT_EQ(fundne.size(), 1) << navn;
      alle->clearSelection();
      fundne.front()->setSelected(true);
      d.findChild<QPushButton*>(QStringLiteral("AddSpdBtn"))->click();
    }
    QTimer::singleShot(0, d.findChild<QPushButton*>(QStringLiteral("UdskrivBtn")), &QPushButton::click);
  });
  const std::string pdf = folders.root() + "/virk.pdf";
  UdskrivTilFil(haand, pdf);
  QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), {"Fil", "Udskriv..."});
  ASSERT_NE(punkt, nullptr);
  ASSERT_TRUE(punkt->isEnabled());
  Udloes(*punkt);
  ASSERT_TRUE(VentTil("the print selection answered and " + pdf + " printed",
                      [&] { return haand.Besvaret("Udskriftsvalg") && fs::exists(pdf); }, 60'000))
      << SeteDialoger(haand);

  // The printouts of a person under the business scheme, never the common part's; none for the absent person 2.
  for (const char* navn : {"Virksomhedsregnskab Person 1", "VSO Overblik Person 1", "VSO Resultatskema Person 1"})
    EXPECT_EQ(std::count(tilgaengelige.begin(), tilgaengelige.end(), navn), 1) << navn;
  for (const char* navn : {"Virksomhedsregnskab Fælles", "VSO Overblik Fælles", "VSO Resultatskema Fælles",
                           "Virksomhedsregnskab Person 2", "VSO Overblik Person 2"})
    EXPECT_EQ(std::count(tilgaengelige.begin(), tilgaengelige.end(), navn), 0) << navn;

  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty());
  // The headings and pages of the printouts come from the note classes' pages.
  if (accounting::SpecPages() == nullptr) GTEST_SKIP() << "the printouts' pages come with the note classes";

  ASSERT_TRUE(VentTil("the printout's text in " + pdf,
                      [&] { return PdfTekst(pdf).find("Virksomhedsordningen") != std::string::npos; }, 10'000))
      << PdfTekst(pdf);
  const std::string tekst = PdfTekst(pdf);
  if (const char* foto = std::getenv("QUAREL_E2E_FOTO"))
    fs::copy_file(pdf, std::string(foto) + "/virk_udskrifter.pdf", fs::copy_options::overwrite_existing);
  // Each printout's heading from the definition: its title and the person's name.
  EXPECT_NE(tekst.find("Virksomhedsordningen, Jens Ærø"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("Regnskabsoplysninger for virksomhed, Jens Ærø"), std::string::npos) << tekst;

  // "Skriv RTF" of the same choice, kept with the customer: one file with the same headings.
  const std::string rtf = folders.root() + "/virk.rtf";
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    auto* valgte = d.findChild<QListWidget*>(QStringLiteral("ListPrint"));
    ASSERT_NE(valgte, nullptr);
    ASSERT_EQ(valgte->count(), 2);
    QTimer::singleShot(0, d.findChild<QPushButton*>(QStringLiteral("RTFBtn")), &QPushButton::click);
  });
  haand.Goer("Angiv filnavn til RTF fil", [rtf](QWidget& d) {
    auto* dialog = qobject_cast<QFileDialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(rtf));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  Udloes(*punkt);
  ASSERT_TRUE(VentTil("the print selection answered and " + rtf + " written",
                      [&] { return haand.Besvaret("Udskriftsvalg") && fs::exists(rtf); }, 30'000))
      << SeteDialoger(haand);
  const std::string rtfTekst = quarel::testing::readFileBytes(rtf);
  EXPECT_NE(rtfTekst.find("Virksomhedsordningen, Jens \\'C6r\\'F8"), std::string::npos);
  EXPECT_NE(rtfTekst.find("Regnskabsoplysninger for virksomhed, Jens \\'C6r\\'F8"), std::string::npos);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty());

  // The overview's blocks in order, then the accounts of the business under its name.
  std::size_t fra = 0;
  for (const char* titel :
       {"Skattemæssigt resultat", "Overskudsdisponering", "Årets relevante hævning", "Årets opsparede overskud",
        "Opsparet overskud ekskl. virksomhedsskat", "Indskudskonto", "Kapitalafkastgrundlag primo",
        "Kapitalafkastgrundlag ultimo", "Beregning af kapitalafkast", "Smedien Ærø", "Resultatopgørelse",
        "Nettoomsætning", "812.000", "Regnskabsmæssigt resultat", "310.000"}) {
    const std::size_t p = tekst.find(titel, fra);
    ASSERT_NE(p, std::string::npos) << titel << "\n" << tekst;
    fra = p;
  }
  EXPECT_NE(tekst.find("260.000"), std::string::npos);  // the contribution account at the end of the year
  for (const char* titel : {"Beregning af kapitalafkast", "Smedien \\'C6r\\'F8", "Resultatopg\\'F8relse"})
    EXPECT_NE(rtfTekst.find(titel), std::string::npos) << titel;
}

}  // namespace
}  // namespace quarel::e2e
