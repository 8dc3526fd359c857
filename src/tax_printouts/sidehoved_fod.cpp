/*
 * Connects the user's header and footer definition files with the printouts, both for editing them
 * and for printing them. Printing has two stages: sections are first added with markers such as
 * "#CHEADER4#c" in their cells, and HovedFodKodeTekstFraFiler later turns each marker code into
 * text for a given page. The two stages share the numbering of nine cells, three to a line, and
 * the style names from HovedFodStil. The line styles must be on the writer before the sections
 * that use them are added.
 */
#include "tax_printouts/sidehoved_fod.h"

#include <array>
#include <memory>

#include "customer_data/system_opsaetning.h"
#include "platform/folders.h"
#include "print/dynamic_hi_print.h"
#include "print/prt_he_fo.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/std_skat_kode_parser.h"

namespace quarel::tax_printouts {

namespace {

// Side 0 is the first page and side 1 the other pages, each with its own choice of lines and its
// own place in the document. Both use the same marker numbers; the page number decides later which
// side's text is fetched.
void TilfoejLinjer(TSektionsSkriver& skriver, print::TPrintDlg& definition, bool hoved) {
  const char* marker = hoved ? "HEADER" : "FOOTER";
  for (int side = 0; side <= 1; ++side) {
    std::array<bool, 3> medtag{};
    definition.GetIncludeLines(side, medtag);
    const bool foerste = side == 0;
    const std::uint8_t sted = hoved ? (foerste ? stedFoersteSidehoved : stedSidehoved)
                                    : (foerste ? stedFoersteSidefod : stedSidefod);
    for (int linje = 1; linje <= 3; ++linje) {
      if (!medtag[static_cast<std::size_t>(linje - 1)]) continue;
      std::vector<std::string> celler;
      for (int c = 1; c <= 3; ++c) celler.push_back("#C" + std::string(marker) + std::to_string((linje - 1) * 3 + c) + "#c");
      skriver.AddSection(sted, HovedFodStil(hoved, foerste, linje), celler, 2);
    }
  }
}

// The codes the tax module offers in the editor, in its own order; the section name means nothing to its
// printouts.
const std::vector<std::pair<std::string, bool>>& TilbudteKoder() {
  static const std::vector<std::pair<std::string, bool>> koder = {
      {"Cpr-nummer person 1", true}, {"Cpr-nummer person 2", true}, {"Cpr-numre", true},
      {"Dato", true},                {"Firmaemail", true},          {"Firmafax", true},
      {"Firmanavn", true},           {"Firmatelefon", true},        {"Firmaadresse 1", true},
      {"Firmaadresse 2", true},      {"Klokken", true},             {"Kundenavn 1", true},
      {"Kundenavn 2", true},         {"Kundenavne", true},          {"Kundenummer", true},
      {"Løbenummer", true},          {"Løbenummer tekst", true},    {"Programnavn", true},
      {"Side", true},                {"Sider ialt", true},          {"Sektionsnavn", false}};
  return koder;
}

}  // namespace

std::string SidehovedFil(const std::string& mappe, std::uint8_t sprog) {
  return mappe + (sprog == 1 ? "/HeadUK2014.dat" : "/HeadDK2014.dat");
}

std::string SidefodFil(const std::string& mappe, std::uint8_t sprog) {
  return mappe + (sprog == 1 ? "/FootUK2014.dat" : "/FootDK2014.dat");
}

// As a default argument this is evaluated anew at each call, so a change of IndstillingsMappe
// takes effect at the next one.
std::string SidehovedFodMappe() {
  return customer_data::IndstillingsMappe.empty() ? platform::settingsFolder() : customer_data::IndstillingsMappe;
}

bool RedigerSidehovedFod(bool hoved, std::uint8_t sprog, const std::string& indstillingsMappe) {
  // The header's or the footer's own kind: its tabs carry their captions.
  print::TPrintHeaderDlg top;
  print::TPrintFooterDlg bund;
  // The cast gives both branches the base type; the two dialog classes could not otherwise meet in
  // one conditional expression. The reference stays valid because both dialogs live until the
  // function returns.
  print::TPrintDlg& definition = hoved ? static_cast<print::TPrintDlg&>(top) : bund;
  const bool engelsk = sprog == 1;
  definition.FileName = hoved ? SidehovedFil(indstillingsMappe, sprog) : SidefodFil(indstillingsMappe, sprog);
  definition.DialogCaption = std::string(hoved ? "Definition af toptekster, " : "Definition af bundtekster, ") +
                             (engelsk ? "Engelsk" : "Dansk");
  definition.HelpContext = hoved ? 4500 : 4550;
  definition.ReadCodeList(TilbudteKoder());
  // The kind decides between filled and empty defaults, the language only between the UK and DK
  // variants. FileName is set above, before any of these calls.
  if (hoved && engelsk)
    definition.IndlaesMedStandardUK();
  else if (hoved)
    definition.IndlaesMedStandardDK();
  else if (engelsk)
    definition.IndlaesMedTomStandardUK();
  else
    definition.IndlaesMedTomStandardDK();
  return definition.Execute();
}

void SikrSidehovedFodFiler(const std::string& indstillingsMappe) {
  for (const std::uint8_t sprog : {std::uint8_t{0}, std::uint8_t{1}})
    print::SikrStandardHovedFod(SidehovedFil(indstillingsMappe, sprog), SidefodFil(indstillingsMappe, sprog),
                                sprog == 1);
}

std::string HovedFodStil(bool hoved, bool foersteSide, int linje) {
  return std::string(foersteSide ? "FP" : "RP") + (hoved ? "HeaderLine" : "FooterLine") + std::to_string(linje);
}

// Expects the line styles to be on the writer already; unlike OpsaetSidehovedFodFraFiler it
// defines none and does not create a missing file itself.
void TilfoejSidehovedSektioner(TSektionsSkriver& skriver, const std::string& mappe, std::uint8_t sprog) {
  print::TPrintHeaderDlg definition;
  definition.FileName = SidehovedFil(mappe, sprog);
  skriver.AddBlankSection(stedKropNyTabel, 0.1, 0);
  skriver.AddBlankSection(stedSidehoved, 0.1, 0);
  TilfoejLinjer(skriver, definition, true);
}

void TilfoejSidefodSektioner(TSektionsSkriver& skriver, const std::string& mappe, std::uint8_t sprog) {
  print::TPrintFooterDlg definition;
  definition.FileName = SidefodFil(mappe, sprog);
  TilfoejLinjer(skriver, definition, false);
}

// The language moves to the last place in the call below, where it has a default of 0; leaving it
// out would compile and give Danish codes.
std::string HovedFodKodeTekst(const std::string& kode, const std::string& mappe, std::uint8_t sprog,
                              std::uint16_t side, std::uint16_t sider) {
  return HovedFodKodeTekstFraFiler(kode, SidehovedFil(mappe, sprog), SidefodFil(mappe, sprog), side, sider, sprog);
}

std::string HovedFodKodeTekstFraFiler(const std::string& kode, const std::string& hovedFil, const std::string& fodFil,
                                      std::uint16_t side, std::uint16_t sider, std::uint8_t sprog) {
  const bool hoved = kode.size() == 7 && kode.compare(0, 6, "HEADER") == 0;
  const bool fod = kode.size() == 7 && kode.compare(0, 6, "FOOTER") == 0;
  // The length test comes first, so kode[6] is read only when it exists. "HEADER0", "HEADER10" and
  // "header1" all come back unchanged.
  if ((!hoved && !fod) || kode[6] < '1' || kode[6] > '9') return kode;
  std::unique_ptr<print::TPrintDlg> definition;
  if (hoved)
    definition = std::make_unique<print::TPrintHeaderDlg>();
  else
    definition = std::make_unique<print::TPrintFooterDlg>();
  definition->FileName = hoved ? hovedFil : fodFil;
  // "FOOTER5" on page 3 asks the footer file for cell 5 of side 1, the other pages; page 1 asks
  // for side 0. The page count goes before the page number here, the reverse of this function's
  // own parameters, and as both have the same type the compiler would not notice a swap.
  return UdskriftHovedTekst(*definition, side > 1 ? 1 : 0, kode[6] - '0', nullptr, sider, side, sprog);
}

// The order matters: missing files get their defaults before the definitions are used, and the
// line styles of both files are defined before any section refers to them.
void OpsaetSidehovedFodFraFiler(print::THiPrintNT& skriver, const std::string& hovedFil, const std::string& fodFil) {
  THiPrintSkriver adapter(skriver);
  print::SikrStandardHovedFod(hovedFil, fodFil);
  print::TPrintHeaderDlg hoved;
  hoved.FileName = hovedFil;
  print::TPrintFooterDlg fod;
  fod.FileName = fodFil;
  for (print::TPrintDlg* definition : {static_cast<print::TPrintDlg*>(&hoved), static_cast<print::TPrintDlg*>(&fod)}) {
    // A new builder for each definition keeps the header's line styles apart from the footer's;
    // both end up on the same writer.
    print::TDynamicHiPrint bygger(&skriver);
    std::string foerste, oevrige;
    print::HeaderFooterToLineDefs(*definition, bygger, foerste, oevrige);
    bygger.DefineSections();
  }
  adapter.AddBlankSection(stedKropNyTabel, 0.1, 0);
  adapter.AddBlankSection(stedSidehoved, 0.1, 0);
  TilfoejLinjer(adapter, hoved, true);
  TilfoejLinjer(adapter, fod, false);
}

}  // namespace quarel::tax_printouts
