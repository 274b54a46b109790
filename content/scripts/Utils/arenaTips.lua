-- The arena's reward tip: a tap on the rank emblem of the arena screen tells what the player's rank gives each season
-- and what the next rank's reward holds. The arena screen holds the tip; a tap anywhere closes it again.

--- For a button of the arena screen: its tap shows the reward tip of the player's rank.
function util.showsRankRewardsOnTap(object)
  local button = object and object:GetComponent("Button")
  if not button then return end
  button.onClick:Clear()
  button.onClick:Add(function()
    local arena = vorda.CBGameUIManager.Instance():GetPanel("PVPPanel")
    local tips = arena and arena.rewardTips
    if not tips then return end
    local rank = vorda.PVPRankConfig._():GetConfigByScore(vorda.PlayerResources.Instance().Score)
    tips:ShowReward(rank, function() tips:Hide() end)
    tips:Show()
  end)
end
