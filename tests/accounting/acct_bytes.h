#pragma once
// The stored records of the accounting classes written byte by byte from their layouts, with the version
// conditions spelled out as the layouts give them, for the tests to read and to compare saved bytes with.
// Texts are given as Windows-1252 bytes. v is the block version being read (LoadVersion).

#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "accounting/acct_globals.h"
#include "accounting/field_schema.h"
#include "base/strm_dsk.h"

namespace quarel::accounting::testbytes {

std::string U8(int v);
std::string U16(int v);
std::string I32(std::int64_t v);
std::string D(double v);
// The first n of the values, 8 bytes each.
std::string Cols(const std::vector<double>& values, std::size_t n);
// A TObjString record (112).
std::string Text(const std::string& bytes);
// A TObjList record (105) of the given item records.
std::string List(const std::vector<std::string>& records = {});
// A TObjStringList record (111): each entry a text and an attached text (a TObjNil record when empty).
std::string StringList(const std::vector<std::pair<std::string, std::string>>& entries = {});

// Versions 100, 110 and 115: the oldest three, where several fields are absent.
bool Oldest(int v);

// The fields of the item base after its RegId.
struct Basis {
  int bilagNr = 0;
  std::string note = StringList();
  int noteBool = 0;
  int transfered = 0;
  int finished = 0;
};
std::string BasisFields(int v, const Basis& b = {});

// A whole record (RegId and fields) of each class.
std::string BasisRecord(int v, const Basis& b = {});
// Standard settings but the conversion method.
std::string DelAarRecord(int v, int omregnMetode = 1);

struct Korrektion {
  Basis basis{};
  std::string tekst{};
  int vurdPrin = 1;
  int fraQVAnl = 0;
  std::vector<double> p1Tal{0, 0}, p2Tal{0, 0};
};
std::string KorrektionRecord(int v, const Korrektion& k = {});

struct ExAarTal {
  int transfered = 0;
  std::array<std::array<double, 2>, 54> tal{};
  std::string reserved = std::string(7152, '\0');
};
std::string ExAarTalRecord(int v, const ExAarTal& e = {});

struct VirkTal {
  Basis basis{};
  std::string tekst{};
  int andel1 = 100, princip = 1, vurdPrin1 = 1, vurdPrin2 = 1, virkStatus = 1;
  std::int32_t seNr = 0;
  std::array<std::vector<double>, 8> tal{std::vector<double>{0, 0}, {0, 0}, {0, 0}, {0, 0},
                                         {0, 0},                    {0, 0}, {0, 0}, {0, 0}};
  std::string reserved = std::string(688, '\0');
  int unikNr = 0;
};
std::string VirkTalRecord(int v, const VirkTal& t = {});

struct Henlag {
  Basis basis{};
  int unikNr = 0;
  std::string tekst{};
  int andel1 = 100, principInHen = 1, principInSkat = 1, principVuHen = 1, principVuSkat = 1;
  // Henlag, TilAfg, UdsSkatPct, AContoSkat, UdsSkat: three columns each.
  std::array<std::vector<double>, 5> tal{std::vector<double>{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};
std::string HenlagRecord(int v, const Henlag& h = {});

struct IndkUdlign {
  Basis basis{};
  int unikNr = 0;
  std::string tekst{};
  int andel1 = 100, fType = 1, typeSkat = 4, principVuHen = 2, principVuSkat = 1;
  std::int32_t seNr = 0;
  std::string kontoNr{};
  std::array<std::vector<double>, 6> tal{std::vector<double>{0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                         {0, 0, 0},                    {0, 0, 0}, {0, 0, 0}};
};
std::string IndkUdlignRecord(int v, const IndkUdlign& u = {});

struct Forskudt {
  Basis basis{};
  double indkomst = 0, amBidrag = 0, dropped = 0, spBidrag = 0, jubi = 0;
  std::int32_t seNr = 0;
  double jubiGammel = 0, forskerLoen = 0, forskerJubi = 0;
};
std::string ForskudtRecord(int v, const Forskudt& f = {});

// The tax accounts: the amount pairs in layout order, all of the class's pairs given (absent ones are
// left out of the record).
std::string SkatAmbiRecord(int v, const std::vector<std::vector<double>>& pairs = {}, bool withRestSkat = false);
std::string BSkatAmbiRecord(int v, const std::vector<std::vector<double>>& pairs = {}, bool bSkat = false);

struct Person {
  std::array<std::string, 4> incomeLists{List(), List(), List(), List()};
  std::string forskudt;  // empty: a default record of the version
  std::string lignFradr = List(), persFradr = List();
  std::string extraList = List();  // in files before version 155
  std::string afskrivning = List();
};
std::string PersonRecord(int v, const Person& p = {});

struct Customer {
  std::string kundeNavn, oprOpr, retOpr, kommentar;
  int oprDato = 65535, retDato = 65535;
  std::string oldRecord = std::string(18, '\x07');  // versions 100 to 115
  std::string teksterList = StringList();
  std::array<std::string, 3> persons;  // empty: a default person of the version
  std::array<std::string, 14> areaLists{List(), List(), List(), List(), List(), List(), List(),
                                        List(), List(), List(), List(), List(), List(), List()};
  std::string exAarTal, nuAarTal;  // empty: a default record of the version
  std::string virkTalListe = List();
  std::string selectedPrint = StringList();
  std::string henlagtListe = List();
  int konvVersion = 0, unlockExYear = 0, hasBeenUnlocked = 0, promptKonvert = 1;
  std::string indkUdlignList = List(), korrektion214 = List(), korrektion502 = List();
  std::string valgtArbejdsplan;
  std::string arbejdsplanList = StringList();
};
// loadVersion is the block's, storedVersion the word stored in the customer.
std::string CustomerRecord(int loadVersion, int storedVersion, const Customer& c = {});

// The "PRKUNDE" block record holding the customer record.
std::string PRBlockRecord(const std::string& customerRecord);
// A customer file whose header records kind6Version for block kind 6, holding the given blocks.
std::string CustomerFile(int kind6Version, const std::vector<std::pair<std::string, std::string>>& blocks);
// The records of the blocks of a container file by bookmark name, as its tail lists them; a block ends
// where the next one or the tail begins. Empty when the file's trailer or tail cannot be read.
std::map<std::string, std::string> BlockRecords(const std::string& file);

}  // namespace quarel::accounting::testbytes

namespace quarel::accounting::testutil {

// Sets the version of the block being read for the life of the object.
class LoadVersionScope {
 public:
  explicit LoadVersionScope(std::uint16_t v);
  ~LoadVersionScope();
  LoadVersionScope(const LoadVersionScope&) = delete;
  LoadVersionScope& operator=(const LoadVersionScope&) = delete;

 private:
  std::uint16_t old_;
};

// Sets the item defaults for the life of the object.
class DefaultsScope {
 public:
  explicit DefaultsScope(const TAcctDefaults& d);
  ~DefaultsScope();
  DefaultsScope(const DefaultsScope&) = delete;
  DefaultsScope& operator=(const DefaultsScope&) = delete;

 private:
  TAcctDefaults old_;
};

// Reads record at block version v through the accounting loader; the record must be read to its last
// byte (else the test fails).
std::unique_ptr<base::TObjStrmBase> ReadRecord(const std::string& record, int v);
template <class T>
std::unique_ptr<T> ReadAs(const std::string& record, int v) {
  auto obj = ReadRecord(record, v);
  auto* p = dynamic_cast<T*>(obj.get());
  if (p == nullptr) return nullptr;
  obj.release();
  return std::unique_ptr<T>(p);
}

// The bytes Save writes.
std::string Saved(const base::TObjStrmBase& obj);

// The export keys an object gives, in order.
class KeyRecorder : public FieldVisitor {
 public:
  std::vector<std::string> keys;
  void Integer(const std::string& key, std::int64_t) override { keys.push_back(key); }
  void Number(const std::string& key, double) override { keys.push_back(key); }
  void Text(const std::string& key, const std::string&) override { keys.push_back(key); }
  void Object(const std::string& key, const base::TObjStrmBase&) override { keys.push_back(key); }
};

// Every block version that block kind 6 accepts.
inline constexpr std::array<int, 25> kVersions = {100, 110, 115, 120, 125, 130, 135, 140, 145, 150, 151, 155, 160,
                                                  165, 170, 175, 180, 185, 190, 195, 200, 205, 210, 215, 220};

}  // namespace quarel::accounting::testutil
