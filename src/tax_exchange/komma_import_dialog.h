#pragma once
// What the comma-import dialog (TfImportK) and the error list of a failed automatic import
// (TVisImportFejl) do, without a screen: the windows in tax_exchange/windows only show these models.

#include <functional>
#include <string>

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_exchange {

inline constexpr int kImportKHjaelp = 54600;

// The comma-import dialog. Its defaults live in the shared settings file ([AutoImport] SeparatorTegn
// and Nulstildata).
class TfImportKModel {
 public:
  explicit TfImportKModel(std::string iniFil);

  // Whether the open customer may take a comma file: not while its figures come from the accounting
  // module, which is said to the user.
  static bool KanImportere();

  std::string FilNavn;
  std::string Separator;
  std::string TekstIndikator = "\"";
  bool Nulstil = true;

  // "Gem Opsætning": the separator's first character and the check box become the defaults.
  void GemOpsaetning() const;

  // "&Importér": false keeps the dialog open with the focus on Fokus ("edFilNavn", "edSepa", "edIndi");
  // true closes it, with or without an import. saetAendret marks the customer changed.
  bool Importer(tax_calc::Beregning& b, const std::string& kundefil, const std::function<void()>& saetAendret);
  std::string Fokus;

 private:
  std::string iniFil_;
};

// The error list window.
class TVisImportFejlModel {
 public:
  static constexpr int kLavHoejde = 236;
  static constexpr int kHoejHoejde = 480;

  TVisImportFejlModel(std::string logFil, std::string kommaFil);

  struct Knap {
    std::string tekst;
    int tag = 0;  // 0 shows, 1 hides
    bool aktiv = true;
  };
  Knap ImportLog{"&Vis importlog"};
  Knap KommaFil{"Vis &kommafil"};
  Knap Print{"&Print", 0, false};
  Knap Slet{"&Slet kommafil"};

  bool MemoSynlig = false;
  bool MemoAktiv = false;
  std::string MemoTekst;
  bool FilnavnSynlig = false;
  std::string Filnavn;  // the shown file's name, upper-cased

  int Hoejde() const { return MemoSynlig ? kHoejHoejde : kLavHoejde; }
  const std::string& LogFil() const { return logFil_; }
  const std::string& KommaFilNavn() const { return kommaFil_; }

  void ImportLogKlik();
  void KommaFilKlik();
  void SletKommaFilKlik();

 private:
  std::string logFil_;
  std::string kommaFil_;

  void Vis(Knap& denne, Knap& anden, const std::string& fil, const std::string& skjulTekst,
           const std::string& andenVisTekst);
  void Skjul();
};

}  // namespace quarel::tax_exchange
