/*
 * Writes the rows of the business printouts and supplies the section layouts that the business
 * note also uses. A row kind is turned into a section name, DefinerVirkSektion defines that
 * section in the writer the first time it is needed, and the write methods then add rows under the
 * name. TSpecVirkObj works out the cell count again at each write, so "AdskilKolonner" must not
 * change between the definition and the last row. The block, line and total helpers all build on
 * the two write methods, and the Fill overrides hand over to the shared fill functions.
 */
#include "accounting/statements/virk_layout.h"

#include "accounting/calc/business_data.h"
#include "accounting/statements/print_codes.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "base/exceptions.h"
#include "base/numbers.h"

namespace quarel::accounting {
namespace {

constexpr print::COLORREF kHvid = 0xFFFFFF;

// Indexed by row kind minus 46, so the order is fixed: kind 51 takes entry 5, "SpecVirkTotal".
const char* const kSektioner[] = {
    "SpecVirkOverskrift",     "SpecVirkHeader", "SpecVirkHeader2KolSynlig", "SpecVirkLine2Tal",
    "SpecVirkLine2TalSynlig", "SpecVirkTotal",  "SpecVirkLineBlank",        "SpecVirkLineBlankHeight10mm"};

// Both ends count and the match is exact: "Type-2" passes for 1 to 2, an empty text does not.
bool erType(const std::string& v, int fra, int til) {
  for (int i = fra; i <= til; ++i)
    if (v == "Type-" + std::to_string(i)) return true;
  return false;
}

}  // namespace

// Decided on the rounded figure: 0.49 counts as zero, 0.5 and -0.5 do not.
bool ErAfrundetIkkeNul(double amount) { return base::RoundByMode(1, amount) != 0.0; }

// Both column headings share one setting. DefinerVirkSektion asks only for kinds 46, 47, 48 and
// 51; an item line such as kind 49 has no typography and ends in the exception.
std::string HentVirkTypografiNavn(std::uint8_t kind) {
  switch (kind) {
    case 46: return StmtStr("HeaderTypo", "Type-2");
    case 47:
    case 48: return StmtStr("StdColHeaderTypo", "Type-1");
    case 51: return StmtStr("SumTypo", "Type-5");
    default: throw base::Exception("Linietype ikke håndteret");
  }
}

// Entry i belongs to SkatEgenKap(i + 3), so entry 0 goes with SkatEgenKap3 and entry 8 with
// SkatEgenKap11. Moving a text would put it beside another correction's amount.
const std::array<const char*, 9>& SkatEgenKapKorrektioner() {
  static constexpr std::array<const char*, 9> kTekster{"Korrektion varebeholdning",
                                                       "Korrektion igangværende arbejder",
                                                       "Korrektion tilgodehavender for salg og tjenesteydelser",
                                                       "Korrektion øvrige omsætningsaktiver",
                                                       "Korrektion leverandører af varer og tjenesteydelser",
                                                       "Mellemregning tilbageført",
                                                       "Korrektion kortfristet gæld i øvrigt",
                                                       "Korrektion langfristet gæld",
                                                       "Korrektion hensættelser"};
  return kTekster;
}

// The calls stand in print order, and Linje drops what rounds to zero, so anything from no line to
// seven may come out. No sum is returned.
void SkrivHovedTalPoster(TSpecVirkObj& o, business::KonstVisning<business::HovedTalType> h) {
  using H = business::HovedTalType;
  o.Linje("Valutakursregulering", h[H::VResOpg4]);
  o.Linje("Andre finansieringsposter", h[H::VResOpg5]);
  o.Linje("Kontingent til arbejdsgiverforening/fradrag syge- og arbejdsskadeforsikringer", h[H::VKont]);
  o.Linje("Gaver til kulturinstitutioner", h[H::GaverKultur]);
  o.Linje("Anden kapitalindkomst", h[H::AndKapIndk]);
  o.Linje("Ejendomsavance", h[H::AndKapIndkEjdAvanceMv]);
  o.Linje("Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab", h[H::UdlodInvFor]);
}

std::string VirkBeloeb(double amount) { return base::FormatReal(0, 0, true, amount); }

// Titles and totals keep their cell count even with "AdskilKolonner". TSpecVirkObj's write methods
// ask here too, so that the number of texts they pass fits the section.
bool VirkSeksCeller(std::uint8_t like) { return like != 46 && like != 51 && GetAdskilKolonner(); }

// Chooses font, widths and borders by kind, then sets the cell formats, and last hides the cells
// that are not used. The name is the key: a later call with another kind, amount count or setting
// leaves the first definition standing, so each layout needs a name of its own.
void DefinerVirkSektion(print::THiPrintNT& w, const std::string& name, std::uint8_t like, int amounts, bool maksimer) {
  if (w.FindSectionDef(name) != nullptr) return;
  // The border value for sides without a rule of their own: 1 in graphic printing, 0 otherwise.
  const std::int32_t g = GetGrafik() ? 1 : 0;
  const double ind = SpecFirstColumnWidth();
  print::THiFont font = TBaseSpecObj::SetFont(false, like, kVirkSpecType);
  if (like == 46) {
    const std::string typo = HentVirkTypografiNavn(46);
    // Titles accept only Type-1 and Type-2. They have two cells and none of the amount formats
    // further down, hence the early return.
    if (!erType(typo, 1, 2)) throw base::Exception("Ugyldig liniedefinition");
    if (typo == "Type-2") font.Style |= print::kFontBold;
    w.DefineSection(name, 2, 0.6, {4.0, 4.0}, {0}, {font}, {true}, {g}, {g}, {g}, {g});
    return;
  }
  const bool seks = VirkSeksCeller(like);
  const std::uint8_t celler = seks ? 6 : 4;
  // The six-cell form puts a 0.5 wide spacer before each amount. The text is in cell 2 either way,
  // so the settings aimed at that cell need no case of their own.
  const std::vector<double> bredder =
      seks ? std::vector<double>{ind, 10.0, 0.5, 2.5, 0.5, 2.5} : std::vector<double>{ind, 10.0, 2.5, 2.5};
  const std::vector<std::uint8_t> just{1, 0, 2, 2};
  const std::vector<bool> auto2{false, true, false};
  std::vector<double> dobbelt;
  const bool header = like == 47 || like == 48;
  if (header) {
    const std::string typo = HentVirkTypografiNavn(like);
    if (typo == "Type-2" || typo == "Type-3") font.Style |= print::kFontBold;
    // Type-1 and Type-3 underline the amount headings, while Type-2 and Type-3 are bold. The
    // spacers get 0 even in graphic printing, so the line breaks between the columns. Unlike
    // titles and totals, headings accept other values and then stay plain.
    const std::int32_t u = typo == "Type-1" || typo == "Type-3" ? 1 : g;
    const std::vector<std::int32_t> bund =
        seks ? std::vector<std::int32_t>{g, g, 0, u, 0, u} : std::vector<std::int32_t>{g, g, u, u};
    w.DefineSection(name, celler, 0.6, bredder, just, {font}, auto2, {g}, bund, {g}, {g});
  } else if (like == 51) {
    const std::string typo = HentVirkTypografiNavn(51);
    if (!erType(typo, 1, 5)) throw base::Exception("Ugyldig liniedefinition");
    print::THiFont fed = font;
    fed.Style |= print::kFontBold;
    // These starting values are Type-1: plain font, lines at the two amounts. Type-2 is bold and
    // extends the line to the text cell, Type-3 is bold with only the general border, and Type-4
    // and Type-5 keep the lines but set the first two cells in bold.
    std::vector<print::THiFont> fonte{font};
    std::vector<std::int32_t> streger{g, g, 1, 1};
    if (typo == "Type-2") {
      fonte = {fed};
      streger = {g, 1, 1, 1};
    } else if (typo == "Type-3") {
      fonte = {fed};
      streger = {g};
    } else if (typo == "Type-4" || typo == "Type-5") {
      fonte = {fed, fed, font};
      // The one difference between Type-4 and Type-5: 0.04 for the two amount cells, 0 for the
      // others.
      if (typo == "Type-4") dobbelt = {0, 0, 0.04, 0.04};
    }
    w.DefineSection(name, 4, 0.5, bredder, just, fonte, auto2, streger, streger, {g}, {g});
  } else {
    w.DefineSection(name, celler, like == 53 ? 1.0 : 0.5, bredder, just, {font}, auto2, {g}, {g}, {g}, {g});
  }
  const std::vector<bool> ombryd = header ? std::vector<bool>{true} : std::vector<bool>{false, true, false};
  w.SetSectionCellFormats(name, ombryd, {true}, {kHvid}, {0.1}, {0.1}, dobbelt);
  if (!GetGrafik() && StmtBool("Udpunkt", false)) w.SetSectionCellOptions(name, {false, true, false}, {"."}, {0});
  if (maksimer && GetSpecMaksimerTekst()) w.SetSectionCellFlag(name, 1, true);
  // Cells without a text of this layout take no width; in six cells the amounts stand in cells 4 and 6.
  const std::int32_t n = like == 51 ? 4 : celler;
  // One amount in six cells gives 3 + 2 = 5, so spacer 5 and amount 6 are hidden and cell 4 stays;
  // one amount in four cells gives 4. Two amounts give 7 or 5, past the last cell, and the loop
  // hides nothing.
  const std::int32_t foersteSkjulte = amounts == 0 ? 3 : n == 6 ? 3 + 2 * amounts : 3 + amounts;
  for (std::int32_t c = foersteSkjulte; c <= n; ++c) w.SetSectionCellFlag(name, c, true);
}

// ---- TSpecVirkObj

TSpecVirkObj::TSpecVirkObj(bool twoYears, print::THiPrintNT& writer) : TBaseSpecObj(twoYears), Out(writer) {
  SpecType = kVirkSpecType;
}

// A name from the base class wins; the table serves only kinds the base leaves empty.
std::string TSpecVirkObj::GetSectionName(std::uint8_t rowKind) const {
  std::string navn = TBaseSpecObj::GetSectionName(rowKind);
  if (navn.empty() && rowKind >= 46 && rowKind <= 53) navn = kSektioner[rowKind - 46];
  return navn;
}

bool TSpecVirkObj::DefineSections(std::uint8_t rowKind) {
  if (rowKind < 46 || rowKind > 53) return TBaseSpecObj::DefineSections(rowKind);
  // Amount cells shown for kinds 46 to 53 in turn. Hidden cells still receive texts, which lets
  // WriteAmountLine pass two amounts for each of its kinds.
  static constexpr int kBeloeb[] = {0, 1, 2, 1, 2, 1, 0, 0};
  DefinerVirkSektion(Out, GetSectionName(rowKind), rowKind, kBeloeb[rowKind - 46], rowKind >= 49);
  return true;
}

void TSpecVirkObj::WriteTextLine(std::uint8_t kind, const std::string& text1, const std::string& text2) {
  DefineSections(kind);
  const std::string navn = GetSectionName(kind);
  if (kind == 46) {
    // The row is built from the writer's fields after the heading node has printed, so they must
    // be filled before that call.
    Out.SpecNrText = text1;
    Out.SpecTextText = text2;
    if (Root != nullptr && Root->SpecHeading) {
      TNoteListObj ingen;
      Root->SpecHeading->Print(Out, ingen, true);
    }
    Out.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, navn, {Out.SpecNrText, Out.SpecTextText});
  } else if (kind == 47 || kind == 48) {
    if (VirkSeksCeller(kind))
      Out.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, navn, {"", "", "", text1, "", text2});
    else Out.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, navn, {"", "", text1, text2});
  }
  // The flag is set on the named section, not on the row just added, and whatever
  // "SpecMaksimerTekst" says.
  Out.SetSectionCellFlag(navn, 1, true);
}

