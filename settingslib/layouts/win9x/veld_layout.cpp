#include "settingslib/layouts/win9x/veld_layout.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_fonts.h"
#include "settingslib/ddm/ddm_sys.h"

namespace ddm::layouts {
namespace {

constexpr DdmItemDescriptor kVeldSignature = Desc(kDdmLocPrivate, -1, 256, kDdmClassInt, 150, 2, kStInt16);

constexpr LayoutRow kVeldRows[] = {
    {Desc(kDdmLocPrivate, -1, 256, kDdmClassInt, 150, 2, kStInt16)},
    {PublicItem(7)},
    {PublicItem(19)},
    {PublicItem(8)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(11)},
    {PublicItem(12)},
    {PublicItem(13, VeldSourceItem)},
    {PublicItem(20)},
    {PublicItem(16)},
    {PublicItem(21)},
    {PublicItem(17)},
    {PublicItem(18)},
    {PublicItem(22)},
    {PublicItem(23)},
    {PublicItem(24)},
    {PublicItem(25)},
    {Desc(kDdmLocPrivate, -1, 396, kDdmClassInt, 152, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 397, kDdmClassInt, 154, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 258, kDdmClassInt, 156, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 280, kDdmClassInt, 158, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 384, kDdmClassInt, 160, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 385, kDdmClassInt, 162, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 383, kDdmClassInt, 164, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 386, kDdmClassInt, 166, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 264, kDdmClassInt, 168, 2, kStCallback, VeldOutputItem)},
    {Desc(kDdmLocPrivate, -1, 304, kDdmClassInt, 170, 2, kStCallback, VeldPaperCodeItem)},
    {Desc(kDdmLocPrivate, -1, 309, kDdmClassInt, 172, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 312, kDdmClassInt, 174, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 313, kDdmClassInt, 176, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 398, kDdmClassInt, 178, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 399, kDdmClassPair, 180, 4, kStPair16)},
    {Desc(kDdmLocPrivate, -1, 400, kDdmClassPair, 184, 4, kStPair16)},
    {Desc(kDdmLocPrivate, -1, 401, kDdmClassPair, 188, 4, kStPair16)},
    {Desc(kDdmLocPrivate, -1, 402, kDdmClassPair, 192, 4, kStPair16)},
    {Desc(kDdmLocPrivate, -1, 308, kDdmClassInt, 196, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1025, kDdmClassInt, 198, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1036, kDdmClassInt, 200, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 311, kDdmClassInt, 202, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1024, kDdmClassInt, 204, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 283, kDdmClassInt, 206, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 403, kDdmClassInt, 208, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 282, kDdmClassInt, 210, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 387, kDdmClassInt, 212, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 768, kDdmClassInt, 214, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 335, kDdmClassInt, 216, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 278, kDdmClassInt, 218, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 261, kDdmClassInt, 220, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 317, kDdmClassInt, 222, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 272, kDdmClassInt, 224, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 276, kDdmClassInt, 226, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 321, kDdmClassInt, 228, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 323, kDdmClassInt, 230, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 320, kDdmClassText, 239, 9, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 322, kDdmClassText, 248, 9, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 314, kDdmClassInt, 257, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 315, kDdmClassInt, 259, 2, kStCallback, TenthsItem)},
    {Desc(kDdmLocPrivate, -1, 316, kDdmClassInt, 261, 2, kStCallback, TenthsItem)},
    {Desc(kDdmLocPrivate, -1, 306, kDdmClassInt, 263, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 390, kDdmClassInt, 265, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 336, kDdmClassInt, 267, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1288, kDdmClassInt, 397, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 1285, kDdmClassInt, 397, 2, kStWordBit0 + 2)},
    {Desc(kDdmLocPrivate, -1, 1289, kDdmClassInt, 397, 2, kStWordBit0 + 3)},
    {Desc(kDdmLocPrivate, -1, 1286, kDdmClassInt, 397, 2, kStWordBit0 + 4)},
    {Desc(kDdmLocPrivate, -1, 1287, kDdmClassInt, 397, 2, kStWordBit0 + 5)},
    {Desc(kDdmLocPrivate, -1, 1284, kDdmClassInt, 397, 2, kStWordBit0 + 6)},
    {Desc(kDdmLocPrivate, -1, 1283, kDdmClassInt, 397, 2, kStWordBit0 + 7)},
    {Desc(kDdmLocPrivate, -1, 1291, kDdmClassInt, 397, 2, kStWordBit0 + 8)},
    {Desc(kDdmLocPrivate, -1, 1290, kDdmClassInt, 397, 2, kStWordBit0 + 9)},
    {Desc(kDdmLocPrivate, -1, 1292, kDdmClassInt, 397, 2, kStWordBit0 + 10)},
    {Desc(kDdmLocPrivate, -1, 1282, kDdmClassInt, 397, 2, kStWordBit0 + 11)},
    {Desc(kDdmLocPrivate, -1, 1294, kDdmClassInt, 397, 2, kStWordBit0 + 12)},
    {Desc(kDdmLocPrivate, -1, 1295, kDdmClassInt, 397, 2, kStWordBit0 + 13)},
    {Desc(kDdmLocPrivate, -1, 1293, kDdmClassInt, 397, 2, kStWordBit0 + 14)},
    {Desc(kDdmLocPrivate, -1, 1281, kDdmClassInt, 399, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 259, kDdmClassInt, 401, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 337, kDdmClassQuad, 403, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 339, kDdmClassQuad, 411, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 341, kDdmClassQuad, 419, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 343, kDdmClassQuad, 435, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 345, kDdmClassQuad, 443, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 347, kDdmClassQuad, 475, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 349, kDdmClassQuad, 467, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 351, kDdmClassQuad, 491, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 353, kDdmClassQuad, 483, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 355, kDdmClassQuad, 459, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 357, kDdmClassQuad, 515, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 359, kDdmClassQuad, 523, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 361, kDdmClassQuad, 539, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 363, kDdmClassQuad, 531, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 365, kDdmClassQuad, 427, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 367, kDdmClassQuad, 451, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 369, kDdmClassQuad, 499, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 371, kDdmClassQuad, 507, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 373, kDdmClassQuad, 547, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 375, kDdmClassQuad, 555, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 377, kDdmClassQuad, 563, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 379, kDdmClassQuad, 571, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 381, kDdmClassQuad, 579, 8, kStQuad16)},
    {Desc(kDdmLocPrivate, -1, 334, kDdmClassInt, 587, 24, kStCallback, VeldFontNameItem)},
    {Desc(kDdmLocPrivate, -1, 274, kDdmClassInt, 611, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 265, kDdmClassInt, 613, 2, kStCallback, VeldFlagBitItem)},
    {Desc(kDdmLocPrivate, -1, 277, kDdmClassInt, 613, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 279, kDdmClassInt, 613, 2, kStWordBit0 + 2)},
    {Desc(kDdmLocPrivate, -1, 404, kDdmClassInt, 613, 2, kStWordBit0 + 3)},
    {Desc(kDdmLocPrivate, -1, 281, kDdmClassInt, 613, 2, kStWordBit0 + 4)},
    {Desc(kDdmLocPrivate, -1, 287, kDdmClassInt, 613, 2, kStWordBit0 + 5)},
    {Desc(kDdmLocPrivate, -1, 273, kDdmClassInt, 615, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 310, kDdmClassInt, 617, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 263, kDdmClassInt, 619, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 771, kDdmClassText, 621, 32, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 769, kDdmClassInt, 653, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 770, kDdmClassInt, 655, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 774, kDdmClassText, 657, 32, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 772, kDdmClassInt, 689, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 773, kDdmClassInt, 691, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 777, kDdmClassText, 693, 32, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 775, kDdmClassInt, 725, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 776, kDdmClassInt, 727, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 780, kDdmClassText, 729, 32, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 778, kDdmClassInt, 761, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 779, kDdmClassInt, 763, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 783, kDdmClassText, 765, 32, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 781, kDdmClassInt, 797, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 782, kDdmClassInt, 799, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 268, kDdmClassInt, 801, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 331, kDdmClassInt, 803, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 405, kDdmClassInt, 805, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 406, kDdmClassInt, 807, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 269, kDdmClassInt, 809, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 284, kDdmClassInt, 811, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 332, kDdmClassInt, 813, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 271, kDdmClassInt, 815, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 407, kDdmClassInt, 817, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1280, kDdmClassInt, 819, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 333, kDdmClassInt, 821, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 408, kDdmClassInt, 885, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 1030, kDdmClassInt, 887, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1031, kDdmClassText, 889, 32, kStCallback, VeldNameItem)},
    {Desc(kDdmLocPrivate, -1, 285, kDdmClassInt, 921, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1033, kDdmClassInt, 923, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1034, kDdmClassInt, 925, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 409, kDdmClassInt, 927, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 1035, kDdmClassInt, 929, 2, kStInt16)},
    {Desc(kDdmLocBlock, 3, 1538, kDdmClassBlock, 0, 4, kStUInt8)},
    {Desc(kDdmLocBlock, 2, 1539, kDdmClassBlock, 0, -1, kStCallback, CopyCountedBlockItem)},
};

constexpr LayoutRow kVeldFaxRows[] = {
    {Desc(kDdmLocBlock, 1, 328, kDdmClassInt, 310, 2, kStInt16)},
    {Desc(kDdmLocBlock, 1, 329, kDdmClassInt, 312, 2, kStInt16)},
    {Desc(kDdmLocBlock, 1, 330, kDdmClassInt, 322, 2, kStInt16)},
    {Desc(kDdmLocBlock, 1, 1536, kDdmClassText, 1077, 260, kStAnsi)},
    {Desc(kDdmLocBlock, 1, 324, kDdmClassText, 1337, 29, kStAnsi)},
    {Desc(kDdmLocBlock, 1, 325, kDdmClassText, 1366, 209, kStAnsi)},
    {Desc(kDdmLocBlock, 1, 326, kDdmClassText, 1575, 31, kStAnsi)},
    {Desc(kDdmLocBlock, 1, 327, kDdmClassText, 1606, 31, kStAnsi)},
    {Desc(kDdmLocBlock, 1, 1296, kDdmClassText, 1637, 6, kStAnsi)},
    {Desc(kDdmLocBlock, 1, 1298, kDdmClassText, 1643, 6, kStAnsi)},
    {Desc(kDdmLocBlock, 1, 1297, kDdmClassInt, 1649, 2, kStInt16)},
    {Desc(kDdmLocBlock, 1, 1299, kDdmClassInt, 1651, 2, kStInt16)},
    {Desc(kDdmLocBlock, 1, 1300, kDdmClassInt, 1653, 2, kStInt16)},
};

}  // namespace

const LayoutTable kVeldTable{PackedRows<kVeldRows>(), &kVeldSignature, false, nullptr};
const LayoutTable kVeldFaxTable{PackedRows<kVeldFaxRows>(), &kVeldSignature, false, &kVeldTable};

}  // namespace ddm::layouts

