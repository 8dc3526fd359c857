// The business printouts of a person (registry, layout, VSO result schema, VSO overview, business accounts) and the
// business note of the income statement, on the business data of the open customer.

#include <gtest/gtest.h>

#include <algorithm>

#include "accounting/calc/business_data.h"
#include "accounting/statements/stmt_fixture.h"
#include "accounting/statements/virk_layout.h"
#include "accounting/statements/virk_note.h"
#include "accounting/statements/virk_register.h"
#include "accounting/statements/virk_spec_adgang.h"
#include "accounting/statements/stmt_sections.h"

namespace quarel::accounting {
namespace {

using business::InputType;
using business::OpOvType;
using business::OverDispType;
using business::Persontype;
using business::ResultType;
using business::S569Type;
using business::VirkRecType;
using business::VSOOplType;

// Opens a customer with business data and the printouts registered. The helpers write straight
// into that customer's record, so a test changes a figure and calls Udskrift again to see its
// effect; nothing is calculated in between, and sums must be set by hand.
class VirkUdskrifter : public testutil::StmtTest {
 protected:
  VirkUdskrifter() {
    // Paired with the release in the destructor, so the registrations do not outlive the test.
    OpretVirkSpecifikationer();
    TAcctContext& k = Kunde(true);
    // Without this flag HentVirkUdskriftNavne offers no names.
    k.KundeHarVirk = true;
    AllokerVirkData(k);
  }
  ~VirkUdskrifter() override { FrigivVirkSpecifikationer(); }

  TAcctContext& K() { return *kontekst_; }
  // A view into the customer's record, not a copy: assigning through it changes what the next
  // printout reads.
  business::Visning<Persontype> P(int p) { return K().VirkData.KundeRec.Person(p); }
  business::Visning<OverDispType> OD(int p = 1) { return P(p)[Persontype::OverDisp]; }
  business::Visning<ResultType> Res(int p = 1) { return P(p)[Persontype::Resultat]; }
  business::Visning<VSOOplType> VSO(int p = 1) { return P(p)[Persontype::Input][InputType::VSOOpl]; }
  // Person p runs businesses under the scheme.
  void Ordning(int p, std::uint8_t ordning) {
    P(p)[Persontype::PersonHarVirks] = true;
    // 1 is "Virksomhedsordningen" and the only value here that brings the VSO printouts; 2 is
    // "Kapitalafkastordningen", 3 "Personskattelovens regler".
    P(p)[Persontype::UseVOiAar] = ordning;
  }
  // The reference points into the customer's data. The accounts test goes on using the first one
  // after adding a second business, so TilfoejVirk must leave earlier records in place.
  VirkRecType& Virk(const std::string& navn, int driftleder, std::uint8_t skema) {
    VirkRecType& v = K().VirkData.TilfoejVirk();
    v[VirkRecType::VirkNavn] = navn;
    v[VirkRecType::Driftleder] = static_cast<std::uint8_t>(driftleder);
    v[VirkRecType::Skema569] = skema;
    return v;
  }
  // The printout of a name for person 1, its rows.
  std::vector<std::string> Udskrift(const std::string& navn, int person = 1) {
    // A new writer for each call, so the rows come from this printout alone. It is a member
    // because the printout object writes to it by reference.
    writer_ = std::make_unique<print::THiPrintNT>();
    std::unique_ptr<TSpecVirkObj> o = OpretSpecVirkObj(navn, false, *writer_);
    // The person is not taken from the name; a caller asking for "Person 2" must also pass 2.
    o->Person = static_cast<std::uint8_t>(person);
    // An empty node, as the figures come from the customer's business data.
    TLeafObj node;
    o->Fill(node);
    return testutil::BodyRows(*writer_);
  }
  // The rows whose text cell is the caption.
  static std::vector<std::string> Med(const std::vector<std::string>& rows, const std::string& caption) {
    // The bars on both sides demand a whole cell with another after it. "Opsparet overskud" thus
    // does not match "Hævet opsparet overskud", and a title, which ends its row, is not found; use
    // Titler for those.
    std::vector<std::string> out;
    for (const std::string& r : rows)
      if (r.find("|" + caption + "|") != std::string::npos) out.push_back(r);
    return out;
  }
  static bool Har(const std::vector<std::string>& rows, const std::string& caption) {
    return !Med(rows, caption).empty();
  }
  // The titles (kind 46) in order, blank ones left out.
  static std::vector<std::string> Titler(const std::vector<std::string>& rows) {
    // The title is what follows the last bar: "SpecVirkOverskrift||Titel" gives "Titel".
    std::vector<std::string> out;
    for (const std::string& r : rows)
      if (r.rfind("SpecVirkOverskrift|", 0) == 0 && r.substr(r.rfind('|') + 1) != " ")
        out.push_back(r.substr(r.rfind('|') + 1));
    return out;
  }

