#include "customer_data/kunde_gem.h"

#include <sys/statvfs.h>

#include <filesystem>
#include <memory>

#include "base/dates.h"
#include "base/exceptions.h"
#include "base/file_copy.h"
#include "base/file_tests.h"
#include "base/log.h"
#include "base/settings.h"
#include "base/texts.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/program_environment.h"
#include "customer_data/prvd_header.h"
#include "customer_data/kunde_xml.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_loader.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/underskud.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/damaged_file.h"
#include "platform/file_info.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "platform/windows_path.h"

namespace quarel::customer_data {
namespace {

// The hourglass for the life of the object.
class Optaget {
 public:
  Optaget() { platform::userInteraction().setBusy(true); }
  ~Optaget() { platform::userInteraction().setBusy(false); }
  Optaget(const Optaget&) = delete;
  Optaget& operator=(const Optaget&) = delete;
};

void Besked(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, platform::applicationTitle(), tekst);
}

bool FilFindes(const std::string& sti) {
  std::error_code ec;
  return std::filesystem::is_regular_file(sti, ec);
}

std::string Indstilling(const std::string& navn) {
  std::string v;
  base::ReadStrSetting(0, "", 0, "Kundeliste", navn, "", "", "", false, "", v);
  return v;
}

void SkrivIndstilling(const std::string& navn, const std::string& vaerdi) {
  bool advaret = false, ok = true;
  base::WriteStrSetting(true, 0, "", 0, "Kundeliste", navn, true, "", "", "", vaerdi, advaret, ok);
}

std::string AktuelKundefil() { return platform::joinPath(KundeTilstand.DataMappe, KundeTilstand.AktuelFilnavn); }

// A save that failed: the file back from the backup, then the message or the error.
template <class F>
bool GemMedGendannelse(F gem, const std::string& fejltekst) {
  bool ok = false;
  try {
    ok = gem();
  } catch (...) {
    GendanKundefilFraBackup();
    throw;
  }
  if (!ok) {
    GendanKundefilFraBackup();
    Besked(platform::MessageKind::Error, fejltekst);
  }
  return ok;
}

// The flat record into the open customer's tax data block, and that block written together with the
// blocks after it, in one step: tax data and master data written apart could leave new tax data beside
// old master data.
bool GemSkatteblokMed(const std::string& fil, SkatRecType& rec, std::vector<const TPrvdDataBlockObj*> efter) {
  if (platform::ownedByAnotherUser(fil)) {
    Besked(platform::MessageKind::Error,
           "Kunden blev ikke gemt. " + AndenBrugersKundefilTekst(fil) +
               "\r\n\r\nGem kunden under et nyt kundenummer med \"Gem kunde som\"; det indtastede er bevaret.");
    return false;
  }
  Optaget optaget;
  TPrvdSkatKundeObj& skat = AabenKunde();
  skat.KundeObj().HentFraSkattePost(rec);
  efter.insert(efter.begin(), &skat);
  return GemMedGendannelse([&] { return GemPrvdBlokke(fil, efter, &SkatLoadList()); },
                    "Skrivning af kundefil lykkedes ikke. Genstart programmet.");
}

}  // namespace

void AabnAktuelKunde(bool genindlaesStamdata, bool spoergOmSatser) {
  auto& t = KundeTilstand;
  Beregningsomraader& omr = Omraader();
  if (genindlaesStamdata) {
    const std::string sti = platform::joinPath(t.DataMappe, t.ValgtNavn);
    std::unique_ptr<TPrvdStamdataObj> stamdata = FilFindes(sti) ? LaesStamdata(sti) : nullptr;
    if (stamdata)
      stamdata->CopyTo(omr.stamdataObj);
    else
      TPrvdStamdataObj().CopyTo(omr.stamdataObj);
  }

  SkatRecType& rec = omr.skatRec;
  RydKundefilensArbejdsfiler(AktuelKundefil());
  if (!FilFindes(AktuelKundefil())) {
    // A new customer starts from a new tax block, never from the one of the customer before.
    SaetKundeDataObj(std::make_unique<TPrvdSkatKundeObj>());
    NulstilKundeData(0, 0, true, rec, kKundedataTitel);
    GemKundeData(false);
    return;
  }

  SaetBeregningsParametre();
  if (LaesSkatKundeOgOpgrader(t.DataMappe, t.AktuelFilnavn, rec) == SkatKundeIndlaesning::Afvist) return;
  const StamdataRecType& sd = omr.stamdata;
  if (spoergOmSatser && (sd.SammeAdrSom1() || sd.CivilSt() == 2)) {
    SpoergSelvdefineredeSatser(0);
  } else if (spoergOmSatser) {
    SpoergSelvdefineredeSatser(1);
    if (sd.CivilSt() == 1 || sd.CivilSt() == 3) SpoergSelvdefineredeSatser(2);
  }
  if (sd.CivilSt() == 2) NulstilKundeData(2, 0, false, rec, kKundedataTitel);
}

