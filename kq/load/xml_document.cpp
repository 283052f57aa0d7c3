/*
 * Parses text with pugixml and copies the outcome into a tree of XmlElement objects that scripts
 * can hold. The copy owns its strings, so the parser's document can go when Parse returns.
 */
#include "kq/load/xml_document.h"

#include <pugixml.hpp>

#include "platform/base/text/format.h"
#include "platform/base/types/errors.h"

namespace kq {
namespace {

// Downloaded text must not be able to run the stack out.
constexpr int kMaxDepth = 512;

std::shared_ptr<XmlElement> Convert(const pugi::xml_node& node, int depth) {
  // The root counts as depth 1, so 512 levels pass and the 513th throws, which fails the whole
  // parse. Convert calls itself once per level, hence the limit.
  if (depth > kMaxDepth) throw base::Error("xml nests deeper than 512 elements");
  auto element = std::make_shared<XmlElement>();
  element->Name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element->Attributes[attribute.name()] = std::string(attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element->Children.push_back(Convert(child, depth + 1));
    } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      // Pieces of text around child elements are joined: "x", a child, then "z" gives "xz".
      // Comments and other node kinds are skipped.
      element->Text += child.value();
    }
  }
  return element;
}

}  // namespace

// An attribute that is present but empty gives an empty string, distinct from no value.
std::optional<std::string> XmlElement::GetAttribute(const std::string& name) const {
  if (const base::Value* value = Attributes.Find(name)) return value->AsString();
  return std::nullopt;
}

std::shared_ptr<XmlElement> XmlElement::Child(const std::string& name) const {
  // Looks at direct children only, not deeper; names are compared exactly, case included.
  for (const auto& child : Children) {
    if (child->Name == name) return child;
  }
  return nullptr;
}

std::shared_ptr<XmlDocument> XmlDocument::Parse(const std::string& text) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    throw base::Error(base::Format("xml {0} at offset {1}", parsed.description(), parsed.offset));
  }
  const pugi::xml_node root = document.document_element();
  if (!root) throw base::Error("xml has no element");
  auto result = std::make_shared<XmlDocument>();
  result->DocumentElement = Convert(root, 1);
  return result;
}

}  // namespace kq
