/*
 * Drives the program's windows from a test and reads back what they show, print and save. A step
 * registers its answers to coming dialogs with the hand first, then chooses the menu item that
 * opens them, and waits for the result where it needs one. Grid cells are found by the field
 * number shown in their row, and printouts go to PDF files whose text is read by outside tools.
 * Customer files can also be written directly, without any window. An ASSERT in a helper returns
 * from that helper alone, so its caller goes on after the failure is recorded.
 */
#include "e2e_vinduer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QProcess>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QWindow>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <utility>

#include "base/dates.h"
#include "customer_data/kunde_liste.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "platform/message_channel.h"
#include "support/temp_dir.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "tax_shell/qt/main_form.h"
#include "tax_shell/qt/splash.h"
#include "ui/qt/about_box.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {

namespace {

// A missing widget is recorded as a failure and answered as null, without stopping the test.
template <class T>
T* Find(QWidget& w, const char* navn) {
  T* f = w.findChild<T*>(QString::fromLatin1(navn));
  if (f == nullptr) ADD_FAILURE() << "no widget " << navn << " in " << w.windowTitle().toStdString();
  return f;
}

// Types into the widget as the keyboard does, after giving it the focus.
void SkrivI(QWidget* w, const std::string& tekst) {
  // Null comes from Find, which has already recorded the failure.
  if (w == nullptr) return;
  w->setFocus();
  if (auto* linje = qobject_cast<QLineEdit*>(w)) {
    // With everything selected, the first key replaces the old text instead of adding to it.
    linje->selectAll();
    QTest::keyClicks(linje, QString::fromStdString(tekst));
  } else if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->lineEdit() != nullptr) {
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QString::fromStdString(tekst));
  }
  // Tab moves the focus on, and leaving the field is what makes a line edit report its editing as
  // finished.
  QTest::keyClick(w, Qt::Key_Tab);
}

// Compares the number as the grid displays it, in whichever column holds field numbers; the first
// matching row counts, and -1 means no such row.
int FeltRaekke(ui::GridModel& g, const std::string& felt) {
  for (int r = 0; r < g.RowCount(); ++r)
    for (int c = 0; c < g.ColCount(); ++c)
      if (g.Kind(r, c) == ui::CellKind::FieldNumber && g.DisplayText(r, c) == felt) return r;
  return -1;
}

// Hidden amount columns are passed over, so the result is the first amount the user can see in the
// row, or -1 when there is none.
int BeloebKolonne(ui::GridModel& g, int r) {
  for (int c = 0; c < g.ColCount(); ++c)
    if (g.Kind(r, c) == ui::CellKind::Amount && !g.ColumnHidden(c)) return c;
  return -1;
}

}  // namespace

// Registers two answers and opens nothing itself; the caller's menu choice does that. The strings
// are copied into the handlers because these run after this function has returned.
void SvarStamdata(E2E& t, const std::string& cpr, const std::string& navn, const std::string& postNr,
                  const std::string& kommuneNr, const std::string& kirkePct) {
  t.haand.Goer("Definér satser", [kirkePct](QWidget& d) {
    SkrivI(Find<QLineEdit>(d, "KirkePct"), kirkePct);
    Knap(d, "OK")->click();
  });
  t.haand.Goer("Stamdata", [cpr, navn, postNr, kommuneNr](QWidget& d) {
    Find<QRadioButton>(d, "rbUgift")->click();
    SkrivI(Find<QLineEdit>(d, "edtCprnrP1"), cpr);
    SkrivI(Find<QLineEdit>(d, "edtNavnP1"), navn);
    SkrivI(Find<QComboBox>(d, "cbxPostNrP1"), postNr);
    SkrivI(Find<QComboBox>(d, "cbxKommuneNrP1"), kommuneNr);
    Foto("stamdata");
    // Brings up the rates box, whose answer was registered above, so that answer has to be in
    // place before this click.
    Find<QAbstractButton>(d, "btnSelvDefP1")->click();
    Foto("stamdata_satser");
    Find<QAbstractButton>(d, "KWOk1")->click();
  });
}

