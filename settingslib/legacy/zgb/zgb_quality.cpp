/*
 * Turns one quality code into a set of writes to the work copy of the device mode. Each variant
 * names a constant table and which of its two quality modes applies; Dispatch picks the variant
 * from the driver type and system, while the numbered setters fix it. Apply finds the code's row
 * and sends it through Walk twice, first to test that the private fields fit, then to write them,
 * so a code that is refused leaves the work copy unchanged. The `nt` flag selects the field layout
 * and a few differences between the generations.
 */
#include "settingslib/legacy/zgb/zgb_quality.h"

#include <span>

#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_value_support.h"

using namespace zgbval;

namespace {

// The tables use int64_t so that this marker stays apart from 32-bit data: 0xE6E6E6E6 is a
// positive number here, and even 0xFFFFFFFF would not compare equal to -1.
constexpr int64_t kNo = -1;  // the variant does not write the field

// An object field's values for text, graphics and images.
struct Obj {
  // A default Obj, written {} in the tables, leaves the field alone for the three object classes.
  // That differs from A(0), which writes zeros.
  int64_t text = kNo, graph = kNo, image = kNo;
};
// One value for the three classes: A(2) gives {2, 2, 2}. T is the form for classes that differ.
constexpr Obj A(int64_t v) { return {v, v, v}; }
constexpr Obj T(int64_t text, int64_t graph, int64_t image) { return {text, graph, image}; }

// One quality code of a table. `qm` holds the quality mode of the table's two variants (kNo: the variant
// does not serve the code); variants 1 and 9 keep model 7's mode of variant 1 in the second place.
struct Row {
  // Each code appears once within a table. Apply's search does not stop at the first match, so a
  // second row with the same code and a served mode would take over.
  int code;
  // Both places need an explicit value in a new row. An omitted one would become 0, which is a
  // valid mode, and not kNo.
  int64_t qm[2];
  // Goes to the private resolution field and also to dmPrintQuality and dmYResolution. It has no
  // kNo default, so a row has to state it.
  int64_t res;
  // Fields a row does not name stay kNo and keep what the work copy holds. No row sets both g7 and
  // g7b, or both g8 and g8b.
  int64_t g1 = kNo, g2 = kNo, g3 = kNo, g3b = kNo, g4 = kNo, g5 = kNo, g6 = kNo;
  int64_t g7 = kNo, g8 = kNo, g9 = kNo, g10 = kNo, g7b = kNo, g8b = kNo;
  // Positions 0 to 8 stand for O1 to O9, the same order as kObjects. A {} in the middle of a row's
  // list keeps the later fields in their places, as in {A(2), {}, A(1)}, which skips O2.
  Obj o[9] = {};
  // Only kType2 and kType3 give a value; with the other tables dmICMMethod keeps its current
  // setting.
  int64_t icm = kNo;  // dmICMMethod
  // Takes effect only when the first colour word is 0. 'A' sets dmColor and that word to 2, 'B'
  // sets dmColor alone, and 0 leaves both as they are.
  char colour = 0;    // 'A' or 'B': the colour fields for ColorMode Auto
};
// Values for O7, the 32-bit object field; a 16-bit field would not hold them.
constexpr int64_t k4D = 0x4D4D4D4D, kE6 = 0xE6E6E6E6;
constexpr Obj k112 = T(1, 1, 2);

// Variants 1 (first mode; the second for model 7) and 9 (first mode).
constexpr Row kType1[] = {
    {.code = 1, .qm = {0, 0}, .res = 600, .g1 = 3, .g3 = 1, .g6 = 0, .o = {A(2), {}, A(1)}},
    {.code = 4, .qm = {4, 2}, .res = 300, .g1 = 3, .g3 = 1, .g6 = 0, .o = {A(2), {}, A(1)}},
    {.code = 9, .qm = {1, 1}, .res = 600, .g1 = 1, .g3 = 0, .g6 = 0, .o = {A(1), {}, A(1)}},
    {.code = 10, .qm = {3, 1}, .res = 300, .g1 = 3, .g3 = 1, .g6 = 0, .o = {A(1), {}, A(1)}},
    {.code = 12, .qm = {2, 2}, .res = 1200, .g1 = 1, .g3 = 0, .g6 = 0, .o = {A(3), {}, A(1)}},
    {.code = 17, .qm = {5, 3}, .res = 600, .g1 = 3, .g3 = 1, .g6 = 1, .g7 = 848, .g8 = 848, .g9 = 848, .g10 = 848,
     .o = {A(2), {}, A(1), {}, {}, A(70), A(k4D)}},
    {.code = 19, .qm = {6, 4}, .res = 300, .g1 = 3, .g3 = 0, .g6 = 0, .o = {A(2), {}, A(4)}},
};

// Variants 2 and 3.
constexpr Row kType2[] = {
    {.code = 1, .qm = {0, 0}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(1), A(1), A(1), A(1), T(1, 1, 2)}, .icm = 1},
    {.code = 3, .qm = {13, 12}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(1), A(1), A(1), A(1), T(7, 7, 2)}, .icm = 1},
    {.code = 4, .qm = {9, 8}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(2), T(5, 5, 1), T(3, 3, 1), T(2, 2, 3), A(0)}, .icm = 1},
    {.code = 7, .qm = {10, 9}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(1), A(5), A(4), T(2, 2, 3), A(0)}, .icm = 1, .colour = 'A'},
    {.code = 9, .qm = {1, 1}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(5, 5, 6)}, .icm = 1},
    {.code = 10, .qm = {2, 2}, .res = 300, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(1), A(1), A(1), A(1), T(1, 1, 2)}, .icm = 1},
    {.code = 11, .qm = {3, 3}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(3, 3, 4)}, .icm = 1},
    {.code = 12, .qm = {4, 4}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(3, 3, 4)}, .icm = 1},
    {.code = 13, .qm = {5, 5}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 3, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(3, 3, 8)}, .icm = 1, .colour = 'A'},
    {.code = 14, .qm = {6, 6}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(3, 3, 9)}, .icm = 1, .colour = 'A'},
    {.code = 15, .qm = {7, 7}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(5, 5, 6)}, .icm = 1},
    {.code = 16, .qm = {8, kNo}, .res = 600, .g1 = 1, .g2 = 0, .g3 = 0, .g4 = 1, .g5 = 0, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(3, 3, 4)}, .icm = 2},
    {.code = 17, .qm = {11, 10}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 1, .g7 = 848,
     .g8 = 848, .g9 = 848, .g10 = 848, .o = {A(1), A(1), A(1), A(1), T(1, 1, 2), A(70), A(kE6)}, .icm = 1},
    {.code = 18, .qm = {12, 11}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(3, 3, 10)}, .icm = 1, .colour = 'A'},
};

