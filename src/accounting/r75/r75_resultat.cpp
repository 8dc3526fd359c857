/*
 * Turns R75 XML into plain structures: result files become a list of sequences, and the field file
 * becomes a lookup from field id to group short name. Loading by path fetches the bytes and passes
 * them to the text variant, which parses them and checks the root before walking the children. The
 * small lookup helpers return null nodes or attributes when nothing matches, and pugixml reads
 * those as empty text, so absent parts end as empty strings or 0 instead of errors.
 */
#include "accounting/r75/r75_resultat.h"

#include <pugixml.hpp>

#include <charconv>
#include <system_error>

#include "base/texts.h"
#include "base/xml_dokument.h"
#include "tax_exchange/r75_import.h"

namespace quarel::accounting::r75 {
namespace {

// The name after a namespace prefix.
std::string_view Lokal(const pugi::xml_node& n) {
  // The view points into the document's own text, so it is valid only while the document lives.
  std::string_view navn = n.name();
  const std::size_t kolon = navn.find(':');
  return kolon == std::string_view::npos ? navn : navn.substr(kolon + 1);
}

std::string_view LokalAttr(const pugi::xml_attribute& a) {
  std::string_view navn = a.name();
  const std::size_t kolon = navn.find(':');
  return kolon == std::string_view::npos ? navn : navn.substr(kolon + 1);
}

// Searches direct children only and returns the first match. Calling it on a null node is allowed
// and gives a null node again, which lets lookups be chained without checks.
pugi::xml_node Barn(const pugi::xml_node& n, std::string_view navn) {
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && Lokal(c) == navn) return c;
  return {};
}

pugi::xml_attribute Attribut(const pugi::xml_node& n, std::string_view navn) {
  for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
    if (LokalAttr(a) == navn) return a;
  return {};
}

std::string Attr(const pugi::xml_node& n, std::string_view navn) { return Attribut(n, navn).value(); }


// The first child of list named element whose "kvalifikator" is q; one without the attribute matches none.
pugi::xml_node MedKvalifikator(const pugi::xml_node& liste, std::string_view element, std::string_view q) {
  for (pugi::xml_node c = liste.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element || Lokal(c) != element) continue;
    const pugi::xml_attribute a = Attribut(c, "kvalifikator");
    // Presence is tested first because a null attribute also reads as empty text and would
    // otherwise equal an empty q.
    if (a && std::string_view(a.value()) == q) return c;
  }
  return {};
}

TPRSekvensIdentifikation LaesIdentifikation(SekvensParser p, const pugi::xml_node& id) {
  TPRSekvensIdentifikation r;
  const pugi::xml_node ider = Barn(id, "Identifikationer");
  const pugi::xml_node refs = Barn(id, "Referencer");
  // Sets both the name and the number, overwriting what was there; if no entry has the qualifier,
  // they become empty and 0.
  const auto ident = [&](std::string_view q) {
    const pugi::xml_node i = MedKvalifikator(ider, "Identifikation", q);
    r.Navn = Barn(i, "Navn").text().get();
    r.Identifikator = R75Heltal(Barn(i, "Identifikator").text().get());
  };
  const auto ref = [&](std::string_view q) { return Attr(MedKvalifikator(refs, "Reference", q), "tekst"); };
  switch (p) {
    case SekvensParser::Arbejdsgiver: ident("ABG"); break;
    case SekvensParser::Modtager: ident("MOD"); break;
    case SekvensParser::Medlem:
      ident("OLP");
      r.Reference = ref("MLN");
      break;
    case SekvensParser::Matrikel:
      ident("");
      r.Reference = ref("ERN");
      // Must follow ident, which writes Navn too and would replace this text.
      r.Navn = ref("MTK");
      break;
    // Accounts and policies take their number from a reference, so Navn stays empty for them.
    case SekvensParser::Konto:
      r.Identifikator = R75Heltal(ref("RES"));
      r.Reference = ref("KTD");
      break;
    case SekvensParser::Police:
      r.Identifikator = R75Heltal(ref("RES"));
      r.Reference = ref("PKT");
      break;
    case SekvensParser::Plain: break;
  }
  return r;
}

TFelt LaesFelt(const pugi::xml_node& e) {
  TFelt f;
  f.Navn = Attr(e, "navn");
  f.Spec = R75Heltal(Attr(e, "spec"));
  // Without this child the amount stays 0 and the three texts stay empty, but the field is still
  // returned.
  if (const pugi::xml_node b = Barn(e, "Beloeb")) {
    f.Indeks = Attr(b, "indeks");
    f.Kvalifikator = Attr(b, "kvalifikator");
    // An XML number or one with a decimal comma; anything else is 0.
    f.Beloeb = tax_exchange::R75Beloeb(Attr(b, "beloeb"));
    f.Tag = Attr(b, "tag");
  }
  return f;
}

}  // namespace

