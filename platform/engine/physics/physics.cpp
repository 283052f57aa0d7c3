/*
 * Runs a Bullet world beside the scene and keeps the two in agreement. Colliders and rigidbodies
 * enrol when they wake; each step then takes their shapes and poses over into Bullet, applies the
 * gathered forces, simulates, writes the poses of moving bodies back and last tells listeners
 * about new touches. An Entry ties a collision object to its collider: a StaticEntry for a
 * collider without a Rigidbody, a Rigidbody::Body for the rest. Version numbers for shape and pose
 * show what has changed since the last step, so that only this is rebuilt or moved.
 */
#include "platform/engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <set>

#include "platform/base/system/global.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {

namespace {

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }

// Position and rotation only: a Bullet transform carries no scale, so the scale goes into the
// shape instead.
btTransform PoseOf(const Transform& transform) {
  const Quaternion r = transform.Rotation();
  return btTransform(btQuaternion(r.x, r.y, r.z, r.w), ToBullet(transform.Position()));
}

Vector3 Absolute(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// Hull points reach this far beyond the mesh; small against a dice, so that it lies on its face.
constexpr float kHullMargin = 0.005f;

// A collision shape with the parts it is made of.
struct Shape {
  // A compound only points at its child and does not own it, so the inner box stays in this list
  // for as long as the compound is used.
  std::vector<std::unique_ptr<btCollisionShape>> parts;  // the last is the one to use

  btCollisionShape* Get() const { return parts.empty() ? nullptr : parts.back().get(); }
};

// Null when the collider gives no shape, as a mesh collider without a mesh.
Shape BuildShape(const Collider& collider, Vector3 scale) {
  Shape shape;
  scale = Absolute(scale);
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    // Bullet takes half extents: size (2, 1, 1) at scale (1, 2, 1) gives (1, 1, 0.5). Absolute
    // keeps them from going negative under a mirroring scale.
    const Vector3 half = Absolute(box->Size() * scale) * 0.5f;
    shape.parts.push_back(std::make_unique<btBoxShape>(ToBullet(half)));
    const Vector3 center = box->Center() * scale;
    // A btBoxShape is centred on its own origin, so a box with another center is wrapped in a
    // compound that shifts it.
    if (center != Vector3{}) {
      auto compound = std::make_unique<btCompoundShape>();
      btTransform offset;
      offset.setIdentity();
      offset.setOrigin(ToBullet(center));
      compound->addChildShape(offset, shape.parts.back().get());
      shape.parts.push_back(std::move(compound));
    }
  } else if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider)) {
    const auto& mesh = meshCollider->SharedMesh();
    if (!mesh || mesh->vertices.empty()) return shape;
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounds, which are then worked out once for all the points rather than
    // after each of them.
    for (const Vector3& vertex : mesh->vertices) hull->addPoint(ToBullet(vertex * scale), false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    shape.parts.push_back(std::move(hull));
  }
  return shape;
}

// A world scale read from a turning matrix wavers in its last bits; that is no change of shape.
bool SameScale(Vector3 a, Vector3 b) {
  // The tolerance is relative to the larger value: 100 and 100.005 count as the same, since 0.005
  // is below 0.01, while 1 and 1.001 do not. Two zeros are equal, because 0 > 0 is false.
  for (int axis = 0; axis < 3; ++axis)
    if (std::abs(a[axis] - b[axis]) > 1e-4f * std::max(std::abs(a[axis]), std::abs(b[axis])))
      return false;
  return true;
}

// The part of a collision object that says whose it is.
struct Entry {
  Ref<Collider> collider;
  Shape shape;
  // Serves for comparison only and is not followed. It is null while no enabled collider gives the
  // shape.
  const Collider* shapeOf = nullptr;
  uint64_t shapeVersion = 0;
  Vector3 scale;
  // The transform version that the collision object's pose agrees with, whether the pose was taken
  // from the scene or written to it. Any other version means that someone else moved the object.
  uint64_t poseVersion = 0;
  bool inWorld = false;

  virtual ~Entry() = default;
  virtual btCollisionObject& Object() = 0;
  virtual Vector3 Velocity() const { return {}; }

  // Whether the shape had to be made again.
  bool RefreshShape(const Collider* current, Vector3 worldScale) {
    // A collider's versions start at 1, so 0 stands for having none.
    const uint64_t version = current ? current->ShapeVersion() : 0;
    if (current == shapeOf && version == shapeVersion && SameScale(worldScale, scale)) return false;
    shapeOf = current;
    shapeVersion = version;
    scale = worldScale;
    shape = current ? BuildShape(*current, worldScale) : Shape{};
    return true;
  }
};

