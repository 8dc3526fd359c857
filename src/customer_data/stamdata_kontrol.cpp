/*
 * Checks one customer's master data for one income year and stops at the first broken rule.
 * KontrollerStamdata clears the result and hands over to Kontrol, whose constructor works out the
 * calendar year's end days and the accounting period that the rules measure dates against. Koer
 * runs the rule groups in a fixed order, and later groups build on what earlier ones let through.
 * A broken rule returns through Fejl, which fills in the caller's result and yields the false that
 * ends the run.
 */
#include "customer_data/stamdata_kontrol.h"

#include <string_view>

#include "base/dates.h"
#include "base/exceptions.h"
#include "customer_data/perioder.h"
#include "platform/codec.h"

namespace quarel::customer_data {
namespace {

using base::kNoDayNo;

constexpr std::size_t kOmraadeTegn = 20;
constexpr std::size_t kTekstTegn = 64;
constexpr int kSidsteAar = 2078;

// The accounting period is kept in 32-bit fields whose low word is the day number.
DayNo LavDato(std::uint32_t felt) { return static_cast<DayNo>(felt & 0xFFFF); }

bool ErDato(DayNo d) {
  int dag = 0, maaned = 0, aar = 0;
  base::DayNoToDMY(d, dag, maaned, aar);
  return d != kNoDayNo && base::ValidDMY(dag, maaned, aar);
}

std::string DatoTekst(DayNo d) { return base::DayNoToStr(d, ".", true); }

// The day before the same date one year later. 29 February takes the last day of February of the next
// year as its twin; a period reaching past the last day number ends on it.
DayNo DagFoerSammeDatoNaesteAar(DayNo start) {
  // From 1 July 2023 the twin is 1 July 2024 and the result 30 June 2024; from 29 February 2024
  // the twin is 28 February 2025 and the result 27 February 2025.
  int dag = 0, maaned = 0, aar = 0;
  base::DayNoToDMY(start, dag, maaned, aar);
  if (aar + 1 > kSidsteAar) return base::DMYToDayNo(31, 12, kSidsteAar);
  // 29 February is the one date that can be valid in one year and not in the next, so 28 fits
  // without looking at the month.
  if (!base::ValidDMY(dag, maaned, aar + 1)) dag = 28;
  return static_cast<DayNo>(base::DMYToDayNo(dag, maaned, aar + 1) - 1);
}

class Kontrol {
 public:
  Kontrol(const StamdataRecType& sd, int aar, StamdataFejl& fejl, const BeregningsUdgave& udgave)
      : sd_(sd),
        aar_(aar),
        fejl_(fejl),
        skiftetBo_(udgave.SkiftetBoIStamdataKontrol),
        jan1_(base::DMYToDayNo(1, 1, aar)),
        dec31_(base::DMYToDayNo(31, 12, aar)),
        fra_(LavDato(sd.RegnskPerFra())),
        til_(LavDato(sd.RegnskPerTil())) {}

  bool Koer() {
    omraade_ = "Faste stamdata";
    if (!FasteStamdata()) return false;
    omraade_ = "Stamdata " + std::to_string(aar_);
    // The && chain stops at the first group that fails, so a later group cannot overwrite an
    // earlier message. The divided-estate rules run before Generelle has checked the period, and
    // are skipped when the build does not ask for them.
    return (!skiftetBo_ || AfdoedeMedSkiftetBo()) && Generelle() && Person(1) && Person(2) && Aegtefaelle();
  }

 private:
  // Returns false in every case so that a rule can report and end in one return statement. The
  // area comes from omraade_, which Koer must have set before the group runs.
  bool Fejl(std::uint16_t nr, std::uint8_t person, std::string_view t1, std::string_view t2 = {},
            std::string_view t3 = {}) {
    fejl_.nr = nr;
    fejl_.omraade = platform::utf8Truncate(omraade_, kOmraadeTegn);
    fejl_.person = person;
    fejl_.tekst1 = platform::utf8Truncate(t1, kTekstTegn);
    fejl_.tekst2 = platform::utf8Truncate(t2, kTekstTegn);
    fejl_.tekst3 = platform::utf8Truncate(t3, kTekstTegn);
    return false;
  }

  bool UgiftEllerSamboende() const { return sd_.CivilSt() == 2 || sd_.CivilSt() == 3; }
  bool UdenforPerioden(DayNo d) const { return d < fra_ || d > til_; }

