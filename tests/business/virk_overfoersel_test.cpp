// The transfer of business data from last year's file. Last year's records are placed byte by byte at
// the offsets of the 2013 layout.

#include "business/virk_overfoersel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>

#include "base/log.h"
#include "customer_data/prvd_test_util.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

using customer_data::testutil::ContainerFile;
using customer_data::testutil::DataBlockRecord;
using customer_data::testutil::LE16;
using customer_data::testutil::NewHeaderText;
using customer_data::testutil::StoredBlock;
using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;
using testutil::SaetCivilstand;
using V = VirkRecType;
using P = Persontype;

// 2013 offsets.
constexpr std::size_t kPerson13 = 96, kPersonBytes13 = 5937, kOverDisp13 = 1338;

// One business record of the 2013 file, which starts as zeros, so a test sets just the fields it
// needs. Offsets count from the start of this record, not of the file.
struct Virk13 {
  std::string b = std::string(4997, '\0');
  void d(std::size_t off, double v) { std::memcpy(b.data() + off, &v, 8); }
  // Both the property number n and the field number count from 1. Each property takes 142 bytes
  // from offset 735, with its doubles from byte 12 on: ejd(1, 3) writes at 735 + 0 + 12 + 16 =
  // 763.
  void ejd(int n, std::size_t felt, double v) { d(735 + 142 * (n - 1) + 12 + 8 * (felt - 1), v); }
};

class SidsteAarsFil {
 public:
  // Both persons start with a finished disposition at 25 %, so a test of something else need not
  // set it up; the refusal test overwrites these fields.
  SidsteAarsFil() : kunde_(12204, '\0') {
    for (int p = 1; p <= 2; ++p) {
      b(p, 1329, 1);     // OverDispOK
      d(p, 1330, 25.0);  // ODVirkSkatPct
    }
  }
  // A byte or a double of person p's 2013 part.
  void b(int p, std::size_t off, std::uint8_t v) { kunde_[person(p) + off] = static_cast<char>(v); }
  void d(int p, std::size_t off, double v) { std::memcpy(kunde_.data() + person(p) + off, &v, 8); }
  // The reference lasts only until the next call, because emplace_back may move the records
  // already stored. Each test therefore finishes one business before it asks for the next.
  Virk13& virk(std::uint16_t unikNr, std::uint8_t driftleder = 1) {
    Virk13& v = virk_.emplace_back();
    v.b[8] = 1;  // VirkNavn "A"
    v.b[9] = 'A';
    std::memcpy(v.b.data() + 42, &unikNr, 2);
    v.b[53] = static_cast<char>(driftleder);
    v.b[81] = 1;  // Skema569
    return v;
  }
  // Puts the customer part first, then the number of businesses and each business behind its own
  // 10010. The count is taken from the list, so a test that adds no business gets a file with a
  // customer part and a count of 0.
  std::string bytes() const {
    std::string payload = LE16(10020) + kunde_ + LE16(105) + LE16(static_cast<int>(virk_.size()));
    for (const auto& v : virk_) payload += LE16(10010) + v.b;
    return ContainerFile(NewHeaderText(), {StoredBlock{"VIRKKUNDE", DataBlockRecord(10030, "VIRKKUNDE", 0, payload)}});
  }

 private:
  // Persons count from 1: person 1 starts at 96 and person 2 at 96 + 5,937 = 6,033 in the customer
  // part.
  static std::size_t person(int p) { return kPerson13 + kPersonBytes13 * static_cast<std::size_t>(p - 1); }
  std::string kunde_;
  std::vector<Virk13> virk_;
};

class Overfoersel : public ::testing::Test {
 protected:
  TempDir dir;
  std::string fil = dir.file("kunde.3D1");
  VirkModul m;
  SidsteAarsFil sidste;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};

  void SetUp() override {
    SaetCivilstand(m, 2, false);
    m.Stamdata.SetNavn(1, "Ole");
    base::SaetBrugerIndstillingsMappe(dir.file("bruger"));
  }
  void TearDown() override { base::SaetBrugerIndstillingsMappe(""); }
  void gem() { writeFileBytes(fil, sidste.bytes()); }
  std::vector<std::string> tekster() const {
    std::vector<std::string> t;
    for (const auto& s : ui.shown) t.push_back(s.text);
    return t;
  }
};

