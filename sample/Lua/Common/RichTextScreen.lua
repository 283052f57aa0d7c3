-- The sample's rich-text screen: a line with inline icons and a link that answers a click, a
-- title in a preset look, a slanted line, and tabs that each fill a bar to their own mark and grey
-- the claim button until it is full. "Back" returns to the screen that opened it.
local RichTextScreen = {}

local Widgets = require("Common.Widgets")

local V2, Color = Engine.Vector2.New, Engine.Color.New
local Node, Picture, Label = Widgets.Node, Widgets.Picture, Widgets.Label
local kInk, kPaper, kAccent, kMuted, kWell =
  Widgets.kInk, Widgets.kPaper, Widgets.kAccent, Widgets.kMuted, Widgets.kWell

local screen

local function Say(text)
  print("[Sample] rich text: " .. text)
end

-- A picture of `size` pixels in one colour, where `cover(x, y)` gives its coverage (0 .. 1).
local function Drawn(size, color, cover)
  local texture = Engine.Texture2D.New(size, size)
  for y = 0, size - 1 do
    for x = 0, size - 1 do
      local alpha = math.max(0, math.min(1, cover(x + 0.5, y + 0.5)))
      texture:SetPixel(x, y, Color(color.r, color.g, color.b, alpha))
    end
  end
  texture:Apply()
  return Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, size, size))
end

-- A coin: a gold disc. A gem: a blue diamond.
local function Icons()
  local coin = Drawn(64, Color(0.93, 0.7, 0.15, 1), function(x, y)
    local dx, dy = x - 32, y - 32
    return Widgets.Edge(math.sqrt(dx * dx + dy * dy) - 30)
  end)
  local gem = Drawn(64, Color(0.25, 0.55, 0.95, 1), function(x, y)
    return Widgets.Edge((math.abs(x - 32) + math.abs(y - 32)) / 1.2 - 24)
  end)
  return coin, gem
end

-- A rich text over `area` with the icons in the asset holder beside it.
local function RichLine(area, y, height, size, text)
  local object = Node("Rich text", area, V2(0.5, 1), V2(0, y), V2(820, height))
  local coin, gem = Icons()
  local holder = object:AddComponent(Framework.AssetHolder)
  holder._keys = { "coin", "gem" }
  holder._objects = { coin, gem }
  local rich = object:AddComponent(Framework.RichText)
  rich.font = Engine.Font.GetDefault()
  rich.fontSize = size
  rich.color = kInk
  rich.alignment = Engine.TextAnchor.MiddleCenter
  rich.text = text
  return rich
end

-- A label in a look chosen by name.
local function Styled(area, text, size, y, looks)
  local label = Label(area, text, size, Color(1, 1, 1, 1), nil, V2(0.5, 1), V2(0, y),
    V2(820, size * 1.6))
  local effect = label.sceneObject:AddComponent(Framework.TextEffect)
  if looks.gradient then effect:SetGradientType(looks.gradient) end
  if looks.shadow then effect:SetShadowType(looks.shadow) end
  if looks.outline then effect:SetOutlineType(looks.outline) end
  if looks.italic then effect:SetItalicType(looks.italic) end
  return label, effect
end

-- A tab: a well while it is not selected, the accent while it is, and its name on top.
local function Tab(bar, pictures, name, x)
  local object, rect = Node("Tab " .. name, bar.transform, V2(0.5, 0.5), V2(x, 0), V2(250, 96))
  local normal = Picture("Normal", rect, V2(0.5, 0.5), V2(0, 0), V2(250, 96), pictures.rounded,
    kWell)
  local selected = Picture("Selected", rect, V2(0.5, 0.5), V2(0, 0), V2(250, 96), pictures.rounded,
    kAccent)
  Label(rect, name, 40, kInk)
  local hit = object:AddComponent(Engine.Image)
  hit.color = Color(1, 1, 1, 0)
  local button = object:AddComponent(Engine.Button)
  button.targetGraphic = hit
  local tab = object:AddComponent(Framework.SwapTabButton)
  tab._button = button
  tab._normalTarget = normal.sceneObject
  tab._selectedTarget = selected.sceneObject
  return tab
