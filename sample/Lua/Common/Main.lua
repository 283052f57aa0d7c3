-- The sample's entry. The client runs this file, then calls Main; a restart runs both again on the
-- same Lua state, after DestroyGame.
local Content = require("Common.Content")
local Controls = require("Common.Controls")
local Echo = require("Common.Echo")
local Services = require("Common.Services")
local Update = require("Common.Update")

local function Say(format, ...)
  print(string.format("[Sample] " .. format, ...))
end

-- Looks for newer content, and restarts on it or ends the tour.
local function RunUpdate()
  Update.Run(function(outcome, detail)
    if outcome == "restarting" then
      Say("content %s is in place; restarting on it", detail)
      Game.GameManager.Instance:RestartGame()
      return
    end
    -- A game would go on here with the content it has, and try again at its next start; the
    -- sample's tour ends.
    if outcome == "current" then
      Say("the content is the newest; the tour is over")
    else
      Say("no update this time: %s", detail)
    end
    -- Someone trying the controls ends the program with their quit button.
    if Controls.InUse() then
      Say("the controls screen stays until its quit button")
    else
      Engine.Application.Quit(0)
    end
  end)
end

function Main()
  Say("build %s (%s), content version %d", Game.GameSettings.GetFullVersion(),
      Game.GameSettings.enviromentName, Content.version)
  Say("%s on %s, %s", Game.DeviceInfo.GetDeviceModel(), Game.DeviceInfo.GetOperatingSystem(),
      Game.DeviceInfo.IsNetworkEnabled() and "online" or "offline")
  Say(Content.greeting)
  Controls.Show(function() Engine.Application.Quit(0) end)
  Services.Show(function()
    Echo.Run(function(outcome, detail)
      Say("game server: %s (%s)", outcome, detail)
    end, RunUpdate)
  end)
end

-- Before a restart: forget the modules, so that the new content's files are read.
function DestroyGame()
  Say("leaving content version %d", Content.version)
  Controls.Hide()
  for name in pairs(package.loaded) do
    if name:find("^Common%.") then package.loaded[name] = nil end
  end
end

function OnApplicationPause(paused)
  Say(paused and "paused" or "resumed")
end

function OnApplicationQuit()
  Say("goodbye")
end
