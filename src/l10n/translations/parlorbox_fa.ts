<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>انتقال به پایین</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>انتقال به بالا</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>موجود</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>واریز / برداشت نقدی</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>واریز</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>برداشت</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>دلیل</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>مثلاً یخ از فروشگاه</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>تعداد</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>خروجی CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>خروجی ذخیره شد: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>مبلغ</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>دسته</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>آیکون</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>تلفن</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>قیمت</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>تعداد</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>دیسک پر است: چیزی ذخیره نشد. کمی فضا آزاد کنید و دوباره امتحان کنید.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>نمی‌توان در فایل پایگاه داده نوشت: چیزی ذخیره نشد. فایل و پوشهٔ آن را قابل نوشتن کنید و دوباره امتحان کنید.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>فایل پایگاه داده در دسترس نیست (جابه‌جا یا حذف شده، یا روی دیسکی بوده که جدا شده است): چیزی ذخیره نشد. آن را برگردانید و سپس Parlorbox را دوباره باز کنید.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>چیزی ذخیره نشد: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>الزامی</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>خیلی طولانی: حداکثر %1 نویسه</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>شامل شکست خط یا نویسه‌های کنترلی دیگر است</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>عدد نیست</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>نمی‌تواند منفی باشد</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>باید بیشتر از 0 باشد</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>باید دست‌کم 1 باشد</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>خیلی بزرگ: حداکثر %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>یک عدد صحیح وارد کنید</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>بدون دسته</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>واریز نقدی به صندوق</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>برداشت نقدی از صندوق</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>پول دریافتی</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>سانس متوقف شد</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>سانس از سر گرفته شد</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>سانس جابه‌جا شد</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>سانس تمدید شد</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>زمان سانس اصلاح شد</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>ساعت رایانه تغییر کرد</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>ساعت رایانه %1 تغییر کرد؛ سانس‌ها فقط با زمانی که واقعاً بازی شد حساب شدند.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>موردی یافت نشد.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>پیش‌نمایش</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>رسید شماره %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>فروش</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>جستجو</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>بازپرداخت کیف پول به کارت</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>بازپرداخت کیف پول به صورت نقدی</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>شارژهای پرداخت با کارت</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>شارژهای پرداخت نقدی</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>روش پرداخت ثبت نشده</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>ناموجود</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>کمپین‌ها</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>خروج</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>گزارش فعالیت</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>اعضا</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>منو</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>گزارش‌ها</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>ایستگاه‌ها</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>تراکنش‌ها</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>بیلیارد</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>سایر</translation>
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
        <translation>زمان بازی فعال</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>در حال استفاده</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>میزان اشغال</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>پرداخت‌شده</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>در انتظار</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>درآمد</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>درآمد امروز</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>جمع کل</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>توقف</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>ادامه</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>انتقال به…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>تمدید</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>اصلاح زمان</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>متوقف</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>وقت تمام شد</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>انتقال به ایستگاه دیگر</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>ایستگاه آزاد دیگری نیست.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>تمدید زمان رزرو</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 د</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>تعداد دقیقهٔ دیگر</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>پرداخت تمدید</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>هنگام تسویه حساب</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>افزودن دقیقه</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>کسر دقیقه</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>دقیقه</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>دلیل (الزامی)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>اصلاح</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>سانس به %1 منتقل شد</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>رزرو تمدید شد (%1 د)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>زمان اصلاح شد (%1 د)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>صورت‌حساب</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · توقف · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>تمدید %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>اصلاح زمان %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>پس از زمان رزروشده %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>ایستگاه حذف‌شده</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>این سانس تسویه شده است؛ زمانش دیگر تغییر نمی‌کند.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>این سانس از قبل متوقف است.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>این سانس متوقف نیست.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>سانس از قبل روی همین ایستگاه است.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>آن ایستگاه اکنون سانس خودش را دارد. ایستگاه دیگری انتخاب کنید.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>فقط سانسی که زمان رزرو دارد تمدید می‌شود.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>این بیش از زمانی که محاسبه شده کسر می‌کند.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>فقط مدیر می‌تواند زمان را اصلاح کند، مگر اینکه تنظیمات به صندوقدارها اجازه دهد.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 متوقف</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>پس از پایان زمان رزروشده</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>فقط زمان رزروشده محاسبه شود</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>زمان اضافه هم محاسبه شود</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>صندوقدارها می‌توانند زمان را اصلاح کنند</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>فایل پایگاه داده باز نشد.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>فایل پایگاه داده آسیب دیده است: SQLite آن را ناسالم یا ناقص یافت.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>فایل پایگاه داده خالی است (0 بایت). اگر این مکان داده‌ای داشت، در این فایل نیست.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>یک نسخه از همهٔ آنچه تا آن لحظه ذخیره شده بود در میان نسخه‌های پشتیبان نگه داشته شد.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>فایل پایگاه دادهٔ مجموعه پیدا نمی‌شود. پیش‌تر داده‌های این مجموعه با Parlorbox روی این رایانه نگه داشته شده است، اما فایل دیگر در جای خود نیست.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>اگر فایل جابه‌جا شده یا نامش تغییر کرده است، آن را به جای خود برگردانید و دوباره Parlorbox را اجرا کنید. در غیر این صورت یک نسخهٔ پشتیبان را بازیابی کنید یا با پایگاه دادهٔ خالی شروع کنید.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>فایل پایگاه دادهٔ مجموعه هنگام اجرای Parlorbox حذف یا جایگزین شد. دیگر چیزی ذخیره نمی‌شود. برنامه را ببندید و دوباره اجرا کنید.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>فایل: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>به جای فایل پایگاه داده یک پوشه قرار دارد.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “⁦-wal⁩”) do not fit together.</source>
        <translation>فایل پایگاه داده و فایل گزارش کنار آن (با پایان «⁦-wal⁩») با هم جور نیستند.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>این پایگاه داده با نسخهٔ جدیدتری از Parlorbox نوشته شده و این نسخه نمی‌تواند آن را بخواند. برای باز کردن آن نسخهٔ جدیدتر را نصب کنید.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>این فایل پایگاه دادهٔ Parlorbox نیست.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>در حال آماده‌سازی پایگاه داده…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>این نسخه پایگاه داده را یک بار به‌روز می‌کند. برای فایل بزرگ ممکن است یک دقیقه طول بکشد؛ برنامه را باز نگه دارید.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>پایگاه داده باز نمی‌شود</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>فایل پایگاه داده یا پوشهٔ آن فقط‌خواندنی است. Parlorbox باید در آن بنویسد: آن را قابل نوشتن کنید و دوباره شروع کنید، یا یک نسخهٔ پشتیبان را بازیابی کنید.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>این نسخهٔ پشتیبان بازیابی نشد: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>شروع با پایگاه دادهٔ خالی</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>مرحلهٔ %1 از %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “⁦.damaged-⁩” and the date.</source>
        <translation>این فایل توسط Parlorbox تغییر نکرده است. با بازیابی نسخهٔ پشتیبان، این فایل کنار فایل بازیابی‌شده می‌ماند و «⁦.damaged-⁩» و تاریخ به نامش افزوده می‌شود.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>افزودن ایستگاه</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>ایستگاه «%1» حذف شود؟</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>ویرایش ایستگاه</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>نرخ ساعتی</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>هنوز ایستگاهی وجود ندارد. اولین ایستگاه را اضافه کنید.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>آزاد</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>اشغال</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>تعیین عضو</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>تغییر عضو</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>دریافت وجه</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>کسر از کیف پول</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>مدت (دقیقه)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>زمان‌دار</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>نامحدود</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>مبلغ قابل پرداخت</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>مدت</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>زمان پایان</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>عضو</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>سفارش‌ها</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>پرداخت‌شده</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>پرداخت</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>باقی‌مانده</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>شروع</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>زمان شروع</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>جمع کل</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>زمان استفاده‌شده</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>یک عضو انتخاب کنید</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>سانس جدید</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>از کیف پول</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>پرداخت بعداً</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>پیش‌پرداخت</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>مبلغ پیش‌پرداخت</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>سانس</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>بازی و سفارش‌ها</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>بازپرداخت کیف پول</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>شماره %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>دقیقه</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message id="hoursAndMinutes">
        <source>%1 %2</source>
        <extracomment>%1 = hours (countHours), %2 = minutes (countMinutes): "1 h 25 min"</extracomment>
        <translation>%1 و %2</translation>
    </message>
    <message id="labelValue">
        <source>%1: %2</source>
        <extracomment>%1 = a label, %2 = its value: "Balance: ₺12,00"</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="ratePerHour">
        <source>%1/hr</source>
        <extracomment>%1 = an amount: the rate of one hour</extracomment>
        <translation>%1/ساعت</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>مهمان</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>هنوز محصولی وجود ندارد.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>اولین محصول را به منو اضافه کنید.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>افزودن سفارش</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>مورد دلخواه</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>یکی کمتر</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>سفارش «%1» حذف شود؟</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>هنوز سفارشی ثبت نشده است.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>افزودن محصول</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>قیمت سریع</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>جستجوی محصولات</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>تسویه حساب</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 دریافت شد</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>حساب سانس %1 در این فاصله تسویه شد</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>موجودی %1 و مبلغ قابل پرداخت %2 است. چگونه ادامه می‌دهید؟</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>موجودی کافی نیست</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>تسویه حساب</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>با پرداخت از کیف پول، موجودی به %1 می‌رسد.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>پیش‌پرداخت</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>مانده برای دریافت</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>دریافت %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>بستن · مبلغی برای دریافت نیست</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 نقدی دریافت شد</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 با کارت دریافت شد</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 از کیف پول دریافت شد</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>سانس بسته شد · مبلغی برای دریافت نبود</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>ابتدا شیفت را باز کنید</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>هیچ شیفتی باز نیست و هر مبلغی که در صندوق دریافت می‌شود باید در یک شیفت ثبت شود. پول نقد کشوی صندوق را بشمارید تا شیفتی به نام %1 باز شود.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>باز کردن شیفت</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>کارت</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>نقدی</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>روش پرداخت</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>کیف پول</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>پرداخت از کیف پول (موجودی منفی)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>تاریخ عضویت</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>مجموع موجودی کیف پول</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>همه اعضا</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>بدون موجودی</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>دارای موجودی</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>موجودی اولیه</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>فعال</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>مجموع موجودی‌ها</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>کل اعضا</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>دارای موجودی</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>تاریخ عضویت</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>افزودن عضو</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>موجودی</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>حذف عضو</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>عضو «%1» حذف شود؟ این کار قابل بازگشت نیست.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>این عضو %1 موجودی در کیف پول دارد. با حذف عضو، این موجودی از بین می‌رود.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>ویرایش عضو</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>هنوز عضوی وجود ندارد.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>جستجوی اعضا</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>هنوز سانسی وجود ندارد.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>نمای کلی</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>سانس‌ها و استفاده</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>تراکنش‌ها</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>هنوز تراکنشی وجود ندارد.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>موجودی</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>فروش بسته</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>کسر</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>پیش‌پرداخت</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>پرداخت سانس</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>شارژ</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>افزایش موجودی</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>پرداخت چگونه انجام شد؟</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>بازپرداخت چگونه انجام می‌شود؟</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>بدون پول (هدیه، اصلاح)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>بدون پول (اصلاح)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>کسر موجودی</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>فعال</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>افزودن کمپین</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>هدیه</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 هدیه</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>خرید بسته</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>اعتبار کیف پول: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>ویرایش کمپین</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>هنوز کمپینی وجود ندارد.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>یک بسته شارژ بسازید؛ مثلاً 1000 پرداخت کنید و 200 هدیه بگیرید.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>منقضی‌شده</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>بدون انقضا</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>کمپین فعالی وجود ندارد.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>مبلغ شارژ</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>بسته شارژ شد: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>معتبر تا</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>قفل خودکار</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 دقیقه</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>افزودن صندوقدار</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>صندوقدار «%1» حذف شود؟ شیفت‌های او در گزارش‌ها می‌ماند.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>ویرایش صندوقدار</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>دسترسی مدیر</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>بدون صندوقدار</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>پین صندوقدار</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>برای حفظ پین فعلی، خالی بگذارید</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>قفل فوری</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>مدیر</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>انتخاب صندوقدار</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>ورود</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>چه کسی وارد می‌شود؟</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>تغییر پین</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>تأیید پین</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>پین فعلی</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>4 تا 12 رقم وارد کنید</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>از 6 رقم یا بیشتر استفاده کنید: پین کوتاه به‌راحتی حدس زده می‌شود</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>پین‌ها یکسان نیستند</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>پین جدید (4 تا 12 رقم)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>تنظیم نشده</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>حذف پین</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>تنظیم پین</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>پین اشتباه است</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>پین اشتباه بیش از حد وارد شد. %1 دیگر دوباره تلاش کنید</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>صندوقدارها</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>پین مدیر</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>امنیت</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>پایان شیفت</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>شیفت از %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>موجودی اولیه صندوق</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>گزارش شیفت</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>شروع</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>مدت</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>سانس‌های پرداخت نقدی</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>سانس‌های پرداخت با کارت</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>سانس‌های پرداخت از کیف پول</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>پیش‌پرداخت‌های نقدی</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>پیش‌پرداخت‌ها از کیف پول</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>بسته‌های پرداخت نقدی</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>بسته‌های پرداخت با کارت</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>شارژ کیف پول</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>کسر از کیف پول</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>نقد مورد انتظار</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>نقد شمارش‌شده</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>اختلاف</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 اضافه</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 کسری</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>بدون اختلاف</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>بستن شیفت</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>چاپ / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>شیفت‌ها</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>در این بازه شیفتی نیست</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>باز</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>باز شدن – بسته شدن</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>قفل هنگام راه‌اندازی</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>مبلغ</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>صندوقدار حذف‌شده</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>صندوقدار</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>جزئیات</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>مدت</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>پرداخت</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>ایستگاه</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>پین مدیر تغییر کرد</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>پین مدیر حذف شد</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>پین مدیر تنظیم شد</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>نسخه پشتیبان بازیابی شد</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>کمپین اضافه شد</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>کمپین حذف شد</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>بسته فروخته شد</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>کمپین به‌روزرسانی شد</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>صندوقدار اضافه شد</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>صندوقدار حذف شد</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>پین صندوقدار تغییر کرد</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>پین صندوقدار تنظیم شد</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>صندوقدار به‌روزرسانی شد</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>هنوز سابقه‌ای ثبت نشده است.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>کمپین‌ها</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>اعضا</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>سفارش‌ها</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>محصولات</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>سانس‌ها</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>ایستگاه‌ها</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>عضو اضافه شد</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>عضو حذف شد</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>عضو به‌روزرسانی شد</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>سفارش اضافه شد</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>سفارش حذف شد</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>محصول اضافه شد</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>محصول حذف شد</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>محصول به‌روزرسانی شد</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>تسویه حساب</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>شروع سانس</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>تنظیم تغییر کرد</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>بستن شیفت</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>شروع شیفت</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>ایستگاه اضافه شد</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>ایستگاه حذف شد</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>ایستگاه به‌روزرسانی شد</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>تغییر موجودی کیف پول</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 روز</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 روز</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>میانگین مدت</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>بر اساس صندوقدار</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>بر اساس نوع ایستگاه</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>بر اساس روش پرداخت</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>دلخواه</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>درآمد</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>در این بازه داده‌ای وجود ندارد.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>درآمد سفارش‌ها</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>فروش بسته‌ها</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>سانس‌های اخیر</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>سانس‌ها</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>امروز</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>پرفروش‌ترین محصولات</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>دلخواه…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>مثلاً ₿، تومان، ریال، ؋</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>نماد ارز دلخواه</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>نرخ ساعتی پیش‌فرض</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>کلاسیک</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>آیکون‌های بزرگ</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>واحد پول</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>فایل تنظیمات خوانده نشد، بنابراین Parlorbox با تنظیمات پیش‌فرض شروع به کار کرد. فایل آسیب‌دیده با نام %1 نگه داشته شد.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>سبک منو</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>نمایش اعلان هنگام پایان زمان سانس</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>پخش صدا هنگام پایان زمان سانس</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>اجرا هنگام روشن شدن رایانه</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>پر کردن کل صفحه</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>پوسته</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>مجموعه</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>تیره</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>روشن</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>مطابق سیستم</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>نام مجموعه</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>مثلاً گیم‌نت لول‌آپ</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>روزانه</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>ماهانه</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>هفتگی</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>پشتیبان‌گیری خودکار</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>نگهداری خودکار</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>نسخه پشتیبان حذف شد</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>نسخه پشتیبان پیدا نشد. فهرست به‌روزرسانی شد.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>پشتیبان‌گیری فوری</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>نسخه‌های پشتیبان</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>نسخه پشتیبان ایجاد شد</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n نسخه پشتیبان</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>پاک‌سازی سوابق قدیمی</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>بستن برنامه</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>حجم پایگاه داده</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>انجام شد</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>عملیات نگهداری</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>فضای آزاد دیسک پایگاه داده: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>روی دیسک پایگاه داده فقط %1 باقی مانده است، کمتر از %2: ممکن است به‌زودی نسخه‌های پشتیبان و سپس تسویه حساب‌ها انجام نشوند. کمی فضا آزاد کنید.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>تناوب</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>بررسی سلامت</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>سلامت: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>%n سابقه حذف شد</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>مدت نگهداری سوابق (روز)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>هنوز نسخه پشتیبانی وجود ندارد</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>بهینه‌سازی</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>نسخه پشتیبان بازیابی شد. برنامه Parlorbox دوباره راه‌اندازی می‌شود تا تغییرات اعمال شود.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>بازیابی</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>همه داده‌های فعلی با نسخه پشتیبانِ %1 جایگزین می‌شوند. فایل فعلی با نام دیگری نگه داشته می‌شود، پس می‌توان بازیابی را برگرداند.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>بازیابی شد</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>نسخه پشتیبان بازیابی شود؟</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>در حال فشرده‌سازی پایگاه داده. فروش‌ها و تسویه‌ها تا پایان آن منتظر می‌مانند.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>در حال بازیابی نسخه پشتیبان. فروش‌ها و تسویه‌ها تا پایان آن منتظر می‌مانند.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>تعداد نسخه‌های نگهداری‌شده</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>اجرای نگهداری</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>فشرده‌سازی (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>بدون چک‌سام</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>این نسخه پشتیبان دیگر با چک‌سامی که هنگام ساختنش ذخیره شد مطابقت ندارد: از آن زمان تغییر کرده یا آسیب دیده است. چیزی بازیابی نشد.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>نسخه پشتیبان بازیابی نشد</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>راه‌اندازی دوباره</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>پوشه دوم پشتیبان</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>تنظیم نشده: نسخه‌های پشتیبان فقط روی همین رایانه نگه داشته می‌شوند</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>انتخاب پوشه</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>توقف کپی</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>آخرین نسخه بررسی‌شده: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>هنوز هیچ نسخه‌ای در آنجا بررسی نشده است</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>پوشه دوم پشتیبان %1 پیدا نمی‌شود (حافظه USB جدا شده یا پوشه شبکه وصل نیست): نسخه‌های پشتیبان فقط روی همین رایانه نگه داشته می‌شوند.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>پوشه دوم پشتیبان %1 فایل تازه نمی‌پذیرد: نسخه‌های پشتیبان فقط روی همین رایانه نگه داشته می‌شوند.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>در پوشه دوم پشتیبان %1 جایی برای نسخه دیگری نیست: آنجا کمی فضا آزاد کنید یا پوشه دیگری انتخاب کنید.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>نسخه %2 در %1 هنگام خواندن دوباره با نسخه پشتیبان یکی نبود و حذف شد: ممکن است دیسک آنجا خراب باشد.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>آخرین نسخه پشتیبان در %1 کپی نشد: نسخه‌های پشتیبان فقط روی همین رایانه نگه داشته می‌شوند.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>داده‌های جایگزین‌شده با نام %1 نگه داشته شده‌اند.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>این نسخه پشتیبان را نسخهٔ قدیمی‌تری از برنامه بدون چک‌سام ساخته است؛ بنابراین فقط بررسی سلامت آن انجام شد.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>موجودی کیف پول‌ها بررسی شد: موجودی هر عضو برابر با موجودی اولیه به‌علاوهٔ تراکنش‌های اوست.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>موجودی این اعضا برابر با موجودی اولیه به‌علاوهٔ تراکنش‌هایشان نیست:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: موجودی %2، مورد انتظار %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>و %1 عضو دیگر</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>موجودی کیف پول‌ها بررسی نشد: این نسخه پشتیبان قدیمی‌تر از ثبت تراکنش‌های کیف پول است.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>بررسی موجودی کیف پول‌ها ممکن نشد.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>نسخه پشتیبان %1 بازیابی شد.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>نگهداری پایگاه داده</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>مدیریت مراکز بازی</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>وب‌سایت</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>شرکت</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>نسخه</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>نسخه %1 در دسترس است.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>در حال بررسی به‌روزرسانی‌ها…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>بررسی به‌روزرسانی</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>دانلود</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>بعداً</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>از آخرین نسخه استفاده می‌کنید.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>زمان سانس %1 به پایان رسید.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>زمان تمام شد</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>ر</translation>
    </message>
    <message id="durHour">
        <source>h</source>
        <translation>س</translation>
    </message>
    <message id="durMin">
        <source>m</source>
        <translation>د</translation>
    </message>
    <message id="durSec">
        <source>s</source>
        <translation>ث</translation>
    </message>
    <message id="receiptTitle">
        <source>Receipt</source>
        <translation>رسید</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>دریافت‌شده</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>موجودی کیف پول پس از پرداخت</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>زمان رزروشده</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>روش پیش‌پرداخت</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>رسیدها</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>چاپگر رسید</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>پرسیدن هنگام چاپ</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (در دسترس نیست)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>چاپگر «%1» اکنون روی این رایانه در دسترس نیست: تا وقتی برنگردد، رسیدها روی آن چاپ نمی‌شوند.</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>کاغذ</translation>
    </message>
    <message id="paper58mm">
        <source>58 mm</source>
        <translation>58 میلی‌متر</translation>
    </message>
    <message id="paper80mm">
        <source>80 mm</source>
        <translation>80 میلی‌متر</translation>
    </message>
    <message id="paperA4">
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message id="settingsReceiptAutoPrint">
        <source>Print receipt after checkout</source>
        <translation>چاپ رسید پس از تسویه حساب</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>تسویه‌های اخیر</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>هنوز تسویه‌ای انجام نشده است.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>از %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>چاپ</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>ذخیره PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>نقد دریافتی</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>هیچ چاپگری روی این رایانه تنظیم نشده است. یک چاپگر در تنظیمات چاپگر سیستم اضافه کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>چاپگر «%1» در دسترس نیست: حذف شده یا سرویس چاپ اجرا نمی‌شود. آن را در تنظیمات چاپگر سیستم بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>چاپگر «%1» متوقف شده است. کار آن را در تنظیمات چاپگر سیستم از سر بگیرید و دوباره تلاش کنید.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>چاپ شروع نشد. چاپگر را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>به چاپگر «%1» فرستاده شد</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>هنوز باز است (ارقام تا %1)</translation>
    </message>
</context>
</TS>
