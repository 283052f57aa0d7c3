/*
 * Scratches a card with simulated mouse, touch and code strokes, then reads back the mask texture,
 * the screen and the measured progress. The fixture wires a ScratchCardManager to a ScratchCard
 * and an EraseProgress; strokes paint the brush into the card's mask, the cover is cut where the
 * mask is white, and EraseProgress turns the mask into a share between 0 and 1. Completions are
 * gathered in a vector, so tests can check how often they were heard. Input takes effect when a
 * frame runs, so each pointer change is followed by one.
 */
#include "game/game.h"
#include "game/scratch/scratch_card_manager.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/script/state.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace Game;
using namespace engine;

namespace {

// The second colour equals the camera's clear colour, which is what a hole in the cover reveals.
constexpr Color32 kCover{255, 0, 0, 255}, kBehind{0, 0, 255, 255};

// A card of 100 x 100 layout units in the middle of a 200 x 200 screen, under an overlay canvas:
// screen pixels 50 to 150 each way. Its cover is red, the camera clears to blue behind it, and the
// brush is a white square of 10 x 10 pixels.
class ScratchCardTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeGame); }
  ScratchCardTest() {
    Global<Window>().Open({.width = 200, .height = 200, .headless = true});
    auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 1, 1};
    auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    surface = SceneObject::Create("Surface", &canvas->GetTransform());
    surface->AddComponent<Image>()->GetRectTransform().SetSizeDelta({100, 100});
    auto holder = SceneObject::Create("Card");
    card = holder->AddComponent<ScratchCard>();
    progress = holder->AddComponent<EraseProgress>();
    progress->Card = card;
    manager = holder->AddComponent<ScratchCardManager>();
    manager->RenderType = ScratchCardManager::ScratchCardRenderType::CanvasRenderer;
    manager->ImageCard = surface;
    manager->Card = card;
    manager->Progress = progress;
    manager->EraseTexture = Solid(10, {255, 255, 255, 255});
    // Setting the sprite sets the card up, so it comes after the card, surface, progress and brush
    // have been assigned.
    manager->SetSprite(Sprite::Create(Solid(4, kCover), {0, 0, 4, 4}));
    card->InitScratch();
    progress->OnCompleted.Add([this](float value) { completions.push_back(value); });
  }

  static std::shared_ptr<Texture2D> Solid(int side, Color32 colour) {
    auto texture = std::make_shared<Texture2D>(side, side);
    texture->SetPixels32(std::vector<Color32>(size_t(side * side), colour));
    texture->Apply();
    return texture;
  }
  // One frame handles the pending input and draws the result.
  static void Frame() { RunFrame(1 / 60.0); }
  // The mask's red channel at a surface pixel.
  int Mask(int x, int y) const { return card->RenderTexture->ReadPixels()->GetPixel32(x, y).r; }
  static Color32 Screen(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }

  Ref<SceneObject> surface;
  Ref<ScratchCard> card;
  Ref<EraseProgress> progress;
  Ref<ScratchCardManager> manager;
  std::vector<float> completions;
};

TEST_F(ScratchCardTest, AMouseStrokeUncoversTheCardAlongItsPath) {
  Frame();
  EXPECT_EQ(Screen(100, 100), kCover);
  // Down, then held while it moves from (70, 100) to (130, 100) on the screen.
  Input::MoveMouse({70, 100});
  // Screen and surface pixels differ by 50 each way, so the press at (70, 100) lands at (20, 50)
  // on the mask.
  Input::PressMouse(0);
  Frame();  // the press itself draws nothing
  EXPECT_EQ(Mask(20, 50), 0);
  for (float x = 70; x <= 130; x += 15) {
    Input::MoveMouse({x, 100});
    Frame();
  }
  Input::ReleaseMouse(0);
  Frame();
  // The stroke runs from 20 to 80 on the surface, and the brush reaches 5 further on each side. It
  // therefore covers about 15 to 85 across and 45 to 55 up; the points checked for 0 lie outside
  // that.
  for (int x : {20, 35, 50, 65, 78}) EXPECT_EQ(Mask(x, 50), 255) << x;
  for (auto [x, y] : {std::pair{10, 50}, {50, 70}, {50, 30}, {95, 50}}) {
    EXPECT_EQ(Mask(x, y), 0) << x << "," << y;
  }
  // The cover is cut where the mask is white, and the blue behind it shows.
  EXPECT_EQ(Screen(100, 100), kBehind);
  // Screen (100, 120) is surface (50, 70), above the stroke.
  EXPECT_EQ(Screen(100, 120), kCover);
  // Half-way progress is measured while scratching, and is no completion.
  EXPECT_GT(progress->GetProgress(), 0);
  // The stroke covers about 70 x 10 of 10,000 pixels, or 0.07, well below the limit.
  EXPECT_LT(progress->GetProgress(), 0.2f);
  EXPECT_TRUE(completions.empty());

  // A held mouse that does not move draws no further stroke.
  Input::MoveMouse({60, 140});
  Input::PressMouse(0);
  Frame();
  // Scratching is switched off before the mouse moves on. The point checked, surface (50, 90), is
  // screen (100, 140), half-way along that move.
  card->canScratch = false;
  Input::MoveMouse({140, 140});
  Frame();
  Frame();
  EXPECT_EQ(Mask(50, 90), 0);
}