// Variants 4 and 5.
constexpr Row kType3[] = {
    {.code = 1, .qm = {0, 0}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(1), A(1), A(1), A(1), T(1, 1, 2)}, .icm = 1},
    {.code = 2, .qm = {6, 6}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {T(1, 1, 3), T(5, 5, 1), T(5, 5, 1), T(2, 2, 1), T(0, 0, 4)}, .icm = 1, .colour = 'A'},
    {.code = 4, .qm = {7, 7}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(2), A(5), T(3, 3, 2), T(2, 2, 3), A(0)}, .icm = 1},
    {.code = 7, .qm = {9, 8}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(1), A(5), A(4), T(2, 2, 3), A(0)}, .icm = 1, .colour = 'A'},
    {.code = 9, .qm = {1, 1}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(1), T(5, 5, 1), T(2, 2, 1), T(2, 2, 3), A(0)}, .icm = 1},
    {.code = 10, .qm = {2, 2}, .res = 300, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(1), A(1), A(1), A(1), T(1, 1, 2)}, .icm = 1},
    {.code = 11, .qm = {3, 3}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(1), T(5, 5, 1), T(2, 2, 1), T(2, 2, 3), A(0)}, .icm = 1},
    {.code = 12, .qm = {4, 4}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(3, 3, 4)}, .icm = 1},
    {.code = 13, .qm = {5, 5}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 3, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(3, 3, 8)}, .icm = 1, .colour = 'A'},
    {.code = 16, .qm = {8, kNo}, .res = 600, .g1 = 1, .g2 = 0, .g3 = 0, .g4 = 1, .g5 = 0, .g6 = 0,
     .o = {A(3), A(1), A(1), A(1), T(3, 3, 4)}, .icm = 2},
    {.code = 17, .qm = {10, 9}, .res = 600, .g1 = 3, .g2 = 1, .g3 = 1, .g4 = 0, .g5 = 0, .g6 = 1, .g7 = 640,
     .g8 = 640, .g9 = 640, .g10 = 640, .o = {A(1), A(1), A(1), A(1), T(1, 1, 2)}, .icm = 1},
    {.code = 20, .qm = {12, 11}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {T(1, 1, 4), T(5, 5, 1), T(2, 2, 1), T(2, 2, 3), A(0)}, .icm = 1},
    {.code = 21, .qm = {11, 10}, .res = 600, .g1 = 1, .g2 = 1, .g3 = 0, .g4 = 0, .g5 = 0, .g6 = 0,
     .o = {T(1, 1, 3), A(5), A(4), T(2, 2, 3), A(0)}, .icm = 1, .colour = 'A'},
};

