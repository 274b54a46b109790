-- The window over the smithy, with the ways to its forge and its weapon rack.
require("Utils/zoneWindow").install(self)

btnWeapons = vorda.CBBridgeButton()
btnForging = vorda.CBBridgeButton()

local openZone = OnReady
function OnReady()
  openZone()
  btnWeapons:AddClickEvent(function()
    vorda.CBGameUIManager.Instance():OpenWindow("WeaponPanel", "BSPanel")
  end)
  btnForging:AddClickEvent(function()
    if not vorda.WeaponForgingConfig.IsForgeUnlock() then
      return vorda.PopTipsPanel.ShowLua(vorda.I18n.Instance():__("ForgeLockTips"))
    end
    vorda.CBGameUIManager.Instance():OpenWindow("WeaponForgingPanel", "BSPanel")
  end)
end
