/*
 * Builds stored records as byte strings, each larger record a concatenation of smaller ones, and
 * goes the other way too: it cuts a container file back into its blocks and reads a record through
 * the accounting loader. The version passed in decides which fields are written. Nothing marks an
 * absent field, so one condition or one field out of order shifts all the bytes after it. The
 * scopes at the end swap shared values for a while and put the old ones back.
 */
#include "accounting/acct_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "accounting/obj_loader.h"
#include "base/strm_test_util.h"
#include "customer_data/prvd_header.h"
#include "customer_data/prvd_test_util.h"

namespace quarel::accounting::testbytes {

// Only the low byte is kept: 256 writes 00 and -1 writes FF.
std::string U8(int v) { return std::string(1, static_cast<char>(v & 0xFF)); }
std::string U16(int v) { return customer_data::testutil::LE16(v); }
std::string I32(std::int64_t v) { return customer_data::testutil::LE32(v); }

std::string D(double v) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &v, 8);  // the test machine is little-endian like the file
  return s;
}

// at() throws when fewer than n values are given. Values beyond n are left out, which is how
// HenlagRecord drops the third column up to version 155.
std::string Cols(const std::vector<double>& values, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += D(values.at(i));
  return s;
}

std::string Text(const std::string& bytes) { return U16(112) + I32(static_cast<std::int64_t>(bytes.size())) + bytes; }

std::string List(const std::vector<std::string>& records) {
  // Only the count tells where the list ends; the items follow without separators, so each must be
  // a complete record with its own RegId.
  std::string s = U16(105) + U16(static_cast<int>(records.size()));
  for (const auto& r : records) s += r;
  return s;
}

std::string StringList(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<std::string> items;
  // An empty attached text becomes the two bytes of a nil record, never a Text of length 0.
  for (const auto& [text, attached] : entries) items.push_back(U16(113) + Text(text) + (attached.empty() ? U16(101) : Text(attached)));
  return U16(111) + List(items);
}

bool Oldest(int v) { return v == 100 || v == 110 || v == 115; }

// Item base: BilagNr, note, NoteBool always; Transfered absent in 100, 110, 115; Finished from 145.
std::string BasisFields(int v, const Basis& b) {
  std::string s = U16(b.bilagNr) + b.note + U8(b.noteBool);
  if (!Oldest(v)) s += U8(b.transfered);
  if (v >= 145) s += U8(b.finished);
  return s;
}

std::string BasisRecord(int v, const Basis& b) { return U16(11012) + BasisFields(v, b); }

// Part-year settings: InputPrincip, OmregnMetode, AntalDage, AntalMdr, BeloebA[1..2], BeloebB[1..2].
std::string DelAarRecord(int v, int omregnMetode) {
  return U16(11014) + BasisFields(v) + U8(1) + U8(omregnMetode) + D(0) + D(0) + Cols({0, 0}, 2) + Cols({0, 0}, 2);
}

std::string KorrektionRecord(int v, const Korrektion& k) {
  return U16(11019) + BasisFields(v, k.basis) + Text(k.tekst) + U8(k.vurdPrin) + U8(k.fraQVAnl) + Cols(k.p1Tal, 2) +
         Cols(k.p2Tal, 2);
}

// Transfered absent in 100, 110, 115; 54 pairs (kind first, person 1 before 2); 7,152 reserved bytes.
std::string ExAarTalRecord(int v, const ExAarTal& e) {
  std::string s = U16(11015);
  if (!Oldest(v)) s += U8(e.transfered);
  // The pairs take 864 bytes, so with the default reserved bytes the record is 8,019 bytes long,
  // or 8,018 where Transfered is absent.
  for (const auto& pair : e.tal) s += D(pair[0]) + D(pair[1]);
  return s + e.reserved;
}

