// CQvDdmQuorvel: the print status record.
#include <cstring>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/quorvel/quorvel.h"
#include "settingslib/models/quorvel/quorvel_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"

using namespace quorvel;

namespace {

// The offset counts bytes from the start of the record, not words. The copy goes through memcpy,
// so an odd offset works too; the caller keeps offset + 2 inside the record.
void SetWord(BYTE* record, size_t offset, SHORT value) { std::memcpy(record + offset, &value, 2); }

}  // namespace

// Builds the record in layers: the base class first, then this model's fields over it, the
// trimming size, and the clearing last. A return of 0 after the trimming check leaves a partly
// filled record on which neither clearing step has run.
int CQvDdmQuorvel::GetStatus(PrintStatus* status) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", u"CQvDdmQuorvel::GetStatus()", owner_, logFlags_);
  if (!initialised() || !status) return 0;
  // The result is ignored, so the fields below are read whatever the base class returns.
  CDrvQvBase::GetStatus(status);
  BYTE* record = reinterpret_cast<BYTE*>(status);
  ReadRecordFields(*this, record, kStatusLeadFields);
  // Staple and punch positions on the sheet as 2, 8 or 32 pages per sheet turn it.
  int nup = 0;
  // When item 295 can't be read, the words at 94 and 96 are not read here and keep what the
  // earlier steps left.
  if (GetData(&nup, 295)) {
    const bool turned = nup == 2 || nup == 8 || nup == 32;
    const RecordField positions[] = {
        {94, 326, 7, turned ? std::span<const ValueMapEntry>(TblQuorvelStapleStatusTurned)
                            : std::span<const ValueMapEntry>(TblQuorvelStapleStatus)},
        {96, 344, 7, turned ? std::span<const ValueMapEntry>(TblQuorvelPunchStatusTurned)
                            : std::span<const ValueMapEntry>(TblQuorvelPunchStatus)}};
    ReadRecordFields(*this, record, positions);
  }
  ReadRecordFields(*this, record, kStatusFields);
  ReadRecordFields(*this, record, kInsertPositionFields);
  // Has to follow the read above. It gets only the first offset and the number of fields, so
  // kInsertPositionFields must describe one unbroken run of words.
  CountRecordWordsAtLeast(record, 264, kInsertPositionFields[0].offset, kInsertPositionFields.size());
  ReadRecordFields(*this, record, kStatusTailFields);
  // The trimming size as the trimmer's check gives it; a failed check leaves what is written so far.
  int entered = 0;
  if (!GetData(&entered, 4125)) entered = 0;
  SHORT size = 0, stored = static_cast<SHORT>(entered);
  const int trimmed = CheckTrimmingSizeForRule(200, 20, 80, &size, &stored);
  if (trimmed == 1)
    SetWord(record, 1148, size);
  else if (trimmed == -1)
    SetWord(record, 1148, -1);
  else
    return 0;
  // Comes after all the reads, since a read placed later could fill a cleared word again.
  ClearRecordWords(record, kStatusClearedWords);
  ClearRecordRanges(record, kStatusClearedRanges);
  return 1;
}

int CQvDdmQuorvel::GetDeviceInfo(DeviceInfo* info) {
  static constexpr StatusSpec kDevice{kDeviceReads, kDeviceTextReads, kDeviceClearedWords, kDeviceClearedRanges,
                                      kDeviceFixed};
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmQuorvel::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CDrvQvBase::GetDeviceInfo(d);
                          // The large-capacity option first, by the model id's table.
                          const LONG model = modelId_;
                          // Other models stop here with the base record, so this step doesn't
                          // touch offset 294 for them.
                          if (model != 1540 && model != 1541 && model != 1542) return;
                          const RecordField bigTray[] = {
                              {294, 810, 0,
                               model == 1542 ? std::span<const ValueMapEntry>(TblQuorvelBigTray1542)
                                             : std::span<const ValueMapEntry>(TblQuorvelBigTray)}};
                          ReadRecordFields(*this, reinterpret_cast<BYTE*>(d), bigTray);
                        },
                        kDevice);
}

// The parts go in order, the large-capacity tray before the general writes. Model 1541 passes two
// parts, kBigTrayWrite and the general one; a model outside 1540 to 1542 passes only the general
// one.
int CQvDdmQuorvel::SetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  std::vector<DeviceSpec> parts;
  if (model == 1540 || model == 1541) parts.push_back({kBigTrayWrite});
  if (model == 1542) parts.push_back({kBigTray1542Write});
  parts.push_back({kDeviceWrites, kDeviceTexts, kDevicePasswords});
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmQuorvel::SetDeviceInfo()", parts);
}
