/*
 * Builds the export as a list of lines and appends such a list to a file. Skriv first gathers
 * facts per person, then writes the customer part, then the businesses; the order matters because
 * the customer part fills buffers in XmlPerson that skrivVirk later empties into the output. Most
 * fields pass through felt, which picks the text form from the layout table and hands groups to
 * gruppe, while a few are written by hand where the export departs from the record. The members
 * aktuel_, aktuelSkema569_, virkDel_ and maal_ carry the context that the nested group writers
 * read.
 */
#include "business/virk_xml.h"

#include <climits>

#include "base/exceptions.h"
#include "base/shared_file.h"
#include "base/texts.h"
#include "base/xml_transformer.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace quarel::business {
namespace {

using base::TXmlTransformer;
using V = VirkRecType;
using VK = VKundeType;
using I = InputType;
using VO = VSOOplType;

std::string tal(long v) { return std::to_string(v); }

// One person as the export sees it.
struct XmlPerson {
  bool harVirk = false;
  // INT_MAX loses every std::min and equals no business number, so a person without a business
  // never counts as having a first one.
  int foersteVirk = INT_MAX;
  // The first non-zero Skema569 among the person's businesses, 0 if there is none. Values 0, 2, 1
  // in that order give 2.
  int foersteSkema569 = 0;
  bool specVirk = false;
  GruppeBytes<VSOOplType> vsoKopi{};
  // Finished lines held back from the customer part when either person has SpecVirk set.
  std::vector<std::string> vsoLinjer, kaoLinjer;
};

class VirkXml {
 public:
  // Keeps references only, so list and data must outlive the object. Output goes to ud until input
  // redirects maal_.
  VirkXml(std::vector<std::string>& ud, const VirkData& data) : ud_(ud), data_(data), maal_(&ud) {}

  // Meant to run once per object: the counter, virkDel_ and the buffered lines are not reset here,
  // so a second run would start with the state of the first.
  void Skriv() {
    for (int p = 1; p <= 2; ++p) {
      const KonstVisning<Persontype> person = data_.KundeRec.Person(p);
      personer_[p - 1].specVirk = person[Persontype::Input][I::SpecVirk];
      personer_[p - 1].harVirk = person[Persontype::AntalVirk] != 0;
    }
    // One person with SpecVirk switches the layout for both, which is why both must be read before
    // any line is written.
    nogenSpecVirk_ = personer_[0].specVirk || personer_[1].specVirk;
    for (int i = 1; i <= data_.Antal(); ++i) {
      XmlPerson* p = person(data_.Virk(i)[V::Driftleder]);
      if (p == nullptr) continue;
      p->foersteVirk = std::min(p->foersteVirk, i);
      if (p->foersteSkema569 == 0) p->foersteSkema569 = data_.Virk(i)[V::Skema569];
    }

    ud_.clear();
    ud_.push_back("<customer>");
    skrivKunde();
    ud_.push_back("<VirkRecTypes>");
    // From here vsoOpl chooses its suffix from the business at hand instead of the person's first
    // form.
    virkDel_ = true;
    for (int i = 1; i <= data_.Antal(); ++i) skrivVirk(i);
    ud_.push_back("</VirkRecTypes>");
    ud_.push_back("</customer>");
  }

 private:
  // Maps person numbers 1 and 2 to their entry; any other number gives null, which callers must
  // handle.
  XmlPerson* person(int p) { return p == 1 || p == 2 ? &personer_[p - 1] : nullptr; }

  // ---- lines

