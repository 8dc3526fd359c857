#pragma once
// The information-slip dialog of a person as a model, without a screen. A slip is no record of its own: it is the
// person's income lines that carry its number. The model gathers one slip at a time into the context's slip record,
// shows it as a table of its 26 points (row n is point n; row 17 holds the director box), and scatters it back into
// the lines whenever the slip is left: another tab, Previous, Next, New, Delete, the table left and the close. The
// tabs "1" to n are the slip numbers. Opening takes copies of the four lists a slip writes, and a close without OK
// that the user does not want saved puts them back into the same list objects (open windows hold them).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounting/calc/context.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/liste_form.h"
#include "base/obj_list.h"
#include "ui/core/child_windows.h"
#include "ui/core/grid_model.h"

namespace quarel::accounting {
class PRHoved;
}

namespace quarel::accounting::forms {

class OplSeddelModel {
 public:
  // The table's rows: the heading row and one per point.
  static constexpr int kRaekker = 27;
  static constexpr int kDirektoerRaekke = 17;
  static constexpr int kKolPkt = 0, kKolTekst = 1, kKolDetteAar = 2, kKolSidsteAar = 3;

  OplSeddelModel(PRHoved& hoved, int person);
  ~OplSeddelModel();
  OplSeddelModel(const OplSeddelModel&) = delete;
  OplSeddelModel& operator=(const OplSeddelModel&) = delete;

  ui::GridModel& Input() { return *input_; }
  TAcctContext& Kontekst() const;
  int Person() const { return person_; }
  // "Oplysningsseddel <the person's name>".
  std::string Titel() const;
  // The dialog became active: its screen type is the active one, the headings refilled.
  void Aktiver();
  // Column 1 takes the width the other visible columns leave of the table's.
  void TilpasBredder(int tabelBredde);
  bool AutoEnter = true;

  // ---- tabs and buttons
  const std::vector<std::string>& Faner() const { return faner_; }
  int AktivFane() const { return fane_; }
  int SeddelNr() const { return fane_ + 1; }
  bool ForrigeAktiv() const;
  bool NaesteAktiv() const;
  // A tab chosen (by a click or by program): the slip left is saved first.
  void VaelgFane(int fane);
  void Forrige();
  void Naeste();
  // A new empty slip after the last tab.
  void Opret();
  // Asks, then deletes the slip and numbers the later ones down.
  void Slet();
  // Called when tabs or the selection changed, for the screen to follow; the table then has the focus.
  std::function<void()> OnFanerAendret;

  // ---- the slip's header (top fields) and the director box
  std::int32_t SENr() const { return hoved_.SENr; }
  std::uint16_t BilagNr() const { return hoved_.BilagNr; }
  bool NoteMaerke() const { return hoved_.NoteBool; }
  const std::vector<std::string>& Note() const { return hoved_.Note; }
  // A field left: a value other than the one it had sets the modified mark.
  void SaetSENr(std::int32_t seNr);
  void SaetBilagNr(std::uint16_t bilagNr);
  // The note editor's lines; the mark follows whether any remains.
  void SaetNote(const std::vector<std::string>& linjer);
  bool Direktoer() const;
  void SaetDirektoer(bool direktoer);
  // The settings' look of the top panel: hidden when none of its fields is shown, else each field enabled by its own.
  bool TopPanelSynligt() const { return seNrAktiv_ || bilagAktiv_ || noteAktiv_; }
  bool SENrAktiv() const { return seNrAktiv_; }
  bool BilagAktiv() const { return bilagAktiv_; }
  bool NoteAktiv() const { return noteAktiv_; }

  // ---- state
  bool Aendret() const { return aendret_; }
  // The current slip was taken over from last year.
  bool Overfoert() const { return overfoert_; }
  const OplSedRec& Seddel() const;

  // ---- table
  // Enter as the dialog moves with it; true when used.
  bool Tast(ui::GridKey key, unsigned mods);
  // A label's text dropped on a cell (-1, -1 beside the cells).
  void Drop(int r, int kolonne, const std::string& tekst);
  // The table lost the focus: the edit kept and the slip saved.
  void ForladTabel();
  // Writes the slip into the person's lines and saves the customer, once anything changed in the dialog.
  void Gem();

  // ---- help
  std::int32_t HjaelpEmne() const;
  // The pop-up menu over the table at a row (-1 beside the cells).
  PopupIndhold PopupOverTabel(int raekke) const;
  // Writes the help numbers of the dialog's controls through SaetHjaelpTag.
  void SaetHjaelpTags();
  std::function<void(std::string_view kontrol, std::int32_t nummer)> SaetHjaelpTag;

  // ---- closing
  // The slip saved, the equal-slips warning (Cancel: false, the dialog stays), the benefits warning; without OK
  // the question whether to keep the changes, No putting the four lists back.
  bool Luk(bool ok);

 private:
  struct Hoved {
    std::int32_t SENr = 0;
    std::uint16_t BilagNr = 0;
    bool NoteBool = false;
    std::vector<std::string> Note;
  };
  // The dialog as an open window of its screen type, for the help numbers.
  class Aaben : public ui::ChildWindow, public SkaermVindue {
   public:
    explicit Aaben(OplSeddelModel& m) : m_(m) {}
    bool IsVisible() const override { return true; }
    bool CloseQuery() override { return true; }
    void CloseWindow() override {}
    PRSkaermType SkaermType() const override { return skaerm::IndOpl; }
    void SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) override {
      if (m_.SaetHjaelpTag) m_.SaetHjaelpTag(kontrol, nummer);
    }

   private:
    OplSeddelModel& m_;
  };

  std::vector<base::TObjList*> Lister() const;
  void Indlaes();
  void ByggFaner(int antal);
  void Fyld();
  bool Laast(int r, int kolonne) const;
  void SkrivCelle(int r, int kolonne);
  void Besked(const std::string& tekst) const;

  PRHoved& prHoved_;
  int person_;
  int fane_ = 0;
  std::vector<std::string> faner_;
  std::unique_ptr<ui::GridModel> input_;
  Hoved hoved_;
  bool aendret_ = false;
  bool overfoert_ = false;
  bool fylder_ = false;
  bool lukket_ = false;
  bool sidsteAarSkjult_ = false;
  bool seNrAktiv_ = true, bilagAktiv_ = true, noteAktiv_ = true;
  std::vector<std::unique_ptr<base::TObjList>> kopier_;
  Aaben aaben_{*this};
  ui::ChildList aabne_;
};

}  // namespace quarel::accounting::forms
