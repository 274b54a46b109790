-- A stage fought from its start request: won by tapping the skill blocks, lost on time, quit from the pause menu, and
-- fought through a cut connection, with its end report refused once, and with it refused for another cause.
local game = require("journey")

local END_STAGE = 11005

game.log_in("veteran")
-- She has seen the opening story on this device, without which a battle has no pause button.
vorda.HeadStoryManager.SaveLocalID(vorda.HeadStoryManager.LastStoryID)
assert(vorda.PlayerResources.Instance():IsHeadStoryOver())
local ui = vorda.CBGameUIManager.Instance()
local net = vorda.PlayerNetWork.Instance()

--- The left and right edges of an object on the screen.
local function span(path)
  local corners = game.find(path):GetTransform():WorldCorners()
  return corners[1].x, corners[3].x
end

--- Through the chapter map and the lineup to the first stage's battle panel.
local function start_first_stage()
  local map = ui:GetPanel("BattleMapPanel") or game.open_chapter(0)
  game.tap(map.gridStage:GetItem(0).btnFolder:Source())
  game.advance(0.5)
  assert(map.gridStage.selectedData.id == 101, "the first stage")
  game.open_lineup()
  game.tap("LineupPanel/btnReady")
  game.wait_panel("DialogPanel")
  game.tap("DialogPanel/btnOk")
  game.wait_panel("StageLoadingPanel")
  local battle = game.wait_panel("BattlePanel", 30)
  local engine = vorda.FestraEngine.gameEngineBehaviour
  game.wait(function() return engine:gameLoaded() end, "the battle to begin", 30)
  return battle, vorda.StageManager.Instance()
end

game.go_home()

-- Won by tapping blocks: three waves, each spawned ahead of the camera.
local battle, stage = start_first_stage()
game.shot("battle_start")
-- Her tutorial is behind her, so the first stage's map teaches her nothing: no spirit, and the bar deals as usual.
assert(vorda.GuideManager.IsGuideOver() and not vorda.Chiron.Instance, "the first stage teaches the skill blocks again")

