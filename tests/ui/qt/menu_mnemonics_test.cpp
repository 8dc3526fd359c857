/*
 * Menu captions must not share a keyboard letter, and this is checked first on plain strings, then
 * on a live menu. A table of caption lists runs through UniqueMnemonics, and MnemonicOf reads the
 * letter back from single captions. The menu test emits aboutToShow itself, so the letters are
 * mended without a popup being opened.
 */
#include "ui/qt/menu_mnemonics.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <set>

#include "qt_fixture.h"

namespace quarel::ui {
namespace {

QStringList L(std::initializer_list<const char*> captions) {
  QStringList out;
  for (const char* c : captions) out << QString::fromUtf8(c);
  return out;
}

// Earlier captions win: with L held by "&Luk kunde", "&Lommeregner..." moves to its o. When every
// letter is taken the mark is dropped, as for the second "&Ab" once a and b are used.
TEST(MenuMnemonics, ClashingCaptionsTakeAFreeLetterAndTheOthersKeepTheirs) {
  const struct {
    const char* navn;
    QStringList ind, ud;
  } tilfaelde[] = {
      {"unique letters stay", L({"&Åben", "&Luk", "&Gem"}), L({"&Åben", "&Luk", "&Gem"})},
      {"the later of two takes a letter no other has", L({"&Luk kunde", "&Lommeregner...", "&Afslut"}),
       L({"&Luk kunde", "L&ommeregner...", "&Afslut"})},
      {"a word's start before a letter inside a word", L({"&Ret", "&Regnskab og moms"}),
       L({"&Ret", "Regnskab &og moms"})},
      // "Supplerende" clashes with "Skiftet bo" on o; it must not take the t that "Betalte" was written with.
      {"a letter another caption was written with is not taken",
       L({"Skiftet b&o", "Supplerende &oplysninger til selvangivelse", "Be&talte skatter"}),
       L({"Skiftet b&o", "&Supplerende oplysninger til selvangivelse", "Be&talte skatter"})},
      {"only the first of two marks counts", L({"F&jern afhængighed af V&ærdipapirmodul"}),
       L({"F&jern afhængighed af Værdipapirmodul"})},
      {"a caption without a mark keeps none", L({"&Send", "Send fil..."}), L({"&Send", "Send fil..."})},
      {"letters before digits", L({"&Delår", "&Dage § 14"}), L({"&Delår", "D&age § 14"})},
      {"a written ampersand stays", L({"&Kopiér && sæt ind", "&Kasse"}), L({"&Kopiér && sæt ind", "K&asse"})},
      {"no free letter: no mark", L({"&Ab", "&Ba", "&Ab"}), L({"&Ab", "&Ba", "Ab"})},
  };
  for (const auto& t : tilfaelde) EXPECT_EQ(UniqueMnemonics(t.ind), t.ud) << t.navn;
  EXPECT_EQ(MnemonicOf(QStringLiteral("Lo&mmeregner")), QLatin1Char('m'));
  // "&&" is a written ampersand, so the search passes over it and finds the l.
  EXPECT_EQ(MnemonicOf(QStringLiteral("Ære && Ø&l")), QLatin1Char('l'));
  EXPECT_TRUE(MnemonicOf(QStringLiteral("Send fil")).isNull());
}

class MenuMnemonicsWindow : public testutil::WindowTest {};

TEST_F(MenuMnemonicsWindow, AMenuKeepsItsLettersUniqueAsItsItemsChange) {
  QMenu menu;
  menu.addAction(QStringLiteral("&Luk kunde"));
  // Called while the menu has one item, so the items added below must be covered too.
  KeepMnemonicsUnique(&menu);
  QAction* lommeregner = menu.addAction(QStringLiteral("&Lommeregner"));
  QAction* skjult = menu.addAction(QStringLiteral("&Afslut"));
  skjult->setVisible(false);
  // A caption set after the menu was built is mended when the menu opens.
  emit menu.aboutToShow();
  EXPECT_EQ(lommeregner->text(), QStringLiteral("L&ommeregner"));
  // This brings back the clash with "&Luk kunde", so a second opening has to mend it again.
  lommeregner->setText(QStringLiteral("&Luk alle"));
  emit menu.aboutToShow();
  std::set<QChar> brugt;
  for (QAction* a : menu.actions()) {
    if (a->isVisible()) {
      // insert reports false for a letter already used. Two visible captions without a mark would
      // fail as well, since both give the null character.
      EXPECT_TRUE(brugt.insert(MnemonicOf(a->text())).second) << a->text().toStdString();
    }
  }
}

}  // namespace
}  // namespace quarel::ui
