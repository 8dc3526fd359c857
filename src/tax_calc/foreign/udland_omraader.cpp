/*
 * Resets the relief table and the relief specification in place, and answers one range-checked
 * lookup in the latter. Both resets assign member by member, so a member added to either struct
 * needs a line here, or its old amounts survive into the next calculation.
 */
#include "tax_calc/foreign/udland_omraader.h"

namespace quarel::tax_calc {

void UdlandLempelseTabel::Nulstil() {
  for (auto& slot : Blok)
    for (LempelsesBlok& blok : slot) blok = LempelsesBlok{};
  LempelseTotal = {};
  AktieLempelse = {};
  Element6Del = {};
  Loft = {};
  UbrugtVirkSkat = {};
}

double UdlandBeregningRec::KomponentResultat(int komponent, int person) const {
  // Components 1 to 20 pass; 0, 21 and persons other than 1 or 2 give 0 instead of an index
  // outside the table.
  if (komponent < 1 || komponent >= AntalKomponenter || (person != 1 && person != 2)) return 0;
  return KompPar[ForholdsFradrag][static_cast<std::size_t>(komponent)][person];
}

void UdlandBeregningRec::Nulstil() {
  KompPar = {};
  for (auto& art : ArtBeloeb)
    for (auto& komp : art) komp = {};
  for (auto& art : ArtTekst)
    for (auto& komp : art)
      for (auto& linje : komp) linje = {};
  ArtVises = {};
  ArtSum1 = {};
  ArtSum2 = {};
  ArtSum3 = {};
  ArtSum4 = {};
  ArtSum5 = {};
  UdlandTotal16225 = {};
  UdlandTotal16233 = {};
  UdlandTotal16226 = {};
  UdlandTotal16227 = {};
  UdlandTotal16228 = {};
  UdlandTotal16231 = {};
  UdlandTotal16232 = {};
  MedPerson = {};
}

}  // namespace quarel::tax_calc
