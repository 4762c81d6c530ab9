/*
 * Handles the paper, output, finishing and layout keywords, and the default reset, for both VELD
 * generations. What the printer has installed is first reduced to a VeldOptionFacts, read from the
 * printer-data record on NT and from device-mode fields on Windows 95, so that the common setters
 * can judge a value without knowing the source. Handlers run Begin first, then gather facts if
 * their setter needs them, then call the setter. The default reset goes another way and writes the
 * device mode directly.
 */
#include <cstring>
#include <initializer_list>

#include "platform/spool/devmode.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_setters.h"
#include "settingslib/legacy/veld/veld_slot_context.h"
#include "settingslib/legacy/veld/veld_slots.h"

using namespace veldslot;

namespace {

bool In(int model, std::initializer_list<int> models) {
  for (int m : models)
    if (m == model) return true;
  return false;
}
// These three models describe their finishing equipment by a finisher type number, where the
// others use separate installed words or bits. Most model tests below turn on this difference.
bool Model14to16(int model) { return model >= 14 && model <= 16; }

// A 16-bit word of the printer-data record; a word the record does not hold reads as "not installed" (1).
int PdWord(const VeldDeviceOptionsNt* block, size_t offset) {
  // Both bytes must lie inside the record: the finisher word at 116 needs a record of at least 118
  // bytes. The copy through memcpy keeps the read valid at an unaligned address.
  if (!block || !block->printerData || offset + 2 > block->printerDataSize) return 1;
  int16_t v;
  std::memcpy(&v, block->printerData + offset, 2);
  return v;
}

// An absent field reads as 0, which for the option word means no bit set. That is the reverse of
// PdWord, where 0 means installed.
int DmWord(const BYTE* field) {
  if (!field) return 0;
  int16_t v;
  std::memcpy(&v, field, 2);
  return v;
}

}  // namespace

// Builds the facts from the words of the NT printer-data record. forOutBin asks for the stricter
// view of the offset-catch tray that output bin selection uses.
VeldOptionFacts NT40VeldOptionFacts(const VeldDeviceOptionsNt* pd, int model, bool forOutBin) {
  VeldOptionFacts f;
  // The record stores 0 for an installed option, so a missing word, read as 1, counts as not
  // installed.
  auto installed = [&](size_t offset) { return PdWord(pd, offset) == 0; };
  const int finisher = PdWord(pd, 116);
  const int n = PdWord(pd, 132);
  // Models 16, 18 and 19 have the manual tray regardless of the record; the second list has it
  // only if word 140 says so.
  f.manualTray = In(model, {16, 18, 19}) || (In(model, {3, 4, 5, 6, 7, 8, 10, 11, 12}) && installed(140));
  f.multiTray = Model14to16(model) && (n == 1 || n == 3);
  // The same word means different things by model. With n = 1, model 1 gets 2 trays, model 3 gets
  // 2, model 15 gets 4 whatever n is, and model 8 gets 4. Models 17 and 22 map n = 0, 1, 2, 3, 4
  // to 1, 2, 2, 3, 3. Model 5 belongs to the first list here although it stands beside 3 and 4
  // elsewhere.
  if (In(model, {1, 2, 5, 21})) f.trayCount = n + 1;
  else if (In(model, {3, 4, 6, 7, 10, 11, 18})) f.trayCount = n == 0 ? 1 : n == 1 ? 2 : 4;
  else if (Model14to16(model)) f.trayCount = 4;
  else if (In(model, {17, 22})) f.trayCount = (n == 2 || n == 3) ? n : n == 4 ? 3 : n + 1;
  else f.trayCount = n ? 4 : 3;
  f.sideTray = installed(136);
  // On models 14 to 16 finisher types 2 and 3 bring a mailbox, 1 and 3 an offset-catch tray, and 4
  // the stapler. Type 3 therefore sets two facts at once.
  f.mailbox = installed(138) || (Model14to16(model) && (finisher == 2 || finisher == 3));
  f.sideSortTray = In(model, {8, 12, 19}) && installed(170);
  f.stapleFinisher = Model14to16(model) ? finisher == 4 : installed(172);
  f.offsetCatchTray = installed(142) || (Model14to16(model) && (finisher == 1 || finisher == 3));
  // For output bins, finisher types 0 and 2 overrule an installed word 142. Model 15 with type 2
  // and that word at 0 has the tray for OffsetCatch but not for OutBin.
  if (forOutBin && Model14to16(model) && (finisher == 0 || finisher == 2)) f.offsetCatchTray = false;
  f.mailboxUsedAsMailbox = PdWord(pd, 118) == 1 || (Model14to16(model) && (finisher == 2 || finisher == 3));
  f.duplexUnit = Model14to16(model) || installed(134);
  f.hardDisk = installed(164);
  return f;
}

