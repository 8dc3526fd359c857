#pragma once
// The four plain message boxes of the business module. Texts use "_" for a line break. The cursor is the
// program's affair: its interaction shows the arrow while a box is open and puts a busy cursor back after.

#include <string_view>

namespace quarel::business {

// Yes and No; true for Yes (also what a run without a user takes).
bool BekraeftJaNej(std::string_view tekst);
void VisAdvarsel(std::string_view tekst);
void VisInformation(std::string_view tekst);
void VisFejl(std::string_view tekst);

}  // namespace quarel::business
