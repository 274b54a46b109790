-- The social screens from the hub: the mailbox, a mail read, its attachments taken, and the rest taken at once.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local store = vorda.PlayerResources.Instance()
local WELCOME, STAMINA, NOTICE = 1, 2, 3
local function mail(id) return store.mailDic[id].data end

game.tap("HonJinPanel/btnMail")
local box = game.wait_panel("MailPanel")
game.advance(1)
game.shot("mailbox")

-- The mails with items come first; the first is shown, and reading it marks it read.
local function cell(index) return box.gridMail:GetItemList()[index] end
assert(cell(1):Data().data.MailID == WELCOME, "the welcome mail leads")
assert(cell(3):Data().data.MailID == NOTICE, "the mail without items comes last")
game.tap(cell(1).btn:Source())
game.wait(function() return mail(WELCOME).ReadFlag end, "the read mark")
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

-- A mail without items shows neither the button nor the mark, and its text keeps links.
game.tap(cell(3).btn:Source())
game.wait(function() return mail(NOTICE).ReadFlag end, "the notice read")
game.advance(1)
assert(not game.find("MailPanel/detailInfo/btnReward") and not game.find("MailPanel/detailInfo/imgReceived"))
game.shot("mail_notice")

-- Taking all asks first, and leaves the stamina unless the player asks for it too.
game.tap("MailPanel/btnRewardAll")
game.wait_panel("DialogTogglePanel")
game.shot("mail_take_all")
game.tap("DialogTogglePanel/tglTips")
game.tap("DialogTogglePanel/btnOk")
game.wait_panel("RewardPanel")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
assert(mail(STAMINA).AttachmentFlag, "the stamina was taken with the toggle on")

-- With nothing left to take, taking all only says so.
game.tap("MailPanel/btnRewardAll")
game.close_toast(vorda.ExtentionNorra.ToI18n("ERR_MAIL_NO_ATTACHMENT"), "mail_nothing_left")
assert(not game.find("DialogTogglePanel/btnOk"))

game.resize(2160, 1080)
game.advance(1)
game.shot("mailbox_wide")
game.tap("MailPanel/btnBack")
game.wait_gone("MailPanel/btnBack")
