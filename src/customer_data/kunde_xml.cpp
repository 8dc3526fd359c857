/*
 * Builds the XML document for one tax customer and writes result files. WriteSkatKundeToXml
 * creates the transformer and passes it down through the customer objects; their SaveToXml methods
 * append sections in document order, and the data of two sibling programs may follow. Values come
 * from two places: the field objects of the return, and the shared work areas behind Omraader(),
 * which must hold the same customer's calculated results before the export starts. The result file
 * doubles as the exchange file for the sibling programs, so the finished text has to be written to
 * it after they have run.
 */
#include "customer_data/kunde_xml.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#include "base/dates.h"
#include "base/exceptions.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/postal_data.h"
#include "base/texts.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skattepost_felter.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/udland_obj.h"
#include "customer_data/virk_regnsk.h"
#include "customer_data/work_areas.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace quarel::customer_data {
namespace {

using base::TXmlAttrPairs;
using base::TXmlMapper;
using base::TXmlTransformer;

// Upper limit for the year in field 1023, and the calendar year whose first and last day decide
// code "9" in field 0722.
constexpr int kAar = 2014;

void Log(const std::string& tekst) { base::SkrivLogLinje("", tekst, false); }

// Wording for log lines; the document gets its yes/no values through the transformer instead.
std::string JaNejTekst(bool b) { return b ? "Ja" : "Nej"; }

// A tax amount as it is written: unscrambled elsewhere, here made a whole number.
double Helt(double x) { return base::RoundHalfEven(x); }

// The codes of a list written as one text ("0200 0201 ...").
std::vector<std::string> Koder(std::string_view liste) {
  std::vector<std::string> ud;
  // A code and its space take five characters, so this reserves enough for four-character codes:
  // "0200 0201" has 9 characters and gives 9 / 5 + 1 = 2.
  ud.reserve(liste.size() / 5 + 1);
  std::size_t pos = 0;
  while (pos < liste.size()) {
    // Runs of spaces are skipped, and trailing spaces end the loop instead of giving an empty
    // code.
    const std::size_t start = liste.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) break;
    // After the last code find gives npos, which min brings down to the length of the list, so pos
    // ends the loop.
    const std::size_t slut = std::min(liste.find(' ', start), liste.size());
    ud.emplace_back(liste.substr(start, slut - start));
    pos = slut;
  }
  return ud;
}

// The amounts of step 2 of the income section, in order.
constexpr std::string_view kBeloebFelter =
    "0200 0201 1201 2201 3201 4201 5201 7201 8201 0202 5202 1202 0203 0205 0206 0207 1207 2207 3207 4207 5207 "
    "0208 1208 0209 0210 1210 2210 3210 4210 5210 7210 9210 0211 0212 0213 0214 0215 0216 0217 0218 0220 1220 "
    "0221 1221 0226 0227 0228 0229 1230 0232 0233 0235 0236 0237 1247 0239 0246 0247 0249 0250 0253 0254 0256 "
    "7256 0257 0261 4261 5261 0266 4266 5266 6266 7266 8266 0267 0269 0270 0271 4271 5271 0272 4272 5272 0274 "
    "0275 0276 0277 0278 0280 0281 4281 5281 0282 4282 5282 0285 0286 4286 5286 0287 4287 5287 0288 4288 5288 "
    "0289 0290 0291 0292 0293 0294 4294 5294 0295 0296 0297 0298 0299 4299 5299 0303 0304 1304 2304 5304 0305 "
    "0306 0307 0309 0310 0311 1311 2311 3311 4311 5311 0312 0315 0316 0317 0318 0327 0328 0331 0341 0342 0344 "
    "0352 0353 0355 0356 1358 2358 3358 4358 5358 9358 0360 0361 0364 0365 0411 0412 0413 0414 0415 0416 0417 "
    "0418 0419 0422 0424 0425 0426 0429 0431 0432 0433 0434 0435 0436 0438 0439 1439 2439 3439 0440 0444 0445 "
    "0447 0448 0449 0450 0453 0454 0455 0459 0465 0467 0472 0473 5473 6473 7473 0475 0477 0481 0483 0485 1485 "
    "0488 0489 3490 0493 0495 0496 0501 0502 0505 0506 0508 0519 0530 0531 0532 0533 0537 0538 0539 0540 0546 "
    "0547 0551 0552 0553 0559 0570 0576 0593 0595 0598 0605 0624 0628 0629 0698 0717 0720 0741 0743 0754 0818 "
    "0819 0820 0821 0825 0835 0849 1849 2849 3849 0874 0890 1890 2890 3890 0891 1891 2891 3891 0892 1892 2892 "
    "3892 0893 1893 2893 3893 0895 0917 0918 0931 0945 1001 1003 1004 1005 1006 1007 1009 1014 1015 1016 1117 "
    "1118 1019 1020 1021 1101 1102 1103 1104 1105 1106 1107 1109 1110 1111 1112 1113 1115 1116 1119 1125 1127 "
    "1128 1130 1131 1133 1134 1172 2001 2003 2004 2005 2007 2020 2021 2022 2082 2083 2084 2085 2088 3004 9101 "
    "9107 9110 9111 9143 9160 9172 1025 1026 0334 4334 5334 0335 0336 4336 5336 0337 0338 4338 5338 0339 4339 "
    "5339 1334 1335 1336 9334 9336 7336 6358 7358 8358 1135 1136 1137 8888 9000 9001 9002";

// The four line totals that the itemised lines add up while they are written.
struct LinjeSummer {
  // Index 0 is person 1 and index 1 is person 2. All start at 0, since the lines are added on top.
  std::array<double, 2> a{}, b{}, c{}, d{};
};

// The return's fields as the income section writes them.
class IndkomstXml {
 public:
  // The transformer and the mapper are held by reference and must outlive this object.
  IndkomstXml(const TSIndObj& ind, TXmlTransformer& xml, const TXmlMapper& mapper)
      : indeks_(ind), xml_(xml), mapper_(mapper) {}

