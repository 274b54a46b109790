-- What the story review asks of the scripts: its set-up, which gives it its way back and its home-base tab, and
-- the view of that tab.
local StoryReviewLua = {}

-- The inn's own stories make up one chapter.
local HOME_CHAPTER = 1

function StoryReviewLua.onReady(hub)
  local back = hub:GetRectTransform():Find("btnBack")
  if back then
    back:GetGameObject():GetComponent("Button").onClick:Add(function() hub:onBack() end)
  end
  if vorda.HonjinStoryChapterConfig._():GetData(HOME_CHAPTER) then
    hub.btnHonjin:Source():SetActive(true)
    hub.btnHonjin:AddClickEvent(function() hub:OpenHonjinStory() end)
  end
end

-- The home-base tab lists the inn's stories in the memories, each with the head of the heroine it belongs to.
function StoryReviewLua.show(hub)
  local memories = vorda.CBGameUIManager.Instance():OpenWindow("MemoriesPanel")
  if memories then memories:SetStoryInfo(vorda.StoryClass.StoryClass_Honjin, HOME_CHAPTER, 0) end
end

return StoryReviewLua
