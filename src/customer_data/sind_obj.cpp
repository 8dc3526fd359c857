/*
 * Builds, loads, searches, resets, copies and saves a return that is held as a list of field
 * objects plus a separate object for voluntary payments. A new return is created from a text table
 * of codes; a loaded one takes its list from the stream and then has the fields of later block
 * versions appended. Values are written in stored form and codes are compared reversed, so a plain
 * zero or an unturned code does not belong in the list. The index class answers as the linear
 * search does, by binary search over sorted keys that point into the same list.
 */
#include "customer_data/sind_obj.h"

#include <algorithm>

#include "base/dates.h"
#include "customer_data/beloeb_blok.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/prvd_header.h"

namespace quarel::customer_data {

using base::TStrmDskObj;

namespace {

// The fields of a new 2014 return, in creation order. A code alone is an amount field; a letter after
// it gives another kind: B yes/no, T toggle, Y small number, D date, S text. "0460" stands twice.
constexpr std::string_view kFeltSaet2014 =
    "0200 0201 1201 2201 3201 4201 5201 7201 8201 0202 5202 1202 0302 0303 0304 1304 2304 5304 0305 0306 0307 "
    "0206 0207 1207 2207 3207 4207 5207 0203 6204 7204 0205 0309 0310 0209 0210 1210 2210 3210 4210 5210 7210 "
    "9210 0311 1311 2311 3311 4311 5311 0312 0211 0212 0213 0214 0315 0316 0216 0217 0218 0221 1221 0226 0317 "
    "0318 0228 0229 0230 0241 0227 1230 0233 0235 0236 0237 1247 0238 0239 0246 0247 0249 0250 0254 0256 0257 "
    "0258 0259 0260 1260 4260 7260 0261 4261 5261 0266 4266 5266 0267 0268 0272 4272 5272 0273 4273 5273 0274 "
    "0275 0269 0270 0276 0277 0278 0280 0281 4281 5281 0283 0285 0287 4287 5287 0289 0290 0291 0292 0293 0294 "
    "4294 5294 0295 0296 0297 0298 0299 4299 5299 0327 0328 0341 0342 0344 0353 1358 2358 3358 4358 5358 9358 "
    "0360 0361 0364 0365 0411 0412 1412 0413 0414 0415 0416 0417 0418 0419 0425 0426 0427 0431 0432 0434 0435 "
    "0436 0438 0439 1439 2439 3439 0440 0445 0447 0448 0449 0450 0451 0452 0453 0454 0455 0459 0460 0465 0467 "
    "0472 0473 5473 6473 7473 0477 0481 0483 0485 1485 0488 0489 0493 0495 0496 0501 1501 0502 0530 0533 0531 "
    "0532 0537 0538 0539 0540 0551 0552 0553 0559 0563 0570 0586 0593 0598 0624 0628 0629 0638 1638 2638 3638 "
    "4638 5638 0698 0717 0718 0720 0754 0874 0917 0918 1001 1003 1004 1005 1009 1010 1011 1020 1021 1044 1045 "
    "1054 1055 1064 1065 1084 1085 1101 1102 1103 1104 1105 1106 1107 1109 1110 1111 1112 1113 1115 1116 1117 "
    "1118 1119 1127 1128 1130 1131 1133 1134 1172 2001 2003 2004 2005 2007 2020 2021 2022 2082 2083 2084 2085 "
    "2088 9101 9107 9110 9111 9172 0001 0011 0012 0013 0021 0022 0023 0031 0032 0033 0041 0042 0043 0051 0101 "
    "0102 0103 0104 0105 0106 0107 0108 0121 3490 3004 0919 0142B 0343B 2101B 2102B 2106B 2107B 2108B 2109B "
    "2110B T201B T207B T311B T638B T210B 0061B 0184T 2901T 2902T 2903T 0340Y 0366D 0923 9301 9307 9310 9311 "
    "9372 1357 2357 3357 4357 5357 9357 2113B 0253 7266 8266 6266 1012 1013 1014 1015 1016 0155B 0243 1243 "
    "4243 7243 7256 0546 0547 0568 0569 0741 0742 0743 0506 0507 0508 0595 1453 2453 0024 0519 0527 0525 0528 "
    "0526 0500 0520 0835 0505 1505 0071 2114B 2116B 2117B 2119B 2120B 2121B 0208 0220 0422 0424 1208 1220 "
    "1341 2341 0469 0470 0474 0576 0584 0215 0271 4271 5271 0282 4282 5282 0286 4286 5286 0288 4288 5288 0849 "
    "1849 2849 3849 1890 2890 3890 0890 1891 2891 3891 0891 1892 2892 3892 0892 1893 2893 3893 0893 0895 0818 "
    "0819 0820 0821 9143 9160 9144 9161 0825 0931 0945 1006 1007 0355 0356 0352 0331 0232 1023 0475 1025 1026 "
    "0334 4334 5334 0335 0336 4336 5336 0337 0338 4338 5338 0339 4339 5339 0727T 1334 1335 1336 9334 9336 "
    "8334 8336 7336 6357 7357 8357 6358 7358 8358 1135 1136 1137 0429 8888 1019 0605 9000 9001 9002 9003S "
    "9010 9011 9012 9013S 9020 9021 9022 9023S 9030 9031 9032 9033S 9040 9041 9042 9043S 1438 0234 0437 0330 "
    "0458 0456 1125 0320 1290 1295 0223 0225 0444 0308 0462 0491 0329 1329 2329 3329 9201 0346 0433 0460 0463 "
    "0543 6201 2416 2433 2458 2460 2546 2547 2821 2412 0782T 0464 0363 0347 0482 9411 9460 9485 8411 8460 "
    "8485 1782B 2782 0762 0769 2010 2100 2290 2470 1164 0497 0948 0960 2330 2331 4830 4831 4810 4811 1948Y "
    "2948Y 1960Y ";

// The fields introduced after each older block version.
constexpr std::string_view kNyeEfterVersion100 =
    "0347 0482 2119B 2120B 2121B 9411 9460 9485 8411 8460 8485 1782B 2782 0762 0769 2010 2100 2290 2470";
constexpr std::string_view kNyeEfterVersion101 = "1164";
constexpr std::string_view kNyeEfterVersion102 = "0497 0948 0960 2330 2331 4830 4831 4810 4811 1948Y 2948Y 1960Y";

// Calls f(code, kind letter or 0) for each field of a list as above.
template <class F>
void ForHvertFelt(std::string_view liste, F f) {
  // "0340Y" gives the code "0340" and the letter 'Y', "0200" gives the letter 0. Two spaces in a
  // row give an empty token, which is skipped, and a trailing space leaves an empty rest that ends
  // the loop.
  while (!liste.empty()) {
    const std::size_t slut = liste.find(' ');
    const std::string_view token = liste.substr(0, slut);
    if (!token.empty()) f(token.substr(0, 4), token.size() > 4 ? token[4] : '\0');
    if (slut == std::string_view::npos) break;
    liste.remove_prefix(slut + 1);
  }
}

// Writes the value as it comes to both parts of both persons, four totals in all. The caller
// passes it already scrambled.
void SaetBeloeb(TSDoubFeltObj& felt, double vaerdi) {
  for (int person = 1; person <= 2; ++person)
    for (int part = 1; part <= 2; ++part) felt.GetSpcFelt(person, part).SetTotal(vaerdi);
}

// Exact class match, for the reset rules that name a kind.
template <class T>
T* Som(TSFeltObj& felt) {
  return dynamic_cast<T*>(&felt);
}

}  // namespace

// ---- construction and loading

TSIndObj::TSIndObj(Tom)
    : xorNul_(XorBeloeb(0.0)),
      felter_(std::make_unique<base::TObjList>()),
      frivillige_(std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>()) {}

// With an empty exclusion list the whole table is created.
TSIndObj::TSIndObj() : TSIndObj(std::span<const FeltKode>()) {}

TSIndObj::TSIndObj(std::span<const FeltKode> udenKoder) : TSIndObj(Tom{}) {
  // The Tom constructor has run by now, so the list and xorNul_ exist. Amounts are given a value
  // here; the other kinds keep what their creating function sets.
  ForHvertFelt(kFeltSaet2014, [&](std::string_view kode, char art) {
    // Tested at each entry, so excluding "0460" leaves out both places where it stands.
    if (std::find(udenKoder.begin(), udenKoder.end(), FeltKode(kode)) != udenKoder.end()) return;
    switch (art) {
      case 'B': OpretBoolFelt(*felter_, kode); break;
      case 'T': OpretToggFelt(*felter_, kode); break;
      case 'Y': OpretByteFelt(*felter_, kode); break;
      case 'D': OpretDatoFelt(*felter_, kode); break;
      case 'S': OpretStrengFelt(*felter_, kode); break;
      default: SaetBeloeb(OpretDoubFelt(*felter_, kode), xorNul_); break;
    }
  });
}

// The later fields come after the stored ones, so the stored order of the list is kept.
TSIndObj::TSIndObj(TStrmDskObj& s) : TSIndObj(s, KunGemte{}) { TilfoejNyeFelter(SidsteBlokVersion); }

// The base part, the field list and the voluntary payments are read in the order in which Save
// writes them; a change to one needs the same change to the other.
TSIndObj::TSIndObj(TStrmDskObj& s, KunGemte)
    : TPrvdBaseObj(s), xorNul_(XorBeloeb(0.0)), felter_(s.ReadNextIDAs<base::TObjList>(base::TObjList::kRegId)) {
  // FindFelt and the index cast items to TSFeltObj without a check, so a foreign object has to
  // stop the load here.
  for (std::int32_t i = 0; i < felter_->Count(); ++i)
    if (dynamic_cast<const TSFeltObj*>(felter_->GetItem(i)) == nullptr)
      throw base::ESDLoadError("TSIndObj.Load: Not a field object: " + felter_->GetItem(i)->ClassNameStr(),
                               TSFeltObj::kRegId);
  // Blocks written before the voluntary payments existed go on with the next object.
  const std::int64_t foer = s.GetStrmPos();
  // A wrong id with the stream still at foer means that the next stored object is of another
  // class. An empty payments object then takes its place, and reading can go on from the same
  // position. If the position has moved, part of the object was consumed, so the error is passed
  // on.
  try {
    frivillige_ =
        s.ReadNextIDAs<TSFrivilligeIndbetalingerAfRestskatObj>(TSFrivilligeIndbetalingerAfRestskatObj::kRegId);
  } catch (const base::ESDIdWrong&) {
    if (s.GetStrmPos() != foer) throw;  // a wrong id inside the object itself
    frivillige_ = std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>();
  }
}

void TSIndObj::TilfoejNyeFelter(std::uint16_t blokVersion) {
  std::string_view nye;
  switch (blokVersion) {
    case 100: nye = kNyeEfterVersion100; break;
    case 101: nye = kNyeEfterVersion101; break;
    case 102: nye = kNyeEfterVersion102; break;
    // A version without a list of its own leaves the loaded fields as they are.
    default: return;
  }
  // The three lists use the letters B and Y alone; an entry with another letter would become an
  // amount field, so a new kind needs its own case here. The code is not looked up before the
  // field is added.
  ForHvertFelt(nye, [this](std::string_view kode, char art) {
    switch (art) {
      case 'B': TilfoejBoolFelt(kode); break;
      case 'Y': TilfoejByteFelt(kode); break;
      default: TilfoejBeloebFelt(kode); break;
    }
  });
}

// ---- look-ups and values

TSFeltObj* TSIndObj::FindFelt(std::string_view kode) const {
  // Turned round once before the loop, so that each field costs one comparison. The search is
  // linear, and where a code stands twice the earlier field wins.
  const std::string held = VendKode(kode);
  for (std::int32_t i = 0; i < felter_->Count(); ++i) {
    auto& felt = static_cast<TSFeltObj&>(*felter_->GetItem(i));
    if (felt.GetKode() == held) return &felt;
  }
  return nullptr;
}

namespace {

// Eight bytes are what a 64-bit number can hold; longer codes are compared as text.
constexpr std::size_t kTalKode = 8;

// The first byte ends up highest, so numbers of equal length sort as their texts do: the held code
// "0020" becomes 0x30303230. The four-byte shortcut gives the same number as the loop. More than
// eight bytes would push the first ones out, which is why NoegleAf sends such codes to the text
// branch.
std::uint64_t KodeTal(std::string_view held) {
  const auto b = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<std::uint8_t>(held[i])); };
  if (held.size() == 4) return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);  // nearly every code
  std::uint64_t t = 0;
  for (std::size_t i = 0; i < held.size(); ++i) t = t << 8 | b(i);
  return t;
}

