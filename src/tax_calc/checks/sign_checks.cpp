/*
 * Finds the first negative amount among the fields of the selected areas and reports it with its
 * area, an error number and the printed field number. The field lists are constant tables whose
 * record offsets are resolved when compiling. KontrollerFortegn first sweeps the four cells of
 * every listed field and then walks the tables only for a cell where the sweep met a negative
 * amount, so sweep and walk must agree on what counts as negative. The business-accounts sheets
 * have a short field list of their own and share the single-amount test KontrolIkkeNegativ.
 */
#include "tax_calc/checks/sign_checks.h"

#include <array>
#include <initializer_list>
#include <span>

#include "base/numbers.h"
#include "tax_calc/checks/check_cells.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {
namespace {

// The number the return prints for a field code.
std::uint16_t VistFeltNr(std::uint16_t felt) {
  // Several internal codes can share one printed number: 1892 and 3892 both appear as 892. Only
  // the message uses it; the error number keeps the full code, so 1892 gives 51892.
  switch (felt) {
    case 1201: return 201;
    case 1207: return 207;
    case 1210: return 210;
    case 1304:
    case 2304: return 304;
    case 1311: return 311;
    case 1329:
    case 3329: return 329;
    case 1438: return 438;
    case 1638: return 638;
    case 1892:
    case 3892: return 892;
    case 1893:
    case 3893: return 893;
    case 3490: return 490;
    case 6204:
    case 7204: return 204;
    case 7266: return 266;
    default: return felt;
  }
}

bool ErDagefelt(std::uint16_t felt) {
  for (std::uint16_t d : {717, 718, 720, 741, 742, 743})
    if (felt == d) return true;
  return false;
}

// Which calculation type a field or an area is checked for.
enum class Kun : std::uint8_t { Alle, Slutskat, Forskudsskat };

bool Gaelder(Kun kun, std::uint8_t beregningstype) {
  return kun == Kun::Alle || (kun == Kun::Slutskat && beregningstype == Slutskat) ||
         (kun == Kun::Forskudsskat && beregningstype == Forskudsskat);
}

// The amount block of a field; a field without one does not compile.
constexpr customer_data::Blok BeloebsBlok(std::uint16_t felt) {
  const auto f = customer_data::FindSkattePostFelt(felt);
  // A throw cannot be evaluated in a constant expression, and the tables that call this are
  // constexpr, so a wrong field code stops the build instead of failing in a run.
  if (!f || f->art != customer_data::FeltArt::Beloeb) throw "no amount block for this field";
  return f->FeltBlok();
}

struct FortegnFelt {
  constexpr FortegnFelt(std::uint16_t f, Kun k = Kun::Alle, std::uint16_t r = 0)
      : felt(f), kun(k), rapporteret(r), blok(BeloebsBlok(f)) {}

