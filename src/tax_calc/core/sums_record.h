#pragma once
// SummerRec, the derived sums: 248 groups of four amount cells laid out like an amount block of the flat
// tax record (person 1 part-year, person 1 whole-year, person 2 part-year, person 2 whole-year; each cell
// an 8-byte double followed by a 4-byte word). The customer-data routines address the same bytes as
// 48-byte blocks, so this is a typed view over the work area, not a copy of it.

#include <cstddef>
#include <cstdint>
#include <span>

#include "customer_data/beloeb_blok.h"

namespace quarel::tax_calc {

class SummerRec {
 public:
  static constexpr int AntalGrupper = 248;
  static constexpr std::size_t GruppeBytes = customer_data::kBlok48;
  static constexpr std::size_t Bytes = AntalGrupper * GruppeBytes;  // 11,904

  explicit SummerRec(std::span<std::uint8_t, Bytes> omraade) : omraade_(omraade) {}

  // Byte offset of the cell (group, person 1/2, column 1 part-year / 2 whole-year).
  static constexpr std::size_t Offset(int gruppe, int person, int kolonne) {
    return GruppeBytes * static_cast<std::size_t>(gruppe) + customer_data::CelleOffset(person, kolonne);
  }

  // The 48 bytes of a group as an amount block. A group outside 0..247, a person or a column other
  // than 1 and 2 is a run-time error.
  customer_data::BeloebBlok Gruppe(int gruppe) const {
    if (gruppe < 0 || gruppe >= AntalGrupper) base::RaiseRunError(201);
    return customer_data::BlokIOmraade(omraade_, static_cast<std::size_t>(gruppe));
  }

  double operator()(int gruppe, int person, int kolonne) const { return Gruppe(gruppe).Beloeb(person, kolonne); }
  void Saet(int gruppe, int person, int kolonne, double beloeb) const {
    Gruppe(gruppe).SetBeloeb(person, kolonne, beloeb);
  }
  void LaegTil(int gruppe, int person, int kolonne, double beloeb) const {
    const customer_data::BeloebBlok g = Gruppe(gruppe);
    g.SetBeloeb(person, kolonne, g.Beloeb(person, kolonne) + beloeb);
  }
  // The 4-byte word after the amount of a cell.
  std::uint32_t Ord(int gruppe, int person, int kolonne) const { return Gruppe(gruppe).Ord(person, kolonne); }
  void SaetOrd(int gruppe, int person, int kolonne, std::uint32_t ord) const {
    Gruppe(gruppe).SetOrd(person, kolonne, ord);
  }

  // Clears all twelve bytes of a cell, a whole group, or the whole record.
  void NulstilCelle(int gruppe, int person, int kolonne) const { Gruppe(gruppe).NulstilCelle(person, kolonne); }
  void NulstilGruppe(int gruppe) const;
  void Nulstil() const;

  std::span<std::uint8_t, Bytes> Omraade() const { return omraade_; }

