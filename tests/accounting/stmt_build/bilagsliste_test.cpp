// The voucher list: its order, the duplicates filter, the persons, notes and the private consumption beside it.

#include "accounting/statements/bilagsliste.h"

#include "accounting/capital_items.h"
#include "accounting/statements/bilag_tabel.h"
#include "accounting/acct_dates.h"
#include "accounting/asset_items.h"
#include "accounting/income_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/year_figures.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

// Customer for the voucher list tests, with helpers that post items and cut the resulting lines
// down to what a test compares.
class Bilag : public testutil::StmtKunde {
 protected:
  // Creates the list if the customer has none yet, adds a new T and sets its voucher number and
  // text. The returned reference lets the caller add the amounts; the list holds the item, so the
  // reference must not outlive it.
  template <class T>
  T& Post(std::unique_ptr<base::TObjList>& list, int bilag, const std::string& tekst) {
    if (!list) list = std::make_unique<base::TObjList>();
    T& t = TilfoejPost(*list, std::make_unique<T>());
    // The number field has 16 bits, so a value above 65535 would wrap: 65537 would be stored as 1.
    t.BilagNr = static_cast<std::uint16_t>(bilag);
    t.Tekst = tekst;
    return t;
  }
  // A salary line of person 1 and a bank account with voucher 12, an item with voucher 7.
  void TreBilag() {
    // Posted as salary 12, bank 12, cash 7, which is neither number order nor area order, so a
    // list left in posting order fails the sorting test.
    Post<TLonIndkObj>(kunde_.GetPerson(1).LonIndkList, 12, "Løn").SetIndkomst(1, 1000);
    Post<TBankMlmObj>(kunde_.BankMlmListe, 12, "Bank").SetFormue(1, 500);
    Post<TKontantObj>(kunde_.KontantListe, 7, "Kasse").SetTal(1, 20);
  }
  // Keeps number and text, in list order, so that one comparison checks both the sorting and the
  // wording.
  static std::vector<std::pair<std::string, std::string>> NrOgTekst(const std::vector<TBilagLinje>& v) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& l : v) r.emplace_back(l.BilagNr, l.Tekst);
    return r;
  }
};

using Par = std::vector<std::pair<std::string, std::string>>;

// Number decides first, which puts 7 ahead of both 12s; between the equal numbers the bank's area
// comes before personal income. With the filter on, 7 goes out because it occurs once, and both
// lines with 12 stay, still in order.
TEST_F(Bilag, VouchersSortByNumberThenAreaAndDuplicatesKeepOnlyRepeatedNumbers) {
  TreBilag();
  EXPECT_EQ(NrOgTekst(OpbygBilagsListe(k_, false)), (Par{{"7", "Kontant beholdning - Kasse"},
                                                         {"12", "Bankmellemværender - Bank"},
                                                         {"12", "Personlig Indkomst - Løn"}}));
  const auto dubletter = OpbygBilagsListe(k_, true);
  EXPECT_EQ(NrOgTekst(dubletter), (Par{{"12", "Bankmellemværender - Bank"}, {"12", "Personlig Indkomst - Løn"}}));
  // The salary belongs to person 1's own list and shows that person; the bank account lies in a
  // list of the customer and shows none.
  EXPECT_EQ(dubletter[1].Person, "1");
  EXPECT_EQ(dubletter[0].Person, "");
  // Years count from 1 here, while the Beloeb array behind the line counts from 0.
  EXPECT_EQ(dubletter[0].GetBeloebTekst(1), "500");
}

TEST_F(Bilag, EqualKeysKeepTheirOrderAndCaseDoesNotCount) {
  // All three share number and area, so nothing is left to sort by. Any sorting on the text, with
  // or without regard to case, would move A ahead of b; the expected b, A, c therefore shows that
  // posting order is kept.
  for (const char* t : {"b", "A", "c"}) Post<TLonIndkObj>(kunde_.GetPerson(1).LonIndkList, 3, t).SetIndkomst(1, 1);
  EXPECT_EQ(NrOgTekst(OpbygBilagsListe(k_, false)),
            (Par{{"3", "Personlig Indkomst - b"}, {"3", "Personlig Indkomst - A"}, {"3", "Personlig Indkomst - c"}}));
}

