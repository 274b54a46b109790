-- Rounds of a battle won, the hub, and back to the login. After each it measures the engine's live objects, the loaded
-- bundles, the scripts' memory and the process's resident memory, at the hub and again on the login screen.
--
-- On the login screen the live objects and the bundles must come back to exactly their level, which is that after the
-- second round: the first return still brings up the day's notice and what closing it leaves behind, which the later
-- returns skip. At the hub they are only printed, since the figures there pop moods at random, and each kind of mood
-- has pooled effects and a bundle of its own. The memory figures are printed and never asserted.
--   SOAK_ROUNDS=50 build/release/bin/vorda-journey tests/journeys/soak.lua
local game = require("journey")

local ROUNDS = tonumber(os.getenv("SOAK_ROUNDS") or "") or 3
local LEVEL_ROUND = 2

local ui

local function resident_megabytes()
  for line in io.lines("/proc/self/status") do
    local kilobytes = line:match("^VmRSS:%s+(%d+)")
    if kilobytes then return tonumber(kilobytes) / 1024 end
  end
end

--- Measured with the scripts' garbage collected and the unused bundles let go.
local function measure()
  game.script("collectgarbage('collect')")
  collectgarbage("collect")
  game.advance(1)
  return {
    objects = vorda.Journey.LiveObjects(),
    bundles = vorda.Bundle.OpenCount(),
    lua = vorda.VordaLua.GetLuaMemory(),
    resident = resident_megabytes(),
  }
end

local function close_notice()
  if ui:GetPanel("NoticePanel") then
    game.wait_panel("NoticePanel")
    game.tap("NoticePanel/btnClose")
  end
end

local function win_a_battle()
  local map = game.open_chapter(0)
  game.tap(map.gridStage:GetItem(0).btnFolder:Source())
  game.advance(0.5)
  game.open_lineup()
  game.ready_for_battle()
  local stage = game.cast_until_over()
  assert(stage:GetStageStatus().success, "won")
  game.leave_results(nil, "backHome")
  game.back_on_map()
  while game.close_result_notice() do game.advance(0.5) end
  local map = ui:GetPanel("BattleMapPanel")
  game.tap("BattleMapPanel/btnBack")
  game.wait(function() return not map:InStageList() end, "the chapters")
  game.tap("BattleMapPanel/btnBack")
  game.wait_panel("HonJinPanel")
end

local function back_to_login()
  vorda.BackContext.BackToLogin(vorda.BackContext.BackContextType.FromNetWork)
  game.wait(function() return vorda.UtilNorra.IsSceneName("MainCity") end, "the start-up scene again")
  game.advance(1)
  ui = vorda.CBGameUIManager.Instance()
  close_notice()
end

local function log_in()
  game.log_in("veteran")
  ui = vorda.CBGameUIManager.Instance()
  close_notice()
  game.go_home()
end

local function row(round, hub, login)
  print(("%5s %8d %7d %11d %13d %9d %10.1f"):format(round, hub.objects, hub.bundles, login.objects, login.bundles,
    login.lua, login.resident))
end

game.log_in("veteran")
vorda.HeadStoryManager.SaveLocalID(vorda.HeadStoryManager.LastStoryID)
ui = vorda.CBGameUIManager.Instance()
game.go_home()
print("                  hub                login")
print("round  objects bundles     objects       bundles  Lua (kB)  resident (MB)")
local level, last
for round = 1, ROUNDS do
  win_a_battle()
  local hub = measure()
  back_to_login()
  last = measure()
  row(round, hub, last)
  if round == LEVEL_ROUND then level = last end
  if level then
    assert(last.objects == level.objects and last.bundles == level.bundles,
      ("round %d left %+d live objects and %+d bundles over the level"):format(round, last.objects - level.objects,
        last.bundles - level.bundles))
  end
  log_in()
end
if level then
  print(("From round %d to %d: Lua %+d kB, resident %+.1f MB"):format(LEVEL_ROUND, ROUNDS, last.lua - level.lua,
    last.resident - level.resident))
end
