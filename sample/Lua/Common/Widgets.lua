-- The pieces that the sample's screens are made of: pictures drawn here, pixel by pixel, so the
-- package carries none, and the nodes, labels and buttons laid out on them.
local Widgets = {}

local V2, Color = Engine.Vector2.New, Engine.Color.New

Widgets.kInk = Color(0.15, 0.17, 0.22, 1)
Widgets.kPaper = Color(0.96, 0.96, 0.98, 1)
Widgets.kAccent = Color(0.2, 0.45, 0.9, 1)
Widgets.kMuted = Color(0.55, 0.58, 0.65, 1)
Widgets.kWell = Color(0.86, 0.88, 0.93, 1)

-- A white picture of `size` pixels whose coverage at a pixel centre `cover(x, y)` gives (0 .. 1).
function Widgets.Draw(size, cover)
  local texture = Engine.Texture2D.New(size, size)
  for y = 0, size - 1 do
    for x = 0, size - 1 do
      local alpha = math.max(0, math.min(1, cover(x + 0.5, y + 0.5)))
      texture:SetPixel(x, y, Color(1, 1, 1, alpha))
    end
  end
  texture:Apply()
  return texture
end

-- Coverage of a shape by its signed distance: inside below 0, a pixel of soft edge.
function Widgets.Edge(distance)
  return 0.5 - distance
end

function Widgets.RoundedSquare(size, radius)
  return Widgets.Draw(size, function(x, y)
    local dx = math.max(math.abs(x - size / 2) - (size / 2 - radius), 0)
    local dy = math.max(math.abs(y - size / 2) - (size / 2 - radius), 0)
    return Widgets.Edge(math.sqrt(dx * dx + dy * dy) - radius)
  end)
end

function Widgets.Disc(size)
  return Widgets.Draw(size, function(x, y)
    local dx, dy = x - size / 2, y - size / 2
    return Widgets.Edge(math.sqrt(dx * dx + dy * dy) - (size / 2 - 1))
  end)
end

-- A tick: two strokes, from the left to the bottom and from there up to the right.
function Widgets.Check(size)
  local s = size / 64
  local strokes = { { 14, 34, 27, 20 }, { 27, 20, 51, 46 } }
  return Widgets.Draw(size, function(x, y)
    local nearest = math.huge
    for _, stroke in ipairs(strokes) do
      local ax, ay, bx, by = stroke[1] * s, stroke[2] * s, stroke[3] * s, stroke[4] * s
      local vx, vy = bx - ax, by - ay
      local t = math.max(0, math.min(1, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
      local px, py = ax + vx * t - x, ay + vy * t - y
      nearest = math.min(nearest, math.sqrt(px * px + py * py))
    end
    return Widgets.Edge(nearest - 5 * s)
  end)
end

function Widgets.Pictures()
  local panel = Widgets.RoundedSquare(64, 24)
  return {
    rounded = Engine.Sprite.Create(panel, Engine.Rect.New(0, 0, 64, 64), V2(0.5, 0.5), 100,
      Engine.Vector4.New(26, 26, 26, 26)),
    disc = Engine.Sprite.Create(Widgets.Disc(64), Engine.Rect.New(0, 0, 64, 64)),
    check = Engine.Sprite.Create(Widgets.Check(64), Engine.Rect.New(0, 0, 64, 64)),
  }
end

-- A child of `parent` at `position` from the point its anchors name, in layout units.
function Widgets.Node(name, parent, anchor, position, size)
  local object = Engine.SceneObject.New(name, parent)
  local rect = object:AddComponent(Engine.RectTransform)
  rect.anchorMin = anchor
  rect.anchorMax = anchor
  rect.sizeDelta = size
  rect.anchoredPosition = position
  return object, rect
end

function Widgets.Picture(name, parent, anchor, position, size, sprite, color)
  local object = Widgets.Node(name, parent, anchor, position, size)
  local image = object:AddComponent(Engine.Image)
  image.sprite = sprite
  if sprite and sprite.border.x > 0 then image.type = Engine.ImageType.Sliced end
  image.color = color
  return image
end

function Widgets.Label(parent, text, size, color, alignment, anchor, position, area)
  local object = Widgets.Node("Label", parent, anchor or V2(0.5, 0.5), position or V2(0, 0),
    area or parent.rect.size)
  local label = object:AddComponent(Engine.Text)
  label.font = Engine.Font.GetDefault()
  label.fontSize = size
  label.color = color
  label.alignment = alignment or Engine.TextAnchor.MiddleCenter
  label.raycastTarget = false
  label.horizontalOverflow = Engine.HorizontalWrapMode.Overflow
  label.text = text
  return label
end

-- Slightly darker when hovered or selected, darker still when pressed, faded when disabled.
function Widgets.Tints(control)
  local colors = control.colors
  colors.highlightedColor = Color(0.85, 0.88, 0.95, 1)
  colors.pressedColor = Color(0.65, 0.68, 0.78, 1)
  colors.disabledColor = Color(0.8, 0.8, 0.8, 0.45)
  control.colors = colors
end

-- A button of the panel's width, or of `width` layout units at `x` from the middle.
function Widgets.MakeButton(parent, pictures, text, y, color, x, width)
  local image = Widgets.Picture("Button " .. text, parent, V2(0.5, 1), V2(x or 0, y),
    V2(width or 760, 132), pictures.rounded, color)
  local button = image.sceneObject:AddComponent(Engine.Button)
  Widgets.Tints(button)
  Widgets.Label(image.rectTransform, text, 52, Widgets.kPaper)
  return button
end

-- A button of a title row: smaller text, `x` and `y` from the panel's top middle.
function Widgets.SmallButton(parent, pictures, text, x, y, color)
  local image = Widgets.Picture("Button " .. text, parent, V2(0.5, 1), V2(x, y), V2(200, 92),
    pictures.rounded, color)
  local button = image.sceneObject:AddComponent(Engine.Button)
  Widgets.Tints(button)
  Widgets.Label(image.rectTransform, text, 36, Widgets.kPaper)
  return button
end

-- A screen over whatever else is shown: a canvas that scales a 1080 x 1920 layout to the width,
-- its own event system, a tinted background and a rounded panel of `height` layout units.
function Widgets.Screen(name, pictures, height)
  local root = Engine.SceneObject.New(name)
  root:AddComponent(Engine.EventSystem)
  local canvas = root:AddComponent(Engine.Canvas)
  canvas.sortingOrder = 10
  local scaler = root:AddComponent(Engine.CanvasScaler)
  scaler.uiScaleMode = Engine.ScaleMode.ScaleWithScreenSize
  scaler.referenceResolution = V2(1080, 1920)
  scaler.matchWidthOrHeight = 0
  root:AddComponent(Engine.GraphicRaycaster)
  local events = root:GetComponent(Engine.EventSystem)

  local background, backgroundRect = Widgets.Node("Background", root.transform, V2(0.5, 0.5),
    V2(0, 0), V2(0, 0))
  backgroundRect.anchorMin = V2(0, 0)
  backgroundRect.anchorMax = V2(1, 1)
  backgroundRect.sizeDelta = V2(0, 0)
  background:AddComponent(Engine.Image).color = Widgets.kWell

  local panel = Widgets.Picture("Panel", root.transform, V2(0.5, 0.5), V2(0, 0), V2(920, height),
    pictures.rounded, Widgets.kPaper)
  return root, panel.rectTransform, events
end

return Widgets