// Variants 6 and 7 (object fields O1, O4 to O9).
#define ZGB_O5(o1, o4, o5, o6, o7, o9) .o = {o1, {}, {}, o4, o5, A(o6), A(o7), A(100), o9}
// ZGB_O5 leaves O2 and O3 unwritten, fixes O8 at 100 and gives O6 and O7 one value for the three
// classes. Code 16 exists only in the second mode, where it takes quality mode 6; that is why
// codes 23 and 24 are 6 and 7 for variant 6 but 7 and 8 for variant 7.
constexpr Row kType5[] = {
    {.code = 1, .qm = {0, 0}, .res = 300, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 1,
     ZGB_O5(k112, k112, k112, 100, 0, k112)},
    {.code = 3, .qm = {5, 5}, .res = 600, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 2,
     ZGB_O5(k112, k112, T(10, 10, 11), 100, 0, k112)},
    {.code = 4, .qm = {3, 3}, .res = 300, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 1,
     ZGB_O5(A(3), T(3, 3, 4), T(4, 4, 5), 100, 0, A(3))},
    {.code = 9, .qm = {1, 1}, .res = 600, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 2,
     ZGB_O5(k112, k112, k112, 100, 0, k112)},
    {.code = 16, .qm = {kNo, 6}, .res = 600, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 1, .g6 = 0, .g7b = 3, .g8b = 2,
     ZGB_O5(k112, k112, k112, 100, 0, k112), .colour = 'B'},
    {.code = 17, .qm = {4, 4}, .res = 300, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 0, .g6 = 1, .g7b = 3, .g8b = 1,
     ZGB_O5(k112, k112, k112, 70, kE6, T(4, 1, 2))},
    {.code = 22, .qm = {2, 2}, .res = 600, .g1 = 4, .g3 = 1, .g3b = 1, .g4 = 0, .g6 = 0, .g7b = 1, .g8b = 1,
     ZGB_O5(A(8), A(4), T(7, 7, 8), 100, 0, A(6))},
    {.code = 23, .qm = {6, 7}, .res = 300, .g1 = 3, .g3 = 0, .g3b = 2, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 1,
     ZGB_O5(k112, k112, k112, 100, 0, k112)},
    {.code = 24, .qm = {7, 8}, .res = 600, .g1 = 3, .g3 = 0, .g3b = 2, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 2,
     ZGB_O5(k112, k112, k112, 100, 0, k112)},
};

// Variant 8.
constexpr Row kType6[] = {
    {.code = 1, .qm = {1, kNo}, .res = 300, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 2,
     ZGB_O5(k112, k112, k112, 100, 0, k112)},
    {.code = 3, .qm = {5, kNo}, .res = 600, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 2,
     ZGB_O5(T(5, 1, 2), T(5, 1, 2), T(10, 10, 11), 100, 0, T(5, 1, 2))},
    {.code = 4, .qm = {3, kNo}, .res = 300, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 1,
     ZGB_O5(A(3), T(3, 3, 4), T(4, 4, 5), 100, 0, A(3))},
    {.code = 7, .qm = {4, kNo}, .res = 600, .g1 = 3, .g3 = 0, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 2,
     ZGB_O5(T(4, 1, 2), T(4, 1, 2), T(7, 7, 8), 100, 0, T(4, 1, 2)), .colour = 'A'},
    {.code = 10, .qm = {0, kNo}, .res = 300, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 1,
     ZGB_O5(k112, k112, k112, 100, 0, k112)},
    {.code = 11, .qm = {2, kNo}, .res = 600, .g1 = 3, .g3 = 0, .g3b = 2, .g4 = 0, .g6 = 0, .g7b = 2, .g8b = 2,
     ZGB_O5(T(7, 1, 2), T(7, 1, 2), A(2), 100, 0, T(7, 1, 2))},
    {.code = 16, .qm = {8, kNo}, .res = 600, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 1, .g6 = 0, .g7b = 3, .g8b = 2,
     ZGB_O5(k112, k112, k112, 100, 0, k112), .colour = 'B'},
    {.code = 17, .qm = {7, kNo}, .res = 300, .g1 = 3, .g3 = 0, .g3b = 1, .g4 = 0, .g6 = 1, .g7b = 3, .g8b = 1,
     ZGB_O5(k112, k112, k112, 100, 0, T(4, 1, 2))},
    {.code = 18, .qm = {6, kNo}, .res = 600, .g1 = 3, .g3 = 0, .g4 = 0, .g6 = 0, .g7b = 3, .g8b = 2,
     ZGB_O5(T(6, 1, 2), T(6, 1, 2), T(13, 13, 14), 100, 0, T(6, 1, 2))},
};
#undef ZGB_O5

