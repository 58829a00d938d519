<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>Chuyển xuống</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>Chuyển lên</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>Bỏ</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>Có sẵn</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>Nộp / rút tiền mặt</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>Nộp vào</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>Rút ra</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>Lý do</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>ví dụ: đá mua ở cửa hàng</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>Số lượng</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Xuất CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Đã xuất: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>Số tiền</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>Biểu tượng</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>Số điện thoại</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>Giá</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>Số lượng</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>Ổ đĩa đã đầy: chưa lưu được gì. Hãy giải phóng bớt dung lượng rồi thử lại.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>Không thể ghi vào tệp cơ sở dữ liệu: chưa lưu được gì. Hãy cho phép ghi vào tệp và thư mục của nó rồi thử lại.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>Không truy cập được tệp cơ sở dữ liệu (đã bị di chuyển, bị xóa hoặc nằm trên ổ đĩa đã bị tháo ra): chưa lưu được gì. Hãy đưa tệp trở lại rồi khởi động lại Parlorbox.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>Chưa lưu được gì: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>Bắt buộc</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Quá dài: tối đa %1 ký tự</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>Chứa ký tự xuống dòng hoặc ký tự điều khiển khác</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>Không phải là số</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>Không được âm</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>Phải lớn hơn 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>Tối thiểu là 1</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>Quá lớn: tối đa %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>Nhập số nguyên</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>Chưa phân loại</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>Nộp tiền mặt vào két</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>Rút tiền mặt khỏi két</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>Tiền đã thu</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>Đã tạm dừng lượt chơi</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>Đã tiếp tục lượt chơi</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>Đã chuyển lượt chơi</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>Đã gia hạn lượt chơi</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>Đã điều chỉnh thời gian lượt chơi</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>Đồng hồ máy tính đã thay đổi</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>Đồng hồ máy tính đã thay đổi %1; các lượt chơi chỉ tính thời gian thực sự đã chơi.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>Không có kết quả phù hợp.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>Hóa đơn số %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>Doanh số</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>Hoàn tiền ví vào thẻ</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>Hoàn tiền ví bằng tiền mặt</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>Nạp tiền ví bằng thẻ</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>Nạp tiền ví bằng tiền mặt</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>Không ghi nhận phương thức</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Hết hàng</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>Khuyến mãi</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>Nhật ký</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>Hội viên</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>Thực đơn</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>Báo cáo</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>Máy/Bàn</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>Giao dịch</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>Bi-a</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>Khác</translation>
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
        <translation>Thời gian đang chơi</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>Đang sử dụng</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>Tỷ lệ sử dụng</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>Đã thanh toán</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>Chờ thanh toán</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>Doanh thu</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>Doanh thu hôm nay</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>Chuyển sang…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>Gia hạn</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>Điều chỉnh thời gian</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>Tạm dừng</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>Hết giờ</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>Chuyển sang máy/bàn khác</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>Không còn máy/bàn nào trống.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>Gia hạn thời gian đặt</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 phút</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>Số phút khác</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>Thanh toán phần gia hạn</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>Khi thanh toán</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>Cộng thêm phút</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>Trừ bớt phút</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>Số phút</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>Lý do (bắt buộc)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>Đã chuyển lượt chơi sang %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>Đã gia hạn thời gian đặt (%1 phút)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>Đã điều chỉnh thời gian (%1 phút)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>Hóa đơn</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · Tạm dừng · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>Gia hạn %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>Điều chỉnh thời gian %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>Quá thời gian đã đặt %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>Máy/bàn đã xóa</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>Lượt chơi này đã thanh toán; thời gian không thể thay đổi nữa.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>Lượt chơi này đã tạm dừng rồi.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>Lượt chơi này không tạm dừng.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>Lượt chơi đã ở máy/bàn đó rồi.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>Máy/bàn đó giờ đã có lượt chơi riêng. Hãy chọn chỗ khác.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>Chỉ lượt chơi có đặt trước thời gian mới gia hạn được.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>Như vậy sẽ trừ nhiều thời gian hơn số đã tính tiền.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>Chỉ quản trị viên được điều chỉnh thời gian, trừ khi phần cài đặt cho phép thu ngân.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 tạm dừng</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>Sau khi hết thời gian đã đặt</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>Chỉ tính thời gian đã đặt</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>Tính cả thời gian vượt</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>Thu ngân được điều chỉnh thời gian</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>Không thể mở tệp cơ sở dữ liệu.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>Tệp cơ sở dữ liệu bị hỏng: SQLite phát hiện tệp sai cấu trúc hoặc không đầy đủ.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>Tệp cơ sở dữ liệu trống (0 byte). Nếu quán có dữ liệu, dữ liệu đó không nằm trong tệp này.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>Một bản sao của mọi thứ đã lưu đến lúc đó đã được giữ trong các bản sao lưu.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>Không tìm thấy tệp cơ sở dữ liệu của quán. Parlorbox đã từng lưu dữ liệu của quán này trên máy tính này, nhưng tệp không còn ở chỗ cũ.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>Nếu tệp đã bị di chuyển hoặc đổi tên, hãy đặt lại vào chỗ cũ rồi khởi động lại Parlorbox. Nếu không, hãy khôi phục một bản sao lưu, hoặc bắt đầu với cơ sở dữ liệu trống.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>Tệp cơ sở dữ liệu của quán đã bị xóa hoặc bị thay thế trong khi Parlorbox đang chạy. Không thể lưu thêm gì nữa. Hãy đóng Parlorbox rồi khởi động lại.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>Tệp: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>Có một thư mục nằm ở chỗ lẽ ra là tệp cơ sở dữ liệu.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>Tệp cơ sở dữ liệu và tệp nhật ký bên cạnh (đuôi “-wal”) không khớp với nhau.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>Cơ sở dữ liệu này do một phiên bản Parlorbox mới hơn ghi, nên phiên bản này không đọc được. Hãy cài phiên bản mới hơn để mở.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>Tệp này không phải cơ sở dữ liệu Parlorbox.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>Đang chuẩn bị cơ sở dữ liệu…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>Phiên bản này cập nhật cơ sở dữ liệu một lần. Với tệp lớn có thể mất một phút; hãy giữ ứng dụng mở.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>Không thể mở cơ sở dữ liệu</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>Tệp cơ sở dữ liệu hoặc thư mục của nó chỉ đọc. Parlorbox cần ghi vào tệp: hãy cho phép ghi rồi khởi động lại, hoặc khôi phục một bản sao lưu.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>Không thể khôi phục bản sao lưu này: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>Bắt đầu với cơ sở dữ liệu trống</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>Bước %1/%2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox chưa thay đổi tệp này. Khi khôi phục bản sao lưu, tệp này được giữ bên cạnh tệp đã khôi phục, đổi tên thêm “.damaged-” và ngày.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>Thêm máy/bàn</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>Xóa "%1"?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>Sửa máy/bàn</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>Giá theo giờ</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>Chưa có máy/bàn nào. Hãy thêm máy/bàn đầu tiên.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>Trống</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>Đang chơi</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>Gán hội viên</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>Đổi hội viên</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>Thu tiền ngay</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>Trừ vào ví ngay</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>Thời lượng (phút)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>Giới hạn giờ</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>Không giới hạn</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>Số tiền phải trả</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>Giờ kết thúc</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>Hội viên</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>Tiền món</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>Đã trả</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>Thanh toán</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>Còn lại</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>Bắt đầu lúc</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>Giờ bắt đầu</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>Tiền giờ</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>Tổng cộng</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>Thời gian đã dùng</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>Chọn hội viên</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>Lượt chơi mới</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>Trừ vào ví</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>Trả sau</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>Trả trước</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>Số tiền trả trước</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>Lượt chơi</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>Chơi và gọi món</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>Hoàn tiền ví</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>Số %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>phút</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n giờ</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n phút</numerusform>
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
        <translation>%1/giờ</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>Khách vãng lai</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>Chưa có sản phẩm nào.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>Hãy thêm sản phẩm đầu tiên vào thực đơn.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>Thêm món</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>Món khác</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>Bớt một</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>Bỏ "%1" khỏi danh sách món?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>Chưa gọi món nào.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>Thêm sản phẩm</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>Giá nhanh</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>Tìm sản phẩm</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>Thanh toán</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Đã thu %1</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>Lượt chơi tại %1 vừa được thanh toán</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>Số dư %1, cần trả %2. Bạn muốn xử lý thế nào?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>Số dư không đủ</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>Thanh toán</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Trả bằng ví sẽ khiến số dư còn %1.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>Trả trước</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>Còn phải thu</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Thu %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>Đóng · không còn gì phải thu</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Đã thu %1 tiền mặt</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Đã thu %1 qua thẻ</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Đã trừ %1 từ ví</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>Đã đóng lượt chơi · không còn gì phải thu</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>Cần mở ca trước</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>Chưa có ca nào đang mở, mà mọi khoản tiền thu tại quầy đều thuộc về một ca. Hãy đếm tiền mặt trong ngăn kéo để mở ca cho %1.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>Mở ca</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>Thẻ</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>Tiền mặt</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>Phương thức thanh toán</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>Ví</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>Vẫn trả bằng ví (cho phép âm)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>Ngày đăng ký</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>Tổng số dư ví</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>Tất cả hội viên</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>Không có số dư</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>Có số dư</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>Số dư ban đầu</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>Đang hoạt động</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>Tổng số dư</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>Tổng số hội viên</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>Có số dư</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>Ngày đăng ký</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>Thêm hội viên</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>Số dư</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>Xóa hội viên</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Xóa %1? Thao tác này không thể hoàn tác.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Hội viên này còn %1 trong ví. Nếu xóa, số dư này sẽ bị hủy.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>Sửa hội viên</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>Chưa có hội viên nào.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>Tìm hội viên</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>Chưa có lượt chơi nào.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>Tổng quan</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>Lượt chơi &amp; sử dụng</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>Giao dịch</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>Chưa có giao dịch nào.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>Số dư</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>Bán gói nạp</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>Trừ tiền</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>Trả trước</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>Thanh toán lượt chơi</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>Nạp tiền</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>Nạp tiền</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>Thanh toán bằng cách nào?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>Hoàn tiền bằng cách nào?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>Không có tiền (thưởng, điều chỉnh)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>Không có tiền (điều chỉnh)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>Trừ tiền</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>Đang áp dụng</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>Thêm khuyến mãi</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>Tặng thêm</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 tặng thêm</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>Mua gói</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Cộng vào ví: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>Đã tắt</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>Sửa khuyến mãi</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>Chưa có khuyến mãi nào.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>Tạo gói nạp tiền, ví dụ: nạp 1000 tặng thêm 200.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>Đã hết hạn</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>Không thời hạn</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>Không có khuyến mãi nào đang áp dụng.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>Số tiền nạp</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Đã nạp gói: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>Hiệu lực đến</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>Tự động khóa</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 phút</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>Thêm thu ngân</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Xóa thu ngân "%1"? Các ca làm của họ vẫn còn trong báo cáo.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>Sửa thu ngân</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>Quyền quản trị</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>Không có thu ngân</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>Mã PIN thu ngân</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>Để trống để giữ mã PIN hiện tại</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Khóa ngay</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>Quản trị viên</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>Chọn thu ngân</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>Ai đang đăng nhập?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>Đổi mã PIN</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>Xác nhận mã PIN</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>Mã PIN hiện tại</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>Đã bật</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>Nhập 4-12 chữ số</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>Dùng 6 chữ số trở lên: mã PIN ngắn rất dễ bị đoán</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>Mã PIN không khớp</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>Mã PIN mới (4-12 chữ số)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>Chưa đặt</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>Gỡ mã PIN</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>Đặt mã PIN</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>Sai mã PIN</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>Nhập sai mã PIN quá nhiều lần. Thử lại sau %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>Thu ngân</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>Mã PIN quản trị</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>Bảo mật</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>Kết thúc ca</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>Ca làm từ %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>Tiền đầu ca</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>Báo cáo ca</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>Thời lượng</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>Lượt chơi trả bằng tiền mặt</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>Lượt chơi trả bằng thẻ</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>Lượt chơi trả từ ví</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>Trả trước bằng tiền mặt</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>Trả trước từ ví</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>Gói trả bằng tiền mặt</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>Gói trả bằng thẻ</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>Nạp tiền ví</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>Trừ tiền ví</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>Tiền mặt dự kiến</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>Tiền mặt đã đếm</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>Chênh lệch</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Thừa %1</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Thiếu %1</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>Không chênh lệch</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>Đóng ca</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>In / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>Ca làm</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>Không có ca nào trong khoảng này</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>đang mở</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>Mở ca – Đóng ca</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>Khóa khi khởi động</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>Số tiền</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>Thu ngân đã xóa</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>Thu ngân</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>Chi tiết</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>Thanh toán</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>Máy/Bàn</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>Đã đổi mã PIN quản trị</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>Đã gỡ mã PIN quản trị</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>Đã đặt mã PIN quản trị</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>Đã khôi phục bản sao lưu</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>Đã thêm khuyến mãi</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>Đã xóa khuyến mãi</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>Đã bán gói nạp</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>Đã cập nhật khuyến mãi</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>Đã thêm thu ngân</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>Đã xóa thu ngân</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>Đã đổi mã PIN thu ngân</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>Đã đặt mã PIN thu ngân</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>Đã cập nhật thu ngân</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>Chưa có bản ghi nào.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>Khuyến mãi</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>Hội viên</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>Gọi món</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>Sản phẩm</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>Lượt chơi</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>Máy/Bàn</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>Đã thêm hội viên</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>Đã xóa hội viên</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>Đã cập nhật hội viên</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>Đã thêm món</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>Đã bỏ món</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>Đã thêm sản phẩm</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>Đã xóa sản phẩm</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>Đã cập nhật sản phẩm</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>Đã thanh toán</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>Bắt đầu lượt chơi</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>Đã thay đổi cài đặt</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>Đã đóng ca</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>Đã mở ca</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>Đã thêm máy/bàn</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>Đã xóa máy/bàn</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>Đã cập nhật máy/bàn</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>Điều chỉnh ví</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 ngày</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 ngày</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>Thời lượng trung bình</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>Theo thu ngân</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>Theo loại máy/bàn</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>Theo phương thức thanh toán</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>Tùy chọn</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>Doanh thu</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>Không có dữ liệu trong khoảng thời gian này.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>Doanh thu gọi món</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>Doanh số gói nạp</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>Lượt chơi gần đây</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>Lượt chơi</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>Sản phẩm bán chạy</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>Tùy chỉnh…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>VD: ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>Ký hiệu tiền tệ tùy chỉnh</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>Giá theo giờ mặc định</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>Cổ điển</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>Biểu tượng lớn</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>Tiền tệ</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>Không đọc được tệp cài đặt, nên Parlorbox đã khởi động với cài đặt mặc định. Tệp bị hỏng được giữ lại với tên %1.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>Kiểu thực đơn</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>Hiển thị thông báo khi hết giờ chơi</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>Phát âm thanh khi hết giờ chơi</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>Khởi động cùng máy tính</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>Hiển thị toàn màn hình</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>Quán</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Theo hệ thống</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>Tên quán</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>VD: Quán game Level Up</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>Hằng ngày</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>Hằng tháng</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>Hằng tuần</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>Sao lưu tự động</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>Bảo trì tự động</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>Đã xóa bản sao lưu</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>Không tìm thấy bản sao lưu. Danh sách đã được làm mới.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>Sao lưu ngay</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>Bản sao lưu</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>Đã tạo bản sao lưu</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n bản sao lưu</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>Dọn nhật ký cũ</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>Đóng ứng dụng</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>Dung lượng cơ sở dữ liệu</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>Hoàn tất</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>Tác vụ bảo trì</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>Dung lượng trống trên ổ đĩa của cơ sở dữ liệu: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>Ổ đĩa của cơ sở dữ liệu chỉ còn %1, dưới %2: việc sao lưu, rồi đến thanh toán, có thể sớm thất bại. Hãy giải phóng bớt dung lượng.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>Tần suất</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>Kiểm tra tính toàn vẹn</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>Tính toàn vẹn: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>Đã xóa %n bản ghi nhật ký</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>Thời gian lưu nhật ký (ngày)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>Chưa có bản sao lưu nào</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>Tối ưu hóa</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>Đã khôi phục bản sao lưu. Parlorbox sẽ khởi động lại để áp dụng thay đổi.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>Toàn bộ dữ liệu hiện tại sẽ bị thay thế bằng bản sao lưu lúc %1. Tệp hiện tại được giữ lại với tên khác, nên có thể hoàn tác việc khôi phục.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>Đã khôi phục</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>Khôi phục bản sao lưu?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>Đang thu gọn cơ sở dữ liệu. Bán hàng và thanh toán sẽ chờ đến khi xong.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>Đang khôi phục bản sao lưu. Bán hàng và thanh toán sẽ chờ đến khi xong.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>Số bản sao lưu giữ lại</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>Chạy bảo trì</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>Thu gọn (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>Không có mã kiểm tra</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>Bản sao lưu này không còn khớp với mã kiểm tra đã lưu khi tạo: nó đã bị thay đổi hoặc hư hỏng kể từ đó. Không có gì được khôi phục.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>Chưa khôi phục bản sao lưu</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>Khởi động lại ngay</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>Thư mục sao lưu thứ hai</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>Chưa có: bản sao lưu chỉ được giữ trên máy này</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>Ngừng sao chép</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>Bản sao đã kiểm tra gần nhất: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>Chưa có bản sao nào được kiểm tra ở đó</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Không tìm thấy thư mục sao lưu thứ hai %1 (USB đã bị rút hoặc thư mục mạng chưa kết nối): bản sao lưu chỉ được giữ trên máy này.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Thư mục sao lưu thứ hai %1 không nhận tệp mới: bản sao lưu chỉ được giữ trên máy này.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Thư mục sao lưu thứ hai %1 không còn chỗ cho bản sao khác: hãy giải phóng dung lượng ở đó hoặc chọn thư mục khác.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>Bản sao của %2 trong %1 không khớp với bản sao lưu khi đọc lại nên đã bị xóa: ổ đĩa ở đó có thể đang hỏng.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Không sao chép được bản sao lưu gần nhất vào %1: bản sao lưu chỉ được giữ trên máy này.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>Dữ liệu bị thay thế được giữ lại với tên %1.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>Bản sao lưu này do một phiên bản cũ tạo ra, không có mã kiểm tra, nên chỉ kiểm tra được tính toàn vẹn.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>Đã kiểm tra số dư ví: số dư của mỗi hội viên bằng số dư ban đầu cộng các giao dịch.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>Số dư của các hội viên sau không bằng số dư ban đầu cộng các giao dịch:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: số dư %2, lẽ ra là %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>và %1 hội viên khác</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>Chưa kiểm tra số dư ví: bản sao lưu này cũ hơn sổ giao dịch ví.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>Không thể kiểm tra số dư ví.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>Đã khôi phục bản sao lưu %1.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>Bảo trì cơ sở dữ liệu</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>Quản lý trung tâm game</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>Trang web</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>Công ty</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>Đã có phiên bản %1.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>Đang kiểm tra cập nhật…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>Bạn đang dùng phiên bản mới nhất.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>Đã hết giờ chơi tại %1.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>Hết giờ</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>ng</translation>
    </message>
    <message id="durHour">
        <source>h</source>
        <translation>g</translation>
    </message>
    <message id="durMin">
        <source>m</source>
        <translation>p</translation>
    </message>
    <message id="durSec">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="receiptTitle">
        <source>Receipt</source>
        <translation>Hóa đơn</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>Đã thu</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>Số dư ví còn lại</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>Thời gian đã đặt</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>Hình thức trả trước</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>Hóa đơn</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>Máy in hóa đơn</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>Hỏi khi in</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (không dùng được)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Máy in “%1” hiện không dùng được trên máy tính này: không thể in hóa đơn trên máy in này cho đến khi nó hoạt động trở lại.</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>Giấy</translation>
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
        <translation>In hóa đơn sau khi thanh toán</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>Thanh toán gần đây</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>Chưa có lượt thanh toán nào.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>Từ %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>Tiền mặt đã thu</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>Máy tính này chưa có máy in nào được thiết lập. Hãy thêm máy in trong phần cài đặt máy in của hệ thống rồi thử lại.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Máy in “%1” không dùng được: máy in đã bị gỡ bỏ hoặc dịch vụ in không chạy. Hãy kiểm tra trong phần cài đặt máy in của hệ thống rồi thử lại.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Máy in “%1” đang tạm dừng. Hãy cho máy in chạy tiếp trong phần cài đặt máy in của hệ thống rồi thử lại.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>Việc in chưa bắt đầu. Hãy kiểm tra máy in rồi thử lại.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Đã gửi tới máy in “%1”</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>Vẫn đang mở (số liệu tính đến %1)</translation>
    </message>
</context>
</TS>
