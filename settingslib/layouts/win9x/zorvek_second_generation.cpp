/*
 * Builds the device-mode layout tables of nine related driver families at compile time and
 * supplies the item callbacks their rows call. A family is a list of access ids, a value map for
 * its source rows and a few changed rows; MemberRows looks the ids up in the representative and
 * added rows, and PackedRows turns the result into a LayoutTable. The callbacks translate between
 * stored fields and items and share state through the item list, so the row order within a table
 * matters: a mode's companion items must be read before the mode and written after it. At start-up
 * the last block hands over a function that registers the layouts for their driver names.
 */
#include "settingslib/layouts/win9x/zorvek_second_layouts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/layouts/common/constant_check.h"
#include "settingslib/layouts/win9x/locations_9x.h"

namespace ddm::layouts {
namespace {

// Value maps {stored, item}.
constexpr DdmValuePair kMapA[] = {{7, 7}, {1, 1}, {3, 3}, {2, 2}, {14, 14}, {4, 4}, {257, 256}, {258, 300}};
// Map A without the value 7. It doubles as a marker: MemberRow recognises a source row by this
// array's address and puts the family's own map in its place, so a source row added to the
// representative must use this very array.
constexpr DdmValuePair kMapB[] = {{1, 1}, {3, 3}, {2, 2}, {14, 14}, {4, 4}, {257, 256}, {258, 300}};
// Map B without 14. A family with this map has no pair for stored or item value 14 in its source
// rows.
constexpr DdmValuePair kMapC[] = {{1, 1}, {3, 3}, {2, 2}, {4, 4}, {257, 256}, {258, 300}};
// Map B without the pair {257, 256}, so 258 to 300 is the one pair left that changes a value.
constexpr DdmValuePair kMapD[] = {{1, 1}, {3, 3}, {2, 2}, {14, 14}, {4, 4}, {258, 300}};
// Exchanges 3 and 4: stored 4 is item 3 and stored 3 is item 4, while 1 and 2 stay as they are. It
// serves the items 140 and 191, which both use offset 374.
constexpr DdmValuePair kMapE[] = {{1, 1}, {2, 2}, {4, 3}, {3, 4}};
// The item is the stored code less 271, so 274 gives 3. The codes of map G carry on where these
// end.
constexpr DdmValuePair kMapF[] = {{271, 0}, {272, 1}, {273, 2}, {274, 3}, {275, 4},
                                  {276, 5}, {277, 6}, {278, 7}, {279, 8}};
// The item is the stored code less 280, so 283 gives 3.
constexpr DdmValuePair kMapG[] = {{280, 0}, {281, 1}, {282, 2}, {283, 3}, {284, 4}, {285, 5}};
// Stored 1 stands for an item value that does not fit in 16 bits, so the item must be handled as a
// 32-bit integer.
constexpr DdmValuePair kMapH[] = {{0, 0}, {1, 524289}};
// Both item values need more than 16 bits, yet the field of item 170 in the representative is 2
// bytes wide. The map lets it hold 0 or 1 instead.
constexpr DdmValuePair kMapI[] = {{0, 458817537}, {1, 458817545}};
// Inverts a switch: stored 0 is item 1 and stored 1 is item 0.
constexpr DdmValuePair kMapJ[] = {{0, 1}, {1, 0}};

// The representative table (the RZ3710 drivers). Each pair of finisher-mode rows stands twice: written
// before its companion rows, read after them.
constexpr LayoutRow kRepresentativeRows[] = {
    {PublicItem(6)},
    {PublicItem(7)},
    {PublicItem(8)},
    {PublicItem(19)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(12)},
    {PublicItem(13, kMapB)},
    {PublicItem(20)},
    {PublicItem(16)},
    {PublicItem(25)},
    {Desc(kDdmLocPrivate, -1, 80, kDdmClassInt, 0, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 81, kDdmClassInt, 0, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 82, kDdmClassInt, 0, 2, kStWordBit0 + 2)},
    {Desc(kDdmLocPrivate, -1, 83, kDdmClassInt, 0, 2, kStWordBit0 + 3)},
    {Desc(kDdmLocPrivate, -1, 84, kDdmClassText, 2, 128, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 85, kDdmClassText, 130, 14, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 89, kDdmClassInt, 816, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 90, kDdmClassText, 152, 20, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 262, kDdmClassInt, 818, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 102, kDdmClassInt, 210, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 104, kDdmClassInt, 820, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 117, kDdmClassInt, 822, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 105, kDdmClassInt, 824, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 198, kDdmClassInt, 826, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 199, kDdmClassInt, 828, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1026, kDdmClassInt, 830, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 141, kDdmClassInt, 832, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 108, kDdmClassInt, 834, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 109, kDdmClassInt, 836, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 119, kDdmClassInt, 838, 2, kStInt16)},
    WriteOnly(Desc(kDdmLocPrivate, -1, 154, kDdmClassInt, 238, 2, kStCallback, RZFinisherModeItem)),
    WriteOnly(Desc(kDdmLocPrivate, -1, 533, kDdmClassInt, 238, 2, kStCallback, RZFinisherModeItem)),
    {Desc(kDdmLocPrivate, -1, 12442, kDdmClassInt, 840, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 16538, kDdmClassInt, 842, 2, kStInt16)},
    ReadOnly(Desc(kDdmLocPrivate, -1, 154, kDdmClassInt, 238, 2, kStCallback, RZFinisherModeItem)),
    ReadOnly(Desc(kDdmLocPrivate, -1, 533, kDdmClassInt, 238, 2, kStCallback, RZFinisherModeItem)),
    WriteOnly(Desc(kDdmLocPrivate, -1, 155, kDdmClassInt, 244, 2, kStCallback, RZFinisherMode2Item)),
    WriteOnly(Desc(kDdmLocPrivate, -1, 534, kDdmClassInt, 244, 2, kStCallback, RZFinisherMode2Item)),
    {Desc(kDdmLocPrivate, -1, 12443, kDdmClassInt, 994, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 16539, kDdmClassInt, 996, 2, kStInt16)},
    ReadOnly(Desc(kDdmLocPrivate, -1, 155, kDdmClassInt, 244, 2, kStCallback, RZFinisherMode2Item)),
    ReadOnly(Desc(kDdmLocPrivate, -1, 534, kDdmClassInt, 244, 2, kStCallback, RZFinisherMode2Item)),
    WriteOnly(Desc(kDdmLocPrivate, -1, 156, kDdmClassInt, 250, 2, kStCallback, RZFinisherMode3Item)),
    WriteOnly(Desc(kDdmLocPrivate, -1, 535, kDdmClassInt, 250, 2, kStCallback, RZFinisherMode3Item)),
    {Desc(kDdmLocPrivate, -1, 12444, kDdmClassInt, 1002, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 16540, kDdmClassInt, 1004, 2, kStInt16)},
    ReadOnly(Desc(kDdmLocPrivate, -1, 156, kDdmClassInt, 250, 2, kStCallback, RZFinisherMode3Item)),
    ReadOnly(Desc(kDdmLocPrivate, -1, 535, kDdmClassInt, 250, 2, kStCallback, RZFinisherMode3Item)),
    {Desc(kDdmLocPrivate, -1, 171, kDdmClassInt, 844, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 4257, kDdmClassInt, 846, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1283, kDdmClassInt, 848, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1284, kDdmClassInt, 850, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1285, kDdmClassInt, 852, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1286, kDdmClassInt, 854, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 106, kDdmClassInt, 856, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 136, kDdmClassInt, 858, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 124, kDdmClassInt, 860, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 515, kDdmClassInt, 862, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 100, kDdmClassInt, 864, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 94, kDdmClassInt, 282, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 95, kDdmClassInt, 866, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 97, kDdmClassInt, 868, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1289, kDdmClassInt, 870, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1024, kDdmClassInt, 872, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 150, kDdmClassText, 292, 17, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 151, kDdmClassText, 309, 17, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 1360, kDdmClassInt, 874, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1361, kDdmClassInt, 876, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 96, kDdmClassInt, 878, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 98, kDdmClassInt, 880, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 120, kDdmClassInt, 882, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1298, kDdmClassInt, 884, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1299, kDdmClassInt, 886, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 116, kDdmClassInt, 888, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 92, kDdmClassInt, 890, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 131, kDdmClassInt, 892, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1300, kDdmClassInt, 894, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 135, kDdmClassInt, 896, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 138, kDdmClassInt, 898, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 93, kDdmClassInt, 900, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 139, kDdmClassInt, 902, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 140, kDdmClassInt, 374, 2, kStInt16, kMapE)},
    {Desc(kDdmLocPrivate, -1, 101, kDdmClassInt, 904, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1363, kDdmClassInt, 906, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1364, kDdmClassInt, 908, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1365, kDdmClassInt, 910, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1366, kDdmClassInt, 912, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1367, kDdmClassInt, 914, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1368, kDdmClassInt, 916, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1369, kDdmClassInt, 918, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1376, kDdmClassInt, 920, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1377, kDdmClassInt, 922, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1378, kDdmClassInt, 924, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1379, kDdmClassInt, 926, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1380, kDdmClassInt, 928, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1381, kDdmClassInt, 930, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1382, kDdmClassInt, 932, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1383, kDdmClassInt, 934, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 531, kDdmClassInt, 936, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 99, kDdmClassInt, 938, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1384, kDdmClassInt, 940, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 142, kDdmClassInt, 942, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 143, kDdmClassInt, 944, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 144, kDdmClassInt, 946, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 145, kDdmClassInt, 948, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 115, kDdmClassInt, 950, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1385, kDdmClassInt, 952, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 107, kDdmClassInt, 428, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 123, kDdmClassInt, 428, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 514, kDdmClassInt, 428, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 1392, kDdmClassInt, 954, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1393, kDdmClassInt, 956, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1394, kDdmClassInt, 958, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 253, kDdmClassInt, 960, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 236, kDdmClassInt, 962, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1395, kDdmClassInt, 964, 2, kStInt16)},
    {Desc(kDdmLocBlock, 38, 1536, kDdmClassBlock, 0, -1, kStUInt8)},
    {Desc(kDdmLocBlock, 39, 517, kDdmClassBlock, 0, -1, kStCallback, RZCountedTextItem)},
    {Desc(kDdmLocBlock, 40, 528, kDdmClassBlock, 0, -1, kStCallback, RZCountedTextItem)},
    {Desc(kDdmLocBlock, 41, 530, kDdmClassBlock, 0, -1, kStCallback, RZPaperPairNamesItem)},
    {Desc(kDdmLocBlock, 37, 768, kDdmClassInt, 0, 4, kStInt32)},
    {Desc(kDdmLocBlock, 43, 516, kDdmClassInt, 0, 4, kStCallback, RZUnit124Item)},
    {Desc(kDdmLocBlock, 51, 770, kDdmClassInt, 0, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 281, kDdmClassInt, 1082, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 286, kDdmClassInt, 516, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 282, kDdmClassInt, 494, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 283, kDdmClassInt, 496, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 284, kDdmClassInt, 502, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 285, kDdmClassInt, 504, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 298, kDdmClassInt, 1084, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 215, kDdmClassInt, 966, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 221, kDdmClassInt, 968, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 222, kDdmClassInt, 494, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 223, kDdmClassInt, 496, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 224, kDdmClassInt, 498, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 225, kDdmClassInt, 500, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 226, kDdmClassInt, 502, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 227, kDdmClassInt, 504, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 228, kDdmClassInt, 970, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 229, kDdmClassInt, 972, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 230, kDdmClassInt, 974, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 216, kDdmClassInt, 976, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 217, kDdmClassInt, 514, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 218, kDdmClassInt, 516, 2, kStInt16, kMapB)},
    {Desc(kDdmLocPrivate, -1, 219, kDdmClassInt, 978, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 220, kDdmClassInt, 980, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 231, kDdmClassInt, 982, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 232, kDdmClassInt, 524, 2, kStInt16, kMapF)},
    {Desc(kDdmLocPrivate, -1, 233, kDdmClassText, 526, 65, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 234, kDdmClassInt, 591, 2, kStInt16, kMapG)},
    {Desc(kDdmLocPrivate, -1, 541, kDdmClassInt, 984, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 549, kDdmClassInt, 986, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 551, kDdmClassInt, 988, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 552, kDdmClassInt, 990, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 137, kDdmClassInt, 992, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 195, kDdmClassInt, 512, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 193, kDdmClassInt, 514, 2, kStCallback, kMapB, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 192, kDdmClassInt, 498, 2, kStCallback, kMapB, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 194, kDdmClassInt, 492, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 348, kDdmClassInt, 360, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 349, kDdmClassInt, 370, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 187, kDdmClassInt, 366, 2, kStCallback, RZCopyWordItem)},
    {Desc(kDdmLocPrivate, -1, 188, kDdmClassInt, 274, 2, kStCallback, RZCopyWordItem)},
    {Desc(kDdmLocPrivate, -1, 350, kDdmClassInt, 282, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 351, kDdmClassInt, 284, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 352, kDdmClassInt, 348, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 353, kDdmClassInt, 286, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 354, kDdmClassInt, 350, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 189, kDdmClassInt, 368, 2, kStCallback, RZCopyWordItem)},
    {Desc(kDdmLocPrivate, -1, 358, kDdmClassInt, 210, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 361, kDdmClassInt, 218, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 363, kDdmClassInt, 428, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 362, kDdmClassInt, 272, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 190, kDdmClassInt, 372, 2, kStCallback, RZCopyWordItem)},
    {Desc(kDdmLocPrivate, -1, 191, kDdmClassInt, 374, 2, kStCallback, kMapE, RZCopyWordItem)},
    {Desc(kDdmLocPrivate, -1, 364, kDdmClassInt, 230, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 365, kDdmClassInt, 232, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 356, kDdmClassInt, 278, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 360, kDdmClassInt, 212, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 393, kDdmClassInt, 605, 2, kStCallback, RZCopyWordItem)},
    {Desc(kDdmLocPrivate, -1, 395, kDdmClassInt, 607, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 416, kDdmClassInt, 1028, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 417, kDdmClassInt, 1030, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 420, kDdmClassInt, 1032, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 421, kDdmClassInt, 1034, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 422, kDdmClassInt, 1036, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 423, kDdmClassInt, 1038, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 424, kDdmClassInt, 1040, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 425, kDdmClassInt, 1042, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 426, kDdmClassInt, 1044, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 427, kDdmClassInt, 1046, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 428, kDdmClassInt, 1048, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 429, kDdmClassInt, 1050, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 430, kDdmClassInt, 1052, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 431, kDdmClassInt, 1054, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 432, kDdmClassText, 637, 25, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 433, kDdmClassText, 662, 13, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 434, kDdmClassInt, 1056, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 435, kDdmClassText, 677, 25, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 436, kDdmClassInt, 1058, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 170, kDdmClassInt, 702, 2, kStInt16, kMapI)},
    {Desc(kDdmLocPrivate, -1, 550, kDdmClassInt, 1060, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 437, kDdmClassInt, 1064, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 438, kDdmClassInt, 1066, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 439, kDdmClassInt, 1068, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 440, kDdmClassInt, 1070, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 276, kDdmClassInt, 1072, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 277, kDdmClassInt, 1074, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 278, kDdmClassInt, 1076, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 279, kDdmClassInt, 1078, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 280, kDdmClassInt, 1080, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 441, kDdmClassText, 722, 33, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 442, kDdmClassText, 755, 13, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 443, kDdmClassText, 768, 33, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 444, kDdmClassText, 801, 13, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 302, kDdmClassInt, 1086, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 304, kDdmClassInt, 1088, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 305, kDdmClassInt, 1090, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 306, kDdmClassInt, 1092, 2, kStInt16)},
};

// Rows of the members' own access ids, which the representative lacks.
constexpr LayoutRow kAddedRows[] = {
    {Desc(kDdmLocPrivate, -1, 527, kDdmClassInt, 1000, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 371, kDdmClassInt, 998, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 337, kDdmClassInt, 1006, 2, kStCallback, RZCopyWordItem)},
    {Desc(kDdmLocPrivate, -1, 338, kDdmClassInt, 1008, 2, kStCallback, RZCopyWordItem)},
    {Desc(kDdmLocPrivate, -1, 355, kDdmClassInt, 1010, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 357, kDdmClassInt, 1012, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 359, kDdmClassInt, 1014, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 372, kDdmClassInt, 1016, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 373, kDdmClassInt, 1018, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 374, kDdmClassInt, 1020, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 375, kDdmClassInt, 1022, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 183, kDdmClassInt, 1024, 2, kStCallback, RZCopyWordItem)},
    {Desc(kDdmLocPrivate, -1, 1027, kDdmClassInt, 1026, 2, kStCallback, RZCopyWordAsIntItem)},
    {Desc(kDdmLocPrivate, -1, 153, kDdmClassInt, 238, 2, kStCallback, RZ2070OutputItem)},
    {Desc(kDdmLocPrivate, -1, 532, kDdmClassInt, 238, 2, kStCallback, RZ2070OutputItem)},
    {Desc(kDdmLocPrivate, -1, 4250, kDdmClassInt, 240, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 4251, kDdmClassInt, 244, 2, kStInt16)},
    WriteOnly(Desc(kDdmLocPrivate, -1, 168, kDdmClassInt, 248, 2, kStCallback, RZ2070SwitchItem)),
    WriteOnly(Desc(kDdmLocPrivate, -1, 548, kDdmClassInt, 248, 2, kStCallback, RZ2070SwitchItem)),
    {Desc(kDdmLocPrivate, -1, 8360, kDdmClassInt, 252, 2, kStInt16)},
    ReadOnly(Desc(kDdmLocPrivate, -1, 168, kDdmClassInt, 248, 2, kStCallback, RZ2070SwitchItem)),
    ReadOnly(Desc(kDdmLocPrivate, -1, 548, kDdmClassInt, 248, 2, kStCallback, RZ2070SwitchItem)),
};

// Access ids in table order: one id, or the ids `first` to `last`.
struct IdRun {
  // Both ends are included, and first must not be greater than last, because RowCount subtracts
  // them as unsigned numbers.
  DWORD first, last;
  // Not explicit on purpose of use: a bare number in an id list converts to a run of one id, so 19
  // and {6, 8} can stand side by side.
  constexpr IdRun(DWORD id) : first(id), last(id) {}
  constexpr IdRun(DWORD from, DWORD to) : first(from), last(to) {}
};

// A member table: its access ids, the value map of its source rows (those with map B in the
// representative; none for plain rows) and the rows that differ in more than that, each standing for
// every copy of its access id.
struct Member {
  // The order here becomes the row order of the table. An id listed twice asks for its first and
  // then its second row in the source arrays.
  std::span<const IdRun> ids;
  // An empty span gives the source rows no map at all, so their values pass unchanged.
  std::span<const DdmValuePair> sourceMap;
  // Matched by access id alone, so one entry replaces both the write-only and the read-only copy
  // of a mode row.
  std::span<const DdmItemDescriptor> changed;
};

// Sizes the array in MemberRows. The list {6, 8}, 19 gives 3 + 1 = 4 rows.
constexpr size_t RowCount(std::span<const IdRun> ids) {
  size_t n = 0;
  for (const IdRun& run : ids) n += run.last - run.first + 1;
  return n;
}

// The row of the n-th copy of an access id in a member table: the n-th row with that id in the
// representative's rows, then in the added rows.
constexpr LayoutRow MemberRow(const Member& member, DWORD id, size_t copy) {
  // Once this is set, the short-circuited condition below no longer touches the copy counter, so
  // the first hit stays.
  const LayoutRow* found = nullptr;
  // The counter runs on from the first array into the second. For id 154, copy 0 is the write-only
  // row and copy 1 the read-only row of the representative; an id absent from the representative,
  // such as 527, is found among the added rows with its count still at 0.
  for (std::span<const LayoutRow> rows : {std::span<const LayoutRow>(kRepresentativeRows),
                                          std::span<const LayoutRow>(kAddedRows)})
    for (const LayoutRow& row : rows)
      if (!found && row.d.accessId == id && copy-- == 0) found = &row;
  // Reached when an id has no row, or when a list names it more often than the two arrays hold it,
  // as a third 154 would. The member rows are constexpr, so this is met while compiling.
  if (!found) {
    StopTheBuild("an access id without a row");
    return {};
  }
  // Works on a copy, because the shared row serves the other families too.
  LayoutRow row = *found;
  if (row.d.valueMap == kMapB) {
    // The pointer and the count must change together. For kRZ1680, a source row ends up with map C
    // and a count of 6.
    row.d.valueMap = member.sourceMap.empty() ? nullptr : member.sourceMap.data();
    row.d.valueMapCount = static_cast<LONG>(member.sourceMap.size());
  }
  // Runs after the map exchange, so a changed row has the last word: kRZ1340 has no source map,
  // yet its items 222 and 223 get map D. Only the descriptor is replaced; whatever else the
  // LayoutRow holds is kept from the source row.
  for (const DdmItemDescriptor& d : member.changed)
    if (d.accessId == id) row.d = d;
  return row;
}

// Takes the member by reference as a template argument, so it must be a constexpr object with
// static storage. This is what lets RowCount give the size of the returned array.
template <const Member& M>
constexpr auto MemberRows() {
  std::array<LayoutRow, RowCount(M.ids)> rows{};
  size_t n = 0;
  // Expands the runs into single ids in list order and appends one row for each.
  for (const IdRun& run : M.ids)
    for (DWORD id = run.first; id <= run.last; ++id) {
      // Counts the rows already placed with this id, which tells MemberRow which copy comes next.
      // In the list 154, 533, 12442, 16538, 154, 533 the second 154 finds one earlier row and so
      // asks for copy 1. A changed row must keep its access id for this count to hold.
      size_t copy = 0;
      for (size_t i = 0; i < n; ++i)
        if (rows[i].d.accessId == id) ++copy;
      rows[n++] = MemberRow(M, id, copy);
    }
  return rows;
}

// Member tables (access ids in table order; in each mode pair that occurs twice the first copy is walked
// only when writing and the second only when reading or registering).
constexpr IdRun kRZ1170Ids[] = {
    // public device mode
    {6, 8}, 19, 9, 10, 12, 13, 20, 16, 25,
    // private device mode
    {80, 85}, 89, 90, 262, 102, 104, 117, 105, 198, 199, 1026, 141, 108, 109, 119, 154, 533, 12442, 16538, 154,
    533, 171, 4257, {1283, 1286}, 106, 136, 124, 515, 100, 94, 95, 97, 1289, 1024, 150, 151, 1360, 1361, 96, 98,
    120, 1298, 1299, 116, 92, 131, 1300, 135, 138, 93, 139, 140, 101, {1363, 1369}, {1376, 1383}, 531, 99, 1384,
    {142, 145}, 115, 1385, 107, 123, 514, {1392, 1394}, 253, 236, 1395,
    // blocks 38, 39, 40, 41, 37, 43
    1536, 517, 528, 530, 768, 516,
    // private device mode
    215, {221, 230}, {216, 220}, {231, 234}, 541, 549, 551, 552, 137, 195, 193, 192, 194, 348, 349, 187, 188,
    {350, 354}, 189, 358, 361, 363, 362, 190, 191, 364, 365, 356, 360, 393, 395,
};
// The 155 and 534 rows follow the read copies of 154 and 533, because reading mode 155 looks up
// item 154. The run 1283 to 1285 leaves out 1286, and 371 is taken from the added rows.
constexpr IdRun kRZ1340Ids[] = {
    // public device mode
    {6, 8}, 19, 9, 10, 12, 13, 20, 16, 25,
    // private device mode
    {80, 85}, 89, 90, 262, 102, 104, 117, 105, 198, 199, 1026, 141, 108, 109, 119, 154, 533, 12442, 16538, 154,
    533, 155, 534, 12443, 16539, 155, 534, 4257, {1283, 1285}, 106, 136, 124, 515, 100, 94, 95, 97, 1289, 1024,
    150, 151, 1360, 1361, 96, 98, 120, 1298, 1299, 116, 92, 131, 1300, 135, 138, 93, 139, 140, 101,
    {1363, 1369}, {1376, 1383}, 531, 99, 1384, {142, 145}, 115, 1385, 107, 123, 514, {1392, 1394}, 215,
    {221, 230}, {216, 220}, {231, 234}, 253, 236, 195, 193, 192, 194, 348, 349, 187, 188, {350, 354}, 189, 358,
    361, 363, 362, 190, 191, 364, 365, 356, 371, 360,
    // blocks 38, 39, 40, 41, 37, 43
    1536, 517, 528, 530, 768, 516,
};
// Here 527 takes the place of 105. The run 348 to 365 draws on both arrays: 355, 357 and 359 come
// from the added rows and the others from the representative. Block 43 is walked before block 37.
constexpr IdRun kRZ1630Ids[] = {
    // public device mode
    {6, 8}, 19, 9, 10, 12, 13, 20, 16, 25,
    // private device mode
    {80, 85}, 89, 90, 262, 102, 104, 117, 527, 198, 199, 1026, 141, 108, 109, 119, 154, 533, 12442, 16538, 154,
    533, 155, 534, 12443, 16539, 155, 534, 156, 535, 12444, 16540, 156, 535, 4257, {1283, 1286}, 106, 136, 124,
    515, 100, 94, 95, 97, 1289, 1024, 150, 151, 1360, 1361, 96, 98, 120, 1298, 1299, 116, 92, 131, 1300, 135,
    138, 93, 139, 140, 101, {1363, 1369}, {1376, 1383}, 531, 99, 1384, {142, 145}, 115, 1385, 107, 123, 514,
    {1392, 1394}, 337, 338, {348, 365}, {371, 375}, 183, {187, 191}, 1027,
    // blocks 38, 39, 40, 41, 43, 37
    1536, 517, 528, 530, 516, 768,
};
// Has all three mode groups, 154, 155 and 156, in that order, since each group reads the items of
// the earlier ones.
constexpr IdRun kRZ1640Ids[] = {
    // public device mode
    {6, 8}, 19, 9, 10, 12, 13, 20, 16, 25,
    // private device mode
    {80, 85}, 89, 90, 262, 102, 104, 117, 105, 198, 199, 1026, 141, 108, 109, 119, 154, 533, 12442, 16538, 154,
    533, 155, 534, 12443, 16539, 155, 534, 156, 535, 12444, 16540, 156, 535, 4257, {1283, 1286}, 106, 136, 124,
    515, 100, 94, 95, 97, 1289, 1024, 150, 151, 1360, 1361, 96, 98, 120, 1298, 1299, 116, 92, 131, 1300, 135,
    138, 93, 139, 140, 101, {1363, 1369}, {1376, 1383}, 531, 99, 1384, {142, 145}, 115, 1385, 107, 123, 514,
    {1392, 1394}, 253, 236,
    // blocks 38, 39, 40, 41, 37, 43
    1536, 517, 528, 530, 768, 516,
    // private device mode
    215, {221, 230}, {216, 220}, {231, 234}, 541, 195, 193, 192, 194, 348, 349, 187, 188, {350, 354}, 189, 358,
    361, 363, 362, 190, 191, 364, 365, 356, 360,
};
// Agrees with the list of kRZ1910 up to item 395 and then goes on with the items from 416.
constexpr IdRun kRZ1680Ids[] = {
    // public device mode
    {6, 8}, 19, 9, 10, 12, 13, 20, 16, 25,
    // private device mode
    {80, 85}, 89, 90, 262, 102, 104, 117, 105, 198, 199, 1026, 141, 108, 109, 119, 154, 533, 12442, 16538, 154,
    533, 155, 534, 12443, 16539, 155, 534, 156, 535, 12444, 16540, 156, 535, 171, 4257, {1283, 1286}, 106, 136,
    124, 515, 100, 94, 95, 97, 1289, 1024, 150, 151, 1360, 1361, 96, 98, 120, 1298, 1299, 116, 92, 131, 1300,
    135, 138, 93, 139, 140, 101, {1363, 1369}, {1376, 1383}, 531, 99, 1384, {142, 145}, 115, 1385, 107, 123,
    514, {1392, 1394}, 253, 236, 1395,
    // blocks 38, 39, 40, 41, 37, 43
    1536, 517, 528, 530, 768, 516,
    // private device mode
    215, {221, 230}, {216, 220}, {231, 234}, 541, 549, 551, 552, 137, 195, 193, 192, 194, 348, 349, 187, 188,
    {350, 354}, 189, 358, 361, 363, 362, 190, 191, 364, 365, 356, 360, 393, 395, 416, 417, {420, 436}, 170, 550,
    {437, 440}, {276, 280}, {441, 444},
};
// Ends at item 395, so the table reaches no field of the later groups that start with 416.
constexpr IdRun kRZ1910Ids[] = {
    // public device mode
    {6, 8}, 19, 9, 10, 12, 13, 20, 16, 25,
    // private device mode
    {80, 85}, 89, 90, 262, 102, 104, 117, 105, 198, 199, 1026, 141, 108, 109, 119, 154, 533, 12442, 16538, 154,
    533, 155, 534, 12443, 16539, 155, 534, 156, 535, 12444, 16540, 156, 535, 171, 4257, {1283, 1286}, 106, 136,
    124, 515, 100, 94, 95, 97, 1289, 1024, 150, 151, 1360, 1361, 96, 98, 120, 1298, 1299, 116, 92, 131, 1300,
    135, 138, 93, 139, 140, 101, {1363, 1369}, {1376, 1383}, 531, 99, 1384, {142, 145}, 115, 1385, 107, 123,
    514, {1392, 1394}, 253, 236, 1395,
    // blocks 38, 39, 40, 41, 37, 43
    1536, 517, 528, 530, 768, 516,
    // private device mode
    215, {221, 230}, {216, 220}, {231, 234}, 541, 549, 551, 552, 137, 195, 193, 192, 194, 348, 349, 187, 188,
    {350, 354}, 189, 358, 361, 363, 362, 190, 191, 364, 365, 356, 360, 393, 395,
};
// The companions are 4250, 4251 and 8360 here. The read copies of 155 and 534 must stay after both
// 4250 and 4251, because their callback needs the two of them. Item 357 comes from the added rows.
constexpr IdRun kRZ2070Ids[] = {
    // public device mode
    {6, 8}, 19, 9, 10, 12, 13, 20, 16, 25,
    // private device mode
    {80, 85}, 89, 90, 262, 102, 104, 117, 105, 198, 199, 1026, 141, 108, 109, 119, 153, 532, 154, 533, 4250,
    154, 533, 155, 534, 4251, 155, 534, 168, 548, 8360, 168, 548, 137, 4257, {1283, 1286}, 106, 136, 124, 515,
    100, 94, 95, 97, 1289, 1024, 150, 151, 1360, 1361, 96, 98, 120, 1298, 1299, 116, 92, 131, 1300, 135, 138,
    93, 139, 140, 101, {1363, 1369}, {1376, 1383}, 531, 99, 1384, {142, 145}, 115, 1385, 107, 123, 514,
    {1392, 1394}, 348, 349, 187, 188, {350, 354}, 189, 358, 361, 363, 362, 190, 191, 364, 365, 356, 360, 393,
    357,
    // blocks 38, 39, 40, 41, 43, 37
    1536, 517, 528, 530, 516, 768,
};
// Names the representative's rows one after another in their own order, so with map B and no
// changed rows the table equals the representative. A row added there must be added here too, or
// this family will not have it.
constexpr IdRun kRZ3710Ids[] = {
    // public device mode
    {6, 8}, 19, 9, 10, 12, 13, 20, 16, 25,
    // private device mode
    {80, 85}, 89, 90, 262, 102, 104, 117, 105, 198, 199, 1026, 141, 108, 109, 119, 154, 533, 12442, 16538, 154,
    533, 155, 534, 12443, 16539, 155, 534, 156, 535, 12444, 16540, 156, 535, 171, 4257, {1283, 1286}, 106, 136,
    124, 515, 100, 94, 95, 97, 1289, 1024, 150, 151, 1360, 1361, 96, 98, 120, 1298, 1299, 116, 92, 131, 1300,
    135, 138, 93, 139, 140, 101, {1363, 1369}, {1376, 1383}, 531, 99, 1384, {142, 145}, 115, 1385, 107, 123,
    514, {1392, 1394}, 253, 236, 1395,
    // blocks 38, 39, 40, 41, 37, 43, 51
    1536, 517, 528, 530, 768, 516, 770,
    // private device mode
    281, 286, {282, 285}, 298, 215, {221, 230}, {216, 220}, {231, 234}, 541, 549, 551, 552, 137, 195, 193, 192,
    194, 348, 349, 187, 188, {350, 354}, 189, 358, 361, 363, 362, 190, 191, 364, 365, 356, 360, 393, 395, 416,
    417, {420, 436}, 170, 550, {437, 440}, {276, 280}, {441, 444}, 302, {304, 306},
};
// The list of kRZ3710 without item 770 of block 51.
constexpr IdRun kRZ3740Ids[] = {
    // public device mode
    {6, 8}, 19, 9, 10, 12, 13, 20, 16, 25,
    // private device mode
    {80, 85}, 89, 90, 262, 102, 104, 117, 105, 198, 199, 1026, 141, 108, 109, 119, 154, 533, 12442, 16538, 154,
    533, 155, 534, 12443, 16539, 155, 534, 156, 535, 12444, 16540, 156, 535, 171, 4257, {1283, 1286}, 106, 136,
    124, 515, 100, 94, 95, 97, 1289, 1024, 150, 151, 1360, 1361, 96, 98, 120, 1298, 1299, 116, 92, 131, 1300,
    135, 138, 93, 139, 140, 101, {1363, 1369}, {1376, 1383}, 531, 99, 1384, {142, 145}, 115, 1385, 107, 123,
    514, {1392, 1394}, 253, 236, 1395,
    // blocks 38, 39, 40, 41, 37, 43
    1536, 517, 528, 530, 768, 516,
    // private device mode
    281, 286, {282, 285}, 298, 215, {221, 230}, {216, 220}, {231, 234}, 541, 549, 551, 552, 137, 195, 193, 192,
    194, 348, 349, 187, 188, {350, 354}, 189, 358, 361, 363, 362, 190, 191, 364, 365, 356, 360, 393, 395, 416,
    417, {420, 436}, 170, 550, {437, 440}, {276, 280}, {441, 444}, 302, {304, 306},
};

// Rows of the members that differ from the representative's.
constexpr DdmItemDescriptor kRZ1170Changed[] = {
    Desc(kDdmLocPrivate, -1, 154, kDdmClassInt, 238, 2, kStCallback, RZFinisherModeItemA),
    Desc(kDdmLocPrivate, -1, 533, kDdmClassInt, 238, 2, kStCallback, RZFinisherModeItemA),
};
// With an empty source map the other source rows pass plain values; 222 and 223 alone carry map D.
// Item 528 gets the variant that never writes its block.
constexpr DdmItemDescriptor kRZ1340Changed[] = {
    Desc(kDdmLocPrivate, -1, 222, kDdmClassInt, 494, 2, kStInt16, kMapD),
    Desc(kDdmLocPrivate, -1, 223, kDdmClassInt, 496, 2, kStInt16, kMapD),
    Desc(kDdmLocPrivate, -1, 191, kDdmClassInt, 374, 2, kStCallback, RZTraySwapItem),
    Desc(kDdmLocBlock, 40, 528, kDdmClassBlock, 0, -1, kStCallback, RZCountedTextReadItem),
};
// Item 13 exchanges 4 and 14 in a callback instead of going through a value map.
constexpr DdmItemDescriptor kRZ1630Changed[] = {
    PublicItem(13, RZSourceSwapItem),
    Desc(kDdmLocPrivate, -1, 191, kDdmClassInt, 374, 2, kStCallback, RZTraySwapItem),
};
// Items 170 and 550 are 4 bytes wide here; the field at 1060 then ends right before item 437 at
// 1064. Items 140 and 191 both read offset 374 plainly, so 3 and 4 are not exchanged in either of
// them; they should be kept alike.
constexpr DdmItemDescriptor kRZ1680Changed[] = {
    Desc(kDdmLocPrivate, -1, 170, kDdmClassInt, 702, 4, kStInt32, kMapH),
    Desc(kDdmLocPrivate, -1, 550, kDdmClassInt, 1060, 4, kStInt32, kMapH),
    Desc(kDdmLocPrivate, -1, 278, kDdmClassInt, 1076, 2, kStInt16, kMapJ),
    Desc(kDdmLocPrivate, -1, 140, kDdmClassInt, 374, 2, kStInt16),
    Desc(kDdmLocPrivate, -1, 191, kDdmClassInt, 374, 2, kStInt16),
};
// This family packs its mode fields differently: the output item is at 238, 4250 at 240, mode 154
// at 242, 4251 at 244 and mode 155 at 246. The representative's offsets 238 and 244 would
// therefore land on other items' fields.
constexpr DdmItemDescriptor kRZ2070Changed[] = {
    Desc(kDdmLocPrivate, -1, 154, kDdmClassInt, 242, 2, kStCallback, RZ2070Mode154Item),
    Desc(kDdmLocPrivate, -1, 533, kDdmClassInt, 242, 2, kStCallback, RZ2070Mode154Item),
    Desc(kDdmLocPrivate, -1, 155, kDdmClassInt, 246, 2, kStCallback, RZ2070Mode155Item),
    Desc(kDdmLocPrivate, -1, 534, kDdmClassInt, 246, 2, kStCallback, RZ2070Mode155Item),
    Desc(kDdmLocBlock, 41, 530, kDdmClassBlock, 0, -1, kStCallback, RZPaperPairNamesItem2070),
};

// The one family whose source rows know the value 7.
constexpr Member kRZ1170{kRZ1170Ids, kMapA, kRZ1170Changed};
// The empty braces mean no source map, so source values go through unchanged except in the changed
// rows.
constexpr Member kRZ1340{kRZ1340Ids, {}, kRZ1340Changed};
constexpr Member kRZ1630{kRZ1630Ids, {}, kRZ1630Changed};
constexpr Member kRZ1640{kRZ1640Ids, kMapB, {}};
// Source value 14 has no pair in this family.
constexpr Member kRZ1680{kRZ1680Ids, kMapC, kRZ1680Changed};
constexpr Member kRZ1910{kRZ1910Ids, kMapB, {}};
constexpr Member kRZ2070{kRZ2070Ids, {}, kRZ2070Changed};
// Map B replaces map B here, so the source rows come out as they stand in the representative.
constexpr Member kRZ3710{kRZ3710Ids, kMapB, {}};
constexpr Member kRZ3740{kRZ3740Ids, kMapB, {}};

// Each result needs a name of its own with static storage, because PackedRows takes it as a
// template argument. Any mismatch between a list and the row arrays comes to light on these lines.
constexpr auto kRZ1170Rows = MemberRows<kRZ1170>();
constexpr auto kRZ1340Rows = MemberRows<kRZ1340>();
constexpr auto kRZ1630Rows = MemberRows<kRZ1630>();
constexpr auto kRZ1640Rows = MemberRows<kRZ1640>();
constexpr auto kRZ1680Rows = MemberRows<kRZ1680>();
constexpr auto kRZ1910Rows = MemberRows<kRZ1910>();
constexpr auto kRZ2070Rows = MemberRows<kRZ2070>();
constexpr auto kRZ3710Rows = MemberRows<kRZ3710>();
constexpr auto kRZ3740Rows = MemberRows<kRZ3740>();
}  // namespace

// A const object at namespace scope has internal linkage unless it was declared extern first, so
// the layout classes can refer to these tables from elsewhere only through such a declaration.
const LayoutTable kRZ1170Table{PackedRows<kRZ1170Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ1340Table{PackedRows<kRZ1340Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ1630Table{PackedRows<kRZ1630Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ1640Table{PackedRows<kRZ1640Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ1680Table{PackedRows<kRZ1680Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ1910Table{PackedRows<kRZ1910Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ2070Table{PackedRows<kRZ2070Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ3710Table{PackedRows<kRZ3710Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ3740Table{PackedRows<kRZ3740Rows>(), nullptr, false, nullptr};

}  // namespace ddm::layouts

using namespace ddm::layouts;

namespace {

// Relies on FindInt leaving v alone when the list has no such item; its result is ignored. Callers
// choose the fallback so that a missing item takes a known branch.
LONG ItemOr(const DdmItemList* list, DWORD id, LONG fallback) {
  LONG v = fallback;
  FindInt(list, id, &v);
  return v;
}

// A read-only 16-bit field read into `bytes` bytes of the item.
int CopyWord(int operation, BYTE* stored, void* value, int itemSize) {
  switch (operation) {
    case kCbItemSize:
      // This is 2 or 4 depending on the callback, so one function serves both a 16-bit and a
      // 32-bit item.
      return itemSize;
    case kCbStoredSize:
      // Asks for no stored bytes, in keeping with a field that is never written back.
      return 0;
    case kCbRead:
      // The item's own room is not a reason to fail; the two copies below are cut to it instead.
      if (!stored || !value || DdmStoredRoom(stored) < 2) return 0;
      // Clears the whole item first, so the upper half of a 4-byte item is zero. The word is not
      // sign-extended: stored 0xFFFF reads as 65535, not -1.
      std::memset(value, 0, std::min<size_t>(static_cast<size_t>(itemSize), DdmValueRoom(value)));
      std::memcpy(value, stored, std::min<size_t>(2, DdmValueRoom(value)));
      return 1;
    default:
      // A write also arrives here and counts as done, with the stored field left as it was.
      return 1;
  }
}

// A 16-bit mode field whose item is found through {stored, item} pairs; 0 when the value has none.
struct ModePair {
  WORD stored;
  LONG item;
};

// Searches from the front and leaves the item untouched when nothing matches, so the caller must
// look at the result before using it.
template <size_t N>
bool StoredToItem(const ModePair (&pairs)[N], WORD stored, LONG* item) {
  for (const ModePair& p : pairs)
    if (p.stored == stored) {
      *item = p.item;
      return true;
    }
  return false;
}
// The reverse search. Since the first match wins, an item value should stand in one pair only, or
// writing back would lose the difference.
template <size_t N>
bool ItemToStored(const ModePair (&pairs)[N], LONG item, WORD* stored) {
  for (const ModePair& p : pairs)
    if (p.item == item) {
      *stored = p.stored;
      return true;
    }
  return false;
}

// Holds borrowed pointers into the caller's buffers, valid just for the one call.
struct Field {
  BYTE* at;
  LONG* value;
};
// The 16-bit field and the integer item of a mode call, both present and in bounds.
bool ModeField(BYTE* stored, void* value, Field* f) {
  // The item is handled as a LONG, hence 4 bytes for it against 2 for the stored word. On failure
  // the Field keeps its null pointers.
  if (!stored || !value || DdmStoredRoom(stored) < 2 || DdmValueRoom(value) < 4) return false;
  f->at = stored;
  f->value = static_cast<LONG*>(value);
  return true;
}

// Finisher modes: `before` are the modes that, when off (1), turn this one off on reading.
int FinisherMode(DdmItemList* list, int operation, BYTE* stored, void* value, DWORD select, DWORD other,
                 std::initializer_list<DWORD> before, bool onlyModeThree) {
  // The size questions are answered before any pointer is looked at, so they work with null
  // buffers.
  if (operation == kCbItemSize) return 4;
  if (operation == kCbStoredSize) return 2;
  // Other operations succeed without doing anything.
  if (operation != kCbRead && operation != kCbWrite) return 1;
  Field f{};
  if (!ModeField(stored, value, &f)) return 0;
  if (operation == kCbRead) {
    // A stored 0 means off whatever the companion items say.
    bool off = Get16(f.at) == 0;
    // Looks at the items of earlier modes, not at their stored fields, so those modes must already
    // be in the list. A missing one counts as 0, which does not turn this mode off.
    for (DWORD id : before) off = off || ItemOr(list, id, 0) == 1;
    // A missing companion counts as 0.
    const bool selected = ItemOr(list, select, 0) == 1;
    // The values are 1 for off, and 2 or 3 for on. With a stored 1 and `select` at 1 the normal
    // form gives 2, and with `select` at 0 it gives 3. The form with onlyModeThree gives 3 for a
    // selected companion and 1 otherwise, never 2.
    if (onlyModeThree) *f.value = off || !selected ? 1 : 3;
    else *f.value = off ? 1 : selected ? 2 : 3;
    return 1;
  }
  // The earlier modes in `before` are not consulted when writing; they matter again on the next
  // read.
  switch (*f.value) {
    case 1:
      // The companion items can stay as they are, since a stored 0 is enough to read back as 1.
      Put16(f.at, 0);
      return 1;
    case 2:
      // Refused before anything is changed, so neither the field nor the list is left half
      // updated.
      if (onlyModeThree) return 0;
      Put16(f.at, 1);
      // Changes the items in the list, not the companions' stored fields. Their own rows come
      // after the write-only rows of the mode and put the new values away; with the order turned
      // round, the old values would be stored.
      SetInt(list, select, 1);
      SetInt(list, other, 0);
      return 1;
    case 3:
      Put16(f.at, 1);
      // Chosen so that reading gives 3 again: the normal form needs `select` at 0, the form with
      // onlyModeThree needs it at 1. The other companion gets the opposite value.
      SetInt(list, select, onlyModeThree ? 1 : 0);
      SetInt(list, other, onlyModeThree ? 0 : 1);
      return 1;
    default:
      // A value outside 1 to 3 fails and leaves the field and the list alone.
      return 0;
  }
}

// Item 1, off, is missing on purpose of the design of RZ2070Mode, which expresses it through the
// companion item and not through a stored code.
constexpr ModePair kRZ2070Modes[] = {{3, 5}, {6, 6}, {7, 4}};

// Like FinisherMode, but whether the mode is on is kept in a companion item, and the stored word
// holds just the kind. It has the same need for companions to be read before and written after.
int RZ2070Mode(DdmItemList* list, int operation, BYTE* stored, void* value, DWORD companion, bool needsBoth) {
  if (operation == kCbItemSize) return 4;
  if (operation == kCbStoredSize) return 2;
  if (operation != kCbRead && operation != kCbWrite) return 1;
  Field f{};
  if (!ModeField(stored, value, &f)) return 0;
  if (operation == kCbRead) {
    // With needsBoth the two items are fixed, 4250 and 4251, so mode 155 reads as off when mode
    // 154 is off, even if its own companion is 1. The companion argument still decides what a
    // write changes.
    const bool on = needsBoth ? ItemOr(list, 4250, 0) != 0 && ItemOr(list, 4251, 0) != 0
                              : ItemOr(list, companion, 0) != 0;
    if (!on) {
      *f.value = 1;
      return 1;
    }
    // A stored code without a pair fails and leaves the item as it was. Stored 7 reads as 4 and
    // stored 3 as 5.
    return StoredToItem(kRZ2070Modes, Get16(f.at), f.value) ? 1 : 0;
  }
  // Turning off clears the companion item and leaves the old code in the stored field. It does no
  // harm to the reading, which checks the companion first and returns 1.
  if (*f.value == 1) {
    SetInt(list, companion, 0);
    return 1;
  }
  WORD s = 0;
  // An unknown item value is turned away before the field or the companion changes.
  if (!ItemToStored(kRZ2070Modes, *f.value, &s)) return 0;
  Put16(f.at, s);
  // Puts on this mode's own companion alone. For mode 155 the item 4250 is left to the row of mode
  // 154.
  SetInt(list, companion, 1);
  return 1;
}

// Handles a block that begins with a 32-bit length which counts the whole block, its own 4 bytes
// included. The item has the same form with a zero byte added at the end. With `writes` false, the
// block can be read but not changed.
int CountedText(int operation, BYTE* stored, void* value, bool writes) {
  switch (operation) {
    case kCbItemSize:
      // One byte more than the length, for the closing zero: a length of 12 asks for 13. A missing
      // or too short block gives 0.
      return stored && DdmStoredRoom(stored) >= 4 ? static_cast<int>(Get32(stored) + 1) : 0;
    case kCbStoredSize:
      if (!writes) return 0;
      // When writing, the length comes from the front of the item, since the block is about to be
      // replaced.
      return value && DdmValueRoom(value) >= 4 ? static_cast<int>(Get32(static_cast<const BYTE*>(value))) : 0;
    case kCbRead: {
      if (!stored || !value || DdmStoredRoom(stored) < 4) return 0;
      // The length is data from the block, so it is cut to the bytes that are really there.
      const size_t n = std::min<size_t>(Get32(stored), DdmStoredRoom(stored));
      const size_t room = DdmValueRoom(value);
      // Without this check, room - 1 below would wrap round to a huge number.
      if (room == 0) return 0;
      // Keeps one byte back for the zero. A length of 12 with 13 bytes of room copies 12 bytes and
      // puts the zero at index 12; a smaller item gets shortened text.
      const size_t copied = std::min(n, room - 1);
      std::memcpy(value, stored, copied);
      static_cast<BYTE*>(value)[copied] = 0;
      return 1;
    }
    case kCbWrite: {
      // Reports success so that a read-only item does not make the whole write fail by its answer.
      if (!writes) return 1;
      if (!stored || !value || DdmValueRoom(value) < 4) return 0;
      // Limited by the length in the item, the room of the item and the room of the block. The
      // closing zero added on reading is outside the length and so is not stored.
      const size_t n = std::min({static_cast<size_t>(Get32(static_cast<const BYTE*>(value))), DdmValueRoom(value),
                                 DdmStoredRoom(stored)});
      std::memcpy(stored, value, n);
      return 1;
    }
    default:
      return 1;
  }
}

struct PaperName {
  WORD code;
  const char16_t* name;
};
// Searched from front to back, so the order is free, but a code must appear once. The names are
// what users of the item see, half-width and full-width forms included, and are turned into ANSI
// on output.
constexpr PaperName kPaperNames[] = {
    {66, u"A2"},          {8, u"A3"},           {9, u"A4"},           {11, u"A5"},          {12, u"B4 (JIS)"},
    {13, u"B5 (JIS)"},    {1, u"Letter"},       {43, u"はがき"},      {272, u"往復はがき"}, {274, u"長尺紙"},
    {46, u"15x11 ｲﾝﾁ"},   {273, u"封筒 洋形 4 号"}, {258, u"A3->B4"}, {259, u"A3->A4"},     {260, u"B4->A4"},
    {261, u"B4->B5"},     {262, u"A4->B5"},     {263, u"A4x2->A4"},   {264, u"B5x2->B5"},   {265, u"A4->A3"},
    {266, u"A4->B4"},     {267, u"B4->A3"},     {268, u"B5->A4"},     {269, u"B5->B4"},     {270, u"LP->A4"},
    {271, u"LP->B4"}};
// A record whose third word has this value is passed over entirely, even if its codes have names.
constexpr WORD kNoNameFlag = 356;
// Despite its name this is a number of bytes: the item room set aside for each 8-byte record, to
// hold both names with their zeros.
constexpr size_t kNamesPerRecord = 66;

// Returns null for a code that is not in the table; the callers decide whether that drops a record
// or just its second name.
const char16_t* PaperNameOf(WORD code) {
  for (const PaperName& p : kPaperNames)
    if (p.code == code) return p.name;
  return nullptr;
}

// Turns a block of 8-byte records, after a 4-byte length, into an item with its own 4-byte length
// followed by zero-terminated names. `dropUnpaired` decides what happens to a record whose second
// code has no name.
int PaperPairNames(int operation, BYTE* stored, void* value, bool dropUnpaired) {
  if (operation == kCbItemSize)
    return stored && DdmStoredRoom(stored) >= 4 ? static_cast<int>(Get32(stored) / 8 * kNamesPerRecord) : 0;
  if (operation == kCbStoredSize) return dropUnpaired ? 1 : 0;
  // Writing and other operations succeed without touching the block.
  if (operation != kCbRead) return 1;
  // The item needs 4 bytes even if no name is found, because its length is written in any case.
  if (!stored || !value || DdmStoredRoom(stored) < 4 || DdmValueRoom(value) < 4) return 0;
  BYTE* out = static_cast<BYTE*>(value);
  const size_t room = DdmValueRoom(value);
  const size_t length = std::min<size_t>(Get32(stored), DdmStoredRoom(stored));
  // Names start behind the length, which can be filled in only at the end.
  size_t at = 4;
  auto append = [&](const char16_t* name) {
    const std::string ansi = ddm::Ansi(name);
    // Checks the room for the name and its zero before copying, so a failed append leaves both the
    // buffer and the position as they were.
    if (at + ansi.size() + 1 > room) return false;
    std::memcpy(out + at, ansi.c_str(), ansi.size() + 1);
    at += ansi.size() + 1;
    return true;
  };
  // The second condition leaves out an incomplete record at the end: a length of 18 holds one full
  // record at 4, and the one at 12 is not read.
  for (size_t r = 4; r < length && r + 8 <= length; r += 8) {
    const BYTE* record = stored + r;
    // The words at 0, 2 and 4 of the record are used; the last two bytes are not looked at.
    const WORD a = Get16(record), b = Get16(record + 2), flag = Get16(record + 4);
    // A first code of 0 ends the list, whatever the length still allows.
    if (a == 0) break;
    const char16_t* first = PaperNameOf(a);
    // Goes on with the next record, unlike a code of 0.
    if (!first || flag == kNoNameFlag) continue;
    // Remembers where the record's first name begins, so that it can be taken back.
    const size_t start = at;
    // A full item ends the loop, but the names already there stay and are counted below.
    if (!append(first)) break;
    if (const char16_t* second = PaperNameOf(b)) {
      if (!append(second)) break;
    } else if (dropUnpaired) {
      // Moving the position back is enough; the next name or the final length covers the bytes
      // left behind. In the other variant the first name stays alone, so the names cannot be
      // assumed to come in twos.
      at = start;
    }
  }
  // Counts the bytes of the names with their zeros, but not the length field. One record with
  // codes 8 and 9 gives A3 and A4 with a zero each, 6 bytes, and `at` is 10.
  Put32(out, static_cast<DWORD>(at - 4));
  return 1;
}

}  // namespace

// For items that are 2 bytes wide; the stored word is copied unchanged.
int RZCopyWordItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return CopyWord(operation, stored, value, 2);
}

// For items that are 4 bytes wide; the upper half is always zero.
int RZCopyWordAsIntItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return CopyWord(operation, stored, value, 4);
}

// Ignores its own block and takes the value from item 124 in the list, so the row of 124 must come
// first, as it does in the id lists here. A missing item gives 0.
int RZUnit124Item(const char*, DdmItemList* list, int operation, DWORD, BYTE*, int, void* value) {
  if (operation == kCbItemSize) return 4;
  if (operation == kCbStoredSize) return 0;
  if (operation != kCbRead) return 1;
  if (!value || DdmValueRoom(value) < 4) return 0;
  *static_cast<LONG*>(value) = ItemOr(list, 124, 0) & 0xFFFF;
  return 1;
}

int RZCountedTextItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return CountedText(operation, stored, value, true);
}

int RZCountedTextReadItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return CountedText(operation, stored, value, false);
}

int RZPaperPairNamesItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return PaperPairNames(operation, stored, value, false);
}

int RZPaperPairNamesItem2070(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return PaperPairNames(operation, stored, value, true);
}

// Modes 154 and 533 share this callback and the same stored field. Nothing comes before them, so
// no other mode can turn them off.
int RZFinisherModeItem(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return FinisherMode(list, operation, stored, value, 12442, 16538, {}, false);
}

// For a device form with the values 1 and 3 alone: 2 is refused on writing and never returned on
// reading.
int RZFinisherModeItemA(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return FinisherMode(list, operation, stored, value, 12442, 16538, {}, true);
}

// Off whenever item 154 reads as 1, even if its own field is set.
int RZFinisherMode2Item(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return FinisherMode(list, operation, stored, value, 12443, 16539, {154}, false);
}

// Depends on both earlier modes, so its read rows must come after theirs.
int RZFinisherMode3Item(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return FinisherMode(list, operation, stored, value, 12444, 16540, {154, 155}, false);
}

int RZSourceSwapItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation == kCbItemSize) return 4;
  if (operation == kCbStoredSize) return 2;
  if (operation != kCbRead && operation != kCbWrite) return 1;
  Field f{};
  if (!ModeField(stored, value, &f)) return 0;
  // The exchange is its own inverse, so one function serves reading and writing: stored 4 becomes
  // item 14, and item 14 is stored as 4 again. Other values pass through.
  auto swap = [](LONG v) -> LONG { return v == 4 ? 14 : v == 14 ? 4 : v; };
  if (operation == kCbRead) *f.value = swap(Get16(f.at));
  else Put16(f.at, static_cast<WORD>(swap(*f.value)));
  return 1;
}

// Does in code what map E does with pairs, but lets values without a pair through: 3 gives 4, 4
// gives 3, and 7 stays 7. It reads only; a write succeeds and leaves the field to item 140, which
// uses the same offset.
int RZTraySwapItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation == kCbItemSize) return 2;
  if (operation == kCbStoredSize) return 0;
  if (operation != kCbRead) return 1;
  if (!stored || !value || DdmStoredRoom(stored) < 2 || DdmValueRoom(value) < 4) return 0;
  const WORD v = Get16(stored);
  *static_cast<LONG*>(value) = v == 3 ? 4 : v == 4 ? 3 : v;
  return 1;
}

