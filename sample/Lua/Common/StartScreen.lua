-- The start screen: the game's title over two dice, and under them the progress of the update
-- with a line on what is happening. It is laid out for a portrait screen of 810 units across,
-- and grows in height with taller screens.
--
-- StartScreen.Show(subtitle, footer) makes it and plays its entrance; SetStatus(text, detail) and
-- SetProgress(fraction) change it; AfterEntrance(action) runs the action once the entrance is over;
-- Hide() takes it away.
local Intro = require("Common.Intro")
local Pictures = require("Common.Pictures")

local StartScreen = {}

local V2 = Engine.Vector2.New

local function Hex(text, alpha)
  local r, g, b = text:match("#(%x%x)(%x%x)(%x%x)")
  return Engine.Color.New(tonumber(r, 16) / 255, tonumber(g, 16) / 255, tonumber(b, 16) / 255,
                          alpha or 1)
end

local kColours = {
  top = Hex("#1d6a4e"), bottom = Hex("#072419"),
  title = Hex("#f6e3a1"), subtitle = Hex("#cfe6da"), status = Hex("#ffffff"),
  detail = Hex("#9fc7b5"), footer = Hex("#6f9c88"),
  track = Hex("#04190f"), fill = Hex("#f2c14e"), edge = Hex("#000000", 0.35),
}

local screen

-- A child at an anchor point of its parent, `size` large and `offset` from that point.
local function Place(component, anchor, offset, size)
  local rect = component.rectTransform
  rect.anchorMin = anchor
  rect.anchorMax = anchor
  rect.sizeDelta = size
  rect.anchoredPosition = offset
  return component
end

local function Stretch(component, inset)
  local rect = component.rectTransform
  rect.anchorMin = V2(0, 0)
  rect.anchorMax = V2(1, 1)
  rect.offsetMin = V2(inset or 0, inset or 0)
  rect.offsetMax = V2(-(inset or 0), -(inset or 0))
  return component
end

local function Child(name, parent, type)
  return Engine.SceneObject.New(name, parent):AddComponent(type)
end

local function Label(name, parent, size, colour, style)
  local text = Child(name, parent, Engine.Text)
  text.fontSize = size
  text.color = colour
  text.alignment = Engine.TextAnchor.MiddleCenter
  text.fontStyle = style or Engine.FontStyle.Normal
  text.raycastTarget = false
  return text
end

local function Drop(graphic, distance, alpha)
  local shadow = graphic.sceneObject:AddComponent(Engine.Shadow)
  shadow.effectColor = Engine.Color.New(0, 0, 0, alpha)
  shadow.effectDistance = distance
  return shadow
end

local function Die(parent, face, offset, angle)
  local die = Place(Child("Die" .. face, parent, Engine.Image), V2(0.5, 0.5), offset, V2(150, 150))
  die.sprite = Pictures.Die(face)
  die.raycastTarget = false
  die.rectTransform.localEulerAngles = Engine.Vector3.New(0, 0, angle)
  Drop(die, V2(6, -9), 0.4)
  return { image = die, angle = angle }
end

function StartScreen.Show(subtitle, footer)
  StartScreen.Hide()
  local object = Engine.SceneObject.New("StartScreen")
  local canvas = object:AddComponent(Engine.Canvas)
  canvas.sortingOrder = -100  -- beneath whatever the game shows over it
  local scaler = object:AddComponent(Engine.CanvasScaler)
  scaler.uiScaleMode = Engine.ScaleMode.ScaleWithScreenSize
  scaler.referenceResolution = V2(810, 1440)
  scaler.matchWidthOrHeight = 0
  local root = object.transform

  local wash = Stretch(Child("Background", root, Engine.Image))
  wash.sprite = Pictures.Wash(kColours.top, kColours.bottom)
  wash.raycastTarget = false

  local dice = Child("Dice", root, Engine.RectTransform)
  dice.anchorMin = V2(0.5, 0.66)
  dice.anchorMax = V2(0.5, 0.66)
  dice.sizeDelta = V2(400, 220)
  local five, three = Die(dice, 5, V2(-78, -6), 12), Die(dice, 3, V2(80, 14), -9)

  local title = Place(Label("Title", root, 76, kColours.title, Engine.FontStyle.Bold),
                      V2(0.5, 0.52), V2(0, 0), V2(760, 110))
  title.text = "Dice Table"
  Drop(title, V2(0, -4), 0.45)
  local tagline = Place(Label("Subtitle", root, 28, kColours.subtitle), V2(0.5, 0.52),
                        V2(0, -72), V2(760, 44))
  tagline.text = subtitle or ""

  local status = Place(Label("Status", root, 30, kColours.status), V2(0.5, 0.3), V2(0, 58),
                       V2(760, 48))
  local track = Place(Child("Track", root, Engine.Image), V2(0.5, 0.3), V2(0, 0), V2(580, 34))
  track.sprite = Pictures.Panel()
  track.type = Engine.ImageType.Sliced
  track.color = kColours.track
  track.raycastTarget = false
  local outline = track.sceneObject:AddComponent(Engine.Outline)
  outline.effectColor = Hex("#f2c14e", 0.35)
  outline.effectDistance = V2(1.5, 1.5)
  local fill = Child("Fill", track.transform, Engine.Image)
  fill.sprite = Pictures.Panel()
  fill.type = Engine.ImageType.Sliced
  fill.color = kColours.fill
  fill.raycastTarget = false
  local detail = Place(Label("Detail", root, 24, kColours.detail), V2(0.5, 0.3), V2(0, -52),
                       V2(760, 40))
  local foot = Place(Label("Footer", root, 20, kColours.footer), V2(0.5, 0), V2(0, 64),
                     V2(760, 34))
  foot.text = footer or ""

  screen = { object = object, status = status, detail = detail, fill = fill, track = track }
  StartScreen.SetProgress(0)
  StartScreen.SetStatus("Starting…")
  screen.waiting = {}
  Intro.Play({ dice = { five, three }, title = title, subtitle = tagline, text = subtitle or "" })
    :OnComplete(function()
      print("[Sample] the start screen is in place")
      StartScreen.EndEntrance()
    end)
end

function StartScreen.AfterEntrance(action)
  if screen and screen.waiting then
    table.insert(screen.waiting, action)
  else
    action()
  end
end

function StartScreen.EndEntrance()
  local waiting = screen and screen.waiting or {}
  if screen then screen.waiting = nil end
  for _, action in ipairs(waiting) do action() end
end

-- `detail` is the smaller line under the bar; nil empties it.
function StartScreen.SetStatus(text, detail)
  if not screen then return end
  screen.status.text = text or ""
  screen.detail.text = detail or ""
end

-- From 0 to 1; the bar keeps a sliver so that its rounded ends still show.
function StartScreen.SetProgress(fraction)
  if not screen then return end
  fraction = math.max(0, math.min(1, fraction or 0))
  local rect = screen.fill.rectTransform
  rect.anchorMin = V2(0, 0)
  rect.anchorMax = V2(fraction, 1)
  rect.offsetMin = V2(4, 4)
  rect.offsetMax = V2(fraction > 0 and -4 or 22, -4)
  screen.fill.sceneObject:SetActive(fraction > 0)
end

function StartScreen.Hide()
  StartScreen.EndEntrance()
  if screen and not Engine.IsNull(screen.object) then Engine.Object.Destroy(screen.object) end
  screen = nil
end

return StartScreen
