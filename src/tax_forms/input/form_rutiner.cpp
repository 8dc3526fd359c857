/*
 * Gives the input windows their shared rules for a row's four amount cells: which are open, locked
 * or carried over, how they look, and which grid columns are shown. Cells 1 and 2 belong to person
 * 1 and cells 3 and 4 to person 2, the whole-year cell last in each pair; CelleNr maps grid
 * columns to them. The opening and locking routines write a row's RaekkeAttributter, which the
 * drawing, access and drop routines then read. Label, date and list lookup helpers stand beside
 * this and keep no state.
 */
#include "tax_forms/input/form_rutiner.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/dates.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "platform/user_interaction.h"

namespace quarel::tax_forms {
namespace {

// Cells count from 1 and the arrays from 0. Cell 0 would wrap to a huge index, so callers must
// first rule out the 0 that CelleNr gives for other columns.
constexpr std::size_t Idx(int celle) { return static_cast<std::size_t>(celle - 1); }

// Both flags are set together because CelleFarver treats a cell as open only when Aaben is set and
// Lukket is clear. The font colour belongs to the whole row, so opening one cell resets it for all
// four.
void Aaben(RaekkeAttributter& a, int celle) {
  a.Aaben[Idx(celle)] = 1;
  a.Lukket[Idx(celle)] = 0;
  a.Farve[Idx(celle)] = kAabenFarve;
  a.FontFarve = 0;
}

// This also resets the row's font colour, so a row that is to look carried over must be marked by
// MarkerOverfoerteCeller after its cells are locked, not before.
void Luk(RaekkeAttributter& a, int celle) {
  a.Aaben[Idx(celle)] = 0;
  a.Lukket[Idx(celle)] = 1;
  a.Farve[Idx(celle)] = kLukketFarve;
  a.FontFarve = 0;
}

// The cells of a person: 1 and 2, or 3 and 4.
constexpr int ForsteCelle(int person) { return person == 1 ? 1 : 3; }

}  // namespace

void InitKolonneOverskrifter(KolonneOverskrifter& o) {
  o = {"", " Felt", "", " Person 1", " 1: Helår", "", " Person 2", " 2: Helår", " Rb."};
}

// The answer 0 means that the column holds no amount, and callers test for it before they touch a
// cell.
int CelleNr(int kolonne) {
  switch (kolonne) {
    case kKolP1Del: return 1;
    case kKolP1Hel: return 2;
    case kKolP2Del: return 3;
    case kKolP2Hel: return 4;
    default: return 0;
  }
}

// Every column other than the two whole-year ones gives 1, even a text column, so the answer has
// meaning only for an amount column.
int KolonneNrForTabelKolonne(int kolonne) { return kolonne == kKolP1Hel || kolonne == kKolP2Hel ? 2 : 1; }

int PersonForTabelKolonne(int kolonne) { return kolonne == kKolP2Del || kolonne == kKolP2Hel ? 2 : 1; }

// The whole-year column must stand directly to the right of the person's first amount column. When
// delaarVist is false, a request for amount 2 also lands in that first column.
int TabelKolonneFor(int person, bool delaarVist, int beloebsKolonne) {
  const int foerste = person == 2 ? kKolP2Del : kKolP1Del;
  return delaarVist && beloebsKolonne == 2 ? foerste + 1 : foerste;
}

std::uint8_t BoolTilTal(bool b) { return b ? 1 : 0; }

void AabenP1Celler(RaekkeAttributter& a) {
  Aaben(a, 1);
  Aaben(a, 2);
}
void AabenP2Celler(RaekkeAttributter& a) {
  Aaben(a, 3);
  Aaben(a, 4);
}
void AabenAlleCeller(RaekkeAttributter& a) {
  for (int c = 1; c <= 4; ++c) Aaben(a, c);
}
void AabenPersonCeller(RaekkeAttributter& a, int person) {
  if (person == 1) AabenP1Celler(a);
  if (person == 2) AabenP2Celler(a);
}
void LukCelleP1Kol1(RaekkeAttributter& a) { Luk(a, 1); }
void LukCelleP1Kol2(RaekkeAttributter& a) { Luk(a, 2); }
void LukCelleP2Kol1(RaekkeAttributter& a) { Luk(a, 3); }
void LukCelleP2Kol2(RaekkeAttributter& a) { Luk(a, 4); }
void LukPersonKol2(RaekkeAttributter& a, int person) {
  if (person == 1) Luk(a, 2);
  if (person == 2) Luk(a, 4);
}
void LukP1Celler(RaekkeAttributter& a) {
  Luk(a, 1);
  Luk(a, 2);
}
void LukP2Celler(RaekkeAttributter& a) {
  Luk(a, 3);
  Luk(a, 4);
}
void LukAlleCeller(RaekkeAttributter& a) {
  for (int c = 1; c <= 4; ++c) Luk(a, c);
}
void LukPersonCeller(RaekkeAttributter& a, int person) {
  if (person == 1) LukP1Celler(a);
  if (person == 2) LukP2Celler(a);
}
void LukKolonne1Celler(RaekkeAttributter& a) {
  Luk(a, 1);
  Luk(a, 3);
}
// Numbers outside 1 to 4 are ignored, so the 0 from CelleNr can be passed straight in.
void LukCelle(RaekkeAttributter& a, int n) {
  if (n >= 1 && n <= 4) Luk(a, n);
}
void AabenCelle(RaekkeAttributter& a, int n) {
  if (n >= 1 && n <= 4) Aaben(a, n);
}

// Marked cells are locked as well as coloured. CelleFarver uses the row's font colour only when
// the row's Art is Overfoert, so the marking alone does not change the text colour.
void MarkerOverfoerteCeller(RaekkeAttributter& a, bool person1, bool person2) {
  a.FontFarve = kOverfoertFontFarve;
  for (int p = 1; p <= 2; ++p) {
    if ((p == 1 && !person1) || (p == 2 && !person2)) continue;
    for (int c = ForsteCelle(p); c <= ForsteCelle(p) + 1; ++c) {
      a.Farve[Idx(c)] = kOverfoertFarve;
      a.Lukket[Idx(c)] = 1;
      a.Aaben[Idx(c)] = 0;
    }
  }
}

// Only plain amount rows are locked; headings and other kinds keep their art. Clearing
// underspecTilladt makes SaetUnderspecFlag give kIngenUnderspec, which in turn lets CelleAdgang
// hide the boxes.
void LaasOverfoertKolonne(bool regnskabskobling, RaekkeArt& art, bool& underspecTilladt) {
  if (!regnskabskobling || art != RaekkeArt::Beloeb) return;
  art = RaekkeArt::Lukket;
  underspecTilladt = false;
}

bool ErBeloebsRaekke(RaekkeArt art) {
  return art == RaekkeArt::Beloeb || art == RaekkeArt::Lukket || art == RaekkeArt::Overfoert;
}

std::string OverfoertTekst(std::string_view tekst, bool overfoert) {
  std::string ud(tekst);
  if (overfoert) ud += " (Data overført fra Regnskabsmodulet)";
  return ud;
}

// Three states result: no box at all when it is not allowed, otherwise a box with or without
// lines. Field number 0 or an empty harLinjer counts as a box without lines, not as a missing box.
void SaetUnderspecFlag(bool tilladt, int feltNr, const HarLinjerFn& harLinjer, std::uint8_t& flag1,
                       std::uint8_t& flag2) {
  if (!tilladt) {
    flag1 = flag2 = kIngenUnderspec;
    return;
  }
  const auto flag = [&](int person) {
    return feltNr != 0 && harLinjer && harLinjer(feltNr, person) ? kHarLinjer : kIngenLinjer;
  };
  flag1 = flag(1);
  flag2 = flag(2);
}

void SaetRaekkeTekster(int tekstNr, int feltNr, std::string_view tekst, RaekkeEtiket& etiket, std::string_view rb) {
  SaetRaekkeEtiket(tekstNr, feltNr > 0 ? std::to_string(feltNr) : std::string(), tekst, etiket, rb);
}

// The label is cleared first, so text number 0 leaves it entirely blank rather than keeping the
// previous row's texts.
void SaetRaekkeEtiket(int tekstNr, std::string_view feltTekst, std::string_view tekst, RaekkeEtiket& etiket,
                      std::string_view rb) {
  etiket = RaekkeEtiket{};
  if (tekstNr == 0) return;
  etiket.Tekst = platform::utf8Truncate(tekst, kEtiketTegn);
  long tal = 0;
  const auto [slut, fejl] = std::from_chars(feltTekst.data(), feltTekst.data() + feltTekst.size(), tal);
  // The whole text must be a number for the test below to drop it: "0" and "-5" are left out,
  // "318" is shown, and "10a" is shown too because the parse stops before its end.
  const bool heltTal = fejl == std::errc{} && slut == feltTekst.data() + feltTekst.size() && !feltTekst.empty();
  if (!(heltTal && tal <= 0)) etiket.FeltTekst = platform::utf8Truncate(feltTekst, kFeltTekstTegn);
  etiket.RbTekst = platform::utf8Truncate(rb, kFeltTekstTegn);
}

// The whole block is copied first so that bytes outside the four amounts follow along; the
// rounding then works on the copy and leaves the source with its decimals.
void KopierAfrundetFeltblok(std::span<const std::uint8_t, customer_data::kBlok48> kilde,
                            std::span<std::uint8_t, customer_data::kBlok48> maal) {
  std::ranges::copy(kilde, maal.begin());
  const customer_data::BeloebBlok blok(maal);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) blok.SetBeloeb(p, del, base::RoundDecimals(0, blok.Beloeb(p, del)));
}

