// The game's sound effects, each made from a few noise bursts, sweeps and struck notes.
#pragma once

#include "tools/soundgen/Dsp.h"

namespace soundgen {

// The runner's walk: a soft patter of paws, two hops per loop; the two differ in ground and pace.
Buffer Footsteps(int variant);
// A carrot bitten and chewed: crunchy crackle over a low munch.
Buffer Crunch(int variant);
// The runner falls into the water: a splash and rising bubbles.
Buffer Splash(int variant);
// A tile pops up out of the water: a short rising bloop.
Buffer TilePop();
// A tile slides over water and stone into its cell: a filtered swoosh.
Buffer Slide(int variant);
// The result of a won level: a rising pentatonic run that grows with the carrots (1 to 3).
Buffer Jingle(int carrots);
// The runner bumps into a tile: a low wooden thud.
Buffer Thud();
// A button press: a short, soft wooden tick.
Buffer Click();

}  // namespace soundgen
