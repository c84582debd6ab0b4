#!/usr/bin/env python3
"""Writes the game's sprite collection: every SVG under assets/art/ and the manifest
assets/art/sprites.txt that maps sprite ids and clip names to them.

Run from anywhere: python3 tools/artgen/artgen.py. The output is the same on every run, so the
committed files change only when this script does.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import board  # noqa: E402
import runner  # noqa: E402
import ui  # noqa: E402
from svg import num  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


class Collection:
    def __init__(self):
        self.sprites = []   # (id, name, file, sprite)
        self.clips = []     # (name, fps, loop, frames)
        self.sections = []  # (index into sprites, comment)
        self.files = {}

    def section(self, comment):
        self.sections.append((len(self.sprites), comment))

    def add(self, sid, name, file, sprite=None, same_as=None):
        """Registers a sprite; same_as reuses the picture (and file) of an earlier sprite."""
        if same_as is not None:
            _, _, file, sprite = next(s for s in self.sprites if s[0] == same_as)
        assert all(s[0] != sid for s in self.sprites), f"sprite id {sid} used twice"
        if same_as is None and sprite.overflow() > 0.005:
            print(f"warning: {file} reaches {sprite.overflow():.3f} past its box")
        self.sprites.append((sid, name, file, sprite))
        self.files[file] = sprite
        return sid

    def clip(self, name, fps, loop, frames):
        self.clips.append((name, fps, loop, frames))

    def write(self, root):
        # The art folder holds only what this script writes: pictures it no longer makes go.
        for folder, _, names in os.walk(root):
            for name in names:
                rel = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                if name.endswith(".svg") and rel not in self.files:
                    os.remove(os.path.join(folder, name))
        for file, sprite in self.files.items():
            path = os.path.join(root, file)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(sprite.svg())
        lines = ["# The game's sprite collection: written by tools/artgen/artgen.py; edit the script, not this file.",
                 "# sprite <id> <name> <file> <width> <height> <pivotX> <pivotY>   (world units; pivot from lower left)",
                 "# clip <name> <fps> <loop 0|1> <frame sprite ids...>             (frame 1 of a runner clip is its still pose)"]
        notes = dict(self.sections)
        for i, (sid, name, file, sp) in enumerate(self.sprites):
            if i in notes:
                lines += ["", f"# {notes[i]}"]
            px, py = sp.pivot
            lines.append(f"sprite {sid} {name} {file} {num(sp.width)} {num(sp.height)} {px:.4f} {py:.4f}")
        lines += ["", "# runner clips"]
        for name, fps, loop, frames in self.clips:
            lines.append(f"clip {name} {num(fps)} {1 if loop else 0} " + " ".join(str(f) for f in frames))
        with open(os.path.join(root, "sprites.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")


def main():
    c = Collection()
    board.register(c)
    runner.register(c)
    ui.register(c)
    c.write(os.path.normpath(ART))
    print(f"{len(c.sprites)} sprites, {len(c.files)} files, {len(c.clips)} clips")


if __name__ == "__main__":
    main()
