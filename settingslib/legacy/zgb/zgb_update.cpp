/*
 * Applies the pending changes of a printer's settings block to its work device mode, for NT 4 and
 * Windows 95 through one shared routine. It first gathers the effective values from the block and
 * the device mode, then walks a fixed list of rows, each tied to a change bit with an optional
 * check and a write. The first refused check stops the walk and makes the answer 0. A completed
 * walk clears the block and answers 1, while a refusal clears it too, except in two OHP
 * insert-sheet rows that leave it pending.
 */
#include "settingslib/legacy/zgb/zgb_update.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/win/memory.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_checks.h"
#include "settingslib/legacy/zgb/zgb_dm_fields.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_pickers.h"
#include "settingslib/legacy/zgb/zgb_quality.h"
#include "settingslib/legacy/zgb/zgb_stores.h"
#include "settingslib/legacy/zgb/zgb_values.h"

namespace {

using namespace zgbbits;

// The five user-paper short and long edges of the printer's stored driver settings.
bool ReadUserSizes(const LegacyPrinterHandle* h, bool nt, WORD* shortEdges, WORD* longEdges) {
  // On NT the edges come from the printer data, on Windows 95 from the stored default device mode;
  // neither comes from the work device mode that is being updated.
  if (nt) {
    const DWORD size = GetPrinterDataSizeZgb2(h->printerName);
    const DWORD pieces = size / 768 + 1;
    // The 4096 zero bytes behind the pieces let the getter read at its fixed offset even when
    // little is stored: 2000 stored bytes give 3 pieces and a buffer of 6400 bytes.
    std::vector<BYTE> pd(size_t{pieces} * 768 + 4096, 0);
    if (!ReadPrinterDataChunksZgb2(h->printerName, pd.data(), pieces)) return false;
    NT40GetPdField0x3D8ValueZgb2(pd.data(), shortEdges, longEdges);
    return true;
  }
  const DWORD capacity = static_cast<DWORD>(W95GetDmTotalSizeZgb2());
  if (!capacity) return false;
  // The extra room is for the getter alone; the read is still limited to `capacity`, so a larger
  // stored value fails.
  std::vector<BYTE> dm(capacity + 4096, 0);
  DWORD read = 0;
  if (!ReadDefaultDevModeFromRegistryZgb2(h->printerName, dm.data(), capacity, &read)) return false;
  W95GetDmField0x6E1ValueZgb2(dm.data(), shortEdges, longEdges);
  return true;
}

// One call's state: handle, block, generation and the effective values.
struct Walk {
  // The handle owns the work device mode and the block; this struct only points at them and must
  // not outlive the call.
  LegacyPrinterHandle* h;
  LegacySettings* s;
  bool nt;
  // `g` is the generation number the pickers expect, 1 for NT and 3 for Windows 95; `m` is the
  // option model that goes to the setters and many of the checks.
  int g, m;
  // The limit for every Raw and Write access.
  size_t size;
  ZgbEffective e;

