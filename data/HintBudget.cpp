// The hint budget's side of HintsManager: the hint timer, its text and the bonus hint.
#include <algorithm>
#include <string>

#include "engine/Error.h"
#include "data/HintsManager.h"
#include "data/Modes.h"
#include "data/SaveManager.h"

namespace {

void Call(const std::function<void()>& f) {
  if (f) f();
}


}  // namespace

std::string HintsManager::TimerText(int timeFromStart, int currentHintCount, int maximumHintCount) {
  if (timeFromStart == -1 || currentHintCount >= maximumHintCount) return "(0:00)";
  // Any stored value is repaired on loading; this keeps the arithmetic whole even so.
  const int left = kSecondsPerHint - std::clamp(timeFromStart, 0, kSecondsPerHint);
  const int seconds = left % 60;
  return "(" + std::to_string(left / 60) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds) + ")";
}

void HintsManager::UpdateTimer() {
  timeToHint = TimerText(timeFromStart, currentHintCount, maximumHintCount);
  if (links.showTimeToHint) links.showTimeToHint(timeToHint);
}

eng::Routine HintsManager::HintsTimer() {
  UpdateTimer();
  bool counting = currentHintCount < maximumHintCount;
  if (!counting) {
    timeFromStart = -1;
    co_await eng::NextFrame{};
  }
  for (;;) {
    if (counting) {
      while (timeFromStart < kSecondsPerHint) {
        co_await eng::WaitSeconds{1};
        if (links.levelOnScreen && links.levelOnScreen()) {
          ++timeFromStart;
          UpdateTimer();
        }
      }
      // A bonus hint may have filled the budget meanwhile: the award never goes past it, so
      // the save file never holds more than the maximum.
      if (currentHintCount < maximumHintCount) ++currentHintCount;
      Call(links.saveHintsCount);
      Call(links.refreshHintsCount);
      timeFromStart = 0;
      co_await eng::NextFrame{};
      co_await eng::NextFrame{};
    }
    // Idle check, once a frame, until the budget is below its maximum again.
    for (;;) {
      if (currentHintCount > maximumHintCount) currentHintCount = maximumHintCount;
      co_await eng::NextFrame{};
      if (currentHintCount < maximumHintCount) break;
      timeFromStart = -1;
      co_await eng::NextFrame{};
    }
    counting = true;
  }
}

void HintsManager::AddHintIfTenthLevel() {
  if (currentHintCount < maximumHintCount) ++currentHintCount;
  const int type = links.typeOfThisLevel ? links.typeOfThisLevel() : -1;
  if (type < 0 || type > 2) {
    eng::RaiseError("ERROR when checking type of level in HINTS MANAGER - TYPE OF LEVEL: " + std::to_string(type));
  }
  Save& save = SaveManager::ReturnSaveFile();
  ++(save.*modes::kAll[static_cast<std::size_t>(type)].hintsCollected);
  SaveManager::SaveSaveFile(save);
  Call(links.setAllLevelTexts);
  Call(links.saveHintsCount);
}
