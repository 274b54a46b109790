-- The home base: the way in after login, the hub over the courtyard, dragging the view along it, and the same courtyard
-- by night.
local game = require("journey")
game.log_in("veteran")

local home = vorda.HonJinGod.Instance()

--- Waits for an entry and the transition around it to end.
local function arrive(what)
  game.wait(function() return not home:IsLoadingHonjin() and vorda.SwitchSceneHelper.IsDisposed() end, what)
end

local function lookingAt() return vorda.HonJinManager._()._LookAt:Position().x end

-- The road home from the main city loads the courtyard and opens the hub over it.
vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
game.wait_panel("HonJinPanel")
arrive("the end of the entry")
assert(home:CurHonJinScene() == vorda.HonJinTopology.honjin)
assert(game.text("HonJinPanel/txtZone") == "Great Hall")
assert(game.find("HonJinPanel/btnHero"), "the heroine is in this build")
assert(game.find("HonJinPanel/btnBattle"), "the chapter map is in this build too")
game.shot("hub_day")

-- The heroines' chibis come out into the courtyard and wander it: each walks from cell to cell over the ground, rests,
-- and walks on, sorted by the row she stands in.
local walkers = {}
for _, incident in ipairs({101, 201, 301, 501, 601, 701}) do
  local chibi, errcode = home:LoadShinjuku(incident, vorda.HonJinTopology.honjin, "")
  assert(chibi, errcode)
  chibi:Birth()
  walkers[#walkers + 1] = {chibi = chibi, from = chibi:GetTransform():Position()}
end
game.advance(6)
game.shot("chibis_walking")
local moved = 0
for _, walker in ipairs(walkers) do
  local now = walker.chibi:GetTransform():Position()
  if math.abs(now.x - walker.from.x) + math.abs(now.y - walker.from.y) > 0.3 then moved = moved + 1 end
  assert(walker.chibi:GetSortingOrder() > 10000, "sorted by the ground band")
end
assert(moved >= 4, "most of them have walked off: " .. moved)

-- A screen over the base freezes them all; closing it lets them walk on.
local manager = vorda.HonJinManager._()
manager:Stop(nil, false, {})
local frozen = walkers[1].chibi:GetTransform():Position()
game.advance(1)
assert(walkers[1].chibi:GetTransform():Position().x == frozen.x, "frozen while covered")
manager:Run(nil)
game.advance(2)

-- Every chibi carries a billboard with her speech bubble, and a tap on her goes through it: Akari, waiting with a task,
-- plays her tap.
-- As the incidents do, each chibi is named with its location, which names its billboard too.
for i, walker in ipairs(walkers) do
  walker.chibi:GetGameObject():SetName(tostring(i))
  home:RegHonjinBB(walker.chibi)
end

local waiting, errcode = home:LoadShinjuku(103, vorda.HonJinTopology.honjin, "")
assert(waiting, errcode)
waiting:GetGameObject():SetName("103")
waiting:Birth()
local taps = 0
home:RegHonjinBB(waiting, function() taps = taps + 1 end)
home:RefreshSDBubble(waiting, "Lovely day for a walk!")
game.advance(1)
game.shot("chibi_bubbles")
local board = "GameUIRoot/BillBoard/" .. waiting:ToString()
local feet = vorda.HonJinManager._():ControllerCamera():WorldToScreenPoint(waiting:GetTransform():Position())
game.tap({feet.x, feet.y + 40})
game.wait(function() return waiting:AnimationController():GetPlayCount("win") == 1 end, "the tap animation")
assert(taps == 1, "the billboard heard the tap")
walkers[#walkers + 1] = {chibi = waiting}
for _, walker in ipairs(walkers) do
  home:UnregHonjinBB(walker.chibi)
  vorda.UtilNorra.Destroy(walker.chibi:GetGameObject())
end
assert(not game.find(board), "the billboards go with their chibis")

-- A task's progress slides down from the top as a banner.
home:LoadHonjinTaskNotify()
local banner = vorda.CBGameUIManager.Instance():GetPanel("TaskNotifyPanel")
banner:Show("Bring Mio three lantern wicks", 2, 3)
game.advance(0.6)
assert(game.text("TaskNotifyPanel/txtProgress") == "2/3")
game.shot("task_notify")
home:UnloadHonjinTaskNotify()
game.advance(0.1)

-- A drag to the left shows what lies to the right, up to the end of the panorama.
local before = lookingAt()
game.drag({900, 300}, {-400, 0}, 10)
assert(lookingAt() > before, "the view follows the finger")
game.drag({900, 300}, {-4000, 0}, 20)
local limit = vorda.HonJinManager._().v2Horizon.y
assert(math.abs(lookingAt() - limit) < 1e-3, "held at the end of the panorama")
game.advance(1)
game.shot("courtyard_end")

-- The view is kept on the way out and back.
vorda.UtilScene.LoadScene("MainCity")
assert(home:CurHonJinScene() == vorda.HonJinTopology.away)
assert(home:BackHonjin())
arrive("the way back")
assert(math.abs(lookingAt() - limit) < 1e-3, "back where the player left")

-- After dark the courtyard has its night scene.
vorda.GlobalDesignConfig._().DayBegin = 23
assert(vorda.PlayerResources.Instance():isNight())
assert(home:SwitchScene(vorda.HonJinTopology.honjin))
arrive("the night entry")
assert(vorda.Scenes.Active():Name() == "HonJin_DZG_Night")
game.wait_panel("HonJinPanel")
game.advance(1)
game.shot("hub_night")

-- The heroine's way in opens her portrait over the courtyard.
game.tap("HonJinPanel/btnHero")
game.advance(1)
game.shot("heroine")
