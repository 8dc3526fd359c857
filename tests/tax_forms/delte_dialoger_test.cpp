// The dialogs the input windows share: the self-defined rates, the line items of a field, the country
// link and the choice of a new municipality.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/postal_data.h"
#include "customer_data/beloeb_blok.h"
#include "customer_data/linje_lister.h"
#include "customer_data/udland_rec.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "support/dansk_locale.h"
#include "tax_forms/line_items/under_spec.h"
#include "tax_forms/master_data/land_tilknytning.h"
#include "tax_forms/master_data/ny_kommune.h"
#include "tax_forms/master_data/selvdef_satser.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using platform::Answer;

// The scope registers ui as the current user interaction, so ui is declared first: members are
// built in this order and torn down in reverse, and ui outlives its registration.
struct Bruger {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  // Gives an empty string when nothing was shown, since back() on an empty container is undefined.
  std::string Sidste() const { return ui.shown.empty() ? std::string() : ui.shown.back().text; }
};

// ---- self-defined rates

TEST(SelvDefinerede, ValuesAreCheckedInOrderAndHandedBack) {
  Bruger b;
  SelvDefSatser s;
  // The texts are municipal, church and limited-liability rate, the same order as Tekster[0] to
  // Tekster[2]. The fourth argument picks the mode: false edits a person's rates, true the
  // municipality's.
  s.Initialiser("24,40", "0,74", false, false, "24,00");
  EXPECT_EQ(s.Overskrift, "Selvdefinerede satser for personen");
  EXPECT_EQ(s.HjaelpKontekst, 53309);
  // Nothing changed ends as Cancel.
  EXPECT_EQ(s.OkKlik(), 2);

  // The first rate is changed and valid, so the check passes index 0 and stops at the blank church
  // rate. A result of 0 keeps the dialog open, and Fokus is the zero-based index of the refused
  // text.
  s.Tekster = {"24,8", "", "24,00"};
  EXPECT_EQ(s.OkKlik(), 0);
  EXPECT_EQ(b.Sidste(), "Kirke-skatteprocent skal altid udfyldes.");
  EXPECT_EQ(s.Fokus, 1);
  // With index 1 filled, the check gets as far as index 2, where "x" is no number.
  s.Tekster = {"24,8", "0,8", "x"};
  EXPECT_EQ(s.OkKlik(), 0);
  EXPECT_EQ(b.Sidste(), "Den angivne procentsats for begrænset skattepligt er ikke lovlig.");
  EXPECT_EQ(s.Fokus, 2);
  s.Tekster = {"24,8", "0,8", "30"};
  EXPECT_EQ(s.OkKlik(), 1);
  double kom = 0, kirke = 0, begr = 0;
  // Starts as true so that the false expected below can come only from HentSatser.
  bool kommune = true;
  s.HentSatser(kom, kirke, kommune, begr);
  EXPECT_DOUBLE_EQ(kom, 24.8);
  EXPECT_DOUBLE_EQ(kirke, 0.8);
  EXPECT_DOUBLE_EQ(begr, 30);
  EXPECT_FALSE(kommune);
}

// In municipality mode a changed rate leads to a question before OK takes effect. The answer has
// to be queued before OkKlik, because the question is asked inside that call.
TEST(SelvDefinerede, TheMunicipalityModeAsksFirst) {
  Bruger b;
  SelvDefSatser s;
  s.Initialiser("24,40", "0,74", false, true, "24,00");
  EXPECT_EQ(s.Overskrift, "Ret skatteprocenter for kommunen");
  EXPECT_TRUE(s.OverskriftRoed);
  s.Tekster[0] = "25,00";
  b.ui.queueAnswer(Answer::No);
  // A refusal gives 2, the same value as an unchanged dialog. The question's text, checked next,
  // is what tells the two apart.
  EXPECT_EQ(s.OkKlik(), 2);
  EXPECT_NE(b.Sidste().find("Ønskes denne permanente opdatering gennemført?"), std::string::npos);
  b.ui.queueAnswer(Answer::Yes);
  // Filled afresh so that the second round starts from 24,40 again and its change is made anew.
  s.Initialiser("24,40", "0,74", false, true, "24,00");
  s.Tekster[0] = "25,00";
  EXPECT_EQ(s.OkKlik(), 1);
}