// The private fields of the quality set.
struct Globals {
  // kGlobals fills these by position, so a change of order here must be repeated there. Fields of
  // the same type would otherwise swap without a compile error.
  Field qm, res, g1, g2, g3, g3b, g4, g5, g6, g7, g8, g9, g10, g7b, g8b;
};
// Each entry pairs the NT accessor with the Windows 95 one; Of(field, nt) picks the side. The
// order is that of the Globals members, with g3b directly after g3 and g7b and g8b at the end.
const Globals kGlobals{
    Word(NT40GetDmField0x96Zgb2, W95GetDmField0x5EZgb2),        Word(NT40GetDmField0x36CZgb2, W95GetDmField0x1F6Zgb2),
    Word(NT40GetDmField0x36AZgb2, W95GetDmField0x1F4Zgb2),      Word(NT40GetDmField0x368Zgb2, W95GetDmField0x1F2Zgb2),
    Word(NT40GetDmField0x370Zgb2, W95GetDmField0x1FAZgb2),      Word(NT40GetDmField0x372Zgb2, W95GetDmField0x1FAFor201Zgb2),
    Word(NT40GetDmField0x378Zgb2, W95GetDmField0x202Zgb2),      Word(NT40GetDmField0x384Zgb2, W95GetDmField0x20EZgb2),
    Word(NT40GetDmField0x386Zgb2, W95GetDmField0x210Zgb2),      Word(NT40GetDmField0x388Zgb2, W95GetDmField0x212Zgb2),
    Word(NT40GetDmField0x38AZgb2, W95GetDmField0x214Zgb2),      Word(NT40GetDmField0x38CZgb2, W95GetDmField0x216Zgb2),
    Word(NT40GetDmField0x38EZgb2, W95GetDmField0x218Zgb2),      Word(NT40GetDmField0x388For201Zgb2, W95GetDmField0x210For201Zgb2),
    Word(NT40GetDmField0x38AFor201Zgb2, W95GetDmField0x212For201Zgb2),
};
// O1 to O9 for text, graphics and images; O7 is 32-bit.
const Field kObjects[9][3] = {
    {Word(NT40GetDmField0x390Zgb2, W95GetDmField0x21AZgb2), Word(NT40GetDmField0x3A4Zgb2, W95GetDmField0x22EZgb2),
     Word(NT40GetDmField0x3B8Zgb2, W95GetDmField0x242Zgb2)},
    {Word(NT40GetDmField0x392Zgb2, W95GetDmField0x21CZgb2), Word(NT40GetDmField0x3A6Zgb2, W95GetDmField0x230Zgb2),
     Word(NT40GetDmField0x3BAZgb2, W95GetDmField0x244Zgb2)},
    {Word(NT40GetDmField0x394Zgb2, W95GetDmField0x21EZgb2), Word(NT40GetDmField0x3A8Zgb2, W95GetDmField0x232Zgb2),
     Word(NT40GetDmField0x3BCZgb2, W95GetDmField0x246Zgb2)},
    {Word(NT40GetDmField0x396Zgb2, W95GetDmField0x220Zgb2), Word(NT40GetDmField0x3AAZgb2, W95GetDmField0x234Zgb2),
     Word(NT40GetDmField0x3BEZgb2, W95GetDmField0x248Zgb2)},
    {Word(NT40GetDmField0x39CZgb2, W95GetDmField0x226Zgb2), Word(NT40GetDmField0x3B0Zgb2, W95GetDmField0x23AZgb2),
     Word(NT40GetDmField0x3C4Zgb2, W95GetDmField0x24EZgb2)},
    {Word(NT40GetDmField0x39EZgb2, W95GetDmField0x228Zgb2), Word(NT40GetDmField0x3B2Zgb2, W95GetDmField0x23CZgb2),
     Word(NT40GetDmField0x3C6Zgb2, W95GetDmField0x250Zgb2)},
    {Long(NT40GetDmField0x3A0Zgb2, W95GetDmField0x22AZgb2), Long(NT40GetDmField0x3B4Zgb2, W95GetDmField0x23EZgb2),
     Long(NT40GetDmField0x3C8Zgb2, W95GetDmField0x252Zgb2)},
    {Word(NT40GetDmField0x39CFor201Zgb2, W95GetDmField0x224Zgb2),
     Word(NT40GetDmField0x39CFor201n2Zgb2, W95GetDmField0x236Zgb2),
     Word(NT40GetDmField0x3C0Zgb2, W95GetDmField0x248For201Zgb2)},
    {Word(NT40GetDmField0x39EFor201Zgb2, W95GetDmField0x226For201Zgb2),
     Word(NT40GetDmField0x3B0For201Zgb2, W95GetDmField0x238Zgb2), Word(NT40GetDmField0x3C2Zgb2, W95GetDmField0x24AZgb2)},
};
// Only read here, as four bytes: 1 selects text, 2 graphics and 4 images. It decides which columns
// of kObjects are written.
const Field kObjectMask = Long(NT40GetDmAdjustObjectLightnessAt0xA0Zgb2, W95GetDmAdjustObjectLightnessAt0x64Zgb2);
// Both a condition and a target: the colour step runs only while this word is 0, and an 'A' row
// then replaces the 0 with 2.
const Field kColorWord1 = Word(NT40GetDmField0x90Zgb2, W95GetDmField0x58Zgb2);

