-- What a story's conditional branch asks: whether a condition holds for a heroine.
--   "owned"      the player has her
--   "favor:N"    her favor level is N or more
--   "night"      it is night in the home base
local condition = {}

function condition.CheckCondition(heroID, text)
  local player = vorda.PlayerResources.Instance()
  local hero = player:GetHero(heroID)
  if text == "owned" then return hero ~= nil end
  if text == "night" then return player:isNight() end
  local level = text:match("^favor:(%d+)$")
  if level then return hero ~= nil and hero.FavorLevel >= tonumber(level) end
  return false
end

return condition
