/*
 * Turns the open customer's part-year amounts into whole-year values, in place in the shared work
 * areas and the customer's foreign-income record. The full run takes the foreign-income components
 * first, then per person the field list with its line sums, the group formulas and last the two
 * column calculations. SkalOmregnes decides from the mode which fields are converted, so mode 0
 * converts none but still sums lines and calculates the columns. Loading tax data of an older
 * version repairs the record and recomputes some whole-year values; data of a newer version are
 * refused. The working copy is a separate undo for one customer file, described by two variables
 * that are cleared together.
 */
#include "customer_data/helaars_omregning.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "base/dates.h"
#include "base/file_copy.h"
#include "base/file_tests.h"
#include "customer_data/program_environment.h"
#include "base/numbers.h"
#include "base/shared_file.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_header.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/specifikation_linjer.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/temp_files.h"
#include "platform/user_interaction.h"

namespace quarel::customer_data {

namespace {

// Path of the temporary copy. It is set before the copying begins, so a name here does not yet
// mean a usable copy; gArbejdskopiAf tells that.
std::string gArbejdskopi;

// The fields of the run in their order; "a/b" is field a whose result goes to the block of field b.
constexpr std::string_view kOmregningsliste =
    "0200 1201 2201 3201 1202 0203 0205 0206 1207 2207 3207 0208 1208 0209 1210 2210 3210 0211 0212 0213 0214 "
    "0216 0217 0218 0220 1220 0226 0227 0228 0229 1230 0233 0235 0236 0237 0239 0243 1243 4243 7243 0246 0247 "
    "0249 0250 0253 0254 0256 7256 0257 0258 0259 0260 1260 4260 7260 0267 0272 4272 5272 0274 0275 0269 0270 "
    "0276 0277 0278 0280 0281 0285 0287 0289 0290 0291 0292 0293 0294 0295 0296 0297 0298 0299 0303 0304 2304 "
    "0305 0306 0307 0309 0310 0311 1311 2311 3311 0312 0315 0316 0317 0318 0327 0328 0341 0342 0344 0353 1358 "
    "2358 3358 4358 5358 0360 0361 0364 0365 0411 0412 0413 0414 0415 0416 0417 0418 0419 0422 0424 0425 0426 "
    "0431 0432 0434 0435 0436 0438 0438/1438 0439 1439 2439 3439 0440 0445 0447 0448 0449 0450 0453 0454 0455 "
    "0459 0465 0467 0472 0473 5473 6473 7473 0477 0481 0483 0485 1485 0488 0489 0493 0495 0496 0501 0502 0505 "
    "0506 0508 0519 0530 0531 0532 0533 0537 0538 0539 0540 0546 0547 0559 0568 0569 0570 0576 0593 0595 0598 "
    "0624 0628 0629 0698 0717 0720 0741 0743 0754 0835 0874 0917 0918 1001 1009 1016 1101 1102 1103 1104 1105 "
    "1106 1107 1109 1110 1111 1112 1113 1115 1116 1117 1118 1119 1125 1127 1128 1130 1131 1133 1134 1172 2001 "
    "2003 2004 2005 2021 2022 9101 9107 9110 9111 9172 + "
    "3490 0215 0271 4271 5271 0282 4282 5282 0286 4286 5286 0288 4288 5288 0849 1849 2849 3849 0890 1890 2890 "
    "3890 0891 1891 2891 3891 0892 1892 2892 3892 0893 1893 2893 3893 0818 0819 0820 0821 9143 9160 0895 0825 "
    "0931 0945 1006 1007 0355 0356 0352 0331 0232 1023 0475 0429 8888 1019 0605 9000 9001 9002 9010 9011 9012 "
    "9020 9021 9022 9030 9031 9032 9040 9041 9042 0234 0437 0330 0458 0456 0320 1290 1295 0223 0225 0444 0308 "
    "0462 0491 0329 1329 2329 3329 9201 0346 0460 0463 9201/6201 0416/2416 0458/2458 0460/2460 0546/2546 "
    "0547/2547 0821/2821 0412/2412 0464 0363 0347 0482 9411 9460 9485 8411 8460 8485 0762 0769 2010 2100 2290 "
    "2470 1164 0497 0948 0960 2330 2331 4830 4831 4810 4811";

// The line sums that follow 9172 ("+" above): field and part.
constexpr std::pair<int, int> kLinjesummer[] = {
    {1, 2},   {11, 2},  {12, 2},  {13, 2},  {21, 1},  {22, 1},  {23, 1},  {24, 1},  {31, 1},  {32, 1},
    {33, 1},  {31, 2},  {32, 2},  {33, 2},  {41, 1},  {42, 1},  {43, 1},  {101, 1}, {102, 1}, {103, 1},
    {104, 1}, {105, 1}, {106, 1}, {107, 1}, {108, 1}, {101, 2}, {102, 2}, {103, 2}, {104, 2}, {105, 2},
    {106, 2}, {107, 2}, {108, 2}};

// The amounts of the foreign-income components by field number and place in the component.
struct UdlandFelt {
  std::uint16_t nr;
  // Bytes from the start of the component, not of the record. The same field number can lie
  // elsewhere in the other kind of component: 16115 is at 571 in a wage component and at 1832 in a
  // country component.
  std::uint16_t offset;
};
// Wage components 1 and 2, after 16003 with its derived sum.
constexpr UdlandFelt kLoenFelter[] = {{16004, 955}, {16005, 179}, {16006, 211}, {16007, 243}, {16008, 275},
                                      {16009, 307}, {16080, 339}, {16089, 371}, {16081, 403}, {16108, 507},
                                      {16115, 571}, {16117, 635}, {16118, 667}, {16120, 699}};
// Used for component 3 only. The offsets are 32 apart, the size of one block of four doubles.
constexpr UdlandFelt kDisFelter[] = {{16058, 0}, {16059, 32}, {16060, 64}, {16121, 96}};
// Country components 4 to 19, after 16017 and 16131 with their derived sums.
constexpr UdlandFelt kLandFelter[] = {
    {16021, 196},  {16025, 318},  {16026, 350},  {16027, 382},  {16033, 414},  {16035, 446},  {16036, 478},
    {16092, 510},  {16037, 542},  {16038, 574},  {16042, 606},  {16043, 638},  {16044, 670},  {16045, 702},
    {16046, 734},  {16047, 766},  {16048, 798},  {16050, 830},  {16053, 862},  {16093, 894},  {16094, 926},
    {16055, 958},  {16057, 990},  {16162, 1022}, {16070, 1086}, {16095, 1118}, {16071, 1150}, {16085, 1182},
    {16086, 1214}, {16088, 1248}, {16096, 1280}, {16097, 1312}, {16098, 1344}, {16099, 1376}, {16100, 1408},
    {16101, 1440}, {16102, 1472}, {16103, 1504}, {16104, 1536}, {16105, 1568}, {16109, 1672}, {16110, 1704},
    {16111, 1736}, {16112, 1768}, {16115, 1832}, {16117, 1896}, {16118, 1928}, {16119, 1960}, {16120, 1992},
    {16124, 2024}, {16125, 2056}, {16157, 2376}, {16158, 2408}, {16159, 2440}, {16160, 2472}, {16161, 2504},
    {16163, 2536}, {16164, 2568}, {16165, 2600}, {16166, 2632}, {16167, 2664}, {16168, 2696}, {16169, 2728}};
// The fields with specification lines: wage components, then country components.
constexpr std::uint16_t kLoenLinjeFelter[] = {16006, 16008, 16080, 16089, 16081};
// Each number must also be in kLandFelter, where LinjeFeltOffset finds its place; otherwise the
// lookup raises a run error.
constexpr std::uint16_t kLandLinjeFelter[] = {16043, 16045, 16070, 16095, 16071};

// The fields whose whole-year value an upgrade from an older version computes anew.
constexpr int kOpgraderHelaar[] = {208, 220, 269, 270, 276, 277, 278, 227, 205, 226, 236, 257, 209, 211, 203, 206};

// Progress of one run: a step is 1 of 470.
class Fremdrift {
 public:
  explicit Fremdrift(bool vis) : vis_(vis) {
    if (vis_) platform::userInteraction().beginProgress("Genberegner helårstal - vent et øjeblik...");
  }
  // Runs when an exception leaves the run as well, so the progress display is closed in either
  // case.
  ~Fremdrift() {
    if (vis_) platform::userInteraction().endProgress();
  }
  // A copy would end the same progress display a second time.
  Fremdrift(const Fremdrift&) = delete;
  Fremdrift& operator=(const Fremdrift&) = delete;

