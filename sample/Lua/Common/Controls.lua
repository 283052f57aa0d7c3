-- The sample's controls screen: buttons, toggles and a slider that answer to the mouse, to touches
-- and to the keys (the arrows move the selection, return or space press it). Its pictures are drawn
-- here, pixel by pixel, so the package carries none.
local Controls = {}

local V2, Color = Engine.Vector2.New, Engine.Color.New

local kInk = Color(0.15, 0.17, 0.22, 1)
local kPaper = Color(0.96, 0.96, 0.98, 1)
local kAccent = Color(0.2, 0.45, 0.9, 1)
local kMuted = Color(0.55, 0.58, 0.65, 1)
local kWell = Color(0.86, 0.88, 0.93, 1)

-- A white picture of `size` pixels whose coverage at a pixel centre `cover(x, y)` gives (0 .. 1).
local function Draw(size, cover)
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
local function Edge(distance)
  return 0.5 - distance
end

local function RoundedSquare(size, radius)
  return Draw(size, function(x, y)
    local dx = math.max(math.abs(x - size / 2) - (size / 2 - radius), 0)
    local dy = math.max(math.abs(y - size / 2) - (size / 2 - radius), 0)
    return Edge(math.sqrt(dx * dx + dy * dy) - radius)
  end)
end

local function Disc(size)
  return Draw(size, function(x, y)
    local dx, dy = x - size / 2, y - size / 2
    return Edge(math.sqrt(dx * dx + dy * dy) - (size / 2 - 1))
  end)
end

