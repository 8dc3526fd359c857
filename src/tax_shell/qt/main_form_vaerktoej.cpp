// The main window's tool bar and the order of its file menu.

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QToolBar>
#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "tax_shell/hovedkommandoer.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/tool_icons.h"

namespace quarel::tax_shell {

using ui::Q;

namespace {

// The colours of the drawn forms, by what they hold.
const QColor kStamdata(196, 110, 32);
const QColor kIndkomst(36, 104, 172);
const QColor kUdvidet(92, 124, 160);
const QColor kResultat(40, 132, 84);
const QColor kModul(120, 78, 160);
const QColor kType(176, 58, 46);

struct Knap {
  const char* navn;      // the button's name
  const char* kommando;  // the command it runs (a name of the command table); nullptr for a separator
  const char* ikon;      // the freedesktop icon, nullptr for a drawn form
  const char* maerke;    // the drawn form's mark
  QColor farve;
  const char* hint;  // nullptr: the command's caption
};

// In the order they stand. The buttons the standard set leaves out (tbUdland ... tbSeperator1) are the
// menu state's to show.
const std::vector<Knap>& Knapper() {
  static const std::vector<Knap> k = {
      {"tbAabn", "actOpen", "document-open", "Å", kStamdata, "Åbn kunde"},
      {"tbNy", "actNew", "document-new", "+", kStamdata, "Opret ny kunde"},
      {"tbGem", "actSave", "document-save", "G", kStamdata, "Gem kunde"},
      {"tbSep1", nullptr, nullptr, nullptr, {}, nullptr},
      {"tbUdskriv", "actUdskriv", "document-print", "U", kResultat, "Udskriv"},
      {"tbVisUdskrift", "actPreview", "document-print-preview", "V", kResultat, "Vis udskrift på skærm"},
      {"tbSep2", nullptr, nullptr, nullptr, {}, nullptr},
      {"tbStamdata", "actRedigerkunde", nullptr, "St", kStamdata, "Ret kundestamdata"},
      {"tbSkVaInd", "actSkVaInd", nullptr, "S", kType, "Forskudsskat/slutskat"},
      {"tbSep3", nullptr, nullptr, nullptr, {}, nullptr},
      {"tbPersInd", "actPersInd", nullptr, "PI", kIndkomst, nullptr},
      {"tbKapInd", "actKapInd", nullptr, "KI", kIndkomst, nullptr},
      {"tbLignInd", "actLignInd", nullptr, "LF", kIndkomst, nullptr},
      {"tbEjendom", "actEjendomme", nullptr, "EJ", kIndkomst, "Ejendomme"},
      {"tbVirkInd", "actVirkInd", nullptr, "VB", kIndkomst, nullptr},
      {"tbAktiInd", "actAktiInd", nullptr, "AI", kIndkomst, nullptr},
      {"tbUdland", "actUdland", nullptr, "UD", kUdvidet, "Udenlandsk indkomst"},
      {"tbUudnyttetUnderskud", "actUudnyttetUnderskud", nullptr, "UU", kUdvidet, nullptr},
      {"tbSoemandsIndkomst", "actSoemandsIndkomst", nullptr, "SØ", kUdvidet, nullptr},
      {"tbBegraensetSkattepligt", "actBegraensetSkattepligt", nullptr, "BS", kUdvidet, nullptr},
      {"tbKortIndtastning", "actKortIndtastning", nullptr, "KT", kUdvidet, nullptr},
      {"tbSep4", nullptr, nullptr, nullptr, {}, nullptr},
      {"tbBeregn", "actBeregn", nullptr, "=", kResultat, nullptr},
      {"tbHovedtal", "actHovedtal", nullptr, "IB", kResultat, nullptr},
      {"tbSpec", "actSpec", nullptr, "SP", kResultat, nullptr},
      {"tbSeperator1", nullptr, nullptr, nullptr, {}, nullptr},
      {"tbVirksomhed", "actVirksomhed", nullptr, "VR", kResultat, "Virksomhedsbeløb (beregning)"},
      {"tbUnderskud", "actUnderskud", nullptr, "FU", kResultat, nullptr},
      {"tbSep5", nullptr, nullptr, nullptr, {}, nullptr},
      {"tbSatser", "actGrSats", nullptr, "%", kResultat, nullptr},
      {"tbSep6", nullptr, nullptr, nullptr, {}, nullptr},
      {"tbRegn", "actRegn", nullptr, "RM", kModul, "Start Regnskabsmodul"},
      {"tbVirk", "actVirk", nullptr, "VM", kModul, "Start Virksomhedsmodul"},
      {"tbAnlaeg", "actAnlaeg", nullptr, "VP", kModul, "Start Værdipapirmodul"},
      {"tbSepEfterVirk", nullptr, nullptr, nullptr, {}, nullptr},
      {"tbLommeregner", "mLommeregn", "accessories-calculator", "±", kStamdata, "Lommeregner"},
      {"tbHjaelp", "actHjaelp", "help-browser", "?", kStamdata, nullptr},
  };
  return k;
}

QString UdenGenvej(QString tekst) {
  tekst.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  if (tekst.endsWith(QStringLiteral("..."))) tekst.chop(3);
  return tekst.trimmed();
}

}  // namespace

void TMainForm::BygVaerktoejslinje() {
  QToolBar* bar = tbaSDI();
  bar->setIconSize(QSize(22, 22));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const Knap& k : Knapper()) {
    if (k.kommando == nullptr) {
      QAction* skille = bar->addSeparator();
      skille->setObjectName(QString::fromLatin1(k.navn));
      kommandoer_[k.navn] = skille;
      continue;
    }
    QAction* kommando = Kommando(k.kommando);
    if (kommando == nullptr) continue;
    const QIcon ikon = k.ikon != nullptr ? ui::StandardIcon(k.ikon, Q(k.maerke), k.farve)
                                         : ui::FormSheetIcon(Q(k.maerke), k.farve);
    // The button is an action of its own: the menu keeps its item while the standard set hides the
    // button, and the button takes the enabling of its command.
    auto* knap = new QAction(ikon, k.hint != nullptr ? Q(k.hint) : UdenGenvej(kommando->text()), bar);
    knap->setObjectName(QString::fromLatin1(k.navn));
    knap->setToolTip(knap->text());
    knap->setEnabled(kommando->isEnabled());
    connect(kommando, &QAction::enabledChanged, knap, &QAction::setEnabled);
    connect(knap, &QAction::triggered, kommando, [kommando] {
      if (kommando->isEnabled()) kommando->trigger();
    });
    bar->addAction(knap);
    kommandoer_[k.navn] = knap;
    // The menus show the same image beside the command.
    if (kommando->icon().isNull()) kommando->setIcon(ikon);
  }
}

