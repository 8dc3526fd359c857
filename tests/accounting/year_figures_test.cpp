#include "accounting/year_figures.h"

#include <gtest/gtest.h>

#include <vector>

#include "accounting/acct_bytes.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using testutil::DefaultsScope;
using testutil::ReadAs;
using testutil::Saved;

std::string Bounds(const std::string& cls) { return cls + ": Index out of Bounds"; }

template <class F>
std::string MessageOf(F f) {
  try {
    f();
  } catch (const base::Exception& e) {
    return e.what();
  }
  return "no exception";
}

TEST(ExAarTal, ReservedBytesSurviveLoadAndSaveButNotCopies) {
  tb::ExAarTal e;
  e.transfered = 1;
  e.tal[0] = {1, 2};
  e.tal[53] = {-3, 4};
  for (std::size_t i = 0; i < e.reserved.size(); i += 97) e.reserved[i] = static_cast<char>(i % 251 + 1);
  const std::string record = tb::ExAarTalRecord(220, e);
  auto t = ReadAs<TExAarTalObj>(record, 220);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetTal(1, 0), 1);
  EXPECT_EQ(t->GetTal(2, 53), 4);
  EXPECT_EQ(Saved(*t), record);

  auto clone = base::CloneAs(*t);
  EXPECT_TRUE(clone->IsEqual(t.get()));
  e.reserved.assign(7152, '\0');
  EXPECT_EQ(Saved(*clone), tb::ExAarTalRecord(220, e));

  EXPECT_EQ(MessageOf([&] { t->GetTal(1, 54); }), Bounds("TExAarTalObj"));
  EXPECT_EQ(MessageOf([&] { t->SetTal(3, 0, 1); }), Bounds("TExAarTalObj"));
  EXPECT_FALSE(t->IsEmpty());
  EXPECT_TRUE(TExAarTalObj().IsEmpty());
}

TEST(VirkTal, ValuationPrinciplesByVersion) {
  TAcctDefaults d;
  d.VirkKorrektionVurd = 2;
  DefaultsScope defaults(d);
  struct Case {
    int version;
    int vurd1, vurd2, status;
  };
  for (const Case c : {Case{170, 2, 2, 1}, Case{175, 3, 2, 1}, Case{190, 3, 2, 5}, Case{195, 3, 4, 5}}) {
    tb::VirkTal stored;
    stored.vurdPrin1 = 3;
    stored.vurdPrin2 = 4;
    stored.virkStatus = 5;
    stored.seNr = 12345678;
    stored.unikNr = 9;
    auto t = ReadAs<TVirkTalObj>(tb::VirkTalRecord(c.version, stored), c.version);
    ASSERT_NE(t, nullptr) << c.version;
    EXPECT_EQ(t->GetVurdPrin(1), c.vurd1) << c.version;
    EXPECT_EQ(t->GetVurdPrin(2), c.vurd2) << c.version;
    EXPECT_EQ(t->VirkStatus, c.status) << c.version;
    EXPECT_EQ(t->UnikNr, 9);
  }
}

TEST(VirkTal, AmountsByKindAndSavedLayout) {
  tb::VirkTal stored;
  stored.tekst = "T\xF8mrer";
  for (int k = 0; k < 8; ++k) stored.tal[static_cast<std::size_t>(k)] = {10.0 * k + 1, 10.0 * k + 2};
  stored.reserved[0] = '\x01';
  stored.reserved[687] = '\x02';
  const std::string record = tb::VirkTalRecord(220, stored);
  auto t = ReadAs<TVirkTalObj>(record, 220);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetTekst(), "Tømrer");
  EXPECT_EQ(t->GetTal(1, 6), t->ResultatDrift[1]);
  EXPECT_EQ(t->GetTal(1, 6), 61);
  EXPECT_EQ(t->GetTal(2, 7), 72);
  EXPECT_EQ(Saved(*t), record);
  EXPECT_EQ(MessageOf([&] { t->GetTal(1, 8); }), Bounds("TVirkTalObj"));
  EXPECT_EQ(MessageOf([&] { t->SetTal(1, -1, 0); }), Bounds("TVirkTalObj"));
  EXPECT_EQ(t->GetTal(1, 0), 1);  // nothing stored by the refused set
}

TEST(VirkTal, EmptyLooksAtTextNumbersAndAmountsOnly) {
  TAcctDefaults d;
  d.DefaultAndel = 0;
  d.VirkInput = 2;
  DefaultsScope defaults(d);
  TVirkTalObj t;
  EXPECT_EQ(t.Andel1, 0);
  EXPECT_EQ(t.Princip, 2);
  t.Andel1 = 50;
  t.VirkStatus = 3;
  t.VurdPrin[2] = 9;
  EXPECT_TRUE(t.IsEmpty());
  t.KontHaevet[2] = 1;
  EXPECT_FALSE(t.IsEmpty());
}

