#pragma once
// The accounting module's main-window commands as data: the menu tree (menu caption path, item name,
// caption, shortcut, help topic) that the window builds its menus from, and the tool strip in its order.
// The window framework's own items (print, preview, printer choice, calculator, window menu, system
// information, about) are named by their framework names.

#include <span>
#include <string>
#include <string_view>

#include "ui/core/about_info.h"

namespace quarel::accounting {

struct PRKommando {
  const char* menu;    // "&Rediger/V&ærdipapirer" for a sub-menu
  const char* navn;    // the item's name; "" for a separator
  const char* tekst;   // the caption, with its "&"
  const char* genvej;  // the shortcut in Qt's portable form, "" for none
  int hjaelp;          // the help topic, 0 for none
};

// The menus in menu-bar order, each with its items.
std::span<const PRKommando> PRKommandotabel();
const PRKommando* FindPRKommando(std::string_view navn);

// The tool strip: a command's name and its hint; a name "" is a separator.
struct PRVaerktoej {
  const char* navn;
  const char* hint;
  const char* maerke;  // the button's drawn mark
  const char* ikon;    // the freedesktop icon of a standard command, nullptr for none
};
std::span<const PRVaerktoej> PRVaerktoejslinje();

// The help topics of the help menu and the system information.
inline constexpr int kPRHjaelpSupport = 9;
inline constexpr int kPRHjaelpSidsteNyt = 11002;
inline constexpr int kPRHjaelpSystemInfo = 5700;
inline constexpr int kPRHjaelpIndhold = 1;

// The about box: the module's own line, then the tax module, the business module and the accounting
// module, each when its program file is there.
ui::TAboutInfo PROmInfo(std::function<void()> systemInformation);

}  // namespace quarel::accounting