void SpoergSelvdefineredeSatser(int person) {
  if (!KundeTilstand.KommuneSatserEndelige) return;
  StamdataRecType& sd = Omraader().stamdata;
  const bool par = person != 1 && person != 2;
  if (!sd.SelvDef(par ? 1 : person)) return;
  const std::string hvem = par ? "Der er valgt selvdefinerede kommuneskatteprocenter."
                               : "For person " + std::to_string(person) + " er der valgt selvdefinerede " +
                                     "kommuneskatteprocenter.";
  const platform::Answer svar = platform::userInteraction().ask(
      platform::MessageKind::Warning, platform::applicationTitle(),
      hvem + "\r\n\r\n" + "Ønsker du at erstatte disse med de nu foreliggende skatteprocenter," + "\r\n" +
          "og gemme dem i kundefilen?",
      platform::Yes | platform::No, platform::Answer::No);
  if (svar != platform::Answer::Yes) return;
  for (int p = 1; p <= 2; ++p) {
    if (!par && p != person) continue;
    sd.SetSelvDef(p, false);
    sd.SetEndeligPct(p, true);
  }
  GemKundeData(true);
}

void LaesSkatKundeTilSkattePost(const std::string& filNavn, SkatRecType& rec) {
  Optaget optaget;
  SaetKundeDataObj(nullptr);
  std::unique_ptr<TPrvdSkatKundeObj> blok = LaesSkatKundeBlok(filNavn);
  if (blok) {
    blok->KundeObj().GemISkattePost(rec);
  } else {
    blok = std::make_unique<TPrvdSkatKundeObj>();
    blok->KundeObj().Nulstil(1, 1, true);
    for (int p = 1; p <= 2; ++p)
      for (int del = 1; del <= 2; ++del) blok->KundeObj().Nulstil(p, del, false);
    // The record still holds the customer opened before; the next save would write that one's amounts
    // into this file.
    blok->KundeObj().GemISkattePost(rec);
  }
  SaetKundeDataObj(std::move(blok));
}

bool GemSkatKundeFraSkattePost(const std::string& filNavn, SkatRecType& rec) {
  return GemSkatteblokMed(filNavn, rec, {});
}

bool GemKundeData(bool medStamdata, const std::vector<const TPrvdDataBlockObj*>& flereBlokke) {
  Beregningsomraader& omr = Omraader();
  omr.skatRec.SetGemtDato(base::TodayDayNo());
  omr.skatRec.SetGemtAf(RTParam.Initialer);
  std::vector<const TPrvdDataBlockObj*> blokke;
  if (medStamdata) {
    omr.stamdata.SetRetOpr(RTParam.Initialer);
    omr.stamdata.SetRetDato(base::TodayDayNo());
    blokke.push_back(&omr.stamdataObj);
  }
  blokke.insert(blokke.end(), flereBlokke.begin(), flereBlokke.end());
  return GemSkatteblokMed(AktuelKundefil(), omr.skatRec, blokke);
}

void VisKundeIkkeGemt(const std::string& fil, const std::exception& e) {
  // The file is the one before the save; the customer stays open and changed. A full disk or a missing
  // permission is said as such: no restart mends it, and the next save works once it is mended.
  const std::string aarsag = SkrivefejlTekst(fil, e);
  Besked(platform::MessageKind::Error,
         aarsag.empty() ? "Skrivning af kundefil lykkedes ikke. Genstart programmet.\r\n\r\n" + base::StrBeforeNul(e.what())
                        : "Kunden blev ikke gemt. " + aarsag +
                              "\r\n\r\nKundefilen er, som den var efter sidste gemning, og det indtastede er bevaret.");
}

bool ForsoegGemKundeData(bool medStamdata) {
  try {
    return GemKundeData(medStamdata);
  } catch (const std::exception& e) {
    VisKundeIkkeGemt(AktuelKundefil(), e);
    return false;
  }
}

std::unique_ptr<TPrvdUnderskudObjNext> UnderskudBlok(const std::string& sti, const std::string& tekst,
                                                     std::uint16_t nummer, const double (&beloeb)[6][2][2]) {
  // A customer saved for the first time has no file yet, and so no losses block to start from.
  std::unique_ptr<TPrvdUnderskudObjNext> blok = FilFindes(sti) ? LaesUnderskudNext(sti) : nullptr;
  if (!blok) blok = std::make_unique<TPrvdUnderskudObjNext>();
  UnderskudRecType& r = blok->Rec;
  WriteShortString(std::span(r).first(9), 8, tekst);
  StoreLE<std::uint16_t>(r.data() + 9, nummer);
  std::size_t pos = 11;
  for (const auto& a : beloeb)
    for (const auto& b : a)
      for (const double c : b) {
        StoreLE<double>(r.data() + pos, c);
        pos += 8;
      }
  return blok;
}

