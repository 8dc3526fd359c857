/*
 * Carries a customer's tax data, loss balances, properties and estate amounts from a 2012 or 2013
 * file into a 2014 destination file. The Udfoer functions log the call and mostly choose by year a
 * template instance, for which Aargang supplies the readers and the property projection. A tax
 * transfer flattens both customers into records, converts the one into the other, lets
 * Efterbraender recompute the result and loads it back into the customer. The tax block is written
 * as the last step, so an earlier failure leaves that block in the file as it was. Master data and
 * the estate block are saved on their own before that.
 */
#include "conversion/konv_overfoersel.h"

#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <optional>

#include "base/shared_file.h"
#include "conversion/aar2012.h"
#include "conversion/aar2013.h"
#include "conversion/ejendom_konvertering.h"
#include "conversion/fremskrivning.h"
#include "conversion/konv_log.h"
#include "conversion/record_konvertering.h"
#include "conversion/skattepost_konvertering.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/doedsbo.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/helaars_omregning.h"
#include "customer_data/perioder.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_loader.h"
#include "customer_data/underskud.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/program_binding.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/sums/beregn_summer.h"
#include "tax_calc/tables/calc_params.h"

namespace quarel::conversion {
namespace {

using customer_data::EjdRecType;
using customer_data::SkatRecType;
using customer_data::StamdataRecType;
using customer_data::TPrvdSkatKundeObj;
using customer_data::TPrvdStamdataObj;

const std::string kSkatTag = "NEW SKAT DATA";

bool Findes(const std::string& fil) { return base::FileExistsAny(fil); }

// Knows two years: whatever is not 2013 gives "12". The templates that use it are instantiated for
// 2012 and 2013 only.
std::string AarTal(std::uint16_t aar) { return aar == 2013 ? "13" : "12"; }

// ---- the 2014 side

// The destination's tax customer; a file without tax data gets a new one whose record is cleared for
// the whole of 2014.
std::unique_ptr<TPrvdSkatKundeObj> LaesNyKunde(const std::string& fil) {
  if (auto kunde = customer_data::LaesSkatKundeBlok(fil)) return kunde;
  auto kunde = std::make_unique<TPrvdSkatKundeObj>();
  // The empty record is cleared for both persons and both columns first and then loaded, so the
  // new customer starts from the values NulstilPersonKolonne sets.
  auto rec = std::make_unique<SkatRecType>();
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) tax_calc::NulstilPersonKolonne(p, k, false, *rec);
  kunde->KundeObj().HentFraSkattePost(*rec);
  return kunde;
}

// A failed write is logged without a box; the caller learns of it from the return value.
bool SkrivNyKunde(const std::string& fil, const TPrvdSkatKundeObj& kunde) {
  if (customer_data::GemSkatKundeBlok(fil, kunde)) return true;
  KonvLog("NEW SKAT DATA - Fil konverteret men fejl ved skrivning...");
  return false;
}

// The four representative fields are set after the general load, so the record's values stand
// whatever the load left in them.
void SkrivSkattePostTilNyKunde(SkatRecType& rec, TPrvdSkatKundeObj& kunde) {
  kunde.KundeObj().HentFraSkattePost(rec);
  customer_data::TSReprObj& repr = kunde.KundeObj().ReprObj();
  repr.Navn.SetValue(rec.ReprNavn());
  repr.Adr1.SetValue(rec.ReprAdr1());
  repr.Adr2.SetValue(rec.ReprAdr2());
  repr.Tlf.SetValue(rec.ReprTlf());
}

// The tax customer, its record and master data on calculation areas of the conversion's own, bound for
// the customer data's routines while the object lives; the customer goes back to its owner at the end.
class KonvBeregning {
 public:
  // Takes the customer over from the caller, whose pointer is null until the destructor runs,
  // while the record and the master data are copied. Both references must outlive the object. The
  // former coupling is saved in the member list, before the body links this calculation in its
  // place.
  KonvBeregning(std::unique_ptr<TPrvdSkatKundeObj>& kunde, SkatRecType& rec, const StamdataRecType& sd)
      : kunde_(kunde), rec_(rec), forrigeKobling_(customer_data::Beregningskobling()), binding_(b_.Omraader) {
    customer_data::BeregningsUdgave& udgave = b_.Omraader.Udgave;
    // The rates stay as the master data hold them, and 411, 460 and 485 keep their whole-year values
    // (the build's one switch for these also converts a person of a divided estate like any other).
    udgave.OpdaterKommuneSatser = false;
    udgave.SkiftetBoOgLinjefelterIOmregning = false;
    // The areas are filled before the link and the parameters below are set up, so those two calls
    // find the record, the master data and the customer in place.
    b_.Omraader.skatRec = rec;
    b_.Omraader.stamdata = sd;
    b_.Omraader.kundeData = std::move(kunde_);
    tax_calc::ForbindBeregningOgKundedata(b_);
    tax_calc::SaetBeregningsParametre(b_);
  }
  // Unlinks this calculation, puts the former coupling back, and only then returns the record and
  // the customer. The caller sees the computed amounts from here on, not earlier. The master data
  // are not copied back, so a change made to them during the calculation is lost.
  ~KonvBeregning() {
    tax_calc::AfbrydBeregningOgKundedata(b_);
    customer_data::Beregningskobling() = std::move(forrigeKobling_);
    rec_ = b_.Omraader.skatRec;
    kunde_ = std::move(b_.Omraader.kundeData);
  }
  // A copy would restore the coupling and hand back the customer a second time.
  KonvBeregning(const KonvBeregning&) = delete;
  KonvBeregning& operator=(const KonvBeregning&) = delete;

