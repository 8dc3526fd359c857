// Every class of the base library saves, loads back and clones to an object equal to the original.

#include <gtest/gtest.h>

#include <functional>

#include "base/obj_list.h"
#include "base/obj_values.h"
#include "base/strm_dsk.h"
#include "base/strm_test_util.h"

namespace quarel::base {
namespace {

// Holds a factory instead of a finished object because the test framework copies its parameters,
// and a unique_ptr can't be copied. The name does double duty: it must equal what ClassNameStr
// returns after loading, and it becomes the suffix of the test's name.
struct Sample {
  const char* name;
  std::function<std::unique_ptr<TObjStrmBase>()> make;
};

// The reader ends with this call, so the returned object has to stand on its own without the
// stream it came from.
std::unique_ptr<TObjStrmBase> LoadedFrom(const std::string& record) {
  testutil::RecordReader r(record);
  return r.Next();
}

const Sample kSamples[] = {
    {"TObjStrmBase", [] { return std::make_unique<TObjStrmBase>(); }},
    {"TObjNil", [] { return std::make_unique<TObjNil>(); }},
    {"TObjInteger", [] { return std::make_unique<TObjInteger>(-123456); }},
    {"TObjShortString", [] { return std::make_unique<TObjShortString>("Søren Ærø €"); }},
    {"TObjString", [] { return std::make_unique<TObjString>(std::string(1000, 'x') + "æøå"); }},
    {"TObjList",
     [] {
       auto l = std::make_unique<TObjList>();
       // An integer, a nil and a nested list make the save and load go through three classes and
       // one level of recursion.
       l->Add(std::make_unique<TObjInteger>(7));
       l->Add(std::make_unique<TObjNil>());
       auto inner = std::make_unique<TObjList>();
       inner->Add(std::make_unique<TObjString>("inde"));
       l->Add(std::move(inner));
       return l;
     }},
    {"TObjStringList",
     [] {
       auto l = std::make_unique<TObjStringList>();
       l->Add("en");
       l->Add("to");
       // Only "to", at index 1, gets an object, so one list covers an item with an object and an
       // item without one.
       l->GetItem(1).SetOwnedObject(std::make_unique<TObjInteger>(2));
       return l;
     }},
    {"TObjStringListItem", [] { return std::make_unique<TObjStringListItem>("tekst"); }},
    {"TObjWordList",
     [] {
       auto l = std::make_unique<TObjWordList>(3);
       l->SetArr(0, 0);
       l->SetArr(1, 65535);
       l->SetArr(2, 12);
       return l;
     }},
    {"TObjLongList",
     [] {
       auto l = std::make_unique<TObjLongList>(2);
       // Written as a subtraction because 2147483648 doesn't fit a 32-bit int, so negating it
       // would not give an int constant.
       l->SetArr(0, -2147483647 - 1);
       l->SetArr(1, 2147483647);
       return l;
     }},
    {"TObjDoubleList",
     [] {
       auto l = std::make_unique<TObjDoubleList>(2);
       // 0.1 has no exact binary form, so a detour through rounded text could show up here as a
       // changed value.
       l->SetArr(0, -0.1);
       l->SetArr(1, 1e300);
       return l;
     }},
    // A set gets its members only from a stream: 109, then the long list record 108 with 1 and 2.
    {"TObjLongSet", [] { return LoadedFrom(testutil::LE16(109) + testutil::LE16(108) + testutil::LE32(2) +
                                           testutil::LE32(1) + testutil::LE32(2)); }},
    {"TObjBuffer", [] { return std::make_unique<TObjBuffer>(4, 3); }},
    {"TStrmBookMark",
     [] {
       auto m = std::make_unique<TStrmBookMark>();
       m->SetName("STAMDATA");
       m->SetKind(3);
       m->SetPosition(268);
       return m;
     }},
    {"TStrmBookMarks", [] { return std::make_unique<TStrmBookMarks>(); }},
    {"TStrmBookMarkHeader",
     [] {
       auto h = std::make_unique<TStrmBookMarkHeader>();
       h->Version = 4;
       h->BookMarkStr = "SKAT";
       h->WrProgId = "RADA";
       h->DescStr = "beskrivelse";
       h->VersionStr = "2014.1";
       h->WrProgVersion = 20141;
       return h;
     }},
};

// The framework finds this by argument-dependent lookup, so it must stay in the namespace of
// Sample. Without it a failing case would print the raw bytes of the struct.
void PrintTo(const Sample& sample, std::ostream* os) { *os << sample.name; }

class RoundTrip : public ::testing::TestWithParam<Sample> {};

TEST_P(RoundTrip, LoadsBackEqualAndClonesEqual) {
  const std::unique_ptr<TObjStrmBase> original = GetParam().make();
  const std::string record = testutil::SaveRecord(*original);
  const std::unique_ptr<TObjStrmBase> loaded = LoadedFrom(record);
  EXPECT_EQ(loaded->ClassNameStr(), GetParam().name);
  EXPECT_TRUE(loaded->IsEqual(original.get()));
  EXPECT_TRUE(original->Clone()->IsEqual(original.get()));
  // Loading and saving again gives the same bytes (the header's save time aside).
  if (!IsSameClass<TStrmBookMarkHeader>(original.get())) {
    // Comparing bytes also catches a stored field that IsEqual doesn't look at.
    EXPECT_EQ(testutil::SaveRecord(*loaded), record);
  }
}

// The sample name is used unchanged as the test name, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(BaseClasses, RoundTrip, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace quarel::base
