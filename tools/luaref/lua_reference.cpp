#include "tools/luaref/lua_reference.h"

#include <algorithm>
#include <set>

#include "platform/engine/scene/looper.h"

namespace luaref {
namespace {

using base::Callable;
using base::Class;
using base::Member;
using base::TypeInfo;
using Shape = TypeInfo::Shape;
using Role = Member::Role;

constexpr const char* kHeader =
    "---@meta\n"
    "-- Written by luaref from the class descriptions. Do not edit: rebuild the target\n"
    "-- lua-reference instead.\n";

// What the Lua state itself adds beside the classes, so that it is there in any host.
constexpr const char* kStateFunctions =
    "\n"
    "--- Whether the value is nil or an object that has been destroyed.\n"
    "---@param value any\n"
    "---@return boolean\n"
    "function Engine.IsNull(value) end\n";

// A namespace's classes share its file; classes outside any share one file of their own.
std::string FileOf(const std::string& name, const std::set<std::string>& names) {
  const std::string root = name.substr(0, name.find('.'));
  return names.contains(root) ? "Globals.lua" : root + ".lua";
}

// The tables between a root and its classes that no class stands for, such as `kq.ulib` when
// nothing is called so.
std::vector<std::string> Namespaces(const std::vector<const Class*>& classes) {
  std::set<std::string> names;
  std::set<std::string> taken;
  for (const Class* type : classes) taken.insert(type->Name());
  for (const Class* type : classes) {
    const std::string& name = type->Name();
    for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
      if (!taken.contains(name.substr(0, dot))) names.insert(name.substr(0, dot));
    }
  }
  return {names.begin(), names.end()};
}

// Writes the annotations of one registry's classes.
class Writer {
 public:
  explicit Writer(const base::Registry& types) : _types(types) {}

  // A class that scripts reach by its name in this registry.
  bool IsListed(const Class& type) const {
    return type.described && _types.Find(type.Name()) == &type;
  }

  // The class that scripts know a value of this type by: its own, or for an object the nearest
  // listed base, since a script sees an object as its most derived described class. Null when
  // there is none.
  const Class* Named(const TypeInfo& info) const {
    for (const Class* type = &info.type(); type; type = type->base) {
      if (IsListed(*type)) return type;
      if (info.shape != Shape::Object) break;
    }
    return nullptr;
  }

  // Lua's name for a type. What scripts cannot name is the nearest plain Lua type.
  std::string LuaType(const TypeInfo& info) const {
    switch (info.shape) {
      case Shape::Any:
        return "any";
      case Shape::Bool:
        return "boolean";
      case Shape::Integer:
        return "integer";
      case Shape::Real:
        return "number";
      case Shape::Text:
      case Shape::Bytes:
        return "string";
      case Shape::List:
        return LuaType(*info.element) + "[]";
      case Shape::Map:
        return "table<string, " + LuaType(*info.element) + ">";
      case Shape::Function:
        return "function";
      case Shape::Table:
      case Shape::Class:
        return "table";
      case Shape::Enum:
      case Shape::Record:
      case Shape::Object: {
        if (const Class* type = Named(info)) return type->Name();
        return info.shape == Shape::Enum     ? "integer"
               : info.shape == Shape::Record ? "table"
                                             : "any";
      }
    }
    return "any";
  }

  std::string Optional(const TypeInfo& info) const {
    const std::string name = LuaType(info);
    return info.nullable && name != "any" ? name + "?" : name;
  }

  // Scripts may leave out a parameter that takes nil or has a default.
  struct Parameter {
    std::string name;
    std::string type;
    bool optional;
  };

  // A parameter that the description does not name is `arg` and its place, from 1.
  std::vector<Parameter> ParametersOf(const Callable& overload, bool dropSelf) const {
    const auto& signature = *overload.signature;
    const size_t count = signature.parameters.size();
    const size_t defaults = overload.defaults ? overload.defaults->size() : 0;
    const base::ParameterName* names = overload.names ? overload.names->data() : nullptr;
    std::vector<Parameter> parameters;
    for (size_t i = dropSelf ? 1 : 0; i < count; ++i) {
      const TypeInfo& info = *signature.parameters[i];
      const bool optional = info.nullable || i + defaults >= count;
      const size_t place = parameters.size();
      if (names && !names[place].type.empty()) {
        parameters.push_back({names[place].name, names[place].type, optional});
      } else {
        parameters.push_back({names ? names[place].name : "arg" + std::to_string(place + 1),
                              LuaType(info), optional});
      }
    }
    if (signature.variadic) {
      const bool described = names && overload.names->size() > parameters.size();
      const std::string type = described ? overload.names->back().type : "";
      parameters.push_back({"...", type.empty() ? "any" : type, false});
    }
    return parameters;
  }

