// The result carrot's pop-up.
#include "ui/CompleteMrkva.h"

#include "engine/Engine.h"
#include "engine/ParticleBurst.h"

void CompleteMrkva::ShowMrkva() {
  if (!activeInHierarchy()) return;
  tr->localScale = {0, 0, 0};
  StartRoutine(Resize(), "Resize");
}

eng::Routine CompleteMrkva::Resize() {
  for (;;) {
    co_await eng::EndOfFrame{};
    // The test runs before the growth, so at a steady 60 frames a second x gains about 0.083 a
    // frame and passes 0.9 after eleven steps.
    if (tr->localScale.x >= kFullSizeFrom) break;
    const float grow = kGrowthRate * eng::Engine::Current().time.deltaTime;
    tr->localScale.x += grow;
    tr->localScale.y += grow;
  }
  // Also brings z, left at 0 during the growth, to 1.
  tr->localScale = {1, 1, 1};
  if (ps) ps->Emit(kSparkles);
}
