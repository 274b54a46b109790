-- The store follows the stand-in's account through a login, pushes, and a connection lost in the middle of a request.
local game = require("journey")

local CARD_EQUIP_OP = 11003

local store, session

local function count(list)
  local n = 0
  for _ in pairs(list) do n = n + 1 end
  return n
end

--- Not a balance, which the store keeps as a number, nor a look, which it unlocks.
local function is_stack(itemID)
  return itemID > 99 and vorda.ItemConfig._():GetData(itemID).ItemType ~= vorda.ItemType.GOODS_TYPE_PAINTING
end

--- Fails on the first thing that the store holds otherwise than the stand-in keeps it.
local function expect_store_to_match_account()
  local account = vorda.Journey.StoredAccount()
  assert(store:PlayerLevel() == account.Level and store:PlayerName() == account.UserName, "the profile")
  for _, hero in ipairs(account.Heros.HeroDatas) do
    local held = store:GetHero(hero.HeroID)
    assert(held and held.FavorLevel == hero.FavorLevel, "heroine " .. hero.HeroID)
  end
  assert(count(store:CardList()) == count(account.Cards), "the number of cards")
  for _, card in ipairs(account.Cards) do
    local held = store:GetCard(card.CardUID)
    assert(held and held.Level == card.CardLevel and held.StarLevel == card.CardStar, "card " .. card.CardUID)
    local worn = card.CardEquip[1] or 0
    assert((held.Weapon and held.Weapon.InstanceID or 0) == worn, "the weapon of card " .. card.CardUID)
  end
  assert(count(store:WeaponList()) == count(account.Equips), "the number of weapons")
  for _, weapon in ipairs(account.Equips) do
    local held = store:GetWeapon(weapon.EquipUID)
    assert(held and held.CardUID == weapon.CardUID, "the wearer of weapon " .. weapon.EquipUID)
  end
  for _, item in ipairs(account.Items) do
    if is_stack(item.ItemID) then assert(store:GetItemCount(item.ItemID) == item.Count, "item " .. item.ItemID) end
  end
  for _, stage in ipairs(account.Stages) do
    assert(store:IsStagePassed(stage.StageID), "stage " .. stage.StageID)
  end
end

local function wait_for_answer()
  game.wait(function() return not session:IsOpCodeUnAcked(CARD_EQUIP_OP) end, "the answer to the equip")
  game.advance(0.2)
end

--- A weapon that nobody wears, for the card of that id.
local function spare_weapon_for(card)
  for _, weapon in ipairs(store:WeaponList()) do
    if weapon.CardUID == 0 and weapon.config.Class == card.config.Class then return weapon end
  end
  error("no spare weapon fits card " .. card.instanceID)
end

game.log_in("veteran")
store, session = vorda.PlayerResources.Instance(), vorda.PlayerNetWork.Instance()
assert(store.HasLogin)
expect_store_to_match_account()

-- The stand-in pushes the weapon and both cards that it concerns.
local first = store:GetCardByCardID(20012)
local worn = first.Weapon
first:Equip(spare_weapon_for(first))
wait_for_answer()
assert(worn.CardUID == 0 and first.Weapon.CardUID == first.instanceID)
expect_store_to_match_account()

-- The server goes silent with the request unread, and the connection drops.
game.allow_error("PlayerNetWork.onDisconnect")
game.allow_error("Sock.Receive ==== 0")
game.allow_error("engine::SocketError")
local second = store:GetCardByCardID(20022)
local spare = spare_weapon_for(second).InstanceID
game.server.stall(true)
second:Equip(store:GetWeapon(spare))
game.advance(0.5)
assert(session:IsOpCodeUnAcked(CARD_EQUIP_OP))
game.server.cut()
game.server.stall(false)
wait_for_answer()
assert(store.HasLogin)

-- The reconnection brought a new snapshot, and the request went out again after it.
store = vorda.PlayerResources.Instance()
expect_store_to_match_account()
assert(store:GetCardByCardID(20022).Weapon.InstanceID == spare)