  tax_calc::Beregning& B() { return b_; }

 private:
  std::unique_ptr<TPrvdSkatKundeObj>& kunde_;
  SkatRecType& rec_;
  // Must stay declared before binding_, which is constructed on b_.Omraader and so has to be
  // destroyed first.
  tax_calc::Beregning b_;
  customer_data::BeregningsKobling forrigeKobling_;
  customer_data::OmraaderIBrug binding_;
};

// The post-processing of every tax-data transfer, on the conversion's 2014 record while the destination
// customer is the open customer of the conversion's areas.
void Efterbraender(const std::string& destination, const std::string& titel,
                   std::unique_ptr<TPrvdSkatKundeObj>& kunde, SkatRecType& rec) {
  // Done on the caller's record before it is copied into the calculation, so the sums below no
  // longer see the fields cleared here.
  tax_calc::NulstilIkkeRelevanteFelter(rec, 1);
  tax_calc::NulstilIkkeRelevanteFelter(rec, 2);
  std::unique_ptr<TPrvdStamdataObj> sd = customer_data::LaesStamdata(destination);
  if (!sd) {
    VisBesked("Efterbraender: Fejl ved læsning af stamdata fra " + titel);
    KonvLog("Efterbraender: ReadError ved StamData fra " + titel);
    // Leaves the sums and the conversion out, but the customer is still with the caller, which
    // goes on to save it.
    return;
  }
  // From here to the end of the function kunde is null and rec is out of date; work on
  // beregning.B() instead.
  KonvBeregning beregning(kunde, rec, sd->Rec);
  tax_calc::OpdaterUdlandFelter(beregning.B());
  tax_calc::BeregnSummer(beregning.B());
  // Run again because BeregnSummer has changed the record since the first update; this pass works
  // on the new sums.
  tax_calc::OpdaterUdlandFelter(beregning.B());
  const std::string sti = platform::resolvePathCase(destination);
  // Splits the path at the last slash: "/data/kunde.401" gives "/data" and "kunde.401". Without a
  // slash the folder is ".", and npos + 1 wraps to 0, so the whole text is the file name.
  const std::size_t skille = sti.rfind('/');
  const std::string mappe = skille == std::string::npos ? "." : sti.substr(0, skille);
  customer_data::OmregnAlleFelter(mappe, sti.substr(skille + 1), 0, 0, 1, true);
}

// ---- the earlier years

template <std::uint16_t Aar>
struct Aargang;

// The primary template is declared but not defined, so a year without a specialisation does not
// compile. A further year needs one with these same members, and a case in the switches of the
// Udfoer functions.
template <>
struct Aargang<2013> {
  using Rec = SkatRecType2013;
  // auto keeps the year's own customer type, which OverfoerUdland and OverfoerVirkRegnskaber need
  // for 2013.
  static auto LaesSkatKunde(const std::string& fil) { return y2013::LaesSkatKunde(fil); }
  // Both years yield the current master data type, so Afdoede and PeriodeDageKilde serve either of
  // them. Null means the block could not be read, and the callers test for it.
  static std::unique_ptr<TPrvdStamdataObj> LaesStamdata(const std::string& fil) {
    return y2013::Kundefil().LaesBlok<TPrvdStamdataObj>(fil, customer_data::kBlokStamdata);
  }
  static void FremskrivEjendom(int mode, const EjdRecType& kilde, EjdRecType& maal) {
    FremskrivEjendom2013(mode, kilde, maal);
  }
};

template <>
struct Aargang<2012> {
  using Rec = SkatRecType2012;
  static auto LaesSkatKunde(const std::string& fil) { return y2012::LaesSkatKunde(fil); }
  static std::unique_ptr<TPrvdStamdataObj> LaesStamdata(const std::string& fil) {
    return y2012::Kundefil().LaesBlok<TPrvdStamdataObj>(fil, customer_data::kBlokStamdata);
  }
  static void FremskrivEjendom(int mode, const EjdRecType& kilde, EjdRecType& maal) {
    FremskrivEjendom2012(mode, kilde, maal);
  }
};

// The source year's flat record of its tax customer, with the foreign-income mark.
template <class Kunde, class Rec>
void KopierTilSkattePost(Kunde& blok, Rec& rec) {
  // The mark is set after the copy, so the copy cannot overwrite it.
  blok.KundeObj().GemISkattePost(rec);
  if (blok.GetUdlandActive() != 0) rec.SetUdlandMarkering(1);
}

// HentEjendom2013 / 2012: the record of the property at the index, into a zero-filled record.
EjdRecType HentEjendom(const TPrvdSkatKundeObj& kunde, std::int32_t i) {
  // The index counts from 0 and is not checked here; callers keep it below Count(). The record is
  // returned by value and does not depend on the source customer afterwards.
  EjdRecType rec;
  rec.Clear();
  rec = kunde.GetEjendomme().ItemAs<customer_data::TSSpcEjdObj>(i).Record();
  return rec;
}

// Any nonzero byte counts as closed, not just 1.
bool ErEjendomAfsluttet(const EjdRecType& rec) { return rec.Get<std::uint8_t>(customer_data::ejd::Afstaaet.offset) != 0; }
std::uint8_t HentEjendomsArt(const EjdRecType& rec) { return rec.Get<std::uint8_t>(customer_data::ejd::EjdType.offset); }

void TilfoejEjendomsRecord(TPrvdSkatKundeObj& kunde, const EjdRecType& rec) {
  auto ejendom = std::make_unique<customer_data::TSSpcEjdObj>();
  ejendom->SetRecord(rec);
  kunde.GetEjendomme().Add(std::move(ejendom));
}

// Each person's days of the tax period in the source year.
int PeriodeDageKilde(int p, const StamdataRecType& sd) {
  // Counts from the source's own period dates. OverfoerSkatFraAar treats a result of 0 or less as
  // no period at all.
  return customer_data::DageMellemDatoerIAar(sd.SkplStart(p), sd.SkplSlut(p));
}

// Code 2 means person 1, 3 means person 2 and 4 means both; any other code counts both as living.
AfdoedePersoner Afdoede(const StamdataRecType& sd) {
  const std::uint8_t kode = sd.DodPerson();
  return {kode == 2 || kode == 4, kode == 3 || kode == 4};
}

// The master data of the source carried into the destination's: the death and estate codes, the
// newly-married flag and the dates one year on.
void OverfoerStamdata(const StamdataRecType& gl, StamdataRecType& ny) {
  ny.SetDodPerson(gl.DodPerson());
  ny.SetDodSkifte(gl.DodSkifte());
  ny.SetSkiftetBoArt(gl.SkiftetBoArt());
  ny.SetNygift(gl.Nygift());
  // The two accounting dates are held in 32 bits, of which the lower 16 are used as the day
  // number.
  const auto flyt32 = [](std::uint32_t d) -> std::uint32_t {
    return FlytDatoEtAar(static_cast<base::DayNo>(d & 0xFFFF));
  };
  ny.SetRegnskPerFra(flyt32(gl.RegnskPerFra()));
  ny.SetRegnskPerTil(flyt32(gl.RegnskPerTil()));
  // Unset dates pass through FlytDatoEtAar unchanged, so a person without a date of death does not
  // get one.
  for (int p = 1; p <= 2; ++p) {
    ny.SetDoedDato(p, FlytDatoEtAar(gl.DoedDato(p)));
    ny.SetSkaeringsDato(p, FlytDatoEtAar(gl.SkaeringsDato(p)));
    ny.SetIndUdMeldtDato(p, FlytDatoEtAar(gl.IndUdMeldtDato(p)));
    ny.SetSkplStart(p, FlytDatoEtAar(gl.SkplStart(p)));
    ny.SetSkplSlut(p, FlytDatoEtAar(gl.SkplSlut(p)));
  }
}

// The foreign income of the source's 2013 customer into the destination's.
void OverfoerUdland(const y2013::TPrvdSkatKundeObj& kilde, TPrvdSkatKundeObj& maal, SkatRecType& rec) {
  // The mark goes on the customer and on the flat record, because the record is loaded back into
  // the customer at the end and the two must agree.
  maal.SetUdlandActive(1);
  rec.Set(SkatRecType::kUdlandMarkering, std::uint32_t{1});
  customer_data::UdlandRecType ny{};
  KonverterUdlandRecord(kilde.GetUdlandObj()->Record(), ny);
  maal.GetUdlandObj()->Record() = ny;
}

void OverfoerVirkRegnskaber(const y2013::TPrvdSkatKundeObj& kilde, TPrvdSkatKundeObj& maal) {
  // The source's accounts replace the destination's, so a repeated transfer gives no duplicates
  // and an empty source list leaves none behind.
  maal.GetVirkRegnskListe().Clear();
  const base::TObjList& liste = kilde.GetVirkRegnskListe();
  for (std::int32_t i = 0; i < liste.Count(); ++i) {
    customer_data::VirkRegnskRecType gl{};
    liste.ItemAs<customer_data::TSSpcVirkRegnskOplObj>(i).GemIRecord(gl);
    // Zero-filled for each account, so a field the conversion does not set cannot carry over from
    // the account before.
    customer_data::VirkRegnskRecType ny{};
    KonverterVirkRegnskOplRecord(gl, ny);
    auto obj = std::make_unique<customer_data::TSSpcVirkRegnskOplObj>();
    obj->HentFraRecord(ny);
    maal.GetVirkRegnskListe().Add(std::move(obj));
  }
}

// For 2012 the amounts are always projected. For 2013 without helRecord, variant 1 carries only
// the loss balances and other variants project the amounts. With helRecord the whole record is
// converted: living persons only without medStamdata, both persons together with their master data
// with it. True is returned only when the final write succeeds.
template <std::uint16_t Aar>
bool OverfoerSkatFraAar(const std::string& destination, const std::string& kilde, bool helRecord, bool medStamdata,
                        std::int32_t variant) {
  using Y = Aargang<Aar>;
  std::unique_ptr<TPrvdSkatKundeObj> kunde = LaesNyKunde(destination);
  if (!kunde) {
    KonvLog(kSkatTag + " - Læsefejl eller beregningsobjekt ikke oprette i : " + destination);
    return false;
  }
  if (!Findes(kilde)) {
    MeldGlKundefilIkkeFundet(kilde);
    return false;
  }
  auto glKunde = Y::LaesSkatKunde(kilde);
  if (!glKunde) {
    MeldLaesefejl(kSkatTag, kilde);
    KonvLog(kSkatTag + " - OK");
    return false;
  }
  auto rec = std::make_unique<SkatRecType>();
  // Starts from the destination's present values, so amounts that the conversion leaves alone
  // survive. It is taken before the customer object is reset below, and the record is loaded back
  // into that object at the end.
  kunde->KundeObj().GemISkattePost(*rec);
  // The customer-wide values start anew for a transfer of the return; a copy of the ten loss balances
  // leaves them, the business link included.
  if (Aar == 2013 && (helRecord || variant != 1)) kunde->KundeObj().Nulstil(0, 0, true);
  auto glRec = std::make_unique<typename Y::Rec>();
  KopierTilSkattePost(*glKunde, *glRec);
  // Filled by FremskrivBeloeb2012 and FremskrivBeloeb2013 only; the matching boxes are shown once
  // the post-processing is done.
  NotitsFlag notits;
  KonvLog(" Konv. af data " + AarTal(Aar) + " start");

  // Both sets of master data are read before anything is saved, so a failure here leaves the
  // destination file untouched.
  std::unique_ptr<TPrvdStamdataObj> nySd = customer_data::LaesStamdata(destination);
  if (!nySd) {
    VisBesked("Fejl ved læsning af stamdata fra Quarel:Zori 2014");
    KonvLog("ReadError ved StamData fra Quarel:Zori 2014");
    return false;
  }
  std::unique_ptr<TPrvdStamdataObj> glSd = Y::LaesStamdata(kilde);
  if (!glSd) {
    VisBesked("Fejl ved læsning af stamdata fra " + ProgramTitel(Aar));
    KonvLog("ReadError ved StamData fra " + ProgramTitel(Aar));
    return false;
  }
  // The factor is 2014 days over source days, used only when either period is shorter than 365
  // days. 184 days in 2014 against 365 give about 0.504, while 365 against a full leap year of 366
  // stays 1.0. The cast matters: as whole numbers 184 / 365 would be 0.
  DagFaktorer dagFaktor{1.0, 1.0};
  for (int p = 1; p <= 2; ++p) {
    const int dage14 = customer_data::PeriodeDage(p, nySd->Rec);
    const int dageKilde = PeriodeDageKilde(p, glSd->Rec);
    // A person without a period in the source year has nothing to scale.
    if ((dage14 < 365 || dageKilde < 365) && dageKilde > 0)
      dagFaktor[static_cast<std::size_t>(p - 1)] = static_cast<double>(dage14) / dageKilde;
  }
  const AfdoedePersoner afdoede = Afdoede(glSd->Rec);
  // A 2013 transfer with master data takes the death codes along and gives no warning. Otherwise a
  // warning comes when person 1 or both are dead; the death of person 2 alone gives none.
  if (!(Aar == 2013 && medStamdata)) {
    if (afdoede.person1 && afdoede.person2)
      AdvarBeggeAfdoede(kKonvLogFil, Aar);
    else if (afdoede.person1)
      AdvarPerson1Afdoed(kKonvLogFil, Aar);
  }

  // Must be decided at compile time: the branches below pass 2013 types to 2013 routines and would
  // not compile for the 2012 instance.
  if constexpr (Aar == 2012) {
    FremskrivBeloeb2012(*glRec, *rec, dagFaktor, afdoede, notits);
  } else if (!helRecord) {
    if (variant == 1)
      FremskrivUnderskudsrester2013(*glRec, *rec);
    else
      FremskrivBeloeb2013(*glRec, *rec, dagFaktor, afdoede, notits);
  } else if (!medStamdata) {
    // A person who is dead in the source year is passed as false; the next case passes both as
    // true, because there the death codes follow in the master data.
    KonverterSkattePost2013(0, !afdoede.person1, !afdoede.person2, *glRec, *rec);
    if (glKunde->GetUdlandActive() != 0) OverfoerUdland(*glKunde, *kunde, *rec);
    OverfoerVirkRegnskaber(*glKunde, *kunde);
  } else {
    KonverterSkattePost2013(1, true, true, *glRec, *rec);
    if (glKunde->GetUdlandActive() != 0) OverfoerUdland(*glKunde, *kunde, *rec);
    const StamdataRecType& gl = glSd->Rec;
    // Saves the estate block straight into the destination file, so it stays there even if a later
    // step fails.
    if ((gl.PersonAfdoedSkiftetBo(1) || gl.PersonAfdoedSkiftetBo(2)))
      UdfoerOverfoerSkiftetBo(destination, kilde, Aar);
    // The destination's own master data, wherever its file lies.
    std::unique_ptr<TPrvdStamdataObj> sd = customer_data::LaesStamdata(destination);
    // The master data must be saved here, before Efterbraender, which reads them from the file
    // again and would otherwise compute with the old dates and codes.
    if (sd) {
      OverfoerStamdata(gl, sd->Rec);
      // Dropping the object lets a failed save share the error path of a failed read below, which
      // returns before the tax block is written.
      if (!customer_data::GemStamdata(destination, *sd)) sd.reset();
    }
    if (!sd) {
      VisBesked("Fejl ved læsning af stamdata fra Quarel:Zori 2014");
      KonvLog("ReadError ved StamData fra Quarel:Zori 2014");
      return false;
    }
  }
  glSd.reset();

  // Comes after all conversion, since it computes on the finished record, and before the record is
  // loaded into the customer, so that the sums are saved too. It borrows kunde and has given it
  // back on return.
  Efterbraender(destination, kNyProgramTitel, kunde, *rec);

  // These boxes come before the save, so with a real dialog the file is written only after the
  // user has closed them.
  if (notits.atp)
    VisBesked("Bemærk, at ved den automatiske forskudsregistrering, vil ATP ikke \r\nblive reguleret");
  if (notits.udland)
    VisBesked("Udenlandske indkomster fra " + ProgramTitel(Aar) + " er ikke overført.\r\n\r\nDisse må indtastes manuelt.");
  if (notits.pension)
    VisBesked(
        "Bemærk, at ved den automatiske forskudsregistrering, vil sociale pensioner, SU samt statslige pensioner, "
        "blive leveret fra hhv. pensionsregistret, SU-styrelsen og Finansstyrelsen til skattemyndighederne i "
        "aktuelt 2014-niveau. Disse må indtastes manuelt i Quarel:Zori 2014");
  KonvLog(" Konv. af data " + AarTal(Aar) + " slut");
  // The record has to be loaded into the customer before the write, which saves the customer
  // object and knows nothing of rec.
  SkrivSkattePostTilNyKunde(*rec, *kunde);
  const bool ok = SkrivNyKunde(destination, *kunde);
  // Closes the transfer in the log whatever the write gave; the outcome is in ok.
  KonvLog(kSkatTag + " - OK");
  return ok;
}

// Replaces the destination's whole property list with the converted one. The file is written once,
// after the loop, so a missing or unreadable source leaves it unchanged.
template <std::uint16_t Aar>
bool OverfoerEjendommeFraAar(int mode, const std::string& destination, const std::string& kilde,
                             bool korrespondance, bool beholdAlle) {
  using Y = Aargang<Aar>;
  const std::string tag = "WIN SKAT EJENDOM";
  std::unique_ptr<TPrvdSkatKundeObj> kunde = LaesNyKunde(destination);
  if (!kunde) {
    KonvLog(tag + " - Læsefejl eller beregningsobjekt ikke oprette i : " + destination);
    return false;
  }
  bool ok = false;
  if (!Findes(kilde)) {
    MeldGlKundefilIkkeFundet(kilde);
  } else if (auto glKunde = Y::LaesSkatKunde(kilde); !glKunde) {
    MeldLaesefejl(tag, kilde);
  } else {
    KonvLog(tag + " Konv. af data " + AarTal(Aar) + " start");
    kunde->GetEjendomme().Clear();
    const base::TObjList& liste = glKunde->GetEjendomme();
    for (std::int32_t i = 0; i < liste.Count(); ++i) {
      const EjdRecType gl = HentEjendom(*glKunde, i);
      EjdRecType ny;
      // Cleared so that fields the conversion leaves alone are zero.
      ny.Clear();
      // Closed properties are left out unless a 2013 transfer has both korrespondance and
      // beholdAlle set. A closed one with korrespondance alone is converted but not added.
      bool tilfoej = !ErEjendomAfsluttet(gl);
      if (Aar == 2013 && korrespondance) {
        KonverterEjendomsRecord(mode, gl, ny, beholdAlle);
        tilfoej = tilfoej || beholdAlle;
      } else {
        Y::FremskrivEjendom(mode, gl, ny);
      }
      if (tilfoej) TilfoejEjendomsRecord(*kunde, ny);
    }
    KonvLog(tag + " Konv. af data " + AarTal(Aar) + " slut");
    ok = SkrivNyKunde(destination, *kunde);
  }
  KonvLog(tag + " - OK");
  return ok;
}

// Fills the caller's record from one property and writes no file. On failure maal is left as it
// came in. A closed property is carried over like an open one.
template <std::uint16_t Aar>
bool OverfoerEjendomsRecordFraAar(const std::string& kilde, int nummer, int mode, EjdRecType& maal) {
  using Y = Aargang<Aar>;
  const std::string tag = "WIN OVERFØR EJENDOMS RECORD";
  bool ok = false;
  if (!Findes(kilde)) {
    MeldGlKundefilIkkeFundet(kilde);
    return false;
  }
  if (auto glKunde = Y::LaesSkatKunde(kilde); !glKunde) {
    MeldLaesefejl(tag, kilde);
  } else {
    KonvLog(tag + " Konv. af data " + AarTal(Aar) + " start");
    // nummer counts from 1 and the list from 0: with three properties, 3 reads index 2, while 0
    // and 4 are reported as not found.
    if (nummer >= 1 && nummer <= glKunde->GetEjendomme().Count()) {
      Y::FremskrivEjendom(mode, HentEjendom(*glKunde, nummer - 1), maal);
      ok = true;
    } else {
      MeldEjendomIkkeFundet(tag, Aar, nummer, kilde);
    }
    KonvLog(tag + AarTal(Aar) + " slut");
  }
  KonvLog(tag + " - OK");
  return ok;
}

// Looks at the first property only and shows no box: a missing or unreadable file and an empty
// list all give plain false.
template <std::uint16_t Aar>
bool EksisterEjendomIAar(const std::string& kilde) {
  using Y = Aargang<Aar>;
  KonvLog("WIN EXIST EJENDOM - OldKunde = " + kilde);
  if (!Findes(kilde)) return false;
  auto glKunde = Y::LaesSkatKunde(kilde);
  if (!glKunde) return false;
  KonvLog("WIN EXIST EJENDOM Læsning af ejendomsdata " + AarTal(Aar) + " start");
  if (glKunde->GetEjendomme().Count() == 0) return false;
  const EjdRecType rec = HentEjendom(*glKunde, 0);
  return HentEjendomsArt(rec) != 1 && !ErEjendomAfsluttet(rec);
}

// fejl is set only when the file exists but cannot be read. A missing file is reported by its box
// and leaves fejl as the caller set it.
template <std::uint16_t Aar>
void HentKommentarFraAar(const std::string& kilde, bool& fejl, std::string& kommentar) {
  using Y = Aargang<Aar>;
  KonvLog("HENT LØBENR KOMMENTAR - OldKunde  = " + kilde);
  if (!Findes(kilde)) {
    MeldGlKundefilIkkeFundet(kilde);
    return;
  }
  if (auto glKunde = Y::LaesSkatKunde(kilde); !glKunde) {
    fejl = true;
    MeldLaesefejl("HENT LØBENR KOMMENTAR", kilde);
  } else {
    kommentar = glKunde->KundeObj().Kommentar().GetValue();
  }
  KonvLog("HENT LØBENR KOMMENTAR - OK");
}

// The estate amounts carried over, by their place in the block: the object's amounts 1-17, 19-33, 36-46,
// 53-56 and 65-69, which the block stores at 1-17, 18-32, 33-43, 44-47 and 49-53.
constexpr auto kSkiftetBoPositioner = [] {
  // The ranges hold 17 + 15 + 11 + 4 + 5 = 52 positions; 48 is not among them. Change the size
  // together with the ranges: too small does not compile, too large leaves zeros at the end that
  // would be used as positions.
  std::array<int, 52> p{};
  std::size_t i = 0;
  for (const auto& [fra, til] : {std::pair{1, 17}, {18, 32}, {33, 43}, {44, 47}, {49, 53}})
    for (int n = fra; n <= til; ++n) p[i++] = n;
  return p;
}();

// The loss record's doubles: index k at offset 3 + 8k.
double UnderskudDouble(const customer_data::UnderskudRecType& rec, int k) {
  // memcpy because offset 3 + 8k is never a multiple of 8, so the bytes cannot be read through a
  // double pointer. The highest index used is 2 + 16 + 2 = 20, which is bytes 163 to 170.
  double v = 0;
  std::memcpy(&v, rec.data() + 3 + 8 * k, sizeof v);
  return v;
}

void OverfoerUnderskudsbeloeb(const customer_data::UnderskudRecType& tab, const SkatRecType2013& gl,
                              SkatRecType& ny, int foerste, int sidste) {
  // Each field code goes with a shift into the loss record; the amount is the sum of the entries
  // at p + shift and two further on. For person 2 and "0467" these are indexes 10 and 12, at
  // offsets 83 and 99.
  static constexpr std::pair<FeltKode, int> kFelter[] = {{"0454", 0}, {"0455", 4}, {"0467", 8}, {"0576", 16}};
  for (int p = foerste; p <= sidste; ++p) {
    for (const auto& [kode, forskyd] : kFelter) {
      const double sum = UnderskudDouble(tab, p + forskyd) + UnderskudDouble(tab, p + forskyd + 2);
      // Both columns get the same sum.
      for (int k = 1; k <= 2; ++k) ny.SetBeloeb(kode, p, k, sum);
    }
    // This one comes from the source's tax record, not from the loss record, and is copied column
    // by column.
    for (int k = 1; k <= 2; ++k) ny.SetBeloeb("0945", p, k, gl.Beloeb("1007", p, k));
  }
}

}  // namespace

