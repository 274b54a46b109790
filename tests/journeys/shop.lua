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
assert(not game.find("StorePanel/arrow"), "the supplies fit, and the arrow says that more lie below")

--- Taps the page of a shop type in the page list.
local function open_page(shopType)
  for _, page in ipairs(ui:GetPanel("StorePanel").gridPage:GetItemList()) do
    if page:Data().shopType == shopType then return game.tap(page.btn:Source()) end
  end
  error("no page " .. shopType)
end

-- The help button tells how the shop works.
game.tap("StorePanel/imgHelp")
game.wait_panel("HelpInfoPanel")
assert(game.text("HelpInfoPanel/txtContent"):find("^Choose a page"), game.text("HelpInfoPanel/txtContent"))
game.advance(0.5)
game.shot("shop_help")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("shop_help_wide")
game.resize(1334, 750)
game.tap("HelpInfoPanel/Button")
game.wait_gone("HelpInfoPanel")

-- A tab shows its sub shop.
game.tap("StorePanel/tab1")
game.advance(0.3)
assert(shop._SubStoreId == 12 and offers()[1012], "the specials")
-- Its note names the diamonds that pay for its goods: priced in diamonds, they are paid from the free ones first.
assert(game.find("StorePanel/rechargeTip"), "the specials' note on what pays for them")
for id, cell in pairs(offers()) do assert(cell:Data():currencyId() == 1, "offer " .. id .. " is priced in diamonds") end
assert(game.text("StorePanel/rechargeTip/_txt_shop_recharge_tip"):find("diamonds first", 1, true),
       game.text("StorePanel/rechargeTip/_txt_shop_recharge_tip"))
-- Each of its currencies shows twice: in the cells of the bar, and in the resource bar that the script builds. An offer's discount is a figure of its own.
local shown = {}
local function count_texts(transform)
  local object = transform:GetGameObject()
  if not object:IsActiveSelf() or object:Name() == "imgSpecialIcon" then return end
  local label = object:GetComponent("Text")
  if label then shown[label:GetText()] = (shown[label:GetText()] or 0) + 1 end
  for index = 0, transform:ChildCount() - 1 do count_texts(transform:Child(index)) end
end
count_texts(game.find("StorePanel"):GetTransform())
for _, cell in ipairs(shop.srvCurrency:GetItemList()) do
  local count = tostring(vorda.PlayerResources.Instance():GetItemCount(cell:Data()))
  assert(shown[count] == 2, "the count " .. count .. " of currency " .. cell:Data() .. " shows " .. (shown[count] or 0) .. " times")
