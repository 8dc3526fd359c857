#pragma once
// The section classes of the three statements: the income statement (TIndOpg...), the wealth statement (TFor...) and
// the capital explanation (TKap...). Each adds a line number (LineNo, one byte after the base record) by which the
// builders find it with FindNode and by which it knows its standard caption; the statement tops add the person
// (signed 32 bits) and print the statement's title and column heads before their sections.

#include <cstdint>
#include <memory>
#include <string>

#include "accounting/statements/captions.h"
#include "accounting/statements/stmt_tree.h"

namespace quarel::accounting {

// The mechanical part of every statement class: its type id and its clone.
template <class Self, class Base, std::uint16_t Id>
class TStmtClass : public Base {
 public:
  static constexpr std::uint16_t kRegId = Id;
  TStmtClass() = default;
  explicit TStmtClass(base::TStrmDskObj& s) : Base(s) {}
  std::uint16_t GetRegId() const override { return Id; }
  std::unique_ptr<base::TObjBase> Clone() const override {
    auto copy = std::make_unique<Self>();
    this->CopyTo(*copy);
    return copy;
  }
};

using TCaptionFn = std::string (*)(std::uint8_t nr, std::uint8_t column);

// A section with a line number; its caption is Caption applied to the number.
template <TCaptionFn Caption>
class TNumberedNode : public TBaseNodeObj {
 public:
  std::uint8_t LineNo = 0;

  TNumberedNode() = default;
  explicit TNumberedNode(base::TStrmDskObj& s) : TBaseNodeObj(s) { LineNo = s.ReadU8(); }

  std::string GetDefaultText(std::int32_t column) override {
    return Caption(LineNo, static_cast<std::uint8_t>(column));
  }
  std::int32_t LineNumber() const override { return LineNo; }
  void CopyTo(base::TObjBase& dest) const override {
    TBaseNodeObj::CopyTo(dest);
    CastDest<TNumberedNode>(dest).LineNo = LineNo;
  }
  bool IsEqual(const base::TObjBase* other) const override {
    if (!TBaseNodeObj::IsEqual(other)) return false;
    if (static_cast<const TNumberedNode*>(other)->LineNo == LineNo) return true;
    NotEqualFound();
    return false;
  }
  void Save(base::TStrmDskObj& s) const override {
    TBaseNodeObj::Save(s);
    s.WriteU8(LineNo);
  }
};

// The first child of section that is a Family with the number; "<class>: Node "<nr>" not found" otherwise.
TBaseNodeObj& FindNodeOf(TBaseNodeObj& section, std::uint8_t nr, bool (*isFamily)(const TLeafObj&),
                         std::uint8_t (*lineNo)(const TLeafObj&));
template <class Family>
Family& FindNodeIn(TBaseNodeObj& section, std::uint8_t nr) {
  return static_cast<Family&>(FindNodeOf(
      section, nr, [](const TLeafObj& c) { return dynamic_cast<const Family*>(&c) != nullptr; },
      [](const TLeafObj& c) { return static_cast<const Family&>(c).LineNo; }));
}

// Captions with the column (the column is ignored by all but two).
namespace captions {
template <std::string (*F)(std::uint8_t)>
std::string Ignore(std::uint8_t nr, std::uint8_t) {
  return F(nr);
}
}  // namespace captions

// A statement top: the person and the statement's heading.
class TStatementTop : public TBaseNodeObj {
 public:
  TStatementTop();
  explicit TStatementTop(base::TStrmDskObj& s);

  std::int32_t Person = -1;

  // Index 0 reads as 1: the title; 2 "Spec."; 4 and 5 the years.
  std::string GetDefaultText(std::int32_t column) override;
  // The heading (title and column heads), then the children.
  bool Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) override;

  void CopyTo(base::TObjBase& dest) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;

 protected:
  // 0 income statement, 1 wealth statement, 2 capital explanation.
  virtual std::uint8_t Part() const = 0;
};

// Defines a class with a line number given to its constructor (0 when none is given).
#define QUAREL_STMT_GIVEN(Name, Base, Id)                                  \
  class Name : public TStmtClass<Name, Base, Id> {                         \
   public:                                                                 \
    explicit Name(std::uint8_t lineNo = 0) { this->LineNo = lineNo; }      \
    explicit Name(base::TStrmDskObj& s) : TStmtClass<Name, Base, Id>(s) {} \
  }
