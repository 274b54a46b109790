-- Service addresses and limits that an update can change without a new package. GlobalDesignConfig reads these globals.
-- The sample deployment runs none of these services, so they point at the loopback's discard port.

local service = "http://127.0.0.1:9/"

ZrVipURL = service .. "vip"
SensorDataURL = service .. "sensor?data={0}"
NoticeURL_Japan = service .. "notice"
Japan_AccountBindUrl = service .. "account/bind"
Japan_AccountUnBindUrl = service .. "account/unbind"
Japan_GetAccountIDUrl = service .. "account/id"
Japan_GetAccountInfo = service .. "account/info"
Japan_InheritAccount = service .. "account/inherit"
Japan_ReSetAccountInfo = service .. "account/reset"

-- Steps of "within seconds|failures|seconds blocked".
LoginFailCountAndWaitTime = "60|5|30,300|10|300"