 private:
  std::span<std::uint8_t, Bytes> omraade_;
};

// Group numbers. Every group has its number as SumNNN; the groups that the calculation names also have
// their name.
namespace sum {

#define QUAREL_SUM_NR(n) inline constexpr int Sum##n = 1##n - 1000;
#define QUAREL_SUM_TI(t)                                                                                   \
  QUAREL_SUM_NR(t##0)                                                                                      \
  QUAREL_SUM_NR(t##1)                                                                                      \
  QUAREL_SUM_NR(t##2)                                                                                      \
  QUAREL_SUM_NR(t##3)                                                                                      \
  QUAREL_SUM_NR(t##4)                                                                                      \
  QUAREL_SUM_NR(t##5)                                                                                      \
  QUAREL_SUM_NR(t##6)                                                                                      \
  QUAREL_SUM_NR(t##7)                                                                                      \
  QUAREL_SUM_NR(t##8)                                                                                      \
  QUAREL_SUM_NR(t##9)
#define QUAREL_SUM_HUNDREDE(h) \
  QUAREL_SUM_TI(h##0)          \
  QUAREL_SUM_TI(h##1)          \
  QUAREL_SUM_TI(h##2)          \
  QUAREL_SUM_TI(h##3)          \
  QUAREL_SUM_TI(h##4)          \
  QUAREL_SUM_TI(h##5)          \
  QUAREL_SUM_TI(h##6)          \
  QUAREL_SUM_TI(h##7)          \
  QUAREL_SUM_TI(h##8)          \
  QUAREL_SUM_TI(h##9)
QUAREL_SUM_HUNDREDE(0)
QUAREL_SUM_HUNDREDE(1)
QUAREL_SUM_TI(20)
QUAREL_SUM_TI(21)
QUAREL_SUM_TI(22)
QUAREL_SUM_TI(23)
QUAREL_SUM_NR(240)
QUAREL_SUM_NR(241)
QUAREL_SUM_NR(242)
QUAREL_SUM_NR(243)
QUAREL_SUM_NR(244)
QUAREL_SUM_NR(245)
QUAREL_SUM_NR(246)
QUAREL_SUM_NR(247)
#undef QUAREL_SUM_HUNDREDE
#undef QUAREL_SUM_TI
#undef QUAREL_SUM_NR

inline constexpr int VirkPersonligIndkomst = 0;
inline constexpr int VirkUnderskud = 1;
inline constexpr int PersonligIndkomstIAlt = 2;
inline constexpr int VirkKapitalindkomst = 3;
inline constexpr int VirkKapitaludgift = 4;
inline constexpr int Kapitalindkomst = 5;
inline constexpr int LigningsmaessigeFradrag = 7;
inline constexpr int SkattepligtigIndkomst = 8;
inline constexpr int SkattepligtigIndkomstEfter454 = 9;
inline constexpr int VirkResultat = 10;
inline constexpr int VirkPersonligResultat = 11;
inline constexpr int VirkKapitalPoster = 12;
inline constexpr int VirkKapitalPosterIAlt = 13;
inline constexpr int VirkKapitalUdgifter = 14;
inline constexpr int VirkOrdningResultat = 15;
inline constexpr int VirkPersonligGrundlag = 16;
inline constexpr int VirkAMGrundlag = 17;
inline constexpr int AMGrundlag = 18;
inline constexpr int AMBidrag = 24;
inline constexpr int AMBidragRest = 25;
inline constexpr int VirkOverskudEfterAM = 26;
inline constexpr int Felt570 = 27;
inline constexpr int Felt5202og5304 = 28;
inline constexpr int VirkUnderskudEfterAM = 30;
inline constexpr int VirkAMGrundlag2 = 31;
inline constexpr int VirkAMDifference = 32;
inline constexpr int Kopi0291 = 33;
inline constexpr int PersonligIndkomstDel = 34;
inline constexpr int KapitalindkomstUden285 = 35;
inline constexpr int LigningsmaessigeFradragUden413 = 36;
inline constexpr int SkattepligtigIndkomstDel = 37;
inline constexpr int SkattepligtigIndkomstDelEfter454 = 38;
inline constexpr int Felt576Rest = 43;
inline constexpr int Felt454Rest = 44;
inline constexpr int Felt455Rest = 45;
inline constexpr int Felt431Aegtefaelle = 46;
inline constexpr int AMGrundlag280 = 47;
inline constexpr int AMBidrag280 = 48;
inline constexpr int Felt503 = 91;
inline constexpr int Felt504 = 92;
inline constexpr int Felt509 = 93;
inline constexpr int Felt313 = 94;
inline constexpr int Felt314 = 95;
inline constexpr int OrdningsResultat = 98;
inline constexpr int AktiePuljeNul = 99;
inline constexpr int AktiePulje = 100;
inline constexpr int Kopi0434 = 101;
inline constexpr int Kopi0445 = 102;
inline constexpr int Kopi0289 = 103;
inline constexpr int Felt465RestA = 111;
inline constexpr int Felt465RestB = 112;
inline constexpr int LoftGrundlagA = 129;
inline constexpr int LoftBeloebA = 130;
inline constexpr int AMGrundlag7473 = 131;
inline constexpr int AktieOverGraense = 132;
inline constexpr int AktieFelterIAlt = 133;
inline constexpr int AktieUnderGraense = 134;
inline constexpr int AktieOverfoertGraense = 135;
inline constexpr int LoftGrundlagB = 136;
inline constexpr int LoftDelB = 137;
inline constexpr int LoftRestB = 138;
inline constexpr int Kopi0424 = 139;
inline constexpr int Kopi0422 = 140;
inline constexpr int Kopi0278 = 141;
inline constexpr int Kopi0277 = 142;
inline constexpr int Kopi0276 = 143;
inline constexpr int Kopi0270 = 144;
inline constexpr int Kopi0269 = 145;
inline constexpr int Kopi0257 = 146;
inline constexpr int Kopi0236 = 147;
inline constexpr int Kopi0227 = 149;
inline constexpr int Kopi0226 = 150;
inline constexpr int Kopi0205 = 151;
inline constexpr int Kopi0220 = 152;
inline constexpr int Kopi0211 = 153;
inline constexpr int Kopi0209 = 154;
inline constexpr int Kopi0208 = 155;
inline constexpr int Kopi0206 = 156;
inline constexpr int Kopi0203 = 157;
inline constexpr int Fordelt467 = 158;
inline constexpr int Rest467 = 159;
inline constexpr int AktieindkomstIAlt = 161;
inline constexpr int AktieAfledtRest = 162;
inline constexpr int Aktie1Indtastet = 163;
inline constexpr int Aktie1Afledt = 164;
inline constexpr int Aktie1IAlt = 165;
inline constexpr int Aktie2Indtastet = 166;
inline constexpr int Aktie2Afledt = 167;
inline constexpr int Aktie2IAlt = 168;
inline constexpr int Aktie1EfterTab849 = 169;
inline constexpr int Aktie2EfterTab890 = 170;
inline constexpr int Aktie1IndtastetNetto = 171;
inline constexpr int Aktie1Felt352 = 172;
inline constexpr int ModregnAegtefaelle1 = 173;
inline constexpr int Modregn2MedEget = 174;
inline constexpr int Modregn2FraAegtefaelle = 175;
inline constexpr int Modregn2TilAegtefaelle = 176;
inline constexpr int ModregnAegtefaelle2 = 177;
inline constexpr int Modregn1MedEget = 178;
inline constexpr int ModregnTab849 = 179;
inline constexpr int ModregnTab849FraAegtefaelle = 180;
inline constexpr int ModregnTab849TilAegtefaelle = 181;
inline constexpr int ModregnTab890Med2 = 182;
inline constexpr int ModregnTab890Med1 = 183;
inline constexpr int ModregnTab890Fra2Aegtefaelle = 184;
inline constexpr int ModregnTab890Til2Aegtefaelle = 185;
inline constexpr int ModregnTab890Fra1Aegtefaelle = 186;
inline constexpr int ModregnTab890Til1Aegtefaelle = 187;
inline constexpr int ModregnTab329Felt502 = 188;
inline constexpr int ModregnTab329Felt504 = 189;
inline constexpr int ModregnTab329Felt502FraAegtefaelle = 190;
inline constexpr int ModregnTab329Felt504FraAegtefaelle = 191;
inline constexpr int Rest1EfterTab329 = 192;
inline constexpr int ModregnTab329Felt502TilAegtefaelle = 193;
inline constexpr int ModregnTab329Felt504TilAegtefaelle = 194;
inline constexpr int ModregnTab329IAlt = 195;
inline constexpr int Rest1EfterAegtefaelle1 = 196;
inline constexpr int Rest2EfterEget = 197;
inline constexpr int Rest1EfterUnderskud2 = 198;
inline constexpr int Rest2EfterAegtefaelle = 199;
inline constexpr int Rest1EfterAegtefaelleUnderskud2 = 200;
inline constexpr int Rest2EfterAegtefaelle2 = 201;
inline constexpr int Rest1EfterEget = 202;
inline constexpr int Rest1EfterTab849 = 203;
inline constexpr int Rest1EfterAegtefaelleTab849 = 204;
inline constexpr int Rest2EfterTab890 = 205;
inline constexpr int Rest1EfterTab890 = 206;
inline constexpr int Rest2EfterAegtefaelleTab890 = 207;
inline constexpr int Rest1EfterAegtefaelleTab890 = 209;
inline constexpr int Aktie1Rest = 210;
inline constexpr int Aktie2Rest = 211;
inline constexpr int Tab849Rest = 212;
inline constexpr int Tab890Rest = 213;
inline constexpr int AktieGrundlag = 214;
inline constexpr int NytAktieTab = 215;
inline constexpr int Felt0825Andel = 216;
inline constexpr int Felt0931Andel = 217;
inline constexpr int ForskerUnderskud = 218;
inline constexpr int ForskerGrundlag = 219;
inline constexpr int ForskerFordeling = 220;
inline constexpr int ForskerAndel = 221;
inline constexpr int ForskerAndelKopi = 222;
inline constexpr int ForskerUnderskud2 = 223;
inline constexpr int ForskerGrundlag2 = 224;
inline constexpr int ForskerFordeling2 = 225;
inline constexpr int ForskerAndel2 = 226;
inline constexpr int ForskerAndel2Kopi = 227;
inline constexpr int AMGrundlag232 = 228;
inline constexpr int AMBidrag232 = 229;
inline constexpr int Fradrag2546Til0258 = 232;
inline constexpr int AMBidrag258 = 233;
inline constexpr int Felt258Netto = 234;
inline constexpr int PensionsUdligningGrundlag = 235;
inline constexpr int Felt629OverLoft = 236;
inline constexpr int SamlevendeFradrag = 238;
inline constexpr int LoftGrundlagC = 241;
inline constexpr int LoftDelC = 242;
inline constexpr int LoftRestC = 243;
inline constexpr int AMJubilaeum = 246;
inline constexpr int JubilaeumNetto = 247;
// 107 to 110: the distribution of field 0465 over fields 0454, 0455 and 0576; 122 to 128: the foreign
// capital-pension parts.

// The groups that the statements and result windows show under a report text, by that text. Each is
// the amount its block's total takes in or leaves out beside the fields shown with it.
// The business contribution base before the amounts kept out of it (0874, 0331), and those amounts.
inline constexpr int SumPost10040 = VirkAMGrundlag2;
inline constexpr int SumPost10041 = VirkAMDifference;
// The compulsory foreign social contributions that personal income leaves out: those of the
// components not under the old exemption, then those under it.
inline constexpr int SumPost10052 = Sum097;
inline constexpr int SumPost10053 = Sum096;
// The debt-relief amount (field 0465) used against field 0454 and, valued, against field 0576.
inline constexpr int SumPost10070 = Sum107;
inline constexpr int SumPost10096 = Sum110;
// Contributions to field 0629 beyond the rate-pension ceiling, taxed as personal income.
inline constexpr int SumPost10264 = Felt629OverLoft;
// The spouse's discount on a free telephone, the name the results export gives it.
inline constexpr int FriTlfAegteFaelleRabat = SamlevendeFradrag;

}  // namespace sum
}  // namespace quarel::tax_calc