  bool FasteStamdata() {
    if (sd_.CprNr(1) == 0) return Fejl(1004, 0, "Indtast mindst fødsels-dato for person 1");
    // From 1994 on, civil status and period are left to Generelle, which reports them under 1101
    // and 1105 to 1107; for earlier years they fail here, under the area of the fixed data.
    if (aar_ >= 1994) return true;
    if (sd_.CivilSt() < 1 || sd_.CivilSt() > 3)
      return Fejl(1005, 0, "Civilstand skal være Gift, Ugift eller Samboende");
    if (fra_ == kNoDayNo) return Fejl(1006, 0, "Indkomstårets startdato skal udfyldes");
    if (til_ == kNoDayNo) return Fejl(1007, 0, "Indkomstårets slutdato skal udfyldes");
    if (til_ < fra_) return Fejl(1008, 0, "Indkomstårets slutdato skal være senere end startdatoen");
    return true;
  }

  bool AfdoedeMedSkiftetBo() {
    // An empty or damaged period start is reported by the general rules; here it leaves 1 January.
    const DayNo start = ErDato(fra_) && fra_ > jan1_ ? fra_ : jan1_;
    // With a start of 1 January 2023 the last accepted day of death is 31 December 2023; with a
    // period from 1 July 2023 it is 30 June 2024.
    const DayNo slut = DagFoerSammeDatoNaesteAar(start);
    for (std::uint8_t p = 1; p <= 2; ++p) {
      if (!sd_.PersonAfdoedSkiftetBo(p)) continue;
      const DayNo doed = sd_.DoedDato(p);
      if (doed < start) return Fejl(25011, p, "Dødsdato kan ikke være før " + DatoTekst(start));
      if (doed > slut) return Fejl(25012, p, "Dødsdato kan ikke være efter " + DatoTekst(slut));
      // The cut-off day is compared for estate kind 1 alone, and may be the day of death itself.
      if (sd_.SkiftetBoArt() == 1 && sd_.SkaeringsDato(p) < doed)
        return Fejl(25021, p, "Boets skæringsdag kan ikke være før " + DatoTekst(doed));
    }
    return true;
  }

  bool Generelle() {
    const int civil = sd_.CivilSt(), doedPerson = sd_.DodPerson(), skifte = sd_.DodSkifte();
    if (civil < 1 || civil > 3) return Fejl(1101, 0, "Civilstand skal være Gift, Ugift eller Samboende");
    if (sd_.DodSamliv() == 3 && skifte == 2)
      return Fejl(1102, 0, "Efter separation kan efterlevende ikke hensidde i uskiftet bo");
    if (sd_.DodGift() && skifte == 2) return Fejl(1103, 0, "Når efterlevende er gift igen skal boet skiftes");
    if (UgiftEllerSamboende() && skifte == 2) return Fejl(1104, 0, "Kun gifte kan hensidde i uskiftet bo");
    if (fra_ == kNoDayNo) return Fejl(1105, 0, "Indkomstårets startdato skal udfyldes");
    if (til_ == kNoDayNo) return Fejl(1106, 0, "Indkomstårets slutdato skal udfyldes");
    if (til_ < fra_) return Fejl(1107, 0, "Indkomstårets slutdato skal være senere end startdatoen");
    if (civil == 2 && doedPerson == 3)
      return Fejl(1118, 0, "For ugifte (enlige) kan man ikke vælge at person 2 er død");
    if (civil == 2 && doedPerson == 4) return Fejl(1119, 0, "For ugifte (enlige) kan man ikke vælge at begge er døde");
    if (doedPerson == 4 && sd_.DodGift())
      return Fejl(1133, 0, "Hvis begge personer er afdøde kan man ikke vælge at ",
                  "efterlevende ægtefælle er gift igen");
    if (UgiftEllerSamboende() && sd_.Nygift())
      return Fejl(1121, 0, "Person 1 og 2 kan ikke være gift i " + std::to_string(aar_) + ", når ",
                  "person 1 er ugift eller samboende");
    if (UgiftEllerSamboende() && sd_.DodGift())
      return Fejl(1122, 0, "En person kan ikke være gift igen i dødsåret, når ", "person 1 er ugift eller samboende");
    if (skifte == 2 && doedPerson == 4) return Fejl(1123, 0, "For uskiftet bo kan man ikke vælge at begge er døde");
    const DayNo tidligst = base::DMYToDayNo(1, 1, aar_ - 1);
    if (fra_ < tidligst) return Fejl(1124, 0, "Dato for indkomstårets start kan ikke være før " + DatoTekst(tidligst));
    if (fra_ > dec31_) return Fejl(1125, 0, "Dato for indkomstårets start kan ikke være efter " + DatoTekst(dec31_));
    int dag = 0, maaned = 0, aar = 0;
    base::DayNoToDMY(fra_, dag, maaned, aar);
    if (dag != 1) return Fejl(1126, 0, "Dato for indkomstårets start skal være den 1. i måneden");
    // The start is the first of a month by now, so the expected end is a month's last day: 1 April
    // 2023 needs 31 March 2024.
    if (til_ != DagFoerSammeDatoNaesteAar(fra_))
      return Fejl(1127, 0, "Indkomståret skal være en periode på 12 måneder");
    return true;
  }

