// What the two ZGB map sources share.
#pragma once

#include "settingslib/legacy/layoutmaps/thread_value.h"

struct ZgbStores {
  CThreadInt layout, driverType, optionFlags;
};

int ZgbClassify(ZgbStores& s, const char* driverName, const char* versionText, int driverType, int* codeOut);
// Sizes of codes 2/101/102, 201, 202/300 and 400; 0 for others.
int ZgbTotalSize(int code, const int (&sizes)[4]);
int ZgbMapPaperSource(int code);
int ZgbMapOutPaper95(int code, int driverType, int none);
int ZgbMapOutPaperNT(int code, int driverType);
