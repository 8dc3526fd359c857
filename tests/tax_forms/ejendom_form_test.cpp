#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/prvd_small_blocks.h"
#include "platform/user_interaction.h"
#include "base/postal_data.h"
#include "integration/program_miljoe.h"
#include "support/dansk_locale.h"
#include "support/temp_dir.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_forms/property/ejendom_form.h"
#include "ui/core/business_dialog_model.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
namespace ejd = customer_data::ejd;

// The tabbed editor's model on the form, as the window's forwarding does it.
class TabModel : public ui::DynamicTabModel {
 public:
  explicit TabModel(EjendomForm& f) : f_(f) {}
  // The casts here and in ControlsToObj are unchecked; they hold because the tabs' items come from
  // the form, whose list holds TEjendom.
  void ObjToControls(ui::TBusinessObj& o) override { f_.ObjToControls(static_cast<TEjendom&>(o)); }
  void ControlsToObj(ui::TBusinessObj& o) override { f_.ControlsToObj(static_cast<TEjendom&>(o)); }
  // A change counts whether it was made in the form's boxes or noted by the tab model itself.
  bool IsModified() override { return f_.IsModified() || DynamicTabModel::IsModified(); }
  void FocusError(int remark) override { f_.FocusError(remark); }
  ui::TBusinessObj* NewItem() override { return f_.NewItem(); }
  void DeleteItem(ui::TBusinessObj*& item) override { f_.DeleteItem(item); }
  int ItemCount() override { return f_.ItemCount(); }
  ui::TBusinessObj* GetItem(int index) override { return f_.GetItem(index); }
  bool ElementKontrol() override { return f_.EndeligKontrol(*this); }

 private:
  // Not owned: the form must live as long as this model.
  EjendomForm& f_;
};

// A stand-in for the year-conversion library's transfer: records the call and fills both persons.
class StandInOverfoerer : public EjendomOverfoerer {
 public:
  bool OverfoerEjendomFraTidligereAar(const std::string&, const std::string& kundeFil, const std::string& kilde,
                                      cd::EjdRecType& e, cd::TPrvdOverfoerselObj&, int mode, int aar, int,
                                      char kode, int nr) override {
    // Recorded before anything is filled in, so a case can check which file, mode, year and
    // property number the form asked for.
    kald.push_back({kundeFil, kilde, mode, aar, kode, nr});
    // Four different amounts, so a box tells which field and which person its figure came from.
    e.Set<double>(ejd::FastFrossetNedslag2002.Nr(1), 1100);
    e.Set<double>(ejd::FastFrossetNedslag2002.Nr(2), 2200);
    e.Set<double>(ejd::EjdVrdSkatSidsteAar.Nr(1), 3300);
    e.Set<double>(ejd::EjdVrdSkatSidsteAar.Nr(2), 4400);
    return true;
  }
  struct Kald {
    std::string kundeFil, kilde;
    int mode, aar;
    char kode;
    int nr;
  };
  std::vector<Kald> kald;
};

class Omgivelser : public EjendomOmgivelser {
 public:
  // An empty kundeFil stands for a customer that has not been given a name yet.
  std::string kundeFil, mappe = "/data";
  // Null means that the transfer library is not there, which disables the transfer buttons.
  StandInOverfoerer* overfoerer = nullptr;
  // The start folder of each file dialog opened; empty means that the user was not asked for a
  // file.
  std::vector<std::string> dialogMapper;
  // What the dialog returns; an empty string is a dialog left without a choice.
  std::string valgt;

  std::string KundeFil() const override { return kundeFil; }
  std::string DataMappe() const override { return mappe; }
  std::string VaelgKundefil(int, int, const std::string& start) override {
    dialogMapper.push_back(start);
    return valgt;
  }
  EjendomOverfoerer* Overfoerer() override { return overfoerer; }
};

class EjendomFormTest : public integration::ProgramMiljoe {
 protected:
  // The form works on this list itself: its handlers change these records, and it adds and removes
  // properties here. The list, omg and overfoerer are declared before f and tabs, so they are
  // destroyed after the form that uses them.
  std::vector<std::unique_ptr<TEjendom>> liste;
  Omgivelser omg;
  StandInOverfoerer overfoerer;
  std::unique_ptr<EjendomForm> f;
  std::unique_ptr<TabModel> tabs;

