/*
 * Converts between the compact fields these layouts store and the 32-bit integers of an item list.
 * The operation in the arguments selects a size query, a read or a write, and a read or write
 * returns 1 on success and 0 on failure. A value spread over several fields is read from the list,
 * which must already hold the neighbouring items, but is written straight into the neighbours'
 * stored bytes through FieldOf. The public functions test the argument pointer for null and the
 * helpers rely on that. The two models share the helpers and differ in the tables, flags and
 * defaults passed in. Nothing is remembered between calls.
 */
#include "settingslib/layouts/common/zorvek_color_records.h"

#include <span>

#include "settingslib/ddm/ddm_data.h"
#include "settingslib/layouts/common/layout_walk.h"

using namespace ddm::layouts;

namespace {

constexpr DWORD kOrientation = 7;

// The item value of the call as a 32-bit integer.
LONG* ValueOf(DdmItemCallbackArgs* a) {
  // A size of zero or less counts as unknown and is accepted; only a stated size of 1 to 3 bytes
  // is refused, because callers read and write a whole LONG here.
  return a->value && (a->valueSize <= 0 || a->valueSize >= 4) ? static_cast<LONG*>(a->value) : nullptr;
}

// The callback's own stored bytes, when `width` of them lie in the data.
BYTE* Own(DdmItemCallbackArgs* a, size_t width) {
  return a->stored && DdmStoredRoom(a->stored) >= width ? a->stored : nullptr;
}

// The stored field of another item of the data object (write direction), when `width` bytes of it lie in
// its block.
BYTE* FieldOf(DdmItemCallbackArgs* a, DWORD id, size_t width) {
  // Access type 1 asks for the block as a write walk sees it, so bytes stored through the result
  // land in the object's own data.
  CDdmDataBase* d = a->dataObject;
  if (!d) return nullptr;
  const DdmItemDescriptor* desc = d->FindDescriptor(id);
  if (!desc) return nullptr;
  const DdmBlockRef ref = d->LocateBlock(1, desc->location, desc->blockId);
  if (!ref || desc->position < ref.origin) return nullptr;
  // Descriptor positions count from the block's origin, not from its first byte in memory:
  // position 100 with origin 96 gives offset 4, and a 2-byte field then needs a block of at least
  // 6 bytes. The test above keeps the subtraction from going negative before the cast to size_t.
  const size_t offset = static_cast<size_t>(desc->position - ref.origin);
  return offset + width <= ref.size ? ref.data + offset : nullptr;
}

// Reads an integer item and keeps its low byte, as the count fields are one byte wide: an item of
// 258 yields 2. Fails when FindInt does.
bool ItemByte(const DdmItemCallbackArgs* a, DWORD id, LONG* v) {
  if (!FindInt(a->list, id, v)) return false;
  *v = static_cast<BYTE>(*v);
  return true;
}

// One grid choice: the item value and the two counts that stand for it in portrait. Landscape
// stores the same counts exchanged.
struct GridRow {
  LONG value, first, second;
};
using Grid = std::span<const GridRow>;

constexpr GridRow kPageGrid[] = {{1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 4, 2}};
constexpr GridRow kPosterGrid[] = {{2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {1, 1, 1}};
// The second model's extra rows 5 and 6 are not square, so for them, unlike for the other poster
// rows, the orientation changes the stored bytes.
constexpr GridRow kPosterGrid2[] = {{2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 1, 3}, {6, 1, 4}, {1, 1, 1}};
constexpr DdmValuePair kGridCodes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
// The second numbers continue at 5 because 2 to 4 are taken by the page grids in kGridCodes; one
// layout code can thus tell a page grid from a poster. Each grid value of the matching poster
// table needs a pair here.
constexpr DdmValuePair kPosterCodes[] = {{1, 1}, {2, 5}, {3, 6}, {4, 7}};
constexpr DdmValuePair kPosterCodes2[] = {{1, 1}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 9}};

// The row matching counts (p, q); landscape (orientation 2) exchanges them.
const GridRow* Match(Grid grid, LONG p, LONG q, LONG orientation) {
  // Undoes the exchange made by Counts, so a written grid reads back as itself. Counts 1 and 2
  // match page grid 2 in landscape, but no row in portrait.
  if (orientation == 2) std::swap(p, q);
  for (const GridRow& r : grid)
    if (r.first == p && r.second == q) return &r;
  return nullptr;
}

const GridRow* RowOf(Grid grid, LONG value) {
  for (const GridRow& r : grid)
    if (r.value == value) return &r;
  return nullptr;
}

// The counts of a row for the first and second place.
void Counts(const GridRow& r, LONG orientation, LONG* first, LONG* second) {
  *first = orientation == 2 ? r.second : r.first;
  *second = orientation == 2 ? r.first : r.second;
}

// The item is always a 4-byte integer, whatever the width of its stored field.
int Sizes(const DdmItemCallbackArgs* a, int storedSize) {
  return a->operation == kCbItemSize ? 4 : storedSize;
}

// The page grid of a stored byte: 1 unless the byte is 1, else the grid of items 115 and 116.
bool PageGridOf(DdmItemCallbackArgs* a, BYTE stored, LONG* value) {
  // Any byte but 1 means no page grid, and the count items are then not consulted, so they may be
  // absent from the list.
  if (stored != 1) {
    *value = 1;
    return true;
  }
  LONG p = 0, q = 0, o = 0;
  if (!ItemByte(a, 115, &p) || !ItemByte(a, 116, &q) || !FindInt(a->list, kOrientation, &o)) return false;
  const GridRow* r = Match(kPageGrid, p, q, o);
  if (!r) return false;
  *value = r->value;
  return true;
}

// The callback's own byte holds the first count and item 120 the second. Value 5 of the second
// model's grid, written in landscape, stores 3 here and 1 in item 120; the read swaps them back to
// (1, 3) and finds 5 again.
int PosterGrid(DdmItemCallbackArgs* a, Grid grid) {
  if (a->operation == kCbItemSize || a->operation == kCbStoredSize) return Sizes(a, 1);
  LONG* value = ValueOf(a);
  BYTE* own = Own(a, 1);
  LONG o = 0;
  if (!value || !own || !FindInt(a->list, kOrientation, &o)) return 0;
  if (a->operation == kCbRead) {
    LONG q = 0;
    if (!ItemByte(a, 120, &q)) return 0;
    const GridRow* r = Match(grid, *own, q, o);
    if (!r) return 0;
    *value = r->value;
    return 1;
  }
  if (a->operation != kCbWrite) return 1;
  const GridRow* r = RowOf(grid, *value);
  BYTE* second = FieldOf(a, 120, 1);
  // Both lookups are settled before either byte is stored, so an unknown value or an unreachable
  // field leaves the pair unchanged.
  if (!r || !second) return 0;
  LONG first = 0, next = 0;
  Counts(*r, o, &first, &next);
  *own = static_cast<BYTE>(first);
  *second = static_cast<BYTE>(next);
  return 1;
}

// Merges the page grid and the poster grid into one code. It only reads: a write reports success
// and stores nothing, since the grids have callbacks of their own. From its start the read leaves
// 1 in the value, which stays there if a later lookup fails.
int LayoutCode(DdmItemCallbackArgs* a, Grid poster, std::span<const DdmValuePair> posterCodes) {
  if (a->operation == kCbItemSize) return 4;
  if (a->operation != kCbRead) return 1;
  LONG* value = ValueOf(a);
  BYTE* own = Own(a, 1);
  if (!value || !own) return 0;
  *value = 1;
  LONG g = 0;
  if (!PageGridOf(a, *own, &g)) return 0;
  LONG code = g;
  // Page grid 1 leaves room for a poster, so items 119 and 120 decide. Counts 2 and 2 give poster
  // value 2, whose pair in the code table is {2, 5}. A page grid of 2 to 4 wins without a look at
  // the poster items.
  if (g == 1) {
    LONG p = 0, q = 0, o = 0;
    if (!ItemByte(a, 119, &p) || !ItemByte(a, 120, &q) || !FindInt(a->list, kOrientation, &o)) return 0;
    const GridRow* r = Match(poster, p, q, o);
    if (!r) return 0;
    code = r->value;
    if (!MapItemValue(0, posterCodes.data(), static_cast<LONG>(posterCodes.size()), &code)) return 0;
  } else if (!MapItemValue(0, kGridCodes, static_cast<LONG>(std::size(kGridCodes)), &code)) {
    return 0;
  }
  *value = code;
  return 1;
}

// Image offsets: the own field or the companion item's, negated by the sign rule.
int ImageOffset(DdmItemCallbackArgs* a, DWORD companion, bool initialSign, bool followsOffsetX) {
  // Two stored fields can hold the offset, the callback's own and the companion item's.
  // Orientation and items 106, 1024 and 152 choose the field and the sign, and both directions
  // share that choice, so all four items must be in the list even for a read.
  if (a->operation == kCbItemSize || a->operation == kCbStoredSize) return Sizes(a, 1);
  if (a->operation != kCbRead && a->operation != kCbWrite) return 1;
  LONG* value = ValueOf(a);
  LONG layout = 0, o = 0, g = 0, d = 0;
  if (!value || !FindInt(a->list, 106, &layout) || !FindInt(a->list, kOrientation, &o) ||
      !FindInt(a->list, 1024, &g) || !FindInt(a->list, 152, &d))
    return 0;
  const bool grid = g == 1 || g == 3;
  bool ownField = false;
  bool sign = initialSign;
  if (layout != 0) {
    // With item 106 set, portrait uses the own field when item 1024 is neither 1 nor 3, and
    // landscape uses it when it is. With item 106 zero the choice is the reverse.
    ownField = o == 1 ? !grid : grid;
  } else if (o == 1) {
    ownField = grid;
    // Item 152 flips the sign only in this one case: portrait, item 106 zero and item 1024 at 1 or
    // 3.
    if (grid && d != 0) sign = !sign;
  } else {
    ownField = !grid;
  }
  if (a->operation == kCbRead) {
    WORD c = 0;
    if (ownField) {
      const BYTE* own = Own(a, 2);
      if (!own) return 0;
      c = Get16(own);
    } else {
      LONG other = 0;
      if (!FindInt(a->list, companion, &other)) return 0;
      c = static_cast<WORD>(other);
    }
    // Negation works on 16 bits and the result is then sign-extended: stored 65526 (-10) becomes
    // 10. The word 0x8000 is its own negative and reads as -32768 either way.
    if (sign) c = static_cast<WORD>(-c);
    *value = static_cast<SHORT>(c);
    return 1;
  }
  LONG v = *value;
  if (followsOffsetX) {
    // Linked to the X offset: both items take part, whichever way 105 says.
    LONG linked = 0, offsetX = 0;
    if (!FindInt(a->list, 105, &linked) || !FindInt(a->list, 1027, &offsetX)) return 0;
    // A linked write ignores the item's own value. With the Y sign rule an X offset of 10 is
    // stored as -10, the word 0xFFF6, and reads back as 10.
    if (linked != 0) v = offsetX;
  }
  WORD stored = static_cast<WORD>(v);
  if (sign) stored = static_cast<WORD>(-stored);
  BYTE* field = ownField ? Own(a, 2) : FieldOf(a, companion, 2);
  if (!field) return 0;
  Put16(field, stored);
  return 1;
}

// Preset records of data block 1: 12 bytes {16-bit on, 16-bit kind, 32-bit value, two 16-bit fields}.
constexpr size_t kPresetRecord = 12;

// A nonzero first word marks a record as in use; the preset counts are derived from these words
// alone.
WORD RecordOn(const BYTE* block, int i) { return Get16(block + kPresetRecord * i); }
void SetRecord(BYTE* block, int i, WORD on, WORD kind, DWORD value) {
  BYTE* r = block + kPresetRecord * i;
  Put16(r, on);
  Put16(r + 2, kind);
  Put32(r + 4, value);
  Put16(r + 8, 0);
  Put16(r + 10, 0);
}
// Changes the first four bytes only, so the record's value and its last two fields keep what the
// block held. SetRecord overwrites all twelve.
void SetRecordHead(BYTE* block, int i, WORD on, WORD kind) {
  Put16(block + kPresetRecord * i, on);
  Put16(block + kPresetRecord * i + 2, kind);
}

int BlockWord(DdmItemCallbackArgs* a, LONG fallback) {
  if (a->operation == kCbItemSize || a->operation == kCbStoredSize) return Sizes(a, 2);
  LONG* value = ValueOf(a);
  if (!value) return 0;
  if (a->operation == kCbRead) {
    // A block of any other size is not an error when reading: the fallback is reported instead. A
    // write has no fallback and fails without two bytes of room.
    const BYTE* own = a->storedSize == 2 ? Own(a, 2) : nullptr;
    *value = own ? Get16(own) : fallback;
    return 1;
  }
  if (a->operation != kCbWrite) return 1;
  BYTE* own = Own(a, 2);
  if (!own) return 0;
  Put16(own, static_cast<WORD>(*value));
  return 1;
}

int BlockBit(DdmItemCallbackArgs* a, WORD mask, LONG fallback) {
  if (a->operation == kCbItemSize || a->operation == kCbStoredSize) return Sizes(a, 2);
  LONG* value = ValueOf(a);
  if (!value) return 0;
  if (a->operation == kCbRead) {
    const BYTE* own = a->storedSize == 2 ? Own(a, 2) : nullptr;
    *value = own ? ((Get16(own) & mask) ? 1 : 0) : fallback;
    return 1;
  }
  if (a->operation != kCbWrite) return 1;
  BYTE* own = Own(a, 2);
  if (!own) return 0;
  const WORD word = Get16(own);
  // The other bits of the word survive: with mask 4, a word of 3 becomes 7 for any nonzero value,
  // and 7 goes back to 3 for zero.
  Put16(own, static_cast<WORD>(*value ? word | mask : word & ~mask));
  return 1;
}

// Modes 2 and, for the second model, 4 live in the own byte; modes 1 and 3 are told apart by item
// 98. For the first model a written 4 is stored like mode 1.
int LayoutModeOf(DdmItemCallbackArgs* a, bool second) {
  if (a->operation == kCbItemSize || a->operation == kCbStoredSize) return Sizes(a, 1);
  LONG* value = ValueOf(a);
  BYTE* own = Own(a, 1);
  if (!value || !own) return 0;
  if (a->operation == kCbRead) {
    if (*own == 2 || (second && *own == 4)) {
      *value = *own;
      return 1;
    }
    LONG fold = 0;
    if (!FindInt(a->list, 98, &fold)) return 0;
    *value = fold != 0 ? 3 : 1;
    return 1;
  }
  if (a->operation != kCbWrite) return 1;
  BYTE* fold = FieldOf(a, 98, 1);
  if (!fold) return 0;
  const LONG v = *value;
  const BYTE b = (v == 2 || (second && v == 4)) ? static_cast<BYTE>(v) : 0;
  *fold = v == 3 ? 1 : 0;
  // A stored 1 is not replaced by 0. ConvertPageGrid marks a grid with 1 in its own byte, so where
  // both callbacks serve the same byte, choosing mode 1 or 3 must not erase the grid.
  if (!(*own == 1 && b == 0)) *own = b;
  return 1;
}

}  // namespace

