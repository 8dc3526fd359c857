/*
 * Supplies the Danish captions of the income, wealth and capital statements by row number. Nearly
 * every function hands its number and a list of texts to one shared lookup, which counts from 0
 * and answers an empty string beyond the end. A text's position is thus its number for the
 * callers: new texts belong at the end of a list, and reordering one would put captions on the
 * wrong rows. A few functions add a total suffix, the year or a person's name.
 */
#include "accounting/statements/captions.h"

#include <initializer_list>
#include <vector>

#include "accounting/calc/context.h"
#include "accounting/statements/stmt_env.h"

namespace quarel::accounting {
namespace {

// Copies the chosen text into a string, so nothing refers to the temporary list after the call.
// With two texts, 1 gives the second and 2 gives an empty string.
std::string pick(std::uint8_t nr, std::initializer_list<const char*> texts) {
  return nr < texts.size() ? std::string(texts.begin()[nr]) : std::string();
}

}  // namespace

// The main headings of the income statement, 0 to 6.
std::string HentIndOpgOverskrift(std::uint8_t nr) {
  return pick(nr, {"PERSONLIG INDKOMST", "KAPITALINDKOMST", "LIGNINGSMÆSSIGE FRADRAG", "SKATTEPLIGTIG INDKOMST",
                   "INDKOMST TIL VIRKSOMHEDSBESKATNING", "AKTIEINDKOMST", "SAMLET INDKOMST"});
}
// The two parts of personal income: the next function splits up part 0 and the one after it the
// deductions of part 1.
std::string HentIndPerTekst(std::uint8_t nr) { return pick(nr, {"Personlig indkomst", "Fradrag personlig indkomst"}); }
std::string HentIndPerIndTekst(std::uint8_t nr) {
  return pick(nr, {"Personlig indkomst virksomhed", "Personlig indkomst, AM-bidragspligtig", "Jubilæumsgratiale mv.",
                   "Personlig indkomst hvoraf der ikke skal betales AM-bidrag",
                   "Genvundne afskrivninger, skattepligtig del", "Udenlandsk personlig indkomst"});
}
// Nine deductions, 0 to 8. Ratepension has two places, 0 and 6, the latter for payments made
// before 2010.
std::string HentIndPerFraTekst(std::uint8_t nr) {
  return pick(nr, {"Ratepension og ophørende livrente", "Kapitalpension", "Tilbagebetalt kontanthjælp",
                   "Øvrige fradrag i personlig indkomst", "Fradragsberettiget indskud på iværksætterkonto",
                   "Livsvarige pensionsordninger", "Fradrag ratepension mv. indbetalt før 2010",
                   "Forsker, udenlandske obigatoriske sociale bidrag",
                   "Begrænset skattepligt, udenlandske obigatoriske sociale bidrag"});
}
// Capital income, 0 to 10. Ejendom (1), Renteindtægter (3), Anparter (5) and Renteudgifter (8) are
// group captions with finer texts in the four functions that follow.
std::string HentIndKaITekst(std::uint8_t nr) {
  return pick(
      nr, {"Kapitalafkast virksomhed", "Ejendom", "Reservefondsudlodning", "Renteindtægter",
           "Udlodning fra investeringsforeninger", "Anparter", "Anden kapitalindkomst", "Rentekorrektion virksomhed",
           "Renteudgifter", "Udenlandsk kapitalindkomst", "Finansielle kontrakter"});
}
std::string HentIndKaIEjdTekst(std::uint8_t nr) {
  return pick(nr, {"Overskud ejendom", "Værelses- og sommerhusudlejning "});
}
std::string HentIndKaIAnpTekst(std::uint8_t nr) {
  return pick(nr, {"Fortjeneste/tab vedr. anparter", "Genvundne afskrivninger, skattepligtig del"});
}
// Interest income by source; the business comes first here, as it does in the interest expenses
// below.
std::string HentIndKaIRenteITekst(std::uint8_t nr) {
  return pick(nr, {"Nettokapitalindtægter virksomhed", "Renteindtægter pengeinstitutter", "Renteindtægter obligationer",
                   "Renteindtægter pantebreve"});
}
std::string HentIndKaIRenteUTekst(std::uint8_t nr) {
  return pick(nr, {"Nettokapitaludgifter virksomhed", "Renteudgifter pengeinstitutter", "Renteudgifter realkredit",
                   "Renteudgifter pantebreve", "Renteudgifter SU", "Renteudgifter anden gæld"});
}
// The longest list, 0 to 19, so 20 is the first number without a text. The order is neither
// alphabetical nor by subject, so look up a number by counting: Befordring is 2 and Rejseudgifter
// 13.
std::string HentIndLigTekst(std::uint8_t nr) {
  return pick(nr, {"Fagligt kontingent",
                   "Arbejdsløshedsforsikring",
                   "Befordring",
                   "Standardfradrag, fiskere",
                   "Øvrige lønmodtagerudgifter over bundfradrag",
                   "Underholdsbidrag",
                   "Gaver til godkendte foreninger",
                   "Indskud på etableringskonto",
                   "Begrænset skattepligt, udgifter ved bestyrelsesarbejde mv.",
                   "Fradrag vedr. sømandsindkomst",
                   "Kontingent mv. vedr. virksomhed",
                   "Udenlandske ligningsmæssige fradrag",
                   "Beskæftigelsesfradrag",
                   "Rejseudgifter",
                   "Gaver til kulturinstitutioner",
                   "Løbende ydelser til godkendte foreninger",
                   "Udgifter til fredede bygninger",
                   "Udgifter med servicefradrag",
                   "Standardfradrag børnedagplejere",
                   "Fradrag forsikring medarbejdende ægtefæller"});
}
// Danish share income is split by whether dividend tax was withheld, 0 if it was and 1 if not;
// foreign share income is 2.
std::string HentIndAktTekst(std::uint8_t nr) {
  return pick(nr, {"Dansk aktieindkomst, hvor der er indeholdt udbytteskat",
                   "Dansk aktieindkomst, hvor der ikke er indeholdt udbytteskat", "Udenlandsk aktieindkomst"});
}
std::string HentForOpgTekst(std::uint8_t nr, std::uint8_t kolonne) {
  std::string t = pick(nr, {"AKTIVER", "PASSIVER"});
  // Column 1 turns the heading into the caption of a total: 0 gives "AKTIVER" in other columns and
  // "AKTIVER I ALT" in this one.
  if (kolonne == 1) t += " I ALT";
  return t;
}
// The kinds of assets, 0 to 11, from property to cash.
std::string HentForAktivTekst(std::uint8_t nr) {
  return pick(nr, {"Ejendom", "Bil og andre aktiver", "Virksomhed", "Obligationer",
                   "Pantebreve og finansielle kontrakter", "Aktier", "Investeringsbeviser", "Anparter",
                   "Tilgodehavender", "Tilgodehavende skat og AM-bidrag", "Bankindestående", "Kontant beholdning"});
}
std::string HentForPassivTekst(std::uint8_t nr, std::uint8_t kolonne) {
  std::string t = pick(nr, {"Egenkapital", "GÆLD", "HENSÆTTELSER TIL UDSKUDT SKAT"});
  // Only debt and deferred tax get the total suffix. In column 1 number 1 gives "GÆLD I ALT",
  // while 0 stays "Egenkapital".
  if (kolonne == 1 && (nr == 1 || nr == 2)) t += " I ALT";
  return t;
}
// A single text, so every number but 0 gives an empty string.
std::string HentForHensatTekst(std::uint8_t nr) { return pick(nr, {"Hensættelser til udskudt skat"}); }
std::string HentForEgenkapTekst(std::uint8_t nr) {
  return pick(nr, {"Egenkapital ekskl. henlæggelser", "Henlæggelser"});
}
// The kinds of debt, 0 to 5, which lie under the heading "GÆLD" above.
std::string HentForGaldTekst(std::uint8_t nr) {
  return pick(nr, {"Prioritetsgæld", "Skyldig skat og AM-bidrag", "Bankgæld", "Anden gæld", "Gæld i virksomhed",
                   "Gæld anparter"});
}
// The capital statement from opening to closing equity; the subtotal at 2 stands before the saved
// or spent amount at 3.
std::string HentKapForTekst(std::uint8_t nr) {
  return pick(nr, {"Egenkapital primo", "Kapitalreguleringer", "Subtotal", "Opsparet/forbrugt", "EGENKAPITAL ULTIMO"});
}
std::string HentKapIndTekst(std::uint8_t nr) {
  // Row 1 is handled first because its caption is put together with the year text. Its place in
  // the list below is kept as an empty string, so that 2 and 3 still find their own texts.
  if (nr == 1) return std::string("Personlige skatter for ") + kAarTekst;
  return pick(nr, {"Indtægter", "", "Disponibel til forbrug", "Privatforbrug"});
}
// Rows count from 0 and persons from 1: row 0 gives the name of person 1, row 1 that of person 2,
// and a higher row gives an empty string without asking for a name.
std::string HentKapIndSkatTekst(std::uint8_t nr) { return nr <= 1 ? StmtPersonNavn(nr + 1) : std::string(); }
std::string HentKapIndForbrugTekst(std::uint8_t nr) {
  return pick(nr, {"Privatforbrug, liste", "Øvrigt privatforbrug, beregnet til"});
}

}  // namespace quarel::accounting
