-- The social screens from the hub: the mailbox, a mail read, its attachments taken, and the rest taken at once.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local store = vorda.PlayerResources.Instance()
local session = vorda.PlayerNetWork.Instance()
local MAIL_READ = vorda.ServerCSCmdsCodes.MAIL_READ
local WELCOME, STAMINA, NOTICE = 1, 2, 3
local function mail(id) return store.mailDic[id].data end
--- Whether a mail is read and the read mark answered: a reconnect's login brings the mark before the answer.
local function read(id) return mail(id).ReadFlag and not session:IsOpCodeUnAcked(MAIL_READ) end

game.tap("HonJinPanel/btnMail")
local box = game.wait_panel("MailPanel")
game.advance(1)
game.shot("mailbox")
-- The time it has left reads whole at the right of the card, in line with its title's end.
local expiry = game.find("MailPanel/detailInfo/txtRemainTime")
local expiry_box, title_box = game.bounds(expiry), game.bounds(game.find("MailPanel/detailInfo/txtTitle"))
local label = expiry:GetComponent("Text")
assert(game.text(expiry):match("^Expires in %d+ d %d+ h$"), game.text(expiry))
assert(label:GetAlignment() == vorda.Alignment.Right and math.abs(expiry_box[3] - title_box[3]) < 1e-3,
  "the time left ends where the title does")
assert(label:PreferredWidth() <= label:GetRectTransform():GetRect().width, "the time left fits its line")

-- The mails with items come first; the first is shown as the mailbox opens, and stays unread until it is tapped.
local function cell(index) return box.gridMail:GetItemList()[index] end
--- The row of a mail: a reconnect's login brings the mails anew, and the list sorts them again.
local function cell_of(id)
  for _, row in ipairs(box.gridMail:GetItemList()) do
    if row:HasData() and row:Data().data.MailID == id then return row end
  end
  error("no row of mail " .. id)
end
assert(cell(1):Data().data.MailID == WELCOME, "the welcome mail leads")
assert(cell(3):Data().data.MailID == NOTICE, "the mail without items comes last")
game.wait_for("MailPanel/detailInfo/btnReward")
game.advance(1)
-- Each listed mail's icon tells whether it is read and whether items wait in it.
local function icon(row) return row.imgIcon:GetSprite():Name() end
local function has_icon(row, name) return icon(row):match("[^/]*$") == name end
assert(has_icon(cell(1), "icon_mail_items") and has_icon(cell(3), "icon_mail"), icon(cell(1)) .. ", " .. icon(cell(3)))
-- A mail reads as the server wrote it.
assert(game.text("MailPanel/detailInfo/txtTitle") == mail(WELCOME).Title and cell(1).txtName:GetText() == mail(WELCOME).Title,
  "the title reads " .. game.text("MailPanel/detailInfo/txtTitle"))
assert(not mail(WELCOME).ReadFlag and not cell(1).imgRead:GetGameObject():IsActiveSelf(),
  "the first mail, shown as the mailbox opens, was read without a tap")
game.tap(cell(1).btn:Source())
game.wait(function() return read(WELCOME) end, "the tapped mail to be read")
game.wait(function() return cell(1).imgRead:GetGameObject():IsActiveSelf() end, "the first mail's cell to show it read")
game.wait_for("MailPanel/detailInfo/btnReward")

-- Taking one mail's items shows them, and the mail then shows them taken.
game.tap("MailPanel/detailInfo/btnReward")
game.wait_panel("RewardPanel")
game.shot("mail_reward")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
assert(mail(WELCOME).AttachmentFlag, "the welcome mail's items are taken")
game.wait_for("MailPanel/detailInfo/imgReceived")
game.shot("mail_taken")

-- While a mail's read mark is on its way the blocker holds the mailbox, and the next mail is tapped once it is answered.
game.server.stall(true)
game.tap(cell_of(STAMINA).btn:Source())
game.advance(0.1)
assert(session:IsOpCodeUnAcked(MAIL_READ), "the read mark on its way")
game.server.stall(false)
game.wait(function() return read(STAMINA) end, "the stamina read")
-- A mail without items shows neither the button nor the mark, and its text keeps links.
game.tap(cell_of(NOTICE).btn:Source())
game.wait(function() return read(NOTICE) end, "the notice read")
local function shown_read(id) return cell_of(id).imgRead:GetGameObject():IsActiveSelf() end
game.wait(function() return shown_read(STAMINA) and shown_read(NOTICE) end, "both cells to show their mails read")
game.advance(1)
local stamina, notice = cell_of(STAMINA), cell_of(NOTICE)
assert(has_icon(stamina, "icon_mail_open_items") and has_icon(notice, "icon_mail_open"), icon(stamina) .. ", " .. icon(notice))
assert(not game.find("MailPanel/detailInfo/btnReward") and not game.find("MailPanel/detailInfo/imgReceived"))
game.shot("mail_notice")

