#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/postal_boxes.h"
#include "base/postal_data.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using testing::TempDir;
using testing::writeFileBytes;
using Items = std::vector<std::string>;

const std::string kShipped = QUAREL_SHIPPED_SETTINGS;

// Post codes with one and with two municipalities; municipalities that are not offered in 2014:
// 5 is gone from 2013, 6 begins in 2015, 7 began before 2001. "Aaby" sorts after "Østby" in Danish.
const char* const kSmallData = R"(<?xml version="1.0" encoding="UTF-8"?>
<Data>
  <Version versno="boxes"/>
  <Postnumre>
    <Postnummer postnr="800"><ByNavn>Høje Taastrup</ByNavn><KommuneNr komnr="10"/></Postnummer>
    <Postnummer postnr="5000"><ByNavn>Vestby Syd</ByNavn><KommuneNr komnr="10"/><KommuneNr komnr="20"/></Postnummer>
    <Postnummer postnr="6000"><ByNavn>Midtby</ByNavn><KommuneNr komnr="20"/><KommuneNr komnr="30"/>
      <KommuneNr komnr="5"/><KommuneNr komnr="6"/><KommuneNr komnr="7"/></Postnummer>
  </Postnumre>
  <Kommuner>
    <Kommune komnr="5" foersteAar="2013" startAar="2007"><KommuneNavn>Udgået</KommuneNavn></Kommune>
    <Kommune komnr="6" startAar="2015"><KommuneNavn>Fremtidby</KommuneNavn></Kommune>
    <Kommune komnr="7" startAar="1970"><KommuneNavn>Oldby</KommuneNavn></Kommune>
    <Kommune komnr="10" startAar="2007"><KommuneNavn>Vestby</KommuneNavn></Kommune>
    <Kommune komnr="20" startAar="2007"><KommuneNavn>Østby</KommuneNavn></Kommune>
    <Kommune komnr="30" startAar="2007"><KommuneNavn>Aaby</KommuneNavn></Kommune>
  </Kommuner>
</Data>
)";

// A window's four boxes on one link, in the order a window sets them up.
struct Boxes {
  TPostNrComboBox post;
  TByNavnComboBox town;
  TKomNavnComboBox name;
  TKomNrComboBox number;
  TPostByKomLink link;

  Boxes(const std::string& file, bool komLinkToPostBy) {
    link.SetXMLFile(file);
    link.SetAppYear(2014);
    link.SetKomLinkToPostBy(komLinkToPostBy);
    for (TBaseComboBox* box : {static_cast<TBaseComboBox*>(&post), static_cast<TBaseComboBox*>(&town),
                               static_cast<TBaseComboBox*>(&name), static_cast<TBaseComboBox*>(&number)}) {
      box->SetLink(&link);
    }
    link.ActivateLink();
  }
  ~Boxes() { link.UnlinkBoxes(); }
};

struct SmallData {
  TempDir dir;
  std::string file = dir.file("pbk.xml");
  SmallData() { writeFileBytes(file, kSmallData); }
};

TEST(PostalBoxes, PostCodeOnTheShippedDataBringsTownAndMunicipalities) {
  Boxes b(kShipped + "/pbk2014.xml", true);
  ASSERT_GT(b.post.Items().size(), 500u);

  b.post.UserEdit("2000");
  EXPECT_EQ(b.town.Text(), "Frederiksberg");
  EXPECT_EQ(b.name.Items(), (Items{"Frederiksberg", "København"}));
  EXPECT_EQ(b.name.Text(), "Frederiksberg");
  EXPECT_EQ(b.number.Items(), (Items{"101", "147"}));
  EXPECT_EQ(b.number.Text(), "147");

  // A number picked brings its name; a name picked brings its number.
  b.number.UserPick(0);
  EXPECT_EQ(b.name.Text(), "København");
  b.name.UserPick(0);
  EXPECT_EQ(b.number.Text(), "147");

  // A post code the data do not know.
  b.post.UserEdit("0001");
  EXPECT_EQ(b.town.Text(), "");
  EXPECT_EQ(b.town.ItemIndex(), -1);
  EXPECT_TRUE(b.name.Items().empty());
  EXPECT_TRUE(b.number.Items().empty());
  EXPECT_EQ(b.name.Text(), "");
}

