/*
 * Fills, dumps, stores and applies a record of layout settings, and turns the difference between
 * two records into single-setting code objects. GetChangeCodes builds those codes from Rec, and
 * ApplyFontCode takes the font and orientation ones back into a record and, if given, a device
 * font. A fresh record depends on the print component current in EngineContext() at that moment.
 * The embedded page classes share the copy, dump and save work of TEmbedPageObj; the table head
 * and foot add their own class and dump header.
 */
#include "print/settings_obj.h"

#include "base/numbers.h"
#include "base/obj_format.h"
#include "base/strm_dsk.h"
#include "base/texts.h"
#include "print/engine_context.h"
#include "print/trans_obj.h"

namespace quarel::print {
namespace {

std::string SettingLine(const char* label, const std::string& value) {
  return base::OverlayStr(base::OverlayStr("", label, 3), value, 20);
}

std::string Cm(double v) { return base::TrimBlanks(base::FormatReal(10, 3, false, v)); }

// A null font is accepted, which lets ApplyFontCode change the record alone. The other style bits
// stay as they are: Style 5 with bit 4 switched off becomes 1.
void SetStyleBit(TDevFont* font, std::uint8_t bit, bool on) {
  if (font == nullptr) return;
  if (on)
    font->Style |= bit;
  else
    font->Style &= static_cast<std::uint8_t>(~bit);
}

}  // namespace

// Everything rec held before is lost, since the defaults are assigned first and the component's
// values go on top. An orientation other than poPortrait counts as landscape, and without a
// current component the record's own default, landscape, stands.
void InitSettingsRec(TSettingsRec& rec) {
  rec = TSettingsRec{};
  if (const TPrintComponentLink* component = EngineContext().CurrentComponent) {
    rec.OLMARGIN = component->GetLeftMargin();
    rec.ORMARGIN = component->GetRightMargin();
    rec.ORIENT = component->GetPrintOrient() == TPrinterOrientation::poPortrait ? kOrientPortrait : kOrientLandscape;
  }
}

TSettingsRec DefaultSettingsRec() {
  TSettingsRec rec;
  InitSettingsRec(rec);
  return rec;
}

void WriteSettingsTxt(std::ostream& f, const TSettingsRec& r, std::uint8_t indent) {
  const std::string pad(indent, ' ');
  f << pad << SettingLine("LINESPACE", Cm(r.LINESPACE)) << '\n';
  f << pad << SettingLine("OLMARGIN", Cm(r.OLMARGIN)) << '\n';
  f << pad << SettingLine("ORMARGIN", Cm(r.ORMARGIN)) << '\n';
  f << pad << SettingLine("OTMARGIN", Cm(r.OTMARGIN)) << '\n';
  f << pad << SettingLine("OBMARGIN", Cm(r.OBMARGIN)) << '\n';
  f << pad << SettingLine("FONTNAME", r.FONTNAME) << '\n';
  f << pad << SettingLine("FONTSIZE", std::to_string(r.FONTSIZE)) << '\n';
  f << pad << SettingLine("BOLD", base::BoolToTrueFalse(r.BOLD)) << '\n';
  f << pad << SettingLine("ITALIC", base::BoolToTrueFalse(r.ITALIC)) << '\n';
  f << pad << SettingLine("UNDERLINE", base::BoolToTrueFalse(r.UNDERLINE)) << '\n';
  f << pad << SettingLine("STRIKEOUT", base::BoolToTrueFalse(r.STRIKEOUT)) << '\n';
  f << pad << SettingLine("FONTCOLOR", std::to_string(r.FONTCOLOR)) << '\n';
  f << pad << SettingLine("ORIENT", r.ORIENT == kOrientPortrait ? "Portrait" : "LandScape") << '\n';
}

// Style is rebuilt whole from the four flags, so bits the font carried before do not survive;
// ApplyFontCode, by contrast, changes one bit at a time.
void ApplySettingsFont(const TSettingsRec& rec, const TTransObj& trans, TDevFont& font) {
  font.Name = rec.FONTNAME;
  trans.SizeFont(font, rec.FONTSIZE);
  font.Style = static_cast<std::uint8_t>((rec.BOLD ? fsBold : 0) | (rec.ITALIC ? fsItalic : 0) |
                                         (rec.UNDERLINE ? fsUnderline : 0) | (rec.STRIKEOUT ? fsStrikeOut : 0));
  font.Color = rec.FONTCOLOR;
}

// The value class of the code is found first, then its kind. A known class with another kind
// returns false and leaves the record and the font untouched.
bool ApplyFontCode(const TCodeBaseObj& code, TSettingsRec& rec, const TTransObj* trans, TDevFont* font) {
  if (const auto* b = dynamic_cast<const TCodeBooleanObj*>(&code)) {
    const bool on = b->GetValue();
    switch (b->GetKind()) {
      case bkBOLD: rec.BOLD = on; SetStyleBit(font, fsBold, on); return true;
      case bkITALIC: rec.ITALIC = on; SetStyleBit(font, fsItalic, on); return true;
      case bkUNDERLINE: rec.UNDERLINE = on; SetStyleBit(font, fsUnderline, on); return true;
      case bkSTRIKEOUT: rec.STRIKEOUT = on; SetStyleBit(font, fsStrikeOut, on); return true;
      // Orientation is no font property, so only the record changes; a false value stands for
      // landscape.
      case bkPORTRAIT: rec.ORIENT = on ? kOrientPortrait : kOrientLandscape; return true;
      default: return false;
    }
  }
  if (const auto* i = dynamic_cast<const TCodeIntegerObj*>(&code)) {
    if (i->GetKind() != ikFONTSIZE) return false;
    rec.FONTSIZE = i->GetValue();
    // Sizing needs both the font and trans; with either one null the new size reaches the record
    // only.
    if (font != nullptr && trans != nullptr) trans->SizeFont(*font, rec.FONTSIZE);
    return true;
  }
  if (const auto* t = dynamic_cast<const TCodeTxtObj*>(&code)) {
    if (t->GetKind() != tkFONTNAME) return false;
    rec.FONTNAME = t->GetText();
    if (font != nullptr) font->Name = rec.FONTNAME;
    return true;
  }
  if (const auto* l = dynamic_cast<const TCodeLongIntObj*>(&code)) {
    if (l->GetKind() != lkFONTCOLOR) return false;
    rec.FONTCOLOR = static_cast<COLORREF>(l->GetValue());
    if (font != nullptr) font->Color = rec.FONTCOLOR;
    return true;
  }
  return false;
}

// ---- TSettingsObj

std::unique_ptr<base::TObjList> TSettingsObj::GetChangeCodes(const TSettingsRec& old, bool all, bool fontOnly) const {
  // With all set, old has no influence, which is why GetAllCodes can pass Rec itself. For example,
  // an old record with size 12 and no bold against Rec with size 14 and bold gives two codes,
  // FONTSIZE 14 and then BOLD true.
  auto list = std::make_unique<base::TObjList>();
  const TSettingsRec& r = Rec;
  auto dbl = [&](std::uint8_t kind, double now, double before) {
    // The doubles are compared exactly, so even a tiny rounding difference produces a code.
    if (all || now != before) list->Add(std::make_unique<TCodeDoubleObj>(kind, now));
  };
  auto flag = [&](std::uint8_t kind, bool now, bool before) {
    if (all || now != before) list->Add(std::make_unique<TCodeBooleanObj>(kind, now));
  };
  if (!fontOnly) {
    dbl(dkLINESPACE, r.LINESPACE, old.LINESPACE);
    dbl(dkLMARGIN, r.OLMARGIN, old.OLMARGIN);
    dbl(dkRMARGIN, r.ORMARGIN, old.ORMARGIN);
    dbl(dkTMARGIN, r.OTMARGIN, old.OTMARGIN);
    dbl(dkBMARGIN, r.OBMARGIN, old.OBMARGIN);
    dbl(dkLINDENT, r.LeftIndent, old.LeftIndent);
    dbl(dkRINDENT, r.RightIndent, old.RightIndent);
  }
  if (all || r.FONTNAME != old.FONTNAME) list->Add(std::make_unique<TCodeTxtObj>(tkFONTNAME, r.FONTNAME));
  if (all || r.FONTSIZE != old.FONTSIZE) list->Add(std::make_unique<TCodeIntegerObj>(ikFONTSIZE, r.FONTSIZE));
  flag(bkBOLD, r.BOLD, old.BOLD);
  flag(bkITALIC, r.ITALIC, old.ITALIC);
  flag(bkUNDERLINE, r.UNDERLINE, old.UNDERLINE);
  flag(bkSTRIKEOUT, r.STRIKEOUT, old.STRIKEOUT);
  if (all || r.FONTCOLOR != old.FONTCOLOR)
    list->Add(std::make_unique<TCodeLongIntObj>(lkFONTCOLOR, static_cast<std::int32_t>(r.FONTCOLOR)));
  if (!fontOnly && (all || r.ORIENT != old.ORIENT))
    list->Add(std::make_unique<TCodeBooleanObj>(bkPORTRAIT, r.ORIENT == kOrientPortrait));
  return list;
}

std::unique_ptr<base::TObjBase> TSettingsObj::Clone() const {
  auto copy = std::make_unique<TSettingsObj>();
  AssignTo(*copy);
  return copy;
}

void TSettingsObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  f << std::string(indent, ' ') << "****" << ClassNameStr() << "****" << '\n';
  // The narrowed sum has to stay within a byte: indent 250 gives 255, while 251 would wrap to 0.
  WriteSettingsTxt(f, Rec, static_cast<std::uint8_t>(indent + 5));
}

