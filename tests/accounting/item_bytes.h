#pragma once
// The stored records of the item classes of every area and of the securities program's holdings block,
// written byte by byte from their layouts with the version conditions spelled out. The values of each
// struct default to something other than the class's defaults, so that a field read from the wrong place,
// or not read, shows. v is the block version being read.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "accounting/acct_bytes.h"

namespace quarel::accounting::testbytes {

using Vals = std::vector<double>;

// The part-year pair of an item: two records above version 155, none up to it.
std::string DelAarPair(int v, int omregnMetode = 1);

// ---- income and deductions

struct LonIndk {
  Basis basis{};
  std::string tekst = "Loen";
  int skNr = 11;
  Vals indkomst{100, 90}, amBidrag{8, 7}, spBidrag{3, 2}, aSkat{30, 25};
  std::int32_t seNr = 12345678;
  int oplSedNr = 3, oplSedPkt = 4;
};
std::string LonIndkRecord(int v, const LonIndk& l = {});

struct SoIndk {
  LonIndk lon{};
  double dage = 180;
  Vals indkomstTilFradrag{50, 40};
};
std::string SoIndkRecord(int v, const SoIndk& s = {});

struct PersGoder {
  Basis basis{};
  std::string tekst = "Bil";
  Vals indkomst{60, 55};
  std::int32_t seNr = 222;
  int oplSedNr = 5, oplSedPkt = 6;
};
std::string PersGoderRecord(int v, const PersGoder& p = {});

struct JubiIndk {
  Basis basis{};
  std::string tekst = "Jubilaeum";
  Vals indkomst{20, 10}, pension{4, 3}, ting{2, 1};
  std::int32_t seNr = 333;
  int oplSedNr = 7, oplSedPkt = 8, gammelRegel = 1, fType = 3;
};
std::string JubiIndkRecord(int v, const JubiIndk& j = {});

struct Fradr {
  Basis basis{};
  std::string tekst = "Fradrag";
  int skNr = 51;
  Vals indkomst{9, 8};
  std::int32_t seNr = 444;
  std::string kontoNr = "K1";
  int kapRegNotPriv = 1, vurdPrin = 3;
};
std::string FradrRecord(int v, const Fradr& f = {});

// ---- shares, assets, depreciation, pension savings

struct Afskrivning {
  Basis basis{};
  std::string tekst = "Genvundet";
  Vals indkomst{15, 14};
  std::int32_t seNr = 555;
};
std::string AfskrivningRecord(int v, const Afskrivning& a = {});

struct PensOpspar {
  Basis basis{};
  std::string tekst = "Pension";
  Vals beloebA{1, 2}, beloebB{3, 4};
  std::int32_t nummer = 9;
  std::string tekst2 = "Anden";
};
std::string PensOpsparRecord(int v, const PensOpspar& p = {});

struct TilAfg {
  Basis basis{};
  std::string tekst = "Tilgang";
  Vals tal{5, 4};
};
std::string TilAfgRecord(int v, const TilAfg& t = {});

struct Anpart {
  Basis basis{};
  std::string tekst = "Anpart";
  int andel1 = 60, fType = 2, princip = 2;
  std::int32_t seNr = 666;
  std::string anpartNr = "A7";
  // Formue, Underskud, Resultat, Udlodning, Indskud, Bevaegelse, ResOphoer.
  std::array<Vals, 7> tal{Vals{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}};
  std::string bevList{};  // empty: a list of one line
  int bevSpecBool = 1;
};
std::string AnpartRecord(int v, const Anpart& a = {});

struct Aktiv {
  Basis basis{};
  std::string tekst = "Bil";
  int andel1 = 70;
  std::string regNr = "AB12345";
  // Formue to EjSKGevTab, the eleven pairs in layout order.
  std::array<Vals, 11> tal{Vals{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12},
                           {13, 14},   {15, 16}, {17, 18}, {19, 20}, {21, 22}};
  int kapBevSpecBool = 1, tilAfgSpecBool = 1, driftUdgSpecBool = 1;
  std::array<std::string, 3> lists{};  // TilAfgListe, KapBevListe, DriftUdgListe; empty: one line each
  int totalSalgBool1 = 1, totalSalgBool2 = 1;
};
std::string AktivRecord(int v, const Aktiv& a = {});

// ---- loans

// TPriOptagObj (11082) or TPriIndfriObj (11084): three pairs, one double each up to version 115.
std::string PriPartRecord(int v, int regId, const std::array<Vals, 3>& tal = {Vals{1, 2}, {3, 4}, {5, 6}});

struct Kurs {
  Basis basis{};
  int princip = 2, vurdPrin = 2;
  Vals restGaeld{10, 11, 12}, kurs{95, 96}, kursValue{13, 14, 15};
};
std::string KursRecord(int v, const Kurs& k = {});

std::string PriKreditRecord(int v, const std::array<Vals, 3>& tal = {Vals{7, 8}, {9, 10}, {11, 12}});

struct Prioritet {
  Basis basis{};
  std::string tekst = "Realkreditlaan";
  int andel1 = 50, fType = 2;
  Vals formue{1000, 900, 800}, rente{40, 35}, andenKap{3, 2};
  std::int32_t regNr = 1234;
  std::string kontoNr = "9876";
  int optagSpec = 1, indfriSpec = 1, kursSpec = 1, kreditSpec = 1;
  std::string optag{}, indfri{}, kurs{}, kredit{};  // empty: the record of the version with the struct's values
};
std::string PrioritetRecord(int v, const Prioritet& p = {});

// ---- securities

struct VPapirTilAfg {
  Basis basis{};
  std::string tekst = "Koeb";
  std::int32_t dato = 151500;
  int princip = 2;
  double nominel = 10, kurs = 101, kursValue = 1010, kurtage = 5, handOmk = 1, handRenter = 2;
  int ident = 1;
};
std::string VPapirTilAfgRecord(int v, int regId, const VPapirTilAfg& t = {});

struct VPapir {
  Basis basis{};
  std::string tekst = "Papir";
  int andel1 = 80, fType = 2, princip = 2;
  std::int32_t regNr = 777;
  std::string kontoNr = "D1", fondsKode = "DK0010";
  Vals nominel{100, 90}, kurs{110, 105, 100};
  // KursValue to KursRegBehold, the nine pairs in layout order.
  std::array<Vals, 9> tal{Vals{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}};
  std::string tilAfgListe = List();
  int tilAfgSpecBool = 1, fraQVAnl = 1, papirType = 3, vurdPrincip = 2;
};
// The subclass's own pairs, in layout order, follow the base's fields.
std::string ObligationRecord(int v, const VPapir& p = {}, const std::array<Vals, 3>& own = {Vals{21, 22}, {23, 24}, {25, 26}});
std::string AktieRecord(int v, const VPapir& p = {},
                        const std::array<Vals, 7>& own = {Vals{31, 32}, {33, 34}, {35, 36}, {37, 38}, {39, 40}, {41, 42}, {43, 44}});
std::string PanteBrevRecord(int v, const VPapir& p = {}, const std::array<Vals, 2>& own = {Vals{51, 52}, {53, 54}});
// The thirteen pairs in declaration order (AktIndGev ... EjSKUdlod, AktIndUdlodEjUSkat, KapIndUdlodEjUSkat,
// EjSkUdlodEjUSkat, the three 25 pairs); the record stores AktIndUdlodEjUSkat after the 25 pairs.
std::string InvesteringRecord(int v, const VPapir& p = {}, const std::array<Vals, 13>& own = {
    Vals{61, 62}, {63, 64}, {65, 66}, {67, 68}, {69, 70}, {71, 72}, {73, 74}, {75, 76}, {77, 78}, {79, 80},
    {81, 82}, {83, 84}, {85, 86}});
std::string VPapirRecord(int v, const VPapir& p = {});

// ---- property

struct AnskSalg {
  Basis basis{};
  Vals anskafSum{1, 2, 3}, tilAfgang{4, 5};
  int tilAfgSpecBool = 1;
  Vals salgSum{6, 7}, profitTilSK{8, 9};
  int specBool = 1;
  std::string tilAfgListe{};  // empty: a list of one line
  double profit = 10;
};
std::string AnskSalgRecord(int v, const AnskSalg& a = {});

std::string EgenlejRecord(int v, const Vals& beloebA = {1, 2}, const Vals& beloebB = {3, 4}, int valg = 5);

// TUdlejIndtaegtObj; with ejFradragBool >= 0 TUdlejUdgiftObj.
std::string UdlejLinjeRecord(int v, const std::string& tekst = "Leje", const Vals& tal = {12, 11},
                             int ejFradragBool = -1);

struct Udlej {
  Basis basis{};
  std::string indtaegtList{}, udgiftList{};  // empty: a list of one line each
  Vals bundFradrag{1, 2}, restFradrag{3, 4};
  int bundFraBool1 = 0, bundFraBool2 = 0;
  Vals indtaegtSum{5, 6}, udgiftSKSum{7, 8}, udgiftEjSKSum{9, 10};
};
std::string UdlejRecord(int v, const Udlej& u = {});

struct Ejendom {
  Basis basis{};
  std::string tekst = "Sommerhus";
  int andel1 = 40, fType = 2, princip = 3;
  Vals vurdering{500, 450, 400};
  std::string dropped = std::string(16, '\x11');  // before version 140
  Vals skEjdFradrag{6, 5};
  int udlejBool = 1;
  std::string ejdNr = "E42";
  std::string egenlej{}, anskSalg{}, udlej{};  // empty: the record of the version with the struct's values
};
std::string EjendomRecord(int v, const Ejendom& e = {});

// ---- bank, cash and other capital

std::string BankRntRecord(int v, const std::string& tekst = "Renter", const Vals& indtaegt = {3, 2},
                          const Vals& udgift = {1, 4});

struct BankMlm {
  Basis basis{};
  std::string tekst = "Loenkonto";
  int andel1 = 30, fType = 2;
  Vals formue{300, 200, 100}, nettoRente{2, 1};
  int renteSpecBool = 1;
  std::int32_t regNr = 1551;
  std::string kontoNr = "123456";
  std::string bankRnt{};  // empty: the record of the version
};
std::string BankMlmRecord(int v, const BankMlm& b = {});

struct Kontant {
  Basis basis{};
  std::string tekst = "Kontant";
  int andel1 = 90;
  Vals tal{7, 6, 5};
};
std::string KontantRecord(int v, const Kontant& k = {});

struct Ubeskattet {
  Kontant kontant{};
  Vals afgift{2, 1};
  std::int32_t seNr = 888;
  int oplSedNr = 9, oplSedPkt = 1, vurdPrin = 2;
};
std::string UbeskattetRecord(int v, const Ubeskattet& u = {});

struct DivKap {
  Kontant kontant{};
  Vals rente{3, 4};
  std::int32_t regNr = 99;
  std::string kontoNr = "G1";
  int princip = 1, id = 5, fType = 3;
};
std::string DivKapRecord(int v, const DivKap& d = {});

// ---- a customer with a line of every class, in the lists that hold them; the classes that no list is
// meant for (the base line, the old foreign record, pension savings) stand in the consumption list.
Customer EveryClassCustomer(int v);

// ---- the securities program's holdings block

struct APAktie {
  std::string tekst = "Novo", regNr = "1234", kontoNr = "K9", fondsKode = "DK0060";
  double andel = 62.5;
  int fType = 2;
  std::array<double, 33> tal{};
  double dropped1 = 991, dropped2 = 992;
  int ekstraFlag = 1;
};
std::string APAktieRecord(int version, const APAktie& a = {});

struct APObligation {
  std::string tekst = "Stat", regNr = "55", kontoNr = "K8", fondsKode = "DK0009";
  double andel = 100;
  int fType = 1;
  std::array<double, 29> tal{};
};
std::string APObligationRecord(const APObligation& o = {});

struct APInvBevis {
  std::string tekst = "Invest", regNr = "66", kontoNr = "K7", fondsKode = "DK0016";
  double andel = 50;
  int papirType = 2;
  std::array<double, 41> tal{};
  std::array<double, 6> dropped{1, 2, 3, 4, 5, 6};
  int ekstraByte = 7, fType = 4;
};
std::string APInvBevisRecord(int version, const APInvBevis& i = {});

// The bookmark header and the block record as the securities program stores them under "ANLAEG2PR".
std::string Anlaeg2PRBlock(int version, const std::vector<std::string>& aktier = {},
                           const std::vector<std::string>& invBeviser = {},
                           const std::vector<std::string>& obligationer = {});

}  // namespace quarel::accounting::testbytes