base::DayNo FlytDatoEtAar(base::DayNo dato) {
  if (dato == base::kNoDayNo) return dato;
  int d = 0, m = 0, a = 0;
  base::DayNoToDMY(dato, d, m, a);
  // 29-02-2012 becomes 28-02-2013, as 2013 has no such day; other dates keep day and month.
  if (d == 29 && m == 2 && !base::ValidDMY(d, m, a + 1)) d = 28;
  // A date that is still not valid a year later is returned unmoved rather than turned into a
  // wrong day number.
  if (!base::ValidDMY(d, m, a + 1)) return dato;
  return base::DMYToDayNo(d, m, a + 1);
}

bool UdfoerOverfoerSingleData(const std::string& destination, const std::string& kilde, std::uint16_t aar,
                              bool helRecord, bool medStamdata, std::int32_t variant) {
  // Tested first because LaesNyKunde answers an absent tax block with a new customer, so a missing
  // destination would not be noticed there.
  if (!Findes(destination)) {
    KonvLog(kSkatTag + " - FIL IKKE FUNDET");
    VisFejl("Destinationsfilen " + destination + " er ikke fundet - overførsel afbrudt...");
    return false;
  }
  KonvLogStartLinjer(kSkatTag, aar, destination, kilde);
  switch (aar) {
    case 2013: return OverfoerSkatFraAar<2013>(destination, kilde, helRecord, medStamdata, variant);
    // For 2012 the caller's choices are set aside: the amounts are projected, and neither the
    // whole record nor master data are carried.
    case 2012: return OverfoerSkatFraAar<2012>(destination, kilde, false, false, 0);
    default:
      VisBesked("DLL understøtter kun windows overførsel fra " + ProgramTitel(2012) + " eller " + ProgramTitel(2013));
      KonvLog(kSkatTag + " - Forkert årstal");
      return false;
  }
}