  // civilSt 1 married, 2 single; person 1 liable until slut1 (default all year).
  void Kunde(int civilSt, base::DayNo slut1 = base::DMYToDayNo(31, 12, 2014)) {
    const base::DayNo jan1 = base::DMYToDayNo(1, 1, 2014), dec31 = base::DMYToDayNo(31, 12, 2014);
    // Some cases set up a second customer in the same run, so the first one's data is cleared
    // here.
    b().Stamdata.Clear();
    b().GennemsnitsKommune = true;
    b().Stamdata.SetCivilSt(static_cast<std::uint8_t>(civilSt));
    b().Stamdata.SetDodPerson(1);
    b().Stamdata.SetRegnskPerFra(jan1);
    b().Stamdata.SetRegnskPerTil(dec31);
    for (int p = 1; p <= 2; ++p) {
      b().Stamdata.SetSkplStart(p, jan1);
      // Only person 1 can get a shorter period; person 2 is liable all year.
      b().Stamdata.SetSkplSlut(p, p == 1 ? slut1 : dec31);
      b().Stamdata.SetFEfterLevTilEP(p, 1);
    }
    tax_calc::SaetBeregningsParametre(b());
    b().SkrivParamOmraade();
  }

  // The window opened on the list.
  void Aabn(bool medOverfoersel = true) {
    omg.overfoerer = medOverfoersel ? &overfoerer : nullptr;
    f = std::make_unique<EjendomForm>(b(), liste, omg, base::AktuelPostByKom.get());
    // The model refers to the form, so the form is created first; FormShow then brings the first
    // property into the boxes.
    tabs = std::make_unique<TabModel>(*f);
    tabs->FormShow();
  }
  // A house in the list, shown.
  void Hus(double andel1 = 50, double andel2 = 50) {
    auto e = std::make_unique<TEjendom>(b());
    e->Init();
    // A property without a kind is reset on OK, so one is set here.
    e->Ejendom.Set<std::uint8_t>(ejd::EjdType.offset, 2);
    e->SaetEjerandel(1, andel1);
    e->SaetEjerandel(2, andel2);
    liste.push_back(std::move(e));
  }
  // The properties without the earlier years' rules, whose figures these cases do not have: a new
  // property uses both, and changing its tab would first ask whether to keep it anyway.
  void UdenTidligereAarsRegler() {
    for (auto& e : liste)
      for (const std::size_t valg : {ejd::BenytFastFrosset.offset, ejd::BenytSidsteAar.offset})
        e->Ejendom.Set<std::uint8_t>(valg, 0);
  }
  // The user picks an entry and leaves the box.
  void Vaelg(const char* navn, const std::string& tekst) {
    f->Enter(navn);
    f->K(navn).tekst = tekst;
  }
  std::string T(const char* navn) { return f->K(navn).tekst; }
  bool Aktiv(const char* navn) { return f->K(navn).aktiv; }
};

TEST_F(EjendomFormTest, LocatedInDenmarkClearsTheForeignValuesForGood) {
  Kunde(1);
  Hus();
  // The property starts abroad, with a figure in several of the foreign fields so that the
  // clearing can be seen.
  liste[0]->Ejendom.Set<std::uint8_t>(ejd::Dansk.offset, 0);
  liste[0]->SaetKapIndk(1, 0, 5000);
  liste[0]->SaetFormueGaeld(2, 700000);
  liste[0]->Ejendom.Set<double>(ejd::EjdSkatUdl.offset, 900);
  liste[0]->Ejendom.Set<std::uint32_t>(ejd::UdlandTilknytning.offset, 5);
  Aabn();
  // Page 4 holds the foreign values and is open only while the property lies abroad; the
  // municipality box is open only in the opposite case.
  EXPECT_TRUE(f->sideAktiv[4]);
  EXPECT_FALSE(Aktiv("KomNrComboBox"));
  EXPECT_EQ(T("KomNrComboBox"), "0");
  EXPECT_EQ(T("OvcpfFormueGaeldPers2"), "700.000");

  // Changing to Denmark empties the foreign boxes, drops the country link and swaps which of the
  // two is open.
  f->K("CbDanmark").tekst = kJa;
  f->CbDanmarkChange();
  for (const char* n : {"OvcpfKapIndkPers1", "OvcpfFormueGaeldPers2", "OvcpfSkatUdlandet1"}) EXPECT_EQ(T(n), "0") << n;
  EXPECT_EQ(T("cbLempelse"), "Ingen");
  EXPECT_EQ(T("edtKapLand"), "");
  EXPECT_EQ(f->Tilknytning(), 0);
  EXPECT_FALSE(f->sideAktiv[4]);
  EXPECT_TRUE(Aktiv("KomNrComboBox"));

  // Going back abroad opens the page again, but the 700.000 does not return.
  f->K("CbDanmark").tekst = kNej;
  f->CbDanmarkChange();
  EXPECT_TRUE(f->sideAktiv[4]);
  EXPECT_EQ(T("OvcpfFormueGaeldPers2"), "0");
  // Until here only the boxes have been checked; this writes them to the record, where the debt
  // goes from 700000 to 0.
  f->ControlsToObj(*liste[0]);
  EXPECT_EQ(liste[0]->HentFormueGaeld(2), 0);
  EXPECT_EQ(liste[0]->Ejendom.Get<std::uint32_t>(ejd::UdlandTilknytning.offset), 0u);
}

