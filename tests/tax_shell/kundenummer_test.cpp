// The customer number of a new file, the final-tax question for an opened customer, and master data of
// another year moved into 2014.

#include "tax_shell/kundenummer.h"

#include <gtest/gtest.h>

#include "base/dates.h"
#include "platform/user_interaction.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_shell {
namespace {

// One scripted interaction serves all rows, so its list of boxes is emptied for each row;
// otherwise shown[0] would be the message of an earlier one.
TEST(KundeNr, AcceptsANumberWithoutItsFullStopsAndRefusesWhatMakesNoFileName) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  const std::string mappe = "/data/2014";
  const struct {
    std::string tekst;
    bool ok;
    std::string fil;    // accepted: the file of the number
    std::string fejl;   // refused: the message
  } tilfaelde[] = {
      {"12.345", true, "12345.4D1", ""},
      {"12:3", false, "", "Kundenummer må ikke indeholde følgende karakterer: \\ / : * ? \" < > |"},
      {"a?b", false, "", "Kundenummer må ikke indeholde følgende karakterer: \\ / : * ? \" < > |"},
      {"...", false, "", "Kundenummer skal altid udfyldes."},
      {"", false, "", "Kundenummer skal altid udfyldes."},
  };
  for (const auto& t : tilfaelde) {
    ui.shown.clear();
    // The file name below is built from this same string after the check, so anything the check
    // does to it counts. "..." has nothing left without its full stops and gets the message for an
    // empty number.
    std::string tekst = t.tekst;
    EXPECT_EQ(KontrollerKundeNr(tekst, mappe), t.ok) << t.tekst;
    if (t.ok) {
      EXPECT_EQ(NytKundeNrFilnavn(tekst), t.fil);
      EXPECT_TRUE(ui.shown.empty());
    } else {
      // An assertion rather than an expectation, because the next lines index the list.
      ASSERT_EQ(ui.shown.size(), 1u) << t.tekst;
      EXPECT_EQ(ui.shown[0].text, t.fejl);
      EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
    }
  }
}

// A number that is empty without its full stops gives an empty name, not a bare ".4D1".
TEST(KundeNr, ATypedNumberNamesTheFileOfSequenceNumberOneInUpperCase) {
  const struct {
    const char* tekst;
    const char* fil;
  } tilfaelde[] = {{"12.345", "12345.4D1"}, {"ab12", "AB12.4D1"}, {"...", ""}, {"", ""}};
  for (const auto& t : tilfaelde) EXPECT_EQ(TastetKundefil(t.tekst), t.fil) << t.tekst;
}

TEST(KundeNr, AFolderOfSeventyCharactersLeavesRoomForFiveCharacters) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  const std::string mappe = "/" + std::string(69, 'd');
  ASSERT_EQ(mappe.size(), 70u);
  // The folder takes 70 characters, the separator 1 and ".4D1" 4, so five digits make exactly the
  // permitted 80 and six make 81, the figure in the message.
  std::string fem = "12345", seks = "123456";
  EXPECT_TRUE(KontrollerKundeNr(fem, mappe));
  EXPECT_FALSE(KontrollerKundeNr(seks, mappe));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Kundenummer incl. datasti må ikke fylde mere end 80 karakterer.\r\nDatasti: " + mappe +
                                  "\r\nDet valgte kundenummer fylder incl. datastien 81 karakterer");
}

TEST(Beregningstype, TheOpenedCustomersQuestion) {
  // The first two columns go in, the next two are the user's answer, and the rest is what must
  // come out. aendret is true when either the type or the flag changed, as in the third row, where
  // the type stays 2 but the question is turned off.
  const struct {
    std::uint8_t type;
    bool spoerg;
    bool ja;
    bool ikkeIgen;
    bool aendret;
    std::uint8_t nyType;
    bool nytSpoerg;
    bool spurgt;
  } tilfaelde[] = {
      {2, true, true, true, true, 1, false, true},     // Ja: final tax, never again
      {2, true, true, false, true, 1, true, true},     // Ja, ask again another time
      {2, true, false, true, true, 2, false, true},    // Nej, never again: the flag is saved
      {2, true, false, false, false, 2, true, true},   // Nej, ask again: nothing changed
      {1, true, true, true, false, 1, true, false},    // already final tax
      {2, false, true, true, false, 2, false, false},  // the customer is not asked
  };
  for (const auto& t : tilfaelde) {
    // Stays false unless the callback runs. The last two rows hold answers that would change the
    // result if the question were asked after all.
    bool spurgt = false;
    std::uint8_t type = t.type;
    bool spoerg = t.spoerg;
    const bool aendret = SpoergOmKundensBeregningstype(
        [&](int spm, bool& ikkeIgen) {
          spurgt = true;
          EXPECT_EQ(spm, 1);
          EXPECT_TRUE(ikkeIgen) << "the box is ticked when the dialog opens";
          ikkeIgen = t.ikkeIgen;
          return t.ja;
        },
        type, spoerg);
    EXPECT_EQ(aendret, t.aendret);
    EXPECT_EQ(type, t.nyType);
    EXPECT_EQ(spoerg, t.nytSpoerg);
    EXPECT_EQ(spurgt, t.spurgt);
  }
}