  // The part-year amounts of both persons: with lines the total in "Sum" and the lines, else the
  // whole-number total when it is not 0 (or forced).
  void Beloeb(const std::string& kode, bool tvungen = false) {
    // A code that the return lacks, or that the mapper refuses, is passed over without a log line,
    // so a list may name more codes than a given return holds.
    const auto* felt = indeks_.FindAs<TSDoubFeltObj>(kode);
    if (felt == nullptr || !mapper_.AcceptField(kode)) return;
    for (int p = 1; p <= 2; ++p) {
      const TSSpcFeltObj& liste = felt->GetSpcFelt(p, 1);
      // The stored total is scrambled and has to pass XorBeloeb before it is rounded or compared.
      // Rounding comes before the test for 0, so a total of 0.4 without lines counts as 0 and is
      // left out.
      const double total = Helt(TSIndObj::XorBeloeb(liste.GetTotal()));
      if (liste.Count() == 0 && !tvungen && total == 0) continue;  // an empty amount writes nothing
      const TXmlAttrPairs attrs = {{"id", kode}, {"person", std::to_string(p)}, {"type", "P"}};
      // Lines decide the form, not the amount: a person whose lines add up to 0 still gets the
      // section with "Sum" and the lines.
      if (liste.Count() > 0) {
        xml_.BeginSectionAttrs("Felt", attrs);
        xml_.AddSimpleFloat("Sum", total);
        // Persons are counted from 1, the totals from 0. SaveToXml adds this field's lines to the
        // person's four running totals, which are written at the end of the income section.
        const auto i = static_cast<std::size_t>(p - 1);
        liste.SaveToXml(xml_, mapper_, summer_.a[i], summer_.b[i], summer_.c[i], summer_.d[i]);
        xml_.EndSection();
      } else {
        xml_.AddAttrsFloatElement("Felt", attrs, tvungen, total);
      }
    }
  }
  // The order of the codes in the list becomes the order of the elements in the document. None of
  // these amounts is forced, so zeros without lines are left out.
  void Beloebsfelter(std::string_view koder) {
    for (const std::string& k : Koder(koder)) Beloeb(k);
  }
  // The whole-number part-year total of a field, 0 when the return lacks it.
  double Total(const std::string& kode, int p) const {
    // The mapper is not asked here, so a total can be used for derived fields even when the field
    // itself is not accepted for output.
    const auto* felt = indeks_.FindAs<TSDoubFeltObj>(kode);
    return felt == nullptr ? 0.0 : Helt(TSIndObj::XorBeloeb(felt->GetSpcFelt(p, 1).GetTotal()));
  }

  // Both persons' texts go out in one call under the same code.
  void Tekst(const std::string& kode) {
    if (const auto* felt = indeks_.FindAs<TSStrengFeltObj>(kode); felt && mapper_.AcceptField(kode))
      xml_.AddStrPersonFields(kode, felt->GetValue(1), felt->GetValue(2));
  }
  // The real values: a yes/no is held inverted, a toggle and a small number as 255 minus the value.
  void JaNej(std::string_view koder) {
    // XOR with 1 turns the stored bit round: a stored 0 is written as yes and a stored 1 as no.
    for (const std::string& k : Koder(koder))
      if (const auto* felt = indeks_.FindAs<TSBoolFeltObj>(k); felt && mapper_.AcceptField(k))
        xml_.AddBoolPersonFields(k, (felt->GetValue(1) ^ 1) != 0, (felt->GetValue(2) ^ 1) != 0);
  }
  template <class F>
  void Tal(std::string_view koder) {
    // F chooses the field class that holds the number. A stored 253 is written as 2, and a stored
    // 255 as 0.
    for (const std::string& k : Koder(koder))
      if (const auto* felt = indeks_.FindAs<F>(k); felt && mapper_.AcceptField(k))
        xml_.AddIntPersonFields(k, 255 - felt->GetValue(1), 255 - felt->GetValue(2));
  }
  void Dato(const std::string& kode) {
    if (const auto* felt = indeks_.FindAs<TSDateFeltObj>(kode); felt && mapper_.AcceptField(kode))
      xml_.AddDatePersonFields(kode, felt->GetValue(1), felt->GetValue(2));
  }
  // 0184 with its three derived pairs.
  void Ordning() {
    // Without the field nothing is written, not even the derived pairs.
    const auto* felt = indeks_.FindAs<TSToggFeltObj>("0184");
    if (felt == nullptr) return;
    // Tal asks the mapper about 0184 itself; the three derived pairs below are written whatever it
    // answers.
    Tal<TSToggFeltObj>("0184");
    // The value 1 sets 2184 and gives 9184 the text "1"; the value 2 sets 1184 and gives "4";
    // other values leave both flags at no and the text empty. A stored 254 thus becomes 1, with
    // 2184 yes and 1184 no.
    const int v1 = 255 - felt->GetValue(1), v2 = 255 - felt->GetValue(2);
    const auto kode = [](int v) { return v == 1 ? std::string("1") : v == 2 ? std::string("4") : std::string(); };
    xml_.AddBoolPersonFields("1184", v1 == 2, v2 == 2);
    xml_.AddBoolPersonFields("2184", v1 == 1, v2 == 1);
    xml_.AddStrPersonFields("9184", kode(v1), kode(v2));
  }

  // Complete once the last amount field has been written; read earlier, the totals lack the lines
  // still to come.
  const LinjeSummer& Summer() const { return summer_; }

 private:
  // Some 400 codes are looked up in a list of some 600 fields.
  TSFeltIndeks indeks_;
  TXmlTransformer& xml_;
  const TXmlMapper& mapper_;
  LinjeSummer summer_;
};

// A pair of doubles of the derived sums, person 2 24 bytes after person 1.
std::array<double, 2> SumPar(std::size_t offset) {
  // The offset is that of person 1: 6624 reads person 1 at 6624 and person 2 at 6648. It must be a
  // byte place in the summer area that holds a double.
  const auto& s = Omraader().summer;
  return {s.Get<double>(offset), s.Get<double>(offset + 24)};
}

// The person has amounts in the calculation's lists, or the accounting period begins after January.
bool HarListeBeloeb(int p, const StamdataRecType& sd) {
  // The month stays 0 when there is no start date, and 0 falls outside the test below, so a
  // missing date does not count as a late start.
  int dag = 0, maaned = 0, aar = 0;
  // kNoDayNo marks a missing date and must not be converted to day, month and year.
  if (sd.RegnskPerFra() < base::kNoDayNo) base::DayNoToDMY(static_cast<base::DayNo>(sd.RegnskPerFra()), dag, maaned, aar);
  const bool forskudt = maaned > 1 && maaned <= 12;
  // One of the four conditions is enough. A period that starts on 1 February counts by itself,
  // while one that starts in January needs an amount in a list.
  return PersonHarBeloebIListe(p) || PersonHarBeloebIListe4(p) || PersonHarBeloebIListe5(p) || forskudt;
}

