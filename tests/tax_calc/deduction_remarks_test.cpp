/*
 * Fills a KontrolKunde with field values, runs the checks and compares the boxes shown with the
 * remark handed back. A check that finds something shows a box ending in a question; Yes lets the
 * checks go on, No ends them and makes the function return false. The Bemaerkning passed in then
 * holds the last remark shown, or number 0 when there was none. The second argument limits the run
 * to the area of one window, and 0 covers the areas together. Answers are queued before the call,
 * and a box without a queued answer counts as Yes.
 */
#include "tax_calc/checks/deduction_remarks.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "check_test_kunde.h"
#include "tax_calc/core/sums_record.h"

namespace quarel::tax_calc {
namespace {

using platform::Answer;
using test::KontrolKunde;

// The remark numbers of the boxes shown, in order.
std::vector<int> Numre(const KontrolKunde& k) {
  // Boxes whose text lacks a remark number are passed over, so the result can be shorter than the
  // list of boxes.
  std::vector<int> numre;
  // The number is padded with blanks on the left, hence the run of blanks allowed before the
  // digits.
  const std::regex nr("Bemærkning nr\\. +([0-9]+)\\. ");
  for (const auto& vist : k.ui.shown) {
    std::smatch m;
    if (std::regex_search(vist.text, m, nr)) numre.push_back(std::stoi(m[1]));
  }
  return numre;
}

TEST(VisBemaerkning, TextOfTheBox) {
  KontrolKunde k;
  k.ui.queueAnswer(Answer::No);
  // The text lines are passed in reverse, third, second, first, while the box prints them from
  // first to third. The result is the answer: 2 for No, 1 for Yes.
  EXPECT_EQ(VisBemaerkning("Quarel:Zori 2014", 203, 1, "", "kr. 50.900.",
                           "Ratepensionsfradrag i felt 416 kr. 60.000 er reduceret til "),
            2);
  // Person 0 leaves the person out of the heading, and an underscore in a line becomes a line
  // break. Nothing is queued for this box, so the answer is 1.
  EXPECT_EQ(VisBemaerkning("Quarel:Zori 2014", 918, 0, "c", "b_b", "a"), 1);
  ASSERT_EQ(k.ui.shown.size(), 2u);
  EXPECT_TRUE(k.ui.shown[0].question);
  EXPECT_EQ(k.ui.shown[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(k.ui.shown[0].text,
            "Programnavn: Quarel:Zori 2014\r\nPerson 1. Bemærkning nr.   203. \r\n"
            "Ratepensionsfradrag i felt 416 kr. 60.000 er reduceret til kr. 50.900. \r\n\r\nEr data ok?");
  EXPECT_EQ(k.ui.shown[1].text,
            "Programnavn: Quarel:Zori 2014\r\nBemærkning nr.   918. \r\na b\r\nb c \r\n\r\nEr data ok?");
}

TEST(VisBemaerkning, NumbersWithoutTheProgramLine) {
  // Remark 101 gets no program line, and its text is closed with a full stop that the arguments do
  // not contain.
  EXPECT_EQ(BemaerkningsTekst("Quarel:Zori 2014 Skattemodul", 101, 2, "3", "2", "1"),
            "Person 2. Bemærkning nr.   101. \r\n1 2 3. \r\n\r\nEr data ok?");
  // The program name is cut to 20 characters.
  EXPECT_EQ(BemaerkningsTekst("Quarel:Zori 2014 Skattemodul", 1, 0, "", "", "x"),
            "Programnavn: Quarel:Zori 2014 Ska\r\nBemærkning nr.     1. \r\nx \r\n\r\nEr data ok?");
}

TEST(KontrollerFradragsgraenser, ARatePensionDeductionCutToItsCeiling) {
  KontrolKunde k(true);
  // Felt takes the field number and the amount, then the person and the column, which both default
  // to 1. Field 416 holds the amount entered and 2416 the reduced amount; the remark quotes both.
  k.Felt(416, 60'000).Felt(2416, 50'900);
  k.ui.queueAnswer(Answer::No);
  Bemaerkning bem;
  EXPECT_FALSE(KontrollerFradragsgraenser(k.b, 1, bem));
  // The values of a Bemaerkning are, in order, the number, the column, the answer, the three text
  // lines and the person.
  EXPECT_EQ(bem, (Bemaerkning{203, 0, 2, "Ratepensionsfradrag i felt 416 kr. 60.000 er reduceret til ", "kr. 50.900.",
                               "", 1}));
}

TEST(KontrollerFradragsgraenser, EmployerRatePensionAboveTheCeiling) {
  // min(10,000, 45,000 + 10,000 - 50,900) = 4,100.
  KontrolKunde k(true);
  k.Felt(629, 10'000).Felt(444, 45'000);
  k.ui.queueAnswer(Answer::No);
  Bemaerkning bem;
  EXPECT_FALSE(KontrollerFradragsgraenser(k.b, 0, bem));
  EXPECT_EQ(bem, (Bemaerkning{202, 1, 2, "Bemærk, at indskud på arbejdsgiveradm. ratepension ",
                               "(+ evt. værdi i felt 444) over  50.900 kr. beskattes ",
                               "som personlig indkomst. Dvs.   4.100 kr.", 1}));
  // Below the ceiling there is no remark.
  KontrolKunde under(true);
  // 40,900 + 10,000 is exactly 50,900, so nothing exceeds the ceiling; reaching it is still
  // allowed.
  under.Felt(629, 10'000).Felt(444, 40'900);
  EXPECT_TRUE(KontrollerFradragsgraenser(under.b, 0, bem));
  EXPECT_TRUE(under.ui.shown.empty());
}

TEST(KontrollerFradragsgraenser, TheEqualisationBase) {
  KontrolKunde k(true);
  k.b.Summer.Saet(sum::PensionsUdligningGrundlag, 1, 2, 369'401);
  Bemaerkning bem;
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 1, bem));
  // No base has been entered, so the remark quotes the computed one from Summer, 369,401. It is
  // set in column 2 there.
  EXPECT_EQ(bem, (Bemaerkning{200, 0, 1, "Grundlaget for udligningsskat er opgjort til kr. 369.401",
                               "(Nedsættes evt. jf. PSL § 7a stk. 3). Dette grundlag kan være",
                               "forkert. Udfyld da felt 318 med det korrekte beregningsgrundlag.", 1}));

  // With the base given in field 318, a higher field 318 is the remark.
  k.b.SkatRec.SetJaNej("2117", 1, 1);
  // An entry equal to the computed 369,401 gives no remark, while 400,000 does. The number 0 also
  // shows that the call cleared the earlier remark 200 from bem.
  k.Felt(318, 369'401, 1, 2);
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 1, bem));
  EXPECT_EQ(bem.Nummer, 0);
  k.Felt(318, 400'000, 1, 2);
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 1, bem));
  EXPECT_EQ(bem, (Bemaerkning{201, 0, 1, "Programmet har opgjort grundlaget for beregning af",
                               "udligningsskat til kr. 369.401. Felt 318 er udfyldt med en",
                               "højere værdi, hvilket som regel vil være forkert.", 1}));
}

TEST(KontrollerFradragsgraenser, PensionOfAPersonOfPensionAge) {
  KontrolKunde k(true);
  k.b.Param.AlderUltimoAar[1] = 66;
  k.b.Param.PensionsAlder[1] = 67;
  k.Felt(305, 100'000);
  Bemaerkning bem;
  // At 66, one year below the pension age of 67, there is no remark; it starts when the two ages
  // are equal.
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 1, bem));
  EXPECT_EQ(bem.Nummer, 0);
  k.b.Param.AlderUltimoAar[1] = 67;
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 1, bem));
  EXPECT_EQ(bem.Nummer, 205);
  EXPECT_EQ(bem.Tekst3, "den del af pensionen, der udgøres af folkepensionens grundbeløb.");
  // An amount of just 1 in field 307 is enough to drop the remark.
  k.Felt(307, 1);
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 1, bem));
  EXPECT_EQ(bem.Nummer, 0);
}

