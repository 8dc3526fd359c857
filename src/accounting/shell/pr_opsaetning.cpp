#include "accounting/shell/pr_opsaetning.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "accounting/shell/pr_start.h"
#include "base/texts.h"
#include "platform/folders.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {

namespace {

bool Bool(TPRSettingContainer& c, const char* navn) { return c.Get<TBooleanSetting>(navn).GetValue(); }

std::string Filnavn(const std::string& s) {
  const std::size_t i = s.find_last_of("/\\");
  return i == std::string::npos ? s : s.substr(i + 1);
}

bool HelTal(const std::string& tekst, int& n) {
  const std::string t = base::TrimBlanks(tekst);
  const char* b = t.data();
  const char* e = b + t.size();
  if (b != e && *b == '+') ++b;
  const auto r = std::from_chars(b, e, n);
  return b != e && r.ec == std::errc() && r.ptr == e;
}

}  // namespace

PRSystemOpsaetning PRSystemOpsaetning::Laes(TPRSettingContainer& c) {
  PRSystemOpsaetning o;
  o.AlwaysMax = Bool(c, "AlwaysMax");
  o.VisLastYearColumns = Bool(c, "VisLastYearColumns");
  o.VisIDColumns = Bool(c, "VisIDColumns");
  o.VisBilagColumns = Bool(c, "VisBilagColumns");
  o.VisNoteColumns = Bool(c, "VisNoteColumns");
  o.AutoEnter = Bool(c, "AutoEnter");
  o.VisHint = Bool(c, "VisHint");
  o.KursDecimal = std::to_string(c.Get<TIntegerSetting>("VPapirSpecDec").GetValue());
  o.DefaultIndName = Filnavn(c.Get<TStringSetting>("DefaultIndName").GetValue());
  o.DefaultForName = Filnavn(c.Get<TStringSetting>("DefaultForName").GetValue());
  o.DefaultKapName = Filnavn(c.Get<TStringSetting>("DefaultKapName").GetValue());
  o.Tekstbehandlere = accounting::Tekstbehandlere();
  const std::string valgt = c.Get<TStringSetting>("WordProcessor").GetValue();
  for (std::size_t i = 0; i < o.Tekstbehandlere.size(); ++i)
    if (o.Tekstbehandlere[i] == valgt) o.ValgtTekstbehandler = static_cast<int>(i);
  o.BaggrundExAar = c.Get<TIntegerSetting>("BaggrundExAar").GetValue();
  return o;
}

void PRSystemOpsaetning::Gem(TPRSettingContainer& c, const std::string& definitionsMappe) {
  c.Get<TBooleanSetting>("VisHint").SetValue(VisHint);
  c.Get<TBooleanSetting>("AlwaysMax").SetValue(AlwaysMax);
  c.Get<TBooleanSetting>("AutoEnter").SetValue(AutoEnter);
  c.Get<TBooleanSetting>("VisLastYearColumns").SetValue(VisLastYearColumns);
  c.Get<TBooleanSetting>("VisIDColumns").SetValue(VisIDColumns);
  c.Get<TBooleanSetting>("VisBilagColumns").SetValue(VisBilagColumns);
  c.Get<TBooleanSetting>("VisNoteColumns").SetValue(VisNoteColumns);
  int n = 4;
  if (!HelTal(KursDecimal, n)) n = 4;
  c.Get<TIntegerSetting>("VPapirSpecDec").SetValue(n);
  const auto definition = [&](const char* navn, const std::string& tekst) {
    std::error_code ec;
    const std::string fil = Filnavn(tekst);
    const bool findes = !fil.empty() && std::filesystem::is_regular_file(
                                            platform::resolvePathCase(platform::joinPath(definitionsMappe, fil)), ec);
    c.Get<TStringSetting>(navn).SetValue(findes ? fil : std::string());
  };
  definition("DefaultIndName", DefaultIndName);
  definition("DefaultForName", DefaultForName);
  definition("DefaultKapName", DefaultKapName);
  if (!Tekstbehandlere.empty()) {
    if (ValgtTekstbehandler < 0 || ValgtTekstbehandler >= static_cast<int>(Tekstbehandlere.size()))
      ValgtTekstbehandler = 0;
    c.Get<TStringSetting>("WordProcessor").SetValue(Tekstbehandlere[static_cast<std::size_t>(ValgtTekstbehandler)]);
  }
  c.Get<TIntegerSetting>("BaggrundExAar").SetValue(BaggrundExAar);
}

std::string KontrollerKursDecimal(const std::string& tekst) {
  std::string t = tekst;
  int n = 0;
  const auto advar = [](const char* s) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(), s);
  };
  if (!HelTal(t, n) || n == 999) {
    t = "4";
    advar("Antal decimaler skal være mellem 0 og 4");
  }
  if (!HelTal(t, n)) n = 0;
  if (n >= 5) {
    t = "4";
    advar("Antal decimaler kan ikke være højere end 4");
  } else if (n < 0) {
    t = "0";
    advar("Antal decimaler kan ikke være mindre end 0");
  }
  return t;
}

std::string DefinitionsMappe(const std::string& programMappe) {
  std::string m = programMappe;
  while (m.size() > 1 && (m.back() == '/' || m.back() == '\\')) m.pop_back();
  return platform::joinPath(m, "PrintDef");
}

int GraaTone(int position) { return static_cast<int>(std::lround(255.0 - position * 10 * 2.55)); }

}  // namespace quarel::accounting
