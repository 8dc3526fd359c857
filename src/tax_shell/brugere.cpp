#include "tax_shell/brugere.h"

#include <sys/stat.h>
#include <unistd.h>

#include "base/exceptions.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "customer_data/system_opsaetning.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/damaged_file.h"
#include "platform/file_info.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

constexpr const char* kIngenMarkeret = "Der er ingen bruger markeret i listen.";
constexpr const char* kIkkeFundet = "Bruger ikke fundet!";

void Besked(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, "", tekst);
}

bool Ja(const std::string& spoergsmaal, platform::MessageKind art) {
  return platform::userInteraction().ask(art, "", spoergsmaal, platform::Yes | platform::No, platform::Answer::Yes) ==
         platform::Answer::Yes;
}

std::string Initialer(const std::string& tekst) { return platform::utf8Truncate(base::UpperStr(base::TrimBlanks(tekst)), 3); }

std::string StandardNoegle() { return base::GetAppRegKey("DefaultSetting"); }

// Why the operator file cannot be used, said once a run: the login and the user list then go on without it,
// and the file stays as it is for whoever mends it.
void FortaelUbrugelig(const std::string& fil, const std::string& grund) {
  platform::tellOncePerFile(
      fil, platform::MessageKind::Error,
      "Brugerfilen " + fil + " " + grund +
          ". Brugerne kan derfor ikke vises, oprettes eller rettes, og du logges på med dine initialer alene.\r\n\r\n"
          "Flyt eller slet filen: næste login opretter en ny brugerfil, hvor brugerne oprettes igen.");
}

// The operators in the file's order; an empty list when nothing stands under the name; nothing when what
// stands there cannot be read.
std::optional<std::vector<Operatoer>> LaesListe(const std::string& fil) {
  std::vector<Operatoer> ud;
  struct stat st {};
  if (::lstat(fil.c_str(), &st) != 0) return ud;
  if (const std::string grund = platform::unreadableFileReason(fil); !grund.empty()) {
    FortaelUbrugelig(fil, grund);
    return std::nullopt;
  }
  std::string indhold;
  if (!platform::readWholeFile(fil, indhold)) {
    FortaelUbrugelig(fil, "kan ikke læses");
    return std::nullopt;
  }
  if (indhold.empty()) return ud;
  std::unique_ptr<cd::TPrvdOprListObj> liste;
  try {
    liste = cd::LaesOperatoerListe(fil);
  } catch (const std::exception&) {
    FortaelUbrugelig(fil, "er beskadiget og kan ikke læses");
    return std::nullopt;
  }
  if (!liste) {
    FortaelUbrugelig(fil, "holder ingen brugerliste, som denne version af programmet kan læse");
    return std::nullopt;
  }
  for (std::uint16_t i = 0; i < liste->Count(); ++i)
    if (const cd::TPrvdOprObj* o = liste->GetOpr(i)) ud.push_back({o->GetId(), o->GetNavn()});
  return ud;
}

std::optional<Operatoer> Find(const std::vector<Operatoer>& liste, const std::string& initialer) {
  for (const Operatoer& o : liste)
    if (o.Initialer == initialer) return o;
  return std::nullopt;
}

std::optional<Operatoer> Find(const std::string& fil, const std::string& initialer) {
  return Find(LaesOperatoerer(fil), initialer);
}

}  // namespace

std::string BrugerFil() { return platform::joinPath(cd::Stier.SystemSti, kBrugerFil); }

std::vector<Operatoer> LaesOperatoerer(const std::string& fil) { return LaesListe(fil).value_or(std::vector<Operatoer>{}); }

bool OpdaterOperatoerer(const std::string& fil, const std::function<bool(cd::TPrvdOprListObj&)>& aendring) {
  // The locked file is read and written through a copy beside it whose bytes replace it under the lock.
  const std::string arbejde = fil + ".lst";
  struct Oprydning {
    std::string fil;
    void fjern() {
      if (!fil.empty()) ::unlink(fil.c_str());
      fil.clear();
    }
    ~Oprydning() { fjern(); }
  };
  try {
    platform::LockedFileUpdate laas(fil);
    // Always removed while the lock is still held: the next writer uses the same name.
    Oprydning oprydning{arbejde};
    std::unique_ptr<cd::TPrvdOprListObj> liste;
    if (laas.contents().empty()) {
      liste = std::make_unique<cd::TPrvdOprListObj>();
    } else {
      platform::replaceWholeFile(arbejde, laas.contents());
      liste = cd::LaesOperatoerListe(arbejde);
      // A list this program cannot read is not written over.
      if (!liste) throw base::Exception("the operator list cannot be read");
    }
    if (!aendring(*liste)) return false;
    std::string bytes;
    if (!cd::GemOperatoerListe(arbejde, *liste) || !platform::readWholeFile(arbejde, bytes))
      throw base::Exception("the operator list was not written");
    // The commit gives up the lock, and the next writer may already be using the name after it.
    oprydning.fjern();
    laas.commit(bytes);
    return true;
  } catch (const std::exception&) {
    Besked(platform::MessageKind::Error, kBrugerlisteIkkeGemt);
    return false;
  }
}

