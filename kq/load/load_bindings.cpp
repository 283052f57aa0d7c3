/*
 * Gives scripts the loader classes, the XML tree that an XML load yields, and the loading
 * functions of kq.Util. The base class named in each entry mirrors the C++ inheritance, so a
 * script sees the inherited fields on every concrete loader.
 */
#include "kq/load/mload.h"
#include "kq/load/xml_document.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeLoad(base::Registry& types) {
  // No constructor is offered because Load is pure virtual; scripts make one of the derived
  // loaders.
  types.Class<Loader, RetryingPromise>("kq.Loader")
      .Field("URL", &Loader::URL)
      .Field("OnProgress", &Loader::OnProgress)
      .Callback("ratio: number")
      .Doc("Called with the share loaded, 0..1")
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
      .Names("name")
      .Method("Child", &XmlElement::Child)
      .Names("name");
  types.Class<XmlDocument>("kq.XmlDocument")
      .Property("DocumentElement", &XmlDocument::DocumentElement)
      .Static("Parse", &XmlDocument::Parse)
      .Names("text");
  // The seven defaults belong to the last seven parameters, from type to timeout, which leaves url
  // required. They repeat the defaults declared for Util::Load in mload.h, so change both
  // together.
  types.Statics("kq.Util")
      .Static("Load", &Util::Load, {nullptr, nullptr, nullptr, nullptr, 10, 10000, 300000})
      .Names(
          "url, type, onComplete: fun(result: any), onProgress: fun(ratio: number), onRetry: "
          "fun(retries: integer), tryCount, tryDelay, timeout")
      .Doc("tryDelay and timeout are in ms; onComplete gets the content, or an error code")
      .Static("LoaderClass", &Util::LoaderClass)
      .Names("type, loaderClass")
      .Static("LoaderDefault", &Util::LoaderDefault)
      .Names("extension, type")
      .Static("LoaderMax", &Util::LoaderMax)
      .Names("max");
}

}  // namespace kq