void OpretKunde(E2E& t, const std::string& cpr, const std::string& navn, const std::string& postNr,
                const std::string& kommuneNr, const std::string& kirkePct) {
  SvarStamdata(t, cpr, navn, postNr, kommuneNr, kirkePct);
  t.Vaelg({"Fil", "Opret ny kunde..."});
  ASSERT_TRUE(t.VentPaaSvar("Stamdata"));
  // An answered dialog does not yet mean an open customer: the model's flag must be set and no
  // modal box may be left, or the next menu choice would meet a blocked main window.
  ASSERT_TRUE(E2E::VentTil("the new customer open", [&] {
    return t.Hoved().Model().FKundeAaben && QApplication::activeModalWidget() == nullptr;
  }));
}

void GemNyKunde(E2E& t, const std::string& nr) {
  OpretKunde(t, "010175-1234", "Anders And", "8000", "751");
  t.haand.Goer("Gem kunde", [nr](QWidget& d) {
    Skriv(d, "NytKundeNr", nr);
    Knap(d, "OK")->click();
  });
  t.Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(t.VentPaaSvar("Gem kunde"));
}

std::string SkrivKundeliste(const std::string& liste, const std::string& kundeId, const std::string& navn) {
  customer_data::TPrvdKundeBlockObj post;
  post.SetKundeId(kundeId);
  post.SetNavn(navn);
  // The same year as the period SkrivKundefil gives its customer, so that list and file agree.
  post.Year = 2014;
  EXPECT_TRUE(customer_data::TPrvdKundeListObj().SaveEntry(liste, true, post)) << liste;
  return quarel::testing::readFileBytes(liste);
}

void SkrivKundefil(const std::string& fil, const std::function<void(customer_data::StamdataRecType&)>& stamdata,
                   const std::function<void(customer_data::TPrvdSkatKundeObj&)>& skat) {
  namespace cd = customer_data;
  std::filesystem::create_directories(std::filesystem::path(fil).parent_path());
  cd::TPrvdStamdataObj blok;
  cd::StamdataRecType& sd = blok.Rec;
  const base::DayNo jan1 = base::DMYToDayNo(1, 1, 2014), dec31 = base::DMYToDayNo(31, 12, 2014);
  sd.SetNavn(1, "Jens Ærø");
  sd.SetCprNr(1, base::StrToCprLong("1505601234"));
  sd.SetCivilSt(2);
  sd.SetDodPerson(1);
  sd.SetRegnskPerFra(jan1);
  sd.SetRegnskPerTil(dec31);
  sd.SetErSkatKomNrSat(true);
  // Both persons get the whole year and the municipality, though the customer is single. Aegtepar
  // therefore needs to add no more than the marriage and person 2's name and number.
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, jan1);
    sd.SetSkplSlut(p, dec31);
    sd.SetIndUdMeldtDato(p, jan1);
    sd.SetSkatKomNr(p, 101);
    sd.SetKommuneNr(p, 101);
  }
  // The hook runs after the defaults and before the save, so what it sets wins. An empty function
  // is skipped.
  if (stamdata) stamdata(sd);
  cd::TPrvdSkatKundeObj blokSkat;
  blokSkat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) blokSkat.KundeObj().Nulstil(p, del, false);
  if (skat) skat(blokSkat);
  // Both blocks go into the same file, master data first; if that save fails, the tax block is not
  // attempted.
  ASSERT_TRUE(cd::GemStamdata(fil, blok) && cd::GemSkatKundeBlok(fil, blokSkat)) << fil;
}

// Meant to run on top of SkrivKundefil's defaults: the civil status goes from 2 to 1, while
// periods and municipality stay as they are.
void Aegtepar(customer_data::StamdataRecType& sd) {
  sd.SetCivilSt(1);
  sd.SetSamlevAegte(true);
  sd.SetNavn(2, "Karen Ærø");
  sd.SetCprNr(2, base::StrToCprLong("0203621236"));
}