// Stored 200 reads as -56 and -56 is written as 200. A write keeps the low byte without a range
// check, so 300 becomes 44.
int ConvertSignedByte(DdmItemCallbackArgs* a) {
  if (!a) return 0;
  if (a->operation == kCbItemSize || a->operation == kCbStoredSize) return Sizes(a, 1);
  LONG* value = ValueOf(a);
  BYTE* own = Own(a, 1);
  if (a->operation == kCbRead) {
    if (!value || !own) return 0;
    *value = static_cast<signed char>(*own);
    return 1;
  }
  if (a->operation == kCbWrite) {
    if (!value || !own) return 0;
    *own = static_cast<BYTE>(*value);
  }
  return 1;
}

int ConvertPageGrid(DdmItemCallbackArgs* a) {
  if (!a) return 0;
  if (a->operation == kCbItemSize || a->operation == kCbStoredSize) return Sizes(a, 1);
  if (a->operation != kCbRead && a->operation != kCbWrite) return 1;
  LONG* value = ValueOf(a);
  BYTE* own = Own(a, 1);
  if (!value || !own) return 0;
  if (a->operation == kCbRead) return PageGridOf(a, *own, value) ? 1 : 0;
  LONG o = 0;
  const GridRow* r = RowOf(kPageGrid, *value);
  BYTE* first = FieldOf(a, 115, 1);
  BYTE* second = FieldOf(a, 116, 1);
  // Every lookup comes before the first store, so a failed write leaves all three bytes alone.
  // Value 1 needs the two count fields as well, as it resets them to 1 and 1.
  if (!r || !first || !second || !FindInt(a->list, kOrientation, &o)) return 0;
  LONG p = 0, q = 0;
  Counts(*r, o, &p, &q);
  *first = static_cast<BYTE>(p);
  *second = static_cast<BYTE>(q);
  // Only the grid mark 1 is cleared when the grid goes back to 1; another number in this byte,
  // such as a layout mode, stays.
  if (*value != 1) *own = 1;
  else if (*own == 1) *own = 0;
  return 1;
}

