#pragma once
// The steps of a day's work in the tax module's windows, as the user takes them.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "e2e_miljoe.h"

class QAction;
class QMdiSubWindow;
class QMenuBar;

namespace quarel::ui {
class GridModel;
class GridView;
}
namespace quarel::customer_data {
class StamdataRecType;
class TPrvdSkatKundeObj;
}
namespace quarel::tax_forms {
class TfInputVindue;
}

namespace quarel::e2e {

// Answers the next master-data window as OpretKunde fills it.
void SvarStamdata(E2E& t, const std::string& cpr, const std::string& navn, const std::string& postNr,
                  const std::string& kommuneNr, const std::string& kirkePct = "0,85");
// "Opret ny kunde...": a single person with the CPR number, name, post code and municipality, a church
// member whose church tax rate is entered as an own rate (kirkePct, Danish decimal comma).
void OpretKunde(E2E& t, const std::string& cpr, const std::string& navn, const std::string& postNr,
                const std::string& kommuneNr, const std::string& kirkePct = "0,85");
// OpretKunde's Anders And (010175-1234, Aarhus), saved with "Gem kunde" under the number.
void GemNyKunde(E2E& t, const std::string& nr);
// A customer file as the program saves one: "Jens Ærø", born 15 May 1960, single, liable for the whole of
// 2014 in København (municipality 101), his master data changed by stamdata; a tax block as a new customer
// has it, changed by skat.
void SkrivKundefil(const std::string& fil, const std::function<void(customer_data::StamdataRecType&)>& stamdata = {},
                   const std::function<void(customer_data::TPrvdSkatKundeObj&)>& skat = {});
// A customer list file whose one entry is the customer number of 2014, named navn; answers its bytes.
std::string SkrivKundeliste(const std::string& liste, const std::string& kundeId, const std::string& navn = "");
// The master data of SkrivKundefil married to "Karen Ærø", born 2 March 1962, the two living together.
void Aegtepar(customer_data::StamdataRecType& sd);
// Person 1 died on 31 March 2014; his estate, divided and taxable, is cut off on 30 June.
void AfdoedMedSkiftetBo(customer_data::StamdataRecType& sd);
// The person's amount of the field in both parts of the tax block.
void SaetBeloeb(customer_data::TPrvdSkatKundeObj& skat, const std::string& kode, int person, double beloeb);
// Both persons' calculation kind of the tax block: final tax.
void Slutskat(customer_data::TPrvdSkatKundeObj& skat);
// The input window that is the active one of the main window's area; nullptr when it is another kind or none.
tax_forms::TfInputVindue* AktivtInputVindue(E2E& t);
// Opens the input window of the menu path and answers its grid view.
ui::GridView& AabnGitter(E2E& t, const std::vector<std::string>& menu);
// The column of a list's grid whose heading (row 0) holds the text; -1 when none does.
int KolonneMedOverskrift(ui::GridModel& g, const std::string& overskrift);
// Puts the current cell on the amount column of the row of the field number (person 1).
void GaaTilFelt(ui::GridView& gitter, const std::string& felt);
// Types the amount into the field's cell of the window and ends it with Enter.
void IndtastBeloeb(E2E& t, const std::vector<std::string>& menu, const std::string& felt, const std::string& beloeb);
// What the field's cell of the window shows.
std::string CelleTekst(E2E& t, const std::vector<std::string>& menu, const std::string& felt);
// 1 when the field's cell of the window is locked, 0 when it is open, -1 when the window has no row of the field.
int FeltLaast(E2E& t, const std::vector<std::string>& menu, const std::string& felt);
// Asks for the customer by "Fil > Åbn..." (its number, or its row of the customer list), whatever comes
// of it.
void BedOmKunde(E2E& t, const std::string& kundeNr);
// "Åbn...": the customer of the number, chosen in the customer list.
void AabnKunde(E2E& t, const std::string& kundeNr);
// "Feltskift efter Enter" of "Systemopsætning...", set as asked; the open customer is closed first.
void SaetFeltskift(E2E& t, bool til);
// The text of a PDF file, as pdftotext reads it.
std::string PdfTekst(const std::string& pdf);
// The lines of the default header a fresh installation prints that the first page of a PDF text lacks: the
// program's title with "Side 1 af <pages>", the firm with "Dato <today>", and "Kl. <time>"; empty when it has all.
std::vector<std::string> ManglerStandardSidehoved(const std::string& pdfTekst, const std::string& program,
                                                  const std::string& firma);
// A field of a PDF file's information ("Pages", "Title"), as pdfinfo reads it; empty when it has none.
std::string PdfInfo(const std::string& pdf, const std::string& felt);
// The name the system print dialog gives its file (PDF) printer, as the program's language has it.
QString FilPrinterNavn();
// Chooses the printer of the name in a system print dialog (or set-up), with the file's name typed for
// the file printer.
void VaelgPrinter(QWidget& dialog, const QString& printer, const std::string& pdf = {});
// Answers the next system print dialog as a user does who chooses a printer by its name, with the
// file's name typed for the file printer, and the copies set.
void UdskrivTil(Haand& haand, const QString& printer, const std::string& pdf, int kopier);
void UdskrivTilFil(Haand& haand, const std::string& pdf, int kopier = 1);
// The print selection ("Udskriftsvalg"): every printout cleared (the options stay), and the check box of
// the caption ticked in the group of the title.
void IngenUdskrifter(QWidget& d);
void Afkryds(QWidget& d, const QString& gruppe, const QString& tekst);
// Prints the printouts of the selection's check boxes (group, caption), all others cleared, with English
// texts or not, from "Fil" > "Udskriv..." into the PDF file <navn>.pdf of the test's folder; the lines of
// its text. No page holds its header alone.
std::vector<std::string> UdskrivValgte(E2E& t, const std::vector<std::pair<const char*, const char*>>& bokse,
                                       bool engelsk, const std::string& navn);
// Answers the next "Printervalg..." with the file printer and the file's name.
void PrintervalgTilFil(Haand& haand, const std::string& pdf);
// Writes each visible window as a PNG into the folder $QUAREL_E2E_FOTO, when it is set.
void Foto(const std::string& navn);
// A printout's PDF file copied beside the windows' pictures, to look at by hand.
void FotoPdf(const std::string& pdf, const std::string& navn);
// A sibling program runs in a process of its own, where no hand answers: while this lives, the program of
// the name is ended as the session's end ends it (a close as the user's) once it is on the channel.
class SoeskendeStop {
 public:
  explicit SoeskendeStop(std::string program);
  ~SoeskendeStop();
  SoeskendeStop(const SoeskendeStop&) = delete;
  SoeskendeStop& operator=(const SoeskendeStop&) = delete;
  bool Stoppet() const { return stoppet_; }