// Replaces the DodPerson value 1 of SkrivKundefil by 2 and adds the estate's details to person 1.
// Both dates lie inside the period of 2014, death before cut-off.
void AfdoedMedSkiftetBo(customer_data::StamdataRecType& sd) {
  sd.SetDodPerson(2);
  sd.SetDodSkifte(1);
  sd.SetSkiftetBoArt(1);
  sd.SetDoedDato(1, base::DMYToDayNo(31, 3, 2014));
  sd.SetSkaeringsDato(1, base::DMYToDayNo(30, 6, 2014));
}

void SaetBeloeb(customer_data::TPrvdSkatKundeObj& skat, const std::string& kode, int person, double beloeb) {
  auto* felt = skat.KundeObj().IndObj().FindFeltAs<customer_data::TSDoubFeltObj>(kode);
  ASSERT_NE(felt, nullptr) << "no amount field " << kode;
  // The field holds its total in the form XorBeloeb gives, so the plain amount is converted before
  // it is set.
  for (int del = 1; del <= 2; ++del) felt->GetSpcFelt(person, del).SetTotal(customer_data::TSIndObj::XorBeloeb(beloeb));
}

void Slutskat(customer_data::TPrvdSkatKundeObj& skat) {
  auto* type = skat.KundeObj().IndObj().FindFeltAs<customer_data::TSToggFeltObj>("2901");
  ASSERT_NE(type, nullptr);
  // Kind 1 is thus stored as 254.
  for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 1);  // held as 255 minus the kind
}

tax_forms::TfInputVindue* AktivtInputVindue(E2E& t) {
  return dynamic_cast<tax_forms::TfInputVindue*>(t.Hoved().Area()->activeSubWindow());
}

// Throws where other steps assert: a reference must be answered, and gtest's ASSERT macros work in
// void functions only. The exception fails the test with its message.
ui::GridView& AabnGitter(E2E& t, const std::vector<std::string>& menu) {
  t.Vaelg(menu);
  QMdiSubWindow* vindue = nullptr;
  // The outcome is read from vindue, not from the wait: null after a timeout means that no window
  // became active.
  E2E::VentPaa([&] {
    vindue = t.Hoved().findChild<QMdiArea*>()->activeSubWindow();
    return vindue != nullptr && vindue->isVisible();
  });
  if (vindue == nullptr) throw std::runtime_error("no input window opened");
  // A window of several pages shows the grid of its current page.
  for (ui::GridView* gitter : vindue->findChildren<ui::GridView*>())
    if (gitter->isVisible()) return *gitter;
  throw std::runtime_error("the input window shows no grid");
}

// Matches a part of the heading, and the first such column wins. The row count is tested before
// row 0 is read, so an empty grid gives -1.
int KolonneMedOverskrift(ui::GridModel& g, const std::string& overskrift) {
  for (int c = 0; c < g.ColCount(); ++c)
    if (g.RowCount() > 0 && g.Text(0, c).find(overskrift) != std::string::npos) return c;
  return -1;
}

void GaaTilFelt(ui::GridView& gitter, const std::string& felt) {
  ui::GridModel& g = gitter.Grid();
  const int r = FeltRaekke(g, felt);
  ASSERT_GE(r, 0) << "no row of field " << felt;
  ASSERT_TRUE(g.SetCurrent(r, BeloebKolonne(g, r)));
  // Lets pending events run, so that a focus change caused by the new current cell has happened
  // before it is checked.
  E2E::Koer(0);
  QWidget* fokus = QApplication::focusWidget();
  // An open cell editor is a child of the grid, so focus inside the grid counts too. With no focus
  // widget at all, isAncestorOf answers false and the check fails.
  ASSERT_TRUE(fokus == &gitter || gitter.isAncestorOf(fokus)) << "the input window's grid has not got the keyboard";
}

