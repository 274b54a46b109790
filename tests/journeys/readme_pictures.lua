-- The four pictures of the README, taken on a small screen: the chapter map, a battle, a story and the home base.
-- To remake them:
--     build/release/bin/vorda-journey tests/journeys/readme_pictures.lua --shots docs/pictures
local game = require("journey")
local ui = vorda.CBGameUIManager.Instance

local function start()
  game.resize(667, 375)
  game.log_in("veteran")
end

start()
vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
game.wait_panel("HonJinPanel")
game.wait(function() return vorda.SwitchSceneHelper.IsDisposed() end, "the way home")
game.tap("HonJinPanel/btnBattle")
local map = game.wait_panel("BattleMapPanel")
game.advance(1.5)
game.tap(map.gridChapter:GetItem(1).btn:Source())
game.advance(1)
if not map.gridStage.selectedData then
  game.tap(map.gridStage:GetItem(0).btnFolder:Source())
  game.advance(0.5)
end
game.shot("chapter_map")

game.tap("BattleMapPanel/btnLineup")
game.wait_panel("LineupPanel")
game.advance(0.5)
game.tap("LineupPanel/btnReady")
game.wait(function() return ui():GetPanel("DialogPanel") or ui():GetPanel("StageLoadingPanel") end, "the start")
if ui():GetPanel("DialogPanel") then
  game.wait_panel("DialogPanel")
  game.tap("DialogPanel/btnOk")
end
game.wait_panel("BattlePanel", 30)
game.advance(7)
game.shot("battle")

game.restart()
start()
vorda.CStoryModel.Instance():CreateAVGStory(vorda.StoryClass.StoryClass_None, "main/10003", nil)
game.wait_panel("StoryPanel")
local function line() return game.find("StoryPanel/talking") and game.text("StoryPanel/talking") or "" end
game.wait(function()
  if line():find("guest book") then return true end
  if game.find("StoryPanel/anyClickTalk") then game.tap("StoryPanel/anyClickTalk") end
  game.advance(0.3)
end, "a line of the story", 60)
game.advance(0.5)
game.shot("story")

game.restart()
start()
vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
game.wait_panel("HonJinPanel")
game.wait(function() return vorda.IncidentMgr.Instance().dicSDAgent[701] end, "the heroines at their places")
game.advance(3)
game.shot("home")
