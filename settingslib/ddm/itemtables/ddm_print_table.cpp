// The print table of the driver-module drivers: 799 access IDs, run by run; after each run the item sets
// named by END skip every later row.
#include <cstring>
#include <iterator>
#include <string>

#include "settingslib/ddm/callbacks/ddm_callback_util.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_9x.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/itemtables/ddm_item_rows.h"
#include "settingslib/ddm/itemtables/ddm_item_tables.h"

namespace {

using ddmtab::Row;
using ddmtab::TableRow;

// Each macro fills the TableRow members that its kind does not use; the kind selects the case in
// RunPrintItemTable that interprets the rest.
#define I(id) TableRow{id, Row::Int, 0, 0, nullptr}
#define T(id, n) TableRow{id, Row::Text, n, 0, nullptr}
#define LF(id) TableRow{id, Row::Font, 0, 0, nullptr}
// The size n belongs to the text `id`; the write-only text `wo` gets a fixed 13 bytes in
// AccessPair.
#define PAIR(id, n, wo) TableRow{id, Row::Pair, n, wo, nullptr}
// An END row has no access ID. Its sets have passed the rows above it and get none below, so a new
// row reaches each set that has not stopped further up. Set 5 passes "1, 2" and "3", takes 0x426
// and stops at "4, 5, 7, 8"; set 6 goes on to the next END.
#define END(sets) TableRow{0, Row::End, 0, 0, sets}
#define ITEM6(id) TableRow{id, Row::Item6, 0, 0, nullptr}
#define PAPER(id) TableRow{id, Row::Paper, 0, 0, nullptr}
#define NT_TEXT(id, n) TableRow{id, Row::NtText, n, 0, nullptr}
// Here n is an index into kGuards, not a size. The table uses 0 to 3, one row each, and 3 (row
// 0x186) comes before 2 (row 0x125).
#define GUARD(id, n) TableRow{id, Row::Guard, n, 0, nullptr}
// The sets here name exceptions, not an end: they lose the row below major version 6 and the walk
// goes on.
#define ROW108(id) TableRow{id, Row::Row108, 0, 0, "619-624, 630, 631, 635, 636"}
#define MAP_A(id) TableRow{id, Row::MapA, 0, 0, nullptr}
#define WOW64(id) TableRow{id, Row::Wow64, 0, 0, nullptr}
#define FONT_TABLE(id) TableRow{id, Row::FontTable, 0, 0, nullptr}
#define MARGINS(id) TableRow{id, Row::Margins, 0, 0, nullptr}
// Uses the sets as ROW108 does, with the version test turned round: sets 106 and 107 lose the row
// from major version 6 on.
#define ROW1FA(id) TableRow{id, Row::Row1FA, 0, 0, "106, 107"}
#define SP_INFO(id) TableRow{id, Row::SpInfo, 0, 0, nullptr}
// The three IDs of these rows return further down as plain integers (0x3C5 right after the END of
// set 47, 0x3C8 and 0x3CA later). A matching model in a set that gets that far accesses them
// twice, one in set 47 only here.
#define L(id) TableRow{id, Row::LowModel, 0, 0, nullptr}
// Sets 41 to 45, 55 and 74 stop right after this text row; later sets meet its ID 0x1013 again as
// an integer.
#define M_TEXT(id) TableRow{id, Row::TextModel, 0, 0, nullptr}

// clang-format off
constexpr TableRow kPrintTable[] = {
    I(0x411), ITEM6(0x6), I(0x7), PAPER(0x8), I(0x9), I(0xA), I(0xB), I(0xC), I(0xD), I(0xE), I(0x14), I(0xF),
    I(0x10), I(0x15), I(0x11), I(0x12), NT_TEXT(0x13, 32), GUARD(0x16, 0), GUARD(0x17, 1), I(0x18), I(0x19),
    I(0x101), I(0x1C1), I(0x1C2), I(0x1C3), I(0x1C4), I(0x1C5), I(0x1C6), I(0x1C7), I(0x1C8), I(0x1C9),
    I(0x1CA), I(0x1CB), I(0x1CC), I(0x1CD), I(0x1CE), I(0x1CF), I(0x1D0), I(0x1D1), I(0x1D2), I(0x1D3),
    I(0x1D4), I(0x1D5), I(0x1D6), I(0x1D7), I(0x1D8), I(0x1D9), I(0x1DA), I(0x1DB), I(0x1DC), I(0x1DD),
    I(0x1DE), I(0x1DF), I(0x1E0), I(0x1E1), I(0x1E2), I(0x1E3), I(0x1E4), I(0x1E5), I(0x1E6), I(0x1E7),
    I(0x1E8), I(0x1E9), I(0x1EA), I(0x1EB), I(0x1EC), I(0x1ED), I(0x1EE), I(0x1EF), I(0x106), I(0x107),
    ROW108(0x108), I(0x109), I(0x10A), I(0x184), I(0x10B), I(0x10C), I(0x10D), I(0x185), I(0x10E), I(0x10F),
    GUARD(0x186, 3), I(0x110), I(0x111), I(0x112), I(0x113), I(0x114), I(0x115), I(0x116), I(0x117), I(0x118),
    I(0x119), I(0x11A), I(0x11B), I(0x11C), I(0x11D), I(0x187), I(0x188), I(0x189), I(0x18A), I(0x18B),
    I(0x18C), I(0x18D), I(0x18E), I(0x18F), I(0x190), I(0x191), I(0x192), I(0x193), I(0x11E), I(0x11F),
    I(0x120), T(0x121, 128), T(0x122, 128), I(0x123), I(0x124), GUARD(0x125, 2), I(0x126), I(0x127), I(0x128),
    T(0x129, 32), T(0x12B, 64), I(0x12C), I(0x12D), I(0x12E), I(0x12F), LF(0x130), I(0x140), I(0x141),
    I(0x142), I(0x143), I(0x144), I(0x145), I(0x146), I(0x147), I(0x148), T(0x149, 48), I(0x14A), I(0x14B),
    I(0x14C), I(0x14D), I(0x14E), I(0x14F), I(0x150), T(0x151, 128), T(0x152, 8), I(0x153), T(0x154, 8),
    I(0x155), I(0x159), I(0x15A), T(0x15B, 24), I(0x15C), I(0x15D), I(0x15E), I(0x15F), I(0x160), I(0x161),
    I(0x162), I(0x163), I(0x164), I(0x167), I(0x174), I(0x16A), I(0x16B), I(0x168), I(0x169), I(0x16D),
    I(0x16E), I(0x16F), I(0x170), I(0x171), I(0x172), I(0x173), T(0x166, 31), I(0x175), I(0x194), I(0x195),
    I(0x196), I(0x197), I(0x198), I(0x199), I(0x19A), I(0x19B), I(0x19C), I(0x19D), I(0x19E), I(0x19F),
    I(0x1A0), I(0x1A1), I(0x1A2), I(0x1A3), I(0x1A4), I(0x1A5), I(0x1A6), I(0x1A7), I(0x1A8), I(0x1A9),
    I(0x1AA), I(0x1AB), I(0x1AC), I(0x1AD), I(0x1AE), I(0x1AF), I(0x1B0), I(0x1B1), I(0x1B2), T(0x176, 128),
    T(0x177, 128), I(0x17E), I(0x17F), I(0x180), I(0x181), I(0x182), I(0x183), T(0x1B3, 4), T(0x1B4, 4),
    I(0x1B5), I(0x1B6), I(0x1B8), I(0x1B9), I(0x1BA), I(0x220), I(0x221), I(0x222), I(0x223), I(0x224),
    I(0x301), I(0x302), I(0x303), I(0x304), I(0x305), I(0x306), I(0x307), I(0x308), I(0x309), I(0x30A),
    I(0x30B), I(0x30C), I(0x30D), I(0x30E), I(0x312), I(0x313), I(0x314), I(0x315), I(0x316), I(0x317),
    I(0x318), MAP_A(0x407), T(0x401, 33), WOW64(0x402), I(0x403), I(0x404), I(0x405), I(0x406), I(0x501),
    I(0x408), T(0x40A, 5), I(0x40B), I(0x40C), I(0x40D), I(0x40E), I(0x40F), I(0x51C), I(0x410), T(0x409, 25),
    I(0x412), I(0x41A), T(0x41B, 129), T(0x41C, 13), I(0x41D), T(0x41E, 33), I(0x41F), I(0x53D), I(0x53E),
    I(0x53F), I(0x540), I(0x541), I(0x542), I(0x543), I(0x544), I(0x545), I(0x546), I(0x547), I(0x548),
    I(0x549), I(0x54A), I(0x54B), I(0x54C), I(0x54D), I(0x54E), I(0x54F), I(0x550), I(0x551), I(0x552),
    I(0x553), I(0x554), I(0x555), I(0x556), I(0x557), I(0x558), I(0x559), I(0x55A), I(0x55B), I(0x55C),
    I(0x55D), I(0x55E), I(0x55F), I(0x560), I(0x561), I(0x562), I(0x563), I(0x564), I(0x565), I(0x566),
    I(0x567), I(0x568), I(0x569), I(0x56A), I(0x56B), I(0x56C), I(0x56D), I(0x56E), I(0x56F), I(0x570),
    I(0x571), I(0x572), I(0x573), I(0x574), I(0x575), I(0x576), I(0x577), I(0x578), I(0x579), I(0x57A),
    I(0x57B), I(0x57C), I(0x57D), I(0x57E), I(0x57F), I(0x580), I(0x581), I(0x582), I(0x583), I(0x584),
    I(0x585), I(0x586), I(0x587), I(0x660), I(0x661), I(0x662), I(0x663), I(0x664), I(0x665), I(0x666),
    I(0x667), I(0x668), I(0x669), I(0x66A), I(0x66B), I(0x66C), I(0x66D), I(0x66E), I(0x51F), I(0x520),
    I(0x521), I(0x522), I(0x523), I(0x524), I(0x525), I(0x526), I(0x527), I(0x528), I(0x529), I(0x52A),
    I(0x52B), I(0x52C), I(0x52D), I(0x52E), I(0x52F), I(0x530), I(0x531), I(0x532), T(0x533, 15), T(0x534, 15),
    T(0x535, 15), T(0x536, 15), T(0x537, 15), T(0x538, 15), T(0x539, 15), T(0x53A, 15), T(0x53B, 15),
    T(0x53C, 15), I(0x592), T(0x593, 22), T(0x588, 25), T(0x589, 25), T(0x58A, 25), T(0x58B, 25), T(0x58C, 25),
    T(0x58D, 25), T(0x58E, 25), T(0x58F, 25), T(0x590, 25), T(0x591, 25), T(0x67E, 25), T(0x67F, 25),
    T(0x680, 25), T(0x681, 25), T(0x682, 25), T(0x683, 25), T(0x684, 25), T(0x685, 25), T(0x686, 25),
    T(0x687, 25), FONT_TABLE(0xC000), MARGINS(0xC001), T(0x420, 13), I(0x1BB), I(0x421), I(0x381), I(0x382),
    I(0x383), I(0x384), I(0x385), I(0x386), I(0x387), I(0x388), I(0x389), I(0x38A), I(0x38B), I(0x38C),
    I(0x38D), I(0x38E), I(0x38F), I(0x390), I(0x391), I(0x392), I(0x393), I(0x394), I(0x395), I(0x396),
    I(0x397), I(0x398), I(0x399), I(0x39A), I(0x39B), I(0x39C), I(0x39D), I(0x39E), I(0x39F), I(0x3A0),
    END("1, 2"),
    I(0x156), I(0x157), I(0x158), I(0x1F0), I(0x1F1), I(0x1F2), I(0x1BC), I(0x1BD), I(0x1BE), I(0x1BF),
    I(0x1001), I(0x1002), I(0x1003), I(0x319), I(0x31A), I(0x422), I(0x423), I(0x424), I(0x425), I(0x594),
    END("3"),
    I(0x426),
    END("4, 5, 7, 8"),
    I(0x596), I(0x597), I(0x598), I(0x599), I(0x59A), I(0x59B), I(0x59C), I(0x59D), I(0x59E), I(0x59F),
    I(0x600), I(0x601), I(0x602), I(0x603), I(0x604), I(0x605), I(0x606), I(0x607), I(0x608), I(0x609),
    T(0x60A, 15), T(0x60B, 15), T(0x60C, 15), T(0x60D, 15), T(0x60E, 15), T(0x60F, 15), T(0x610, 15),
    T(0x611, 15), T(0x612, 15), T(0x613, 15), I(0x1004), I(0x1005), I(0x1006), I(0x1007), I(0x1008), I(0x1009),
    I(0x100A), I(0x100B), I(0x100C), I(0x1F4), I(0x1F5), I(0x1F6), I(0x1F7), I(0x1F3), I(0x225), I(0x226),
    T(0x227, 0), I(0x31B), I(0x31C), I(0x321), I(0x322), I(0x323), PAIR(0x427, 17, 0x9001),
    PAIR(0x428, 17, 0x9002), PAIR(0x429, 17, 0x9003), I(0x595), I(0x42A),
    END("6"),
    I(0x100E), I(0x1F8), I(0x42B), I(0x42C), I(0x42D), T(0x42E, 33), T(0x42F, 33), I(0x430), I(0x431),
    I(0x432), I(0x433), I(0x434), I(0x435), T(0x436, 33), T(0x438, 33), MAP_A(0x43A), T(0x43B, 25),
    T(0x43C, 25), I(0x43F), T(0x440, 13), I(0x324), I(0x325), I(0x326), PAIR(0x228, 29, 0x9005),
    PAIR(0x437, 17, 0x9004), PAIR(0x43D, 17, 0x9006), PAIR(0x43E, 17, 0x9007), PAIR(0x441, 17, 0x9008),
    I(0x31D),
    END("9"),
    I(0x327), I(0x100F), ROW1FA(0x1FA),
    END("11"),
    I(0x31E),
    END("10, 12, 13"),
    I(0x1F9),
    END("14"),
    I(0x31F), I(0x1FB),
    END("15"),
    I(0x229),
    END("16, 17, 18, 19"),
    I(0x1FC),
    END("20"),
    I(0x1010),
    END("21"),
    I(0x328), I(0x329),
    END("22, 23, 28"),
    I(0x200),
    END("24"),
    I(0x32A),
    END("25, 26, 27, 53"),
    I(0x1FD), I(0x1FE), I(0x1FF), I(0x3C1), I(0x22A), I(0x320), I(0x442), I(0x443), I(0x444), I(0x445),
    I(0x446), I(0x447), I(0x448),
    END("29"),
    I(0x449), I(0x44A), I(0x44B), I(0x44C), I(0x44D), I(0x44E), L(0x3CA), L(0x3C5), L(0x3C8),
    END("47"),
    I(0x44F), I(0x450), I(0x22B), I(0x22C), I(0x3C2), I(0x3C3), I(0x3C4), I(0x3C5), I(0x3C6), I(0x451),
    I(0x452), T(0x614, 0),
    END("30, 31, 33, 34, 35"),
    I(0x453),
    END("32, 36, 37"),
    I(0x3C7), I(0x3C8),
    END("38"),
    I(0x1012), I(0x1011), I(0x454), I(0x51D), I(0x3C9), I(0x32B), I(0x32C), I(0x32D), I(0x32E), I(0x32F),
    I(0x330), I(0x331), I(0x332), I(0x333), I(0x334), I(0x335), I(0x336),
    END("39, 40, 46, 122, 123"),
    M_TEXT(0x1013),
    END("41, 42, 43, 44, 45, 55, 74"),
    T(0x22D, 0), I(0x337), I(0x3CA), I(0x3CB), T(0x688, 0), I(0x689), I(0x1013), I(0x1014), I(0x1015),
    I(0x1016), I(0x338),
    END("48, 49, 50, 51, 52, 54, 65"),
    I(0x23D), I(0x23E), I(0x23F), I(0x240), I(0x241), I(0x242),
    END("77"),
    I(0x1019), I(0x101C), I(0x101A), I(0x1018), I(0x1017), I(0x101B), SP_INFO(0xC004),
    END("56"),
    I(0x231), I(0x232), I(0x233), I(0x234), I(0x235),
    END("62, 63, 64"),
    I(0x3CC),
    END("57, 58, 59, 60, 61"),
    I(0x236), I(0x237),
    END("66, 67, 68, 69, 70, 72"),
    I(0x33C), I(0x33D), I(0x3CD), I(0x3CE), I(0x3CF), I(0x3D0), I(0x101D), I(0x101E), I(0x101F), I(0x1020),
    I(0x1021),
    END("71"),
    I(0x239), I(0x23B), I(0x33E), I(0x33F), I(0x3D1), I(0x3D2), I(0x3D3), I(0x68A),
    END("73, 75, 76, 78, 79, 80, 81, 82, 83, 84"),
    I(0x2001), I(0x2002), I(0x2003), I(0x2004), I(0x2005), I(0x2006), I(0x2007), I(0x2008), I(0x2009),
    I(0x200A), I(0x200B), I(0x200C), I(0x200D), I(0x200E), I(0x200F), I(0x2010), I(0x2011), I(0x2012),
    I(0x2013), I(0x2014), I(0x2015), I(0x2016), I(0x2017), I(0x2018), I(0x2019), I(0x201A), I(0x201B),
    I(0x201C), I(0x201D), I(0x201E), I(0x201F), I(0x2020), I(0x2021), I(0x2022), I(0x2025), I(0x2026),
    I(0x2027), I(0x2501), I(0x2502), I(0x2503), I(0x2504), I(0x2505), I(0x2506), I(0x2507), I(0x2508),
    I(0x2509), I(0x250A), I(0x250B), I(0x250C),
    END("301, 302, 303"),
    I(0x2028), I(0x2029),
    END("636"),
    I(0x250D), I(0x250E), T(0x250F, 0), I(0x2510),
    END("305, 306, 307, 308, 309, 310"),
    I(0x202A), I(0x202B), I(0x2032),
    END("304, 311, 312, 337, 342, 344, 634"),
    I(0x2035),
    END("321, 322, 326, 345, 346"),
    I(0x2513),
    END("313, 314, 331"),
    I(0x2512), I(0x2030), I(0x2031),
    END("315, 316"),
    I(0x251D), T(0x2033, 64), T(0x2034, 32), I(0x2036), I(0x2037), I(0x2038), I(0x2039), I(0x203A), I(0x203B),
    I(0x203C), I(0x203D), I(0x203E), I(0x203F), I(0x2040), I(0x2041), I(0x2042), I(0x2043), I(0x2044),
    I(0x2045), I(0x2046), I(0x2047), I(0x2048), I(0x2049), I(0x204A), I(0x204B), I(0x204C), I(0x204D),
    I(0x204E), I(0x204F), I(0x2050), I(0x2051), I(0x2052),
    END("318, 327"),
    T(0x45D, 65), T(0x45E, 65), T(0x45F, 65), I(0x2055), I(0x340),
    END("325, 328, 330, 334, 336, 339, 341, 627, 629, 631, 633"),
    I(0x243), I(0x244),
    END("107, 112, 113, 114, 115, 117, 118, 119, 120, 121, 125"),
    I(0x251E),
    END("106, 108, 109, 110, 116, 320, 324, 329, 332, 333, 335, 338, 340, 343, 625, 626, 628, 630, 632, 635, 639, 640"),
    I(0x2056),
    END("323, 619"),
    I(0x1024),
    END("124, 347"),
    I(0x1023),
    END("349, 638"),
    I(0x1025), I(0x1026), I(0x342), I(0x3DB), I(0x1027), I(0x1028), I(0x1029), I(0x343),
    END("348"),
    I(0x2057),
    END("637"),
    I(0x3DC),
    END("111, 319, 350, 351"),
};
// clang-format on

#undef I
#undef T
#undef LF
#undef PAIR
#undef END
#undef ITEM6
#undef PAPER
#undef NT_TEXT
#undef GUARD
#undef ROW108
#undef MAP_A
#undef WOW64
#undef FONT_TABLE
#undef MARGINS
#undef ROW1FA
#undef SP_INFO
#undef L
#undef M_TEXT

// The second members run through 0 to 7 once each, but 0 is the first member of three pairs (with
// 0, 5 and 6). A lookup by second member is therefore unique, while one by first member 0 depends
// on the order of the pairs.
constexpr DdmValuePair kMapA[] = {{2, 2}, {0, 0}, {1, 1}, {0, 5}, {3, 3}, {4, 4}, {0, 6}, {7, 7}};
// PaperRow passes this array with a literal count of 1, so a second pair needs that number raised
// too; ItemTableMapB takes its count from the array.
constexpr DdmValuePair kMapB[] = {{64, 66}};

// Indexed by the n of the GUARD rows, so the table fixes the order: 0 for 0x16, 1 for 0x17, 2 for
// 0x125 and 3 for 0x186.
constexpr DdmItemCallback7 kGuards[] = {CopyUnlessNt4Value, CopyUnlessNt4Item22, CopyShortUnlessNt4Value,
                                        CopyShortUnlessNt4Item293};

// False without a list or when ItemInt does not yield item 0x411, so the model rows then drop out
// of the walk. The table's first row is 0x411, well before the model rows. Only the low 16 bits
// count: 0x10524 matches as 0x524, which is 1316.
bool IsModel(const DdmItemList* list, bool (*match)(WORD)) {
  LONG model = 0;
  return list && ddmcb::ItemInt(list, 0x411, &model) && match(static_cast<WORD>(model));
}

std::string TextOf(const DdmItemList* list, DWORD id) {
  std::string s;
  ddmcb::ItemText(list, id, &s);
  return s;
}

// Picks the converter by item set first, and by system only for sets up to 300. Sets 301 to 600
// use ConvertPaperByForm6 and those above 600 ConvertPaperByForm2 on both systems. The order of
// the first two tests matters, since a set above 600 is also above 300.
DdmItemDescriptor PaperRow(const CDdmDllAdapter* data, DWORD id) {
  int set = data->itemSet();
  if (set > 600) return ddmtab::ModuleInt(id, ConvertPaperByForm2);
  if (set > 300) return ddmtab::ModuleInt(id, ConvertPaperByForm6);
  if (!data->IsNt()) return ddmtab::ModuleInt(id, CopyPaperSize16);
  // Map B goes along only for major version 4; other Windows NT versions use the same converter
  // without a map.
  if (data->osVersion().dwMajorVersion == 4) return ddmtab::ModuleInt(id, ConvertPaperByForm, kMapB, 1);
  return ddmtab::ModuleInt(id, ConvertPaperByForm);
}

// Rows 0x6 and 0x7 see bit 16 of item 6 set on Windows NT and clear on Windows 9x.
void AdjustItem6(const CDdmDllAdapter* data, DdmItemList* list) {
  // Changes the list value in place before row 0x6 is accessed, so a write passes on the adjusted
  // number. Without a list or the item there is nothing to adjust.
  DdmItemValue* v = list ? FindItemValue(list, 6) : nullptr;
  // The value is little-endian, so bit 16 is bit 0 of byte 2 and a shorter value does not have it.
  // On Windows NT 0x00000005 becomes 0x00010005, and Windows 9x turns the second into the first.
  if (!v || v->bytes.size() < 3) return;
  if (data->IsNt())
    v->bytes[2] |= 1;
  else
    v->bytes[2] &= static_cast<BYTE>(~1);
}

// Treats two text rows as one choice. A write prefers the row that has text, the write-only one
// first; reading and registering run both.
int AccessPair(CDdmDllAdapter* data, int accessType, DdmItemList* list, const TableRow& r) {
  DdmItemDescriptor text = ddmtab::ModuleText(r.id, r.size);
  DdmItemDescriptor writeOnly = ddmtab::ModuleText(r.other, 13, kDdmClassWriteOnlyText);
  // The & runs both rows even when one fails; && would leave the second one out after a failure of
  // the first.
  if (accessType != kDdmAccessWrite)
    return ddmtab::Access(data, accessType, list, text) & ddmtab::Access(data, accessType, list, writeOnly);
  // A filled write-only text wins even if the plain text is filled too, and the plain row is then
  // not written.
  if (!TextOf(list, r.other).empty()) return ddmtab::Access(data, accessType, list, writeOnly);
  if (!TextOf(list, r.id).empty()) return ddmtab::Access(data, accessType, list, text);
  // Both texts are empty here, so both rows are written and neither is preferred.
  return ddmtab::Access(data, accessType, list, text) & ddmtab::Access(data, accessType, list, writeOnly);
}

}  // namespace

