// The stamp records of the stamp exports in their exact byte layouts.
#pragma once

#include <cstddef>

#include "platform/win/types.h"

#pragma pack(push, 1)

struct StampNameList {
  SHORT printing;  // 1 on, 2 off
  SHORT count;     // -1 when the printer's module keeps no stamps
  char names[33][33];
  BYTE reserved;
};
static_assert(sizeof(StampNameList) == 1094);

struct StampRecord {
  char name[34];
  SHORT selected;  // 1 the current stamp, 2 not
  char text[65];
  char face[33];
  SHORT size;
  SHORT bold;
  SHORT italic;
  SHORT colour;  // index 1 to 8
  BYTE reserved142[2];
  DWORD userColour;
  SHORT option148;
  SHORT threeWay;
  SHORT angle;
  SHORT position;
  SHORT option156;
  BYTE reserved158[2];
};
static_assert(sizeof(StampRecord) == 160 && offsetof(StampRecord, userColour) == 144);

struct StampRecordEx {
  char name[34];
  SHORT selected;
  char text[65];
  char face[33];
  SHORT size;
  SHORT bold;
  SHORT italic;
  SHORT colour;
  BYTE reserved142[2];
  DWORD userColour;
  SHORT option148;
  SHORT threeWay;
  SHORT angle;
  SHORT position;
  SHORT option156;
  SHORT kind;     // 1 text, 2 pattern, 3 file
  SHORT pattern;  // 1 to 8
  char file[261];
  BYTE reserved423;
  SHORT value424;  // 0 to 1000
  SHORT value426;  // 0 to 100
  LONG offsetX;
  LONG offsetY;
  BYTE reserved436[76];
};
static_assert(sizeof(StampRecordEx) == 512 && offsetof(StampRecordEx, kind) == 158 &&
              offsetof(StampRecordEx, value424) == 424 && offsetof(StampRecordEx, offsetY) == 432);

#pragma pack(pop)
