/*
 * Turns stored centimetre positions and lengths into device units through the TTransObj passed to
 * Draw, and paints rules, frames, pictures and angled text on its output canvas. Clone builds a
 * new object of the same class and fills it through that class's AssignTo. IsEqual and Save run
 * the base class part first and then the class's own fields, so a new field has to be added to
 * AssignTo, IsEqual and Save together. Rules, frames and angled text put back the canvas state
 * they change, so codes drawn one after another do not affect each other. The cell-line code has
 * no position and does not draw; it is only copied, dumped, compared and stored here.
 */
#include "print/positioned_codes.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "base/strm_dsk.h"
#include "platform/folders.h"
#include "print/engine_context.h"
#include "print/trans_obj.h"

namespace quarel::print {
namespace {

// The parentheses matter: with braces the string would be built from a list of two characters
// instead of a count of spaces.
std::string Pad(std::uint8_t indent) { return std::string(indent, ' '); }

// N is taken from the array, so the range check follows when a name is added. With the three size
// modes, 2 gives "psmt_File" and 3 gives an empty string instead of reading past the end.
template <std::size_t N>
const char* NameOf(const char* const (&names)[N], std::uint8_t value) {
  return value < N ? names[value] : "";
}

// The names are looked up by enum value, so their order has to match the enums in the header.
const char* const kPosXModes[] = {"ppxmt_Man", "ppxmt_Left", "ppxmt_Center", "ppxmt_Right", "ppxmt_Auto"};
const char* const kPosYModes[] = {"ppymt_Man", "ppymt_Top", "ppymt_Center", "ppymt_Bottom", "ppymt_Auto"};
const char* const kSizeModes[] = {"psmt_Man", "psmt_Fit", "psmt_File"};
const char* const kCellLineNames[] = {"None", "Sing", "Dobb"};

// The picture file as it lies on disk (names are found without regard to case), or empty.
std::string ExistingFile(const std::string& fileName) {
  if (fileName.empty()) return {};
  const std::string path = platform::resolvePathCase(fileName);
  // The error_code overload reports a failed lookup as false instead of raising, so an unreadable
  // path counts as no file. A directory gives an empty result too.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

// Saves the pen (and brush) of a canvas and puts them back.
class TPenKeeper {
 public:
  // Pen and brush are copied by value, so later changes through c.Pen() and c.Brush() do not reach
  // the saved ones. The font is not kept here.
  explicit TPenKeeper(TPrintCanvas& c) : c_(c), pen_(c.Pen()), brush_(c.Brush()), pos_(c.PenPos()) {}
  // Runs on each way out of the drawing scope, also when a canvas call raises.
  ~TPenKeeper() {
    c_.Pen() = pen_;
    c_.Brush() = brush_;
    c_.MoveTo(pos_.X, pos_.Y);
  }
  // A copy would restore the same canvas a second time, at a moment nobody expects.
  TPenKeeper(const TPenKeeper&) = delete;
  TPenKeeper& operator=(const TPenKeeper&) = delete;

 private:
  TPrintCanvas& c_;
  TDevPen pen_;
  TDevBrush brush_;
  TDevPoint pos_;
};

}  // namespace

// ---- TPosCodeObj

std::unique_ptr<base::TObjBase> TPosCodeObj::Clone() const {
  // AssignTo is not virtual and is chosen by the static type, so each derived class needs its own
  // Clone; this one would carry over the coordinates alone.
  auto copy = std::make_unique<TPosCodeObj>();
  AssignTo(*copy);
  return copy;
}

void TPosCodeObj::WritePosition(std::ostream& f, std::uint8_t indent) const {
  f << Pad(indent) << "   CoorX=" << DumpNumber(coorX_) << '\n';
  f << Pad(indent) << "   CoorY=" << DumpNumber(coorY_) << '\n';
}

void TPosCodeObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  f << Pad(indent) << InfoStr() << '\n';
  WritePosition(f, indent);
}

bool TPosCodeObj::IsEqual(const base::TObjBase* other) const {
  // The base comparison has to come first: the static_cast below is valid only once other is known
  // to be a non-null object of this class.
  if (!TCodeBaseObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TPosCodeObj&>(*other);
  if (o.coorX_ != coorX_ || o.coorY_ != coorY_) return Differs();
  return true;
}

void TPosCodeObj::Save(base::TStrmDskObj& s) const {
  // The order of the writes is the stored layout. A reader has to take the base part, X and Y in
  // the same order.
  TCodeBaseObj::Save(s);
  s.WriteDouble(coorX_);
  s.WriteDouble(coorY_);
}

// ---- TStregObj

void TStregObj::AssignTo(TStregObj& dest) const {
  TPosCodeObj::AssignTo(dest);
  dest.StregType = StregType;
  dest.Len = Len;
  dest.PenStyle = PenStyle;
  dest.Color = Color;
  dest.Width = Width;
  dest.StregMode = StregMode;
}

void TStregObj::Draw(TTransObj& trans) const {
  TPrintCanvas& c = trans.OutputCanvas();
  // The keeper needs a name: an unnamed temporary would be destroyed, and the pen restored, before
  // anything is drawn.
  const TPenKeeper keep(c);
  c.Pen() = {PenStyle, Color, Width};
  // StregMode plays no part here; the stored coordinates are used as they stand, so a position
  // that depends on the running line has to be set before this call.
  const std::int32_t x = trans.XPos(GetCoorX());
  const std::int32_t y = trans.YPos(GetCoorY());
  if (StregType == stHorzStreg) {
    c.MoveTo(x, y);
    // The end is start plus length minus one: x = 100 with a length of 50 device units gives 149.
    // A StregType other than the two known ones draws nothing.
    c.LineTo(x + trans.XLen(Len) - 1, y);
  } else if (StregType == stVertStreg) {
    c.MoveTo(x, y);
    c.LineTo(x, y + trans.YLen(Len) - 1);
  }
}

std::unique_ptr<base::TObjBase> TStregObj::Clone() const {
  auto copy = std::make_unique<TStregObj>();
  AssignTo(*copy);
  return copy;
}

void TStregObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  const std::string in = Pad(indent) + "   ";
  f << Pad(indent) << "<StregObj>" << '\n';
  WritePosition(f, indent);
  f << in << "StregType=" << (StregType == stHorzStreg ? "HorzStreg" : StregType == stVertStreg ? "VertStreg" : "")
    << '\n';
  f << in << "Len=" << DumpNumber(Len) << '\n';
  // A std::uint8_t would be streamed as a character; int{} makes it a readable number.
  f << in << "PenStyle=" << int{PenStyle} << '\n';
  f << in << "Color=" << Color << '\n';
  f << in << "Width=" << Width << '\n';
  f << in << "StregMode=" << int{StregMode} << '\n';
}

bool TStregObj::IsEqual(const base::TObjBase* other) const {
  if (!TPosCodeObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TStregObj&>(*other);
  if (o.StregType != StregType || o.Len != Len || o.PenStyle != PenStyle || o.Color != Color || o.Width != Width ||
      o.StregMode != StregMode)
    return Differs();
  return true;
}

void TStregObj::Save(base::TStrmDskObj& s) const {
  TPosCodeObj::Save(s);
  s.WriteU8(StregType);
  s.WriteDouble(Len);
  s.WriteU8(PenStyle);
  s.WriteU32(Color);
  s.WriteI32(Width);
  s.WriteU8(StregMode);
}

// ---- TBoxObj

void TBoxObj::AssignTo(TBoxObj& dest) const {
  TPosCodeObj::AssignTo(dest);
  // list_ is not copied; it stays empty in source and copy, so the two still compare equal.
  dest.xLen_ = xLen_;
  dest.yLen_ = yLen_;
  dest.PenStyle = PenStyle;
  dest.Color = Color;
  dest.Width = Width;
  dest.Brush = Brush;
}

void TBoxObj::Draw(TTransObj& trans) const {
  TPrintCanvas& c = trans.OutputCanvas();
  const TPenKeeper keep(c);
  const std::int32_t x = trans.XPos(GetCoorX());
  const std::int32_t y = trans.YPos(GetCoorY());
  const std::int32_t w = trans.XLen(xLen_);
  const std::int32_t h = trans.YLen(yLen_);
  // The fill is painted before the frame, over the same corners, so that it cannot cover the
  // border. For x = 100 and w = 50 both run from 100 to 149. Without a brush the canvas brush is
  // left as it was.
  if (Brush) {
    c.Brush() = *Brush;
    c.FillRect({x, y, x + w - 1, y + h - 1});
  }
  c.Pen() = {PenStyle, Color, Width};
  c.Rectangle(x, y, x + w - 1, y + h - 1);
}

std::unique_ptr<base::TObjBase> TBoxObj::Clone() const {
  auto copy = std::make_unique<TBoxObj>();
  AssignTo(*copy);
  return copy;
}

void TBoxObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  const std::string in = Pad(indent) + "   ";
  f << Pad(indent) << "<BoxObj>" << '\n';
  WritePosition(f, indent);
  f << in << "XLen=" << DumpNumber(xLen_) << '\n';
  f << in << "YLen=" << DumpNumber(yLen_) << '\n';
  f << in << "PenStyle=" << int{PenStyle} << '\n';
  f << in << "Color=" << Color << '\n';
  f << in << "Width=" << Width << '\n';
}

bool TBoxObj::IsEqual(const base::TObjBase* other) const {
  if (!TPosCodeObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TBoxObj&>(*other);
  // Two absent brushes are equal, and an absent one differs from a present one whatever its style
  // and colour.
  if (o.xLen_ != xLen_ || o.yLen_ != yLen_ || o.PenStyle != PenStyle || o.Color != Color || o.Width != Width ||
      o.Brush != Brush || !list_.IsEqual(&o.list_))
    return Differs();
  return true;
}

void TBoxObj::Save(base::TStrmDskObj& s) const {
  TPosCodeObj::Save(s);
  list_.Save(s);
  s.WriteDouble(xLen_);
  s.WriteDouble(yLen_);
  s.WriteU8(PenStyle);
  s.WriteU32(Color);
  s.WriteI32(Width);
  // The flag, style and colour are written even without a brush, as false, 0 and 0, so the layout
  // does not depend on the flag.
  s.WriteBool(Brush.has_value());
  s.WriteU8(Brush ? Brush->Style : 0);
  s.WriteU32(Brush ? Brush->Color : 0);
}

// ---- TPicObj

TPicObj::TPicObj(std::string fileName) : FileName(std::move(fileName)) { ReadPictureSize(); }

bool TPicObj::ReadPictureSize() {
  const std::string path = ExistingFile(FileName);
  if (path.empty()) return false;
  // The size goes into locals first, so a picture that cannot be read leaves the earlier values in
  // place; for a new object these are -1 and -1.
  std::int32_t w = 0, h = 0;
  if (!EngineContext().Pictures().PictureSize(path, w, h)) return false;
  OXFilePix = w;
  OYFilePix = h;
  return true;
}

void TPicObj::AssignTo(TPicObj& dest) const {
  TPosCodeObj::AssignTo(dest);
  dest.FileName = FileName;
  dest.OXLen = OXLen;
  dest.OYLen = OYLen;
  dest.OXFilePix = OXFilePix;
  dest.OYFilePix = OYFilePix;
  dest.PosXMode = PosXMode;
  dest.PosYMode = PosYMode;
  dest.SizeXMode = SizeXMode;
  dest.SizeYMode = SizeYMode;
}

void TPicObj::Draw(TTransObj& trans) const {
  const std::string path = ExistingFile(FileName);
  if (path.empty()) return;
  TPrintCanvas& c = trans.OutputCanvas();
  const std::int32_t x = trans.XPos(GetCoorX());
  const std::int32_t y = trans.YPos(GetCoorY());
  // Both lengths must be above 0 to stretch. With OXLen = 5 and OYLen = -1 the picture is drawn
  // unstretched from its top left corner. The position and size modes are not consulted here.
  if (OXLen > 0 && OYLen > 0)
    c.StretchPicture({x, y, x + trans.XLen(OXLen) - 1, y + trans.YLen(OYLen) - 1}, path);
  else
    c.DrawPicture(x, y, path);
}

void TPicObj::DrawInRect(TTransObj& trans, const TDevRect& rect) const {
  const std::string path = ExistingFile(FileName);
  if (!path.empty()) trans.OutputCanvas().StretchPicture(rect, path);
}

std::unique_ptr<base::TObjBase> TPicObj::Clone() const {
  // The constructor reads the pixel size from disk, and AssignTo then overwrites it with the
  // stored one. The copy therefore matches this object even if the file has since changed or gone.
  auto copy = std::make_unique<TPicObj>(FileName);
  AssignTo(*copy);
  return copy;
}

void TPicObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  const std::string in = Pad(indent) + "   ";
  f << Pad(indent) << InfoStr() << '\n';
  WritePosition(f, indent);
  f << in << "FileName  =" << FileName << '\n';
  f << in << "OXLen     =" << DumpNumber(OXLen) << '\n';
  f << in << "OYLen     =" << DumpNumber(OYLen) << '\n';
  f << in << "OXFilePix =" << OXFilePix << '\n';
  f << in << "OYFilePix =" << OYFilePix << '\n';
  f << in << "PosXMode  =" << NameOf(kPosXModes, PosXMode) << '\n';
  f << in << "PosYMode  =" << NameOf(kPosYModes, PosYMode) << '\n';
  f << in << "SizeXMode =" << NameOf(kSizeModes, SizeXMode) << '\n';
  f << in << "SizeYMode =" << NameOf(kSizeModes, SizeYMode) << '\n';
}

bool TPicObj::IsEqual(const base::TObjBase* other) const {
  if (!TPosCodeObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TPicObj&>(*other);
  if (o.OXLen != OXLen || o.FileName != FileName || o.OYLen != OYLen || o.OXFilePix != OXFilePix ||
      o.OYFilePix != OYFilePix || o.PosXMode != PosXMode || o.PosYMode != PosYMode || o.SizeXMode != SizeXMode ||
      o.SizeYMode != SizeYMode)
    return Differs();
  return true;
}

void TPicObj::Save(base::TStrmDskObj& s) const {
  TPosCodeObj::Save(s);
  s.WriteLongStr(FileName);
  s.WriteDouble(OXLen);
  s.WriteDouble(OYLen);
  s.WriteI32(OXFilePix);
  s.WriteI32(OYFilePix);
  s.WriteU8(PosXMode);
  s.WriteU8(PosYMode);
  s.WriteU8(SizeXMode);
  s.WriteU8(SizeYMode);
}

// ---- TFontExtObj

TFontExtObj::TFontExtObj(std::string text) : str_(std::move(text)) {}

TDevFont TFontExtObj::CreateRotatedFont(std::int32_t height) const {
  // The colour is not set here; Draw supplies it.
  TDevFont f;
  f.Name = font_.GetName();
  f.Height = height;
  f.Style = font_.GetStyle();
  f.Escapement = Angle;
  f.Pitch = font_.GetPitch() == base::TObjFont::fpVariable ? fpVariable
            : font_.GetPitch() == base::TObjFont::fpFixed  ? fpFixed
                                                           : fpDefault;
  return f;
}

void TFontExtObj::AssignTo(TFontExtObj& dest) const {
  TPosCodeObj::AssignTo(dest);
  str_.CopyTo(dest.str_);
  dest.Angle = Angle;
  font_.CopyTo(dest.font_);
}

void TFontExtObj::Draw(TTransObj& trans) const {
  TPrintCanvas& c = trans.OutputCanvas();
  const TDevFont saved = c.Font();
  const TDevPoint pos = c.PenPos();
  // The height starts at 0 as a placeholder, because SizeFont is given the font's size, without
  // its sign, to fit it to the device.
  TDevFont rotated = CreateRotatedFont(0);
  trans.SizeFont(rotated, std::abs(font_.GetSize()));
  // The text takes the colour of the canvas font, not the one in font_, although font_'s colour
  // does count in IsEqual.
  rotated.Color = saved.Color;
  c.Font() = rotated;
  // TPenKeeper does not cover the font, so font and pen position are restored by hand on both
  // paths, and the exception is passed on.
  try {
    c.TextOut(trans.XPos(GetCoorX()), trans.YPos(GetCoorY()), GetText());
  } catch (...) {
    c.Font() = saved;
    c.MoveTo(pos.X, pos.Y);
    throw;
  }
  c.Font() = saved;
  c.MoveTo(pos.X, pos.Y);
}

std::unique_ptr<base::TObjBase> TFontExtObj::Clone() const {
  auto copy = std::make_unique<TFontExtObj>(GetText());
  AssignTo(*copy);
  return copy;
}

void TFontExtObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  f << Pad(indent) << InfoStr() << '\n';
  WritePosition(f, indent);
  f << Pad(indent) << "STR:" << '\n';
  // indent + 3 is computed as int and narrowed again, so indent must not exceed 252 or the padding
  // wraps round to almost nothing.
  str_.WriteTxt(f, static_cast<std::uint8_t>(indent + 3));
  f << Pad(indent) << "   Angle     =" << Angle << '\n';
  f << Pad(indent) << "FONT:" << '\n';
  font_.WriteTxt(f, static_cast<std::uint8_t>(indent + 3));
}

bool TFontExtObj::IsEqual(const base::TObjBase* other) const {
  if (!TPosCodeObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TFontExtObj&>(*other);
  // The font is compared by its properties (the font class does not compare itself).
  const base::TObjFont& a = font_;
  const base::TObjFont& b = o.font_;
  if (!str_.IsEqual(&o.str_) || o.Angle != Angle || a.GetName() != b.GetName() || a.GetHeight() != b.GetHeight() ||
      a.GetPitch() != b.GetPitch() || a.GetStyle() != b.GetStyle() || a.GetColor() != b.GetColor())
    return Differs();
  return true;
}

void TFontExtObj::Save(base::TStrmDskObj& s) const {
  TPosCodeObj::Save(s);
  str_.Save(s);
  s.WriteI32(Angle);
  font_.Save(s);
}

// ---- TCellLineObj

void TCellLineObj::AssignTo(TCellLineObj& dest) const {
  // No base AssignTo is called, since this class derives directly from TCodeBaseObj and has no
  // coordinates. The array is copied by value.
  dest.FirstColl = FirstColl;
  dest.NrOfColls = NrOfColls;
  dest.CellLineArr = CellLineArr;
}

std::unique_ptr<base::TObjBase> TCellLineObj::Clone() const {
  auto copy = std::make_unique<TCellLineObj>();
  AssignTo(*copy);
  return copy;
}

void TCellLineObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  const std::string pad = Pad(indent);
  f << pad << "<TCellLineObj>" << '\n';
  f << pad << "   FirstColl=" << FirstColl << '\n';
  f << pad << "   NrOfColls=" << NrOfColls << '\n';
  f << pad << "   CellLineArr[Top]=" << NameOf(kCellLineNames, CellLineArr[clTop]) << '\n';
  f << pad << "   CellLineArr[Center]=" << NameOf(kCellLineNames, CellLineArr[clCenter]) << '\n';
  f << pad << "   CellLineArr[Bot]=" << NameOf(kCellLineNames, CellLineArr[clBot]) << '\n';
}

bool TCellLineObj::IsEqual(const base::TObjBase* other) const {
  if (!TCodeBaseObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TCellLineObj&>(*other);
  if (o.FirstColl != FirstColl || o.NrOfColls != NrOfColls || o.CellLineArr != CellLineArr) return Differs();
  return true;
}

void TCellLineObj::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  s.WriteI32(FirstColl);
  s.WriteI32(NrOfColls);
  // Writes three bytes in index order: top, centre, bottom.
  for (const std::uint8_t b : CellLineArr) s.WriteU8(b);
}

}  // namespace quarel::print
