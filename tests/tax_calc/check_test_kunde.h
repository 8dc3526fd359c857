#pragma once
// A customer for the tests of the checks: a single person liable the whole of 2014, calculated for final
// tax, with valid master data and every amount 0, so that every check passes until a test changes it.
// Questions and messages go to a scripted user interaction.

#include <cstdint>
#include <memory>
#include <ostream>

#include "base/dates.h"
#include "customer_data/felt_kode.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/checks/deduction_remarks.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {

inline void PrintTo(const KontrolRapport& r, std::ostream* os) {
  *os << "{" << r.FejlNr << ", kolonne " << int(r.Kolonne) << ", \"" << r.Omraade << "\", person " << int(r.Person)
      << ", \"" << r.Meddelelse << "\" \"" << r.Tekst1 << "\" \"" << r.Tekst2 << "\"}";
}
inline void PrintTo(const Bemaerkning& b, std::ostream* os) {
  *os << "{" << b.Nummer << ", kolonne " << int(b.Kolonne) << ", svar " << int(b.Svar) << ", \"" << b.Tekst1
      << "\" \"" << b.Tekst2 << "\" \"" << b.Tekst3 << "\", person " << int(b.Person) << "}";
}

namespace test {

class KontrolKunde {
 public:
  // With areas of its own, or bound to the program's work areas (which the routines of the customer
  // data read); those are created empty and released again.
  explicit KontrolKunde(bool programmetsOmraader = false)
      : bundet_(programmetsOmraader), b_(LavBeregning(programmetsOmraader)) {
    customer_data::StamdataRecType& sd = b.Stamdata;
    sd.SetCprNr(1, base::StrToCprLong("1505601234"));  // born 15 May 1960
    sd.SetCivilSt(2);
    sd.SetDodPerson(1);
    sd.SetRegnskPerFra(Jan1);
    sd.SetRegnskPerTil(Dec31);
    for (int p = 1; p <= 2; ++p) {
      sd.SetSkplStart(p, Jan1);
      sd.SetSkplSlut(p, Dec31);
      sd.SetIndUdMeldtDato(p, Jan1);
    }
    SaetBeregningstype(b, Slutskat);
    SkrivParam();
  }
  ~KontrolKunde() {
    b_.reset();
    if (bundet_) customer_data::FrigivBeregningsomraader();
  }
  KontrolKunde(const KontrolKunde&) = delete;
  KontrolKunde& operator=(const KontrolKunde&) = delete;

  static inline const base::DayNo Jan1 = base::DMYToDayNo(1, 1, 2014);
  static inline const base::DayNo Dec31 = base::DMYToDayNo(31, 12, 2014);

 private:
  static std::unique_ptr<Beregning> LavBeregning(bool programmetsOmraader) {
    if (!programmetsOmraader) return std::make_unique<Beregning>();
    customer_data::FrigivBeregningsomraader();
    customer_data::OpretBeregningsomraader();
    return std::make_unique<Beregning>(customer_data::Omraader());
  }

  bool bundet_;
  std::unique_ptr<Beregning> b_;

 public:
  Beregning& b = *b_;
  platform::ScriptedUserInteraction ui;

  // A married couple living together (the spouse born 2 March 1962).
  KontrolKunde& Gift(bool samlevende = true) {
    b.Stamdata.SetCivilSt(1);
    b.Stamdata.SetSamlevAegte(samlevende);
    b.Stamdata.SetCprNr(2, base::StrToCprLong("0203621234"));
    b.Param.Gift = 1;
    b.Param.SamlevAegte = samlevende ? 1 : 0;
    SkrivParam();
    return *this;
  }
  KontrolKunde& Begraenset() {
    b.Stamdata.SetFBegrSkpl(true);
    b.Param.BegrSkattepligt = 1;
    SkrivParam();
    return *this;
  }
  KontrolKunde& Forskud() {
    SaetBeregningstype(b, Forskudsskat);
    return *this;
  }
  // The person is liable from 1 January for the given number of days.
  KontrolKunde& Dage(int p, int dage) {
    b.Stamdata.SetSkplSlut(p, static_cast<base::DayNo>(Jan1 + dage - 1));
    return *this;
  }

  KontrolKunde& Felt(int felt, double beloeb, int p = 1, int k = 1) {
    b.SkatRec.SetBeloeb(customer_data::FeltKode(felt), p, k, beloeb);
    return *this;
  }
  KontrolKunde& Ordning(int p, std::uint8_t ordning) {
    b.SkatRec.SetToggle("0184", p, ordning);
    return *this;
  }

  // The parameters into the program's area, where the customer-data routines read them.
  void SkrivParam() {
    if (bundet_) b.SkrivParamOmraade();
  }

 private:
  platform::ScopedUserInteraction scope_{ui};
};

}  // namespace test
}  // namespace quarel::tax_calc
