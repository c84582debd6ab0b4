// Labels start out as their meshes were made, so a label the localization never sizes keeps
// the size the scene gave its mesh.
#include "ui/LocalizedTexts.h"

#include "engine/TextMesh.h"

LocalizedLabel* LocalizedTexts::Bind(eng::TextMesh& mesh) {
  LocalizedLabel& label = labels_.emplace_back(LocalizedLabel{mesh.text, mesh.fontSize});
  bindings_.push_back({&mesh, &label, &label});
  return &label;
}

void LocalizedTexts::Bind(eng::TextMesh& mesh, LocalizedLabel* text, LocalizedLabel* size) {
  bindings_.push_back({&mesh, text, size});
}

LocalizedLabel* LocalizedTexts::SizeLabel(float fontSize) { return &labels_.emplace_back(LocalizedLabel{{}, fontSize}); }

void LocalizedTexts::Push() {
  for (const Binding& b : bindings_) {
    b.mesh->text = b.text->text;
    if (b.size->fontSize > 0) b.mesh->fontSize = b.size->fontSize;
  }
}

eng::TextMesh* LocalizedTexts::MeshOf(const LocalizedLabel* label) const {
  for (const Binding& b : bindings_) {
    if (b.text == label) return b.mesh;
  }
  return nullptr;
}
