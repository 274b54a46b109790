-- The smithy from the hub: its rack of weapons by class, the details of one and the card that wears it, and the
-- weapon screens that a weapon's star level keeps closed.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local home = vorda.HonJinGod.Instance()
local store = vorda.PlayerResources.Instance()

--- Waits for a floating tip with that text.
local function expect_tip(text)
  game.wait(function()
    local tips = ui:GetPanel("PopTipsPanel")
    if not tips then return false end
    for _, child in ipairs(tips:Source():GetTransform():Children()) do
      local tip = child:GetGameObject():GetComponent("PopTipsPanelMono")
      if tip and child:GetGameObject():IsActiveSelf() and game.text(tip.txtContent:GetGameObject()) == text then
        return true
      end
    end
  end, "the tip " .. text)
end

--- The weapon's picture stands inside its frame of rarity, rather than over a small one behind it.
local function framed(panel, where)
  local frame, picture = panel.imgQua:GetGameObject(), panel.weaponPic:GetGameObject()
  assert(panel.imgQua:GetSprite():Name():find("^weapon_"), where .. ": the frame of rarity")
  local outer, inner = frame:GetTransform():WorldCorners(), picture:GetTransform():WorldCorners()
  assert(outer[1].x <= inner[1].x and outer[1].y <= inner[1].y and outer[3].x >= inner[3].x and outer[3].y >= inner[3].y,
    where .. ": the weapon stands out of its frame")
end

--- The ways to the weapon screens name themselves at one size of type, at which the longest fits, none shrunk to fit.
local function ways_read_alike(panel, ways)
  local size
  for _, way in ipairs(ways) do
    local label = game.find(panel .. "/" .. way):GetTransform():Child(0):GetGameObject():GetComponent("Text")
    size = size or label:FontSize()
    assert(label:FontSize() == size, panel .. ": " .. way .. " is set at " .. label:FontSize() .. ", the others at " .. size)
    assert(label:PreferredWidth() <= label:GetRectTransform():GetRect().width,
           label:GetText() .. " needs " .. label:PreferredWidth() .. " of its " .. label:GetRectTransform():GetRect().width)
  end
end

