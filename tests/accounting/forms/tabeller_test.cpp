// The caption, help-number and sort-key tables of the input screens.

#include <gtest/gtest.h>

#include "accounting/capital_items.h"
#include "accounting/customer.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/skaerm_tabeller.h"
#include "accounting/forms/sortering.h"
#include "accounting/income_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"

namespace quarel::accounting::forms {
namespace {

// Number 0 has its own placeholder text, while the gaps inside the range and the numbers from 55
// to 255 fall back to "Header mangler". Type 50 is one of the gaps and still has a window help
// context in WindowContexts, so the tables do not cover the same set of types.
TEST(SkaermTitel, UnusedNumbersAndNoWindow) {
  EXPECT_EQ(HentSkaermTitel(0), "Ikke færdig implementeret");
  for (int t : {5, 8, 9, 14, 50}) EXPECT_EQ(HentSkaermTitel(t), "Header mangler") << t;
  for (int t = 55; t <= 255; ++t) EXPECT_EQ(HentSkaermTitel(static_cast<PRSkaermType>(t)), "Header mangler") << t;
  EXPECT_EQ(HentSkaermTitel(10), "Sømandsindkomst");
  EXPECT_EQ(HentSkaermTitel(4), "Jubilæumsgrat., fratrædelsesgodtgør., afløsning pens.tilsagn");
  EXPECT_EQ(HentSkaermTitel(54), "Delår");
}

TEST(SkaermTitel, ColumnCaptions) {
  // The caption comes back through the string argument. The preset text shows that a column or
  // screen type without a caption leaves the argument as it was, so a caller must give it a value
  // beforehand.
  std::string t = "uændret";
  HentInputKolonneTitel(3, 6, t);
  EXPECT_EQ(t, "uændret");
  HentInputKolonneTitel(50, 0, t);
  EXPECT_EQ(t, "uændret");
  for (auto [type, kol] : {std::pair{3, 1}, {2, 2}, {4, 2}, {6, 1}, {30, 3}}) {
    std::string s;
    HentInputKolonneTitel(static_cast<PRSkaermType>(type), static_cast<std::uint8_t>(kol), s);
    EXPECT_EQ(s, "Dette år\rindkomst") << type;
  }
  // An empty caption is a real entry here: it overwrites the preset "x", unlike the untouched
  // string above.
  t = "x";
  HentInputKolonneTitel(25, 1, t);
  EXPECT_EQ(t, "");
  HentInputKolonneTitel(10, 14, t);
  EXPECT_EQ(t, "Note\r \u00b7\u00b7\u00b7");
  EXPECT_EQ(HentSumKolonneTitel(1, 4), "AM-bidrag");
  EXPECT_EQ(HentSumKolonneTitel(1, 5), "");
  EXPECT_EQ(HentSumKolonneTitel(48, 1), "");
  EXPECT_EQ(HentHeaderKolonneTitel(39, 3), "Type\rAkt\rObl");
  EXPECT_EQ(HentHeaderKolonneTitel(10, 0), "");
}

TEST(SkaermTitel, FixedRowTexts) {
  EXPECT_EQ(HentFastRaekkeTekst(34, 5), "§ 55 tilbagebetaling af skat i året");
  EXPECT_EQ(HentFastRaekkeTekst(35, 2), "Pålignet AM-bidrag");
  EXPECT_EQ(HentFastRaekkeTekst(35, 5), "Betalt");
  EXPECT_EQ(HentFastRaekkeTekst(35, 6), "");
  EXPECT_EQ(HentFastRaekkeTekst(48, 0), "");
  EXPECT_EQ(HentFastRaekkeTekst(48, 33), "Godtgørelse biblioteksafgift");
  // Rows 34 to 38 count back from 2014: row r is r - 33 years ago, so row 34 gives 2013 and row 38
  // gives 2009. The call itself passes no year.
  EXPECT_EQ(HentFastRaekkeTekst(48, 34), "Privatforbrug 1 år tilbage (2013)");
  EXPECT_EQ(HentFastRaekkeTekst(48, 38), "Privatforbrug 5 år tilbage (2009)");
  EXPECT_EQ(HentFastRaekkeTekst(48, 39), "Ægtefællerabat vedr. fri telefon");
  EXPECT_EQ(HentFastRaekkeTekst(48, 46), "Beskæftigelsesfradrag for enlig forsørger");
  EXPECT_EQ(HentFastRaekkeTekst(48, 47), "");
}

TEST(SkaermTitel, LettingColumnsIgnoreTheType) {
  for (PRSkaermType type : {0, 17, 200}) {
    // The calls build on each other through s: column 2 fills it, column 0 must then clear that
    // text, and column 3 must leave the new "x" alone before the expense caption overwrites it.
    std::string s = "x";
    HentAarKolonneTitel(type, 2, s);
    EXPECT_EQ(s, "Sidste år\r");
    HentAarKolonneTitel(type, 0, s);
    EXPECT_EQ(s, "");
    s = "x";
    HentAarKolonneTitel(type, 3, s);
    EXPECT_EQ(s, "x");
    HentUdlejUdgiftKolonneTitel(type, 3, s);
    EXPECT_EQ(s, "Ej fradrags- berettiget");
  }
}

// An open window of a screen type as the main window lists it.
class AabentVindue : public ui::ChildWindow, public SkaermVindue {
 public:
  explicit AabentVindue(PRSkaermType type) : type_(type) {}
  bool IsVisible() const override { return synlig; }
  bool CloseQuery() override { return true; }
  void CloseWindow() override {}
  PRSkaermType SkaermType() const override { return type_; }
  void SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) override { tags[std::string(kontrol)] = nummer; }
  bool synlig = true;
  std::map<std::string, std::int32_t> tags;

