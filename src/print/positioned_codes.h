#pragma once
// The positioned drawing codes of a document line (rules, boxes, pictures, rotated text) and the
// cell-line code. Positions and lengths in cm from the top left corner of the printable area; each draws
// itself on the output canvas of a device mapping.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/obj_list.h"
#include "base/obj_values.h"
#include "print/code_objects.h"
#include "print/device.h"

namespace quarel::print {

class TTransObj;

class TPosCodeObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2120;

  double GetCoorX() const { return coorX_; }
  void SetCoorX(double value) { coorX_ = value; }
  double GetCoorY() const { return coorY_; }
  void SetCoorY(double value) { coorY_ = value; }
  void AssignTo(TPosCodeObj& dest) const {
    dest.coorX_ = coorX_;
    dest.coorY_ = coorY_;
  }

  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  // The two position lines of a dump, indent + 3.
  void WritePosition(std::ostream& f, std::uint8_t indent) const;

 private:
  double coorX_ = 0;
  double coorY_ = 0;
};

enum TStregType : std::uint8_t { stHorzStreg = 0, stVertStreg = 1 };
// Where a rule takes its position when the line is drawn: 0 its own, 1 x at the running position, 2 y at
// the line's base line, 3 both.
enum TStregMode : std::uint8_t { smKeep = 0, smRunningX = 1, smBaseLineY = 2, smBoth = 3 };

// A horizontal or vertical rule.
class TStregObj : public TPosCodeObj {
 public:
  static constexpr std::uint16_t kRegId = 2130;

  std::uint8_t StregType = stHorzStreg;
  double Len = 0;
  std::uint8_t PenStyle = psSolid;
  COLORREF Color = kColorBlack;
  std::int32_t Width = 1;  // device units
  std::uint8_t StregMode = smKeep;

  void AssignTo(TStregObj& dest) const;
  void Draw(TTransObj& trans) const;

  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// A frame, filled with its brush when it has one.
class TBoxObj : public TPosCodeObj {
 public:
  static constexpr std::uint16_t kRegId = 2140;

  std::uint8_t PenStyle = psSolid;
  COLORREF Color = kColorBlack;
  std::int32_t Width = 2;
  std::optional<TDevBrush> Brush;

  double GetXLen() const { return xLen_; }
  void SetXLen(double value) { xLen_ = value; }
  double GetYLen() const { return yLen_; }
  void SetYLen(double value) { yLen_ = value; }
  void AssignTo(TBoxObj& dest) const;
  void Draw(TTransObj& trans) const;

  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  base::TObjList list_;  // always empty
  double xLen_ = 0;
  double yLen_ = 0;
};

// How a picture is placed across (PosXMode) and down (PosYMode), and sized (SizeXMode, SizeYMode).
enum TPicPosXMode : std::uint8_t { ppxmt_Man = 0, ppxmt_Left, ppxmt_Center, ppxmt_Right, ppxmt_Auto };
enum TPicPosYMode : std::uint8_t { ppymt_Man = 0, ppymt_Top, ppymt_Center, ppymt_Bottom, ppymt_Auto };
enum TPicSizeMode : std::uint8_t { psmt_Man = 0, psmt_Fit, psmt_File };

// A picture file.
class TPicObj : public TPosCodeObj {
 public:
  static constexpr std::uint16_t kRegId = 2150;

  // Reads the picture's size (ReadPictureSize).
  explicit TPicObj(std::string fileName);

  std::string FileName;
  double OXLen = -1.0;  // drawn size in cm; the picture's own size when either is not above 0
  double OYLen = -1.0;
  std::int32_t OXFilePix = -1;  // the picture's pixels, read from the file
  std::int32_t OYFilePix = -1;
  std::uint8_t PosXMode = ppxmt_Auto;
  std::uint8_t PosYMode = ppymt_Auto;
  std::uint8_t SizeXMode = psmt_Man;
  std::uint8_t SizeYMode = psmt_Man;

  // OXFilePix and OYFilePix from the file; false (nothing changed) when it does not load as a picture.
  bool ReadPictureSize();
  void AssignTo(TPicObj& dest) const;
  // Nothing when the file does not exist; a file that does not load raises.
  void Draw(TTransObj& trans) const;
  // The picture stretched into rect (device units), when the file exists.
  void DrawInRect(TTransObj& trans, const TDevRect& rect) const;

  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// A text drawn at an angle.
class TFontExtObj : public TPosCodeObj {
 public:
  static constexpr std::uint16_t kRegId = 2151;

  explicit TFontExtObj(std::string text);

  std::int32_t Angle = 0;  // tenths of a degree

  const std::string& GetText() const { return str_.GetValue(); }
  base::TObjFont& GetFont() { return font_; }
  const base::TObjFont& GetFont() const { return font_; }
  // The font of FONT at the given height, turned by Angle.
  TDevFont CreateRotatedFont(std::int32_t height) const;
  void AssignTo(TFontExtObj& dest) const;
  // The text at the position in FONT sized for the device, turned by Angle; the canvas keeps its font
  // and pen position.
  void Draw(TTransObj& trans) const;

  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  base::TObjString str_;
  base::TObjFont font_;
};

// Rule marks inside the cells of a row: 0 none, 1 single, 2 double.
enum TCellLineKind : std::uint8_t { clNone = 0, clSing = 1, clDobb = 2 };
enum TCellLinePos : std::uint8_t { clTop = 0, clCenter = 1, clBot = 2 };

// Sets the rule marks of the cells of its columns before a row's frame is drawn.
class TCellLineObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2110;

  std::int32_t FirstColl = 1;
  std::int32_t NrOfColls = 1;
  std::array<std::uint8_t, 3> CellLineArr{};  // top, centre, bottom

  void AssignTo(TCellLineObj& dest) const;

  std::string InfoStr() const override { return "<CellLine>"; }
  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

}  // namespace quarel::print
