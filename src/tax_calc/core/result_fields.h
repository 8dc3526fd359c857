/*
 * Defines lists as macros and declares nothing itself: the user passes in a macro of four
 * arguments, and the list calls it once per field, in the order of the lines. Passing different
 * macros over the same list yields members, copies, sums or resets that agree with each other. The
 * main table holds the results, and separate lists hold the stage snapshots, the differences
 * between them, the part-year texts and the further lines. One last macro joins them, and going
 * through a single sublist leaves out the fields of the others. The lines have no separator
 * between them, so the macro passed in must supply its own.
 */
#pragma once
// The fields of one person block of a result record, defined once. Every copy, sum and reset of result
// records goes through this list, so the rules cannot drift apart. Columns: the name, the kind
// (Beloeb double, Byte std::uint8_t, Heltal std::int32_t, Tekst text), what an undivided estate does with the
// field in the third record (Summeres: the survivor gets the sum of both persons and the deceased 0;
// Beholdes: each person keeps its own; Efterlevende: the survivor keeps its own and the deceased 0;
// Nulstilles: 0 in both blocks), and the meaning.
//
// A step that needs a new result field adds one line here; nothing else has to change.

// The main table of the person block.
#define QUAREL_RESULTAT_FELTER_TABEL(X) \
  X(BundSkat, Beloeb, Summeres, "bottom tax, whole kroner") \
  X(TopSkat, Beloeb, Summeres, "top tax") \
  X(StatsSkat, Beloeb, Summeres, \
    "sum of rounded bottom tax, health contribution, top tax and equalization tax") \
  X(KommSkat, Beloeb, Summeres, "municipal tax") \
  X(KirkeSkat, Beloeb, Summeres, "church tax") \
  X(LempelseIAlt, Beloeb, Summeres, "foreign-tax relief of both passes") \
  X(EndeligSkatRente, Beloeb, Summeres, \
    "final tax on interest of a person with limited tax liability (cleared otherwise)") \
  X(EndeligSkatUdbytte, Beloeb, Summeres, "final tax on dividends of a person with limited tax liability") \
  X(IndkomstSkat, Beloeb, Summeres, "income tax total") \
  X(AktieskatL, Beloeb, Summeres, "share tax at the low rate") \
  X(AktieskatL1, Beloeb, Summeres, "first part of AktieskatL") \
  X(AktieskatL2, Beloeb, Summeres, "second part of AktieskatL") \
  X(AktieskatHFoerDeling, Beloeb, Nulstilles, "share tax at the high rate before the couple steps") \
  X(AktieskatAndenDel, Beloeb, Summeres, "sum of the two further share-tax amounts of the run") \
  X(AktieskatAndenDel1, Beloeb, Summeres, "first of the two") \
  X(AktieskatAndenDel2, Beloeb, Summeres, "second of the two") \
  X(AktieskatH, Beloeb, Summeres, "share tax at the high rate") \
  X(VaerdiKoersel, Beloeb, Beholdes, \
    "copy of a work-record allowance amount (each person keeps its own under an undivided estate)") \
  X(SamletSkat, Beloeb, Summeres, "total tax of the person (the tax card starts from it)") \
  X(BetaltSkat, Beloeb, Summeres, "first payment total") \
  X(Rest, Beloeb, Summeres, "residual tax before the surcharge") \
  X(PctTill, Beloeb, Summeres, "percentage surcharge") \
  X(RestOverSkat, Beloeb, Summeres, "residual tax (positive) or overpaid tax (negative)") \
  X(KapIndkNetto, Beloeb, Summeres, "net capital income") \
  X(KapIndkNettoKopi, Beloeb, Summeres, "copy") \
  X(KapIndkRest, Beloeb, Summeres, "set to 0") \
  X(LignFradr, Beloeb, Summeres, "deductions (whole-year)") \
  X(LignFradr2, Beloeb, Summeres, "copy") \
  X(PersIndk, Beloeb, Summeres, "personal income less Nettoeringsbeloeb") \
  X(KapIndk, Beloeb, Summeres, "capital income (whole-year)") \
  X(LignFradr3, Beloeb, Summeres, "copy of the deductions") \
  X(VirkNettoEfterSkat, Beloeb, Summeres, "retained profit net of business tax") \
  X(ParOverfoertBeloebDelRes, Beloeb, Nulstilles, \
    "the part-year amount moved between the spouses by the transfer of negative taxable income, " \
    "rounded") \
  X(ParOverfoertBeloeb, Beloeb, Nulstilles, \
    "the whole-year amount moved between the spouses by that transfer, rounded") \
  X(RestPersonfradrag, Beloeb, Summeres, "remaining personal allowance") \
  X(Person1FoerstRes, Byte, Efterlevende, "order flag of the run (person 1 block only)") \
  X(ModregnetPersIndkRes, Beloeb, Summeres, "negative personal income moved between the spouses (rounded)") \
  X(ModregnetPersIndkKopiRes, Beloeb, Summeres, "copy of it") \
  X(PersonligReduktionRes, Beloeb, Summeres, "rounded reduction of the personal-income base") \
  X(PersIndkGrundlag, Beloeb, Summeres, "personal-income base") \
  X(MdlFradr, Beloeb, Summeres, "monthly deduction of the tax card") \
  X(UgeFradr, Beloeb, Summeres, "weekly deduction") \
  X(FjortendagsFradr, Beloeb, Summeres, "fortnightly deduction") \
  X(DagFradr, Beloeb, Summeres, "daily deduction") \
  X(BSkatRate, Beloeb, Summeres, "B-tax instalment") \
  X(BSkatAntalRater, Beloeb, Summeres, "number of B-tax instalments") \
  X(TraekPct, Beloeb, Summeres, "withholding percentage") \
  X(FriKort, Beloeb, Summeres, "free-card amount") \
  X(SkatTilUdbetaling, Beloeb, Summeres, "overpaid tax paid out") \
  X(VaerdiIAlt, Beloeb, Beholdes, \
    "copy of a work-record allowance amount (each person keeps its own under an undivided estate)") \
  X(UudnyttetGrundlagIAlt, Beloeb, Beholdes, \
    "implied unused base, all rates (each person keeps its own under an undivided estate)") \
  X(VaerdiAfrundet, Beloeb, Beholdes, \
    "rounded allowance-value total (each person keeps its own under an undivided estate)") \
  X(SkplIndkBeregnet, Beloeb, Summeres, "taxable income from the rounded lines") \
  X(KirkeSkatHelaar, Beloeb, Summeres, "church tax on a whole-year basis") \
  X(KirkeDageRes, Heltal, Efterlevende, "church days") \
  X(GennemsnitsSats, Beloeb, Beholdes, "average rate (each person keeps its own under an undivided estate)") \
  X(VaerdiKorrektionKomm, Beloeb, Beholdes, \
    "allowance value against municipal and church tax received from the spouse less the value given to the " \
    "spouse (each person keeps its own under an undivided estate)") \
  X(VaerdiKorrektionBund, Beloeb, Beholdes, \
    "the same for the bottom tax (each person keeps its own under an undivided estate)") \
  X(AktieskatDaekningEgenRes, Beloeb, Nulstilles, \
    "the person's deficit covered by the person's own high-rate share tax (unrounded copy)") \
  X(AktieskatDaekningAegtefaelleRes, Beloeb, Nulstilles, \
    "the spouse's deficit covered by the person's high-rate share tax (unrounded copy)") \
  X(ModregningIAlt, Beloeb, Summeres, "total set off by the set-off steps that follow the result transfer") \
  X(SkplIndkUnderskud, Beloeb, Summeres, "negative taxable income from the rounded lines") \
  X(TopskatPIEfterLoft, Beloeb, Summeres, "top tax on personal income after the ceiling reduction") \
  X(TopskatKIEfterLoft, Beloeb, Summeres, "top tax on capital income after the ceiling reduction") \
  X(AMBidrSmBrutto, Beloeb, Nulstilles, "labour-market contribution before relief") \
  X(AMBidragC, Beloeb, Nulstilles, "contribution of the third income group") \
  X(ArbejdsmBidr, Beloeb, Nulstilles, "labour-market contribution") \
  X(LempelseAMBidrag, Beloeb, Nulstilles, "foreign relief of the labour-market contribution") \
  X(KapitalIndkomstOverGraense, Beloeb, Summeres, "capital income above the threshold (unrounded copy)") \
  X(KapitalIndkomstTopskat, Beloeb, Summeres, "capital income taxed with top tax (unrounded copy)") \
  X(AMBidragA, Beloeb, Nulstilles, "contribution of the first income group") \
  X(AMBidragB, Beloeb, Nulstilles, "contribution of the second income group") \
  X(AktSkatTidl, Beloeb, Summeres, \
    "minus the unused negative share tax of earlier years brought into the calculation") \
  X(AktSkatOverf, Beloeb, Summeres, \
    "share tax moved between the spouses: plus for the giver, minus for the receiver") \
  X(AktSkatFremf, Beloeb, Summeres, "negative share tax left over and carried forward") \
  X(PuljeBrugtPersonligRes, Beloeb, Summeres, "rounded PuljeBrugtPersonlig") \
  X(PuljeBrugtKapitalRes, Beloeb, Summeres, "rounded PuljeBrugtKapital") \
  X(AMIndeholdtA, Beloeb, Nulstilles, "contribution withheld, first group") \
  X(AMIndeholdtB, Beloeb, Nulstilles, "contribution withheld, second group") \
  X(AMIndeholdtC, Beloeb, Nulstilles, "contribution withheld, third group") \
  X(AMIndeholdtIAlt, Beloeb, Nulstilles, "contribution withheld, total") \
  X(AMRestA, Beloeb, Nulstilles, "contribution still due, first group") \
  X(AMRestB, Beloeb, Nulstilles, "second group") \
  X(AMRestC, Beloeb, Nulstilles, "third group") \
  X(AMRestIAlt, Beloeb, Nulstilles, "total") \
  X(UdbSkatModrUdl, Beloeb, Summeres, "minus the share-dividend relief") \
  X(AktieskatIAlt, Beloeb, Summeres, "share taxes before the relief split") \
  X(AktieskatIAltEfter, Beloeb, Summeres, "share taxes after the relief split") \
  X(AMBeloebA, Beloeb, Nulstilles, "first contribution amount read by the contribution lines") \
  X(AMBeloebB, Beloeb, Nulstilles, "second contribution amount read by the contribution lines") \
  X(AMRestD, Beloeb, Nulstilles, "AMBeloebA minus AMBeloebB") \
  X(SkattekortBeregnet, Byte, Efterlevende, "1 when tax-card figures apply to the person") \
  X(PersIndkKorrektionKopi, Beloeb, Summeres, \
    "whole-year offset of the person's negative personal income against own capital income; in the third " \
    "record the part-year conversion sets it to PersIndkKorrektion") \
  X(NegativVirkSkatRest, Beloeb, Nulstilles, \
    "the part of a negative sum of the first two business-tax lines that no tax could take") \
  X(CFCSkatBeregnet, Beloeb, Summeres, "tax on CFC income at the corporation-tax rate") \
  X(CFCSkatModregnelig, Beloeb, Summeres, "part covered by the underlying corporation tax") \
  X(CFCSkat, Beloeb, Summeres, "CFC tax to pay") \
  X(RestPersonfradragIIIRes, Beloeb, Summeres, "RestPersonfradragIII, rounded") \
  X(KapitalTilAegtefaelleRes, Beloeb, Summeres, "KapitalTilAegtefaelle, rounded") \
  X(KapIndkModregningRestRes, Beloeb, Summeres, "KapIndkModregningRest, rounded") \
  X(SkplIndkReduktion, Beloeb, Summeres, \
    "the deficit received from the spouse (UnderskudModtaget), rounded; the foreign-income " \
    "inputs subtract it from the calculated taxable income") \
  X(ModtagetRestfradragIIIRes, Beloeb, Summeres, "ModtagetRestfradragIII, rounded") \
  X(KapIndkKorrektionKopi, Beloeb, Summeres, \
    "whole-year amount taken from the person's capital income by the set-off of negative personal income; " \
    "in the third record the part-year conversion sets it to KapIndkKorrektion") \
  X(KapIndkAfgivet1, Beloeb, Summeres, "the part of it taken by the spouse's first pass") \
  X(KapIndkAfgivet2, Beloeb, Summeres, "the part of it taken by the spouse's second pass") \
  X(PersIndkDaekketAegtefaelle, Beloeb, Summeres, \
    "the person's negative personal income covered by the spouse's capital income (both passes)") \
  X(PersIndkKorrektionDel, Beloeb, Summeres, \
    "the person's negative personal income covered by the spouse's capital income in the first pass; added " \
    "to both personal-income bases, again by the part-year conversion") \
  X(SkplIndkHel, Beloeb, Summeres, "taxable income, whole-year") \
  X(SkplIndkDel, Beloeb, Nulstilles, "taxable income, part-year") \
  X(TraekPctForhoejelse, Beloeb, Summeres, "raise of the withholding percentage") \
  X(EjdSkatBrutto, Beloeb, Summeres, "property value tax before reductions") \
  X(EjdSkat, Beloeb, Summeres, "property value tax") \
  X(AktieLempelseL, Beloeb, Summeres, "minus the relief part set against AktieskatL") \
  X(AktieLempelseAndenDel, Beloeb, Nulstilles, "minus the relief part set against AktieskatAndenDel") \
  X(AktieLempelseH, Beloeb, Summeres, "minus the relief part set against AktieskatH") \
  X(IndkomstSkatKopi, Beloeb, Summeres, "copy of IndkomstSkat") \
  X(IndkomstSkatFoerModregning, Beloeb, Summeres, "income tax before the business-tax set-off is added") \
  X(TopskatBeregningsgrundlag, Beloeb, Summeres, "top-tax base") \
  X(PersIndkModregning1Res, Beloeb, Summeres, "PersIndkModregning1, rounded") \
  X(PersIndkModregning2Res, Beloeb, Summeres, "PersIndkModregning2, rounded") \
  X(KapitalIndkomstFlyttetRes, Beloeb, Summeres, "net capital income moved by the spouses netting") \
  X(BundskatGrundlagRes, Beloeb, Summeres, "bottom-tax base") \
  X(MellemGrundlag, Beloeb, Summeres, "middle base") \
  X(TopskatGrundlagIAltRes, Beloeb, Summeres, "top-tax base plus capital income above the threshold") \
  X(AMBidragC1, Beloeb, Nulstilles, "third-group contribution, first part") \
  X(AMBidragC2, Beloeb, Nulstilles, "second part") \
  X(AMBidragC3, Beloeb, Nulstilles, "third part") \
  X(AMBidragC4, Beloeb, Nulstilles, "fourth part") \
  X(BruttoSkatSm, Beloeb, Nulstilles, "copy of ArbejdsmBidr") \
  X(BruttoSkatSmBet, Beloeb, Nulstilles, "copy of AMIndeholdtIAlt") \
  X(BruttoSkatSmRest, Beloeb, Nulstilles, "copy of AMRestIAlt") \
  X(NegSkattepligtigDaekket, Beloeb, Summeres, "negative taxable income covered from the pool") \
  X(NegPersonligIndkomstDaekket, Beloeb, Summeres, "negative personal income covered from the pool") \
  X(Pulje111Anvendt, Beloeb, Nulstilles, "the amount taken out of the pool of derived sum 111 for it") \
  X(ModregningIndkomstSkat, Beloeb, Summeres, \
    "the part of this year's negative share tax set against the pool of derived sum 111") \
  X(VaerdiBrugtBund, Beloeb, Beholdes, \
    "copy of a work-record allowance amount (each person keeps its own under an undivided estate)") \
  X(VaerdiBrugtKomm, Beloeb, Beholdes, "copy (each person keeps its own under an undivided estate)") \
  X(VaerdiBund, Beloeb, Beholdes, "copy (each person keeps its own under an undivided estate)") \
  X(VaerdiKomm, Beloeb, Beholdes, "copy (each person keeps its own under an undivided estate)") \
  X(UudnyttetGrundlagBund, Beloeb, Summeres, "implied unused base, bottom tax") \
  X(UudnyttetGrundlagKomm, Beloeb, Summeres, "implied unused base, municipal and church tax") \
  X(BundSkatTrin2, Beloeb, Nulstilles, \
    "bottom tax of the run after the set-off of negative taxes (stage 2)") \
  X(TopSkatTrin2, Beloeb, Nulstilles, "top tax at the same moment") \
  X(AktieskatHTrin2, Beloeb, Nulstilles, "high-rate share tax at the same moment") \
  X(BundSkatEfterOverfoersel, Beloeb, Nulstilles, "bottom tax of the run after the couple transfer steps") \
  X(TopSkatEfterOverfoersel, Beloeb, Nulstilles, "top tax at the same moment") \
  X(BundskatGrundlag2Res, Beloeb, Nulstilles, "second bottom-tax base of the couple steps") \
  X(TopskatGrundlagPersonRes, Beloeb, Summeres, "personal top-tax base") \
  X(KapitalIndkomstTopskatRes, Beloeb, Nulstilles, "capital income above the top-tax threshold") \
  X(BundSkatFoerPF, Beloeb, Summeres, \
    "bottom tax after the first relief pass, before the allowance-value steps (unrounded)") \
  X(TopSkatFoerPF, Beloeb, Summeres, "top tax with the ceiling reductions added back, at the same moment") \
  X(KomSkatFoerPF, Beloeb, Summeres, "municipal tax at the same moment (unrounded)") \
  X(KirkeSkatFoerPF, Beloeb, Summeres, "church tax at the same moment (unrounded)") \
  X(SkraaNedslagPI, Beloeb, Summeres, "ceiling reduction on personal income (negative)") \
  X(UdbSkatHighFoerPF, Beloeb, Summeres, "high-rate share tax at the same moment (unrounded)") \
  X(SkatteVaerdiBund1, Beloeb, Summeres, "distributed allowance value") \
  X(SkatteVaerdiKomm1, Beloeb, Summeres, "distributed allowance value") \
  X(SkatteVaerdiBund2, Beloeb, Summeres, "distributed allowance value") \
  X(SkatteVaerdiKomm2, Beloeb, Summeres, "distributed allowance value") \
  X(PersIndkKorrektion, Beloeb, Summeres, \
    "part-year offset of the person's negative personal income against own capital income; added to the " \
    "part-year personal-income base by the part-year conversion") \
  X(KapIndkKorrektion, Beloeb, Summeres, \
    "part-year amount taken from the person's capital income by the set-off; subtracted from the part-year " \
    "capital income by the part-year conversion") \
  X(PositivNettoKapIndk, Beloeb, Summeres, "positive net capital income") \
  X(SkraaNedslagKI, Beloeb, Summeres, "ceiling reduction on capital income (negative)") \
  X(BundSkatDelaarsDiff, Beloeb, Beholdes, "part-year conversion difference of the bottom tax") \
  X(TopskatKapitalReduceretRes, Beloeb, Summeres, "capital part of the top tax at the reduced rate") \
  X(ParTopskatKapitalRes, Byte, Efterlevende, "joint capital top-tax flag") \
  X(TopskatReduceretSatsRes, Beloeb, Summeres, "top tax at the ceiling-reduced rate") \
  X(TopSkatPIDelaarsDiff, Beloeb, Beholdes, "part-year difference of the top tax on personal income") \
  X(TopSkatKIDelaarsDiff, Beloeb, Beholdes, "part-year difference of the top tax on capital income") \
  X(TopskatUafrundet, Beloeb, Summeres, "unrounded top tax") \
  X(KommSkatDelaarsDiff, Beloeb, Beholdes, "part-year difference of the municipal tax") \
  X(KirkeSkatDelaarsDiff, Beloeb, Beholdes, "part-year difference of the church tax") \
  X(BundSkatDoedsbo, Beloeb, Summeres, "effect of the undivided-estate rule on BundSkat") \
  X(TopSkatDoedsbo, Beloeb, Summeres, "the same for TopSkat") \
  X(KommSkatDoedsbo, Beloeb, Summeres, "the same for KommSkat") \
  X(KirkeSkatDoedsbo, Beloeb, Summeres, "the same for KirkeSkat") \
  X(AktieskatHDoedsbo, Beloeb, Summeres, "the same for AktieskatH") \
  X(PersIndkFoerModregning, Beloeb, Summeres, "personal-income base as first built") \
  X(TopskatTillaegIkkeAnvendt, Beloeb, Summeres, "unused top-tax addition") \
  X(NegPersIndk, Beloeb, Summeres, "negative personal income") \
  X(VirkSkat1, Beloeb, Summeres, "business-tax line 1") \
  X(VirkSkat2, Beloeb, Summeres, "business-tax line 2") \
  X(VirkSkat3, Beloeb, Summeres, "business-tax line 3") \
  X(VirkSkat4, Beloeb, Summeres, "business-tax line 4") \
  X(VirkSkat5, Beloeb, Summeres, "business-tax line 5") \
  X(VirkSkat6, Beloeb, Summeres, "business-tax line 6") \
  X(UdlLempVSOSkat, Beloeb, Summeres, "foreign relief of business tax, scheme choice 1") \
  X(UdlLempKAOSkat, Beloeb, Summeres, "foreign relief of business tax, scheme choice 2") \
  X(AarsFradr, Beloeb, Summeres, "annual deduction of the tax card") \
  X(BetaltIAlt2, Beloeb, Summeres, "second payment total") \
  X(RestSkatTilIndbetaling, Beloeb, Summeres, "residual tax to pay") \
  X(UnderskudOverfoertVedDoed, Beloeb, Summeres, \
    "carried-forward deficit of taxable income moved at an undivided estate: negative on the survivor, " \
    "positive on the deceased person") \
  X(SundSkat, Beloeb, Summeres, "health contribution") \
  X(SundSkatFoerPF, Beloeb, Summeres, "health contribution at the same moment (unrounded)") \
  X(SundSkatDoedsbo, Beloeb, Summeres, "effect of the undivided-estate rule on SundSkat") \
  X(VaerdiKorrektionSund, Beloeb, Beholdes, \
    "the same for the health contribution (each person keeps its own under an undivided estate)") \
  X(VaerdiBrugtSund, Beloeb, Beholdes, \
    "copy of a work-record allowance amount (each person keeps its own under an undivided estate)") \
  X(VaerdiSund, Beloeb, Beholdes, "copy (each person keeps its own under an undivided estate)") \
  X(UudnyttetGrundlagSund, Beloeb, Summeres, "implied unused base, health contribution") \
  X(SkatteVaerdiSund1, Beloeb, Summeres, "distributed allowance value") \
  X(SkatteVaerdiSund2, Beloeb, Summeres, "distributed allowance value") \
  X(SundSkatDelaarsDiff, Beloeb, Beholdes, "part-year difference of the health contribution") \
  X(OverskudRest, Beloeb, Nulstilles, "overpayment left") \
  X(OverfoertTilAegtefaelle, Beloeb, Nulstilles, "overpayment set against the spouse") \
  X(ModtagetFraAegtefaelle, Beloeb, Nulstilles, "amount received from the spouse") \
  X(FastSatsSkat, Beloeb, Summeres, "flat-rate tax") \
  X(GroenCheckVoksenBeloeb, Beloeb, Summeres, "green check for adults") \
  X(GroenCheckBoernBeloeb, Beloeb, Summeres, "green check for children") \
  X(GroenCheckVoksenReduktion, Beloeb, Summeres, "reduction of the adults amount") \
  X(GroenCheckBoernReduktion, Beloeb, Summeres, "reduction of the children amount") \
  X(GroenCheckSupplementBeloeb, Beloeb, Nulstilles, "green-check supplement") \
  X(GroenCheckVoksenNetto, Beloeb, Summeres, "adults amount after reduction") \
  X(GroenCheckBoernNetto, Beloeb, Summeres, "children amount after reduction") \
  X(PaaregnetBetalt, Beloeb, Summeres, "the green check in total, counted as already paid") \
  X(SamletSkatNetto, Beloeb, Summeres, "SamletSkat less PaaregnetBetalt and Felt8888Beloeb") \
  X(BetaltSkatFoer, Beloeb, Summeres, "BetaltSkat before the driver additions") \
  X(BetaltIAlt2Foer, Beloeb, Summeres, "BetaltIAlt2 before the driver additions") \
  X(Felt8888Beloeb, Beloeb, Summeres, "part-year amount of field 8888") \
  X(TopskatFuldSatsRes, Beloeb, Summeres, "top tax at the full rate") \
  X(TopskatKapitalRes, Beloeb, Summeres, "capital top tax") \
  X(UdligningGrundlagRes, Beloeb, Summeres, "equalization base") \
  X(UdlignSkat, Beloeb, Summeres, "equalization tax") \
  X(UdlignSkatTrin2, Beloeb, Summeres, "equalization tax after the set-off of negative taxes") \
  X(UdlignSkatEfterOverfoersel, Beloeb, Summeres, "equalization tax after the couple transfer steps") \
  X(UdligningsskatUafrundet, Beloeb, Summeres, "unrounded equalization tax") \
  X(UdlignSkatDoedsbo, Beloeb, Summeres, "effect of the undivided-estate rule on UdlignSkat") \
  X(UdligningGrundlagDelLinje, Beloeb, Summeres, "equalization base, part-year line") \
  X(UdligningIndkomstDelLinje, Beloeb, Nulstilles, "equalization income, part-year line") \
  X(UdligningIndkomstTillaegDelLinje, Beloeb, Summeres, "equalization income addition, part-year line") \
  X(UdlignSkatDelaarsDiff, Beloeb, Beholdes, "part-year difference of the equalization tax") \
  X(TrinSumA, Beloeb, Nulstilles, "total of the first stage differences") \
  X(TrinSumB, Beloeb, Nulstilles, "total of the second stage differences") \
  X(TrinSumC, Beloeb, Beholdes, "total of the part-year differences") \
  X(TopskatFuldSatsIAlt, Beloeb, Nulstilles, "full-rate top tax on personal and capital income") \
  X(NedslagNegativKapital, Beloeb, Nulstilles, "reduction for negative capital income set off") \
  X(KompNetto, Beloeb, Nulstilles, "compensation element") \
  X(KompOverfoert, Beloeb, Nulstilles, "compensation element") \
  X(KompEfterOverfoersel, Beloeb, Nulstilles, "compensation element") \
  X(KompensationBrugt, Beloeb, Nulstilles, "compensation set off") \
  X(KompBundDel, Beloeb, Nulstilles, "compensation element") \
  X(KompMellemDel, Beloeb, Nulstilles, "compensation element") \
  X(KompTopDel, Beloeb, Nulstilles, "compensation element") \
  X(KompAktieDel, Beloeb, Nulstilles, "compensation element") \
  X(KompLoftDel, Beloeb, Nulstilles, "compensation element") \
  X(KompFradragDel, Beloeb, Nulstilles, "compensation element") \
  X(KompGevinst, Beloeb, Nulstilles, "compensation element") \
  X(KompTab, Beloeb, Nulstilles, "compensation element") \
  X(KompNegKapitalTab, Beloeb, Nulstilles, "compensation element") \
  X(KompFradragTab, Beloeb, Nulstilles, "compensation element") \
  X(TopSkatUdenKapitalDel, Beloeb, Nulstilles, "TopSkat less TopskatKapitalReduceretRes")


