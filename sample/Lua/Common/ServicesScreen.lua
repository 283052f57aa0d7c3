-- The sample's services screen, as a game's settings screen would use the device and the outside
-- services: a rewarded ad, a reminder, the clipboard, signing in with the social network, and a
-- screenshot shared through the object store. Each button's result is shown beside it. On a
-- desktop run the outside services are stand-ins that reach nobody; the object store is
-- dev-server's when ./run gives its settings.
local ServicesScreen = {}

local Widgets = require("Common.Widgets")

local V2 = Engine.Vector2.New
local kInk, kAccent, kMuted = Widgets.kInk, Widgets.kAccent, Widgets.kMuted

local kRowTop, kRowStep = -290, 172
local kInviteCode = "invite code 7F3A"

-- Coins from watched ads. A restart on new content loads this module again, so the count lives in
-- a global. The ad component calls only the latest table, so each reward is counted once, however
-- often the scripts have started.
SampleAdCoins = SampleAdCoins or 0

local screen
local shares = 0

local function Say(text)
  print("[Sample] services: " .. text)
end

-- A button on the left of row `row` (from 1) and the label on its right that shows its result.
local function Row(area, pictures, row, text, color, onPress)
  local y = kRowTop - (row - 1) * kRowStep
  local button = Widgets.MakeButton(area, pictures, text, y, color, -200, 360)
  local result = Widgets.Label(area, "", 36, kMuted, Engine.TextAnchor.MiddleLeft, V2(0.5, 1),
    V2(195, y), V2(390, 150))
  result.horizontalOverflow = Engine.HorizontalWrapMode.Wrap
  -- Answers can come after the screen has gone; they are still logged.
  local function Show(line)
    if not Engine.IsNull(result) then result.text = line end
    Say(text .. ": " .. line)
  end
  button.onClick:AddListener(function() onPress(Show) end)
  return button, Show
end

-- The ad service's answers, called as methods of this table. The table is handed in again at each
-- start; the component calls the latest one only.
local function AdHandlers(showLoad, showWatch, showCoins)
  local handlers = {}
  function handlers:onSDKInitializeEnd() showLoad("The ad service is ready.") end
  function handlers:onRewardedAdLoaded(_, info)
    showLoad("An ad from " .. info.network .. " is ready.")
  end
  function handlers:onRewardedAdLoadFailed(_, code) showLoad("No ad to show (" .. code .. ").") end
  function handlers:onRewardedAdDisplayed() showWatch("Watching...") end
  function handlers:onRewardedAdFailedToDisplay(_, code)
    showWatch("Not shown (" .. code .. ").")
  end
  function handlers:onRewardedAdReceivedReward(_, amount)
    SampleAdCoins = SampleAdCoins + amount
    showCoins()
    showWatch(string.format("Rewarded %d coin%s.", amount, amount == 1 and "" or "s"))
  end
  function handlers:onRewardedAdHidden() showLoad("Load another one to watch again.") end
  return handlers
end

local function LoadAd(ads, show)
  if not ads then return show("No ads on this channel.") end
  show("Loading...")
  ads:LoadRewardedAd()
end

local function WatchAd(ads, show)
  if not ads then return show("No ads on this channel.") end
  if not ads:IsRewardedAdReady() then return show("Load an ad first.") end
  ads:ShowRewardedVideo("settings")
end

local function Remind(show)
  local reminders = Framework.LocalNotificationComponent.Instance
  reminders:AddNotification("comeBack", "Your dice are waiting",
    "Come back for today's free throw.", 60, Engine.Color.New(0.2, 0.45, 0.9, 1), '{"gift":"daily"}')
  show(Framework.NativeUtility.IsNotificationsEnabled() and
    "A reminder goes out in 1 min once the game is away." or
    "Set for 1 min, but notifications are off.")
end

local function SignIn(show)
  local social = Game.FacebookComponent.Instance
  show("Signing in...")
  social:Login({ "public_profile" }, function(succeeded, cancelled)
    if succeeded then
      show("Signed in as " .. social:GetUserID() .. ".")
    else
      show(cancelled and "Sign-in cancelled." or "Sign-in failed.")
    end
  end)
end

-- The screen as it is drawn, at half its size, as a JPEG in the store under a new key.
local function Share(show)
  local storage = require("Common.Server").storage
  if not storage then return show("No object store is set up.") end
  show("Taking a screenshot...")
  local processor = Game.ScreenshotProcessor.New()
  local width, height = Engine.Screen.width, Engine.Screen.height
  processor:CaptureScreenshot(Engine.Rect.New(0, 0, width, height), nil, function(shot)
    if not shot then return show("The screen could not be read.") end
    local picture = processor:ScaleTexture(V2(math.floor(width / 2), math.floor(height / 2)))
    shares = shares + 1
    local key = string.format("shots/%s-%d.jpg", os.date("!%H%M%S"), shares)
    local uploader = Game.CosUploader.New()
    uploader:SetConfig(storage.appID, storage.region)
    uploader:SetCredential(storage.keyId, storage.secret, os.time() - 60, os.time() + 3600,
      storage.token)
    uploader:UploadTexture(storage.bucket, key, picture,
      function(part) show(string.format("Uploading %d%%...", math.floor(part * 100))) end,
      function(succeeded)
        show(succeeded and "Shared as " .. key .. "." or "The upload failed.")
      end)
  end)
end

-- Builds the screen over whatever else is shown. `onBack` runs when its back button is pressed.
function ServicesScreen.Show(onBack)
  ServicesScreen.Hide()
  local pictures = Widgets.Pictures()
  local root, area, events = Widgets.Screen("Services", pictures, 1680)
  Widgets.Label(area, "Services", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1),
    V2(0, -110), V2(760, 120))
  local coins = Widgets.Label(area, "", 44, kAccent, Engine.TextAnchor.MiddleRight, V2(0.5, 1),
    V2(0, -110), V2(760, 120))
  local function ShowCoins()
    if Engine.IsNull(coins) then return end
    coins.text = string.format("%d coin%s", SampleAdCoins, SampleAdCoins == 1 and "" or "s")
  end
  ShowCoins()

  local ads = Game.MAXComponent.Instance
  local load, showLoad = Row(area, pictures, 1, "Load ad", kAccent,
    function(show) LoadAd(ads, show) end)
  local _, showWatch = Row(area, pictures, 2, "Watch ad", kAccent,
    function(show) WatchAd(ads, show) end)
  if ads then
    ads:Initialize(AdHandlers(showLoad, showWatch, ShowCoins), "sample-rewarded",
      "sample-interstitial")
  end
  Row(area, pictures, 3, "Remind me", kAccent, Remind)
  Row(area, pictures, 4, "Copy code", kAccent, function(show)
    Framework.NativeUtility.CopyTextToClipboard(kInviteCode)
    show("Copied \"" .. kInviteCode .. "\".")
  end)
  Row(area, pictures, 5, "Paste", kAccent, function(show)
    show("The clipboard holds \"" .. Framework.NativeUtility.GetTextFromClipboard() .. "\".")
  end)
  Row(area, pictures, 6, "Sign in", kAccent, SignIn)
  Row(area, pictures, 7, "Share", kAccent, Share)

  local back = Widgets.MakeButton(area, pictures, "Back", kRowTop - 7 * kRowStep - 36, kInk)
  back.onClick:AddListener(function()
    Say("back")
    if onBack then onBack() end
  end)
  events.firstSelectedGameObject = load.sceneObject
  screen = { root = root }
  return screen
end

function ServicesScreen.Hide()
  if screen then Engine.Object.Destroy(screen.root) end
  screen = nil
end

return ServicesScreen
