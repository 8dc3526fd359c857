/*
 * Imports business data from comma files into the module's customer and business records, then
 * brings those records into line with each other. TfDataInd edits one entry of valg_ at a time:
 * the public fields mirror the shown business and are copied back before another is shown.
 * LukMedOk copies the records, runs the import straight on them and puts the copy back unless the
 * result is accepted. TfImpErr shows and prints the log of a failed import. KoerKommaImport wraps
 * the dialog step and afterwards runs the correcting and computing steps in a fixed order, since
 * later steps read flags that earlier ones set.
 */
#include "business/import/data_ind.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/exceptions.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "business/virk_beregning.h"
#include "business/virk_kao.h"
#include "business/virk_vso_indtastning.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/kw_prn_stream.h"

namespace quarel::business {
namespace {

namespace fs = std::filesystem;
using V = VirkRecType;
using O = VSOOplType;

// The constructor reads and LukMedOk writes this section, so both must use the same key names.
constexpr const char* kSektion = "ImportSettings";

// One value for the whole program run, shared by all dialogs; it is set up at first use, so no
// start-up order matters.
std::string& Endelse() {
  static std::string endelse = kStandardEndelse;
  return endelse;
}

void Vis(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, {}, tekst);
}

// The error_code overload makes a failed lookup count as "not found" instead of throwing.
bool Findes(const std::string& sti) {
  std::error_code fejl;
  return fs::exists(platform::resolvePathCase(sti), fejl);
}

// The opening figures that a person's own VSO input and its businesses' sums are weighed by.
constexpr std::array kPrimoFelter{O::IndsKtoP1, O::IndsKtoP2, O::IndsKtoP3, O::IndsKtoP4,
                                  O::IndsKtoP5, O::IndsKtoP6, O::FinAkt,    O::AfkGrP2};
// The opening deposit account goes with the two figures of its registration.
constexpr std::array kIndskudsFelter{O::IndktoUExAar, O::IndsKtoFReg, O::RegIndsKto};

}  // namespace

std::string AktuelEndelse() { return Endelse(); }
void SaetAktuelEndelse(const std::string& endelse) { Endelse() = endelse; }

std::string VirkImportLogFil() { return platform::joinPath(base::BrugerIndstillingsMappe(), kVirkImportLog); }

// ---- TfDataInd

TfDataInd::TfDataInd(VirkModul& m) : m_(m) {
  // The extension must be read and made current before OpbygVirkListe, which receives it through
  // AktuelEndelse. Without a stored setting the current one is kept.
  const std::string ini = ImportIniFil();
  SepChar = base::IniReadStr(ini, kSektion, "Separatortegn", ",");
  TxtChar = base::IniReadStr(ini, kSektion, "TekstIndikator", "\"");
  Silent = base::IniReadBool(ini, kSektion, "Silent", true);
  Delete = base::IniReadBool(ini, kSektion, "Delete", true);
  Ext = base::IniReadStr(ini, kSektion, "Extension", AktuelEndelse());
  SaetAktuelEndelse(Ext);
  OpbygVirkListe(m_, valg_, AktuelEndelse());
  // Runs parallel to valg_: the same index is the same business, and index i belongs to slot i + 1
  // in the module.
  for (const TLoadVirk& v : valg_) indtastetProcent_.push_back(v.Procent);
  // aktivVirk_ is still -1 here, so nothing is stored or validated; the call just fills the
  // fields.
  if (!valg_.empty()) ActiveVirkChange(0);
  OpdaterKnapper();
}

std::string TfDataInd::SENr() const { return aktivVirk_ >= 0 ? valg_[static_cast<std::size_t>(aktivVirk_)].SENr : ""; }
std::string TfDataInd::VirkNavn() const {
  return aktivVirk_ >= 0 ? valg_[static_cast<std::size_t>(aktivVirk_)].Navn : "";
}

// Moves the shown fields into entry i. The percentage goes to two places: typed "300" gives 300 in
// indtastetProcent_, which ValiderValg refuses, and 0 in Procent, which therefore stays within 0
// to 100. Text that is no number counts as 0 in both.
void TfDataInd::GemValg(int i) {
  if (i < 0 || i >= AntalFaner()) return;
  TLoadVirk& v = valg_[static_cast<std::size_t>(i)];
  v.Importer = ImportVirk ? 1 : 0;
  v.DataFil = DatafilNavn;
  bool ok = false;
  const std::int32_t p = base::StrToLong(base::TrimBlanks(Procentdel), ok);
  indtastetProcent_[static_cast<std::size_t>(i)] = ok ? p : 0;
  v.Procent = ok && p >= 0 && p <= 100 ? p : 0;
}

