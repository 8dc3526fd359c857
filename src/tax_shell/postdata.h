#pragma once
// The postal and municipality data of the tax module, parsed while the program starts: on a worker
// thread (base::PostByKomLoader) unless the shared setting "CreateParseThread" of "DataPlaceringer" is
// off, which the program writes off before the worker starts and on again when the worker's end has
// reached the main thread. A start that was killed while parsing thus makes the next start parse on the
// main thread.
//
// Everything that needs the data (the calculation, the change of municipality, the master-data window,
// the new customer, the town of a loaded customer's post code) waits for them through Vent: a wait
// dialog shows until the data are there. The wait always ends: after a failure of the worker the data
// are parsed on the main thread; when that fails too, the data stay missing, and every wait tells its
// request why (the data file and what to do) and answers false at once. Nothing is told before a request
// needs the data.

#include <functional>
#include <memory>
#include <string>

namespace quarel::base {
class PostByKomLoader;
}

namespace quarel::tax_shell {

class Postdata;

// The wait dialog "Indlæser kommuneoplysninger. Vent venligst." (TfLinkWaitDlg): shown modally while
// the program keeps calling data.Poll(); closes with Klar when the data are ready, Fejlet when they
// failed, Lukket when the user closed it.
class PostdataVentedialog {
 public:
  enum class Udfald { Klar, Lukket, Fejlet };
  virtual ~PostdataVentedialog() = default;
  virtual Udfald Vis(Postdata& data) = 0;
};

class Postdata {
 public:
  Postdata();
  ~Postdata();
  Postdata(const Postdata&) = delete;
  Postdata& operator=(const Postdata&) = delete;

  // Starts the parse of the income year's data files in folder: on the worker, or at once on this thread
  // when the switch is off.
  void Start(const std::string& mappe, int aar);
  // This thread: takes the worker's end when it has come and runs the completion step. True once the
  // data are ready.
  bool Poll();

  bool Klar() const { return tilstand_ == Tilstand::Klar; }
  bool Fejlet() const { return tilstand_ == Tilstand::Fejlet; }
  const std::string& Fejl() const { return fejl_; }
  // Whether the worker was used for this start.
  bool BrugteTraad() const { return traad_; }

  // Waits for the data. With gentag the dialog is shown again when the user closes it (the calculation
  // and the change of municipality), without it a closed dialog answers false (the commands). True when
  // the data are ready. Without fortael a failure is not told: the wait is none of the user's requests.
  bool Vent(PostdataVentedialog& dialog, bool gentag, bool fortael = true);

  // The completion step, run once on this thread when the data became ready.
  std::function<void()> OnKlar;

  // The shared switch.
  static bool OpretParseTraad();
  static void SaetOpretParseTraad(bool til);

 private:
  enum class Tilstand { IkkeStartet, Indlaeser, Klar, Fejlet };
  void ParsHer();
  void SaetFejl(const std::string& fejl, const std::string& fil);
  void VisFejl() const;
  void Faerdig();

  std::unique_ptr<base::PostByKomLoader> loader_;
  std::string mappe_;
  int aar_ = 0;
  Tilstand tilstand_ = Tilstand::IkkeStartet;
  std::string fejl_;
  std::string fejlFil_;
  bool traad_ = false;
};

}  // namespace quarel::tax_shell
