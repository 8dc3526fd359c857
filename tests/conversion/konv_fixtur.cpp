/*
 * Writes the customer files that the transfer tests start from and reads back what a transfer
 * left: the tax record and the log. A test fills a 2013 source in memory, saves it and runs the
 * transfer. Writing goes through the shared file writer, which sets the block version in the
 * header.
 */
#include "conversion/konv_fixtur.h"

#include <dlfcn.h>

#include <fstream>
#include <sstream>

#include "base/dates.h"
#include "conversion/aar_test_util.h"
#include "customer_data/prvd_header.h"
#include "customer_data/skat_kunde.h"
#include "platform/codec.h"

namespace quarel::conversion::testutil {

customer_data::StamdataRecType HeltAar(int aar) {
  customer_data::StamdataRecType sd;
  sd.SetCivilSt(customer_data::Civilstand::Ugift);
  sd.SetDodPerson(customer_data::Afdoede::Ingen);
  sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, aar));
  sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, aar));
  // Both persons get the full year, also when the person is single.
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, base::DMYToDayNo(1, 1, aar));
    sd.SetSkplSlut(p, base::DMYToDayNo(31, 12, aar));
  }
  return sd;
}

void SkrivDestination(const std::string& fil, const customer_data::StamdataRecType& sd) {
  customer_data::TPrvdStamdataObj blok;
  blok.Rec = sd;
  SkrivKundefil(fil, customer_data::kBlokTypeStamdata, 100, {&blok});
}

void Kilde2013::SaetBeloeb(std::string_view kode, int person, double beloeb) {
  // The code must name an amount field of the 2013 classes; the result is used without a check.
  auto* felt = skat.KundeObj().IndObj().FindFeltAs<customer_data::TSDoubFeltObj>(kode);
  // Totals are stored in the form XorBeloeb gives them, so a plain number would read back as
  // another amount.
  felt->GetSpcFelt(person, 1).SetTotal(customer_data::TSIndObj::XorBeloeb(beloeb));
}

void Kilde2013::TilfoejEjendom(std::uint8_t art, bool afstaaet, std::uint8_t maerke) {
  auto ejendom = std::make_unique<customer_data::TSSpcEjdObj>();
  ejendom->Record().Set<std::uint8_t>(customer_data::ejd::EjdType.offset, art);
  ejendom->Record().Set<std::uint8_t>(1, maerke);
  ejendom->Record().Set<std::uint8_t>(customer_data::ejd::Afstaaet.offset, afstaaet ? 1 : 0);
  skat.GetEjendomme().Add(std::move(ejendom));
}

void Kilde2013::Skriv(const std::string& fil) const {
  SkrivKundefil(fil, customer_data::kBlokTypeSkat, 103, {&skat, &stamdata});
}

void BeholdQtsHjaelpebibliotek() {
  // The handle is opened on the first call and never closed, so the library stays loaded until the
  // program ends.
  static void* const gomp = ::dlopen("libgomp.so.1", RTLD_NOW);
  static_cast<void>(gomp);
}

std::uint8_t Maerke(const customer_data::EjdRecType& rec) { return rec.Get<std::uint8_t>(1); }

customer_data::SkatRecType LaesSkatRec(const std::string& fil) {
  auto blok = customer_data::LaesSkatKundeBlok(fil);
  // Without a tax block the record stays as constructed.
  customer_data::SkatRecType rec;
  if (blok) blok->KundeObj().GemISkattePost(rec);
  return rec;
}

std::vector<std::string> LogLinjer(const std::string& mappe) {
  // Binary mode keeps the line ends as they are in the file; a missing log gives no lines.
  std::ifstream f(mappe + "/QVKONV.LOG", std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string tekst = platform::cp1252ToUtf8(ss.str());
  std::vector<std::string> linjer;
  std::size_t pos = 0;
  // The line end that closes the log adds no empty line, but an empty text in the middle does
  // count: its stamp is exactly 21 characters and leaves nothing.
  while (pos < tekst.size()) {
    std::size_t slut = tekst.find("\r\n", pos);
    if (slut == std::string::npos) slut = tekst.size();
    const std::string linje = tekst.substr(pos, slut - pos);
    // "dd-mm-yyyy hh:nn:ss: " before every text.
    linjer.push_back(linje.size() >= 21 ? linje.substr(21) : linje);
    pos = slut + 2;
  }
  return linjer;
}

}  // namespace quarel::conversion::testutil
