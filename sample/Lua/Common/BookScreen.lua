-- The sample's book screen: a scratch card to rub clean and a book whose pages turn with a curl,
-- dragged by a corner or turned by the buttons. The card and the book only draw; this screen
-- decides what they show: the pictures of the pages, and when the rest of the card falls away.
local BookScreen = {}

local Widgets = require("Common.Widgets")

local V2, V3 = Engine.Vector2.New, Engine.Vector3.New
local Color = Engine.Color.New
local kInk, kAccent, kMuted = Widgets.kInk, Widgets.kAccent, Widgets.kMuted

-- How much of the card a player rubs before the rest comes off by itself.
local kRevealAt = 0.6
local kPageW, kPageH = 380, 420

local screen

local function Say(status, text)
  status.text = text
  print("[Sample] book: " .. text)
end

-- A page of `tone`: paper with a coloured band at its top and a few lines of "text".
local function PageSprite(tone)
  local w, h = 76, 84
  local texture = Engine.Texture2D.New(w, h)
  for y = 0, h - 1 do
    for x = 0, w - 1 do
      local c = Color(0.98, 0.96, 0.9, 1)
      if y >= h - 18 then
        c = tone
      elseif x >= 8 and x < w - 8 and y >= 12 and y < h - 26 and y % 8 < 2 then
        c = Color(0.62, 0.6, 0.56, 1)
      end
      texture:SetPixel(x, y, c)
    end
  end
  texture:Apply()
  return Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, w, h), V2(0, 0))
end

-- The cover of the card: silver with darker diagonal stripes.
local function CoverSprite()
  local w, h = 60, 26
  local texture = Engine.Texture2D.New(w, h)
  for y = 0, h - 1 do
    for x = 0, w - 1 do
      local v = ((x + y) % 8 < 4) and 0.72 or 0.8
      texture:SetPixel(x, y, Color(v, v, v + 0.03, 1))
    end
  end
  texture:Apply()
  return Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, w, h))
end

-- A fold's shadow: dark at its right edge, gone at its left.
local function ShadowSprite()
  local texture = Widgets.Draw(16, function(x) return (x / 16) * 0.35 end)
  return Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, 16, 16))
end

local function BuildCard(area, pictures, status)
  Widgets.Label(area, "Scratch the card", 44, kMuted, Engine.TextAnchor.MiddleLeft, V2(0.5, 1),
    V2(0, -210), V2(760, 60))
  local prize = Widgets.Picture("Prize", area, V2(0.5, 1), V2(0, -400), V2(600, 260),
    pictures.rounded, Color(1, 0.85, 0.35, 1))
  Widgets.Label(prize.rectTransform, "You won 500!", 72, kInk)
  local cover = Widgets.Picture("Cover", area, V2(0.5, 1), V2(0, -400), V2(600, 260), nil,
    Color(1, 1, 1, 1))

  -- Built inactive, so that the manager sets the card up once, when everything is in place.
  local holder = Engine.SceneObject.New("Scratch card", area)
  holder:SetActive(false)
  local card = holder:AddComponent(Game.ScratchCard)
  local progress = holder:AddComponent(Game.EraseProgress)
  progress.Card = card
  local manager = holder:AddComponent(Game.ScratchCardManager)
  manager.RenderType = Game.ScratchCardManager.ScratchCardRenderType.CanvasRenderer
  manager.ImageCard = cover.sceneObject
  manager.Card = card
  manager.Progress = progress
  manager.EraseTexture = Widgets.Disc(32)
  manager.EraseTextureScale = V2(1.6, 1.6)
  manager.ScratchSurfaceSprite = CoverSprite()
  holder:SetActive(true)
  card:InitScratch()

  local revealed = false
  progress.OnProgress:AddListener(function(value)
    if not revealed and value >= kRevealAt then
      revealed = true
      card:FillInstantly()  -- the rest falls away; completion follows
    end
  end)
  progress.OnCompleted:AddListener(function()
    Say(status, "The card is scratched clean.")
  end)
  return card
end

