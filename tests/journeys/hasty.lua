-- Taps that come faster than the screens move: each case is one that random play found.
local game = require("journey")

game.log_in("veteran")
vorda.HeadStoryManager.SaveLocalID(vorda.HeadStoryManager.LastStoryID)
game.go_home()
local ui = vorda.CBGameUIManager.Instance()

-- The chapter map's back button, tapped twice on a chapter's stages and once more as the first turn to the chapters
-- ends, closes the map before the second turn has ended.
local map = game.open_chapter(0)
assert(map:InStageList())
game.tap("BattleMapPanel/btnBack")
game.tap("BattleMapPanel/btnBack")
game.wait(function() return not map:InStageList() end, "the turn to the chapters")
game.tap("BattleMapPanel/btnBack")
game.advance(1)
game.wait_panel("HonJinPanel")

-- A part of the home base chosen on the map while the way to another is still loading leaves the map open.
game.tap("HonJinPanel/btnZones")
game.wait_panel("HonjinMapPanel")
local god = vorda.HonJinGod.Instance()
god._isLoading = true
game.tap("HonjinMapPanel/btnSpa")
game.advance(1)
assert(ui:GetPanel("HonjinMapPanel"), "the map stays")
god._isLoading = false
game.tap("HonjinMapPanel/btnSpa")
game.wait_panel("SpaPanel", 30)
game.wait(function() return pcall(game.tap, "SpaPanel/btnBack") end, "the way out of the spa")
game.wait_panel("HonJinPanel", 30)
game.wait(function() return not god._isLoading and not ui:GetPanel("BlackFadeInPanel") end, "the hub")

-- The way home that the player's level-up offers over a battle's result, back to the map that the battle came from.
map = game.open_chapter(1)
if map.gridStage.selectedData.id ~= 201 then
  game.tap(map.gridStage:GetItem(0).btnFolder:Source())
  game.advance(0.5)
end
game.open_lineup()
game.ready_for_battle()
game.cast_until_over()
game.wait_panel("FinishPanel", 30)
game.wait(function()
  if game.find("FinishPanel/anyClick") then game.tap("FinishPanel/anyClick") end
  game.advance(0.2)
  return ui:GetPanel("PlayerLevelUpPanel")
end, "the level-up", 30)
game.wait_panel("PlayerLevelUpPanel")
game.tap(game.wait_for("PlayerLevelUpPanel/btnBackHome"))
game.wait_panel("BattleMapPanel", 30)
assert(not ui:GetPanel("FinishPanel"), "the result is closed")

-- The back key as the arena opens, while its opponents are on their way, is held with the taps, and the arena stays.
game.tap("BattleMapPanel/btnBack")
game.tap(game.wait_for("BattleMapPanel/btnPVP"))
game.key("Escape")
game.advance(1)
local arena = game.wait_panel("PVPPanel")
assert(arena.EnemyPart:GetGameObject():IsActiveSelf(), "the opponents came")
game.key("Escape")
game.wait(function() return not ui:GetPanel("PVPPanel") end, "the arena to close by the back key")
-- The arena closed as soon as it opens, in the frame that brings its opponents, lets their answer go.
game.tap("BattleMapPanel/btnPVP")
ui:CloseWindow("PVPPanel")
game.advance(1)
game.wait_panel("BattleMapPanel")
assert(not ui:GetPanel("PVPPanel"), "the arena is closed")

-- The way home that the player's level-up offers, tapped as it opens over the daily tasks in the hub, where the player
-- already is: the hub's window comes back at once, and its ways into the other parts of the home base stay open, to the
-- kitchen by a task's jump through the curtain and back again.
local store = vorda.PlayerResources.Instance()
local COOK = 2
game.tap("BattleMapPanel/btnBack")
game.wait_panel("HonJinPanel")
store:SetPlayerLevel(store:PlayerLevel() + 1)
game.tap("HonJinPanel/btnTask")
game.tap(game.wait_for("PlayerLevelUpPanel/btnBackHome"))
-- Nothing loads, so the hub names its window at once and the switch ends on its usual two steps; a way in taken
-- straight away is a switch of its own, not one that the end of this one swallows.
game.wait_panel("HonJinPanel")
assert(not vorda.SwitchSceneHelper.IsDisposed(), "the way home settles its window before it ends")
game.advance(0.6)
assert(vorda.SwitchSceneHelper.IsDisposed(), "the way home has ended")
assert(not ui:GetPanel("PlayerLevelUpPanel") and not ui:GetPanel("DailyTaskPanel"), "the way home closed what was over it")
game.tap("HonJinPanel/btnTask")
local tasks = game.wait_panel("DailyTaskPanel")
local cook
for _, cell in ipairs(tasks.gridDaily:GetItemList()) do
  if cell:Data().config.id == COOK then cook = cell end
end
game.tap(cook.btnJump:Source())
game.wait_panel("KitchenPanel", 30)
game.arrive("the kitchen")
assert(god:CurHonJinScene() == vorda.HonJinTopology.kitchen, "the kitchen's scene is shown")
game.tap("KitchenPanel/btnBack")
game.wait_panel("HonJinPanel", 30)
game.arrive("the hub")
assert(god:CurHonJinScene() ~= vorda.HonJinTopology.kitchen, "the kitchen is left")
