<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>Mevcut</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>Nakit giriş / çıkış</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>Giriş</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>Çıkış</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>Neden</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>ör. marketten buz</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>Adet</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Dışa aktarıldı: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>Simge</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>Miktar</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>Disk dolu: hiçbir şey kaydedilmedi. Biraz yer açıp yeniden deneyin.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>Veritabanı dosyasına yazılamıyor: hiçbir şey kaydedilmedi. Dosyayı ve klasörünü yazılabilir yapıp yeniden deneyin.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>Veritabanı dosyasına ulaşılamıyor (taşınmış, silinmiş ya da çıkarılmış bir diskte): hiçbir şey kaydedilmedi. Dosyayı yerine koyup Parlorbox'ı yeniden başlatın.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>Hiçbir şey kaydedilmedi: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>Zorunlu alan</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Çok uzun: en fazla %1 karakter</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>Satır sonu veya başka bir kontrol karakteri içeriyor</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>Sayı değil</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>Negatif olamaz</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>0'dan büyük olmalı</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>En az 1 olmalı</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>Çok büyük: en fazla %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>Tam sayı girin</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>Kategorisiz</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>Kasaya nakit girişi</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>Kasadan nakit çıkışı</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>Tahsil edilen para</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>Seans duraklatıldı</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>Seans sürdürüldü</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>Seans taşındı</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>Seans uzatıldı</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>Seans süresi düzeltildi</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>Bilgisayar saati değişti</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>Bilgisayarın saati %1 değişti; seanslar yalnızca gerçekten oynanan süreyle hesaplandı.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>Sonuç bulunamadı.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>Fiş No. %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>Satışlar</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>Karta bakiye iadeleri</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>Nakit bakiye iadeleri</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>Kartla ödenen bakiye yüklemeleri</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>Nakit ödenen bakiye yüklemeleri</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>Ödeme yöntemi kaydedilmemiş</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Tükendi</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>Kampanyalar</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>Çıkış yap</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>Kayıtlar</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>Üyeler</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>İstasyonlar</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>İşlemler</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>Bilardo</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>Diğer</translation>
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
        <translation>Aktif oyun süresi</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>Kullanımda</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>Doluluk</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>Ödenen</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>Bekleyen</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>Ciro</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>Bugünkü ciro</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%%1</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>Şuraya taşı…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>Uzat</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>Süreyi düzelt</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>Süre doldu</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>Başka bir istasyona taşı</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>Boşta başka istasyon yok.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>Rezervasyonu uzat</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 dk</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>Başka bir dakika sayısı</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>Uzatmanın ödemesi</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>Hesap kapatılırken</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>Dakika ekle</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>Dakika düş</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>Neden (zorunlu)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>Düzelt</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>Seans %1 istasyonuna taşındı</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>Rezervasyon uzatıldı (%1 dk)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>Süre düzeltildi (%1 dk)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>Hesap</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · Duraklatıldı · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>Uzatma %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>Süre düzeltmesi %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>Rezerve sürenin ötesi %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>Silinmiş istasyon</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>Bu seansın hesabı kapatıldı; süresi artık değiştirilemez.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>Bu seans zaten duraklatıldı.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>Bu seans duraklatılmış değil.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>Seans zaten o istasyonda.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>O istasyonda artık kendi seansı var. Başka birini seçin.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>Yalnızca rezerve bir seans uzatılabilir.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>Bu, ücretlendirilenden fazla süre düşer.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>Ayarlar kasiyerlere izin vermedikçe süreyi yalnızca yönetici düzeltebilir.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 duraklatıldı</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>Rezerve süre dolduğunda</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>Yalnızca rezerve süreyi ücretlendir</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>Fazla süreyi de ücretlendir</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>Kasiyerler süreyi düzeltebilir</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>Veritabanı dosyası açılamadı.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>Veritabanı dosyası hasarlı: SQLite dosyayı bozuk ya da yarım kalmış buldu.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>Veritabanı dosyası boş (0 bayt). Bu işletmenin verileri varsa bu dosyada değil.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>O ana kadar kaydedilen her şeyin bir kopyası yedeklerin arasında saklandı.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>İşletmenin veritabanı dosyası bulunamıyor. Parlorbox bu işletmenin verilerini daha önce bu bilgisayarda tuttu, ancak dosya artık yerinde değil.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>Dosya taşındıysa ya da adı değiştirildiyse yerine geri koyun ve Parlorbox'ı yeniden başlatın. Aksi hâlde bir yedeği geri yükleyin ya da boş bir veritabanıyla başlayın.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>Parlorbox çalışırken işletmenin veritabanı dosyası silindi ya da değiştirildi. Artık hiçbir şey kaydedilemez. Parlorbox'ı kapatıp yeniden başlatın.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>Dosya: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>Veritabanı dosyasının olması gereken yerde bir klasör var.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>Veritabanı dosyası ile yanındaki günlük dosyası (“-wal” ile biten) birbirine uymuyor.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>Bu veritabanı Parlorbox'ın daha yeni bir sürümüyle yazılmış; bu sürüm onu okuyamaz. Açmak için yeni sürümü kurun.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>Bu dosya bir Parlorbox veritabanı değil.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>Veritabanı hazırlanıyor…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>Bu sürüm veritabanını bir kez günceller. Büyük bir dosyada bu bir dakika sürebilir; uygulamayı açık tutun.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>Veritabanı açılamıyor</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>Veritabanı dosyası ya da klasörü salt okunur. Parlorbox'ın ona yazması gerekir: yazılabilir yapıp yeniden başlatın ya da bir yedeği geri yükleyin.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>Bu yedek geri yüklenemedi: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>Boş bir veritabanıyla başla</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>Adım %1 / %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox bu dosyayı değiştirmedi. Bir yedek geri yüklendiğinde bu dosya, adına “.damaged-” ve tarih eklenerek geri yüklenenin yanında saklanır.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>İstasyon ekle</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>"%1" silinsin mi?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>İstasyonu düzenle</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>Saatlik ücret</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>Henüz istasyon yok. İlk istasyonunuzu ekleyin.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>Aktif</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>Üye ata</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>Üyeyi değiştir</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>Şimdi tahsil et</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>Şimdi cüzdandan düş</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>Süre (dakika)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>Süreli</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>Süresiz</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>Ödenecek tutar</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>Bitiş saati</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>Üye</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>Siparişler</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>Ödenen</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>Kalan</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>Başlangıç</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>Başlangıç saati</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>Süre ücreti</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>Kullanılan süre</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>Üye seçin</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>Yeni seans</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>Cüzdandan</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>Sonra öde</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>Ön ödemeli</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>Ön ödeme tutarı</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>Seans</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>Oyun ve siparişler</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>Cüzdan iadeleri</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>No. %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n sa</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n dk</numerusform>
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
        <translation>%1/sa</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>Misafir</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>Henüz ürün yok.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>Menüye ilk ürününüzü ekleyin.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>Sipariş ekle</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>Özel ürün</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>Bir azalt</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>"%1" siparişlerden kaldırılsın mı?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>Henüz sipariş yok.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>Ürün ekle</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>Hızlı fiyat</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>Ürün ara</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>Hesabı kapat</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 tahsil edildi</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>Bu arada %1 için seansın hesabı kapatıldı</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>Bakiye %1, ödenecek tutar %2. Nasıl devam etmek istersiniz?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>Yetersiz bakiye</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>Hesap kapatma</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Cüzdandan ödenirse bakiye %1 olacak.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>Ön ödeme</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>Tahsil edilecek</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 tahsil et</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>Kapat · tahsil edilecek tutar yok</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 nakit tahsil edildi</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 kartla tahsil edildi</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 cüzdandan tahsil edildi</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>Seans kapatıldı · tahsil edilecek tutar yok</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>Önce vardiya açın</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>Açık vardiya yok; kasada alınan her ödeme bir vardiyaya yazılır. %1 adına vardiya açmak için çekmecedeki nakdi sayın.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>Vardiyayı aç</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>Nakit</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>Ödeme yöntemi</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>Cüzdan</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>Cüzdandan öde (eksi bakiye)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>Kayıt tarihi</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>Toplam cüzdan bakiyesi</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>Tüm üyeler</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>Bakiyesi olmayan</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>Bakiyesi olan</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>Başlangıç bakiyesi</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>Toplam bakiye</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>Toplam üye</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>Bakiyesi olan</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>Kayıt tarihi</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>Üye ekle</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>Üyeyi sil</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>%1 silinsin mi? Bu işlem geri alınamaz.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Bu üyenin cüzdan bakiyesi %1. Üye silinirse bu bakiye de silinir.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>Üyeyi düzenle</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>Henüz üye yok.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>Üye ara</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>Henüz seans yok.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>Genel bakış</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>Seanslar ve kullanım</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>İşlemler</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>Henüz işlem yok.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>Paket satışı</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>Kesinti</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>Ön ödeme</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>Seans ödemesi</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>Bakiye yükleme</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>Bakiye yükle</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>Nasıl ödendi?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>Nasıl geri ödenecek?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>Para yok (bonus, düzeltme)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>Para yok (düzeltme)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>Bakiyeden düş</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>Kampanya ekle</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>Hediye bakiye</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 hediye bakiye</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>Paket satın al</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Cüzdana yüklenecek: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>Kampanyayı düzenle</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>Henüz kampanya yok.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>Bir bakiye yükleme paketi oluşturun, ör. 1000 öde, 200 hediye kazan.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>Süresi doldu</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>Süresiz</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>Aktif kampanya yok.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>Yükleme tutarı</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Paket yüklendi: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>Son geçerlilik tarihi</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>Otomatik kilit</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 dk</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>Kasiyer ekle</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>"%1" kasiyeri silinsin mi? Vardiyaları raporlarda kalır.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>Kasiyeri düzenle</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>Yönetici yetkileri</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>Kasiyer yok</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>Kasiyer PIN'i</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>Mevcut PIN'i korumak için boş bırakın</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Şimdi kilitle</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>Yönetici</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>Kasiyer seçin</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>Giriş yap</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>Kim giriş yapıyor?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>PIN'i değiştir</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>PIN'i onaylayın</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>Mevcut PIN</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>4-12 rakam girin</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>6 veya daha fazla rakam kullanın: kısa bir PIN kolayca tahmin edilir</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>PIN'ler eşleşmiyor</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>Yeni PIN (4-12 rakam)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>Belirlenmedi</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>PIN'i kaldır</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>PIN belirle</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>Yanlış PIN</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>Çok fazla yanlış PIN. Tekrar denemek için kalan süre: %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>Kasiyerler</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>Yönetici PIN'i</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>Vardiyayı kapat</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>Vardiya başlangıcı: %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>Kasa açılış tutarı</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>Vardiya raporu</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>Başlangıç</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>Süre</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>Nakit ödenen seanslar</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>Kartla ödenen seanslar</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>Cüzdandan ödenen seanslar</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>Nakit ön ödemeler</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>Cüzdandan ön ödemeler</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>Nakit ödenen paketler</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>Kartla ödenen paketler</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>Bakiye yüklemeleri</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>Cüzdan kesintileri</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>Beklenen nakit</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>Sayılan nakit</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 fazla</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 eksik</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>Fark yok</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>Vardiyayı kapat</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>Yazdır / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>Vardiyalar</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>Bu aralıkta vardiya yok</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>açık</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>Açılış – kapanış</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>Açılışta kilitle</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>Silinmiş kasiyer</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>Kasiyer</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>Ayrıntı</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>İstasyon</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>Yönetici PIN'i değiştirildi</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>Yönetici PIN'i kaldırıldı</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>Yönetici PIN'i belirlendi</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>Yedek geri yüklendi</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>Kampanya eklendi</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>Kampanya silindi</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>Paket satıldı</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>Kampanya güncellendi</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>Kasiyer eklendi</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>Kasiyer silindi</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>Kasiyer PIN'i değiştirildi</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>Kasiyer PIN'i belirlendi</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>Kasiyer güncellendi</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>Henüz kayıt yok.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>Kampanyalar</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>Üyeler</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>Siparişler</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>Ürünler</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>Seanslar</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>İstasyonlar</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>Üye eklendi</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>Üye silindi</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>Üye güncellendi</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>Sipariş eklendi</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>Sipariş kaldırıldı</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>Ürün eklendi</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>Ürün silindi</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>Ürün güncellendi</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>Hesap kapatıldı</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>Seans başlatıldı</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>Ayar değiştirildi</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>Vardiya kapatıldı</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>Vardiya açıldı</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>İstasyon eklendi</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>İstasyon silindi</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>İstasyon güncellendi</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>Bakiye düzeltmesi</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 gün</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 gün</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>Ort. süre</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>Kasiyere göre</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>İstasyon türüne göre</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>Ödeme yöntemine göre</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>Özel aralık</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>Ciro</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>Bu aralıkta veri yok.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>Sipariş cirosu</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>Paket satışları</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>Son seanslar</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>Seanslar</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>En çok satanlar</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>Özel…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>ör. ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>Özel para birimi simgesi</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>Varsayılan saatlik ücret</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>Büyük simgeler</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>Para birimi</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>Ayarlar dosyası okunamadı, bu yüzden Parlorbox varsayılan ayarlarla başlatıldı. Bozuk dosya %1 adıyla saklandı.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>Menü görünümü</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>Seans süresi dolduğunda bildirim göster</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>Seans süresi dolduğunda ses çal</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>Bilgisayar açılınca başlat</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>Tam ekran aç</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>İşletme</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>İşletme adı</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>ör. Yıldız Oyun Salonu</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>Otomatik yedekleme</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>Otomatik bakım</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>Yedek silindi</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>Yedek bulunamadı. Liste yenilendi.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>Şimdi yedekle</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>Yedekler</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>Yedek oluşturuldu</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n yedek</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>Eski kayıtları temizle</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>Uygulamayı kapat</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>Veritabanı boyutu</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>Bakım işlemleri</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>Veritabanı diskindeki boş alan: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>Veritabanı diskinde yalnızca %1 kaldı, %2 sınırının altında: yedekler ve ardından hesap kapatmalar yakında başarısız olabilir. Biraz yer açın.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>Sıklık</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>Bütünlük denetimi</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>Bütünlük: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>%n kayıt silindi</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>Kayıt saklama süresi (gün)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>Henüz yedek yok</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>Optimize et</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>Yedek geri yüklendi. Değişikliğin geçerli olması için Parlorbox yeniden başlayacak.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>Mevcut tüm veriler %1 tarihli yedekle değiştirilecek. Mevcut dosya başka bir adla saklanır; böylece geri yükleme geri alınabilir.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>Geri yüklendi</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>Yedek geri yüklensin mi?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>Veritabanı sıkıştırılıyor. Satışlar ve hesap kapatmalar bu iş bitene kadar bekler.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>Yedek geri yükleniyor. Satışlar ve hesap kapatmalar bu iş bitene kadar bekler.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>Saklanacak yedek sayısı</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>Bakımı çalıştır</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>Sıkıştır (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>Sağlama toplamı yok</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>Bu yedek, oluşturulduğunda kaydedilen sağlama toplamıyla artık eşleşmiyor: o zamandan beri değiştirilmiş ya da bozulmuş. Hiçbir şey geri yüklenmedi.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>Yedek geri yüklenmedi</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>İkinci yedek klasörü</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>Yok: yedekler yalnızca bu bilgisayarda tutuluyor</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>Klasör seç</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>Kopyalamayı durdur</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>Son doğrulanan kopya: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>Orada henüz doğrulanmış kopya yok</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>İkinci yedek klasörü %1 bulunamıyor (USB bellek çıkarılmış ya da ağ klasörü bağlı değil): yedekler yalnızca bu bilgisayarda tutuluyor.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>İkinci yedek klasörü %1 yeni dosya kabul etmiyor: yedekler yalnızca bu bilgisayarda tutuluyor.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>İkinci yedek klasöründe (%1) bir kopya daha için yer yok: orada biraz yer açın ya da başka bir klasör seçin.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>%1 içindeki %2 kopyası yeniden okunduğunda yedekle eşleşmedi ve silindi: oradaki disk arızalı olabilir.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Son yedek %1 klasörüne kopyalanamadı: yedekler yalnızca bu bilgisayarda tutuluyor.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>Değiştirilen veriler %1 adıyla saklanıyor.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>Bu yedek, sağlama toplamı olmayan eski bir sürümle oluşturulmuş; bu yüzden yalnızca bütünlük denetimi yapıldı.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>Cüzdan bakiyeleri denetlendi: her üyenin bakiyesi, başlangıç bakiyesi ile işlemlerinin toplamına eşit.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>Bu üyelerin bakiyesi, başlangıç bakiyesi ile işlemlerinin toplamına eşit değil:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: bakiye %2, beklenen %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>ve %1 üye daha</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>Cüzdan bakiyeleri denetlenmedi: bu yedek, cüzdan işlemleri kaydından daha eski.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>Cüzdan bakiyeleri denetlenemedi.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>%1 yedeği geri yüklendi.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>Veritabanı bakımı</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>Oyun salonu yönetimi</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>%1 sürümü kullanılabilir.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>En son sürümü kullanıyorsunuz.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>%1 için seans süresi doldu.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>Süre doldu</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>g</translation>
    </message>
    <message id="durHour">
        <source>h</source>
        <translation>sa</translation>
    </message>
    <message id="durMin">
        <source>m</source>
        <translation>dk</translation>
    </message>
    <message id="durSec">
        <source>s</source>
        <translation>sn</translation>
    </message>
    <message id="receiptTitle">
        <source>Receipt</source>
        <translation>Fiş</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>Tahsil edilen</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>Kalan cüzdan bakiyesi</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>Rezerve süre</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>Ön ödeme yöntemi</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>Fişler</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>Fiş yazıcısı</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>Yazdırırken sor</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (kullanılamıyor)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>“%1” yazıcısı şu anda bu bilgisayarda kullanılamıyor: geri gelene kadar bu yazıcıdan fiş yazdırılamaz.</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>Kâğıt</translation>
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
        <translation>Hesap kapatılınca fişi yazdır</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>Son kapatılan hesaplar</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>Henüz kapatılan hesap yok.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>%1 itibarıyla</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>Alınan nakit</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>Bu bilgisayarda kurulu bir yazıcı yok. Sistemin yazıcı ayarlarından bir yazıcı ekleyin ve tekrar deneyin.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>“%1” yazıcısı kullanılamıyor: kaldırılmış ya da yazdırma hizmeti çalışmıyor. Sistemin yazıcı ayarlarından kontrol edin ve tekrar deneyin.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>“%1” yazıcısı duraklatılmış. Sistemin yazıcı ayarlarından sürdürün ve tekrar deneyin.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>Yazdırma başlamadı. Yazıcıyı kontrol edin ve tekrar deneyin.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>“%1” yazıcısına gönderildi</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>Hâlâ açık (rakamlar %1 itibarıyla)</translation>
    </message>
</context>
</TS>
