/*
 * Writes stored accounting items as byte strings, which tests hand to the reading code or compare
 * with what it saves. An item's record is its type id, the common line fields and then its own
 * fields in stored order, with comparisons on v deciding which fields a version holds. Helpers
 * that write no id let related records share a layout. Several composite records accept ready-made
 * bytes for their parts and build a default of the same version when the string is empty. No state
 * is kept between calls, so the order of the concatenations is the layout itself, and moving one
 * term shifts the fields behind it.
 */
#include "accounting/item_bytes.h"

#include "customer_data/prvd_test_util.h"

namespace quarel::accounting::testbytes {
namespace {

// Three columns above version 155, two up to it.
std::string Triple(int v, const Vals& values) { return Cols(values, v > 155 ? 3 : 2); }
// Stays at two columns whatever the version; amounts that gain a third column go through Triple
// instead.
std::string Pair(const Vals& values) { return Cols(values, 2); }

// An empty string stands for "use the default line", so a test that wants a stored list without
// lines has to pass the bytes of such a list, not "".
std::string OneLine(const std::string& list, const std::string& line) { return list.empty() ? List({line}) : list; }

}  // namespace

// The boundary is exclusive: 155 gives no bytes, 156 gives two records with the same conversion
// method. Callers can therefore append the result without a version test of their own.
std::string DelAarPair(int v, int omregnMetode) {
  return v > 155 ? DelAarRecord(v, omregnMetode) + DelAarRecord(v, omregnMetode) : "";
}

// ---- income and deductions

namespace {
// SPBidrag is absent only in version 100.
std::string LonIndkFields(int v, const LonIndk& l) {
  // Writes no type id, because the records 11020 and 11022 both start with these fields and put
  // their own id in front. The part-year pair closes the shared part, so whatever a caller appends
  // comes after it.
  std::string s = BasisFields(v, l.basis) + Text(l.tekst) + U16(l.skNr) + Pair(l.indkomst) + Pair(l.amBidrag);
  if (v != 100) s += Pair(l.spBidrag);
  return s + Pair(l.aSkat) + I32(l.seNr) + U16(l.oplSedNr) + U8(l.oplSedPkt) + DelAarPair(v);
}
}  // namespace

std::string LonIndkRecord(int v, const LonIndk& l) { return U16(11020) + LonIndkFields(v, l); }

// Dage always, IndkomstTilFradrag from 150.
std::string SoIndkRecord(int v, const SoIndk& s) {
  // Dage follows the part-year pair that ends the shared fields. Version 150 thus stores Dage and
  // IndkomstTilFradrag with no part-year records, while 156 has the two records first.
  return U16(11022) + LonIndkFields(v, s.lon) + D(s.dage) + (v >= 150 ? Pair(s.indkomstTilFradrag) : "");
}

std::string PersGoderRecord(int v, const PersGoder& p) {
  // No part-year pair here, unlike the wage records, and no version test beyond what BasisFields
  // does with v.
  return U16(11024) + BasisFields(v, p.basis) + Text(p.tekst) + Pair(p.indkomst) + I32(p.seNr) + U16(p.oplSedNr) +
         U8(p.oplSedPkt);
}

// GammelRegel not in 100 to 125; FType from 210.
std::string JubiIndkRecord(int v, const JubiIndk& j) {
  std::string s = U16(11026) + BasisFields(v, j.basis) + Text(j.tekst) + Pair(j.indkomst) + Pair(j.pension) +
                  Pair(j.ting) + I32(j.seNr) + U16(j.oplSedNr) + U8(j.oplSedPkt);
  // The two tests are independent and run in layout order: 125 ends at OplSedPkt, 205 adds
  // GammelRegel, and 210 adds FType behind it.
  if (v >= 130) s += U8(j.gammelRegel);
  if (v >= 210) s += U8(j.fType);
  return s;
}

// KapRegNotPriv from 150, VurdPrin above 214, part-year objects above 155.
std::string FradrRecord(int v, const Fradr& f) {
  std::string s = U16(11030) + BasisFields(v, f.basis) + Text(f.tekst) + U16(f.skNr) + Pair(f.indkomst) +
                  I32(f.seNr) + Text(f.kontoNr);
  if (v >= 150) s += U8(f.kapRegNotPriv);
  // Version 214 still lacks this byte and 215 has it. It stands between KapRegNotPriv and the
  // part-year pair, so the pair moves by one byte between those versions.
  if (v > 214) s += U8(f.vurdPrin);
  return s + DelAarPair(v);
}

// ---- shares, assets, depreciation, pension savings

std::string AfskrivningRecord(int v, const Afskrivning& a) {
  // SeNr ends the record at any version; there is no part-year pair to append.
  return U16(11034) + BasisFields(v, a.basis) + Text(a.tekst) + Pair(a.indkomst) + I32(a.seNr);
}

std::string PensOpsparRecord(int v, const PensOpspar& p) {
  return U16(11032) + BasisFields(v, p.basis) + Text(p.tekst) + Pair(p.beloebA) + Pair(p.beloebB) + I32(p.nummer) +
         Text(p.tekst2);
}

std::string TilAfgRecord(int v, const TilAfg& t) { return U16(11052) + BasisFields(v, t.basis) + Text(t.tekst) + Pair(t.tal); }

// The line list stands before its flag.
std::string AnpartRecord(int v, const Anpart& a) {
  std::string s = U16(11074) + BasisFields(v, a.basis) + Text(a.tekst) + U8(a.andel1) + U8(a.fType) + U8(a.princip) +
                  I32(a.seNr) + Text(a.anpartNr);
  for (const Vals& pair : a.tal) s += Pair(pair);
  // The default line is built with the same v as its owner, since the nested record's common
  // fields depend on the version too.
  return s + OneLine(a.bevList, TilAfgRecord(v)) + U8(a.bevSpecBool) + DelAarPair(v);
}

// TotalSalgBool: none up to 155, column 1 from 156 to 165, both above 165; part-year objects above 155.
std::string AktivRecord(int v, const Aktiv& a) {
  std::string s = U16(11073) + BasisFields(v, a.basis) + Text(a.tekst) + U8(a.andel1) + Text(a.regNr);
  for (const Vals& pair : a.tal) s += Pair(pair);
  s += U8(a.kapBevSpecBool) + U8(a.tilAfgSpecBool) + U8(a.driftUdgSpecBool);
  // The three flags are already written, so here the lists follow their flags, the reverse of the
  // order in AnpartRecord. An empty element is replaced separately, so a test can set one list and
  // leave the other two at their default line.
  for (const std::string& list : a.lists) s += OneLine(list, TilAfgRecord(v));
  // The higher limit has to be tested first: 170 is also above 155 and would otherwise get one
  // byte instead of two.
  if (v > 165)
    s += U8(a.totalSalgBool1) + U8(a.totalSalgBool2);
  else if (v > 155)
    s += U8(a.totalSalgBool1);
  return s + DelAarPair(v);
}

// ---- loans

std::string PriPartRecord(int v, int regId, const std::array<Vals, 3>& tal) {
  // Two classes share this layout and differ in the id alone, hence the regId parameter. With the
  // default amounts an oldest version stores 1, 3, 5 and a later one 1, 2, 3, 4, 5, 6.
  std::string s = U16(regId) + BasisFields(v);
  for (const Vals& pair : tal) s += Oldest(v) ? D(pair[0]) : Pair(pair);
  return s;
}

// The rate keeps two columns while the debt and the value around it widen. With the defaults,
// version 150 stores 10, 11, 95, 96, 13, 14 and version 205 stores 10, 11, 12, 95, 96, 13, 14, 15.
std::string KursRecord(int v, const Kurs& k) {
  return U16(11086) + BasisFields(v, k.basis) + U8(k.princip) + U8(k.vurdPrin) + Triple(v, k.restGaeld) +
         Pair(k.kurs) + Triple(v, k.kursValue);
}

// Full pairs even in the oldest versions, where the raising and redemption parts shrink to one
// double each. It is also the one of the four loan parts with a part-year pair.
std::string PriKreditRecord(int v, const std::array<Vals, 3>& tal) {
  return U16(11088) + BasisFields(v) + Pair(tal[0]) + Pair(tal[1]) + Pair(tal[2]) + DelAarPair(v);
}

// Formue three columns above 155; AndenKap from 210; the four parts each after its flag.
std::string PrioritetRecord(int v, const Prioritet& p) {
  std::string s = U16(11081) + BasisFields(v, p.basis) + Text(p.tekst) + U8(p.andel1) + U8(p.fType) +
                  Triple(v, p.formue) + Pair(p.rente);
  if (v >= 210) s += Pair(p.andenKap);
  s += I32(p.regNr) + Text(p.kontoNr);
  // Each flag is written whether its part is given or defaulted. An empty string selects a default
  // record of version v, so it cannot express a loan without that part.
  s += U8(p.optagSpec) + (p.optag.empty() ? PriPartRecord(v, 11082) : p.optag);
  s += U8(p.indfriSpec) + (p.indfri.empty() ? PriPartRecord(v, 11084) : p.indfri);
  s += U8(p.kursSpec) + (p.kurs.empty() ? KursRecord(v) : p.kurs);
  s += U8(p.kreditSpec) + (p.kredit.empty() ? PriKreditRecord(v) : p.kredit);
  // The loan's own pair comes directly after the credit part, which ends in a pair itself. Above
  // 155 a default loan therefore closes with four part-year records, the first two belonging to
  // the credit part.
  return s + DelAarPair(v);
}

// ---- securities

std::string VPapirTilAfgRecord(int v, int regId, const VPapirTilAfg& t) {
  return U16(regId) + BasisFields(v, t.basis) + Text(t.tekst) + I32(t.dato) + U8(t.princip) + D(t.nominel) +
         D(t.kurs) + D(t.kursValue) + D(t.kurtage) + D(t.handOmk) + D(t.handRenter) + U8(t.ident);
}

namespace {
// FraQVAnl not in 100 to 120; PapirType and VurdPrincip, stored last, from 180.
std::string VPapirFields(int v, const VPapir& p) {
  // Shared start of the five security records, without an id. The rate has three columns at any
  // version, so it calls Cols directly rather than Triple, which would drop the third up to 155.
  std::string s = BasisFields(v, p.basis) + Text(p.tekst) + U8(p.andel1) + U8(p.fType) + U8(p.princip) +
                  I32(p.regNr) + Text(p.kontoNr) + Text(p.fondsKode) + Pair(p.nominel) + Cols(p.kurs, 3);
  for (const Vals& pair : p.tal) s += Pair(pair);
  // The list is copied as given, with no default line: the struct starts with List(), and an empty
  // string would leave the list out of the record altogether.
  s += p.tilAfgListe + U8(p.tilAfgSpecBool);
  if (v >= 125) s += U8(p.fraQVAnl);
  if (v >= 180) s += U8(p.papirType) + U8(p.vurdPrincip);
  return s;
}

// Counts pairs, not records: arrays = 3 gives six part-year records above version 155 and no bytes
// up to it.
std::string DelAarPairs(int v, int arrays) {
  std::string s;
  for (int i = 0; i < arrays; ++i) s += DelAarPair(v);
  return s;
}
}  // namespace

std::string VPapirRecord(int v, const VPapir& p) { return U16(11075) + VPapirFields(v, p); }

// The own pairs start after the base's last field, so from 180 they stand behind PapirType and
// VurdPrincip.
std::string ObligationRecord(int v, const VPapir& p, const std::array<Vals, 3>& own) {
  return U16(11076) + VPapirFields(v, p) + Pair(own[0]) + Pair(own[1]) + Pair(own[2]) + DelAarPairs(v, 3);
}

// UdbytteMed25 from 140.
std::string AktieRecord(int v, const VPapir& p, const std::array<Vals, 7>& own) {
  std::string s = U16(11077) + VPapirFields(v, p);
  // Six pairs are common to all versions; the seventh is held back for the test on 140.
  for (std::size_t i = 0; i < 6; ++i) s += Pair(own[i]);
  if (v >= 140) s += Pair(own[6]);
  return s + DelAarPairs(v, 2);
}

std::string PanteBrevRecord(int v, const VPapir& p, const std::array<Vals, 2>& own) {
  return U16(11078) + VPapirFields(v, p) + Pair(own[0]) + Pair(own[1]) + DelAarPairs(v, 2);
}

// The first seven pairs always; KapIndUdlodEjUSkat and EjSkUdlodEjUSkat from 135; the three 25 pairs from
// 140; AktIndUdlodEjUSkat from 190, after them.
std::string InvesteringRecord(int v, const VPapir& p, const std::array<Vals, 13>& own) {
  std::string s = U16(11079) + VPapirFields(v, p);
  // The indexes follow the declaration order, not the stored order. Version 190 writes 0 to 6,
  // then 8 to 12, then 7, while 135 stops after 9 and 140 after 12. Index 7 has to stay last, or
  // the pairs from 8 on would be read into the wrong fields.
  for (std::size_t i = 0; i < 7; ++i) s += Pair(own[i]);
  if (v >= 135) s += Pair(own[8]) + Pair(own[9]);
  if (v >= 140) s += Pair(own[10]) + Pair(own[11]) + Pair(own[12]);
  if (v >= 190) s += Pair(own[7]);
  return s + DelAarPairs(v, 3);
}

// ---- property

// AnskafSum three columns above 155; SalgSum and ProfitTilSK one double each in 100 to 115.
std::string AnskSalgRecord(int v, const AnskSalg& a) {
  std::string s = U16(11044) + BasisFields(v, a.basis) + Triple(v, a.anskafSum) + Pair(a.tilAfgang) +
                  U8(a.tilAfgSpecBool);
  // For an oldest version the defaults give 6 and 8, this year's column of each amount; later ones
  // store 6, 7, 8, 9. Profit further down is a single double in both cases.
  s += Oldest(v) ? D(a.salgSum[0]) + D(a.profitTilSK[0]) : Pair(a.salgSum) + Pair(a.profitTilSK);
  return s + U8(a.specBool) + OneLine(a.tilAfgListe, TilAfgRecord(v)) + D(a.profit) + DelAarPair(v);
}

std::string EgenlejRecord(int v, const Vals& beloebA, const Vals& beloebB, int valg) {
  return U16(11042) + BasisFields(v) + Pair(beloebA) + Pair(beloebB) + U8(valg);
}

std::string UdlejLinjeRecord(int v, const std::string& tekst, const Vals& tal, int ejFradragBool) {
  // The sign of ejFradragBool chooses the class: -1 writes 11048 without the flag, while 0 is a
  // real value and writes 11050 with a zero byte. The flag goes behind the part-year pair.
  std::string s = U16(ejFradragBool >= 0 ? 11050 : 11048) + BasisFields(v) + Text(tekst) + Pair(tal) + DelAarPair(v);
  if (ejFradragBool >= 0) s += U8(ejFradragBool);
  return s;
}

// BundFraBool one byte in 100 to 115.
std::string UdlejRecord(int v, const Udlej& u) {
  // The default expense line gets its own text, amounts and flag, so that income and expense lists
  // read in the wrong order would differ.
  std::string s = U16(11046) + BasisFields(v, u.basis) + OneLine(u.indtaegtList, UdlejLinjeRecord(v)) +
                  OneLine(u.udgiftList, UdlejLinjeRecord(v, "Udgift", {4, 3}, 1)) + Pair(u.bundFradrag) +
                  Pair(u.restFradrag);
  s += Oldest(v) ? U8(u.bundFraBool1) : U8(u.bundFraBool1) + U8(u.bundFraBool2);
  return s + Pair(u.indtaegtSum) + Pair(u.udgiftSKSum) + Pair(u.udgiftEjSKSum);
}

// Below 140: 16 dropped bytes after the valuations and an owner-occupied record after EjdNr;
// SKEjdFradrag from 145; valuations three columns and part-year objects above 155.
std::string EjendomRecord(int v, const Ejendom& e) {
  std::string s = U16(11040) + BasisFields(v, e.basis) + Text(e.tekst) + U8(e.andel1) + U8(e.fType) + U8(e.princip) +
                  Triple(v, e.vurdering);
  // Versions 140 to 144 have neither the dropped bytes nor SKEjdFradrag. For example, 135 stores
  // the 16 bytes, 140 goes straight to UdlejBool, and 145 stores the pair in between.
  if (v < 140) s += e.dropped;
  if (v >= 145) s += Pair(e.skEjdFradrag);
  s += U8(e.udlejBool) + Text(e.ejdNr);
  if (v < 140) s += e.egenlej.empty() ? EgenlejRecord(v) : e.egenlej;
  s += e.anskSalg.empty() ? AnskSalgRecord(v) : e.anskSalg;
  s += e.udlej.empty() ? UdlejRecord(v) : e.udlej;
  return s + DelAarPair(v);
}

// ---- bank, cash and other capital

std::string BankRntRecord(int v, const std::string& tekst, const Vals& indtaegt, const Vals& udgift) {
  // Two part-year pairs, one after the other, make four records above 155.
  return U16(11062) + BasisFields(v) + Text(tekst) + Pair(indtaegt) + Pair(udgift) + DelAarPair(v) + DelAarPair(v);
}

// Formue three columns above 155; the account's own part-year objects are never stored.
std::string BankMlmRecord(int v, const BankMlm& b) {
  // The interest record comes last and brings its own four part-year records above 155, so such
  // records do occur in an account's bytes although none belong to the account.
  return U16(11060) + BasisFields(v, b.basis) + Text(b.tekst) + U8(b.andel1) + U8(b.fType) + Triple(v, b.formue) +
         Pair(b.nettoRente) + U8(b.renteSpecBool) + I32(b.regNr) + Text(b.kontoNr) +
         (b.bankRnt.empty() ? BankRntRecord(v) : b.bankRnt);
}

namespace {
// Common start of records 11070, 11071 and 11072, written without an id so that each can put its
// own in front.
std::string KontantFields(int v, const Kontant& k) {
  return BasisFields(v, k.basis) + Text(k.tekst) + U8(k.andel1) + Triple(v, k.tal);
}
}  // namespace

std::string KontantRecord(int v, const Kontant& k) { return U16(11070) + KontantFields(v, k); }

// VurdPrin, the last field, above 174.
std::string UbeskattetRecord(int v, const Ubeskattet& u) {
  return U16(11071) + KontantFields(v, u.kontant) + Pair(u.afgift) + I32(u.seNr) + U16(u.oplSedNr) +
         U8(u.oplSedPkt) + (v > 174 ? U8(u.vurdPrin) : "");
}

// Princip and Id from 150, FType above 215, part-year objects above 155.
std::string DivKapRecord(int v, const DivKap& d) {
  std::string s = U16(11072) + KontantFields(v, d.kontant) + Pair(d.rente) + I32(d.regNr) + Text(d.kontoNr);
  // Both bytes come before FType, and the part-year pair follows whichever of the three are
  // stored: 150 has two bytes and no pair, 216 has three bytes and the pair.
  if (v >= 150) s += U8(d.princip) + U8(d.id);
  if (v > 215) s += U8(d.fType);
  return s + DelAarPair(v);
}

// ---- a customer with a line of every class

Customer EveryClassCustomer(int v) {
  const Basis basis{.bilagNr = 5, .note = StringList({{"note", ""}}), .noteBool = 1, .transfered = 1, .finished = 1};
  Customer c;
  c.kundeNavn = "Alle klasser";
  // Persons are filled at index 1 and 2 with the same content; index 0 is left as Customer creates
  // it.
  for (int p = 1; p <= 2; ++p) {
    Person person;
    person.incomeLists = {List({LonIndkRecord(v, {.basis = basis})}), List({SoIndkRecord(v)}),
                          List({PersGoderRecord(v, {.basis = basis})}), List({JubiIndkRecord(v)})};
    person.forskudt = ForskudtRecord(v, {.indkomst = 1, .amBidrag = 2, .spBidrag = 3, .jubi = 4, .seNr = 5,
                                         .jubiGammel = 6, .forskerLoen = 7, .forskerJubi = 8});
    person.lignFradr = List({FradrRecord(v, {.basis = basis})});
    // The flag differs from the 1 in the other deduction list, so from version 150 the two lists
    // can be told apart.
    person.persFradr = List({FradrRecord(v, {.kapRegNotPriv = 0})});
    person.afskrivning = List({AfskrivningRecord(v, {.basis = basis})});
    c.persons[static_cast<std::size_t>(p)] = PersonRecord(v, person);
  }
  const VPapir papir{.basis = basis};
  VPapir bond = papir;
  // Mixes the bond movement id 11106 with the general id 11080 in one list, so a reader has to
  // choose the class per line, not per list.
  bond.tilAfgListe = List({VPapirTilAfgRecord(v, 11106, {.ident = 2}), VPapirTilAfgRecord(v, 11080, {.ident = 0})});
  VPapir share = papir;
  share.tilAfgListe = List({VPapirTilAfgRecord(v, 11105)});
  VPapir deed = papir;
  deed.tilAfgListe = List({VPapirTilAfgRecord(v, 11107, {.ident = 3})});
  VPapir fund = papir;
  fund.tilAfgListe = List({VPapirTilAfgRecord(v, 11108, {.ident = 4})});
  // The lists are placed by position, so inserting or swapping an entry moves lines to another
  // area.
  c.areaLists = {
      List({EjendomRecord(v, {.basis = basis})}),
      List({BankMlmRecord(v, {.basis = basis})}),
      List({KontantRecord(v, {.basis = basis})}),
      List({DivKapRecord(v)}),
      List({DivKapRecord(v, {.kontant = {.basis = basis}, .princip = 2, .id = 0})}),
      List({UbeskattetRecord(v, {.kontant = {.basis = basis}})}),
      List({KontantRecord(v, {.tekst = "Forbrug"}), BasisRecord(v, basis), customer_data::testutil::LE16(11010) +
                                                                                U8(2) + U8(3) + "DKK" + D(1) + D(2),
            PensOpsparRecord(v, {.basis = basis})}),
      List({AnpartRecord(v, {.basis = basis})}),
      List({PrioritetRecord(v, {.basis = basis})}),
      List({ObligationRecord(v, bond), VPapirRecord(v, papir)}),
      List({AktieRecord(v, share)}),
      List({PanteBrevRecord(v, deed)}),
      List({InvesteringRecord(v, fund)}),
      List({AktivRecord(v, {.basis = basis})}),
  };
  // The customer's own lines, where the version stores them.
  c.virkTalListe = List({VirkTalRecord(v, {.basis = basis})});
  c.henlagtListe = List({HenlagRecord(v, {.basis = basis})});
  c.indkUdlignList = List({IndkUdlignRecord(v, {.basis = basis})});
  c.korrektion214 = List({KorrektionRecord(v, {.basis = basis})});
  // The text sets this line apart from the one in the 214 list, which would otherwise use the same
  // class and default text.
  c.korrektion502 = List({KorrektionRecord(v, {.tekst = "502"})});
  return c;
}

// ---- the securities program's holdings block

std::string APAktieRecord(int version, const APAktie& a) {
  std::string s = U16(15120) + Text(a.tekst) + D(a.andel) + Text(a.regNr) + Text(a.kontoNr) + Text(a.fondsKode) +
                  U8(a.fType);
  for (const double t : a.tal) s += D(t);
  if (version >= 350 && version < 430) s += D(a.dropped1) + D(a.dropped2);
  if (version >= 410) s += U16(a.ekstraFlag);
  return s;
}

// Takes no version, since no field depends on one. FType stands before the three texts here, but
// after them in the share record.
std::string APObligationRecord(const APObligation& o) {
  std::string s = U16(15130) + Text(o.tekst) + D(o.andel) + U8(o.fType) + Text(o.regNr) + Text(o.kontoNr) +
                  Text(o.fondsKode);
  for (const double t : o.tal) s += D(t);
  return s;
}

// PapirType and Tal[9..10] from 410, Tal[15..18] from 300, six dropped doubles from 350 below 430,
// EkstraByte from 350, FType from 420.
std::string APInvBevisRecord(int version, const APInvBevis& i) {
  std::string s = U16(15140) + Text(i.tekst) + D(i.andel) + Text(i.regNr) + Text(i.kontoNr) + Text(i.fondsKode);
  if (version >= 410) s += U8(i.papirType);
  // Skipped indexes leave no gap; the next amount moves up. That gives 35 doubles below 300, 39
  // from 300 to 409, and all 41 from 410.
  for (std::size_t k = 0; k < 41; ++k) {
    if ((k == 9 || k == 10) && version < 410) continue;
    if (k >= 15 && k <= 18 && version < 300) continue;
    s += D(i.tal[k]);
  }
  if (version >= 350 && version < 430)
    for (const double d : i.dropped) s += D(d);
  if (version >= 350) s += U8(i.ekstraByte);
  if (version >= 420) s += U8(i.fType);
  return s;
}

// The bookmark header: 131, Version, the four texts, the writing program's version and the time written.
std::string Anlaeg2PRBlock(int version, const std::vector<std::string>& aktier,
                           const std::vector<std::string>& invBeviser, const std::vector<std::string>& obligationer) {
  // The writing program's version stays 4.30 and 430 whatever block version is asked for; the
  // layout follows the second field alone.
  const std::string header = U16(131) + I32(version) + Text("ANLAEG2PR") + Text("QVANL") + Text("Beholdninger") +
                             Text("4.30") + I32(430) + D(41000.5);
  // The records arrive as finished bytes, so the caller must have built them with the same version
  // as the header. The lists are stored as shares, investment certificates, bonds, which is also
  // the parameter order.
  return header + customer_data::testutil::DataBlockRecord(15150, "ANLAEG2PR", 0,
                                                           List(aktier) + List(invBeviser) + List(obligationer));
}

}  // namespace quarel::accounting::testbytes