// Everything outside the column has a fixed width, and the column gets the rest. With a design
// form of 600 and a column of 200, the fixed part is 400; factor 1.25 makes it 500, so a form of
// 900 leaves 400.
int BeregnKolonneBredde(bool skaler, int formBredde, int designFormBredde, int designKolonneBredde, double faktor) {
  int fast = designFormBredde - designKolonneBredde;
  if (skaler && faktor > 0) fast = static_cast<int>(std::lround(fast * faktor));
  return formBredde - fast;
}

int BeregnTabelBreddeFradrag(int skjulteKolonner, bool enPerson, int korrektion) {
  return skjulteKolonner * kBeloebsBredde - korrektion + 179 + (enPerson ? 15 : 0);
}

// The layout number holds two choices: its remainder by 8 picks the amount columns, and 8 or more
// shows the Rb column. Layout 11 is 3 plus 8: both persons with both whole-year columns, and Rb
// shown. Remainders 6 and 7 leave the columns as they were in foer.
KolonneSynlighed BeregnKolonneSynlighed(int layout, bool skjulP1, bool skjulP2, bool skjulP1Helaar,
                                        bool skjulP2Helaar, const std::array<bool, kInputKolonner>& foer,
                                        bool medRbKolonne, int korrektion) {
  KolonneSynlighed k;
  k.Skjult = foer;
  const int art = layout % 8;
  if (art <= 5) {
    // Person 1's whole-year column is shown for 1, 3 and 5 and person 2's for 3 and 4. Person 2 is
    // present from 2 upwards, so 2 is two persons without whole-year columns.
    const bool p1Helaar = art == 1 || art == 3 || art == 5;
    const bool toPersoner = art >= 2;
    const bool p2Helaar = art == 3 || art == 4;
    k.Skjult[kKolBoks1] = false;
    k.Skjult[kKolP1Del] = false;
    k.Skjult[kKolP1Hel] = !p1Helaar;
    k.Skjult[kKolBoks2] = !toPersoner;
    k.Skjult[kKolP2Del] = !toPersoner;
    k.Skjult[kKolP2Hel] = !p2Helaar;
  }
  constexpr std::array<int, 4> beloebsKolonner{kKolP1Del, kKolP1Hel, kKolP2Del, kKolP2Hel};
  int skjulte = 0;
  for (int kol : beloebsKolonner) skjulte += k.Skjult[static_cast<std::size_t>(kol)] ? 1 : 0;
  // A column is counted only when it goes from shown to hidden, so hiding person 1 and also his
  // whole-year column does not deduct its width twice. Box columns are hidden without being
  // counted.
  const auto skjul = [&](int kol) {
    bool& s = k.Skjult[static_cast<std::size_t>(kol)];
    if (!s && CelleNr(kol) != 0) ++skjulte;
    s = true;
  };
  if (skjulP1) {
    for (int kol : {kKolBoks1, kKolP1Del, kKolP1Hel}) skjul(kol);
  }
  if (skjulP2) {
    for (int kol : {kKolBoks2, kKolP2Del, kKolP2Hel}) skjul(kol);
  }
  if (skjulP1Helaar) skjul(kKolP1Hel);
  if (skjulP2Helaar) skjul(kKolP2Hel);
  k.Fradrag = BeregnTabelBreddeFradrag(skjulte, art == 0 || art == 1, korrektion);
  if (medRbKolonne) {
    k.Skjult[kKolRb] = layout < 8;
    k.Fradrag -= 32 * (layout / 8);
  }
  return k;
}

