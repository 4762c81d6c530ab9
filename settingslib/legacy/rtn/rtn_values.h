// RTN value setters of the one-field settings: the settings code turned into the driver's value and written
// into the handle's work device mode through the generation's layout map (NT 4 / Windows 95). 1 when written;
// a code without a value: the keyword's ":Unknown Parameter" warning, library last error 87, 0; a layout
// without the field (or a field beyond the device mode): nothing written, 0. The third argument (the model
// code) is not used.
#pragma once

#include "platform/win/types.h"

struct LegacyPrinterHandle;

int NT40SetPaperSourceValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetPaperSourceValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetNupOrientationValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetNupOrientationValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetPageRotateValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetPageRotateValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetPosterDivisionValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetPosterDivisionValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetPosterTonboValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetPosterTonboValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetAutoScaleValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetAutoScaleValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetPaperTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetPaperTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetPrintPosValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetPrintPosValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetPrintAreaValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetPrintAreaValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetPrintTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetPrintTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetCoverTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetCoverTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetFaceCoverValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetFaceCoverValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetReverceCoverValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetReverceCoverValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetInsertSheetCoverValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetInsertSheetCoverValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetFaceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetFaceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetReverceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetReverceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int model);
int InsertSheetTrayValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetInsertSheetTrayValueRtn(LegacyPrinterHandle* h, int value, int model);
int InsertPaperKindValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetInsertPaperKindValueRtn(LegacyPrinterHandle* h, int value, int model);
int InsertPaperManualDirValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetInsertPaperManualDirValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetInsertPaperInterposerDirValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetInsertPaperInterposerDirValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetOutBinValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetOutBinValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetCoverBinValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetCoverBinValueRtn(LegacyPrinterHandle* h, int value, int model);

// Paper, layout and finishing setters with derived fields (page rotation, position words, N-up paper).
// PaperSize takes the effective staple and punch codes; BindingMarginPlace a selector (1 first, 3 second).
int NT40SetPaperSizeValueRtn(LegacyPrinterHandle* h, int value, int staple, int punch);
int Win95SetPaperSizeValueRtn(LegacyPrinterHandle* h, int value, int staple, int punch);
int NT40SetOutPaperValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetOutPaperValueRtn(LegacyPrinterHandle* h, int value, int paperSize);
int SetOrientation(LegacyPrinterHandle* h, int value, int model);
int Win95SetOrientationValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetFitToOutPaperValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetFitToOutPaperValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetStaplePositionValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetStapleValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetPunchPositionValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetPunchValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetMixPageOrientationValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetMixPageOrientationValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetBindingMarginValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetBindingMarginValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetBindingMarginPlaceValue(LegacyPrinterHandle* h, int selector, int amount);
int Win95SetBindingMarginPlaceValueRtn(LegacyPrinterHandle* h, int selector, int amount);
int SetDepartmentSortValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetDepartmentSortValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetFormCreateValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetFormCreateValueRtn(LegacyPrinterHandle* h, int value, int model);
// The page-rotate field recomputed from the orientation, the mixed-page orientation and the paper size.
void NT40UpdatePageRotateRtn(LegacyPrinterHandle* h);
void Win95UpdatePageRotateRtn(LegacyPrinterHandle* h);
// The driver paper number of a settings paper code; 0 for a code without one.
int NT40PaperCodeToDriverPaperRtn(int code);
int Win95PaperCodeToDriverPaperRtn(int code);
// NT 4's PaperSize number: a form of the printer named for the code, else the pair table; 0 for none.
int NT40MapPaperSizeCodeRtn(int code, const LegacyPrinterHandle* h);

int SetOffsetCatchValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetOffsetCatchValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetOHPInsertSheetBinValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetOHPInsertSheetBinValueRtn(LegacyPrinterHandle* h, int value, int model);
// Texts: the form name (8 characters) into the name the form-create fields select, the form path (127).
int NT40SetFormNameValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int Win95SetFormNameValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int NT40SetFormPathValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int Win95SetFormPathValueRtn(LegacyPrinterHandle* h, const char* text, int model);
// The insert positions (count entries, at most 20) and the two insert papers; no check.
int NT40SetInsertPaperPosValueRtn(LegacyPrinterHandle* h, const short* positions, int count);
int Win95SetInsertPaperPosValueRtn(LegacyPrinterHandle* h, const short* positions, int count);
int NT40SetInsertPaperManualValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetInsertPaperManualValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetInsertPaperInterposerValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetInsertPaperInterposerValueRtn(LegacyPrinterHandle* h, int value, int model);
// dmScale := the zoom (both generations); the zoom flag with DM_SCALE set for 1, cleared otherwise.
int SetApplicationZoomValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetApplicationZoomFlagValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetApplicationZoomFlagValueRtn(LegacyPrinterHandle* h, int value, int model);

// One-field settings of colour, image, text, layout and fax (the fax values from the fax job block).
int SetQualityType(LegacyPrinterHandle* h, int value, int model);
int Win95SetQualityTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetUsuzumiValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetUsuzumiValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetVagueAutoValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetVagueAutoValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetProfileTypeValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetProfileTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetWhitePointValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetWhitePointValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetProfileGammaValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetProfileGammaValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetTextGrayGuaranteeValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetTextGrayGuaranteeValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetTextSmoothingValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetTextSmoothingValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetTextColorToBlackValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetTextColorToBlackValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetTextTrappingValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetTextTrappingValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetGraphGrayGuaranteeValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetGraphGrayGuaranteeValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetGraphColorToBlackValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetGraphColorToBlackValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetImageAutoAdjustValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetImageAutoAdjustValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetImageSmoothingValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetImageSmoothingValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetImageEnhancementValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetImageEnhancementValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetTonerSaveValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetTonerSaveValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetPageComposeTypeValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetPageComposeTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetBookletDirectionValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetBookletDirectionValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetBookletDivisionValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetBookletDivisionValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetBookletMarginOnOffValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetBookletMarginOnOffValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetBookletAutoScaleValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetBookletAutoScaleValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetGraph0PathCloseValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetGraph0PathCloseValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetImageCompressValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetImageCompressValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetGraphThinLineValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetGraphThinLineValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetPatternResolutionValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetPatternResolutionValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetConfidentialDocumentNameTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetConfidentialDocumentNameTypeValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetFontNameValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetFontNameValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetFaxResValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetFaxResValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetFaxSendSheetValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetFaxSendSheetValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetFaxSheetLangValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetFaxSheetLangValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetFaxNameSuffixValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetFaxNameSuffixValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetFaxAddInfoSuffixValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetFaxAddInfoSuffixValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetFaxSendStyleValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetFaxSendStyleValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetFaxSendSheetTypeValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetFaxSendSheetTypeValueRtn(LegacyPrinterHandle* h, int value, int model);

