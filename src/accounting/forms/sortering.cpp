/*
 * Builds the text keys by which item lists are ordered on one column. NySortering picks a builder
 * for the list, and the builder wraps a static table of key functions in a TabelSortering, whose
 * GetSortKey later indexes that table with the sort column held in a PRModulTilstand. Trades of
 * securities take another path: SorterHandlerEfterDato first writes the column and the security's
 * index to the shared state, then sorts with TVPapirTilAfgSortObj, which reads both back.
 * Providers hold references to their state and tables, so both must outlive them.
 */
#include "accounting/forms/sortering.h"

#include <array>

#include "accounting/asset_items.h"
#include "accounting/calc/trades.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "base/float_text.h"
#include "base/str_routines.h"
#include "base/texts.h"

namespace quarel::accounting::forms {

// One instance serves the whole program, created on the first call and handed out by mutable
// reference. It is the default state of both NySortering and TVPapirTilAfgSortObj, so a write
// through this reference changes the column for every provider built on that default, including
// those already made.
PRModulTilstand& ModulTilstand() {
  static PRModulTilstand tilstand;
  return tilstand;
}

// Only the outer blanks go; letter case is left as it is, so any folding would have to happen
// where keys are compared.
std::string TekstNoegle(std::string_view s) { return base::TrimBlanks(s); }
// Left padding makes character order agree with number order, since a blank sorts before a digit:
// with width 3, 7 becomes two blanks and "7" and comes before 12, whereas the bare texts would put
// "12" first. This holds for non-negative numbers that fit within bredde.
std::string TalNoegle(std::int64_t tal, int bredde) { return base::PadLeft(std::to_string(tal), bredde); }
// Fixed notation down to an exponent of -4.
std::string BeloebNoegle(double beloeb, int bredde) { return base::PadLeft(base::FloatToStr(beloeb, 0.0001), bredde); }
// std::to_string promotes the byte to int, so 1 gives the text "1" and not the character with code
// 1. There is no padding, so text order equals number order as long as the values have one digit.
std::string ByteNoegle(std::uint8_t b) { return std::to_string(b); }

namespace {

// Noegle is a plain function pointer, so a lambda placed in a column table must capture nothing;
// otherwise it does not convert.
template <class Item>
using N = typename TabelSortering<Item>::Noegle;

// Voucher number and note mark, the last two columns of every list.
#define BILAG_NOTE \
  [](const auto& i) { return TalNoegle(i.BilagNr, 3); }, [](const auto& i) { return ByteNoegle(i.NoteBool); }

// K is deduced from the table, so a builder states the column count once, in its array type. Too
// many entries fail to compile, while too few leave null pointers at the end, which GetSortKey
// answers with an empty key.
template <class Item, std::size_t K>
std::unique_ptr<base::TObjListSortBase> Tabel(const std::array<N<Item>, K>& kolonner, const PRModulTilstand& t) {
  // The span refers to the caller's array without copying it. That is why each builder declares
  // its table static: a local array would be gone before the first key is asked for.
  return std::make_unique<TabelSortering<Item>>(std::span<const N<Item>>(kolonner), t);
}

// Being a template, it is named with the item class, as in Tekst<TLonIndkObj>, to yield a pointer
// that fits the table.
std::string Tekst(const auto& i) { return TekstNoegle(i.Tekst); }

// Lines whose columns after the text read a part of the item.
template <class Part, class Item>
const Part& Del(const Item& i, std::unique_ptr<Part> Item::*del) {
  // Stands in for a part the item doesn't have. There is one constant object for each combination
  // of Part and Item, and it lives to the end of the program, so returning a reference to it is
  // valid.
  static const Part tom;
  // A null part is thus never dereferenced, and items without it all get the key of a
  // default-constructed Part, so they sort together.
  return i.*del ? *(i.*del) : tom;
}

// The position in the table is the column number, counted from 0, and must match the column order
// of the window's grid. Here SortKolonne 2 gives Indkomst[1] and 6 gives Indkomst[2]; index 1 is
// this year and index 2 last year.
std::unique_ptr<base::TObjListSortBase> Lon(const PRModulTilstand& t) {
  // BILAG_NOTE expands to two entries, so the size is the 11 written out plus 2. Adding a column
  // means raising the size too.
  static const std::array<N<TLonIndkObj>, 13> k{Tekst<TLonIndkObj>,
                                                [](const TLonIndkObj& i) { return BeloebNoegle(i.SkNr, 4); },
                                                [](const TLonIndkObj& i) { return BeloebNoegle(i.Indkomst[1]); },
                                                [](const TLonIndkObj& i) { return BeloebNoegle(i.ASkat[1]); },
                                                [](const TLonIndkObj& i) { return BeloebNoegle(i.AMBidrag[1]); },
                                                [](const TLonIndkObj& i) { return BeloebNoegle(i.SPBidrag[1]); },
                                                [](const TLonIndkObj& i) { return BeloebNoegle(i.Indkomst[2]); },
                                                [](const TLonIndkObj& i) { return BeloebNoegle(i.ASkat[2]); },
                                                [](const TLonIndkObj& i) { return BeloebNoegle(i.AMBidrag[2]); },
                                                [](const TLonIndkObj& i) { return BeloebNoegle(i.SPBidrag[2]); },
                                                [](const TLonIndkObj& i) { return TalNoegle(i.SENr, 8); },
                                                BILAG_NOTE};
  return Tabel<TLonIndkObj>(k, t);
}

std::unique_ptr<base::TObjListSortBase> So(const PRModulTilstand& t) {
  // Has two columns more than the wage table, Dage and IndkomstTilFradrag, the latter for this
  // year only. Later columns therefore shift by two: Indkomst[1] is column 4 here but column 2 for
  // wages.
  static const std::array<N<TSoIndkObj>, 15> k{
      Tekst<TSoIndkObj>,
      [](const TSoIndkObj& i) { return TalNoegle(i.SkNr, 4); },
      [](const TSoIndkObj& i) { return BeloebNoegle(i.Dage, 3); },
      [](const TSoIndkObj& i) { return BeloebNoegle(i.IndkomstTilFradrag[1]); },
      [](const TSoIndkObj& i) { return BeloebNoegle(i.Indkomst[1]); },
      [](const TSoIndkObj& i) { return BeloebNoegle(i.ASkat[1]); },
      [](const TSoIndkObj& i) { return BeloebNoegle(i.AMBidrag[1]); },
      [](const TSoIndkObj& i) { return BeloebNoegle(i.SPBidrag[1]); },
      [](const TSoIndkObj& i) { return BeloebNoegle(i.Indkomst[2]); },
      [](const TSoIndkObj& i) { return BeloebNoegle(i.ASkat[2]); },
      [](const TSoIndkObj& i) { return BeloebNoegle(i.AMBidrag[2]); },
      [](const TSoIndkObj& i) { return BeloebNoegle(i.SPBidrag[2]); },
      [](const TSoIndkObj& i) { return TalNoegle(i.SENr, 8); },
      BILAG_NOTE};
  return Tabel<TSoIndkObj>(k, t);
}

// Text, this and last year's amount, an SE number: benefits and recaptured depreciation.
template <class Item, auto Se>
std::unique_ptr<base::TObjListSortBase> ToAarSe(const PRModulTilstand& t) {
  // Se is a pointer to member given as a template argument because the item classes spell the
  // field differently, SEnr in one and SENr in the other. As a compile-time constant it needs no
  // capture, so the lambda still converts to a function pointer. Each instantiation has its own
  // static table.
  static const std::array<N<Item>, 6> k{Tekst<Item>, [](const Item& i) { return BeloebNoegle(i.Indkomst[1]); },
                                        [](const Item& i) { return BeloebNoegle(i.Indkomst[2]); },
                                        [](const Item& i) { return TalNoegle(i.*Se, 8); }, BILAG_NOTE};
  return Tabel<Item>(k, t);
}

std::unique_ptr<base::TObjListSortBase> Jubi(const PRModulTilstand& t) {
  // The three figures are grouped by year: columns 2 to 4 hold this year's and 5 to 7 last year's,
  // with the type byte before them in column 1.
  static const std::array<N<TJubiIndkObj>, 11> k{Tekst<TJubiIndkObj>,
                                                 [](const TJubiIndkObj& i) { return ByteNoegle(i.FType); },
                                                 [](const TJubiIndkObj& i) { return BeloebNoegle(i.Indkomst[1]); },
                                                 [](const TJubiIndkObj& i) { return BeloebNoegle(i.Pension[1]); },
                                                 [](const TJubiIndkObj& i) { return BeloebNoegle(i.Ting[1]); },
                                                 [](const TJubiIndkObj& i) { return BeloebNoegle(i.Indkomst[2]); },
                                                 [](const TJubiIndkObj& i) { return BeloebNoegle(i.Pension[2]); },
                                                 [](const TJubiIndkObj& i) { return BeloebNoegle(i.Ting[2]); },
                                                 [](const TJubiIndkObj& i) { return TalNoegle(i.SEnr, 8); },
                                                 BILAG_NOTE};
  return Tabel<TJubiIndkObj>(k, t);
}

std::unique_ptr<base::TObjListSortBase> Fradr(bool lign, const PRModulTilstand& t) {
  // Both tables read the same item class; this one lacks the VurdPrin column.
  static const std::array<N<TFradrObj>, 8> pers{Tekst<TFradrObj>,
                                                [](const TFradrObj& i) { return TalNoegle(i.SkNr, 4); },
                                                [](const TFradrObj& i) { return BeloebNoegle(i.Indkomst[1]); },
                                                [](const TFradrObj& i) { return BeloebNoegle(i.Indkomst[2]); },
                                                [](const TFradrObj& i) { return TalNoegle(i.SENr, 8); },
                                                [](const TFradrObj& i) { return TekstNoegle(i.KontoNr); },
                                                BILAG_NOTE};
  // VurdPrin sits in column 4, which moves SENr from 4 to 5 and the account number from 5 to 6. A
  // remembered column number therefore means different things in the two lists from column 4
  // onwards.
  static const std::array<N<TFradrObj>, 9> ligning{Tekst<TFradrObj>,
                                                   [](const TFradrObj& i) { return TalNoegle(i.SkNr, 4); },
                                                   [](const TFradrObj& i) { return BeloebNoegle(i.Indkomst[1]); },
                                                   [](const TFradrObj& i) { return BeloebNoegle(i.Indkomst[2]); },
                                                   [](const TFradrObj& i) { return ByteNoegle(i.VurdPrin); },
                                                   [](const TFradrObj& i) { return TalNoegle(i.SENr, 8); },
                                                   [](const TFradrObj& i) { return TekstNoegle(i.KontoNr); },
                                                   BILAG_NOTE};
  // The choice is made once, when the provider is built; sorting the other list takes a new
  // provider.
  return lign ? Tabel<TFradrObj>(ligning, t) : Tabel<TFradrObj>(pers, t);
}

// Text, share and two years of Tal: private consumption and cash.
std::unique_ptr<base::TObjListSortBase> Kontant(const PRModulTilstand& t) {
  // Width 3 lines up shares of one to three digits, so 50 comes before 100.
  static const std::array<N<TKontantObj>, 6> k{Tekst<TKontantObj>,
                                               [](const TKontantObj& i) { return TalNoegle(i.Andel1, 3); },
                                               [](const TKontantObj& i) { return BeloebNoegle(i.Tal[1]); },
                                               [](const TKontantObj& i) { return BeloebNoegle(i.Tal[2]); }, BILAG_NOTE};
  return Tabel<TKontantObj>(k, t);
}

std::unique_ptr<base::TObjListSortBase> Ubeskattet(const PRModulTilstand& t) {
  // Amount and charge alternate by year, so column 4 is Afgift[1] and column 5 is Tal[2].
  static const std::array<N<TUbeskattetObj>, 9> k{Tekst<TUbeskattetObj>,
                                                  [](const TUbeskattetObj& i) { return TalNoegle(i.Andel1, 3); },
                                                  [](const TUbeskattetObj& i) { return ByteNoegle(i.VurdPrin); },
                                                  [](const TUbeskattetObj& i) { return BeloebNoegle(i.Tal[1]); },
                                                  [](const TUbeskattetObj& i) { return BeloebNoegle(i.Afgift[1]); },
                                                  [](const TUbeskattetObj& i) { return BeloebNoegle(i.Tal[2]); },
                                                  [](const TUbeskattetObj& i) { return BeloebNoegle(i.Afgift[2]); },
                                                  BILAG_NOTE};
  return Tabel<TUbeskattetObj>(k, t);
}

std::unique_ptr<base::TObjListSortBase> Tilgode(const PRModulTilstand& t) {
  // Grouped by figure and not by year: columns 3 and 4 are the two years of Tal, and 5 and 6 the
  // two years of Rente.
  static const std::array<N<TDivKapObj>, 9> k{Tekst<TDivKapObj>,
                                              [](const TDivKapObj& i) { return TalNoegle(i.Andel1, 3); },
                                              [](const TDivKapObj& i) { return ByteNoegle(i.Princip); },
                                              [](const TDivKapObj& i) { return BeloebNoegle(i.Tal[1]); },
                                              [](const TDivKapObj& i) { return BeloebNoegle(i.Tal[2]); },
                                              [](const TDivKapObj& i) { return BeloebNoegle(i.Rente[1]); },
                                              [](const TDivKapObj& i) { return BeloebNoegle(i.Rente[2]); },
                                              BILAG_NOTE};
  return Tabel<TDivKapObj>(k, t);
}

std::unique_ptr<base::TObjListSortBase> DivGaeld(const PRModulTilstand& t) {
  // Uses the same item class as the receivables, but column 2 reads FType where that table reads
  // Princip. KontoNr is keyed as text, so account numbers order character by character: "10" comes
  // before "9".
  static const std::array<N<TDivKapObj>, 11> k{Tekst<TDivKapObj>,
                                               [](const TDivKapObj& i) { return TalNoegle(i.Andel1, 3); },
                                               [](const TDivKapObj& i) { return ByteNoegle(i.FType); },
                                               [](const TDivKapObj& i) { return BeloebNoegle(i.Tal[1]); },
                                               [](const TDivKapObj& i) { return BeloebNoegle(i.Tal[2]); },
                                               [](const TDivKapObj& i) { return BeloebNoegle(i.Rente[1]); },
                                               [](const TDivKapObj& i) { return BeloebNoegle(i.Rente[2]); },
                                               [](const TDivKapObj& i) { return TalNoegle(i.RegNr, 8); },
                                               [](const TDivKapObj& i) { return TekstNoegle(i.KontoNr); },
                                               BILAG_NOTE};
  return Tabel<TDivKapObj>(k, t);
}

std::unique_ptr<base::TObjListSortBase> BankMlm(const PRModulTilstand& t) {
  // RenteSpecBool stands between the two years of NettoRente, as column 6, so last year's interest
  // is column 7 and not 6.
  static const std::array<N<TBankMlmObj>, 12> k{Tekst<TBankMlmObj>,
                                                [](const TBankMlmObj& i) { return TalNoegle(i.Andel1, 3); },
                                                [](const TBankMlmObj& i) { return ByteNoegle(i.FType); },
                                                [](const TBankMlmObj& i) { return BeloebNoegle(i.Formue[1]); },
                                                [](const TBankMlmObj& i) { return BeloebNoegle(i.Formue[2]); },
                                                [](const TBankMlmObj& i) { return BeloebNoegle(i.NettoRente[1]); },
                                                [](const TBankMlmObj& i) { return ByteNoegle(i.RenteSpecBool); },
                                                [](const TBankMlmObj& i) { return BeloebNoegle(i.NettoRente[2]); },
                                                [](const TBankMlmObj& i) { return TalNoegle(i.RegNr, 8); },
                                                [](const TBankMlmObj& i) { return TekstNoegle(i.KontoNr); },
                                                BILAG_NOTE};
  return Tabel<TBankMlmObj>(k, t);
}

// The interest window orders the accounts by their interest objects' columns.
std::unique_ptr<base::TObjListSortBase> BankRnt(const PRModulTilstand& t) {
  using B = TBankMlmObj;
  // Text and account number come from the account itself, the rest from its BankRntObj through
  // Del. BILAG_NOTE is not used because it would read the account's own voucher number and note
  // mark instead of those of the interest part.
  static const std::array<N<B>, 8> k{Tekst<B>,
                                     [](const B& i) { return TekstNoegle(i.KontoNr); },
                                     [](const B& i) { return BeloebNoegle(Del(i, &B::BankRntObj).Indtaegt[1]); },
                                     [](const B& i) { return BeloebNoegle(Del(i, &B::BankRntObj).Udgift[1]); },
                                     [](const B& i) { return BeloebNoegle(Del(i, &B::BankRntObj).Indtaegt[2]); },
                                     [](const B& i) { return BeloebNoegle(Del(i, &B::BankRntObj).Udgift[2]); },
                                     [](const B& i) { return TalNoegle(Del(i, &B::BankRntObj).BilagNr, 3); },
                                     [](const B& i) { return ByteNoegle(Del(i, &B::BankRntObj).NoteBool); }};
  return Tabel<B>(k, t);
}

std::unique_ptr<base::TObjListSortBase> Prioritet(const PRModulTilstand& t) {
  // Three pairs of years follow the type, in columns 3 to 8. Registration number, account number,
  // voucher and note come after them, which makes 13 with the two from BILAG_NOTE.
  static const std::array<N<TPrioritetObj>, 13> k{Tekst<TPrioritetObj>,
                                                  [](const TPrioritetObj& i) { return TalNoegle(i.Andel1, 3); },
                                                  [](const TPrioritetObj& i) { return ByteNoegle(i.FType); },
                                                  [](const TPrioritetObj& i) { return BeloebNoegle(i.Formue[1]); },
                                                  [](const TPrioritetObj& i) { return BeloebNoegle(i.Formue[2]); },
                                                  [](const TPrioritetObj& i) { return BeloebNoegle(i.Rente[1]); },
                                                  [](const TPrioritetObj& i) { return BeloebNoegle(i.Rente[2]); },
                                                  [](const TPrioritetObj& i) { return BeloebNoegle(i.AndenKap[1]); },
                                                  [](const TPrioritetObj& i) { return BeloebNoegle(i.AndenKap[2]); },
                                                  [](const TPrioritetObj& i) { return TalNoegle(i.RegNr, 8); },
                                                  [](const TPrioritetObj& i) { return TekstNoegle(i.KontoNr); },
                                                  BILAG_NOTE};
  return Tabel<TPrioritetObj>(k, t);
}

// The items being ordered are the mortgages, not their OptagObj parts. GetSortKey casts to
// TPrioritetObj, so a list of the parts themselves would make the reference cast throw
// std::bad_cast.
std::unique_ptr<base::TObjListSortBase> PriOptag(const PRModulTilstand& t) {
  using I = TPrioritetObj;
  static const std::array<N<I>, 7> k{Tekst<I>,
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::OptagObj).NomBelob[1]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::OptagObj).NomBelob[2]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::OptagObj).Provenu[1]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::OptagObj).Provenu[2]); },
                                     [](const I& i) { return TalNoegle(Del(i, &I::OptagObj).BilagNr, 3); },
                                     [](const I& i) { return ByteNoegle(Del(i, &I::OptagObj).NoteBool); }};
  return Tabel<I>(k, t);
}