// The present visibility is read before anything is changed, since some layouts build on it.
// Columns to the left of kKolBoks1 are not touched, and the width deduction is returned for the
// caller to use.
int SaetKolonneSynlighed(ui::GridModel& grid, int layout, bool skjulP1, bool skjulP2, bool skjulP1Helaar,
                         bool skjulP2Helaar, int korrektion) {
  std::array<bool, kInputKolonner> foer{};
  for (int kol = 0; kol < kInputKolonner && kol < grid.ColCount(); ++kol)
    foer[static_cast<std::size_t>(kol)] = grid.ColumnHidden(kol);
  const KolonneSynlighed k = BeregnKolonneSynlighed(layout, skjulP1, skjulP2, skjulP1Helaar, skjulP2Helaar, foer,
                                                    grid.ColCount() > kKolRb, korrektion);
  for (int kol = kKolBoks1; kol < std::min(grid.ColCount(), kInputKolonner); ++kol)
    grid.SetColumnHidden(kol, k.Skjult[static_cast<std::size_t>(kol)]);
  return k.Fradrag;
}

// The look in u arrives with the caller's values, and only what differs is overwritten; an open
// amount cell therefore keeps them all.
void CelleFarver(int kolonne, const RaekkeAttributter& a, CelleUdseende& u) {
  const bool tekstRaekke = a.Art == RaekkeArt::Tekst;
  switch (kolonne) {
    case kKolBoks1:
    case kKolBoks2:
      u.Farve = kLukketFarve;
      u.FontFarve = 0;
      return;
    case kKolTekst:
    case kKolFelt:
    case kKolRb:
      u.Skrivebeskyttet = true;
      u.Farve = kLukketFarve;
      u.FontFarve = tekstRaekke ? kTekstRaekkeFontFarve : 0;
      u.Fed = tekstRaekke;
      return;
    default: break;
  }
  const int celle = CelleNr(kolonne);
  if (celle == 0) return;
  if (tekstRaekke) {
    u.Skrivebeskyttet = true;
    u.Fed = true;
    u.FontFarve = ui::clBtnText;
    // All the amount cells of a heading row take the colour of cell 3, which gives the row one
    // colour across both persons.
    u.Farve = a.Farve[Idx(3)];
    return;
  }
  if (a.Aaben[Idx(celle)] != 0 && a.Lukket[Idx(celle)] == 0) return;
  u.Farve = a.Farve[Idx(celle)];
  const bool overfoert = a.Art == RaekkeArt::Overfoert;
  if (overfoert) u.FontFarve = a.FontFarve;
  // A cell with neither flag set gets the row's colour but stays writable; write protection
  // follows Lukket alone. Carried-over rows keep the font colour set just above.
  if (a.Lukket[Idx(celle)] != 0) {
    u.Skrivebeskyttet = true;
    if (!overfoert) u.FontFarve = 0;
  }
}