// Settings with a width, a list or a warning of their own per generation; IntentType writes dmICMIntent for both,
// TT-Substitute its field and dmTTOption.
int SetGraphicDisposalValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetGraphicDisposalValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetImageDisposalValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetImageDisposalValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetDocumentMonitorValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetDocumentMonitorValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetAdjustColorBalance(LegacyPrinterHandle* h, int value, int model);
int Win95SetAdjustColorBalanceValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetColorCapabilityValue(LegacyPrinterHandle* h, int value, int model);
int Win95SetColorCapabilityValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetIntentType(LegacyPrinterHandle* h, int value, int model);
int NT40SetTTSubstituteValueRtn(LegacyPrinterHandle* h, int value, int model);
int SetTTSubstituteValue(LegacyPrinterHandle* h, int value, int model);
// ColorMode and PrintMode use the model code (old models 4 and 5, and model 4 or 5 for the second colour
// field); AdjustQuality 2 sets the ICM bits of dmFields and dmICMMethod 2, the other codes clear them (1).
int NT40SetColorModeValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetColorModeValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetPrintModeValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetPrintModeValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetAdjustQualityValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetAdjustQualityValueRtn(LegacyPrinterHandle* h, int value, int model);
// Object adjustment: the selector (1 all objects, 2 text, 3 graphics, 4 image), then the value (-100 to 100).
int NT40SetAdjustObjectLightnessValueRtn(LegacyPrinterHandle* h, int selector, int value);
int Win95SetAdjustObjectLightnessValueRtn(LegacyPrinterHandle* h, int selector, int value);
int SetAdjustObjectChromaValue(LegacyPrinterHandle* h, int selector, int value);
int Win95SetAdjustObjectChromaValueRtn(LegacyPrinterHandle* h, int selector, int value);
int SetAdjustObjectContrastValue(LegacyPrinterHandle* h, int selector, int value);
int Win95SetAdjustObjectContrastValueRtn(LegacyPrinterHandle* h, int selector, int value);
// Colour balance: the colour (1 black, 2 cyan, 3 magenta, 4 yellow), then the level (-3 to 3) into the low,
// middle or high byte of the colour's word; another colour clears the balance flag and is refused.
int SetAdjustColorLowValue(LegacyPrinterHandle* h, int selector, int level);
int SetAdjustColorMIDValue(LegacyPrinterHandle* h, int selector, int level);
int SetAdjustColorHIGHValue(LegacyPrinterHandle* h, int selector, int level);
int Win95SetAdjustColorLowValueRtn(LegacyPrinterHandle* h, int selector, int level);
int Win95SetAdjustColorMIDValueRtn(LegacyPrinterHandle* h, int selector, int level);
int Win95SetAdjustColorHIGHValueRtn(LegacyPrinterHandle* h, int selector, int level);

// ICC profiles: the monitor file sets its flag (the "none" word names no file; no text clears the flag), the
// image code sets the two image flags (codes other than 1-3 change nothing and answer 1), the image file.
int NT40SetICCProfileMonitorFileValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int Win95SetICCProfileMonitorFileValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int NT40SetICCProfileImageValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetICCProfileImageValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetICCProfileImageFileValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int Win95SetICCProfileImageFileValueRtn(LegacyPrinterHandle* h, const char* text, int model);
// Free texts, cut to their field (terminator included): job id 49 (ANSI in both), confidential name 25,
// mailbox number 4 and password 5.
int NT40SetJobIDValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int Win95SetJobIDValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int NT40SetConfidentialDocumentNameValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int Win95SetConfidentialDocumentNameValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int NT40SetSintenBoxNumberValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int Win95SetSintenBoxNumberValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int NT40SetSintenBoxPasswordValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int Win95SetSintenBoxPasswordValueRtn(LegacyPrinterHandle* h, const char* text, int model);
// Numbers copied unchanged.
int NT40SetBookletNumberValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetBookletNumberValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetBookletMarginAmountValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetBookletMarginAmountValueRtn(LegacyPrinterHandle* h, int value, int model);
int NT40SetUserNameSizeValueRtn(LegacyPrinterHandle* h, int value, int model);
int Win95SetUserNameSizeValueRtn(LegacyPrinterHandle* h, int value, int model);
// Fax job values: the page count as decimal text (none for 0), the send time (mode 2: at once; otherwise
// the hour and minute), the multi-send and send-form names (29 and 129), the destination count, and the
// five sender texts of the fax job block.
int NT40SetFaxPageCountValueRtn(LegacyPrinterHandle* h, int count, int model);
int Win95SetFaxPageCountValueRtn(LegacyPrinterHandle* h, int count, int model);
int NT40SetFaxTimeValueRtn(LegacyPrinterHandle* h, int mode, int hour, int minute);
int Win95SetFaxTimeValueRtn(LegacyPrinterHandle* h, int mode, int hour, int minute);
int NT40SetFaxMultiSendNameValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int Win95SetFaxMultiSendNameValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int NT40SetFaxSendFormNameValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int Win95SetFaxSendFormNameValueRtn(LegacyPrinterHandle* h, const char* text, int model);
int NT40SetFaxDestinationCountValueRtn(LegacyPrinterHandle* h, int count, int model);
int Win95SetFaxDestinationCountValueRtn(LegacyPrinterHandle* h, int count, int model);
int NT40SetFaxSenderTextsRtn(LegacyPrinterHandle* h, const BYTE* faxJob, int model);
int Win95SetFaxSenderTextsRtn(LegacyPrinterHandle* h, const BYTE* faxJob, int model);