TEST_F(ScratchCardTest, EachFingerStampsWhereItsOwnStrokeBegins) {
  Frame();
  Input::TouchDown(0, {60, 60});
  Input::TouchDown(1, {140, 140});
  Input::TouchDown(10, {100, 100});  // beyond the slots: ignored
  Frame();
  Input::TouchMove(10, {110, 100});
  Frame();  // both first points: a stamp each, each where its own finger is
  // The fingers at screen 60 and 140 are at 10 and 90 on the surface. Finger 10 would have marked
  // the middle, (50, 50).
  EXPECT_EQ(Mask(10, 10), 255);
  EXPECT_EQ(Mask(90, 90), 255);
  EXPECT_EQ(Mask(50, 50), 0);
  Input::TouchUp(0, {60, 60});
  Input::TouchUp(1, {140, 140});
  Frame();
  EXPECT_FALSE(card->IsScratching());
}

TEST_F(ScratchCardTest, CompletionIsHeardOnceWithoutAProgressSubscriber) {
  Frame();
  card->FillInstantly();
  Input::MoveMouse({100, 100});
  Input::PressMouse(0);
  Frame();
  // A move of one pixel keeps the scratch going on a mask that is already full. The four frames
  // show that the completion is not repeated while the progress stays at 1.
  Input::MoveMouse({101, 100});
  for (int i = 0; i < 4; ++i) Frame();
  ASSERT_EQ(completions, std::vector<float>{1.f});
  EXPECT_EQ(progress->GetProgress(), 1.f);

  // Restore mode completes at an exact 0; changing the mode lets completion be heard again.
  card->SetMode(ScratchCard::ScratchMode::Restore);
  card->ClearInstantly();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(completions, (std::vector<float>{1.f, 0.f}));
  // After a reset the same progress counts as a new completion, so the unchanged empty mask is
  // reported once more.
  progress->ResetProgress();
  Frame();
  EXPECT_EQ(completions.size(), 3u);
  Input::ReleaseMouse(0);
  Frame();
}

TEST_F(ScratchCardTest, TheMaskFollowsTheQualityAndIsReplacedOnReset) {
  // At the initial quality the mask has one pixel for each layout unit; Low gives a quarter, 100 /
  // 4 = 25.
  EXPECT_EQ(card->RenderTexture->Width(), 100);
  card->RenderTextureQuality = ScratchCard::Quality::Low;
  const auto before = card->RenderTexture;
  card->Reset();
  EXPECT_NE(card->RenderTexture, before);
  EXPECT_EQ(card->RenderTexture->Width(), 25);
  // Both materials must be pointed at the new mask, or the cover and the progress would go on
  // reading the old one.
  EXPECT_EQ(card->ScratchSurface->GetTexture("_MaskTex"), card->RenderTexture);
  EXPECT_EQ(card->Progress->GetTexture("_MainTex"), card->RenderTexture);
  // A surface of no size still gets a mask of one pixel.
  surface->GetComponent<Image>()->GetRectTransform().SetSizeDelta({0, 0});
  card->InitScratch();
  EXPECT_EQ(card->RenderTexture->Width(), 1);
  EXPECT_EQ(card->RenderTexture->Height(), 1);
}