TEST(KontrollerFradragsgraenser, ALaterRemarkDoesNotKeepTheLinesOfAnEarlierOne) {
  KontrolKunde k(true);
  // Sets up two remarks: 5,000 entered against 3,000 allowed gives 301, and field 874 above field
  // 2001 gives 303.
  k.Felt(458, 5'000).Felt(2458, 3'000).Felt(874, 100).Felt(2001, 50);
  k.ui.queueAnswer(Answer::Yes);
  k.ui.queueAnswer(Answer::No);
  Bemaerkning bem;
  EXPECT_FALSE(KontrollerFradragsgraenser(k.b, 0, bem));
  EXPECT_EQ(Numre(k), (std::vector<int>{301, 303}));
  EXPECT_EQ(k.ui.shown[0].text,
            "Programnavn: Quarel:Zori 2014\r\nPerson 1. Bemærkning nr.   301. \r\n"
            "Fradrag for fagligt kontingent kr. 5.000 er reduceret til kr. 3.000. \r\n\r\nEr data ok?");
  EXPECT_EQ(k.ui.shown[1].text,
            "Programnavn: Quarel:Zori 2014\r\nPerson 1. Bemærkning nr.   303. \r\n"
            "Værdien i felt 874 er større end virksomhedens resultat. \r\n\r\nEr data ok?");
  // Remark 301 used the second text line and 303 has only a first one, so text left over from 301
  // would show up here.
  EXPECT_EQ(bem, (Bemaerkning{303, 0, 2, "Værdien i felt 874 er større end virksomhedens resultat.", "", "", 1}));
}