// The own rates of a church member, as a Danish desktop types them: its C library would take only a decimal
// comma, and the dialog turns the comma into a point.
TEST(SelvDefinerede, RatesWithADecimalCommaAreTakenOnADanishDesktop) {
  // Declared first and so destroyed last: both OkKlik and HentSatser run under the Danish number
  // setting.
  const quarel::testing::ScopedDanishCNumbers danskeTal;
  Bruger b;
  SelvDefSatser s;
  s.Initialiser("24,40", "0,00", true, false, "0,00");
  // The first text stays as loaded; a change in the other two is enough for OK. Reading that
  // stopped at the comma would give 24, 1 and 27 instead of 24.4, 1.02 and 27.5.
  s.Tekster = {"24,40", "1,02", "27,5"};
  // On failure the last message shown is printed, which names the rate that was refused.
  EXPECT_EQ(s.OkKlik(), 1) << b.Sidste();
  double kom = 0, kirke = 0, begr = 0;
  bool kommune = true;
  s.HentSatser(kom, kirke, kommune, begr);
  EXPECT_DOUBLE_EQ(kom, 24.40);
  EXPECT_DOUBLE_EQ(kirke, 1.02);
  EXPECT_DOUBLE_EQ(begr, 27.5);
}

// ---- line items

struct Linjer {
  Bruger b;
  cd::TSSpcFeltObj felt;
  // Zeroed, so an amount in it was put there by the test before Start or by HentSummer.
  cd::Blok48 blok{};
  cd::StamdataRecType sd;
  UnderSpecifikation u;
  // Counts the calls of SetModified, whatever value they pass.
  int aendret = 0;

  // Sets both persons liable, and the accounting period, for the whole of 2014. The whole-year
  // amount then equals the typed one, so 100 stays 100 in the last column.
  Linjer() {
    customer_data::OpretBeregningsomraader();
    sd.SetCivilSt(1);
    for (int p = 1; p <= 2; ++p) {
      sd.SetSkplStart(p, base::DMYToDayNo(1, 1, 2014));
      sd.SetSkplSlut(p, base::DMYToDayNo(31, 12, 2014));
    }
    sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
    // The callback holds this, so a Linjer must stay where it was built; a copy's form would count
    // in the original.
    u.SetModified = [this](bool) { ++aendret; };
  }
  // Adds a line to the field before the form opens. The amount goes into both elements, and a
  // nonzero art marks the line as transferred, which locks it against deletion.
  void Linje(const std::string& tekst, double beloeb, std::uint16_t art = 0) {
    auto l = std::make_unique<cd::TSSpcLineObj>();
    l->SetTekst(tekst);
    l->Beloeb[2] = l->Beloeb[3] = beloeb;
    l->Kodefelt = art;
    felt.AddLine(std::move(l));
  }
  // Opens the form for person 2 on the lines and the block as they stand, so both must be prepared
  // before this call.
  void Start(int maal = 0) { u.Initialiser(felt, "201", 7, true, 2, blok, maal, sd); }
  // Reads one amount through a fresh zero block, so a nonzero result must have been written by
  // HentSummer.
  double Celle(int person, int del) {
    cd::Blok48 ud{};
    u.HentSummer(ud);
    return cd::BeloebBlok(ud).Beloeb(person, del);
  }
};

