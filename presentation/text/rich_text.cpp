/*
 * Turns marked-up text into a display text with child objects, then lines the children up with the
 * built mesh. SetText and OnWake lead through Show to Rebuild, which parses the tags into nodes
 * and makes hidden children. The next OnPopulateMesh measures quads and link boxes, and
 * OnLateUpdate then moves and shows the children. Rebuild sets _needRecalculate and Recalculate
 * sets _needUpdateNodePosition, which carry the work from one stage to the next. Each node's glyph
 * index ties it to its vertices, so the glyph count must agree with the mesh.
 */
#include "presentation/text/rich_text.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "platform/engine/ui/image.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"
#include "runtime/util/object_holder.h"

namespace Framework {
namespace {

const char* KindName(RichTextType type) {
  switch (type) {
    case RichTextType::Image:
      return "Image";
    case RichTextType::Prefab:
      return "Prefab";
    case RichTextType::Text:
      return "Text";
    case RichTextType::HyperLink:
      return "HyperLink";
  }
  return "None";
}

// The four vertices of glyph `index`, when they were built.
bool HasGlyph(const engine::VertexHelper& mesh, int index) {
  // Glyph 2 owns vertices 8 to 11, so at least 12 must exist. The product is taken in 64 bits so
  // that a large index cannot overflow.
  return index >= 0 && int64_t{4} * index + 3 < mesh.CurrentVertCount();
}

}  // namespace

void RichText::SetText(const std::string& value) {
  if (value == _originText) return;
  _originText = value;
  // A template's text waits for its copies to wake: the template itself never shows it.
  if (!_awake) return;
  Show();
}

void RichText::OnWake() {
  _awake = true;
  // ClearNodes destroys only what the nodes refer to, so children known from this list alone must
  // go here, before Show fills it anew.
  for (const auto& copied : _nodeObjects) {
    if (copied) engine::Destroy(base::Value(copied));
  }
  _nodeObjects.clear();
  if (!_originText.empty()) Show();
}

void RichText::Show() {
  Rebuild();
  // The base call is named outright: the override would take the display text for new mark-up and
  // store it as the original.
  engine::Text::SetText(_displayText);
  // New children need placing even when the text shown is the same as before.
  SetVerticesDirty();
}

void RichText::Rebuild() {
  ClearNodes();
  // Parsed as the layout will read it, with bad bytes as replacement characters.
  std::string text;
  utf8::replace_invalid(_originText.begin(), _originText.end(), std::back_inserter(text));
  Parse(text);
  _needRecalculate = true;
  CreateNodes(text);
}

// Strings are copied out of each tag because its views point into the caller's text, which lives
// only until Rebuild returns.
void RichText::Parse(const std::string& text) {
  if (text.empty()) return;
  for (const RichTextMarkup::Tag& tag : RichTextMarkup::FindTags(text)) {
    auto node = std::make_shared<RichTextNode>();
    node->type = tag.type;
    node->match = tag;
    node->id = RichTextMarkup::ReadAttribute(tag.whole, "id").value_or("");
    if (tag.type == RichTextType::Text || tag.type == RichTextType::HyperLink)
      node->innerText = std::string(tag.inner);
    if (tag.type == RichTextType::HyperLink) {
      node->hyperLinkContent = RichTextMarkup::ReadAttribute(tag.whole, "content").value_or("");
    } else {
      // A missing or unreadable number gives the fallback. A value needs white space after it:
      // "scale=2 />" reads 2, while "scale=2/>" gives 1.
      const auto number = [&](std::string_view key, float fallback) {
        const auto value = RichTextMarkup::ReadAttribute(tag.whole, key);
        return value ? RichTextMarkup::ReadFloat(*value).value_or(fallback) : fallback;
      };
      node->scale = number("scale", 1);
      node->margin = number("margin", 0);
      node->assetKey = RichTextMarkup::ReadAttribute(tag.whole, "asset").value_or("");
      if (tag.type == RichTextType::Text) {
        const auto size = RichTextMarkup::ReadAttribute(tag.whole, "size");
        // 0 stands for no size of its own; CreateObject then uses the font size of the surrounding
        // text.
        node->textSize = size ? RichTextMarkup::ReadInt(*size).value_or(0) : 0;
      }
    }
    _nodeList.push_back(std::move(node));
  }
}

void RichText::CreateNodes(const std::string& text) {
  std::string built;
  RichTextMarkup::GlyphCounter glyphs;
  size_t start = 0;
  for (const auto& node : _nodeList) {
    node->fontSize = GetFontSize();
    // The child has to exist before the quad is written, since ScaledWidth measures it.
    CreateObject(*node);
    // `start` is the byte just past the previous tag. Tags come sorted and do not overlap, so the
    // length cannot go below zero.
    const std::string_view before = std::string_view(text).substr(start, node->match.start - start);
    built += before;
    glyphs.Append(before);
    // Taken before the piece is counted, so it names the node's own first glyph. For "a b"
    // followed by an image it is 2, as white space is not counted, and the quad has vertices 8 to
    // 11.
    node->index = glyphs.Count();
    std::string piece;
    if (node->type == RichTextType::HyperLink) {
      piece = node->innerText;
    } else {
      // A width below nothing would make the quad no tag at all, shown as text.
      const float width = std::max(0.f, std::ceil(ScaledWidth(*node)) + node->margin);
      // The child's width is rounded up before the margin is added: 40.2 with a margin of 5 gives
      // 46, and with a margin of -50 it gives 0.
      piece = "<quad width=" + RichTextMarkup::WriteFloat(width) +
              " height=" + std::to_string(node->fontSize) + " />";
    }
    built += piece;
    glyphs.Append(piece);
    start = node->match.end;
  }
  built.append(text, start);
  _displayText = std::move(built);
}

const std::map<std::string, base::Value>& RichText::AssetMap() {
  if (!_assetMapBuilt) {
    // Set before the search, so that a missing holder is looked for and warned about once; later
    // calls get the empty map. The map is a copy, so later changes in the holder do not reach it.
    _assetMapBuilt = true;
    _assetHolder = Owner().GetComponent<AssetHolder>(engine::SceneObject::Search::Self, true);
    if (_assetHolder) {
      _assetMap = _assetHolder->GetAssetDict();
    } else {
      Debug::LogWarning(base::Value(
          "[RichText] Missing `AssetHolder` Component would result in insanity. Ignore if you "
          "dont need AssetHolder."));
    }
  }
  return _assetMap;
}

// A node whose key is empty or unknown, or whose template is not an object, gets no child. Its
// quad is then as wide as its margin, or 0 for a negative one.
void RichText::CreateObject(RichTextNode& node) {
  if (node.assetKey.empty()) return;
  const auto& assets = AssetMap();
  const auto asset = assets.find(node.assetKey);
  if (asset == assets.end()) return;
  base::Ref<engine::SceneObject> object;
  switch (node.type) {
    case RichTextType::Image: {
      object = engine::SceneObject::Create(node.id);
      const auto image = object->AddComponent<engine::Image>();
      auto* sprite = asset->second.ObjectIf<engine::Sprite>();
      image->SetSprite(sprite ? base::Shared(sprite) : nullptr);
      // Sized after the sprite is set, because ScaledWidth later reads the width from the rect.
      image->SetNativeSize();
      image->raycastTarget = false;
      break;
    }
    case RichTextType::Prefab:
    case RichTextType::Text: {
      const auto* original = asset->second.ObjectIf<engine::SceneObject>();
      if (!original) return;
      object = engine::Instantiate(*original);
      object->SetName(node.id);
      break;
    }
    // Parse reads no asset key for links, so they have already returned at the top.
    default:
      const base::Value kind[] = {base::Value(KindName(node.type))};
      Debug::LogWarningFormat("[RichText] Cant identify this type: {0}", kind);
      return;
  }
  object->GetTransform().SetParent(&GetTransform(), false);
  object->GetTransform().SetLocalScale({node.scale, node.scale, 1});
  if (node.type == RichTextType::Text) {
    if (const auto text =
            object->GetComponent<engine::Text>(engine::SceneObject::Search::Self, true)) {
      // Read before SetFontSize overwrites it: a template with font size 0 asks for upper-centre
      // alignment.
      const bool unsized = text->GetFontSize() == 0;
      text->SetText(node.innerText);
      text->SetFontSize(node.textSize != 0 ? node.textSize : node.fontSize);
      text->SetAlignment(unsized ? engine::TextAnchor::UpperCenter
                                 : engine::TextAnchor::MiddleCenter);
    }
  }
  // With both anchors at one point the child's size does not stretch with the parent.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&object->GetTransform())) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
  }
  // Hidden until OnLateUpdate has a place for it, so that it is not seen at a wrong one.
  object->SetActive(false);
  node.gameObject = object;
  _nodeObjects.push_back(object);
}