// Defines a section class with a fixed line number whose children are Family.
#define QUAREL_STMT_FIXED(Name, Base, Id, Nr, Family)                           \
  class Name : public TStmtClass<Name, Base, Id> {                              \
   public:                                                                      \
    Name() { this->LineNo = Nr; }                                               \
    explicit Name(base::TStrmDskObj& s) : TStmtClass<Name, Base, Id>(s) {}      \
    Family& FindNode(std::uint8_t nr) { return FindNodeIn<Family>(*this, nr); } \
  }

// ---- income statement

using TIndOpgFamily = TNumberedNode<captions::Ignore<HentIndOpgOverskrift>>;
using TIndPerFamily = TNumberedNode<captions::Ignore<HentIndPerTekst>>;
using TIndPerIndFamily = TNumberedNode<captions::Ignore<HentIndPerIndTekst>>;
using TIndPerFraFamily = TNumberedNode<captions::Ignore<HentIndPerFraTekst>>;
using TIndLigFamily = TNumberedNode<captions::Ignore<HentIndLigTekst>>;
using TIndKaIFamily = TNumberedNode<captions::Ignore<HentIndKaITekst>>;
using TIndKaIEjdFamily = TNumberedNode<captions::Ignore<HentIndKaIEjdTekst>>;
using TIndKaIRenteIFamily = TNumberedNode<captions::Ignore<HentIndKaIRenteITekst>>;
using TIndKaIRenteUFamily = TNumberedNode<captions::Ignore<HentIndKaIRenteUTekst>>;
using TIndKaIAnpFamily = TNumberedNode<captions::Ignore<HentIndKaIAnpTekst>>;
using TIndAktFamily = TNumberedNode<captions::Ignore<HentIndAktTekst>>;

class TIndOpgNodeObj : public TStmtClass<TIndOpgNodeObj, TIndOpgFamily, 12046> {
 public:
  TIndOpgNodeObj() = default;
  explicit TIndOpgNodeObj(base::TStrmDskObj& s) : TStmtClass(s) {}
};
QUAREL_STMT_GIVEN(TIndOpgLeafObj, TIndOpgNodeObj, 12048);

class TIndPerLeafObj : public TStmtClass<TIndPerLeafObj, TIndPerFamily, 12051> {
 public:
  explicit TIndPerLeafObj(std::uint8_t lineNo = 0) { LineNo = lineNo; }
  explicit TIndPerLeafObj(base::TStrmDskObj& s) : TStmtClass(s) {}
};
// Before definition version 130 line 4 is dropped and the later numbers move down.
class TIndPerIndLeafObj : public TStmtClass<TIndPerIndLeafObj, TIndPerIndFamily, 12081> {
 public:
  explicit TIndPerIndLeafObj(std::uint8_t lineNo = 0) { LineNo = lineNo; }
  explicit TIndPerIndLeafObj(base::TStrmDskObj& s);
};
QUAREL_STMT_GIVEN(TIndPerFraLeafObj, TIndPerFraFamily, 12086);
// Before version 145 line 8 is dropped and the later numbers move down; then before 185 line 9 likewise.
class TIndLigLeafObj : public TStmtClass<TIndLigLeafObj, TIndLigFamily, 12056> {
 public:
  explicit TIndLigLeafObj(std::uint8_t lineNo = 0) { LineNo = lineNo; }
  explicit TIndLigLeafObj(base::TStrmDskObj& s);
};
QUAREL_STMT_GIVEN(TIndKaILeafObj, TIndKaIFamily, 12061);
QUAREL_STMT_GIVEN(TIndKaIEjdLeafObj, TIndKaIEjdFamily, 12066);
QUAREL_STMT_GIVEN(TIndKaIRenteILeafObj, TIndKaIRenteIFamily, 12069);
QUAREL_STMT_GIVEN(TIndKaIRenteULeafObj, TIndKaIRenteUFamily, 12071);
QUAREL_STMT_GIVEN(TIndKaIAnpLeafObj, TIndKaIAnpFamily, 12073);
QUAREL_STMT_GIVEN(TIndAktLeafObj, TIndAktFamily, 12096);