struct StaticEntry : Entry {
  btCollisionObject object;
  btCollisionObject& Object() override { return object; }
};

Collider* FirstEnabledCollider(const SceneObject& object) {
  for (const auto& component : object.GetComponents(ClassOf<Collider>())) {
    auto* collider = static_cast<Collider*>(component.Get());
    if (collider->IsActiveAndEnabled()) return collider;
  }
  return nullptr;
}

}  // namespace

// The simulated side of a Rigidbody. It exists from the Rigidbody's construction, so velocities
// and forces can be set before the object wakes, and it enters the world only once it has a shape.
struct Rigidbody::Body : Entry {
  Rigidbody* owner;
  std::unique_ptr<btRigidBody> rigid;
  Vector3 pendingForce;
  bool registered = false;

  explicit Body(Rigidbody& rigidbody) : owner(&rigidbody) {
    // Bullet wants a shape at construction; all bodies share this placeholder until TakeOverBody
    // gives them their own.
    static btEmptyShape empty;
    rigid = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(rigidbody.Mass(), nullptr, &empty));
    // Without this flag the world would set its own gravity on the body when it is added.
    // TakeOverBody sets it instead, according to useGravity.
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Far below the library's own, which let a dice that tips slowly over an edge fall asleep
    // half way; in units and radians per second.
    rigid->setSleepingThresholds(0.1f, 0.1f);
    // ReportTouches reads this void pointer back as an Entry*, so it has to be stored as exactly
    // that type.
    rigid->setUserPointer(static_cast<Entry*>(this));
  }
  btCollisionObject& Object() override { return *rigid; }
  Vector3 Velocity() const override { return FromBullet(rigid->getLinearVelocity()); }

  // Needed after a change of mass or of shape, since the inertia follows from both: a cube of side
  // 1 and mass 6 gets 6 / 12 * (1 + 1) = 1 about each axis. Without a shape the inertia stays 0,
  // which Bullet treats as a body that torques cannot turn.
  void UpdateMass() {
    btVector3 inertia(0, 0, 0);
    if (auto* s = shape.Get()) s->calculateLocalInertia(owner->Mass(), inertia);
    rigid->setMassProps(owner->Mass(), inertia);
    rigid->updateInertiaTensor();
  }

  void CapSpin() {
    const btVector3 spin = rigid->getAngularVelocity();
    const float cap = std::max(0.0f, owner->maxAngularVelocity);
    // Keeps the axis and shortens the length: (0, 0, 10) under a cap of 7 becomes (0, 0, 7). The
    // strict comparison also means that a zero spin is never normalized, even when the cap is 0.
    if (spin.length2() > btScalar(cap) * cap) rigid->setAngularVelocity(spin.normalized() * cap);
  }
};

namespace {

struct PhysicsWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Declared after the four parts it is built on, so that it is destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  bool automatic = true;
  Vector3 gravity{0, -9.81f, 0};
  float sleepTime = 0.2f;
  // Plain pointers: a Rigidbody has to take itself out through Remove before it goes.
  std::vector<Rigidbody*> bodies;  // in the order they woke
  std::vector<Ref<Collider>> colliders;
  std::vector<std::unique_ptr<StaticEntry>> statics;
  // Pairs of collision objects that touch, the lower address first.
  std::set<std::pair<const void*, const void*>> touching;

  PhysicsWorld() {
    world.setGravity(ToBullet(gravity));
    OnPhase(Phase::FixedStep).Add([] {
      auto& physics = Global<PhysicsWorld>();
      if (physics.automatic) physics.Step(Time::FixedDelta());
    });
  }

  // Bodies belong to their Rigidbodies and may outlive this world. Clearing registered keeps their
  // destructors from calling Remove on it afterwards.
  ~PhysicsWorld() {
    for (Rigidbody* body : bodies) {
      TakeOut(body->GetBody());
      body->GetBody().registered = false;
    }
    for (auto& entry : statics) TakeOut(*entry);
  }

  // Does nothing for an entry that is already out, so callers need not check first.
  void TakeOut(Entry& entry) {
    if (!entry.inWorld) return;
    if (auto* rigid = btRigidBody::upcast(&entry.Object())) {
      world.removeRigidBody(rigid);
    } else {
      world.removeCollisionObject(&entry.Object());
    }
    entry.inWorld = false;
  }

