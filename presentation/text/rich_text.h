// A text whose mark-up may also hold inline images, inline object templates, inline texts and
// clickable links (see rich_text_markup.h). Each image, template or text tag becomes a child
// object and an empty quad of its width in the text; a link becomes its inner text. Once the text
// has built its mesh, each child is moved onto its quad and shown, and a click inside the
// characters of a link tells the scripts' handler. Images and templates are looked up by their
// "asset" key in the AssetHolder on the same object.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/types/value.h"
#include "platform/engine/input/event_handlers.h"
#include "platform/engine/ui/text.h"
#include "presentation/text/rich_text_markup.h"
#include "runtime/util/object_holder.h"

namespace Framework {

class RichTextNode : public base::Object {
 public:
  RichTextType type = RichTextType::Image;
  std::string id;
  float scale = 1;
  std::string assetKey;
  float margin = 0;
  base::Ref<engine::SceneObject> gameObject;  // none for links and for keys without an asset
  base::Vector2 position;  // the centre of its quad in the text's space; (0, 0) when not found
  int index = 0;           // glyphs before it in the display text: its quad's first vertex / 4
  int fontSize = 0;
  int textSize = 0;
  bool visible = false;  // its quad is among the vertices that were built
  std::string innerText;
  std::vector<base::Rect> hyperLinkBoundRects;  // one a line, in the text's space
  std::string hyperLinkContent;
  RichTextMarkup::Tag match;  // where it stands in the text as set
};

class RichText : public engine::Text, public engine::IPointerClickHandler {
 public:
  // Sets the marked-up text, unless it is the one already set. Before it wakes the text is only
  // kept, and read when it wakes.
  void SetText(const std::string& value) override;
  const std::string& GetOriginalText() const { return _originText; }
  // The child of the first node of that id; none for an empty id or a node without one.
  base::Ref<engine::SceneObject> GetGameObject(const std::string& id) const;
  // Reads the text as set again and makes new children, hidden until the next mesh is built and a
  // frame ends; the display text is not handed on.
  void Rebuild();
  // Destroys the children and forgets the nodes; the text shown stays.
  void ClearNodes();
  // Called with the link's id, inner text and content; the one before is released.
  void RegHyperLinkHandler(base::Function handler);

  const std::vector<std::shared_ptr<RichTextNode>>& Nodes() const { return _nodeList; }

  // The children it made, so that a copy of it finds the copies of them and replaces them by its
  // own when it wakes.
  std::vector<base::Ref<engine::SceneObject>> _nodeObjects;
  const std::string& DisplayText() const { return _displayText; }

  void OnPointerClick(engine::PointerEventData& data) override;

 protected:
  void OnWake() override;
  void OnPopulateMesh(engine::VertexHelper& mesh) override;
  void FontTextureChanged() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  // Reads the text as set and hands on what it shows.
  void Show();
  void Parse(const std::string& text);
  void CreateNodes(const std::string& text);
  void CreateObject(RichTextNode& node);
  float ScaledWidth(const RichTextNode& node) const;
  const std::map<std::string, base::Value>& AssetMap();
  void Recalculate(const engine::VertexHelper& mesh);

  bool _awake = false;
  bool _needRecalculate = false;
  bool _needUpdateNodePosition = false;
  bool _ignoreFontChanges = false;
  bool _assetMapBuilt = false;
  std::string _originText;
  std::vector<std::shared_ptr<RichTextNode>> _nodeList;
  base::Ref<AssetHolder> _assetHolder;           // found at the first tag with an asset key
  std::map<std::string, base::Value> _assetMap;  // built once from it
  std::string _displayText;
  base::Function _hyperLinkHandler;
};

}  // namespace Framework
