-- A card in the dojo's chooser: her card and name, and whether she trains already. A tap chooses her. The cell is
-- named after the card, so that a test can find it.

local function find(name)
  return Source:FindInTree(name)
end

function OnReady()
  find("btnCard"):GetComponent("Button").onClick:Add(function()
    if Data then Data.choose(Data.card) end
  end)
end

function OnData()
  if not Data then return end
  local card = Data.card
  Source:SetName("card" .. card.instanceID)
  vorda.UtilGame.CreateCard(find("imgCard"):GetComponent("RectTransform"), card, nil)
  find("txtName"):GetComponent("Text"):SetText(card.config:HeroName())
  find("training"):SetActive(Data.training)
end
