-- The sample's few pictures, drawn here pixel by pixel rather than shipped: a rounded panel that
-- slices, a die face and a vertical wash of colour. Each is made once and kept.
local Pictures = {}

local kept = {}

local function Clamp(value)
  return value < 0 and 0 or (value > 1 and 1 or value)
end

-- How far the point lies outside a rounded rectangle centred on (cx, cy), in pixels; negative
-- inside. Half sizes hw and hh, corner radius r.
local function RoundedDistance(x, y, cx, cy, hw, hh, r)
  local qx = math.abs(x - cx) - (hw - r)
  local qy = math.abs(y - cy) - (hh - r)
  local outside = math.sqrt(math.max(qx, 0) ^ 2 + math.max(qy, 0) ^ 2)
  return outside + math.min(math.max(qx, qy), 0) - r
end

local function Texture(width, height, shade)
  local texture = Engine.Texture2D.New(width, height)
  for y = 0, height - 1 do
    for x = 0, width - 1 do
      texture:SetPixel(x, y, shade(x + 0.5, y + 0.5))
    end
  end
  texture:Apply()
  return texture
end

local function Sprite(texture, border)
  local rect = Engine.Rect.New(0, 0, texture.width, texture.height)
  return Engine.Sprite.Create(texture, rect, Engine.Vector2.New(0.5, 0.5), 100,
                              Engine.Vector4.New(border, border, border, border))
end

-- White with soft edges, so that an image tints it; its corners keep their size when it is sliced.
function Pictures.Panel()
  if not kept.panel then
    local size, radius = 48, 20
    local texture = Texture(size, size, function(x, y)
      local d = RoundedDistance(x, y, size / 2, size / 2, size / 2, size / 2, radius)
      return Engine.Color.New(1, 1, 1, Clamp(0.5 - d))
    end)
    kept.panel = Sprite(texture, radius + 2)
  end
  return kept.panel
end

-- The pips of the faces 1 to 6, on a grid of thirds.
local kPips = {
  { { 0, 0 } },
  { { -1, 1 }, { 1, -1 } },
  { { -1, 1 }, { 0, 0 }, { 1, -1 } },
  { { -1, 1 }, { 1, 1 }, { -1, -1 }, { 1, -1 } },
  { { -1, 1 }, { 1, 1 }, { 0, 0 }, { -1, -1 }, { 1, -1 } },
  { { -1, 1 }, { 1, 1 }, { -1, 0 }, { 1, 0 }, { -1, -1 }, { 1, -1 } },
}

-- An ivory die showing `face`, lit from the top left, with dark pips.
function Pictures.Die(face)
  local key = "die" .. face
  if not kept[key] then
    local size = 128
    local c, half, step, pip = size / 2, size / 2 - 2, size * 0.27, size * 0.09
    local texture = Texture(size, size, function(x, y)
      local body = Clamp(0.5 - RoundedDistance(x, y, c, c, half, half, size * 0.2))
      if body == 0 then return Engine.Color.New(0, 0, 0, 0) end
      local light = 0.86 + 0.14 * ((size - x) + y) / (2 * size)
      local r, g, b = 0.98 * light, 0.95 * light, 0.88 * light
      for _, at in ipairs(kPips[face]) do
        local d = math.sqrt((x - c - at[1] * step) ^ 2 + (y - c - at[2] * step) ^ 2) - pip
        local ink = Clamp(0.5 - d)
        r, g, b = r + (0.55 - r) * ink, g + (0.08 - g) * ink, b + (0.1 - b) * ink
      end
      return Engine.Color.New(r, g, b, body)
    end)
    kept[key] = Sprite(texture, 0)
  end
  return kept[key]
end

-- From `top` to `bottom`, to be stretched over a whole screen.
function Pictures.Wash(top, bottom)
  local key = string.format("wash %.3f %.3f %.3f %.3f %.3f %.3f", top.r, top.g, top.b, bottom.r,
                            bottom.g, bottom.b)
  if not kept[key] then
    local height = 64
    local texture = Texture(2, height, function(_, y)
      local t = y / height
      return Engine.Color.New(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                              bottom.b + (top.b - bottom.b) * t, 1)
    end)
    kept[key] = Sprite(texture, 0)
  end
  return kept[key]
end

return Pictures
