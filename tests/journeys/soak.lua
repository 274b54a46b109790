-- Rounds of a battle won, the hub, and back to the login, measured at the hub after each: the engine's live objects,
-- the loaded bundles, the scripts' memory and the process's resident memory, which must each come back to their level.
-- It prints the figures and asserts none of them.
--   SOAK_ROUNDS=50 build/release/bin/vorda-journey tests/journeys/soak.lua
local game = require("journey")

local ROUNDS = tonumber(os.getenv("SOAK_ROUNDS") or "") or 2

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
    lua = vorda.VordaLua.GetLuaMemory() / 1024,
    resident = resident_megabytes(),
  }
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
end

local function row(round, figures)
  print(("%5s %8d %8d %9.1f %10.1f"):format(round, figures.objects, figures.bundles, figures.lua, figures.resident))
end

game.log_in("veteran")
vorda.HeadStoryManager.SaveLocalID(vorda.HeadStoryManager.LastStoryID)
ui = vorda.CBGameUIManager.Instance()
game.go_home()
print("round  objects  bundles  Lua (MB)  resident (MB)")
row("start", measure())
-- The level is that after the first round: the first start loads more than a return to the login does.
local first, last
for round = 1, ROUNDS do
  win_a_battle()
  back_to_login()
  game.log_in("veteran")
  ui = vorda.CBGameUIManager.Instance()
  if ui:GetPanel("NoticePanel") then
    game.wait_panel("NoticePanel")
    game.tap("NoticePanel/btnClose")
  end
  game.go_home()
  last = measure()
  first = first or last
  row(round, last)
end
print(("From round 1 to %d: objects %+d, bundles %+d, Lua %+.1f MB, resident %+.1f MB"):format(ROUNDS,
  last.objects - first.objects, last.bundles - first.bundles, last.lua - first.lua, last.resident - first.resident))