-- A tap on either link opens the notice on its address; the web view loads only the web page, never the script.
local body = game.find("MailPanel/detailInfo/btnContent")
local function link_point(index)
  local text, camera = body:GetComponent("Text"), vorda.CBGameUIManager.Instance():UICamera()
  local box = game.screen_bounds(body)
  for y = box[4] - 2, box[2], -3 do
    for x = box[1], box[3], 3 do
      if text:LinkAt({x, y}, camera) == index then return {x, y} end
    end
  end
  error("no link " .. index .. " in the mail's text")
end
game.tap(link_point(1))
game.wait_panel("NoticePanel")
assert(vorda.NoticePanel.m_NoticeUrl == "javascript:alert(1)", "the notice is opened on the script's address")
game.tap("NoticePanel/btnClose")
game.wait_gone("NoticePanel/btnClose")
game.tap(link_point(0))
game.wait_panel("NoticePanel")
local shown = vorda.NoticePanel.m_NoticeUrl
assert(shown:match("^http://127%.0%.0%.1:%d+/notice/festival$"), "the notice shows the stand-in's page of the mail's link, not " .. shown)
game.tap("NoticePanel/btnClose")
game.wait_gone("NoticePanel/btnClose")

-- Taking all asks first, and leaves the stamina unless the player asks for it too. One stamina short of the most, and
-- its return due as the stamina is taken: the heartbeat brings it back just before, and the reward screen shows the
-- mail's stamina alone, which the check of reward screens holds to what the account gained less what came back.
local STAMINA_ITEM = 4
local most = vorda.Journey.StoredAccount().Limits.MaxStamina
game.server.set_item_count(STAMINA_ITEM, most - 1)
-- The holdings noted before the count was set by hand are no mark for what play gained.
game.watch_gains(true)
game.wait(function() return store.StaminaTicketNextTime > 0 end, "the stamina's clock", 10)
game.tap("MailPanel/btnRewardAll")
game.wait_panel("DialogTogglePanel")
game.shot("mail_take_all")
game.tap("DialogTogglePanel/tglTips")
game.server.stall(true)
game.server.advance_clock(5 * 60)
game.advance(6)
game.tap("DialogTogglePanel/btnOk")
game.server.stall(false)
game.wait_panel("RewardPanel")
-- What the heartbeat may have brought back is no more than the stamina was short of the most, however old the mark: a
-- stamina given beyond the mail's and that one is still told, here one the stand-in is made to hold for a moment.
do
  local mark = game.holdings()
  mark.account[STAMINA_ITEM], mark.store[STAMINA_ITEM] = most - 1, most - 1
  mark.due[STAMINA_ITEM] = store:UpdateServerTime() - 60 * 60
  game.server.set_item_count(STAMINA_ITEM, most + 61)
  local agreed, failure = pcall(game.expect_shown_gains, mark)
  game.server.set_item_count(STAMINA_ITEM, most + 60)
  assert(not agreed and failure:find("stand-in's account gained 62", 1, true),
    agreed and "a stamina too many passed" or failure)
end
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
assert(mail(STAMINA).AttachmentFlag, "the stamina was taken with the toggle on")
assert(store:GetItemCount(STAMINA_ITEM) == most + 60, "the stamina that came back, then the mail's")

-- With nothing left to take, taking all only says so.
game.tap("MailPanel/btnRewardAll")
game.close_toast(vorda.I18n.Instance():__("ERR_MAIL_NO_ATTACHMENT"), "mail_nothing_left")
assert(not game.find("DialogTogglePanel/btnOk"))

-- Dragged past its end, the list springs back: a tap just under the last row as it comes back touches no row, and
-- shows the mail that it showed. Its row has come under the point by the time that a second tap would be tried there,
-- which then touches something else, and says nothing of the first.
game.tap(cell_of(WELCOME).btn:Source())
game.advance(0.5)
local row = game.screen_bounds(cell(3).btn:Source())
local under_row = {(row[1] + row[3]) / 2, row[2] + 8}
game.drag(under_row, {0, 200}, 12)
game.advance()
assert(game.screen_bounds(cell(3).btn:Source())[2] > under_row[2], "the last row springs back above the point")
assert(not game.expect_first_tap(under_row, "the point under the last row as it springs back"))
assert(box.mail.data.MailID == WELCOME, "a tap beside the rows keeps the mail shown")
game.tap(under_row)
game.wait(function() return box.mail.data.MailID == NOTICE end, "the row come back under the point to take a tap")