local function BuildBook(area, pictures, status)
  local tones = { Color(0.85, 0.3, 0.3, 1), Color(0.95, 0.6, 0.2, 1), Color(0.3, 0.7, 0.4, 1),
    Color(0.25, 0.55, 0.85, 1), Color(0.55, 0.35, 0.8, 1), Color(0.35, 0.35, 0.4, 1) }
  local pages = {}
  for i, tone in ipairs(tones) do pages[i] = PageSprite(tone) end
  local blank = PageSprite(Color(0.9, 0.88, 0.82, 1))

  local object, panel = Widgets.Node("Book", area, V2(0.5, 1), V2(0, -800), V2(2 * kPageW, kPageH))
  -- A lifted corner stays within the book.
  object:AddComponent(Engine.Image)
  object:AddComponent(Engine.Mask).showMaskGraphic = false
  local function Page(name, parent, x, sprite)
    local image = Widgets.Picture(name, parent, V2(0.5, 0.5), V2(0, 0), V2(kPageW, kPageH), sprite,
      Color(1, 1, 1, 1))
    image.rectTransform.pivot = V2(0, 0)
    image.rectTransform.anchoredPosition = V2(x, -kPageH / 2)
    image.raycastTarget = false
    return image
  end
  local leftNext = Page("LeftNext", panel, -kPageW, blank)
  local rightNext = Page("RightNext", panel, 0, pages[1])
  local function Clip(name)
    local image = Widgets.Picture(name, panel, V2(0.5, 0.5), V2(0, 0), V2(10, 10), nil,
      Color(1, 1, 1, 1))
    image.raycastTarget = false
    image.sceneObject:AddComponent(Engine.Mask).showMaskGraphic = false
    return image
  end
  local nextClip = Clip("NextPageClip")
  local clip = Clip("ClippingPlane")
  local left = Page("Left", panel, 0, pages[1])
  local right = Page("Right", panel, 0, pages[2])
  local shadowSprite = ShadowSprite()
  local function Shade(name)
    local image = Widgets.Picture(name, panel, V2(0.5, 0.5), V2(0, 0), V2(10, 10), shadowSprite,
      Color(0, 0, 0, 1))
    image.raycastTarget = false
    return image
  end
  local shadow, shadowLTR = Shade("Shadow"), Shade("ShadowLTR")
  shadow.sceneObject:SetActive(false)  -- shown while a page is dragged
  shadowLTR.sceneObject:SetActive(false)
  local leftShadow = Page("LeftShadow", panel, -kPageW, nil)
  leftShadow.color = Color(0, 0, 0, 0.06)

  local book = object:AddComponent(Game.Book)
  book.BookPanel = panel
  book.bookPages = pages
  book.background = blank
  book.LeftNext, book.RightNext, book.Left, book.Right = leftNext, rightNext, left, right
  book.ClippingPlane, book.NextPageClip = clip, nextClip
  book.Shadow, book.ShadowLTR, book.LeftShadow = shadow, shadowLTR, leftShadow
  local flipper = object:AddComponent(Game.AutoFlip)
  flipper.AutoStartFlip = false
  flipper.PageFlipTime = 0.6
  flipper.AnimationFramesCount = 30

  -- The pictures are the screen's to choose: before a turn, the faces of the leaf and what lies
  -- under it; after it, the new spread.
  local function PageAt(index) return pages[index + 1] or blank end
  local direction
  local function PrepareForward()
    local at = book.currentPage
    left.sprite, right.sprite, rightNext.sprite = PageAt(at), PageAt(at + 1), PageAt(at + 2)
    direction = 1
  end
  local function PrepareBack()
    local at = book.currentPage
    right.sprite, left.sprite, leftNext.sprite = PageAt(at - 1), PageAt(at - 2), PageAt(at - 3)
    direction = -1
  end
  book:ReqOnFlipEndFunc(function()
    book.currentPage = book.currentPage + 2 * direction
    local at = book.currentPage
    leftNext.sprite = at >= 1 and PageAt(at - 1) or blank
    rightNext.sprite = PageAt(at)
    Say(status, string.format("Turned to pages %d and %d of %d.", at, at + 1, #pages))
  end)
  local function CanForward() return book.currentPage < book.TotalPageCount end
  local function CanBack() return book.currentPage > 0 end

  -- A corner area over each page: a press there lifts the page, a release lets it go. While the
  -- buttons turn a page, the pointer stays out of it.
  local held = false
  local function Corner(name, x, onDown)
    local hit = Widgets.Node(name, panel, V2(0.5, 0.5), V2(x, 0), V2(kPageW, kPageH))
    hit:AddComponent(Framework.EmptyForRaycast)
    hit:AddEventListener("e_down", function()
      if held then return end
      held = onDown()
    end)
    hit:AddEventListener("e_up", function()
      if not held then return end
      held = false
      book:OnMouseRelease()
    end)
  end
  Corner("Right corner", kPageW / 2, function()
    if not CanForward() then return false end
    book.interactable = true
    PrepareForward()
    book:OnMouseDragRightPage()
    return true
  end)
  Corner("Left corner", -kPageW / 2, function()
    if not CanBack() then return false end
    book.interactable = true
    PrepareBack()
    book:OnMouseDragLeftPage()
    return true
  end)

  local back = Widgets.MakeButton(area, pictures, "Page back", -1110, kAccent, -200, 360)
  back.onClick:AddListener(function()
    if not CanBack() then return end
    book.interactable = false
    PrepareBack()
    flipper:FlipLeftPage()
  end)
  local forward = Widgets.MakeButton(area, pictures, "Page on", -1110, kAccent, 200, 360)
  forward.onClick:AddListener(function()
    if not CanForward() then return end
    book.interactable = false
    PrepareForward()
    flipper:FlipRightPage()
  end)
  return book
end

-- Builds the screen over whatever else is shown. `onBack` runs when its back button is pressed.
function BookScreen.Show(onBack)
  BookScreen.Hide()
  local pictures = Widgets.Pictures()
  local root, area = Widgets.Screen("Book", pictures, 1440)
  Widgets.Label(area, "Book", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1), V2(0, -110),
    V2(760, 120))
  local backButton = Widgets.SmallButton(area, pictures, "Back", 280, -110, kInk)
  backButton.onClick:AddListener(function() if onBack then onBack() end end)
  local status = Widgets.Label(area, "Rub the card, or turn a page.", 40, kMuted, nil, V2(0.5, 1),
    V2(0, -1260), V2(820, 90))
  local card = BuildCard(area, pictures, status)
  local book = BuildBook(area, pictures, status)
  screen = { root = root, card = card, book = book }
  return screen
end

function BookScreen.Hide()
  if screen then Engine.Object.Destroy(screen.root) end
  screen = nil
end

return BookScreen
