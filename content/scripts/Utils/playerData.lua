-- What the scripts keep about the player until the next login, as the global `playerData`.

local PlayerData = {}
PlayerData.__index = PlayerData

function PlayerData:Clear()
  for key in pairs(self) do self[key] = nil end
end

return setmetatable({}, PlayerData)
