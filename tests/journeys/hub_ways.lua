-- Every road of two steps from the hub, and back: each of the hub's ways, then from the screen that it opens each
-- control that leads on to another screen, then the back key until the hub is back, whose ways must answer taps again.
-- No screen on the way may be stuck. The roads that ended come first: two that a new player met, also after a turn on
-- another screen size, and the jumps of the daily tasks, one of which random play met. A veteran plays, so that every
-- way is open.
--   HUB_WAYS=btnTryst,btnJournal HUB_WAYS_STEPS=3 build/release/bin/vorda-journey tests/journeys/hub_ways.lua
-- walks the roads from those of the hub's ways alone, and of up to three steps.
local game = require("journey")

local function ui() return vorda.CBGameUIManager.Instance() end

--- Signs in and waits on the hub.
local function start()
  game.log_in("veteran")
  vorda.HeadStoryManager.SaveLocalID(vorda.HeadStoryManager.LastStoryID)
  game.go_home()
  game.close_greetings()
end
start()

--- The names of the open panels, in the order of their names, as one text.
local function panels()
  local names = {}
  for index, panel in ipairs(ui():GetActivePanels()) do names[index] = panel:Name() end
  table.sort(names)
  return table.concat(names, ",")
end

--- Lets what a tap began come to rest: the screen's animations, a switch of scenes, and the answer to a request.
local function settle()
  game.advance(0.8)
  game.wait(function()
    return vorda.SwitchSceneHelper.IsDisposed() and not vorda.HonJinGod.Instance():IsLoadingHonjin()
      and not ui():GetPanel("PlayerNetWorkBusying")
  end, "the screen to settle", 30)
end

local function in_the_great_hall()
  return vorda.HonJinGod.Instance():CurHonJinScene() == vorda.HonJinTopology.honjin
end

--- What must be tapped rather than keyed away: a toast, which a tap anywhere puts away, a notice with a single answer,
--- which stays until it is read, a story, whose skip the key only asks about, and a battle, which the key pauses and
--- its pause's leave ends.
local function acknowledge()
  if ui():GetPanel("StoryPanel") then
    game.read_story()
  elseif ui():GetPanel("TipsToolPanel") then
    game.tap({60, 60})
  elseif game.find("DialogPanel/btnOk") and not game.find("DialogPanel/btnCancel") then
    game.tap("DialogPanel/btnOk")
  elseif game.find("BattlePanel/pause") then
    game.tap("BattlePanel/pause")
    game.tap(game.wait_for("BattlePanel/pauseInfo/btn_Quit"))
    game.wait_panel("DialogPanel")
    game.tap("DialogPanel/btnOk")
  else
    return false
  end
  return true
end

--- Presses the back key until the hub is back, and fails where a screen on the way is stuck, where the key leads
--- nowhere after a few presses, or where the hub's ways, once back, do not answer taps.
local function back_to_hub(road)
  for _ = 1, 8 do
    game.expect_not_stuck()
    local window = game.expect_home_ways()
    if window == "HonJinPanel" and in_the_great_hall() then return end
    if window == "HonJinPanel" then
      -- A road into another part of the inn: back to the great hall by the map.
      game.tap("HonJinPanel/btnZones")
      game.tap(game.wait_for("HonjinMapPanel/btnHonjin1"))
    elseif not acknowledge() then
      game.key("Escape")
    end
    settle()
  end
  error("The back key does not lead back to the hub from " .. road .. "\n" .. game.whereabouts())
end

-- The roads that ended, as a new player met them: from the trysts to the side stories, once with the journal beyond.
-- The hub's ways answer again after each, on the journey's own screen and after a turn on a wider one.
local function tryst_roads()
  for _, journal in ipairs({false, true}) do
    game.tap("HonJinPanel/btnTryst")
    game.wait_panel("ShakeStrangerPanel")
    game.tap("ShakeStrangerPanel/btnGaiden")
    game.wait_panel("PrincessDailyPanel")
    if journal then
      game.tap("PrincessDailyPanel/btnTryst")
      game.wait_panel("HonJinJournalPanel")
      settle()
      back_to_hub("the journal that the side stories opened")
    else
      game.key("Escape")
      -- The side stories lead back to the trysts, and the trysts to the hub.
      game.wait_panel("ShakeStrangerPanel")
      back_to_hub("the side stories that the trysts opened")
    end
  end
