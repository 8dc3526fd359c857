// The checks of the business input and the texts that report them.

#include "business/virk_kontrol.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/user_interaction.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

using testutil::Linjer;
using testutil::NyVirk;
using testutil::SaetCivilstand;
using V = VirkRecType;
using P = Persontype;

// Runs the input checks on a couple with one business each and captures the messages they would
// show. The checks work on two levels: KontrollerVirkIndtastning and KontrollerVirkSkema examine
// one area and put number, area and texts into r, while the KontrollerFoer... functions go through
// the input before a disposition and show the error they find. Which record the number after the
// area refers to, a person or a business, depends on the area. Captions are looked up in the
// screen text file set here.
class Kontrol : public ::testing::Test {
 protected:
  VirkModul m;
  platform::ScriptedUserInteraction ui;
  // Must follow ui: members are built in order and destroyed in reverse, so the scope ends while
  // ui still exists.
  platform::ScopedUserInteraction scope{ui};
  VirkKontrolResultat r;

  void SetUp() override {
    SaetCivilstand(m, 1, true);
    m.SkaermTekstFil = testutil::SkaermTekstFil();
    NyVirk(m, 1, "Første");
    NyVirk(m, 2, "Anden");
  }
};

TEST_F(Kontrol, ANegativeAmountOfTheBusinessFormIsShownWithItsBusinessAndCaption) {
  // A hundredth below zero is already refused, so amounts are not rounded before the sign check.
  m.Data.Virk(2)[V::S569][S569Type::DriftsResultat1] = -0.01;
  EXPECT_FALSE(KontrollerFoerVSODisp(m));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(Linjer(ui.shown[0].text),
            (std::vector<std::string>{"VIRK2014", "", "Fejl 60025", "Virksomhedsskema", "Virksomhed 2", "",
                                      "Nettoomsætning:", "Beløbet må ikke være negativt"}));
}

TEST_F(Kontrol, APersonsNegativeOpeningBalanceNamesThePerson) {
  m.Person(2)[P::OpOvPri][OpOvType::OpOv50] = -1;
  // In area 1 the number 2 is a person; the area for key figures, tested below, takes a business
  // there.
  EXPECT_FALSE(KontrollerVirkIndtastning(m, 1, 2, r));
  EXPECT_EQ(r.FejlNr, 50001);
  EXPECT_EQ(r.Omraade, "Basisoplysninger");
  EXPECT_EQ(r.Tekst1, "Opsparet overskud primo, beskattet med 50 %");
  EXPECT_EQ(r.Tekst2, "");
  // The leading ":_" joins the message to its caption: in the shown text the colon ends the
  // caption line and the underscore has become a line break.
  EXPECT_EQ(r.Meddelelse, ":_Beløbet må ikke være negativt");

  EXPECT_FALSE(KontrollerFoerPSLDisp(m));
  ASSERT_EQ(ui.shown.size(), 1u);
  const auto linjer = Linjer(ui.shown[0].text);
  ASSERT_GE(linjer.size(), 5u);
  EXPECT_EQ(linjer[2], "Fejl 50001");
  EXPECT_EQ(linjer[3], "Basisoplysninger");
  EXPECT_EQ(linjer[4], "Person 2");
}

TEST_F(Kontrol, WithoutTheScreenTextFileTheCaptionsStayEmpty) {
  // The check must still find the error when the file cannot be read; only the caption is lost.
  m.SkaermTekstFil = "/findes/ikke/QUARELVIRK2014.KTO";
  m.Data.Virk(1)[V::HovedTal][HovedTalType::VKont] = -5;
  EXPECT_FALSE(KontrollerVirkIndtastning(m, 2, 1, r));
  EXPECT_EQ(r.FejlNr, 50047);
  EXPECT_EQ(r.Omraade, "Hovedtal");
  EXPECT_EQ(r.Tekst1, "");
}

TEST_F(Kontrol, SignChecksRunOnlyForTheirAreas) {
  // The same field is made negative on the business and on the person, so the areas below show
  // which of the two is examined.
  m.Data.Virk(1)[V::VSOOpl][VSOOplType::VHensat] = -1;
  m.Person(1)[P::Input][InputType::VSOOpl][VSOOplType::VHensat] = -1;
  EXPECT_FALSE(KontrollerVirkIndtastning(m, 20, 1, r));
  EXPECT_EQ(r.FejlNr, 50248);
  EXPECT_TRUE(KontrollerVirkIndtastning(m, 5, 1, r));  // the person's set-aside is not checked
  EXPECT_TRUE(KontrollerVirkIndtastning(m, 11, 1, r));
  // A passed check also writes to r: it sets the number back to 0, so the error from area 20 does
  // not linger.
  EXPECT_EQ(r.Omraade, "Fortegn");
  EXPECT_EQ(r.FejlNr, 0);
}

