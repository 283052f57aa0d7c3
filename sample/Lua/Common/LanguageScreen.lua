-- The sample's language screen: one button per shipped language, each named in its own language.
-- Choosing one stores it and builds the screen again, so that every text that it localizes wakes
-- once more, takes its language's font from the font manager and its words from OnLocalizeText.
-- The Chinese texts need the system's fallback face: the sample's fonts have no Chinese glyphs.
-- The screen is laid out on the game's canvas of 810 x 1440 inside the safe area; its two bars
-- reach over the unsafe borders.
local LanguageScreen = {}

local Widgets = require("Common.Widgets")

local V2, Color = Engine.Vector2.New, Engine.Color.New
local kInk, kPaper, kAccent, kMuted, kWell =
  Widgets.kInk, Widgets.kPaper, Widgets.kAccent, Widgets.kMuted, Widgets.kWell

-- The scripts choose the fonts of a language; the font manager has them by name.
local kFonts = {
  English = "Sans", German = "Serif", French = "Serif", Italian = "Sans", Turkish = "Mono",
  ChineseTraditional = "Sans", Spanish = "Serif",
}

local kWords = {
  English = { title = "Language", greeting = "Good luck at the table!", shown = "Shown in English",
              font = "Font: %s", safe = "Safe area: %d to %d px", back = "Back" },
  German = { title = "Sprache", greeting = "Viel Glück am Tisch!", shown = "Angezeigt auf Deutsch",
             font = "Schrift: %s", safe = "Sicherer Bereich: %d bis %d px", back = "Zurück" },
  French = { title = "Langue", greeting = "Bonne chance à la table !",
             shown = "Affiché en français", font = "Police : %s",
             safe = "Zone sûre : %d à %d px", back = "Retour" },
  Italian = { title = "Lingua", greeting = "Buona fortuna al tavolo!",
              shown = "Mostrato in italiano", font = "Carattere: %s",
              safe = "Area sicura: da %d a %d px", back = "Indietro" },
  Turkish = { title = "Dil", greeting = "Masada bol şans!", shown = "Türkçe gösteriliyor",
              font = "Yazı tipi: %s", safe = "Güvenli alan: %d - %d px", back = "Geri" },
  ChineseTraditional = { title = "語言", greeting = "祝你牌桌好運！", shown = "以繁體中文顯示",
                         font = "字型：%s", safe = "安全區域：%d 至 %d 像素", back = "返回" },
  Spanish = { title = "Idioma", greeting = "¡Buena suerte en la mesa!",
              shown = "Mostrado en español", font = "Fuente: %s",
              safe = "Zona segura: de %d a %d px", back = "Volver" },
}

local screen
local fontsLoaded = false

local function Say(format, ...)
  print(string.format("[Sample] language: " .. format, ...))
end

local function Language()
  return Game.GameSettings.CurrentLanguage
end

-- The words of a key in the current language, with the screen's figures put in.
local function Words(key)
  local words = (kWords[Language()] or kWords.English)[key] or key
  if key == "font" then return string.format(words, kFonts[Language()]) end
  if key == "safe" then
    local pixels = Framework.SafeAreaAdaptiver.SafeArea
    return string.format(words, pixels.y, pixels.y + pixels.height)
  end
  return words
end

-- What every localized text calls when it wakes: its words, and its language's font.
function OnLocalizeText(text, key)
  text.text = Words(key)
  Framework.FontManager.Instance:SetFont(text, kFonts[Language()])
end

-- A text that localizes itself when it wakes, from its key.
local function Localized(parent, key, size, color, y, height)
  local object, rect = Widgets.Node("Text " .. key, parent, V2(0.5, 1), V2(0, y), V2(640, height))
  object:SetActive(false)
  local label = object:AddComponent(Engine.Text)
  label.fontSize = size
  label.color = color
  label.alignment = Engine.TextAnchor.MiddleCenter
  label.raycastTarget = false
  label.horizontalOverflow = Engine.HorizontalWrapMode.Overflow
  object:AddComponent(Framework.LocalizeText)._key = key
  object:SetActive(true)
  return label
end

local function Button(parent, pictures, text, y, color, onPress)
  local image = Widgets.Picture("Button " .. text, parent, V2(0.5, 1), V2(0, y), V2(560, 84),
    pictures.rounded, color)
  local button = image.sceneObject:AddComponent(Engine.Button)
  Widgets.Tints(button)
  Widgets.Label(image.rectTransform, text, 36, kPaper)
  button.onClick:AddListener(onPress)
  return button
end