TEST_F(EjendomFormTest, AHolidayHomesMovingDatesFollowTheTakeOverAndSaleDates) {
  Kunde(2);
  Hus(100, 0);
  Aabn();
  Vaelg("cbEjdtype", "Fritidshus");
  f->cbEjdtypeChange();
  Vaelg("cbOvertagetAktuelAar", kJa);
  f->cbOvertagetAktuelAarChange();
  Vaelg("cbAfstaaetAktuelAar", kJa);
  f->cbAfstaaetAktuelAarChange();
  EXPECT_TRUE(Aktiv("meOvertagelsesdato"));
  // For a holiday home the moving dates cannot be typed: they are copies of the take-over and sale
  // dates.
  EXPECT_FALSE(Aktiv("meIndFlytDato"));
  EXPECT_FALSE(Aktiv("meUdFlytDato"));
  f->Enter("meOvertagelsesdato");
  // Typed without a year, which the exit handler adds: 15.03. becomes 15.03.2014 and goes on to
  // the moving-in date.
  f->K("meOvertagelsesdato").tekst = "15.03.";
  ASSERT_TRUE(f->DatoExit("meOvertagelsesdato"));
  f->Enter("meAfstaelsesdato");
  f->K("meAfstaelsesdato").tekst = "01.11.2014";
  ASSERT_TRUE(f->DatoExit("meAfstaelsesdato"));
  EXPECT_EQ(T("meIndFlytDato"), "15.03.2014");
  EXPECT_EQ(T("meUdFlytDato"), "01.11.2014");
  EXPECT_TRUE(f->IsModified());

  // A whole-year home bought in the year takes its own moving-in date.
  Vaelg("cbEjdtype", "Helårshus");
  f->cbEjdtypeChange();
  EXPECT_TRUE(Aktiv("meIndFlytDato"));
}

TEST_F(EjendomFormTest, BoughtFromAThirdPartyClosesBothLimitationChoices) {
  Kunde(1);
  Hus();
  // One amount for each rule, on different persons, so both limitations have something to lose.
  liste[0]->SaetFastFrossetNedslag2002(1, 4000);
  liste[0]->SaetEjdVrdSkatSidsteAar(2, 6000);
  Aabn();
  EXPECT_EQ(T("CmbFastFrossetNedslag2002"), kJa);
  EXPECT_EQ(T("FastFrossetNedslag2002_1"), "4.000");

  // A take-over counts as bought from a third party until the spouse box says otherwise. Both
  // choices then go to no and close, and the 4.000 and the 6.000 become 0.
  Vaelg("cbOvertagetAktuelAar", kJa);
  f->cbOvertagetAktuelAarChange();
  for (const char* n : {"CmbFastFrossetNedslag2002", "cmbBenyttetSidsteAar"}) {
    EXPECT_EQ(T(n), kNej) << n;
    EXPECT_FALSE(Aktiv(n)) << n;
  }
  EXPECT_EQ(T("FastFrossetNedslag2002_1"), "0");
  EXPECT_EQ(T("EjdVrdSkatSidsteAar_2"), "0");
  EXPECT_FALSE(Aktiv("btnOverfoerEjdVaerdiSkat"));

  // Taken over from the spouse: the choices open again, still "Nej".
  Vaelg("cbOvertagetAegtefaelle", kJa);
  // The box for the spouse shares its handler with the box for the take-over.
  f->cbOvertagetAktuelAarChange();
  EXPECT_TRUE(Aktiv("CmbFastFrossetNedslag2002"));
  Vaelg("cbOvertagetAegtefaelle", kNej);
  f->cbOvertagetAktuelAarChange();
  Vaelg("cbOvertagetAktuelAar", kNej);
  f->cbOvertagetAktuelAarChange();
  // Without a take-over the choices are open again but stay at no: closing them did not keep the
  // earlier answer.
  for (const char* n : {"CmbFastFrossetNedslag2002", "cmbBenyttetSidsteAar"}) {
    EXPECT_EQ(T(n), kNej) << n;
    EXPECT_TRUE(Aktiv(n)) << n;
  }
  // The amount boxes follow the choice above them, so they stay closed until it is set to yes.
  EXPECT_FALSE(Aktiv("FastFrossetNedslag2002_1"));
  EXPECT_FALSE(Aktiv("meOvertagelsesdato"));
  // With the take-over withdrawn, the date box closes and shows the first day of the year.
  EXPECT_EQ(T("meOvertagelsesdato"), "01.01.2014");

  // Yes opens the amount boxes of both persons.
  Vaelg("CmbFastFrossetNedslag2002", kJa);
  f->CmbFastFrossetNedslag2002Change();
  EXPECT_TRUE(Aktiv("FastFrossetNedslag2002_1"));
  EXPECT_TRUE(Aktiv("FastFrossetNedslag2002_2"));
}

