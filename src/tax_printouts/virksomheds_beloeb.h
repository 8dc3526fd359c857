#pragma once
// The common ground of the printouts that show a person's tax: the annual tax statement, the preliminary
// tax assessment and the detailed calculation. It writes the business-amount block of a person (the
// section of the business scheme the person uses, the two scheme answers and four amount lines) and
// gives the three printouts their shared pieces: the municipality box, the rules and bold totals, and the
// values of the tax record, the result records, the result summary and the derived sums formatted for
// print.

#include <cstdint>
#include <string>
#include <vector>

#include "customer_data/felt_kode.h"
#include "customer_data/stamdata_rec.h"
#include "print/section_writer.h"
#include "tax_calc/core/result_record.h"
#include "tax_calc/results/summary.h"
#include "tax_printouts/print_global.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

// Number kinds of the formatters: 20001 shows a deceased spouse's undivided estate with the survivor,
// 20003 always the person's own amount.
inline constexpr std::int32_t kBoRegel = 20001;
inline constexpr std::int32_t kEgetBeloeb = 20003;

// The amount of a result record printed under a text number (the result windows' numbers, and the
// printouts' own where a line shows another field than the windows do); 0 for the few lines this
// calculation has no amount for.
double ResultatVaerdi(const tax_calc::ResultatPerson& r, std::int32_t postNr);

// The person's tax-liability period does not cover the whole income year.
bool ErDelaar(const customer_data::StamdataRecType& stamdata, int person);

class TVirksomhedsBeloeb : public TPrintGlobal {
 public:
  TVirksomhedsBeloeb(print::THiPrintNT& hp, tax_calc::Beregning& b);

  // hvem 0: the printout's person, 1: the other person. udskrift 0: the detailed calculation, 1: the
  // annual statement, 2: the preliminary assessment (only the headings differ).
  void SkrivVirksomhedsBeloeb(std::uint8_t hvem, std::uint8_t udskrift);

 protected:
  // An amount line: its "brgn" text and the formatted amount.
  struct Post {
    std::int32_t tekst;
    std::string beloeb;
  };

  // The person's column-1 amount of a tax-record field, 12 digits, no decimals; vend turns the sign.
  std::string Felt(customer_data::FeltKode kode, bool vend = false, std::int32_t art = kBoRegel) const;
  std::string Res(const tax_calc::ResultatRec& r, std::int32_t postNr, bool vend = false) const;
  std::string Res(double vaerdi, bool vend = false) const { return FormaterTal(vend, 12, vaerdi, 0); }
  // The same by number kind 20001: the survivor of an undivided estate shows both persons' amounts.
  std::string ResBo(const tax_calc::ResultatRec& r, std::int32_t postNr, bool vend = false) const;
  // The person's factor of the part-year conversion in the record, with four decimals.
  std::string Omregningsfaktor(const tax_calc::ResultatRec& r) const {
    return FormaterTal(false, 12, r[Person].Omregningsfaktor, 4);
  }
  // A line of the result summary of result record 3, column 1 (filled by HentOversigt).
  std::string Oversigt(std::int32_t tekstNr, bool vend = false, std::int32_t art = kBoRegel) const;
  // A derived sum, the person's column-1 cell; egen leaves the undivided-estate rule out.
  std::string Sum(int gruppe, bool vend = false, bool egen = false) const;
  // The person's own cell, also for an undivided estate (the share sums).
  std::string EgenSum(int gruppe, bool vend = false) const { return Sum(gruppe, vend, true); }
  // The entered and the derived fields of the two share groups, as the share blocks open with them.
  std::vector<Post> AktieFelter1() const;
  std::vector<Post> AktieFelter2() const;
  // For the lines whose sum the calculation does not derive: they print as 0, and so are left out where
  // only non-zero amounts show.
  std::string IngenSum() const { return "0"; }

  // Copies the cached summary of result record 3, column 1 (HentBeregninger must have run).
  void HentOversigt();
  const tax_calc::ResultatOversigtRec& Oversigt3() const { return oversigt3_; }

  // The municipality box with the person's rates, then the name and address (after a blank line when
  // luftFoerAdresse).
  void SkrivKommuneBoks(bool luftFoerAdresse);
  void SkrivOverskriftCenter(const std::string& fil, std::int32_t nr);
  void SkrivOverskriftVenstre(const std::string& tekst);
  void SkrivDobbeltstreg();
  // A rule over amount column 1 or 2.
  void SkrivStreg(int kolonne);
  void SkrivFedTotal(const std::string& fil, std::int32_t nr, const std::string& beloeb);
  // An amount line of "brgn": altid prints it whatever the amount, else only when it is not zero.
  void Linje(std::int32_t nr, const std::string& beloeb, int kolonne, bool altid);

  tax_calc::Beregning& b_;
  print::THiPrintNT& hp_;
  // The percentage last written in the box, and the municipality's name.
  std::string SatsTekst;
  std::string KommuneNavn;

 private:
  struct VirkLinje {
    std::int32_t tekst = 0;  // 0 a rule, -1 a double rule and a blank, -2 a blank
    std::string beloeb;
    bool altid = false;
  };
  void SkrivVirkSektion(const std::vector<VirkLinje>& linjer, int person, std::uint8_t udskrift);
  void SkrivKolonneOverskrift(int person, const std::string& overskrift);
  void SkrivTopstreg();

  tax_calc::ResultatOversigtRec oversigt3_{};
};

}  // namespace quarel::tax_printouts
