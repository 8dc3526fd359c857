// The tax data as every statement build reads it: rounding, the three reading failures, a fresh reading after a
// failure, the undivided estate, and the rule that a line is added on unrounded amounts.

#include "accounting/statements/skat_resultater.h"

#include "accounting/statements/indkomstopgoerelse.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

// Most tests here write a customer file with SkrivFil, run BeregnIndkomstopgoerelse into root_ and
// read the generated lines back from the one node that KA0 finds. Fejl turns a build into a
// string: the message of a TReadSkatException, or an empty string when nothing was thrown; other
// exceptions pass through. The fixture's k_, res_ and root_ are shared by all builds in a test, so
// the loops that compare whole line lists give root_ a new tree before each build.
class SkatLaesning : public testutil::StmtKunde {
 protected:
  std::string Fejl() {
    try {
      BeregnIndkomstopgoerelse(k_, 1, 1, res_, *root_);
    } catch (const TReadSkatException& e) {
      return e.what();
    }
    return "";
  }
  // The reference points into the tree root_ owns, so fetch it again after root_ is replaced. A
  // node of another type makes the cast throw std::bad_cast.
  TBaseNodeObj& KA0() { return dynamic_cast<TIndKaINodeObj&>(root_->IncomeStatement->FindNode(1)).FindNode(0); }
};

TEST_F(SkatLaesning, FieldsRoundHalvesAwayFromZero) {
  struct Tilfaelde {
    double felt;
    double vist;
  };
  // The pair tells the rule apart from its neighbours: rounding to even would give 2 and -2,
  // rounding halves up would give 3 and -2.
  for (const auto& [felt, vist] : {Tilfaelde{2.5, 3}, Tilfaelde{-2.5, -3}}) {
    SkrivFil({{"0415", felt}});
    root_ = std::make_unique<TRootNodeObj>();
    BeregnIndkomstopgoerelse(k_, 1, 1, res_, *root_);
    const auto linjer = Linjer(KA0());
    ASSERT_EQ(linjer.size(), 1u) << felt;
    EXPECT_EQ(linjer[0], (Linje{"Kapitalafkast virksomhed, udenlandsk", vist, 0})) << felt;
    EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::KapAfkVirkUdl), vist);
  }
}

TEST_F(SkatLaesning, ALineIsAddedOnUnroundedAmountsAndStoredRounded) {
  TBaseNodeObj& node = KA0();
  EXPECT_FALSE(TStmtBygning::Linje(node, "nul", {0, 0}));
  EXPECT_TRUE(TStmtBygning::Linje(node, "lille", {0.4, 0}));
  EXPECT_TRUE(TStmtBygning::Linje(node, "altid", {0, 0}, true));
  // 0.4 is not zero, so its line is added although it is stored as 0; true zeros get a line only
  // when the last argument is true.
  EXPECT_EQ(Linjer(node), (std::vector<Linje>{{"lille", 0, 0}, {"altid", 0, 0}}));
}

TEST_F(SkatLaesning, FailuresRaiseTheirMessagesAndTheNextBuildReadsAfresh) {
  k_.Globals.KundeFilNavn = "   ";
  EXPECT_EQ(Fejl(), "Det er ikke muligt at læse data fra Skattemodulet");

  k_.Globals.KundeFilNavn = fil_;
  EXPECT_EQ(Fejl(), "Fatal fejl: Kunde = NIL under overførsel fra skat!");  // no file at all
  SkrivFil({}, false);
  EXPECT_EQ(Fejl(), "Fatal fejl: Kunde = NIL under overførsel fra skat!");  // no tax data in it
  const auto* egen = k_.SkatRec.get();
  EXPECT_THROW(TSkatLaesning(k_, kKundeNilTekstKap), TReadSkatException);
  // The addresses are compared: a constructor that throws must leave the context holding the same
  // record object as before.
  EXPECT_EQ(k_.SkatRec.get(), egen);

  SkrivFil({{"0415", 10}});
  EXPECT_EQ(Fejl(), "");
  // root_ is not replaced in this test, so a count of 1 also shows that the failed builds left no
  // line under the node.
  EXPECT_EQ(Linjer(KA0()).size(), 1u);
  EXPECT_EQ(k_.SkatRec.get(), egen);  // the context's own record is back after the build
}

TEST_F(SkatLaesning, PersonTwoDeceasedWithAnUndividedEstateLeavesPersonOneBothPersonsFields) {
  sd_.SetDodPerson(static_cast<std::uint8_t>(customer_data::Afdoede::Person2));
  sd_.SetDodSkifte(static_cast<std::uint8_t>(customer_data::Boskifte::Uskiftet));
  k_.SaetStamdata(sd_);
  SkrivFil({{"0415", 100, 250}});
  const std::string t = "Kapitalafkast virksomhed, udenlandsk";
  // Person 1 gets 100 + 250 = 350 on one line; person 2 gets no line at all.
  for (const auto& [p, vist] : {std::pair{1, std::vector<Linje>{{t, 350, 0}}}, std::pair{2, std::vector<Linje>{}}}) {
    root_ = std::make_unique<TRootNodeObj>();
    BeregnIndkomstopgoerelse(k_, p, static_cast<std::uint8_t>(p), res_, *root_);
    EXPECT_EQ(Linjer(KA0()), vist) << p;
  }
}

}  // namespace
}  // namespace quarel::accounting