// Length decides first, so a number is not compared with a text, and codes of different length
// cannot meet on equal numbers.
template <class N>
bool Foer(const N& a, const N& b) {
  if (a.laengde != b.laengde) return a.laengde < b.laengde;
  return a.laengde > kTalKode ? a.tekst < b.tekst : a.tal < b.tal;
}

// Has to agree with Foer: two keys are the same exactly when neither comes before the other.
// Otherwise the search would land beside an entry and miss it.
template <class N>
bool Samme(const N& a, const N& b) {
  return a.laengde == b.laengde && (a.laengde > kTalKode ? a.tekst == b.tekst : a.tal == b.tal);
}

// Gives the first entry that does not come before k. That may be the end or a different code, so
// the callers test the result with Samme before using it.
template <class V, class N>
auto Soeg(V& v, const N& k) {
  return std::lower_bound(v.begin(), v.end(), k, [](const auto& e, const N& x) { return Foer(e.first, x); });
}

}  // namespace

// Sorting and searching some 600 codes compare numbers, no memcmp.
TSFeltIndeks::Noegle TSFeltIndeks::NoegleAf(std::string_view held) {
  // A short key carries its number and no view. A long key is a view of the text passed in, so the
  // owner of that text must outlive the key.
  return held.size() <= kTalKode ? Noegle{held.size(), KodeTal(held), {}} : Noegle{held.size(), 0, held};
}