// The keys are not addressed to the grid here, which is why GaaTilFelt first makes sure that the
// grid has the keyboard. Return ends the entry.
void IndtastBeloeb(E2E& t, const std::vector<std::string>& menu, const std::string& felt, const std::string& beloeb) {
  ui::GridView& gitter = AabnGitter(t, menu);
  GaaTilFelt(gitter, felt);
  E2E::Tast(beloeb);
  E2E::Tryk(Qt::Key_Return);
}

std::string CelleTekst(E2E& t, const std::vector<std::string>& menu, const std::string& felt) {
  ui::GridModel& g = AabnGitter(t, menu).Grid();
  const int r = FeltRaekke(g, felt);
  // Answered as a text in parentheses, so that a comparison in the test fails with the reason in
  // its message.
  if (r < 0) return "(no row of field " + felt + ")";
  return g.DisplayText(r, BeloebKolonne(g, r));
}

int FeltLaast(E2E& t, const std::vector<std::string>& menu, const std::string& felt) {
  ui::GridModel& g = AabnGitter(t, menu).Grid();
  const int r = FeltRaekke(g, felt);
  if (r < 0) return -1;
  return g.Locked(r, BeloebKolonne(g, r)) ? 1 : 0;
}

// Both answers are registered as possible ones, because the command may ask by the number box or
// by the list.
void BedOmKunde(E2E& t, const std::string& kundeNr) {
  t.haand.Maaske("Indtast kundenummer...", [kundeNr](QWidget& d) {
    Skriv(d, "edKundeNr", kundeNr);
    Knap(d, "OK")->click();
  });
  t.haand.Maaske("Kundeliste", [kundeNr](QWidget& d) {
    auto* gitter = d.findChild<ui::GridView*>();
    ui::GridModel& g = gitter->Grid();
    // Looks in all columns and does not stop at a match, so the last cell showing the number
    // becomes current. Without a match, OK is pressed on the row that was current already.
    for (int r = 0; r < g.RowCount(); ++r)
      for (int c = 0; c < g.ColCount(); ++c)
        if (g.DisplayText(r, c) == kundeNr) g.SetCurrent(r, c);
    Knap(d, "OK")->click();
  });
  t.Vaelg({"Fil", "Åbn..."});
}

void AabnKunde(E2E& t, const std::string& kundeNr) {
  BedOmKunde(t, kundeNr);
  // FIkkeGemt must be false as well, so a customer left open with unsaved changes does not pass
  // for the one asked for.
  ASSERT_TRUE(E2E::VentPaa([&] {
    return t.Hoved().Model().FKundeAaben && !t.Hoved().Model().FIkkeGemt &&
           QApplication::activeModalWidget() == nullptr;
  })) << "customer "
      << kundeNr << " did not open";
}

void SaetFeltskift(E2E& t, bool til) {
  t.haand.Maaske("Kunden skal lukkes før du kan foretage systemmæssige ændringer",
                 [](QWidget& d) { Knap(d, "Ja")->click(); });
  // Unsaved entries of the open customer are thrown away here; a test that needs them must save
  // before this step.
  t.haand.Maaske("Ønskes ændringerne gemt", [](QWidget& d) { Knap(d, "Nej")->click(); });
  t.haand.Goer("Systemopsætning", [til](QWidget& d) {
    d.findChild<QAbstractButton*>(QStringLiteral("chkAutoEnter"))->setChecked(til);
    Knap(d, "OK")->click();
  });
  t.Vaelg({"System", "Systemopsætning..."});
  ASSERT_TRUE(t.VentPaaSvar("Systemopsætning"));
}