 private:
  std::string program_;
  QTimer ur_;
  bool stoppet_ = false;
};
// The middle of the close button in the title bar of the area's window, in the window's coordinates.
QPoint Lukkeknap(QMdiSubWindow& vindue);
// A click on the close button of the area's window as the mouse gives it, the pointer brought there first
// unless flyt is false (it is there still).
void KlikLukkeknap(QMdiSubWindow& vindue, bool flyt = true);
// Types the text into the widget as a keyboard of any layout sends it, one key a character ("\n" the Enter key):
// every character of the text, which E2E::Tast's keys do not all reach.
void TastTegn(QWidget& felt, const QString& tekst);
// The visible command of a window's menu path by captions, accelerators ignored; nullptr when there is none.
QAction* MenupunktI(QMenuBar& menulinje, const std::vector<std::string>& sti);
// The command of a dialog's own menu (a pop-up menu, a menu button's) by its caption, accelerators ignored;
// nullptr when the dialog has none.
QAction* Kommando(QWidget& dialog, const std::string& tekst);
// The help topics shown so far, in order: the numbers of the hand's "Der findes ingen hjælp til emne" boxes (the
// help of a test run has no topics).
std::vector<int> VisteHjaelpeemner(const Haand& haand);
// A right click on the widget at pos (its centre when none) as the mouse gives it. The pop-up menu that opens
// is answered by choosing the visible item of caption vaelg (accelerators ignored) with the keyboard, or closed
// when it has none. The visible items of that menu, in order (separators as "-"); empty when no menu opened.
std::vector<std::string> HoejreKlik(QWidget& w, const std::string& vaelg = {}, std::optional<QPoint> pos = {});
// The tax module's splash picture as an about box shows it, to tell another module's own picture from it.
QImage SkattemodulOmBillede();

}  // namespace quarel::e2e
