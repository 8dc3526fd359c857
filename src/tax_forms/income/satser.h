#pragma once
// "Grænser og satser": the income year's rates and limits for the open customer as the texts of the
// view's labels. Nothing here is entered; the main window's calculation refreshes the view.

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

struct SatserPerson {
  // A person not on the return keeps the view's blank texts, greyed.
  std::string Kommune = "Ingen";
  std::string Bund = "0.00", Top = "0.00", Udlign = "0.00", Sundhed = "0.00", Kommuneskat = "0.00", Kirkeskat = "0.00";
};

struct SatserTekster {
  std::array<SatserPerson, 2> Person;
  std::string MaxBeskatningPI, MaxBeskatningKI;
  std::string AMSats;
  std::string PersonfradragKommune, PersonfradragStat, PersonfradragUnder18;
  std::string TopskatGraense, AktieProgressionsgraense, EjendomsvaerdiGraense, UdligningGraense,
      UdligningAegtefaelle;
  std::string AktieUnderProgression, AktieOverProgression;
  // Caption and value of each business-tax and business-cycle-tax row, in the view's order.
  std::vector<std::pair<std::string, std::string>> Virksomhedsskat, Konjunkturudligning;
};

// The labels for the customer of the calculation; person 2 only when toPersoner.
SatserTekster BeregnSatser(const tax_calc::Beregning& b, bool toPersoner);

}  // namespace quarel::tax_forms