std::unique_ptr<base::TObjListSortBase> PriIndfri(const PRModulTilstand& t) {
  using I = TPrioritetObj;
  // Same shape as the loan-raising table, but all columns after the text read IndfriObj, voucher
  // and note included. A mortgage without that part gets default values there.
  static const std::array<N<I>, 7> k{Tekst<I>,
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::IndfriObj).RestGaeld[1]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::IndfriObj).RestGaeld[2]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::IndfriObj).Indfriet[1]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::IndfriObj).Indfriet[2]); },
                                     [](const I& i) { return TalNoegle(Del(i, &I::IndfriObj).BilagNr, 3); },
                                     [](const I& i) { return ByteNoegle(Del(i, &I::IndfriObj).NoteBool); }};
  return Tabel<I>(k, t);
}

std::unique_ptr<base::TObjListSortBase> PriKurs(const PRModulTilstand& t) {
  using I = TPrioritetObj;
  // The two principle bytes come first, then remaining debt, rate and market value for this year
  // in columns 3 to 5 and for last year in 6 to 8.
  static const std::array<N<I>, 11> k{Tekst<I>,
                                      [](const I& i) { return ByteNoegle(Del(i, &I::KursObj).Princip); },
                                      [](const I& i) { return ByteNoegle(Del(i, &I::KursObj).VurdPrin); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::KursObj).RestGaeld[1]); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::KursObj).Kurs[1]); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::KursObj).KursValue[1]); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::KursObj).RestGaeld[2]); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::KursObj).Kurs[2]); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::KursObj).KursValue[2]); },
                                      [](const I& i) { return TalNoegle(Del(i, &I::KursObj).BilagNr, 3); },
                                      [](const I& i) { return ByteNoegle(Del(i, &I::KursObj).NoteBool); }};
  return Tabel<I>(k, t);
}