  BYTE* Dm() const { return h->workDevmode; }
  DEVMODEA& Pub() const { return *reinterpret_cast<DEVMODEA*>(h->workDevmode); }
  int Raw(const ZgbDmField& f) const { return f.Read(Dm(), size, nt); }
  void Write(const ZgbDmField& f, int v) const {
    // The field's place and width both depend on the generation. A field that the layout lacks, or
    // that would cross the end of the block, is skipped without an error. The copy takes the low
    // bytes of the int, which relies on little-endian order.
    BYTE* p = f.At(Dm(), nt);
    const size_t n = static_cast<size_t>(nt ? f.ntBytes : f.w95Bytes);
    if (p && p >= Dm() && p + n <= Dm() + size) std::memcpy(p, &v, n);
  }
  // Tells whether the block carries a change for this bit; the value beside an unset bit is not
  // applied.
  bool Pending(ChangeBit b) const { return HasChange(*s, b); }
};

int UpdateOf(LegacyPrinterHandle* h, bool nt) {
  // Without a handle, an entry with a settings block and a work device mode there is nothing to
  // update; the answer is 0 and no pending change is touched.
  if (!h || !h->entry || !h->entry->settings || !h->workDevmode) return 0;
  const DWORD flags = h->logFlags;
  if (flags & kLogTrace) ZgbDebugLine(flags, "Check and Update DEVMODE");
  const int m = LegacyOptionModel(h->entry);
  SetCurrentModelCodeZgb2(m);
  if (nt && (flags & kLogTrace)) ZgbDebugLine(flags, "Check and Update DEVMODE 2");
  WORD shortEdges[5] = {}, longEdges[5] = {};
  // Leaves before the first row, so when the stored sizes cannot be read the device mode stays
  // unchanged and the block stays pending.
  if (!ReadUserSizes(h, nt, shortEdges, longEdges)) return 0;

  const auto* pub = reinterpret_cast<const DEVMODEA*>(h->workDevmode);
  // The smaller of the declared and the allocated length counts. A device mode declaring 156 +
  // 2000 bytes in a block of 2048 is handled as 2048, so its length fields cannot lead an access
  // past the memory.
  Walk w{h, AsLegacySettings(h->entry->settings), nt, nt ? 1 : 3, m,
         std::min<size_t>(size_t{pub->dmSize} + pub->dmDriverExtra, GlobalSize(h->workDevmodeMemory)), {}};
  const LegacySettings* s = w.s;
  const int g = w.g;
  ZgbEffective& e = w.e;
  // The effective values, once, before the first write.
  e.paperSize = PickStoredPaperSizeZgb2(s, pub->dmPaperSize, g, m, h->printerName);
  e.outPaper = PickStoredOutPaperZgb2(s, w.Raw(zgbdm::kOutPaper), g, m);
  e.outBin = PickStoredOutBinZgb2(s, w.Raw(zgbdm::kOutBin), g, m);
  e.paperSource = PickStoredPaperSourceZgb2(s, w.Raw(zgbdm::kPaperSource), g);
  e.bindingMargin = PickStoredBindingMarginZgb2(s, w.Raw(zgbdm::kBindingMargin), g);
  e.colorMode = PickStoredColorModeZgb2(s, w.Raw(zgbdm::kColorMode), g);
  e.ohpInsertSheetBin = PickStoredOHPInsertSheetBinZgb2(s, w.Raw(zgbdm::kOhpInsertSheetBin), g);
  e.duplex = PickStoredDuplexZgb2(s, pub->dmDuplex, g);
  e.nup = PickStoredNupZgb2(s, w.Raw(zgbdm::kNup), g);
  e.paperType = PickStoredPaperTypeZgb2(s, w.Raw(zgbdm::kPaperType), g);
  e.orientation = PickStoredModeValueZgb2(s, pub->dmOrientation, g);
  e.autoScale = PickStoredYesNoValueZgb2(s, w.Raw(zgbdm::kAutoScale), g);
  e.profileType = PickStoredModeValue2Zgb2(s, w.Raw(zgbdm::kProfileType), g);
  e.iccProfileImage = PickStoredICCImageZgb2(s, w.Dm(), w.size, g);
  e.pageComposeType = PickStoredPageComposeTypeZgb2(s, w.Raw(zgbdm::kPageComposeType), g);
  e.bookletMargin = PickStoredBookletMarginZgb2(s, w.Raw(zgbdm::kBookletMargin), g);
  e.bookletDivision = PickStoredBookletDivisionZgb2(s, w.Raw(zgbdm::kBookletDivision), g);
  e.ohpInsertSheet = PickStoredOHPInsertSheetZgb2(s, w.Raw(zgbdm::kOhpInsertSheet), g);
  e.msiOrient = PickStoredMsiOrientZgb2(s, w.Raw(zgbdm::kMsiOrient), g);
  const DWORD* option = nt ? NT40GetDeviceOptionFlagsPtrZgb2() : W95GetDeviceOptionFlagsPtrZgb2();
  // The layout may offer no flags pointer; the checks and the output-bin setter then work with 0.
  e.flags = option ? *option : 0;
  e.sizes = RtnUserSizes{shortEdges, longEdges};
  const int nupOrientation = PickStoredNupOrientationZgb2(s, w.Raw(zgbdm::kNupOrientation), g);
  const int posterDivision = PickStoredPosterNumberZgb2(s, w.Raw(zgbdm::kPosterDivision), g);

  LegacySettings* S = w.s;
  bool refused = false, keep = false;
  // A row: when its bit is set, the check (if any) and then the write.
  auto row = [&](ChangeBit bit, auto check, auto write, bool keepOnRefusal = false) {
    // Once a row is refused, all later rows do nothing, but what earlier rows wrote stays in the
    // work device mode.
    if (refused || !w.Pending(bit)) return;
    if (!check()) {
      refused = true;
      // Matters only for a refusal: it decides at the end whether the block survives.
      keep = keepOnRefusal;
      return;
    }
    write();
  };
  auto none = [] { return 1; };
// Builds the setter name for the generation, so it fits only settings whose NT and Windows 95
// setters share the name pattern and the argument list. Rows with differently named setters spell
// out both calls.
#define ZGB_SET(name, ...) (nt ? NT40Set##name##ValueZgb2(h, __VA_ARGS__) : Win95Set##name##ValueZgb2(h, __VA_ARGS__))

  // The copy count sits in the public part of the device mode, so it is written directly and needs
  // no layout lookup.
  row(kCopies, [&] { return CheckCopiesValueZgb2(h, S); }, [&] { w.Pub().dmCopies = S->copies; });
  row(kPaperSize, [&] { return CheckPaperSizeValueZgb2(h, S, e, m); }, [&] { ZGB_SET(PaperSize, S->paperSize, m); });
  row(kOutPaper, [&] { return CheckOutPaperValueZgb2(h, S, e, m); }, [&] { ZGB_SET(OutPaper, S->outPaper, m); });
  row(kEnvelopeRotate, none, [&] {
    nt ? SetEnvelopeRotateValue(h, S->envelopeRotate, m) : Win95SetEnvelopeRotateValueZgb2(h, S->envelopeRotate, m);
  });
  row(kScale, [&] { return CheckScaleValueZgb2(h, S, e); }, [&] {
    // A scale of 100 turns zooming off and any other value turns it on, while the percentage is
    // stored either way: 71 gives switch 1 and percent 71.
    w.Write(zgbdm::kZoomOn, S->scale == 100 ? 0 : 1);
    w.Write(zgbdm::kZoomPercent, S->scale);
  });
  // Has to follow the scale row, because an explicit zoom change overrides the switch that row
  // derived. With scale 71 and zoom 2 both pending, the percent stays 71 and the switch ends at 0.
  row(kZoom, none, [&] { w.Write(zgbdm::kZoomOn, S->zoom == 1 ? 1 : 0); });
  // Unlike the other effective values this one is read back after writing, since two rows can set
  // the switch. It belongs after both of them and before the checks below that receive `e`.
  e.scalingOn = w.Raw(zgbdm::kZoomOn);
  // One setter serves both generations here, as it does for duplex further down.
  row(kOrientation, [&] { return CheckOrientationValueZgb2(h, S, e); },
      [&] { Win95SetOrientationValueZgb2(h, S->orientation, m); });
  // The only setter in the list that also takes the option flags.
  row(kOutBin, [&] { return CheckOutBinValueZgb2(h, S, e, m); }, [&] { ZGB_SET(OutBin, S->outBin, e.flags, m); });
  row(kPaperSource, [&] { return CheckPaperSourceValueZgb2(h, S, e, m); },
      [&] { ZGB_SET(PaperSource, S->paperSource, m); });
  row(kColorMode, none, [&] { ZGB_SET(ColorMode, S->colorMode, m); });
  row(kVagueAuto, [&] { return CheckVagueAutoValueZgb2(h, S, e); }, [&] { ZGB_SET(VagueAuto, S->vagueAuto, m); });
  row(kImageMode, none, [&] { ZGB_SET(ImageMode, S->imageMode, m); });
  row(kSpAppSet, none, [&] { nt ? SetSpAppSetValue(h, S->spAppSet, m) : Win95SetSpAppSetValueZgb2(h, S->spAppSet, m); });
  row(kRopProtect, [&] { return CheckRopProtectValueZgb2(h, S, e); },
      [&] { nt ? SetRopProtectValue(h, S->ropProtect, m) : Win95SetRopProtectValueZgb2(h, S->ropProtect, m); });
  // Judged against the effective N-up value, so a pending N-up change counts although its own row
  // comes much later.
  row(kNupOrientation, [&] { return CheckNupOrientationAllowedRtn(h, S, e.nup); },
      [&] { ZGB_SET(NupOrientation, S->nupOrientation, m); });
  row(kPageRotate, none, [&] { ZGB_SET(PageRotate, S->pageRotate, m); });
  row(kBindingMargin, [&] { return CheckBindingMarginValueZgb2(h, S, e); },
      [&] { ZGB_SET(BindingMargin, S->bindingMargin, m); });
  // Place 1 is the front and place 3 the back. The front check depends on the effective binding
  // margin alone, the back check on the effective duplex value as well.
  row(kBindingWidthFront, [&] { return CheckBindingMarginPlaceAllowedZgb2(h, S, e.bindingMargin); },
      [&] { ZGB_SET(BindingMarginPlace, 1, S->bindingWidthFront, S->bindingWidthFrontInch, S->bindingWidthUnit, m); });
  row(kBindingWidthBack, [&] { return CheckBindingMarginPlaceAllowedRtn(h, S, e.bindingMargin, e.duplex); },
      [&] { ZGB_SET(BindingMarginPlace, 3, S->bindingWidthBack, S->bindingWidthBackInch, S->bindingWidthUnit, m); });
  row(kAutoScale, [&] { return CheckAutoScaleValueZgb2(h, S, e); }, [&] { ZGB_SET(AutoScale, S->autoScale, m); });
  row(kCollate, none, [&] { ZGB_SET(DepartmentSort, S->collate, m); });
  row(kPaperType, [&] { return CheckPaperTypeValueZgb2(h, S, e, m); }, [&] { ZGB_SET(PaperType, S->paperType, m); });
  // A refusal in this row or the next keeps the block, unlike the insert-sheet bin row after them.
  row(kOhpInsertSheet, [&] { return CheckOHPInsertSheetValueZgb2(h, S, e, m); },
      [&] { ZGB_SET(OHPInsertSheet, S->ohpInsertSheet, m); }, true);
  row(kOhpInsertSheetType, [&] { return CheckOHPInsertSheetTypeValueZgb2(h, S, e); },
      [&] { ZGB_SET(OHPInsertSheetType, S->ohpInsertSheetType, m); }, true);
  row(kOhpInsertSheetBin, [&] { return CheckOHPInsertSheetBinValueZgb2(h, S, e); },
      [&] { ZGB_SET(OHPInsertSheetBin, S->ohpInsertSheetBin, m); });
  row(kMsiOrient, [&] { return CheckMsiOrientValueZgb2(h, S, e); }, [&] { ZGB_SET(MsiOrient, S->msiOrient, m); });
  row(kTtSubstitute, none, [&] { ZGB_SET(TTSubstitute, S->ttSubstitute, m); });
  row(kTtBitmap, none, [&] { ZGB_SET(TTBitmap, S->ttBitmap, m); });
  // The setters count the four objects from 1, the block's arrays from 0, and each object has its
  // own change bit. The chroma loop differs from lightness and contrast in having a check.
  for (int i = 0; i < 4; ++i)
    row(kLightness[i], none, [&] { ZGB_SET(AdjustObjectLightness, i + 1, S->lightness[i], m); });
  for (int i = 0; i < 4; ++i)
    row(kChroma[i], [&] { return CheckAdjustObjectChromaValueZgb2(h, S, e); },
        [&] { ZGB_SET(AdjustObjectChroma, i + 1, S->chroma[i], m); });
  for (int i = 0; i < 4; ++i)
    row(kContrast[i], none, [&] { ZGB_SET(AdjustObjectContrast, i + 1, S->contrast[i], m); });
  // The balance values in the setter's index order: red, green and blue of all objects, text, graphics, image.
  for (int index = 1; index <= 12; ++index) {
    // Index 2 gives 1 * 3 + 0 = 3, the second object's red; index 5 gives 0 * 3 + 1 = 1, the first
    // object's green; index 12 gives 3 * 3 + 2 = 11. The change bit and the value must use the
    // same `at`, or a change would be written with another colour's value.
    const int at = (index - 1) % 4 * 3 + (index - 1) / 4;  // the block keeps red, green, blue per object
    row(kColorBalance[at], [&] { return CheckColorBalanceValueZgb2(h, S, e); }, [&] {
      nt ? SetColorBalanceValue(h, index, S->colorBalance[at], m)
         : Win95SetColorBalanceValueZgb2(h, index, S->colorBalance[at], m);
    });
  }
  row(kQualityType, [&] { return CheckQualityTypeValueZgb2(h, S, e); }, [&] {
    nt ? NT40SetQualityTypeDispatchZgb2(h, S->qualityType, m) : Win95SetQualityTypeDispatchZgb2(h, S->qualityType, m);
  });
  row(kProfileType, none, [&] { ZGB_SET(ProfileType, S->profileType, m); });
  // The profile rows depend on the effective profile type, and the image file also on the
  // effective image profile, so changes that arrive together are judged together.
  row(kProfileWhitePoint, [&] { return CheckProfileWhitePointAllowedRtn(h, S, e.profileType); },
      [&] { ZGB_SET(WhitePoint, S->profileWhitePoint, m); });
  row(kProfileGamma, [&] { return CheckProfileGammaAllowedRtn(h, S, e.profileType); },
      [&] { ZGB_SET(ProfileGamma, S->profileGamma, m); });
  row(kIccProfileMonitorFile, [&] { return CheckICCProfileMonitorFileAllowedRtn(h, S, e.profileType); },
      [&] { ZGB_SET(ICCMonitorFile, S->iccProfileMonitorFile, m); });
  row(kIccProfileImage, [&] { return CheckICCProfileImageAllowedZgb2(h, S, e.profileType); },
      [&] { ZGB_SET(ICCProfileImage, S->iccProfileImage, m); });
  row(kIccProfileImageFile,
      [&] { return CheckICCProfileImageFileAllowedZgb2(h, S, e.profileType, e.iccProfileImage); },
      [&] { ZGB_SET(ICCImageFile, S->iccProfileImageFile, m); });
  row(kNup, [&] {
    // The setters that ran since the zoom rows may have moved the switch, so this check gets a
    // copy with a fresh reading. The shared values stay unchanged for the rows that follow.
    ZgbEffective now = e;
    now.scalingOn = w.Raw(zgbdm::kZoomOn);
    return CheckFitToOutPaperValueZgb2(h, S, now);
  }, [&] { ZGB_SET(FitToOutPaper, S->nupCode, m); });
  row(kDuplex, [&] { return CheckDuplexValueZgb2(h, S, e, m); }, [&] { Win95SetDuplexValueZgb2(h, S->duplex, m); });
  row(kPageComposeType, [&] { return CheckPageComposeTypeValueZgb2(h, S, e); },
      [&] { ZGB_SET(PageComposeType, S->pageComposeType, m); });
  // The MNup counts have no device-mode field in the layout maps: checked, nothing to write.
  row(kMnupAcross, [&] { return CheckMNupNumberXValueZgb2(h, S, e); }, [] {});
  row(kMnupDown, [&] { return CheckMNupNumberYValueZgb2(h, S, e); }, [] {});
  row(kMnupDivision, [&] { return CheckMNupDivisionValueZgb2(h, S, e); }, [&] {
    nt ? SetMNupDivisionValue(h, S->mnupDivision, m) : Win95SetMNupDivisionValueZgb2(h, S->mnupDivision, m);
  });
  row(kMnupOrient, [&] { return CheckMNupOrientValueZgb2(h, S, e); }, [&] {
    nt ? SetMNupOrientValue(h, S->mnupOrient, m) : Win95SetMNupOrientValueZgb2(h, S->mnupOrient, m);
  });
  row(kRenshaNum, [&] { return CheckRenshaNumValueZgb2(h, S, e); }, [&] { ZGB_SET(RenshaNum, S->renshaNum, m); });
  row(kPosterDivision, [&] { return CheckPosterNumberValueZgb2(h, S, e); }, [&] {
    nt ? SetPosterNumberValue(h, S->posterDivision, m) : Win95SetPosterDivisionValueZgb2(h, S->posterDivision, m);
  });
  row(kPosterTonbo, [&] { return CheckPosterTonboValueZgb2(h, S, e); }, [&] { ZGB_SET(PosterTonbo, S->posterTonbo, m); });
  // The booklet rows look at the effective page compose type, so a booklet type pending in the
  // same call already counts for its direction, division and margin.
  row(kBookletDirection, [&] { return CheckBookletDirectionAllowedZgb2(h, S, e.pageComposeType); },
      [&] { ZGB_SET(BookletDirection, S->bookletDirection, m); });
  row(kBookletDivision, [&] { return CheckBookletDivisionAllowedZgb2(h, S, e.pageComposeType); },
      [&] { ZGB_SET(BookletDivision, S->bookletDivision, m); });
  // Needs the effective division as well as the compose type, just as the two rows on automatic
  // scaling and margin amount need the effective margin setting.
  row(kBookletNumber, [&] { return CheckBookletNumberAllowedZgb2(h, S, e.pageComposeType, e.bookletDivision); },
      [&] { ZGB_SET(BookletNumber, S->bookletNumber, m); });
  row(kBookletMargin, [&] { return CheckBookletMarginAllowedZgb2(h, S, e.pageComposeType); },
      [&] { ZGB_SET(BookletMarginOnOff, S->bookletMargin, m); });
  row(kBookletAutoScale, [&] { return CheckBookletAutoScaleAllowedRtn(h, S, e.pageComposeType, e.bookletMargin); },
      [&] { ZGB_SET(BookletAutoScale, S->bookletAutoScale, m); });
  row(kBookletMarginValue,
      [&] { return CheckBookletMarginValueAllowedZgb2(h, S, e.pageComposeType, e.bookletMargin); },
      [&] { ZGB_SET(BookletMarginAmount, S->bookletMarginValue, m); });
  row(kImageAutoAdjust, [&] { return CheckImageAutoAdjustValueZgb2(h, S, e); },
      [&] { ZGB_SET(ImageAutoAdjust, S->imageAutoAdjust, m); });
  row(kImageCompress, none, [&] { ZGB_SET(ImageCompress, S->imageCompress, m); });
  row(kDocumentMonitor, none, [&] { ZGB_SET(DocumentMonitor, S->documentMonitor, m); });
  row(kTrapping, [&] { return CheckTrappingValueZgb2(h, S, e); },
      [&] { nt ? SetTrappingValue(h, S->trapping, m) : Win95SetTrappingValueZgb2(h, S->trapping, m); });
  row(kIroHenkan, none, [&] { ZGB_SET(IroHenkan, S->iroHenkan, m); });
  row(kJobId, none, [&] { ZGB_SET(JobID, S->jobId, m); });
#undef ZGB_SET
  (void)nupOrientation;
  (void)posterDivision;
  // Apart from the two rows marked to keep it, a refusal drops the whole block, including changes
  // whose rows were never reached. When it is kept, bits of rows already written are still set as
  // far as the row helper goes, so another call walks them again.
  if (refused) {
    if (!keep) ClearLegacySettings(h->entry->settings);
    return 0;
  }
  ClearLegacySettings(h->entry->settings);
  return 1;
}

}  // namespace

// The flag chooses the field layout, the setters and the store for the user paper sizes; the order
// of the rows is the same for both generations.
int NT40CheckAndUpdateDevmodeZgb2(LegacyPrinterHandle* handle) { return UpdateOf(handle, true); }
int Win95CheckAndUpdateDevmodeZgb2(LegacyPrinterHandle* handle) { return UpdateOf(handle, false); }