// Filters out kNo before the narrowing to DWORD, which would otherwise turn the marker into
// 0xFFFFFFFF and store it.
void Write(LegacyPrinterHandle* h, const Field& f, bool nt, int64_t v) {
  if (v != kNo) PutField(h, f, nt, static_cast<DWORD>(v));
}

// One variant: its table, which of the table's two modes it writes, and its own differences.
struct Variant {
  std::span<const Row> rows;
  // Index into Row::qm. It selects the quality mode and, through kNo, the codes that are served;
  // the other values of a row are shared by both modes.
  int mode;            // 0 or 1
  // The shared table does hold O3 values, A(1) in each row, but Walk passes over them for this
  // variant.
  bool noO3 = false;   // variant 9
  // Code 19 has resolution 300 in the table but 600 on Windows 95. Code 12 writes 3 to O1, except
  // on NT with a single object class selected, where it writes 1.
  bool type1 = false;  // variants 1 and 9: the generations differ for codes 12 and 19
  // Code 13 carries icm 1 in the table; with this flag dmICMMethod is left alone on Windows 95 but
  // still written on NT.
  bool keepIcmFor13On95 = false;  // variant 5
};

// Calls `put` with each private field the row writes and its value, in the order they are written; `colour`
// runs where the colour words are settled. The object fields follow the object mask the work copy holds.
template <typename Put, typename Colour>
void Walk(LegacyPrinterHandle* h, int code, const Variant& v, const Row& row, bool nt, int mode, Put put,
          Colour colour) {
  // Apply calls this with the same row for the fit test and for the writing, so a field added here
  // is covered by both. `put` also receives kNo values and has to skip them itself.
  const Globals& g = kGlobals;
  int64_t res = row.res;
  if (v.type1 && code == 19 && !nt) res = 600;
  put(g.qm, row.qm[mode]);
  put(g.res, res);
  // Runs parallel to `fields` below: entry i of one belongs to entry i of the other. Extend both
  // together, because the loop takes its length from this array alone.
  const int64_t globals[] = {row.g1, row.g2, row.g3, row.g3b, row.g4, row.g5, row.g6,
                             row.g7, row.g8, row.g9, row.g10, row.g7b, row.g8b};
  const Field* fields[] = {&g.g1, &g.g2, &g.g3, &g.g3b, &g.g4, &g.g5, &g.g6, &g.g7, &g.g8, &g.g9, &g.g10, &g.g7b, &g.g8b};
  for (size_t i = 0; i < std::size(globals); ++i) put(*fields[i], globals[i]);
  // Passes the resolution after the code 19 adjustment, so the public resolution fields agree with
  // the private one.
  colour(res);

  // The fit test runs this even when the mask field itself has been found not to fit, so a null
  // has to be handled; it then counts as 7, the three classes.
  const BYTE* maskField = FieldIn(h, kObjectMask, nt);
  const DWORD mask = maskField ? Get(maskField, 4) : 7;
  // Only a mask with exactly one class narrows the writing. Mask 2 gives 1, graphics alone; 3 or 7
  // gives -1, and the three classes are written.
  const int only = mask == 1 ? 0 : mask == 2 ? 1 : mask == 4 ? 2 : -1;
  for (int o = 0; o < 9; ++o) {
    if (o == 2 && v.noO3) continue;
    const int64_t values[3] = {row.o[o].text, row.o[o].graph, row.o[o].image};
    for (int c = 0; c < 3; ++c) {
      if (only >= 0 && c != only) continue;
      int64_t value = values[c];
      // With mask 4 on NT, code 12 stores 1 in the image column of O1 where the table has 3. With
      // mask 7 the 3 is kept.
      if (o == 0 && v.type1 && code == 12 && nt && only >= 0) value = 1;
      put(kObjects[o][c], value);
    }
  }
}

