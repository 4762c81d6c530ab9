/*
 * Runs CDeviceFallbackConverter on small specs and checks which items it rewrites and in which
 * order it reads them. A spec joins gates, target items and steps: the gates must hold and the
 * targets must be present before a step may write. Convert answers 1 in each case here, whether or
 * not it changed something, so the tests compare the values left in the set. Where the items are
 * noted, they compare the list of reads too.
 */
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/device_fallback_kit.h"

namespace {

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr LONG kOff[] = {0, kListEnd};
constexpr LONG kTwoOrFive[] = {2, 5, kListEnd};
constexpr ConvGate kGates[] = {{546, kOff}};
constexpr DWORD kTargets[] = {137, 611, 612};
constexpr DWORD kOutput[] = {137};
constexpr DWORD kFinishing[] = {611, 612};
// The first step needs 137 to be 2 or 5 and then writes 0 to it. The second names no item to test,
// so it runs whenever the gates and targets allow: with 546 at 0 and 137 at 1, 137 stays 1 while
// 611 and 612 still become 0.
constexpr FallbackStep kSteps[] = {{137, kTwoOrFive, kOutput, 0}, {0, {}, kFinishing, 0}};
constexpr DeviceFallbackSpec kSpec{"DEVAC_Finisher", kGates, kTargets, kSteps};

TEST(DeviceFallbackKitTest, StepsRunWhileTheGatesHold) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CDeviceFallbackConverter c(owner, kSpec);
  const struct {
    const char* what;
    LONG option, output;
    bool staplePresent;
    LONG wantOutput, wantFinishing;
  } cases[] = {
      {"option off, output 5", 0, 5, true, 0, 0},
      {"option off, output 1 stays", 0, 1, true, 1, 0},
      {"option on changes nothing", 1, 5, true, 5, 1},
      {"a missing target changes nothing", 0, 5, false, 5, 1},
  };
  for (const auto& k : cases) {
    CAttrSet set(true);
    for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{546, k.option}, {137, k.output}, {612, 1}})
      set.Add(id, std::make_unique<CAttrIntValue>(v));
    // Without 611 nothing is written at all: 137 keeps 5 and 612 keeps 1, although the gate holds
    // and both are present.
    if (k.staplePresent) set.Add(611, std::make_unique<CAttrIntValue>(1));
    EXPECT_EQ(c.Convert(0, nullptr, &set), 1) << k.what;
    EXPECT_EQ(GetAttrInt(&set, 137), k.wantOutput) << k.what;
    EXPECT_EQ(GetAttrInt(&set, 612), k.wantFinishing) << k.what;
  }
  // An empty set and a null set are both accepted with 1, not reported as failures.
  CAttrSet empty(true);
  EXPECT_EQ(c.Convert(0, nullptr, &empty), 1);
  EXPECT_EQ(c.Convert(0, nullptr, nullptr), 1);
}

// With the gates after the targets, a missing target leaves the gates unasked; a step without writes writes the
// targets as they were looked up.
constexpr ConvGate kDiskGates[] = {{771, kOff}, {1429, kOff}};
constexpr DWORD kPrintType[] = {334};
constexpr LONG kOneOrTwo[] = {1, 2, kListEnd};
constexpr FallbackStep kPrintTypeSteps[] = {{334, kOneOrTwo, {}, 0}};
constexpr DeviceFallbackSpec kTargetsFirst{"DEVAC_HDDRAMDisk", kDiskGates, kPrintType, kPrintTypeSteps, true};
constexpr DeviceFallbackSpec kGatesFirst{"DEVAC_HDDRAMDisk", kDiskGates, kPrintType, kPrintTypeSteps};

