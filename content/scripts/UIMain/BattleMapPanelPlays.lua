-- The chapter map's further ways in, beside the far shore: the forge's weapon stages, the festival's stages and the
-- main story's stages; the story line of an open chapter, which its button slides in; and the way back, from the
-- stages to the chapters and from the chapters out. The map calls RefreshPlays each time it opens, so each button is
-- given its one action anew.

local FORGE_CHAPTER = 40001
-- The main story's chapters, which its story stages list again one under another.
local STORY_CHAPTERS = {10001, 10002}
-- A story chapter's row among the chapters has its number plus this.
local STORY_CHAPTER_OFFSET = 10000

local ways = {
  {button = "btnForge", open = function()
    vorda.PlayWeaponPanel.chapter = vorda.ChapterConfig._():GetData(FORGE_CHAPTER)
    vorda.CBGameUIManager.Instance():OpenWindow("PlayWeaponPanel", "BattleMapPanel", false, true)
  end},
  {button = "btnFestival", open = function()
    vorda.CBGameUIManager.Instance():OpenWindow("ActivityStagePanel", "BattleMapPanel", false, true)
  end},
  {button = "btnStories", open = function()
    local chapters = {}
    for _, id in ipairs(STORY_CHAPTERS) do chapters[#chapters + 1] = vorda.ChapterConfig._():GetData(id) end
    vorda.PlayStoryPanel.isHard = false
    vorda.PlayStoryPanel.chapterList = chapters
    vorda.CBGameUIManager.Instance():OpenWindow("PlayStoryPanel", "BattleMapPanel", false, true)
  end},
}

--- Fills the drawer with the open chapter's stories, and slides it in unless it is in already.
local function show_story_line(map)
  if not map.chapter then return end
  local drawer = map.storyDes
  map:InitStoryDes(map.chapter.config.id - STORY_CHAPTER_OFFSET)
  drawer:GetGameObject():SetActive(true)
  if drawer:AnchoredPosition().x == 0 then map:OnBackStory() end
end

local function bind(found, action)
  if not found then return end
  local button = found:GetComponent("Button")
  button.onClick:Clear()
  button.onClick:Add(action)
end

function RefreshPlays(map, entries)
  for _, way in ipairs(ways) do
    local entry = entries:Find(way.button)
    bind(entry and entry:GetGameObject(), way.open)
  end
  bind(map:Source():FindInTree("btnStoryLine"), function() show_story_line(map) end)
  bind(map:Source():FindInTree("btnBack"), function() map:onBack() end)
end
