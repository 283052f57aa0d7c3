/*
 * Registers the scaler component and its two enums by name, so that code working through the
 * registry can read, set and call them. DescribeScaler scales nothing itself: it hands over names
 * with member pointers, and the registered methods later act on the ComScaler they are called on.
 * The enums come first, then the class with its members, then a loop that adds the fluent setters
 * from a table to the same builder. The names are plain strings, so the compiler notices a renamed
 * member but not a changed name.
 */
#include "kq/ulib/layout/com_scaler.h"
#include "platform/base/types/registry.h"
#include "platform/engine/ui/rect_transform.h"

namespace kq::ulib {

void DescribeScaler(base::Registry& types) {
  using M = kq::ulib::ScaleMode;
  using A = kq::ulib::Align;
  // Each value is listed by hand with its name: an enumerator added to ScaleMode stays unknown
  // here until it gets a pair of its own.
  types.Enum<M>("kq.ulib.ScaleMode", {{"NONE", M::NONE},
                                      {"FULL", M::FULL},
                                      {"FIT", M::FIT},
                                      {"SHOW_ALL", M::SHOW_ALL},
                                      {"NO_BORDER", M::NO_BORDER},
                                      {"EXPAND_FIT_SHOW_ALL", M::EXPAND_FIT_SHOW_ALL},
                                      {"EXPAND_FIT_NO_BORDER", M::EXPAND_FIT_NO_BORDER},
                                      {"EXPAND_FIT_WIDTH", M::EXPAND_FIT_WIDTH},
                                      {"EXPAND_FIT_HEIGHT", M::EXPAND_FIT_HEIGHT},
                                      {"EXPAND_FIT_NARROW", M::EXPAND_FIT_NARROW},
                                      {"EXPAND_FIT_WIDE", M::EXPAND_FIT_WIDE}});
  types.Enum<A>("kq.ulib.Align", {{"NONE", A::NONE},
                                  {"TOP_LEFT", A::TOP_LEFT},
                                  {"TOP_CENTER", A::TOP_CENTER},
                                  {"TOP_RIGHT", A::TOP_RIGHT},
                                  {"MIDDLE_LEFT", A::MIDDLE_LEFT},
                                  {"MIDDLE_CENTER", A::MIDDLE_CENTER},
                                  {"MIDDLE_RIGHT", A::MIDDLE_RIGHT},
                                  {"BOTTOM_LEFT", A::BOTTOM_LEFT},
                                  {"BOTTOM_CENTER", A::BOTTOM_CENTER},
                                  {"BOTTOM_RIGHT", A::BOTTOM_RIGHT}});

  using S = ComScaler;
  // The builder is kept in a variable because the class is described in two steps: the chain
  // below, then the loop at the end of the function.
  auto builder = types.Class<ComScaler, engine::Behaviour>("kq.ulib.ComScaler");
  builder.Field("UpdatePerFrame", &S::UpdatePerFrame)
      .Field("ToScreen", &S::ToScreen)
      .Field("CorrectRotationToScreen", &S::CorrectRotationToScreen)
      .Field("Target", &S::Target)
      .Field("DesignedWidth", &S::DesignedWidth)
      .Field("DesignedHeight", &S::DesignedHeight)
      .Field("ScaleMode", &S::ScaleMode)
      .Field("Align", &S::Align)
      .Field("paddingLeftFixed", &S::paddingLeftFixed)
      .Field("paddingRightFixed", &S::paddingRightFixed)
      .Field("paddingTopFixed", &S::paddingTopFixed)
      .Field("paddingBottomFixed", &S::paddingBottomFixed)
      .Field("paddingLeftPercent", &S::paddingLeftPercent)
      .Field("paddingRightPercent", &S::paddingRightPercent)
      .Field("paddingTopPercent", &S::paddingTopPercent)
      .Field("paddingBottomPercent", &S::paddingBottomPercent)
      .Property("dirty", &S::dirty)
      .Method("Refresh", &S::Refresh)
      .Method("OnWake", &S::OnWake)
      .Method("OnStart", &S::OnStart)
      .Method("OnUpdate", &S::OnUpdate);

  using E = ComScalerExtends;
  using Setter = ComScaler& (*)(ComScaler&);
  // Each setter needs exactly the Setter signature, taking and returning ComScaler&, or the table
  // does not compile. The names follow the functions in ComScalerExtends letter for letter,
  // including ScaleShowAll, which has no "Mode", and AlignBOTTOM_RIGHT, so do not derive a name
  // from the enum value.
  static constexpr std::pair<std::string_view, Setter> kSetters[] = {
      {"ScaleModeNone", &E::ScaleModeNone},
      {"ScaleModeFull", &E::ScaleModeFull},
      {"ScaleModeFit", &E::ScaleModeFit},
      {"ScaleShowAll", &E::ScaleShowAll},
      {"ScaleModeNoBorder", &E::ScaleModeNoBorder},
      {"ScaleModeExpandFitShowAll", &E::ScaleModeExpandFitShowAll},
      {"ScaleModeExpandFitNoBorder", &E::ScaleModeExpandFitNoBorder},
      {"ScaleModeExpandFitWidth", &E::ScaleModeExpandFitWidth},
      {"ScaleModeExpandFitHeight", &E::ScaleModeExpandFitHeight},
      {"ScaleModeExpandFitNarrow", &E::ScaleModeExpandFitNarrow},
      {"ScaleModeExpandFitWide", &E::ScaleModeExpandFitWide},
      {"AlignNone", &E::AlignNone},
      {"AlignTopLeft", &E::AlignTopLeft},
      {"AlignTopCenter", &E::AlignTopCenter},
      {"AlignTopRight", &E::AlignTopRight},
      {"AlignMiddleLeft", &E::AlignMiddleLeft},
      {"AlignMiddleCenter", &E::AlignMiddleCenter},
      {"AlignMiddleRight", &E::AlignMiddleRight},
      {"AlignBottomLeft", &E::AlignBottomLeft},
      {"AlignBottomCenter", &E::AlignBottomCenter},
      {"AlignBOTTOM_RIGHT", &E::AlignBOTTOM_RIGHT},
  };
  for (const auto& [name, setter] : kSetters) {
    // A plain copy of the function pointer: the closure below captures it by value and so does not
    // depend on the loop's variables.
    const Setter set = setter;
    // Wraps the object the setter returns in a Ref instead of copying it, so calls can be chained:
    // the result of AlignTopLeft can take ScaleModeFit next.
    builder.Method(name, [set](ComScaler& self) { return base::Ref<ComScaler>(&set(self)); });
  }
}

}  // namespace kq::ulib