// Polls once a second, which needs a running event loop in the test. The timer is a member, so its
// connection, which captures this, ends together with the object.
SoeskendeStop::SoeskendeStop(std::string program) : program_(std::move(program)) {
  QObject::connect(&ur_, &QTimer::timeout, [this] {
    const auto koerende = platform::channelPeers(program_);
    // One process is ended at most: after the first signal, later peers of the same name are left
    // running.
    if (koerende.empty() || stoppet_) return;
    ::kill(static_cast<pid_t>(koerende.front().pid), SIGTERM);
    stoppet_ = true;
  });
  ur_.start(1000);
}

SoeskendeStop::~SoeskendeStop() { ur_.stop(); }

// Groups whose title contains "Øvrige" hold options rather than printouts and keep their ticks.
void IngenUdskrifter(QWidget& d) {
  for (QGroupBox* g : d.findChildren<QGroupBox*>())
    if (!g->title().contains(QString::fromUtf8("Øvrige")))
      for (QCheckBox* c : g->findChildren<QCheckBox*>()) c->setChecked(false);
}

// The group's title is compared without surrounding blanks, the caption exactly as it stands. The
// first match is ticked; without one the failure is recorded and the dialog's answer goes on.
void Afkryds(QWidget& d, const QString& gruppe, const QString& tekst) {
  for (QGroupBox* g : d.findChildren<QGroupBox*>())
    if (g->title().trimmed() == gruppe)
      for (QCheckBox* c : g->findChildren<QCheckBox*>())
        if (c->text() == tekst) {
          c->setChecked(true);
          return;
        }
  ADD_FAILURE() << "no check box " << tekst.toStdString() << " in " << gruppe.toStdString();
}

std::vector<std::string> UdskrivValgte(E2E& t, const std::vector<std::pair<const char*, const char*>>& bokse,
                                       bool engelsk, const std::string& navn) {
  const std::string pdf = t.folders.root() + "/" + navn + ".pdf";
  t.haand.Goer("Udskriftsvalg", [&bokse, engelsk](QWidget& d) {
    // Clearing comes first, as it would otherwise remove the ticks set next.
    IngenUdskrifter(d);
    for (const auto& [gruppe, boks] : bokse) Afkryds(d, QString::fromUtf8(gruppe), QString::fromUtf8(boks));
    for (QCheckBox* c : d.findChildren<QCheckBox*>())
      if (c->text().startsWith(QStringLiteral("Engelske tekster"))) c->setChecked(engelsk);
    Knap(d, "Udskriv")->click();
  });
  UdskrivTilFil(t.haand, pdf);
  t.Vaelg({"Fil", "Udskriv..."});
  // The file can exist before anything is written to it, so its size is tested too.
  EXPECT_TRUE(E2E::VentPaa([&] { return std::filesystem::exists(pdf) && std::filesystem::file_size(pdf) > 0; }))
      << "no PDF file " << navn;
  FotoPdf(pdf, navn);
  const std::string tekst = PdfTekst(pdf);
  // No page holds its header alone: three lines of the program, the page, the date and the time.
  std::size_t fra = 0;
  // pdftotext ends a page with a form feed. For "ab\fcd\f" the pages are 0 to 2 and 3 to 5, and
  // fra becomes 6, the size, which ends the loop. A last page without a form feed ends at the
  // text's size.
  for (int side = 1; fra < tekst.size(); ++side) {
    const std::size_t til = std::min(tekst.find('\f', fra), tekst.size());
    std::istringstream sidetekst(tekst.substr(fra, til - fra));
    int udfyldte = 0;
    // Counts the lines that hold something other than spaces. Three are the header's own, so a
    // page passes from four on; a page with no text at all is not tested.
    for (std::string l; std::getline(sidetekst, l);) udfyldte += l.find_first_not_of(' ') != std::string::npos;
    if (til > fra) {
      EXPECT_GT(udfyldte, 3) << navn << ": page " << side << " holds its header only";
    }
    fra = til + 1;
  }
  std::vector<std::string> linjer;
  std::istringstream ind(tekst);
  // Splits at newlines alone, so a page's form feed stays as the first character of the line after
  // it. A test that compares whole lines must allow for that.
  for (std::string l; std::getline(ind, l);) linjer.push_back(l);
  return linjer;
}