TEST_F(EjendomFormTest, TheKindOpensTheTwoFamilyValuesAndNamesTheValue) {
  Kunde(1);
  Hus();
  // Given values other than 0 and 1, so the reset in the loop can be seen.
  liste[0]->Ejendom.Set<double>(ejd::EjdSamletVrd2002.offset, 2000000);
  liste[0]->Ejendom.Set<std::uint8_t>(ejd::AntalEjerBolVrd.offset, 2);
  liste[0]->Ejendom.Set<std::uint8_t>(ejd::EjdType.offset, kTofamilieshus);
  Aabn();
  EXPECT_TRUE(Aktiv("OvcpfSamletVrd2002"));
  EXPECT_EQ(T("OvcpfAntalEjerboligvaerdier"), "2");
  EXPECT_EQ(T("lblEjendomsvaerdi"), "Ejerboligværdi");

  const struct {
    const char* type;
    const char* label;
  } tilfaelde[] = {{"Landbrug", "Stuehusværdi"}, {"Helårshus", "Ejendomsværdi"}, {"Fritidshus", "Ejendomsværdi"}};
  // The kinds are tried in turn on one form. The first step away from the two-family house puts
  // the total value to 0 and the number of values to 1; the later ones check that this holds and
  // that the label follows the kind.
  for (const auto& t : tilfaelde) {
    Vaelg("cbEjdtype", t.type);
    f->cbEjdtypeChange();
    EXPECT_EQ(T("lblEjendomsvaerdi"), t.label) << t.type;
    EXPECT_FALSE(Aktiv("OvcpfSamletVrd2002")) << t.type;
    EXPECT_EQ(T("OvcpfSamletVrd2002"), "0") << t.type;
    EXPECT_EQ(T("OvcpfAntalEjerboligvaerdier"), "1") << t.type;
    EXPECT_FALSE(Aktiv("OvcpfAntalEjerboligvaerdier")) << t.type;
  }
  // Coming back to the two-family kind opens the box again.
  Vaelg("cbEjdtype", "Tofamilieshus");
  f->cbEjdtypeChange();
  EXPECT_TRUE(Aktiv("OvcpfAntalEjerboligvaerdier"));
}

TEST_F(EjendomFormTest, SharesAreCompletedToAHundredAndAreOnePersonsAlone) {
  Kunde(1);
  Hus();
  Aabn();
  // Each exit completes the other share to 100. Person 1's 60 gives 60 and 40, then person 2's 60
  // turns it into 40 and 60.
  for (int p : {1, 2}) {
    const std::string navn = "OvcPfAndel" + std::to_string(p);
    f->Enter(navn);
    f->K(navn).tekst = "60";
    f->AndelExit(p);
  }
  EXPECT_EQ(T("OvcPfAndel1"), "40");
  EXPECT_EQ(T("OvcPfAndel2"), "60");
  // Already in the record: the exit handler writes it without waiting for ControlsToObj.
  EXPECT_EQ(liste[0]->HentEjerandel(1), 40);
  EXPECT_TRUE(f->IsModified());

  liste.clear();
  Kunde(2);
  // A single person's property may still carry a share of 30 and a manual value of 500 for person
  // 2. Opening the form shows both as 0 and closes the boxes.
  Hus(100, 30);
  liste[0]->Ejendom.Set<double>(ejd::ManuelSkat2.offset, 500);
  Aabn();
  for (const char* n : {"OvcPfAndel2", "OvcPfManuelEjendomsvaerdi2"}) {
    EXPECT_FALSE(Aktiv(n)) << n;
    EXPECT_EQ(T(n), "0") << n;
  }
}