// One case of the master data table: saet changes a valid business, and fejl is the expected error
// number, with 0 for accepted.
struct Stamdatafejl {
  const char* hvad;
  std::function<void(VirkRecType&)> saet;
  std::uint16_t fejl;
};

TEST_F(Kontrol, TheMasterDataOfABusiness) {
  // The limits include their end points: 18 months pass and 18.5 do not. The row with error 7 must
  // stay last, because its message is read from r after the loop.
  const Stamdatafejl tabel[] = {
      {"no name", [](VirkRecType& v) { v[V::VirkNavn] = "   "; }, 1},
      {"share above 100", [](VirkRecType& v) { v[V::EjerAndel1] = 100.01; }, 2},
      {"18 months", [](VirkRecType& v) { v[V::AntMdiAar] = 18.0; }, 0},
      {"18.5 months", [](VirkRecType& v) { v[V::AntMdiAar] = 18.5; }, 3},
      {"negative months", [](VirkRecType& v) { v[V::AntMdiAar] = -1.0; }, 3},
      {"not sold, share 0", [](VirkRecType& v) { v[V::SolgtDel] = 0.0; }, 0},
      {"sold 0.5 %", [](VirkRecType& v) { v[V::SolgtiAar] = true; v[V::SolgtDel] = 0.5; }, 4},
      {"converted 60 %, sold 50 %",
       [](VirkRecType& v) {
         // Sold and converted shares count together: 50 + 60 = 110 exceeds 100.
         v[V::SolgtiAar] = true;
         v[V::SolgtDel] = 50.0;
         v[V::Omdannet] = true;
         v[V::OmdanDel] = 60.0;
       },
       6},
      {"not converted, 60 % and sold 50 %",
       [](VirkRecType& v) {
         // Without the Omdannet flag the 60 is ignored, so the sum stays at 50.
         v[V::SolgtiAar] = true;
         v[V::SolgtDel] = 50.0;
         v[V::OmdanDel] = 60.0;
       },
       0},
      {"negative consideration, partial conversion",
       [](VirkRecType& v) {
         // Half a conversion with a negative consideration; the message allows that only when
         // everything is converted.
         v[V::Omdannet] = true;
         v[V::OmdanDel] = 50.0;
         v[V::OmdanKtVed] = -1.0;
       },
       7},
  };
  for (const auto& t : tabel) {
    SCOPED_TRACE(t.hvad);
    VirkRecType& v = m.Data.Virk(1);
    // Resets the slot for each case, so that one row's defect cannot cause the next row's error;
    // the name is then filled in because a blank one is error 1.
    InitNyVirk(v, m.Stamdata);
    v[V::VirkNavn] = "A";
    t.saet(v);
    EXPECT_EQ(KontrollerVirkSkema(m, 21, 1, r), t.fejl == 0);
    EXPECT_EQ(r.FejlNr, t.fejl);
    if (t.fejl != 0) {
      EXPECT_EQ(r.Omraade, "Virksomhedsstamdata");
    }
  }
  // The text of error 7 is longer than the others may be and is kept whole.
  EXPECT_EQ(r.Meddelelse, "Negativ værdi af vederlag kun tilladt ved total omdannelse (alle virksomheder)");
}

TEST_F(Kontrol, TheEquityOfTheBusinessFormMustMatchWithinHalfAKrone) {
  Visning<S569Type> s = m.Data.Virk(1)[V::S569];
  s[S569Type::Sum5] = 100.0;
  s[S569Type::Afstem] = 200.0;
  EXPECT_TRUE(KontrollerVirkSkema(m, 4, 1, r));  // no capital item entered
  // One capital item is enough to switch the comparison on; before this the difference of 100 was
  // accepted.
  s[S569Type::KapitalPost3] = 1.0;
  // The difference may be exactly 0.5 either way, while 0.51 is refused. The refused case comes
  // last so that r holds its error afterwards.
  for (const auto& [afstem, ok] : {std::pair{100.5, true}, std::pair{99.5, true}, std::pair{100.51, false}}) {
    s[S569Type::Afstem] = afstem;
    EXPECT_EQ(KontrollerVirkSkema(m, 4, 1, r), ok) << afstem;
  }
  EXPECT_EQ(r.FejlNr, 10092);
  EXPECT_EQ(r.Omraade, "Virksomhedsskema");
}