// Builds the same facts from the device mode, where a set bit means installed, the opposite of the
// NT record. Some rules differ as well: model 16 has no manual tray here, and finisher type 5
// staples as well as 4.
VeldOptionFacts Win95VeldOptionFacts(BYTE* devmode, int model) {
  VeldOptionFacts f;
  const int bits = DmWord(W95GetDmOptionFlagsVeld(devmode));
  const int finisher = DmWord(W95GetDmFinisherTypeVeld(devmode));
  // The shift binds before the mask, so this tests bit b alone. The highest bit asked for is 10,
  // so the sign extension in DmWord does not affect the result.
  auto bit = [&](int b) { return (bits >> b & 1) != 0; };
  f.manualTray = In(model, {18, 19}) || (In(model, {3, 4, 5, 6, 7, 8, 10, 11, 12}) && bit(1));
  f.multiTray = W95TestOptionBit7Veld(devmode) != 0;
  // The count is stored ready to use, without the per-model mapping of the NT side; an absent
  // field gives 0.
  f.trayCount = DmWord(W95GetDmTrayConfigVeld(devmode));
  f.sideTray = bit(4);
  f.mailbox = bit(5) || (Model14to16(model) && (finisher == 2 || finisher == 3));
  f.sideSortTray = In(model, {8, 12, 19}) && bit(8);
  f.stapleFinisher = Model14to16(model) ? (finisher == 4 || finisher == 5) : bit(10);
  f.offsetCatchTray = bit(3) || (Model14to16(model) && (finisher == 1 || finisher == 3));
  f.mailboxUsedAsMailbox =
      DmWord(W95GetDmOutBinAt0xC6Veld(devmode)) == 1 || (Model14to16(model) && (finisher == 2 || finisher == 3));
  f.duplexUnit = bit(2);
  f.hardDisk = bit(9);
  return f;
}

namespace {

// Reads the facts afresh for this call. forOutBin has an effect only on NT.
VeldOptionFacts Facts(const Call& c, bool forOutBin = false) {
  return c.nt ? NT40VeldOptionFacts(c.ntBlock(), c.model, forOutBin) : Win95VeldOptionFacts(c.dm, c.model);
}

int Yes(int r) { return r ? 1 : 0; }

int PaperSource(const Call& c, LONG v) {
  VeldOptionFacts f = Facts(c);
  return Yes(CommonSetPaperSourceVeld(c.dm, c.s, v, f.manualTray, f.multiTray, f.trayCount, c.model, c.osKind(), c.flags));
}

int OutBin(const Call& c, LONG v) {
  VeldOptionFacts f = Facts(c, true);
  // The swap depends on the finisher type itself, which the facts do not carry, so the word is
  // read again. The trace line has already shown the 2024 that was asked for, not the 2026 passed
  // to the setter.
  if (c.nt && Model14to16(c.model) && v == 2024) {
    const int finisher = PdWord(c.ntBlock(), 116);
    if (finisher == 1 || finisher == 3) v = 2026;  // the main tray with its offset per set
  }
  return Yes(CommonSetOutBinVeld(c.s, v, f.sideTray, f.mailbox, f.sideSortTray, f.stapleFinisher, f.offsetCatchTray,
                                 f.mailboxUsedAsMailbox, c.model, c.osKind(), c.flags));
}

// This setter takes no offset-catch fact, so the ordinary view of the facts is enough.
int OutBinEx(const Call& c, LONG v) {
  VeldOptionFacts f = Facts(c);
  return Yes(CommonSetOutBinEXVeld(c.s, v, f.sideTray, f.mailbox, f.sideSortTray, f.stapleFinisher,
                                   f.mailboxUsedAsMailbox, c.model, c.osKind(), c.flags));
}

int BindingMarginPlace(const Call& c, const char* text) {
  int face = 0, width = 0;
  // Face and width come out of a single string. If it does not parse, the call fails before the
  // setter and the settings stay as they were.
  if (!PaseBindingMarginPlaceStrVeld(text, &face, &width, c.flags)) return 0;
  return Yes(CommonSetBindingMarginPlaceVeld(c.s, face, width, c.model, c.osKind(), c.flags));
}

}  // namespace