// Works on 2013 sources only. It needs three blocks of the source: the losses, the master data to
// tell who is living, and the tax data for the amount taken from "1007".
bool UdfoerOverfoerUnderskud(const std::string& destination, const std::string& kilde) {
  const std::string tag = "NEW UNDERSKUD";
  if (!Findes(destination)) {
    KonvLog(tag + " - FIL IKKE FUNDET");
    VisFejl("Destinationsfilen " + destination + " er ikke fundet - overførsel afbrudt...");
    return false;
  }
  KonvLogStartLinjer(tag, 2013, destination, kilde);
  std::unique_ptr<TPrvdSkatKundeObj> kunde = LaesNyKunde(destination);
  if (!kunde) {
    KonvLog(tag + " - Læsefejl på " + destination);
    return false;
  }
  if (!Findes(kilde)) {
    KonvLog(tag + " - Gl. kundefil " + kilde + " ikke fundet");
    VisFejl("Filen der skal læses (" + kilde + ") er ikke fundet - overførsel afbrudt...");
    return false;
  }
  auto glSd = Aargang<2013>::LaesStamdata(kilde);
  auto tab = y2013::Kundefil().LaesBlok<customer_data::TPrvdUnderskudObjPrev>(kilde, customer_data::kBlokUnderskud);
  auto glKunde = y2013::LaesSkatKunde(kilde);
  bool ok = false;
  if (!tab) {
    KonvLog(tag + " - Fil fundet, med returneret nil");
    VisFejl("Der er opstået en fejl ved læsning af underskudsdata eller underskudsdata ikke fundet i " + kilde +
            " - overførsel afbrudt...");
  } else if (!glSd || !glKunde) {
    // Without master data or tax data of the source nobody can say who is living.
    MeldLaesefejl(tag, kilde);
  } else {
    auto rec = std::make_unique<SkatRecType>();
    // Starting from the destination's own record keeps its other amounts, and also the loss
    // amounts of a person who is dead in the source year.
    kunde->KundeObj().GemISkattePost(*rec);
    auto glRec = std::make_unique<SkatRecType2013>();
    KopierTilSkattePost(*glKunde, *glRec);
    const AfdoedePersoner afdoede = Afdoede(glSd->Rec);
    for (int p = 1; p <= 2; ++p)
      if (!(p == 1 ? afdoede.person1 : afdoede.person2)) OverfoerUnderskudsbeloeb(tab->Rec, *glRec, *rec, p, p);
    kunde->KundeObj().HentFraSkattePost(*rec);
    ok = customer_data::GemSkatKundeBlok(destination, *kunde);
    if (!ok) KonvLog(tag + " - Fil konverteret men fejl ved skrivning...");
  }
  KonvLog(tag + " - SLUT");
  return ok;
}