TEST(Linjeposter, TypedLinesGiveTheFieldsAmounts) {
  Linjer t;
  t.Start();
  EXPECT_EQ(t.u.Titel(), "Specifikation - Person 2");
  EXPECT_EQ(t.u.Overskrifter(), (std::vector<std::string>{"Tekst", "Beløb", "Helårsbeløb"}));
  ASSERT_EQ(t.u.LinjeRaekker(), 1);  // an empty list opens with one blank row
  // Rows count from 0 in Celler but from 1 in CommitCelle, while columns count from 0 in both:
  // Celler[0][1] is committed as (1, 1).
  t.u.Celler[0][0] = "Løn A";
  t.u.CommitCelle(1, 0);
  t.u.Celler[0][1] = "100";
  t.u.CommitCelle(1, 1);
  EXPECT_EQ(t.u.Celler[0][2], "100");
  // IndsaetLinie returns the new row's number counted from 1, hence the minus one. The 200 is
  // typed but not committed.
  t.u.Celler[t.u.IndsaetLinie() - 1][1] = "200";
  t.u.IndsaetLinie();  // stays blank
  EXPECT_EQ(t.u.SumTekst(1), "100");
  // OK commits the cell still being edited, row 2 column 1, before it adds up: 100 + 200 = 300.
  t.u.OkHandling(2, 1);
  EXPECT_EQ(t.u.SumTekst(1), "300");
  cd::Blok48 ud{};
  // True because lines remain; the cases with an emptied list get false.
  EXPECT_TRUE(t.u.HentSummer(ud));
  EXPECT_EQ(cd::BeloebBlok(ud).Beloeb(2, 1), 300);
  EXPECT_EQ(cd::BeloebBlok(ud).Beloeb(2, 2), 300);
  EXPECT_EQ(cd::BeloebBlok(ud).Beloeb(1, 1), 0);
  // The blank line is gone; the field's list holds the two lines.
  EXPECT_EQ(t.felt.Count(), 2);
  EXPECT_EQ(t.aendret, 1);
  // After OK closing asks nothing.
  EXPECT_EQ(t.u.LukSpoergsmaal(1, 0), 1);
  EXPECT_TRUE(t.b.ui.shown.empty());
}

TEST(Linjeposter, DeletingEverythingKeepsTheAmountsAndClearsTheWord) {
  Linjer t;
  t.Linje("Udbytte", 500);
  // The amount and the word are in the block before the form opens. The 500 read back from the
  // separate ud below has therefore passed through the form.
  cd::BeloebBlok(t.blok).SetBeloeb(2, 1, 500);
  cd::BeloebBlok(t.blok).SetOrd(2, 1, 7);
  t.Start();
  t.b.ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(t.u.SletAlt());
  EXPECT_TRUE(t.u.OkTrykket());
  cd::Blok48 ud{};
  // False says that no lines are left, yet ud is still written: the amount survives and the word
  // becomes 0.
  EXPECT_FALSE(t.u.HentSummer(ud));
  EXPECT_EQ(cd::BeloebBlok(ud).Beloeb(2, 1), 500);
  EXPECT_EQ(cd::BeloebBlok(ud).Ord(2, 1), 0u);
  EXPECT_EQ(t.felt.Count(), 0);
}

TEST(Linjeposter, DeletingEachLineWritesZero) {
  Linjer t;
  t.Linje("A", 10);
  t.Linje("B", 20);
  t.Start(1);
  t.u.SletLinie(1);
  t.u.SletLinie(2);
  // Unlike SletAlt, deleting line by line ends in a sum of 0, so neither the 10 nor the 20 is
  // left.
  t.u.OkHandling(1, 0);
  EXPECT_FALSE(t.u.HentSummer(t.blok));
  EXPECT_EQ(t.Celle(2, 1), 0);
}

TEST(Linjeposter, TransferredLinesCannotBeDeletedOrEdited) {
  Linjer t;
  t.Linje("Fra værdipapirmodulet", 900, 1);
  t.Start();
  EXPECT_FALSE(t.u.KanVaelge(1, 1));
  t.u.SletLinie(1);
  EXPECT_EQ(t.b.Sidste(), "Linien kan ikke slettes når dataene er overført fra Værdipapirmodul");
  EXPECT_EQ(t.u.Celler[0][1], "900");
  // Refused without a question; the last message is the refusal, so no answer needs to be queued.
  EXPECT_FALSE(t.u.SletAlt());
  EXPECT_EQ(t.b.Sidste(),
            "Der eksisterer en linie som er overført fra Værdipapirmodul, som ikke kan slettes.\r\nSlet de øvrige "
            "linier enkeltvis.");
}