// VurdPrin: none below 175, column 1 from 175 to 194, both from 195; VirkStatus from 180.
std::string VirkTalRecord(int v, const VirkTal& t) {
  std::string s = U16(11016) + BasisFields(v, t.basis) + Text(t.tekst) + U8(t.andel1) + U8(t.princip);
  // Together with VirkStatus below, version 170 writes no byte here, 175 one, 180 two and 195
  // three.
  if (v >= 195)
    s += U8(t.vurdPrin1) + U8(t.vurdPrin2);
  else if (v >= 175)
    s += U8(t.vurdPrin1);
  if (v >= 180) s += U8(t.virkStatus);
  s += I32(t.seNr);
  for (const auto& pair : t.tal) s += Cols(pair, 2);
  return s + t.reserved + U16(t.unikNr);
}

// The five arrays: three columns above 155, two up to 155.
std::string HenlagRecord(int v, const Henlag& h) {
  std::string s = U16(11017) + BasisFields(v, h.basis) + U16(h.unikNr) + Text(h.tekst) + U8(h.andel1) +
                  U8(h.principInHen) + U8(h.principInSkat) + U8(h.principVuHen) + U8(h.principVuSkat);
  for (const auto& cols : h.tal) s += Cols(cols, v > 155 ? 3 : 2);
  return s;
}

std::string IndkUdlignRecord(int v, const IndkUdlign& u) {
  std::string s = U16(11018) + BasisFields(v, u.basis) + U16(u.unikNr) + Text(u.tekst) + U8(u.andel1) + U8(u.fType) +
                  U8(u.typeSkat) + U8(u.principVuHen) + U8(u.principVuSkat) + I32(u.seNr) + Text(u.kontoNr);
  for (const auto& cols : u.tal) s += Cols(cols, 3);
  return s;
}

// Indkomst, AMBidrag, SPBidrag (16 bytes in 100, 110, 115, the second kept), Jubi, SEnr, JubiGammel (not
// in 100 to 125), ForskerLoen and ForskerJubi (from 210).
std::string ForskudtRecord(int v, const Forskudt& f) {
  std::string s = U16(11028) + BasisFields(v, f.basis) + D(f.indkomst) + D(f.amBidrag);
  // Eight more bytes before SPBidrag in the oldest versions. Versions 120 and 125 get neither
  // these nor JubiGammel.
  if (Oldest(v)) s += D(f.dropped);
  s += D(f.spBidrag) + D(f.jubi) + I32(f.seNr);
  if (v >= 130) s += D(f.jubiGammel);
  if (v >= 210) s += D(f.forskerLoen) + D(f.forskerJubi);
  return s;
}

namespace {
// Lets a caller give only the leading pairs, or none: a pair beyond the end counts as two zeros.
std::vector<double> PairOf(const std::vector<std::vector<double>>& pairs, std::size_t i) {
  return i < pairs.size() ? pairs[i] : std::vector<double>{0, 0};
}
}  // namespace

// Primo, Tilgode, Skyldig, Betalt, Udbetalt; BerTilgodeSkyldig not in 100-115; TilgodeKapSkat and
// SkyldigKapSkat from 175; TSkatObj then RestSkat.
std::string SkatAmbiRecord(int v, const std::vector<std::vector<double>>& pairs, bool withRestSkat) {
  std::string s = U16(withRestSkat ? 11066 : 11065) + BasisFields(v);
  for (std::size_t i = 0; i < 5; ++i) s += Cols(PairOf(pairs, i), 2);
  if (!Oldest(v)) s += Cols(PairOf(pairs, 5), 2);
  if (v >= 175) s += Cols(PairOf(pairs, 6), 2) + Cols(PairOf(pairs, 7), 2);
  // A pair keeps its index in every version: at 110 the indexes 5 to 7 are skipped, yet this one
  // is still read from 8.
  if (withRestSkat) s += Cols(PairOf(pairs, 8), 2);
  return s;
}

