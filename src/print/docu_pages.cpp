/*
 * Builds, copies, dumps and streams the parts of a finished page. A page object is itself the body
 * region and also owns a header, a footer and a horizontal-page record, so its methods run the
 * shared region code and then hand over to the owned parts. Clone makes a default object and fills
 * it through AssignTo, so AssignTo decides what a copy holds. The stream layout follows from the
 * order of the calls in the Save methods.
 */
#include "print/docu_pages.h"

#include "base/strm_dsk.h"

namespace quarel::print {

// ---- TSingDocuObj

TSingDocuObj::TSingDocuObj()
    : Page(std::make_unique<TPageObj>()), Tab(std::make_unique<TCodeTabObj>()), Table(std::make_unique<TTableObj>()) {
  InitSettingsRec(Settings);
}

TSingDocuObj::~TSingDocuObj() = default;

void TSingDocuObj::AssignTo(TSingDocuObj& dest) const {
  dest.Settings = Settings;
  // The old page of dest is released and replaced by a separate copy, so later changes to either
  // page do not reach the other.
  dest.Page = Page->CopyPage();
  auto tab = std::make_unique<TCodeTabObj>();
  Tab->AssignTo(*tab);
  dest.Tab = std::move(tab);
}

std::unique_ptr<base::TObjBase> TSingDocuObj::Clone() const {
  auto copy = std::make_unique<TSingDocuObj>();
  AssignTo(*copy);
  return copy;
}

void TSingDocuObj::WriteRegionTxt(std::ostream& f, std::uint8_t indent) const {
  WriteSettingsTxt(f, Settings, indent);
  if (Tab) Tab->WriteTxt(f, indent);
  Page->WriteDebug(f, indent);
}

void TSingDocuObj::WriteDocTxt(std::ostream& f, std::uint8_t indent) const {
  f << std::string(indent, ' ') << "****TSingDocuObj****" << '\n';
  WriteRegionTxt(f, static_cast<std::uint8_t>(indent + 5));
}

void TSingDocuObj::Save(base::TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  SaveSettingsRec(s, Settings);
  Page->Save(s);
  // A missing tab table is written as a default one, so that the table definition still follows a
  // tab table in the stream.
  if (Tab)
    Tab->Save(s);
  else
    TCodeTabObj().Save(s);
  Table->Save(s);
}

// ---- headers and footers

void THeaderObj::WriteDocTxt(std::ostream& f, std::uint8_t indent) const {
  f << std::string(indent, ' ') << "**** HEADER ****" << '\n';
  WriteRegionTxt(f, static_cast<std::uint8_t>(indent + 5));
}

std::unique_ptr<base::TObjBase> THeaderObj::Clone() const {
  auto copy = std::make_unique<THeaderObj>();
  AssignTo(*copy);
  return copy;
}

void TFooterObj::WriteDocTxt(std::ostream& f, std::uint8_t indent) const {
  f << std::string(indent, ' ') << "**** FOOTER ****" << '\n';
  WriteRegionTxt(f, static_cast<std::uint8_t>(indent + 5));
}

std::unique_ptr<base::TObjBase> TFooterObj::Clone() const {
  auto copy = std::make_unique<TFooterObj>();
  AssignTo(*copy);
  return copy;
}

// ---- THorzPageObj

void THorzPageObj::WriteDocTxt(std::ostream& f, std::uint8_t indent) const {
  WriteTxt(f, indent);
  const std::string in(indent + 5u, ' ');
  f << in << "Count      =" << Count << '\n';
  f << in << "HorzPageNr =" << HorzPageNr << '\n';
}

std::unique_ptr<base::TObjBase> THorzPageObj::Clone() const {
  auto copy = std::make_unique<THorzPageObj>();
  AssignTo(*copy);
  return copy;
}

void THorzPageObj::Save(base::TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  s.WriteU16(Count);
  s.WriteU16(HorzPageNr);
}

// ---- TDocuPageObj

TDocuPageObj::TDocuPageObj()
    : Header(std::make_unique<THeaderObj>()),
      Footer(std::make_unique<TFooterObj>()),
      HorzPage(std::make_unique<THorzPageObj>()) {}

void TDocuPageObj::AssignTo(TDocuPageObj& dest) const {
  // The qualified call is needed because this AssignTo hides the inherited one.
  TSingDocuObj::AssignTo(dest);
  dest.PageFlag = PageFlag;
  dest.Header = base::CloneAs(*Header);
  dest.Footer = base::CloneAs(*Footer);
  dest.HorzPage = base::CloneAs(*HorzPage);
}

std::unique_ptr<base::TObjBase> TDocuPageObj::Clone() const {
  auto copy = std::make_unique<TDocuPageObj>();
  AssignTo(*copy);
  return copy;
}

void TDocuPageObj::WriteDocTxt(std::ostream& f, std::uint8_t indent) const {
  const auto in = static_cast<std::uint8_t>(indent + 5);
  const std::string pad(in, ' ');
  // With indent 0 the header banner stands at column 5 and the header's own content at 10, while
  // the body's content stays at 5 between its banners.
  if (Header) Header->WriteDocTxt(f, in);
  f << pad << "**** BEGIN BODY **** -----------------------" << '\n';
  WriteRegionTxt(f, in);
  f << pad << "**** END BODY **** -------------------------" << '\n';
  if (Footer) Footer->WriteDocTxt(f, in);
  HorzPage->WriteDocTxt(f, in);
}

void TDocuPageObj::Save(base::TStrmDskObj& s) const {
  // The body region goes first, then the flag and the owned parts; moving a line here changes the
  // stored format.
  TSingDocuObj::Save(s);
  s.WriteU8(PageFlag);
  Header->Save(s);
  Footer->Save(s);
  HorzPage->Save(s);
}

}  // namespace quarel::print
