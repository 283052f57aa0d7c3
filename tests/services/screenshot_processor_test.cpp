// Screenshots of what the real renderer drew into a headless window, from Lua: a blue clear and
// a red square in the middle of a 64 x 48 screen.
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/render/window.h"
#include "tests/services/service_fixture.h"

namespace {

using base::Color32;

constexpr Color32 kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255};

class ScreenshotProcessorTest : public ServiceTest {
 protected:
  ScreenshotProcessorTest() {
    base::Global<engine::Window>().Open({.width = 64, .height = 48, .headless = true});
    auto camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 1, 1};
    camera->GetTransform().SetPosition({0, 0, -5});
    // Half the height of the view: rows 12 to 35, and as many columns about the middle.
    auto renderer = engine::SceneObject::Create("Square")->AddComponent<engine::MeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    renderer->mesh = mesh;
    auto material = std::make_shared<engine::Material>();
    material->SetMainColor({1, 0, 0, 1});
    renderer->SetSharedMaterial(material);
    square = &renderer->Owner();
    lua.Globals().Set("square", square);
    Run(R"(
      shots = Game.ScreenshotProcessor.New()
      results = {}
      function Keep(name) return function(texture) results[name] = texture end end
      -- A picture of one colour, or of two halves: left and right.
      function Picture(width, height, left, right)
        local texture = Engine.Texture2D.New(width, height)
        for x = 0, width - 1 do
          for y = 0, height - 1 do texture:SetPixel(x, y, x < width / 2 and left or right) end
        end
        return texture
      end
    )");
  }
  Color32 Pixel(const std::string& texture, int x, int y) {
    return Run(base::Format("return results['{0}']", texture))
        .As<std::shared_ptr<engine::Texture2D>>()
        ->GetPixel32(x, y);
  }
  void WaitForResult(const std::string& name) { RunUntilLua("results['" + name + "'] ~= nil"); }

  base::Ref<engine::SceneObject> square;
};

TEST_F(ScreenshotProcessorTest, HiddenObjectsAreOutOfTheScreenshotAndBackInPlaceAfterwards) {
  EXPECT_EQ(Run("return shots:ScaleTexture(Engine.Vector2.New(4, 4))"), base::Value());
  EXPECT_EQ(Run("return shots:ComposeTexture(Picture(2, 2, Engine.Color.New(1, 0, 0, 1), "
                "Engine.Color.New(1, 0, 0, 1)), "
                "Engine.Vector2.New(0, 0))"),
            base::Value());
  EXPECT_ERROR(Run("shots:DealScreenshotInThread(Picture(2, 2, Engine.Color.New(1, 0, 0, 1), "
                   "Engine.Color.New(1, 0, 0, 1)), Engine.Vector2.New(0, 0), Engine.Vector2.New(4, "
                   "4), print)"),
               "no screenshot");

  Run(R"(
    local gone = Engine.SceneObject.New('gone')
    shots:CaptureScreenshot(Engine.Rect.New(16, 8, 32, 32), {square, gone}, function(texture)
      results.hidden = texture
      heightThen = square.transform.position.y
    end)
    Engine.Object.DestroyNow(gone)
  )");
  WaitForResult("hidden");
  EXPECT_EQ(Run("return heightThen"), base::Value(0));
  EXPECT_EQ(Run("return results.hidden.width .. 'x' .. results.hidden.height"),
            base::Value("32x32"));
  EXPECT_EQ(Pixel("hidden", 16, 16), kBlue);

  // Without hiding, the square covers the middle; beyond the screen's edge is black.
  Run("shots:CaptureScreenshot(Engine.Rect.New(40, 8, 32, 32), nil, Keep('shown'))");
  WaitForResult("shown");
  EXPECT_EQ(Pixel("shown", 0, 16), kRed);    // screen column 40, inside the square
  EXPECT_EQ(Pixel("shown", 12, 16), kBlue);  // column 52, right of it
  EXPECT_EQ(Pixel("shown", 30, 16), (Color32{0, 0, 0, 255}));  // column 70, off the screen
  EXPECT_EQ(Run("return shots:ScaleTexture(Engine.Vector2.New(4, 4)).width"), base::Value(4));
}

TEST_F(ScreenshotProcessorTest, AFailedCaptureStillPutsTheObjectsBack) {
  Run(R"(shots:CaptureScreenshot(Engine.Rect.New(0, 0, 0, 10), {square}, Keep('none')))");
  EXPECT_EQ(Run("return square.transform.position.y"), base::Value(-10000));
  Step();
  Step();
  EXPECT_EQ(Run("return square.transform.position.y"), base::Value(0));
  EXPECT_EQ(Run("return results.none"), base::Value());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("has none")));
}

// A screenshot of 16 x 8 that is red on the left and blue on the right, scaled to 8 x 4 and
// overlaid with a 4 x 2 banner whose left half is transparent white.
TEST_F(ScreenshotProcessorTest, TheThreeCompositionsAgreeAndLeaveTheBaseOutsideTheBanner) {
  Run(R"(
    shots:CaptureScreenshot(Engine.Rect.New(36, 20, 16, 8), nil, Keep('shot'))
  )");
  WaitForResult("shot");
  Run(R"(
    white, clear = Engine.Color.New(1, 1, 1, 1), Engine.Color.New(1, 1, 1, 0)
    banner = Picture(4, 2, clear, white)
    corner, size = Engine.Vector2.New(1.9, 0), Engine.Vector2.New(8, 4)
    results.now = shots:ComposeAndScaleTexture(banner, corner, size)
    shots:ComposeAndScaleTextureWithCoroutine(banner, corner, size, Keep('frames'))
    shots:DealScreenshotInThread(banner, corner, size, Keep('worker'))
    results.composed = shots:ComposeTexture(banner, Engine.Vector2.New(13, 6))
  )");
  WaitForResult("frames");
  WaitForResult("worker");
  for (const char* name : {"now", "frames", "worker"}) {
    SCOPED_TRACE(name);
    // The banner's pixel (c - 1, r) shows where c > 1 and r > 0.
    EXPECT_EQ(Pixel(name, 3, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(name, 4, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(name, 2, 1), kRed);   // its transparent column
    EXPECT_EQ(Pixel(name, 3, 0), kRed);   // its first row never shows
    EXPECT_EQ(Pixel(name, 5, 1), kBlue);  // beyond the small banner the screenshot stays
    EXPECT_EQ(Pixel(name, 3, 2), kRed);
    EXPECT_EQ(Pixel(name, 7, 3), kBlue);
  }
  // At the screenshot's size, the banner is clipped at the right edge.
  EXPECT_EQ(Pixel("composed", 15, 7), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(Pixel("composed", 14, 7), kBlue);
  EXPECT_EQ(Pixel("composed", 13, 7), kBlue);
  EXPECT_EQ(Pixel("composed", 0, 0), kRed);
}

}  // namespace