TEST_F(EjendomFormTest, CapitalIncomeOfAPartYearPersonIsConvertedToAWholeYear) {
  // Person 1 liable 01.01.2014 to 26.05.2014: 146 days.
  Kunde(1, base::DMYToDayNo(26, 5, 2014));
  Hus();
  liste[0]->Ejendom.Set<std::uint8_t>(ejd::Dansk.offset, 0);
  Aabn();
  // The row with whole-year amounts is there because one of the persons is liable for part of the
  // year.
  EXPECT_TRUE(f->HelaarsRaekke());
  for (int p : {1, 2}) {
    const std::string navn = "OvcpfKapIndkPers" + std::to_string(p);
    f->Enter(navn);
    f->K(navn).tekst = "10.000";
    f->KapIndkExit(p);
  }
  // 10.000 for 146 of 365 days makes 10000 * 365 / 146 = 25000. Person 2 is liable all year, so
  // that amount stays 10.000 and its box stays closed.
  EXPECT_EQ(T("OvcpfKapIndkHelPers1"), "25.000");
  EXPECT_EQ(T("OvcpfKapIndkHelPers2"), "10.000");
  // The second index chooses the amount: 0 is the one typed, 1 the whole-year one.
  EXPECT_EQ(liste[0]->HentKapIndk(1, 1), 25000);
  EXPECT_FALSE(Aktiv("OvcpfKapIndkHelPers2"));
}

TEST_F(EjendomFormTest, DateBoxesAreCompletedOrRefused) {
  // A missing year is taken from the second argument of NormaliserDato, digits without points are
  // split, and short parts are filled out. An empty box or a bare mask is valid and gives an empty
  // text, while an impossible date is refused with its text kept.
  const struct {
    const char* ind;
    bool gyldig;
    const char* ud;
  } tilfaelde[] = {{"01.07.", true, "01.07.2014"}, {"  .  .    ", true, ""},     {"", true, ""},
                   {"31.02.2014", false, "31.02.2014"}, {"170614", true, "17.06.2014"}, {"5.3.14", true, "05.03.2014"}};
  for (const auto& t : tilfaelde) {
    const NormaliseretDato d = NormaliserDato(t.ind, 2014);
    EXPECT_EQ(d.gyldig, t.gyldig) << t.ind;
    EXPECT_EQ(d.tekst, t.ud) << t.ind;
  }

  Kunde(2);
  Hus(100, 0);
  Aabn();
  Vaelg("cbAfstaaetAktuelAar", kJa);
  f->cbAfstaaetAktuelAarChange();
  f->Enter("meAfstaelsesdato");
  // The leading blank is gone again below: the refused text is trimmed but otherwise left for the
  // user to correct.
  f->K("meAfstaelsesdato").tekst = " 31.02.2014";
  // False means that the box is not left; the user gets a message and the focus stays on the date.
  EXPECT_FALSE(f->DatoExit("meAfstaelsesdato"));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Dato eller datoformat er ikke korrekt. \nDato kan være formateret som fx. 17.06.2014");
  EXPECT_EQ(f->Fokus, "meAfstaelsesdato");
  EXPECT_EQ(T("meAfstaelsesdato"), "31.02.2014");

  // Stored as no date; an empty box likewise.
  f->K("meAfstaelsesdato").tekst = "";
  f->ControlsToObj(*liste[0]);
  EXPECT_EQ(liste[0]->Ejendom.Get<std::uint16_t>(ejd::EjerTil.offset), base::kNoDayNo);
}

TEST_F(EjendomFormTest, ARemarkShowsItsPageAndField) {
  Kunde(1);
  Hus();
  Aabn();
  // A remark number leads to a page and a box: 35002 concerns the shares, on page 0.
  f->FocusError(35002);
  EXPECT_EQ(f->side, 0);
  EXPECT_EQ(f->Fokus, "OvcPfAndel1");

  Vaelg("cbOvertagetAktuelAar", kJa);
  f->cbOvertagetAktuelAarChange();
  f->FocusError(35013);  // the sale date is disabled: the take-over date
  EXPECT_EQ(f->side, 1);
  EXPECT_EQ(f->Fokus, "meOvertagelsesdato");
  Vaelg("cbAfstaaetAktuelAar", kJa);
  f->cbAfstaaetAktuelAarChange();
  f->FocusError(35013);
  EXPECT_EQ(f->Fokus, "meAfstaelsesdato");

  // Emptied so that the next check cannot pass on the focus left by an earlier remark.
  f->Fokus.clear();
  // Remark 35109 points to page 4, which is open only for a property abroad.
  f->K("CbDanmark").tekst = kNej;
  f->CbDanmarkChange();
  f->FocusError(35109);
  EXPECT_EQ(f->side, 4);
  EXPECT_EQ(f->Fokus, "btnKapLand");
  EXPECT_EQ(f->K(f->Fokus).tekst, "Vælg land ...");

  // An unknown number must move nothing, so the page is first set to one that no remark above has
  // chosen.
  f->side = 2;
  f->Fokus.clear();
  f->FocusError(12345);
  EXPECT_EQ(f->side, 2);
  EXPECT_EQ(f->Fokus, "");
}

