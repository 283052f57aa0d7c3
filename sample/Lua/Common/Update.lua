-- The hot update: ask the server which content is the newest, and when it is not ours, fetch the
-- changed bundles from the CDN and have the game restart on them.
--
-- Update.Run(done, report) calls done(outcome, detail) once, with outcome "current", "restarting"
-- (detail: the new sign) or "failed" (detail: what went wrong). On the way it calls
-- report(status, detail, fraction) with what a start screen shows.
local Server = require("Common.Server")

local Update = {}

-- The server's "version.txt" holds the lines that pack printed: configSign=... and so on.
local function ReadSigns(text)
  local signs = {}
  for key, value in text:gmatch("(%w+)=(%w+)") do
    signs[key] = value
  end
  return signs
end

local function FetchSigns()
  local request = Engine.WebRequest.Get(Server.address .. "/version.txt")
  Engine.WaitFor(request:Send())
  if request.isNetworkError or request.isHttpError then
    return nil, "the server did not answer: " .. request.error
  end
  local signs = ReadSigns(request.bytes)
  if not signs.configSign then return nil, "the server's version.txt names no configSign" end
  return signs
end

-- The patch manager answers through callbacks; this turns one into a wait.
local function Await(start)
  local results
  start(function(...) results = { ... } end)
  while not results do Engine.WaitFrame() end
  return unpack(results)
end

local function Size(bytes)
  if bytes < 1024 then return string.format("%d bytes", bytes) end
  if bytes < 1024 * 1024 then return string.format("%.1f KB", bytes / 1024) end
  return string.format("%.1f MB", bytes / (1024 * 1024))
end

local function Run(done, report)
  report("Looking for new content…", nil, 0)
  local signs, problem = FetchSigns()
  if not signs then return done("failed", problem) end

  local patches = Framework.PatchManager.Instance
  -- The manager adds "AssetBundles/Android/" to the root itself.
  if not patches:InitializeParams(Server.address, signs.configSign, signs.remoteConfigSign or "", false,
                                  false) then
    return done("current")
  end

  local found, totalBytes = Await(function(callback) patches:LoadPatchManifest(callback) end)
  if not found then return done("failed", "the newest manifest could not be read") end
  print(string.format("[Sample] content %s: %d bytes to fetch", signs.configSign, totalBytes))
  report("Fetching new content…", Size(0) .. " of " .. Size(totalBytes), 0)

  local lastTenth = -1
  local updated = Await(function(callback)
    patches:UpdatePatch(callback, function(progress, loaded, total)
      report("Fetching new content…", Size(loaded) .. " of " .. Size(total), progress)
      local tenth = math.floor(progress * 10)
      if tenth ~= lastTenth then
        lastTenth = tenth
        print(string.format("[Sample] fetched %d of %d bytes", loaded, total))
      end
    end)
  end)
  if not updated then return done("failed", "a bundle could not be fetched") end
  done("restarting", signs.configSign)
end

function Update.Run(done, report)
  report = report or function() end
  if not Server.address then return done("failed", "no server address") end
  Engine.Start(Run, done, report)
end

return Update
