/*
 * Builds a customer folder on disk and opens the business module on it. Master data is filled in
 * memory first, because each new business is set up from it, and the blocks are saved one after
 * the other to the same path. The command line and the main model then take the same folder and
 * file name, so the file has to be written before the model can find it.
 */
#include "virk_kunde.h"

#include <filesystem>

#include "base/dates.h"
#include "business/virk_blok.h"
#include "business/virk_rec.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"

namespace quarel::business::testutil {

namespace cd = customer_data;

std::string SkrivVirkKunde(const std::string& mappe, const std::string& navn,
                           const std::vector<std::string>& virksomheder, std::uint8_t civilSt) {
  std::filesystem::create_directories(mappe);
  const std::string fil = mappe + "/" + navn;
  cd::TPrvdStamdataObj stamdata;
  // A reference into stamdata: what the setters change here is what GemStamdata saves below.
  cd::StamdataRecType& sd = stamdata.Rec;
  const base::DayNo jan1 = base::DMYToDayNo(1, 1, 2014), dec31 = base::DMYToDayNo(31, 12, 2014);
  sd.SetNavn(1, "Jens Ærø");
  sd.SetAdresse1(1, "Vejen 1");
  sd.SetAdresse2(1, "1000 Kbh");
  sd.SetCprNr(1, base::StrToCprLong("1505601234"));
  // A single customer leaves person 2 without name and CPR number, though the loops below still
  // fill both persons.
  if (civilSt != 2) {
    sd.SetNavn(2, "Karen Ærø");
    sd.SetCprNr(2, base::StrToCprLong("1606621234"));
    sd.SetSamlevAegte(true);
  }
  sd.SetCivilSt(civilSt);
  sd.SetDodPerson(1);
  sd.SetRegnskPerFra(jan1);
  sd.SetRegnskPerTil(dec31);
  sd.SetErSkatKomNrSat(true);
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, jan1);
    sd.SetSkplSlut(p, dec31);
    sd.SetIndUdMeldtDato(p, jan1);
    sd.SetSkatKomNr(p, 101);
    sd.SetKommuneNr(p, 101);
  }
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  // The tax module keeps business data for the customer.
  skat.KundeObj().VirkActive = 1;
  // A failed save ends the work with an empty path, which a test can check for.
  if (!cd::GemStamdata(fil, stamdata) || !cd::GemSkatKundeBlok(fil, skat)) return {};
  if (!virksomheder.empty()) {
    VirkData data;
    data.KundeRec[VKundeType::Version] = kVirkRecordVersion;
    for (const std::string& v : virksomheder) {
      VirkRecType& rec = data.TilfoejVirk();
      InitNyVirk(rec, sd);
      rec[VirkRecType::VirkNavn] = v;
      // The new record is already added when Antal() is read, so the first business gets 12345678
      // and the second 12345679.
      rec[VirkRecType::SENr] = std::to_string(12345677 + data.Antal());
    }
    data.KundeRec.Person(1)[Persontype::UseVOiAar] = kVSO;
    data.KundeRec.Person(1)[Persontype::UseVOExAar] = kVSO;
    if (!GemVirkArbejdsomraade(fil, data, "XYZ")) return {};
  }
  return fil;
}

shell::VirkKommandolinje SkattemodulKommandolinje(const std::string& mappe, const std::string& navn) {
  shell::VirkKommandolinje k;
  k.StartTilstand = 4;
  k.Operatoer = "ABC";
  k.Kundemappe = mappe;
  k.Kundefil = navn;
  k.MinVersion = "2.00";
  k.MaxVersion = "2.09";
  return k;
}

std::unique_ptr<shell::VirkHoved> NyVirkHoved(const std::string& mappe, const std::string& navn) {
  shell::VirkOpsaetning o;
  o.AktuelDataMappe = mappe;
  // The parent of the customer folder: "/data/2014" gives "/data". A trailing slash in mappe would
  // give "/data/2014" itself.
  o.DataMappe = std::filesystem::path(mappe).parent_path().string();
  return std::make_unique<shell::VirkHoved>(SkattemodulKommandolinje(mappe, navn), o);
}

}  // namespace quarel::business::testutil
