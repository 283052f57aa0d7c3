// Any bytes as the marked-up text of a rich text, which may hold what players typed: the scanner
// finds tags in order without overlaps, counts glyphs alike in one piece and in slices (and as the
// counting rule's regular expressions do, on short texts), and the component lays the text out,
// places its children and measures its links inside the vertices that the layout built.
#include <cstdint>
#include <regex>
#include <string>

#include "platform/base/types/registry.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/text/text_generator.h"
#include "presentation/presentation.h"
#include "presentation/text/rich_text.h"
#include "runtime/util/object_holder.h"

namespace {

namespace markup = Framework::RichTextMarkup;

int CountByExpressions(const std::string& text) {
  std::string rest;
  for (char c : text) {
    if (!engine::IsLayoutSpace(char32_t(static_cast<unsigned char>(c)))) rest += c;
  }
  static const std::regex tags[] = {std::regex("</*material[^>]*>"), std::regex("</*i[^>]*>"),
                                    std::regex("</*b[^>]*>"), std::regex("</*color[^>]*>"),
                                    std::regex("</*size[^>]*>")};
  static const std::regex quad("<quad[^>]*>");
  for (const std::regex& tag : tags) rest = std::regex_replace(rest, tag, "");
  rest = std::regex_replace(rest, quad, "Q");
  return int(rest.size());
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

base::Ref<Framework::RichText> MakeText() {
  base::Types().Include(Framework::DescribePresentation);
  const auto object = engine::SceneObject::Create("Rich");
  const auto holder = object->AddComponent<Framework::AssetHolder>();
  const auto label = engine::SceneObject::Create("Label");
  label->AddComponent<engine::Text>()->SetText("inline");
  holder->_keys = {"a", "b"};
  holder->_objects = {
      base::Value(engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), {0, 0, 8, 8})),
      base::Value(label)};
  const auto rich = object->AddComponent<Framework::RichText>();
  rich->GetRectTransform().SetSizeDelta({200, 60});
  return rich;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // ASCII only for the expressions, which read bytes where the counter reads characters.
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return c > 0; });
  if (ascii) {
    const auto tags = markup::FindTags(text);
    size_t reached = 0;
    for (const auto& tag : tags) {
      Check(tag.start >= reached && tag.end <= text.size() && tag.start < tag.end);
      reached = tag.end;
    }
    markup::GlyphCounter counter;
    for (size_t at = 0; at < text.size(); at += 3) {
      counter.Append(std::string_view(text).substr(at, 3));
    }
    Check(counter.Count() == markup::CountGlyphs(text));
    if (size <= 64) Check(markup::CountGlyphs(text) == CountByExpressions(text));
  }

  static const base::Ref<Framework::RichText> rich = MakeText();
  rich->SetText(text);
  static_cast<engine::Graphic&>(*rich).Rebuild();
  const int vertices = rich->BuiltMesh().CurrentVertCount();
  for (const auto& node : rich->Nodes()) {
    Check(node->index >= 0);
    if (node->visible) Check(4 * node->index + 3 < vertices);
    Check(node->hyperLinkBoundRects.empty() || 4 * node->index < vertices);
  }
  engine::RunFrame(1 / 60.0);
  rich->SetText("");
  return 0;
}