  std::vector<std::string> ResultsOf(const Callable& overload) const {
    const auto& signature = *overload.signature;
    if (signature.returnsReceiver) return {"self"};
    if (!signature.result) return {};
    if (!signature.severalResults) return {Optional(*signature.result)};
    std::vector<std::string> results;
    for (const TypeInfo* each : signature.result->results) results.push_back(Optional(*each));
    if (results.empty()) results.push_back("any");
    return results;
  }

  // `fun(arg1: number, arg2?: string): boolean`, for an overload past the first. A method's names
  // its receiver first, as the language server expects of an overload that `:` calls.
  std::string FunctionType(const Callable& overload, const Class* receiver) const {
    std::string text = receiver ? "fun(self: " + receiver->Name() : "fun(";
    const bool dropSelf = receiver != nullptr;
    for (const Parameter& parameter : ParametersOf(overload, dropSelf)) {
      if (text.back() != '(') text += ", ";
      text += parameter.name + (parameter.optional ? "?" : "") + ": " + parameter.type;
    }
    text += ")";
    const auto results = ResultsOf(overload);
    for (size_t i = 0; i < results.size(); ++i) text += (i == 0 ? ": " : ", ") + results[i];
    return text;
  }

  bool IsOperator(const Member& member) const {
    static const std::set<std::string> kOperators = {"__add", "__sub", "__mul", "__div", "__unm"};
    return member.role == Role::Method && !member.isStatic && kOperators.contains(member.name);
  }

  // `---@operator mul(number): Engine.Vector3`. An overload with the record on the right has no
  // such line, since the language server reads only the left operand's class.
  void WriteOperators(std::string& out, const Class& type, const Member& member) const {
    const std::string op = member.name.substr(2);
    for (const Callable& overload : member.overloads) {
      const auto& parameters = overload.signature->parameters;
      if (parameters.empty() || parameters[0]->type == nullptr || &parameters[0]->type() != &type)
        continue;
      const auto results = ResultsOf(overload);
      const std::string result = results.empty() ? "nil" : results[0];
      if (op == "unm") {
        out += "---@operator unm: " + result + "\n";
      } else if (parameters.size() >= 2) {
        out.append("---@operator ").append(op).append("(").append(LuaType(*parameters[1]));
        out.append("): ").append(result).append("\n");
      }
    }
  }

  void WriteField(std::string& out, const Member& member) const {
    std::string notes;
    if (member.isStatic && member.owner->form != Class::Form::Statics) notes = "of the class";
    if (!member.setter) notes += notes.empty() ? "read-only" : ", read-only";
    if (!member.doc.empty()) notes += (notes.empty() ? "" : "; ") + member.doc;
    // A callback's type is the `fun(...)` that it is called with, when that is described.
    const std::string type = member.callback.value_or("");
    const bool nullable = member.Type().nullable;
    out += "---@field " + member.name + " " +
           (type.empty() ? Optional(member.Type())
            : nullable   ? "(" + type + ")?"
                         : type);
    if (!notes.empty()) out += " " + notes;
    out += "\n";
  }

  void WriteFunction(std::string& out, const Class& type, const Member& member) const {
    const bool method = !member.isStatic;
    const Callable& first = member.overloads.front();
    out += "\n";
    if (!member.doc.empty()) out += "--- " + member.doc + "\n";
    const auto parameters = ParametersOf(first, method);
    for (const Parameter& parameter : parameters) {
      out += "---@param " + parameter.name + (parameter.optional ? "?" : "") + " " +
             parameter.type + "\n";
    }
    for (const std::string& result : ResultsOf(first)) out += "---@return " + result + "\n";
    for (size_t i = 1; i < member.overloads.size(); ++i) {
      out += "---@overload " + FunctionType(member.overloads[i], method ? &type : nullptr) + "\n";
    }
    std::string names;
    for (const Parameter& parameter : parameters) {
      names += (names.empty() ? "" : ", ") + parameter.name;
    }
    out += "function " + type.Name() + (method ? ":" : ".") + member.name + "(" + names + ") end\n";
  }

  void WriteEnum(std::string& out, const Class& type) const {
    out += "\n";
    if (!type.doc.empty()) out += "--- " + type.doc + "\n";
    out += "---@enum " + type.Name() + "\n" + type.Name() + " = {\n";
    for (const auto& [name, value] : type.enumerators) {
      out += "  " + name + " = " + std::to_string(value) + ",\n";
    }
    out += "}\n";
  }

