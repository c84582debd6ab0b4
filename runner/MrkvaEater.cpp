// The carrot eater's contacts, forwarded to the runner.
#include "runner/MrkvaEater.h"

#include "runner/Bunny.h"

void MrkvaEater::OnCreated() {
  TriggerArea::OnCreated();
  onEnter = [this](eng::Node& other, const std::string& otherTag) {
    if (zajko) zajko->TriggerEnteredFromBox(other, otherTag);
  };
}