// Stage snapshots: the rounded tax after each stage of the driver.
#define QUAREL_RESULTAT_TRIN(X) \
  X(BundSkatTrin1, Beloeb, Summeres, \
    "bottom tax at stage 1 (the run, before the set-off of negative taxes)") \
  X(TopSkatTrin1, Beloeb, Summeres, "top tax at stage 1 (the run, before the set-off of negative taxes)") \
  X(UdlignSkatTrin1, Beloeb, Summeres, \
    "equalization tax at stage 1 (the run, before the set-off of negative taxes)") \
  X(AktieskatHTrin1, Beloeb, Summeres, \
    "high-rate share tax at stage 1 (the run, before the set-off of negative taxes)") \
  X(BundSkatTrinA, Beloeb, Summeres, \
    "bottom tax at stage A (run, property value tax, green check, payments)") \
  X(TopSkatTrinA, Beloeb, Summeres, "top tax at stage A (run, property value tax, green check, payments)") \
  X(KommSkatTrinA, Beloeb, Summeres, \
    "municipal tax at stage A (run, property value tax, green check, payments)") \
  X(KirkeSkatTrinA, Beloeb, Summeres, \
    "church tax at stage A (run, property value tax, green check, payments)") \
  X(SundSkatTrinA, Beloeb, Summeres, \
    "health contribution at stage A (run, property value tax, green check, payments)") \
  X(UdlignSkatTrinA, Beloeb, Summeres, \
    "equalization tax at stage A (run, property value tax, green check, payments)") \
  X(AktieskatLTrinA, Beloeb, Summeres, "low-rate share tax at stage A") \
  X(AktieskatAndenDelTrinA, Beloeb, Summeres, "further share tax at stage A") \
  X(AktieskatHTrinA, Beloeb, Summeres, "high-rate share tax at stage A") \
  X(BundSkatTrinB, Beloeb, Summeres, "bottom tax at stage B (first relief pass)") \
  X(TopSkatTrinB, Beloeb, Summeres, "top tax at stage B (first relief pass)") \
  X(KommSkatTrinB, Beloeb, Summeres, "municipal tax at stage B (first relief pass)") \
  X(KirkeSkatTrinB, Beloeb, Summeres, "church tax at stage B (first relief pass)") \
  X(SundSkatTrinB, Beloeb, Summeres, "health contribution at stage B (first relief pass)") \
  X(UdlignSkatTrinB, Beloeb, Summeres, "equalization tax at stage B (first relief pass)") \
  X(AktieskatHTrinB, Beloeb, Summeres, "high-rate share tax at stage B (first relief pass)") \
  X(BundSkatTrinX, Beloeb, Nulstilles, \
    "bottom tax at stage X (personal-allowance values, from the work record)") \
  X(TopSkatTrinX, Beloeb, Nulstilles, \
    "top tax at stage X (personal-allowance values, from the work record)") \
  X(KommSkatTrinX, Beloeb, Nulstilles, \
    "municipal tax at stage X (personal-allowance values, from the work record)") \
  X(KirkeSkatTrinX, Beloeb, Nulstilles, \
    "church tax at stage X (personal-allowance values, from the work record)") \
  X(SundSkatTrinX, Beloeb, Nulstilles, \
    "health contribution at stage X (personal-allowance values, from the work record)") \
  X(UdlignSkatTrinX, Beloeb, Nulstilles, \
    "equalization tax at stage X (personal-allowance values, from the work record)") \
  X(AktieskatHTrinX, Beloeb, Nulstilles, \
    "high-rate share tax at stage X (personal-allowance values, from the work record)") \
  X(BundSkatTrinC, Beloeb, Summeres, "bottom tax at stage C (second relief pass)") \
  X(TopSkatTrinC, Beloeb, Summeres, "top tax at stage C (second relief pass)") \
  X(KommSkatTrinC, Beloeb, Summeres, "municipal tax at stage C (second relief pass)") \
  X(KirkeSkatTrinC, Beloeb, Summeres, "church tax at stage C (second relief pass)") \
  X(SundSkatTrinC, Beloeb, Summeres, "health contribution at stage C (second relief pass)") \
  X(UdlignSkatTrinC, Beloeb, Summeres, "equalization tax at stage C (second relief pass)") \
  X(BundSkatTrinD, Beloeb, Summeres, "bottom tax at stage D (whole-year copy, part-year conversion)") \
  X(TopSkatTrinD, Beloeb, Summeres, "top tax at stage D (whole-year copy, part-year conversion)") \
  X(KommSkatTrinD, Beloeb, Summeres, "municipal tax at stage D (whole-year copy, part-year conversion)") \
  X(KirkeSkatTrinD, Beloeb, Summeres, "church tax at stage D (whole-year copy, part-year conversion)") \
  X(SundSkatTrinD, Beloeb, Summeres, \
    "health contribution at stage D (whole-year copy, part-year conversion)") \
  X(UdlignSkatTrinD, Beloeb, Summeres, \
    "equalization tax at stage D (whole-year copy, part-year conversion)") \
  X(BundSkatTrinE, Beloeb, Nulstilles, "bottom tax at stage E (undivided-estate rule)") \
  X(TopSkatTrinE, Beloeb, Nulstilles, "top tax at stage E (undivided-estate rule)") \
  X(KommSkatTrinE, Beloeb, Nulstilles, "municipal tax at stage E (undivided-estate rule)") \
  X(KirkeSkatTrinE, Beloeb, Nulstilles, "church tax at stage E (undivided-estate rule)") \
  X(SundSkatTrinE, Beloeb, Nulstilles, "health contribution at stage E (undivided-estate rule)") \
  X(AktieskatHTrinE, Beloeb, Nulstilles, "high-rate share tax at stage E (undivided-estate rule)") \
  X(BundSkatTrinF, Beloeb, Nulstilles, "bottom tax at stage F (reduction for negative capital income)") \
  X(TopSkatTrinF, Beloeb, Nulstilles, "top tax at stage F (reduction for negative capital income)") \
  X(KommSkatTrinF, Beloeb, Nulstilles, "municipal tax at stage F (reduction for negative capital income)") \
  X(KirkeSkatTrinF, Beloeb, Nulstilles, "church tax at stage F (reduction for negative capital income)") \
  X(SundSkatTrinF, Beloeb, Nulstilles, \
    "health contribution at stage F (reduction for negative capital income)") \
  X(AktieskatHTrinF, Beloeb, Nulstilles, \
    "high-rate share tax at stage F (reduction for negative capital income)") \
  X(BundSkatTrinG, Beloeb, Nulstilles, "bottom tax at stage G (compensation reduction)") \
  X(TopSkatTrinG, Beloeb, Nulstilles, "top tax at stage G (compensation reduction)") \
  X(KommSkatTrinG, Beloeb, Nulstilles, "municipal tax at stage G (compensation reduction)") \
  X(KirkeSkatTrinG, Beloeb, Nulstilles, "church tax at stage G (compensation reduction)") \
  X(SundSkatTrinG, Beloeb, Nulstilles, "health contribution at stage G (compensation reduction)") \
  X(AktieskatHTrinG, Beloeb, Nulstilles, "high-rate share tax at stage G (compensation reduction)") \
  X(BundSkatTrinH, Beloeb, Summeres, "bottom tax at stage H (transfer of unused allowance value)") \
  X(TopSkatTrinH, Beloeb, Summeres, "top tax at stage H (transfer of unused allowance value)") \
  X(KommSkatTrinH, Beloeb, Summeres, "municipal tax at stage H (transfer of unused allowance value)") \
  X(KirkeSkatTrinH, Beloeb, Summeres, "church tax at stage H (transfer of unused allowance value)") \
  X(SundSkatTrinH, Beloeb, Summeres, "health contribution at stage H (transfer of unused allowance value)") \
  X(UdlignSkatTrinH, Beloeb, Summeres, "equalization tax at stage H (transfer of unused allowance value)") \
  X(AktieskatHTrinH, Beloeb, Summeres, \
    "high-rate share tax at stage H (transfer of unused allowance value)")

