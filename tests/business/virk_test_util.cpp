/*
 * Builds the module states that the business tests start from, through the module's own calls
 * where it has them. A test sets the civil status first, adds businesses, and then computes
 * totals, because the totals read what the businesses hold at that moment. The records are changed
 * in place, so a caller may go on editing the returned business but must compute the totals again
 * afterwards.
 */
#include "virk_test_util.h"

#include "base/dates.h"
#include "business/virk_beregning.h"
#include "tax_calc/tables/calc_params.h"

namespace quarel::business::testutil {

void SaetCivilstand(VirkModul& m, std::uint8_t civilSt, bool samlevende, std::uint8_t doedPerson,
                    std::uint8_t skifte) {
  m.Stamdata.SetCivilSt(civilSt);
  m.Stamdata.SetSamlevAegte(samlevende);
  m.Stamdata.SetDodPerson(doedPerson);
  m.Stamdata.SetDodSkifte(skifte);
  // The flags are derived from a temporary parameter record, which is itself filled from the
  // master data, so the setters above must run first.
  tax_calc::BeregnParamRec param;
  tax_calc::SaetCivilstandParametre(param, m.Stamdata);
  SaetCivilstandFlag(m, param);
}

VirkRecType& NyVirk(VirkModul& m, int p, std::string_view navn) {
  VirkRecType& v = m.Data.TilfoejVirk();
  InitNyVirk(v, m.Stamdata);
  v[VirkRecType::Driftleder] = static_cast<std::uint8_t>(p);
  // The field holds person 1's share whoever runs the business, so a business of person 2 starts
  // at 0, meaning that person 2 owns all of it.
  v[VirkRecType::EjerAndel1] = p == 1 ? 100.0 : 0.0;
  v[VirkRecType::VirkNavn] = navn;
  return v;
}

VirkRecType& VSOPerson(VirkModul& m, int p, double resultat, double grundlag, double haevninger) {
  VirkRecType& v = NyVirk(m, p);
  v[VirkRecType::HovedTal][HovedTalType::VResOpg1] = resultat;
  // The grouping by person runs once the business exists, and the totals come last, when scheme,
  // basis and withdrawals are in place.
  OpdaterVirkPrPerson(m);
  Visning<Persontype> person = m.Person(p);
  person[Persontype::UseVOiAar] = kVSO;
  person[Persontype::UseVOExAar] = kIngenOrdning;
  person[Persontype::Input][InputType::VSOOpl][VSOOplType::IndsKtoP1] = grundlag;
  person[Persontype::Input][InputType::VSOOpl][VSOOplType::VHaevn] = haevninger;
  BeregnVirkTotaler(m);
  return v;
}

void GyldigeStamdata(VirkModul& m) {
  customer_data::StamdataRecType& sd = m.Stamdata;
  const base::DayNo jan1 = base::DMYToDayNo(1, 1, 2014), dec31 = base::DMYToDayNo(31, 12, 2014);
  sd.SetCprNr(1, base::StrToCprLong("1505601234"));
  sd.SetCprNr(2, base::StrToCprLong("0203621234"));
  sd.SetRegnskPerFra(jan1);
  sd.SetRegnskPerTil(dec31);
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, jan1);
    sd.SetSkplSlut(p, dec31);
    sd.SetIndUdMeldtDato(p, jan1);
    sd.SetPct1(p, 24.9);
    sd.SetPct2(p, 0.7);
  }
}

void Skattepligt(VirkModul& m, int p, int dage) {
  // The first day counts too, hence the - 1: 200 days from 1 January end on 19 July.
  m.Stamdata.SetSkplSlut(p, static_cast<base::DayNo>(base::DMYToDayNo(1, 1, 2014) + dage - 1));
}

std::string SkaermTekstFil() { return std::string(QUAREL_RUNTIME_DIR) + "/QUARELVIRK2014.KTO"; }

// The text after the last break is a line as well, so a text without breaks gives one line and a
// text ending in a break gives a final empty one. For "a\r\nb" the break is found at 1, "a" is
// kept, and the search goes on from 3.
std::vector<std::string> Linjer(const std::string& tekst) {
  std::vector<std::string> linjer;
  std::size_t fra = 0;
  while (true) {
    const std::size_t skel = tekst.find("\r\n", fra);
    linjer.push_back(tekst.substr(fra, skel == std::string::npos ? std::string::npos : skel - fra));
    if (skel == std::string::npos) return linjer;
    fra = skel + 2;
  }
}

}  // namespace quarel::business::testutil
