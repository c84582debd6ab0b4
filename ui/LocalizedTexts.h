// The interface's text meshes that follow the language: the localization writes its labels,
// and Push copies each label's text and font size into the meshes bound to it.
#pragma once

#include <deque>
#include <vector>

#include "ui/LocalizationManager.h"

namespace eng {
class TextMesh;
}

class LocalizedTexts {
 public:
  // A new label for a mesh: the mesh shows its text and its size.
  LocalizedLabel* Bind(eng::TextMesh& mesh);
  // Another mesh showing the text of a label, at the size of a second label (the pause
  // panel's buttons take their words from one set of labels and their size from another).
  void Bind(eng::TextMesh& mesh, LocalizedLabel* text, LocalizedLabel* size);
  // A label of its own for sizing only (its text is never shown).
  LocalizedLabel* SizeLabel(float fontSize);
  // Copies every label into its meshes.
  void Push();
  // The mesh bound first to a label (tests look up what a label shows).
  eng::TextMesh* MeshOf(const LocalizedLabel* label) const;

 private:
  struct Binding {
    eng::TextMesh* mesh;
    const LocalizedLabel* text;
    const LocalizedLabel* size;
  };
  // A deque: the localization keeps pointers to the labels.
  std::deque<LocalizedLabel> labels_;
  std::vector<Binding> bindings_;
};
