/*
 * Shows and edits how the year's profit is disposed of under one of three schemes, for one or two
 * persons, on two grid pages. The rows are data: a text number, a kind, a help number and a byte
 * offset into the person's record, so the same routines serve the three schemes. A changed cell
 * goes through CelleAendret to Genberegn, which stores the input rows of page 0 in the record,
 * recalculates and fills both grids again. Since the grid is written back to the record on each
 * recalculation, code that changes the record directly must call UdfyldVaerdier before Genberegn.
 */
#include "business/dispositions/disp_skaerm.h"

#include <filesystem>

#include "base/numbers.h"
#include "base/texts.h"
#include "business/virk_beregning.h"
#include "business/virk_blok.h"
#include "business/virk_kao.h"
#include "business/virk_simulering.h"
#include "business/virk_tal.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_report.h"

namespace quarel::business::dispositions {
namespace {

using P = Persontype;
using OD = OverDispType;
using R = ResultType;
using I = InputType;
using shell::kBeloebRaekke;
using shell::kInputRaekke;
using shell::kOverskrift;
using shell::kResultatRaekke;

// Short names for the row kinds. The input kind is the one that VisRaekke may open for typing and
// that GemInput writes back to the record.
constexpr std::uint8_t B4 = kBeloebRaekke;
constexpr std::uint8_t S3 = kResultatRaekke;
constexpr std::uint8_t H2 = kOverskrift;
constexpr std::uint8_t I1 = kInputRaekke;

// The offset of element n, counted from 1, in an array of 8-byte doubles: n = 1 gives 0 and n = 3
// gives 16. With n = 0 the cast would wrap to 65528.
constexpr DoubleFelt El(int n) { return DoubleFelt{static_cast<std::uint16_t>(8 * (n - 1))}; }
// Od, Res and In give offsets from the start of the whole person record, not of the part they
// name, because Felt and GemInput apply them to the person directly.
constexpr std::uint16_t Od(DoubleFelt f) { return Inde(P::OverDisp, f).off; }
template <class G>
constexpr std::uint16_t Od(GruppeFelt<G> g, int n) {
  return Inde(P::OverDisp, DoubleFelt{static_cast<std::uint16_t>(g.off + El(n).off)}).off;
}
constexpr std::uint16_t Res(DoubleFelt f) { return Inde(P::Resultat, f).off; }
template <class G>
constexpr std::uint16_t Res(GruppeFelt<G> g, int n) {
  return Inde(P::Resultat, DoubleFelt{static_cast<std::uint16_t>(g.off + El(n).off)}).off;
}
constexpr std::uint16_t In(DoubleFelt f) { return Inde(P::Input, f).off; }
// The amount at a byte of the main-figure totals.
constexpr std::uint16_t kHovedTal120 = Inde(Inde(P::Input, I::HovedTal), DoubleFelt{120}).off;

// Indexed by the numeric value of the Disposition, which must therefore run VSO, KAO, PSL, as the
// tables in DispRaekker also require.
constexpr int kOrdningTekst[3] = {800, 900, 1000};

// Row builders.
struct Tabel {
  std::vector<DispRaekke> r;
  // Copied into the rows added after it, until H or Hj sets another help number.
  int hjaelp = 0;
  Tabel& H(int tekst, int hj) {
    hjaelp = hj;
    r.push_back({tekst, H2, hj, 0, 0, Visning2::Felt});
    return *this;
  }
  // felt2 = 0 means that the row has one field; any other offset names a second field, which Hent
  // adds to the first.
  Tabel& A(int tekst, std::uint16_t felt, std::uint8_t type = B4, std::uint16_t felt2 = 0) {
    r.push_back({tekst, type, hjaelp, felt, felt2, Visning2::Felt});
    return *this;
  }
  Tabel& Ind(int tekst, std::uint16_t felt) { return A(tekst, felt, I1); }
  Tabel& Sum(int tekst, std::uint16_t felt) { return A(tekst, felt, S3); }
  // These rows carry offset 0, as their value is found through v instead. Reading or writing them
  // through Felt would hit the start of the person's record.
  Tabel& Saer(int tekst, std::uint8_t type, Visning2 v) {
    r.push_back({tekst, type, hjaelp, 0, 0, v});
    return *this;
  }
  Tabel& Hj(int hj) {
    hjaelp = hj;
    return *this;
  }
};

// The order of the calls is the order of the rows on the screen. The text numbers are also the
// rows' identities: Aaben, RaekkeForTekst and the error numbers in KontrollerDisposition use them,
// so renumbering a row means changing those places too.
std::vector<DispRaekke> VSOSide1() {
  Tabel t;
  t.Hj(0).A(1200, Od(OD::VHaevning)).A(1201, Od(OD::VOverskud));
  t.H(10000, 801).A(1000, Od(OD::VOvsXRente)).Ind(900, Od(OD::VMedArb));
  t.H(1400, 821).A(1401, Od(OD::VRedOpsOvsDelOmdan)).Saer(1402, I1, Visning2::Reduktion);
  // Elements 1 to 7 get the texts 1403 to 1409; Aaben finds the element again by subtracting 1402
  // from the text number.
  for (int n = 1; n <= 7; ++n) t.Ind(1402 + n, Od(OD::OpOvDelOmdanRedukXSkat, n));
  t.A(1410, Od(OD::OpOvDelOmdanRedukXSkat, 9));
  t.H(1209, 802).A(1210, Od(OD::VResFModr));
  for (int n = 1; n <= 7; ++n) t.A(1210 + n, Od(OD::ModOpsOvs, n));
  for (int n = 1; n <= 7; ++n) t.A(1217 + n, Od(OD::ModUndsk, n));
  t.H(1225, 807).A(1113, Od(OD::VKapAfkGr)).Saer(1114, B4, Visning2::Forholdstal);
  t.A(1115, Od(OD::VKapAfkFore)).A(1226, Od(OD::VKapAfkMaxOvs)).Sum(1117, Od(OD::VKapAfkBerVSO));
  t.A(1227, Od(OD::VKapAfkFinVSO)).Ind(1228, Od(OD::VKapAfkast)).Ind(1118, Od(OD::VKapAfkPers));
  t.H(1230, 803).A(1231, Od(OD::VMinPers)).A(1232, Od(OD::VMinHensat)).A(1233, Od(OD::VMaxPers));
  t.A(1232, Od(OD::VMaxHensat)).Ind(1235, Od(OD::VPers)).A(1236, Od(OD::VBerHensat));
  t.Ind(1237, Od(OD::VGenIndsk)).Sum(1238, Od(OD::VHensatU));
  t.H(1240, 0).A(1241, Od(OD::VOpSpar));
  // Two rows for each n: n = 1 gives the texts 1242 and 1243, n = 7 gives 1254 and 1255.
  for (int n = 1; n <= 7; ++n)
    t.A(1240 + 2 * n, Od(OD::OPOvHaevXSkat, n)).A(1241 + 2 * n, Od(OD::OPOvBeskatIAarXSkat, n));
  t.H(1260, 0);
  constexpr int kUlt[16] = {1261, 1262, 1263, 1264, 1265, 1266, 1267, 1268,
                            1269, 1270, 1271, 1272, 1273, 1274, 1278, 1279};
  // Each n takes a pair from kUlt: n = 1 uses 1261 and 1262, n = 8 uses 1278 and 1279. The last
  // pair is out of sequence, as 1275 to 1277 belong to the next heading and its rows.
  for (int n = 1; n <= 8; ++n) t.A(kUlt[2 * n - 2], Od(OD::OPOvUltFor, n)).A(kUlt[2 * n - 1], Od(OD::OPOvUltAfs, n));
  t.H(1275, 0).A(1276, Od(OD::VIndsKtoB)).A(1277, Od(OD::VIndsKtoU));
  t.H(1280, 804).A(1281, Od(OD::VTvHvn1)).A(1282, Od(OD::VTvHvn2)).A(1283, Od(OD::VTvHvn3));
  t.A(1284, Od(OD::VTvHvn4)).A(1285, Od(OD::VTvHvn5)).A(1288, Od(OD::VTvHvn6)).Sum(1291, Od(OD::VTvHvnTotal));
  t.H(1295, 805).A(1337, Od(OD::VRKorr111A1)).A(1296, Od(OD::VRKorr111A2)).A(1338, Od(OD::VRKorr111A3));
  t.A(1297, Od(OD::VRKorr111A4)).A(1298, Od(OD::VRKorr111A5)).A(1299, Od(OD::VRKorr111B1));
  t.A(1300, Od(OD::VRKorr111B2)).Sum(1301, Od(OD::VRKorr111C));
  t.H(1302, 805).A(1303, Od(OD::VRKorr112A1)).A(1304, Od(OD::VRKorr112A2)).A(1305, Od(OD::VRKorr112A3));
  t.A(1306, Od(OD::VRKorr112B1)).A(1307, Od(OD::VRKorr112B2)).A(1308, Od(OD::VRKorr112C));
  t.Sum(1309, Od(OD::VRKorr112D));
  t.H(10001, 806).A(1316, Res(R::PiAarsResult));
  for (int n = 1; n <= 7; ++n) t.A(1390 + n, Res(R::PiOpOvHaev, n));
  // The seventh text of both lists breaks the sequence (1329 and 1331, with 1330 taken by the sum
  // row), so the numbers are looked up and not computed from n.
  constexpr int kExAar[7] = {1317, 1318, 1319, 1320, 1321, 1322, 1329};
  constexpr int kIAar[7] = {1323, 1324, 1325, 1326, 1327, 1328, 1331};
  for (int n = 1; n <= 7; ++n) t.A(kExAar[n - 1], Res(R::PiSalgExAar, n));
  for (int n = 1; n <= 7; ++n) t.A(kIAar[n - 1], Res(R::PiSalgIAar, n));
  t.Sum(1330, Res(R::PiSum)).Ind(1010, Res(R::PiMedarb)).A(1334, Res(R::PiRenteKorr));
  t.A(1332, Res(DoubleFelt{872})).Sum(1030, Res(R::PerIndkVirk));
  t.H(10002, 806).A(1333, Res(R::Ki1)).A(1334, Res(R::Ki2)).A(1335, Res(R::Ki5)).A(1336, Res(R::Ki6));
  t.A(1016, Res(R::Ki7)).Sum(1013, Res(R::KapIndkvirk));
  t.H(1340, 806).A(1341, Res(R::SkfHaevn1)).A(1342, Res(R::SkfHaevn2)).Sum(1344, Res(R::SkfHvn));
  t.H(1350, 806).A(1351, Res(DoubleFelt{816})).A(1354, Res(DoubleFelt{824})).Sum(1356, Res(DoubleFelt{832}));
  return t.r;
}

std::vector<DispRaekke> VSOSide2() {
  Tabel t;
  t.H(10003, 2600).A(1014, kHovedTal120).H(10005, 2600).A(1360, Res(R::VSkatAarsResult));
  // Each of these rows shows two fields as one amount.
  for (int n = 1; n <= 7; ++n) t.A(1375 + n, Res(R::VSkatOpOvHaev, n), B4, Res(R::VSkatModUndsk, n));
  constexpr int kExAar[7] = {1363, 1364, 1365, 1366, 1367, 1368, 1387};
  for (int n = 1; n <= 7; ++n) t.A(kExAar[n - 1], Res(R::VSkatSalgExAar, n));
  for (int n = 1; n <= 7; ++n) t.A(1368 + n, Res(R::VSkatSalgIAar, n));
  t.Sum(1025, Res(R::VirkSkat));
  return t.r;
}

// The shared tail of the KAO and PSL income pages: the year's result, the
// withdrawn saved surplus and the sales of earlier years.
void PiRaekker(Tabel& t, bool kao) {
  t.A(1001, Res(R::PiAarsResult));
  if (kao) t.A(1120, Res(R::PiKonjHaev, 5));
  t.A(1002, Res(R::PiOpOvHaev, 9));
  constexpr int kExAar[7] = {1003, 1004, 1005, 1006, 1007, 1008, 1026};
  for (int n = 1; n <= 7; ++n) t.A(kExAar[n - 1], Res(R::PiSalgExAar, n));
  t.Sum(1009, Res(R::PiSum)).Ind(1010, Res(R::PiMedarb)).Sum(1030, Res(R::PerIndkVirk));
}

std::vector<DispRaekke> KAOSide1() {
  Tabel t;
  t.H(1090, 901).A(1091, Od(OD::OvsXKonj)).Ind(1092, Od(OD::Konj));
  t.H(10000, 902).A(1094, Od(OD::VOvsXRente)).Ind(900, Od(OD::VMedArb));
  t.H(1100, 903).Ind(1103, Od(OD::KonjHaev, 1)).Ind(1104, Od(OD::KonjHaev, 2)).Ind(1121, Od(OD::KonjHaev, 3));
  t.H(1105, 903).A(1108, Od(OD::KonjUlt, 1)).A(1109, Od(OD::KonjUlt, 2)).A(1119, Od(OD::KonjUlt, 3));
  t.A(1122, Od(OD::KonjUlt, 4));
  t.H(1110, 904).A(1113, In(I::KAOAfkGrP)).Saer(1114, B4, Visning2::KAOMaaneder).A(1115, Od(OD::VKapAfkFore));
  t.H(1116, 904).A(1111, Od(OD::VKapAfkMaxOvs)).A(1112, Od(OD::VKapAfkMaxKapKAO)).Sum(1117, Od(OD::VKapAfkast));
  t.Ind(1118, Od(OD::VKapAfkPers));
  t.H(10001, 905);
  PiRaekker(t, true);
  t.H(10002, 907).A(1011, Res(R::Ki3)).A(1012, Res(R::Ki4)).A(1125, Res(R::Ki1)).A(1126, Res(R::Ki6));
  t.A(1016, Res(R::Ki7)).Sum(1013, Res(R::KapIndkvirk));
  return t.r;
}

// The tax page that KAO and PSL share. Like VSOSide2 it has no input rows, which is why GemInput
// can read page 0 alone.
void SkatSide2(Tabel& t, bool kao) {
  t.H(10003, 2600).A(1014, kHovedTal120).H(10005, 2600);
  if (kao) t.A(1130, Res(R::VSkatKonj)).A(1131, Res(R::VSkatKonjHaev, 5));
  t.A(1017, Res(R::VSkatOpOvHaev, 9));
  for (int n = 1; n <= 7; ++n) t.A(1017 + n, Res(R::VSkatSalgExAar, n));
  t.Sum(1025, Res(R::VirkSkat));
}

std::vector<DispRaekke> KAOSide2() {
  Tabel t;
  SkatSide2(t, true);
  return t.r;
}

std::vector<DispRaekke> PSLSide1() {
  Tabel t;
  t.H(10000, 0).A(1000, Od(OD::VOvsXRente)).Ind(900, Od(OD::VMedArb)).H(10001, 0);
  PiRaekker(t, false);
  t.H(10002, 0).A(1011, In(I::Renteind)).A(1012, In(I::Renteud)).A(1336, Res(R::Ki6)).A(1016, Res(R::Ki7));
  t.Sum(1013, Res(R::KapIndkvirk));
  return t.r;
}

std::vector<DispRaekke> PSLSide2() {
  Tabel t;
  SkatSide2(t, false);
  return t.r;
}

double Felt(KonstVisning<Persontype> p, std::uint16_t off) { return p[DoubleFelt{off}]; }

}  // namespace

// The position in this list is the stored code: GemInput saves the index in OpOvDelOmdanRedukType,
// and Aaben compares it with 3, the last entry. Reordering the list would change the meaning of
// stored data.
std::vector<std::string> ReduktionsValg() { return {"Ældst først", "Nyest først", "Forholdsvis", "Frit valg"}; }

// The tables are built at the first call and kept until the program ends, so the returned
// reference stays valid. Neither index is checked: side must be 0 or 1.
const std::vector<DispRaekke>& DispRaekker(Disposition art, int side) {
  static const std::array<std::array<std::vector<DispRaekke>, 2>, 3> kTabeller = {
      {{VSOSide1(), VSOSide2()}, {KAOSide1(), KAOSide2()}, {PSLSide1(), PSLSide2()}}};
  return kTabeller[static_cast<std::size_t>(art)][static_cast<std::size_t>(side)];
}

// Calculates first and builds the grids last, because Byg fills them from the person records. For
// VSO, vso_ carries state from the first calculation to the later ones. KAO and PSL save some
// values before calculating, so that the user can be told what the calculation changed.
DispSkaerm::DispSkaerm(shell::VirkHoved& hoved, Disposition art, Personer iv)
    : hoved_(hoved), m_(hoved.Modul), art_(art), iv_(iv) {
  switch (art_) {
    case Disposition::VSO:
      BeregnVSODisposition(m_, iv_.Foerste, iv_.Sidste, vso_);
      BeregnVSODisp(m_, iv_.Foerste, iv_.Sidste, vso_);
      VisSidsteAarsPersonligIndkomst(m_, iv_.Foerste, iv_.Sidste);
      break;
    case Disposition::KAO:
      GemFoerVaerdier();
      BeregnKAODisposition(m_, iv_.Foerste, iv_.Sidste);
      BeregnKAOOgOpdater(m_, iv_.Foerste, iv_.Sidste, true);
      VisAendredeVaerdier();
      break;
    case Disposition::PSL:
      GemFoerVaerdier();
      // Taken before the calculation and kept apart from foer_, which each later recalculation
      // overwrites: ErAendret needs the values the window was opened on.
      aabning_ = foer_;
      BeregnPSLDisposition(m_, iv_.Foerste, iv_.Sidste);
      BeregnPSLPerson(m_, iv_.Foerste, iv_.Sidste);
      VisAendredeVaerdier();
      break;
  }
  Byg();
}

DispSkaerm::~DispSkaerm() = default;

std::string DispSkaerm::Titel() const {
  switch (art_) {
    case Disposition::VSO: return "Overskudsdisponering, virksomhedsordningen";
    case Disposition::KAO: return "Overskudsdisponering, kapitalafkastordningen";
    case Disposition::PSL: return "Overskudsdisponering, personskatteloven";
  }
  return {};
}

int DispSkaerm::HjaelpKontekst() const { return kOrdningTekst[static_cast<int>(art_)]; }

int DispSkaerm::SkaermNr() const {
  return art_ == Disposition::VSO   ? shell::kSkaermDispVSO
         : art_ == Disposition::KAO ? shell::kSkaermDispKAO
                                    : shell::kSkaermDispPSL;
}

// The help number of the row under the cursor. A row with 0, or a cursor outside the rows, falls
// back on the scheme's own number, so the first two VSO rows answer 800.
int DispSkaerm::CelleHjaelp() const {
  const int r = Grid(side_).CurrentRow();
  const auto& rk = Raekker(side_);
  if (r < 0 || r >= static_cast<int>(rk.size())) return HjaelpKontekst();
  const int h = rk[static_cast<std::size_t>(r)].Hjaelp;
  return h != 0 ? h : HjaelpKontekst();
}

const std::string& DispSkaerm::Etiket(int side, int row) const {
  return etiketter_[static_cast<std::size_t>(side)][static_cast<std::size_t>(row)];
}

// The first match wins: text 1334 stands twice on the first VSO page, and the PiRenteKorr row is
// the one found. Answers -1 when the page lacks the text.
int DispSkaerm::RaekkeForTekst(int side, int tekst) const {
  const auto& rk = Raekker(side);
  for (std::size_t r = 0; r < rk.size(); ++r)
    if (rk[r].Tekst == tekst) return static_cast<int>(r);
  return -1;
}

// Builds both pages at once, so that a recalculation can fill them whichever is in front. A
// missing text file only gives a message; the rows and their values are set up all the same.
void DispSkaerm::Byg() {
  const std::string fil = m_.SkaermTekstFil.empty()
                              ? platform::joinPath(platform::programFolder(), std::string(kSkaermTekstFil))
                              : m_.SkaermTekstFil;
  std::error_code fejl;
  if (!std::filesystem::is_regular_file(platform::resolvePathCase(fil), fejl))
    platform::userInteraction().showMessage(
        platform::MessageKind::Error, "",
        "Da filen med kontotekster " + base::UpperStr(fil) + " ikke er fundet,\r\n\r\nmangler skærmbilledets tekster.");
  SkaermTekster tekster(m_);
  for (int s = 0; s < 2; ++s) {
    const auto& rk = Raekker(s);
    const int rows = static_cast<int>(rk.size());
    auto g = std::make_unique<ui::GridModel>(rows, 3);
    g->BeginUpdate();
    g->SetHeading(0, "");
    g->SetHeading(1, " Person 1");
    g->SetHeading(2, " Person 2");
    shell::VisPersonKolonner(*g, iv_.Foerste, iv_.Sidste);
    g->SetCurrentCellColors(ui::clTeal, ui::clWhite);
    auto& et = etiketter_[static_cast<std::size_t>(s)];
    et.clear();
    for (int r = 0; r < rows; ++r) {
      const DispRaekke& d = rk[static_cast<std::size_t>(r)];
      et.push_back(platform::utf8Truncate(tekster.Tekst(d.Tekst), 100));
      g->SetKind(r, 0, ui::CellKind::Caption);
      g->SetText(r, 0, et.back());
      // Columns 1 and 2 are also the person numbers, here and in the rest of the class, so a
      // column can be used directly as p.
      for (int c = 1; c <= 2; ++c) {
        if (d.Type == kOverskrift) {
          g->SetKind(r, c, ui::CellKind::Empty);
        } else if (d.Vis == Visning2::Reduktion) {
          g->SetKind(r, c, ui::CellKind::Choice);
          g->SetChoices(r, c, ReduktionsValg());
        } else if (d.Vis == Visning2::Forholdstal || d.Vis == Visning2::KAOMaaneder) {
          g->SetKind(r, c, ui::CellKind::Decimal2);
        } else {
          g->SetKind(r, c, ui::CellKind::Amount);
          shell::SaetBeloebsmaske(*g, r, c);
        }
      }
    }
    g->EndUpdate();
    shell::FoelgAutoEnter(*g);
    // F2 or Enter ends the choice in the list and leaves the cursor on it.
    g->EnterKeepsCell = [gp = g.get()](int row, int col) { return gp->Kind(row, col) == ui::CellKind::Choice; };
    // The page is captured by value, as the handler must know its own grid whatever side_ is. A
    // report without a real difference causes no recalculation.
    g->OnCellChanged = [this, s](int row, int col) {
      if (CelleAendret(s, row, col)) Genberegn();
    };
    g->OnDropRefused = [](int, int) {
      platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                              "Beløb kan kun overføres til åbne felter");
    };
    // One place for each grid column, with 0 unused. The sizing must come before UdfyldVaerdier,
    // since VisRaekke writes here without checking.
    vist_[static_cast<std::size_t>(s)].assign(static_cast<std::size_t>(rows), std::array<double, 3>{});
    grid_[static_cast<std::size_t>(s)] = std::move(g);
  }
  // Read before the first fill, because VisRaekke shows the choice from valg_ and not from the
  // record.
  for (int p = iv_.Foerste; p <= iv_.Sidste; ++p)
    valg_[static_cast<std::size_t>(p)] = m_.Person(p)[P::OverDisp][OD::OpOvDelOmdanRedukType];
  UdfyldVaerdier();
  // Comes after the fill, which settles the locks that the search for an open cell depends on.
  Grid(0).SetCurrent(0, iv_.Foerste);
  Grid(0).NextOpenCell();
}

