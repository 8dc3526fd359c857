// The business module's own "Systemopsætning".

#include "business/windows/virk_dialoger.h"

#include <gtest/gtest.h>

#include <QCheckBox>

#include "platform/application.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "ui/qt/kw_buttons.h"

namespace quarel::business {
namespace {

// Opens the setup dialog twice on the same folders and reads the stored settings with Laes() after
// each, so that OK is seen to write and Cancel to leave the store alone.
TEST(VirkSystemSetup, OKStoresBothBoxesAndTheNextOpeningShowsThem) {
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  platform::setApplicationTitle("Quarel:Zori 2014 Virksomhedsmodul");
  {
    TfSystemSetup d;
    EXPECT_EQ(d.windowTitle().toStdString(), "Systemopsætning");
    EXPECT_FALSE(d.chkAutoEnter()->isChecked());
    EXPECT_FALSE(d.chkAlwaysMax()->isChecked());
    d.chkAlwaysMax()->setChecked(true);
    d.show();
    d.bnxOK()->click();
  }
  const shell::VirkIndstillinger v = shell::VirkIndstillinger::Laes();
  EXPECT_FALSE(v.AutoEnter);
  EXPECT_TRUE(v.AlwaysMax);
  {
    // A new dialog object has to fetch its boxes from the store, as the first one is destroyed.
    TfSystemSetup d;
    EXPECT_TRUE(d.chkAlwaysMax()->isChecked());
    // Cancel stores nothing.
    d.chkAutoEnter()->setChecked(true);
    d.show();
    d.bnxCancel()->click();
  }
  // The box was ticked before Cancel, so true here would mean that the tick was stored.
  EXPECT_FALSE(shell::VirkIndstillinger::Laes().AutoEnter);
  EXPECT_TRUE(ui.shown.empty());
  platform::setApplicationTitle("");
}

}  // namespace
}  // namespace quarel::business
