-- The sample's lobby screen: a tall map of buildings and event points in a scrolling view that
-- switches off whatever lies outside it, a welcome line that shortens itself to its width, and
-- three buttons: one that tells a tap from a hold, one that answers a double tap, and one that
-- scrolls the map back to its first building. A quick swipe over the map says its direction.
-- Its "Pages" button swaps the map for a second page: a sideways pager of offers, swiped or turned
-- with its two buttons, over a list of sections that open one at a time.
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

local kOffers = {
  { "Daily bonus", "Spin the wheel once a day", Color(0.95, 0.75, 0.25, 1) },
  { "Weekend cup", "Top ten share the pot", Color(0.36, 0.66, 0.45, 1) },
  { "Lucky hour", "Double coins from six", Color(0.85, 0.42, 0.30, 1) },
  { "Club night", "Roll with your friends", Color(0.45, 0.40, 0.80, 1) },
}
local kSections = {
  { "Rules", "Roll three dice; doubles pay twice and triples ten times the stake." },
  { "Rewards", "Each hall you unlock adds a chest to the map, opened with its key." },
  { "Help", "Lost a roll to a dropped connection? It is replayed when you return." },
}

-- A page object of the pager: a card whose title and line the pager fills with the page it shows.
local function MakePage(parent, pictures, digit, x)
  local object, rect = Node("Page" .. digit, parent, V2(0.5, 0.5), V2(x, 0), V2(760, 400))
  local card = Picture("Card", rect, V2(0.5, 0.5), V2(0, 0), V2(720, 380), pictures.rounded,
    kAccent)
  card.raycastTarget = false
  return {
    rect = rect,
    card = card,
    title = Label(rect, "", 64, kPaper, nil, V2(0.5, 0.5), V2(0, 50), V2(680, 100)),
    line = Label(rect, "", 38, kPaper, nil, V2(0.5, 0.5), V2(0, -50), V2(680, 80)),
    name = object.name,
  }
end

local function ShowOffer(page, index)
  local offer = kOffers[index]
  -- The pager also asks for the pages before the first and after the last: they stay blank.
  page.title.text = offer and offer[1] or ""
  page.line.text = offer and offer[2] or ""
  page.card.color = offer and offer[3] or kWell
end

