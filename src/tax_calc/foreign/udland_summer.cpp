/*
 * Adds up the foreign amounts of both persons into one sum record, with a cell per person and
 * column. BeregnUdlandSummer refreshes the record, builds the work area from it and clears the
 * sums, in that order, before it runs through columns, components and persons. For each marked
 * combination a Summering object adds raw record fields and work-area entries to the sums; wage
 * and country components take different paths after a common part. The additions are cumulative,
 * so the clearing keeps a second run from doubling the totals. The work area is shared through the
 * Beregning object and is emptied at the end.
 */
#include "tax_calc/foreign/udland_summer.h"

#include <algorithm>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_grundlag.h"
#include "tax_calc/foreign/udland_record.h"

namespace quarel::tax_calc {

using customer_data::ConstUdlandBlok;
using customer_data::UdlandRecType;
namespace loen = customer_data::loen;
namespace land = customer_data::land;

// The field list covers the entries with two columns. The business flag has one value per person
// and is therefore cleared separately.
void NulstilUdlandSummerPerson(UdlandSumRec& sum, int person) {
#define QUAREL_UDLAND_SUM(navn)  \
  sum.navn(person, 1) = 0;       \
  sum.navn(person, 2) = 0;
  QUAREL_UDLAND_SUM_FELTER(QUAREL_UDLAND_SUM)
#undef QUAREL_UDLAND_SUM
  sum.HarUdlVirksomhed[person] = 0;
}

namespace {

// The amounts of one component, person and column.
class Summering {
 public:
  // Keeps references to sum and arb, so the object must not outlive either of them.
  Summering(UdlandSumRec& sum, const UdlandArbejdsRec& arb, ConstUdlandBlok f, int c, int p, int k)
      : sum_(sum), arb_(arb), f_(f), c_(c), p_(p), k_(k) {}

  // Valid only while the work area is filled, that is between BeregnUdlandGrundlag and
  // arb.Nulstil() in BeregnUdlandSummer.
  double W(int post) const { return arb_(c_, post)(p_, k_); }
  double F(std::size_t felt) const { return f_.Beloeb(felt, p_, k_); }
  void Til(UdlandCeller& maal, double beloeb) const { maal(p_, k_) += beloeb; }

  void Alle() const {
    // PensionMetode1 is the first of three adjacent work-area entries, reached as +0, +1 and +2,
    // so their order must be kept.
    Til(sum_.UdlPersonligIndkomstIAlt, W(ua::PersonligIndkomst) + W(ua::Royalty) + W(ua::Virksomhedsindkomst) +
                                           W(ua::PensionMetode1) + W(ua::PensionMetode1 + 1) +
                                           W(ua::PensionMetode1 + 2) + W(ua::SocPensionCredit) +
                                           W(ua::SocPensionExemption));
    Til(sum_.UdlKapitalindkomstIAlt, W(ua::Kapitalindkomst) + W(ua::Udbytter) + W(ua::Renter) + W(ua::Kapitalafkast));
    Til(sum_.UdlFradragIAlt, W(ua::Fradrag) + W(ua::VirkKonto));
  }

  void Loen() const {
    using namespace loen;
    // kBundFrd reduces the deduction and there is no floor: 100 + 50 with a kBundFrd of 180 gives
    // -30, which is added as it stands.
    const double fradrag = F(kStdFrdr) + F(kForsikr) + F(kAndrFrd) + F(kKost) + F(kLogi) + F(kBefordr) - F(kBundFrd);
    if (c_ == 1) {
      Til(sum_.Komp1Loen, W(ua::LoenFoerAM));
      Til(sum_.Komp1Fradrag, fradrag);
      Til(sum_.Komp1ArbAdmKPens, F(kArbAdmKPens));
    } else {
      // The employer mark is held per person, not per column, so both columns of the wage go to
      // the same sum.
      Til(f_.PersonByte(kDKArbejdsgiver, p_) != 0 ? sum_.Komp2LoenDKArbejdsgiver : sum_.Komp2LoenUdlArbejdsgiver,
          W(ua::LoenFoerAM));
      Til(sum_.Komp2Fradrag, fradrag);
      Til(sum_.Komp2ArbAdmKPens, F(kArbAdmKPens));
    }
    Til(sum_.EjAMLoenSum, W(ua::EjAMLoen));
    Til(sum_.OblSocBSum, F(kOblSocB));
    Til(sum_.AMBidragIndeholdt, F(kAMBidrIndeh));
    // The same amount is already part of the deduction above, so these two sums overlap.
    Til(sum_.FagligKontingentSum, F(kForsikr));
  }

