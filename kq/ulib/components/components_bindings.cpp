/*
 * Registers the components with the type registry under their kq.ulib names, which is how scripts
 * reach them. Most of the work is in small lambdas that turn script values into what the C++
 * methods take: optional type names, functions, and trailing arguments gathered into a List.
 * DescribeCore calls DescribeComponents along with the other groups.
 */
#include "kq/ulib/components/com_empty.h"
#include "kq/ulib/components/com_event_dispatcher.h"
#include "kq/ulib/components/com_holder.h"
#include "kq/ulib/components/com_mirror_image.h"
#include "kq/ulib/components/com_point_handler.h"
#include "platform/base/types/registry.h"

namespace kq::ulib {

// Passes the derived class to the engine's own description, so the mirror image's members are
// described once, in the engine, and appear here under kq's name.
void ComMirrorImage::Describe(base::Registry& types) {
  engine::MirrorImage::Describe<ComMirrorImage>(types, "kq.ulib.ComMirrorImage");
}

void DescribeComponents(base::Registry& types) {
  ComMirrorImage::Describe(types);
  using H = ComHolder;
  // The field names are the strings scripts use, so renaming a C++ member leaves scripts working
  // as long as its string stays. Retrieve is wrapped in a lambda because it is overloaded; the
  // call picks the plain form, which returns the base asset type.
  types.Class<ComHolder, engine::Behaviour>("kq.ulib.ComHolder")
      .Field("Keys", &H::Keys)
      .Field("Values", &H::Values)
      .Field("AtlasToKeys", &H::AtlasToKeys)
      .Field("AtlasKeyPrefix", &H::AtlasKeyPrefix)
      .Field("ClassPrefix", &H::ClassPrefix)
      .Field("FolderToAssets", &H::FolderToAssets)
      .Field("FolderRecursive", &H::FolderRecursive)
      .Field("FromSelections", &H::FromSelections)
      .Method("Retrieve", [](const H& self, const std::string& key) { return self.Retrieve(key); })
      .Names("key");

  using Self = ComEventDispatcher&;
  // Chained calls need the same component back, so the reference is turned into a Ref to it; the
  // lambdas below capture this helper by value.
  const auto back = [](Self self) { return base::Ref<ComEventDispatcher>(&self); };
  types.Class<ComEventDispatcher, engine::Component>("kq.ulib.ComEventDispatcher")
      .StaticProperty("PointEventTypes",
                      [] {
                        // Builds owned strings from the string views, so a script gets a list of
                        // its own and can't alter the table that IsPointEventType searches.
                        return std::vector<std::string>(ComEventDispatcher::PointEventTypes.begin(),
                                                        ComEventDispatcher::PointEventTypes.end());
                      })
      .Property("Proxy", [](const ComEventDispatcher& self) { return base::Shared(&self.Proxy()); })
      .Method("AddEventListener",
              [back](Self self, const std::string& type, const base::Function& handler,
                     base::Args cache) {
                return back(
                    self.AddEventListener(type, handler, base::List(cache.begin(), cache.end())));
              })
      .Names("type, handler: fun(event: kq.Event), ...: any")
      .Doc("The values after the handler come first in the event's Args")
      .Method("Once",
              [back](Self self, const std::string& type, const base::Function& handler,
                     base::Args cache) {
                return back(self.Once(type, handler, base::List(cache.begin(), cache.end())));
              })
      .Names("type, handler: fun(event: kq.Event), ...: any")
      .Method(
          "RemoveEventListener",
          [back](Self self, const std::optional<std::string>& type, const base::Function& handler) {
            return back(self.RemoveEventListener(TypeOrAll(type), handler));
          })
      .Names("type, handler: fun(event: kq.Event)")
      .Method("HasEventListener",
              [](const ComEventDispatcher& self, const std::optional<std::string>& type,
                 const base::Function& handler) {
                return self.HasEventListener(TypeOrAll(type), handler);
              })
      .Names("type, handler: fun(event: kq.Event)")
      .Method("Dispatch",
              [](Self self, const std::string& type, base::Args args) {
                // Dispatch is registered twice, and the first parameter tells the forms apart: a
                // type name with any further arguments, or a ready Event. Only the first returns a
                // result.
                return self.Dispatch(type, base::List(args.begin(), args.end()));
              })
      .Names("type")
      .Method("Dispatch",
              [](Self self, const std::shared_ptr<Event>& event) { self.Dispatch(event); })
      .Names("event")
      .Method("DispatchEvent", &ComEventDispatcher::DispatchEvent)
      .Names("type");

  // No members are listed for these two: scripts can name the types, but the pointer callbacks are
  // not offered as methods.
  types.Class<ComPointHandler, engine::Behaviour>("kq.ulib.ComPointHandler");
  types.Class<ComEmpty, engine::Graphic>("kq.ulib.ComEmpty");
}

}  // namespace kq::ulib
