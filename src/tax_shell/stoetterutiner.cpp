#include "tax_shell/stoetterutiner.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "base/file_copy.h"
#include "base/kommune_tabeller.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "platform/windows_path.h"
#include "tax_calc/checks/check_cells.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_type.h"
#include "base/postal_data.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/perioder.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_forms/estate/skiftet_bo_regler.h"

namespace quarel::tax_shell {

namespace cd = customer_data;

std::string Indstillingsmappe;

std::string Faellesinifil() {
  const std::string mappe = Indstillingsmappe.empty() ? platform::settingsFolder() : Indstillingsmappe;
  return platform::resolvePathCase(platform::joinPath(mappe, cd::kFaellesIni));
}

bool SkalBrugeKundeliste() {
  if (cd::Koersel.OverfoerselKoersel) return true;
  const std::string ini = Faellesinifil();
  if (base::IniReadBool(ini, "Kundeliste", "VaelgBrugKundeliste", true))
    return base::ReadBoolSetting(0, "", 0, "Kundeliste", "BrugKundeliste", ini, "Kundeliste", "BrugKundeliste",
                                 false, true);
  return base::IniReadBool(ini, "Kundeliste", "BrugKundeliste", true);
}

void NulstilHeleSkatteRecord() {
  cd::NulstilKundeData(0, 0, true, cd::Omraader().skatRec, cd::kKundedataTitel);
}

std::string DataMappe() { return cd::KundeTilstand.DataMappe; }

void SaetDataMappe(const std::string& mappe) {
  // The path record and the open customer's state name the same folder.
  cd::Stier.AarsMappe = mappe;
  cd::KundeTilstand.DataMappe = mappe;
}

void SaetKundelisteDatamappe(bool brugt) {
  if (brugt) SaetDataMappe(platform::joinPath(cd::Stier.DataSti, cd::kIndkomstAarTekst));
}

std::string MappeFilter(bool brugKundeliste) { return brugKundeliste ? DataMappe() : std::string(); }

bool GemStamdataMedKommune(const std::string& kundefil, cd::TPrvdStamdataObj& stamdata) {
  cd::StamdataRecType& sd = stamdata.Rec;
  for (int p = 1; p <= 2; ++p) {
    if (sd.SkatKomNr(p) != 999) continue;
    const std::uint16_t gammel = sd.KommuneNr(p);
    std::vector<const base::TKomSkiftObj*> skift;
    if (base::AktuelPostByKom) {
      if (gammel != 999) {
        skift = base::AktuelPostByKom->KomSkiftTil(gammel);
      } else {
        const auto& liste = base::AktuelPostByKom->KomSkiftList();
        for (std::int32_t i = 0; i < liste.Count(); ++i)
          skift.push_back(&liste.ItemAs<base::TKomSkiftObj>(i));
      }
    }
    // With no change into it, the old municipality itself is still the one.
    const std::uint16_t nyt = skift.size() == 1 ? skift.front()->NytNr : (skift.empty() ? gammel : 999);
    if (nyt != 999) {
      sd.SetSkatKomNr(p, nyt);
      sd.SetSkatKom(p, base::KomNrToIndex(nyt));
      sd.SetSKommune(p, base::AktuelPostByKom ? base::AktuelPostByKom->GetKomNavn(nyt) : std::string());
    } else {
      sd.SetSKommune(p, "");
      sd.SetSkatKom(p, 0);
      sd.SetSkatKomNr(p, 0);
      sd.SetAutokomm(p, false);
    }
  }
  if (cd::GemStamdata(kundefil, stamdata)) return true;
  cd::GendanKundefilFraBackup();
  platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(),
                                          "Fejl ved skrivning af data. Genstart programmet.");
  return false;
}

bool FeltgruppeTom(const cd::SkatRecType& rec, std::span<const char* const> koder) {
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del)
      for (const char* kode : koder)
        if (rec.Beloeb(cd::FeltKode(kode), p, del) != 0) return false;
  return true;
}

