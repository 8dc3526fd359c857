// The business printouts on the fixed-metric printer: the line rules, the headers and footers of the
// print form, the dispatcher's choice of printouts and the sections of the master data, main figures and
// business form.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "business/printouts/prn_form.h"
#include "business/printouts/udskriv_virk.h"
#include "business/virk_beregning.h"
#include "customer_data/start_options.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "print/fixed_metric_device.h"
#include "print/prt_he_fo.h"
#include "support/isolated_folders.h"
#include "base/dates.h"
#include "base/texts.h"
#include "../virk_test_util.h"

namespace quarel::business::printouts {
namespace {

using P = Persontype;
using V = VirkRecType;
using Side = std::vector<std::string>;

// Tests the business printouts from the rules for a single line up to finished pages. Section
// functions are called directly and their rows compared through Arter, while Udskriv sends a whole
// printout through TfPrnForm to the fixed-metric printer and returns its pages as text. The
// fixture first puts an empty header and footer into the settings folder, so that a page's first
// two rows are the box with title and subject. A test that needs other definitions has to change
// the files before it calls Udskriv.
bool Har(const Side& side, const std::string& tekst) {
  return std::any_of(side.begin(), side.end(),
                     [&](const std::string& l) { return l.find(tekst) != std::string::npos; });
}

// The kinds and captions of a section.
std::vector<std::pair<int, std::string>> Arter(const Linjer& l) {
  std::vector<std::pair<int, std::string>> v;
  for (const UdskriftLinje& n : l) v.emplace_back(n.Art, n.Tekst);
  return v;
}

class VirkUdskrift : public ::testing::Test {
 protected:
  VirkUdskrift() {
    m.Stamdata.SetCivilSt(std::uint8_t{1});
    m.Stamdata.SetNavn(1, "Jens Ærø");
    m.Stamdata.SetNavn(2, "Karen Ærø");
    // The folder has to be there before the definitions are placed in it.
    platform::ensureFolder(Mappe());
    // The pages' own lines only: a header and a footer that print nothing, as a user may define them.
    for (const char* fil : {kHovedFil, kFodFil}) {
      // The dialog object is gone after each round; what the tests build on is the definition file
      // it was loaded for.
      print::TPrintDlg ingen;
      ingen.FileName = platform::joinPath(Mappe(), fil);
      ingen.IndlaesMedTomStandardDK();
    }
  }
  std::string Mappe() const { return mapper.settings(); }

  // Adds a business to person p and returns the record in m, so the caller can fill in more
  // fields. The value skema is the accounting method: 1 for main figures, 2 for the business form.
  VirkRecType& Virk(int p, const std::string& navn, int skema = 1) {
    VirkRecType& v = testutil::NyVirk(m, p, navn);
    v[V::Skema569] = static_cast<std::uint8_t>(skema);
    OpdaterVirkPrPerson(m);
    return v;
  }
  // Ticks printouts for person p and clears none, so earlier choices remain.
  void Vaelg(int p, std::initializer_list<int> valg) {
    for (int n : valg) m.Data.KundeRec.PrintBestValg(p, n) = true;
  }

  // The pages of a printout in mode 1 (the chosen printouts), or of the body given.
  std::vector<Side> Udskriv(std::function<void()> krop = {}) {
    print::TFixedMetricPrinting printere;
    // An empty krop tests as false and selects mode 1. The mode must be found before the next line
    // moves krop away, since a moved-from function can no longer be asked.
    const int mode = krop ? 2 : 1;
    TfPrnForm form(m, mode, std::move(krop), nullptr, Mappe());
    form.PrintPrintBtnClick();
    // With nothing to print no job is made, and the caller gets an empty list of pages.
    if (printere.System().Jobs.empty()) return {};
    return printere.System().LastJobPages();
  }
  // The heading box of each printout: its title and subject, in the order printed.
  std::vector<std::string> Udskrifter(const std::vector<Side>& sider) {
    std::vector<std::string> v;
    for (const Side& s : sider) {
      // A page without two rows has no complete box and is passed over.
      if (s.size() < 2) continue;
      const std::string boks = base::TrimBlanks(s[0]) + " / " + base::TrimBlanks(s[1]);
      // Pages that follow each other with the same box count as one printout: boxes A, A, B give
      // A, B. A box that returns after another one is listed again.
      if (v.empty() || v.back() != boks) v.push_back(boks);
    }
    return v;
  }

