-- The test battle: three heroines against the sample monsters, fought to the end under the battle panel, without a
-- server or stage.
local game = require("journey")

game.start_scripts()
vorda.UtilScene.LoadScene("FestraDebug", vorda.SceneMode.Single, true)
local engine
game.wait(function()
  engine = vorda.FestraEngine.gameEngineBehaviour
  return engine
end, "the engine")
game.wait(function() return engine:gameLoaded() end, "the battle to start")
assert(engine:GetLeftMonsters() == 3, "three monsters")
game.shot("start")

-- The heroines walk up to the monsters; the fronts meet and the fight begins.
game.advance(4)
assert(vorda.FestraEngine.LeftFrontLine <= vorda.FestraEngine.RightFrontLine + 0.01, "no one walks past the foes")
game.shot("fight")
local panel = vorda.CBGameUIManager.Instance():GetPanel("BattlePanel")
assert(#panel.headHpBars:BossBars() == 1, "the stone oni's bar stands at the top")

-- The blocks dealt so far wait on the panel's bar; a tap on one casts its run.
game.wait_panel("BattlePanel")
local bar = vorda.FestraEngine.minecraft
game.wait(function() return bar:CurrentBlockCount() >= 3 end, "three blocks")
local before = bar:CurrentBlockCount()
local shown
for i = 0, 7 do
  shown = shown or game.find("BattlePanel/bar/actions/cell" .. i .. "/actionButton")
end
game.tap(shown)
game.advance(0.1)
assert(bar:CurrentBlockCount() < before, "the tap casts a block")
game.shot("cast")

-- All eight places lie on the bar, the row of them centred.
game.wait(function() return bar:CurrentBlockCount() == 8 end, "a full bar")
local function bounds(path)
  local corners = game.find("BattlePanel/bar" .. path):GetTransform():WorldCorners()
  return corners[1].x, corners[3].x
end
local barLeft, barRight = bounds("")
local rowLeft, rowRight = math.huge, -math.huge
for i = 0, 7 do
  local left, right = bounds("/actions/cell" .. i)
  rowLeft, rowRight = math.min(rowLeft, left), math.max(rowRight, right)
end
assert(rowLeft >= barLeft and rowRight <= barRight, "a block off the bar")
assert(math.abs((rowLeft - barLeft) - (barRight - rowRight)) < 0.01, "the blocks stand off the bar's middle")

-- To the end: one side falls. The record then holds the battle, packed.
local function fallen(list)
  for _, zaku in ipairs(list) do
    if not zaku.isDead then return false end
  end
  return true
end
game.wait(function()
  return fallen(vorda.FestraEngine.aiList) or fallen(vorda.FestraEngine.heroList)
end, "one side to fall", 180)
game.shot("end")
local record = vorda.FestraCoreEnv.Current():FinishAndExport()
assert(#record > 100 and record[1] == 0x1f and record[2] == 0x8b, "a packed record")