// A couple with remarks in several areas for both persons.
void MangeBemaerkninger(KontrolKunde& k) {
  k.Gift();
  k.Felt(629, 10'000).Felt(444, 45'000);                      // 202
  k.Felt(458, 5'000).Felt(2458, 3'000);                       // 301
  k.Felt(874, 100).Felt(2001, 50);                            // 303
  k.Felt(455, 10, 1, 2);                                      // 805, whole-year column
  k.Felt(416, 60'000, 2).Felt(2416, 50'900, 2);               // 203
  k.Felt(460, 20'000, 2).Felt(2460, 15'000, 2);               // 302
  k.b.SkatRec.SetToggle("2902", 2, 1);
  // Field 754, the upper limit for dividends, is left empty and counts as 0, which is what remark
  // 911 reports.
  k.Felt(559, 1'000, 2);                                      // 911
}

TEST(KontrollerFradragsgraenser, EveryAreaForBothPersonsInOrder) {
  KontrolKunde k(true);
  MangeBemaerkninger(k);
  Bemaerkning bem;
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 0, bem));
  // Person 1 is gone through in full before person 2, and within a person the areas come in
  // ascending order. With no answer queued each box counts as Yes, so the run reaches the end; a
  // No to 202 would have stopped it there.
  EXPECT_EQ(Numre(k), (std::vector<int>{202, 301, 303, 805, 203, 302, 911}));
  EXPECT_EQ(bem, (Bemaerkning{911, 1, 1, "Overgrænsen for beskatning af udbytter er anført med 0.", "", "", 2}));
}

TEST(KontrollerFradragsgraenser, OnlyTheRemarksOfTheWindowsArea) {
  const std::pair<std::uint8_t, std::vector<int>> tilfaelde[] = {
      {3, {301, 302}}, {1, {202, 203}}, {4, {303}}, {9, {805}}, {12, {911}}, {2, {}}, {17, {}},
  };
  // Each round needs a new KontrolKunde, because the boxes shown pile up over calls. An area takes
  // in both persons: in area 3, 301 belongs to person 1 and 302 to person 2.
  for (const auto& [omraade, numre] : tilfaelde) {
    KontrolKunde k(true);
    MangeBemaerkninger(k);
    Bemaerkning bem;
    EXPECT_TRUE(KontrollerFradragsgraenser(k.b, omraade, bem));
    // Converted to int because a uint8_t would be printed as a character.
    EXPECT_EQ(Numre(k), numre) << int(omraade);
  }
}

