// The scripts' service table of an outside-service component: it calls the table's methods by
// name, the table first, through the safe call, so that a missing method does nothing and a
// failing one is logged. Main thread only; arguments are plain values (a map reaches Lua as a new
// table), so that they can be made on any thread.
#pragma once

#include <string>

#include "platform/base/types/value.h"

namespace Framework {

class ServiceTable {
 public:
  ServiceTable() = default;
  explicit ServiceTable(base::Table table) : _table(std::move(table)) {}

  explicit operator bool() const { return static_cast<bool>(_table); }
  const base::Table& Get() const { return _table; }

  // False, and nothing called, for more than three arguments.
  bool Call(const std::string& method, const base::List& arguments) const;
  void Release();

 private:
  base::Table _table;
};

}  // namespace Framework
