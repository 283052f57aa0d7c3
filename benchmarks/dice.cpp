// A throw of the test table's two dice, simulated, recorded and started, against Bullet alone
// stepping the same table and dice as many times.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "game/game.h"
#include "platform/base/data/random.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "tests/game/dice_table.h"

namespace {

using engine::Vector3;

constexpr uint64_t kSeed = 11;

// The steps of the seeded throw, the same in every iteration.
int ThrowSteps(Game::DiceSceneController& controller) {
  base::Random::Shared().Seed(kSeed);
  const float seconds = controller.RollDice({3, 6}, true, nullptr, nullptr, false, false);
  controller.StopSimAnim();
  return int(std::lround(seconds / engine::Time::FixedDelta()));
}

// A table for one benchmark run, taken down with it.
struct Table : Game::DiceTable {
  Table() { engine::RunFrame(0.02); }
  ~Table() {
    engine::DestroyNow(base::Value(root));
    engine::DestroyNow(base::Value(holder));
    engine::DestroyNow(base::Value(base::Ref<engine::SceneObject>(&controller->Owner())));
  }
};

// Known before either of the pair runs, whichever comes first. Worked out in a fresh process,
// whatever an earlier benchmark left (frames run, clocks), and the process left fresh after it.
int Steps() {
  static const int steps = [] {
    base::ResetProcess();
    base::Types().Include(Game::DescribeGame);
    int counted = 0;
    {
      Table table;
      counted = ThrowSteps(*table.controller);
    }
    base::ResetProcess();
    return counted;
  }();
  return steps;
}

void RollDice(benchmark::State& state) {
  const int steps = Steps();
  {
    Table table;
    for (auto _ : state) benchmark::DoNotOptimize(ThrowSteps(*table.controller));
  }
  state.counters["steps"] = steps;
  // The table's frames would otherwise count on into the next benchmark.
  base::ResetProcess();
}

btVector3 B(Vector3 v) { return {v.x, v.y, v.z}; }

// The same walls, floor and dice in a world of Bullet's own, thrown the same way.
void BulletAlone(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity({0, -9.81f, 0});
  gDeactivationTime = 0.2f;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  const auto box = [&](Vector3 position, Vector3 size) {
    shapes.push_back(std::make_unique<btBoxShape>(B(size * 0.5f)));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shapes.back().get());
    object->getWorldTransform().setOrigin(B(position));
    world.addCollisionObject(object.get());
    objects.push_back(std::move(object));
  };
  box({0, -0.5f, 0}, {14, 1, 14});
  box({-5.5f, 3, 0}, {1, 6, 12});
  box({5.5f, 3, 0}, {1, 6, 12});
  box({0, 3, -5.5f}, {12, 6, 1});
  box({0, 3, 5.5f}, {12, 6, 1});
  std::vector<std::unique_ptr<btRigidBody>> dice;
  const auto cube = Game::DiceTable::Cube(1);
  for (int i = 0; i < 2; ++i) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& v : cube->vertices) hull->addPoint(B(v), false);
    hull->recalcLocalAabb();
    hull->setMargin(0.005f);
    btVector3 inertia;
    hull->calculateLocalInertia(1, inertia);
    auto body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(1, nullptr, hull.get(), inertia));
    body->setSleepingThresholds(0.1f, 0.1f);
    body->setDamping(0, 0.05f);
    body->setCcdMotionThreshold(0.5f);
    body->setCcdSweptSphereRadius(0.4f);
    world.addRigidBody(body.get());
    shapes.push_back(std::move(hull));
    dice.push_back(std::move(body));
  }
  const int steps = Steps();
  const Vector3 spin = Vector3{90, 150, 0}.Normalized() * 7;
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) {
      auto& body = *dice[i];
      btTransform start;
      start.setIdentity();
      start.setOrigin({i == 0 ? -1.2f : 1.2f, 2, -3});
      body.setWorldTransform(start);
      body.setInterpolationWorldTransform(start);
      body.clearForces();
      body.setLinearVelocity({0, 0, 0});
      body.setAngularVelocity(B(spin));
      body.applyCentralForce({0, -55, 150});
      body.activate(true);
    }
    for (int step = 0; step < steps; ++step) {
      world.stepSimulation(0.02f, 0, 0.02f);
      world.clearForces();
    }
    benchmark::DoNotOptimize(dice[0]->getWorldTransform());
  }
  for (auto& body : dice) world.removeRigidBody(body.get());
  for (auto& object : objects) world.removeCollisionObject(object.get());
}

}  // namespace

BENCHMARK(RollDice)->Name("dice");
BENCHMARK(BulletAlone)->Name("dice/reference");
