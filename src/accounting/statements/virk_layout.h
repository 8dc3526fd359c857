#pragma once
// The business printouts of a person (the VSO result schema, the VSO overview and the business accounts) and the
// section layouts they share with the business note of the income statement. A business printout writes straight
// into the output's section writer, which it borrows: it is never collected as a note.
//
// Row kinds of the printouts: 46 title, 47 one column heading, 48 two column headings, 49 text and amount 1,
// 50 text and both amounts, 51 total, 52 text only, 53 text only 1.0 cm high.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "accounting/calc/context.h"
#include "accounting/statements/stmt_spec.h"
#include "business/virk_rec.h"

namespace quarel::accounting {

// The type every business page carries.
inline constexpr std::uint8_t kVirkSpecType = 12;

// A business printout's layout, writing into a borrowed writer.
class TSpecVirkObj : public TBaseSpecObj {
 public:
  TSpecVirkObj(bool twoYears, print::THiPrintNT& writer);

  print::THiPrintNT& Out;  // borrowed: the output owns it before and after

  std::string GetSectionName(std::uint8_t rowKind) const override;
  bool DefineSections(std::uint8_t rowKind) override;
  bool Fill(TLeafObj&) override { return false; }

  // Kind 46: number and title; kinds 47 and 48: the two column headings.
  void WriteTextLine(std::uint8_t kind, const std::string& text1, const std::string& text2);
  // Kinds 49 to 53.
  void WriteAmountLine(std::uint8_t kind, const std::string& text, double amount1 = 0, double amount2 = 0);
  void BeginBlock();
  void EndBlock();
  void EndLastBlock();
  // The writer holds a body section.
  bool HarIndhold() const { return !Out.BodySections.empty(); }

  // A block heading: the column-header line (47, or 48 for two columns) and the title line in the order of
  // "SpecFlytOverskrift".
  void SkrivBlokOverskrift(const std::string& h1, const std::string& h2, const std::string& titel);
  void SkrivBlokOverskrift2Kol(const std::string& h1, const std::string& h2, const std::string& titel);
  // An item line (kind 49), written when always is set or the amount is not zero in whole kroner.
  void Linje(const std::string& text, double amount, bool always = false);
  // A total (kind 51); the Holmkant edition puts a blank title line before it.
  void Total(const std::string& text, double amount);
  // A blank title line.
  void BlankTitel() { WriteTextLine(46, " ", " "); }
  // The open customer's business data, nil when the business module's data may not be used.
  static const TAcctContext* VirkKontekst();
};

class TSpecVirkVSOResultatSkemaObj : public TSpecVirkObj {
 public:
  using TSpecVirkObj::TSpecVirkObj;
  bool Fill(TLeafObj&) override;
};

class TSpecVirkVSOOverblikObj : public TSpecVirkObj {
 public:
  using TSpecVirkObj::TSpecVirkObj;
  bool Fill(TLeafObj&) override;
};

class TSpecVirkRegnskabObj : public TSpecVirkObj {
 public:
  using TSpecVirkObj::TSpecVirkObj;
  bool Fill(TLeafObj&) override;
};

bool UdfyldVSOResultatSkema(TSpecVirkObj& spec);
bool UdfyldVSOOverblik(TSpecVirkObj& spec);
bool UdfyldVirksomhedsregnskab(TSpecVirkObj& spec);

// Not zero in whole kroner (halves away from zero).
bool ErAfrundetIkkeNul(double amount);
// The typography setting's value of kinds 46, 47, 48 and 51; "Linietype ikke håndteret" for another kind.
std::string HentVirkTypografiNavn(std::uint8_t kind);
// The captions of the tax corrections of the balance for SkatEgenKap3 to SkatEgenKap11.
const std::array<const char*, 9>& SkatEgenKapKorrektioner();
// The main figures' items after the interest, each when not zero: exchange-rate adjustment to the distributions of
// investment companies.
void SkrivHovedTalPoster(TSpecVirkObj& o, business::KonstVisning<business::HovedTalType> h);
// A whole amount with thousands points, never in exponent form.
std::string VirkBeloeb(double amount);

// Defines a business section named name laid out as kind like (46 to 53) unless it exists: amounts is the number of
// amount cells shown (0 to 2), maksimer whether "SpecMaksimerTekst" hides the indent cell. With "AdskilKolonner" every
// kind but 46 and 51 gets six cells, the amounts in cells 4 and 6.
void DefinerVirkSektion(print::THiPrintNT& writer, const std::string& name, std::uint8_t like, int amounts,
                        bool maksimer);
// The section of a kind like has six cells now.
bool VirkSeksCeller(std::uint8_t like);

}  // namespace quarel::accounting
