// Record callbacks (storage type 75) of the Zorvek colour layouts: grids stored as column and row counts,
// image offsets that follow the orientation, preset records and flag bits of small data blocks. The
// functions with a 2 serve the second model.
#pragma once

#include "settingslib/ddm/ddm_items.h"

int ConvertSignedByte(DdmItemCallbackArgs* args);
int ConvertPageGrid(DdmItemCallbackArgs* args);
int ConvertLayoutMode(DdmItemCallbackArgs* args);
int ConvertLayoutMode2(DdmItemCallbackArgs* args);
int ConvertPosterGrid(DdmItemCallbackArgs* args);
int ConvertPosterGrid2(DdmItemCallbackArgs* args);
int ReadLayoutCode(DdmItemCallbackArgs* args);
int ReadLayoutCode2(DdmItemCallbackArgs* args);
int ConvertImageOffsetX(DdmItemCallbackArgs* args);
int ConvertImageOffsetY(DdmItemCallbackArgs* args);
int ConvertPresetCount(DdmItemCallbackArgs* args);
int ConvertPresetCount2(DdmItemCallbackArgs* args);
int ConvertPresetKind(DdmItemCallbackArgs* args);
// A 16-bit word of a block, 64 (second model 128) when the block has another size.
int ConvertBlockWord(DdmItemCallbackArgs* args);
int ConvertBlockWord2(DdmItemCallbackArgs* args);
// One bit of a block's 16-bit word: mask 1 (default 1), mask 4 (default 1), mask 8 (default 0).
int ConvertBlockBit1(DdmItemCallbackArgs* args);
int ConvertBlockBit4(DdmItemCallbackArgs* args);
int ConvertBlockBit8(DdmItemCallbackArgs* args);
