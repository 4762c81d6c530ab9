// The status and device records of the OEM brand's classes: value tables, the record bodies and the
// device-field writers that the classes share.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "settingslib/frame/value_map.h"
#include "settingslib/models/oem/rz_base.h"
#include "settingslib/rules/model_kit.h"

namespace oem {

// Driver value -> record value.
inline constexpr ValueMapEntry kV1[] = {
    {0, 0, 1, 0},     {356, 0, 1, 0},   {66, 0, 44, 0},   {8, 0, 2, 0},     {12, 0, 3, 0},    {9, 0, 4, 0},
    {13, 0, 5, 0},    {11, 0, 6, 0},    {1, 0, 9, 0},     {43, 0, 7, 0},    {272, 0, 36, 0},  {273, 0, 34, 0},
    {46, 0, 201, 0},  {258, 0, 301, 0}, {259, 0, 302, 0}, {260, 0, 303, 0}, {261, 0, 304, 0}, {262, 0, 305, 0},
    {263, 0, 306, 0}, {264, 0, 307, 0}, {265, 0, 308, 0}, {266, 0, 309, 0}, {267, 0, 310, 0}, {268, 0, 311, 0},
    {269, 0, 312, 0}, {270, 0, 313, 0}, {271, 0, 314, 0}, {256, 0, 501, 0}, {274, 0, 37, 0}};
inline constexpr ValueMapEntry kV2[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr ValueMapEntry kV3[] = {{1, 0, 1, 0}, {3, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kV4[] = {{7, 0, 1, 0},   {1, 0, 101, 0}, {3, 0, 102, 0}, {2, 0, 103, 0},
                                        {256, 0, 104, 0}, {4, 0, 12, 0}, {14, 0, 107, 0}, {300, 0, 99, 0}};
inline constexpr ValueMapEntry kV5[] = {{7, 0, 1, 0},     {1, 0, 101, 0},   {3, 0, 102, 0},   {2, 0, 103, 0},
                                        {257, 0, 104, 0}, {260, 0, 105, 0}, {4, 0, 12, 0},    {14, 0, 107, 0},
                                        {281, 0, 121, 0}, {282, 0, 122, 0}, {261, 0, 110, 0}, {300, 0, 99, 0}};
inline constexpr ValueMapEntry kV6[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kV7[] = {{0, 0, 1, 0}, {1, 0, 101, 0}};
inline constexpr ValueMapEntry kV8[] = {{0, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 42, 0}, {4, 0, 6, 0}, {1, 0, 13, 0}};
inline constexpr ValueMapEntry kV9[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {6, 0, 42, 0}, {2, 0, 6, 0}, {3, 0, 10, 0}};
inline constexpr ValueMapEntry kV10[] = {{1, 0, 3, 0}, {2, 0, 4, 0}, {4, 0, 11, 0}};
inline constexpr ValueMapEntry kV11[] = {{1, 0, 2, 0}, {0, 0, 1, 0}};
inline constexpr ValueMapEntry kV12[] = {{200, 0, 1, 0}, {300, 0, 2, 0}, {600, 0, 3, 0}, {600, 0, 999, 0},
                                         {240, 0, 5, 0}, {400, 0, 4, 0}, {1200, 0, 6, 0}};
inline constexpr ValueMapEntry kV13[] = {{4, 0, 1, 0}, {0, 0, 2, 0}, {8, 0, 3, 0}};
inline constexpr ValueMapEntry kV14[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kV15[] = {{0, 0, 1, 0}, {1, 0, 3, 0}, {2, 0, 5, 0}};
inline constexpr ValueMapEntry kV16[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {5, 0, 3, 0}};
inline constexpr ValueMapEntry kV17[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kV18[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kV19[] = {{1, 0, 103, 0}, {3, 0, 104, 0}, {2, 0, 105, 0},
                                         {4, 0, 101, 0}, {14, 0, 106, 0}, {256, 0, 107, 0}};
inline constexpr ValueMapEntry kV20[] = {{0, 0, 1, 0}, {1, 0, 5, 0}, {2, 0, 3, 0},
                                         {3, 0, 2, 0}, {4, 0, 6, 0}, {5, 0, 4, 0}};
inline constexpr ValueMapEntry kV21[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0},
                                         {5, 0, 6, 0}, {6, 0, 7, 0}, {7, 0, 8, 0}, {8, 0, 9, 0}};
inline constexpr ValueMapEntry kV22[] = {{0, 0, 101, 0}, {1, 0, 102, 0}, {2, 0, 31, 0}, {3, 0, 13, 0}};

inline constexpr ValueMapEntry kD1[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kD2[] = {{24576, 0, 103, 0}, {155648, 0, 119, 0}};
// The one memory selection of CQvDvmdRZ2790N.
inline constexpr ValueMapEntry kD14[] = {{155648, 0, 119, 0}};
inline constexpr ValueMapEntry kD3[] = {{12288, 0, 101, 0},  {45056, 0, 106, 0},  {77824, 0, 111, 0},
                                        {143360, 0, 117, 0}, {274432, 0, 124, 0}, {536576, 0, 132, 0}};
inline constexpr ValueMapEntry kD4[] = {{2, 0, 2, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kD5[] = {{1, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kD6[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}};
inline constexpr auto kD7 = [] {
  std::array<ValueMapEntry, 19> t{};
  for (LONG v = 0; v < 19; ++v) t[static_cast<size_t>(v)] = {v, 0, v + 1, 0};
  return t;
}();
// Paper types of the four-type list, and the output bins of CQvDvmdRZ2070N.
inline constexpr ValueMapEntry kV23[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 42, 0}, {3, 0, 6, 0}};
inline constexpr ValueMapEntry kV24[] = {{0, 0, 101, 0}, {1, 0, 102, 0}, {2, 0, 103, 0}};
// The hopper units of CQvDvmdRZ2070N: hopper 1, hoppers 2 and 3.
inline constexpr ValueMapEntry kD8[] = {{5, 0, 5, 0}, {6, 0, 6, 0}};
inline constexpr ValueMapEntry kD9[] = {{1, 0, 1, 0}, {4, 0, 4, 0}, {5, 0, 5, 0}, {6, 0, 6, 0}};
// The memory selections of CQvDvmdRZ1420N, of CQvDvmdRZ1910N and CQvDvmdRZ1910NTMB, and of CQvDvmdRZ2070N.
inline constexpr ValueMapEntry kMemory1420N[] = {{16384, 0, 102, 0},  {49152, 0, 107, 0},  {81920, 0, 112, 0},
                                                 {147456, 0, 118, 0}, {278528, 0, 125, 0}, {540672, 0, 133, 0}};
inline constexpr ValueMapEntry kMemory1910N[] = {{24576, 0, 103, 0}, {90112, 0, 113, 0}, {155648, 0, 119, 0},
                                                 {286720, 0, 126, 0}, {548864, 0, 138, 0}};
inline constexpr ValueMapEntry kMemory2070N[] = {{28672, 0, 104, 0}, {61440, 0, 109, 0}, {94208, 0, 114, 0},
                                                 {159744, 0, 120, 0}, {290816, 0, 127, 0}};
// CQvDvmdRZ1680CWRSL: paper types, print types and paper types of automatic selection; swapped hopper
// states, the hard disk of either family, the job owner, and the memory selections.
inline constexpr ValueMapEntry kV25[] = {
    {0, 0, 1, 0},   {1, 0, 19, 0},  {2, 0, 12, 0},  {3, 0, 31, 0},  {4, 0, 11, 0},  {5, 0, 30, 0},  {6, 0, 2, 0},
    {7, 0, 3, 0},   {8, 0, 4, 0},   {9, 0, 5, 0},   {10, 0, 10, 0}, {11, 0, 22, 0}, {12, 0, 23, 0}, {13, 0, 28, 0},
    {14, 0, 29, 0}, {15, 0, 78, 0}, {16, 0, 79, 0}, {17, 0, 24, 0}, {18, 0, 25, 0}, {19, 0, 26, 0}, {20, 0, 6, 0}};
inline constexpr ValueMapEntry kV26[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kV27[] = {{0, 0, 1, 0}, {1, 0, 12, 0}, {2, 0, 11, 0}, {3, 0, 2, 0},
                                         {4, 0, 4, 0}, {5, 0, 10, 0}, {6, 0, 6, 0},  {9, 0, 6, 0}};
inline constexpr ValueMapEntry kD10[] = {{2, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kD11[] = {{0x91B59, 0, 1, 0}, {0x11B59, 0, 2, 0}};
inline constexpr ValueMapEntry kD12[] = {{0, 0, 2, 0}, {0x80001, 0, 1, 0}};
inline constexpr ValueMapEntry kD13[] = {{1, 0, 2, 0}, {0, 0, 8, 0}};
inline constexpr ValueMapEntry kMemory1680CWRSL[] = {{131072, 0, 116, 0}, {262144, 0, 123, 0}, {393216, 0, 130, 0},
                                                     {655360, 0, 135, 0}};
// The memory selections of CQvDvmdRZ1630N, CQvDvmdRZ1640N and CQvDvmdRZ1610N.
inline constexpr ValueMapEntry kMemory1630N[] = {{24576, 0, 103, 0},  {57344, 0, 108, 0},  {90112, 0, 113, 0},
                                                 {155648, 0, 119, 0}, {286720, 0, 126, 0}, {548864, 0, 138, 0}};

// The staple and punch positions of CQvDvmdRZ2380 and CQvDvmdRZ2410.
inline constexpr ValueMapEntry kStapleRZ2380[] = {{0, 0, 1, 0}, {7, 0, 14, 0}, {1, 0, 2, 0},  {4, 0, 3, 0},
                                                  {5, 0, 4, 0}, {6, 0, 5, 0},  {2, 0, 13, 0}, {3, 0, 6, 0}};
inline constexpr ValueMapEntry kPunchRZ2380[] = {{0, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {1, 0, 4, 0}};

// CQvDvmdRZ3740WRSL and CQvDvmdRZ3710NWRSL: hopper states, the job owner, and the memory selections of
// models 4079 to 4076 and 4089, and of models 4091 and 4090.
inline constexpr ValueMapEntry kHopperRZ3740[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 9, 0}};
inline constexpr ValueMapEntry kJobOwnerRZ3740[] = {{0, 0, 2, 0}, {1, 0, 8, 0}};
inline constexpr ValueMapEntry kMemoryRZ3740[] = {{65536, 0, 110, 0}, {327680, 0, 129, 0}, {589824, 0, 134, 0}};
inline constexpr ValueMapEntry kMemoryRZ3710[] = {{131072, 0, 116, 0}, {393216, 0, 130, 0}, {655360, 0, 135, 0}};

// CQvDvmdRZ4020C and CQvDvmdRZ4190C: pages per sheet, colour mode (15, 148), booklet arrangement, colour
// matching (140, 139) and exposure.
inline constexpr ValueMapEntry kPagesPerSheetRZ4020[] = {{1, 0, 1, 0}, {2, 0, 101, 0}, {3, 0, 102, 0}, {4, 0, 104, 0}};
inline constexpr ValueMapEntry kColorModeRZ4020[] = {{2, 1, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kBookletArrangementRZ4020[] = {{0, 0, 1, 0}, {2, 0, 2, 0}, {1, 0, 3, 0}};
inline constexpr ValueMapEntry kColorMatchingRZ4020[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {0, 3, 4, 0}};
inline constexpr ValueMapEntry kExposureRZ4020[] = {{65, 0, -2, 0}, {66, 0, -1, 0}, {69, 0, 0, 0}, {67, 0, 1, 0},
                                                    {68, 0, 2, 0}};

// A status record: the fields and texts read as they are, then the page-order pair and the paper source.
struct RZStatusSpec {
  StatusSpec record;
  std::span<const ValueMapEntry> sourceTable;
  // The per-page and OHP-insert modes report themselves before the source tray.
  bool sourceByMode = true;
  // Without the driver data (CreatePDInfo failing) the report answers 0 and writes nothing.
  bool needsDriverData = false;
  // The page order (140) counts from 0.
  bool nupFromZero = false;
};
// GetStatus: 0 when not initialised; the driver data built, the record's first four bytes cleared, then
// the fields, the n-up pair, the paper source and last the texts; 1.
int RZStatusBody(CQvDvmdRZ& object, PrintStatus* status, std::u16string_view detail, const RZStatusSpec& spec);
// GetStatus over a status table: 0 when not initialised; the driver data built (its answer not used), the
// record's first four bytes cleared, the table's fields and texts, then the class's own fields (`finish`); 1.
int RZTableStatusBody(CQvDvmdRZ& object, PrintStatus* status, std::u16string_view detail, const StatusSpec& spec,
                      void (*finish)(CDrvQvBase& object, BYTE* record));
// A 16-bit record field; an integer item, 0 when it cannot be read.
void PutRecordWord(BYTE* record, size_t at, LONG value);
int IntOr0(CDrvQvBase& object, DWORD id);
// One run of a status table: its fields in order, then the class's own reads (none when null).
struct RZStatusStep {
  std::span<const RecordField> fields;
  void (*put)(CDrvQvBase& object, BYTE* record) = nullptr;
};
// GetStatus over runs of a status table: as above, the runs in order, then the texts.
int RZTableStatusBody(CQvDvmdRZ& object, PrintStatus* status, std::u16string_view detail,
                      std::span<const RZStatusStep> steps, std::span<const RecordTextField> texts);
// The N-up codes from the page order (123) and pages per sheet (121) at 12 and 18.
void PutNupPair(CDrvQvBase& object, BYTE* record);
// The offset catch at 32: 101, 102 or 103 for the first of 401, 402 and 403 that is not 0, else 1; all three
// are read first.
void PutOffsetCatch(CDrvQvBase& object, BYTE* record);
// The output at 22: 104 when the delivery tray (409) is not 0, else 105 when the top tray (410) is not 0, else
// 102; both are read first.
void PutOutputTray(CDrvQvBase& object, BYTE* record);
// Which of the N-up pair is read first.
enum class NupPairReads { PagesFirst, OrderFirst };
// Pages per sheet (138) at 18 and their order (140, counted from 0: 0, 1, 2 and 4) at 12, read without a
// table in the order `reads` gives; the raw page count stays at 18 where no code names it.
void PutNupFromZero(CDrvQvBase& object, BYTE* record, NupPairReads reads = NupPairReads::PagesFirst);
// The N-up page order at 12 while item 94 is 1, by the page order (114) and the pages across (115) and down
// (116; unreadable counts as 0): more than two pages 103, 106, 104, 105 for orders 0 to 3, else 101 for 0
// and 102 for 2; any other order leaves the field.
void PutNupByPagesAcross(CDrvQvBase& object, BYTE* record);
// The same code with all four items read first, in the order 114, 94, 115, 116, whatever item 94 holds.
void PutNupReadingAll(CDrvQvBase& object, BYTE* record);
// GetStatus of CQvDvmdRZ3740WRSL and CQvDvmdRZ3710NWRSL: 0 when not initialised; the fields, the N-up pair
// counted from 0 (read as `nupReads` gives), the fifth paper-size error slot (306) only with `fifthSlot`, the
// texts; 1.
int RZ3740StatusBody(CQvDvmdRZ& object, PrintStatus* status, std::u16string_view detail, bool fifthSlot,
                     NupPairReads nupReads = NupPairReads::PagesFirst);
// A half-tone pixel field: bit 15 set gives the low 15 bits, else the value negated; an unreadable item
// counts as 0.
struct PixelField {
  size_t offset;
  DWORD id;
};
inline constexpr PixelField kHalfTonePixel[] = {{858, 594}};
// Fields, texts and then pixel fields, read after the first texts.
struct RZReadGroup {
  std::span<const RecordField> fields;
  std::span<const RecordTextField> texts = {};
  std::span<const PixelField> pixels = {};
};
// What GetDeviceInfo reads, in this order: fixed words, the fields, the texts, further groups, the pixel
// fields.
struct RZDeviceReads {
  std::span<const RecordField> fields;
  std::span<const PixelField> pixels = kHalfTonePixel;
  std::span<const FixedWord> fixed = {};
  std::span<const RecordTextField> texts = {};
  std::span<const RZReadGroup> then = {};
};
// GetDeviceInfo: the fields of the class and its pixel fields; what CreatePDInfo answered.
int RZDeviceInfoBody(CQvDvmdRZ& object, DeviceInfo* info, std::u16string_view detail, const RZDeviceReads& reads);

// How a device field is written back.
enum class DeviceWrite {
  Short,          // the 16-bit field through its table
  Long,           // the 16-bit field through its table, as a 32-bit item
  Gamma,          // the 32-bit field when 100 to 65500, traced only then
  Luminosity,     // the 32-bit field when 2500 to 40000, traced only then
  HalftonePixel,  // -1800..-100 negated, 0, or 333..6000 with bit 15 set
  Text,           // the text of a field of `size` bytes, at most `limit` bytes; a longer one (or one without
                  // its zero inside the field) stops the update
};
struct RZDeviceField {
  const char* name;
  size_t offset;
  DWORD id;
  std::span<const ValueMapEntry> table;
  DeviceWrite kind = DeviceWrite::Short;
  size_t size = 0, limit = 0;  // texts
};
// The record as the device export handed it out, or (a record of the caller's own) as the object reads it
// now; zero without text fields or when it cannot be read.
void RZDeviceReadBack(CDrvQvBase& object, const DeviceInfo* info, std::span<const RZDeviceField> fields,
                      DeviceInfo* readBack);
// Writes the fields in order, each but the texts after its trace line; false at a text that is too long. A
// text that still holds what `readBack` (null: nothing) holds is neither checked nor written.
bool WriteRZDeviceFields(CDrvQvBase& object, CTraceScope& scope, const BYTE* record,
                         std::span<const RZDeviceField> fields, const BYTE* readBack = nullptr);
// SetDeviceInfo: 0 without writing when the driver data cannot be built; else the fields (a text left as the
// record was handed out, or as the object reads it now, is kept), then the device update, whose lowest bit is
// the answer; EndFunction on every path.
int RZSetDeviceInfoBody(CQvDvmdRZ& object, DeviceInfo* info, std::u16string_view detail,
                        std::span<const RZDeviceField> fields);

}  // namespace oem
