// The runner's mouth: a trigger area in front of the runner that hands every contact it makes
// to the runner, which decides what it means (a carrot eaten, the bonus hint collected).
#pragma once

#include <string>

#include "engine/TriggerArea.h"

class Bunny;

class MrkvaEater : public eng::TriggerArea {
 public:
  // The runner that receives the contacts.
  Bunny* zajko = nullptr;

 protected:
  void OnCreated() override;
};