void TSpecVirkObj::WriteAmountLine(std::uint8_t kind, const std::string& text, double amount1, double amount2) {
  DefineSections(kind);
  const std::string navn = GetSectionName(kind);
  if (kind >= 49 && kind <= 53) {
    const std::string a = VirkBeloeb(amount1), b = VirkBeloeb(amount2);
    if (VirkSeksCeller(kind))
      Out.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, navn, {"", text, "", a, "", b});
    else Out.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, navn, {"", text, a, b});
  }
  Out.SetSectionCellFlag(navn, 1, true);
}

// Needs a matching EndBlock or EndLastBlock. The 0.1 gap is added after the protection starts and
// so belongs to the block.
void TSpecVirkObj::BeginBlock() {
  Out.StartBlockProtect();
  Out.AddBlankSectionForOutput(print::kOutputBoth, print::kPlaceBody, 0.1);
}

// The gap comes after the stop and lies outside the protected block. EndLastBlock differs only in
// its size, 0.1 instead of 0.9.
void TSpecVirkObj::EndBlock() {
  Out.StopBlockProtect();
  Out.AddBlankSectionForOutput(print::kOutputBoth, print::kPlaceBody, 0.9);
}

void TSpecVirkObj::EndLastBlock() {
  Out.StopBlockProtect();
  Out.AddBlankSectionForOutput(print::kOutputBoth, print::kPlaceBody, 0.1);
}

