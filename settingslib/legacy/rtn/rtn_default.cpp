#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/spool/devmode.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/layoutmaps/rtn_aliases.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_dm_field.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_slot_context.h"
#include "settingslib/legacy/rtn/rtn_slots.h"

using namespace rtnslot;

namespace {

using namespace rtnbits;

void Put(BYTE* field, size_t bytes, DWORD value) { RtnWriteField(field, bytes, static_cast<int>(value)); }
WORD Get16(const BYTE* field) { return static_cast<WORD>(RtnReadField(field, 2)); }

// ---- the data-manager way ----

enum class ItemSet { k1, k2, k3, k4 };

void WriteItems(DdmDllBinding* b, ItemSet set) {
  DdmSetItem<8>(b, 9);
  DdmSetItem<262>(b, 267);
  DdmSetItem<265>(b, 7);
  DdmSetItem<481>(b, 0);
  DdmSetItem<321>(b, 0);
  DdmSetItem<267>(b, 0);
  if (set != ItemSet::k4) DdmSetItem<320>(b, 0);
  if (set == ItemSet::k1 || set == ItemSet::k2) DdmSetItem<341>(b, 0);
  if (set == ItemSet::k2) {
    DdmSetItem<404>(b, 0);
    DdmSetItem<405>(b, 0);
    DdmSetItem<406>(b, 0);
    DdmSetItem<497>(b, 0);
    DdmSetItem<4097>(b, 0);
  }
  if (set == ItemSet::k3 || set == ItemSet::k4) {
    DdmSetItem<332>(b, 0);
    DdmSetItem<336>(b, 0);
    DdmSetItem<339>(b, 0);
    if (set == ItemSet::k3) DdmSetItem<293>(b, 2);
    DdmSetItem<334>(b, 0);
  }
}

// The module's results are not looked at: the defaults are what it gives back.
void ThroughModule(const Call& c, const char* printerName, ItemSet set) {
  DdmDllBinding b;
  if (!BindDdmDll(&b)) return;
  if (DdmOpen(&b, printerName, 1)) {
    WriteItems(&b, set);
    const auto* dm = reinterpret_cast<const DEVMODEA*>(c.dm);
    DdmExtractDevmode(&b, c.dm, static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra);
    DdmClose(&b);
  }
  UnbindDdmDll(&b);
}

// ---- the direct way ----

// The generation's fields of the work device mode.
struct Fields {
  const Call& c;
  BYTE* dm() const { return c.dm; }
  BYTE* staple(int i) const {
    static BYTE* (*const kNt[])(void*) = {&NT40GetDmStaplePositionAt0x460Rtn, &NT40GetDmStaplePositionAt0x61CRtn,
                                          &NT40GetDmStaplePositionAt0x61ERtn, &NT40GetDmStaplePositionAt0x47CRtn};
    static BYTE* (*const k95[])(void*) = {&W95GetDmStaplePositionAt0x264Rtn, &W95GetDmStaplePositionAt0x36CRtn,
                                          &W95GetDmStaplePositionAt0x36ERtn, &W95GetDmStaplePositionAt0x276Rtn};
    return (c.nt ? kNt : k95)[i](dm());
  }
  BYTE* punch(int i) const {
    if (c.nt) return i == 0 ? NT40GetDmPunchPositionAt0x620Rtn(dm()) : NT40GetDmPunchPositionAt0x622Rtn(dm());
    return i == 0 ? W95GetDmPunchPositionAt0x370Rtn(dm()) : W95GetDmPunchPositionAt0x372Rtn(dm());
  }
#define RTN_FIELD(name, nt40, w95) \
  BYTE* name() const { return c.nt ? nt40(dm()) : w95(dm()); }
  RTN_FIELD(paperSize, NT40GetDmPaperSizeAt0x48Rtn, W95GetDmOutPaperAt0x26Rtn)
  RTN_FIELD(paperSource, NT40GetDmPaperSourceRtn, W95GetDmPaperSourceRtn)
  RTN_FIELD(pageCompose, NT40GetDmPageComposeTypeRtn, W95GetDmPageComposeTypeRtn)
  RTN_FIELD(bindingMargin1, NT40GetDmBindingMarginAt0x66Rtn, W95GetDmBindingMarginAt0x38Rtn)
  RTN_FIELD(bindingMargin2, NT40GetDmBindingMarginAt0x47ARtn, W95GetDmBindingMarginAt0x274Rtn)
  RTN_FIELD(pageRotate, NT40GetDmPageRotateRtn, W95GetDmPageRotateRtn)
  RTN_FIELD(field30A, NT40GetDmField0x30ARtn, W95GetDmField0x1AARtn)
  RTN_FIELD(ohpBin, NT40GetDmOHPInsertSheetBinAt0x74Rtn, W95GetDmOHPInsertSheetBinAt0x42Rtn)
  RTN_FIELD(coverType, NT40GetDmCoverTypeRtn, W95GetDmCoverTypeRtn)
  RTN_FIELD(formCreate1, NT40GetDmFormCreate1Rtn, W95GetDmFormCreate1Rtn)
  RTN_FIELD(formCreate2, NT40GetDmFormCreate2Rtn, W95GetDmFormCreate2Rtn)
  RTN_FIELD(printType, NT40GetDmPrintTypeRtn, W95GetDmPrintTypeRtn)
  RTN_FIELD(outBin, NT40GetDmOutBinRtn, W95GetDmOutBinRtn)
  RTN_FIELD(faceCover, NT40GetDmFaceCoverRtn, W95GetDmFaceCoverRtn)
  RTN_FIELD(reverceCover, NT40GetDmReverceCoverRtn, W95GetDmReverceCoverRtn)
  RTN_FIELD(insertSheetCover, NT40GetDmInsertSheetCoverRtn, W95GetDmInsertSheetCoverRtn)
#undef RTN_FIELD
  // On/off words are 32-bit on NT 4, 16-bit on Windows 95.
  size_t flagBytes() const { return c.nt ? 4 : 2; }
};

void PageRotateRule(const Fields& f) {
  if (Get16(f.staple(0)) == 9) Put(f.pageRotate(), f.flagBytes(), 0);
}

void NoColourMatching(const Fields& f) {
  auto* dm = reinterpret_cast<DEVMODEA*>(f.dm());
  dm->dmFields &= ~(DM_ICMMETHOD | DM_ICMINTENT | DM_MEDIATYPE | DM_DITHERTYPE);
  // A short public part has no colour-matching field: its bytes belong to the private part.
  if (dm->dmSize >= offsetof(DEVMODEA, dmICMMethod) + sizeof dm->dmICMMethod) dm->dmICMMethod = 1;
}

enum class Forget { kNone, kSet1, kSet2, kSet3, kSet4, kModels126, kModel3, kModels45, kModels7to11, kModel104, kModels105 };

// Writes the direct defaults; the settings to forget.
Forget Direct(const Call& c, int model) {
  Fields f{c};
  const bool m126 = model == 1 || model == 2 || model == 6, m3 = model == 3, m45 = model == 4 || model == 5,
             m7 = (model >= 7 && model <= 11) || model == 118, m104 = model == 104, m105 = model == 105 || model == 106;
  if (!m126 && !m3 && !m45 && !m7 && !m104 && !m105) return Forget::kNone;
  reinterpret_cast<DEVMODEA*>(c.dm)->dmPaperSize = 9;
  Put(f.paperSize(), 2, 267);
  Put(f.paperSource(), 2, 7);
  Put(f.pageCompose(), 2, 0);
  Put(f.bindingMargin1(), 2, 0);
  Put(f.bindingMargin2(), 2, 0);
  if (m126) {
    if (model == 6 && GetLegacyModelCode() < 400) return Forget::kNone;
    PageRotateRule(f);
    for (int i = 0; i < 4; ++i) Put(f.staple(i), 2, 0);
    for (int i = 0; i < 2; ++i) Put(f.punch(i), 2, 0);
    Put(f.field30A(), 2, 2);
    Put(f.ohpBin(), f.flagBytes(), 0);
    NoColourMatching(f);
    return Forget::kModels126;
  }
  if (m3) {
    PageRotateRule(f);
    for (int i = 0; i < 4; ++i) Put(f.staple(i), 2, 0);
    for (int i = 0; i < 2; ++i) Put(f.punch(i), 2, 0);
    Put(f.faceCover(), 2, 0);
    Put(f.reverceCover(), 2, 0);
    Put(f.insertSheetCover(), 2, 0);
    Put(f.ohpBin(), f.flagBytes(), 0);
    return Forget::kModel3;
  }
  if (m45) {
    Put(f.coverType(), 2, 0);
    Put(f.formCreate1(), 2, 0);
    Put(f.formCreate2(), 2, 0);
    Put(f.field30A(), 2, 2);
    Put(f.ohpBin(), f.flagBytes(), 0);
    Put(f.printType(), 2, 0);
    NoColourMatching(f);
    return Forget::kModels45;
  }
  if (m7) {
    Put(f.staple(0), 2, 0);
    Put(f.staple(3), 2, 0);
    Put(f.coverType(), 2, 0);
    Put(f.formCreate1(), 2, 0);
    Put(f.formCreate2(), 2, 0);
    Put(f.field30A(), 2, 2);
    Put(f.ohpBin(), f.flagBytes(), 0);
    Put(f.printType(), 2, 0);
    return Forget::kModels7to11;
  }
  if (m104) {
    Put(f.staple(0), 2, 0);
    Put(f.staple(1), 2, 0);
    Put(f.staple(3), 2, 0);
    for (int i = 0; i < 2; ++i) Put(f.punch(i), 2, 0);
    Put(f.coverType(), 2, 0);
    Put(f.formCreate1(), 2, 0);
    Put(f.formCreate2(), 2, 0);
    Put(f.outBin(), 2, 1);
    Put(f.printType(), 2, 0);
    return Forget::kModel104;
  }
  Put(f.staple(0), 2, 0);
  Put(f.staple(3), 2, 0);
  Put(f.coverType(), 2, 0);
  Put(f.formCreate1(), 2, 0);
  Put(f.formCreate2(), 2, 0);
  Put(f.ohpBin(), f.flagBytes(), 0);
  Put(f.printType(), 2, 0);
  return Forget::kModels105;
}

// ---- forgetting the stored settings ----

// The codes each way resets, and the change bits it clears. PageComposeType's code goes with its own change
// bit (the BookletDirection setting stays pending).
void ForgetSettings(LegacySettings& s, Forget way) {
  if (way == Forget::kNone) return;
  std::vector<int16_t*> codes = {&s.paperSize, &s.outPaper, &s.paperSource, &s.pageComposeType, &s.bindingMargin};
  std::vector<ChangeBit> bits = {kPaperSource, kOutPaper, kPaperSize, kBindingMargin, kPageComposeType};
  auto add = [&](std::initializer_list<int16_t*> more, std::initializer_list<ChangeBit> moreBits) {
    codes.insert(codes.end(), more);
    bits.insert(bits.end(), moreBits);
  };
  switch (way) {
    case Forget::kSet1:
    case Forget::kSet2:
      add({&s.ohpInsertSheetBin, &s.staple, &s.punch}, {kOhpInsertSheetBin, kStaple, kPunch});
      if (way == Forget::kSet2)
        add({&s.faceCover, &s.reverceCover, &s.insertSheetCover}, {kFaceCover, kReverceCover, kInsertSheetCover});
      break;
    case Forget::kSet3:
    case Forget::kSet4:
    case Forget::kModels7to11:
    case Forget::kModels105:
      add({&s.ohpInsertSheetBin, &s.coverType, &s.formMake, &s.printType},
          {kOhpInsertSheetBin, kCoverType, kFormMake, kPrintType});
      if (way != Forget::kSet4) add({&s.staple}, {kStaple});
      if (way == Forget::kModels105) add({}, {kOutBin});
      break;
    case Forget::kModels126:
      add({&s.adjustQuality, &s.staple, &s.punch, &s.ohpInsertSheetBin},
          {kFormMake, kAdjustQuality, kStaple, kPunch, kOhpInsertSheetBin});
      break;
    case Forget::kModel3:
      add({&s.staple, &s.punch, &s.faceCover, &s.reverceCover, &s.insertSheetCover, &s.ohpInsertSheetBin},
          {kStaple, kPunch, kFaceCover, kReverceCover, kInsertSheetCover, kOhpInsertSheetBin});
      break;
    case Forget::kModels45:
      add({&s.adjustQuality, &s.coverType, &s.formMake, &s.ohpInsertSheetBin, &s.printType},
          {kFormMake, kAdjustQuality, kOhpInsertSheetBin, kCoverType, kPrintType});
      break;
    case Forget::kModel104:
      add({&s.staple, &s.punch, &s.coverType, &s.formMake, &s.outBin, &s.printType},
          {kOutBin, kFormMake, kStaple, kPunch, kCoverType, kPrintType});
      break;
    case Forget::kNone:
      break;
  }
  for (int16_t* code : codes) *code = 0;
  for (ChangeBit b : bits) ClearChange(s, b);
}

int SetDefault(PrnAPIEntry* e, BYTE* dm, bool nt) {
  Call c = Make(e, dm, nt);
  if (!c.s || !dm) return 1;
  const int model = static_cast<int16_t>(c.model);
  const char* printerName = nt ? NT40GetStaticTextRtn() : W95GetStaticTextRtn();
  Forget way = Forget::kNone;
  if ((model == 1 || model == 2 || model == 6) && IsRtnDriverClass0From850()) way = Forget::kSet1;
  else if ((model == 3 || model == 114 || model == 120) && IsRtnDriverClass1From800()) way = Forget::kSet2;
  else if (((model >= 4 && model <= 5) || (model >= 9 && model <= 11) || model == 118) && IsRtnDriverClass2From900())
    way = Forget::kSet3;
  else if (model == 109 || (model >= 111 && model <= 113)) way = Forget::kSet3;
  else if (model >= 115 && model <= 117) way = Forget::kSet4;
  if (way != Forget::kNone) {
    static constexpr ItemSet kSets[] = {ItemSet::k1, ItemSet::k2, ItemSet::k3, ItemSet::k4};
    ThroughModule(c, printerName, kSets[static_cast<int>(way) - static_cast<int>(Forget::kSet1)]);
  } else {
    way = Direct(c, model);
  }
  ForgetSettings(*c.s, way);
  return 1;
}

int ResetJobId(PrnAPIEntry* e, BYTE* dm, bool nt) {
  Call c = Make(e, dm, nt);
  TraceT(c, u"Reset JobID");
  if (!c.s) return 0;
  c.s->jobId[0] = 0;
  SetChange(*c.s, kJobId);
  c.MarkOwn();
  return 1;
}

}  // namespace

int NT40SetDefaultRtn(PrnAPIEntry* e, BYTE* dm, LONG, const char*) { return SetDefault(e, dm, true); }
int Win95SetDefaultRtn(PrnAPIEntry* e, BYTE* dm, LONG, const char*) { return SetDefault(e, dm, false); }
int NT40ResetJobIDRtn(PrnAPIEntry* e, BYTE* dm, LONG, const char*) { return ResetJobId(e, dm, true); }
int Win95ResetJobIDRtn(PrnAPIEntry* e, BYTE* dm, LONG, const char*) { return ResetJobId(e, dm, false); }