  void Land(const UdlandRecType& rec, std::uint8_t ordning) const {
    using namespace land;
    const std::uint8_t art = f_.Byte(kIndkLempelse);
    const bool art2 = art == 2;
    const bool lempelse4 = art == 4 && c_ != 4;  // component 4 of kind 4 counts as any other
    // Codes 2 and 3 are treated alike. With any other code than 1, 2 or 3 both flags are false,
    // and the scheme-dependent sums below get nothing.
    const bool vso = ordning == 1, kao = ordning == 2 || ordning == 3, medOrdning = vso || kao;

    Pension(F(kPIPensionPrivat), f_.Byte(kPensInfoPrivat), art);
    Pension(F(kPIPensionSocial), f_.Byte(kPensInfoSocial), art);
    Pension(F(kPIPensionOffentlig), f_.Byte(kPensInfoOffentlig), art);
    Til(sum_.LandPensionSoCredit, F(kPIPensionSoCredit));
    Til(sum_.LandPensionSoExemption, F(kPIPensionSoExemption));
    Til(sum_.OblPensionsBidragSum, F(kPIPensionOblPrivat) + F(kPIPensionOblSocial) + F(kPIPensionOblOffentlig) +
                                       F(kPIPensionOblSoCredit) + F(kPIPensionOblSoExemption));

    // Relief kind 2 has its own sums. Each amount goes to one of the two, so a full total needs
    // both.
    Til(art2 ? sum_.OblSocBLempelse2 : sum_.OblSocBSum, F(kOblSocB));
    Til(art2 ? sum_.LandLoenLempelse2
             : (f_.PersonByte(kDKArbejdsgiver, p_) != 0 ? sum_.LandLoenDKArbejdsgiver : sum_.LandLoenUdlArbejdsgiver),
        W(ua::LoenFoerAM));
    Til(art2 ? sum_.EjAMLoenSumLempelse2 : sum_.EjAMLoenSum, W(ua::EjAMLoen) + W(ua::AndenPersonlig) + F(kPIRlty));
    Til(art2 ? sum_.LigningsFradragLempelse2 : sum_.LigningsFradragSum,
        F(kLIStdLn) + F(kLIArbjdsLsh) + F(kLIKost) + F(kLILogi) + F(kLIBefordr) + F(kLIAndr) - F(kLIBund));
    // Decided per column: a person with wages only in the whole-year column has the part-year
    // amount placed under UdenLoen. A zero or negative wage counts as none.
    const bool medLoen = W(ua::LoenFoerAM) > 0;
    Til(art2 ? (medLoen ? sum_.ArbAdmKPensLempelse2MedLoen : sum_.ArbAdmKPensLempelse2UdenLoen)
             : (medLoen ? sum_.LandArbAdmKPensMedLoen : sum_.LandArbAdmKPensUdenLoen),
        F(kArbAdmKPens));

    if (medOrdning)
      Til(art2 ? sum_.KapitalIndkomstLempelse2 : sum_.KapitalIndkomstSum,
          F(kKIUdbtt) + F(kKIRntInd) - F(kKIRntUdg) + F(kKIAndn) - F(kKIAndrFrdr) + F(kKIVrdStgnPens) +
              F(kKIndkomstFraEjd));
    if (vso) {
      // The first two sums are totals and the next two split the same amounts by relief, so
      // Lempelse4 and Oevrig together equal the total.
      Til(sum_.VirkIndkomstVSO, F(kVOIndkVrkshsOrd));
      Til(sum_.KapitalAfkastVSO, F(kVOKptlAfkst));
      Til(lempelse4 ? sum_.VirkIndkomstVSOLempelse4 : sum_.VirkIndkomstVSOOevrig, F(kVOIndkVrkshsOrd));
      Til(lempelse4 ? sum_.KapitalAfkastVSOLempelse4 : sum_.KapitalAfkastVSOOevrig, F(kVOKptlAfkst));
    } else if (kao) {
      Til(sum_.VirkIndkomstKAO, F(kVOIndkVrkshsOrd));
      Til(sum_.KapitalAfkastKAO, F(kVOKptlAfkst));
      Til(lempelse4 ? sum_.VirkIndkomstKAOLempelse4 : sum_.VirkIndkomstKAOOevrig, F(kVOIndkVrkshsOrd));
      Til(lempelse4 ? sum_.KapitalAfkastKAOLempelse4 : sum_.KapitalAfkastKAOOevrig, F(kVOKptlAfkst));
    }
    Til(sum_.VirkRentekorrektionSum, F(kVORntKrrktn));
    Til(sum_.VirkOverskudSum, F(kPIVrkOv));
    Til(sum_.VirkRenterSum, F(kPIVrkRnt));
    Til(sum_.VirkKontingentSum, F(kPIVrkKnt));
    Til(lempelse4 ? sum_.VirkOverskudLempelse4 : sum_.VirkOverskudOevrig, F(kPIVrkOv));
    Til(lempelse4 ? sum_.VirkRenterLempelse4 : sum_.VirkRenterOevrig, F(kPIVrkRnt));

    Til(sum_.CFCIndkomstSum, F(kCFCIndk));
    Til(sum_.CFCSkatSum, F(kCFCSelskSkat));
    UdlandCeller* felt67x[] = {&sum_.Felt671Sum, &sum_.Felt672Sum, &sum_.Felt673Sum, &sum_.Felt674Sum};
    // Relies on the four fields lying 32 apart in the record, in the same order as the array: i =
    // 2 reads kFOFelt671 + 64 for Felt673Sum.
    for (std::size_t i = 0; i < 4; ++i) Til(*felt67x[i], F(kFOFelt671 + 32 * i) + F(kFOVrkFelt671 + 32 * i));
    // Once set, the flag stays set, so a later component without business income cannot take it
    // back.
    if (sum_.HarUdlVirksomhed[p_] == 0)
      sum_.HarUdlVirksomhed[p_] = UdlandHarVirksomhedsindkomst(rec, c_, p_) ? 1 : 0;
    Til(sum_.VirkOrdningIndkomstSum, F(kVOIndkVrkshsOrd));
    Til(sum_.VirkIAltSum, W(ua::VirkIAlt));

    Til(sum_.AktieUdbytteNoteret, F(kAKUdbytteNot));
    Til(sum_.AktieUdbytteDKDepot, F(kAKUdbytteDKDepot));
    Til(sum_.AktieAndenNoteret, F(kAKAndenNot));
    Til(sum_.AktieIndkomstIAlt,
        F(kAKUdbytteNot) + F(kAKUdbytteUNot) + F(kAKAndenNot) + F(kAKAndenUNot) + F(kAKUdbytteDKDepot));
    Til(sum_.AktieUdbytteUnoteret, F(kAKUdbytteUNot));
    Til(sum_.AktieAndenUnoteret, F(kAKAndenUNot));
    Til(sum_.UdbytteSkatIndeholdt, F(kAKIndeholdt));
    Til(sum_.UdbytteSkatIndeholdtDKDepot, F(kAKIndeholdtDKDepot));
    Til(sum_.AMBidragIndeholdt, F(kAMBidrIndeh));

    Til(sum_.UdlSkatIndkomst, F(kSKBtltIndkSkt));
    Til(sum_.UdlSkatVirksomhed, F(kSKBtltIndkSktVrk));
    Til(sum_.UdlSkatUdbytte, F(kSKBtltIndkSktUdb));
    Til(sum_.UdlSkatRenter, F(kSKBtltIndkSktRnt));
    Til(sum_.UdlSkatKapital, F(kSKBtltIndkSktKap) + F(kSKBtltSkatFraEjd));
    Til(sum_.UdlSkatRoyalty, F(kSKBtltIndkSktRlt));
    Til(sum_.UdlSkatPension, F(kSKBtltSkatPension));
    Til(sum_.UdlSkatPensionSo, F(kSKBtltSkatPensionSo));
    Til(sum_.UdlSkatEjendomme, F(kSKBtltSkatEjendomme));
    Til(sum_.ArbAdmKPensionSum, W(ua::ArbAdmKPension));

    // With a kMxRlty above 0 the royalty field is taken out of the positive income below.
    const double royaltyUdenLempelse = f_.Heltal(kMxRlty) > 0 ? F(kPIRlty) : 0;
    const double personlig = W(ua::PersonligIndkomst) + W(ua::PensionMetode1) + W(ua::PensionMetode1 + 1) +
                             W(ua::PensionMetode1 + 2) + W(ua::SocPensionCredit) + W(ua::SocPensionExemption) +
                             W(ua::Royalty) - royaltyUdenLempelse - W(ua::Fradrag);
    // Each part is floored at 0 by itself, so a loss in one part or component does not reduce
    // another. Under code 1, -200 personal and 500 business give 500, not 300. Under codes 2 and
    // 3, business income 500, scheme income 100 and interest -50 give 350; positive interest is
    // left out.
    if (vso)
      Til(sum_.PositivUdlIndkomst, std::max(personlig, 0.0) + std::max(W(ua::Virksomhedsindkomst), 0.0));
    else if (kao)
      Til(sum_.PositivUdlIndkomst,
          std::max(personlig, 0.0) +
              std::max(W(ua::Virksomhedsindkomst) - F(kVOIndkVrkshsOrd) + std::min(F(kPIVrkRnt), 0.0), 0.0));
    if (art2) Til(sum_.NettoPersonligLempelse2, W(ua::NettoPersonlig));
    Til(sum_.FagligKontingentSum, F(kLIArbjdsLsh));
  }

