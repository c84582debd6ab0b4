// The frame loop. One frame, always in this order:
//   1. clocks advance (and the audio facility's clock with them);
//   2. input snapshot: this frame's touches and back key, from what the backend fed; each
//      finger that went down is given to one layer (interface or world);
//   3. trigger contacts: enter/exit events from the overlaps of the positions at the end
//      of the last frame;
//   4. per-frame handlers (first, the first-frame hooks of newly active nodes; then the
//      registered handlers such as the swipe handler and the back key check);
//   5. routines waiting for the next frame or for seconds;
//   6. sprite animations advance (animateHook);
//   7. render (renderHook);
//   8. routines waiting for the end of the frame.
// Anything a step throws is logged as "Exception (<type>): <message>" and the frame goes on.
#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine() : previous_(current) { current = this; }

Engine::~Engine() {
  scheduler.Shutdown();
  if (current == this) current = previous_;
}

Engine& Engine::Current() {
  if (!current) RaiseError("THERE IS NO ENGINE!");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::RunFrame(float unscaledDt) {
  if (inFrame_) {
    Log("A frame was asked for inside a frame; ignored.");
    return;
  }
  inFrame_ = true;
  if (realClock) frameBegan_ = realClock();
  scene.FinishLoading();

  // 1. clocks
  time.Advance(unscaledDt);
  scheduler.BeginFrame(time.time);
  if (audio) Guarded("in the audio update", [&] { audio->Update(time.unscaledDeltaTime); });

  // 2. input snapshot
  input.TakeSnapshot();
  touches.Route(input, camera, scene);

  // 3. trigger contacts
  Guarded("in the trigger contact pass", [&] { scene.triggers().Update(); });

  // 4. per-frame handlers
  Guarded("in a first-frame hook", [&] { scene.RunFirstFrames(); });
  RunFrameHandlers();

  // 5. routines waiting for the next frame or for seconds
  scheduler.ResumeFrameWaiters();

  // 6. sprite animations
  if (animateHook) Guarded("in the sprite animation step", animateHook);

  // 7. render
  if (renderHook) Guarded("in the render pass", renderHook);

  // 8. routines waiting for the end of the frame
  scheduler.ResumeEndOfFrameWaiters();
  inFrame_ = false;
}

bool Engine::FrameTimeBelow(double seconds) const { return realClock && realClock() - frameBegan_ < seconds; }

int Engine::AddFrameHandler(std::function<void()> handler, const Node* owner) {
  const int id = nextId_++;
  handlers_.push_back({id, owner, std::move(handler)});
  return id;
}

void Engine::RemoveFrameHandler(int id) {
  for (Handler& h : handlers_) {
    if (h.id == id) {
      h.removed = true;
      handlersRemoved_ = true;
    }
  }
}

void Engine::RunFrameHandlers() {
  if (handlersRemoved_) {
    std::erase_if(handlers_, [](const Handler& h) { return h.removed; });
    handlersRemoved_ = false;
  }
  const std::size_t count = handlers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Handler& h = handlers_[i];
    if (h.removed || (h.owner && !h.owner->activeInHierarchy())) continue;
    Guarded("in a frame handler", h.run);
  }
}

int Engine::AddFocusListener(std::function<void(bool)> listener) {
  const int id = nextId_++;
  focusListeners_.push_back({id, std::move(listener)});
  return id;
}

void Engine::RemoveFocusListener(int id) {
  for (FocusListener& f : focusListeners_) {
    if (f.id == id) f.listener = nullptr;
  }
}

void Engine::SetFocus(bool hasFocus) {
  if (hasFocus == hasFocus_) return;
  hasFocus_ = hasFocus;
  // A game sent to the background keeps nothing half-dragged, and since a hidden application
  // may be killed without a word, what was chosen is stored now.
  if (!hasFocus) {
    touches.CancelWorld();
    Guarded("storing the preferences", [&] { prefs.FlushIfChanged(); });
  }
  const std::size_t count = focusListeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (focusListeners_[i].listener) {
      Guarded("in a focus listener", [&] { focusListeners_[i].listener(hasFocus); });
    }
  }
}

void Engine::SetWindowSize(int width, int height) {
  input.SetScreenSize(width, height);
  camera.SetWindowSize(width, height);
}

void Engine::Quit(int exitStatus, const std::string& message) {
  if (quitRequested_) return;
  quitRequested_ = true;
  exitStatus_ = exitStatus;
  quitMessage_ = message;
  if (onQuit) onQuit(exitStatus, message);
}

Node* Pick(Vec2 world) { return Engine::Current().scene.triggers().Pick(world); }

}  // namespace eng
