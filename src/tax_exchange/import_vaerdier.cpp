/*
 * Checks the parts of an import line and stores its value in the customer's records. Field numbers
 * are first brought to their current form, and the small predicates then sort them into choices,
 * texts, special fields and excluded fields. Values go one of three ways: ImporterFeltVaerdi fills
 * the tax return and, for numbers in the 16000s, the foreign sections; ImporterFeltVaerdiA fills a
 * business record; ImporterFeltVaerdiB fills a property record. Amounts that have a period and a
 * full-year cell pass through GemImportBeloeb or its 32-byte twin, which work from the shared
 * master data. In these setters the result tells whether the field number was recognised, not
 * whether an amount was stored.
 */
#include "tax_exchange/import_vaerdier.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "base/dates.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/virk_regnsk.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/foreign/country_table.h"
#include "tax_calc/foreign/udland_record.h"

namespace quarel::tax_exchange {

namespace {

using customer_data::UdlandRecType;

// Compares exactly, including case, so callers must pass text that is already in upper case to
// match words such as "GIFT".
bool EnAf(std::string_view tekst, std::initializer_list<std::string_view> liste) {
  return std::find(liste.begin(), liste.end(), tekst) != liste.end();
}

bool TalIListe(std::int32_t nr, std::initializer_list<std::int32_t> liste) {
  return std::find(liste.begin(), liste.end(), nr) != liste.end();
}

// Ranges written as pairs of first and last.
bool TalIIntervaller(std::int32_t nr, std::initializer_list<std::pair<std::int32_t, std::int32_t>> liste) {
  // Both ends belong to the range: {289, 299} covers 289 and 299 themselves.
  return std::any_of(liste.begin(), liste.end(), [nr](const auto& r) { return nr >= r.first && nr <= r.second; });
}

// Tells the user that a one-off amount was given as a full-year amount. It only informs; skipping
// the amount is left to the caller, which returns false right after.
void VisEngangsbeloebAdvarsel(const std::string& linjeTekst) {
  platform::userInteraction().showMessage(
      platform::MessageKind::Warning, platform::applicationTitle(),
      "Importfejl i linje " + linjeTekst + ": Feltnummer indeholder et engangsbeløb,\r\n"
                                           "og der må således ikke være valgt Helårsberegning. Linjen over-\r\n"
                                           "springes, og importen fortsætter.");
}

// The tax-return fields an amount may be imported into, by their own number.
constexpr std::array kBeloebFelter = {
    200,  203,  205,  206,  208,  209,  211,  212,  213,  214,  215,  216,  217,  218,  220,  226,  227,  229,
    233,  234,  235,  236,  237,  239,  243,  246,  247,  249,  250,  253,  254,  256,  257,  258,  259,  260,
    267,  269,  270,  272,  276,  277,  278,  280,  303,  304,  305,  306,  307,  308,  309,  310,  312,  315,
    316,  317,  318,  327,  328,  330,  331,  334,  335,  336,  337,  341,  346,  347,  352,  353,  355,  356,
    360,  363,  364,  365,  411,  412,  416,  417,  419,  422,  424,  425,  426,  429,  431,  432,  434,  436,
    437,  438,  439,  440,  444,  445,  447,  448,  449,  450,  453,  454,  455,  456,  458,  460,  462,  463,
    464,  465,  467,  469,  470,  472,  473,  474,  475,  477,  481,  482,  483,  485,  488,  489,  491,  497,
    501,  502,  505,  506,  508,  519,  530,  531,  532,  533,  546,  547,  559,  568,  569,  576,  584,  593,
    595,  598,  605,  624,  628,  629,  698,  717,  741,  743,  754,  762,  769,  818,  819,  820,  821,  825,
    835,  849,  874,  890,  895,  931,  945,  948,  960,  1006, 1009, 1016, 1019, 1023, 1025, 1026, 1131, 1134,
    1136, 1164, 1201, 1202, 1207, 1210, 1311, 1329, 1358, 1438, 1892, 1893, 2001, 2003, 2004, 2005, 2010, 2021,
    2022, 2100, 2290, 2329, 2330, 2331, 2358, 2470, 2892, 2893, 3358, 3490, 4358, 4810, 4811, 4830, 4831, 7358,
    8888, 9001, 9002, 9011, 9012, 9021, 9022, 9031, 9032, 9041, 9042, 9201};

// Four numbers are kept in another field's block.
int BlokFeltNr(int feltNr) {
  // Redirects the storage place alone. An amount for 469 lands in the block of 467, while the
  // conversion rules and the clearing of field lines still go by 469.
  switch (feltNr) {
    case 469: return 467;
    case 470: return 454;
    case 474: return 455;
    case 584: return 576;
    default: return feltNr;
  }
}

// Offsets of the amounts within a wage section (lines 1 and 2) and a country section (lines 4 to 19).
constexpr std::pair<int, std::size_t> kLoenFelter[] = {
    {16001, 51},  {16006, 211}, {16007, 243}, {16008, 275}, {16009, 307}, {16080, 339}, {16089, 371},
    {16081, 403}, {16108, 507}, {16115, 571}, {16117, 635}, {16118, 667}, {16120, 699}};
// Some numbers stand in both tables with different offsets, such as 16115 at 571 in a wage section
// and at 1832 in a country section, so the kind of section must be settled before the lookup.
constexpr std::pair<int, std::size_t> kLandFelter[] = {
    {16017, 68},   {16025, 318},  {16026, 350},  {16027, 382},  {16033, 414},  {16035, 446},  {16036, 478},
    {16092, 510},  {16037, 542},  {16038, 574},  {16042, 606},  {16043, 638},  {16044, 670},  {16045, 702},
    {16046, 734},  {16047, 766},  {16048, 798},  {16050, 830},  {16053, 862},  {16093, 894},  {16094, 926},
    {16055, 958},  {16057, 990},  {16162, 1022}, {16070, 1086}, {16095, 1118}, {16071, 1150}, {16085, 1182},
    {16086, 1214}, {16088, 1248}, {16096, 1280}, {16097, 1312}, {16098, 1344}, {16099, 1376}, {16100, 1408},
    {16101, 1440}, {16102, 1472}, {16103, 1504}, {16104, 1536}, {16105, 1568}, {16109, 1672}, {16110, 1704},
    {16111, 1736}, {16112, 1768}, {16115, 1832}, {16117, 1896}, {16118, 1928}, {16119, 1960}, {16120, 1992},
    {16124, 2024}, {16125, 2056}, {16131, 2280}, {16157, 2376}, {16158, 2408}, {16159, 2440}, {16160, 2472},
    {16161, 2504}, {16170, 2760}, {16171, 2792}, {16172, 2824}, {16173, 2856}, {16175, 2920}, {16176, 2952},
    {16177, 2984}, {16178, 3016}, {16179, 3048}};

// Returns a pointer into the constant table, which stays valid for the whole run, or nullptr when
// the field has no place in that kind of section.
template <std::size_t N>
const std::size_t* OffsetAf(const std::pair<int, std::size_t> (&tabel)[N], std::int32_t feltNr) {
  for (const auto& [nr, offset] : tabel) {
    if (nr == feltNr) return &offset;
  }
  return nullptr;
}

// These offsets count from the start of the section, like those in kLandFelter.
constexpr std::size_t kLandKode = 49;         // the country number (32-bit)
constexpr std::size_t kLandRestSats = 54;     // the 32-bit rate of field 16085, in per cent
constexpr std::size_t kLandMetode = 1245;     // + person

// A country section after an imported value: its pension codes and the person's method from the
// country table, and the person's field 16085 from its parts.
void OpdaterLandSektion(UdlandRecType& udland, int linje, int person) {
  const customer_data::UdlandBlok blok = udland.Blok(linje);
  tax_calc::OpdaterPensionsKoder(blok);
  tax_calc::LandOplysninger land;
  tax_calc::HentLandOplysninger(false, true, blok.Heltal(kLandKode), false, land);
  const std::uint8_t kode = land.MatchUdbytte;
  // Codes 1 and 2 both become method 2, code 3 stays 3 and any other code becomes 1. The byte is
  // at 1246 for person 1 and 1247 for person 2, in the gap between the 32-byte block of 16086 at
  // 1214 and the block of 16088 at 1248.
  blok.SetByte(kLandMetode + static_cast<std::size_t>(person), kode == 1 || kode == 2 ? 2 : kode == 3 ? 3 : 1);

  double sum = 0;
  // The lookups are dereferenced unchecked, which holds because these five numbers and 16085 all
  // stand in kLandFelter. A number added to the sum must be added to that table as well.
  for (const int felt : {16093, 16157, 16094, 16158, 16124}) sum += blok.Beloeb(*OffsetAf(kLandFelter, felt), person, 1);
  // Parts of 2000 in total at a rate of 75 give 1500. An amount imported into the period cell of
  // 16085 itself is therefore replaced by this result.
  blok.SetBeloeb(*OffsetAf(kLandFelter, 16085), person, 1, sum * blok.Heltal(kLandRestSats) / 100);
}

}  // namespace

bool ErGyldigCivilstand(std::string_view tekst) { return EnAf(tekst, {"GIFT", "UGIFT", "SAMBOENDE"}); }
bool ErGyldigSkatteart(std::string_view tekst) { return EnAf(tekst, {"FORSKUDSSKAT", "SLUTSKAT"}); }
bool ErGyldigHelDel(std::string_view tekst) { return EnAf(tekst, {"HEL", "DEL"}); }
bool ErGyldigJaNej(std::string_view tekst) { return EnAf(tekst, {"JA", "NEJ"}); }

// Rewrites t in place, in three steps: numbers with a letter suffix, old three-digit numbers, and
// last a leading zero. Text that matches none of them stays as it is.
void NormaliserFeltNummer(std::string& t) {
  static constexpr std::pair<std::string_view, std::string_view> kBogstaver[] = {
      {"304a", "304"},  {"304A", "304"},  {"304b", "1304"}, {"304B", "1304"}, {"892a", "1892"}, {"892A", "1892"},
      {"892b", "2892"}, {"892B", "2892"}, {"893a", "1893"}, {"893A", "1893"}, {"893b", "2893"}, {"893B", "2893"},
      {"329a", "1329"}, {"329A", "1329"}, {"329b", "2329"}, {"329B", "2329"}};
  for (const auto& [fra, til] : kBogstaver) {
    if (t == fra) {
      t = til;
      break;
    }
  }
  // A letter form that became three digits above, such as "304a" to "304", also enters this step;
  // "304b" is now "1304" and skips it.
  if (t.size() < 4) {
    // In this order, so that "202" passes through "201" to "1201".
    static constexpr std::pair<std::string_view, std::string_view> kGamle[] = {
        {"202", "201"},  {"204", "304"},  {"201", "1201"}, {"207", "1207"},
        {"311", "1311"}, {"210", "1210"}, {"342", "1134"}, {"361", "1131"}};
    // There is no break, so that one entry can feed a later one. Once t has four digits it no
    // longer equals any left-hand entry, and the remaining passes change nothing.
    for (const auto& [fra, til] : kGamle) {
      if (t == fra) t = til;
    }
  }
  // "0184" becomes "184", the form used in the lists below.
  if (t.size() == 4 && t[0] == '0') t.erase(0, 1);
}

// Works on a copy, so the caller's text keeps its spelling. When the result is false, feltNr holds
// whatever the failed conversion returned and must not be used.
bool FeltNummerTilTal(std::string_view feltTekst, std::int32_t& feltNr) {
  std::string kopi(feltTekst);
  NormaliserFeltNummer(kopi);
  bool ok = false;
  feltNr = base::StrToLong(kopi, ok);
  return ok;
}

// Unlike FeltNummerTilTal this rewrites the caller's text, so t carries the normalised number
// afterwards even when the answer is false. ErTekstFeltNr and ErSaerFeltNr do the same.
bool ErValgFeltNr(std::string& t) {
  NormaliserFeltNummer(t);
  return EnAf(t, {"184", "340", "1948", "2948", "607", "697", "727", "782"});
}

bool ErTekstFeltNr(std::string& t) {
  NormaliserFeltNummer(t);
  return EnAf(t, {"9003", "9013", "9023", "9033", "9043"});
}

bool ErSaerFeltNr(std::string& t) {
  NormaliserFeltNummer(t);
  if (EnAf(t, {"142",  "155",  "343",  "603",  "1604", "2604", "3604", "1608", "2608", "3608", "4608",
               "1609", "2609", "1612", "2612", "3612", "1676", "2676", "3676", "4676", "2106", "2107",
               "2108", "2113", "2116", "2117", "2118", "2119", "2120", "2121", "17802", "17811", "17816",
               "17818", "17864", "17876", "17877", "17905", "17944", "SAMMEADRESSE"})) {
    return true;
  }
  // Comparing as text equals comparing as numbers here because the length is fixed at five.
  // Without the length test "140015" would fall between the two bounds.
  return t.size() == 5 && t >= "14001" && t <= "14008";
}

// A plain lookup that also sets flag to 0 whatever the answer. ImporterFeltVaerdi does not consult
// it, so a caller that wants these numbers kept out has to ask before it stores anything.
bool ErIkkeImportFelt(std::int32_t nr, std::uint8_t& flag) {
  flag = 0;
  return TalIListe(nr, {201,  202,  207,  210,  221,  228,  238,  275,  281,  283,  285,  287,  311,  342,  361,
                        435,  493,  495,  496,  563,  1001, 1014, 1101, 1127, 1128, 1130, 1133, 1172, 1221, 1225,
                        1243, 1247, 1260, 1412, 1439, 1485, 1501, 2007, 2020, 2093, 2094, 2201, 2207, 2210, 2304,
                        2311, 2439, 3004, 3201, 3207, 3210, 3311, 3357, 3358, 4201, 4207, 4210, 4225, 4243, 4260,
                        4261, 4266, 4272, 4273, 4281, 4287, 4294, 4299, 4311, 5201, 5202, 5204, 5207, 5210, 5261,
                        5266, 5272, 5273, 5281, 5287, 5294, 5299, 5311, 5357, 5358, 7201, 7210, 7243, 7256, 7260,
                        7311, 8201, 9101, 9107, 9110, 9111, 9143, 9144, 9160, 9161, 9172, 9301, 9307, 9310, 9311,
                        9357, 9358, 9372, 16085, 16086}) ||
         TalIIntervaller(nr, {{289, 299},   {413, 415},   {537, 541},   {551, 553},   {1003, 1005},
                              {1019, 1021}, {1103, 1107}, {1109, 1113}, {1115, 1118}, {2082, 2085},
                              {2088, 2090}});
}

// Three states: 2 for yes, 1 for no and 0 for anything else, lower-case letters included. The
// plain yes/no fields further down use 1 and 0 instead, so the two codings must not be mixed.
std::uint8_t JaNejKode(char ch) { return ch == 'J' ? 2 : ch == 'N' ? 1 : 0; }

// StrToDayNo answers -1 for text it cannot read as a date.
bool ErGyldigImportDato(std::string_view tekst) { return base::StrToDayNo(tekst) != -1; }

// Equal dates pass, so a period may begin and end on the same day.
bool ErIkkeFoer(std::uint16_t fra, std::uint16_t til) { return til >= fra; }

// Cell 1 holds the person's period amount and cell 2 the full-year amount. A full-year import
// writes cell 2 and leaves cell 1 alone; a period import writes cell 1 and has the conversion
// follow. False means that the field may not be given as a full-year amount, and then nothing in
// the block has changed.
bool GemImportBeloeb(customer_data::BeloebBlok blok, std::uint16_t feltNr, int person, const std::string& linjeTekst,
                     bool helaar, double beloeb) {
  const customer_data::StamdataRecType& sd = customer_data::Omraader().stamdata;
  if (helaar && customer_data::ErFeltUdenOmregning(person, feltNr, sd)) {
    VisEngangsbeloebAdvarsel(linjeTekst);
    return false;
  }
  if (helaar) {
    blok.SetBeloeb(person, 2, beloeb);
  } else {
    blok.SetBeloeb(person, 1, beloeb);
    // The amount is not passed along, so it must already be in the block when the conversion runs.
    customer_data::BeregnHelaarsBeloebFelt(feltNr, blok, sd, person);
  }
  // Reached after a successful store; a refused line returns earlier and does not get here.
  customer_data::RydFeltLinjerHvisFindes(feltNr, person);
  return true;
}

// Same rules as GemImportBeloeb, for the 32-byte blocks of the foreign sections. The span points
// into the caller's record, so the writes take effect there directly.
bool GemImportBeloeb32(std::span<std::uint8_t, customer_data::kBlok32> blok, std::uint16_t feltNr, int person,
                       const std::string& linjeTekst, bool helaar, double beloeb) {
  const customer_data::StamdataRecType& sd = customer_data::Omraader().stamdata;
  if (helaar && customer_data::ErFeltUdenOmregning(person, feltNr, sd)) {
    VisEngangsbeloebAdvarsel(linjeTekst);
    return false;
  }
  // Celle32Offset picks the cell by person and by period (1) or full year (2); the value is stored
  // as a little-endian double.
  base::StoreLE<double>(blok.data() + customer_data::Celle32Offset(person, helaar ? 2 : 1), beloeb);
  if (!helaar) customer_data::BeregnHelaarsBeloebFelt32(feltNr, blok, sd, person);
  customer_data::RydFeltLinjerHvisFindes(feltNr, person);
  return true;
}

// False means that the field number is not an importable amount. The result of GemImportBeloeb is
// not passed on: a one-off amount refused there has already been shown to the user, and the call
// still returns true.
bool ImporterFeltVaerdi(int person, int linje, const std::string& linjeTekst, UdlandRecType& udland,
                        customer_data::SkatRecType& skat, bool helaar, double beloeb, std::int32_t feltNr) {
  // The foreign numbers are taken out first because they depend on linje and are looked up in the
  // section tables, not in kBeloebFelter.
  if (feltNr >= 16000 && feltNr <= 16999) {
    return ImporterUdlandVaerdi(person, linje, feltNr, linjeTekst, udland, helaar, beloeb);
  }
  if (std::find(kBeloebFelter.begin(), kBeloebFelter.end(), feltNr) == kBeloebFelter.end()) return false;
  // For these four numbers the field's lines are handled before the store, and so also when the
  // amount is then refused.
  if (TalIListe(feltNr, {1201, 1207, 1210, 1311})) customer_data::RydFeltLinjerHvisFindes(feltNr, person);
  // The cast loses nothing, as the largest number in kBeloebFelter is 9201.
  const auto nr = static_cast<std::uint16_t>(feltNr);
  GemImportBeloeb(skat.FeltBlok(customer_data::SkatRecType::BeloebBlokAf(BlokFeltNr(feltNr))), nr, person,
                  linjeTekst, helaar, beloeb);
  return true;
}

bool ImporterUdlandVaerdi(int person, int linje, std::int32_t feltNr, const std::string& linjeTekst,
                          UdlandRecType& udland, bool helaar, double beloeb) {
  // The mark is set before the section and the field are checked, so a line within 1 to 19 is
  // marked for the person even when the result is false.
  if (linje >= 1 && linje <= 19) udland.SetMarkering(linje, person, 1);
  const bool loen = customer_data::udland::ErLoenKomponent(linje);
  if (!loen && !customer_data::udland::ErLandKomponent(linje)) return false;

  const std::size_t* offset = loen ? OffsetAf(kLoenFelter, feltNr) : OffsetAf(kLandFelter, feltNr);
  bool kendt = false;
  if (offset) {
    // Section start plus field offset: 16017 in a country section begins 68 bytes after
    // BlokStart(linje).
    const std::size_t start = UdlandRecType::BlokStart(linje) + *offset;
    GemImportBeloeb32(udland.Range(start, customer_data::kBlok32).first<customer_data::kBlok32>(),
                      static_cast<std::uint16_t>(feltNr), person, linjeTekst, helaar, beloeb);
    kendt = true;
  }
  // Runs for each import into a country section, also when the field is unknown, so the derived
  // codes and 16085 follow the section's present contents. Wage sections have no such derived
  // values.
  if (!loen) OpdaterLandSektion(udland, linje, person);
  return kendt;
}

// Puts both persons back to the full calendar year and clears the reading state: no person chosen
// (0), no flag, no full-year calculation. aarTekst must be a year that forms a valid date, since
// the cast would turn StrToDayNo's -1 into 65535.
void NulstilImportPerioder(bool& personValgt, int& person, std::uint8_t& flag, std::string_view aarTekst,
                           customer_data::SkatRecType& skat, customer_data::StamdataRecType& sd, bool (&helaar)[2]) {
  const auto start = static_cast<std::uint16_t>(base::StrToDayNo("01.01." + std::string(aarTekst)));
  const auto slut = static_cast<std::uint16_t>(base::StrToDayNo("31.12." + std::string(aarTekst)));
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, start);
    sd.SetSkplSlut(p, slut);
    skat.SetToggle(customer_data::FeltKode("2901"), p, 1);
  }
  sd.SetFBegrSkpl(false);
  personValgt = false;
  person = 0;
  flag = 0;
  helaar[0] = helaar[1] = false;
}

