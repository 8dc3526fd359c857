/*
 * Carries the master data record between memory, the container stream and XML, and fills it for a
 * new customer. The stream constructor and Save convert between the file form and Rec, so the
 * other methods work on the memory form alone. SaveToXml walks through the fields in a fixed order
 * and lets the mapper decide which are written. InitNyStamdata clears the record first and then
 * sets the starting values, partly from the year and partly from stored settings.
 */
#include "customer_data/prvd_stamdata.h"

#include <ostream>

#include "base/dates.h"
#include "base/kommune_tabeller.h"
#include "base/numbers.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"

namespace quarel::customer_data {

TPrvdStamdataObj::TPrvdStamdataObj() { SetBookMarkStr(std::string(kBlokStamdata)); }

TPrvdStamdataObj::TPrvdStamdataObj(base::TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  // The record has no length in front of it, so exactly kSize bytes are taken. The span below only
  // refers to this string, which must live until LaesFilForm has returned.
  const std::string bytes = s.ReadBytes(static_cast<std::int32_t>(StamdataRecType::kSize));
  Rec = StamdataRecType::LaesFilForm(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void TPrvdStamdataObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  // The record is copied in its memory form, without conversion or repair.
  CastDest<TPrvdStamdataObj>(dest).Rec = Rec;
}

void TPrvdStamdataObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdDataBlockObj::WriteTxt(f, indent);
  // The dump shows only a heading for the record, not its fields.
  f << std::string(static_cast<std::size_t>(indent) + 3, ' ') << "STAMDATA-REC:" << '\n';
}

void TPrvdStamdataObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  // The file form is built as separate bytes; Rec keeps its memory form and can be used further
  // after saving.
  const auto bytes = Rec.FilForm();
  s.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

std::unique_ptr<TPrvdStamdataObj> LaesStamdata(const std::string& fileName) {
  return LaesPrvdBlok<TPrvdStamdataObj>(fileName, std::string(kBlokStamdata));
}

bool GemStamdata(const std::string& fileName, const TPrvdStamdataObj& block) {
  return GemPrvdBlok(fileName, block);
}

void TPrvdStamdataObj::SaveToXml(base::TXmlTransformer& t, const base::TXmlMapper& mapper) const {
  const StamdataRecType& r = Rec;
  // The record keeps dates as 32-bit numbers. 65,535 still passes as a day number, while 65,536
  // and above become "no date" instead of being forced into one.
  const auto dag = [](std::uint32_t d) { return d <= 0xFFFF ? static_cast<base::DayNo>(d) : base::kNoDayNo; };
  // One writer per field, run when the mapper accepts the field's name.
  const auto felt = [&](const char* id, const auto& write) {
    // The same name is tested by the mapper and handed to the writer. Single values have been read
    // before this test, but the getters of person pairs run inside write, so they are not called
    // for a refused field.
    if (mapper.AcceptField(id)) write(id);
  };
  const auto tekst = [&](const char* id, const std::string& s) { felt(id, [&](auto n) { t.AddStrField(n, s); }); };
  const auto tal = [&](const char* id, std::int32_t v) { felt(id, [&](auto n) { t.AddIntField(n, v, false); }); };
  const auto jaNej = [&](const char* id, bool b) { felt(id, [&](auto n) { t.AddBoolField(n, b); }); };
  const auto dato = [&](const char* id, std::uint32_t d) { felt(id, [&](auto n) { t.AddDateField(n, dag(d)); }); };
  // The getter is called with person 1 and person 2. C++ leaves the order of the two calls open,
  // so a getter must not depend on it.
  const auto tekstPar = [&](const char* id, auto get) {
    felt(id, [&](auto n) { t.AddStrPersonFields(n, get(1), get(2)); });
  };
  const auto talPar = [&](const char* id, auto get) {
    felt(id, [&](auto n) { t.AddIntPersonFields(n, get(1), get(2)); });
  };
  const auto jaNejPar = [&](const char* id, auto get) {
    felt(id, [&](auto n) { t.AddBoolPersonFields(n, get(1), get(2)); });
  };
  const auto datoPar = [&](const char* id, auto get) {
    // Each person's date is converted separately, so one can be "no date" while the other is
    // written normally.
    felt(id, [&](auto n) { t.AddDatePersonFields(n, dag(get(1)), dag(get(2))); });
  };
  const auto kommaPar = [&](const char* id, auto get) {
    felt(id, [&](auto n) { t.AddFloatPersonFields(n, get(1), get(2), false); });
  };

  t.BeginSectionId("Stamdata");
  tekst("KundeId", r.KundeId());
  tekstPar("CprNr", [&](int p) { return base::CprLongToStr(r.CprNr(p)); });
  // The record holds one name per person, and both name fields are cut from it: "A B C" gives "A
  // B" here and "C" in the next field.
  tekstPar("Fornavn", [&](int p) { return StamdataRecType::Fornavn(r.Navn(p)); });
  tekstPar("Efternavn", [&](int p) { return StamdataRecType::Efternavn(r.Navn(p)); });
  tekst("OprOpr", r.OprOpr());
  dato("OprDato", r.OprDato());
  tekst("RetOpr", r.RetOpr());
  dato("RetDato", r.RetDato());
  tal("CivilSt", r.CivilSt());
  jaNej("SamlevAegte", r.SamlevAegte());
  jaNej("Nygift", r.Nygift());
  jaNej("EnkeMK", r.EnkeMK());
  // This is an index into the municipality table; SkatKomNr further down is the municipality
  // number. InitNyStamdata derives one from the other.
  talPar("SkatKom", [&](int p) { return r.SkatKom(p); });
  tekstPar("Adresse1", [&](int p) { return r.Adresse1(p); });
  tekstPar("Adresse2", [&](int p) { return r.Adresse2(p); });
  tekstPar("Adresse3", [&](int p) { return r.Adresse3(p); });
  tekstPar("Adresse4", [&](int p) { return r.Adresse4(p); });
  tekstPar("PostBy", [&](int p) { return r.PostBy(p); });
  tekstPar("SKommune", [&](int p) { return r.SKommune(p); });
  tekstPar("Tlf", [&](int p) { return r.Tlf(p); });
  talPar("PostNr", [&](int p) { return r.PostNr(p); });
  jaNejPar("PensBer", [&](int p) { return r.PensBer(p); });
  jaNejPar("Medlem", [&](int p) { return r.Medlem(p); });
  datoPar("IndUdMeldtDato", [&](int p) { return r.IndUdMeldtDato(p); });
  jaNejPar("SelvDef", [&](int p) { return r.SelvDef(p); });

  // The self-defined percentages of the persons that have them.
  const struct {
    const char* id;
    // A pointer to the getter lets the choice below serve the three percentages alike.
    double (StamdataRecType::*get)(int) const;
  } pcts[] = {{"Pct1", &StamdataRecType::Pct1}, {"Pct2", &StamdataRecType::Pct2}, {"Pct3", &StamdataRecType::Pct3}};
  for (const auto& pct : pcts) {
    // With SelvDef set for both persons the field is written as a pair. With it set for one, a
    // single value without person is written, taken from person 2 if only SelvDef(2) is true. With
    // neither, the field is left out.
    if (r.SelvDef(1) && r.SelvDef(2))
      kommaPar(pct.id, [&](int p) { return (r.*pct.get)(p); });
    else if (r.SelvDef(1) || r.SelvDef(2))
      felt(pct.id, [&](auto n) { t.AddFloatField(n, (r.*pct.get)(r.SelvDef(1) ? 1 : 2)); });
  }

  kommaPar("BegrPct", [&](int p) { return r.BegrPct(p); });
  jaNejPar("EndeligPct", [&](int p) { return r.EndeligPct(p); });
  tal("DodPerson", r.DodPerson());
  tal("DodSkifte", r.DodSkifte());
  tal("DodSamliv", r.DodSamliv());
  jaNej("DodGift", r.DodGift());
  datoPar("SkplStart", [&](int p) { return r.SkplStart(p); });
  datoPar("SkplSlut", [&](int p) { return r.SkplSlut(p); });
  dato("RegnskPerFra", r.RegnskPerFra());
  dato("RegnskPerTil", r.RegnskPerTil());
  tekst("StatusDag", r.StatusDag());
  jaNej("SammeAdrSom1", r.SammeAdrSom1());
  jaNej("FBegrSkpl", r.FBegrSkpl());
  jaNejPar("Autokomm", [&](int p) { return r.Autokomm(p); });
  tekst("GlKundeID", r.GlKundeID());
  jaNej("GlCprID", r.GlCprID());
  tal("GlIDcifre", r.GlIDcifre());
  jaNejPar("Pgf48E", [&](int p) { return r.Pgf48E(p); });
  jaNejPar("FEftLonForPens", [&](int p) { return r.FEftLonForPens(p); });
  talPar("FEfterLevTilEP", [&](int p) { return r.FEfterLevTilEP(p); });
  tal("SkiftetBoArt", r.SkiftetBoArt());
  datoPar("DoedDato", [&](int p) { return r.DoedDato(p); });
  datoPar("SkaeringsDato", [&](int p) { return r.SkaeringsDato(p); });
  tal("PersonSelskab", r.PersonSelskab());
  tekst("Revisor1Navn", r.Revisor1Navn());
  tekst("Revisor2Navn", r.Revisor2Navn());
  tekst("Revisor1Titel", r.Revisor1Titel());
  tekst("Revisor2Titel", r.Revisor2Titel());
  talPar("OmregningP14", [&](int p) { return r.OmregningP14(p); });
  talPar("SkatKomNr", [&](int p) { return r.SkatKomNr(p); });
  jaNej("ErSkatKomNrSat", r.ErSkatKomNrSat());
  jaNejPar("BegrDelAarOmregning", [&](int p) { return r.BegrDelAarOmregning(p); });
  talPar("KommuneNr", [&](int p) { return r.KommuneNr(p); });
  jaNejPar("AutoKomNy", [&](int p) { return r.AutoKomNy(p); });
  talPar("Pgf48EArt", [&](int p) { return r.Pgf48EArt(p); });
  tekstPar("TastSelv", [&](int p) { return r.TastSelv(p); });
  talPar("AntalBarn", [&](int p) { return r.AntalBarn(p); });
  talPar("KvartalerEnligForsoerger", [&](int p) { return r.KvartalerEnligForsoerger(p); });
  // Closes the section opened at the top; fields added after this would fall outside "Stamdata".
  t.EndSectionId();
}

namespace {

constexpr const char* kDefaultAdresse = "DefaultAdresse";

// A day number of a date text; "no date" when the text is none.
base::DayNo DagNr(const std::string& text) {
  // The test stands before the cast, so that a negative answer does not turn into a day number.
  const std::int32_t d = base::StrToDayNo(text);
  return d < 0 ? base::kNoDayNo : static_cast<base::DayNo>(d);
}

// The whole number at the start of a setting's text; 0 when there is none.
std::int32_t TalAf(const std::string& text) {
  bool ok = false;
  const std::int32_t n = base::StrToLong(base::TrimBlanks(text), ok);
  return ok ? n : 0;
}

std::string DefaultAdresseTekst(const std::string& name, const std::string& iniIdent, const std::string& def) {
  std::string value;
  // An empty iniIdent also empties the file name, which leaves the registry as the only source. If
  // no setting is found, value becomes def.
  base::ReadStrSetting(0, "", 1, kDefaultAdresse, name, iniIdent.empty() ? "" : base::GetIniFileName(""),
                       kDefaultAdresse, iniIdent, false, def, value);
  return value;
}

}  // namespace

void InitNyStamdata(TPrvdStamdataObj& block, std::uint16_t tableIndex, bool finalFlag, const std::string& yearText,
                    double begrPct, const std::string& operatorInitials) {
  StamdataRecType& r = block.Rec;
  // Clearing first matters: fields not set below, such as names and addresses, stay zero even when
  // the block held another customer.
  r.Nulstil();
  const std::uint32_t standardCpr = base::StrToCprLong("1010700000");
  // Today is read once, so the two dates below agree even if midnight passes in between.
  const base::DayNo idag = base::TodayDayNo();
  // The year text is pasted into a date: "2014" gives 01.01.2014 and 31.12.2014. If that is no
  // date, the period fields below become "no date".
  const base::DayNo aarStart = DagNr("01.01." + yearText);
  const base::DayNo aarSlut = DagNr("31.12." + yearText);
  r.SetOprOpr(operatorInitials);
  r.SetRetOpr(operatorInitials);
  r.SetOprDato(idag);
  r.SetRetDato(idag);
  r.SetCivilSt(1);
  r.SetSamlevAegte(true);
  r.SetDodPerson(1);
  r.SetDodSkifte(1);
  r.SetDodSamliv(1);
  r.SetSkiftetBoArt(2);
  r.SetSammeAdrSom1(true);
  r.SetRegnskPerFra(aarStart);
  r.SetRegnskPerTil(aarSlut);
  // Both persons get the same values here, while the address defaults after the loop are set for
  // person 1 only.
  for (int p = 1; p <= 2; ++p) {
    r.SetCprNr(p, standardCpr);
    r.SetMedlem(p, true);
    r.SetIndUdMeldtDato(p, aarStart);
    r.SetBegrPct(p, begrPct);
    r.SetEndeligPct(p, finalFlag);
    r.SetFEfterLevTilEP(p, 1);
    r.SetSkplStart(p, aarStart);
    r.SetSkplSlut(p, aarSlut);
    r.SetDoedDato(p, aarSlut);
    r.SetSkaeringsDato(p, aarSlut);
  }

  const std::string ini = base::GetIniFileName("");
  r.SetAutokomm(1, base::ReadBoolSetting(0, "", 1, kDefaultAdresse, "AutoSelect", ini, kDefaultAdresse, "AutoSelect",
                                         false, false));
  // The registry name and the ini name differ in spelling, so both are passed. A text without a
  // number gives postal code 0, not 8000; the default applies only when the setting is missing.
  r.SetPostNr(1, TalAf(DefaultAdresseTekst("PostNr", "Postnr", "8000")));
  r.SetPostBy(1, DefaultAdresseTekst("PostBy", "Postby", "Århus C"));
  r.SetSKommune(1, "");

  // For 2005 the caller's table index decides and the number is derived from it. For other years
  // the number comes from the settings, the index is derived, and tableIndex is not used.
  if (yearText != "2005") {
    const auto nr = static_cast<std::uint16_t>(TalAf(DefaultAdresseTekst("Kommune", "", "0")));
    // The limit is strict: 2007 sets KommuneNr for both persons, while 2006 leaves it at the zero
    // from Nulstil.
    const bool efter2006 = TalAf(yearText) > 2006;
    for (int p = 1; p <= 2; ++p) {
      r.SetSkatKomNr(p, nr);
      // Index and number are set together from the same value; changing only one would make them
      // name different municipalities.
      r.SetSkatKom(p, base::KomNrToIndex(nr));
      if (efter2006) r.SetKommuneNr(p, 999);
    }
  } else {
    for (int p = 1; p <= 2; ++p) {
      r.SetSkatKom(p, tableIndex);
      r.SetSkatKomNr(p, base::IndexToKomNr(tableIndex));
    }
  }
  // Set on both paths, also when the "Kommune" setting is missing and the number is 0.
  r.SetErSkatKomNrSat(true);
}

}  // namespace quarel::customer_data
