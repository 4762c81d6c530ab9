// The QualityType value setters of the ZGB family: one quality code writes a set of the driver's quality,
// resolution and rendering values, chosen by the driver type and the system (nine variants per generation).
#pragma once

struct LegacyPrinterHandle;

// The variant of the running driver type and system; the code itself when no variant serves the driver type
// (nothing written).
int NT40SetQualityTypeDispatchZgb2(LegacyPrinterHandle* h, int code, int model);
int Win95SetQualityTypeDispatchZgb2(LegacyPrinterHandle* h, int code, int model);

// The variants: 1, or 0 for a code the variant does not serve (warning, library last error 87, nothing
// written). Variant 1 reads the model code (model 7 has its own quality modes).
int NT40SetQualityTypeValueZgb2(LegacyPrinterHandle* h, int code, int model);
int NT40SetQualityTypeValueZgb2V2(LegacyPrinterHandle* h, int code);
int NT40SetQualityTypeValueZgb2V3(LegacyPrinterHandle* h, int code);
int NT40SetQualityTypeValueZgb2V4(LegacyPrinterHandle* h, int code);
int NT40SetQualityTypeValueZgb2V5(LegacyPrinterHandle* h, int code);
int NT40SetQualityTypeValueZgb2V6(LegacyPrinterHandle* h, int code);
int NT40SetQualityTypeValueZgb2V7(LegacyPrinterHandle* h, int code);
int NT40SetQualityTypeValueZgb2V8(LegacyPrinterHandle* h, int code);
int NT40SetQualityTypeValueZgb2V9(LegacyPrinterHandle* h, int code);
int Win95SetQualityTypeValueZgb2(LegacyPrinterHandle* h, int code, int model);
int Win95SetQualityTypeValueZgb2V2(LegacyPrinterHandle* h, int code);
int Win95SetQualityTypeValueZgb2V3(LegacyPrinterHandle* h, int code);
int Win95SetQualityTypeValueZgb2V4(LegacyPrinterHandle* h, int code);
int Win95SetQualityTypeValueZgb2V5(LegacyPrinterHandle* h, int code);
int Win95SetQualityTypeValueZgb2V6(LegacyPrinterHandle* h, int code);
int Win95SetQualityTypeValueZgb2V7(LegacyPrinterHandle* h, int code);
int Win95SetQualityTypeValueZgb2V8(LegacyPrinterHandle* h, int code);
int Win95SetQualityTypeValueZgb2V9(LegacyPrinterHandle* h, int code);