  std::unique_ptr<print::THiPrintNT> writer_;
};

// ---- registry

TEST_F(VirkUdskrifter, TheNamesFollowTheBusinessModuleAndTheScheme) {
  // Scheme 2 offers the accounts alone, scheme 1 the VSO printouts as well. The names are grouped
  // by kind and then by person.
  Ordning(1, 2);
  EXPECT_EQ(HentVirkUdskriftNavne(), std::vector<std::string>{"Virksomhedsregnskab Person 1"});
  Ordning(1, 1);
  Ordning(2, 1);
  EXPECT_EQ(
      HentVirkUdskriftNavne(),
      (std::vector<std::string>{"Virksomhedsregnskab Person 1", "Virksomhedsregnskab Person 2", "VSO Overblik Person 1",
                                "VSO Overblik Person 2", "VSO Resultatskema Person 1", "VSO Resultatskema Person 2"}));
  K().KundeHarVirk = false;
  EXPECT_TRUE(HentVirkUdskriftNavne().empty());
  // Each condition is put back before the next is tried, so every empty list has a single cause.
  K().KundeHarVirk = true;
  K().VirkDataFejl = true;  // a block that could not be read offers nothing
  EXPECT_TRUE(HentVirkUdskriftNavne().empty());
  K().VirkDataFejl = false;
  // The destructor releases again, so a second release must do no harm.
  FrigivVirkSpecifikationer();
  EXPECT_TRUE(HentVirkUdskriftNavne().empty());
}

// "VSO Overblik Fælles" can be found by name but is not offered in the list. Lookup is
// case-sensitive, and the suffix index is 0 for the common one, the person's number otherwise and
// -1 without a suffix.
TEST_F(VirkUdskrifter, ANameIsKnownExactlyAndNamesItsPerson) {
  EXPECT_NE(FindVirksomhedsSpecifikation("VSO Overblik Fælles"), nullptr);
  EXPECT_EQ(HentPersonSuffiksIndeks("VSO Overblik Fælles"), 0);
  EXPECT_EQ(HentPersonSuffiksIndeks("VSO Overblik Person 2"), 2);
  EXPECT_EQ(HentPersonSuffiksIndeks("Person"), -1);
  EXPECT_EQ(FindVirksomhedsSpecifikation("vso overblik person 1"), nullptr);
  Ordning(1, 1);
  const auto navne = HentVirkUdskriftNavne();
  EXPECT_EQ(std::count(navne.begin(), navne.end(), "VSO Overblik Fælles"), 0);
  try {
    HentVirkSpecType("X");
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Der er ingen udskrifter, der kan udskrive: \"X\"");
  }
  print::THiPrintNT w;
  EXPECT_THROW(OpretVirkSpecSide("Virksomhedsregnskab person 1", true, w), std::exception);
  // The object lives only for this statement; the cast is compared with null and not kept.
  EXPECT_NE(dynamic_cast<TSpecVirkRegnskabObj*>(OpretVirkSpecSide("Virksomhedsregnskab Person 1", true, w).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TSpecVirkVSOOverblikObj*>(OpretSpecVirkObj("VSO Overblik Person 2", true, w).get()), nullptr);
  EXPECT_NE(dynamic_cast<TSpecVirkVSOResultatSkemaObj*>(OpretSpecVirkObj("VSO Resultatskema Person 1", true, w).get()),
            nullptr);
  EXPECT_EQ(VirkSpecTitel("Virksomhedsregnskab Person 2", 2), "Regnskabsoplysninger for virksomhed, Bo Hansen");
  EXPECT_EQ(VirkSpecTitel("VSO Overblik Person 1", 1), "Virksomhedsordningen, Anne Hansen");
  // An unknown name gives an empty title, while HentVirkSpecType throws for one.
  EXPECT_EQ(VirkSpecTitel("Ukendt", 1), "");
}

// ---- layout

TEST_F(VirkUdskrifter, TheTotalTypographyDecidesFontsAndRules) {
  print::THiPrintNT w;
  // "Type-4" is bold text with a double underline: the text cell is bold, the amount is not, and
  // only the two amount cells have a frame.
  SetStr("SumTypo", "Type-4");
  TSpecVirkObj o(false, w);
  o.WriteAmountLine(51, "I alt", 100);
  const print::TSectionDef* d = w.FindSectionDef("SpecVirkTotal");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Frames, (std::vector<double>{0, 0, 0.04, 0.04}));
  EXPECT_TRUE(d->Fonts[1].Style & print::kFontBold);
  EXPECT_FALSE(d->Fonts[2].Style & print::kFontBold);
  EXPECT_TRUE(d->Hidden[3]);  // one amount