// Returns 1 once the row is written. A missing handle or work copy gives 0 at once, without the
// warning that a refused code raises.
int Apply(LegacyPrinterHandle* h, int code, const Variant& v, bool nt, int mode) {
  if (!h || !h->workDevmode) return 0;
  const Row* row = nullptr;
  for (const Row& r : v.rows)
    if (r.code == code && r.qm[mode] != kNo) row = &r;
  // Reached for a code absent from the table and also for one whose mode is kNo, such as code 16
  // with variant 3.
  if (!row) return Unknown(h, u"QualityType:Unknown Parameter", u"SetQualityType");
  // Every field the row writes must fit before any is written.
  bool cut = RunsPast(h, Of(kObjectMask, nt).accessor, Of(kObjectMask, nt).bytes) ||
             (row->colour && RunsPast(h, Of(kColorWord1, nt).accessor, Of(kColorWord1, nt).bytes));
  // The fit test: collects in `cut` whether a field with a value runs past the work copy, and
  // writes nothing. The colour step is empty because the colour word was tested just above.
  Walk(h, code, v, *row, nt, mode,
       [&](const Field& f, int64_t value) { cut = cut || (value != kNo && RunsPast(h, Of(f, nt).accessor, Of(f, nt).bytes)); },
       [](int64_t) {});
  // A work copy too short for the row is reported in the same way as an unknown code.
  if (cut) return Unknown(h, u"QualityType:Unknown Parameter", u"SetQualityType");

  DEVMODEA* dm = Dm(h);
  // The writing pass. The public device mode fields are set in the colour step, between the global
  // private fields and the object fields.
  Walk(h, code, v, *row, nt, mode, [&](const Field& f, int64_t value) { Write(h, f, nt, value); },
       [&](int64_t res) {
         dm->dmPrintQuality = static_cast<short>(res);
         dm->dmYResolution = static_cast<short>(res);
         if (row->icm != kNo && !(v.keepIcmFor13On95 && code == 13 && !nt)) dm->dmICMMethod = static_cast<DWORD>(row->icm);
         if (row->colour) {
           BYTE* word1 = FieldIn(h, kColorWord1, nt);
           // A colour word other than 0 is an explicit choice and is kept, together with dmColor.
           if (word1 && Get(word1, 2) == 0) {
             dm->dmColor = 2;
             if (row->colour == 'A') zgbval::Put(word1, 2, 2);
           }
         }
       });
  return 1;
}

// The initialisers are positional: table, mode, noO3, type1, keepIcmFor13On95.
const Variant kV1{kType1, 0, false, true};
const Variant kV9{kType1, 0, true, true};
const Variant kV2{kType2, 0}, kV3{kType2, 1}, kV4{kType3, 0}, kV5{kType3, 1, false, false, true};
const Variant kV6{kType5, 0}, kV7{kType5, 1}, kV8{kType6, 0};

