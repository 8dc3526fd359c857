#include "virk_test_util.h"

#include "tax_calc/tables/calc_params.h"

namespace quarel::business::testutil {

void SaetCivilstand(VirkModul& m, std::uint8_t civilSt, bool samlevende, std::uint8_t doedPerson,
                    std::uint8_t skifte) {
  m.Stamdata.SetCivilSt(civilSt);
  m.Stamdata.SetSamlevAegte(samlevende);
  m.Stamdata.SetDodPerson(doedPerson);
  m.Stamdata.SetDodSkifte(skifte);
  tax_calc::BeregnParamRec param;
  tax_calc::SaetCivilstandParametre(param, m.Stamdata);
  SaetCivilstandFlag(m, param);
}

VirkRecType& NyVirk(VirkModul& m, int p, std::string_view navn) {
  VirkRecType& v = m.Data.TilfoejVirk();
  InitNyVirk(v, m.Stamdata);
  v[VirkRecType::Driftleder] = static_cast<std::uint8_t>(p);
  v[VirkRecType::EjerAndel1] = p == 1 ? 100.0 : 0.0;
  v[VirkRecType::VirkNavn] = navn;
  return v;
}

std::string SkaermTekstFil() { return std::string(QUAREL_RUNTIME_DIR) + "/QUARELVIRK2014.KTO"; }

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
