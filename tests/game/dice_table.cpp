/*
 * Builds in code the scene that the dice tests throw in: a walled floor, a template dice, two
 * spawn points and the controller that is handed all of them. The constructor runs no frame, so
 * the controller has not started when it returns; the user must run one before asking for dice.
 */
#include "tests/game/dice_table.h"

namespace Game {

using engine::SceneObject;
using engine::Vector3;

// The three low bits of i choose the sign on x, y and z, so i = 5 gives (h, -h, h). Just the eight
// corners are filled in, without triangles.
std::shared_ptr<engine::Mesh> DiceTable::Cube(float size) {
  auto mesh = std::make_shared<engine::Mesh>();
  const float h = size / 2;
  for (int i = 0; i < 8; ++i)
    mesh->vertices.push_back({i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h});
  return mesh;
}

DiceTable::DiceTable() {
  root = SceneObject::Create("Table");
  const auto box = [&](const std::string& name, Vector3 position, Vector3 size) {
    auto object = SceneObject::Create(name, &root->GetTransform());
    object->GetTransform().SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
  };
  // The floor's top lies at y 0, so a dice of one unit rests with its centre at 0.5. The walls'
  // inner faces are 5 from the middle.
  box("Bottom", {0, -0.5f, 0}, {14, 1, 14});
  box("Wall", {-5.5f, 3, 0}, {1, 6, 12});
  box("Wall", {5.5f, 3, 0}, {1, 6, 12});
  box("Wall", {0, 3, -5.5f}, {12, 6, 1});
  box("Wall", {0, 3, 5.5f}, {12, 6, 1});

  // Templates sit under an inactive holder, so that they never wake and copies do.
  holder = SceneObject::Create("Templates");
  holder->SetActive(false);
  prefab = SceneObject::Create("Dice", &holder->GetTransform());
  auto rig = SceneObject::Create("Rig", &prefab->GetTransform());
  auto body = SceneObject::Create("Body", &rig->GetTransform());
  rig->AddComponent<engine::MeshCollider>()->SetSharedMesh(Cube(1));
  auto rigidbody = rig->AddComponent<engine::Rigidbody>();
  auto forwarder = rig->AddComponent<DiceRigidbody>();
  auto dice = prefab->AddComponent<DiceController>();
  dice->rig = rigidbody;
  dice->diceRig = forwarder;
  dice->diceBody = &body->GetTransform();

  auto points = SceneObject::Create("SpawnPoints", &root->GetTransform());
  for (float x : {-1.2f, 1.2f}) {
    auto point = SceneObject::Create("Point", &points->GetTransform());
    point->GetTransform().SetPosition({x, 2, -3});
    // Each point is yawed 10 degrees towards the middle and tipped 20 degrees down.
    point->GetTransform().SetEulerAngles({20, x > 0 ? -10.0f : 10.0f, 0});
    auto spawn = point->AddComponent<DiceSpawnPoint>();
    spawn->delay = x > 0 ? 0.1f : 0;
    spawn->throwForce = 160;
  }

  auto scene = SceneObject::Create("DiceScene");
  controller = scene->AddComponent<DiceSceneController>();
  controller->dicePrefabs = {prefab};
  controller->spawnPointsTrans = &points->GetTransform();
  controller->baseMesh = Cube(1);
  controller->specMesh = Cube(1.1f);
  controller->aniCurve.keys = {{0, 0, 1, 1}, {1, 1, 1, 1}};
}

}  // namespace Game
