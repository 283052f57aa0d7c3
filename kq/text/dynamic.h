// A small observable bag of values by key. Changes are announced on OnChanged as (key, new value,
// old value), but only once somebody has asked for that signal.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kq/core/object_ex.h"
#include "kq/event/signal.h"

namespace kq {

class Dynamic : public ObjectEx {
 public:
  // Null when the key is absent.
  base::Value Get(const std::string& key) const;
  // A null value removes the key; the same value again changes nothing.
  void Set(const std::string& key, const base::Value& value);

  // Without announcing anything.
  Dynamic& Clear();
  // The same entries, and no signal.
  std::shared_ptr<Dynamic> Clone() const;
  // The keys as they are now, in order.
  std::vector<std::string> Keys() const;

  // Made on first use, with the bag as its target.
  Signal& OnChanged();

 private:
  std::map<std::string, base::Value> cache;
  std::shared_ptr<Signal> onChanged;
};

}  // namespace kq
