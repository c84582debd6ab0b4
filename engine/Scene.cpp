// Node ownership and the scene's two notifications: loading finished, and first frames.
#include "engine/Scene.h"

namespace eng {

Scene::~Scene() {
  // Children first, so no node outlives the parent it points to while being destroyed.
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) it->reset();
}

void Scene::Adopt(std::unique_ptr<Node> owned, Node* parent, std::string name) {
  Node& node = *owned;
  node.name_ = std::move(name);
  node.scene_ = this;
  nodes_.push_back(std::move(owned));
  awaitingFirstFrame_.push_back(&node);
  node.OnCreated();
  if (parent) node.SetParent(parent, false);
  if (!loading_ && node.activeInHierarchy_ && !node.enableNotified_) {
    node.enableNotified_ = true;
    node.OnEnable();
  }
}

void Scene::FinishLoading() {
  if (!loading_) return;
  loading_ = false;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    Node& node = *nodes_[i];
    if (node.activeInHierarchy_ && !node.enableNotified_) {
      node.enableNotified_ = true;
      node.OnEnable();
    }
  }
}

void Scene::RunFirstFrames() {
  // Nodes made or activated by a hook wait for the next frame; those still inactive stay.
  const std::size_t count = awaitingFirstFrame_.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Node* node = awaitingFirstFrame_[i];
    if (!node->activeInHierarchy_ || node->firstFrameDone_) {
      if (!node->firstFrameDone_) awaitingFirstFrame_[kept++] = node;
      continue;
    }
    node->firstFrameDone_ = true;
    node->OnFirstFrame();
  }
  // Hooks may have made nodes: keep them, after the ones still waiting.
  for (std::size_t i = count; i < awaitingFirstFrame_.size(); ++i) awaitingFirstFrame_[kept++] = awaitingFirstFrame_[i];
  awaitingFirstFrame_.resize(kept);
}

Node* Scene::Find(std::string_view name) const {
  for (const auto& node : nodes_) {
    if (node->name() == name) return node.get();
  }
  return nullptr;
}

}  // namespace eng
