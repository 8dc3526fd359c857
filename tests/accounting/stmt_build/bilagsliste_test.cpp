// The voucher list: its order, the duplicates filter, the persons, notes and the private consumption beside it.

#include "accounting/statements/bilagsliste.h"

#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/year_figures.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

class Bilag : public testutil::StmtKunde {
 protected:
  template <class T>
  T& Post(std::unique_ptr<base::TObjList>& list, int bilag, const std::string& tekst) {
    if (!list) list = std::make_unique<base::TObjList>();
    T& t = TilfoejPost(*list, std::make_unique<T>());
    t.BilagNr = static_cast<std::uint16_t>(bilag);
    t.Tekst = tekst;
    return t;
  }
  // A salary line of person 1 and a bank account with voucher 12, an item with voucher 7.
  void TreBilag() {
    Post<TLonIndkObj>(kunde_.GetPerson(1).LonIndkList, 12, "Løn").SetIndkomst(1, 1000);
    Post<TBankMlmObj>(kunde_.BankMlmListe, 12, "Bank").SetFormue(1, 500);
    Post<TKontantObj>(kunde_.KontantListe, 7, "Kasse").SetTal(1, 20);
  }
  static std::vector<std::pair<std::string, std::string>> NrOgTekst(const std::vector<TBilagLinje>& v) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& l : v) r.emplace_back(l.BilagNr, l.Tekst);
    return r;
  }
};

using Par = std::vector<std::pair<std::string, std::string>>;

TEST_F(Bilag, VouchersSortByNumberThenAreaAndDuplicatesKeepOnlyRepeatedNumbers) {
  TreBilag();
  EXPECT_EQ(NrOgTekst(OpbygBilagsListe(k_, false)), (Par{{"7", "Kontant beholdning - Kasse"},
                                                         {"12", "Bankmellemværender - Bank"},
                                                         {"12", "Personlig Indkomst - Løn"}}));
  const auto dubletter = OpbygBilagsListe(k_, true);
  EXPECT_EQ(NrOgTekst(dubletter), (Par{{"12", "Bankmellemværender - Bank"}, {"12", "Personlig Indkomst - Løn"}}));
  EXPECT_EQ(dubletter[1].Person, "1");
  EXPECT_EQ(dubletter[0].Person, "");
  EXPECT_EQ(dubletter[0].GetBeloebTekst(1), "500");
}

TEST_F(Bilag, EqualKeysKeepTheirOrderAndCaseDoesNotCount) {
  for (const char* t : {"b", "A", "c"}) Post<TLonIndkObj>(kunde_.GetPerson(1).LonIndkList, 3, t).SetIndkomst(1, 1);
  EXPECT_EQ(NrOgTekst(OpbygBilagsListe(k_, false)),
            (Par{{"3", "Personlig Indkomst - b"}, {"3", "Personlig Indkomst - A"}, {"3", "Personlig Indkomst - c"}}));
}

TEST_F(Bilag, NotesDoneMarksAmountsAndReserveOwners) {
  auto& l = Post<TLonIndkObj>(kunde_.GetPerson(2).LonIndkList, 1, "Løn");
  l.SetIndkomst(1, 1234567);
  l.Finished = 1;
  l.NoteObj = std::make_unique<base::TObjStringList>();
  for (const char* s : {"første", "   ", "anden"}) l.NoteObj->Add(s);
  auto ny = std::make_unique<THenlaeggelseObj>();
  THenlaeggelseObj& h = *ny;
  kunde_.HenlagtListe->Add(std::move(ny));  // a list without placeholder
  h.Tekst = "Henlæggelse";
  h.Andel1 = 50;
  h.SetTal(1, THenlaeggelseObj::kHenlag, 10);
  const auto v = OpbygBilagsListe(k_, false);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1].Person, "2");
  EXPECT_EQ(v[1].Note, "Note: første anden");
  EXPECT_EQ(v[1].GetFaerdigTekst(), "X");
  EXPECT_EQ(v[1].GetBeloebTekst(1), "1.234.567");
  EXPECT_EQ(v[0].Tekst, "Henlæggelser og udskudt skat - Henlæggelse");
  EXPECT_EQ(v[0].Person, "");
}

TEST_F(Bilag, NoItemsGiveNoLinesAndThePrivateConsumptionSumsBothPersons) {
  EXPECT_TRUE(OpbygBilagsListe(k_, false).empty());
  kunde_.GetExAarTal().SetTal(1, aartal::PrivForbrug1, 1000);
  kunde_.GetExAarTal().SetTal(2, aartal::PrivForbrug1, 500);
  kunde_.GetExAarTal().SetTal(2, aartal::PrivForbrug5, 7);
  EXPECT_EQ(HentPrivatforbrugTal(kunde_), (std::array<std::string, 5>{"1.500", "0", "0", "0", "7"}));
}

}  // namespace
}  // namespace quarel::accounting