TEST(KontrollerFradragsgraenser, LossesOfTheLaterYearsAgainstTheWholeYearColumnFirst) {
  KontrolKunde k(true);
  k.Felt(455, 10);
  Bemaerkning bem;
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 9, bem));
  EXPECT_EQ(bem, (Bemaerkning{805, 1, 1, "Værdien i felt 467 er mindre end uudnyttet underskud",
                               "i personlig indkomst fra 2002 eller senere - i felt 455.", "", 1}));
  // Now both columns would give the remark, but only one more box appears, for column 2; column 1
  // is not reported as well.
  k.Felt(455, 10, 1, 2);
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 9, bem));
  EXPECT_EQ(bem.Kolonne, 2);
  EXPECT_EQ(k.ui.shown.size(), 2u);
}

TEST(KontrollerFradragsgraenser, PartYearLiabilityWithoutConversion) {
  KontrolKunde k(true);
  k.Dage(1, 200);
  k.b.Stamdata.SetOmregningP14(1, 1);
  Bemaerkning bem;
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 17, bem));
  // The reminder needs both a liability shorter than the year, here 200 days, and the conversion
  // switched off.
  EXPECT_EQ(bem, (Bemaerkning{651, 0, 1, "Der er valgt delårsskattepligt uden omregning PSL § 14 stk. 2.",
                               "Husk derfor også at udfylde felterne 818, 819, 820 og 821 i",
                               "skærmbilledet delårsskattepligt, § 14 stk. 2.", 1}));
  // Filling field 2821 alone silences the reminder.
  k.Felt(2821, 1'000);
  bem = {};
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 17, bem));
  EXPECT_EQ(bem.Nummer, 0);
  // Converted to a whole year, the fields are not needed.
  k.Felt(2821, 0);
  k.b.Stamdata.SetOmregningP14(1, 0);
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 17, bem));
  EXPECT_EQ(bem.Nummer, 0);
}

TEST(KontrollerFradragsgraenser, LimitedLiabilityRemarks) {
  struct Tilfaelde {
    std::uint8_t land;
    std::uint8_t beregningstype;
    double overgraense;
    int nummer;
    const char* linje1;
  };
  const Tilfaelde tilfaelde[] = {
      {1, Slutskat, 0, 911, "Overgrænsen for beskatning af udbytter er anført med 0."},
      {1, Slutskat, 15, 0, ""},
      {4, Slutskat, 15, 915, "Dobbeltbeskatningsoverenskomsten KAN indeholde regler om"},
      {1, Forskudsskat, 15, 916, "Der er indtastet udbytter og/eller renteindtægter."},
  };
  // Field 559 holds 500 in each row. An upper limit of 0 gives 911; with a limit of 15, country 1
  // gives no remark, country 4 gives 915, and the type Forskudsskat gives 916.
  for (const Tilfaelde& t : tilfaelde) {
    KontrolKunde k(true);
    k.Begraenset().Felt(559, 500).Felt(754, t.overgraense);
    k.b.SkatRec.SetToggle("2902", 1, t.land);
    SaetBeregningstype(k.b, t.beregningstype);
    k.ui.queueAnswer(Answer::No);
    Bemaerkning bem;
    // The queued No turns a box into the result false, so true means that no box appeared.
    EXPECT_EQ(KontrollerFradragsgraenser(k.b, 12, bem), t.nummer == 0);
    EXPECT_EQ(bem.Nummer, t.nummer);
    EXPECT_EQ(bem.Tekst1, t.linje1);
    if (t.nummer != 0) {
      EXPECT_EQ(bem.Kolonne, 1);
    }
  }
}

TEST(KontrollerFradragsgraenser, SameAddressOfALimitedLiableCoupleWithoutPerson) {
  KontrolKunde k(true);
  k.Gift().Begraenset();
  k.b.Stamdata.SetSammeAdrSom1(true);
  Bemaerkning bem;
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 12, bem));
  // The person is 0 because the remark concerns the couple, which also keeps the word Person out
  // of the box.
  EXPECT_EQ(bem, (Bemaerkning{918, 0, 1, "Der er, under stamdata, valgt samme adresse for",
                               "begge ægtefæller, mens der valgt \"Nej\" hertil i",
                               "skærmbilledet for begrænset skattepligtige.", 0}));
  EXPECT_EQ(k.ui.shown[0].text.find("Person"), std::string::npos);

  // Field 2107 now agrees with the address choice in Stamdata, so there is no remark. Switching
  // off the choice in Stamdata afterwards brings the opposite remark, 919.
  k.b.SkatRec.SetJaNej("2107", 1, 1);
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 12, bem));
  EXPECT_EQ(bem.Nummer, 0);
  k.b.Stamdata.SetSammeAdrSom1(false);
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 12, bem));
  EXPECT_EQ(bem, (Bemaerkning{919, 0, 1, "Der er, under stamdata, ikke valgt samme adresse for",
                               "begge ægtefæller, mens der valgt \"Ja\" hertil i",
                               "skærmbilledet for begrænset skattepligtige.", 0}));
}

