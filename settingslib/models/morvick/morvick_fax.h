// The fax converters of CQvDdmMorvick: the Lorvan family's items and address book (count 49157, served while
// the fax unit 797 is installed); only the box and station numbers read differently.
#pragma once

#include "settingslib/models/lorvan/lorvan_fax.h"
#include "settingslib/rules/fax_destination.h"

namespace morvick {

using lorvan::kFaxBook;

// Box and station numbers read as a leading decimal number taken by the low 16 bits of the whole number; a mailbox
// leaves the relay fields and a relay the mailbox fields.
inline constexpr FaxDestinationSyntax kDestination = [] {
  FaxDestinationSyntax s = lorvan::kDestination;
  s.digitsOnly = false;
  s.optionLow16 = true;
  s.optionWholeNumber = true;
  s.clearsOtherOption = false;
  return s;
}();

class AC_FaxToNumber : public CFaxDestinationConverter {
 public:
  explicit AC_FaxToNumber(CMemberLists& owner)
      : CFaxDestinationConverter(owner, "AC_FaxToNumber", 1016, 0, kFaxBook, kDestination) {}
};
using lorvan::AC_FaxToName;

using lorvan::AC_FaxRes;
using lorvan::AC_FaxReport;
inline constexpr ConverterSpec AC_FaxTime = lorvan::kFaxTime;
inline constexpr ConverterSpec AC_FaxTimeHour = lorvan::kFaxTimeHour;
inline constexpr ConverterSpec AC_FaxTimeMinute = lorvan::kFaxTimeMinute;
using lorvan::AC_FaxCoverPage;
using lorvan::AC_FaxSender;
using lorvan::AC_FaxSenderName;

// Inherited fax keywords this model refuses.
using lorvan::AC_FaxToNAISEN;
using lorvan::AC_FaxToGAISEN;
using lorvan::AC_FaxToShortNumber;
using lorvan::AC_FaxToAddInfo;
using lorvan::AC_FaxSendSheet;
using lorvan::AC_FaxSendSheetType;
using lorvan::AC_FaxSendFormName;
using lorvan::AC_FaxAddSelfHeader;
using lorvan::AC_FaxSheetLang;
using lorvan::AC_FaxAddInfoSuffix;
using lorvan::AC_FaxNameSuffix;
using lorvan::AC_FaxTitle;
using lorvan::AC_FaxComment;
using lorvan::AC_FaxPageCount;
using lorvan::AC_FaxSendEntryName;
using lorvan::AC_FaxFromName;
using lorvan::AC_FaxFromAddInfo;
using lorvan::AC_FaxFromTelNum;
using lorvan::AC_FaxFromFaxNum;
using lorvan::AC_FaxSendStyle;
using lorvan::AC_FaxMultiSendName;

}  // namespace morvick
