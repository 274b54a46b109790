-- A weapon takes over the growth of another of its kind: the two swap their levels, experience, soul levels and
-- properties, so that nothing of either is lost. The weapon screens hand it the weapon through Setup.
layOut = 1401

btnBlank = vorda.CBBridgeButton()
btnClose = vorda.CBBridgeButton()
btnNext = vorda.CBBridgeButton()
btnInherit = vorda.CBBridgeButton()

-- The weapon that inherits, the others of its kind, and the one of them chosen.
local target
local partners = {}
local chosen = 1

local function find(path)
  return Source:GetTransform():Find(path)
end

local function text(path, value)
  find(path):GetGameObject():GetComponent("Text"):SetText(value)
end

local function showWeapon(side, weapon)
  vorda.UtilGame.CreateItem(find(side .. "/_slot/icon"), weapon.config.WeaponPrototypeId, 1, false, {weapon})
  text(side .. "/txtLevel", vorda.UtilGame.GetLvDes(weapon.Level))
  text(side .. "/txtSoul", vorda.I18n.Instance():__("_txt_inherit_soul") .. weapon.SoulLevel)
end

local function fresh()
  local source = partners[chosen]
  if not (target and source) then return Close() end
  showWeapon("dialog/target", target)
  showWeapon("dialog/source", source)
  btnNext:Source():SetActive(#partners > 1)
end

--- The weapon screens call it with the weapon that is to inherit.
function Setup(weapon)
  target = weapon
  partners = vorda.PlayerResources.Instance():GetInheritanceWeapons(weapon)
  chosen = 1
  fresh()
end

function OnReady()
  btnBlank:AddClickEvent(function() Close() end)
  btnClose:AddClickEvent(function() Close() end)
  btnNext:AddClickEvent(function()
    chosen = chosen % #partners + 1
    fresh()
  end)
  btnInherit:AddClickEvent(function()
    local source = partners[chosen]
    if not (target and source) then return end
    -- The answer is heard in Net/LuaOpCode, which closes this screen.
    local packet = vorda.LuaNet.GetPacket()
    packet:PutInt(target.InstanceID)
    packet:PutInt(source.InstanceID)
    packet:PutInt(0) -- no items spent
    vorda.LuaNet.SendRPC(vorda.ServerCSCmdsCodes.EQUIP_INHERIT, packet)
  end)
end