// Does nothing unless the folder is set, so steps can call it freely. The visible windows are
// numbered from 0, as in stamdata_0.png and stamdata_1.png; a second call with the same name
// overwrites the first.
void Foto(const std::string& navn) {
  const char* mappe = std::getenv("QUAREL_E2E_FOTO");
  if (mappe == nullptr || *mappe == '\0') return;
  int i = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible())
      w->grab().save(QString::fromStdString(std::string(mappe) + "/" + navn + "_" + std::to_string(i++) + ".png"));
  // On a real screen also the whole desktop as the window manager draws it, frames and all.
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    if (QScreen* skaerm = QGuiApplication::primaryScreen()) {
      // Gives the window manager time to draw before the desktop is grabbed.
      E2E::Koer(150);
      skaerm->grabWindow(0).save(QString::fromStdString(std::string(mappe) + "/" + navn + "_skaerm.png"));
    }
}

// Copy errors end in ec and are dropped: a picture that cannot be kept must not fail the test.
void FotoPdf(const std::string& pdf, const std::string& navn) {
  const char* mappe = std::getenv("QUAREL_E2E_FOTO");
  std::error_code ec;
  if (mappe != nullptr && *mappe != '\0')
    std::filesystem::copy_file(pdf, std::string(mappe) + "/" + navn + ".pdf",
                               std::filesystem::copy_options::overwrite_existing, ec);
}

