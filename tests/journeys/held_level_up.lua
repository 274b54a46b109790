-- A level reached while a battle screen was on top waits; the next profile that the server sends opens the level-up
-- screen over the arena, though its level is the one already held, and a profile after that opens nothing.
local game = require("journey")

game.log_in("veteran")
local ui, store = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance()
local T = function(key) return vorda.I18n.Instance():__(key) end
local level = store:PlayerLevel()

game.go_home()
game.tap("HonJinPanel/btnBattle")
game.wait_panel("BattleMapPanel")
game.advance(1.5)
game.tap("BattleMapPanel/btnPVP")
game.wait_panel("PVPPanel")
game.wait(function() return #vorda.PVPModel.Targets() == 3 end, "the opponents")
game.advance(0.5)
assert(not ui:GetPanel("PlayerLevelUpPanel"), "no level-up waits at the start")

-- The level the player holds was reached behind a battle screen and never celebrated.
vorda.PlayerLevelUpPanel.PreLevel = level - 1

--- Asks for new opponents once their time has come; the server answers with a profile of the same level.
local function refresh()
  local briefs = 0
  game.advance(601)
  game.wait(function() return game.text("PVPPanel/EnemyPart/txtRefreshTime") == T("_txt_can_refresh") end, "refresh")
  local offered = vorda.PVPModel.GetPVPTargetIDs(0)
  game.tap("PVPPanel/EnemyPart/btnRefresh")
  game.wait(function() return vorda.PVPModel.GetPVPTargetIDs(0) ~= offered end, "the new offer")
  game.advance(1)
  assert(store:PlayerLevel() == level, "the profile keeps the level")
end

refresh()
game.wait_panel("PlayerLevelUpPanel")
game.advance(1)
assert(game.text("PlayerLevelUpPanel/level") == tostring(level), game.text("PlayerLevelUpPanel/level"))
assert(vorda.PlayerLevelUpPanel.PreLevel == level)
game.shot("held_level_up_over_arena")
game.tap(game.wait_for("PlayerLevelUpPanel/anyClickClose", 10))
game.wait_gone("PlayerLevelUpPanel")

refresh()
assert(not ui:GetPanel("PlayerLevelUpPanel"), "a profile of a celebrated level opens nothing")
game.shot("arena_after_second_profile")
