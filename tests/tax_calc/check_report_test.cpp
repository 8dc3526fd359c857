/*
 * Checks how an error report becomes the text of a message box, and how the answer to that box
 * becomes a number. FejlMeddelelsesTekst lays out title, error number, area, person and up to
 * three message parts; the two Vis functions send such a text through the scripted user
 * interaction of a KontrolKunde. The last test covers KontrolRapport itself, which shortens what
 * is stored in it.
 */
#include "tax_calc/checks/check_report.h"

#include <gtest/gtest.h>

#include "check_test_kunde.h"
#include "platform/user_interaction.h"

namespace quarel::tax_calc {
namespace {

using platform::Answer;
using platform::MessageKind;

TEST(FejlMeddelelse, NegativeAmountOfPersonTwo) {
  const std::string tekst = FejlMeddelelsesTekst("Quarel:Zori 2014", 51201, "Personlig indkomst", 2,
                                                 "Beløbet i felt  201 må ikke være negativt.", "", "");
  EXPECT_EQ(tekst,
            "Quarel:Zori 2014\r\n\r\nFejl 51201\r\nPersonlig indkomst\r\nPerson 2\r\n\r\n"
            "Beløbet i felt  201 må ikke være negativt.");
}

// A part ending in an underscore asks for a line break: the underscore is replaced by CR LF and
// the space before it stays.
TEST(FejlMeddelelse, ShortNumberLongTitleNoPersonAndLineBreaksInTheMessage) {
  // The title is cut to 20 characters, the number right-aligned in five, the person line left empty.
  const std::string tekst = FejlMeddelelsesTekst("Quarel:Zori 2014 Skattemodul", 1004, "Faste stamdata", 0,
                                                 "Første del _", "anden del _", "tredje del");
  EXPECT_EQ(tekst,
            "Quarel:Zori 2014 Ska\r\n\r\nFejl  1004\r\nFaste stamdata\r\n\r\n\r\n"
            "Første del \r\nanden del \r\ntredje del");
}

// The limits count a CR LF as one character: 16 for the title, 2 breaks, 10 for the number line
// and 1 break make 29, leaving 93 of 122 for the area. A break and "Person 2" bring it to 131, and
// two breaks with 64 characters of text to 197.
TEST(FejlMeddelelse, LongPartsAreCutAfterTheAreaAndAfterTheText) {
  // Up to the area the text holds at most 122 characters, with the person 131, with the text 197; the
  // further parts follow in full.
  const std::string tekst = FejlMeddelelsesTekst("Quarel:Zori 2014", 406, std::string(150, 'o'), 2,
                                                 std::string(100, 't'), "slut", "");
  EXPECT_EQ(tekst, "Quarel:Zori 2014\r\n\r\nFejl   406\r\n" + std::string(93, 'o') + "\r\nPerson 2\r\n\r\n" +
                       std::string(64, 't') + "slut");
}

TEST(FejlMeddelelse, ShownInAnErrorBox) {
  test::KontrolKunde k;
  KontrolRapport r;
  r.SaetOmraade("Kapitalindkomst");
  r.Person = 1;
  r.Fejl(20212, "Felt 532 må ikke udfyldes ved forskudsskatteberegning.");
  VisFejlMeddelelse(ProgramTitel, r);
  ASSERT_EQ(k.ui.shown.size(), 1u);
  EXPECT_EQ(k.ui.shown[0].kind, MessageKind::Error);
  EXPECT_FALSE(k.ui.shown[0].question);
  EXPECT_EQ(k.ui.shown[0].text,
            "Quarel:Zori 2014\r\n\r\nFejl 20212\r\nKapitalindkomst\r\nPerson 1\r\n\r\n"
            "Felt 532 må ikke udfyldes ved forskudsskatteberegning.");
}

TEST(FejlMeddelelse, AskingWhetherToSaveAnyway) {
  test::KontrolKunde k;
  k.ui.queueAnswer(Answer::Cancel);
  k.ui.queueAnswer(Answer::Yes);
  // Cancel gives 3, Yes 1 and an answer outside those two 0, so callers must not read the result
  // as a truth value.
  EXPECT_EQ(VisFejlSpoergGem("Quarel:Zori 2014", 20805, "Underskud mv.", 1, "Felt 467: Må ikke være større end "
                                                                            "værdien i felt 455.", "", ""),
            3);
  EXPECT_EQ(VisFejlSpoergGem("Quarel:Zori 2014", 20805, "Underskud mv.", 1, "x", "", ""), 1);
  k.ui.queueAnswer(Answer::No);  // an answer the box does not offer
  EXPECT_EQ(VisFejlSpoergGem("Quarel:Zori 2014", 20805, "Underskud mv.", 1, "x", "", ""), 0);
  ASSERT_EQ(k.ui.shown.size(), 3u);
  EXPECT_TRUE(k.ui.shown[0].question);
  EXPECT_EQ(k.ui.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(k.ui.shown[0].text,
            "Quarel:Zori 2014\r\n\r\nFejl 20805\r\nUnderskud mv.\r\nPerson 1\r\n\r\n"
            "Felt 467: Må ikke være større end værdien i felt 455.\r\n\r\nØnskes alligevel gemt?");
}

// Enter on the box, as a run without a user, takes its default: "Annuller", which accepts nothing.
TEST(FejlMeddelelse, TheDefaultAcceptsNothing) {
  test::KontrolKunde k;
  EXPECT_EQ(VisFejlSpoergGem("Quarel:Zori 2014", 50303, "Fortegn", 1, "Beløbet i felt  303 må ikke være negativt.", "",
                             ""),
            3);
  // Takes over from k's scripted interaction, which had no answer queued. stille is declared
  // before scope so that it outlives the registration.
  platform::SilentUserInteraction stille;
  platform::ScopedUserInteraction scope(stille);
  EXPECT_EQ(VisFejlSpoergGem("Quarel:Zori 2014", 20108, "Personlig indkomst", 1, "Antal måneder skal være 0-12", "",
                             ""),
            3);
}

TEST(KontrolRapport, PartsAreCutToTheirCapacityAtACharacterBoundary) {
  KontrolRapport r;
  r.SaetOmraade("Regnskabsoplysninger: Blad 1234567");
  EXPECT_EQ(r.Omraade, "Regnskabsoplysninger: Blad 123");
  // 63 x and æ fill the 64 characters; ø is dropped. In UTF-8 æ takes two bytes, so a cut by bytes
  // could split it.
  const std::string lang = std::string(63, 'x') + "æø";
  // Fejl returns false, so a check can record its error and fail in one return statement.
  EXPECT_FALSE(r.Fejl(1, lang, lang, ""));
  EXPECT_EQ(r.Meddelelse, std::string(63, 'x') + "æ");
  EXPECT_EQ(r.Tekst1, r.Meddelelse);
  EXPECT_EQ(r.FejlNr, 1);
}

}  // namespace
}  // namespace quarel::tax_calc
