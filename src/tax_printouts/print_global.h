#pragma once
// The ancestor of every printout of the tax module. A printout builds its pages as rows of named styles
// on its section writer: the base gives it the shared styles, the report texts of its language, amounts
// formatted for print with the distribution rule of a deceased spouse's undivided estate, the rule that
// leaves empty and zero lines out, the common line writers and the address and signature blocks.
//
// Persons are 1 and 2; amount column 1 is the part-year cell of a field, column 2 the whole-year cell.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/beloeb_blok.h"
#include "customer_data/ejendom.h"
#include "print/prt_he_fo.h"
#include "tax_calc/results/summary.h"
#include "tax_printouts/kto_tekstfil.h"
#include "tax_printouts/sektions_skriver.h"
#include "tax_printouts/udskrifts_formater.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

// The five texts of a calculation line: two text cells, two amounts, and one carried along unprinted.
using BeregningsTekster = std::array<std::string, 5>;

class TPrintGlobal {
 public:
  static constexpr print::TPrtColor HvidFarve = 0xFFFFFF;
  static constexpr print::TPrtColor GraaFarve = 0xC8C8C8;

  // Reads [Print] "Nulbelob" (default true: zero lines left out).
  explicit TPrintGlobal(std::unique_ptr<TSektionsSkriver> skriver);
  virtual ~TPrintGlobal();
  TPrintGlobal(const TPrintGlobal&) = delete;
  TPrintGlobal& operator=(const TPrintGlobal&) = delete;

  std::uint8_t Person = 1;
  std::uint8_t Sprog = 0;
  bool VisNulLinjer = false;
  // The number and date formats of the language; SaetSprog sets both.
  UdskriftsFormater Formater;
  void SaetSprog(std::uint8_t sprog);

  TSektionsSkriver& HiPrintNT() { return *skriver_; }
  const print::TPrtFont& Skrift(int index) const { return skrifter_.at(static_cast<std::size_t>(index)); }

  // A block-protected row of 0.01 cm, then the report-text files closed.
  void Afslut();

  // ---- the shared styles

  // The 68 styles of the lines, boxes and blocks; [Print] "Grafik" (default true) shades and frames the
  // centred heading bar.
  void DefinerSektioner();
  void DefinerKorteKolonner();
  void DefinerSideOverskrift();

  // ---- page layout (all to the body)

  void SkrivSideOverskrift(const std::string& filNavn, std::int32_t tekstNr);
  void TomLinje();
  void TomLinjeSmal();
  void TomLinjeMini();
  void SkrivAfsnitOverskrift(const std::string& tekst);

  // ---- report texts

  std::string HentTekst(const std::string& filNavn, std::uint8_t sprog, std::int32_t nr);
  std::string HentBasisTekst(std::uint8_t sprog, std::int32_t nr);
  // A country name by country number, in the printout's language.
  std::string HentLandeTekst(std::uint8_t nr);

  // ---- results

  // Summaries of both columns: slot 1 from the result, slot 2 from the whole-year result, slot 3 from the
  // result before the undivided-estate rule.
  void HentBeregninger(const tax_calc::Beregning& b);
  void HentBeregning(int kolonne, int slot, tax_calc::ResultatOversigtRec& oversigt) const;

  // ---- amounts

  std::string FormaterTal(bool negativ, std::uint8_t praecision, double vaerdi, std::uint8_t decimaler) const;
  // Mode 0 sets total to the (negated) value, 1 adds it, 2 subtracts it, any other leaves total.
  std::string FormaterTalOgSummer(bool negativ, std::uint8_t praecision, double vaerdi, std::uint8_t decimaler,
                                  std::uint8_t modus, double& total) const;
  std::string FormaterFeltBeloeb(std::int32_t kode, customer_data::ConstBeloebBlok felt, int person, int kolonne,
                                 std::uint8_t praecision, std::uint8_t decimaler, bool negativ) const;
  // The column is not used: a pair holds one amount a person.
  std::string FormaterBeloeb2(std::int32_t kode, const std::array<double, 2>& par, int person, int kolonne,
                              std::uint8_t praecision, std::uint8_t decimaler, bool negativ) const;
  std::string FormaterHelDelBeloeb(std::int32_t kode, int person, double beloeb1, double beloeb2,
                                   std::uint8_t praecision, std::uint8_t decimaler, bool negativ) const;