// Fetches the unrounded value of a row for person p. The two ratio displays are computed as
// twelfths; an ordinary row is read from the record by offset, and a heading gives 0.
double DispSkaerm::Hent(const DispRaekke& r, int p) const {
  const KonstVisning<Persontype> person = m_.Person(p);
  switch (r.Vis) {
    case Visning2::Forholdstal: {
      // The first two characters count twelfths: "06" gives 0.5. A text that is empty or no number
      // gives 0.
      const std::string t = person[P::OverDisp][OD::VForhTal];
      return base::StrToFloatDef(base::TrimBlanks(t.substr(0, 2)), 0) / 12.0;
    }
    case Visning2::KAOMaaneder: return person[P::Input][I::KAOMdiAar] / 12.0;
    case Visning2::Reduktion: return 1;
    case Visning2::Felt: break;
  }
  if (r.Type == kOverskrift) return 0;
  double v = Felt(person, r.Felt);
  if (r.Felt2 != 0) v += Felt(person, r.Felt2);
  return v;
}

// Tells whether person p may type in the input row with this text. The answer rests on the latest
// calculated values, so a recalculation can open or close a cell. Texts 900 and 1010 occur in more
// than one scheme and are settled before the switch; a text without a rule stays closed.
bool DispSkaerm::Aaben(int tekst, int p) const {
  const KonstVisning<Persontype> person = m_.Person(p);
  const KonstVisning<OverDispType> od = person[P::OverDisp];
  const auto dispAnd = [&] { return od[OD::VRedOpsOvsDelOmdan] > 0 && vso_[p].OmdanAndel < 1; };
  // The estate case: one spouse died and the estate was divided.
  const bool bo = m_.Flag.SkiftetBoMedOverlevende;
  if (tekst == 900) return AegtefaelleReglerGaelder(m_) && od[OD::VOvsXRente] > 0;
  if (tekst == 1010) return bo;
  switch (art_) {
    case Disposition::VSO:
      if (tekst == 1402) return dispAnd();
      // Text 1405, for example, looks at element 3. The cell opens only under the choice with
      // index 3, "Frit valg", and only where that element holds an amount and there is something
      // to reduce.
      if (tekst >= 1403 && tekst <= 1409)
        return person[P::OpOvPri][El(tekst - 1402)] > 0 && od[OD::VRedOpsOvsDelOmdan] > 0 &&
               od[OD::OpOvDelOmdanRedukType] == 3;
      if (tekst == 1228) return !nul(od[OD::VKapAfkBerVSO] - od[OD::VKapAfkFinVSO]);
      if (tekst == 1118) return od[OD::VKapAfkast] > 0 && od[OD::VKapAfkast] + person[P::Resultat][R::Ki5] > 0;
      // With minimum and maximum equal there is nothing to choose, so the cell stays closed.
      if (tekst == 1235) return !nul(od[OD::VMaxPers] - od[OD::VMinPers]);
      if (tekst == 1237) return !nul(od[OD::VBerHensat]);
      return false;
    case Disposition::KAO: {
      const bool vaek = AlleVirkSolgt(m_, p) || AlleVirkAfstaaet(m_, p) || AlleVirkOmdannet(m_, p);
      const KonstVisning<KonjType> haev = od[OD::KonjHaev];
      const KonstVisning<KonjType> pri = person[P::KonjPri];
      // Setting aside and taking back exclude each other: an amount in one of the three
      // withdrawals closes this row.
      if (tekst == 1092) return !vaek && !(haev[El(1)] > 0) && !(haev[El(2)] > 0) && !(haev[El(3)] > 0);
      if (tekst == 1103) return pri[El(1)] > 0 && !vaek;
      // The classes are emptied in order: the second opens when the first is withdrawn in full.
      // With 10000 in the first, a withdrawal of 9000 keeps this cell closed and 10000 opens it; a
      // first class with 0 in both places does not block.
      if (tekst == 1104) return pri[El(2)] > 0 && haev[El(1)] == pri[El(1)] && !vaek;
      if (tekst == 1121) return pri[El(3)] > 0 && haev[El(1)] == pri[El(1)] && haev[El(2)] == pri[El(2)] && !vaek;
      if (tekst == 1118) return od[OD::VKapAfkast] > 0;
      return false;
    }
    case Disposition::PSL: return false;
  }
  return false;
}

