// The tabbed line-item dialogs: the entries and tabs of the base, the CPR and date checks, and the
// interest, maintenance and service dialogs' rules and amounts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/beloeb_blok.h"
#include "customer_data/linje_lister.h"
#include "customer_data/specifikation_linjer.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_forms/line_items/tab_dialoger.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using platform::Answer;

// Each test gets its own field, amount block and customer, with both persons liable for the whole
// of 2014. ui is declared before scope because scope is built on it: members are constructed in
// declaration order and destroyed in reverse.
struct TabPoster : ::testing::Test {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  cd::TSSpcFeltObj felt;
  cd::Blok48 blok{};
  cd::StamdataRecType sd;

  TabPoster() {
    cd::OpretBeregningsomraader();
    sd.SetCivilSt(1);
    for (int p = 1; p <= 2; ++p) {
      sd.SetSkplStart(p, base::DMYToDayNo(1, 1, 2014));
      sd.SetSkplSlut(p, base::DMYToDayNo(31, 12, 2014));
    }
  }
  // The dialog opens on the lines already in felt, and Ok stores its entries there again. Tests
  // that need existing lines or amounts must therefore fill felt and blok before this call.
  void Start(TabPostDialog& d, const char* nr) { d.Initialiser(felt, nr, 1, blok, sd); }
  // Puts the value in the control and then runs the field's leave handling. The tests read the
  // derived amounts right after this call, so they count on Forlad to bring the sums up to date.
  static void Beloeb(TabPostDialog& d, const char* id, double v) {
    d.K(id).Beloeb = v;
    d.Forlad(id);
  }
  static void Tekst(TabPostDialog& d, const char* id, const std::string& v) {
    d.K(id).Vaerdi = v;
    d.Forlad(id);
  }
  // Starts from a zeroed block, so any amount found was put there by HentSummer. The return value
  // is dropped here; tests that care about it call HentSummer themselves.
  double Del(const TabPostDialog& d) const {
    cd::Blok48 ud{};
    d.HentSummer(ud);
    return cd::ConstBeloebBlok(ud).Beloeb(1, 1);
  }
};

// ---- the base

TEST_F(TabPoster, AnEmptyFieldOpensWithOneNewEntry) {
  RenteudgifterDialog d;
  Start(d, "485");
  EXPECT_EQ(d.Faner(), std::vector<std::string>{"1"});
  EXPECT_FALSE(d.ForrigeAktiv());
  EXPECT_TRUE(d.SletAktiv());
  // A new entry: no kind, CVR number chosen but closed, every creditor field closed.
  EXPECT_EQ(d.K("rbStats").Valgt || d.K("rbPrivate").Valgt, false);
  EXPECT_TRUE(d.K("rbCvr").Valgt);
  EXPECT_FALSE(d.K("rbCvr").Aktiv);
  EXPECT_FALSE(d.K("edtNavn").Aktiv);
  EXPECT_FALSE(d.K("edtCprnr").Aktiv);
  // Choosing the kind of creditor is what opens the number choices. CVR was already chosen while
  // closed, so the click changes what can be used, not which number type is marked.
  d.Klik("rbPrivate");
  EXPECT_TRUE(d.K("rbCvr").Aktiv);
  EXPECT_TRUE(d.K("edtCprnr").Aktiv);
}

