-- A day's task claimed, the stand-in keeping the claim and sending nothing back, and the game killed while it waits:
-- signed in again, she has the task's rewards once and the task stands claimed, and a further sign-in changes nothing.
local game = require("journey")
game.log_in("rookie")
game.go_home()
game.close_greetings()

local store = vorda.PlayerResources.Instance()
local ui = vorda.CBGameUIManager.Instance()
local GOLD, TRAVEL = 2, 1
-- What the task gives: her experience, coins and the festival's lanterns.
local REWARDS = {[3] = 30, [GOLD] = 2000, [201] = 10}

local function sign_in_again()
  game.restart()
  game.log_in("rookie")
  store, ui = vorda.PlayerResources.Instance(), vorda.CBGameUIManager.Instance()
  game.go_home()
  game.close_greetings()
end

local function daily_task(id)
  for _, cell in ipairs(ui:GetPanel("DailyTaskPanel").gridDaily:GetItemList()) do
    if cell:Data().config.id == id then return cell end
  end
end

game.tap("HonJinPanel/btnTask")
game.wait_panel("DailyTaskPanel")
game.advance(0.5)
local cell = daily_task(TRAVEL)
assert(cell and cell.btnReceive:Source():IsActiveInHierarchy(), "the task can be claimed")
local before = game.holdings()

game.server.silent(true)
game.tap(cell.btnReceive:Source())
game.advance(1)
assert(store:GetItemCount(GOLD) == before.store[GOLD], "nothing is given in the store before the answer")
-- The greetings of a new sign-in are rewards of their own, which the killed claim shows nothing of.
game.watch_gains(false)
sign_in_again()
game.server.silent(false)
game.watch_gains(true)
assert(store.dailyTaskDic[TRAVEL].status == vorda.DailyTaskState.DailyTaskState_Finish, "the task stands claimed")
game.expect_changed(before, REWARDS)
local gained = game.holdings()
game.expect_counters_to_match_store()

game.tap("HonJinPanel/btnTask")
game.wait_panel("DailyTaskPanel")
game.advance(0.5)
assert(not daily_task(TRAVEL).btnReceive:Source():IsActiveInHierarchy(), "no second claim is offered")
game.shot("claimed_through_a_kill")
game.tap("DailyTaskPanel/btnBack")
game.wait_gone("DailyTaskPanel")

sign_in_again()
game.expect_changed(gained, {})
