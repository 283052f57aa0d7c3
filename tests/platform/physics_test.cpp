/*
 * Drops and pushes a cube-shaped body over a fixed table and checks its pose, velocity and touches
 * after steps of 0.02 s. The fixture turns automatic stepping off, so time passes only when a test
 * calls Physics::Simulate; the last test turns it on again to check the frame. The body sits on a
 * child object, so its world pose and its pose relative to the parent can be told apart. Gravity
 * and automatic stepping are set for the whole engine, not for one body.
 */
#include "platform/engine/physics/physics.h"

#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

std::shared_ptr<Mesh> Cube(float size) {
  auto mesh = std::make_shared<Mesh>();
  const float h = size / 2;
  // Each of the three low bits of i picks the sign on one axis: i = 5 gives {h, -h, h}. No
  // triangles are set, only the corners.
  for (int i = 0; i < 8; ++i)
    mesh->vertices.push_back({i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h});
  return mesh;
}

// Counts the touches that began, and whom with.
struct Toucher : Behaviour, CollisionListener {
  std::vector<std::string> with;
  void OnCollisionEnter(const Collision& collision) override {
    with.push_back(collision.gameObject->Name());
  }
};

class PhysicsTest : public ProcessTest {
 protected:
  PhysicsTest() {
    Physics::SetAutoSimulation(false);
    table = SceneObject::Create("Bottom");
    // The box is 1 high and centred here, so its top lies at y = 0 and a resting cube's centre is
    // at half its size.
    table->GetTransform().SetPosition({0, -0.5f, 0});
    auto box = table->AddComponent<BoxCollider>();
    box->SetSize({20, 1, 20});
  }

  // A dice root with its rig, a child that moves, 2 units above the table top.
  Ref<Rigidbody> Dice(float size = 1) {
    // The handles are kept in the fixture, so a second call in one test would replace them.
    root = SceneObject::Create("Dice");
    root->GetTransform().SetPosition({0, 2, 0});
    rig = SceneObject::Create("Rig", &root->GetTransform());
    collider = rig->AddComponent<MeshCollider>();
    collider->SetSharedMesh(Cube(size));
    toucher = rig->AddComponent<Toucher>();
    return rig->AddComponent<Rigidbody>();
  }

  // Counts steps from 1 and gives -1 if the body is still awake at the limit, so callers check for
  // a result above 0.
  int StepsUntilAsleep(Rigidbody& body, int limit = 1000) {
    for (int step = 1; step <= limit; ++step) {
      Physics::Simulate(0.02f);
      if (body.IsSleeping()) return step;
    }
    return -1;
  }

  Ref<SceneObject> table, root, rig;
  Ref<MeshCollider> collider;
  Ref<Toucher> toucher;
};

TEST_F(PhysicsTest, ADroppedBodyLandsOnceAndSoonRestsAtExactlyZeroVelocity) {
  auto body = Dice();
  rig->GetTransform().SetEulerAngles({20, 0, 30});
  body->SetAngularVelocity({1, 2, 0});
  const int steps = StepsUntilAsleep(*body);
  ASSERT_GT(steps, 0);
  EXPECT_LT(steps, 200);
  EXPECT_EQ(body->Velocity(), Vector3{});
  EXPECT_EQ(body->AngularVelocity(), Vector3{});
  // The pose is written back to the rig, which lies on the table.
  EXPECT_NEAR(rig->GetTransform().Position().y, 0.5f, 0.02f);
  // The parent stays at y = 2, so a world height of 0.5 is -1.5 relative to it.
  EXPECT_NEAR(rig->GetTransform().LocalPosition().y, -1.5f, 0.02f);
  EXPECT_EQ(toucher->with.front(), "Bottom");
}

