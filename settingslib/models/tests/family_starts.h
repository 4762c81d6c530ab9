// The items each registered class starts from: those its family's tests start from (each family's start
// items, at values every rule of the family allows), by class name.
#pragma once

#include <cstring>
#include <string>

#include "settingslib/models/tests/bandrel_items.h"
#include "settingslib/models/tests/base_variant_items.h"
#include "settingslib/models/tests/bilvarn_items.h"
#include "settingslib/models/tests/brund3_items.h"
#include "settingslib/models/tests/casdro_items.h"
#include "settingslib/models/tests/cortisk_items.h"
#include "settingslib/models/tests/cremlo_items.h"
#include "settingslib/models/tests/desprin_items.h"
#include "settingslib/models/tests/dorvel_items.h"
#include "settingslib/models/tests/drisel_items.h"
#include "settingslib/models/tests/drovask_items.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/dumarelpl_items.h"
#include "settingslib/models/tests/estvol_items.h"
#include "settingslib/models/tests/fenwil_items.h"
#include "settingslib/models/tests/fostrel_items.h"
#include "settingslib/models/tests/frelsk_items.h"
#include "settingslib/models/tests/glimsa_items.h"
#include "settingslib/models/tests/gorvic_items.h"
#include "settingslib/models/tests/grivolt3_items.h"
#include "settingslib/models/tests/grivolt_a_items.h"
#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/grivolt_mono_items.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/models/tests/ilmavar_items.h"
#include "settingslib/models/tests/kelvaro_items.h"
#include "settingslib/models/tests/ketrov_items.h"
#include "settingslib/models/tests/lorvan_items.h"
#include "settingslib/models/tests/mirvash_items.h"
#include "settingslib/models/tests/morvick_items.h"
#include "settingslib/models/tests/muskel_items.h"
#include "settingslib/models/tests/oem_rz_items.h"
#include "settingslib/models/tests/orbaldi2_items.h"
#include "settingslib/models/tests/orbaldi_classic_items.h"
#include "settingslib/models/tests/orbaldi_items.h"
#include "settingslib/models/tests/pallund_items.h"
#include "settingslib/models/tests/palven_items.h"
#include "settingslib/models/tests/pesquin_items.h"
#include "settingslib/models/tests/pilvost_items.h"
#include "settingslib/models/tests/pontisk_items.h"
#include "settingslib/models/tests/pruvel_items.h"
#include "settingslib/models/tests/qt5200lk_items.h"
#include "settingslib/models/tests/qt5270lk_items.h"
#include "settingslib/models/tests/quessa_items.h"
#include "settingslib/models/tests/quintar_items.h"
#include "settingslib/models/tests/quorvel_items.h"
#include "settingslib/models/tests/renvolt3_items.h"
#include "settingslib/models/tests/renvolt_items.h"
#include "settingslib/models/tests/rhudal_items.h"
#include "settingslib/models/tests/selmont_items.h"
#include "settingslib/models/tests/selvo_items.h"
#include "settingslib/models/tests/sorquin4_items.h"
#include "settingslib/models/tests/sorquin_items.h"
#include "settingslib/models/tests/sorquink_items.h"
#include "settingslib/models/tests/talmeq_items.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/tests/teskar3_items.h"
#include "settingslib/models/tests/teskar4_items.h"
#include "settingslib/models/tests/tolbrisk_items.h"
#include "settingslib/models/tests/tolvar_items.h"
#include "settingslib/models/tests/trovin_items.h"
#include "settingslib/models/tests/ulmarte_items.h"
#include "settingslib/models/tests/v7qa_items.h"
#include "settingslib/models/tests/vantoro2_items.h"
#include "settingslib/models/tests/vantoro_items.h"
#include "settingslib/models/tests/vantorofax_items.h"
#include "settingslib/models/tests/vreska_items.h"
#include "settingslib/models/tests/wideformat_items.h"
#include "settingslib/models/tests/wistrac_items.h"
#include "settingslib/models/tests/yostra_items.h"
#include "settingslib/models/tests/zimeko_items.h"
#include "settingslib/models/tests/zubrin_items.h"

