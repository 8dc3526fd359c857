/*
 * Runs the model that lets the user choose what to print, over boolean settings, a saved list of
 * names, the customer's texts and a folder of standard texts. FillDocumentList divides the
 * available names between ListPrint and ListAll; the other calls move names between or within
 * them, and SaveOptions writes choice and options back.
 */
#include "accounting/statements/udskriftsvalg.h"

#include <gtest/gtest.h>

#include "accounting/statements/rtf_files.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

class UdskriftsvalgTest : public ::testing::Test {
 protected:
  UdskriftsvalgTest() {
    for (const TUdskriftsOption& o : UdskriftsOptioner())
      c_.Add(std::make_unique<TBooleanSetting>(o.Setting, true, o.Standard));
    for (const auto& s : c_.Settings) s->SetIO(CreateIniSettingIO(dir_.file("print.ini"), "Print", *s));
    // Empty files will do, since only their names are used.
    CreateRTFFile(dir_.file("Forside.rtf"), "");
    CreateRTFFile(dir_.file("Erklæring.rtf"), "");
    // Lower case against the file "Forside.rtf": the customer's text hides the standard one
    // regardless of case.
    kunde_.AddObject("forside", std::make_unique<base::TObjString>("{\\rtf1}"));
  }
  TUdskriftsvalgModel Model(int sidste) { return TUdskriftsvalgModel(c_, valgte_, &kunde_, dir_.path(), 1, sidste); }

  quarel::testing::TempDir dir_;
  TSettingContainer c_;
  base::TObjStringList valgte_, kunde_;
};

TEST_F(UdskriftsvalgTest, TheSavedChoiceComesBackAndWhatIsGoneIsDropped) {
  for (const char* n : {"Erklæring", "Formueopgørelse - Fælles", "Borte", "Indkomstopgørelse - Person 1"})
    valgte_.Add(n);
  TUdskriftsvalgModel enkelt = Model(1);
  enkelt.FillDocumentList();
  // One person: no "Person 2" or "Fælles"; the customer's own text hides the standard one of its name.
  EXPECT_EQ(enkelt.ListPrint, (std::vector<std::string>{"STD-Erklæring", "Indkomstopgørelse - Person 1"}));
  EXPECT_EQ(enkelt.ListAll,
            (std::vector<std::string>{"Formueopgørelse - Person 1", "Kapitalforklaring - Person 1", "forside"}));
  // The first model was not saved, so this one starts from the same stored names.
  TUdskriftsvalgModel par = Model(2);
  par.FillDocumentList();
  EXPECT_EQ(par.ListPrint,
            (std::vector<std::string>{"STD-Erklæring", "Formueopgørelse - Fælles", "Indkomstopgørelse - Person 1"}));
  // Index 0 is the common statement, 1 and 2 the persons.
  const TOpgValg v = par.HentValgteOpgoerelser();
  EXPECT_TRUE(v.Formue[0]);
  EXPECT_TRUE(v.Indkomst[1]);
  EXPECT_FALSE(v.Indkomst[2]);
  // Stored without the prefix, in the dialog's order.
  par.Fjern({0});
  par.SaveOptions();
  // Fjern took out index 0, "STD-Erklæring", and two statements are left.
  ASSERT_EQ(valgte_.Count(), 2);
  EXPECT_EQ(valgte_.GetString(0), "Formueopgørelse - Fælles");
  par.FjernAlle();
  EXPECT_FALSE(par.KanUdskrive());
}

TEST_F(UdskriftsvalgTest, MovesKeepOrderAndDropsReorder) {
  TUdskriftsvalgModel m = Model(2);
  m.FillDocumentList();
  // The names arrive in the order of ListAll, not in that of the indexes given.
  m.Tilfoej({2, 0});
  EXPECT_EQ(m.ListPrint, (std::vector<std::string>{"Indkomstopgørelse - Person 1", "Kapitalforklaring - Person 1"}));
  // The first flag tells whether the name comes from ListAll, the second whether it goes there;
  // the numbers are source and target position.
  m.Flyt(false, 1, false, 0);
  EXPECT_EQ(m.ListPrint.front(), "Kapitalforklaring - Person 1");
  // A target of -1 puts the name last.
  m.Flyt(true, 0, false, -1);
  EXPECT_EQ(m.ListPrint.back(), "Formueopgørelse - Person 1");
  // The options: "Udskriv udpunkteret" only without graphic printing, and stored.
  EXPECT_TRUE(m.UdpunktMuligt());
  // Entry 12 is the "Grafik" setting, as the stored value below confirms.
  m.Optioner[12] = true;
  EXPECT_FALSE(m.UdpunktMuligt());
  m.SaveOptions();
  EXPECT_TRUE(c_.Get<TBooleanSetting>("Grafik").GetValue());
}

}  // namespace
}  // namespace quarel::accounting
