// The boot step.
#include "flow/FirstSceneLoad.h"

#include <string>

#include "engine/Log.h"

// On the first frame, sets the texture reduction before the routine requests scene 1; an unset
// callback skips its step.
int FirstSceneLoad::TextureReductionFor(const DeviceInfo& device) {
  // With 256 MB, two processors give 1 and three give 0; 257 MB gives 0 whatever the processor
  // count.
  if (device.graphicsMemoryMB > 128) return device.graphicsMemoryMB <= 256 && device.processorCount < 3 ? 1 : 0;
  return device.screenHeight <= 480 ? 2 : 1;
}

void FirstSceneLoad::SetMipMapLevel() {
  eng::Log(std::to_string(device.processorCount));
  textureReduction = TextureReductionFor(device);
  if (setTextureReduction) setTextureReduction(textureReduction);
}

eng::Routine FirstSceneLoad::WaitAndLoad() {
  co_await eng::EndOfFrame{};
  if (loadSceneAsync) loadSceneAsync(1);
}

void FirstSceneLoad::OnFirstFrame() {
  SetMipMapLevel();
  StartRoutine(WaitAndLoad(), "WaitAndLoad");
}
