#pragma once
// The steps in which the business module's build of the tax calculation behaves otherwise than the tax
// module's. One calculation serves both programs; the work areas carry the build they belong to, and the
// steps named here ask it. The tax module's behaviour is the default.

namespace quarel::customer_data {

struct BeregningsUdgave {
  // SaetBeregningsParametre refreshes each person's municipal, church and county rates in the master
  // data from the municipality tables; otherwise the rates are used as the master data hold them.
  bool OpdaterKommuneSatser = true;
  // The whole-year conversion keeps the part-year value of a deceased person with a divided estate, and
  // fields 411, 460 and 485 with specification lines are computed from their own lines. Otherwise that
  // person is converted like any other and those three fields keep their whole-year value.
  bool SkiftetBoOgLinjefelterIOmregning = true;
  // The derived sums write the foreign-income record back into the tax customer.
  bool GemUdlandRecord = true;
  // The foreign-income totals include the components' withheld labour-market contribution.
  bool UdlandIndeholdtAMBidrag = true;
  // The tax-base blocks of a deceased person with a divided estate are cleared.
  bool NulstilSkattegrundlagSkiftetBo = true;
  // The master-data check runs its pass for a deceased person with a divided estate (errors 25011,
  // 25012, 25021) and does not ask that person's end of liability to lie in the income year (1110).
  bool SkiftetBoIStamdataKontrol = true;
  // The foreign-income checks refuse a negative withheld labour-market contribution, one-time income or
  // one-time expenses (40611, 40613, 40614, 40735, 40737, 40738).
  bool UdlandEngangsFortegn = true;
  // After the property step the calculation asks its caller to save the customer data without the master
  // data.
  bool GemKundeEfterEjendomme = true;

  static constexpr BeregningsUdgave Skattemodul() { return {}; }
  static constexpr BeregningsUdgave Virksomhedsmodul() {
    return {false, false, false, false, false, false, false, false};
  }
};

}  // namespace quarel::customer_data
