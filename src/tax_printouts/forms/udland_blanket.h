#pragma once
// What the annexes of income from abroad share: the customer's foreign-income record, one form per
// component that holds the income asked for, each with the person block, the country and the signature,
// the second and later on a page of their own.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "customer_data/udland_rec.h"
#include "tax_printouts/forms/blanket_udskrift.h"

namespace quarel::tax_printouts {

// A line of a country component: text, box, printed field and the offset of the component's amount.
struct KomponentLinje {
  std::int32_t tekst;
  const char* rubrik;
  const char* felt;
  std::size_t kilde;
};

class TUdlandBlanket : public TBlanketUdskrift {
 public:
  TUdlandBlanket(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b, std::string fil);

  // The page title, then a form for each of the components first to sidste that Medtag selects.
  void Opbyg(std::uint8_t sprog);

 protected:
  virtual int FoersteKomponent() const { return 4; }
  virtual int SidsteKomponent() const { return 19; }
  virtual bool Medtag(int komponent) const = 0;
  // The form's own sections for the component.
  virtual void SkrivKomponent(int komponent) = 0;

  // The customer's foreign-income record; all zero while the customer has none.
  const customer_data::UdlandRecType& Udland() const { return *udland_; }
  // The person's part-year amount of a field of the component.
  std::string KomponentBeloeb(int komponent, std::size_t felt) const;
  std::vector<BlanketLinje> KomponentLinjer(std::span<const KomponentLinje> tabel, int komponent) const;
  virtual void SkrivPersonBlok();
  // The country and, in brackets, its relief method.
  virtual void SkrivLand(int komponent);
  // The country of the component and its relief method in brackets, the inserts of the country line.
  std::vector<std::string> LandOgMetode(int komponent);

 private:
  std::unique_ptr<customer_data::UdlandRecType> udland_;
};

}  // namespace quarel::tax_printouts
