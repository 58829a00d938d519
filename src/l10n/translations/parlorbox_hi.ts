<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>हटाएं</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>नीचे ले जाएं</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>ऊपर ले जाएं</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>हटाएं</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>उपलब्ध</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>नकद जमा / निकासी</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>जमा</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>निकासी</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>कारण</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>जैसे दुकान से बर्फ़</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>संख्या</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>CSV निर्यात करें</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>निर्यात किया गया: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>आइकन</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>फ़ोन</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>कीमत</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>डिस्क भर गई है: कुछ भी सहेजा नहीं गया। कुछ जगह खाली करें और फिर से कोशिश करें।</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>डेटाबेस फ़ाइल में लिखा नहीं जा सकता: कुछ भी सहेजा नहीं गया। फ़ाइल और उसके फ़ोल्डर को लिखने योग्य बनाएँ, फिर से कोशिश करें।</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>डेटाबेस फ़ाइल तक पहुँचा नहीं जा सकता (हटाई गई, दूसरी जगह ले जाई गई या ऐसी डिस्क पर है जो निकाल दी गई): कुछ भी सहेजा नहीं गया। उसे वापस लाएँ, फिर Parlorbox दोबारा शुरू करें।</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>कुछ भी सहेजा नहीं गया: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>आवश्यक</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>बहुत लंबा: अधिकतम %1 अक्षर</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>इसमें लाइन ब्रेक या दूसरे कंट्रोल कैरेक्टर हैं</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>यह संख्या नहीं है</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>ऋणात्मक नहीं हो सकता</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>0 से अधिक होना चाहिए</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>कम से कम 1 होना चाहिए</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>बहुत बड़ा: अधिकतम %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>पूर्ण संख्या दर्ज करें</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>बिना श्रेणी</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>नकद जमा किया गया</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>नकद निकाला गया</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>प्राप्त राशि</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>सेशन रोका गया</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>सेशन फिर शुरू हुआ</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>सेशन दूसरे स्टेशन पर ले जाया गया</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>सेशन बढ़ाया गया</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>सेशन का समय सुधारा गया</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>कंप्यूटर की घड़ी बदली</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>कंप्यूटर की घड़ी %1 बदल गई; सेशन में सिर्फ़ वास्तव में खेला गया समय गिना गया।</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>कोई मिलान नहीं मिला।</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>रसीद सं. %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>बिक्री</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>कार्ड में वॉलेट रिफ़ंड</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>नकद में वॉलेट रिफ़ंड</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>कार्ड से भुगतान वाले रिचार्ज</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>नकद भुगतान वाले रिचार्ज</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>भुगतान का तरीका दर्ज नहीं</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>स्टॉक खत्म</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>पैकेज</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>लॉग आउट</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>लॉग</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>सदस्य</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>मेन्यू</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>रिपोर्ट</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>स्टेशन</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>लेन-देन</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>बिलियर्ड्स</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>अन्य</translation>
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
        <translation>चालू खेल समय</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>उपयोग में</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>उपयोग दर</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>भुगतान हुआ</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>बकाया</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>आय</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>आज की आय</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>फिर शुरू करें</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>यहाँ ले जाएँ…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>समय बढ़ाएँ</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>समय सुधारें</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>समय पूरा</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>दूसरे स्टेशन पर ले जाएँ</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>कोई और स्टेशन खाली नहीं है।</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>बुकिंग का समय बढ़ाएँ</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 मि</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>मिनटों की कोई और संख्या</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>बढ़ाए गए समय का भुगतान</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>चेकआउट पर</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>मिनट जोड़ें</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>मिनट घटाएँ</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>मिनट</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>कारण (आवश्यक)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>सुधारें</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>सेशन %1 पर ले जाया गया</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>बुकिंग बढ़ाई गई (%1 मि)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>समय सुधारा गया (%1 मि)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>बिल</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · रुका हुआ · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>बढ़ाया गया समय %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>समय सुधार %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>बुक किए गए समय के बाद %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>हटाया गया स्टेशन</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>इस सेशन का चेकआउट हो चुका है; इसका समय अब बदला नहीं जा सकता।</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>यह सेशन पहले से रुका हुआ है।</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>यह सेशन रुका हुआ नहीं है।</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>सेशन पहले से उसी स्टेशन पर है।</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>उस स्टेशन पर अब अपना सेशन चल रहा है। कोई और चुनें।</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>केवल बुक किए गए सेशन का समय बढ़ाया जा सकता है।</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>इससे बिल किए गए समय से ज़्यादा समय घट जाएगा।</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>समय केवल एडमिन सुधार सकता है, जब तक सेटिंग्स कैशियर को अनुमति न दें।</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 रुके हुए</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>बुक किया गया समय खत्म होने के बाद</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>केवल बुक किए गए समय का शुल्क लें</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>अतिरिक्त समय का भी शुल्क लें</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>कैशियर समय सुधार सकते हैं</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>डेटाबेस फ़ाइल खोली नहीं जा सकी।</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>डेटाबेस फ़ाइल क्षतिग्रस्त है: SQLite ने इसे विकृत या अधूरा पाया।</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>डेटाबेस फ़ाइल खाली है (0 बाइट)। अगर इस प्रतिष्ठान का डेटा था, तो वह इस फ़ाइल में नहीं है।</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>तब तक सहेजी गई हर चीज़ की एक प्रति बैकअप में रखी गई है।</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>प्रतिष्ठान की डेटाबेस फ़ाइल नहीं मिल रही है। Parlorbox इस कंप्यूटर पर पहले इस प्रतिष्ठान का डेटा रख चुका है, लेकिन फ़ाइल अब अपनी जगह पर नहीं है।</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>अगर फ़ाइल कहीं और ले जाई गई है या उसका नाम बदला गया है, तो उसे वापस रखें और Parlorbox फिर से शुरू करें। नहीं तो कोई बैकअप पुनर्स्थापित करें, या खाली डेटाबेस से शुरू करें।</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>Parlorbox के चलते समय प्रतिष्ठान की डेटाबेस फ़ाइल हटा दी गई या बदल दी गई। अब कुछ भी सहेजा नहीं जा सकता। Parlorbox बंद करें और फिर से शुरू करें।</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>फ़ाइल: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>जहाँ डेटाबेस फ़ाइल होनी चाहिए, वहाँ एक फ़ोल्डर है।</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>डेटाबेस फ़ाइल और उसके पास की लॉग फ़ाइल (“-wal” पर ख़त्म होने वाली) आपस में मेल नहीं खातीं।</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>यह डेटाबेस Parlorbox के नए संस्करण में लिखा गया है; यह संस्करण इसे नहीं पढ़ सकता। इसे खोलने के लिए नया संस्करण इंस्टॉल करें।</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>यह फ़ाइल Parlorbox डेटाबेस नहीं है।</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>डेटाबेस तैयार किया जा रहा है…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>यह संस्करण डेटाबेस को एक बार अद्यतन करता है। बड़ी फ़ाइल पर इसमें एक मिनट लग सकता है; ऐप खुला रखें।</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>डेटाबेस नहीं खुल सकता</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>डेटाबेस फ़ाइल या उसका फ़ोल्डर केवल-पठन है। Parlorbox को इसमें लिखना होता है: इसे लिखने योग्य बनाकर फिर से शुरू करें, या कोई बैकअप पुनर्स्थापित करें।</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>यह बैकअप पुनर्स्थापित नहीं हो सका: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>खाली डेटाबेस से शुरू करें</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>चरण %1 / %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox ने इस फ़ाइल को नहीं बदला है। बैकअप पुनर्स्थापित करने पर यह पुनर्स्थापित फ़ाइल के पास रखी जाती है, नाम में “.damaged-” और तारीख जोड़कर।</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>स्टेशन जोड़ें</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>"%1" हटाएं?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>स्टेशन संपादित करें</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>प्रति घंटा दर</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>अभी कोई स्टेशन नहीं है। अपना पहला स्टेशन जोड़ें।</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>खाली</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>चालू</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>सदस्य असाइन करें</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>सदस्य बदलें</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>अभी भुगतान लें</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>अभी वॉलेट से काटें</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>अवधि (मिनट)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>तय समय</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>बिना समय सीमा</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>देय राशि</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>अवधि</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>समाप्ति समय</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>सदस्य</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>ऑर्डर</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>भुगतान किया</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>भुगतान</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>शेष</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>शुरू हुआ</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>शुरू होने का समय</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>उपयोग किया गया समय</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>सदस्य चुनें</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>नया सेशन</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>वॉलेट से</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>बाद में भुगतान</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>अग्रिम भुगतान</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>अग्रिम राशि</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>सेशन</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>खेल और ऑर्डर</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>वॉलेट रिफ़ंड</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>सं. %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>मिनट</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n घंटा</numerusform>
            <numerusform>%n घंटे</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n मिनट</numerusform>
            <numerusform>%n मिनट</numerusform>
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
        <translation>%1/घंटा</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>वॉक-इन ग्राहक</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>अभी कोई उत्पाद नहीं है।</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>मेन्यू में अपना पहला उत्पाद जोड़ें।</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>ऑर्डर जोड़ें</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>कस्टम आइटम</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>एक कम करें</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>"%1" को ऑर्डर से हटाएं?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>अभी कोई ऑर्डर नहीं है।</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>उत्पाद जोड़ें</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>झटपट कीमत</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>उत्पाद खोजें</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>चेकआउट</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 प्राप्त हुए</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>%1 का सेशन इस बीच चेकआउट हो गया</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>बैलेंस %1, देय %2। आप आगे कैसे बढ़ना चाहते हैं?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>अपर्याप्त बैलेंस</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>चेकआउट</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>वॉलेट से भुगतान करने पर बैलेंस %1 रह जाएगा।</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>अग्रिम भुगतान</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>लेना बाकी</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 लें</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>बंद करें · लेने को कुछ नहीं</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 नकद प्राप्त हुए</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 कार्ड से प्राप्त हुए</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 वॉलेट से लिए गए</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>सेशन बंद हुआ · लेने को कुछ नहीं</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>पहले शिफ़्ट शुरू करें</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>कोई शिफ़्ट जारी नहीं है, और काउंटर पर लिया गया हर भुगतान किसी शिफ़्ट में गिना जाता है। %1 के नाम से शिफ़्ट शुरू करने के लिए दराज़ की नकदी गिनें।</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>शिफ़्ट शुरू करें</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>कार्ड</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>नकद</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>भुगतान का तरीका</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>वॉलेट</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>वॉलेट से भुगतान करें (बैलेंस माइनस में जाएगा)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>पंजीकरण</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>कुल वॉलेट बैलेंस</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>सभी सदस्य</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>बिना बैलेंस</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>बैलेंस वाले</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>शुरुआती बैलेंस</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>सक्रिय</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>कुल बैलेंस</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>कुल सदस्य</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>बैलेंस वाले</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>पंजीकरण तिथि</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>सदस्य जोड़ें</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>बैलेंस</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>सदस्य हटाएं</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>%1 को हटाएं? इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>इस सदस्य के वॉलेट में %1 बैलेंस है। हटाने पर यह बैलेंस खत्म हो जाएगा।</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>सदस्य संपादित करें</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>अभी कोई सदस्य नहीं है।</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>सदस्य खोजें</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>अभी कोई सेशन नहीं है।</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>अवलोकन</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>सेशन और उपयोग</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>लेन-देन</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>अभी कोई लेन-देन नहीं है।</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>बैलेंस</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>पैकेज बिक्री</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>कटौती</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>अग्रिम भुगतान</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>सेशन भुगतान</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>रिचार्ज</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>राशि जोड़ें</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>भुगतान कैसे हुआ?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>राशि कैसे लौटाई जाएगी?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>कोई पैसा नहीं (बोनस, सुधार)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>कोई पैसा नहीं (सुधार)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>कटौती करें</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>सक्रिय</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>पैकेज जोड़ें</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>बोनस</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 बोनस</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>पैकेज खरीदें</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>वॉलेट में जमा: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>निष्क्रिय</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>पैकेज संपादित करें</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>अभी कोई पैकेज नहीं है।</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>रिचार्ज पैकेज बनाएं, जैसे 1000 चुकाएं और 200 बोनस पाएं।</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>समाप्त</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>कोई समाप्ति नहीं</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>कोई सक्रिय पैकेज नहीं है।</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>रिचार्ज राशि</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>पैकेज जमा हुआ: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>इस तिथि तक मान्य</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>स्वतः लॉक</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 मिनट</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>कैशियर जोड़ें</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>कैशियर "%1" को हटाएं? उनकी शिफ़्टें रिपोर्ट में बनी रहेंगी।</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>कैशियर संपादित करें</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>एडमिन अधिकार</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>कोई कैशियर नहीं</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>कैशियर PIN</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>मौजूदा PIN रखने के लिए खाली छोड़ें</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>अभी लॉक करें</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>एडमिन</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>कैशियर चुनें</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>साइन इन</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>कौन साइन इन कर रहा है?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>PIN बदलें</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>PIN की पुष्टि करें</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>मौजूदा PIN</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>सक्षम</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>4-12 अंक दर्ज करें</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>6 या उससे ज़्यादा अंक रखें: छोटा PIN आसानी से अनुमान लगाया जा सकता है</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>PIN मेल नहीं खाते</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>नया PIN (4-12 अंक)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>सेट नहीं है</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>PIN हटाएं</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>PIN सेट करें</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>गलत PIN</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>बहुत बार गलत PIN डाला गया। दोबारा प्रयास के लिए बचा समय: %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>कैशियर</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>एडमिन PIN</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>सुरक्षा</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>शिफ़्ट समाप्त करें</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>%1 से शिफ़्ट जारी</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>प्रारंभिक नकदी</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>शिफ़्ट रिपोर्ट</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>शुरुआत</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>अवधि</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>नकद भुगतान वाले सेशन</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>कार्ड से भुगतान वाले सेशन</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>वॉलेट से भुगतान वाले सेशन</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>नकद अग्रिम भुगतान</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>वॉलेट से अग्रिम भुगतान</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>नकद भुगतान वाले पैकेज</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>कार्ड से भुगतान वाले पैकेज</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>वॉलेट रिचार्ज</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>वॉलेट कटौतियाँ</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>अपेक्षित नकद</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>गिना गया नकद</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>अंतर</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 अधिक</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 कम</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>कोई अंतर नहीं</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>शिफ़्ट बंद करें</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>प्रिंट / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>शिफ़्टें</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>इस अवधि में कोई शिफ़्ट नहीं</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>जारी</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>शुरुआत – समाप्ति</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>शुरू होने पर लॉक करें</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>हटाया गया कैशियर</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>कैशियर</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>विवरण</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>अवधि</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>भुगतान</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>स्टेशन</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>एडमिन PIN बदला गया</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>एडमिन PIN हटाया गया</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>एडमिन PIN सेट किया गया</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>बैकअप पुनर्स्थापित किया गया</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>पैकेज जोड़ा गया</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>पैकेज हटाया गया</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>पैकेज बेचा गया</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>पैकेज अपडेट किया गया</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>कैशियर जोड़ा गया</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>कैशियर हटाया गया</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>कैशियर PIN बदला गया</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>कैशियर PIN सेट किया गया</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>कैशियर अपडेट किया गया</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>अभी कोई रिकॉर्ड नहीं है।</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>पैकेज</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>सदस्य</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>ऑर्डर</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>उत्पाद</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>सेशन</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>स्टेशन</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>सदस्य जोड़ा गया</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>सदस्य हटाया गया</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>सदस्य अपडेट किया गया</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>ऑर्डर जोड़ा गया</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>ऑर्डर हटाया गया</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>उत्पाद जोड़ा गया</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>उत्पाद हटाया गया</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>उत्पाद अपडेट किया गया</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>चेकआउट</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>सेशन शुरू हुआ</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>सेटिंग बदली गई</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>शिफ़्ट बंद हुई</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>शिफ़्ट शुरू हुई</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>स्टेशन जोड़ा गया</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>स्टेशन हटाया गया</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>स्टेशन अपडेट किया गया</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>वॉलेट समायोजन</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 दिन</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 दिन</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>औसत अवधि</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>कैशियर के अनुसार</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>स्टेशन प्रकार के अनुसार</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>भुगतान के तरीके के अनुसार</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>आय</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>इस अवधि में कोई डेटा नहीं है।</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>ऑर्डर से आय</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>पैकेज बिक्री</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>हाल के सेशन</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>सेशन</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>सबसे ज़्यादा बिकने वाले</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>कस्टम…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>जैसे ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>कस्टम मुद्रा चिह्न</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>डिफ़ॉल्ट प्रति घंटा दर</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>क्लासिक</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>बड़े आइकन</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>मुद्रा</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>सेटिंग्स फ़ाइल पढ़ी नहीं जा सकी, इसलिए Parlorbox डिफ़ॉल्ट सेटिंग्स के साथ शुरू हुआ। खराब फ़ाइल %1 नाम से रखी गई है।</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>मेन्यू शैली</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>सेशन का समय पूरा होने पर सूचना दिखाएं</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>सेशन का समय पूरा होने पर ध्वनि बजाएं</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>कंप्यूटर के साथ शुरू करें</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>पूरी स्क्रीन भरें</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>प्रतिष्ठान</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>डार्क</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>लाइट</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>प्रतिष्ठान का नाम</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>जैसे लेवल अप गेमिंग कैफ़े</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>रोज़ाना</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>मासिक</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>साप्ताहिक</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>स्वचालित बैकअप</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>स्वचालित रखरखाव</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>बैकअप हटाया गया</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>बैकअप नहीं मिला। सूची रीफ़्रेश कर दी गई है।</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>अभी बैकअप लें</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>बैकअप</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>बैकअप बनाया गया</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n बैकअप</numerusform>
            <numerusform>%n बैकअप</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>पुराने लॉग साफ़ करें</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>ऐप बंद करें</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>डेटाबेस का आकार</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>रखरखाव कार्य</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>डेटाबेस की डिस्क पर खाली जगह: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>डेटाबेस की डिस्क पर केवल %1 बचा है, %2 से कम: जल्द ही बैकअप और फिर चेकआउट विफल हो सकते हैं। कुछ जगह खाली करें।</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>आवृत्ति</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>अखंडता जांच</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>अखंडता: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>%n लॉग हटाया गया</numerusform>
            <numerusform>%n लॉग हटाए गए</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>लॉग कितने दिन रखें</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>अभी कोई बैकअप नहीं है</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>ऑप्टिमाइज़ करें</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>बैकअप पुनर्स्थापित हो गया। बदलाव लागू करने के लिए Parlorbox फिर से शुरू होगा।</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>सारा मौजूदा डेटा %1 के बैकअप से बदल दिया जाएगा। मौजूदा फ़ाइल दूसरे नाम से रखी जाती है, इसलिए पुनर्स्थापना पूर्ववत की जा सकती है।</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>पुनर्स्थापित किया गया</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>बैकअप पुनर्स्थापित करें?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>डेटाबेस संकुचित किया जा रहा है। बिक्री और चेकआउट इसके पूरा होने तक रुके रहेंगे।</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>बैकअप पुनर्स्थापित किया जा रहा है। बिक्री और चेकआउट इसके पूरा होने तक रुके रहेंगे।</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>कितने बैकअप रखें</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>रखरखाव चलाएं</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>संकुचित करें (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>चेकसम नहीं</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>यह बैकअप अब उस चेकसम से मेल नहीं खाता जो इसे बनाते समय सहेजा गया था: तब से इसे बदला गया है या यह खराब हो गया है। कुछ भी पुनर्स्थापित नहीं किया गया।</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>बैकअप पुनर्स्थापित नहीं किया गया</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>अभी फिर से शुरू करें</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>दूसरा बैकअप फ़ोल्डर</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>कोई नहीं: बैकअप केवल इसी कंप्यूटर पर रखे जाते हैं</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>कॉपी करना बंद करें</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>आख़िरी जाँची गई कॉपी: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>वहाँ अभी तक कोई कॉपी जाँची नहीं गई</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>दूसरा बैकअप फ़ोल्डर %1 नहीं मिल रहा (USB स्टिक निकाली गई या नेटवर्क शेयर जुड़ा नहीं है): बैकअप केवल इसी कंप्यूटर पर रखे जा रहे हैं।</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>दूसरा बैकअप फ़ोल्डर %1 नई फ़ाइलें नहीं लेता: बैकअप केवल इसी कंप्यूटर पर रखे जा रहे हैं।</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>दूसरे बैकअप फ़ोल्डर %1 में एक और कॉपी के लिए जगह नहीं है: वहाँ कुछ जगह खाली करें या कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>%1 में %2 की कॉपी दोबारा पढ़ने पर बैकअप से मेल नहीं खाई, इसलिए हटा दी गई: वहाँ की डिस्क ख़राब हो सकती है।</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>आख़िरी बैकअप %1 में कॉपी नहीं हो सका: बैकअप केवल इसी कंप्यूटर पर रखे जा रहे हैं।</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>बदला गया डेटा %1 नाम से रखा गया है।</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>यह बैकअप बिना चेकसम वाले पुराने संस्करण ने बनाया था, इसलिए केवल इसकी अखंडता जांच की गई।</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>वॉलेट बैलेंस जांचे गए: हर सदस्य का बैलेंस उसके शुरुआती बैलेंस और लेन-देन के जोड़ के बराबर है।</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>इन सदस्यों का बैलेंस उनके शुरुआती बैलेंस और लेन-देन के जोड़ के बराबर नहीं है:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: बैलेंस %2, अपेक्षित %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>और %1 अन्य</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>वॉलेट बैलेंस नहीं जांचे गए: यह बैकअप वॉलेट लेन-देन से पुराना है।</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>वॉलेट बैलेंस जांचे नहीं जा सके।</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>बैकअप %1 पुनर्स्थापित किया गया।</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>डेटाबेस रखरखाव</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>गेमिंग सेंटर प्रबंधन</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>वेबसाइट</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>कंपनी</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>संस्करण %1 उपलब्ध है।</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>अपडेट की जांच हो रही है…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>अपडेट की जांच करें</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>आप नवीनतम संस्करण का उपयोग कर रहे हैं।</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>%1 का सेशन समय समाप्त हो गया है।</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>समय समाप्त</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>दि</translation>
    </message>
    <message id="durHour">
        <source>h</source>
        <translation>घं</translation>
    </message>
    <message id="durMin">
        <source>m</source>
        <translation>मि</translation>
    </message>
    <message id="durSec">
        <source>s</source>
        <translation>से</translation>
    </message>
    <message id="receiptTitle">
        <source>Receipt</source>
        <translation>रसीद</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>प्राप्त राशि</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>भुगतान के बाद वॉलेट बैलेंस</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>बुक किया गया समय</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>अग्रिम भुगतान का तरीका</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>रसीदें</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>रसीद प्रिंटर</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>प्रिंट करते समय पूछें</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (उपलब्ध नहीं)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>प्रिंटर “%1” अभी इस कंप्यूटर पर उपलब्ध नहीं है: उसके वापस आने तक उस पर रसीदें प्रिंट नहीं हो सकतीं।</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>पेपर</translation>
    </message>
    <message id="paper58mm">
        <source>58 mm</source>
        <translation>58 मिमी</translation>
    </message>
    <message id="paper80mm">
        <source>80 mm</source>
        <translation>80 मिमी</translation>
    </message>
    <message id="paperA4">
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message id="settingsReceiptAutoPrint">
        <source>Print receipt after checkout</source>
        <translation>चेकआउट के बाद रसीद प्रिंट करें</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>हाल के चेकआउट</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>अभी कोई चेकआउट नहीं है।</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>%1 से</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>PDF सहेजें</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>प्राप्त नकद</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>इस कंप्यूटर पर कोई प्रिंटर सेट नहीं है। सिस्टम की प्रिंटर सेटिंग में एक प्रिंटर जोड़ें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>प्रिंटर “%1” उपलब्ध नहीं है: उसे हटा दिया गया है या प्रिंटिंग सेवा नहीं चल रही है। सिस्टम की प्रिंटर सेटिंग में जाँचें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>प्रिंटर “%1” रुका हुआ है। सिस्टम की प्रिंटर सेटिंग में उसे फिर से चालू करें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>प्रिंट शुरू नहीं हुआ। प्रिंटर जाँचें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>दोबारा कोशिश करें</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>प्रिंटर “%1” को भेजा गया</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>अभी खुली है (%1 तक के आँकड़े)</translation>
    </message>
</context>
</TS>
