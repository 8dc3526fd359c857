// "System" > "Stihenvisninger..." as the user meets it: the folder chooser that "Gennemse..." opens shows
// the folder it starts in.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <filesystem>
#include <string>

#include "customer_data/system_opsaetning.h"
#include "e2e_miljoe.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using Stihenvisninger = E2E;

// The folder of the index lies inside what the tree shows.
bool IVisning(const QTreeView& trae, const QModelIndex& i) {
  const QRect r = trae.visualRect(i);
  const QRect vindue = trae.viewport()->rect();
  return i.isValid() && !r.isEmpty() && r.top() >= 0 && r.bottom() <= vindue.bottom() && r.left() >= 0 &&
         r.left() < vindue.right();
}

TEST_F(Stihenvisninger, TheFolderChooserShowsTheDataFolderItStartsIn) {
  Start();
  const std::string data = customer_data::Stier.DataSti;
  ASSERT_TRUE(fs::is_directory(data)) << data;
  // Folders that sort before the data folder's own, beside it and beside its parent, so that it lies many
  // rows below the top of the tree.
  const fs::path dataSti(data);
  for (int i = 0; i < 30; ++i) {
    fs::create_directories(dataSti.parent_path().parent_path() / ("Aa" + std::to_string(100 + i)));
    fs::create_directories(dataSti.parent_path() / ("Aa" + std::to_string(100 + i)));
  }
  haand.Maaske("Kunden skal lukkes", [](QWidget& d) { Knap(d, "Ja")->click(); });

  bool vist = false, blevIVisning = false, stadigIVisning = false;
  std::string valgt, sat;
  haand.Goer("Vælg bibliotek", [&](QWidget& d) {
    vist = true;
    auto* trae = d.findChild<QTreeView*>(QStringLiteral("DirectoryListBox1"));
    ASSERT_NE(trae, nullptr);
    auto* model = qobject_cast<QFileSystemModel*>(trae->model());
    ASSERT_NE(model, nullptr);
    valgt = model->filePath(trae->currentIndex()).toStdString();
    // The tree reads its folders after it is shown: the rows beside the data folder and its parent come
    // in meanwhile.
    const QPersistentModelIndex i(trae->currentIndex());
    const QPersistentModelIndex foraelder(i.parent());
    EXPECT_TRUE(VentTil("the folders beside the data folder and its parent read",
                        [&] { return model->rowCount(foraelder) > 30 && model->rowCount(foraelder.parent()) > 30; }));
    blevIVisning = VentPaa([&] { return IVisning(*trae, i); }, 5'000);
    Koer(300);
    stadigIVisning = IVisning(*trae, i);
    if (!stadigIVisning)
      std::printf("the data folder at %d..%d of a view 0..%d high, scrolled to %d\n", trae->visualRect(i).top(),
                  trae->visualRect(i).bottom(), trae->viewport()->rect().bottom(), trae->verticalScrollBar()->value());
    if (d.isVisible()) Knap(d, "OK")->click();
  });
  haand.Goer("Vedligeholdelse af stihenvisninger", [&](QWidget& d) {
    d.findChild<QPushButton*>(QStringLiteral("Hent1Btn"))->click();
    sat = d.findChild<QComboBox*>(QStringLiteral("coData"))->currentText().toStdString();
    Knap(d, "Annuller")->click();
  });
  Vaelg({"System", "Stihenvisninger..."});
  EXPECT_TRUE(VentPaaSvar("Vedligeholdelse af stihenvisninger"));
  ASSERT_TRUE(vist) << SeteDialoger(haand);
  EXPECT_EQ(valgt, data) << "the chooser starts in the data folder";
  EXPECT_TRUE(blevIVisning) << "the chooser's folder, the data folder, is out of sight in its tree";
  EXPECT_TRUE(stadigIVisning) << "the data folder went out of sight";
  EXPECT_EQ(sat, data) << "OK chooses the folder shown";
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
