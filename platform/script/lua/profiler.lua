-- Counts calls and processor time for each Lua function between start and stop.
local profiler = { samples = {} }

function profiler:start()
  local samples, current, since = self.samples, nil, os.clock()
  jit.off() -- compiled code runs no hooks
  jit.flush()
  debug.sethook(function(event)
    if current then current.seconds = current.seconds + os.clock() - since end
    local info = debug.getinfo(event == "call" and 2 or 3, "S")
    current = nil
    if info then
      local name = info.short_src .. ":" .. info.linedefined
      current = samples[name] or { name = name, calls = 0, seconds = 0 }
      samples[name] = current
      if event == "call" then current.calls = current.calls + 1 end
    end
    since = os.clock()
  end, "cr")
end

function profiler:stop()
  debug.sethook()
  jit.on()
end

function profiler:clear()
  for name in pairs(self.samples) do self.samples[name] = nil end
end

-- The samples, costliest first.
function profiler:report()
  local rows = {}
  for _, sample in pairs(self.samples) do rows[#rows + 1] = sample end
  table.sort(rows, function(a, b) return a.seconds > b.seconds end)
  return rows
end

return profiler
