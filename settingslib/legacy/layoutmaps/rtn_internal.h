// What the two RTN map sources share: the per-thread stores, the classifier and the code tables.
#pragma once

#include <cstdint>

#include "settingslib/legacy/layoutmaps/thread_value.h"

// Constructed in this order: layout code, device-option flags, device-option word, option word B, driver class,
// option word C.
struct RtnStores {
  CThreadInt layout;
  CThreadValue<uint32_t> optionFlags;
  CThreadWord optionWord;
  CThreadWord optionWordB;
  CThreadInt driverClass;
  CThreadWord optionWordC;
};

int RtnClassifyVersion(RtnStores& s, const char* versionText, int driverClass, int* codeOut, int modelId);
int RtnClassifyType2(RtnStores& s, int a, int b, int c, int* codeOut, int modelId);

// Codes the field accessors know.
constexpr bool RtnKnownCode(int code) {
  return (code >= 1 && code <= 11) || code == 100 || code == 200 || code == 300 || code == 400 || code == 500;
}

int RtnMapPaperSource(int code);
// The output-paper table: all 55 pairs, or the 43 of the NT drivers (`nt`).
int RtnMapOutPaper(int code, int none, bool nt, bool zeroExtend);

// A process-wide buffer of 260 bytes; writes are serialised.
class RtnStaticText {
 public:
  void Set(const char* text);
  const char* Get() const { return text_; }

 private:
  char text_[260] = {};
};