game.resize(2160, 1080)
game.advance(1)
game.shot("mailbox_wide")
game.resize()

-- A mail's title and text come from outside and may be of any length: at 32,767 characters the title reads on one
-- line, cut off at the edge of its frame in the list and over the mail, and the text scrolls within its own view.
local long = ("A word from outside, "):rep(1600):sub(1, 32767)
mail(NOTICE).Title, mail(NOTICE).Body = long, long
game.tap("MailPanel/btnBack")
game.wait_gone("MailPanel/btnBack")
game.tap("HonJinPanel/btnMail")
box = game.wait_panel("MailPanel")
game.tap(cell(3).btn:Source())
game.advance(1)
--- What a label shows of its words: as wide and as high as they are set, however far past its own rectangle, and cut
--- to the nearest frame above it that masks what lies outside.
local function shown_words(label)
  local box, text = game.bounds(label), label:GetComponent("Text")
  local size = label:GetComponent("RectTransform"):Size()
  local grow_x = math.max(0, text:PreferredWidth() - size.x) * (box[3] - box[1]) / size.x
  local grow_y = math.max(0, text:PreferredHeight() - size.y) * (box[4] - box[2]) / size.y
  local shown = {box[1] - grow_x, box[2] - grow_y, box[3] + grow_x, box[4] + grow_y}
  local above = label:GetTransform():Parent()
  while above and not above:GetGameObject():GetComponent("Mask") do above = above:Parent() end
  if not above then return shown end
  local frame = game.bounds(above:GetGameObject())
  return {math.max(shown[1], frame[1]), math.max(shown[2], frame[2]), math.min(shown[3], frame[3]),
    math.min(shown[4], frame[4])}
end
local card = game.bounds(game.find("MailPanel/detailInfo"))
for _, title in ipairs({{box.txtTitle, card}, {cell(3).txtName, game.bounds(cell(3).btn:Source())}}) do
  local label = title[1]:GetGameObject()
  assert(game.text(label) == long, "the whole title is set")
  assert(game.inside(shown_words(label), title[2]), "a long title shows within its card")
  assert(label:GetComponent("Text"):LineCount() == 1, "a long title reads on one line")
end
assert(game.inside(game.bounds(game.find("MailPanel/detailInfo/body")), card), "the text scrolls within the card")
game.shots("mail_of_32767_characters", "wide", "narrow")
game.tap("MailPanel/btnBack")
game.wait_gone("MailPanel/btnBack")

-- Friends, from the hub: two friends, one of whom has sent a gift.
local HAZEL, BRAMBLE, JUNIPER, SORREL = 900001, 900002, 900003, 900005
local codes = vorda.ServerCSCmdsCodes
game.tap("HonJinPanel/btnFriend")
local friends = game.wait_panel("FriendPanel")
game.advance(1)
game.shot("friends")
--- The page shown is marked on its button, and no other is: the coral face of a chosen side tab over the button,
--- with its name in white, as the other screens' chosen tabs are.
local function page_marked(shown)
  for _, page in ipairs({"btnFriend", "btnApplied", "btnFindFriend"}) do
    local button = "FriendPanel/buttons/" .. page
    local mark = game.find(button .. "/imgPageOn")
    local state = mark and " is marked" or " is not marked"
    assert((mark ~= nil) == (page == shown), page .. state .. " on the page of " .. shown)
    if mark then
      local face = mark:GetComponent("Image"):GetSprite():Name()
      assert(face == "button_coral", page .. "'s mark is " .. face)
      assert(game.inside(game.bounds(mark), game.bounds(game.find(button))), page .. "'s mark is its face")
      local name = mark:GetTransform():Child(0):GetGameObject():GetComponent("Text")
      local ink = name:GetColor()
      assert(name:GetText() ~= "" and ink.r == 1 and ink.g == 1 and ink.b == 1, page .. "'s chosen name reads in white")
    end
  end
end
page_marked("btnFriend")
local function cells()
  local shown = {}
  for _, cell in ipairs(friends.srvFriend:GetItemList()) do
    if cell:HasData() then shown[cell:Data().UID] = cell end
  end
  return shown
end
local function is_friend(uid) return store:IsFriend(uid) end
assert(cells()[HAZEL] and cells()[BRAMBLE], "both friends are listed")

