#include "tax_forms/foreign/udland_fradrag.h"

#include <algorithm>

#include "base/numbers.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/felt_katalog.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::tax_forms {

namespace cd = customer_data;

namespace {

bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }
double Tal(const std::string& s) { return Blank(s) ? 0 : base::TekstTilTal(s); }
std::string Vis(double v, int decimaler) { return base::FormatReal(0, decimaler, true, v); }
double Kroner(double v) { return base::RoundByMode(1, v); }

cd::TSSpcLineObj& Linje(cd::TSSpcFelt0Obj& l, int i) { return *l.GetLineAs<cd::TSSpcLineObj>(i); }

}  // namespace

void UdlandFradragDialog::Start(cd::TSSpcFelt0Obj& liste, int halvLempelse, const std::string& suffiks, int person,
                                const cd::Blok48& blok, bool delaar, int feltNr, const cd::StamdataRecType& sd) {
  liste_ = &liste;
  linjer_.reset(static_cast<cd::TSSpcFelt0Obj*>(liste.Clone().release()));
  Titel = !suffiks.empty()      ? "Specifikation - " + suffiks
          : halvLempelse == 1 ? "Specifikation - pgf. 33 A - halv lempelse"
                              : "Specifikation - pgf. 33 A";
  person_ = person;
  blok_ = blok;
  feltNr_ = feltNr;
  sd_ = sd;
  HelaarVist = delaar && !cd::ErFeltUdenOmregning(person, static_cast<std::uint16_t>(feltNr), sd);
  nulstillet_ = false;
}

double UdlandFradragDialog::Helaar(double delAar) const {
  return cd::BeregnHelaarsVaerdiF(static_cast<std::uint16_t>(feltNr_), sd_, person_, delAar);
}

bool UdlandFradragDialog::Ok() {
  if (!Udfyldt()) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                                            "Feltet skal udfyldes!");
    return false;
  }
  if (!nulstillet_) Genberegn();
  cd::FjernTommeSpcLinjer(*linjer_);
  cd::BeloebBlok b(blok_);
  if (linjer_->Count() > 0 || !nulstillet_) {
    // Whole kroner with their sign, as the dialog shows them.
    b.SetBeloeb(person_, 1, Kroner(delAar_));
    b.SetBeloeb(person_, 2, Kroner(helAar_));
  } else {
    b.SetOrd(person_, 1, 0);
  }
  linjer_->CopyLinesTo(*liste_);
  return true;
}

bool UdlandFradragDialog::Fortryd() {
  if (Kontroltekster() == startTekster_) return false;
  if (platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(),
                                      "Data er ændret. Ønsker du at beholde ændringer?", platform::Yes | platform::No,
                                      platform::Answer::Yes) != platform::Answer::Yes)
    return false;
  return Ok();
}

bool UdlandFradragDialog::Nulstil() {
  if (platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(),
                                      "Vil du slette underspecifikationen?", platform::Yes | platform::No,
                                      platform::Answer::No) != platform::Answer::Yes)
    return false;
  NulstilFelter();
  cd::RydSpcListe(*linjer_);
  nulstillet_ = true;
  return Ok();
}

bool UdlandFradragDialog::HentSummer(cd::Blok48& blok) const {
  blok = blok_;
  return linjer_->Count() > 0;
}

// ---- standard deduction

void StandardFradrag::Initialiser(cd::TSSpcFelt0Obj& liste, int halvLempelse, const std::string& suffiks, int person,
                                  const cd::Blok48& blok, bool delaar, int feltNr, const cd::StamdataRecType& sd) {
  Start(liste, halvLempelse, suffiks, person, blok, delaar, feltNr, sd);
  GruppeTekst = " Person " + std::to_string(person) + " ";
  SpecTekst = "Specifikation af felt " + std::to_string(feltNr);
  if (linjer_->Count() == 0) linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
  Dogn.clear();
  BeloebPrDag.clear();
  cd::TSSpcLineObj& l = Linje(*linjer_, 0);
  if (l.Beloeb[2] != 0 || l.Beloeb[3] != 0) {
    Dogn = Vis(l.Beloeb[0], 0);
    BeloebPrDag = Vis(l.Beloeb[1], 2);
    l.Beloeb[2] = l.Beloeb[0] * l.Beloeb[1];
  }
  const auto t = cd::SummerSpcLinjer(*linjer_);
  delAar_ = t[2];
  helAar_ = t[3];
  startTekster_ = Kontroltekster();
}

