#pragma once
// Texts and figures of the small shared dialogs, without a screen: the box that reports an error nothing
// else handled, the person chooser's captions and the progress dialog's percentage.

#include <optional>
#include <string>

namespace quarel::ui {

// A setting of the shared "Quarel.ini" in the settings folder, trimmed; empty when not set.
std::string QuarelIniSetting(const std::string& section, const std::string& key);

// The support telephone number: [Support] "Telefon" of the shared "Quarel.ini" in the settings folder;
// "ikke oplyst" when the file gives none.
std::string SupportTelefon();

// The text of the unhandled-error box: the message (the part before its first character 0), the
// address where it was raised, and the support telephone number.
std::string ApplicationExceptionText(const std::string& message, const std::string& address,
                                     const std::string& telefon);
// Its title: the application's title followed by "-fejl".
std::string ApplicationExceptionTitle();

// "Person 1  " followed by "(" + text + ")" when the text is not empty.
std::string PersonCaption(int person, const std::string& text);

// value / total x 100 rounded to the nearest integer; nothing when it is above 100 or total is not
// above 0 (the gauge is then left as it is).
std::optional<int> ProgressPercent(double value, double total);

}  // namespace quarel::ui