-- A battle is framed for the screen that it begins on, and a resized screen keeps that framing: it sees as high as
-- before, so the first wave and the heroines stand within the screen that the battle is laid out for and within a
-- wider one, and a narrower one sees less of the battle's width. A heroine's line at a wave, her portrait and its
-- words, stands clear of every fighter and of the stage's plates.
game.wait(function() return #vorda.FestraEngine.aiList >= 2 end, "the first wave")
game.advance(1)
local camera = stage.cameraController
local begun = camera:ScreenSizeInWorld()
local begun_shape = vorda.Screen.Width() / vorda.Screen.Height()
game.resize(1334, 750)
local view = camera:ScreenSizeInWorld()
local function fighters_in_view(where)
  local screen = {0, 0, vorda.Screen.Width(), vorda.Screen.Height()}
  for _, side in ipairs({vorda.FestraEngine.heroList, vorda.FestraEngine.aiList}) do
    for _, fighter in ipairs(side) do
      local figure = game.figure_on_screen(fighter)
      assert(figure and game.inside(figure, screen), where .. ": " .. fighter:GetGameObject():Name() .. " stands off the screen")
    end
  end
end
local function line_clear(where)
  -- The end of a line still up hides the panel, and the next line with it, so a line is played until one stays.
  game.wait(function()
    battle:PlayHeroLines()
    game.advance(0.4)
    return game.find("BattleShowPanel/LinesNode")
  end, "a heroine's line")
  local screen = {0, 0, vorda.Screen.Width(), vorda.Screen.Height()}
  local plates = {"stage", "toggleCanvas", "awards", "pause", "autopilot"}
  for _, part in ipairs({"BattleShowPanel/LinesNode/Rim", "BattleShowPanel/LinesNode/LinesBG"}) do
    local box = game.screen_bounds(part)
    assert(game.inside(box, screen), where .. ": " .. part .. " runs off the screen")
    for _, side in ipairs({vorda.FestraEngine.heroList, vorda.FestraEngine.aiList}) do
      for _, fighter in ipairs(side) do
        local figure = game.figure_on_screen(fighter)
        assert(not (figure and game.overlap(box, figure)),
          where .. ": " .. part .. " lies over " .. fighter:GetGameObject():Name())
      end
    end
    for _, plate in ipairs(plates) do
      assert(not game.overlap(box, game.screen_bounds("BattlePanel/top/" .. plate)), where .. ": " .. part .. " lies over " .. plate)
    end
    assert(not game.overlap(box, game.screen_bounds(battle.waveInfo:Source())), where .. ": " .. part .. " lies over the wave's banner")
  end
  game.shot("line_" .. where)
end
for _, size in ipairs({{1334, 750}, {1024, 768}, {2160, 1080}}) do
  game.resize(size[1], size[2])
  game.advance(0.1)
  local name = size[1] .. "x" .. size[2]
  local seen = camera:ScreenSizeInWorld()
  assert(math.abs(seen.y / view.y - 1) < 1e-3, name .. " sees as high as 1334x750")
  if size[1] / size[2] >= begun_shape - 1e-3 then fighters_in_view(name) end
  game.shot("battle_" .. name)
end
game.resize()
assert(game.text("BattlePanel/round") == "1/3", game.text("BattlePanel/round"))
assert(game.text(battle.waveInfo.wavelabel:Source()) == "1/3", "the first banner names its wave")
for _, size in ipairs({{1334, 750}, {1024, 768}, {2160, 1080}}) do
  game.resize(size[1], size[2])
  line_clear(size[1] .. "x" .. size[2])
end
game.resize()
local taps = 0
-- Each thing the fight shows is pictured the first time it is seen: numbers over the fighters, a special's cut-in,
-- the rewards of a wave on their way to the counters.
local seen = {}
local function picture(name, showing)
  if showing and not seen[name] then
    seen[name] = true
    game.shot(name)
  end
end
local hud = vorda.FestraEngine.hudController()
--- Whether a piece of a wave's rewards is on its way to the counter.
local function a_reward_flying(drops)
  local pieces = drops:GetTransform()
  for index = 0, pieces:ChildCount() - 1 do
    local piece = pieces:Child(index):GetGameObject():GetComponent("DropItemMono")
    if piece and piece:State() == vorda.DropItemState.Move then return true end
  end
  return false
end
-- Rewards on their way to the counter hold still under the pause menu, and the counter with them.
local function pause_while_rewards_fly()
  game.advance(0.1)
  game.tap("BattlePanel/pause")
  local drops = vorda.FestraEngine.dropManager()
  local left, counted = drops.ShowCount, battle.coinTxt:GetText()
  game.advance(3)
  assert(drops.ShowCount == left and battle.coinTxt:GetText() == counted,
    "the rewards flew on under the pause menu: " .. counted .. " became " .. battle.coinTxt:GetText())
  game.tap("BattlePanel/pauseInfo/menu/buttons/btn_Continue")
  seen.paused_drops = true
end
game.wait(function()
  if game.tap_a_block() then taps = taps + 1 end
  game.advance(0.3)
  picture("fight", taps >= 6)
  picture("hits", hud:LivingCount() >= 2)
  picture("cutin", vorda.FestraEngine.IsInTimeEffect() and not battle:IsWarningDisplaying())
  local drops = vorda.FestraEngine.dropManager()
  picture("drops", drops and drops.ShowCount > 0)
  if drops and not seen.paused_drops and not battle:IsWarningDisplaying() and a_reward_flying(drops) then
    pause_while_rewards_fly()
  end
  picture("ghosts", game.find("GhostFollow") ~= nil)
  return stage:Finished()
end, "the stage to end", 120)
assert(seen.hits and seen.drops and seen.paused_drops, "numbers and rewards were seen, and paused in flight")
assert(stage:GetStageStatus().success, "won")
assert(taps > 0, "blocks were tapped")
game.shot("won")
-- The heroines pose only once the last wave's coins have reached the counter.
game.wait(function() return vorda.FestraEngine.dropManager().ShowCount == 0 end, "the last coins to land")
assert(battle.coinTxt:GetText() == "150", "every coin reached the counter: " .. battle.coinTxt:GetText())
game.wait(function() return not net:IsOpCodeUnAcked(END_STAGE) end, "the report's answer")
local gold = vorda.PlayerResources.Instance().DropList
assert(#gold == 1 and gold[1].Count == 150, "the gold of three waves")
game.leave_results("results_win")
assert(vorda.PlayerResources.Instance().DropList == nil, "the result screen took the drops")
game.back_on_map()
game.shot("back_after_win")
-- The stamina that the battle cost comes back over time, and the stand-in tells when.
local player = vorda.PlayerResources.Instance()
game.wait(function() return player.StaminaTicketNextTime > 0 end, "the stamina's clock", 10)
local owed = vorda.Journey.StoredAccount().Limits.MaxStamina - player.Stamina
assert(owed > 0 and player.StaminaTicketTotalTime == player.StaminaTicketNextTime + (owed - 1) * 5 * 60,
  "the last that she is owed, five minutes apart")

-- Lost on time: the clock runs out while the first wave still stands; the report counts no wave.
battle, stage = start_first_stage()
stage.limitTimes = 0.5
game.wait(function() return stage:Finished() end, "the time to run out", 20)
assert(not stage:GetStageStatus().success and stage:GetStageStatus().timeOver, "lost on time")
assert(stage:FinishWaveCount() == 0)
-- A finished battle has nothing left to pause (the report in flight covers the button, so click it from within).
battle:OnPause()
assert(not battle.pauseInfo:IsActive(), "no pause after the finish")
game.advance(0.4)
game.shot("lost_on_time")
game.leave_results("results_time_over")

-- The way back from a defeat marks nothing: the guide to growing stronger waits for a mark that the start-up reads.
game.back_on_map()
assert(not player._LastFail and not ui:GetPanel("FailGuidePanel"), "the defeat brought up the guide")

-- Quit from the pause menu: nothing is reported, and the player is back home. A battle begun on a narrower or a wider
-- screen sees as wide as one begun on the screen that the battle is laid out for, so the whole team and the first wave
-- stand within it.
for _, size in ipairs({{1024, 768}, {2160, 1080}}) do
  game.resize(size[1], size[2])
  local name = size[1] .. "x" .. size[2]
  battle, stage = start_first_stage()
  game.wait(function() return #vorda.FestraEngine.aiList >= 2 end, "the first wave")
  game.advance(1)
  fighters_in_view("a battle begun on " .. name)
  local seen = stage.cameraController:ScreenSizeInWorld()
  assert(math.abs(seen.x / begun.x - 1) < 1e-3, "a battle begun on " .. name .. " sees " .. seen.x .. " wide")
  game.shot("begun_" .. name)
  game.tap("BattlePanel/pause")
  game.wait_for("BattlePanel/pauseInfo/btn_Quit")
  game.shot("paused_" .. name)
  game.tap("BattlePanel/pauseInfo/btn_Quit")
  game.wait_panel("DialogPanel")
  game.tap("DialogPanel/btnOk")
  assert(not net:IsOpCodeUnAcked(END_STAGE), "a quit sends no report")
  game.back_on_map()
  assert(not ui:GetPanel("FailGuidePanel"), "a quit is no defeat to guide")
end
game.resize()
game.shot("back_after_quit")

-- The connection is cut mid-fight: the battle stands still until the session is back, then goes on to its end,
-- whose report the server refuses with 118 once; the player leaves as lost three seconds later.
game.allow_error("PlayerNetWork.onDisconnect")
game.allow_error("Sock.Receive ==== 0")
game.allow_error("engine::SocketError")
battle, stage = start_first_stage()
game.advance(1)
game.server.stall(true)
game.server.cut()
game.advance(0.5)
local still = stage:BattleElapsedTime()
game.advance(1)
assert(stage:BattleElapsedTime() == still, "the battle stands still while the connection is down")
game.shot("connection_cut")
game.server.stall(false)
game.wait(function() return stage:BattleElapsedTime() > still end, "the battle to go on", 30)
game.server.refuse(END_STAGE, 118)
game.wait(function()
  game.tap_a_block()
  game.advance(0.3)
  return stage:Finished()
end, "the stage to end after the reconnection", 120)
game.wait_panel("TipsToolPanel")
game.shot("report_refused")
-- A long message widens the toast, a square of the font's size for each letter, up to as many of the interface's
-- units as the screen has pixels, and the band 200 more: where a unit is a pixel, from edge to edge. Its text stays
-- on the screen.
local message = game.find("TipsToolPanel/bg/message"):GetComponent("Text")
local wanted = math.min(utf8.len(message:GetText()) * message:FontSize(), vorda.Screen.Width())
local width = message:GetRectTransform():Size().x
local band = game.find("TipsToolPanel/bg"):GetComponent("RectTransform"):Size().x
assert(math.abs(width - wanted) < 1 and math.abs(band - width - 200) < 1, "the toast is " .. width .. " wide, its band " .. band)
local textLeft, textRight = span("TipsToolPanel/bg/message")
local screenLeft, screenRight = span("TipsToolPanel")
local inked = message:RenderedSize().x * (textRight - textLeft) / width
local middle = (textLeft + textRight) / 2
assert(middle - inked / 2 >= screenLeft - 1 and middle + inked / 2 <= screenRight + 1, "the message runs off the screen")
game.server.refuse(END_STAGE, nil)
game.back_on_map()

-- Any other refusal of the report leaves the same way: a finished battle never holds the player.
battle, stage = start_first_stage()
game.server.refuse(END_STAGE, 9)
stage.limitTimes = 0.5
game.wait(function() return stage:Finished() end, "the time to run out", 20)
game.wait_panel("TipsToolPanel")
game.shot("report_refused_otherwise")
game.server.refuse(END_STAGE, nil)
game.back_on_map()

-- After a defeat the guide offers the ways to grow stronger; its back button leads home.
player._LastFail = true
assert(vorda.FailGuidePanel.ShowAfterDefeat(), "the guide opens after a defeat")
assert(not player._LastFail, "once")
game.wait_panel("FailGuidePanel")
game.advance(0.5)
game.shot("fail_guide")
-- On a wide screen its cards stay in the middle.
game.resize(2160, 1080)
local guideLeft, guideRight = span("FailGuidePanel/_bar")
local rowLeft = span("FailGuidePanel/item (0)")
local _, rowRight = span("FailGuidePanel/item (2)")
local offset = (rowLeft + rowRight) / 2 - (guideLeft + guideRight) / 2
game.resize()
assert(math.abs(offset) < 0.05, "the guide's cards stand off the middle by " .. offset)
game.tap("FailGuidePanel/btnBack")
game.wait_panel("HonJinPanel")
assert(not vorda.FailGuidePanel.ShowAfterDefeat(), "nothing to guide without a defeat")

-- Its pictures answer a finger and lead to their screens: awakening to the cards, forging to the smithy.
for _, way in ipairs({{"item (1)", "HeroListPanel"}, {"item (2)", "BSPanel"}}) do
  player._LastFail = true
  vorda.FailGuidePanel.ShowAfterDefeat()
  game.wait_panel("FailGuidePanel")
  game.advance(0.5)
  game.tap("FailGuidePanel/" .. way[1] .. "/imgItemBg")
  game.wait_panel(way[2])
  vorda.CBGameUIManager.Instance():CloseWindow(way[2])
end
