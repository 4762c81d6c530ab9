// CQvDdmIlmavar: the status and device records over the QuintarPL ones, the device update and user forms.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ilmavar/ilmavar.h"
#include "settingslib/models/quintar/quintar_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace {

using quintar::kOnOff;

// The high-capacity feeder of two kinds, and the finisher with Tray8.
constexpr ValueMapEntry kBigTray[] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {4, 0, 5, 0}};

// The status record over the QuintarPL's: the line weight as it is.
constexpr RecordField kStatusFields[] = {{1194, 8278}};
constexpr StatusSpec kStatus{kStatusFields};

// The device record over the QuintarPL's: this model's options.
constexpr RecordField kDeviceFields[] = {
    {1018, 9501, 0, kOnOff}, {294, 810, 0, kBigTray}, {982, 823, 0, kOnOff},
    {994, 828, 0, kOnOff},   {336, 807, 0, quintar::kFinisher},
};
constexpr StatusSpec kDevice{kDeviceFields};

// The device update: the memory size 2048 first, the options of this model, then the Quintar line's other
// options, texts and passwords.
constexpr DeviceField kModelWrites[] = {
    {"sBigTray", 294, 810, kBigTray},
    {"sFinisherTray", 336, 807, quintar::kFinisher},
    {"sTrimmerSquareFold", 994, 828, kOnOff},
    {"sHCS", 982, 823, kOnOff},
    {"sPerfectBinder", 1018, 9501, kOnOff},
};
constexpr auto kWrites = words::Rows(kModelWrites, quintar::kOptionWrites);
constexpr DeviceSpec kUpdate[] = {{kWrites, vantoro::kTexts, tembrol::kPasswords, vantoro::MemorySizeStep}};

}  // namespace

int CQvDdmIlmavar::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmIlmavar::SetForm_HJVer6()", quintar::kFormMm,
                              quintar::kFormInch, length, width, name, unit, sharing);
}

int CQvDdmIlmavar::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmIlmavar::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmQuintarPL::GetStatus(s); }, kStatus);
}

int CQvDdmIlmavar::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmIlmavar::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmQuintarPL::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmIlmavar::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmIlmavar::SetDeviceInfo()", kUpdate);
}
