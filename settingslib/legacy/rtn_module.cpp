// What the RTN operations of the core do through a driver's data-manager module.
#include <cstring>

#include "platform/win/memory.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/old_printers.h"

namespace {

// Fills the columns marked - below. The cast is needed because the constant lies above the
// positive range of LONG and would be refused as a narrowing conversion inside the braces.
constexpr LONG W = static_cast<LONG>(0xFACEFACE);

// Header and footer items and their values: {driver value, -, record value, -}.
constexpr ValueMapEntry kSwitches[] = {{1, W, 1, W}, {0, W, 2, W}};
// One table serves both directions: 0x303 read from the driver becomes 4 in the record, and 4 in
// the record is written as 0x303.
constexpr ValueMapEntry kPositions[] = {{0x101, W, 1, W}, {0x103, W, 2, W}, {0x301, W, 3, W},
                                        {0x303, W, 4, W}, {0x201, W, 5, W}, {0x203, W, 6, W}};
constexpr ValueMapEntry kWeights[] = {{700, W, 1, W}, {0, W, 2, W}};
constexpr ValueMapEntry kColours[] = {{0x000000, W, 1, W}, {0x0033FF, W, 2, W}, {0x3399FF, W, 3, W},
                                      {0x00CCFF, W, 4, W}, {0x658963, W, 5, W}, {0xCC6633, W, 6, W},
                                      {0x93518D, W, 7, W}};

// Returns 0 and leaves the field alone when the item does not read. Taking the table by reference
// keeps its length, so sizeof gives the bytes of the whole table and not of a pointer.
template <size_t N>
int Get(DdmDllBinding* b, WORD id, SHORT* field, const ValueMapEntry (&table)[N]) {
  LONG v = 0;
  if (!DdmGetValueMapped(b, id, &v, table, sizeof table)) return 0;
  *field = static_cast<SHORT>(v);
  return 1;
}

// The header and footer record from the driver's items, each field only when its item reads.
void ReadHeaderFooter(DdmDllBinding* b, HeaderFooterInfo* r) {
  // Element i pairs item 464 + i with item 351 + i, so the last one, i = 5, uses 469 and 356.
  for (int i = 0; i < 6; ++i) {
    Get(b, static_cast<WORD>(464 + i), &r->elements[i].enabled, kSwitches);
    Get(b, static_cast<WORD>(351 + i), &r->elements[i].position, kPositions);
  }
  char text[260] = {};
  DWORD needed = 0;
  // The first call passes no buffer and must answer -5 with the size needed. The text is fetched
  // only if that size fits the 260 bytes. The copy below stops one byte short of the field and
  // writes no terminator, so the record must come in zeroed.
  if (b->getStringData && b->getStringData(b->connection, 358, nullptr, &needed) == -5 && needed <= sizeof text &&
      b->getStringData(b->connection, 358, text, &needed) == 1) {
    std::memcpy(r->text, text, strnlen(text, sizeof r->text - 1));
  }
  LONG size = 0;
  if (DdmGetValueMapped(b, 359, &size, nullptr, 0)) r->size = static_cast<SHORT>(size);
  Get(b, 360, &r->weight, kWeights);
  Get(b, 361, &r->second, kSwitches);
  Get(b, 373, &r->colour, kColours);
}

// A field the table cannot convert is skipped and counts as success; only a failed write gives 0.
// The record value is passed on, because DdmSetValueMapped applies the table itself.
template <size_t N>
int Put(DdmDllBinding* b, WORD id, SHORT field, const ValueMapEntry (&table)[N]) {
  CValueMap map(GetOsVersionCode(), table, sizeof table);
  LONG driver = 0;
  if (!map.ToDriverValue(field, &driver)) return 1;
  return DdmSetValueMapped(b, id, field, table, sizeof table);
}

}  // namespace