std::unique_ptr<base::TObjListSortBase> PriKredit(const PRModulTilstand& t) {
  using I = TPrioritetObj;
  // Grouped by year: columns 1 to 3 are this year's three figures and 4 to 6 last year's, all read
  // from KreditObj.
  static const std::array<N<I>, 9> k{Tekst<I>,
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::KreditObj).Fradrag[1]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::KreditObj).Skattepligt[1]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::KreditObj).EjSkattepligt[1]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::KreditObj).Fradrag[2]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::KreditObj).Skattepligt[2]); },
                                     [](const I& i) { return BeloebNoegle(Del(i, &I::KreditObj).EjSkattepligt[2]); },
                                     [](const I& i) { return TalNoegle(Del(i, &I::KreditObj).BilagNr, 3); },
                                     [](const I& i) { return ByteNoegle(Del(i, &I::KreditObj).NoteBool); }};
  return Tabel<I>(k, t);
}

std::unique_ptr<base::TObjListSortBase> Ejd(const PRModulTilstand& t) {
  using I = TEjendomObj;
  // EjdNr is keyed as text, while the bytes FType, Princip and UdlejBool are keyed as digits. The
  // two written-out flags and codes before the amounts put Vurdering[1] in column 4.
  static const std::array<N<I>, 12> k{Tekst<I>,
                                      [](const I& i) { return TalNoegle(i.Andel1, 3); },
                                      [](const I& i) { return ByteNoegle(i.FType); },
                                      [](const I& i) { return ByteNoegle(i.Princip); },
                                      [](const I& i) { return BeloebNoegle(i.Vurdering[1]); },
                                      [](const I& i) { return BeloebNoegle(i.Vurdering[2]); },
                                      [](const I& i) { return BeloebNoegle(i.SKEjdFradrag[1]); },
                                      [](const I& i) { return BeloebNoegle(i.SKEjdFradrag[2]); },
                                      [](const I& i) { return ByteNoegle(i.UdlejBool); },
                                      [](const I& i) { return TekstNoegle(i.EjdNr); },
                                      BILAG_NOTE};
  return Tabel<I>(k, t);
}

