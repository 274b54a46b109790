-- Requests that spend or grant, each answered twice by a broken server: its pushes and its acknowledgement come again
-- behind the first ones. Nothing is spent or granted twice in the store, a draw reveals its cards once, a skill
-- advance and a stage's end show one result each, and the screens go on answering taps. A purchase's and a star
-- chest's reward screens show twice.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.close_greetings()

local MOON_TICKET = 10101
local MANUAL_ENTRY = 1008
local ui = vorda.CBGameUIManager.Instance()

--- A draw from the moon pool answered twice, through its reveal; gives the cards drawn.
local function draw(button)
  game.server.answer_twice()
  game.tap("LotteryPanel/banner/draws/" .. button)
  local reveal = game.wait_panel("LotteryGetPanel")
  game.wait_for("LotteryGetPanel/chouka/btnNext")
  local gained = game.finish_draw(reveal, {[MOON_TICKET] = button == "one/btnOne" and 1 or 10})
  game.advance(1)
  assert(not ui:GetPanel("LotteryGetPanel"), "a second reveal of the same draw")
  return gained
end

game.open_moon_pool()
for _, button in ipairs({"one/btnOne", "ten/btnTen"}) do
  local before = game.holdings()
  game.expect_changed(before, draw(button))
  game.expect_store_to_match_account()
end
game.tap("LotteryPanel/btnBack")
game.wait_gone("LotteryPanel")

--- Taps away the reward screens up now, and gives how many there were.
local function take_rewards()
  local screens = 0
  while ui:GetPanel("RewardPanel") do
    screens = screens + 1
    game.tap("RewardPanel/btnOk")
    game.advance(1)
  end
  return screens
end

-- A purchase for diamonds. Its goods are told by a push of what she got, which says nothing that tells its repeat from
-- a second grant: the reward screen shows twice, while the store holds the goods once.
local entry = vorda.StoreConfig._():GetData(MANUAL_ENTRY)
local before = game.holdings()
local answers = 0
game.server.answer_twice()
vorda.UtilGame.StoreConfirm(entry, 2, function() answers = answers + 1 end, false)
game.wait_panel("ReconfirmPanel")
game.tap("ReconfirmPanel/btnOk")
game.wait_panel("RewardPanel")
game.advance(1)
game.expect_changed(before, {[entry.itemId] = 2 * entry.itemCount, [1] = -2 * entry:currencyCount()})
game.expect_store_to_match_account()
game.watch_gains(false)
print(("The purchase answered twice: its callback ran %d times, %d reward screens"):format(answers, take_rewards()))
game.watch_gains(true)
assert(answers == 1, ("the purchase's callback ran %d times"):format(answers))
game.expect_not_stuck()

-- A mail's items taken, answered twice: the mail shows them taken, and the store holds them once.
local store = vorda.PlayerResources.Instance()
game.tap("HonJinPanel/btnMail")
local box = game.wait_panel("MailPanel")
game.advance(1)
game.tap(box.gridMail:GetItemList()[1].btn:Source())
game.wait_for("MailPanel/detailInfo/btnReward")
game.advance(1)
local taken = box.gridMail:GetItemList()[1]:Data().data.MailID
before = game.holdings()
game.server.answer_twice()
game.tap("MailPanel/detailInfo/btnReward")
game.wait_panel("RewardPanel")
game.advance(1)
game.watch_gains(false)
print(("The mail's items answered twice: %d reward screens"):format(take_rewards()))
game.watch_gains(true)
assert(store.mailDic[taken].data.AttachmentFlag, "the mail's items are taken")
game.wait_for("MailPanel/detailInfo/imgReceived")
game.expect_store_to_match_account()
game.tap("MailPanel/btnBack")
game.wait_gone("MailPanel")
game.expect_not_stuck()

-- A skill advance answered twice: her block skill rises once, and its result shows once.
game.tap("HonJinPanel/btnCard")
local list = game.wait_panel("HeroListPanel")
game.advance(0.5)
game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
local window = game.wait_panel("GrowRoadDetailPanel")
game.advance(1)
local advanced, square, squareLevel = game.open_skill_upgrade(window)
game.server.answer_twice()
game.tap("CardSkillUpgrade/btnAdvance")
game.wait_panel("CardSkillUp")
assert(not game.server.answer_twice_pending(), "the skill advance was answered once")
game.advance(1)
assert(store:GetCard(advanced):GetSkillLevel(square) == squareLevel + 1, "her block skill rose once")
game.tap("CardSkillUp/btn_close")
game.wait_gone("CardSkillUp")
game.advance(1)
assert(not ui:GetPanel("CardSkillUp"), "a second result of the same skill advance")
game.expect_store_to_match_account()
game.wait(function()
  if ui:GetPanel("HonJinPanel") and not ui:GetPanel("HeroListPanel") then return true end
  game.key("Escape")
  game.advance(1)
end, "the hub again")

local map = game.open_chapter(0)

-- A star chest opened, answered twice. Its reward screen is raised by the request's callback, which stays for a later
-- answer to the same code and runs again at the repeated acknowledgement: the screen shows twice, while the store holds
-- the reward once and the chest shows it taken.
local chest = map.rewardList:Item(0)
assert(chest.reward.state == vorda.RewardState.CanGet, "the first chest can be opened")
game.server.answer_twice()
game.tap(chest.btnClick:Source())
game.wait_panel("RewardPanel")
game.wait(function() return chest.reward.state == vorda.RewardState.Got end, "the chest to be opened")
assert(not game.server.answer_twice_pending(), "the chest was answered once")
game.advance(1)
game.watch_gains(false)
print(("The chest answered twice: %d reward screens"):format(take_rewards()))
game.watch_gains(true)
game.expect_store_to_match_account()
assert(chest.reward.state == vorda.RewardState.Got, "the chest shows its reward taken")

-- A stage won, its end answered twice: one result screen, which shows what she gained once, and the chapter map after.
game.tap(map.gridStage:GetItem(0).btnFolder:Source())
game.advance(0.5)
game.open_lineup()
game.tap("LineupPanel/btnReady")
game.wait_panel("DialogPanel")
game.tap("DialogPanel/btnOk")
game.wait_panel("BattlePanel", 30)
local engine = vorda.FestraEngine.gameEngineBehaviour
game.wait(function() return engine:gameLoaded() end, "the battle to begin", 30)
game.server.answer_twice()
game.win()
assert(not game.server.answer_twice_pending(), "the stage's end was answered once")
game.leave_results("twice")
game.back_on_map()
game.advance(2)
assert(not ui:GetPanel("FinishPanel"), "a second result screen of the same stage")
game.expect_store_to_match_account()
game.expect_not_stuck()