TEST(PostalBoxes, TheWindowHearsAChangeBeforeTheLinkReacts) {
  Boxes b(kShipped + "/pbk2014.xml", true);
  std::vector<std::string> heard;
  b.post.OnChange = [&] { heard.push_back("post change, town '" + b.town.Text() + "'"); };
  b.name.OnClick = [&] { heard.push_back("name click, number '" + b.number.Text() + "'"); };
  b.name.OnChange = [&] { heard.push_back("name change, number '" + b.number.Text() + "'"); };
  b.post.UserEdit("2000");
  EXPECT_EQ(heard, (std::vector<std::string>{"post change, town ''", "name click, number ''",
                                             "name change, number ''"}));
  // Afterwards the link has moved the number along.
  EXPECT_EQ(b.number.Text(), "147");

  // A window that handles the selection itself takes the place of the change.
  heard.clear();
  b.name.OnSelect = [&] { heard.push_back("name select"); };
  b.name.UserPick(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"name click, number '147'", "name select"}));
  EXPECT_EQ(b.number.Text(), "147");
}

TEST(PostalBoxes, MunicipalitiesOfAPostCodeAreThoseInForceSortedTheDanishWay) {
  SmallData data;
  Boxes b(data.file, true);
  EXPECT_EQ(b.post.Items(), (Items{"0800", "5000", "6000"}));
  // Unnarrowed: all municipalities in force in 2014.
  EXPECT_EQ(b.name.Items(), (Items{"Vestby", "Østby", "Aaby"}));
  EXPECT_EQ(b.number.Items(), (Items{"10", "20", "30"}));

  // The town begins with the name of one of its municipalities.
  b.post.UserEdit("5000");
  EXPECT_EQ(b.town.Text(), "Vestby Syd");
  EXPECT_EQ(b.name.Items(), (Items{"Vestby", "Østby"}));
  EXPECT_EQ(b.name.Text(), "Vestby");
  EXPECT_EQ(b.number.Text(), "10");

  // Neither name begins the town: the first in Danish order; ended, future and pre-2001 municipalities
  // are not offered.
  b.town.UserPick(b.town.IndexOfItem("Midtby"));
  EXPECT_EQ(b.post.Text(), "6000");
  EXPECT_EQ(b.name.Items(), (Items{"Østby", "Aaby"}));
  EXPECT_EQ(b.number.Items(), (Items{"20", "30"}));
  EXPECT_EQ(b.name.Text(), "Østby");
  EXPECT_EQ(b.number.Text(), "20");
}

TEST(PostalBoxes, WithoutTheMunicipalityLinkOnlyTheTownFollows) {
  SmallData data;
  Boxes b(data.file, false);
  b.name.UserPick(b.name.IndexOfItem("Aaby"));
  EXPECT_EQ(b.number.Text(), "30");

  b.post.UserEdit("5000");
  EXPECT_EQ(b.town.Text(), "Vestby Syd");
  EXPECT_EQ(b.name.Items(), (Items{"Vestby", "Østby", "Aaby"}));
  EXPECT_EQ(b.name.Text(), "Aaby");
  EXPECT_EQ(b.number.Text(), "30");

  // Switching the link on narrows at once; off again offers all and keeps the choice.
  b.link.SetKomLinkToPostBy(true);
  EXPECT_EQ(b.name.Items(), (Items{"Vestby", "Østby"}));
  EXPECT_EQ(b.name.Text(), "Vestby");
  b.link.SetKomLinkToPostBy(false);
  EXPECT_EQ(b.name.Items(), (Items{"Vestby", "Østby", "Aaby"}));
  EXPECT_EQ(b.name.Text(), "Vestby");
  EXPECT_EQ(b.number.Text(), "10");
}

TEST(PostalBoxes, LeavingABoxWithATextThatIsNoItem) {
  SmallData data;
  Boxes b(data.file, true);
  struct Case {
    std::string typed;
    std::string defaultValue;
    std::string after;
  } cases[] = {
      {"Vest", "Midtby", "Midtby"},        // the default is an item
      {"Vest", "Nowhere", ""},             // it is not
      {"vestby syd", "Midtby", "vestby syd"},  // an item in another case stays
  };
  for (const Case& c : cases) {
    b.town.DefaultValue = c.defaultValue;
    b.town.UserEdit(c.typed);
    b.town.DoExit();
    EXPECT_EQ(b.town.Text(), c.after) << c.typed << " / " << c.defaultValue;
  }
  // The restored default moved the post code along.
  b.town.UserEdit("x");
  b.town.DefaultValue = "Midtby";
  b.town.DoExit();
  EXPECT_EQ(b.post.Text(), "6000");
}

