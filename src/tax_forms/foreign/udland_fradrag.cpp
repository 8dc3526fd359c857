/*
 * Holds the typing rules for the number edits, the frame the deduction dialogs share and their two
 * calculations. Start clones the caller's lines, and the edits are worked into that clone alone.
 * Ok then keeps a fixed order: required edits, saving, recalculation, sums into the dialog's
 * block, lines back to the caller's list. In a line, amount 2 is the part-year sum and amount 3
 * the full-year sum.
 */
#include "tax_forms/foreign/udland_fradrag.h"

#include <algorithm>
#include <limits>

#include "base/numbers.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/felt_katalog.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "ui/core/grid_model.h"
#include "ui/core/tegnsaet.h"

namespace quarel::tax_forms {

namespace cd = customer_data;

namespace {

bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }
double Tal(const std::string& s) { return Blank(s) ? 0 : base::TekstTilTal(s); }
std::string Vis(double v, int decimaler) { return base::FormatReal(0, decimaler, true, v); }
double Kroner(double v) { return base::RoundByMode(1, v); }

cd::TSSpcLineObj& Linje(cd::TSSpcFelt0Obj& l, int i) { return *l.GetLineAs<cd::TSSpcLineObj>(i); }

// A number edit of the dialogs: its decimals, its most places (digits and comma; 0 no limit) and what it
// holds. None takes a sign.
struct TalFelt {
  std::string_view id;
  int decimaler;
  int pladser;
  const char* hvad;
};
constexpr TalFelt kTalFelter[] = {
    {"edDogn", 0, 0, "et antal døgn"},     {"edDogn1", 0, 0, "et antal døgn"}, {"edDogn2", 0, 0, "et antal døgn"},
    {"edBelob", 2, 12, "et beløb pr. dag"}, {"edSats1", 4, 15, "en sats"},      {"edSats2", 4, 15, "en sats"},
    {"edKurs", 4, 15, "en kurs"},           {"edGodt", 0, 12, "et beløb i hele kroner"},
};

bool Cifre(std::string_view s) {
  return std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// An empty result means the text is accepted. For edBelob, 1.234,56 splits into 1.234 and 56, and
// without the point it takes 4 + 1 + 2 = 7 of the 12 places; 1,234 is refused for its three
// decimals.
std::string UdlandTastAfvisning(std::string_view felt, const std::string& tekst) {
  const auto* f = std::ranges::find(kTalFelter, felt, &TalFelt::id);
  if (f == std::end(kTalFelter)) return {};
  // Without a comma find gives npos, which min turns into the text's length, so all of it is the
  // whole part.
  const std::size_t komma = std::min(tekst.find(','), tekst.size());
  const std::string hel = tekst.substr(0, komma);
  const std::string_view decimaler = komma < tekst.size() ? std::string_view(tekst).substr(komma + 1) : "";
  std::string uden = hel;
  std::erase(uden, '.');
  // A second comma or a sign fails the digit test, and a field without decimals refuses the comma
  // itself, even with nothing after it.
  if (!Cifre(uden) || !Cifre(decimaler) || (komma < tekst.size() && f->decimaler == 0) ||
      decimaler.size() > static_cast<std::size_t>(f->decimaler))
    return std::string("Feltet skal indeholde ") + f->hvad + ": kun cifre" +
           (f->decimaler == 0   ? ""
            : f->decimaler == 2 ? " og højst to decimaler efter komma"
                                : " og højst fire decimaler efter komma") +
           ".";
  // The thousands points as the grids take them.
  if (std::string grund = ui::AmountTypingRefusal(hel, true, std::numeric_limits<int>::max()); !grund.empty())
    return grund;
  const std::size_t pladser = uden.size() + (komma < tekst.size() ? 1 + decimaler.size() : 0);
  if (f->pladser > 0 && pladser > static_cast<std::size_t>(f->pladser)) return ui::LaengdeAfvisning(f->pladser);
  return {};
}

void UdlandFradragDialog::Start(cd::TSSpcFelt0Obj& liste, int halvLempelse, const std::string& suffiks, int person,
                                const cd::Blok48& blok, bool delaar, int feltNr, const cd::StamdataRecType& sd) {
  liste_ = &liste;
  // Closing without keeping the edits leaves the caller's list as it was, since they go to this
  // copy. release hands the clone over to linjer_, which owns it from here.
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
  // What is saved holds nothing of this dialog (its lines go to the sub-form's clone), so the save comes
  // first: a write that fails leaves the dialog as it was.
  if (GemKundeData && !GemKundeData()) {
    Fokus.clear();
    return false;
  }
  if (SetModified) SetModified();
  // After Nulstil the line list is empty, and Genberegn would reach for lines that are gone.
  if (!nulstillet_) Genberegn();
  cd::FjernTommeSpcLinjer(*linjer_);
  cd::BeloebBlok b(blok_);
  // An edited dialog whose lines all turned out empty still writes its sums; the other branch
  // needs an empty list after a reset.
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

// Returns 2 when nothing changed or the changes are dropped, 1 when they were kept, and 0 when
// they were to be kept but Ok failed.
int UdlandFradragDialog::Fortryd() {
  if (Kontroltekster() == startTekster_) return 2;
  if (platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(),
                                      "Data er ændret. Ønsker du at beholde ændringer?", platform::Yes | platform::No,
                                      platform::Answer::Yes) != platform::Answer::Yes)
    return 2;
  return Ok() ? 1 : 0;
}

bool UdlandFradragDialog::Nulstil() {
  if (platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(),
                                      "Vil du slette underspecifikationen?", platform::Yes | platform::No,
                                      platform::Answer::No) != platform::Answer::Yes)
    return false;
  NulstilFelter();
  cd::RydSpcListe(*linjer_);
  // Has to be set before Ok, which would otherwise recalculate from the cleared lines.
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
  // A line without sums leaves both edits blank, so that Udfyldt asks for them.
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
  // Example: 10 days at 500,00 store 10, 500 and the part-year sum 5000, from which Helaar derives
  // amount 3.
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
  // Any value but 2 means board. art_ - 1 is also the index of the line that holds this kind's
  // rates and days.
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

// The line break keeps the sums apart: 1 and 23 would otherwise read the same as 12 and 3.
std::string KostBoligFradrag::Kontroltekster() const { return Vis(Kroner(delAar_), 0) + '\n' + Vis(Kroner(helAar_), 0); }

// The exchange rate is kroner for 100 units of the currency. 10 days at 200 and 5 at 100 make
// 2500, which at 745 gives 18625 kroner.
void KostBoligFradrag::Beregn() {
  Beloeb1 = Tal(Dogn1) * Tal(Sats1);
  Beloeb2 = Tal(Dogn2) * Tal(Sats2);
  IAlt = Beloeb1 + Beloeb2;
  DKSum = IAlt * Tal(Kurs) / 100;
}

void KostBoligFradrag::Genberegn() {
  if (Tal(Sats1) == 0 && Tal(Sats2) == 0 && Tal(Kurs) == 0 && Tal(Godt) == 0) return;
  Beregn();
  // Godt comes off after the conversion, since it is an amount in kroner: 18625 less 1000 leaves
  // 17625. A larger Godt gives a negative sum.
  delAar_ = DKSum - Tal(Godt);
  helAar_ = Helaar(delAar_);
  for (int i = 0; i < 2; ++i) {
    cd::TSSpcLineObj& l = Linje(*linjer_, i);
    l.SetTekst("Bruges");
    l.Beloeb = {};
    // The line of the other kind stays at zero. Amounts 2 and 3 are zero here too, so that only
    // the totals line adds to the sums Initialiser takes over the list.
    if (i == art_ - 1) l.Beloeb = {Tal(Sats1), Tal(Sats2), 0, 0, Tal(Dogn1), Tal(Dogn2), 0, 0, 0};
  }
  cd::TSSpcLineObj& sum = Linje(*linjer_, 2);
  sum.SetTekst(Valuta);
  // Initialiser reads Godt and the exchange rate back from positions 0 and 4, so the order here
  // must match it.
  sum.Beloeb = {Tal(Godt), DKSum, delAar_, helAar_, Tal(Kurs), 0, 0, 0, 0};
}

bool KostBoligFradrag::Udfyldt() {
  for (const auto& [tekst, id] : {std::pair{&Valuta, "edValuta"}, std::pair{&Kurs, "edKurs"}})
    if (Blank(*tekst)) {
      Fokus = id;
      return false;
    }
  // Rates may be left out and become 0, but only once currency and exchange rate are filled in.
  for (std::string* s : {&Sats1, &Sats2})
    if (Blank(*s)) *s = "0,0000";
  return true;
}

}  // namespace quarel::tax_forms