  print::THiPrintNT w2;
  TSpecVirkObj o2(false, w2);
  // Set after the object is made and still in force below, so the typography is read when the line
  // is written.
  SetStr("SumTypo", "Type-6");
  EXPECT_THROW(o2.WriteAmountLine(51, "I alt", 100), std::exception);
  // The throw comes before the section is defined, so the writer is not left with a half-made one.
  EXPECT_EQ(w2.FindSectionDef("SpecVirkTotal"), nullptr);
  // Kind 49 is an ordinary line and has no typography setting.
  EXPECT_THROW(HentVirkTypografiNavn(49), std::exception);
}

// The cells are blank, text, gap, amount, gap, amount. Kind 49 hides the second amount and kind 50
// shows it, though both rows hold the text "2.000". The total has four cells, amounts in the third
// and fourth.
TEST_F(VirkUdskrifter, SeparatedColumnsPutTheAmountsInCellsFourAndSix) {
  SetBool("AdskilKolonner", true);
  print::THiPrintNT w;
  TSpecVirkObj o(false, w);
  o.WriteAmountLine(49, "En", 1000, 2000);
  o.WriteAmountLine(50, "To", 1000, 2000);
  o.WriteAmountLine(52, " ");
  o.WriteAmountLine(51, "I alt", 3000);
  // Lists the hidden cells counted from 1, while the vector itself counts from 0.
  const auto skjulte = [&](const char* navn) {
    std::vector<int> out;
    const print::TSectionDef* d = w.FindSectionDef(navn);
    for (int c = 0; c < d->CellCount; ++c)
      if (d->Hidden[static_cast<std::size_t>(c)]) out.push_back(c + 1);
    return out;
  };
  EXPECT_EQ(skjulte("SpecVirkLine2Tal"), (std::vector<int>{1, 5, 6}));
  EXPECT_EQ(skjulte("SpecVirkLine2TalSynlig"), (std::vector<int>{1}));
  EXPECT_EQ(skjulte("SpecVirkLineBlank"), (std::vector<int>{1, 3, 4, 5, 6}));
  EXPECT_EQ(skjulte("SpecVirkTotal"), (std::vector<int>{1, 4}));
  EXPECT_EQ(testutil::BodyRows(w)[0], "SpecVirkLine2Tal||En||1.000||2.000");
  // The missing second amount is still written as 0; only the hidden cell keeps it off the paper.
  EXPECT_EQ(testutil::BodyRows(w)[3], "SpecVirkTotal||I alt|3.000|0");
}

TEST_F(VirkUdskrifter, LeaderDotsFillTheTextCellOnlyWithoutGraphics) {
  const struct {
    bool grafik, udpunkt, prikker;
  } kCases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
  for (const auto& c : kCases) {
    SetBool("Grafik", c.grafik);
    SetBool("Udpunkt", c.udpunkt);
    // A new writer per case, so the section is defined under the settings just made.
    print::THiPrintNT w;
    TSpecVirkObj o(false, w);
    o.WriteAmountLine(49, "Tekst", 1);
    const print::TSectionDef* d = w.FindSectionDef("SpecVirkLine2Tal");
    ASSERT_NE(d, nullptr);
    // Index 1 is the text cell. Dots need "Udpunkt" on and "Grafik" off, and graphics bring the
    // top line instead.
    EXPECT_EQ(d->Leaders[1], c.prikker) << c.grafik << c.udpunkt;
    EXPECT_FALSE(d->Leaders[2]);
    EXPECT_EQ(d->TopLines[0], c.grafik ? 1 : 0);
  }
}

TEST_F(VirkUdskrifter, ABlockHeadingFollowsTheMoveSettingAndAmountsNeverTakeExponents) {
  // The setting swaps the title and the row with the years; the amount lines follow both.
  for (const bool flyt : {false, true}) {
    SetBool("SpecFlytOverskrift", flyt);
    print::THiPrintNT w;
    TSpecVirkObj o(false, w);
    o.SkrivBlokOverskrift("2014", "2013", "Titel");
    o.WriteAmountLine(49, "Stor", 123456789012.0);
    const auto rows = testutil::BodyRows(w);
    // Stops here on a wrong count, since the rows are read by index below.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[flyt ? 1 : 0], "SpecVirkOverskrift||Titel");
    EXPECT_EQ(rows[flyt ? 0 : 1], "SpecVirkHeader|||2014|2013");
    EXPECT_EQ(rows[2], "SpecVirkLine2Tal||Stor|123.456.789.012|0");
  }
}

// ---- VSO result schema

TEST_F(VirkUdskrifter, TheResultSchemaCountsHalfAKroneAndDropsAnEmptyOpeningBlock) {
  Ordning(1, 1);
  // 0.4 is below half a krone and its line is left out; 0.5 further down is enough to print it.
  P(1)[Persontype::Input][InputType::HovedTal][business::HovedTalType::UdlodInvFor] = 0.4;
  auto rows = Udskrift("VSO Resultatskema Person 1");
  EXPECT_FALSE(Har(rows, "Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab"));
  // With no opening figures there is no "Oplysninger vedr. primo"; the reduction of 1000 set below
  // brings it in as the second title.
  EXPECT_EQ(Titler(rows), (std::vector<std::string>{"Oplysninger vedr. skattepligtig indkomst",
                                                    "Oplysninger vedr. årets overførsler og indskud",
                                                    "Oplysninger vedr. primo og ultimo"}));
  EXPECT_EQ(Med(rows, "Hævet opsparet overskud"),
            std::vector<std::string>{"SpecVirkLine2Tal||Hævet opsparet overskud|0|0"});
  EXPECT_EQ(Med(rows, "Opsparet overskud"), std::vector<std::string>{"SpecVirkLine2TalSynlig||Opsparet overskud|0|0"});

  P(1)[Persontype::Input][InputType::HovedTal][business::HovedTalType::UdlodInvFor] = 0.5;
  OD()[OverDispType::VRedOpsOvsOmdan] = 1000;
  OD()[OverDispType::OPOvUltForMSkat][OpOvType::OpOv25] = 300;
  // The sum is given along with its 25% part, because no calculation fills it here.
  OD()[OverDispType::OPOvUltForMSkat][OpOvType::OpOvSum] = 300;
  Res()[ResultType::PiSalgExAar][OpOvType::OpOv25] = 50;
  rows = Udskrift("VSO Resultatskema Person 1");
  EXPECT_EQ(Med(rows, "Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab").size(), 1u);
  EXPECT_EQ(Titler(rows)[1], "Oplysninger vedr. primo");
  EXPECT_TRUE(Har(rows, "Reduktion af opsparet overskud ved skattefri virksomhedsomdannelse"));
  EXPECT_FALSE(Har(rows, "Opsparet overskud"));
  // The 25% figures replace the plain caption: 300 from the closing balance and 50 from
  // ResultType::PiSalgExAar in the second column.
  EXPECT_EQ(Med(rows, "Opsparet overskud inkl. 25% virksomhedsskat"),
            std::vector<std::string>{"SpecVirkLine2TalSynlig||Opsparet overskud inkl. 25% virksomhedsskat|300|50"});

  Ordning(1, 2);
  // Asked for by name under another scheme, the printout comes out empty and does not fail.
  EXPECT_TRUE(Udskrift("VSO Resultatskema Person 1").empty());
}

// ---- VSO overview

TEST_F(VirkUdskrifter, TheOverviewNamesWithdrawalsAndTheYearFraction) {
  Ordning(1, 1);
  // A withdrawal below half a krone: the total prints 0, yet the line for withdrawn surplus is
  // still expected once.
  OD()[OverDispType::OpOvOpsparOrHaev] = -0.4;
  OD()[OverDispType::VKapAfkFore] = 1000;
  // A part year is named in the caption; the full "12/12" set below is left out of it.
  OD()[OverDispType::VForhTal] = "6/12";
  auto rows = Udskrift("VSO Overblik Person 1");
  EXPECT_EQ(Titler(rows),
            (std::vector<std::string>{"Skattemæssigt resultat", "Overskudsdisponering", "Årets relevante hævning",
                                      "Årets opsparede overskud", "Opsparet overskud ekskl. virksomhedsskat",
                                      "Indskudskonto", "Kapitalafkastgrundlag primo", "Kapitalafkastgrundlag ultimo",
                                      "Beregning af kapitalafkast"}));
  EXPECT_EQ(Med(rows, "Årets opsparede overskud"),
            std::vector<std::string>{"SpecVirkTotal||Årets opsparede overskud|0|0"});
  EXPECT_EQ(Med(rows, "Hævet opsparet overskud").size(), 1u);
  EXPECT_TRUE(Har(rows, "Foreløbigt kapitalafkast 2% heraf (forholdstal 6/12)"));
  // No business: the closing base comes from the (empty) summed accounts.
  EXPECT_EQ(Med(rows, "Regnskabsmæssigt indestående ultimo").size(), 1u);

  OD()[OverDispType::VForhTal] = "12/12";
  // Person 1's only business is on schema 2, so its Sum3 appears as the closing deposit, 40.000.
  Virk("Smedie", 1, 2)[business::Inde(VirkRecType::S569, S569Type::Sum3)] = 40000;
  Virk("Andet", 2, 1);  // the other person's business on another schema does not count
  rows = Udskrift("VSO Overblik Person 1");
  EXPECT_TRUE(Har(rows, "Foreløbigt kapitalafkast 2% heraf"));
  EXPECT_EQ(Med(rows, "Regnskabsmæssigt indestående ultimo"),
            std::vector<std::string>{"SpecVirkLine2Tal||Regnskabsmæssigt indestående ultimo|40.000|0"});
  // Now person 1 also has a business on schema 1, and the accounting figure gives way to
  // "Skattemæssigt indestående".
  Virk("Tredje", 1, 1);
  rows = Udskrift("VSO Overblik Person 1");
  EXPECT_FALSE(Har(rows, "Regnskabsmæssigt indestående ultimo"));
  EXPECT_TRUE(Har(rows, "Skattemæssigt indestående"));
}

// ---- business accounts

TEST_F(VirkUdskrifter, TheAccountsShowTheCapitalBlockByTheTinyTest) {
  Ordning(1, 2);
  VirkRecType& v = Virk("Tømrer #1", 1, 2);
  Virk("Anden persons", 2, 2);
  const auto post3 = business::Inde(VirkRecType::S569, S569Type::KapitalPost3);
  // 0.3 would print as 0 but is enough for the capital block to appear, though without "Indskud
  // kontant". At 0.0005 the whole block goes, so the block has a much lower limit than a krone.
  v[post3] = 0.3;
  auto rows = Udskrift("Virksomhedsregnskab Person 1");
  // The "#" of the business name is doubled in the title.
  EXPECT_EQ(Titler(rows),
            (std::vector<std::string>{"Tømrer ##1", "Resultatopgørelse", "Balance", "Aktiver", "Passiver",
                                      "Kapitalposteringer", "Skattemæssige korrektioner til resultatopgørelsen",
                                      "Skattemæssige korrektioner til balancen"}));
  EXPECT_FALSE(Har(rows, "Indskud kontant"));
  EXPECT_TRUE(Har(rows, "Regnskabsmæssigt resultat overført"));
  v[post3] = 0.0005;
  rows = Udskrift("Virksomhedsregnskab Person 1");
  const auto titler = Titler(rows);
  EXPECT_EQ(std::count(titler.begin(), titler.end(), "Kapitalposteringer"), 0);
  // "Anden persons" already belongs to person 2, but PersonHarVirks is not yet set; Ordning sets
  // it below and the business appears.
  EXPECT_TRUE(Udskrift("Virksomhedsregnskab Person 2", 2).empty());  // person 2 runs no business of the module
  Ordning(2, 2);
  EXPECT_EQ(Titler(Udskrift("Virksomhedsregnskab Person 2", 2))[0], "Anden persons");

  v[VirkRecType::Skema569] = 1;
  v[business::Inde(VirkRecType::HovedTal, business::HovedTalType::VResTotal2)] = 1000;
  v[business::Inde(VirkRecType::HovedTal, business::HovedTalType::AndKapIndk)] = 200;
  rows = Udskrift("Virksomhedsregnskab Person 1");
  // On schema 1 the result is the sum of the two main figures: 1000 + 200 = 1.200.
  EXPECT_EQ(Med(rows, "Skattemæssigt resultat"),
            std::vector<std::string>{"SpecVirkTotal||Skattemæssigt resultat|1.200|0"});
}

// ---- the business note of the income statement

class VirkNoteTest : public VirkUdskrifter {
 protected:
  VirkNoteTest() : root_(BoundRoot()) {}
  // Walks down from the income statement, one line number per level, and returns the last section;
  // {2, 10} is section 10 inside section 2. The whole path must exist in the tree.
  TBaseNodeObj& Sektion(std::initializer_list<int> sti) {
    TBaseNodeObj* n = root_->IncomeStatement.get();
    for (int nr : sti) {
      TBaseNodeObj* found = nullptr;
      for (std::int32_t i = 0; i < n->ChildCount() && found == nullptr; ++i)
        if (auto* c = dynamic_cast<TBaseNodeObj*>(n->GetChild(i)); c != nullptr && c->LineNumber() == nr) found = c;
      EXPECT_NE(found, nullptr) << nr;
      n = found;
    }
    return *n;
  }
  std::vector<std::string> Note(bool twoYears) {
    // A new note for each call, so rows of the previous one do not mix in. It is kept in a member
    // because tests read its writer afterwards.
    note_ = std::make_unique<TVirkSpecObj>(twoYears);
    note_->Root = root_.get();
    note_->Person = 1;
    note_->Number = 3;
    // Root and person must be set before this. The result goes to filled_, since the return value
    // carries the rows.
    filled_ = note_->Fill(*root_->IncomeStatement);
    return testutil::BodyRows(*note_->Writer);
  }
  // Declared before note_, which holds a plain pointer to it and is destroyed first.
  std::unique_ptr<TRootNodeObj> root_;
  std::unique_ptr<TVirkSpecObj> note_;
  bool filled_ = false;
};

TEST_F(VirkNoteTest, NoBusinessLineGivesNoNote) {
  Note(true);
  EXPECT_FALSE(filled_);
}

TEST_F(VirkNoteTest, DeductionsByTheLastYearColumnAndTheScheme) {
  Sektion({0, 0, 0}).AddLeaf("Smedie", 100000, 90000);
  // Nothing this year and 500 last year: the line appears only when the note has two columns.
  Sektion({2, 10}).AddLeaf("Kontingent", 0, 500);
  Ordning(1, 1);
  auto rows = Note(false);
  EXPECT_TRUE(filled_);
  EXPECT_FALSE(Har(rows, "Kontingent"));
  EXPECT_TRUE(Har(rows, "Smedie"));
  EXPECT_TRUE(Har(rows, "Virksomhedsordningen anvendes."));
  rows = Note(true);
  EXPECT_TRUE(Har(rows, "Kontingent"));
  EXPECT_TRUE(Har(rows, "Ligningsmæssige fradrag virksomhed"));

  const struct {
    std::uint8_t ordning;
    const char* tekst;
  } kOrdninger[] = {{2, "Kapitalafkastordningen anvendes."}, {3, "Personskattelovens regler anvendes."}};
  for (const auto& c : kOrdninger) {
    P(1)[Persontype::UseVOiAar] = c.ordning;
    EXPECT_TRUE(Har(Note(true), c.tekst)) << c.tekst;
  }
  // A scheme value without a text of its own gives no text row at all, not an empty one.
  P(1)[Persontype::UseVOiAar] = 4;
  rows = Note(true);
  EXPECT_EQ(
      std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.rfind("VirkLineTekst", 0) == 0; }),
      0);
  // Without the business module the text is left out even for scheme 1.
  K().KundeHarVirk = false;
  P(1)[Persontype::UseVOiAar] = 1;
  EXPECT_FALSE(Har(Note(true), "Virksomhedsordningen anvendes."));
}