// Writes the income section in a fixed order. Fields of the return go through f, which also
// collects the line totals; the sums, the overview and the liability data are read from the work
// areas, so the calculation must have filled these first.
void SkrivIndkomst(const TSIndObj& ind, TXmlTransformer& xml, const TXmlMapper& mapper) {
  const Beregningsomraader& omr = Omraader();
  const StamdataRecType& sd = omr.stamdata;
  const SkatRecType& rec = omr.skatRec;
  const TPrvdSkatKundeObj* kunde = KundeDataObj();
  IndkomstXml f(ind, xml, mapper);

  xml.BeginSectionId("Indkomst");
  // With no customer loaded the flag is written as no.
  xml.AddField("PrActive", TXmlTransformer::BoolText(kunde != nullptr && kunde->PRActive == 1), true);
  f.Beloebsfelter(kBeloebFelter);
  // The text fields stand between the amounts they follow in the document, which is why the amount
  // lists are split up here instead of being joined into one.
  f.Tekst("9003");
  f.Beloebsfelter("9010 9011 9012");
  f.Tekst("9013");
  f.Beloebsfelter("9020 9021 9022");
  f.Tekst("9023");
  f.Beloebsfelter(
      "1438 0234 0437 0330 0458 0456 0320 1290 1295 0223 0225 0308 0462 0491 0329 1329 2329 3329 9201 0346 0460 "
      "0463 0543 6201 2416 2433 2458 2460 2546 2547 2821 9030 9031 9032");
  f.Tekst("9033");
  f.Beloebsfelter("9040 9041 9042");
  f.Tekst("9043");
  f.Beloebsfelter("2412 0464 0363 0347 0482 9411 9460 9485 8411 8460 8485");
  f.JaNej("1782");
  f.Beloebsfelter("2782 0762 0769 2010 2100 2290 2470 1164 0497");
  // These two are forced: when the return has the field and the mapper accepts it, both persons
  // get an element even for 0.
  f.Beloeb("0948", true);
  f.Beloeb("0960", true);
  f.Beloebsfelter("2330 2331 4830 4831 4810 4811");
  f.Tal<TSByteFeltObj>("1948 2948 1960");
  f.JaNej("0142 0155 0343 2102 2106 2107 2108 2109 2113 2117 T201 T207 T311 T210 T638 2119 2120 2121");
  // Needs its own method, since 0184 brings three derived pairs along with it.
  f.Ordning();
  f.Tal<TSToggFeltObj>("2901 2902 2903 0727 0782");
  f.Tal<TSByteFeltObj>("0340");
  f.Dato("0366");

  // The year of field 1023.
  std::array<double, 2> v{};
  // A year counts when it is above 0 and not later than kAar: 1998 and 2014 do, 0 and 2015 do not.
  std::array<bool, 2> aarSat{};
  for (int p = 1; p <= 2; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    v[i] = f.Total("1023", p);
    aarSat[i] = v[i] > 0 && v[i] <= kAar;
    // Field 1023 goes out as a yes/no that tells whether the year is usable; the year itself
    // follows in 0134.
    xml.AddIdPersonElement("Felt", "1023", TXmlTransformer::BoolText(aarSat[i]), p);
  }
  // When both years are usable they go out as a pair. Otherwise the persons are taken one by one,
  // so that an unusable year such as 2015 is held back without losing the other person's.
  if (aarSat[0] && aarSat[1]) {
    xml.AddFloatPersonFields("0134", v[0], v[1], false);
  } else {
    for (int p = 1; p <= 2; ++p) {
      const auto i = static_cast<std::size_t>(p - 1);
      if (aarSat[i] && v[i] != 0) xml.AddIdPersonElement("Felt", "0134", TXmlTransformer::FloatText(v[i]), p);
    }
  }

  xml.AddBoolPersonFields("Skift", PersonHarBeloebIListe(1), PersonHarBeloebIListe(2));

  // Looks up the two persons' doubles from person 1's offset and rounds them to whole numbers
  // before they are written.
  const auto sum = [&](const char* id, std::size_t offset) {
    const auto par = SumPar(offset);
    xml.AddFloatPersonFields(id, Helt(par[0]), Helt(par[1]), false);
  };
  sum("0490", 6624);
  sum("0509", 4464);
  sum("0586", 5424);
  sum("0594", 5760);
  sum("0786", 5712);
  sum("1419", 11760);

  // The overview must be filled before it is read. Here person 2 lies 8 bytes after person 1, not
  // 24 as in the sums, and the amounts are written without rounding.
  ResultatOversigtBytes oversigt;
  UdfyldResultatOversigt(oversigt);
  xml.AddFloatPersonFields("936", oversigt.Get<double>(1312), oversigt.Get<double>(1320), false);
  xml.AddFloatPersonFields("937", oversigt.Get<double>(1328), oversigt.Get<double>(1336), false);

  // Both elements are left out for a person without property or without amounts, so a missing
  // element is something other than a written no.
  for (int p = 1; p <= 2; ++p) {
    if (!HarPersonEjendom(p, 0) || !HarListeBeloeb(p, sd)) continue;
    xml.AddIdPersonElement("Felt", "0129", TXmlTransformer::BoolText(HarPersonEjendom(p, 3)), p);
    xml.AddIdPersonElement("Felt", "0130", TXmlTransformer::BoolText(HarPersonEjendom(p, 2)), p);
  }
  sum("1459", 11520);
  xml.AddBoolPersonFields("BegrDelAarOmregning", sd.BegrDelAarOmregning(1), sd.BegrDelAarOmregning(2));

  // Limited tax liability.
  std::array<std::string, 2> kode0722;
  // First and last day of the year as day numbers, so that the liability period can be compared
  // directly.
  const base::DayNo aarStart = base::DMYToDayNo(1, 1, kAar), aarSlut = base::DMYToDayNo(31, 12, kAar);
  for (int p = 1; p <= 2; ++p) {
    std::string& k = kode0722[static_cast<std::size_t>(p - 1)];
    // Without limited liability the codes stay empty, but 0722 is still handed over below with two
    // empty texts.
    if (!sd.FBegrSkpl()) continue;
    if (rec.Beloeb("1026", p, 1) > 0) k = "A";
    // Comes after the test for "A" and overrides it. A liability that ends on 30 June 2014 gives
    // "9" when the part-year conversion is set, even if 1026 is above 0; a liability covering the
    // whole year keeps "A" or the empty text.
    if ((sd.SkplSlut(p) < aarSlut || sd.SkplStart(p) > aarStart) && sd.BegrDelAarOmregning(p)) k = "9";
  }
  xml.AddStrPersonFields("0722", kode0722[0], kode0722[1]);

  // Read here because the amount fields above have by now added all their lines; moving this up
  // would write totals that are too small.
  const LinjeSummer& s = f.Summer();
  xml.AddFloatPersonFields("UnderholdAftaegtYdelseTotal", s.a[0], s.a[1], false);
  xml.AddFloatPersonFields("RenteUdgiftAndenGaeldStatsgarantStudielaanIPengeinstitutTotal", s.b[0], s.b[1], false);
  xml.AddFloatPersonFields("RenteUdgiftAndenGaeldStiftelseProvisionTotal", s.c[0], s.c[1], false);
  xml.AddFloatPersonFields("RenteUdgiftAndenGaeldLaanMedMereEndToEjereTotal", s.d[0], s.d[1], false);
  xml.EndSection();
}