  void element(std::string_view navn, std::string_view vaerdi) {
    std::string l;
    // The 5 covers the brackets and the slash: a 6-character name with a 1-character value takes
    // 12 + 1 + 5 = 18. Escaping may lengthen the value, and the string then simply grows.
    l.reserve(2 * navn.size() + vaerdi.size() + 5);
    l += '<';
    l += navn;
    l += '>';
    l += base::XmlEscape(base::TrimBlanks(vaerdi));
    l += "</";
    l += navn;
    l += '>';
    maal_->push_back(std::move(l));
  }
  void kommentar(std::string_view tekst) { maal_->push_back("<!--" + base::XmlEscape(base::TrimBlanks(tekst)) + "-->"); }
  // Groups use the type as the tag and the field name as an attribute, so luk needs the same type,
  // not the name.
  void aabn(std::string_view type, std::string_view navn) {
    maal_->push_back("<" + std::string(type) + " name=\"" + std::string(navn) + "\">");
  }
  void luk(std::string_view type) { maal_->push_back("</" + std::string(type) + ">"); }

  // ---- fields by the layouts' tables

  void felt(const FeltInfo& f, const std::uint8_t* p) {
    // p is the start of the record that f belongs to, since f.off counts from there. A nested
    // group therefore gets q, its own start, as its new base.
    const std::uint8_t* q = p + f.off;
    switch (f.art) {
      case FeltArt::Double: element(f.navn, TXmlTransformer::FloatText(LoadLE<double>(q))); break;
      case FeltArt::Bool: element(f.navn, TXmlTransformer::BoolText(*q != 0)); break;
      case FeltArt::Byte: element(f.navn, tal(*q)); break;
      case FeltArt::Word: element(f.navn, tal(LoadLE<std::uint16_t>(q))); break;
      case FeltArt::Heltal: element(f.navn, tal(LoadLE<std::int32_t>(q))); break;
      // The stored text takes tegn + 1 bytes, so a field of 30 characters spans 31.
      case FeltArt::Tekst: element(f.navn, customer_data::ReadShortString({q, f.tegn + 1u}, f.tegn)); break;
      case FeltArt::Gruppe: gruppe(*f.gruppe, f.navn, q); break;
      case FeltArt::Raa:
      case FeltArt::Ubenaevnt: break;
    }
  }

  // Writes the fields from fra up to but not including til. Callers add 1 to the last index when
  // that field belongs to the run.
  void felter(const GruppeInfo& g, const std::uint8_t* p, std::size_t fra, std::size_t til) {
    for (std::size_t i = fra; i < til; ++i) felt(g.felter[i], p);
  }

  void gruppe(const GruppeInfo& g, std::string_view navn, const std::uint8_t* p) {
    // These two groups are recognised by the address of their layout table, not by name, so g must
    // refer to the kInfo object itself and not a copy.
    if (&g == &InputType::kInfo) return input(p);
    if (&g == &VSOOplType::kInfo) return vsoOpl(p);
    aabn(g.type, navn);
    felter(g, p, 0, g.felter.size());
    luk(g.type);
  }

  // ---- the customer part

  void skrivKunde() {
    const VKundeType& k = data_.KundeRec;
    const std::uint8_t* p = k.Bytes().data();
    ud_.push_back("<VKundeType>");
    element("SpecVirkGlobal", TXmlTransformer::BoolText(nogenSpecVirk_));
    element("SpecVSOKAO", TXmlTransformer::BoolText(nogenSpecVirk_));
    felt(VK::kFelter[VK::i_Version], p);
    element("KundeNavn", k.KundeNavnTekst());
    element("OprDato", TXmlTransformer::DateText(k[VK::OprDato]));
    felt(VK::kFelter[VK::i_OprOpr], p);
    element("RetDato", TXmlTransformer::DateText(k[VK::RetDato]));
    felt(VK::kFelter[VK::i_RetOpr], p);
    felt(VK::kFelter[VK::i_CurrUnikNr], p);
    ud_.push_back("<Persontypes>");
    for (int nr = 1; nr <= 2; ++nr) {
      // Must be set before the fields are written, because Persontype contains Input, and input
      // and vsoOpl store into or read from the current person.
      aktuel_ = &personer_[nr - 1];
      ud_.push_back("<Persontype name=\"person\"  person=\"" + tal(nr) + "\" >");
      felter(Persontype::kInfo, k.Person(nr).Bytes().data(), 0, Persontype::kAntalFelter);
      ud_.push_back("</Persontype>");
    }
    ud_.push_back("</Persontypes>");
    felt(VK::kFelter[VK::i_Kommentar], p);
    for (int pn = 1; pn <= 2; ++pn)
      for (int n = 1; n <= 10; ++n)
        element("PrintBest" + tal(pn) + tal(n), TXmlTransformer::BoolText(k.PrintBestValg(pn, n)));
    for (int n = 1; n <= kMaksVirk; ++n) element("PrintVirk" + tal(n), tal(k.PrintVirkValg(n)));
    ud_.push_back("</VKundeType>");
  }