// Overwrites the public fields, so edits must have gone through GemValg first. The caller
// guarantees a valid index. The percentage shown is the typed one, so a refused 300 remains
// visible for correction.
void TfDataInd::VisValg(int i) {
  const TLoadVirk& v = valg_[static_cast<std::size_t>(i)];
  ImportVirk = v.Importer != 0;
  DatafilNavn = v.DataFil;
  Procentdel = std::to_string(indtastetProcent_[static_cast<std::size_t>(i)]);
}

// Checks the stored entry, not the fields, so GemValg must come first. An index outside the list
// passes, which lets the dialog close without businesses. An unmarked business passes unchecked,
// and a marked one may have an empty file name.
bool TfDataInd::ValiderValg(int i) {
  if (i < 0 || i >= AntalFaner()) return true;
  const TLoadVirk& v = valg_[static_cast<std::size_t>(i)];
  if (!v.Importer) return true;
  const long long p = indtastetProcent_[static_cast<std::size_t>(i)];
  if (p < 0 || p > 100) {
    Vis(platform::MessageKind::Error, "Procentdelen skal antage en værdi mellem 0 og 100");
    return false;
  }
  if (!v.DataFil.empty() && !Findes(v.DataFil)) {
    Vis(platform::MessageKind::Error, "Datafilen findes ikke");
    return false;
  }
  return true;
}

// With three businesses, index 0 gives Next alone, 1 gives both and 2 gives Prev alone. With an
// empty list, -1 < -1 is false and both are off.
void TfDataInd::OpdaterKnapper() {
  prevAktiv_ = aktivVirk_ > 0;
  nextAktiv_ = aktivVirk_ < AntalFaner() - 1;
}

// Stores and checks the business being left before the fields are overwritten. On refusal
// aktivVirk_ and the fields are unchanged, though the entry already holds what was typed.
bool TfDataInd::ActiveVirkChange(int nyFane) {
  if (nyFane < 0 || nyFane >= AntalFaner()) return false;
  if (aktivVirk_ >= 0) {
    GemValg(aktivVirk_);
    if (!ValiderValg(aktivVirk_)) return false;
  }
  VisValg(nyFane);
  aktivVirk_ = nyFane;
  OpdaterKnapper();
  return true;
}

// GemValg comes first so that the mark and percentage typed for the shown business survive the
// VisValg at the end. Data files picked by hand are replaced too.
void TfDataInd::eExtExit() {
  GemValg(aktivVirk_);
  SaetAktuelEndelse(Ext);
  const std::string mappe = KundeDataMappe(m_);
  for (TLoadVirk& v : valg_) v.DataFil = FindDatafil(mappe, v.SENr, AktuelEndelse());
  if (aktivVirk_ >= 0) VisValg(aktivVirk_);
}

// Uses the current extension, so an edited Ext takes effect here after eExtExit.
DatafilSoegning TfDataInd::SoegDatafil() const {
  const std::string endelse = AktuelEndelse();
  return {"Vælg datafil", KundeDataMappe(m_), "Datafiler (*." + endelse + ")", endelse};
}

