-- The home tasks' progress, for the hub's banner. A task's count mostly moves in battle, far from the hub, so every
-- move waits in the hub's queue until the banner, which the hub opens whenever it shows, takes it.

local TaskNotify = {}

local PROGRESS = "honjin_task_progress"

local function queue(event)
  vorda.HonJinGod.Instance():PushNotify(event.IntBody)
end

--- Listens until the return to the login, which drops every listener. Listening twice still queues each move once.
function TaskNotify.Listen()
  vorda.WorldEvent.UnRegisterEvent(PROGRESS, queue)
  vorda.WorldEvent.RegisterEvent(PROGRESS, queue)
end

return TaskNotify
