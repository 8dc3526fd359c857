/*
 * Decides which note belongs to a statement caption, creates it, and provides the rows and styles
 * the notes have in common. A caption is turned into a type number by HentSpecType, and
 * OpretSpecObj turns the number into an object: a data note that reads the customer, the business
 * note or a standard note that the statement's own node fills. TSpecSider offers these functions
 * to the rest of the program through the shared SpecPages pointer, which TSpecSiderInstallation
 * sets for its own lifetime. When a note is written, each row kind gets its section defined on the
 * writer first, with a style named in the settings.
 */
#include "accounting/statements/spec_ramme.h"

#include <array>
#include <utility>

#include "accounting/statements/captions.h"
#include "accounting/statements/print_codes.h"
#include "accounting/statements/spec_kolonner.h"
#include "accounting/statements/spec_vpapir.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/statements/virk_layout.h"
#include "accounting/statements/virk_note.h"
#include "accounting/statements/virk_spec_adgang.h"
#include "base/exceptions.h"
#include "base/numbers.h"

namespace quarel::accounting {
namespace {

// Captions are compared as whole texts, so case and spaces count, including the space that ends
// the caption for letting.
struct CaptionType {
  const char* caption;
  std::uint8_t type;
};

// Answered at once, before every other caption.
constexpr CaptionType kFirst[] = {
    {"Aktier", 8},
    {"Obligationer", 6},
    {"Pantebreve og finansielle kontrakter", 7},
    {"Investeringsbeviser", 9},
    {"Renteindtægter obligationer", 6},
    {"Renteindtægter pantebreve", 7},
};

// Compared in this order; of two equal texts the later one wins.
constexpr CaptionType kCaptions[] = {
    {"Bankgæld", 1},
    {"Renteindtægter pengeinstitutter", 1},
    {"Renteudgifter pengeinstitutter", 1},
    {"Renteudgifter SU", 1},
    {"Prioritetsgæld", 2},
    {"Renteudgifter realkredit", 2},
    {"Renteudgifter pantebreve", 2},
    {"Hensættelser til udskudt skat", 3},
    {"EGENKAPITAL ULTIMO", 3},
    {"Bil og andre aktiver", 4},
    {"Finansielle kontrakter", 7},
    {"Udlodning fra investeringsforeninger", 9},
    {"Værelses- og sommerhusudlejning ", 10},
    {"Ejendom", 11},
    {"Personlig indkomst virksomhed", 12},
    {"Kapitalafkast virksomhed", 12},
    {"Rentekorrektion virksomhed", 12},
    {"Nettokapitalindtægter virksomhed", 12},
    {"Nettokapitaludgifter virksomhed", 12},
    {"Kontingent mv. vedr. virksomhed", 12},
    {"INDKOMST TIL VIRKSOMHEDSBESKATNING", 12},
    {"SKATTEPLIGTIG INDKOMST", 13},
    {"Personlig indkomst, AM-bidragspligtig", 16},
    {"Jubilæumsgratiale mv.", 17},
    {"Personlig indkomst hvoraf der ikke skal betales AM-bidrag", 18},
    {"Udenlandsk personlig indkomst", 20},
    {"Ratepension og ophørende livrente", 21},
    {"Kapitalpension", 22},
    {"Tilbagebetalt kontanthjælp", 23},
    {"Øvrige fradrag i personlig indkomst", 24},
    {"Fradragsberettiget indskud på iværksætterkonto", 25},
    {"Livsvarige pensionsordninger", 26},
    {"Fradrag ratepension mv. indbetalt før 2010", 27},
    {"Forsker, udenlandske obigatoriske sociale bidrag", 28},
    {"Begrænset skattepligt, udenlandske obigatoriske sociale bidrag", 29},
    {"Reservefondsudlodning", 31},
    {"Anden kapitalindkomst", 32},
    {"Udenlandsk kapitalindkomst", 34},
    {"Overskud ejendom", 36},
    {"Fortjeneste/tab vedr. anparter", 38},
    {"Genvundne afskrivninger, skattepligtig del", 39},
    {"Renteudgifter anden gæld", 49},
    {"Dansk aktieindkomst, hvor der er indeholdt udbytteskat", 70},
    {"Dansk aktieindkomst, hvor der ikke er indeholdt udbytteskat", 71},
    {"Udenlandsk aktieindkomst", 72},
    {"Virksomhed", 75},
    {"Anparter", 76},
    {"Tilgodehavender", 77},
    {"Tilgodehavende skat og AM-bidrag", 78},
    {"Kontant beholdning", 79},
    {"Egenkapital", 80},
    {"Henlæggelser", 81},
    {"Gæld i virksomhed", 82},
    {"Skyldig skat og AM-bidrag", 83},
    {"Anden gæld", 84},
    {"Gæld anparter", 85},
    {"Egenkapital primo", 86},
    {"Kapitalreguleringer", 87},
    {"Subtotal", 88},
    {"Indtægter", 90},
    {"Disponibel til forbrug", 91},
    {"Privatforbrug, liste", 94},
    {"Øvrigt privatforbrug, beregnet til", 95},
};

// Type 0 is the answer for a caption nobody knows, and 60 is the gap left by deduction number 10,
// since the deductions are numbered from 50. OpretSpecObj throws for all of these.
bool typeHasNoClass(std::uint8_t t) {
  return t == 0 || t == 5 || t == 14 || t == 15 || t == 30 || t == 33 || t == 37 || (t >= 40 && t <= 47) || t == 60 ||
         t == 89 || t >= 96;
}

// Strips every character up to and including the space from both ends, so a text of blanks becomes
// empty. The cast keeps the bytes of Danish letters from turning negative, in which case they
// would be stripped too.
std::string trimmed(const std::string& t) {
  std::size_t b = 0, e = t.size();
  while (b < e && static_cast<unsigned char>(t[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(t[e - 1]) <= ' ') --e;
  return t.substr(b, e - b);
}

}  // namespace

std::uint8_t HentSpecType(const std::string& caption) {
  for (const CaptionType& c : kFirst)
    if (caption == c.caption) return c.type;
  if (caption == "Bankindestående") return 1;
  // From here on a later match overwrites an earlier one: captions, then deductions, then names. A
  // person whose name equals a deduction's text therefore gets 92 or 93, and deduction 3 gives 53.
  std::uint8_t result = 0;
  for (const CaptionType& c : kCaptions)
    if (caption == c.caption) result = c.type;
  // The itemised deductions 0 to 9 and 11 to 19; number 10 is the business's.
  for (std::uint8_t i = 0; i <= 19; ++i)
    if (i != 10 && caption == HentIndLigTekst(i)) result = static_cast<std::uint8_t>(50 + i);
  // The persons' names, read now; a customer without names has none to match.
  for (std::uint8_t p = 0; p <= 1; ++p) {
    const std::string navn = HentKapIndSkatTekst(p);
    if (!navn.empty() && caption == navn) result = static_cast<std::uint8_t>(92 + p);
  }
  return result;
}

std::unique_ptr<TBaseSpecObj> OpretSpecObj(const std::string& caption, bool lastYear, TAcctContext* k) {
  const std::uint8_t type = HentSpecType(caption);
  // Tested before the switch, whose default would otherwise let these types through to a standard
  // note.
  if (typeHasNoClass(type)) throw base::Exception("Fejl : Spectype ikke defineret");
  switch (type) {
    // The context may be null here; a data note complains only when it asks for it through
    // Kontekst.
    case 1: return std::make_unique<TBankSpecObj>(lastYear, k);
    case 2: return std::make_unique<TPrioSpecObj>(lastYear, k);
    case 3: return std::make_unique<TUdskudtSpecObj>(lastYear, k);
    case 4: return std::make_unique<TBilSpecObj>(lastYear, k);
    case 6: return std::make_unique<TVObliSpecObj>(lastYear, k);
    case 7: return std::make_unique<TVPantSpecObj>(lastYear, k);
    case 8: return std::make_unique<TVAktieSpecObj>(lastYear, k);
    case 9: return std::make_unique<TVInvBevSpecObj>(lastYear, k);
    case 10: return std::make_unique<TEjdLejSpecObj>(lastYear, k);
    case 11: return std::make_unique<TEjdSpecObj>(lastYear, k);
    case kVirkSpecType: return std::make_unique<TVirkSpecObj>(lastYear);
    default: break;
  }
  // The range takes 77 to TStdSpecObj2 while 86 falls through to the plain standard note.
  if (type >= 73 && type <= 85) return std::make_unique<TStdSpecObj2>(type, lastYear);
  return std::make_unique<TStdSpecObj>(type, lastYear);
}

// Maps a row kind to the setting that names its style, with a default for each. The column notes'
// head kinds, 12 to 27 in steps of three, share one setting and so change together, and the total
// kinds share another. A new kind that is to have a style must be added here, or the lookup
// throws.
std::string HentTypografiNavn(std::uint8_t kind) {
  switch (kind) {
    case 0: return StmtStr("HeaderTypo", "Type-2");
    case 2:
    case 34: return StmtStr("StdColHeaderTypo", "Type-1");
    case 5:
    case 6:
    case 9:
    case 40:
    case 43: return StmtStr("ColHeaderTypo", "Type-1");
    case 12:
    case 15:
    case 18:
    case 21:
    case 24:
    case 27: return StmtStr("BilColHeaderTypo", "Type-1");
    case 30: return StmtStr("MellemsumTypo", "Type-3");
    case 4:
    case 8:
    case 11:
    case 14:
    case 17:
    case 20:
    case 23:
    case 26:
    case 29:
    case 33:
    case 39:
    case 42:
    case 45: return StmtStr("SumTypo", "Type-5");
    default: throw base::Exception("Linietype ikke håndteret");
  }
}

// The share is the first person's percentage, and the second has what is left of 100. At 60 both
// take part, at 100 only the first and at 0 only the second; person 0 stands for both and takes
// part regardless.
bool HarPersonAndel(int person, double share) {
  if (person == 0) return true;
  if (person == 1) return share > 0;
  if (person == 2) return share < 100;
  return false;
}

std::string SpecBeloeb(double amount) {
  const double r = base::RoundDecimals(0, amount);
  // Fixed notation whatever the size; a negated zero prints as "0".
  return base::FormatReal(0, 0, true, r == 0 ? 0.0 : r);
}

std::string SpecDecimal(double value, int decimals) {
  // Rounded before the test for zero, so that -0.004 with two decimals counts as 0 and prints
  // without a minus.
  const double r = base::RoundDecimals(decimals, value);
  return base::FormatReal(0, decimals, false, r == 0 ? 0.0 : r);
}

// Cells count from 1, and both edges get the same list, which the caller may replace afterwards.
// With 4 cells, from 3, g 0 and width 1 each list is 0 0 1 1.
TSpecRules SpecRulesFrom(std::int32_t cells, std::int32_t from, std::int32_t g, std::int32_t width) {
  TSpecRules r;
  for (std::int32_t c = 1; c <= cells; ++c) {
    r.Top.push_back(c < from ? g : width);
    r.Bot.push_back(c < from ? g : width);
  }
  return r;
}

TSumStil SumStil(const std::string& typo, std::int32_t cells, std::int32_t from, std::int32_t g,
                 const print::THiFont& plain) {
  print::THiFont bold = plain;
  bold.Style |= print::kFontBold;
  const TSpecRules under = SpecRulesFrom(cells, from, g, 1);
  // The starting point is Type-5: bold indent and text, plain amounts and a rule at the amounts.
  // The other types change it below, and Type-5 itself passes through untouched.
  TSumStil st{{bold, bold, plain}, under.Top, under.Bot, {}};
  if (typo == "Type-1") {
    st.Fonts = {plain};
  } else if (typo == "Type-2") {
    // Here the rule starts at the text in cell 2, whatever from says.
    const TSpecRules fromText = SpecRulesFrom(cells, 2, g, 1);
    st = {{bold}, fromText.Top, fromText.Bot, {}};
  } else if (typo == "Type-3") {
    st = {{bold}, {g}, {g}, {}};
  } else if (typo == "Type-4") {
    // Type-4 is the starting style with a frame value added per cell: 4 cells from 3 give 0, 0,
    // 0.04, 0.04.
    for (std::int32_t c = 1; c <= cells; ++c) st.Frames.push_back(c < from ? 0.0 : 0.04);
  } else if (typo != "Type-5") {
    throw base::Exception("Ugyldig liniedefinition");
  }
  return st;
}

// ---- TStdSpecObj

TStdSpecObj::TStdSpecObj(std::uint8_t type, bool lastYear) : TStdSpecPage(lastYear) { SpecType = type; }

std::string TStdSpecObj::GetSectionName(std::uint8_t kind) const {
  if (kind == 0) return TBaseSpecObj::GetSectionName(0);
  // The note's number is part of the name, since the number of cells depends on the note's own
  // TwoYears. The header of note 12 becomes StdSpecHeader112.
  const std::string nr = std::to_string(Number);
  switch (kind) {
    case 1:
    case 3: return "StdSpecLine1" + nr;
    case 2: return "StdSpecHeader1" + nr;
    case 4: return "StdSpecTotal1" + nr;
    default: throw base::Exception("Fejl : Sektionstype ikke fundet");
  }
}

bool TStdSpecObj::DefineSections(std::uint8_t kind) {
  if (TBaseSpecObj::DefineSections(kind)) return true;
  // Kind 1 is an empty row written without a section of its own, so there is nothing to define for
  // it.
  if (kind != 2 && kind != 3 && kind != 4) return false;
  if (IsDefined(kind)) return true;
  const std::int32_t g = GetGrafik() ? 1 : 0;
  const bool maks = GetSpecMaksimerTekst();
  const std::uint8_t cells = TwoYears ? 4 : 3;
  const std::string name = GetSectionName(kind);
  const print::THiFont plain = SetFont(false, kind, SpecType);
  print::THiFont bold = plain;
  bold.Style |= print::kFontBold;
  const std::vector<double> widths{SpecFirstColumnWidth(), 4.0, 2.5};
  const std::vector<bool> autoWidth{false, true, false};
  const std::vector<std::int32_t> gs{g};
  bool hide = maks;
  if (kind == 2) {
    const std::string typo = HentTypografiNavn(2);
    TSpecRules r = SpecRulesFrom(cells, 3, g, 1);
    // The heads have a rule only below; the one above goes back to g.
    r.Top = gs;
    print::THiFont font = plain;
    if (typo == "Type-2") {
      font = bold;
      r.Bot = gs;
    } else if (typo == "Type-3") {
      font = bold;
    } else if (typo != "Type-1") {
      return false;
    }
    // For the heads the cell flag depends on Type-3 as well, while the rows and the total follow
    // the setting alone.
    hide = maks && typo == "Type-3";
    Writer->DefineSection(name, cells, 0.6, widths, {2}, {font}, autoWidth, r.Top, r.Bot, gs, gs);
  } else if (kind == 3) {
    Writer->DefineSection(name, cells, 0.5, widths, {1, 0, 2}, {plain}, autoWidth, gs, gs, gs, gs);
  } else {
    const std::string typo = HentTypografiNavn(4);
    const TSumStil st = SumStil(typo, cells, 3, g, plain);
    Writer->DefineSection(name, cells, 0.5, widths, {1, 0, 2}, st.Fonts, autoWidth, st.Top, st.Bot, gs, gs);
    // Only these two types set cell formats. The frame list is empty for Type-5, so the frames
    // themselves come with Type-4.
    if (typo == "Type-4" || typo == "Type-5")
      Writer->SetSectionCellFormats(name, {false, true, false}, {true}, {kSpecHvid}, {0.1}, {0.1}, st.Frames);
  }
  if (GetGrafik() == false && StmtBool("Udpunkt", false))
    Writer->SetSectionCellOptions(name, {false, true, false}, {"."}, {0});
  if (hide) Writer->SetSectionCellFlag(name, 1, true);
  return true;
}

bool TStdSpecObj::Fill(TLeafObj& node) {
  if (Root != nullptr && Root->SpecList) {
    // The list's notes go into a scratch object that is dropped at the end of the block, so
    // printing it here leaves no entries in the real note list.
    TNoteListObj scratch;
    Root->SpecList->Print(*Writer, scratch, false);
  }
  // The node supplies the rows, and the answer is true whether or not it added one, unlike the
  // column notes, which answer by their section count.
  node.AddToSpec(*this);
  return true;
}

void TStdSpecObj::WriteTextLine(std::uint8_t kind, const std::vector<std::string>& texts) {
  DefineSections(kind);
  auto at = [&texts](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  if (kind == 0) {
    if (GetSpecMaksimerTekst()) Writer->SetSectionCellFlag("SpecOverskrift", 1, true);
    Writer->AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, "SpecOverskrift", texts);
  } else if (kind == 2) {
    // A heading of blanks counts as none. If there is one for this year, both columns use the
    // writer's texts, the last year's even when it is empty; the caller's texts are used only when
    // this year's is blank.
    const bool user = !trimmed(Writer->ThisYearColText).empty();
    std::vector<std::string> cells{"", "", user ? Writer->ThisYearColText : at(0)};
    if (TwoYears) cells.push_back(user ? Writer->LastYearColText : at(1));
    Writer->AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, GetSectionName(2), cells);
  }
}

void TStdSpecObj::WriteAmountLine(std::uint8_t kind, const std::string& text, double thisYear, double lastYear) {
  // Harmless to repeat for each row, as a section already defined is left as it is.
  DefineSections(kind);
  if (kind == 1) {
    Writer->AddBlankSectionForOutput(print::kOutputBoth, print::kPlaceBody, 0.6);
  } else if (kind == 3 || kind == 4) {
    std::vector<std::string> cells{"", text, SpecBeloeb(thisYear)};
    if (TwoYears) cells.push_back(SpecBeloeb(lastYear));
    Writer->AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, GetSectionName(kind), cells);
  }
}

// ---- TDataSpecObj

TDataSpecObj::TDataSpecObj(std::uint8_t type, bool lastYear, TAcctContext* k) : TBaseSpecObj(lastYear), kontekst_(k) {
  SpecType = type;
}

// The null test waits until the customer is needed, so that a data note can be created before one
// is open.
TAcctContext& TDataSpecObj::Kontekst() const {
  if (kontekst_ == nullptr) throw base::Exception("Fejl : Ingen kunde er åben");
  return *kontekst_;
}

void TDataSpecObj::SkrivOverskrift(const std::string& nr, const std::string& text) {
  DefineSections(0);
  if (GetSpecMaksimerTekst()) Writer->SetSectionCellFlag("SpecOverskrift", 1, true);
  // The texts go to the writer first and are read back from it below, after SpecHeading has
  // printed. Whatever that printing leaves in the two fields is what appears, so the order must
  // stay.
  Writer->SpecNrText = nr;
  Writer->SpecTextText = text;
  if (Root != nullptr && Root->SpecHeading) {
    TNoteListObj scratch;
    Root->SpecHeading->Print(*Writer, scratch, true);
  }
  Writer->AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, "SpecOverskrift",
                              {Writer->SpecNrText, Writer->SpecTextText});
}