TEST_F(ScratchCardTest, ProgressAgreesWithTheMaskOnALargeCard) {
  // The surface now reaches beyond the window, from -200 to 400 across and from -30 to 230 up.
  // Strokes made in code take world points, so they can run outside the screen.
  surface->GetComponent<Image>()->GetRectTransform().SetSizeDelta({600, 260});
  card->InitScratch();
  Frame();
  for (float y : {-120.f, -60.f, 0.f}) card->SimulateScratch({-150, 100 + y, 0}, {350, 100 + y, 0});
  progress->UpdateProgress();
  const auto mask = card->RenderTexture->ReadPixels();
  // The true share is counted pixel by pixel. Three bands of about 510 x 10 on 156,000 pixels come
  // to roughly 0.1, so a tolerance of 0.01 is a real check.
  double white = 0;
  for (int y = 0; y < 260; ++y) {
    for (int x = 0; x < 600; ++x) white += mask->GetPixel(x, y).r;
  }
  EXPECT_GT(white, 0);
  EXPECT_NEAR(progress->GetProgress(), white / (600 * 260), 0.01);
  card->FillInstantly();
  progress->UpdateProgress();
  EXPECT_EQ(progress->GetProgress(), 1.f);
}

TEST_F(ScratchCardTest, ScriptsSetACardUpAndScratchItInCode) {
  auto lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
  // The components go in as plain Object references, and the script still reaches the members of
  // their own types.
  for (const auto& [name, object] : std::initializer_list<std::pair<const char*, Ref<Object>>>{
           {"card", card}, {"manager", manager}, {"progress", progress}}) {
    lua->State()->Globals().Set(base::Value(name), base::Value(object));
  }
  lua->State()->DoString(R"(
    heard = {}
    progress.OnProgress:AddListener(function(value) heard[#heard + 1] = value end)
    assert(manager.Card == card and card.Mode == Game.ScratchCard.ScratchMode.Erase)
    card.canScratch = false
    -- Across the middle of the surface, in world points of the overlay canvas.
    card:SimulateScratch(Engine.Vector3.New(52, 100, 0), Engine.Vector3.New(148, 100, 0))
    progress:UpdateProgress()
    partial = progress:GetProgress()
  )");
  EXPECT_EQ(Mask(50, 50), 255);
  EXPECT_EQ(Mask(50, 20), 0);
  lua->State()->DoString("card:FillInstantly() progress:UpdateProgress()");
  // The stroke goes from 2 to 98 on the surface, so with the brush it spans the full width: 100 x
  // 10 of 10,000 pixels is 0.1.
  EXPECT_NEAR(lua->State()->DoString("return partial").As<float>(), 0.1f, 0.02f);
  // The progress listener hears each of the two updates, while the completion comes from the full
  // mask alone.
  EXPECT_EQ(lua->State()->DoString("return #heard").As<int>(), 2);
  EXPECT_EQ(completions, std::vector<float>{1.f});
  // A new sprite sets the card up again but keeps the materials it has.
  const auto eraser = card->Eraser;
  manager->SetSprite(Sprite::Create(Solid(4, kCover), {0, 0, 4, 4}));
  EXPECT_EQ(card->Eraser, eraser);
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith(":set s")));
}

TEST_F(ScratchCardTest, AManagerWithoutASpriteStopsAndOneShowsOnlyTheChosenHolder) {
  // This manager has no sprite when it starts. It logs its early return and leaves the other
  // card's surface active.
  auto other = SceneObject::Create("Other")->AddComponent<ScratchCardManager>();
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith("return")));
  EXPECT_TRUE(surface->IsActive());
  auto mesh = SceneObject::Create("Mesh");
  manager->MeshCard = mesh;
  manager->RenderType = ScratchCardManager::ScratchCardRenderType::SpriteRenderer;
  auto sprite = SceneObject::Create("Sprite");
  manager->SpriteCard = sprite;
  // Init shows the holder that matches the render type and hides the other two.
  manager->Init();
  EXPECT_FALSE(mesh->IsActive());
  EXPECT_FALSE(surface->IsActive());
  EXPECT_TRUE(sprite->IsActive());
  EXPECT_EQ(card->Surface.Get(), &sprite->GetTransform());
  // The holder was created bare, so Init has also given it a renderer, which shares the card's own
  // material.
  ASSERT_TRUE(sprite->GetComponent<MeshRenderer>());
  EXPECT_EQ(sprite->GetComponent<MeshRenderer>()->SharedMaterial(), card->ScratchSurface);
}

}  // namespace
