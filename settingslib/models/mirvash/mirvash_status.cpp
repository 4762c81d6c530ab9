// CQvDdmMirvash: the print status record.
#include <array>
#include <cstddef>
#include <cstring>

#include "settingslib/frame/records.h"
#include "settingslib/models/mirvash/mirvash.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace {

// Driver value -> interface code.
constexpr ValueMapEntry kOnOff[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
constexpr ValueMapEntry kTray[] = {{1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},   {257, 0, 5, 0}, {261, 0, 13, 0},
                                   {262, 0, 14, 0}, {4, 0, 6, 0},    {11, 0, 8, 0},  {273, 0, 8, 0}, {268, 0, 18, 0},
                                   {264, 0, 19, 0}, {274, 0, 8, 0},  {275, 0, 8, 0}, {276, 0, 18, 0}, {283, 0, 8, 0}};
// Print type and form creation.
constexpr ValueMapEntry kPrintType[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                        {4, 0, 5, 0}, {5, 0, 6, 0}, {0, 1, 7, 0}};
// Toner saving on/off and level.
constexpr ValueMapEntry kTonerSave[] = {{1, 1, 3, 0}, {1, 2, 4, 0}, {1, 3, 5, 0}, {0, 0, 2, 0}};
constexpr ValueMapEntry kColours[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
constexpr ValueMapEntry kThreeSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
constexpr ValueMapEntry kFourSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
constexpr ValueMapEntry kSixSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0},
                                       {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};

constexpr RecordField kStatusFieldsBefore[] = {
    {228, 500, 0, kOnOff}, {252, 404, 0, kOnOff}, {254, 405, 0, kOnOff}, {256, 406, 0, kOnOff},
    {258, 407, 0, kTray},  {260, 408, 0, kTray},  {262, 409, 0, kTray},
};
// Insert-sheet page positions 1 to 20 at 266 to 304, as they are.
constexpr auto kInsertPositionFields = [] {
  std::array<RecordField, 20> f{};
  for (size_t i = 0; i < f.size(); ++i) f[i] = {266 + 2 * i, static_cast<DWORD>(415 + i)};
  return f;
}();
constexpr RecordField kStatusFieldsAfter[] = {
    {922, 502, 0, kOnOff},        {70, 334, 336, kPrintType},  {224, 488, 8197, kTonerSave},
    {1048, 4111, 0, kColours},    {1052, 505, 0, kOnOff},      {1088, 968, 0, kOnOff},
    {1114, 4118, 0, kSixSteps},   {1164, 8193, 0, kOnOff},     {1168, 8194, 0, kOnOff},
    {1186, 8242, 0, kFourSteps},  {1248, 571, 0, kThreeSteps},
};
constexpr auto kStatusFields = words::Rows(words::Rows(kStatusFieldsBefore, kInsertPositionFields), kStatusFieldsAfter);
// Features of the common record that this family does not offer.
constexpr auto kStatusCleared = [] {
  std::array<size_t, 5 + 7 + 27 + 10 + 13> w{};
  size_t at = 0;
  for (size_t o : {32, 52, 64, 66, 68}) w[at++] = o;
  for (size_t o = 88; o <= 100; o += 2) w[at++] = o;
  for (size_t o = 104; o <= 156; o += 2) w[at++] = o;
  for (size_t o = 182; o <= 200; o += 2) w[at++] = o;
  for (size_t o : {206, 208, 214, 236, 320, 334, 344, 900, 902, 908, 1054, 1056, 1134}) w[at++] = o;
  return w;
}();
constexpr ByteRange kStatusClearedRanges[] = {{520, 649}, {650, 779}, {3598, 3602}, {3603, 3624}};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

}  // namespace

int CQvDdmMirvash::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmMirvash::GetStatus()",
                                [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
  if (!result || !status) return result;
  // The insert-sheet positions in use: page numbers start at 2.
  BYTE* record = reinterpret_cast<BYTE*>(status);
  int16_t count = 0;
  for (size_t offset = 266; offset <= 304; offset += 2) {
    int16_t page = 0;
    std::memcpy(&page, record + offset, sizeof page);
    if (page >= 2) ++count;
  }
  std::memcpy(record + 264, &count, sizeof count);
  return result;
}