// The order and width of these writes are the stored format, so a change here has to be matched by
// whatever reads the record.
void SaveSettingsRec(base::TStrmDskObj& s, const TSettingsRec& rec) {
  s.WriteDouble(rec.LINESPACE);
  s.WriteDouble(rec.OLMARGIN);
  s.WriteDouble(rec.ORMARGIN);
  s.WriteDouble(rec.OTMARGIN);
  s.WriteDouble(rec.OBMARGIN);
  s.WriteDouble(rec.LeftIndent);
  s.WriteDouble(rec.RightIndent);
  s.WriteLongStr(rec.FONTNAME);
  s.WriteI32(rec.FONTSIZE);
  s.WriteBool(rec.BOLD);
  s.WriteBool(rec.ITALIC);
  s.WriteBool(rec.UNDERLINE);
  s.WriteBool(rec.STRIKEOUT);
  s.WriteU32(rec.FONTCOLOR);
  s.WriteU8(rec.ORIENT);
}

void TSettingsObj::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  SaveSettingsRec(s, Rec);
}

// Overridden so that a copy keeps the lead class; the inherited Clone would make a plain
// TSettingsObj.
std::unique_ptr<base::TObjBase> TSettingsLeadObj::Clone() const {
  auto copy = std::make_unique<TSettingsLeadObj>();
  AssignTo(*copy);
  return copy;
}