const DdmValuePair* ItemTableMapA(LONG* count) {
  *count = static_cast<LONG>(std::size(kMapA));
  return kMapA;
}

const DdmValuePair* ItemTableMapB(LONG* count) {
  *count = static_cast<LONG>(std::size(kMapB));
  return kMapB;
}

// Walks kPrintTable from top to bottom until an END names the item set, then hands over to the
// table of the base class. Returns 0 at once without a data object or when the signature check
// fails; otherwise 1 only if the rows and the base table all succeeded.
int RunPrintItemTable(CDdmDllAdapter* data, int accessType, DdmItemList* list, int clear) {
  using namespace ddmtab;
  if (!data || !BeginWalk(data, accessType, list, clear)) return 0;
  const bool nt = data->IsNt();
  const DWORD major = data->osVersion().dwMajorVersion;
  const int set = data->itemSet();
  int result = 1;
  // Gathers the results without stopping: one failed row makes the final result 0, but the later
  // rows still run.
  auto access = [&](const DdmItemDescriptor& d) { result &= Access(data, accessType, list, d); };
  for (const TableRow& r : kPrintTable) {
    switch (r.kind) {
      case Row::End:
        // Naming CDdmDataBase calls that class's own version, not an override in the adapter. The
        // end of the function makes the same call, so both ways out of the walk run the base
        // table.
        if (InItemSets(set, r.sets)) return result & data->CDdmDataBase::RunItemTable(accessType, list, clear);
        break;
      case Row::Int:
        access(ModuleInt(r.id));
        break;
      case Row::Text:
        access(ModuleText(r.id, r.size));
        break;
      case Row::Font:
        access(DdmItemDescriptor{0, kDdmLocModule, -1, r.id, kDdmClassFont, r.id, 0, kStLogFont, nullptr, 0, {}});
        break;
      case Row::Pair:
        result &= AccessPair(data, accessType, list, r);
        break;
      case Row::Item6:
        AdjustItem6(data, list);
        access(ModuleInt(r.id));
        break;
      case Row::Paper:
        access(PaperRow(data, r.id));
        break;
      case Row::NtText:
        if (nt) access(ModuleText(r.id, r.size));
        break;
      case Row::Guard:
        // Only Windows NT uses the guard; Windows 9x takes the same ID as a plain integer.
        access(nt ? ModuleInt(r.id, kGuards[r.size]) : ModuleInt(r.id));
        break;
      case Row::Row108:
      case Row::Row1FA:
        // Both kinds skip the row only when version and item set match: set 619 loses 0x108 on
        // major version 5 but has it on 6, while set 106 loses 0x1FA on 6 but has it on 5.
        if (r.kind == Row::Row108 ? !(major < 6 && InItemSets(set, r.sets)) : !(major > 5 && InItemSets(set, r.sets)))
          access(ModuleInt(r.id));
        break;
      case Row::MapA:
        // The empty callback makes ModuleInt keep the storage type kStInt32, so map A goes along
        // with a plain integer.
        access(nt ? ModuleInt(r.id) : ModuleInt(r.id, {}, kMapA, static_cast<LONG>(std::size(kMapA))));
        break;
      case Row::Wow64:
        access(ModuleInt(r.id, GuardUserPaperWow64));
        break;
      case Row::FontTable:
        // Only sets up to 300 on Windows 9x copy block 4 as it is; the other combinations go
        // through the text converter.
        access(LocationRow(r.id, 4, kDdmClassBlock,
                           set <= 300 && !nt ? DdmItemCallback(CopyBlockBySize) : DdmItemCallback(ConvertMultiStringToAnsi)));
        break;
      case Row::Margins:
        // The block changes along with the converter: sets up to 300 use block 5, sets 301 to 600
        // use block 1500, and sets above 600 have no 0xC001 row.
        if (set <= 300)
          access(LocationRow(r.id, 5, kDdmClassBlock, nt ? DdmItemCallback(ConvertPaperMargins) : DdmItemCallback(CopyMarginBlock9x)));
        else if (set <= 600)
          access(LocationRow(r.id, 1500, kDdmClassBlock, ConvertMarginRecords6));
        break;
      case Row::SpInfo:
        // Sets above 300 do get as far as this row, since their END rows come later, so the test
        // on the set is what keeps them out.
        if (nt && set < 300) access(LocationRow(r.id, 1000, kDdmClassBlock, ConvertSpInfo));
        break;
      case Row::LowModel:
        if (IsModel(list, [](WORD m) { return m == 1316 || m == 1317; })) access(ModuleInt(r.id));
        break;
      case Row::TextModel:
        if (IsModel(list, [](WORD m) { return (m >= 842 && m <= 847) || (m >= 858 && m <= 863); }))
          access(ModuleText(r.id, 0));
        break;
    }
  }
  // Reached only by an item set that none of the END rows names, for example 85; such a set has
  // gone through the whole table.
  return result & data->CDdmDataBase::RunItemTable(accessType, list, clear);
}
