/*
 * Holds one customer's business data in Modul from opening to close and runs the commands that
 * change them. AabnKunde reads master data, tax data and business data in that order, brings them
 * into line with each other and saves at once. Commands change Modul, drop results that no longer
 * hold, and go through GemVirksomhedsdata, which writes the business block and the tax block in
 * one call. Aendret, SkrivningAfvist and the disposition members tie the saves to the close:
 * LukKunde reads them to decide whether to save, ask or fail. Windows are reached only through
 * hooks, and a hook that is not connected has a fixed answer.
 */
#include "business/shell/virk_hoved.h"

#include <cmath>
#include <exception>
#include <filesystem>

#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "business/import/data_ind.h"
#include "business/shell/virk_kommandoer.h"
#include "business/virk_beregning.h"
#include "business/virk_beskeder.h"
#include "business/virk_blok.h"
#include "business/virk_kontrol.h"
#include "business/virk_overfoersel.h"
#include "business/virk_simulering.h"
#include "business/virk_skatteberegning.h"
#include "business/virk_skatteoverfoersel.h"
#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/modul_start.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_loader.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/sums/beregn_summer.h"
#include "tax_calc/tables/calc_params.h"

namespace quarel::business::shell {

namespace cd = customer_data;
namespace fs = std::filesystem;
using P = Persontype;
using I = InputType;
using V = VirkRecType;

namespace {

// The calculated amount of the tax data that has no field code, and the capital
// income from shipping.
constexpr cd::Blok kKapIndkEjVirkBlok{381};
constexpr const char* kKapIndkSkibFelt = "0217";
// Stored as ODVirkSkatPct for each person of the range when a disposition is marked, also when
// that person's OverDispOK is taken back.
constexpr double kVirkSkatteProcent = 24.5;

// A block of the customer file, or nothing when it is missing or cannot be read.
template <class Laes>
auto LaesEllerIntet(Laes laes) -> decltype(laes()) {
  // Only exceptions derived from std::exception become null, and the reason is lost, so each
  // caller decides what null means: a refusal for master and tax data, no earlier choice for the
  // transfer record.
  try {
    return laes();
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The error_code form keeps an unreachable drive or folder from throwing; it counts as a file that
// does not exist.
bool FilFindes(const std::string& sti) {
  std::error_code ec;
  return !sti.empty() && fs::exists(sti, ec);
}

// The VSO amount n (1..32) of a VSO block.
double VSOBeloeb(KonstVisning<VSOOplType> v, int n) {
  // The amounts lie one after another as 8-byte little-endian doubles, numbered from 1: amount 19
  // starts at byte (19 - 1) * 8 = 144. The range of n is not checked here, so a caller must stay
  // within 1..32.
  return LoadLE<double>(v.Bytes().data() + static_cast<std::size_t>(n - 1) * 8);
}

}  // namespace

// Built on the first call and shared by reading and saving, so both know the same blocks.
const cd::TPrvdLoadListObj& VirkLoadList() {
  struct Liste : cd::TPrvdLoadListObj {
    Liste() {
      Add(std::make_unique<cd::TSObjLoad>());
      Add(std::make_unique<TVObjLoad>());
    }
  };
  static const Liste liste;
  return liste;
}

// The body reads the members, not the parameters, because the parameters have been moved from. The
// save hook captures this object's address, which is one reason the class must not be copied.
VirkHoved::VirkHoved(VirkKommandolinje kommandolinje, VirkOpsaetning opsaetning)
    : Kommandolinje(std::move(kommandolinje)), Opsaetning(std::move(opsaetning)) {
  Modul.Operatoer = Kommandolinje.Operatoer;
  Modul.KundeFil = KundeSti();
  Modul.GemVirksomhedsdata = [this] { return GemVirksomhedsdata(); };
}

// The hook calls back into this object, so it is taken off before the members that a save uses are
// destroyed.
VirkHoved::~VirkHoved() { Modul.GemVirksomhedsdata = nullptr; }

std::string VirkHoved::KundeSti() const {
  // The empty answer is the signal for "no customer named" that the opening and the save test for;
  // joining the folder with an empty name would hide it.
  if (Kommandolinje.Kundefil.empty()) return {};
  return platform::joinPath(FjernSidsteBackslash(Opsaetning.AktuelDataMappe), Kommandolinje.Kundefil);
}

// ---- opening

int VirkHoved::AabnKunde() {
  const std::string sti = KundeSti();
  // A start without a customer is a normal run: the module stays up with KundeAaben false, and
  // MenuTilstand then leaves the customer's items disabled.
  if (sti.empty()) return kKoerte;
  if (!FilFindes(sti)) {
    // The module makes no customer file: the tax module does, and a file of
    // business data alone would be no customer the tax module can open.
    VisAdvarsel("Virksomhedsstamdata er ikke oprettet.");
    return kKoerte;
  }
  // IndlaesKunde has already shown the reason when it answers false. The shared customer state
  // below is set only after it succeeded, so a refused file never becomes the selected customer.
  if (!IndlaesKunde()) return kAfvist;
  cd::KundeTilstand.DataMappe = FjernSidsteBackslash(Opsaetning.AktuelDataMappe);
  cd::KundeTilstand.ValgtNavn = Kommandolinje.Kundefil;
  // The firm's details for the print codes of the printouts' headers and footers.
  cd::Firma.FirmaNavn = Opsaetning.FirmaNavn;
  cd::Firma.FirmaAdr1 = Opsaetning.FirmaAdr1;
  cd::Firma.FirmaAdr2 = Opsaetning.FirmaAdr2;
  cd::Firma.FirmaTlf = Opsaetning.FirmaTlf;
  cd::Firma.FirmaFax = Opsaetning.FirmaFax;
  cd::Firma.FirmaEMail = Opsaetning.FirmaEMail;
  // The tax module holds the customer's lock while the module runs.
  cd::VaelgOgLaasKunde(false);
  // Must come before Menuer, since MenuTilstand derives nearly every item from it.
  KundeAaben = true;
  Menuer();
  if (!HarVirk(Modul)) {
    // The file is looked up before the question, so last year's data are offered only when they
    // exist. The transfer runs without its own confirmation because there are no businesses to
    // lose. A No, which is also the export's answer, ends in the plain warning.
    if (KanOverfoereFraSidsteAar() &&
        platform::userInteraction().ask(platform::MessageKind::Information, {},
                                        "Virksomhedsstamdata er ikke oprettet.\r\n\r\nØnskes data overført "
                                        "fra sidste år?",
                                        platform::Yes | platform::No, platform::Answer::Yes) == platform::Answer::Yes)
      OverfoerFraSidsteAar(1, false);
    else VisAdvarsel("Virksomhedsstamdata er ikke oprettet.");
  }
  return kKoerte;
}

// Each refusal returns before the save at the end, so a file that could not be read in full is not
// written over.
bool VirkHoved::IndlaesKunde() {
  const std::string sti = KundeSti();
  const std::unique_ptr<cd::TPrvdStamdataObj> stamdata = LaesEllerIntet([&] { return cd::LaesStamdata(sti); });
  // A newer program's customer is refused for the tax module's reason: its data are never read as this
  // program's, nor written over.
  const auto afvis = [&](const std::string& grund) {
    SkatDataLaest = false;
    const std::string nyere = cd::NyereProgramsKundefilTekst(sti);
    VisFejl((nyere.empty() ? sti + ": " + grund : nyere) + " Virksomhedsmodulet lukkes ned.");
    return false;
  };
  if (!stamdata) return afvis("Stamdata kan ikke læses.");
  Modul.Stamdata = stamdata->Rec;

  std::unique_ptr<cd::TPrvdSkatKundeObj> skat = LaesEllerIntet([&] { return cd::LaesSkatKundeBlok(sti); });
  // The version is compared after the read has been tried, because the short-circuit runs
  // LaesSkatKundeBlok first. Both outcomes share one message, unless the file proves to come from
  // a newer program.
  if (!skat || cd::SkatKundeBlokVersion > cd::kSkatKundeVersion) return afvis("Skattedata kan ikke læses.");
  {
    VirkSkatteOmraader omr(Modul);
    tax_calc::Beregning& b = omr.Beregning();
    // The tax record must be filled before the next line, which moves the block away and leaves
    // skat empty.
    skat->KundeObj().GemISkattePost(b.SkatRec);
    cd::SaetKundeDataObj(std::move(skat));
    SkatDataLaest = true;
    tax_calc::SaetBeregningsParametre(b);
    // The order matters: the parameters are set in the calculation, copied to Param, and only then
    // does the copy get its marital status flag. Copying later would overwrite the flag.
    Param = b.Param;
    SaetCivilstandFlag(Modul, Param);
    tax_calc::BeregnSummer(b);
    const Personer iv = PersonInterval(Modul);
    for (int p = iv.Foerste; p <= iv.Sidste; ++p) {
      // Kept by person number, so index 0 stays unused. OverfoerKapIndk carries the amounts into
      // the business data once those are read; the tax work area ends with this block.
      KapIndkEjVirk[static_cast<std::size_t>(p)] = b.SkatRec.Beloeb(kKapIndkEjVirkBlok, p, 1);
      KapIndkSkib[static_cast<std::size_t>(p)] = b.SkatRec.Beloeb(kKapIndkSkibFelt, p, 1);
    }
  }

  // A damaged block is not a missing one: taking it as missing would save a new
  // customer over it.
  std::unique_ptr<TPrvdVirkKundeObj> virk;
  try {
    virk = LaesVirkKunde(sti, &VirkLoadList());
  } catch (const std::exception& e) {
    VisFejl(e.what());
    return false;
  }
  const std::string navn = Modul.Stamdata.Navn(1);
  if (virk) {
    virk->HentVirkData(Modul.Data);
    // A single customer's record is initialised with false, beside stored data; true is used where
    // the business data start afresh, as in the branch for a file without the block and in the
    // reset.
    if (Modul.Stamdata.CivilSt() == 2) InitKundeRecord(Modul, false, navn);
    const Personer iv = PersonInterval(Modul);
    for (int p = iv.Foerste; p <= iv.Sidste; ++p)
      if (Modul.Person(p)[P::UseVOiAar] == 0) {
        VisAdvarsel(
            "Persondata findes ikke._Er sidste års data overført "
            "korrekt?__Overfør fra sidste år findes i Fil-menu.");
        // One warning is enough for a couple, even when both persons lack the choice.
        break;
      }
  } else {
    Modul.Data.Nulstil();
    InitKundeRecord(Modul, true, navn);
  }
  // The customer is left with at least one business record, so the screens and loops start from
  // slot 1 even for a new customer.
  if (Modul.Data.Antal() == 0) InitNyVirk(Modul.Data.TilfoejVirk(), Modul.Stamdata);

  // The persons are brought in line before the capital amounts are put in, and the save comes last
  // so that it stores both. A refused save does not stop the opening: it has told its reason and
  // is remembered in SkrivningAfvist.
  TjekPersonData();
  OverfoerKapIndk();
  GemVirksomhedsdata();
  return true;
}

void VirkHoved::TjekPersonData() {
  OpdaterVirkPrPerson(Modul);
  if (Modul.Stamdata.CivilSt() == 2 && Modul.Person(2)[P::PersonHarVirks]) {
    // Without the dialog the answer is -1, so a run without a user leaves person 2's businesses
    // untouched.
    const int valg = VaelgMetodeP2 ? VaelgMetodeP2() : -1;
    if (valg == 0) {
      VirkData& d = Modul.Data;
      // The businesses to keep are copied out first, since FjernVirk empties the list they lie in.
      // Added back, they close the gaps: with leaders 1, 2, 1 in slots 1 to 3, the two of person 1
      // end in slots 1 and 2.
      std::vector<VirkRecType> behold;
      for (int slot = 1; slot <= d.Antal(); ++slot)
        if (d.Virk(slot)[V::Driftleder] != 2) behold.push_back(d.Virk(slot));
      d.FjernVirk();
      for (const VirkRecType& v : behold) d.TilfoejVirk() = v;
      if (d.Antal() == 0) InitNyVirk(d.TilfoejVirk(), Modul.Stamdata);
    } else if (valg == 1) {
      for (int slot = 1; slot <= Modul.Data.Antal(); ++slot) {
        VirkRecType& v = Modul.Data.Virk(slot);
        v[V::Driftleder] = 1;
        // Person 1 becomes sole owner too; a share left for person 2 would have no holder in a
        // single customer's file.
        v[V::EjerAndel1] = 100.0;
      }
    }
    if (valg == 0 || valg == 1) NulstilDispositionsresultat();
    // Leaders and slots may have changed, and the checks below read PersonHarVirks, so the values
    // per person are worked out again.
    OpdaterVirkPrPerson(Modul);
  }

  int overlevende = 0;
  if (HarVirk(Modul) && SkiftetBoOverlevende(Modul, overlevende)) {
    for (int p = 1; p <= 2; ++p) {
      // The code for the deceased is one higher than the person number: 2 stands for person 1 and
      // 3 for person 2. Other values match neither round, and nothing is said.
      if (Modul.Stamdata.DodPerson() != p + 1) continue;
      if (Modul.Person(p)[P::PersonHarVirks])
        VisAdvarsel("Der er skiftet bo for person " + std::to_string(p) +
                    "_men afdøde har virksomhed._Afdødes virksomhed skal "
                    "slettes_eller overføres til efterlevende.");
      // The deceased's share of a business the survivor runs.
      const int efterlevende = 3 - p;
      // EjerAndel1 is person 1's percentage, and person 2 has the rest. With 60, a deceased person
      // 1 owns 60 and a deceased person 2 owns 40, so the tests are above 0 and below 100. One
      // such business is enough.
      bool andel = false;
      for (int slot = 1; slot <= Modul.Data.Antal(); ++slot) {
        const VirkRecType& v = Modul.Data.Virk(slot);
        if (v[V::Driftleder] != efterlevende) continue;
        andel = andel || (p == 1 ? v[V::EjerAndel1] > 0.0 : v[V::EjerAndel1] < 100.0);
      }
      if (!andel) continue;
      Visning<Persontype> e = Modul.Person(efterlevende);
      AfrundBeloebsgruppe8(e[P::OpOvPri]);
      AfrundBeloebsgruppe4(e[P::KonjPri]);
      if (e[P::OpOvPri][OpOvType::OpOvSum] > 0.0 || e[P::KonjPri][KonjType::KonjSum] > 0.0)
        VisAdvarsel("Der er skiftet bo for person " + std::to_string(p) +
                    "_men afdøde ejer en del af efterlevendes virksomhed._En andel af efterlevendes opsparede "
                    "overskud primo_skal medregnes til boets skattepligtige indkomst_medmindre der sker "
                    "succcession.");
    }
  }
  if (TilpasPersonData(Modul)) Aendret = true;
}

void VirkHoved::OverfoerKapIndk() {
  const Personer iv = PersonInterval(Modul);
  bool forskel = false;
  for (int p = iv.Foerste; p <= iv.Sidste; ++p) {
    const auto i = static_cast<std::size_t>(p);
    Visning<Persontype> person = Modul.Person(p);
    Visning<InputType> input = person[P::Input];
    // The comparison must be made before the amounts are overwritten below. It is exact, so the
    // smallest change in the tax data counts.
    forskel = forskel || input[I::KapIndk] != KapIndkEjVirk[i] || input[I::KapIndkSkib] != KapIndkSkib[i];
    person[P::KapIndkEjVirk] = KapIndkEjVirk[i];
    person[P::KapIndkSkib] = KapIndkSkib[i];
    input[I::KapIndk] = KapIndkEjVirk[i];
    input[I::KapIndkSkib] = KapIndkSkib[i];
  }
  // Changed capital income invalidates the disposition only when one of the persons uses KAO;
  // otherwise the results stand.
  if (forskel && (Modul.Person(1)[P::UseVOiAar] == kKAO || Modul.Person(2)[P::UseVOiAar] == kKAO))
    NulstilDispositionsresultat();
}

// Does not save: it clears the results, hides the windows that show them and marks the customer as
// changed. Callers save afterwards or leave it to the close.
void VirkHoved::NulstilDispositionsresultat() {
  NulstilPersonBeregning(Modul);
  if (SkjulResultatVinduer) SkjulResultatVinduer();
  Menuer();
  Aendret = true;
}

void VirkHoved::Menuer() {
  if (MenuerAendret) MenuerAendret();
}

// ---- saving

bool VirkHoved::GemVirksomhedsdata() {
  // Without a name or an existing file the save answers false without a message and without
  // creating anything.
  const std::string sti = KundeSti();
  // Ended by the close while a disposition was open: what the window reports then is not saved.
  if (dispositionAfbrudt_ || sti.empty() || !FilFindes(sti)) return false;
  // The local object turns the busy state off on every way out, exceptions and early returns
  // included.
  platform::userInteraction().setBusy(true);
  struct Normal {
    ~Normal() { platform::userInteraction().setBusy(false); }
  } normal;

  // The stamp goes into Modul.Data before the block is filled from it; stamped later, the file
  // would hold the old one.
  StempelVirkData(Modul.Data, Modul.Operatoer);
  TPrvdVirkKundeObj virk;
  virk.GemVirkData(Modul.Data);

  VirkSkatteOmraader omr(Modul);
  // Tax data that cannot be read are left as they are; the business figures are
  // saved all the same.
  const bool skat = FyldSkattedata(Modul, omr.Beregning());
  // The list holds plain pointers, so virk and the open tax block must live until GemPrvdBlokke
  // has returned. When the tax data could not be filled, the business block is the only one handed
  // over.
  std::vector<const cd::TPrvdDataBlockObj*> blokke;
  if (skat) blokke.push_back(&cd::AabenKunde());
  blokke.push_back(&virk);
  bool skrevet = false;
  try {
    skrevet = cd::GemPrvdBlokke(sti, blokke, &VirkLoadList());
  } catch (const std::exception& e) {
    // A full disk or a missing permission is said with its folder; what was typed stays for the next save.
    SkrivningAfvist = true;
    cd::VisKundeIkkeGemt(sti, e);
    return false;
  }
  // A false answer and an exception both count as a refused save; only the message differs.
  // Aendret keeps its value in both cases, so the close tries again.
  SkrivningAfvist = !skrevet;
  if (!skrevet) {
    VisFejl("Skrivning af kundefil lykkedes ikke. Genstart programmet.");
    return false;
  }
  Aendret = false;
  // The notices tell of figures carried to the tax data, so they need the tax block written, a
  // completed disposition and a save at close. Ordinary saves stay quiet.
  if (skat && GemtVedLuk && OverskudsdispositionGennemfoert(Modul)) {
    if (Modul.UdenlandskVirkOverfoert) VisOverfoertMeddelelse(Modul);
    VisDelaarsMeddelelse(Modul);
  }
  // False here, with SkrivningAfvist also false, means that the business data were written but the
  // tax data were not. LukKunde uses the difference and does not treat it as lost input.
  return skat;
}

bool VirkHoved::GemAabneVinduer() {
  // The grids must be stored first, since the save writes only what is in Modul.
  if (GemSkaerme) GemSkaerme();
  GemtVedLuk = true;
  return GemVirksomhedsdata();
}

std::string VirkHoved::Titel() const {
  std::string navn = platform::utf8Truncate(Kommandolinje.Kundefil, 40);
  if (navn.empty())
    return Kommandolinje.StartTilstand != 4 ? std::string(kTitelVirk) + "    Fil: Ikke gemt" : std::string(kTitelVirk);
  std::string t = std::string(kTitelVirk) + "    Fil: " + base::UpperStr(navn);
  const std::string kunde = base::TrimBlanks(Modul.Stamdata.Navn(1));
  if (KundeAaben && !kunde.empty()) t += " (" + kunde + ")";
  return t;
}

std::map<std::string, bool> VirkHoved::MenuTilstand() const {
  const bool aaben = KundeAaben;
  const bool b = aaben && HarVirk(Modul);
  // The three conditions nest: b needs an open customer with a business, and the results further
  // need d, a completed disposition.
  const bool d = OverskudsdispositionGennemfoert(Modul);
  Personer iv;
  std::map<std::string, bool> t;
  t["miVirkStamdata"] = aaben;
  for (const char* navn : {"miRediger", "miBasis", "miHovedtal", "miEjendom", "miVSOOpl", "miKAOOpl"}) t[navn] = b;
  t["miSkemaS569"] = b && NogenVirkSkema569Er2(Modul);
  t["miDispVSO"] = b && PersonerMedVSO(Modul, iv);
  t["miDispKAO"] = b && PersonerMedKAO(Modul, iv);
  t["miDispPSL"] = b && PersonerMedPSL(Modul, iv);
  for (const char* navn : {"miBeregninger", "miSkatteberegning", "miPrint"}) t[navn] = b && d;
  t["miIndkomstopgoerelse"] = false;
  // Persons without businesses do not count. With VSO for person 1 and no business for person 2,
  // both values are true. With VSO for one and KAO for the other, only enVSO is, so miUltimo is
  // enabled and the simulations are not.
  bool enVSO = false, alleVSO = true;
  for (int p = 1; p <= 2; ++p) {
    const bool harVirk = Modul.Person(p)[P::PersonHarVirks];
    const bool vso = Modul.Person(p)[P::UseVOiAar] == kVSO;
    enVSO = enVSO || (harVirk && vso);
    if (harVirk && !vso) alleVSO = false;
  }
  t["miUltimo"] = b && d && enVSO;
  t["miSimulering"] = t["miValgAfOrdning"] = b && d && alleVSO;
  for (const char* navn :
       {"miOpsparet", "miOpsparetTopskat", "miPersonlig", "miPersonligTopskat", "miPersonligTopskatPI"})
    t[navn] = b && d && alleVSO;
  t["miMedarbejdende"] = t["miMedarbejdendeTopskat"] = b && d && alleVSO && AegtefaelleReglerGaelder(Modul);
  t["miDatahaandtering"] = aaben;
  t["miImport"] = b;
  t["miNulstil"] = aaben;
  t["miPrimoOverfoer"] = t["miAltOverfoer"] = aaben;
  return t;
}

// ---- closing

bool VirkHoved::MaaLukke() {
  // The question comes before the windows are closed, so a No leaves them as they were. Nothing is
  // saved here; LukKunde does that.
  if (KundeAaben && !OverskudsdispositionGennemfoert(Modul) &&
      platform::userInteraction().ask(platform::MessageKind::Information, {},
                                      "Overskudsdisponeringen er ikke gennemført.\r\n\r\nØnskes "
                                      "Virksomhedsmodulet alligevel afsluttet?",
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return false;
  return AlleVinduerLukket();
}

bool VirkHoved::LukKunde(bool spoerg) {
  // A close during a disposition has already restored and tried to save; a second call must not do
  // it again.
  if (dispositionAfbrudt_) return true;
  const bool dispositionAaben = dispositionFoer_ != nullptr;
  // The open window works directly on the customer record, so the earlier copy goes back before
  // the save, or half-made figures would be written.
  if (dispositionAaben) Modul.Data.KundeRec = *dispositionFoer_;
  // A save is tried only when something changed, and only a refused write counts: tax data that
  // could not be filled do not hold the module open.
  const bool afvist = KundeAaben && Aendret && !GemAabneVinduer() && SkrivningAfvist;
  // Set only after the save above, because GemVirksomhedsdata refuses from this moment on. Set
  // earlier, it would stop the close's own save.
  dispositionAfbrudt_ = dispositionAaben;
  if (!afvist) return true;
  // The session's end asks nothing: the module ends without its save, and so has failed.
  if (!spoerg) {
    lukFejlet_ = true;
    return true;
  }
  // The save has told why; the user keeps the module open with what was typed, or ends without it.
  if (platform::userInteraction().ask(platform::MessageKind::Warning, {},
                                      "Virksomhedsdata er ikke gemt, og intet er overført til Skattemodulet.\r\n\r\n"
                                      "Ønskes Virksomhedsmodulet alligevel afsluttet? Det indtastede siden sidste "
                                      "gemning går da tabt.",
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return false;
  lukFejlet_ = true;
  return true;
}

int VirkHoved::Slutkode() const { return lukFejlet_ ? kFejlede : kKoerte; }

bool VirkHoved::AlleVinduerLukket() { return !LukAlleVinduer || LukAlleVinduer(); }

// ---- commands

bool VirkHoved::NulstilVirksomhedsdata() {
  // The screens are closed before the question, while the data they show still exist; one that
  // refuses stops the reset.
  if (!AlleVinduerLukket()) return false;
  if (platform::userInteraction().ask(platform::MessageKind::Warning, {},
                                      "Alle kundens virksomheder vil blive slettet!\r\n\r\nØnskes alle "
                                      "kundens virksomhedsdata slettet?",
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return false;
  // Clearing is followed at once by one new business and a fresh customer record, the same state
  // an opening gives a customer without business data.
  Modul.Data.FjernVirk();
  InitNyVirk(Modul.Data.TilfoejVirk(), Modul.Stamdata);
  InitKundeRecord(Modul, true, Modul.Stamdata.Navn(1));
  Aendret = true;
  Menuer();
  return GemVirksomhedsdata();
}

namespace {

bool BrugerKundeliste(const std::string& indstillinger) { return cd::BrugerKundeliste(indstillinger); }

bool SammeFil(const std::string& a, const std::string& b) {
  std::error_code ec;
  // Two existing paths are compared as files, so different spellings of one file match. If either
  // cannot be looked up, the names decide without regard to case: "D:\Data\a" equals "d:\data\A".
  if (fs::equivalent(a, b, ec)) return true;
  return base::UpperStr(a) == base::UpperStr(b);
}

}  // namespace

// With a customer list, last year's file follows from the folder and the customer's name, and the
// transfer record only remembers what was used. Without one, the file chosen in the record is the
// answer. The file itself need not exist; callers check that.
bool VirkHoved::FindSidsteAarsFil(bool spoerg, std::string& fil) {
  fil.clear();
  const std::string sti = KundeSti();
  std::unique_ptr<cd::TPrvdOverfoerselObj> overf = LaesEllerIntet([&] { return cd::LaesOverfoersel(sti); });
  // Needs a record in overf: it is called only where one was read or has just been made.
  const auto gem = [&] {
    try {
      cd::GemOverfoersel(sti, *overf);
    } catch (const std::exception&) {
      // The choice is asked again at the next transfer.
    }
  };
  if (BrugerKundeliste(Opsaetning.Indstillinger)) {
    const std::string sidsteMappe =
        platform::joinPath(FjernSidsteBackslash(Opsaetning.DataMappe), std::string(kSidsteAar));
    const std::string ny = KundefilIAndenMappe(sidsteMappe, Kommandolinje.Kundefil, kSidsteAar.back());
    // The first lookup creates the record and stores it even when spoerg is false, so the
    // opening's probe can write to the customer file.
    if (!overf) {
      overf = std::make_unique<cd::TPrvdOverfoerselObj>();
      overf->SidsteAar.SetValue(ny);
      overf->SidsteVirk.SetValue(ny);
      gem();
      fil = ny;
      return true;
    }
    const std::string gammel = overf->SidsteVirk.GetValue();
    if (gammel.empty()) {
      overf->SidsteVirk.SetValue(ny);
      // A probe without questions changes only the record in memory; the file keeps its empty
      // field until a real transfer.
      if (spoerg) gem();
    } else if (!SammeFil(gammel, ny) && spoerg) {
      if (platform::userInteraction().ask(platform::MessageKind::Information, {},
                                          "Overførsel fra sidste år:\r\n\r\nDer er tidligere blevet "
                                          "overført fra "
                                          "filen:\r\n" +
                                              gammel + "\r\n\r\nNu ønskes overført fra filen:\r\n" + ny +
                                              "\r\n\r\nEr dette i orden?",
                                          platform::Yes | platform::No, platform::Answer::Yes) != platform::Answer::Yes)
        return false;
      overf->SidsteVirk.SetValue(ny);
      gem();
    }
    // Without spoerg a differing earlier file is passed over silently, and the answer is still the
    // newly derived one.
    fil = ny;
    return true;
  }
  const std::string valgt = overf ? overf->SidsteAar.GetValue() : std::string();
  if (valgt.empty()) {
    // The advice also appears in a silent probe when the customer has no businesses, which is the
    // opening's case; with businesses the probe says nothing.
    if (spoerg || !HarVirk(Modul))
      VisAdvarsel(
          "Der er ikke valgt kundefil til overførsel fra sidste "
          "år.\r\n\r\nValget sker i Skattemodulets "
          "menupunkt\r\nDatahåndtering/Placering af tidligere års filer.");
    return false;
  }
  fil = valgt;
  return true;
}

bool VirkHoved::KanOverfoereFraSidsteAar() {
  std::string fil;
  // The order spares later steps: the content is looked at only in a file that was found and
  // exists.
  return FindSidsteAarsFil(false, fil) && FilFindes(fil) && VirkDataSidsteAarFindes(fil);
}

bool VirkHoved::OverfoerFraSidsteAar(int art, bool spoerg) {
  if (!AlleVinduerLukket()) return false;
  const std::string sti = KundeSti();
  // Read before FindSidsteAarsFil, which may store a new choice. A transfer that then fails writes
  // this copy back, so the failed file is not remembered as the last used. If there was no record,
  // there is nothing to put back.
  std::unique_ptr<cd::TPrvdOverfoerselObj> overf = LaesEllerIntet([&] { return cd::LaesOverfoersel(sti); });
  const auto tilbage = [&] {
    if (!overf) return;
    try {
      cd::GemOverfoersel(sti, *overf);
    } catch (const std::exception&) {
      // What the record held stays in the file as it was.
    }
  };
  std::string fil;
  if (!FindSidsteAarsFil(true, fil)) return false;
  if (!FilFindes(fil)) {
    VisFejl("Kundefilen fra sidste år " + fil + " blev ikke fundet.");
    tilbage();
    return false;
  }
  if (!VirkDataSidsteAarFindes(fil)) {
    MeldIngenVirkDataSidsteAar();
    tilbage();
    return false;
  }
  if (spoerg && !BekraeftJaNej("Kundens virksomhedsdata vil blive nulstillet!_Er dette i orden ?")) return false;
  // The whole data are copied before the record is initialised, because the transfer works
  // directly in Modul and may fail halfway. The copy then restores the customer, businesses
  // included.
  const VirkData foer = Modul.Data;
  InitKundeRecord(Modul, true, Modul.Stamdata.Navn(1));
  const bool ok = art == 1 ? OverfoerPrimoFraSidsteAar(Modul, fil) : OverfoerAltFraSidsteAar(Modul, fil);
  if (!ok) {
    Modul.Data = foer;
    tilbage();
    return false;
  }
  // Old results do not belong to the transferred figures, so they go first; the values per person
  // are then renewed before the save.
  NulstilDispositionsresultat();
  OpdaterVirkPrPerson(Modul);
  return GemVirksomhedsdata();
}

bool VirkHoved::TjekNegativtVederlag(Personer iv) {
  for (int p = iv.Foerste; p <= iv.Sidste; ++p) {
    bool negativ = false;
    for (int slot = 1; slot <= Modul.Data.Antal(); ++slot) {
      const VirkRecType& v = Modul.Data.Virk(slot);
      if (v[V::Driftleder] == p && v[V::OmdanKtVed] < 0) negativ = true;
    }
    // A negative value is accepted only when both hold: all the person's businesses are converted
    // and VSO was used last year. Otherwise the disposition stops, and the calculated results are
    // reset as well.
    if (negativ && AlleVirkOmdannet(Modul, p) && Modul.Person(p)[P::UseVOExAar] == kVSO) negativ = false;
    if (negativ) {
      VisInformation("Person " + std::to_string(p) +
                     ":_Negativ kontantværdi af vederlag kun tilladt_hvis alle "
                     "virksomheder omdannes "
                     "(Virksomhedsstamdata),_og hvis VSO blev benyttet sidste "
                     "år (Basisoplysninger).");
      NulstilPersonBeregning(Modul);
      return false;
    }
  }
  return true;
}

bool VirkHoved::TjekVSOIndskud(Personer iv) {
  for (int p = iv.Foerste; p <= iv.Sidste; ++p) {
    const KonstVisning<VSOOplType> vso = KonstVisning<Persontype>(Modul.Person(p))[P::Input][I::VSOOpl];
    // The question comes only when all three amounts are exactly zero; one entered amount, even a
    // small one, passes the person.
    if (VSOBeloeb(vso, 19) == 0 && VSOBeloeb(vso, 20) == 0 && VSOBeloeb(vso, 21) == 0 &&
        !BekraeftJaNej("Indskud og hævninger er ikke indtastet\r\ni VSO oplysninger for person " + std::to_string(p) +
                       "!\r\n\r\nEr dette i orden?"))
      return false;
  }
  return true;
}

bool VirkHoved::TjekVSOFordeling(Personer iv) {
  for (int p = iv.Foerste; p <= iv.Sidste; ++p) {
    const KonstVisning<InputType> input = KonstVisning<Persontype>(Modul.Person(p))[P::Input];
    // Only persons with figures specified per business are checked; for others there is no split
    // to compare.
    if (!input[I::SpecVirk]) continue;
    std::array<double, 33> sum{};
    for (int slot = 1; slot <= Modul.Data.Antal(); ++slot) {
      const VirkRecType& v = Modul.Data.Virk(slot);
      if (v[V::Driftleder] != p) continue;
      for (int n = 1; n <= 32; ++n) sum[static_cast<std::size_t>(n)] += VSOBeloeb(v.Felter()[V::VSOOpl], n);
    }
    bool forskel = false;
    // The sum may differ by up to 0.005, which absorbs rounding in the binary amounts: 100.10 +
    // 200.20 against 300.30 passes, 100 + 200 against 301 does not. Amounts 12 and 31 are not
    // compared.
    for (int n = 1; n <= 32; ++n)
      if (n != 12 && n != 31 && std::fabs(sum[static_cast<std::size_t>(n)] - VSOBeloeb(input[I::VSOOpl], n)) > 0.005)
        forskel = true;
    if (forskel) {
      VisInformation("VSO oplysninger for person " + std::to_string(p) +
                     " er ikke korrekt fordelt på virksomhederne!_VSO "
                     "oplysningerne, herunder "
                     "specifikationerne,_skal kontrolleres og opdateres.");
      NulstilPersonBeregning(Modul);
      return false;
    }
  }
  return true;
}

bool VirkHoved::Udskriv(const std::function<void(VirkUdskriftsvalg&)>& dialog) {
  if (!AlleVinduerLukket()) return false;
  OpdaterVirkPrPerson(Modul);
  const Personer iv = PersonerMedVirk(Modul);
  // The choices are compared before and after, since the dialog reports nothing itself. Because
  // the copy precedes LaesValg, a change made while reading the choices counts too. The change is
  // only marked, not saved here.
  const std::vector<std::uint8_t> foer = PrintValg(Modul.Data.KundeRec);
  VirkUdskriftsvalg valg(Modul);
  valg.LaesValg(iv.Foerste, iv.Sidste);
  if (dialog) dialog(valg);
  if (PrintValg(Modul.Data.KundeRec) == foer) return false;
  Aendret = true;
  return true;
}

int VaelgSimPerson(const VirkModul& m, const std::function<int()>& valg) {
  if (m.Stamdata.CivilSt() == 2) return 1;  // single
  const bool p1 = m.Person(1)[P::PersonHarVirks], p2 = m.Person(2)[P::PersonHarVirks];
  if (p1 && p2) {
    const int valgt = valg ? valg() : 0;
    // Only an explicit 2 picks person 2; any other answer falls back to person 1.
    return valgt == 2 ? 2 : 1;
  }
  return p2 ? 2 : 1;
}

// ---- the open screens

void VirkHoved::TilmeldSkaerm(VirkSkaerm& skaerm) {
  // The list holds addresses and owns nothing, so a screen must sign off before it is destroyed.
  // Signing on twice leaves one entry, which matters because every activation signs on again.
  if (std::find(skaerme_.begin(), skaerme_.end(), &skaerm) == skaerme_.end()) skaerme_.push_back(&skaerm);
}

void VirkHoved::AfmeldSkaerm(VirkSkaerm& skaerm) {
  std::erase(skaerme_, &skaerm);
  // The current pointer must not outlive the screen; AktueltSkaermNr then falls back to the stored
  // window number.
  if (aktuel_ == &skaerm) aktuel_ = nullptr;
}

void VirkHoved::SaetAktuelSkaerm(VirkSkaerm& skaerm) {
  TilmeldSkaerm(skaerm);
  aktuel_ = &skaerm;
}

void VirkHoved::SaetAktuelSkaerm(int nr) {
  aktuel_ = nullptr;
  aktueltNr_ = nr;
}

bool VirkHoved::Hjaelp(int kommando, bool hovedvindueAktivt) {
  bool vis = true;
  if (VirkSkaerm* s = aktuel_) {
    const int nr = s->SkaermNr();
    const bool egenHjaelp = (nr >= kSkaermBasis && nr <= kSkaermVSO) || nr == kSkaermKAO ||
                            (nr >= kSkaermDispVSO && nr <= kSkaermDispPSL);
    // Without a help hook the request's own topic is shown, as for a screen outside the ranges.
    if (egenHjaelp && s->Hjaelp) vis = s->Hjaelp(kommando);
  }
  // Comes last, because it clears the current screen that the lines above need.
  if (hovedvindueAktivt) SaetAktuelSkaerm(0);
  return vis;
}

VirkSkaerm* VirkHoved::AabenSkaerm(int nr) const {
  for (VirkSkaerm* s : skaerme_)
    if (s->SkaermNr() == nr) return s;
  return nullptr;
}

bool VirkHoved::AktivSkaermGyldig(bool medKAO) {
  VirkSkaerm* s = aktuel_;
  if (s == nullptr) return true;
  const int nr = s->SkaermNr();
  if (!((nr >= kSkaermBasis && nr <= kSkaermVSO) || (medKAO && nr == kSkaermKAO))) return true;
  // The check on leaving runs only when Forlad answers true.
  if (s->Forlad()) s->ForladKontrol();
  // An invalid screen blocks only if it was changed; one merely opened and left untouched lets the
  // command go on.
  return s->Gyldig() || !s->Aendret();
}

bool VirkHoved::AabnSkaerm(const std::string& kommando) {
  const SkaermAabner* aabner = FindSkaerm(kommando);
  if (aabner == nullptr) return false;
  static constexpr const char* kInput[] = {"miBasis", "miHovedtal", "miSkemaS569", "miEjendom", "miVSOOpl", "miKAOOpl"};
  const bool input = std::find_if(std::begin(kInput), std::end(kInput), [&](const char* k) { return kommando == k; }) !=
                     std::end(kInput);
  // Only commands for input screens demand that the current one is in order; other registered
  // commands open without this check.
  if (input && !AktivSkaermGyldig()) return false;
  Personer iv = PersonInterval(Modul);
  if (kommando == "miHovedtal" || kommando == "miVSOOpl" || kommando == "miKAOOpl") {
    OpdaterVirkPrPerson(Modul);
    iv = PersonerMedVirk(Modul);
    // For spouses living together KAO takes both persons, even when only one of them has a
    // business.
    if (kommando == "miKAOOpl" && SamlevendeAegtefaeller(Modul)) iv = {1, 2};
  }
  return (*aabner)(*this, iv);
}

bool VirkHoved::SkaermeGyldigeFoerDisp(Disposition art) {
  struct Krav {
    int nr;
    const char* hvad;
  };
  static constexpr Krav kKrav[] = {{kSkaermBasis, "basisoplysninger"},        {kSkaermHovedtal, "hovedtal"},
                                   {kSkaermSkema, "data i virksomhedsskema"}, {kSkaermEjendom, "ejendomsoplysninger"},
                                   {kSkaermVSO, "VSO oplysninger"},           {kSkaermKAO, "KAO oplysninger"}};
  for (const Krav& k : kKrav) {
    // Each scheme waits only for the screens it reads. PSL checks the first three entries, KAO
    // adds its own screen, and VSO adds the property and VSO screens. A screen that is not open is
    // no obstacle.
    if (art != Disposition::VSO && (k.nr == kSkaermEjendom || k.nr == kSkaermVSO)) continue;
    if (art != Disposition::KAO && k.nr == kSkaermKAO) continue;
    VirkSkaerm* s = AabenSkaerm(k.nr);
    if (s == nullptr || s->Gyldig()) continue;
    VisAdvarsel(std::string("Overskudsdisponeringen kan ikke åbnes\r\n\r\nfør ") + k.hvad + " er valide.");
    if (s->TagFokus) s->TagFokus();
    return false;
  }
  return true;
}

bool VirkHoved::Disponer(Disposition art, const std::function<bool(VirkModul&, Personer)>& vindue) {
  if (!AktivSkaermGyldig(false) || !SkaermeGyldigeFoerDisp(art)) return false;
  // The values per person must be fresh, since they decide which persons the scheme covers, and
  // the totals below must be ready before the checks.
  OpdaterVirkPrPerson(Modul);
  Personer iv;
  const bool nogen = art == Disposition::VSO   ? PersonerMedVSO(Modul, iv)
                     : art == Disposition::KAO ? PersonerMedKAO(Modul, iv)
                                               : PersonerMedPSL(Modul, iv);
  if (!nogen) return false;
  BeregnVirkTotaler(Modul);
  // The checks stop at the first refusal, so the user gets one message at a time.
  if (art == Disposition::VSO && (!TjekNegativtVederlag(iv) || !TjekVSOIndskud(iv) || !TjekVSOFordeling(iv)))
    return false;
  const bool gyldig = art == Disposition::VSO   ? KontrollerFoerVSODisp(Modul)
                      : art == Disposition::KAO ? KontrollerFoerKAODisp(Modul)
                                                : KontrollerFoerPSLDisp(Modul);
  if (!gyldig) return false;
  const VKundeType kopi = Modul.Data.KundeRec;
  // Lets LukKunde restore the record if the session ends while the window is still running. The
  // guard declared after the copy is destroyed before it, so the pointer never refers to a copy
  // that is gone.
  dispositionFoer_ = &kopi;
  struct Aaben {
    const VKundeType*& foer;
    ~Aaben() { foer = nullptr; }
  } aaben{dispositionFoer_};
  // An OK that arrives after the close has broken in counts as a cancel.
  const bool ok = vindue && vindue(Modul, iv) && !dispositionAfbrudt_;
  if (!ok) {
    // Puts back the customer record only; the business records are not part of the copy.
    Modul.Data.KundeRec = kopi;
    if (VisSkatteberegning && !dispositionAfbrudt_) VisSkatteberegning();
    Menuer();
    return false;
  }
  Menuer();
  return true;
}

void VirkHoved::MarkerDispositionGennemfoert(int foerste, int sidste) {
  bool alle = true;
  const bool samlevende = SamlevendeAegtefaeller(Modul);
  for (int p = foerste; p <= sidste; ++p) {
    Modul.Person(p)[P::OverDispOK] = true;
    if (!samlevende) continue;
    const int anden = 3 - p;
    // KAO has to wait for a spouse on PSL. If person 1 uses KAO and person 2 PSL without a
    // completed disposition, person 1's mark is taken back at once.
    if (Modul.Person(p)[P::UseVOiAar] == kKAO && AegtefaelleMedPSL(Modul, anden) &&
        !Modul.Person(anden)[P::OverDispOK]) {
      Modul.Person(p)[P::OverDispOK] = false;
      alle = false;
    }
    // The reverse case: a new PSL disposition changes what the spouse's KAO built on, so that mark
    // falls and KAO must be done again. For such a couple the order is therefore PSL first, then
    // KAO.
    if (Modul.Person(p)[P::UseVOiAar] == kPSL && PersonBrugerKAO(Modul, anden)) {
      Modul.Person(anden)[P::OverDispOK] = false;
      alle = false;
    }
  }
  for (int p = foerste; p <= sidste; ++p) Modul.Person(p)[P::ODVirkSkatPct] = kVirkSkatteProcent;
  Aendret = true;
  // Runs while the disposition window is still open. If the session's close has already broken in,
  // the save refuses and nothing is written.
  GemVirksomhedsdata();
  if (!alle) {
    if (SkjulResultatVinduer) SkjulResultatVinduer();
    Aendret = true;
  }
  Menuer();
}

bool VirkHoved::Importer(const std::function<bool(VirkModul&)>& dialog) {
  // A cancelled or rejected import ends here, before the results are cleared or anything is saved.
  if (!KoerKommaImport(Modul, Param, dialog)) return false;
  NulstilDispositionsresultat();
  return GemVirksomhedsdata();
}

}  // namespace quarel::business::shell
