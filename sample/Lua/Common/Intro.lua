-- The start screen's entrance, one chain of tweens: the dice drop in one after the other, turning
-- as they fall and bouncing where they land, the title springs up as it fades in, and then the
-- subtitle types itself in. Everything runs on the toolkit's tween layer; the tweens go with the
-- screen's objects when it is hidden.
local Intro = {}

local T = Framework.TweenFactory
local Ease = Engine.Ease
local RotateMode = Engine.RotateMode

local kDrop = 520  -- units above their places that the dice fall from
local kStagger = 0.15

-- `parts`: dice (their images, with the angle each rests at), title and subtitle (texts) and the
-- subtitle's text. Returns the sequence.
function Intro.Play(parts)
  local sequence = Framework.Sequence.New()
  for i, die in ipairs(parts.dice) do
    local object = die.image.sceneObject
    local place = die.image.rectTransform.anchoredPosition
    local at = (i - 1) * kStagger
    sequence:Insert(at, T.DOAnchorPosY(object, place.y + kDrop, 0.7):SetEase(Ease.OutBounce):From())
    sequence:Insert(at, T.DORotate(object, 0, 0, die.angle - 200, RotateMode.FastBeyond360, 0.6)
      :SetEase(Ease.OutCubic):From())
  end
  local title = parts.title.sceneObject
  sequence:Insert(0.35, T.DOScale(title, 0.4, 0.4, 1, 0.5):SetEase(Ease.OutBack):From())
  sequence:Insert(0.35, T.DOFade(title, 0, 0.35):SetEase(Ease.Linear):From())
  parts.subtitle.text = ""
  sequence:Append(T.DOText(parts.subtitle.sceneObject, parts.text, 0.6):SetEase(Ease.Linear))
  return sequence
end

return Intro