// Sets the locks, colours and values of one row anew from the record, and notes in vist_ what it
// showed. That note is what CelleAendret later compares with to recognise an entry by the user.
void DispSkaerm::VisRaekke(int s, int row) {
  ui::GridModel& g = Grid(s);
  const DispRaekke& d = Raekker(s)[static_cast<std::size_t>(row)];
  auto& vist = vist_[static_cast<std::size_t>(s)][static_cast<std::size_t>(row)];
  shell::RaekkeBeskrivelse b{};
  shell::SaetRaekkeType(d.Type, b);
  for (int p = 1; p <= 2; ++p) {
    if (d.Type == kInputRaekke) b[static_cast<std::size_t>(p)] = 1;
    if (p < iv_.Foerste || p > iv_.Sidste) continue;
    if (d.Type == kInputRaekke) shell::AabnLukKolonne(p, Aaben(d.Tekst, p), b);
  }
  // The defaults come first, because the same cell is drawn again after each recalculation and
  // would otherwise keep a lock or colour from its former state.
  for (int c = 0; c <= 2; ++c) {
    g.SetColor(row, c, ui::clWindow);
    g.SetFontColor(row, c, ui::clWindowText);
    g.SetBold(row, c, false);
    g.SetLocked(row, c, false);
    shell::CelleAttr(g, row, c, 2, b);
  }
  for (int p = iv_.Foerste; p <= iv_.Sidste; ++p) {
    if (d.Type == kOverskrift) continue;
    if (d.Vis == Visning2::Reduktion) {
      g.SetChoiceIndex(row, p, valg_[static_cast<std::size_t>(p)]);
      vist[static_cast<std::size_t>(p)] = valg_[static_cast<std::size_t>(p)];
      continue;
    }
    const double v = Hent(d, p);
    // Amounts are shown in whole kroner. The ratios keep their decimals, as rounding would turn
    // 9/12 into 1.
    const double vis = d.Vis == Visning2::Felt ? rund(v) : v;
    g.SetAmount(row, p, vis);
    vist[static_cast<std::size_t>(p)] = vis;
  }
}