float RichText::ScaledWidth(const RichTextNode& node) const {
  if (!node.gameObject) return 0;
  const engine::SceneObject& object = *node.gameObject;
  const float scale = object.GetTransform().LocalScale().x;
  // A text is measured by its content rather than its rect: a preferred width of 120 at scale 0.5
  // gives 60.
  if (const auto text = object.GetComponent<engine::Text>(engine::SceneObject::Search::Self, true))
    return scale * text->PreferredWidth();
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.GetTransform()))
    return scale * rect->GetRect().width;
  return 0;
}

void RichText::ClearNodes() {
  _displayText.clear();
  for (const auto& node : _nodeList) {
    if (node->gameObject) engine::Destroy(base::Value(node->gameObject));
  }
  _nodeList.clear();
  // Emptied along with the nodes, so that the list does not keep naming destroyed children.
  _nodeObjects.clear();
}

base::Ref<engine::SceneObject> RichText::GetGameObject(const std::string& id) const {
  if (id.empty()) return nullptr;
  for (const auto& node : _nodeList) {
    if (node->id == id) return node->gameObject;
  }
  return nullptr;
}

void RichText::RegHyperLinkHandler(base::Function handler) {
  // Registering the same handler again must not dispose it, as it stays in use.
  if (_hyperLinkHandler && !(_hyperLinkHandler == handler))
    LuaFunctionHelper::Dispose(_hyperLinkHandler);
  _hyperLinkHandler = std::move(handler);
}