TEST_F(EjendomFormTest, AnInvalidPropertyKeepsItsTab) {
  Kunde(1);
  Hus();
  Hus();
  UdenTidligereAarsRegler();
  Aabn();
  // Set without the exit handler, so the other share is not completed and the 120 meets the check
  // made when the tab is changed.
  f->K("OvcPfAndel1").tekst = "120";
  EXPECT_FALSE(tabs->SelectTab(1));
  EXPECT_EQ(tabs->Selected(), 0);
  EXPECT_EQ(f->side, 0);
  EXPECT_EQ(f->Fokus, "OvcPfAndel1");
  ASSERT_FALSE(ui.shown.empty());
  // The message carries the remark's number, the same one that FocusError turns into a page and a
  // box.
  EXPECT_NE(ui.shown.back().text.find("35002"), std::string::npos);

  // 50 and 50 make a valid property again, and the tab can be left.
  f->K("OvcPfAndel1").tekst = "50";
  EXPECT_TRUE(tabs->SelectTab(1));
}

TEST_F(EjendomFormTest, TheListKeepsAtLeastOnePropertyAndResetsAKindlessOne) {
  Kunde(1);
  // The list is empty here, and opening the form puts one property without a kind into it.
  Aabn();
  EXPECT_EQ(f->ItemCount(), 1);
  EXPECT_EQ(T("cbEjdtype"), "Ingen");

  tabs->Insert();
  ASSERT_EQ(tabs->Selected(), 1);
  // No answer is queued, so the question gets the scripted user's own default, and the deletion
  // goes through. The text counts properties from 1 while Selected counts from 0.
  f->Slet(*tabs);
  EXPECT_EQ(ui.shown.back().text, "Skal ejendom 2 slettes ?");
  EXPECT_EQ(f->ItemCount(), 1);
  // Deleting the last one still leaves a single property on the first tab.
  f->Slet(*tabs);
  EXPECT_EQ(f->ItemCount(), 1);
  EXPECT_EQ(tabs->Selected(), 0);

  // Changes on a kindless property: OK asks before everything is reset.
  f->Enter("edtEjendomsnr");
  f->K("edtEjendomsnr").tekst = "123";
  f->Exit("edtEjendomsnr");
  // Cancel keeps the window open with its data; Ok lets OkTrykket return true, and the boxes are
  // emptied.
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(f->OkTrykket(*tabs));
  ui.queueAnswer(platform::Answer::Ok);
  EXPECT_TRUE(f->OkTrykket(*tabs));
  EXPECT_EQ(ui.shown.back().text, "Alle felter nulstilles, når ejendomstype <ingen> er valgt.");
  EXPECT_EQ(T("edtEjendomsnr"), "");
}

TEST_F(EjendomFormTest, LeavingTheKindAtIngenAsksBeforeTheReset) {
  Kunde(1);
  Hus();
  Aabn();
  // Only there to be lost: it shows whether the reset has taken place.
  f->K("EdtAdresse1").tekst = "Skovvej 3";
  f->Enter("cbEjdtype");
  f->K("cbEjdtype").tekst = "Ingen";
  // After No the focus goes back to the kind so that the user can choose again.
  ui.queueAnswer(platform::Answer::No);
  f->cbEjdtypeExit(*tabs);
  EXPECT_EQ(f->Fokus, "cbEjdtype");
  EXPECT_EQ(ui.shown.back().text,
            "Alle felter nulstilles, når ejendomstype <ingen> er valgt.\nEr valget af ejendomstype korrekt?");
  // After Yes the address is cleared, and the kind no longer counts as changed.
  ui.queueAnswer(platform::Answer::Yes);
  f->cbEjdtypeExit(*tabs);
  EXPECT_EQ(T("EdtAdresse1"), "");
  EXPECT_FALSE(f->TypeAendret);
}

