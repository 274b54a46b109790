-- A purchase that the stand-in keeps and whose answer never reaches the game, which is then killed: signed in again,
-- she holds what she bought once and has paid once, and a further sign-in changes nothing.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local store = vorda.PlayerResources.Instance()
local GOLD, INGOT_OFFER = 2, 1003

local function offer(id)
  for _, cell in ipairs(ui:GetPanel("StorePanel").srvItems:GetItemList()) do
    if cell:Data().id == id then return cell end
  end
end

local function sign_in_again()
  game.restart()
  game.log_in("veteran")
  store = vorda.PlayerResources.Instance()
  game.go_home()
  game.close_greetings()
end

game.tap("HonJinPanel/btnStore")
game.wait_panel("StorePanel")
game.advance(0.5)
local ingots = vorda.StoreConfig._():GetData(INGOT_OFFER)
local price, bought = 2 * ingots:currencyCount(), {id = ingots.itemId, count = 2 * ingots.itemCount}
game.tap(offer(INGOT_OFFER).frame:Source())
local detail = game.wait_panel("StoreItemDetailPanel")
game.tap("StoreItemDetailPanel/btnPlus")
assert(detail.Count == 2, "two packs chosen")
local before = game.holdings()

-- The stand-in takes the purchase and keeps it, but sends nothing back; the game is killed while it waits.
game.server.silent(true)
game.tap("StoreItemDetailPanel/btnConfirm")
game.advance(1)
assert(store:GetItemCount(GOLD) == before.store[GOLD], "nothing is paid in the store before the answer")
-- The greetings of a new sign-in are rewards of their own, which the killed purchase shows nothing of.
game.watch_gains(false)
sign_in_again()
game.server.silent(false)
game.watch_gains(true)
game.expect_changed(before, {[GOLD] = -price, [bought.id] = bought.count})
game.expect_counters_to_match_store()

local after = game.holdings()
sign_in_again()
game.expect_changed(after, {})