// Stage differences: rounded earlier stage minus later stage, along each tax's chain of stages.
#define QUAREL_RESULTAT_TRINFORSKELLE(X) \
  X(BundSkatDiff12, Beloeb, Nulstilles, "bottom tax, stage 1 to stage 2") \
  X(BundSkatDiff2A, Beloeb, Nulstilles, "bottom tax, stage 2 to stage A") \
  X(BundSkatDiffAB, Beloeb, Nulstilles, "bottom tax, stage A to stage B") \
  X(BundSkatDiffBX, Beloeb, Nulstilles, "bottom tax, stage B to stage X") \
  X(BundSkatDiffXE, Beloeb, Nulstilles, "bottom tax, stage X to stage E") \
  X(BundSkatDiffEF, Beloeb, Nulstilles, "bottom tax, stage E to stage F") \
  X(BundSkatDiffFG, Beloeb, Nulstilles, "bottom tax, stage F to stage G") \
  X(BundSkatDiffGH, Beloeb, Nulstilles, "bottom tax, stage G to stage H") \
  X(SundSkatDiffAB, Beloeb, Nulstilles, "health contribution, stage A to stage B") \
  X(SundSkatDiffBX, Beloeb, Nulstilles, "health contribution, stage B to stage X") \
  X(SundSkatDiffXE, Beloeb, Nulstilles, "health contribution, stage X to stage E") \
  X(SundSkatDiffEF, Beloeb, Nulstilles, "health contribution, stage E to stage F") \
  X(SundSkatDiffFG, Beloeb, Nulstilles, "health contribution, stage F to stage G") \
  X(SundSkatDiffGH, Beloeb, Nulstilles, "health contribution, stage G to stage H") \
  X(TopSkatDiff12, Beloeb, Nulstilles, "top tax, stage 1 to stage 2") \
  X(TopSkatDiff2A, Beloeb, Nulstilles, "top tax, stage 2 to stage A") \
  X(TopSkatDiffAB, Beloeb, Nulstilles, "top tax, stage A to stage B") \
  X(TopSkatDiffBX, Beloeb, Nulstilles, "top tax, stage B to stage X") \
  X(TopSkatDiffXE, Beloeb, Nulstilles, "top tax, stage X to stage E") \
  X(TopSkatDiffEF, Beloeb, Nulstilles, "top tax, stage E to stage F") \
  X(TopSkatDiffFG, Beloeb, Nulstilles, "top tax, stage F to stage G") \
  X(TopSkatDiffGH, Beloeb, Nulstilles, "top tax, stage G to stage H") \
  X(KommSkatDiffAB, Beloeb, Nulstilles, "municipal tax, stage A to stage B") \
  X(KommSkatDiffBX, Beloeb, Nulstilles, "municipal tax, stage B to stage X") \
  X(KommSkatDiffXE, Beloeb, Nulstilles, "municipal tax, stage X to stage E") \
  X(KommSkatDiffEF, Beloeb, Nulstilles, "municipal tax, stage E to stage F") \
  X(KommSkatDiffFG, Beloeb, Nulstilles, "municipal tax, stage F to stage G") \
  X(KommSkatDiffGH, Beloeb, Nulstilles, "municipal tax, stage G to stage H") \
  X(KirkeSkatDiffAB, Beloeb, Nulstilles, "church tax, stage A to stage B") \
  X(KirkeSkatDiffBX, Beloeb, Nulstilles, "church tax, stage B to stage X") \
  X(KirkeSkatDiffXE, Beloeb, Nulstilles, "church tax, stage X to stage E") \
  X(KirkeSkatDiffEF, Beloeb, Nulstilles, "church tax, stage E to stage F") \
  X(KirkeSkatDiffFG, Beloeb, Nulstilles, "church tax, stage F to stage G") \
  X(KirkeSkatDiffGH, Beloeb, Nulstilles, "church tax, stage G to stage H") \
  X(AktieskatHDiff12, Beloeb, Nulstilles, "high-rate share tax, stage 1 to stage 2") \
  X(AktieskatHDiff2A, Beloeb, Nulstilles, "high-rate share tax, stage 2 to stage A") \
  X(AktieskatHDiffAB, Beloeb, Nulstilles, "high-rate share tax, stage A to stage B") \
  X(AktieskatHDiffEF, Beloeb, Nulstilles, "high-rate share tax, stage E to stage F") \
  X(AktieskatHDiffFG, Beloeb, Nulstilles, "high-rate share tax, stage F to stage G") \
  X(AktieskatHDiffGH, Beloeb, Nulstilles, "high-rate share tax, stage G to stage H") \
  X(UdlignSkatDiff12, Beloeb, Nulstilles, "equalization tax, stage 1 to stage 2") \
  X(UdlignSkatDiff2A, Beloeb, Nulstilles, "equalization tax, stage 2 to stage A") \
  X(UdlignSkatDiffAB, Beloeb, Nulstilles, "equalization tax, stage A to stage B") \
  X(UdlignSkatDiffBX, Beloeb, Nulstilles, "equalization tax, stage B to stage X") \
  X(UdlignSkatDiffXH, Beloeb, Nulstilles, "equalization tax, stage X to stage H")

