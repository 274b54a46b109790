-- The window over the smithy, with the ways to its weapon rack and its forge.
require("Utils/zoneWindow").install(self)

btnWeapons = vorda.CBBridgeButton()

local openZone = OnReady
function OnReady()
  openZone()
  btnWeapons:AddClickEvent(function()
    vorda.CBGameUIManager.Instance():OpenWindow("WeaponPanel", "BSPanel")
  end)
end
