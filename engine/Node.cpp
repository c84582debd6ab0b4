// Activation, the parent tree and the transform maths of scene objects.
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace eng {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Lists of the nodes whose activation changed, one per nesting level (an OnEnable hook may
// activate other nodes), kept between calls so switching objects on and off while playing
// does not allocate. A deque, because growing it must not move the lists still in use.
std::deque<std::vector<Node*>> activationLists;
std::size_t activationDepth = 0;

// Lends the list of the current nesting level for the length of one activation change.
class ActivationList {
 public:
  ActivationList() {
    if (activationLists.size() <= activationDepth) activationLists.emplace_back();
    list_ = &activationLists[activationDepth++];
    list_->clear();
  }
  ~ActivationList() { --activationDepth; }
  ActivationList(const ActivationList&) = delete;
  ActivationList& operator=(const ActivationList&) = delete;
  std::vector<Node*>& get() { return *list_; }

 private:
  std::vector<Node*>* list_;
};

Vec2 Turn(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

// ---- activation ------------------------------------------------------------------------

// Recomputes activeInHierarchy below (and including) this node. A node whose flag does not
// change has children whose flags do not change either, so the walk stops there.
void Node::RefreshActive(bool parentActive, std::vector<Node*>& changed) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  changed.push_back(this);
  for (Node* child : children_) child->RefreshActive(now, changed);
}

void Node::NotifyActivation(const std::vector<Node*>& changed, bool nowActive) {
  int routines = 0;
  for (const Node* n : changed) routines += n->routineCount_;
  if (!nowActive && routines > 0) {
    Scheduler* scheduler = scene_ ? scene_->scheduler() : Scheduler::Current();
    if (scheduler) scheduler->StopInactive();
  }
  if (scene_ && scene_->loading()) return;
  // A hook may change activation again; a node is told only while its flag still says so,
  // and never twice in a row the same thing.
  for (Node* n : changed) {
    if (n->activeInHierarchy_ != nowActive || n->enableNotified_ == nowActive) continue;
    n->enableNotified_ = nowActive;
    if (nowActive) {
      n->OnEnable();
    } else {
      n->OnDisable();
    }
  }
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ActivationList list;
  std::vector<Node*>& changed = list.get();
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true, changed);
  if (!changed.empty()) NotifyActivation(changed, activeInHierarchy_);
}

// ---- hierarchy -------------------------------------------------------------------------

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_) {
    if (n == &ancestor) return true;
  }
  return false;
}

bool Node::WouldCycle(const Node* newParent) const {
  return newParent == this || (newParent && newParent->IsChildOf(*this));
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (WouldCycle(parent)) RaiseError("NODE " + name_ + " CANNOT BE PUT UNDER ITSELF OR ITS OWN CHILD!");
  const Vec3 worldPosition = position();
  const float worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                  SafeDivide(worldScale.z, parentScale.z)};
    localRotation = worldRotation - (parent_ ? parent_->rotation() : 0);
    SetPosition(worldPosition);
  }
  ActivationList list;
  std::vector<Node*>& changed = list.get();
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true, changed);
  if (!changed.empty()) NotifyActivation(changed, activeInHierarchy_);
}

Node* Node::FindChild(std::string_view name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

// ---- transform -------------------------------------------------------------------------

Vec3 Node::TransformPoint(Vec3 local) const {
  const Vec2 turned = Turn({local.x * localScale.x, local.y * localScale.y}, localRotation);
  const Vec3 inParent{turned.x + localPosition.x, turned.y + localPosition.y,
                      local.z * localScale.z + localPosition.z};
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vec2 unturned = Turn({inParent.x - localPosition.x, inParent.y - localPosition.y}, -localRotation);
  return {SafeDivide(unturned.x, localScale.x), SafeDivide(unturned.y, localScale.y),
          SafeDivide(inParent.z - localPosition.z, localScale.z)};
}

Vec3 Node::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Node::SetPosition(Vec3 world) { localPosition = parent_ ? parent_->InverseTransformPoint(world) : world; }

float Node::rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }

void Node::SetRotation(float worldDegrees) { localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0); }

Vec3 Node::lossyScale() const {
  if (!parent_) return localScale;
  const Vec3 p = parent_->lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

// ---- routines --------------------------------------------------------------------------

namespace {

Scheduler* SchedulerOf(const Node& node) {
  return node.scene() && node.scene()->scheduler() ? node.scene()->scheduler() : Scheduler::Current();
}

}  // namespace

RoutineHandle Node::StartRoutine(Routine routine, std::string_view name) {
  Scheduler* scheduler = SchedulerOf(*this);
  if (!scheduler) {
    Log("Routine " + std::string(name) + " of " + name_ + " not started: there is no scheduler.");
    return {};
  }
  return scheduler->Start(*this, std::move(routine), name);
}

bool Node::StopRoutine(RoutineHandle handle) {
  Scheduler* scheduler = SchedulerOf(*this);
  return scheduler && scheduler->Stop(handle);
}

int Node::StopRoutine(std::string_view name) {
  Scheduler* scheduler = SchedulerOf(*this);
  return scheduler ? scheduler->StopByName(*this, name) : 0;
}

int Node::StopAllRoutines() {
  Scheduler* scheduler = SchedulerOf(*this);
  return scheduler ? scheduler->StopAll(*this) : 0;
}

}  // namespace eng
