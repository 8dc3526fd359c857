#pragma once
// Customer files for the transfers of the conversion library: a 2014 destination with master data, and
// a 2013 source with a tax block of 2013 classes, master data and properties; and the lines of the
// library's log without their time stamps.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/aar2013.h"
#include "customer_data/ejendom.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_rec.h"

namespace quarel::conversion::testutil {

// Master data of a single person whose tax period is the whole of the year.
customer_data::StamdataRecType HeltAar(int aar);

// A 2014 customer file holding only master data.
void SkrivDestination(const std::string& fil, const customer_data::StamdataRecType& sd);

// A 2013 source: its tax block, master data and, optionally, a loss record.
struct Kilde2013 {
  y2013::TPrvdSkatKundeObj skat;
  customer_data::TPrvdStamdataObj stamdata;

  Kilde2013() { stamdata.Rec = HeltAar(2013); }

  void SaetBeloeb(std::string_view kode, int person, double beloeb);
  // A property of that kind, given up or not; its first text tells it apart.
  void TilfoejEjendom(std::uint8_t art, bool afstaaet, std::uint8_t maerke);
  void Skriv(const std::string& fil) const;
};

// The property record with byte 1 set to maerke (the property's own mark in the tests).
std::uint8_t Maerke(const customer_data::EjdRecType& rec);

// The destination's tax data as a flat record.
customer_data::SkatRecType LaesSkatRec(const std::string& fil);

// Qt, which the conversion library links, brings libgomp along, whose start-up block is lost when it is
// unloaded with the library. A program that runs Qt (the tax module) keeps it loaded throughout; a test
// that loads the library calls this before, to do the same.
void BeholdQtsHjaelpebibliotek();

// The texts of QVKONV.LOG in the folder, each without its date and time.
std::vector<std::string> LogLinjer(const std::string& mappe);

}  // namespace quarel::conversion::testutil
