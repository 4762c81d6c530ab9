/*
 * Edits a copy of a printer's default device mode to suit the installed options or a newly
 * registered user paper, then writes it back. Both jobs take the same path: the running system's
 * reader fetches the block, Copy pairs it with that generation's accessor table, ApplyRules or
 * FixForUserForm changes fields in place, and StoreNt or WriteDefaultDevModeRtn saves the result.
 * Driver class, model and layout come from getters that take no printer name, so the printer has
 * to be classified first, as SetDeviceInfoBlockRtn does.
 */
#include "settingslib/legacy/rtn/rtn_default_upkeep.h"

#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtn_aliases.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_device_fields.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_dm_field.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_setter_support.h"
#include "settingslib/legacy/rtn/rtn_stores.h"

namespace {

using Accessor = BYTE* (*)(void*);

// The fields the upkeep changes, per generation; `onOff`: the width of the on/off fields in bytes.
struct Fields {
  // Besides telling the tables apart, this selects the branches in which the two generations
  // follow different rules.
  bool nt;
  size_t onOff;
  // Both tables below fill these by position. All share one type, so a swapped pair would still
  // compile and the rules would then edit the wrong field.
  Accessor paperSource, outBin, outPaper, ohpFlag, ohpBin, coverBin, coverType, printMode, colorMode, staple, saddle,
      staplePos, punch, punchFlag, punchPos, pageRotate, offset1, offset2, departmentSort, pageCompose,
      imageCompress, graphThinLine, graph0PathClose, faceCover, reverceCover, insertCover, paperType;
};
// The slot decides the role, not the accessor's name: punch is reached through
// NT40GetDmStaplePositionAt0x61CRtn, and outPaper through NT40GetDmPaperSizeAt0x48Rtn.
const Fields kNt{true, 4, &NT40GetDmPaperSourceRtn, &NT40GetDmOutBinRtn, &NT40GetDmPaperSizeAt0x48Rtn,
                 &NT40GetDmOHPInsertSheetBinAt0x74Rtn, &NT40GetDmOHPInsertSheetBinAt0x78Rtn, &NT40GetDmCoverBinRtn,
                 &NT40GetDmCoverTypeRtn, &NT40GetDmField0x7CRtn, &NT40GetDmField0x7ARtn,
                 &NT40GetDmStaplePositionAt0x460Rtn, &NT40GetDmStaplePositionAt0x61ERtn,
                 &NT40GetDmStaplePositionAt0x47CRtn, &NT40GetDmStaplePositionAt0x61CRtn,
                 &NT40GetDmPunchPositionAt0x620Rtn, &NT40GetDmPunchPositionAt0x622Rtn, &NT40GetDmPageRotateRtn,
                 &NT40GetDmOffsetCatch1Rtn, &NT40GetDmOffsetCatch2Rtn, &NT40GetDmDepartmentSortRtn,
                 &NT40GetDmPageComposeTypeRtn, &NT40GetDmImageCompressRtn, &NT40GetDmGraphThinLineRtn,
                 &NT40GetDmGraph0PathCloseRtn, &NT40GetDmFaceCoverRtn, &NT40GetDmReverceCoverRtn,
                 &NT40GetDmInsertSheetCoverRtn, &NT40GetDmPaperTypeRtn};
const Fields k95{false, 2, &W95GetDmPaperSourceRtn, &W95GetDmOutBinRtn, &W95GetDmOutPaperAt0x26Rtn,
                 &W95GetDmOHPInsertSheetBinAt0x42Rtn, &W95GetDmOHPInsertSheetBinAt0x44Rtn, &W95GetDmCoverBinRtn,
                 &W95GetDmCoverTypeRtn, &W95GetDmField0x48Rtn, &W95GetDmField0x46Rtn,
                 &W95GetDmStaplePositionAt0x264Rtn, &W95GetDmStaplePositionAt0x36ERtn,
                 &W95GetDmStaplePositionAt0x276Rtn, &W95GetDmStaplePositionAt0x36CRtn,
                 &W95GetDmPunchPositionAt0x370Rtn, &W95GetDmPunchPositionAt0x372Rtn, &W95GetDmPageRotateRtn,
                 &W95GetDmOffsetCatch1Rtn, &W95GetDmOffsetCatch2Rtn, &W95GetDmDepartmentSortRtn,
                 &W95GetDmPageComposeTypeRtn, &W95GetDmImageCompressRtn, &W95GetDmGraphThinLineRtn,
                 &W95GetDmGraph0PathCloseRtn, &W95GetDmFaceCoverRtn, &W95GetDmReverceCoverRtn,
                 &W95GetDmInsertSheetCoverRtn, &W95GetDmPaperTypeRtn};

// One field of the copy: read and written only where it lies inside both the device mode and the buffer.
class Field {
 public:
  Field(BYTE* p, size_t bytes) : p_(p), bytes_(bytes) {}
  int Get() const { return RtnReadField(p_, bytes_); }
  void Set(int value) const { RtnWriteField(p_, bytes_, value); }
  bool Is(std::initializer_list<int> values) const {
    for (int v : values)
      if (Get() == v) return true;
    return false;
  }
  // Tests the value now in the buffer, so a later rule sees what an earlier one wrote: a bin
  // changed from 12 to 1 no longer matches a rule for 12.
  void Replace(std::initializer_list<int> from, int to) const {
    if (Is(from)) Set(to);
  }
  // Overwrites whatever is not listed, including codes that no rule mentions. With keep {1, 4, 7}
  // and to 7, a value of 261 becomes 7 while 4 stays.
  void ReplaceOthers(std::initializer_list<int> keep, int to) const {
    if (!Is(keep)) Set(to);
  }

