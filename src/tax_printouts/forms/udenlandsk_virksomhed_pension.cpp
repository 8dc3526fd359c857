/*
 * Fills in the foreign business form and the foreign pension form by binding constant tables of
 * lines to offsets in the customer's foreign-income record. Opbyg in the base class drives both:
 * it asks Medtag about each country component and, after the person block and the country, calls
 * SkrivKomponent for those chosen. There KomponentLinjer turns a table into lines holding the
 * person's amounts, and SkrivAfsnit prints them under a section number. Medtag and SkrivKomponent
 * read the same record, so it has to be loaded before either runs, which Opbyg sees to.
 */
#include "tax_printouts/forms/udenlandsk_virksomhed_pension.h"

#include <vector>

#include "base/texts.h"
#include "customer_data/skat_rec.h"
#include "print/prt_glo.h"
#include "print/section_writer.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"

namespace quarel::tax_printouts {

namespace {

namespace land = customer_data::land;

// Fields 672, 673 and 674 are reached by adding 32, 64 and 96 to the offset of 671, so this step
// must equal the size of one amount block in the record.
constexpr std::size_t kFelt32 = 32;  // the amount blocks of 671 to 674 follow one another

constexpr KomponentLinje kVirksomhed[] = {  // 101
    {16025, "460", "296", land::kPIVrkOv}, {16026, "461", "297", land::kPIVrkRnt}, {16027, "462", "496", land::kPIVrkKnt}};
constexpr KomponentLinje kVirksomhedsordning[] = {  // 102
    {16046, "480", "415", land::kVOKptlAfkst}, {16047, "481", "291", land::kVOIndkVrkshsOrd},
    {16048, "482", "292", land::kVORntKrrktn}};
// Reads two of the same record fields as the table for section 102 but prints them under other
// boxes; SkrivKomponent prints at most one of the two tables.
constexpr KomponentLinje kKapitalafkastordning[] = {  // 103
    {16046, "470", "418", land::kVOKptlAfkst}, {16147, "471", "289", land::kVOIndkVrkshsOrd}};
constexpr KomponentLinje kCfc[] = {{16104, "484", "561", land::kCFCIndk}, {16105, "486", "591", land::kCFCSelskSkat}};  // 105
constexpr KomponentLinje kFormue[] = {  // 108
    {16100, "490", "671", land::kFOVrkFelt671}, {16101, "491", "672", land::kFOVrkFelt671 + kFelt32},
    {16102, "492", "673", land::kFOVrkFelt671 + 2 * kFelt32}, {16103, "493", "674", land::kFOVrkFelt671 + 3 * kFelt32}};
constexpr KomponentLinje kPension[] = {  // 101 of the pension form
    {16172, "419", "223", land::kPIPensionSoCredit},   {16178, "   ", "977", land::kPIPensionOblSoCredit},
    {16173, "420", "225", land::kPIPensionSoExemption}, {16179, "   ", "979", land::kPIPensionOblSoExemption},
    {16171, "497", "594", land::kSKBtltSkatPensionSo}};

// A business number the user never gave prints as a blank.
std::string VirksomhedsNummer(const std::string& nummer) {
  // Trimming comes first so that a padded number still matches the zeros or the empty dash mask:
  // "00000000" gives one blank, while "12345678" goes on to EscapeCodes.
  const std::string t = base::TrimBlanks(nummer);
  return t.empty() || t == "00000000" || t == "-  -  -" ? std::string(" ") : print::EscapeCodes(t);
}

}  // namespace

TPrintUdenlandskVirkIndk::TPrintUdenlandskVirkIndk(std::unique_ptr<TSektionsSkriver> skriver,
                                                   const tax_calc::Beregning& b)
    : TUdlandBlanket(std::move(skriver), b, "04011") {}

bool TPrintUdenlandskVirkIndk::Medtag(int komponent) const {
  return customer_data::UdlandHarVirksomhedsindkomst(Udland(), komponent, Person);
}

void TPrintUdenlandskVirkIndk::SkrivKomponent(int komponent) {
  SkrivAfsnit(101, KomponentLinjer(kVirksomhed, komponent));
  // The value picks the section: 1 prints 102, 2 prints 103 and another value prints neither. Both
  // also need the household test below to hold.
  const std::uint8_t ordning = b_.SkatRec.Toggle("0184", Person);
  const bool husstand = tax_calc::HusstandHarBeloebIListe(b_.Param, b_.SkatRec, Person, true);
  if (ordning == 1 && husstand) SkrivAfsnit(102, KomponentLinjer(kVirksomhedsordning, komponent));
  if (ordning == 2 && husstand) SkrivAfsnit(103, KomponentLinjer(kKapitalafkastordning, komponent));
  SkrivAfsnit(105, KomponentLinjer(kCfc, komponent));
  SkrivAfsnit(108, KomponentLinjer(kFormue, komponent));

  const customer_data::ConstUdlandBlok blok = Udland().Blok(komponent);
  // The raw code is kept beside the text, because the line of box 499 decides by the code whether
  // the text may print.
  const std::uint8_t metode = blok.Byte(land::kIndkLempelse);
  std::string lempelse, landTekst;
  // Fills both strings, but just the relief text is used here; SkrivLand has already printed the
  // country.
  HentUdlandTekster(static_cast<std::uint8_t>(komponent), lempelse, landTekst);
  // The numbers of the two persons follow one another, each taking one byte more than its
  // characters. Person counts from 1, so person 1 reads at the start and person 2 one such step
  // later.
  const std::string nummer =
      blok.Tekst(land::kPIVrkSeNr + (land::kPIVrkSeNrTegn + 1) * static_cast<std::size_t>(Person - 1),
                 land::kPIVrkSeNrTegn);
  TSektionsSkriver& s = HiPrintNT();
  // The last section is written by hand instead of through SkrivAfsnit, so its spacing, heading
  // and bottom line are added here, inside one protected block.
  s.StartBlockProtect();
  TomLinje();
  SkrivAfsnitOverskrift4(HentTekstNr(104) + ":");
  SkrivTabelLinje(Fil(), Sprog, 16055, "498", KomponentBeloeb(komponent, land::kSKBtltIndkSktVrk), "589", 0);
  // Relief codes 1 to 3 insert their text; another code leaves the insert empty, even code 4, for
  // which UdlandLempelsesTekst has a text.
  SkrivTabelLinjeParam(Fil(), Sprog, 109, "499", "", "", 0,
                       {metode >= 1 && metode <= 3 ? lempelse : std::string()});
  s.AddSection(stedKrop, "LineRkBelobFelt", {HentTekstNr(16090), "", VirksomhedsNummer(nummer)});
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

TPrintUdenlandskPension::TPrintUdenlandskPension(std::unique_ptr<TSektionsSkriver> skriver,
                                                 const tax_calc::Beregning& b)
    : TUdlandBlanket(std::move(skriver), b, "04064") {}

bool TPrintUdenlandskPension::Medtag(int komponent) const {
  return customer_data::UdlandHarPension(Udland(), komponent, Person);
}

void TPrintUdenlandskPension::SkrivKomponent(int komponent) {
  SkrivAfsnit(101, KomponentLinjer(kPension, komponent));
}

void UdskrivUdenlandskVirkIndk(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivBlanket<TPrintUdenlandskVirkIndk>(opgave, hp); }

void UdskrivUdenlandskPension(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivBlanket<TPrintUdenlandskPension>(opgave, hp); }

}  // namespace quarel::tax_printouts
