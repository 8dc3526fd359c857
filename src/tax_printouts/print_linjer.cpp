/*
 * Turns captions, amounts and data texts into rows of named styles in the body section of the
 * printout's writer. Most line writers follow one path: Vises decides whether the amounts are
 * worth a row, HentTekst then fetches the caption, and Krop hands the cells over in order. A few
 * writers ignore the mode and write their row unconditionally. Page headings and the address and
 * signature blocks use the same Krop, with the blocks bracketed by block protection. Cell texts
 * reach the writer with their "#" codes live, so data is escaped before it gets to Krop.
 */
#include "base/texts.h"
#include "customer_data/work_areas.h"
#include "print/prt_glo.h"
#include "tax_printouts/print_global.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {

// The cells are joined by "or": SkalVises only ever sets vis, so one passing cell is enough and an
// empty list gives false. The loop does not stop at the first pass, so a later cell that is
// neither blank nor a number can still raise the conversion error. With altid the cells are not
// looked at, which lets a caller print words in an amount cell under a numeric mode.
bool TPrintGlobal::Vises(std::initializer_list<const std::string*> testes, std::uint8_t modus, bool altid) const {
  if (altid) return true;
  bool vis = false;
  for (const std::string* celle : testes) SkalVises(*celle, vis, modus);
  return vis;
}

// Texts are passed on unescaped, in the cell order of the style. A caller with names or other free
// data must run them through print::EscapeCodes first, while captions may carry formatting codes
// on purpose.
void TPrintGlobal::Krop(const std::string& stil, const std::vector<std::string>& tekster) {
  skriver_->AddSection(stedKrop, stil, tekster);
}

// ---- page layout

void TPrintGlobal::SkrivSideOverskrift(const std::string& filNavn, std::int32_t tekstNr) {
  // Read once in the printout's own Sprog, unlike the line writers, which take the language as a
  // parameter. The same string serves both the body row and the table head, so the two cannot
  // differ.
  const std::string titel = HentTekst(filNavn, Sprog, tekstNr);
  skriver_->AddBlankSection(stedKrop, 0.3);
  Krop("SideOverskrift", {titel, " "});
  skriver_->AddBlankSection(stedKrop, 0.3);
  // The title again as the head of a new table, which the engine repeats after each page break.
  skriver_->AddTableStartBlankSection(0, 1, 0.3);
  // The table head takes its texts before the style name, the reverse of AddSection. Its three
  // rows are numbered 1 to 3 and mirror the body: gap, title, gap.
  skriver_->AddTableStartSection(0, 2, {titel, " "}, "SideOverskrift");
  skriver_->AddTableStartBlankSection(0, 3, 0.3);
}

// The three gaps are 0.2, 0.02 and 0.01 cm high; the two smaller ones serve as fine spacing rather
// than as a visible empty line.
void TPrintGlobal::TomLinje() { skriver_->AddBlankSection(stedKrop, 0.2); }
void TPrintGlobal::TomLinjeSmal() { skriver_->AddBlankSection(stedKrop, 0.02); }
void TPrintGlobal::TomLinjeMini() { skriver_->AddBlankSection(stedKrop, 0.01); }

// The text is used as it stands, so codes in it take effect and a caller passing data escapes it
// beforehand.
void TPrintGlobal::SkrivAfsnitOverskrift(const std::string& tekst) { Krop("cAfsnitOvrTekstRbXxFelt", {tekst}); }

// ---- blocks

void TPrintGlobal::SkrivAdresse() {
  skriver_->StartBlockProtect();
  // Names and addresses are data: a "#" in them prints as written.
  Krop("LineAdresse", {print::EscapeCodes(HentPersonNavnTilUdskrift(Person))});
  // Only these four middle lines are dropped when empty, so no hole appears in the address. The
  // name and postal rows are written regardless, which gives a block of two to six rows.
  for (const std::string& linje : {HentAdresselinje1(Person), HentAdresselinje2(Person), HentAdresselinje3(Person),
                                   HentAdresselinje4(Person)})
    if (!linje.empty()) Krop("LineAdresse", {print::EscapeCodes(linje)});
  Krop("LineAdresse", {print::EscapeCodes(HentPostNrByLinje(Person))});
  skriver_->StopBlockProtect();
}