-- Collecting Hazel's gift sends one back, even while the collecting is refused; hers then waits to be collected.
local coins = store:GetItemCount(21)
local ui = vorda.CBGameUIManager.Instance()
local function idle() game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the blocker to go") end
game.server.refuse(codes.FRIEND_GIFT_RECEIVE, vorda.ErrCode.ERR_INPUT_INVALID)
game.tap(cells()[HAZEL].btnReceiveSendCoin:Source())
game.close_toast(vorda.I18n.Instance():__("ERR_INPUT_INVALID"))
game.wait(function() return store:FindGiftData(HAZEL).GiftSend end, "the gift sent back")
assert(store:GetItemCount(21) == coins and store:FindGiftData(HAZEL).GiftReceive, "hers still waits")
game.server.refuse(codes.FRIEND_GIFT_RECEIVE, nil)
idle()
game.tap("FriendPanel/buttons/btnFriend")
game.advance(0.5)
game.tap(cells()[HAZEL].btnReceiveCoin:Source())
game.wait(function() return not store:FindGiftData(HAZEL).GiftReceive end, "her gift collected")
assert(store:GetItemCount(21) == coins + 5, "her coins")
idle()
game.shot("friend_gift")
game.tap(cells()[BRAMBLE].btnSendCoin:Source())
game.wait(function() return store:FindGiftData(BRAMBLE).GiftSend end, "Bramble's gift")
game.advance(1)

-- With no gift left, or at the day's limit with one waiting, "Collect all" is greyed as the page opens, and a tap on
-- it only says why; a gift waiting under the limit lights it again.
local net = vorda.PlayerNetWork.Instance()
local function collect_all_tint()
  game.tap("FriendPanel/buttons/btnFriend")
  game.advance(0.5)
  return game.find("FriendPanel/friendPart/giftPart/btnReceiveAll"):GetComponent("Image"):GetColor()
end
local limit = vorda.GlobalDesignConfig.FriendGiftReceiveLimit
local received = store.ReceivedFriendPoint
for _, case in ipairs({{false, received, "NoReceiveFriendCoin"}, {true, limit, "DailyFriendCoinMax"}}) do
  store:FindGiftData(BRAMBLE).GiftReceive, store.ReceivedFriendPoint = case[1], case[2]
  assert(collect_all_tint().r < 1, case[3] .. ": collect all is lit")
  game.tap("FriendPanel/friendPart/giftPart/btnReceiveAll")
  local tip = game.floating_tip()
  assert(tip == vorda.I18n.Instance():__(case[3]), case[3] .. ": " .. tip)
  game.advance(0.4)
  game.shot("friend_collect_all_" .. case[3])
  assert(not net:IsOpCodeUnAcked(codes.FRIEND_GIFT_RECEIVE_ALL), case[3] .. ": gifts were asked for")
end
store:FindGiftData(BRAMBLE).GiftReceive, store.ReceivedFriendPoint = true, received
assert(collect_all_tint().r == 1, "a gift waits, and collect all is grey")
-- The rest goes on with her gift taken, and the buttons drawn for it.
store:FindGiftData(BRAMBLE).GiftReceive = false
collect_all_tint()

-- A refused gift closes the blocker all the same.
game.server.refuse(codes.FRIEND_GIFT_SEND_ALL, vorda.ErrCode.ERR_INPUT_INVALID)
store:FindGiftData(BRAMBLE).GiftSend = false
game.tap("FriendPanel/friendPart/giftPart/btnSendAll")
game.close_toast(vorda.I18n.Instance():__("ERR_INPUT_INVALID"))
game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the blocker to go after a refusal")
game.server.refuse(codes.FRIEND_GIFT_SEND_ALL, nil)
store:FindGiftData(BRAMBLE).GiftSend = true

-- A search for an id that nobody has toasts "no result"; one by id finds Juniper, whose sign reads as words.
game.tap("FriendPanel/buttons/btnFindFriend")
game.advance(0.5)
page_marked("btnFindFriend")
game.type("FriendPanel/findPart/inputID", "12345")
game.tap("FriendPanel/findPart/btnSearch")
game.close_toast("no result", "friend_search_none")
idle()
game.tap("FriendPanel/findPart/inputID")
for _ = 1, 5 do game.key("Backspace") end
game.type("FriendPanel/findPart/inputID", tostring(JUNIPER))
game.tap("FriendPanel/findPart/btnSearch")
game.wait(function() return cells()[JUNIPER] end, "the player found")
idle()
local sign = game.text(cells()[JUNIPER].txtSign:GetGameObject())
assert(sign == "Red lanterns, every one of them." and not sign:find("<"), "her sign reads " .. sign)
-- She has no gift record, and a found player's cell shows no coins.
assert(not cells()[JUNIPER].transFriend:GetGameObject():IsActiveInHierarchy(), "the coins of the cell's last friend")
game.shot("friend_search")