namespace modeltest {

// The start items of the classes whose name begins with `classPrefix`; the longest prefix naming a class
// decides.
struct FamilyStart {
  // The text is matched literally and case-sensitively against the start of a class name, so the
  // CQvDdm or CQvDvmd lead belongs in it and the spelling must follow the registered name. It must
  // not be null, since FamilyStartOf hands it to std::string::rfind and std::strlen. The rows
  // point at string literals, which live for the whole program, so nothing here owns or frees
  // memory. The test in family_starts_test.cpp also wants at least one registered class to begin
  // with it, so a row has to go when its last class goes.
  const char* classPrefix;
  // A plain function pointer without arguments or result: the lookup only hands it back, and the
  // start items are set up when the caller calls it. It must not be null, because FamilyStartOf
  // would then return the same null it gives for a name without a row. Rows may share one
  // function, as CQvDdmKetrovFAX and CQvDdmOrbaldi2FAX share VantoroFaxItems.
  // TheLongestPrefixDecides compares addresses, so putting a wrapper with the same effect in the
  // CQvDdmOrbaldi2FAX row would fail that test.
  void (*items)();
};

// Row order does not affect the result, because the lookup compares lengths; only for two rows
// with the same prefix does the earlier one win. A prefix must match without gaps:
// CQvDdmEstvol2FAX does not begin with CQvDdmEstvolFAX, so without its own row it would fall back
// to CQvDdmEstvol and get EstvolItems. Likewise names in CQvDdmGrivoltIII also begin with
// CQvDdmGrivoltII, and only the longer row keeps them apart. A new row takes over the names that
// begin with it and until then matched a shorter row. Being inline, the table is one object
// however many sources include this header.
inline constexpr FamilyStart kFamilyStarts[] = {
    {"CQvDdmBandrel", BandrelItems},
    {"CQvDdmBaseVariant1", BaseVariantItems},
    {"CQvDdmBilvarn", BilvarnItems},
    {"CQvDdmBrund3", Brund3Items},
    {"CQvDdmCasdro4Me", Casdro4MeItems},
    {"CQvDdmCortisk", CortiskItems},
    {"CQvDdmCrondal", CrondalItems},
    {"CQvDdmCremlo", CremloItems},
    {"CQvDdmDesprin", DesprinItems},
    {"CQvDdmDorvelMainte", DorvelMainteItems},
    {"CQvDdmDorvelVup", DorvelVupItems},
    {"CQvDdmDorvel_a", DorvelItems},
    {"CQvDdmDrisel", DriselItems},
    {"CQvDdmDrovask", DrovaskItems},
    {"CQvDdmDumarelPL_a", DumarelPLItems},
    {"CQvDdmDumarelVup_a", FostrelLineItems},
    {"CQvDdmDumarel_a", DumarelItems},
    {"CQvDdmDumarel_aFAX", DumarelFaxItems},
    {"CQvDdmEstvol", EstvolItems},
    {"CQvDdmEstvolFAX", TembrolFaxItems},
    {"CQvDdmEstvol2FAX", TembrolFaxItems},
    {"CQvDdmFenwil", FenwilItems},
    {"CQvDdmFenwil2", Fenwil2Items},
    {"CQvDdmFostrel", FostrelLineItems},
    {"CQvDdmFostrel_aFAX", FostrelLineFaxItems},
    {"CQvDdmFostrelKZT6_FAX", FostrelLineFaxItems},
    {"CQvDdmFostrelKZT6PL_FAX", FostrelLineFaxItems},
    {"CQvDdmFrelsk", FrelskItems},
    {"CQvDdmGlimsa", GlimsaItems},
    {"CQvDdmGlimsaFAX", GlimsaFaxItems},
    {"CQvDdmGorvic", GorvicItems},
    {"CQvDdmGrivoltIII", GrivoltIIIItems},
    {"CQvDdmGrivoltIIIVariant1", GrivoltIIIFaxItems},
    {"CQvDdmGrivoltIII_PLVariant1", GrivoltIIIFaxItems},
    {"CQvDdmGrivoltII", GrivoltIIItems},
    {"CQvDdmGrivoltII_FAX", GrivoltIIFaxItems},
    {"CQvDdmGrivoltMonoPL_a", GrivoltMonoPLItems},
    {"CQvDdmGrivoltMonoPL_aFAX", GrivoltMonoPLFaxItems},
    {"CQvDdmGrivoltMono_a", GrivoltMonoItems},
    {"CQvDdmGrivoltPL2_a", GrivoltPL2Items},
    {"CQvDdmGrivoltPL2_aFAX", GrivoltPL2Items},
    {"CQvDdmGrivoltPL_a", GrivoltPLAItems},
    {"CQvDdmGrivoltPL_aFAX", GrivoltPLAFaxItems},
    {"CQvDdmGrivoltPrinter", GrivoltPrinterItems},
    {"CQvDdmGrivoltVup", GrivoltVupItems},
    {"CQvDdmGrivolt_a", GrivoltAItems},
    {"CQvDdmIlmavar", IlmavarItems},
    {"CQvDdmKelvaro", KelvaroItems},
    {"CQvDdmKelvaro90", KelvaroLaterItems},
    {"CQvDdmKelvaroEnhPL", KelvaroLaterItems},
    {"CQvDdmKetrov", KetrovItems},
    {"CQvDdmKetrovFAX", VantoroFaxItems},
    {"CQvDdmKetrov2FAX", VantoroFaxItems},
    {"CQvDdmLorvan", LorvanItems},
    {"CQvDdmMarzen", MarzenItems},
    {"CQvDdmMirvash", MirvashItems},
    {"CQvDdmMorvick", MorvickItems},
    {"CQvDdmMovrak", SelmontItems},
    {"CQvDdmMuskel", MuskelLaterItems},
    {"CQvDdmMuskel_31", MuskelDeviceItems},
    {"CQvDdmOrbaldi", OrbaldiClassicItems},
    {"CQvDdmOrbaldiFAX", OrbaldiClassicFaxItems},
    {"CQvDdmOrbaldiP", OrbaldiPItems},
    {"CQvDdmOrbaldiPL_uKRW", OrbaldiItems},
    {"CQvDdmOrbaldi2", Orbaldi2Items},
    {"CQvDdmOrbaldi2_PL2", Orbaldi2PL2Items},
    {"CQvDdmOrbaldi2FAX", VantoroFaxItems},
    {"CQvDdmPallund", PallundItems},
    {"CQvDdmPallund_aFAX", PallundFaxItems},
    {"CQvDdmPalven", PalvenItems},
    {"CQvDdmPesquin", PesquinItems},
    {"CQvDdmPesquinMF", PesquinMFItems},
    {"CQvDdmPesquinMF_FAX", PesquinMFFaxItems},
    {"CQvDdmWelmo", PesquinFaxItems},
    {"CQvDdmPilvost4FAX", PilvostItems},
    {"CQvDdmPontisk", PontiskItems},
    {"CQvDdmPontiskPL", PontiskPLItems},
    {"CQvDdmPontiskPL2", PontiskPL2Items},
    {"CQvDdmPrazel", PrazelItems},
    {"CQvDdmPrazelFAX", VreskaFaxItems},
    {"CQvDdmPruvel", PruvelItems},
    {"CQvDdmPruvelPL", PruvelPLItems},
    {"CQvDdmPruvelPL2", PruvelPL2Items},
    {"CQvDdmQT5200LK", QT5200LKItems},
    {"CQvDdmQT5200LKFAX", QT5200LKFaxItems},
    {"CQvDdmQT5200LK_Type2FAX", QT5200LKFaxItems},
    {"CQvDdmQT5270LK", QT5270LKItems},
    {"CQvDdmQT5270LKFAX", QT5270LKFaxItems},
    {"CQvDdmQuessa", QuessaItems},
    {"CQvDdmQuintar", QuintarItems},
    {"CQvDdmQuintarPL", QuintarPLItems},
    {"CQvDdmQuorvel", QuorvelItems},
    {"CQvDdmRenvolt", RenvoltItems},
    {"CQvDdmRenvoltFAX", RenvoltFaxItems},
    {"CQvDdmRenvoltIII", RenvoltIIIItems},
    {"CQvDdmRenvoltIIIVariant1", RenvoltIIIFaxItems},
    {"CQvDdmRenvoltIII_PLVariant1", RenvoltIIIFaxItems},
    {"CQvDdmRhudal", RhudalItems},
    {"CQvDdmSelmont", SelmontItems},
    {"CQvDdmSelmontHigh", SelmontHighItems},
    {"CQvDdmSelvo", SelvoItems},
    {"CQvDdmSorquin", SorquinItems},
    {"CQvDdmSorquinFAX", SorquinFaxItems},
    {"CQvDdmSorquin4", Sorquin4Items},
    {"CQvDdmSorquin4FAX", Sorquin4FaxItems},
    {"CQvDdmSorquin5", Sorquin5Items},
    {"CQvDdmSorquin5FAX", VantoroFaxItems},
    {"CQvDdmSorquinIII", SorquinKItems},
    {"CQvDdmSorquinIIIVariant1", SorquinIIIFaxItems},
    {"CQvDdmSorquinIII_PLVariant1", SorquinIIIFaxItems},
    {"CQvDdmSorquinK", SorquinKItems},
    {"CQvDdmTalmeq", TalmeqItems},
    {"CQvDdmTalmeq2", TalmeqLaterItems},
    {"CQvDdmTalmeqA4", TalmeqLaterItems},
    {"CQvDdmTalmeqPL", TalmeqPLItems},
    {"CQvDdmTembrol", TembrolItems},
    {"CQvDdmTembrol2", Tembrol2Items},
    {"CQvDdmTembrolFAX", TembrolFaxItems},
    {"CQvDdmTembrol2FAX", TembrolFaxItems},
    {"CQvDdmTeskar4", Teskar4Items},
    {"CQvDdmTeskar4FAX", Teskar4FaxItems},
    {"CQvDdmTeskarIII", TeskarIIIItems},
    {"CQvDdmTeskarIIIVariant1", TeskarIIIFaxItems},
    {"CQvDdmTeskarIII_PLVariant1", TeskarIIIPLFaxItems},
    {"CQvDdmTolbrisk", TolbriskItems},
    {"CQvDdmTolbriskIII", TolbriskIIIItems},
    {"CQvDdmTolbriskIIIVariant1", TolbriskIIIFaxItems},
    {"CQvDdmTolbriskIII_PLVariant1", TolbriskIIIFaxItems},
    {"CQvDdmTolvar", TolvarItems},
    {"CQvDdmTolvarFAX", TembrolFaxItems},
    {"CQvDdmTrovin", TrovinItems},
    {"CQvDdmUlmarte", UlmarteItems},
    {"CQvDdmUlmarteFAX", VantoroFaxItems},
    {"CQvDdmV7QA", V7QAItems},
    {"CQvDdmVantoro", VantoroItems},
    {"CQvDdmVantoroFAX", VantoroFaxItems},
    {"CQvDdmVantoro2", Vantoro2Items},
    {"CQvDdmVantoro2FAX", VantoroFaxItems},
    {"CQvDdmVantoro2FO", Vantoro2FOItems},
    {"CQvDdmVantoro2PL", Vantoro2PLItems},
    {"CQvDdmVantoro3", Vantoro2FOItems},
    {"CQvDdmVorlen", LorvanItems},
    {"CQvDdmVreska", VreskaItems},
    {"CQvDdmVreskaFAX", VreskaFaxItems},
    {"CQvDdmWistrac", WistracItems},
    {"CQvDdmYostra", YostraItems},
    {"CQvDdmZimeko", ZimekoItems},
    {"CQvDdmZimekoFAX", TembrolFaxItems},
    {"CQvDdmZubrin", ZubrinItems},
    {"CQvDdmZubrinFAX", VantoroFaxItems},
    {"CQvDvmdParvenke", WideFormatItems},
    {"CQvDvmdRZ", OemRZItems},
    {"CQvDvmdRZ1680CWRSL", OemRZCWRSLItems},
    {"CQvDvmdRZ2380", RZ2380Items},
    {"CQvDvmdRZ2410", RZ2410Items},
    {"CQvDvmdRZ2460", RZ2460Items},
    {"CQvDvmdRZ3150", RZ3150Items},
    {"CQvDvmdRZ3620", RZ3740Items},
    {"CQvDvmdRZ3640", RZ3710Items},
    {"CQvDvmdRZ3710", RZ3710Items},
    {"CQvDvmdRZ3740", RZ3740Items},
    {"CQvDvmdRZ4020", RZ4020Items},
    {"CQvDvmdRZ4190", RZ4190Items},
};

// The start items of the class of that name (its family's row of the longest prefix), or null for a class
// that no row names.
inline void (*FamilyStartOf(const std::string& className))() {
  // Null means that no row has matched yet, and it stays null to the end for a name without a row.
  // The loop's condition relies on this: it tests !best before it reads best->classPrefix, so the
  // first matching row is taken whatever its length and the null pointer is never dereferenced.
  // Later it points into kFamilyStarts itself, not at a copy, which is why the loop variable has
  // to be a reference: the address of a by-value copy would dangle once its iteration ended.
  const FamilyStart* best = nullptr;
  // Searching backwards from position 0 can match only at the start of the name, so rfind works as
  // a starts-with test that does not scan the rest. The loop has no early exit, as a longer prefix
  // may come in a later row. For CQvDdmOrbaldi2FAX, CQvDdmOrbaldi matches first with 13
  // characters, CQvDdmOrbaldi2 replaces it with 14 and CQvDdmOrbaldi2FAX with 17, giving
  // VantoroFaxItems; CQvDdmOrbaldi2_PL2 does not match. Two matching prefixes of equal length are
  // the same text, so the strict comparison keeps the earlier row.
  for (const FamilyStart& s : kFamilyStarts)
    if (className.rfind(s.classPrefix, 0) == 0 && (!best || std::strlen(s.classPrefix) > std::strlen(best->classPrefix)))
      best = &s;
  // The function is returned, not called, so the caller chooses the moment and must check for null
  // first: calling a null function pointer is undefined. CQvDdmNone gives null, and so does an
  // empty name, as no row's prefix fits in it. A name that merely extends a row's prefix does not:
  // CQvDvmdRZ5000 would get OemRZItems through CQvDvmdRZ. A non-null answer therefore shows that
  // some prefix fits, not that the class has a row of its own, which matters when a new class
  // needs different start items.
  return best ? best->items : nullptr;
}

}  // namespace modeltest
