/*
 * Builds a complete customer file in memory and runs the recalculation that tests apply to such a
 * file after loading it. OutsideCustomerFile fills plain structs, turns them into records from the
 * inside out (trades into a share, lines into a person, persons and areas into the customer) and
 * wraps the result in named blocks. Genberegn works on a loaded customer through its context:
 * slips first, then securities, then sums. The amounts are chosen so that the results can be
 * worked out by hand, and changing one here changes the figures that the tests expect.
 */
#include "accounting/calc/outside_customer.h"

#include "accounting/acct_bytes.h"
#include "accounting/calc/bonds.h"
#include "accounting/calc/certificates.h"
#include "accounting/calc/deductions.h"
#include "accounting/calc/income.h"
#include "accounting/calc/shares.h"
#include "accounting/calc/slips.h"
#include "accounting/calc/tax_payments.h"
#include "accounting/item_bytes.h"
#include "base/dates.h"
#include "customer_data/prvd_test_util.h"

namespace quarel::accounting::testbytes {

std::string OutsideCustomerFile(const std::string& virkKundeRecord) {
  constexpr int v = 220;
  customer_data::StamdataRecType sd;
  sd.SetNavn(1, "Jens Ærø");
  sd.SetCivilSt(2);
  sd.SetDodPerson(1);
  sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
  sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
  // Both persons are given tax liability for the whole year, although only person 1 has any income
  // in the file.
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, base::DMYToDayNo(1, 1, 2014));
    sd.SetSkplSlut(p, base::DMYToDayNo(31, 12, 2014));
  }
  const auto form = sd.FilForm();
  const std::string stamdata(form.begin(), form.end());

  VPapir bond;
  bond.basis = {};
  bond.tekst = "Stat 4%";
  bond.andel1 = 100;
  bond.fType = 2;
  bond.princip = 1;
  // In each pair the first figure is this year's and the second last year's. This year's holding
  // is left at 0 for the recalculation to find: 10000 + 5000 - 3000 = 12000.
  bond.nominel = {0, 10000};
  bond.kurs = {102, 100, 100};
  // KursValue, AnskafSum, Realiseret, TilNominel, TilKursValue, AfgNominel, AfgKursValue, KursReg x 2.
  bond.tal = {Vals{0, 10100}, {0, 9500}, {0, 0}, {5000, 0}, {5200, 0}, {3000, 0}, {3100, 0}, {0, 0}, {0, 0}};
  // With 0 the typed purchases and sales above count. The share below has 1 and gets its figures
  // from its list of trades.
  bond.tilAfgSpecBool = 0;
  bond.fraQVAnl = 0;
  bond.papirType = 1;
  bond.vurdPrincip = 1;

  // Builds one trade record. A sale has a negative nominal amount, and the market value is left at
  // 0 because the recalculation fills it in: 100 at 200 becomes 20000.
  const auto handel = [](const std::string& tekst, std::int32_t dato, double nominel, double kurs) {
    VPapirTilAfg t;
    t.basis = {};
    t.tekst = tekst;
    t.dato = dato;
    t.princip = 1;
    t.nominel = nominel;
    t.kurs = kurs;
    t.kursValue = 0;
    t.kurtage = t.handOmk = t.handRenter = 0;
    t.ident = 1;
    return VPapirTilAfgRecord(v, 11105, t);
  };
  // Copied after the bond is complete, so that fields not set again below, such as the ownership
  // share and the principles, have the same values in both.
  VPapir share = bond;
  share.tekst = "Novo B";
  share.fType = 1;
  share.nominel = {0, 0};
  share.kurs = {300, 100, 100};
  share.tal = {Vals{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  share.tilAfgSpecBool = 1;
  // Bought 100 at 200 in February 2014 and sold 40 at 250 in June, listed in the wrong order.
  share.tilAfgListe =
      List({handel("", 151575, 0, 100), handel("Salg", 151366, -40, 250), handel("Koeb", 151265, 100, 200)});
  const std::array<Vals, 7> shareOwn = {Vals{0, 0}, {0, 0}, {700, 0}, {0, 0}, {1200, 0}, {300, 0}, {0, 0}};

  LonIndk loen;
  loen.basis = {};
  loen.tekst = "A-indkomst, hvoraf der skal betales AM-bidrag";
  loen.skNr = 202;
  loen.indkomst = {300000, 0};
  loen.amBidrag = {24000, 0};
  loen.spBidrag = {0, 0};
  loen.aSkat = {100000, 0};
  loen.seNr = 12345678;
  loen.oplSedNr = 1;
  loen.oplSedPkt = 13;
  Person person1;
  // The lists need a blank first record, because the real lines are read from position 1. Without
  // it the salary would be taken for the blank one.
  person1.incomeLists[0] = List({LonIndkRecord(v, LonIndk{.tekst = "",
                                                          .skNr = 0,
                                                          .indkomst = {0, 0},
                                                          .amBidrag = {0, 0},
                                                          .spBidrag = {0, 0},
                                                          .aSkat = {0, 0},
                                                          .seNr = 0,
                                                          .oplSedNr = 0,
                                                          .oplSedPkt = 0}),
                                 LonIndkRecord(v, loen)});

  Customer c;
  c.kundeNavn = "Jens";
  // Person 1 is stored at index 1; index 0 is left as it is.
  c.persons[1] = PersonRecord(v, person1);
  c.areaLists[9] =
      List({ObligationRecord(v,
                             VPapir{.tekst = "",
                                    .andel1 = 100,
                                    .fType = 1,
                                    .princip = 1,
                                    .nominel = {0, 0},
                                    .kurs = {100, 100, 100},
                                    .tal = {Vals{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
                                    .tilAfgSpecBool = 0,
                                    .fraQVAnl = 0,
                                    .papirType = 1,
                                    .vurdPrincip = 1},
                             {Vals{0, 0}, {0, 0}, {0, 0}}),
            ObligationRecord(v, bond, {Vals{400, 350}, {-25, 0}, {120, 80}})});
  c.areaLists[10] =
      List({AktieRecord(v,
                        VPapir{.tekst = "",
                               .andel1 = 100,
                               .fType = 1,
                               .princip = 1,
                               .nominel = {0, 0},
                               .kurs = {100, 100, 100},
                               .tal = {Vals{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
                               .tilAfgSpecBool = 0,
                               .fraQVAnl = 0,
                               .papirType = 1,
                               .vurdPrincip = 1},
                        {Vals{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}),
            AktieRecord(v, share, shareOwn)});
  std::vector<std::pair<std::string, std::string>> blocks = {
      {"STAMDATA", customer_data::testutil::DataBlockRecord(8030, "STAMDATA", 0, stamdata)},
      {"ANLAEG2PR", Anlaeg2PRBlock(430, {APAktieRecord(430)})},
      {"PRKUNDE", PRBlockRecord(CustomerRecord(v, v, c))}};
  // Without an argument the file has exactly three blocks, which the tests count on when they
  // compare it with the saved one.
  if (!virkKundeRecord.empty()) blocks.emplace_back("VIRKKUNDE", virkKundeRecord);
  return CustomerFile(v, blocks);
}

}  // namespace quarel::accounting::testbytes

namespace quarel::accounting::testutil {

// Safe to run more than once on the slips: a slip written back replaces its own lines, so person 1
// still has one salary line afterwards.
void Genberegn(TAcctContext& k) {
  for (int p = 1; p <= 2; ++p)
    for (int nr = 1, n = HentHoejesteOplSedNr(k, p); nr <= n; ++nr) {
      OplSedRec rec;
      HentOplysningsseddel(k, rec, p, nr);
      // Numbers can have gaps; an empty slip is skipped so that no lines are made from it.
      if (!ErOplysningsseddelTom(rec)) GemOplysningsseddel(k, rec, p, nr);
    }
  // The securities come before their sums further down, which add up the market values found here.
  BeregnObligationer(k);
  BeregnPantebreve(k);
  BeregnAktier(k);
  BeregnInvesteringsbeviser(k);
  // The sums hold one person at a time, so after the loop they belong to person 2. Anyone who
  // needs person 1's must sum again.
  for (int p = 1; p <= 2; ++p) {
    BeregnSumLonIndk(k, p);
    BeregnSumSoIndk(k, p);
    BeregnSumPersGoder(k, p);
    BeregnSumJubiIndk(k, p);
    BeregnSumAfskrivning(k, p);
    BeregnSumForskudtIndk(k, p);
    BeregnSumPersFradrag(k, p);
    BeregnSumLignFradrag(k, p);
    BeregnSumSkatKonto(k, p);
    BeregnSumAMBidragKonto(k, p);
    BeregnSumBSkatKonto(k, p);
    BeregnSumBAMBidragKonto(k, p);
  }
  BeregnSumObligation(k, true);
  BeregnSumPantebrev(k, true);
  BeregnSumAktie(k, true);
  BeregnSumInvestering(k, true);
}

}  // namespace quarel::accounting::testutil
