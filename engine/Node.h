// A scene object: name, tag, activation, a place in the parent tree and a local transform
// (position, scale, rotation in degrees about z). Game classes that live in the scene derive
// from it; "looking up a component by type" is a checked downcast (As, FindChild, ...).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {

class Scene;

class Node {
 public:
  Node() = default;
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- identity -------------------------------------------------------------------------
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The kind label other code tells objects apart by ("Untagged" unless set).
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // The scene that made this node (null for a node made outside any scene).
  Scene* scene() const { return scene_; }

  // --- activation -----------------------------------------------------------------------
  // The node's own flag.
  bool activeSelf() const { return activeSelf_; }
  // True when the node and all its parents are active: only then it runs, draws and touches.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Deactivating stops every routine of the node and of its children (their frames are
  // destroyed, so their locals' destructors run) and calls OnDisable; activating calls OnEnable.
  void SetActive(bool active);

  // --- hierarchy ------------------------------------------------------------------------
  Node* parent() const { return parent_; }
  const std::vector<Node*>& children() const { return children_; }
  // Moves the node under a new parent (null: top level). With worldPositionStays the node
  // keeps its world position, rotation and scale; otherwise it keeps its local values.
  // Putting a node under itself or one of its children raises an error.
  void SetParent(Node* parent, bool worldPositionStays = false);
  bool IsChildOf(const Node& ancestor) const;

  // --- transform (public on purpose: the game sets these every frame) -------------------
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  // Degrees about z, counter-clockwise; kept as set, not wrapped into [0, 360).
  float localRotation = 0;

  // World position of the node's origin.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  // Sum of the rotations down the tree, in degrees.
  float rotation() const;
  void SetRotation(float worldDegrees);
  // Turns the node about its own z axis.
  void Rotate(float degrees) { localRotation += degrees; }
  // Product of the scales down the tree (exact unless a turned parent is scaled unevenly).
  Vec3 lossyScale() const;
  // Maps a point from this node's local space to world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // --- looking up by type ---------------------------------------------------------------
  // This node as a T, or null.
  template <class T>
  T* As() { return dynamic_cast<T*>(this); }
  template <class T>
  const T* As() const { return dynamic_cast<const T*>(this); }
  // The direct child with that name, or null.
  Node* FindChild(std::string_view name) const;
  // The direct child with that name if it is a T, or null.
  template <class T>
  T* FindChild(std::string_view name) const {
    Node* child = FindChild(name);
    return child ? child->As<T>() : nullptr;
  }
  // The first T in this node or below it (depth first, children in order); inactive nodes
  // are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* self = As<T>()) return self;
    for (Node* child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  // Every T in this node or below it, appended in depth-first order.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return;
    if (T* self = As<T>()) out.push_back(self);
    for (Node* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  // The first T in this node or above it.
  template <class T>
  T* GetComponentInParent() {
    for (Node* n = this; n; n = n->parent_) {
      if (T* found = n->As<T>()) return found;
    }
    return nullptr;
  }

  // --- routines -------------------------------------------------------------------------
  // Runs the routine at once up to its first wait and keeps it going frame by frame while
  // this node stays active. A node that is not active in the scene starts nothing (logged).
  RoutineHandle StartRoutine(Routine routine, std::string_view name = "routine");
  // Each stop also stops the routines the stopped ones started, and returns how many routines
  // of this node it stopped (false / 0: none was running).
  bool StopRoutine(RoutineHandle handle);
  // Stops every routine of this node started under that name.
  int StopRoutine(std::string_view name);
  int StopAllRoutines();
  // How many routines of this node are running.
  int routineCount() const { return routineCount_; }

 protected:
  // Called when the node becomes active in the scene (also right after the scene finishes
  // loading, for nodes that are active then), and when it stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Called once, at the start of the first frame in which the node is active.
  virtual void OnFirstFrame() {}
  // Called once, by the scene, right after the node is made and named.
  virtual void OnCreated() {}

 private:
  friend class Scene;
  friend class Scheduler;

  void RefreshActive(bool parentActive, std::vector<Node*>& changed);
  void NotifyActivation(const std::vector<Node*>& changed, bool nowActive);
  bool WouldCycle(const Node* newParent) const;

  std::string name_ = "Node";
  std::string tag_ = "Untagged";
  Scene* scene_ = nullptr;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool enableNotified_ = false;
  bool firstFrameDone_ = false;
  int routineCount_ = 0;
};

}  // namespace eng
