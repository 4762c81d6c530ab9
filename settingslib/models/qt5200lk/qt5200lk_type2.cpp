// The second type of the QT5200LK: CQvDdmQT5200LK_Type2 and CQvDdmQT5200LK_Type2FAX, registrations and members.
#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/qt5200lk/qt5200lk.h"
#include "settingslib/models/qt5200lk/qt5200lk_fax.h"
#include "settingslib/rules/model_kit.h"

namespace qt5200lk {
namespace {

const RegisterModel<CQvDdmQT5200LK_Type2> kType2Registration{catalogue::QT5200LKType2DriverName(), kKindPrinter, 204,
                                                             1535, catalogue::kQT5200LKType2MinVersion, 46,
                                                             catalogue::kDumarelVersionEnd};
const RegisterModel<CQvDdmQT5200LK_Type2FAX> kType2FaxRegistration{
    catalogue::QT5200LKType2FaxDriverName(), kKindFax, 203, 1536, catalogue::kQT5200LKType2MinVersion, 46,
    catalogue::kDumarelVersionEnd};

// The family's paper words, "COM10", "DL" and "Monarch" in every paper-size group.
inline constexpr WordGate kType2PaperGroups[] = {
    {"4X6", "4X6", {804, dumarel::kGroups0234}},     {"5.5X8.5", "8.46X12.4", {804, dumarel::kGroups034}},
    {"B4", "B6", {804, dumarel::kGroups12}},         {"16KAIW", "8KAI", {804, dumarel::kGroup2}},
    {"Hagaki", "JENVCHOU3YOU", {804, dumarel::kGroup1}},
};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, dumarel::kPaperSizeT, dumarel::kPaperSizeRows, {},
                                            kType2PaperGroups};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, dumarel::kOutPaperSizeT,
                                               dumarel::kOutPaperSizeRows, {}, kType2PaperGroups};

// Only the main tray; no output destination.
inline constexpr Arg kMainTrayRows[] = {
    "MainTray", 1, X,
};
inline constexpr ConverterSpec kType2OutBin{"AC_OutBin", 1001, dumarel::kOutBinT, kMainTrayRows};
inline constexpr RefusedSpec kType2OutputSelection{"AC_OutputSelection", 1168};

// The rotation without "Portland".
inline constexpr DWORD kRotateT[] = {437};
inline constexpr Arg kRotateRows[] = {
    "None",      0,
    "Landscape", 1,
    "Portlait",  2,
};
inline constexpr ConverterSpec AC_Rotate{"AC_Rotate", 1164, kRotateT, kRotateRows};

inline constexpr RuleSpec kType2FaxPaperType{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmQT5200LK_Type2FAX", {}, {}, {}};

// Paper sizes outside the paper-size group become "A4" and "SameAsPaperSize"; group 1 keeps the envelopes.
inline constexpr LONG kAway1[] = {257, 258, 282, 283, 278, 6, 7, 259, 280, kListEnd};
inline constexpr LONG kAway2[] = {43, 269, 6, 7, 259, 280, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kAway1, kAway2, dumarel::kGroup034Away>};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kType2FaxMembers[] = {
    // Fax settings, paper and output.
    dumarel::AC_AdjustColorBalance,
    AC_PaperSize,
    AC_OutPaperSize,
    MakeFaxDestination<kFaxToNAISEN>,
    MakeFaxDestination<kFaxToGAISEN>,
    MakeFaxDestination<kFaxToNumber>,
    kType2OutBin,
    kType2OutputSelection,
    AC_Rotate,
    // Rules.
    kType2FaxPaperType,
    // Device options.
    MakeClass<DEVAC_G4FAXCountAlways>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
};
static_assert(std::size(kType2FaxMembers) == 12);

}  // namespace
}  // namespace qt5200lk

CQvDdmQT5200LK_Type2::CQvDdmQT5200LK_Type2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmQT5200LK(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmDumarel_a::CreateIgnoreIDTable();
}

CQvDdmQT5200LK_Type2::~CQvDdmQT5200LK_Type2() = default;

CQvDdmQT5200LK_Type2FAX::CQvDdmQT5200LK_Type2FAX(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmQT5200LK_Type2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                           defaultMargin) {
  AddMembers(*this, qt5200lk::kType2FaxMembers);
  CQvDdmDumarel_a::CreateIgnoreIDTable();
}

CQvDdmQT5200LK_Type2FAX::~CQvDdmQT5200LK_Type2FAX() = default;
