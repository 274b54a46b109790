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

--- Taps the rack's cell of that weapon.
local function choose(rack, weapon)
  for index = 0, 20 do
    local cell = rack.gridWeapon:GetItem(index)
    if cell and cell:HasData() and cell:Data().InstanceID == weapon.InstanceID then
      return game.tap(cell.btnIcon:Source())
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
game.tap("BSPanel/btnWeapons")
local rack = game.wait_panel("WeaponPanel")
game.advance(0.5)
game.shot("weapon_rack")

-- Every weapon, those that cards wear first; the first is chosen, with the card that wears it.
local all = listed(rack)
assert(#all == #store:WeaponList(), "every weapon is on the rack")
assert(all[1].CardUID ~= 0 and all[#all].CardUID == 0, "worn weapons first")
assert(rack.selectWeapon.InstanceID == all[1].InstanceID, "the first weapon is chosen")
assert(game.find("WeaponPanel/rightCtx/owner"), "the card that wears it is shown")
assert(game.text("WeaponPanel/rightCtx/txtWeaponName") ~= "", "its name")

-- The sword tab shows the swords alone; a spare plain sword has no card, no gem slots and no trait.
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
assert(not game.find("WeaponPanel/rightCtx/rtfmTraitLock"), "a plain sword has no trait")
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
game.resize(1334, 750)
game.advance(0.2)

-- The way back leads to the smithy's window.
game.tap("WeaponPanel/btnBack")
game.wait_panel("BSPanel")