int RZ2070OutputItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  // These two codes are the whole range. Anything else fails in both directions, and on writing
  // the stored field keeps its value.
  static constexpr ModePair kOutputs[] = {{1, 5}, {6, 6}};
  if (operation == kCbItemSize) return 4;
  if (operation == kCbStoredSize) return 2;
  if (operation != kCbRead && operation != kCbWrite) return 1;
  Field f{};
  if (!ModeField(stored, value, &f)) return 0;
  if (operation == kCbRead) return StoredToItem(kOutputs, Get16(f.at), f.value) ? 1 : 0;
  WORD s = 0;
  if (!ItemToStored(kOutputs, *f.value, &s)) return 0;
  Put16(f.at, s);
  return 1;
}

// On or off depends on 4250 alone.
int RZ2070Mode154Item(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return RZ2070Mode(list, operation, stored, value, 4250, false);
}

// Writes its own companion 4251, but on reading needs 4250 as well.
int RZ2070Mode155Item(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return RZ2070Mode(list, operation, stored, value, 4251, true);
}

// The stored word decides the reading, so item 8360 is not consulted there; it is merely kept in
// step on writing.
int RZ2070SwitchItem(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation == kCbItemSize) return 4;
  if (operation == kCbStoredSize) return 2;
  if (operation != kCbRead && operation != kCbWrite) return 1;
  Field f{};
  if (!ModeField(stored, value, &f)) return 0;
  if (operation == kCbRead) {
    *f.value = Get16(f.at) != 0 ? 1 : 0;
    return 1;
  }
  // Reduces any nonzero item to 1, so the field and the companion get the same clean value.
  const LONG on = *f.value != 0 ? 1 : 0;
  Put16(f.at, static_cast<WORD>(on));
  // The row of 8360 follows the write-only rows and stores this value. With the order turned
  // round, the field at 252 would keep the older one.
  SetInt(list, 8360, on);
  return 1;
}