std::unique_ptr<base::TObjListSortBase> AnskSalg(const PRModulTilstand& t) {
  using I = TEjendomObj;
  // The acquisition sum appears for last year only, in column 1. TilAfgSpecBool splits the two
  // years of TilAfgang, so these are columns 2 and 4.
  static const std::array<N<I>, 11> k{Tekst<I>,
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::AnskSalgObj).AnskafSum[2]); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::AnskSalgObj).TilAfgang[1]); },
                                      [](const I& i) { return ByteNoegle(Del(i, &I::AnskSalgObj).TilAfgSpecBool); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::AnskSalgObj).TilAfgang[2]); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::AnskSalgObj).SalgSum[1]); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::AnskSalgObj).SalgSum[2]); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::AnskSalgObj).ProfitTilSK[1]); },
                                      [](const I& i) { return BeloebNoegle(Del(i, &I::AnskSalgObj).ProfitTilSK[2]); },
                                      [](const I& i) { return TalNoegle(Del(i, &I::AnskSalgObj).BilagNr, 3); },
                                      [](const I& i) { return ByteNoegle(Del(i, &I::AnskSalgObj).NoteBool); }};
  return Tabel<I>(k, t);
}

// Text and two years of Tal: breakdown lines and rental income.
template <class Item>
std::unique_ptr<base::TObjListSortBase> ToTal(const PRModulTilstand& t) {
  // Item must have Tekst, Tal, BilagNr and NoteBool; a class lacking one of them fails to compile
  // when the template is used.
  static const std::array<N<Item>, 5> k{Tekst<Item>, [](const Item& i) { return BeloebNoegle(i.Tal[1]); },
                                        [](const Item& i) { return BeloebNoegle(i.Tal[2]); }, BILAG_NOTE};
  return Tabel<Item>(k, t);
}