using namespace ddm::layouts;

namespace {

LONG Signed16(const BYTE* p) { return static_cast<SHORT>(Get16(p)); }

struct PaperRow {
  LONG code, width, height;
};
constexpr PaperRow kVeldPapers[] = {{0, 0, 0},         {8, 2970, 4200},   {9, 2100, 2970},   {11, 1480, 2100},
                                    {70, 1050, 1480},  {12, 2570, 3640},  {13, 1820, 2570},  {88, 1280, 1820},
                                    {257, 1000, 1480}, {17, 2794, 4318},  {1, 2159, 2794},   {14, 2159, 3302},
                                    {5, 2159, 3556},   {6, 1397, 2159},   {263, 2970, 9000}};

constexpr size_t kFontFieldSize = 24;
constexpr size_t kNameFieldSize = 32;

// The font names of the font field, in the ANSI code page of the machine.
struct FontRow {
  const char16_t* name;
  LONG number;
};
constexpr FontRow kVeldFonts[] = {{u"明朝", 0}, {u"ｺﾞｼｯｸ", 1}};

// A plain signed 16-bit field for the item callbacks below.
int Plain16(int operation, BYTE* stored, void* value) {
  switch (operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead:
      if (!Fits(stored, 2, value, 4)) return 0;
      *static_cast<LONG*>(value) = Signed16(stored);
      return 1;
    case kCbWrite:
      if (!Fits(stored, 2, value, 4)) return 0;
      Put16(stored, static_cast<WORD>(*static_cast<const LONG*>(value)));
      return 1;
    default:
      return 1;
  }
}

}  // namespace

