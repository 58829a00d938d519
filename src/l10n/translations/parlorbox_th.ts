<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>เลื่อนลง</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>เลื่อนขึ้น</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>พร้อมใช้งาน</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>นำเงินสดเข้า / ออก</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>นำเข้า</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>นำออก</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>เหตุผล</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>เช่น น้ำแข็งจากร้าน</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>จำนวน</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>ส่งออก CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>ส่งออกแล้ว: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>จำนวนเงิน</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>หมวดหมู่</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>ไอคอน</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>เบอร์โทร</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>ราคา</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>จำนวน</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>ดิสก์เต็ม: ไม่ได้บันทึกสิ่งใด โปรดเพิ่มพื้นที่ว่างแล้วลองอีกครั้ง</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>เขียนลงไฟล์ฐานข้อมูลไม่ได้: ไม่ได้บันทึกสิ่งใด โปรดตั้งค่าให้ไฟล์และโฟลเดอร์ของไฟล์เขียนได้ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>เข้าถึงไฟล์ฐานข้อมูลไม่ได้ (ถูกย้าย ถูกลบ หรืออยู่บนดิสก์ที่ถูกถอดออก): ไม่ได้บันทึกสิ่งใด โปรดนำไฟล์กลับมา แล้วเปิดโปรแกรม Parlorbox ใหม่</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>ไม่ได้บันทึกสิ่งใด: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>ต้องระบุ</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>ยาวเกินไป: ไม่เกิน %1 ตัวอักษร</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>มีการขึ้นบรรทัดใหม่หรืออักขระควบคุมอื่น</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>ไม่ใช่ตัวเลข</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>ติดลบไม่ได้</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>ต้องมากกว่า 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>ต้องไม่น้อยกว่า 1</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>มากเกินไป: ไม่เกิน %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>ใส่จำนวนเต็ม</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>ไม่มีหมวดหมู่</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>นำเงินสดเข้า</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>นำเงินสดออก</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>เงินที่รับ</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>พักรอบเล่นแล้ว</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>เล่นต่อแล้ว</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>ย้ายรอบเล่นแล้ว</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>ต่อเวลารอบเล่นแล้ว</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>แก้ไขเวลารอบเล่นแล้ว</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>นาฬิกาคอมพิวเตอร์เปลี่ยน</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>นาฬิกาของคอมพิวเตอร์เปลี่ยนไป %1 รอบเล่นทั้งหมดนับเฉพาะเวลาที่เล่นจริง</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>ไม่พบรายการที่ตรงกัน</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>ใบเสร็จเลขที่ %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>ยอดขาย</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>คืนเงินจากกระเป๋าเงินเข้าบัตร</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>คืนเงินจากกระเป๋าเงินเป็นเงินสด</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>เติมเงินที่จ่ายด้วยบัตร</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>เติมเงินที่จ่ายเงินสด</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>ไม่ได้บันทึกวิธีชำระ</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>หมด</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>แพ็กเกจ</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>บันทึกกิจกรรม</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>สมาชิก</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>เมนู</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>รายงาน</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>เครื่อง/โต๊ะ</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>ธุรกรรม</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>บิลเลียด</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>อื่นๆ</translation>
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
        <translation>เวลาเล่นที่กำลังดำเนินอยู่</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>กำลังใช้งาน</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>อัตราการใช้งาน</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>ชำระแล้ว</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>รอชำระ</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>รายได้</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>รายได้วันนี้</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>พัก</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>เล่นต่อ</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>ย้ายไป…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>ต่อเวลา</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>แก้ไขเวลา</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>พักอยู่</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>หมดเวลา</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>ย้ายไปเครื่อง/โต๊ะอื่น</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>ไม่มีเครื่อง/โต๊ะอื่นว่าง</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>ต่อเวลาที่จอง</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 นาที</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>จำนวนนาทีอื่น</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>การชำระค่าต่อเวลา</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>ชำระตอนปิดบิล</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>เพิ่มนาที</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>หักนาที</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>จำนวนนาที</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>เหตุผล (ต้องระบุ)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>ย้ายรอบเล่นไปที่ %1 แล้ว</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>ต่อเวลาที่จองแล้ว (%1 นาที)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>แก้ไขเวลาแล้ว (%1 นาที)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>บิล</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · พัก · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>ต่อเวลา %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>แก้ไขเวลา %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>เกินเวลาที่จอง %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>เครื่อง/โต๊ะที่ถูกลบ</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>รอบเล่นนี้ชำระเงินแล้ว เปลี่ยนเวลาไม่ได้อีก</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>รอบเล่นนี้พักอยู่แล้ว</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>รอบเล่นนี้ไม่ได้พักอยู่</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>รอบเล่นอยู่ที่เครื่อง/โต๊ะนั้นอยู่แล้ว</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>เครื่อง/โต๊ะนั้นมีรอบเล่นของตัวเองแล้ว โปรดเลือกที่อื่น</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>ต่อเวลาได้เฉพาะรอบเล่นที่จองเวลาไว้</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>เป็นการหักเวลามากกว่าที่คิดเงินไว้</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>เฉพาะผู้ดูแลระบบเท่านั้นที่แก้ไขเวลาได้ เว้นแต่การตั้งค่าอนุญาตให้แคชเชียร์</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · พัก %2</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>เมื่อหมดเวลาที่จองไว้</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>คิดเฉพาะเวลาที่จอง</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>คิดเวลาที่เกินด้วย</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>แคชเชียร์แก้ไขเวลาได้</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>ไม่สามารถเปิดไฟล์ฐานข้อมูลได้</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>ไฟล์ฐานข้อมูลเสียหาย: SQLite พบว่าไฟล์มีโครงสร้างผิดพลาดหรือไม่สมบูรณ์</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>ไฟล์ฐานข้อมูลว่างเปล่า (0 ไบต์) หากร้านนี้เคยมีข้อมูล ข้อมูลนั้นไม่ได้อยู่ในไฟล์นี้</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>สำเนาของทุกอย่างที่บันทึกไว้จนถึงตอนนั้นถูกเก็บไว้ในข้อมูลสำรองแล้ว</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>ไม่พบไฟล์ฐานข้อมูลของร้าน Parlorbox เคยเก็บข้อมูลของร้านนี้ไว้ในคอมพิวเตอร์เครื่องนี้ แต่ไฟล์ไม่ได้อยู่ที่เดิมแล้ว</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>หากไฟล์ถูกย้ายหรือเปลี่ยนชื่อ ให้นำกลับมาไว้ที่เดิมแล้วเริ่ม Parlorbox ใหม่ หากไม่ใช่ ให้กู้คืนข้อมูลสำรอง หรือเริ่มด้วยฐานข้อมูลว่าง</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>ไฟล์ฐานข้อมูลของร้านถูกลบหรือถูกแทนที่ขณะที่ Parlorbox ทำงานอยู่ ไม่สามารถบันทึกอะไรได้อีก โปรดปิดโปรแกรมแล้วเปิดใหม่</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>ไฟล์: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>มีโฟลเดอร์อยู่ในตำแหน่งที่ควรเป็นไฟล์ฐานข้อมูล</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>ไฟล์ฐานข้อมูลกับไฟล์บันทึกที่อยู่ข้างกัน (ลงท้ายด้วย “-wal”) ไม่ตรงกัน</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>ฐานข้อมูลนี้เขียนโดย Parlorbox เวอร์ชันที่ใหม่กว่า เวอร์ชันนี้จึงอ่านไม่ได้ ติดตั้งเวอร์ชันที่ใหม่กว่าเพื่อเปิดไฟล์นี้</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>ไฟล์นี้ไม่ใช่ฐานข้อมูลของ Parlorbox</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>กำลังเตรียมฐานข้อมูล…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>เวอร์ชันนี้จะปรับปรุงฐานข้อมูลเพียงครั้งเดียว หากไฟล์ใหญ่อาจใช้เวลาราวหนึ่งนาที โปรดเปิดโปรแกรมค้างไว้</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>ไม่สามารถเปิดฐานข้อมูลได้</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>ไฟล์ฐานข้อมูลหรือโฟลเดอร์ของไฟล์เป็นแบบอ่านอย่างเดียว Parlorbox ต้องเขียนลงไฟล์นี้ ให้ตั้งค่าให้เขียนได้แล้วเริ่มใหม่ หรือกู้คืนข้อมูลสำรอง</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>ไม่สามารถกู้คืนข้อมูลสำรองนี้ได้: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>เริ่มด้วยฐานข้อมูลว่าง</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>ขั้นตอนที่ %1 จาก %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox ไม่ได้แก้ไขไฟล์นี้ เมื่อกู้คืนข้อมูลสำรอง ไฟล์นี้จะถูกเก็บไว้ข้างไฟล์ที่กู้คืน โดยเปลี่ยนชื่อเติม “.damaged-” และวันที่</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>เพิ่มเครื่อง/โต๊ะ</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>ลบ "%1" หรือไม่?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>แก้ไขเครื่อง/โต๊ะ</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>ราคาต่อชั่วโมง</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>ยังไม่มีเครื่อง/โต๊ะ เพิ่มเครื่อง/โต๊ะแรกของคุณเลย</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>ว่าง</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>กำลังเล่น</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>ระบุสมาชิก</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>เปลี่ยนสมาชิก</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>เก็บเงินตอนนี้</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>หักจากกระเป๋าเงินตอนนี้</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>ระยะเวลา (นาที)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>กำหนดเวลา</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>ไม่จำกัดเวลา</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>ยอดที่ต้องชำระ</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>สมาชิก</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>ออเดอร์</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>ชำระแล้ว</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>การชำระเงิน</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>คงเหลือ</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>เริ่มเมื่อ</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>เวลาเริ่ม</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>ค่าเวลา</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>รวม</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>เวลาที่ใช้ไป</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>เลือกสมาชิก</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>รอบเล่นใหม่</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>หักจากกระเป๋าเงิน</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>ชำระภายหลัง</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>ชำระล่วงหน้า</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>ยอดชำระล่วงหน้า</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>รอบเล่น</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>การเล่นและรายการสั่ง</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>คืนเงินจากกระเป๋า</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>เลขที่ %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>นาที</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n ชม.</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n นาที</numerusform>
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
        <translation>%1/ชม.</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>ลูกค้าทั่วไป</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>ยังไม่มีสินค้า</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>เพิ่มสินค้าแรกลงในเมนู</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>เพิ่มออเดอร์</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>รายการกำหนดเอง</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>ลดหนึ่งรายการ</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>นำ "%1" ออกจากออเดอร์หรือไม่?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>ยังไม่มีออเดอร์</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>เพิ่มสินค้า</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>ราคาด่วน</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>ค้นหาสินค้า</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>ชำระเงิน</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>รับเงินแล้ว %1</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>รอบเล่นของ %1 ชำระเงินไปแล้วในระหว่างนี้</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>ยอดคงเหลือ %1 ยอดที่ต้องชำระ %2 ต้องการดำเนินการอย่างไร?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>ยอดเงินไม่เพียงพอ</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>ชำระเงิน</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>หากชำระจากกระเป๋าเงิน ยอดคงเหลือจะเป็น %1</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>ชำระล่วงหน้า</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>ยอดที่ต้องเก็บ</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>เก็บเงิน %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>ปิด · ไม่มียอดที่ต้องเก็บ</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>รับเงินสดแล้ว %1</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>รับชำระด้วยบัตรแล้ว %1</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>ตัดจากกระเป๋าเงินแล้ว %1</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>ปิดรอบเล่นแล้ว · ไม่มียอดที่ต้องเก็บ</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>เปิดกะก่อน</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>ยังไม่มีกะที่เปิดอยู่ และเงินทุกยอดที่รับที่เคาน์เตอร์ต้องอยู่ในกะ นับเงินสดในลิ้นชักเพื่อเปิดกะให้ %1</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>เปิดกะ</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>บัตร</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>เงินสด</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>วิธีชำระเงิน</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>กระเป๋าเงิน</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>ชำระจากกระเป๋าเงิน (ยอดติดลบ)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>วันที่สมัคร</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>ยอดเงินในกระเป๋ารวม</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>สมาชิกทั้งหมด</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>ไม่มียอดคงเหลือ</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>มียอดคงเหลือ</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>ยอดเงินเริ่มต้น</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>ใช้งานอยู่</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>ยอดคงเหลือรวม</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>สมาชิกทั้งหมด</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>มียอดคงเหลือ</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>สมัครเมื่อ</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>เพิ่มสมาชิก</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>ยอดคงเหลือ</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>ลบสมาชิก</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>ลบ %1 หรือไม่? การดำเนินการนี้ย้อนกลับไม่ได้</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>สมาชิกรายนี้มียอดเงินในกระเป๋า %1 หากลบ ยอดเงินนี้จะหายไป</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>แก้ไขสมาชิก</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>ยังไม่มีสมาชิก</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>ค้นหาสมาชิก</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>ยังไม่มีรอบเล่น</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>ภาพรวม</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>รอบเล่นและการใช้งาน</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>ธุรกรรม</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>ยังไม่มีธุรกรรม</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>ยอดคงเหลือ</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>ขายแพ็กเกจ</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>หักเงิน</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>ชำระล่วงหน้า</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>ชำระค่ารอบเล่น</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>เติมเงิน</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>เติมเงิน</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>ชำระด้วยวิธีใด</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>คืนเงินด้วยวิธีใด</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>ไม่มีเงิน (โบนัส, แก้ไข)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>ไม่มีเงิน (แก้ไข)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>หักเงิน</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>ใช้งานอยู่</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>เพิ่มแพ็กเกจ</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>โบนัส</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ โบนัส %1</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>ซื้อแพ็กเกจ</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>เงินเข้ากระเป๋า: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>แก้ไขแพ็กเกจ</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>ยังไม่มีแพ็กเกจ</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>สร้างแพ็กเกจเติมเงิน เช่น จ่าย 1000 รับโบนัส 200</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>หมดอายุ</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>ไม่มีวันหมดอายุ</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>ไม่มีแพ็กเกจที่ใช้งานอยู่</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>ยอดเติมเงิน</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>เติมแพ็กเกจแล้ว: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>ใช้ได้ถึง</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>ล็อกอัตโนมัติ</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 นาที</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>เพิ่มแคชเชียร์</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>ลบแคชเชียร์ "%1" หรือไม่? กะของเขายังคงอยู่ในรายงาน</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>แก้ไขแคชเชียร์</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>สิทธิ์ผู้ดูแลระบบ</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>ไม่มีแคชเชียร์</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>PIN แคชเชียร์</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>เว้นว่างไว้เพื่อใช้ PIN เดิม</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>ล็อกทันที</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>เลือกแคชเชียร์</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>ใครกำลังเข้าสู่ระบบ?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>เปลี่ยน PIN</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>ยืนยัน PIN</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>PIN ปัจจุบัน</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>กรอกตัวเลข 4-12 หลัก</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>ใช้ตัวเลข 6 หลักขึ้นไป เพราะ PIN ที่สั้นเดาได้ง่าย</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>PIN ไม่ตรงกัน</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>PIN ใหม่ (4-12 หลัก)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>ยังไม่ได้ตั้ง</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>ลบ PIN</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>ตั้ง PIN</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>PIN ไม่ถูกต้อง</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>ใส่ PIN ผิดหลายครั้งเกินไป ลองใหม่ได้ในอีก %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>แคชเชียร์</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>PIN ผู้ดูแลระบบ</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>ความปลอดภัย</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>ปิดกะ</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>เข้ากะตั้งแต่ %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>เงินทอนตั้งต้น</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>รายงานกะ</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>เริ่ม</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>รอบเล่นที่จ่ายเงินสด</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>รอบเล่นที่จ่ายด้วยบัตร</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>รอบเล่นที่จ่ายจากกระเป๋าเงิน</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>ชำระล่วงหน้าด้วยเงินสด</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>ชำระล่วงหน้าจากกระเป๋าเงิน</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>แพ็กเกจที่จ่ายเงินสด</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>แพ็กเกจที่จ่ายด้วยบัตร</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>เติมเงินเข้ากระเป๋าเงิน</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>หักเงินจากกระเป๋าเงิน</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>เงินสดที่ควรมี</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>เงินสดที่นับได้</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>ส่วนต่าง</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>เกิน %1</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>ขาด %1</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>ไม่มีส่วนต่าง</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>ปิดกะ</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>พิมพ์ / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>กะ</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>ไม่มีกะในช่วงนี้</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>เปิดอยู่</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>เปิด – ปิด</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>ล็อกเมื่อเปิดโปรแกรม</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>จำนวนเงิน</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>แคชเชียร์ที่ถูกลบ</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>แคชเชียร์</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>วันที่</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>รายละเอียด</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>การชำระเงิน</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>เครื่อง/โต๊ะ</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>เปลี่ยน PIN ผู้ดูแลระบบแล้ว</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>ลบ PIN ผู้ดูแลระบบแล้ว</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>ตั้ง PIN ผู้ดูแลระบบแล้ว</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>กู้คืนข้อมูลสำรองแล้ว</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>เพิ่มแพ็กเกจแล้ว</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>ลบแพ็กเกจแล้ว</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>ขายแพ็กเกจแล้ว</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>แก้ไขแพ็กเกจแล้ว</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>เพิ่มแคชเชียร์แล้ว</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>ลบแคชเชียร์แล้ว</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>เปลี่ยน PIN แคชเชียร์แล้ว</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>ตั้ง PIN แคชเชียร์แล้ว</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>แก้ไขแคชเชียร์แล้ว</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>ยังไม่มีบันทึก</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>แพ็กเกจ</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>สมาชิก</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>ออเดอร์</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>สินค้า</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>รอบเล่น</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>เครื่อง/โต๊ะ</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>เพิ่มสมาชิกแล้ว</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>ลบสมาชิกแล้ว</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>แก้ไขสมาชิกแล้ว</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>เพิ่มออเดอร์แล้ว</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>ลบออเดอร์แล้ว</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>เพิ่มสินค้าแล้ว</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>ลบสินค้าแล้ว</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>แก้ไขสินค้าแล้ว</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>ชำระเงิน</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>เริ่มรอบเล่นแล้ว</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>เปลี่ยนการตั้งค่าแล้ว</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>ปิดกะแล้ว</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>เปิดกะแล้ว</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>เพิ่มเครื่อง/โต๊ะแล้ว</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>ลบเครื่อง/โต๊ะแล้ว</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>แก้ไขเครื่อง/โต๊ะแล้ว</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>ปรับยอดกระเป๋าเงิน</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 วัน</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 วัน</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>ระยะเวลาเฉลี่ย</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>ตามแคชเชียร์</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>ตามประเภทเครื่อง/โต๊ะ</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>ตามวิธีชำระเงิน</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>รายได้</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>ไม่มีข้อมูลในช่วงเวลานี้</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>รายได้จากออเดอร์</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>ยอดขายแพ็กเกจ</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>รอบเล่นล่าสุด</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>รอบเล่น</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>วันนี้</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>สินค้าขายดี</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>กำหนดเอง…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>เช่น ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>สัญลักษณ์สกุลเงินที่กำหนดเอง</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>ราคาต่อชั่วโมงเริ่มต้น</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>คลาสสิก</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>ไอคอนใหญ่</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>สกุลเงิน</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>อ่านไฟล์การตั้งค่าไม่ได้ Parlorbox จึงเริ่มด้วยการตั้งค่าเริ่มต้น ไฟล์ที่เสียหายถูกเก็บไว้เป็น %1</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>รูปแบบเมนู</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>แสดงการแจ้งเตือนเมื่อหมดเวลารอบเล่น</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>เล่นเสียงเมื่อหมดเวลารอบเล่น</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>เปิดโปรแกรมอัตโนมัติเมื่อเปิดเครื่อง</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>ธีม</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>ร้าน</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>ตามระบบ</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>ชื่อร้าน</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>เช่น เลเวลอัพ เกมมิ่ง คาเฟ่</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>ทุกวัน</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>ทุกเดือน</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>ทุกสัปดาห์</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>สำรองข้อมูลอัตโนมัติ</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>บำรุงรักษาอัตโนมัติ</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>ลบข้อมูลสำรองแล้ว</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>ไม่พบข้อมูลสำรอง รีเฟรชรายการแล้ว</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>สำรองข้อมูลทันที</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>ข้อมูลสำรอง</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>สร้างข้อมูลสำรองแล้ว</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>ข้อมูลสำรอง %n รายการ</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>ล้างบันทึกเก่า</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>ปิดโปรแกรม</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>ขนาดฐานข้อมูล</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>งานบำรุงรักษา</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>พื้นที่ว่างบนดิสก์ของฐานข้อมูล: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>ดิสก์ของฐานข้อมูลเหลือพื้นที่เพียง %1 ซึ่งน้อยกว่า %2: การสำรองข้อมูลและการชำระเงินอาจล้มเหลวในไม่ช้า โปรดเพิ่มพื้นที่ว่าง</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>ความถี่</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>ตรวจสอบความสมบูรณ์</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>ความสมบูรณ์: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>ลบบันทึกแล้ว %n รายการ</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>เก็บบันทึกไว้ (วัน)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>ยังไม่มีข้อมูลสำรอง</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>ปรับให้เหมาะสม</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>กู้คืนข้อมูลสำรองแล้ว Parlorbox จะเริ่มใหม่เพื่อให้การเปลี่ยนแปลงมีผล</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>กู้คืน</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>ข้อมูลปัจจุบันทั้งหมดจะถูกแทนที่ด้วยข้อมูลสำรองเมื่อ %1 ไฟล์ปัจจุบันจะถูกเก็บไว้ในชื่ออื่น จึงย้อนกลับการกู้คืนได้</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>กู้คืนแล้ว</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>กู้คืนข้อมูลสำรองหรือไม่?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>กำลังบีบอัดฐานข้อมูล การขายและการชำระเงินจะรอจนกว่าจะเสร็จ</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>กำลังกู้คืนข้อมูลสำรอง การขายและการชำระเงินจะรอจนกว่าจะเสร็จ</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>จำนวนข้อมูลสำรองที่เก็บไว้</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>เริ่มบำรุงรักษา</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>บีบอัด (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>ไม่มีเช็กซัม</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>ข้อมูลสำรองนี้ไม่ตรงกับเช็กซัมที่บันทึกไว้ตอนสร้างแล้ว: ถูกแก้ไขหรือเสียหายหลังจากนั้น ไม่ได้กู้คืนสิ่งใด</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>ไม่ได้กู้คืนข้อมูลสำรอง</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>เริ่มใหม่เดี๋ยวนี้</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>โฟลเดอร์สำรองข้อมูลที่สอง</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>ไม่มี: ข้อมูลสำรองเก็บไว้ในเครื่องนี้เท่านั้น</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>หยุดคัดลอก</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>สำเนาล่าสุดที่ตรวจสอบแล้ว: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>ยังไม่มีสำเนาที่ตรวจสอบแล้วในโฟลเดอร์นั้น</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>ไม่พบโฟลเดอร์สำรองข้อมูลที่สอง %1 (ถอดแฟลชไดรฟ์ออก หรือไม่ได้เชื่อมต่อโฟลเดอร์เครือข่าย): ข้อมูลสำรองเก็บไว้ในเครื่องนี้เท่านั้น</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>โฟลเดอร์สำรองข้อมูลที่สอง %1 ไม่รับไฟล์ใหม่: ข้อมูลสำรองเก็บไว้ในเครื่องนี้เท่านั้น</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>โฟลเดอร์สำรองข้อมูลที่สอง %1 ไม่มีพื้นที่สำหรับสำเนาอีกชุด: โปรดเพิ่มพื้นที่ว่างที่นั่นหรือเลือกโฟลเดอร์อื่น</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>สำเนาของ %2 ใน %1 ไม่ตรงกับข้อมูลสำรองเมื่ออ่านกลับ จึงถูกลบออก: ดิสก์ที่นั่นอาจเสีย</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>คัดลอกข้อมูลสำรองล่าสุดไปยัง %1 ไม่ได้: ข้อมูลสำรองเก็บไว้ในเครื่องนี้เท่านั้น</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>ข้อมูลที่ถูกแทนที่เก็บไว้ในชื่อ %1</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>ข้อมูลสำรองนี้สร้างโดยเวอร์ชันเก่าที่ไม่มีเช็กซัม จึงตรวจได้เพียงความสมบูรณ์ของไฟล์</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>ตรวจยอดเงินในกระเป๋าแล้ว: ยอดคงเหลือของสมาชิกทุกคนเท่ากับยอดเงินเริ่มต้นรวมกับธุรกรรม</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>ยอดคงเหลือของสมาชิกต่อไปนี้ไม่เท่ากับยอดเงินเริ่มต้นรวมกับธุรกรรม:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: ยอดคงเหลือ %2 ควรเป็น %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>และอีก %1 คน</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>ไม่ได้ตรวจยอดเงินในกระเป๋า: ข้อมูลสำรองนี้เก่ากว่าบันทึกธุรกรรมกระเป๋าเงิน</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>ตรวจยอดเงินในกระเป๋าไม่ได้</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>กู้คืนข้อมูลสำรอง %1 แล้ว</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>บำรุงรักษาฐานข้อมูล</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>ระบบบริหารร้านเกม</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>เว็บไซต์</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>บริษัท</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>มีเวอร์ชัน %1 ให้ใช้งานแล้ว</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>กำลังตรวจหาอัปเดต…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>คุณใช้เวอร์ชันล่าสุดอยู่แล้ว</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>เวลารอบเล่นของ %1 สิ้นสุดแล้ว</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>หมดเวลา</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>ว</translation>
    </message>
    <message id="durHour">
        <source>h</source>
        <translation>ชม</translation>
    </message>
    <message id="durMin">
        <source>m</source>
        <translation>น</translation>
    </message>
    <message id="durSec">
        <source>s</source>
        <translation>วิ</translation>
    </message>
    <message id="receiptTitle">
        <source>Receipt</source>
        <translation>ใบเสร็จ</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>รับเงิน</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>ยอดกระเป๋าเงินหลังชำระ</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>เวลาที่จอง</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>วิธีชำระล่วงหน้า</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>ใบเสร็จ</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>เครื่องพิมพ์ใบเสร็จ</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>ถามเมื่อพิมพ์</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (ใช้งานไม่ได้)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>เครื่องพิมพ์ “%1” ใช้งานไม่ได้บนคอมพิวเตอร์เครื่องนี้ในขณะนี้ จะพิมพ์ใบเสร็จด้วยเครื่องนี้ไม่ได้จนกว่าจะกลับมาใช้งานได้</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>กระดาษ</translation>
    </message>
    <message id="paper58mm">
        <source>58 mm</source>
        <translation>58 มม.</translation>
    </message>
    <message id="paper80mm">
        <source>80 mm</source>
        <translation>80 มม.</translation>
    </message>
    <message id="paperA4">
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message id="settingsReceiptAutoPrint">
        <source>Print receipt after checkout</source>
        <translation>พิมพ์ใบเสร็จหลังชำระเงิน</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>การชำระเงินล่าสุด</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>ยังไม่มีการชำระเงิน</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>ตั้งแต่ %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>พิมพ์</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>บันทึก PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>เงินสดที่รับ</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>ยังไม่มีเครื่องพิมพ์ที่ตั้งค่าไว้ในคอมพิวเตอร์นี้ เพิ่มเครื่องพิมพ์ในการตั้งค่าเครื่องพิมพ์ของระบบ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>เครื่องพิมพ์ “%1” ใช้งานไม่ได้: ถูกลบออกแล้ว หรือบริการการพิมพ์ไม่ได้ทำงาน ตรวจสอบในการตั้งค่าเครื่องพิมพ์ของระบบ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>เครื่องพิมพ์ “%1” หยุดชั่วคราวอยู่ ให้เครื่องพิมพ์ทำงานต่อในการตั้งค่าเครื่องพิมพ์ของระบบ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>การพิมพ์ไม่ได้เริ่มขึ้น ตรวจสอบเครื่องพิมพ์ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>ส่งไปยังเครื่องพิมพ์ “%1” แล้ว</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>ยังเปิดอยู่ (ตัวเลข ณ %1)</translation>
    </message>
</context>
</TS>
