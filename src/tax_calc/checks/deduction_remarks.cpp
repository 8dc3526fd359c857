/*
 * Compares each person's entered amounts with ceilings, calculated counterparts and choices made
 * elsewhere in the return, and asks the user whether a doubtful one is right. A check is written
 * as a condition followed by a negated Vis, so the box appears only when the condition holds, and
 * a No returns false through the callers at once. The record behind Vis then still describes that
 * remark. Nothing here recalculates the sums or parameters in b, so they must be up to date before
 * the call.
 */
#include "tax_calc/checks/deduction_remarks.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/texts.h"
#include "customer_data/felt_katalog.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/business_scheme_checks.h"
#include "tax_calc/checks/check_cells.h"
#include "tax_calc/run/run_tables.h"

namespace quarel::tax_calc {
namespace {

using base::ZeroIfTiny;
using kontrol::Kr;

// Shows remarks one after the other into bem; Vis answers false once a remark was answered No.
class Bemaerkninger {
 public:
  explicit Bemaerkninger(Bemaerkning& bem) : bem_(bem) {}

  // Every field of the record is written anew, so nothing of an earlier remark is left, such as a
  // third line when the new remark has only two.
  bool Vis(std::uint16_t nummer, int person, int kolonne, std::string_view linje1, std::string_view linje2 = {},
           std::string_view linje3 = {}) {
    bem_.Nummer = nummer;
    bem_.Person = static_cast<std::uint8_t>(person);
    bem_.Kolonne = static_cast<std::uint8_t>(kolonne);
    bem_.Tekst1 = Klip(linje1, KontrolRapport::TekstTegn);
    bem_.Tekst2 = Klip(linje2, KontrolRapport::TekstTegn);
    bem_.Tekst3 = Klip(linje3, KontrolRapport::TekstTegn);
    // The box gets the clipped lines from the record, so the user reads the same text that the
    // record keeps. VisBemaerkning takes them in reverse order, third line first.
    bem_.Svar = VisBemaerkning(ProgramTitel, nummer, bem_.Person, bem_.Tekst3, bem_.Tekst2, bem_.Tekst1);
    return bem_.Svar != 2;
  }