int ConvertLayoutMode(DdmItemCallbackArgs* a) { return a ? LayoutModeOf(a, false) : 0; }
int ConvertLayoutMode2(DdmItemCallbackArgs* a) { return a ? LayoutModeOf(a, true) : 0; }
int ConvertPosterGrid(DdmItemCallbackArgs* a) { return a ? PosterGrid(a, kPosterGrid) : 0; }
int ConvertPosterGrid2(DdmItemCallbackArgs* a) { return a ? PosterGrid(a, kPosterGrid2) : 0; }
int ReadLayoutCode(DdmItemCallbackArgs* a) { return a ? LayoutCode(a, kPosterGrid, kPosterCodes) : 0; }
int ReadLayoutCode2(DdmItemCallbackArgs* a) { return a ? LayoutCode(a, kPosterGrid2, kPosterCodes2) : 0; }
int ConvertImageOffsetX(DdmItemCallbackArgs* a) { return a ? ImageOffset(a, 110, false, false) : 0; }
int ConvertImageOffsetY(DdmItemCallbackArgs* a) { return a ? ImageOffset(a, 112, true, true) : 0; }

int ConvertPresetCount(DdmItemCallbackArgs* a) {
  constexpr size_t kBlock = 3 * kPresetRecord;
  if (!a) return 0;
  if (a->operation == kCbItemSize || a->operation == kCbStoredSize) return Sizes(a, static_cast<int>(kBlock));
  LONG* value = ValueOf(a);
  if (!value) return 0;
  if (a->operation == kCbRead) {
    // A block that is not exactly three records long, 36 bytes, reads as the full count.
    if (a->storedSize != static_cast<int>(kBlock)) {
      *value = 3;
      return 1;
    }
    const BYTE* b = Own(a, kBlock);
    if (!b || RecordOn(b, 0) == 0) return 0;
    *value = RecordOn(b, 1) == 0 ? 1 : RecordOn(b, 2) == 0 ? 2 : 3;
    return 1;
  }
  if (a->operation != kCbWrite) return 1;
  BYTE* b = Own(a, kBlock);
  if (!b) return 0;
  const LONG v = *value;
  // The later records go off first, whatever the value; a value out of range fails after that.
  Put16(b + kPresetRecord, 0);
  Put16(b + 2 * kPresetRecord, 0);
  // Records are filled from the last to the first, and record 0 only after the checks below, so a
  // failed write leaves record 0 as it was.
  if (v == 3) SetRecord(b, 2, 4, 3, 9);
  if (v == 2 || v == 3) SetRecord(b, 1, 2, 3, 9);
  LONG kind = 0;
  if (v < 1 || v > 3 || !FindInt(a->list, 521, &kind)) return 0;
  // Item 521 chooses between the same two forms of record 0 that ConvertPresetKind writes for its
  // values 2 and 1.
  if (static_cast<BYTE>(kind) == 2) SetRecord(b, 0, 1, 5, 1234);
  else SetRecord(b, 0, 1, 1, 9);
  return 1;
}

