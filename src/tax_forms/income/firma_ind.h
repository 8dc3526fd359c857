#pragma once
// "Indtastning af virksomhedsbeløb" (kind 9, check area 4): the business part of the return on the one
// input-window model. Four pages: business amounts, the business schemes (VSO/KAO/PSL), the other
// schemes, and the accounts information of one business sheet at a time.
//
// The scheme of each person opens the rows it allows and, when it changes, clears the amounts of the
// schemes not chosen (asking first where there are any). Page 4 shows the sheet work record of the work
// areas; the sheet it holds is the current one, and the write-back carries the record into that sheet's
// object. Sub-questions on page 4 follow their question: a "Nej" to 603 clears and closes 1604 to 3604,
// anything but "Ja" to 607 clears and closes 1608 to 4608, 1609, 2609 and 1612 to 3612, and an amount
// of 676 that rounds to 0 clears and closes 1676 to 4676.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "tax_forms/input/input_vindue.h"

namespace quarel::tax_forms {

inline constexpr int kFirmaSider = 4;
inline constexpr int kFirmaKapacitet = 57;

// The scheme choice of key 184: index 0 VSO, 1 KAO, 2 PSL; the flat tax record keeps index + 1.
inline constexpr const char* kNulstilKAO =
    "Der er tidligere indtastet i et eller flere af felterne 205, 226, 227, 440 og 445. Ønskes disse nulstillet?";
inline constexpr const char* kFjernAfhaengighed = "Er det OK ikke længere at anvende tal fra Virksomhedsmodulet?";
inline constexpr const char* kVirksomhedsmodulIkkeFundet = "Virksomhedsmodulet er ikke fundet!";
// The question before the scheme of a person deceased with an undivided estate changes, around the list
// of the six fields.
inline constexpr const char* kOrdningBoFoer = "Der er tidligere indtastet i et eller flere af felterne ";
inline constexpr const char* kOrdningBoEfter =
    "\r\nNår der ændres på valget VSO/KAO/PSL skal helårsomregningen af disse ændres.\r\nØnskes valget af ordning "
    "ændret?";
inline constexpr const char* kNulstilVSO =
    "Der er tidligere indtastet i et eller flere af felterne 431, 432, 434, 895, 280, 948 og 960. Ønskes disse "
    "nulstillet?";

class FirmaInd {
 public:
  FirmaInd(tax_calc::Beregning& b, VindueMiljoe miljoe, std::uint8_t layout);
  ~FirmaInd();
  FirmaInd(const FirmaInd&) = delete;
  FirmaInd& operator=(const FirmaInd&) = delete;

  InputVindue& Model() { return *model_; }
  const InputVindue& Model() const { return *model_; }
  // The window takes the model over; this object keeps working on it and must not outlive it.
  std::unique_ptr<InputVindue> FrigivModel() { return std::move(eget_); }

  // Makes sure the customer has a business sheet, loads the first into the sheet work record and builds
  // the pages; false when the screen texts are missing (the window is not created).
  bool Opret();

  // ---- business sheets (0-based)
  int AntalRegnskaber() const;
  int AktueltRegnskab() const { return regnskab_; }
  // The tab captions "1", "2", ...
  std::string FaneTekst(int nr) const { return std::to_string(nr + 1); }
  // The pending change is taken in, the sheet becomes current and page 4 shows it.
  void VaelgRegnskab(int nr);
  void Naeste();   // "&Næste", from the last to the first
  void Forrige();  // "&Forrige", from the first to the last
  void Indsaet();  // "&Indsæt": a new sheet at the end, selected
  // "&Slet": the current sheet goes without a question; the list is never left empty.
  void Slet();

  // The model chose another sheet itself (a failed check of that sheet): the window's tabs follow.
  std::function<void()> OnRegnskabSkiftet;

  // The SE numbers of the current sheet as shown in row 602 (mask "99-99-99-99").
  const std::string& SENummer(int person) const { return se_.at(static_cast<std::size_t>(person - 1)); }
  void SaetSENummer(int person, const std::string& nummer);

  // ---- business schemes
  // The rows of page 2 that the person's scheme allows open, the others closed.
  void SaetOrdningsLaas(int person);
  // Closes or opens the person's cells of the row of the key.
  void LaasRaekke(std::int16_t noegle, bool laas, int person);
  // The person's new scheme stands: the amounts of the schemes not chosen are cleared (after asking when
  // there are any, unless udenSpoergsmaal). False when the user kept them; the previous scheme is back.
  bool SkiftOrdning(int person, std::uint8_t forrige, bool udenSpoergsmaal);

  // The scheme of a person deceased with an undivided estate changed from forrige: with amounts in 237,
  // 213, 488, 440, 431 or 432 the user is asked; Yes computes their whole-year values again for the new
  // scheme, No puts the previous scheme back (false). Other persons are not asked (true).
  bool AendrOrdningBo(int person, std::uint8_t forrige);
  // Foreign income follows the changed amounts: computed again while the customer's foreign-income data
  // still hold something for the persons, otherwise cleared and switched off.
  void GenberegnUdland();

  // ---- page 4
  // Enter on the last row of page 4: the next sheet when one follows (true); false on the last sheet.
  bool SidsteRaekkeNaaet();
  // The locks of the sub-questions of the current sheet for the person, as the data stand.
  void Side4Laase(int person);

  // The write-back of the main window's save: the pages and the sheet work record into the sheet.
  void SkrivTilbage();

  // Whether the customer's business fields come from the business module.
  bool Virksomhedskobling() const;

  // ---- the business module's link
  // What the program does for the start: its launch of the module lives with the main window.
  struct Modulforbindelse {
    // The business module program is in the program folder.
    std::function<bool()> ProgramFindes;
    // The main window is ready and has saved the customer; a refusal has been told the user.
    std::function<bool()> KlarTilModulstart;
    // Runs the module on the customer's file and reloads the customer. True only when the module ran
    // (it ended with 0); aendret then holds the reloaded customer's changes byte. A failed run has been
    // told the user.
    std::function<bool(std::uint8_t& aendret)> Start;
    // The business values taken as they were when the module returned with its disposition done.
    std::function<void()> GemPersonSnapshot;
    // The main menu's item "Fjern afhængighed af Virksomhedsmodul" shown or hidden.
    std::function<void(bool)> VisFjernMenu;
  };
  Modulforbindelse Modul;
  // Starts the business module for the customer; aendret is the main window's changed flag, in and out.
  // Only a run links the customer, removes the part-year line items of the fields the module fills and
  // closes those fields; a refused or failed start leaves the link, the changes byte and the flag as
  // they were.
  void StartVirksomhedsmodul(bool& aendret);
  // "Er det OK ikke længere at anvende tal fra Virksomhedsmodulet?": Yes ends the link (the disposition
  // counts as done) and the schemes not chosen are cleared without a question. True when it ended.
  bool FjernAfhaengighed();

 private:
  struct Tilstand;
  void HentSide4();
  void GemSide4();
  void LaasGruppe(std::initializer_list<std::int16_t> noegler, bool laas, int person);
  void EfterHentData();
  // The pages built anew from the reloaded customer.
  void Genopbyg();
  bool VedAendring(int side, int raekke, int kolonne);

  tax_calc::Beregning& b_;
  std::unique_ptr<InputVindue> eget_;
  InputVindue* model_ = nullptr;
  int regnskab_ = 0;
  std::array<std::string, 2> se_{};
};

}  // namespace quarel::tax_forms
