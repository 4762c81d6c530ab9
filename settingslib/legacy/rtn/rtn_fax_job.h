// The head of the RTN fax job block (the handle's fax block): the job's settings and the first copy of the
// sender texts; the destination list and the second sender copy follow (rtn_fax.h).
#pragma once

#include <cstddef>

namespace rtnfaxjob {

inline constexpr size_t kRes = 4, kPageCount = 6, kSendSheet = 8, kTimeMode = 10, kHour = 12, kMinute = 14,
                        kSheetLang = 16, kNameSuffix = 18, kAddInfoSuffix = 20, kSendStyle = 22, kSendSheetType = 26,
                        kMultiSendName = 28, kSenderFirst = 57, kSendFormName = 410;

}  // namespace rtnfaxjob
