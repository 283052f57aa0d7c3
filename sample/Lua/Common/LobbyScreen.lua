-- The sample's lobby screen: a tall map of buildings and event points in a scrolling view that
-- switches off whatever lies outside it, a welcome line that shortens itself to its width, and
-- three buttons: one that tells a tap from a hold, one that answers a double tap, and one that
-- scrolls the map back to its first building. A quick swipe over the map says its direction.
local LobbyScreen = {}

local Widgets = require("Common.Widgets")

local V2 = Engine.Vector2.New
local Color = Engine.Color.New
local Node, Picture, Label = Widgets.Node, Widgets.Picture, Widgets.Label
local kInk, kPaper, kAccent, kMuted, kWell =
  Widgets.kInk, Widgets.kPaper, Widgets.kAccent, Widgets.kMuted, Widgets.kWell

local kRows, kRowHeight = 30, 220
local kGrass = { Color(0.80, 0.90, 0.78, 1), Color(0.74, 0.86, 0.72, 1) }
local kRoof = Color(0.85, 0.42, 0.30, 1)
local kGold = Color(0.95, 0.75, 0.25, 1)

local screen

local function Say(text)
  screen.status.text = text
  print("[Sample] lobby: " .. text)
end

-- A button of `width` at `x`, `y` from the panel's top middle, of the game's class `kind`.
local function MakeControl(parent, pictures, kind, text, x, y, width, color)
  local image = Picture("Button " .. text, parent, V2(0.5, 1), V2(x, y), V2(width, 132),
    pictures.rounded, color)
  local control = image.sceneObject:AddComponent(kind)
  Widgets.Tints(control)
  Label(image.rectTransform, text, 44, kPaper)
  return control
end

-- Row `i` from the top: a strip of grass, a path line, and a building (even rows) or an event
-- point (odd rows) that stands left or right of the path by turns.
local function MakeRow(groups, pictures, height, i)
  local y = height / 2 - kRowHeight / 2 - kRowHeight * i
  Picture("Bg" .. i, groups.bgs, V2(0.5, 0.5), V2(0, y), V2(760, kRowHeight), nil,
    kGrass[i % 2 + 1])
  Picture("Line" .. i, groups.lines, V2(0.5, 0.5), V2(0, y), V2(24, kRowHeight), nil,
    Color(0.93, 0.86, 0.66, 1))
  local x = (i % 4 < 2) and -180 or 180
  if i % 2 == 0 then
    local building, rect = Node(string.format("Building%02d", i), groups.points, V2(0.5, 0.5),
      V2(x, y), V2(200, 180))
    Picture("Base", rect, V2(0.5, 0.5), V2(0, -30), V2(180, 110), pictures.rounded, kPaper)
    Picture("Roof", rect, V2(0.5, 0.5), V2(0, 50), V2(200, 60), pictures.rounded, kRoof)
    Label(rect, "Hall " .. (i / 2 + 1), 34, kInk, nil, V2(0.5, 0.5), V2(0, -30), V2(180, 60))
    return building
  end
  local point, rect = Node(string.format("EventPos%02d", i), groups.points, V2(0.5, 0.5),
    V2(x, y), V2(120, 120))
  local _, holder = Node("Holder", rect, V2(0.5, 0.5), V2(0, 0), V2(120, 120))
  Picture("Coin", holder, V2(0.5, 0.5), V2(0, 0), V2(100, 100), pictures.disc, kGold)
  Picture("Glow", holder, V2(0.5, 0.5), V2(0, 0), V2(40, 40), pictures.disc, kPaper)
  return point
end

