-- The window over a building of the home base: its name, and the way back out to the zone whose door leads in.
-- The building's own work comes with the feature that it houses; each panel's script adds that.
local zoneWindow = {}

--- Gives a panel's script table the building's window.
function zoneWindow.install(panel)
  panel.btnBack = vorda.CBBridgeButton()

  local function zoneRow()
    return vorda.HonJinZoneConfig._():GetData(vorda.HonJinGod.Instance():CurHonJinScene())
  end

  function panel.OnReady()
    panel.btnBack:AddClickEvent(function()
      local zone = zoneRow()
      local outside = zone and zone.parentzoneid or 0
      vorda.HonJinGod.Instance():SwitchScene(outside ~= 0 and outside or vorda.HonJinTopology.honjin)
    end)
  end

  function panel.OnShow()
    local zone = zoneRow()
    local label = vorda.ExtentionNorra.FindTransform(panel.Source, "txtZone")
    label:GetGameObject():GetComponent("Text"):SetText(zone and vorda.ExtentionNorra.ToI18n(zone.Title) or "")
  end
end

return zoneWindow
