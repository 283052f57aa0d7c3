-- The sample's dice table: two ivory dice with pips, thrown across green felt inside a wooden
-- rim. The script picks the faces first; the table simulates the throw, turns each dice so that
-- its face ends on top, and plays it back with a shadow under each dice and a puff of smoke where
-- it lands. The dice are lit by one light from the upper left, worked out here once a frame.
local DiceScreen = {}

local Widgets = require("Common.Widgets")

local V2, V3 = Engine.Vector2.New, Engine.Vector3.New
local Color = Engine.Color.New
local kInk, kAccent, kMuted = Widgets.kInk, Widgets.kAccent, Widgets.kMuted

local kIvory = Color(0.98, 0.96, 0.9, 1)
local kPip = Color(0.55, 0.05, 0.08, 1)
local kLight = V3(-0.45, 0.8, -0.4)
local kSmokeSeconds = 0.7

local screen

-- The faces of a dice of one unit, by the table's face map: the number on each local axis, with
-- the normal and two directions across the face.
local kFaces = {
  { 4, V3(1, 0, 0), V3(0, 0, 1), V3(0, 1, 0) }, { 3, V3(-1, 0, 0), V3(0, 0, -1), V3(0, 1, 0) },
  { 5, V3(0, 1, 0), V3(1, 0, 0), V3(0, 0, 1) }, { 2, V3(0, -1, 0), V3(1, 0, 0), V3(0, 0, -1) },
  { 1, V3(0, 0, 1), V3(-1, 0, 0), V3(0, 1, 0) }, { 6, V3(0, 0, -1), V3(1, 0, 0), V3(0, 1, 0) },
}
local kPips = {
  { { 0, 0 } }, { { -1, -1 }, { 1, 1 } }, { { -1, -1 }, { 0, 0 }, { 1, 1 } },
  { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } },
  { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 }, { 0, 0 } },
  { { -1, -1 }, { -1, 0 }, { -1, 1 }, { 1, -1 }, { 1, 0 }, { 1, 1 } },
}

local function Add(a, b, s) return V3(a.x + b.x * s, a.y + b.y * s, a.z + b.z * s) end
local function Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end
local function Normalized(a)
  local l = math.sqrt(Dot(a, a))
  return V3(a.x / l, a.y / l, a.z / l)
end

