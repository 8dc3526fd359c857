#pragma once
// The shared routines of the input windows: the nine columns of an input table and their headings, the
// visible columns of a layout value, the row records (attributes, rounded copy of the field block, label),
// the cell open/close family, the cell colours and access, the amount drop, the sub-specification boxes,
// the row labels, the amount cells, the date warnings and the list look-ups. None keeps state of its own.
//
// Columns: 0 the caption, 1 the field number, 2 person 1's sub-specification box, 3 and 4 person 1's
// part-year and whole-year amount, 5 person 2's box, 6 and 7 person 2's amounts, 8 the box number of the
// official form (" Rb."). The four amount cells of a row are numbered 1 to 4 (columns 3, 4, 6, 7) and are
// the four cells of the field's 48-byte block in the same order.
//
// Layout value: the byte the main window gives each input window (BeregnLayout). Value mod 8 chooses the
// amount columns: 0 one person (3), 1 one person with part-year (3, 4), 2 two persons (3, 6), 3 both
// part-year (3, 4, 6, 7), 4 person 2 part-year (3, 6, 7), 5 person 1 part-year (3, 4, 6); 6 and 7 leave the
// columns as they are. 8 and above (final tax) adds column 8.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "customer_data/beloeb_blok.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {

using ui::TColor;

inline constexpr int kKolTekst = 0;
inline constexpr int kKolFelt = 1;
inline constexpr int kKolBoks1 = 2;
inline constexpr int kKolP1Del = 3;
inline constexpr int kKolP1Hel = 4;
inline constexpr int kKolBoks2 = 5;
inline constexpr int kKolP2Del = 6;
inline constexpr int kKolP2Hel = 7;
inline constexpr int kKolRb = 8;
inline constexpr int kInputKolonner = 9;

// Widths the windows give the columns.
inline constexpr int kFeltBredde = 32;
inline constexpr int kBoksBredde = 15;
inline constexpr int kBeloebsBredde = 90;

// Cell colours of the rows.
inline constexpr TColor kAabenFarve = 0xFFFFFF;
inline constexpr TColor kLukketFarve = 0xC0C0C0;
inline constexpr TColor kOverfoertFarve = 0x808080;
inline constexpr TColor kOverfoertFontFarve = 0xFFFFFF;
inline constexpr TColor kTekstRaekkeFontFarve = 0x800000;

enum class RaekkeArt : std::uint8_t {
  Beloeb = 1,     // amount row: the cells are open
  Lukket = 2,     // closed (computed) row
  Overfoert = 3,  // amounts that came from the accounting module: grey, closed
  Tekst = 4,      // text (heading) row: bold caption, cells closed
};

// Sub-specification flag of a person (box state): 0 no lines, 1 the field has specification lines, 2 no
// sub-specification for the row (no box).
inline constexpr std::uint8_t kIngenLinjer = 0;
inline constexpr std::uint8_t kHarLinjer = 1;
inline constexpr std::uint8_t kIngenUnderspec = 2;

// The attributes of a row: its kind, the persons' sub-specification flags and per amount cell (1 to 4,
// index 0 to 3) whether it is open or closed and its colour, and the row's font colour.
struct RaekkeAttributter {
  RaekkeArt Art = RaekkeArt::Beloeb;
  std::array<std::uint8_t, 2> Underspec{};  // person 1, person 2
  std::array<std::uint8_t, 4> Aaben{};
  std::array<std::uint8_t, 4> Lukket{};
  std::array<TColor, 4> Farve{};
  TColor FontFarve = 0;

  bool operator==(const RaekkeAttributter&) const = default;
};

// The label of a row: the caption (at most 255 characters), the field-number text and the " Rb." text
// (at most 7 characters each).
struct RaekkeEtiket {
  std::string Tekst;
  std::string FeltTekst;
  std::string RbTekst;

  bool operator==(const RaekkeEtiket&) const = default;
};
inline constexpr std::size_t kEtiketTegn = 255;
inline constexpr std::size_t kFeltTekstTegn = 7;

// The field block of a row as the window holds it (the copy it compares with, and the one it shows).
using FeltKopi = customer_data::Blok48;

using KolonneOverskrifter = std::array<std::string, kInputKolonner>;
// The headings of the nine columns: " Felt", " Person 1", " 1: Helår", " Person 2", " 2: Helår", " Rb.";
// the caption and box columns have none.
void InitKolonneOverskrifter(KolonneOverskrifter& overskrifter);

// ---- columns

// The amount cell (1 to 4) of a table column; 0 for a column without an amount.
int CelleNr(int kolonne);
// 2 for the whole-year columns 4 and 7, else 1.
int KolonneNrForTabelKolonne(int kolonne);
// 2 for person 2's columns 6 and 7, else 1.
int PersonForTabelKolonne(int kolonne);
// The table column of a person's amount column (1 part-year, 2 whole-year); without the part-year
// column shown a person has only its first column.
int TabelKolonneFor(int person, bool delaarVist, int beloebsKolonne);
std::uint8_t BoolTilTal(bool b);