TSFeltIndeks::TSFeltIndeks(const TSIndObj& ind) {
  const base::TObjList& liste = ind.Felter();
  // Sorted stably, the first field of a code in list order leads its run of equal codes.
  std::vector<std::pair<Noegle, TSFeltObj*>> noegler;
  noegler.reserve(static_cast<std::size_t>(liste.Count()));
  for (std::int32_t i = 0; i < liste.Count(); ++i) {
    auto& felt = static_cast<TSFeltObj&>(*liste.GetItem(i));
    noegler.emplace_back(NoegleAf(felt.GetKode()), &felt);
  }
  // A plain sort could put the later of two equal codes first, and the index would then disagree
  // with FindFelt.
  std::stable_sort(noegler.begin(), noegler.end(), [](const auto& a, const auto& b) { return Foer(a.first, b.first); });
  felter_.reserve(noegler.size());
  // Equal keys now stand side by side, so comparing with the neighbour is enough. Of the two
  // "0460" fields of a new return, the second equals the one before it and is dropped.
  for (std::size_t i = 0; i < noegler.size(); ++i)
    if (i == 0 || !Samme(noegler[i - 1].first, noegler[i].first)) felter_.push_back(noegler[i]);
}

TSFeltObj* TSFeltIndeks::Find(std::string_view kode) const {
  // The held code is the code turned round; a long one is held by the field, so its key points there.
  if (kode.size() > kTalKode) {
    const std::string held = VendKode(kode);
    const Noegle k{held.size(), 0, held};
    const auto it = Soeg(felter_, k);
    return it != felter_.end() && Samme(it->first, k) ? it->second : nullptr;
  }
  // At most eight characters, so the reversed code fits on the stack and no string is built:
  // "2088" becomes "8802". The key made from it keeps the number alone and does not refer to the
  // buffer.
  char kort[kTalKode];
  std::reverse_copy(kode.begin(), kode.end(), kort);
  const Noegle k = NoegleAf(std::string_view(kort, kode.size()));
  const auto it = Soeg(felter_, k);
  return it != felter_.end() && Samme(it->first, k) ? it->second : nullptr;
}