// The only fields of kind Tekst, so a macro that adds or rounds values has to treat this kind
// apart from the numbers. Each of the seven texts belongs to a main-table amount whose name ends
// in DelaarsDiff instead of DelaarsTekst. Under an undivided estate the two part ways: the amounts
// are kept by each person, while the texts are cleared in both blocks. The limit of 40 characters
// stands only in the meaning column; the list itself does not enforce it.
#define QUAREL_RESULTAT_DELAARSTEKSTER(X) \
  X(BundSkatDelaarsTekst, Tekst, Nulstilles, \
    "explanation of the part-year scaling of the bottom tax (at most 40 characters)") \
  X(TopSkatPIDelaarsTekst, Tekst, Nulstilles, \
    "explanation of the part-year scaling of the top tax on personal income (at most 40 characters)") \
  X(TopSkatKIDelaarsTekst, Tekst, Nulstilles, \
    "explanation of the part-year scaling of the top tax on capital income (at most 40 characters)") \
  X(UdlignSkatDelaarsTekst, Tekst, Nulstilles, \
    "explanation of the part-year scaling of the equalization tax (at most 40 characters)") \
  X(KommSkatDelaarsTekst, Tekst, Nulstilles, \
    "explanation of the part-year scaling of the municipal tax (at most 40 characters)") \
  X(SundSkatDelaarsTekst, Tekst, Nulstilles, \
    "explanation of the part-year scaling of the health contribution (at most 40 characters)") \
  X(KirkeSkatDelaarsTekst, Tekst, Nulstilles, \
    "explanation of the part-year scaling of the church tax (at most 40 characters)")

