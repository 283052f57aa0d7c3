// A name lookup that a script waits for:
//   local lookup = Framework.Utility.ParseIPAddress("localhost")
//   Engine.WaitFor(lookup)
//   print(lookup.address)  -- nil when none was found
#pragma once

#include <optional>
#include <string>

#include "platform/base/tasks/task.h"
#include "platform/base/types/object.h"
#include "platform/engine/scene/routine.h"

namespace Framework {

class AddressLookup : public base::Object, public engine::Awaitable {
 public:
  // Follows the task on the main thread.
  static std::shared_ptr<AddressLookup> Follow(base::Task<std::optional<std::string>> task);

  bool IsDone() const { return _done; }
  const std::optional<std::string>& Address() const { return _address; }
  // Succeeds when it is done, found or not.
  base::Task<> Completion() const override { return _source.GetTask(); }

 private:
  static base::Task<> Run(std::shared_ptr<AddressLookup> self,
                          base::Task<std::optional<std::string>> task);

  bool _done = false;
  std::optional<std::string> _address;
  base::TaskSource<> _source;
};

}  // namespace Framework