bool TfDataInd::LukMedOk() {
  // Just the shown business is checked here; the others were checked when they were left.
  GemValg(aktivVirk_);
  if (!ValiderValg(aktivVirk_)) return false;
  if (base::TrimBlanks(SepChar).empty()) SepChar = ",";
  if (base::TrimBlanks(TxtChar).empty()) TxtChar = "\"";
  // The settings are written before the import and so are kept even when the import fails or is
  // rolled back.
  const std::string ini = ImportIniFil();
  base::IniWriteStr(ini, kSektion, "Separatortegn", SepChar);
  base::IniWriteStr(ini, kSektion, "TekstIndikator", TxtChar);
  base::IniWriteBool(ini, kSektion, "Silent", Silent);
  base::IniWriteBool(ini, kSektion, "Delete", Delete);
  base::IniWriteStr(ini, kSektion, "Extension", Ext);
  SaetAktuelEndelse(Ext);

  const VKundeType kundeKopi = m_.Data.KundeRec;
  std::vector<VirkRecType> virkKopi;
  for (int slot = 1; slot <= m_.Data.Antal(); ++slot) virkKopi.push_back(m_.Data.Virk(slot));
  // Puts the customer and business records back slot by slot. It relies on the number of
  // businesses not having grown since the copy was taken.
  const auto tilbage = [&] {
    m_.Data.KundeRec = kundeKopi;
    for (int slot = 1; slot <= m_.Data.Antal(); ++slot)
      m_.Data.Virk(slot) = virkKopi[static_cast<std::size_t>(slot - 1)];
  };

  bool luk = true;
  // Collects the data files the import read; the deletion further down is limited to these.
  std::vector<std::string> laeste;
  bool ok = false;
  try {
    ok = ImporterVirkData(m_, valg_, Silent, &laeste);
  } catch (const EImpError& e) {
    // Wrong separator settings: nothing was imported, and the user may mend them.
    tilbage();
    Vis(platform::MessageKind::Error, e.what());
    return false;
  } catch (...) {
    // A fault part way (the log could not be written): nothing of the files stays imported.
    tilbage();
    throw;
  }
  // A file's own share may have replaced the one chosen; the dialog shows what the businesses keep.
  for (std::size_t i = 0; i < valg_.size(); ++i) indtastetProcent_[i] = valg_[i].Procent;
  // Refreshes the fields from the entry, or the next GemValg would write the old percentage back
  // over the new one.
  if (aktivVirk_ >= 0) VisValg(aktivVirk_);
  if (ok) {
    const auto markeret = [](const TLoadVirk& v) { return v.Importer != 0; };
    // Marked businesses with a data file. With none, the dialog closes after the message while
    // importeret_ stays false.
    const auto antal = std::count_if(valg_.begin(), valg_.end(),
                                     [&](const TLoadVirk& v) { return markeret(v) && !v.DataFil.empty(); });
    if (antal < 1) {
      Vis(platform::MessageKind::Information, "Ingen data blev importeret");
    } else {
      // Adds up the shares of marked businesses with the same number. 60 and 50 give 110 and are
      // refused; 60 and 40 give exactly 100 and pass. The check stands after the import because
      // the files may have changed the shares.
      bool forMeget = false;
      for (std::size_t i = 0; i < valg_.size() && !forMeget && antal >= 2; ++i) {
        if (!markeret(valg_[i])) continue;
        int sum = valg_[i].Procent;
        for (std::size_t j = i + 1; j < valg_.size() && !forMeget; ++j)
          if (markeret(valg_[j]) && valg_[j].SENr == valg_[i].SENr) forMeget = (sum += valg_[j].Procent) > 100;
      }
      if (forMeget) {
        Vis(platform::MessageKind::Warning,
            "Der må ikke summeres til mere end 100%\nfor flere virksomheder med samme CVR/SE-nr!");
        tilbage();
        luk = false;
      } else {
        importeret_ = true;
        Vis(platform::MessageKind::Information, "Importen blev korrekt udført");
        // Deletion waits until the import is accepted, so a refused or failed import leaves the
        // data files for another try.
        if (Delete)
          for (const TLoadVirk& v : valg_)
            if (markeret(v) && std::find(laeste.begin(), laeste.end(), v.DataFil) != laeste.end())
              platform::eraseFile(platform::resolvePathCase(v.DataFil));
      }
    }
  } else {
    // luk is still true here: the dialog closes and the error list takes over.
    tilbage();
    if (VisFejlliste) VisFejlliste(VirkImportLogFil());
  }
  // The shares chosen are kept, whatever became of the import.
  for (std::size_t i = 0; i < valg_.size() && static_cast<int>(i) < m_.Data.Antal(); ++i)
    if (valg_[i].Importer) m_.Data.Virk(static_cast<int>(i) + 1)[V::ISAndel] = static_cast<double>(valg_[i].Procent);
  return luk;
}

bool TfDataInd::LukUdenOk() {
  return platform::userInteraction().ask(platform::MessageKind::Warning, {},
                                         "Ønskes skærmbilledet forladt uden indlæsning af virksomhedsdata?",
                                         platform::Yes | platform::No, platform::Answer::Yes) == platform::Answer::Yes;
}

// ---- TfImpErr

void TfImpErr::SaetLogFil(const std::string& filNavn) {
  // A missing file leaves the earlier path in place; if there was none, FormShow gives an empty
  // list.
  if (Findes(filNavn)) logFil_ = platform::resolvePathCase(filNavn);
}

// SaetLogFil must be called before the first showing, since the flag is cleared even when no log
// is set.
void TfImpErr::FormShow() {
  if (!foersteVisning_) return;
  foersteVisning_ = false;
  linjer_.clear();
  if (logFil_.empty()) return;
  // Read as raw bytes, because the log is in code page 1252 and is converted as a whole before it
  // is split into lines.
  std::ifstream ind(logFil_, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(ind)), std::istreambuf_iterator<char>());
  linjer_ = TekstLinjer(platform::cp1252ToUtf8(bytes));
}

