// Each window of the print engine opens and works, offscreen. With QUAREL_WINDOW_SHOTS naming a folder,
// every window is also saved there as a picture (and, on an X display, the whole screen).
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "customer_data/prvd_container.h"
#include "platform/process.h"
#include "print/qt/qt_printer.h"
#include "print/prt_glo.h"
#include "print/windows/hefo_editor.h"
#include "print/windows/open_preview_dialog.h"
#include "print/windows/view_print.h"
#include "print/windows/window_steps.h"
#include "support/temp_dir.h"

namespace quarel::print::windows {
namespace {

// Selects a file of the dialog's list as a click does.
void ClickFile(QListView* list, const std::string& name) {
  for (int i = 0; i < list->model()->rowCount(list->rootIndex()); ++i) {
    const QModelIndex index = list->model()->index(i, 0, list->rootIndex());
    if (index.data().toString().toStdString() == name)
      list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  }
}

template <class W>
W* Child(QWidget* window, const char* name) {
  W* w = window != nullptr ? window->findChild<W*>(name) : nullptr;
  EXPECT_NE(w, nullptr) << name;
  return w;
}

TEST(PrintWindows, ThePreviewOpensOnAFivePageDocument) {
  qt::TQtPrinting printing;
  TProgPrint print;
  TViewPrint viewer;
  print.SetViewer(&viewer);
  print.SetLeftMargin(1.5);
  print.SetTopMargin(1.5);
  print.OnGetFooter = [](TProgPrint& p, bool) {
    p.SetFontSize(9);
    p.AddUserCode(false, "side");
    p.NewLine();
  };
  print.OnGetUserCode2 = [](TProgPrint&, std::uint8_t, std::uint16_t page, std::uint16_t total, std::string& code) {
    code = "Side " + std::to_string(page) + " af  " + std::to_string(total);
  };
  print.OnCreatePrint = [](TProgPrint& p) {
    for (int page = 1; page <= 5; ++page) {
      if (page > 1) p.NewPage();
      p.SetFontSize(14);
      p.WriteText("#BÅrsopgørelse 2014 - side " + std::to_string(page) + "#b");
      p.NewLine();
      p.SetFontSize(10);
      for (int line = 1; line <= 20; ++line) {
        p.WriteText("Linje " + std::to_string(line) + ": lønindkomst, renter og fradrag");
        p.NewLine();
      }
    }
  };
  std::string texts;
  WhenReady([&] { return viewer.Form() != nullptr && viewer.Form()->Model().Rendered(); },
            [&] {
              TViewForm* form = viewer.Form();
              ASSERT_NE(form, nullptr);
              QLabel* pageText = Child<QLabel>(form, "Panel1");
              texts += pageText->text().toStdString() + "|";
              EXPECT_FALSE(Child<QPushButton>(form, "PrevBtn")->isEnabled());
              Snapshot(*form, "preview");
              Child<QPushButton>(form, "NextBtn")->click();
              texts += pageText->text().toStdString() + "|";
              Child<QPushButton>(form, "TwoPagesBtn")->click();
              texts += pageText->text().toStdString() + "|";
              Snapshot(*form, "preview-two-pages");
              Child<QPushButton>(form, "TwoPagesBtn")->click();
              Child<QPushButton>(form, "ZoomInBtn")->click();
              Snapshot(*form, "preview-zoom");
              Child<QPushButton>(form, "PrintBtn")->click();
            });
  EXPECT_EQ(print.Preview(), 2);
  EXPECT_EQ(texts, "Side 1 / 5|Side 2 / 5|Side 1+2 / 5|");
}

TEST(PrintWindows, TheEditorOpensOnTheDefaultHeaderFile) {
  quarel::testing::TempDir dir;
  InstallHeaderFooterEditor();
  for (const bool header : {true, false}) {
    std::unique_ptr<TPrintDlg> dlg;
    if (header)
      dlg = std::make_unique<TPrintHeaderDlg>();
    else
      dlg = std::make_unique<TPrintFooterDlg>();
    dlg->FileName = dir.file(header ? "HeadDK2014.dat" : "FootDK2014.dat");
    dlg->DialogCaption = header ? "Definition af toptekster, Dansk" : "Definition af bundtekster, Dansk";
    dlg->IndlaesMedStandardDK();
    const std::string saved = quarel::testing::readFileBytes(dlg->FileName);
    int height = 0;
    WhenReady([] { return dynamic_cast<TfHeaderFooterDlg*>(QApplication::activeModalWidget()) != nullptr; },
              [&] {
                auto* editor = dynamic_cast<TfHeaderFooterDlg*>(QApplication::activeModalWidget());
                ASSERT_NE(editor, nullptr);
                height = editor->height();
                EXPECT_EQ(editor->windowTitle().toStdString(), dlg->DialogCaption);
                EXPECT_EQ(Child<QLineEdit>(editor, "OpfTextP1")->text().toStdString(), "%Programnavn%");
                EXPECT_EQ(Child<QCheckBox>(editor, "cbHeaderMargin")->isVisibleTo(editor), header);
                // Line 2 selected: a code for each of its cells.
                // Column 0 of the grid holds the line captions.
                ui::GridView* grid = editor->Grid(0);
                grid->setCurrentIndex(grid->model()->index(1, 1));
                grid->selectionModel()->select(QItemSelection(grid->model()->index(1, 1), grid->model()->index(1, 3)),
                                               QItemSelectionModel::ClearAndSelect);
                editor->Model().AddCode(0, "Dato", "");
                std::vector<std::string> texts;
                for (const TPrtCell& cell : editor->Model().Cells(0)) texts.push_back(cell.Text);
                EXPECT_EQ(texts, (std::vector<std::string>{"%Programnavn%", "", "Side %Side% af  %Sider ialt%",
                                                           "%Firmanavn%%Dato%", "%Dato%", "Dato %Dato%%Dato%", "",
                                                           "", "Kl. %Klokken%"}));
                // The grid takes no edits: Tab goes on to the line switches beside it.
                grid->setFocus();
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(grid, &tab);
                EXPECT_EQ(editor->focusWidget(), Child<QCheckBox>(editor, "CbLine1P1"));
                if (header) Snapshot(*editor, "header-editor");
                Child<QPushButton>(editor, "BtnCancel")->click();
              });
    EXPECT_FALSE(dlg->Execute());
    EXPECT_EQ(quarel::testing::readFileBytes(dlg->FileName), saved);
    EXPECT_EQ(height, header ? 508 : 480);
  }
  TPrintDlg::SetEditor(nullptr);
}

TEST(PrintWindows, TheOpenDialogPreviewsARealCustomerFile) {
  quarel::testing::TempDir dir;
  customer_data::TPrivDataObj customer;
  ASSERT_TRUE(customer.SaveAllToFile(dir.file("12345.4D1")));
  ASSERT_TRUE(customer.SaveAllToFile(dir.file("67890.4d1")));
  quarel::testing::writeFileBytes(dir.file("notat.txt"), "Husk selvangivelsen");
  InitialiserQVPreview("Quarel:Zori", 2014);
  TQVOpenPreviewDialog dlg;
  dlg.InitialDir = dir.path();
  std::string handled;
  // The customer-file handler of the tax module comes later; this one reads the container.
  dlg.OnPreview = [&](TPBOpenPreview& d, const std::string& extension) {
    handled = extension;
    customer_data::TPrivDataObj file;
    if (!file.LoadAllFromFile(d.FileName)) throw EPrtError("ikke en kundefil");
    d.SetPreviewText("Kundefil med " + std::to_string(file.BlockCount()) + " blokke");
  };
  std::vector<std::string> shown;
  std::vector<std::string> listed;
  dlg.OnShow = [&](TPBOpenPreviewDialog& d) {
    QFileDialog* window = d.Dialog();
    auto* list = window->findChild<QListView*>("listView");
    WhenReady([list] { return list->model()->rowCount(list->rootIndex()) >= 2; },
              [&, window, list] {
                for (int i = 0; i < list->model()->rowCount(list->rootIndex()); ++i)
                  listed.push_back(list->model()->index(i, 0, list->rootIndex()).data().toString().toStdString());
                ClickFile(list, "12345.4D1");
                shown.push_back(d.Pane()->ShownText().toStdString());
                Snapshot(*window, "open-dialog");
                window->selectNameFilter(window->nameFilters().last());
                WhenReady([list] { return list->model()->rowCount(list->rootIndex()) >= 3; }, [&, window, list] {
                  ClickFile(list, "notat.txt");
                  shown.push_back(d.Pane()->ShownText().toStdString());
                  window->reject();
                });
              });
  };
  EXPECT_FALSE(dlg.Execute());
  EXPECT_EQ(handled, "4d1");
  EXPECT_EQ(listed, (std::vector<std::string>{"12345.4D1", "67890.4d1"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"Kundefil med 0 blokke", "Husk selvangivelsen"}));
}

}  // namespace
}  // namespace quarel::print::windows
