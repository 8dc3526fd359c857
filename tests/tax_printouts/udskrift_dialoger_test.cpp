// The logic of "Udskriftsvalg" and "Vis udskrift" on real customers, without a screen.
#include "tax_printouts/udskrift_dialoger.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tax_calc/core/calc_context.h"
#include "tax_printouts/kto_tekstfil.h"
#include "tax_printouts/udskrift_koersel.h"

namespace quarel::tax_printouts {
namespace {

using V = Valg;

// Returns a changed copy of `sd` with the death recorded; the caller's data stay as they were.
customer_data::StamdataRecType Afdoed(customer_data::StamdataRecType sd, customer_data::Afdoede hvem,
                                      customer_data::Boskifte skifte) {
  sd.SetDodPerson(hvem);
  sd.SetDodSkifte(skifte);
  // The enum's number for a single person is one above the person number, so 2 sets the date of
  // person 1 and 3 that of person 2. Begge sets both dates.
  for (int p = 1; p <= 2; ++p)
    if (hvem == customer_data::Afdoede::Begge || static_cast<int>(hvem) == p + 1)
      sd.SetDoedDato(p, base::DMYToDayNo(30, 6, 2014));
  return sd;
}

// Gives toggle 2901 the value 2 for both persons, written as 255 - 2 = 253. It is passed to Kunde,
// which applies it while the customer file is being written, before the file is opened and
// calculated.
void Foreloebig(customer_data::TPrvdSkatKundeObj& skat) {
  auto* type = skat.KundeObj().IndObj().FindFeltAs<customer_data::TSToggFeltObj>("2901");
  for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 2);
}

// Fixture for the print dialog on a calculated customer. Kunde has to come first, then any
// callbacks in `tjenester`, and then Dialog, which prepares the choices from the open customer.
class PrintDialog : public test::UdskriftKoersel {
 protected:
  void TearDown() override {
    // The selection is shared by the whole program, so it is emptied here to keep one test's
    // choices out of the next.
    AktueltUdskriftsvalg() = {};
    UdskriftKoersel::TearDown();
  }
  // Makes a new dialog on each call and keeps it in the fixture; a reference from an earlier call
  // is dangling after that. The tests pass 1 for final tax and 2 for preliminary tax.
  UdskriftsvalgDialog& Dialog(std::uint8_t type) {
    dialog_ = std::make_unique<UdskriftsvalgDialog>(b(), tjenester);
    dialog_->ForberedValg(b().Stamdata.ToPersoner(), type);
    return *dialog_;
  }
  UdskriftsTjenester tjenester;

