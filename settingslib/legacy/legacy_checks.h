// Model-code and driver-class tests of the legacy families, the VELD layout-code folding, the clearing of a
// settings block and three VELD constraint checks.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

struct LegacyPrinterHandle;

// RTN model groups (16-bit model codes) and driver classes; "layout" is the current RTN layout code.
int IsRtnModelGroupA(int model);
int IsRtnModelGroupB(int model);
int IsRtnModelCode4or5(int model);
int IsRtnModelCode4or5Old(int model);
int IsRtnModelCode4or5OldOr1000(int model);
int IsRtnModelCode1000(int model);
int IsRtnDriverClass2to8();
int IsRtnDriverClass4();
int IsRtnDriverClass8();
int IsRtnDriverClass2Above10();
int IsRtnDriverClass2From900();
// The RTN model code of the handle's option block is a fax model (NT and Windows 95 families).
int HasRtnFaxData(const LegacyPrinterHandle* handle);
// 0 on Windows 95 for model 5 with a driver version before 1.9.2.0, else 1; 0 on other systems.
int CheckRtnFaxDataOS(const LegacyPrinterHandle* handle);

// VELD model codes.
int IsVeldModelType1or2(int model);
int IsVeldModel1(int model);
int IsVeldModel3or4(int model);
int IsVeldModel5(int model);
int IsVeldModel6or7(int model);
int IsVeldModel8(int model);
int IsVeldModel9(int model);
int IsVeldModel10or11(int model);
int IsVeldModel12(int model);
int IsVeldModel13(int model);
int IsVeldModel20(int model);
int IsVeldModel15(int model);
int IsVeldModel19(int model);
int IsVeldModel18(int model);
int IsVeldModel17(int model);
int IsVeldModel21(int model);
int IsVeldModel22(int model);
int IsVeldModelGroupA(int model);
int IsVeldModelGroupB(int model);

// The status readers' folding of layout codes; 0 for a code not in the table.
int16_t MapVeldLayoutCode(int16_t key);

inline constexpr size_t kLegacySettingsSize = 1340;
// Clears the pending settings of a settings block and answers it.
BYTE* ClearLegacySettings(BYTE* settings);

// 1 when the paper (the output paper, or the paper size for output paper 1) only feeds by hand on the model
// (warning 4373 and last error 87).
int CheckVeldManualFeedOnly(int outPaper, int paperSize, int model, int unused, DWORD logFlags);
// 1 for models 19 to 23 after the caller's warning.
int RejectForVeldModel19to23(int unused, int model, DWORD logFlags, UINT messageId);
// 1 when the staple position may be set on the paper; else warning 4404, last error 87 and 0.
int CheckVeldStaplePaper(const BYTE* settings, int paper, int staple, int model, int unused, DWORD logFlags);
