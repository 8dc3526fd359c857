#pragma once
// The standard texts and work plans (one RTF file each, shared by all customers) and the customer's own (entries of
// the customer's lists), as the windows "Tekster" and "Arbejdsplan" manage them. The standard documents are the
// user's own, in the user's data, and those in the folder beside the program: the delivered ones and what an
// earlier installation wrote there. The program's folder is only read, since an installed program cannot write
// there: a new document and every change to a delivered one go into the user's folder, where the user's copy then
// stands in the delivered one's place. Documents are edited in the user's word processor; the model only needs the
// call that edits a file and returns when editing ends.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/obj_values.h"

namespace quarel::accounting {

enum class TDokumentArt : std::uint8_t { Tekst, Arbejdsplan };

// The words that differ between the two windows.
struct TDokumentTekster {
  const char* Titel;
  const char* StandardFane;
  const char* KundeFane;
  const char* StandardGruppe;
  const char* KundeGruppe;
  const char* StandardHint;
  const char* NavnPrompt;
  const char* SletBeskyttet;  // %s: the name
  const char* Overskriv;
  const char* Aaben;
  int HelpContext;
  int VisTag, OpretTag, SletTag;
};
const TDokumentTekster& DokumentTekster(TDokumentArt art);

// Where the standard documents of a kind lie: the user's own folder, where new and changed ones are written, and
// the program's folder, whose documents count where the user's folder has none of the name. A single folder is the
// user's own.
struct TStandardMapper {
  TStandardMapper(std::string egen = {}, std::string leveret = {})  // NOLINT: a folder is the user's own
      : Egen(std::move(egen)), Leveret(std::move(leveret)) {}
  std::string Egen;
  std::string Leveret;
};

// A standard document: its name (the file name before ".rtf") and its file.
struct TTekst {
  std::string Navn;
  std::string Fil;
  bool Leveret = false;  // the file lies in the program's folder
  // Write protection is the file's write bits.
  bool IsReadOnly() const;
  void SetReadOnly(bool readOnly) const;
};

// Every "*.rtf" file of the user's folder and those of the program's folder whose name the user's has not (names
// compared without regard to case; the ending in any letter case), sorted by name without regard to case. A name is
// the whole file name when the ending is not written ".rtf".
std::vector<TTekst> ListStandardTexts(const TStandardMapper& mapper);

// A name that can be part of a file name: not empty, no "/", "\" or control character, not "." or "..".
bool ErGyldigtDokumentnavn(const std::string& navn);
// The name of the private file a customer document is edited as: "/", "\" and control characters become
// "_", and ".rtf" follows.
std::string PrivatFilnavn(const std::string& navn);

// The print codes of the open customer (person 0: both) replaced in an RTF text, the values as RTF.
std::string UdfyldKoderRTF(const std::string& tekst, int person);

// Edits the file in the word processor and returns when editing has ended; false when nothing was started.
using TRedigerFil = std::function<bool(const std::string& fil)>;
// Fills the print codes of a customer's document (the work plans') for both persons.
using TUdfyldKoder = std::function<std::string(const std::string& tekst)>;

class TTeksterModel {
 public:
  // kunde: the customer's TeksterList or ArbejdsplanList (not owned); privatMappe: a folder of this run's
  // own where customer documents are edited.
  TTeksterModel(TDokumentArt art, TStandardMapper standardMapper, base::TObjStringList& kunde, std::string privatMappe,
                TRedigerFil rediger, TUdfyldKoder koder = {});

  const TDokumentTekster& Tekster() const { return DokumentTekster(art_); }

  // ---- the standard tab
  void FyldStandard();
  const std::vector<TTekst>& Standard() const { return standard_; }
  std::vector<int> ValgteStandard;  // positions in Standard(), in list order

  enum class TBeskyttelse { IntetValgt, Ingen, Alle, Nogle };
  TBeskyttelse Skrivebeskyttelse() const;
  // None of the selected read-only: all become read-only; otherwise all writable.
  void SkiftSkrivebeskyttelse();

  bool KanStdVis() const { return ValgteStandard.size() == 1; }
  bool KanStdSlet() const { return !ValgteStandard.empty(); }
  void StdVis();
  // False when nothing was made (empty, known or unusable name; the last is told).
  bool StdOpret(const std::string& navn);
  void StdSlet();
  void StdTilKunde();

  // ---- the customer tab
  std::vector<std::string> KundeNavne() const;
  std::vector<int> ValgteKunde;
  bool KanKundeVis() const { return ValgteKunde.size() == 1; }
  bool KanKundeSlet() const { return !ValgteKunde.empty(); }
  bool KanKundeOpret() const { return !ValgteStandard.empty(); }
  void KundeVis();
  bool KundeOpret(const std::string& navn);
  void KundeSlet();

 private:
  // Edits text as a private file; false (the text unchanged) when the file could not be made or read
  // back, each told.
  bool RedigerKundetekst(const std::string& navn, std::string& tekst);
  std::vector<TTekst> Valgte() const;
  // The selected standard document at position i as the user's own: a delivered one is first copied into the
  // user's folder, which then lists the copy. False, told, when the copy could not be made.
  bool GoerTilEgen(int i);

  TDokumentArt art_;
  TStandardMapper mapper_;
  base::TObjStringList& kunde_;
  std::string privatMappe_;
  TRedigerFil rediger_;
  TUdfyldKoder koder_;
  std::vector<TTekst> standard_;
};

}  // namespace quarel::accounting
