/*
 * Four combo boxes for post code, town, municipality name and municipality number follow one
 * another through a shared link. The test types in one box and reads the others, then leaves a box
 * holding an unknown town to see its default return. The expected places and numbers come from the
 * shipped pbk2014.xml, so they depend on that table.
 */
#include <QFormLayout>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "base/postal_data.h"
#include "qt_fixture.h"
#include "ui/qt/postal_combo_boxes.h"
#include "ui/qt/tegnsaet_vagt.h"

namespace quarel::ui {
namespace {

using testutil::WindowTest;

class PostalComboBoxes : public WindowTest {};

// Keeps the list order, so a comparison also checks the sorting.
QStringList ItemsOf(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items.append(box.itemText(i));
  return items;
}

TEST_F(PostalComboBoxes, TypingAPostCodeMovesTheOtherBoxesAndLeavingRestoresTheDefault) {
  base::TPostByKomLink link;
  link.SetXMLFile(std::string(QUAREL_SHIPPED_SETTINGS) + "/pbk2014.xml");
  link.SetAppYear(2014);
  QWidget window;
  auto* layout = new QFormLayout(&window);
  auto* post = new TPostNrBox;
  auto* town = new TByNavnBox;
  auto* name = new TKomNavnBox;
  auto* number = new TKomNrBox;
  layout->addRow("Postnr.", post);
  layout->addRow("By", town);
  layout->addRow("Kommune", name);
  layout->addRow("Kommunenr.", number);
  for (TPostalComboBox* box : {static_cast<TPostalComboBox*>(post), static_cast<TPostalComboBox*>(town),
                               static_cast<TPostalComboBox*>(name), static_cast<TPostalComboBox*>(number)}) {
    box->Box().SetLink(&link);
  }
  link.ActivateLink();
  Activate(window);
  EXPECT_EQ(Feltlaengde(*post->lineEdit()), 4);
  EXPECT_EQ(Feltlaengde(*number->lineEdit()), 3);

  post->setFocus();
  QTest::keyClicks(post, "2000");
  EXPECT_EQ(town->currentText(), "Frederiksberg");
  // Post code 2000 covers two municipalities; the first in the list is chosen, which gives number
  // 147.
  EXPECT_EQ(ItemsOf(*name), (QStringList{"Frederiksberg", "København"}));
  EXPECT_EQ(name->currentText(), "Frederiksberg");
  EXPECT_EQ(number->currentText(), "147");
  EXPECT_EQ(post->currentText(), "2000");

  // A number picked from the list brings its name.
  number->setFocus();
  // Up from 147 reaches 101, so the number list has its own order: the name list puts
  // Frederiksberg before København.
  QTest::keyClick(number, Qt::Key_Up);
  EXPECT_EQ(number->currentText(), "101");
  EXPECT_EQ(name->currentText(), "København");

  town->Box().DefaultValue = "Frederiksberg";
  town->setFocus();
  // The typed text must replace the old town, not be added to it.
  town->lineEdit()->selectAll();
  QTest::keyClicks(town, "Ingensteds");
  EXPECT_EQ(post->currentText(), "");
  EXPECT_EQ(name->count(), 0);
  // Moving the focus away is what brings the default town back, and the town in turn brings back
  // 2000 and its municipality.
  post->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(town->currentText(), "Frederiksberg");
  EXPECT_EQ(post->currentText(), "2000");
  EXPECT_EQ(name->currentText(), "Frederiksberg");

  // link is declared before window and so outlives the boxes; unlinking here happens while both
  // still exist.
  link.UnlinkBoxes();
}

}  // namespace
}  // namespace quarel::ui