// Inserting at the place the search gives keeps the entries sorted, which later searches depend
// on. If the code is already known nothing changes.
void TSFeltIndeks::Tilfoej(TSFeltObj& felt) {
  const Noegle k = NoegleAf(felt.GetKode());
  const auto it = Soeg(felter_, k);
  if (it == felter_.end() || !Samme(it->first, k)) felter_.insert(it, {k, &felt});
}

double TSIndObj::XorBeloeb(double beloeb) { return XorDouble(beloeb); }

TSDoubFeltObj& TSIndObj::TilfoejBeloebFelt(std::string_view kode) {
  TSDoubFeltObj& felt = OpretDoubFelt(*felter_, kode);
  // The creating function alone is not relied on for the scrambled zero; a plain 0.0 in the list
  // would be unscrambled into some other amount.
  SaetBeloeb(felt, xorNul_);
  return felt;
}

TSBoolFeltObj& TSIndObj::TilfoejBoolFelt(std::string_view kode) {
  TSBoolFeltObj& felt = OpretBoolFelt(*felter_, kode);
  // Held 1 is a real 0, no, because 1 xor 1 is 0.
  felt.SetValue(1, 1);
  felt.SetValue(2, 1);
  return felt;
}

TSByteFeltObj& TSIndObj::TilfoejByteFelt(std::string_view kode) {
  TSByteFeltObj& felt = OpretByteFelt(*felter_, kode);
  // Held 255 is a real 0, because 255 - 255 is 0.
  felt.SetValue(1, 255);
  felt.SetValue(2, 255);
  return felt;
}