// Takes its amounts from the calculated record in the work areas, not from the return.
void SkrivJubilaeum(TXmlTransformer& xml) {
  const SkatRecType& rec = Omraader().skatRec;
  for (int p = 1; p <= 2; ++p) {
    // The section is opened for both persons, also when none of the fields below is found.
    xml.BeginSectionAttrs("Jubilaeum", {{"person", std::to_string(p)}});
    // A code is looked up among the tax items first, and its amount is fetched when it is known
    // there.
    for (const char* kode : {"0243", "0568", "0569", "0260", "0258", "0259"})
      if (FindSkattePostFelt(FeltKode(kode))) xml.AddFloatField(kode, rec.Beloeb(kode, p, 1));
    xml.EndSection();
  }
}

// The values of a property record by their places.
class EjendomXml {
 public:
  // Keeps references to the record and the transformer, so the object may not outlive them.
  EjendomXml(const EjdRecType& r, TXmlTransformer& xml) : r_(r), xml_(xml) {}

  // n counts from 1 and picks one of a field's repeated places: the person for paired fields, the
  // line number for address and supplementary text. Fields with a single place use the default.
  std::uint8_t Byte(const EjdFelt& f, int n = 1) const { return r_.Get<std::uint8_t>(f.Nr(n)); }
  bool Sat(const EjdFelt& f, int n = 1) const { return Byte(f, n) != 0; }
  // Dates and whole numbers are read at the field's first place; they take no repetition number.
  base::DayNo Dag(const EjdFelt& f) const { return r_.Get<base::DayNo>(f.offset); }
  std::int32_t Heltal(const EjdFelt& f) const { return r_.Get<std::int32_t>(f.offset); }
  double Tal(const EjdFelt& f, int n = 1) const { return r_.Get<double>(f.Nr(n)); }
  // The record holds length-limited short strings, so the field's own maximum is passed along with
  // its place.
  std::string Tekst(const EjdFelt& f, int n = 1) const { return r_.GetShortString(f.Nr(n), f.MaxTegn()); }

  void Nummer(const char* id, std::int32_t v) { xml_.AddIntField(id, v, false); }
  void Decimal(const char* id, double v) { xml_.AddFloatField(id, v); }
  void JaNej(const char* id, bool b) { xml_.AddBoolField(id, b); }
  void Streng(const char* id, const std::string& s) { xml_.AddStrField(id, s); }
  void Dato(const char* id, base::DayNo d) { xml_.AddDateField(id, d); }
  // Places 1 and 2 are the two persons. The field must hold doubles; BytePar and JaNejPar do the
  // same for one-byte fields.
  void TalPar(const char* id, const EjdFelt& f, bool tvungen = false) {
    xml_.AddFloatPersonFields(id, Tal(f, 1), Tal(f, 2), tvungen);
  }
  void BytePar(const char* id, const EjdFelt& f) { xml_.AddIntPersonFields(id, Byte(f, 1), Byte(f, 2)); }
  void JaNejPar(const char* id, const EjdFelt& f) { xml_.AddBoolPersonFields(id, Sat(f, 1), Sat(f, 2)); }
  // An amount block cell (person, part).
  double Celle(const EjdFelt& f, int p, int k) const { return r_.Get<double>(f.offset + f.bredde * (2 * (p - 1) + k - 1)); }

 private:
  const EjdRecType& r_;
  TXmlTransformer& xml_;
};