// The number must fill the whole trimmed text and fit 32 bits: " 35 " gives 35 and "-5" gives -5,
// while "35a", "+5" and "2147483648" give 0. A caller therefore cannot tell a written 0 from
// unreadable text.
std::int32_t R75Heltal(std::string_view tekst) {
  const std::string t = base::TrimBlanks(tekst);
  std::int32_t v = 0;
  const auto [slut, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && slut == t.data() + t.size() && !t.empty() ? v : 0;
}

// Compares by number, not by text, so "035" selects the same parser as "35". Text that is no
// number becomes 0 and falls to Plain, which leaves the identification empty.
SekvensParser ParserFor(std::string_view gruppe) {
  switch (R75Heltal(gruppe)) {
    case 35:
    case 38:
    case 40: return SekvensParser::Arbejdsgiver;
    case 41: return SekvensParser::Medlem;
    case 45:
    case 52: return SekvensParser::Konto;
    case 55:
    case 56:
    case 57:
    case 58: return SekvensParser::Police;
    case 60: return SekvensParser::Modtager;
    case 62: return SekvensParser::Matrikel;
    default: return SekvensParser::Plain;
  }
}

LaesUdfald LaesSekvenserAfTekst(std::string bytes, std::vector<TSekvens>& sekvenser) {
  sekvenser.clear();
  pugi::xml_document dok;
  // The loader's result converts to true on failure, hence the test without a negation.
  if (base::LaesXmlDokument(dok, std::move(bytes), true)) return LaesUdfald::Ulaeselig;
  const pugi::xml_node rod = dok.document_element();
  if (Lokal(rod) != "R75Import") return LaesUdfald::AndenRod;
  for (pugi::xml_node s = rod.first_child(); s; s = s.next_sibling()) {
    if (s.type() != pugi::node_element) continue;
    TSekvens sekvens;
    sekvens.Gruppe = Attr(s, "gruppe");
    // The group has to be read first, since it decides which qualifiers are looked up in the
    // identification.
    sekvens.Identifikation = LaesIdentifikation(ParserFor(sekvens.Gruppe), Barn(s, "SekvensIdentifikation"));
    const pugi::xml_node felter = Barn(s, "Felter");
    for (pugi::xml_node e = felter.first_child(); e; e = e.next_sibling())
      if (e.type() == pugi::node_element) sekvens.Felter.push_back(LaesFelt(e));
    sekvenser.push_back(std::move(sekvens));
  }
  return LaesUdfald::Indlaest;
}

// The list is emptied before the file is opened, so a file that cannot be read never leaves
// sequences from an earlier call behind.
LaesUdfald LaesSekvenser(const std::string& sti, std::vector<TSekvens>& sekvenser) {
  sekvenser.clear();
  std::string bytes;
  if (!tax_exchange::LaesR75Fil(sti, bytes)) return LaesUdfald::IkkeFundet;
  return LaesSekvenserAfTekst(std::move(bytes), sekvenser);
}

// False covers an unreadable file and malformed XML as well as another root, so the caller cannot
// tell these apart.
bool ErXmlRod(const std::string& sti, std::string_view rod) {
  std::string bytes;
  if (!tax_exchange::LaesR75Fil(sti, bytes)) return false;
  pugi::xml_document dok;
  return !base::LaesXmlDokument(dok, std::move(bytes), true) && Lokal(dok.document_element()) == rod;
}

bool TFeltDokument::Laes(const std::string& sti) {
  std::string bytes;
  // Returning here keeps the table loaded before, whereas LaesTekst clears it first and leaves it
  // empty when the text is malformed or has another root.
  if (!tax_exchange::LaesR75Fil(sti, bytes)) return false;
  return LaesTekst(std::move(bytes));
}

bool TFeltDokument::LaesTekst(std::string bytes) {
  felter_.clear();
  pugi::xml_document dok;
  if (base::LaesXmlDokument(dok, std::move(bytes), true)) return false;
  const pugi::xml_node rod = dok.document_element();
  if (Lokal(rod) != "R75Felter") return false;
  for (pugi::xml_node g = rod.first_child(); g; g = g.next_sibling()) {
    if (g.type() != pugi::node_element) continue;
    // Read once per group and stored with each of its fields, so the group itself need not be
    // kept.
    const std::string kort = Attr(g, "shortName");
    for (pugi::xml_node f = g.first_child(); f; f = f.next_sibling()) {
      if (f.type() != pugi::node_element) continue;
      // A field without an id matches no field.
      if (const pugi::xml_attribute id = Attribut(f, "id")) felter_.emplace_back(id.value(), kort);
    }
  }
  return true;
}

// A linear search in document order, so when two groups list the same id the earlier one wins.
std::string TFeltDokument::KortNavn(std::string_view id) const {
  for (const auto& [fid, kort] : felter_)
    if (fid == id) return kort;
  return "DUMMY";
}

}  // namespace quarel::accounting::r75
