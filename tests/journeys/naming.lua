-- A new player names herself in the middle of the opening story: the length is checked before anything is sent, a
-- refused name leaves the screen open, and a stored one lets the story go on.
local game = require("journey")
game.log_in("newcomer")

local ui = vorda.CBGameUIManager.Instance()
local store = vorda.PlayerResources.Instance()
local RENAME = vorda.ServerCSCmdsCodes.RENAME
assert(store:NeedName(), store:PlayerName())

local ended = false
vorda.CStoryModel.Instance():CreateAVGStory(vorda.StoryClass.StoryClass_None, "main/10003", function() ended = true end)
game.wait_panel("StoryPanel")
local function line() return game.find("StoryPanel/talking") and game.text("StoryPanel/talking") or "" end
local guest_book_shot = false
game.wait(function()
  if ui:GetPanel("NamePanel") then return true end
  if not guest_book_shot and line():find("guest book") then
    game.advance(0.2)
    game.shot("mio_sparkle")
    guest_book_shot = true
    -- A skip stops at the naming: a player who skips is named all the same.
    game.tap("StoryPanel/btnSkip")
    game.wait_panel("DialogPanelStory")
    game.tap("DialogPanelStory/btnOk")
    game.wait_panel("NamePanel")
    return true
  end
  if game.find("StoryPanel/anyClickTalk") then game.tap("StoryPanel/anyClickTalk") end
  game.advance(0.3)
end, "the naming screen", 60)
local panel = game.wait_panel("NamePanel")
game.advance(0.5)
game.shot("naming")
-- The prompt shows in the empty field, and is no part of what she types.
assert(panel.inputName:Value() == "", panel.inputName:Value())
assert(game.text("NamePanel/inputName/_hint") == "Type a name", game.text("NamePanel/inputName/_hint"))

local function send(name)
  panel.inputName:SetValue("")
  game.type("NamePanel/inputName", name)
  game.tap("NamePanel/btnOK")
end

-- Spaces alone are no name; thirteen letters are one too many; neither is sent.
send("   ")
-- The toast leaves the name box in sight, title and all.
game.wait_panel("TipsToolPanel")
local toast = game.find("TipsToolPanel/bg"):GetTransform():WorldCorners()
local box = game.find("NamePanel/nameframe"):GetTransform():WorldCorners()
assert(toast[2].y < box[1].y, "the toast covers the name box")
game.shot("naming_toast")
-- A tap on the name field under the toast only puts the toast away: the keys that follow go nowhere.
assert(game.text("TipsToolPanel/message") == "Please type a name.", game.text("TipsToolPanel/message"))
local field = game.screen_bounds("NamePanel/inputName")
panel.inputName:SetValue("")
game.type({(field[1] + field[3]) / 2, (field[2] + field[4]) / 2}, "Lantern")
game.wait(function() return not ui:GetPanel("TipsToolPanel") end, "the toast to go")
assert(panel.inputName:Value() == "", "the tap that put the toast away also chose the field: " .. panel.inputName:Value())
send("Lanternkeeper")
assert(not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(RENAME))
game.close_toast("That name is too long.")

-- A drawn name fills the field.
game.tap("NamePanel/btnRandom")
assert(panel.inputName:Value() ~= "")
game.shot("naming_drawn")

-- The server's refusal says why, and the screen stays for another try.
game.server.refuse(RENAME, vorda.ErrCode.ERR_NAME_ALREADY_EXIST)
send("Hana")
game.wait(function() return not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(RENAME) end, "the refusal")
game.advance(0.5)
game.shot("naming_refused")
game.close_toast("That name is taken.")
assert(ui:GetPanel("NamePanel") and store:NeedName())
game.server.refuse(RENAME, nil)

-- Spaces around a name do not count, but go with it; once it is stored the screen goes and the story goes on.
send(" Hana ")
game.wait(function() return not ui:GetPanel("NamePanel") end, "the naming screen to close")
assert(store:PlayerName() == " Hana " and not store:NeedName(), store:PlayerName())
-- Her first name is no rename: the profile's free renames are all still hers.
assert(store:RenameCount() == 0, "her first name counted as rename " .. store:RenameCount())
game.wait(function() return line():find("Three of us") end, "the story after the naming")
game.shot("naming_done")
-- The naming leaves the story's parts hidden, its own buttons too, until a step shows what it needs.
assert(not game.find("StoryPanel/menuTrans/btnSkip"), "the skip button after the naming")

-- The story ends on Yuna's first-show card. It takes no tap while it fades in and holds; the first tap after that
-- closes it, and the story ends.
game.wait(function()
  if game.find("StoryPanel/firstShow") then return true end
  if game.find("StoryPanel/anyClickTalk") then game.tap("StoryPanel/anyClickTalk") end
  game.advance(0.3)
end, "the first-show card", 30)
game.advance(1.2)
game.shot("first_show")
assert(game.text("StoryPanel/firstShow/cv/cvName") ~= "" and game.text("StoryPanel/firstShow/info/infoTxt_title") == "Profile")
-- Her painting stands on the screen's lower edge on a taller screen too, where its picture would end in a hard line
-- above it.
for _, screen in ipairs({{1024, 768}, {2160, 1080}}) do
  game.resize(screen[1], screen[2])
  game.advance()
  game.shot("first_show_" .. screen[1])
  local card = game.screen_bounds("StoryPanel/firstShow/cardImage")
  assert(card[2] <= 0.5, string.format("%dx%d: the painting ends %.0f above the lower edge", screen[1], screen[2], card[2]))
end
game.resize()
game.advance()
game.tap("StoryPanel/firstShow")
game.advance(1)
assert(game.find("StoryPanel/firstShow") and not ended, "a tap while the card holds closes it")
game.advance(2)
game.tap("StoryPanel/firstShow")
game.wait(function() return ended end, "the end of the story")
