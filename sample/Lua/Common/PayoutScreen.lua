-- The sample's payout screen: a win pays out in chips that burst from the table and fly to the
-- balance, a bonus fountains coins up out of the pile and collects them there, and the balance
-- rolls up to its new figure once the last one has arrived.
local PayoutScreen = {}

local Widgets = require("Common.Widgets")

local V2, V3 = Engine.Vector2.New, Engine.Vector3.New
local Color = Engine.Color.New
local Range = Game.RangeFloat.New
local kInk, kAccent, kMuted, kWell = Widgets.kInk, Widgets.kAccent, Widgets.kMuted, Widgets.kWell
local kChip = Color(0.85, 0.2, 0.25, 1)
local kGold = Color(0.95, 0.76, 0.3, 1)

local screen

-- Time 0 to 1 onto 0 to 1, starting with slope `from` and ending with slope `to`.
local function Curve(from, to)
  local K = Engine.Keyframe.New
  return Engine.Curve.New({ K(0, 0, from, from), K(1, 1, to, to) })
end

local function Say(status, text)
  status.text = text
  print("[Sample] payout: " .. text)
end

-- "6,250" for 6250.
local function Grouped(number)
  local text = tostring(number)
  while true do
    local grouped, count = text:gsub("^(%d+)(%d%d%d)", "%1,%2")
    text = grouped
    if count == 0 then return text end
  end
end

-- A chip seen from above: a disc with an inner ring and eight notches round its rim cut out.
local function ChipPicture(size)
  local radius = size / 2 - 1
  local texture = Widgets.Draw(size, function(x, y)
    local dx, dy = x - size / 2, y - size / 2
    local r = math.sqrt(dx * dx + dy * dy)
    if r > 0.82 * radius and (math.deg(math.atan2(dy, dx)) + 360) % 45 < 14 then return 0 end
    -- The ring is a line three pixels wide.
    local ring = math.max(0, 1 - math.abs(r - 0.64 * radius) / 1.5)
    return Widgets.Edge(r - radius) - ring
  end)
  return Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, size, size))
end

-- An inactive picture to copy; the animations make it active.
local function Template(parent, name, size, color, sprite)
  local image = Widgets.Picture(name, parent, V2(0.5, 0.5), V2(0, 0), V2(size, size),
    sprite, color)
  image.raycastTarget = false
  image.sceneObject:SetActive(false)
  return image.sceneObject
end

-- The balance: digit wheels behind a mask that hides the digits rolling in and out.
local function Balance(area, pictures)
  local well = Widgets.Picture("Balance", area, V2(0.5, 1), V2(0, -330), V2(560, 110),
    pictures.rounded, kWell)
  well.raycastTarget = false
  well.sceneObject:AddComponent(Engine.Mask)
  local object = Widgets.Node("Wheels", well.rectTransform, V2(0.5, 0.5), V2(0, 0), V2(480, 100))
  object:SetActive(false)
  for _, name in ipairs({ "Origin", "ToShow" }) do
    local digit = Widgets.Label(object.transform:GetComponent(Engine.RectTransform), "", 84, kInk)
    digit.sceneObject.name = name
    digit.sceneObject:SetActive(false)
  end
  local wheels = object:AddComponent(Game.RollingNumber)
  wheels._numberSpace = 58
  wheels._punctuationSpace = 26
  wheels._increment = 5
  wheels._duration = 0.5
  wheels._interval = 0.07
  wheels._bufferTime = 0.08
  wheels._harmonicTime = 0.25
  wheels._bufferLength = 16
  wheels._tweakTime = 0.3
  wheels.preFix = "$"
  object:SetActive(true)
  return wheels, well
end

local function Chips(table, pictures)
  local object = Widgets.Node("Chips", table, V2(0.5, 0.5), V2(0, 0), V2(0, 0))
  object:SetActive(false)
  local payout = object:AddComponent(Game.ChipConvergeAnimation)
  payout._chipTemplate = Template(table, "Chip", 84, kChip, ChipPicture(84))
  payout._layer = Game.LayerName.UI
  payout.startScale = Range(0.9, 1.1)
  payout.endScale = Range(0.45, 0.55)
  payout.rotationSpeed = Range(5, 9)
  payout._explodeCurve = Curve(2.2, 0)
  payout.explodeDirection = V3(0, 60, 0)
  payout.explodeSpeed = Range(700, 1000)
  payout.explodeDistance = Range(90, 240)
  payout._convergeCurve = Curve(0, 2.2)
  payout.convergeDelay = 0.45
  payout.convergeSpeed = Range(1500, 1900)
  object:SetActive(true)
  return payout
end