  quarel::testing::IsolatedFolders mapper;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  VirkModul m;
};

TEST_F(VirkUdskrift, LineRules) {
  // Half is rounded up and the thousands are split by dots.
  EXPECT_EQ(FormaterBeloeb(1234567.5), "1.234.568");
  // An amount that rounds to zero is printed without its minus sign.
  EXPECT_EQ(FormaterBeloeb(-0.4), "0");
  struct Celle {
    int art;
    bool grafik;
    const char* tekst;
  };
  // Underlining of kind 4 is written as codes when grafik is false and left out when it is true,
  // while the bold codes of kind 5 stay with grafik true. Kinds 1, 7 and 8 have no amount and give
  // one blank.
  for (const Celle& c : {Celle{4, false, "#U1.000#u"}, Celle{4, true, "1.000"}, Celle{43, false, "#U1.000#u"},
                         Celle{5, true, "#B1.000#b"}, Celle{62, false, "#B1.000#b"}, Celle{3, false, "1.000"},
                         Celle{1, false, " "}, Celle{7, true, " "}, Celle{8, true, " "}})
    EXPECT_EQ(FormaterLinjeBeloeb(c.art, 1000, c.grafik), c.tekst) << c.art << " " << c.grafik;
  EXPECT_EQ(FormaterLinjeTekst("   ", 3), " ");
  EXPECT_EQ(FormaterLinjeTekst("Tom linje", 7), "");
  // Blanks at both ends are cut before the codes for bold are put around the text.
  EXPECT_EQ(FormaterLinjeTekst("  Sum ", 6), "#BSum#b");
  // Data texts print as written: their "#" is no code.
  EXPECT_EQ(FormaterLinjeTekst("A#B & Co", 1), "#BA##B & Co#b");
  for (int art : {0, 6, 13, 14, 16, 23}) EXPECT_EQ(UdskriftTitel(art), "") << art;
  EXPECT_EQ(UdskriftTitel(21), "VSO OVERBLIK");

  Virk(1, "");
  // Without a name no blank is left after the colon.
  EXPECT_EQ(UdskriftEmne(m, 1, 0), "VIRKSOMHED :");
  // With 0 for the business the last argument picks the persons: 2 is the second, 3 both, and 4
  // gives an empty subject.
  EXPECT_EQ(UdskriftEmne(m, 0, 3), "Jens Ærø og Karen Ærø");
  EXPECT_EQ(UdskriftEmne(m, 0, 2), "Karen Ærø");
  EXPECT_EQ(UdskriftEmne(m, 0, 4), "");

  Linjer l;
  LinSkrivType v;
  // Nothing has been set aside in v yet, so no row is written.
  SkrivVentendeLinje(4, v, l);
  EXPECT_TRUE(l.empty());
  // The row is held back until its kind is known. The first write gives it kind 4 and uses it up,
  // so the second write, with kind 3, adds nothing.
  SaetVentendeLinje("Renter", v, 12);
  SkrivVentendeLinje(4, v, l);
  SkrivVentendeLinje(3, v, l);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Art, 4);
  EXPECT_EQ(l[0].Beloeb[0], 12);

