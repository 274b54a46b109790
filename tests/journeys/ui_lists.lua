-- Each kind of list under a real finger, with tabs, a typewriter and a carousel.
local game = require("journey")
game.start_scripts()

local panel = vorda.CBGameUIManager.Instance():OpenWindow("SampleListsPanel")
local notes = panel.notes

local function marked_note()
  local mark = game.find("notes/mark")
  return mark and game.text(mark:Parent():FindChild("label"))
end

local function fling(list, distance, is_there)
  for _ = 1, 40 do
    if is_there() then return end
    game.drag(list, {0, distance}, 4)
    game.advance(1)
  end
  error("the list did not get there")
end

-- The panel scales in with its lists held, and 200 notes take only a few rows.
game.advance(0.1)
assert(not notes.gridView.scrollRect:IsEnabled())
game.advance(0.3)
assert(game.find("notes/Content"):GetTransform():ChildCount() == 1 + notes.gridView.cacheCount)
-- As many rows as the list's height shows, and one more to scroll in, on a screen of any shape.
local view = game.bounds(game.find("notes/Viewport"))
local first, second = game.bounds(game.find("notes/Content/item (0)")), game.bounds(game.find("notes/Content/item (1)"))
local shown = (view[4] - view[2]) / (first[4] - second[4])
assert(notes.gridView.cacheCount == math.ceil(shown - 1e-3) + 1, "the notes cache " .. notes.gridView.cacheCount .. " rows")
assert(marked_note() == "Note 3")

-- The note is typed at 20 characters a second, until it is cut short.
local body = game.find("writer"):GetComponent("Text")
game.advance(0.6)
assert(math.abs(body:MaxVisibleCharacters() - 20) <= 1)
game.shot("notes_typing")
panel.writer:Stop(true)
assert(body:MaxVisibleCharacters() == body:CharacterCount())

-- The selection outlasts a trip to the end and back, and passes on when its note goes.
fling("notes", 280, function() return notes:GetItem(199) end)
assert(not marked_note())
game.shot("notes_end")
fling("notes", -280, function() return notes:GetItem(0) end)
game.advance(1)
assert(marked_note() == "Note 3")
game.tap("btnRemove")
assert(marked_note() == "Note 4" and notes.selectedIndex == 3)
game.tap(notes:GetItem(5):Source())
assert(marked_note() == "Note 6")

-- A locked tab stays unselected.
game.tap("tabCellar")
assert(panel.tabs.selected == 0 and game.find("tabNotes/_on") and not game.find("tabCellar/_on"))

-- A picker comes to rest on a shelf, which fills the bag.
game.tap("tabBag")
game.drag("shelves", {-350, 0}, 60)
game.advance(1)
local shelf = panel.shelves.selectedIndex
assert(shelf >= 2 and game.find("shelves/Content"):GetTransform():AnchoredPosition().x == -168 * shelf)
game.tap(panel.bag:GetItem(14):Source())
assert(panel.bag.selectedData == "14")
game.shot("bag")
fling("bag", 200, function() return panel.bag:GetItem(99 + shelf) end)
game.shot("bag_end")

-- A tapped errand unfolds, and pushes the next one down.
game.tap("tabErrands")
local errands = panel.errands.gridView
game.tap(errands:GetItem(1):GetGameObject())
assert(game.find("errands/details") and errands:GetItem(2):AnchoredPosition().y == -320)
game.shot("errands")
game.tap(errands:GetItem(1):GetGameObject())
assert(not game.find("errands/details") and errands:GetItem(2):AnchoredPosition().y == -200)

-- Six cells show forty rooms.
game.tap("tabGuests")
local rooms = panel.rooms:GetTransform()
fling("loop", 280, function() return rooms:Size().y > 8000 end)
assert(rooms:ChildCount() == 6)

-- The carousel snaps back from less than half a step, and goes on from half of one.
game.drag("carousel", {-196, 0})
game.advance(0.5)
assert(panel.carousel.headNodeOffset == 0 and not game.find("HeroTalkSmallPanel"))
game.drag("carousel", {-200, 0})
game.advance(1.2)
assert(panel.carousel.headNodeOffset == 1)

-- The new guest says a line, which fades by itself.
local bubble = game.find("HeroTalkSmallPanel"):GetComponent("CanvasGroup")
assert(bubble.alpha == 1)
game.shot("guests")
-- The whole line shows, on the narrowest screen too.
local function span(object)
  local corners = object:GetTransform():WorldCorners()
  return corners[1].x, corners[3].x
end
local lineLeft, lineRight = span(game.find("HeroTalkSmallPanel/bg"))
local pageLeft, pageRight = span(game.find("SampleListsPanel"))
assert(lineLeft >= pageLeft and lineRight <= pageRight, "the guest's line runs off the screen")
game.wait(function() return bubble.alpha == 0 end, "the bubble to fade")
game.shot("guests_quiet")

-- Scripts can fill a list of a named type, and pass it where the game takes a list.
local shown = vorda.CListInt()
shown:Add(0)
local pages = panel.pages:GetTransform()
for page = 0, pages:ChildCount() - 1 do pages:Child(page):GetGameObject():SetActive(page == shown[1]) end
local items = vorda.UtilGame.ParseItem(shown)
assert(#items == 1 and items[1].ItemID == 0, "the list as the game reads it")
assert(game.find("notesPage") and not game.find("guestsPage"))