// Adds a temporary folder with real files, because the form looks for earlier years' files on the
// disk.
class EjendomOverfoerselTest : public EjendomFormTest {
 protected:
  testing::TempDir dir;
  std::string Fil(const std::string& navn) {
    const std::string sti = dir.file(navn);
    testing::writeFileBytes(sti, "x");
    return sti;
  }
  // The remembered paths are stored in the customer file itself, so omg.kundeFil must be set
  // first. A failed ASSERT leaves this helper alone, not the case that called it.
  void Husket(const std::string& sidsteAar, const std::string& sidsteSkat) {
    cd::TPrvdOverfoerselObj o;
    o.SidsteAar.SetValue(sidsteAar);
    o.SidsteSkat.SetValue(sidsteSkat);
    ASSERT_TRUE(cd::GemOverfoersel(omg.kundeFil, o));
  }
};

TEST_F(EjendomOverfoerselTest, AnUnnamedCustomerIsWarnedAndNothingElse) {
  Kunde(1);
  Hus();
  Aabn();
  // With kundeFil empty the form stops at the message: no dialog is opened and no transfer is
  // started.
  f->Overfoer(1);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Kundedata er ikke navngivet. \n\nOverførsel af data fra tidligere år kan kun foretages på navngivne "
            "kunder.");
  EXPECT_TRUE(overfoerer.kald.empty());
  EXPECT_TRUE(omg.dialogMapper.empty());
  EXPECT_FALSE(f->IsModified());
}

TEST_F(EjendomOverfoerselTest, ACoupleGetsBothPersonsAndASinglePersonNoneForPerson2) {
  for (int civil : {1, 2}) {
    // Both rounds use the same fixture, so the properties and the recorded calls of the first are
    // removed.
    liste.clear();
    overfoerer.kald.clear();
    Kunde(civil);
    Hus();
    Hus();
    UdenTidligereAarsRegler();
    omg.kundeFil = dir.file("1234.4D1");
    // The remembered name has a small d, and the form accepts it all the same.
    Husket(Fil("1234.3d2"), "");
    Aabn();
    // On the second tab, so the transfer must be asked for property number 2, counted from 1.
    ASSERT_TRUE(tabs->SelectTab(1));
    f->Overfoer(2);
    ASSERT_EQ(overfoerer.kald.size(), 1u);
    const auto& k = overfoerer.kald[0];
    EXPECT_EQ(k.kilde, dir.file("1234.3d2"));
    // The code is the last digit of the source year, as a character: 2013 gives '3'.
    EXPECT_EQ(k.kode, '3');
    EXPECT_EQ(k.mode, 2);
    EXPECT_EQ(k.aar, 2013);
    EXPECT_EQ(k.nr, 2);
    EXPECT_EQ(T("EjdVrdSkatSidsteAar_1"), "3.300");
    EXPECT_EQ(T("EjdVrdSkatSidsteAar_2"), civil == 1 ? "4.400" : "0");
    EXPECT_TRUE(f->IsModified());
    EXPECT_TRUE(omg.dialogMapper.empty());
  }
}

TEST_F(EjendomOverfoerselTest, ARememberedFileOfAnotherKindIsNotUsed) {
  Kunde(1);
  Hus();
  omg.kundeFil = dir.file("1234.4D1");
  // Not a 2013 customer file: a document, a 2012 file and a 2013 name that is missing.
  Husket(Fil("1234.3D1.sh"), dir.file("1234.3D3"));
  Fil("1234.2D1");
  const std::string beside = Fil("1234.3D1");
  omg.valgt = "";
  Aabn();
  f->Overfoer(1);
  EXPECT_TRUE(overfoerer.kald.empty());
  ASSERT_EQ(omg.dialogMapper.size(), 1u);
  // The dialog starts in the customer file's own folder.
  EXPECT_EQ(omg.dialogMapper[0], dir.path());

  // The file chosen in the dialog reaches the transfer just as it was picked.
  omg.valgt = beside;
  f->Overfoer(0);  // 2012: the remembered 2013 paths are not even looked at
  ASSERT_EQ(overfoerer.kald.size(), 1u);
  EXPECT_EQ(overfoerer.kald[0].kilde, beside);
  EXPECT_EQ(overfoerer.kald[0].kode, '2');
  EXPECT_EQ(T("FastFrossetNedslag2002_2"), "2.200");
}