int VeldSourceItem(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  int r = Plain16(operation, stored, value);
  if (operation == kCbRead && r) AddIntIfAbsent(list, 307, *static_cast<LONG*>(value));
  return r;
}

int VeldOutputItem(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  int r = Plain16(operation, stored, value);
  if (operation == kCbRead && r) {
    LONG v = *static_cast<LONG*>(value);
    AddIntIfAbsent(list, 411, v == 2 || v == 3 ? 1 : 0);
  }
  return r;
}

int VeldPaperCodeItem(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  int r = Plain16(operation, stored, value);
  if (operation != kCbRead || !r) return r;
  const LONG code = *static_cast<LONG*>(value);
  const auto row = std::find_if(std::begin(kVeldPapers), std::end(kVeldPapers),
                                [&](const PaperRow& p) { return p.code == code; });
  if (row == std::end(kVeldPapers)) return 0;
  if (list && !list->Find(305)) {
    const LONG pair[2] = {row->width, row->height};
    list->Append(305, kDdmClassPair, pair, sizeof pair);
  }
  return 1;
}

int TenthsItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  switch (operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead:
      if (!Fits(stored, 2, value, 4)) return 0;
      *static_cast<LONG*>(value) = Signed16(stored) * 10;
      return 1;
    case kCbWrite:
      if (!Fits(stored, 2, value, 4)) return 0;
      Put16(stored, static_cast<WORD>(*static_cast<const LONG*>(value) / 10));
      return 1;
    default:
      return 1;
  }
}

int VeldFontNameItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation == kCbItemSize) return 4;
  if (operation == kCbStoredSize) return static_cast<int>(kFontFieldSize);
  if (operation != kCbRead && operation != kCbWrite) return 1;
  if (!Fits(stored, kFontFieldSize, value, 4)) return 0;
  LONG* item = static_cast<LONG*>(value);
  if (operation == kCbRead) {
    const std::string field(reinterpret_cast<const char*>(stored),
                            strnlen(reinterpret_cast<const char*>(stored), kFontFieldSize));
    for (const FontRow& f : kVeldFonts)
      if (field == ddm::Ansi(f.name)) {
        *item = f.number;
        return 1;
      }
    return 0;
  }
  for (const FontRow& f : kVeldFonts)
    if (f.number == *item) {
      // The name and its zero; the bytes after them stay.
      const std::string name = ddm::Ansi(f.name);
      const size_t n = std::min(name.size(), kFontFieldSize - 1);
      std::memcpy(stored, name.data(), n);
      stored[n] = 0;
      return 1;
    }
  return 0;
}

int VeldFlagBitItem(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation == kCbItemSize) return 4;
  if (operation == kCbStoredSize) return 2;
  if (operation != kCbRead && operation != kCbWrite) return 1;
  if (!Fits(stored, 1, value, 4)) return 0;
  LONG* item = static_cast<LONG*>(value);
  if (operation == kCbRead) {
    *item = stored[0] & 1;
    if (*item) {
      if (!FindInt(list, 411, nullptr)) return 0;
      SetInt(list, 411, 1);
    }
    return 1;
  }
  stored[0] = static_cast<BYTE>(*item == 1 ? (stored[0] | 1) : (stored[0] & ~1));
  return 1;
}

int VeldNameItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation == kCbItemSize) return static_cast<int>(kNameFieldSize);
  if (operation == kCbStoredSize) return static_cast<int>(kNameFieldSize);
  if (operation != kCbRead && operation != kCbWrite) return 1;
  if (!stored || !value || DdmStoredRoom(stored) < kNameFieldSize || DdmValueRoom(value) == 0) return 0;
  const size_t valueRoom = DdmValueRoom(value);
  if (operation == kCbRead) {
    // The text and its zero within the item's bytes.
    const size_t n = std::min(strnlen(reinterpret_cast<const char*>(stored), kNameFieldSize), valueRoom - 1);
    std::memcpy(value, stored, n);
    static_cast<char*>(value)[n] = 0;
    return 1;
  }
  // At most 31 characters and a zero, the bytes after them left as they were; an empty text keeps the stored
  // name.
  const size_t n = strnlen(static_cast<const char*>(value), std::min(valueRoom, kNameFieldSize - 1));
  if (n == 0) return 1;
  std::memcpy(stored, value, n);
  stored[n] = 0;
  return 1;
}

int CopyCountedBlockItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  switch (operation) {
    case kCbItemSize:
      return stored && DdmStoredRoom(stored) >= 4 ? static_cast<int>(Get32(stored)) : 0;
    case kCbStoredSize:
      return value && DdmValueRoom(value) >= 4 ? static_cast<int>(Get32(static_cast<const BYTE*>(value)) & 0xFFFF) : 0;
    case kCbRead: {
      if (!Fits(stored, 4, value, 0)) return 0;
      // As many bytes as the length word says, within the block and the item.
      const size_t n = std::min<size_t>({Get32(stored), DdmStoredRoom(stored), DdmValueRoom(value)});
      std::memcpy(value, stored, n);
      return 1;
    }
    case kCbWrite: {
      if (!Fits(stored, 0, value, 4)) return 0;
      // Never beyond the block as it was loaded.
      const size_t n = std::min<size_t>(
          {Get32(static_cast<const BYTE*>(value)) & 0xFFFF, DdmValueRoom(value), DdmStoredRoom(stored)});
      std::memcpy(stored, value, n);
      return 1;
    }
    default:
      return 1;
  }
}

namespace {

const char kSubstSuffix[] = "_J";

bool NeedsSuffix(const char* substitute) {
  return std::strcmp(substitute, "CS Courier") == 0 || std::strcmp(substitute, "CS Times") == 0 ||
         std::strcmp(substitute, "CS Triumvirate") == 0;
}

struct Key {
  HKEY h = nullptr;
  ~Key() {
    if (h) RegCloseKey(h);
  }
};

int ReadFontSubstKey(int operation, DdmDataLocation* l, DdmDataBlock* b) {
  const bool fill = operation == 1;
  if (fill && (!b || b->buffer.size() < 4)) return 0;
  size_t size = 4;
  size_t offset = 4;
  if (fill) Put32(b->buffer.data(), 4);
  Key key;
  if (RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &key.h) != ERROR_SUCCESS) {
    l->size = static_cast<int>(size);
    return 1;
  }
  DWORD count = 0, longestName = 0, longestData = 0;
  if (RegQueryInfoKeyA(key.h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                       &longestData, nullptr, nullptr) != ERROR_SUCCESS) {
    l->size = static_cast<int>(size);
    return 0;
  }
  std::vector<char> name(longestName + 2, 0);
  std::vector<BYTE> data(longestData + 2, 0);
  int result = 1;
  for (DWORD i = 0;; ++i) {
    DWORD nameLen = longestName + 1, dataLen = longestData + 1, type = 0;
    std::fill(data.begin(), data.end(), 0);
    LONG rc = RegEnumValueA(key.h, i, name.data(), &nameLen, nullptr, &type, data.data(), &dataLen);
    if (rc == ERROR_NO_MORE_ITEMS) break;
    if (rc != ERROR_SUCCESS) {
      result = 0;
      break;
    }
    // The data's own zero is counted in its length.
    const size_t text = strnlen(reinterpret_cast<const char*>(data.data()), dataLen) + 1;
    size += nameLen + 1 + text;
    if (fill) {
      // A key that grew since it was sized is cut at the block's end.
      if (offset + nameLen + 1 + text + 1 > b->size) {
        result = 0;
        break;
      }
      std::memcpy(b->buffer.data() + offset, name.data(), nameLen);
      b->buffer[offset + nameLen] = 0;
      offset += nameLen + 1;
      std::memcpy(b->buffer.data() + offset, data.data(), text - 1);
      b->buffer[offset + text - 1] = 0;
      offset += text;
      Put32(b->buffer.data(), static_cast<DWORD>(offset));
    }
  }
  size += 1;
  if (fill && offset < b->size) {
    b->buffer[offset] = 0;
    offset += 1;
    Put32(b->buffer.data(), static_cast<DWORD>(offset));
  }
  l->size = static_cast<int>(size);
  return result;
}