  // Code 20001 under an undivided estate gives the surviving spouse both persons' sum and the other 0;
  // 20010 sums a couple; 20075/20076 force column 1, 20077/20078 column 2.
  void FordelingsRegel(std::int32_t kode, int person, bool& sumBegge, bool& nul) const;
  static int KolonneRegel(std::int32_t kode, int kolonne);
  static double VaelgFeltBeloeb(customer_data::ConstBeloebBlok felt, int person, int kolonne, bool nul, bool sumBegge);
  static double VaelgBeloeb2(const std::array<double, 2>& par, int person, bool nul, bool sumBegge);
  static double VaelgPersonBeloeb(int person, bool nul, bool sumBegge, double beloeb1, double beloeb2);

  // ---- visibility

  // Sets vis when the text makes its line printable under the mode; never clears it. A text that is
  // neither blank nor a number in modes 0 to 6 and above 10 raises base::EConvertError.
  void SkalVises(const std::string& tekst, bool& vis, std::uint8_t modus, std::string& ud) const;
  void SkalVises(const std::string& tekst, bool& vis, std::uint8_t modus) const;

  // ---- texts of "basis" in the printout's language

  std::string BasisTekst89til91(std::uint8_t a, std::uint8_t b);
  std::string BasisTekst76eller77(std::uint8_t art);
  std::string BasisTekst69til71(std::uint8_t art);
  // Another kind leaves the text empty.
  std::string BasisTekst73til75(std::uint8_t art);
  std::string BasisTekst80til86(std::uint8_t art);
  std::string LempelsesTekst(std::uint8_t art);
  // The relief method of a country's foreign income (1 to 4); another code leaves the text empty.
  std::string UdlandLempelsesTekst(std::uint8_t art);
  // The relief of a foreign property by its country's method, of a Danish one by its own relief byte.
  std::string EjendomsTypeTekst(const customer_data::EjdRecType& ejendom);
  // Own rates, limited liability, or the name of the person's tax municipality.
  std::string HentKommuneNavn(int person);
  // The country and relief texts of a kind of foreign income in the open customer's foreign-income
  // record: 1 and 2 the wage components, 3 the third component, 4 to 19 the country components of those
  // numbers, 20 the country of residence under reverse credit. The country is cleared first; another
  // kind leaves the relief as it was.
  void HentUdlandTekster(std::uint8_t art, std::string& lempelse, std::string& land);
  std::string JaNejTekst(bool ja);
  std::string JaTekst(bool ja);
  std::string NejJaTekst(std::uint8_t art);

  // ---- blocks

  // Name, address lines and postal line of Person, kept on one page.
  void SkrivAdresse();
  void SkrivUnderskrift(const std::string& filNavn, std::uint8_t sprog, const std::string& overskrift,
                        std::int32_t fodTekstNr);
  void SkrivUnderskriftMed4Kol(const std::string& filNavn, std::uint8_t sprog, const std::string& overskrift,
                               std::int32_t fodTekstNr);

  // ---- line writers: a line whose tested cells do not pass SkalVises is not written, and its label is
  // never read

