-- The recipes that she has learnt, as cards in the bag beside the recipes that she holds: learning uses up a recipe's
-- item, and its card keeps it in sight with the level that it has reached. `UIMain/RecipeCard` draws them.

local RecipeCards = {}

local KIND = "recipe_card"
local BAG = "BackPackPanel"

--- The cards, one for each learnt recipe, taken out and put back so that each shows the recipe as it stands.
function RecipeCards.Refresh()
  local store = vorda.PlayerResources.Instance()
  for id, recipe in pairs(store.recipeDic) do
    store:RemoveItemLua(id)
    if recipe.level >= 1 then store:RefreshItemLua(KIND, id, id, 1, id) end
  end
end

local function onOpen(event)
  if event.Body ~= BAG then return end
  RecipeCards.Refresh()
  vorda.WorldEvent.Dispatcher("update_backpack")
end

-- The login after a reconnect forgets the cards with the rest of the bag, which may be open.
local function onReconnected()
  if not vorda.CBGameUIManager.Instance():GetPanel(BAG) then return end
  RecipeCards.Refresh()
  vorda.WorldEvent.Dispatcher("update_backpack")
end

--- Registers the cards' kind once for the game's life, and listens until the return to the login drops the listeners.
function RecipeCards.Listen()
  local store = vorda.PlayerResources.Instance()
  if not store.dicLuaBackpack[KIND] then store:RegistBpLuaItem(KIND, "RecipeCard") end
  vorda.WorldEvent.UnRegisterEvent("OPEN_PANEL_EVENT", onOpen)
  vorda.WorldEvent.RegisterEvent("OPEN_PANEL_EVENT", onOpen)
  vorda.WorldEvent.UnRegisterEvent("network_reconnect_success", onReconnected)
  vorda.WorldEvent.RegisterEvent("network_reconnect_success", onReconnected)
end

return RecipeCards
