// The table kinds that the classes of this file set do not all use yet: short forms of pairs, line lists
// that count as empty with two blank lines, the first column alone, and part-year objects by version.

#include "accounting/field_schema.h"

#include <gtest/gtest.h>

#include "accounting/acct_bytes.h"
#include "accounting/item_base.h"
#include "base/strm_test_util.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;

class TProbeObj : public TItemObj<TProbeObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11099;

  TProbeObj() { InitFields(); }
  explicit TProbeObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }

  static schema::Table<TProbeObj> Fields() {
    using schema::Fld;
    static constexpr std::array kFields = {
        Fld<&TProbeObj::Beloeb>("Beloeb").FullFrom(120).Empty(schema::EmptyRule::FirstColumn),
        Fld<&TProbeObj::Linjer>("Linjer").Empty(schema::EmptyRule::BlankLines),
        Fld<&TProbeObj::DelAar>(nullptr).Since(156),
    };
    return kFields;
  }

  Amounts<2> Beloeb;
  std::unique_ptr<base::TObjList> Linjer;
  std::array<std::unique_ptr<TDelAarObj>, 2> DelAar;
};

std::unique_ptr<TProbeObj> Read(const std::string& record, int v) {
  base::TObjLoaderRegistry loaders;
  loaders.Register<TProbeObj>();
  loaders.Register<TBasisObj>();
  loaders.Register<TDelAarObj>();
  testutil::LoadVersionScope version(static_cast<std::uint16_t>(v));
  base::testutil::RecordReader reader(record, &loaders);
  auto obj = reader.stream().ReadNextAs<TProbeObj>();
  EXPECT_EQ(reader.stream().Remaining(), 0);
  return obj;
}

TEST(FieldSchema, ShortFormsAndAbsentObjectsOfOldVersions) {
  // Version 115: one double of the pair, no part-year objects.
  auto old = Read(tb::U16(11099) + tb::BasisFields(115) + tb::D(5) + tb::List(), 115);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->Beloeb[1], 5);
  EXPECT_EQ(old->Beloeb[2], 0);
  ASSERT_NE(old->DelAar[1], nullptr);
  EXPECT_TRUE(old->DelAar[1]->IsStandard());

  const std::string current = tb::U16(11099) + tb::BasisFields(220) + tb::D(5) + tb::D(0) + tb::List() +
                              tb::DelAarRecord(220) + tb::DelAarRecord(220);
  EXPECT_EQ(testutil::Saved(*old), current);
  EXPECT_TRUE(Read(current, 220)->IsEqual(old.get()));
}

TEST(FieldSchema, EmptyRules) {
  TProbeObj p;
  EXPECT_TRUE(p.IsEmpty());
  p.Beloeb[2] = 1;  // only column 1 counts
  EXPECT_TRUE(p.IsEmpty());
  p.DelAar[0]->OmregnMetode = 3;
  EXPECT_FALSE(p.IsEmpty());
  p.DelAar[0]->OmregnMetode = 1;

  // No line, or exactly two empty lines.
  struct Case {
    int lines;
    bool firstFilled;
    bool empty;
  };
  for (const Case c : {Case{1, false, false}, Case{2, false, true}, Case{2, true, false}, Case{3, false, false}}) {
    p.Linjer->Clear();
    for (int i = 0; i < c.lines; ++i) p.Linjer->Add(std::make_unique<TBasisObj>());
    if (c.firstFilled) p.Linjer->ItemAs<TBasisObj>(0).BilagNr = 1;
    EXPECT_EQ(p.IsEmpty(), c.empty) << c.lines << c.firstFilled;
  }
}

}  // namespace
}  // namespace quarel::accounting
