/*
 * Reads and writes the estate block of a customer file and turns failures into message boxes.
 * HentDoedsboBlok lets the reader's exceptions through, LaesSkiftetBo catches and reports them,
 * and KanLaeseSkiftetBo reduces the outcome to yes or no. GemDoedsboBlok only reports a failed
 * write; restoring the file is left to the caller that gets false.
 */
#include "tax_forms/estate/doedsbo_fil.h"

#include <exception>

#include "customer_data/kunde_gem.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "customer_data/skat_loader.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::tax_forms {

std::unique_ptr<customer_data::TPrvdDoedsboObj> HentDoedsboBlok(const std::string& fil) {
  return customer_data::LaesPrvdBlok<customer_data::TPrvdDoedsboObj>(fil, std::string(customer_data::kBlokDoedsbo),
                                                                    &customer_data::SkatLoadList());
}

bool GemDoedsboBlok(const std::string& fil, const customer_data::TPrvdDoedsboObj& blok) {
  bool ok = false;
  try {
    ok = customer_data::GemPrvdBlok(fil, blok, &customer_data::SkatLoadList());
  } catch (const std::exception& e) {
    // A full disk or a missing permission is told by its cause, as every save of the customer tells it.
    if (!customer_data::SkrivefejlTekst(fil, e).empty()) {
      customer_data::VisKundeIkkeGemt(fil, e);
      // The cause has been shown by now; falling through would show the general box as well.
      return false;
    }
    ok = false;
  }
  if (!ok)
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(),
                                            "Skrivning af kundefil lykkedes ikke");
  return ok;
}

bool KanLaeseSkiftetBo(const std::string& fil) {
  std::unique_ptr<customer_data::TPrvdDoedsboObj> blok;
  // A file without the block reads successfully but leaves blok null, so a yes needs both tests.
  return LaesSkiftetBo(fil, blok) && blok != nullptr;
}

bool LaesSkiftetBo(const std::string& fil, std::unique_ptr<customer_data::TPrvdDoedsboObj>& blok) {
  try {
    blok = HentDoedsboBlok(fil);
    return true;
  } catch (const std::exception& e) {
    // A block the caller already held is dropped, so it cannot be taken for this file's.
    blok.reset();
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(),
                                            std::string("Der er opstået fejl ved læsning af skiftetbo data.") +
                                                "\r\nFejl(E.Message) : " + e.what());
    return false;
  }
}

}  // namespace quarel::tax_forms