int WriteFontSubstKey(DdmDataLocation* l, DdmDataBlock* b) {
  if (l->keyPath.empty()) return 1;
  // A save answers success only when every write was made.
  const LONG deleted = RegDeleteKeyA(l->root, l->keyPath.c_str());
  if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND) return 0;
  if (!b) return 1;
  const size_t blockSize = std::min<size_t>(b->size, b->buffer.size());
  if (blockSize <= 4) return 1;
  Key key;
  if (RegCreateKeyExA(l->root, l->keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr, &key.h, nullptr) != ERROR_SUCCESS)
    return 0;
  // The list's length word bounds it within the block.
  const size_t end = std::clamp<size_t>(Get32(b->buffer.data()), 4, blockSize);
  const char* base = reinterpret_cast<const char*>(b->buffer.data());
  std::vector<BYTE> list;
  size_t at = 4;
  while (end - at > 1) {
    const size_t nameLen = strnlen(base + at, end - at);
    if (nameLen == 0 || at + nameLen + 1 >= end) break;
    const char* name = base + at;
    at += nameLen + 1;
    const size_t subLen = strnlen(base + at, end - at);
    std::string substitute(base + at, subLen);
    at = std::min(end, at + subLen + 1);
    list.insert(list.end(), name, name + nameLen + 1);
    if (NeedsSuffix(substitute.c_str())) substitute += kSubstSuffix;
    list.insert(list.end(), substitute.c_str(), substitute.c_str() + substitute.size() + 1);
  }
  list.push_back(0);
  CFontSubstTable table(l->valueName, list.data(), list.size(), false);
  size_t packedSize = 0;
  const BYTE* packed = table.Pack(&packedSize);
  if (!packed || packedSize == 0) return 1;
  const char* p = reinterpret_cast<const char*>(packed);
  size_t pos = 0;
  while (packedSize - pos > 1) {
    const size_t nameLen = strnlen(p + pos, packedSize - pos);
    if (nameLen == 0 || pos + nameLen + 1 >= packedSize) break;
    std::string name(p + pos, nameLen);
    pos += nameLen + 1;
    const size_t subLen = strnlen(p + pos, packedSize - pos);
    std::string substitute(p + pos, subLen);
    pos = std::min(packedSize, pos + subLen + 1);
    if (substitute.size() >= 2 && substitute.compare(substitute.size() - 2, 2, kSubstSuffix) == 0)
      substitute.resize(substitute.size() - 2);
    if (RegSetValueExA(key.h, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(substitute.c_str()),
                       static_cast<DWORD>(substitute.size() + 1)) != ERROR_SUCCESS)
      return 0;
  }
  return 1;
}

}  // namespace

int AccessFontSubstKey(int operation, DdmDataLocation* location, DdmDataBlock* block) {
  if (!location) return 0;
  if (operation == 0 || operation == 1) return ReadFontSubstKey(operation, location, block);
  if (operation == 2) return WriteFontSubstKey(location, block);
  return 0;
}

int VeldLocationCallback(const char* printerName, void*, void*, DWORD, DdmDataLocation* location) {
  if (!location) return 0;
  const std::string printer = printerName ? printerName : "";
  switch (location->number) {
    case 1:
    case 3:
      location->kind = kDdmKindPrinterData;
      location->root = HKEY_LOCAL_MACHINE;
      location->keyPath = printer;
      location->valueName = location->number == 1 ? "FAX" : "PrivateEnv";
      location->saveCode = 4;
      return 1;
    case 2:
      location->kind = kDdmKindCustom;
      location->root = HKEY_LOCAL_MACHINE;
      location->keyPath = "System\\CurrentControlSet\\Control\\Print\\Printers\\" + printer + "\\PrinterDriverData\\sub";
      location->valueName = printer;
      location->readerWriter = AccessFontSubstKey;
      return 1;
    default:
      return 0;
  }
}

namespace {

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    constexpr DWORD kVersion = Version(6, 86, 0, 0);
    RegisterLayoutDrivers(catalogue::kLayoutVeldPrint, 0, catalogue::kLayoutVeldPrint.count, 1, kVersion,
                          CreateLayout<CDdmVeldLayout>, VeldLocationCallback);
    RegisterLayoutDrivers(catalogue::kLayoutVeldFax, 0, catalogue::kLayoutVeldFax.count, 1, kVersion,
                          CreateLayout<CDdmVeldFaxLayout>, VeldLocationCallback);
  });
  return true;
}();

}  // namespace