base::DayNo D(int d, int m, int y) { return base::DMYToDayNo(d, m, y); }

TEST(FlytStamdata, AWholeAccountingYearStaysWholeAndAShorterOneMovesDateByDate) {
  customer_data::StamdataRecType sd;
  // The start of liability gives the year that the data belongs to: 2014 less 2013 moves both ends
  // of the period one year.
  sd.SetSkplStart(1, D(1, 1, 2013));
  sd.SetRegnskPerFra(D(1, 7, 2012));
  sd.SetRegnskPerTil(D(30, 6, 2013));
  FlytStamdataTilAar(false, "2014", sd, 2013);
  EXPECT_EQ(sd.RegnskPerFra(), D(1, 7, 2013));
  EXPECT_EQ(sd.RegnskPerTil(), D(30, 6, 2014));

  // Nine months, and a start date that the leap year had.
  sd.SetSkplStart(1, D(1, 1, 2012));
  // The record is used again and the first move changed its dates, so all three are set anew. Two
  // years on there is no 29 February, and the start becomes the 28th.
  sd.SetRegnskPerFra(D(29, 2, 2012));
  sd.SetRegnskPerTil(D(28, 11, 2012));
  FlytStamdataTilAar(true, "2014", sd, 2012);
  EXPECT_EQ(sd.RegnskPerFra(), D(28, 2, 2014));
  EXPECT_EQ(sd.RegnskPerTil(), D(28, 11, 2014));
}

TEST(FlytStamdata, WithoutAStartOfLiabilityTheYearsComeFromTheOtherFile) {
  customer_data::StamdataRecType sd;
  // No start of liability is set, so the last argument, 2013, supplies the year and the period
  // moves by one.
  sd.SetRegnskPerFra(D(1, 4, 2013));
  sd.SetRegnskPerTil(D(31, 12, 2013));
  // Values that the move must not carry along: the code 3 has to become 1, and person 2's end date
  // has to become 31 December 2014.
  sd.SetDodPerson(3);
  sd.SetSkplSlut(2, D(5, 5, 2013));
  FlytStamdataTilAar(false, "2014", sd, 2013);
  EXPECT_EQ(sd.RegnskPerFra(), D(1, 4, 2014));
  EXPECT_EQ(sd.RegnskPerTil(), D(31, 12, 2014));
  // The persons' dates and codes are those of a whole year of 2014.
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(sd.SkplStart(p), D(1, 1, 2014));
    EXPECT_EQ(sd.IndUdMeldtDato(p), D(1, 1, 2014));
    EXPECT_EQ(sd.SkplSlut(p), D(31, 12, 2014));
    EXPECT_EQ(sd.DoedDato(p), D(31, 12, 2014));
    EXPECT_EQ(sd.SkaeringsDato(p), D(31, 12, 2014));
  }
  EXPECT_EQ(sd.DodPerson(), 1);
  EXPECT_EQ(sd.DodSkifte(), 1);
  EXPECT_EQ(sd.SkiftetBoArt(), 1);
}

TEST(FlytStamdata, DateRoutines) {
  // A 29 February is pulled back to the 28th unless the target year is a leap year too, as 2016
  // is.
  EXPECT_EQ(FlytDatoAar(D(29, 2, 2012), 2), D(28, 2, 2014));
  EXPECT_EQ(FlytDatoAar(D(29, 2, 2012), 4), D(29, 2, 2016));
  EXPECT_EQ(FlytDatoAar(0, 1), 0u) << "no date stays no date";
  EXPECT_EQ(AarAfDato("17.03.2013"), 2013);
  EXPECT_EQ(AarForskel(D(1, 1, 2012), "2014"), 2);
  // One year later less one day, days after the 28th carried over the month change.
  EXPECT_EQ(base::AddDMY(D(1, 7, 2013), -1, 0, 1), D(30, 6, 2014));
  // 31 January plus a month is 31 February; 2014 has 28 days there, so the three left over give 3
  // March. Unlike FlytDatoAar, AddDMY therefore turns 29 February 2012 plus a year into 1 March.
  EXPECT_EQ(base::AddDMY(D(31, 1, 2014), 0, 1, 0), D(3, 3, 2014));
  EXPECT_EQ(base::AddDMY(D(29, 2, 2012), 0, 0, 1), D(1, 3, 2013));
}

}  // namespace
}  // namespace quarel::tax_shell
