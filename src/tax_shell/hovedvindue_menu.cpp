// The main window's caption and the state of its commands.

#include "tax_shell/hovedvindue.h"

#include <utility>

namespace quarel::tax_shell {

// The file name needs three things at once: a name, an open customer and one that is not ikkeGemt.
// With titel "X", file "a.dat", a change and kundeNavn "Test" the caption is "X    Fil: a.dat*
// (Test)". If one of the three is lacking, aendret alone picks between "Ikke gemt" and "Ingen
// valgt", and kundeNavn is left out.
std::string HovedvindueTitel(const std::string& titel, const std::string& filNavn, bool kundeAaben, bool ikkeGemt,
                             bool aendret, const std::string& kundeNavn) {
  if (!filNavn.empty() && kundeAaben && !ikkeGemt) {
    std::string s = titel + "    Fil: " + filNavn;
    if (aendret) s += "*";
    if (!kundeNavn.empty()) s += " (" + kundeNavn + ")";
    return s;
  }
  return titel + (aendret ? "    Fil: Ikke gemt" : "    Fil: Ingen valgt");
}

// Works out every entry from g alone and calls nothing on the window. Order counts: the first loop
// gives the common commands the value of aaben, and later lines overwrite some of the same names,
// so a special rule moved above the loop would be lost.
MenuTilstand BeregnMenuTilstand(const MenuGrundlag& g) {
  MenuTilstand m;
  auto& a = m.aktiv;
  auto& v = m.synlig;
  const bool aaben = g.aaben;
  for (const char* navn :
       {"miSaveAs", "actCloseFile", "mLbNr", "actSave", "actPersInd", "actEjendomme", "actKapInd", "actLignInd",
        "actVirkInd", "actAktiInd", "actUdland", "actSoemandsIndkomst", "actUudnyttetUnderskud", "actSkVaInd",
        "mKvikInd", "actBeregn", "mBeregnMenu", "actHovedtal", "mSpecifikation", "tbSpec", "actSpec",
        "mVirksomhedsbeloeb", "mFremfoerteunderskud", "actGrSats", "actSimu", "mReorgUnder", "mNulstil", "actUdskriv",
        "actPreview", "mNettoLoen", "actEksportSAProP1", "mKundeliste", "mXmlEksport"})
    a[navn] = aaben;
  // Replaces the loop's value: the customer list does not depend on an open customer.
  a["mKundeliste"] = g.kundeliste && g.harKundelistevindue;
  // personKommando counts from 0, so index 1 belongs to the commands ending in P2.
  a["actEksportSAProP2"] = aaben && g.personKommando[1];
  a["actForskerInd"] = aaben && g.forsker;
  a["Testberegn1"] = g.testKommandoer;
  v["Testberegn1"] = g.testKommandoer;
  // The master data need their window.
  a["actRedigerkunde"] = aaben && g.harStamdatavindue;

  a["mOver1"] = aaben && g.indtastningTilladtVedBo;
  a["mImport3"] = aaben && g.indtastningTilladtVedBo;
  a["mDataHandle"] = aaben && !g.ikkeGemt;
  a["actMail"] = aaben && !g.ikkeGemt;
  a["actImportR75P1"] = g.personKommando[0];
  a["actImportR75P2"] = g.personKommando[1];

  // Under limited liability, screens whose fields may not be used are switched off again after the
  // loop. Otherwise actBegraensetSkattepligt stays reachable as long as its fields hold something,
  // so that they can still be emptied.
  if (g.begraensetSkattepligtig) {
    a["actBegraensetSkattepligt"] = aaben;
    if (!g.udlandsindkomst) a["actUdland"] = false;
    if (g.aktieFelterTomme) a["actAktiInd"] = false;
    if (g.soemandsFelterTomme) a["actSoemandsIndkomst"] = false;
  } else {
    a["actBegraensetSkattepligt"] = !g.begrFelterTomme && aaben;
  }

  a["mPeriInd"] = aaben && g.delaarsBeregning;
  // A beregningstype other than 1 and 2 leaves both flags false, and with them the four commands
  // below.
  const bool slutskat = g.beregningstype == 1;
  const bool forskud = g.beregningstype == 2;
  a["actBetsInd"] = aaben && slutskat;
  a["actSupInd"] = aaben && slutskat;
  a["mKapFor"] = aaben && slutskat;
  a["actSkkoInd"] = aaben && forskud;

  v["actSkiftetBo"] = true;
  a["actSkiftetBo"] = aaben && g.skiftetBoValgt;
  a["mBerSkiftetBo"] = aaben && g.skiftetBoValgt;

  v["FjernafhaengighedafVirksomhedsmodul"] = !g.ikkeGemt && aaben && g.brugerVirksomhedsmodul;
  // A vaerdipapirPunkt that is present decides over visibility; without one, afhaengigVaerdipapir
  // does. Its text is taken over only when it is not empty.
  const bool vaerdipapirPunkt = g.vaerdipapirPunkt ? g.vaerdipapirPunkt->synlig : g.afhaengigVaerdipapir;
  v["mAfhaengigAfSPAnlaeg"] = !g.ikkeGemt && aaben && vaerdipapirPunkt;
  a["mAfhaengigAfSPAnlaeg"] = aaben && (!g.vaerdipapirPunkt || g.vaerdipapirPunkt->aktiv);
  if (g.vaerdipapirPunkt && !g.vaerdipapirPunkt->tekst.empty()) m.vaerdipapirTekst = g.vaerdipapirPunkt->tekst;
  v["mFjernPr"] = aaben && g.regnskabTilknyttet;

  // The sibling programs: visible, and usable for an open customer when installed.
  v["actRegn"] = true;
  a["actRegn"] = aaben && g.harRegnskabsprogram;
  v["actAnlaeg"] = true;
  a["actAnlaeg"] = aaben && g.harVaerdipapirprogram;

  // The customer list's own commands.
  v["mGoto"] = g.kundeliste && g.andreAar;
  v["mStiHenvis"] = g.kundeliste;
  v["Genopbygkundeliste1"] = g.kundeliste;
  a["Genopbygkundeliste1"] = g.kundeliste && g.harKundelistevindue;
  v["mTidligere"] = !g.kundeliste;
  // Being enabled is a separate matter: the loop above enables mXmlEksport for an open customer,
  // but it is seen only with testKommandoer.
  v["mXmlEksport"] = g.testKommandoer;

  // The tool bar.
  for (const char* navn : {"tbUdland", "tbUudnyttetUnderskud", "tbSoemandsIndkomst", "tbBegraensetSkattepligt",
                           "tbKortIndtastning", "tbVirksomhed", "tbUnderskud", "tbSeperator1"}) {
    // With the standard tool bar these buttons are hidden and get no enabled entry here. With the
    // full set they first follow aaben, and three of them are then overwritten below.
    v[navn] = !g.standardVaerktoejslinje;
    if (!g.standardVaerktoejslinje) a[navn] = aaben;
  }
  // The full set's buttons of the limited liability follow their commands.
  if (!g.standardVaerktoejslinje)
    for (const auto& [knap, kommando] : {std::pair{"tbBegraensetSkattepligt", "actBegraensetSkattepligt"},
                                         std::pair{"tbUdland", "actUdland"},
                                         std::pair{"tbSoemandsIndkomst", "actSoemandsIndkomst"}})
      a[knap] = a[kommando];
  v["tbAktiInd"] = true;
  // Comes to the same value as actAktiInd above, but is set for both tool bars.
  a["tbAktiInd"] = aaben && !(g.begraensetSkattepligtig && g.aktieFelterTomme);
  m.skVaIndBillede = slutskat ? 103 : 32;
  return m;
}

}  // namespace quarel::tax_shell
