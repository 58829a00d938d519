<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>Cash in / out</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>Paid in</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>Paid out</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>e.g. ice from the shop</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Exported: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>The disk is full: nothing was saved. Free some space and try again.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>Nothing was saved: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>Required</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Too long: at most %1 characters</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>Contains line breaks or other control characters</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>Not a number</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>Can't be negative</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>Must be more than 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>Must be at least 1</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>Too large: at most %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>Enter a whole number</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>Uncategorized</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>Cash paid in</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>Cash paid out</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>Money taken</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>Session paused</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>Session resumed</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>Session moved</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>Session extended</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>Session time adjusted</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>Computer clock changed</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>The computer's clock changed by %1; sessions were kept to the time really played.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>No matches.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>Receipt No. %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>Wallet refunds to card</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>Wallet refunds in cash</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>Top-ups paid by card</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>Top-ups paid in cash</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>Method not recorded</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Sold out</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>Campaigns</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>Billiards</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>Other</translation>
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
        <translation>Active play time</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>In use</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>Occupancy</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>Revenue</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>Revenue today</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>Move to…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>Extend</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>Adjust time</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>Time up</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>Move to another station</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>No other station is free.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>Extend the booking</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 min</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>Other number of minutes</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>Payment for the extension</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>At checkout</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>Add minutes</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>Take minutes off</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>Reason (required)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>Session moved to %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>Booking extended (%1 min)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>Time adjusted (%1 min)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>Bill</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · Paused · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>Extension %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>Time adjusted %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>Past the booked time %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>Deleted station</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>This session is checked out; its time can no longer change.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>This session is already paused.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>This session is not paused.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>The session is already on that station.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>That station has a session of its own now. Choose another one.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>Only a booked session can be extended.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>That takes off more time than was billed.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>Only an admin may adjust the time, unless the settings allow cashiers to.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 paused</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>After a booked session's time</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>Bill the booked time only</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>Bill the extra time</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>Cashiers may adjust time</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>The database file could not be opened.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>The database file is damaged: SQLite found it malformed or cut short.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>The database file is empty (0 bytes). If this venue had data, it is not in this file.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>A copy of everything saved until then was kept among the backups.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>There is a folder where the database file should be.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>The database file and the log file beside it (ending in “-wal”) do not fit together.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>This file is not a Parlorbox database.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>Preparing the database…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>The database cannot be opened</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>This backup could not be restored: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>Start with an empty database</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>Add station</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>Delete "%1"?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>Edit station</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>Hourly rate</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>No stations yet. Add your first one.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>Assign member</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>Change member</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>Collect now</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>Take from wallet now</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>Duration (minutes)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>Timed</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>Open-ended</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>Amount due</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>End time</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>Orders</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>Payment</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>Remaining</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>Used time</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>Select a member</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>New session</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>From wallet</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>Pay later</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>Prepaid</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>Prepaid amount</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>Play and orders</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>Wallet refunds</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>No. %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message id="hoursAndMinutes">
        <source>%1 %2</source>
        <extracomment>%1 = hours (countHours), %2 = minutes (countMinutes): "1 h 25 min"</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message id="labelValue">
        <source>%1: %2</source>
        <extracomment>%1 = a label, %2 = its value: "Balance: ₺12,00"</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="ratePerHour">
        <source>%1/hr</source>
        <extracomment>%1 = an amount: the rate of one hour</extracomment>
        <translation>%1/hr</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>Walk-in</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>No products yet.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>Add your first product to the menu.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>Add order</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>Custom item</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>One less</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>Remove "%1" from the orders?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>No orders yet.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>Add product</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>Quick price</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>Search products</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>Checkout</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Collected %1</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>The session on %1 was checked out meanwhile</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>Balance %1, due %2. How do you want to proceed?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>Insufficient balance</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>Checkout</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Paying from wallet leaves the balance at %1.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>Prepaid</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>To collect</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Collect %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>Close · nothing to collect</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Collected %1 in cash</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Collected %1 by card</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Collected %1 from the wallet</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>Session closed · nothing to collect</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>Open a shift first</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>Open shift</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>Payment method</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>Pay from wallet (go negative)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>Registered</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>Total wallet balance</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>All members</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>No balance</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>With balance</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>Initial balance</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>Total balance</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>Total members</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>With balance</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>Registered</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>Add member</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>Delete member</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Delete %1? This can't be undone.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>This member has a wallet balance of %1. Deleting discards it.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>Edit member</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>No members yet.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>Search members</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>No sessions yet.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>Sessions &amp; usage</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>No transactions yet.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>Package sale</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>Deduction</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>Prepaid</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>Session payment</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>Top-up</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>Add funds</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>How was it paid?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>How is it paid back?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>No money (bonus, correction)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>No money (correction)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>Deduct</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>Add campaign</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 bonus</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>Buy package</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Wallet credit: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>Edit campaign</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>No campaigns yet.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>Create a top-up package, e.g. pay 1000 get 200 bonus.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>Expired</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>No expiry</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>No active campaigns.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>Top-up amount</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Package loaded: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>Valid until</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>Auto-lock</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>Add cashier</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Delete cashier "%1"? Their shifts stay in the reports.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>Edit cashier</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>Admin privileges</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>No cashier</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>Cashier PIN</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>Leave empty to keep the current PIN</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Lock now</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>Select Cashier</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>Who is signing in?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>Change PIN</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>Confirm PIN</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>Current PIN</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>Enter 4-12 digits</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>Use 6 or more digits: a short PIN is easy to guess</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>PINs don't match</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>New PIN (4-12 digits)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>Not set</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>Remove PIN</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>Set PIN</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>Wrong PIN</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>Too many wrong PINs. Try again in %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>Cashiers</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>Admin PIN</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>End shift</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>Shift since %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>Opening float</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>Shift report</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>Sessions paid in cash</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>Sessions paid by card</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>Sessions paid from wallets</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>Prepayments in cash</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>Prepayments from wallets</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>Packages paid in cash</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>Packages paid by card</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>Wallet top-ups</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>Wallet deductions</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>Expected cash</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>Counted cash</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 over</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 short</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>No difference</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>Close shift</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>Print / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>Shifts</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>No shifts in this range</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>open</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>Opened – closed</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>Lock on startup</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>Removed cashier</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>Cashier</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>Payment</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>Admin PIN changed</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>Admin PIN removed</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>Admin PIN set</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>Backup restored</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>Campaign added</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>Campaign deleted</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>Package sold</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>Campaign updated</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>Cashier added</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>Cashier deleted</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>Cashier PIN changed</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>Cashier PIN set</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>Cashier updated</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>No records yet.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>Campaigns</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>Orders</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>Member added</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>Member deleted</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>Member updated</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>Order added</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>Order removed</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>Product added</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>Product deleted</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>Product updated</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>Checkout</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>Session started</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>Setting changed</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>Shift closed</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>Shift opened</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>Station added</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>Station deleted</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>Station updated</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>Wallet adjustment</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 days</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 days</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>Avg. duration</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>By cashier</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>By station type</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>By payment method</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>Revenue</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>No data in this range.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>Order revenue</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>Package sales</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>Recent sessions</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>Top products</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>Custom…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>e.g. ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>Custom currency symbol</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>Default hourly rate</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>Large icons</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>Menu style</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>Show a notification when session time is up</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>Play a sound when session time is up</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>Start with the computer</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>Fill the whole screen</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>Venue</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>Venue name</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>e.g. Level Up Gaming Café</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>Automatic backup</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>Automatic maintenance</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>Backup deleted</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>Backup not found. The list has been refreshed.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>Back up now</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>Backup created</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n backup</numerusform>
            <numerusform>%n backups</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>Clean old logs</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>Close app</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>Database size</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>Maintenance jobs</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>Free space on the database's disk: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>Integrity check</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>Integrity: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>%n log deleted</numerusform>
            <numerusform>%n logs deleted</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>Log retention (days)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>No backups yet</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>Optimize</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>Backup restored. Parlorbox starts again so that the change takes effect.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>Restored</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>Restore backup?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>Compacting the database. Sales and checkouts wait until it is done.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>Restoring the backup. Sales and checkouts wait until it is done.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>Backups to keep</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>Run maintenance</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>Compact (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>No checksum</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>Backup not restored</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>Restart now</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>Second backup folder</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>None: backups are kept on this computer only</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>Choose folder</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>Stop copying</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>Last verified copy: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>No copy verified there yet</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>The second backup folder %1 does not accept new files: backups are kept on this computer only.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>The last backup could not be copied to %1: backups are kept on this computer only.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>The data it replaced is kept as %1.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>This backup was made by an older release without a checksum, so only its integrity check was run.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>These members' balances do not equal their initial balance plus their transactions:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: balance %2, expected %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>and %1 more</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>Wallet balances were not checked: this backup is older than the wallet transactions.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>The wallet balances could not be checked.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>Backup %1 restored.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>Database Maintenance</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>Gaming Center Management</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>Version %1 is available.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>You are on the latest version.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>Session time for %1 has ended.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>Time is up</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>d</translation>
    </message>
    <message id="durHour">
        <source>h</source>
        <translation>h</translation>
    </message>
    <message id="durMin">
        <source>m</source>
        <translation>m</translation>
    </message>
    <message id="durSec">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="receiptTitle">
        <source>Receipt</source>
        <translation>Receipt</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>Collected</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>Wallet balance after payment</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>Booked time</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>Prepayment method</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>Receipts</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>Receipt printer</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>Ask when printing</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (not available)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message id="paper58mm">
        <source>58 mm</source>
        <translation>58 mm</translation>
    </message>
    <message id="paper80mm">
        <source>80 mm</source>
        <translation>80 mm</translation>
    </message>
    <message id="paperA4">
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message id="settingsReceiptAutoPrint">
        <source>Print receipt after checkout</source>
        <translation>Print receipt after checkout</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>Recent checkouts</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>No checkouts yet.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>Since %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>Cash taken</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>No printer is set up on this computer. Add one in the system's printer settings, then try again.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>Printing did not start. Check the printer, then try again.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Sent to the printer “%1”</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>Still open (figures as of %1)</translation>
    </message>
</context>
</TS>
