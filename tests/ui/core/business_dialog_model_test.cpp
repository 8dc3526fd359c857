/*
 * Checks how a dialog on a business object closes: what is stored, restored, asked and refused. A
 * test hands its object over with EditObject, in most cases shows the dialog, changes fields or
 * flags and then calls CloseQuery. The small dialogs here move names between object and fields,
 * while the scripted user interaction gives the queued answers and records the messages shown. The
 * tab tests do the same with a list, whose items the editor adds and deletes as tabs.
 */
#include "ui/core/business_dialog_model.h"

#include <gtest/gtest.h>

#include "platform/user_interaction.h"

namespace quarel::ui {
namespace {

using platform::Answer;

class TNavnObj : public TBusinessObjClass<TNavnObj, TBusinessObj> {
 public:
  using TBusinessObjClass::TBusinessObjClass;
  std::string Navn;
  bool Gyldig = true;
  void Assign(const TBusinessObj& src, int mode, int extra, int context) override {
    // The base call throws for a source of an unrelated class, so it must come before the cast.
    TBusinessObjClass::Assign(src, mode, extra, context);
    Navn = static_cast<const TNavnObj&>(src).Navn;
  }
  bool Validate(const TBusinessObj*, int kind, int& index, std::string& message, int, int) override {
    if (kind != 0 || Gyldig) return true;
    index = 2;
    // The length 19 keeps the null and the four characters after it (14 + 1 + 4); the dialog is
    // expected to show only the part before the null.
    message = std::string("Navnet mangler\0stak", 19);
    return false;
  }
};

// A dialog with one edit field for the name.
class NavnDialog : public ModalAncModel {
 public:
  std::string Felt;
  bool Aendret = false;
  // -1 means that no field has been given the focus; a failed check puts the index from Validate
  // here.
  int FokusPaa = -1;
  void ObjToControls(TBusinessObj& o) override { Felt = static_cast<TNavnObj&>(o).Navn; }
  void ControlsToObj(TBusinessObj& o) override { static_cast<TNavnObj&>(o).Navn = Felt; }
  bool IsModified() override { return Aendret; }
  void FocusError(int index) override { FokusPaa = index; }
};

// ui is declared before scope, which refers to it, so scope is destroyed first.
class BusinessDialog : public ::testing::Test {
 protected:
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
};

TEST_F(BusinessDialog, CancelInAChangedDialogAnsweredNoRestoresTheObject) {
  TNavnObj obj;
  obj.Navn = "Hansen";
  NavnDialog d;
  d.EditObject(obj, 1, 0);
  d.FormShow();
  d.Felt = "Jensen";
  d.ControlsToObj(obj);  // a dialog that stores as the user types
  d.Aendret = true;
  ui.queueAnswer(Answer::No);
  EXPECT_TRUE(d.CloseQuery());
  EXPECT_EQ(obj.Navn, "Hansen");
  EXPECT_TRUE(d.Kasseret);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Billedets data er ændrede. Skal ændringerne gemmes?");
}

// Three closings in turn: OK with a failing check shows only the error, Cancel keeps the dialog
// open, and Yes stores the field. That makes one error and two prompts, the three messages counted
// at the end.
TEST_F(BusinessDialog, CancelToTheSavePromptKeepsTheDialogOpenAndAsksAgain) {
  TNavnObj obj;
  NavnDialog d;
  d.EditObject(obj, 1, 0);
  d.Aendret = true;
  d.OKTrykket = true;
  d.Felt = "Jensen";
  obj.Gyldig = false;  // OK with a failing check leaves OK cleared
  EXPECT_FALSE(d.CloseQuery());
  EXPECT_FALSE(d.OKTrykket);
  EXPECT_EQ(d.FokusPaa, 2);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(ui.shown[0].text, "Navnet mangler");

  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(d.CloseQuery());
  EXPECT_FALSE(d.OKTrykket);
  ui.queueAnswer(Answer::Yes);  // asked again; Yes stores and checks as OK does
  obj.Gyldig = true;
  EXPECT_TRUE(d.CloseQuery());
  EXPECT_EQ(obj.Navn, "Jensen");
  EXPECT_EQ(ui.shown.size(), 3u);
}

TEST_F(BusinessDialog, ClosingWithoutAnObjectIsAProgrammingError) {
  NavnDialog d;
  try {
    d.CloseQuery();
    FAIL() << "no error";
  } catch (const EfBusinessAnc& e) {
    EXPECT_STREQ(e.what(), "BusinessObj er ikke assigned");
  }
}

// A tabbed editor over a list of names.
class NavneTabs : public DynamicTabModel {
 public:
  // Held by reference, so the list must outlive the editor; the tests declare it first.
  TBusinessObjList& Liste;
  std::vector<std::string> Vist;
  explicit NavneTabs(TBusinessObjList& liste) : Liste(liste) {}
  void ObjToControls(TBusinessObj& o) override { Vist.push_back(static_cast<TNavnObj&>(o).Navn); }
  void ControlsToObj(TBusinessObj&) override {}
  TBusinessObj* NewItem() override {
    auto item = std::make_unique<TNavnObj>();
    TBusinessObj* p = item.get();
    Liste.Add(std::move(item));
    return p;
  }
  // The item leaves the list before it is freed, so the list keeps no dangling pointer, and the
  // caller's pointer is set to null through the reference.
  void DeleteItem(TBusinessObj*& item) override {
    Liste.Remove(item);
    delete item;
    item = nullptr;
  }
  int ItemCount() override { return Liste.Count(); }
  TBusinessObj* GetItem(int index) override { return Liste.GetItem(index); }
};

TEST_F(BusinessDialog, TabsOnAnEmptyListClosedUntouchedLeaveItEmpty) {
  TBusinessObjList liste;
  liste.EjerElementer = 1;
  NavneTabs d(liste);
  d.EditObject(liste, 1, 0);
  d.FormShow();
  // Showing an empty list adds an item so that there is a tab to show; closing without changes
  // takes it out again.
  EXPECT_TRUE(d.NytElementVedVisning);
  EXPECT_EQ(d.Tabs(), std::vector<std::string>{"1"});
  EXPECT_TRUE(d.ClientVisible());
  EXPECT_TRUE(d.CloseQuery());
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(BusinessDialog, NextAndPreviousWrapRound) {
  TBusinessObjList liste;
  liste.EjerElementer = 1;
  for (const char* navn : {"A", "B", "C"}) {
    auto item = std::make_unique<TNavnObj>();
    item->Navn = navn;
    liste.Add(std::move(item));
  }
  NavneTabs d(liste);
  d.EditObject(liste, 1, 0);
  d.FormShow();
  EXPECT_TRUE(d.NextEnabled());
  d.Next();
  d.Next();
  EXPECT_EQ(d.Selected(), 2);
  d.Next();
  EXPECT_EQ(d.Selected(), 0);
  d.Prev();
  EXPECT_EQ(d.Selected(), 2);
  // One entry per item shown: A at the start, B and C by Next, A by the wrap forward and C by the
  // wrap back.
  EXPECT_EQ(d.Vist, (std::vector<std::string>{"A", "B", "C", "A", "C"}));
}

TEST_F(BusinessDialog, InsertAndDeleteMarkTheListChanged) {
  TBusinessObjList liste;
  liste.EjerElementer = 1;
  NavneTabs d(liste);
  d.EditObject(liste, 1, 0);
  d.FormShow();
  d.Insert();
  EXPECT_EQ(d.Tabs(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(d.Selected(), 1);
  EXPECT_TRUE(d.IsModified());
  ui.queueAnswer(Answer::No);  // "Slet?" No keeps the item
  d.Delete();
  EXPECT_EQ(liste.Count(), 2);
  ui.queueAnswer(Answer::Yes);
  d.Delete();
  EXPECT_EQ(liste.Count(), 1);
  EXPECT_EQ(d.Selected(), 0);
  EXPECT_FALSE(d.NextEnabled());
  // Closed without OK after changes: the save prompt; No restores the list as it was shown (one new item).
  ui.queueAnswer(Answer::No);
  EXPECT_TRUE(d.CloseQuery());
  EXPECT_EQ(ui.shown.back().text, "Billedets data er ændrede. Skal ændringerne gemmes?");
  // Neither the item added when the dialog was shown nor the inserted one is left.
  EXPECT_EQ(liste.Count(), 0);
}

}  // namespace
}  // namespace quarel::ui