-- A bar along one edge of the safe area that the border component stretches over the border.
local function Bar(safe, top, color)
  local object, rect = Widgets.Node(top and "Top Bar" or "Bottom Bar", safe,
    V2(0.5, top and 1 or 0), V2(0, 0), V2(0, 12))
  object:SetActive(false)
  rect.anchorMin = V2(0, top and 1 or 0)
  rect.anchorMax = V2(1, top and 1 or 0)
  rect.pivot = V2(0.5, top and 1 or 0)
  rect.sizeDelta = V2(0, 12)
  rect.anchoredPosition = V2(0, 0)
  object:AddComponent(Engine.Image).color = color
  object:AddComponent(Framework.AntiSafeAreaAdaptiver)._adaptiverType =
    top and Framework.AdaptiverType.Top or Framework.AdaptiverType.Bottom
  object:SetActive(true)
end

local function Build(onBack)
  local pictures = Widgets.Pictures()
  local root = Engine.SceneObject.New("Language")
  local events = root:AddComponent(Engine.EventSystem)
  local canvas = root:AddComponent(Engine.Canvas)
  canvas.sortingOrder = 10
  local scaler = root:AddComponent(Engine.CanvasScaler)
  scaler.uiScaleMode = Engine.ScaleMode.ScaleWithScreenSize
  scaler.referenceResolution = Framework.CustomConst.ReferenceResolution
  root:AddComponent(Framework.ScreenAdaptiver)
  root:AddComponent(Engine.GraphicRaycaster)

  local background, backgroundRect = Widgets.Node("Background", root.transform, V2(0.5, 0.5),
    V2(0, 0), V2(0, 0))
  backgroundRect.anchorMin = V2(0, 0)
  backgroundRect.anchorMax = V2(1, 1)
  background:AddComponent(Engine.Image).color = kWell

  -- The safe area: its anchors come from the boot's detection when it wakes.
  local safeObject, safe = Widgets.Node("Safe Area", root.transform, V2(0.5, 0.5), V2(0, 0),
    V2(0, 0))
  safeObject:SetActive(false)
  safe.anchorMin = V2(0, 0)
  safe.anchorMax = V2(1, 1)
  safe.sizeDelta = V2(0, 0)
  safeObject:AddComponent(Framework.SafeAreaAdaptiver)
  safeObject:SetActive(true)
  Bar(safe, true, kAccent)
  Bar(safe, false, kInk)

  local panel = Widgets.Picture("Panel", safe, V2(0.5, 0.5), V2(0, 0), V2(700, 1180),
    pictures.rounded, kPaper).rectTransform
  Localized(panel, "title", 64, kInk, -80, 100)
  Localized(panel, "greeting", 40, kAccent, -170, 70)
  Localized(panel, "shown", 32, kMuted, -235, 50)
  Localized(panel, "font", 28, kMuted, -285, 40)
  Localized(panel, "safe", 28, kMuted, -330, 40)

  local current = Language()
  local first
  for i, language in ipairs(Framework.SupportedLanguages.SupportedList) do
    local name = Framework.SupportedLanguages.NativeLanguageMap[language]
    local button = Button(panel, pictures, name, -405 - (i - 1) * 92,
      language == current and kAccent or kMuted, function()
        Game.GameSettings.CurrentLanguage = language
        Say("%s (%s), font %s", language, Game.GameSettings.CurrentLanguageCode, kFonts[language])
        LanguageScreen.Show(onBack)
      end)
    first = first or button
  end
  local back = Button(panel, pictures, "", -1085, kInk, function()
    if onBack then onBack() end
  end)
  -- The back button's words follow the language too.
  local backLabel = back.sceneObject.transform:GetChild(0).sceneObject
  backLabel:SetActive(false)
  backLabel:AddComponent(Framework.LocalizeText)._key = "back"
  backLabel:SetActive(true)

  events.firstSelectedGameObject = first.sceneObject
  return { root = root }
end

-- Builds the screen, after the fonts have loaded once. `onBack` runs when its back button is
-- pressed.
function LanguageScreen.Show(onBack)
  LanguageScreen.Hide()
  if fontsLoaded then
    screen = Build(onBack)
    Say("showing %s", Language())
    return
  end
  screen = { loading = true }
  Framework.FontManager.Instance:LoadFonts("Fonts/LangFonts.json", function()
    fontsLoaded = true
    if screen and screen.loading then LanguageScreen.Show(onBack) end
  end)
end

function LanguageScreen.Hide()
  if screen and screen.root then Engine.Object.Destroy(screen.root) end
  screen = nil
end

return LanguageScreen