void StandardFradrag::Genberegn() {
  // Days or amount set back to 0 give no deduction any more.
  cd::TSSpcLineObj& l = Linje(*linjer_, 0);
  l.Beloeb[0] = Tal(Dogn);
  l.Beloeb[1] = Tal(BeloebPrDag);
  l.Beloeb[2] = l.Beloeb[0] * l.Beloeb[1];
  l.Beloeb[3] = Helaar(l.Beloeb[2]);
  const auto t = cd::SummerSpcLinjer(*linjer_);
  delAar_ = t[2];
  helAar_ = t[3];
}

bool StandardFradrag::Udfyldt() {
  for (const auto& [tekst, id] : {std::pair{&Dogn, "edDogn"}, std::pair{&BeloebPrDag, "edBelob"}})
    if (Blank(*tekst)) {
      Fokus = id;
      return false;
    }
  return true;
}

// ---- board and lodging

void KostBoligFradrag::Initialiser(cd::TSSpcFelt0Obj& liste, int halvLempelse, const std::string& suffiks,
                                   int person, const cd::Blok48& blok, bool delaar, int feltNr,
                                   const cd::StamdataRecType& sd, int art) {
  Start(liste, halvLempelse, suffiks, person, blok, delaar, feltNr, sd);
  art_ = art == 2 ? 2 : 1;
  ArtTekst = art_ == 1 ? "Kostudgifter" : "Boligudgifter";
  GruppeTekst = " Specifikation af felt " + std::to_string(feltNr) + " for Person " + (person == 1 ? "1" : "2") + " ";
  // The dialog keeps exactly three lines: board, lodging and the totals.
  if (linjer_->Count() != 3) {
    cd::RydSpcListe(*linjer_);
    for (int i = 0; i < 3; ++i) linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
  }
  const cd::TSSpcLineObj& sats = Linje(*linjer_, art_ - 1);
  const cd::TSSpcLineObj& sum = Linje(*linjer_, 2);
  Sats1 = Vis(sats.Beloeb[0], 4);
  Sats2 = Vis(sats.Beloeb[1], 4);
  Dogn1 = Vis(sats.Beloeb[4], 0);
  Dogn2 = Vis(sats.Beloeb[5], 0);
  Valuta = sum.GetTekst();
  Godt = Vis(sum.Beloeb[0], 0);
  Kurs = Vis(sum.Beloeb[4], 4);
  Beregn();
  const auto t = cd::SummerSpcLinjer(*linjer_);
  delAar_ = t[2];
  helAar_ = t[3];
  startTekster_ = Kontroltekster();
}

std::string KostBoligFradrag::Kontroltekster() const { return Vis(Kroner(delAar_), 0) + '\n' + Vis(Kroner(helAar_), 0); }

void KostBoligFradrag::Beregn() {
  Beloeb1 = Tal(Dogn1) * Tal(Sats1);
  Beloeb2 = Tal(Dogn2) * Tal(Sats2);
  IAlt = Beloeb1 + Beloeb2;
  DKSum = IAlt * Tal(Kurs) / 100;
}

void KostBoligFradrag::Genberegn() {
  if (Tal(Sats1) == 0 && Tal(Sats2) == 0 && Tal(Kurs) == 0 && Tal(Godt) == 0) return;
  Beregn();
  delAar_ = DKSum - Tal(Godt);
  helAar_ = Helaar(delAar_);
  for (int i = 0; i < 2; ++i) {
    cd::TSSpcLineObj& l = Linje(*linjer_, i);
    l.SetTekst("Bruges");
    l.Beloeb = {};
    if (i == art_ - 1) l.Beloeb = {Tal(Sats1), Tal(Sats2), 0, 0, Tal(Dogn1), Tal(Dogn2), 0, 0, 0};
  }
  cd::TSSpcLineObj& sum = Linje(*linjer_, 2);
  sum.SetTekst(Valuta);
  sum.Beloeb = {Tal(Godt), DKSum, delAar_, helAar_, Tal(Kurs), 0, 0, 0, 0};
}

bool KostBoligFradrag::Udfyldt() {
  for (const auto& [tekst, id] : {std::pair{&Valuta, "edValuta"}, std::pair{&Kurs, "edKurs"}})
    if (Blank(*tekst)) {
      Fokus = id;
      return false;
    }
  for (std::string* s : {&Sats1, &Sats2})
    if (Blank(*s)) *s = "0,0000";
  return true;
}

}  // namespace quarel::tax_forms