TEST(Linjeposter, LongListsOpenAndSaveWhole) {
  Linjer t;
  // The amounts run from 1 to 300, so their sum is 300 * 301 / 2 = 45150.
  for (int i = 1; i <= 300; ++i) t.Linje("Linje " + std::to_string(i), i);
  t.Start();
  EXPECT_EQ(t.u.LinjeRaekker(), 300);
  EXPECT_FALSE(t.u.IndsaetAktiv);
  // Down arrow and Enter add lines past the button's limit.
  EXPECT_EQ(t.u.NaesteCelle(300, 2).first, 301);
  // The row added by the move from 300 is still blank, and OK drops it: the field keeps 300 lines.
  t.u.OkHandling(1, 0);
  EXPECT_EQ(t.felt.Count(), 300);
  EXPECT_EQ(t.Celle(2, 1), 300 * 301 / 2);
}

TEST(Linjeposter, TheHundredthRowDisablesInsert) {
  Linjer t;
  t.Start();
  // The form opens with one blank row, so 98 insertions make 99 and the next one makes the
  // hundredth.
  for (int r = 2; r <= 99; ++r) t.u.IndsaetLinie();
  EXPECT_TRUE(t.u.IndsaetAktiv);
  t.u.IndsaetLinie();
  EXPECT_FALSE(t.u.IndsaetAktiv);
}

TEST(Linjeposter, ClosingAfterAChangeAsks) {
  Linjer t;
  t.Start();
  t.u.Celler[0][1] = "42";
  t.u.CommitCelle(1, 1);
  t.b.ui.queueAnswer(Answer::Cancel);
  // The return values are 0 to stay open, 1 when the data is saved and 2 when the change is
  // dropped. After No the typed line has not reached the field's list.
  EXPECT_EQ(t.u.LukSpoergsmaal(1, 0), 0);
  EXPECT_EQ(t.b.Sidste(), "Data er ændret. Ønsker du at gemme ændringer?");
  t.b.ui.queueAnswer(Answer::No);
  EXPECT_EQ(t.u.LukSpoergsmaal(1, 0), 2);
  EXPECT_EQ(t.felt.Count(), 0);
}

TEST(Linjeposter, ColumnHeadings) {
  EXPECT_EQ(UnderSpecKolonneOverskrift(1), "Formue");
  EXPECT_EQ(UnderSpecKolonneOverskrift(12), "Antal dage");
  EXPECT_EQ(UnderSpecKolonneOverskrift(13), "");
}

// ---- country link

TEST(LandTilknytning, EntriesInUseWithTheirTexts) {
  auto rec = std::make_unique<cd::UdlandRecType>();
  // Four entries are marked, one for each kind of text. Entry 4 has no country and gets a fixed
  // text, entry 5 shows its country's name, entry 6 has land id 1 and gets the suffix for an own
  // entry, and entry 7 is marked but blank.
  rec->SetMarkering(4, 2, 1);
  rec->SetMarkering(5, 1, 1);
  rec->SetMarkering(6, 2, 1);
  rec->SetMarkering(7, 1, 1);
  rec->Blok(5).SetTekst(cd::land::kLand, cd::land::kLandTegn, "Sverige");
  rec->Blok(5).SetHeltal(cd::land::kLandId, 20);
  rec->Blok(6).SetTekst(cd::land::kLand, cd::land::kLandTegn, "Atlantis");
  rec->Blok(6).SetHeltal(cd::land::kLandId, 1);
  EXPECT_EQ(TilknytLandListe(rec.get()), (std::vector<LandValg>{{"Indkomst efter § 33", 4},
                                                                 {"Sverige", 5},
                                                                 {"Atlantis (Egen angivelse)", 6},
                                                                 {"Ikke oplyst", 7}}));
  EXPECT_TRUE(TilknytLandListe(nullptr).empty());

  TilknytLand d;
  d.Fyld(rec.get());
  // VaelgVaerdi takes an entry's value, Klik a row in the list: row 0 holds value 4.
  d.VaelgVaerdi(6);
  EXPECT_EQ(d.ValgtVaerdi(), 6);
  EXPECT_FALSE(d.OkAktiv);  // a preselection does not enable OK
  d.VaelgVaerdi(12);         // not in use: the selection stays
  EXPECT_EQ(d.ValgtVaerdi(), 6);
  EXPECT_EQ(d.TekstForVaerdi(12), "");
  d.Klik(0);
  EXPECT_TRUE(d.OkAktiv);
  EXPECT_EQ(d.ValgtVaerdi(), 4);
}