bool UdfoerOverfoerEjendom(int mode, const std::string& destination, const std::string& kilde, std::uint16_t aar,
                           bool korrespondance, bool beholdAlle) {
  if (!Findes(destination)) return false;
  KonvLogStartLinjer("WIN SKAT EJENDOM", aar, destination, kilde);
  switch (aar) {
    case 2013: return OverfoerEjendommeFraAar<2013>(mode, destination, kilde, korrespondance, beholdAlle);
    // Only 2013 honours korrespondance and beholdAlle; 2012 properties are always projected, and
    // the closed ones dropped.
    case 2012: return OverfoerEjendommeFraAar<2012>(mode, destination, kilde, false, false);
    default: return false;
  }
}

// The destination has to exist and is named in the log, but it is not written; the result goes to
// maal alone.
bool UdfoerOverfoerEjendomsRecord(const std::string& destination, const std::string& kilde, int nummer,
                                  std::uint16_t aar, int mode, EjdRecType& maal) {
  if (!Findes(destination)) return false;
  KonvLogStartLinjer("WIN OVERFØR EJENDOMS RECORD", aar, destination, kilde);
  switch (aar) {
    case 2013: return OverfoerEjendomsRecordFraAar<2013>(kilde, nummer, mode, maal);
    case 2012: return OverfoerEjendomsRecordFraAar<2012>(kilde, nummer, mode, maal);
    default: return false;
  }
}