QUAREL_STMT_FIXED(TIndPerNodeObj, TIndOpgNodeObj, 12050, 0, TIndPerLeafObj);
QUAREL_STMT_FIXED(TIndKaINodeObj, TIndOpgNodeObj, 12060, 1, TIndKaILeafObj);
QUAREL_STMT_FIXED(TIndLigNodeObj, TIndOpgNodeObj, 12055, 2, TIndLigLeafObj);
class TIndVirNodeObj : public TStmtClass<TIndVirNodeObj, TIndOpgNodeObj, 12090> {
 public:
  TIndVirNodeObj() { LineNo = 4; }
  explicit TIndVirNodeObj(base::TStrmDskObj& s) : TStmtClass(s) {}
};
QUAREL_STMT_FIXED(TIndAktNodeObj, TIndOpgNodeObj, 12095, 5, TIndAktLeafObj);
QUAREL_STMT_FIXED(TIndPerIndNodeObj, TIndPerLeafObj, 12080, 0, TIndPerIndLeafObj);
QUAREL_STMT_FIXED(TIndPerFraNodeObj, TIndPerLeafObj, 12085, 1, TIndPerFraLeafObj);
QUAREL_STMT_FIXED(TIndKaIEjdNodeObj, TIndKaILeafObj, 12065, 1, TIndKaIEjdLeafObj);
QUAREL_STMT_FIXED(TIndKaIRenteINodeObj, TIndKaILeafObj, 12068, 3, TIndKaIRenteILeafObj);
QUAREL_STMT_FIXED(TIndKaIAnpNodeObj, TIndKaILeafObj, 12072, 5, TIndKaIAnpLeafObj);
QUAREL_STMT_FIXED(TIndKaIRenteUNodeObj, TIndKaILeafObj, 12070, 8, TIndKaIRenteULeafObj);

class TIndOpgObj : public TStmtClass<TIndOpgObj, TStatementTop, 12045> {
 public:
  TIndOpgObj() = default;
  explicit TIndOpgObj(base::TStrmDskObj& s) : TStmtClass(s) {}
  TIndOpgNodeObj& FindNode(std::uint8_t nr) { return FindNodeIn<TIndOpgNodeObj>(*this, nr); }

 protected:
  std::uint8_t Part() const override { return 0; }
};

// ---- wealth statement

inline std::string ForOpgCaption(std::uint8_t nr, std::uint8_t column) { return HentForOpgTekst(nr, column); }
inline std::string ForPassivCaption(std::uint8_t nr, std::uint8_t column) { return HentForPassivTekst(nr, column); }
using TForOpgFamily = TNumberedNode<ForOpgCaption>;
using TForPassivFamily = TNumberedNode<ForPassivCaption>;
using TForAktivFamily = TNumberedNode<captions::Ignore<HentForAktivTekst>>;
using TForEgenkapFamily = TNumberedNode<captions::Ignore<HentForEgenkapTekst>>;
using TForHensatFamily = TNumberedNode<captions::Ignore<HentForHensatTekst>>;
using TForGaldFamily = TNumberedNode<captions::Ignore<HentForGaldTekst>>;

class TForOpgNodeObj : public TStmtClass<TForOpgNodeObj, TForOpgFamily, 12101> {
 public:
  TForOpgNodeObj() = default;
  explicit TForOpgNodeObj(base::TStrmDskObj& s) : TStmtClass(s) {}
};
QUAREL_STMT_GIVEN(TForLeafObj, TForOpgNodeObj, 12105);
QUAREL_STMT_GIVEN(TForAktivLeafObj, TForAktivFamily, 12115);
class TForPassivLeafObj : public TStmtClass<TForPassivLeafObj, TForPassivFamily, 12125> {
 public:
  TForPassivLeafObj() = default;
  explicit TForPassivLeafObj(base::TStrmDskObj& s) : TStmtClass(s) {}
};
QUAREL_STMT_GIVEN(TForEgenkapLeafObj, TForEgenkapFamily, 12165);
// Always line 0.
class TForHensatLeafObj : public TStmtClass<TForHensatLeafObj, TForHensatFamily, 12175> {
 public:
  explicit TForHensatLeafObj(std::uint8_t = 0) {}
  explicit TForHensatLeafObj(base::TStrmDskObj& s) : TStmtClass(s) {}
};
QUAREL_STMT_GIVEN(TForGaldLeafObj, TForGaldFamily, 12155);

QUAREL_STMT_FIXED(TForAktivNodeObj, TForOpgNodeObj, 12110, 0, TForAktivLeafObj);
QUAREL_STMT_FIXED(TForPassivNodeObj, TForOpgNodeObj, 12120, 1, TForPassivLeafObj);
QUAREL_STMT_FIXED(TForEgenkapNodeObj, TForPassivLeafObj, 12160, 0, TForEgenkapLeafObj);

