#include "business/virk_beskeder.h"

#include "base/texts.h"
#include "platform/user_interaction.h"

namespace quarel::business {
namespace {

void vis(platform::MessageKind art, std::string_view tekst) {
  platform::userInteraction().showMessage(art, {}, base::UnderscoreTilLinjeskift(tekst));
}

}  // namespace

bool BekraeftJaNej(std::string_view tekst) {
  return platform::userInteraction().ask(platform::MessageKind::Warning, {}, base::UnderscoreTilLinjeskift(tekst),
                                         platform::Yes | platform::No,
                                         platform::Answer::Yes) == platform::Answer::Yes;
}

void VisAdvarsel(std::string_view tekst) { vis(platform::MessageKind::Warning, tekst); }
void VisInformation(std::string_view tekst) { vis(platform::MessageKind::Information, tekst); }
void VisFejl(std::string_view tekst) { vis(platform::MessageKind::Error, tekst); }

}  // namespace quarel::business