end
tryst_roads()
game.resize(2160, 1080)
game.advance(0.5)
game.resize()
tryst_roads()

-- A jump from the daily tasks, which take the hub's place and close as they jump, names the hub as the screen to go
-- back to: by taps, a heroine's task's jump to her cards, and then each row of the jumps as the tasks' own buttons take
-- it, every one of which leads back to the hub.
game.tap("HonJinPanel/btnTask")
game.wait_panel("DailyTaskPanel")
game.tap("DailyTaskPanel/tabHero")
game.tap(game.wait_for("DailyTaskPanel/gridHero/Viewport/Content/btnJump"))
game.wait_panel("HeroListPanel")
back_to_hub("the cards that a heroine's task jumped to")
-- The table's ids are below 100.
for id = 1, 99 do
  if vorda.JumpPanelConfig._():GetData(id) then
    game.tap("HonJinPanel/btnTask")
    game.wait_panel("DailyTaskPanel")
    vorda.DailyTaskPanel.Jump(id)
    settle()
    back_to_hub("the jump " .. id .. " from the daily tasks")
  end
end

-- Every road of two steps, or of `HUB_WAYS_STEPS`.

--- The paths of the controls on the screen that do not belong to the hub's banner or the note of its tasks, each
--- once: the cells of a list, which share a path, count as one.
local function controls_here()
  local paths, seen = {}, {}
  for _, control in ipairs(game.controls()) do
    local path = control.object:Path()
    local aside = path:find("^GameUIRoot/BannerPanel/") or path:find("^GameUIRoot/TaskNotifyPanel/")
    if not aside and not seen[path] then
      seen[path] = true
      paths[#paths + 1] = path
    end
  end
  return paths
end

--- Taps the control at the path, where a finger reaches it, and fails where it answers only a second tap; false where
--- it is gone or covered.
local function tap_if_there(path)
  if not game.find(path) then return false end
  local reached, failure = pcall(game.expect_first_tap, path)
  if not reached and tostring(failure):find("a second tap there did", 1, true) then error(failure, 0) end
  return reached
end

local hub = panels()

--- From the hub, taps the controls of the road in turn; true where each led on to another screen than the one before
--- and than the hub.
local function follow(road)
  local shown = hub
  for _, path in ipairs(road) do
    if not tap_if_there(path) then return false end
    settle()
    if panels() == shown or panels() == hub then return false end
    shown = panels()
  end
  return true
end

local function named(road)
  local names = {}
  for index, path in ipairs(road) do names[index] = path:match("[^/]+$") end
  return table.concat(names, " -> ")
end

local STEPS = tonumber(os.getenv("HUB_WAYS_STEPS") or "") or 2
local walked = {}

--- On the screen that the road has led to, notes its controls and goes back to the hub; then, while the road may grow,
--- follows it again into each of them, and on from every one that leads on.
local function walk(road)
  local onward = #road < STEPS and controls_here() or {}
  back_to_hub(named(road))
  for _, control in ipairs(onward) do
    local longer = {table.unpack(road)}
    longer[#longer + 1] = control
    if follow(longer) then
      walked[#walked + 1] = named(longer) .. " (" .. panels() .. ")"
      walk(longer)
    else
      back_to_hub(named(longer))
    end
  end
end

local chosen = {}
for way in (os.getenv("HUB_WAYS") or ""):gmatch("[^,]+") do chosen[way] = true end
local ways = controls_here()
for _, way in ipairs(ways) do
  if next(chosen) == nil or chosen[way:match("[^/]+$")] then
    -- The roads of each way begin on a game just started, so that what the roads of other ways left behind, such as the
    -- way back that a screen was once given, cannot lead back where a player new to the road would be stranded.
    game.restart()
    start()
    if follow({way}) then
      walk({way})
    else
      back_to_hub(named({way}))
    end
  end
end
print(("The hub's ways: %d, and %d roads of up to %d steps:\n  %s"):format(#ways, #walked, STEPS,
  table.concat(walked, "\n  ")))
assert(#walked > 0, "some way leads on")
game.expect_store_to_match_account()
