#pragma once
// The transfer listing: the lines of the SK value table with an amount, under the headings of the tax return, with
// both persons' amounts; and the table that shows and prints them (the listing window's model).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "accounting/calc/context.h"
#include "accounting/calc/schema.h"
#include "accounting/table_handler.h"
#include "base/obj_list.h"
#include "print/section_writer.h"

namespace quarel::accounting {

class TSKLineObj : public base::TObjBase {
 public:
  void SetSkNr(std::int16_t skNr) { SkNr = skNr; }
  void SetTekst(std::string tekst);
  void SetBeloeb(const std::array<double, 2>& beloeb) { Beloeb = beloeb; }
  std::int16_t SkNr = 0;
  std::string Tekst;  // at most 255 characters
  std::array<double, 2> Beloeb{};
};

// Type 0 the column heading, 1 a heading, 2 a sub-heading.
class TOverskriftObj : public base::TObjBase {
 public:
  void SetType(std::uint8_t type) { Type = type; }
  std::uint8_t GetType() const { return Type; }
  void SetTekst(std::string tekst);
  std::uint8_t Type = 1;
  std::string Tekst;  // at most 255 characters
};

// A block marker, which the listing skips.
class TBlockObj : public base::TObjBase {};

void TilfoejOverskrift(base::TObjList& list, int type, const std::string& tekst);
void TilfoejSKLinje(base::TObjList& list, int skNr, const std::array<double, 2>& beloeb, const TSkemaS10Obj& skema);
// Any person of first..last has an amount other than 0.
bool HarBeloeb(const std::array<double, 2>& beloeb, int foerste, int sidste);
void TilfoejSKLinjeHvisBeloeb(base::TObjList& list, int skNr, const std::array<double, 2>& beloeb, int foerste,
                              int sidste, const TSkemaS10Obj& skema);

// The listing's entries from this year's SK value table: the column heading, then each category's heading and its
// lines, the headings without lines pruned; empty when nothing has an amount. foerste..sidste: the
// persons listed.
std::unique_ptr<base::TObjList> ByggSKListe(TAcctContext& k, int& foerste, int& sidste);

// Raised for an entry the listing cannot show.
class TResult1Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The listing's table: the grid's lines and the printout, and which person columns show.
class TUdSKTabel {
 public:
  static constexpr const char* kOverskrift = "Overførsel til selvangivelse/skatteberegning";

  TUdSKTabel();
  // Binds the table to the grid and fills it from the list, which the table keeps.
  void FyldTabel(ui::GridModel& grid, std::unique_ptr<base::TObjList> list);
  void VisPerson1Kolonne(bool vis) { VisKolonne(2, vis, person1_); }
  void VisPerson2Kolonne(bool vis) { VisKolonne(3, vis, person2_); }
  bool Person1Vist() const { return person1_; }
  bool Person2Vist() const { return person2_; }
  // The section writer's body from the grid's rows, the four sections the rows use, the page header and footer that
  // sidehovedFod adds, and the column titles as the second page-header section so that they repeat on every page.
  void OpbygUdskrift(print::THiPrintNT& hiPrint, const std::function<void(print::THiPrintNT&)>& sidehovedFod = {});
  // The print setting "Grafik": rules and shading.
  bool Grafik = true;

  TTableHandler& Handler() { return handler_; }
  const base::TObjList* Liste() const { return list_.get(); }

 private:
  void VisKolonne(int kolonne, bool vis, bool& flag);
  void SaetBredder();

  TTableHandler handler_;
  std::unique_ptr<base::TObjList> list_;
  std::array<std::int32_t, 4> bredder_{120, 50, 75, 75};
  bool person1_ = true;
  bool person2_ = true;
};

}  // namespace quarel::accounting