// The file name is ignored: the captions come from the basis texts in the given sprog, while the
// Tlf value is that of the current Person. The leading gap lies inside the protection, so it stays
// on the same page as the block. An empty overskrift leaves out the heading row, otherwise a colon
// is added. The foot text is looked up whatever its number.
void TPrintGlobal::SkrivUnderskrift(const std::string&, std::uint8_t sprog, const std::string& overskrift,
                                    std::int32_t fodTekstNr) {
  skriver_->StartBlockProtect();
  TomLinje();
  if (!overskrift.empty()) SkrivAfsnitOverskrift(overskrift + ":");
  Krop("UnderskriftSektionTop",
       {HentBasisTekst(sprog, 7) + ":", HentBasisTekst(sprog, 10) + ":", HentBasisTekst(sprog, 11)});
  Krop("UnderskriftSektionMid", {" ", "", HentBasisTekst(sprog, 12)});
  // Tlf goes in the third cell, under the captions 11 and 12 of the two rows above.
  Krop("cDatoUnderskriftTlf", {" ", "", print::EscapeCodes(customer_data::Omraader().stamdata.Tlf(Person))});
  Krop("UnderskriftSektionBund", {" "});
  Krop("UnderskriftSektionFod", {HentBasisTekst(sprog, fodTekstNr)});
  skriver_->StopBlockProtect();
}

// Differs from SkrivUnderskrift in having four captions and a single row below them, whose fourth
// cell is left empty. Here foot number 0 means no foot text.
void TPrintGlobal::SkrivUnderskriftMed4Kol(const std::string&, std::uint8_t sprog, const std::string& overskrift,
                                           std::int32_t fodTekstNr) {
  skriver_->StartBlockProtect();
  TomLinje();
  if (!overskrift.empty()) SkrivAfsnitOverskrift(overskrift + ":");
  Krop("UnderskriftSektionTopMed4Kol", {HentBasisTekst(sprog, 7) + ":", HentBasisTekst(sprog, 10) + ":",
                                        HentBasisTekst(sprog, 14) + ":", HentBasisTekst(sprog, 15) + ":"});
  Krop("DatoUnderskriftTlfogTlfArb", {" ", "", print::EscapeCodes(customer_data::Omraader().stamdata.Tlf(Person)), ""});
  Krop("UnderskriftSektionBund", {" "});
  // The blank row takes the place of the foot, so the block ends with a row below the signature
  // line in either case.
  if (fodTekstNr != 0)
    Krop("UnderskriftSektionFod", {HentBasisTekst(sprog, fodTekstNr)});
  else
    TomLinje();
  skriver_->StopBlockProtect();
}

// ---- line writers

void TPrintGlobal::SkrivBeloebLinje(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                    const std::string& beloeb, std::uint8_t modus, int kolonne) {
  // Any kolonne other than 1 places the amount in the second amount cell. The unused cell is
  // passed as an empty text so that the amount keeps its position in the three-cell style.
  if (!Vises({&beloeb}, modus)) return;
  if (kolonne == 1)
    Krop("LineBelobK1K2", {HentTekst(fil, sprog, nr), beloeb, ""});
  else
    Krop("LineBelobK1K2", {HentTekst(fil, sprog, nr), "", beloeb});
}

// One passing amount brings out the row with both amounts, including the one that failed the test.
void TPrintGlobal::SkrivBeloebLinjeK1K2(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                        const std::string& beloeb1, const std::string& beloeb2, std::uint8_t modus,
                                        bool altid) {
  if (Vises({&beloeb1, &beloeb2}, modus, altid)) Krop("LineBelobK1K2", {HentTekst(fil, sprog, nr), beloeb1, beloeb2});
}

// The caption comes ready made, so file and language are ignored and codes in tekst take effect.
void TPrintGlobal::SkrivTekstBeloebK1K2(const std::string&, std::uint8_t, const std::string& tekst,
                                        const std::string& beloeb1, const std::string& beloeb2, std::uint8_t modus,
                                        bool altid) {
  if (Vises({&beloeb1, &beloeb2}, modus, altid)) Krop("LineBelobK1K2", {tekst, beloeb1, beloeb2});
}

// The middle text is tested along with the amount. Under a mode that demands numbers, words in
// tekst raise the conversion error unless altid is set.
void TPrintGlobal::SkrivBeloebLinje3Koll(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                         const std::string& tekst, const std::string& beloeb, std::uint8_t modus,
                                         bool altid) {
  if (Vises({&tekst, &beloeb}, modus, altid)) Krop("c3Koll", {HentTekst(fil, sprog, nr), tekst, beloeb});
}

