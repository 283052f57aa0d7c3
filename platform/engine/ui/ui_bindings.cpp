/*
 * Describes the drawing types of the UI to a Registry under "Engine." names: their enums, members,
 * methods and parameter names. DescribeUI is the way in; it runs each class's Describe and then
 * the functions for the layout and the controls, all on the same registry. Inside a Describe the
 * enums go in first and the class after them. Each chained call adds to that class, and Names
 * labels the parameters of the Method just before it. Stored pairs a getter with a setter,
 * Property may have a getter alone, and Field gives the member itself.
 */
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/gradient.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/shadow.h"
#include "platform/engine/ui/text.h"

namespace engine {

// The offsets and anchoredPosition3D can be set too, but they are Property entries, which keeps
// them out of the stored order that the note below relies on. rect has no setter and can only be
// read. onResized hands out the address of the list inside the transform, so that pointer is good
// only as long as the transform lives. The one default of ScreenPointToLocal belongs to its last
// parameter: a caller may leave out the camera, which is then null.
void RectTransform::Describe(Registry& types) {
  using T = RectTransform;
  // A registered name need not match the C++ one: Axis is RectAxis here, and Unit becomes
  // PhysicalUnit further down. Renaming the C++ enum therefore leaves users of the registry alone,
  // while changing the string does not.
  types.Enum<Axis>("Engine.RectAxis",
                   {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
  types.Enum<Edge>(
      "Engine.RectEdge",
      {{"Left", Edge::Left}, {"Right", Edge::Right}, {"Top", Edge::Top}, {"Bottom", Edge::Bottom}});
  // The anchored position comes last, so that a copy stands where its source stands.
  types.Class<T, Transform>("Engine.RectTransform")
      .Stored("anchorMin", &T::AnchorMin, &T::SetAnchorMin)
      .Stored("anchorMax", &T::AnchorMax, &T::SetAnchorMax)
      .Stored("pivot", &T::Pivot, &T::SetPivot)
      .Stored("sizeDelta", &T::SizeDelta, &T::SetSizeDelta)
      .Stored("anchoredPosition", &T::AnchoredPosition, &T::SetAnchoredPosition)
      .Property("anchoredPosition3D", &T::AnchoredPosition3D, &T::SetAnchoredPosition3D)
      .Property("offsetMin", &T::OffsetMin, &T::SetOffsetMin)
      .Property("offsetMax", &T::OffsetMax, &T::SetOffsetMax)
      .Property("rect", &T::GetRect)
      .Property("onResized", [](T& self) { return static_cast<ListenerList*>(&self.onResized); })
      .Method("SetSizeWithCurrentAnchors", &T::SetSizeWithCurrentAnchors)
      .Names("axis, size")
      .Method("SetInsetAndSizeFromParentEdge", &T::SetInsetAndSizeFromParentEdge)
      .Names("edge, inset, size")
      .Method("GetLocalCorners", &T::GetLocalCorners)
      .Method("GetWorldCorners", &T::GetWorldCorners)
      .Method("ScreenPointToLocal", &T::ScreenPointToLocal, {nullptr})
      .Names("screen, camera");
}

// The first four settings are bare fields, so writing one runs no setter of Canvas.
// overrideSorting, sortingOrder and scaleFactor go through setters; a new setting whose change
// Canvas has to act on belongs with them. The last three entries have a getter only.
void Canvas::Describe(Registry& types) {
  using T = Canvas;
  // Values are listed by hand: one added to the C++ enum has no name in the registry until it gets
  // a pair here. The same goes for the other enums below.
  types.Enum<RenderMode>("Engine.RenderMode",
                         {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                          {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                          {"WorldSpace", RenderMode::WorldSpace}});
  using Channels = AdditionalCanvasShaderChannels;
  types.Enum<Channels>("Engine.AdditionalCanvasShaderChannels", {{"None", Channels::None},
                                                                 {"TexCoord1", Channels::TexCoord1},
                                                                 {"TexCoord2", Channels::TexCoord2},
                                                                 {"TexCoord3", Channels::TexCoord3},
                                                                 {"Normal", Channels::Normal},
                                                                 {"Tangent", Channels::Tangent}});
  types.Class<T, Behaviour>("Engine.Canvas")
      .Field("renderMode", &T::renderMode)
      .Field("worldCamera", &T::worldCamera)
      .Field("planeDistance", &T::planeDistance)
      .Field("additionalShaderChannels", &T::additionalShaderChannels)
      .Stored("overrideSorting", &T::OverrideSorting, &T::SetOverrideSorting)
      .Stored("sortingOrder", &T::SortingOrder, &T::SetSortingOrder)
      .Stored("scaleFactor", &T::ScaleFactor, &T::SetScaleFactor)
      .Property("isRootCanvas", &T::IsRootCanvas)
      .Property("rootCanvas", &T::RootCanvas)
      .Property("batchCount", &T::BatchCount);
}

// The flag is reached through its setter, so a change made through the registry runs the same code
// as one made in C++.
void Mask::Describe(Registry& types) {
  types.Class<Mask, Behaviour>("Engine.Mask")
      .Stored("showMaskGraphic", &Mask::ShowMaskGraphic, &Mask::SetShowMaskGraphic);
}

// blocksRaycasts is the only bare field here. Nothing in CanvasGroup is called when it is written,
// so whoever depends on it has to read its current value, while the other three can react in their
// setters.
void CanvasGroup::Describe(Registry& types) {
  using T = CanvasGroup;
  types.Class<T, Behaviour>("Engine.CanvasGroup")
      .Stored("alpha", &T::Alpha, &T::SetAlpha)
      .Stored("ignoreParentGroups", &T::IgnoreParentGroups, &T::SetIgnoreParentGroups)
      .Stored("interactable", &T::Interactable, &T::SetInteractable)
      .Field("blocksRaycasts", &T::blocksRaycasts);
}

void Graphic::Describe(Registry& types) {
  using T = Graphic;
  // Registered without members at first: the next line changes the new class entry, and Extend
  // then adds the members to it.
  types.Class<T, Behaviour>("Engine.Graphic");
  // With no construct function the registry has nothing to make a plain Graphic with. Image,
  // RawImage and Text are registered by Class calls of their own and are not touched by this.
  ClassOf<T>().construct = nullptr;
  // The single default of CrossFadeColor is for its last parameter, so useRGB may be left out but
  // useAlpha may not. CrossFadeAlpha has no default and takes all three arguments. color is a
  // stored value, whereas tint can be set but is not stored.
  types.Extend<T>()
      .Stored("color", &T::GetColor, &T::SetColor)
      .Stored("material", &T::GetMaterial, &T::SetMaterial)
      .Field("raycastTarget", &T::raycastTarget)
      .Property("tint", &T::GetTint, &T::SetTint)
      .Method("CrossFadeColor", &T::CrossFadeColor, {true})
      .Names("target, duration, ignoreTimeScale, useAlpha, useRGB")
      .Method("CrossFadeAlpha", &T::CrossFadeAlpha)
      .Names("alpha, duration, ignoreTimeScale")
      .Method("Raycast", &T::Raycast)
      .Names("screenPoint, eventCamera")
      .Property("mainTexture", &T::MainTexture)
      .Property("canvas", &T::GetCanvas)
      .Property("rectTransform", &T::GetRectTransform)
      .Method("SetVerticesDirty", &T::SetVerticesDirty)
      .Method("SetMaterialDirty", &T::SetMaterialDirty)
      .Method("SetAllDirty", &T::SetAllDirty)
      .Method("SetNativeSize", &T::SetNativeSize);
}

// sprite is stored, but overrideSprite is only a Property, so the override is not among the stored
// values even though it has a setter. hasBorder can only be read.
void Image::Describe(Registry& types) {
  using T = Image;
  types.Enum<ImageType>("Engine.ImageType", {{"Simple", ImageType::Simple},
                                             {"Sliced", ImageType::Sliced},
                                             {"Tiled", ImageType::Tiled},
                                             {"Filled", ImageType::Filled}});
  types.Enum<FillMethod>("Engine.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                               {"Vertical", FillMethod::Vertical},
                                               {"Radial90", FillMethod::Radial90},
                                               {"Radial180", FillMethod::Radial180},
                                               {"Radial360", FillMethod::Radial360}});
  // With Graphic as the base, the color, the material and the cross-fades are described there and
  // not repeated here. alphaHitTestMinimumThreshold is a bare field, unlike the settings above it,
  // so writing it calls no setter.
  types.Class<T, Graphic>("Engine.Image")
      .Stored("sprite", &T::GetSprite, &T::SetSprite)
      .Stored("type", &T::GetImageType, &T::SetImageType)
      .Stored("preserveAspect", &T::GetPreserveAspect, &T::SetPreserveAspect)
      .Stored("fillCenter", &T::GetFillCenter, &T::SetFillCenter)
      .Stored("fillMethod", &T::GetFillMethod, &T::SetFillMethod)
      .Stored("fillOrigin", &T::GetFillOrigin, &T::SetFillOrigin)
      .Stored("fillAmount", &T::GetFillAmount, &T::SetFillAmount)
      .Stored("fillClockwise", &T::GetFillClockwise, &T::SetFillClockwise)
      .Stored("pixelsPerUnitMultiplier", &T::GetPixelsPerUnitMultiplier,
              &T::SetPixelsPerUnitMultiplier)
      .Field("alphaHitTestMinimumThreshold", &T::alphaHitTestMinimumThreshold)
      .Property("overrideSprite", &T::GetOverrideSprite, &T::SetOverrideSprite)
      .Property("hasBorder", &T::HasBorder);
}

// texture is the entry to write. The mainTexture described for Graphic has a getter only.
void RawImage::Describe(Registry& types) {
  using T = RawImage;
  types.Class<T, Graphic>("Engine.RawImage")
      .Stored("texture", &T::GetTexture, &T::SetTexture)
      .Stored("uvRect", &T::GetUVRect, &T::SetUVRect);
}

// Add a new stored setting above "text", never below it. If a copy has fontSize 20 and the text
// "Hi", the size has to be in place by the time SetText runs. The sizes from minWidth to
// flexibleHeight, with layoutPriority and pixelsPerUnit, are read-only results. The two generators
// are given out as pointers to the objects that Text returns by reference, so a script works on
// those and not on copies.
void Text::Describe(Registry& types) {
  using T = Text;
  // The text is set last, so that a subclass's setter sees the rest of the settings.
  types.Class<T, Graphic>("Engine.Text")
      .Stored("font", &T::GetFont, &T::SetFont)
      .Stored("fontSize", &T::GetFontSize, &T::SetFontSize)
      .Stored("fontStyle", &T::GetFontStyle, &T::SetFontStyle)
      .Stored("alignment", &T::GetAlignment, &T::SetAlignment)
      .Stored("alignByGeometry", &T::GetAlignByGeometry, &T::SetAlignByGeometry)
      .Stored("lineSpacing", &T::GetLineSpacing, &T::SetLineSpacing)
      .Stored("supportRichText", &T::GetSupportRichText, &T::SetSupportRichText)
      .Stored("horizontalOverflow", &T::GetHorizontalOverflow, &T::SetHorizontalOverflow)
      .Stored("verticalOverflow", &T::GetVerticalOverflow, &T::SetVerticalOverflow)
      .Stored("resizeTextForBestFit", &T::GetResizeTextForBestFit, &T::SetResizeTextForBestFit)
      .Stored("resizeTextMinSize", &T::GetResizeTextMinSize, &T::SetResizeTextMinSize)
      .Stored("resizeTextMaxSize", &T::GetResizeTextMaxSize, &T::SetResizeTextMaxSize)
      .Stored(
          "text", [](const T& self) { return self.GetText(); },
          [](T& self, const std::string& value) { self.SetText(value); })
      .Property("minWidth", &T::MinWidth)
      .Property("minHeight", &T::MinHeight)
      .Property("preferredWidth", &T::PreferredWidth)
      .Property("preferredHeight", &T::PreferredHeight)
      .Property("flexibleWidth", &T::FlexibleWidth)
      .Property("flexibleHeight", &T::FlexibleHeight)
      .Property("layoutPriority", &T::LayoutPriority)
      .Property("pixelsPerUnit", &T::PixelsPerUnit)
      .Property("cachedTextGenerator",
                [](T& self) { return static_cast<TextGenerator*>(&self.CachedTextGenerator()); })
      .Property(
          "cachedTextGeneratorForLayout",
          [](T& self) { return static_cast<TextGenerator*>(&self.CachedTextGeneratorForLayout()); })
      .Method("GetGenerationSettings", &T::GetGenerationSettings)
      .Names("extents");
}

void Shadow::Describe(Registry& types) {
  using T = Shadow;
  // Outline builds on this entry, so a setting added here reaches both.
  types.Class<T, Behaviour>("Engine.Shadow")
      .Stored("effectColor", &T::EffectColor, &T::SetEffectColor)
      .Stored("effectDistance", &T::EffectDistance, &T::SetEffectDistance)
      .Stored("useGraphicAlpha", &T::UseGraphicAlpha, &T::SetUseGraphicAlpha);
}

// Adds nothing of its own: effectColor, effectDistance and useGraphicAlpha come from Shadow.
void Outline::Describe(Registry& types) { types.Class<Outline, Shadow>("Engine.Outline"); }

void Gradient::Describe(Registry& types) {
  using T = Gradient;
  types.Enum<GradientMode>("Engine.GradientMode",
                           {{"Global", GradientMode::Global}, {"Local", GradientMode::Local}});
  types.Enum<GradientDirection>(
      "Engine.GradientDirection",
      {{"Vertical", GradientDirection::Vertical}, {"Horizontal", GradientDirection::Horizontal}});
  // None of the four is a bare field, so each change passes through a setter of Gradient.
  types.Class<T, Behaviour>("Engine.Gradient")
      .Stored("mode", &T::GetMode, &T::SetMode)
      .Stored("direction", &T::GetDirection, &T::SetDirection)
      .Stored("vertex1", &T::GetVertex1, &T::SetVertex1)
      .Stored("vertex2", &T::GetVertex2, &T::SetVertex2);
}

// Every setting here is a bare field, so changing referenceResolution, for instance, runs no code
// of the scaler by itself. Apply is registered beside them, so a script can call it directly. The
// scaleFactor here is the scaler's own field, apart from the one of Canvas, which has a setter.
void CanvasScaler::Describe(Registry& types) {
  using T = CanvasScaler;
  types.Enum<ScaleMode>("Engine.ScaleMode",
                        {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                         {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
                         {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}});
  types.Enum<ScreenMatchMode>("Engine.ScreenMatchMode",
                              {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                               {"Expand", ScreenMatchMode::Expand},
                               {"Shrink", ScreenMatchMode::Shrink}});
  types.Enum<Unit>("Engine.PhysicalUnit", {{"Centimeters", Unit::Centimeters},
                                           {"Millimeters", Unit::Millimeters},
                                           {"Inches", Unit::Inches},
                                           {"Points", Unit::Points},
                                           {"Picas", Unit::Picas}});
  types.Class<T, Behaviour>("Engine.CanvasScaler")
      .Field("uiScaleMode", &T::uiScaleMode)
      .Field("scaleFactor", &T::scaleFactor)
      .Field("referenceResolution", &T::referenceResolution)
      .Field("screenMatchMode", &T::screenMatchMode)
      .Field("matchWidthOrHeight", &T::matchWidthOrHeight)
      .Field("physicalUnit", &T::physicalUnit)
      .Field("fallbackScreenDPI", &T::fallbackScreenDPI)
      .Field("referencePixelsPerUnit", &T::referencePixelsPerUnit)
      .Method("Apply", &T::Apply);
}

// These five are declared by hand and not through a header. If the parameters of one change, its
// line here has to follow, and a mismatch shows up only when linking.
void DescribeLayout(Registry& types);
void DescribeControls(Registry& types);
void DescribeScrollRect(Registry& types);
void DescribeInputField(Registry& types);
void DescribeDropdown(Registry& types);

// The order keeps a base ahead of its subclasses: Graphic before Image, RawImage and Text, and
// Shadow before Outline. Transform and Behaviour are bases too, but this function does not
// register them. Describing a new class takes a call here as well as its Describe, because the
// list is written out and nothing is found automatically.
void DescribeUI(Registry& types) {
  CanvasScaler::Describe(types);
  RectTransform::Describe(types);
  Canvas::Describe(types);
  CanvasGroup::Describe(types);
  Mask::Describe(types);
  Graphic::Describe(types);
  Image::Describe(types);
  RawImage::Describe(types);
  Text::Describe(types);
  Shadow::Describe(types);
  Outline::Describe(types);
  Gradient::Describe(types);
  // By now the drawing classes are registered, so the descriptions from here on can refer to them.
  DescribeLayout(types);
  DescribeControls(types);
  DescribeScrollRect(types);
  DescribeInputField(types);
  DescribeDropdown(types);
}

}  // namespace engine