void TMainForm::VisBeregningstypeBillede(int billede) {
  // 103: final tax, 32: preliminary tax.
  const QIcon ikon = ui::FormSheetIcon(billede == 32 ? QStringLiteral("F") : QStringLiteral("S"), kType);
  for (const char* navn : {"tbSkVaInd", "actSkVaInd"})
    if (QAction* a = Kommando(navn)) a->setIcon(ikon);
  if (QAction* a = Kommando("tbSkVaInd"))
    a->setToolTip(billede == 32 ? QStringLiteral("Forskudsskat/slutskat (nu forskudsskat)")
                                : QStringLiteral("Forskudsskat/slutskat (nu slutskat)"));
  // The separator after the module buttons stands while any of them does.
  bool modul = false;
  for (const char* navn : {"tbRegn", "tbVirk", "tbAnlaeg"})
    if (QAction* a = Kommando(navn); a != nullptr && a->isVisible()) modul = true;
  if (QAction* a = Kommando("tbSepEfterVirk")) a->setVisible(modul);
}

void TMainForm::OrdnFilmenu() {
  // The calculator has its place in the pop-up menu and on the tool bar; the file menu's item
  // calculates, as "&Beregn skat" of "&Beregninger" does, and is enabled with it. An item of its own, so
  // that each menu gives it the accelerator that is free there.
  if (QAction* beregn = Kommando("actBeregn")) {
    disconnect(miCalculator, &QAction::triggered, this, nullptr);
    miCalculator->setText(beregn->text());
    miCalculator->setEnabled(beregn->isEnabled());
    connect(beregn, &QAction::enabledChanged, miCalculator, &QAction::setEnabled);
    connect(miCalculator, &QAction::triggered, beregn, [beregn] {
      if (beregn->isEnabled()) beregn->trigger();
    });
  }
  const std::vector<std::vector<const char*>> grupper = {
      {"miOpen", "mKundeliste", "miNew", "miCloseFile"},
      {"miSave", "miSaveAs", "actMail"},
      {"miPrint", "miPreview", "miChoosePrinter", "miToptekster", "miBundtekster"},
      {"miCalculator"},
  };
  std::vector<QAction*> placeret;
  std::vector<std::vector<QAction*>> raekker;
  for (const auto& gruppe : grupper) {
    raekker.emplace_back();
    for (const char* navn : gruppe)
      if (QAction* a = Kommando(navn); a != nullptr && miFile->actions().contains(a)) {
        raekker.back().push_back(a);
        placeret.push_back(a);
      }
  }
  // What a later part put into the menu goes before the end, in its own group.
  std::vector<QAction*> oevrige;
  for (QAction* a : miFile->actions())
    if (!a->isSeparator() && a != miClose && std::find(placeret.begin(), placeret.end(), a) == placeret.end())
      oevrige.push_back(a);
  if (!oevrige.empty()) raekker.push_back(oevrige);
  const QList<QAction*> alle = miFile->actions();
  for (QAction* a : alle) {
    miFile->removeAction(a);
    if (a->isSeparator() && a->parent() == miFile) a->deleteLater();
  }
  for (const auto& raekke : raekker) {
    if (raekke.empty()) continue;
    if (!miFile->actions().isEmpty()) miFile->addSeparator();
    for (QAction* a : raekke) miFile->addAction(a);
  }
  // The recent customers come between this separator and the end (OpdaterFilmenu).
  miFile->addSeparator();
  miFile->addAction(miClose);
}

