// The master data of the businesses on their working copies: creating and
// deleting, the numbers and shares the pages check, the method change, and the
// module's records taking only what was accepted.

#include "business/screens/virk_stamdata.h"

#include "skaerm_fixture.h"

namespace quarel::business::screens {
namespace {

using V = VirkRecType;
using platform::Answer;

class VirkStamdataTest : public testutil::SkaermTest {
 protected:
  // Receives the name of the control a failed check points to, such as edOmdanDel.
  std::string kontrol;
};

// Covers both stages of a deletion: first the working copies close the gap, then the save carries
// the result to the module's records and to the print choices kept beside them.
TEST_F(VirkStamdataTest, DeletingBusinessThreeOfTwentyMovesTheLaterOnesDownWhole) {
  std::vector<std::string> navne;
  for (int i = 1; i <= 20; ++i) navne.push_back("V" + std::to_string(i));
  Aabn(navne);
  // Each business its own number, property, VSO figures, main figures and print choice.
  for (int n = 1; n <= 20; ++n) {
    // Every figure is a multiple of n, so a record that ends up in the wrong slot, or is put
    // together from two businesses, differs from its snapshot.
    V& v = M().Data.Virk(n);
    v[V::UnikNr] = static_cast<std::uint16_t>(100 + n);
    v.Ejendom(1)[EjdType::VEjd1] = 1000.0 * n;
    v[V::VSOOpl][VSOOplType::IndsKtoP1] = 500.0 * n;
    v[V::HovedTal][HovedTalType::VResOpg1] = 10.0 * n;
    v[V::BetaltSkat] = 7.0 * n;
    // The print choice lies in the customer record and not in the business, so it has to be moved
    // separately. Even businesses get 1 and odd ones 2, which makes neighbours differ and a
    // missing shift visible.
    M().Data.KundeRec.PrintVirkValg(n) = n % 2 == 0 ? 1 : 2;
  }
  // Copies of the whole records, taken before the deletion; business n is at index n - 1.
  const std::vector<VirkRecType> foer = [&] {
    std::vector<VirkRecType> v;
    for (int n = 1; n <= 20; ++n) v.push_back(M().Data.Virk(n));
    return v;
  }();
  VirkStamdata d(*hoved);
  d.HentVirksomheder();
  // With twenty businesses there is no room for another: the query says no, and Opret itself
  // refuses too.
  EXPECT_FALSE(d.KanOprette());
  EXPECT_FALSE(d.Opret());
  d.Slet(3);
  EXPECT_EQ(d.Antal(), 19);
  for (int n = 3; n <= 19; ++n) EXPECT_EQ(std::string(d.Kopi(n)[V::VirkNavn]), "V" + std::to_string(n + 1)) << n;
  EXPECT_TRUE(d.Aendret());
  d.GemVirksomheder();
  ASSERT_EQ(M().Data.Antal(), 19);
  for (int n = 1; n <= 19; ++n) {
    // Slots 1 and 2 keep their business, while slot 3 now holds number 4 and slot 19 holds number
    // 20.
    const int fra = n < 3 ? n : n + 1;
    EXPECT_TRUE(M().Data.Virk(n) == foer[static_cast<std::size_t>(fra - 1)]) << "business " << fra << " in slot " << n;
    EXPECT_EQ(M().Data.KundeRec.PrintVirkValg(n), fra % 2 == 0 ? 1 : 2) << n;
  }
  // Business 20 had the choice 1, so a 2 here shows that the vacated slot was reset and not left
  // with its old value.
  EXPECT_EQ(M().Data.KundeRec.PrintVirkValg(20), 2);
}

TEST_F(VirkStamdataTest, ANewBusinessTakesTheNextUniqueNumberAndTheOnlyOneIsMadeNewAgain) {
  Aabn({"Snedkeren"});
  M().Data.Virk(1)[V::UnikNr] = 1;
  // The counter holds the next free number: the new business gets 7 at the save, and the counter
  // goes on to 8.
  M().Data.KundeRec[VKundeType::CurrUnikNr] = 7;
  VirkStamdata d(*hoved);
  d.HentVirksomheder();
  ASSERT_TRUE(d.Opret());
  EXPECT_EQ(d.Vist, 2);
  EXPECT_TRUE(d.Ny);
  d.Kopi(2)[V::VirkNavn] = "Maleren";
  d.GemVirksomheder();
  EXPECT_EQ(M().Data.Virk(2)[V::UnikNr], 7);
  EXPECT_EQ(M().Data.KundeRec[VKundeType::CurrUnikNr], 8);

  // A second object loads its copies from the records just saved, so the deletions below start
  // from the accepted state.
  VirkStamdata e(*hoved);
  e.HentVirksomheder();
  e.Slet(2);
  // Values unlike the defaults, so that 100 and 12 afterwards prove the business was made anew.
  // Deleting the last one leaves a count of 1 with an empty name, not an empty list.
  e.Kopi(1)[V::EjerAndel1] = 40;
  e.Kopi(1)[V::AntMdiAar] = 6;
  e.Slet(1);
  ASSERT_EQ(e.Antal(), 1);
  EXPECT_EQ(std::string(e.Kopi(1)[V::VirkNavn]), "");
  EXPECT_EQ(e.Kopi(1)[V::EjerAndel1], 100.0);
  EXPECT_EQ(e.Kopi(1)[V::AntMdiAar], 12.0);
}

TEST_F(VirkStamdataTest, TheFirstPageChecksTheNumberTheShareAndTheMonths) {
  Aabn({"Snedkeren"});
  VirkStamdata d(*hoved);
  d.HentVirksomheder();
  V& v = d.Kopi(1);
  struct Tilfaelde {
    std::string se;
    double andel;
    double mdr;
    const char* fejl;  // nullptr: passes
  };
  // The edges of each rule: an empty number and eight zeros pass, spaces between the digits are
  // accepted, and seven digits are refused. A share of 100.5 is too high, and 18 months is the
  // last value allowed.
  const Tilfaelde tabel[] = {
      {"00000000", 100, 12, nullptr},
      {"", 100, 12, nullptr},
      {"12 34 56 78", 100, 12, nullptr},
      {"1234567", 100, 12, "CVR/SE-nr. skal være på 8 cifre."},
      {"12345678", 100.5, 12, "Person 1's andel skal være 0 - 100 %"},
      {"12345678", 100, 18, nullptr},
      {"12345678", 100, 19, "Antal måneder skal være 0 - 18 (inkl.)"},
  };
  for (const Tilfaelde& t : tabel) {
    v[V::SENr] = VirkStamdata::SeNr(t.se);
    v[V::EjerAndel1] = t.andel;
    v[V::AntMdiAar] = t.mdr;
    // Messages from the previous case would otherwise satisfy the search for this one.
    ui.shown.clear();
    EXPECT_EQ(d.KontrollerStamdataSide(1, kontrol), t.fejl == nullptr) << t.se << " " << t.andel << " " << t.mdr;
    if (t.fejl != nullptr) {
      EXPECT_TRUE(Set(t.fejl)) << t.fejl;
    }
  }
}

// Sold 100 % and converted 1 % make 101 %, which is refused with the converted share as the
// control to go to. The second half compares the check of one page with the check across the
// businesses.
TEST_F(VirkStamdataTest, SoldAndConvertedTogetherAtMostAHundredPercent) {
  Aabn({"Snedkeren", "Maleren"});
  VirkStamdata d(*hoved);
  d.HentVirksomheder();
  V& v = d.Kopi(1);
  v[V::SolgtiAar] = true;
  v[V::SolgtDel] = 100;
  v[V::Omdannet] = true;
  v[V::OmdanDel] = 1;
  EXPECT_FALSE(d.KontrollerAfstaaelseSide(1, kontrol));
  EXPECT_TRUE(Set("Omdannet og afstået andel kan højst udgøre 100% tilsammen"));
  EXPECT_EQ(kontrol, "edOmdanDel");

  // A negative consideration passes for a conversion in full, but not beside
  // a business of the person that is not converted in full.
  v[V::SolgtiAar] = false;
  v[V::SolgtDel] = 0;
  v[V::OmdanDel] = 100;
  v[V::OmdanKtVed] = -1;
  EXPECT_TRUE(d.KontrollerAfstaaelseSide(1, kontrol));
  int fejlVirk = 0;
  ui.shown.clear();
  // Business 1 passes its own page with -1, but business 2 is not converted. The check of all
  // therefore fails and reports business 2, the one that breaks the condition, not the one holding
  // the negative amount.
  EXPECT_FALSE(d.KontrollerAlle(fejlVirk, kontrol));
  EXPECT_EQ(fejlVirk, 2);
  EXPECT_TRUE(Set("Negativ værdi af vederlag kun tilladt ved total omdannelse (alle virksomheder)"));
  d.Kopi(2)[V::Omdannet] = true;
  d.Kopi(2)[V::OmdanDel] = 100;
  EXPECT_TRUE(d.KontrollerAlle(fejlVirk, kontrol));
}

TEST_F(VirkStamdataTest, TheContinuedSeparationIsAskedOnlyOfASaleOfAtLeast99AndAHalfPercent) {
  Aabn({"Snedkeren"});
  VirkStamdata d(*hoved);
  d.HentVirksomheder();
  V& v = d.Kopi(1);
  // The last two members are the expected answers after the change. At 99.5 the "Nej" stands and
  // at 99.4 it is turned back to yes; a sale of 100 leaves nothing to convert, so the conversion
  // is cleared; without a sale the conversion stays and the sale's own figures are zeroed.
  struct Tilfaelde {
    bool solgt;
    double andel;
    bool omdannet;
    bool adskilt, omdannetEfter;
  };
  // "Nej" to continued separation and a conversion of 10 % before each change.
  for (const Tilfaelde& c : {Tilfaelde{true, 99.5, true, false, true}, Tilfaelde{true, 100, true, false, false},
                             Tilfaelde{true, 99.4, true, true, true}, Tilfaelde{true, 50, false, true, false},
                             Tilfaelde{false, 100, true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.solgt) + " " + std::to_string(c.andel));
    v[V::SolgtiAar] = c.solgt;
    v[V::SolgtDel] = c.andel;
    v[V::KtVed] = 1000;
    v[V::AdskPriv] = false;
    v[V::Omdannet] = c.omdannet;
    v[V::OmdanDel] = 10;
    // Works on the copy that v refers to, so the results can be read straight from v.
    d.AfstaaelseAendret(1);
    EXPECT_EQ(static_cast<bool>(v[V::AdskPriv]), c.adskilt);
    EXPECT_EQ(static_cast<bool>(v[V::Omdannet]), c.omdannetEfter);
    EXPECT_EQ(v[V::OmdanDel], c.omdannetEfter ? 10.0 : 0.0);
    EXPECT_EQ(v[V::SolgtDel], c.solgt ? c.andel : 0.0);
    EXPECT_EQ(v[V::KtVed], c.solgt ? 1000.0 : 0.0);
  }
}

// The question needs a sale of less than a full disposal and months that differ from 12 within the
// allowed range. So 12.4 is let through unchanged, 99.5 % sold counts as full, and 19 months is
// left to the page check, which refuses it.
TEST_F(VirkStamdataTest, MonthsOtherThanTwelveOfAPartlyDisposedBusinessAreConfirmed) {
  Aabn({"Snedkeren"});
  VirkStamdata d(*hoved);
  d.HentVirksomheder();
  V& v = d.Kopi(1);
  // sold?, share, months: asked?
  struct Tilfaelde {
    bool solgt;
    double andel, mdr;
    bool spurgt;
  };
  for (const Tilfaelde t :
       {Tilfaelde{true, 40, 8, true}, Tilfaelde{true, 40, 12.4, false}, Tilfaelde{true, 99.5, 8, false},
        Tilfaelde{false, 0, 8, false}, Tilfaelde{true, 40, 19, false}, Tilfaelde{true, 40, 18, true}}) {
    v[V::SolgtiAar] = t.solgt;
    v[V::SolgtDel] = t.andel;
    v[V::AntMdiAar] = t.mdr;
    ui.shown.clear();
    // An answer is queued just for the cases that should ask.
    if (t.spurgt) ui.queueAnswer(Answer::No);
    // True means that the months were changed: No puts them back to 12. With Yes the result is
    // false, as it is when nothing was asked.
    EXPECT_EQ(d.BekraeftMaaneder(1), t.spurgt) << t.andel << " " << t.mdr;
    EXPECT_EQ(Set("Regnskabsperiode for fortsættende virksomhed er forskellig fra 12 måneder."), t.spurgt);
    EXPECT_EQ(v[V::AntMdiAar], t.spurgt ? 12.0 : t.mdr);
  }
  // Yes keeps the months.
  v[V::AntMdiAar] = 8;
  ui.queueAnswer(Answer::Yes);
  EXPECT_FALSE(d.BekraeftMaaneder(1));
  EXPECT_EQ(v[V::AntMdiAar], 8.0);
}

TEST_F(VirkStamdataTest, YesToKeyFiguresClearsTheSchemaButKeepsLastYears) {
  Aabn({"Snedkeren"});
  // Set before the copies are fetched, so that 2 is the method the object starts from; the later 1
  // on the copy is then a change to be confirmed.
  M().Data.Virk(1)[V::Skema569] = 2;
  VirkStamdata d(*hoved);
  d.HentVirksomheder();
  EXPECT_FALSE(d.Ny);
  V& v = d.Kopi(1);
  v[V::S569][S569Type::DriftsResultat1] = 500;
  v[V::S569ExAar][S569Type::DriftsResultat1] = 400;
  v[V::Skema569] = 1;
  // No fails the page and leaves the figures alone, and the next check asks again.
  ui.queueAnswer(Answer::No);
  EXPECT_FALSE(d.KontrollerStamdataSide(1, kontrol));
  EXPECT_EQ(v[V::S569][S569Type::DriftsResultat1], 500.0);
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(d.KontrollerStamdataSide(1, kontrol));
  EXPECT_TRUE(Set("er ændret til hovedtal"));
  EXPECT_EQ(v[V::S569][S569Type::DriftsResultat1], 0.0);
  EXPECT_EQ(v[V::S569ExAar][S569Type::DriftsResultat1], 400.0);
  // The confirmed method is remembered: no question again.
  ui.shown.clear();
  EXPECT_TRUE(d.KontrollerStamdataSide(1, kontrol));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(VirkStamdataTest, WithoutBusinessesOneIsMadeAndTheModuleKeepsNoneUntilAccepted) {
  Aabn({});
  // Removes whatever business the opening made, so that HentVirksomheder meets a count of 0.
  M().Data.FjernVirk();
  VirkStamdata d(*hoved);
  d.HentVirksomheder();
  EXPECT_EQ(d.Antal(), 1);
  EXPECT_TRUE(d.Ny);
  EXPECT_EQ(d.Kopi(1)[V::EjerAndel1], 100.0);
  // Not accepted: the module's count stays 0.
  EXPECT_EQ(M().Data.Antal(), 0);
  d.Kopi(1)[V::VirkNavn] = "Ny";
  d.GemVirksomheder();
  EXPECT_EQ(M().Data.Antal(), 1);
  EXPECT_EQ(std::string(M().Data.Virk(1)[V::VirkNavn]), "Ny");
}

}  // namespace
}  // namespace quarel::business::screens
