#include "tax_forms/windows/tf_satser.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/user_interaction.h"
#include "tax_forms/income/satser.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {
namespace {

// A row of a group: its caption, then value labels (each followed by "%" for a rate).
struct Raekke {
  const char* tekst;
  std::vector<const char*> vaerdier;
  bool procent;
};

// The value labels of the business-tax and business-cycle-tax rows, in the order of their periods.
constexpr const char* kVirk[] = {"lVirkPct1", "lGl2Virk1", "lGlVirk1", "lGlVirkV1", "lVirk2001",
                                 "lVirk2005", "lVirk2007", "lVirk2014", "lVirk2015", "lVirk2016"};
constexpr const char* kKonj[] = {"lKonjukturSkat98",   "lKonjukturSkat99",   "lKonjukturSkat2001",
                                 "lKonjukturSkat2005", "lKonjukturSkat2007", "lKonjukturRada2014",
                                 "lKonjukturSkat2015", "lKonjukturSkat2016"};

}  // namespace

TfSatser::TfSatser(tax_calc::Beregning& b, bool toPersoner, ui::TfKWSDI* main)
    : ui::TfKWSDICh(QStringLiteral("TfSatser"), main), b_(b), toPersoner_(toPersoner) {
  setWindowTitle(QStringLiteral("Grænser og satser"));
  Byg();
  Opdater();
  if (MainForm() != nullptr)
    connect(MainForm()->Area(), &QMdiArea::subWindowActivated, this, &TfSatser::OmraadeAktiveret);
}

TfSatser::~TfSatser() {
  if (QMdiArea* omraade = mdiArea()) disconnect(omraade, nullptr, this, nullptr);
}

void TfSatser::Byg() {
  auto* rulle = new QScrollArea(this);
  rulle->setWidgetResizable(true);
  auto* indhold = new QWidget(rulle);
  auto* lodret = new QVBoxLayout(indhold);
  const auto gruppe = [&](const char* titel, const std::vector<Raekke>& raekker, std::vector<const char*> hoveder = {}) {
    auto* g = new QGroupBox(ui::Q(titel), indhold);
    auto* gitter = new QGridLayout(g);
    gitter->setColumnStretch(0, 1);
    int r = 0;
    if (!hoveder.empty()) {
      for (std::size_t i = 0; i < hoveder.size(); ++i) {
        auto* h = new QLabel(ui::Q(hoveder[i]), g);
        h->setObjectName(QStringLiteral("lHoved%1").arg(i + 1));
        h->setAlignment(Qt::AlignRight);
        gitter->addWidget(h, r, 1 + 2 * static_cast<int>(i));
      }
      ++r;
    }
    for (const Raekke& raekke : raekker) {
      gitter->addWidget(new QLabel(ui::Q(raekke.tekst), g), r, 0);
      int k = 1;
      for (const char* navn : raekke.vaerdier) {
        auto* v = new QLabel(g);
        v->setObjectName(QString::fromLatin1(navn));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(v->fontMetrics().horizontalAdvance(QStringLiteral("Begrænset skattepligt")) / 2);
        gitter->addWidget(v, r, k++);
        if (raekke.procent) {
          auto* enhed = new QLabel(QStringLiteral("%"), g);
          enhed->setObjectName(QString::fromLatin1(navn) + QStringLiteral("Enhed"));
          gitter->addWidget(enhed, r, k);
        }
        ++k;
      }
      ++r;
    }
    lodret->addWidget(g);
  };
  gruppe(" Indkomstskat ",
         {{"Bundskat", {"lBundPct1", "lBundPct2"}, true},
          {"Topskat", {"lTopPct1", "lTopPct2"}, true},
          {"Udligningsskat", {"lUdlignPct1", "lUdlignPct2"}, true},
          {"Sundhedsbidrag", {"lSundPct1", "lSundPct2"}, true},
          {"Kommuneskat", {"lKomPct1", "lKomPct2"}, true},
          {"Kirkeskat", {"lKirkePct1", "lKirkePct2"}, true},
          {"Max beskatning af personlig indkomst", {"lMaxBeskPI"}, true},
          {"Max beskatning af kapitalindkomst", {"lMaxBeskKI"}, true}},
         {"Person 1", "Person 2"});
  gruppe(" Kommune ", {{"Person 1", {"labKomm1"}, false}, {"Person 2", {"labKomm2"}, false}});
  gruppe(" Personfradrag ", {{"Almindeligt, kommune", {"lSats1"}, false},
                             {"Almindeligt, stat", {"lSats2"}, false},
                             {"Unge under 18 år", {"lSats5"}, false}});
  gruppe(" Arbejdsmarkedsbidrag ", {{"Sats for arbejdsmarkedsbidrag", {"labAM1"}, true}});
  gruppe(" Grænser ", {{"Topskat", {"lSats7"}, false},
                       {"Progressionsgrænse for aktieindkomst", {"lblProg"}, false},
                       {"Grænsebeløb ved ber. af ejendomsværdiskat", {"lSats8"}, false},
                       {"Udligningsskat", {"lUdlign"}, false},
                       {"Udligningsskat, max. fra ægtefælle", {"lUdlignAegte"}, false}});
  gruppe(" Satser for beregning af skat af aktieindkomst ",
         {{"Under progressionsgrænsen", {"lblAktieUnderProg"}, true},
          {"Over progressionsgrænsen", {"lblAktieOverProg"}, true}});
  const SatserTekster s = BeregnSatser(b_, toPersoner_);
  std::vector<Raekke> virk;
  for (std::size_t i = 0; i < s.Virksomhedsskat.size(); ++i)
    virk.push_back({s.Virksomhedsskat[i].first.c_str(), {kVirk[i]}, true});
  for (std::size_t i = 0; i < s.Konjunkturudligning.size(); ++i)
    virk.push_back({s.Konjunkturudligning[i].first.c_str(), {kKonj[i]}, true});
  gruppe(" Virksomhedsskat ", virk);
  lodret->addStretch(1);
  rulle->setWidget(indhold);
  setWidget(rulle);
  setMinimumSize(600, 491);
  resize(640, 620);
  // Placed after the windows already open, the view ends where the area ends, its foot in sight.
  if (MainForm() != nullptr && MainForm()->Area()->viewport()->height() > 0)
    resize(width(), std::max(minimumHeight(), std::min(height(), MainForm()->Area()->viewport()->height() - y())));
}

