-- The sample's effects screen: what the toolkit's graphics effects look like. An emblem drawn from
-- one quarter of it, mirrored both ways; a ribbon whose end keeps its size while the rest
-- stretches, mirrored left to right; a text in a three-colour gradient; a panel that fades towards
-- its bottom; stripes that fade out at the edges of their frame; and a cover with a hole cut in it,
-- through which the button beneath can be pressed.
local EffectsScreen = {}

local Widgets = require("Common.Widgets")

local V2, Color, Color32 = Engine.Vector2.New, Engine.Color.New, Engine.Color32.New
local Node, Picture, Label = Widgets.Node, Widgets.Picture, Widgets.Label
local kInk, kPaper, kAccent, kMuted = Widgets.kInk, Widgets.kPaper, Widgets.kAccent, Widgets.kMuted

local screen

local function Say(text)
  print("[Sample] effects: " .. text)
end

local function Texture(width, height, shade)
  local texture = Engine.Texture2D.New(width, height)
  for y = 0, height - 1 do
    for x = 0, width - 1 do texture:SetPixel(x, y, shade(x + 0.5, y + 0.5)) end
  end
  texture:Apply()
  return texture
end

local function Sprite(texture)
  return Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, texture.width, texture.height))
end

-- The bottom-left quarter of a round emblem: rings around the sprite's top-right corner, which the
-- mirrored image puts at its centre.
local function EmblemQuarter()
  local rings = {
    { 22, Color(0.98, 0.8, 0.3, 1) }, { 38, Color(0.2, 0.45, 0.9, 1) },
    { 46, Color(1, 1, 1, 1) }, { 62, Color(0.85, 0.25, 0.3, 1) },
  }
  return Sprite(Texture(64, 64, function(x, y)
    local d = math.sqrt((64 - x) ^ 2 + (64 - y) ^ 2)
    for _, ring in ipairs(rings) do
      if d < ring[1] then
        local c = ring[2]
        return Color(c.r, c.g, c.b, math.max(0, math.min(1, ring[1] - d + 0.5)))
      end
    end
    return Color(1, 1, 1, 0)
  end))
end

-- The left half of a ribbon: a rounded end with a dot in the first quarter of its width, then a
-- band with a line along it, which stretches.
local function RibbonHalf()
  return Sprite(Texture(128, 48, function(x, y)
    local body = Color(0.2, 0.45, 0.9, 1)
    if x < 32 then
      local dx, dy = math.max(24 - x, 0), y - 24
      local d = math.sqrt(dx * dx + dy * dy)
      if d > 23.5 then return Color(1, 1, 1, 0) end
      if (x - 20) ^ 2 + dy ^ 2 < 36 then return Color(1, 1, 1, 1) end
      return Color(0.12, 0.3, 0.7, 1)
    end
    if math.abs(y - 24) < 2 then return Color(1, 1, 1, 0.9) end
    return body
  end))
end

-- Diagonal stripes in three colours.
local function Stripes()
  local colours = { Color(0.98, 0.8, 0.3, 1), Color(0.2, 0.45, 0.9, 1), Color(0.85, 0.25, 0.3, 1) }
  return Sprite(Texture(96, 96, function(x, y)
    return colours[math.floor((x + y) / 16) % 3 + 1]
  end))
end

local function Caption(area, text, x, y)
  Label(area, text, 34, kMuted, nil, V2(0.5, 1), V2(x, y), V2(400, 60))
end

local function Mirrors(area)
  local emblem = Node("Emblem", area, V2(0.5, 1), V2(-210, -330), V2(280, 280))
    :AddComponent(Game.MirrorImage)
  emblem.sprite = EmblemQuarter()
  Caption(area, "Mirrored both ways", -210, -500)

  local ribbon = Node("Ribbon", area, V2(0.5, 1), V2(210, -330), V2(380, 72))
    :AddComponent(Game.MirrorImage)
  ribbon.sprite = RibbonHalf()
  ribbon.VMirror = false
  ribbon.HPercent = 0.25
  Caption(area, "Left to right, ends kept", 210, -500)