 private:
  std::unique_ptr<UdskriftsvalgDialog> dialog_;
};

TEST_F(PrintDialog, SinglePersonFinalTaxDisablesPersonTwoAndThePreliminaryChoices) {
  Kunde(Enlig());
  const UdskriftsvalgDialog& d = Dialog(1);
  EXPECT_FALSE(d.Person2Aktiv());
  // Person 2's choices are tested for being disabled only, while person 1's preliminary ones below
  // must be cleared as well.
  for (Valg v : {V::ForSkema2, V::Ejendomsskema2, V::ForOpgor2, V::SelvAngiv2, V::AarsOpgor2, V::UnderSpec2})
    EXPECT_FALSE(d.Tilstand(v).Aktiv) << static_cast<int>(v);
  for (Valg v : {V::ForSkema1, V::ForOpgor1, V::Ejendomsskema1}) {
    EXPECT_FALSE(d.Tilstand(v).Aktiv) << static_cast<int>(v);
    EXPECT_FALSE(d.Tilstand(v).Markeret) << static_cast<int>(v);
  }
  for (Valg v : {V::SelvAngiv1, V::AarsOpgor1, V::UnderSpec1, V::KoncBrgn, V::DetBrgn, V::Satser, V::Grafik})
    EXPECT_TRUE(d.Tilstand(v).Markeret && d.Tilstand(v).Aktiv) << static_cast<int>(v);
  EXPECT_FALSE(d.Tilstand(V::DetaljerEjendomme).Markeret);  // no property
}

TEST_F(PrintDialog, PreliminaryTaxDisablesAndClearsTheReturnAndStatementOfBoth) {
  Kunde(Par(), Foreloebig);
  const UdskriftsvalgDialog& d = Dialog(2);
  EXPECT_TRUE(d.Person2Aktiv());
  for (Valg v : {V::SelvAngiv1, V::AarsOpgor1, V::SelvAngiv2, V::AarsOpgor2}) {
    EXPECT_FALSE(d.Tilstand(v).Aktiv) << static_cast<int>(v);
    EXPECT_FALSE(d.Tilstand(v).Markeret) << static_cast<int>(v);
  }
  for (Valg v : {V::ForSkema1, V::ForOpgor1, V::ForSkema2, V::ForOpgor2})
    EXPECT_TRUE(d.Tilstand(v).Markeret && d.Tilstand(v).Aktiv) << static_cast<int>(v);
}

TEST_F(PrintDialog, PersonTwoDeadWithDividedEstateKeepsOnlyTheSubSpecificationsOfPersonTwo) {
  Kunde(Afdoed(Par(), customer_data::Afdoede::Person2, customer_data::Boskifte::Skiftet), Foreloebig);
  // Guards the setup: the calculation must have registered the estate as divided, or the checks
  // below would be testing an ordinary couple.
  ASSERT_NE(b().Param.SkiftetBo, 0);
  const UdskriftsvalgDialog& d = Dialog(2);
  for (Valg v : {V::ForSkema2, V::ForOpgor2, V::Ejendomsskema2}) {
    EXPECT_FALSE(d.Tilstand(v).Aktiv) << static_cast<int>(v);
    EXPECT_FALSE(d.Tilstand(v).Markeret) << static_cast<int>(v);
  }
  EXPECT_TRUE(d.Tilstand(V::UnderSpec2).Aktiv && d.Tilstand(V::UnderSpec2).Markeret);
  EXPECT_TRUE(d.Tilstand(V::ForSkema1).Markeret && d.Tilstand(V::ForOpgor1).Markeret);
}

TEST_F(PrintDialog, BothDeadWithDividedEstateLeaveOnlyTheRatesOfTheJointPrintouts) {
  Kunde(Afdoed(Par(), customer_data::Afdoede::Begge, customer_data::Boskifte::Skiftet));
  const UdskriftsvalgDialog& d = Dialog(1);
  // The rates are in this list but not in the next: with both spouses dead they start unmarked
  // like the other joint printouts, yet can still be chosen.
  for (Valg v : {V::KoncBrgn, V::DetBrgn, V::DetaljerEjendomme, V::Satser})
    EXPECT_FALSE(d.Tilstand(v).Markeret) << static_cast<int>(v);
  for (Valg v : {V::KoncBrgn, V::DetBrgn, V::DetaljerEjendomme})
    EXPECT_FALSE(d.Tilstand(v).Aktiv) << static_cast<int>(v);
  EXPECT_TRUE(d.Tilstand(V::Satser).Aktiv);
}

TEST_F(PrintDialog, PrintingRecalculatesFirstAndRefusesWithoutACalculation) {
  Kunde(Enlig());
  int beregninger = 0;
  bool lykkes = false;
  // Captures by reference, so the test can switch `lykkes` between the two attempts and count the
  // calls.
  tjenester.SikrBeregning = [&] {
    ++beregninger;
    return lykkes;
  };
  print::TFixedMetricPrinting printere;
  UdskriftsvalgDialog& d = Dialog(1);
  try {
    d.Udskriv();
    ADD_FAILURE() << "printed without a calculation";
  } catch (const EReportException& e) {
    EXPECT_STREQ(e.what(), "Udskrivning afbrudt pga. manglende skatteberegning");
  }
  // The refusal must come before anything reaches the printer.
  EXPECT_TRUE(printere.System().Jobs.empty());
  lykkes = true;
  EXPECT_TRUE(d.Udskriv());
  // One call for each attempt: the failed calculation is not remembered, and the second print asks
  // again.
  EXPECT_EQ(beregninger, 2);
  // Of the chosen ones this program builds the person's form, the annual statement, the concentrated and
  // the detailed tax calculation and the rates printout, which as a joint printout comes last: five jobs.
  ASSERT_EQ(printere.System().Jobs.size(), 5u);
  // Pages are held as lists of lines, so this is the first line on the first page of the last job.
  const auto sidste = printere.System().LastJobPages();
  EXPECT_TRUE(test::Har(sidste.at(0).at(0), "Satser og grænsebeløb 2014"));
  // One text after two attempts: the refused one never got as far as announcing the printing.
  EXPECT_EQ(ui.waitingTexts, std::vector<std::string>{"Udskriver til printer - vent..."});
}

TEST_F(PrintDialog, PreviewWithNothingChosenSaysSo) {
  Kunde(Enlig());
  bool vist = false;
  tjenester.VisListe = [&] { vist = true; };
  UdskriftsvalgDialog& d = Dialog(1);
  // Runs through the choices by number, which relies on the values of Valg going from 0 to
  // kAntalValg - 1.
  for (std::size_t i = 0; i < kAntalValg; ++i) d.Saet(static_cast<Valg>(i), false);
  d.Vis();
  EXPECT_FALSE(vist);
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().text, "Ingen udskrifter valgt.");
  // A single choice is enough for the list to open, where the message came before.
  d.Saet(V::Satser, true);
  d.Vis();
  EXPECT_TRUE(vist);
}

