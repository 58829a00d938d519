<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>Pindah ke bawah</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>Pindah ke atas</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>Tersedia</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>Kas masuk / keluar</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>Masuk</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>Keluar</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>Alasan</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>mis. es batu dari toko</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>Jumlah</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Ekspor CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Diekspor: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>Nominal</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>Telepon</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>Jumlah</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>Disk penuh: tidak ada yang tersimpan. Kosongkan sebagian ruang, lalu coba lagi.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>Berkas basis data tidak dapat ditulisi: tidak ada yang tersimpan. Jadikan berkas dan foldernya dapat ditulis, lalu coba lagi.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>Berkas basis data tidak dapat dijangkau (dipindahkan, dihapus, atau berada di disk yang dilepas): tidak ada yang tersimpan. Kembalikan berkasnya, lalu mulai ulang Parlorbox.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>Tidak ada yang tersimpan: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>Wajib diisi</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Terlalu panjang: maksimal %1 karakter</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>Berisi jeda baris atau karakter kontrol lain</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>Bukan angka</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>Tidak boleh negatif</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>Harus lebih dari 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>Minimal 1</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>Terlalu besar: maksimal %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>Masukkan bilangan bulat</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>Tanpa kategori</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>Kas masuk</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>Kas keluar</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>Uang diterima</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>Sesi dijeda</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>Sesi dilanjutkan</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>Sesi dipindahkan</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>Sesi diperpanjang</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>Waktu sesi dikoreksi</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>Jam komputer berubah</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>Jam komputer berubah %1; sesi dihitung hanya dengan waktu yang benar-benar dimainkan.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>Tidak ada yang cocok.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>Struk No. %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>Penjualan</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>Pengembalian saldo ke kartu</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>Pengembalian saldo tunai</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>Isi saldo dibayar dengan kartu</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>Isi saldo dibayar tunai</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>Metode tidak tercatat</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Habis</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>Promo</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>Keluar</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>Log Aktivitas</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>Anggota</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>Laporan</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>Unit</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>Transaksi</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>Biliar</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>Lainnya</translation>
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
        <translation>Waktu main aktif</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>Terpakai</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>Okupansi</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>Lunas</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>Belum lunas</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>Pendapatan</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>Pendapatan hari ini</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>Pindahkan ke…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>Perpanjang</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>Koreksi waktu</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>Waktu habis</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>Pindahkan ke unit lain</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>Tidak ada unit lain yang kosong.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>Perpanjang pesanan waktu</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 mnt</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>Jumlah menit lain</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>Pembayaran perpanjangan</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>Saat pembayaran</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>Tambah menit</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>Kurangi menit</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>Menit</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>Alasan (wajib)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>Koreksi</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>Sesi dipindahkan ke %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>Pesanan waktu diperpanjang (%1 mnt)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>Waktu dikoreksi (%1 mnt)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>Tagihan</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · Dijeda · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>Perpanjangan %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>Koreksi waktu %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>Lewat dari waktu dipesan %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>Unit yang dihapus</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>Sesi ini sudah dibayar; waktunya tidak bisa diubah lagi.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>Sesi ini sudah dijeda.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>Sesi ini tidak sedang dijeda.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>Sesi sudah berada di unit itu.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>Unit itu sekarang punya sesi sendiri. Pilih unit lain.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>Hanya sesi dengan waktu dipesan yang bisa diperpanjang.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>Itu mengurangi lebih banyak waktu daripada yang ditagih.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>Hanya admin yang boleh mengoreksi waktu, kecuali pengaturan mengizinkan kasir.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 dijeda</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>Setelah waktu pesanan habis</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>Tagih waktu pesanan saja</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>Tagih waktu tambahan</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>Kasir boleh mengoreksi waktu</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>Berkas basis data tidak dapat dibuka.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>Berkas basis data rusak: SQLite mendapatinya cacat atau terpotong.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>Berkas basis data kosong (0 byte). Jika tempat usaha ini punya data, data itu tidak ada di berkas ini.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>Salinan semua yang tersimpan sampai saat itu disimpan di antara cadangan.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>Berkas basis data tempat usaha tidak ditemukan. Parlorbox pernah menyimpan data tempat usaha ini di komputer ini, tetapi berkasnya tidak lagi ada di tempatnya.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>Jika berkas dipindahkan atau diganti namanya, kembalikan ke tempatnya lalu mulai Parlorbox lagi. Jika tidak, pulihkan cadangan, atau mulai dengan basis data kosong.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>Berkas basis data tempat usaha dihapus atau diganti saat Parlorbox berjalan. Tidak ada lagi yang bisa disimpan. Tutup Parlorbox, lalu jalankan lagi.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>Berkas: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>Ada folder di tempat yang seharusnya berisi berkas basis data.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>Berkas basis data dan berkas log di sebelahnya (berakhiran “-wal”) tidak cocok satu sama lain.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>Basis data ini ditulis oleh versi Parlorbox yang lebih baru, sehingga versi ini tidak dapat membacanya. Pasang versi yang lebih baru untuk membukanya.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>Berkas ini bukan basis data Parlorbox.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>Menyiapkan basis data…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>Versi ini memperbarui basis data satu kali. Untuk berkas besar bisa memakan waktu semenit; biarkan aplikasi tetap terbuka.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>Basis data tidak dapat dibuka</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>Berkas basis data atau foldernya hanya-baca. Parlorbox perlu menulis ke dalamnya: jadikan dapat ditulis lalu mulai lagi, atau pulihkan cadangan.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>Cadangan ini tidak dapat dipulihkan: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>Mulai dengan basis data kosong</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>Langkah %1 dari %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox tidak mengubah berkas ini. Saat cadangan dipulihkan, berkas ini disimpan di sebelah berkas hasil pemulihan, dengan nama ditambah “.damaged-” dan tanggal.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>Tambah unit</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>Hapus "%1"?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>Ubah unit</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>Tarif per jam</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>Belum ada unit. Tambahkan unit pertama Anda.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>Kosong</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>Berjalan</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>Tetapkan anggota</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>Ganti anggota</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>Tagih sekarang</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>Potong dari dompet sekarang</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>Durasi (menit)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>Durasi tetap</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>Tanpa batas</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>Jumlah tagihan</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>Waktu selesai</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>Anggota</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>Pesanan</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>Pembayaran</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>Sisa</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>Dimulai</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>Waktu mulai</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>Waktu terpakai</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>Pilih anggota</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>Sesi baru</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>Dari dompet</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>Bayar nanti</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>Bayar di muka</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>Nominal bayar di muka</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>Sesi</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>Main dan pesanan</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>Pengembalian dana dompet</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>No. %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>menit</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n menit</numerusform>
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
        <translation>%1/jam</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>Tamu</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>Belum ada produk.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>Tambahkan produk pertama Anda ke menu.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>Tambah pesanan</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>Item manual</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>Kurangi satu</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>Hapus "%1" dari pesanan?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>Belum ada pesanan.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>Tambah produk</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>Harga cepat</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>Cari produk</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>Bayar</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 diterima</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>Sesi di %1 sudah dibayar sementara itu</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>Saldo %1, tagihan %2. Bagaimana Anda ingin melanjutkan?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>Saldo tidak cukup</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>Pembayaran</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Membayar dari dompet akan membuat saldo menjadi %1.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>Bayar di muka</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>Sisa tagihan</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Terima %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>Tutup · tidak ada tagihan</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 diterima tunai</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 diterima lewat kartu</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 dibayar dari dompet</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>Sesi ditutup · tidak ada tagihan</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>Buka shift dulu</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>Belum ada shift yang dibuka, padahal setiap uang yang diterima di kasir masuk ke sebuah shift. Hitung uang tunai di laci kas untuk membuka shift atas nama %1.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>Buka shift</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>Kartu</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>Tunai</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>Metode pembayaran</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>Dompet</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>Bayar dari dompet (saldo minus)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>Terdaftar</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>Total saldo dompet</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>Semua anggota</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>Tanpa saldo</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>Punya saldo</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>Saldo awal</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>Total saldo</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>Total anggota</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>Punya saldo</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>Terdaftar</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>Tambah anggota</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>Hapus anggota</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Hapus %1? Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Anggota ini memiliki saldo dompet sebesar %1. Jika dihapus, saldo tersebut akan hangus.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>Ubah anggota</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>Belum ada anggota.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>Cari anggota</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>Belum ada sesi.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>Ringkasan</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>Sesi &amp; pemakaian</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>Transaksi</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>Belum ada transaksi.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>Penjualan paket</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>Pengurangan saldo</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>Bayar di muka</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>Pembayaran sesi</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>Isi saldo</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>Tambah saldo</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>Bagaimana pembayarannya?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>Bagaimana pengembaliannya?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>Tanpa uang (bonus, koreksi)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>Tanpa uang (koreksi)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>Kurangi saldo</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>Tambah promo</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ bonus %1</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>Beli paket</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Saldo masuk: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>Ubah promo</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>Belum ada promo.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>Buat paket isi saldo, mis. bayar 1000 dapat bonus 200.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>Kedaluwarsa</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>Berlaku selamanya</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>Tidak ada promo aktif.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>Nominal isi saldo</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Paket diisikan: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>Berlaku hingga</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>Kunci otomatis</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 menit</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>Nonaktif</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>Tambah kasir</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Hapus kasir "%1"? Shift-nya tetap ada di laporan.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>Ubah kasir</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>Hak akses admin</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>Tanpa kasir</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>PIN kasir</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>Kosongkan untuk tetap memakai PIN saat ini</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Kunci sekarang</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>Pilih Kasir</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>Masuk</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>Siapa yang masuk?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>Ubah PIN</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>Konfirmasi PIN</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>PIN saat ini</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>Masukkan 4-12 digit angka</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>Gunakan 6 digit atau lebih: PIN yang pendek mudah ditebak</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>PIN tidak cocok</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>PIN baru (4-12 digit)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>Belum diatur</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>Hapus PIN</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>Atur PIN</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>PIN salah</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>Terlalu banyak PIN salah. Coba lagi dalam %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>Kasir</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>PIN admin</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>Keamanan</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>Akhiri shift</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>Shift sejak %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>Modal awal kas</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>Laporan shift</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>Mulai</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>Durasi</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>Sesi dibayar tunai</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>Sesi dibayar dengan kartu</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>Sesi dibayar dari dompet</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>Bayar di muka tunai</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>Bayar di muka dari dompet</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>Paket dibayar tunai</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>Paket dibayar dengan kartu</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>Isi saldo dompet</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>Pengurangan saldo dompet</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>Kas seharusnya</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>Kas terhitung</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>Selisih</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Lebih %1</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Kurang %1</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>Tidak ada selisih</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>Tutup shift</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>Cetak / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>Shift</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>Tidak ada shift dalam rentang ini</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>belum ditutup</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>Dibuka – ditutup</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>Kunci saat aplikasi dibuka</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>Nominal</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>Kasir yang dihapus</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>Kasir</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>Rincian</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>Pembayaran</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>Unit</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>PIN admin diubah</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>PIN admin dihapus</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>PIN admin diatur</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>Cadangan dipulihkan</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>Promo ditambahkan</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>Promo dihapus</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>Paket terjual</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>Promo diperbarui</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>Kasir ditambahkan</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>Kasir dihapus</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>PIN kasir diubah</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>PIN kasir diatur</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>Kasir diperbarui</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>Belum ada catatan.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>Promo</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>Anggota</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>Pesanan</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>Produk</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>Sesi</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>Unit</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>Anggota ditambahkan</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>Anggota dihapus</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>Anggota diperbarui</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>Pesanan ditambahkan</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>Pesanan dihapus</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>Produk ditambahkan</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>Produk dihapus</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>Produk diperbarui</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>Sesi dibayar</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>Sesi dimulai</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>Pengaturan diubah</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>Shift ditutup</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>Shift dibuka</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>Unit ditambahkan</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>Unit dihapus</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>Unit diperbarui</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>Penyesuaian saldo</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 hari</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 hari</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>Durasi rata-rata</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>Per kasir</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>Per jenis unit</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>Per metode pembayaran</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>Pendapatan</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>Tidak ada data dalam rentang ini.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>Pendapatan pesanan</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>Penjualan paket</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>Sesi terbaru</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>Sesi</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>Produk terlaris</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>Kustom…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>mis. ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>Simbol mata uang kustom</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>Tarif per jam bawaan</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>Ikon besar</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>Mata uang</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>Berkas pengaturan tidak dapat dibaca, jadi Parlorbox dimulai dengan pengaturan bawaan. Berkas yang rusak disimpan sebagai %1.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>Gaya menu</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>Tampilkan notifikasi saat waktu sesi habis</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>Putar suara saat waktu sesi habis</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>Jalankan saat komputer dinyalakan</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>Penuhi seluruh layar</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>Tempat usaha</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>Nama tempat usaha</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>mis. Kafe Game Level Up</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>Harian</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>Bulanan</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>Mingguan</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>Pencadangan otomatis</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>Pemeliharaan otomatis</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>Cadangan dihapus</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>Cadangan tidak ditemukan. Daftar telah diperbarui.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>Cadangkan sekarang</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>Cadangan</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>Cadangan dibuat</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n cadangan</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>Bersihkan log lama</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>Tutup aplikasi</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>Ukuran basis data</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>Tugas pemeliharaan</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>Ruang kosong di disk basis data: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>Hanya tersisa %1 di disk basis data, kurang dari %2: pencadangan, lalu pembayaran, bisa segera gagal. Kosongkan sebagian ruang.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>Frekuensi</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>Pemeriksaan integritas</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>Integritas: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>%n log dihapus</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>Masa simpan log (hari)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>Belum ada cadangan</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>Optimalkan</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>Cadangan dipulihkan. Parlorbox akan dimulai ulang agar perubahan diterapkan.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>Semua data saat ini akan diganti dengan cadangan dari %1. Berkas saat ini disimpan dengan nama lain, jadi pemulihan dapat dibatalkan.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>Berhasil dipulihkan</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>Pulihkan cadangan?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>Memadatkan basis data. Penjualan dan pembayaran menunggu hingga selesai.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>Memulihkan cadangan. Penjualan dan pembayaran menunggu hingga selesai.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>Jumlah cadangan yang disimpan</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>Jalankan pemeliharaan</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>Padatkan (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>Tanpa checksum</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>Cadangan ini tidak lagi cocok dengan checksum yang disimpan saat dibuat: cadangan telah diubah atau rusak sejak itu. Tidak ada yang dipulihkan.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>Cadangan tidak dipulihkan</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>Mulai ulang sekarang</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>Folder cadangan kedua</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>Tidak ada: cadangan hanya disimpan di komputer ini</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>Pilih folder</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>Berhenti menyalin</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>Salinan terakhir yang diperiksa: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>Belum ada salinan yang diperiksa di sana</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Folder cadangan kedua %1 tidak ditemukan (USB dicabut atau folder jaringan tidak tersambung): cadangan hanya disimpan di komputer ini.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Folder cadangan kedua %1 tidak menerima berkas baru: cadangan hanya disimpan di komputer ini.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Folder cadangan kedua %1 tidak punya ruang untuk salinan lain: kosongkan sebagian ruang di sana atau pilih folder lain.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>Salinan %2 di %1 tidak sama dengan cadangannya saat dibaca ulang dan sudah dihapus: disk di sana mungkin rusak.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Cadangan terakhir tidak dapat disalin ke %1: cadangan hanya disimpan di komputer ini.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>Data yang diganti disimpan sebagai %1.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>Cadangan ini dibuat oleh versi lama tanpa checksum, jadi hanya pemeriksaan integritasnya yang dijalankan.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>Saldo dompet sudah diperiksa: saldo setiap anggota sama dengan saldo awal ditambah transaksinya.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>Saldo anggota berikut tidak sama dengan saldo awal ditambah transaksinya:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: saldo %2, seharusnya %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>dan %1 lainnya</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>Saldo dompet tidak diperiksa: cadangan ini lebih lama daripada catatan transaksi dompet.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>Saldo dompet tidak dapat diperiksa.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>Cadangan %1 dipulihkan.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>Pemeliharaan Basis Data</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>Manajemen Pusat Permainan</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>Situs web</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>Perusahaan</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>Versi %1 sudah tersedia.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>Memeriksa pembaruan…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>Anda sudah menggunakan versi terbaru.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>Waktu sesi untuk %1 telah habis.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>Waktu habis</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>h</translation>
    </message>
    <message id="durHour">
        <source>h</source>
        <translation>j</translation>
    </message>
    <message id="durMin">
        <source>m</source>
        <translation>m</translation>
    </message>
    <message id="durSec">
        <source>s</source>
        <translation>d</translation>
    </message>
    <message id="receiptTitle">
        <source>Receipt</source>
        <translation>Struk</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>Diterima</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>Sisa saldo dompet</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>Waktu dipesan</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>Metode bayar di muka</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>Struk</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>Printer struk</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>Tanya saat mencetak</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (tidak tersedia)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Printer “%1” sedang tidak tersedia di komputer ini: struk tidak bisa dicetak di printer ini sampai printer kembali.</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>Kertas</translation>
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
        <translation>Cetak struk setelah pembayaran</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>Pembayaran terakhir</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>Belum ada pembayaran.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>Sejak %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>Simpan PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>Tunai diterima</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>Belum ada printer yang diatur di komputer ini. Tambahkan printer di pengaturan printer sistem, lalu coba lagi.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Printer “%1” tidak tersedia: printer dihapus atau layanan pencetakan tidak berjalan. Periksa di pengaturan printer sistem, lalu coba lagi.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Printer “%1” sedang dijeda. Lanjutkan di pengaturan printer sistem, lalu coba lagi.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>Pencetakan tidak dimulai. Periksa printer, lalu coba lagi.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>Coba lagi</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Terkirim ke printer “%1”</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>Belum ditutup (angka per %1)</translation>
    </message>
</context>
</TS>