 private:
  PRSkaermType type_;
};

TEST(HjaelpNumre, WindowContexts) {
  EXPECT_EQ(GetFormHelpContext(7), 0);
  EXPECT_EQ(GetFormHelpContext(51), 0);
  EXPECT_EQ(GetFormHelpContext(54), 0);
  EXPECT_EQ(GetFormHelpContext(50), 70000);
  EXPECT_EQ(GetFormHelpContext(10), 2000);
  EXPECT_EQ(GetFormHelpContext(11), 1800);
}

TEST(HjaelpNumre, CellNumbersOnlyWhileTheWindowIsOpen) {
  ui::ChildList aabne;
  AabentVindue exTal(48), lign(12), henlag(52), obli(36), opl(2);
  for (AabentVindue* v : {&exTal, &lign, &henlag, &obli, &opl}) aabne.Add(v);
  struct Tilfaelde {
    PRSkaermType type;
    std::uint32_t celle;
    std::int32_t nummer;
  };
  // The -1 cases have two causes. Cells {2, 0} and {12, 9} have no number although their windows
  // are open, whereas type 27 has no window in the list. In type 2 the cells 2 and 6 share 1202
  // and cell 7 has 1203; type 48 gives 8901 for cell 0 as for cell 5000.
  for (auto [type, celle, nummer] : {Tilfaelde{48, 0, 8901},
                                     {48, 5000, 8901},
                                     {12, 4, 2108},
                                     {52, 13, 9107},
                                     {36, 13, 6109},
                                     {36, 32, 6107},
                                     {2, 0, -1},
                                     {2, 2, 1202},
                                     {2, 6, 1202},
                                     {2, 7, 1203},
                                     {12, 9, -1},
                                     {27, 0, -1},
                                     {27, 3, -1}})
    EXPECT_EQ(GetColumnHelpContext(aabne, type, celle), nummer) << int(type) << " " << celle;
  // Hiding is enough: the cell that gave 2108 above gives -1 while its window is still in the
  // list.
  lign.synlig = false;
  EXPECT_EQ(GetColumnHelpContext(aabne, 12, 4), -1);
  aabne.Remove(&exTal);
  EXPECT_EQ(GetColumnHelpContext(aabne, 48, 0), -1);
}

TEST(HjaelpNumre, ControlTagsGoToTheOpenWindowOnly) {
  ui::ChildList aabne;
  AabentVindue tilgode(27), gaeld(28);
  aabne.Add(&gaeld);
  SetFormHelpTags(aabne, 27);
  EXPECT_TRUE(tilgode.tags.empty());
  SetFormHelpTags(aabne, 28);
  EXPECT_EQ(gaeld.tags.at("EjSkatBtn"), 4005);
  // count checks for absence without the exception that at would throw. The -1 for SumTable below
  // is a tag that was written, which differs from a control that got none.
  EXPECT_EQ(gaeld.tags.count("ForbrugBtn"), 0u);
  EXPECT_EQ(gaeld.tags.at("Panel1"), 2212);
  EXPECT_EQ(gaeld.tags.at("SumTable"), -1);
  aabne.Add(&tilgode);
  SetFormHelpTags(aabne, 27);
  EXPECT_EQ(tilgode.tags.at("ForbrugBtn"), 3805);
  EXPECT_EQ(tilgode.tags.count("EjSkatBtn"), 0u);
}

TEST(SortNoegler, KeyKinds) {
  // The default width is 9: "1234,5" has six characters and gets three spaces. A longer text is
  // kept whole, as "1234567,89" with its ten, so its key no longer lines up with the padded ones.
  EXPECT_EQ(BeloebNoegle(1234.5), "   1234,5");
  EXPECT_EQ(BeloebNoegle(999), "      999");
  EXPECT_EQ(BeloebNoegle(1234567.89), "1234567,89");
  EXPECT_EQ(BeloebNoegle(-5), "       -5");
  EXPECT_EQ(BeloebNoegle(0.0001), "   0,0001");
  EXPECT_EQ(BeloebNoegle(100, 3), "100");
  EXPECT_EQ(TalNoegle(7, 4), "   7");
  EXPECT_EQ(TalNoegle(-7, 4), "  -7");
  EXPECT_EQ(TalNoegle(123456, 3), "123456");
  EXPECT_EQ(TekstNoegle("\t a b \r"), "a b");
}

// The texts of the list after sorting column kolonne by the list's provider.
template <class Item>
std::vector<std::string> Sorteret(base::TObjList& liste, SortListe slags, std::uint8_t kolonne, bool stigende) {
  PRModulTilstand t;
  t.SortKolonne = kolonne;
  // The provider is a temporary that lives until SortBy has returned, and t outlives it. The sort
  // reorders the caller's list itself, so a later call starts from the order this one left.
  liste.SortBy(*NySortering(slags, t), stigende);
  std::vector<std::string> tekster;
  for (std::int32_t i = 0; i < liste.Count(); ++i) tekster.push_back(liste.ItemAs<Item>(i).Tekst);
  return tekster;
}

TEST(SortNoegler, ListsSortByTheValueTheColumnShows) {
  base::TObjList loen;
  // The numbers have different lengths so that padding matters: as bare text "317" would come
  // before "40" and "40" before "5", giving c, b, a.
  for (auto [tekst, sk] : {std::pair{"c", 317}, {"b", 40}, {"a", 5}}) {
    auto l = std::make_unique<TLonIndkObj>();
    l->Tekst = tekst;
    l->SkNr = static_cast<std::uint16_t>(sk);
    loen.Add(std::move(l));
  }
  EXPECT_EQ(Sorteret<TLonIndkObj>(loen, SortListe::Lon, 1, true), (std::vector<std::string>{"a", "b", "c"}));

  base::TObjList fradrag;
  for (auto [tekst, beloeb] : {std::pair{"x", 1234.5}, {"y", 999.0}, {"lang", 1234567.89}, {"neg", -5.0}}) {
    auto f = std::make_unique<TFradrObj>();
    f->Tekst = tekst;
    f->Indkomst[2] = beloeb;
    fradrag.Add(std::move(f));
  }
  // Padded keys: the long amount after every padded one, the minus sign sorting as a character.
  auto orden = Sorteret<TFradrObj>(fradrag, SortListe::Fradr, 3, true);
  EXPECT_EQ(orden[orden.size() - 1], "lang");
  // 999 is padded with six spaces and 1234,5 with three, so at the fourth character a space meets
  // "1", and the space sorts first.
  EXPECT_LT(std::find(orden.begin(), orden.end(), "y"), std::find(orden.begin(), orden.end(), "x"));

  base::TObjList jubi;
  for (auto [tekst, type] : {std::pair{"tre", 3}, {"en", 1}, {"to", 2}}) {
    auto j = std::make_unique<TJubiIndkObj>();
    j->Tekst = tekst;
    j->FType = static_cast<std::uint8_t>(type);
    jubi.Add(std::move(j));
  }
  // Leaves the list as en, to, tre, which is the order the call for column 20 then has to keep;
  // with the two calls swapped the unsorted order would come out there.
  EXPECT_EQ(Sorteret<TJubiIndkObj>(jubi, SortListe::JubiIndk, 1, true), (std::vector<std::string>{"en", "to", "tre"}));
  // A column the list has no key for: every key empty, the order kept.
  EXPECT_EQ(Sorteret<TJubiIndkObj>(jubi, SortListe::JubiIndk, 20, true), (std::vector<std::string>{"en", "to", "tre"}));
}

TEST(SortNoegler, PartsAndOtherDebt) {
  base::TObjList ejd;
  // The two amounts run in opposite directions, so column 4, which sorts by TilAfgang[2], gives a,
  // c, b and column 2, by TilAfgang[1], gives the reverse.
  for (auto [tekst, i1, i2] : {std::tuple{"a", 3.0, 1.0}, {"b", 1.0, 3.0}, {"c", 2.0, 2.0}}) {
    auto e = std::make_unique<TEjendomObj>();
    e->Tekst = tekst;
    e->AnskSalgObj = std::make_unique<TAnskSalgObj>();
    e->AnskSalgObj->TilAfgang[1] = i1;
    e->AnskSalgObj->TilAfgang[2] = i2;
    ejd.Add(std::move(e));
  }
  EXPECT_EQ(Sorteret<TEjendomObj>(ejd, SortListe::AnskSalg, 4, true), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(Sorteret<TEjendomObj>(ejd, SortListe::AnskSalg, 2, true), (std::vector<std::string>{"b", "c", "a"}));

  TDivKapObj g;
  g.FType = 3;
  g.RegNr = 1234;
  g.KontoNr = " 77 ";
  g.Rente[2] = 12.5;
  PRModulTilstand t;
  // The provider is made before the column is chosen and still follows it, because it reads t when
  // GetSortKey is called; t must therefore outlive it.
  auto s = NySortering(SortListe::DivGaeld, t);
  std::vector<std::string> noegler;
  for (std::uint8_t k : {2, 6, 7, 8}) {
    t.SortKolonne = k;
    noegler.push_back(s->GetSortKey(g));
  }
  EXPECT_EQ(noegler, (std::vector<std::string>{"3", "     12,5", "    1234", "77"}));
}

TEST(SortNoegler, TradesKeepTheirOrderOnEqualDates) {
  TRKundeObj kunde;
  auto aktie = std::make_unique<TAktieObj>();
  for (const char* tekst : {"først", "sidst"}) {
    auto h = std::make_unique<TVAktieTilAfgObj>();
    h->Tekst = tekst;
    h->Ident = 1;
    h->Dato = 151000;
    aktie->TilAfgListe->Add(std::move(h));
  }
  // An empty item takes index 0, so the share with the trades lands on index 1, the value
  // SortVPapirIndex gets below.
  kunde.AktieListe->Add(std::make_unique<TAktieObj>());
  kunde.AktieListe->Add(std::move(aktie));
  PRModulTilstand t;
  t.SortVPapirIndex = 1;
  t.SortKolonne = 1;
  TVPapirTilAfgSortObj s(kunde, t);
  auto& handler = *kunde.AktieListe->ItemAs<TAktieObj>(1).TilAfgListe;
  // The key is the date in 12 characters followed by the line's position in the list in 10. With
  // equal dates the position decides, which is why the descending sort swaps the two lines.
  EXPECT_EQ(s.GetSortKey(*handler.GetItem(1)), "      151000         1");
  auto tekster = [&] {
    return std::vector<std::string>{handler.ItemAs<TVPapirTilAfgObj>(0).Tekst,
                                    handler.ItemAs<TVPapirTilAfgObj>(1).Tekst};
  };
  handler.SortBy(s, true);
  EXPECT_EQ(tekster(), (std::vector<std::string>{"først", "sidst"}));
  handler.SortBy(s, false);
  EXPECT_EQ(tekster(), (std::vector<std::string>{"sidst", "først"}));

  TVPapirTilAfgObj uden;
  uden.Ident = 7;
  uden.Tekst = "x";
  t.SortKolonne = 0;
  EXPECT_EQ(s.GetSortKey(uden), "x         0");
}

}  // namespace
}  // namespace quarel::accounting::forms