TEST_F(EjendomOverfoerselTest, WithoutTheLibraryTheButtonsAreDisabled) {
  Kunde(1);
  Hus();
  // Without a transfer object all three buttons are closed; the second opening, on the same list,
  // shows that they are open otherwise.
  Aabn(false);
  for (const char* n : {"btnOverfoer", "btnOverfoerSidsteAar", "btnOverfoerEjdVaerdiSkat"}) EXPECT_FALSE(Aktiv(n)) << n;
  Aabn(true);
  for (const char* n : {"btnOverfoer", "btnOverfoerSidsteAar", "btnOverfoerEjdVaerdiSkat"}) EXPECT_TRUE(Aktiv(n)) << n;
}

TEST(EjendomTal, BoxTextsAndNumbers) {
  // As on a Danish desktop, whose C library reads a decimal comma.
  const quarel::testing::ScopedDanishCNumbers danskeTal;
  // Amounts are rounded to whole numbers and get points between the thousands.
  EXPECT_EQ(EjdBeloebTekst(1234567.4), "1.234.567");
  EXPECT_EQ(EjdBeloebTekst(-950), "-950");
  // Percentages keep at most two decimals and lose trailing zeros, so 12.5 gives 12,5 and not
  // 12,50.
  EXPECT_EQ(EjdProcentTekst(33.333), "33,33");
  EXPECT_EQ(EjdProcentTekst(12.5), "12,5");
  EXPECT_EQ(EjdProcentTekst(100), "100");
  // Points are dropped as thousands separators, the comma is the decimal sign, and blanks around
  // the number are ignored. The whole text must be a number: 12x gives 0, not 12.
  const std::pair<const char*, double> tal[] = {{"1.234.567", 1234567}, {"33,33", 33.33}, {" 12 ", 12}, {"", 0},
                                                {"-", 0},               {"12x", 0},         {"-5,5", -5.5}};
  for (const auto& [tekst, v] : tal) EXPECT_DOUBLE_EQ(EjdTal(tekst), v) << tekst;
}

TEST(EjendomStier, ARememberedPathMustBeACustomerFileOfThatYear) {
  testing::TempDir dir;
  for (const char* n : {"k.3D1", "k.3d9", "k.2D1", "k.3D0", "k.txt", "k.3DA"}) testing::writeFileBytes(dir.file(n), "");
  // A folder whose name fits a customer file must be refused as well.
  std::filesystem::create_directory(dir.file("m.3D2"));
  // The digit after the point is the last digit of the year, so k.2D1 fits 2012 but not 2013. The
  // D may be small, and the last character must be from 1 to 9: both 0 and A are refused.
  const struct {
    const char* navn;
    int aar;
    bool ok;
  } tilfaelde[] = {{"k.3D1", 2013, true},  {"k.3d9", 2013, true},  {"k.2D1", 2013, false}, {"k.2D1", 2012, true},
                   {"k.3D0", 2013, false}, {"k.txt", 2013, false}, {"k.3DA", 2013, false}, {"m.3D2", 2013, false},
                   {"mangler.3D1", 2013, false}};
  for (const auto& t : tilfaelde) EXPECT_EQ(ErTidligereAarsKundefil(dir.file(t.navn), t.aar), t.ok) << t.navn;
  EXPECT_FALSE(ErTidligereAarsKundefil("", 2013));
}

TEST(EjendomStier, TheEarlierFileIsFoundBesideOrInTheYearsFolder) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.file("Kunder2014"));
  std::filesystem::create_directories(dir.file("Kunder2013"));
  // Two files for customer 77: the 2013 one in that year's own folder, the 2012 one beside the
  // 2014 customer.
  testing::writeFileBytes(dir.file("Kunder2013/77.3D1"), "");
  testing::writeFileBytes(dir.file("Kunder2014/77.2D1"), "");
  // The year in the folder's name is changed along with the extension, from Kunder2014 to
  // Kunder2013. The customer file itself is not created here; its path is enough for the search.
  EXPECT_EQ(TidligereAarsFilVed(dir.file("Kunder2014/77.4D1"), 2013), dir.file("Kunder2013/77.3D1"));
  EXPECT_EQ(TidligereAarsFilVed(dir.file("Kunder2014/77.4D1"), 2012), dir.file("Kunder2014/77.2D1"));
  // An empty text means that no file was found in either place.
  EXPECT_EQ(TidligereAarsFilVed(dir.file("Kunder2014/88.4D1"), 2013), "");
}

}  // namespace
}  // namespace quarel::tax_forms