// Without last year the second amount cell is hidden, not removed: the cell count and the first
// amount's place stay the same, and the row text still holds 90.000.
TEST_F(VirkNoteTest, SeparatedColumnsKeepAmountOneWithoutTheLastYear) {
  SetBool("AdskilKolonner", true);
  Sektion({0, 0, 0}).AddLeaf("Smedie", 100000, 90000);
  for (const bool two : {false, true}) {
    const auto rows = Note(two);
    const print::TSectionDef* linje = note_->Writer->FindSectionDef("VirkLine2Tal");
    ASSERT_NE(linje, nullptr);
    ASSERT_EQ(linje->CellCount, 6);
    EXPECT_FALSE(linje->Hidden[3]);
    // Index 5 is the sixth cell, last year's amount; in the four-cell total below it is index 3.
    EXPECT_EQ(linje->Hidden[5], !two);
    // The writer's filler stands in the cells between (a text it was not given).
    const std::string fyld = print::kEmptyCellText;
    EXPECT_EQ(Med(rows, "Smedie"),
              std::vector<std::string>{"VirkLine2Tal||Smedie|" + fyld + "|100.000|" + fyld + "|90.000"});
    const print::TSectionDef* total = note_->Writer->FindSectionDef("VirkTotal");
    ASSERT_EQ(total->CellCount, 4);
    EXPECT_EQ(total->Hidden[3], !two);
  }
}

}  // namespace
}  // namespace quarel::accounting