// Two lines are built: a salary of person 2 with note, done mark and a large amount, and a reserve
// split by share. The reserve gets no voucher number and is expected ahead of number 1, hence
// v[0].
TEST_F(Bilag, NotesDoneMarksAmountsAndReserveOwners) {
  auto& l = Post<TLonIndkObj>(kunde_.GetPerson(2).LonIndkList, 1, "Løn");
  l.SetIndkomst(1, 1234567);
  l.Finished = 1;
  l.NoteObj = std::make_unique<base::TObjStringList>();
  // The middle line is blank and must drop out, without leaving extra spaces: the two others are
  // joined by a single space after "Note: ".
  for (const char* s : {"første", "   ", "anden"}) l.NoteObj->Add(s);
  auto ny = std::make_unique<THenlaeggelseObj>();
  THenlaeggelseObj& h = *ny;
  kunde_.HenlagtListe->Add(std::move(ny));  // a list without placeholder
  h.Tekst = "Henlæggelse";
  // A share of 50 means the reserve is not one person's alone, and its person column is expected
  // to be empty.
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

// The customer starts without items, and the list must then be empty rather than hold blank lines.
// In the consumption figures the first slot adds 1000 and 500 to "1.500", the fifth has 7 from the
// second person alone, and slots nobody filled give "0".
TEST_F(Bilag, NoItemsGiveNoLinesAndThePrivateConsumptionSumsBothPersons) {
  EXPECT_TRUE(OpbygBilagsListe(k_, false).empty());
  kunde_.GetExAarTal().SetTal(1, aartal::PrivForbrug1, 1000);
  kunde_.GetExAarTal().SetTal(2, aartal::PrivForbrug1, 500);
  kunde_.GetExAarTal().SetTal(2, aartal::PrivForbrug5, 7);
  EXPECT_EQ(HentPrivatforbrugTal(kunde_), (std::array<std::string, 5>{"1.500", "0", "0", "0", "7"}));
}

TEST_F(Bilag, TheTableHasANoteRowBelowANotedLineAndPrintsItsHeadingOncePerPage) {
  // The note is three spaces, which counts as no note: this line must get no NOTE row, while the
  // next one gets one.
  const TBilagLinje kasse{"7", "", "Kontant beholdning - Kasse", {20, 30, 40}, true, "   "};
  const TBilagLinje loen{"12", "1", "Personlig Indkomst - Løn", {1000, 900, 800}, false, "Note: kvittering"};
  TUdBilagTabel t;
  ui::GridModel grid(1, 7), pf(1, 6);
  t.FyldBilag(grid, {kasse, loen});
  t.FyldPrivatforbrug(pf, {"1.500", "0", "0", "0", "7"});
  using Raekke = std::pair<std::string, std::vector<std::string>>;
  // Turns a table into pairs of row type and cell texts, so that a whole table is compared at
  // once, row order included.
  const auto raekker = [](const TTableHandler& h) {
    std::vector<Raekke> r;
    for (const TLine& l : h.Lines()) r.emplace_back(l.LineDefName, l.Texts);
    return r;
  };
  EXPECT_EQ(raekker(t.Bilag()),
            (std::vector<Raekke>{
                {"KOLONNEOVER", {"Bilag", "Person", "Færdig", "Tekst", "Dette år", "Sidste år", "Forrige år"}},
                {"TEKST", {"7", "", "X", "Kontant beholdning - Kasse", "20", "30", "40"}},
                {"TEKST", {"12", "1", "", "Personlig Indkomst - Løn", "1.000", "900", "800"}},
                {"NOTE", {"", "", "", "Note: kvittering", "", "", ""}}}));
  // Cell 3 is where the note's text stands; its neighbour stays white, so the grey marks the note
  // and not the whole row.
  EXPECT_EQ(t.Bilag().FindLineDef("NOTE")->BackColors[3], ui::clSilver);
  EXPECT_EQ(t.Bilag().FindLineDef("NOTE")->BackColors[4], ui::clWhite);
  EXPECT_EQ(
      raekker(t.Privatforbrug()),
      (std::vector<Raekke>{{"PRIVATFORBRUGKOLONNEOVER", {"Tekst", "Sidste år", "Forrige år", "2011", "2010", "2009"}},
                           {"PRIVATFORBRUGTEKST", {"Privatforbrug", "1.500", "0", "0", "0", "7"}}}));

  // A list built afresh replaces the rows before.
  t.FyldBilag(grid, {loen});
  // Heading, voucher line and note row make three. Rows added to the four already there would give
  // more.
  EXPECT_EQ(t.Bilag().Lines().size(), 3u);

  // Printed: a gap, the lines, a gap, the private consumption, a gap; the heading once, under the page header.
  print::THiPrintNT hp;
  // Uses both tables as last filled: the voucher table now has the salary line alone, and the
  // private consumption from before is still there.
  t.OpbygUdskrift(hp, false);
  // Lists the section names in print order. The cast gives null for an entry that is not a
  // TSection, and such an entry shows as "-", which is how the gaps appear.
  const auto navne = [](const print::TSectionList& l) {
    std::vector<std::string> n;
    for (const auto& s : l) {
      const auto* r = dynamic_cast<const print::TSection*>(s.get());
      n.push_back(r == nullptr ? "-" : r->DefName);
    }
    return n;
  };
  EXPECT_EQ(navne(hp.BodySections), (std::vector<std::string>{"-", "TEKST", "NOTE", "-", "PRIVATFORBRUGKOLONNEOVER",
                                                              "PRIVATFORBRUGTEKST", "-"}));
  // The voucher heading sits among the page header sections and is absent from the body above; in
  // both places it would print twice on the first page.
  EXPECT_EQ(navne(hp.PageHeaderSections), std::vector<std::string>{"KOLONNEOVER"});
  for (const char* d : {"KOLONNEOVER", "TEKST", "NOTE", "PRIVATFORBRUGKOLONNEOVER", "PRIVATFORBRUGTEKST"})
    EXPECT_NE(hp.FindSectionDef(d), nullptr) << d;
}

// Loans, shares, partnerships and assets each carry sub-records with their own voucher numbers,
// and each must become a separate line. Numbers 1 to 13 are given in the order of posting, so the
// expected list reads like the set-up.
TEST_F(Bilag, SubRecordsOfLoansTradesPartnershipsAndAssetsHaveLinesOfTheirOwn) {
  // Each with a voucher number of its own, so that the list shows them in this order.
  const auto Nr = [](TBasisObj& b, int nr) { b.BilagNr = static_cast<std::uint16_t>(nr); };
  auto& laan = Post<TPrioritetObj>(kunde_.PrioritetsListe, 1, "Realkreditlån");
  // A loan's four sub-records have no text set here; their lines borrow the loan's "Realkreditlån"
  // and differ by area name.
  laan.OptagObj = std::make_unique<TPriOptagObj>();
  laan.OptagObj->NomBelob[1] = 100;
  Nr(*laan.OptagObj, 2);
  laan.IndfriObj = std::make_unique<TPriIndfriObj>();
  laan.IndfriObj->RestGaeld[1] = 200;
  Nr(*laan.IndfriObj, 3);
  laan.KursObj = std::make_unique<TKursObj>();
  laan.KursObj->KursValue[1] = 300;
  Nr(*laan.KursObj, 4);
  laan.KreditObj = std::make_unique<TPriKreditObj>();
  laan.KreditObj->Fradrag[1] = 400;
  Nr(*laan.KreditObj, 5);
  auto& aktie = Post<TAktieObj>(kunde_.AktieListe, 6, "Novo");
  // The trade's line joins the share's text, its own text and the date into "Novo, Køb,
  // 15-03-2014", and its amount is KursValue.
  auto& handel = Post<TVAktieTilAfgObj>(aktie.TilAfgListe, 7, "Køb");
  handel.Dato = DatoTilSerial(15, 3, 2014);
  handel.KursValue = 5000;
  auto& anpart = Post<TAnpartObj>(kunde_.AnpartsListe, 8, "K/S");
  Post<TTilAfgObj>(anpart.BevList, 9, "Indskud").Tal[1] = 50;
  auto& aktiv = Post<TAktivObj>(kunde_.AktivListe, 10, "Bil");
  // The asset's movements name their owner in the area part, as in "til/afgang Bil - Salg",
  // whereas the partnership's movement above shows its own text alone.
  Post<TTilAfgObj>(aktiv.TilAfgListe, 11, "Salg").Tal[1] = 60;
  Post<TTilAfgObj>(aktiv.KapBevListe, 12, "Lån").Tal[1] = 70;
  Post<TTilAfgObj>(aktiv.DriftUdgListe, 13, "Benzin").Tal[1] = 80;
  // The four owners have no amounts, so the done mark is what earns them a line; they are expected
  // with 0.
  for (TBasisObj* b : std::initializer_list<TBasisObj*>{&laan, &aktie, &anpart, &aktiv}) b->Finished = 1;  // not empty

  const auto v = OpbygBilagsListe(k_, false);
  std::vector<std::pair<std::string, double>> r;
  // Beloeb[0] is the first year, the one the set-up filled through index 1.
  for (const auto& l : v) r.emplace_back(l.Tekst, l.Beloeb[0]);
  EXPECT_EQ(r, (std::vector<std::pair<std::string, double>>{{"Prioritetsgæld - Realkreditlån", 0},
                                                            {"Prioritetsgæld låneoptagelse - Realkreditlån", 100},
                                                            {"Prioritetsgæld låneindfrielse - Realkreditlån", 200},
                                                            {"Prioritetsgæld kursværdi - Realkreditlån", 300},
                                                            {"Prioritetsgæld realkredit - Realkreditlån", 400},
                                                            {"Aktier - Novo", 0},
                                                            {"Aktier handler - Novo, Køb, 15-03-2014", 5000},
                                                            {"Anparter - K/S", 0},
                                                            {"Anparter formuebevægelse - Indskud", 50},
                                                            {"Aktiver, privat og blandet benyttelse - Bil", 0},
                                                            {"Aktiver, til/afgang Bil - Salg", 60},
                                                            {"Aktiver, kapitalbevægelser Bil - Lån", 70},
                                                            {"Aktiver, driftsudgifter Bil - Benzin", 80}}));
}

// The property gets a rental record and nothing about its purchase, and the rent must still be
// found. Its line names the property within the area, "Sommerhus Indtægt", followed by the rent's
// own text.
TEST_F(Bilag, APropertysRentalsCountWithoutAnAcquisitionRecord) {
  auto& ejd = Post<TEjendomObj>(kunde_.EjendomsListe, 1, "Sommerhus");
  ejd.UdlejObj = std::make_unique<TUdlejObj>();
  Post<TUdlejIndtaegtObj>(ejd.UdlejObj->IndtaegtList, 2, "Leje").Tal[1] = 900;
  const auto v = OpbygBilagsListe(k_, false);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1].Tekst, "Ejendom udlejning Sommerhus Indtægt - Leje");
}

}  // namespace
}  // namespace quarel::accounting
