// The C functions through which scripts reach described members.
#include "platform/script/machine.h"

namespace script {
namespace {

// The arguments of a call. A proxy's value is used where it lies, so a record changes in place.
class Arguments {
 public:
  Arguments(Machine& machine, lua_State* L, const Member* member) : _count(lua_gettop(L)) {
    if (_count > kFew) {
      _manyValues.resize(_count);
      _manyPointers.resize(_count);
      _pointers = _manyPointers.data();
    }
    for (int i = 0; i < _count; ++i) {
      if (lua_type(L, i + 1) == LUA_TUSERDATA && (_pointers[i] = Machine::ProxyAt(L, i + 1)))
        continue;
      try {
        _pointers[i] = _count > kFew ? &(_manyValues[i] = machine.Read(L, i + 1))
                                     : &_fewValues[i].emplace(machine.Read(L, i + 1));
      } catch (const TypeError& error) {
        if (!member) throw;
        throw TypeError(member->FullName() + ": argument " + std::to_string(i + member->isStatic) +
                        ": " + error.what());
      }
    }
  }

  ArgPointers Pointers() const { return {_pointers, static_cast<size_t>(_count)}; }
  const Value& At(int index) const {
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

const Member& BoundMember(lua_State* L) {
  return *static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(2)));
}

int PushAll(Machine& machine, lua_State* L, const List& results) {
  luaL_checkstack(L, static_cast<int>(results.size()) + 1, "too many results");
  for (const Value& result : results) machine.Push(L, result);
  return static_cast<int>(results.size());
}

int CallMethod(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine) {
    const Member& member = BoundMember(L);
    const Arguments arguments(machine, L, &member);
    const Callable& overload = member.Choose(arguments.Pointers());
    const Value result = overload.Invoke(arguments.Pointers());
    if (!overload.signature->result) return 0;
    if (overload.signature->severalResults) return PushAll(machine, L, result.AsList());
    if (result.Is(Kind::Object) && result == arguments.At(0)) {
      lua_settop(L, 1);  // a chained call
    } else {
      machine.Push(L, result);
    }
    return 1;
  });
}

int GetMember(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine) {
    machine.Push(L, BoundMember(L).Get(Arguments(machine, L, nullptr).At(0)));
    return 1;
  });
}

int SetMember(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine) {
    const Arguments arguments(machine, L, &BoundMember(L));
    BoundMember(L).Set(const_cast<Value&>(arguments.At(0)), arguments.At(1));
    return 0;
  });
}

int CallNative(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine) {
    const auto function = Machine::ProxyAt(L, lua_upvalueindex(2))->As<Function>();
    List results;
    function.Call(detail::CopyArguments(Arguments(machine, L, nullptr).Pointers()), &results);
    return PushAll(machine, L, results);
  });
}

int Collect(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine) {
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

}  // namespace

void PushMembers(Machine& machine, lua_State* L, const Class& type, bool statics) {
  auto setFunction = [&](const char* name, lua_CFunction function, const Member* member) {
    machine.PushClosure(L, function, member);
    lua_setfield(L, -2, name);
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
    for (const auto& [name, number] : type.enumerators) {
      if (!methods) break;
      lua_pushinteger(L, number);
      lua_setfield(L, -2, name.c_str());
    }
    lua_setfield(L, -2, group);
  };
  addGroup("methods", CallMethod, true);
  addGroup("getters", GetMember, false);
  addGroup("setters", SetMember, false);
}

// Replaces the function's proxy, on top of the stack, with a closure over it.
void PushNativeFunction(Machine& machine, lua_State* L) {
  lua_pushlightuserdata(L, &machine);
  lua_insert(L, -2);
  lua_pushcclosure(L, CallNative, 2);
}

}  // namespace script
