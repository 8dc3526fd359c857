/*
 * Shows and stores the schema accounts of one business, where the page number is the business
 * number. The row table ties each line to a text and to an element of S569, and Hent and Saet
 * reach the amount by that element alone. After a store EfterGem recalculates the business and
 * then the totals, so the redraw that follows an edit shows fresh sums. The check covers all the
 * businesses, not just the page shown.
 */
#include "business/screens/skema_skaerm.h"

#include <algorithm>

#include "business/virk_beregning.h"

namespace quarel::business::screens {
namespace {

using V = VirkRecType;
using shell::kBeloebRaekke;
using shell::kInputRaekke;
using shell::kOverskrift;
using shell::kResultatRaekke;

// Help topic of the rows from text 10084 on. The rows with 0 get the screen's own topic, 2400,
// through CellHelpContext.
constexpr int kKapital = 2450;
// The rows in screen order: label text, kind, help topic (0 the screen's own)
// and element of the schema (S569Type).
constexpr RaekkeSkabelon kRaekker[] = {
    {10024, kOverskrift, 0, 0},          {10025, kInputRaekke, 0, 1},          {10026, kInputRaekke, 0, 2},
    {10027, kInputRaekke, 0, 3},         {10028, kInputRaekke, 0, 4},          {10029, kInputRaekke, 0, 5},
    {10030, kInputRaekke, 0, 6},         {10031, kInputRaekke, 0, 7},          {10032, kInputRaekke, 0, 8},
    {10033, kInputRaekke, 0, 9},         {10034, kInputRaekke, 0, 10},         {10035, kInputRaekke, 0, 11},
    {10095, kInputRaekke, 0, 61},        {10097, kInputRaekke, 0, 66},         {10096, kInputRaekke, 0, 62},
    {10036, kResultatRaekke, 0, 12},     {10037, kOverskrift, 0, 0},           {10038, kBeloebRaekke, 0, 13},
    {10039, kInputRaekke, 0, 14},        {10042, kInputRaekke, 0, 16},         {10043, kInputRaekke, 0, 17},
    {10044, kInputRaekke, 0, 18},        {10045, kInputRaekke, 0, 19},         {10046, kInputRaekke, 0, 20},
    {10047, kInputRaekke, 0, 21},        {10049, kInputRaekke, 0, 22},         {10048, kInputRaekke, 0, 63},
    {10050, kInputRaekke, 0, 23},        {10051, kInputRaekke, 0, 24},         {10052, kInputRaekke, 0, 25},
    {10053, kInputRaekke, 0, 26},        {10054, kResultatRaekke, 0, 27},      {10055, kOverskrift, 0, 0},
    {10056, kOverskrift, 0, 0},          {10057, kInputRaekke, 0, 28},         {10058, kInputRaekke, 0, 29},
    {10059, kInputRaekke, 0, 30},        {10060, kInputRaekke, 0, 31},         {10061, kInputRaekke, 0, 32},
    {10062, kOverskrift, 0, 0},          {10063, kInputRaekke, 0, 33},         {10064, kInputRaekke, 0, 34},
    {10065, kInputRaekke, 0, 35},        {10066, kInputRaekke, 0, 36},         {10067, kInputRaekke, 0, 37},
    {10068, kResultatRaekke, 0, 38},     {10069, kOverskrift, 0, 0},           {10070, kBeloebRaekke, 0, 39},
    {10071, kInputRaekke, 0, 40},        {10074, kInputRaekke, 0, 41},         {10075, kInputRaekke, 0, 42},
    {10076, kInputRaekke, 0, 43},        {10077, kInputRaekke, 0, 44},         {10078, kInputRaekke, 0, 45},
    {10079, kBeloebRaekke, 0, 46},       {10080, kInputRaekke, 0, 47},         {10081, kInputRaekke, 0, 48},
    {10082, kInputRaekke, 0, 49},        {10083, kResultatRaekke, 0, 50},      {10084, kOverskrift, kKapital, 0},
    {10085, kInputRaekke, kKapital, 51}, {10086, kBeloebRaekke, kKapital, 52}, {10087, kInputRaekke, kKapital, 53},
    {10088, kInputRaekke, kKapital, 54}, {10089, kInputRaekke, kKapital, 55},  {10090, kInputRaekke, kKapital, 56},
    {10091, kInputRaekke, kKapital, 57}, {10092, kInputRaekke, kKapital, 58},  {10093, kResultatRaekke, kKapital, 59},
    {10094, kBeloebRaekke, kKapital, 60}};
// Texts 10024 to 10097 without 10040, 10041, 10072 and 10073 make 70 rows, each text once. Element
// 15 has no row. A row added to or taken from the table must change this count.
static_assert(std::size(kRaekker) == 70);

// The gifts line, which a foreign business cannot use; the reconciliation
// (element 60) and element 15, which a store never takes from the screen.
constexpr int kGaverTekst = 10048;
constexpr int kAfstemElement = 60;
constexpr int kNulElement = 15;

}  // namespace

// The sign is for display only; Hent and Saet pass the amount on without it. Text 10025 gives '+',
// 10026 '-', and a line in neither list, such as 10042, a blank.
char SkemaFortegn(int t) {
  const auto mellem = [t](int a, int b) { return t >= a && t <= b; };
  if (t == 10025 || t == 10032 || t == 10034 || t == 10038 || mellem(10057, 10061) || t == 10071 || t == 10079 ||
      t == 10087 || t == 10088 || t == 10091 || mellem(10095, 10097))
    return '+';
  if (mellem(10026, 10031) || t == 10033 || t == 10035 || t == 10039 || mellem(10063, 10067) || t == 10070 ||
      t == 10089 || t == 10090 || t == 10092)
    return '-';
  return ' ';
}

SkemaSkaerm::SkemaSkaerm(shell::VirkHoved& hoved) : VirkGitterSkaerm(hoved, SkaermNr::Skema, 2400, 2) {
  ForrigeTekst = "<< F&orrige";
}

// At least one page even with no business, so that page 1, where Opret starts, stays within range.
int SkemaSkaerm::AntalSider() const { return std::max(1, Modul().Data.Antal()); }

std::string SkemaSkaerm::Titel() const {
  return "Virksomhedsskema for virksomhed nr. " + std::to_string(Side()) + " - " +
         std::string(Modul().Data.Virk(Side())[V::VirkNavn]);
}

void SkemaSkaerm::BygRaekker() {
  TilfoejRaekker(kRaekker);
  // The amounts carry the sign of their line.
  for (int row = 0; row < static_cast<int>(Raekker().size()); ++row) {
    Raekke& r = RaekkeAt(row);
    // Opret writes the sign into the grid right after BygRaekker, so it has to be set here.
    // Headings and result rows are left without one.
    if (r.Type == kInputRaekke || r.Type == kBeloebRaekke) r.Fortegn = SkemaFortegn(r.TekstNr);
  }
}

void SkemaSkaerm::BygKolonner() {
  // One character wide: the sign of the line.
  Grid().SetColumnWidth(kFortegnKolonne, 16);
}

double SkemaSkaerm::Hent(const Raekke& r, int) const { return Modul().Data.Virk(Side())[V::S569][Element(r.Element)]; }

void SkemaSkaerm::Saet(const Raekke& r, int, double v) { Modul().Data.Virk(Side())[V::S569][Element(r.Element)] = v; }

bool SkemaSkaerm::Gemmes(const Raekke& r, int col) const {
  return col == kBeloebKolonne && r.Element > 0 && r.Element != kAfstemElement &&
         (r.Type == kInputRaekke || r.Type == kBeloebRaekke);
}

// Runs before each redraw, so a change of Skema569 or Udenlandsk takes effect the next time the
// page is shown. Only a Skema569 of 2 opens the amounts.
void SkemaSkaerm::SaetLaase() {
  const V& v = Modul().Data.Virk(Side());
  const bool skema = v[V::Skema569] == 2;
  for (int row = 0; row < static_cast<int>(Raekker().size()); ++row) {
    const Raekke& r = Raekker()[static_cast<std::size_t>(row)];
    if (r.Type != kInputRaekke) continue;
    Aaben(row, kFortegnKolonne, false);
    Aaben(row, kBeloebKolonne, skema && !(r.TekstNr == kGaverTekst && v[V::Udenlandsk]));
  }
}

void SkemaSkaerm::EfterGem() {
  V& v = Modul().Data.Virk(Side());
  // Element 15 is cleared before the calculation, so that no old amount there can enter the sums.
  v[V::S569][Element(kNulElement)] = 0.0;
  BeregnVirkFelter(v);
  BeregnVirkTotaler(Modul());
}

void SkemaSkaerm::VedAktivering() {
  BeregnVirkFelter(Modul().Data.Virk(Side()));
  BeregnVirkTotaler(Modul());
}

// The first error found ends the check. For each business the entries are checked before the
// schema, and k goes into the error so that the marker can be placed in that business. With no
// business there is nothing to check and no error.
std::optional<VirkGitterSkaerm::Fejl> SkemaSkaerm::Kontroller() {
  const VirkModul& m = Modul();
  VirkKontrolResultat r;
  for (int k = 1; k <= m.Data.Antal(); ++k) {
    if (!KontrolIndtastning(m, 4, k, r)) return VirkFejl(r, k, kBeloebKolonne, 50'000);
    if (!KontrolSkema(m, 4, k, r)) return VirkFejl(r, k, kBeloebKolonne, 0);
  }
  return std::nullopt;
}

}  // namespace quarel::business::screens
