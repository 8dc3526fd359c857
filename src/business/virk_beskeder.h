#pragma once
// The four plain message boxes of the business module. Texts use "_" for a line break. The cursor is the
// program's affair: its interaction shows the arrow while a box is open and puts a busy cursor back after.
// The boxes are the module's own (KwMessageDlg, captioned by their kind), which the module's windows install;
// without it (a run without a screen, the logic's tests) the program's user interaction shows them.

#include <functional>
#include <string>
#include <string_view>

#include "platform/user_interaction.h"

namespace quarel::business {

// The kinds of the module's own box, each its caption: "Advarsel", "Fejl", "Information", "Bekræft".
enum class BeskedArt { Advarsel, Fejl, Information, Bekraeft };
// The box with the text (line breaks in place), its kind and its buttons; the answer of the button pressed.
using BeskedBoks = std::function<platform::Answer(const std::string& tekst, BeskedArt art, unsigned knapper)>;
// Installs the module's own box; an empty one restores the program's interaction.
void SaetBeskedBoks(BeskedBoks boks);

// Yes and No; true for Yes (also what a run without a user takes).
bool BekraeftJaNej(std::string_view tekst);
void VisAdvarsel(std::string_view tekst);
void VisInformation(std::string_view tekst);
void VisFejl(std::string_view tekst);

}  // namespace quarel::business