// Fixture for the list of printouts to preview, with the entries compared by text and in order.
class PreviewPicker : public PrintDialog {
 protected:
  // Takes the steps of a real run: set the kind of printout, fetch the choices into the shared
  // selection, then build the list. The list object stays in `liste`, so a test can go on to
  // examine or use it.
  std::vector<std::string> Liste() {
    Udskriftsvalg& valg = AktueltUdskriftsvalg();
    SaetUdskriftsArt(b(), valg);
    HentUdskriftsvalg(b(), valg, true, b().Stamdata.ToPersoner(), b().SkatRec.Toggle("2901", 1));
    liste = std::make_unique<VisUdskriftListe>(b());
    liste->OpbygListe();
    return liste->Tekster();
  }
  std::unique_ptr<VisUdskriftListe> liste;
};

TEST_F(PreviewPicker, SingleFinalTaxPerson) {
  // The amount in field 2892 is what adds the loss attachment, which is listed right after the
  // return it belongs to.
  Kunde(Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "2892", 1, 10'000); });
  const std::vector<std::string> venter = {
      "Koncentreret skatteberegning",
      "Detaljeret skatteberegning",
      "Satser og grænsebeløb",
      "Selvangivelse for person 1",
      "Bilag til selvangivelsen: Tab til fremførsel til senere indkomstår for person 1",
      "Årsopgørelse for person 1"};
  EXPECT_EQ(Liste(), venter);
  EXPECT_EQ(liste->Valgt, 0);
}

TEST_F(PreviewPicker, CoupleAndEnglishKeepsTheTextsDanish) {
  Kunde(Par());
  // Must be written before Liste is called, as that is where the choices are fetched. The language
  // then shows in the selection but not in the list's texts.
  test::SkrivPrintIndstilling("Engelsk", true);
  const std::vector<std::string> venter = {"Koncentreret skatteberegning", "Detaljeret skatteberegning",
                                           "Satser og grænsebeløb",        "Selvangivelse for person 1",
                                           "Selvangivelse for person 2",   "Årsopgørelse for person 1",
                                           "Årsopgørelse for person 2"};
  EXPECT_EQ(Liste(), venter);
  EXPECT_TRUE(AktueltUdskriftsvalg().Engelsk);
  // Index 4 is the return for person 2: three joint printouts and the return for person 1 come
  // before it.
  EXPECT_EQ(liste->Linjer()[4].Person, 2);
  EXPECT_EQ(liste->Linjer()[4].Rutine, Udskrift::UdvidetSelvangivelse);
}

// The dead person 1 gets no entries here; return, specification and statement are listed for
// person 2.
TEST_F(PreviewPicker, UndividedEstateGivesTheSurvivorTheReturnAndTheSpecification) {
  Kunde(Afdoed(Par(), customer_data::Afdoede::Person1, customer_data::Boskifte::Uskiftet));
  const std::vector<std::string> venter = {"Koncentreret skatteberegning",
                                           "Detaljeret skatteberegning",
                                           "Satser og grænsebeløb",
                                           "Selvangivelse for person 2",
                                           "Specifikation af dine og din afdøde ægtefælles indkomst for person 2",
                                           "Årsopgørelse for person 2"};
  EXPECT_EQ(Liste(), venter);
}

TEST_F(PreviewPicker, FailingEntryShowsItsErrorAndTheListStays) {
  Kunde(Enlig());
  Liste();
  // The file is removed after the list is built, so the failure comes when the entry is shown.
  std::filesystem::remove(folders.program() + "/sats_14.DK");
  liste->Valgt = 2;  // "Satser og grænsebeløb"
  ASSERT_EQ(liste->Linjer()[2].Rutine, Udskrift::Satser);
  liste->VisValgte();
  ASSERT_EQ(ui.shown.size(), 1u);
  const std::string& tekst = ui.shown[0].text;
  // rfind with position 0 tests for a beginning. What follows is left out of the comparison, and
  // the end of the message is checked separately.
  EXPECT_EQ(tekst.rfind("Der er opstået en fejl ved udskrivning.\n\nFilen med rapporttekster ", 0), 0u) << tekst;
  EXPECT_NE(tekst.find("kan ikke åbnes."), std::string::npos) << tekst;
  // Three joint printouts, the return and the statement: the failure has removed none of them.
  EXPECT_EQ(liste->Linjer().size(), 5u);
}

}  // namespace
}  // namespace quarel::tax_printouts