// Writes one property as a section. The type, the Danish/foreign mark and the two flags for taking
// over and giving up decide which elements are present; the remaining elements are written for all
// properties that get here.
void SkrivEjendom(const EjdRecType& r, TXmlTransformer& xml) {
  EjendomXml e(r, xml);
  const StamdataRecType& sd = Omraader().stamdata;
  const int type = e.Byte(ejd::EjdType);
  const bool dansk = e.Sat(ejd::Dansk);
  const std::string nr = e.Tekst(ejd::EjendomsNr);

  xml.BeginSectionId("Ejendom");
  e.Nummer("EjdType", type);
  // 0 means that the type has no code, and the element is then left out.
  int kode17896 = 0;
  switch (type) {
    case 2: kode17896 = 1; break;
    case 5: kode17896 = 3; break;
    // Type 3 is split by the number in AntalEjerBolVrd: 2 gives code 4, 1 gives code 5, and other
    // numbers give no code.
    case 3: kode17896 = e.Byte(ejd::AntalEjerBolVrd) == 2 ? 4 : e.Byte(ejd::AntalEjerBolVrd) == 1 ? 5 : 0; break;
    case 4: kode17896 = 7; break;
    case 6: kode17896 = 8; break;
    case 7: kode17896 = 9; break;
    default: break;
  }
  if (kode17896 != 0) e.Nummer("17896", kode17896);
  e.JaNej("Dansk", dansk);
  e.Streng("EjendomsNr", nr);
  if (dansk) {
    std::uint16_t kom = r.Get<std::uint16_t>(ejd::KommuneNr.offset);
    // A missing municipality number is replaced before both uses, so AuthorityCode and the start
    // of 17804 agree. With property number "12345" the latter becomes "10412345".
    if (kom == 0) kom = 104;
    e.Nummer("AuthorityCode", kom);
    e.Streng("17804", std::to_string(kom) + nr);
  } else {
    e.Nummer("AuthorityCode", 999);
    // Foreign properties get the fixed prefix 999 and a cut to 9, which leaves six digits of the
    // number: "1234567" becomes "999123456". The Danish form above is not cut.
    e.Streng("17804", platform::utf8Truncate("999" + nr, 9));
  }
  std::string adresse;
  for (int n = 1; n <= 4; ++n) {
    const std::string linje = e.Tekst(ejd::Adresse, n);
    xml.AddStrField("Adresse" + std::to_string(n), linje);
    // Blank lines keep their own element but are left out of the joined address, so "Vej 1", ""
    // and "Sted" give "Vej 1, Sted" without a double comma.
    if (base::TrimBlanks(linje).empty()) continue;
    if (!adresse.empty()) adresse += ", ";
    adresse += linje;
  }
  e.Streng("17807", adresse);
  if (dansk) {
    // The number is needed for the call alone; the name is what gets written, a single space when
    // the municipality is not found.
    std::uint16_t komNr = 0;
    std::string komNavn;
    HentEjendomKommune(r, komNr, komNavn);
    e.Streng("KomNavn", komNavn);
  }
  e.JaNej("AnskF", e.Sat(ejd::AnskF));
  e.TalPar("Andel", ejd::Andel, true);
  const bool overtaget = e.Sat(ejd::Overtaget), afstaaet = e.Sat(ejd::Afstaaet);
  // The ownership dates are written when the matching flag is set; the date field by itself is not
  // proof that the event took place.
  if (overtaget) e.Dato("EjerFra", e.Dag(ejd::EjerFra));
  if (afstaaet) e.Dato("EjerTil", e.Dag(ejd::EjerTil));
  e.JaNej("AnskFEfterIndkaar", sd.RegnskPerTil() < e.Dag(ejd::EjerTil));
  if (!dansk) {
    const int landNr = e.Byte(ejd::Landid);
    e.Streng("LandText", e.Tekst(ejd::LandText));
    e.Nummer("Landid", landNr);
    e.Streng("LandeKode", LandKode(landNr));
    e.Streng("Land", e.Tekst(ejd::Land));
    const int lempelse = e.Byte(ejd::Lempelse);
    e.Nummer("Lempelse", lempelse);
    // 2 and 3 share one text and 4 has its own; all other values give "INGEN", so a foreign
    // property has a text here whatever the number.
    e.Streng("LempelsesPrincipForFormue",
             lempelse == 2 || lempelse == 3 ? "Exemption" : lempelse == 4 ? "Credit" : "INGEN");
    e.Decimal("EjdSkatUdl", e.Tal(ejd::EjdSkatUdl));
  }
  e.JaNej("Overtaget", overtaget);
  e.JaNej("Afstaaet", afstaaet);
  e.Nummer("CivilSt", e.Byte(ejd::CivilSt));
  e.JaNej("SamlevAegte", e.Sat(ejd::SamlevAegte));
  e.JaNejPar("FyldtFP", ejd::FyldtFP);
  e.Decimal("UdlejetDelPct", e.Tal(ejd::UdlejetDelPct));
  e.Nummer("UdlejetDelDage", e.Heltal(ejd::UdlejetDelDage));
  e.Nummer("UdlejetHelDage", e.Heltal(ejd::UdlejetHelDage));
  e.Decimal("ErhvsmDelPct", e.Tal(ejd::ErhvsmDelPct));
  e.Nummer("ErhvsmDelDage", e.Heltal(ejd::ErhvsmDelDage));
  std::string supp;
  // Unlike the address, empty parts keep their separating space: "a", "", "b", "" gives "a", two
  // spaces, "b" and one space at the end. The parts follow one by one below.
  for (int n = 1; n <= 4; ++n) supp += (n > 1 ? " " : "") + e.Tekst(ejd::SuppTxt, n);
  e.Streng("SuppTxt", supp);
  for (int n = 1; n <= 4; ++n) xml.AddStrField("SuppTxt" + std::to_string(n), e.Tekst(ejd::SuppTxt, n));
  if (overtaget) e.JaNej("FraAegte", e.Sat(ejd::FraAegte));
  e.Decimal("ManuelSkat1", e.Tal(ejd::ManuelSkat1));
  e.Decimal("ManuelSkat2", e.Tal(ejd::ManuelSkat2));
  e.BytePar("EfterLevTilEP", ejd::EfterLevTilEP);
  e.JaNejPar("EftLonForPens", ejd::EftLonForPens);
  e.Nummer("AntalEjerBolVrd", e.Byte(ejd::AntalEjerBolVrd));
  e.Nummer("UdlejetErhDage", e.Heltal(ejd::UdlejetErhDage));
  e.JaNej("FredetEjendom", e.Sat(ejd::FredetEjendom));
  e.JaNej("RegHosToldSkatOK", e.Sat(ejd::RegHosToldSkatOK));
  e.JaNej("BenytSidsteAar", e.Sat(ejd::BenytSidsteAar));
  e.TalPar("EjdVrdSkatSidsteAar", ejd::EjdVrdSkatSidsteAar);
  e.Decimal("EjdBerGrl2001", e.Tal(ejd::EjdBerGrl2001));
  e.Decimal("EjdBerGrl2002", e.Tal(ejd::EjdBerGrl2002));
  e.Decimal("EjdBerGrlAktuel", e.Tal(ejd::EjdBerGrlAktuel));
  // The total values belong to type 3 alone, the type whose code also depends on AntalEjerBolVrd.
  if (type == 3) {
    e.Decimal("EjdSamletVrd2001", e.Tal(ejd::EjdSamletVrd2001));
    e.Decimal("EjdSamletVrd2002", e.Tal(ejd::EjdSamletVrd2002));
    e.Decimal("EjdSamletVrdAktuel", e.Tal(ejd::EjdSamletVrdAktuel));
  }
  // Types 5 and 6 get no moving dates. For the others the date of moving in follows the take-over
  // flag, and the date of moving out the other flag.
  if (type != 5 && type != 6) {
    if (overtaget) {
      const base::DayNo ind = e.Dag(ejd::IndFlytDato);
      e.Dato("IndFlytDato", ind);
      // Yes when the move lies after the end of the accounting period. Both 0 and kNoDayNo stand
      // for no date and are sorted out first, so that an unset date is not taken for a late one.
      e.JaNej("17940", ind != 0 && ind != base::kNoDayNo && ind > sd.RegnskPerTil());
    }
    if (afstaaet) e.Dato("UdFlytDato", e.Dag(ejd::UdFlytDato));
  }
  e.Nummer("UbeboeligDage", e.Heltal(ejd::UbeboeligDage));
  e.TalPar("FastFrossetNedslag2002", ejd::FastFrossetNedslag2002);
  e.JaNej("BenytFastFrosset", e.Sat(ejd::BenytFastFrosset));
  e.Nummer("UdlandTilknytning", e.Heltal(ejd::UdlandTilknytning));
  // k chooses the part of the amount block, 1 for the part-year figure and 2 for the full-year
  // figure, and both persons' cells are written together.
  const auto kapital = [&](const char* id, int k) {
    xml.AddFloatPersonFields(id, e.Celle(ejd::KapitalIndkomst, 1, k), e.Celle(ejd::KapitalIndkomst, 2, k), false);
  };
  kapital("KapitalIndkomstDelAar", 1);
  kapital("KapitalIndkomstHelAar", 2);
  e.TalPar("BetaltSkatVedrKapIndk", ejd::BetaltSkatVedrKapIndk);
  e.TalPar("Felt672", ejd::Felt672);
  e.TalPar("Felt673", ejd::Felt673);
  e.TalPar("Felt674", ejd::Felt674);
  e.TalPar("EjenSkatBrutto", ejd::EjenSkatBrutto);
  e.TalPar("EjenSkatP6", ejd::EjenSkatP6);
  e.TalPar("EjenSkatP7", ejd::EjenSkatP7);
  e.TalPar("EjenSkatP8", ejd::EjenSkatP8);
  e.TalPar("EjenSkatP8Red", ejd::EjenSkatP8Red);
  e.TalPar("EjenSkatP9s", ejd::EjenSkatP9s);
  e.TalPar("EjenSkatP9b", ejd::EjenSkatP9b);
  e.TalPar("EjenSkatDelUdl", ejd::EjenSkatDelUdl);
  e.TalPar("EjenSkatHelUdl", ejd::EjenSkatHelUdl);
  e.TalPar("EjenSkatErhUdl", ejd::EjenSkatErhUdl);
  e.TalPar("EjenSkatDelErh", ejd::EjenSkatDelErh);
  e.TalPar("EjenSkatUbeboelig", ejd::EjenSkatUbeboelig);
  e.TalPar("EjenSkat", ejd::EjenSkat);
  e.TalPar("SmlGrlFraIAar", ejd::SmlGrlFraIAar);
  e.JaNej("VisBeregningForPerson1", e.Sat(ejd::VisBeregningForPerson1));
  e.TalPar("EjerDage", ejd::EjerDage);
  e.TalPar("EjenSkatPersonF", ejd::EjenSkatPersonF);
  e.TalPar("EjenSkatUd", ejd::EjenSkatUd);
  e.TalPar("EjenSkatPerson", ejd::EjenSkatPerson);
  e.Decimal("BenGrundlag", e.Tal(ejd::BenGrundlag));
  e.Decimal("BenSamletVrd", e.Tal(ejd::BenSamletVrd));
  e.JaNej("VisBeregningForPerson2", e.Sat(ejd::VisBeregningForPerson2));
  e.TalPar("EjenSkatPeriodeRed", ejd::EjenSkatPeriodeRed);
  e.TalPar("EjenSkatSubTotal", ejd::EjenSkatSubTotal);
  // 17947 and 17948 repeat KapitalIndkomstDelAar and BetaltSkatVedrKapIndk under other ids, so a
  // change of source has to be made in both places.
  kapital("17947", 1);
  e.TalPar("17948", ejd::BetaltSkatVedrKapIndk);
  xml.EndSection();
}

