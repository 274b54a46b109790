-- The six pictures of the README, taken on a small screen: the chapter map, a battle, a story, the home base, a guest
-- arriving from the gacha and a heroine's card.
-- To remake them:
--     build/release/bin/vorda-journey tests/journeys/readme_pictures.lua --shots docs/pictures
local game = require("journey")

local function start()
  game.resize(667, 375)
  game.log_in("veteran")
end

start()
game.go_home()
local map = game.open_chapter(1)
if not map.gridStage.selectedData then
  game.tap(map.gridStage:GetItem(0).btnFolder:Source())
  game.advance(0.5)
end
game.shot("chapter_map")

game.tap("BattleMapPanel/btnLineup")
game.wait_panel("LineupPanel")
game.advance(0.5)
game.ready_for_battle()
game.advance(4.5)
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
game.go_home()
game.wait(function() return vorda.IncidentMgr.Instance().dicSDAgent[701] end, "the heroines at their places")
game.advance(3)
game.shot("home")

-- A guest called with a moon ticket, as she arrives.
game.tap("HonJinPanel/btnLottery")
game.wait_panel("LotteryPanel")
game.tap("LotteryPanel/pages/page2")
game.advance(0.5)
game.tap("LotteryPanel/banner/draws/one/btnOne")
game.wait_for("LotteryGetPanel/chouka/btnNext")
game.advance(1)
game.shot("gacha")
game.wait(function()
  if game.find("LotteryGetPanel/finish/btnOK") then return true end
  if game.find("LotteryGetPanel/chouka/btnNext") then game.tap("LotteryGetPanel/chouka/btnNext") end
  game.advance(0.5)
end, "the end of the reveal")
game.tap("LotteryGetPanel/finish/btnOK")
game.wait_gone("LotteryGetPanel")
game.tap("LotteryPanel/btnBack")
game.wait_panel("HonJinPanel")

-- The first heroine's card, with her portrait and her growth.
game.tap("HonJinPanel/btnCard")
local list = game.wait_panel("HeroListPanel")
game.advance(0.5)
game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
game.wait_panel("GrowRoadDetailPanel")
game.wait_panel("CardProperty")
game.advance(2)
game.shot("card")