  void input(const std::uint8_t* p) {
    aabn("InputType", "Input");
    // While the customer part is written aktuelSkema569_ still has its starting value -2, so
    // HovedTal is left out there.
    if (aktuelSkema569_ == 1) felt(I::kFelter[I::i_HovedTal], p);
    felter(I::kInfo, p, I::i_Renteind, I::i_VSOOpl);
    // Raw copy of the person's VSO bytes, from which skrivVirk later takes the amounts for
    // KapitalPosteringer.
    std::copy_n(p + I::VSOOpl.off, VSOOplType::kStoerrelse, aktuel_->vsoKopi.begin());
    if (nogenSpecVirk_) {
      // element, aabn and luk write through maal_, so redirecting it collects the same lines in
      // the person's buffers. It must point back to ud_ afterwards, or later fields would land in
      // the buffer while direct pushes to ud_ went on.
      maal_ = &aktuel_->vsoLinjer;
      felt(I::kFelter[I::i_VSOOpl], p);
      maal_ = &aktuel_->kaoLinjer;
      kao(p);
      maal_ = &ud_;
    } else {
      felt(I::kFelter[I::i_VSOOpl], p);
      kao(p);
    }
    felt(I::kFelter[I::i_SpecVirk], p);
    luk("InputType");
  }

  // KAO is no record of its own here: p is the start of the InputType, and a run of its fields is
  // wrapped as a group.
  void kao(const std::uint8_t* p) {
    aabn("KAOType", "KAOOpl");
    felter(I::kInfo, p, I::i_KAOGrP1, I::i_SpecUltimo + 1);
    luk("KAOType");
  }

  // Writes the VSO fields in order but replaces the run from VIndskud up to VHaevnTotal by the
  // suffixed triple. The triple appears in the customer layout for a person without SpecVirk, and
  // in the business part for one with it. In the other cases it is omitted.
  void vsoOpl(const std::uint8_t* p) {
    aabn("VSOOplType", "VSOOpl");
    felter(VO::kInfo, p, 0, VO::i_VIndskud);
    std::string endelse;
    // Example: a person without SpecVirk whose first non-zero form is 2 gets VIndskudSkema; had it
    // been 1, the name would be VIndskudHovedtal.
    if (!virkDel_ && !aktuel_->specVirk && aktuel_->foersteSkema569 != 0)
      endelse = aktuel_->foersteSkema569 == 1 ? "Hovedtal" : "Skema";
    else if (virkDel_ && aktuel_->specVirk)
      endelse = aktuelSkema569_ == 1 ? "Hovedtal" : "Skema";
    if (!endelse.empty()) tripel(KonstVisning<VSOOplType>(p), endelse);
    felter(VO::kInfo, p, VO::i_VHaevnTotal, VO::kAntalFelter);
    luk("VSOOplType");
  }

  void tripel(KonstVisning<VSOOplType> vso, const std::string& endelse) {
    element("VIndskud" + endelse, TXmlTransformer::FloatText(vso[VO::VIndskud]));
    element("VHaevn" + endelse, TXmlTransformer::FloatText(vso[VO::VHaevn]));
    element("VPrvAndel" + endelse, TXmlTransformer::FloatText(vso[VO::VPrvAndel]));
  }

  // ---- a business

