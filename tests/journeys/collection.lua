-- The card collection from the hub: the card list, a card's window, paging through the list by arrows and swipes,
-- and locking the card.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.advance(1)

local CARD_LOCK_CHANGE = 11117

local function shown(window) return window:card().instanceID end

game.tap("HonJinPanel/btnCard")
local list = game.wait_panel("HeroListPanel")
game.advance(0.5)
game.shot("hero_list")

-- A tap on the second card opens its window on the list's order.
local second = list.gridCard:GetItem(1):Data()
game.tap(list.gridCard:GetItem(1).imgRarity:GetGameObject())
local window = game.wait_panel("GrowRoadDetailPanel")
game.advance(1)
assert(shown(window) == second.instanceID, "the tapped card")
assert(game.text("GrowRoadDetailPanel/txtHeroName") == second.config:HeroName(), game.text("GrowRoadDetailPanel/txtHeroName"))
assert(window.PropertyPanel:TabIndex() == 0, "the first tab")
game.shot("card_window")

-- The arrows page, wrapping; two taps within half a second page once.
local count = #window:Cards()
game.tap("GrowRoadDetailPanel/btnLeft")
game.advance(0.1)
assert(window:Index() == 0, "back to the first card")
game.tap("GrowRoadDetailPanel/btnLeft")
game.advance(0.1)
assert(window:Index() == 0, "a second tap at once is ignored")
game.advance(0.6)
game.tap("GrowRoadDetailPanel/btnLeft")
game.advance(0.1)
assert(window:Index() == count - 1, "from the first to the last")

-- A swipe to the left over her pages forward, wrapping to the first.
game.drag("GrowRoadDetailPanel/btnBody", {-200, 0})
game.advance(0.5)
assert(window:Index() == 0, "swiped on to the first card: " .. window:Index())

-- The lock goes to the server and comes back on the card.
local card = window:card()
local locked = card.IsLock
game.tap("GrowRoadDetailPanel/btnLock")
game.wait(function() return card.IsLock ~= locked end, "the lock to change")
game.advance(0.5)
game.shot("card_locked")
game.tap("GrowRoadDetailPanel/btnLock")
game.wait(function() return card.IsLock == locked end, "the lock to change back")

-- The star-up tab shows the next step's cost; OK takes the step, and the tab shows it.
game.tap("GrowRoadDetailPanel/tab2")
local starUp = game.wait_panel("CardStarUp")
game.advance(0.5)
game.shot("star_up")
local climber
for index = 0, #window:Cards() - 1 do
  if window:Cards()[index + 1]:CanStarUp() then climber = index break end
end
assert(climber, "a card that can take a step")
window:Fresh(window:Cards(), climber, nil)
game.advance(0.5)
local stepped = window:card()
local steps = stepped.StarLevel
game.tap("CardStarUp/btnOk")
game.wait(function() return stepped.StarLevel == steps + 1 end, "the star step")
game.advance(3)
game.shot("star_up_taken")
assert(game.text("CardStarUp/starupNum") ~= "", "the steps toward the next big star")

-- A refused lock shows why, and the toggle can be tapped again.
game.server.refuse(CARD_LOCK_CHANGE, vorda.ErrCode.ERR_CARD_INVALID)
game.tap("GrowRoadDetailPanel/btnLock")
game.close_toast("That card cannot be used.")
assert(window.btnLock:GetButton():IsInteractable(), "the lock button answers again")
assert(card.IsLock == locked, "the lock stays as it was")
game.server.refuse(CARD_LOCK_CHANGE, nil)

-- Closing goes back to the list, on the card that was opened.
game.tap("GrowRoadDetailPanel/btnBack")
game.wait_gone("GrowRoadDetailPanel")
game.wait_panel("HeroListPanel")
assert(list.gridCard.selectedIndex == 1, "the list keeps the opened card: " .. list.gridCard.selectedIndex)

game.resize(2160, 1080)
game.tap(list.gridCard:GetItem(1).imgRarity:GetGameObject())
game.wait_panel("GrowRoadDetailPanel")
game.advance(1)
game.shot("card_window_wide")
game.tap("GrowRoadDetailPanel/tab2")
game.advance(0.5)
game.shot("star_up_wide")
game.resize(1334, 750)
