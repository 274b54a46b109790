-- What the story review asks of the scripts: its set-up, which gives it its way back, and the home-base tab.
local StoryReviewLua = {}

function StoryReviewLua.onReady(hub)
  local back = hub:GetRectTransform():Find("btnBack")
  if back then
    back:GetGameObject():GetComponent("Button").onClick:Add(function() hub:onBack() end)
  end
end

-- The home-base stories have no chapters yet, so the tab shows nothing of its own.
function StoryReviewLua.show(hub)
end

return StoryReviewLua
