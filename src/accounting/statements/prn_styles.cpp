/*
 * Builds the table of section styles that statements are printed with and hands copies of them to
 * document writers. BuildStyles reads the font, graphics and shading settings and defines each
 * style twice, ending in "_YES" with last year's column and "_NO" without it. EnsureStyle picks
 * the variant and copies it into a writer that lacks it. One shared table is built on first use by
 * PRPrnDf; changed settings reach it only through RebuildPRPrnDf or another BuildStyles call, and
 * documents already given a style keep their copy.
 */
#include "accounting/statements/prn_styles.h"

#include <cctype>

#include "accounting/statements/print_codes.h"
#include "accounting/statements/stmt_env.h"

namespace quarel::accounting {
namespace {

std::string upper(std::string t) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which bytes above 127 can be in a plain char.
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

// Multiplying by 0x010101 repeats the byte in all three channels: 200 becomes 0xC8C8C8.
print::COLORREF grey(std::uint8_t v) { return static_cast<print::COLORREF>(v) * 0x010101u; }

// Accepts the text only if it is a number to its last character: "12" gives 12, while "12pt",
// "11,5" and an empty text give the default.
std::int32_t sizeOf(const std::string& text, std::int32_t dflt) {
  try {
    std::size_t used = 0;
    const int v = std::stoi(text, &used);
    return used == text.size() ? v : dflt;
  } catch (const std::exception&) {
    return dflt;
  }
}

print::THiFont font(const print::THiFont& base, std::int32_t plus, bool bold) {
  print::THiFont f = base;
  f.Size += plus;
  // The style is replaced, not added to, so nothing of the base font's own style carries over.
  f.Style = bold ? print::kFontBold : 0;
  return f;
}

// A line style of the table: fonts, height, the rules of width 1, shading, double rules and options.
struct LineStyle {
  const char* name;
  // Added to the general font's size for cell 1; plusRest does the same for the remaining cells.
  std::int32_t plus1;
  bool bold1;
  std::int32_t plusRest;
  bool boldRest;
  double height;
  // Rules of width 1 in place of the graphics width: bits per cell (1 = cell 1) for top and bottom.
  std::uint8_t top1, bottom1;
  bool heading;     // shaded as a heading
  bool doubleRule;  // cells 4 and 5
  // None sets no cell options, Leader follows the leader setting, and LeaderOff sets the options
  // with the leader switched off.
  enum { None, Leader, LeaderOff } options;
};

// Bit 0 is cell 1: 0x1F covers cells 1 to 5, 0x04 is cell 3, and 0x18 is cells 4 and 5.
constexpr std::uint8_t kAll = 0x1F, k3 = 0x04, k45 = 0x18;

// Names are upper-cased when the styles are built, and the order here is the order in the finished
// table. A bit for cell 5 has no effect in the four-cell variant.
const LineStyle kLineStyles[] = {
    {"BLANKLINIE", 0, false, 0, false, 0.5, 0, 0, false, false, LineStyle::None},
    {"OverskriftType1", 2, true, 2, true, 1.0, 0, 0, true, false, LineStyle::None},
    {"OverskriftType2", 0, true, 0, true, 0.6, 0, 0, false, false, LineStyle::None},
    {"OverskriftType3", 4, true, 4, true, 1.0, 0, 0, true, false, LineStyle::None},
    {"OverskriftType4", 6, true, 6, true, 1.0, 0, 0, true, false, LineStyle::None},
    {"OverskriftType5", 2, true, 0, false, 0.5, 0, 0, false, false, LineStyle::Leader},
    {"OverskriftType6", 2, true, 0, false, 0.5, 0, kAll, false, false, LineStyle::LeaderOff},
    {"OverskriftType7", 0, true, 0, true, 1.0, 0, 0, true, false, LineStyle::None},
    {"NormType", 0, false, 0, false, 0.5, 0, 0, false, false, LineStyle::Leader},
    {"NormType-Fed", 0, true, 0, true, 0.5, 0, 0, false, false, LineStyle::Leader},
    {"BundType", 0, false, 0, false, 0.5, 0, k3, false, false, LineStyle::Leader},
    {"SumType", 0, false, 0, false, 0.5, k45, k45, false, false, LineStyle::Leader},
    {"SumType2", 0, true, 0, true, 0.7, kAll, kAll, false, false, LineStyle::Leader},
    {"SumType-Fed", 0, true, 0, true, 0.5, k45, k45, false, false, LineStyle::Leader},
    {"SumType-Fed tekst", 0, true, 0, false, 0.5, k45, k45, false, false, LineStyle::Leader},
    {"SumType1-Fed tekst", 2, true, 0, false, 0.5, k45, k45, false, false, LineStyle::Leader},
    {"SumType1-FT-DU", 2, true, 0, false, 0.5, k45, k45, false, true, LineStyle::Leader},
    {"TotalType1", 0, false, 0, false, 0.5, 0, k45, false, false, LineStyle::Leader},
    {"TotalType1-Fed", 0, true, 0, true, 0.5, 0, k45, false, false, LineStyle::Leader},
    {"TotalType1-Fed tekst", 0, true, 0, false, 0.5, 0, k45, false, false, LineStyle::Leader},
    {"TotalType1-FT-DU", 0, true, 0, false, 0.5, 0, k45, false, true, LineStyle::Leader},
    {"TotalType3-Fed tekst", 2, true, 0, false, 0.5, 0, k45, false, false, LineStyle::Leader},
    {"TotalType3-FT-DU", 2, true, 0, false, 0.5, 0, k45, false, true, LineStyle::Leader},
    {"TotalType2", 0, false, 0, false, 0.5, k45, 0, false, false, LineStyle::Leader},
    {"TotalType2-Fed", 0, true, 0, true, 0.5, k45, 0, false, false, LineStyle::Leader},
};

}  // namespace

// Size falls back to 11 if the setting is not a whole number. Weight is left plain because the
// styles set bold cell by cell.
print::THiFont TfPRPrnDf::LoadGeneralFont() {
  print::THiFont f;
  f.Name = StmtStr("GenerelFont", "Times New Roman");
  f.Size = sizeOf(StmtStr("GenerelStr", "11"), 11);
  f.Style = 0;
  return f;
}

print::THiFont TfPRPrnDf::LoadHeadingFont() {
  print::THiFont f;
  f.Name = StmtStr("UdskOverFont", "Times New Roman");
  f.Size = sizeOf(StmtStr("UdskOverStr", "14"), 14);
  f.Style = 0;
  return f;
}

// Starts from an empty table, so calling it again replaces the styles and invalidates pointers
// that FindStyle returned earlier.
void TfPRPrnDf::BuildStyles() {
  styles_.clear();
  // A scratch writer that serves only to make the definitions; it is gone when the method returns,
  // which is why take stores copies.
  print::THiPrintNT w;
  // Doubles as the default rule width: with graphics on, cells without a rule of their own still
  // get width 1. The call also refreshes the flag GrafikFlag returns.
  const std::int32_t g = GetGrafik() ? 1 : 0;
  // Leader dots are used only when graphics is off.
  const bool leader = StmtBool("Udpunkt", false) && g == 0;
  const print::COLORREF standardShade = g != 0 ? grey(200) : print::kColorWhite;
  const bool raster = StmtBool("RasterExAar", false);
  const print::COLORREF exShade = ExYearShade();
  const print::THiFont general = LoadGeneralFont();
  const print::THiFont heading = LoadHeadingFont();
  // Must follow the DefineSection of the same name, since the lookup result is dereferenced
  // untested.
  auto take = [&](const std::string& name) {
    styles_.push_back({name, std::make_unique<print::TSectionDef>(*w.FindSectionDef(name))});
  };

  struct Title {
    const char* name;
    std::uint8_t just;
    std::int32_t bottom;
  };
  // Both endings get the same definition; EnsureStyle adds an ending to every name it looks up, so
  // both must exist.
  for (const char* ending : {"_YES", "_NO"}) {
    const std::string n = std::string("PAGEHEADER") + ending;
    print::THiFont arial;
    arial.Name = "Arial";
    arial.Size = 14;
    arial.Style = print::kFontBold;
    w.DefineSection(n, 3, 1.0, {kNoteColumnWidth, 10.0, 5.0}, {0}, {arial}, {false, true, false}, {0}, {0, 1, 0}, {0},
                    {0});
    take(n);
  }
  for (const Title& t :
       {Title{"UDSKRIFTOVER1VENSTRE", 0, 1}, Title{"UDSKRIFTOVER1CENTER", 1, 1}, Title{"UDSKRIFTOVER2VENSTRE", 0, 0},
        Title{"UDSKRIFTOVER2CENTER", 1, 0}, Title{"UDSKRIFTOVER3VENSTRE", 0, 0}}) {
    for (const char* ending : {"_YES", "_NO"}) {
      const std::string n = std::string(t.name) + ending;
      w.DefineSection(n, 1, 1.0, {10.0}, {t.just}, {font(heading, 0, true)}, {true}, {0}, {t.bottom}, {0}, {0});
      take(n);
    }
  }
  for (const LineStyle& s : kLineStyles) {
    for (const bool two : {true, false}) {
      const std::string n = upper(std::string(s.name) + (two ? "_YES" : "_NO"));
      const std::uint8_t cells = two ? 5 : 4;
      // For SumType the mask 0x18 gives cells 4 and 5 width 1 and the others the graphics width;
      // in the "_NO" variant only cell 4 is left of the pair.
      auto rules = [&](std::uint8_t ones) {
        std::vector<std::int32_t> r;
        for (std::uint8_t c = 0; c < cells; ++c) r.push_back((ones >> c) & 1 ? 1 : g);
        return r;
      };
      const print::THiFont first = font(general, s.plus1, s.bold1);
      const print::THiFont rest = font(general, s.plusRest, s.boldRest);
      // Lists are written for five cells and cut to four for the variant without last year.
      auto firstCells = [cells](auto list) {
        list.resize(cells);
        return list;
      };
      w.DefineSection(n, cells, s.height, firstCells(std::vector<double>{5.0, kNoteColumnWidth, 2.5, 2.5, 2.5}),
                      firstCells(std::vector<std::uint8_t>{0, 1, 2, 2, 2}),
                      firstCells(std::vector<print::THiFont>{first, rest, rest, rest, rest}), {true, false},
                      rules(s.top1), rules(s.bottom1), {g}, {g});
      std::vector<print::COLORREF> shades;
      for (std::uint8_t c = 0; c < 4; ++c) shades.push_back(s.heading ? standardShade : print::kColorWhite);
      // Cell 5 is last year's. With year shading on, it takes that shade even in headings; with it
      // off, headings shade all five cells alike and other styles get white.
      if (two) shades.push_back(s.heading && !raster ? standardShade : exShade);
      std::vector<double> gaps;
      if (s.doubleRule) gaps = firstCells(std::vector<double>{0, 0, 0, 0.04, 0.04});
      w.SetSectionCellFormats(n, {true, false}, {false}, shades, {0.1}, {0.1}, gaps);
      if (s.options != LineStyle::None)
        w.SetSectionCellOptions(n, {s.options == LineStyle::Leader && leader, false}, {"."}, {0});
      take(n);
    }
  }
}

// Expects the full upper-case name with its ending, such as "SUMTYPE_NO". The table owns the
// result, which is valid until the next build.
const print::TSectionDef* TfPRPrnDf::FindStyle(const std::string& upperName) const {
  for (const Style& s : styles_)
    if (s.Name == upperName) return s.Def.get();
  return nullptr;
}

bool TfPRPrnDf::EnsureStyle(const std::string& name, print::THiPrintNT& writer, bool exYear) const {
  const std::string ending = exYear ? "_YES" : "_NO";
  const std::string blank = "BLANKLINIE" + ending;
  // The blank line comes along with whatever style is asked for, even when that style turns out to
  // be unknown.
  if (writer.FindSectionDef(blank) == nullptr)
    if (const print::TSectionDef* d = FindStyle(blank))
      writer.SectionDefs.push_back(std::make_unique<print::TSectionDef>(*d));
  const print::TSectionDef* d = FindStyle(upper(name) + ending);
  if (d == nullptr || name.empty()) return false;
  // A definition the writer already has under this name is left as it is, so repeated calls add
  // nothing.
  if (writer.FindSectionDef(d->Name) == nullptr) writer.SectionDefs.push_back(std::make_unique<print::TSectionDef>(*d));
  return true;
}

// Gives access to the owning pointer itself, which is null until PRPrnDf or RebuildPRPrnDf fills
// it.
std::unique_ptr<TfPRPrnDf>& PRPrnDfInstance() {
  static std::unique_ptr<TfPRPrnDf> instance;
  return instance;
}

TfPRPrnDf& PRPrnDf() {
  auto& p = PRPrnDfInstance();
  if (p == nullptr) {
    p = std::make_unique<TfPRPrnDf>();
    p->BuildStyles();
  }
  return *p;
}

// An existing object is refilled, not replaced, so references obtained from PRPrnDf remain valid.
TfPRPrnDf& RebuildPRPrnDf() {
  auto& p = PRPrnDfInstance();
  if (p == nullptr) p = std::make_unique<TfPRPrnDf>();
  p->BuildStyles();
  return *p;
}

// Returns the name without "_YES" or "_NO", as EnsureStyle expects it. An unknown setting gives an
// empty name, for which EnsureStyle returns false.
std::string HeadingStyleName() {
  const std::string t = StmtStr("UdskOverTypo", "Type-5");
  if (t == "Type-1") return "UDSKRIFTOVER1VENSTRE";
  if (t == "Type-2") return "UDSKRIFTOVER1CENTER";
  if (t == "Type-3") return "UDSKRIFTOVER2VENSTRE";
  if (t == "Type-4") return "UDSKRIFTOVER2CENTER";
  if (t == "Type-5") return "UDSKRIFTOVER3VENSTRE";
  return {};
}

}  // namespace quarel::accounting