// A handler: the call, its trace line and device-mode check, then the body.
#define VELD_HANDLER(keyword, ntTrace, w95Trace, traceValue, body)                         \
  namespace {                                                                               \
  int keyword##Handler(PrnAPIEntry* e, BYTE* dm, LONG v, const char* text, bool nt) {      \
    Call c = Make(e, dm, nt);                                                               \
    (void)v;                                                                                \
    (void)text;                                                                             \
    if (!Begin(c, nt ? ntTrace : w95Trace, traceValue)) return 0;                           \
    return body;                                                                            \
  }                                                                                         \
  }                                                                                         \
  int NT40Set##keyword##Veld(PrnAPIEntry* e, BYTE* dm, LONG v, const char* text) {         \
    return keyword##Handler(e, dm, v, text, true);                                          \
  }                                                                                         \
  int Win95Set##keyword##Veld(PrnAPIEntry* e, BYTE* dm, LONG v, const char* text) {        \
    return keyword##Handler(e, dm, v, text, false);                                         \
  }
// For keywords whose trace line reads the same on both generations; PageRotate is the one that
// needs two texts.
#define VELD_SAME(keyword, trace, traceValue, body) VELD_HANDLER(keyword, trace, trace, traceValue, body)

// Keyword and setter names do not always pair up. FitToOutPaper goes to CommonSetNupVeld while Nup
// goes to CommonSetNup2Veld, and AutoScale and ImageArea share one setter. Punch is judged by the
// stapleFinisher fact, as there is no separate one for punching, and Collate by the hard disk.
VELD_SAME(PaperSource, u"Set PaperSource", Word(v), PaperSource(c, v))
VELD_SAME(OutBin, u"Set OutBin", Word(v), OutBin(c, v))
VELD_SAME(OutPaper, u"Set OutPaper", Word(v), Yes(CommonSetOutPaperVeld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(PaperSize, u"Set PaperSize", Word(v), Yes(CommonSetPaperSizeVeld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(FitToOutPaper, u"Set FitToOutPaper", Word(v), Yes(CommonSetNupVeld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(Duplex, u"Set Duplex", Word(v),
          Yes(CommonSetDuplexVeld(c.dm, c.s, v, Facts(c).duplexUnit, c.model, c.osKind(), c.flags)))
VELD_SAME(Staple, u"Set Staple", Word(v),
          Yes(CommonSetStapleVeld(c.s, v, Facts(c).stapleFinisher, c.model, c.osKind(), c.flags)))
VELD_SAME(Punch, u"Set Punch", Word(v),
          Yes(CommonSetPunchVeld(c.s, v, Facts(c).stapleFinisher, c.model, c.osKind(), c.flags)))
VELD_SAME(Collate, u"Set Collate", Number(v),
          Yes(CommonSetCollateVeld(c.s, v, Facts(c).hardDisk, c.model, c.osKind(), c.flags)))
VELD_SAME(Copies, u"Set Copies", Number(v), Yes(CommonSetCopiesVeld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(Nup, u"Set Nup", Word(v), Yes(CommonSetNup2Veld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(OutBinEX, u"Set OutBinEX", Word(v), OutBinEx(c, v))
VELD_SAME(OffsetCatch, u"Set OffsetCatch", Word(v),
          Yes(CommonSetOffsetCatchVeld(c.s, v, Facts(c).offsetCatchTray, c.model, c.osKind(), c.flags)))
VELD_SAME(Scale, u"Set Scale", Number(v), Yes(CommonSetScaleVeld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(Orientation, u"Set Orientation", Number(v),
          Yes(CommonSetOrientationVeld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_HANDLER(PageRotate, u"Set PageRotate", u"SetPageRotate", Number(v),
             Yes(CommonSetPageRotateVeld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(BindingMargin, u"SetBindingMargin", Word(v),
          Yes(CommonSetBindingMarginVeld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(BindingMarginPlace, u"SetBindingMarginPlace", Text(text), BindingMarginPlace(c, text))
VELD_SAME(AutoScale, u"SetAutoScale", Word(v), Yes(CommonSetAutoScaleVeld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(ImageArea, u"SetImageArea", Word(v), Yes(CommonSetAutoScaleVeld(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(EnvelopeRotate, u"Set EnvelopeRotate", Number(v),
          Yes(CommonSetEnvelopeRotate(c.s, v, c.model, c.osKind(), c.flags)))
VELD_SAME(Zoom, u"Set ZoomFlag", Word(v), Yes(CommonSetZoomFlagVeld(c.s, v, c.model, c.osKind(), c.flags)))

#undef VELD_SAME
#undef VELD_HANDLER

namespace {

// Skips a field that the current layout lacks. The size written is that of T, so callers name the
// type: a bare 0 would be an int and overwrite four bytes.
template <class T>
void Put(BYTE* field, T value) {
  if (field) std::memcpy(field, &value, sizeof value);
}

// Writes default paper, source and finishing values straight into the device mode. It sets no
// change bit itself and only marks the origin. The trace text is empty, so Begin writes no line
// but still checks the block, the settings and the device mode.
int SetDefault(PrnAPIEntry* e, BYTE* dm, bool nt) {
  Call c = Make(e, dm, nt);
  if (!Begin(c, {}, {})) return 0;
  auto* pub = reinterpret_cast<DEVMODEA*>(dm);
  if (nt) {
    pub->dmPaperSize = 9;  // A4
    Put<int16_t>(NT40GetDmOutPaperVeld(dm), 0);  // the same as the paper size
    pub->dmDefaultSource = 7;  // automatic
    Put<BYTE>(NT40GetDmPaperSourceAt0x78Veld(dm), 0);
    Put<int16_t>(NT40GetDmStaplePositionVeld(dm), 0);
    Put<int16_t>(NT40GetDmPunchPositionVeld(dm), 0);
    // This field is a 32-bit flag word shared by several settings, so only the bits of the layout
    // mask are cleared and the rest are written back unchanged.
    if (BYTE* flags = NT40GetDmOutBinAt0x70Veld(dm)) {
      uint32_t v;
      std::memcpy(&v, flags, 4);
      Put<uint32_t>(flags, v & ~NT40GetLayoutFlagWordVeld());
    }
    Put<int16_t>(NT40GetDmBindingMarginVeld(dm), 0);
  } else {
    pub->dmPaperSize = 9;
    // In a DEVMODE a public field counts only when its bit in dmFields is set.
    pub->dmFields |= DM_PAPERSIZE;
    Put<int16_t>(W95GetDmFitOutPaperSizeVeld(dm), 0);
    Put<int16_t>(W95GetDmOutPaperSizeVeld(dm), 0);
    Put<int16_t>(W95GetDmZoomVeld(dm), 100);
    pub->dmDefaultSource = 7;
    // Windows 95 keeps the paper source in a private field as well, so both get the same value.
    Put<int16_t>(W95GetDmPaperSourceVeld(dm), 7);
    Put<int16_t>(W95GetDmStaplePositionVeld(dm), 0);
    Put<int16_t>(W95GetDmPunchPositionVeld(dm), 0);
    Put<int16_t>(W95GetDmBindingMarginVeld(dm), 0);
  }
  // Dereferencing c.s is valid here because Begin has already refused a null settings block.
  MarkOrigin(*c.s, c.osKind());
  return 1;
}

}  // namespace

// Both entry points ignore the value and the text, since the defaults are fixed.
int NT40SetDefaultVeld(PrnAPIEntry* e, BYTE* dm, LONG, const char*) { return SetDefault(e, dm, true); }
int Win95SetDefaultVeld(PrnAPIEntry* e, BYTE* dm, LONG, const char*) { return SetDefault(e, dm, false); }