QLabel* TfSatser::Label(const char* navn) const { return findChild<QLabel*>(QString::fromLatin1(navn)); }

QString TfSatser::Vaerdi(const QString& navn) const {
  const QLabel* l = findChild<QLabel*>(navn);
  return l != nullptr ? l->text() : QString();
}

void TfSatser::Opdater() { Vis(BeregnSatser(b_, toPersoner_)); }

void TfSatser::Vis(const SatserTekster& s) {
  const auto saet = [this](const char* navn, const std::string& tekst) {
    if (QLabel* l = Label(navn)) l->setText(ui::Q(tekst));
  };
  for (int p = 1; p <= 2; ++p) {
    const SatserPerson& ps = s.Person[static_cast<std::size_t>(p - 1)];
    const std::string n = std::to_string(p);
    saet(("labKomm" + n).c_str(), ps.Kommune);
    saet(("lBundPct" + n).c_str(), ps.Bund);
    saet(("lTopPct" + n).c_str(), ps.Top);
    saet(("lUdlignPct" + n).c_str(), ps.Udlign);
    saet(("lSundPct" + n).c_str(), ps.Sundhed);
    saet(("lKomPct" + n).c_str(), ps.Kommuneskat);
    saet(("lKirkePct" + n).c_str(), ps.Kirkeskat);
  }
  // Person 2's column as the master data show a single person's second person: greyed, without figures.
  const bool person2 = toPersoner_;
  for (const char* navn : {"lHoved2", "labKomm2", "lBundPct2", "lTopPct2", "lUdlignPct2", "lSundPct2", "lKomPct2",
                           "lKirkePct2"}) {
    for (const QString& n : {QString::fromLatin1(navn), QString::fromLatin1(navn) + QStringLiteral("Enhed")})
      if (QLabel* l = findChild<QLabel*>(n)) l->setEnabled(person2);
  }
  saet("lMaxBeskPI", s.MaxBeskatningPI);
  saet("lMaxBeskKI", s.MaxBeskatningKI);
  saet("labAM1", s.AMSats);
  saet("lblAktieUnderProg", s.AktieUnderProgression);
  saet("lblAktieOverProg", s.AktieOverProgression);
  saet("lSats1", s.PersonfradragKommune);
  saet("lSats2", s.PersonfradragStat);
  saet("lSats5", s.PersonfradragUnder18);
  saet("lSats7", s.TopskatGraense);
  saet("lblProg", s.AktieProgressionsgraense);
  saet("lSats8", s.EjendomsvaerdiGraense);
  saet("lUdlign", s.UdligningGraense);
  saet("lUdlignAegte", s.UdligningAegtefaelle);
  for (std::size_t i = 0; i < s.Virksomhedsskat.size() && i < std::size(kVirk); ++i)
    saet(kVirk[i], s.Virksomhedsskat[i].second);
  for (std::size_t i = 0; i < s.Konjunkturudligning.size() && i < std::size(kKonj); ++i)
    saet(kKonj[i], s.Konjunkturudligning[i].second);
}

void TfSatser::OmraadeAktiveret(QMdiSubWindow* vindue) {
  if (vindue != this) {
    if (vindue != nullptr) aktiv_ = false;
    return;
  }
  if (aktiv_) return;
  aktiv_ = true;
  // The forced calculation that opened the view has just filled it.
  if (foersteAktivering_)
    foersteAktivering_ = false;
  else
    Opdater();
  if (OnAktiveret) OnAktiveret();
}

bool TfSatser::Hjaelp() {
  platform::userInteraction().showHelp(kHjaelp);
  return true;
}

}  // namespace quarel::tax_forms
