#include "kq/core/gid.h"
#include "kq/ulib/gif/com_gif.h"
#include "kq/ulib/gif/ugif.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "tests/kq/gif_files.h"
#include "tests/kq/kq_test.h"

using namespace kq;
using ulib::ComGIF;
using ulib::UGIF;

namespace {

// Three frames of 100 ms on a 16 x 16 screen; the middle one covers a corner, with holes.
std::string ThreeFrames(int delay = 10) {
  gif_files::FileSpec spec;
  spec.frames = {{.delay = delay},
                 {.left = 4,
                  .top = 4,
                  .width = 8,
                  .height = 8,
                  .transparent = 3,
                  .delay = delay,
                  .colorsUsed = 6},
                 {.delay = delay}};
  return gif_files::Encode(spec);
}

class GifComponentsTest : public KqTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(ulib::DescribeUlib); }

  std::shared_ptr<UGIF> Gif(int delay = 10) {
    return std::make_shared<UGIF>(base::Bytes(ThreeFrames(delay)));
  }
  // The frame the component shows, by the composed colours it matches.
  static int Shown(ComGIF& component, UGIF& gif) {
    for (int i = 0; i < gif.NumFrames(); ++i) {
      auto colors = gif.InitFrameColors(i, true);
      for (auto& pixel : colors) pixel.a = 255;
      if (component.GetTexture()->GetPixels32() == colors) return i;
    }
    return -1;
  }
};

TEST_F(GifComponentsTest, FramesComposeOverThePreviousOneThroughTheirHoles) {
  UGIF over{base::Bytes(ThreeFrames())};
  UGIF alone{base::Bytes(ThreeFrames())};
  const auto& first = over.InitFrameColors(0, true);
  const auto& second = over.InitFrameColors(1, true);
  const auto& plain = alone.InitFrameColors(1, false);
  int holes = 0;
  for (size_t i = 0; i < second.size(); ++i) {
    const size_t row = i / 16, column = i % 16;
    const bool inside = row >= 4 && row < 12 && column >= 4 && column < 12;
    if (!inside) {
      EXPECT_EQ(second[i], first[i]);
      EXPECT_EQ(plain[i].a, 0);
    } else if (plain[i].a == 0) {
      ++holes;
      EXPECT_EQ(second[i], first[i]);  // the hole shows the frame before
    }
  }
  EXPECT_GT(holes, 0);
  // The last frame composed first has nothing under it; after all three the file is let go.
  UGIF late{base::Bytes(ThreeFrames())};
  EXPECT_EQ(late.InitFrameColors(2, true), alone.InitFrameColors(2, false));
  EXPECT_FALSE(late.Bytes.empty());
  late.InitFrameColors(0, true);
  late.InitFrameColors(1, true);
  EXPECT_TRUE(late.Bytes.empty());

  const auto texture = over.GetTexture(1);
  EXPECT_EQ(over.GetTexture(1, false, true), texture);
  EXPECT_EQ(texture->GetPixel32(0, 0).a, 255);
  EXPECT_EQ(over.GetSprite(1)->Pivot().x, 0);
  EXPECT_FALSE(over.GetTexture(3));
  EXPECT_FALSE(over.GetSprite(-1));
  engine::Texture2D wrong(4, 4);
  EXPECT_ERROR(over.ApplyTexture(wrong, 0), "size");
  over.Destroy();
  EXPECT_TRUE(over.colorsMap.empty());
}

TEST_F(GifComponentsTest, AScreenTooLargeForATextureIsRefused) {
  gif_files::FileSpec spec;
  spec.width = 65535;
  spec.height = 65535;
  UGIF huge{base::Bytes(gif_files::Encode(spec))};
  EXPECT_ERROR(huge.GetTexture(0), "larger than a texture");
  EXPECT_ERROR(huge.InitFrameColors(0, true), "larger than a texture");
}

TEST_F(GifComponentsTest, LoopsPlayTheirCountAndStopOnTheLastFrame) {
  const auto object = engine::SceneObject::Create("gif");
  auto component = object->AddComponent<ComGIF>();
  const auto gif = Gif();
  component->Loop = 2;
  component->SetGIF(gif);
  EXPECT_EQ(component->GetRectTransform().SizeDelta().x, 16);
  std::string heard;
  component->AddFrameListener(base::Function([&] { heard += "0 "; }), 0);
  component->AddFrameListener(base::Function([&] { heard += "-3 "; }), -3);
  std::vector<int> shown;
  for (int i = 0; i < 16; ++i) {
    engine::RunFrame(0.05);
    shown.push_back(Shown(*component, *gif));
  }
  // Two frames of 50 ms to each GIF frame; after the second loop the last frame stays.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(heard, "-3 0 -3 0 ");
  EXPECT_EQ(component->frame, 0);
  EXPECT_EQ(component->counted, 2u);

  component->ShowFrame();
  EXPECT_EQ(Shown(*component, *gif), 2);
  component->ShowFrame(-2);
  EXPECT_EQ(Shown(*component, *gif), 1);
}

TEST_F(GifComponentsTest, AFixedRateAndZeroDelaysKeepPace) {
  const auto object = engine::SceneObject::Create("gif");
  auto component = object->AddComponent<ComGIF>();
  const auto slow = Gif(100);
  component->FramesPerSec = 20;
  component->SetGIF(slow);
  engine::RunFrame(0.05);
  EXPECT_EQ(Shown(*component, *slow), 1);
  const auto fast = Gif(0);
  component->FramesPerSec = 0;
  component->SetGIF(fast);
  engine::RunFrame(0.5);  // one frame each, however long the engine's frame
  EXPECT_EQ(Shown(*component, *fast), 1);
}

TEST_F(GifComponentsTest, OnlyTheGifDecodedFromTheAssetBelongsToTheComponent) {
  const auto object = engine::SceneObject::Create("gif");
  auto component = object->AddComponent<ComGIF>();
  auto asset = std::make_shared<engine::TextAsset>();
  asset->bytes = base::Bytes(ThreeFrames());
  component->Asset = asset;
  const auto owned = component->GIF();
  ASSERT_TRUE(owned);
  // Given back to its component, the GIF is neither freed nor shown after being freed.
  component->SetGIF(owned);
  EXPECT_FALSE(owned->colorsMap.empty());
  const auto given = Gif();
  component->SetGIF(given);
  EXPECT_TRUE(owned->colorsMap.empty());  // freed when replaced
  // One decoded again from the asset is freed when the component goes; the given one is not.
  component->Asset = asset;
  const auto again = component->GIF();
  EXPECT_NE(again, owned);
  EXPECT_FALSE(given->colorsMap.empty());
  engine::DestroyNow(base::Value(object));
  EXPECT_TRUE(again->colorsMap.empty());
  EXPECT_FALSE(given->colorsMap.empty());
}

}  // namespace