// ---- new municipality

struct Kommuner : ::testing::Test {
  // Runs once before the first case. Aktuel and Forrige dereference the tables loaded here, so
  // they depend on it.
  static void SetUpTestSuite() { base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014); }
  Bruger b;
  std::vector<NyKommuneValg> vist;
  // The reply to each choice put to the user; empty, as here, stands for no choice made.
  std::optional<std::string> svar;
  // The callback holds this and records what it is offered in vist, so an empty vist proves that
  // nobody was asked.
  NyKommuneVaelger Vaelger() {
    return [this](const NyKommuneValg& v) {
      vist.push_back(v);
      return svar;
    };
  }
  const base::TPostByKomLink& Aktuel() { return *base::AktuelPostByKom; }
  const base::TPostByKomLink& Forrige() { return *base::ForrigePostByKom; }
  // An old number with the given count of successors.
  std::uint16_t GammeltNr(std::size_t antal) {
    const base::TSortedObjList& skift = Aktuel().KomSkiftList();
    for (std::int32_t i = 0; i < skift.Count(); ++i) {
      const auto& s = skift.ItemAs<base::TKomSkiftObj>(i);
      if (Aktuel().KomSkiftFra(s.KomNr).size() == antal) return s.KomNr;
    }
    return 0;
  }
};

TEST_F(Kommuner, OneSuccessorMapsSilently) {
  const std::uint16_t gammel = GammeltNr(1);
  // Without a match the case would run on number 0 and prove nothing.
  ASSERT_NE(gammel, 0);
  cd::StamdataRecType sd;
  sd.SetCivilSt(1);
  // Person 2 has no municipality of their own here and takes person 1's new number through the
  // shared address.
  sd.SetSammeAdrSom1(true);
  sd.SetKommuneNr(1, gammel);
  VaelgNyKommune(sd, Aktuel(), Forrige(), Vaelger());
  EXPECT_TRUE(vist.empty());
  EXPECT_EQ(sd.SkatKomNr(1), Aktuel().KomSkiftFra(gammel).front()->NytNr);
  EXPECT_EQ(sd.SkatKomNr(2), sd.SkatKomNr(1));
}

TEST_F(Kommuner, WhoIsLeftAlone) {
  cd::StamdataRecType sd;
  sd.SetCivilSt(2);
  sd.SetKommuneNr(2, GammeltNr(1));
  // Person 1's old number does have a successor, so 751 stays only because a number already set is
  // respected.
  sd.SetSkatKomNr(1, 751);
  sd.SetKommuneNr(1, GammeltNr(1));
  VaelgNyKommune(sd, Aktuel(), Forrige(), Vaelger());
  EXPECT_EQ(sd.SkatKomNr(1), 751);  // already set
  EXPECT_EQ(sd.SkatKomNr(2), 0);    // single: person 2 untouched
  EXPECT_TRUE(vist.empty());
}

TEST_F(Kommuner, AnOldNumberWithoutSuccessorIsReported) {
  cd::StamdataRecType sd;
  sd.SetCivilSt(2);
  // Number 998 has no successor in the loaded list: the user gets a message with the number, and
  // the new one stays 0.
  sd.SetKommuneNr(1, 998);
  VaelgNyKommune(sd, Aktuel(), Forrige(), Vaelger());
  EXPECT_TRUE(vist.empty());
  EXPECT_EQ(sd.SkatKomNr(1), 0);
  EXPECT_NE(b.Sidste().find("(nr. 998)"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_forms