-- Her card, and an application from it.
game.tap(cells()[JUNIPER].btn:Source())
game.wait_for("FriendPanel/transDetail")
idle()
game.advance(1)
game.shot("friend_card")
-- Her guard heroine's portrait stands whole in the card's column, cut by none of its edges.
local column = game.find("FriendPanel/transDetail/detailCard/artFrame")
local place = game.find("FriendPanel/transDetail/detailCard/imgArtist"):GetTransform()
local portrait = place:Child(place:ChildCount() - 1):GetGameObject():GetComponent("SkeletonGraphic")
local drawn = portrait:WorldBounds()
assert(game.inside({drawn.x, drawn.y, drawn.x + drawn.width, drawn.y + drawn.height}, game.bounds(column)),
  "her card's portrait is cut by its edges")
assert(game.text("FriendPanel/transDetail/detailCard/txtTopPVPLevel") == "Two", "her best arena grade, in words")
-- The back key leaves her card, and then the application over it, each by its own way out, and not the screen; the
-- card and the dialogs over it have no close mark of their own.
local function no_close_mark(path) assert(not game.find(path .. "/btnClose"), path .. " shows a close mark") end
no_close_mark("FriendPanel/transDetail/detailCard")
game.key("Escape")
game.wait_gone("FriendPanel/transDetail")
assert(ui:GetPanel("FriendPanel"), "the friends stay")
game.tap(cells()[JUNIPER].btn:Source())
game.wait_for("FriendPanel/transDetail")
game.tap("FriendPanel/transDetail/detailCard/btnAddFriend")
game.wait_for("FriendPanel/transApply")
no_close_mark("FriendPanel/transApply/applyDialog")
game.key("Escape")
game.wait_gone("FriendPanel/transApply")
assert(game.find("FriendPanel/transDetail"), "her card stays")
game.tap("FriendPanel/transDetail/detailCard/btnAddFriend")
game.wait_for("FriendPanel/transApply")
game.tap("FriendPanel/transApply/applyDialog/btnApplyEnsure")
game.close_toast(vorda.I18n.Instance():__("FriendApplySuccess"))
idle()
game.tap({60, 60})
game.wait_gone("FriendPanel/transDetail")
-- Once the server has taken the application, the Find page shows the recommendations again, and not her.
assert(not cells()[JUNIPER], "she is still on the Find page after the application")
game.shot("friend_applied")

-- An application: a refused accept changes nothing, and an accepted one makes a friend.
game.tap("FriendPanel/buttons/btnApplied")
game.advance(0.5)
page_marked("btnApplied")
game.shot("friend_requests")
-- Turning every request away, and back again, leaves the tab's mark as the screen drew it as it opened.
for _ = 1, 2 do
  game.tap("FriendPanel/AppliedPart/TogRejectApplied")
  game.advance(0.5)
  game.expect_marks_to_match_store()
  assert(game.find("FriendPanel/buttons/btnApplied/imgAppliedRed"), "the requests' mark stays until the tab is drawn again")
end
game.server.refuse(codes.FRIEND_INVITE_ACCEPT, vorda.ErrCode.ERR_INPUT_INVALID)
game.tap(cells()[SORREL].btnAgree:Source())
game.close_toast(vorda.I18n.Instance():__("ERR_INPUT_INVALID"))
assert(cells()[SORREL] and not is_friend(SORREL), "still asking")
game.server.refuse(codes.FRIEND_INVITE_ACCEPT, nil)
game.tap(cells()[SORREL].btnAgree:Source())
game.wait(function() return is_friend(SORREL) end, "the new friend")
idle()
game.advance(0.5)
assert(not cells()[SORREL], "the request has gone")