// Business 9 is disposed of by 60 sold plus 40 converted, 100 in all, and stays behind. Business 2
// is sold by 60 only and is carried over with its disposal fields cleared.
TEST_F(Overfoersel, PrimoLeavesWhollyDisposedBusinessesBehind) {
  Virk13& afstaaet = sidste.virk(9);
  afstaaet.b[54] = 1;            // SolgtiAar
  afstaaet.d(55, 60.0);          // SolgtDel
  afstaaet.b[3427] = 1;          // Omdannet
  afstaaet.d(3428, 40.0);        // OmdanDel
  Virk13& a = sidste.virk(7);
  a.ejd(1, 3, 1000.0);
  a.ejd(1, 4, 500.0);
  a.d(63, 6.0);  // AntMdiAar
  // Last year's closing VSO figures become this year's opening ones.
  a.d(2155 + 176, 1000.0);  // VAfkast1
  a.d(2155 + 184, 100.0);   // VAfkast2
  a.d(2155 + 192, 5.0);     // VAfkast3
  a.d(2155 + 200, 3.0);     // VAfkast4
  a.d(2155 + 208, 2.0);     // VAfkast5
  a.d(2155 + 224, 4.0);     // VEjendom
  a.d(2155 + 240, 10.4);    // VHensat
  Virk13& solgt = sidste.virk(2);
  solgt.b[54] = 1;
  solgt.d(55, 60.0);
  gem();

  ASSERT_TRUE(OverfoerPrimoFraSidsteAar(m, fil));
  ASSERT_EQ(m.Data.Antal(), 2);
  EXPECT_EQ(m.Data.Virk(1)[V::UnikNr], 7);
  EXPECT_EQ(m.Data.Virk(2)[V::UnikNr], 2);
  // A number handed out later lies above every carried one.
  EXPECT_EQ(m.Data.KundeRec[VKundeType::CurrUnikNr], 8);
  EXPECT_EQ(tekster(), std::vector<std::string>{"Der er ikke overført data vedr. afståede/omdannede virksomheder."});

  const VirkRecType& v = m.Data.Virk(1);
  // Last year's fields 3 and 4 are added into this year's field 3: 1,000 + 500 = 1,500, and field
  // 4 starts again at zero.
  EXPECT_EQ(v.Ejendom(1)[EjdType::VEjd3], 1500.0);
  EXPECT_EQ(v.Ejendom(1)[EjdType::VEjd4], 0.0);
  EXPECT_EQ(v[V::AntMdiAar], 12.0);
  const KonstVisning<VSOOplType> vso = v[V::VSOOpl];
  EXPECT_EQ(vso[VSOOplType::IndsKtoP3], 10.0);
  // The expected amount uses the rounded 10, not 10.4, and comes to 896. VEjendom does not enter
  // it.
  EXPECT_EQ(vso[VSOOplType::IndsKtoBerGrP], 1000.0 - 100.0 - 10.0 + 5.0 + 3.0 - 2.0);
  EXPECT_EQ(vso[VSOOplType::AfkastGrP], 900.0);
  EXPECT_TRUE(v[V::HovedtalFraExAar]);
  EXPECT_EQ(m.Data.Virk(2)[V::SolgtDel], 0.0);
  EXPECT_FALSE(m.Data.Virk(2)[V::SolgtiAar]);
}

// Uses the same property figures and months as the opening transfer, to show that here they are
// neither added together nor reset, and that a converted business keeps its mark.
TEST_F(Overfoersel, AltTakesTheRecordsAsTheyAre) {
  Virk13& a = sidste.virk(7);
  a.ejd(1, 3, 1000.0);
  a.ejd(1, 4, 500.0);
  a.d(63, 6.0);
  Virk13& b = sidste.virk(2);
  b.b[81] = 2;                    // Skema569
  b.d(2571 + 168, 77.0);          // S569.SkatResultat10
  b.b[3427] = 1;                  // Omdannet
  b.d(3461, 33.0);                // ISAndel
  gem();

  ASSERT_TRUE(OverfoerAltFraSidsteAar(m, fil));
  EXPECT_TRUE(ui.shown.empty());
  ASSERT_EQ(m.Data.Antal(), 2);
  EXPECT_EQ(m.Data.KundeRec[VKundeType::CurrUnikNr], 8);
  EXPECT_EQ(m.Data.Virk(1).Ejendom(1)[EjdType::VEjd3], 1000.0);
  EXPECT_EQ(m.Data.Virk(1).Ejendom(1)[EjdType::VEjd4], 500.0);
  EXPECT_EQ(m.Data.Virk(1)[V::AntMdiAar], 6.0);
  const VirkRecType& v = m.Data.Virk(2);
  EXPECT_EQ(v[V::S569][S569Type::SkatResultat10], 77.0);
  // The one schedule in last year's record fills both this year's copy and the one for the earlier
  // year, and S569FraExAar is set.
  EXPECT_EQ(v[V::S569ExAar][S569Type::SkatResultat10], 77.0);
  EXPECT_TRUE(v[V::S569FraExAar]);
  EXPECT_TRUE(v[V::Omdannet]);
  EXPECT_EQ(v[V::ISAndel], 33.0);
}