TEST_F(TabPoster, DeletingAnEntrySelectsTheOneBeforeAndRenumbersTheTabs) {
  RenteudgifterDialog d;
  Start(d, "485");
  for (int i = 1; i <= 5; ++i) {
    // The dialog opens with one entry, so Indsaet is needed only from the second amount on. It
    // also selects the new entry, which is why each amount lands on its own tab and Valgt ends at
    // 4.
    if (i > 1) d.Indsaet();
    Beloeb(d, "OvcpfBetaltBelob", i * 100);
  }
  ASSERT_EQ(d.Valgt(), 4);
  // The entries hold 100 to 500, 1,500 in all. Removing index 2 takes away 300, so the total falls
  // to 1,200 and the selection moves to index 1, which holds 200. The No comes first to show that
  // a declined question deletes nothing.
  d.VaelgFane(2);
  ui.queueAnswer(Answer::No);
  EXPECT_FALSE(d.Slet());
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(d.Slet());
  EXPECT_EQ(d.Faner(), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(d.Valgt(), 1);
  EXPECT_EQ(d.K("OvcpfBetaltBelob").Beloeb, 200);
  EXPECT_EQ(d.K("OvcpfBelobTilSelvangivelse").Beloeb, 1'200);
  // Index 0 has no entry before it, so the selection stays at 0 and shows the entry that moved up.
  d.VaelgFane(0);
  ui.queueAnswer(Answer::Yes);
  d.Slet();
  EXPECT_EQ(d.Valgt(), 0);
  EXPECT_EQ(d.K("OvcpfBetaltBelob").Beloeb, 200) << "the old second entry is the first now";
  // The last entry moves nowhere.
  d.VaelgFane(2);
  // Five entries less two leave indexes 0 to 2.
  d.Naeste();
  EXPECT_EQ(d.Valgt(), 2);
}

TEST_F(TabPoster, DeletingEverythingClosesWithOkAndLeavesTheBlock) {
  felt.AddLine(std::make_unique<cd::TSSpcRenteudgifterAndengaeldLinjeObj>());
  cd::BeloebBlok(blok).SetBeloeb(1, 1, 4'000);
  RenteudgifterDialog d;
  Start(d, "485");
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(d.SletAlt());
  EXPECT_EQ(felt.Count(), 0);
  // HentSummer answers false when there are no entries to sum, yet still hands on the block the
  // dialog was opened with. That is how 4,000 survives although its line is gone.
  cd::Blok48 ud{};
  EXPECT_FALSE(d.HentSummer(ud));
  EXPECT_EQ(cd::ConstBeloebBlok(ud).Beloeb(1, 1), 4'000);
}

TEST(CprTjek, TheNumberIsCheckedByItsLength) {
  struct Tilfaelde {
    const char* ind;
    // No value means the number was refused; an empty string is an accepted result, the one for a
    // blank field.
    std::optional<std::string> ud;
    bool fejl, spoerger;
    Answer svar = Answer::No;
  };
  // The dash does not count towards the length. Six digits must form a date and are filled up with
  // 0000. The inputs of seven and nine digits raise a question, and Yes replaces the incomplete
  // ending: 150280-123 becomes 1502800000. Ten digits lose their dash and need a real date, while
  // the eleven-digit input comes back unchanged.
  const std::vector<Tilfaelde> tilfaelde{
      {"", "", false, false},
      {"1502", std::nullopt, true, false},
      {"150280", "1502800000", false, false},
      {"310280", std::nullopt, true, false},  // 31 February
      {"1502801", std::nullopt, false, true, Answer::No},
      {"150280-123", "1502800000", false, true, Answer::Yes},
      {"150280-1234", "1502801234", false, false},
      {"3102801234", std::nullopt, true, false},
      {"010120", "0101200000", false, false},  // 1920
      {"12345678901", "12345678901", false, false},
  };
  for (const Tilfaelde& t : tilfaelde) {
    platform::ScriptedUserInteraction ui;
    platform::ScopedUserInteraction scope(ui);
    // An answer is queued even for cases that ask nothing. ui is created anew in each pass, so an
    // unused answer cannot reach the next case.
    ui.queueAnswer(t.svar);
    EXPECT_EQ(KontrollerCpr(t.ind), t.ud) << t.ind;
    EXPECT_EQ(!ui.shown.empty() && ui.shown.back().text == kCprFormatFejl, t.fejl) << t.ind;
    EXPECT_EQ(!ui.shown.empty() && ui.shown.back().text.find("'0000'") != std::string::npos, t.spoerger) << t.ind;
  }
}

TEST(DatoTjek, ADateIsNormalisedOrRefused) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  // A missing year becomes 2014, a two-digit year gets its century, and day and month are padded
  // to two digits. Points with only blanks between them count as an empty date, not as a wrong
  // one, and so give no message.
  EXPECT_EQ(ValidDato("17.06."), "17.06.2014");
  EXPECT_EQ(ValidDato("1.2.14"), "01.02.2014");
  EXPECT_EQ(ValidDato("  .  .    "), "");
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(ValidDato("31.02.2014"), std::nullopt);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown.back().text.find("Dato eller datoformat er ikke korrekt."), std::string::npos);
}

// ---- interest on other debt

TEST_F(TabPoster, InterestEntriesAddUpOnEveryTab) {
  // This entry comes from a stored line instead of typing. Its address elements 0 and 3 appear in
  // edtAdresse1 and edtAdresse4.
  auto importeret = std::make_unique<cd::TSSpcRenteudgifterAndengaeldLinjeObj>();
  importeret->RenteudgiftType = cd::TSSpcRenteudgifterAndengaeldLinjeObj::kGaeldTilPrivate;
  importeret->Adresse[0].SetValue("Søndergade 1");
  importeret->Adresse[3].SetValue("8000 Aarhus C");
  importeret->BetaltBeloeb = 1'000;
  felt.AddLine(std::move(importeret));
  RenteudgifterDialog d;
  Start(d, "485");
  EXPECT_EQ(d.K("edtAdresse1").Vaerdi, "Søndergade 1") << "shown";
  // Going to the unknown number and back clears a typed name and street, as the next test shows,
  // but the imported address lines must outlast the same clicks and still be there when Ok stores
  // the entry.
  d.Klik("rbCprUkendt");
  d.Klik("rbCpr");
  EXPECT_EQ(d.K("edtAdresse4").Vaerdi, "8000 Aarhus C") << "a choice click";
  d.Indsaet();
  Beloeb(d, "OvcpfBetaltBelob", 2'000);
  d.Indsaet();
  Beloeb(d, "OvcpfBetaltBelob", 3'000);
  // The total belongs to the whole dialog, so 1,000 + 2,000 + 3,000 has to show whichever tab is
  // selected.
  for (int i : {0, 1, 2}) {
    d.VaelgFane(i);
    EXPECT_EQ(d.K("OvcpfBelobTilSelvangivelse").Beloeb, 6'000) << i;
  }
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(Del(d), 6'000);
  ASSERT_EQ(felt.Count(), 3);
  EXPECT_EQ(felt.GetLineAs<cd::TSSpcRenteudgifterAndengaeldLinjeObj>(0)->Adresse[0].GetValue(), "Søndergade 1");
}

TEST_F(TabPoster, SwitchingToAKnownNumberEmptiesTheNameAndAddress) {
  RenteudgifterDialog d;
  Start(d, "485");
  d.Klik("rbPrivate");
  d.Klik("rbCprUkendt");
  EXPECT_TRUE(d.K("edtNavn").Aktiv);
  d.K("edtNavn").Vaerdi = "Hans Hansen";
  d.K("edtVejNavn").Vaerdi = "Vejen";
  // The click both empties and closes the name: a closed field that kept its text would hold data
  // the user can no longer edit.
  d.Klik("rbCpr");
  EXPECT_EQ(d.K("edtNavn").Vaerdi, "");
  EXPECT_EQ(d.K("edtVejNavn").Vaerdi, "");
  EXPECT_FALSE(d.K("edtNavn").Aktiv);
  EXPECT_EQ(d.K("edtCprnr").Maske, "999999-9999;0; ");
}

// ---- maintenance

struct Bidrag {
  const char* navn;
  const char* type;
  const char* grundlag;
  double pct, prMaaned;
  // Payment per month, the monthly part that gives no deduction, and the deduction for the year:
  // (1,270 − 146) × 12 = 13,488 in the first case.
  double forventetPrMaaned, forventetUden, forventetSamlet;
};

TEST_F(TabPoster, MaintenanceForTheWholeYear) {
  // The supplement is figured on the deductible part alone: (1,270 − 146) × 1.5 + 146 = 1,832. The
  // private agreement of 100 lies wholly in the part without deduction and gives 0, while spousal
  // support has no such part: 2,000 × 12 = 24,000.
  const std::vector<Bidrag> tilfaelde{
      {"normal", "rbBarn", "rbNormalBidrag", 0, 0, 1'270, 146, 13'488},
      {"plus 50 %", "rbBarn", "rbNormalbidragPlusPct", 50, 0, 1'832, 146, (1'832 - 146) * 12},
      {"private agreement", "rbBarn", "rbBelobPrivatAftale", 0, 100, 100, 100, 0},
      {"spousal support", "rbAegte", "", 0, 2'000, 2'000, 0, 24'000},
  };
  for (const Bidrag& t : tilfaelde) {
    UnderholdDialog d;
    // felt is shared by the passes and each pass ends with Ok, so from the second one on the
    // dialog opens on the line stored before it. The clicks and amounts below have to replace what
    // that line holds.
    Start(d, "411");
    d.Klik(t.type);
    if (*t.grundlag) d.Klik(t.grundlag);
    // Entered even when it is 0, so that the 50 from the second case does not carry over.
    Beloeb(d, "OvcTillaegPct", t.pct);
    if (t.prMaaned != 0) Beloeb(d, "OvcpfBetaltPrMaaned", t.prMaaned);
    EXPECT_EQ(d.K("OvcpfBetaltPrMaaned").Beloeb, t.forventetPrMaaned) << t.navn;
    EXPECT_EQ(d.K("OvcPrMaanedUdenFradrag").Beloeb, t.forventetUden) << t.navn;
    EXPECT_EQ(d.K("OvcpfSamletBelob").Beloeb, t.forventetSamlet) << t.navn;
    ASSERT_TRUE(d.Ok());
    EXPECT_EQ(Del(d), t.forventetSamlet) << t.navn;
  }
}

TEST_F(TabPoster, MaintenanceMonthsCountOnlyInsideTheIncomeYear) {
  struct Periode {
    const char *fra, *til;
    double maaneder;
  };
  // Both end days count. 15 March to 20 July is 17 of 31 days, three whole months and 20 of 31
  // days. A start in 2013 is cut at 1 January, leaving January and 20 of 28 days. A reversed
  // period, or one without an end, gives 0.
  for (const Periode& p : std::vector<Periode>{{"15.03.2014", "20.07.2014", 17.0 / 31 + 3 + 20.0 / 31},
                                               {"15.11.2013", "20.02.2014", 1 + 20.0 / 28},
                                               {"20.07.2014", "15.03.2014", 0},
                                               {"15.03.2014", "", 0}}) {
    UnderholdDialog d;
    Start(d, "411");
    d.Klik("rbAegte");
    d.Klik("rbDelAfAaret");
    EXPECT_TRUE(d.K("PeriodeStart").Aktiv);
    Tekst(d, "PeriodeStart", p.fra);
    Tekst(d, "PeriodeSlut", p.til);
    EXPECT_DOUBLE_EQ(d.Maaneder(), p.maaneder) << p.fra << " " << p.til;
  }
}

TEST_F(TabPoster, AnInvalidBirthDateIsRefusedAtOk) {
  UnderholdDialog d;
  Start(d, "411");
  d.Klik("rbBarn");
  // The second entry lets the bad date sit on a tab that is not selected when Ok runs, so Ok has
  // to look through all entries.
  d.Indsaet();
  d.Klik("rbBarn");
  // While the CPR number is not marked as known, edtCprnr takes a birth date instead.
  ASSERT_FALSE(d.K("cbCPRkendt").Valgt);
  d.K("edtCprnr").Vaerdi = "31.02.2010";
  EXPECT_FALSE(d.Forlad("edtCprnr")) << "the birth date is checked when it is left";
  d.VaelgFane(0);
  EXPECT_FALSE(d.Ok());
  EXPECT_EQ(d.Valgt(), 1) << "the entry with the bad date is shown";
  EXPECT_EQ(felt.Count(), 0) << "nothing stored";
  // Ok left the faulty entry selected, so K reaches the right control here. Forlad is not called;
  // Ok checks the date itself.
  d.K("edtCprnr").Vaerdi = "28.02.2010";
  EXPECT_TRUE(d.Ok());
  EXPECT_EQ(felt.GetLineAs<cd::TSSpcUnderholdLinjeObj>(1)->PersonNavnFodselDato, base::DMYToDayNo(28, 2, 2010));
}

TEST_F(TabPoster, APayeeBornOnLeapDay2000KeepsTheBirthDate) {
  UnderholdDialog d;
  Start(d, "411");
  d.Klik("rbBarn");
  d.Klik("cbCPRkendt");
  EXPECT_EQ(d.K("edtCprnr").Maske, "999999-9999;0; ");
  // 1900 had no 29 February, so the year 00 has to be read as 2000 for this date to exist.
  Tekst(d, "edtCprnr", "2902001234");
  ASSERT_TRUE(d.Ok());
  const auto* l = felt.GetLineAs<cd::TSSpcUnderholdLinjeObj>(0);
  ASSERT_NE(l, nullptr);
  // CPR is a packed value with the day number of the birth date above its lowest 16 bits. The
  // second dialog must rebuild all ten digits from it.
  EXPECT_EQ(l->CPR >> 16, base::DMYToDayNo(29, 2, 2000));
  UnderholdDialog igen;
  Start(igen, "411");
  EXPECT_EQ(igen.K("edtCprnr").Vaerdi, "2902001234");
}

// ---- service deduction

TEST_F(TabPoster, ServiceCostsGetVatFromADanishBusinessOnly) {
  struct Tilfaelde {
    const char *nummer, *bolig;
    double udenMoms, medMoms;
  };
  // VAT of 25 % is added and rounded to whole kroner: 999 × 1.25 = 1,248.75 becomes 1,249. A home
  // abroad or a payee with a CPR number leaves the amount as typed.
  for (const Tilfaelde& t : std::vector<Tilfaelde>{{"rbCvr", "rbHelaarsbolig", 10'000, 12'500},
                                                   {"rbCvr", "rbHelaarsbolig", 999, 1'249},
                                                   {"rbCvr", "rbFritidsboligUdl", 10'000, 10'000},
                                                   {"rbCpr", "rbHelaarsbolig", 10'000, 10'000}}) {
    ServicefradragDialog d;
    Start(d, "460");
    d.Klik(t.nummer);
    d.Klik(t.bolig);
    Beloeb(d, "OvcpfBetaltBelobExMoms", t.udenMoms);
    EXPECT_EQ(d.K("OvcpfBetaltBelobInklMoms").Beloeb, t.medMoms) << t.nummer << t.bolig << t.udenMoms;
  }
}

TEST_F(TabPoster, ServicePaymentsAddUpAndAYearRoundHomeIsNotLet) {
  ServicefradragDialog d;
  Start(d, "460");
  EXPECT_EQ(d.K("BetalingsDato").Vaerdi, "01.01.2014");
  EXPECT_TRUE(d.K("rbIkkeUdlejet").Valgt);
  EXPECT_EQ(d.K("rbIkkeUdlejet").Tekst, "Boligen har ikke været udlejet i 2014");
  // Nothing has been chosen yet, and the defaults of a new entry already add VAT: this one counts
  // 1,250.
  Beloeb(d, "OvcpfBetaltBelobExMoms", 1'000);
  d.Indsaet();
  d.Klik("rbFritidsboligDk");
  EXPECT_TRUE(d.K("rbUdlejet").Aktiv);
  // Letting is chosen under the holiday home before the home type changes. The choice must then
  // fall back to not let, or it would stay on a button that is closed.
  d.Klik("rbUdlejet");
  d.Klik("rbHelaarsbolig");
  EXPECT_FALSE(d.K("rbUdlejet").Aktiv);
  EXPECT_TRUE(d.K("rbIkkeUdlejet").Valgt);
  d.Klik("rbCpr");
  Beloeb(d, "OvcpfBetaltBelobExMoms", 500);
  // 1,250 with VAT plus 500 without.
  EXPECT_EQ(d.K("OvcpfBelobTilSelvangivelse").Beloeb, 1'750);
  d.VaelgFane(0);
  EXPECT_EQ(d.K("OvcpfBelobTilSelvangivelse").Beloeb, 1'750);
  ASSERT_TRUE(d.Ok());
  cd::Blok48 ud{};
  EXPECT_TRUE(d.HentSummer(ud));
  EXPECT_EQ(cd::ConstBeloebBlok(ud).Beloeb(1, 1), 1'750);
  // Person 1 is liable all year, so the second amount, the one for a whole year, equals the first.
  EXPECT_EQ(cd::ConstBeloebBlok(ud).Beloeb(1, 2), 1'750);
}

}  // namespace
}  // namespace quarel::tax_forms
