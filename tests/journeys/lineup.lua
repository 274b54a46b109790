-- The road into a battle: from the hub to the chapter map, a chapter and its stages, the lineup with a new captain and
-- a new member from the card list, and each refusal on the way.
local game = require("journey")

local TEAM_CARD_DATA, START_STAGE, MUFU_GET_GIFT, PLAYED_BATTLEID = 11006, 11004, 11080, 11061

game.log_in("veteran")
local ui, store = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance()
local teams = vorda.TeamPrefs._()
-- The help of the pantry's, the forge's and the festival's stage lists, as the help table gives them.
local FOOD_HELP = "Stages that bring ingredients for the kitchen. Pick a chapter to see its stage, what it "
  .. "drops and the stamina that it takes."
local FORGE_HELP = "Stages that bring materials for the forge. Tap the boss's tags to read what it does in "
  .. "battle, and the stage to see what it drops and the stamina that it takes."
local FESTIVAL_HELP = "The festival's stages, open while the festival lasts: the time left shows at the top. A "
  .. "chapter may open with a story, and its stages bring the festival's drops."

local function saved()
  game.wait(function() return not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(TEAM_CARD_DATA) end, "the save")
  game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the blocker to go")
end

--- The instance ids of the current team's members, in order.
local function members()
  local ids = {}
  for _, card in ipairs(teams:curTeam().heroList) do ids[#ids + 1] = card.instanceID end
  return table.concat(ids, ",")
end

--- The instance ids that the lineup screen's member positions show, in order.
local function shown_members(lineup)
  local ids = {}
  for i = 0, lineup.teamPositionList:Count() - 1 do
    local card = lineup.teamPositionList:Item(i):GetCard()
    if card then ids[#ids + 1] = card.instanceID end
  end
  return table.concat(ids, ",")
end

-- The hub's way into battle opens the chapter map over the home base.
game.go_home()
game.tap("HonJinPanel/btnBattle")
local map = game.wait_panel("BattleMapPanel")
game.advance(1.5)
game.shot("chapter_map")

--- Over the chapters the info button stands clear of their list, at every size.
local function info_clear_of_chapters(when)
  local width, height = vorda.Screen.Width(), vorda.Screen.Height()
  for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
    game.resize(size[1], size[2])
    game.advance(0.3)
    local info = game.bounds(game.find("BattleMapPanel/btnInfo"))
    for _, cell in ipairs(map.gridChapter:GetItemList()) do
      assert(not game.overlap(info, game.bounds(cell:Source())),
        string.format("%s, %dx%d: the info button under the chapters", when, size[1], size[2]))
    end
  end
  game.resize(width, height)
  game.advance(0.3)
end
info_clear_of_chapters("opening")
-- Its resource bar holds her stamina and, with the arena open, her arena tickets.
assert(game.text("BattleMapPanel/gridRes/res0/_label") == tostring(store.Stamina))
assert(game.text("BattleMapPanel/gridRes/res1/_label") == tostring(store:GetItemCount(7)))
assert(map.chapterList[1].config.id == 10001 and map.chapterList[2].config.id == 10002)

-- The first chapter opens on its normal stages; all four are cleared, so the last is selected and unfolded.
game.tap(map.gridChapter:GetItem(0).btn:Source())
game.advance(1)
assert(map:InStageList())
assert(map.gridStage.selectedData.id == 104)
-- The story guide above them names the second chapter, where her story goes on, and says that it is that.
assert(game.text("BattleMapPanel/txtSGTitle"):find("Chapter 2", 1, true), game.text("BattleMapPanel/txtSGTitle"))
assert(game.text("BattleMapPanel/tagStoryGuide") == "Next in the story")
game.shot("stage_list")

-- The chapter's story line slides in from the right on its latest story; the arrows and a drag turn it, and its tab
-- slides it away again.
local function story_line(page, name)
  game.advance(1)
  assert(game.text("BattleMapPanel/storyDes/txtPage") == page, game.text("BattleMapPanel/storyDes/txtPage"))
  assert(game.text("BattleMapPanel/storyDes/txtIndex") == name, game.text("BattleMapPanel/storyDes/txtIndex"))
end
game.tap("BattleMapPanel/btnStoryLine")
story_line("3/3", "The Road Shines")
assert(game.text("BattleMapPanel/storyDes/txtChapter") == "Chapter 1")
game.shot("story_line")
game.tap("BattleMapPanel/storyDes/btnNext")
story_line("2/3", "Something at the Gate")
game.drag("BattleMapPanel/storyDes/DragViewport", {400, 0})
story_line("1/3", "Lights Going Out")
game.tap("BattleMapPanel/storyDes/btnNext")
story_line("1/3", "Lights Going Out")
game.tap("BattleMapPanel/storyDes/btnPre")
story_line("2/3", "Something at the Gate")
game.shot("story_line_turned")
game.tap("BattleMapPanel/storyDes/btnBackStory")
game.advance(1)
assert(map.storyDes:AnchoredPosition().x == 0, "the story line slid away")
game.shot("story_line_away")
game.tap("BattleMapPanel/btnStoryLine")
story_line("3/3", "The Road Shines")
assert(map.storyDes:AnchoredPosition().x == -920, "the story line came back")
-- Its button tapped again fills it anew, and it springs back onto the latest story, letting a turn go meanwhile.
game.tap("BattleMapPanel/btnStoryLine")
game.expect_first_tap("BattleMapPanel/storyDes/btnNext")
story_line("3/3", "The Road Shines")
game.tap("BattleMapPanel/storyDes/btnBackStory")
game.advance(1)

-- Its star chests: eleven stars open the first two, and the first is claimed with the chapter's push.
local chest = map.rewardList:Item(0)
assert(chest.reward.state == vorda.RewardState.CanGet, "the first chest can be opened")
game.claim_chest(chest, "chest_reward")

-- The hard chapter has two chests where the normal one has three: the row shows two, and none left from the normal's.
game.tap("BattleMapPanel/btnGroup/tabHard")
game.advance(0.5)
assert(map.isHard, "the hard stages are shown")
game.expect_counters_to_match_store()
game.shot("hard_chests")
-- With the next card chosen, the new hard stage folds, and its red point shows clear of its Hard tag.
game.tap(map.gridStage:GetItem(1).btnFolder:Source())
game.advance(0.5)
local folded = map.gridStage:GetItem(0)
assert(folded.imgNewStage:IsActiveInHierarchy(), "the new hard stage shows its red point folded")
assert(not game.overlap(game.bounds(folded.imgNewStage), game.bounds(folded.imgHard)), "its red point lies under its tag")
game.shot("hard_stage_folded")
game.tap("BattleMapPanel/btnGroup/tabNormal")
game.advance(0.5)
game.expect_counters_to_match_store()

-- Short of stamina, the shop that sells it is offered; declined, nothing is sent.
local stamina = store.Stamina
store.Stamina = 0
game.tap("BattleMapPanel/btnLineup")
game.wait_panel("DialogPanel")
assert(game.text("DialogPanel/txtContent") == "Not enough: Stamina. Visit the shop?", game.text("DialogPanel/txtContent"))
game.shot("stamina_short")
game.tap("DialogPanel/btnCancel")
game.wait_gone("DialogPanel")
assert(not ui:GetPanel("LineupPanel"))
assert(not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(START_STAGE))
store.Stamina = stamina

-- With stamina the stage goes to the lineup, and the server hears that it has been played: the veteran's three cards,
-- her first the captain.
game.tap("BattleMapPanel/btnLineup")
assert(vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(PLAYED_BATTLEID), "the stage is told as played")
local lineup = game.wait_panel("LineupPanel")
game.advance(0.5)
assert(vorda.StageLoading.Instance().StageConfig.id == 104)
local before = members()
-- The stage takes assists, and the members' row stands in its place beside them, clear of them on every screen.
local place = lineup.team:AnchoredPosition()
assert(place.x == 0 and place.y == 0, "the row beside the assists stands at " .. place.x .. ", " .. place.y)
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.1)
  local row, assists = game.bounds(game.find("LineupPanel/team")), game.bounds(game.find("LineupPanel/otherTeamInfo"))
  assert(not game.overlap(row, assists), size[1] .. "x" .. size[2] .. ": the members' row lies over the assists")
end
game.resize()
game.advance(0.1)
game.shot("lineup")

-- The experience potion that she has taken lists in a box beside the lineup's potion button, its time running down.
game.tap("LineupPanel/btnPotion")
local potions = game.wait_panel("PotionPanel")
game.advance(0.5)
local box = potions.detailContent:AnchoredPosition()
assert(box.x == 490 and box.y == -100, "over the lineup the box has its own place")
local row = potions.gridItem:GetItem(0)
assert(game.text(row.txt_functionDetail:GetGameObject()) == "Battles give 20% more experience.")
local left = game.text(row.txt_levelTime:GetGameObject())
assert(left:match("^0[0-2]:%d%d:%d%d$"), left)
game.shot("potions")
game.advance(2)
assert(game.text(row.txt_levelTime:GetGameObject()) < left, "the time runs down")
game.tap({60, 60})
game.wait(function() return not ui:GetPanel("PotionPanel") end, "the potions to close")

-- The picture guide of the skill blocks opens over the lineup, page by page, and leaves it as it was.
game.tap("LineupPanel/btnInformation")
game.wait_panel("BattleTipsPanel")
game.advance(0.3)
game.shot("block_guide")
for _ = 1, 3 do
  game.tap("BattleTipsPanel/hideHelpCanvas")
  game.advance(0.2)
end
game.wait(function() return not ui:GetPanel("BattleTipsPanel") end, "the guide to close")
assert(ui:GetPanel("LineupPanel"), "the lineup stays under the guide")

-- A member's card window, which scripts open from the lineup, comes from the lineup and leaves it as it was.
lineup:OnNoWeaponClick(0)
local detail = game.wait_panel("GrowRoadDetailPanel")
assert(detail:PrePanelName() == "LineupPanel", "the card window's source: " .. detail:PrePanelName())
game.tap("GrowRoadDetailPanel/btnBack")
game.wait(function() return not ui:GetPanel("GrowRoadDetailPanel") end, "the card window to close")
assert(ui:GetPanel("LineupPanel"), "the lineup stays under the card window")

-- A reconnect's login brings every card anew: the lineup shows those, and the card window that it opens on a member
-- shows her card as the store holds it, which later changes reach.
game.allow_error("PlayerNetWork.onDisconnect")
game.allow_error("Sock.Receive ==== 0")
game.allow_error("engine::SocketError")
game.server.cut()
game.wait(function() return not store._hasLogin end, "the connection to go")
game.wait(function() return store._hasLogin and not ui:GetPanel("PlayerNetWorkBusying") end, "the reconnect", 30)
game.advance(0.5)
for i = 0, lineup.teamPositionList:Count() - 1 do
  local card = lineup.teamPositionList:Item(i):GetCard()
  assert(not card or card == store:GetCard(card.instanceID), "member " .. i .. " is the card that the login replaced")
end
lineup:OnNoWeaponClick(0)
detail = game.wait_panel("GrowRoadDetailPanel")
assert(detail:card() == store:GetCard(detail:card().instanceID), "the card window shows the card that the login replaced")
game.tap("GrowRoadDetailPanel/btnBack")
game.wait(function() return not ui:GetPanel("GrowRoadDetailPanel") end, "the card window to close")

-- The captain's choice: the second member leads now, and the server keeps it.
game.tap("LineupPanel/btnSetCaptain")
game.shot("captain_mode")
game.tap(lineup.teamPositionList:Item(1).transCard:Source())
saved()
local captain = teams:curTeam().captain.instanceID
assert(captain == lineup.teamPositionList:Item(1):GetCard().instanceID)

-- A refused save toasts, and the team keeps the change until the server sends the team again.
game.server.refuse(TEAM_CARD_DATA, vorda.ErrCode.ERR_CARD_INVALID)
game.tap(lineup.teamPositionList:Item(0).transCard:Source())
local list = game.wait_panel("HeroListPanel")
game.advance(0.5)
game.shot("hero_list_pick")
-- Each card's class and state stand within the card's frame, on every screen.
for _, size in ipairs({{}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  for index = 0, 8 do
    local cell = list.gridCard:GetItem(index)
    local card = game.bounds(cell.imgRarity:GetGameObject())
    local frame = (card[3] - card[1]) * 0.04
    local within = {card[1] + frame, card[2] + frame, card[3] - frame, card[4] - frame}
    for part, shown in pairs({class = cell.imgType:GetGameObject(), state = cell.imgState}) do
      if cell:HasData() and shown:IsActiveInHierarchy() then
        assert(game.inside(game.bounds(shown), within), "a card's " .. part .. " hangs off its edge")
      end
    end
  end
end
game.resize()
game.advance(0.3)
local refused = list.gridCard:GetItem(3):Data().instanceID
game.tap(list.gridCard:GetItem(3).imgRarity:GetGameObject())
game.close_toast("That card cannot be used.")
assert(members() ~= before and members():find(tostring(refused)), "the refused change stays: " .. members())
assert(shown_members(lineup) == members(), "the screen shows the change that stays: " .. shown_members(lineup))
game.server.refuse(TEAM_CARD_DATA, nil)
-- The card that it replaced goes back in its place, and the server keeps the team as it was.
local replaced
for id in before:gmatch("%d+") do
  if not members():find(id) then replaced = tonumber(id) end
end
for index = 0, lineup.teamPositionList:Count() - 1 do
  local card = lineup.teamPositionList:Item(index):GetCard()
  if card and card.instanceID == refused then game.tap(lineup.teamPositionList:Item(index).transCard:Source()) end
end
list = game.wait_panel("HeroListPanel")
game.advance(0.5)
for index = 0, 99 do
  local cell = list.gridCard:GetItem(index)
  if not cell then break end
  if cell:HasData() and cell:Data().instanceID == replaced then
    game.tap(cell.imgRarity:GetGameObject())
    break
  end
end
game.wait(function() return not ui:GetPanel("HeroListPanel") end, "the list to close")
saved()
local function sorted(ids)
  local list = {}
  for id in ids:gmatch("%d+") do list[#list + 1] = tonumber(id) end
  table.sort(list)
  return table.concat(list, ",")
end
assert(sorted(members()) == sorted(before), "the team as the server had it: " .. members())
before = members()
assert(teams:curTeam().captain.instanceID == captain)

-- The card list puts a new member into the first position.
game.tap(lineup.teamPositionList:Item(0).transCard:Source())
list = game.wait_panel("HeroListPanel")
game.advance(0.5)
local newcomer = list.gridCard:GetItem(3):Data().instanceID
game.tap(list.gridCard:GetItem(3).imgRarity:GetGameObject())
game.wait(function() return not ui:GetPanel("HeroListPanel") end, "the list to close")
saved()
assert(members() ~= before and members():find(tostring(newcomer)), members())
game.advance(0.5)
game.shot("lineup_changed")
-- Her line on joining stands clear of the members' cards and places and of the assists, on every screen.
local line = lineup.smallTalkTrans:GetTransform():Child(0):GetGameObject()
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.1)
  assert(line:IsActiveInHierarchy(), "her line on joining")
  for index = 0, lineup.teamPositionList:Count() - 1 do
    local member = lineup.teamPositionList:Item(index)
    for _, part in ipairs({"bg", "Image"}) do
      local words = game.bounds(line:FindChild(part))
      assert(not game.overlap(words, game.bounds(member.transCard:Source())),
             size[1] .. "x" .. size[2] .. ": her line covers the card of member " .. index)
      assert(not game.overlap(words, game.words(member.squareTxt:GetGameObject())),
             size[1] .. "x" .. size[2] .. ": her line covers the place of member " .. index)
      assert(not game.overlap(words, game.bounds(game.find("LineupPanel/otherTeamInfo"))),
             size[1] .. "x" .. size[2] .. ": her line covers the assists")
    end
  end
end
game.resize()

-- With two members the ready button only says so.
game.tap(lineup.teamPositionList:Item(0).transCard:Source())
list = game.wait_panel("HeroListPanel")
game.advance(0.5)
game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
game.wait(function() return #teams:curTeam().heroList == 2 end, "a member to leave")
saved()
game.tap("LineupPanel/btnReady")
assert(game.floating_tip() == "A team needs three members to fight.")
game.shot("too_few")
game.tap(lineup.teamPositionList:Item(2).transCard:Source())
list = game.wait_panel("HeroListPanel")
game.advance(0.5)
-- The list's order is hers to choose, and kept; while the lineup picks, its members come first in any.
local function sort_by(option, label)
  game.tap("HeroListPanel/SortDropdown")
  game.tap("HeroListPanel/SortDropdown/Item " .. option)
  game.advance(0.3)
  assert(game.text("HeroListPanel/SortDropdown/SortTxt") == label, game.text("HeroListPanel/SortDropdown/SortTxt"))
  assert(store.lastSortHeroType == option)
end
sort_by(3, "Newest first")
assert(list.gridCard:GetItem(0):Data():GetCardStateInLineup() == 2, "a member first")
game.shot("hero_list_newest")
sort_by(0, "By level")
game.tap(list.gridCard:GetItem(2).imgRarity:GetGameObject())
game.wait(function() return #teams:curTeam().heroList == 3 end, "a third member")
saved()

-- An open assist slot that holds no card shows its plus, as the members' empty places do; a locked one its lock.
local lineup = ui:GetPanel("LineupPanel")
local open = lineup.assistTeamPositionList:Item(0)
assert(open.unlock and not open:GetCard(), "the first assist slot is open and empty")
local plus = open.Source and open:Source():GetTransform():Find("plus") or nil
assert(plus and plus:GetGameObject():IsActiveInHierarchy(), "an empty assist slot shows its plus")

-- A refused start toasts and leaves the lineup where it is.
-- With an assist slot empty, the ready button asks first.
game.server.refuse(START_STAGE, vorda.ErrCode.ERR_STAMINA_NOT_ENOUGH)
game.tap("LineupPanel/btnReady")
game.wait_panel("DialogPanel")
game.shot("empty_assist")
game.tap("DialogPanel/btnOk")
game.close_toast("Not enough stamina.")
assert(ui:GetPanel("LineupPanel"), "the lineup stays")
game.server.refuse(START_STAGE, nil)

-- Back leads to the map, still on the chapter's stages, and back again to the hub.
game.tap("LineupPanel/Btn_Back")
game.wait(function() return not ui:GetPanel("LineupPanel") end, "the lineup to close")
game.advance(1)
game.shot("back_on_map")

-- Back on the map's chapters, the pantry's food stages: a chapter, its stages, and the start through the lineup.
game.tap("BattleMapPanel/btnBack")
game.advance(1)
assert(not map:InStageList(), "back to the chapters")
info_clear_of_chapters("back from the stages")
assert(map.btnInfo:AnchoredPosition().y == -400, "the info button stays where the stages put it")
-- The pantry is new until the first tap, which tells the server.
assert(map.imgNewFood:IsActiveSelf(), "the pantry is new")
game.tap("BattleMapPanel/btnFood")
assert(not map.imgNewFood:IsActiveSelf(), "the pantry is seen")
assert(vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(PLAYED_BATTLEID), "and the server is told")
--- A stage list's help button shows the list's help, and closing it comes back onto the list.
local function help_shows(list, help)
  game.tap(list .. "/btnHelp")
  game.wait_panel("HelpInfoPanel")
  assert(game.text("HelpInfoPanel/txtContent") == help, game.text("HelpInfoPanel/txtContent"))
  game.shot(list .. "_help")
  game.tap("HelpInfoPanel/Button")
  game.wait_gone("HelpInfoPanel/Button")
  game.wait(function() return ui:GetPanel(list) and ui:GetPanel(list):IsActive() end, "the list back after its help")
end

local pantry = game.wait_panel("PlayFoodPanel")
game.advance(0.5)
game.shot("food_chapters")
assert(game.text("PlayFoodPanel/chapterCard/_txt_food_chapter") ~= "", "the chapter's card has a title")
game.tap(pantry.gridChapter:GetItem(0).btnCheck:Source())
game.advance(0.5)
assert(pantry.detail:IsActiveSelf() and pantry.stage, "a stage in detail")
game.shot("food_stage")
--- A food or weapon stage's order reads in words, on its detail and on its cell.
local function order_in_words(screen)
  local word = vorda.I18n.Instance():__("chinese_" .. screen.stage.OrderInChapter)
  assert(not word:find("^chinese") and not word:find("%d"), "the order has a word: " .. word)
  assert(game.text(screen.txtOrder:GetGameObject()) == word, "the detail's order")
  assert(game.text(screen.gridStage:GetItem(0).txtTitle:GetGameObject()) == vorda.I18n.Instance():__("chinese_1"),
         "the first cell's order")
end
order_in_words(pantry)
-- Its tickets are counted, and paid, under the ticket's own picture.
local ticket = vorda.ItemConfig._():GetData(30).Icon:match("[^/]+$")
for _, path in ipairs({"PlayFoodPanel/btnItemIcon", "PlayFoodPanel/btnDetailItemIcon"}) do
  assert(game.find(path):GetComponent("Image"):GetSprite():Name() == ticket, path .. " shows another picture")
end
-- The day's free runs are hers, as the pantry counts them.
local runs = store.FoodChapterTimes
assert(runs == vorda.GlobalDesignConfig.FoodStageDailyAwardCnt() and runs > 0, "free runs: " .. runs)
assert(game.text("PlayFoodPanel/txtDoubleTimes") == tostring(runs), game.text("PlayFoodPanel/txtDoubleTimes"))
-- With no free run and no ticket it only says where to get one.
store.FoodChapterTimes = 0
game.tap("PlayFoodPanel/btnReadyBattle")
game.wait_panel("DialogPanel")
game.tap("DialogPanel/btnCancel")
game.wait_gone("DialogPanel")
assert(not ui:GetPanel("LineupPanel"))
-- Its "+" sells a ticket, which then pays for the run.
game.tap("PlayFoodPanel/btnRes2")
game.wait_panel("StoreItemDetailPanel")
game.shot("food_ticket_offer")
game.tap("StoreItemDetailPanel/btnConfirm")
game.wait_panel("ReconfirmPanel")
game.tap("ReconfirmPanel/btnOk")
game.wait_panel("RewardPanel")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")
game.wait_gone("StoreItemDetailPanel")
assert(store:GetItemCount(30) == 1, "the ticket bought")
assert(game.text("PlayFoodPanel/txtItemCount") == "1", "the pantry counts it: " .. game.text("PlayFoodPanel/txtItemCount"))
game.tap("PlayFoodPanel/btnReadyBattle")
game.wait_panel("LineupPanel")
assert(vorda.StageLoading.Instance().StageConfig.id == pantry.stage.id)
-- The back key leaves the lineup as its back button does.
game.key("Escape")
game.wait(function() return not ui:GetPanel("LineupPanel") end, "the lineup to close")
-- Its gift button opens the shop on the pantry's own tab, open to her, which sells the ticket and the ingredients.
game.tap("PlayFoodPanel/btnRes1")
local shop = game.wait_panel("StorePanel")
game.advance(0.5)
assert(shop._StoreId == 1 and shop._SubStoreId == 101, "the pantry's tab: " .. shop._SubStoreId)
local tabs = {}
for _, subShop in ipairs(shop._ButtonGroupMap) do tabs[subShop] = true end
assert(tabs[101], "the pantry's tab is open")
local sold = {}
for _, cell in ipairs(shop.srvItems:GetItemList()) do sold[cell:Data().itemId] = true end
assert(sold[30] and sold[52001], "the pantry's goods")
game.shot("pantry_shop")
game.tap("StorePanel/btnBack")
game.wait_gone("StorePanel")
game.wait_panel("PlayFoodPanel")
store.FoodChapterTimes = runs  -- as the stand-in keeps them, which the map's mark is held to

help_shows("PlayFoodPanel", FOOD_HELP)

-- The forge's weapon stages, which the map's script offers: without stamina a stage only says so.
game.tap("PlayFoodPanel/btnBack")
game.wait_panel("BattleMapPanel")
game.advance(1)
game.tap("BattleMapPanel/btnForge")
local forge = game.wait_panel("PlayWeaponPanel")
game.advance(0.5)
assert(forge.stage and forge.stage.chapterID == 40001, "the forge's first chapter, in detail")
game.shot("weapon_stages")
-- Its boss tags, each by the list's own icon beside its words.
game.tap("PlayWeaponPanel/stageInfo/btnBossTag")
assert(game.find("PlayWeaponPanel/stageInfo/bossTagDetail"), "the boss tags' words")
local tag_icon = forge.tagIcon:Child(0):GetGameObject():GetComponent("Image"):GetSprite()
assert(tag_icon and tag_icon == forge.sprTags:Item(forge.stage.bossTags[1]), "the first tag's icon from the list's set")
game.shot("weapon_stage_tags")
game.tap("PlayWeaponPanel/stageInfo/btnBossTag")
order_in_words(forge)
store.Stamina = 0
game.tap("PlayWeaponPanel/btnReadyBattle")
game.close_toast("Not enough stamina.")
store.Stamina = stamina
help_shows("PlayWeaponPanel", FORGE_HELP)
game.tap("PlayWeaponPanel/btnBack")
game.wait_panel("BattleMapPanel")

--- The top bar of a stage list: each currency's "+" offers that currency where it is sold, and the help button shows
--- the list's help; each closes back onto the list. Buying gold there shows the new count in the bar.
local function top_bar(list, help, buy)
  local function back_on_list(what)
    game.wait(function() return ui:GetPanel(list) and ui:GetPanel(list):IsActive() end, "the list back after " .. what)
  end
  for _, add in ipairs({{button = "btnAddCoin", name = "Gold"}, {button = "btnAddStamina", name = "Stamina"}}) do
    game.tap(list .. "/" .. add.button)
    game.wait_panel("StoreItemDetailPanel")
    local offered = game.text("StoreItemDetailPanel/txtItemNameConfirm")
    assert(offered == add.name, offered)
    game.shot(list .. "_" .. add.button)
    if buy and add.button == "btnAddCoin" then
      local coins = store.Coin
      game.tap("StoreItemDetailPanel/btnConfirm")
      game.wait_panel("ReconfirmPanel")
      game.tap("ReconfirmPanel/btnOk")
      game.wait_panel("RewardPanel")
      game.tap("RewardPanel/btnOk")
      game.wait_gone("RewardPanel")
      game.wait_gone("StoreItemDetailPanel")
      assert(store.Coin > coins, "the gold bought")
      local shown = game.text(list .. "/txtCoin")
      assert(shown == tostring(store.Coin), "the bar counts it: " .. shown)
    else
      game.tap({20, 20})
      game.wait_gone("StoreItemDetailPanel")
    end
    back_on_list(add.button)
  end
  game.tap(list .. "/btnAddDiamond")
  game.close_toast("Diamonds cannot be bought here.")
  back_on_list("btnAddDiamond")
  game.tap(list .. "/btnHelp")
  game.wait_panel("HelpInfoPanel")
  assert(game.text("HelpInfoPanel/txtContent") == help, game.text("HelpInfoPanel/txtContent"))
  game.shot(list .. "_help")
  game.tap("HelpInfoPanel/Button")
  game.wait_gone("HelpInfoPanel/Button")
  back_on_list("btnHelp")
end

-- The main story's stages, which the script offers too: its chapters, the last one open chosen.
game.advance(1)
game.tap("BattleMapPanel/btnStories")
local stories = game.wait_panel("PlayStoryPanel")
game.advance(0.5)
assert(#vorda.PlayStoryPanel.chapterList == 2, "both chapters")
assert(stories.gridChapter.selectedData.id == 10002, "the last open chapter")
game.shot("story_stages")
top_bar("PlayStoryPanel", "The stages of the story's chapters. Pick a chapter above to list its stages, and tap a "
  .. "stage to see its boss, its drops and the stamina that it takes. A stage opens once the one before it is "
  .. "cleared.", true)
game.tap("PlayStoryPanel/btnBack")
game.wait_panel("BattleMapPanel")

-- A sudden visitor's stage, triggered a little under fifty minutes ago, stays ten whole minutes more.
store:AddTriggerStage(8001, store:CurServerTime() - 2970)
ui:OpenWindow("PlayTriggerPanel")
game.wait_panel("PlayTriggerPanel")
game.advance(0.5)
assert(game.text("PlayTriggerPanel/leaveTime") == "10", game.text("PlayTriggerPanel/leaveTime"))
game.shot("trigger_stages")
top_bar("PlayTriggerPanel", "Visitors who turned up at the inn without warning. Each stays only for the time shown on "
  .. "her card: clear her stage before she leaves. Beating her takes stamina as any stage does.", false)
game.tap("PlayTriggerPanel/btnBack")
game.wait_panel("BattleMapPanel")

-- The zones of the home base, the current one first among them.
ui:OpenWindow("HonJinZonePanel")
local zones = game.wait_panel("HonJinZonePanel")
game.advance(0.5)
assert(zones.gridZone:GetItem(0), "a zone is listed")
game.shot("zones")
game.tap("HonJinZonePanel/btnClose")
game.wait(function() return not ui:GetPanel("HonJinZonePanel") end, "the zones to close")

-- A higher wanted level shows its gift only once the server has given it; a refusal shows none.
store.mufuStateData.MufuLevel = 3
store.mufuStateData.MufuGiftNum = 2
ui:OpenWindow("WantedLevelUp")
game.wait_panel("WantedLevelUp")
game.wait_for("WantedLevelUp/backHome")
game.shot("wanted_level_up")
game.server.refuse(MUFU_GET_GIFT, vorda.ErrCode.ERR_TASK_NOT_FINISH)
game.tap("WantedLevelUp/backHome")
game.wait_panel("TipsToolPanel")
assert(not ui:GetPanel("RewardPanel"), "no gift without the server's answer")
game.tap({60, 60})
game.server.refuse(MUFU_GET_GIFT, nil)

-- With every level's gift claimed, a chest gives the gift that repeats, once the server has given it.
store.mufuStateData.MufuLevel = 0
store.mufuStateData.MufuGiftNum = 0
ui:OpenWindow("WantedLevelUp")
game.wait_panel("WantedLevelUp")
game.wait_for("WantedLevelUp/backHome")
game.shot("wanted_chest")
game.tap("WantedLevelUp/backHome")
game.wait_panel("RewardPanel")
game.advance(0.6)
game.shot("wanted_gift")
game.tap("RewardPanel/btnOk")
game.wait(function() return not ui:GetPanel("RewardPanel") end, "the gift to close")

-- After a restart the team is as the server kept it.
local kept = members()
game.restart()
game.log_in("veteran")
teams = vorda.TeamPrefs._()
teams.TeamID = 1
assert(members() == kept, members())

-- The festival's battle chapters: its one chapter opens with a story first.
ui = vorda.CBGameUIManager.Instance()
ui:OpenWindow("ActivityStagePanel")
local festival = game.wait_panel("ActivityStagePanel")
game.advance(1)
assert(#festival.chapterList == 1 and festival.chapterList[1].id == 70001)
-- The stand-in holds it for the game week, which ends on Monday at five.
assert(game.text("ActivityStagePanel/activityTime") == "4", game.text("ActivityStagePanel/activityTime"))
assert(game.text("ActivityStagePanel/activityTime1") == " d")
help_shows("ActivityStagePanel", FESTIVAL_HELP)
game.shot("festival_chapters")
game.tap(festival.gridChapter:GetItemList()[1].btnCheck:Source())
game.advance(1)
assert(festival.currentCProcess and not festival.hasStory, "the opening story plays first")
assert(not festival.detail:IsActiveSelf(), "the stages wait for it")
game.shot("festival_story")
-- Once the story is seen, the chapter's tap lists its stages.
game.read_story()
game.wait(function() return not festival.currentCProcess end, "the story's end")
game.tap(festival.gridChapter:GetItemList()[1].btnCheck:Source())
game.wait(function() return festival.detail:IsActiveSelf() end, "the festival's stages")
game.advance(0.5)
game.shot("festival_stages")