TEST_F(PhysicsTest, AForceLastsOneStepAndChangesTheVelocityByForceTimesStepOverMass) {
  Physics::SetGravity({0, 0, 0});
  auto body = Dice();
  body->SetMass(2);
  body->AddForce({700, 0, 0});
  Physics::Simulate(0.02f);
  EXPECT_NEAR(body->Velocity().x, 700 * 0.02f / 2, 1e-4f);
  Physics::Simulate(0.02f);
  EXPECT_NEAR(body->Velocity().x, 7, 1e-4f);
  // Both steps move at the full 7, so the velocity is updated before the position; the other order
  // would give half this distance.
  EXPECT_NEAR(rig->GetTransform().Position().x, 7 * 0.04f, 1e-4f);
}

TEST_F(PhysicsTest, SpinIsCappedAtTheMaximumAngularSpeed) {
  auto body = Dice();
  // Drag would slow the spin below the cap and hide it.
  body->angularDrag = 0;
  body->SetAngularVelocity(Vector3{90, 150, 0}.Normalized() * 500);
  EXPECT_NEAR(body->AngularVelocity().Length(), 7, 1e-3f);
  body->maxAngularVelocity = 50;
  body->SetAngularVelocity({0, 500, 0});
  Physics::Simulate(0.02f);
  EXPECT_NEAR(body->AngularVelocity().Length(), 50, 1e-3f);
}

TEST_F(PhysicsTest, EachStepTakesOverMovesOfTheBodyOrItsParentsAndActivity) {
  Physics::SetGravity({0, 0, 0});
  auto body = Dice();
  Physics::Simulate(0.02f);
  root->GetTransform().SetPosition({3, 4, 5});
  Physics::Simulate(0.02f);
  EXPECT_NEAR(rig->GetTransform().Position().x, 3, 1e-5f);
  body->SetVelocity({1, 0, 0});
  root->SetActive(false);
  Physics::Simulate(0.02f);
  root->SetActive(true);
  EXPECT_NEAR(rig->GetTransform().Position().x, 3, 1e-5f);  // an inactive body stood still
  Physics::Simulate(0.02f);
  // The velocity of 1 outlived the inactive step and adds 0.02.
  EXPECT_NEAR(rig->GetTransform().Position().x, 3.02f, 1e-5f);
}

TEST_F(PhysicsTest, ADisabledColliderTouchesNothingAndASwappedMeshChangesTheShape) {
  auto body = Dice();
  collider->SetEnabled(false);
  for (int i = 0; i < 20; ++i) Physics::Simulate(0.02f);
  EXPECT_TRUE(toucher->with.empty());
  EXPECT_NEAR(rig->GetTransform().Position().y, 2, 1e-5f);  // without a collider it stands still
  collider->SetEnabled(true);
  collider->SetSharedMesh(Cube(2));
  ASSERT_GT(StepsUntilAsleep(*body), 0);
  EXPECT_NEAR(rig->GetTransform().Position().y, 1, 0.02f);
  EXPECT_EQ(toucher->with.size(), 1u);
}

TEST_F(PhysicsTest, ABounceThatLeavesTheTableTouchesItAgain) {
  auto body = Dice();
  Physics::SetGravity({0, 0, 0});
  body->SetVelocity({0, -5, 0});
  // The cube's underside starts 1.5 above the table and falls 0.1 a step, about 15 steps; from y =
  // 3 it needs about 25. Both fit in 30.
  for (int i = 0; i < 30 && toucher->with.empty(); ++i) Physics::Simulate(0.02f);
  ASSERT_EQ(toucher->with.size(), 1u);
  rig->GetTransform().SetPosition({0, 3, 0});
  body->SetVelocity({0, -5, 0});
  for (int i = 0; i < 30 && toucher->with.size() < 2; ++i) Physics::Simulate(0.02f);
  EXPECT_EQ(toucher->with.size(), 2u);
}

TEST_F(PhysicsTest, TheFrameStepsOnlyWhileAutomatic) {
  auto body = Dice();
  RunFrame(0.1);
  EXPECT_NEAR(rig->GetTransform().Position().y, 2, 1e-5f);
  Physics::SetAutoSimulation(true);
  RunFrame(0.1);
  EXPECT_LT(rig->GetTransform().Position().y, 2);
}

}  // namespace
