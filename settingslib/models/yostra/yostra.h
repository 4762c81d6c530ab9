// CQvDdmYostra: the departmental monochrome printer of two models on CQvDdmGrivoltII, with its own paper,
// tray, output, staple and punch words by the fitted options, a barcode mode and an offset unit, and no
// saddle stitching, folding, tab printing or colour.
#pragma once

#include <memory>

#include "settingslib/models/grivolt/grivoltii.h"

class CQvDdmYostra : public CQvDdmGrivoltII {
 public:
  CQvDdmYostra(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmYostra() override;

  // A user-defined paper within this model's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The barcode, screen, offset-unit, mailbox-bin, separator-sheet and paper-source fields over the base's
  // record, with the settings this model does not have cleared.
  int GetStatus(PrintStatus* status) override;
  // The hard disk, large tray, finisher, memory and tray module over the base's record, with the options this
  // model does not have cleared.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // The device mode's paper length and width bits, set for a user-defined size and cleared otherwise.
  void SetAttributeTrueFunc() override;

  void CreateIgnoreIDTable() override;
};
