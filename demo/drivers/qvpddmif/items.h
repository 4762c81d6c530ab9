// The settings items that the data-manager module of the Morbeth 7000 PS driver keeps, by module access id:
// integers, texts with their field sizes (terminator included), the watermark font and the write-only password
// entries. Values not listed under kIntDefaults or kTextDefaults start at 0 or the empty text.
#pragma once

#include <cstdint>
#include <iterator>

namespace qvpddmif {

struct IdRange {
  uint16_t first, last;
};

struct IntDefault {
  uint16_t id;
  int32_t value;
};

struct TextField {
  uint16_t id;
  uint16_t size;
};

struct TextDefault {
  uint16_t id;
  const char* value;  // ASCII
};

// A write-only password entry and the text item that holds its stored form.
struct PasswordEntry {
  uint16_t id;
  uint16_t storedForm;
};

inline constexpr IdRange kIntItems[] = {
    {6, 18},      {20, 25},     {257, 257},   {262, 288},   {291, 296},   {300, 303},   {320, 328},
    {330, 336},   {339, 339},   {341, 346},   {348, 356},   {359, 363},   {365, 373},   {376, 377},
    {379, 434},   {437, 438},   {440, 447},   {449, 512},   {514, 514},   {516, 516},   {520, 524},
    {527, 532},   {534, 535},   {544, 550},   {553, 556},   {558, 559},   {561, 567},   {569, 569},
    {571, 571},   {573, 578},   {769, 824},   {828, 831},   {897, 928},   {961, 979},   {1026, 1032},
    {1035, 1044}, {1046, 1046}, {1048, 1050}, {1053, 1053}, {1055, 1055}, {1057, 1062}, {1066, 1069},
    {1072, 1077}, {1081, 1082}, {1087, 1087}, {1090, 1108}, {1281, 1281}, {1308, 1330}, {1341, 1415},
    {1426, 1426}, {1428, 1439}, {1536, 1545}, {1632, 1646}, {1673, 1674}, {4097, 4108}, {4110, 4129},
    {8193, 8226}, {8229, 8235}, {8242, 8242}, {9473, 9486}, {9488, 9488},
};

inline constexpr int32_t kDpi = 600;

inline constexpr IntDefault kIntDefaults[] = {
    {6, 0x10000},                // device-mode flags: Windows NT
    {7, 1},                      // orientation: portrait
    {8, 9},                      // paper size: A4
    {12, 1},                     // copies
    {13, 7},                     // paper source: automatic
    {14, kDpi * 65537},          // resolution, both axes
    {15, 2},                     // colour
    {16, 1},                     // duplex: off
    {20, kDpi},                  // x resolution
    {21, kDpi},                  // y resolution
    {262, 267},                  // output paper size: same as the paper size
    {263, 100},                  // scale, percent
    {265, 7},                    // paper source: automatic
    {271, 264},
    {293, 2},                    // N-up order
    {295, 1},
    {407, 1},                    // front cover tray: tray 1
    {408, 1},                    // back cover tray: tray 1
    {409, 1},                    // insert-sheet tray: tray 1
    {775, 1},                    // duplex unit installed
    {797, 1},                    // fax unit installed
    {805, 1},                    // tray module: tray 2
    {1041, 0x1741},              // model code
    {1068, 1},
    {1069, 1},
    {4102, 48},
};

inline constexpr TextField kTextItems[] = {
    {19, 32},     {289, 128},   {290, 128},   {297, 32},    {299, 64},    {329, 48},    {337, 128},
    {338, 8},     {340, 8},     {347, 24},    {358, 31},    {374, 128},   {375, 128},   {378, 128},
    {435, 4},     {436, 4},     {515, 129},   {517, 41},    {518, 83},    {519, 261},   {525, 5},
    {526, 29},    {533, 5},     {536, 60},    {537, 21},    {538, 21},    {539, 41},    {540, 41},
    {541, 209},   {542, 31},    {543, 31},    {551, 256},   {552, 29},    {557, 256},   {560, 256},
    {1025, 33},   {1033, 25},   {1034, 5},    {1045, 6},    {1047, 6},    {1051, 129},  {1052, 13},
    {1054, 33},   {1056, 13},   {1063, 17},   {1064, 17},   {1065, 17},   {1070, 33},   {1071, 33},
    {1078, 33},   {1079, 17},   {1080, 33},   {1083, 25},   {1084, 25},   {1085, 17},   {1086, 17},
    {1088, 13},   {1089, 17},   {1331, 15},   {1332, 15},   {1333, 15},   {1334, 15},   {1335, 15},
    {1336, 15},   {1337, 15},   {1338, 15},   {1339, 15},   {1340, 15},   {1416, 25},   {1417, 25},
    {1418, 25},   {1419, 25},   {1420, 25},   {1421, 25},   {1422, 25},   {1423, 25},   {1424, 25},
    {1425, 25},   {1427, 22},   {1546, 15},   {1547, 15},   {1548, 15},   {1549, 15},   {1550, 15},
    {1551, 15},   {1552, 15},   {1553, 15},   {1554, 15},   {1555, 15},   {1556, 256},  {1662, 25},
    {1663, 25},   {1664, 25},   {1665, 25},   {1666, 25},   {1667, 25},   {1668, 25},   {1669, 25},
    {1670, 25},   {1671, 25},   {1672, 256},  {9487, 256},
};

inline constexpr TextDefault kTextDefaults[] = {
    {19, "A4"},  // form name
};

inline constexpr uint16_t kFontItems[] = {304};  // watermark font

inline constexpr uint16_t kPasswordSize = 13;
inline constexpr PasswordEntry kPasswordItems[] = {
    {0x9001, 1063}, {0x9002, 1064}, {0x9003, 1065}, {0x9004, 1079},
    {0x9005, 552},  {0x9006, 1085}, {0x9007, 1086}, {0x9008, 1089},
};

static_assert(std::size(kTextItems) == 102);
static_assert(std::size(kPasswordItems) == 8);

}  // namespace qvpddmif
