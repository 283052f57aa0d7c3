// The C functions through which scripts reach described members.
#include "platform/script/machine.h"

namespace script {
namespace {

// The arguments of a call. A proxy's value is used where it lies, so a record changes in place.
class Arguments {
 public:
  // Settles each argument before the call: a proxy's value by pointer, the rest read into storage
  // owned here. The pointers lead into this object or into proxies on the Lua stack, so both must
  // stay in place while they are used; a copy of this object would still point into the first one.
  Arguments(Machine& machine, lua_State* L, const Member* member) : _count(lua_gettop(L)) {
    // Up to four read values lie in the object itself. Beyond that both vectors get their full
    // size here, before a pointer is taken, because later growth would move the values already
    // pointed to.
    if (_count > kFew) {
      _manyValues.resize(_count);
      _manyPointers.resize(_count);
      _pointers = _manyPointers.data();
    }
    for (int i = 0; i < _count; ++i) {
      if (lua_type(L, i + 1) == LUA_TUSERDATA) {
        // Userdata that is no proxy gives null here and goes on to Read like a plain value.
        _pointers[i] = Machine::ProxyAt(L, i + 1);
        if (_pointers[i]) continue;
      }
      try {
        _pointers[i] = _count > kFew ? &(_manyValues[i] = machine.Read(L, i + 1))
                                     : &_fewValues[i].emplace(machine.Read(L, i + 1));
      } catch (const TypeError& error) {
        if (!member) throw;
        // The number counts as the script's author would. For an object's method slot 0 is the
        // receiver, so i = 1 is reported as argument 1; for a static one i = 0 is already argument
        // 1.
        throw TypeError(member->FullName() + ": argument " + std::to_string(i + member->isStatic) +
                        ": " + error.what());
      }
    }
  }

  ArgPointers Pointers() const { return {_pointers, static_cast<size_t>(_count)}; }
  const Value& At(int index) const {
    // A missing argument reads as null, so At(1) may be asked for after a call with one argument.
    // The value is static, so the reference outlives this object.
    static const Value null{};
    return index < _count ? *_pointers[index] : null;
  }

 private:
  static constexpr int kFew = 4;