std::unique_ptr<base::TObjListSortBase> UdlejUdgift(const PRModulTilstand& t) {
  using I = TUdlejUdgiftObj;
  // Differs from ToTal by EjFradragBool in column 3, which pushes the voucher number to 4 and the
  // note mark to 5.
  static const std::array<N<I>, 6> k{Tekst<I>, [](const I& i) { return BeloebNoegle(i.Tal[1]); },
                                     [](const I& i) { return BeloebNoegle(i.Tal[2]); },
                                     [](const I& i) { return ByteNoegle(i.EjFradragBool); }, BILAG_NOTE};
  return Tabel<I>(k, t);
}

#undef BILAG_NOTE

}  // namespace

// The provider keeps a reference to t and reads the column anew for each key. Changing SortKolonne
// between sorts therefore needs no new provider, but changing it during a sort would mix keys of
// different columns.
std::unique_ptr<base::TObjListSortBase> NySortering(SortListe liste, const PRModulTilstand& t) {
  // There is no default label, so a compiler that checks enum switches can report a list added to
  // SortListe without a case here.
  switch (liste) {
    case SortListe::Lon: return Lon(t);
    case SortListe::So: return So(t);
    case SortListe::PersGoder: return ToAarSe<TPersGoderObj, &TPersGoderObj::SEnr>(t);
    case SortListe::JubiIndk: return Jubi(t);
    case SortListe::Afskrivning: return ToAarSe<TAfskrivningObj, &TAfskrivningObj::SENr>(t);
    case SortListe::Fradr: return Fradr(false, t);
    case SortListe::LignFradr: return Fradr(true, t);
    // Both lists hold TKontantObj items with the same columns, so they share one table.
    case SortListe::Forbrug:
    case SortListe::Kontant: return Kontant(t);
    case SortListe::Ubeskattet: return Ubeskattet(t);
    case SortListe::Tilgode: return Tilgode(t);
    case SortListe::DivGaeld: return DivGaeld(t);
    case SortListe::BankMlm: return BankMlm(t);
    case SortListe::BankRnt: return BankRnt(t);
    case SortListe::Prioritet: return Prioritet(t);
    case SortListe::PriOptag: return PriOptag(t);
    case SortListe::PriIndfri: return PriIndfri(t);
    case SortListe::PriKurs: return PriKurs(t);
    case SortListe::PriKredit: return PriKredit(t);
    case SortListe::Ejd: return Ejd(t);
    case SortListe::AnskSalg: return AnskSalg(t);
    case SortListe::TilAfg: return ToTal<TTilAfgObj>(t);
    case SortListe::UdlejIndtaegt: return ToTal<TUdlejIndtaegtObj>(t);
    case SortListe::UdlejUdgift: return UdlejUdgift(t);
  }
  // Reached only by a value outside the enumerators, since each of them returns above; the caller
  // gets the base provider and not a null pointer.
  return std::make_unique<base::TObjListSortBase>();
}