local function Fountain(area, table, pictures)
  local object = Widgets.Node("Fountain", area, V2(0.5, 0.5), V2(0, 0), V2(0, 0))
  local rect = object:GetComponent(Engine.RectTransform)
  object:SetActive(false)
  local fountain = object:AddComponent(Game.Fountain2DCtrl)
  fountain._object = Template(table, "Coin", 70, kGold, pictures.disc)
  fountain._layer = Game.LayerName.UI
  fountain._startScale = Range(0.9, 1.1)
  fountain._endScale = Range(0.5, 0.6)
  fountain._rotationSpeed = Range(3, 6)
  fountain._injectDuration = 0.45
  fountain._injectDelay = Range(0, 0.6)
  fountain._injectHeight = Range(260, 420)
  fountain._injectDistance = Range(-230, 230)
  fountain._injectCurve = Curve(2, 0)
  fountain._landingDuration = 0.4
  fountain._landingDistance = Range(20, 90)
  fountain._landingDepth = Range(-70, -20)
  fountain._landingCurve = Curve(0, 2)
  fountain._collectDelay = 0.35
  fountain._collectDuration = 0.8
  fountain._collectCurve = Curve(0, 1.6)
  local function Point(name, x, y)
    local point = Widgets.Node(name, rect, V2(0.5, 0.5), V2(x, y), V2(0, 0))
    return point.transform
  end
  fountain._bezierPoints = { Point("Left bend", -420, 160) }
  fountain._bezierPointsRight = { Point("Right bend", 420, 160) }
  fountain._jumpLayerPos = Point("Jump", 0, -200)
  object:SetActive(true)
  return fountain
end

-- Builds the screen over whatever else is shown. `onBack` runs when its back button is pressed.
function PayoutScreen.Show(onBack)
  PayoutScreen.Hide()
  local pictures = Widgets.Pictures()
  local root, area = Widgets.Screen("Payout", pictures, 1440)
  Widgets.Label(area, "Payout", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1),
    V2(0, -110), V2(760, 120))
  local back = Widgets.SmallButton(area, pictures, "Back", 280, -110, kInk)
  back.onClick:AddListener(function() if onBack then onBack() end end)

  local balance, well = Balance(area, pictures)
  local shown = 1250
  balance:SetNumberImmediately(shown)
  local table = Widgets.Picture("Table", area, V2(0.5, 1), V2(0, -760), V2(760, 560),
    pictures.rounded, Color(0.2, 0.42, 0.3, 1))
  table.raycastTarget = false
  local pile = Widgets.Node("Pile", table.rectTransform, V2(0.5, 0.5), V2(0, -150), V2(0, 0))
  local status = Widgets.Label(area, "Pay out a win, or collect the bonus.", 40, kMuted, nil,
    V2(0.5, 1), V2(0, -1060), V2(820, 90))

  local payout = Chips(table.rectTransform, pictures)
  local fountain = Fountain(area, table.rectTransform, pictures)
  local busy = false

  -- Rolls the balance to its new figure once the last piece has arrived.
  local function Credit(amount, what)
    Say(status, string.format("%s in.", what))
    local from = shown
    shown = shown + amount
    balance.sceneObject:GetComponent(Engine.RectTransform).anchoredPosition = V2(0, 0)
    balance.onComplete = function()
      busy = false
      Say(status, "Balance " .. Grouped(shown) .. ".")
    end
    balance:SetNumbers(shown, from)
  end
  local target = well.transform

  local pay = Widgets.MakeButton(area, pictures, "Pay out", -1190, kAccent, -200, 360)
  pay.onClick:AddListener(function()
    if busy then return end
    busy = true
    Say(status, "Paying out 5,000.")
    local start = payout.transform:InverseTransformPoint(pile.transform.position)
    local finish = payout.transform:InverseTransformPoint(target.position)
    payout:OnFirstReach(function() Say(status, "First chip in.") end)
    payout:OnComplete(function() Credit(5000, "All chips") end)
    payout:Play({ 15 }, start, finish)
  end)

  local collect = Widgets.MakeButton(area, pictures, "Collect", -1190, kInk, 200, 360)
  collect.onClick:AddListener(function()
    if busy then return end
    busy = true
    Say(status, "Collecting 12,500.")
    fountain:OnFirstReach(function() Say(status, "First coin in.") end)
    fountain:OnComplete(function() Credit(12500, "All coins") end)
    fountain:Play({ 24 }, pile, target.position)
  end)

  local quit = Widgets.MakeButton(area, pictures, "Back to the controls", -1340, kMuted)
  quit.onClick:AddListener(function() if onBack then onBack() end end)
  screen = { root = root }
  return screen
end

function PayoutScreen.Hide()
  if screen then Engine.Object.Destroy(screen.root) end
  screen = nil
end

return PayoutScreen