TEST(VirkTal, XmlKeysInExportOrderWithTheBaseFieldsLast) {
  testutil::KeyRecorder r;
  TVirkTalObj().VisitFields(r);
  const std::vector<std::string> expected = {
      "Tekst",      "Andel1",      "Princip",     "VurdPrin1",    "VurdPrin2",      "SENr",
      "UnikNr",     "Formue1",     "Formue2",     "Resultat1",    "Resultat2",      "PrivatAnd1",
      "PrivatAnd2", "KontHaevet1", "KontHaevet2", "Indskud1",     "Indskud2",       "FormueBev1",
      "FormueBev2", "ResultatDrift1", "ResultatDrift2", "FormueSkat1", "FormueSkat2", "BilagNr",
      "NoteBool",   "Transfered",  "Finished",    "NoteObj"};
  EXPECT_EQ(r.keys, expected);
}

TEST(Henlaeggelse, Version150HasTwoColumns) {
  TAcctDefaults d;
  d.UdsSkatPctNuAar = 53;
  d.UdsSkatPctExAar = 52;
  DefaultsScope defaults(d);
  struct Case {
    std::vector<double> pct;
    bool empty;
  };
  for (const Case& c : {Case{{53, 52, 9}, true}, Case{{40, 52, 9}, false}, Case{{53, 53, 9}, false}}) {
    tb::Henlag stored;
    stored.tal[2] = c.pct;
    auto h = ReadAs<THenlaeggelseObj>(tb::HenlagRecord(150, stored), 150);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GetTal(3, 2), 0);
    EXPECT_EQ(h->GetTal(3, 0), 0);
    EXPECT_EQ(h->IsEmpty(), c.empty) << c.pct[0] << " " << c.pct[1];
  }
  THenlaeggelseObj fresh;
  EXPECT_EQ(fresh.UdsSkatPct[2], 52);
  EXPECT_TRUE(fresh.IsEmpty());
  EXPECT_EQ(MessageOf([&] { fresh.SetTal(1, 5, 1); }), Bounds("THenlaeggelseObj"));
}

// Deferred tax valued by principle 2 reads as 3 up to version 200 when the placement setting is 2.
TEST(DeferredTax, PrincipleFixUpOfOldFiles) {
  struct Case {
    int placement, version, expected;
  };
  for (const Case c : {Case{2, 200, 3}, Case{2, 205, 2}, Case{1, 200, 2}, Case{2, 155, 3}}) {
    TAcctDefaults d;
    d.PlacUdsSkat = static_cast<std::uint8_t>(c.placement);
    DefaultsScope defaults(d);
    tb::Henlag h;
    h.principVuSkat = 2;
    auto reserve = ReadAs<THenlaeggelseObj>(tb::HenlagRecord(c.version, h), c.version);
    auto account = ReadAs<TIndkomstUdligningObj>(tb::IndkUdlignRecord(c.version, {.principVuSkat = 2}), c.version);
    ASSERT_NE(reserve, nullptr);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(reserve->PrincipVuSkat, c.expected) << c.placement << "/" << c.version;
    EXPECT_EQ(account->PrincipVuSkat, c.expected) << c.placement << "/" << c.version;
  }
}

TEST(IndkomstUdligning, FieldsAndEmptiness) {
  tb::IndkUdlign stored{.unikNr = 4, .tekst = "Konto", .seNr = 77, .kontoNr = "9876"};
  stored.tal[5] = {1, 2, 3};
  const std::string record = tb::IndkUdlignRecord(220, stored);
  auto u = ReadAs<TIndkomstUdligningObj>(record, 220);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->GetKontoNr(), "9876");
  EXPECT_EQ(u->GetTal(3, 5), 3);
  EXPECT_EQ(Saved(*u), record);
  EXPECT_EQ(MessageOf([&] { u->GetTal(1, 6); }), Bounds("TIndkomstUdligningObj"));

  TIndkomstUdligningObj fresh;
  EXPECT_EQ(fresh.TypeSkat, 4);
  EXPECT_EQ(fresh.PrincipVuHen, 2);
  EXPECT_TRUE(fresh.IsEmpty());
  fresh.KontoNr = "1";
  EXPECT_FALSE(fresh.IsEmpty());
}

}  // namespace
}  // namespace quarel::accounting
