#pragma once
// The commands of the tax module's main window as data: the command table (menu, item, action,
// caption, shortcut, handler, enabling rule), the registry of its child windows (kind, class, command,
// estate check), the two bytes of the active-window number, and the window and help commands that work
// on them (arranging, closing the active window, the help dispatch). The window (tax_shell/qt) builds
// its menus from the table and runs the handlers by their names.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/help_page.h"

namespace quarel::tax_shell {

struct KommandoPost {
  const char* menu;      // the menu's caption path, "/" between a menu and its sub-menu
  const char* punkt;     // the menu item's name ("" for an action without an item of its own)
  const char* handling;  // the action's name ("" for a plain menu item)
  const char* tekst;     // the caption, as the user sees it (with its "&")
  const char* genvej;    // the shortcut in Qt's portable form, "" for none
  const char* haandtering;
  // The key of the menu state (MenuTilstand) that enables the command; "" when always enabled.
  const char* regel;
};

std::span<const KommandoPost> Kommandotabel();
// The row of an item or action name; nullptr when the table has none.
const KommandoPost* FindKommandoPost(std::string_view navn);
// The name a command is known by: its action's, else its item's.
inline std::string_view KommandoNavn(const KommandoPost& p) { return *p.handling ? p.handling : p.punkt; }

// ---- the child windows

enum class BoTilstand { Ingen, Indtast, Vis, BoRegler };

struct VinduesPost {
  int kind;
  const char* klasse;
  const char* aabnetAf;   // the action or item that opens it
  const char* boOmraade;  // the area of the estate check, "" for none
  BoTilstand bo;
  bool modal;             // foreign income and quick input: shown modally, owner of the help byte
};

std::span<const VinduesPost> Vinduesregister();
const VinduesPost* FindVindue(int kind);

// The focus order after "&Luk aktivt vindue": result windows first, then the input windows.
std::span<const int> FokusRaekkefoelge();
// The kinds "&Luk aktivt vindue" closes: every registered child but the capital explanation (10) and
// the two modal ones.
bool LukkesAfLukAktivt(int kind);

// ---- the active-window number: the first byte names the owner of the help (12 foreign income, 18
// quick input), the second the active child window's kind.

inline std::uint8_t FoersteByte(std::uint16_t nr) { return static_cast<std::uint8_t>(nr & 0xFF); }
inline std::uint8_t AndenByte(std::uint16_t nr) { return static_cast<std::uint8_t>(nr >> 8); }
inline std::uint16_t MedFoersteByte(std::uint16_t nr, std::uint8_t b) {
  return static_cast<std::uint16_t>((nr & 0xFF00) | b);
}
inline std::uint16_t MedAndenByte(std::uint16_t nr, std::uint8_t b) {
  return static_cast<std::uint16_t>((nr & 0x00FF) | (b << 8));
}
// Both bytes the kind, as a child window writes them when it becomes active.
inline std::uint16_t BeggeBytes(std::uint8_t kind) { return static_cast<std::uint16_t>(kind << 8 | kind); }

// ---- window commands

struct Punkt {
  int x = 0;
  int y = 0;
};
// "&Arrangér vinduer": the places of up to 20 forms in screen order: the first and every sixth (6, 12,
// 18) at start, every other one 20 pixels right and down from the one before.
std::vector<Punkt> ArrangerPladser(int antal, Punkt start);

// "&Luk aktivt vindue" after the close: the first kind of the focus order that still exists, nullopt
// when none does.
std::optional<int> FoersteAabneVindue(const std::function<bool(int kind)>& findes);

// ---- help

inline constexpr int kHjaelpKontekst = 1;
inline constexpr int kHjaelpIndhold = 3;
inline constexpr int kHjaelpIndholdEmne = 100000;
inline constexpr int kHjaelpSupport = 11111;
inline constexpr int kHjaelpSidsteNyt = 11000;

// The help of the tax module (HjaelpHaandtering and the help menu's commands).
class HjaelpStyring {
 public:
  // The window of the kind answers a help request: false when it does not exist; otherwise it may
  // set callHelp (it showed its own topic) and answers true.
  std::function<bool(int kind, bool& callHelp)> VindueHjaelp;
  // Is the main window the active form?
  std::function<bool()> HovedvindueAktivt;
  // Shows the topic of the help file.
  std::function<void(const std::string& hjaelpFil, int emne)> VisEmne;
  std::string Brugermappe;

  // The application's help handler on the active-window number, which it may change (the first byte
  // back to 0 after a dispatch while the main window is active). Answers CallHelp afterwards: false
  // once the help was shown here.
  bool HjaelpHaandtering(int kommando, int data, std::uint16_t& aktivtVindueNr, bool callHelp = false);
  // The help file the handler uses for the number.
  std::string HjaelpFil(std::uint16_t aktivtVindueNr) const;
  const std::string& AktuelHjaelpFil() const { return aktuelFil_; }

  // "&Hjælp til ...", "&Support", "Sidste &nyt": the last two skip the dispatch.
  void Indhold(std::uint16_t& aktivtVindueNr);
  void Support(std::uint16_t& aktivtVindueNr);
  void SidsteNyt(std::uint16_t& aktivtVindueNr);
  // A dialog's or window's own help request (its Help button, F1): its topic in the help file of the
  // moment (the foreign one while the foreign-income overview is open), without the dispatch.
  void Emne(int emne, std::uint16_t& aktivtVindueNr) { Undertrykt(emne, aktivtVindueNr); }

 private:
  void Undertrykt(int emne, std::uint16_t& aktivtVindueNr);
  bool undertryk_ = false;
  std::string aktuelFil_;
};

using ui::HjaelpSide;

}  // namespace quarel::tax_shell