  VirkUdskriftKoersel k;
  // VisBeloeb takes no settings as argument and reads those of the current run. It refers to k
  // itself, so the change of NoZero below takes effect without a new AktuelKoersel.
  const AktuelKoersel aktuel(k);
  // The limit is half a unit in either direction: 0.49 is hidden and -0.5 is shown.
  EXPECT_FALSE(VisBeloeb(0.49));
  EXPECT_TRUE(VisBeloeb(-0.5));
  k.NoZero = false;
  EXPECT_TRUE(VisBeloeb(0));
}

TEST_F(VirkUdskrift, LayoutsFiveAndSixFillTheirColumnsByKindAndRate) {
  Virk(1, "Snedkeren");
  const std::vector<Side> sider = Udskriv([] {
    Linjer l;
    // In layout 5 the kind decides which amounts are printed: 31 the second, 32 the first and 33
    // both. The six amounts differ, so a hit on the page tells which one was printed.
    SaetLinje2(l, 31, "kun to", 111, 222);
    SaetLinje2(l, 32, "kun en", 333, 444);
    SaetLinje2(l, 33, "begge", 555, 666);
    bool foerste = true;
    UdskrivLinjer(5, 1, 0, l, 1, foerste);
    // The list is not emptied by printing, and without this the first three rows would come again
    // in layout 6.
    l.clear();
    // In layout 6 the first amount is the rate and the second the amount itself.
    SaetLinje2(l, 3, "sats nul", 0, 1000);
    SaetLinje2(l, 3, "sats tre", 2.6, 2000);
    SaetLinje2(l, 3, "sats lille", 0.001, 3000);
    // The flag foerste is carried on from the call above, so both layouts belong to one printout
    // and share one page.
    UdskrivLinjer(6, 1, 0, l, 1, foerste);
  });
  ASSERT_EQ(sider.size(), 1u);
  const Side& s = sider[0];
  // Returns the first row with the caption, or an empty string when no row has it.
  const auto linje = [&](const std::string& tekst) {
    for (const std::string& l : s)
      if (l.find(tekst) != std::string::npos) return l;
    return std::string();
  };
  EXPECT_EQ(linje("kun to").find("111"), std::string::npos);
  EXPECT_NE(linje("kun to").find("222"), std::string::npos);
  EXPECT_NE(linje("kun en").find("333"), std::string::npos);
  EXPECT_EQ(linje("kun en").find("444"), std::string::npos);
  EXPECT_NE(linje("begge").find("555"), std::string::npos);
  EXPECT_NE(linje("begge").find("666"), std::string::npos);
  // The rate column: blank for exactly 0, whole numbers else.
  const auto efter = [&](const std::string& tekst) {
    const std::string l = linje(tekst);
    return base::TrimBlanks(l.substr(l.find(tekst) + tekst.size()));
  };
  // The rate column is blank, so what follows the caption is the amount at once.
  EXPECT_EQ(efter("sats nul"), "1.000");
  // 2.6 is printed as 3.
  EXPECT_EQ(efter("sats tre").substr(0, 1), "3");
  // 0.001 is printed as 0 and not left blank, because the blank depends on the exact value and not
  // on the rounded one.
  EXPECT_EQ(efter("sats lille").substr(0, 1), "0");
}

TEST_F(VirkUdskrift, MasterDataWithTheCvrNumberInPairsAndADataNamePrintedAsWritten) {
  VirkRecType& v = Virk(1, "A#B & Co");
  v[V::SENr] = "12345678";
  // With all three address lines of the business empty, the heading for its name and address must
  // not appear either.
  for (auto felt : {V::EjerAdr3, V::VirkAdr1, V::VirkAdr2, V::VirkAdr3}) v[felt] = "";
  v[V::EjerAdr1] = "Jens Ærø";
  v[V::EjerAdr2] = "Vej #1";
  Vaelg(1, {1});
  const std::vector<Side> sider = Udskriv();
  ASSERT_EQ(sider.size(), 1u);
  EXPECT_TRUE(Har(sider[0], "12 34 56 78"));
  EXPECT_TRUE(Har(sider[0], "VIRKSOMHED : A#B & Co"));
  EXPECT_TRUE(Har(sider[0], "Vej #1"));
  EXPECT_TRUE(Har(sider[0], "STAMDATA FOR VIRKSOMHED"));
  EXPECT_FALSE(Har(sider[0], "Virksomhedens navn og adresse:"));
  // An empty number still gives three blanks.
  EXPECT_EQ(CvrTekst(""), "   ");
}

TEST_F(VirkUdskrift, MasterDataLinesByTheSchemeOfThePersonWhoRunsTheBusiness) {
  VirkRecType& v = Virk(2, "Smeden");
  v[V::SENr] = "";
  v[V::SolgtiAar] = true;
  v[V::SolgtDel] = 50;
  // The schemes are set for person 2, who runs the business. Person 1 is left without any, so the
  // two scheme rows expected below can come from person 2 alone.
  m.Person(2)[P::UseVOiAar] = kKAO;
  m.Person(2)[P::UseVOExAar] = kVSO;
  Linjer l;
  StamdataSektion(m, 1, l);
  std::vector<std::string> tekster;
  // Caption and value are joined by "=", so a heading ends with "=" and a blank row is just "=".
  for (const UdskriftLinje& n : l) tekster.push_back(n.Tekst + "=" + base::TrimBlanks(n.VaerdiTekst));
  EXPECT_EQ(tekster, (std::vector<std::string>{
                         "STAMDATA FOR VIRKSOMHED=", "Virksomheden drives af=Person 2", "Person 1's ejerandel i %=0",
                         "Virksomhedens CVR/SE-nr.=", "Metode for regnskabsoplysninger=Hovedtal", "=",
                         "Ordning anvendt i 2014=Kapitalafkastordning", "Ordning anvendt i 2013=Virksomhedsordning",
                         "=", "Virksomhed afstået i 2014=Ja", "Afstået andel i %=50"}));
}

TEST_F(VirkUdskrift, MainFiguresSections) {
  VirkRecType& v = Virk(1, "Snedkeren");
  Visning<HovedTalType> h = v[V::HovedTal];
  h[HovedTalType::VResOpg1] = 100'000;
  // The total is set by hand, since no calculation runs in this test; the section prints the
  // stored figure.
  h[HovedTalType::VResTotal2] = 100'000;
  VirkUdskriftKoersel k;
  const AktuelKoersel aktuel(k);
  Linjer l;
  HovedtalResultatSektion(Hovedtal(m, 1, 1), l);
  EXPECT_EQ(Arter(l), (std::vector<std::pair<int, std::string>>{
                          {1, "RESULTATOPGØRELSE"}, {4, "Resultat før renter"}, {6, "Skattemæssigt resultat"}}));
  l.clear();
  HovedtalEkstraSektion(Hovedtal(m, 1, 1), l);
  EXPECT_TRUE(l.empty());

  // Other capital income changes the wording of the whole section: the result is now the one
  // before extraordinary income, and the income itself moves to a section of its own.
  h[HovedTalType::AndKapIndk] = 5'000;
  // Interest is stored as a positive 2.000 and printed as -2.000.
  h[HovedTalType::VResOpg3] = 2'000;
  h[HovedTalType::VKontOgGaver] = 1'000;
  h[HovedTalType::GaverKultur] = 1'000;
  l.clear();
  HovedtalResultatSektion(Hovedtal(m, 1, 1), l);
  EXPECT_EQ(Arter(l),
            (std::vector<std::pair<int, std::string>>{{1, "RESULTATOPGØRELSE"},
                                                      {3, "Resultat før renter og ekstraordinær indkomst"},
                                                      {4, "Renteudgifter"},
                                                      {5, "Resultat før ekstraordinær indkomst"},
                                                      {4, "Gaver til kulturinstitutioner"},
                                                      {6, "Skattemæssigt resultat før ekstraordinær indkomst"}}));
  EXPECT_EQ(l[2].Beloeb[0], -2'000);
  l.clear();
  HovedtalEkstraSektion(Hovedtal(m, 1, 1), l);
  EXPECT_EQ(Arter(l),
            (std::vector<std::pair<int, std::string>>{{1, "EKSTRAORDINÆR INDKOMST"}, {3, "Anden kapitalindkomst"}}));
  l.clear();
  // No wealth figure is set, yet heading and total are printed.
  HovedtalFormueSektion(Hovedtal(m, 1, 1), l);
  EXPECT_EQ(Arter(l), (std::vector<std::pair<int, std::string>>{{1, "FORMUEOPGØRELSE"},
                                                                {6, "Skattemæssigt indestående i virksomhed"}}));
  // The person level reads the person's own figures.
  m.Person(1)[P::Input][InputType::HovedTal][HovedTalType::VResTotal2] = 7;
  EXPECT_EQ(Hovedtal(m, 0, 1)[HovedTalType::VResTotal2], 7);
}

TEST_F(VirkUdskrift, BusinessFormCorrectionsAndCapitalPostings) {
  VirkRecType& v = Virk(1, "Snedkeren", 2);
  Visning<S569Type> s = v[V::S569];
  VirkUdskriftKoersel k;
  k.NoZero = false;
  const AktuelKoersel aktuel(k);
  const auto linjer = [&](int nr) {
    // A fresh list per call, so the sections compared below do not run together.
    Linjer l;
    VirksomhedsskemaSektion(v[V::S569], nr, l);
    return Arter(l);
  };
  s[S569Type::SkatResultat4] = 0.40;
  s[S569Type::SkatResultat5] = 0.50;
  EXPECT_EQ(linjer(2), (std::vector<std::pair<int, std::string>>{{1, "Skattemæssige korrektioner"},
                                                                 {3, "Driftsøkonomiske afskrivninger tilbageført"},
                                                                 {3, "Skattemæssige afskrivninger"},
                                                                 {4, "Korrektion vareforbrug"},
                                                                 {6, "Skattemæssigt resultat"}}));
  // This amount alone does not open the section, even while zero lines are shown; KapitalPost5
  // below does.
  s[S569Type::KapitalPost2] = 50'000;
  EXPECT_TRUE(linjer(5).empty());
  s[S569Type::KapitalPost5] = 10'000;
  k.NoZero = true;
  EXPECT_EQ(linjer(5), (std::vector<std::pair<int, std::string>>{{1, "KAPITALPOSTERINGER"},
                                                                 {3, "Egenkapital primo"},
                                                                 {3, "Driftsøkonomisk resultat overført"},
                                                                 {4, "Kontant hævning"},
                                                                 {6, "Egenkapital ultimo beregnet"}}));
  // A single asset is enough for the whole balance: the heading for liabilities is printed too,
  // with just the total under it.
  s[S569Type::DriftEgenKap3] = 30'000;
  EXPECT_EQ(linjer(3), (std::vector<std::pair<int, std::string>>{{1, "BALANCE"},
                                                                 {7, ""},
                                                                 {1, "Aktiver"},
                                                                 {3, "Igangværende arbejder"},
                                                                 {1, "Passiver"},
                                                                 {6, "Egenkapital ultimo"}}));
}

TEST_F(VirkUdskrift, TheDispatcherPrintsTheChosenPrintoutsEachFromANewPageWithItsOwnBox) {
  struct Tilfaelde {
    const char* navn;
    std::vector<std::pair<int, int>> virk;  // person, accounting method
    std::vector<int> markeret;
    std::vector<int> valg1, valg2;
    std::vector<std::string> udskrifter;
  };
  // The marks count when there are several businesses: a lone unmarked one is printed all the
  // same. Main figures then come once, under the person's name, whereas with several businesses
  // they come for the marked ones and after that for the person. Numbers in markeret follow the
  // order in which the businesses are added, from 1.
  const std::vector<Tilfaelde> tilfaelde = {
      {"ingen virksomheder", {}, {}, {1, 2}, {1}, {}},
      {"kun person 2 har virksomheder", {{2, 1}}, {}, {1, 2}, {2}, {"HOVEDTAL FRA RESULTAT OG BALANCE / Karen Ærø"}},
      {"én virksomhed, umarkeret",
       {{1, 2}},
       {},
       {1, 2, 6},
       {},
       {"STAMOPLYSNINGER / VIRKSOMHED : V1", "HOVEDTAL FRA RESULTAT OG BALANCE / Jens Ærø",
        "VIRKSOMHEDSSKEMA / VIRKSOMHED : V1"}},
      {"KAO-oplysninger for en VSO-person", {{1, 1}}, {}, {4}, {}, {}},
      {"virksomhedsskema kun for skema 2",
       {{1, 1}, {1, 2}, {1, 1}},
       {1, 2, 3},
       {6},
       {},
       {"VIRKSOMHEDSSKEMA / VIRKSOMHED : V2"}},
      {"flere virksomheder: markerede på virksomhedsniveau",
       {{1, 1}, {1, 1}, {1, 1}},
       {1, 3},
       {1, 2},
       {},
       {"STAMOPLYSNINGER / VIRKSOMHED : V1", "HOVEDTAL FRA RESULTAT OG BALANCE / VIRKSOMHED : V1",
        "STAMOPLYSNINGER / VIRKSOMHED : V3", "HOVEDTAL FRA RESULTAT OG BALANCE / VIRKSOMHED : V3",
        "HOVEDTAL FRA RESULTAT OG BALANCE / Jens Ærø"}},
  };
  for (const Tilfaelde& t : tilfaelde) {
    // A new module drops the businesses, marks and choices of the case before, so civil status and
    // names must be set again.
    m = VirkModul();
    m.Stamdata.SetCivilSt(std::uint8_t{1});
    m.Stamdata.SetNavn(1, "Jens Ærø");
    m.Stamdata.SetNavn(2, "Karen Ærø");
    // The name is built from the count before the business is added, which makes the first one V1.
    for (const auto& [p, skema] : t.virk) Virk(p, "V" + std::to_string(m.Data.Antal() + 1), skema);
    // All businesses start as not chosen, value 2, and the listed ones are then set to 1.
    for (int i = 1; i <= m.Data.Antal(); ++i) m.Data.KundeRec.PrintVirkValg(i) = 2;
    for (int i : t.markeret) m.Data.KundeRec.PrintVirkValg(i) = 1;
    // Both persons use VSO, which is why choice 4, the KAO information, gives no printout.
    for (int p = 1; p <= 2; ++p) m.Person(p)[P::UseVOiAar] = kVSO;
    for (int n : t.valg1) m.Data.KundeRec.PrintBestValg(1, n) = true;
    for (int n : t.valg2) m.Data.KundeRec.PrintBestValg(2, n) = true;
    const std::vector<Side> sider = Udskriv();
    EXPECT_EQ(Udskrifter(sider), t.udskrifter) << t.navn;
    // Every printout but the first starts a page; every page opens with its printout's box.
    EXPECT_EQ(sider.size() >= t.udskrifter.size(), true) << t.navn;
  }
}

TEST_F(VirkUdskrift, HeadersAndFootersByPageWithTheirCodes) {
  Virk(1, "Snedkeren");
  // The firm name is shared by the whole program, so it is cleared again below and does not reach
  // other tests.
  customer_data::StartFirmanavn = "Revisor A/S";
  print::TPrintHeaderDlg hoved;
  hoved.FileName = platform::joinPath(Mappe(), kHovedFil);
  // Cells are emptied for both kinds of page, so the texts set below are all that can appear in
  // the header.
  print::TPrintDlg::ResetCells(hoved.PrtCellsPageOne);
  print::TPrintDlg::ResetCells(hoved.PrtCellsRemainPages);
  // There is one flag for each header line. Cells 0 and 2 are on the first line, which page one
  // includes, and cell 3 is on the second line, which the remaining pages include.
  hoved.IncludeLinePageOne = {true, false, false};
  hoved.IncludeLineRemainPages = {false, true, false};
  hoved.PrtCellsPageOne[0].Text = "forside %Firmanavn%";
  // A code that is not known is printed as it stands, percent signs included.
  hoved.PrtCellsPageOne[2].Text = "%Ukendt%";
  hoved.PrtCellsRemainPages[3].Text = "Side %Side% af  %Sider ialt%";
  // The form reads the definition from the folder, so it must be saved before printing.
  hoved.SaveToFile();
  const std::vector<Side> sider = Udskriv([] {
    for (int i = 1; i <= 3; ++i) {
      Linjer l;
      SaetLinje(l, 1, "AFSNIT");
      SaetLinje(l, 3, "afsnit " + std::to_string(i));
      // Set anew in each round, so each section starts a printout of its own, which gives the
      // three pages.
      bool foerste = true;
      UdskrivLinjer(3, 1, 0, l, 1, foerste);
    }
  });
  ASSERT_EQ(sider.size(), 3u);
  EXPECT_TRUE(Har(sider[0], "forside Revisor A/S"));
  EXPECT_TRUE(Har(sider[0], "%Ukendt%"));
  EXPECT_FALSE(Har(sider[0], "Side 1"));
  // The index starts at 0 and page numbers at 1, so sider[1] must read "Side 2 af  3".
  for (int i : {1, 2}) {
    EXPECT_TRUE(Har(sider[static_cast<std::size_t>(i)], "Side " + std::to_string(i + 1) + " af  3")) << i;
    EXPECT_FALSE(Har(sider[static_cast<std::size_t>(i)], "forside")) << i;
    EXPECT_TRUE(Har(sider[static_cast<std::size_t>(i)], "afsnit " + std::to_string(i + 1))) << i;
  }
  customer_data::StartFirmanavn.clear();

  // No included line: the pages carry the body only.
  hoved.IncludeLinePageOne = {false, false, false};
  hoved.IncludeLineRemainPages = {false, false, false};
  hoved.SaveToFile();
  const std::vector<Side> uden = Udskriv([] {
    Linjer l;
    SaetLinje(l, 3, "afsnit");
    bool foerste = true;
    UdskrivLinjer(3, 1, 0, l, 1, foerste);
  });
  ASSERT_EQ(uden.size(), 1u);
  // With no header line included, the title of the box moves up to the first row.
  EXPECT_EQ(base::TrimBlanks(uden[0][0]), "STAMOPLYSNINGER");
}

// A settings folder without the definitions, as a fresh installation has it: the form writes the default header
// (the program, the page, the firm, the date and the time) and an empty footer, and the pages carry that header.
TEST_F(VirkUdskrift, AFreshSettingsFolderGetsTheDefaultHeaderAndAnEmptyFooter) {
  Virk(1, "Snedkeren");
  // Removes the definitions made by the fixture, so that the form finds none.
  for (const char* fil : {kHovedFil, kFodFil}) std::filesystem::remove(platform::joinPath(Mappe(), fil));
  customer_data::StartFirmanavn = "Revisor A/S";
  const std::vector<Side> sider = Udskriv([] {
    Linjer l;
    SaetLinje(l, 3, "afsnit");
    bool foerste = true;
    UdskrivLinjer(3, 1, 0, l, 1, foerste);
  });
  // Cleared ahead of the assertions, because a failing ASSERT leaves the test at once and the name
  // would stay set.
  customer_data::StartFirmanavn.clear();
  ASSERT_EQ(sider.size(), 1u);
  // Rows 0 to 2 are read by index below, so the page must have them.
  ASSERT_GE(sider[0].size(), 4u);
  EXPECT_NE(sider[0][0].find("Side 1 af  1"), std::string::npos) << sider[0][0];
  EXPECT_EQ(base::TrimBlanks(sider[0][1]).rfind("Revisor A/S", 0), 0u) << sider[0][1];
  EXPECT_NE(sider[0][1].find("Dato " + base::DayNoToStr(base::TodayDayNo(), "-", true)), std::string::npos);
  EXPECT_NE(sider[0][2].find("Kl. "), std::string::npos) << sider[0][2];
  EXPECT_TRUE(Har(sider[0], "afsnit"));
  print::TPrintFooterDlg fod;
  fod.FileName = platform::joinPath(Mappe(), kFodFil);
  // Starts with all true, so the three false values must have come from the footer definition.
  std::array<bool, 3> linjer{true, true, true};
  fod.GetIncludeLines(0, linjer);
  EXPECT_EQ(linjer, (std::array<bool, 3>{false, false, false}));
}

}  // namespace
}  // namespace quarel::business::printouts

