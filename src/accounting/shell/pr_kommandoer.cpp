#include "accounting/shell/pr_kommandoer.h"

#include "accounting/shell/pr_start.h"
#include "platform/folders.h"

namespace quarel::accounting {

namespace {

constexpr const char* kFil = "&Fil";
constexpr const char* kRet = "&Rediger";
constexpr const char* kVP = "&Rediger/V&ærdipapirer";
constexpr const char* kSkat = "&Rediger/&Skatter";
constexpr const char* kBeregn = "&Beregninger";
constexpr const char* kData = "&Datahåndtering";
constexpr const char* kR75 = "&Datahåndtering/Importér data fra &Skattemappen";
constexpr const char* kTekst = "&Tekster";
constexpr const char* kPlan = "&Arbejdsplan";
constexpr const char* kSystem = "&System";
constexpr const char* kSupport = "&System/Su&pport";
constexpr const char* kOnline = "&Online";
constexpr const char* kHjaelp = "&Hjælp";

constexpr PRKommando kTabel[] = {
    {kFil, "miToptekster", "&Toptekster", "Ctrl+T", 4500},
    {kFil, "miBundtekster", "&Bundtekster", "Ctrl+B", 4550},
    {kFil, "miRedigerUdskriftstandard", "&Rediger udskriftstandard...", "Ctrl+R", 0},
    {kFil, "", "", "", 0},
    {kFil, "miImportSettings", "&Importer indstillingsstandard...", "", 10001},
    {kFil, "miExportSettings", "&Eksporter indstillinger til standard...", "", 10002},
    {kRet, "miIndkomst", "Personlig &indkomst", "", 0},
    {kRet, "miFradragPers", "&Fradrag personlig indkomst", "", 0},
    {kRet, "miSomandIndkomst", "S&ømandsindkomst", "", 0},
    {kRet, "miFradragLign", "&Ligningsmæssige fradrag", "", 0},
    {kRet, "miVirksomhed", "&Virksomhed", "", 0},
    {kRet, "miHenlagUdsSkat", "&Henlæggelser og udskudt skat", "", 0},
    {kRet, "miIndkomstudligning", "I&ndkomstudligning", "", 0},
    {kRet, "miEjendom", "&Ejendom", "", 0},
    {kRet, "miPrioritet", "&Prioritetsgæld", "", 0},
    {kRet, "miBank", "&Bankmellemværender", "", 0},
    {kVP, "miObligation", "&Obligationer", "", 0},
    {kVP, "miPantebrev", "&Pantebreve og finansielle kontrakter", "", 0},
    {kVP, "miAktie", "&Aktier", "", 0},
    {kVP, "miInvestBevis", "&Investeringsforeningsbeviser", "", 0},
    {kRet, "miAnparter", "&Anparter", "", 0},
    {kRet, "miTilgode", "&Tilgodehavender i øvrigt", "", 0},
    {kRet, "miGaeld", "&Gæld i øvrigt", "", 0},
    {kRet, "miKontant", "&Kontant beholdning", "", 0},
    {kRet, "miAktiver", "Aktive&r", "", 0},
    {kRet, "miUbeskattetIndkomst", "&Ubeskattet indkomst", "", 0},
    {kRet, "miPrivatforbrug", "Privatf&orbrug", "", 0},
    {kSkat, "miASkat", "&Skat tidligere år", "", 0},
    {kSkat, "miAMBidrag", "AM-bidrag &tidligere år", "", 0},
    {kSkat, "miBSkat", "&B-skat", "", 0},
    {kSkat, "miAMBidragBIndk", "&AM-bidrag (B-indkomst)", "", 0},
    {kRet, "miPrimoOplysninger", "Sa&mmenligningstal", "", 0},
    {kBeregn, "miIndkP1", "&Indkomstopgørelse", "", 0},
    {kBeregn, "miBerFormue", "&Formueopgørelse", "", 0},
    {kBeregn, "miBerKapital", "&Kapitalforklaring", "", 0},
    {kBeregn, "", "", "", 0},
    {kBeregn, "miPrintPrivatForbrug", "&Privatforbrug (Kapitalforklaring)", "", 0},
    {kBeregn, "miSelvangivelse", "&Selvangivelse", "", 0},
    {kBeregn, "miBilagsliste", "Bilags&liste", "", 0},
    {kData, "miNulstil", "&Nulstil kundens data...", "", 0},
    {kData, "", "", "", 0},
    {kData, "miOverfoer", "&Overfør data fra sidste år...", "", 0},
    {kData, "miUnlockExYear", "&Tillad ændring af data fra sidste år...", "", 0},
    {kR75, "actImportR75P1", "Person &1", "", 0},
    {kR75, "actImportR75P2", "Person &2", "", 0},
    {kTekst, "miRedigerTekst", "&Rediger", "", 0},
    {kTekst, "miNyTekst", "&Ny tekst", "", 0},
    {kPlan, "miOpretArbPlan", "&Opret/Vælg", "", 0},
    {kPlan, "miRedigerArbPlan", "&Arbejdsplan kunde", "Ctrl+A", 0},
    {kSystem, "miSystemSetup", "S&ystemopsætning...", "", 4300},
    {kSystem, "miInputprincip", "&Inputprincip...", "", 0},
    {kSystem, "miVurderingsprincip", "&Vurderingsprincip...", "", 0},
    {kSystem, "", "", "", 0},
    {kSupport, "miEditor", "&Editor", "", 0},
    {kOnline, "miHjemmeside", "Quarel:Zori på &internettet", "", 0},
    {kOnline, "", "", "", 0},
    {kHjaelp, "miHjaelpIndhold", "&Hjælp til Quarel:Zori 2014 Regnskabsmodul", "F1", kPRHjaelpIndhold},
    {kHjaelp, "miSupportHjaelp", "&Support", "", kPRHjaelpSupport},
    {kHjaelp, "miSidsteNyt", "Sidste &nyt", "", kPRHjaelpSidsteNyt},
    {kHjaelp, "miKontaktSupport", "&Kontakt support", "", 0},
    {kHjaelp, "", "", "", 0},
};

constexpr PRVaerktoej kVaerktoej[] = {
    {"miPreview", "Vis udskrift", "VU", "document-print-preview"},
    {"miPrint", "Udskriv", "U", "document-print"},
    {"", "", nullptr, nullptr},
    {"miIndkomst", "Personlig indkomst", "PI", nullptr},
    {"miFradragPers", "Fradrag personlig indkomst", "FP", nullptr},
    {"miSomandIndkomst", "Sømandsindkomst", "SØ", nullptr},
    {"miFradragLign", "Ligningsmæssige fradrag", "LF", nullptr},
    {"miVirksomhed", "Virksomhed", "VI", nullptr},
    {"miHenlagUdsSkat", "Henlæggelser og udskudt skat", "HU", nullptr},
    {"miIndkomstudligning", "Indkomstudligning", "IU", nullptr},
    {"miEjendom", "Ejendom", "EJ", nullptr},
    {"miPrioritet", "Prioritetsgæld", "PG", nullptr},
    {"miBank", "Bankmellemværender", "BA", nullptr},
    {"", "", nullptr, nullptr},
    {"miObligation", "Obligationer", "OB", nullptr},
    {"miPantebrev", "Pantebreve og finansielle kontrakter", "PB", nullptr},
    {"miAktie", "Aktier", "AK", nullptr},
    {"miInvestBevis", "Investeringsbeviser", "IB", nullptr},
    {"miAnparter", "Anparter", "AN", nullptr},
    {"", "", nullptr, nullptr},
    {"miTilgode", "Tilgodehavender i øvrigt", "TG", nullptr},
    {"miGaeld", "Gæld i øvrigt", "GÆ", nullptr},
    {"miKontant", "Kontant beholdning", "KB", nullptr},
    {"miAktiver", "Aktiver, privat og blandet benyttelse", "AR", nullptr},
    {"miUbeskattetIndkomst", "Ubeskattet indkomst", "UI", nullptr},
    {"miPrivatforbrug", "Privatforbrug", "PF", nullptr},
    {"", "", nullptr, nullptr},
    {"miBSkat", "B-skat", "BS", nullptr},
    {"miAMBidragBIndk", "AM-bidrag (B-indkomst)", "AB", nullptr},
    {"miASkat", "Skat tidligere år", "ST", nullptr},
    {"miAMBidrag", "AM-bidrag tidligere år", "AT", nullptr},
    {"", "", nullptr, nullptr},
    {"miIndkP1", "Indkomstopgørelse", "IO", nullptr},
    {"miBerFormue", "Formueopgørelse", "FO", nullptr},
    {"miBerKapital", "Kapitalforklaring", "KF", nullptr},
    {"miSelvangivelse", "Selvangivelse", "SA", nullptr},
    {"", "", nullptr, nullptr},
    {"miCloseActiveWindow", "Luk aktivt vindue", "X", "window-close"},
    {"miArrange", "Arrangér vinduer", "AV", nullptr},
    {"tbSearchQuarel", "Quarel Søg ...", "QS", "system-search"},
    {"miHjaelpIndhold", "Hjælp", "?", "help-browser"},
    {"miClose", "Afslut Regnskabsmodul", "A", "application-exit"},
};

}  // namespace

std::span<const PRKommando> PRKommandotabel() { return kTabel; }

const PRKommando* FindPRKommando(std::string_view navn) {
  for (const PRKommando& k : kTabel)
    if (*k.navn != '\0' && navn == k.navn) return &k;
  return nullptr;
}

std::span<const PRVaerktoej> PRVaerktoejslinje() { return kVaerktoej; }

ui::TAboutInfo PROmInfo(std::function<void()> systemInformation) {
  ui::TAboutInfo info =
      ui::ModulOmInfo({{"Skattemodul", platform::joinPath(platform::programFolder(), "QuarelRada2014")},
                       {"Virksomhedsmodul", platform::joinPath(platform::programFolder(), "QuarelVirk2014")},
                       {"Regnskabsmodul", platform::joinPath(platform::programFolder(), "QuarelPR2014")}},
                      ui::Versionsform::MedBuild, std::move(systemInformation));
  // The accounts of 2014 are closed in 2015.
  info.FirstYear = 2014;
  info.LastYear = 2015;
  return info;
}

}  // namespace quarel::accounting