  std::uint16_t felt;
  Kun kun;
  std::uint16_t rapporteret;  // the field the error names, when it is not the field read
  customer_data::Blok blok;   // the field's amount block, found when compiling
};

struct FortegnOmraade {
  std::uint8_t kode;
  const char* tekst;
  Kun kun;
  std::span<const FortegnFelt> felter;
};

constexpr Kun F = Kun::Forskudsskat;
constexpr Kun S = Kun::Slutskat;

// Fields 215 and 235 stand here for Forskudsskat and in kVirksomhed for Slutskat, so each type
// meets them once but reports them under a different area.
constexpr FortegnFelt kPersonlig[] = {
    {1201}, {1207}, {1210}, {1311}, {243}, {568}, {569}, {260}, {258}, {259}, {256}, {303}, {304}, {2304}, {305},
    {306},  {307},  {309},  {234},  {315}, {216}, {318}, {212}, {347}, {250}, {253}, {416}, {436}, {444},  {477},
    {425},  {426},  {437},  {229},  {546}, {547}, {355}, {356}, {530}, {533}, {628}, {629}, {491}, {215, F}, {235, F},
    {931},  {825},
};
constexpr FortegnFelt kKapital[] = {{247}, {249}, {483}, {481}, {482}, {489}, {485}, {532}};
constexpr FortegnFelt kLignings[] = {{439}, {458}, {460}, {417}, {419}, {449}, {429}, {411},
                                     {412}, {447}, {448}, {472}, {456}, {464}, {3490}, {497}};
constexpr FortegnFelt kVirksomhed[] = {
    {221}, {363}, {435}, {473}, {237}, {246}, {308}, {488}, {438}, {1438}, {440}, {445}, {205}, {226}, {227},
    {432}, {431}, {434}, {280}, {1164}, {278}, {277}, {276}, {270}, {236}, {257}, {269}, {960}, {531}, {593},
    {605}, {598}, {462}, {835}, {424}, {209}, {211}, {220}, {422}, {203}, {206}, {208}, {215, S}, {235, S},
};
constexpr FortegnFelt kSoemand[] = {{717}, {272}, {267}, {741}, {743}, {506}, {508}, {450}, {453}, {595}};
constexpr FortegnFelt kAktie[] = {{310}, {316}, {501}, {505}, {352}, {624}};
constexpr FortegnFelt kUnderskud[] = {{454},  {455},  {576}, {467}, {465},  {945},  {849}, {890}, {892},
                                      {1892}, {3892}, {893}, {1893}, {3893}, {329}, {1329}, {3329}};
constexpr FortegnFelt kDelaar[] = {{820}, {821}};
// Paid taxes: fields 1131 and 1134 are entered as fields 361 and 342.
constexpr FortegnFelt kBetalte[] = {{1131, Kun::Alle, 361}, {1134, Kun::Alle, 342}, {364}, {1006}, {8888}};
// Field 364 is also in kBetalte; the two areas apply to different calculation types.
constexpr FortegnFelt kSkattekort[] = {{353}, {360}, {364}, {365}};
constexpr FortegnFelt kBegraenset[] = {{475}, {459}, {559}, {1025}, {1026}, {762}, {769}};
constexpr FortegnFelt kForsker[] = {{334}, {335}, {336}, {337}, {463}};
constexpr FortegnFelt kSuppl[] = {{2010}, {2100}, {2290}, {2330}, {2331}, {2470}, {4830}, {4831}, {4810}, {4811}};

// The order here is the order of the walk and decides which of several negative amounts in a cell
// is reported. Area 16 has no fields and cannot fail, but when it is selected alone it still gives
// the report its text.
constexpr FortegnOmraade kOmraader[] = {
    {1, "Personlig indkomst", Kun::Alle, kPersonlig},
    {16, "Forskudt indkomstår", Kun::Alle, {}},
    {2, "Kapitalindkomst", Kun::Alle, kKapital},
    {3, "Ligningsmæssige fradrag", Kun::Alle, kLignings},
    {4, "Virksomhedsbeløb", Kun::Alle, kVirksomhed},
    {8, "Dansk sømandsindkomst", Kun::Alle, kSoemand},
    {5, "Aktieindkomst", Kun::Alle, kAktie},
    {9, "Underskud mv.", Kun::Alle, kUnderskud},
    {17, "Delårsskattepligt, § 14 stk. 2", Kun::Alle, kDelaar},
    {10, "Betalte skatter", S, kBetalte},
    {11, "Skattekort", F, kSkattekort},
    {12, "Begrænset skattepligt", Kun::Alle, kBegraenset},
    {18, "Forskerindkomst", Kun::Alle, kForsker},
    {19, "Suppl. opl. til selvangivelse", Kun::Alle, kSuppl},
};

// Every field of every area once, as record offsets of the amount blocks: nearly every customer passes,
// so the four cells of every field are first scanned for a negative amount, and the areas of a cell are
// walked only when it holds one.
constexpr std::size_t AntalFelter() {
  std::size_t n = 0;
  for (const FortegnOmraade& o : kOmraader) n += o.felter.size();
  return n;
}

// Area codes and calculation types are left out, so a cell can be flagged by a field that the
// current check skips; the walk then settles whether anything is wrong.
constexpr auto kAlleBlokke = [] {
  std::array<std::uint16_t, AntalFelter()> a{};
  std::size_t i = 0;
  for (const FortegnOmraade& o : kOmraader)
    for (const FortegnFelt& f : o.felter) a[i++] = static_cast<std::uint16_t>(f.blok.Offset());
  return a;
}();

// Cell (p, k) is entry 2 (p - 1) + (k - 1), 12 bytes apart in a block.
constexpr std::size_t CelleNr(int p, int k) { return customer_data::CelleOffset(p, k) / 12; }

std::array<bool, 4> CellerMedNegative(const Beregning& b) {
  const std::uint8_t* felter = b.SkatRec.Bytes().data();
  std::array<bool, 4> negativ{};
  // Asking !(x >= 0) rather than x < 0 also catches a value that is not a number. The walk and
  // KontrolIkkeNegativ ask the same way. The entries follow the order of CelleNr, so person 2,
  // column 1 is entry 2 at byte 24.
  for (const std::uint16_t blok : kAlleBlokke)
    for (std::size_t c = 0; c < negativ.size(); ++c) negativ[c] |= !(base::LoadLE<double>(felter + blok + 12 * c) >= 0);
  return negativ;
}

}  // namespace

