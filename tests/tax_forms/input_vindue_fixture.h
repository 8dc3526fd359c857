#pragma once
// An input window of a few rows on the program's work areas: salary (1201), maintenance (411) and service
// deduction (460) from the shipped screen texts, field 459 under a key (9459) that the file has no text
// for, and the personal income of the derived sums as a closed row. The window's checks are those of the
// deductions (area 3); its error table maps the sign errors of its fields and 20301 to their rows.

#include <memory>
#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/stamdata_rec.h"
#include "customer_data/work_areas.h"
#include "integration/program_miljoe.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/input/input_vindue.h"
#include "tax_forms/input/raekke_gitter.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms::testutil {

inline constexpr int kLoen = 0, kUnderhold = 1, kService = 2, kUdenTekst = 3, kPersonlig = 4;

inline InputVindueDefinition TestVindue() {
  InputVindueDefinition d;
  d.Titel = "Indtastning af testbeløb";
  d.Hjaelp = 1600;
  d.VinduesNr = 8;
  d.Omraade = 3;
  d.FejlTabel = FortegnsFejl({1201, 411, 460});
  d.FejlTabel.insert(d.FejlTabel.end(), {{50459, 9459}, {20301, 411}});
  d.Raekker = [](const InputVindue&) {
    return std::vector<std::vector<RaekkeDef>>{{
        {.Noegle = 1201, .FeltTekst = "1201", .UnderspecFelt = 1201, .Hjaelp = 1201, .Blok = FeltBlok("1201")},
        {.Noegle = 411, .FeltTekst = "411", .RbTekst = "56", .UnderspecFelt = 411, .Hjaelp = 1604, .Blok = FeltBlok("0411")},
        {.Noegle = 460, .FeltTekst = "460", .UnderspecFelt = 460, .Hjaelp = 460, .Blok = FeltBlok("0460")},
        {.Noegle = 9459, .FeltTekst = "459", .RbTekst = "51", .UnderspecFelt = 459, .Blok = FeltBlok("0459")},
        {.Noegle = 10002, .Art = RaekkeArt::Lukket, .Blok = SumBlok(tax_calc::sum::PersonligIndkomstIAlt),
         .Overskrift = "Personlig indkomst"},
    }};
  };
  return d;
}

// What the window's checks report: an error (TilFejl) or a remark answered No (TilBemaerkning) of the
// number, for the person, about the part-year column.
inline tax_calc::VinduesKontrol Kontrolsvar(tax_calc::VinduesUdfald udfald, std::uint16_t nr, std::uint8_t person) {
  tax_calc::VinduesKontrol v;
  v.Udfald = udfald;
  v.Rapport.FejlNr = nr;
  v.Rapport.Person = person;
  v.Rapport.Kolonne = 1;
  v.Bem.Nummer = nr;
  v.Bem.Person = person;
  return v;
}
// The definition with checks that answer so.
inline InputVindueDefinition MedKontrol(InputVindueDefinition d, tax_calc::VinduesKontrol v) {
  d.Kontroller = [v](InputVindue&) { return v; };
  return d;
}

inline std::string SkaermTekster() { return std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto"; }

class InputVindueMiljoe : public integration::ProgramMiljoe {
 protected:
  int aendringer = 0;
  int gemninger = 0;
  int ikkeAktuel = 0;
  // What the user had been shown when the tax data were saved.
  std::vector<std::size_t> vistVedGem;

  VindueMiljoe Miljoe() {
    VindueMiljoe m;
    m.SetModified = [this](bool) { ++aendringer; };
    m.GemKundeData = [this] {
      ++gemninger;
      vistVedGem.push_back(ui.shown.size());
      return true;
    };
    m.BeregningIkkeAktuel = [this] { ++ikkeAktuel; };
    return m;
  }

  // The customer in the work areas, as an opened customer is: master data, parameters, final tax.
  void Kunde(const customer_data::StamdataRecType& sd, std::uint8_t beregningstype = tax_calc::Slutskat) {
    customer_data::Omraader().stamdata = sd;
    tax_calc::SaetBeregningsParametre(b());
    tax_calc::SaetBeregningstype(b(), beregningstype);
  }

  // A couple, both liable for the whole year.
  static customer_data::StamdataRecType Par() {
    customer_data::StamdataRecType sd = Enlig();
    sd.SetCivilSt(1);
    sd.SetNavn(2, "Karen Ærø");
    sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 2, 1962)) << 16) | 1236);
    return sd;
  }
  // The person liable from 1 July only.
  static void FraJuli(customer_data::StamdataRecType& sd, int person) {
    sd.SetSkplStart(person, base::DMYToDayNo(1, 7, 2014));
  }

  std::unique_ptr<InputVindue> Vindue(InputVindueDefinition def = TestVindue(), std::uint8_t layout = 0) {
    auto m = std::make_unique<InputVindue>(std::move(def), b(), Miljoe(), layout);
    m->KontoTekstFil = SkaermTekster();
    m->AlwaysValid = false;
    return m;
  }

  // The hints of the choice cells on every page of the opened window, as its grids show them (one
  // entry per choice cell).
  static std::vector<std::string> ValgHints(InputVindue& m) {
    std::vector<std::string> hints;
    for (int side = 0; side < m.AntalSider(); ++side) {
      ui::GridModel grid(1, kInputKolonner);
      RaekkeGitter gitter(m, side, grid);
      for (int r = 0; r < grid.RowCount(); ++r)
        for (int k = 0; k < grid.ColCount(); ++k)
          if (grid.Kind(r, k) == ui::CellKind::Choice) hints.push_back(grid.Hint(r, k));
    }
    return hints;
  }
};

}  // namespace quarel::tax_forms::testutil