  // Step 235 shows 50 percent. From step 473, which rounds to 101, the percentage is no longer
  // set, but pending events are still processed at each visible step.
  void Trin() {
    ++trin_;
    if (!vis_) return;
    auto& ui = platform::userInteraction();
    const long pct = std::lround(trin_ * 100.0 / 470.0);
    if (pct <= 100) ui.setProgress(static_cast<int>(pct));
    ui.processEvents();
  }

 private:
  bool vis_;
  int trin_ = 0;
};

// The block refers to the record's own cells, so what a caller writes through it lands in the
// shared tax record.
BeloebBlok FeltetsBlok(int feltNr) { return Omraader().skatRec.FeltBlok(FeltKode(feltNr)); }

// The part-year lines of a field of the open customer; nil when the customer has no such amount field.
TSSpcFeltObj* DelaarsLinjer(int feltNr, int person) {
  // OmregnFeltBlok takes a null result as a count of 0 and scales the amount of the block instead.
  auto* felt = AabenKunde().KundeObj().IndObj().FindFeltAs<TSDoubFeltObj>(TPrvdSkatKundeObj::FeltKode(feltNr));
  return felt == nullptr ? nullptr : &felt->GetSpcFelt(person, 1);
}

// The error-code overload makes a path that cannot be examined count as not found instead of
// throwing. A folder gives false too.
bool FilFindes(const std::string& sti) {
  std::error_code ec;
  return std::filesystem::is_regular_file(sti, ec);
}

// The component chooses the table, because the two kinds place the same field numbers differently.
// A number in neither place is a mistake in the tables and ends in the run error, not in a default
// offset.
std::uint16_t LinjeFeltOffset(int komponent, std::uint16_t feltNr) {
  for (const UdlandFelt& f : udland::ErLoenKomponent(komponent) ? std::span<const UdlandFelt>(kLoenFelter)
                                                                 : std::span<const UdlandFelt>(kLandFelter))
    if (f.nr == feltNr) return f.offset;
  base::RaiseRunError(201);
}

// A whole-year value derived from a part-year difference: a := b's whole-year value := its part-year
// value; a's whole-year value := the converted difference a - b plus b's whole-year value.
void OmregnDifference(std::uint16_t feltNr, const UdlandBlok& blok, std::size_t a, std::size_t b, int p,
                      const StamdataRecType& sd) {
  // Only the part of a that exceeds b is scaled. With 73 days, a base of 0, a = 300 and b = 100: b
  // stays 100, the difference 200 becomes 200 x 365 / 73 = 1000, and a becomes 1100.
  blok.SetBeloeb(b, p, 2, blok.Beloeb(b, p, 1));
  // A zeroed scratch block lets the ordinary field rule work on the difference while the part-year
  // cell of a stays as it is.
  std::array<std::uint8_t, kBlok32> forskel{};
  StoreLE<double>(forskel.data() + Celle32Offset(p, 1), blok.Beloeb(a, p, 1) - blok.Beloeb(b, p, 1));
  BeregnHelaarsBeloebFelt32(feltNr, forskel, sd, p);
  // Reads the whole-year cell of b, which therefore has to be set before this point.
  blok.SetBeloeb(a, p, 2, LoadLE<double>(forskel.data() + Celle32Offset(p, 2)) + blok.Beloeb(b, p, 2));
}

void UdlandFelter(int personer, int mode, Fremdrift& fremdrift) {
  TPrvdSkatKundeObj& kunde = AabenKunde();
  SkatRecType& rec = Omraader().skatRec;
  // The marker in the tax record must be non-zero as well; an active foreign-income object alone
  // is not enough.
  if (kunde.GetUdlandActive() != 1 || kunde.GetUdlandObj() == nullptr ||
      rec.Get<std::uint32_t>(SkatRecType::kUdlandMarkering) == 0)
    return;
  // A reference into the open customer's object, so the conversion changes that record directly.
  UdlandRecType& udl = kunde.GetUdlandObj()->Record();
  const StamdataRecType& sd = Omraader().stamdata;
  const int fra = personer == 0 ? 1 : personer, til = personer == 0 ? 2 : personer;
  // Adds the start of the component to the offset from the tables and gives a view of the 32 bytes
  // in the record, not a copy.
  const auto felt32 = [&](int c, std::size_t offset) {
    return std::span<std::uint8_t, kBlok32>(udl.Range(UdlandRecType::BlokStart(c) + offset, kBlok32).data(), kBlok32);
  };

  // First pass: the fields that can have specification lines. It also runs in mode 0, where
  // OmregnUdlandFeltBlok converts nothing but the progress still advances.
  for (int c = 1; c <= 19; ++c)
    for (int p = fra; p <= til; ++p) {
      // Component 3 has no line fields, so it is left to the second pass.
      if (c == 3 || !UdlandKomponentValgt(udl, c, p)) continue;
      for (const std::uint16_t nr : udland::ErLoenKomponent(c) ? std::span<const std::uint16_t>(kLoenLinjeFelter)
                                                               : std::span<const std::uint16_t>(kLandLinjeFelter)) {
        OmregnUdlandFeltBlok(felt32(c, LinjeFeltOffset(c, nr)), nr, c, p, mode);
        fremdrift.Trin();
      }
    }

  // Second pass: the amounts of the tables, now with component 3. In mode 0 no field would
  // qualify, so the whole pass is skipped.
  if (mode != 0) {
    const auto omregn = [&](int c, int p, std::span<const UdlandFelt> felter) {
      for (const UdlandFelt& f : felter)
        if (SkalOmregnes(mode, p, f.nr)) BeregnHelaarsBeloebFelt32(f.nr, felt32(c, f.offset), sd, p);
    };
    for (int c = 1; c <= 19; ++c)
      for (int p = fra; p <= til; ++p) {
        if (!UdlandKomponentValgt(udl, c, p)) continue;
        const UdlandBlok blok = udl.Blok(c);
        if (udland::ErLoenKomponent(c)) {
          if (SkalOmregnes(mode, p, 16003)) {
            // The converted amount has to be in place before the derived sum below, which adds its
            // whole-year cell to that of kArbmBdrLn.
            BeregnHelaarsBeloebFelt32(16003, felt32(c, loen::kBdrPlLnEf), sd, p);
            blok.SetBeloeb(loen::kBdrPlLnFr, p, 2,
                           blok.Beloeb(loen::kBdrPlLnEf, p, 2) + blok.Beloeb(loen::kArbmBdrLn, p, 2));
          }
          omregn(c, p, kLoenFelter);
        } else if (c == 3) {
          omregn(c, p, kDisFelter);
        } else {
          // For these two fields only the difference between two amounts is scaled, so they are
          // handled here and are absent from kLandFelter.
          if (SkalOmregnes(mode, p, 16017)) OmregnDifference(16017, blok, land::kLnBdrPlFr, land::kLnArbmBdr, p, sd);
          if (SkalOmregnes(mode, p, 16131))
            OmregnDifference(16131, blok, land::kAndnBdrPlFr, land::kAndnArbmBdr, p, sd);
          omregn(c, p, kLandFelter);
        }
      }
  }
  // Reached only with a non-zero marker, so any other non-zero value is brought to 1 and a zero is
  // never changed.
  rec.Set<std::uint32_t>(SkatRecType::kUdlandMarkering, 1);
}

// Runs after the field list of the same person, because the formulas take whole-year totals from
// sub-fields that the list converts one at a time.
void GruppeFormler(int p, int mode, Fremdrift& fremdrift) {
  struct Formel {
    // The field number that SkalOmregnes is asked about. It decides for the whole group, so in
    // mode 2 the formula runs only if this one field is a plain copy for the person.
    std::uint16_t regel;
    void (*omregn)(int);
  };
  static const Formel formler[] = {
      {207, OmregnFelter2207}, {1164, OmregnFelter2207Afledt}, {210, OmregnFelter2210}, {311, OmregnFelter2311},
      {260, OmregnFelter1260}, {243, OmregnFelter1243},        {272, OmregnFelter4272}, {281, OmregnFelter4281},
      {294, OmregnFelter4294}, {282, OmregnFelter4282},        {286, OmregnFelter4286}, {2001, OmregnFelter2020}};
  // Kept out of the table because this formula also needs the person's rate, which the common
  // signature has no room for.
  if (SkalOmregnes(mode, p, 201)) OmregnFelter1201UdenLinjer(p, PersonSatsPct(p));
  fremdrift.Trin();
  for (const Formel& f : formler) {
    if (SkalOmregnes(mode, p, f.regel)) f.omregn(p);
    fremdrift.Trin();
  }
}

// Cells of the fields that hold a negative amount, or no number, are emptied.
void NulstilNegative(SkatRecType& rec, std::initializer_list<int> felter) {
  // Goes through both persons and both parts. NaN needs its own test, since a comparison with it
  // is false and v < 0 would let it through. An amount of 0 is kept.
  for (const int nr : felter) {
    const BeloebBlok blok = rec.FeltBlok(FeltKode(nr));
    for (int p = 1; p <= 2; ++p)
      for (int del = 1; del <= 2; ++del) {
        const double v = blok.Beloeb(p, del);
        if (std::isnan(v) || v < 0) blok.NulstilCelle(p, del);
      }
  }
}

// The same day and month in the income year; 29 February becomes 28 February. False when the date
// already lies in the income year or is no date.
bool FlytDatoTilIndkomstAar(base::DayNo& dato) {
  if (dato == base::kNoDayNo) return false;
  int d = 0, m = 0, aar = 0;
  base::DayNoToDMY(dato, d, m, aar);
  if (aar == 2014) return false;
  // 2014 is no leap year, so 29 February would have no day number there: 29.02.2012 becomes
  // 28.02.2014.
  if (m == 2 && d == 29) d = 28;
  dato = base::DMYToDayNo(d, m, 2014);
  return true;
}

}  // namespace

// ---- the working copy

const std::string& ArbejdskopiNavn() { return gArbejdskopi; }

namespace {

// The customer file the working copy is a whole copy of; empty while there is none.
std::string gArbejdskopiAf;

// Both names are cleared together, whether or not the erasing succeeds, so that GendanArbejdskopi
// cannot take a discarded copy for a valid one. Calling it with no copy present is harmless.
void GlemArbejdskopi() {
  if (!gArbejdskopi.empty()) base::EraseFileOk(gArbejdskopi);
  gArbejdskopi.clear();
  gArbejdskopiAf.clear();
  KoerselsfilerAendret();
}

}  // namespace

// True means that a whole copy exists. A missing customer file gives false without a message, and
// by then the earlier copy is already gone; a failed copy gives false with a warning.
bool LavArbejdskopi(const std::string& mappe, const std::string& filNavn) {
  const std::string fil = platform::joinPath(mappe, filNavn);
  // An older copy is no undo of what is in the file now.
  GlemArbejdskopi();
  if (!FilFindes(fil)) return false;
  int kode = platform::oserror::kAccessDenied;
  try {
    // The name is stored before the copying, so if that fails, GlemArbejdskopi below can still
    // find and erase the half-written temporary file.
    gArbejdskopi = platform::createRunTempFile("KW", ".TMP");
    base::CopyFileKeepDate(fil, gArbejdskopi, true);
    // Set last, after the copy has succeeded. This is what marks the copy as whole, both for the
    // test below and for GendanArbejdskopi.
    gArbejdskopiAf = fil;
  } catch (const platform::IoError& e) {
    kode = e.code();
  } catch (const std::exception&) {
    // The copy failed; its cause is not known more closely.
    kode = -1;
  }
  KoerselsfilerAendret();
  if (!gArbejdskopiAf.empty()) return true;
  GlemArbejdskopi();
  // The text may be empty for a code without a known reason, such as the -1 above; the message
  // then names the temporary folder instead.
  const std::string grund = platform::writeFailureText(platform::tempFolder(), kode);
  platform::userInteraction().showMessage(
      platform::MessageKind::Warning, platform::applicationTitle(),
      "Der kunne ikke laves en arbejdskopi af kundefilen " + filNavn + ". " +
          (grund.empty() ? "Kopien kunne ikke skrives i den midlertidige mappe " + platform::tempFolder() + "."
                         : grund) +
          "\r\n\r\n" +
          "Svarer du \"Nej\" til at gemme ændringerne, når kunden lukkes, kan det, der er tastet siden kunden "
          "blev åbnet eller sidst gemt, ikke fortrydes. Kundefilen selv er ikke ændret.");
  return false;
}

// Every test comes before the first write, so a false result from them leaves the customer file,
// the tax record and the working copy as they were.
bool GendanArbejdskopi(const std::string& mappe, const std::string& filNavn) {
  const std::string fil = platform::joinPath(mappe, filNavn);
  // Only a whole copy of this very file goes back over it, and never over a newer program's data.
  if (gArbejdskopiAf.empty() || gArbejdskopiAf != fil) return false;
  // The copy must itself have a readable tax block before it may replace anything.
  if (LaesBlokTilstand(gArbejdskopi, kBlokSkatKunde) != BlokTilstand::Laest) return false;
  for (const std::string_view blok : {kBlokStamdata, kBlokSkatKunde})
    if (LaesBlokTilstand(fil, blok) == BlokTilstand::Afvist) return false;
  // If the replacement fails, the working copy is kept and a new attempt is possible.
  if (!base::ReplaceFileByCopy(gArbejdskopi, fil)) return false;
  // The tax record in memory still holds the changes being undone, so it is read again from the
  // restored file.
  LaesSkatKundeTilSkattePost(fil, Omraader().skatRec);
  GlemArbejdskopi();
  return true;
}

// There is at most one working copy at a time, so the arguments are not needed to find it.
void SletArbejdskopi(const std::string& /*mappe*/, const std::string& /*filNavn*/) { GlemArbejdskopi(); }

// ---- the run

std::string SikkerhedskopiNavn(const std::string& filNavn) {
  // The third character from the end becomes T: "ABC.DAT" gives "ABC.TAT". A name shorter than
  // three characters is returned unchanged.
  std::string navn = filNavn;
  if (navn.size() >= 3) navn[navn.size() - 3] = 'T';
  return navn;
}

void OmregnAlleFelter(const std::string& mappe, const std::string& filNavn, int personer,
                      std::uint16_t /*dataVersion*/, int mode, bool visFremdrift) {
  const std::string sikkerhed = SikkerhedskopiNavn(filNavn);
  const std::string sikkerhedSti = platform::joinPath(mappe, sikkerhed);
  // Nothing is converted unless exactly one file was copied. No message is given here when the
  // copying fails.
  if (base::CopyFilesByMask(mappe, mappe, filNavn, sikkerhed, false) == 1) {
    Fremdrift fremdrift(visFremdrift);
    for (int i = 0; i < 3; ++i) fremdrift.Trin();
    UdlandFelter(personer, mode, fremdrift);
    fremdrift.Trin();
    // 0 stands for both persons; 1 or 2 limits the run to that person.
    const int fra = personer == 0 ? 1 : personer, til = personer == 0 ? 2 : personer;
    for (int p = fra; p <= til; ++p) {
      std::istringstream liste{std::string(kOmregningsliste)};
      for (std::string post; liste >> post;) {
        // The line sums are placed inside the list because their position in the order matters:
        // the entries after the sign are converted with these cells already filled.
        if (post == "+") {
          for (const auto& [felt, del] : kLinjesummer) {
            // Does not depend on the mode, so the sums are made in mode 0 too.
            SummerFeltLinjerTilCelle(FeltetsBlok(felt), static_cast<std::uint16_t>(felt), p, del);
            fremdrift.Trin();
          }
          continue;
        }
        // The leading zeros do not make the number octal, as std::stoi reads base 10 by default:
        // "0438/1438" gives rule 438 and block 1438, while plain "0438" uses 438 for both.
        const int regel = std::stoi(post.substr(0, 4));
        const int blok = post.size() > 5 ? std::stoi(post.substr(5)) : regel;
        OmregnFeltBlok(static_cast<std::uint16_t>(regel), FeltetsBlok(blok), p, mode);
        fremdrift.Trin();
      }
      if (mode != 0) GruppeFormler(p, mode, fremdrift);
      for (int kolonne = 1; kolonne <= 2; ++kolonne) {
        // Comes last for the person, once the fields and group formulas have set their cells, and
        // runs in mode 0 as well.
        BeregnPersonKolonne(p, kolonne);
        fremdrift.Trin();
      }
    }
  }
  // Also removes what a failed copy may have left. An exception during the run passes by this
  // line, and the safety copy then stays in the folder.
  if (FilFindes(sikkerhedSti)) base::EraseFileOk(sikkerhedSti);
}

// The lines and the rule come from feltNr, the result goes to blok, and the two can belong to
// different fields. With lines present, their sum and not the block's part-year amount is the
// source.
void OmregnFeltBlok(std::uint16_t feltNr, BeloebBlok blok, int person, int mode) {
  TSSpcFeltObj* linjer = DelaarsLinjer(feltNr, person);
  const std::int32_t antal = linjer == nullptr ? 0 : linjer->Count();
  if (!SkalOmregnes(mode, person, feltNr)) return;
  const StamdataRecType& sd = Omraader().stamdata;
  if (antal == 0) {
    BeregnHelaarsBeloebFelt(feltNr, blok, sd, person);
    return;
  }
  // The itemised lines give their own totals; the plain lines are converted one by one. The business
  // module's build has no rule of its own for those three fields and leaves their whole-year value.
  const bool linjeRegler = Omraader().Udgave.SkiftetBoOgLinjefelterIOmregning;
  // Returns before anything is written, so the part-year cell keeps its amount too.
  if (!linjeRegler && (feltNr == 411 || feltNr == 460 || feltNr == 485)) return;
  double del = 0.0;
  // The three fields with their own line types are summed first and converted as one amount. A
  // line of another type than expected is passed over and adds nothing.
  switch (feltNr) {
    case 411:
      for (std::int32_t i = 0; i < antal; ++i)
        if (const auto* l = linjer->GetLineAs<TSSpcUnderholdLinjeObj>(i)) del += l->SamletBelob;
      break;
    case 460:
      for (std::int32_t i = 0; i < antal; ++i)
        if (const auto* l = linjer->GetLineAs<TSSpcServicefradragLinjeObj>(i)) {
          const double faktor = l->CPRellerCVRellerVATType == TSSpcServicefradragLinjeObj::kCVR ? 1.25 : 1.0;
          // Each line is rounded before it is added, so the total is a sum of rounded amounts and
          // can differ from rounding once at the end. A line of type kCVR counts with 25 percent
          // added: 100 becomes 125.
          del += base::RoundByMode(1, l->AngivelseBeloeb * faktor);
        }
      break;
    case 485:
      for (std::int32_t i = 0; i < antal; ++i)
        if (const auto* l = linjer->GetLineAs<TSSpcRenteudgifterAndengaeldLinjeObj>(i)) del += l->BetaltBeloeb;
      break;
    default:
      // The lines must be converted before column 1 is summed, as that sum is the whole-year
      // value. The part-year cell is not touched on this path.
      OmregnSpcLinjer(*linjer, feltNr, sd, antal, person);
      blok.SetBeloeb(person, 2, SumSpcLinjerKolonne(*linjer, 1));
      return;
  }
  // The part-year cell is brought in line with the lines before the same sum is converted.
  // BeregnHelaarsVaerdiF applies no year limit.
  blok.SetBeloeb(person, 1, del);
  blok.SetBeloeb(person, 2, BeregnHelaarsVaerdiF(feltNr, sd, person, del));
}

// Without lines the cell keeps the amount it has instead of being set to 0.
void SummerFeltLinjerTilCelle(BeloebBlok blok, std::uint16_t feltNr, int person, int part) {
  auto* felt = AabenKunde().KundeObj().IndObj().FindFeltAs<TSDoubFeltObj>(TPrvdSkatKundeObj::FeltKode(feltNr));
  if (felt == nullptr) return;
  const TSSpcFeltObj& linjer = felt->GetSpcFelt(person, part);
  if (linjer.Count() > 0) blok.SetBeloeb(person, part, SumSpcLinjerKolonne(linjer, 0));
}

// The counterpart of OmregnFeltBlok for the foreign-income record, without special fields. Only
// the whole-year cell is written.
void OmregnUdlandFeltBlok(std::span<std::uint8_t, kBlok32> blok, std::uint16_t feltNr, int komponent, int person,
                          int mode) {
  const std::int32_t antal = HentUdlandLinjeAntal(feltNr, person, komponent);
  TSSpcFelt0Obj* linjer = HentUdlandSpcListe(feltNr, person, komponent);
  if (!SkalOmregnes(mode, person, feltNr)) return;
  const StamdataRecType& sd = Omraader().stamdata;
  // Both a positive count and a list are required; otherwise the amount in the block itself is
  // scaled.
  if (antal > 0 && linjer != nullptr) {
    OmregnSpcLinjer(*linjer, feltNr, sd, antal, person);
    StoreLE<double>(blok.data() + Celle32Offset(person, 2), SumSpcLinjerKolonne(*linjer, 1));
    return;
  }
  BeregnHelaarsBeloebFelt32(feltNr, blok, sd, person);
}

// The same conversion of the foreign-income components as in the full run, but without progress
// display, safety copy or column calculations.
void OmregnUdlandFelter(int personer, int mode) {
  Fremdrift ingen(false);
  UdlandFelter(personer, mode, ingen);
}

// ---- loading with the upgrade

std::string NyereFilVersionTekst(std::uint16_t version, bool enLinje) {
  const std::string tekst = base::FormatPointNumber(version / 100.0, 2);
  if (enLinje)
    return std::string("(2) Dette program benytter fil-versionsnummer ") + "103" +
           ", men kundedata har tidligere været indlæst med et program, der benytter større fil-versionsnummer: " +
           tekst + ". Data for denne kunde kan derfor ikke indlæses.";
  return std::string("(2) Dette program benytter fil-versionsnummer ") + "103" + "\r\n" +
         "Kundedata har tidligere været indlæst med et program" + "\r\n" +
         "der benytter større fil-versionsnummer: " + tekst + "\r\n\r\n" +
         "Data for denne kunde kan derfor ikke indlæses.";
}

void VisNyereFilVersion(std::uint16_t version) {
  platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(),
                                          NyereFilVersionTekst(version));
}

