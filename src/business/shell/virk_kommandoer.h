#pragma once
// The business module's main-window commands as data: the menu tree (menu
// caption path, item name, caption, shortcut, help topic) that the window
// builds its menus from, and the register of the screens that the commands
// open. A screen comes with its own window and registers its opener; a command
// whose screen is not registered stays disabled.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "business/virk_modul.h"

namespace quarel::business::shell {

class VirkHoved;

struct VirkKommando {
  const char* menu;    // "&Beregninger/&Simulering" for a sub-menu
  const char* navn;    // the item's name; "" for a separator
  const char* tekst;   // the caption, with its "&"
  const char* genvej;  // the shortcut in Qt's portable form, "" for none
  int hjaelp;          // the help topic of the menu or item, 0 for none
  const char* hint;    // the tool button's hint, "" when the command has none
};

// The menus in menu-bar order, each followed by its items; an entry without a
// name is the menu's own help topic, or a separator when it has none. The
// window's own items (print, printer choice, calculator, window list, system
// information, about) stand where the window framework has them.
std::span<const VirkKommando> VirkKommandotabel();
const VirkKommando* FindVirkKommando(std::string_view navn);

// The two kinds of help request of the main window: F1 asks for the context,
// the help menu and the tool button for the contents.
inline constexpr int kKontekstAnmodning = 1;
inline constexpr int kIndholdAnmodning = 3;

// The help topics of the module's help menu.
inline constexpr int kHjaelpIndhold = 110;
inline constexpr int kHjaelpSidsteNyt = 6;
inline constexpr int kHjaelpSupport = 11;

// The screens the commands open (modal for a disposition: true for OK).
using SkaermAabner = std::function<bool(VirkHoved& hoved, Personer personer)>;
void RegistrerSkaerm(const std::string& kommando, SkaermAabner aabner);
void FjernSkaerm(const std::string& kommando);
const SkaermAabner* FindSkaerm(const std::string& kommando);

}  // namespace quarel::business::shell

#include "ui/core/about_info.h"

namespace quarel::business::shell {

// The about box of the module: its own line first, then the tax module, the
// accounting module and the securities program, each when its program file is
// there.
ui::TAboutInfo VirkOmInfo(std::function<void()> systemInformation);

}  // namespace quarel::business::shell
