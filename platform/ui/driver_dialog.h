// The driver's property dialog that DocumentProperties shows for DM_IN_PROMPT, through the current ui backend.
#pragma once

namespace plat::ui {

// Installs the dialog as the spooler's driver-property hook. The backend sees it as the dialog
// "driverProperties" with the fields "printer" (not editable) and the device mode's "orientation", "paperSize",
// "paperLength", "paperWidth", "scale", "copies", "defaultSource", "printQuality", "color", "duplex",
// "yResolution", "collate" (numbers) and "formName" (text); the fields it changes are merged on OK.
void InstallDriverPropertyDialog();

}  // namespace plat::ui
