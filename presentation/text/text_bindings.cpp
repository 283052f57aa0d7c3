/*
 * Describes RichText, its RichTextType enum and TextEffect to the type registry under "Framework."
 * names. Each class chain gives its engine base first and then adds members by string; a Names
 * call labels the parameters of the method just before it, so the two lines must stay together.
 * The strings are plain literals, so renaming a C++ member leaves the registered name as it was.
 */
#include "platform/base/types/registry.h"
#include "presentation/text/rich_text.h"
#include "presentation/text/text_effect.h"

namespace Framework {

void DescribeText(base::Registry& types) {
  // The pairs are written out by hand: a new enumerator has no registered name until it is added
  // here.
  types.Enum<RichTextType>("Framework.RichTextType", {{"Image", RichTextType::Image},
                                                      {"Prefab", RichTextType::Prefab},
                                                      {"Text", RichTextType::Text},
                                                      {"HyperLink", RichTextType::HyperLink}});
  using R = RichText;
  // The marked-up text is what a copy must get, after the base's text, which is what it shows.
  types.Class<R, engine::Text>("Framework.RichText")
      .Field("_nodeObjects", &R::_nodeObjects)
      .Stored("_originText", &R::GetOriginalText,
              [](R& self, const std::string& value) { self.SetText(value); })
      .Method("GetOriginalText", &R::GetOriginalText)
      .Method("GetGameObject", &R::GetGameObject)
      .Names("id")
      .Method("Rebuild", &R::Rebuild)
      .Method("ClearNodes", &R::ClearNodes)
      .Method("RegHyperLinkHandler", &R::RegHyperLinkHandler)
      .Names("handler: fun(id: string, innerText: string, hyperLinkContent: string)");
  using E = TextEffect;
  // The four look names appear twice: as underscored fields bound straight to the members, and as
  // properties bound to the const getters. A value put directly into such a field changes no
  // effect by itself; it counts from the next ApplyEffect, which OnWake also runs. Grey mode has
  // no field, just the isGrey getter and SetGreyEffect.
  types.Class<E, engine::Behaviour>("Framework.TextEffect")
      .Constant("Custom", std::string(E::Custom))
      .Constant("Grey", std::string(E::Grey))
      .Field("_gradientType", &E::_gradientType)
      .Field("_shadowType", &E::_shadowType)
      .Field("_outlineType", &E::_outlineType)
      .Field("_italicType", &E::_italicType)
      .Field("_gradientColor1", &E::_gradientColor1)
      .Field("_gradientColor2", &E::_gradientColor2)
      .Field("_shadowColor", &E::_shadowColor)
      .Field("_outlineColor", &E::_outlineColor)
      .Property("gradientType", &E::GradientType)
      .Property("shadowType", &E::ShadowType)
      .Property("outlineType", &E::OutlineType)
      .Property("italicType", &E::ItalicType)
      .Property("isGrey", &E::IsGrey)
      .Method("ApplyEffect", &E::ApplyEffect)
      .Method("SetGradientType", &E::SetGradientType)
      .Names("name")
      .Method("SetShadowType", &E::SetShadowType)
      .Names("name")
      .Method("SetOutlineType", &E::SetOutlineType)
      .Names("name")
      .Method("SetItalicType", &E::SetItalicType)
      .Names("name")
      .Method("SetCustomShadowColor", &E::SetCustomShadowColor)
      .Names("color")
      .Method("SetCustomOutlineColor", &E::SetCustomOutlineColor)
      .Names("color")
      .Method("SetCustomGradientColor", &E::SetCustomGradientColor)
      .Names("color1, color2")
      .Method("SetGreyEffect", &E::SetGreyEffect)
      .Names("isGrey");
}

}  // namespace Framework