  void Remove(Rigidbody& rigidbody) {
    TakeOut(rigidbody.GetBody());
    std::erase(bodies, &rigidbody);
  }

  void Step(float seconds) {
    // gDeactivationTime is a Bullet global shared by the whole process, so this world's value is
    // set before each step.
    gDeactivationTime = sleepTime;
    TakeOverScene();
    for (Rigidbody* rigidbody : bodies) {
      auto& body = rigidbody->GetBody();
      // A body outside the world keeps its pending force, which then acts in the first step after
      // it enters.
      if (!body.inWorld) continue;
      if (body.pendingForce != Vector3{}) {
        body.rigid->applyCentralForce(ToBullet(body.pendingForce));
        // A force alone does not wake a sleeping body, and a sleeping body would not move.
        body.rigid->activate(true);
      }
      body.pendingForce = {};
      body.CapSpin();
    }
    // With 0 substeps allowed, Bullet makes a single step of exactly the given length and carries
    // no remainder over. A force of 10 on a mass of 2 during 0.02 s thus adds 10 * 0.02 / 2 = 0.1
    // to the velocity, before damping.
    world.stepSimulation(seconds, 0, seconds);
    world.clearForces();
    for (Rigidbody* rigidbody : bodies) {
      auto& body = rigidbody->GetBody();
      // Contacts can add spin during the step, so the cap is applied again before anyone reads it.
      if (body.inWorld) body.CapSpin();
    }
    WriteBack();
    ReportTouches();
  }

