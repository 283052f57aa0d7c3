// An XML document as the XML loader gives it: a tree of elements with their attributes and text,
// read once and never changed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/types/object.h"
#include "platform/base/types/value.h"

namespace kq {

class XmlElement : public base::Object {
 public:
  // The value of the named attribute, if it has one.
  std::optional<std::string> GetAttribute(const std::string& name) const;
  // The first child element with that name.
  std::shared_ptr<XmlElement> Child(const std::string& name) const;

  std::string Name;
  base::Map Attributes;  // name to text, in document order
  std::string Text;      // the element's own text, its children's left out
  std::vector<std::shared_ptr<XmlElement>> Children;
};

class XmlDocument : public base::Object {
 public:
  // Throws an error with the parser's description and its offset when the text is no document.
  static std::shared_ptr<XmlDocument> Parse(const std::string& text);

  std::shared_ptr<XmlElement> DocumentElement;
};

}  // namespace kq
