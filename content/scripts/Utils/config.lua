-- Service addresses and limits that an update can change without a new package. GlobalDesignConfig reads these globals,
-- and the friends' screen the game group's page.
-- The sample deployment runs them beside its account server; the others point at the loopback's discard port.

local service = "http://127.0.0.1:9/"
local accounts = vorda.LoginInfo.Instance().serverConfig.AccountIP .. "/"
local notices = vorda.LoginInfo.Instance().serverConfig.IP .. "/"

ZrVipURL = service .. "vip"
Tribe_ZR = service .. "tribe"
SensorDataURL = service .. "sensor?data={0}"
-- {0} the platform id, {1} the kind of notice.
NoticeURL_Japan = notices .. "notice/current?platid={0}&type={1}"
-- The account server's operations; the last value of each is its signature, save that a link and an unlink carry
-- the account's certificate after it.
Japan_AccountBindUrl = accounts .. "account/bind?account={0}&token={1}&plat={2}&sign={3}&cert={4}"
Japan_AccountUnBindUrl = accounts .. "account/unbind?account={0}&token={1}&plat={2}&sign={3}&cert={4}"
Japan_GetAccountIDUrl = accounts .. "account/id?token={0}&plat={1}&sign={2}"
Japan_GetAccountInfo = accounts .. "account/info?account={0}&cert={1}&sign={2}"
Japan_InheritAccount = accounts .. "account/inherit?code={0}&pwd={1}&sign={2}"
Japan_ReSetAccountInfo = accounts .. "account/reset?account={0}&pwd={1}&cert={2}&sign={3}"

-- Steps of "within seconds|failures|seconds blocked".
LoginFailCountAndWaitTime = "60|5|30,300|10|300"