// ---- embedded pages

std::unique_ptr<base::TObjBase> TEmbedPageObj::Clone() const {
  auto copy = std::make_unique<TEmbedPageObj>();
  CopyPageTo(*copy);
  return copy;
}

// Not virtual, so the head and foot classes can add this part below their own header line. At
// indent 2 a table head writes its header at 2, this header at 7 and passes 12 to the page.
void TEmbedPageObj::WriteEmbedTxt(std::ostream& f, std::uint8_t indent) const {
  f << std::string(indent, ' ') << "****TEmbedPageObj****" << base::objfmt::PointerText(this) << '\n';
  Page->WriteDebug(f, static_cast<std::uint8_t>(indent + 5));
}

void TEmbedPageObj::WriteTxt(std::ostream& f, std::uint8_t indent) const { WriteEmbedTxt(f, indent); }

void TEmbedPageObj::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  Page->Save(s);
}

std::unique_ptr<base::TObjBase> TTblHeadObj::Clone() const {
  auto copy = std::make_unique<TTblHeadObj>();
  CopyPageTo(*copy);
  return copy;
}

void TTblHeadObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  f << std::string(indent, ' ') << "****TTblHeadObj****" << base::objfmt::PointerText(this) << '\n';
  WriteEmbedTxt(f, static_cast<std::uint8_t>(indent + 5));
}

std::unique_ptr<base::TObjBase> TTblFootObj::Clone() const {
  auto copy = std::make_unique<TTblFootObj>();
  CopyPageTo(*copy);
  return copy;
}

void TTblFootObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  f << std::string(indent, ' ') << "****TTblFootObj****" << base::objfmt::PointerText(this) << '\n';
  WriteEmbedTxt(f, static_cast<std::uint8_t>(indent + 5));
}

}  // namespace quarel::print