-- Two friends removed at once: a refusal keeps both, with their ticks; taken, both leave, here and on the server.
game.tap("FriendPanel/buttons/btnFriend")
game.advance(0.5)
game.tap("FriendPanel/friendPart/btnDelete")
game.tap(cells()[BRAMBLE].TogDel:GetGameObject())
game.tap(cells()[SORREL].TogDel:GetGameObject())
game.shot("friend_delete")
game.server.refuse(codes.FRIEND_REMOVE_ALL, vorda.ErrCode.ERR_INPUT_INVALID)
game.tap("FriendPanel/friendPart/deletePart/btnDeleteEnsure")
game.wait_for("FriendPanel/deleteConfirm")
no_close_mark("FriendPanel/deleteConfirm/confirmDialog")
game.key("Escape")
game.wait_gone("FriendPanel/deleteConfirm")
game.tap("FriendPanel/friendPart/deletePart/btnDeleteEnsure")
game.wait_for("FriendPanel/deleteConfirm")
game.tap("FriendPanel/deleteConfirm/confirmDialog/btnDeleteConfirmEnsure")
game.close_toast(vorda.I18n.Instance():__("ERR_INPUT_INVALID"))
idle()
assert(is_friend(BRAMBLE) and is_friend(SORREL) and cells()[BRAMBLE] and cells()[SORREL], "a refusal removes nobody")
game.server.refuse(codes.FRIEND_REMOVE_ALL, nil)
game.tap("FriendPanel/friendPart/btnDelete")
assert(cells()[BRAMBLE].TogDel:IsOn() and cells()[SORREL].TogDel:IsOn(), "the ticks stay")
game.tap("FriendPanel/friendPart/deletePart/btnDeleteEnsure")
game.wait_for("FriendPanel/deleteConfirm")
game.tap("FriendPanel/deleteConfirm/confirmDialog/btnDeleteConfirmEnsure")
game.wait(function() return not is_friend(BRAMBLE) and not is_friend(SORREL) end, "both removed")
game.advance(0.5)
assert(is_friend(HAZEL) and cells()[HAZEL] and not cells()[BRAMBLE], "Hazel stays")
game.expect_store_to_match_account()
game.resize(2160, 1080)
game.advance(0.5)
game.shot("friends_wide")
game.resize()
-- Words typed into the search field, the back arrow leaves at its tap.
game.tap("FriendPanel/buttons/btnFindFriend")
game.advance(0.5)
game.type("FriendPanel/findPart/inputID", "12345")
game.tap("FriendPanel/btnBack")
game.wait_gone("FriendPanel")

-- The profile card, from the player's plate on the hub.
local YUNA_HEAD = 2
game.tap("HonJinPanel/animatorEvent/TL/player/btnPlayer")
local record = game.wait_panel("RecordPanel")
game.advance(2)
game.shot("record")
assert(game.text("RecordPanel/player/txtPlayerName") == store:PlayerName())
--- Fails unless she stands at her place beside the card, whole at the left and clear of the card, her sword too, and
--- clear of the title.
local function stands_clear(where)
  local painting = vorda.PaintingMgr.Instance()
  local at = painting.bodyWrapTrans:LocalPosition().x
  assert(math.abs(at + 3.42) < 1e-4, where .. ": she stands at " .. at)
  local figure = game.figure_on_screen(painting.bodyWrapTrans)
  assert(figure and not game.overlap(figure, game.screen_bounds("RecordPanel/player")),
         where .. ": her portrait touches the card")
  assert(not game.overlap(figure, game.screen_bounds("RecordPanel/_txt_record_title")), where .. ": she hides the title")
  assert(figure[1] >= 0, where .. ": her portrait is cut at the left, at " .. figure[1])
end
stands_clear("1334x750")
-- Her portrait stands just over the window, its backdrop and bar, and under its back button, title and card, and
-- under the editors when they open.
local portrait = vorda.PaintingMgr.Instance():SortingOrder()
local function over_portrait(path) return game.drawing_order(path) > portrait end
assert(portrait == game.drawing_order("RecordPanel") + 1, "her portrait is drawn at " .. portrait)
for _, path in ipairs({"RecordPanel/_backdrop", "RecordPanel/_bar"}) do
  assert(not over_portrait(path), path .. " covers her portrait")
end
for _, path in ipairs({"RecordPanel/_txt_record_title", "RecordPanel/btnBack", "RecordPanel/player"}) do
  assert(over_portrait(path), path .. " is drawn under her portrait")
end
assert(game.text("RecordPanel/player/txtSignature") == "The kettle is always on.")
-- Her counters are those of the account: the battles behind her and the heroines she holds.
local counts = vorda.Journey.StoredAccount().Statistics
for field, shown in pairs({TotalPve = "txtTotalPVE", TotalPvp = "txtTotalPVP", TotalCard = "txtTotalCard",
                           DistinctCard = "txtDistinctCard"}) do
  assert(counts[field] > 0, field .. " is none")
  assert(game.text("RecordPanel/" .. shown) == tostring(counts[field]), shown .. ": " .. game.text("RecordPanel/" .. shown))
end
-- The first counts the kinds of card among hers, which two cards of one heroine make two, and its caption says so.
local kinds_caption = game.text("RecordPanel/player/counters/rowDistinct/_txt_friend_collection")
assert(kinds_caption:lower():find("card") and not kinds_caption:lower():find("heroine"),
       "the count of kinds of card reads " .. kinds_caption)