void TSIndObj::ClearAllLines() {
  for (std::int32_t i = 0; i < felter_->Count(); ++i) Felt(i).ClearLines();
}

// Codes with a default of their own are handled first, and the last branch empties the rest. The
// part matters to that last branch and to the voluntary payments; the defaults are set for the
// person whichever part is given.
void TSIndObj::NulstilFelter(int person, int part) {
  // Day, month and year are joined to a text such as "01012014" and turned into a day number.
  const auto periodeStart = static_cast<base::DayNo>(base::StrToDayNo("0101" + std::to_string(kIndkomstAar)));
  // Codes are listed in natural form and turned round for the comparison, so "0184" matches a
  // field held as "4810".
  const auto er = [](const std::string& held, std::initializer_list<std::string_view> koder) {
    for (std::string_view k : koder)
      if (held == VendKode(k)) return true;
    return false;
  };
  for (std::int32_t i = 0; i < felter_->Count(); ++i) {
    TSFeltObj& felt = Felt(i);
    const std::string& kode = felt.GetKode();
    // The pointers ja, t, tal and dato stay in scope through the whole else chain, and the last
    // branch uses the first three again. Moving a test out of the chain breaks that. Held 0 is a
    // real yes.
    if (auto* ja = Som<TSBoolFeltObj>(felt); ja && er(kode, {"T201", "T207", "T211", "T210", "0176"})) {
      ja->SetValue(person, 0);
    } else if (auto* t = Som<TSToggFeltObj>(felt); t && er(kode, {"0184"})) {
      // Toggles and small numbers are held as 255 minus the value: the business scheme 3, the country
      // 1 and the value 0 that the reset of the flat record gives them.
      t->SetValue(person, 255 - 3);
    } else if (t && er(kode, {"2902"})) {
      t->SetValue(person, 255 - 1);
    } else if (auto* tal = Som<TSByteFeltObj>(felt); tal && er(kode, {"0340", "1948", "2948", "1960"})) {
      tal->SetValue(person, 255 - 0);
    } else if (auto* dato = Som<TSDateFeltObj>(felt); dato && er(kode, {"0366"})) {
      dato->SetValue(person, periodeStart);
    } else {
      // Runs before the values below, so whatever it leaves, an amount ends at the scrambled zero,
      // a yes/no at 1 and a toggle or small number at 255. Dates and texts keep what this call
      // gives them.
      felt.ClearPersonValue(person, part);
      if (auto* beloeb = Som<TSDoubFeltObj>(felt))
        beloeb->GetSpcFelt(person, part).SetTotal(xorNul_);
      else if (ja)
        ja->SetValue(person, 1);
      else if (t)
        t->SetValue(person, 255);
      else if (tal)
        tal->SetValue(person, 255);
    }
  }
  // Payments belong to the person, not to a part, so resetting part 2 alone leaves them standing.
  if (part == 1) frivillige_->ClearPerson(person);
}

// ---- the object model

void TSIndObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TSIndObj>(dest);
  // Copying an object onto itself would replace its fields by clones and leave references to the
  // old ones dangling.
  if (&d == this) return;
  // Deep copies: the two returns share no field. The destination's former fields are destroyed, so
  // an index built over them must be rebuilt. xorNul_ needs no copying, since each constructor
  // sets it to the same value.
  d.felter_ = base::CloneAs(*felter_);
  d.frivillige_ = base::CloneAs(*frivillige_);
}

std::unique_ptr<base::TObjBase> TSIndObj::Clone() const {
  // Starts without fields because CopyTo replaces the whole list anyway. The constructor is
  // protected, which std::make_unique could not reach.
  std::unique_ptr<TSIndObj> copy(new TSIndObj(Tom{}));
  CopyTo(*copy);
  return copy;
}

void TSIndObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  felter_->WriteTxt(f, indent);
}

// The payments are written even when empty, so a block saved here has its own payments object for
// the loading constructor to find.
void TSIndObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  felter_->Save(s);
  frivillige_->Save(s);
}

}  // namespace quarel::customer_data
