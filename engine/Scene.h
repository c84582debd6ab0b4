// The scene: owns every node for the whole run (nodes are made once by the scene-building
// code and never destroyed while playing) and the trigger areas among them.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/TriggerWorld.h"

namespace eng {

class Scheduler;

class Scene {
 public:
  // Routines of this scene's nodes run on `scheduler` (null: the current one).
  explicit Scene(Scheduler* scheduler = nullptr) : scheduler_(scheduler) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Makes a node of type T from args, names it and puts it under parent (null: top level).
  // While the scene is loading, OnEnable waits for FinishLoading, so the building code can
  // wire the node up first; after that it runs inside Create for a node that is active.
  template <class T, class... Args>
  T& Create(Node* parent, std::string name, Args&&... args) {
    static_assert(std::is_base_of_v<Node, T>, "scene objects derive from eng::Node");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& node = *owned;
    Adopt(std::move(owned), parent, std::move(name));
    return node;
  }

  // True until FinishLoading.
  bool loading() const { return loading_; }
  // Ends loading: every node active in the scene gets its OnEnable, in the order made.
  // The frame loop calls it before the first frame if the building code did not.
  void FinishLoading();
  // Calls OnFirstFrame of nodes that are active for the first time (start of the frame's
  // handler step).
  void RunFirstFrames();

  // Every node, in the order made.
  const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }
  // The first node with that name (a slow walk, for tests and tools).
  Node* Find(std::string_view name) const;
  Scheduler* scheduler() const { return scheduler_; }
  TriggerWorld& triggers() { return triggers_; }
  const TriggerWorld& triggers() const { return triggers_; }

 private:
  void Adopt(std::unique_ptr<Node> node, Node* parent, std::string name);

  Scheduler* scheduler_;
  TriggerWorld triggers_;  // declared before the nodes: areas leave it as they are destroyed
  std::vector<std::unique_ptr<Node>> nodes_;
  std::vector<Node*> awaitingFirstFrame_;
  bool loading_ = true;
};

}  // namespace eng
