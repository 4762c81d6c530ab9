/*
 * Pins down the last-error value: a new code keeps a pending fatal bit, zero clears it, every
 * thread has its own value, and text lookup disregards the bit.
 */
#include <thread>

#include <gtest/gtest.h>

#include "settingslib/ddm/ddm_errors.h"

TEST(DdmErrors, FatalBitIsStickyUntilCleared) {
  qvMFAPI_SetLastError(kDdmFatal | kDdmErrDriverVersion);
  qvMFAPI_SetLastError(kDdmErrBlock);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrBlock);
  EXPECT_TRUE(DdmFatalPending());
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 0u);
  qvMFAPI_SetLastError(kDdmErrConvert);
  EXPECT_EQ(qvMFAPI_GetLastError(), 152u);
  EXPECT_FALSE(DdmFatalPending());
}

TEST(DdmErrors, ValueIsPerThread) {
  qvMFAPI_SetLastError(kDdmFatal | kDdmErrModule);
  DWORD other = 1;
  // The join makes the thread's write to other complete before it is compared.
  std::thread([&] { other = qvMFAPI_GetLastError(); }).join();
  EXPECT_EQ(other, 0u);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrModule);
  qvMFAPI_SetLastError(0);
}

TEST(DdmErrors, TextsIgnoreTheFatalBit) {
  EXPECT_EQ(DdmErrorText(kDdmFatal | 1007), "DDMアクセスエラー");
  EXPECT_EQ(DdmErrorText(0), "なし");
  // A code without a text gives an empty string.
  EXPECT_TRUE(DdmErrorText(1010).empty());
}