bool BegrSkattepligtFelterTomme(const cd::SkatRecType& rec) { return FeltgruppeTom(rec, kBegrSkattepligtFelter); }

bool AktieFelterTomme(const cd::SkatRecType& rec) { return FeltgruppeTom(rec, kAktieFelter); }

void NulstilFeltgruppe(std::span<const char* const> koder) {
  cd::Beregningsomraader& omr = cd::Omraader();
  if (!omr.kundeData) return;
  cd::TSKundeObj& kunde = omr.kundeData->KundeObj();
  // The field objects hold the lines behind the amounts: they are cleared there and written back.
  kunde.HentFraSkattePost(omr.skatRec);
  // The field objects hold their totals scrambled: a cleared total is the scrambled zero, or the record
  // would get a tiny amount that is not 0.
  const double nul = kunde.IndObj().XorNul();
  for (const char* kode : koder)
    if (auto* felt = kunde.IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode))
      for (int p = 1; p <= 2; ++p)
        for (int del = 1; del <= 2; ++del) {
          felt->GetSpcFelt(p, del).Clear();
          felt->GetSpcFelt(p, del).SetTotal(nul);
        }
  kunde.GemISkattePost(omr.skatRec);
}

bool SoemandsFelterTomme(const cd::SkatRecType& rec) {
  return FeltgruppeTom(rec, kSoemandsFelter) && rec.JaNej("2116", 1) == 1 && rec.JaNej("2116", 2) == 1;
}

void NulstilAktieFelter() { NulstilFeltgruppe(kAktieFelter); }

void NulstilSoemandsFelter() {
  NulstilFeltgruppe(kSoemandsNulstilFelter);
  for (int p = 1; p <= 2; ++p) cd::Omraader().skatRec.SetJaNej("2116", p, 1);
}

void NulstilBegrSkattepligtData(tax_calc::Beregning& b) {
  NulstilFeltgruppe(kBegrSkattepligtFelter);
  cd::SkatRecType& rec = b.SkatRec;
  for (int p = 1; p <= 2; ++p) {
    rec.SetToggle("2902", p, 1);
    rec.SetJaNej("2113", p, 1);
    rec.SetJaNej("0142", p, 0);
  }
  rec.SetJaNej("2107", 1, 1);
  rec.SetJaNej("2108", 1, 0);
  if (cd::Omraader().kundeData) cd::Omraader().kundeData->KundeObj().ReprObj().Nulstil();
  NulstilUdlandData(b);
}

bool NulstilUdlandData(tax_calc::Beregning& b) {
  cd::Beregningsomraader& omr = cd::Omraader();
  if (!omr.kundeData || omr.kundeData->GetUdlandActive() == 0) return false;
  // The calculation's working copy of the record goes back to the empty year too.
  tax_calc::NulstilUdlandRecord(b.Udland->Kopi);
  tax_calc::NulstilUdlandFelter(b);
  omr.kundeData->SetUdlandActive(0);
  tax_calc::SaetUdlandMarkering(b, 0);
  return cd::GemKundeData(false);
}

std::array<std::uint8_t, 2> PersonerPaaSelvangivelse(const tax_calc::Beregning& b) {
  return {1, static_cast<std::uint8_t>(tax_calc::kontrol::AntalPersoner(b) == 2 ? 1 : 0)};
}

int AntalPersoner(std::uint8_t civilstand) { return civilstand == 1 || civilstand == 3 ? 2 : 1; }

bool ErForskudsskat(const tax_calc::Beregning& b) { return tax_calc::HentBeregningstype(b) == 2; }

bool ErBegraensetSkattepligt(const cd::StamdataRecType& sd) { return sd.FBegrSkpl(); }

bool R75Produktion() { return base::IniReadStr(Faellesinifil(), "R75", "Server", "") != "Test"; }