SkatKundeIndlaesning LaesSkatKundeOgOpgrader(const std::string& mappe, const std::string& filNavn, SkatRecType& rec) {
  LaesSkatKundeTilSkattePost(platform::joinPath(mappe, filNavn), rec);
  // The version is a shared variable and belongs to the block just loaded, so it is read after the
  // loading and kept before anything else can change it.
  const std::uint16_t v = SkatKundeBlokVersion;

  if (v > kSkatKundeVersion) {
    // A test run of the calculation is refused in the same way but without a message.
    if (!Koersel.TestBeregningKoersel) VisNyereFilVersion(v);
    GenvaelgKunde();
    // A refused customer must not be saved over: the next save goes to the working file of a new one.
    SaetLaasFilnavn();
    return SkatKundeIndlaesning::Afvist;
  }
  // Data written by this version are taken as they are: the repairs below would destroy amounts the
  // user has entered since.
  if (v >= kSkatKundeVersion) return SkatKundeIndlaesning::Aktuel;

  // Applies to version 100 alone; from 101 on, amounts in these two fields are left as they are.
  if (v == 100) NulstilNegative(rec, {464, 465});
  if (v <= 101) NulstilNegative(rec, {1164});
  // Applies to all versions older than the current one, for both persons and both parts.
  NulstilNegative(rec, {347, 482, 9411, 9460, 9485, 8411, 8460, 8485, 762, 769, 2010, 2100, 2290, 2470, 1164, 497,
                        960, 2330, 2331, 4830, 4831, 4810, 4811});
  // These fields may hold at most 2 after the upgrade: a 3 becomes 0, while 0, 1 and 2 are kept.
  for (const char* kode : {"1948", "2948", "1960"})
    for (int p = 1; p <= 2; ++p)
      if (rec.Tal(kode, p) > 2) rec.SetTal(kode, p, 0);

  for (int p = 1; p <= 2; ++p) {
    base::DayNo dato = rec.Dato("0366", p);
    // The date is stored only when it was moved, so an empty date or one already in 2014 is not
    // written again.
    if (FlytDatoTilIndkomstAar(dato)) rec.SetDato("0366", p, dato);
  }
  // The conversion depends on the master data in the work areas, so they must belong to this
  // customer before the upgrade is called.
  const StamdataRecType& sd = Omraader().stamdata;
  // Mode 2 picks only fields whose whole-year value is a copy for the person. Whole-year values
  // that come from scaling are left as loaded.
  for (int p = 1; p <= 2; ++p)
    for (const int felt : kOpgraderHelaar)
      if (SkalOmregnes(2, p, static_cast<std::uint16_t>(felt)))
        BeregnHelaarsBeloebFelt(static_cast<std::uint16_t>(felt), rec.FeltBlok(FeltKode(felt)), sd, p);
  // The upgraded amounts are only in the record so far; nothing here writes them to the customer
  // file.
  return SkatKundeIndlaesning::Opgraderet;
}

}  // namespace quarel::customer_data