LogonStart ForberedLogon(const std::string& aktuelle) {
  const std::string gemte = base::ReadStrFromRegDB(0, StandardNoegle(), "Initialer", "");
  return {aktuelle.empty() ? gemte : aktuelle, !gemte.empty()};
}

LogonUdfald KontrollerBruger(const std::string& initialer, bool gem,
                             const std::function<std::optional<std::string>(const std::string&)>& opretBruger,
                             Operatoer& aktuel) {
  const std::string id = Initialer(initialer);
  if (id.empty()) {
    Besked(platform::MessageKind::Warning, "Bruger-initialer skal udfyldes.");
    return LogonUdfald::TommeInitialer;
  }
  const std::string fil = BrugerFil();
  struct stat st {};
  if (::lstat(fil.c_str(), &st) != 0 && !OpdaterOperatoerer(fil, [](cd::TPrvdOprListObj&) { return true; }))
    return LogonUdfald::Afvist;
  const std::optional<std::vector<Operatoer>> liste = LaesListe(fil);
  if (!liste) {
    // Nobody is locked out by a file that cannot be read: the initials are the operator's.
    aktuel = {id, ""};
  } else if (const std::optional<Operatoer> fundet = Find(*liste, id)) {
    aktuel = *fundet;
  } else {
    if (!Ja("Bruger (" + id + ") findes ikke. Ønsker du at oprette bruger?", platform::MessageKind::Warning))
      return LogonUdfald::Afvist;
    const std::optional<std::string> navn = opretBruger(id);
    if (!navn) return LogonUdfald::Afvist;
    const Operatoer ny{id, base::TrimBlanks(*navn)};
    const bool gemt = OpdaterOperatoerer(fil, [&ny](cd::TPrvdOprListObj& oprListe) {
      // Another workstation may have created the same operator meanwhile.
      if (oprListe.IndexOfInitialer(ny.Initialer) >= 0) return false;
      auto o = std::make_unique<cd::TPrvdOprObj>();
      o->SetId(ny.Initialer);
      o->SetNavn(ny.Navn);
      oprListe.Add(std::move(o));
      return true;
    });
    if (!gemt && !Find(fil, id)) return LogonUdfald::Afvist;
    aktuel = ny;
  }
  if (gem) base::WriteStrToRegDB(0, StandardNoegle(), "Initialer", id);
  base::WriteIntToRegDB(0, StandardNoegle(), "ProgramValgIdx", 0);
  return LogonUdfald::Ok;
}

namespace {

// The operator of the marked initials as the file holds it now; nothing (with the message) when none is
// marked or the file does not hold it.
std::optional<Operatoer> MarkeretOperatoer(const std::string& id) {
  if (id.empty()) {
    Besked(platform::MessageKind::Information, kIngenMarkeret);
    return std::nullopt;
  }
  std::optional<Operatoer> fundet = Find(BrugerFil(), id);
  if (!fundet) Besked(platform::MessageKind::Error, kIkkeFundet);
  return fundet;
}

// Changes the operator under the file's lock; "Bruger ikke fundet!" when another workstation removed it
// meanwhile.
bool AendrOperatoer(const std::string& id, const std::function<void(cd::TPrvdOprListObj&, std::uint16_t)>& aendring) {
  bool borte = false;
  const bool gemt = OpdaterOperatoerer(BrugerFil(), [&](cd::TPrvdOprListObj& liste) {
    const std::int32_t i = liste.IndexOfInitialer(id);
    borte = i < 0;
    if (!borte) aendring(liste, static_cast<std::uint16_t>(i));
    return !borte;
  });
  if (borte) Besked(platform::MessageKind::Error, kIkkeFundet);
  return gemt;
}

}  // namespace

bool SletBruger(const std::string& initialer, const Operatoer& aktuel) {
  const std::string id = Initialer(initialer);
  if (!id.empty() && id == aktuel.Initialer) {
    Besked(platform::MessageKind::Information, "Du kan ikke slette dig selv som bruger!");
    return false;
  }
  const std::optional<Operatoer> fundet = MarkeretOperatoer(id);
  if (!fundet || !Ja("Ønsker du at slette " + fundet->Navn + " som bruger?", platform::MessageKind::Information))
    return false;
  return AendrOperatoer(id, [](cd::TPrvdOprListObj& liste, std::uint16_t i) { liste.Delete(i); });
}

bool RetBruger(const std::string& initialer, Operatoer& aktuel,
               const std::function<std::optional<std::string>(const Operatoer&)>& nytNavn) {
  const std::string id = Initialer(initialer);
  const std::optional<Operatoer> fundet = MarkeretOperatoer(id);
  if (!fundet) return false;
  const std::optional<std::string> navn = nytNavn(*fundet);
  if (!navn) return false;
  const std::string trimmet = base::TrimBlanks(*navn);
  const bool gemt = AendrOperatoer(id, [&trimmet](cd::TPrvdOprListObj& liste, std::uint16_t i) {
    liste.GetOpr(i)->SetNavn(trimmet);
  });
  if (gemt && aktuel.Initialer == id) aktuel.Navn = trimmet;
  return gemt;
}

}  // namespace quarel::tax_shell
