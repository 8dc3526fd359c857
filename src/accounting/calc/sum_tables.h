#pragma once
// The sum tables every area fills: row 0 the area's total, row n item n; each amount for both persons (index 0), person
// 1 and person 2, or without a person split. Reading beyond the rows gives 0 or an empty text; writing beyond them
// grows the table with empty rows. Also the person split of an amount.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quarel::accounting {

// Person p's part of amount a with person 1's share in percent: 0 round(a), 1 round(a * share / 100), 2 the rest, so
// that the parts of persons 1 and 2 add up to the part of 0. Rounding is to whole kroner with halves away from zero.
// Any other type gives the rest too.
double FordelBeloeb(int type, double amount, double share);
// The same rounded to decimals.
double FordelBeloebDec(int type, int decimals, double amount, double share);
// Type 1 round(a * factor), type 2 a - round(a * factor) (a itself unrounded), any other a.
double FordelBeloebFaktor(int type, double amount, double factor);

// One table of Cols amount columns (1-based); Split: each amount per person 0..2; WithSkNr: each row carries an SK
// number.
template <int Cols, bool Split, bool WithSkNr = false>
class TSumTable {
 public:
  static constexpr int kCols = Cols;

  void Nulstil() { rows_.clear(); }
  void Udvid(int row) {
    if (row >= 0 && row >= Count()) rows_.resize(static_cast<std::size_t>(row) + 1);
  }
  int Count() const { return static_cast<int>(rows_.size()); }
  // Removes row (the rows after it move up); nothing beyond the rows.
  void Slet(int row) {
    if (Has(row)) rows_.erase(rows_.begin() + row);
  }

  std::string GetTekst(int row) const { return Has(row) ? rows_[static_cast<std::size_t>(row)].Tekst : std::string(); }
  void SetTekst(int row, std::string text) {
    if (row < 0) return;
    Udvid(row);
    rows_[static_cast<std::size_t>(row)].Tekst = std::move(text);
  }
  std::uint16_t GetSkNr(int row) const requires WithSkNr {
    return Has(row) ? rows_[static_cast<std::size_t>(row)].SkNr : 0;
  }
  void SetSkNr(int row, std::uint16_t skNr) requires WithSkNr {
    if (row < 0) return;
    Udvid(row);
    rows_[static_cast<std::size_t>(row)].SkNr = skNr;
  }

  // Amount col of person (0 without a split) in row; 0 for a column or person outside the table.
  double Get(int col, int person, int row) const {
    const int i = Index(col, person);
    return Has(row) && i >= 0 ? rows_[static_cast<std::size_t>(row)].B[static_cast<std::size_t>(i)] : 0.0;
  }
  void Set(int col, int person, int row, double value) {
    const int i = Index(col, person);
    if (row < 0 || i < 0) return;
    Udvid(row);
    rows_[static_cast<std::size_t>(row)].B[static_cast<std::size_t>(i)] = value;
  }
  void Add(int col, int person, int row, double value) { Set(col, person, row, Get(col, person, row) + value); }

  // Row 0 of every column and person: the sum of rows 1 to n.
  void SummerTotal(int n) {
    Udvid(0);
    for (int c = 1; c <= Cols; ++c)
      for (int p = 0; p < kPersons; ++p) {
        double sum = 0;
        for (int r = 1; r <= n; ++r) sum += Get(c, p, r);
        Set(c, p, 0, sum);
      }
  }

#define QUAREL_SUM_COLUMN(N)                                                                                  \
  double GetBeloeb##N(int person, int row) const requires(Split && N <= Cols) { return Get(N, person, row); } \
  void SetBeloeb##N(int person, int row, double v) requires(Split && N <= Cols) { Set(N, person, row, v); }   \
  double GetBeloeb##N(int row) const requires(!Split && N <= Cols) { return Get(N, 0, row); }                 \
  void SetBeloeb##N(int row, double v) requires(!Split && N <= Cols) { Set(N, 0, row, v); }
  QUAREL_SUM_COLUMN(1)
  QUAREL_SUM_COLUMN(2)
  QUAREL_SUM_COLUMN(3)
  QUAREL_SUM_COLUMN(4)
  QUAREL_SUM_COLUMN(5)
  QUAREL_SUM_COLUMN(6)
  QUAREL_SUM_COLUMN(7)
  QUAREL_SUM_COLUMN(8) QUAREL_SUM_COLUMN(9) QUAREL_SUM_COLUMN(10) QUAREL_SUM_COLUMN(11) QUAREL_SUM_COLUMN(12)
      QUAREL_SUM_COLUMN(13) QUAREL_SUM_COLUMN(14) QUAREL_SUM_COLUMN(15) QUAREL_SUM_COLUMN(16) QUAREL_SUM_COLUMN(17)
          QUAREL_SUM_COLUMN(18) QUAREL_SUM_COLUMN(19) QUAREL_SUM_COLUMN(20) QUAREL_SUM_COLUMN(21) QUAREL_SUM_COLUMN(22)
              QUAREL_SUM_COLUMN(23) QUAREL_SUM_COLUMN(24) QUAREL_SUM_COLUMN(25) QUAREL_SUM_COLUMN(26)
                  QUAREL_SUM_COLUMN(27) QUAREL_SUM_COLUMN(28) QUAREL_SUM_COLUMN(29) QUAREL_SUM_COLUMN(30)
                      QUAREL_SUM_COLUMN(31) QUAREL_SUM_COLUMN(32)
#undef QUAREL_SUM_COLUMN