  void skrivVirk(int i) {
    const VirkRecType& v = data_.Virk(i);
    const std::uint8_t* p = v.Bytes().data();
    const std::uint8_t skema569 = v[V::Skema569];
    ++taeller_;
    kommentar("This is instance [" + tal(taeller_) + "] of VirkRecType");
    ud_.push_back("<VirkRecType person=\"" + tal(v[V::Driftleder]) + "\">");
    element("Multnr", TXmlTransformer::FloatText(taeller_));
    felt(V::kFelter[V::i_Versionnr], p);
    const std::string virkNavn = base::TrimBlanks(static_cast<std::string>(v[V::VirkNavn]));
    felter(V::kInfo, p, V::i_VirkNavn, V::i_Udenlandsk);
    element("SidsteUnikNr", tal(v[V::UnikNr]));
    felter(V::kInfo, p, V::i_Udenlandsk, V::i_Skema569 + 1);
    element("OldFormName", tal(skema569));
    // Set before any VSO group of this business is written, since vsoOpl reads it for the suffix.
    aktuelSkema569_ = skema569;
    felter(V::kInfo, p, V::i_EjerAdr1, V::i_SENr + 1);
    if (skema569 == 1) felt(V::kFelter[V::i_HovedTal], p);

    ud_.push_back("<EjdTypes nummer=\"" + tal(i) + "\">");
    for (int n = 1; n <= VirkRecType::kAntalEjendomme; ++n) {
      const KonstVisning<EjdType> e = v.Ejendom(n);
      // An entry counts as filled as soon as one amount differs from zero. Testing each amount
      // rather than a sum keeps an entry with 100 and -100. The loop reads every field from VEjd1
      // to VEjd11 as a double, so the table must hold only doubles in that range.
      bool beloeb = false;
      for (int f = EjdType::i_VEjd1; f <= EjdType::i_VEjd11; ++f)
        beloeb = beloeb || e[DoubleFelt{EjdType::kFelter[f].off}] != 0.0;
      if (!beloeb) continue;
      aabn("EjdType", "EjdType");
      element("CurrentVirksomhedNavn", virkNavn);
      felter(EjdType::kInfo, e.Bytes().data(), 0, EjdType::i_VPrincip2 + 1);
      luk("EjdType");
    }
    ud_.push_back("</EjdTypes>");

    aktuel_ = person(v[V::Driftleder]);
    if (aktuel_ == nullptr) aktuel_ = &ingen_;
    const bool foerste = aktuel_->foersteVirk == i;
    // With SpecVirk set for either person, the buffered lines come out at the person's first
    // business. A person with SpecVirk gets KAO there and the business's own VSO at every
    // business; one without gets KAO and then the person's VSO, once. If a person runs businesses
    // 2 and 4, the buffers appear at 2 only.
    if (aktuel_->harVirk && nogenSpecVirk_) {
      if (aktuel_->specVirk) {
        if (foerste) ud_.insert(ud_.end(), aktuel_->kaoLinjer.begin(), aktuel_->kaoLinjer.end());
        felt(V::kFelter[V::i_VSOOpl], p);
      } else if (foerste) {
        ud_.insert(ud_.end(), aktuel_->kaoLinjer.begin(), aktuel_->kaoLinjer.end());
        ud_.insert(ud_.end(), aktuel_->vsoLinjer.begin(), aktuel_->vsoLinjer.end());
      }
    } else if (foerste) {
      ud_.push_back("<KapitalPosteringer name=\"KapitalPosteringer\">");
      tripel(KonstVisning<VSOOplType>(aktuel_->vsoKopi.data()), skema569 == 1 ? "Hovedtal" : "Skema");
      ud_.push_back("</KapitalPosteringer>");
    }

    // The amount is read from HovedTal for every business but used only for form 2, where the
    // HovedTal group itself is not written. The ExAar call passes 0.0 in its place.
    s569(v, V::S569, v[V::HovedTal][HovedTalType::Overskud10Juni]);
    felter(V::kInfo, p, V::i_KorrKtVed, V::i_RedKapAfkGrNyVirk + 1);
    s569(v, V::S569ExAar, 0.0);
    if (skema569 == 1) felt(V::kFelter[V::i_HovedTalExAar], p);
    felter(V::kInfo, p, V::i_HovedtalFraExAar, V::i_S569FraExAar + 1);
    ud_.push_back("</VirkRecType>");
  }

