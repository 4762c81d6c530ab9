// CQvDvmdRZ3150: RZ2380's class with its own members over the inherited ones, and its rules.
#include <algorithm>
#include <initializer_list>

#include "settingslib/models/oem/rz2380_printed.h"
#include "settingslib/models/oem/rz3150_print.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"
#include "settingslib/rules/value_kit.h"

namespace oem::rz3150 {
namespace {

using value_tests::Decide;

const RegisterNames<CQvDvmdRZ3150> kRegistrations{catalogue::RZ3150DriverNames(), kKindOem, 301, 4057,
                                                  catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ3150";

using rz2380::Printed;
using rz2380::PrintedIn;
bool Postcard(CMemberLists& o, CAttrSet& s) { return PrintedIn(o, s, {43, 272}); }
bool A4B5OrLetter(CMemberLists& o, CAttrSet& s) { return PrintedIn(o, s, {9, 13, 1}); }
// The short side of the 9x family's user size (417, 418).
LONG UserShortSide(CAttrSet& s) {
  const LONG shortSide = GetAttrInt(&s, 418), longSide = GetAttrInt(&s, 417);
  return std::min(shortSide, longSide);
}
// Flag 0 the printed size is not a standard size, flag 1 it is.
void StandardFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const bool s = PrintedIn(owner, set, {1, 8, 9, 11, 12, 13});
  flags[0] = !s;
  flags[1] = s;
}

// ---- switched off: they always allow

constexpr RuleSpec CSR_DEV_ENVtoUNFIXED_FORM_CASSETTE{"CSR_DEV_ENVtoUNFIXED_FORM_CASSETTE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_HOP_LARGEtoDEFAULTSOURCE{"CSR_HOP_LARGEtoDEFAULTSOURCE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_ENV_FEEDERtoENV_YOU4{"CSR_ENV_FEEDERtoENV_YOU4", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_DEV_FINISHERtoFINISHERUSE{"CSR_DEV_FINISHERtoFINISHERUSE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_FINISHERUSEtoPAPERSIZE{"CSR_FINISHERUSEtoPAPERSIZE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_EJECT_UPtoPAPERSIZE{"CSR_EJECT_UPtoPAPERSIZE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_OUTBINtoPAPERQUALITY{"CSR_OUTBINtoPAPERQUALITY", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_JOGGLINGtoPAPERQUALITY{"CSR_JOGGLINGtoPAPERQUALITY", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_DEV_ENVtoDEFAULTSOURCE{"CSR_DEV_ENVtoDEFAULTSOURCE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_HOP1toPAPERSIZE{"CSR_HOP1toPAPERSIZE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_DEV_ENVtoORIENTATION_STAPLE{"CSR_DEV_ENVtoORIENTATION_STAPLE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_JOGGLINGtoPAPERSIZE{"CSR_JOGGLINGtoPAPERSIZE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_DEV_FUTtoEJECT_UP{"CSR_DEV_FUTtoEJECT_UP", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_DUPLEXtoDEV{"CSR_DUPLEXtoDEV", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_PAPERSIZEtoSTAPLE{"CSR_PAPERSIZEtoSTAPLE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_PAPERSIZEtoPUNCH{"CSR_PAPERSIZEtoPUNCH", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_STAPLEtoPUNCH{"CSR_STAPLEtoPUNCH", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_STAPLEtoJOGGLING{"CSR_STAPLEtoJOGGLING", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_HOP_LARGEtoDEV_FINISHER{"CSR_HOP_LARGEtoDEV_FINISHER", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_HOP_LARGEtoDEV_HOPPER3{"CSR_HOP_LARGEtoDEV_HOPPER3", kOwner, {}, {}, {}};

// ---- trays, outputs and options (columns: option or output 1, 0)

inline constexpr Arg kOptionCols[] = {1, 0};
inline constexpr RuleInput kLargeTrayIn[] = {{13}, {633}};
inline constexpr Arg kHopper5Rows[] = {260, A, P};
constexpr RuleSpec CSR_HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5{"CSR_HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5", kOwner, kLargeTrayIn,
                                                         kOptionCols, kHopper5Rows};
// With the finisher not the delivery tray; without it only the delivery tray.
inline constexpr RuleInput kDeliveryIn[] = {{644}, {409}};
inline constexpr Arg kDeliveryRows[] = {
    1, P, A,
    0, A, P,
};
constexpr RuleSpec CSR_DEV_FIN1toOUTBIN_TRAY{"CSR_DEV_FIN1toOUTBIN_TRAY", kOwner, kDeliveryIn, kOptionCols,
                                             kDeliveryRows, P};
// The second input on needs the finisher.
inline constexpr Arg kNeedsFinisher[] = {
    1, A, A,
    0, P, A,
};
inline constexpr RuleInput kTopIn[] = {{644}, {410}};
inline constexpr RuleInput kStackerIn[] = {{644}, {411}};
inline constexpr RuleInput kJogglingIn[] = {{644}, {401}};
constexpr RuleSpec CSR_DEV_FIN1toOUTBIN_TOP{"CSR_DEV_FIN1toOUTBIN_TOP", kOwner, kTopIn, kOptionCols, kNeedsFinisher,
                                            P};
constexpr RuleSpec CSR_DEV_FIN1toOUTBIN_STACKER{"CSR_DEV_FIN1toOUTBIN_STACKER", kOwner, kStackerIn, kOptionCols,
                                                kNeedsFinisher, P};
constexpr RuleSpec CSR_DEV_FIN1toJOGGLING{"CSR_DEV_FIN1toJOGGLING", kOwner, kJogglingIn, kOptionCols, kNeedsFinisher,
                                          P};
inline constexpr RuleInput kIn13[] = {{13}};
inline constexpr Arg kAnyAllowed[] = {X, A};
inline constexpr Arg kNotHopper1Or5[] = {
    1,   P,
    260, P,
    X,   A,
};
inline constexpr RuleGroup kHopper1And5Sizes[] = {{0, 0, kAnyAllowed, A4B5OrLetter}};
constexpr RuleSpec CSR_HOP1_5toPAPERSIZE{"CSR_HOP1_5toPAPERSIZE", kOwner, kIn13, {}, kNotHopper1Or5, P, nullptr,
                                         kHopper1And5Sizes};
// A hopper with its option on takes only sizes outside the standard ones, with it off only those.
inline constexpr RuleInput kHopper2In[] = {{13}, {624}};
inline constexpr RuleInput kHopper3In[] = {{13}, {627}};
inline constexpr RuleInput kHopper4In[] = {{13}, {630}};
inline constexpr Arg kHopper2Rows[] = {
    3, Flag(0), Flag(1),
    X, A,       A,
};
inline constexpr Arg kHopper3Rows[] = {
    2, Flag(0), Flag(1),
    X, A,       A,
};
inline constexpr Arg kHopper4Rows[] = {
    257, Flag(0), Flag(1),
    X,   A,       A,
};
constexpr RuleSpec CSR_HOP2toPAPERSIZE{"CSR_HOP2toPAPERSIZE", kOwner, kHopper2In, kOptionCols, kHopper2Rows, P, nullptr,
                                       {}, StandardFlags};
constexpr RuleSpec CSR_HOP3toPAPERSIZE{"CSR_HOP3toPAPERSIZE", kOwner, kHopper3In, kOptionCols, kHopper3Rows, P, nullptr,
                                       {}, StandardFlags};
constexpr RuleSpec CSR_HOP4toPAPERSIZE{"CSR_HOP4toPAPERSIZE", kOwner, kHopper4In, kOptionCols, kHopper4Rows, P, nullptr,
                                       {}, StandardFlags};
inline constexpr RuleInput kGroupAIn[] = {{13}, {613}};
inline constexpr Arg kGroupARows[] = {
    281, A, P,
    X,   A, A,
};
constexpr RuleSpec CSR_DAT_GROUPAtoDEFAULTSOURCE{"CSR_DAT_GROUPAtoDEFAULTSOURCE", kOwner, kGroupAIn, kOptionCols,
                                                 kGroupARows, P};
inline constexpr RuleInput kGroupBIn[] = {{13}, {614}};
inline constexpr Arg kGroupBRows[] = {
    282, A, P,
    X,   A, A,
};
constexpr RuleSpec CSR_DAT_GROUPBtoDEFAULTSOURCE{"CSR_DAT_GROUPBtoDEFAULTSOURCE", kOwner, kGroupBIn, kOptionCols,
                                                 kGroupBRows, P};
inline constexpr RuleInput kNupZoomIn[] = {{121}, {175}};
constexpr RuleSpec CSR_NUPtoZOOM{"CSR_NUPtoZOOM", kOwner, kNupZoomIn, kNupZoomCols, kNupZoomRows, P};
inline constexpr RuleInput kNupPaperIn[] = {{121}, {8}};
constexpr RuleSpec CSR_NUPtoPAPERSIZE{"CSR_NUPtoPAPERSIZE", kOwner, kNupPaperIn, {}, kNupPaperRowsA};

// ---- duplex, output and postcards

inline constexpr RuleInput kIn16[] = {{16}};
inline constexpr Arg kOnlySimplex[] = {1, A, X, P};
inline constexpr RuleGroup kSimplexOnPostcards[] = {{0, 0, kOnlySimplex, Postcard}};
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE{"CSR_DUPLEXtoOUTPAPERSIZE", kOwner, kIn16, {}, kAnyAllowed, P, nullptr,
                                            kSimplexOnPostcards};
inline constexpr RuleInput kDuplexQualityIn[] = {{16}, {120}};
inline constexpr Arg kDuplexQualityRows[] = {
    1, X, A,
    X, 0, A,
    X, 1, A,
    X, 6, P,
    X, 2, P,
    X, 3, P,
};
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY{"CSR_DUPLEXtoPAPERQUALITY", kOwner, kDuplexQualityIn, {},
                                            kDuplexQualityRows, P};
inline constexpr RuleInput kDuplexFaceUpIn[] = {{16}, {406}};
inline constexpr Arg kSimplexFaceUp[] = {
    1, A, A,
    X, P, A,
};
constexpr RuleSpec CSR_DUPLEXtoEJECT_UP{"CSR_DUPLEXtoEJECT_UP", kOwner, kDuplexFaceUpIn, kOptionCols, kSimplexFaceUp,
                                        P};
inline constexpr RuleInput kJogglingOutputIn[] = {{401}, {409}, {410}, {411}};
inline constexpr Arg kNoJoggling[] = {1, X, X, X, P};
inline constexpr Arg kReturnPostcardOutputs[] = {
    1, 1, X, X, P,
    1, X, X, 1, P,
};
inline constexpr Arg kNarrowUserOutputs[] = {
    X, X, X, 1, P,
    1, X, 1, X, P,
    0, X, 1, X, A,
};
inline constexpr Arg kMiddleUserOutputs[] = {
    X, X, X, 1, P,
    X, X, 1, X, A,
};
// The row set of the printed size, looked up once: A5 and postcard, return postcard, then the 9x family's user
// size by its short side (up to 1700, 1701 to 1819); none otherwise.
int JogglingRowSet(CMemberLists& o, CAttrSet& s) {
  const LONG printed = Printed(o, s);
  if (printed == 11 || printed == 43) return 0;
  if (printed == 272) return 1;
  if (!Is9xFamilyOwner(o) || printed != 256) return -1;
  const LONG side = UserShortSide(s);
  return side <= 1700 ? 2 : side <= 1819 ? 3 : -1;
}
inline constexpr RuleGroup kJogglingBySize[] = {{0, 0, kNoJoggling},
                                                {0, 0, kReturnPostcardOutputs},
                                                {0, 0, kNarrowUserOutputs},
                                                {0, 0, kMiddleUserOutputs}};
constexpr RuleSpec CSR_JOGGLINGtoOUTBIN_PAPERSIZE{"CSR_JOGGLINGtoOUTBIN_PAPERSIZE", kOwner, kJogglingOutputIn, {}, {},
                                                  A, nullptr, kJogglingBySize, nullptr, FlagCall::BeforeRows,
                                                  JogglingRowSet};
inline constexpr Arg kOnProhibited[] = {1, P};
inline constexpr RuleGroup kNotOnPostcards[] = {{0, 0, kOnProhibited, Postcard}};
inline constexpr RuleInput kIn402[] = {{402}};
inline constexpr RuleInput kIn403[] = {{403}};
inline constexpr RuleInput kIn411[] = {{411}};
constexpr RuleSpec CSR_BANNER_FRONTtoPAPERSIZE{"CSR_BANNER_FRONTtoPAPERSIZE", kOwner, kIn402, {}, {}, A, nullptr,
                                               kNotOnPostcards};
constexpr RuleSpec CSR_BANNER_BOTHtoPAPERSIZE{"CSR_BANNER_BOTHtoPAPERSIZE", kOwner, kIn403, {}, {}, A, nullptr,
                                              kNotOnPostcards};
constexpr RuleSpec CSR_OUTBIN_STACKERtoPAPERSIZE{"CSR_OUTBIN_STACKERtoPAPERSIZE", kOwner, kIn411, {}, {}, A, nullptr,
                                                 kNotOnPostcards};
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperA, kOwner);
inline constexpr RuleInput kHopperQualityIn[] = {{13}, {120}};
inline constexpr Arg kHopperQualityRows[] = {
    1,   6, P,
    1,   2, P,
    1,   3, P,
    3,   6, P,
    2,   6, P,
    257, 6, P,
    260, 6, P,
    260, 2, P,
};
constexpr RuleSpec CSR_HOPPERtoPAPERQUALITY{"CSR_HOPPERtoPAPERQUALITY", kOwner, kHopperQualityIn, {},
                                            kHopperQualityRows};
inline constexpr Arg kOnlyMsi[] = {4, A, X, P};
inline constexpr RuleGroup kPostcardsFromMsi[] = {{0, 0, kOnlyMsi, Postcard}};
constexpr RuleSpec CSR_TRAYtoPOSTCARD{"CSR_TRAYtoPOSTCARD", kOwner, kIn13, {}, kAnyAllowed, P, nullptr,
                                      kPostcardsFromMsi};
inline constexpr RuleInput kStackerFaceUpIn[] = {{411}, {406}};
inline constexpr Arg kStackerFaceUp[] = {
    1, P, A,
    0, A, A,
};
constexpr RuleSpec CSR_OUTBIN_STACKERtoEJECT_UP{"CSR_OUTBIN_STACKERtoEJECT_UP", kOwner, kStackerFaceUpIn, kOptionCols,
                                                kStackerFaceUp, P};
constexpr RuleSpec CSR_FORMFILE = OwnedBy(kFormFile, kOwner);
int PrintPortHook(CMemberLists& owner, CAttrSet& set, int* result) {
  return Decide(result, CallFact<&CQvDvmdRZ3150::LO_CSR_PPTIEUP_USERDIRtoUSERFILE>(owner, set, nullptr) ? A : P);
}
constexpr RuleSpec CSR_PPTIEUP_USERDIRtoUSERFILE{"CSR_PPTIEUP_USERDIRtoUSERFILE", kOwner, {}, {}, {}, P,
                                                 PrintPortHook};

// In construction order, over the members of CQvDvmdRZ2380: a member of an inherited name takes its place at
// the end of the list.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<AC_SPL_SetDefault>,
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    rz2380::AC_Scale,
    AC_EnvelopeRotate,
    rz2380::AC_Orientation,
    rz2380::AC_NupOrientation,
    AC_FitToOutPaper,
    rz2380::AC_Duplex,
    rz2410::AC_OutBin,
    rz2410::AC_PaperSource,
    rz2410::AC_Copies,
    rz2380::AC_DepartmentSort,
    rz2380::AC_OffsetCatch,
    AC_PaperType,
    rz2380::AC_BindingMarginPlace,
    MakeChoice<rz2380::AC_PrintMode>,
    rz2380::AC_AdjustObjectLightness,
    rz2380::AC_AdjustObjectContrast,
    rz2380::AC_TextSmoothing,
    MakeChoice<rz2380::AC_Res>,
    MakeChoice<rz2380::AC_TT_Substitute>,
    AC_FormMake,
    rz2380::AC_FormPath,
    rz2380::AC_FormName,
    AC_OutputSelection,
    rz2380::AC_Zoom,
    rz2380::AC_NupFrame,
    rz2380::AC_RZDuplexStartPage,
    rz2410::AC_RZHeaderFooter,
    rz2410::AC_RZHFPosition,
    rz2410::AC_RZHFType,
    rz2410::AC_RZHFString,
    rz2380::AC_RZLayout,
    rz2380::AC_RZDarkColor,
    rz2380::AC_RZColorReverse,
    rz2380::AC_RZRedGamma,
    rz2380::AC_RZGreenGamma,
    rz2380::AC_RZBlueGamma,
    rz2380::AC_RZBlackMixer,
    rz2380::AC_RZWhiteMixer,
    rz2380::AC_RZChromaValue,
    rz2380::AC_RZDithering,
    rz2380::AC_RZLowResPrint,
    rz2380::AC_RZBrushPattern,
    rz2380::AC_RZOCRPitch,
    rz2380::AC_RZPrintFacePosUpper,
    rz2380::AC_RZPrintFacePosLeft,
    rz2380::AC_RZPrintReversePosUpper,
    rz2380::AC_RZPrintReversePosLeft,
    rz2380::AC_RZPanelDisplay,
    MakeLeadByteFreeText<rz2380::AC_RZPanelString>,
    rz2380::AC_RZCharSet,
    rz2380::AC_RZDrawFormDataFirst,
    rz2410::AC_RZPrintPortCooperat,
    rz2410::AC_RZPrintPortEndMsg,
    rz2410::AC_RZPrintPortPath,
    rz2410::AC_RZPrintPortFile,
    rz2410::AC_RZPrintPortPathString,
    rz2410::AC_RZPrintPortFileString,
    // Constraint rules.
    CSR_DEV_ENVtoUNFIXED_FORM_CASSETTE,
    CSR_HOP_LARGEtoDEFAULTSOURCE,
    CSR_ENV_FEEDERtoENV_YOU4,
    CSR_DEV_FINISHERtoFINISHERUSE,
    CSR_FINISHERUSEtoPAPERSIZE,
    CSR_EJECT_UPtoPAPERSIZE,
    CSR_OUTBINtoPAPERQUALITY,
    CSR_JOGGLINGtoPAPERQUALITY,
    CSR_DEV_ENVtoDEFAULTSOURCE,
    CSR_HOP1toPAPERSIZE,
    CSR_DEV_ENVtoORIENTATION_STAPLE,
    CSR_JOGGLINGtoPAPERSIZE,
    CSR_DEV_FUTtoEJECT_UP,
    CSR_DUPLEXtoDEV,
    CSR_PAPERSIZEtoSTAPLE,
    CSR_PAPERSIZEtoPUNCH,
    CSR_STAPLEtoPUNCH,
    CSR_STAPLEtoJOGGLING,
    CSR_HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5,
    CSR_DEV_FIN1toOUTBIN_TRAY,
    CSR_DEV_FIN1toOUTBIN_TOP,
    CSR_DEV_FIN1toOUTBIN_STACKER,
    CSR_DEV_FIN1toJOGGLING,
    CSR_HOP1_5toPAPERSIZE,
    CSR_HOP2toPAPERSIZE,
    CSR_HOP3toPAPERSIZE,
    CSR_HOP4toPAPERSIZE,
    CSR_DAT_GROUPAtoDEFAULTSOURCE,
    CSR_DAT_GROUPBtoDEFAULTSOURCE,
    CSR_NUPtoZOOM,
    CSR_NUPtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_DUPLEXtoPAPERQUALITY,
    CSR_DUPLEXtoEJECT_UP,
    CSR_JOGGLINGtoOUTBIN_PAPERSIZE,
    CSR_BANNER_FRONTtoPAPERSIZE,
    CSR_BANNER_BOTHtoPAPERSIZE,
    CSR_ORIENTATIONtoPAPERSIZE,
    CSR_HOPPERtoPAPERQUALITY,
    CSR_TRAYtoPOSTCARD,
    CSR_OUTBIN_STACKERtoPAPERSIZE,
    CSR_OUTBIN_STACKERtoEJECT_UP,
    CSR_FORMFILE,
    CSR_PPTIEUP_USERDIRtoUSERFILE,
    CSR_HOP_LARGEtoDEV_FINISHER,
    CSR_HOP_LARGEtoDEV_HOPPER3,
};
static_assert(std::size(kMembers) == 60 + 46);

}  // namespace
}  // namespace oem::rz3150

CQvDvmdRZ3150::CQvDvmdRZ3150(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ2380(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, oem::rz3150::kMembers);
  CQvDvmdRZ2380::CreateIgnoreIDTable();
}

CQvDvmdRZ3150::~CQvDvmdRZ3150() = default;

int CQvDvmdRZ3150::LO_CSR_PPTIEUP_USERDIRtoUSERFILE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                   int) {
  CTraceScope scope(u"", u"LO_CSR_PPTIEUP_USERDIRtoUSERFILE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return oem::PrintPortPathFits(set);
}