TEST(PostalBoxes, SelectTextFindsTheFirstItemBeginningWithTheText) {
  SmallData data;
  Boxes b(data.file, false);
  int changes = 0;
  b.town.OnChange = [&] { ++changes; };

  EXPECT_TRUE(b.town.SelectText("hø"));
  EXPECT_EQ(b.town.Text(), "høje Taastrup");  // the typed part keeps its spelling
  EXPECT_EQ(b.town.ItemIndex(), b.town.IndexOfItem("Høje Taastrup"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(b.post.Text(), "0800");

  // The same item again: no notification.
  EXPECT_TRUE(b.town.SelectText("Høje"));
  EXPECT_EQ(changes, 1);

  EXPECT_FALSE(b.town.SelectText("Zz"));
  EXPECT_EQ(b.town.Text(), "Høje Taastrup");
  EXPECT_EQ(changes, 1);

  EXPECT_FALSE(b.town.SelectText(""));
  EXPECT_EQ(b.town.ItemIndex(), -1);
  EXPECT_EQ(changes, 2);
}

TEST(PostalBoxes, InitControlsFallsBackOnTheTownAndTheNumber) {
  SmallData data;
  Boxes b(data.file, true);
  // Unknown post code, known town in another case: the town in the data's spelling brings the rest.
  EXPECT_TRUE(b.link.InitControls(9999, "VESTBY SYD", "", 20));
  EXPECT_EQ(b.town.Text(), "Vestby Syd");
  EXPECT_EQ(b.post.Text(), "5000");
  EXPECT_EQ(b.name.Text(), "Østby");
  EXPECT_EQ(b.number.Text(), "20");

  EXPECT_TRUE(b.link.InitControls(800, "", "Vestby", 0));
  EXPECT_EQ(b.post.Text(), "0800");
  EXPECT_EQ(b.town.Text(), "Høje Taastrup");
  EXPECT_EQ(b.number.Text(), "10");

  // Nothing known: every box is cleared.
  EXPECT_FALSE(b.link.InitControls(9999, "Nowhere", "Udgået", 5));
  for (const TBaseComboBox* box : {static_cast<const TBaseComboBox*>(&b.post), static_cast<const TBaseComboBox*>(&b.town),
                                   static_cast<const TBaseComboBox*>(&b.name), static_cast<const TBaseComboBox*>(&b.number)}) {
    EXPECT_EQ(box->Text(), "") << box->ClassName();
  }

  EXPECT_THROW(b.link.SetBoxValue(pbkKomNr, "ti"), EConvertError);
  TPostByKomLink empty;
  EXPECT_FALSE(empty.SetBoxValue(pbkPostNr, "5000"));
}

class ForeignBox : public TBaseComboBox {
 public:
  std::string ClassName() const override { return "TForeignBox"; }
  bool AcceptItem(const TSortedObjBase&) const override { return true; }

 protected:
  std::string ItemText(const TSortedObjBase&) const override { return {}; }
};

TEST(PostalBoxes, OneBoxPerKindAndNoDanglingSlots) {
  SmallData data;
  Boxes b(data.file, true);

  TPostNrComboBox second;
  second.SetLink(&b.link);
  EXPECT_EQ(b.link.GetBox(pbkPostNr), &second);
  EXPECT_EQ(b.post.Link(), nullptr);
  // Only the linked post code box drives the town now.
  b.post.UserEdit("5000");
  EXPECT_EQ(b.town.Text(), "");
  second.SetLink(nullptr);
  EXPECT_EQ(b.link.GetBox(pbkPostNr), nullptr);

  {
    TByNavnComboBox shortLived;
    shortLived.SetLink(&b.link);
  }
  EXPECT_EQ(b.link.GetBox(pbkByNavn), nullptr);

  ForeignBox foreign;
  try {
    foreign.SetLink(&b.link);
    FAIL() << "a foreign box was linked";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TBaseComboBox.SetLink: Wrong combobox type. Type = TForeignBox");
  }

  // A link that goes before its boxes leaves them unlinked.
  TKomNrComboBox survivor;
  {
    TPostByKomLink shortLink;
    survivor.SetLink(&shortLink);
  }
  EXPECT_EQ(survivor.Link(), nullptr);
  survivor.UserEdit("10");
}

TEST(PostalBoxes, GetNumberAnswers65535ForNoNumber) {
  TKomNrComboBox box;
  for (const auto& [text, number] : std::vector<std::pair<std::string, std::uint16_t>>{
           {"147", 147}, {"", 65535}, {"14x", 65535}, {"-1", 65535}, {"70000", 65535}}) {
    box.UserEdit(text);
    EXPECT_EQ(box.GetNumber(), number) << text;
  }
}

}  // namespace
}  // namespace quarel::base