std::string TVPapirTilAfgSortObj::GetSortKey(const base::TObjBase& obj) const {
  // A reference cast, so an item that isn't a trade throws std::bad_cast and gets no misleading
  // key.
  const auto& handel = dynamic_cast<const TVPapirTilAfgObj&>(obj);
  std::int32_t position = 0;
  const base::TObjList* papirer = nullptr;
  // The trade's own Ident selects the customer's list in which its security is looked up; other
  // values leave papirer null and the position at 0.
  switch (handel.Ident) {
    case 1: papirer = kunde_.AktieListe.get(); break;
    case 2: papirer = kunde_.ObligationsListe.get(); break;
    case 3: papirer = kunde_.PantebrevListe.get(); break;
    case 4: papirer = kunde_.InvesteringsListe.get(); break;
    default: break;
  }
  // The remembered index may belong to another list than this trade's, so it is checked against
  // the length of this one before use.
  if (papirer && tilstand_.SortVPapirIndex < papirer->Count()) {
    auto* papir = dynamic_cast<const TVPapirObj*>(papirer->GetItem(tilstand_.SortVPapirIndex));
    // A trade not found in that security's list gives a negative index, which is raised to 0; the
    // column key still orders such trades, only without a distinct tie-break.
    if (papir && papir->TilAfgListe) position = std::max(0, papir->TilAfgListe->IndexOf(&obj));
  }
  std::string noegle;
  // The numbers are the trade grid's columns; SorterHandlerEfterDato relies on 1 being the date.
  // An unknown column leaves the key empty, so that the position alone decides and the present
  // order is kept.
  switch (tilstand_.SortKolonne) {
    case 0: noegle = TekstNoegle(handel.Tekst); break;
    case 1: noegle = TalNoegle(handel.Dato, 12); break;
    case 2: noegle = ByteNoegle(handel.Princip); break;
    case 3: noegle = BeloebNoegle(handel.Nominel); break;
    case 4: noegle = BeloebNoegle(handel.Kurs); break;
    case 5: noegle = BeloebNoegle(handel.KursValue); break;
    case 6: noegle = TalNoegle(handel.BilagNr, 3); break;
    case 7: noegle = ByteNoegle(handel.NoteBool); break;
    default: break;
  }
  // The fixed width of 10 lets position 9 sort before position 10. Two trades with date number
  // 45000 at positions 2 and 5 share the first 12 characters and are told apart by the last one,
  // "2" against "5".
  return noegle + TalNoegle(position, 10);
}

