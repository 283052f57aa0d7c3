-- The sample's entry. The client runs this file, then calls Main; a restart runs both again on the
-- same Lua state, after DestroyGame.
local Content = require("Common.Content")
local Controls = require("Common.Controls")
local Echo = require("Common.Echo")
local Services = require("Common.Services")
local StartScreen = require("Common.StartScreen")
local Update = require("Common.Update")

local function Say(format, ...)
  print(string.format("[Sample] " .. format, ...))
end

-- Looks for newer content, and restarts on it or ends the tour.
local function RunUpdate()
  Update.Run(function(outcome, detail)
    if outcome == "restarting" then
      Say("content %s is in place; restarting on it", detail)
      StartScreen.SetStatus("Restarting on the new content…", nil)
      StartScreen.SetProgress(1)
      Game.GameManager.Instance:RestartGame()
      return
    end
    -- A game would go on here with the content it has, and try again at its next start; the
    -- sample's tour ends.
    if outcome == "current" then
      Say("the content is the newest; the tour is over")
      StartScreen.SetStatus("Up to date", string.format("content version %d", Content.version))
      StartScreen.SetProgress(1)
    else
      Say("no update this time: %s", detail)
      StartScreen.SetStatus("No update this time", detail)
    end
    -- Someone at the window gets the controls screen, and ends the program with its quit button.
    if Controls.InUse() then
      Say("the controls screen stays until its quit button")
      StartScreen.Hide()
      Controls.Show(function() Engine.Application.Quit(0) end)
    else
      StartScreen.AfterEntrance(function() Engine.Application.Quit(0) end)
    end
  end, function(status, detail, fraction)
    StartScreen.SetStatus(status, detail)
    StartScreen.SetProgress(fraction)
  end)
end

function Main()
  StartScreen.Show(string.format("build %s · content version %d", Game.GameSettings.GetFullVersion(),
                                 Content.version),
                   string.format("%s · %s", Game.DeviceInfo.GetDeviceModel(),
                                 Game.DeviceInfo.IsNetworkEnabled() and "online" or "offline"))
  Say("build %s (%s), content version %d", Game.GameSettings.GetFullVersion(),
      Game.GameSettings.enviromentName, Content.version)
  Say("%s on %s, %s", Game.DeviceInfo.GetDeviceModel(), Game.DeviceInfo.GetOperatingSystem(),
      Game.DeviceInfo.IsNetworkEnabled() and "online" or "offline")
  Say(Content.greeting)
  StartScreen.SetStatus("Signing in…")
  Services.Show(function()
    StartScreen.SetStatus("Saying hello to the game server…")
    Echo.Run(function(outcome, detail)
      Say("game server: %s (%s)", outcome, detail)
    end, RunUpdate)
  end)
end

-- Before a restart: forget the modules, so that the new content's files are read.
function DestroyGame()
  Say("leaving content version %d", Content.version)
  Controls.Hide()
  StartScreen.Hide()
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
