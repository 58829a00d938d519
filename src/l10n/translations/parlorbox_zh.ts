<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>现金存取</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>存入</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>取出</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>例如：从商店买冰块</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>已导出：%1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>磁盘已满：未保存任何内容。请释放一些空间后重试。</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>无法写入数据库文件：未保存任何内容。请将该文件及其所在文件夹设为可写后重试。</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>无法访问数据库文件（已被移动、删除，或所在磁盘已被移除）：未保存任何内容。请将其放回原处，然后重新启动 Parlorbox。</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>未保存任何内容：%1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>必填</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>太长：最多 %1 个字符</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>包含换行符或其他控制字符</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>不是数字</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>不能为负数</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>必须大于 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>至少为 1</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>太大：最多 %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>请输入整数</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>未分类</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>现金存入</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>现金取出</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>实收款项</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>已暂停计时</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>已恢复计时</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>已换台</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>已续时</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>已调整时长</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>电脑时钟已变更</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>电脑时钟变动了 %1；各场次只按实际游玩时间计算。</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>没有匹配的结果。</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>收据编号 %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>销售额</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>退还余额至银行卡</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>现金退还余额</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>刷卡充值</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>现金充值</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>未记录付款方式</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>已售罄</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>充值套餐</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>会员</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>报表</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>台位</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>交易记录</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>台球</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="kindPlaystation">
        <source>PlayStation</source>
        <translation>PlayStation</translation>
    </message>
    <message id="kindXbox">
        <source>Xbox</source>
        <translation>Xbox</translation>
    </message>
    <message id="kpiActivePlaytime">
        <source>Active play time</source>
        <translation>进行中时长</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>使用率</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>已支付</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>待支付</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>收入</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>今日收入</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>换台到…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>续时</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>调整时长</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>时间已到</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>换到其他台位</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>没有其他空闲台位。</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>延长预订时长</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 分钟</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>其他分钟数</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>续时付款</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>结账时支付</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>增加分钟</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>扣减分钟</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>分钟数</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>原因（必填）</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>已换台到 %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>预订已延长（%1 分钟）</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>时长已调整（%1 分钟）</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>账单</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · 已暂停 · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>续时 %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>时长调整 %1（%2）× %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>超出预订时长 %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>已删除的台位</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>此场次已结账，时长不能再更改。</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>此场次已经暂停。</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>此场次未暂停。</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>此场次已在该台位。</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>该台位现在已有自己的场次，请另选一个。</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>只有预订时长的场次才能续时。</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>扣减的时长超过了已计费的时长。</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>只有管理员可以调整时长，除非设置中允许收银员调整。</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 个已暂停</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>预订时间结束后</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>只按预订时间计费</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>超出时间也计费</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>收银员可以调整时长</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>无法打开数据库文件。</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>数据库文件已损坏：SQLite 发现它格式错误或被截断。</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>数据库文件是空的（0 字节）。如果本店曾有数据，数据不在此文件中。</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>截至当时已保存的全部内容已复制一份，放在备份中。</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>找不到门店的数据库文件。Parlorbox 曾在这台电脑上保存过本店的数据，但文件已不在原来的位置。</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>如果文件被移动或改名，请放回原处后重新启动 Parlorbox。否则请恢复一个备份，或使用空数据库开始。</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>Parlorbox 运行期间，门店的数据库文件被删除或替换，之后的内容都无法保存。请关闭 Parlorbox 后重新启动。</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>数据库文件应在的位置上是一个文件夹。</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>数据库文件与旁边的日志文件（以“-wal”结尾）不匹配。</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>此数据库由更新版本的 Parlorbox 写入，本版本无法读取。请安装更新版本来打开它。</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>此文件不是 Parlorbox 数据库。</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>正在准备数据库…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>此版本会一次性更新数据库。文件较大时可能需要一分钟，请保持应用打开。</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>无法打开数据库</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>数据库文件或其所在文件夹为只读。Parlorbox 需要写入它：请设为可写后重新启动，或恢复一个备份。</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>无法恢复此备份：%1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>使用空数据库开始</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox 没有改动此文件。恢复备份时，它会保留在恢复后的文件旁边，并在名称中加上“.damaged-”和日期。</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>添加台位</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>删除“%1”？</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>编辑台位</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>每小时价格</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>暂无台位，请添加第一个台位。</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>计时中</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>关联会员</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>更换会员</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>立即收款</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>立即从余额扣除</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>时长（分钟）</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>定时</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>不限时</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>应付金额</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>会员</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>点单</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>已付</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>付款</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>剩余</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>开始于</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>计时费</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>已用时长</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>选择会员</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>开台</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>余额支付</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>后付</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>预付</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>预付金额</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>场次</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>游玩和点单</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>余额退款</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>编号 %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message id="hoursAndMinutes">
        <source>%1 %2</source>
        <extracomment>%1 = hours (countHours), %2 = minutes (countMinutes): "1 h 25 min"</extracomment>
        <translation>%1%2</translation>
    </message>
    <message id="labelValue">
        <source>%1: %2</source>
        <extracomment>%1 = a label, %2 = its value: "Balance: ₺12,00"</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message id="ratePerHour">
        <source>%1/hr</source>
        <extracomment>%1 = an amount: the rate of one hour</extracomment>
        <translation>%1/小时</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>散客</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>暂无商品。</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>向菜单添加第一个商品。</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>添加点单</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>自定义商品</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>减少一份</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>从点单中移除“%1”？</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>暂无点单。</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>添加商品</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>快捷价格</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>搜索商品</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>结账</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>已收款 %1</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>%1 的场次已在别处结账</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>余额 %1，应付 %2。要如何处理？</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>余额不足</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>结账</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>使用余额支付后，余额将变为 %1。</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>已预付</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>待收</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>收款 %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>结束 · 无需收款</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>已收现金 %1</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>已刷卡收款 %1</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>已从余额扣款 %1</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>场次已结束 · 无需收款</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>请先开班</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>当前没有开班，而前台收的每一笔钱都要记入班次。请清点钱箱中的现金，为%1开班。</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>开班</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>银行卡</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>现金</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>支付方式</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>余额</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>仍用余额支付（余额将为负）</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>注册日期</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>余额总计</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>全部会员</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>无余额</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>有余额</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>初始余额</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>总余额</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>会员总数</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>有余额</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>注册时间</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>添加会员</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>删除会员</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>删除 %1？此操作无法撤销。</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>该会员的余额为 %1，删除后余额将作废。</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>编辑会员</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>暂无会员。</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>搜索会员</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>暂无场次。</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>场次与使用</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>交易记录</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>暂无交易记录。</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>套餐销售</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>扣款</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>预付</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>场次付款</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>充值</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>充值</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>如何付款？</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>如何退还？</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>不涉及现金（赠送、更正）</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>不涉及现金（更正）</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>扣款</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>生效中</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>添加套餐</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>赠送</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ 赠送 %1</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>购买套餐</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>到账余额：%1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>编辑套餐</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>暂无套餐。</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>创建充值套餐，例如充 1000 送 200。</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>长期有效</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>暂无生效的套餐。</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>充值金额</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>套餐已到账：%1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>有效期至</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>自动锁定</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>添加收银员</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>删除收银员“%1”？其班次仍保留在报表中。</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>编辑收银员</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>管理员权限</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>无收银员</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>收银员 PIN</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>留空则保留当前 PIN</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>立即锁定</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>选择收银员</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>谁要登录？</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>修改 PIN</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>确认 PIN</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>当前 PIN</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>请输入 4-12 位数字</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>建议使用 6 位或更多数字：过短的 PIN 容易被猜中</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>两次输入的 PIN 不一致</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>新 PIN（4-12 位数字）</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>移除 PIN</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>设置 PIN</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>PIN 错误</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>PIN 错误次数过多。请在 %1 后重试</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>收银员</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>管理员 PIN</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>交班</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>本班开始于 %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>开班备用金</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>交班报表</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>开始</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>现金结账的场次</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>刷卡结账的场次</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>余额支付的场次</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>现金预付</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>余额预付</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>现金购买的套餐</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>刷卡购买的套餐</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>余额充值</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>余额扣款</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>应有现金</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>实点现金</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>差额</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>长款 %1</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>短款 %1</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>无差额</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>交班</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>打印 / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>班次</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>此时间范围内没有班次</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>进行中</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>开始 – 结束</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>启动时锁定</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>已删除的收银员</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>收银员</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>支付方式</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>台位</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>已修改管理员 PIN</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>已移除管理员 PIN</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>已设置管理员 PIN</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>已恢复备份</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>已添加套餐</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>已删除套餐</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>已售出套餐</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>已更新套餐</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>已添加收银员</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>已删除收银员</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>已修改收银员 PIN</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>已设置收银员 PIN</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>已更新收银员</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>暂无记录。</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>套餐</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>会员</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>点单</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>场次</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>台位</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>已添加会员</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>已删除会员</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>已更新会员</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>已添加点单</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>已移除点单</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>已添加商品</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>已删除商品</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>已更新商品</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>结账</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>已开台</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>已更改设置</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>已交班</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>已接班</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>已添加台位</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>已删除台位</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>已更新台位</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>余额调整</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>平均时长</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>按收银员</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>按台位类型</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>按支付方式</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>收入</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>此时间范围内没有数据。</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>点单收入</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>套餐销售</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>最近场次</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>场次</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>热销商品</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>自定义…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>例如 ₿、kr、zł、Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>自定义货币符号</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>默认每小时价格</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>大图标</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>无法读取设置文件，Parlorbox 已使用默认设置启动。损坏的文件已保留为 %1。</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>菜单样式</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>场次时间到时显示通知</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>场次时间到时播放提示音</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>开机时启动</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>全屏显示</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>门店</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>门店名称</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>例如：满级电玩馆</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>自动备份</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>自动维护</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>备份已删除</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>未找到备份。列表已刷新。</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>立即备份</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>备份</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>备份已创建</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n 个备份</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>清理旧日志</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>关闭应用</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>数据库大小</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>维护任务</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>数据库所在磁盘的可用空间：%1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>数据库所在磁盘仅剩 %1，低于 %2：备份以及随后的结账可能很快失败。请释放一些空间。</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>完整性检查</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>完整性：%1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>已删除 %n 条日志</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>日志保留天数</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>暂无备份</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>优化</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>备份已恢复。Parlorbox 将重新启动以使更改生效。</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>当前所有数据都将被 %1 的备份替换。当前文件会以其他名称保留，因此可以撤销恢复。</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>已恢复</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>恢复备份？</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>正在压缩数据库。销售和结账将等待其完成。</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>正在恢复备份。销售和结账将等待其完成。</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>保留备份数</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>运行维护</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>压缩（VACUUM）</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>无校验和</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>此备份与创建时保存的校验和不再一致：此后已被修改或损坏。未恢复任何内容。</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>未恢复备份</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>立即重启</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>第二备份文件夹</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>未设置：备份仅保存在这台电脑上</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>停止复制</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>最近一次校验通过的副本：%1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>那里还没有校验通过的副本</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>找不到第二备份文件夹 %1（U 盘已拔出或网络共享未连接）：备份仅保存在这台电脑上。</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>第二备份文件夹 %1 无法写入新文件：备份仅保存在这台电脑上。</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>第二备份文件夹 %1 已没有空间再放一份副本：请在那里释放空间或选择其他文件夹。</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>%1 中 %2 的副本重新读取时与备份不一致，已被删除：那里的磁盘可能出现故障。</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>最近的备份无法复制到 %1：备份仅保存在这台电脑上。</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>被替换的数据已保存为 %1。</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>此备份由不带校验和的旧版本创建，因此只进行了完整性检查。</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>余额已核对：每位会员的余额都等于初始余额加上交易记录。</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>以下会员的余额不等于初始余额加上交易记录：</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1：余额 %2，应为 %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>另有 %1 位</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>未核对余额：此备份早于余额交易记录。</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>无法核对余额。</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>已恢复备份 %1。</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>数据库维护</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>游戏场馆管理系统</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>新版本 %1 已可用。</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>已是最新版本。</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>%1 的场次时间已结束。</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>时间到</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>天</translation>
    </message>
    <message id="durHour">
        <source>h</source>
        <translation>时</translation>
    </message>
    <message id="durMin">
        <source>m</source>
        <translation>分</translation>
    </message>
    <message id="durSec">
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message id="receiptTitle">
        <source>Receipt</source>
        <translation>收据</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>实收</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>结账后余额</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>预订时长</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>预付方式</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>收据</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>收据打印机</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>打印时选择</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1（不可用）</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>打印机“%1”目前在这台电脑上不可用：在它恢复之前，无法用它打印收据。</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message id="paper58mm">
        <source>58 mm</source>
        <translation>58 毫米</translation>
    </message>
    <message id="paper80mm">
        <source>80 mm</source>
        <translation>80 毫米</translation>
    </message>
    <message id="paperA4">
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message id="settingsReceiptAutoPrint">
        <source>Print receipt after checkout</source>
        <translation>结账后打印收据</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>最近结账</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>暂无结账。</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>自 %1 起</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>现金收入</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>这台电脑上没有设置打印机。请在系统的打印机设置中添加一台，然后重试。</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>打印机“%1”不可用：它已被删除，或者打印服务没有运行。请在系统的打印机设置中检查，然后重试。</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>打印机“%1”已暂停。请在系统的打印机设置中恢复它，然后重试。</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>打印没有开始。请检查打印机，然后重试。</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>已发送到打印机“%1”</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>进行中（数据截至 %1）</translation>
    </message>
</context>
</TS>