// The provisions section stores its number twice. Definitions up to version 120 lack the second byte: their section
// gets one hidden provision line.
class TForHensatNodeObj : public TStmtClass<TForHensatNodeObj, TForPassivLeafObj, 12170> {
 public:
  TForHensatNodeObj() { LineNo = 2; }
  explicit TForHensatNodeObj(base::TStrmDskObj& s);
  TForHensatLeafObj& FindNode(std::uint8_t nr) { return FindNodeIn<TForHensatLeafObj>(*this, nr); }
  void Save(base::TStrmDskObj& s) const override;
};
class TForGaldNodeObj : public TStmtClass<TForGaldNodeObj, TForPassivLeafObj, 12150> {
 public:
  TForGaldNodeObj() { LineNo = 1; }
  explicit TForGaldNodeObj(base::TStrmDskObj& s);
  TForGaldLeafObj& FindNode(std::uint8_t nr) { return FindNodeIn<TForGaldLeafObj>(*this, nr); }
  void Save(base::TStrmDskObj& s) const override;
};

class TForOpgObj : public TStmtClass<TForOpgObj, TStatementTop, 12100> {
 public:
  TForOpgObj() = default;
  explicit TForOpgObj(base::TStrmDskObj& s) : TStmtClass(s) {}
  TForOpgNodeObj& FindNode(std::uint8_t nr) { return FindNodeIn<TForOpgNodeObj>(*this, nr); }

 protected:
  std::uint8_t Part() const override { return 1; }
};

// ---- capital explanation

using TKapForFamily = TNumberedNode<captions::Ignore<HentKapForTekst>>;
using TKapIndFamily = TNumberedNode<captions::Ignore<HentKapIndTekst>>;
using TKapIndSkatFamily = TNumberedNode<captions::Ignore<HentKapIndSkatTekst>>;
using TKapIndForbrugFamily = TNumberedNode<captions::Ignore<HentKapIndForbrugTekst>>;

class TKapForNodeObj : public TStmtClass<TKapForNodeObj, TKapForFamily, 12210> {
 public:
  TKapForNodeObj() = default;
  explicit TKapForNodeObj(base::TStrmDskObj& s) : TStmtClass(s) {}
};
// Up to version 135 "EGENKAPITAL ULTIMO" (4) becomes a group that prints its sum only.
class TKapForLeafObj : public TStmtClass<TKapForLeafObj, TKapForNodeObj, 12211> {
 public:
  explicit TKapForLeafObj(std::uint8_t lineNo = 0) { LineNo = lineNo; }
  explicit TKapForLeafObj(base::TStrmDskObj& s);
};
QUAREL_STMT_GIVEN(TKapIndLeafObj, TKapIndFamily, 12220);
QUAREL_STMT_GIVEN(TKapIndSkatLeafObj, TKapIndSkatFamily, 12226);
QUAREL_STMT_GIVEN(TKapIndForbrugLeafObj, TKapIndForbrugFamily, 12231);
QUAREL_STMT_FIXED(TKapIndNodeObj, TKapForNodeObj, 12215, 3, TKapIndLeafObj);
QUAREL_STMT_FIXED(TKapIndForbrugNodeObj, TKapIndLeafObj, 12230, 3, TKapIndForbrugLeafObj);

// The personal taxes of the two persons: a person's name heading is left out when the other has nothing to print.
class TKapIndSkatNodeObj : public TStmtClass<TKapIndSkatNodeObj, TKapIndLeafObj, 12225> {
 public:
  TKapIndSkatNodeObj() { LineNo = 1; }
  explicit TKapIndSkatNodeObj(base::TStrmDskObj& s) : TStmtClass(s) {}
  TKapIndSkatLeafObj& FindNode(std::uint8_t nr) { return FindNodeIn<TKapIndSkatLeafObj>(*this, nr); }
  bool Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) override;
};

// Prints with the setting "ExYearKap" in place of the root's ExYear.
class TKapForObj : public TStmtClass<TKapForObj, TStatementTop, 12200> {
 public:
  TKapForObj() = default;
  explicit TKapForObj(base::TStrmDskObj& s) : TStmtClass(s) {}
  TKapForNodeObj& FindNode(std::uint8_t nr) { return FindNodeIn<TKapForNodeObj>(*this, nr); }
  bool Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) override;

 protected:
  std::uint8_t Part() const override { return 2; }
};

#undef QUAREL_STMT_GIVEN
#undef QUAREL_STMT_FIXED

// The default shapes of the three statements.
std::unique_ptr<TIndOpgObj> DefaultIncomeStatement();
std::unique_ptr<TForOpgObj> DefaultWealthStatement();
std::unique_ptr<TKapForObj> DefaultCapitalExplanation();

}  // namespace quarel::accounting