bool KontrolIkkeNegativ(std::uint16_t felt, std::uint16_t& fejlNr, std::string& meddelelse, double beloeb) {
  if (beloeb >= 0) return true;
  // Fits 16 bits only for codes up to 15535; the highest in the tables, 8888, gives 58888.
  fejlNr = static_cast<std::uint16_t>(felt + 50000);
  meddelelse = Klip(std::string(ErDagefelt(felt) ? "Antal dage" : "Beløbet") + " i felt " +
                        base::FormatReal(4, 0, false, VistFeltNr(felt)) + " må ikke være negativt.",
                    KontrolRapport::TekstTegn);
  return false;
}

bool KontrollerFortegn(const Beregning& b, std::uint8_t omraadeKode, KontrolRapport& r) {
  r.Nulstil();
  r.SaetOmraade("Fortegn");
  const std::uint8_t type = HentBeregningstype(b);
  // The area of the field read last goes into the report once, after the walk.
  const char* omraade = nullptr;
  // What a full walk would leave in omraade for a cell that passes. The shortcut sets it too, so
  // the report reads the same whether or not the cell was walked.
  const char* sidsteOmraade = nullptr;
  for (const FortegnOmraade& o : kOmraader)
    if (kontrol::OmraadeKoerer(omraadeKode, o.kode) && Gaelder(o.kun, type)) sidsteOmraade = o.tekst;
  const std::array<bool, 4> negativ = CellerMedNegative(b);
  const bool ok = kontrol::GaaCeller(b, r, [&](int p, int k) {
    if (!negativ[CelleNr(p, k)]) {
      omraade = sidsteOmraade;
      return true;
    }
    for (const FortegnOmraade& o : kOmraader) {
      if (!kontrol::OmraadeKoerer(omraadeKode, o.kode) || !Gaelder(o.kun, type)) continue;
      omraade = o.tekst;
      for (const FortegnFelt& ff : o.felter) {
        if (!Gaelder(ff.kun, type)) continue;
        // The substitute goes into both the error number and the message: a negative field 1131 is
        // told as field 361 with error 50361.
        const std::uint16_t navn = ff.rapporteret != 0 ? ff.rapporteret : ff.felt;
        const double beloeb = b.SkatRec.Beloeb(ff.blok, p, k);
        if (!(beloeb >= 0) && !KontrolIkkeNegativ(navn, r.FejlNr, r.Meddelelse, beloeb)) return false;
      }
    }
    return true;
  });
  // Still null when no area applied; the report then keeps the text it has.
  if (omraade != nullptr) r.SaetOmraade(omraade);
  return ok;
}

// The order of the list decides which amount is told when a sheet has several negative ones.
bool KontrollerBladFortegn(int person, const VirkRegnskBlad& blad, std::uint16_t& fejlNr, std::string& meddelelse) {
  for (std::uint16_t felt : {641, 643, 645, 647, 648, 631, 633, 666, 667, 676})
    if (!KontrolIkkeNegativ(felt, fejlNr, meddelelse, blad.Beloeb(felt, person))) return false;
  return true;
}

bool KontrollerRegnskabsFortegn(const Beregning& b, std::uint8_t omraadeKode, std::uint16_t& bladNr,
                                KontrolRapport& r) {
  return kontrol::GaaVirkRegnskBlade(b, omraadeKode, "Fortegn", bladNr, r, KontrollerBladFortegn);
}

}  // namespace quarel::tax_calc