--- The weapons that the rack lists, in order.
local function listed(rack)
  local weapons = {}
  for index = 0, 20 do
    local cell = rack.gridWeapon:GetItem(index)
    if not cell or not cell:HasData() then break end
    weapons[#weapons + 1] = cell:Data()
  end
  return weapons
end

--- Taps a list cell, whose button lies over its item icon: the cell takes the tap, and the icon opens no tip.
local function tap_cell(button)
  game.tap(button)
  game.advance(0.3)
  assert(not game.find("CGoodItemTip"), "a tap on a list cell opens the item tip of its icon")
end

--- Taps the rack's cell of that weapon.
local function choose(rack, weapon)
  for index = 0, 20 do
    local cell = rack.gridWeapon:GetItem(index)
    if cell and cell:HasData() and cell:Data().InstanceID == weapon.InstanceID then
      return tap_cell(cell.btnIcon:Source())
    end
  end
  error("the rack does not list weapon " .. weapon.InstanceID)
end

-- The hub's map leads into the smithy, whose window leads to its rack.
game.tap("HonJinPanel/btnZones")
game.wait_panel("HonjinMapPanel")
game.tap("HonjinMapPanel/map/btnBlacksmith")
game.wait(function()
  return home:CurHonJinScene() == vorda.HonJinTopology.blacksmith and not home:IsLoadingHonjin()
    and vorda.SwitchSceneHelper.IsDisposed()
end, "the smithy")
game.wait_panel("BSPanel")
game.shot("smithy")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("smithy_wide")
-- The smithy opens on its forge and its anvil, whole on every screen, however it was resized.
for _, size in ipairs({{1024, 768}, {2160, 1080}, {1334, 750}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  for _, prop in ipairs({"Map/Far/forge", "Map/props/anvil"}) do
    local drawn = game.sprite_on_screen(prop)
    assert(drawn and game.inside(drawn, {0, 0, size[1], size[2]}), prop .. " is cut at " .. size[1] .. "x" .. size[2])
  end
end
game.resize()
game.advance(0.2)
game.tap("BSPanel/btnWeapons")
local rack = game.wait_panel("WeaponPanel")
game.advance(0.5)
game.shot("weapon_rack")
ways_read_alike("WeaponPanel", {"btnEnhance", "btnSoul", "btnInlay", "btninherit"})

-- Every weapon, those that cards wear first; the first is chosen, with the card that wears it.
local all = listed(rack)
assert(#all == #store:WeaponList(), "every weapon is on the rack")
assert(all[1].CardUID ~= 0 and all[#all].CardUID == 0, "worn weapons first")
assert(rack.selectWeapon.InstanceID == all[1].InstanceID, "the first weapon is chosen")
assert(game.find("WeaponPanel/rightCtx/owner"), "the card that wears it is shown")
assert(not game.overlap(game.bounds(game.find("WeaponPanel/rightCtx/owner")), game.bounds(game.find("WeaponPanel/rightCtx/_sections"))),
  "the card that wears it stands clear of the weapon's sections")
assert(game.text("WeaponPanel/rightCtx/txtWeaponName") ~= "", "its name")
assert(game.text("WeaponPanel/rightCtx/_txt_PropSpeed") == rack.selectWeapon:BasePropertyRandomName()
  and game.text("WeaponPanel/rightCtx/txtPropSpeed") ~= "", "the random base property that it was born with")

-- The sword tab shows the swords alone; a spare plain sword has no card and no gem slots, and its trait waits for a soul
-- merge.
game.tap("WeaponPanel/showgroup/tabSword")
game.advance(0.2)
local swords = listed(rack)
for _, sword in ipairs(swords) do assert(sword.config.Class == 2, "only swords") end
local spare
for _, sword in ipairs(swords) do if sword.CardUID == 0 then spare = sword end end
choose(rack, spare)
game.advance(0.2)
assert(not game.find("WeaponPanel/rightCtx/owner"), "a spare is worn by nobody")
assert(not game.find("WeaponPanel/rightCtx/gemInfo"), "three stars take no gems")
assert(game.find("WeaponPanel/rightCtx/rtfmTraitLock") and not game.find("WeaponPanel/rightCtx/rtfmTrait"),
  "a plain sword's trait is locked")
assert(game.text("WeaponPanel/rightCtx/txtTraitNameLock") ~= "", "the trait that a soul merge opens")
-- Without gems or random properties, the trait's box stands just below the base properties, with no band between.
local speed_row, trait_box = game.bounds(game.find("WeaponPanel/rightCtx/_speed")), game.bounds(game.find("WeaponPanel/rightCtx/_trait"))
assert(speed_row[2] - trait_box[4] < speed_row[4] - speed_row[2], "an empty band stands over the trait")
game.shot("weapon_spare")
game.tap("WeaponPanel/btnInlay")
expect_tip("Only weapons of four stars or more take gems.")

-- The five-star sword that a card wears shows its gem slots and its trait.
local worn
for _, sword in ipairs(swords) do if sword.config.starsLevel == 5 then worn = sword end end
choose(rack, worn)
game.advance(0.2)
assert(game.find("WeaponPanel/rightCtx/gemInfo"), "five stars take gems")
assert(game.find("WeaponPanel/rightCtx/rtfmTrait") or game.find("WeaponPanel/rightCtx/rtfmTraitLock"), "and a trait")
assert(game.find("WeaponPanel/rightCtx/owner"), "and a card wears it")

-- The hammer tab, on a wide screen.
game.tap("WeaponPanel/showgroup/tabHammer")
game.advance(0.2)
for _, hammer in ipairs(listed(rack)) do assert(hammer.config.Class == 1, "only hammers") end
game.resize(2160, 1080)
game.advance(0.5)
game.shot("weapon_rack_wide")
game.resize()
game.advance(0.2)

-- The way back leads to the smithy's window.
game.tap("WeaponPanel/btnBack")
game.wait_panel("BSPanel")

-- The forge: the kinds, a forging of any class with the rate-up open today, in a batch of three.
game.tap("BSPanel/btnForging")
local forge = game.wait_panel("WeaponForgingPanel")
game.advance(0.5)
-- Each kind's pictures show the stars of what it forges; its label keeps the template's text.
local kinds = 0
for index = 0, 20 do
  local kind = forge.GridWeaponStar:GetItem(index)
  if kind and kind:HasData() then
    local row = kind:Data()
    kinds = kinds + 1
    assert(kind.txtStar:GetText() == "", "kind " .. row.ID .. "'s label reads " .. kind.txtStar:GetText())
    assert(row.ForgingLeftBgName:find("_" .. row.Star .. "$") and row.ForgingLeftSelectName:find("_" .. row.Star .. "_chosen$"),
           "kind " .. row.ID .. " shows other stars than its " .. row.Star)
  end
end
assert(kinds == 4, kinds .. " kinds")
game.shot("forge")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("forge_wide")
game.resize()
game.advance(0.2)

--- Taps the forge's kind or class cell of that row.
local function choose_row(grid, id)
  for index = 0, 20 do
    local cell = grid:GetItem(index)
    if cell and cell:HasData() and cell:Data().ID == id then return game.tap(cell.btn:Source()) end
  end
  error("no forging " .. id)
end

choose_row(forge.GridWeaponStar, 1)
game.advance(0.2)
assert(forge.m_ClassData.ID == 1 and forge.batchCount == 1, "a forging of any class, once")
-- No rate-up chosen before: the first open on a Wednesday, which raises swords and bows.
assert(forge.m_UpProbabilityWeaponForgingData.ID == 101, "the rate-up open today")
game.tap("WeaponForgingPanel/btnPlus")
game.tap("WeaponForgingPanel/btnPlus")
assert(forge.batchCount == 3, "three at once")
assert(game.text("WeaponForgingPanel/txtCostNum") == "40/30", game.text("WeaponForgingPanel/txtCostNum"))
game.tap("WeaponForgingPanel/btnProbability")
game.wait_for("WeaponForgingPanel/ProbabilityDetail")
game.advance(0.3)
game.shot("forge_rates")
game.tap("WeaponForgingPanel/ProbabilityDetail/dialog/btnClose")
game.wait_gone("WeaponForgingPanel/ProbabilityDetail")
game.tap("WeaponForgingPanel/btnreplaceProp")
game.wait_for("WeaponForgingPanel/chosenormalProbPanel")
game.advance(0.3)
game.shot("forge_rate_up")
-- Each rate-up names the days it is open on, in short, one after another; and the random entry names none.
local days = {}
for index = 0, 2 do
  local entry = forge.GridChoseNormalProb:GetItem(index)
  if entry and entry:HasData() then days[#days + 1] = entry.txtWeek:GetText() end
end
assert(table.concat(days, ",") == "Mon/Wed/Fri,Sun/Tue/Thu/Sat,", table.concat(days, ","))
game.tap("WeaponForgingPanel/chosenormalProbPanel/dialog/buttons/btnNo")

local before = #store:WeaponList()
local gold = store:GetItemCount(2)
game.tap("WeaponForgingPanel/BtnStartForging")
game.wait_for("WeaponForgingPanel/rtfmBatchResult")
-- A forging costs what its screen shows, and nothing it does not.
assert(store:GetItemCount(2) == gold, "gold that the screen never showed was taken")
game.advance(0.5)
assert(#store:WeaponList() == before + 3, "three new weapons")
assert(store:GetItemCount(10001) == 10, "thirty iron paid")
game.shot("forge_batch")
-- The batch stands in the middle of the screen, under the ribbon, however few it is.
local batch = game.bounds(game.find("WeaponForgingPanel/rtfmBatchResult"))
local cells = forge.itemList
local left, right = math.huge, -math.huge
for index = 0, cells:Count() - 1 do
  local cell = cells:Item(index):Source()
  if cell:IsActiveInHierarchy() then
    local box = game.bounds(cell)
    left, right = math.min(left, box[1]), math.max(right, box[3])
  end
end
local off = ((left + right) - (batch[1] + batch[3])) / 2 / (batch[3] - batch[1]) * 1334
assert(math.abs(off) < 1, "the batch stands " .. off .. " units off the middle")
game.tap("WeaponForgingPanel/rtfmBatchResult/btnBatchOk")
game.wait_gone("WeaponForgingPanel/rtfmBatchResult")
assert(forge.batchCount == 1, "back to one")

-- A class forging of spears has no rate-up open on a Wednesday: the random entry, not a closed one.
choose_row(forge.GridWeaponStar, 31)
game.advance(0.2)
choose_row(forge.GridWeaponClass, 33)
game.advance(0.2)
assert(forge.m_ClassData.ID == 33, "spears")
assert(forge.m_UpProbabilityWeaponForgingData == nil, "no rate-up closed today is chosen")
-- Swords have one every day; one sword is forged, and revealed after the forge has worked for three seconds.
choose_row(forge.GridWeaponClass, 32)
game.advance(0.2)
assert(forge.m_UpProbabilityWeaponForgingData.ID == 3201, "the sword's rate-up")
game.tap("WeaponForgingPanel/BtnStartForging")
game.wait_for("WeaponForgingPanel/ObjDisplay")
game.advance(1)
game.shot("forge_working")
assert(not game.find("WeaponForgingPanel/Result"), "not yet")
game.wait_for("WeaponForgingPanel/Result")
game.advance(2)
game.shot("forge_result")
-- The forge's effect stays where it was made, spent.
local effect = game.find("WeaponForgingPanel/uieffect_duanzao"):GetTransform():Child(0)
for index = 0, effect:ChildCount() - 1 do
  local piece = effect:Child(index):GetGameObject():GetComponent("ParticleSystem")
  assert(piece:ParticleCount() == 0, "the forge's sparks stay at the anvil over the result card's edge")
end
local forged = forge.m_selectWeapon
assert(forged and forged.config.Class == 2, "a sword")
-- Her card is as tall as what the weapon has to show, with no blank field under it.
local card = game.find("WeaponForgingPanel/Result/objwuqi")
local lowest = math.huge
for index = 0, card:GetTransform():ChildCount() - 1 do
  local part = card:GetTransform():Child(index):GetGameObject()
  if part:IsActiveSelf() then lowest = math.min(lowest, game.bounds(part)[2]) end
end
local whole = game.bounds(card)
assert(lowest - whole[2] < 0.25 * (whole[4] - whole[2]), "a blank field under the forged weapon's details")
-- Its buttons lie clear of the forge's row of classes behind it, and of the weapon's glow, at every size.
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  game.shot("forge_result_" .. size[1])
  local buttons = game.bounds(game.find("WeaponForgingPanel/Result/objBtn"))
  for _, other in ipairs({"_stage/rtfmNormal", "Result/objWeapIcon", "Result/objwuqi"}) do
    assert(not game.overlap(buttons, game.bounds(game.find("WeaponForgingPanel/" .. other))), "the buttons over " .. other)
  end
end
game.resize()
game.advance(0.2)

-- Straight to enhancing it: three iron predict a level and a price, and the enhancement reaches that level for that
-- price.
game.tap("WeaponForgingPanel/btnGO")
local enhance = game.wait_panel("EquipEnhancePanel")
game.advance(0.5)
local iron
for index = 0, 20 do
  local cell = enhance.gridWeapon:GetItem(index)
  if cell and cell:HasData() and not cell:Data().isWeapon and cell:Data().itemID == 10001 then iron = cell end
end
assert(iron, "iron among the materials")
for _ = 1, 3 do tap_cell(iron.btnIcon:GetGameObject()) end
assert(game.text(iron.count:GetGameObject()) == "3/5", game.text(iron.count:GetGameObject()))
local predicted, price = enhance.levelNext, enhance.realCostCoin
assert(predicted > forged.Level and price > 0, "a level and a price to come")
game.shot("enhance_chosen")
framed(enhance, "enhancing")
local coins = store:GetItemCount(2)
game.tap("EquipEnhancePanel/btnOk")
game.wait(function() return store:GetWeapon(forged.InstanceID).Level == predicted end, "the predicted level")
assert(coins - store:GetItemCount(2) == price, "the predicted price")
assert(store:GetItemCount(10001) == 2, "three iron fed")
game.advance(1.6)
game.wait_for("EquipEnhancePanel/upgradeDisplay")
assert(game.text("EquipEnhancePanel/upgradeDisplay/imgbg/_txt_tap_continue") == "Tap to continue", "how to go on")
-- The base property's row reads as the attack's and a raised property's do: its value before, an arrow, and after.
local function row_style(name)
  local row = game.find("EquipEnhancePanel/upgradeDisplay/imgbg/" .. name):GetTransform()
  local size, arrow = row:Child(1):GetGameObject():GetComponent("Text"):FontSize(), ""
  for index = 0, row:ChildCount() - 1 do
    local part = row:Child(index):GetGameObject()
    if part:IsActiveSelf() and part:GetComponent("Image") then arrow = " with an arrow" end
  end
  return size .. "x" .. row:Size().y .. arrow
end
assert(row_style("_random") == row_style("_atk"), "the base property's row is " .. row_style("_random") ..
       " and the attack's " .. row_style("_atk"))
game.shot("enhance_level_up")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("enhance_level_up_wide")
game.resize()
game.advance(0.2)
game.tap({60, 120})  -- the dimmed screen around it
game.wait_gone("EquipEnhancePanel/upgradeDisplay")
game.tap("EquipEnhancePanel/btnClose")
game.wait_gone("EquipEnhancePanel")
assert(forge.m_selectWeapon.Level == predicted, "the result page shows the enhanced weapon")
game.tap("WeaponForgingPanel/BtnConfim")
game.tap("WeaponForgingPanel/BtnClose")
game.wait_panel("BSPanel")

-- A soul merge on a spare sword: the first spare of its kind is chosen, and merging it in lights the first pip.
game.tap("BSPanel/btnWeapons")
rack = game.wait_panel("WeaponPanel")
game.advance(0.2)
assert(rack.showClass == 0 and rack.showgroup.selected == 0, "the rack opens again on every class")
game.tap("WeaponPanel/showgroup/tabSword")
game.advance(0.2)
local merged
for _, sword in ipairs(listed(rack)) do
  if sword.CardUID == 0 and sword.config.WeaponPrototypeId == 40021 and sword.InstanceID ~= forged.InstanceID then
    merged = sword
  end
end
choose(rack, merged)
game.tap("WeaponPanel/btnSoul")
local soul = game.wait_panel("EquipSoulPanel")
game.advance(0.5)
assert(soul.selectCostWeapon, "the first material is chosen")
local spares = #store:WeaponList()
game.shot("soul_merge")
framed(soul, "the soul merge")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("soul_merge_wide")
game.resize()
game.advance(0.2)
-- A tap on a material's cell chooses it; a tap on the chosen one in its slot shows its details.
local first = soul.gridWeapon:GetItem(0)
for _, cell in ipairs({soul.gridWeapon:GetItem(1), first}) do
  tap_cell(cell.btnIcon:Source())
  assert(soul.selectCostWeapon == cell:Data(), "a tap on a material's cell chooses it")
end
assert(first:Data().InstanceID ~= 0, "a spare sword is chosen")
game.tap("EquipSoulPanel/costWeaponBtn")
game.wait_panel("CardWeaponChange")
assert(not game.find("CGoodItemTip"), "the slot's icon opens no tip of its own")
game.tap({40, 40})
game.wait_gone("CardWeaponChange")
game.tap("EquipSoulPanel/btnOk")
game.wait(function() return store:GetWeapon(merged.InstanceID).SoulLevel >= 1 end, "the merge")
assert(#store:WeaponList() == spares - 1 or soul.selectCostWeapon == nil, "the spare is used up")
game.wait_for("EquipSoulPanel/upgradeDisplay", 5)
game.advance(0.3)
assert(game.text("EquipSoulPanel/upgradeDisplay/txtLevelCur") == "0", "from no soul")
assert(game.text("EquipSoulPanel/upgradeDisplay/_result/_txt_tap_continue") == "Tap to continue", "how to go on")
game.shot("soul_merge_result")
game.tap({60, 120})
game.wait_gone("EquipSoulPanel/upgradeDisplay")
game.tap("EquipSoulPanel/btnClose")
game.wait_gone("EquipSoulPanel")
assert(rack.selectWeapon.SoulLevel >= 1, "the rack shows the merged sword")

-- A ruby set into the first slot of the five-star sword.
local fine
for _, sword in ipairs(listed(rack)) do if sword.config.starsLevel == 5 then fine = sword end end
choose(rack, fine)
game.tap("WeaponPanel/btnInlay")
local gems = game.wait_panel("GemPanel")
game.advance(0.5)
game.shot("gems")
framed(gems, "the gems")
local ruby
for index = 0, 10 do
  local cell = gems.gridGem:GetItem(index)
  if cell and cell:HasData() and cell:Data().GemID == 60001 then ruby = cell end
end
game.tap(ruby.btnIcon:Source())
game.advance(0.2)
assert(gems.gemWeaponInfo.curSelectSlot == 0, "the first slot that takes a ruby")
game.shot("gems_chosen")
-- The chosen gem's property reads as one line, clear of the price and the button that set it.
local chosen = "GemPanel/gemWeaponInfo/gemInBagDetail/"
for _, below in ipairs({"_equip/_price", "_equip/btnEquip"}) do
  for _, text in ipairs({"des", "value"}) do
    assert(not game.overlap(game.screen_bounds(chosen .. text), game.screen_bounds(chosen .. below)),
           "the gem's " .. text .. " stands over " .. below)
  end
end
game.tap("GemPanel/gemWeaponInfo/gemInBagDetail/_equip/btnEquip")
game.wait(function() return store:GetWeapon(fine.InstanceID).slotDatas[1].GemID == 60001 end, "the ruby in its slot")
game.advance(0.5)
game.shot("gems_inlaid")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("gems_wide")
game.resize()
game.advance(0.2)
game.tap("GemPanel/btnBack")
game.wait_gone("GemPanel")

-- The merged sword passes its soul to another of its kind, and takes that one's growth in turn.
game.tap("WeaponPanel/showgroup/tabSword")
game.advance(0.2)
choose(rack, store:GetWeapon(merged.InstanceID))
game.tap("WeaponPanel/btninherit")
game.wait_panel("WeaponInheritancePanel")
game.advance(0.5)
game.shot("inheritance")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("inheritance_wide")
game.resize()
game.advance(0.2)
local heirSoul = store:GetWeapon(merged.InstanceID).SoulLevel
local partner = store:GetInheritanceWeapons(store:GetWeapon(merged.InstanceID))[1]
local partnerSoul = partner.SoulLevel
game.tap("WeaponInheritancePanel/dialog/btnInherit")
game.wait_gone("WeaponInheritancePanel")
assert(store:GetWeapon(merged.InstanceID).SoulLevel == partnerSoul, "the heir has the other's soul")
assert(store:GetWeapon(partner.InstanceID).SoulLevel == heirSoul, "and the other the heir's")
game.tap("WeaponPanel/btnBack")
game.wait_panel("BSPanel")
-- Opened from another screen, as the guide after a defeat opens it over the hub, it leads back to the smithy's window.
vorda.CBGameUIManager.Instance():OpenWindow("WeaponPanel", "HonJinPanel")
game.wait_panel("WeaponPanel")
game.advance(0.3)
game.tap("WeaponPanel/btnBack")
game.wait_panel("BSPanel")
assert(not vorda.CBGameUIManager.Instance():GetPanel("WeaponPanel"), "the rack stays")

-- From her card window, Akari takes up the enhanced sword in place of the five-star one, and the changes of her
-- attributes rise over her chibi, the attack's first.
game.tap("BSPanel/btnBack")
game.wait(function()
  return home:CurHonJinScene() ~= vorda.HonJinTopology.blacksmith and not home:IsLoadingHonjin()
    and vorda.SwitchSceneHelper.IsDisposed()
end, "outside")
game.wait_panel("HonJinPanel")
game.tap("HonJinPanel/btnCard")
local cards = game.wait_panel("HeroListPanel")
game.advance(0.5)
local akari
for index = 0, 20 do
  local cell = cards.gridCard:GetItem(index)
  if cell and cell:HasData() and cell:Data().Weapon and cell:Data().Weapon.InstanceID == fine.InstanceID then akari = cell end
end
game.tap(akari.imgRarity:GetGameObject())
local window = game.wait_panel("GrowRoadDetailPanel")
game.advance(0.5)
game.tap("GrowRoadDetailPanel/tab3")
local tab = game.wait_panel("CardWeapon")
game.advance(0.5)
assert(tab.isFold, "the list waits folded while she holds a weapon")
game.shot("card_weapon")
-- The gem's star stands on the gem's corner, on its box, within the gem's slot and clear of its words, on every screen.
for _, size in ipairs({{2160, 1080, "_wide"}, {1024, 768, "_narrow"}, {1334, 750, ""}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  if size[3] ~= "" then game.shot("card_weapon" .. size[3]) end
  local star = game.find("CardWeapon/gemInfo/icon/_star")
  assert(game.text("CardWeapon/gemInfo/icon/_star/txtStarLevel") == "1", "the gem's star")
  local slot = game.bounds(star:GetTransform():Parent():Parent():GetGameObject())
  assert(game.overlap(game.bounds(star), game.bounds(game.find("CardWeapon/gemInfo/icon"))), "the star on the gem")
  assert(game.inside(game.bounds(star), slot), "the gem's star leaves its slot")
  assert(not game.overlap(game.bounds(star), game.bounds(game.find("CardWeapon/gemInfo/_texts"))), "the star on the words")
  -- Her gem's quality frame takes its picture's own size, and the slot draws it within itself, clear of the words.
  local quality = game.find("CardWeapon/gemInfo/qua")
  local frame = quality:GetComponent("Image"):GetSprite()
  assert(quality:GetComponent("RectTransform"):SizeDelta().x == frame.size.x, "the quality frame is not at its own size")
  assert(game.inside(game.bounds(quality), slot), "the quality frame leaves its slot")
  assert(not game.overlap(game.bounds(quality), game.bounds(game.find("CardWeapon/gemInfo/_texts"))), "the frame on the words")
end
ways_read_alike("CardWeapon", {"btnEnhance", "btnSoul", "btnInlay", "btnInherit"})
game.tap("CardWeapon/btnChangeWeapon")
game.advance(0.5)
assert(not tab.isFold, "the list unfolds")
local entries = {}
for index = 0, 20 do
  local cell = tab.gridWeapon:GetItem(index)
  if cell and cell:HasData() then entries[#entries + 1] = cell end
end
assert(entries[1]:Data().InstanceID == -1, "taking it off comes first")
-- She takes up the first spare listed: the merge above may have fed the forged sword to another, as the rack's order
-- decides which spare the merge takes first.
local chosen = entries[2]
local taken = chosen:Data()
-- The hint that tells what the list holds stands above it, clear of its cells.
local hint = game.find("CardWeapon/list/card/_txt_weapon_of_class_hint")
assert(hint and not game.overlap(game.bounds(hint), game.bounds(entries[1].btnIcon:Source())), "the list's hint lies over its cells")
game.shot("card_weapon_list")
game.resize(2160, 1080)
game.advance(0.3)
game.shot("card_weapon_list_wide")
game.resize()
game.advance(0.2)
tap_cell(chosen.btnIcon:Source())
game.wait_panel("CardWeaponChange")
game.advance(0.5)
-- The dialog is titled by what it shows, whether or not a card is to take the weapon up.
assert(game.text("CardWeaponChange/dialog/_txt_weapon_details") == "Weapon details", "the title of a weapon to take up")
-- At every size the dialog stays on the screen, and its parts, the trait's box and the button among them, keep apart.
for _, size in ipairs({{1334, 750, ""}, {2160, 1080, "_wide"}, {1024, 768, "_narrow"}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  game.shot("card_weapon_change" .. size[3])
  local where = size[1] .. "x" .. size[2]
  local dialog = game.bounds(game.find("CardWeaponChange/dialog"))
  assert(game.inside(dialog, game.bounds(game.find("CardWeaponChange"))), where .. ": the dialog leaves the screen")
  local parts = {}
  for _, name in ipairs({"_icon", "_head", "_attack", "_speed", "gemInfo", "rtfmExtraProp", "_trait"}) do
    parts[name] = game.find("CardWeaponChange/dialog/_detail/" .. name)
  end
  parts.owner, parts.button = game.find("CardWeaponChange/dialog/rtfmOwner"), game.find("CardWeaponChange/dialog/btnOk")
  assert(parts._trait and parts.button, where .. ": the trait and the button show")
  -- The dialog is as tall as the details: no empty band stands between the last of them and the button.
  local band = (game.bounds(parts._trait)[2] - game.bounds(parts.button)[4]) / (dialog[3] - dialog[1]) * 680
  assert(band < 40, where .. ": an empty band of " .. band .. " units above the button")
  for name, part in pairs(parts) do
    assert(game.inside(game.bounds(part), dialog), where .. ": " .. name .. " leaves the dialog")
    for other, against in pairs(parts) do
      assert(name == other or not game.overlap(game.bounds(part), game.bounds(against)),
             where .. ": " .. name .. " overlaps " .. other)
    end
  end
end
game.resize()
game.advance(0.2)
game.tap("CardWeaponChange/dialog/btnOk")
game.wait_gone("CardWeaponChange")
local popup = ui:GetPanel("CardWeaponChange")
assert(popup and not popup:IsActive(), "the popup is put away, not closed")
assert(window:card().Weapon.InstanceID == taken.InstanceID, "she holds the sword")
game.wait(function() return tab.ChangeWeaponTips:GetGameObject():IsActiveSelf() end, "the first tip")
game.advance(0.3)
local tip = game.text(tab.ChangeWeaponTips:GetGameObject():GetTransform():Find("txtTip"):GetGameObject())
assert(tip:find("^Attack") and tip:find("#FF2200"), "her attack fell: " .. tip)
game.shot("card_weapon_tips")
game.wait(function() return store:GetWeapon(taken.InstanceID).CardUID == window:card().instanceID end, "the server's word")
game.expect_store_to_match_account()
