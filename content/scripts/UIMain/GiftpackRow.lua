-- One gift pack on the gift-pack screen: its picture, name, price and limit, and the way to its detail.

local function find(name)
  return rectTransform:GetGameObject():FindInTree(name)
end

local function setText(name, text)
  find(name):GetComponent("Text"):SetText(text)
end

function OnReady()
  find("btnBuy"):GetComponent("Button").onClick:Add(function()
    if Data then vorda.UtilGame.ShowQuickBuy(function() OnRefresh() end, Data) end
  end)
end

function OnData()
  rectTransform:GetGameObject():SetActive(Data ~= nil)
  OnRefresh()
end

--- Draws the offer again, as purchases change it.
function OnRefresh()
  if not Data then return end
  local item = vorda.ItemConfig._():GetData(Data.itemId)
  setText("txtName", item and item:Name() or "")
  local picture = Data.ItemShowPath ~= "" and Data.ItemShowPath or (item and item.Icon or "")
  vorda.UtilGame.ShowImage(find("imgPack"):GetComponent("Image"), picture)
  local currency = vorda.ItemConfig._():GetData(Data:currencyId())
  if currency then vorda.UtilGame.ShowImage(find("imgCurrency"):GetComponent("Image"), currency.Icon .. "_s") end
  setText("txtPrice", tostring(Data:currencyCount()))
  local soldOut = vorda.StoreConfig._():SoldOut(Data)
  setText("txtLimit", soldOut and vorda.I18n.Instance():__("SoldOut") or Data:strLimit())
  find("soldOut"):SetActive(soldOut)
end
