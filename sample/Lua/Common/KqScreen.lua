-- The sample's screen of the kq display library: a stage and a tree of sprites built through the
-- library's facade, laid out by its rectangle operations and set moving by chains of tweens; a
-- badge from a template that its catalogue loads, the prize table from the configuration, a
-- button heard as a kq event and a swipe heard from the touch gestures.
local KqScreen = {}

local Widgets = require("Common.Widgets")
local cjson = require("cjson")

local U = kq.ulib.UtilToLua
local V2 = Engine.Vector2.New
local kInk, kPaper, kAccent, kMuted, kWell =
  Widgets.kInk, Widgets.kPaper, Widgets.kAccent, Widgets.kMuted, Widgets.kWell

local kLayer = 20  -- over the sample's other screens, which draw at 10
local kCardColors = { "#e4572e", "#29335c", "#17bebb" }

local screen

local function Say(text)
  print("[Sample] kq: " .. text)
end

-- A sprite on a new object with a picture, under the sprite `parent`, of the size given.
local function Box(name, parent, width, height, color, sprite)
  local object = Engine.SceneObject.New(name)
  local image = object:AddComponent(Engine.Image)
  image.color = color
  if sprite then
    image.sprite = sprite
    if sprite.border.x > 0 then image.type = Engine.ImageType.Sliced end
  end
  local node = kq.ulib.Sprite3D.New(object)
  parent:AddChild(node)
  object:GetRectTransform():SetSize(width, height)
  return node, object
end

