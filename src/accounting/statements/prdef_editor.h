#pragma once
// "Rediger udskriftstandard": the print-definition editor without a screen. It holds the open definition
// (a ".PR" file of the "PrintDef" folder) and a snapshot of it, the outline of its nodes, the values of the
// property page of the node shown, and the commands of the window's menus. The window
// (accounting/windows/prdef_editor_vindue.h) shows the outline and the page and sends the user's choices here.
//
// The snapshot is taken again only after a write that succeeded, so a failed save keeps the definition
// changed and closing still asks.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "accounting/outline_tree.h"
#include "accounting/statements/stmt_root.h"

namespace quarel::accounting {

// The style names never offered for heads and sections.
extern const std::array<const char*, 7> kReservedStyleNames;

enum class TDefSideArt : std::uint8_t { Default, Hoved, Sektion, Gruppe };

// The values of one property page as the user sees them.
struct TDefSide {
  TDefSideArt Art = TDefSideArt::Default;
  bool BrugerTekster = false;
  // Head: columns 1 to 5; section and group: [0] heading, [1] sum.
  std::array<std::string, 5> Tekster;
  std::array<bool, 5> TekstAktiv{};
  // The names the head, section and group boxes offer, and those of the two group-line boxes.
  std::vector<std::string> Stile, AlleStile;
  std::string Stil0, Stil1;     // empty: nothing selected
  std::int32_t Udskrives = -1;  // the radio index: PrintRule + 1
  bool Overskrift = false;
  bool Sum = false;
  std::int32_t SumPlacering = -1;  // 0 "På egen linie", 1 "På sidste linie", 2 indented; -1 none
  std::uint8_t BlankeLinier = 0;   // kBlankAfterHeading, kBlankBeforeSum, kBlankAfterSum
  // Group: 0 "Nej", 1 "Ja", 2 the "if" button with its number field.
  std::int32_t Spec = -1, KunSum = -1;
  std::string SpecAntal, KunSumAntal;
  std::int32_t Tekstkilde = -1, IndrykAar = -1;
  std::string LinieStil0, LinieStil1;
};

class TfPRPrnDf;

// The style sheet of "&Typografier": one sample row of every two-year style in list order, its auto-width cell
// showing the style's name and every other cell its justification ("V", "C", "H"), each followed by a blank.
void ByggTypografiark(const TfPRPrnDf& stile, print::THiPrintNT& ark);

class TPRDefEditor {
 public:
  // A file dialog: the title, the folder it starts in and the proposed name; the chosen full path, empty
  // when cancelled.
  using TFilDialog =
      std::function<std::string(const std::string& titel, const std::string& mappe, const std::string& navn)>;

  // programMappe: the folder "PrintDef" lies in.
  TPRDefEditor(const std::string& programMappe, TFilDialog aabnDialog, TFilDialog gemDialog);
  ~TPRDefEditor();

  // The first show: the definition "EditTemplate" names, or a new one.
  void Start();

  const std::string& Mappe() const { return mappe_; }
  TRootNodeObj* Definition() const { return def_.get(); }
  // The definition differs from its snapshot.
  bool Changed() const;
  // The save dialog's file name: the open definition's file, empty for a new one.
  const std::string& FilNavn() const { return filNavn_; }
  const std::string& Caption() const { return caption_; }
  bool SkrivebeskytSynlig() const { return def_ && def_->WriteProtected == 0; }

  // ---- outline and page
  TCustOutLine& Outline() { return outline_; }
  void RebuildOutline();
  // The node of the selected outline item; nil when none.
  TLeafObj* ValgtNode();
  // The page of the selected node, remembered as the page shown.
  TDefSide ShowNodePage();
  // Writes the page shown back into its node.
  void StorePage(const TDefSide& side);
  // "Standardtekster" or "Brugerdefinerede tekster" chosen: the text fields' contents and enabling.
  void VaelgTekster(TDefSide& side, bool bruger);
  // The node of the page shown.
  TLeafObj* SideNode() const { return sideNode_; }

  // ---- commands
  bool CloseDefinition();
  void Aabn();
  // Reads a chosen file as "&Åbn..." does after its dialog.
  void AabnFil(const std::string& fil);
  void Gem();
  void GemSom();
  void Opret();
  void Luk();
  // Closing the window: false keeps it open.
  bool KanLukkes();
  void WriteProtect();
  void MakeCopy();
  // "&Udskriftsektioner" answered: the statements shown.
  void VisSektioner(bool indkomst, bool formue, bool kapital);
  void VisAlle();
  void SkjulAlle();

  // The popup's copy entries: empty captions hide them.
  struct TKopiMenu {
    std::string Sektion, Gruppe, Linier;
  };
  TKopiMenu KopiMenu();
  void KopierSektion();
  void KopierGruppe();
  void KopierLinier();

  // Drag and drop of outline items.
  bool KanTraekke(std::int32_t fra, std::int32_t til);
  bool Traek(std::int32_t fra, std::int32_t til);

  // The print codes offered in text fields: name and code text.
  std::vector<std::pair<std::string, std::string>> Koder() const;

  // For showing and printing: the statements not hidden (income, wealth, capital explanation).
  std::array<bool, 3> VisteOpgoerelser() const;

 private:
  bool Laes(const std::string& fil);
  void SetNy();
  void Bind(TRootNodeObj& rod) const;
  void Snapshot();
  void SaetCaption(const std::string& navn);
  std::string NavnDel() const;
  // Writes and retakes the snapshot; false after the writer's message.
  bool Skriv(const std::string& fil, const TRootNodeObj& rod);
  void HuskSkabelon();
  TBaseNodeObj* ValgtForaelder();
  // A section's definition to every sibling, or a group's to its sibling groups with the sum-only limit.
  void KopierTilSoeskende(bool grupper);

  std::string mappe_;
  TFilDialog aabnDialog_, gemDialog_;
  std::unique_ptr<TRootNodeObj> def_, snapshot_;
  std::string filNavn_, caption_;
  TCustOutLine outline_;
  TLeafObj* sideNode_ = nullptr;
};

}  // namespace quarel::accounting
