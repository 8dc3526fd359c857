#include "customer_data/kunde_kommandoer.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>

#include "base/file_copy.h"
#include "base/file_tests.h"
#include "base/obj_format.h"
#include "base/shared_file.h"
#include "base/texts.h"
#include "base/ved_udgang.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/kunde_valg.h"
#include "customer_data/program_environment.h"
#include "platform/atomic_file.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::customer_data {

namespace {

using platform::Answer;
using platform::MessageKind;

std::string FilNavn(const std::string& sti) { return std::filesystem::path(sti).filename().string(); }
std::string MappeAf(const std::string& sti) { return std::filesystem::path(sti).parent_path().string(); }

// The reservation of a customer whose files are on their way into or out of the archive.
constexpr const char* kForbeholdt = "@@@";
// Why a step gives up that another user changed the customer's archive entry under, again and again.
constexpr const char* kAendretAfAnden = "Kunden er ændret af en anden bruger i arkivet.";

// ---- the step under way, as the run's trace keeps it

// A text of a trace line: a per cent sign, a tab and a line break written as "%" and two hex digits.
std::string Kod(const std::string& t) {
  std::string ud;
  for (const char c : t) {
    if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      ud += '%';
      ud += kHex[static_cast<unsigned char>(c) >> 4];
      ud += kHex[static_cast<unsigned char>(c) & 15];
    } else {
      ud += c;
    }
  }
  return ud;
}

std::string Afkod(std::string_view t) {
  std::string ud;
  for (std::size_t i = 0; i < t.size(); ++i) {
    unsigned v = 0;
    if (t[i] == '%' && i + 2 < t.size() &&
        std::from_chars(t.data() + i + 1, t.data() + i + 3, v, 16).ptr == t.data() + i + 3) {
      ud += static_cast<char>(v);
      i += 2;
    } else {
      ud += t[i];
    }
  }
  return ud;
}

