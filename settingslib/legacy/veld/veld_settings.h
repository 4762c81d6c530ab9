// The VELD family's change bits of the settings block.
#pragma once

#include "settingslib/legacy/veld/legacy_settings.h"

namespace veldbits {

// The first number is the change word, counted from one, and the second is the bit in it:
// FormGroupChanged below tests word 1 as changes[0]. NT40FillStatus asks for these bits to choose
// between a pending value and the one in the device mode.
inline constexpr ChangeBit kFaxSendData{1, 0};
inline constexpr ChangeBit kFaxToNaisen{1, 3};
inline constexpr ChangeBit kFaxToGaisen{1, 4};
inline constexpr ChangeBit kFaxToNumber{1, 5};
inline constexpr ChangeBit kPaperSource{1, 6};
// When this is pending and kOffsetCatch is not, OffsetMode derives the offset mode from the
// pending output bin code.
inline constexpr ChangeBit kOutBin{1, 7};
inline constexpr ChangeBit kOutPaper{1, 8};
// NupCode takes this as its second source: a pending kNup wins, then this bit, then the device
// mode.
inline constexpr ChangeBit kFitToOutPaper{1, 9};
inline constexpr ChangeBit kDuplex{1, 10};
inline constexpr ChangeBit kUsuzumi{1, 11};
inline constexpr ChangeBit kStaple{1, 12};
inline constexpr ChangeBit kTtSubstitute{1, 13};
inline constexpr ChangeBit kRes{1, 14};
inline constexpr ChangeBit kFormCreate{1, 15};
inline constexpr ChangeBit kOverleyPrint{1, 16};
inline constexpr ChangeBit kFormName{1, 17};
inline constexpr ChangeBit kFormPath{1, 18};
inline constexpr ChangeBit kPaperSize{1, 19};
inline constexpr ChangeBit kPunch{1, 20};
inline constexpr ChangeBit kCollate{1, 21};
inline constexpr ChangeBit kDocumentMonitor{1, 22};
inline constexpr ChangeBit kJobId{1, 23};
inline constexpr ChangeBit kPrintUserName{1, 24};
inline constexpr ChangeBit kUserNamePos{1, 25};
inline constexpr ChangeBit kUserNameFont{1, 26};
inline constexpr ChangeBit kUserNameSize{1, 27};
// Bit 28 of word 1 has no constant here, so the numbering jumps from 27 to 29.
inline constexpr ChangeBit kNup{1, 29};
inline constexpr ChangeBit kOutBinEx{1, 30};
inline constexpr ChangeBit kOffsetCatch{1, 31};
inline constexpr ChangeBit kColorToBlack{2, 0};
inline constexpr ChangeBit kPageSave{2, 1};
inline constexpr ChangeBit kTonerSave{2, 2};
inline constexpr ChangeBit kCopies{2, 3};
inline constexpr ChangeBit kMultiJobMode{2, 4};
inline constexpr ChangeBit kScale{2, 5};
inline constexpr ChangeBit kOrientation{2, 6};
inline constexpr ChangeBit kPageRotate{2, 7};
inline constexpr ChangeBit kBindingMargin{2, 8};
inline constexpr ChangeBit kBindingMarginFront{2, 9};
inline constexpr ChangeBit kBindingMarginBack{2, 10};
inline constexpr ChangeBit kAutoScale{2, 11};  // AutoScale and ImageArea
inline constexpr ChangeBit kEnvelopeRotate{2, 12};
inline constexpr ChangeBit kImageEnhancement{4, 2};
inline constexpr ChangeBit kZoom{7, 31};
inline constexpr ChangeBit kGrayMode{8, 0};
inline constexpr ChangeBit kCompMode{8, 1};
inline constexpr ChangeBit kClipVeld{8, 2};
inline constexpr ChangeBit kClipVeldQuality{8, 3};
// The switch and its four sides have separate bits, so one side can be pending while the others
// are still read from the device mode.
inline constexpr ChangeBit kYohaku{8, 4};
inline constexpr ChangeBit kYohakuLeft{8, 5};
inline constexpr ChangeBit kYohakuRight{8, 6};
inline constexpr ChangeBit kYohakuTop{8, 7};
inline constexpr ChangeBit kYohakuBottom{8, 8};
inline constexpr ChangeBit kHoseiV{8, 9};
inline constexpr ChangeBit kHoseiH{8, 10};
inline constexpr ChangeBit kFormSpool{8, 11};
inline constexpr ChangeBit kFormWatcher{8, 12};
inline constexpr ChangeBit kBlackness{8, 13};
inline constexpr ChangeBit kFaxSendStyle{9, 8};
inline constexpr ChangeBit kFaxSendListFile{9, 17};

// The form group: FormCreate, OverleyPrint, FormName and FormPath.
inline constexpr uint32_t kFormGroupMask = 0xFu << 15;
// The mask is 0x78000, bits 15 to 18 of word 1. A pending kFormName alone (bit 17, 0x20000) makes
// this true. Moving one of the four constants means moving the mask too.
inline bool FormGroupChanged(const LegacySettings& s) { return (s.changes[0] & kFormGroupMask) != 0; }

}  // namespace veldbits