// Counts one, two or four presets in a 48-byte block; three is not a count here. A read with
// records 0 to 2 on and record 3 off gives 2, and writing 3 fails after the later records are
// turned off.
int ConvertPresetCount2(DdmItemCallbackArgs* a) {
  constexpr size_t kBlock = 4 * kPresetRecord;
  if (!a) return 0;
  if (a->operation == kCbItemSize || a->operation == kCbStoredSize) return Sizes(a, static_cast<int>(kBlock));
  LONG* value = ValueOf(a);
  if (!value) return 0;
  if (a->operation == kCbRead) {
    if (a->storedSize != static_cast<int>(kBlock)) {
      *value = 4;
      return 1;
    }
    const BYTE* b = Own(a, kBlock);
    if (!b || RecordOn(b, 0) == 0) return 0;
    *value = RecordOn(b, 1) == 0 ? 1 : (RecordOn(b, 2) != 0 && RecordOn(b, 3) != 0) ? 4 : 2;
    return 1;
  }
  if (a->operation != kCbWrite) return 1;
  BYTE* b = Own(a, kBlock);
  if (!b) return 0;
  const LONG v = *value;
  // As the first model's: the later records go off before the value is looked at.
  for (int i = 1; i < 4; ++i) Put16(b + kPresetRecord * i, 0);
  if (v == 4) {
    SetRecordHead(b, 3, 8, 1);
    SetRecordHead(b, 2, 4, 3);
  }
  if (v == 2 || v == 4) SetRecordHead(b, 1, 2, 3);
  if (v != 1 && v != 2 && v != 4) return 0;
  SetRecordHead(b, 0, 1, 3);
  return 1;
}

