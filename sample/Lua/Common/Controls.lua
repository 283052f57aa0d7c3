-- The sample's controls screen: buttons, toggles and a slider that answer to the mouse, to touches
-- and to the keys (the arrows move the selection, return or space press it). Its "List",
-- "Services", "Pointer", "Rich text", "Language", "kq", "Effects", "Book", "Lobby" and "Dice"
-- buttons open those screens in its place, "kq" that of the kq display library.
local Controls = {}

local BookScreen = require("Common.BookScreen")
local DiceScreen = require("Common.DiceScreen")
local EffectsScreen = require("Common.EffectsScreen")
local KqScreen = require("Common.KqScreen")
local LanguageScreen = require("Common.LanguageScreen")
local ListScreen = require("Common.ListScreen")
local LobbyScreen = require("Common.LobbyScreen")
local PayoutScreen = require("Common.PayoutScreen")
local PointerScreen = require("Common.PointerScreen")
local RichTextScreen = require("Common.RichTextScreen")
local ServicesScreen = require("Common.ServicesScreen")
local Widgets = require("Common.Widgets")

local V2 = Engine.Vector2.New
local Color = Engine.Color.New
local Node, Picture, Label, Tints = Widgets.Node, Widgets.Picture, Widgets.Label, Widgets.Tints
local MakeButton = Widgets.MakeButton
local kInk, kPaper, kAccent, kMuted, kWell =
  Widgets.kInk, Widgets.kPaper, Widgets.kAccent, Widgets.kMuted, Widgets.kWell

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
  local pictures = Widgets.Pictures()
  local root, area, events = Widgets.Screen("Controls", pictures, 1440)
  Label(area, "Controls", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1), V2(0, -110),
    V2(760, 120))
  local services = Widgets.SmallButton(area, pictures, "Services", 280, -110, kAccent)
  services.onClick:AddListener(function()
    Controls.Hide()
    ServicesScreen.Show(function()
      ServicesScreen.Hide()
      Controls.Show(onQuit)
    end)
  end)

  -- On the level's row too, between its label and the language's button.
  local kqButton = Widgets.SmallButton(area, pictures, "kq", 70, -684, kAccent)
  kqButton.onClick:AddListener(function()
    Controls.Hide()
    KqScreen.Show(function()
      KqScreen.Hide()
      Controls.Show(onQuit)
    end)
  end)

  local entries = Widgets.SmallButton(area, pictures, "List", 70, -110, kAccent)
  entries.onClick:AddListener(function()
    Controls.Hide()
    ListScreen.Show(function()
      ListScreen.Hide()
      Controls.Show(onQuit)
    end)
  end)

  -- On the volume's row, whose label leaves its right free.
  local pointer = Widgets.SmallButton(area, pictures, "Pointer", 280, -890, kAccent)
  pointer.onClick:AddListener(function()
    Controls.Hide()
    PointerScreen.Show(function()
      PointerScreen.Hide()
      Controls.Show(onQuit)
    end)
  end)

  -- On the level's row too, between its label and the kq button.
  local payout = Widgets.SmallButton(area, pictures, "Payout", -140, -684, kAccent)
  payout.onClick:AddListener(function()
    Controls.Hide()
    PayoutScreen.Show(function()
      PayoutScreen.Hide()
      Controls.Show(onQuit)
    end)
  end)

  -- Below the slider, between the lobby's button and the book's.
  local dice = Widgets.SmallButton(area, pictures, "Dice", 0, -1045, kAccent)
  dice.onClick:AddListener(function()
    Controls.Hide()
    DiceScreen.Show(function()
      DiceScreen.Hide()
      Controls.Show(onQuit)
    end)
  end)

  -- On the level's row, whose label leaves its right free.
  local language = Widgets.SmallButton(area, pictures, "Language", 280, -684, kAccent)
  language.onClick:AddListener(function()
    Controls.Hide()
    LanguageScreen.Show(function()
      LanguageScreen.Hide()
      Controls.Show(onQuit)
    end)
  end)

  -- Beside the pointer's button, where the volume's short label leaves room.
  local effects = Widgets.SmallButton(area, pictures, "Effects", 60, -890, kAccent)
  effects.onClick:AddListener(function()
    Controls.Hide()
    EffectsScreen.Show(function()
      EffectsScreen.Hide()
      Controls.Show(onQuit)
    end)
  end)

  -- Below the slider, left of the status line.
  local lobby = Widgets.SmallButton(area, pictures, "Lobby", -280, -1045, kAccent)
  lobby.onClick:AddListener(function()
    Controls.Hide()
    LobbyScreen.Show(function()
      LobbyScreen.Hide()
      Controls.Show(onQuit)
    end)
  end)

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
  local off = MakeButton(area, pictures, "Not now", -430, kMuted, 200, 360)
  off.interactable = false
  local richText = MakeButton(area, pictures, "Rich text", -430, kAccent, -200, 360)
  richText.onClick:AddListener(function()
    Controls.Hide()
    RichTextScreen.Show(function()
      RichTextScreen.Hide()
      Controls.Show(onQuit)
    end)
  end)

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

  local bookButton = Widgets.SmallButton(area, pictures, "Book", 280, -1045, kAccent)
  bookButton.onClick:AddListener(function()
    Controls.Hide()
    BookScreen.Show(function()
      BookScreen.Hide()
      Controls.Show(onQuit)
    end)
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
  ServicesScreen.Hide()
  EffectsScreen.Hide()
  KqScreen.Hide()
  ListScreen.Hide()
  DiceScreen.Hide()
  PointerScreen.Hide()
  BookScreen.Hide()
  PayoutScreen.Hide()
  RichTextScreen.Hide()
  LanguageScreen.Hide()
  LobbyScreen.Hide()
  if screen then
    Engine.Looper.onUpdate:RemoveListener(screen.watch)
    Engine.Object.Destroy(screen.root)
  end
  screen = nil
end

return Controls