// The model is compared by its low 16 bits, so 0x10007 also counts as model 7. For code 17 that
// model gets quality mode 3 and others get 5; the remaining values are the same.
int V1(LegacyPrinterHandle* h, int code, int model, bool nt) {
  return Apply(h, code, kV1, nt, static_cast<int16_t>(model) == 7 ? 1 : 0);
}

int Dispatch(LegacyPrinterHandle* h, int code, int model, bool nt) {
  // The newer system of each pair: Windows NT after 4.0, Windows 98 and Me.
  const bool newer = nt ? !IsWindowsNT4() : IsWindows98OrMe() != 0;
  // Variants 2, 4 and 7 serve the newer systems. For driver type 5 the newer one is the table's
  // second mode, the reverse of types 2 and 3. In these three pairs only the newer variant serves
  // code 16.
  switch (GetDriverTypeZgb2()) {
    case 1: return V1(h, code, model, nt);
    case 2: return Apply(h, code, newer ? kV2 : kV3, nt, newer ? kV2.mode : kV3.mode);
    case 3: return Apply(h, code, newer ? kV4 : kV5, nt, newer ? kV4.mode : kV5.mode);
    case 5: return Apply(h, code, newer ? kV7 : kV6, nt, newer ? kV7.mode : kV6.mode);
    case 6: return Apply(h, code, kV8, nt, kV8.mode);
    case 7: return Apply(h, code, kV9, nt, kV9.mode);
    // Hands back the code itself, so a caller cannot take a nonzero result as proof that something
    // was written.
    default: return code;
  }
}

}  // namespace

// The caller states the generation; it is not detected here. It fixes the field layout and which
// system test Dispatch uses to tell newer from older.
int NT40SetQualityTypeDispatchZgb2(LegacyPrinterHandle* h, int code, int model) { return Dispatch(h, code, model, true); }
int Win95SetQualityTypeDispatchZgb2(LegacyPrinterHandle* h, int code, int model) {
  return Dispatch(h, code, model, false);
}

// The setters from here on bypass the driver type and system tests, so the caller must already
// know which variant fits.
int NT40SetQualityTypeValueZgb2(LegacyPrinterHandle* h, int code, int model) { return V1(h, code, model, true); }
int NT40SetQualityTypeValueZgb2V2(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV2, true, kV2.mode); }
int NT40SetQualityTypeValueZgb2V3(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV3, true, kV3.mode); }
int NT40SetQualityTypeValueZgb2V4(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV4, true, kV4.mode); }
// Code 13 does write dmICMMethod here; the exception of variant 5 applies to Windows 95 only.
int NT40SetQualityTypeValueZgb2V5(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV5, true, kV5.mode); }
int NT40SetQualityTypeValueZgb2V6(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV6, true, kV6.mode); }
int NT40SetQualityTypeValueZgb2V7(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV7, true, kV7.mode); }
int NT40SetQualityTypeValueZgb2V8(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV8, true, kV8.mode); }
int NT40SetQualityTypeValueZgb2V9(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV9, true, kV9.mode); }
// With code 19 this stores resolution 600, where the NT setter stores 300.
int Win95SetQualityTypeValueZgb2(LegacyPrinterHandle* h, int code, int model) { return V1(h, code, model, false); }
int Win95SetQualityTypeValueZgb2V2(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV2, false, kV2.mode); }
int Win95SetQualityTypeValueZgb2V3(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV3, false, kV3.mode); }
int Win95SetQualityTypeValueZgb2V4(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV4, false, kV4.mode); }
// The one setter, besides the Windows 95 dispatcher, in which code 13 leaves dmICMMethod
// unchanged.
int Win95SetQualityTypeValueZgb2V5(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV5, false, kV5.mode); }
int Win95SetQualityTypeValueZgb2V6(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV6, false, kV6.mode); }
int Win95SetQualityTypeValueZgb2V7(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV7, false, kV7.mode); }
int Win95SetQualityTypeValueZgb2V8(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV8, false, kV8.mode); }
// Uses the first mode of variant 1's table whatever the model, and leaves O3 as it was.
int Win95SetQualityTypeValueZgb2V9(LegacyPrinterHandle* h, int code) { return Apply(h, code, kV9, false, kV9.mode); }
