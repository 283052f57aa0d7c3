-- The sample's list screen: three thousand entries in a recycling list, of which only those in
-- view exist. Every tenth entry is a strip that scrolls sideways on its own; a drag up or down
-- that starts on a strip scrolls the whole list.
local ListScreen = {}

local Widgets = require("Common.Widgets")

local V2 = Engine.Vector2.New
local Color = Engine.Color.New
local Node, Picture, Label = Widgets.Node, Widgets.Picture, Widgets.Label
local kInk, kPaper, kAccent, kMuted, kWell =
  Widgets.kInk, Widgets.kPaper, Widgets.kAccent, Widgets.kMuted, Widgets.kWell

local kEntries, kChips = 3000, 40
local kRowHeight, kStripHeight, kChipWidth = 110, 150, 150
local kShades = {
  Color(0.2, 0.45, 0.9, 1), Color(0.16, 0.62, 0.5, 1), Color(0.9, 0.55, 0.18, 1),
  Color(0.75, 0.3, 0.45, 1),
}

local function IsStrip(index)
  return index % 10 == 5
end

-- A view of `size` whose content a layout group stacks along one axis and a fitter sizes, with a
-- recycling list on it. `inner` makes it a view that hands drags across it to the views above.
local function MakeScrollView(name, parent, position, size, vertical, inner)
  local object, rect = Node(name, parent, V2(0.5, 1), position, size)
  rect.pivot = V2(0.5, 1)
  local back = object:AddComponent(Engine.Image)
  back.sprite = ListScreen.pictures.rounded
  back.type = Engine.ImageType.Sliced
  back.color = kWell
  object:AddComponent(Engine.Mask)
  local scroll = object:AddComponent(inner and Framework.InnerScrollRect or Engine.ScrollRect)
  scroll.horizontal = not vertical
  scroll.vertical = vertical
  scroll.decelerationRate = 0.2
  local content = Engine.SceneObject.New("Content", object.transform)
  local contentRect = content:AddComponent(Engine.RectTransform)
  contentRect.anchorMin = vertical and V2(0, 1) or V2(0, 0)
  contentRect.anchorMax = vertical and V2(1, 1) or V2(0, 1)
  contentRect.pivot = vertical and V2(0.5, 1) or V2(0, 0.5)
  contentRect.sizeDelta = V2(0, 0)
  contentRect.anchoredPosition = V2(0, 0)
  local group = content:AddComponent(vertical and Engine.VerticalLayoutGroup or
    Engine.HorizontalLayoutGroup)
  group.padding = Engine.RectOffset.New(16, 16, 16, 16)
  group.spacing = 12
  group.childControlWidth = true
  group.childControlHeight = true
  group.childForceExpandWidth = vertical
  group.childForceExpandHeight = not vertical
  local fitter = content:AddComponent(Engine.ContentSizeFitter)
  if vertical then
    fitter.verticalFit = Engine.FitMode.PreferredSize
  else
    fitter.horizontalFit = Engine.FitMode.PreferredSize
  end
  scroll.content = contentRect
  return scroll, object:AddComponent(Framework.VirtualList)
end

-- An inactive object that the lists copy: a rounded picture with a layout size and a label.
local function MakeTemplate(name, parent, width, height, color)
  local image = Picture(name, parent, V2(0.5, 0.5), V2(0, 0), V2(width, height),
    ListScreen.pictures.rounded, color)
  local element = image.sceneObject:AddComponent(Engine.LayoutElement)
  element.preferredWidth = width
  element.preferredHeight = height
  image.sceneObject:SetActive(false)
  return image.sceneObject
end

-- The entry's text and colour: its label is the first child's Text.
local function Labelled(item, text, color)
  local target = item.luaTarget
  target.label.text = text
  if color then target.image.color = color end
end

local function Made(item)
  return {
    label = item:GetComponentInChildren(Engine.Text),
    image = item:GetComponent(Engine.Image),
  }
end

-- Whether a live item of the list lies across the top (or left) edge of the view: the entry
-- shown first.
local function FirstShown(list, vertical)
  local view = list:GetComponent(Engine.RectTransform):GetWorldCorners()
  for _, item in ipairs(list:GetRequestedItems()) do
    local corners = item.rectTransform:GetWorldCorners()
    if vertical and corners[1].y < view[2].y or not vertical and corners[3].x > view[1].x then
      return item.index
    end
  end
  return -1