TEST(KontrollerFradragsgraenser, TheEqualisationRuleOfTheBusinessSchemeComesFirst) {
  KontrolKunde k(true);
  // 25 % of 100,000 is 25,000, so 25,001 is the smallest whole amount over the limit. Field 874 is
  // filled too, but the No to the first box ends the checks before another can appear.
  k.Ordning(1, 2).Felt(1221, 100'000).Felt(434, 25'001).Felt(874, 100);
  k.ui.queueAnswer(Answer::No);
  Bemaerkning bem;
  EXPECT_FALSE(KontrollerFradragsgraenser(k.b, 4, bem));
  EXPECT_EQ(bem, (Bemaerkning{30008, 1, 2, "Indkomst til konjunkturudligningsbeskatning _",
                               "må højst udgøre 25% af overskud før renter", "", 1}));
  ASSERT_EQ(k.ui.shown.size(), 1u);
  // The underscore closing the first text line becomes the line break, and the blank that joins
  // the lines follows it.
  EXPECT_NE(k.ui.shown[0].text.find("Indkomst til konjunkturudligningsbeskatning \r\n må højst"), std::string::npos);
  // Not for the other areas.
  EXPECT_TRUE(KontrollerFradragsgraenser(k.b, 1, bem));
}

TEST(KontrollerFoerRegnskabsmodul, SurplusDispositionAndTheUpperLimitOfDividends) {
  KontrolKunde k(true);
  EXPECT_TRUE(KontrollerFoerRegnskabsmodul(k.b, 0));
  // The services are callbacks that the test replaces. A surplus disposition is demanded only
  // while the business module is in use, so the call above passes without one.
  k.b.Kontroltjenester.VirksomhedsmodulIBrug = [] { return true; };
  k.ui.queueAnswer(Answer::No);
  EXPECT_FALSE(KontrollerFoerRegnskabsmodul(k.b, 0));
  ASSERT_EQ(k.ui.shown.size(), 1u);
  EXPECT_EQ(k.ui.shown[0].text,
            "Programnavn: Quarel:Zori 2014\r\nBemærkning nr.     1. \r\n"
            "Der kan ikke foretages beregning før du har lavet en ny overskudsdisponering i virksomhedsmodulet. "
            "\r\n\r\nEr data ok?");
  k.b.Kontroltjenester.OverskudsdisponeringUdfoert = [] { return true; };
  EXPECT_TRUE(KontrollerFoerRegnskabsmodul(k.b, 0));

  k.Begraenset();
  k.b.SkatRec.SetToggle("2902", 1, 1);
  k.ui.queueAnswer(Answer::No);
  EXPECT_FALSE(KontrollerFoerRegnskabsmodul(k.b, 12));
  // The list still holds the box from the earlier call, so the newest one is at the back.
  EXPECT_EQ(Numre(k).back(), 917);
  EXPECT_EQ(k.ui.shown.back().text,
            "Programnavn: Quarel:Zori 2014\r\nPerson 1. Bemærkning nr.   917. \r\n"
            "Overgrænsen for beskatning af udbytter anført i skærmbilledet for begrænset skattepligtige "
            "er anført med 0. \r\n\r\nEr data ok?");
  // A limit of 15 removes the cause of 917, and the disposition still counts as done, so the run
  // with area 0 passes as well.
  k.Felt(754, 15);
  EXPECT_TRUE(KontrollerFoerRegnskabsmodul(k.b, 0));
}

}  // namespace
}  // namespace quarel::tax_calc
