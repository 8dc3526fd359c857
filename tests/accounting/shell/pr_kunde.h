#pragma once
// Customer files for the accounting module's tests: master data of the whole year and empty tax data, as
// the tax module leaves a customer before it starts the module; the stand-in of the running tax module.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/stamdata_rec.h"
#include "platform/message_channel.h"

namespace quarel::accounting::testutil {

// The folders the accounting module's start needs under the root: a private "run" folder, the system folder
// named by "PathSetting" of the settings folder's "Quarel.INI", and the data folder.
void OpretPRMapper(const std::string& rod, const std::string& indstillinger, const std::string& dataMappe);

// Master data (person 1 "Jens Ærø", person 2 "Hanne Ærø" of a couple) and empty tax data into fil. edit
// changes the master data before they are written.
void SkrivPRKunde(const std::string& fil, int civilSt,
                  const std::function<void(customer_data::StamdataRecType&)>& edit = {});

// The customer of fil made one of the business module (its tax data linked) with one business of person 1.
void SkrivVirksomhed(const std::string& fil, int unikNr, const std::string& navn);
// Last year's accounts at fil, with one line linked to the business unikNr: its name and last year's wealth.
void SkrivSidsteAarsVirkLinje(const std::string& fil, int unikNr, const std::string& navn, double formue);

// The running tax module as the accounting module sees it: a listener named "QuarelRada2014" in the
// channel folder that answers the calculation request as told.
class SkattemodulAttrap {
 public:
  // Beregnet writes only restskat, at person 1's offset 392, and the property value tax of Ejendomsvaerdiskat;
  // Skatteberegnet calculates the tax data the request finds in the file, as the tax module does, and writes the
  // results of that calculation; KortPost writes a results record of 100 bytes.
  enum class Svar { Beregnet, Skatteberegnet, IkkeBeregnet, Tavs, FremmedAfsender, AndenForbindelse, KortPost };
  // kundefil: the file whose "SKATTILPR" block a calculation writes.
  SkattemodulAttrap(std::string kundefil, Svar svar, double restskat = 12'345.67);
  ~SkattemodulAttrap();
  void Poll();
  int Anmodninger() const { return anmodninger_; }
  // The property value tax of persons 1 and 2 that Beregnet writes (offset 280 of each person's block).
  std::array<double, 2> Ejendomsvaerdiskat{};
  // Where AndenForbindelse sends its answer instead.
  std::string AndenSocket;
  // The folder of the postal data files that Skatteberegnet loads for the municipal rates, as the tax module
  // loads them at its start; unloaded again with the stand-in.
  std::string Postdatamappe;
  // The screen requests received, in order.
  std::vector<platform::ChannelMessage> Skaerme;
  // The broadcast answer to a screen request (361 x 65536 + svar) with the id given.
  void SvarSkaerm(std::uint32_t svar, std::uint32_t id, const std::string& socket);

 private:
  std::string kundefil_;
  Svar svar_;
  double restskat_;
  int anmodninger_ = 0;
  bool postdata_ = false;
  std::unique_ptr<platform::ChannelServer> server_;
};

}  // namespace quarel::accounting::testutil