void TfImpErr::btnPrintClick() {
  print::TKWPrinter& printer = print::KWPrinter();
  // Ends a print job that is still open, so that the list starts a job of its own.
  if (printer.Printing()) printer.EndDoc();
  platform::UserInteraction& ui = platform::userInteraction();
  ui.setBusy(true);
  printAktiv_ = false;
  const auto tilbage = [&] {
    printAktiv_ = true;
    ui.setBusy(false);
  };
  try {
    print::TKWPrnStream prn;
    prn.Open();
    // The Courier of the list, as the monospaced face the suite ships.
    printer.GetCanvas().Font().Name = "Liberation Mono";
    printer.GetCanvas().Font().SetSize(10);
    for (const std::string& linje : linjer_) prn << linje << '\n';
    prn.Close();
  } catch (...) {
    tilbage();
    throw;
  }
  tilbage();
}

// ---- the run from the menu and the steps after it

void RetVirkStamdata(VirkModul& m, int antalPersoner) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    VirkRecType& v = m.Data.Virk(slot);
    // With one person, that person runs and fully owns each business, whatever the file said.
    if (antalPersoner == 1) {
      v[V::Driftleder] = 1;
      v[V::EjerAndel1] = 100.0;
    }
    if (!v[V::SolgtiAar]) {
      v[V::SolgtDel] = 0.0;
      v[V::AdskPriv] = true;
      v[V::KtVed] = 0.0;
    } else if (v[V::SolgtDel] < 99.5) {
      // A part below 99.5 counts as a partial sale: 99.4 lands here, while 99.5 counts as sold
      // entirely and loses Omdannet below.
      v[V::AdskPriv] = true;
    } else {
      v[V::Omdannet] = false;
    }
    // Must follow the sale branches, as the last of them may just have cleared Omdannet.
    if (!v[V::Omdannet]) {
      v[V::OmdanDel] = 0.0;
      v[V::OmdanNedOpsOvs] = false;
      v[V::OmdanKtVed] = 0.0;
      v[V::OmdanAfkGrund] = 0.0;
    }
  }
  // A person whose businesses are all sold and one of them joined with the private economy: all of them.
  std::array<bool, 3> samlet{};
  // Needs the AdskPriv values settled by the loop above. Index 0 of samlet is unused, so that p
  // can index directly.
  for (int p = 1; p <= antalPersoner && p <= 2; ++p) {
    bool sammen = false;
    for (int slot = 1; slot <= m.Data.Antal(); ++slot)
      sammen = sammen || (m.Data.Virk(slot)[V::Driftleder] == p && !m.Data.Virk(slot)[V::AdskPriv]);
    samlet[static_cast<std::size_t>(p)] = AlleVirkSolgt(m, p) && sammen;
  }
  // The test on p comes before the lookup, since Driftleder may hold a value outside the array.
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    const int p = m.Data.Virk(slot)[V::Driftleder];
    if ((p == 1 || p == 2) && samlet[static_cast<std::size_t>(p)]) m.Data.Virk(slot)[V::AdskPriv] = false;
  }
}

// UseVO5ExAar survives just where VSO is used this year and was not used last year.
void RetVSOValg(VirkModul& m, int antalPersoner) {
  for (int p = 1; p <= antalPersoner && p <= 2; ++p) {
    Visning<Persontype> person = m.Person(p);
    if (person[Persontype::UseVOiAar] != kVSO || person[Persontype::UseVOExAar] == kVSO)
      person[Persontype::UseVO5ExAar] = false;
  }
  NulstilOrdningsFelter(m, antalPersoner);
}

void GemPersonVSO(VirkModul& m, int p, GruppeBytes<VSOOplType>& gemt) {
  gemt.fill(0);
  // A view on gemt, not a copy: the sums below are built up in the caller's buffer.
  const Visning<VSOOplType> sum(gemt);
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    const KonstVisning<VSOOplType> v = m.Data.Virk(slot)[V::VSOOpl];
    if (m.Data.Virk(slot)[V::Driftleder] != p) continue;
    for (DoubleFelt f : kPrimoFelter) sum[f] += v[f];
    sum[O::AfkGrP1] += v[O::AfkGrP1];
    sum[O::IndktoUExAar] += v[O::IndktoUExAar];
  }
  const Visning<VSOOplType> egen = m.Person(p)[Persontype::Input][InputType::VSOOpl];
  const int foerste = FoersteVirkForPerson(m, p);
  // Weighs one figure. Sums of 300 + 200 against an own figure of 600 leave 600 in gemt. A sum of
  // 0 sends the 600 to the first business and leaves 0 in gemt, which GenskabPersonVSO skips. The
  // accompanying figures follow the decision without being compared themselves.
  const auto afvej = [&](DoubleFelt f, std::span<const DoubleFelt> medfoelgende) {
    if (sum[f] == 0) {
      if (foerste == 0) return;
      const Visning<VSOOplType> virk = m.Data.Virk(foerste)[V::VSOOpl];
      virk[f] = static_cast<double>(egen[f]);
      for (DoubleFelt g : medfoelgende) virk[g] = static_cast<double>(egen[g]);
    } else if (sum[f] != egen[f]) {
      sum[f] = static_cast<double>(egen[f]);
      for (DoubleFelt g : medfoelgende) sum[g] = static_cast<double>(egen[g]);
    }
  };
  for (DoubleFelt f : kPrimoFelter) afvej(f, {});
  // The first element decides and the rest accompany it, so the order in kIndskudsFelter matters.
  afvej(kIndskudsFelter[0], std::span<const DoubleFelt>(kIndskudsFelter).subspan(1));
}

