// The engine of one run (or one test): the scene, the routine scheduler, the clocks, input,
// the camera, randomness, stored preferences, and the backend's facilities, with the one function that runs a
// frame. The order of a frame is written down once, in Engine.cpp.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/TouchRouter.h"

namespace eng {

class Audio;
class Node;

class Engine {
 public:
  Engine();
  // Stops every routine first (their locals may still use nodes), then destroys the scene.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine made last and still alive; raises an error when there is none.
  static Engine& Current();
  static bool Exists();

  // Runs one frame whose real duration is unscaledDt seconds (see Engine.cpp for the order).
  void RunFrame(float unscaledDt);

  // --- per-frame handlers (frame step 4) ------------------------------------------------
  // Runs handler once every frame, in the order added, while owner (if any) is active in the
  // scene. A handler added during a frame first runs in the next one. Returns an id.
  int AddFrameHandler(std::function<void()> handler, const Node* owner = nullptr);
  // Takes a handler out; safe from inside a handler.
  void RemoveFrameHandler(int id);

  // --- presentation hooks ---------------------------------------------------------------
  // Frame step 6: sprite animations advance (set by the presentation code).
  std::function<void()> animateHook;
  // Frame step 7: the render pass (set by the presentation code).
  std::function<void()> renderHook;

  // --- focus ----------------------------------------------------------------------------
  // Called with true/false when the application gains or loses focus. Returns an id.
  int AddFocusListener(std::function<void(bool hasFocus)> listener);
  void RemoveFocusListener(int id);
  // The backend reports a focus change; listeners hear of real changes only.
  void SetFocus(bool hasFocus);
  bool hasFocus() const { return hasFocus_; }

  // --- window and quitting --------------------------------------------------------------
  // The backend reports the window's pixel size (input and camera both take it).
  void SetWindowSize(int width, int height);
  // Asks the application to end with that exit status; `message` is for stderr (the app's
  // onQuit prints it). Only the first request counts.
  void Quit(int exitStatus = 0, const std::string& message = {});
  bool quitRequested() const { return quitRequested_; }
  int exitStatus() const { return exitStatus_; }
  const std::string& quitMessage() const { return quitMessage_; }
  // Set by the app: ends its loop, prints the message.
  std::function<void(int exitStatus, const std::string& message)> onQuit;

  // --- spare time in a frame ------------------------------------------------------------
  // Real seconds from any fixed moment, for work cut into slices (the day's level) that may
  // fill a frame's spare time. Set by the app for a window; a run without it (headless runs,
  // tests) has no real clock, and such work takes one slice a frame, the same on every machine.
  std::function<double()> realClock;
  // Whether less than `seconds` of real time has gone since this frame began (false without a
  // real clock).
  bool FrameTimeBelow(double seconds) const;

  // --- facilities -----------------------------------------------------------------------
  Time time;
  Input input;
  // Which layer and receiver each finger belongs to (routed right after the input snapshot).
  TouchRouter touches;
  Camera camera;
  Random random;
  Prefs prefs;
  Scheduler scheduler;
  Scene scene{&scheduler};
  // Set by the backend; null when there is no sound.
  Audio* audio = nullptr;

 private:
  struct Handler {
    int id;
    const Node* owner;
    std::function<void()> run;
    bool removed = false;
  };
  struct FocusListener {
    int id;
    std::function<void(bool)> listener;
  };
  void RunFrameHandlers();

  std::deque<Handler> handlers_;  // a deque: adding during a frame moves no running handler
  std::deque<FocusListener> focusListeners_;
  int nextId_ = 1;
  bool handlersRemoved_ = false;
  bool inFrame_ = false;
  double frameBegan_ = 0;  // realClock() as the frame began
  bool hasFocus_ = true;
  bool quitRequested_ = false;
  int exitStatus_ = 0;
  std::string quitMessage_;
  Engine* previous_ = nullptr;
};

// The topmost collider's owner under a world point, in the current engine's scene.
Node* Pick(Vec2 world);

}  // namespace eng
