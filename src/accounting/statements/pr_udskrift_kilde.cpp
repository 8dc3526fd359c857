#include "accounting/statements/pr_udskrift_kilde.h"

#include <filesystem>

#include "accounting/statements/formueopgoerelse.h"
#include "accounting/statements/indkomstopgoerelse.h"
#include "accounting/statements/print_codes.h"
#include "accounting/statements/prn_styles.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/virk_register.h"
#include "platform/folders.h"
#include "platform/windows_path.h"

namespace quarel::accounting {

namespace {

// The place of a statement among the eight roots, in the order of the statement names.
std::size_t Plads(TOpgArt art, int person) {
  for (std::size_t i = 0; i < OpgoerelsesNavne().size(); ++i)
    if (OpgoerelsesNavne()[i].Art == art && OpgoerelsesNavne()[i].Person == person) return i;
  return 0;
}

int Art(TOpgArt art) { return art == TOpgArt::Indkomst ? 0 : art == TOpgArt::Formue ? 1 : 2; }

void Bind(TRootNodeObj& rod) {
  rod.SetLineDefs();
  rod.SetParents();
  rod.ReadSettings();
}

// The style names of a node's rows, then those of its template line and of each child in order.
void SamlStile(const TLeafObj& node, std::vector<std::string>& stile) {
  if (node.LineDef)
    for (std::int32_t i = 0; i < node.LineDef->Names().Count(); ++i) stile.push_back(node.LineDef->Name(i));
  const auto* gren = dynamic_cast<const TBaseNodeObj*>(&node);
  if (gren == nullptr) return;
  if (gren->LineTemplate) SamlStile(*gren->LineTemplate, stile);
  for (std::int32_t i = 0; i < gren->ChildCount(); ++i)
    if (const TLeafObj* barn = gren->GetChild(i)) SamlStile(*barn, stile);
}

}  // namespace

std::span<const TOpgKommando> OpgoerelsesKommandoer() {
  static constexpr TOpgKommando kKommandoer[] = {
      {"miIndkP1", TOpgArt::Indkomst, "Indkomstopgørelse beregnes...", true},
      {"miBerFormue", TOpgArt::Formue, "Formueopgørelse beregnes...", true},
      {"miBerKapital", TOpgArt::Kapital, "Kapitalforklaring beregnes...", true},
      {"miPrintPrivatForbrug", TOpgArt::Kapital, "Kapitalforklaring beregnes...", false},
  };
  return kKommandoer;
}

TOpgValg KommandoValg(TOpgArt art, int valgtPerson, int foerste, int sidste) {
  TOpgValg valg;
  if (art == TOpgArt::Indkomst) {
    if (valgtPerson == 1 || valgtPerson == 2) valg.Indkomst[static_cast<std::size_t>(valgtPerson)] = true;
    return valg;
  }
  auto& v = valg.Af(art);
  if (foerste == 1 && sidste == 2) v[0] = true;
  else if (foerste == 2) v[2] = true;
  else if (sidste == 1) v[1] = true;
  return valg;
}

void ByggOpgoerelse(TAcctContext& k, TOpgArt art, int person, const tax_exchange::SkatTilPRRec& resultater,
                    TRootNodeObj& root, const TKapSKVaerdier& skVaerdier) {
  if (art == TOpgArt::Formue) {
    BeregnFormueopgoerelse(k, person, resultater, root);
    return;
  }
  if (art == TOpgArt::Kapital && person == 0) {
    BeregnIndkomstopgoerelse(k, 1, 0, resultater, root);
    root.IncomeStatement->ClearAmounts();
    BeregnIndkomstopgoerelse(k, 2, 0, resultater, root);
  } else {
    BeregnIndkomstopgoerelse(k, person, static_cast<std::uint8_t>(person), resultater, root);
  }
  if (art != TOpgArt::Kapital) return;
  BeregnFormueopgoerelse(k, person, resultater, root);
  BeregnKapitalforklaring(k, person, resultater, root, skVaerdier);
}

TPRUdskriftKilde::TPRUdskriftKilde(std::string programMappe, TAcctContext* kontekst, TBeregnSkat beregnSkat,
                                   TKapSKVaerdier skVaerdier)
    : programMappe_(std::move(programMappe)),
      kontekst_(kontekst),
      beregnSkat_(std::move(beregnSkat)),
      skVaerdier_(std::move(skVaerdier)) {}

TPRUdskriftKilde::~TPRUdskriftKilde() = default;

std::unique_ptr<TRootNodeObj> TPRUdskriftKilde::LoadDefinition(int art) const {
  static const char* const kSetting[] = {"DefaultIndName", "DefaultForName", "DefaultKapName"};
  static const char* const kOrd[] = {"indkomstopgørelse", "formueopgørelse", "kapitalforklaring"};
  std::unique_ptr<TRootNodeObj> rod;
  if (definition_ != nullptr) {
    rod = base::CloneAs(*definition_);
  } else if (art >= 0 && art <= 2) {
    // Only the file-name part of the setting: it never leaves the folder.
    const std::string navn =
        std::filesystem::path(platform::mapWindowsPath(StmtStr(kSetting[art], "Quarel.PR"))).filename().string();
    const std::string fil = platform::resolvePathCase(
        platform::joinPath(platform::joinPath(programMappe_, "PrintDef"), navn.empty() ? "Quarel.PR" : navn));
    std::error_code ec;
    if (std::filesystem::is_regular_file(fil, ec)) {
      bool laest = false;
      try {
        laest = LaesUdskriftDefinition(fil, rod);
      } catch (const std::exception&) {
        laest = false;
      }
      if (!laest || !rod) {
        rod.reset();
        StmtFejl(std::string("Fejl under læsning af udskriftdefinition for ") + kOrd[art] +
                 ".\rNy udskriftdefinition bruges.");
      }
    }
  }
  if (!rod) rod = std::make_unique<TRootNodeObj>();
  Bind(*rod);
  return rod;
}

TRootNodeObj& TPRUdskriftKilde::Rod(TOpgArt art, int person) {
  auto& rod = roeder_[Plads(art, person)];
  if (!rod) {
    rod = brugDefinitioner_ ? LoadDefinition(Art(art)) : std::make_unique<TRootNodeObj>();
    if (!brugDefinitioner_) Bind(*rod);
  }
  return *rod;
}

TBaseNodeObj* TPRUdskriftKilde::Top(TOpgArt art, int person) {
  TRootNodeObj& rod = Rod(art, person);
  if (art == TOpgArt::Indkomst) return rod.IncomeStatement.get();
  if (art == TOpgArt::Formue) return rod.WealthStatement.get();
  return rod.CapitalExplanation.get();
}

bool TPRUdskriftKilde::ByggOpgoerelser(const TOpgValg& valg, bool brugDefinitioner) {
  brugDefinitioner_ = brugDefinitioner;
  for (auto& r : roeder_) r.reset();
  noter_ = std::make_unique<TNoteListObj>();
  noter_->PersonMode = static_cast<std::uint8_t>(PersonMode(valg));
  for (const TOpgNavn& o : OpgoerelsesNavne())
    if (valg.Af(o.Art)[static_cast<std::size_t>(o.Person)]) Top(o.Art, o.Person);
  if (!beregnSkat_) return true;
  const std::optional<tax_exchange::SkatTilPRRec> resultater = beregnSkat_();
  if (!resultater) return false;
  if (kontekst_ == nullptr) return true;
  for (const TOpgNavn& o : OpgoerelsesNavne())
    if (valg.Af(o.Art)[static_cast<std::size_t>(o.Person)])
      ByggOpgoerelse(*kontekst_, o.Art, o.Person, *resultater, Rod(o.Art, o.Person), skVaerdier_);
  return true;
}

void TPRUdskriftKilde::PrintOpgoerelse(TOpgArt art, int person, bool medNoter, print::THiPrintNT& writer) {
  TRootNodeObj& rod = Rod(art, person);
  Bind(rod);
  rod.FillCodes(person);
  if (!medNoter) rod.Spec = 0;
  if (!noter_) noter_ = std::make_unique<TNoteListObj>();
  noter_->Person = static_cast<std::uint8_t>(person);
  if (TBaseNodeObj* top = Top(art, person)) top->Print(writer, *noter_, true);
}

bool TPRUdskriftKilde::HarNoter() { return noter_ && noter_->Count() > 0; }

void TPRUdskriftKilde::PrintNoter(int personValg, print::THiPrintNT& writer) {
  if (StmtEnv().Holmkant) {
    // The edition heads the notes with the page-header row of its statements.
    const bool toAar = StmtBool("ExYear", true);
    PRPrnDf().EnsureStyle("PAGEHEADER", writer, toAar);
    writer.AddTableStartSection(print::kOutputBoth, 1, StyleWithEnding("PAGEHEADER", toAar), {"", "Specifikationer", ""});
    writer.AddTableStartBlankSection(print::kOutputBoth, 3, 1.2);
  } else {
    std::unique_ptr<TRootNodeObj> rod = LoadDefinition(0);
    rod->FillCodes(CodePersonOf(personValg));
    if (rod->SpecList) {
      rod->SpecList->Person = personValg;
      rod->SpecList->Print(writer, *noter_, true);
    }
  }
  noter_->PrintAll(writer);
  noter_ = std::make_unique<TNoteListObj>();
}

std::vector<std::string> TPRUdskriftKilde::VirkUdskriftNavne() { return HentVirkUdskriftNavne(); }

void TPRUdskriftKilde::PrintVirkUdskrift(const std::string& navn, int person, print::THiPrintNT& writer) {
  // A tree of its own; the heading in the style the user gave the specifications heading of the person-1
  // income statement, the content from the registry.
  TRootNodeObj rod;
  Bind(rod);
  rod.FillCodes(person);
  if (!rod.BusinessSpec) return;
  if (const TSpecObj* spec = Rod(TOpgArt::Indkomst, 1).SpecList.get()) rod.BusinessSpec->CopyLineDefFrom(*spec);
  rod.BusinessSpec->SpecName = navn;
  rod.BusinessSpec->Person = person;
  TNoteListObj noter;
  noter.Person = static_cast<std::uint8_t>(person < 0 ? 0 : person);
  rod.BusinessSpec->Print(writer, noter, true);
}

void TPRUdskriftKilde::FyldTekstKoder(int person, print::TKodeParser& parser) { FyldKodeTabel(person, parser); }

void TPRUdskriftKilde::OpsaetSidehovedFod(print::THiPrintNT& writer) { accounting::OpsaetSidehovedFod(writer); }

std::vector<std::string> TPRUdskriftKilde::BrugteStile(const TOpgValg& valg) {
  std::vector<std::string> stile;
  for (const TOpgNavn& o : OpgoerelsesNavne())
    if (valg.Af(o.Art)[static_cast<std::size_t>(o.Person)])
      if (const TBaseNodeObj* top = Top(o.Art, o.Person)) SamlStile(*top, stile);
  return stile;
}

}  // namespace quarel::accounting