-- A tick: two strokes, from the left to the bottom and from there up to the right.
local function Check(size)
  local s = size / 64
  local strokes = { { 14, 34, 27, 20 }, { 27, 20, 51, 46 } }
  return Draw(size, function(x, y)
    local nearest = math.huge
    for _, stroke in ipairs(strokes) do
      local ax, ay, bx, by = stroke[1] * s, stroke[2] * s, stroke[3] * s, stroke[4] * s
      local vx, vy = bx - ax, by - ay
      local t = math.max(0, math.min(1, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
      local px, py = ax + vx * t - x, ay + vy * t - y
      nearest = math.min(nearest, math.sqrt(px * px + py * py))
    end
    return Edge(nearest - 5 * s)
  end)
end

local function Pictures()
  local panel = RoundedSquare(64, 24)
  return {
    rounded = Engine.Sprite.Create(panel, Engine.Rect.New(0, 0, 64, 64), V2(0.5, 0.5), 100,
      Engine.Vector4.New(26, 26, 26, 26)),
    disc = Engine.Sprite.Create(Disc(64), Engine.Rect.New(0, 0, 64, 64)),
    check = Engine.Sprite.Create(Check(64), Engine.Rect.New(0, 0, 64, 64)),
  }
end

-- A child of `parent` at `position` from the point its anchors name, in layout units.
local function Node(name, parent, anchor, position, size)
  local object = Engine.SceneObject.New(name, parent)
  local rect = object:AddComponent(Engine.RectTransform)
  rect.anchorMin = anchor
  rect.anchorMax = anchor
  rect.sizeDelta = size
  rect.anchoredPosition = position
  return object, rect
end

local function Picture(name, parent, anchor, position, size, sprite, color)
  local object = Node(name, parent, anchor, position, size)
  local image = object:AddComponent(Engine.Image)
  image.sprite = sprite
  if sprite and sprite.border.x > 0 then image.type = Engine.ImageType.Sliced end
  image.color = color
  return image
end

local function Label(parent, text, size, color, alignment, anchor, position, area)
  local object = Node("Label", parent, anchor or V2(0.5, 0.5), position or V2(0, 0),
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
local function Tints(control)
  local colors = control.colors
  colors.highlightedColor = Color(0.85, 0.88, 0.95, 1)
  colors.pressedColor = Color(0.65, 0.68, 0.78, 1)
  colors.disabledColor = Color(0.8, 0.8, 0.8, 0.45)
  control.colors = colors
end

local function MakeButton(parent, pictures, text, y, color)
  local image = Picture("Button " .. text, parent, V2(0.5, 1), V2(0, y), V2(760, 132),
    pictures.rounded, color)
  local button = image.sceneObject:AddComponent(Engine.Button)
  Tints(button)
  Label(image.rectTransform, text, 52, kPaper)
  return button
end

-- A box that shows a tick while on, with its label to the right.
local function MakeToggle(parent, pictures, text, x, y, width, sprite, on, group)
  local object, rect = Node("Toggle " .. text, parent, V2(0.5, 1), V2(x, y), V2(width, 96))
  local box = Picture("Box", rect, V2(0, 0.5), V2(40, 0), V2(76, 76), sprite, kWell)
  local tick = Picture("Tick", box.rectTransform, V2(0.5, 0.5), V2(0, 0),
    sprite == pictures.disc and V2(38, 38) or V2(64, 64),
    sprite == pictures.disc and pictures.disc or pictures.check, kAccent)
  tick.raycastTarget = false
  Label(rect, text, 42, kInk, Engine.TextAnchor.MiddleLeft, V2(0, 0.5), V2(50 + width / 2, 0),
    V2(width - 100, 96))
  -- The whole row takes the pointer, not only its box.
  local hit = object:AddComponent(Engine.Image)
  hit.color = Color(1, 1, 1, 0)
  local toggle = object:AddComponent(Engine.Toggle)
  toggle.targetGraphic = box
  toggle.graphic = tick
  toggle.isOn = on
  Tints(toggle)
  -- Joined once it is set, so that it does not turn off the one that is on.
  if group then toggle.group = group end
  return toggle
end

local function MakeSlider(parent, pictures, y)
  local object, rect = Node("Volume", parent, V2(0.5, 1), V2(0, y), V2(760, 64))
  local track = Picture("Track", rect, V2(0.5, 0.5), V2(0, 0), V2(760, 28), pictures.rounded,
    Color(0.82, 0.84, 0.9, 1))
  local _, fillArea = Node("Fill Area", rect, V2(0.5, 0.5), V2(0, 0), V2(712, 28))
  local fill = Picture("Fill", fillArea, V2(0, 0.5), V2(0, 0), V2(48, 0), pictures.rounded, kAccent)
  fill.rectTransform.sizeDelta = V2(48, 0)
  local _, handleArea = Node("Handle Area", rect, V2(0.5, 0.5), V2(0, 0), V2(712, 64))
  local handle = Picture("Handle", handleArea, V2(0, 0.5), V2(0, 0), V2(64, 0), pictures.disc,
    kPaper)
  local ring = Picture("Ring", handle.rectTransform, V2(0.5, 0.5), V2(0, 0), V2(40, 40),
    pictures.disc, kAccent)
  ring.raycastTarget = false
  -- The whole row takes the pointer.
  local hit = object:AddComponent(Engine.Image)
  hit.color = Color(1, 1, 1, 0)
  local slider = object:AddComponent(Engine.Slider)
  slider.fillRect = fill.rectTransform
  slider.handleRect = handle.rectTransform
  slider.targetGraphic = handle
  slider.minValue = 0
  slider.maxValue = 100
  slider.wholeNumbers = true
  slider.value = 60
  Tints(slider)
  return slider, track
end

local screen

-- Builds the screen over whatever else is shown. `onQuit` runs when its quit button is pressed.
function Controls.Show(onQuit)
  Controls.Hide()
  local pictures = Pictures()
  local root = Engine.SceneObject.New("Controls")
  root:AddComponent(Engine.EventSystem)
  local canvas = root:AddComponent(Engine.Canvas)
  canvas.sortingOrder = 10
  local scaler = root:AddComponent(Engine.CanvasScaler)
  scaler.uiScaleMode = Engine.ScaleMode.ScaleWithScreenSize
  scaler.referenceResolution = V2(1080, 1920)
  scaler.matchWidthOrHeight = 0
  root:AddComponent(Engine.GraphicRaycaster)
  local events = root:GetComponent(Engine.EventSystem)

  local background, backgroundRect = Node("Background", root.transform, V2(0.5, 0.5), V2(0, 0),
    V2(0, 0))
  backgroundRect.anchorMin = V2(0, 0)
  backgroundRect.anchorMax = V2(1, 1)
  backgroundRect.sizeDelta = V2(0, 0)
  background:AddComponent(Engine.Image).color = Color(0.86, 0.88, 0.93, 1)

  local panel = Picture("Panel", root.transform, V2(0.5, 0.5), V2(0, 0), V2(920, 1440),
    pictures.rounded, kPaper)
  local area = panel.rectTransform
  Label(area, "Controls", 80, kInk, nil, V2(0.5, 1), V2(0, -110), V2(800, 120))

  local status = Label(area, "Try the mouse, or the arrows and return.", 40, kMuted, nil,
    V2(0.5, 1), V2(0, -1120), V2(820, 90))
  local function Say(text)
    status.text = text
    print("[Sample] controls: " .. text)
  end

  local presses = 0
  local press = MakeButton(area, pictures, "Press me", -270, kAccent)
  press.onClick:AddListener(function()
    presses = presses + 1
    Say(presses == 1 and "Pressed once." or presses == 2 and "Pressed twice." or
      string.format("Pressed %d times.", presses))
  end)
  local off = MakeButton(area, pictures, "Not now", -430, kMuted)
  off.interactable = false

  local sound = MakeToggle(area, pictures, "Sound", -190, -580, 380, pictures.rounded, true)
  local vibrate = MakeToggle(area, pictures, "Vibrate", 190, -580, 380, pictures.rounded, false)
  sound.onValueChanged:AddListener(function(on) Say("Sound " .. (on and "on." or "off.")) end)
  vibrate.onValueChanged:AddListener(function(on) Say("Vibrate " .. (on and "on." or "off.")) end)

  Label(area, "Level", 46, kMuted, Engine.TextAnchor.MiddleLeft, V2(0.5, 1), V2(0, -690),
    V2(760, 60))
  local levels = Engine.SceneObject.New("Levels", area):AddComponent(Engine.ToggleGroup)
  local names = { "Easy", "Normal", "Hard" }
  for i, name in ipairs(names) do
    local level = MakeToggle(area, pictures, name, -253 + (i - 1) * 253, -780, 253, pictures.disc,
      i == 2, levels)
    level.onValueChanged:AddListener(function(on) if on then Say(name .. " it is.") end end)
  end

  local volume = Label(area, "Volume 60", 46, kMuted, Engine.TextAnchor.MiddleLeft, V2(0.5, 1),
    V2(0, -890), V2(760, 60))
  local slider = MakeSlider(area, pictures, -970)
  slider.onValueChanged:AddListener(function(value)
    volume.text = string.format("Volume %d", value)
  end)

  local quit = MakeButton(area, pictures, "Quit", -1290, kInk)
  quit.onClick:AddListener(function()
    Say("Goodbye.")
    if onQuit then onQuit() end
  end)

  events.firstSelectedGameObject = press.sceneObject
  screen = { root = root }
  screen.watch = function()
    if Controls.InUse() then SomeoneAtTheControls = true end
  end
  Engine.Looper.onUpdate:AddListener(screen.watch)
  return screen
end

-- Whether a person is there: the mouse has moved over the window, a finger touches it or a key
-- went down. The screen then stays until its quit button. It is remembered in a global, since a
-- restart on new content loads this module again.
function Controls.InUse()
  if SomeoneAtTheControls then return true end
  local mouse = Engine.Input.mousePosition
  return mouse.x ~= 0 or mouse.y ~= 0 or Engine.Input.touchCount > 0 or Engine.Input.anyKeyDown
end

function Controls.Hide()
  if screen then
    Engine.Looper.onUpdate:RemoveListener(screen.watch)
    Engine.Object.Destroy(screen.root)
  end
  screen = nil
end

return Controls
