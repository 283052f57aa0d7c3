-- The sample's pointer screen: a chip that listens for kq's pointer events on its object. It
-- lights up while pressed, follows drags, and counts taps; the listeners bring the component
-- that turns the engine's pointer events into kq events, and the last one gone takes it away.
local PointerScreen = {}

local Widgets = require("Common.Widgets")

local V2 = Engine.Vector2.New
local Color = Engine.Color.New
local kInk, kAccent, kMuted, kWell = Widgets.kInk, Widgets.kAccent, Widgets.kMuted, Widgets.kWell
local kPressed = Color(0.95, 0.55, 0.2, 1)

local screen

local function Say(status, text)
  status.text = text
  print("[Sample] pointer: " .. text)
end

-- Builds the screen over whatever else is shown. `onBack` runs when its back button is pressed.
function PointerScreen.Show(onBack)
  PointerScreen.Hide()
  local pictures = Widgets.Pictures()
  local root, area = Widgets.Screen("Pointer", pictures, 1440)
  local canvas = root:GetComponent(Engine.Canvas)
  Widgets.Label(area, "Pointer", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1),
    V2(0, -110), V2(760, 120))
  local back = Widgets.SmallButton(area, pictures, "Back", 280, -110, kInk)
  back.onClick:AddListener(function() if onBack then onBack() end end)

  local field = Widgets.Picture("Field", area, V2(0.5, 1), V2(0, -620), V2(760, 760),
    pictures.rounded, kWell)
  local chip = Widgets.Picture("Chip", field.rectTransform, V2(0.5, 0.5), V2(0, 0), V2(180, 180),
    pictures.disc, kAccent)
  local status = Widgets.Label(area, "Drag the chip, or tap it.", 40, kMuted, nil, V2(0.5, 1),
    V2(0, -1120), V2(820, 90))

  local taps = 0
  local object = chip.sceneObject
  object:AddEventListener("e_down", function() chip.color = kPressed end)
  object:AddEventListener("e_up", function() chip.color = kAccent end)
  object:AddEventListener("e_click", function(event)
    -- A release that ends a drag over the chip also clicks it; that is no tap.
    if event.Args[1].dragging then return end
    taps = taps + 1
    Say(status, taps == 1 and "Tapped once." or string.format("Tapped %d times.", taps))
  end)
  object:AddEventListener("e_drag", function(event)
    -- Screen pixels to layout units, kept inside the field.
    local delta, scale = event.Args[1].delta, canvas.scaleFactor
    local at = chip.rectTransform.anchoredPosition
    local x = math.max(-290, math.min(290, at.x + delta.x / scale))
    local y = math.max(-290, math.min(290, at.y + delta.y / scale))
    chip.rectTransform.anchoredPosition = V2(x, y)
  end)
  object:AddEventListener("e_drag_end", function()
    local at = chip.rectTransform.anchoredPosition
    Say(status, string.format("Dropped at %d, %d.", math.floor(at.x + 0.5),
      math.floor(at.y + 0.5)))
  end)

  local still = Widgets.MakeButton(area, pictures, "Hold still", -1290, kMuted)
  still.onClick:AddListener(function()
    -- Without its drag listeners the chip only lights up and counts.
    object:RemoveEventListener("e_drag")
    object:RemoveEventListener("e_drag_end")
    Say(status, "The chip stays where it is.")
  end)
  screen = { root = root }
  return screen
end

function PointerScreen.Hide()
  if screen then Engine.Object.Destroy(screen.root) end
  screen = nil
end

return PointerScreen