 private:
  // Not owned; the caller's record has to outlive this object.
  Bemaerkning& bem_;
};

// The column-1 amounts of a person, tiny amounts as 0.
struct Z {
  kontrol::Celle f;
  // Makes tests such as z(416) > 0 ignore a rounding remainder. The remark texts print field
  // amounts from the raw cell instead.
  double operator()(int felt) const { return ZeroIfTiny(f(felt)); }
};

bool PersonligIndkomst(const Beregning& b, int p, Bemaerkninger& vis) {
  const kontrol::Celle f{b, p, 1};
  const Z z{f};
  const bool udligningAngivet = b.SkatRec.JaNej("2117", p) != 0;
  const double grundlag = b.Summer(sum::PensionsUdligningGrundlag, p, 2);
  if (!udligningAngivet && grundlag > Skattetabeller().UdligningGraense.IAar(IndkomstAar) &&
      !vis.Vis(200, p, 0, "Grundlaget for udligningsskat er opgjort til kr. " + Kr(grundlag),
               "(Nedsættes evt. jf. PSL § 7a stk. 3). Dette grundlag kan være",
               "forkert. Udfyld da felt 318 med det korrekte beregningsgrundlag."))
    return false;
  if (udligningAngivet && b.SkatRec.Beloeb("0318", p, 2) > grundlag &&
      !vis.Vis(201, p, 0, "Programmet har opgjort grundlaget for beregning af",
               "udligningsskat til kr. " + Kr(grundlag) + ". Felt 318 er udfyldt med en",
               "højere værdi, hvilket som regel vil være forkert."))
    return false;
  const double loft = b.Aarstabeller.RatepensionLoft.IAar(IndkomstAar);
  // The part of field 629 that lies above the ceiling once field 444 has used its share. With a
  // ceiling of 50000, 30000 in field 444 and 40000 in field 629 give min(40000, 20000) = 20000;
  // 60000 and 10000 also exceed it by 20000, but only 10000 of that comes from field 629.
  const double m = std::min(std::max(f(629), 0.0), std::max(f(444) + f(629) - loft, 0.0));
  if (m > 0 && !vis.Vis(202, p, 1, "Bemærk, at indskud på arbejdsgiveradm. ratepension ",
                        "(+ evt. værdi i felt 444) over " + Kr(loft, 7) + " kr. beskattes ",
                        "som personlig indkomst. Dvs. " + Kr(m, 7) + " kr."))
    return false;
  // Field 416 is the entry and 2416 what is left of it; an entry that was not cut gives no remark.
  // Remarks 301 and 302 follow the same pattern.
  if (z(416) > 0 && z(2416) < z(416) &&
      !vis.Vis(203, p, 0, "Ratepensionsfradrag i felt 416 kr. " + Kr(f(416)) + " er reduceret til ",
               "kr. " + Kr(f(2416)) + "."))
    return false;
  if (b.Param.AlderUltimoAar[p] >= b.Param.PensionsAlder[p] && !udligningAngivet && z(305) > 0 && z(307) == 0 &&
      !vis.Vis(205, p, 0, "Der er pension i felt 305. Af hensyn til beregningen af ",
               "pensionsudligningsskat skal du huske at udfylde felt 307 med ",
               "den del af pensionen, der udgøres af folkepensionens grundbeløb."))
    return false;
  return true;
}

bool LigningsmaessigeFradrag(const Beregning& b, int p, Bemaerkninger& vis) {
  const kontrol::Celle f{b, p, 1};
  const Z z{f};
  if (z(458) > 0 && z(2458) < z(458) &&
      !vis.Vis(301, p, 0, "Fradrag for fagligt kontingent kr. " + Kr(f(458)) + " er reduceret til ",
               "kr. " + Kr(f(2458)) + "."))
    return false;
  if (z(460) > 0 && z(2460) < z(460) &&
      !vis.Vis(302, p, 0, "Servicefradrag kr. " + Kr(f(460)) + " er reduceret til ", "kr. " + Kr(f(2460)) + "."))
    return false;
  return true;
}

// Toggle 2902 picks the remark on dividends: 1 can give 911, higher values 915, and 0 neither.
// Remark 916 depends on toggle 2901 and can follow either.
bool BegraensetSkattepligt(const Beregning& b, int p, Bemaerkninger& vis) {
  const Z z{kontrol::Celle{b, p, 1}};
  const std::uint8_t land = b.SkatRec.Toggle("2902", p);
  if (land == 1 && z(559) != 0 && z(754) == 0 &&
      !vis.Vis(911, p, 1, "Overgrænsen for beskatning af udbytter er anført med 0."))
    return false;
  if (land > 1 && z(559) != 0 &&
      !vis.Vis(915, p, 1, "Dobbeltbeskatningsoverenskomsten KAN indeholde regler om",
               "subsidiær beskatningsret. Online-hjælpen indeholder",
               "information om hvordan dette i givet fald kan håndteres."))
    return false;
  if (b.SkatRec.Toggle("2901", p) == 2 && z(559) != 0 &&
      !vis.Vis(916, p, 1, "Der er indtastet udbytter og/eller renteindtægter.",
               "Disse indkomster forskudsregistreres ikke, og", "skattekortet beregnes uafhængigt heraf."))
    return false;
  // These two remarks concern the couple, so they are tested in person 1's round only and shown
  // with person 0; otherwise a couple could be asked twice.
  if (p == 1 && b.Param.BegrSkattepligt != 0 && b.Param.Gift != 0) {
    const bool sammeAdresse = b.Stamdata.SammeAdrSom1();
    const bool valgtIVindue = b.SkatRec.JaNej("2107", 1) != 0;
    // The text in ikke is put straight in front of the next word, so a non-empty value has to
    // bring its own trailing blank.
    const auto modstrid = [&](std::uint16_t nr, const char* ikke, const char* svar) {
      return vis.Vis(nr, 0, 0, std::string("Der er, under stamdata, ") + ikke + "valgt samme adresse for",
                     std::string("begge ægtefæller, mens der valgt \"") + svar + "\" hertil i",
                     "skærmbilledet for begrænset skattepligtige.");
    };
    if (sammeAdresse && !valgtIVindue && !modstrid(918, "", "Nej")) return false;
    if (!sammeAdresse && valgtIVindue && !modstrid(919, "ikke ", "Ja")) return false;
  }
  return true;
}

// A blank after the text, unless it ends in one: a line of a remark may end in its own blank.
void Mellemrum(std::string& t) {
  // An empty text gets a blank too; the test for empty must come first, because back() is
  // undefined on an empty string.
  if (t.empty() || t.back() != ' ') t += ' ';
}

}  // namespace

std::string BemaerkningsTekst(std::string_view programnavn, std::uint16_t nummer, std::uint8_t person,
                              std::string_view linje3, std::string_view linje2, std::string_view linje1) {
  const bool udenProgramnavn = nummer == 101 || nummer == 102;
  std::string t;
  if (!udenProgramnavn) t = "Programnavn: " + Klip(programnavn, 20) + "\r\n";
  if (person != 0) t += "Person " + std::to_string(person) + ". ";
  t += "Bemærkning nr. " + base::FormatReal(5, 0, false, nummer) + ". \r\n";
  // The lines read as one text, a blank between them.
  std::string linjer(linje1);
  Mellemrum(linjer);
  linjer += linje2;
  Mellemrum(linjer);
  linjer += linje3;
  t += base::UnderscoreTilLinjeskift(linjer);
  if (udenProgramnavn)
    t += ". ";
  else
    Mellemrum(t);
  return t + "\r\n\r\nEr data ok?";
}

std::uint8_t VisBemaerkning(std::string_view programnavn, std::uint16_t nummer, std::uint8_t person,
                            std::string_view linje3, std::string_view linje2, std::string_view linje1) {
  const platform::Answer svar = platform::userInteraction().ask(
      platform::MessageKind::Warning, std::string(programnavn),
      BemaerkningsTekst(programnavn, nummer, person, linje3, linje2, linje1), platform::Yes | platform::No,
      platform::Answer::Yes);
  return svar == platform::Answer::No ? 2 : 1;
}

bool KontrollerFradragsgraenser(const Beregning& b, std::uint8_t omraade, Bemaerkning& bem) {
  bem = Bemaerkning{};
  Bemaerkninger vis(bem);
  const auto koerer = [&](std::uint8_t kode) { return kontrol::OmraadeKoerer(omraade, kode); };
  if (koerer(4)) {
    KontrolRapport r;
    // A failed check of the business scheme becomes a remark here: its message and two texts are
    // the three lines, and a Yes lets the walk continue with the persons.
    if (!KontrollerVirksomhedsordning(b, VirkBemaerkning, r) &&
        !vis.Vis(r.FejlNr, r.Person, r.Kolonne, r.Meddelelse, r.Tekst1, r.Tekst2))
      return false;
  }
  for (int p = 1; p <= kontrol::AntalPersoner(b); ++p) {
    const kontrol::Celle f{b, p, 1};
    const Z z{f};
    if (koerer(1) && !PersonligIndkomst(b, p, vis)) return false;
    if (koerer(3) && !LigningsmaessigeFradrag(b, p, vis)) return false;
    if (koerer(4) && z(874) > 0 && z(2001) < z(874) &&
        !vis.Vis(303, p, 0, "Værdien i felt 874 er større end virksomhedens resultat."))
      return false;
    if (koerer(17) && customer_data::ErDelaarsBeregning(p, b.Stamdata) && z(818) == 0 && z(819) == 0 &&
        z(820) == 0 && z(2821) == 0 &&
        !vis.Vis(651, p, 0, "Der er valgt delårsskattepligt uden omregning PSL § 14 stk. 2.",
                 "Husk derfor også at udfylde felterne 818, 819, 820 og 821 i",
                 "skærmbilledet delårsskattepligt, § 14 stk. 2."))
      return false;
    if (koerer(9)) {
      const kontrol::Celle f2{b, p, 2};
      // Column 2 is tested first and wins when both columns fall short: 1000 in field 467 against
      // 3000 in field 455 in both columns points at column 2. The value 0 means that neither does.
      const int kolonne = f2(467) < f2(455) ? 2 : f(467) < f(455) ? 1 : 0;
      if (kolonne != 0 && !vis.Vis(805, p, kolonne, "Værdien i felt 467 er mindre end uudnyttet underskud",
                                   "i personlig indkomst fra 2002 eller senere - i felt 455."))
        return false;
    }
    if (koerer(12) && !BegraensetSkattepligt(b, p, vis)) return false;
  }
  return true;
}

// The record is local and lost on return, so the caller learns only whether to go on.
bool KontrollerFoerRegnskabsmodul(const Beregning& b, std::uint8_t omraade) {
  Bemaerkning bem;
  Bemaerkninger vis(bem);
  const KontrolTjenester& t = b.Kontroltjenester;
  for (int p = 1; p <= kontrol::AntalPersoner(b); ++p) {
    if (omraade == 0 && VirksomhedsmodulIBrug(t) && !OverskudsdisponeringUdfoert(t) &&
        !vis.Vis(1, 0, 0, "Der kan ikke foretages beregning før du har lavet en ny",
                 "overskudsdisponering i virksomhedsmodulet."))
      return false;
    // Unlike remark 911 this one does not look at field 559, so it is shown even when that field
    // is 0.
    if (kontrol::OmraadeKoerer(omraade, 12) && b.Param.BegrSkattepligt != 0 && b.SkatRec.Toggle("2902", p) == 1 &&
        ZeroIfTiny(b.SkatRec.Beloeb("0754", p, 1)) == 0 &&
        !vis.Vis(917, p, 0, "Overgrænsen for beskatning af udbytter",
                 "anført i skærmbilledet for begrænset skattepligtige", "er anført med 0."))
      return false;
  }
  return true;
}

}  // namespace quarel::tax_calc
