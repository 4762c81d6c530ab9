// ZGB keyword checks of settings that only one other setting allows: the binding width, the ICC image
// profile, and the booklet options.
#include "settingslib/legacy/zgb/zgb_check_support.h"

using namespace zgbchk;

namespace {

// Each entry belongs to one check below and goes to Run together with that check's rule, so a new
// check needs its own entry.
constexpr Traces kBindingMarginPlace{1070, 4083, 4084}, kIccProfileImage{1092, 4115, 4116},
    kIccProfileImageFile{1093, 4117, 4118}, kBookletDirection{1121, 4158, 4168},
    kBookletDivision{1122, 4159, 4169}, kBookletNumber{1123, 4160, 4170}, kBookletMargin{1124, 4161, 4171},
    kBookletMarginValue{1126, 4163, 4173};

}  // namespace

// The settings block stays unnamed because the verdict rests on the passed code alone. The caller
// must therefore hand over the effective binding code, already resolved between the block and the
// device mode.
int CheckBindingMarginPlaceAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings*, int bindingMargin) {
  return Run(h, kBindingMarginPlace, [&]() -> int { return bindingMargin == kBindingNone ? No(h, 4511) : 1; });
}

int CheckICCProfileImageAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings*, int profileType) {
  return Run(h, kIccProfileImage, [&]() -> int { return profileType != kProfileIcc ? No(h, 4542) : 1; });
}

int CheckICCProfileImageFileAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings*, int profileType,
                                        int iccProfileImage) {
  return Run(h, kIccProfileImageFile, [&]() -> int {
    // The profile type is tested first, so a wrong type combined with a missing ICC image reports
    // 4543 alone; 4587 can appear only once the type is right.
    if (profileType != kProfileIcc) return No(h, 4543);
    return iccProfileImage == kIccImage ? 1 : No(h, 4587);
  });
}

// Direction, division and margin each depend on the booklet alone and differ just in traces and
// message, so a change to one usually concerns the other two.
int CheckBookletDirectionAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings*, int pageComposeType) {
  return Run(h, kBookletDirection, [&]() -> int { return pageComposeType != kBooklet ? No(h, 4606) : 1; });
}

int CheckBookletDivisionAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings*, int pageComposeType) {
  return Run(h, kBookletDivision, [&]() -> int { return pageComposeType != kBooklet ? No(h, 4607) : 1; });
}

// The number of sheets only for a booklet that is divided.
int CheckBookletNumberAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings*, int pageComposeType,
                                  int bookletDivision) {
  // Both conditions share message 4608, so a job without a booklet and a booklet that is not
  // divided are refused alike.
  return Run(h, kBookletNumber,
             [&] { return pageComposeType == kBooklet && bookletDivision == kYes ? 1 : No(h, 4608); });
}

int CheckBookletMarginAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings*, int pageComposeType) {
  return Run(h, kBookletMargin, [&]() -> int { return pageComposeType != kBooklet ? No(h, 4609) : 1; });
}

// The margin width only for a booklet with a margin.
int CheckBookletMarginValueAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings*, int pageComposeType,
                                       int bookletMargin) {
  // A booklet whose margin is not kYes gets the same message, 4611, as a job that is no booklet.
  return Run(h, kBookletMarginValue,
             [&] { return pageComposeType == kBooklet && bookletMargin == kYes ? 1 : No(h, 4611); });
}