TEST_F(Kontrol, TheCoWorkingSpouseDeductionWithinItsLimit) {
  Visning<OverDispType> od = m.Person(1)[P::OverDisp];
  od[OverDispType::VOvsXRente] = 300'000;
  // The limit is half the surplus, 300,000 / 2 = 150,000, and the limit itself is allowed.
  od[OverDispType::VMedArb] = 150'000;
  EXPECT_TRUE(KontrollerVirkSkema(m, 13, 1, r));
  od[OverDispType::VMedArb] = 150'001;
  EXPECT_FALSE(KontrollerVirkSkema(m, 13, 1, r));
  EXPECT_EQ(r.FejlNr, 20900);
  EXPECT_EQ(r.Omraade, "Overskudsdisponering PSL");
  // The amount is right-aligned in eight places, which accounts for the extra space here and the
  // longer gap before the 0 below.
  EXPECT_EQ(r.Meddelelse, "Fradrag for medarbejdende ægtefælle må højst være kr  150.000");

  // A negative surplus allows nothing, and the message says 0.
  od[OverDispType::VOvsXRente] = -80'000;
  // Area 12 applies the same rule as 13 under the same error number; the area name tells the
  // schemes apart.
  EXPECT_FALSE(KontrollerVirkSkema(m, 12, 1, r));
  EXPECT_EQ(r.Omraade, "Overskudsdisponering KAO");
  EXPECT_EQ(r.Meddelelse, "Fradrag for medarbejdende ægtefælle må højst være kr        0");

  // Outside the spouse rules any deduction is refused.
  SaetCivilstand(m, 3, false);
  od[OverDispType::VMedArb] = 1;
  EXPECT_FALSE(KontrollerVirkSkema(m, 13, 1, r));
  EXPECT_EQ(r.FejlNr, 20900);
}

TEST_F(Kontrol, TheMonthsOfTheCapitalYieldScheme) {
  // Zero months are accepted, but anything between 0 and 1 is not, so the range is 0 or 1 to 18.
  // The number passed to the check is the person.
  for (const auto& [mdr, ok] : {std::pair{0.0, true}, std::pair{1.0, true}, std::pair{18.0, true},
                                std::pair{0.5, false}, std::pair{19.0, false}}) {
    m.Person(2)[P::Input][InputType::KAOMdiAar] = mdr;
    EXPECT_EQ(KontrollerVirkSkema(m, 9, 2, r), ok) << mdr;
  }
  EXPECT_EQ(r.FejlNr, 20304);
  EXPECT_EQ(r.Omraade, "KAO oplysninger");
}

TEST_F(Kontrol, TheValidationChecksPersonTwoOfASinglePersonToo) {
  SaetCivilstand(m, 2, false);
  m.Data.FjernVirk();
  NyVirk(m, 1);
  EXPECT_TRUE(KontrollerFoerVSODisp(m));
  EXPECT_TRUE(KontrollerFoerKAODisp(m));
  // A single person has no second person to enter figures for, yet a negative amount left in that
  // record stops the validation.
  m.Person(2)[P::Input][InputType::VSOOpl][VSOOplType::IndsKtoP2] = -3;
  EXPECT_FALSE(KontrollerFoerVSODisp(m));
  EXPECT_TRUE(ui.shown.size() == 1 && Linjer(ui.shown[0].text)[4] == "Person 2");
}

TEST_F(Kontrol, SavingDespiteAnErrorAsksYesOrCancel) {
  // The queued answer is consumed by the next question: Cancel gives 3 and Yes gives 1.
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_EQ(BekraeftGemTrodsFejl("VIRK2014", 3, "Virksomhedsstamdata", 1, "", "", "Antal"), 3);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_TRUE(ui.shown[0].question);
  const auto linjer = Linjer(ui.shown[0].text);
  // The error number is right-aligned in five places, in line with numbers such as 60025.
  EXPECT_EQ(linjer[2], "Fejl     3");
  EXPECT_EQ(linjer[4], "Virksomhed 1");
  EXPECT_EQ(linjer.back(), "Ønskes alligevel gemt?");
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_EQ(BekraeftGemTrodsFejl("VIRK2014", 3, "Virksomhedsstamdata", 0, "", "", "Antal"), 1);
  // Enter takes the default, which accepts nothing.
  EXPECT_EQ(BekraeftGemTrodsFejl("VIRK2014", 3, "Virksomhedsstamdata", 0, "", "", "Antal"), 3);
  // Business number 0 leaves the line empty rather than removing it, so the lines after it keep
  // their positions.
  EXPECT_EQ(Linjer(ui.shown[1].text)[4], "");
}

}  // namespace
}  // namespace quarel::business