void GemUnderskud(const std::string& mappe, const std::string& filNavn, const std::string& tekst,
                  std::uint16_t nummer, const double (&beloeb)[6][2][2]) {
  if (base::ErTmpFil(base::UpperStr(filNavn))) {
    Besked(platform::MessageKind::Information,
           "Data er ikke gemt. Du skal gemme kunden inden underskudsdata kan gemmes");
    return;
  }
  const std::string sti = platform::joinPath(mappe, filNavn);
  const std::string fejl = "Fejl ved skrivning af fremført underskud.";
  try {
    const std::unique_ptr<TPrvdUnderskudObjNext> blok = UnderskudBlok(sti, tekst, nummer, beloeb);
    if (!GemUnderskudNext(sti, *blok)) {
      GendanKundefilFraBackup();
      Besked(platform::MessageKind::Error, fejl);
    }
  } catch (const std::exception&) {
    GendanKundefilFraBackup();
    Besked(platform::MessageKind::Error, fejl);
  }
}

BlokTilstand LaesBlokTilstand(const std::string& fil, std::string_view blokNavn) {
  if (fil.empty() || !FilFindes(fil)) return BlokTilstand::Ulaeselig;
  TPrivDataObj container(&SkatLoadList());
  try {
    if (container.LoadBlock(fil, std::string(blokNavn))) return BlokTilstand::Laest;
  } catch (const std::exception&) {
    return BlokTilstand::Ulaeselig;
  }
  return container.HeaderOk == 0 ? BlokTilstand::Afvist : BlokTilstand::Ulaeselig;
}

std::string NyereProgramsKundefilTekst(const std::string& fil) {
  if (fil.empty() || !FilFindes(fil)) return {};
  std::uint16_t version = 0;
  try {
    version = TPrivDataObj(&SkatLoadList()).StoredBlockVersion(fil, std::string(kBlokSkatKunde));
  } catch (const std::exception&) {
    return {};  // no header to tell it
  }
  if (version <= kSkatKundeVersion) return {};
  return "Kundefilen " + fil + " kan ikke indlæses: " + NyereFilVersionTekst(version, true);
}

bool SkalGendannesFra(const std::string& fil, const std::string& kopi, std::string_view blokNavn) {
  if (!FilFindes(fil) || kopi.empty() || LaesBlokTilstand(fil, blokNavn) != BlokTilstand::Ulaeselig) return false;
  // A refused version is no damage: the newer program's data stay.
  for (const std::string_view blok : {kBlokStamdata, kBlokSkatKunde})
    if (LaesBlokTilstand(fil, blok) == BlokTilstand::Afvist) return false;
  return LaesBlokTilstand(kopi, blokNavn) == BlokTilstand::Laest;
}

void SaetBackupNoegleSuffiks(const std::string& suffiks) { KundeTilstand.BackupSuffiks = suffiks; }

std::string BackupMappe() { return base::BrugerIndstillingsMappe(); }

std::string GendanFraBackup(const std::string& fil, const std::string& backup) {
  const std::string gemt = platform::keepDamagedCopy(fil);
  if (gemt.empty() || !base::ReplaceFileByCopy(backup, fil)) return {};
  return gemt;
}

namespace {

// The registered file awaits its restore from the registered backup.
bool GendannelseVenter() {
  const std::string fil = Indstilling("Kundefil" + KundeTilstand.BackupSuffiks);
  const std::string backup = Indstilling("Backup" + KundeTilstand.BackupSuffiks);
  return SkalGendannesFra(fil, backup, kBlokStamdata) || SkalGendannesFra(fil, backup, kBlokSkatKunde);
}

// The backup this run registered; the registration is its own while it names that.
std::string gEgenBackup;

bool EgenRegistrering(const std::string& backup) { return !gEgenBackup.empty() && backup == gEgenBackup; }

}  // namespace

