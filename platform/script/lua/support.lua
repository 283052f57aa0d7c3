-- The half of the binding layer that is simpler, and under the JIT faster, in Lua.
local ffi = require("ffi")
local error, tostring, setmetatable, rawset = error, tostring, setmetatable, rawset
-- As upvalues that never change, which the JIT takes as constants rather than looking them up.
local type, select = type, select
local int64, uint64 = ffi.typeof("int64_t"), ffi.typeof("uint64_t")

local support = {
  proxies = setmetatable({}, { __mode = "v" }), -- one for each object, by its identity
  int64 = int64,
  uint64 = uint64,
}

function support.signOf(value)
  return ffi.istype(int64, value) and -1 or ffi.istype(uint64, value) and 1 or 0
end

function support.get(table, key) return table[key] end
function support.set(table, key, value) table[key] = value end
function support.newTable() return {} end
function support.globals() return _G end
function support.collect() collectgarbage() end
function support.require(name) return require(name) end
function support.doFile(name) return dofile(name) end
function support.doString(source, name) return assert(loadstring(source, "@" .. name))() end

function support.lookUp(name)
  local value = _G
  for part in name:gmatch("[^.]+") do
    if type(value) ~= "table" then return nil end
    value = value[part]
  end
  return value
end

local function noMember(class, key)
  error(class.name .. " has no member '" .. tostring(key) .. "'", 3)
end

-- A method of an object and one number, the commonest call of all: the checks that the JIT makes
-- here for next to nothing spare its C function two of its own.
local function numberMethod(direct, general)
  return function(self, number, ...)
    if type(number) == "number" and select("#", ...) == 0 then return direct(self, number) end
    return general(self, number, ...)
  end
end

function support.metatable(class)
  local methods, getters, setters = class.methods, class.getters, class.setters
  for name, direct in pairs(class.numberMethods) do
    methods[name] = numberMethod(direct, methods[name])
  end
  local metatable = {
    __metatable = class.name,
    __gc = class.collect,
    __eq = class.equal,
    __tostring = class.tostring,
    __index = function(self, key)
      local method = methods[key]
      if method then return method end
      local value = (getters[key] or noMember(class, key))(self)
      return value -- not a tail call, which would hide this frame from the error's position
    end,
    __newindex = function(self, key, value)
      (setters[key] or noMember(class, key))(self, value)
    end,
  }
  for _, operator in ipairs({ "__add", "__sub", "__mul", "__div", "__unm" }) do
    metatable[operator] = methods[operator]
  end
  return metatable
end

-- A class table holds its enumerators from the start and its other members from the first time a
-- script reads or writes a name that it does not hold: a game uses few of the classes, and making
-- the functions of every one would slow every start.
function support.classTable(shell)
  local class -- its members, once loaded
  local function load(self)
    if not class then
      class = shell.load()
      for key, method in pairs(class.methods) do
        if rawget(self, key) == nil then rawset(self, key, method) end
      end
    end
    return class
  end
  return setmetatable(shell.enumerators, {
    __tostring = function() return shell.name end,
    __index = function(self, key)
      local getters = load(self).getters
      local method = rawget(self, key)
      if method ~= nil then return method end
      if getters[key] then return getters[key]() end
    end,
    __newindex = function(self, key, value)
      local setters = load(self).setters
      if rawget(self, key) == nil and setters[key] then
        setters[key](nil, value)
      else
        rawset(self, key, value)
      end
    end,
  })
end

function support.openModule(name, open) package.loaded[name] = open(name) end

function support.setPrinter(write)
  function print(...)
    local parts = { ... }
    for i = 1, select("#", ...) do parts[i] = tostring(parts[i]) end
    write(table.concat(parts, "\t"))
  end
end

-- Scripts come from `read` alone, never from the search paths of the machine.
function support.setLoader(read)
  local function compile(name)
    local source = read(name)
    if not source then return nil, "no script '" .. name .. "'" end
    return assert(loadstring(source, "@" .. name:gsub("%.lua$", "") .. ".lua"))
  end
  local function search(module)
    local chunk, problem = compile((module:gsub("%.", "/")))
    return chunk or "\n\t" .. problem
  end
  local loaders = package.loaders
  for i = #loaders, 2, -1 do loaders[i] = nil end
  loaders[2] = search
  loadfile = compile
  function dofile(name) return assert(compile(name))() end
end

function support.preload(name, source)
  package.preload[name] = function() return support.doString(source, name) end
end

return support
