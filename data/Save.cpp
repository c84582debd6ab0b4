// The list builders of the progress record.
#include "data/Save.h"

namespace {

void AppendLocked(std::vector<OneSaveLevel>& list, int count) {
  if (count > 0) list.resize(list.size() + static_cast<std::size_t>(count));
}

}  // namespace

void Save::CreateClassicList(int count) {
  AppendLocked(classicLevelsSave, count);
  totalClassicMrkvas = 0;
}

void Save::CreateYummyList(int count) {
  AppendLocked(yummyLevelsSave, count);
  totalYummyMrkvas = 0;
  // The yummy mode is open from the start; a levels file without yummy levels leaves nothing
  // to open.
  if (!yummyLevelsSave.empty()) yummyLevelsSave.front().locked = 0;
}

void Save::CreateMovingList(int count) {
  AppendLocked(movingLevelsSave, count);
  totalMovingMrkvas = 0;
}