std::string PdfTekst(const std::string& pdf) {
  QProcess p;
  // The layout option keeps text that stands side by side on one line, which the header patterns
  // in ManglerStandardSidehoved rely on. The final "-" sends the text to standard output.
  p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  if (!p.waitForFinished(30'000)) return "(pdftotext did not finish)";
  return p.readAllStandardOutput().toStdString();
}

// Looks at the text before the first form feed only. What is missing is answered as the search
// pattern itself, escapes included, so the result is for reading in a failure message and for
// testing whether it is empty.
std::vector<std::string> ManglerStandardSidehoved(const std::string& pdfTekst, const std::string& program,
                                                  const std::string& firma) {
  const std::string side1 = pdfTekst.substr(0, pdfTekst.find('\f'));
  // Escapes the characters with a meaning in a regular expression, so that names are searched for
  // literally: "A (B)" becomes "A \(B\)".
  const auto bogstaveligt = [](const std::string& s) {
    return std::regex_replace(s, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
  };
  const std::string dato = base::DayNoToStr(base::TodayDayNo(), "-", true);
  std::vector<std::string> mangler;
  for (const std::string& linje : {bogstaveligt(program) + " +Side 1 af +[1-9][0-9]*",
                                   bogstaveligt(firma) + " +Dato " + dato,
                                   std::string(R"(Kl\. [0-2][0-9]:[0-5][0-9]:[0-5][0-9])")})
    if (!std::regex_search(side1, std::regex(linje))) mangler.push_back(linje);
  return mangler;
}

std::string PdfInfo(const std::string& pdf, const std::string& felt) {
  QProcess p;
  p.start("pdfinfo", {QString::fromStdString(pdf)});
  if (!p.waitForFinished(30'000)) return "(pdfinfo did not finish)";
  // The colon makes the name match as a whole: "Page" finds neither "Pages:" nor "Page size:".
  const QString navn = QString::fromStdString(felt) + QLatin1Char(':');
  for (const QString& linje : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (linje.startsWith(navn)) return linje.mid(navn.size()).trimmed().toStdString();
  return {};
}

// Asks Qt's own translation of the dialog's text, so the name follows the language loaded; without
// a translation it is the English text.
QString FilPrinterNavn() { return QPrintDialog::tr("Print to File (PDF)"); }

// The widgets are found by the object names inside Qt's own print dialog. These are not part of
// its public interface, so another version of Qt may call for other names here.
void VaelgPrinter(QWidget& d, const QString& printer, const std::string& pdf) {
  auto* printere = d.findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_NE(printere, nullptr) << "the dialog offers no printers";
  const int valgt = printere->findText(printer, Qt::MatchExactly);
  ASSERT_GE(valgt, 0) << "no printer " << printer.toStdString() << " in the print dialog";
  printere->setCurrentIndex(valgt);
  // Without a file name the field is left as the dialog filled it, which suits a real printer.
  if (!pdf.empty()) {
    auto* fil = d.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(fil, nullptr);
    fil->setText(QString::fromStdString(pdf));
  }
}

namespace {

// Answers the system print dialog of that caption by choosing the printer.
void VaelgPrinterI(Haand& haand, const std::string& titel, const QString& printer, const std::string& pdf,
                   int kopier) {
  haand.Goer(titel, [printer, pdf, kopier](QWidget& d) {
    auto* dialog = qobject_cast<QPrintDialog*>(&d);
    ASSERT_NE(dialog, nullptr) << "the print dialog is a " << d.metaObject()->className();
    VaelgPrinter(d, printer, pdf);
    // The set-up dialog need not have a copies field; where it is missing, the number is passed
    // over.
    if (auto* antal = d.findChild<QSpinBox*>(QStringLiteral("copies"))) antal->setValue(kopier);
    dialog->accept();
  });
}

}  // namespace

void UdskrivTil(Haand& haand, const QString& printer, const std::string& pdf, int kopier) {
  VaelgPrinterI(haand, "Udskriv", printer, pdf, kopier);
}

void PrintervalgTilFil(Haand& haand, const std::string& pdf) {
  VaelgPrinterI(haand, "Printeropsætning", FilPrinterNavn(), pdf, 1);
}

void UdskrivTilFil(Haand& haand, const std::string& pdf, int kopier) {
  UdskrivTil(haand, FilPrinterNavn(), pdf, kopier);
}

// Walks the path one caption at a time, going down into the submenu of each item found. An "&Fil"
// in the menu matches "Fil", and the removal works on a copy of the text, so the action keeps its
// accelerator. Of several visible items with the same caption, the last one counts.
QAction* MenupunktI(QMenuBar& menulinje, const std::vector<std::string>& sti) {
  QList<QAction*> punkter = menulinje.actions();
  QAction* fundet = nullptr;
  for (const std::string& led : sti) {
    // Reset for each step, or a missing caption would answer the item of the step before.
    fundet = nullptr;
    for (QAction* a : punkter)
      if (a->isVisible() && a->text().remove(QLatin1Char('&')).toStdString() == led) fundet = a;
    if (fundet == nullptr) return nullptr;
    if (fundet->menu() != nullptr) punkter = fundet->menu()->actions();
  }
  return fundet;
}

// Unlike MenupunktI, this takes the first match and does not ask whether the action is visible.
QAction* Kommando(QWidget& dialog, const std::string& tekst) {
  for (QAction* a : dialog.findChildren<QAction*>())
    if (!a->isSeparator() && a->text().remove(QLatin1Char('&')).toStdString() == tekst) return a;
  return nullptr;
}

// Lets the style compute the button's place from a title bar option filled from the window, so the
// point follows the style in use instead of fixed measures.
QPoint Lukkeknap(QMdiSubWindow& vindue) {
  QStyleOptionTitleBar o;
  o.initFrom(&vindue);
  o.subControls = QStyle::SC_All;
  o.titleBarFlags = vindue.windowFlags();
  o.titleBarState = vindue.windowState();
  o.text = vindue.windowTitle();
  const int hoejde = vindue.style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, &vindue);
  // Set after the height is known, since the style measures that from the same option; the
  // button's rectangle is then computed within this one.
  o.rect = QRect(0, 0, vindue.width(), hoejde);
  return vindue.style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, &vindue).center();
}

void KlikLukkeknap(QMdiSubWindow& vindue, bool flyt) {
  // Through the window system, as the pointer's own events come: what it enters and leaves is known.
  QWidget* top = vindue.window();
  QWindow* w = top->windowHandle();
  // The click goes to the native top-level window, so the point is translated from the area's
  // window to that one.
  const QPoint knap = vindue.mapTo(top, Lukkeknap(vindue));
  // The main window large enough to show the button, as on the user's screen.
  const QSize plads(std::max(top->width(), knap.x() + 40), std::max(top->height(), knap.y() + 40));
  if (plads != top->size()) {
    top->resize(plads);
    // A resize reaches the native window through the window system and may take effect later. With
    // the button at x 1000 in a window 900 wide, the wait is for a width of 1040.
    EXPECT_TRUE(E2E::VentPaa([w, plads] { return w->width() >= plads.width() && w->height() >= plads.height(); }))
        << "the main window did not grow to show the close button";
  }
  if (flyt) QTest::mouseMove(w, knap);
  QTest::mouseClick(w, Qt::LeftButton, {}, knap);
}

void TastTegn(QWidget& felt, const QString& tekst) {
  for (const QChar c : tekst) {
    // Characters other than Enter and space carry key code 0 and are known by their text alone,
    // which is how letters such as "ø" arrive without a matching key.
    const int key = c == QLatin1Char('\n') ? Qt::Key_Return : c == QLatin1Char(' ') ? Qt::Key_Space : 0;
    QKeyEvent ned(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent op(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    // sendEvent returns after the event is handled, so the characters arrive in order.
    QApplication::sendEvent(&felt, &ned);
    QApplication::sendEvent(&felt, &op);
  }
}

std::vector<int> VisteHjaelpeemner(const Haand& haand) {
  std::vector<int> numre;
  const std::string del = "Der findes ingen hjælp til emne ";
  for (const Dialogspor& d : haand.Set())
    if (const std::size_t i = d.tekst.find(del); i != std::string::npos)
      numre.push_back(std::atoi(d.tekst.c_str() + i + del.size()));
  return numre;
}

// The menu may hold up the call that sends the right click until it closes, so a timer started
// beforehand answers it from inside the menu's own event loop.
std::vector<std::string> HoejreKlik(QWidget& w, const std::string& vaelg, std::optional<QPoint> pos) {
  std::vector<std::string> punkter;
  QTimer svar;
  QObject::connect(&svar, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // No menu is up yet; the timer tries again in 10 ms.
    if (menu == nullptr) return;
    // Stopped before the menu is answered, so that a further timeout cannot list the items twice.
    svar.stop();
    QAction* valgt = nullptr;
    for (QAction* a : menu->actions()) {
      if (!a->isVisible()) continue;
      const std::string tekst = a->isSeparator() ? "-" : a->text().remove(QLatin1Char('&')).toStdString();
      punkter.push_back(tekst);
      if (!a->isSeparator() && !vaelg.empty() && tekst == vaelg) valgt = a;
    }
    if (valgt == nullptr) {
      // Without a choice the menu must still be closed, or a waiting call would not return.
      menu->close();
      return;
    }
    menu->setActiveAction(valgt);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  svar.start(10);
  const QPoint p = pos.value_or(w.rect().center());
  QContextMenuEvent e(QContextMenuEvent::Mouse, p, w.mapToGlobal(p));
  QApplication::sendEvent(&w, &e);
  // Needed when no menu opened: the handler refers to local variables and must not run after they
  // are gone.
  svar.stop();
  return punkter;
}

// Takes the picture from a filled about box that is never shown, not straight from the resource,
// so whatever the box does to a picture is also done to the one compared with.
QImage SkattemodulOmBillede() {
  tax_shell::InitGrafik();
  ui::TAboutInfo om;
  om.PictureFile = ":/quarel/splash.png";
  ui::TfAbout boks;
  boks.Fill(om, {});
  return boks.Picture()->pixmap().toImage();
}

}  // namespace quarel::e2e
