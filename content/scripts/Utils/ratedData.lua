-- The age check of the shop's age-gated pages, as the global `ratedData`. The player tells her birth month once a login;
-- the server keeps it and sets her monthly spending limit by it.

local ratedData = {}

--- Opens the age check, unless the server already knows her birth month.
function ratedData.OpenBirthdayPanel()
  if playerData.birthday and playerData.birthday > 0 then return end
  vorda.CBGameUIManager.Instance():OpenWindow("RatedPanel", false)
end

--- Sends the birth month as the server takes it: yyyymmdd, from the first of the month.
function ratedData.SendBirthday(year, month)
  local packet = vorda.LuaNet.GetPacket()
  packet:PutInt(year * 10000 + month * 100 + 1)
  vorda.LuaNet.SendRPC(vorda.ServerCSCmdsCodes.SEND_BIRTHDAY, packet)
end

return ratedData