bool SAProProduktion() { return base::IniReadStr(Faellesinifil(), "SAPro", "Server", "") != "Test"; }

std::string SAProSkatFelter() {
  return platform::utf8Truncate(base::IniReadStr(Faellesinifil(), "SAPro", "SkatFelter", ""), 100);
}

bool SAProTestBesked() { return base::IniReadStr(Faellesinifil(), "SAPro", "testmsg", "") == "yes"; }

bool OverfoerEjendomTilladt() { return base::IniReadBool(Faellesinifil(), "OverførselEjendom", "Overfør", true); }

void KopierGamleToptekster() {
  std::string gammel;
  base::ReadStrSetting(0, "QV:Zori 2007 Skattemodul", 2, "ProgramInfo", "InstalledIn", "", "", "", false, "", gammel);
  if (gammel.empty()) return;
  gammel = platform::mapWindowsPath(gammel);
  const std::string mappe = Indstillingsmappe.empty() ? platform::settingsFolder() : Indstillingsmappe;
  for (const char* stamme : {"FootDK", "FootUK", "HeadDK", "HeadUK"}) {
    const std::string kilde =
        platform::resolvePathCase(platform::joinPath(platform::joinPath(gammel, "Rapport"), std::string(stamme) + "13.dat"));
    const std::string maal = platform::joinPath(mappe, std::string(stamme) + cd::kIndkomstAarTekst + ".dat");
    std::error_code ec;
    if (std::filesystem::is_regular_file(kilde, ec) && !std::filesystem::exists(platform::resolvePathCase(maal), ec))
      base::CopyFileKeepDate(kilde, maal, false);
  }
}

namespace {

// The older releases of the tax, business and accounting modules, by program file and year.
struct GammeltProgram {
  const char* fil;
  const char* aar;
};
struct GammelModul {
  const char* navn;  // "QV:Zori %s <navn>"
  std::array<GammeltProgram, 9> programmer;
};
constexpr GammelModul kGamleModuler[] = {
    {"Skattemodul",
     {{{"QVSkat2005", "2005"}, {"QVSkat2006", "2006"}, {"QVSkat2007", "2007"}, {"QVSkat2008", "2008"},
       {"QVSkat2009", "2009"}, {"QVSkat2010", "2010"}, {"QVSkat2011", "2011"}, {"QVSkat2012", "2012"},
       {"QVSkat2013", "2013"}}}},
    {"Virksomhedsmodul",
     {{{"QVVirk2005", "2005"}, {"QVVirk2006", "2006"}, {"QVVirk2007", "2007"}, {"QVVirk2008", "2008"},
       {"QVVirk2009", "2009"}, {"QVVirk2010", "2010"}, {"QVVirk2011", "2011"}, {"QVVirk2012", "2012"},
       {"QVVirk2013", "2013"}}}},
    {"Regnskabsmodul",
     {{{"QVPR2005", "2005"}, {"QVPR2006", "2006"}, {"QVPR2007", "2007"}, {"QVPR2008", "2008"},
       {"QVPR2009", "2009"}, {"QVPR2010", "2010"}, {"QVPR2011", "2011"}, {"QVPR2012", "2012"},
       {"QVPR2013", "2013"}}}},
};

}  // namespace

