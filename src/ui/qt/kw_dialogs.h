#pragma once
// The modal base dialog TfKWDlg (OK, Annuller and Hjælp in a bottom panel, the
// close check of ui/core/kw_dialog_model.h) and TfOvcDlg, the same for forms
// that edit through entry fields; the message box KwMessageDlg, and the notice
// window TMsgDlg: a longer text in a read-only memo with OK and, when asked,
// "&Print...".

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/user_interaction.h"
#include "ui/core/kw_dialog_model.h"
#include "ui/core/ovc_controller.h"
#include "ui/qt/base_dialog.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;
class QDialog;

namespace quarel::ui {

class TKWBtn;
class TKWHelpBtn;

class TfKWDlg : public TfQDBaseDialog, public KWDlgModel {
  Q_OBJECT

 public:
  explicit TfKWDlg(const QString& name, QWidget* parent = nullptr);

  QFrame* pnBottom() const { return pnBottom_; }
  TKWBtn* bnxOK() const { return ok_; }
  TKWBtn* bnxCancel() const { return cancel_; }
  TKWHelpBtn* bnxHelp() const { return help_; }
  // The dialog's own controls go here, above the panel.
  QWidget* Indhold() const { return indhold_; }
  // A dialog border keeps the size of the first showing; a descendant that the
  // user may resize says so before it is shown.
  void SetResizable(bool resizable) { resizable_ = resizable; }

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* indhold_;
  QFrame* pnBottom_;
  TKWBtn* ok_;
  TKWBtn* cancel_;
  TKWHelpBtn* help_;
  bool lukker_ = false;
  bool resizable_ = false;
};

// TfKWDlg for forms that edit through entry fields: changed when an entry field
// of the form was edited, valid when every one passes its check (the first that
// fails shows its error and gets the focus). Its controller reads two-digit
// years from 1900 on, and an invalid entry shows in the window's own colours
// unless SetErrorColors gives others. The entry fields are the line edits of
// Indhold(), not those inside combo boxes, spin boxes or grids; a grid of the
// dialog takes the controller by AttachGrid.
class TfOvcDlg : public TfKWDlg, public TfOvcSize {
  Q_OBJECT

 public:
  explicit TfOvcDlg(const QString& name, QWidget* parent = nullptr);

  // A check beyond the field's validator or input mask: what is wrong with the
  // text, empty when it is valid.
  using EntryCheck = std::function<std::string(const QString& text)>;
  void SetEntryCheck(QLineEdit* field, EntryCheck check);
  // Every entry field of the form takes the new error colours.
  void SetErrorColors(TColor text, TColor back);

  bool ErAendret() override;
  bool ErGyldig() override;

  std::vector<QLineEdit*> EntryFields() const;

 private:
  struct Fields;
  Fields Wrap() const;

  // A field's check goes with the field: a field gone has none.
  std::vector<std::pair<QPointer<QLineEdit>, EntryCheck>> checks_;
};

// The kinds and buttons of the in-house message box.
enum class KwDlgType { Advarsel, Fejl, Information, Bekraeft, Egen };
// The box at its default place: the caption of the kind ("Advarsel", "Fejl",
// "Information", "Bekræft", the application's title), the buttons in their
// fixed order, OK (else Yes) the default.
platform::Answer KwMessageDlg(const std::string& tekst, KwDlgType type, unsigned knapper);

class TMsgDlg {
 public:
  std::string Titel;
  std::vector<std::string> Txt;
  bool PrintBtn = false;
  bool Enabled = false;
  int Width = 450;
  int Height = 300;
  bool UseDefaultPrintFunction = false;

  // Shows the window modally; true for OK or "&Print..." (PrintChosen then
  // true), false for the close box.
  bool Execute(QWidget* parent = nullptr);
  bool PrintChosen = false;
  // Set while the window is shown (a test answers it through this).
  std::function<void(QDialog&)> VedVisning;
};

}  // namespace quarel::ui
