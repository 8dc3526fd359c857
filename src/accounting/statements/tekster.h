#pragma once
// The standard texts and work plans (one RTF file each in a folder beside the program, shared by all
// customers) and the customer's own (entries of the customer's lists), as the windows "Tekster" and
// "Arbejdsplan" manage them. Documents are edited in the user's word processor; the model only needs
// the call that edits a file and returns when editing ends.

#include <cstdint>
#include <functional>
#include <string>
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

// A standard document: its name (the file name before ".rtf") and its file.
struct TTekst {
  std::string Navn;
  std::string Fil;
  // Write protection is the file's write bits.
  bool IsReadOnly() const;
  void SetReadOnly(bool readOnly) const;
};

// Every "*.rtf" file of the folder (the ending in any letter case), sorted by name without regard to case.
// A name is the whole file name when the ending is not written ".rtf".
std::vector<TTekst> ListStandardTexts(const std::string& mappe);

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
  TTeksterModel(TDokumentArt art, std::string standardMappe, base::TObjStringList& kunde, std::string privatMappe,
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

  TDokumentArt art_;
  std::string standardMappe_;
  base::TObjStringList& kunde_;
  std::string privatMappe_;
  TRedigerFil rediger_;
  TUdfyldKoder koder_;
  std::vector<TTekst> standard_;
};

}  // namespace quarel::accounting