-- A dice mesh; `faceOf[i]` is the face of vertex i, so that light can shade each face as a whole.
local function DiceMesh()
  local vertices, triangles, faceOf, pip = {}, {}, {}, {}
  local function Vertex(at, face, isPip)
    vertices[#vertices + 1] = at
    faceOf[#vertices], pip[#vertices] = face, isPip
    return #vertices - 1
  end
  for f, face in ipairs(kFaces) do
    local n, u, v = face[2], face[3], face[4]
    local center = Add(V3(0, 0, 0), n, 0.5)
    local corners = {}
    for _, c in ipairs({ { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } }) do
      corners[#corners + 1] = Vertex(Add(Add(center, u, 0.5 * c[1]), v, 0.5 * c[2]), f, false)
    end
    for _, t in ipairs({ 1, 2, 3, 1, 3, 4 }) do triangles[#triangles + 1] = corners[t] end
    -- Round pips as fans of eight, a hair above the face.
    for _, p in ipairs(kPips[face[1]]) do
      local middle = Add(Add(Add(center, n, 0.004), u, 0.24 * p[1]), v, 0.24 * p[2])
      local hub = Vertex(middle, f, true)
      local rim = {}
      for k = 0, 7 do
        local a = k * math.pi / 4
        rim[#rim + 1] = Vertex(Add(Add(middle, u, 0.085 * math.cos(a)), v, 0.085 * math.sin(a)),
          f, true)
      end
      for k = 1, 8 do
        triangles[#triangles + 1] = hub
        triangles[#triangles + 1] = rim[k]
        triangles[#triangles + 1] = rim[k % 8 + 1]
      end
    end
  end
  local mesh = Engine.Mesh.New()
  mesh.vertices = vertices
  mesh.triangles = triangles
  return mesh, faceOf, pip
end

-- A flat piece lying on the table, `w` by `d`, or a box of height `h` when one is given.
local function Slab(w, d, h)
  local mesh = Engine.Mesh.New()
  local x, z, y = w / 2, d / 2, (h or 0)
  local vertices = { V3(-x, y, -z), V3(x, y, -z), V3(x, y, z), V3(-x, y, z) }
  local triangles = { 0, 1, 2, 0, 2, 3 }
  if h then
    for _, s in ipairs({ { -x, -z, x, -z }, { x, -z, x, z }, { x, z, -x, z }, { -x, z, -x, -z } }) do
      local base = #vertices
      vertices[base + 1] = V3(s[1], 0, s[2])
      vertices[base + 2] = V3(s[3], 0, s[4])
      vertices[base + 3] = V3(s[3], y, s[4])
      vertices[base + 4] = V3(s[1], y, s[2])
      for _, t in ipairs({ 0, 1, 2, 0, 2, 3 }) do triangles[#triangles + 1] = base + t end
    end
  end
  mesh.vertices, mesh.triangles = vertices, triangles
  return mesh
end

local function Disc(radius, color, edge)
  local mesh = Engine.Mesh.New()
  local vertices, colors, triangles = { V3(0, 0, 0) }, { color }, {}
  for k = 0, 23 do
    local a = k * math.pi / 12
    vertices[#vertices + 1] = V3(radius * math.cos(a), 0, radius * math.sin(a))
    colors[#colors + 1] = edge
    triangles[#triangles + 1] = 0
    triangles[#triangles + 1] = k + 1
    triangles[#triangles + 1] = (k + 1) % 24 + 1
  end
  mesh.vertices, mesh.colors, mesh.triangles = vertices, colors, triangles
  return mesh
end

-- Pieces draw in the order given, so that see-through shadows and smoke come after the felt.
local function Shown(name, parent, mesh, color, position, order)
  local object = Engine.SceneObject.New(name, parent)
  local renderer = object:AddComponent(Engine.MeshRenderer)
  renderer.mesh = mesh
  renderer.sortingOrder = order or 0
  local material = Engine.Material.New()
  material.color = color
  renderer.sharedMaterial = material
  if position then object.transform.position = position end
  return object, renderer
end

local function Box(name, parent, position, size)
  local object = Engine.SceneObject.New(name, parent)
  object.transform.position = position
  object:AddComponent(Engine.BoxCollider).size = size
  return object
end

local function Cube()
  local mesh, vertices = Engine.Mesh.New(), {}
  for i = 0, 7 do
    vertices[#vertices + 1] = V3(i % 2 == 1 and 0.5 or -0.5, i % 4 >= 2 and 0.5 or -0.5,
      i >= 4 and 0.5 or -0.5)
  end
  mesh.vertices = vertices
  return mesh
end

-- The felt, the rim and its colliders, the camera, the spawn points and the templates.
local function BuildTable(world)
  local camera = Engine.SceneObject.New("DiceCamera", world.transform):AddComponent(Engine.Camera)
  camera.fieldOfView = 50
  camera.clearFlags = Engine.CameraClearFlags.SolidColor
  camera.backgroundColor = Color(0.1, 0.09, 0.08, 1)
  camera.transform.position = V3(0, 13, -7.6)
  camera.transform.eulerAngles = V3(62, 0, 0)

  Shown("Felt", world.transform, Slab(10, 10), Color(0.09, 0.42, 0.24, 1), V3(0, 0, 0))
  local wood = Color(0.42, 0.24, 0.12, 1)
  Shown("RimLeft", world.transform, Slab(0.6, 10.6, 0.7), wood, V3(-5.3, 0, 0))
  Shown("RimRight", world.transform, Slab(0.6, 10.6, 0.7), wood, V3(5.3, 0, 0))
  Shown("RimFar", world.transform, Slab(11.2, 0.6, 0.7), Color(0.36, 0.2, 0.1, 1), V3(0, 0, 5.3))
  Shown("RimNear", world.transform, Slab(11.2, 0.6, 0.7), wood, V3(0, 0, -5.3))
  Box("Bottom", world.transform, V3(0, -0.5, 0), V3(14, 1, 14))
  Box("Wall", world.transform, V3(-5.5, 3, 0), V3(1, 6, 12))
  Box("Wall", world.transform, V3(5.5, 3, 0), V3(1, 6, 12))
  Box("Wall", world.transform, V3(0, 3, -5.5), V3(12, 6, 1))
  Box("Wall", world.transform, V3(0, 3, 5.5), V3(12, 6, 1))

  local points = Engine.SceneObject.New("SpawnPoints", world.transform)
  for i, x in ipairs({ -1.2, 1.2 }) do
    local point = Engine.SceneObject.New("Point" .. i, points.transform)
    point.transform.position = V3(x, 2, -3)
    point.transform.eulerAngles = V3(20, x > 0 and -10 or 10, 0)
    local spawn = point:AddComponent(Game.DiceSpawnPoint)
    spawn.throwForce = 160
    spawn.delay = x > 0 and 0.1 or 0
  end

  -- Templates wait under an inactive holder, so that only their copies wake.
  local holder = Engine.SceneObject.New("Templates", world.transform)
  holder:SetActive(false)
  local dice = Engine.SceneObject.New("Dice", holder.transform)
  local rig = Engine.SceneObject.New("Rig", dice.transform)
  local mesh = DiceMesh()
  local body = Shown("Body", rig.transform, mesh, Color(1, 1, 1, 1), nil, 1)
  local hull = Cube()
  rig:AddComponent(Engine.MeshCollider).sharedMesh = hull
  local controller = dice:AddComponent(Game.DiceController)
  controller.rig = rig:AddComponent(Engine.Rigidbody)
  controller.diceRig = rig:AddComponent(Game.DiceRigidbody)
  controller.diceBody = body.transform

  local shadow = Engine.SceneObject.New("Shadow", holder.transform)
  -- Cast away from the light, so that it shows beside its dice.
  local blot = Shown("Blot", shadow.transform, Disc(0.8, Color(0, 0, 0, 0.6), Color(0, 0, 0, 0)),
    Color(1, 1, 1, 1), V3(0.3, 0.01, 0.28), 2)
  local follow = shadow:AddComponent(Game.DiceFollow)
  follow.positionX, follow.positionZ = true, true
  follow.scaleX, follow.scaleZ = true, true
  follow.isChangeAlpha = true
  follow.sprite = blot:GetComponent(Engine.MeshRenderer)

  local smoke = Engine.SceneObject.New("Smoke", holder.transform)
  Shown("Puff", smoke.transform, Disc(0.9, Color(0.85, 0.85, 0.8, 0.5), Color(0.85, 0.85, 0.8, 0)),
    Color(1, 1, 1, 1), V3(0, 0.05, 0), 3)

  local table = Engine.SceneObject.New("DiceTable", world.transform):AddComponent(
    Game.DiceSceneController)
  table.dicePrefabs = { dice }
  table.shadowPrefab = shadow
  table.smokePrefab = smoke
  table.diceCamera = camera
  table.spawnPointsTrans = points.transform
  table.baseMesh, table.specMesh = hull, hull
  -- Fast at first, slowing as the dice settle; it ends where the recording ends.
  table.aniCurve = { keys = { { time = 0, value = 0, inSlope = 1.6, outSlope = 1.6 },
    { time = 1, value = 1, inSlope = 0.4, outSlope = 0.4 } } }
  return table
end

-- Each dice gets a mesh of its own, coloured face by face from the light and its turn.
local function Shade(state)
  local light = Normalized(kLight)
  for i = 0, 1 do
    local dice = state.table.transform:Find("Dice_" .. i)
    local body = dice and dice.transform:Find("Rig/Body")
    if body then
      local renderer = body:GetComponent(Engine.MeshRenderer)
      local own = state.meshes[i]
      if not own or renderer.mesh ~= own.mesh then
        local mesh, faceOf, pip = DiceMesh()
        own = { mesh = mesh, faceOf = faceOf, pip = pip }
        state.meshes[i] = own
        renderer.mesh = mesh
      end
      local origin, lit = body.transform.position, {}
      for f, face in ipairs(kFaces) do
        local n = body.transform:TransformPoint(face[2])
        local facing = math.max(0, Dot(V3(n.x - origin.x, n.y - origin.y, n.z - origin.z), light))
        lit[f] = 0.4 + 0.6 * facing
      end
      local colors = {}
      for v, f in ipairs(own.faceOf) do
        local base, b = own.pip[v] and kPip or kIvory, lit[f]
        colors[v] = Color(base.r * b, base.g * b, base.b * b, 1)
      end
      own.mesh.colors = colors
      own.mesh:MarkChanged()
    end
  end
end

-- Puffs grow and fade where a dice landed, and go once they have.
local function Puff(state)
  local now = Engine.Time.now
  for i = 0, state.table.transform.childCount - 1 do
    local child = state.table.transform:GetChild(i).sceneObject
    if string.find(child.name, "_Smoke[", 1, true) and not state.puffs[child] then
      state.puffs[child] = now
    end
  end
  for puff, born in pairs(state.puffs) do
    local age = (now - born) / kSmokeSeconds
    if Engine.IsNull(puff) then
      state.puffs[puff] = nil
    elseif age >= 1 then
      puff:SetActive(false)
      Engine.Object.Destroy(puff)
    else
      puff.transform.localScale = V3(0.4 + age, 1, 0.4 + age)
      local renderer = puff.transform:Find("Puff"):GetComponent(Engine.MeshRenderer)
      renderer.material.color = Color(1, 1, 1, 1 - age)
    end
  end
end

-- Builds the screen over whatever else is shown. `onBack` runs when its back button is pressed.
function DiceScreen.Show(onBack)
  DiceScreen.Hide()
  local world = Engine.SceneObject.New("DiceWorld")
  local table = BuildTable(world)

  local pictures = Widgets.Pictures()
  local root = Engine.SceneObject.New("Dice")
  root:AddComponent(Engine.EventSystem)
  root:AddComponent(Engine.Canvas).sortingOrder = 10
  local scaler = root:AddComponent(Engine.CanvasScaler)
  scaler.uiScaleMode = Engine.ScaleMode.ScaleWithScreenSize
  scaler.referenceResolution = V2(1080, 1920)
  scaler.matchWidthOrHeight = 0
  root:AddComponent(Engine.GraphicRaycaster)
  local bar = Widgets.Picture("Bar", root.transform, V2(0.5, 1), V2(0, -150), V2(920, 220),
    pictures.rounded, Widgets.kPaper)
  local area = bar.rectTransform
  Widgets.Label(area, "Dice", 80, kInk, Engine.TextAnchor.MiddleLeft, V2(0.5, 1), V2(0, -70),
    V2(760, 120))
  local back = Widgets.SmallButton(area, pictures, "Back", 280, -70, kInk)
  back.onClick:AddListener(function() if onBack then onBack() end end)
  local status = Widgets.Label(area, "Throw for two faces.", 40, kMuted, nil, V2(0.5, 1),
    V2(0, -170), V2(820, 70))

  local state = { table = table, meshes = {}, puffs = {}, rolling = false }
  local function Say(text)
    status.text = text
    print("[Sample] dice: " .. text)
  end
  local throw = Widgets.MakeButton(root.transform, pictures, "Throw", -1700, kAccent)
  local function Throw()
    -- The table builds its dice when it starts, in the frame after this one.
    if state.rolling or not table.transform:Find("Dice_0") then return end
    local wanted = { math.random(1, 6), math.random(1, 6) }
    state.rolling = true
    Say(string.format("Wanted %d and %d…", wanted[1], wanted[2]))
    local seconds = table:LuaRollDice(wanted, function()
      state.rolling = false
      Say(string.format("Rolled %d and %d.", wanted[1], wanted[2]))
    end, function() print("[Sample] dice: dust") end)
    print(string.format("[Sample] dice: the throw lasts %.2f s", seconds))
  end
  throw.onClick:AddListener(Throw)

  state.update = function()
    Shade(state)
    Puff(state)
  end
  Engine.Looper.onLateUpdate:AddListener(state.update)
  screen = { root = root, world = world, state = state, throw = Throw }
  return screen
end

-- For the tour: throws as the button does.
function DiceScreen.Throw()
  if screen then screen.throw() end
end

function DiceScreen.Hide()
  if not screen then return end
  Engine.Looper.onLateUpdate:RemoveListener(screen.state.update)
  Engine.Object.Destroy(screen.root)
  Engine.Object.Destroy(screen.world)
  -- The frame steps the physics again for whatever else uses it.
  Engine.Physics.autoSimulation = true
  screen = nil
end

return DiceScreen