// papirer should be the customer's own list for the kind of its trades, because the provider finds
// the security again through kunde and the index, not through papirer.
void SorterHandlerEfterDato(const TRKundeObj& kunde, base::TObjList& papirer, int index) {
  // All the early returns come before the shared state is written, so a call with nothing to sort
  // leaves the remembered column and security untouched.
  if (index < 0 || index >= papirer.Count()) return;
  auto* papir = dynamic_cast<TVPapirObj*>(papirer.GetItem(index));
  // With fewer than two entries there is no trade besides the placeholder. The test also ensures
  // that Delete(0) below has an entry to take out.
  if (papir == nullptr || !papir->TilAfgListe || papir->TilAfgListe->Count() < 2) return;
  PRModulTilstand& t = ModulTilstand();
  // Column and index must be set before SortBy, as the provider reads them for each key. They are
  // not put back afterwards, so the date remains the remembered column in the shared state.
  t.SortKolonne = 1;
  t.SortVPapirIndex = static_cast<std::uint8_t>(index);
  base::TObjList& handler = *papir->TilAfgListe;
  // Taken out so that its own date can't move it in among the trades. While it is out, positions
  // count from the first real trade, which then has position 0.
  auto pladsholder = handler.Delete(0);
  // The temporary provider lives until the end of this statement, which covers the whole sort.
  handler.SortBy(TVPapirTilAfgSortObj(kunde, t), true);
  // Ownership goes back to the list, at index 0, so the entry count is the same as before the
  // call.
  handler.Insert(0, std::move(pladsholder));
}

// Registers a plain function pointer that carries no state, so customer, list and index must come
// as arguments at each call. It affects only orderings made after it has run.
void InstallerHandelSortering() { SaetVPapirHandelSortering(&SorterHandlerEfterDato); }

}  // namespace quarel::accounting::forms
