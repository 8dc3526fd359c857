// The two principle dialogs open offscreen on a container of their own; OK stores the choices, and the deferred-tax
// drop-down takes the width of its longest item.

#include "accounting/windows/princip_dialoger.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/user_interaction.h"
#include "ui/qt/kw_buttons.h"
#include "support/isolated_folders.h"

namespace quarel::accounting::windows {
namespace {

// The dialogs work on container_, and a click on OK writes the choices both there and into the
// values ItemDefaults() returns. Those defaults outlive a test, so the fixture copies them before
// registering the settings and puts them back at the end. Messages a dialog shows land in ui_,
// where a test can read them without anyone answering.
class PrincipVinduer : public ::testing::Test {
 protected:
  PrincipVinduer() : gemt_(ItemDefaults()) { RegistrerPRSettings(container_); }
  ~PrincipVinduer() override { ItemDefaults() = gemt_; }
  // Saves a picture only when the environment variable names a folder, which must already exist,
  // since saving does not create it.
  void Foto(QWidget& w, const char* navn) {
    const QByteArray mappe = qgetenv("QUAREL_WINDOW_SHOTS");
    if (!mappe.isEmpty()) w.grab().save(QString::fromUtf8(mappe) + "/" + navn + ".png");
  }

  quarel::testing::IsolatedFolders folders_;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  TAcctDefaults gemt_;
  TPRSettingContainer container_;
};

TEST_F(PrincipVinduer, TheInputPrincipleDialogStoresOnOK) {
  TfPrinStd d(container_);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Inputprincip"));
  QComboBox* akt = d.Kombi("AktPrincip");
  ASSERT_NE(akt, nullptr);
  EXPECT_EQ(akt->currentText(), QStringLiteral("Kursværdi indtastes"));
  akt->setCurrentIndex(0);
  Foto(d, "inputprincip");
  d.bnxOK()->click();
  EXPECT_EQ(container_.Get<TIntegerSetting>("AktInput").GetValue(), 0);
  // The container stores the index 0, while the defaults hold 1 for the same choice: the two do
  // not use the same numbers.
  EXPECT_EQ(ItemDefaults().AktInput, 1);
}

TEST_F(PrincipVinduer, TheValuationDialogHoldsThePercentageAndWidensItsDropDown) {
  TfStdVurd d(container_);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.Procent(0)->text(), QStringLiteral("53"));
  QComboBox* uds = d.Kombi("UdsVurd");
  ASSERT_NE(uds, nullptr);
  ASSERT_EQ(uds->count(), 5);
  uds->setFocus();
  // Pending events are handled first, so that the effects of the focus change are in place when
  // the width is read.
  QApplication::processEvents();
  int laengst = 0;
  for (int i = 0; i < uds->count(); ++i)
    laengst = std::max(laengst, uds->fontMetrics().horizontalAdvance(uds->itemText(i)));
  // A scroll bar takes room only when the list has more items than it shows at once. With a
  // longest text of 200 pixels, no scroll bar and a box of 150, the list must be 210 wide.
  const int tillaeg = uds->count() > uds->maxVisibleItems() ? uds->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  EXPECT_EQ(uds->view()->minimumWidth(), std::max(uds->width(), laengst + tillaeg + 10));
  EXPECT_GE(uds->view()->minimumWidth(), uds->width());
  Foto(d, "vurderingsprincip");

  d.Procent(0)->setText(QStringLiteral("120"));
  d.bnxOK()->click();
  // Stops here if no message came, as shown[0] would not exist.
  ASSERT_FALSE(ui_.shown.empty());
  EXPECT_EQ(ui_.shown[0].text, "Skatteprocenten kan ikke være højere end 100");
  // The 120 is cut to 100 and still stored, as text in the container and as a number in the
  // defaults.
  EXPECT_EQ(container_.Get<TStringSetting>("UdsSkatPctNuAar").GetValue(), "100");
  EXPECT_EQ(ItemDefaults().UdsSkatPctNuAar, 100);
}

}  // namespace
}  // namespace quarel::accounting::windows