// A null record succeeds without writing, and a null `read` makes each field count as changed. The
// first failed write ends the work with 0; what was written before it stays in the connection.
int WriteRtnHeaderFooterToModule(DdmDllBinding* b, const HeaderFooterInfo* r, const HeaderFooterInfo* read) {
  if (!r) return 1;
  // A field left as the handle read it is not written.
  auto changed = [&](const void* mine, const void* was, size_t n) { return !read || std::memcmp(mine, was, n) != 0; };
  for (int i = 0; i < 6; ++i) {
    const auto& e = r->elements[i];
    const auto* w = read ? &read->elements[i] : nullptr;
    if ((changed(&e.enabled, w ? &w->enabled : nullptr, 2) &&
         !Put(b, static_cast<WORD>(464 + i), e.enabled, kSwitches)) ||
        (changed(&e.position, w ? &w->position : nullptr, 2) &&
         !Put(b, static_cast<WORD>(351 + i), e.position, kPositions)))
      return 0;
  }
  char text[33] = {};
  // At most 32 characters are taken, so the last byte of the buffer stays zero even when the
  // record's text has no terminator.
  std::memcpy(text, r->text, strnlen(r->text, 32));
  return (!changed(r->text, read ? read->text : nullptr, sizeof r->text) || DdmSetStringRaw(b, 358, text, 32)) &&
         (!changed(&r->size, read ? &read->size : nullptr, 2) || DdmSetValueMapped(b, 359, r->size, nullptr, 0)) &&
         (!changed(&r->weight, read ? &read->weight : nullptr, 2) || Put(b, 360, r->weight, kWeights)) &&
         (!changed(&r->second, read ? &read->second : nullptr, 2) || Put(b, 361, r->second, kSwitches)) &&
         (!changed(&r->colour, read ? &read->colour : nullptr, 2) || Put(b, 373, r->colour, kColours));
}

// The module is opened before lockEntry is called. Nothing here undoes what lockEntry did, not
// even when a later step makes the result 0.
int ReadRtnHandleFromModule(LegacyPrinterHandle* h, const std::function<bool()>& lockEntry) {
  DdmDllBinding b;
  if (!BindDdmDll(&b)) return 0;
  if (!DdmOpen(&b, h->printerName, 1)) {
    UnbindDdmDll(&b);
    return 0;
  }
  if (!lockEntry()) {
    DdmClose(&b);
    UnbindDdmDll(&b);
    // Set after the close and the unbind, so that neither can replace the code the caller sees.
    SetLastError(GetLibraryLastError());
    return 0;
  }
  MakeLegacyHandleCurrent(h);
  h->deviceOptionFlags = ReadDdmOptionBits(&b);
  h->optionWordA = static_cast<WORD>(DdmGetItem<1027>(&b));
  h->optionValueD = static_cast<DWORD>(DdmGetItem<1281>(&b));
  h->optionWordB = static_cast<WORD>(DdmGetItem<1029>(&b));
  h->optionWordC = static_cast<WORD>(DdmGetItem<1038>(&b));
  h->optionWordE = static_cast<WORD>(DdmGetItem<801>(&b));
  h->optionWordF = static_cast<WORD>(DdmGetItem<802>(&b));
  h->optionWordG = static_cast<WORD>(DdmGetItem<803>(&b));
  int ok = 1;
  auto* hf = static_cast<HeaderFooterInfo*>(AllocGlobalBlock(&h->headerFooterMemory, sizeof(HeaderFooterInfo)));
  if (!hf) {
    ok = 0;
  } else {
    ReadHeaderFooter(&b, hf);
    GlobalUnlock(h->headerFooterMemory);
  }
  if (ok && !CheckRtnModelCode(h)) ok = 0;
  if (ok && GetDdmDriverCode2(h->driverName) && h->entry->fax) std::memset(h->entry->fax, 0, 2);
  DdmClose(&b);
  UnbindDdmDll(&b);
  if (!ok && h->headerFooterMemory) {
    // The handle owns this block once it is allocated. On failure it is freed and the member
    // zeroed, so no stale block is left to be used or freed again.
    FreeGlobalBlock(h->headerFooterMemory);
    h->headerFooterMemory = 0;
  }
  return ok;
}
