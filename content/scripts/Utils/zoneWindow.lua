-- The window over a building of the home base: its name, and the way back out to the zone that the player came from.
-- The building's own work comes with the feature that it houses; each panel's script adds that.
local zoneWindow = {}

--- Gives a panel's script table the building's window.
function zoneWindow.install(panel)
  panel.btnBack = vorda.CBBridgeButton()

  local function zoneRow()
    return vorda.HonJinZoneConfig._():GetData(vorda.HonJinGod.Instance():CurHonJinScene())
  end

  --- The zone that the player came in from, when it is one of the hub's own; else the zone whose door leads in; else
  --- the Great Hall.
  local function wayBack()
    local hub = vorda.HonJinGod.Instance()
    local from = vorda.HonJinZoneConfig._():GetData(hub:_HonjinBack())
    if from and from.parentzoneid == 0 and from.id ~= hub:CurHonJinScene() then return from.id end
    local zone = zoneRow()
    local outside = zone and zone.parentzoneid or 0
    return outside ~= 0 and outside or vorda.HonJinTopology.honjin
  end

  function panel.OnReady()
    panel.btnBack:AddClickEvent(function() vorda.HonJinGod.Instance():SwitchScene(wayBack()) end)
  end

  function panel.OnShow()
    local zone = zoneRow()
    local label = panel.Source:FindInTree("txtZone")
    label:GetComponent("Text"):SetText(zone and vorda.I18n.Instance():__(zone.Title) or "")
  end
end

return zoneWindow