// The identification number of a business for a person: its own, else the person's CPR number.
std::string VirkNummer(const VirkRegnskRecType& rec, int p) {
  // Blanks are trimmed before the comparisons below, so an unfilled input mask is recognised by
  // its inner dashes and blanks alone.
  const std::string eget = base::TrimBlanks(rec.Nummer(p));
  std::string nr = eget;
  if (eget.empty() || eget == "00000000" || eget == "00-00-00-00" || eget == "-  -  -")
    nr = base::CprLongToStr(Omraader().stamdata.CprNr(p));
  std::string ud;
  // Dashes are dropped from either kind of number, so "12-34-56-78" is written as "12345678".
  for (const char c : nr)
    if (c != '-') ud += c;
  return ud;
}

// Writes one person's part of a business record. Flags and choices are single bytes found through
// a table, amounts are doubles placed by their position in a second table.
void SkrivVirksomhed(const VirkRegnskRecType& rec, int p, TXmlTransformer& xml) {
  // The two persons' bytes lie side by side, so person 2 is one byte after person 1. A code
  // missing from the table gives 0 and thus reads as not set.
  const auto par = [&](std::string_view kode) -> int {
    for (const VirkRegnskParFelt& f : kVirkRegnskParFelter)
      if (f.kode == kode) return rec.Get<std::uint8_t>(f.offset + static_cast<std::size_t>(p - 1));
    return 0;
  };
  const auto sat = [&](std::string_view kode) { return par(kode) != 0; };
  const auto janej = [&](const char* id, bool b) { xml.AddBoolField(id, b); };
  const auto tekst = [&](const char* id, const std::string& s) { xml.AddStrField(id, s); };
  // The numbers run against what one might expect: 1 is no, 2 is yes and 0 is not stated. Other
  // values give an empty text.
  const auto oplyst = [](int v) { return v == 1 ? "Nej" : v == 2 ? "Ja" : v == 0 ? "Ikke oplyst" : ""; };
  // A code's position in kVirkRegnskBeloebFelter fixes its place in the record, 48 bytes per
  // entry: the third entry, i = 2, starts 96 bytes after the first. Reordering that table would
  // therefore move the amounts to wrong codes. Codes it lacks write nothing.
  const auto beloeb = [&](std::string_view koder) {
    for (const std::string& k : Koder(koder))
      for (std::size_t i = 0; i < std::size(kVirkRegnskBeloebFelter); ++i)
        if (kVirkRegnskBeloebFelter[i] == k)
          xml.AddFloatField(k, rec.Get<double>(VirkRegnskRecType::kFoersteBeloeb + 48 * i + CelleOffset(p, 1)));
  };

  xml.BeginSectionAttrs("Section", {{"id", "VirksomhedsRegnskabsoplysninger"}, {"person", std::to_string(p)}});
  tekst("0602", VirkNummer(rec, p));
  janej("0603", sat("0603"));
  janej("0603Nej", !sat("0603"));
  for (const char* k : {"1604", "2604", "3604"}) janej(k, sat(k));
  // Sums the three flags up in one digit. The first one set wins, so 1604 and 3604 together give
  // "1"; "0" means none.
  tekst("0604", sat("1604") ? "1" : sat("2604") ? "2" : sat("3604") ? "3" : "0");
  xml.AddIntField("0607", par("0607"), false);
  tekst("1607", oplyst(par("0607")));
  for (const char* k : {"1608", "2608", "3608", "4608"}) janej(k, sat(k));
  tekst("0608", sat("1608") ? "1" : sat("2608") ? "2" : sat("3608") ? "3" : sat("4608") ? "4" : "0");
  xml.AddIntField("0609", par("0609"), false);
  janej("1609", sat("1609"));
  janej("2609", sat("2609"));
  // Here the absence of both flags has its own digit, "3", and 9609 says the same as a yes/no.
  tekst("3609", sat("1609") ? "1" : sat("2609") ? "2" : "3");
  janej("9609", !sat("1609") && !sat("2609"));
  xml.AddIntField("0612", par("0612"), false);
  tekst("4612", sat("1612") ? "1" : sat("2612") ? "2" : sat("3612") ? "3" : "0");
  xml.AddIntField("0697", par("0697"), true);
  tekst("1697", oplyst(par("0697")));
  for (const char* k : {"1612", "2612", "3612"}) janej(k, sat(k));
  beloeb("0641 0643 0645 0647 0648 0652 0654 0660 0662 0631 0633 0634 0635 0666 0667 0676");
  // Collects all the chosen numbers instead of the first one: with 1676 and 3676 set the text is
  // "13", with none it is empty.
  std::string valgt;
  for (int n = 1; n <= 4; ++n) {
    const std::string k = std::to_string(n) + "676";
    janej(k.c_str(), sat(k));
    if (sat(k)) valgt += std::to_string(n);
  }
  tekst("0677", valgt);
  beloeb("0680 0681 0683 0688 0689 0669 0690 0684 0685 0686");
  xml.EndSection();
}

