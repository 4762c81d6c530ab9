// The constraint rules, device-option converters and device-option rules of CQvDdmTalmeq.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/words.h"

namespace talmeq {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmTalmeq";

// The small and special sizes, fed only from "Tray5"; those of them printed one-sided only; the long papers
// as paper sizes and as output sizes.
inline constexpr LONG kSmallSizes[] = {70, 88, 7, 14, 43, 82, 73, 269, 20, 37, 27, 28, 31, 271, 272};
inline constexpr LONG kSmallSimplexSizes[] = {70, 88, 43, 82, 73, 269, 20, 37, 27, 28, 31, 271, 272};
inline constexpr LONG kLongSizes[] = {307, 308, 309, 310, 311, 312};
inline constexpr LONG kLongOutputSizes[] = {311, 312};

// Sizes fed only from "Tray5", and those printed one-sided only; as output sizes without the long papers
// 307 to 310, which are no output size.
inline constexpr auto kTray5Sizes = words::Rows(kSmallSizes, kLongSizes);
inline constexpr auto kTray5OutputSizes = words::Rows(kSmallSizes, kLongOutputSizes);
inline constexpr auto kSimplexSizes = words::Rows(kSmallSimplexSizes, kLongSizes);
inline constexpr auto kSimplexOutputSizes = words::Rows(kSmallSimplexSizes, kLongOutputSizes);

// The rows over (output size 262, paper size 8, `Extra` fixed inputs, columns): "SameAsPaperSize" with each
// paper size of `Papers`, then each output size of `Outputs` with any paper size.
template <const auto& Papers, const auto& Outputs, size_t Extra, size_t Cols>
constexpr auto SizeRows(std::array<LONG, Extra> extra, std::array<LONG, Cols> results) {
  constexpr size_t kStride = 2 + Extra + Cols;
  std::array<Arg, (std::size(Papers) + std::size(Outputs)) * kStride> rows{};
  size_t at = 0;
  auto row = [&](Arg output, Arg paper) {
    rows[at++] = output;
    rows[at++] = paper;
    for (LONG e : extra) rows[at++] = e;
    for (LONG r : results) rows[at++] = r;
  };
  for (LONG size : Papers) row(kSameAsPaperSize, size);
  for (LONG size : Outputs) row(size, X);
  return rows;
}

// 1. The Tray5 sizes come from "Tray5" only.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr auto kSourceSizeRows = SizeRows<kTray5Sizes, kTray5OutputSizes, 0, 6>({}, {P, P, P, P, P, A});
static_assert(kSourceSizeRows.size() == 38 * 8);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 2 to 4. Their covers and insert sheets too, while switched on.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4};
inline constexpr auto kCoverTraySizeRows = SizeRows<kTray5Sizes, kTray5OutputSizes, 1, 5>({1}, {P, P, P, P, A});
static_assert(kCoverTraySizeRows.size() == 38 * 8);
inline constexpr RuleInput kFrontCoverTrayIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 5. The simplex sizes print one-sided only.
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows = SizeRows<kSimplexSizes, kSimplexOutputSizes, 0, 3>({}, {A, P, P});
static_assert(kDuplexOutRows.size() == 34 * 5);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 6. Envelopes, postcards and the long papers only on their paper types, of the tray or of the automatic
// selection.
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
// The same for the sister models, which have no long papers.
int PaperTypeBySizeWithoutLong(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1, PaperTypeBySize};

