/*
 * Builds the preview lines of one customer file from its master data, its løbenummer comment and,
 * for two year digits, its tax block. KundefilPreviewLinjer checks the extension first, because
 * Linjer indexes its three characters unchecked. Linjer appends to the caller's vector as it
 * reads, so an exception keeps the lines already made.
 */
#include "customer_data/kunde_preview.h"

#include <filesystem>

#include "base/dates.h"
#include "base/texts.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"

namespace quarel::customer_data {

namespace {

std::string FilNavn(const std::string& sti) { return std::filesystem::path(sti).filename().string(); }

bool ErCiffer(char c) { return c >= '0' && c <= '9'; }

void Linjer(const std::string& sti, const std::string& ext, std::vector<std::string>& ud) {
  const auto sd = LaesStamdata(sti);
  if (!sd || sd->Rec.SkplStart(1) == 0) return;
  int dag = 0, maaned = 0, aar = 0;
  base::DayNoToDMY(sd->Rec.SkplStart(1), dag, maaned, aar);
  // The extension holds only the last digit of the year, so the decade comes from the liability
  // start. Start 2012 with "3D1" gives 201 and 3, 2013; start 2019 with "0D1" finds 0 below 9,
  // moves on to 2020 and gives 2020 instead of 2010.
  const int ciffer = ext[0] - '0';
  if (ciffer < aar % 10) aar += 1;
  const std::string aarTekst = std::to_string(aar / 10) + ext[0];
  ud.push_back((aar >= 2010 ? "Quarel:Zori " : "QV:Zori ") + aarTekst + " kundefil");
  ud.emplace_back();
  const std::string navn = FilNavn(sti);
  // Only the extension goes: a point inside a name ("A.B. Hansen.4D1") is part of it.
  ud.push_back("Filnavn:\t" + navn.substr(0, navn.rfind('.')));
  ud.push_back(std::string("Løbenummer:\t") + ext[2]);
  if (const auto lbnr = LaesLbnrKommentar(sti); lbnr && !lbnr->Kommentar.GetValue().empty()) {
    ud.emplace_back("Kommentar:");
    ud.push_back(lbnr->Kommentar.GetValue());
  }
  ud.emplace_back();
  static const char* const kCivil[] = {"Gift", "Ugift", "Samlevende"};
  const int civil = sd->Rec.CivilSt();
  // A civil status outside 1 to 3 leaves the text blank, as it would index outside kCivil.
  ud.push_back(std::string("Civilstand: ") + (civil >= 1 && civil <= 3 ? kCivil[civil - 1] : ""));
  // Status 2 ("Ugift") shows one person; any other value shows both.
  if (civil == 2) {
    ud.emplace_back();
    ud.push_back("Navn:\t" + sd->Rec.Navn(1));
    ud.push_back("Cpr:\t" + base::CprLongToStr(sd->Rec.CprNr(1)));
  } else {
    for (int p = 1; p <= 2; ++p) {
      ud.emplace_back();
      ud.push_back("Person " + std::to_string(p));
      ud.push_back("Navn:\t" + sd->Rec.Navn(p));
      ud.push_back("Cpr:\t" + base::CprLongToStr(sd->Rec.CprNr(p)));
    }
  }
  if (ext[0] == '3' || ext[0] == '2') {
    const auto skat = LaesSkatKundeBlok(sti);
    if (skat && skat->GetEjendomme().Count() > 0) {
      const int n = skat->GetEjendomme().Count();
      ud.emplace_back();
      ud.push_back("Overfører " + std::to_string(n) + (n == 1 ? " ejendom" : " ejendomme"));
    }
  }
}

}  // namespace

std::vector<std::string> KundefilPreviewLinjer(const std::string& sti, const std::string& ext) {
  std::vector<std::string> ud;
  if (ext.size() < 3 || !ErCiffer(ext[0]) || (ext[1] != 'D' && ext[1] != 'd') || !ErCiffer(ext[2])) return ud;
  try {
    Linjer(sti, ext, ud);
  } catch (const std::exception&) {  // what was read so far stays
  }
  return ud;
}

}  // namespace quarel::customer_data
