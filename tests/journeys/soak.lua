-- Rounds of a tour through the modes (a battle won, and each mode's main screen from the hub and back; see tour.lua),
-- and back to the login. After each it measures the engine's live objects, the loaded bundles, the scripts' memory and
-- the process's resident memory, at the hub and again on the login screen.
--
-- On the login screen the live objects, the bundles and the scripts' memory must come back to their level, which is
-- that after the second round: the first return still brings up the day's notice and what closing it leaves behind,
-- which the later returns skip. The scripts' memory may stray by a little, since the collector's tables keep their
-- size. At the hub the figures are only printed, since the figures there pop moods at random, and each kind of mood
-- has pooled effects and a bundle of its own. The resident memory is printed and never asserted.
--   SOAK_ROUNDS=50 build/release/bin/vorda-journey tests/journeys/soak.lua
local game = require("journey")

local ROUNDS = tonumber(os.getenv("SOAK_ROUNDS") or "") or 3
local LEVEL_ROUND = 2
--- What the scripts' memory may stray from its level, in kB.
local LUA_SLACK = 8

local tour = require("tour")
--- The item that a battle costs; each round is given back what its battle spent, as time would give it back.
local STAMINA = 4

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
local stamina = vorda.PlayerResources.Instance():GetItemCount(STAMINA)
game.go_home()
print("                  hub                login")
print("round  objects bundles     objects       bundles  Lua (kB)  resident (MB)")
local level, last
for round = 1, ROUNDS do
  tour.play(game, {arrived = function(stop) game.shot(stop) end})
  local hub = measure()
  game.server.set_item_count(STAMINA, stamina)
  back_to_login()
  last = measure()
  row(round, hub, last)
  if round == LEVEL_ROUND then level = last end
  if level then
    assert(last.objects == level.objects and last.bundles == level.bundles and last.lua <= level.lua + LUA_SLACK,
      ("round %d left %+d live objects, %+d bundles and %+d kB of the scripts' memory over the level"):format(round,
        last.objects - level.objects, last.bundles - level.bundles, last.lua - level.lua))
  end
  log_in()
end
if level then
  print(("From round %d to %d: Lua %+d kB, resident %+.1f MB"):format(LEVEL_ROUND, ROUNDS, last.lua - level.lua,
    last.resident - level.resident))
end
