/*
 * Checks the list of fields in a person's result block and the operations driven by it. Every
 * field carries a name, a kind and a rule for what becomes of it when two persons' blocks are
 * merged into one. Felter turns a block into a map by name and Udfyld fills one with recognisable
 * values, so the tests can walk the list instead of naming each field. Some tests pin names, kinds
 * and rules by literal expectations; others take the rule from the list and check that clearing,
 * copying, adding and merging obey it. A field listed under a wrong rule therefore shows in the
 * literal tests, not in the rule-driven loops.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "tax_calc/core/param_record.h"
#include "tax_calc/core/result_record.h"

namespace quarel::tax_calc {
namespace {

using Vaerdi = std::variant<double, std::string>;

// Every field of a block, by name; numbers of every kind as double.
std::map<std::string, Vaerdi> Felter(const ResultatPerson& blok) {
  std::map<std::string, Vaerdi> ud;
  // The visitor gets each value in its own type, so text and number are told apart at compile
  // time. Bytes and counts widen to double, which lets one comparison serve every numeric kind.
  BesoegFelter(blok, [&](const ResultatFeltInfo& info, const auto& v) {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
      ud[std::string(info.navn)] = v;
    } else {
      ud[std::string(info.navn)] = static_cast<double>(v);
    }
  });
  return ud;
}

// Gives every field a value of its own, different per block: numbers start at start and count up.
void Udfyld(ResultatPerson& blok, int start) {
  int n = start;
  BesoegFelter(blok, [&](const ResultatFeltInfo&, auto& v) {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
      v = "tekst " + std::to_string(n++);
    } else {
      // The remainder keeps numbers within 1 to 100: they fit a byte field, even after two are
      // added, and are never zero, so a cleared field differs from a filled one. A start of 1
      // gives 2 first, a start of 1000 gives 1.
      v = static_cast<std::decay_t<decltype(v)>>(n++ % 100 + 1);
    }
  });
}

TEST(ResultatFelter, TheListMatchesTheRulesOfTheBlock) {
  std::set<std::string_view> navne;
  std::map<Boregel, int> antal;
  for (const ResultatFeltInfo& f : ResultatFelter()) {
    // A name listed twice fails here; in the map built by Felter the later field would silently
    // replace the earlier.
    EXPECT_TRUE(navne.insert(f.navn).second) << f.navn;
    // Only two of the four counts are compared below, so a new field that is kept or left with the
    // survivor must also be counted there.
    ++antal[f.regel];
  }
  // The part-year conversion fields with its factor and the allowance-value group stay with their
  // person; four flags and counts stay with the survivor.
  EXPECT_EQ(antal[Boregel::Beholdes], 8 + 1 + 14);
  EXPECT_EQ(antal[Boregel::Efterlevende], 4);

  // Written out by hand for all four rules. The four Efterlevende rows, with the count of four
  // above, fix that whole group.
  const struct {
    const char* navn;
    FeltArt art;
    Boregel regel;
  } tilfaelde[] = {
      {"BundSkat", FeltArt::Beloeb, Boregel::Summeres},
      {"AktieskatHFoerDeling", FeltArt::Beloeb, Boregel::Nulstilles},
      {"Person1FoerstRes", FeltArt::Byte, Boregel::Efterlevende},
      {"KirkeDageRes", FeltArt::Heltal, Boregel::Efterlevende},
      {"SkattekortBeregnet", FeltArt::Byte, Boregel::Efterlevende},
      {"ParTopskatKapitalRes", FeltArt::Byte, Boregel::Efterlevende},
      {"TrinSumC", FeltArt::Beloeb, Boregel::Beholdes},
      {"KirkeSkatDelaarsDiff", FeltArt::Beloeb, Boregel::Beholdes},
      {"GennemsnitsSats", FeltArt::Beloeb, Boregel::Beholdes},
      {"VaerdiKorrektionSund", FeltArt::Beloeb, Boregel::Beholdes},
      {"AMBidragA", FeltArt::Beloeb, Boregel::Nulstilles},
      {"UdlignSkatTrin2", FeltArt::Beloeb, Boregel::Summeres},
      {"KommSkatDelaarsTekst", FeltArt::Tekst, Boregel::Nulstilles},
      {"EjdUdlandLempelse", FeltArt::Beloeb, Boregel::Summeres},
  };
  for (const auto& t : tilfaelde) {
    const ResultatFeltInfo* f = FindResultatFelt(t.navn);
    // ASSERT leaves the test at once, because the next lines dereference the pointer.
    ASSERT_NE(f, nullptr) << t.navn;
    EXPECT_EQ(f->art, t.art) << t.navn;
    EXPECT_EQ(f->regel, t.regel) << t.navn;
  }
  EXPECT_EQ(FindResultatFelt("Findes ikke"), nullptr);

  // The names under which the test calculation lists its figures.
  for (const char* navn : {"IndkomstSkat", "BundSkat", "TopSkat", "SkraaNedslagPI", "SkraaNedslagKI", "UdlignSkat",
                           "SundSkat", "KommSkat", "KirkeSkat", "LempelseIAlt", "EjdSkatBrutto", "EjdSkat",
                           "AktieskatL", "AktieskatH", "ArbejdsmBidr", "RestOverSkat", "TraekPct", "MdlFradr",
                           "FriKort", "BSkatRate"}) {
    EXPECT_NE(FindResultatFelt(navn), nullptr) << navn;
  }
}

TEST(ResultatFelter, StageSnapshotsAndDifferences) {
  // The stages that capture each tax, and each tax's chain of differences.
  const std::map<std::string, std::pair<std::string, std::vector<std::string>>> skatter = {
      {"BundSkat", {"12ABXCDEFGH", {"12ABXEFGH"}}},
      {"TopSkat", {"12ABXCDEFGH", {"12ABXEFGH"}}},
      {"SundSkat", {"ABXCDEFGH", {"ABXEFGH"}}},
      {"KommSkat", {"ABXCDEFGH", {"ABXEFGH"}}},
      {"KirkeSkat", {"ABXCDEFGH", {"ABXEFGH"}}},
      {"AktieskatH", {"12ABXEFGH", {"12AB", "EFGH"}}},
      {"UdlignSkat", {"12ABXCDH", {"12ABXH"}}},
  };
  std::set<std::string> forventet;
  for (const auto& [skat, trin] : skatter) {
    for (char t : trin.first) {
      // The name is put together from tax, word and stage: BundSkat at stage C becomes
      // BundSkatTrinC.
      const std::string navn = skat + "Trin" + t;
      forventet.insert(navn);
      const ResultatFeltInfo* f = FindResultatFelt(navn);
      ASSERT_NE(f, nullptr) << navn;
      // Stages 1, A, B, C, D and H are summed and 2, X, E, F and G cleared, with UdlignSkatTrin2
      // as the single exception.
      const bool summeres = std::string("1ABCDH").find(t) != std::string::npos || navn == "UdlignSkatTrin2";
      EXPECT_EQ(f->regel, summeres ? Boregel::Summeres : Boregel::Nulstilles) << navn;
    }
    for (const std::string& kaede : trin.second) {
      // Each neighbouring pair of a chain has a difference: 12ABXH gives 12, 2A, AB, BX and XH.
      // AktieskatH has two chains, so no difference leads from B to E.
      for (std::size_t i = 0; i + 1 < kaede.size(); ++i) {
        const std::string navn = skat + "Diff" + kaede[i] + kaede[i + 1];
        forventet.insert(navn);
        const ResultatFeltInfo* f = FindResultatFelt(navn);
        ASSERT_NE(f, nullptr) << navn;
        EXPECT_EQ(f->regel, Boregel::Nulstilles) << navn;
      }
    }
  }
  for (const char* navn : {"AktieskatLTrinA", "AktieskatAndenDelTrinA"}) {
    forventet.insert(navn);
    ASSERT_NE(FindResultatFelt(navn), nullptr) << navn;
    EXPECT_EQ(FindResultatFelt(navn)->regel, Boregel::Summeres) << navn;
  }
  // No other snapshot or difference of these taxes.
  for (const ResultatFeltInfo& f : ResultatFelter()) {
    const std::string navn(f.navn);
    for (const auto& [skat, trin] : skatter) {
      // The prefix ends in Trin or Diff, so a field such as KirkeSkatDelaarsDiff is not mistaken
      // for a stage difference.
      if (navn.starts_with(skat + "Trin") || navn.starts_with(skat + "Diff")) {
        EXPECT_TRUE(forventet.contains(navn)) << navn;
      }
    }
  }
}

TEST(ResultatRec, ClearCopyAndAddByRule) {
  ResultatPerson a, b;
  Udfyld(a, 1);
  Udfyld(b, 1000);
  const auto va = Felter(a);
  const auto vb = Felter(b);

  ResultatPerson c = a;
  // Each call may touch only the fields of the rule it is given. Efterlevende is passed to none of
  // them, so those fields must still hold the value from a.
  NulstilFelter(c, Boregel::Nulstilles);
  KopierFelter(c, b, Boregel::Beholdes);
  LaegTilFelter(c, b, Boregel::Summeres);
  for (const auto& [navn, v] : Felter(c)) {
    const ResultatFeltInfo& f = *FindResultatFelt(navn);
    switch (f.regel) {
      case Boregel::Nulstilles:
        EXPECT_TRUE(v == (f.art == FeltArt::Tekst ? Vaerdi(std::string()) : Vaerdi(0.0))) << navn;
        break;
      case Boregel::Beholdes:
        EXPECT_EQ(v, vb.at(navn)) << navn;
        break;
      case Boregel::Summeres:
        // std::get throws if the field holds text, so a text field listed as summed fails the
        // test.
        EXPECT_EQ(std::get<double>(v), std::get<double>(va.at(navn)) + std::get<double>(vb.at(navn))) << navn;
        break;
      case Boregel::Efterlevende:
        EXPECT_EQ(v, va.at(navn)) << navn;
        break;
    }
  }

  ResultatRec r;
  r[1] = a;
  r[2] = b;
  // Clearing one person must leave the other's block untouched; clearing the record empties both.
  Nulstil(r[2]);
  EXPECT_EQ(r[1], a);
  EXPECT_EQ(r[2], ResultatPerson{});
  Nulstil(r);
  EXPECT_EQ(r, ResultatRec{});
}

// The parameter is the survivor's person number, so the merge is tested in both directions.
class UskiftetBo : public ::testing::TestWithParam<int> {};

TEST_P(UskiftetBo, TheSurvivorCarriesTheEstate) {
  const int s = GetParam();
  BeregnParamRec param;
  param.Doedsfald = param.UskiftetBo = 1;
  param.EfterlevendePerson = static_cast<std::uint8_t>(s);
  // 3 - s is the other person: 2 for 1, and 1 for 2. The same expression picks the deceased's
  // block below.
  param.AfdoedPerson = static_cast<std::uint8_t>(3 - s);

  ResultatRec kilde;
  Udfyld(kilde[1], 1);
  Udfyld(kilde[2], 1000);
  ResultatRec maal;
  Udfyld(maal[1], 5000);  // whatever the record held before
  Udfyld(maal[2], 7000);
  BeregnUskiftetBoResultat(param, kilde, maal);

  const auto k1 = Felter(kilde[1]);
  const auto k2 = Felter(kilde[2]);
  const auto efterlevende = Felter(maal[s]);
  const auto afdoed = Felter(maal[3 - s]);
  const auto& kEfterlevende = s == 1 ? k1 : k2;
  const auto& kAfdoed = s == 1 ? k2 : k1;
  for (const ResultatFeltInfo& f : ResultatFelter()) {
    const std::string navn(f.navn);
    // The cleared value must be of the field's own kind, since a variant holding text never equals
    // one holding a number.
    const Vaerdi nul = f.art == FeltArt::Tekst ? Vaerdi(std::string()) : Vaerdi(0.0);
    switch (f.regel) {
      case Boregel::Summeres:
        EXPECT_EQ(std::get<double>(efterlevende.at(navn)),
                  std::get<double>(k1.at(navn)) + std::get<double>(k2.at(navn)))
            << navn;
        EXPECT_TRUE(afdoed.at(navn) == nul) << navn;
        break;
      // The only rule under which the deceased's block keeps anything: each person retains their
      // own value and nothing is added.
      case Boregel::Beholdes:
        EXPECT_EQ(efterlevende.at(navn), kEfterlevende.at(navn)) << navn;
        EXPECT_EQ(afdoed.at(navn), kAfdoed.at(navn)) << navn;
        break;
      case Boregel::Efterlevende:
        EXPECT_EQ(efterlevende.at(navn), kEfterlevende.at(navn)) << navn;
        EXPECT_TRUE(afdoed.at(navn) == nul) << navn;
        break;
      case Boregel::Nulstilles:
        EXPECT_TRUE(efterlevende.at(navn) == nul) << navn;
        EXPECT_TRUE(afdoed.at(navn) == nul) << navn;
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Efterlevende, UskiftetBo, ::testing::Values(1, 2));

TEST(UskiftetBoEksempel, BottomTaxOfBothOnTheSurvivor) {
  BeregnParamRec param;
  // Only the survivor's number is set here, not the flags for death and estate, and the merge is
  // still expected.
  param.EfterlevendePerson = 2;
  ResultatRec kilde;
  kilde[1].BundSkat = 12'345;
  kilde[2].BundSkat = 6'789;
  kilde[1].TrinSumC = -40;
  kilde[1].Person1FoerstRes = 1;
  kilde[2].KirkeDageRes = 200;
  kilde[1].KirkeDageRes = 365;
  ResultatRec maal;
  BeregnUskiftetBoResultat(param, kilde, maal);
  // 12,345 + 6,789 = 19,134 for the survivor, and nothing is left on the deceased.
  EXPECT_EQ(maal[2].BundSkat, 19'134);
  EXPECT_EQ(maal[1].BundSkat, 0);
  EXPECT_EQ(maal[1].TrinSumC, -40);
  EXPECT_EQ(maal[2].Person1FoerstRes, 0);  // the survivor's own flag
  EXPECT_EQ(maal[1].Person1FoerstRes, 0);
  // Days are not added up: the survivor keeps 200, and the 365 of the deceased disappear.
  EXPECT_EQ(maal[2].KirkeDageRes, 200);
  EXPECT_EQ(maal[1].KirkeDageRes, 0);
}

TEST(UskiftetBoEksempel, WithoutASurvivorNothingMoves) {
  ResultatRec kilde;
  Udfyld(kilde[1], 1);
  Udfyld(kilde[2], 1000);
  // The numbers just outside 1 and 2. The target must then be a plain copy of the source, with
  // both blocks intact.
  for (int efterlevende : {0, 3}) {
    BeregnParamRec param;
    param.EfterlevendePerson = static_cast<std::uint8_t>(efterlevende);
    ResultatRec maal;
    BeregnUskiftetBoResultat(param, kilde, maal);
    EXPECT_EQ(maal, kilde) << efterlevende;
  }
}

}  // namespace
}  // namespace quarel::tax_calc
