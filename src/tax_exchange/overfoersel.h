#pragma once
// The transfers from the customer's files of the two earlier income years (2013 and 2012) through the
// conversion library: the dialogs' models TfImport (with the customer list) and TfImportNy (without),
// the transfer object TOverfoersel, and the customer's transfer list (block OVERFOERSEL), which records
// the earlier-year file of each successful transfer.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quarel::tax_exchange {

inline constexpr int kSidsteAar = 2013;
inline constexpr int kForrigeAar = 2012;

// The customer's file of an earlier year: folder/year/customer number.<last digit of the year>D<løbenummer>.
std::string TidligereAarsKundefil(const std::string& dataSti, int aar, const std::string& kundeNr,
                                  const std::string& loebenr);

// Whether fil can stand for the year: it exists, its extension's year digit is the year's last digit, its
// master data can be read, and a set start of person 1's tax liability lies in that year's decade (a
// start late in a decade can belong to a file of the next decade's first year).
bool ErGyldigTidligereFil(const std::string& fil, int aar);

// Records a successful transfer from fil in the transfer list of kundefil: 2012 in ForrigeAar, 2013 in
// SidsteAar and SidsteSkat. A failed write restores the customer file from its backup and asks for a
// restart ("Fejl ved skrivning af data. Genstart programmet."); false then.
bool RegistrerOverfoersel(const std::string& kundefil, int aar, const std::string& fil);

// "Overfør fra tidligere indkomstår" with the customer list in use.
class TfImportModel {
 public:
  static constexpr int kHjaelp = 600;
  // The column headings hold "ffff" and "ssss" for the two years.
  std::string ForrigeAarOverskrift = "ffff";
  std::string SidsteAarOverskrift = "ssss";

  std::string KundeNr;
  std::string LoebeNr = "1";
  bool ForskudForrigeAar = true;
  bool ForskudSidsteAar = false;
  bool EjendomSidsteAar = true;
  bool AlleIndkomster = false;

  void Forbered(const std::string& forrigeAar, const std::string& sidsteAar, const std::string& kundeNr);

  // The check boxes' clicks, after the box has taken its new state.
  void ForskudForrigeAarKlik();
  void ForskudSidsteAarKlik();
  void EjendomSidsteAarKlik();
  void AlleIndkomsterKlik();
  bool OverfoerAktiv() const { return ForskudForrigeAar || ForskudSidsteAar || EjendomSidsteAar || AlleIndkomster; }

  // "&Overfør": true closes the dialog; false shows the error and puts the focus on Fokus ("edLbNr",
  // "edKuNr").
  bool Overfoer();
  std::string Fokus;

  // The earlier-year files of the customer number (its text before the first ".") and the løbenummer.
  std::string FilNavn2012(const std::string& dataSti) const;
  std::string FilNavn2013(const std::string& dataSti) const;

 private:
  std::string forrige_ = "2012", sidste_ = "2013";
  std::string FilNavn(const std::string& dataSti, const std::string& aar) const;
};

// "Overfør fra tidligere indkomstår" without the customer list: the two files chosen by the user.
class TfImportNyModel {
 public:
  bool IndkomstForrige = true;
  bool IndkomstSidste = false;
  bool Ejendomme = true;
  bool Ureguleret = false;
  std::string FilForrige;
  std::string FilSidste;

  // The transfer list of the customer file gives the two fields; the state of "&Overfør" follows.
  void Forbered(const std::string& kundefil);

  void IndkomstForrigeKlik();
  void IndkomstSidsteKlik();
  void EjendommeKlik();
  void UreguleretKlik();
  // After every click, browse or change of a file field.
  void OpdaterOverfoer();
  bool OverfoerAktiv = true;
};

// What the transfer object needs of the program around it.
struct OverfoerselMiljoe {
  std::string kundefil;   // the open customer's file, full path
  std::string dataSti;    // the data folder (DataSti)
  std::string initialer;  // the operator's initials
  bool brugKundeliste = false;
  // The customer file is a temporary one, or its data are changed and not saved.
  std::function<bool()> ikkeGemt;
  // With the customer list: the løbenummer of one of the customer's 2013 files (bare names); empty when
  // the user cancels. art 3 the ordinary losses, 2 the source-limited ones.
  std::function<std::string(const std::vector<std::string>& filer, int art)> vaelgLoebenummer;
  // Without the customer list: the open dialog with preview for last year only, from start; empty when
  // cancelled.
  std::function<std::string(const std::string& start)> vaelgSidsteAarsFil;
  // After a loss transfer: the tax data of the file read into the flat record, the customer marked changed.
  std::function<void()> genindlaesSkatteData;
};

// The transfers the program runs outside the transfer dialogs. The library is loaded on a transfer's
// first call and released when the object goes.
class TOverfoersel {
 public:
  explicit TOverfoersel(OverfoerselMiljoe miljoe);
  ~TOverfoersel();
  TOverfoersel(const TOverfoersel&) = delete;
  TOverfoersel& operator=(const TOverfoersel&) = delete;

  // Last year's data of the open customer, without asking ("/Z=33"): the whole record with master data,
  // then all properties, whatever the first answered. True when both answered true.
  bool OverfoerFraSidsteAar();
  // The properties of kilde into destination when kilde holds one; recorded in destination's list.
  bool OverfoerFraAar(const std::string& initialer, int aar, const std::string& destination,
                      const std::string& kilde, bool& fejl);
  // The losses of 2013: art 0 the ordinary losses, 1 the source-limited ones.
  bool OverfoerUudnyttedeUnderskud(int art);

 private:
  bool Klar();
  std::string UnderskudsKilde(int art);

  OverfoerselMiljoe m_;
  bool indlaest_ = false;
};

}  // namespace quarel::tax_exchange
