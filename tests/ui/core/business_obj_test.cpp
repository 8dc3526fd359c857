/*
 * Checks the business objects beneath the dialogs: assigning, comparing, owning, validating,
 * streaming and the register of live objects. Two sibling classes made here show what happens when
 * classes do not match, and one of them carries a value and a settable error to follow through a
 * list. Whether a list owns its items decides if Assign copies or shares them, so the tests
 * compare pointers as well as values. The last test works on a controller shared by the whole
 * process.
 */
#include "ui/core/business_obj.h"

#include "ui/core/business_dialog_model.h"

#include <gtest/gtest.h>

#include "base/strm_dsk.h"
#include "support/temp_dir.h"

namespace quarel::ui {
namespace {

// A business object with one value, and an unrelated class beside it.
class TBeloebObj : public TBusinessObjClass<TBeloebObj, TBusinessObj> {
 public:
  using TBusinessObjClass::TBusinessObjClass;
  double Beloeb = 0;
  // Empty means valid; a text makes Validate fail, but only for kind 1.
  std::string Fejl;  // a validation failure of kind 1
  void Assign(const TBusinessObj& src, int mode, int extra, int context) override {
    TBusinessObjClass::Assign(src, mode, extra, context);
    Beloeb = static_cast<const TBeloebObj&>(src).Beloeb;
  }
  bool Validate(const TBusinessObj*, int kind, int& index, std::string& message, int, int) override {
    if (kind != 1 || Fejl.empty()) return true;
    index = 3;
    message = Fejl;
    return false;
  }
  // Sets amount instead of adding to it.
  void Sum(const TBusinessObj*, int, double& amount, int, int) override { amount = Beloeb; }
};

class TAndenObj : public TBusinessObjClass<TAndenObj, TBusinessObj> {
 public:
  using TBusinessObjClass::TBusinessObjClass;
};

TEST(BusinessObj, AssignFromAnUnrelatedClassIsRefusedWithBothClassNames) {
  TBeloebObj beloeb;
  TAndenObj anden;
  try {
    beloeb.Assign(anden, 0, 0, 0);
    FAIL() << "no error";
  } catch (const EBusinessObjError& e) {
    EXPECT_STREQ(e.what(), "TAndenObj er ikke assignment kompatibel med TBeloebObj");
  }
  // The mismatch that makes Assign throw only makes Equals answer false.
  EXPECT_FALSE(beloeb.Equals(anden, 0, 0, 0));
}

TEST(BusinessObj, ChildrenFollowTheirOwnerAndOutliveIt) {
  auto owner = std::make_unique<TBeloebObj>();
  // The child lives on the stack, so the owner may not free it: when the owner goes, the child's
  // owner pointer becomes null. Sharing the child with copy does not make copy its owner.
  TBeloebObj child(owner.get());
  EXPECT_EQ(child.KlasseTekst, "TBeloebObj");
  ASSERT_EQ(owner->Boern().size(), 1u);
  // Assign with KopierBoern shares the children; kind 1 compares them as the same objects.
  TBeloebObj copy;
  copy.KopierBoern = 1;
  copy.SammenlignBoern = 1;
  copy.Assign(*owner, 0, 0, 0);
  EXPECT_EQ(copy.Boern(), owner->Boern());
  EXPECT_TRUE(copy.Equals(*owner, 0, 0, 0));
  owner.reset();
  EXPECT_EQ(child.Ejer(), nullptr);
}

TEST(BusinessObj, ListSharesOrCopiesItemsAsItOwnsThem) {
  TBusinessObjList source;
  source.EjerElementer = 1;
  // The source list takes this object over and frees it; the raw pointer is kept to tell a shared
  // item from a copied one.
  auto* item = new TBeloebObj;
  item->Beloeb = 125;
  source.Add(item);

  TBusinessObjList sharing;  // EjerElementer off: the same items
  sharing.Assign(source, 0, 0, 0);
  ASSERT_EQ(sharing.Count(), 1);
  EXPECT_EQ(sharing.GetItem(0), item);

  std::unique_ptr<TBusinessObj> copy = source.CreateNew(nullptr);  // owns its items: copies
  copy->Assign(source, 0, 0, 0);
  auto& list = static_cast<TBusinessObjList&>(*copy);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_NE(list.GetItem(0), item);
  EXPECT_EQ(static_cast<TBeloebObj*>(list.GetItem(0))->Beloeb, 125);
  EXPECT_TRUE(list.Equals(source, 0, 0, 0));
  // Changing the copy to 1 shows that the sum comes from the list's own item and not from the
  // source's 125.
  static_cast<TBeloebObj*>(list.GetItem(0))->Beloeb = 1;
  double sum = 0;
  list.Sum(nullptr, 0, sum, 0, 0);
  EXPECT_EQ(sum, 1);
  sharing.Clear(false);  // shares: must not free the source's item
}

TEST(BusinessObj, ListValidationNamesTheFailingItemsClass) {
  TBusinessObjList list;
  list.EjerElementer = 1;
  auto* item = new TBeloebObj;
  item->Fejl = "Beløbet mangler";
  list.Add(item);
  // Starts at -1, so the 3 expected below must come from the failing item, passed on unchanged by
  // the list.
  int index = -1;
  std::string message;
  EXPECT_TRUE(list.Validate(nullptr, 0, index, message, 0, 0));
  EXPECT_FALSE(list.Validate(nullptr, 1, index, message, 0, 0));
  EXPECT_EQ(message, "TBeloebObj: Beløbet mangler");
  EXPECT_EQ(index, 3);
  list.Praefiks = 0;
  list.Validate(nullptr, 1, index, message, 0, 0);
  EXPECT_EQ(message, "Beløbet mangler");
}

TEST(BusinessObj, BothClassesGoThroughAStreamUnderTheirIds) {
  quarel::testing::TempDir dir;
  const std::string file = dir.file("objekter.dat");
  std::int64_t listAt = 0, objAt = 0;
  {
    TBusinessObj single;
    single.KopierBoern = 1;
    single.SammenlignBoern = 2;
    TBusinessObjList list;
    list.EjerElementer = 1;
    list.Praefiks = 0;
    list.Add(std::make_unique<TBusinessObj>());
    base::TStrmDskObj s;
    s.OpenWriteStrm(file);
    s.WriteHeaderStr("FORRETNING");
    // The positions are noted just before each Save, so the ids can be found in the raw bytes
    // afterwards.
    objAt = s.GetStrmPos();
    single.Save(s);
    listAt = s.GetStrmPos();
    list.Save(s);
    s.CloseStrm();
  }
  const std::string bytes = quarel::testing::readFileBytes(file);
  // The id is stored low byte first: 9000 is 0x2328, giving 28 23. The bytes 01 and 02 after it
  // are KopierBoern and SammenlignBoern as set above.
  EXPECT_EQ(bytes.substr(static_cast<std::size_t>(objAt), 4), std::string("\x28\x23\x01\x02", 4));  // 9000
  EXPECT_EQ(bytes.substr(static_cast<std::size_t>(listAt), 2), std::string("\x29\x23", 2));        // 9001

  base::TObjLoaderRegistry loaders;
  // Reading finds the class by the id in the stream, so the loaders must be registered before the
  // first object is read; objects are then read in the order they were saved.
  RegisterBusinessObjLoaders(loaders);
  base::TStrmDskObj s(loaders);
  s.OpenReadStrm(file);
  s.ReadHeaderStr();
  auto single = s.ReadNextAs<TBusinessObj>();
  auto list = s.ReadNextAs<TBusinessObjList>();
  s.CloseStrm();
  EXPECT_EQ(single->KopierBoern, 1);
  EXPECT_EQ(single->SammenlignBoern, 2);
  EXPECT_EQ(single->KlasseTekst, "TBusinessObj");
  EXPECT_EQ(list->KlasseTekst, "TBusinessObjList");
  EXPECT_EQ(list->EjerElementer, 1);
  EXPECT_EQ(list->Praefiks, 0);
  EXPECT_EQ(list->Count(), 1);
}

TEST(AppController, KeepsLiveObjectsAndAtMostTenRecentDialogs) {
  TAppController& c = TAppController::Instance();
  // Other objects may be alive in the shared controller, so the count is compared with this
  // starting value and not with 0.
  const std::size_t before = c.AlleObjekter().size();
  {
    TBusinessObj a;
    EXPECT_EQ(c.AlleObjekter().size(), before + 1);
  }
  EXPECT_EQ(c.AlleObjekter().size(), before);

  std::vector<std::unique_ptr<BusinessAncModel>> dialogs;
  for (int i = 0; i < 11; ++i) dialogs.push_back(std::make_unique<BusinessAncModel>());
  for (int i = 0; i < 10; ++i) c.RegistrerAktivDialog(dialogs[i].get());
  EXPECT_EQ(c.SenesteDialoger().size(), 10u);
  // With ten in the list, the new dialog goes to the front and the oldest two drop out: 10 + 1 - 2
  // = 9.
  c.RegistrerAktivDialog(dialogs[10].get());  // the eleventh cuts the list back to nine
  ASSERT_EQ(c.SenesteDialoger().size(), 9u);
  EXPECT_EQ(c.SenesteDialoger().front(), dialogs[10].get());
  c.RegistrerAktivDialog(dialogs[10].get());
  c.AfmeldDialog(dialogs[10].get());  // every occurrence
  EXPECT_EQ(c.SenesteDialoger().front(), dialogs[9].get());
  // Destroying a dialog also takes it off the controller's list, which would otherwise keep
  // pointers to freed dialogs.
  dialogs.clear();  // a dialog that goes away leaves the list
  EXPECT_TRUE(c.SenesteDialoger().empty());
}

}  // namespace
}  // namespace quarel::ui