  void WriteClass(std::string& out, const Class& type) const {
    if (type.form == Class::Form::Enum) return WriteEnum(out, type);
    std::vector<const Member*> fields;
    std::vector<const Member*> functions;
    std::vector<const Member*> operators;
    // Inherited members come from the base class's own annotation.
    for (const auto& member : type.members) {
      if (!member->scripted) continue;
      if (IsOperator(*member)) {
        operators.push_back(member.get());
      } else {
        (member->role == Role::Method ? functions : fields).push_back(member.get());
      }
    }
    out += "\n";
    if (!type.doc.empty()) out += "--- " + type.doc + "\n";
    out += "---@class " + type.Name();
    if (type.base && IsListed(*type.base)) out += " : " + type.base->Name();
    out += "\n";
    for (const Member* member : fields) WriteField(out, *member);
    for (const Member* member : operators) WriteOperators(out, type, *member);
    out += type.Name() + " = {}\n";
    for (const Member* member : functions) WriteFunction(out, type, *member);
  }

 private:
  const base::Registry& _types;
};

// Gathers the types of the members of listed classes that are not listed themselves.
class TypeWalk {
 public:
  TypeWalk(const Writer& writer, std::vector<std::string>& faults)
      : _writer(writer), _faults(faults) {}

  void Member(const base::Member& member) {
    _member = &member;
    for (const Callable& overload : member.overloads) Signature(overload, !member.isStatic);
    if (member.getter) Signature(*member.getter, !member.isStatic);
    if (member.setter) Signature(*member.setter, !member.isStatic);
  }

 private:
  void Signature(const Callable& callable, bool hasReceiver) {
    const auto& signature = *callable.signature;
    for (size_t i = hasReceiver ? 1 : 0; i < signature.parameters.size(); ++i) {
      Type(*signature.parameters[i]);
    }
    if (signature.result) Type(*signature.result);
  }

  void Type(const TypeInfo& info) {
    for (const TypeInfo* each : info.results) Type(*each);
    if (info.element) Type(*info.element);
    if (info.shape != Shape::Enum && info.shape != Shape::Record && info.shape != Shape::Object)
      return;
    if (_writer.Named(info)) return;
    std::string fault = _member->FullName() + ": " + info.type().Name();
    if (std::ranges::find(_faults, fault) == _faults.end()) _faults.push_back(std::move(fault));
  }

  const Writer& _writer;
  std::vector<std::string>& _faults;
  const base::Member* _member = nullptr;
};

}  // namespace

NameCount CountNames(const base::Registry& types) {
  const Writer writer(types);
  NameCount count;
  for (const Class* type : types.Classes()) {
    if (!writer.IsListed(*type) || type->form == Class::Form::Enum) continue;
    for (const auto& member : type->members) {
      // An operator's operands go unnamed in the reference.
      if (!member->scripted || writer.IsOperator(*member)) continue;
      if (member->role != Role::Method) {
        if (member->Type().shape != Shape::Function) continue;
        ++count.total;
        if (member->callback) {
          ++count.named;
        } else {
          count.unnamed.push_back(member->FullName());
        }
        continue;
      }
      for (const Callable& overload : member->overloads) {
        size_t parameters = overload.signature->parameters.size();
        if (!member->isStatic && parameters > 0) --parameters;
        count.total += parameters;
        if (overload.names) {
          count.named += parameters;
        } else if (parameters > 0) {
          count.unnamed.push_back(member->FullName());
        }
      }
    }
  }
  return count;
}

std::vector<std::string> UndescribedTypes(const base::Registry& types) {
  const Writer writer(types);
  std::vector<std::string> faults;
  TypeWalk walk(writer, faults);
  for (const Class* type : types.Classes()) {
    if (!writer.IsListed(*type)) continue;
    for (const auto& member : type->members) {
      if (member->scripted) walk.Member(*member);
    }
  }
  return faults;
}

std::map<std::string, std::string> WriteLuaReference(const base::Registry& types) {
  if (const auto undescribed = UndescribedTypes(types); !undescribed.empty()) {
    std::string text = "scripts cannot name the type of";
    for (const std::string& fault : undescribed) text += "\n  " + fault;
    throw base::Error(text);
  }
  const Writer writer(types);
  std::set<std::string> names;
  for (const Class* type : types.Classes()) {
    if (writer.IsListed(*type)) names.insert(type->Name());
  }
  std::map<std::string, std::vector<const Class*>> byFile;
  for (const Class* type : types.Classes()) {
    if (writer.IsListed(*type)) byFile[FileOf(type->Name(), names)].push_back(type);
  }
  std::map<std::string, std::string> files;
  for (auto& [file, classes] : byFile) {
    // By name, so that an outer class comes before the classes inside it.
    std::ranges::sort(classes, {}, &Class::Name);
    std::string out = kHeader;
    const auto namespaces = Namespaces(classes);
    if (!namespaces.empty()) out += "\n";
    for (const std::string& name : namespaces) out += name + " = {}\n";
    for (const Class* type : classes) writer.WriteClass(out, *type);
    if (file == "Engine.lua") {
      out += kStateFunctions;
      out += engine::Looper::WaitingReference();
    }
    files[file] = std::move(out);
  }
  return files;
}

}  // namespace luaref