void RichText::OnPopulateMesh(engine::VertexHelper& mesh) {
  // Leaving here keeps _needRecalculate set, so the measuring waits for a build that has a font.
  if (!GetFont() || GetFont()->IsDestroyed()) return;
  engine::Text::OnPopulateMesh(mesh);
  // The quads stand in for the children: they draw nothing.
  for (const auto& node : _nodeList) {
    if (node->type == RichTextType::HyperLink || !HasGlyph(mesh, node->index)) continue;
    for (int i = 4 * node->index; i < 4 * node->index + 4; ++i) {
      engine::UIVertex vertex = mesh.PopulateUIVertex(i);
      vertex.uv0 = {0, 0};
      mesh.SetUIVertex(vertex, i);
    }
  }
  if (!_needRecalculate) return;
  // While this is set, FontTextureChanged drops the font's notices, so the text does not react to
  // them in the middle of its own mesh build.
  _ignoreFontChanges = true;
  Recalculate(mesh);
  _ignoreFontChanges = false;
}

void RichText::Recalculate(const engine::VertexHelper& mesh) {
  const auto& vertices = mesh.Vertices();
  for (const auto& node : _nodeList) {
    // Reset first, so that a node whose quad was not built is hidden by OnLateUpdate.
    node->visible = false;
    node->position = {0, 0};
    if (node->type == RichTextType::HyperLink || !HasGlyph(mesh, node->index)) continue;
    const auto first = vertices.begin() + std::ptrdiff_t{4} * node->index;
    const auto [left, right] = std::minmax_element(
        first, first + 4, [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
    const auto [bottom, top] = std::minmax_element(
        first, first + 4, [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    // The middle between the extremes does not depend on vertex order: x from 10 to 30 gives 20.
    node->position = {(left->position.x + right->position.x) / 2,
                      (bottom->position.y + top->position.y) / 2};
    node->visible = true;
  }
  // A link's glyphs from left to right; one further left starts its next line.
  for (const auto& node : _nodeList) {
    if (node->type != RichTextType::HyperLink) continue;
    node->hyperLinkBoundRects.clear();
    const int glyphs = RichTextMarkup::CountGlyphs(node->innerText);
    if (glyphs == 0 || !HasGlyph(mesh, node->index)) continue;
    const size_t first = size_t(4) * size_t(node->index);
    // A text cut short has fewer vertices than the link needs. Index 5 with 3 glyphs spans
    // vertices 20 to 31, but stops at 27 when only 28 were built.
    const size_t end = std::min(vertices.size(), first + size_t(4) * size_t(glyphs));
    const auto point = [&](size_t i) {
      return base::Rect{vertices[i].position.x, vertices[i].position.y, 0, 0};
    };
    base::Rect box = point(first);
    for (size_t i = first; i < end; ++i) {
      const base::Vector3 p = vertices[i].position;
      if (p.x < box.x) {
        node->hyperLinkBoundRects.push_back(box);
        box = point(i);
        continue;
      }
      // The left side stays, since a point further left has already opened a new box. A box at x
      // 10 of width 20 that meets a point at x 35 grows to width 25.
      const float x1 = std::max(box.x + box.width, p.x), y0 = std::min(box.y, p.y),
                  y1 = std::max(box.y + box.height, p.y);
      box = {box.x, y0, x1 - box.x, y1 - y0};
    }
    // The loop stores a box only when the next line starts, so the last one is stored here.
    node->hyperLinkBoundRects.push_back(box);
  }
  _needRecalculate = false;
  _needUpdateNodePosition = true;
}

void RichText::FontTextureChanged() {
  if (!_ignoreFontChanges) engine::Text::FontTextureChanged();
}

void RichText::OnLateUpdate() {
  if (!GetFont() || !_needUpdateNodePosition) return;
  _needUpdateNodePosition = false;
  // Children sit a seventh of the font size below the quad's centre: 4 units at size 28.
  const float lowered = float(GetFontSize()) / 7;
  for (const auto& node : _nodeList) {
    if (!node->gameObject) continue;
    engine::SceneObject& object = *node->gameObject;
    base::Vector2 offset{0, 0};
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.GetTransform())) {
      const base::Rect r = rect->GetRect();
      // The local position places the pivot, not the centre. At scale 1, a 40 by 20 rect with
      // pivot (0, 0) is shifted by (-20, -10), which puts its centre on the quad's.
      offset = {(rect->Pivot().x - 0.5f) * r.width, (rect->Pivot().y - 0.5f) * r.height};
    }
    object.GetTransform().SetLocalPosition(
        {node->position.x + offset.x, node->position.y + offset.y - lowered, 0});
    object.SetActive(node->visible);
  }
}

void RichText::OnPointerClick(engine::PointerEventData& data) {
  if (_nodeList.empty()) return;
  const auto local = GetRectTransform().ScreenPointToLocal(data.position, data.PressEventCamera());
  if (!local) return;
  for (const auto& node : _nodeList) {
    // Recalculate fills these boxes for links alone, so other nodes are passed over. The first box
    // hit ends the search, and one click calls the handler once at most.
    for (const base::Rect& rect : node->hyperLinkBoundRects) {
      if (rect.Contains(*local)) {
        LuaFunctionHelper::Call(_hyperLinkHandler, node->id, node->innerText,
                                node->hyperLinkContent);
        return;
      }
    }
  }
}

void RichText::OnDestroy() {
  ClearNodes();
  LuaFunctionHelper::Dispose(_hyperLinkHandler);
  engine::Text::OnDestroy();
}

}  // namespace Framework
