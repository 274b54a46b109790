-- The far shore's two ways in, which the chapter map offers: the daily layers, and the layers of the exploration event
-- while its activity runs.
layOut = 3

-- The activities of the exploration event are of this type.
local EXPLORATION_EVENT = 13

btnBlank = vorda.CBBridgeButton()
btnClose = vorda.CBBridgeButton()
btnDaily = vorda.CBBridgeButton()
btnEvent = vorda.CBBridgeButton()

local function event_runs()
  return #vorda.PlayerResources.Instance():GetActivityByType(EXPLORATION_EVENT) > 0
    and vorda.UtilGame.IsKnownPanel("OperationTokoyoSelect")
end

function OnReady()
  btnBlank:AddClickEvent(function() Close() end)
  btnClose:AddClickEvent(function() Close() end)
  btnDaily:AddClickEvent(function()
    Close()
    vorda.BattleMapPanel.GotoTokoyo()
  end)
  btnEvent:AddClickEvent(function()
    Close()
    vorda.BattleMapPanel.GotoTokoyOperation()
  end)
end

function OnShow()
  btnEvent:Source():SetActive(event_runs())
end
