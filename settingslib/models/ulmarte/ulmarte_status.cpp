// CQvDdmUlmarte: user papers, the print status record, and reading and applying the device record.
#include <array>
#include <string_view>

#include "settingslib/frame/records.h"
#include "settingslib/models/brund3/brund3_records.h"
#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/models/ulmarte/ulmarte.h"
#include "settingslib/models/ulmarte/ulmarte_papers.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace ketrov;

// The colour mode as the status reads it (read only).
constexpr ValueMapEntry kColorStatus[] = {{2, 0, 1, 0}, {1, 0, 2, 0}, {0, 0, 3, 0}, {3, 0, 3, 0}};

// Over the Ketrov record: the image quality pair, the paper type of automatic selection, the screen, the OHP
// interleaving-sheet type and the colour mode read again, and the features this family lacks cleared.
constexpr RecordField kStatusFields[] = {
    {104, kImageQuality, kImageQuality2, kPair104},
    {904, kApsPaperType, 0, kMedia},
    {1114, kScreenAdjust, 0, kSeq6},
    {66, kOhpSheetType, 0, kOffOn},
    {98, kColorMode, 0, kColorStatus},
};
constexpr size_t kStatusCleared[] = {100, 106, 108, 118, 120, 122, 124, 136,  138,  140,  144,  146,  148,  152, 154,
                                     156, 182, 184, 186, 188, 206, 320, 908, 1062, 1080, 1162, 1170, 1188, 1190};
static_assert(std::size(kStatusCleared) == 29);
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// The finisher of every model through the first model positions' map; no long-paper support.
constexpr RecordField kDeviceFields[] = {{336, kFinisher, 0, kFinisherA}};
constexpr size_t kDeviceCleared[] = {1016};
constexpr StatusSpec kDevice{kDeviceFields, {}, kDeviceCleared};

// The Ketrov device options with the finisher first and without long-paper support.
constexpr auto kDeviceWrites = [] {
  std::array<DeviceField, std::size(ketrov::kDeviceWrites)> out{};
  out[0] = {"sFinisherTray", 336, kFinisher, kFinisherA};
  size_t at = 1;
  for (const DeviceField& f : ketrov::kDeviceWrites)
    if (std::string_view(f.name) != "sLongPaperSupport") out[at++] = f;
  if (at != out.size()) throw "the Ketrov device options lack long-paper support";
  return out;
}();

// Options, the first texts and the password pairs, then the last texts.
constexpr DeviceSpec kDeviceUpdate[] = {
    {kDeviceWrites, kDeviceTextWrites, brund3::kPasswords},
    {{}, kDeviceTextTail},
};

}  // namespace

int CQvDdmUlmarte::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmUlmarte::SetForm_HJVer6()", ulmarte::kFormMm,
                              ulmarte::kFormInch, length, width, name, unit, sharing);
}

int CQvDdmUlmarte::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmUlmarte::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmKetrov::GetStatus(s); }, kStatus);
}

int CQvDdmUlmarte::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmUlmarte::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmKetrov::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmUlmarte::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmUlmarte::SetDeviceInfo()", kDeviceUpdate);
}