  int _count;
  std::optional<Value> _fewValues[kFew];
  const Value* _fewPointers[kFew];
  const Value** _pointers = _fewPointers;
  List _manyValues;
  std::vector<const Value*> _manyPointers;
};

int PushAll(Machine& machine, lua_State* L, const List& results) {
  // Lua promises a C function only a small number of free slots, so a long list of results needs
  // the room claimed first.
  luaL_checkstack(L, static_cast<int>(results.size()) + 1, "too many results");
  for (const Value& result : results) machine.Push(L, result);
  return static_cast<int>(results.size());
}

// `first` is the first argument, if any.
int PushResult(Machine& machine, lua_State* L, const Callable& overload, const Value& result,
               const Value* first) {
  if (overload.signature->returnsReceiver && first) {
    // Cutting the stack back to slot 1 hands the script the very userdata it passed in, with no
    // new proxy. It relies on `first` being what lies in that slot.
    lua_settop(L, 1);
    return 1;
  }
  if (!overload.signature->result) return 0;
  if (overload.signature->severalResults) return PushAll(machine, L, result.AsList());
  if (first && result.Is(Kind::Object) && result == *first) {
    lua_settop(L, 1);  // a chained call
  } else {
    machine.Push(L, result);
  }
  return 1;
}

// Worked out once, when the closure is made, so that a call only has to compare types. An empty
// plan, with no overload, sends each call down the general path: that is the answer for several
// overloads, defaults, variadic signatures, too many parameters or a parameter of another shape.
DirectCall PlanDirectCall(const Member& member) {
  if (member.overloads.size() != 1) return {};
  const Callable& overload = member.overloads.front();
  const auto parameters = overload.signature->parameters;
  if (overload.defaults || overload.signature->variadic || parameters.size() > DirectCall::kMost) {
    return {};
  }
  DirectCall plan{&overload, static_cast<int>(parameters.size())};
  for (size_t i = 0; i < parameters.size(); ++i) {
    const TypeInfo& parameter = *parameters[i];
    if (parameter.shape == TypeInfo::Shape::Real) {
      plan.slots[i] = DirectCall::Slot::Number;
    } else if (parameter.shape == TypeInfo::Shape::Bool) {
      // A parameter that takes ownership is left to the general path, so the direct one only ever
      // lends objects.
      plan.slots[i] = DirectCall::Slot::Bool;
    } else if (parameter.shape == TypeInfo::Shape::Object && !parameter.owns) {
      plan.slots[i] = DirectCall::Slot::Object;
      plan.classes[i] = &parameter.type();
    } else {
      return {};
    }
  }
  // `setNumber` is carried over only for exactly an object followed by a number, which lets its
  // callers skip the checks for other shapes.
  if (plan.count == 2 && plan.slots[0] == DirectCall::Slot::Object &&
      plan.slots[1] == DirectCall::Slot::Number) {
    plan.setNumber = overload.signature->setNumber;
    plan.returnsReceiver = overload.signature->returnsReceiver;
  }
  return plan;
}

// An object's method of one number and no result, the commonest call of all, needs no values.
bool SetNumberDirectly(lua_State* L, const DirectCall& plan) {
  // Each test comes before the call, so returning false leaves nothing done and the stack
  // unchanged, and the general path can start afresh.
  const Value* object = Machine::ProxyAt(L, 1);
  if (!object || !object->Is(Kind::Object) ||
      ValueAccess::RecordedClass(*object) != plan.classes[0] || lua_type(L, 2) != LUA_TNUMBER) {
    return false;
  }
  Object* self = object->GetObject();
  if (!self) return false;
  plan.setNumber(*plan.overload, *self, lua_tonumber(L, 2));
  return true;
}

// The usual call, made without the general machinery when the arguments are just what the plan
// expects: objects of exactly the parameter's class, numbers and booleans. Anything else, a
// misfit included, takes the general path, which also explains what is wrong.
std::optional<int> CallDirectly(Machine& machine, lua_State* L, const DirectCall& plan) {
  // As in SetNumberDirectly, nullopt is returned only before anything has been invoked, so the
  // caller may retry without a method running twice.
  if (!plan.overload || lua_gettop(L) != plan.count) return std::nullopt;
  if (plan.setNumber) {
    if (!SetNumberDirectly(L, plan)) return std::nullopt;
    if (!plan.overload->signature->returnsReceiver) return 0;
    lua_settop(L, 1);
    return 1;
  }
  // Numbers and booleans need a Value to point to, and these optionals provide it on the C++ stack
  // until the call is over. Objects are used where their proxies lie.
  std::optional<Value> values[DirectCall::kMost];
  const Value* pointers[DirectCall::kMost];
  for (int i = 0; i < plan.count; ++i) {
    switch (plan.slots[i]) {
      case DirectCall::Slot::Object: {
        const Value* object = Machine::ProxyAt(L, i + 1);
        if (!object || !object->Is(Kind::Object) ||
            ValueAccess::RecordedClass(*object) != plan.classes[i] || !object->GetObject()) {
          return std::nullopt;
        }
        pointers[i] = object;
        break;
      }
      case DirectCall::Slot::Number:
        if (lua_type(L, i + 1) != LUA_TNUMBER) return std::nullopt;
        pointers[i] = &values[i].emplace(lua_tonumber(L, i + 1));
        break;
      case DirectCall::Slot::Bool:
        if (lua_type(L, i + 1) != LUA_TBOOLEAN) return std::nullopt;
        pointers[i] = &values[i].emplace(lua_toboolean(L, i + 1) != 0);
        break;
    }
  }
  const Callable& overload = *plan.overload;
  const Value result = overload.signature->invoke(overload, ArgPointers(pointers, plan.count));
  // With nothing to return, PushResult is skipped; it is still needed when the signature returns
  // the receiver.
  if (!overload.signature->result && !overload.signature->returnsReceiver) return 0;
  return PushResult(machine, L, overload, result, plan.count > 0 ? pointers[0] : nullptr);
}

int CallMethod(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine, const Closure& closure) {
    // The direct attempt comes first because reading the arguments and choosing an overload are
    // the costly part. `arguments` must outlive PushResult, which compares the result with the
    // first of them.
    if (const auto results = CallDirectly(machine, L, closure.direct)) return *results;
    const Member& member = *static_cast<const Member*>(closure.data);
    const Arguments arguments(machine, L, &member);
    const Callable& overload = member.Choose(arguments.Pointers());
    return PushResult(machine, L, overload, overload.Invoke(arguments.Pointers()),
                      &arguments.At(0));
  });
}

// A method of an object and one number, called only through the wrapper that support.lua makes:
// that has checked that there are two arguments and the second is a number, which the JIT does for
// next to nothing. An object that the plan does not expect goes on to CallMethod, which explains.
int CallWithNumber(lua_State* L) {
  // This path does not go through Machine::Enter, so it fetches the closure from its upvalue
  // itself. It also does not test `setNumber`, since PushMembers makes this closure only for plans
  // that have one.
  const auto& closure = *static_cast<const Closure*>(lua_touserdata(L, lua_upvalueindex(1)));
  const DirectCall& plan = closure.direct;
  const Value* object = Machine::ProxyAt(L, 1);
  // A method that returns its receiver also goes to CallMethod, because the short path gives no
  // results.
  if (!object || !object->Is(Kind::Object) ||
      ValueAccess::RecordedClass(*object) != plan.classes[0] || plan.returnsReceiver) {
    return CallMethod(L);
  }
  Object* self = object->GetObject();
  if (!self) return CallMethod(L);
  try {
    plan.setNumber(*plan.overload, *self, lua_tonumber(L, 2));
    return 0;
  } catch (const std::exception& error) {
    Machine::PushError(L, error);
  }
  // The error is raised outside the catch block, when the exception has already been destroyed.
  return Machine::RaiseError(L);
}

int GetMember(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine, const Closure& closure) {
    const auto& member = *static_cast<const Member*>(closure.data);
    // The temporary Arguments lives until the end of the full expression, so the value that At
    // gives is still there while Get and Push run.
    machine.Push(L, member.Get(Arguments(machine, L, nullptr).At(0)));
    return 1;
  });
}

