/*
 * Describes the effect components to the type registry and registers the edge-fade shader's
 * source. DescribeEffects is the way in and calls the Describe of one class after another. Values
 * that shape a mesh go in as Stored with a setter from Rebuilding, so that a change gets drawn;
 * the others are plain Fields without such a setter.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/render/shader.h"
#include "presentation/effects/anti_mask.h"
#include "presentation/effects/edge_blur_ctrl.h"
#include "presentation/effects/fade_image.h"
#include "presentation/effects/img_alpha_filter.h"
#include "presentation/effects/mirror_image.h"
#include "presentation/effects/triple_gradient.h"

namespace Game {
namespace {

// A setter for scripts and templates that also has the mesh built again.
template <class T, class V>
auto Rebuilding(V T::* field) {
  return [field](T& self, V value) {
    self.*field = value;
    // FadeImage is a Graphic and marks its own vertices; TripleGradient is not, and asks through
    // SetGraphicDirty. The branch not taken is discarded at compile time, so a type needs only its
    // own one of the two methods.
    if constexpr (std::is_base_of_v<engine::Graphic, T>) {
      self.SetVerticesDirty();
    } else {
      self.SetGraphicDirty();
    }
  };
}

}  // namespace

void MirrorImage::Describe(base::Registry& types) {
  // The engine's class does the describing; only the concrete type and its name are given here.
  engine::MirrorImage::Describe<MirrorImage>(types, "Game.MirrorImage");
}

void TripleGradient::Describe(base::Registry& types) {
  using T = TripleGradient;
  types.Enum<GradientType>("Game.GradientType", {{"TowColor", GradientType::TowColor},
                                                 {"ThreeColor", GradientType::ThreeColor}});
  types.Class<T, engine::Behaviour>("Game.TripleGradient")
      .Stored("m_GradientType", &T::m_GradientType, Rebuilding(&T::m_GradientType))
      .Stored("m_TopColor", &T::m_TopColor, Rebuilding(&T::m_TopColor))
      .Stored("m_MiddleColor", &T::m_MiddleColor, Rebuilding(&T::m_MiddleColor))
      .Stored("m_BottomColor", &T::m_BottomColor, Rebuilding(&T::m_BottomColor))
      .Stored("m_ColorOffset", &T::m_ColorOffset, Rebuilding(&T::m_ColorOffset))
      .Field("m_UICamera", &T::m_UICamera);
}

void FadeImage::Describe(base::Registry& types) {
  using T = FadeImage;
  // The name has no "Game." in front, just as the enum itself stands outside that namespace.
  types.Enum<FadeMode>("FadeMode", {{"LeftTORight", FadeMode::LeftTORight},
                                    {"UpToDown", FadeMode::UpToDown},
                                    {"LeftUpTORightDown", FadeMode::LeftUpTORightDown},
                                    {"LeftDownTORightUp", FadeMode::LeftDownTORightUp},
                                    {"DownToUp", FadeMode::DownToUp}});
  // Of these three only FadeStartAlpha changes the picture: the rebuild that the setters ask for
  // puts Mode and FadeEndAlpha back to DownToUp and 40 before drawing.
  types.Class<T, engine::Image>("Game.FadeImage")
      .Stored("Mode", &T::Mode, Rebuilding(&T::Mode))
      .Stored("FadeStartAlpha", &T::FadeStartAlpha, Rebuilding(&T::FadeStartAlpha))
      .Stored("FadeEndAlpha", &T::FadeEndAlpha, Rebuilding(&T::FadeEndAlpha));
}

void EdgeBlurCtrl::Describe(base::Registry& types) {
  using T = EdgeBlurCtrl;
  types.Class<T, engine::Behaviour>("Game.EdgeBlurCtrl")
      .Constant("_roundedImgName", std::string(T::_roundedImgName))
      .Field("mat", &T::mat)
      .Field("thresholds", &T::thresholds);
}

void ImgAlphaFilter::Describe(base::Registry& types) {
  types.Class<ImgAlphaFilter, engine::Behaviour>("Game.ImgAlphaFilter")
      .Field("alphaThreshold", &ImgAlphaFilter::alphaThreshold);
}

void AntiMask::Describe(base::Registry& types) {
  types.Class<AntiMask, engine::Mask>("Game.AntiMask");
}

void Hole::Describe(base::Registry& types) { types.Class<Hole, AntiMask>("Game.Hole"); }

void AntiMaskable::Describe(base::Registry& types) {
  types.Class<AntiMaskable, engine::Behaviour>("Game.AntiMaskable");
}

void HoleImg::Describe(base::Registry& types) {
  types.Class<HoleImg, engine::Image>("Game.HoleImg");
}

}  // namespace Game

namespace Framework {

void DescribeEffects(base::Registry& types) {
  // Edge-fade materials refer to the shader by this name, so renaming it here alone would part
  // them from the source.
  engine::Shader::AddBuiltIn("UI/EdgeFade", Game::kEdgeFadeShader);
  Game::MirrorImage::Describe(types);
  Game::TripleGradient::Describe(types);
  Game::FadeImage::Describe(types);
  Game::EdgeBlurCtrl::Describe(types);
  Game::ImgAlphaFilter::Describe(types);
  // AntiMask goes before Hole, which names it as its base class.
  Game::AntiMask::Describe(types);
  Game::Hole::Describe(types);
  Game::AntiMaskable::Describe(types);
  Game::HoleImg::Describe(types);
}

}  // namespace Framework
