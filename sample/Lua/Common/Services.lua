-- The device and outside services, as a game's settings screen would use them. On a desktop run
-- the outside services are stand-ins that reach nobody, so this shows the flow, not a network.
local Services = {}

local function Say(format, ...)
  print(string.format("[Sample] " .. format, ...))
end

-- Shows what the device says, signs in with the social network, tells the SDK who plays, and then
-- calls `done`.
function Services.Show(done)
  local N = Framework.NativeUtility
  N.CopyTextToClipboard("invite code 7F3A")
  Say("clipboard holds \"%s\"; up %.0f s; system %s, API level %s; launched by \"%s\"",
      N.GetTextFromClipboard(), N.GetSystemUptime() / 1000, N.GetOSVersion(),
      N.GetSystemVersion(), N.GetDeepLinkURL())
  Say("notifications are %s", N.IsNotificationsEnabled() and "on" or "off")

  local social = Game.FacebookComponent.Instance
  social:Login({"public_profile"}, function(succeeded, cancelled)
    if succeeded then
      Say("signed in to the social network as %s", social:GetUserID())
      -- The log server files the client's logs under the player, and asks for them by player.
      QuenMoor.CorVane.Core.CorVaneContext.Instance:OnGamePlayerLogin(social:GetUserID(),
        { Platform = "facebook", Environment = Game.GameSettings.enviromentName })
    else
      Say("not signed in%s", cancelled and " (cancelled)" or "")
    end
    done()
  end)
end

return Services