// True when the person's period runs exactly from 1 January to 31 December of the year and the
// text is "HEL"; one day's difference at either end gives false. The day numbers stay 32-bit here,
// so a failed conversion remains -1.
bool ErHelaarsImportPeriode(const customer_data::StamdataRecType& sd, std::string_view periodeTekst, int person,
                            std::string_view aarTekst) {
  const std::int32_t start = base::StrToDayNo("01.01." + std::string(aarTekst));
  const std::int32_t slut = base::StrToDayNo("31.12." + std::string(aarTekst));
  return sd.SkplStart(person) == start && sd.SkplSlut(person) == slut && periodeTekst == "HEL";
}

bool ImporterFeltVaerdiA(int person, std::int32_t virkNr, std::int32_t feltNr, const std::string& linjeTekst,
                         double beloeb, std::string_view vaerdiSomSkrevet, std::string_view vaerdiTekst) {
  // A number outside 1 to 999 stores nothing and still returns true, so true alone does not prove
  // that a record was written. The limit also bounds how many records the loop below can add.
  if (virkNr < 1 || virkNr > 999) return true;
  std::int32_t antal = 0;
  customer_data::HarVirkRegnskObj(antal);
  // Fills up to the wanted number: with one record present and virkNr 3, two are added, and record
  // 3 exists before it is fetched.
  for (; antal < virkNr; ++antal) customer_data::TilfoejVirkRegnskObj();

  customer_data::VirkRegnskRecType rec;
  customer_data::HentVirkRegnskRecord(virkNr, rec);
  // The field tables hold four-character codes, so 602 is looked up as "0602".
  const std::string kode = base::ZeroPadLeft(std::to_string(feltNr), 4);
  bool kendt = false;
  // Kept as text exactly as written. Setting kendt here makes both table searches below pass it
  // by.
  if (feltNr == 602) {
    rec.SetNummer(person, vaerdiSomSkrevet);
    kendt = true;
  }
  for (const customer_data::VirkRegnskParFelt& f : customer_data::kVirkRegnskParFelter) {
    if (kendt || f.kode != kode) continue;
    const bool jaNej = !f.tal && feltNr != 609 && feltNr != 612;
    const bool lilleTal = feltNr == 607 || feltNr == 697;
    // Fields in this table that are neither yes/no nor 607 or 697 are not stored here; the break
    // leaves them to the amount table below.
    if (!jaNej && !lilleTal) break;
    // For 607 and 697 "JA" gives 2, "NEJ" gives 1 and empty text gives 0. For the other yes/no
    // fields "JA" gives 1 and everything else 0.
    const std::uint8_t v = lilleTal ? JaNejKode(vaerdiTekst.empty() ? '\0' : vaerdiTekst[0])
                                    : static_cast<std::uint8_t>(vaerdiTekst == "JA" ? 1 : 0);
    // The two persons' bytes lie side by side: person 1 at f.offset, person 2 one byte later.
    rec.Set<std::uint8_t>(f.offset + static_cast<std::size_t>(person - 1), v);
    kendt = true;
  }
  for (std::size_t i = 0; i < std::size(customer_data::kVirkRegnskBeloebFelter) && !kendt; ++i) {
    if (customer_data::kVirkRegnskBeloebFelter[i] != kode) continue;
    // A field's place in the table is also its place in the record, so the order of
    // kVirkRegnskBeloebFelter is part of the record's layout and must not be changed on its own.
    const std::size_t start = customer_data::VirkRegnskRecType::kFoersteBeloeb + customer_data::kBlok48 * i;
    // Stored with helaar false, so business amounts go in as period amounts and the one-off
    // refusal cannot occur.
    GemImportBeloeb(customer_data::BeloebBlok(rec.Range(start, customer_data::kBlok48).first<customer_data::kBlok48>()),
                    static_cast<std::uint16_t>(feltNr), person, linjeTekst, false, beloeb);
    kendt = true;
  }
  // rec is a local record, so a change counts once it is written back here.
  customer_data::GemVirkRegnskRecord(virkNr, rec);
  return kendt;
}

