-- The top bar of the story and the emergency stage lists: each currency's add button offers that currency's way to
-- buy more, as every other add button does, and the help button shows the list's help. Either list may open without
-- the chapter map, as on the way back from a battle, so the buttons are given their actions whenever one opens.

local StageTopBars = {}

local PANELS = {"PlayStoryPanel", "PlayTriggerPanel"}

--- The holdings in the bars of the lists that are open, as the lists show them, after a purchase over them.
local function refreshHoldings()
  local player = vorda.PlayerResources.Instance()
  local ui = vorda.CBGameUIManager.Instance()
  for _, name in ipairs(PANELS) do
    local panel = ui:GetPanel(name)
    if panel then
      panel.txtCoin:SetText(tostring(player.Coin))
      panel.txtStamina:SetText(player.Stamina .. "/" .. player._LimitData.MaxStamina)
      panel.txtDiamond:SetText(tostring(player.Diamond))
    end
  end
end

-- The add buttons, each with the one handler that buys its currency, so that a list opened again keeps one.
local COIN, STAMINA, DIAMOND = 2, 4, 1
local adds = {}
for button, item in pairs({btnAddCoin = COIN, btnAddStamina = STAMINA, btnAddDiamond = DIAMOND}) do
  adds[button] = function() vorda.UtilGame.ShowBuyItem(item, refreshHoldings, false) end
end

-- The help buttons already given their help. The help manager keeps a button's help for as long as it lives.
local helped = {}

local function onOpen(event)
  local panel
  for _, name in ipairs(PANELS) do
    if event.Body == name then panel = vorda.CBGameUIManager.Instance():GetPanel(name) end
  end
  if not panel then return end
  for button, buy in pairs(adds) do
    panel[button]:RemoveClickEvent(buy)
    panel[button]:AddClickEvent(buy)
  end
  if helped[panel.btnHelp] then return end
  helped[panel.btnHelp] = true
  vorda.HelpInfoManager.Instance():Regist(panel.btnHelp)
end

--- Listens until the return to the login drops the listeners.
function StageTopBars.Listen()
  vorda.WorldEvent.UnRegisterEvent("OPEN_PANEL_EVENT", onOpen)
  vorda.WorldEvent.RegisterEvent("OPEN_PANEL_EVENT", onOpen)
end

return StageTopBars
