// Checked once a frame: a comparison of a few short strings.
#include "scene/TextMirror.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/TextMesh.h"

void TextMirror::OnCreated() {
  eng::Engine::Current().AddFrameHandler([this] { Update(); });
}

// Only the addresses are kept, so both texts must outlive the updates.
void TextMirror::Mirror(const eng::TextMesh& from, eng::TextMesh& to) { pairs_.push_back({&from, &to}); }

void TextMirror::Watch(const eng::TextMesh& text, std::function<void()> changed) {
  watchers_.push_back({&text, std::move(changed), {}, false});
}

void TextMirror::Update() {
  // Mirrors go first, so a watcher on a mirrored text sees its new words in the same pass.
  for (const Pair& p : pairs_) {
    if (p.to->text != p.from->text) p.to->text = p.from->text;
  }
  for (Watcher& w : watchers_) {
    // Without the flag, a text that starts empty would match the empty seen and miss its first
    // call.
    if (w.checked && w.seen == w.text->text) continue;
    w.checked = true;
    w.seen = w.text->text;
    w.changed();
  }
}