namespace {

using customer_data::EjdRecType;

// Unreadable text becomes 0 and cannot be told from a real 0 afterwards.
std::int32_t HeltalAf(std::string_view tekst) {
  bool ok = false;
  const std::int32_t v = base::StrToLong(tekst, ok);
  return ok ? v : 0;
}

// Expects text that has passed ErGyldigImportDato; the -1 of an unreadable date would be stored as
// 65535.
std::uint16_t DagAf(std::string_view tekst) { return static_cast<std::uint16_t>(base::StrToDayNo(tekst)); }

// Expects the upper-case text. A kind that is not in the table gives 1.
std::uint8_t EjendomsArt(std::string_view tekst) {
  static constexpr std::pair<std::string_view, std::uint8_t> kArter[] = {
      {"HELÅRSHUS", 2}, {"TOFAMILIESHUS", 3}, {"EJERLEJLIGHED-HELÅRSBOLIG", 4}, {"FRITIDSHUS", 5},
      {"EJERLEJLIGHED-FRITIDSBOLIG", 6}, {"LANDBRUG", 7}};
  for (const auto& [navn, art] : kArter) {
    if (tekst == navn) return art;
  }
  return 1;
}

// The household data the record keeps, from the master data and the calculation parameters.
void OpdaterHusstand(EjdRecType& rec) {
  const auto& param = customer_data::Omraader().beregnParam;
  rec.Set<std::uint8_t>(335, customer_data::Omraader().stamdata.CivilSt());
  rec.Set<std::uint8_t>(336, param.Get<std::uint8_t>(13));
  for (std::size_t p = 1; p <= 2; ++p) {
    // For person 1 this compares the value at 37 with the one at 29, for person 2 the value at 41
    // with the one at 33; equal values count as reached.
    const bool fyldt = param.Get<std::int32_t>(33 + 4 * p) >= param.Get<std::int32_t>(25 + 4 * p);
    rec.Set<std::uint8_t>(336 + p, fyldt ? 1 : 0);
    rec.Set<std::uint8_t>(675 + p, param.Get<std::uint8_t>(18 + p));
    rec.Set<std::uint8_t>(677 + p, param.Get<std::uint8_t>(16 + p));
  }
}

// Maps a field number to its fixed place in the property record. The same value arrives in several
// forms: beloeb for amounts, somSkrevet for lines kept as typed, store for matching names, and
// tekst for yes/no, whole numbers and dates.
bool SaetEjendomsVaerdi(EjdRecType& rec, int person, std::int32_t feltNr, const std::string& linjeTekst,
                        double beloeb, std::string_view somSkrevet, std::string_view store, std::string_view tekst) {
  const std::uint8_t ja = tekst == "JA" ? 1 : 0;
  const auto pp = static_cast<std::size_t>(person);
  const auto jaByte = [&](std::size_t offset) { rec.Set<std::uint8_t>(offset, ja); };
  const auto dobbelt = [&](std::size_t offset) { rec.Set<double>(offset, beloeb); };
  const auto heltal = [&](std::size_t offset) { rec.Set<std::int32_t>(offset, HeltalAf(tekst)); };
  const auto dag = [&](std::size_t offset) { rec.Set<std::uint16_t>(offset, DagAf(tekst)); };
  // A short string takes one length byte plus its characters: 50 characters at 11 reach up to 61,
  // and the next line starts at 62. A larger tegn would run into the following field.
  const auto linje = [&](std::size_t offset, std::size_t tegn) { rec.SetShortString(offset, tegn, somSkrevet); };
  switch (feltNr) {
    case 17801: rec.Set<std::uint8_t>(0, EjendomsArt(store)); return true;
    case 17802: jaByte(1); return true;
    case 17804: linje(2, 6); return true;
    // The municipality index is not written at 9: that is inside the property number.
    case 17805: rec.Set<std::uint16_t>(347, static_cast<std::uint16_t>(HeltalAf(tekst))); return true;
    case 17807: linje(11, 50); return true;
    case 17808: linje(62, 50); return true;
    case 17809: linje(113, 50); return true;
    case 17810: linje(164, 50); return true;
    case 17811: jaByte(215); return true;
    case 17813: dobbelt(216); return true;
    case 17814: dobbelt(224); return true;
    case 17815: dag(232); return true;
    case 17817: dag(234); return true;
    case 17816: jaByte(332); return true;
    case 17818: jaByte(333); return true;
    case 17825: {
      std::uint8_t nr = 0, metode = 0, ejdMetode = 0, udbytte = 0, rente = 0, royalty = 0;
      // The lookup gets at most the first 20 characters of the upper-case name.
      std::string navn(store.substr(0, 20));
      // Country number, name and property method are written together or not at all. An unknown
      // country leaves the record's old country in place, and the field still counts as
      // recognised.
      if (tax_calc::FindLandVedNavn(nr, navn, metode, ejdMetode, udbytte, rente, royalty)) {
        rec.Set<std::int32_t>(278, nr);
        rec.SetShortString(282, 40, navn);
        rec.Set<std::uint8_t>(323, ejdMetode);
      }
      return true;
    }
    case 17832: dobbelt(324); return true;
    case 17855: dobbelt(351); return true;
    case 17856: heltal(359); return true;
    case 17857: heltal(363); return true;
    case 17858: dobbelt(367); return true;
    case 17859: heltal(375); return true;
    case 17860: linje(379, 69); return true;
    case 17861: linje(449, 69); return true;
    case 17862: linje(519, 69); return true;
    case 17863: linje(589, 69); return true;
    case 17864: jaByte(659); return true;
    case 17866: dobbelt(660); return true;
    case 17867: dobbelt(668); return true;
    case 17874: rec.Set<std::uint8_t>(680, static_cast<std::uint8_t>(HeltalAf(tekst))); return true;
    case 17875: heltal(681); return true;
    case 17876: jaByte(685); return true;
    case 17877: jaByte(686); return true;
    case 17905: jaByte(687); return true;
    case 17908: dobbelt(688); return true;
    case 17909: dobbelt(696); return true;
    case 17911: dobbelt(704); return true;
    case 17912: dobbelt(712); return true;
    case 17913: dobbelt(720); return true;
    case 17914: dobbelt(728); return true;
    case 17915: dobbelt(736); return true;
    case 17916: dobbelt(744); return true;
    case 17933: dag(752); return true;
    case 17935: dag(754); return true;
    case 17937: heltal(756); return true;
    // One double for each person: 760 for person 1 and 768 for person 2, ending where field 17944
    // begins at 776.
    case 17943: dobbelt(752 + 8 * pp); return true;
    case 17944: jaByte(776); return true;
    case 17946: heltal(793); return true;
    case 17947:
      // This 48-byte block fills 797 to 844; the per-person amounts of 17948 follow at 845 and
      // 853.
      GemImportBeloeb(customer_data::BeloebBlok(rec.Range(797, customer_data::kBlok48).first<customer_data::kBlok48>()),
                      static_cast<std::uint16_t>(feltNr), person, linjeTekst, false, beloeb);
      return true;
    case 17948: dobbelt(837 + 8 * pp); return true;
    case 17949: dobbelt(853 + 8 * pp); return true;
    case 17950: dobbelt(869 + 8 * pp); return true;
    case 17951: dobbelt(885 + 8 * pp); return true;
    default: return false;
  }
}

}  // namespace

