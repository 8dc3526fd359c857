#pragma once
// A customer for the foreign-income tests: its foreign-income object, its properties and its changed
// flag, connected to a calculation together with a stand-in for the contribution of an amount (8 % of
// the person's part-year cell, rounded down, into both of the person's cells).

#include <array>
#include <cmath>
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
    b.Kobling.BeregnPersonSatsBeloeb = [](const Beregning&, int p, const std::array<double, 4>& kilde,
                                          std::array<double, 4>& maal) {
      const auto i = static_cast<std::size_t>(2 * (p - 1));
      maal[i] = maal[i + 1] = std::floor(0.08 * kilde[i]);
    };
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