bool RegistrerGamleProgrammer() {
  namespace fs = std::filesystem;
  const std::string ini = platform::windowsFolder();
  bool fundet = false;
  for (const char* maske : {"KWSK*.INI", "QVSKAT*.INI"}) {
    std::error_code ec;
    std::vector<std::string> filer;
    for (const auto& e : fs::directory_iterator(ini, ec))
      if (base::MatchWildcard(base::UpperStr(e.path().filename().string()), maske)) filer.push_back(e.path().string());
    std::sort(filer.begin(), filer.end());
    for (const std::string& fil : filer) {
      const std::string mappe = base::IniReadStr(fil, "ExePath", "InstalledIn", "");
      if (mappe.empty()) continue;
      const std::string installeret = platform::mapWindowsPath(mappe);
      for (const GammelModul& modul : kGamleModuler) {
        for (const GammeltProgram& p : modul.programmer) {
          const std::string exe = platform::resolvePathCase(platform::joinPath(installeret, std::string(p.fil) + ".exe"));
          if (!fs::is_regular_file(exe, ec)) continue;
          fundet = true;
          const std::string noegle =
              base::GetRegKey(std::string("QV:Zori ") + p.aar + " " + modul.navn, "ProgramInfo");
          base::WriteStrToRegDB(0, noegle, "InstalledIn", mappe);
          const std::string version = base::IniReadStr(
              platform::resolvePathCase(platform::joinPath(ini, std::string(p.fil) + ".INI")), "Ver", "Version", "");
          if (!version.empty()) base::WriteStrToRegDB(0, noegle, "Version", version);
        }
      }
    }
  }
  return !fundet;
}

bool HarDelaarsPerson(const tax_calc::Beregning& b) {
  const auto personer = PersonerPaaSelvangivelse(b);
  for (int p = 1; p <= 2; ++p)
    if (personer[static_cast<std::size_t>(p - 1)] == 1 && cd::ErDelaarsPerson(p, b.Stamdata)) return true;
  return false;
}

bool NettoPersonUdelukket(int person, const cd::StamdataRecType& sd) {
  if (tax_forms::ErAfdoedMedSkiftetBo(person, sd.DodPerson(), sd.DodSkifte()) ||
      tax_forms::ErAfdoedMedUskiftetBo(person, sd.DodPerson(), sd.DodSkifte()) || sd.Pgf48E(person))
    return true;
  return person == 2 && sd.CivilSt() == 2;
}

bool DatoFoerIndkomstAar(std::uint16_t dato) { return cd::SammenlignDatoMedAar(1, cd::kIndkomstAar, dato); }

std::vector<cd::EjdRecType> HentEjendommeTilListe() {
  std::vector<cd::EjdRecType> liste;
  std::int32_t antal = 0;
  cd::HarEjendomme(antal);
  liste.resize(static_cast<std::size_t>(antal));
  for (std::int32_t i = 0; i < antal; ++i) cd::HentEjendomIdx(i, liste[static_cast<std::size_t>(i)]);
  return liste;
}

void GemEjendommeFraListe(const std::vector<cd::EjdRecType>& liste) {
  cd::AabenKunde().GetEjendomme().Clear();
  for (const cd::EjdRecType& rec : liste) {
    auto ejendom = std::make_unique<cd::TSSpcEjdObj>();
    ejendom->SetRecord(rec);
    cd::TilfoejEjendom(std::move(ejendom));
  }
}

void NySkatteKunde() {
  cd::SaetKundeDataObj(std::make_unique<cd::TPrvdSkatKundeObj>());
  cd::TSKundeObj& kunde = cd::AabenKunde().KundeObj();
  kunde.Nulstil(1, 1, false);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) kunde.Nulstil(p, del, true);
}

std::string HentVaerdipapirVersion() {
  std::string version = base::ReadStrFromRegDB(0, base::GetRegKey("Quarel:Værdipapir 2014", "ProgramInfo"), "Version", "");
  if (const auto i = base::LowerStr(version).find(" (dll"); i != std::string::npos) version.erase(i + 1);
  return version;
}

std::string HentGenaabningsKunde() {
  std::string navn;
  base::ReadStrSetting(0, "", 1, "DefaultSetting", "Kunde", base::GetProgIniName(), "DefaultSetting", "Kunde", false,
                       "", navn);
  return navn;
}

void GemGenaabningsKunde(const std::string& navn) {
  bool advaret = false, ok = true;
  base::WriteStrSetting(true, 0, "", 1, "DefaultSetting", "Kunde", true, "", "", "", navn, advaret, ok);
}

}  // namespace quarel::tax_shell