  // Colliders and bodies: in or out of the world, their shapes, and poses moved by anyone else.
  void TakeOverScene() {
    std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider; });
    std::erase_if(statics, [this](const std::unique_ptr<StaticEntry>& entry) {
      const bool gone = !entry->collider;
      // The world holds a plain pointer to the object inside the entry, so the object must leave
      // before the entry is freed.
      if (gone) TakeOut(*entry);
      return gone;
    });
    for (const Ref<Collider>& collider : colliders) {
      // A collider beside a Rigidbody gives that body its shape in TakeOverBody and needs no
      // static entry.
      if (collider->Owner().GetComponent<Rigidbody>()) continue;
      auto found = std::ranges::find_if(statics, [&](const auto& entry) {
        // shapeOf is null while the collider is disabled; the handle still finds its entry then,
        // so no second one is made.
        return entry->shapeOf == collider.Get() || entry->collider.Get() == collider.Get();
      });
      if (found == statics.end()) {
        statics.push_back(std::make_unique<StaticEntry>());
        found = statics.end() - 1;
        (*found)->collider = collider;
        (*found)->object.setUserPointer(static_cast<Entry*>(found->get()));
      }
      TakeOverStatic(**found, *collider);
    }
    for (Rigidbody* rigidbody : bodies) TakeOverBody(*rigidbody);
  }

  void TakeOverStatic(StaticEntry& entry, Collider& collider) {
    const bool live = collider.IsActiveAndEnabled();
    const Transform& transform = collider.GetTransform();
    if (entry.RefreshShape(live ? &collider : nullptr, transform.WorldScale())) {
      TakeOut(entry);
      entry.collider = &collider;
      if (auto* shape = entry.shape.Get()) entry.object.setCollisionShape(shape);
    }
    const bool wanted = live && entry.shape.Get();
    if (!wanted) return TakeOut(entry);
    if (!entry.inWorld || entry.poseVersion != transform.WorldVersion()) {
      entry.object.setWorldTransform(PoseOf(transform));
      entry.poseVersion = transform.WorldVersion();
      // An object already in the world needs its bounds brought up to date after a move; one that
      // is about to be added gets them on adding.
      if (entry.inWorld) world.updateSingleAabb(&entry.object);
    }
    if (!entry.inWorld) {
      world.addCollisionObject(&entry.object);
      entry.inWorld = true;
    }
  }

  void TakeOverBody(Rigidbody& rigidbody) {
    auto& body = rigidbody.GetBody();
    const bool live = rigidbody.IsActiveAndEnabled();
    // Only colliders on the body's own object count, and of these the first enabled one; children
    // are not searched.
    Collider* collider = live ? FirstEnabledCollider(rigidbody.Owner()) : nullptr;
    const Transform& transform = rigidbody.GetTransform();
    if (body.RefreshShape(collider, transform.WorldScale())) {
      TakeOut(body);
      body.collider = collider;
      if (auto* shape = body.shape.Get()) {
        body.rigid->setCollisionShape(shape);
        btVector3 low, high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        // The shortest side of the shape's bounds. For a cube of side 1 the swept test starts when
        // a step moves it more than 0.5, which is 25 units per second at 0.02 s, and uses a sphere
        // of radius 0.4 that fits inside the cube.
        const float size = float((high - low).minAxis() == 0   ? (high - low).x()
                                 : (high - low).minAxis() == 1 ? (high - low).y()
                                                               : (high - low).z());
        // Fast dice must not pass through a thin table within one step.
        body.rigid->setCcdMotionThreshold(size * 0.5f);
        body.rigid->setCcdSweptSphereRadius(size * 0.4f);
      }
      body.UpdateMass();
    }
    // Without a shape the body is not simulated at all: it neither falls nor touches anything.
    if (!collider || !body.shape.Get()) return TakeOut(body);
    body.rigid->setDamping(std::clamp(rigidbody.drag, 0.0f, 1.0f),
                           std::clamp(rigidbody.angularDrag, 0.0f, 1.0f));
    // Reached on entering the world and after a move by other code. The velocity is left as it
    // was, and the body is woken so that it reacts to its new place.
    if (!body.inWorld || body.poseVersion != transform.WorldVersion()) {
      body.rigid->setWorldTransform(PoseOf(transform));
      body.rigid->setInterpolationWorldTransform(body.rigid->getWorldTransform());
      body.poseVersion = transform.WorldVersion();
      body.rigid->activate(true);
    }
    if (!body.inWorld) {
      world.addRigidBody(body.rigid.get());
      body.inWorld = true;
    }
    // Set in each step, so that a change of gravity or of useGravity counts from the next one.
    body.rigid->setGravity(rigidbody.useGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
  }

  void WriteBack() {
    for (Rigidbody* rigidbody : bodies) {
      auto& body = rigidbody->GetBody();
      // A sleeping body has not moved, so its transform and version stay untouched.
      if (!body.inWorld || !body.rigid->isActive()) continue;
      const btTransform& pose = body.rigid->getWorldTransform();
      const btQuaternion r = pose.getRotation();
      Transform& transform = rigidbody->GetTransform();
      transform.SetPosition(FromBullet(pose.getOrigin()));
      transform.SetRotation({float(r.x()), float(r.y()), float(r.z()), float(r.w())});
      // Read after both setters, so that this write is not taken for a move by other code.
      // Otherwise TakeOverBody would wake the body in each step and it could never fall asleep.
      body.poseVersion = transform.WorldVersion();
    }
  }

  struct Touch {
    Entry *a, *b;
    Vector3 point, normalOnB;
  };

  void ReportTouches() {
    std::set<std::pair<const void*, const void*>> now;
    std::vector<Touch> began;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      if (manifold->getNumContacts() == 0) continue;
      const void* p = manifold->getBody0();
      const void* q = manifold->getBody1();
      // Ordered by address, so that a pair has one key whichever of the two Bullet lists first.
      const auto key = std::minmax(p, q);
      const bool was = touching.contains({key.first, key.second});
      // A touch begins at a point that really meets; it lasts while the pair keeps points.
      const btManifoldPoint* meeting = nullptr;
      for (int c = 0; c < manifold->getNumContacts(); ++c) {
        const btManifoldPoint& point = manifold->getContactPoint(c);
        if (point.getDistance() <= 1e-3f &&
            (!meeting || point.getDistance() < meeting->getDistance()))
          meeting = &point;
      }
      // A new pair whose nearest point is 0.004 apart is not recorded and is tried again in the
      // next step. At 0.0005 it begins; if it then widens to 0.01 it stays in the set, and no
      // second beginning is reported.
      if (!was && !meeting) continue;
      now.insert({key.first, key.second});
      if (was) continue;
      began.push_back({static_cast<Entry*>(manifold->getBody0()->getUserPointer()),
                       static_cast<Entry*>(manifold->getBody1()->getUserPointer()),
                       FromBullet(meeting->getPositionWorldOnB()),
                       FromBullet(meeting->m_normalWorldOnB)});
    }
    touching = std::move(now);
    // Listeners may destroy anything: each side is looked up again through its handle.
    struct Side {
      Ref<Collider> self, other;
      Collision collision;
    };
    std::vector<Side> sides;
    for (const Touch& touch : began) {
      if (!touch.a || !touch.b || !touch.a->collider || !touch.b->collider) continue;
      // The velocity of b as seen from a, after the step. With a at (0, -3, 0) and b static, the
      // side of a gets (0, 3, 0) and the side of b the opposite.
      const Vector3 relative = touch.b->Velocity() - touch.a->Velocity();
      sides.push_back({touch.a->collider,
                       touch.b->collider,
                       {touch.b->collider, &touch.b->collider->Owner(), touch.point,
                        -touch.normalOnB, relative}});
      sides.push_back({touch.b->collider,
                       touch.a->collider,
                       {touch.a->collider, &touch.a->collider->Owner(), touch.point,
                        touch.normalOnB, -relative}});
    }
    for (const Side& side : sides) {
      if (!side.self || !side.other) continue;
      for (const auto& component : side.self->Owner().GetComponents(ClassOf<Behaviour>())) {
        auto* behaviour = static_cast<Behaviour*>(component.Get());
        auto* listener = dynamic_cast<CollisionListener*>(behaviour);
        // The list was made before the first listener ran, so a component may have been destroyed
        // or disabled since.
        if (!listener || !component || !behaviour->IsActiveAndEnabled()) continue;
        listener->OnCollisionEnter(side.collision);
      }
    }
  }
};

}  // namespace