  void SkrivBeloebLinje(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& beloeb,
                        std::uint8_t modus, int kolonne);
  void SkrivBeloebLinjeK1K2(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& beloeb1,
                            const std::string& beloeb2, std::uint8_t modus, bool altid);
  void SkrivTekstBeloebK1K2(const std::string& fil, std::uint8_t sprog, const std::string& tekst,
                            const std::string& beloeb1, const std::string& beloeb2, std::uint8_t modus, bool altid);
  void SkrivBeloebLinje3Koll(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& tekst,
                             const std::string& beloeb, std::uint8_t modus, bool altid);
  void SkrivBeloebLinjeK1(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& beloeb,
                          std::uint8_t modus, bool altid);
  void SkrivTekstBeloebK1(const std::string& fil, std::uint8_t sprog, const std::string& tekst,
                          const std::string& beloeb, std::uint8_t modus, bool altid);
  void SkrivBeregningLinjeK1K2(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                               const BeregningsTekster& t, std::uint8_t modus);
  void SkrivBeregningLinjeK1ogK2(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                 const BeregningsTekster& t, std::uint8_t modus);
  void SkrivBeregningLinjeK1K2b(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                const BeregningsTekster& t, std::uint8_t modus);
  void SkrivBeregningLinjeK1ogK2b(const std::string& fil, std::uint8_t sprog, std::int32_t nr,
                                  const BeregningsTekster& t, std::uint8_t modus);
  void SkrivTabelLinje(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& rubrik,
                       const std::string& beloeb, const std::string& felt, std::uint8_t modus);
  void SkrivRubrikLinje(const std::string& fil, std::uint8_t sprog, const std::string& rubrik, std::int32_t nr,
                        const std::string& beloeb, const std::string& felt, std::uint8_t modus);
  void SkrivTabelLinje2(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& rubrik,
                        const std::string& tekst, const std::string& felt, std::uint8_t modus);
  // As SkrivTabelLinje and SkrivTabelLinje2, each "<<...>>" mark of the caption taking the next insert
  // text in turn; inserts are data, so a "#" in them prints as written.
  void SkrivTabelLinjeParam(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& rubrik,
                            const std::string& beloeb, const std::string& felt, std::uint8_t modus,
                            const std::vector<std::string>& indsaet);
  void SkrivTabelLinje2Param(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& rubrik,
                             const std::string& tekst, const std::string& felt, std::uint8_t modus,
                             const std::vector<std::string>& indsaet);
  void SkrivTabelLinjeHlp(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& rubrik,
                          const std::string& tekst, const std::string& felt, std::uint8_t modus);
  void SkrivTekstFeltLinje(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& rubrik,
                           const std::string& tekst, const std::string& felt, std::uint8_t modus);
  void SkrivFeltLinje(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& beloeb,
                      const std::string& felt, std::uint8_t modus);
  void SkrivKorteKolonner(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& beloeb,
                          bool test, std::uint8_t modus);
  void SkrivTekstLinjeK1K2(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& tekst1,
                           const std::string& tekst2, std::uint8_t modus);
  void SkrivFeltLinjeAltid(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& tekst,
                           const std::string& felt, std::uint8_t modus);
  void Skriv2TalKolonner(const std::string& fil, std::uint8_t sprog, std::int32_t nr, const std::string& beloeb1,
                         const std::string& beloeb2, std::uint8_t modus, bool fed);

 private:
  // True when altid, or when one of the tested cells passes SkalVises.
  bool Vises(std::initializer_list<const std::string*> testes, std::uint8_t modus, bool altid = false) const;
  void Krop(const std::string& stil, const std::vector<std::string>& tekster);
  void Definer(const SektionsDefinition& definition);
  void Definer(const SektionsDefinition& definition, const CelleFormater& formater);

  std::unique_ptr<TSektionsSkriver> skriver_;
  std::array<print::TPrtFont, 4> skrifter_;
  TKtoTekstfil tekstfil_;
  TKtoTekstfil basisTekstfil_;
  TKtoTekstfil landeTekstfil_;
  // [column - 1][slot - 1]
  std::array<std::array<tax_calc::ResultatOversigtRec, 3>, 2> resultatCache_{};
};

}  // namespace quarel::tax_printouts