// ---- the cell open/close family: "open" sets the cell's open flag, clears its closed flag and colours
// it $FFFFFF; "close" the reverse with $C0C0C0. Each also sets the row's font colour to 0.

void AabenP1Celler(RaekkeAttributter& a);
void AabenP2Celler(RaekkeAttributter& a);
void AabenAlleCeller(RaekkeAttributter& a);
// Person 1: cells 1, 2; person 2: cells 3, 4; any other value nothing.
void AabenPersonCeller(RaekkeAttributter& a, int person);
void LukCelleP1Kol1(RaekkeAttributter& a);
void LukCelleP1Kol2(RaekkeAttributter& a);
void LukCelleP2Kol1(RaekkeAttributter& a);
void LukCelleP2Kol2(RaekkeAttributter& a);
// The person's whole-year cell (2 or 4).
void LukPersonKol2(RaekkeAttributter& a, int person);
void LukP1Celler(RaekkeAttributter& a);
void LukP2Celler(RaekkeAttributter& a);
void LukAlleCeller(RaekkeAttributter& a);
void LukPersonCeller(RaekkeAttributter& a, int person);
// The part-year cells 1 and 3.
void LukKolonne1Celler(RaekkeAttributter& a);
// Cell n (1 to 4).
void LukCelle(RaekkeAttributter& a, int n);
void AabenCelle(RaekkeAttributter& a, int n);
// Amounts from the accounting module: the row's font colour $FFFFFF, and for each person asked both cells
// grey ($808080) and closed.
void MarkerOverfoerteCeller(RaekkeAttributter& a, bool person1, bool person2);

// ---- rows

// A customer whose amounts come from the accounting module gets amount rows closed and without
// sub-specification.
void LaasOverfoertKolonne(bool regnskabskobling, RaekkeArt& art, bool& underspecTilladt);
// Kinds 1 to 3.
bool ErBeloebsRaekke(RaekkeArt art);
// The caption with " (Data overført fra Regnskabsmodulet)" when the amounts came from the accounting
// module.
std::string OverfoertTekst(std::string_view tekst, bool overfoert);

// Whether the field has specification lines for the person.
using HarLinjerFn = std::function<bool(int feltNr, int person)>;
// When allowed, each person's flag is 1 when the field has lines for the person (field 0: no field, 0);
// when not allowed both are 2.
void SaetUnderspecFlag(bool tilladt, int feltNr, const HarLinjerFn& harLinjer, std::uint8_t& flag1,
                       std::uint8_t& flag2);

// Clears the label; a text number other than 0 fills the caption, the field number as text when it is
// above 0 and the " Rb." text.
void SaetRaekkeTekster(int tekstNr, int feltNr, std::string_view tekst, RaekkeEtiket& etiket, std::string_view rb);
// The same with the field number given as text, which is kept unless it reads as a whole number of 0 or
// less (a text that is no number is kept).
void SaetRaekkeEtiket(int tekstNr, std::string_view feltTekst, std::string_view tekst, RaekkeEtiket& etiket,
                      std::string_view rb);

// The block with its four amounts rounded to whole kroner (half away from zero); the rest of each cell
// as it is.
void KopierAfrundetFeltblok(std::span<const std::uint8_t, customer_data::kBlok48> kilde,
                            std::span<std::uint8_t, customer_data::kBlok48> maal);

// ---- widths and visible columns

// The new width of the stretching column: form width - (designed form width - designed column width);
// with skaler and a factor above 0 the part that does not stretch is first multiplied by the factor and
// rounded.
int BeregnKolonneBredde(bool skaler, int formBredde, int designFormBredde, int designKolonneBredde, double faktor);
// hidden amount columns x 90 - korrektion + 179, plus 15 for a one-person layout. The programs pass no
// correction (Qt lays the columns out the same on every system); it stays a parameter.
int BeregnTabelBreddeFradrag(int skjulteKolonner, bool enPerson, int korrektion = 0);

// What SaetKolonneSynlighed does to a table's nine columns.
struct KolonneSynlighed {
  std::array<bool, kInputKolonner> Skjult{};
  // The window's width reduction.
  int Fradrag = 0;
};
// The columns of the layout value; then the person hide flags hide the person's box and amount columns
// and the whole-year flags that person's whole-year column, each amount column visible before counting as
// hidden for the reduction. A table with the box-number column shows it only for layout values of 8 and
// above, and the reduction then shrinks by 32 for each full 8 of the value. Layouts 6 and 7 leave columns 2
// to 7 as given in foer.
KolonneSynlighed BeregnKolonneSynlighed(int layout, bool skjulP1, bool skjulP2, bool skjulP1Helaar,
                                        bool skjulP2Helaar, const std::array<bool, kInputKolonner>& foer = {},
                                        bool medRbKolonne = true, int korrektion = 0);
