// The reader of delimited text files.

#include "business/import/imp_fil.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quarel::business {
namespace {

// One parsed field reduced to its text and its quote count. The defaulted comparison lets
// EXPECT_EQ check a whole line's fields, with their order, in one go.
struct Felt {
  std::string tekst;
  int quoted;
  bool operator==(const Felt&) const = default;
};

std::vector<Felt> Felter(const TImpLineObj& l) {
  std::vector<Felt> ud;
  for (const TImpFieldObj& f : l.Fields) ud.push_back({f.GetValue(), f.Quoted});
  return ud;
}

TEST(ImpFil, ParsesLinesWithCommaAndDoubleQuote) {
  struct Tilfaelde {
    std::string linje;
    std::vector<Felt> felter;
    bool syntaksFejl;
  };
  // A fault is recorded once and the fields finished before it are kept. So "abc"x still yields
  // abc, because its closing quote was seen, while the unclosed "abc,1 yields nothing. Unquoted
  // text is trimmed, a separator at the end adds an empty field, and a blank before an opening
  // quote is a fault although blanks after the closing one are not.
  const Tilfaelde tilfaelde[] = {
      {"2100,\"12 345\"", {{"2100", 0}, {"12 345", 1}}, false},
      {"2100,12345,", {{"2100", 0}, {"12345", 0}, {"", 0}}, false},
      {"  just text  ", {{"just text", 0}}, false},
      {"\"abc\"x,1", {{"abc", 1}}, true},
      {"2100, \"12\"", {{"2100", 0}}, true},
      {"\"abc,1", {}, true},
      {"   ", {{"", 0}}, false},
      {"\"a\",\"b\",", {{"a", 1}, {"b", 1}, {"", 0}}, false},
      {"5020,\"Vej 1\"  ", {{"5020", 0}, {"Vej 1", 1}}, false},
      {"12,5,x\"y", {{"12", 0}, {"5", 0}}, true},
  };
  for (const Tilfaelde& t : tilfaelde) {
    // A new reader for each case keeps the error list to this line's faults. ParseLine needs no
    // open file.
    TImpFileObj fil("x", ",", "\"", "rem");
    const std::unique_ptr<TImpLineObj> l = fil.ParseLine(t.linje);
    EXPECT_EQ(Felter(*l), t.felter) << t.linje;
    EXPECT_EQ(l->GetLineText(), t.linje);
    EXPECT_EQ(fil.ErrList().size(), t.syntaksFejl ? 1u : 0u) << t.linje;
  }
}

TEST(ImpFil, GetFieldOutsideTheLineIsNil) {
  TImpLineObj l;
  l.AddField("a", 0);
  EXPECT_NE(l.GetField(0), nullptr);
  EXPECT_EQ(l.GetField(-1), nullptr);
  EXPECT_EQ(l.GetField(1), nullptr);
}

TEST(ImpFil, SkipsEmptyAndCommentLinesButCountsThem) {
  testing::TempDir dir;
  const std::string sti = dir.file("a.frr");
  // Windows-1252 "æ" (E6) in the middle, CR LF and LF line ends, no end after the last line.
  testing::writeFileBytes(sti, "rem first\r\n\r\nRemark x\n  rem not a comment\n2100,\"V\xE6rk\"\r\n\r\nREM\n5020,1");
  TImpFileObj fil(sti, " , ", "\"", " rem ");
  EXPECT_EQ(fil.GetSepStr(), ",");
  EXPECT_EQ(fil.GetRemStr(), "rem");
  ASSERT_TRUE(fil.OpenImport());
  std::vector<std::pair<int, std::string>> laest;
  // Eof can still be false when only skipped lines remain, so the result of ReadLine has to be
  // tested for null before use.
  while (!fil.Eof()) {
    const std::unique_ptr<TImpLineObj> l = fil.ReadLine();
    if (l) laest.emplace_back(fil.LineNo(), l->GetLineText());
  }
  const std::vector<std::pair<int, std::string>> ventet{
      {4, "  rem not a comment"}, {5, "2100,\"Værk\""}, {8, "5020,1"}};
  EXPECT_EQ(laest, ventet);
  fil.CloseImport();
  EXPECT_THROW(fil.CloseImport(), EImpNotOpen);
}

TEST(ImpFil, ReadsUtf8AndAnEndAfterComments) {
  testing::TempDir dir;
  const std::string sti = dir.file("b.frr");
  // The literal is split after the byte order mark because a hex escape takes in every hex digit
  // that follows, here the 5 of 5000.
  testing::writeFileBytes(sti,
                          "\xEF\xBB\xBF"
                          "5000,\"S\xC3\xB8ren\"\nrem end\n");
  TImpFileObj fil(sti, ",", "\"", "rem");
  ASSERT_TRUE(fil.OpenImport());
  std::unique_ptr<TImpLineObj> l = fil.ReadLine();
  ASSERT_TRUE(l);
  EXPECT_EQ(l->GetField(1)->GetValue(), "Søren");
  // Equal only if the byte order mark was dropped and not left in front of the first field.
  EXPECT_EQ(l->GetField(0)->GetValue(), "5000");
  EXPECT_FALSE(fil.Eof());
  EXPECT_EQ(fil.ReadLine(), nullptr);
  EXPECT_TRUE(fil.Eof());
  EXPECT_EQ(fil.LineNo(), 2);
}

TEST(ImpFil, WrongSettingsRaiseAndAMissingFileIsNotOpen) {
  testing::TempDir dir;
  // A separator of white space alone counts as empty, so tab-delimited files are refused, both on
  // opening and on parsing a single line.
  TImpFileObj tab(dir.file("x"), "\t", "\"", "rem");
  EXPECT_THROW(tab.OpenImport(), EImpEmptyErr);
  EXPECT_THROW(tab.ParseLine("a\tb"), EImpEmptyErr);
  // The two settings become equal only once the blanks around the second are trimmed, so the
  // comparison has to work on the trimmed values.
  TImpFileObj ens(dir.file("x"), ";", " ; ", "rem");
  try {
    ens.OpenImport();
    FAIL();
  } catch (const EImpEqualErr& e) {
    EXPECT_STREQ(e.what(), "ImportError: SepStr=TextIndkStr");
  }
  // A missing file is reported by the return value, not by an exception. Using the reader
  // afterwards does raise.
  TImpFileObj mangler(dir.file("mangler.frr"), ",", "\"", "rem");
  EXPECT_FALSE(mangler.OpenImport());
  EXPECT_FALSE(mangler.IsOpen());
  EXPECT_THROW(mangler.Eof(), EImpError);
  bool got = true;
  std::string linje;
  EXPECT_THROW(mangler.ReadRawLine(got, linje), EImpNotOpen);
  // A folder of that name exists but is no file to read.
  TImpFileObj mappe(dir.path(), ",", "\"", "rem");
  EXPECT_FALSE(mappe.OpenImport());
}

TEST(ImpFil, OpeningTwiceIsAnError) {
  testing::TempDir dir;
  testing::writeFileBytes(dir.file("a"), "1,2\n");
  TImpFileObj fil(dir.file("a"), ",", "\"", "rem");
  ASSERT_TRUE(fil.OpenImport());
  EXPECT_THROW(fil.OpenImport(), EImpError);
}

}  // namespace
}  // namespace quarel::business