// Fills both pages, since an entry on the first page can also move the tax figures on the second.
void DispSkaerm::UdfyldVaerdier() {
  for (int s = 0; s < 2; ++s) {
    ui::GridModel& g = Grid(s);
    g.BeginUpdate();
    for (int r = 0; r < g.RowCount(); ++r) VisRaekke(s, r);
    g.EndUpdate();
  }
  if (OnVist) OnVist();
}

void DispSkaerm::VaelgSide(int side) {
  if (side == side_ || side < 0 || side > 1) return;
  // Must run before side_ changes, as it finishes the edit in the grid that side_ points to.
  AfslutRedigering();
  side_ = side;
}

// Compares a cell with what was last shown there, in whole kroner: 1000.4 against a shown 1000 is
// no change. The caption column and cells outside the grid answer false. The call is more than a
// question: a difference sets aendret_, which stays set until AnvendAendringer clears it.
bool DispSkaerm::CelleAendret(int s, int row, int col) {
  if (col < 1 || col > 2 || row < 0 || row >= Grid(s).RowCount()) return false;
  const DispRaekke& d = Raekker(s)[static_cast<std::size_t>(row)];
  const double vist = vist_[static_cast<std::size_t>(s)][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  bool forskel;
  if (d.Vis == Visning2::Reduktion) forskel = Grid(s).ChoiceIndex(row, col) != static_cast<int>(vist);
  else forskel = base::RoundDecimals(0, Grid(s).Amount(row, col)) != base::RoundDecimals(0, vist);
  if (forskel) aendret_ = true;
  return forskel;
}

// Writes the input rows of the first page into the records and then recalculates. It reads the
// grid and not the editor, so an edit in progress must be committed or cancelled before the call
// if it is to be settled.
void DispSkaerm::GemInput() {
  for (int p = iv_.Foerste; p <= iv_.Sidste; ++p) {
    Visning<Persontype> person = m_.Person(p);
    const auto& rk = Raekker(0);
    for (int r = 0; r < static_cast<int>(rk.size()); ++r) {
      const DispRaekke& d = rk[static_cast<std::size_t>(r)];
      if (d.Type != kInputRaekke) continue;
      if (d.Vis == Visning2::Reduktion) {
        valg_[static_cast<std::size_t>(p)] = Grid(0).ChoiceIndex(r, p);
        person[P::OverDisp][OD::OpOvDelOmdanRedukType] = static_cast<std::uint8_t>(valg_[static_cast<std::size_t>(p)]);
        // The row has no amount field: its offset is 0, and going on would write a number over the
        // start of the person's record.
        continue;
      }
      // Locked cells too: they hold what the calculation put there, in whole
      // kroner.
      person[DoubleFelt{d.Felt}] = rund(Grid(0).Amount(r, p));
    }
  }
  Beregn();
}

// Recalculates from the stored input, without the opening step that the constructor runs first.
// For KAO and PSL the values are saved before and compared after, so that the user hears of it
// when the calculation overrides an entry.
void DispSkaerm::Beregn() {
  switch (art_) {
    case Disposition::VSO: BeregnVSODisp(m_, iv_.Foerste, iv_.Sidste, vso_); break;
    case Disposition::KAO:
      GemFoerVaerdier();
      BeregnKAOOgOpdater(m_, iv_.Foerste, iv_.Sidste, true);
      VisAendredeVaerdier();
      break;
    case Disposition::PSL:
      GemFoerVaerdier();
      PSLFaellesTrin(m_, iv_.Foerste, iv_.Sidste);
      BeregnPSLPerson(m_, iv_.Foerste, iv_.Sidste);
      VisAendredeVaerdier();
      break;
  }
}

// Must be called before the calculation whose changes are to be reported; afterwards the old
// values are gone from the record.
void DispSkaerm::GemFoerVaerdier() {
  for (int p = iv_.Foerste; p <= iv_.Sidste; ++p) {
    const KonstVisning<Persontype> person = m_.Person(p);
    const KonstVisning<OverDispType> od = person[P::OverDisp];
    Foer& f = foer_[static_cast<std::size_t>(p)];
    f.Konj = od[OD::Konj];
    f.VMedArb = od[OD::VMedArb];
    f.VKapAfkPers = od[OD::VKapAfkPers];
    f.PiMedarb = person[P::Resultat][R::PiMedarb];
    for (int n = 1; n <= 3; ++n) f.KonjHaev[static_cast<std::size_t>(n - 1)] = od[OD::KonjHaev][El(n)];
  }
}

void DispSkaerm::VisAendredeVaerdier() {
  for (int p = iv_.Foerste; p <= iv_.Sidste; ++p) {
    const KonstVisning<Persontype> person = m_.Person(p);
    const KonstVisning<OverDispType> od = person[P::OverDisp];
    const Foer& f = foer_[static_cast<std::size_t>(p)];
    // Compares in whole kroner, so a change of a few øre is not reported. Without ogNul an old
    // value of 0 is passed over: 0 to 5000 is silent, 4000 to 5000 gives a message. The three
    // withdrawals set ogNul and report both.
    const auto meld = [p](const char* tekst, double foer, double nu, bool ogNul) {
      const double a = rund(foer), b = rund(nu);
      if ((ogNul || a != 0) && a != b) VisAendretVaerdi(tekst, p, a, b);
    };
    if (art_ == Disposition::KAO) meld("Henlæggelse til konjunkturudligning", f.Konj, od[OD::Konj], false);
    meld("Overført til medarbejdende ægtefælle", f.VMedArb, od[OD::VMedArb], false);
    if (art_ == Disposition::KAO) {
      static constexpr const char* kKlasse[3] = {"Indtægtsført konjunkturudligningshenlæggelse 30%",
                                                 "Indtægtsført konjunkturudligningshenlæggelse 28%",
                                                 "Indtægtsført konjunkturudligningshenlæggelse 25%"};
      for (int n = 1; n <= 3; ++n)
        meld(kKlasse[n - 1], f.KonjHaev[static_cast<std::size_t>(n - 1)], od[OD::KonjHaev][El(n)], true);
      meld("Kapitalafkast overført til personlig indkomst", f.VKapAfkPers, od[OD::VKapAfkPers], false);
    }
    meld("Indkomst som medarbejdende ægtefælle", f.PiMedarb, person[P::Resultat][R::PiMedarb], false);
  }
}

// The order matters: GemInput stores and calculates, and only then are the grids filled. Filling
// first would replace the user's entry with the old record. The new figures also lift the hold
// from a failed check and make open result windows outdated, so those are hidden.
void DispSkaerm::Genberegn() {
  GemInput();
  UdfyldVaerdier();
  holdAaben_ = false;
  if (hoved_.SkjulResultatVinduer) hoved_.SkjulResultatVinduer();
}

void DispSkaerm::AfslutRedigering() {
  ui::GridModel& g = Grid(side_);
  // A kept edit reports its change itself (and recalculates).
  if (g.IsEditing()) {
    g.CommitEdit();
    return;
  }
  // Without an open editor the cell can still differ from what was shown. Once Genberegn has run,
  // cell and vist_ agree again, so a repeated call does nothing.
  if (CelleAendret(side_, g.CurrentRow(), g.CurrentCol())) Genberegn();
}

// Clearing aendret_ here means that a later close of a VSO or KAO window no longer asks about
// saving.
void DispSkaerm::AnvendAendringer() {
  GemInput();
  hoved_.Aendret = true;
  aendret_ = false;
}

// side is written only when a row is found, so the caller's own value stands when the answer is
// -1.
int DispSkaerm::FejlRaekke(int tekst, int& side) const {
  for (int s = 0; s < 2; ++s) {
    const int r = RaekkeForTekst(s, tekst);
    if (r >= 0) {
      side = s;
      return r;
    }
  }
  return -1;
}

// Stops at the first error and describes it in f; true means that the disposition can be
// completed. The form check runs only for a person whose entries passed. After the checks, VSO and
// KAO may still adjust amounts, and an adjustment also answers false, so that the user sees the
// new figures before the window closes.
bool DispSkaerm::KontrollerDisposition(Fejlsted& f) {
  const int nr = SkaermNr();
  for (int p = iv_.Foerste; p <= iv_.Sidste; ++p) {
    VirkKontrolResultat r;
    // An error number is a base plus the text number of its row: 51235 from the first check and
    // 21235 from the second both point to row 1235.
    int fradrag = 50000;
    bool ok = KontrolIndtastning(m_, nr, p, r);
    if (ok) {
      fradrag = 20000;
      ok = KontrolSkema(m_, nr, p, r);
    }
    if (ok) continue;
    f.Kode = tax_calc::VisFejlSpoergGem("VIRK2014", r.FejlNr, r.Omraade, static_cast<std::uint8_t>(p), r.Meddelelse,
                                        r.Tekst1, r.Tekst2);
    if (f.Kode == 3) {
      // The modulus keeps a number below the base from going negative: 100 with base 50000 gives
      // 15636, which matches no row.
      const int tekst = (static_cast<int>(r.FejlNr) - fradrag + 65536) % 65536;
      f.Side = side_;
      f.Raekke = FejlRaekke(tekst, f.Side);
      // An error of no row of the screen: the column of the person, on the row
      // the cursor stands on.
      if (f.Raekke < 0) f.Raekke = Grid(side_).CurrentRow();
    }
    f.Kolonne = p;
    return false;
  }
  if (art_ == Disposition::VSO) {
    for (int p = iv_.Foerste; p <= iv_.Sidste; ++p) {
      Visning<OverDispType> od = m_.Person(p)[P::OverDisp];
      // Only a return below the calculated one is taken up. If the adjustment lifts it to the
      // calculated figure, the cursor is sent to row 1228, where the amount changed; otherwise the
      // user's choice stands.
      if (!(od[OD::VKapAfkast] < od[OD::VKapAfkBerVSO])) continue;
      JusterOensketKapitalafkast(m_, p, iv_.Foerste, iv_.Sidste, true, vso_);
      if (od[OD::VKapAfkast] != od[OD::VKapAfkBerVSO]) continue;
      Grid(side_).CancelEdit();
      aendret_ = true;
      f = {3, 0, RaekkeForTekst(0, 1228), p};
      // The grid must take over the adjusted record first. Genberegn starts by copying the grid
      // into the record, and with the old cells still there it would undo the adjustment.
      UdfyldVaerdier();
      Genberegn();
      return false;
    }
  }
  // True here means that amounts were changed by force, so the same steps follow as for VSO: drop
  // the edit, show the record, recalculate and send the cursor to row 1108.
  if (art_ == Disposition::KAO && KAOTvungenIndtaegtsfoersel(m_, iv_.Foerste, iv_.Sidste, true)) {
    Grid(side_).CancelEdit();
    aendret_ = true;
    f = {3, 0, RaekkeForTekst(0, 1108), iv_.Foerste};
    UdfyldVaerdier();
    Genberegn();
    return false;
  }
  return true;
}

// Answers whether the window may close. A passed check stores the input and marks the disposition
// as done. Code 1 also stores the input and closes, but resets the disposition's result. Any other
// code keeps the window open with the cursor at the error.
bool DispSkaerm::AfslutDisposition() {
  Fejlsted f;
  if (KontrollerDisposition(f)) {
    GemInput();
    hoved_.MarkerDispositionGennemfoert(iv_.Foerste, iv_.Sidste);
    return true;
  }
  if (f.Kode == 1) {
    GemInput();
    hoved_.NulstilDispositionsresultat();
    holdAaben_ = false;
    return true;
  }
  holdAaben_ = true;
  if (f.Side != side_) side_ = f.Side;
  if (f.Raekke >= 0) Grid(side_).SetCurrent(f.Raekke, f.Kolonne);
  if (OnMarkoer) OnMarkoer(side_, f.Raekke, f.Kolonne, side_ == 0 && !Grid(0).IsEditing());
  return false;
}

// Finishes the edit first, so that a value still being typed is included in what is stored and
// checked. When the check holds the window open, okTrykket_ is taken back; otherwise a later close
// would pass for a completed OK and skip the question.
bool DispSkaerm::OK() {
  okTrykket_ = true;
  AfslutRedigering();
  if (aendret_) AnvendAendringer();
  if (!AfslutDisposition()) {
    okTrykket_ = false;
    return false;
  }
  if (art_ == Disposition::KAO)
    for (int p = iv_.Foerste; p <= iv_.Sidste; ++p) KontrollerKAOHenlaeggelse(m_, p);
  return true;
}

// Used for PSL, where the calculation at opening can itself change amounts that aendret_ knows
// nothing of. A person whose disposition is not yet marked as done counts as changed, even if no
// figure moved.
bool DispSkaerm::ErAendret() const {
  for (int p = iv_.Foerste; p <= iv_.Sidste; ++p) {
    const KonstVisning<Persontype> person = m_.Person(p);
    const Foer& a = aabning_[static_cast<std::size_t>(p)];
    if (!person[P::OverDispOK] || person[P::OverDisp][OD::VMedArb] != a.VMedArb ||
        person[P::Resultat][R::PiMedarb] != a.PiMedarb)
      return true;
  }
  return false;
}

// Decides what a request to close leads to. A completed OK, or a window without changes, closes
// with no question. Otherwise Cancel keeps the window, No closes it without storing more, and Yes
// goes through OK, which can still hold it open.
Luk DispSkaerm::KanLukke(bool annulleret) {
  if (annulleret) annulTrykket_ = true;
  if (holdAaben_) {
    holdAaben_ = false;
    okTrykket_ = false;
  }
  // Comes before the question, because an edit that is finished here can be the change that makes
  // the question necessary.
  AfslutRedigering();
  const bool spoerg = art_ == Disposition::PSL ? ErAendret() : aendret_;
  if ((okTrykket_ && !annulTrykket_) || !spoerg) return Luk::Annuller;
  const platform::Answer svar =
      platform::userInteraction().ask(platform::MessageKind::Warning, "", "Ønskes ændringerne gemt?",
                                      platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
  annulTrykket_ = false;
  if (svar == platform::Answer::Cancel) return Luk::Bliv;
  if (svar == platform::Answer::No) return Luk::Annuller;
  // Yes is OK: the window closes only when OK's path closes it.
  return OK() ? Luk::OK : Luk::Bliv;
}

// True only with the cursor on row 1235 of the first VSO page, in the column of a person on the
// screen whose minimum and maximum differ. A person under KAO or PSL rules it out, whichever
// column the cursor is in.
bool DispSkaerm::TopskatKnapperAktive() const {
  if (art_ != Disposition::VSO || side_ != 0) return false;
  const ui::GridModel& g = Grid(0);
  const int col = g.CurrentCol();
  Personer iv;
  if (g.CurrentRow() != RaekkeForTekst(0, 1235) || PersonerMedKAO(m_, iv) || PersonerMedPSL(m_, iv)) return false;
  if (col < 1 || col > 2 || col < iv_.Foerste || col > iv_.Sidste) return false;
  const KonstVisning<OverDispType> od = m_.Person(col)[P::OverDisp];
  return od[OD::VMinPers] != od[OD::VMaxPers];
}

// Needs the cursor on row 1235 in a person's column: a wrong column gives a message, a wrong row
// just returns. An edit in progress is committed first, so that the simulation starts from the
// entered value.
void DispSkaerm::MinimerTopskat(int soegning) {
  ui::GridModel& g = Grid(0);
  const int col = g.CurrentCol();
  if (col < 1 || col > 2) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Vælg kolonne for Person 1 eller Person 2.");
    return;
  }
  if (g.CurrentRow() != RaekkeForTekst(0, 1235)) return;
  if (g.IsEditing()) g.CommitEdit();
  KoerSimuleringMedVent(m_, col, soegning);
  // Shows the simulation's result before recalculating; in the opposite order the old cell values
  // would be stored over it.
  UdfyldVaerdier();
  Genberegn();
}

}  // namespace quarel::business::dispositions
