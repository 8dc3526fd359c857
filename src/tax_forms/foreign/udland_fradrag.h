#pragma once
// The two small dialogs that specify a deduction field of a foreign-income component for one person:
// the standard deduction per day abroad (TfUdland5) and board or lodging abroad (TfUdland6). Each edits
// a clone of the field's lines and hands the person's part-year and full-year amounts back in the field
// block, in whole kroner with their sign. OK saves the open customer as it stands and marks it changed;
// the lines themselves reach the customer's file only when the foreign-income overview stores its record.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "customer_data/beloeb_blok.h"
#include "customer_data/linje_lister.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::tax_forms {

// What the two dialogs share: the clone, the block, the captions and the OK, cancel and reset rules.
class UdlandFradragDialog {
 public:
  virtual ~UdlandFradragDialog() = default;

  std::string Titel;
  std::string GruppeTekst;
  // The full-year amount is shown (a part-year person and a field with conversion).
  bool HelaarVist = false;
  // The edit to take the focus after a refused OK.
  std::string Fokus;
  // Saves the open customer without the master data; false when the file was not written (told).
  std::function<bool()> GemKundeData;
  std::function<void()> SetModified;

  double DelAar() const { return delAar_; }
  double HelAar() const { return helAar_; }

  // Leaving an edit: the amounts follow.
  virtual void Genberegn() = 0;
  // False when a required edit is blank ("Feltet skal udfyldes!") or the customer was not saved: the
  // dialog stays open with what was typed.
  bool Ok();
  // "Fortryd": 0 the dialog stays open (the changes were kept and their OK failed), 1 it closes with OK,
  // 2 with Cancel.
  int Fortryd();
  // "Nulstil data": true when the dialog closed with OK.
  bool Nulstil();
  bool HentSummer(customer_data::Blok48& blok) const;

 protected:
  void Start(customer_data::TSSpcFelt0Obj& liste, int halvLempelse, const std::string& suffiks, int person,
             const customer_data::Blok48& blok, bool delaar, int feltNr, const customer_data::StamdataRecType& sd);
  double Helaar(double delAar) const;
  virtual bool Udfyldt() = 0;
  virtual std::string Kontroltekster() const = 0;
  virtual void NulstilFelter() {}

  std::unique_ptr<customer_data::TSSpcFelt0Obj> linjer_;
  customer_data::TSSpcFelt0Obj* liste_ = nullptr;
  customer_data::Blok48 blok_{};
  customer_data::StamdataRecType sd_;
  int person_ = 1;
  int feltNr_ = 0;
  double delAar_ = 0, helAar_ = 0;
  bool nulstillet_ = false;
  std::string startTekster_;
};

// TfUdland5: days times an amount per day.
class StandardFradrag : public UdlandFradragDialog {
 public:
  std::string SpecTekst;
  std::string Dogn, BeloebPrDag;  // the edits as typed

  void Initialiser(customer_data::TSSpcFelt0Obj& liste, int halvLempelse, const std::string& suffiks, int person,
                   const customer_data::Blok48& blok, bool delaar, int feltNr, const customer_data::StamdataRecType& sd);
  void Genberegn() override;

 protected:
  bool Udfyldt() override;
  std::string Kontroltekster() const override { return Dogn + '\n' + BeloebPrDag; }
  void NulstilFelter() override { Dogn = BeloebPrDag = "0"; }
};

// TfUdland6: two lines of days times a daily rate in a foreign currency, at a rate per 100 units, less
// the employer's allowance. Kind 1 board, 2 lodging.
class KostBoligFradrag : public UdlandFradragDialog {
 public:
  std::string ArtTekst;
  std::string Dogn1, Dogn2, Sats1, Sats2, Valuta, Kurs, Godt;  // the edits as typed
  double Beloeb1 = 0, Beloeb2 = 0, IAlt = 0, DKSum = 0;

  void Initialiser(customer_data::TSSpcFelt0Obj& liste, int halvLempelse, const std::string& suffiks, int person,
                   const customer_data::Blok48& blok, bool delaar, int feltNr, const customer_data::StamdataRecType& sd,
                   int art);
  void Genberegn() override;

 protected:
  bool Udfyldt() override;
  std::string Kontroltekster() const override;

 private:
  void Beregn();
  int art_ = 1;
};

// Why an edit of the two dialogs cannot take the text as typed, in the grids' words; empty when it can (and
// for an edit that is no number).
std::string UdlandTastAfvisning(std::string_view felt, const std::string& tekst);

}  // namespace quarel::tax_forms