void TPrintGlobal::SkrivBeloebLinjeK1(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                      const std::string& beloeb, std::uint8_t modus, bool altid) {
  if (Vises({&beloeb}, modus, altid)) Krop("LineBelobK1", {HentTekst(fil, sprog, nr), beloeb});
}

// As SkrivTekstBeloebK1K2, with a single amount cell.
void TPrintGlobal::SkrivTekstBeloebK1(const std::string&, std::uint8_t, const std::string& tekst,
                                      const std::string& beloeb, std::uint8_t modus, bool altid) {
  if (Vises({&beloeb}, modus, altid)) Krop("LineBelobK1", {tekst, beloeb});
}

// Only t[3], the second amount, decides. An amount in t[2] does not bring the row out by itself,
// though it is printed once t[3] passes. The b variants test both.
void TPrintGlobal::SkrivBeregningLinjeK1K2(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                           const BeregningsTekster& t, std::uint8_t modus) {
  if (Vises({&t[3]}, modus)) Krop("LineBeregningBelobK1K2", {HentTekst(fil, sprog, nr), t[0], t[1], t[2], t[3]});
}

void TPrintGlobal::SkrivBeregningLinjeK1ogK2(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                             const BeregningsTekster& t, std::uint8_t modus) {
  if (Vises({&t[3]}, modus)) Krop("LineBeregningBelobK1ogK2", {HentTekst(fil, sprog, nr), t[0], t[1], t[2], t[3]});
}

// Either amount is enough here, so a row with a value only in t[2] is kept.
void TPrintGlobal::SkrivBeregningLinjeK1K2b(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                            const BeregningsTekster& t, std::uint8_t modus) {
  if (Vises({&t[2], &t[3]}, modus))
    Krop("LineBeregningBelobK1K2", {HentTekst(fil, sprog, nr), t[0], t[1], t[2], t[3]});
}

void TPrintGlobal::SkrivBeregningLinjeK1ogK2b(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                              const BeregningsTekster& t, std::uint8_t modus) {
  if (Vises({&t[2], &t[3]}, modus))
    Krop("LineBeregningBelobK1ogK2", {HentTekst(fil, sprog, nr), t[0], t[1], t[2], t[3]});
}

// Only the amount is tested; rubrik and felt never bring out a row by themselves.
void TPrintGlobal::SkrivTabelLinje(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                   const std::string& rubrik, const std::string& beloeb, const std::string& felt,
                                   std::uint8_t modus) {
  if (Vises({&beloeb}, modus)) Krop("LineRkBelobFelt", {HentTekst(fil, sprog, nr), rubrik, beloeb, felt});
}

// The rubrik takes the first cell and the caption the second, the reverse of SkrivTabelLinje, and
// the parameters follow that order.
void TPrintGlobal::SkrivRubrikLinje(const std::string& fil, std::uint8_t sprog, const std::string& rubrik,
                                    std::int32_t nr, const std::string& beloeb, const std::string& felt,
                                    std::uint8_t modus) {
  if (Vises({&beloeb}, modus)) Krop("cLineRkBelobFelt2", {rubrik, HentTekst(fil, sprog, nr), beloeb, felt});
}

// The mode is ignored and the row is always written, even with an empty tekst. Words are therefore
// allowed in the cell that SkrivTabelLinje would test as an amount.
void TPrintGlobal::SkrivTabelLinje2(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                    const std::string& rubrik, const std::string& tekst, const std::string& felt,
                                    std::uint8_t) {
  Krop("LineRkBelobFelt", {HentTekst(fil, sprog, nr), rubrik, tekst, felt});
}

namespace {

// The caption with its insert marks filled in order; marks beyond the inserts become empty.
std::string MedIndsaet(const std::string& tekst, const std::vector<std::string>& indsaet) {
  // Scans left to right, copying the text before each mark and then its insert. The words inside a
  // mark are discarded; only its position counts. "a <<x>> b <<y>> c" with the single insert "1"
  // gives "a 1 b  c", the second mark becoming empty.
  std::string ud;
  std::size_t pos = 0, i = 0;
  for (;;) {
    const std::size_t start = tekst.find("<<", pos);
    // The search for the end starts after the opening "<<". A mark without its ">>" ends the loop,
    // and the final return copies it out unchanged with the rest of the caption.
    const std::size_t slut = start == std::string::npos ? start : tekst.find(">>", start + 2);
    if (slut == std::string::npos) break;
    ud += tekst.substr(pos, start - pos);
    // Only the insert is escaped, so formatting codes in the caption itself keep working. Surplus
    // inserts are ignored.
    if (i < indsaet.size()) ud += print::EscapeCodes(indsaet[i]);
    ++i;
    // Continuing behind the mark in the caption, not in the result, means that a "<<" inside an
    // insert is never taken for a new mark.
    pos = slut + 2;
  }
  return ud + tekst.substr(pos);
}

}  // namespace