// The flag is only ever turned off, so the caller must start it as true. A box without lines stays
// visible, since it is where the first line is entered.
void CelleAdgang(int kolonne, const RaekkeAttributter& a, bool& synlig) {
  if ((kolonne == kKolBoks1 && a.Underspec[0] == kIngenUnderspec) ||
      (kolonne == kKolBoks2 && a.Underspec[1] == kIngenUnderspec))
    synlig = false;
}

// A column without an amount answers true with nothing written, while a locked cell shows the
// message and answers false. A drop on kKolP2Hel writes amount 2 of person 2.
bool DropBeloebICelle(int kolonne, const RaekkeAttributter& a, customer_data::BeloebBlok blok, double beloeb) {
  const int celle = CelleNr(kolonne);
  if (celle == 0) return true;
  if (a.Lukket[Idx(celle)] != 0) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "", std::string(kKunAabneFelter));
    return false;
  }
  blok.SetBeloeb(PersonForTabelKolonne(kolonne), KolonneNrForTabelKolonne(kolonne), beloeb);
  return true;
}

std::string AfslutValgHint(bool autoEnter) {
  return autoEnter ? "Tryk F2 for at afslutte valg" : "Tryk F2 eller Enter for at afslutte valg";
}

void SaetBeloebsFelt(ui::GridModel& grid, int raekke, int kolonne) {
  grid.SetKind(raekke, kolonne, ui::CellKind::Amount);
  grid.SetMaxLength(raekke, kolonne, ui::kAmountMaxLength);
}