-- A refused sign leaves the editor open and the sign as it was; a taken one shows.
game.tap("RecordPanel/player/btnChangeSign")
game.wait_for("RecordPanel/changeSign")
assert(over_portrait("RecordPanel/changeSign/signDialog"), "the sign's editor is drawn under her portrait")
-- The back key leaves the sign's editor, and the name's, by their close buttons, and not her record.
game.key("Escape")
game.wait_gone("RecordPanel/changeSign")
game.tap("RecordPanel/player/btnChangeName")
game.wait_for("RecordPanel/changename")
-- The name's field asks for one in the words its template gives it.
assert(game.text("RecordPanel/changename/nameDialog/inputName/_area/_hint/_txt_record_name_hint") ==
       vorda.I18n.Instance():__("_txt_record_name_hint"), "the name's field has no hint of its template's")
game.shot("record_rename")
game.key("Escape")
game.wait_gone("RecordPanel/changename")
assert(ui:GetPanel("RecordPanel"), "her record stays")
-- A rename refused for want of its cost names the thing that the editor shows as the cost.
local rename_cost = vorda.ItemConfig._():GetData(vorda.GlobalDesignConfig.ChangeNameCostItem()):Name()
local too_few = vorda.I18n.Instance():__("EnmptySealNotEnough")
assert(too_few:lower():find(rename_cost:lower(), 1, true), "a rename without its cost reads " .. too_few .. " where it costs "
       .. rename_cost)
-- Her first new name is free; the next costs what the editor shows, and the stand-in takes just that.
local design = vorda.GlobalDesignConfig
local function rename(name)
  game.tap("RecordPanel/player/btnChangeName")
  game.wait_for("RecordPanel/changename")
  game.tap("RecordPanel/changename/nameDialog/inputName")
  for _ = 1, 24 do game.key("Backspace") end
  game.type("RecordPanel/changename/nameDialog/inputName", name)
  game.tap("RecordPanel/changename/nameDialog/btnNameEnsure")
  game.wait(function() return store:PlayerName() == name end, "the name " .. name)
  game.wait_gone("RecordPanel/changename")
end
local first_name = store:PlayerName()
assert(store:RenameCount() < design.FreeRenameCount(), "a free name is left")
-- The name goes and stays as typed, the spaces around it too, which do not count towards its length.
rename(" Lantern Host ")
assert(game.text("RecordPanel/player/txtPlayerName") == " Lantern Host ", "the card shows " .. game.text("RecordPanel/player/txtPlayerName"))
game.expect_store_to_match_account()
game.tap("RecordPanel/player/btnChangeName")
game.wait_for("RecordPanel/changename")
local held = store:GetItemCount(design.ChangeNameCostItem())
assert(game.text("RecordPanel/changename/nameDialog/btnItem/txtNameCostNum") == held .. "/" .. design.ChangeNameCostNum(),
  "the cost reads " .. game.text("RecordPanel/changename/nameDialog/btnItem/txtNameCostNum"))
game.shot("rename_cost")
game.key("Escape")
game.wait_gone("RecordPanel/changename")
rename(first_name)
assert(store:GetItemCount(design.ChangeNameCostItem()) == held - design.ChangeNameCostNum(), string.format(
  "a paid name took %d of %s where its editor showed %d", held - store:GetItemCount(design.ChangeNameCostItem()),
  rename_cost, design.ChangeNameCostNum()))