void TPrintGlobal::SkrivTabelLinjeParam(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                        const std::string& rubrik, const std::string& beloeb, const std::string& felt,
                                        std::uint8_t modus, const std::vector<std::string>& indsaet) {
  if (Vises({&beloeb}, modus))
    Krop("LineRkBelobFelt", {MedIndsaet(HentTekst(fil, sprog, nr), indsaet), rubrik, beloeb, felt});
}

// Written whatever the mode, as SkrivTabelLinje2.
void TPrintGlobal::SkrivTabelLinje2Param(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                         const std::string& rubrik, const std::string& tekst, const std::string& felt,
                                         std::uint8_t, const std::vector<std::string>& indsaet) {
  Krop("LineRkBelobFelt", {MedIndsaet(HentTekst(fil, sprog, nr), indsaet), rubrik, tekst, felt});
}

void TPrintGlobal::SkrivTabelLinjeHlp(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                      const std::string& rubrik, const std::string& tekst, const std::string& felt,
                                      std::uint8_t) {
  Krop("LineRkBelobFeltHlp", {HentTekst(fil, sprog, nr), rubrik, tekst, felt});
}

void TPrintGlobal::SkrivTekstFeltLinje(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                       const std::string& rubrik, const std::string& tekst, const std::string& felt,
                                       std::uint8_t) {
  Krop("LineRkTextFelt", {HentTekst(fil, sprog, nr), rubrik, tekst, felt});
}

void TPrintGlobal::SkrivFeltLinje(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                  const std::string& beloeb, const std::string& felt, std::uint8_t modus) {
  if (Vises({&beloeb}, modus)) Krop("LineBelobFelt", {HentTekst(fil, sprog, nr), beloeb, felt});
}

// The flag is turned round on its way to Vises: test false prints the row without looking at the
// amount, test true leaves the choice to the amount and the mode.
void TPrintGlobal::SkrivKorteKolonner(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                      const std::string& beloeb, bool test, std::uint8_t modus) {
  if (Vises({&beloeb}, modus, !test)) Krop("LineKorte2Koll", {HentTekst(fil, sprog, nr), beloeb});
}

void TPrintGlobal::SkrivTekstLinjeK1K2(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                       const std::string& tekst1, const std::string& tekst2, std::uint8_t) {
  Krop("LineBelobK1K2", {HentTekst(fil, sprog, nr), tekst1, tekst2});
}

// The unconditional counterpart of SkrivFeltLinje, in the same style, so tekst may be words or
// empty.
void TPrintGlobal::SkrivFeltLinjeAltid(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                       const std::string& tekst, const std::string& felt, std::uint8_t) {
  Krop("LineBelobFelt", {HentTekst(fil, sprog, nr), tekst, felt});
}

void TPrintGlobal::Skriv2TalKolonner(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                     const std::string& beloeb1, const std::string& beloeb2, std::uint8_t modus,
                                     bool fed) {
  // Each amount counts on its own, and a blank one never does, whatever the mode makes of blanks.
  const auto taeller = [&](const std::string& beloeb) {
    bool vis = false;
    SkalVises(beloeb, vis, modus);
    return vis && !base::TrimBlanks(beloeb).empty();
  };
  // Both amounts are tested before the decision, so a text that is not a number in the second
  // raises its error even when the first already counts.
  const bool vis1 = taeller(beloeb1);
  const bool vis2 = taeller(beloeb2);
  // With a blank first amount and a second that passes, vis1 is false and vis2 true, and the row
  // is written with both cells as given.
  if (!vis1 && !vis2) return;
  const std::string label = HentTekst(fil, sprog, nr);
  // Bold is switched on and off around the caption alone; the amounts keep the style's own type.
  Krop("cLine2TalKolonner", {fed ? "#B" + label + "#b" : label, beloeb1, beloeb2});
}

}  // namespace quarel::tax_printouts
