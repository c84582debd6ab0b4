// The boot scene's only object: picks the texture detail for the device, then has the main
// scene loaded.
#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Routine.h"

// What the boot step reads from the device.
struct DeviceInfo {
  int processorCount = 1;
  int graphicsMemoryMB = 0;
  int screenHeight = 0;  // pixels
};

class FirstSceneLoad : public eng::Node {
 public:
  // Set by the backend before the first frame.
  DeviceInfo device;
  // Applies the global texture-resolution reduction (0 full size, each step halves).
  std::function<void(int reduction)> setTextureReduction;
  // Starts loading a scene by index in the background.
  std::function<void(int sceneIndex)> loadSceneAsync;
  // The reduction chosen by SetMipMapLevel.
  int textureReduction = 0;

  // Logs the processor count and sets the texture reduction for the device.
  void SetMipMapLevel();
  // Waits for the end of the frame, then starts loading the main scene (index 1).
  eng::Routine WaitAndLoad();

  // The reduction for a device: more than 128 MB of graphics memory gives full size, except
  // 256 MB or less with fewer than three processors (halved); 128 MB or less halves, and
  // quarters on screens at most 480 pixels high.
  static int TextureReductionFor(const DeviceInfo& device);

 protected:
  void OnFirstFrame() override;
};