  // Serves both S569 groups; the offset of g tells which one and so decides the name attribute.
  // For a form other than 2 only a comment line is written, so the group leaves a trace but no
  // elements.
  void s569(const VirkRecType& v, GruppeFelt<S569Type> g, double overskud10Juni) {
    if (v[V::Skema569] != 2) return kommentar("data.Skema569Virksomhed, exiting");
    kommentar("skema569 = 2, WriteS569Type");
    const KonstVisning<S569Type> s = v[g];
    const std::string_view navn = g.off == V::S569.off ? "S569" : "S569ExAar";
    aabn("S569Type", navn);
    for (std::size_t i = 0; i < S569Type::kAntalFelter; ++i) {
      felt(S569Type::kFelter[i], s.Bytes().data());
      // Older readers know these two under other names as well.
      if (i == S569Type::i_SkatResultat10) element("SkatKontingent", TXmlTransformer::FloatText(s[S569Type::SkatResultat10]));
      if (i == S569Type::i_GaverKultur) element("SkatGaver", TXmlTransformer::FloatText(s[S569Type::GaverKultur]));
    }
    element("Overskud10Juni", TXmlTransformer::FloatText(overskud10Juni));
    luk("S569Type");
  }

  std::vector<std::string>& ud_;
  const VirkData& data_;
  std::vector<std::string>* maal_;
  XmlPerson personer_[2];
  XmlPerson ingen_;  // the runner of a business whose Driftleder is no person
  // Points into this same object, so a copied VirkXml would still refer to the persons of the
  // original.
  XmlPerson* aktuel_ = &personer_[0];
  bool nogenSpecVirk_ = false;
  bool virkDel_ = false;
  int aktuelSkema569_ = -2;
  int taeller_ = 0;
};

}  // namespace

void SkrivVirkXml(std::vector<std::string>& liste, const VirkData& data) { VirkXml(liste, data).Skriv(); }

void GemXmlListe(const std::string& filNavn, const std::vector<std::string>& liste) {
  const std::string sti = platform::resolvePathCase(filNavn);
  // Asked before the file is opened, because afterwards a newly created file could no longer be
  // told from an old one.
  const bool findes = base::FileExistsAny(sti);
  std::string tekst;
  for (const std::string& linje : liste) {
    tekst += linje;
    tekst += "\r\n";
  }
  // Applies even to an empty list: an existing file then gets one CR LF, while a new one gets no
  // bytes.
  if (findes) tekst += "\r\n";
  const std::string bytes = platform::utf8ToCp1252(tekst);

  platform::File fil;
  // Appended to, never through a link, and only to a file of this user.
  int rc =
      fil.open(sti, platform::FileAccess::Write, platform::FileShare::DenyWrite, platform::FileDisposition::Append);
  if (rc == platform::oserror::kOk) {
    try {
      // A write that returns fewer bytes than asked is reported as a full disk. Exceptions are
      // turned into their code, so both kinds of failure reach the checks below through rc.
      if (fil.write(bytes.data(), static_cast<std::int64_t>(bytes.size())) != static_cast<std::int64_t>(bytes.size()))
        rc = platform::oserror::kDiskFull;
    } catch (const base::EInOutError& e) {
      rc = e.code();
    }
  }
  // The more specific refusal text takes precedence; the general message follows only when that
  // text is empty and rc still holds an error.
  if (const std::string afvist = platform::refusedFileText(sti, rc); !afvist.empty())
    throw base::EInOutError(afvist, rc);
  if (rc != platform::oserror::kOk) throw base::EInOutError("Resultatfilen " + filNavn + " kan ikke skrives.", rc);
}

}  // namespace quarel::business