std::vector<std::string_view> Felter(std::string_view t) {
  std::vector<std::string_view> ud;
  for (std::size_t start = 0;;) {
    const std::size_t tab = t.find('\t', start);
    ud.push_back(t.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return ud;
    start = tab + 1;
  }
}

template <class T>
T Tal(std::string_view t) {
  T v{};
  std::from_chars(t.data(), t.data() + t.size(), v);
  return v;
}

std::string KodPost(const TPrvdKundeBlockObj& e) {
  char dato[32];
  const auto r = std::to_chars(dato, dato + sizeof dato, e.OptDato);
  return Kod(e.GetKundeId()) + '\t' + std::to_string(e.LoebeNr) + '\t' + Kod(e.GetNavn()) + '\t' + Kod(e.GetOprOpr()) +
         '\t' + std::to_string(e.OprDato) + '\t' + Kod(e.GetRetOpr()) + '\t' + std::to_string(e.RetDato) + '\t' +
         Kod(e.GetOptOpr()) + '\t' + std::string(dato, r.ptr) + '\t' + std::to_string(e.Year);
}

std::unique_ptr<TPrvdKundeBlockObj> AfkodPost(std::string_view t) {
  const std::vector<std::string_view> f = Felter(t);
  if (f.size() != 10) return nullptr;
  auto e = std::make_unique<TPrvdKundeBlockObj>();
  e->SetKundeId(Afkod(f[0]));
  e->LoebeNr = Tal<std::uint16_t>(f[1]);
  e->SetNavn(Afkod(f[2]));
  e->SetOprOpr(Afkod(f[3]));
  e->OprDato = Tal<std::uint16_t>(f[4]);
  e->SetRetOpr(Afkod(f[5]));
  e->RetDato = Tal<std::uint16_t>(f[6]);
  e->SetOptOpr(Afkod(f[7]));
  e->OptDato = Tal<double>(f[8]);
  e->Year = Tal<std::uint16_t>(f[9]);
  return e;
}

// One customer's step of a command that moves or deletes its files.
struct Trin {
  enum Art { kArkiver, kHent, kSlet };
  Art art = kArkiver;
  std::string kundeId;
  // The copy is whole (deleting: the user has confirmed): the step is finished from here, never rolled back.
  bool kopieret = false;
  std::string lokalListe, arkivListe;
  // The archive's entry before the reservation (nil: none), the reservation as written, and the entry that
  // ends the move.
  std::unique_ptr<TPrvdKundeBlockObj> foer, forbehold, slut;
  // The files the finished step leaves behind: the moved customer's old files, or those to delete.
  std::vector<std::string> kilder;
  // The copies made where no file stood, which a roll-back takes away again; every copy's target.
  std::vector<std::string> nye, maal;
  std::vector<std::string> laase;
  // Deleting: the entry leaves the area's list.
  bool sletPost = false;

  std::vector<std::string> Linjer() const {
    static constexpr const char* kArter[] = {"arkiver", "hent", "slet"};
    std::vector<std::string> l{std::string("trin=") + kArter[art] + '\t' + Kod(kundeId) + '\t' +
                               (kopieret ? "1" : "0") + '\t' + (sletPost ? "1" : "0")};
    l.push_back("lokal=" + Kod(lokalListe));
    l.push_back("arkiv=" + Kod(arkivListe));
    if (foer) l.push_back("foer=" + KodPost(*foer));
    if (forbehold) l.push_back("forbehold=" + KodPost(*forbehold));
    if (slut) l.push_back("slut=" + KodPost(*slut));
    for (const auto& [noegle, filer] : {std::pair{"kilde=", &kilder}, {"ny=", &nye}, {"maal=", &maal}, {"laas=", &laase}})
      for (const std::string& f : *filer) l.push_back(noegle + Kod(f));
    return l;
  }

  static std::optional<Trin> Fra(const std::vector<std::string>& linjer) {
    std::optional<Trin> t;
    for (const std::string& linje : linjer) {
      const std::size_t lig = linje.find('=');
      if (lig == std::string::npos) continue;
      const std::string noegle = linje.substr(0, lig);
      const std::string_view v = std::string_view(linje).substr(lig + 1);
      if (noegle == "trin") {
        const std::vector<std::string_view> f = Felter(v);
        if (f.size() != 4) return std::nullopt;
        t.emplace();
        t->art = f[0] == "hent" ? kHent : f[0] == "slet" ? kSlet : kArkiver;
        t->kundeId = Afkod(f[1]);
        t->kopieret = f[2] == "1";
        t->sletPost = f[3] == "1";
        continue;
      }
      if (!t) continue;
      if (noegle == "lokal") t->lokalListe = Afkod(v);
      if (noegle == "arkiv") t->arkivListe = Afkod(v);
      if (noegle == "foer") t->foer = AfkodPost(v);
      if (noegle == "forbehold") t->forbehold = AfkodPost(v);
      if (noegle == "slut") t->slut = AfkodPost(v);
      if (noegle == "kilde") t->kilder.push_back(Afkod(v));
      if (noegle == "ny") t->nye.push_back(Afkod(v));
      if (noegle == "maal") t->maal.push_back(Afkod(v));
      if (noegle == "laas") t->laase.push_back(Afkod(v));
    }
    return t;
  }
};

// The step is named in the trace before it acts, and forgotten when it is done.
void Naevn(const Trin& t) { SaetKoerselsKommandotrin(t.Linjer()); }
void Glem() { SaetKoerselsKommandotrin({}); }

// ---- the lists and the folders as they stand now

// The first entry the list file holds under the customer's number now; nil when none, also for a list
// that is not there or cannot be read.
std::unique_ptr<TPrvdKundeBlockObj> LaesNu(const std::string& liste, const std::string& kundeId) {
  if (liste.empty() || !base::FileExistsAny(liste)) return nullptr;
  try {
    return TPrvdKundeListObj().LoadEntry(liste, kundeId);
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool Samme(const TPrvdKundeBlockObj* a, const TPrvdKundeBlockObj* b) {
  return a == nullptr ? b == nullptr : b != nullptr && a->SammeFelter(*b);
}

// The outcome of one list write of a step.
struct Skrivning {
  bool ok = false;
  // The list no longer held what the step had read: another user changed the customer meanwhile.
  bool aendret = false;
  std::string fejl;
  int kode = platform::oserror::kOk;
  bool beskadiget = false;
};

// Writes post under the customer's number (nil: takes the customer out), only while the list holds one of
// hvis there (a nil among them: nothing); without hvis whatever it holds.
Skrivning SkrivHvis(const std::string& liste, const std::string& kundeId, const TPrvdKundeBlockObj* post,
                    const std::vector<const TPrvdKundeBlockObj*>* hvis) {
  TPrvdKundeListObj l;
  Skrivning s;
  const auto kontrol = [&](const TPrvdKundeListObj::Nu& nu) {
    const auto i = nu.find(kundeId);
    const TPrvdKundeBlockObj* staar = i == nu.end() ? nullptr : i->second;
    return std::any_of(hvis->begin(), hvis->end(), [&](const TPrvdKundeBlockObj* h) { return Samme(h, staar); });
  };
  try {
    const bool ny = !base::FileExistsAny(liste);
    if (post != nullptr)
      s.ok = l.SaveEntries(liste, ny, {post}, {}, hvis != nullptr ? TPrvdKundeListObj::Kontrol(kontrol)
                                                                  : TPrvdKundeListObj::Kontrol());
    else if (ny)
      s.ok = true;
    else
      s.ok = l.SaveEntries(liste, false, {}, {kundeId}, hvis != nullptr ? TPrvdKundeListObj::Kontrol(kontrol)
                                                                       : TPrvdKundeListObj::Kontrol());
  } catch (const platform::IoError& e) {
    l.ErrorText = e.what();
    l.ErrorCode = e.code();
  } catch (const std::exception& e) {
    l.ErrorText = e.what();
  }
  s.aendret = l.Afvist;
  s.fejl = l.ErrorText;
  s.kode = l.ErrorCode;
  s.beskadiget = !s.ok && l.ErrorText == KundelisteBeskadigetTekst(liste);
  return s;
}

// The customer's files in the folder (alleAar: in each of its folders) that match kundeId + endelse, read
// from the folder as it stands now. Its lock and the work files of writes under way are none of them.
std::vector<std::string> KundensFiler(const std::string& rod, const std::string& kundeId, const std::string& endelse,
                                      bool alleAar) {
  std::vector<std::string> filer;
  if (rod.empty()) return filer;
  base::FindFilesOfStem(rod, kundeId + ".", kundeId + endelse, alleAar, filer);
  filer.erase(std::remove_if(filer.begin(), filer.end(),
                             [](const std::string& f) {
                               const std::string navn = base::UpperStr(FilNavn(f));
                               return navn.ends_with(".LCK") || navn.find(".~") != std::string::npos;
                             }),
              filer.end());
  return filer;
}

void SletMedArbejdsfiler(const std::string& fil) {
  base::EraseFileOk(fil);
  platform::removeLeftoverWorkFiles(fil, std::vector<std::string>{base::kReplaceWorkSuffix});
}

// Takes the customer's entry back to what it was before the step: the copies made where nothing stood go,
// and the archive's entry is put back, while the archive still holds the step's reservation or its end.
// False, with the reason, when the entry could not be put back.
bool RulTilbage(const Trin& t, std::string& fejl) {
  std::vector<const TPrvdKundeBlockObj*> vores{t.forbehold.get()};
  if (t.slut) vores.push_back(t.slut.get());
  const auto nu = LaesNu(t.arkivListe, t.kundeId);
  if (!nu || std::none_of(vores.begin(), vores.end(), [&](const TPrvdKundeBlockObj* v) { return Samme(v, nu.get()); }))
    return true;
  // A customer checked out whose local entry the step wrote is taken out of the local list again.
  if (t.art == Trin::kHent && t.slut) {
    const auto lokal = LaesNu(t.lokalListe, t.kundeId);
    if (Samme(lokal.get(), t.slut.get())) {
      const std::vector<const TPrvdKundeBlockObj*> hvis{t.slut.get()};
      SkrivHvis(t.lokalListe, t.kundeId, nullptr, &hvis);
    }
  }
  for (const std::string& f : t.nye) SletMedArbejdsfiler(f);
  const Skrivning s = SkrivHvis(t.arkivListe, t.kundeId, t.foer.get(), &vores);
  if (s.ok || s.aendret) return true;
  fejl = s.fejl;
  return false;
}

}  // namespace

// ---- the command

// One command of the window over customers. The list is reloaded once before the first and once after the
// last; each customer's step reads what it needs of the lists and folders as they stand at that step.
class KundeKommando {
 public:
  explicit KundeKommando(TfKundeValg& v) : v_(v), o_(v.o_), operatoer_(base::UpperStr(v.o_.Operatoer)) {}

  std::vector<bool> Koer(int tag, const std::vector<std::string>& kunder, bool flere, bool& jaTilAlle, int valg,
                         KundeValgDialoger* dialoger, bool fremdrift) {
    std::vector<bool> ud(kunder.size(), false);
    if (kunder.empty()) return ud;
    // A command that refuses the mode refuses it before it reads anything.
    const bool laeser = tag == TfKundeValg::kSlet ||
                        (tag == TfKundeValg::kArkiver ? v_.mode_ == TfKundeValg::kLokal && !v_.arkivListeFil_.empty()
                                                      : v_.mode_ == TfKundeValg::kArkiv);
    if (laeser) brugbar_ = v_.GenindlaesListe();
    auto& ui = platform::userInteraction();
    if (fremdrift)
      ui.beginProgress(tag == TfKundeValg::kArkiver         ? "Arkiverer kunder..."
                       : tag == TfKundeValg::kHentTilLokal ? "Henter kunder til lokalt dataområde..."
                       : tag == TfKundeValg::kFrigiv       ? "Frigiver kunder..."
                                                           : "Sletter kunder...");
    base::VedUdgang slutFremdrift([&] {
      if (fremdrift) ui.endProgress();
    });
    for (std::size_t i = 0; i < kunder.size() && !afbrudt_; ++i) {
      const std::string& id = kunder[i];
      switch (tag) {
        case TfKundeValg::kArkiver: ud[i] = Arkiver(id); break;
        case TfKundeValg::kHentTilLokal: ud[i] = Hent(id); break;
        case TfKundeValg::kFrigiv: ud[i] = Frigiv(id); break;
        case TfKundeValg::kSlet: ud[i] = Slet(id, flere, jaTilAlle, valg, *dialoger); break;
        default: break;
      }
      if (fremdrift) ui.setProgress(static_cast<int>((i + 1) * 100 / kunder.size()));
    }
    return ud;
  }

 private:
  // A failure that every later customer would meet too (a full disk, a damaged list, a folder without
  // permission) ends the command, told once.
  void AfbrydVed(int kode, bool beskadiget) {
    if (beskadiget || kode == platform::oserror::kDiskFull || kode == platform::oserror::kAccessDenied ||
        kode == platform::oserror::kWriteProtect)
      afbrudt_ = true;
  }

  // Holds the customer's locks for the step; they go with it.
  struct Laase {
    std::vector<std::string> holdte;
    ~Laase() {
      for (const std::string& l : holdte) FrigivKundeLaas(l);
    }
    bool Holder(const std::string& l) const { return std::find(holdte.begin(), holdte.end(), l) != holdte.end(); }
  };

  // Takes the customer's lock; false when refused, told by the lock, and a lock that cannot be made at all
  // ends the command.
  bool Laas(Laase& laase, const std::string& kundeId, const std::string& laas, bool tilSletning) {
    if (laase.Holder(laas)) return true;
    if (!TagKundeLaas(kundeId, laas, tilSletning, true)) {
      if (!base::FileExistsAny(laas)) afbrudt_ = true;
      return false;
    }
    laase.holdte.push_back(laas);
    return true;
  }

  // The step failed after its reservation: it is rolled back, and a reservation that cannot be taken back
  // is told.
  void Opgiv(const Trin& t) {
    std::string fejl;
    if (!RulTilbage(t, fejl))
      v_.VisFejl(50, "Kunde " + t.kundeId + " står fortsat som reserveret (" + kForbeholdt +
                         ") i arkivets kundeliste. " + fejl +
                         "\rReservationen fjernes, når arkivets kundeliste genopbygges.");
  }

  // A list write of the step that failed, told by its box; false.
  bool Fejlet(int nummer, const Skrivning& s) {
    v_.VisFejl(nummer, s.fejl);
    AfbrydVed(s.kode, s.beskadiget);
    return false;
  }

  // The same for a write after the step's reservation: the step is rolled back too.
  bool FejletEfterForbehold(int nummer, const Skrivning& s, const Trin& t) {
    Fejlet(nummer, s);
    Opgiv(t);
    return false;
  }

  // Checking out and releasing run in the archive's window: error 61 in the local one.
  bool IArkivet() {
    if (v_.mode_ != TfKundeValg::kLokal) return brugbar_;
    v_.VisFejl(61, "");
    return false;
  }

  // The customer's first entry as the list holds it now; error 10 when it holds none.
  std::unique_ptr<TPrvdKundeBlockObj> PostNu(const std::string& liste, const std::string& kundeId) {
    auto post = ErGyldigtKundeId(kundeId) ? LaesNu(liste, kundeId) : nullptr;
    if (!post) v_.VisFejl(10, "");
    return post;
  }

  // A step on the customer between the two areas: foer is the archive's entry before it (nil: none), and
  // its reservation is post marked as under way.
  Trin NytTrin(Trin::Art art, const std::string& kundeId, const TPrvdKundeBlockObj* foer,
               const TPrvdKundeBlockObj& post) const {
    Trin t;
    t.art = art;
    t.kundeId = kundeId;
    t.lokalListe = v_.lokalListeFil_;
    t.arkivListe = v_.arkivListeFil_;
    if (foer != nullptr) t.foer = base::CloneAs(*foer);
    t.forbehold = base::CloneAs(post);
    t.forbehold->SetOptOpr(kForbeholdt);
    return t;
  }

  std::string ArkivMappe(int aar) const { return platform::joinPath(o_.ArkivRod, std::to_string(aar)); }
  std::string LokalMappe(int aar) const { return platform::joinPath(o_.LokalRod, std::to_string(aar)); }

  // The copy of one file of the step; a full disk (told by the copy) ends the command.
  bool Kopier(const std::string& fra, const std::string& til) {
    const base::CopyResult r = base::CopyFileWithSpaceCheck(fra, til, false);
    if (r == base::CopyResult::DiskFull) afbrudt_ = true;
    return r == base::CopyResult::Ok;
  }

  // The step's reservation, copies and archive entry, the step named and its locks held: the reservation is
  // written while the archive holds what the step read (hvis); after the copies the step is named as
  // finished from there, with slut, the entry that ends the move, which the archive then gets. False when it
  // failed, told, the customer as it was; aendret when another user changed the customer in the archive
  // before the reservation.
  bool FlytFiler(Trin& t, const std::vector<std::pair<std::string, std::string>>& kopier, const TPrvdKundeBlockObj* hvis,
                 std::unique_ptr<TPrvdKundeBlockObj> slut, bool& aendret) {
    const std::vector<const TPrvdKundeBlockObj*> foer{hvis};
    const Skrivning forbehold = SkrivHvis(v_.arkivListeFil_, t.kundeId, t.forbehold.get(), &foer);
    aendret = forbehold.aendret;
    if (aendret) return false;
    if (!forbehold.ok) return Fejlet(50, forbehold);
    // Every file must arrive: one failed copy fails the step.
    bool kopieret = !kopier.empty();
    for (const auto& [fra, til] : kopier) {
      if (afbrudt_) break;
      if (!v_.SikrMappe(MappeAf(til)) || !Kopier(fra, til)) kopieret = false;
    }
    if (!kopieret) {
      // A full disk has been told by the copy.
      if (!afbrudt_) v_.VisFejl(40, "");
      Opgiv(t);
      return false;
    }
    t.kopieret = true;
    t.slut = std::move(slut);
    Naevn(t);
    const std::vector<const TPrvdKundeBlockObj*> reservationen{t.forbehold.get()};
    const Skrivning arkiv = SkrivHvis(v_.arkivListeFil_, t.kundeId, t.slut.get(), &reservationen);
    if (!arkiv.ok) return FejletEfterForbehold(50, arkiv, t);
    return true;
  }

  bool Arkiver(const std::string& kundeId) {
    if (v_.mode_ == TfKundeValg::kArkiv) {
      v_.VisFejl(60, "");
      return false;
    }
    if (v_.arkivListeFil_.empty() || !brugbar_) return false;
    const auto lokal = PostNu(v_.lokalListeFil_, kundeId);
    if (!lokal) return false;
    // A customer someone else changes in the archive between the look and the reservation is looked at anew.
    for (int forsoeg = 0;; ++forsoeg) {
      const auto foer = LaesNu(v_.arkivListeFil_, kundeId);
      const std::vector<std::string> arkivFiler =
          KundensFiler(o_.ArkivRod, kundeId, ".?D" + std::to_string(lokal->LoebeNr), true);
      // A customer in the archive is written over only when the operator has it checked out.
      if (!arkivFiler.empty()) {
        if (!foer) {
          v_.VisFejl(70, "");
          return false;
        }
        if (foer->GetOptOpr() != operatoer_) {
          if (base::TrimBlanks(foer->GetOptOpr()).empty())
            v_.VisBesked(111, MessageKind::Information, "#1" + kundeId, platform::Ok, Answer::Ok);
          else
            v_.VisBesked(110, MessageKind::Information,
                         "#1" + kundeId + "#2" + foer->GetOptOpr() + "#3" + OptDatoTekst(foer->OptDato) + "#4" +
                             OptTidTekst(foer->OptDato),
                         platform::Ok, Answer::Ok);
          return false;
        }
        if (forsoeg == 0 &&
            v_.VisBesked(100, MessageKind::Information,
                         "#1" + kundeId + "#2" + OptDatoTekst(foer->OptDato) + "#3" + OptTidTekst(foer->OptDato),
                         platform::Yes | platform::No, Answer::No) != Answer::Yes)
          return false;
      }
      SamledeKoerselsfilAendringer samlet;
      base::VedUdgang glem(Glem);
      Laase laase;
      Trin t = NytTrin(Trin::kArkiver, kundeId, foer.get(), *lokal);
      t.forbehold->OptDato = 0;
      // Files open in another program are not moved: their locks are taken as deleting takes them, and the
      // folders are read again under them, so that a løbenummer saved meanwhile goes along.
      std::vector<std::pair<std::string, std::string>> kopier;
      for (std::vector<std::string> filer = KundensFiler(o_.LokalRod, kundeId, ".*", true);;) {
        kopier.clear();
        t.kilder.clear();
        t.maal.clear();
        t.nye.clear();
        std::vector<std::pair<std::string, std::string>> laasAf;
        for (const std::string& fil : filer) {
          const int aar = TfKundeValg::AarFraSti(fil);
          if (aar == 0) continue;
          const std::string til = platform::joinPath(ArkivMappe(aar), FilNavn(fil));
          kopier.emplace_back(fil, til);
          t.kilder.push_back(fil);
          t.maal.push_back(til);
          if (!base::FileExistsAny(til)) t.nye.push_back(til);
          const std::string l = LaasFilnavnFor(MappeAf(fil), FilNavn(fil));
          if (std::find(t.laase.begin(), t.laase.end(), l) == t.laase.end()) {
            t.laase.push_back(l);
            laasAf.emplace_back(l, fil);
          }
        }
        Naevn(t);
        for (const auto& [l, fil] : laasAf) {
          if (!Laas(laase, kundeId, l, true)) {
            v_.VisBesked(182, MessageKind::Information, "#1" + fil, platform::Ok, Answer::Ok);
            return false;
          }
        }
        std::vector<std::string> igen = KundensFiler(o_.LokalRod, kundeId, ".*", true);
        if (igen == filer) break;
        filer = std::move(igen);
      }
      auto slut = base::CloneAs(*lokal);
      slut->SetOptOpr("");
      slut->OptDato = 0;
      bool aendret = false;
      if (!FlytFiler(t, kopier, foer.get(), std::move(slut), aendret)) {
        if (aendret && forsoeg < 2) continue;
        if (aendret) v_.VisFejl(50, kAendretAfAnden);
        return false;
      }
      const Skrivning ud = SkrivHvis(v_.lokalListeFil_, kundeId, nullptr, nullptr);
      if (!ud.ok) return FejletEfterForbehold(1, ud, t);
      for (const std::string& fil : t.kilder) {
        if (!base::EraseFileOk(fil)) v_.VisFejl(21, fil);
        if (v_.KundefilFjernet) v_.KundefilFjernet(fil);
      }
      return true;
    }
  }

  bool Hent(const std::string& kundeId) {
    if (!IArkivet()) return false;
    for (int forsoeg = 0;; ++forsoeg) {
      const auto post = PostNu(v_.arkivListeFil_, kundeId);
      if (!post) return false;
      if (!post->GetOptOpr().empty()) {
        const std::string tid = "d. " + OptDatoTekst(post->OptDato) + " kl. " + OptTidTekst(post->OptDato);
        if (post->GetOptOpr() != operatoer_)
          v_.VisBesked(130, MessageKind::Information, "#1" + kundeId + "#2" + post->GetOptOpr() + "#3" + tid,
                       platform::Ok, Answer::Ok);
        else
          v_.VisBesked(120, MessageKind::Information, "#1" + kundeId + "#2" + tid, platform::Ok, Answer::Ok);
        return false;
      }
      SamledeKoerselsfilAendringer samlet;
      base::VedUdgang glem(Glem);
      Laase laase;
      Trin t = NytTrin(Trin::kHent, kundeId, post.get(), *post);
      std::vector<std::pair<std::string, std::string>> kopier;
      for (const std::string& fil : KundensFiler(o_.ArkivRod, kundeId, ".?D?", true)) {
        const int aar = TfKundeValg::AarFraSti(fil);
        if (aar == 0) continue;
        if (!v_.SikrMappe(LokalMappe(aar))) return false;
        const std::string til = platform::joinPath(LokalMappe(aar), FilNavn(fil));
        kopier.emplace_back(fil, til);
        t.maal.push_back(til);
        const std::string l = LaasFilnavnFor(LokalMappe(aar), FilNavn(fil));
        if (std::find(t.laase.begin(), t.laase.end(), l) == t.laase.end()) t.laase.push_back(l);
      }
      Naevn(t);
      // A customer open in a program (another one, or this one) keeps its local files: its lock is taken
      // before they are looked at and held while they are overwritten.
      for (const std::string& l : t.laase)
        if (!Laas(laase, kundeId, l, false)) return false;
      bool findes = false;
      for (const std::string& til : t.maal) {
        if (base::FileExistsAny(til))
          findes = true;
        else
          t.nye.push_back(til);
      }
      Naevn(t);
      if (findes &&
          v_.VisBesked(140, MessageKind::Information, "#1" + kundeId, platform::Yes | platform::No, Answer::No) !=
              Answer::Yes)
        return false;
      auto slut = base::CloneAs(*post);
      slut->SetOptOpr(operatoer_);
      slut->OptDato = base::objfmt::NowDateTime();
      bool aendret = false;
      if (!FlytFiler(t, kopier, post.get(), std::move(slut), aendret)) {
        if (aendret && forsoeg < 2) continue;
        if (aendret) v_.VisFejl(50, kAendretAfAnden);
        return false;
      }
      const Skrivning lokal = SkrivHvis(v_.lokalListeFil_, kundeId, t.slut.get(), nullptr);
      if (!lokal.ok) return FejletEfterForbehold(1, lokal, t);
      return true;
    }
  }

  bool Frigiv(const std::string& kundeId) {
    if (!IArkivet()) return false;
    for (int forsoeg = 0;; ++forsoeg) {
      const auto post = PostNu(v_.arkivListeFil_, kundeId);
      if (!post) return false;
      if (post->GetOptOpr().empty()) return true;
      if (post->GetOptOpr() != operatoer_) {
        v_.VisBesked(170, MessageKind::Error, "#1" + kundeId + "#2" + post->GetOptOpr(), platform::Ok, Answer::Ok);
        return false;
      }
      auto fri = base::CloneAs(*post);
      fri->SetOptOpr("");
      fri->OptDato = 0;
      const std::vector<const TPrvdKundeBlockObj*> hvis{post.get()};
      const Skrivning s = SkrivHvis(v_.arkivListeFil_, kundeId, fri.get(), &hvis);
      if (s.aendret && forsoeg < 2) continue;
      if (!s.ok) return Fejlet(50, s.aendret ? Skrivning{false, true, kAendretAfAnden} : s);
      return true;
    }
  }

  bool Slet(const std::string& kundeId, bool flere, bool& jaTilAlle, int valg, KundeValgDialoger& dialoger) {
    if (!brugbar_) return false;
    const bool iArkivet = v_.mode_ == TfKundeValg::kArkiv;
    const std::string& liste = v_.aktuelListeFil_;
    const auto e = PostNu(liste, kundeId);
    if (!e) return false;
    // A customer another operator has checked out of the archive is not deleted there, also when it was
    // checked out while the question was up.
    const auto hentetAfAndre = [&](const TPrvdKundeBlockObj& post) {
      if (!iArkivet || post.GetOptOpr().empty() || post.GetOptOpr() == operatoer_) return false;
      v_.VisBesked(160, MessageKind::Error, "#1" + kundeId + "#2" + post.GetOptOpr(), platform::Ok, Answer::Ok);
      return true;
    };
    if (hentetAfAndre(*e)) return false;
    int besked = 150;
    int art = 0;  // 0 all years, 1 this year, 2 løbenumre
    std::string cifre;
    if (valg < 0 && !iArkivet) {
      const std::vector<std::string> l = v_.HentLoebenumre(kundeId);
      const int svar = dialoger.SletValg(e->GetNavn(), o_.AarTekst, !l.empty(), l.size() > 1);
      if (svar < 0) return false;
      art = svar;
      if (art == 2) {
        const auto valgt = dialoger.VaelgLoebenumre("Slet specifikke løbenumre", true, true, l);
        if (!valgt) return false;
        cifre = valgt->substr(0, 9);
      }
    } else if (valg > 0 && !iArkivet) {
      art = valg;
    }
    if (art == 1) besked = 152;
    if (art == 2) besked = 153;

    const std::string rod = iArkivet ? o_.ArkivRod : o_.LokalRod;
    const std::string aarsMappe = iArkivet ? o_.ArkivAarsMappe : o_.LokalAarsMappe;
    std::vector<std::string> filer;
    bool andreAar = false;
    if (art == 0) {
      filer = KundensFiler(rod, kundeId, ".?D?", true);
    } else {
      const std::vector<std::string> iAar = KundensFiler(aarsMappe, kundeId, ".?D?", false);
      if (art == 1) {
        filer = iAar;
      } else {
        for (const char c : cifre) {
          const std::string sti = platform::joinPath(aarsMappe, kundeId + "." + o_.AarCiffer + "D" + c);
          if (base::FileExistsAny(sti)) filer.push_back(sti);
        }
      }
      andreAar = KundensFiler(o_.LokalRod, kundeId, ".?D?", true).size() > iAar.size();
    }
    if (filer.empty()) {
      v_.VisBesked(181, MessageKind::Information, "#1" + e->GetNavn(), platform::Ok, Answer::Ok);
      return false;
    }
    if (!jaTilAlle) {
      const std::string p = "#1" + e->GetNavn() + "#2" + o_.AarTekst + "#3" + o_.AarTekst;
      if (flere) {
        const Answer a =
            v_.VisBesked(besked, MessageKind::Information, p, platform::Yes | platform::No | platform::All, Answer::No);
        if (a == Answer::All) jaTilAlle = true;
        if (a != Answer::Yes && a != Answer::All) return false;
      } else if (v_.VisBesked(besked, MessageKind::Information, p, platform::Yes | platform::No, Answer::No) !=
                 Answer::Yes) {
        return false;
      }
      if (iArkivet &&
          v_.VisBesked(151, MessageKind::Information, "", platform::Yes | platform::No, Answer::No) != Answer::Yes)
        return false;
    }
    if (iArkivet) {
      const auto nu = LaesNu(liste, kundeId);
      if (nu && hentetAfAndre(*nu)) return false;
    }
    Trin t;
    t.art = Trin::kSlet;
    t.kundeId = kundeId;
    t.kopieret = true;
    t.lokalListe = liste;
    t.kilder = filer;
    for (const std::string& fil : filer) {
      const std::string l = LaasFilnavnFor(MappeAf(fil), FilNavn(fil));
      if (std::find(t.laase.begin(), t.laase.end(), l) == t.laase.end()) t.laase.push_back(l);
    }
    t.sletPost = art == 0;
    if (art == 1) t.sletPost = !(andreAar && e->LoebeNr == 1);
    if (art == 2) t.sletPost = !andreAar && cifre.find('1') != std::string::npos;
    SamledeKoerselsfilAendringer samlet;
    base::VedUdgang glem(Glem);
    Naevn(t);
    bool naegtet = false;
    for (const std::string& fil : filer) {
      Laase laase;
      if (!Laas(laase, kundeId, LaasFilnavnFor(MappeAf(fil), FilNavn(fil)), true)) {
        v_.VisBesked(182, MessageKind::Information, "#1" + fil, platform::Ok, Answer::Ok);
        naegtet = true;
        if (art == 2 && !afbrudt_) continue;
        break;
      }
      if (!base::EraseFileOk(fil))
        v_.VisFejl(21, fil);
      else if (v_.KundefilFjernet)
        v_.KundefilFjernet(fil);
    }
    if (naegtet) return false;
    if (t.sletPost) {
      TPrvdKundeListObj l;
      if (!l.DeleteEntry(liste, kundeId)) {
        v_.VisFejl(20, l.ErrorText);
        AfbrydVed(l.ErrorCode, l.ErrorText == KundelisteBeskadigetTekst(liste));
      }
    }
    if (!jaTilAlle)
      v_.VisBesked(art == 0 ? 180 : (art == 1 ? 193 : 194), MessageKind::Information, "#1" + e->GetNavn(),
                   platform::Ok, Answer::Ok);
    return true;
  }

  TfKundeValg& v_;
  const KundeValgOpsaetning& o_;
  const std::string operatoer_;
  bool brugbar_ = false;
  bool afbrudt_ = false;
};

std::vector<bool> TfKundeValg::Koer(int tag, const std::vector<std::string>& kunder, bool flere, bool& jaTilAlle,
                                    int valg, KundeValgDialoger* dialoger, bool fremdrift) {
  return KundeKommando(*this).Koer(tag, kunder, flere, jaTilAlle, valg, dialoger, fremdrift);
}

// ---- the next start after a kill

namespace {

// A lock of the killed run's step that no running program holds: taken over and removed.
bool FjernLedigLaas(const std::string& laas) {
  if (!base::FileExistsAny(laas)) return true;
  platform::File f;
  if (HoldKundeLaasfil(laas, f) != platform::oserror::kOk) return false;
  SlipKundeLaasfil(laas, f);
  return true;
}

// The killed step's old files go, each only while no program holds its lock.
bool SletKilder(const Trin& t) {
  bool alle = true;
  for (const std::string& fil : t.kilder) {
    if (!base::FileExistsAny(fil)) continue;
    const std::string laas = LaasFilnavnFor(MappeAf(fil), FilNavn(fil));
    platform::File f;
    if (HoldKundeLaasfil(laas, f) != platform::oserror::kOk) {
      alle = false;
      continue;
    }
    if (!base::EraseFileOk(fil)) alle = false;
    SlipKundeLaasfil(laas, f);
  }
  return alle;
}

std::string GoerFaerdig(const Trin& t) {
  const std::string kunde = "Kunde " + t.kundeId;
  if (t.art == Trin::kSlet) {
    const bool alle = SletKilder(t);
    if (t.sletPost && alle && base::FileExistsAny(t.lokalListe)) TPrvdKundeListObj().DeleteEntry(t.lokalListe, t.kundeId);
    return alle ? kunde + " er slettet færdig."
                : kunde + " er ikke slettet helt: nogle af filerne er åbne i et andet program.";
  }
  if (!t.forbehold || !t.slut) return {};
  // The end of the move is written while the archive holds the step's reservation; after it, the move is
  // done there, and the rest follows.
  const auto nu = LaesNu(t.arkivListe, t.kundeId);
  if (Samme(nu.get(), t.forbehold.get())) {
    const std::vector<const TPrvdKundeBlockObj*> hvis{t.forbehold.get()};
    const Skrivning s = SkrivHvis(t.arkivListe, t.kundeId, t.slut.get(), &hvis);
    if (!s.ok) return kunde + " står som reserveret (@@@) i arkivets kundeliste, som ikke kan skrives: " + s.fejl;
  }
  if (t.art == Trin::kArkiver) {
    const Skrivning s = SkrivHvis(t.lokalListe, t.kundeId, nullptr, nullptr);
    const bool alle = SletKilder(t);
    if (!s.ok) return kunde + " er arkiveret, men den lokale kundeliste kan ikke skrives: " + s.fejl;
    return alle ? kunde + " er arkiveret færdig."
                : kunde + " er arkiveret, men nogle af dens lokale filer er åbne i et andet program og er ikke slettet.";
  }
  const Skrivning s = SkrivHvis(t.lokalListe, t.kundeId, t.slut.get(), nullptr);
  if (!s.ok) return kunde + " er hentet, men den lokale kundeliste kan ikke skrives: " + s.fejl;
  return kunde + " er hentet færdig til det lokale dataområde.";
}

}  // namespace

std::vector<std::string> AfslutAfbrudtKommandotrin(const std::vector<std::string>& linjer) {
  const std::optional<Trin> t = Trin::Fra(linjer);
  if (!t || t->kundeId.empty()) return {};
  // Copies cut short by the kill leave their work files beside their targets.
  for (const std::string& maal : t->maal) platform::removeLeftoverWorkFiles(maal, std::vector<std::string>{base::kReplaceWorkSuffix});
  std::string linje;
  if (t->kopieret) {
    linje = GoerFaerdig(*t);
  } else if (t->forbehold) {
    std::string fejl;
    if (!RulTilbage(*t, fejl))
      linje = "Kunde " + t->kundeId + " står som reserveret (@@@) i arkivets kundeliste, som ikke kan skrives: " + fejl;
    else
      linje = "Kunde " + t->kundeId + (t->art == Trin::kArkiver ? " er ikke arkiveret: den er i det lokale dataområde."
                                                                : " er ikke hentet: den er i arkivet.");
  }
  for (const std::string& laas : t->laase) FjernLedigLaas(laas);
  return linje.empty() ? std::vector<std::string>{} : std::vector<std::string>{linje};
}

}  // namespace quarel::customer_data
