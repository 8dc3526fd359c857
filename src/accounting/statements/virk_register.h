#pragma once
// The registry of the business printouts: three entries (business accounts, VSO overview, VSO result schema), each
// naming its printouts by a prefix and a person suffix ("Fælles", "Person 1", "Person 2"), telling which of them the
// open customer has, giving the heading text and making the printout's layout object. The accounting module makes the
// registry at its start and frees it at its end; without it no business printout exists.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounting/statements/virk_layout.h"

namespace quarel::accounting {

class TVirksomhedsSpecifikation {
 public:
  virtual ~TVirksomhedsSpecifikation() = default;
  // Common, person 1, person 2: no printout exists for the common part.
  virtual std::array<bool, 3> TilladtePersoner() const { return {false, true, true}; }
  // The name is one of the entry's three printout names (exact, letter case included).
  virtual bool HarUdskriftNavn(const std::string& name) const;
  // 0 result schema, 1 overview, 2 accounts.
  virtual std::uint8_t SpecType() const = 0;
  // The printout exists for the person of the open customer.
  virtual bool ErTilgaengelig(int person) const;
  virtual std::string UdskriftNavn(int suffixIndex) const;
  virtual std::string Overskrift(int person) const;
  virtual bool Udfyld(TSpecVirkObj& spec) const = 0;

 protected:
  virtual std::string Prefiks() const = 0;
  virtual std::string OverskriftPrefiks() const = 0;
};

class TVirkSpecVSOResultatSkema : public TVirksomhedsSpecifikation {
 public:
  std::uint8_t SpecType() const override { return 0; }
  bool ErTilgaengelig(int person) const override;
  bool Udfyld(TSpecVirkObj& spec) const override;

 protected:
  std::string Prefiks() const override { return "VSO Resultatskema "; }
  std::string OverskriftPrefiks() const override { return "Virksomhedsordningen, "; }
};

class TVirkSpecVSOOverblik : public TVirksomhedsSpecifikation {
 public:
  std::uint8_t SpecType() const override { return 1; }
  bool ErTilgaengelig(int person) const override;
  bool Udfyld(TSpecVirkObj& spec) const override;

 protected:
  std::string Prefiks() const override { return "VSO Overblik "; }
  std::string OverskriftPrefiks() const override { return "Virksomhedsordningen, "; }
};

class TVirkSpecRegnskab : public TVirksomhedsSpecifikation {
 public:
  std::uint8_t SpecType() const override { return 2; }
  bool Udfyld(TSpecVirkObj& spec) const override;

 protected:
  std::string Prefiks() const override { return "Virksomhedsregnskab "; }
  std::string OverskriftPrefiks() const override { return "Regnskabsoplysninger for virksomhed, "; }
};

// The three entries in lookup order.
using TVirkSpecifikationer = std::array<std::unique_ptr<TVirksomhedsSpecifikation>, 3>;
// Nil until the module has made it.
TVirkSpecifikationer* VirkSpecifikationer();
void OpretVirkSpecifikationer();
void FrigivVirkSpecifikationer();

// "Fælles", "Person 1", "Person 2".
const std::array<std::string, 3>& PersonSuffiks();

// Every available printout name: per entry in registry order, the suffixes 0 to 2.
std::vector<std::string> HentVirkUdskriftNavne();
// The first entry that owns the name, nil when none.
const TVirksomhedsSpecifikation* FindVirksomhedsSpecifikation(const std::string& name);
// The kind of the entry that owns the name; "Der er ingen udskrifter, der kan udskrive: "X"" when none does.
std::uint8_t HentVirkSpecType(const std::string& name);
// 0, 1 or 2 for the suffix that ends the name, -1 for none.
int HentPersonSuffiksIndeks(const std::string& name);
// The printout object of a name writing into writer; "Fejl : Spectype ikke defineret" for another kind.
std::unique_ptr<TSpecVirkObj> OpretSpecVirkObj(const std::string& name, bool twoYears, print::THiPrintNT& writer);
// The statements of the open customer show the person's own figures.
bool ErPersonMedtaget(int person);

}  // namespace quarel::accounting