end

local function Gradient(area)
  local text = Label(area, "Gradient", 96, kPaper, nil, V2(0.5, 1), V2(-210, -640), V2(400, 180))
  local gradient = text.sceneObject:AddComponent(Game.TripleGradient)
  gradient.m_GradientType = Game.GradientType.ThreeColor
  gradient.m_TopColor = Color32(255, 214, 90, 255)
  gradient.m_MiddleColor = Color32(245, 130, 40, 255)
  gradient.m_BottomColor = Color32(190, 30, 70, 255)
  Caption(area, "Three-colour gradient", -210, -740)

  local fade = Node("Fade", area, V2(0.5, 1), V2(210, -640), V2(360, 150))
    :AddComponent(Game.FadeImage)
  fade.color = kAccent
  fade.FadeStartAlpha = 255
  Caption(area, "Fading to the bottom", 210, -740)
end

-- Stripes in a frame whose edges they fade out at; the fade's widths are in world units, which on
-- this canvas are screen pixels, the layout's width scaled to the screen's.
local function EdgeBlur(area)
  local frame = Node("Edge Blur", area, V2(0.5, 1), V2(-210, -900), V2(360, 200))
  local stripes = Picture("Stripes", frame.transform, V2(0.5, 0.5), V2(0, 0), V2(360, 200),
    Stripes(), Color(1, 1, 1, 1))
  stripes.type = Engine.ImageType.Tiled
  local blur = frame:AddComponent(Game.EdgeBlurCtrl)
  local material = Engine.Material.New(Engine.Shader.Find("UI/EdgeFade"))
  material:SetFloat("_MaskOn", 1)
  blur.mat = material
  local width = 60 * Engine.Screen.width / 1080
  blur.thresholds = Engine.Vector4.New(width, width, width, width)
  Caption(area, "Edges blurred away", -210, -1030)
end

-- Stripes and a button under a dark cover; the hole's disc cuts the cover away, and its square
-- lets touches through to the button.
local function Hole(area, pictures)
  local _, holder = Node("Hole Scene", area, V2(0.5, 1), V2(210, -900), V2(360, 200))
  local below = Picture("Below", holder, V2(0.5, 0.5), V2(0, 0), V2(360, 200), Stripes(),
    Color(1, 1, 1, 1))
  below.type = Engine.ImageType.Tiled
  local presses = 0
  local button = Widgets.SmallButton(holder, pictures, "Press", 0, -100, kAccent)
  button.onClick:AddListener(function()
    presses = presses + 1
    Say(presses == 1 and "Pressed through the hole." or
      string.format("Pressed through the hole %d times.", presses))
  end)
  local hole = Picture("Hole", holder, V2(0.5, 0.5), V2(0, 0), V2(190, 190), pictures.disc,
    Color(1, 1, 1, 1))
  hole.sceneObject:AddComponent(Game.Hole).showMaskGraphic = false
  local cover = Node("Cover", hole.transform, V2(0.5, 0.5), V2(0, 0), V2(360, 200))
    :AddComponent(Game.HoleImg)
  cover.color = Color(0.15, 0.17, 0.22, 0.94)
  Caption(area, "A hole in the cover", 210, -1030)
end

-- Builds the screen over whatever else is shown. `onBack` runs when its back button is pressed.
function EffectsScreen.Show(onBack)
  EffectsScreen.Hide()
  local pictures = Widgets.Pictures()
  local root, area = Widgets.Screen("Effects", pictures, 1440)
  Label(area, "Effects", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1), V2(0, -110),
    V2(760, 120))
  Mirrors(area)
  Gradient(area)
  EdgeBlur(area)
  Hole(area, pictures)
  local back = Widgets.MakeButton(area, pictures, "Back", -1290, kInk)
  back.onClick:AddListener(function()
    Say("back")
    if onBack then onBack() end
  end)
  screen = { root = root }
  Say("shown")
  return screen
end

function EffectsScreen.Hide()
  if screen then Engine.Object.Destroy(screen.root) end
  screen = nil
end

return EffectsScreen
