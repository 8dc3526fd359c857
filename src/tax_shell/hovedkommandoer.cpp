// The main window's command table, its child-window registry, and the window and help commands.

#include "tax_shell/hovedkommandoer.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/folders.h"
#include "ui/core/child_windows.h"

namespace quarel::tax_shell {

namespace {

constexpr const char* kFil = "&Filer";
constexpr const char* kRet = "&Rediger";
constexpr const char* kBeregn = "&Beregninger";
constexpr const char* kSystem = "S&ystem";
constexpr const char* kSupport = "S&ystem/&Support";
constexpr const char* kData = "&Datahåndtering";
constexpr const char* kR75 = "&Datahåndtering/Importér data fra &Skattemappen";
constexpr const char* kSAPro = "&Datahåndtering/&E-indberetning til SKAT";
constexpr const char* kVinduesmenu = "&Vinduer";
constexpr const char* kHjaelp = "&Hjælp";
constexpr const char* kPopup = "pop-up";

constexpr KommandoPost kTabel[] = {
    {kFil, "miOpen", "actOpen", "Åb&n...", "", "miOpenClick", ""},
    {kFil, "miCloseFile", "actCloseFile", "&Luk kunde", "", "miCloseFileClick", "actCloseFile"},
    {kFil, "miNew", "actNew", "&Opret ny kunde...", "", "actNewExecute", ""},
    {kFil, "miSave", "actSave", "&Gem kunde", "", "miSaveClick", "actSave"},
    {kFil, "miSaveAs", "actSaveAs", "G&em kunde som...", "", "miSaveAsClick", "miSaveAs"},
    {kFil, "miMail", "actMail", "Send fil...", "", "actMailExecute", "actMail"},
    {kFil, "miPrint", "actUdskriv", "&Udskriv...", "", "miPrintClick", "actUdskriv"},
    {kFil, "miPreview", "actPreview", "Vis udskrift på skærm", "", "miPreviewClick", "actPreview"},
    {kFil, "miToptekster", "", "&Toptekster", "", "miTopteksterClick", ""},
    {kFil, "miBundtekster", "", "&Bundtekster", "", "miBundteksterClick", ""},
    {kFil, "miClose", "actClose", "&Afslut skatteberegning", "", "miCloseClick", ""},
    {kFil, "mKundeliste", "", "&Åben kunde...", "", "spKundeValgClick", "mKundeliste"},
    {kRet, "mRedigerkunde", "actRedigerkunde", "&Ret kundestamdata...", "", "actRedigerkundeExecute",
     "actRedigerkunde"},
    {kRet, "mSkVaInd", "actSkVaInd", "Forskudsskat/&slutskat...", "", "mSkVaIndClick", "actSkVaInd"},
    {kRet, "mPersInd", "actPersInd", "&Personlig indkomst", "", "mPersIndClick", "actPersInd"},
    {kRet, "mKapInd", "actKapInd", "&Kapitalindkomst", "", "mKapIndClick", "actKapInd"},
    {kRet, "mLignInd", "actLignInd", "&Ligningsmæssige fradrag", "", "mLignIndClick", "actLignInd"},
    {kRet, "mEjendom", "actEjendomme", "&Ejendomme...", "", "mEjendomClick", "actEjendomme"},
    {kRet, "mVirkInd", "actVirkInd", "&Virksomhedsbeløb", "", "mVirkIndClick", "actVirkInd"},
    {kRet, "mAktiInd", "actAktiInd", "&Aktieindkomst", "", "mAktiIndClick", "actAktiInd"},
    {kRet, "mUdlaInd", "actUdland", "&Udenlandsk indkomst...", "", "mUdlaIndClick", "actUdland"},
    {kRet, "mSailorInd", "actSoemandsIndkomst", "S&ømandsindkomst", "", "mSailorIndClick", "actSoemandsIndkomst"},
    {kRet, "mUUdNInd", "actUudnyttetUnderskud", "Uu&dnyttede underskud", "", "mUUdNIndClick",
     "actUudnyttetUnderskud"},
    {kRet, "mPeriInd", "actPeriInd", "&Delårsskattepligt, § 14 stk. 2", "", "mPeriIndClick", "mPeriInd"},
    {kRet, "mBegrInd", "actBegraensetSkattepligt", "&Begrænset skattepligt", "", "mBegrIndClick",
     "actBegraensetSkattepligt"},
    {kRet, "mForskerInd", "actForskerInd", "Forskerindkomst", "", "mForskerIndClick", "actForskerInd"},
    {kRet, "mSkiftetbo", "actSkiftetBo", "Skiftet b&o", "", "mSkiftetboClick", "actSkiftetBo"},
    {kRet, "mSupInd", "actSupInd", "Supplerende &oplysninger til selvangivelse", "", "actSupIndExecute", "actSupInd"},
    {kRet, "mBetsInd", "actBetsInd", "Be&talte skatter", "", "mBetsIndClick", "actBetsInd"},
    {kRet, "mSkkoInd", "actSkkoInd", "Skattekort opl&ysninger", "", "mSkkoIndClick", "actSkkoInd"},
    {kRet, "mKapFor", "", "Kapitalfo&rklaring", "", "mKapForClick", "mKapFor"},
    {kRet, "mKvikInd", "actKortIndtastning", "Kort i&ndtastning", "", "mKvikIndClick", "mKvikInd"},
    {kRet, "Startvirksomhedsmodul", "actVirk", "Start virksom&hedsmodul", "", "tbVirkClick", "actVirkInd"},
    {kRet, "mPRIkon", "actRegn", "Start regnskabs&modul", "", "mPRIkonClick", "actRegn"},
    {kRet, "mAnlaeg", "actAnlaeg", "Start Værdipapirmodul", "", "tbAnlaegClick", "actAnlaeg"},
    {kRet, "FjernafhaengighedafVirksomhedsmodul", "", "Fjern afhængighed af Virksom&hedsmodul", "",
     "FjernafhaengighedafVirksomhedsmodulClick", ""},
    {kRet, "mFjernPr", "", "Fjern afhængighed af Regnskabs&modul", "", "mFjernPrClick", ""},
    {kRet, "mAfhaengigAfSPAnlaeg", "", "F&jern afhængighed af V&ærdipapirmodul", "", "mAfhaengigAfSPAnlaegClick",
     "mAfhaengigAfSPAnlaeg"},
    {kBeregn, "mBeregn", "actBeregn", "&Beregn skat", "", "mBeregnClick", "actBeregn"},
    {kBeregn, "mIndkomstogskatteberegning", "actHovedtal", "&Indkomst og skatteberegning", "",
     "mIndkomstogskatteberegningClick", "actHovedtal"},
    {kBeregn, "mSpecifikation", "actSpec", "&Specifikation", "", "mSpecifikationClick", "actSpec"},
    {kBeregn, "mVirksomhedsbeloeb", "actVirksomhed", "&Virksomhedsbeløb", "", "mVirksomhedsbeloebClick",
     "mVirksomhedsbeloeb"},
    {kBeregn, "mFremfoerteunderskud", "actUnderskud", "&Fremførte underskud", "", "mFremfoerteunderskudClick",
     "mFremfoerteunderskud"},
    {kBeregn, "mBerSkiftetBo", "", "&Årsopgørelse Skiftet bo", "", "mBerSkiftetBoClick", "mBerSkiftetBo"},
    {kBeregn, "mGrSats", "actGrSats", "&Grænser og satser", "", "mGrSatsClick", "actGrSats"},
    {kBeregn, "mSimu", "actSimu", "Si&mulering...", "", "mSimuClick", "actSimu"},
    {kBeregn, "mNettoLoen", "", "Nettoløn...", "", "mNettoLoenClick", "mNettoLoen"},
    {kBeregn, "Testberegn1", "", "&Testberegn", "", "Testberegn1Click", "Testberegn1"},
    {kSystem, "mSysSetup", "", "S&ystemopsætning...", "", "mSysSetupClick", ""},
    {kSystem, "mStiHenvis", "", "&Stihenvisninger...", "", "mStiHenvisClick", ""},
    {kSystem, "Brugerhndtering1", "", "&Brugerhåndtering...", "", "Brugerhndtering1Click", ""},
    {kSystem, "Lokalkundeliste1", "", "&Lokal kundeliste", "", "Lokalkundeliste1Click", "Genopbygkundeliste1"},
    {kSystem, "Arkivkundeliste1", "", "&Arkiv kundeliste", "", "Lokalkundeliste1Click", "Genopbygkundeliste1"},
    {kSystem, "mFirmaOpl", "", "&Firmaoplysninger...", "", "mFirmaOplClick", ""},
    {kSystem, "mReorgUnder", "", "&G&enberegn underspec.", "", "mReorgUnderClick", "mReorgUnder"},
    {kSupport, "mGetFromWinDir", "", "&Opret genvej", "", "mGetFromWinDirClick", ""},
    {kSupport, "meEditor", "", "&Editor...", "", "meEditorClick", ""},
    {kSupport, "Reg1", "", "Vis &registreringsdatabase", "", "Reg1Click", ""},
    {kData, "mLbNr", "", "L&øbenummer...", "", "mLbNrClick", "mLbNr"},
    {kData, "mOver1", "", "Overfør data fra &tidligere år...", "", "mOver1Click", "mOver1"},
    {kData, "mTidligere", "", "&Placering af tidligere års filer...", "", "mTidligereClick", ""},
    {kData, "mImport3", "", "&Importér data fra komma-fil...", "", "mImport3Click", "mImport3"},
    {kR75, "miImportR75P1", "actImportR75P1", "Person &1", "", "actImportR75P1Execute", "actImportR75P1"},
    {kR75, "miImportR75P2", "actImportR75P2", "Person &2", "", "actImportR75P2Execute", "actImportR75P2"},
    {kR75, "miR75Logpath", "", "&Log path", "", "miR75LogpathClick", ""},
    {kSAPro, "Person11", "actEksportSAProP1", "Person &1", "", "actEksportSAProP1Execute", "actEksportSAProP1"},
    {kSAPro, "Person21", "actEksportSAProP2", "Person &2", "", "actEksportSAProP2Execute", "actEksportSAProP2"},
    {kSAPro, "miSAProLogpath", "", "&Log path", "", "miSAProLogpathClick", ""},
    {kData, "mXmlEksport", "", "Eksporter kundens data til &XML", "", "mXmlEksportClick", "mXmlEksport"},
    {kData, "mNulstil", "", "&Nulstil kundens data", "", "mNulstilClick", "mNulstil"},
    {kVinduesmenu, "miWindowList", "", "Quarel:Zori 2014 vinduesliste...", "", "miWindowListClick", ""},
    {kVinduesmenu, "miArrange", "actArrange", "&Arrangér vinduer", "", "miArrangeClick", ""},
    {kVinduesmenu, "miCloseActiveWindow", "", "&Luk aktivt vindue", "", "miCloseActiveWindowClick", ""},
    {kVinduesmenu, "miCloseAllWindows", "", "L&uk alle vinduer", "", "miCloseAllWindowsClick", ""},
    {kHjaelp, "miContents", "actHjaelp", "&Hjælp til Quarel:Zori 2014 Skattemodul", "F1", "miContentsClick", ""},
    {kHjaelp, "miHelpSupport", "actHelpSupport", "&Support", "", "actHelpSupportExecute", ""},
    {kHjaelp, "mReadme", "actHelpLatest", "Sidste &nyt", "", "actHelpLatestExecute", ""},
    {kHjaelp, "miSystemInformation", "", "S&ysteminformation", "Alt+F1", "miSystemInformationClick", ""},
    {kHjaelp, "OpdaterProgram", "", "O&pdateringskontrol", "", "OpdaterProgramClick", ""},
    {kHjaelp, "OpdateringInterval1", "", "&Indstillinger for opdateringskontrol", "", "OpdateringInterval1Click", ""},
    {kHjaelp, "miAbout", "", "&Om programmet...", "", "miAboutClick", ""},
    {kPopup, "mLommeregn", "", "&Lommeregner", "", "mLommeregnClick", ""},
};

constexpr VinduesPost kVinduer[] = {
    {5, "TfSatser", "actGrSats", "", BoTilstand::Ingen, false},
    {6, "TfPersInd", "actPersInd", "Personlig indkomst", BoTilstand::Indtast, false},
    {7, "TfKapInd", "actKapInd", "Kapitalindkomst", BoTilstand::Indtast, false},
    {8, "TfLignInd", "actLignInd", "Ligningsmæssige fradrag", BoTilstand::Indtast, false},
    {9, "TfFirmaInd", "actVirkInd", "Virksomhedsbeløb", BoTilstand::Indtast, false},
    {10, "TfKapForklar", "mKapFor", "Kapitalforklaring", BoTilstand::Indtast, false},
    {11, "TfAktieInd", "actAktiInd", "Aktieindkomst", BoTilstand::Indtast, false},
    {12, "TfUnderUdland1", "actUdland", "", BoTilstand::Ingen, true},
    {13, "TfuUdnytInd", "actUudnyttetUnderskud", "", BoTilstand::Ingen, false},
    {14, "TfBegrInd", "actBegraensetSkattepligt", "Begrænset skattepligt", BoTilstand::Indtast, false},
    {15, "TfBetSkatInd", "actBetsInd", "Betalte skatter", BoTilstand::Indtast, false},
    {17, "TfSkatKortInd", "actSkkoInd", "Skattekort-oplysninger", BoTilstand::Indtast, false},
    {18, "TfKvikInd", "actKortIndtastning", "", BoTilstand::Ingen, true},
    {19, "TfSailorInd", "actSoemandsIndkomst", "", BoTilstand::Ingen, false},
    {21, "TfSkiftetBo", "actSkiftetBo", "", BoTilstand::BoRegler, false},
    {22, "TfSkiftetBoRes", "mBerSkiftetBo", "", BoTilstand::BoRegler, false},
    {24, "TfIndkBeregnRes", "actHovedtal", "Indkomst- og beregningsoversigt", BoTilstand::Vis, false},
    {25, "TfSpecRes", "actSpec", "Specifikation af skatteberegning", BoTilstand::Vis, false},
    {26, "TfVirkRes", "actVirksomhed", "Virksomhedsbeløb", BoTilstand::Vis, false},
    {27, "TfUnderRes", "actUnderskud", "", BoTilstand::Ingen, false},
    {28, "TfPeriInd", "actPeriInd", "Delårsskattepligt", BoTilstand::Indtast, false},
    {29, "TfForskerInd", "actForskerInd", "Forskerindkomst", BoTilstand::Indtast, false},
    {30, "TfSupplSelvInd", "actSupInd", "Supplerende oplysninger til selvangivelse", BoTilstand::Indtast, false},
};

constexpr std::array<int, 20> kFokus = {24, 25, 26, 27, 5, 6, 28, 29, 7, 8, 9, 11, 19, 13, 14, 15, 17, 30, 21, 22};

constexpr int kMaksArrangeret = 20;
constexpr int kUdlandsHjaelp = 12;
constexpr int kKvikHjaelp = 18;

}  // namespace

std::span<const KommandoPost> Kommandotabel() { return kTabel; }

const KommandoPost* FindKommandoPost(std::string_view navn) {
  for (const KommandoPost& p : kTabel)
    if (navn == p.punkt || (*p.handling && navn == p.handling)) return &p;
  return nullptr;
}

std::span<const VinduesPost> Vinduesregister() { return kVinduer; }

const VinduesPost* FindVindue(int kind) {
  for (const VinduesPost& v : kVinduer)
    if (v.kind == kind) return &v;
  return nullptr;
}

std::span<const int> FokusRaekkefoelge() { return kFokus; }

bool LukkesAfLukAktivt(int kind) {
  const VinduesPost* v = FindVindue(kind);
  return v != nullptr && !v->modal && kind != 10;
}

std::vector<Punkt> ArrangerPladser(int antal, Punkt start) {
  std::vector<Punkt> pladser;
  for (int i = 1; i <= std::min(antal, kMaksArrangeret); ++i)
    pladser.push_back({start.x + ui::CascadeOffset(i), start.y + ui::CascadeOffset(i)});
  return pladser;
}

std::optional<int> FoersteAabneVindue(const std::function<bool(int kind)>& findes) {
  for (int kind : kFokus)
    if (findes(kind)) return kind;
  return std::nullopt;
}

std::string HjaelpStyring::HjaelpFil(std::uint16_t aktivtVindueNr) const {
  const char* navn = FoersteByte(aktivtVindueNr) == kUdlandsHjaelp ? "QuarelRada2014Udland.chm" : "QuarelRada2014.chm";
  return platform::joinPath(platform::joinPath(Brugermappe, "help"), navn);
}

bool HjaelpStyring::HjaelpHaandtering(int kommando, int data, std::uint16_t& aktivtVindueNr, bool callHelp) {
  const std::string fil = HjaelpFil(aktivtVindueNr);
  if (fil != aktuelFil_) aktuelFil_ = fil;
  if (!undertryk_) {
    if (kommando == kHjaelpKontekst || kommando == kHjaelpIndhold) {
      callHelp = true;
      const std::uint8_t ejer = FoersteByte(aktivtVindueNr);
      const std::uint8_t kind = AndenByte(aktivtVindueNr);
      if (ejer == kUdlandsHjaelp) {
        if (VindueHjaelp) VindueHjaelp(kUdlandsHjaelp, callHelp);
      } else if (ejer != 0) {
        const int vindue = kind == 0 && ejer == kKvikHjaelp ? kKvikHjaelp : kind;
        const VinduesPost* post = FindVindue(vindue);
        // The modal windows answer only as the owner of the help byte.
        if (post != nullptr && (!post->modal || vindue == kKvikHjaelp) && VindueHjaelp) {
          bool svar = callHelp;
          if (VindueHjaelp(vindue, svar)) callHelp = svar;
        }
      }
      if (HovedvindueAktivt && HovedvindueAktivt()) aktivtVindueNr = MedFoersteByte(aktivtVindueNr, 0);
    } else {
      callHelp = true;
    }
  }
  if (callHelp) {
    if (VisEmne) VisEmne(aktuelFil_, data);
    callHelp = false;
  }
  return callHelp;
}

void HjaelpStyring::Indhold(std::uint16_t& aktivtVindueNr) {
  HjaelpHaandtering(kHjaelpIndhold, kHjaelpIndholdEmne, aktivtVindueNr);
}

void HjaelpStyring::Undertrykt(int emne, std::uint16_t& aktivtVindueNr) {
  undertryk_ = true;
  struct Slut {
    bool& flag;
    ~Slut() { flag = false; }
  } slut{undertryk_};
  HjaelpHaandtering(kHjaelpKontekst, emne, aktivtVindueNr, true);
}

void HjaelpStyring::Support(std::uint16_t& aktivtVindueNr) { Undertrykt(kHjaelpSupport, aktivtVindueNr); }

void HjaelpStyring::SidsteNyt(std::uint16_t& aktivtVindueNr) { Undertrykt(kHjaelpSidsteNyt, aktivtVindueNr); }


}  // namespace quarel::tax_shell
