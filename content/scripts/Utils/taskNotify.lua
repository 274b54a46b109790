-- The home tasks' progress, for the hub's banner. The scripts take the push of a task's record: a count that moves
-- queues the task in the hub, whose banner, which the hub opens whenever it shows, takes it. A task's count mostly
-- moves in battle, far from the hub, so every move waits in the queue until then.

local TaskNotify = {}

--- The count that the store holds of the task; 0 for a task that it does not hold.
local function heldCount(taskID)
  local cell = vorda.RedAlert._().dicTaskData[taskID]
  return cell and cell.data and cell.data.TaskProcessData.Param or 0
end

--- Reads the push of one task's record, in its order on the wire, and hands it to the store. Taking a task or
--- claiming it leaves its count alone; only progress is announced.
function TaskNotify.OnTaskData(packet)
  local task = {
    TaskID = packet:GetInt(),
    TaskState = packet:GetShort(),
    TaskStartTime = packet:GetLong(),
    TaskFinishID = packet:GetInt(),
    TaskProcessData = {Param = packet:GetInt()},
    TaskFinishData = {Param = packet:GetInt()},
  }
  local moved = task.TaskProcessData.Param ~= heldCount(task.TaskID)
  vorda.RedAlert._():IncidentDataNtf(task)
  if moved then vorda.HonJinGod.Instance():PushNotify(task.TaskID) end
end

return TaskNotify