// The two tests exclude each other, so the column line is written once, above or below the title.
// Kind 47 shows one amount cell, so h2 is passed on but not seen.
void TSpecVirkObj::SkrivBlokOverskrift(const std::string& h1, const std::string& h2, const std::string& titel) {
  if (GetSpecFlytOverskrift()) WriteTextLine(47, h1, h2);
  WriteTextLine(46, "", titel);
  if (!GetSpecFlytOverskrift()) WriteTextLine(47, h1, h2);
}

void TSpecVirkObj::SkrivBlokOverskrift2Kol(const std::string& h1, const std::string& h2, const std::string& titel) {
  if (GetSpecFlytOverskrift()) WriteTextLine(48, h1, h2);
  WriteTextLine(46, "", titel);
  if (!GetSpecFlytOverskrift()) WriteTextLine(48, h1, h2);
}

void TSpecVirkObj::Linje(const std::string& text, double amount, bool always) {
  if (always || ErAfrundetIkkeNul(amount)) WriteAmountLine(49, text, amount);
}

void TSpecVirkObj::Total(const std::string& text, double amount) {
  // The blank line is a row of kind 46, so it also replaces the number and title held in the
  // writer's fields.
  if (StmtEnv().Holmkant) BlankTitel();
  WriteAmountLine(51, text, amount);
}

// Nil has two causes, no open context or HarVirkData turning it down, and callers must test for it
// before reading a person's part.
const TAcctContext* TSpecVirkObj::VirkKontekst() {
  const TAcctContext* k = StmtEnv().Kontekst;
  return k != nullptr && HarVirkData(*k) ? k : nullptr;
}

// The leaf is not used. The register's Udfyld methods reach the same three functions by another
// way.
bool TSpecVirkVSOResultatSkemaObj::Fill(TLeafObj&) { return UdfyldVSOResultatSkema(*this); }
bool TSpecVirkVSOOverblikObj::Fill(TLeafObj&) { return UdfyldVSOOverblik(*this); }
bool TSpecVirkRegnskabObj::Fill(TLeafObj&) { return UdfyldVirksomhedsregnskab(*this); }

}  // namespace quarel::accounting