namespace {

// Exists for the sake of its initialiser, which runs during start-up; the value itself is not used
// here.
const bool kRegistered = [] {
  // The function passed on captures nothing, and the table inside it is built when it is called,
  // not when this initialiser runs.
  DeferDriverRegistrations([] {
    struct Reg {
      const catalogue::DriverNameRange* names;
      // Index into the name range, so that the entries of one range can go with different item
      // sets.
      int first;
      LONG itemSet;
      DdmCreator creator;
    };
    using namespace catalogue;
    // A layout can serve several name ranges: kLayoutRZ1420 uses the layout of RZ1340, and
    // kLayoutRZ1610 that of RZ1640. Entries 0 to 3 of kLayoutRZ3740 share one layout but carry the
    // item sets 7 to 10, which is why each has its own row.
    const Reg regs[] = {
        {&kLayoutRZ1170, 0, 7, CreateLayout<CDdmRZ1170Layout>}, {&kLayoutRZ1170, 1, 8, CreateLayout<CDdmRZ1170Layout>},
        {&kLayoutRZ1340, 0, 1, CreateLayout<CDdmRZ1340Layout>}, {&kLayoutRZ1420, 0, 2, CreateLayout<CDdmRZ1340Layout>},
        {&kLayoutRZ1630, 0, 3, CreateLayout<CDdmRZ1630Layout>}, {&kLayoutRZ1640, 0, 5, CreateLayout<CDdmRZ1640Layout>},
        {&kLayoutRZ1610, 0, 6, CreateLayout<CDdmRZ1640Layout>}, {&kLayoutRZ1680, 0, 7, CreateLayout<CDdmRZ1680Layout>},
        {&kLayoutRZ1910, 0, 6, CreateLayout<CDdmRZ1910Layout>}, {&kLayoutRZ2070, 0, 4, CreateLayout<CDdmRZ2070Layout>},
        {&kLayoutRZ3710, 0, 1, CreateLayout<CDdmRZ3710Layout>}, {&kLayoutRZ3710, 1, 2, CreateLayout<CDdmRZ3710Layout>},
        {&kLayoutRZ3710, 2, 3, CreateLayout<CDdmRZ3710Layout>}, {&kLayoutRZ3740, 0, 7, CreateLayout<CDdmRZ3740Layout>},
        {&kLayoutRZ3740, 1, 8, CreateLayout<CDdmRZ3740Layout>}, {&kLayoutRZ3740, 2, 9, CreateLayout<CDdmRZ3740Layout>},
        {&kLayoutRZ3740, 3, 10, CreateLayout<CDdmRZ3740Layout>},
    };
    // The rows differ in names, index, item set and creator; the version and the function that
    // locates the driver data are the same for all of them.
    for (const Reg& r : regs)
      RegisterLayoutDrivers(*r.names, r.first, 1, r.itemSet, Version(1, 0, 0, 0), r.creator,
                            LocateOemLanguageDriverData9x);
  });
  return true;
}();

}  // namespace
