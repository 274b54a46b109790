-- The gift packs: the offers of a sub shop of the shop's gift-pack page, each with its price and limit. A pack is
-- bought through its detail, and the shop's pushes refresh the offer that they name.
btnBack = vorda.CBBridgeButton()
packs = vorda.LuaList("GiftpackRow")

-- The gift-pack page's first sub shop, until `ShowSub` names another.
local subShop = 61

function OnReady()
  btnBack:AddClickEvent(function() panel:Back() end)
end

function OnShow()
  refresh()
end

--- Shows the offers of that sub shop.
function ShowSub(sub)
  subShop = sub
  refresh()
end

--- The server has sent the bought count of one offer.
function updateDetailItem(shopId)
  packs:Refresh()
end

function refresh()
  local shop = vorda.StoreConfig._()
  local page = vorda.StoreTypeConfig._():GetShopTypeBySubType(subShop)
  local offers = shop:GetItems(page, subShop, {})
  packs:SetDatas(offers)
end