 private:
  // A pension goes by its own pension code and the component's relief kind.
  void Pension(double beloeb, std::uint8_t kode, std::uint8_t art) const {
    // The order of the tests decides. Kind 4 or code 1 comes first, so code 1 in a component of
    // kind 2 lands in LandPensionKode1 and not in LandPensionLempelse2.
    if (art == 4 || kode == 1)
      Til(sum_.LandPensionKode1, beloeb);
    else if (art == 2)
      Til(sum_.LandPensionLempelse2, beloeb);
    else if (art == 1)
      Til(sum_.LandPensionLempelse1, beloeb);
    else
      Til(sum_.LandPensionOevrig, beloeb);
  }

  UdlandSumRec& sum_;
  const UdlandArbejdsRec& arb_;
  ConstUdlandBlok f_;
  int c_, p_, k_;
};

// The dividend tax at the treaty's maximum rate, from the person's part-year cells.
void BeregnetUdbytteskat(customer_data::UdlandBlok f, int p, int k) {
  using namespace land;
  // Column 1 is read whatever k is; k only chooses the cell written, so both columns get the same
  // tax. Dividends of 600, 300 and 100 at a rate of 15 give 150.
  const double udbytte =
      f.Beloeb(kAKUdbytteNot, p, 1) + f.Beloeb(kAKUdbytteUNot, p, 1) + f.Beloeb(kAKUdbytteDKDepot, p, 1);
  f.SetBeloeb(kAKBerUdbSkat, p, k, udbytte * f.Heltal(kMxUdbtt) / 100);
}

}  // namespace

void BeregnUdlandSummer(Beregning& b, UdlandRecType& rec, UdlandGrundlagRec g, bool medPerson1, UdlandSumRec& sum,
                        const PersonPar<std::uint8_t>& ordning, bool medPerson2) {
  UdlandArbejdsRec& arb = b.Udland->Arbejd;
  // Must precede BeregnUdlandGrundlag, which builds the work area from the refreshed record.
  OpdaterUdlandData(rec, medPerson1, medPerson2, ordning[1], ordning[2], &b.Udland->Land);
  BeregnUdlandGrundlag(b, arb, g, rec, ordning, nullptr);
  NulstilUdlandSummerPerson(sum, 1);
  NulstilUdlandSummerPerson(sum, 2);
  for (int k = 1; k <= 2; ++k)
    for (int c = 1; c <= customer_data::udland::kAntalKomponenter; ++c)
      for (int p = 1; p <= 2; ++p) {
        // The marker alone decides who is summed; medPerson1 and medPerson2 are used only in the
        // refresh above. An unmarked component also keeps its old computed dividend tax.
        if (UdlandKomponentMarkering(rec, c, p) == 0) continue;
        const Summering s(sum, arb, rec.Blok(c), c, p, k);
        s.Alle();
        // A component that is neither kind still adds its common totals, its Bundfradrag and its
        // gross income.
        if (customer_data::udland::ErLoenKomponent(c)) {
          s.Loen();
        } else if (customer_data::udland::ErLandKomponent(c)) {
          s.Land(rec, ordning[p]);
          BeregnetUdbytteskat(rec.Blok(c), p, k);
        }
        s.Til(sum.BundfradragSum, s.W(ua::Bundfradrag));
        s.Til(sum.BruttoIndkomstSum, s.W(ua::BruttoIndkomst));
      }
  // Loen and Land add this amount without looking at the edition, so it can only be removed after
  // the loops.
  if (!b.Omraader.Udgave.UdlandIndeholdtAMBidrag)
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) sum.AMBidragIndeholdt(p, k) = 0;
  // Later code that needs work-area entries has to build them again.
  arb.Nulstil();
}

void NulstilUdlandPerson(int person, UdlandRecType& rec) {
  // Components outside this list keep their markers.
  for (int c : {1, 2, 3, 4, 20}) rec.SetMarkering(c, person, 0);
  for (std::uint8_t s = 1; s <= 3; ++s) OpdaterUdlandData(rec, true, true, s, s);
}

}  // namespace quarel::tax_calc
