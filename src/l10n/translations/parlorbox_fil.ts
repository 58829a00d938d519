<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>Idagdag</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>I-edit</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>Ibaba</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>Itaas</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>Alisin</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>May stock</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>Cash in / out</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>Ipinasok</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>Inilabas</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>Dahilan</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>hal. yelo mula sa tindahan</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>Bilang</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>I-export ang CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Na-export: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>Halaga</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>Kategorya</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>Kulay</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>Telepono</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>Presyo</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>Dami</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>Puno na ang disk: walang na-save. Magbakante ng espasyo at subukang muli.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>Hindi masulatan ang file ng database: walang na-save. Gawing writable ang file at ang folder nito, saka subukang muli.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>Hindi maabot ang file ng database (inilipat, binura, o nasa disk na tinanggal): walang na-save. Ibalik ito, saka buksan muli ang Parlorbox.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>Walang na-save: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>Kailangan</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Masyadong mahaba: hanggang %1 character lang</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>May line break o ibang control character</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>Hindi numero</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>Hindi puwedeng negatibo</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>Dapat higit sa 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>Dapat hindi bababa sa 1</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>Masyadong malaki: hanggang %1 lang</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>Maglagay ng buong numero</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Lahat</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>Walang kategorya</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>Cash na ipinasok</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>Cash na inilabas</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>Perang natanggap</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>Na-pause ang session</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>Itinuloy ang session</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>Inilipat ang session</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>Pinahaba ang session</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>Inayos ang oras ng session</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>Nagbago ang orasan ng computer</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>Nagbago ang orasan ng computer nang %1; ang mga session ay binilang lang sa oras na talagang nilaro.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>Walang tugma.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Silipin</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>Resibo Blg. %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>Benta</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Maghanap</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>Mga refund ng wallet sa card</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>Mga refund ng wallet na cash</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>Mga top-up na binayaran ng card</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>Mga top-up na binayaran ng cash</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>Hindi naitala ang paraan</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Ubos na</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>Mga Promo</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>Mag-log out</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>Mga Log</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>Mga Miyembro</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>Mga Ulat</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Mga Setting</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>Mga Istasyon</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>Mga Transaksyon</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>Bilyar</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>Iba pa</translation>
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
        <translation>Aktibong oras ng laro</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>Ginagamit</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>Okupasyon</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>Bayad na</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>Hindi pa bayad</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>Kita</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>Kita ngayong araw</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>Kabuuan</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>Uri</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>I-pause</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>Ituloy</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>Ilipat sa…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>Pahabain</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>Ayusin ang oras</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>Naka-pause</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>Tapos na ang oras</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>Ilipat sa ibang istasyon</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>Walang ibang bakanteng istasyon.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>Pahabain ang naka-book na oras</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 min</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>Ibang bilang ng minuto</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>Bayad sa dagdag na oras</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>Sa checkout</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>Magdagdag ng minuto</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>Magbawas ng minuto</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>Mga minuto</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>Dahilan (kailangan)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>Ayusin</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>Inilipat ang session sa %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>Pinahaba ang booking (%1 min)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>Inayos ang oras (%1 min)</translation>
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
        <translation>%1–%2 · Naka-pause · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>Dagdag na oras %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>Pag-aayos ng oras %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>Lampas sa naka-book na oras %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>Binurang istasyon</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>Naka-checkout na ang session na ito; hindi na mababago ang oras nito.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>Naka-pause na ang session na ito.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>Hindi naka-pause ang session na ito.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>Nasa istasyong iyon na ang session.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>May sariling session na ang istasyong iyon. Pumili ng iba.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>Booked na session lang ang puwedeng pahabain.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>Mas maraming oras ang mababawas kaysa sa nasingil.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>Admin lang ang puwedeng mag-ayos ng oras, maliban kung pinapayagan ng settings ang mga cashier.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 naka-pause</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>Pagkatapos ng naka-book na oras</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>Singilin lang ang naka-book na oras</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>Singilin ang sobrang oras</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>Puwedeng mag-ayos ng oras ang mga cashier</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>Hindi mabuksan ang file ng database.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>Sira ang file ng database: nakita ng SQLite na mali ang anyo nito o putol.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>Walang laman ang file ng database (0 byte). Kung may data ang negosyong ito, wala ito sa file na ito.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>May kopya ng lahat ng na-save hanggang noon sa mga backup.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>Nawawala ang file ng database ng negosyo. Nakapagtago na ang Parlorbox ng data ng negosyong ito sa computer na ito, pero wala na ang file sa dati nitong lugar.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>Kung inilipat o pinalitan ang pangalan ng file, ibalik ito at simulan muli ang Parlorbox. Kung hindi, mag-restore ng backup, o magsimula sa walang lamang database.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>Nabura o napalitan ang file ng database ng negosyo habang tumatakbo ang Parlorbox. Wala nang maise-save. Isara ang Parlorbox at buksan itong muli.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>May folder sa lugar kung saan dapat naroon ang file ng database.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>Hindi magkatugma ang file ng database at ang log file sa tabi nito (nagtatapos sa “-wal”).</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>Isinulat ang database na ito ng mas bagong bersyon ng Parlorbox, kaya hindi ito mabasa ng bersyong ito. I-install ang mas bagong bersyon para mabuksan ito.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>Hindi database ng Parlorbox ang file na ito.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>Inihahanda ang database…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>Minsanang ina-update ng bersyong ito ang database. Sa malaking file, maaaring umabot ito ng isang minuto; panatilihing bukas ang app.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>Hindi mabuksan ang database</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>Read-only ang file ng database, o ang folder nito. Kailangang sumulat dito ng Parlorbox: gawin itong writable at magsimulang muli, o magbalik ng backup.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>Hindi maibalik ang backup na ito: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>Magsimula sa walang lamang database</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>Hakbang %1 sa %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Hindi binago ng Parlorbox ang file na ito. Kapag nagbalik ng backup, itatabi ito katabi ng naibalik na file, na may “.damaged-” at petsa sa pangalan.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>Magdagdag ng istasyon</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>Burahin ang "%1"?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>I-edit ang istasyon</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>Singil kada oras</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>Wala pang istasyon. Idagdag ang una mo.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>Bakante</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>Ginagamit</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>Magtalaga ng miyembro</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>Palitan ang miyembro</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>Singilin na</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>Kunin sa wallet ngayon</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>Tagal (minuto)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>May takdang oras</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>Walang takdang oras</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>Babayaran</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>Tagal</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>Oras ng pagtatapos</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>Miyembro</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>Mga order</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>Nabayaran</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>Bayad</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>Natitira</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>Nagsimula</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>Oras ng simula</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>Oras</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>Kabuuan</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>Nagamit na oras</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>Pumili ng miyembro</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>Bagong session</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>Mula sa wallet</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>Magbayad mamaya</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>Paunang bayad</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>Halaga ng paunang bayad</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>Simulan</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>Laro at mga order</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>Mga refund mula sa wallet</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>Blg. %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n oras</numerusform>
            <numerusform>%n oras</numerusform>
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
        <translation>%1/oras</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>Walk-in</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>Wala pang produkto.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>Idagdag ang una mong produkto sa menu.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>Magdagdag ng order</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>Custom na item</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>Bawasan ng isa</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>Alisin ang "%1" sa mga order?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>Wala pang order.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>Magdagdag ng produkto</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>Mabilisang presyo</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>Maghanap ng produkto</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>Checkout</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Nasingil ang %1</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>Na-checkout na ang session sa %1 habang nakabukas ito</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>Balanse: %1, babayaran: %2. Paano mo gustong magpatuloy?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>Kulang ang balanse</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>Checkout</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Kapag nagbayad mula sa wallet, magiging %1 ang balanse.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>Paunang bayad</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>Sisingilin pa</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Singilin ang %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>Isara · walang sisingilin</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Nasingil ang %1 nang cash</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Nasingil ang %1 sa card</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Nasingil ang %1 mula sa wallet</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>Naisara ang session · walang sisingilin</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>Magbukas muna ng shift</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>Walang bukas na shift, at kabilang sa isang shift ang bawat perang tinatanggap sa counter. Bilangin ang cash sa drawer para magbukas ng shift para sa %1.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>Buksan ang shift</translation>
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
        <translation>Paraan ng pagbabayad</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>Magbayad mula sa wallet (magiging negatibo)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>Nakarehistro</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>Kabuuang balanse ng wallet</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>Lahat ng miyembro</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>Walang balanse</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>May balanse</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>Panimulang balanse</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>Aktibo</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>Kabuuang balanse</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>Kabuuang miyembro</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>May balanse</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>Nakarehistro</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>Magdagdag ng miyembro</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>Balanse</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>Burahin ang miyembro</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Burahin si %1? Hindi na ito maibabalik.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>May %1 na balanse sa wallet ang miyembrong ito. Mawawala ito kapag binura.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>I-edit ang miyembro</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>Wala pang miyembro.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>Maghanap ng miyembro</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>Wala pang session.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>Buod</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>Mga session at paggamit</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>Mga transaksyon</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>Wala pang transaksyon.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>Balanse</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>Benta ng package</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>Bawas</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>Paunang bayad</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>Bayad sa session</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>Top-up</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>Mag-top-up</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>Paano binayaran?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>Paano ibabalik?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>Walang pera (bonus, pagwawasto)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>Walang pera (pagwawasto)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>Ibawas</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>Aktibo</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>Magdagdag ng promo</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 na bonus</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>Bumili ng package</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Idinagdag sa wallet: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>Naka-disable</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>I-edit ang promo</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>Wala pang promo.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>Gumawa ng top-up package, hal. magbayad ng 1000, makakuha ng 200 bonus.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>Paso na</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>Walang expiration</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>Walang aktibong promo.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>Halaga ng top-up</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Na-load ang package: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>May bisa hanggang</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>Awtomatikong pag-lock</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 minuto</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>Magdagdag ng cashier</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Burahin ang cashier na si "%1"? Mananatili sa mga ulat ang kanyang mga shift.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>I-edit ang cashier</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>May pribilehiyo ng admin</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>Walang cashier</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>PIN ng cashier</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>Iwanang blangko para manatili ang kasalukuyang PIN</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>I-lock ngayon</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>Pumili ng Cashier</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>Mag-sign in</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>Sino ang magsa-sign in?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>Palitan ang PIN</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>Kumpirmahin ang PIN</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>Kasalukuyang PIN</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>Naka-enable</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>Maglagay ng 4-12 na digit</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>Gumamit ng 6 o higit pang digit: madaling hulaan ang maikling PIN</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>Hindi magkatugma ang mga PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>Bagong PIN (4-12 na digit)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>Hindi pa naka-set</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>Alisin ang PIN</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>Mag-set ng PIN</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>Maling PIN</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>Masyadong maraming maling PIN. Subukang muli pagkalipas ng %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>Mga Cashier</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>PIN ng Admin</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>Tapusin ang shift</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>Naka-shift mula %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>Panimulang pondo</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>Ulat ng shift</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>Nagsimula</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>Tagal</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>Mga session na binayaran ng cash</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>Mga session na binayaran ng card</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>Mga session na binayaran mula sa wallet</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>Paunang bayad na cash</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>Paunang bayad mula sa wallet</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>Mga package na binayaran ng cash</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>Mga package na binayaran ng card</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>Mga top-up ng wallet</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>Mga bawas sa wallet</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>Inaasahang cash</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>Nabilang na cash</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>Pagkakaiba</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Sobra ng %1</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Kulang ng %1</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>Walang pagkakaiba</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>Isara ang shift</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>I-print / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>Mga shift</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>Walang shift sa saklaw na ito</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>hindi pa sarado</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>Binuksan – isinara</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>I-lock pagkabukas ng app</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>Halaga</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>Inalis na cashier</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>Cashier</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Petsa</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>Detalye</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>Tagal</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>Bayad</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>Istasyon</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>Uri</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>Pinalitan ang PIN ng admin</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>Inalis ang PIN ng admin</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>Na-set ang PIN ng admin</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>Naibalik ang backup</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>Naidagdag ang promo</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>Nabura ang promo</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>Nabenta ang package</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>Na-update ang promo</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>Naidagdag ang cashier</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>Nabura ang cashier</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>Pinalitan ang PIN ng cashier</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>Na-set ang PIN ng cashier</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>Na-update ang cashier</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>Wala pang tala.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>Mga Promo</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>Mga Miyembro</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>Mga Order</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>Mga Produkto</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>Mga Session</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>Mga Istasyon</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>Naidagdag ang miyembro</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>Nabura ang miyembro</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>Na-update ang miyembro</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>Naidagdag ang order</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>Inalis ang order</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>Naidagdag ang produkto</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>Nabura ang produkto</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>Na-update ang produkto</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>Nag-checkout</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>Nagsimula ang session</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>Binago ang setting</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>Isinara ang shift</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>Binuksan ang shift</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>Naidagdag ang istasyon</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>Nabura ang istasyon</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>Na-update ang istasyon</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>Pagsasaayos ng wallet</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 araw</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 araw</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>Average na tagal</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>Ayon sa cashier</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>Ayon sa uri ng istasyon</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>Ayon sa paraan ng pagbabayad</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>Kita</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>Walang datos sa saklaw na ito.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>Kita sa order</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>Benta ng package</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>Mga kamakailang session</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>Mga Session</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>Ngayong araw</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>Pinakamabentang produkto</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>Custom…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>hal. ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>Custom na simbolo ng pera</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>Default na singil kada oras</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>Klasiko</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>Malalaking icon</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>Pera</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>Hindi mabasa ang file ng mga setting, kaya nagsimula ang Parlorbox sa mga default na setting. Itinabi ang sirang file bilang %1.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>Pangkalahatan</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>Istilo ng menu</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>Magpakita ng notification kapag tapos na ang oras ng session</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>Magpatunog kapag tapos na ang oras ng session</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>Simulan kasabay ng computer</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>Buksan nang full screen</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>Negosyo</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Madilim</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Maliwanag</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>Pangalan ng negosyo</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>hal. Level Up Gaming Café</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>Araw-araw</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>Buwan-buwan</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>Linggo-linggo</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>Awtomatiko</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>Awtomatikong backup</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>Awtomatikong maintenance</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>Nabura ang backup</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>Hindi nahanap ang backup. Na-refresh na ang listahan.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>Mag-backup ngayon</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>Mga Backup</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>Nagawa ang backup</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n backup</numerusform>
            <numerusform>%n backup</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>Linisin ang mga lumang log</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>Isara ang app</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>Laki ng database</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>Tapos na</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>Mga gawain sa maintenance</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>Bakanteng espasyo sa disk ng database: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>%1 na lang ang natitira sa disk ng database, kulang sa %2: maaaring pumalya na ang mga backup, at pagkatapos ang mga checkout. Magbakante ng espasyo.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>Dalas</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>Pagsusuri ng integridad</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>Integridad: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>%n log ang nabura</numerusform>
            <numerusform>%n log ang nabura</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>Tagal ng pagtabi ng log (araw)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>Wala pang backup</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>I-optimize</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>Naibalik ang backup. Muling magsisimula ang Parlorbox para magkabisa ang pagbabago.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>Ibalik</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>Papalitan ng backup noong %1 ang lahat ng kasalukuyang datos. Itatabi ang kasalukuyang file sa ibang pangalan, kaya maaaring bawiin ang pagbabalik.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>Naibalik na</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>Ibalik ang backup?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>Kinokompakto ang database. Naghihintay ang mga benta at checkout hanggang matapos ito.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>Ibinabalik ang backup. Naghihintay ang mga benta at checkout hanggang matapos ito.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>Bilang ng backup na itatabi</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>Patakbuhin ang maintenance</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>I-compact (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>Walang checksum</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>Hindi na tugma ang backup na ito sa checksum na itinabi nang gawin ito: nabago o nasira ito mula noon. Walang naibalik.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>Hindi naibalik ang backup</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>Simulan muli ngayon</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>Ikalawang folder ng backup</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>Wala: sa computer na ito lang nakatabi ang mga backup</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>Pumili ng folder</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>Itigil ang pagkopya</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>Huling kopyang nasuri: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>Wala pang kopyang nasuri roon</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Hindi makita ang ikalawang folder ng backup na %1 (natanggal ang USB stick o hindi nakakonekta ang network share): sa computer na ito lang nakatabi ang mga backup.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Hindi tumatanggap ng bagong file ang ikalawang folder ng backup na %1: sa computer na ito lang nakatabi ang mga backup.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Wala nang espasyo para sa isa pang kopya sa ikalawang folder ng backup na %1: magbakante ng espasyo roon o pumili ng ibang folder.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>Hindi tumugma sa backup ang kopya ng %2 sa %1 nang basahin muli, kaya inalis ito: maaaring may sira ang disk doon.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Hindi makopya sa %1 ang huling backup: sa computer na ito lang nakatabi ang mga backup.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>Itinabi ang napalitang datos bilang %1.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>Ginawa ang backup na ito ng mas lumang bersyon na walang checksum, kaya pagsusuri lang ng integridad nito ang nagawa.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>Nasuri ang mga balanse ng wallet: katumbas ng balanse ng bawat miyembro ang panimulang balanse nito dagdag ang mga transaksyon nito.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>Hindi katumbas ng panimulang balanse dagdag ang mga transaksyon ang balanse ng mga miyembrong ito:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: balanse %2, inaasahan %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>at %1 pa</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>Hindi nasuri ang mga balanse ng wallet: mas luma ang backup na ito kaysa sa mga transaksyon ng wallet.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>Hindi nasuri ang mga balanse ng wallet.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>Naibalik ang backup na %1.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>Maintenance ng Database</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>Suporta</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>Pamamahala ng Gaming Center</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>Kompanya</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Tungkol</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Bersyon</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>Mayroon nang bersyon %1.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>Tinitingnan ang mga update…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>Tingnan ang mga update</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>I-download</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Mamaya na</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>Pinakabagong bersyon na ang gamit mo.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>Tapos na ang oras ng session sa %1.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>Tapos na ang oras</translation>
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
        <translation>Resibo</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>Nasingil</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>Natitirang balanse ng wallet</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>Naka-book na oras</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>Paraan ng paunang bayad</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>Mga resibo</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>Printer ng resibo</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>Itanong kapag magpi-print</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (hindi magamit)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Hindi magamit ngayon sa computer na ito ang printer na “%1”: hindi makakapag-print ng resibo rito hanggang bumalik ito.</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>Papel</translation>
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
        <translation>I-print ang resibo pagkatapos ng checkout</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>Mga huling checkout</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>Wala pang checkout.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>Mula %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>I-print</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>I-save bilang PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>Cash na natanggap</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>Walang printer na naka-set up sa computer na ito. Magdagdag ng printer sa mga setting ng printer ng system, saka subukang muli.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Hindi magamit ang printer na “%1”: inalis ito o hindi tumatakbo ang serbisyo ng pag-print. Tingnan ito sa mga setting ng printer ng system, saka subukang muli.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Naka-pause ang printer na “%1”. Ituloy ito sa mga setting ng printer ng system, saka subukang muli.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>Hindi nagsimula ang pag-print. Tingnan ang printer, saka subukang muli.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>Subukang muli</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Naipadala sa printer na “%1”</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>Hindi pa sarado (mga numero hanggang %1)</translation>
    </message>
</context>
</TS>