-- The packaged prize table, read through the configuration loader: "Bronze 100 · Silver 250".
local function ShowPrizes(label)
  local loader = Game.ConfigFileLoader.Instance
  local manifest = loader and loader.OriginConfigDict.config_md5
  if not manifest then
    label.text = "No configuration tables."
    return
  end
  loader:InitializeParams("", manifest, { "Prizes" }, 10)
  loader:LoadManifest(function(found)
    if not found then return Say("the configuration manifest is missing") end
    loader:LoadAllConfig(function(ok)
      Say(ok and "the prize table is read" or "the prize table could not be read")
    end, function(name, bytes)
      local parts = {}
      for _, prize in ipairs(cjson.decode(bytes)) do
        parts[#parts + 1] = string.format("%s %d", prize.name, prize.coins)
      end
      local line = table.concat(parts, " · ")
      if not Engine.IsNull(label) then label.text = name .. ": " .. line end
      Say(name .. ": " .. line)
    end)
  end)
end

-- The badge of the template in the bundle "kq", found through the library's own catalogue.
local function LoadBadge(root)
  U.InitManifest()
  local bundle = U.LoadBundleByName("kq")
  local template = bundle and bundle:LoadAsset("Badge")
  if not template then return Say("the badge's bundle is not in the catalogue") end
  local object = Engine.SceneObject.Instantiate(template, nil)
  object:GetComponentInChildren(Engine.Text).font = Engine.Font.GetDefault()
  local badge = kq.ulib.Sprite3D.New(object)
  root:AddChild(badge)
  object:GetRectTransform():AnchorTopCenter(0, 1110, 0, 0)
  Say("the badge came from bundle " .. bundle.name)
  return badge, object
end

-- Three cards rise into their row one after another; the last one's arrival is reported.
local function DealCards(root, pictures)
  local cards = {}
  for i, color in ipairs(kCardColors) do
    local card, object = Box("Card" .. i, root, 260, 340, kWell, pictures.rounded)
    object:GetComponent(Engine.Image).color = Engine.Color.New(1, 1, 1, 1)
    object:GetRectTransform():AnchorTopCenter((i - 2) * 300, 330, 0, 0)
    Widgets.Label(object:GetRectTransform(), tostring(i), 140, kPaper)
    kq.ulib.TweenToLua.New(card:Tween(object))
      :ColorSetTo(tonumber(color:sub(2), 16))
      :AlphaSetTo(0)
      :AnchoredSetBy(0, -160)
      :Sleep(150 * (i - 1))
      :BeginConcurrent()
        :AlphaTo(1, 450)
        :AnchoredBy(0, 160, 450, "BackOut")
      :EndConcurrent()
      :Callback(function()
        if i == #kCardColors then Say("the cards are dealt") end
      end)
    cards[i] = { sprite = card, object = object }
  end
  return cards
end

-- A coin that runs a curve below the cards for as long as the screen is shown.
local function RunCoin(root, pictures)
  local coin, object = Box("Coin", root, 90, 90, Engine.Color.New(0.95, 0.76, 0.3, 1),
    nil)
  object:GetComponent(Engine.Image).sprite = pictures.disc
  object:GetRectTransform():AnchorTopCenter(-400, 720, 0, 0)
  kq.ulib.TweenToLua.New(coin:Tween(object))
    :BeginLoop(0)
      :BeginAnchoredBy(2400, "SineInOut", true)
        :BezierAnchoredBy(260, 120)
        :BezierAnchoredBy(540, -120)
        :BezierAnchoredBy(800, 0)
      :EndAnchoredBy()
    :EndLoop()
end

-- A table for the touch bridge that hears every gesture and does nothing with it.
local function TouchHandlers()
  local handlers = {}
  for _, name in ipairs({ "onFingerDown", "onFingerUp", "onFingerTap", "onFingerHeldDown",
                          "onFingerHeldUp", "onFingerDrag", "onFingerSwipe", "onPinch" }) do
    handlers[name] = function() end
  end
  return handlers
end

-- Builds the screen in the library's own stage. `onBack` runs when its back button is pressed.
function KqScreen.Show(onBack)
  KqScreen.Hide()
  local pictures = Widgets.Pictures()
  local stage = U.GetStageExpand(kLayer, 1080, 1920)
  local events = Engine.SceneObject.New("KqEvents")
  events:AddComponent(Engine.EventSystem)

  local root, rootObject = Box("KqScreen", stage, 0, 0, kPaper)
  rootObject:GetRectTransform():StretchBoth(0, 0, 0, 0, 0, 0, 0, 0)
  local area = rootObject:GetRectTransform()
  Widgets.Label(area, "kq display", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1),
    V2(0, -150), V2(900, 120))
  local status = Widgets.Label(area, "Swipe across the screen.", 40, kMuted, nil, V2(0.5, 1),
    V2(0, -1000), V2(900, 80))
  local prizes = Widgets.Label(area, "Reading the prize table…", 40, kAccent, nil, V2(0.5, 1),
    V2(0, -1340), V2(900, 80))

  local cards = DealCards(root, pictures)
  RunCoin(root, pictures)
  local badge, badgeObject = LoadBadge(root)
  if badge then
    kq.ulib.TweenToLua.New(badge:Tween(badgeObject))
      :BeginLoop(0):ScaleTo(1.08, 1.08, nil, 700, "SineInOut", true):EndLoop()
  end
  ShowPrizes(prizes)

  -- A button's click reaches the script as the kq event "button_click" on its object.
  local spin = Widgets.MakeButton(area, pictures, "Spin the cards", -1500, kAccent)
  local spins = 0
  spin:AddClickListener(function()
    spins = spins + 1
    for i, card in ipairs(cards) do
      U.Tween(card.object):LocalRotateBy(nil, nil, 360, 500 + 100 * i, "CubicOut")
    end
    status.text = string.format("Spun %d time%s.", spins, spins == 1 and "" or "s")
    Say(status.text)
  end)
  local back = Widgets.MakeButton(area, pictures, "Back", -1680, kInk)
  back:AddClickListener(function()
    Say("back")
    if onBack then onBack() end
  end)

  -- A swipe shakes the row of cards the way it went. The bridge calls each of its functions, so
  -- the table has them all.
  local touches = TouchHandlers()
  Framework.TouchBridge.Instance:Initialize(touches)
  function touches.onFingerSwipe(_, _, delta)
    local way = delta.x < 0 and "left" or "right"
    for _, card in ipairs(cards) do
      U.Tween(card.object):AnchoredBy(delta.x < 0 and -40 or 40, nil, 200, "QuadraticOut")
        :AnchoredBy(delta.x < 0 and 40 or -40, nil, 300, "BounceOut")
    end
    if not Engine.IsNull(status) then status.text = "Swiped " .. way .. "." end
    Say("swiped " .. way)
  end

  events:GetComponent(Engine.EventSystem).firstSelectedGameObject = spin.sceneObject
  screen = { root = root, events = events }
  Say("shown")
  return screen
end

function KqScreen.Hide()
  if not screen then return end
  Framework.TouchBridge.Instance:Initialize(TouchHandlers())
  screen.root:Destroy()
  Engine.Object.Destroy(screen.events)
  screen = nil
end

return KqScreen