// The section must be defined already, and the number of cells must suit the layout; neither is
// checked here.
void TDataSpecObj::AddRow(std::uint8_t kind, const std::vector<std::string>& cells) {
  Writer->AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, GetSectionName(kind), cells);
}

// The dots stand in for the grid, so they are used only without graphics and when the setting asks
// for them.
bool TDataSpecObj::LeaderWanted() { return !GetGrafik() && StmtBool("Udpunkt", false); }

void TDataSpecObj::SetLeader(const std::string& name) {
  Writer->SetSectionCellOptions(name, {false, true, false}, {"."}, {0});
}

// ---- TSpecSider

std::uint8_t TSpecSider::HentSpecType(const std::string& name) { return accounting::HentSpecType(name); }

std::unique_ptr<TBaseSpecObj> TSpecSider::OpretSpecObj(const std::string& name, bool twoYears) {
  // The qualification reaches the free function; the bare name would find this member. The context
  // function is asked anew for each note, so a note gets the customer current at that moment, and
  // an empty function gives null.
  return accounting::OpretSpecObj(name, twoYears, kontekst_ ? kontekst_() : nullptr);
}

std::unique_ptr<TBaseSpecObj> TSpecSider::OpretSpecVirkObj(const std::string& name, bool twoYears,
                                                           print::THiPrintNT& writer) {
  return OpretVirkSpecSide(name, twoYears, writer);
}

std::string TSpecSider::VirksomhedsTitel(const std::string& name, std::int32_t person) {
  return VirkSpecTitel(name, person);
}

TSpecSiderInstallation::TSpecSiderInstallation(std::function<TAcctContext*()> kontekst)
    : sider_(std::move(kontekst)), forrige_(SpecPages()) {
  // Points at a member of this object, which must therefore stay where it is while installed. The
  // earlier pointer was saved in forrige_ before this line replaced it.
  SpecPages() = &sider_;
}

TSpecSiderInstallation::~TSpecSiderInstallation() {
  // Restores the earlier pages only if its own are still current, so it does not remove a later
  // installation. Installations should end in the reverse order of their start, as each one's
  // forrige_ may point into the one before.
  if (SpecPages() == &sider_) SpecPages() = forrige_;
}

}  // namespace quarel::accounting