                          private : static constexpr int kPersons = Split ? 3 : 1;
  struct Row {
    std::string Tekst;
    std::uint16_t SkNr = 0;
    std::array<double, static_cast<std::size_t>(Cols* kPersons)> B{};
  };
  bool Has(int row) const { return row >= 0 && row < Count(); }
  static int Index(int col, int person) {
    if (col < 1 || col > Cols || person < 0 || person >= kPersons) return -1;
    return (col - 1) * kPersons + person;
  }
  std::vector<Row> rows_;
};

// The "I alt" row of a window whose list has no per-item table, and the rows of the bonus sums.
struct T3KolonneObj {
  std::string Tekst;
  double Beloeb1 = 0;
  double Beloeb2 = 0;
};
struct T4KolonneObj : T3KolonneObj {
  double Beloeb3 = 0;
};
// The two amounts of the balance side's part-year window.
struct TSumDelAarObj {
  double Beloeb1 = 0;
  double Beloeb2 = 0;
};

// Salary and seafarers' income: income, labour-market contribution, A-tax per SK number.
using TSumLonIndkObj = TSumTable<3, false, true>;
// Deductions: this year's total per SK number.
using TSumFradrObj = TSumTable<1, false, true>;
// The securities, by person.
using TSumObligationObj = TSumTable<10, true>;
using TSumPantebrevObj = TSumObligationObj;  // columns 1 to 8 only
using TSumAktieObj = TSumTable<22, true>;
using TSumInvesteringObj = TSumTable<32, true>;
// A security's trades: holdings, acquisition sums and the realised gain of one item.
using TSumVPapirTilAfgObj = TSumTable<5, true>;
// Mortgage debt by person, and its market-value, raising/redemption and mortgage-credit parts without a split.
using TSumPrioritetObj = TSumTable<13, true>;
using TSumPriKursObj = TSumTable<2, false>;
using TSumPriOptIndObj = TSumTable<2, false>;
using TSumPriKreditObj = TSumTable<3, false>;
// Bank accounts by person, and their net interest this and last year without a split.
using TSumBankMlmObj = TSumTable<5, true>;
using TSumBankRntObj = TSumTable<2, false>;
// Cash (primo, change, ultimo), receivables and other debt (and the tax-return amount), untaxed income and
// consumption, by person.
using TSumLikvidMidlObj = TSumTable<3, true>;
using TSumFremmedKapObj = TSumTable<4, true>;
using TSumUbeskattetObj = TSumTable<4, true>;
using TSumForbrugObj = TSumTable<1, true>;
// The breakdown windows of one item: this and last year, person 0 only used.
using TSumTilAfgObj = TSumTable<2, true>;
// Properties by person, their letting (person 0 whole, 1 and 2 split) and acquisition sums.
using TSumEjendomObj = TSumTable<10, true>;
using TSumUdlejObj = TSumTable<7, true>;
using TSumAnskSalgObj = TSumTable<4, true>;
// Assets and partnership shares by person.
using TSumAktivObj = TSumTable<11, true>;
using TSumAnpartObj = TSumTable<9, true>;
// Business figures by person: wealth primo, ultimo and regulation, movement, withdrawals less contributions, private
// shares, taxable and operating result.
using TSumVirkTalObj = TSumTable<8, true>;

// The 1-based column of a table addressed by columns 0 to cols - 1; another column raises "<klasse>: Index out of
// Bounds".
int NulKolonne(int column, int cols, const char* klasse);

// Income-equalisation accounts by person, columns 0 to 17.
class TSumUdlignObj : public TSumTable<18, true> {
 public:
  double GetBeloeb(int person, int row, int column) const { return Get(Kolonne(column), person, row); }
  void SetBeloeb(int person, int row, int column, double value) { Set(Kolonne(column), person, row, value); }

 private:
  static int Kolonne(int column) { return NulKolonne(column, 18, "TSumUdlignObj"); }
};

// Reserves and their deferred tax by person, columns 0 to 7.
class TSumHenlagObj : public TSumTable<8, true> {
 public:
  double GetBeloeb(int person, int row, int column) const { return Get(Kolonne(column), person, row); }
  void SetBeloeb(int person, int row, int column, double value) { Set(Kolonne(column), person, row, value); }

 private:
  static int Kolonne(int column) { return NulKolonne(column, 8, "TSumHenlagObj"); }
};

// The anniversary-bonus sums: rows 0 "I alt", 1 "Gamle regler", 2 "Nye regler", 3 "Forskerordning"; kinds 0 the bonus,
// 1 its pension part, 2 its goods part. Outside the rows or kinds: 0, "", no change.
class TSumJubiIndkObj {
 public:
  std::string GetTekst(int type) const { return Valid(type, 0) ? rows_[Ix(type)].Tekst : std::string(); }
  void SetTekst(int type, std::string text) {
    if (Valid(type, 0)) rows_[Ix(type)].Tekst = std::move(text);
  }
  double GetBeloeb(int type, int kind) const {
    return Valid(type, kind) ? *Cell(const_cast<T4KolonneObj&>(rows_[Ix(type)]), kind) : 0.0;
  }
  void SetBeloeb(int type, int kind, double value) {
    if (Valid(type, kind)) *Cell(rows_[Ix(type)], kind) = value;
  }

 private:
  static bool Valid(int type, int kind) { return type >= 0 && type <= 3 && kind >= 0 && kind <= 2; }
  static std::size_t Ix(int type) { return static_cast<std::size_t>(type); }
  static double* Cell(T4KolonneObj& r, int kind) {
    return kind == 0 ? &r.Beloeb1 : kind == 1 ? &r.Beloeb2 : &r.Beloeb3;
  }
  std::array<T4KolonneObj, 4> rows_{};
};

}  // namespace quarel::accounting
