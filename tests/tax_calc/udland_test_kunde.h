#pragma once
// A customer for the foreign-income tests: its foreign-income object, its properties and its changed
// flag, connected to a calculation.

#include <memory>
#include <vector>

#include "customer_data/ejendom.h"
#include "customer_data/udland_obj.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc::testdata {

struct UdlandTestKunde {
  std::unique_ptr<customer_data::TSUdlandObj> obj;
  std::vector<customer_data::EjdRecType> ejendomme;
  int aendret = 0;

  void Forbind(Beregning& b) {
    b.Kunde.UdlandObj = [this] { return obj.get(); };
    b.Kunde.SetUdlandActive = [this](bool on) {
      if (!on)
        obj.reset();
      else if (!obj)
        obj = std::make_unique<customer_data::TSUdlandObj>();
    };
    b.Kunde.SetModified = [this] { ++aendret; };
    b.Kunde.HarEjendomme = [this] { return static_cast<int>(ejendomme.size()); };
    b.Kunde.HentEjendom = [this](int n) { return ejendomme.at(static_cast<std::size_t>(n - 1)); };
  }
};

// A property linked to a foreign-income component.
inline customer_data::EjdRecType UdlandEjendom(int komponent, double udlandSkat, double andel1, double andel2) {
  namespace ejd = customer_data::ejd;
  customer_data::EjdRecType e;
  e.Set<std::int32_t>(ejd::UdlandTilknytning.offset, komponent);
  e.Set(ejd::EjdSkatUdl.offset, udlandSkat);
  e.Set(ejd::Andel.Nr(1), andel1);
  e.Set(ejd::Andel.Nr(2), andel2);
  return e;
}

}  // namespace quarel::tax_calc::testdata
