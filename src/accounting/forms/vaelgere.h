#pragma once
// The choosers of the input windows without a screen: the SK number of a line from the list of the
// screen type, a one-byte code from the caller's list, and the note lines of a line. The dialogs only
// show these and report OK or Cancel.

#include <cstdint>
#include <string>
#include <vector>

#include "accounting/forms/skaerm_tabeller.h"

namespace quarel::accounting::forms {

// "Vælg SK-nummer": the rows of the screen type's list (1, 10, 11, 12; no row for another type).
class SkNrVaelger {
 public:
  struct Raekke {
    std::uint16_t skNr = 0;
    std::string tekst;
  };
  SkNrVaelger(int aktueltSkNr, PRSkaermType type);
  const std::vector<Raekke>& Raekker() const { return raekker_; }
  // "Tekst", or "Oplysningsseddel pkt. / Tekst" for the wage window.
  const std::string& Overskrift() const { return overskrift_; }
  // Index of the row that opens active: the last that holds the current number, else the first.
  int AktivRaekke() const { return aktiv_; }
  // The SK number of a row; 0 without rows.
  std::uint16_t Resultat(int raekke) const;

 private:
  std::vector<Raekke> raekker_;
  std::string overskrift_;
  int aktiv_ = 0;
};

// A code from the caller's list ("Vælg type"): the texts cut to 60 characters.
class KodeVaelger {
 public:
  KodeVaelger(std::uint8_t aktuel, std::vector<std::uint8_t> koder, std::vector<std::string> tekster);
  const std::vector<std::uint8_t>& Koder() const { return koder_; }
  const std::vector<std::string>& Tekster() const { return tekster_; }
  int AktivRaekke() const { return aktiv_; }
  std::uint8_t Resultat(int raekke) const;

 private:
  std::vector<std::uint8_t> koder_;
  std::vector<std::string> tekster_;
  int aktiv_ = 0;
};

// "Noteblok": the lines as edited; Cancel gives the caller the lines it gave.
class NoteModel {
 public:
  explicit NoteModel(std::vector<std::string> linjer) : kopi_(linjer), linjer_(std::move(linjer)) {}
  std::vector<std::string>& Linjer() { return linjer_; }
  // "Ønskes noten slettet?" answered Yes.
  void SletNote() { linjer_.clear(); }
  void Annuller() { linjer_ = kopi_; }

 private:
  std::vector<std::string> kopi_;
  std::vector<std::string> linjer_;
};

}  // namespace quarel::accounting::forms
