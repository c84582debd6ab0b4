// Copies a software texture's pixels straight into a software surface, row by row: the opaque
// middle of a big picture (the menu's backdrop, the water of a level). SDL's software renderer
// would copy it just as fast, but switching that picture between copying and blending sets
// SDL's copy up again, a heap allocation each time, twice a frame.
#pragma once

#include <SDL.h>

namespace eng {

// Copies `source` (a streaming texture of 32-bit pixels with alpha) with its top-left corner
// at pixel (x, y) of `target`, only inside `clip`, untinted and unblended: what SDL's copy with
// blending off gives, in the target's own pixel layout. Draws what the renderer has queued
// first, so the copy lands over it. False, with nothing copied, when the texture or the
// surface is of another kind.
bool CopyOpaque(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* source, int x, int y, const SDL_Rect& clip);

}  // namespace eng
