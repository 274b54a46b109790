-- The shop from the hub: its pages and their tabs, a count chosen and bought, a diamond purchase confirmed again, a
-- sold-out offer, the walking trader, and each way that a purchase is refused.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local store = vorda.PlayerResources.Instance()

--- The goods that the shop shows, by offer id.
local function offers()
  local shown = {}
  for _, cell in ipairs(ui:GetPanel("StorePanel").srvItems:GetItemList()) do shown[cell:Data().id] = cell end
  return shown
end

-- The hub's button opens the first page on its first tab.
game.tap("HonJinPanel/btnStore")
local shop = game.wait_panel("StorePanel")
game.advance(0.5)
game.shot("shop_supplies")
assert(shop._StoreId == 1 and shop._SubStoreId == 11, "the first page's first tab")
assert(game.text("StorePanel/tab0/name") == "Supplies")
assert(offers()[1001], "the supplies are listed")

--- Taps the page of a shop type in the page list.
local function open_page(shopType)
  for _, page in ipairs(ui:GetPanel("StorePanel").gridPage:GetItemList()) do
    if page:Data().shopType == shopType then return game.tap(page.btn:Source()) end
  end
  error("no page " .. shopType)
end

-- A tab shows its sub shop.
game.tap("StorePanel/tab1")
game.advance(0.3)
assert(shop._SubStoreId == 12 and offers()[1012], "the specials")
assert(game.find("StorePanel/rechargeTip"), "the specials are paid for with bought diamonds")
game.shot("shop_specials")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("shop_specials_wide")
game.resize(1334, 750)

-- Another page, whose single sub shop needs no tabs.
open_page(8)
game.advance(0.3)
assert(shop._StoreId == 8 and shop._SubStoreId == 81, "the trail page")
assert(not game.find("StorePanel/tabGroup"), "one sub shop has no tabs")
assert(offers()[8001], "the trail goods")
open_page(1)
game.advance(0.3)
assert(shop._SubStoreId == 11, "a page opens on its first tab")
