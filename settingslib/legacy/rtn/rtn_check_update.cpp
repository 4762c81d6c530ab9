/*
 * Applies the pending settings of a printer handle to its work device mode, once for the NT 4
 * layout and once for the Windows 95 layout. A call first collects the effective values, which
 * combine the pending settings with what the device mode holds now, together with the user-defined
 * paper sizes and the texts that the checks need. It then walks an ordered list of rows, each
 * pairing a change bit with a check and a write, and handles the rows whose bit is set. Checks see
 * the effective values collected before the walk, while writes go straight into the device mode,
 * so the row order matters. The first refused check clears the pending settings and ends the walk
 * with 0.
 */
#include "settingslib/legacy/rtn/rtn_check_update.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_covers.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_fax_job.h"
#include "settingslib/legacy/rtn/rtn_pickers.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/rtn/rtn_values.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/zgb/zgb_checks.h"
#include "settingslib/legacy/zgb/zgb_pickers.h"
#include "settingslib/legacy/zgb/zgb_values.h"

namespace {

using namespace rtnbits;
using Accessor = BYTE* (*)(void*);

// The device-mode fields that the effective values read, per generation.
struct Fields {
  // Selects the NT 4 or the Windows 95 function wherever a row has one of each, and tells
  // DeviceText whether the device-mode texts are UTF-16 or ANSI.
  bool nt;
  // 1 in the NT 4 table and 3 in the Windows 95 one; it is handed on unchanged to the pickers and
  // to the copies check, which serve both generations.
  int g;
  uint8_t onOff;  // on/off fields: 32 bits on NT 4, 16 on Windows 95
  // Each accessor takes the start of the device mode and answers where its field lies. Call them
  // through Field, Read or Write, which test the answer against the block's size before touching
  // it.
  Accessor paperSource, outPaper, outBin, offset1, offset2, bindingMargin, colorMode, printMode, adjustQuality,
      ohpFlag, ohpBin, departmentSort, nupVariant, pagesPerSheet, paperType, posterDivision, autoScale, profileType,
      iccOn, iccKind, pageCompose, bookletMargin, bookletDivision, staple, punch, coverType, coverBin, formCreate1,
      formCreate2, printType, confNameType, faceCover, reverceCover, insertSheetCover, faceCoverTray,
      reverceCoverTray, insertSheetTray, insertManual, insertKind, insertManualDir, interposer, interposerDir,
      formPath, formName1, formName2, zoomOn, zoom;
};

// The initialiser is positional and the accessors share one type, so two swapped entries still
// compile and make the walk read the wrong field. A new field needs its accessor at the same place
// here, in k95 and in the member list.
const Fields kNt{true, 1, 32, &NT40GetDmPaperSourceRtn, &NT40GetDmOutPaperAt0x48Rtn, &NT40GetDmOutBinRtn,
                 &NT40GetDmOffsetCatch1Rtn, &NT40GetDmOffsetCatch2Rtn, &NT40GetDmBindingMarginAt0x66Rtn,
                 &NT40GetDmField0x7ARtn, &NT40GetDmField0x7CRtn, &NT40GetDmField0x30ARtn,
                 &NT40GetDmOHPInsertSheetBinAt0x74Rtn, &NT40GetDmOHPInsertSheetBinAt0x78Rtn,
                 &NT40GetDmDepartmentSortRtn, &NT40GetDmFitToOutPaperAt0x58Rtn, &NT40GetDmFitToOutPaperAt0x318Rtn,
                 &NT40GetDmPaperTypeRtn, &NT40GetDmPosterDivisionRtn, &NT40GetDmAutoScaleRtn,
                 &NT40GetDmProfileTypeRtn, &NT40GetDmField0x2CCRtn, &NT40GetDmField0x2D0Rtn,
                 &NT40GetDmPageComposeTypeRtn, &NT40GetDmBookletMarginRtn, &NT40GetDmBookletDivisionRtn,
                 &NT40GetDmStaplePositionAt0x460Rtn, &NT40GetDmPunchPositionAt0x61CRtn, &NT40GetDmCoverTypeRtn,
                 &NT40GetDmCoverBinRtn, &NT40GetDmFormCreate1Rtn, &NT40GetDmFormCreate2Rtn, &NT40GetDmPrintTypeRtn,
                 &NT40GetDmConfNameTypeRtn, &NT40GetDmFaceCoverRtn, &NT40GetDmReverceCoverRtn,
                 &NT40GetDmInsertSheetCoverRtn, &NT40GetDmField0x6F2Rtn, &NT40GetDmField0x6F4Rtn,
                 &NT40GetDmField0x6F6Rtn, &NT40GetDmField0x6F8Rtn, &NT40GetDmField0x700Rtn, &NT40GetDmField0x6FCRtn,
                 &NT40GetDmField0x6FARtn, &NT40GetDmField0x6FERtn, &NT40GetDmField0x4F0Rtn, &NT40GetDmField0x5F0Rtn,
                 &NT40GetDmField0x604Rtn, &NT40GetDmField0x4CRtn, &NT40GetDmOutPaperAt0x50Rtn};
// The same order as kNt. The on/off width of 16 matters as much as the addresses: a 32-bit write
// to one of these fields would run over the two bytes behind it.
const Fields k95{false, 3, 16, &W95GetDmPaperSourceRtn, &W95GetDmOutPaperAt0x26Rtn, &W95GetDmOutBinRtn,
                 &W95GetDmOffsetCatch1Rtn, &W95GetDmOffsetCatch2Rtn, &W95GetDmBindingMarginAt0x38Rtn,
                 &W95GetDmField0x46Rtn, &W95GetDmField0x48Rtn, &W95GetDmField0x1AARtn,
                 &W95GetDmOHPInsertSheetBinAt0x42Rtn, &W95GetDmOHPInsertSheetBinAt0x44Rtn, &W95GetDmDepartmentSortRtn,
                 &W95GetDmFitToOutPaperAt0x2ERtn, &W95GetDmFitToOutPaperAt0x1B4Rtn, &W95GetDmPaperTypeRtn,
                 &W95GetDmPosterDivisionRtn, &W95GetDmAutoScaleRtn, &W95GetDmProfileTypeRtn, &W95GetDmField0x18ARtn,
                 &W95GetDmField0x18CRtn, &W95GetDmPageComposeTypeRtn, &W95GetDmBookletMarginRtn,
                 &W95GetDmBookletDivisionRtn, &W95GetDmStaplePositionAt0x264Rtn, &W95GetDmPunchPositionAt0x36CRtn,
                 &W95GetDmCoverTypeRtn, &W95GetDmCoverBinRtn, &W95GetDmFormCreate1Rtn, &W95GetDmFormCreate2Rtn,
                 &W95GetDmPrintTypeRtn, &W95GetDmConfNameTypeRtn, &W95GetDmFaceCoverRtn, &W95GetDmReverceCoverRtn,
                 &W95GetDmInsertSheetCoverRtn, &W95GetDmField0x3F5Rtn, &W95GetDmField0x3F7Rtn, &W95GetDmField0x3F9Rtn,
                 &W95GetDmField0x3FBRtn, &W95GetDmField0x403Rtn, &W95GetDmField0x3FFRtn, &W95GetDmField0x3FDRtn,
                 &W95GetDmField0x401Rtn, &W95GetDmField0x2D4Rtn, &W95GetDmField0x354Rtn, &W95GetDmField0x35FRtn,
                 &W95GetDmField0x28Rtn, &W95GetDmOutPaperAt0x2ARtn};

// Gives the public part by name. Fields of the driver's own part have no member here and go
// through the accessors. The pointer is not tested, so CheckAndUpdate refuses a handle without a
// work device mode before anything calls this.
DEVMODEA* Dm(LegacyPrinterHandle* h) { return reinterpret_cast<DEVMODEA*>(h->workDevmode); }

// A field of `bytes` inside the work device mode, else null (a layout without it).
BYTE* Field(LegacyPrinterHandle* h, Accessor a, size_t bytes) {
  // The accessor's answer is only a candidate: it may be null or lie beyond the block when the
  // device mode is shorter than the layout expects.
  BYTE* p = a(h->workDevmode);
  // The addresses are compared as integers, because ordering pointers that may not belong to the
  // same block has no defined result.
  const uintptr_t start = reinterpret_cast<uintptr_t>(h->workDevmode), at = reinterpret_cast<uintptr_t>(p);
  // The block's length is taken from its own header. With dmSize 156 and dmDriverExtra 100 the end
  // is at offset 256: a 4-byte field at offset 252 is accepted, one at 253 is not.
  const uintptr_t end = start + Dm(h)->dmSize + Dm(h)->dmDriverExtra;
  return p && at >= start && at + bytes <= end ? p : nullptr;
}
// A missing field reads as 0, which callers can't tell from a stored 0. The 32-bit form keeps the
// sign, while the 16-bit form is extended with zeros, so stored bytes FF FF give 65535 and not -1.
// A width other than 32 is read as 16 bits.
int Read(LegacyPrinterHandle* h, Accessor a, uint8_t width) {
  // The width is in bits and Field wants bytes: 32 becomes 4, 16 becomes 2.
  const BYTE* p = Field(h, a, width / 8);
  if (!p) return 0;
  if (width == 32) {
    int32_t v;
    // Copied byte by byte, since a field of the driver's part need not be aligned for its type.
    std::memcpy(&v, p, 4);
    return v;
  }
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
// The counterpart of Read. A layout without the field is left as it is and the caller gets no sign
// of it. With 16 bits only the low half of the value is kept.
void Write(LegacyPrinterHandle* h, Accessor a, uint8_t width, int value) {
  BYTE* p = Field(h, a, width / 8);
  if (!p) return;
  if (width == 32) {
    const int32_t v = value;
    std::memcpy(p, &v, 4);
  } else {
    const uint16_t v = static_cast<uint16_t>(value);
    std::memcpy(p, &v, 2);
  }
}

// The ANSI text cut to `bytes` bytes with its terminator, whole characters only.
std::string Cut(std::string_view text, size_t bytes) {
  // `bytes` counts the terminator and must be at least 1, because the limit below is bytes - 1 in
  // unsigned arithmetic. The text is walked from its start, as a trail byte can't be recognised
  // when looked at alone.
  const UINT cp = GetACP();
  size_t n = 0;
  while (n < text.size()) {
    const size_t step = IsDBCSLeadByteEx(cp, static_cast<BYTE>(text[n])) ? 2 : 1;
    // With `bytes` 10, eight single-byte characters followed by a double-byte one stop at n = 8,
    // since 8 + 2 is more than 9; half a character is never kept. The second test drops a lead
    // byte that ends the text without its trail byte.
    if (n + step > bytes - 1 || n + step > text.size()) break;
    n += step;
  }
  return std::string(text.substr(0, n));
}
// The fixed-size text arrays may be filled to the last byte without a terminator, so the length is
// bounded by the array's size.
std::string Stored(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// A device-mode text of `chars` characters (UTF-16 on NT 4) as ANSI of at most `bytes` bytes; empty when the
// layout has no such field.
std::string DeviceText(LegacyPrinterHandle* h, Accessor a, size_t chars, size_t bytes, bool nt) {
  // The whole field must lie inside the block, not just the text in it: 128 characters need 256
  // bytes on NT 4 and 128 on Windows 95.
  const BYTE* p = Field(h, a, nt ? 2 * chars : chars);
  if (!p) return {};
  // Windows 95 device modes hold ANSI text already, so it only needs its end found within the
  // field and the cut.
  if (!nt) return Cut(Stored(reinterpret_cast<const char*>(p), chars), bytes);
  // Copied into a string of its own first, because the field may be unaligned for 16-bit
  // characters.
  std::u16string w(chars, u'\0');
  std::memcpy(w.data(), p, 2 * chars);
  // Without a terminator inside the field the full `chars` characters count as text.
  w.resize(std::char_traits<char16_t>::find(w.data(), chars, u'\0') ? std::char_traits<char16_t>::length(w.data())
                                                                     : chars);
  // The cut comes after the conversion because the limit is in ANSI bytes: nine characters can
  // take 18 bytes in a double-byte code page, and a limit of 10 then keeps four of them.
  return Cut(plat::Utf16ToAnsi(w), bytes);
}

// What one call works with: the block, the fields, the effective values and the prepared texts.
struct Walk {
  // Follows handle->entry and its settings without a test; CheckAndUpdate has checked both. The
  // effective values are not filled here but by Effective, after the paper sizes have been read.
  Walk(LegacyPrinterHandle* handle, const Fields& fields)
      : h(handle), s(AsLegacySettings(handle->entry->settings)), f(fields), model(LegacyOptionModel(handle->entry)) {}
  LegacyPrinterHandle* h;
  // Points at the entry's own settings block, not at a copy, so clearing that block also changes
  // what Flagged answers.
  LegacySettings* s;
  const Fields& f;
  int model;
  // Holds pointers into the arrays and strings below, and the rows refer back to this object. A
  // Walk must therefore stay where it was built until the last row has run, and must not be copied
  // once Effective has filled it.
  RtnEffective e;
  // Effective values that are kept beside RtnEffective; the profile rows reach them through the
  // walk and pass them to their checks one by one.
  int iccProfileImage = 0, profileType = 0;
  // Twenty entries, as many as UserEdges can ask for: sizes 18 to 22 use index 0 to 4, 38 to 42
  // use 5 to 9 and 48 to 57 use 10 to 19. They start at zero, so a size that was not read has
  // edges of 0.
  WORD widths[20] = {}, lengths[20] = {};
  // These own the texts that the effective values and the print-type check see as plain C strings.
  // Changing one after Effective has taken its pointer could leave that pointer dangling.
  std::string userName, formPath, formName, overlayFormName;

  // For fields that are 16 bits wide in both layouts.
  int R(Accessor a) const { return Read(h, a, 16); }
  // For on/off fields, whose width follows the generation. Reading one with R on NT 4 would see
  // only the first half of it.
  int RW(Accessor a) const { return Read(h, a, f.onOff); }
  bool Flagged(ChangeBit b) const { return HasChange(*s, b); }
};

// Security-print user name (classes 2, 3 and 5): the printer data's text, at most 9 characters.
void ReadUserName(Walk& w) {
  // Zeroed and measured with one byte to spare, so the text ends inside the buffer. If the reader
  // writes nothing, the name is empty and the print-type check is given an empty string.
  char text[30] = {};
  ReadSecurityUserNameRtn(w.h->printerName, text);
  w.userName = Cut(Stored(text, sizeof text - 1), 10);
}

// The printer data into a zeroed buffer with room for every table the layout map reads from it.
bool ReadPrinterData(const char* printer, bool nt, std::vector<BYTE>* buffer) {
  // The size is asked first because the reader is told a number of pieces and not a number of
  // bytes; the buffer has to hold those pieces in full.
  const DWORD size = nt ? NT40GetPrinterDataSizeRtn(printer) : Win95GetPrinterDataSizeRtn(printer);
  const DWORD pieces = RtnPrinterDataPieces(size);
  // The lower limit of 4096 covers printer data that is shorter than the layout. A table beyond
  // the stored end then reads as zeros from this buffer instead of from foreign memory.
  buffer->assign(std::max<size_t>(size_t{pieces} * kRtnPrinterDataPiece, 4096), 0);
  return (nt ? NT40ReadPrinterDataChunksRtn(printer, buffer->data(), pieces)
             : Win95ReadPrinterDataChunksRtn(printer, buffer->data(), pieces)) != 0;
}

// The user-defined paper sizes; false when the walk must stop (`clear`: with the settings block cleared).
bool ReadUserSizes(Walk& w, bool* clear) {
  // Three sources, chosen by generation and layout code. The buffer lives only in this function,
  // so the sizes leave it through the walk's two arrays.
  std::vector<BYTE> data;
  if (w.f.nt) {
    // The walk stops here with `clear` still false: the call answers 0 but the pending settings
    // stay in place.
    if (!ReadPrinterData(w.h->printerName, true, &data)) return false;
    NT40GetPdField0x380ValueRtn(data.data(), 0, w.widths, w.lengths);
    return true;
  }
  // For these layouts the sizes are optional. When the printer data can't be read the arrays stay
  // zero and the walk goes on, where NT 4 would have stopped.
  if (w.h->layoutCode > 4) {
    if (ReadPrinterData(w.h->printerName, false, &data)) W95GetPdField0x1C8ValueRtn(data.data(), w.widths, w.lengths);
    return true;
  }
  // Layout codes up to 4 take the sizes from the default device mode in the registry. Without it
  // the walk can't go on, and here the pending settings are dropped as well.
  DWORD size = 0;
  if (!ReadDefaultDevModeSize(w.h->printerName, &size) || size == 0) {
    *clear = true;
    return false;
  }
  // The table lies behind the stored device mode's public part, whatever size that part claims.
  data.assign(std::max<size_t>(size, 0x10000 + 4096), 0);
  // Only `size` bytes are read, but the buffer has at least 65536 + 4096 = 69632. dmSize is a
  // 16-bit value of at most 65535, so up to 4096 bytes behind the public part are still inside the
  // buffer, and zero where nothing was stored.
  if (!ReadDefaultDevModeFromRegistry(w.h->printerName, data.data(), size)) {
    *clear = true;
    return false;
  }
  W95GetDmField0x376ValueRtn(data.data(), 0, w.widths, w.lengths);
  return true;
}

// Works out, once before the first row runs, what the checks are to compare with. A picker gets
// the pending settings together with the value now in the device mode, so a check can judge a
// combination of new and old values. A later write does not refresh these values; the zoom flag is
// the exception and has its own row. ReadUserSizes must have run before.
void Effective(Walk& w) {
  LegacyPrinterHandle* h = w.h;
  const LegacySettings& s = *w.s;
  const Fields& f = w.f;
  const DEVMODEA& dm = *Dm(h);
  RtnEffective& e = w.e;
  // Values of the public part are read by member name, those of the driver's part through the
  // table. A field that the layout lacks reaches its picker as 0.
  e.paperSize = PickStoredPaperSizeRtn(h, s, dm.dmPaperSize, f.g);
  e.outPaper = PickStoredOutPaperRtn(h, s, w.R(f.outPaper), f.g);
  e.outBin = PickStoredOutBinRtn(h, s, w.R(f.outBin), f.g);
  e.paperSource = PickStoredPaperSourceRtn(h, s, w.R(f.paperSource), f.g);
  // The first of the two offset fields has the on/off width and the second is 16 bits, hence RW
  // and R side by side. The transparency fields below are paired in the same way.
  e.offsetCatch = PickStoredOffsetCatchRtn(h, s, w.RW(f.offset1), w.R(f.offset2));
  e.bindingMargin = PickStoredBindingMarginRtn(h, s, w.R(f.bindingMargin));
  e.colorMode = PickStoredColorModeRtn(h, s, w.R(f.colorMode));
  e.printMode = PickStoredPrintModeRtn(h, s, w.R(f.printMode), w.model);
  e.adjustQuality = PickStoredAdjustQualityRtn(h, s, w.R(f.adjustQuality));
  e.ohpInsertSheetBin = PickStoredOHPInsertSheetBinRtn(h, s, w.RW(f.ohpFlag), w.R(f.ohpBin));
  // The effective collate value comes from the department-sort field of the driver's part;
  // dmCollate is not consulted.
  e.collate = PickStoredDepartmentSortRtn(h, s, w.RW(f.departmentSort), w.model);
  e.duplex = PickStoredDuplexRtn(h, s, dm.dmDuplex, f.g);
  // Taken from the public part alone, without a look at the pending settings, unlike the paper
  // source above.
  e.deviceSource = MapDevmodeDefaultSourceRtn(dm.dmDefaultSource);
  // Two device-mode fields together describe the N-up layout. The picker's code is narrowed to 16
  // bits and mapped to an index, and it is this index that the checks use; the N-up row itself
  // writes the stored code.
  e.nupIndex = MapVeldLayoutCode(
      static_cast<int16_t>(PickStoredNupRtn(h, s, w.R(f.nupVariant), w.R(f.pagesPerSheet), f.g)));
  e.paperType = PickStoredPaperTypeRtn(h, s, w.R(f.paperType));
  e.posterDivision = PickStoredPosterDivisionRtn(h, s, w.R(f.posterDivision));
  // The two families share these pickers.
  e.orientation = PickStoredModeValueZgb2(&s, dm.dmOrientation, f.g);
  e.autoScale = PickStoredYesNoValueZgb2(&s, w.RW(f.autoScale), f.g);
  e.copies = PickStoredOptionValueRtn(h, s, dm.dmCopies);
  w.profileType = PickStoredModeValue2Zgb2(&s, w.R(f.profileType), f.g);
  // Both ICC fields have the on/off width, so both go through RW.
  w.iccProfileImage = PickStoredICCImageRtn(h, s, w.RW(f.iccOn), w.RW(f.iccKind));
  e.pageComposeType = PickStoredPageComposeTypeRtn(h, s, w.R(f.pageCompose));
  e.bookletMargin = PickStoredYesNoValue2Rtn(h, s, w.RW(f.bookletMargin));
  e.bookletDivision = PickStoredYesNoValueRtn(h, s, w.RW(f.bookletDivision));
  e.staple = PickStoredStapleRtn(h, s, w.R(f.staple));
  e.punch = PickStoredPunchRtn(h, s, w.R(f.punch), w.model, h->layoutCode);
  // The call takes no handle, so the class it tests is state kept outside this walk. For other
  // classes the members in this block keep their initial values and the form texts stay empty.
  if (IsRtnDriverClass2to8()) {
    e.coverType = PickStoredCoverTypeRtn(h, s, w.R(f.coverType));
    e.coverBin = PickStoredCoverBinRtn(h, s, w.R(f.coverBin));
    // Must come before the form names below, which depend on it.
    e.formMake = PickStoredFormCreateRtn(h, s, w.R(f.formCreate1), w.R(f.formCreate2));
    e.printType = PickStoredPrintTypeRtn(h, s, w.R(f.printType));
    e.confNameType = PickStoredConfNameTypeRtn(h, s, w.R(f.confNameType));
    // A pending path replaces the one in the device mode. Either source is cut to 129 bytes and a
    // terminator.
    w.formPath = w.Flagged(kFormPath) ? Cut(Stored(s.formPath, sizeof s.formPath), 130)
                                      : DeviceText(h, f.formPath, 128, 130, f.nt);
    // Both names start with what the device mode holds, so the one that a pending name doesn't
    // replace keeps its present value.
    w.formName = DeviceText(h, f.formName1, 9, 10, f.nt);
    w.overlayFormName = DeviceText(h, f.formName2, 9, 10, f.nt);
    if (w.Flagged(kFormName)) {
      // One pending name serves two fields. With formMake 2 it replaces only formName, with 3 only
      // overlayFormName, and with another value both.
      const std::string name = Cut(Stored(s.formName, sizeof s.formName), 10);
      if (e.formMake != 3) w.formName = name;
      if (e.formMake != 2) w.overlayFormName = name;
    }
  }
  e.faceCover = PickStoredFaceCoverRtn(h, s, w.R(f.faceCover));
  e.reverceCover = PickStoredReverceCoverRtn(h, s, w.R(f.reverceCover));
  e.insertSheetCover = PickStoredInsertSheetCoverRtn(h, s, w.R(f.insertSheetCover));
  e.faceCoverTray = PickStoredFaceCoverTrayRtn(h, s, w.R(f.faceCoverTray));
  e.reverceCoverTray = PickStoredReverceCoverTrayRtn(h, s, w.R(f.reverceCoverTray));
  e.insertSheetTray = PickStoredInsertSheetTrayRtn(h, s, w.R(f.insertSheetTray));
  e.insertPaperManual = PickStoredInsertPaperManualRtn(h, s, w.R(f.insertManual), f.g);
  e.insertPaperKind = PickStoredInsertPaperKindRtn(h, s, w.R(f.insertKind));
  e.insertPaperManualDir = PickStoredInsertPaperManualDirRtn(h, s, w.R(f.insertManualDir));
  e.insertPaperInterposer = PickStoredInterposerRtn(h, s, w.R(f.interposer), f.g);
  e.insertPaperInterposerDir = PickStoredInterposerDirRtn(h, s, w.R(f.interposerDir));
  // The same field as for paperSource, but passed to a second picker; both results are kept
  // because they are separate members of the effective values.
  e.paperSourceKeepApl = PickStoredPaperSourceKeepAplRtn(h, s, w.R(f.paperSource), f.g);
  // The interleaf tray counts only for transparencies fed from the manual tray.
  if (!(e.paperSource == 6 && e.paperType == 6)) e.ohpInsertSheetBin = 1;
  // Copies the flags as they stand now. The accessor has no printer argument, so it can't choose
  // them by handle.
  e.flags = f.nt ? *NT40GetDeviceOptionFlagsPtrRtn() : *W95GetDeviceOptionFlagsPtrRtn();
  // Hands out pointers to the walk's arrays, not copies of them.
  e.sizes = RtnUserSizes{w.widths, w.lengths};
  // The three pointers are taken last, after the final assignment to the strings; taken earlier,
  // they could point at storage that an assignment has released.
  e.formPath = w.formPath.c_str();
  e.formName = w.formName.c_str();
  e.overlayFormName = w.overlayFormName.c_str();
}

// One row of the walk: its change bit, its check (none: always passes) and its write.
struct Row {
  // The row is skipped unless this change is pending; kAlways makes it run in each walk.
  ChangeBit bit;
  // Answers 0 to refuse the change, which ends the walk; another value lets the write run.
  std::function<int()> check;
  // Changes the device mode, or for the kAlways row the effective values. An answer from a setter
  // is dropped, so a refusal has to come from the check.
  std::function<void()> write;
};
// Word 0 is the mark that CheckAndUpdate tests for, so a real change bit must not use word 0.
constexpr ChangeBit kAlways{0, 0};

// Answers 0 without a fax block, so a fax row whose bit is set writes 0 then. The copy copes with
// values at odd offsets.
int16_t Job16(const BYTE* job, size_t at) {
  int16_t v = 0;
  if (job) std::memcpy(&v, job + at, 2);
  return v;
}
// `width` is the field's full size in the block and bounds the search for the terminator. Without
// a block the text is empty.
std::string JobText(const BYTE* job, size_t at, size_t width) {
  return job ? Stored(reinterpret_cast<const char*>(job + at), width) : std::string();
}

// Builds the list without running any of it. The lambdas copy the handle and settings pointers but
// refer to the walk and its effective values, so the rows must not outlive `w`, and they see a
// value that an earlier row has changed. Insert a new row with care: its place decides which
// refusal comes first and which write wins where two rows touch one field.
std::vector<Row> Rows(Walk& w) {
  LegacyPrinterHandle* h = w.h;
  LegacySettings* s = w.s;
  const Fields& f = w.f;
  const bool nt = f.nt;
  const int m = w.model, g = f.g;
  RtnEffective& e = w.e;
  const BYTE* job = h->entry->fax;
  // The two functions must have the same signature, as the conditional needs one type for both.
  // Where signatures differ between the generations, a row branches on `nt` itself.
  auto pick = [nt](auto a, auto b) { return nt ? a : b; };
  std::vector<Row> r;
  r.push_back({kCopies, [=, &e] { return CheckCopiesValueRtn(h, s, e, m, g); }, [=] { Dm(h)->dmCopies = s->copies; }});
  // The setter also gets the effective staple and punch, in place of the model number that most
  // setters take.
  r.push_back(
      {kPaperSize, [=, &e] { return CheckPaperSizeValueRtn(h, s, e, m); },
       [=, &e] { pick(&NT40SetPaperSizeValueRtn, &Win95SetPaperSizeValueRtn)(h, s->paperSize, e.staple, e.punch); }});
  r.push_back({kOutPaper, [=, &e] { return CheckOutPaperValueRtn(h, s, e, m); },
               [=, &e] {
                 // The last argument differs in meaning, the model on NT 4 and the effective paper
                 // size on Windows 95. Both are plain integers, so the compiler would not notice
                 // if they were exchanged.
                 if (nt)
                   NT40SetOutPaperValueRtn(h, s->outPaper, m);
                 else
                   Win95SetOutPaperValueRtn(h, s->outPaper, e.paperSize);
               }});
  r.push_back({kScale, [=, &e] { return CheckScaleValueRtn(h, s, e.pageComposeType); },
               [=] {
                 // A scale of 100 turns zooming off and another value turns it on: 70 gives flag 1
                 // and zoom 70, 100 gives flag 0 and zoom 100.
                 Write(h, f.zoomOn, f.onOff, s->scale == 100 ? 0 : 1);
                 Write(h, f.zoom, 16, s->scale);
               }});
  // Comes after the scale row because both write the same flag and the explicit zoom setting is to
  // win. With scale 70 and a zoom setting other than 1, the flag ends at 0 while the zoom value
  // stays 70.
  r.push_back({kZoom, {}, [=] { Write(h, f.zoomOn, f.onOff, s->zoom == 1 ? 1 : 0); }});
  // Reads the flag back after the two rows that can change it, and runs even when neither was
  // pending. The checks from here on take zoomOn from the effective values, so this row has to
  // stay behind the scale and zoom rows and ahead of the rest.
  r.push_back({kAlways, {}, [&w, &e] { e.zoomOn = w.RW(w.f.zoomOn) == 1 ? 1 : 0; }});
  r.push_back({kOrientation, [=, &e] { return CheckOrientationValueRtn(h, s, e, m); },
               [=] { pick(&SetOrientation, &Win95SetOrientationValueRtn)(h, s->orientation, m); }});
  r.push_back({kOutBin, [=, &e] { return CheckOutBinValueRtn(h, s, e, m); },
               [=] { pick(&NT40SetOutBinValueRtn, &Win95SetOutBinValueRtn)(h, s->outBin, m); }});
  r.push_back({kPaperSource, [=, &e] { return CheckPaperSourceValueRtn(h, s, e, m); },
               [=] { pick(&NT40SetPaperSourceValueRtn, &Win95SetPaperSourceValueRtn)(h, s->paperSource, m); }});
  // Built once and placed by generation: ahead of the colour mode on Windows 95, after the
  // TrueType substitution on NT 4. The check gets the effective colour mode in both places, so the
  // position affects the order of writes and refusals but not the value compared.
  const Row vagueAuto{kVagueAuto, [=, &e] { return CheckVagueAutoValueRtn(h, s, e.colorMode); },
                      [=] { pick(&NT40SetVagueAutoValueRtn, &Win95SetVagueAutoValueRtn)(h, s->vagueAuto, m); }};
  if (!nt) r.push_back(vagueAuto);
  // Checked against the effective print mode and quality, while the print-mode and quality rows
  // below are checked against the effective colour mode. Changing several of these in one call is
  // therefore judged by the combination that results.
  r.push_back({kColorMode, [=, &e] { return CheckColorModeValueRtn(h, s, e.printMode, e.adjustQuality, e.flags, m); },
               [=] { pick(&NT40SetColorModeValueRtn, &Win95SetColorModeValueRtn)(h, s->colorMode, m); }});
  r.push_back({kPrintMode, [=, &e] { return CheckPrintModeValueRtn(h, s, e.colorMode, e.flags, m); },
               [=] { pick(&NT40SetPrintModeValueRtn, &Win95SetPrintModeValueRtn)(h, s->printMode, m); }});
  r.push_back({kAdjustQuality, [=, &e] { return CheckAdjustQualityValueRtn(h, s, e.colorMode, m); },
               [=] { pick(&NT40SetAdjustQualityValueRtn, &Win95SetAdjustQualityValueRtn)(h, s->adjustQuality, m); }});
  r.push_back({kQualityType, [=, &e] { return CheckQualityTypeValueRtn(h, s, e.colorMode, e.adjustQuality, m); },
               [=] { pick(&SetQualityType, &Win95SetQualityTypeValueRtn)(h, s->qualityType, m); }});
  r.push_back({kIntentType, [=, &e] { return CheckIntentTypeValueRtn(h, s, e.adjustQuality, m); },
               [=] { SetIntentType(h, s->intentType, m); }});
  // One stored value sets both axes, so a pending resolution is always square. A device mode with
  // different values for the two loses that difference here.
  r.push_back({kRes, {}, [=] {
                 Dm(h)->dmPrintQuality = s->res;
                 Dm(h)->dmYResolution = s->res;
               }});
  r.push_back({kNupOrientation, [=, &e] { return CheckNupOrientationAllowedRtn(h, s, e.nupIndex); },
               [=] { pick(&SetNupOrientationValue, &Win95SetNupOrientationValueRtn)(h, s->nupOrientation, m); }});
  r.push_back({kPageRotate, {}, [=] { pick(&SetPageRotateValue, &Win95SetPageRotateValueRtn)(h, s->pageRotate, m); }});
  r.push_back({kPosterDivision, [=, &e] { return CheckPosterDivisionValueRtn(h, s, e); },
               [=] { pick(&SetPosterDivisionValue, &Win95SetPosterDivisionValueRtn)(h, s->posterDivision, m); }});
  r.push_back({kPosterTonbo, [=, &e] { return CheckPosterTonboValueRtn(h, s, e); },
               [=] { pick(&SetPosterTonboValue, &Win95SetPosterTonboValueRtn)(h, s->posterTonbo, m); }});
  r.push_back({kBindingMargin, [=, &e] { return CheckBindingMarginValueRtn(h, s, e, m); },
               [=] { pick(&SetBindingMarginValue, &Win95SetBindingMarginValueRtn)(h, s->bindingMargin, m); }});
  // The setter serves both sides of the sheet and is told which by a number: 1 for the front width
  // here, 3 for the back width below. The model is not passed.
  r.push_back(
      {kBindingWidthFront, [=, &e] { return CheckBindingMarginPlaceAllowedZgb2(h, s, e.bindingMargin); },
       [=] { pick(&SetBindingMarginPlaceValue, &Win95SetBindingMarginPlaceValueRtn)(h, 1, s->bindingWidthFront); }});
  // The back width also depends on duplex, so its check gets one value more than that of the
  // front.
  r.push_back(
      {kBindingWidthBack, [=, &e] { return CheckBindingMarginPlaceAllowedRtn(h, s, e.bindingMargin, e.duplex); },
       [=] { pick(&SetBindingMarginPlaceValue, &Win95SetBindingMarginPlaceValueRtn)(h, 3, s->bindingWidthBack); }});
  r.push_back({kAutoScale, [=, &e] { return CheckAutoScaleValueRtn(h, s, e.bindingMargin); },
               [=] { pick(&NT40SetAutoScaleValueRtn, &Win95SetAutoScaleValueRtn)(h, s->autoScale, m); }});
  r.push_back({kOffsetCatch, [=, &e] { return CheckOffsetCatchValueRtn(h, s, e, m); },
               [=] { pick(&SetOffsetCatchValue, &Win95SetOffsetCatchValueRtn)(h, s->offsetCatch, m); }});
  r.push_back({kCollate, [=, &e] { return CheckDepartmentSortValueRtn(h, s, e, m); },
               [=] { pick(&SetDepartmentSortValue, &Win95SetDepartmentSortValueRtn)(h, s->collate, m); }});
  r.push_back({kPaperType, [=, &e] { return CheckPaperTypeValueRtn(h, s, e, m); },
               [=] { pick(&NT40SetPaperTypeValueRtn, &Win95SetPaperTypeValueRtn)(h, s->paperType, m); }});
  r.push_back({kOhpInsertSheetBin, [=, &e] { return CheckOHPInsertSheetBinValueRtn(h, s, e, m); },
               [=] {
                 pick(&NT40SetOHPInsertSheetBinValueRtn, &Win95SetOHPInsertSheetBinValueRtn)(h, s->ohpInsertSheetBin,
                                                                                             m);
               }});
  r.push_back(
      {kTtSubstitute, {}, [=] { pick(&NT40SetTTSubstituteValueRtn, &SetTTSubstituteValue)(h, s->ttSubstitute, m); }});
  if (nt) r.push_back(vagueAuto);
  // The settings arrays count from 0 and the setters from 1: lightness[0] is written as object 1
  // and lightness[3] as object 4. Each of the four has its own change bit, so one can be changed
  // without the others.
  for (int i = 0; i < 4; ++i) {
    r.push_back(
        {kLightness[i],
         [=, &e] { return CheckAdjustObjectLightnessValueRtn(h, s, e.colorMode, e.printMode, e.adjustQuality); },
         [=] {
           pick(&NT40SetAdjustObjectLightnessValueRtn, &Win95SetAdjustObjectLightnessValueRtn)(h, i + 1,
                                                                                               s->lightness[i]);
         }});
  }
  // Same numbering as for lightness, but the print mode plays no part in this check.
  for (int i = 0; i < 4; ++i) {
    r.push_back(
        {kChroma[i], [=, &e] { return CheckAdjustObjectChromaValueRtn(h, s, e.colorMode, e.adjustQuality); },
         [=] { pick(&SetAdjustObjectChromaValue, &Win95SetAdjustObjectChromaValueRtn)(h, i + 1, s->chroma[i]); }});
  }
  for (int i = 0; i < 4; ++i) {
    r.push_back({kContrast[i],
                 [=, &e] { return CheckAdjustObjectContrastValueRtn(h, s, e.colorMode, e.printMode, e.adjustQuality); },
                 [=] {
                   pick(&SetAdjustObjectContrastValue, &Win95SetAdjustObjectContrastValueRtn)(h, i + 1, s->contrast[i]);
                 }});
  }
  r.push_back({kAdjustColorBalance, {}, [=] {
                 pick(&SetAdjustColorBalance, &Win95SetAdjustColorBalanceValueRtn)(h, s->adjustColorBalance, m);
               }});
  using LevelSetter = int (*)(LegacyPrinterHandle*, int, int);
  // Lets the low, middle and high colour levels share one loop. The value pointer leads into the
  // settings block, so the number is fetched when the row runs.
  struct Range {
    const ChangeBit* bits;
    const int16_t* values;
    LevelSetter ntSet, w95Set;
  };
  const Range ranges[3] = {{kColorLow, s->colorLow, &SetAdjustColorLowValue, &Win95SetAdjustColorLowValueRtn},
                           {kColorMid, s->colorMid, &SetAdjustColorMIDValue, &Win95SetAdjustColorMIDValueRtn},
                           {kColorHigh, s->colorHigh, &SetAdjustColorHIGHValue, &Win95SetAdjustColorHIGHValueRtn}};
  // Three ranges of four channels make twelve rows. The lambdas capture a copy of the Range and
  // not a reference to it, which is needed because the array is gone when the rows run.
  for (const Range& range : ranges) {
    for (int i = 0; i < 4; ++i) {
      // The check is told the channel, 1 to 4, but not whether the low, middle or high level is
      // meant; one rule covers the three.
      r.push_back({range.bits[i], [=, &e] { return CheckAdjustColorValueRtn(h, s, i + 1, e.colorMode, e.printMode); },
                   [=] { (nt ? range.ntSet : range.w95Set)(h, i + 1, range.values[i]); }});
    }
  }
  r.push_back({kProfileType,
               [=, &e] { return CheckProfileTypeValueRtn(h, s, e.colorMode, e.printMode, e.adjustQuality); },
               [=] { pick(&SetProfileTypeValue, &Win95SetProfileTypeValueRtn)(h, s->profileType, m); }});
  // The profile type is a member of the walk and not of the effective values, so this check and
  // those of the next rows capture `w`.
  r.push_back({kProfileWhitePoint, [=, &w] { return CheckProfileWhitePointAllowedRtn(h, s, w.profileType); },
               [=] { pick(&SetWhitePointValue, &Win95SetWhitePointValueRtn)(h, s->profileWhitePoint, m); }});
  r.push_back({kProfileGamma, [=, &w] { return CheckProfileGammaAllowedRtn(h, s, w.profileType); },
               [=] { pick(&SetProfileGammaValue, &Win95SetProfileGammaValueRtn)(h, s->profileGamma, m); }});
  // The stored name is copied into a terminated string first, as the setter is given a plain C
  // string and the settings array may be full.
  r.push_back({kIccProfileMonitorFile, [=, &w] { return CheckICCProfileMonitorFileAllowedRtn(h, s, w.profileType); },
               [=] {
                 const std::string t = Stored(s->iccProfileMonitorFile, sizeof s->iccProfileMonitorFile);
                 pick(&NT40SetICCProfileMonitorFileValueRtn, &Win95SetICCProfileMonitorFileValueRtn)(h, t.c_str(), m);
               }});
  r.push_back(
      {kIccProfileImage, [=, &w] { return CheckICCProfileImageAllowedZgb2(h, s, w.profileType); },
       [=] { pick(&NT40SetICCProfileImageValueRtn, &Win95SetICCProfileImageValueRtn)(h, s->iccProfileImage, m); }});
  // Depends on the effective image profile choice as well as on the profile type, so a file and
  // the choice that permits it can be pending in the same call.
  r.push_back({kIccProfileImageFile,
               [=, &w] { return CheckICCProfileImageFileAllowedZgb2(h, s, w.profileType, w.iccProfileImage); },
               [=] {
                 const std::string t = Stored(s->iccProfileImageFile, sizeof s->iccProfileImageFile);
                 pick(&NT40SetICCProfileImageFileValueRtn, &Win95SetICCProfileImageFileValueRtn)(h, t.c_str(), m);
               }});
  r.push_back({kTextGrayGuarantee, [=, &e] { return CheckTextGrayGuaranteeValueRtn(h, s, e.colorMode); },
               [=] {
                 pick(&NT40SetTextGrayGuaranteeValueRtn, &Win95SetTextGrayGuaranteeValueRtn)(h, s->textGrayGuarantee,
                                                                                             m);
               }});
  r.push_back({kTextSmoothing, [=, &e] { return CheckTextSmoothingValueRtn(h, s, e.printMode); },
               [=] { pick(&NT40SetTextSmoothingValueRtn, &Win95SetTextSmoothingValueRtn)(h, s->textSmoothing, m); }});
  r.push_back({kTextColorToBlack, [=, &e] { return CheckTextColorToBlackValueRtn(h, s, e.colorMode); },
               [=] { pick(&SetTextColorToBlackValue, &Win95SetTextColorToBlackValueRtn)(h, s->textColorToBlack, m); }});
  r.push_back({kTextTrapping, [=, &e] { return CheckTextTrappingValueRtn(h, s, e.colorMode, e.printMode); },
               [=] { pick(&SetTextTrappingValue, &Win95SetTextTrappingValueRtn)(h, s->textTrapping, m); }});
  r.push_back(
      {kGraphGrayGuarantee, [=, &e] { return CheckGraphGrayGuaranteeValueRtn(h, s, e.colorMode); },
       [=] { pick(&SetGraphGrayGuaranteeValue, &Win95SetGraphGrayGuaranteeValueRtn)(h, s->graphGrayGuarantee, m); }});
  r.push_back({kGraphColorToBlack, [=, &e] { return CheckGraphColorToBlackValueRtn(h, s, e.colorMode); },
               [=] {
                 pick(&NT40SetGraphColorToBlackValueRtn, &Win95SetGraphColorToBlackValueRtn)(h, s->graphColorToBlack,
                                                                                             m);
               }});
  r.push_back({kImageAutoAdjust, [=, &e] { return CheckImageAutoAdjustValueRtn(h, s, e.colorMode, e.adjustQuality); },
               [=] { pick(&SetImageAutoAdjustValue, &Win95SetImageAutoAdjustValueRtn)(h, s->imageAutoAdjust, m); }});
  r.push_back({kImageSmoothing, [=, &e] { return CheckImageSmoothingValueRtn(h, s, e.printMode); },
               [=] { pick(&SetImageSmoothingValue, &Win95SetImageSmoothingValueRtn)(h, s->imageSmoothing, m); }});
  r.push_back(
      {kImageEnhancement, [=, &e] { return CheckImageEnhancementValueRtn(h, s, e.printMode); },
       [=] { pick(&NT40SetImageEnhancementValueRtn, &Win95SetImageEnhancementValueRtn)(h, s->imageEnhancement, m); }});
  r.push_back(
      {kTonerSave, {}, [=] { pick(&NT40SetTonerSaveValueRtn, &Win95SetTonerSaveValueRtn)(h, s->tonerSave, m); }});
  r.push_back({kUsuzumi, [=, &e] { return CheckUsuzumiValueRtn(h, s, e.colorMode, e.printMode); },
               [=] { pick(&NT40SetUsuzumiValueRtn, &Win95SetUsuzumiValueRtn)(h, s->usuzumi, m); }});
  // Writes the stored code as it is. The index that Effective derived from it is for the checks
  // and must not be written in its place.
  r.push_back({kNup, [=, &e] { return CheckFitToOutPaperValueRtn(h, s, e, m); },
               [=] { pick(&NT40SetFitToOutPaperValueRtn, &Win95SetFitToOutPaperValueRtn)(h, s->nupCode, m); }});
  // One setter writes duplex for both generations, whatever its name suggests, and it takes no
  // model.
  r.push_back(
      {kDuplex, [=, &e] { return CheckDuplexValueRtn(h, s, e, m); }, [=] { Win95SetDuplexValueZgb2(h, s->duplex); }});
  r.push_back({kDocumentMonitor, {}, [=] {
                 pick(&NT40SetDocumentMonitorValueRtn, &Win95SetDocumentMonitorValueRtn)(h, s->documentMonitor, m);
               }});
  r.push_back({kJobId, {}, [=] {
                 const std::string t = Stored(s->jobId, sizeof s->jobId);
                 pick(&NT40SetJobIDValueRtn, &Win95SetJobIDValueRtn)(h, t.c_str(), m);
               }});
  // The booklet rows that follow are checked against the effective page composition, so switching
  // to a booklet and setting its details works in one call.
  r.push_back({kPageComposeType, [=, &e] { return CheckPageComposeTypeValueRtn(h, s, e); },
               [=] { pick(&SetPageComposeTypeValue, &Win95SetPageComposeTypeValueRtn)(h, s->pageComposeType, m); }});
  r.push_back({kBookletDirection, [=, &e] { return CheckBookletDirectionAllowedZgb2(h, s, e.pageComposeType); },
               [=] { pick(&SetBookletDirectionValue, &Win95SetBookletDirectionValueRtn)(h, s->bookletDirection, m); }});
  r.push_back({kBookletDivision, [=, &e] { return CheckBookletDivisionAllowedZgb2(h, s, e.pageComposeType); },
               [=] { pick(&SetBookletDivisionValue, &Win95SetBookletDivisionValueRtn)(h, s->bookletDivision, m); }});
  r.push_back({kBookletNumber, [=, &e] { return CheckBookletNumberValueRtn(h, s, e); },
               [=] { pick(&NT40SetBookletNumberValueRtn, &Win95SetBookletNumberValueRtn)(h, s->bookletNumber, m); }});
  r.push_back(
      {kBookletMargin, [=, &e] { return CheckBookletMarginAllowedZgb2(h, s, e.pageComposeType); },
       [=] { pick(&NT40SetBookletMarginOnOffValueRtn, &Win95SetBookletMarginOnOffValueRtn)(h, s->bookletMargin, m); }});
  r.push_back({kBookletAutoScale,
               [=, &e] { return CheckBookletAutoScaleAllowedRtn(h, s, e.pageComposeType, e.bookletMargin); },
               [=] { pick(&SetBookletAutoScaleValue, &Win95SetBookletAutoScaleValueRtn)(h, s->bookletAutoScale, m); }});
  // Needs the booklet margin as well as the page composition: an amount is judged together with
  // the effective on/off value.
  r.push_back({kBookletMarginValue,
               [=, &e] { return CheckBookletMarginValueAllowedZgb2(h, s, e.pageComposeType, e.bookletMargin); },
               [=] {
                 pick(&NT40SetBookletMarginAmountValueRtn, &Win95SetBookletMarginAmountValueRtn)(
                     h, s->bookletMarginValue, m);
               }});
  r.push_back({kGraph0PathClose, {}, [=] {
                 pick(&SetGraph0PathCloseValue, &Win95SetGraph0PathCloseValueRtn)(h, s->graph0PathClose, m);
               }});
  r.push_back({kImageCompress, {}, [=] {
                 pick(&NT40SetImageCompressValueRtn, &Win95SetImageCompressValueRtn)(h, s->imageCompress, m);
               }});
  r.push_back({kGraphThinLine, {}, [=] {
                 pick(&NT40SetGraphThinLineValueRtn, &Win95SetGraphThinLineValueRtn)(h, s->graphThinLine, m);
               }});
  r.push_back({kStaple, [=, &e] { return CheckStapleValueRtn(h, s, e, m); },
               [=] { pick(&SetStaplePositionValue, &Win95SetStapleValueRtn)(h, s->staple, m); }});
  r.push_back({kPunch, [=, &e] { return CheckPunchValueRtn(h, s, e, m); },
               [=] { pick(&SetPunchPositionValue, &Win95SetPunchValueRtn)(h, s->punch, m); }});
  r.push_back({kMixPageOrientation, {}, [=] {
                 pick(&SetMixPageOrientationValue, &Win95SetMixPageOrientationValueRtn)(h, s->mixPageOrientation, m);
               }});
  r.push_back({kGraphicDisposal, {}, [=] {
                 pick(&SetGraphicDisposalValue, &Win95SetGraphicDisposalValueRtn)(h, s->graphicDisposal, m);
               }});
  // The one check that needs the security-print user name, which ReadUserName fetched before the
  // walk. The effective cover type, collate and copies come in too, so a pending change to one of
  // them counts.
  r.push_back(
      {kPrintType,
       [=, &e, &w] { return CheckPrintTypeValueRtn(h, s, e.coverType, e.collate, e.copies, w.userName.c_str()); },
       [=] { pick(&NT40SetPrintTypeValueRtn, &Win95SetPrintTypeValueRtn)(h, s->printType, m); }});
  r.push_back({kConfidentialDocumentNameType, [=, &e] { return CheckConfNameTypeValueRtn(h, s, e.printType); },
               [=] {
                 pick(&NT40SetConfidentialDocumentNameTypeValueRtn, &Win95SetConfidentialDocumentNameTypeValueRtn)(
                     h, s->confidentialDocumentNameType, m);
               }});
  // Judged by the effective name type in addition to the print type; the name, its type and the
  // print type may all be pending together.
  r.push_back(
      {kConfidentialDocumentName, [=, &e] { return CheckConfDocumentNameValueRtn(h, s, e.printType, e.confNameType); },
       [=] {
         const std::string t = Stored(s->confidentialDocumentName, sizeof s->confidentialDocumentName);
         pick(&NT40SetConfidentialDocumentNameValueRtn, &Win95SetConfidentialDocumentNameValueRtn)(h, t.c_str(), m);
       }});
  r.push_back({kCoverType, [=, &e] { return CheckCoverTypeValueRtn(h, s, e, m); },
               [=] { pick(&NT40SetCoverTypeValueRtn, &Win95SetCoverTypeValueRtn)(h, s->coverType, m); }});
  r.push_back({kCoverBin, [=, &e] { return CheckCoverBinValueRtn(h, s, e, m); },
               [=] { pick(&SetCoverBinValue, &Win95SetCoverBinValueRtn)(h, s->coverBin, m); }});
  r.push_back({kFormMake, [=, &e] { return CheckFormCreateValueRtn(h, s, e); },
               [=] { pick(&SetFormCreateValue, &Win95SetFormCreateValueRtn)(h, s->formMake, m); }});
  // Built ahead like vagueAuto, because the two generations write the form name and the form path
  // in opposite order.
  const Row formName{kFormName, [=, &e] { return CheckFormNameValueRtn(h, s, e.formMake); },
                     [=] {
                       const std::string t = Stored(s->formName, sizeof s->formName);
                       pick(&NT40SetFormNameValueRtn, &Win95SetFormNameValueRtn)(h, t.c_str(), m);
                     }};
  // Has no check of its own, so a pending path is written whenever the walk gets this far.
  const Row formPath{kFormPath, {}, [=] {
                       const std::string t = Stored(s->formPath, sizeof s->formPath);
                       pick(&NT40SetFormPathValueRtn, &Win95SetFormPathValueRtn)(h, t.c_str(), m);
                     }};
  // NT 4 writes the name first and Windows 95 the path. As the name can be refused, the path has
  // already been written on Windows 95 when that happens, but not on NT 4.
  r.push_back(nt ? formName : formPath);
  r.push_back(nt ? formPath : formName);
  using CoverCheck = int (*)(const LegacyPrinterHandle*, const LegacySettings*, const RtnEffective&);
  using Setter = int (*)(LegacyPrinterHandle*, int, int);
  // One line for each setting whose check needs nothing beyond the effective values. `value`
  // points into the settings block and is read when the row runs.
  struct Cover {
    ChangeBit bit;
    CoverCheck check;
    Setter ntSet, w95Set;
    const int16_t* value;
  };
  const Cover covers[] = {
      {kFaceCover, &CheckFaceCoverValueRtn, &NT40SetFaceCoverValueRtn, &Win95SetFaceCoverValueRtn, &s->faceCover},
      {kReverceCover, &CheckReverceCoverValueRtn, &SetReverceCoverValue, &Win95SetReverceCoverValueRtn,
       &s->reverceCover},
      {kInsertSheetCover, &CheckInsertSheetCoverValueRtn, &SetInsertSheetCoverValue, &Win95SetInsertSheetCoverValueRtn,
       &s->insertSheetCover},
      {kFaceCoverTray, &CheckFaceCoverTrayValueRtn, &NT40SetFaceCoverTrayValueRtn, &Win95SetFaceCoverTrayValueRtn,
       &s->faceCoverTray},
      {kReverceCoverTray, &CheckReverceCoverTrayValueRtn, &NT40SetReverceCoverTrayValueRtn,
       &Win95SetReverceCoverTrayValueRtn, &s->reverceCoverTray},
      {kInsertSheetTray, &CheckInsertSheetTrayValueRtn, &InsertSheetTrayValue, &Win95SetInsertSheetTrayValueRtn,
       &s->insertSheetTray},
  };
  // The capture by value copies the table line into the lambda, since the table itself ends with
  // this function.
  for (const Cover& c : covers)
    r.push_back({c.bit, [=, &e] { return c.check(h, s, e); }, [=] { (nt ? c.ntSet : c.w95Set)(h, *c.value, m); }});
  // Stands between the cover and the insert rows, and takes an array with its count instead of a
  // single value, which is why it is not in either table.
  r.push_back({kInsertPaperPos, [=, &e] { return CheckInsertPaperPosValueRtn(h, s, e); },
               [=] {
                 pick(&NT40SetInsertPaperPosValueRtn, &Win95SetInsertPaperPosValueRtn)(h, s->insertPositions,
                                                                                       s->insertPositionCount);
               }});
  // A table of its own and not part of the one above, so that the insert positions are checked and
  // written before these settings.
  const Cover inserts[] = {
      {kInsertPaperManual, &CheckInsertPaperManualValueRtn, &NT40SetInsertPaperManualValueRtn,
       &Win95SetInsertPaperManualValueRtn, &s->insertPaperManual},
      {kInsertPaperKind, &CheckInsertPaperKindValueRtn, &InsertPaperKindValue, &Win95SetInsertPaperKindValueRtn,
       &s->insertPaperKind},
      {kInsertPaperManualDir, &CheckInsertPaperManualDirValueRtn, &InsertPaperManualDirValue,
       &Win95SetInsertPaperManualDirValueRtn, &s->insertPaperManualDir},
      {kInsertPaperInterposer, &CheckInterposerValueRtn, &NT40SetInsertPaperInterposerValueRtn,
       &Win95SetInsertPaperInterposerValueRtn, &s->insertPaperInterposer},
      {kInsertPaperInterposerDir, &CheckInterposerDirValueRtn, &NT40SetInsertPaperInterposerDirValueRtn,
       &Win95SetInsertPaperInterposerDirValueRtn, &s->insertPaperInterposerDir},
  };
  for (const Cover& c : inserts)
    r.push_back({c.bit, [=, &e] { return c.check(h, s, e); }, [=] { (nt ? c.ntSet : c.w95Set)(h, *c.value, m); }});
  r.push_back({kImageDisposal, {}, [=] {
                 pick(&NT40SetImageDisposalValueRtn, &Win95SetImageDisposalValueRtn)(h, s->imageDisposal, m);
               }});
  r.push_back({kColorCapability, {}, [=] {
                 pick(&SetColorCapabilityValue, &Win95SetColorCapabilityValueRtn)(h, s->colorCapability, m);
               }});
  r.push_back({kPrintPos, [=, &e] { return CheckPrintPosValueRtn(h, s, e.pageComposeType, m); },
               [=] { pick(&SetPrintPosValue, &Win95SetPrintPosValueRtn)(h, s->printPos, m); }});
  r.push_back(
      {kPrintArea, {}, [=] { pick(&NT40SetPrintAreaValueRtn, &Win95SetPrintAreaValueRtn)(h, s->printArea, m); }});
  r.push_back({kPatternResolution, {}, [=] {
                 pick(&NT40SetPatternResolutionValueRtn, &Win95SetPatternResolutionValueRtn)(h, s->patternResolution,
                                                                                             m);
               }});
  r.push_back({kUserNameFont, {}, [=] { pick(&SetFontNameValue, &Win95SetFontNameValueRtn)(h, s->userNameFont, m); }});
  r.push_back({kUserNameSize, {}, [=] {
                 pick(&NT40SetUserNameSizeValueRtn, &Win95SetUserNameSizeValueRtn)(h, s->userNameSize, m);
               }});
  // The fax rows take their values from the fax job block.
  struct FaxValue {
    // The change bit is in the settings block like the others, although the value is not.
    ChangeBit bit;
    // Byte offset of a 16-bit value in the fax job block.
    size_t at;
    Setter ntSet, w95Set;
  };
  // These rows have no check. Job16 fetches the value when the row runs, so it reflects the block
  // at that moment.
  const FaxValue faxValues[] = {
      {kFaxRes, rtnfaxjob::kRes, &SetFaxResValue, &Win95SetFaxResValueRtn},
      {kFaxPageCount, rtnfaxjob::kPageCount, &NT40SetFaxPageCountValueRtn, &Win95SetFaxPageCountValueRtn},
      {kFaxSendSheet, rtnfaxjob::kSendSheet, &SetFaxSendSheetValue, &Win95SetFaxSendSheetValueRtn}};
  for (const FaxValue& v : faxValues)
    r.push_back({v.bit, {}, [=] { (nt ? v.ntSet : v.w95Set)(h, Job16(job, v.at), m); }});
  // One change bit covers the mode, the hour and the minute; the three are written together and
  // can't be changed singly from here.
  r.push_back({kFaxTime, {}, [=] {
                 pick(&NT40SetFaxTimeValueRtn, &Win95SetFaxTimeValueRtn)(
                     h, Job16(job, rtnfaxjob::kTimeMode), Job16(job, rtnfaxjob::kHour), Job16(job, rtnfaxjob::kMinute));
               }});
  const FaxValue moreValues[] = {
      {kFaxSheetLang, rtnfaxjob::kSheetLang, &SetFaxSheetLangValue, &Win95SetFaxSheetLangValueRtn},
      {kFaxNameSuffix, rtnfaxjob::kNameSuffix, &SetFaxNameSuffixValue, &Win95SetFaxNameSuffixValueRtn},
      {kFaxAddInfoSuffix, rtnfaxjob::kAddInfoSuffix, &SetFaxAddInfoSuffixValue, &Win95SetFaxAddInfoSuffixValueRtn},
      {kFaxSendStyle, rtnfaxjob::kSendStyle, &SetFaxSendStyleValue, &Win95SetFaxSendStyleValueRtn}};
  for (const FaxValue& v : moreValues)
    r.push_back({v.bit, {}, [=] { (nt ? v.ntSet : v.w95Set)(h, Job16(job, v.at), m); }});
  // 29 is the size of the field in the job block, terminator included if there is one; JobText
  // does not look beyond it.
  r.push_back({kFaxMultiSendName, {}, [=] {
                 const std::string t = JobText(job, rtnfaxjob::kMultiSendName, 29);
                 pick(&NT40SetFaxMultiSendNameValueRtn, &Win95SetFaxMultiSendNameValueRtn)(h, t.c_str(), m);
               }});
  r.push_back({kFaxSendSheetType, {}, [=] {
                 pick(&SetFaxSendSheetTypeValue, &Win95SetFaxSendSheetTypeValueRtn)(
                     h, Job16(job, rtnfaxjob::kSendSheetType), m);
               }});
  r.push_back({kFaxSendFormName, {}, [=] {
                 const std::string t = JobText(job, rtnfaxjob::kSendFormName, 129);
                 pick(&NT40SetFaxSendFormNameValueRtn, &Win95SetFaxSendFormNameValueRtn)(h, t.c_str(), m);
               }});
  // Passes the block itself instead of a value taken from it. The pointer is null when the entry
  // has no fax block.
  r.push_back({kFaxSender, {}, [=] { pick(&NT40SetFaxSenderTextsRtn, &Win95SetFaxSenderTextsRtn)(h, job, m); }});
  // Writes the number of destinations only; the destinations themselves are not put into the
  // device mode by this row.
  r.push_back({kFaxSendList, {}, [=] {
                 pick(&NT40SetFaxDestinationCountValueRtn, &Win95SetFaxDestinationCountValueRtn)(
                     h, Job16(job, rtnfax::kCount), m);
               }});
  r.push_back({kSintenBoxNumber, [=, &e] { return CheckSintenBoxNumberValueRtn(h, s, e.printType); },
               [=] {
                 const std::string t = Stored(s->sintenBoxNumber, sizeof s->sintenBoxNumber);
                 pick(&NT40SetSintenBoxNumberValueRtn, &Win95SetSintenBoxNumberValueRtn)(h, t.c_str(), m);
               }});
  // The value is a password: if a trace is added here, it must not show the text in clear.
  r.push_back({kSintenBoxPassword, [=, &e] { return CheckSintenBoxPasswordValueRtn(h, s, e.printType); },
               [=] {
                 const std::string t = Stored(s->sintenBoxPassword, sizeof s->sintenBoxPassword);
                 pick(&NT40SetSintenBoxPasswordValueRtn, &Win95SetSintenBoxPasswordValueRtn)(h, t.c_str(), m);
               }});
  r.push_back({kApplicationZoomFlag, {}, [=] {
                 pick(&NT40SetApplicationZoomFlagValueRtn, &Win95SetApplicationZoomFlagValueRtn)(
                     h, s->applicationZoomFlag, m);
               }});
  // The same setter for both generations, so no pick is needed.
  r.push_back({kApplicationZoom, {}, [=] { SetApplicationZoomValueRtn(h, s->applicationZoom, m); }});
  return r;
}

// Answers 1 when the pending changes have been written and 0 otherwise. The writes are not undone
// on a refusal: if the third pending row is refused, the first two are already in the device mode.
// After success the settings block is left filled, so clearing it is up to the caller.
int CheckAndUpdate(LegacyPrinterHandle* h, const Fields& f) {
  // Must come first, since the Walk constructor, Field and Dm follow these pointers without a
  // test. Nothing is cleared here, as there may be no settings block.
  if (!h || !h->entry || !h->entry->settings || !h->workDevmode) return 0;
  if (h->logFlags & kLogTrace) {
    CTraceScope scope(u"", u"", nullptr, h->logFlags);
    scope.ShowMessage(u"Check and Update DEVMODE", u"DEBUG", 0x40);
  }
  Walk w(h, f);
  // The order of the next steps is fixed: the names and sizes have to be in the walk before
  // Effective hands out pointers to them, and the effective values have to be complete before the
  // first check runs.
  ReadUserName(w);
  bool clear = false;
  // Two kinds of failure: `clear` tells whether the pending changes are dropped or kept for
  // another attempt. The device mode has not been touched yet in either case.
  if (!ReadUserSizes(w, &clear)) {
    if (clear) ClearLegacySettings(h->entry->settings);
    return 0;
  }
  Effective(w);
  for (const Row& row : Rows(w)) {
    // The mark is tested first, so HasChange is never asked about the bit that is not a real one.
    const bool always = row.bit.word == 0;
    if (!always && !w.Flagged(row.bit)) continue;
    if (row.check && !row.check()) {
      // Drops the whole set of pending changes, including rows that were already written and those
      // not reached, so a refused combination does not come back in the next call.
      ClearLegacySettings(h->entry->settings);
      return 0;
    }
    row.write();
  }
  return 1;
}

}  // namespace

// The generation is fixed by the entry point and not detected from the device mode. A block of the
// other layout would still pass the bounds test wherever it is long enough, so the caller has to
// choose the right one.
int NT40CheckAndUpdateDevmodeRtn(LegacyPrinterHandle* handle) { return CheckAndUpdate(handle, kNt); }
int Win95CheckAndUpdateDevmodeRtn(LegacyPrinterHandle* handle) { return CheckAndUpdate(handle, k95); }
