#pragma once
// The logic of the open dialogs with a preview pane: which preview the pane shows for the selected file
// (a picture, a text, the file's type name, or what a handler of the caller writes for its own
// extensions), the pane's texts in the user's language, and the file-type filter of the customer-file
// dialog. The dialogs themselves are Qt windows (print/windows); what they need of the platform (the
// picture formats, type names) they hand in here.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/exceptions.h"

namespace quarel::print {

// A list of entries "language id = text".
using TLanguageTexts = std::vector<std::pair<std::string, std::string>>;

// The text of a list for a language: by the full id, else the primary id, else "Default", else the
// list's first entry; empty for an empty list.
std::string LocalText(const TLanguageTexts& list, const std::string& languageId, const std::string& primaryId);
// The primary language of an id (its low ten bits), as four hexadecimal digits: "0406" gives "0006".
std::string PrimaryLanguageId(const std::string& languageId);
// The platform's language id of a locale ("da", "DK" give "0406"); "0409" for a language it does not
// know.
std::string LanguageIdOf(const std::string& language, const std::string& country);

// The plain text of a rich-text document (paragraphs as lines; tables, pictures and fonts left out).
std::string RtfToPlainText(const std::string& rtf);

// Text previews read at most this much of a file.
inline constexpr std::size_t kMaxPreviewBytes = 64 * 1024;

class TPBOpenPreview;
using TPreviewNotify = std::function<void(TPBOpenPreview& dialog, const std::string& extension)>;

// What the pane shows.
struct TPanePreview {
  enum class TKind : std::uint8_t { Message, Text, Picture };
  TKind Kind = TKind::Message;
  // The message (centred) or the text.
  std::string Text;
  // A picture file to load; a picture that does not load shows NoPreviewText instead.
  std::string PictureFile;
  // A sound file to play (a message shows its type name meanwhile).
  std::string SoundFile;
  // The background of a text written by the caller's handler, a Windows colour value (0x00BBGGRR); none:
  // the pane's own.
  std::optional<std::uint32_t> TextBackground;
};

// The dialog's properties and its pane logic, without a window.
class TPBOpenPreview {
 public:
  TPBOpenPreview();
  virtual ~TPBOpenPreview() = default;

  TLanguageTexts NoPreviewTexts;
  TLanguageTexts PreviewCaptions;
  TLanguageTexts ScaleHints;
  TLanguageTexts WordWrapHints;
  TLanguageTexts ShowPreviewButtonHints;
  // The window title; an empty text keeps the open dialog's own.
  TLanguageTexts Titles;
  // Extensions (without the dot) handed to OnPreview.
  std::vector<std::string> CustomPreviewExtensions;
  // Writes the preview of a file with a custom extension (SetPreviewText); when it raises, the pane
  // shows the no-preview text.
  TPreviewNotify OnPreview;
  bool ShowPreview = true;
  bool WordWrapAndScale = true;
  static constexpr const char* kVersion = "4.50.00.00";

  // The selected file.
  std::string FileName;
  // For OnPreview: the preview text of the pane, and the background it is written on (a Windows colour
  // value, 0x00BBGGRR).
  void SetPreviewText(std::string text) { previewText_ = std::move(text); }
  const std::string& PreviewText() const { return previewText_; }
  void SetPreviewBackground(std::uint32_t colour) { previewBackground_ = colour; }

  // The user's language (four hexadecimal digits) and its primary language.
  void SetLanguageId(const std::string& languageId);
  const std::string& LanguageId() const { return languageId_; }
  const std::string& PrimaryId() const { return primaryId_; }
  std::string Local(const TLanguageTexts& list) const { return LocalText(list, languageId_, primaryId_); }

  // The extensions the dialog previews itself: the picture formats, then the ten fixed ones.
  void SetPictureExtensions(const std::vector<std::string>& extensions);
  const std::vector<std::string>& PreviewExtensions() const { return previewExtensions_; }
  // The type name of a file (the window library gives it; none: empty).
  std::function<std::string(const std::string& path)> FileTypeName;

  // The preview of FileName.
  TPanePreview UpdatePreview();
  // A centred message: n - 1 empty lines first, n = (height - 4) div fontHeight div 2, when n > 1.
  static std::string CentredMessage(const std::string& text, std::int32_t height, std::int32_t fontHeight);

 private:
  std::string languageId_ = "0409";
  std::string primaryId_ = "0009";
  std::vector<std::string> pictureExtensions_;
  std::vector<std::string> previewExtensions_;
  std::string previewText_;
  std::optional<std::uint32_t> previewBackground_;
};

// ---- the customer-file dialog

class EQVPreviewNotInitialized : public base::Exception {
 public:
  EQVPreviewNotInitialized() : base::Exception("QVPreview not initialized") {}
};

// The program name and income year of the customer-file dialogs; once before the first one is shown.
void InitialiserQVPreview(const std::string& programName, std::int32_t incomeYear);
bool QVPreviewInitialized();
// Raises EQVPreviewNotInitialized before InitialiserQVPreview.
void CheckQVPreviewInitialized();

// The customer-file extensions: 0D1 to 9D9, the first digit counting slowest.
std::vector<std::string> QVCustomerExtensions();
// The filter of one income year (yearIndex 2 this year, 1 last year, 0 the year before), with the
// all-years entry unless the year set is that year alone: "name year kundefil (*.yD*)|*.yD*|...".
std::string QVBuildFilter(std::uint8_t yearIndex, const std::set<std::uint8_t>& yearSet);
// A filter "description|patterns|..." as the name filters of Qt's file dialog ("description (patterns)").
std::vector<std::string> QtNameFilters(const std::string& filter);

}  // namespace quarel::print