// Further lines of the result transfer, the unused-allowance transfer and the property value tax.
#define QUAREL_RESULTAT_LINJER(X) \
  X(KapReduktion, Beloeb, Summeres, "rounded capital-income reduction of the run (KapitalReduktion)") \
  X(DelaarsNedslagStat, Beloeb, Summeres, \
    "what the part-year conversion took off the bottom, top and equalization tax, whole kroner") \
  X(DelaarsNedslagKomm, Beloeb, Summeres, \
    "what it took off the health contribution and the municipal and church tax, whole kroner") \
  X(Omregningsfaktor, Beloeb, Beholdes, \
    "factor by which the part-year amounts became whole-year amounts (365 / days; 1 when not converted)") \
  X(Felt2901Beloeb, Beloeb, Summeres, "field 1020 or 1021 by the calculation type, rounded") \
  X(Felt2901BeloebII, Beloeb, Summeres, "the second amount chosen by the calculation type, rounded") \
  X(KapitalGraenseOverskud, Beloeb, Summeres, \
    "amount above the threshold of the equalization tax (unrounded)") \
  X(TopskatTillaegAnvendtRes, Beloeb, Summeres, "top-tax addition used (unrounded)") \
  X(OverfoertNegKapital, Beloeb, Summeres, \
    "negative capital income taken from the spouse before the threshold (unrounded copy)") \
  X(KapitalEfterOverfoersel, Beloeb, Summeres, "capital income after that transfer (unrounded copy)") \
  X(OverfoertFradragsvaerdi, Beloeb, Summeres, "unused allowance value transferred to the spouse") \
  X(OverfoertFradragsvaerdiSpouse, Beloeb, Summeres, "unused allowance value received from the spouse") \
  X(UdligningGrundlagLinje, Beloeb, Summeres, "equalization tax: pension base, whole kroner") \
  X(UdligningIndkomstLinje, Beloeb, Summeres, "equalization tax: income, whole kroner") \
  X(UdligningIndkomstTillaegLinje, Beloeb, Summeres, \
    "equalization tax: income with the addition, whole kroner") \
  X(UdligningUnderGraenseLinje, Beloeb, Summeres, \
    "equalization tax: base below the threshold, whole kroner") \
  X(UdligningOverfoertLinje, Beloeb, Summeres, "equalization tax: spouse threshold used, whole kroner") \
  X(UdligningUudnyttetLinje, Beloeb, Summeres, "equalization tax: own threshold not used, whole kroner") \
  X(UdligningOverfoerselsrumLinje, Beloeb, Summeres, \
    "equalization tax: room for using the spouse threshold, whole kroner") \
  X(EjdNedslag2Promille, Beloeb, Summeres, "property value tax: reduction of 2 per mille") \
  X(EjdNedslag4Promille, Beloeb, Summeres, "property value tax: reduction of 4 per mille") \
  X(EjdPensionistNedslag, Beloeb, Summeres, "property value tax: pensioner reduction") \
  X(EjdAftrapning, Beloeb, Summeres, "property value tax: phasing-out") \
  X(EjdBegraensning, Beloeb, Summeres, "property value tax: increase limitation") \
  X(EjdBegraensning2002, Beloeb, Summeres, "property value tax: limitation of 2002") \
  X(EjdNedslagDelvisUdlejning, Beloeb, Summeres, "property value tax: reduction for partial letting") \
  X(EjdNedslagHelUdlejning, Beloeb, Summeres, "property value tax: reduction for letting of the whole") \
  X(EjdNedslagErhvUdlejning, Beloeb, Summeres, "property value tax: reduction for business letting") \
  X(EjdNedslagErhverv, Beloeb, Summeres, "property value tax: reduction for business use") \
  X(EjdNedslagUbeboelig, Beloeb, Summeres, "property value tax: reduction for an uninhabitable dwelling") \
  X(EjdNedslagEjerperiode, Beloeb, Summeres, "property value tax: reduction for the owned period") \
  X(EjdUdlandLempelse, Beloeb, Summeres, "property value tax: relief for foreign property tax")

// The complete list, with the sublists in this order. A name may stand in only one of them, since
// an expansion into members would otherwise declare it twice. A new sublist takes part only once
// it is named here. Within a list, each line but the last needs its backslash, and a // comment
// would swallow the lines after it, because lines are joined before comments are removed. A new
// stage needs its snapshots and its differences: equalization tax has no snapshots at stages E to
// G, so its differences step from X straight to H, and stages C and D have snapshots but no
// differences.
#define QUAREL_RESULTAT_FELTER(X)   \
  QUAREL_RESULTAT_FELTER_TABEL(X)   \
  QUAREL_RESULTAT_TRIN(X)           \
  QUAREL_RESULTAT_TRINFORSKELLE(X)  \
  QUAREL_RESULTAT_DELAARSTEKSTER(X) \
  QUAREL_RESULTAT_LINJER(X)
