-- A moon-pool draw and a skill advance that the stand-in keeps and whose answers never reach the game, which is killed
-- while each waits: signed in again, she has paid once and holds what was drawn or advanced once, and a further
-- sign-in changes nothing.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.close_greetings()

local store = vorda.PlayerResources.Instance()
local MOON_TICKET = 10101

local function sign_in_again()
  game.restart()
  game.log_in("veteran")
  store = vorda.PlayerResources.Instance()
  game.go_home()
  game.close_greetings()
end

--- Kills the game while the stand-in keeps what `act` asks and answers nothing, and signs in again.
local function killed_while_waiting(act)
  game.server.silent(true)
  act()
  -- The greetings of a new sign-in are rewards of their own, which the killed request shows nothing of.
  game.watch_gains(false)
  sign_in_again()
  game.server.silent(false)
  game.watch_gains(true)
  game.expect_store_to_match_account()
end

--- What the stand-in's record holds otherwise now than in the holdings `before`, item by item.
local function changes_since(before)
  local now, changed = game.holdings().account, {}
  for id, count in pairs(now) do
    if count ~= (before.account[id] or 0) then changed[id] = count - (before.account[id] or 0) end
  end
  for id, count in pairs(before.account) do
    if now[id] == nil then changed[id] = -count end
  end
  return changed
end

-- The draw: the reveal's lantern burns before the request goes, so the kill waits until it has gone.
game.open_moon_pool()
local before = game.holdings()
killed_while_waiting(function()
  game.tap("LotteryPanel/banner/draws/one/btnOne")
  game.wait_panel("LotteryGetPanel")
  local session = vorda.PlayerNetWork.Instance()
  game.wait(function() return session:IsOpCodeUnAcked(vorda.ServerCSCmdsCodes.LOTTERY_DRAW) end, "the draw to be sent")
  game.advance(1)
end)
local drawn = {}
for id, count in pairs(changes_since(before)) do
  if id ~= MOON_TICKET then drawn[#drawn + 1] = id .. " by " .. count end
end
assert(changes_since(before)[MOON_TICKET] == -1, "one ticket paid")
assert(#drawn == 1 and drawn[1]:find(" by 1$"), "one guest drawn: " .. table.concat(drawn, ", "))
local after = game.holdings()
sign_in_again()
game.expect_changed(after, {})

-- The skill advance.
game.tap("HonJinPanel/btnCard")
local list = game.wait_panel("HeroListPanel")
game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
local card, square, level = game.open_skill_upgrade(game.wait_panel("GrowRoadDetailPanel"))
before = game.holdings()
killed_while_waiting(function()
  game.tap("CardSkillUpgrade/btnAdvance")
  game.advance(1)
end)
assert(store:GetCard(card):GetSkillLevel(square) == level + 1, "her block skill rose once")
local paid = changes_since(before)
for id, count in pairs(paid) do assert(count < 0, "the advance gave item " .. id) end
assert(next(paid), "the advance cost nothing")
after = game.holdings()
sign_in_again()
game.expect_changed(after, {})
assert(store:GetCard(card):GetSkillLevel(square) == level + 1, "her block skill rose once")
