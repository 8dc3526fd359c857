/*
 * Keeps one estate block in memory and moves a person's values between it, the customer file and
 * the working records in Poster. Loading fills aktuel_, HentSkiftetBoPerson copies a person into
 * Poster.Person, SaetSkiftetBoNoegler adds the dates, and the statement is computed over Poster.
 * Edits go the other way: Poster.Person into the block, the block into the file, with the backup
 * restored when the write fails. Poster has room for one person at a time, so a routine that
 * visits both overwrites the first with the second.
 */
#include "tax_forms/estate/skiftet_bo.h"

#include <vector>

#include "base/shared_file.h"
#include "base/texts.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/skat_felter.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/results/record_reset.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_forms/estate/skiftet_bo_beregning.h"
#include "tax_forms/estate/skiftet_bo_regler.h"

namespace quarel::tax_forms {
namespace {

using R = SkiftetBoPersonRec;

// The amounts a tax-exempt estate cannot hold.
constexpr SkiftetBoBeloeb kSkattepligtigePoster[] = {&R::Efterloen, &R::FortjenesteUdlodning, &R::FradragEfterlevende,
                                                     &R::TabUdlodningSalg};
constexpr SkiftetBoBeloeb kEngangsposter[] = {&R::Engangsindtaegter, &R::Engangsudgifter};

// The return fields a deceased person's cleared return keeps.
constexpr int kBevaredeFelter[] = {717, 272, 267, 450, 741, 743, 720, 506, 508, 274, 453, 595, 200, 698,
                                   464, 945, 890, 1892, 2892, 1893, 2893};

// All amounts are 0, but the scheme is set explicitly, so a cleared person counts as VSO just as
// in a new block.
SkiftetBoPersonRec TomPerson() {
  SkiftetBoPersonRec p{};
  p.Virksomhedsordning = kVSO;
  return p;
}

}  // namespace

SkiftetBo::SkiftetBo(tax_calc::Beregning& beregning) : beregning_(beregning) {}

SkiftetBo::~SkiftetBo() = default;

// The person routines reach the block through here: with nothing loaded they get the load error,
// and a person other than 1 or 2 raises run error 201 before the number is used as a position in
// the block.
customer_data::TPrvdDoedsboObj& SkiftetBo::Blok(int person) {
  if (!aktuel_) throw ESkiftetBoLoadError(kSkiftetBoIndlaesFejl);
  if (person != 1 && person != 2) base::RaiseRunError(201);
  return *aktuel_;
}

void SkiftetBo::SaetAendret() {
  if (beregning_.Kunde.SetModified) beregning_.Kunde.SetModified();
}

// The buffer is allocated at the first call and reused, so the pointer stays owned by this object
// and the next call overwrites what it points to. Null when the fetch from the customer answers
// false.
const customer_data::UdlandRecType* SkiftetBo::UdlandRecord() {
  if (!udland_) udland_ = std::make_unique<customer_data::UdlandRecType>();
  return tax_calc::HentUdlandRecordFraKunde(beregning_, *udland_) ? udland_.get() : nullptr;
}

void SkiftetBo::HentSkiftetBoData(const std::string& fil, bool skrivNy) {
  try {
    if (auto blok = HentDoedsboBlok(fil)) {
      aktuel_ = std::move(blok);
      return;
    }
    aktuel_ = std::make_unique<customer_data::TPrvdDoedsboObj>();
    if (skrivNy && !GemDoedsboBlok(fil, *aktuel_)) {
      customer_data::GendanKundefilFraBackup();
      throw ESkiftetBoWriteError(kSkiftetBoSkriveFejl);
    }
  } catch (...) {
    // The write error thrown above is caught here too, so callers see ESkiftetBoLoadError whatever
    // failed. AabnSkiftetBoData relies on that to answer false when a new block cannot be written.
    throw ESkiftetBoLoadError(kSkiftetBoIndlaesFejl);
  }
}

bool SkiftetBo::AabnSkiftetBoData(const std::string& fil) {
  std::unique_ptr<customer_data::TPrvdDoedsboObj> blok;
  // Read into a local first: the user gets the reason for a failure, and the current block is
  // replaced only once the reading has succeeded.
  if (!LaesSkiftetBo(fil, blok)) return false;
  if (blok) {
    aktuel_ = std::move(blok);
    return true;
  }
  // A person marked deceased since the customer was opened: the block is made as opening the customer
  // makes it.
  try {
    HentSkiftetBoData(fil);
  } catch (const ESkiftetBoLoadError&) {
    // The write's failure has been told, and the file put back from its backup.
    return false;
  }
  return true;
}

// The namespace is spelled out because the plain name would find this member, which takes one
// argument, and not the free function.
void SkiftetBo::HentSkiftetBoPerson(int person) { Poster.Person = tax_forms::HentSkiftetBoPerson(Blok(person), person); }

void SkiftetBo::SaetSkiftetBoPersonIBlok(int person) {
  tax_forms::SaetSkiftetBoPersonIBlok(Blok(person), person, Poster.Person);
}

void SkiftetBo::GemSkiftetBoPerson(const std::string& fil, int person) {
  if (!ForsoegGemSkiftetBoPerson(fil, person)) throw ESkiftetBoWriteError(kSkiftetBoGemFejl);
}

// The typed values go into the block in memory before the write and stay there when it fails; only
// the file is put back. A window can therefore try again without new typing.
bool SkiftetBo::ForsoegGemSkiftetBoPerson(const std::string& fil, int person) {
  SaetSkiftetBoPersonIBlok(person);
  if (GemDoedsboBlok(fil, *aktuel_)) return true;
  customer_data::GendanKundefilFraBackup();
  return false;
}

void SkiftetBo::SaetSkiftetBoNoegler(int person) {
  const customer_data::StamdataRecType& sd = beregning_.Stamdata;
  // Only the four inputs are set here. The day and month counts in the same record are derived
  // from them by BeregnSkiftetBoPerioder, so they belong to the previous statement until the next
  // calculation.
  SkiftetBoNoeglerRec& k = Poster.Noegler;
  k.SkiftetBoArt = sd.SkiftetBoArt();
  k.RegnskPerFra = static_cast<DayNo>(sd.RegnskPerFra());
  k.DoedDato = sd.DoedDato(person);
  k.SkaeringsDato = sd.SkaeringsDato(person);
}

bool SkiftetBo::KontrollerSkiftetBo(int person) {
  SkiftetBoFejl fejl;
  if (KontrollerSkiftetBoIndtastning(Poster.Person, fejl)) return true;
  tax_calc::VisFejlMeddelelse(tax_calc::ProgramTitel, fejl.FejlNr, fejl.Omraade, static_cast<std::uint8_t>(person),
                              fejl.Tekst, "", "");
  return false;
}

void SkiftetBo::BeregnSkiftetBoOpgoerelse(int person, std::uint16_t aar) {
  tax_forms::BeregnSkiftetBoOpgoerelse(person, aar, Poster, beregning_.SkatRec, UdlandRecord());
}

void SkiftetBo::BeregnSkiftetBo(int person, const std::string& fil, bool skrivNy) {
  HentSkiftetBoData(fil, skrivNy);
  HentSkiftetBoPerson(person);
  SaetSkiftetBoNoegler(person);
  BeregnSkiftetBoOpgoerelse(person, tax_calc::IndkomstAar);
}

bool SkiftetBo::BeregnSkiftetBoKontrol(int person, const std::string& fil, bool skrivNy) {
  HentSkiftetBoData(fil, skrivNy);
  return BeregnSkiftetBoPerson(person);
}

bool SkiftetBo::BeregnSkiftetBoPerson(int person) {
  if (!aktuel_) return false;
  HentSkiftetBoPerson(person);
  SaetSkiftetBoNoegler(person);
  // At a false answer here Poster.Person and the keys already describe this person, while
  // Poster.Resultat still holds the statement computed before. Use the result only after true.
  if (!KontrollerSkiftetBo(person)) return false;
  BeregnSkiftetBoOpgoerelse(person, tax_calc::IndkomstAar);
  return true;
}

std::array<SkiftetBoResultatRec, 2> SkiftetBo::BeregnSkiftetBoAlle(const std::string& fil, std::uint8_t dodPerson,
                                                                   std::uint8_t dodSkifte) {
  HentSkiftetBoData(fil);
  std::array<SkiftetBoResultatRec, 2> resultater{};
  if (!ErSkiftetBoValgt(dodPerson, dodSkifte)) return resultater;
  // Each statement is copied out at once, since the next person's calculation reuses
  // Poster.Resultat. The copy depends on a true answer, or person 2 could be given person 1's
  // figures.
  for (int p = 1; p <= 2; ++p)
    if (ErAfdoedMedSkiftetBo(p, dodPerson, dodSkifte) && BeregnSkiftetBoPerson(p))
      resultater[static_cast<std::size_t>(p - 1)] = Poster.Resultat;
  return resultater;
}

void SkiftetBo::BeregnAfdoede(const std::string& fil, int sidstePerson) {
  const customer_data::StamdataRecType& sd = beregning_.Stamdata;
  std::vector<int> personer;
  for (int p = 1; p <= 2; ++p)
    if (p != sidstePerson && ErAfdoedMedSkiftetBo(p, sd.DodPerson(), sd.DodSkifte())) personer.push_back(p);
  // Added last whatever the number: with both persons deceased and sidstePerson 1, the order
  // becomes 2, 1.
  if (ErAfdoedMedSkiftetBo(sidstePerson, sd.DodPerson(), sd.DodSkifte())) personer.push_back(sidstePerson);
  for (int p : personer) {
    // Tested anew for each person: once the first has loaded the block from the file, the second
    // is computed on it without another read. The existence test keeps a missing file from
    // reaching the reader and its error box, and KanLaeseSkiftetBo is true only when a block
    // exists, so the load that follows does not write an empty one.
    if (aktuel_)
      BeregnSkiftetBoPerson(p);
    else if (base::FileExistsAny(fil) && KanLaeseSkiftetBo(fil))
      BeregnSkiftetBoKontrol(p, fil);
  }
}

bool SkiftetBo::HarSkiftetBoBeloeb() const {
  for (double b : Poster.Person.OpsparetOverskud())
    if (b != 0) return true;
  return false;
}

bool SkiftetBo::UdenSkattepligtigePoster() const {
  for (SkiftetBoBeloeb f : kSkattepligtigePoster)
    if (Poster.Person.*f != 0) return false;
  return true;
}

void SkiftetBo::NulstilSkiftetBo() {
  if (aktuel_) {
    aktuel_->NulstilPerson(1);
    aktuel_->NulstilPerson(2);
  }
  Poster.Person = TomPerson();
}

void SkiftetBo::NulstilSkiftetBoPerson(const std::string& fil, int person) {
  HentSkiftetBoData(fil);
  HentSkiftetBoPerson(person);
  Blok(person).NulstilPerson(person);
  // The store below copies Poster.Person into the block, so the record must be emptied as well, or
  // the amounts just cleared would come back.
  Poster.Person = TomPerson();
  GemSkiftetBoPerson(fil, person);
}

bool SkiftetBo::SkattefritBoUdenPoster(std::uint8_t skiftetBoArt, const std::string& fil) {
  if (ErSkattepligtigtBo(skiftetBoArt)) return false;
  HentSkiftetBoData(fil);
  HentSkiftetBoPerson(1);
  // Kept in a variable because loading person 2 overwrites Poster.Person.
  const bool person1 = UdenSkattepligtigePoster();
  HentSkiftetBoPerson(2);
  return person1 && UdenSkattepligtigePoster();
}

void SkiftetBo::NulstilSkattepligtigePoster(std::uint8_t skiftetBoArt, const std::string& fil) {
  if (ErSkattepligtigtBo(skiftetBoArt)) return;
  HentSkiftetBoData(fil);
  for (int p = 1; p <= 2; ++p) {
    HentSkiftetBoPerson(p);
    for (SkiftetBoBeloeb f : kSkattepligtigePoster) {
      // Record and block are both cleared: an amount left in the record would be copied back into
      // the block by the store.
      Poster.Person.*f = 0;
      customer_data::TPrvdDoedsboObj::NulstilFelt(Blok(p).Beloeb(DoedsboPositionAf(f)), p);
    }
    // A failed store throws out of the loop, so the customer is marked changed only after both
    // persons are stored.
    GemSkiftetBoPerson(fil, p);
  }
  SaetAendret();
}

void SkiftetBo::NulstilEngangsposter(const std::string& fil, int person) {
  HentSkiftetBoData(fil);
  HentSkiftetBoPerson(person);
  bool aendret = false;
  for (SkiftetBoBeloeb f : kEngangsposter) {
    if (Poster.Person.*f == 0) continue;
    aendret = true;
    Poster.Person.*f = 0;
    customer_data::TPrvdDoedsboObj::NulstilFelt(Blok(person).Beloeb(DoedsboPositionAf(f)), person);
  }
  if (!aendret) return;
  GemSkiftetBoPerson(fil, person);
  SaetAendret();
}

// Works in three stages: what must survive is copied out, both columns of the person are cleared
// in the flat record and in the customer object, and the copies are put back. A person other than
// 1 or 2, or no open customer, stops it before anything is touched.
void SkiftetBo::NulstilAfdoedesSelvangivelse(int person) {
  if (person != 1 && person != 2) base::RaiseRunError(201);
  customer_data::SkatRecType& rec = beregning_.SkatRec;
  if (!beregning_.Omraader.kundeData) throw base::Exception("NulstilAfdoedesSelvangivelse: no customer is open");
  customer_data::TSKundeObj& kunde = beregning_.Omraader.kundeData->KundeObj();
  // The object is brought up to date first, since it is written back over the record further down
  // and old values in it would replace newer ones.
  kunde.HentFraSkattePost(rec);

  struct BevaretFelt {
    customer_data::TSDoubFeltObj* felt;
    // Totals of column 1 and column 2, in that order, as they stood before the clearing.
    double del, helaar;
  };
  std::vector<BevaretFelt> bevarede;
  for (int nr : kBevaredeFelter) {
    // Field names have four digits: 717 is looked up as "0717", 1892 as it is. A field the
    // customer lacks is passed over.
    auto* felt = kunde.IndObj().FindFeltAs<customer_data::TSDoubFeltObj>(base::ZeroPadLeft(std::to_string(nr), 4));
    if (felt == nullptr) continue;
    bevarede.push_back({felt, felt->GetSpcFelt(person, 1).GetTotal(), felt->GetSpcFelt(person, 2).GetTotal()});
  }
  // Field 2088 carries the foreign-income marker in the word behind its amount; both are kept whole.
  const customer_data::BeloebBlok udland = rec.FeltBlok("2088");
  std::array<double, 2> udlandBeloeb{};
  std::array<std::uint32_t, 2> udlandOrd{};
  for (int kolonne = 1; kolonne <= 2; ++kolonne) {
    udlandBeloeb[kolonne - 1] = udland.Beloeb(person, kolonne);
    udlandOrd[kolonne - 1] = udland.Ord(person, kolonne);
  }
  // Taken from position 1 whichever person is cleared, and put back there.
  const std::uint8_t beregningstype = rec.Toggle("2901", 1);
  const std::uint8_t felt2116 = rec.JaNej("2116", person);

  for (int kolonne = 1; kolonne <= 2; ++kolonne) {
    tax_calc::NulstilPersonKolonne(person, kolonne, false, rec);
    kunde.IndObj().NulstilFelter(person, kolonne);
  }
  for (const BevaretFelt& b : bevarede) {
    b.felt->GetSpcFelt(person, 1).SetTotal(b.del);
    b.felt->GetSpcFelt(person, 2).SetTotal(b.helaar);
  }
  kunde.GemISkattePost(rec);

  // These values are restored in the record directly, so they come after the object has been
  // written to it; the other way round, that write could replace them.
  for (int kolonne = 1; kolonne <= 2; ++kolonne) {
    udland.SetBeloeb(person, kolonne, udlandBeloeb[kolonne - 1]);
    udland.SetOrd(person, kolonne, udlandOrd[kolonne - 1]);
  }
  rec.SetToggle("2901", 1, beregningstype);
  rec.SetJaNej("2116", person, felt2116);
  SaetAendret();
}

}  // namespace quarel::tax_forms
