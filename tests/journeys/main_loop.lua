-- The main loop: from the hub to the chapter map, a new captain, a won battle with its result, experience and drops,
-- the next stage open and a star chest; all of it still there after a restart; then a lost battle and its exits.
local game = require("journey")

local TEAM_CARD_DATA, END_STAGE = 11006, 11005

game.log_in("veteran")
vorda.HeadStoryManager.SaveLocalID(vorda.HeadStoryManager.LastStoryID)
local ui, store, net = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance(), vorda.PlayerNetWork.Instance()
local teams = vorda.TeamPrefs._()

local function saved()
  game.wait(function() return not net:IsOpCodeUnAcked(TEAM_CARD_DATA) end, "the save")
  game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the blocker to go")
end

--- The chapter map of the hub, opened on the second chapter, whose first stage is selected.
local function second_chapter()
  local map = game.open_chapter(1)
  if not map.gridStage.selectedData or map.gridStage.selectedData.id ~= 201 then
    game.tap(map.gridStage:GetItem(0).btnFolder:Source())
    game.advance(0.5)
  end
  assert(map.gridStage.selectedData.id == 201, "the second chapter's first stage")
  return map
end

--- Into the battle from the lineup, once its engine has loaded.
local function fight_from(lineup)
  local battle = game.ready_for_battle()
  local engine = vorda.FestraEngine.gameEngineBehaviour
  game.wait(function() return engine:gameLoaded() end, "the battle to begin", 30)
  return battle, vorda.StageManager.Instance()
end

local function win()
  local stage = game.cast_until_over()
  assert(stage:GetStageStatus().success, "won")
  game.wait(function() return not net:IsOpCodeUnAcked(END_STAGE) end, "the report's answer")
end

game.go_home()
local map = second_chapter()
assert(not store:IsStagePassed(201) and not store:IsStagePassed(202))
game.shot("map_before")

-- The story guide opens on its story's hint and closes to its title again.
game.tap("BattleMapPanel/btnStoryGuide")
assert(game.text("BattleMapPanel/txtSGDetail") ~= "" and not game.find("BattleMapPanel/btnStoryGuide"))
game.advance(0.3)
game.shot("map_story_guide")
game.tap("BattleMapPanel/btnSGDetail")
assert(game.find("BattleMapPanel/btnStoryGuide") and not game.find("BattleMapPanel/btnSGDetail"))

-- Her experience potion lists beside the map's potion button.
game.tap("BattleMapPanel/btnPotion")
game.wait_panel("PotionPanel")
game.advance(0.5)
game.shot("map_potions")
game.tap({60, 60})
game.wait(function() return not ui:GetPanel("PotionPanel") end, "the potions to close")

-- A new captain for the fight: the second member leads, and the server keeps it.
local lineup = game.open_lineup()
game.tap("LineupPanel/btnSetCaptain")
game.tap(lineup.teamPositionList:Item(1).transCard:Source())
saved()
local captain = teams:curTeam().captain.instanceID
game.shot("lineup_captain")