// 7. Heavy, coated, envelope and postcard paper types print one-sided only.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    1,  X,  4, A, P, P,
    7,  X,  4, A, P, P,
    2,  X,  4, A, P, P,
    8,  X,  4, A, P, P,
    9,  X,  4, A, P, P,
    25, X,  4, A, P, P,
    29, X,  4, A, P, P,
    30, X,  4, A, P, P,
    59, X,  4, A, P, P,
    60, X,  4, A, P, P,
    26, X,  4, A, P, P,
    86, X,  4, A, P, P,
    18, X,  4, A, P, P,
    19, X,  4, A, P, P,
    X,  1,  7, A, P, P,
    X,  2,  7, A, P, P,
    X,  9,  7, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 8. 1200 dpi needs the print mode "HighMinute".
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
inline constexpr const auto& kPrintModeResRows = common::kPrintModeQualityResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 9. No 1200 dpi on "A1", "A2" and the long papers.
inline constexpr RuleInput kResSizeIn[] = {{443}, {8}};
inline constexpr Arg kResSizeShortRows[] = {
    4, 270, P,
    4, 66,  P,
};
inline constexpr Arg kResSizeLongRows[] = {
    4, 307, P,
    4, 308, P,
    4, 309, P,
    4, 310, P,
    4, 311, P,
    4, 312, P,
};
inline constexpr auto kResSizeRows = words::Rows(kResSizeShortRows, kResSizeLongRows);
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE{"CSR_RESOLUTIONtoPAPERSIZE", kOwner, kResSizeIn, {},
                                                    kResSizeRows};

// 10. Sample printing needs collation.
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, kPrintTypeCollateIn, {},
                                                 kPrintTypeCollateRows};

// 11. Without hard disk and RAM disk only the normal print type.
inline constexpr RuleInput kHddIn[] = {{334}, {771}, {1429}};
inline constexpr Arg kHddRows[] = {
    0, 0, 0, A,
    X, 0, 0, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, kHddIn, {}, kHddRows};

// 12 to 14. Eco printing (columns on, off): plain paper from "Tray5" and from the automatic selection, heavy
// toner save.
inline constexpr Arg kEcoCols[] = {1, 0};
inline constexpr RuleInput kEcoTypeIn[] = {{388}, {265}, {8224}};
inline constexpr Arg kEcoTypeRows[] = {
    0, 4, A, A,
    X, 4, P, A,
};
inline constexpr RuleSpec CSR_ECOPRINTtoPAPERTYPE{"CSR_ECOPRINTtoPAPERTYPE", kOwner, kEcoTypeIn, kEcoCols,
                                                  kEcoTypeRows};
inline constexpr RuleInput kEcoApsTypeIn[] = {{4102}, {265}, {8224}};
inline constexpr Arg kEcoApsTypeRows[] = {
    0, 7, A, A,
    X, 7, P, A,
};
inline constexpr RuleSpec CSR_ECOPRINTtoPAPERTYPEFOSAPS{"CSR_ECOPRINTtoPAPERTYPEFOSAPS", kOwner, kEcoApsTypeIn,
                                                        kEcoCols, kEcoApsTypeRows};
inline constexpr RuleInput kEcoTonerIn[] = {{488}, {8197}, {8224}};
inline constexpr Arg kEcoTonerRows[] = {
    1, 2, A, A,
    X, X, P, A,
};
inline constexpr RuleSpec CSR_ECOPRINTtoTONERSAVE{"CSR_ECOPRINTtoTONERSAVE", kOwner, kEcoTonerIn, kEcoCols,
                                                  kEcoTonerRows};

// 15. No separator sheets with a long paper.
inline constexpr RuleInput kSeparatorSizeIn[] = {{262}, {8}, {4116}};
inline constexpr Arg kSeparatorCols[] = {0, 1, 3, 2, 257, 4};
inline constexpr Arg kSeparatorSizeRows[] = {
    X, 307, A, P, P, P, P, P,
    X, 308, A, P, P, P, P, P,
    X, 309, A, P, P, P, P, P,
    X, 310, A, P, P, P, P, P,
    X, 311, A, P, P, P, P, P,
    X, 312, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSEPARATOR_SHEET{"CSR_PAPERSIZEtoSEPARATOR_SHEET", kOwner, kSeparatorSizeIn,
                                                         kSeparatorCols, kSeparatorSizeRows};

// 16 to 19. Inherited finishing rules switched off.
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, {}, {}, {}};

// ---- rules switched off: the finishing, output-bin, offset and stored-job rules this printer has no use for

inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoPAGECOMPOSETYPE{"CSR_FINISHING_FOLDtoPAGECOMPOSETYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{"CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoCOVERSHEET{"CSR_FINISHING_FOLDtoCOVERSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION{"CSR_MARGINSIDEtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{"CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION{"CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE{"CSR_FOLDINGtoCOLLATE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE{"CSR_FINISHERtoMIXSTAPLE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TOPLEFTtoPUNCH{"CSR_TOPLEFTtoPUNCH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER{"CSR_OFFSETUNITtoCOVER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT{"CSR_PAGESAVEtoOFFSETUNIT", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PRINTTYPEtoBOXNUMBER{"CSR_PRINTTYPEtoBOXNUMBER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME{"CSR_PRINTTYPEtoDOCUMENTNAME", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX{"CSR_BARCODEMODEtoSHINTENBOX", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET{"CSR_FOLDINGtoSEPARATORSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoMIXSIZEPRINT{"CSR_FOLDINGtoMIXSIZEPRINT", kOwner, {}, {}, {}};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, {}, {}, {}};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, {}, {}, {}};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, {}, {}, {}};

// ---- device options

// The inherited converters of options this printer does not have, switched off.
inline constexpr OffDeviceSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup"};
inline constexpr OffDeviceSpec DEVAC_8K16K{"DEVAC_8K16K"};
inline constexpr OffDeviceSpec DEVAC_Finisher{"DEVAC_Finisher"};
inline constexpr OffDeviceSpec DEVAC_EXIT2TRAY{"DEVAC_EXIT2TRAY"};
inline constexpr OffDeviceSpec DEVAC_PunchHoleStatusToPunchHole{"DEVAC_PunchHoleStatusToPunchHole"};
inline constexpr OffDeviceSpec DEVAC_BookletTray{"DEVAC_BookletTray"};

// Device-option converters: each changes its targets only when all are present, one step after another, and
// answers 1.
#define TALMEQ_DEVICE_OPTION(Name)                                          \
  class Name : public CAttrConverter {                                      \
   public:                                                                  \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}    \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override; \
  };

// Without the duplex unit (775 = 0): one-sided, and a booklet becomes none.
TALMEQ_DEVICE_OPTION(DEVAC_DuplexUnit)
// Trays the tray module (805) lacks become "Auto" (paper source), "Tray1" (covers, inserts) or "Off"
// (separator sheet); each tray is tested in turn, also when the module lacks none.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray4OfTwo,
                                                         kSourceInsertTrays, nullptr, TrayOptionReads::kOnce, {},
                                                         TrayWrites::kEveryTarget, true};
// The least memory (803 = 0) takes no hard disk or RAM disk, the middle one no RAM disk.
TALMEQ_DEVICE_OPTION(DEVAC_Memory)
// Without either disk the normal print type; a hard disk needs the middle memory at least.
TALMEQ_DEVICE_OPTION(DEVAC_HDD)
// Without either disk the normal print type; a RAM disk needs the greatest memory.
TALMEQ_DEVICE_OPTION(DEVAC_RAMDisk)

#undef TALMEQ_DEVICE_OPTION

// The steps of the memory and disk converters, which the Quessa printers share: with the least memory no disk;
// with the middle one (when `middleTakesNoRamDisk`) no RAM disk.
int MemoryStep(CAttrSet* set, bool middleTakesNoRamDisk);
// Without either disk the print type goes back to normal; then `disk` at one of `memories` raises the memory
// to `memory`.
int DiskStep(CAttrSet* set, DWORD disk, std::initializer_list<LONG> memories, LONG memory);

// A hard disk needs memory 1 or 2, a RAM disk memory 2, and the two exclude each other.
inline constexpr RuleInput kHddMemoryIn[] = {{771}, {803}};
inline constexpr Arg kHddMemoryRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_HDDtoMEMORY{"DEVCSR_HDDtoMEMORY", kOwner, kHddMemoryIn, {}, kHddMemoryRows};
inline constexpr RuleInput kRamDiskMemoryIn[] = {{1429}, {803}};
inline constexpr Arg kRamDiskMemoryRows[] = {
    1, 0, P,
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoMEMORY{"DEVCSR_RAMDisktoMEMORY", kOwner, kRamDiskMemoryIn, {},
                                                 kRamDiskMemoryRows};
inline constexpr RuleInput kRamDiskHddIn[] = {{771}, {1429}};
inline constexpr Arg kRamDiskHddRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoHDD{"DEVCSR_RAMDisktoHDD", kOwner, kRamDiskHddIn, {}, kRamDiskHddRows};

}  // namespace talmeq