game.expect_store_to_match_account()
game.tap("RecordPanel/player/btnChangeSign")
game.wait_for("RecordPanel/changeSign")
game.server.refuse(codes.USER_SIGN_CHANGE, vorda.ErrCode.ERR_INPUT_INVALID)
game.tap("RecordPanel/changeSign/signDialog/inputSignature")
for _ = 1, #store.Sign do game.key("Backspace") end
game.type("RecordPanel/changeSign/signDialog/inputSignature", "Tea and lanterns")
game.tap("RecordPanel/changeSign/signDialog/btnSignEnsure")
game.close_toast(vorda.I18n.Instance():__("ERR_INPUT_INVALID"))
assert(game.find("RecordPanel/changeSign") and store.Sign == "The kettle is always on.", "nothing changed")
game.server.refuse(codes.USER_SIGN_CHANGE, nil)
game.tap("RecordPanel/changeSign/signDialog/btnSignEnsure")
game.wait_gone("RecordPanel/changeSign")
assert(store.Sign == "Tea and lanterns" and game.text("RecordPanel/player/txtSignature") == "Tea and lanterns")
-- A sign of three lines ends in an ellipsis in its box of two, above the arena's heading.
local long_sign = "WANDERERS WELCOME! Warm miso, woven quilts, wide mountain views and a worried innkeeper who watches the road, MOSTLY!!"
assert(#long_sign == 118)
game.tap("RecordPanel/player/btnChangeSign")
game.wait_for("RecordPanel/changeSign")
game.tap("RecordPanel/changeSign/signDialog/inputSignature")
for _ = 1, #store.Sign do game.key("Backspace") end
game.type("RecordPanel/changeSign/signDialog/inputSignature", long_sign)
game.tap("RecordPanel/changeSign/signDialog/btnSignEnsure")
game.wait_gone("RecordPanel/changeSign")
assert(store.Sign == long_sign, store.Sign)
game.advance(0.5)
game.shot("record_long_sign")
local sign_label = game.find("RecordPanel/player/txtSignature"):GetComponent("Text")
local sign_box = sign_label:GetRectTransform():Size().y
assert(sign_label:RenderedSize().y <= sign_box, "the sign runs " .. sign_label:RenderedSize().y .. " high in " .. sign_box)
assert(not game.overlap(game.bounds(sign_label:GetGameObject()), game.bounds(game.find("RecordPanel/player/_txt_record_arena"))),
       "the sign's box reaches the arena's heading")

-- The head chooser opens on the frames; on the heads, Yuna's is worn.
game.tap("RecordPanel/player/headSlot/btnChangeHead")
-- It opens inside her record, which stays the screen on top.
game.wait_for("RecordPanel/changehead")
assert(ui:TopPanel():PanelName() == "RecordPanel", "the chooser is a screen of its own")
local chooser = record.changehead
game.advance(0.5)
game.shot("head_frames")
local function head_cell(id)
  for index = 0, 20 do
    local cell = chooser.gridHead:GetItem(index)
    if cell and cell:HasData() and cell:Data().id == id then return cell end
  end
end
assert(head_cell(store.IconBorder).select:GetGameObject():IsActiveSelf(), "the frame worn is marked")
game.tap("RecordPanel/changehead/chooser/btnGroup/tabHeads")
game.advance(0.5)
assert(head_cell(store.IconID).select:GetGameObject():IsActiveSelf(), "the head worn is marked")
game.tap(head_cell(YUNA_HEAD).btnIcon:Source())
game.shot("head_chosen")
game.tap("RecordPanel/changehead/chooser/preview/btnEnsureHead")
game.wait(function() return store.IconID == YUNA_HEAD end, "the new head")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("head_chooser_wide")
game.resize()
-- The back key leaves the chooser by its close button, and not her record.
game.key("Escape")
game.wait_gone("RecordPanel/changehead")
assert(ui:GetPanel("RecordPanel") and game.find("RecordPanel/player"), "her record stays")
game.expect_store_to_match_account()
game.resize(2160, 1080)
game.advance(0.5)
game.shot("record_wide")
stands_clear("2160x1080")
game.resize()
game.tap("RecordPanel/btnBack")
game.wait_panel("HonJinPanel")
-- A narrower screen shows her smaller with the interface, and she still stands whole.
game.resize(1024, 768)
game.tap("HonJinPanel/animatorEvent/TL/player/btnPlayer")
game.wait_panel("RecordPanel")
game.advance(2)
game.shot("record_narrow")
stands_clear("1024x768")
game.tap("RecordPanel/btnBack")
game.wait_panel("HonJinPanel")
game.resize()

-- Started again the same day, the game knows that she has taken Hazel's gift today, as the stand-in counts it.
game.restart()
game.log_in("veteran")
game.wait(function() return vorda.PlayerResources.Instance().ReceivedFriendPoint == 1 end, "the day's gifts taken")

-- A month on, her letters have run out: the empty mailbox shows its empty list, and no letter.
game.server.advance_clock(31 * 24 * 3600)
game.restart()
game.log_in("veteran")
game.go_home()
game.close_greetings()
game.tap("HonJinPanel/btnMail")
game.wait_panel("MailPanel")
game.advance(0.5)
assert(game.find("MailPanel/gridMail"):GetComponent("GridList"):DataCount() == 0, "letters listed")
assert(not game.find("MailPanel/noMail"), "a note over the empty mailbox")
assert(not game.find("MailPanel/detailInfo"), "no letter is shown")
game.shots("mailbox_empty", "wide", "narrow")
game.tap("MailPanel/btnBack")
game.wait_gone("MailPanel")
