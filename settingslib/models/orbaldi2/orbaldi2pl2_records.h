// The record fields of CQvDdmOrbaldi2_PL2: the paper sizes through a paper map with the long papers, and the
// long-paper option.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/orbaldi2/orbaldi2_records.h"

namespace orbaldi2::pl2 {

// The paper map of the form flags with the long papers in the places of 268, 311 and 312 (interface codes 37,
// 221 and 231).
constexpr auto LongPaperCodes() {
  std::array<ValueMapEntry, std::size(tembrol::kFormPaperCodes)> codes{};
  for (size_t i = 0; i < codes.size(); ++i) {
    codes[i] = tembrol::kFormPaperCodes[i];
    if (codes[i].driverA == 268) codes[i].driverA = 427;
    if (codes[i].driverA == 311) codes[i].driverA = 428;
    if (codes[i].driverA == 312) codes[i].driverA = 429;
  }
  return codes;
}
inline constexpr auto kPaperCodes = LongPaperCodes();
static_assert(kPaperCodes[33].driverA == 427 && kPaperCodes[33].interfaceA == 37);

// The paper and output sizes over the base's status fields.
inline constexpr RecordField kStatusFields[] = {{0, 8, 0, kPaperCodes}, {2, 262, 0, kPaperCodes}};
inline constexpr StatusSpec kStatus{kStatusFields};

inline constexpr RecordField kLongPaperField[] = {{1016, 9502, 0, tembrol::kOnOff}};
inline constexpr StatusSpec kDevice{kLongPaperField};

// The base's device record with the long-paper option after the user prompt.
inline constexpr size_t kOptionsToUserPrompt = 9;
static_assert(orbaldi::kOptionWrites[kOptionsToUserPrompt - 1].offset == 960, "the user prompt ends the first run");
inline constexpr std::span<const DeviceField> kOptionsToPrompt{orbaldi::kOptionWrites, kOptionsToUserPrompt};
inline constexpr std::span<const DeviceField> kOptionsPromptToCopySource{
    orbaldi::kOptionWrites + kOptionsToUserPrompt, orbaldi2::kOptionsToCopySource - kOptionsToUserPrompt};
inline constexpr DeviceField kLongPaperWrite[] = {{"sLongPaperSupport", 1016, 9502, tembrol::kOnOff}};
template <const auto& Model>
inline constexpr DeviceSpec kUpdate[] = {
    {Model},
    {kOptionsToPrompt},
    {kLongPaperWrite},
    {kOptionsPromptToCopySource},
    {tembrol::kRemoveAppName},
    {kOptionsRest, orbaldi::kTexts, orbaldi::kPasswords},
};
inline constexpr DeviceSpec kUpdateNone[] = {
    {kOptionsToPrompt},
    {kLongPaperWrite},
    {kOptionsPromptToCopySource},
    {tembrol::kRemoveAppName},
    {kOptionsRest, orbaldi::kTexts, orbaldi::kPasswords},
};

}  // namespace orbaldi2::pl2