// Works like ImporterFeltVaerdiA, for properties: numbers outside 1 to 999 return true without
// storing, missing properties are added up to ejdNr, and the record is fetched, changed and
// written back.
bool ImporterFeltVaerdiB(int person, std::int32_t ejdNr, std::int32_t feltNr, const std::string& linjeTekst,
                         double beloeb, std::string_view vaerdiSomSkrevet, std::string_view vaerdiStore,
                         std::string_view vaerdiTekst) {
  if (ejdNr < 1 || ejdNr > 999) return true;
  std::int32_t antal = 0;
  customer_data::HarEjendomme(antal);
  // Each new object is handed over as a unique_ptr, so this function keeps no ownership of it.
  for (; antal < ejdNr; ++antal) customer_data::TilfoejEjendom(std::make_unique<customer_data::TSSpcEjdObj>());
  EjdRecType rec;
  customer_data::HentEjendom(ejdNr, rec);
  // The household bytes are refreshed on each import into the property. They share no offsets with
  // the fields SaetEjendomsVaerdi writes, so neither step overwrites the other.
  OpdaterHusstand(rec);
  const bool kendt =
      SaetEjendomsVaerdi(rec, person, feltNr, linjeTekst, beloeb, vaerdiSomSkrevet, vaerdiStore, vaerdiTekst);
  // Written back for an unrecognised field too, which keeps the refreshed household data.
  customer_data::GemEjendom(ejdNr, rec);
  return kendt;
}

}  // namespace quarel::tax_exchange