void SkrivVirksomheder(TXmlTransformer& xml) {
  std::int32_t antal = 0;
  // antal is filled by HarVirkRegnskObj and must not be used when that call says no.
  if (KundeDataObj() == nullptr || !HarVirkRegnskObj(antal)) return;
  for (std::int32_t n = 1; n <= antal; ++n) {
    VirkRegnskRecType rec;
    HentVirkRegnskRecord(n, rec);
    // A person without amounts in the record gets no section. Both persons give the range 1 to 2,
    // person 2 alone gives 2 to 2, and a record without amounts is passed over.
    const bool p1 = HarPersonBeloeb(1, rec), p2 = HarPersonBeloeb(2, rec);
    const int foerste = p1 ? 1 : p2 ? 2 : 0;
    const int sidste = p2 ? 2 : p1 ? 1 : 0;
    if (foerste == 0 || sidste < foerste) continue;
    for (int p = foerste; p <= sidste; ++p) SkrivVirksomhed(rec, p, xml);
  }
}

// The data of a sibling program's export run, appended as a section of the document.
struct Modul {
  // File name, looked up in the program's own folder.
  const char* program;
  // Id of the section that encloses the module's lines.
  const char* sektion;
  const char* kort;        // "Virk" or "PR" in the log
  const char* aktivTekst;  // the log line of the flag
  const char* navn;        // the module in a message
};

// Why the run gave no data, or empty when it ended with 0.
std::string KoerselsFejl(const platform::ProcessResult& r) {
  // The order matters: an exit code means something only for a run that started and ended by
  // itself. The texts are sentence parts, completed by the caller to, for example,
  // "Regnskabsmodulets konvertering sluttede med fejlkode 3: " and the program path.
  if (!r.started) return "kunne ikke startes";
  if (r.timedOut) return "svarede ikke inden for " + std::to_string(EksportVentetid()) + " sekunder og er stoppet";
  if (r.exitCode < 0) return "blev afbrudt";
  if (r.exitCode != 0) return "sluttede med fejlkode " + std::to_string(r.exitCode);
  return {};
}

// Runs a sibling program that writes to resultatFil, and embeds what it wrote. The file is emptied
// before the run, so that text from an earlier module or export cannot be taken for this one's. An
// inactive or missing module is passed over, but a run that fails throws and thereby stops the
// whole document.
void TilfoejModulData(const Modul& m, bool aktiv, TXmlTransformer& xml, const std::string& resultatFil,
                      const std::string& kundefil, const std::string& initialer) {
  const std::string program = platform::joinPath(platform::programFolder(), m.program);
  Log("-------------------------------------------------");
  Log(std::string(m.aktivTekst) + JaNejTekst(aktiv));
  if (!aktiv) return;
  // With an error code the file check does not throw; a path that cannot be examined is treated as
  // a missing program.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(program, ec)) {
    // The rest of the document is written all the same; the log tells why this part is not there.
    Log(std::string("INFO ") + m.kort + " konvertering mangler, data udelades: " + program);
    return;
  }

  // The module gets the folder and the file name of the customer file as separate arguments.
  const std::filesystem::path kunde(kundefil);
  const std::vector<std::string> argv =
      ByggeModulKommandolinje(program, initialer, kunde.parent_path().string(), kunde.filename().string(),
                              Firma.FirmaNavn, "2.00", "2.09", resultatFil);
  // The module's part is read back at once, and the finished result is written after it.
  SkrivResultatfil(resultatFil, "", platform::Durability::Passing);
  // This joined text is for the log. The program is started from argv, so arguments with spaces
  // stay whole although they are not quoted here.
  std::string kommando;
  for (const std::string& a : argv) kommando += (kommando.empty() ? "" : " ") + a;
  Log(std::string("INFO Kald til ") + m.kort + " konvertering:");
  Log(kommando);
  // Waits for the program to end or for the time limit, since the file cannot be read before that.
  const platform::ProcessResult r = StartEksportOgVent(argv);
  // Says yes for a run that ended by itself, also with an error code; the exit code is judged just
  // below.
  Log(std::string("INFO CallBackEnd OK, ") + m.kort + " konvertering? " + JaNejTekst(r.started && !r.timedOut));
  // Only a run that ended with 0 has written all of its data; anything else is not embedded.
  if (const std::string fejl = KoerselsFejl(r); !fejl.empty())
    throw base::Exception(std::string(m.navn) + "s konvertering " + fejl + ": " + program);
  Log(std::string("INFO ") + m.kort + " data tilføjes i denne fil: " + resultatFil);

  std::string bytes;
  // A file that cannot be read gives an empty section, not an error.
  if (!platform::readWholeFile(resultatFil, bytes)) bytes.clear();
  xml.BeginSectionId(m.sektion);
  // The whole text is converted to UTF-8 first and then split into lines.
  std::istringstream linjer(platform::externalTextToUtf8(bytes));
  for (std::string linje; std::getline(linjer, linje);) {
    // getline splits at the line feed and leaves the carriage return of a Windows line ending
    // behind.
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    xml.AddLine(linje);
  }
  xml.EndSection();
}

}  // namespace

// ---- the objects' own parts

