/*
 * Recalculates a customer's partnership shares and spreads their figures over the summary rows.
 * BeregnAnparter changes the shares in place, and the sum functions then read those stored
 * figures, so it has to run first for a change of input to reach the sums. In the year arguments 1
 * is this year and 2 is last year. Share indexes start at 1, and an index without a share makes a
 * function do nothing or answer false.
 */
#include "accounting/calc/partnerships.h"

#include <algorithm>

#include "accounting/asset_items.h"
#include "accounting/calc/assets.h"
#include "accounting/calc/shared.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

TAnpartObj* Anpart(const TAcctContext& k, int index) { return ItemAt<TAnpartObj>(k.Kunde.AnpartsListe.get(), index); }

// The cessation result counts in full in both year columns.
constexpr double kOphoerFaktor[2] = {1.0, 1.0};

}  // namespace

void SummerBevAnpart(TAcctContext& k, int index) {
  TAnpartObj* a = Anpart(k, index);
  if (a == nullptr) return;
  for (int y = 1; y <= 2; ++y) a->SetBevaegelse(y, SummerTilAfgLinjer(a->BevList.get(), y));
}

void KontrollerAnpartUnderskud(TAcctContext& k, int index, bool spoerg) {
  TAnpartObj* a = Anpart(k, index);
  // A share of another type than 1, or without a positive loss in either year, leaves here without
  // a question.
  if (a == nullptr || a->FType != 1 || !(a->GetUnderskud(1) > 0 || a->GetUnderskud(2) > 0)) return;
  if (spoerg) {
    const platform::Answer svar = platform::userInteraction().ask(
        platform::MessageKind::Warning, platform::applicationTitle(),
        Linjer({"Fremført underskud primo vil blive slettet,", "da anparttypen ikke er 2.", "",
                "Ønskes fremført underskud primo slettet?"}),
        platform::Yes | platform::No, platform::Answer::No);
    if (svar != platform::Answer::Yes) return;
  }
  a->SetUnderskud(1, 0);
  a->SetUnderskud(2, 0);
}

void BeregnAnparter(TAcctContext& k) {
  const int n = AntalPoster(k.Kunde.AnpartsListe.get());
  for (int q = 1; q <= n; ++q) {
    TAnpartObj* a = Anpart(k, q);
    if (a == nullptr) continue;
    // This year's opening loss is last year's loss less last year's result, never below zero: loss
    // 100 and result 30 leave 70, while result -40 raises it to 140.
    if (a->FType == 2) a->SetUnderskud(1, std::max(a->GetUnderskud(2) - a->GetResultat(2), 0.0));
    if (a->Princip == 1) {
      // The specified lines must be summed first, because the wealth below includes the movement.
      if (a->BevSpecBool != 0) SummerBevAnpart(k, q);
      a->SetFormue(1,
                   a->GetFormue(2) + a->GetResultat(1) + a->GetIndskud(1) - a->GetUdlodning(1) + a->GetBevaegelse(1));
    } else if (a->Princip == 2) {
      // The formula of principle 1 solved for the movement: wealth 560 from 500, with result 80,
      // deposit 20 and distribution 50, gives 10.
      a->SetBevaegelse(1,
                       a->GetFormue(1) - a->GetFormue(2) - a->GetResultat(1) - a->GetIndskud(1) + a->GetUdlodning(1));
    }
    KontrollerAnpartUnderskud(k, q, true);
  }
}

void OverfoerSidsteAarBevAnpart(TAcctContext& k, int index) {
  TAnpartObj* a = Anpart(k, index);
  if (a != nullptr) OverfoerSidsteAarTilAfgLinje(a->BevList.get(), a->Transfered != 0, a->GetBevaegelse(2));
}

void BeregnSumAnpartPost(const TAcctContext& k, TSumAnpartObj& sum, int index, int y) {
  const TAnpartObj* a = Anpart(k, index);
  if (a == nullptr) return;
  for (int i = 0; i <= 2; ++i) {
    const auto P = [&](double x) { return FordelBeloeb(i, x, a->Andel1); };
    const double resultat = P(a->GetResultat(y));
    const double underskud = P(a->GetUnderskud(y));
    if (a->FType == 1) sum.SetBeloeb4(i, index, resultat);
    if (a->FType == 2) {
      // Result 20 against loss 50 gives 0 taxable here, 30 carried on in column 5 and 20 used in
      // column 8. Result -10 gives 0, 60 and -10, the negative figure being an addition to the
      // loss.
      sum.SetBeloeb4(i, index, std::max(resultat - underskud, 0.0));
      sum.SetBeloeb5(i, index, std::max(underskud - resultat, 0.0));
      sum.SetBeloeb8(i, index,
                     a->GetResultat(y) > 0 ? std::min(underskud, std::max(resultat, 0.0)) : std::min(resultat, 0.0));
    }
    // A type 1 share also passes on a negative cessation result; the other types pass on gains
    // only.
    if (a->GetResOphoer(y) > 0 || a->FType == 1) sum.SetBeloeb6(i, index, P(a->GetResOphoer(y) * kOphoerFaktor[y - 1]));
    sum.SetBeloeb7(i, index, P(a->GetBevaegelse(y)));
    sum.SetBeloeb9(i, index, P(a->GetUdlodning(y)) - P(a->GetIndskud(y)));
  }
}

void BeregnSumAnpart(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(k.Kunde.AnpartsListe.get(), k.Sum.SumAnpart, k.Sum.SumAnpartSidsteAar, medSidsteAar,
                   [&](TSumAnpartObj& s, int q, int y) {
                     const TAnpartObj* a = Anpart(k, q);
                     if (a == nullptr) return;
                     if (y == 1) FormuePrimoUltimo(s, q, a->GetFormue(2), a->GetFormue(1), a->Andel1);
                     BeregnSumAnpartPost(k, s, q, y);
                   });
}

void BeregnSumAnpartBev(TAcctContext& k, int index) {
  // Cleared before the lookup, so an index without a share leaves no figures from the share shown
  // before.
  k.Sum.SumAnpartBev.Nulstil();
  if (const TAnpartObj* a = Anpart(k, index); a != nullptr)
    BeregnSumTilAfg(k.Sum.SumAnpartBev, index, a->GetBevaegelse(1), a->GetBevaegelse(2));
}

bool ErAnpartSkibsvirksomhed(const TAcctContext& k, int index) {
  const TAnpartObj* a = Anpart(k, index);
  return a != nullptr && a->FType == 1;
}
bool ErAnpartBevSpec(const TAcctContext& k, int index) {
  const TAnpartObj* a = Anpart(k, index);
  return a != nullptr && a->BevSpecBool != 0;
}
bool ErAnpartBevLaast(const TAcctContext& k, int index) {
  const TAnpartObj* a = Anpart(k, index);
  if (a == nullptr) return false;
  // The movement is locked when it is calculated: from specified lines under principle 1, from the
  // wealth under principle 2.
  return a->Princip == 1 ? a->BevSpecBool != 0 : a->Princip == 2;
}
bool ErAnpartFormueBeregnet(const TAcctContext& k, int index) {
  const TAnpartObj* a = Anpart(k, index);
  return a != nullptr && a->Princip == 1;
}

}  // namespace quarel::accounting