end

-- Builds the screen over whatever else is shown. `onBack` runs when its back button is pressed.
function RichTextScreen.Show(onBack)
  RichTextScreen.Hide()
  local pictures = Widgets.Pictures()
  local root, area = Widgets.Screen("Rich text", pictures, 1440)
  Label(area, "Rich text", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1), V2(0, -110),
    V2(760, 120))
  local back = Widgets.SmallButton(area, pictures, "Back", 280, -110, kAccent)
  back.onClick:AddListener(function()
    Say("back")
    if onBack then onBack() end
  end)

  local status = Label(area, "Click the link.", 40, kMuted, nil, V2(0.5, 1), V2(0, -1340),
    V2(820, 80))

  RichLine(area, -250, 150, 46,
    "Win <image id=coin asset=coin scale=0.7 /> <color=#c08a10>500</color> and " ..
    "<image id=gem asset=gem scale=0.7 /> <b>3</b> gems today!")
  local rules = RichLine(area, -380, 90, 46,
    "<link id=rules content=sample-rules ><color=#2f6fe0>Read the rules</color></link>")
  rules:RegHyperLinkHandler(function(id, inner, content)
    status.text = "You opened " .. content .. "."
    Say("link " .. id .. " (" .. content .. ")")
  end)

  Styled(area, "JACKPOT", 110, -500, { gradient = "Golden", shadow = "Black", outline = "Red" })
  Styled(area, "Leaning, by the Generic slant", 52, -690, { italic = "Generic" }).color = kInk

  -- The tabs wake with their slots set, so the bar is built inactive.
  local bar = Node("Tabs", area, V2(0.5, 1), V2(0, -840), V2(780, 96))
  bar:SetActive(false)
  local group = bar:AddComponent(Framework.TabGroup)
  local names, marks = { "Daily", "Weekly", "Monthly" }, { 0.35, 0.7, 1 }
  local slots = {}
  for i, name in ipairs(names) do slots[i] = Tab(bar, pictures, name, (i - 2) * 265) end
  group._buttons = slots
  bar:SetActive(true)

  local track = Picture("Track", area, V2(0.5, 1), V2(0, -980), V2(780, 36), pictures.rounded,
    kWell)
  local fill = Picture("Fill", track.rectTransform, V2(0, 0.5), V2(0, 0), V2(0, 36),
    pictures.rounded, kAccent)
  fill.rectTransform.pivot = V2(0, 0.5)
  local progressObject = Node("Progress", area, V2(0.5, 1), V2(0, 0), V2(0, 0))
  progressObject:SetActive(false)
  local progress = progressObject:AddComponent(Framework.SizeDeltaProgress)
  progress._target = fill.rectTransform
  progress._minSize = 36
  progress._maxSize = 780
  progressObject:SetActive(true)

  local claim = Widgets.MakeButton(area, pictures, "Claim", -1100, kAccent)
  claim.sceneObject:SetActive(false)
  local greys = claim.sceneObject:AddComponent(Framework.ButtonGroup)
  greys._text = claim.sceneObject:GetComponentInChildren(Engine.Text, true)
  claim.sceneObject:SetActive(true)

  group:OnChanged(function(index)
    local mark = marks[index + 1] or 0
    progress:SetValue(mark, function() greys:SetGreyStatus(mark < 1) end)
    greys:SetGreyStatus(true)
    Say(string.format("tab %s, %d%%", names[index + 1] or "none", math.floor(mark * 100 + 0.5)))
  end)
  claim.onClick:AddListener(function()
    status.text = "Claimed the monthly prize."
    Say("claimed")
  end)
  group:Select(0)

  screen = { root = root }
  return screen
end

function RichTextScreen.Hide()
  if screen then Engine.Object.Destroy(screen.root) end
  screen = nil
end

return RichTextScreen