bool UdfoerEksisterEjendom(const std::string& kilde, std::uint16_t aar) {
  KonvLog("WIN EXIST EJENDOM - START: Year = " + std::to_string(aar));
  KonvLog("WIN EXIST EJENDOM - GlKunde = " + kilde);
  switch (aar) {
    case 2013: return EksisterEjendomIAar<2013>(kilde);
    case 2012: return EksisterEjendomIAar<2012>(kilde);
    default: return false;
  }
}

void UdfoerHentLoebenrKommentar(const std::string& kilde, std::uint16_t aar, bool& fejl, std::string& kommentar) {
  // Both results are reset first, so a caller's reused variables hold nothing old. An unsupported
  // year therefore gives an empty comment and no error.
  kommentar.clear();
  fejl = false;
  KonvLog("HENT LØBENR KOMMENTAR - START: Year = " + std::to_string(aar));
  KonvLog("HENT LØBENR KOMMENTAR - GlKunde = " + kilde);
  switch (aar) {
    case 2013: HentKommentarFraAar<2013>(kilde, fejl, kommentar); break;
    case 2012: HentKommentarFraAar<2012>(kilde, fejl, kommentar); break;
    default: break;
  }
}

bool UdfoerOverfoerSkiftetBo(const std::string& destination, const std::string& kilde, std::uint16_t aar) {
  const std::string tag = "WIN SKAT SKIFTETBO";
  if (!Findes(destination)) return false;
  KonvLogStartLinjer(tag, aar, destination, kilde);
  const std::string navn(customer_data::kBlokDoedsbo);
  // The estate block already in the destination is the base, so amounts outside
  // kSkiftetBoPositioner keep their values; a destination without one gets a new block.
  auto nyt = customer_data::LaesPrvdBlok<customer_data::TPrvdDoedsboObj>(destination, navn,
                                                                         &customer_data::SkatLoadList());
  if (!nyt) nyt = std::make_unique<customer_data::TPrvdDoedsboObj>();
  bool ok = false;
  if (!Findes(kilde)) {
    MeldGlKundefilIkkeFundet(kilde);
    return false;
  }
  // A source without an estate block leaves the destination as it is and gives false without a
  // message.
  if (auto gl = y2013::Kundefil().LaesBlok<customer_data::TPrvdDoedsboObj>(kilde, navn)) {
    ok = true;
    KonvLog(tag + " Konv. af data 13 start");
    // Source and destination use the same position for an amount, so each is copied straight
    // across for both persons.
    for (int position : kSkiftetBoPositioner)
      for (int p = 1; p <= 2; ++p) gl->Beloeb(position).GetSpcFelt(p).CopyTo(nyt->Beloeb(position).GetSpcFelt(p));
    for (int p = 1; p <= 2; ++p) nyt->SetVirksomhedsordning(p, gl->GetVirksomhedsordning(p));
    customer_data::GemPrvdBlok(destination, *nyt, &customer_data::SkatLoadList());
    KonvLog(tag + " Konv. af data 13 slut");
  }
  KonvLog(tag + " - OK");
  return ok;
}

}  // namespace quarel::conversion