void TSIndObj::SaveToXml(TXmlTransformer& xml, const TXmlMapper& mapper) const {
  // The income section comes first, then the anniversary sections, the properties and the
  // businesses; the last two are read from the loaded customer's records.
  Log("pds14  TSIndObj.SaveToXml");
  SkrivIndkomst(*this, xml, mapper);
  SkrivJubilaeum(xml);
  std::int32_t antal = 0;
  if (KundeDataObj() != nullptr && HarEjendomme(antal)) {
    // Records are numbered from 1, and a fresh record is fetched for each number. Those of type 1
    // are passed over.
    for (std::int32_t n = 1; n <= antal; ++n) {
      EjdRecType rec;
      HentEjendom(n, rec);
      if (rec.Get<std::uint8_t>(ejd::EjdType.offset) != 1) SkrivEjendom(rec, xml);
    }
  }
  SkrivVirksomheder(xml);
}

void TSKundeObj::SaveToXml(TXmlTransformer& xml, const TXmlMapper& mapper) const {
  Log("pds14  TSKundeObj.SaveToXml");
  xml.BeginSectionId("Loebenr");
  xml.AddStrField("Kommentar", Kommentar().GetValue());
  xml.EndSection();
  // The return writes the bulk of the document; the remarks, the reasons and the representation
  // follow it in this fixed order.
  IndObj().SaveToXml(xml, mapper);
  BemObj().SaveToXml(xml, mapper);
  BegrundObj().SaveToXml(xml, mapper);
  ReprObj().SaveToXml(xml, mapper);
}

void TPrvdSkatKundeObj::SaveToXml(TXmlTransformer& xml, const TXmlMapper& mapper) const {
  Log("pds14  TPrvdSkatKundeObj.SaveToXml");
  KundeObj().SaveToXml(xml, mapper);
  Log("pds14  TPrvdSkatKundeObj.SaveToXml, UdlandActive: " + JaNejTekst(GetUdlandActive() == 1));
  // The foreign part needs both the flag and the object, and it is handed the calculated tax
  // record along with the transformer.
  if (GetUdlandActive() == 1 && GetUdlandObj() != nullptr) GetUdlandObj()->SaveToXml(xml, mapper, Omraader().skatRec);
}

// ---- the document

std::string WriteSkatKundeToXml(const TPrvdStamdataObj& stamdata, const TPrvdSkatKundeObj* skat, std::int32_t tag,
                                bool tilfoej, const std::string& resultatFil, const std::string& kundefil,
                                const std::string& programNavn, const std::string& programVersion) {
  // The sibling programs need initials; the program's own stay as they are.
  const std::string initialer = RTParam.Initialer.empty() ? "ABC" : RTParam.Initialer;
  Log("pds14.WriteSkatKundeToXml " + kundefil);
  Log("INFO " + programNavn + " " + programVersion);
  Log("INFO Temp kundefil: " + kundefil);

  TXmlTransformer xml(tag, programNavn, programVersion, true);
  const std::uint8_t civilSt = stamdata.Rec.CivilSt();
  // Civil status 2 sets the filter to 1, other values to 0. It is set before the first SaveToXml
  // call so that it holds for the whole document.
  xml.PersonFilter = civilSt == 2 ? 1 : 0;
  const TXmlMapper mapper;

  stamdata.SaveToXml(xml, mapper);
  Log("privdat pds14.WriteSkatKundeToXml");
  // Without a tax customer the document still gets the master data written above.
  if (skat != nullptr) skat->SaveToXml(xml, mapper);

  // The flags are taken from the loaded customer, not from the skat argument, and the modules are
  // left out when none is loaded.
  if (tilfoej && KundeDataObj() != nullptr) {
    const TPrvdSkatKundeObj& kunde = *KundeDataObj();
    // The modules run one after the other because they share resultatFil: the first one's output
    // has been read into the document before the second empties the file.
    TilfoejModulData({kVirkKonverter, "VIRKDATA", "Virk", "INFO KundeDataObj.KundeObj.VirkActive: ", "Virksomhedsmodulet"},
                     kunde.KundeObj().VirkActive == 1, xml, resultatFil, kundefil, initialer);
    TilfoejModulData({kPRKonverter, "PRDATA", "PR", "INFO KundeDataObj.PRActive: ", "Regnskabsmodulet"},
                     kunde.PRActive == 1, xml, resultatFil, kundefil, initialer);
  }
  // Finishes the document after the last section; Output is taken afterwards. The text is
  // returned, not saved, and the result file may at this point still hold a module's output.
  xml.Finish();
  return xml.Output;
}

// Converts the text from UTF-8 to code page 1252 and replaces the file as a whole. The caller
// chooses the durability; an existing file's mode is looked up for the new one, with the private
// mode as the alternative. Failures leave as IoError with a readable text.
void SkrivResultatfil(const std::string& resultatFil, const std::string& tekst, platform::Durability varighed) {
  try {
    // A new file renamed over the old one: a reader sees the last result or this one whole, and a link
    // under the name is replaced, never written through.
    platform::replaceWholeFile(resultatFil, platform::utf8ToCp1252(tekst),
                               platform::modeOfReplaced(resultatFil, platform::kPrivateFileMode), varighed);
  } catch (const platform::IoError& e) {
    // A text about the refused file itself is preferred. Failing that, the folder is examined for
    // a reason, which is added when there is one. The error code is passed on in both cases.
    const std::string afvist = platform::refusedFileText(resultatFil, e.code());
    if (!afvist.empty()) throw platform::IoError(afvist, e.code());
    const std::string aarsag = platform::writeFailureText(platform::folderOfPath(resultatFil), e.code());
    throw platform::IoError("Kan ikke oprette " + resultatFil + (aarsag.empty() ? "" : ". " + aarsag), e.code());
  }
}

// Finds the municipality of a Danish property. Number and name are set together at the end or not
// at all, so a caller never gets one without the other.
void HentEjendomKommune(const EjdRecType& rec, std::uint16_t& komNr, std::string& navn) {
  // Set before the tests, so that all the early returns leave 0 and a single space behind.
  komNr = 0;
  navn = " ";
  // Foreign properties have no municipality, and the lookup needs the postal table to be loaded.
  if (rec.Get<std::uint8_t>(ejd::Dansk.offset) == 0 || !base::AktuelPostByKom) return;
  const std::string fundet = base::AktuelPostByKom->GetKomNavn(rec.Get<std::uint16_t>(ejd::KommuneNr.offset));
  if (fundet.empty()) return;
  // The number is looked up again from the name, so the result is the table's own number for that
  // name. 0xFFFF means that the name has none.
  const std::uint16_t nr = base::AktuelPostByKom->GetKomNr(fundet);
  if (nr == 0xFFFF) return;
  komNr = nr;
  navn = fundet;
}

}  // namespace quarel::customer_data
