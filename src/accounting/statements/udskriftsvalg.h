#pragma once
// "Udskriftsvalg": the documents available and the ones chosen, in output order, and the fourteen print
// options, as a model. The chosen list is the customer's SelectedPrint (a standard text with the prefix
// "STD-" in the dialog, without it in the list); the options are Boolean settings of section "Print".

#include <array>
#include <span>
#include <string>
#include <vector>

#include "accounting/settings.h"
#include "accounting/statements/ud_final.h"
#include "base/obj_values.h"

namespace quarel::accounting {

struct TUdskriftsOption {
  const char* Kontrol;
  const char* Tekst;
  const char* Setting;
  bool Standard;
  int Hjaelp;
};
// The fourteen check boxes; the first twelve in " Udskriv ", the last two in " Grafisk print ".
std::span<const TUdskriftsOption> UdskriftsOptioner();

// The statement names for the persons the customer has (first and last person to handle).
std::vector<std::string> HentOpgoerelsesNavne(int foerste, int sidste);

class TUdskriftsvalgModel {
 public:
  TUdskriftsvalgModel(TSettingContainer& indstillinger, base::TObjStringList& valgte,
                      const base::TObjStringList* kundeTekster, TStandardMapper standardMapper, int foerste, int sidste,
                      std::vector<std::string> virkNavne = {});

  // Both lists and the options from the data.
  void FillDocumentList();
  std::vector<std::string> ListAll, ListPrint;
  std::vector<bool> Optioner;  // per UdskriftsOptioner()

  // The moves of the list buttons; positions into the list they move from. A blank entry stays.
  void Tilfoej(const std::vector<int>& valgte);
  void TilfoejAlle();
  void Fjern(const std::vector<int>& valgte);
  void FjernAlle();
  // Drag and drop: the entry fra of one list to position til of the other or the same (-1: the end).
  void Flyt(bool fraAll, int fra, bool tilAll, int til);

  bool KanUdskrive() const { return !ListPrint.empty(); }
  bool UdpunktMuligt() const;  // "Udskriv udpunkteret" only without graphic printing

  // The chosen list into SelectedPrint and the options into their settings.
  void SaveOptions();
  // The statements of the chosen list, for the persons the customer has.
  TOpgValg HentValgteOpgoerelser() const;

 private:
  std::vector<std::string> HentTekstNavne() const;
  static void FlytMellem(std::vector<std::string>& fra, std::vector<std::string>& til, std::vector<int> valgte);

  TSettingContainer& indstillinger_;
  base::TObjStringList& valgte_;
  const base::TObjStringList* kundeTekster_;
  TStandardMapper standardMapper_;
  int foerste_, sidste_;
  std::vector<std::string> virkNavne_;
};

}  // namespace quarel::accounting
