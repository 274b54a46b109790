-- The gacha from the hub: a single draw and a ten-draw through the reveal, the rates and the latest draws, a draw that
-- is not afforded, and a refused draw, which leaves the screen usable and no empty reveal over it.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local MOON_TICKET = 10101
local LOTTERY_DRAW = vorda.ServerCSCmdsCodes.LOTTERY_DRAW
local store = vorda.PlayerResources.Instance()
local ui = vorda.CBGameUIManager.Instance()

game.tap("HonJinPanel/btnLottery")
local panel = game.wait_panel("LotteryPanel")
game.advance(1)
game.shots("pools")
-- The pools in the order of their banners: the lantern festival's first.
game.tap("LotteryPanel/pages/page2")
game.advance(0.5)
assert(panel.dataOne.LotteryType == 1 and panel.dataTen.LotteryType == 2, "the moon pool is shown")
-- The bar's icons lie within their pills, the moon ticket's as the diamonds'.
for index = 0, 1 do
  local pill = game.find("LotteryPanel/resBar/res" .. index)
  assert(game.inside(game.bounds(game.find("LotteryPanel/resBar/res" .. index .. "/_icon")), game.bounds(pill)),
         "the icon of the bar's pill " .. index .. " hangs over it")
end
game.shots("moon_pool")

