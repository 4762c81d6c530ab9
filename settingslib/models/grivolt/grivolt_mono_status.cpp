// CQvDdmGrivoltMono_a: user-defined papers, the job owner, the print status record, and reading and applying
// the device record.
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/models/grivolt/grivolt_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"
#include "settingslib/rules/status_count_kit.h"

namespace grivolt {

// The record goes to the helper as raw bytes, so kInsertCountAt and kInsertPositionsAt have to
// agree with the layout of PrintStatus. Moving a field there without changing these offsets would
// still compile.
void CountInsertPositions(PrintStatus* status) {
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kInsertPositionsAt, kInsertPositions);
}

void DeriveFinisherFields(DeviceInfo* info) {
  // Only the value 2 counts as fitted. Any other value, 0 and 3 included, gives 1, and both
  // finisher fields always receive the same number.
  const SHORT fitted = info->sFinisherTray == 2 ? 2 : 1;
  info->sMailBoxFinisher = fitted;
  info->sStapleFinisher = fitted;
}

// Works in the opposite direction to DeriveFinisherFields. A mailbox value of 2 gives tray 2, and
// anything else gives 3, so tray values 2 and 3 survive a round trip while a 1 comes back as 3.
// sStapleFinisher is not consulted.
void DeriveFinisherKind(CDrvQvBase&, CTraceScope&, DeviceInfo* info) {
  if (info->sMailBoxFinisher == 2) {
    info->sFinisherTray = 2;
    info->sBookletTray = 2;
  } else {
    // sBookletTray keeps the value it came in with on this path.
    info->sFinisherTray = 3;
  }
}

namespace {

// User-defined paper: long edge 148.0 to 488.0 mm, short edge 100.0 to 330.0 mm (or in 0.01 inch), papers 1
// to 20 (any number from type detail 1000 on; the frame then refuses those outside 1 to 20).
constexpr LONG kFormMm[4] = {1480, 4880, 1000, 3300};
// The same limits as kFormMm in the same order: long edge least and greatest, then short edge
// least and greatest. For example, 148.0 mm / 25.4 is 5.83 inches, stored as 583.
constexpr LONG kFormInch[4] = {583, 1921, 394, 1299};

}  // namespace
}  // namespace grivolt

using namespace grivolt;

int CQvDdmGrivoltMono_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmGrivoltMono_a::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmGrivoltMono_a::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmGrivoltMono_a::GetJobOwner()", mode, name);
}

int CQvDdmGrivoltMono_a::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmGrivoltMono_a::SetJobOwner()", mode, name);
}

int CQvDdmGrivoltMono_a::GetStatus(PrintStatus* status) {
  // The answer ends the trace.
  return StatusBody(
      *this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGrivoltMono_a::GetStatus()",
      [this](PrintStatus* s) {
        // The base fills the record first, the model's spec is applied over it, and the insert
        // positions are counted last, on the finished record. The base's return value is not used
        // here.
        CQvDdmBase::GetStatus(s);
        ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(s), kMonoStatus);
        CountInsertPositions(s);
      },
      StatusSpec{}, ResultLine::Traced);
}

int CQvDdmGrivoltMono_a::GetDeviceInfo(DeviceInfo* info) {
  const int result = DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivoltMono_a::GetDeviceInfo()",
                                    [this](DeviceInfo* d) { return CQvDdmBase::GetDeviceInfo(d); }, kMonoDevice);
  // The finisher fields are derived from the sFinisherTray just read, so this runs only on a
  // nonzero result. On 0 the record is not touched here.
  if (result) DeriveFinisherFields(info);
  return result;
}

int CQvDdmGrivoltMono_a::SetDeviceInfo(DeviceInfo* info) {
  // The table follows the owner's platform family. Both arms are converted to a span explicitly,
  // which gives the conditional one type even if the two arrays differ in length.
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltMono_a::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kMonoUpdateNt)
                                                    : std::span<const DeviceSpec>(kMonoUpdate9x));
}