TEST(DeviceFallbackKitTest, GatesAfterTheTargetsAndStepsOnTheTargets) {
  plat::testing::MachineFixture machine;
  const struct {
    const char* what;
    const DeviceFallbackSpec& spec;
    bool typePresent;
    LONG type, hardDisk;
    // The expected reads in order. For "targets first" they are the lookup of 334, the two gates,
    // the step's test of 334, then two reads for the write. With 771 at 1 the first gate fails, so
    // 1429 is not read.
    std::vector<DWORD> reads;
    LONG want;
  } cases[] = {
      {"targets first", kTargetsFirst, true, 2, 0, {334, 771, 1429, 334, 334, 334}, 0},
      {"targets first, a disk", kTargetsFirst, true, 2, 1, {334, 771}, 2},
      {"targets first, type 4 stays", kTargetsFirst, true, 4, 0, {334, 771, 1429, 334}, 4},
      {"targets first, no target", kTargetsFirst, false, 0, 0, {}, 0},
      {"gates first, no target", kGatesFirst, false, 0, 0, {771, 1429}, 0},
      {"gates first", kGatesFirst, true, 1, 0, {771, 1429, 334, 334, 334, 334}, 0},
  };
  for (const auto& k : cases) {
    Owner owner;
    CDeviceFallbackConverter c(owner, k.spec);
    // Declared before the set because the noted items record into this list for as long as they
    // live.
    std::vector<DWORD> reads;
    CAttrSet set(true);
    if (k.typePresent) set.Add(334, std::make_unique<modeltest::NotedInt>(334, k.type, reads));
    set.Add(771, std::make_unique<modeltest::NotedInt>(771, k.hardDisk, reads));
    set.Add(1429, std::make_unique<modeltest::NotedInt>(1429, 0, reads));
    EXPECT_EQ(c.Convert(0, nullptr, &set), 1) << k.what;
    // Compared before the value check below, which reads 334 again and could lengthen the list.
    EXPECT_EQ(reads, k.reads) << k.what;
    if (k.typePresent) {
      EXPECT_EQ(GetAttrInt(&set, 334), k.want) << k.what;
    }
  }
}

// The targets are looked up once; each step that holds writes through them all, its own items taking its value
// and the others unchanged (each target read twice: checked, then set).
constexpr DWORD kTrays[] = {13, 226, 284, 224};
constexpr DWORD kSourceOnly[] = {13};
constexpr DWORD kCoverPair[] = {226, 284};
constexpr LONG kSix[] = {11, kListEnd};
// Both steps match on 11. The second tests 226 after the first has written, and still finds 11
// there because the first step puts 226 back unchanged.
constexpr FallbackStep kTraySteps[] = {{13, kSix, kSourceOnly, 7}, {226, kSix, kCoverPair, 4}};
constexpr DeviceFallbackSpec kTraySpec{"DEVAC_HCF", kGates, kTrays, kTraySteps};

TEST(DeviceFallbackKitTest, StepsWriteThroughTheTargetsLookedUpFirst) {
  plat::testing::MachineFixture machine;
  const std::vector<DWORD> all = {13, 226, 284, 224};
  // Adds the eight reads of one step's write, all four targets in order and then all four again.
  // The list is taken by value, so gathered can start each case unchanged.
  auto written = [&](std::vector<DWORD> reads) {
    for (int pass = 0; pass < 2; ++pass) reads.insert(reads.end(), all.begin(), all.end());
    return reads;
  };
  auto then = [](std::vector<DWORD> reads, std::initializer_list<DWORD> more) {
    reads.insert(reads.end(), more);
    return reads;
  };
  // The gate's item and then one lookup of each target. With both steps holding, the total is 5 +
  // 1 + 8 + 1 + 8 = 23 reads; with neither, 5 + 2 = 7.
  const std::vector<DWORD> gathered = {546, 13, 226, 284, 224};
  const struct {
    const char* what;
    LONG source, cover;
    std::vector<DWORD> reads;
    LONG wantSource, wantCover, wantCoverPair;
  } cases[] = {
      {"both steps", 11, 11, written(then(written(then(gathered, {13})), {226})), 7, 4, 4},
      {"the source only", 11, 1, then(written(then(gathered, {13})), {226}), 7, 1, 9},
      {"the cover only", 1, 11, written(then(gathered, {13, 226})), 1, 4, 4},
      {"neither", 1, 1, then(gathered, {13, 226}), 1, 1, 9},
  };
  for (const auto& k : cases) {
    Owner owner;
    CDeviceFallbackConverter c(owner, kTraySpec);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
             {546, 0}, {13, k.source}, {226, k.cover}, {284, 9}, {224, 11}})
      set.Add(id, std::make_unique<modeltest::NotedInt>(id, v, reads));
    EXPECT_EQ(c.Convert(0, nullptr, &set), 1) << k.what;
    EXPECT_EQ(reads, k.reads) << k.what;
    EXPECT_EQ(GetAttrInt(&set, 13), k.wantSource) << k.what;
    EXPECT_EQ(GetAttrInt(&set, 226), k.wantCover) << k.what;
    EXPECT_EQ(GetAttrInt(&set, 284), k.wantCoverPair) << k.what;
    // 224 is a target that no step tests or gives a value, so it keeps 11 even when a step writes
    // through the whole list.
    EXPECT_EQ(GetAttrInt(&set, 224), 11) << k.what;
  }
}

}  // namespace
