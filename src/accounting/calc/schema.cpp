/*
 * Holds the fixed tables of SK numbers and information-slip points, and answers lookups in them.
 * The SK numbers are gathered in groups, which callers reach by a group number to get the list, a
 * position in it or a yes or no. TSkemaS10Obj finds the text of an SK number, and TOplSedObj ties
 * each point code to a type, an SK number and a text. The tables do not change at run time; only
 * the points of a TOplSedObj depend on input, namely the director flag given at construction.
 * Unknown numbers give an empty result or 0 instead of an error.
 */
#include "accounting/calc/schema.h"

#include <algorithm>
#include <utility>

namespace quarel::accounting {
namespace {

using Nr = std::uint16_t;

// The order is part of the result, because FindSKNrIndex returns the position: 202 is 1 and 207 is
// 4. A number inserted in the middle moves all that follow it. The first five numbers are the ones
// left out of kAMFri.
constexpr std::array<Nr, 25> kPersInd = {202, 311, 334, 207, 210, 304, 305, 212, 229,  250, 253, 256, 530,
                                         533, 215, 235, 835, 475, 355, 356, 317, 1025, 335, 306, 363};
// The next three seaman lists are cut from this one, so a number added here has to be considered
// for each of them.
constexpr std::array<Nr, 6> kIndSomand = {272, 267, 506, 508, 200, 698};
// The first nine numbers are repeated in kSaerligFradrag, in the same order.
constexpr std::array<Nr, 17> kFraPers = {416, 433, 477, 425, 426, 436, 444, 463, 459,
                                         437, 491, 546, 547, 519, 628, 629, 347};
// Reached as group 12, both for membership and for position.
constexpr std::array<Nr, 18> kFraLign = {458, 439, 417, 419, 449, 411, 412, 472, 9419,
                                         595, 429, 447, 448, 456, 460, 464, 497, 3490};
// This list and kKapUd serve position lookups and SKGruppe, while SKNrIGruppe answers false for
// their groups.
constexpr std::array<Nr, 9> kKapInd = {233, 249, 247, 239, 214, 330, 327, 328, 346};
constexpr std::array<Nr, 5> kKapUd = {483, 481, 489, 485, 482};
// Group 210. As with the capital lists, a number's membership is seen from a position above 0 and
// not from SKNrIGruppe.
constexpr std::array<Nr, 8> kUdlign = {424, 220, 422, 208, 211, 206, 209, 203};
// Both numbers also stand in kPersInd, so a number can belong to several groups at once.
constexpr std::array<Nr, 2> kBIndkomst = {207, 210};
// Equals kPersInd from its sixth number on. The two must be kept in step when a number is added or
// removed.
constexpr std::array<Nr, 20> kAMFri = {304, 305, 212, 229, 250, 253, 256,  530, 533, 215,
                                       235, 835, 475, 355, 356, 317, 1025, 335, 306, 363};
// The seaman list without 272.
constexpr std::array<Nr, 5> kSoUdenAM = {267, 506, 508, 200, 698};
// Leaves out 267 as well, so 267 is in group 202 but not in group 203.
constexpr std::array<Nr, 4> kSoUdenASkat = {506, 508, 200, 698};
constexpr std::array<Nr, 2> kSoUdenDage = {200, 698};
// Not tied to a group number; ErSaerligFradragSkNr is the way to ask for it.
constexpr std::array<Nr, 9> kSaerligFradrag = {416, 433, 477, 425, 426, 436, 444, 463, 459};

// The texts in the order of the schema.
const std::pair<Nr, const char*> kTekster[] = {
    {202, "13: Lønindkomst, bestyrelseshonorar, fri telefon, fri bil mv."},
    {311, "Pensionslignende ydelser fra tidligere arbejdsgiver"},
    {334, "Forskerløn med AM-bidragspligt"},
    {207, "Anden personlig indkomst, fx fra privat dagpleje"},
    {210,
     "36,50,51,52: Honorarer, indkomst ved hushjælp og værdien af nogle "
     "personalegoder"},
    {304, "14: Dagpenge, bortset fra dagpenge der erstatter B-indkomst mv."},
    {305, "141: Social pension"},
    {212, "Modtaget underholdsbidrag"},
    {229,
     "38,50,51,52,53,55,56: Gruppelivsforsikring via fagforeningen, "
     "legater og bestemte personalegoder"},
    {250,
     "Anden personlig indkomst, herunder mindre personalegoder med samlet "
     "værdi over 1.100 kr."},
    {253, "Personlig engangsindkomst"},
    {256, "39: Hædersgaver"},
    {530, "Ophævet etableringskonto, indskud foretaget senest 31/12 2001"},
    {533, "Ophævet etableringskonto, indskud foretaget efter 1/1 2002"},
    {215, "Hævning af etableringskontomidler til køb af aktier mv."},
    {235, "Hævning af iværksætterkontomidler til køb af aktier"},
    {835, "Særligt kapitalafkast af aktier og anparter"},
    {475, "Begrænset skattepligt, skattefri del af pension mv."},
    {355, "Efterbeskatning af fleksydelses- og efterlønsbidrag før 2002"},
    {356, "Efterbeskatning af fleksydelses- og efterlønsbidrag efter 2001"},
    {317, "142: Andre pensioner, positiv/negativ"},
    {1025, "Begrænset skattepligt, dansk pension, bopæl Portugal eller Frankrig"},
    {335, "Forskerløn uden AM-bidragspligt"},
    {306, "143: Stipendier fra SU"},
    {363, "144: Sygedagpenge mv., selvstændigt erhvervsdrivende, B-indkomst"},
    {260, "Fratrædelsesgodtgørelse aftalt før 1. januar 2000 før AM-bidrag mv."},
    {258, "..heraf indsat på pensionsordning"},
    {259, "..heraf tingsgaver"},
    {243, "Jubilæumsgratiale og fratrædelsesgodgørelse mv. før AM-bidrag mv."},
    {568, "..heraf indsat på pensionsordning"},
    {569, "..heraf tingsgaver"},
    {336, "Forskerjubilæumsgratiale/fratrædelsesgodgørelse med AM-bidragspligt"},
    {337, "Forskerjubilæumsgratiale indsat på pensionsordning"},
    {272, "Søindkomst"},
    {267, "Søindkomst, Færøerne og Grønland"},
    {506, "DIS-indkomst, uden for begrænset fart"},
    {508, "DIS-indkomst begrænset fart"},
    {200, "DIS-indkomst, jubilæumsgratiale og fratrædelsesgodtgørelse"},
    {698,
     "DIS-indkomst, jubilæumsgratiale/fratrædelsesgodtgørelse, heraf "
     "indsat på pensionsordning"},
    {717, "Antal sødage"},
    {741, "Antal DIS-dage, uden for begrænset fart"},
    {743, "Antal DIS-dage, begrænset fart"},
    {416,
     "Bidrag og præmie til privattegnet ratepension og ophørende "
     "livrente, højst 50.900 kr."},
    {433, "Bidrag til kapitalpension, ikke mulig i 2014/kun bagudforskudt i 2013"},
    {477, "Tilbagebetalt kontanthjælp, introduktionsydelse mv."},
    {425, "Øvrige fradrag i personlig indkomst"},
    {426, "Fradragsberettiget indskud på iværksætterkonto"},
    {436,
     "Bidrag og præmie til privattegnede livsvarige pensionsordninger, "
     "løbende udbetaling, ophørspensioner mv."},
    {444,
     "Fradragsberettiget andel indbetalinger før 1.1.2010 omfattet af "
     "overgangsreglerne for ratepensioner og ophørende livrenter"},
    {463, "Forsker, udenlandske obligatoriske sociale bidrag"},
    {459, "Begrænset skattepligt, udenlandske obligatoriske sociale bidrag"},
    {437, "Fradrag for visse udenlandske gæstestuderende efter den 31.12.2010"},
    {491,
     "Fradrag for visse udenlandske gæstestuderende påbegyndt før den "
     "1.1.2011"},
    {546,
     "Arbejdsgiveradministreret kapitalpension, bidrag og præmie efter "
     "AM-bidrag"},
    {547,
     "Arbejdsgiveradministreret kapitalpension, supplerende engangsydelse "
     "efter AM-bidrag"},
    {519,
     "Arbejdsgiveradministreret kapitalpension, DIS-Del, ikke mulig i "
     "2014/kun bagudforskudt i 2013"},
    {628,
     "Bidrag og præmie til arbejdsgiveradministrerede ratepensioner mv. "
     "(efter fradrag af AM-bidrag)"},
    {629,
     "Indskud til arbejdsgiveradministrerede rateforsikring/opsparing og "
     "ophørende livrente"},
    {347,
     "Indskud på arbejdsgiveradministreret alderspension, gruppeliv mv. "
     "fratrukket i løn"},
    {458, "Fagligt kontingent, højst 3.000 kr."},
    {439, "Bidrag til A-kasse, efterlønsordning og fleksydelse"},
    {417, "Befordring"},
    {419, "Fradrag for fiskere"},
    {449, "Øvrige lønmodtagerudgifter over bundfradrag"},
    {411,
     "Underholdsbidrag til tidligere ægtefælle og børnebidrag. "
     "Aftægtsforpligtelser mv."},
    {412, "Gaver til godkendte foreninger mv., højst 14.800 kr."},
    {472, "Fradragsberettiget indskud på etableringskonto"},
    {9419, "Begrænset skattepligt, udgifter ved bestyrelsesarbejde mv."},
    {595, "Fradrag vedr. DIS-indkomst (begrænset fart)"},
    {429, "Rejseudgifter (fradrag for kost og logi på rejser, højst 25.500 kr.)"},
    {447, "Donationer til kultur- og forskningsinstitutioner"},
    {448, "Løbende ydelser til godkendte foreninger mv."},
    {456, "Udgifter til fredede bygninger"},
    {460, "Udgifter med servicefradrag, højst 15.000 kr."},
    {464, "Standardfradrag for børnedagplejere"},
    {497,
     "Fradrag syge- og arbejdsskadeforsikringer, for personer der "
     "modtager indkomst som medarbejdende ægtefælle"},
    {3490, "Beregningsgrundlag for beskæftigelsesfradrag jf. KSL § 5B og LL § 8M"},
    {218,
     "Lejeindtægt ved udleje af helårsbolig en del af året samt "
     "sommerhus- og værelsesudlejning. Gælder kun egen bolig"},
    {217,
     "Over-/underskud ved visse skibsprojekter. Overskud ved anden "
     "anpartsvirksomhed"},
    {254,
     "Fortjeneste/tab ved ophør af visse skibsprojekter. Fortjeneste ved "
     "ophør af anden anpartsvirksomhed"},
    {233,
     "Renteindtægter af indestående i pengeinstitut, obligationer og "
     "pantebreve i depot mv. Udlodning obligationsbaserede "
     "investeringsbeviser"},
    {249, "Reservefondsudlodninger og kapitalværdistigninger af pensionsordninger"},
    {247,
     "Udlodning inv.selskab/obligationsbaseret inv.bevis med "
     "minimumsbeskatning, hvor der er indeholdt udbytteskat"},
    {239, "Gevinst/tab på aktier/beviser i investeringsselskaber"},
    {214, "Anden kapitalindkomst"},
    {330,
     "Gevinst/tab på beviser i minumumsudloddende og "
     "obligationsinvesterende investeringsforeninger"},
    {327,
     "Gevinst/tab på obligationer, der er optaget til handel på et "
     "reguleret marked"},
    {328,
     "Gevinst/tab på obligationer, der ikke er optaget til handel på et "
     "reguleret marked"},
    {346, "Indkomst vedr. finansielle kontrakter"},
    {483,
     "Renteudgifter af gæld til realkreditinstitutter og reallånefonde "
     "samt kurstab ved omlægning af kontantlån"},
    {481,
     "Renteudgifter af gæld til pengeinstitutter, pensionskasser, forsikrings- "
     "og finansieringsselskaber, kontoordninger samt af pantebreve i depot"},
    {489, "Renteudgifter af studielån"},
    {485,
     "Renteudgifter af anden gæld, herunder af statsgaranterede studielån "
     "i pengeinstitut samt af pantebreve ej i depot"},
    {482, "Renteudgifter offentlig gæld"},
    {1358, "Indeholdt AM-bidrag af løn mv."},
    {4358, "Pålignet AM-bidrag af virksomhed og B-indkomst"},
    {7358, "Indeholdt AM-bidrag af forskerindkomst"},
    {1131, "Indeholdt A-skat"},
    {1134, "Pålignet B-skat"},
    {364, "Restskat for 2012"},
    {1009, "Pgf. 55 tilbagebetaling af skat"},
    {1016, "Frivillig indbetaling i året"},
    {1026, "Begrænset skattepligt, betalt skat i udlandet af dansk pension"},
    {1136, "Indeholdt A-skat af forskerindkomst"},
    {501,
     "Udbytte af danske aktier optaget til handel på et reguleret marked "
     "i dansk depot, og udlodning fra visse investeringsforeninger, "
     "indberettet til SKAT)"},
    {502,
     "Gevinst/tab på aktier, optaget til handel på reguleret marked, samt "
     "investeringsbeviser i aktieinvesterede og/eller akkumulerende "
     "investeringsforeninger"},
    {505,
     "Udbytte af danske aktier optaget til handel på et reguleret marked og "
     "udlodning fra visse investeringsforeninger, ikke medtaget i felt 501"},
    {310,
     "Udbytte af danske aktier, ikke optaget til handel på et reguleret "
     "marked, indberettet til SKAT"},
    {312,
     "Gevinst/tab på aktier, ikke optaget til handel på reguleret marked, "
     "samt udbytte, der ikke er indeholdt udbytteskat i"},
    {316,
     "Udbytte af danske aktier, ikke optaget til handel på et reguleret "
     "marked, og udlodning fra visse investeringsforeninger, ikke "
     "medtaget i felt 310"},
    {624,
     "Udbytte og udlodning af aktier/investeringsbeviser, optaget til "
     "handel på et reguleret marked"},
    {532,
     "Skattefri udlodning fra investeringsforening, hvor der er indeholdt "
     "28% udbytteskat"},
    {424, "Erhvervsdrivende, henlæggelse indkomstudligningskonto"},
    {220, "Erhvervsdrivende, overførsel fra indkomstudligningskonto 30%"},
    {422, "Honorar, henlæggelse indkomstudligningskonto"},
    {208, "Honorar, overførsel fra indkomstudligningskonto 30%"},
    {211, "Erhvervsdrivende, overførsel fra indkomstudligningskonto 28%"},
    {206, "Honorar, overførsel fra indkomstudligningskonto 28%"},
    {209, "Erhvervsdrivende, overførsel fra indkomstudligningskonto 25%"},
    {203, "Honorar, overførsel fra indkomstudligningskonto 25%"},
};

// The characters of a UTF-8 text.
std::size_t Tegn(const std::string& s) {
  // Every UTF-8 byte after the first in a character has the bit pattern 10xxxxxx and is skipped.
  // The letter ø takes two bytes and counts as one.
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Pads by characters and not by bytes, so texts with Danish letters get the same width as others.
// Søindkomst has 10 characters in 11 bytes and receives 90 spaces. A text of 100 characters or
// more is returned whole, without being cut.
std::string Udfyld100(std::string s) {
  const std::size_t n = Tegn(s);
  if (n < 100) s.append(100 - n, ' ');
  return s;
}

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  // A text of nothing but spaces must leave here, since substr would throw on a start position of
  // npos.
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// One row of the point table, from which the TOplSedObj constructor fills the matching
// OplSedPunkt.
struct PunktDef {
  std::uint16_t kode;
  std::uint8_t type;
  Nr skNr;  // 1 marks the points whose SK number depends on the director flag
  const char* tekst;
};
// The row order fixes the numbers given by HentOplSedPktNr. The number of rows must equal
// kOplSedPunkter: too many do not compile, and too few would leave rows whose null text cannot be
// made into a string. The row with code 0 carries a text without a point number, yet it takes up a
// position like the others.
constexpr PunktDef kPunkter[kOplSedPunkter] = {
    {13, 1, 202, "A-indkomst, hvoraf der skal betales AM-bidrag"},
    {14, 1, 304,
     "A-indkomst, AM-bidragsfri - Dagpenge bortset fra dagpenge der erstatter "
     "B-indkomst mv."},
    {141, 1, 305, "A-indkomst, AM-bidragsfri - Social pension (ej udligningsskattepligtig)"},
    {142, 1, 317, "A-indkomst, AM-bidragsfri - Pensioner udligningsskattepligtige"},
    {143, 1, 306, "A-indkomst, AM-bidragsfri - Stipendier fra SU"},
    {144, 1, 363,
     "A-indkomst, AM-bidragsfri - Sygedagpenge mv., selvstændigt "
     "erhvervsdrivende, B-indkomst"},
    {15, 1, 1131, "Indeholdt A-skat"},
    {16, 1, 1358, "Indeholdt AM-bidrag"},
    {19, 2, 0, "Fri bil"},
    {20, 2, 0, "Fri telefon mm."},
    {21, 2, 0, "Fri kost og logi"},
    {26, 2, 0, "Arbejdsgiverbetalt sundhedsforsikring og -behandling"},
    {36, 1, 210, "B-indkomst, AM-bidragspligtig"},
    {38, 1, 229, "B-indkomst, AM-bidragsfri"},
    {39, 1, 256, "Hædersgaver"},
    {48, 4, 0, "Skattefri rejse- og befordringsgodtgørelse"},
    {0, 0, 0,
     "Direktør mv. der skal betale AM-bidrag af fri bolig, sommerhus og "
     "lystbåd"},
    {50, 1, 1, "Fri helårsbolig"},
    {51, 1, 1, "Fri sommerbolig"},
    {52, 1, 1, "Fri lystbåd"},
    {53, 1, 229, "Værdi af fri medie- og radiolicens"},
    {55, 1, 229, "Værdi af andre personalegoder der ovestiger bagatelgrænsen"},
    {56, 1, 229, "Værdi af personalegoder uden bagatelgrænse"},
    {69, 3, 260,
     "Jubilæumsgratiale, fratrædelsesgodtgørelse og vederlag for afløsning af "
     "pensionstilsagn"},
    {70, 3, 258, "..heraf indbetalt til pension"},
    {71, 3, 259, "..heraf værdi af tingsgaver"},
};

}  // namespace

// The spans point into constant tables with static lifetime, so a caller may keep them. An unknown
// group gives an empty span, and so does 206, which exists only inside FindSKNrIndex.
std::span<const std::uint16_t> SKGruppe(int group) {
  switch (group) {
    case 1:
      return kPersInd;
    case 10:
      return kIndSomand;
    case 11:
      return kFraPers;
    case 12:
      return kFraLign;
    case 200:
      return kBIndkomst;
    case 201:
      return kAMFri;
    case 202:
      return kSoUdenAM;
    case 203:
      return kSoUdenASkat;
    case 204:
      return kKapInd;
    case 205:
      return kKapUd;
    case 209:
      return kSoUdenDage;
    case 210:
      return kUdlign;
    default:
      return {};
  }
}

// Positions start at 1 so that 0 can mean not found. For example, group 204 with 247 gives 3,
// because 247 is the third number of kKapInd.
int FindSKNrIndex(int group, int skNr) {
  // Group 206 has no list, since two numbers share a position: 267 and 272 both give 1.
  if (group == 206) {
    if (skNr == 267 || skNr == 272) return 1;
    if (skNr == 506) return 2;
    if (skNr == 508) return 3;
    return 0;
  }
  // Groups 200 to 203 and 209 have lists but no positions, so they give 0 even for a number they
  // contain. Use SKNrIGruppe for them.
  if (group != 1 && group != 10 && group != 11 && group != 12 && group != 204 && group != 205 && group != 210) return 0;
  const auto list = SKGruppe(group);
  const auto it = std::find(list.begin(), list.end(), skNr);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
}

// Tells membership without a position. With 267 the answer is true for groups 10 and 202 and false
// for group 203.
bool SKNrIGruppe(int group, int skNr) {
  switch (group) {
    case 1:
    case 10:
    case 11:
    case 12:
    case 200:
    case 201:
    case 202:
    case 203:
    case 209: {
      const auto list = SKGruppe(group);
      return std::find(list.begin(), list.end(), skNr) != list.end();
    }
    // Also reached by 204, 205, 206 and 210, so false here does not prove that the number is
    // missing from the group's list.
    default:
      return false;
  }
}

// Takes no group, because these numbers are a part of group 11 without a group number of their
// own.
bool ErSaerligFradragSkNr(int skNr) {
  return std::find(kSaerligFradrag.begin(), kSaerligFradrag.end(), skNr) != kSaerligFradrag.end();
}

TSkemaS10Obj::TSkemaS10Obj() = default;

std::string TSkemaS10Obj::HentTekst(int skNr, bool udenNummer) const {
  // Searches from the top and stops at the first row with the number, so a second row with the
  // same number would never be seen.
  for (const auto& [nr, tekst] : kTekster) {
    if (nr != skNr) continue;
    std::string s = Udfyld100(tekst);
    // With the number prefix kept, the text is returned padded to 100 characters, whereas the form
    // without it is trimmed.
    if (!udenNummer) return s;
    const auto colon = s.find(": ");
    // Erases through the colon and leaves the space after it to Trim, which removes the padding
    // too. "141: Social pension" becomes "Social pension". A text without a colon and space is
    // only trimmed.
    if (colon != std::string::npos) s.erase(0, colon + 1);
    return Trim(s);
  }
  // An unknown number gives a truly empty text, not 100 spaces, so the caller can tell it from a
  // found one.
  return {};
}

// Copies the constant table into the object's own points, row by row, so a point has the same
// position in both.
TOplSedObj::TOplSedObj(bool direktoer) {
  for (int k = 0; k < kOplSedPunkter; ++k) {
    const PunktDef& d = kPunkter[k];
    OplSedPunkt& p = Punkter[static_cast<std::size_t>(k)];
    p.Type = d.type;
    p.PktKode = d.kode;
    // The marker 1 must not reach a caller as an SK number. It becomes 210 for a director, which
    // is in kBIndkomst, and otherwise 229, which is in kAMFri. This concerns the points 50, 51 and
    // 52.
    p.SkNr = d.skNr == 1 ? (direktoer ? 210 : 229) : d.skNr;
    p.Tekst = Udfyld100(d.tekst);
  }
}

namespace {
template <class P>
const OplSedPunkt* FindPunkt(const P& punkter, int pktKode) {
  // Returns the first match as a pointer into the given collection, so it is valid only as long as
  // that collection is.
  for (const OplSedPunkt& p : punkter)
    if (p.PktKode == pktKode) return &p;
  return nullptr;
}
}  // namespace

// A known code gives the text with its padding to 100 characters; an unknown one gives an empty
// text.
std::string TOplSedObj::HentTekst(int pktKode) const {
  const OplSedPunkt* p = FindPunkt(Punkter, pktKode);
  return p == nullptr ? std::string() : p->Tekst;
}
int TOplSedObj::HentSkNr(int pktKode) const {
  const OplSedPunkt* p = FindPunkt(Punkter, pktKode);
  // The answer 0 has two meanings: the code is unknown, or the point has no SK number, as with
  // point 19.
  return p == nullptr ? 0 : p->SkNr;
}
int TOplSedObj::HentType(int pktKode) const {
  const OplSedPunkt* p = FindPunkt(Punkter, pktKode);
  // An unknown code gives 0, which is also the type of the row with code 0.
  return p == nullptr ? 0 : p->Type;
}

// Reads the constant table, so no TOplSedObj is needed. The position starts at 1: code 13 gives 1
// and code 36 gives 13. Code 0 is found as well, at its text row, so a result above 0 does not by
// itself mean a numbered point.
int HentOplSedPktNr(int pktKode) {
  for (int k = 0; k < kOplSedPunkter; ++k)
    if (kPunkter[k].kode == pktKode) return k + 1;
  return 0;
}

}  // namespace quarel::accounting