namespace quarel::business::printouts {
namespace {

TEST_F(VirkUdskrift, EveryPageOfALongPrintoutOpensWithItsBox) {
  Virk(1, "Snedkeren");
  const std::vector<Side> sider = Udskriv([] {
    for (int udskrift = 1; udskrift <= 2; ++udskrift) {
      // Set once per printout and shared by its forty sections: the first section opens the new
      // page, the others continue on it.
      bool foerste = true;
      // Sections of 2 to 8 lines, so that pages break both at a section and at the line between two.
      for (int s = 1; s <= 40; ++s) {
        Linjer l;
        SaetLinje(l, 1, "AFSNIT " + std::to_string(s));
        // The number of rows goes in a cycle of seven: s = 6 gives 7 rows and s = 7 gives 1, with
        // the heading on top.
        for (int i = 1; i <= s % 7 + 1; ++i) SaetLinje1(l, 3, "linje " + std::to_string(i), i);
        UdskrivLinjer(1, 1, 0, l, udskrift, foerste);
      }
    }
  });
  ASSERT_GE(sider.size(), 4u);
  std::vector<std::string> titler;
  // A page without rows adds an empty title, which the check below then fails on.
  for (const Side& s : sider) titler.push_back(s.empty() ? "" : base::TrimBlanks(s[0]));
  EXPECT_EQ(titler.front(), "STAMOPLYSNINGER");
  EXPECT_EQ(titler.back(), "HOVEDTAL FRA RESULTAT OG BALANCE");
  for (const std::string& t : titler)
    EXPECT_TRUE(t == "STAMOPLYSNINGER" || t == "HOVEDTAL FRA RESULTAT OG BALANCE") << t;

  // A first section that fills the page to its last row, so that the break falls between it and the next.
  for (int n = 40; n <= 75; ++n) {
    const std::vector<Side> to = Udskriv([n] {
      bool foerste = true;
      Linjer l;
      for (int i = 1; i <= n; ++i) SaetLinje1(l, 3, "linje " + std::to_string(i), i);
      UdskrivLinjer(1, 1, 0, l, 1, foerste);
      // The list is emptied but foerste is left as it is, so the next section continues the same
      // printout. If it falls on a new page, that page must repeat the box.
      l.clear();
      SaetLinje(l, 1, "NÆSTE");
      SaetLinje1(l, 3, "sidste", 1);
      UdskrivLinjer(1, 1, 0, l, 1, foerste);
    });
    for (const Side& s : to) EXPECT_TRUE(!s.empty() && base::TrimBlanks(s[0]) == "STAMOPLYSNINGER") << n;
  }
}

}  // namespace
}  // namespace quarel::business::printouts