// The argument completes the sample date, so "2014" makes the message show 17.06.2014.
void VisDatoFormatFejl(std::string_view tekst) {
  platform::userInteraction().showMessage(
      platform::MessageKind::Warning, "",
      "Dato eller datoformat er ikke korrekt. \r\nDato kan være formateret som fx. 17.06." + std::string(tekst));
}

void VisDatoFormatFejlBlank(std::string_view tekst) {
  platform::userInteraction().showMessage(
      platform::MessageKind::Warning, "",
      "Dato eller datoformat er ikke korrekt. \r\nDato kan være formateret som fx. 17.06." + std::string(tekst) +
          ", eller feltet kan efterlades blankt, hvorefter det automatisk udfyldes med en korrekt formateret dato.");
}

// A blank date is valid and gives an empty text. With the year 2014, "17.06." becomes "17.06.2014"
// before it is parsed. A date that fails comes back as typed, with the year if one was added, so
// the caller can still show it.
NormaliseretDato NormaliserDato(std::string_view tekst, int aar) {
  std::string t = base::TrimBlanks(tekst);
  if (t.empty() || base::RemoveSpaces(t) == "..") return {true, {}};
  // A day and month typed with their points get the year; six digits are a whole date.
  if (t.size() == 6 && t.back() == '.') t += std::to_string(aar);
  int d = 0, m = 0, y = 0;
  if (!base::StrToDMY(t, d, m, y) || !base::ValidDMY(d, m, y)) return {false, t};
  return {true, base::DMYToStr(d, m, y, ".", true)};
}

bool HeltalIListe(std::span<const std::int32_t> liste, std::int32_t vaerdi) {
  return std::ranges::find(liste, vaerdi) != liste.end();
}

bool HeltalIListe8(std::span<const Liste8Post> liste, std::int32_t noegle) {
  return std::ranges::find(liste, noegle, &Liste8Post::Noegle) != liste.end();
}

// A missing key and a stored 0 both give 0; HeltalIListe8 tells them apart. If a key occurs twice,
// the first entry counts.
std::int32_t SlaaOpListe8(std::span<const Liste8Post> liste, std::int32_t noegle) {
  const auto it = std::ranges::find(liste, noegle, &Liste8Post::Noegle);
  return it == liste.end() ? 0 : it->Vaerdi;
}

bool HeltalIListe7(std::span<const Liste7Post> liste, std::int32_t noegle) {
  return std::ranges::find(liste, noegle, &Liste7Post::Noegle) != liste.end();
}

std::uint8_t HentListe7Felt1(std::span<const Liste7Post> liste, std::int32_t noegle) {
  const auto it = std::ranges::find(liste, noegle, &Liste7Post::Noegle);
  return it == liste.end() ? 0 : it->Felt1;
}

std::uint8_t HentListe7Felt2(std::span<const Liste7Post> liste, std::int32_t noegle) {
  const auto it = std::ranges::find(liste, noegle, &Liste7Post::Noegle);
  return it == liste.end() ? 0 : it->Felt2;
}

// Every entry with the key is examined, so a marked duplicate further down counts, whereas
// HentListe7Felt1 and HentListe7Felt2 read only the first match.
bool ErListe7Markeret(std::span<const Liste7Post> liste, std::int32_t noegle) {
  return std::ranges::any_of(liste, [&](const Liste7Post& p) { return p.Noegle == noegle && p.Felt3 == 1; });
}

// Without a counting function the answer is false. The search stops at the first field that has
// lines for this person and part.
bool HarUnderspecLinjer(std::span<const std::int32_t> felter, int person, int del, const LinjeAntalFn& antal) {
  return antal && std::ranges::any_of(felter, [&](std::int32_t f) { return antal(f, person, del) > 0; });
}

bool HarUnderspecLinjer8(std::span<const Liste8Post> felter, int person, int del, const LinjeAntalFn& antal) {
  return antal &&
         std::ranges::any_of(felter, [&](const Liste8Post& p) { return antal(p.Noegle, person, del) > 0; });
}

}  // namespace quarel::tax_forms