// The same applied to a grid of nine columns; answers the width reduction.
int SaetKolonneSynlighed(ui::GridModel& grid, int layout, bool skjulP1, bool skjulP2, bool skjulP1Helaar,
                         bool skjulP2Helaar, int korrektion = 0);

// ---- cells

// What the grid shows of a cell: its colours, whether it takes entries and bold text. The defaults are
// the grid's (an open cell keeps them).
struct CelleUdseende {
  TColor Farve = ui::clWindow;
  TColor FontFarve = ui::clWindowText;
  bool Skrivebeskyttet = false;
  bool Fed = false;

  bool operator==(const CelleUdseende&) const = default;
};
// The cell of a column in a row: the box columns silver; the caption, field-number and " Rb." columns
// read-only silver, navy bold in a text row; an amount cell of a text row read-only bold in the button
// text colour on cell 3's colour; any other amount cell that is not open takes its colour (and in a
// transferred row the row's font colour) and, when closed, becomes read-only with font colour 0 unless
// the row is transferred. Columns above 8 are left alone.
void CelleFarver(int kolonne, const RaekkeAttributter& a, CelleUdseende& u);
// The box of a person whose sub-specification flag is 2 is not shown.
void CelleAdgang(int kolonne, const RaekkeAttributter& a, bool& synlig);

// An amount dropped on a column: stored in the cell of the block unless that cell is closed, which shows
// "Beløb kan kun overføres til åbne felter" and answers false. Other columns answer true and change nothing.
bool DropBeloebICelle(int kolonne, const RaekkeAttributter& a, customer_data::BeloebBlok blok, double beloeb);
inline constexpr std::string_view kKunAabneFelter = "Beløb kan kun overføres til åbne felter";

// The hint of a choice cell: F2 ends the choice, and Enter does too unless AutoEnter moves on with it.
std::string AfslutValgHint(bool autoEnter);
// The hint of a choice cell that names both keys whatever the setting.
inline constexpr const char* kAfslutValgHintF2Enter = "Tryk F2/Enter for at afslutte valg";

// Makes the cell an amount cell of the tax return: at most 11 characters, -999,999,999 to 9,999,999,999.
void SaetBeloebsFelt(ui::GridModel& grid, int raekke, int kolonne);

// The warnings of a malformed date, followed by the given text.
void VisDatoFormatFejl(std::string_view tekst);
void VisDatoFormatFejlBlank(std::string_view tekst);

// A date field's text as the user left it, in every window of the tax return: ".  .", ".." (an empty
// mask) and blanks are empty; a day and month with their points ("01.07.") get the year; a valid date
// reads "dd.mm.yyyy" whichever way its year was typed ("5.3.14", "170614", "01.02.4"). Invalid gives
// false and the trimmed text.
struct NormaliseretDato {
  bool gyldig = true;
  std::string tekst;
};
NormaliseretDato NormaliserDato(std::string_view tekst, int aar);

// ---- list look-ups of the windows' tables

bool HeltalIListe(std::span<const std::int32_t> liste, std::int32_t vaerdi);
// A key with a value.
struct Liste8Post {
  std::int32_t Noegle = 0;
  std::int32_t Vaerdi = 0;
};
bool HeltalIListe8(std::span<const Liste8Post> liste, std::int32_t noegle);
// The value of the first entry with the key; 0 when none.
std::int32_t SlaaOpListe8(std::span<const Liste8Post> liste, std::int32_t noegle);
// A key with three bytes.
struct Liste7Post {
  std::int32_t Noegle = 0;
  std::uint8_t Felt1 = 0, Felt2 = 0, Felt3 = 0;
};
bool HeltalIListe7(std::span<const Liste7Post> liste, std::int32_t noegle);
std::uint8_t HentListe7Felt1(std::span<const Liste7Post> liste, std::int32_t noegle);
std::uint8_t HentListe7Felt2(std::span<const Liste7Post> liste, std::int32_t noegle);
// An entry with the key has its third byte 1.
bool ErListe7Markeret(std::span<const Liste7Post> liste, std::int32_t noegle);
// Whether any of the fields has specification lines for the person and part.
using LinjeAntalFn = std::function<std::int32_t(int feltNr, int person, int del)>;
bool HarUnderspecLinjer(std::span<const std::int32_t> felter, int person, int del, const LinjeAntalFn& antal);
bool HarUnderspecLinjer8(std::span<const Liste8Post> felter, int person, int del, const LinjeAntalFn& antal);

}  // namespace quarel::tax_forms