-- A floating tip asks nothing: the tabs beneath it answer while it rises and once it has faded, on a narrow screen too.
game.resize(1024, 768)
vorda.PopTipsPanel.ShowLua(vorda.I18n.Instance():__("Sold_Out"))
game.advance(0.3)
assert(#game.floating_tips() == 1, "the tip floats")
game.tap("LotteryPanel/pages/page1")
game.advance(0.3)
assert(panel.dataOne.LotteryType == 11, "the tab beneath a rising tip answers")
game.wait(function() return not ui:GetPanel("PopTipsPanel") end, "the tip to fade")
game.advance(1)
game.tap("LotteryPanel/pages/page2")
game.advance(0.3)
assert(panel.dataOne.LotteryType == 1, "the tab beneath a faded tip answers")
game.resize()
game.advance(0.3)

--- Her painting in the reveal fills the screen's height, on a screen taller than the reference too.
local function painting_fills_the_height(name)
  game.resize(1024, 768)
  game.advance(0.3)
  local painting, screen = game.bounds(game.find("LotteryGetPanel/chouka/lihui")), game.bounds(ui:Root())
  assert(painting[2] <= screen[2] + 1e-3 and painting[4] >= screen[4] - 1e-3, "her painting fills the screen's height")
  game.shot(name .. "_tall")
  game.resize()
  game.advance(0.3)
end

--- The guests of the grid that it marks new, by their places: those whose card their heroine never had before the
--- draw, the first of each.
local function expect_new_marks(reveal, entries, new_before)
  local announced = {}
  for _, cell in ipairs(reveal.cardViewList:GetItemList()) do
    local entry = entries[cell.index + 1]
    if entry then
      assert(cell.card and cell.card.CardId == entry.ItemID, "cell " .. cell.index .. " shows its entry")
      local new = new_before[entry.ItemID] and not announced[entry.ItemID]
      announced[entry.ItemID] = true
      assert(cell.imgNew:GetGameObject():IsActiveSelf() == new, "cell " .. cell.index .. (new and " is new" or " was had before"))
      assert(cell.imgNew:GetGameObject():IsActiveSelf() == entry.NewFlag, "cell " .. cell.index .. " marks new what the server does not")
      assert(not cell:Source():FindChild("imgCopy"), "cell " .. cell.index .. " has a mark of a copy")
    end
  end
end

--- Draws through the whole reveal, and gives the drawn entries.
local function draw(button, presented)
  local cards = store:CardList()
  local before = #cards
  local new_before = {}
  for id = 20000, 20999 do new_before[id] = store:CheckNewCard(id) end
  game.tap("LotteryPanel/banner/draws/" .. button)
  local reveal = game.wait_panel("LotteryGetPanel")
  assert(panel.clickmask:IsActiveSelf() or not reveal.isTen, "the screen is blocked while the draw is under way")
  game.wait_for("LotteryGetPanel/chouka/btnNext")
  game.advance(0.6)
  -- A guest whom she had before is presented as another copy of her card.
  local first = reveal._itemList.LotteryDatas[1]
  if not reveal.isTen then
    local note = reveal:Source():FindChild("UICanvas/chouka/Dlg/copyNote")
    assert(note:IsActiveSelf() == not first.NewFlag, "the reveal marks a copy: " .. tostring(not first.NewFlag))
    if not first.NewFlag then assert(game.text("LotteryGetPanel/chouka/Dlg/copyNote/_txt_lottery_copy_note") == "Already yours, another copy") end
  end
  local backdrop = game.find("LotteryGetPanel/bg")
  assert(backdrop:GetComponent("Image"):GetColor().a == 1 and game.inside(game.bounds(ui:Root()), game.bounds(backdrop)),
    "the reveal hides the page of pools")
  game.shots(presented)
  -- Her attributes go by the names that the card window gives them, each read whole.
  for stat, name in pairs({atk = "Attack", hp = "Health", phydef = "Defence", magdef = "Magic Defence"}) do
    local label = game.find("LotteryGetPanel/stats/" .. stat):GetTransform():Child(0):GetGameObject()
    local text = label:GetComponent("Text")
    assert(game.text(label) == name, "the reveal names " .. name .. " " .. game.text(label))
    assert(text:PreferredWidth() <= text:GetRectTransform():GetRect().width,
           name .. " needs " .. text:PreferredWidth() .. " of its " .. text:GetRectTransform():GetRect().width)
  end
  -- Her voice's credit is marked as one, as on the result screen.
  local credit = game.find("LotteryGetPanel/cv"):GetTransform()
  assert(game.text(credit:Child(0):GetGameObject()) == "CV" and game.text("LotteryGetPanel/cv/txtName1") ~= "",
         "the voice's credit reads " .. game.text(credit:Child(0):GetGameObject()))
  painting_fills_the_height(presented)
  game.reveal_to_the_end()
  -- A draw may bring copies of cards she has, so the grid is of her guests, not of new ones.
  assert(game.text("LotteryGetPanel/finish/_txt_lottery_result") == "Your guests", "the result's title")
  local entries = reveal._itemList.LotteryDatas
  assert(#vorda.PlayerResources.Instance():CardList() == before + #entries, "every drawn guest joined")
  expect_new_marks(reveal, entries, new_before)
  return reveal, entries
end

-- One draw: one ticket, one guest, presented and then alone in the grid.
local tickets = store:GetItemCount(MOON_TICKET)
local reveal, entries = draw("one/btnOne", "single_reveal")
assert(#entries == 1 and not reveal.isTen)
assert(store:GetItemCount(MOON_TICKET) == tickets - 1, "one ticket paid")
--- The middle of the cards of the result's grid.
local function middle_of_the_grid()
  local left, bottom, right, top = math.huge, math.huge, -math.huge, -math.huge
  for _, cell in ipairs(reveal.cardViewList:GetItemList()) do
    local shown = game.bounds(cell.imgFrameBg:GetGameObject())
    left, bottom = math.min(left, shown[1]), math.min(bottom, shown[2])
    right, top = math.max(right, shown[3]), math.max(top, shown[4])
  end
  return {(left + right) / 2, (bottom + top) / 2}
end
local single = middle_of_the_grid()
local screen = game.bounds(ui:Root())
assert(math.abs(single[1] - (screen[1] + screen[3]) / 2) < 0.05, "the single card stands off the middle")
assert(not game.find("LotteryGetPanel/reveal"), "her card stands alone, as the ten do")
game.shots("single_result")
game.tap("LotteryGetPanel/finish/btnOK")
game.wait_gone("LotteryGetPanel/finish/btnOK")
assert(not panel.clickmask:IsActiveSelf(), "closing the reveal unblocks the screen")

-- Ten draws: ten tickets, at least one guest of SR or better, the grid in its own place.
reveal, entries = draw("ten/btnTen", "ten_reveal")
assert(#entries == 10 and reveal.isTen)
assert(store:GetItemCount(MOON_TICKET) == tickets - 11, "ten tickets paid")
local rare = false
for _, entry in ipairs(entries) do rare = rare or vorda.CardConfig._():GetData(entry.ItemID).Rarity >= 3 end
assert(rare, "the guarantee")
local ten = middle_of_the_grid()
assert(math.abs(ten[1] - single[1]) < 0.05 and math.abs(ten[2] - single[2]) < 0.05,
       "the single card stands at " .. single[1] .. ", " .. single[2] .. " and the ten around " .. ten[1] .. ", " .. ten[2])
game.shots("ten_result")
-- Its Share button, which the reveal's script answers, opens the share screen over the grid.
-- The picture leaves out the Share button, and the button is back once the screen closes.
local result = ui:GetPanel("LotteryGetPanel"):Source()
local share, dialogue = result:FindChild("UICanvas/btnShare"), result:FindChild("UICanvas/chouka/Dlg")
game.tap("LotteryGetPanel/btnShare")
game.wait_panel("SharePanel")
game.advance(0.5)
game.shot("ten_result_shared")
assert(not share:IsActiveSelf() and not dialogue:IsActiveInHierarchy(), "the shared picture shows the reveal's own parts")
game.tap("SharePanel/btnclose")
game.wait(function() return not ui:GetPanel("SharePanel") end, "the share screen to close")
assert(share:IsActiveSelf(), "the Share button is not back")
game.tap("LotteryGetPanel/finish/btnOK")
game.wait_gone("LotteryGetPanel/finish/btnOK")

-- The rates, and the latest draws, ours among them.
game.tap("LotteryPanel/banner/btnInfo")
local info = game.wait_panel("LotteryInfoPanel")
game.advance(0.5)
game.shots("rates")
game.tap("LotteryInfoPanel/btnType2")
game.advance(0.5)
assert(#info.list >= 11, "the history holds our draws")
assert(info.list[1].Time >= info.list[#info.list].Time, "newest first")
game.shots("history")
game.tap("LotteryInfoPanel/btnBack")
game.wait_gone("LotteryInfoPanel/btnBack")

-- Nine tickets do not pay for ten: the ways to get more, and nothing sent.
-- The shop, where it is open, is offered; else the lack is told.
local moon = vorda.ItemConfig._():GetData(MOON_TICKET):Name()
game.tap("LotteryPanel/banner/draws/ten/btnTen")
game.advance(0.5)
assert(not ui:GetPanel("LotteryGetPanel"), "no reveal for a draw not afforded")
if ui:GetPanel("DialogPanel") then
  game.shots("not_afforded")
  game.tap("DialogPanel/btnCancel")
  game.wait(function() return not ui:GetPanel("DialogPanel") end, "the offer to go")
else
  game.close_toast("Not enough: " .. moon .. ".", "not_afforded")
end

-- A refused draw: the reason, no reveal left waiting for a result, and the screen usable again.
game.server.refuse(LOTTERY_DRAW, vorda.ErrCode.ERR_ITEM_NOT_ENOUGH)
game.tap("LotteryPanel/banner/draws/one/btnOne")
game.close_toast("You do not have enough items.", "refused")
game.wait(function() return not ui:GetPanel("LotteryGetPanel") end, "the reveal to close")
assert(not panel.clickmask:IsActiveSelf(), "the mask is lifted")
assert(store:GetItemCount(MOON_TICKET) == tickets - 11, "nothing paid")
game.server.refuse(LOTTERY_DRAW, nil)

-- The festival's lanterns: ten of them are spent only after the price is seen, and none are held.
game.tap("LotteryPanel/pages/page1")
game.advance(0.5)
game.tap("LotteryPanel/banner/draws/ten/btnTen")
game.wait_panel("DialogPanelLottery")
assert(game.text("DialogPanelLottery/cost") == "-10")
game.advance(0.5)
game.shots("ask_ten")
game.tap("DialogPanelLottery/btnSubmitSakura")
game.advance(0.5)
assert(not ui:GetPanel("LotteryGetPanel"), "no reveal without lanterns")
-- The shop sells them for the festival's coins: its page opens with them chosen, and its way back leads to the draw.
game.wait_panel("StorePanel")
assert(not ui:GetPanel("TipsToolPanel"), "a word that they cannot be bought")
game.advance(0.5)
game.shot("lanterns_in_the_shop")
game.key("Escape")
game.wait_gone("StorePanel")
assert(ui:GetPanel("LotteryPanel"), "the draw is left")
game.advance(0.5)

-- The festival's featured guest: her rate with its raise, marked.
game.tap("LotteryPanel/banner/btnInfo")
game.wait_panel("LotteryInfoPanel")
game.advance(0.5)
local featured = {}
local content = game.find("LotteryInfoPanel/info/scrollRectCard/ignorMask_Viewport/Content"):GetTransform()
for index = 0, content:ChildCount() - 1 do
  local copy = content:Child(index)
  local badge = copy:Find("Image")
  if copy:GetGameObject():IsActiveSelf() and badge and badge:GetGameObject():IsActiveSelf() then
    table.insert(featured, copy:Find("txtPercent"):GetGameObject():GetComponent("Text"):GetText())
    -- The mark leaves her kind in the card's corner in sight.
    local kind = copy:Find("card"):Child(0):Find("imgRarityType")
    assert(not game.overlap(game.bounds(badge:GetGameObject()), game.bounds(kind:GetGameObject())), "the raise covers her kind")
  end
end
assert(#featured == 1 and featured[1] == "4.5%", table.concat(featured, " "))
game.shots("featured_rates")
game.tap("LotteryInfoPanel/btnBack")
game.wait_gone("LotteryInfoPanel/btnBack")

-- Sun tickets: the quick offer, with the price and what is held. The pool keeps no history to show: its rates come
-- alone, in a bar of their own size.
game.tap("LotteryPanel/pages/page3")
game.advance(0.5)
game.tap("LotteryPanel/banner/btnInfo")
game.wait_panel("LotteryInfoPanel")
game.advance(0.5)
assert(not game.find("LotteryInfoPanel/btnType2"), "a history tab")
local bar, tab = game.bounds(game.find("LotteryInfoPanel/tabs")), game.bounds(game.find("LotteryInfoPanel/btnType1"))
assert(bar[3] - bar[1] < 2 * (tab[3] - tab[1]), "the rates tab lies alone in a bar for two")
-- Its words name the card that comes more often by its rarity, Yuna's SR: her R card comes at the R cards' rate.
local words = game.text("LotteryInfoPanel/tipsTxt")
assert(words:find("Yuna's SR card comes more often", 1, true), words)
game.shots("sun_rates")
game.tap("LotteryInfoPanel/btnBack")
game.wait_gone("LotteryInfoPanel/btnBack")
game.tap("LotteryPanel/banner/draws/one/btnOne")
game.wait_panel("QuickBuyLotteryPanel")
game.advance(0.5)
assert(game.text("QuickBuyLotteryPanel/txtNeed"):find("1", 1, true), game.text("QuickBuyLotteryPanel/txtNeed"))
game.shots("quick_buy")
game.tap("QuickBuyLotteryPanel/btnClose")
game.wait(function() return not ui:GetPanel("QuickBuyLotteryPanel") end, "the offer to close")

-- Back to the hub.
game.tap("LotteryPanel/btnBack")
game.wait_panel("HonJinPanel")
game.wait(function() return not ui:GetPanel("LotteryPanel") end, "the gacha to close")
game.expect_store_to_match_account()


-- The festival's jump opens the gacha on the festival's pool.
game.script("util.gotoLottery(11)")
panel = game.wait_panel("LotteryPanel")
game.advance(0.5)
assert(panel.dataOne.LotteryType == 11, "the festival's pool")
game.tap("LotteryPanel/btnBack")
game.wait(function() return not ui:GetPanel("LotteryPanel") end, "the gacha to close")
