// The save file's bytes: the progress record as an MS-NRBF stream, in the record shapes .NET's
// BinaryFormatter gives the same two classes, and back.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/NrbfFormat.h"
#include "data/Save.h"

namespace nrbf {

// The members of the two classes, in the order the stream lists them.
struct SaveIntMember {
  std::string_view name;
  int Save::*field;
};
inline constexpr SaveIntMember kSaveIntMembers[] = {
    {"numberOfHints", &Save::numberOfHints},
    {"hintsTimer", &Save::hintsTimer},
    {"totalClassicMrkvas", &Save::totalClassicMrkvas},
    {"totalYummyMrkvas", &Save::totalYummyMrkvas},
    {"totalMovingMrkvas", &Save::totalMovingMrkvas},
    {"nextClassicLevel", &Save::nextClassicLevel},
    {"nextStarLevel", &Save::nextStarLevel},
    {"nextMovingLevel", &Save::nextMovingLevel},
    {"classicHintsCollected", &Save::classicHintsCollected},
    {"yummyHintsCollected", &Save::yummyHintsCollected},
    {"movingHintsCollected", &Save::movingHintsCollected},
};
struct SaveListMember {
  std::string_view name;
  std::vector<OneSaveLevel> Save::*field;
};
inline constexpr SaveListMember kSaveListMembers[] = {
    {"classicLevelsSave", &Save::classicLevelsSave},
    {"yummyLevelsSave", &Save::yummyLevelsSave},
    {"movingLevelsSave", &Save::movingLevelsSave},
};
struct EntryMember {
  std::string_view name;
  int OneSaveLevel::*field;
};
inline constexpr EntryMember kEntryMembers[] = {
    {"mrkvas", &OneSaveLevel::mrkvas},
    {"moves", &OneSaveLevel::moves},
    {"locked", &OneSaveLevel::locked},
};

// The stream of one Save record, library kLibraryName. Each list's item array has the capacity
// that adding its entries one by one gives (0, then 4, 8, 16, ...); all empty lists share one
// zero-length array.
std::vector<std::uint8_t> EncodeSave(const Save& save);

// Reads a stream whose root is a Save, whatever library name it carries. Throws FormatError
// when the stream is damaged, truncated, over the reader's limits, or names any class other
// than the progress records and their list.
Save DecodeSave(std::span<const std::uint8_t> bytes);

}  // namespace nrbf
