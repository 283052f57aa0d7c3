/*
 * Lists the option, item and dropdown classes in the type registry, which makes their
 * constructors, fields and methods reachable by name. DescribeDropdown is the entry that runs the
 * three Describe functions. Most entries bind a member directly, and small lambdas stand in where
 * a member does not fit, such as the overloaded AddOptions. Each Names call labels the parameters
 * of the entry just before it.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/toggle.h"

namespace engine {

// The two one-argument constructors can be told apart only by the type of the argument.
void OptionData::Describe(Registry& types) {
  using T = OptionData;
  types.Class<T>("Engine.OptionData")
      .Constructor<>()
      .Constructor<std::string>()
      .Names("text")
      .Constructor<std::shared_ptr<Sprite>>()
      .Names("image")
      .Constructor<std::string, std::shared_ptr<Sprite>>()
      .Names("text, image")
      .Field("text", &T::text)
      .Field("image", &T::image);
}

void DropdownItem::Describe(Registry& types) {
  using T = DropdownItem;
  types.Class<T, Behaviour>("Engine.DropdownItem")
      .Field("text", &T::text)
      .Field("image", &T::image)
      .Field("rectTransform", &T::rectTransform)
      .Field("toggle", &T::toggle)
      .Method("OnPointerEnter", &T::OnPointerEnter)
      .Names("data")
      .Method("OnCancel", &T::OnCancel)
      .Names("data");
}

// Reading the options yields a copy of the vector that shares its OptionData objects, so adding to
// the copy leaves the dropdown alone until it is written back through SetOptions. A stored value
// is written through SetValue, the setter that notifies. The virtual steps are bound by member
// pointer, so a call through them reaches a subclass's override.
void Dropdown::Describe(Registry& types) {
  using T = Dropdown;
  // The options come before the value, so that a template's value has its option to show.
  types.Class<T, Selectable>("Engine.Dropdown")
      .Field("template", &T::templateRect)
      .Field("captionText", &T::captionText)
      .Field("captionImage", &T::captionImage)
      .Field("itemText", &T::itemText)
      .Field("itemImage", &T::itemImage)
      .Field("alphaFadeSpeed", &T::alphaFadeSpeed)
      .Stored(
          "options", [](T& self) { return self.GetOptions(); }, &T::SetOptions)
      .Stored("value", &T::GetValue, &T::SetValue)
      .Property("onValueChanged",
                [](T& self) { return static_cast<ListenerList*>(&self.onValueChanged); })
      .Property("expanded", &T::IsExpanded)
      .Method("SetValueWithoutNotify", &T::SetValueWithoutNotify)
      .Names("value")
      .Method("RefreshShownValue", &T::RefreshShownValue)
      // Options, texts and sprites, in one list or mixed.
      .Method("AddOptions",
              [](T& self, const std::vector<Value>& entries) {
                // One entry serves all three C++ overloads: elements are converted in their order,
                // so a text followed by a sprite becomes a text option followed by an image
                // option.
                Dropdown::Options options;
                for (const Value& entry : entries) {
                  if (entry.IsString()) {
                    options.push_back(std::make_shared<OptionData>(entry.AsString()));
                  } else if (entry.ObjectIf<OptionData>()) {
                    // Shares the caller's option instead of copying it.
                    options.push_back(entry.As<std::shared_ptr<OptionData>>());
                  } else {
                    options.push_back(
                        std::make_shared<OptionData>(entry.As<std::shared_ptr<Sprite>>()));
                  }
                }
                // Reached once, after the whole list has been converted.
                self.AddOptions(options);
              })
      .Names("entries")
      .Method("ClearOptions", &T::ClearOptions)
      .Method("Show", &T::Show)
      .Method("Hide", &T::Hide)
      .Method("OnPointerClick", &T::OnPointerClick)
      .Names("data")
      .Method("OnSubmit", &T::OnSubmit)
      .Names("data")
      .Method("OnCancel", &T::OnCancel)
      .Names("data")
      .Method("CreateDropdownList", &T::CreateDropdownList)
      .Names("from")
      .Method("DestroyDropdownList", &T::DestroyDropdownList)
      .Names("list")
      .Method("CreateBlocker", &T::CreateBlocker)
      .Names("rootCanvas")
      .Method("DestroyBlocker", &T::DestroyBlocker)
      .Names("blocker")
      .Method("CreateItem", &T::CreateItem)
      .Names("itemTemplate")
      .Method("DestroyItem", &T::DestroyItem)
      .Names("item");
}

void DescribeDropdown(Registry& types) {
  OptionData::Describe(types);
  DropdownItem::Describe(types);
  Dropdown::Describe(types);
}

}  // namespace engine
