-- The bag from the hub: its tabs, a gift used one at a time and in a batch, a gift that lets the player choose, a
-- refused use, and the panel that counts the chips of a card just gained.
local game = require("journey")

local USE_ITEM = 11015
local PARCEL, CHOICE_GIFT, AKARI_CHIP = 11401, 11901, 30011

game.log_in("veteran")
game.go_home()
local ui, store = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance()

--- Both sizes of screen.
local function shots(name)
  game.advance(0.5)
  game.shots(name)
end

--- The entries that the grid shows, by item id, and how many are owned ones.
local function entries(bag)
  local shown, cells = {}, 0
  for index = 0, 40 do
    local cell = bag.gridWeapon:GetItem(index)
    if cell and cell:HasData() then
      cells = cells + 1
      if cell:Data().ic then shown[#shown + 1] = cell:Data().ic.ItemID end
    end
  end
  return shown, #shown, cells
end

--- The cell that shows an item.
local function cell_of(bag, itemID)
  for index = 0, 40 do
    local cell = bag.gridWeapon:GetItem(index)
    if cell and cell:HasData() and cell:Data().ic and cell:Data().ic.ItemID == itemID then return cell end
  end
  error("no cell for " .. itemID)
end

--- Taps away the rewards of a gift, when they are shown.
local function close_rewards()
  game.advance(0.5)
  if game.find("RewardPanel") then
    game.shot("gift_rewards")
    game.tap("RewardPanel/btnOk")
    game.wait_gone("RewardPanel/btnOk")
  end
end

local function detail(name) return game.text("BackPackPanel/daoju/" .. name) end

-- The hub's bag button opens the gifts, the first chosen, with their red point.
game.tap("HonJinPanel/btnBag")
local bag = game.wait_panel("BackPackPanel")
game.advance(0.3)
local shown, owned, cells = entries(bag)
assert(owned == 2 and shown[1] == PARCEL and shown[2] == CHOICE_GIFT, "the gifts in the order of their ids")
assert(cells == 25, "a short tab is filled up with empty cells: " .. cells)
assert(game.find("BackPackPanel/Toggle1/imgRed"), "a gift waits to be opened")
assert(not game.find("BackPackPanel/arrow"), "nothing below to scroll to")
-- Every tab's name fits it at the one size of type that they share, none shrunk to fit, and a red point stands clear
-- of every name, its own and its neighbours'.
local names = {}
for tab = 1, 6 do
  local face = game.find("BackPackPanel/Toggle" .. tab .. "/1") or game.find("BackPackPanel/Toggle" .. tab .. "/2")
  local label = face:GetTransform():Child(0):GetGameObject():GetComponent("Text")
  assert(label:PreferredWidth() <= label:GetRectTransform():GetRect().width,
         label:GetText() .. " needs " .. label:PreferredWidth() .. " of its " .. label:GetRectTransform():GetRect().width)
  names[label:GetText()] = game.words(label:GetGameObject())
end
for tab = 1, 6 do
  local dot = game.find("BackPackPanel/Toggle" .. tab .. "/imgRed")
  if dot then
    -- With room between, a quarter of the point's size.
    local at = game.bounds(dot)
    local room = (at[3] - at[1]) / 4
    local around = {at[1] - room, at[2] - room, at[3] + room, at[4] + room}
    for name, words in pairs(names) do
      assert(not game.overlap(around, words), "the red point of tab " .. tab .. " touches " .. name)
    end
  end
end
-- Its 25 cells fill whole rows, each in sight, as a grid that does not scroll must show them, and the grid ends with
-- its fifth row on any screen, leaving no empty band below it.
local function cells_in_sight(where)
  local view = game.bounds(game.find("BackPackPanel/gridWeapon/Viewport"))
  local rows, lowest = {}, math.huge
  for index = 0, 24 do
    local cell = game.bounds(bag.gridWeapon:GetItem(index):Source())
    assert(game.inside(cell, view), where .. ": cell " .. index .. " lies outside the grid's view")
    local row = string.format("%.2f", cell[4])
    rows[row] = (rows[row] or 0) + 1
    lowest = math.min(lowest, cell[2])
  end
  for _, count in pairs(rows) do assert(count == 5, where .. ": a row of " .. count .. " cells") end
  assert(not game.find("BackPackPanel/gridWeapon/_scrollBar"), where .. ": a scroll bar over a grid that does not scroll")
  local cell_height = (view[4] - view[2]) / 5
  local well = game.bounds(game.find("BackPackPanel/_gridWell"))
  assert(lowest - well[2] < cell_height / 4, where .. ": an empty band below the grid's five rows")
end
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  cells_in_sight(size[1] .. "x" .. size[2])
end
game.resize(1334, 750)
game.advance(0.3)
assert(detail("txtName") == "Traveller's Parcel" and detail("txtNum") == "2", detail("txtName"))
assert(game.text("BackPackPanel/txtUseItem") == "Use 1" and game.text("BackPackPanel/txtBatchUseItem") == "Use 2")
shots("bag_gifts")

-- One parcel is opened: the server gives what is inside, and the bag keeps the parcel chosen.
local gold = store.Coin
game.tap("BackPackPanel/btnUse")
game.wait(function() return store:GetItemCount(PARCEL) == 1 end, "the parcel to be opened")
close_rewards()
assert(store.Coin > gold, "the parcel held gold")
assert(detail("txtName") == "Traveller's Parcel" and detail("txtNum") == "1", "the parcel stays chosen")
assert(not game.find("BackPackPanel/btnBatchUse"), "one parcel cannot be opened in a batch")
close_rewards()

-- A refused use shows nothing, as every answer to it does, and changes nothing.
game.server.refuse(USE_ITEM, vorda.ErrCode.ERR_ITEM_NOT_ENOUGH)
game.tap("BackPackPanel/btnUse")
game.advance(1)
assert(not vorda.CBGameUIManager.Instance():GetPanel("TipsToolPanel"), "a refused use shows no toast")
game.server.refuse(USE_ITEM, nil)
assert(store:GetItemCount(PARCEL) == 1, "the parcel is still there")

-- The last parcel goes, and the choice gift, now first, is chosen in its place; it asks which reward to take.
game.tap("BackPackPanel/btnUse")
game.wait(function() return store:GetItemCount(PARCEL) == 0 end, "the last parcel to be opened")
close_rewards()
assert(detail("txtName") == "Innkeeper's Choice", detail("txtName"))
game.tap("BackPackPanel/btnUse")
game.wait_panel("SelectRewardItemPanel")
assert(not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(USE_ITEM), "choosing sends nothing yet")
game.tap("SelectRewardItemPanel/BtnClose")
game.wait_gone("SelectRewardItemPanel")

-- The cell's button lies over its icon: a tap on the chosen entry chooses it again and opens no tip.
game.tap(cell_of(bag, CHOICE_GIFT).btnIcon:Source())
game.advance(0.5)
assert(not vorda.CBGameUIManager.Instance():GetPanel("CGoodItemTip"), "the bag's cell opens no item tip")
assert(detail("txtName") == "Innkeeper's Choice", detail("txtName"))

-- A parcel chosen is opened once the choice is taken, even when the choices were put away before the answer came.
local USE_CHOICE = 11118
local net = vorda.PlayerNetWork.Instance()
game.tap("BackPackPanel/btnUse")
local offered = game.wait_panel("SelectRewardItemPanel")
game.advance(0.5)
game.tap(offered.gridSelectItem:GetItem(3).btn:Source())
game.tap("SelectRewardItemPanel/BtnConfim")
assert(net:IsOpCodeUnAcked(USE_CHOICE), "the choice waits for its answer")
ui:CloseWindow("SelectRewardItemPanel")
game.wait(function() return net:IsOpCodeUnAcked(USE_ITEM) end, "the parcel to be opened")
game.wait(function() return not net:IsOpCodeUnAcked(USE_ITEM) end, "the parcel's answer")
-- What was chosen, and then what the parcel held, one after the other.
while game.find("RewardPanel") do
  game.advance(0.5)
  game.tap("RewardPanel/btnOk")
  game.advance(0.1)
end
assert(store:GetItemCount(PARCEL) == 0, "the parcel is opened")

-- The other choice gift is opened, and the tab left empty has nothing chosen and no details.
for _ = 1, store:GetItemCount(CHOICE_GIFT) do
  game.tap("BackPackPanel/btnUse")
  local choices = game.wait_panel("SelectRewardItemPanel")
  game.advance(0.5)
  game.tap(choices.gridSelectItem:GetItem(0).btn:Source())
  game.tap("SelectRewardItemPanel/BtnConfim")
  game.wait_panel("RewardPanel")
  close_rewards()
end
game.advance(0.3)
assert(select(2, entries(bag)) == 0, "the gifts are gone")
assert(bag.gridWeapon:GetItem(0).IsSelected, "the first cell, empty, is the chosen one")
assert(not game.find("BackPackPanel/gridWeapon/imgSelect"), "an empty cell looks chosen")
assert(not game.find("BackPackPanel/daoju") and not game.find("BackPackPanel/BtnUseGrid"), "details of nothing")
shots("bag_no_gifts")

-- The weapons, the worn ones marked; two of one kind follow their instance ids.
game.tap("BackPackPanel/Toggle2")
game.advance(0.3)
assert(game.find("BackPackPanel/wuqi") and not game.find("BackPackPanel/daoju"), "a weapon's details")
assert(game.find("BackPackPanel/imgEquipped"), "a worn weapon is marked")
shots("bag_weapons")
-- A fine sword shows its gem slots, as many properties as it has room for, and its trait.
game.tap(cell_of(bag, 40022).btnIcon:Source())
assert(game.text("BackPackPanel/wuqi/txtName") == "First Light", game.text("BackPackPanel/wuqi/txtName"))
assert(game.find("BackPackPanel/gemInfo") and game.find("BackPackPanel/txtTraitNameLock"), "its slots and locked trait")
shots("bag_weapon_fine")

-- A gem shows its stars and its first property; a dish its level and bonuses.
game.tap("BackPackPanel/Toggle3")
game.advance(0.3)
assert(game.find("BackPackPanel/daoju/gem") and detail("gem/txtStarLevel") ~= "", "a gem's stars")
shots("bag_gems")
game.tap("BackPackPanel/Toggle4")
game.advance(0.3)
assert(detail("lv/txtLvValue") == "2" and game.find("BackPackPanel/daoju/food/0"), "a dish's level and bonuses")
shots("bag_dishes")

-- A tap on another dish chooses it; a tap on an empty cell changes nothing.
game.tap(cell_of(bag, 50011).btnIcon:Source())
assert(detail("txtPrefix") ~= "", "a dish cooked with a condiment is named after it")
local skewer = detail("txtName")
game.tap(bag.gridWeapon:GetItem(10).btnIcon:Source())
assert(detail("txtName") == skewer, "an empty cell is not chosen")
game.tap("BackPackPanel/Toggle6")
game.advance(0.3)
local _, materials = entries(bag)
assert(materials > 0, "the materials")
shots("bag_materials")
-- A recipe not learnt yet shows its lock, and no empty badge where a level would stand.
local lock = game.find("BackPackPanel/gridWeapon/notlearned")
assert(lock, "a recipe not learnt yet")
local badge = lock:GetTransform():Parent():Find("imgLv"):GetGameObject()
assert(not (badge:IsActiveSelf() and badge:GetComponent("Image")), "an empty badge stands over the recipe")

-- A learnt recipe keeps a card among the materials, drawn by its script, with the level that it has reached.
local card
for index = 0, 40 do
  local cell = bag.gridWeapon:GetItem(index)
  if cell and cell:HasData() and cell:Data().bpdata then card = cell break end
end
assert(card, "a learnt recipe's card")
local learnt = store.recipeDic[card:Data().bpdata.UID]
assert(learnt.level >= 1, "the card of a learnt recipe")
game.tap(card.btnIcon:Source())
assert(detail("txtName") == learnt.itemConfig:Name() and detail("txtType") == "Recipe, learnt", detail("txtType"))
assert(detail("lv/txtLvValue") == tostring(learnt.level), "its level")
local dish = learnt.FoodConfig and learnt.FoodConfig:ItemConfig()
assert(detail("item/txtDes") == "Makes " .. (dish and dish:Name() or "") .. " at this level.", detail("item/txtDes"))
assert(not game.find("BackPackPanel/BtnUseGrid"), "a card is not used")
shots("bag_recipe_card")

-- A reconnect's login brings the bag anew; the open bag still shows the card.
game.allow_error("PlayerNetWork.onDisconnect")
game.allow_error("Sock.Receive ==== 0")
game.allow_error("engine::SocketError")
local recipe = card:Data().bpdata.UID
game.server.cut()
game.wait(function() return not store._hasLogin end, "the connection to go")
game.wait(function() return store._hasLogin and not ui:GetPanel("PlayerNetWorkBusying") end, "the reconnect", 30)
game.advance(0.5)
local kept
for index = 0, 40 do
  local cell = bag.gridWeapon:GetItem(index)
  if cell and cell:HasData() and cell:Data().bpdata and cell:Data().bpdata.UID == recipe then kept = cell end
end
assert(kept, "the learnt recipe's card after a reconnect")

-- Chips of a card just gained: the bar fills from the count before to the count now, and only then can it close.
game.tap("BackPackPanel/btnBack")
game.wait_panel("HonJinPanel")
game.script(string.format([[
  closed = 0
  local panel = vorda.CBGameUIManager.Instance():OpenWindow("ChipMarriagePanel")
  panel:ShowFragment(%d, 5, function() closed = closed + 1 end)
]], AKARI_CHIP))
local chips = game.wait_panel("ChipMarriagePanel")
local have = store:GetItemCount(AKARI_CHIP)
assert(game.text("ChipMarriagePanel/fragmentValue") == (have - 5) .. "/20", game.text("ChipMarriagePanel/fragmentValue"))
assert(not game.find("ChipMarriagePanel/blank"), "no way out while the bar fills")
game.advance(2)
assert(game.text("ChipMarriagePanel/fragmentValue"):find(have .. "</color>/20$"), game.text("ChipMarriagePanel/fragmentValue"))
shots("chip_gain")
game.tap("ChipMarriagePanel/blank")
game.wait_gone("ChipMarriagePanel")
assert(game.script("return closed") == 1, "the callback runs once")

-- The holdings by id, in plain text: the items at first, then the chips; leaving goes back to the hub.
game.script([[vorda.CBGameUIManager.Instance():OpenWindow("BagPanel")]])
game.wait_panel("BagPanel")
game.advance(0.3)
assert(game.text("BagPanel/txtIem"):find("^%d+:  %d+\n"), game.text("BagPanel/txtIem"))
assert(game.find("BagPanel/btnGroup"):GetComponent("ButtonGroup").selectIndex == 1, "the items' button stands chosen")
game.tap("BagPanel/btnGroup/chips")
assert(game.text("BagPanel/txtIem"):find(AKARI_CHIP .. ":  " .. have .. "\n", 1, true), game.text("BagPanel/txtIem"))
shots("holdings")
game.tap("BagPanel/btnBack")
game.wait_panel("HonJinPanel")
game.expect_store_to_match_account()
