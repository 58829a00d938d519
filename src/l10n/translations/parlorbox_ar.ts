<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>متوفر</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>إيداع / سحب نقدي</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>إيداع</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>سحب</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>السبب</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>مثلًا: ثلج من المتجر</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>تم التصدير: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>الأيقونة</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>الهاتف</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>القرص ممتلئ: لم يُحفظ شيء. أفرغ بعض المساحة ثم حاول مرة أخرى.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>لا يمكن الكتابة في ملف قاعدة البيانات: لم يُحفظ شيء. اجعل الملف ومجلده قابلين للكتابة ثم حاول مرة أخرى.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>تعذّر الوصول إلى ملف قاعدة البيانات (نُقل أو حُذف أو كان على قرص أُزيل): لم يُحفظ شيء. أعده إلى مكانه ثم أعد تشغيل Parlorbox.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>لم يُحفظ شيء: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>مطلوب</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>طويل جدًا: %1 حرفًا على الأكثر</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>يحتوي على فواصل أسطر أو أحرف تحكم</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>ليس رقمًا</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>لا يمكن أن يكون سالبًا</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>يجب أن يكون أكبر من 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>يجب أن يكون 1 على الأقل</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>كبير جدًا: %1 على الأكثر</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>أدخل عددًا صحيحًا</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>بدون فئة</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>تم إيداع نقد في الصندوق</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>تم سحب نقد من الصندوق</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>المبالغ المحصّلة</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>تم إيقاف الجلسة مؤقتًا</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>تم استئناف الجلسة</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>تم نقل الجلسة</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>تم تمديد الجلسة</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>تم تعديل وقت الجلسة</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>تغيّرت ساعة الحاسوب</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>تغيّرت ساعة الحاسوب بمقدار %1؛ احتُسبت الجلسات بالوقت الذي لُعب فعلًا.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>لا توجد نتائج مطابقة.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>إيصال رقم %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>المبيعات</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>استرداد رصيد إلى البطاقة</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>استرداد رصيد نقدًا</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>شحن مدفوع بالبطاقة</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>شحن مدفوع نقدًا</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>طريقة الدفع غير مسجلة</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>نفدت الكمية</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>العروض</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>سجل النشاط</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>الأعضاء</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>التقارير</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>المحطات</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>بلياردو</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>أخرى</translation>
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
        <translation>وقت اللعب النشط</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>نسبة الإشغال</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>مدفوع</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>غير مدفوع</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>الإيرادات</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>إيرادات اليوم</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>نقل إلى…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>تمديد</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>تعديل الوقت</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>متوقفة</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>انتهى الوقت</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>النقل إلى محطة أخرى</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>لا توجد محطة أخرى فارغة.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>تمديد الوقت المحجوز</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 د</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>عدد آخر من الدقائق</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>دفع قيمة التمديد</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>عند تسوية الحساب</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>إضافة دقائق</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>خصم دقائق</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>الدقائق</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>السبب (مطلوب)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>تعديل</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>نُقلت الجلسة إلى %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>مُدِّد الحجز (%1 د)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>عُدِّل الوقت (%1 د)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>الفاتورة</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · إيقاف مؤقت · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>تمديد %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>تعديل الوقت %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>بعد الوقت المحجوز %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>محطة محذوفة</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>سُوّي حساب هذه الجلسة؛ لم يعد بالإمكان تغيير وقتها.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>هذه الجلسة متوقفة مؤقتًا بالفعل.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>هذه الجلسة ليست متوقفة مؤقتًا.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>الجلسة على هذه المحطة بالفعل.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>صارت لتلك المحطة جلسة خاصة بها. اختر محطة أخرى.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>لا يمكن تمديد إلا جلسة ذات وقت محجوز.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>هذا يخصم وقتًا أكثر مما احتُسب.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>لا يعدّل الوقت إلا المدير، ما لم تسمح الإعدادات بذلك لأمناء الصندوق.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 متوقفة مؤقتًا</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>بعد انتهاء الوقت المحجوز</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>احتساب الوقت المحجوز فقط</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>احتساب الوقت الإضافي</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>يمكن لأمناء الصندوق تعديل الوقت</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>تعذّر فتح ملف قاعدة البيانات.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>ملف قاعدة البيانات تالف: أفاد SQLite بأنه مشوّه أو ناقص.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>ملف قاعدة البيانات فارغ (0 بايت). إن كانت لهذا المكان بيانات، فهي ليست في هذا الملف.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>حُفظت نسخة من كل ما حُفظ حتى تلك اللحظة ضمن النسخ الاحتياطية.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>ملف قاعدة بيانات المكان مفقود. سبق أن حفظ Parlorbox بيانات هذا المكان على هذا الحاسوب، لكن الملف لم يعد في موضعه.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>إن كان الملف قد نُقل أو أُعيدت تسميته، فأعده إلى موضعه وشغّل Parlorbox من جديد. وإلا فاستعد نسخة احتياطية، أو ابدأ بقاعدة بيانات فارغة.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>حُذف ملف قاعدة بيانات المكان أو استُبدل أثناء تشغيل Parlorbox. لم يعد ممكنًا حفظ أي شيء. أغلق Parlorbox ثم شغّله من جديد.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>الملف: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>يوجد مجلد في المكان الذي يجب أن يكون فيه ملف قاعدة البيانات.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “⁦-wal⁩”) do not fit together.</source>
        <translation>ملف قاعدة البيانات وملف السجل المجاور له (المنتهي بـ “⁦-wal⁩”) غير متوافقين.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>كُتبت قاعدة البيانات هذه بإصدار أحدث من Parlorbox، ولا يستطيع هذا الإصدار قراءتها. ثبّت الإصدار الأحدث لفتحها.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>هذا الملف ليس قاعدة بيانات Parlorbox.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>جارٍ تجهيز قاعدة البيانات…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>يحدّث هذا الإصدار قاعدة البيانات مرة واحدة. قد يستغرق ذلك دقيقة مع ملف كبير؛ أبقِ التطبيق مفتوحًا.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>لا يمكن فتح قاعدة البيانات</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>ملف قاعدة البيانات أو مجلده للقراءة فقط. يحتاج Parlorbox إلى الكتابة فيه: اجعله قابلًا للكتابة وابدأ من جديد، أو استعد نسخة احتياطية.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>تعذّرت استعادة هذه النسخة الاحتياطية: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>البدء بقاعدة بيانات فارغة</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>الخطوة %1 من %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “⁦.damaged-⁩” and the date.</source>
        <translation>لم يغيّر Parlorbox هذا الملف. عند استعادة نسخة احتياطية يُحتفظ به بجانب الملف المستعاد، بعد إضافة “⁦.damaged-⁩” والتاريخ إلى اسمه.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>إضافة محطة</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>حذف «%1»؟</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>تعديل المحطة</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>السعر بالساعة</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>لا توجد محطات بعد. أضف أول محطة.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>متاحة</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>مشغولة</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>تعيين عضو</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>تغيير العضو</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>التحصيل الآن</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>الخصم من المحفظة الآن</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>المدة (بالدقائق)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>بوقت محدد</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>مفتوحة</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>المبلغ المستحق</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>العضو</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>الطلبات</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>المدفوع</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>الدفع</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>المتبقي</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>البداية</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>وقت البدء</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>الوقت المستخدم</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>اختر عضوًا</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>جلسة جديدة</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>من المحفظة</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>الدفع لاحقًا</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>دفع مسبق</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>المبلغ المدفوع مسبقًا</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>اللعب والطلبات</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>مبالغ مستردة من المحافظ</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>رقم %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>دقيقة</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message id="hoursAndMinutes">
        <source>%1 %2</source>
        <extracomment>%1 = hours (countHours), %2 = minutes (countMinutes): "1 h 25 min"</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message id="labelValue">
        <source>%1: %2</source>
        <extracomment>%1 = a label, %2 = its value: "Balance: ₺12,00"</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="ratePerHour">
        <source>%1/hr</source>
        <extracomment>%1 = an amount: the rate of one hour</extracomment>
        <translation>%1/ساعة</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>ضيف</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>لا توجد منتجات بعد.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>أضف أول منتج إلى القائمة.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>إضافة طلب</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>صنف مخصص</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>إنقاص واحد</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>إزالة «%1» من الطلبات؟</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>لا توجد طلبات بعد.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>إضافة منتج</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>سعر سريع</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>البحث في المنتجات</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>تسوية الحساب</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>تم تحصيل %1</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>تمت تسوية حساب جلسة %1 في هذه الأثناء</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>الرصيد %1، والمستحق %2. كيف تريد المتابعة؟</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>الرصيد غير كافٍ</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>تسوية الحساب</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>الدفع من المحفظة سيجعل الرصيد %1.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>مدفوع مسبقًا</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>المتبقي للتحصيل</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>تحصيل %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>إغلاق · لا شيء للتحصيل</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>تم تحصيل %1 نقدًا</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>تم تحصيل %1 بالبطاقة</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>تم تحصيل %1 من المحفظة</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>أُغلقت الجلسة · لا شيء للتحصيل</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>افتح وردية أولًا</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>لا توجد وردية مفتوحة، وكل مبلغ يُحصَّل عند الكاونتر يُحسب ضمن وردية. عُدّ النقد في الدرج لفتح وردية باسم %1.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>فتح الوردية</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>بطاقة</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>نقدًا</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>طريقة الدفع</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>المحفظة</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>الدفع من المحفظة (سيصبح الرصيد سالبًا)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>تاريخ التسجيل</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>إجمالي رصيد المحفظة</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>كل الأعضاء</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>بلا رصيد</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>لديهم رصيد</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>الرصيد الافتتاحي</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>النشطون</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>إجمالي الأرصدة</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>إجمالي الأعضاء</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>لديهم رصيد</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>تاريخ التسجيل</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>إضافة عضو</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>حذف العضو</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>حذف %1؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>لدى هذا العضو رصيد في المحفظة قدره %1. سيؤدي الحذف إلى فقدانه.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>تعديل العضو</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>لا يوجد أعضاء بعد.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>البحث عن الأعضاء</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>لا توجد جلسات بعد.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>الجلسات والاستخدام</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>لا توجد معاملات بعد.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>بيع باقة</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>خصم</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>دفع مسبق</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>دفع جلسة</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>شحن</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>إضافة رصيد</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>كيف تم الدفع؟</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>كيف يُعاد المبلغ؟</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>بدون مال (مكافأة، تصحيح)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>بدون مال (تصحيح)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>خصم</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>إضافة عرض</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>مكافأة</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 مكافأة</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>شراء باقة</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>يُضاف إلى المحفظة: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>تعديل العرض</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>لا توجد عروض بعد.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>أنشئ باقة شحن، مثلًا: ادفع 1000 واحصل على 200 مكافأة.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>منتهي الصلاحية</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>بلا تاريخ انتهاء</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>لا توجد عروض نشطة.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>مبلغ الشحن</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>تم شحن الباقة: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>صالح حتى</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>القفل التلقائي</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 دقيقة</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>إضافة أمين صندوق</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>حذف أمين الصندوق «%1»؟ تبقى وردياته في التقارير.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>تعديل أمين الصندوق</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>صلاحيات المدير</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>بدون أمين صندوق</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>رمز PIN لأمين الصندوق</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>اتركه فارغًا للإبقاء على رمز PIN الحالي</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>القفل الآن</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>المدير</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>اختر أمين الصندوق</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>من يسجّل الدخول؟</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>تغيير رمز PIN</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>تأكيد رمز PIN</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>رمز PIN الحالي</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>أدخل من 4 إلى 12 رقمًا</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>استخدم 6 أرقام أو أكثر: رمز PIN القصير سهل التخمين</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>رمزا PIN غير متطابقين</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>رمز PIN جديد (من 4 إلى 12 رقمًا)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>غير معيّن</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>إزالة رمز PIN</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>تعيين رمز PIN</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>رمز PIN غير صحيح</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>رمز PIN خاطئ مرات عديدة. حاول مجددًا بعد %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>أمناء الصندوق</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>رمز PIN للمدير</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>إنهاء الوردية</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>الوردية منذ %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>النقد الافتتاحي</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>تقرير الوردية</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>البداية</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>جلسات مدفوعة نقدًا</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>جلسات مدفوعة بالبطاقة</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>جلسات مدفوعة من المحافظ</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>دفعات مسبقة نقدًا</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>دفعات مسبقة من المحافظ</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>باقات مدفوعة نقدًا</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>باقات مدفوعة بالبطاقة</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>شحن المحافظ</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>خصومات المحافظ</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>النقد المتوقع</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>النقد المعدود</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>زيادة %1</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>عجز %1</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>لا فرق</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>إغلاق الوردية</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>طباعة / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>الورديات</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>لا ورديات في هذه الفترة</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>مفتوحة</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>الفتح – الإغلاق</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>القفل عند بدء التشغيل</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>أمين صندوق محذوف</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>أمين الصندوق</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>التفاصيل</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>الدفع</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>المحطة</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>تم تغيير رمز PIN للمدير</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>تمت إزالة رمز PIN للمدير</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>تم تعيين رمز PIN للمدير</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>تمت استعادة نسخة احتياطية</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>تمت إضافة عرض</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>تم حذف عرض</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>تم بيع باقة</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>تم تحديث عرض</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>تمت إضافة أمين صندوق</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>تم حذف أمين صندوق</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>تم تغيير رمز PIN لأمين صندوق</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>تم تعيين رمز PIN لأمين صندوق</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>تم تحديث أمين صندوق</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>لا توجد سجلات بعد.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>العروض</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>الأعضاء</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>الطلبات</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>المحطات</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>تمت إضافة عضو</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>تم حذف عضو</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>تم تحديث عضو</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>تمت إضافة طلب</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>تمت إزالة طلب</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>تمت إضافة منتج</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>تم حذف منتج</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>تم تحديث منتج</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>تسوية الحساب</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>تم بدء جلسة</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>تم تغيير إعداد</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>تم إغلاق الوردية</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>تم فتح الوردية</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>تمت إضافة محطة</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>تم حذف محطة</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>تم تحديث محطة</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>تعديل رصيد المحفظة</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 يومًا</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 أيام</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>متوسط المدة</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>حسب أمين الصندوق</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>حسب نوع المحطة</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>حسب طريقة الدفع</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>الإيرادات</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>لا توجد بيانات في هذه الفترة.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>إيرادات الطلبات</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>مبيعات الباقات</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>أحدث الجلسات</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>المنتجات الأكثر مبيعًا</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>مخصص…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>مثل ₿، ر.س، د.إ، ج.م</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>رمز عملة مخصص</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>السعر الافتراضي بالساعة</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>كلاسيكي</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>أيقونات كبيرة</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>تعذّرت قراءة ملف الإعدادات، لذا بدأ Parlorbox بالإعدادات الافتراضية. احتُفظ بالملف التالف باسم %1.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>نمط القائمة</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>إظهار إشعار عند انتهاء وقت الجلسة</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>تشغيل صوت عند انتهاء وقت الجلسة</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>التشغيل مع بدء الحاسوب</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>ملء الشاشة بالكامل</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>المظهر</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>المكان</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>حسب النظام</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>اسم المكان</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>مثل: مقهى ليفل أب للألعاب</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>النسخ الاحتياطي التلقائي</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>الصيانة التلقائية</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>تم حذف النسخة الاحتياطية</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>لم يتم العثور على النسخة الاحتياطية. تم تحديث القائمة.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>نسخ احتياطي الآن</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>النسخ الاحتياطية</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>تم إنشاء نسخة احتياطية</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>لا توجد نسخ احتياطية</numerusform>
            <numerusform>نسخة احتياطية واحدة</numerusform>
            <numerusform>نسختان احتياطيتان</numerusform>
            <numerusform>%n نسخ احتياطية</numerusform>
            <numerusform>%n نسخة احتياطية</numerusform>
            <numerusform>%n نسخة احتياطية</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>حذف السجلات القديمة</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>إغلاق التطبيق</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>حجم قاعدة البيانات</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>مهام الصيانة</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>المساحة الحرة على قرص قاعدة البيانات: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>لم يتبقَّ على قرص قاعدة البيانات سوى %1، أي أقل من %2: قد تفشل النسخ الاحتياطية قريبًا، ثم تسوية الحسابات. أفرغ بعض المساحة.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>التكرار</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>فحص السلامة</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>السلامة: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>لم يُحذف أي سجل</numerusform>
            <numerusform>حُذف سجل واحد</numerusform>
            <numerusform>حُذف سجلان</numerusform>
            <numerusform>حُذفت %n سجلات</numerusform>
            <numerusform>حُذف %n سجلًا</numerusform>
            <numerusform>حُذف %n سجل</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>مدة الاحتفاظ بالسجلات (بالأيام)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>لا توجد نسخ احتياطية بعد</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>تحسين</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>تمت استعادة النسخة الاحتياطية. سيُعاد تشغيل Parlorbox لتطبيق التغيير.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>سيتم استبدال جميع البيانات الحالية بالنسخة الاحتياطية المأخوذة في %1. يُحتفظ بالملف الحالي باسم آخر، لذا يمكن التراجع عن الاستعادة.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>تمت الاستعادة</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>استعادة النسخة الاحتياطية؟</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>جارٍ ضغط قاعدة البيانات. تنتظر المبيعات وعمليات الدفع حتى ينتهي ذلك.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>جارٍ استعادة النسخة الاحتياطية. تنتظر المبيعات وعمليات الدفع حتى ينتهي ذلك.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>عدد النسخ المحتفظ بها</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>تشغيل الصيانة</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>ضغط (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>بلا مجموع اختباري</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>لم تعد هذه النسخة الاحتياطية مطابقة للمجموع الاختباري المحفوظ عند إنشائها: فقد تغيّرت أو تلفت منذ ذلك الحين. لم تتم استعادة أي شيء.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>لم تتم استعادة النسخة الاحتياطية</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>مجلد النسخ الاحتياطي الثاني</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>لا يوجد: تُحفظ النسخ الاحتياطية على هذا الحاسوب فقط</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>إيقاف النسخ إليه</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>آخر نسخة تم التحقق منها: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>لم يتم التحقق من أي نسخة هناك بعد</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>تعذّر العثور على مجلد النسخ الاحتياطي الثاني %1 (ذاكرة USB منزوعة أو مجلد شبكة غير متصل): تُحفظ النسخ الاحتياطية على هذا الحاسوب فقط.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>مجلد النسخ الاحتياطي الثاني %1 لا يقبل ملفات جديدة: تُحفظ النسخ الاحتياطية على هذا الحاسوب فقط.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>لا توجد مساحة لنسخة أخرى في مجلد النسخ الاحتياطي الثاني %1: أفرغ بعض المساحة هناك أو اختر مجلدًا آخر.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>لم تطابق نسخة %2 في %1 النسخةَ الاحتياطية عند إعادة قراءتها فحُذفت: قد يكون القرص هناك معطوبًا.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>تعذّر نسخ آخر نسخة احتياطية إلى %1: تُحفظ النسخ الاحتياطية على هذا الحاسوب فقط.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>البيانات التي استُبدلت محفوظة باسم %1.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>أنشأ إصدار أقدم هذه النسخة الاحتياطية دون مجموع اختباري، لذا أُجري فحص السلامة فقط.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>تم فحص أرصدة المحافظ: رصيد كل عضو يساوي رصيده الافتتاحي مضافًا إليه معاملاته.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>أرصدة هؤلاء الأعضاء لا تساوي الرصيد الافتتاحي مضافًا إليه المعاملات:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: الرصيد %2، والمتوقع %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>و%1 آخرون</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>لم يتم فحص أرصدة المحافظ: هذه النسخة الاحتياطية أقدم من سجل معاملات المحفظة.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>تعذّر فحص أرصدة المحافظ.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>تمت استعادة النسخة الاحتياطية %1.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>صيانة قاعدة البيانات</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>إدارة مراكز الألعاب</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>الشركة</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>الإصدار %1 متاح.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>جارٍ التحقق من وجود تحديثات…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>أنت تستخدم أحدث إصدار.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>انتهى وقت جلسة %1.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>انتهى الوقت</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>ي</translation>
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
        <translation>إيصال</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>المبلغ المحصل</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>رصيد المحفظة بعد الدفع</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>الوقت المحجوز</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>طريقة الدفع المسبق</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>الإيصالات</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>طابعة الإيصالات</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>الاختيار عند الطباعة</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (غير متاحة)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>الطابعة «%1» غير متاحة على هذا الحاسوب الآن: لا يمكن طباعة الإيصالات عليها حتى تعود.</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>الورق</translation>
    </message>
    <message id="paper58mm">
        <source>58 mm</source>
        <translation>58 مم</translation>
    </message>
    <message id="paper80mm">
        <source>80 mm</source>
        <translation>80 مم</translation>
    </message>
    <message id="paperA4">
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message id="settingsReceiptAutoPrint">
        <source>Print receipt after checkout</source>
        <translation>طباعة الإيصال بعد تسوية الحساب</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>آخر عمليات تسوية الحساب</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>لا توجد عمليات تسوية حساب بعد.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>منذ %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>حفظ PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>النقد المستلم</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>لا توجد طابعة مُعدّة على هذا الحاسوب. أضِف طابعة من إعدادات الطابعات في النظام، ثم حاول مرة أخرى.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>الطابعة «%1» غير متاحة: أُزيلت أو أن خدمة الطباعة لا تعمل. تحقّق منها في إعدادات الطابعات في النظام، ثم حاول مرة أخرى.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>الطابعة «%1» متوقفة مؤقتًا. استأنِف عملها من إعدادات الطابعات في النظام، ثم حاول مرة أخرى.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>لم تبدأ الطباعة. تحقّق من الطابعة، ثم حاول مرة أخرى.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>أُرسلت إلى الطابعة «%1»</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>لا تزال مفتوحة (الأرقام حتى %1)</translation>
    </message>
</context>
</TS>
