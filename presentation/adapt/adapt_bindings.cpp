/*
 * Registers the screen-fitting components, their enums and constants with the type registry under
 * Framework names. DescribeAdaptation is the entry point: it adds the two static classes itself,
 * then calls the Describe of each component. The name strings stand apart from the C++
 * identifiers, so renaming a member in C++ leaves its registered name as it was.
 */
#include "platform/base/types/registry.h"
#include "presentation/adapt/safe_area_adaptiver.h"
#include "presentation/adapt/screen_adaptiver.h"

namespace Framework {

void SafeAreaAdaptiver::Describe(base::Registry& types) {
  using T = SafeAreaAdaptiver;
  // The three properties get a getter and no setter, because Initialize alone works out the values
  // behind them.
  types.Class<T, engine::Behaviour>("Framework.SafeAreaAdaptiver")
      .Constant("AspectRatioThreshold", AspectRatioThreshold)
      .Constant("ConstResolution", ConstResolution)
      .Constant("ConstSafeArea", ConstSafeArea)
      .StaticProperty("HasDangerArea", &T::HasDangerArea)
      .StaticProperty("SafeArea", &T::SafeArea)
      .StaticProperty("ReferenceSafeArea", &T::ReferenceSafeArea);
}

void ScreenAdaptiver::Describe(base::Registry& types) {
  types.Class<ScreenAdaptiver, engine::Behaviour>("Framework.ScreenAdaptiver");
}

void FullScreenAdaptiver::Describe(base::Registry& types) {
  using T = FullScreenAdaptiver;
  types.Enum<ScaleType>(
      "Framework.ScaleType",
      {{"Both", ScaleType::Both}, {"OnlyX", ScaleType::OnlyX}, {"OnlyY", ScaleType::OnlyY}});
  // The first two fields are inputs and scale is the result. Adaptive runs at wake, so a target
  // size or scale type set later has no effect until Adaptive is called again.
  types.Class<T, engine::Behaviour>("Framework.FullScreenAdaptiver")
      .Field("_targetSize", &T::_targetSize)
      .Field("_scaleType", &T::_scaleType)
      .Field("scale", &T::scale);
}

void AntiSafeAreaAdaptiver::Describe(base::Registry& types) {
  using T = AntiSafeAreaAdaptiver;
  types.Enum<AdaptiverType>("Framework.AdaptiverType", {{"FullScreen", AdaptiverType::FullScreen},
                                                        {"Bottom", AdaptiverType::Bottom},
                                                        {"Top", AdaptiverType::Top},
                                                        {"Center", AdaptiverType::Center}});
  // OnWake is the one reader of this field, so changing it after the object woke moves nothing.
  types.Class<T, engine::Behaviour>("Framework.AntiSafeAreaAdaptiver")
      .Field("_adaptiverType", &T::_adaptiverType);
}

void DescribeAdaptation(base::Registry& types) {
  types.Statics("Framework.CustomConst")
      .Constant("ReferenceResolution", CustomConst::ReferenceResolution)
      .Constant("FullScreenTargetSize", CustomConst::FullScreenTargetSize);
  types.Statics("Framework.AdaptiverSettings")
      .StaticProperty("SimulateSafeAreaInEditor", &AdaptiverSettings::SimulateSafeAreaInEditor,
                      &AdaptiverSettings::SetSimulateSafeAreaInEditor);
  SafeAreaAdaptiver::Describe(types);
  ScreenAdaptiver::Describe(types);
  FullScreenAdaptiver::Describe(types);
  AntiSafeAreaAdaptiver::Describe(types);
}

}  // namespace Framework