bool LavKundefilBackup(const std::string& filNavn) {
  const std::string suffiks = KundeTilstand.BackupSuffiks;
  const std::string foerFil = Indstilling("Kundefil" + suffiks);
  const std::string foerBackup = Indstilling("Backup" + suffiks);
  // Its registration is the next start's only way to the backup of a file no run without a user restores.
  if (Koersel.UdenBruger() && GendannelseVenter()) return false;
  // The one registration a run without a user finds is the user's session's (one that ended without
  // closing): it is that session's next start's, and left as it is.
  const bool fri = foerFil.empty() && foerBackup.empty();
  if (Koersel.UdenBruger() && !fri && !EgenRegistrering(foerBackup)) return false;
  const std::string backup =
      platform::joinPath(BackupMappe(), std::filesystem::path(filNavn).filename().string());
  platform::ensureFolder(BackupMappe(), 0700);
  // A copy cut short by a kill leaves its work file beside the backup: the trace names it first.
  KundefilSkrives(backup);
  const bool lavet = base::ReplaceFileByCopy(filNavn, backup);
  // An older backup of the file is no copy of it now: a restore would take the file back in time.
  if (!lavet) base::EraseFileOk(backup);
  // The backup of another file that a run before left registered has had its start: registered over, it
  // would lie in the folder for good.
  if (!foerBackup.empty() && foerBackup != backup && !GendannelseVenter()) base::EraseFileOk(foerBackup);
  SkrivIndstilling("Kundefil" + suffiks, lavet ? filNavn : "");
  SkrivIndstilling("Backup" + suffiks, lavet ? backup : "");
  gEgenBackup = lavet ? backup : "";
  return lavet;
}

void GendanKundefilFraBackup() {
  if (Koersel.UdenBruger()) return;
  const std::string fil = Indstilling("Kundefil" + KundeTilstand.BackupSuffiks);
  const std::string backup = Indstilling("Backup" + KundeTilstand.BackupSuffiks);
  if (SkalGendannesFra(fil, backup, kBlokStamdata)) GendanFraBackup(fil, backup);
}

void SletKundefilBackup() {
  // Until the file is whole again its backup is the only whole copy: the next start restores it.
  if (GendannelseVenter()) return;
  const std::string backup = Indstilling("Backup" + KundeTilstand.BackupSuffiks);
  // A run without a user releases only what it registered itself.
  if (Koersel.UdenBruger() && !EgenRegistrering(backup) && !backup.empty()) return;
  if (!backup.empty()) base::EraseFileOk(backup);
  SkrivIndstilling("Backup" + KundeTilstand.BackupSuffiks, "");
  SkrivIndstilling("Kundefil" + KundeTilstand.BackupSuffiks, "");
  gEgenBackup.clear();
}

bool DiskPladsNok(const std::string& sti, std::uint64_t minBytes) {
  std::string p = platform::mapWindowsPath(base::TrimBlanks(sti));
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  // The free space of the file system the path lies on, asked of its nearest existing folder.
  std::error_code ec;
  while (!p.empty() && !std::filesystem::exists(p, ec)) {
    const auto skil = p.find_last_of('/');
    p = skil == std::string::npos ? "" : (skil == 0 ? "/" : p.substr(0, skil));
  }
  struct statvfs vfs {};
  if (p.empty() || ::statvfs(p.c_str(), &vfs) != 0) {
    Besked(platform::MessageKind::Warning, "Ikke korrekt drevbetegnelse: " + sti);
    return false;
  }
  if (static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize < minBytes) {
    Besked(platform::MessageKind::Warning, "Der er ikke tilstrækkelig plads på disken");
    return false;
  }
  return true;
}

bool EksporterKundeTilXml(const std::string& kundefil, const std::string& resultatFil, std::int32_t tag,
                          bool medModulData, int& kode, const std::string& programNavn,
                          const std::string& programVersion) {
  kode = 0;
  Beregningsomraader& omr = Omraader();
  std::unique_ptr<TPrvdStamdataObj> stamdata = LaesStamdata(kundefil);
  if (!stamdata) {
    kode = 2;
  } else {
    stamdata->CopyTo(omr.stamdataObj);
    std::unique_ptr<TPrvdSkatKundeObj> skat = LaesSkatKundeBlok(kundefil);
    if (!skat) kode = 1;
    // The export reads the flat record too; it must show this customer.
    if (skat) skat->KundeObj().GemISkattePost(omr.skatRec);
    SaetKundeDataObj(std::move(skat));
  }

  // Whoever reads the result file finds it complete or not at all: a failed export leaves none.
  std::error_code ec;
  // A newer program's data are neither missing nor to be read as this program's.
  if (kode != 0 || SkatKundeBlokVersion > kSkatKundeVersion)
    if (const std::string nyere = NyereProgramsKundefilTekst(kundefil); !nyere.empty()) {
      std::filesystem::remove(resultatFil, ec);
      throw base::Exception(nyere);
    }
  if (kode != 0) {
    std::filesystem::remove(resultatFil, ec);
    return false;
  }
  const std::string mappe = std::filesystem::path(resultatFil).parent_path().string();
  if (!mappe.empty()) platform::ensureFolder(mappe, 0700);
  try {
    const std::string bytes = WriteSkatKundeToXml(omr.stamdataObj, KundeDataObj(), tag, medModulData, resultatFil,
                                                  kundefil, programNavn, programVersion);
    SkrivResultatfil(resultatFil, bytes);
  } catch (...) {
    std::filesystem::remove(resultatFil, ec);
    throw;
  }
  return true;
}

}  // namespace quarel::customer_data