// A 0 in gemt means nothing was kept, and the recomputed figure stands. The deposit account takes
// its two registration figures back with it.
void GenskabPersonVSO(VirkModul& m, int p, const GruppeBytes<VSOOplType>& gemt) {
  const KonstVisning<VSOOplType> gem(gemt);
  const Visning<VSOOplType> egen = m.Person(p)[Persontype::Input][InputType::VSOOpl];
  for (DoubleFelt f : kPrimoFelter)
    if (gem[f] != 0 && gem[f] != egen[f]) egen[f] = gem[f];
  if (gem[O::IndktoUExAar] != 0 && gem[O::IndktoUExAar] != egen[O::IndktoUExAar])
    for (DoubleFelt f : kIndskudsFelter) egen[f] = gem[f];
}

// Depends on RetVSOValg having settled UseVO5ExAar. Businesses whose Driftleder is neither 1 nor 2
// are left untouched.
void RydEjdVaerdiVSO(VirkModul& m) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    VirkRecType& v = m.Data.Virk(slot);
    const int p = v[V::Driftleder];
    if (p != 1 && p != 2) continue;
    const KonstVisning<Persontype> person = m.Person(p);
    if (person[Persontype::UseVOExAar] != kVSO && person[Persontype::UseVO5ExAar]) continue;
    for (int n = 1; n <= 3; ++n) v.Ejendom(n)[EjdType::VEjd11] = 0.0;
  }
}

bool KoerKommaImport(VirkModul& m, const tax_calc::BeregnParamRec& param,
                     const std::function<bool(VirkModul&)>& dialog) {
  SaetCivilstandFlag(m, param);
  if (!HarVirk(m)) return false;
  std::array<bool, 3> specFoer{};
  // Taken before the dialog, because the import may set SpecVirk and the old value is needed for
  // the comparison below.
  for (int p = 1; p <= 2; ++p)
    specFoer[static_cast<std::size_t>(p)] = m.Person(p)[Persontype::Input][InputType::SpecVirk];
  if (!dialog(m)) return false;

  const int n = AntalPersonerVirk(m);
  RetVirkStamdata(m, n);
  OpdaterVirkPrPerson(m);
  RetVSOValg(m, n);
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) BeregnVirkFelter(m.Data.Virk(slot));
  OpdaterVirkPrPerson(m);

  const Personer med = PersonerMedVirk(m);
  std::array<GruppeBytes<VSOOplType>, 3> gemt{};
  // A person whose input the import turned into per-business input keeps its own opening figures.
  std::array<bool, 3> nyMarkering{};
  for (int p = med.Foerste; p <= med.Sidste; ++p) {
    const auto i = static_cast<std::size_t>(p);
    nyMarkering[i] = !specFoer[i] && m.Person(p)[Persontype::Input][InputType::SpecVirk];
    // Must come before BeregnVSOIndtastningPersoner, which recomputes the own figures;
    // GenskabPersonVSO then puts the kept ones back.
    if (nyMarkering[i]) GemPersonVSO(m, p, gemt[i]);
  }
  BeregnVSOIndtastningPersoner(m, med.Foerste, med.Sidste);
  for (int p = med.Foerste; p <= med.Sidste; ++p)
    if (nyMarkering[static_cast<std::size_t>(p)]) GenskabPersonVSO(m, p, gemt[static_cast<std::size_t>(p)]);

  NulstilPersonBeregning(m);
  OpdaterVirkPrPerson(m);
  BeregnVirkTotaler(m);
  KAOSpecBeregnPersoner(m);
  RydEjdVaerdiVSO(m);
  return true;
}

}  // namespace quarel::business