  bool Person(std::uint8_t p) {
    const DayNo start = sd_.SkplStart(p), slut = sd_.SkplSlut(p), meldt = sd_.IndUdMeldtDato(p);
    const bool skiftet = skiftetBo_ && sd_.PersonAfdoedSkiftetBo(p), uskiftet = sd_.PersonAfdoedUskiftetBo(p);
    // 1 January and 31 December of the income year pass even outside a shifted period: with 1 July
    // 2023 to 30 June 2024, 1 January 2023 is accepted.
    if (meldt != jan1_ && meldt != dec31_ && UdenforPerioden(meldt))
      return Fejl(1108, p, "Dato for ind/udmeldelse af folkekirke skal ligge i indkomståret");
    if (start != jan1_ && UdenforPerioden(start))
      return Fejl(1109, p, "Dato for skattepligts start skal ligge i indkomståret");
    if (!skiftet && slut != dec31_ && UdenforPerioden(slut))
      return Fejl(1110, p, "Dato for skattepligts ophør skal ligge i indkomståret");
    // For an undivided estate the end of liability stands for the date of death, so this rule
    // gives way to 1117, which makes no exception for 31 December.
    if (!uskiftet && slut < start) return Fejl(1113, p, "Dato for skattepligts ophør skal være senere end indtræden");
    // A full year is either the calendar year or exactly the accounting period; a mix, such as 1
    // January to the period's end, counts as part of a year when the two differ.
    const bool helAar = (start == jan1_ && slut == dec31_) || (start == fra_ && slut == til_);
    if (sd_.BegrDelAarOmregning(p) && !(sd_.FBegrSkpl() && !helAar))
      return Fejl(1134, p, "Der kan kun vælges personfradrag og omregning ",
                  "\r\nhvis der er delårsskattepligt og begrænset skattepligt");
    if (uskiftet && UdenforPerioden(slut)) return Fejl(1117, p, "Dødsdato skal ligge i indkomståret");
    // A missing CPR number is no birth date: its age would be that of 1 January 2000, negative for
    // years before 2000, and would hide the rule that asks for the number.
    if (sd_.CprNr(p) == 0) return true;
    // The age is taken at 31 December of the income year even when the accounting period ends on
    // another day.
    const int alder = AlderVedDato(dec31_, base::CprLongToStr(sd_.CprNr(p)));
    // A negative age is also below 60, so with this field set 1128 or 1129 is reported before the
    // age rule below.
    if (sd_.FEftLonForPens(p) && alder < 60)
      return Fejl(p == 1 ? 1128 : 1129, p, "Efterlønner/Førtidspensionist skal ikke udfyldes, når ",
                  "personen ikke er fyldt 60 år. Se i hjælpen til feltet ",
                  "for information om hvornår feltet skal udfyldes");
    if (alder < 0)
      return Fejl(p == 1 ? 1130 : 1131, p, "Alderen er negativ. For personer født før 1920 skal ",
                  "der altid indtastes det fulde cpr-nummer for at få en ", "korrekt beregning af alder");
    return true;
  }

  bool Aegtefaelle() {
    // Person lets a missing CPR number through, so this last group is where a missing spouse or
    // cohabitant is caught.
    if ((sd_.CivilSt() == 1 || sd_.CivilSt() == 3) && sd_.CprNr(2) == 0) {
      if (aar_ >= 1994) return Fejl(1202, 0, "For gifte/samboende skal fødsels-dato for person 2 indtastes");
      return Fejl(1204, 0, "For gifte og samboende skal fødselsdato for person 2 indtastes");
    }
    return true;
  }

  const StamdataRecType& sd_;
  const int aar_;
  StamdataFejl& fejl_;
  const bool skiftetBo_;
  // fra_ and til_ may be empty or in the wrong order until the period rules have passed them.
  const DayNo jan1_, dec31_, fra_, til_;
  std::string omraade_;
};

}  // namespace

bool KontrollerStamdata(const StamdataRecType& stamdata, std::uint16_t indkomstAar, StamdataFejl& fejl,
                        const BeregningsUdgave& udgave) {
  fejl = StamdataFejl{};
  if (indkomstAar <= 1900 || indkomstAar > kSidsteAar) base::RaiseRunError(255);
  return Kontrol(stamdata, indkomstAar, fejl, udgave).Koer();
}

}  // namespace quarel::customer_data