-- The fight, won; the result screen plays its title, the stars of the first clear, the cards' experience and the
-- drops, then shows its exits.
local before, level = {}, store:PlayerLevel()
for _, card in ipairs(teams:curTeam().heroList) do before[card.instanceID] = card.Level * 100000 + card.Exp end
local _, stage = fight_from(lineup)
win()
local finish = game.wait_panel("FinishPanel", 30)
game.wait(function() return finish:State() == vorda.FinishPanel.PlayState.ShowStar end, "the star screen", 20)
game.advance(1)
game.shot("result_stars")
-- Each star that the clear earns lands lit in its burst, before the tap puts the challenge's own star in its place.
assert(#finish.starEffectRootList > 0, "the first clear earns stars")
for _, anchor in ipairs(finish.starEffectRootList) do
  local burst = anchor:ChildCount() > 0 and anchor:Child(anchor:ChildCount() - 1)
  local star = burst and burst:Find("star")
  assert(star and star:GetGameObject():IsActiveInHierarchy(), "a new star is lit on the star screen")
end
-- The first clear lifts the player a level, and the third heroine's favor rises: each shows over the result.
local shown = {}
local function close_notices()
  for _, notice in ipairs({"PlayerLevelUpPanel", "HeroFavorLvUpNotificationPanel"}) do
    if ui:GetPanel(notice) and not shown[notice] then
      game.advance(1)
      game.shot(notice == "PlayerLevelUpPanel" and "player_level_up" or "favor_notice")
      shown[notice] = true
    end
  end
  return game.close_result_notice()
end
game.wait(function()
  if not close_notices() and game.find("FinishPanel/anyClick") then game.tap("FinishPanel/anyClick") end
  game.advance(0.2)
  return finish.characterExp:IsCardExpDone() and finish.characterExp:IsPlayerExpDone()
end, "the cards' experience", 30)
game.shot("result_level_up")
game.wait(function()
  close_notices()
  game.advance(0.2)
  return shown.HeroFavorLvUpNotificationPanel and not ui:GetPanel("HeroFavorLvUpNotificationPanel")
end, "the favor notice", 30)
assert(shown.PlayerLevelUpPanel and store:PlayerLevel() > level, "the player's level rose")
game.wait_for("FinishPanel/accounts/ButtonGroup/backHome", 30)
game.advance(0.5)
game.shot("result_rewards")
local grown = 0
for _, card in ipairs(teams:curTeam().heroList) do
  local now = store:GetCard(card.instanceID)
  if now.Level * 100000 + now.Exp > before[card.instanceID] then grown = grown + 1 end
end
assert(grown > 0, "the team learnt from the battle")
assert(store.DropList == nil, "the result screen took the drops")

-- Back on the map, the next stage is open; a star chest of the first chapter is claimed.
game.tap("FinishPanel/accounts/ButtonGroup/backHome")
map = game.back_on_map()
assert(store:IsStagePassed(201), "the stage is cleared")
assert(map.gridStage.selectedData.id == 202 and map.gridStage.selectedData:IsOpen(), "the next stage is open")
-- Its three stars count towards the chapter's chests.
assert(game.text("BattleMapPanel/chests/txtProgress") == "3/12", game.text("BattleMapPanel/chests/txtProgress"))
game.shot("map_after")
game.tap("BattleMapPanel/btnBack")
game.advance(1)
game.tap(map.gridChapter:GetItem(0).btn:Source())
game.advance(1)
local chest = map.rewardList:Item(0)
assert(chest.reward.state == vorda.RewardState.CanGet, "the first chest can be opened")
game.claim_chest(chest, "star_chest")

-- After a restart the clear, the captain and the cards' experience are as the server kept them.
local levels = {}
for _, card in ipairs(teams:curTeam().heroList) do levels[card.instanceID] = store:GetCard(card.instanceID).Exp end
game.restart()
game.log_in("veteran")
ui, store, net = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance(), vorda.PlayerNetWork.Instance()
teams = vorda.TeamPrefs._()
teams.TeamID = 1
assert(store:IsStagePassed(201), "the clear is kept")
assert(teams:curTeam().captain.instanceID == captain, "the captain is kept")
for uid, exp in pairs(levels) do assert(store:GetCard(uid).Exp == exp, "the experience is kept") end

-- Lost on time: the defeat title, the tip of the chapter's play mode, and exits that work.
vorda.HeadStoryManager.SaveLocalID(vorda.HeadStoryManager.LastStoryID)
game.go_home()
map = second_chapter()
lineup = game.open_lineup()
_, stage = fight_from(lineup)
stage.limitTimes = 0.5
game.wait(function() return stage:Finished() end, "the time to run out", 20)
finish = game.wait_panel("FinishPanel", 30)
game.wait_for("FinishPanel/tips", 20)
assert(game.text("FinishPanel/tips/txtTipsTitle") == "The lantern went out")
game.shot("defeat")
-- Over the way to try again, the stamina that she holds against what it takes, with words that say which is which.
game.leave_results("defeat", "BtnTryAgain", function()
  local figure = game.find("FinishPanel/BtnTryAgain/txtStamina")
  local store = vorda.PlayerResources.Instance()
  assert(game.text(figure) == store.Stamina .. "/" .. vorda.StageLoading.Instance().StageConfig:allEnergy(), game.text(figure))
  local words = game.find("FinishPanel/BtnTryAgain/_txt_try_again_cost")
  assert(words and game.text(words) == "Held/needed", "no words say what the stamina's figures are")
  assert(game.bounds(words)[3] <= game.bounds(game.find("FinishPanel/BtnTryAgain/Image"))[1], "the words stand before the figures")
end)
game.wait_panel("BattlePanel", 30)
game.shot("tried_again")