local function MakePager(parent, pictures)
  local object, rect = Node("Offers", parent, V2(0.5, 1), V2(0, -390), V2(760, 400))
  object:SetActive(false)
  object:AddComponent(Engine.Image).color = kWell
  object:AddComponent(Engine.Mask)
  local pages = {}
  for digit = 1, 3 do pages[digit] = MakePage(rect, pictures, digit, (digit - 2) * 760) end
  local pager = object:AddComponent(Game.FullWidthSwitcher)
  pager.reference = object
  pager.obj1, pager.obj2, pager.obj3 = pages[1].rect.sceneObject, pages[2].rect.sceneObject,
    pages[3].rect.sceneObject
  pager.enableFastSwipe = true
  pager.fastSwipeThreshold = 120
  pager.progressNum = Label(parent, "", 40, kMuted, nil, V2(0.5, 1), V2(0, -650), V2(300, 60))
  pager.prevBtn = Widgets.SmallButton(parent, pictures, "Prev", -280, -650, kInk)
  pager.nextBtn = Widgets.SmallButton(parent, pictures, "Next", 280, -650, kInk)
  object:SetActive(true)
  local shown = 1
  local function Told()
    if pager.currCount ~= shown then
      shown = pager.currCount
      Say(string.format("Page %d of %d: %s.", shown, #kOffers, kOffers[shown][1]))
    end
  end
  pager:RegRequestItemContentUpdate(function(digit, index)
    ShowOffer(pages[digit], index)
    Told()
  end)
  pager:RegRequestAllContentUpdate(function(index)
    -- Left to right as they stand now, whichever object each is.
    local order = { pages[1], pages[2], pages[3] }
    table.sort(order, function(a, b)
      return a.rect.anchoredPosition.x < b.rect.anchoredPosition.x
    end)
    for i, page in ipairs(order) do ShowOffer(page, index + i - 2) end
    Told()
  end)
  pager:Setup(#kOffers, 1)
  return pager
end

-- A section: a header that opens and closes it over a body that the section's mask cuts off.
local function MakeSection(content, pictures, index)
  local title, text = kSections[index][1], kSections[index][2]
  local object, rect = Node("Section" .. index, content, V2(0.5, 1), V2(0, 0), V2(760, 100))
  object:AddComponent(Engine.Image).color = kPaper
  object:AddComponent(Engine.Mask)
  local header = Picture("Header", rect, V2(0.5, 1), V2(0, -50), V2(760, 92), pictures.rounded,
    kInk)
  local button = header.sceneObject:AddComponent(Engine.Button)
  Widgets.Tints(button)
  Label(header.rectTransform, title, 44, kPaper)
  local body = Label(rect, text, 36, kInk, Engine.TextAnchor.UpperLeft, V2(0.5, 1),
    V2(0, -190), V2(700, 160))
  body.horizontalOverflow = Engine.HorizontalWrapMode.Wrap
  return object, header.sceneObject, title
end

local function MakeSections(parent, pictures)
  local object, rect = Node("Sections", parent, V2(0.5, 1), V2(0, -1000), V2(760, 540))
  object:SetActive(false)
  object:AddComponent(Engine.Image).color = kWell
  object:AddComponent(Engine.Mask)
  local scroll = object:AddComponent(Engine.ScrollRect)
  scroll.horizontal = false
  scroll.vertical = true
  scroll.movementType = Engine.MovementType.Clamped
  scroll.viewport = rect
  local list = object:AddComponent(Game.CollapseListView)
  list.elasticity = 0.3
  local content, contentRect = Node("Content", rect, V2(0.5, 1), V2(0, 0), V2(0, 0))
  contentRect.anchorMin = V2(0, 1)
  contentRect.anchorMax = V2(1, 1)
  contentRect.pivot = V2(0.5, 1)
  scroll.content = contentRect
  local layout = content:AddComponent(Engine.VerticalLayoutGroup)
  layout.childControlWidth = true
  layout.childControlHeight = true
  layout.childForceExpandWidth = false
  layout.childForceExpandHeight = false
  layout.spacing = 10
  content:AddComponent(Engine.ContentSizeFitter).verticalFit = Engine.FitMode.PreferredSize
  local sections = {}
  for i = 1, #kSections do sections[i] = { MakeSection(contentRect, pictures, i) } end
  object:SetActive(true)
  for _, section in ipairs(sections) do
    local go, header, title = section[1], section[2], section[3]
    local node = list:RegChildNode(go, header, go)
    node.startSize = 100
    node.endSize = 300
    node:InitLayoutElement()
    node.afterStatusChanged = function(open)
      Say((open and "Opened " or "Closed ") .. title .. ".")
    end
  end
  return list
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
  -- The map and its buttons, or the pager and the sections: one shows at a time.
  local function Group(name)
    local object, rect = Node(name, area, V2(0.5, 0.5), V2(0, 0), V2(0, 0))
    rect.anchorMin = V2(0, 0)
    rect.anchorMax = V2(1, 1)
    return object, rect
  end
  local mapGroup, mapArea = Group("MapPage")
  local pagesGroup, pagesArea = Group("OffersPage")
  screen.status = Label(area, "Drag the map, or try the buttons.", 40, kMuted, nil, V2(0.5, 1),
    V2(0, -1090), V2(820, 90))
  local swap = Widgets.SmallButton(area, pictures, "Pages", 60, -110, kAccent)
  local swapLabel = swap.sceneObject.transform:GetChild(0).sceneObject:GetComponent(Engine.Text)
  swap.onClick:AddListener(function()
    local paging = not pagesGroup.active
    mapGroup:SetActive(not paging)
    pagesGroup:SetActive(paging)
    swapLabel.text = paging and "Map" or "Pages"
    screen.status.rectTransform.anchoredPosition = V2(0, paging and -1340 or -1090)
    Say(paging and "Swipe the offers, or open a section." or "Back on the map.")
  end)

  local _, welcomeRect = Node("Welcome", mapArea, V2(0.5, 1), V2(0, -215), V2(760, 70))
  local welcome = welcomeRect.sceneObject:AddComponent(Game.ExtendText)
  welcome.font = Engine.Font.GetDefault()
  welcome.fontSize = 40
  welcome.color = kMuted
  welcome.alignment = Engine.TextAnchor.MiddleLeft
  welcome.horizontalOverflow = Engine.HorizontalWrapMode.Overflow
  welcome.raycastTarget = false
  welcome.text = "Welcome back to the golden dice lobby, the high roller of this week"

  local map, swipes = MakeMap(mapArea, pictures)
  screen.map = map
  for _, way in ipairs({ "Up", "Down", "Left", "Right" }) do
    swipes["Add" .. way .. "Listener"](swipes, function() Say("Swiped " .. way:lower() .. ".") end)
  end

  local hold = MakeControl(mapArea, pictures, Game.HoldableButton, "Hold", -250, -1250, 220,
    kAccent)
  hold:RegLuaOnNormalClickEvent(function() Say("Tapped, not held.") end)
  hold:RegLuaOnHoldEvent(function() Say("Held for a second.") end)
  local double = MakeControl(mapArea, pictures, Game.DoubleClickButton, "Twice", 0, -1250, 220,
    kAccent)
  double:AddDBClickEvent(function() Say("Tapped twice.") end)
  local top = MakeControl(mapArea, pictures, Engine.Button, "Top", 250, -1250, 220, kInk)
  top.onClick:AddListener(function()
    -- Points pair up from the last child: the first hall is the second of the last pair.
    map:FocusOnUnlockPoint(function() Say("Back at the first hall.") end, 2, kRows / 2, false,
      false, 0)
  end)

  screen.pager = MakePager(pagesArea, pictures)
  screen.sections = MakeSections(pagesArea, pictures)
  pagesGroup:SetActive(false)
  return screen
end

function LobbyScreen.Hide()
  if screen then Engine.Object.Destroy(screen.root) end
  screen = nil
end

return LobbyScreen