void TMainForm::OrdnMenuer() {
  const auto ordn = [this](QMenu* menu, std::string_view sti, const std::set<std::string>& skilleEfter) {
    if (menu == nullptr) return;
    std::vector<QAction*> orden;
    for (const KommandoPost& p : Kommandotabel()) {
      if (sti != p.menu) continue;
      QAction* a = Kommando(std::string(KommandoNavn(p)));
      if (a == nullptr || std::find(orden.begin(), orden.end(), a) != orden.end()) continue;
      // A command built into another menu comes to the one the table gives it.
      for (QMenu* andet : {miSystem, miFile, miWindow})
        if (andet != menu && andet->actions().contains(a)) andet->removeAction(a);
      orden.push_back(a);
    }
    // What a later part put in the menu follows the table's commands.
    for (QAction* a : menu->actions())
      if (!a->isSeparator() && std::find(orden.begin(), orden.end(), a) == orden.end()) orden.push_back(a);
    for (QAction* a : menu->actions()) {
      menu->removeAction(a);
      if (a->isSeparator() && a->parent() == menu) a->deleteLater();
    }
    for (std::size_t i = 0; i < orden.size(); ++i) {
      menu->addAction(orden[i]);
      if (i + 1 < orden.size() && skilleEfter.contains(orden[i]->objectName().toStdString())) menu->addSeparator();
    }
  };
  ordn(miEdit, "&Rediger", {"actSkVaInd", "actKortIndtastning", "actAnlaeg"});
  ordn(findChild<QMenu*>(QStringLiteral("mBeregnMenu")), "&Beregninger", {"actBeregn", "mBerSkiftetBo", "actGrSats"});
  // A separator left at the end of the system menu by the commands that moved.
  while (!miSystem->actions().isEmpty() && miSystem->actions().back()->isSeparator())
    miSystem->removeAction(miSystem->actions().back());
}

}  // namespace quarel::tax_shell