end
-- They stand against the bar's right end, beside the window's edge, however few they are.
local function currencies_at_the_right_end(where)
  local cells = shop.srvCurrency:GetItemList()
  assert(#cells >= 1 and #cells < 3, where .. ": a bar with room to spare")
  local window = game.bounds(game.find("StorePanel"))
  local right = window[1]
  for _, cell in ipairs(cells) do right = math.max(right, game.bounds(cell:Source())[3]) end
  local gap = window[3] - right
  assert(gap > 0 and gap < 0.5, where .. ": the last currency stands " .. gap .. " short of the window's right end")
  -- Each icon lies within its pill, a ticket's as a coin's.
  for _, cell in ipairs(cells) do
    assert(game.inside(game.bounds(cell.imgCurrency:GetGameObject()), game.bounds(cell.bg:Source())),
           where .. ": the icon of currency " .. cell:Data() .. " hangs over its pill")
  end
end
currencies_at_the_right_end("1334x750")
-- The most that a count can reach stays on one line inside its pill, as the hub's does.
for _, cell in ipairs(shop.srvCurrency:GetItemList()) do
  local count = cell.txtCurrencyCount
  local held = count:GetText()
  count:SetText("2147483647")
  game.advance(0.1)
  assert(count:LineCount() == 1, "a count of ten figures breaks into " .. count:LineCount() .. " lines")
  assert(count:RenderedSize().x <= count:GetRectTransform():Size().x, "a count of ten figures spills from its pill")
  count:SetText(held)
end
-- A discount's badge leaves the offer's name clear, and a lock's reason its price: the specials hold a discount, and
-- the arena's goods, at the end, an offer that her rank has not opened.
local badges, locks, sold_badges = 0, 0, 0
local function marks_clear()
  for _, cell in pairs(offers()) do
    local part = function(name) return cell:Source():GetTransform():Find(name):GetGameObject() end
    if part("frame/imgSpecialIcon"):IsActiveInHierarchy() and cell:Data().SpecialIcon == 1 then
      badges = badges + 1
      local off = cell.txtDiscount1:GetText() .. cell.txtDiscount2:GetText()
      assert(off:find("^%d%.%d$"), "offer " .. cell:Data().id .. "'s badge reads " .. off .. " tenths of its price")
      assert(not game.overlap(game.bounds(part("frame/imgSpecialIcon")), game.bounds(part("frame/txtItemName"))),
             "the discount covers the name of offer " .. cell:Data().id)
      -- Under a name it stands in from the cell's edge as the name does, where its end lay on the edge.
      local frame, badge = game.bounds(part("frame")), game.bounds(part("frame/imgSpecialIcon"))
      local inset = (badge[1] - frame[1]) / (frame[3] - frame[1]) * 236
      assert(inset > 7.9, "the discount of offer " .. cell:Data().id .. " stands " .. inset .. " units from the edge")
      local sold = part("frame/imgSoldOutMask")
      if sold:IsActiveInHierarchy() then
        sold_badges = sold_badges + 1
        assert(not game.overlap(badge, game.bounds(part("frame/imgSoldOutMask/soldOutRibbon"))),
               "the sold-out ribbon covers the discount of offer " .. cell:Data().id)
        assert(not game.overlap(game.bounds(part("frame/imgSoldOutMask/soldOutRibbon")),
                                game.bounds(part("frame/imgSoldOutMask/imgRefreshBg"))),
               "the sold-out ribbon covers the next stock's time of offer " .. cell:Data().id)
      end
    end
    if part("frame/tansLock"):IsActiveInHierarchy() then
      locks = locks + 1
      assert(not game.overlap(game.bounds(part("frame/tansLock/txtLockTips")), game.bounds(part("frame/price"))),
             "the lock's reason runs into the price of offer " .. cell:Data().id)
    end
  end
end
marks_clear()
game.shot("shop_specials")
game.resize(2160, 1080)
game.advance(0.5)
currencies_at_the_right_end("2160x1080")
game.shot("shop_specials_wide")
game.resize(1334, 750)

-- The discounted ticket's purchase shows the full price that it was, over the price that it is now, at every size.
local ticket = vorda.StoreConfig._():GetData(1012)
local sold_tickets = ticket.boughtCount
ticket.boughtCount = 0
game.tap(offers()[1012].frame:Source())
game.wait_panel("StoreItemDetailPanel")
for _, size in ipairs({{}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  local was = game.find("StoreItemDetailPanel/txtItemOrinPriceConfirm")
  assert(was and game.text(was) == "Was " .. ticket:orinCurrencyCount(), "the full price of the discounted ticket")
  assert(not game.overlap(game.bounds(was), game.bounds(game.find("StoreItemDetailPanel/btnConfirm"))),
         "the price button covers the full price")
end
game.shot("detail_discount")
-- A tap beside the box puts the detail away; it has no close button of its own.
assert(not game.find("StoreItemDetailPanel/btnClose"), "the detail shows a close button")
game.tap({20, 20})
game.wait_gone("StoreItemDetailPanel")
ticket.boughtCount = sold_tickets

-- Another page, whose single sub shop needs no tabs.
open_page(8)
game.advance(0.3)
assert(shop._StoreId == 8 and shop._SubStoreId == 801, "the trail page")
assert(not game.find("StorePanel/tabGroup"), "one sub shop has no tabs")
assert(offers()[8001], "the trail goods")
-- On every page the offers' names and limits fit their cells at the size of type that they share, none shrunk to fit
-- (the festival trail's, which asks the player's age first, further on).
local FESTIVAL_TRAIL = 7
for _, page in ipairs(shop.gridPage:GetItemList()) do
  if page:Data().shopType == FESTIVAL_TRAIL then goto next_page end
  open_page(page:Data().shopType)
  game.advance(0.3)
  for id, cell in pairs(offers()) do
    for _, label in ipairs({cell.txtItemName, cell.txtLimit}) do
      local width = label:GetRectTransform():GetRect().width
      assert(label:PreferredWidth() <= width, string.format("offer %d: %q needs %.0f of its %.0f", id, label:GetText(),
        label:PreferredWidth(), width))
    end
  end
  ::next_page::
end
open_page(1)
game.advance(0.3)
assert(shop._SubStoreId == 11, "a page opens on its first tab")

--- Shows each picture at the other screen size too.
local function shots(name)
  game.advance(0.5)
  game.shots(name, "wide", "narrow")
end

local SHOP_BUY = vorda.ServerCSCmdsCodes.SHOP_BUY

-- A count: three iron ingots for coins, chosen with the plus button.
local INGOTS = 1003
local ingots = vorda.StoreConfig._():GetData(INGOTS)
local coins = store:GetItemCount(2)
game.tap(offers()[INGOTS].frame:Source())
local detail = game.wait_panel("StoreItemDetailPanel")
game.tap("StoreItemDetailPanel/btnPlus")
game.tap("StoreItemDetailPanel/btnPlus")
assert(detail.Count == 3 and game.text("StoreItemDetailPanel/txtItemPriceAll") == tostring(3 * ingots:currencyCount()))
shots("detail_count")
game.tap("StoreItemDetailPanel/btnConfirm")
game.wait_gone("StoreItemDetailPanel")
game.wait_panel("RewardPanel")
assert(store:GetItemCount(2) == coins - 3 * ingots:currencyCount(), "the coins paid")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")

-- A diamond price is confirmed again, with the balances before and after.
local STAMINA = 1001
local diamonds = store:GetItemCount(1)
local stamina = vorda.StoreConfig._():GetData(STAMINA)
local price = stamina:currencyCount()
game.tap(offers()[STAMINA].frame:Source())
game.wait_panel("StoreItemDetailPanel")
game.tap("StoreItemDetailPanel/btnConfirm")
game.wait_panel("ReconfirmPanel")
-- What she holds now and after reads at the size of type it is set at, not shrunk to fit its box.
for _, holding in ipairs({"txtBeforeBuy", "txtAfterBuy"}) do
  local text = game.find("ReconfirmPanel/holdings/" .. holding):GetComponent("Text")
  assert(text:CharacterRect(0).height >= text:LineHeight() - 1e-3, text:GetText() .. " is shrunk to fit its box")
end
shots("detail_reconfirm")
local after = game.text("ReconfirmPanel/holdings/txtAfterBuy")
game.tap("ReconfirmPanel/btnOk")
game.wait_panel("RewardPanel")
assert(store:GetItemCount(1) == diamonds - price, "the diamonds paid")
-- What is taken is what the question said would be left, of each kind of diamond.
local left = string.format("After: %d (star diamonds %d, diamonds %d)", store.Diamond + store.Penglaishi,
                           store.Penglaishi, store.Diamond)
assert(after == left, after .. ", where " .. left)
assert(stamina.boughtCount == 1 and offers()[STAMINA].txtLimit:GetText():find("(1/3)", 1, true), "the cell counts it")
assert(stamina:currencyCount() > price, "the next one costs more")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")

-- Sold out for the day, the time of the next stock stands in the place of the limit, under the ribbon.
stamina.boughtCount = 3
local sold = offers()[STAMINA]
sold:Fresh()
local function part(name) return sold:Source():GetTransform():Find("frame/" .. name):GetGameObject() end
assert(game.text(part("imgSoldOutMask/imgRefreshBg/txtFreshTime")) == "Back in 1 d", "the next stock")
local limit, next_stock = game.bounds(part("imgLimit")), game.bounds(part("imgSoldOutMask/imgRefreshBg"))
for side = 1, 4 do
  assert(math.abs(limit[side] - next_stock[side]) < 1e-3, "the next stock's time stands off the limit's place")
end
game.shot("sold_out_for_the_day")
stamina.boughtCount = 1
sold:Fresh()

-- Refusals. Short of diamonds, the total is red, and the confirmation tells of the lack, since nothing in the sample
-- sells diamonds, and sends nothing.
local GOLD = 1002
local stones = store.Penglaishi
store.Diamond, store.Penglaishi = 0, 0
game.tap(offers()[GOLD].frame:Source())
game.wait_panel("StoreItemDetailPanel")
local red = ui:GetPanel("StoreItemDetailPanel").txtItemPriceAll:GetColor()
assert(red.g < 0.5, "the total turns red")
-- The gold's first purchase brings more, and its tag says so within the box.
assert(game.inside(game.bounds(game.find("StoreItemDetailPanel/imgFirstDouble")),
  game.bounds(game.find("StoreItemDetailPanel/imgBg"))), "the first purchase's tag lies in the box")
shots("refused_short")
game.tap("StoreItemDetailPanel/btnConfirm")
game.close_toast("Not enough: diamonds.")
assert(not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(SHOP_BUY), "nothing is sent")
store.Diamond, store.Penglaishi = diamonds - price, stones

-- Bought, the gold's first purchase brings what its tag promised: twice the gold.
local coins = store:GetItemCount(2)
game.tap(offers()[GOLD].frame:Source())
game.wait_panel("StoreItemDetailPanel")
game.tap("StoreItemDetailPanel/btnConfirm")
game.wait_panel("ReconfirmPanel")
game.advance(1)
game.tap("ReconfirmPanel/btnOk")
game.wait_panel("RewardPanel")
game.advance(1)
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")
local doubled = coins + 2 * vorda.StoreConfig._():GetData(GOLD).itemCount
assert(store:GetItemCount(2) == doubled, "the first gold bought brings " .. store:GetItemCount(2) - coins)

-- Short of coins, the shop that sells them is offered instead.
store.Coin = 0
game.tap(offers()[INGOTS].frame:Source())
game.wait_panel("StoreItemDetailPanel")
game.tap("StoreItemDetailPanel/btnConfirm")
game.wait_panel("DialogPanel")
assert(game.text("DialogPanel/txtContent") == "Not enough: Gold. Visit the shop?", game.text("DialogPanel/txtContent"))
assert(not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(SHOP_BUY), "nothing is sent")
game.tap("DialogPanel/btnCancel")
game.wait_gone("DialogPanel")
store.Coin = coins - 3 * ingots:currencyCount()

-- The server refuses one.
game.server.refuse(SHOP_BUY, vorda.ErrCode.ERR_SHOP_BUY_COUNT_MAX)
game.tap(offers()[INGOTS].frame:Source())
game.wait_panel("StoreItemDetailPanel")
game.tap("StoreItemDetailPanel/btnConfirm")
assert(game.floating_tip() == "The purchase did not go through.")
game.server.refuse(SHOP_BUY, nil)
assert(ingots.boughtCount == 3, "nothing more was bought")

-- Sold out: the specials' ticket opens nothing.
game.tap("StorePanel/tab1")
game.advance(0.3)
game.wait(function() return not game.find("PopTipsPanel") end, "the tip to go")
game.tap(offers()[1012].frame:Source())
assert(game.floating_tip() == "Sold out.")
assert(not ui:GetPanel("StoreItemDetailPanel"))

-- A gift pack: its contents at once, for diamonds confirmed again, shown when bought.
game.wait(function() return not game.find("PopTipsPanel") end, "the tip to go")
game.tap(offers()[1014].frame:Source())
game.wait_panel("StoreCardDetailPanel")
shots("gift_pack")
game.tap("StoreCardDetailPanel/btnConfirm")
game.wait_panel("ReconfirmPanel")
game.tap("ReconfirmPanel/btnOk")
game.wait_panel("RewardPanel")
game.advance(0.5)
shots("gift_pack_contents")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")
assert(offers()[1014].imgSoldOutMask:GetGameObject():IsActiveSelf(), "sold once, and now sold out")
-- Its mark, over the corner of the nameless pack while it sold, stands inside the cell under the grey cover, where a
-- named offer's stands, clear of the ribbon.
local function sold_mark_inside(cell, where)
  local part = function(name) return cell:Source():GetTransform():Find(name):GetGameObject() end
  local frame, badge = game.bounds(part("frame")), game.bounds(part("frame/imgSpecialIcon"))
  assert(part("frame/imgSpecialIcon"):IsActiveInHierarchy(), where .. ": the pack's mark")
  assert(game.inside(badge, frame), where .. ": the sold-out pack's mark hangs over the cell's corner")
  local inset = (badge[1] - frame[1]) / (frame[3] - frame[1]) * 236
  assert(inset > 7.9, where .. ": the sold-out pack's mark stands " .. inset .. " units from the edge")
  assert(not game.overlap(badge, game.bounds(part("frame/imgSoldOutMask/soldOutRibbon"))),
         where .. ": the sold-out ribbon covers the pack's mark")
end
sold_mark_inside(offers()[1014], "1334x750")
shots("gift_pack_sold")

-- The pack that gives for seven days shows what is left of the one held.
game.tap(offers()[1015].frame:Source())
game.wait_panel("StoreCardDetailPanel")
assert(game.text("StoreCardDetailPanel/timeLeave") == "5 d left", game.text("StoreCardDetailPanel/timeLeave"))
-- A tap beside the box puts the pack away; it has no close button of its own.
assert(not game.find("StoreCardDetailPanel/btnClose"), "the pack's detail shows a close button")
shots("gift_pack_daily")
game.tap({40, 40})
game.wait_gone("StoreCardDetailPanel")
game.expect_store_to_match_account()

-- The festival trail asks the player's age first. Not now goes back to the page before; a birth month is sent, and
-- not asked again.
open_page(7)
game.wait_panel("RatedPanel")
shots("age_check")
game.tap("RatedPanel/btnNo")
game.wait_gone("RatedPanel")
game.advance(0.3)
assert(shop._StoreId == 1 and shop._SubStoreId == 11, "back on the page before")
open_page(7)
game.wait_panel("RatedPanel")
game.type("RatedPanel/inputYear", "1998")
game.type("RatedPanel/inputMonth", "4")
game.tap("RatedPanel/btnOk")
game.wait_gone("RatedPanel")
game.wait(function() return game.script("return playerData.birthday") == 19980401 end, "the birth month kept")
assert(shop._StoreId == 7, "the festival trail")
game.advance(0.3)
local countdown = offers()[7001].txtCountDown:GetText()
assert(countdown:find("^Ends in %d+ d$"), countdown)
-- The countdown stands between the offer's item and its limit, clear of both.
for id, offer in pairs(offers()) do
  assert(offer.tansCountDown:GetGameObject():IsActiveInHierarchy(), "offer " .. id .. " counts down")
  local clock, item = game.bounds(offer.tansCountDown:GetGameObject()), game.bounds(offer.imgItem:GetGameObject())
  local limit = game.bounds(offer.imgLimit:GetGameObject())
  assert(clock[4] <= item[2] + 1e-3 and clock[2] >= limit[4] - 1e-3, "the countdown of offer " .. id .. " runs into its item")
end
shots("festival_trail")
open_page(8)
open_page(7)
game.advance(0.3)
assert(not ui:GetPanel("RatedPanel"), "asked once")
open_page(1)
game.advance(0.3)

-- A weapon's detail gives its class and values; the arena's own coins pay for it.
open_page(2)
game.advance(0.3)
game.tap(offers()[2004].frame:Source())
game.wait_panel("StoreItemDetailPanel")
assert(game.find("StoreItemDetailPanel/weaponDes/item1"), "its attack")
assert(not game.find("StoreItemDetailPanel/txtItemTypeConfirm"), "its class stands for its kind")
shots("detail_weapon")
game.tap({40, 40})
game.wait_gone("StoreItemDetailPanel")

-- A currency of the bar opens its tip; in the shop it has no way to buy more.
local currency = shop.srvCurrency:GetItemList()[1]
assert(not currency.btnAdd:Source():IsActiveSelf())
game.tap(currency.bg:Source())
game.wait_panel("CGoodItemTip")
shots("currency_tip")
game.tap({40, 40})
game.wait_gone("CGoodItemTip")

-- The gift-pack page is a screen of its own, which a jump opens.
vorda.UtilGame.GoToPanel(13)
game.wait_panel("GiftpackPanel")
shots("gift_packs")
-- A pack is bought through its detail, which the push and the answer then show as sold.
game.tap("GiftpackPanel/packs/pack/btnBuy")
game.wait_panel("StoreCardDetailPanel")
assert(ui:GetPanel("StoreCardDetailPanel").imgItemConfirm:GetSprite(), "the pack's picture")
shots("gift_pack_quick_buy")
game.tap("StoreCardDetailPanel/btnConfirm")
game.wait_panel("ReconfirmPanel")
game.tap("ReconfirmPanel/btnOk")
game.wait(function() return vorda.StoreConfig._():GetData(6001).boughtCount == 1 end, "the pack bought")
game.wait_gone("ReconfirmPanel")
game.advance(1)
assert(game.find("GiftpackPanel/packs/pack/soldOut"), "sold out on the gift-pack screen")
shots("gift_packs_bought")
game.tap("GiftpackPanel/btnBack")
game.wait_gone("GiftpackPanel")

-- The walking trader stands in the courtyard; he sells until he leaves.
game.tap("StorePanel/btnBack")
game.wait_gone("StorePanel")
local incidents = vorda.IncidentMgr.Instance()
local trader = game.wait(function() return incidents.dicSDAgent[99995] end, "the trader")
game.advance(1)
shots("trader_in_courtyard")
-- The heroines wander past him, and one in front of him takes a tap on her: he is tapped where none stands.
local manager = vorda.HonJinManager._
local TOUCH_HALF_WIDTH = 0.5
local function clear_spot()
  local at = trader:GetTransform():Position()
  for _, dx in ipairs({0, 0.4, -0.4}) do
    local x, covered = at.x + dx, false
    for _, chibi in ipairs(vorda.HonJinManager.LiveChibis()) do
      local other = chibi:GetTransform():Position()
      if chibi:GetGameObject() ~= trader:GetGameObject() and math.abs(other.x - x) < TOUCH_HALF_WIDTH then covered = true end
    end
    if not covered then return manager:ControllerCamera():WorldToScreenPoint({x = x, y = at.y, z = at.z}) end
  end
end
local feet = game.wait(clear_spot, "the trader clear of the heroines")
game.tap({feet.x, feet.y + 40})
local walk = game.wait_panel("WalkStorePanel")
shots("trader")
assert(game.text("WalkStorePanel/leaveTip"):find("%d%d:%d%d"), "how long he stays")
assert(game.find("WalkStorePanel/coins/btnAdd"), "his currencies can be bought more of")
local GOLD, DIAMONDS = 2, 1
for cell, id in pairs({coins = GOLD, diamonds = DIAMONDS}) do
  assert(walk[cell]:Data() == id, cell .. " shows its currency")
  assert(walk[cell].txtCurrencyCount:GetText() == tostring(store:GetItemCount(id)), cell .. " shows the count held")
end

local WALK_SHOP_BUY = vorda.ServerCSCmdsCodes.WALK_SHOP_BUY
local cell = walk.srvItems:GetItemList()[1]
local goods = cell:Data()
game.tap(cell.frame:Source())
game.wait_panel("StoreItemDetailPanel")
game.tap("StoreItemDetailPanel/btnConfirm")
assert(game.floating_tip() == "Bought.")
assert(goods.boughtCount == 1, "the trader counts it")
game.wait_panel("RewardPanel")
game.advance(1)
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")

-- Once he has gone, a purchase sends the player back to the inn.
game.wait(function() return not game.find("PopTipsPanel") end, "the tip to go")
store.WalkShopFinishTime = store:CurServerTime()
game.tap(cell.frame:Source())
game.wait_panel("StoreItemDetailPanel")
game.tap("StoreItemDetailPanel/btnConfirm")
assert(game.floating_tip() == "The trader has moved on.")
assert(not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(WALK_SHOP_BUY))
game.wait_gone("WalkStorePanel")
game.wait_panel("HonJinPanel")

-- The arena's goods, one of them locked.
game.tap("HonJinPanel/btnStore")
game.wait_panel("StorePanel")
open_page(2)
game.advance(0.3)
marks_clear()
assert(badges > 0 and locks > 0 and sold_badges > 0,
       "the specials and the arena's goods hold a discount, a sold-out discount and a locked offer")

-- The back key closes an offer's detail and a gift pack's, and leaves the shop open.
for _, way in ipairs({{2003, "StoreItemDetailPanel"}, {1015, "StoreCardDetailPanel"}}) do
  if way[1] == 1015 then
    open_page(1)
    game.tap("StorePanel/tab1")
    game.advance(0.3)
  end
  game.tap(offers()[way[1]].frame:Source())
  game.wait_panel(way[2])
  game.key("Escape")
  game.wait_gone(way[2])
  assert(ui:GetPanel("StorePanel"), "the back key closed the shop with the detail")
end

-- The seven days' pack, bought with diamonds, brings diamonds at once: the popup shows those it brings, and the
-- diamonds held fall by the price less them.
local diamonds = game.holdings().account[1]
game.tap(offers()[1015].frame:Source())
game.wait_panel("StoreCardDetailPanel")
game.tap("StoreCardDetailPanel/btnConfirm")
game.wait_panel("ReconfirmPanel")
game.tap("ReconfirmPanel/btnOk")
game.wait_panel("RewardPanel")
game.advance(0.5)
local pack = vorda.GiftPackConfig._():GetData(vorda.StoreConfig._():GetData(1015).itemId)
assert(pack.immediatelyItemID[1] == 1 and pack.immediatelyItemCnt[1] < 150, "the pack brings fewer diamonds than it costs")
assert(game.holdings().account[1] == diamonds - 150 + pack.immediatelyItemCnt[1], "the diamonds paid and brought")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")
game.expect_store_to_match_account()
