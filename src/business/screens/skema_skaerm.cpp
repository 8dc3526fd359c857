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

struct SkemaRaekke {
  int tekst;
  std::uint8_t type;
  int element;
  int hjaelp;
};

constexpr int kKapital = 2450;
// The rows in screen order: label text, kind, element of the schema (S569Type)
// and help topic (0 the screen's own).
constexpr SkemaRaekke kRaekker[] = {
    {10024, kOverskrift, 0, 0},          {10025, kInputRaekke, 1, 0},          {10026, kInputRaekke, 2, 0},
    {10027, kInputRaekke, 3, 0},         {10028, kInputRaekke, 4, 0},          {10029, kInputRaekke, 5, 0},
    {10030, kInputRaekke, 6, 0},         {10031, kInputRaekke, 7, 0},          {10032, kInputRaekke, 8, 0},
    {10033, kInputRaekke, 9, 0},         {10034, kInputRaekke, 10, 0},         {10035, kInputRaekke, 11, 0},
    {10095, kInputRaekke, 61, 0},        {10097, kInputRaekke, 66, 0},         {10096, kInputRaekke, 62, 0},
    {10036, kResultatRaekke, 12, 0},     {10037, kOverskrift, 0, 0},           {10038, kBeloebRaekke, 13, 0},
    {10039, kInputRaekke, 14, 0},        {10042, kInputRaekke, 16, 0},         {10043, kInputRaekke, 17, 0},
    {10044, kInputRaekke, 18, 0},        {10045, kInputRaekke, 19, 0},         {10046, kInputRaekke, 20, 0},
    {10047, kInputRaekke, 21, 0},        {10049, kInputRaekke, 22, 0},         {10048, kInputRaekke, 63, 0},
    {10050, kInputRaekke, 23, 0},        {10051, kInputRaekke, 24, 0},         {10052, kInputRaekke, 25, 0},
    {10053, kInputRaekke, 26, 0},        {10054, kResultatRaekke, 27, 0},      {10055, kOverskrift, 0, 0},
    {10056, kOverskrift, 0, 0},          {10057, kInputRaekke, 28, 0},         {10058, kInputRaekke, 29, 0},
    {10059, kInputRaekke, 30, 0},        {10060, kInputRaekke, 31, 0},         {10061, kInputRaekke, 32, 0},
    {10062, kOverskrift, 0, 0},          {10063, kInputRaekke, 33, 0},         {10064, kInputRaekke, 34, 0},
    {10065, kInputRaekke, 35, 0},        {10066, kInputRaekke, 36, 0},         {10067, kInputRaekke, 37, 0},
    {10068, kResultatRaekke, 38, 0},     {10069, kOverskrift, 0, 0},           {10070, kBeloebRaekke, 39, 0},
    {10071, kInputRaekke, 40, 0},        {10074, kInputRaekke, 41, 0},         {10075, kInputRaekke, 42, 0},
    {10076, kInputRaekke, 43, 0},        {10077, kInputRaekke, 44, 0},         {10078, kInputRaekke, 45, 0},
    {10079, kBeloebRaekke, 46, 0},       {10080, kInputRaekke, 47, 0},         {10081, kInputRaekke, 48, 0},
    {10082, kInputRaekke, 49, 0},        {10083, kResultatRaekke, 50, 0},      {10084, kOverskrift, 0, kKapital},
    {10085, kInputRaekke, 51, kKapital}, {10086, kBeloebRaekke, 52, kKapital}, {10087, kInputRaekke, 53, kKapital},
    {10088, kInputRaekke, 54, kKapital}, {10089, kInputRaekke, 55, kKapital},  {10090, kInputRaekke, 56, kKapital},
    {10091, kInputRaekke, 57, kKapital}, {10092, kInputRaekke, 58, kKapital},  {10093, kResultatRaekke, 59, kKapital},
    {10094, kBeloebRaekke, 60, kKapital}};
static_assert(std::size(kRaekker) == 70);

// The gifts line, which a foreign business cannot use; the reconciliation
// (element 60) and element 15, which a store never takes from the screen.
constexpr int kGaverTekst = 10048;
constexpr int kAfstemElement = 60;
constexpr int kNulElement = 15;

}  // namespace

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

int SkemaSkaerm::AntalSider() const { return std::max(1, Modul().Data.Antal()); }

std::string SkemaSkaerm::Titel() const {
  return "Virksomhedsskema for virksomhed nr. " + std::to_string(Side()) + " - " +
         std::string(Modul().Data.Virk(Side())[V::VirkNavn]);
}

void SkemaSkaerm::BygRaekker() {
  for (const SkemaRaekke& r : kRaekker) {
    const bool medFortegn = r.type == kInputRaekke || r.type == kBeloebRaekke;
    TilfoejRaekke(r.tekst, r.type, r.element, r.hjaelp, medFortegn ? SkemaFortegn(r.tekst) : ' ');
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
  v[V::S569][Element(kNulElement)] = 0.0;
  BeregnVirkFelter(v);
  BeregnVirkTotaler(Modul());
}

void SkemaSkaerm::VedAktivering() {
  BeregnVirkFelter(Modul().Data.Virk(Side()));
  BeregnVirkTotaler(Modul());
}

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