// Primo, Paalignet; PaalignetAM and PaalignetSP not in 100-115; Betalt; TBSkatObj then Indbetalt and
// Tilbagebetalt.
std::string BSkatAmbiRecord(int v, const std::vector<std::vector<double>>& pairs, bool bSkat) {
  std::string s = U16(bSkat ? 11067 : 11068) + BasisFields(v) + Cols(PairOf(pairs, 0), 2) + Cols(PairOf(pairs, 1), 2);
  if (!Oldest(v)) s += Cols(PairOf(pairs, 2), 2) + Cols(PairOf(pairs, 3), 2);
  s += Cols(PairOf(pairs, 4), 2);
  if (bSkat) s += Cols(PairOf(pairs, 5), 2) + Cols(PairOf(pairs, 6), 2);
  return s;
}

// Four income lists, the advance-taxed income, two deduction lists, before 155 one more list, the
// depreciation list, then the four tax accounts (11065, 11066, 11068, 11067).
std::string PersonRecord(int v, const Person& p) {
  std::string s = U16(11090);
  for (const auto& l : p.incomeLists) s += l;
  s += p.forskudt.empty() ? ForskudtRecord(v) : p.forskudt;
  s += p.lignFradr + p.persFradr;
  if (v < 155) s += p.extraList;
  s += p.afskrivning;
  // The four accounts get zero amounts, as a Person has no fields for them.
  return s + SkatAmbiRecord(v) + SkatAmbiRecord(v, {}, true) + BSkatAmbiRecord(v) + BSkatAmbiRecord(v, {}, true);
}

// The customer's own upgrade steps, decided by the stored version word from TeksterList on.
std::string CustomerRecord(int loadVersion, int storedVersion, const Customer& c) {
  std::string s = U16(11092) + Text(c.kundeNavn) + U16(c.oprDato) + Text(c.oprOpr) + U16(c.retDato) +
                  Text(c.retOpr) + Text(c.kommentar);
  // This hangs on the block's version, while the fields after the area lists hang on the stored
  // word; the two may differ.
  if (Oldest(loadVersion)) s += c.oldRecord;
  s += U16(storedVersion) + c.teksterList;
  for (const auto& p : c.persons) s += p.empty() ? PersonRecord(loadVersion) : p;
  for (const auto& l : c.areaLists) s += l;
  // Raised step by step as fields are skipped, so one gap leads to the next. Stored 100 becomes
  // 110 and then 115, and writes nothing after the area lists. Stored 110 writes exAarTal and
  // virkTalListe, then becomes 115 and skips nuAarTal, selectedPrint and henlagtListe. Stored 115
  // skips only henlagtListe of these.
  int version = storedVersion;
  if (version == 100) {
    version = 110;
  } else {
    s += (c.exAarTal.empty() ? ExAarTalRecord(loadVersion) : c.exAarTal) + c.virkTalListe;
  }
  if (version == 110) {
    version = 115;
  } else {
    s += (c.nuAarTal.empty() ? ExAarTalRecord(loadVersion) : c.nuAarTal) + c.selectedPrint;
  }
  if (version != 115) s += c.henlagtListe;
  // Each step either raises the version or writes its fields, never both: stored 160 writes
  // konvVersion, is raised to 165 and then 175, and ends there.
  if (version < 155) version = 155; else s += U16(c.konvVersion);
  if (version < 165) version = 165; else s += U8(c.unlockExYear) + U8(c.hasBeenUnlocked);
  if (version < 175) version = 175; else s += U8(c.promptKonvert) + c.indkUdlignList;
  if (version >= 185) s += c.korrektion214 + c.korrektion502;
  if (version >= 200) s += Text(c.valgtArbejdsplan) + c.arbejdsplanList;
  return s;
}

std::string PRBlockRecord(const std::string& customerRecord) {
  return customer_data::testutil::DataBlockRecord(11100, "PRKUNDE", 0, customerRecord);
}

std::string CustomerFile(int kind6Version, const std::vector<std::pair<std::string, std::string>>& blocks) {
  using customer_data::testutil::Fields;
  // Only the ninth field varies. Nothing here checks it against the version the block records were
  // built for.
  const std::string header = Fields({"PRVD STREAM", "100", "NORM", "100", "100", "102", "103", "100",
                                     std::to_string(kind6Version), "102", "100", "100", ""});
  std::vector<customer_data::testutil::StoredBlock> stored;
  for (const auto& [name, record] : blocks) stored.push_back({name, record});
  return customer_data::testutil::ContainerFile(header, stored);
}

