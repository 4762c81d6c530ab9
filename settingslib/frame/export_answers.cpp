#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>

#include "settingslib/frame/export_support.h"

namespace {

using enum FailureAnswer;

// The failure answer of every export: a call that answers it leaves the stored state as before the call.
constexpr ExportAnswerRow kExportAnswers[] = {
    {"qvPAPI_CheckDriverType", kNegative},
    {"qvPAPI_Create", kZero},
    {"qvPAPI_CreateDC", kZero},
    {"qvPAPI_CreateDC_RTN", kZero},
    {"qvPAPI_CreateDC_ZGB2", kZero},
    {"qvPAPI_CreateDevice", kZero},
    {"qvPAPI_CreateDevice_RTN", kZero},
    {"qvPAPI_CreateDevice_ZGB2", kZero},
    {"qvPAPI_Create_RTN", kZero},
    {"qvPAPI_Create_ZGB2", kZero},
    {"qvPAPI_DeleteDC", kZero},
    {"qvPAPI_DeleteDCNonDevFile", kZero},
    {"qvPAPI_DeleteDC_RTN", kZero},
    {"qvPAPI_DeleteDC_ZGB2", kZero},
    {"qvPAPI_DeleteFaxAddressInfo", kZero},
    {"qvPAPI_DeleteForm", kZero},
    {"qvPAPI_DeleteNonDevFile", kZero},
    {"qvPAPI_DeletePaperMargin", kZero},
    {"qvPAPI_DeleteStamp", kZero},
    {"qvPAPI_Destroy", kZero},
    {"qvPAPI_DestroyDevice", kZero},
    {"qvPAPI_DestroyDevice_RTN", kZero},
    {"qvPAPI_DestroyDevice_ZGB2", kZero},
    {"qvPAPI_Destroy_RTN", kZero},
    {"qvPAPI_Destroy_ZGB2", kZero},
    {"qvPAPI_Get", kZero},
    {"qvPAPI_GetDriverID", kNegative},
    {"qvPAPI_GetDriverType", kNegative},
    {"qvPAPI_GetDriverTypeDetail_RTN", kNegative},
    {"qvPAPI_GetDriverTypeDetail_ZGB2", kNegative},
    {"qvPAPI_GetDriverType_RTN", kNegative},
    {"qvPAPI_GetDriverType_ZGB2", kNegative},
    {"qvPAPI_GetFaxAddressInfo", kZero},
    {"qvPAPI_GetFaxAddressInfo2", kZero},
    {"qvPAPI_GetFaxAddressNum", kNotPositive},
    {"qvPAPI_GetFaxSendSheet", kZero},
    {"qvPAPI_GetHeaderFooter", kZero},
    {"qvPAPI_GetJobOwner", kZero},
    {"qvPAPI_GetJobType", kNegative},
    {"qvPAPI_GetNonDevInfo", kZero},
    {"qvPAPI_GetPaperMargin", kZero},
    {"qvPAPI_GetRegistryDataInfo", kZero},
    {"qvPAPI_GetStamp", kZero},
    {"qvPAPI_GetStampEX", kZero},
    {"qvPAPI_GetStampNameList", kZero},
    {"qvPAPI_GetStatus", kZero},
    {"qvPAPI_GetStatus_RTN", kZero},
    {"qvPAPI_GetStatus_ZGB2", kZero},
    {"qvPAPI_GetUserNameAuthority", kZero},
    {"qvPAPI_GetVersionFromDevmode", kZero},
    {"qvPAPI_GetVersionFromDevmode_RTN", kZero},
    {"qvPAPI_GetVersionFromDevmode_ZGB2", kZero},
    {"qvPAPI_GetVersionFromName", kZero},
    {"qvPAPI_GetVersionFromName_RTN", kZero},
    {"qvPAPI_GetVersionFromName_ZGB2", kZero},
    {"qvPAPI_Get_RTN", kZero},
    {"qvPAPI_Get_ZGB2", kZero},
    {"qvPAPI_OperationNonDevInfo", kZero},
    {"qvPAPI_OperationNonDevInfo_DW", kZero},
    {"qvPAPI_Reset", kZero},
    {"qvPAPI_ResetDC", kZero},
    {"qvPAPI_ResetDC_RTN", kZero},
    {"qvPAPI_ResetDC_ZGB2", kZero},
    {"qvPAPI_ResetDefaultPrinter", kZero},
    {"qvPAPI_ResetDefaultPrinter_RTN", kZero},
    {"qvPAPI_ResetDefaultPrinter_ZGB2", kZero},
    {"qvPAPI_Reset_RTN", kZero},
    {"qvPAPI_Reset_ZGB2", kZero},
    {"qvPAPI_SelectStamp", kZero},
    {"qvPAPI_Set", kZero},
    {"qvPAPI_SetApplication", kNone},
    {"qvPAPI_SetApplication_RTN", kNone},
    {"qvPAPI_SetApplication_ZGB2", kNone},
    {"qvPAPI_SetDefaultDevice", kZero},
    {"qvPAPI_SetDefaultDevice_RTN", kZero},
    {"qvPAPI_SetDefaultDevice_ZGB2", kZero},
    {"qvPAPI_SetDefaultPrinter", kZero},
    {"qvPAPI_SetDefaultPrinter_RTN", kZero},
    {"qvPAPI_SetDefaultPrinter_ZGB2", kZero},
    {"qvPAPI_SetDevmodeInfo", kZero},
    {"qvPAPI_SetDevmodeInfo_RTN", kZero},
    {"qvPAPI_SetDevmodeInfo_ZGB2", kZero},
    {"qvPAPI_SetEX", kZero},
    {"qvPAPI_SetFaxShowDialog", kZero},
    {"qvPAPI_SetForm", kZero},
    {"qvPAPI_SetFormEX", kZero},
    {"qvPAPI_SetFormEX2", kZero},
    {"qvPAPI_SetForm_RTN", kZero},
    {"qvPAPI_SetForm_ZGB2", kZero},
    {"qvPAPI_SetHeaderFooter", kZero},
    {"qvPAPI_SetJobOwner", kZero},
    {"qvPAPI_SetNonDevInfo", kZero},
    {"qvPAPI_SetPaperMargin", kZero},
    {"qvPAPI_SetRegistryDataInfo", kZero},
    {"qvPAPI_SetStamp", kZero},
    {"qvPAPI_SetStampEX", kZero},
    {"qvPAPI_SetUserNameAuthority", kZero},
    {"qvPAPI_Set_RTN", kZero},
    {"qvPAPI_Set_ZGB2", kZero},
};

}  // namespace

namespace {
std::mutex gWithoutRowLock;
std::vector<std::string>& WithoutRow() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

FailureAnswer FailureAnswerOf(const char* exportName) {
  for (const ExportAnswerRow& r : kExportAnswers)
    if (std::strcmp(r.name, exportName) == 0) return r.failure;
  std::lock_guard lock(gWithoutRowLock);
  auto& names = WithoutRow();
  if (std::find(names.begin(), names.end(), exportName) == names.end()) names.emplace_back(exportName);
  return kZero;
}

std::vector<std::string> ExportNamesWithoutRow() {
  std::lock_guard lock(gWithoutRowLock);
  return WithoutRow();
}

const ExportAnswerRow* ExportAnswerRows(size_t* count) {
  *count = std::size(kExportAnswers);
  return kExportAnswers;
}
