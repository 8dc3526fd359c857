#pragma once
// A customer file as the tax module leaves it for the business module: master
// data of a couple or a single person and empty tax data, with or without
// business data, and the module's main model on it; a screen whose marks and
// leave check a test sets.

#include <memory>
#include <string>
#include <vector>

#include "business/shell/virk_hoved.h"

namespace quarel::business::testutil {

// Writes mappe/navn: master data (person 1 "Jens Ærø" of "Vejen 1", "1000 Kbh",
// the whole of 2014; civilSt 2 single, 1 married) and an empty tax data block;
// with virksomheder, a business block with one named business per name, run by
// person 1. Answers the path.
std::string SkrivVirkKunde(const std::string& mappe, const std::string& navn,
                           const std::vector<std::string>& virksomheder, std::uint8_t civilSt = 2);

// The command line of the tax module for that file: start mode 4,
// versions 2.00..2.09, operator "ABC".
shell::VirkKommandolinje SkattemodulKommandolinje(const std::string& mappe, const std::string& navn);

// The main model on the file, its settings reduced to the data folder.
std::unique_ptr<shell::VirkHoved> NyVirkHoved(const std::string& mappe, const std::string& navn);

// Changed and not valid until its leave check is to pass (godkend); counts
// what the main window asks of it.
struct ProeveSkaerm : shell::VirkSkaerm {
  explicit ProeveSkaerm(int n) : nr(n) {
    TagFokus = [this] { ++fokus; };
  }
  int SkaermNr() const override { return nr; }
  bool Forlad() override {
    ++forladt;
    return aendret;
  }
  bool ForladKontrol() override {
    ++kontrolleret;
    return gyldig = godkend;
  }
  bool Gyldig() const override { return gyldig; }
  bool Aendret() const override { return aendret; }
  int nr;
  bool aendret = true, gyldig = false, godkend = false;
  int forladt = 0, kontrolleret = 0, fokus = 0;
};

}  // namespace quarel::business::testutil
