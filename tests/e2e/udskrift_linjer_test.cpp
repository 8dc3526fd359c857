// What the printouts say beside their figures, read line by line from the PDF files that the print
// selection prints from the menus, in Danish and in English: a couple with a summer house, a pensioner
// and a customer whose tax card starts on 1 July.

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/ejendom.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"

namespace quarel::e2e {
namespace {

namespace cd = customer_data;

// A print of the selection: the check boxes of each group ticked, all others cleared, in the language.
struct Valg {
  std::vector<std::pair<const char*, const char*>> bokse;  // group, caption
  bool engelsk = false;
};

class UdskriftLinjer : public E2E {
 protected:
  // The customer of the file, started from the desktop.
  void StartMed(const std::string& fil) {
    Start({"QuarelRada2014", fil});
    ASSERT_TRUE(VentPaa([this] { return Hoved().Model().KundeAaben(); }));
  }

  // Prints the selection from "Fil" > "Udskriv..." into a PDF file of its own; the lines of its text.
  std::vector<std::string> Udskriv(const Valg& v, const std::string& navn) {
    return UdskrivValgte(*this, v.bokse, v.engelsk, navn);
  }

  // The English header of the first page names the customers instead of the program.
  void KundenavneIEngelskSidehoved() {
    haand.Goer("Udskriftsvalg", [this](QWidget& d) {
      QTimer::singleShot(0, &d, [&d] {
        d.findChild<QPushButton*>(QStringLiteral("KWBmpBtnTopUK"))->click();
        Knap(d, "Annuller")->click();
      });
    });
    haand.Goer("Definition af toptekster, Engelsk", [](QWidget& d) {
      auto* tekst = d.findChild<QLineEdit*>(QStringLiteral("OpfTextP1"));
      ASSERT_NE(tekst, nullptr);
      tekst->setFocus();
      tekst->selectAll();
      QTest::keyClicks(tekst, QStringLiteral("%Kundenavne%"));
      Knap(d, "OK")->click();
    });
    Vaelg({"Fil", "Udskriv..."});
  }
};

// The line whose cells, in order, are the caption and the values, each matched whole, with blanks between.
bool HarLinje(const std::vector<std::string>& linjer, const std::vector<std::string>& celler) {
  std::string moenster = "^ *";
  for (std::size_t i = 0; i < celler.size(); ++i) {
    if (i > 0) moenster += i == 1 ? " {2,}" : " +";
    moenster += std::regex_replace(celler[i], std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
  }
  moenster += " *$";
  const std::regex r(moenster);
  for (const std::string& l : linjer)
    if (std::regex_match(l, r)) return true;
  return false;
}

int Antal(const std::vector<std::string>& linjer, const std::string& del) {
  int n = 0;
  for (const std::string& l : linjer) n += l.find(del) != std::string::npos ? 1 : 0;
  return n;
}

// Today's date as the header prints it: "Dato dd-MM-yyyy" in Danish, "Date dd/MM/yyyy" in English, and the time.
void SidehovedPaaSproget(const std::vector<std::string>& l, bool engelsk) {
  const std::string dato = base::DayNoToStr(base::TodayDayNo(), engelsk ? "/" : "-", true);
  EXPECT_GT(Antal(l, (engelsk ? "Date " : "Dato ") + dato), 0) << dato;
  const std::regex tid(engelsk ? R"(Time (1[0-2]|[1-9]):[0-5][0-9]:[0-5][0-9] (AM|PM) *$)"
                               : R"(Kl\. [0-2][0-9]:[0-5][0-9]:[0-5][0-9] *$)");
  bool fundet = false;
  for (const std::string& linje : l) fundet = fundet || std::regex_search(linje, tid);
  EXPECT_TRUE(fundet) << (engelsk ? "English" : "Danish") << " time";
}

// Married and living together, each with a wage (400,000 and 300,000), dividends of 1,600 for person 1, and a summer house
// owned half and half whose entered data agree with the tax authority's registration. The house's value is
// 1,000,000 on every date, so each spouse pays property value tax of 1 % of the half: 5,000.
void SkrivParMedSommerhus(const std::string& fil) {
  SkrivKundefil(
      fil,
      Aegtepar,
      [](cd::TPrvdSkatKundeObj& skat) {
        Slutskat(skat);
        SaetBeloeb(skat, "1201", 1, 400'000);
        SaetBeloeb(skat, "1201", 2, 300'000);
        SaetBeloeb(skat, "0501", 1, 1'600);
        namespace ejd = cd::ejd;
        auto hus = std::make_unique<cd::TSSpcEjdObj>();
        cd::EjdRecType& r = hus->Record();
        r.Set<std::uint8_t>(ejd::EjdType.offset, 5);
        r.Set<std::uint8_t>(ejd::Dansk.offset, 1);
        r.Set<std::uint16_t>(ejd::KommuneNr.offset, 101);
        r.SetShortString(ejd::EjendomsNr.offset, ejd::EjendomsNr.MaxTegn(), "123456");
        r.SetShortString(ejd::Adresse.Nr(1), ejd::Adresse.MaxTegn(), "Klitvej 7");
        r.Set<double>(ejd::Andel.Nr(1), 50);
        r.Set<double>(ejd::Andel.Nr(2), 50);
        r.Set<std::uint8_t>(ejd::RegHosToldSkatOK.offset, 1);
        r.Set<std::uint8_t>(ejd::AntalEjerBolVrd.offset, 1);
        // Entered while married and living together, as now.
        cd::SaetEjdHusstand(r, {1, 1, 0, 0, 0, 0, 0, 0});
        for (const cd::EjdFelt f : {ejd::EjdBerGrl2001, ejd::EjdBerGrl2002, ejd::EjdBerGrlAktuel})
          r.Set<double>(f.offset, 1'000'000);
        skat.GetEjendomme().Add(std::move(hus));
      });
}

TEST_F(UdskriftLinjer, ACoupleWithASummerHouseInDanishAndInEnglish) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivParMedSommerhus(fil);
  StartMed(fil);
  // The property window answers that the data agree with the registration.
  std::string svar;
  haand.Goer("Ejendomme", [&svar](QWidget& d) {
    auto* boks = d.findChild<QComboBox*>(QStringLiteral("cmbRegistreringToldSkat"));
    if (boks != nullptr) svar = boks->currentText().toStdString();
    Knap(d, "Annuller")->click();
  });
  Vaelg({"Rediger", "Ejendomme..."});
  EXPECT_EQ(svar, "Ja");
  KundenavneIEngelskSidehoved();

  const Valg selvangivelser{{{"Person 1", "Selvangivelse"}, {"Person 2", "Selvangivelse"}}};
  const Valg beregninger{{{"Fælles oplysninger", "Koncentreret skatteberegning"},
                          {"Fælles oplysninger", "Detaljeret skatteberegning"},
                          {"Fælles oplysninger", "Detaljer om ejendomme"}}};
  for (const bool engelsk : {false, true}) {
    SCOPED_TRACE(engelsk ? "English" : "Danish");
    const std::string sprog = engelsk ? "uk" : "dk";
    Valg v = selvangivelser;
    v.engelsk = engelsk;
    const std::vector<std::string> retur = Udskriv(v, "par_selvangivelse_" + sprog);
    SidehovedPaaSproget(retur, engelsk);
    // Both returns: the house agrees with the registration, and box 11 holds the wage before the contribution.
    const std::string ja = engelsk ? "Yes" : "Ja", nej = engelsk ? "No" : "Nej";
    const std::string alle = engelsk ? "All properties agree with the tax authority's records"
                                     : "Alle ejendomme stemmer med Skats registrering";
    const std::string afviger = engelsk ? "A property differs from the tax authority's records"
                                        : "En ejendom afviger fra Skats registrering";
    EXPECT_EQ(Antal(retur, alle), 2);
    EXPECT_EQ(Antal(retur, afviger), 2);
    EXPECT_TRUE(HarLinje(retur, {alle, "166", ja, "129"}));
    EXPECT_TRUE(HarLinje(retur, {afviger, "167", nej, "130"}));
    EXPECT_FALSE(HarLinje(retur, {alle, "166", nej, "129"}));
    const std::string loen = engelsk ? "Salary, board fees, free telephone, free car etc."
                                     : "Lønindkomst, bestyrelseshonorar, fri telefon, fri bil mv.";
    EXPECT_TRUE(HarLinje(retur, {loen, "11", engelsk ? "400,000" : "400.000", "202"}));
    EXPECT_TRUE(HarLinje(retur, {loen, "11", engelsk ? "300,000" : "300.000", "202"}));
    // Nothing differs from the registration: no property annex, no page of a bare header.
    EXPECT_EQ(Antal(retur, engelsk ? "Property annex for the income year" : "Ejendomsbilag for indkomståret"), 0);
    // The couple's names in the header that the English one was given.
    if (engelsk) {
      EXPECT_GT(Antal(retur, "Jens Ærø and Karen Ærø"), 0);
    }

    v = beregninger;
    v.engelsk = engelsk;
    const std::vector<std::string> brgn = Udskriv(v, "par_beregninger_" + sprog);
    SidehovedPaaSproget(brgn, engelsk);
    // 27 % of 1,600 at the low rate, in each summary and in the share-tax section; nothing at the high rate.
    const std::string lav = engelsk ? "Share-income tax, low rate" : "Aktieskat, lav sats";
    const std::string hoej = engelsk ? "Share-income tax, high rate" : "Aktieskat, høj sats";
    EXPECT_TRUE(HarLinje(brgn, {lav, "432", "0"}));
    EXPECT_EQ(Antal(brgn, lav), 4) << "two summaries of the concentrated and the detailed, the section";
    EXPECT_FALSE(HarLinje(brgn, {hoej, "432", "0"}));
    EXPECT_TRUE(HarLinje(brgn, {hoej, "0", "0"})) << "the section shows the high rate's tax always";
    // The top tax: both bases (368,000 and 276,000 after the contribution) below the threshold of 449,100.
    const std::string bund = engelsk ? "Threshold" : "Bundfradrag";
    EXPECT_TRUE(HarLinje(brgn, {bund, engelsk ? "-449,100" : "-449.100", engelsk ? "-449,100" : "-449.100"}));
    EXPECT_FALSE(HarLinje(brgn, {bund, engelsk ? "-368,000" : "-368.000", engelsk ? "-276,000" : "-276.000"}));
    // The property value tax of each spouse, 5,000, in the calculation and in the property details.
    EXPECT_GE(Antal(brgn, engelsk ? "5,000" : "5.000"), 2);
    EXPECT_GT(Antal(brgn, "Klitvej 7"), 0);
  }
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << ::testing::PrintToString(haand.UbrugteRegler());
}

// A wage earner on final tax who has paid nothing of his tax: the residual tax is far above the yearly limit. Under
// the 2014 rules the part up to the limit is collected over the tax card, the part above it in three instalments,
// and the annual statement says so in either language.
TEST_F(UdskriftLinjer, TheAnnualStatementSaysHowEachPartOfAResidualTaxIsCollected) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, {}, [](cd::TPrvdSkatKundeObj& skat) {
    Slutskat(skat);
    SaetBeloeb(skat, "1201", 1, 400'000);
  });
  StartMed(fil);
  for (const bool engelsk : {false, true}) {
    SCOPED_TRACE(engelsk ? "English" : "Danish");
    const std::vector<std::string> l = Udskriv({{{"Person 1", "Årsopgørelse"}}, engelsk},
                                               std::string("restskat_") + (engelsk ? "uk" : "dk"));
    const std::string over = engelsk ? "Residual tax above the limit, collected in three instalments"
                                     : "Restskat ud over grænsen, opkræves i tre rater";
    const std::string under = engelsk ? "Residual tax collected through the tax card" : "Restskat, der opkræves over skattekortet";
    const std::regex beloeb(engelsk ? R"([1-9][0-9]{0,2}(,[0-9]{3})*)" : R"([1-9][0-9]{0,2}(\.[0-9]{3})*)");
    for (const std::string& tekst : {over, under}) {
      bool fundet = false;
      for (const std::string& linje : l) {
        const std::size_t i = linje.find(tekst);
        fundet = fundet || (i != std::string::npos && std::regex_search(linje.substr(i + tekst.size()), beloeb));
      }
      EXPECT_TRUE(fundet) << tekst;
    }
    EXPECT_EQ(Antal(l, engelsk ? "added to the preliminary tax" : "indgår i forskudsskatten"), 0);
  }
  EXPECT_TRUE(haand.Uventede().empty());
}

// A pensioner of 70 on preliminary tax: the state pension of 120,000, 70,968 of it its basic amount, a
// wage of 100,000 and employer-administered capital pension contributions of 30,000, which field 344
// totals.
void SkrivPensionist(const std::string& fil) {
  SkrivKundefil(
      fil, [](cd::StamdataRecType& sd) { sd.SetCprNr(1, base::StrToCprLong("0103441234")); },
      [](cd::TPrvdSkatKundeObj& skat) {
        auto* type = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
        for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 2);
        SaetBeloeb(skat, "0305", 1, 120'000);
        SaetBeloeb(skat, "0307", 1, 70'968);
        SaetBeloeb(skat, "1201", 1, 100'000);
        SaetBeloeb(skat, "0546", 1, 30'000);
      });
}

TEST_F(UdskriftLinjer, APensionerInDanishAndInEnglish) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivPensionist(fil);
  haand.Altid("Ønskes forskudsskat ændret til slutskat", "Nej");
  StartMed(fil);
  for (const bool engelsk : {false, true}) {
    SCOPED_TRACE(engelsk ? "English" : "Danish");
    const std::vector<std::string> l =
        Udskriv({{{"Person 1", "Forskudsskema"}, {"Person 1", "Forskudsopgørelse"}}, engelsk},
                std::string("pensionist_") + (engelsk ? "uk" : "dk"));
    SidehovedPaaSproget(l, engelsk);
    const std::string i344 = engelsk ? "Contributions to employer-administered pensions, total"
                                     : "Bidrag til arbejdsgiveradministreret pension i alt";
    const std::string beloeb = engelsk ? "30,000" : "30.000";
    // On the preliminary income form beside its field, and on the preliminary assessment.
    EXPECT_TRUE(HarLinje(l, {i344, beloeb, "344"}));
    EXPECT_TRUE(HarLinje(l, {i344, beloeb}));
    EXPECT_EQ(Antal(l, engelsk ? "Labour-market contribution on an employer" : "AM-bidrag af arbejdsgiveradm"), 0);
    EXPECT_TRUE(HarLinje(l, {engelsk ? "Social pension (state pension, early retirement pension)"
                                     : "Social pension (folkepension, førtidspension)",
                             engelsk ? "120,000" : "120.000", "305"}));
  }
  EXPECT_TRUE(haand.Uventede().empty());
}

// A wage earner on preliminary tax whose tax card is to apply from 1 July 2014.
TEST_F(UdskriftLinjer, ATaxCardFromTheFirstOfJulyInDanishAndInEnglish) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, {}, [](cd::TPrvdSkatKundeObj& skat) {
    auto* type = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
    for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 2);
    SaetBeloeb(skat, "1201", 1, 300'000);
    skat.KundeObj().IndObj().FindFeltAs<cd::TSDateFeltObj>("0366")->SetValue(1, base::DMYToDayNo(1, 7, 2014));
  });
  haand.Altid("Ønskes forskudsskat ændret til slutskat", "Nej");
  StartMed(fil);
  for (const bool engelsk : {false, true}) {
    SCOPED_TRACE(engelsk ? "English" : "Danish");
    const std::vector<std::string> l =
        Udskriv({{{"Person 1", "Forskudsopgørelse"}}, engelsk}, std::string("skattekort_") + (engelsk ? "uk" : "dk"));
    SidehovedPaaSproget(l, engelsk);
    EXPECT_TRUE(HarLinje(l, {engelsk ? "The tax card shall apply from" : "Skattekortet skal gælde fra",
                             engelsk ? "01/07/2014" : "01-07-2014"}));
    // Copenhagen's 23.80 %, the bottom tax's 6.83 % and the health contribution's 5 %: 35.63 %, rounded up.
    EXPECT_TRUE(HarLinje(l, {engelsk ? "Withholding rate" : "Trækprocent", "36"}));
  }
  EXPECT_TRUE(haand.Uventede().empty());
}

}  // namespace
}  // namespace quarel::e2e