bool Physics::AutoSimulation() { return Global<PhysicsWorld>().automatic; }
void Physics::SetAutoSimulation(bool automatic) { Global<PhysicsWorld>().automatic = automatic; }
Vector3 Physics::Gravity() { return Global<PhysicsWorld>().gravity; }
void Physics::SetGravity(Vector3 gravity) { Global<PhysicsWorld>().gravity = gravity; }
float Physics::SleepTime() { return Global<PhysicsWorld>().sleepTime; }
void Physics::SetSleepTime(float seconds) {
  // Written as a negation so that NaN is refused too; the checks in Simulate and SetMass work the
  // same way.
  if (!(seconds >= 0)) throw ArgumentError("a sleep time is 0 or more seconds");
  Global<PhysicsWorld>().sleepTime = seconds;
}

// Steps at once whatever AutoSimulation says; while that is on, the fixed steps come in addition.
void Physics::Simulate(float seconds) {
  if (!(seconds > 0)) throw ArgumentError("a physics step lasts more than 0 s");
  Global<PhysicsWorld>().Step(seconds);
}

void Collider::OnWake() { Global<PhysicsWorld>().colliders.push_back(this); }

// Body reads Mass() while the Rigidbody is still being built, so the value behind it has to be
// initialized before _body.
Rigidbody::Rigidbody() : _body(std::make_unique<Body>(*this)) {}

Rigidbody::~Rigidbody() {
  // Runs before _body is freed, because the world may still point at its btRigidBody. A Rigidbody
  // that never woke is not in the list.
  if (_body->registered) Global<PhysicsWorld>().Remove(*this);
}

void Rigidbody::OnWake() {
  Global<PhysicsWorld>().bodies.push_back(this);
  _body->registered = true;
}

void Rigidbody::SetMass(float mass) {
  if (!(mass > 0)) throw ArgumentError("a mass is above 0");
  _mass = mass;
  _body->UpdateMass();
}

Vector3 Rigidbody::Velocity() const { return FromBullet(_body->rigid->getLinearVelocity()); }
void Rigidbody::SetVelocity(Vector3 velocity) {
  _body->rigid->setLinearVelocity(ToBullet(velocity));
  // Bullet does not wake a body when its velocity is set. A zero velocity leaves a sleeping body
  // asleep.
  if (velocity != Vector3{}) _body->rigid->activate(true);
}
Vector3 Rigidbody::AngularVelocity() const {
  return FromBullet(_body->rigid->getAngularVelocity());
}
void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  _body->rigid->setAngularVelocity(ToBullet(velocity));
  _body->CapSpin();
  if (velocity != Vector3{}) _body->rigid->activate(true);
}
// Forces add up until the next step, which uses them once: two calls with (0, 5, 0) act as (0, 10,
// 0).
void Rigidbody::AddForce(Vector3 force) { _body->pendingForce += force; }
bool Rigidbody::IsSleeping() const { return _body->rigid->getActivationState() == ISLAND_SLEEPING; }
void Rigidbody::WakeUp() { _body->rigid->activate(true); }

}  // namespace engine