// Looks at record 0 only: kind 5 reads as 2, while another kind or a block of the wrong size reads
// as 1. Records 1 and 2 are left to ConvertPresetCount.
int ConvertPresetKind(DdmItemCallbackArgs* a) {
  constexpr size_t kBlock = 3 * kPresetRecord;
  if (!a) return 0;
  if (a->operation == kCbItemSize || a->operation == kCbStoredSize) return Sizes(a, static_cast<int>(kBlock));
  LONG* value = ValueOf(a);
  if (!value) return 0;
  if (a->operation == kCbRead) {
    const BYTE* b = a->storedSize == static_cast<int>(kBlock) ? Own(a, kBlock) : nullptr;
    *value = b && Get16(b + 2) == 5 ? 2 : 1;
    return 1;
  }
  if (a->operation != kCbWrite) return 1;
  BYTE* b = Own(a, kBlock);
  if (!b) return 0;
  if (*value == 1) SetRecord(b, 0, 1, 1, 9);
  else if (*value == 2) SetRecord(b, 0, 1, 5, 1234);
  else return 0;
  return 1;
}

int ConvertBlockWord(DdmItemCallbackArgs* a) { return a ? BlockWord(a, 64) : 0; }
int ConvertBlockWord2(DdmItemCallbackArgs* a) { return a ? BlockWord(a, 128) : 0; }
int ConvertBlockBit1(DdmItemCallbackArgs* a) { return a ? BlockBit(a, 1, 1) : 0; }
int ConvertBlockBit4(DdmItemCallbackArgs* a) { return a ? BlockBit(a, 4, 1) : 0; }
int ConvertBlockBit8(DdmItemCallbackArgs* a) { return a ? BlockBit(a, 8, 0) : 0; }
