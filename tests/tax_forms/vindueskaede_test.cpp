/*
 * Runs NaesteVindueFra over a table of windows and situations and compares the whole result:
 * target, question and number. The first test passes an empty predicate as last argument, so each
 * expected step carries its question. The second passes one that reports a single window as open
 * and expects the question to fall away for that target alone.
 */
#include "tax_forms/liability/vindueskaede.h"

#include <gtest/gtest.h>

namespace quarel::tax_forms {
namespace {

using K = KaedeVindue;

TEST(Vindueskaede, EachWindowLeadsOnByTheCustomersSituation) {
  struct Tilfaelde {
    K fra;
    KaedeSituation s;
    NaesteVindue ud;
  };
  // With no other flag set these two decide the target by calculation type: 1 leads to
  // BetalteSkatter, 2 to Skattekort.
  const KaedeSituation slut{.Beregningstype = 1}, forskud{.Beregningstype = 2};
  const Tilfaelde tilfaelde[] = {
      // Limited liability: the researcher window first, also for final tax.
      {K::Begraenset, {.Forsker = true, .Beregningstype = 1}, {K::Forsker, "Gå til Forskerindkomst?", 3}},
      {K::Begraenset, slut, {K::BetalteSkatter, "Gå til Betalte skatter?", 3}},
      {K::Begraenset, forskud, {K::Skattekort, "Gå til Skattekort?", 3}},
      // Researcher: limited liability in the same column.
      {K::Forsker, {.Begraenset = true, .Beregningstype = 1}, {K::Begraenset, "Gå til begrænset skattepligt?", 6}},
      {K::Forsker, {.Forsker = true, .Beregningstype = 1}, {K::BetalteSkatter, "Gå til Betalte skatter?", 3}},
      // Part-year: limited liability, then researcher, then the tax kind.
      {K::Delaar, {.Begraenset = true, .Forsker = true}, {K::Begraenset, "Gå til begrænset skattepligt?", 6}},
      {K::Delaar, {.Forsker = true, .Beregningstype = 2}, {K::Forsker, "Gå til Forskerindkomst?", 3}},
      // Losses: part-year first.
      {K::Underskud, {.Begraenset = true, .Delaar = true}, {K::Delaar, "Gå til delårsskattepligt?", 6}},
      {K::Underskud, {.Begraenset = true}, {K::Begraenset, "Gå til begrænset skattepligt?", 6}},
      {K::Underskud, forskud, {K::Skattekort, "Gå til Skattekort?", 3}},
      // A calculation type other than 1 or 2 leads nowhere.
      {K::Forsker, {.Beregningstype = 0}, {}},
      {K::Underskud, {.Beregningstype = 3}, {}},
  };
  // The 6 passed in comes back as the number for the targets Begraenset and Delaar; the other
  // targets give 3.
  for (const Tilfaelde& t : tilfaelde)
    EXPECT_EQ(NaesteVindueFra(t.fra, t.s, 6, {}), t.ud)
        << static_cast<int>(t.fra) << " -> " << static_cast<int>(t.ud.Maal);
}

TEST(Vindueskaede, AnOpenTargetIsReachedWithoutAQuestion) {
  const KaedeSituation slut{.Beregningstype = 1};
  const NaesteVindue n =
      NaesteVindueFra(K::Forsker, slut, 4, [](K v) { return v == K::BetalteSkatter; });
  EXPECT_EQ(n, (NaesteVindue{K::BetalteSkatter, "", 3}));
  // BetalteSkatter is open here too, but the researcher flag makes Forsker the target, and that
  // one is not open, so its question stays.
  EXPECT_EQ(NaesteVindueFra(K::Begraenset, {.Forsker = true}, 4, [](K v) { return v == K::BetalteSkatter; }).Spoergsmaal,
            "Gå til Forskerindkomst?");
}

}  // namespace
}  // namespace quarel::tax_forms