 private:
  BYTE* p_;
  size_t bytes_;
};

// A copy of the printer's default device mode.
struct Copy {
  // Borrowed memory: the entry point that read the block keeps it alive and releases it.
  BYTE* dm;
  // The bound for field access through At. NT passes dmSize plus dmDriverExtra, Windows 95 the
  // length of the value it read.
  size_t size;
  const Fields& f;
  // Gives direct access to the public members without the bounds test of At, so the buffer must
  // hold a whole DEVMODEA. ReadW95 turns down shorter values.
  DEVMODEA& Public() const { return *reinterpret_cast<DEVMODEA*>(dm); }
  // The same width goes to the bounds test and to the access, so the bytes tested are the bytes
  // touched.
  Field At(Accessor a, size_t bytes = 2) const { return Field(RtnFieldInside(dm, size, a, bytes), bytes); }
  // These fields take 4 bytes on NT; plain At with its default of 2 would change only half of one.
  Field OnOff(Accessor a) const { return At(a, f.onOff); }
};

// Option fields of the device block: 1 present, 2 absent, 0 neither.
using namespace rtninfo;
struct Options {
  const DeviceInfo* info;
  SHORT Get(size_t offset) const { return rtninfo::Get(info, offset); }
  // Present and Absent are not opposites. A field at 0 fails both, so an option that
  // ClearUnsupportedDeviceInfoRtn has zeroed for the model sets off neither kind of rule.
  bool Present(size_t offset) const { return Get(offset) == 1; }
  bool Absent(size_t offset) const { return Get(offset) == 2; }
};

bool In(int v, std::initializer_list<int> values) {
  for (int x : values)
    if (v == x) return true;
  return false;
}

// The trays of the paper source and the OHP bin that a missing unit leaves to the standard tray (7); the cover
// bin falls back to tray 1.
void TraysTo7(const Copy& d, std::initializer_list<int> from) {
  d.At(d.f.paperSource).Replace(from, 7);
  d.At(d.f.ohpBin).Replace(from, 7);
  d.At(d.f.coverBin).Replace(from, 1);
}

// Output paper 267 stands for the document paper in dmPaperSize, so long paper can be selected
// directly as 268 or indirectly as 267. Either way only the output paper changes, to 9. On NT the
// document paper is mapped first and compared with 37; on Windows 95 it is compared with 268 as it
// is.
void DropLongPaper(const Copy& d, const char* printerName) {
  const Field out = d.At(d.f.outPaper);
  const int paper = d.Public().dmPaperSize;
  const bool longPaper = d.f.nt ? NT40MapOutPaperCode2Rtn(printerName, paper) == 37 : paper == 268;
  if (out.Get() == 268 || (out.Get() == 267 && longPaper)) out.Set(9);
}

// Callers that need the old staple value have to test it before this call. The punch fields are
// not included; rule 16 clears them itself for class 1.
void StapleOff(const Copy& d) {
  d.At(d.f.staple).Set(0);
  d.At(d.f.saddle).Set(0);
  d.At(d.f.staplePos).Set(0);
}

// Runs the numbered rules from top to bottom on the live buffer, so their order is part of the
// result: rule 23 looks for bin 12, which rule 16 may already have turned into 1.
void ApplyRules(const Copy& d, const Options& o, const char* printerName) {
  const Fields& f = d.f;
  const int c = GetRtnDriverClass(), m = GetCurrentModelCodeRtn();
  const int layout = f.nt ? NT40GetDmLayoutRtn() : W95GetDmLayoutRtn();
  const bool m451000 = IsRtnModelCode4or5(static_cast<int16_t>(m)) || IsRtnModelCode1000(static_cast<int16_t>(m));
  const bool groupB = IsRtnModelGroupB(static_cast<int16_t>(m)) != 0;
  DEVMODEA& dm = d.Public();
  const Field source = d.At(f.paperSource), bin = d.At(f.outBin), out = d.At(f.outPaper), ohpBin = d.At(f.ohpBin),
              cover = d.At(f.coverBin), printMode = d.At(f.printMode), staple = d.At(f.staple);
  // Taken once as a number, unlike the Fields above, which reread the buffer. No rule writes this
  // field, so the number stays right to the end.
  const int colorMode = d.At(f.colorMode).Get();

  if (c == 2) {  // 1 to 4
    if (o.Absent(kThreeTray) && o.Absent(kThreeTrayLarge)) {
      source.ReplaceOthers({1, 4, 7}, 7);
      ohpBin.ReplaceOthers({1, 7}, 7);
      cover.ReplaceOthers({1, 4, 7}, 1);
    }
    // Each unit keeps one pair of trays: with kThreeTray 2 and 257 stay while 261 and 262 go, with
    // kThreeTrayLarge the reverse. CheckDeviceInfoRtn refuses both units together for class 2.
    if (o.Present(kThreeTray)) TraysTo7(d, {261, 262});
    if (o.Present(kThreeTrayLarge)) TraysTo7(d, {2, 257});
    // A single copy keeps cover type 2 even without the hard disk.
    if (o.Absent(kHardDisk) && dm.dmCopies != 1) d.At(f.coverType).Replace({2}, 0);
  }
  if (m451000) {  // 5 to 8
    if (o.Absent(kMemory160) && In(colorMode, {0, 3})) printMode.Replace({769}, 257);
    // All three must be reported as 2; one field left at 0 is enough to skip these resets.
    if (o.Absent(kOneTray) && o.Absent(kThreeTray) && o.Absent(kThreeTrayLarge)) {
      source.ReplaceOthers({1, 4, 7}, 7);
      ohpBin.ReplaceOthers({1, 4, 7}, 7);
      cover.ReplaceOthers({1, 4, 7}, 1);
    }
    if (o.Present(kOneTray)) TraysTo7(d, {2, 257, 261, 262});
    if (IsRtnModelCode1000(static_cast<int16_t>(m)) && o.Absent(kMemory160)) DropLongPaper(d, printerName);
  }
  if (groupB) {  // 9 to 12
    if (o.Absent(kMemory192) && In(colorMode, {0, 3})) printMode.Replace({769}, 257);
    if (o.Absent(kMailBoxFinisher)) {
      bin.Replace({12}, 1);
      if (staple.Get() != 0) {
        staple.Set(0);
        d.At(f.staplePos).Set(0);
      }
    }
    if (o.Absent(kMemory160)) DropLongPaper(d, printerName);
    if (o.Absent(kHardDisk) && o.Present(kOffsetTray) && d.At(f.offset2).Get() == 2 && dm.dmCollate == 1) {
      d.OnOff(f.departmentSort).Set(0);
      dm.dmCollate = 0;
    }
  }
  // Class 3 is handled in rule 26 instead, where offset2 is cleared only if the finisher is absent
  // too.
  if (!In(c, {3, 4, 5}) && o.Absent(kOffsetTray)) {  // 13
    // The layout picks the field as well as its width: below 5 it is offset1 at the on/off width,
    // otherwise offset2 with 2 bytes.
    if (layout < 5) d.OnOff(f.offset1).Set(0);
    else d.At(f.offset2).Set(0);
  }
  if (c == 5) {  // 14
    if (o.Present(kSortingTray)) bin.ReplaceOthers({17}, 17);
    if (o.Absent(kSortingTray)) bin.Replace({17}, 1);
    if (o.Absent(kMailBoxSorter)) bin.Replace({2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1);
    if (o.Absent(kMailBoxFinisher)) bin.Replace({12, 13, 18, 19}, 1);
    if (o.Absent(kSideTray)) bin.Replace({15}, 1);
    // Coming last, this puts 15 over whatever the lines above chose, even 17. CheckDeviceInfoRtn
    // refuses the sorting tray and the side tray together for class 5.
    if (!f.nt && o.Present(kSideTray)) bin.ReplaceOthers({15}, 15);
    if (o.Absent(kOneTray)) TraysTo7(d, {257});
  }
  // A value of 1 is one-sided printing. The page composition is touched only if duplex was really
  // on, so a one-sided default keeps a value of 2.
  if (o.Absent(kDuplex) && dm.dmDuplex != 1) {  // 15
    dm.dmDuplex = 1;
    d.At(f.pageCompose).Replace({2}, 0);
  }
  // Windows 95 leaves the rest to the models of group B, the older 4 and 5 and model 1000.
  if (!f.nt && (groupB || IsRtnModelCode4or5OldOr1000(m))) return;

  // NT needs both finishers absent, Windows 95 only one. With the mailbox finisher at 1 and the
  // punch finisher at 2, NT goes on to rule 17 while Windows 95 takes rule 16.
  const bool noFinisher = f.nt ? o.Absent(kMailBoxFinisher) && o.Absent(kPunchFinisher)
                               : o.Absent(kMailBoxFinisher) || o.Absent(kPunchFinisher);
  if (noFinisher) {  // 16
    if (In(c, {0, 3, 4, 5})) {
      if (f.nt) bin.Replace({12}, 1);
      else bin.Replace({12, 13, 18, 19}, 1);
      // Must come before StapleOff, which zeroes the value tested here.
      if (staple.Get() == 9) d.At(f.pageRotate, f.onOff).Set(0);
      StapleOff(d);
    } else if (c == 1) {
      bin.Replace({12}, 1);
      const Field punch = d.At(f.punch);
      // Class 1 can also lose its rotation through punch value 5, so both fields are tested before
      // either is cleared.
      if (staple.Get() == 9 || punch.Get() == 5) d.At(f.pageRotate, f.onOff).Set(0);
      StapleOff(d);
      punch.Set(0);
      d.At(f.punchFlag).Set(0);
      d.At(f.punchPos).Set(0);
    }
  } else if (o.Present(kMailBoxFinisher) && !In(c, {3, 5}) && o.Absent(kFinisherTray)) {  // 17
    // Any bin is given up here, not just certain codes. ClearUnsupportedDeviceInfoRtn zeroes
    // kFinisherTray for each of its model groups except that of 3, 114 and 120, which keeps the
    // other groups out of this branch.
    bin.Set(1);
    StapleOff(d);
  }
  if (f.nt && c == 4 && o.Absent(kMultiTray)) {  // 18
    source.Replace({265, 266, 267, 3}, 7);
    cover.Replace({265, 266, 267, 3}, 1);
  }
  if (o.Absent(kMailBoxSorter) && o.Absent(kMailBoxFinisher)) bin.Replace({2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1);  // 19
  if (!In(c, {2, 3}) && (f.nt || c != 5) && o.Absent(kMemory160)) {  // 20
    out.Replace({261, 260}, 9);
    // The document paper changes only while output paper 267 follows it. With document paper 261
    // and output paper 9 the document paper stays 261, since the sheet printed on is already 9.
    if (out.Get() == 267 && In(dm.dmPaperSize, {261, 260})) dm.dmPaperSize = 9;
  }
  // Here it is the option being on that removes bins 2 to 11. GetDeviceInfoRtn reports 1 or 3 for
  // the printer-data families, and 3 leaves the bin alone.
  if (o.Present(kOptionWord)) bin.Replace({2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1);  // 21
  if (o.Absent(kBigTray)) source.Replace({11}, 7);  // 22
  // This field holds a code, 1 to 4 as ItemCode delivers it, not present or absent; hence the
  // comparison through Get.
  if (o.Get(kRomVersion) == 1) {  // 23
    d.At(f.imageCompress).Set(0);
    d.OnOff(f.graphThinLine).Replace({1}, 0);
    d.OnOff(f.graph0PathClose).Replace({1}, 0);
    // Only the combination is reset: source 4 or 260 with another bin stays, and so does bin 12
    // with another source.
    if (m == 3 && layout == 6 && source.Is({4, 260}) && bin.Get() == 12) {
      source.Set(7);
      bin.Set(1);
    }
  }
  if (m == 3 && layout == 6 && (o.Absent(kInterposer) || o.Absent(kFinisherTray))) {  // 24
    d.At(f.faceCover).Replace({1}, 0);
    d.At(f.reverceCover).Replace({1}, 0);
    d.At(f.insertCover).Replace({1}, 0);
  }
  if (o.Absent(kAccelerator)) printMode.Replace({1032}, 1);  // 25
  if (c == 3) {  // 26
    if (o.Absent(kHardDisk) && staple.Get() != 0) {
      staple.Set(0);
      if (!f.nt) d.At(f.staplePos).Set(0);
    }
    if (o.Absent(kMailBoxFinisher)) {
      if (o.Absent(kSideTray)) bin.Replace({15}, 1);
      bin.Replace({12}, 1);
      staple.Set(0);
    }
    if (o.Absent(kOffsetTray) && o.Absent(kMailBoxFinisher)) d.At(f.offset2).Set(0);
    if (o.Absent(kOneTray)) TraysTo7(d, {257});
    if (o.Absent(kManualTray)) {
      source.Replace({4}, 7);
      cover.Replace({4}, 1);
      d.OnOff(f.ohpFlag).Replace({1}, 0);
      // Codes 262 to 266 are user papers 1 to 5, as UserFormOf numbers them. The list is applied
      // to the output paper first, and to the document paper only where 267 follows it, as in rule
      // 20.
      const std::initializer_list<int> small = {70, 88, 6, 262, 263, 264, 265, 266};
      out.Replace(small, 9);
      if (out.Get() == 267 && In(dm.dmPaperSize, small)) dm.dmPaperSize = 9;
      d.At(f.paperType).Set(0);
    }
    if (o.Absent(kHardDisk) && dm.dmCopies != 1) d.At(f.coverType).Replace({2}, 0);
  }
}

void ReportAtError(DWORD logFlags, UINT id) {
  if (logFlags & kLogError) ReportMessage(kLevelError, id);
}

// NT 4: the copy validated by the driver as the printer's default, then stored. IDCANCEL counts like IDOK.
int StoreNt(const char* printerName, BYTE* dm, DWORD logFlags) {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printerName, &printer, nullptr)) {
    ReportAtError(logFlags, 4301);
    return 0;
  }
  auto* devmode = reinterpret_cast<DEVMODEA*>(dm);
  // DM_IN_PROMPT is not passed, so no dialog appears and no parent window is needed.
  const LONG r = DocumentPropertiesA(nullptr, printer, printerName, devmode, devmode, DM_IN_BUFFER | DM_OUT_DEFAULT);
  // The handle serves the driver call alone, since the store below goes by name. Closing it before
  // the result is tested covers the failure return too.
  ClosePrinter(printer);
  if (r != IDOK && r != IDCANCEL) return 0;
  return StorePrinterDefaultDevMode(printerName, devmode, nullptr, logFlags);
}

// Windows 95: the printer's "Default DevMode" value in a buffer of its size; empty when it cannot be read.
std::vector<BYTE> ReadW95(const char* printerName) {
  DWORD size = 0;
  // The DEVMODEA minimum is what lets the rules use Public() on this buffer.
  if (!ReadDefaultDevModeSize(printerName, &size) || size < sizeof(DEVMODEA)) return {};
  std::vector<BYTE> dm(size, 0);
  if (!ReadDefaultDevModeRtn(printerName, dm.data(), &size)) return {};
  // The length set here later serves both as the bound for field access and as the byte count
  // written back, so it has to follow the size reported by the read.
  dm.resize(size);
  return dm;
}

WORD LogFlagsOf(const DeviceInfo* info) { return info ? info->logFlags : 0; }

}  // namespace

// Null arguments return 0 without a message. If the printer cannot be opened for the store,
// StoreNt reports 4301 first and 4490 follows from here.
int NT40ApplyDeviceInfoToDefaultDevModeRtn(const char* printerName, const DeviceInfo* info) {
  if (!printerName || !info) return 0;
  const DWORD logFlags = LogFlagsOf(info);
  HGLOBAL block = 0;
  BYTE* dm = nullptr;
  if (!GetPrinterDevModeBlockRtn(printerName, &block, &dm, logFlags)) {
    ReportAtError(logFlags, 4490);
    return 0;
  }
  const auto* pub = reinterpret_cast<const DEVMODEA*>(dm);
  // dmSize covers only the public part; the driver's private data comes after it, so without
  // dmDriverExtra that area would count as outside the copy.
  ApplyRules(Copy{dm, static_cast<size_t>(pub->dmSize) + pub->dmDriverExtra, kNt}, Options{info}, printerName);
  const int stored = StoreNt(printerName, dm, logFlags);
  FreeGlobalBlock(block);
  if (!stored) ReportAtError(logFlags, 4490);
  return stored;
}

int Win95ApplyDeviceInfoToDefaultDevModeRtn(const char* printerName, const DeviceInfo* info, int16_t* layout) {
  if (!printerName || !info) return 0;
  std::vector<BYTE> dm = ReadW95(printerName);
  if (dm.empty()) return 0;
  const Copy copy{dm.data(), dm.size(), k95};
  ApplyRules(copy, Options{info}, printerName);
  // Set after a successful read, even if the write below then fails. On the earlier returns the
  // caller's value is untouched, so it should be initialised beforehand.
  if (layout) *layout = static_cast<int16_t>(copy.At(&W95GetDmField0x39ARtn).Get());
  return WriteDefaultDevModeRtn(printerName, dm.data(), static_cast<DWORD>(dm.size()));
}

// Only Windows 95 fills `layout`; on NT the caller's value stays as it was.
int ApplyDeviceInfoToDefaultDevModeRtn(const char* printerName, const DeviceInfo* info, int16_t* layout) {
  switch (GetOSType()) {
    case 1: return NT40ApplyDeviceInfoToDefaultDevModeRtn(printerName, info);
    case 3: return Win95ApplyDeviceInfoToDefaultDevModeRtn(printerName, info, layout);
    default: return 0;
  }
}

namespace {

// The form number of a user paper code (262-266: 1-5, 287-291: 6-10); 0 for other papers.
int UserFormOf(int paper) {
  if (paper >= 262 && paper <= 266) return paper - 261;
  if (paper >= 287 && paper <= 291) return paper - 281;
  return 0;
}

// Both limits count as inside.
bool Outside(LONG v, LONG low, LONG high) { return v < low || v > high; }

// The checks of a user paper change; false when the default paper is another form's user paper (nothing to do).
bool FixForUserForm(const Copy& d, int form, LONG longSide, LONG shortSide) {
  const Fields& f = d.f;
  DEVMODEA& dm = d.Public();
  const Field out = d.At(f.outPaper);
  // With output paper 267 the document paper decides: if dmPaperSize is 288, the paper checked is
  // 288, which belongs to form 7.
  const int paper = out.Get() == 267 ? dm.dmPaperSize : out.Get();
  const int owner = UserFormOf(paper);
  // Ordinary papers have owner 0 and go on to the checks. For form 3, papers 264 and 9 continue,
  // while 265 belongs to form 4 and ends here.
  if (owner != 0 && owner != form) return false;
  if (GetRtnDriverClass() == 2) {
    // In 0.1 mm, duplex survives only with a short side of 140 to 297 mm and a long side of 140 to
    // 432 mm. A sheet of 100 by 148 mm switches it off.
    if (dm.dmDuplex != 1 && (Outside(shortSide, 1400, 2970) || Outside(longSide, 1400, 4320))) dm.dmDuplex = 1;
    return true;
  }
  const int source = d.At(f.paperSource).Get();
  if (dm.dmDuplex != 1 && !Outside(shortSide, 1480, 1810)) out.Set(9);
  // For these sources a short side of 1820 keeps the output paper, while 1810 changes it to 9. The
  // duplex setting is not altered, unlike in class 2.
  if (In(source, {2, 3, 7, 257}) && Outside(shortSide, 1820, 2970)) out.Set(9);
  if (GetRtnDriverClass() == 1 && source == 4 && Outside(longSide, 2000, 4320)) out.Set(9);
  // True means the checks ran, not that a field changed; the callers store the copy in either
  // case.
  return true;
}

}  // namespace

int NT40FixDefaultsForUserFormRtn(const char* printerName, int form, LONG longSide, LONG shortSide, DWORD logFlags) {
  HGLOBAL block = 0;
  BYTE* dm = nullptr;
  if (!printerName || !GetPrinterDevModeBlockRtn(printerName, &block, &dm, logFlags)) return 0;
  const auto* pub = reinterpret_cast<const DEVMODEA*>(dm);
  // Starts as success, so a default paper that belongs to another form returns 1 without any
  // store.
  int result = 1;
  if (FixForUserForm(Copy{dm, static_cast<size_t>(pub->dmSize) + pub->dmDriverExtra, kNt}, form, longSide,
                     shortSide))
    result = StoreNt(printerName, dm, logFlags) ? 1 : 0;
  FreeGlobalBlock(block);
  return result;
}

int Win95FixDefaultsForUserFormRtn(const char* printerName, int form, LONG longSide, LONG shortSide) {
  if (!printerName) return 0;
  std::vector<BYTE> dm = ReadW95(printerName);
  if (dm.empty()) return 0;
  // As on NT: a default that could not be stored is a failed change.
  if (FixForUserForm(Copy{dm.data(), dm.size(), k95}, form, longSide, shortSide))
    return WriteDefaultDevModeRtn(printerName, dm.data(), static_cast<DWORD>(dm.size())) ? 1 : 0;
  return 1;
}

// logFlags reaches only the NT form, whose block reader and store take it.
int FixDefaultsForUserFormRtn(const char* printerName, int form, LONG longSide, LONG shortSide, DWORD logFlags) {
  switch (GetOSType()) {
    case 1: return NT40FixDefaultsForUserFormRtn(printerName, form, longSide, shortSide, logFlags);
    case 3: return Win95FixDefaultsForUserFormRtn(printerName, form, longSide, shortSide);
    default: return 1;
  }
}
