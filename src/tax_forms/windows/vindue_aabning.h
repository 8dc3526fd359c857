#pragma once
// How the main window's commands open a child window: the one routine every window command calls.
//
// Each input and result window exists at most once, held in one reference of the main window that
// clears itself when the window closes (a QPointer). The command:
//   1. hides the start dialog when it is showing;
//   2. runs the estate check of the window's area, which may refuse (it shows its own refusal);
//   3. shows the busy cursor;
//   4. creates the window when it does not exist (an input window with BeregnLayout's value, see
//      tax_forms/input/layout_vaerdi.h), maximised in the area when AlwaysMax is set;
//   5. restores the window when it is minimised, shows and activates it, and restores the cursor.
//
// Use from a command of the shell:
//
//   QPointer<TfInputVindue> lignInd_;
//   AabnVindue(lignInd_, {.SkjulStartDialog = ..., .BoKontrol = ..., .AlwaysMax = alwaysMax_},
//              [&] { return TfInputVindue::Opret("TfLignInd", ..., BeregnLayout(beregning), this); });

#include <QPointer>
#include <functional>

#include "ui/qt/sdi_main.h"

namespace quarel::tax_forms {

struct VindueKommando {
  std::function<void()> SkjulStartDialog{};
  // The estate check of the window's area in its mode; false stops the command.
  std::function<bool()> BoKontrol{};
  // New input windows open maximised (result windows never do: they pass false).
  bool AlwaysMax = false;
};

namespace detail {
// Steps 1 to 5 on the window reference; opret makes a new window (nullptr: it could not be made).
ui::TfKWSDICh* AabnVindue(ui::TfKWSDICh* eksisterende, const VindueKommando& kommando,
                          const std::function<ui::TfKWSDICh*()>& opret, bool& stoppet);
}  // namespace detail

// The window, existing or new, shown and active; nullptr when the command stopped or the window could
// not be made.
template <class Vindue>
Vindue* AabnVindue(QPointer<Vindue>& vindue, const VindueKommando& kommando, const std::function<Vindue*()>& opret) {
  bool stoppet = false;
  Vindue* nyt = nullptr;
  ui::TfKWSDICh* vist = detail::AabnVindue(
      vindue.data(), kommando,
      [&]() -> ui::TfKWSDICh* {
        nyt = opret();
        return nyt;
      },
      stoppet);
  if (stoppet) return nullptr;
  if (nyt != nullptr) vindue = nyt;
  return vist != nullptr ? vindue.data() : nullptr;
}

}  // namespace quarel::tax_forms