local function MakeMap(parent, pictures)
  local object, rect = Node("Map", parent, V2(0.5, 1), V2(0, -640), V2(760, 760))
  object:AddComponent(Engine.Image).color = kWell
  object:AddComponent(Engine.Mask)
  local scroll = object:AddComponent(Framework.InnerScrollRect)
  scroll.horizontal = false
  scroll.vertical = true
  scroll.movementType = Engine.MovementType.Clamped
  scroll.decelerationRate = 0.2
  local height = kRows * kRowHeight
  local content, contentRect = Node("Content", rect, V2(0.5, 1), V2(0, -height / 2),
    V2(760, height))
  scroll.content = contentRect
  scroll.viewport = rect
  local groups = {}
  -- In drawing order: the grass under the paths under the points.
  for _, pair in ipairs({ { "bgs", "Bgs" }, { "lines", "Lines" }, { "points", "UnlockPoints" } }) do
    local _, group = Node(pair[2], contentRect, V2(0.5, 0.5), V2(0, 0), V2(760, height))
    groups[pair[1]] = group
  end
  for i = 0, kRows - 1 do MakeRow(groups, pictures, height, i) end

  -- Set up before it wakes, as a template would have it.
  object:SetActive(false)
  local map = object:AddComponent(Game.LobbyMapHelper)
  map.viewRect = rect
  map.content = contentRect
  map.bgs = groups.bgs
  map.lines = groups.lines
  map.unlockPoints = groups.points
  map.scrollRect = scroll
  map.threshold = 40
  map.focusDuration = 0.6
  map.betaOptimization = true
  local swipes = object:AddComponent(Game.GestureListener)
  object:SetActive(true)
  return map, swipes, contentRect
end

-- Builds the screen over whatever else is shown. `onBack` runs when its back button is pressed.
function LobbyScreen.Show(onBack)
  LobbyScreen.Hide()
  local pictures = Widgets.Pictures()
  local root, area = Widgets.Screen("Lobby", pictures, 1440)
  screen = { root = root }
  Label(area, "Lobby", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1), V2(0, -110),
    V2(760, 120))
  local back = Widgets.SmallButton(area, pictures, "Back", 280, -110, kInk)
  back.onClick:AddListener(function() if onBack then onBack() end end)

  local _, welcomeRect = Node("Welcome", area, V2(0.5, 1), V2(0, -215), V2(760, 70))
  local welcome = welcomeRect.sceneObject:AddComponent(Game.ExtendText)
  welcome.font = Engine.Font.GetDefault()
  welcome.fontSize = 40
  welcome.color = kMuted
  welcome.alignment = Engine.TextAnchor.MiddleLeft
  welcome.horizontalOverflow = Engine.HorizontalWrapMode.Overflow
  welcome.raycastTarget = false
  welcome.text = "Welcome back to the golden dice lobby, the high roller of this week"

  local map, swipes = MakeMap(area, pictures)
  screen.map = map
  screen.status = Label(area, "Drag the map, or try the buttons.", 40, kMuted, nil, V2(0.5, 1),
    V2(0, -1090), V2(820, 90))
  for _, way in ipairs({ "Up", "Down", "Left", "Right" }) do
    swipes["Add" .. way .. "Listener"](swipes, function() Say("Swiped " .. way:lower() .. ".") end)
  end

  local hold = MakeControl(area, pictures, Game.HoldableButton, "Hold", -250, -1250, 220, kAccent)
  hold:RegLuaOnNormalClickEvent(function() Say("Tapped, not held.") end)
  hold:RegLuaOnHoldEvent(function() Say("Held for a second.") end)
  local double = MakeControl(area, pictures, Game.DoubleClickButton, "Twice", 0, -1250, 220,
    kAccent)
  double:AddDBClickEvent(function() Say("Tapped twice.") end)
  local top = MakeControl(area, pictures, Engine.Button, "Top", 250, -1250, 220, kInk)
  top.onClick:AddListener(function()
    -- Points pair up from the last child: the first hall is the second of the last pair.
    map:FocusOnUnlockPoint(function() Say("Back at the first hall.") end, 2, kRows / 2, false,
      false, 0)
  end)
  return screen
end

function LobbyScreen.Hide()
  if screen then Engine.Object.Destroy(screen.root) end
  screen = nil
end

return LobbyScreen
