-- The window over the bath house: the way back out and its name, the ways into the heroine choice, the shower gels and
-- the bathrobes, and the milk mode, in which a tap on a bathing heroine offers her a bottle of milk against her fatigue.
require("Utils/zoneWindow").install(self)

local zoneReady, zoneShow = OnReady, OnShow

local MILK_PREFERENCE = "SpaMilk_Recovery_PlayerPrefs"

btnChoose = vorda.CBBridgeButton()
btnGel = vorda.CBBridgeButton()
btnBathrobe = vorda.CBBridgeButton()
btnMilk = vorda.CBBridgeButton()
btnMilkDone = vorda.CBBridgeButton()
btnMilkOk = vorda.CBBridgeButton()
btnMilkNo = vorda.CBBridgeButton()
btnMilkToday = vorda.CBBridgeButton()

local function spa() return vorda.SpaMgr.Instance() end
local function find(name) return Source:FindInTree(name) end
local function setText(name, text) find(name):GetComponent("Text"):SetText(text) end

--- The buttons of the window, or the milk mode's own.
local function showMode(milk)
  find("entries"):SetActive(not milk)
  find("milkBar"):SetActive(milk)
  find("SpaMilkRecovery"):SetActive(false)
end

--- How much milk the player holds, on the milk button and in the milk mode's bar.
function RefreshMilk()
  local count = vorda.PlayerResources.Instance():GetItemCount(vorda.GlobalDesignConfig.SpaMilk)
  setText("txtMilkCount", tostring(count))
  setText("txtMilkLeft", tostring(count))
end

--- A heroine's slot or entry was tapped outside the spa mode: an offer of milk to another heroine is withdrawn. A tap
--- on a bather opens her way out, which stands alone: this window gives way to it.
function SpaClick(slot)
  find("SpaMilkRecovery"):SetActive(false)
  local op = slot and slot._op
  if op == vorda.CardHangOP.HangOP_Start or op == vorda.CardHangOP.HangOP_Finish then Close() end
end

local function leaveMilk()
  spa():EnterMilkSpaMgr(false)
  showMode(false)
end

function OnReady()
  zoneReady()
  -- The choice keeps what it showed when it last closed, the end of a way out too: it opens on its list.
  btnChoose:AddClickEvent(function()
    Close()
    local ui = vorda.CBGameUIManager.Instance()
    ui:OpenWindow("SpaChoosePanel")
    ui:GetPanel("SpaChoosePanel"):EnterSPaEnter()
  end)
  btnGel:AddClickEvent(function() vorda.CBGameUIManager.Instance():OpenWindow("ShowerGelPanel", false, false, nil) end)
  btnBathrobe:AddClickEvent(function() panel:GotoPanel("BathrobePanel", false) end)
  btnMilk:AddClickEvent(function()
    spa():EnterMilkSpaMgr(true)
    showMode(true)
  end)
  btnMilkDone:AddClickEvent(leaveMilk)
  btnMilkNo:AddClickEvent(function() find("SpaMilkRecovery"):SetActive(false) end)
  btnMilkOk:AddClickEvent(function() spa():SpaMilkRecoverySendRPC() end)
  -- Asked once a day: the answer holds until the game's day changes.
  btnMilkToday:AddClickEvent(function()
    vorda.UtilNorra.WritePlayerPrefs(MILK_PREFERENCE, vorda.PlayerResources.Instance():CurServerTime())
    spa():SpaMilkRecoverySendRPC()
  end)
end

--- The home base gives this window back when a bather's portrait closes: the choice that her way out was shown on
--- gives way to it, and the spa mode ends with the choice.
function OnShow()
  zoneShow()
  local ui = vorda.CBGameUIManager.Instance()
  if ui:GetPanel("SpaChoosePanel") then ui:CloseWindow("SpaChoosePanel") end
  showMode(spa():IsEnterSpaMilk())
  RefreshMilk()
end

function OnHide()
  if spa():IsEnterSpaMilk() then leaveMilk() end
end

-- Cleared away with the rest of the interface, it goes without a hide: it leaves the milk mode all the same.
OnDispose = OnHide
