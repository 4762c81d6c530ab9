#include "settingslib/legacy/rtn/rtn_current_model.h"

#include <atomic>

namespace {
std::atomic<int16_t> g_model{0};
}  // namespace

void SetCurrentModelCodeRtn(int model) { g_model.store(static_cast<int16_t>(model)); }
int16_t GetCurrentModelCodeRtn() { return g_model.load(); }