std::map<std::string, std::string> BlockRecords(const std::string& file) {
  const auto u16 = [&file](std::size_t at) {
    // Without the unsigned casts a byte above 127 would turn negative and fill the upper bits of
    // the result.
    return static_cast<std::size_t>(static_cast<unsigned char>(file[at]) |
                                    static_cast<unsigned char>(file[at + 1]) << 8);
  };
  const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  std::map<std::string, std::string> blocks;
  if (file.size() < 268 + 15) return blocks;
  // The last four bytes hold the tail's offset; the number of bookmarks stands 6 bytes into the
  // tail and the entries start at 8.
  const std::size_t tail = u32(file.size() - 4);
  if (tail + 8 > file.size()) return blocks;
  std::vector<std::pair<std::size_t, std::string>> marks;
  std::size_t at = tail + 8;
  for (std::size_t n = u16(tail + 6); n > 0; --n) {
    if (at + 9 > file.size()) return {};
    const std::size_t pos = u32(at + 2);
    const std::size_t len = static_cast<unsigned char>(file[at + 8]);
    // A name running past the file, or a block starting after the tail, voids the whole result.
    // The second check also keeps the length computed below from going negative.
    if (at + 9 + len > file.size() || pos > tail) return {};
    marks.emplace_back(pos, file.substr(at + 9, len));
    at += 9 + len;
  }
  // The tail need not list the blocks in file order, so the starts are sorted apart from the
  // names.
  std::vector<std::size_t> starts;
  for (const auto& m : marks) starts.push_back(m.first);
  std::sort(starts.begin(), starts.end());
  for (const auto& [pos, name] : marks) {
    // Finds the first start strictly after pos. With starts 300 and 500 and the tail at 900, the
    // blocks get 200 and 400 bytes. Two bookmarks at one position get the same bytes, and a
    // repeated name keeps its last entry.
    const auto next = std::upper_bound(starts.begin(), starts.end(), pos);
    blocks[name] = file.substr(pos, (next == starts.end() ? tail : *next) - pos);
  }
  return blocks;
}

}  // namespace quarel::accounting::testbytes

namespace quarel::accounting::testutil {

LoadVersionScope::LoadVersionScope(std::uint16_t v) : old_(customer_data::SidsteBlokVersion) {
  customer_data::SidsteBlokVersion = v;
}
LoadVersionScope::~LoadVersionScope() { customer_data::SidsteBlokVersion = old_; }

// The old defaults are copied before the body overwrites them. Nested scopes must end in reverse
// order to restore the right values.
DefaultsScope::DefaultsScope(const TAcctDefaults& d) : old_(ItemDefaults()) { ItemDefaults() = d; }
DefaultsScope::~DefaultsScope() { ItemDefaults() = old_; }

std::unique_ptr<base::TObjStrmBase> ReadRecord(const std::string& record, int v) {
  // Built on the first call and shared by later ones, so the pointer the reader gets stays valid.
  static const base::TObjLoaderRegistry registry = [] {
    base::TObjLoaderRegistry r;
    RegistrerRegnskabsKlasser(r);
    return r;
  }();
  // Must be set before Next() reads the record. It ends with this function, so the returned object
  // is used and saved under the caller's version again.
  LoadVersionScope version(static_cast<std::uint16_t>(v));
  base::testutil::RecordReader reader(record, &registry);
  std::unique_ptr<base::TObjStrmBase> obj = reader.Next();
  // EXPECT only records the failure; the object is still returned and the test goes on.
  EXPECT_EQ(reader.stream().Remaining(), 0) << "the record was not read to its end";
  return obj;
}

std::string Saved(const base::TObjStrmBase& obj) { return base::testutil::SaveRecord(obj); }

}  // namespace quarel::accounting::testutil
