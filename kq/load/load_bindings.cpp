#include "kq/load/mload.h"
#include "kq/load/xml_document.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeLoad(base::Registry& types) {
  types.Class<Loader, RetryingPromise>("kq.Loader")
      .Field("URL", &Loader::URL)
      .Field("OnProgress", &Loader::OnProgress)
      .Method("StartLoad", &Loader::StartLoad);
  types.Class<BinaryLoader, Loader>("kq.BinaryLoader").Constructor<>();
  types.Class<StringLoader, BinaryLoader>("kq.StringLoader")
      .Constructor<>()
      .Field("Encoding", &StringLoader::Encoding);
  types.Class<JSONLoader, StringLoader>("kq.JSONLoader").Constructor<>();
  types.Class<XMLLoader, StringLoader>("kq.XMLLoader").Constructor<>();
  types.Class<XmlElement>("kq.XmlElement")
      .Property("Name", &XmlElement::Name)
      .Property("Attributes", &XmlElement::Attributes)
      .Property("Text", &XmlElement::Text)
      .Property("Children", &XmlElement::Children)
      .Method("GetAttribute", &XmlElement::GetAttribute)
      .Method("Child", &XmlElement::Child);
  types.Class<XmlDocument>("kq.XmlDocument")
      .Property("DocumentElement", &XmlDocument::DocumentElement)
      .Static("Parse", &XmlDocument::Parse);
  types.Statics("kq.Util")
      .Static("Load", &Util::Load, {nullptr, nullptr, nullptr, nullptr, 10, 10000, 300000})
      .Static("LoaderClass", &Util::LoaderClass)
      .Static("LoaderDefault", &Util::LoaderDefault)
      .Static("LoaderMax", &Util::LoaderMax);
}

}  // namespace kq
