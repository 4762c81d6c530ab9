#include "settingslib/rules/model_base.h"

#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/common_job.h"
#include "settingslib/rules/common_output.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace common;

// The order is the order in which a setting is offered to the converters.
constexpr ConverterMaker kCommonConverters[] = {
    MakeTable<AC_Orientation>,                   // 1
    MakeTable<AC_Zoom>,
    MakeTable<AC_Scale>,
    MakeTable<AC_Copies>,
    MakeTable<AC_Collate>,                       // 5
    MakeTable<AC_DepartmentSort>,
    MakeChoice<AC_Duplex>,
    MakeTable<AC_Rotate>,
    MakeClass<AC_FitToOutPaper>,
    MakeClass<AC_Nup>,                           // 10
    MakeTable<AC_ConfidentialDocumentNameType>,
    MakeTable<AC_ConfidentialDocumentName>,
    MakeTable<AC_DelayedPrintHour>,
    MakeTable<AC_DelayedPrintMinute>,
    MakeClass<AC_SintenBoxNumber>,               // 15
    MakeClass<AC_SintenBoxPassword>,
    MakeTable<AC_PageComposeType>,
    MakeTable<AC_PosterDivision>,
    MakeTable<AC_PosterTonbo>,
    MakeTable<AC_BookletDirection>,              // 20
    MakeTable<AC_BookletNumber>,
    MakeTable<AC_BookletMargin>,
    MakeTable<AC_BookletAutoScale>,
    MakeTable<AC_BookletMarginValue>,
    MakeTable<AC_BookletPartition>,              // 25
    MakeTable<AC_AdjustPrintPosition>,
    MakeTable<AC_HorizontalShift>,
    MakeTable<AC_VerticalShift>,
    MakeTable<AC_BindingMargin>,
    MakeClass<AC_BindingMarginPlace>,            // 30
    MakeTable<AC_ImageArea>,
    MakeTable<AC_PrintPos>,
    MakeTable<AC_PrintArea>,
    MakeTable<AC_EnableMixsizePrint>,
    MakeTable<AC_MixPageOrientation>,            // 35
    MakeTable<AC_NupOrientation>,
    MakeTable<AC_PageRotate>,
    MakeTable<AC_MSIOrientation>,
    MakeTable<AC_OHPInsertSeet>,
    MakeTable<AC_OHPInsertSheet>,                // 40
    MakeTable<AC_OHPInsertSeetType>,
    MakeTable<AC_OHPInsertSheetType>,
    MakeTable<AC_AdjustEachObject>,
    MakeChoice<AC_AdjustQuality>,
    MakeClass<AC_AdjustObjectLightness>,         // 45
    MakeClass<AC_AdjustObjectChroma>,
    MakeClass<AC_AdjustObjectContrast>,
    MakeTable<AC_AdjustColorBalance>,
    MakeClass<AC_AdjustColorLow>,
    MakeClass<AC_AdjustColorMid>,                // 50
    MakeClass<AC_AdjustColorHigh>,
    MakeClass<AC_ICCProfileMonitorFile>,
    MakeTable<AC_ICCProfileImage>,
    MakeTable<AC_ICCProfileImageFile>,
    MakeTable<AC_IntentType>,                    // 55
    MakeTable<AC_ProfileType>,
    MakeTable<AC_ProfileWhitePoint>,
    MakeTable<AC_ProfileGamma>,
    MakeTable<AC_GrayH>,
    MakeTable<AC_Trapping>,                      // 60
    MakeTable<AC_VagueAuto>,
    MakeTable<AC_FormMake>,
    MakeTable<AC_FormPath>,
    MakeChoice<AC_FormName>,
    MakeTable<AC_ApplicationZoomFlag>,           // 65
    MakeTable<AC_ApplicationZoom>,
    MakeTable<AC_BannerPage>,
    MakeTable<AC_ChgPaperProcess>,
    MakeTable<AC_ColorCapability>,
    MakeTable<AC_ColorToBlack2>,                 // 70
    MakeTable<AC_ColorToBlack>,
    MakeChoice<AC_TextColorToBlack>,
    MakeChoice<AC_GraphColorToBlack>,
    MakeTable<AC_GraphThinLine>,
    MakeTable<AC_DevmodeBufferCheck>,            // 75
    MakeTable<AC_TT_Substitute>,
    MakeTable<AC_FontName>,
    MakeTable<AC_FontSize>,
    MakeTable<AC_UserFontName>,
    MakeTable<AC_UserFontSize>,                  // 80
    MakeTable<AC_Graph0PathClose>,
    MakeTable<AC_GuaranteePrintDocProp>,
    MakeTable<AC_ImageCompress>,
    MakeTable<AC_ImageSmoothing>,
    MakeTable<AC_ImageEnhancement>,              // 85
    MakeTable<AC_ImageDisposal>,
    MakeTable<AC_NumColors>,
    MakeTable<AC_PageSave>,
    MakeTable<AC_TonerSave>,
    MakeTable<AC_PatternResolution>,             // 90
    MakeTable<AC_Usuzumi>,
    MakeTable<AC_GraphicDisporsal>,
    MakeTable<AC_TextGrayGuarantee>,
    MakeTable<AC_GraphGrayGuarantee>,
    MakeTable<AC_PaperMargin>,                   // 95
    MakeTable<AC_DocumentMonitor>,
    MakeTable<AC_SPL_SetJobID>,
    MakeClass<AC_FaxToNAISEN>,
    MakeClass<AC_FaxToGAISEN>,
    MakeClass<AC_FaxToNumber>,                   // 100
    MakeClass<AC_FaxToShortNumber>,
    MakeClass<AC_FaxToName>,
    MakeClass<AC_FaxToAddInfo>,
    MakeFaxTable<AC_FaxRes>,
    MakeFaxTable<AC_FaxReport>,                  // 105
    MakeClass<AC_FaxTime>,
    MakeFaxTable<AC_FaxSendSheet>,
    MakeFaxTable<AC_FaxSendSheetType>,
    MakeFaxTable<AC_FaxSendFormName>,
    MakeFaxTable<AC_FaxAddSelfHeader>,           // 110
    MakeFaxTable<AC_FaxSheetLang>,
    MakeFaxTable<AC_FaxAddInfoSuffix>,
    MakeFaxTable<AC_FaxNameSuffix>,
    MakeFaxTable<AC_FaxTitle>,
    MakeFaxTable<AC_FaxComment>,                 // 115
    MakeClass<AC_FaxPageCount>,
    MakeFaxTable<AC_FaxSendEntryName>,
    MakeFaxTable<AC_FaxFromName>,
    MakeFaxTable<AC_FaxFromAddInfo>,
    MakeFaxTable<AC_FaxFromTelNum>,              // 120
    MakeFaxTable<AC_FaxFromFaxNum>,
    MakeFaxTable<AC_FaxSendStyle>,
    MakeFaxTable<AC_FaxMultiSendName>,
    MakeFaxTable<AC_FaxOnSendNumber>,            // 124
};
static_assert(std::size(kCommonConverters) == 124);

}  // namespace

std::span<const ConverterMaker> CommonConverters() { return kCommonConverters; }

CQvDdmBase::CQvDdmBase(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                       LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CDrvQvBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddConverters(*this, kCommonConverters);
  CDrvQvBase::CreateIgnoreIDTable();
}

CQvDdmBase::~CQvDdmBase() = default;

int CQvDdmBase::PickText(std::string& out, const char* first, const char* second) {
  return ::PickText(out, first, second);
}

std::string CQvDdmBase::TracedSettingValue(LONG keywordId, const char* value) {
  if (auto traced = TracedFaxDestination(*this, keywordId, value)) return *traced;
  return CDrvQvBase::TracedSettingValue(keywordId, value);
}