// The result is false because no business was carried, yet the module is not left empty: one new
// business stands there with the owner's name, Ole, from the master data of SetUp.
TEST_F(Overfoersel, AltWithoutBusinessesLeavesOneNewBusinessSilently) {
  gem();
  EXPECT_FALSE(OverfoerAltFraSidsteAar(m, fil));
  EXPECT_TRUE(ui.shown.empty());
  ASSERT_EQ(m.Data.Antal(), 1);
  EXPECT_EQ(m.Data.Virk(1)[V::EjerAdr1], "Ole");
}

TEST_F(Overfoersel, AltPutsTheDisposalFiguresInTheirOwnFields) {
  sidste.d(1, kOverDisp13 + 414, 111.0);  // VKapAfkast
  sidste.d(1, kOverDisp13 + 422, 222.0);  // VKapAfkPers
  sidste.d(1, kOverDisp13 + 430, 333.0);  // VMinPers
  sidste.d(1, kOverDisp13 + 462, 444.0);  // VPers
  sidste.d(1, kOverDisp13 + 1150, 555.0);  // Konj
  sidste.d(1, 3 + 8, 12.6);                // OpOvPri.OpOv38
  sidste.virk(1);
  gem();
  ASSERT_TRUE(OverfoerAltFraSidsteAar(m, fil));
  const KonstVisning<OverDispType> od = m.Person(1)[P::OverDisp];
  EXPECT_EQ(od[OverDispType::VKapAfkPers], 222.0);
  EXPECT_EQ(od[OverDispType::VMinPers], 333.0);
  EXPECT_EQ(od[OverDispType::VPers], 444.0);
  EXPECT_EQ(od[OverDispType::VKapAfkast], 0.0);
  EXPECT_EQ(od[OverDispType::Konj], 555.0);
  // 12.6 is rounded to 13, and the sum follows the rounded amount.
  EXPECT_EQ(m.Person(1)[P::OpOvPri][OpOvType::OpOv38], 13.0);
  EXPECT_EQ(m.Person(1)[P::OpOvPri][OpOvType::OpOvSum], 13.0);
}

// Person 1 lacks the finished flag and has the rate 30 as well, but gets one message, without the
// rate. Person 2 keeps the flag from the constructor and is refused with the message that names 25
// %. The transfer as a whole still returns true.
TEST_F(Overfoersel, APersonWithoutAFinishedDispositionIsRefusedOnce) {
  SaetCivilstand(m, 1, true);
  sidste.b(1, 1329, 0);      // OverDispOK
  sidste.b(1, 1328, 1);      // PersonHarVirks
  sidste.b(1, 0, 1);         // UseVOiAar VSO
  sidste.d(1, 1330, 30.0);   // ODVirkSkatPct
  sidste.b(2, 1328, 1);
  sidste.b(2, 0, 2);
  sidste.d(2, 1330, 30.0);
  sidste.virk(1);
  gem();
  ASSERT_TRUE(OverfoerAltFraSidsteAar(m, fil));
  EXPECT_EQ(tekster(), (std::vector<std::string>{
                           "Persondata for person 1 kan ikke overføres, da\r\noverskudsdisponeringen for 2013 ikke er "
                           "gennemført.",
                           "Persondata for person 2 kan ikke overføres, da\r\noverskudsdisponeringen for 2013 ikke er "
                           "gennemført \r\nmed virksomhedsskatteprocent 25%"}));
}

TEST_F(Overfoersel, AFileWithoutBusinessDataIsLoggedAndReported) {
  writeFileBytes(fil, ContainerFile(NewHeaderText(), {}));
  EXPECT_FALSE(VirkDataSidsteAarFindes(fil));
  EXPECT_FALSE(OverfoerPrimoFraSidsteAar(m, fil));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(ui.shown[0].text, "Virksomhedsdata fra sidste år blev ikke fundet.");
  const std::string log = readFileBytes(dir.file("bruger/QVKONV.LOG"));
  // regex_match must cover the whole log, so the two calls above together leave exactly one line.
  EXPECT_TRUE(std::regex_match(log, std::regex(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d: NEW VIRK DATA - Fil fundet, )"
                                               R"(med returneret nil\r\n)")))
      << log;
}

}  // namespace
}  // namespace quarel::business