end

-- A strip's own list of chips, made once for each strip object the big list makes.
local function MakeStrip(item)
  local target = Made(item)
  target.label.text = ""
  local scroll, list = MakeScrollView("Chips", item.transform, V2(0, -8),
    V2(776, kStripHeight - 16), false, true)
  scroll.sceneObject:GetComponent(Engine.Image).color = Color(0.9, 0.92, 0.96, 1)
  local chip = MakeTemplate("Chip", scroll.sceneObject.transform, kChipWidth, kStripHeight - 48,
    kAccent)
  Label(chip:GetComponent(Engine.RectTransform), "", 36, kPaper)
  list:SetItemPrefabs({ chip })
  list:RegOnInitializeItem(Made)
  list:RegOnRequestItem(function(chipItem)
    Labelled(chipItem, string.format("%d.%d", item.index + 1, chipItem.index + 1),
      kShades[chipItem.index % #kShades + 1])
  end)
  list:RegOnDestroyItem(function() end)
  list:Rebuild(kChips)
  target.strip = list
  return target
end

local screen

-- Builds the screen over whatever else is shown. `onBack` runs when its back button is pressed.
function ListScreen.Show(onBack)
  ListScreen.Hide()
  ListScreen.pictures = Widgets.Pictures()
  local pictures = ListScreen.pictures
  local root, area = Widgets.Screen("List", pictures, 1440)
  Label(area, "List", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1), V2(0, -110),
    V2(760, 120))
  local back = Widgets.SmallButton(area, pictures, "Back", 280, -110, kMuted)
  local status = Label(area, "Drag the list, or a strip sideways.", 40, kMuted, nil, V2(0.5, 1),
    V2(0, -1300), V2(820, 90))

  local scroll, list = MakeScrollView("Entries", area, V2(0, -200), V2(840, 1030), true)
  local row = MakeTemplate("Row", scroll.sceneObject.transform, 808, kRowHeight, kPaper)
  Label(row:GetComponent(Engine.RectTransform), "", 44, kInk, Engine.TextAnchor.MiddleLeft,
    V2(0.5, 0.5), V2(30, 0), V2(700, kRowHeight))
  local strip = MakeTemplate("Strip", scroll.sceneObject.transform, 808, kStripHeight, kPaper)
  Label(strip:GetComponent(Engine.RectTransform), "", 36, kInk)
  list:SetItemPrefabs({ row, strip })
  list:RegGetItemPrefabIndex(function(index) return IsStrip(index) and 1 or 0 end)
  list:RegOnInitializeItem(function(item)
    if item.prefabIndex == 1 then return MakeStrip(item) end
    return Made(item)
  end)
  list:RegOnRequestItem(function(item)
    if IsStrip(item.index) then
      -- A strip shows the start of its chips again for each entry it stands for.
      item.luaTarget.strip:Rebuild(kChips)
    else
      Labelled(item, string.format("Entry %d", item.index + 1))
    end
  end)
  list:RegOnDestroyItem(function() end)
  list:Rebuild(kEntries)

  -- Once the list and its strips have come to rest, say which entry is at the top and what each
  -- strip in view shows first.
  local function Describe()
    local top = FirstShown(list, true)
    local text = string.format("Entry %d is at the top.", top + 1)
    for _, item in ipairs(list:GetRequestedItems()) do
      if item.prefabIndex == 1 and item.luaTarget.strip then
        local first = FirstShown(item.luaTarget.strip, false)
        if first > 0 then
          text = text .. string.format(" Strip %d shows chip %d.", item.index + 1, first + 1)
        end
      end
    end
    return text, top
  end
  local said, last, still = "", "", 0
  screen = { root = root }
  screen.watch = function()
    local text, top = Describe()
    still = text == last and still + 1 or 0
    last = text
    if still == 40 and text ~= said then
      said = text
      status.text = string.format("Entry %d of %d is at the top.", top + 1, kEntries)
      print("[Sample] list: " .. text)
    end
  end
  Engine.Looper.onUpdate:AddListener(screen.watch)
  back.onClick:AddListener(function()
    print("[Sample] list: back")
    if onBack then onBack() end
  end)
  return screen
end

function ListScreen.Hide()
  if screen then
    Engine.Looper.onUpdate:RemoveListener(screen.watch)
    Engine.Object.Destroy(screen.root)
  end
  screen = nil
end

return ListScreen