int SetMember(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine, const Closure& closure) {
    const auto& member = *static_cast<const Member*>(closure.data);
    const Arguments arguments(machine, L, &member);
    // Arguments hands out const values, but a record's field must be written into the proxy's own
    // value, so the const is taken off for the receiver. A missing second argument sets null.
    member.Set(const_cast<Value&>(arguments.At(0)), arguments.At(1));
    return 0;
  });
}

int CallNative(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine) {
    // The second upvalue is the function's proxy, in the order in which PushNativeFunction leaves
    // them.
    const auto function = Machine::ProxyAt(L, lua_upvalueindex(2))->As<Function>();
    List results;
    function.Call(detail::CopyArguments(Arguments(machine, L, nullptr).Pointers()), &results);
    return PushAll(machine, L, results);
  });
}

int Collect(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine) {
    // The proxy is emptied before Bury gets the old value, so a later look at this proxy finds
    // only an empty one.
    if (Value* value = Machine::ProxyAt(L, 1)) machine.Bury(std::exchange(*value, {}));
    return 0;
  });
}

int Print(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine) {
    machine.Push(L, machine.Read(L, 1).ToString());
    return 1;
  });
}

int Compare(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine) {
    lua_pushboolean(L, machine.Read(L, 1) == machine.Read(L, 2));
    return 1;
  });
}

// Runs when the shell's `load` is called, and builds the table of static members only then.
int LoadStatics(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine, const Closure& closure) {
    PushMembers(machine, L, *static_cast<const Class*>(closure.data), true);
    return 1;
  });
}

}  // namespace

// Leaves one table on the stack with the name, the enumerators and a `load` function. The members
// are not visited here, which keeps a class that no script uses cheap.
void PushClassShell(Machine& machine, lua_State* L, const Class& type) {
  lua_newtable(L);
  lua_pushstring(L, type.Name().c_str());
  lua_setfield(L, -2, "name");
  lua_createtable(L, 0, static_cast<int>(type.enumerators.size()));
  for (const auto& [name, number] : type.enumerators) {
    lua_pushinteger(L, number);
    lua_setfield(L, -2, name.c_str());
  }
  lua_setfield(L, -2, "enumerators");
  machine.PushClosure(L, LoadStatics, &type);
  lua_setfield(L, -2, "load");
}

void PushMembers(Machine& machine, lua_State* L, const Class& type, bool statics) {
  // An object's methods of one number also go into `numberMethods`, for support.lua to wrap.
  std::vector<std::pair<const Member*, DirectCall>> numberMethods;
  // Sets a function in whichever table is on top of the stack, so it serves both the outer table
  // and the group being filled. Only CallMethod gets a plan; getters and setters get an empty one.
  auto setFunction = [&](const char* name, lua_CFunction function, const Member* member) {
    const DirectCall plan = function == CallMethod ? PlanDirectCall(*member) : DirectCall();
    machine.PushClosure(L, function, member, plan);
    lua_setfield(L, -2, name);
    if (plan.setNumber && !statics) numberMethods.emplace_back(member, plan);
  };
  lua_newtable(L);
  lua_pushstring(L, type.Name().c_str());
  lua_setfield(L, -2, "name");
  setFunction("tostring", Print, nullptr);
  if (type.form == Class::Form::Record) setFunction("equal", Compare, nullptr);
  if (type.inlineSize == 0) setFunction("collect", Collect, nullptr);

  const auto members = type.AllMembers();
  auto addGroup = [&](const char* group, lua_CFunction function, bool methods) {
    lua_newtable(L);
    for (const Member* member : members) {
      if (member->scripted && member->isStatic == statics &&
          (member->role == Member::Role::Method) == methods) {
        setFunction(member->name.c_str(), function, member);
      }
    }
    // Enumerators go in after the methods, so one with the same name as a method replaces it.
    for (const auto& [name, number] : type.enumerators) {
      if (!methods) break;
      lua_pushinteger(L, number);
      lua_setfield(L, -2, name.c_str());
    }
    lua_setfield(L, -2, group);
  };
  addGroup("methods", CallMethod, true);
  // This must follow the "methods" group, which is what fills `numberMethods`. The same member and
  // plan are given to both closures, so CallWithNumber can pass a call on to CallMethod.
  lua_newtable(L);
  for (const auto& [member, plan] : numberMethods) {
    machine.PushClosure(L, CallWithNumber, member, plan);
    lua_setfield(L, -2, member->name.c_str());
  }
  lua_setfield(L, -2, "numberMethods");
  addGroup("getters", GetMember, false);
  addGroup("setters", SetMember, false);
}

// Replaces the function's proxy, on top of the stack, with a closure over it.
void PushNativeFunction(Machine& machine, lua_State* L) {
  // The plain closure is pushed above the proxy and then moved below it, which makes it the first
  // upvalue and the proxy the second.
  machine.PushPlainClosure(L);
  lua_insert(L, -2);
  lua_pushcclosure(L, CallNative, 2);
}

}  // namespace script
