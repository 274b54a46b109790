-- The pushed commands and the acknowledgements that scripts handle in place of compiled code.

local Push, Request = vorda.ClientCmdsCodes, vorda.ServerCSCmdsCodes

-- A packet is lent for the call only: read it all here.
local pushHandlers = {
  [Push.HONJIN_TASK_DATA_NTF] = require("Utils/taskNotify").OnTaskData,
  [Push.BIRTHDAY_NTF] = function(packet)
    playerData.birthday = packet:GetInt()
    playerData.chargeLimit = packet:GetInt()
    playerData.chargeThisMonth = packet:GetInt()
  end,
}

local acknowledgementHandlers = {
  [Request.SEND_BIRTHDAY] = function(result)
    playerData.birthdayRefusal = result ~= 0 and vorda.LuaNet.ErrorCodeToName(result) or nil
  end,
  -- The weapon inheritance screen's request: the swapped weapons have come by push already.
  [Request.EQUIP_INHERIT] = function(result)
    if result ~= 0 then return vorda.TipsToolPanel.Show(vorda.LuaNet.ErrorCodeToName(result), -1) end
    vorda.WorldEvent.Dispatcher("Refresh_Weapon_View")
    vorda.CBGameUIManager.Instance():CloseWindow("WeaponInheritancePanel")
  end,
}

local function codesOf(handlers)
  local codes = {}
  for code in pairs(handlers) do codes[#codes + 1] = code end
  return codes
end

ReceiveOpCode = codesOf(pushHandlers)
LuaRPCOpCode = codesOf(acknowledgementHandlers)

function HandleRecieveOpCode(code, packet) pushHandlers[code](packet) end

function HandleLuaRPCOpCode(code, result) acknowledgementHandlers[code](result) end
