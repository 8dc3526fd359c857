#pragma once
// Where each field code of the tax data lives in the flat tax record: the exchange table between the
// field objects and the record, in exchange order, and the field-code look-ups built on it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "customer_data/felt_kode.h"

namespace quarel::customer_data {

enum class FeltArt : std::uint8_t {
  Beloeb,  // 48-byte amount block
  JaNej,   // yes/no byte per person
  Toggle,  // toggle byte per person
  Tal,     // small-number byte per person
  Dato,    // 16-bit day number per person
  Tekst,   // two 24-byte text slots
};

// A 48-byte block of the field area, numbered from 0.
struct Blok {
  std::uint16_t nr = 0;

  static constexpr std::size_t kFeltOmraade = 581;
  static constexpr std::size_t kStoerrelse = 48;
  static constexpr std::uint16_t kAntal = 642;

  constexpr std::size_t Offset() const { return kFeltOmraade + kStoerrelse * nr; }
  constexpr bool operator==(const Blok&) const = default;
};

// One exchange: the code, its kind and the record offset of its block or of its pair of values.
struct SkattePostFelt {
  FeltKode kode;
  FeltArt art;
  std::uint16_t offset;

  // The block of an amount or text field.
  constexpr Blok FeltBlok() const {
    return Blok{static_cast<std::uint16_t>((offset - Blok::kFeltOmraade) / Blok::kStoerrelse)};
  }
};

inline constexpr std::size_t kAntalSkattePostFelter = 520;

namespace detail {

struct SkattePostRaekke {
  std::uint16_t offset;
  FeltArt art;
  std::string_view koder;  // amount rows: consecutive blocks from offset
};

constexpr FeltArt kB = FeltArt::Beloeb, kJ = FeltArt::JaNej, kT = FeltArt::Toggle, kY = FeltArt::Tal,
                  kD = FeltArt::Dato, kS = FeltArt::Tekst;

// In exchange order. 1125 stands twice, with the same block.
inline constexpr SkattePostRaekke kRaekker[] = {
    {581, kB, "0200 0201 1201 2201 3201 4201 5201 7201 8201 0202 5202 1202"},
    {6821, kB, "0303 0304 1304 2304 5304 0305 0306 0307"},
    {1253, kB, "0206 0207 1207 2207 3207 4207 5207"},
    {1157, kB, "0203 0205"},
    {7205, kB, "0309 0310"},
    {1685, kB, "0209 0210 1210 2210 3210 4210 5210 7210 9210 0211"},
    {7301, kB, "0311 1311 2311 3311 4311 5311 0312"},
    {2165, kB, "0212 0213 0214"},
    {7637, kB, "0315 0316"},
    {2357, kB, "0216 0217 0218"},
    {2597, kB, "0221 1221 0226"},
    {7733, kB, "0317 0318"},
    {2789, kB, "0228 0229"},
    {2741, kB, "0227"},
    {2885, kB, "1230"},
    {2981, kB, "0233 0235 0236 0237 1247 0239"},
    {3461, kB, "0246 0247 0249 0250"},
    {3701, kB, "0254 0256"},
    {3845, kB, "0257 0258 0259 0260 1260 4260 7260 0261 4261 5261 0266 4266 5266"},
    {4613, kB, "0267"},
    {4901, kB, "0272 4272 5272 0274 0275"},
    {4661, kB, "0269 0270"},
    {5141, kB, "0276 0277 0278 0280 0281 4281 5281"},
    {5621, kB, "0285"},
    {5813, kB, "0287 4287 5287"},
    {6101, kB, "0289 0290 0291 0292 0293 0294 4294 5294 0295 0296 0297 0298 0299 4299 5299"},
    {7829, kB, "0327 0328"},
    {7973, kB, "0341 0342 0344"},
    {8165, kB, "0353"},
    {8309, kB, "1358 2358 3358 4358 5358 9358 0360 0361 0364 0365 0411 0412 0413 0414 0415 0416 "
               "0417 0418 0419"},
    {9317, kB, "0425 0426"},
    {9461, kB, "0431 0432"},
    {9605, kB, "0434 0435 0436 0438 0439 1439 2439 3439 0440"},
    {10085, kB, "0445 0447 0448 0449 0450 0453 0454 0455 0459 0465 0467 0472 0473 5473 6473 7473"},
    {10901, kB, "0477 0481 0483 0485 1485 0488 0489"},
    {11285, kB, "0493 0495 0496 0501 0502"},
    {11717, kB, "0530"},
    {11861, kB, "0533"},
    {11765, kB, "0531 0532"},
    {11909, kB, "0537 0538 0539 0540"},
    {12197, kB, "0551 0552 0553 0559"},
    {12485, kB, "0570"},
    {12581, kB, "0593"},
    {12677, kB, "0598"},
    {12773, kB, "0624 0628 0629 0698 0717 0720"},
    {13157, kB, "0754"},
    {13685, kB, "0874"},
    {14549, kB, "0917 0918"},
    {14741, kB, "1001 1003 1004 1005"},
    {15029, kB, "1009"},
    {15365, kB, "1020 1021"},
    {15557, kB, "1101 1102 1103 1104 1105 1106 1107 1109 1110 1111 1112 1113 1115 1116"},
    {15221, kB, "1117 1118"},
    {16229, kB, "1119"},
    {16277, kB, "1125 1127 1128 1130 1131 1133 1134 1172 2001 2003 2004 2005 2007 2020 2021 2022 "
                "2082 2083 2084 2085 2088"},
    {17333, kB, "9101 9107 9110 9111"},
    {17621, kB, "9172 0001 0011 0012 0013 0021 0022 0023"},
    {18053, kB, "0031 0032 0033 0041 0042 0043 0051"},
    {18437, kB, "0101 0102 0103 0104 0105 0106 0107 0108 0121"},
    {11237, kB, "3490"},
    {17285, kB, "3004"},
    {31397, kJ, "0142"},
    {31401, kJ, "0343"},
    {31403, kJ, "2102"},
    {31405, kJ, "2106"},
    {31407, kJ, "2107"},
    {31409, kJ, "2108"},
    {31411, kJ, "2109"},
    {31419, kJ, "T201"},
    {31421, kJ, "T207"},
    {31423, kJ, "T311"},
    {31429, kJ, "T638"},
    {31425, kJ, "T210"},
    {31481, kT, "0184"},
    {31483, kT, "2901"},
    {31485, kT, "2902"},
    {31487, kT, "2903"},
    {31513, kY, "0340"},
    {31541, kD, "0366"},
    {31413, kJ, "2113"},
    {31399, kJ, "0155"},
    {3653, kB, "0253"},
    {4517, kB, "7266 8266"},
    {4469, kB, "6266"},
    {15077, kB, "1014 1015 1016"},
    {3269, kB, "0243 1243 4243 7243"},
    {3797, kB, "7256"},
    {12101, kB, "0546 0547"},
    {12389, kB, "0568 0569"},
    {13061, kB, "0741 0743"},
    {11573, kB, "0506 0508"},
    {12629, kB, "0595"},
    {18005, kB, "0024"},
    {11669, kB, "0519"},
    {13445, kB, "0835"},
    {11525, kB, "0505"},
    {18389, kB, "0071"},
    {31415, kJ, "2116"},
    {31417, kJ, "2117"},
    {31431, kJ, "2119"},
    {31433, kJ, "2120"},
    {31435, kJ, "2121"},
    {1589, kB, "0208"},
    {2501, kB, "0220"},
    {9221, kB, "0422 0424"},
    {1637, kB, "1208"},
    {2549, kB, "1220"},
    {12533, kB, "0576"},
    {2309, kB, "0215"},
    {4757, kB, "0271 4271 5271"},
    {5477, kB, "0282 4282 5282"},
    {5669, kB, "0286 4286 5286"},
    {5957, kB, "0288 4288 5288"},
    {13493, kB, "0849 1849 2849 3849"},
    {13781, kB, "1890 2890 3890"},
    {13733, kB, "0890"},
    {13973, kB, "1891 2891 3891"},
    {13925, kB, "0891"},
    {14165, kB, "1892 2892 3892"},
    {14117, kB, "0892"},
    {14357, kB, "1893 2893 3893"},
    {14309, kB, "0893"},
    {14501, kB, "0895"},
    {13205, kB, "0818 0819 0820 0821"},
    {17525, kB, "9143 9160"},
    {13397, kB, "0825"},
    {14645, kB, "0931 0945"},
    {14933, kB, "1006 1007"},
    {8213, kB, "0355 0356"},
    {8117, kB, "0352"},
    {7925, kB, "0331"},
    {2933, kB, "0232"},
    {15509, kB, "1023"},
    {10853, kB, "0475"},
    {18917, kB, "1025 1026 0334 4334 5334 0335 0336 4336 5336 0337 0338 4338 5338 0339 4339 5339"},
    {31489, kT, "0727"},
    {19685, kB, "1334 1335 1336 9334 9336 7336 6358 7358 8358 1135 1136 1137"},
    {9413, kB, "0429"},
    {20261, kB, "8888"},
    {15317, kB, "1019"},
    {12725, kB, "0605"},
    {20309, kB, "9000 9001 9002"},
    {20453, kS, "9003"},
    {20501, kB, "9010 9011 9012"},
    {20645, kS, "9013"},
    {20693, kB, "9020 9021 9022"},
    {20837, kS, "9023"},
    {22469, kB, "9030 9031 9032"},
    {22613, kS, "9033"},
    {22661, kB, "9040 9041 9042"},
    {22805, kS, "9043"},
    {20885, kB, "1438 0234 0437 0330 0458 0456"},
    {16277, kB, "1125"},
    {21173, kB, "0320 1290 1295 0223 0225"},
    {10037, kB, "0444"},
    {21509, kB, "0308 0462 0491 0329 1329 2329 3329 9201 0346"},
    {9557, kB, "0433"},
    {21941, kB, "0460 0463 0543 6201 2416 2433 2458 2460 2546 2547 2821"},
    {22853, kB, "2412"},
    {31491, kT, "0782"},
    {22901, kB, "0464 0363 0347 0482 9411 9460 9485 8411 8460 8485"},
    {31437, kJ, "1782"},
    {23381, kB, "2782 0762 0769 2010 2100 2290 2470 1164 0497 0948 0960 2330 2331 4830 4831 4810 4811"},
    {31515, kY, "1948"},
    {31517, kY, "2948"},
    {31519, kY, "1960"},
};

constexpr std::array<SkattePostFelt, kAntalSkattePostFelter> UdfoldRaekker() {
  std::array<SkattePostFelt, kAntalSkattePostFelter> out{};
  std::size_t n = 0;
  for (const SkattePostRaekke& r : kRaekker) {
    for (std::size_t pos = 0, i = 0; pos < r.koder.size(); pos += 5, ++i) {
      if (n == out.size()) throw "more exchanges than expected";
      out[n++] = SkattePostFelt{FeltKode(r.koder.substr(pos, 4)), r.art,
                                static_cast<std::uint16_t>(r.offset + Blok::kStoerrelse * i)};
    }
  }
  if (n != out.size()) throw "fewer exchanges than expected";
  return out;
}

}  // namespace detail

// The exchange table in its order.
inline constexpr std::array<SkattePostFelt, kAntalSkattePostFelter> kSkattePostFelter =
    detail::UdfoldRaekker();

namespace detail {

// Codes of digits index 0 to 9999, codes "T000" to "T999" 10000 onwards; the record holds no code
// with another letter.
inline constexpr std::size_t kIndeksStoerrelse = 11000;

constexpr std::optional<std::size_t> IndeksAf(FeltKode kode) {
  if (const auto nr = kode.Nummer()) return static_cast<std::size_t>(*nr);
  if (kode.Foerste() == 'T') return 10000 + static_cast<std::size_t>(kode.Digits());
  return std::nullopt;
}

// Position + 1 in the exchange table of the first exchange of each code; 0 for none.
constexpr std::array<std::uint16_t, kIndeksStoerrelse> ByggIndeks() {
  std::array<std::uint16_t, kIndeksStoerrelse> out{};
  for (std::size_t i = 0; i < kSkattePostFelter.size(); ++i) {
    const std::size_t ix = *IndeksAf(kSkattePostFelter[i].kode);
    if (out[ix] == 0) out[ix] = static_cast<std::uint16_t>(i + 1);
  }
  return out;
}

inline constexpr std::array<std::uint16_t, kIndeksStoerrelse> kIndeks = ByggIndeks();

// Position + 1 in the exchange table of a code, 0 for none.
constexpr std::size_t PladsAf(FeltKode kode) noexcept {
  const auto ix = IndeksAf(kode);
  return ix ? kIndeks[*ix] : 0;
}
constexpr std::size_t PladsAf(int feltNr) noexcept {
  return feltNr < 0 || feltNr > 9999 ? 0 : kIndeks[static_cast<std::size_t>(feltNr)];
}

}  // namespace detail

// The place of a code in the record; nil for a code that the record does not hold (a field that exists
// only as a field object, or no field at all). Two loads from tables, no allocation; the calculation
// asks some thousand times a run, mostly for literal codes, which the compiler resolves.
inline const SkattePostFelt* SkattePostFeltAf(FeltKode kode) noexcept {
  const std::size_t plads = detail::PladsAf(kode);
  return plads == 0 ? nullptr : &kSkattePostFelter[plads - 1];
}
// The same by field number, without the code text; nil outside 0 to 9999.
inline const SkattePostFelt* SkattePostFeltAf(int feltNr) noexcept {
  const std::size_t plads = detail::PladsAf(feltNr);
  return plads == 0 ? nullptr : &kSkattePostFelter[plads - 1];
}

// The same as a value, also when compiling.
constexpr std::optional<SkattePostFelt> FindSkattePostFelt(FeltKode kode) noexcept {
  const std::size_t plads = detail::PladsAf(kode);
  return plads == 0 ? std::nullopt : std::optional<SkattePostFelt>(kSkattePostFelter[plads - 1]);
}
constexpr std::optional<SkattePostFelt> FindSkattePostFelt(int feltNr) noexcept {
  const std::size_t plads = detail::PladsAf(feltNr);
  return plads == 0 ? std::nullopt : std::optional<SkattePostFelt>(kSkattePostFelter[plads - 1]);
}

// The amount block of a code as a compile-time constant: SkatBlok("0344") is block 156. A code
// without an amount block does not compile.
consteval Blok SkatBlok(std::string_view kode) {
  const FeltKode k(kode);
  for (const SkattePostFelt& f : kSkattePostFelter)
    if (f.kode == k && f.art == FeltArt::Beloeb) return f.FeltBlok();
  throw "no amount block for this field code";
}

}  // namespace quarel::customer_data
