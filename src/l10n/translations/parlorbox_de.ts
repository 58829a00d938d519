<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>Bareinlage / Barentnahme</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>Einlage</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>Entnahme</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>z. B. Eis aus dem Laden</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Exportiert: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>Der Datenträger ist voll: Nichts wurde gespeichert. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>In die Datenbankdatei kann nicht geschrieben werden: Nichts wurde gespeichert. Heben Sie den Schreibschutz der Datei und ihres Ordners auf und versuchen Sie es erneut.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>Die Datenbankdatei ist nicht erreichbar (verschoben, gelöscht oder auf einem entfernten Datenträger): Nichts wurde gespeichert. Stellen Sie sie wieder bereit und starten Sie Parlorbox neu.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>Nichts wurde gespeichert: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>Pflichtfeld</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Zu lang: höchstens %1 Zeichen</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>Enthält Zeilenumbrüche oder andere Steuerzeichen</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>Keine Zahl</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>Darf nicht negativ sein</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>Muss größer als 0 sein</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>Muss mindestens 1 sein</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>Zu groß: höchstens %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>Geben Sie eine ganze Zahl ein</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>Bareinlage</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>Barentnahme</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>Eingenommenes Geld</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>Session pausiert</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>Session fortgesetzt</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>Session verlegt</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>Session verlängert</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>Sessionzeit korrigiert</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>Computeruhr umgestellt</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>Die Uhr des Computers wurde um %1 verstellt; die Sessions zählen nur die tatsächlich gespielte Zeit.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>Keine Treffer.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>Beleg Nr. %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>Guthaben auf Karte erstattet</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>Guthaben bar ausgezahlt</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>Aufladungen mit Karte bezahlt</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>Aufladungen bar bezahlt</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>Zahlungsart nicht erfasst</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Ausverkauft</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>Aktionen</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>Protokoll</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>Transaktionen</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>Billard</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>Sonstige</translation>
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
        <translation>Aktive Spielzeit</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>Belegt</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>Auslastung</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>Offen</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>Umsatz heute</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1 %</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>Verlegen nach…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>Verlängern</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>Zeit korrigieren</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>Auf eine andere Station verlegen</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>Keine andere Station ist frei.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>Buchung verlängern</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 Min.</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>Andere Anzahl Minuten</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>Bezahlung der Verlängerung</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>Bei der Abrechnung</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>Minuten hinzufügen</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>Minuten abziehen</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>Grund (Pflichtfeld)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>Korrigieren</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>Session verlegt nach %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>Buchung verlängert (%1 Min.)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>Zeit korrigiert (%1 Min.)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>Rechnung</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · Pausiert · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>Verlängerung %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>Zeitkorrektur %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>Über die gebuchte Zeit hinaus %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>Gelöschte Station</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>Diese Session ist abgerechnet; ihre Zeit lässt sich nicht mehr ändern.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>Diese Session ist bereits pausiert.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>Diese Session ist nicht pausiert.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>Die Session läuft bereits auf dieser Station.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>Auf dieser Station läuft inzwischen eine andere Session. Wählen Sie eine andere Station.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>Nur eine gebuchte Session kann verlängert werden.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>Damit würde mehr Zeit abgezogen, als berechnet wurde.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>Nur ein Administrator darf die Zeit korrigieren, es sei denn, die Einstellungen erlauben es Kassierern.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 pausiert</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>Nach Ablauf der gebuchten Zeit</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>Nur die gebuchte Zeit berechnen</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>Die Mehrzeit berechnen</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>Kassierer dürfen die Zeit korrigieren</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>Die Datenbankdatei konnte nicht geöffnet werden.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>Die Datenbankdatei ist beschädigt: SQLite hat sie als fehlerhaft oder unvollständig erkannt.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>Die Datenbankdatei ist leer (0 Byte). Falls dieser Betrieb Daten hatte, sind sie nicht in dieser Datei.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>Eine Kopie von allem, was bis dahin gespeichert war, liegt bei den Sicherungen.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>Die Datenbankdatei des Betriebs fehlt. Parlorbox hat die Daten dieses Betriebs schon auf diesem Computer geführt, doch die Datei ist nicht mehr an ihrem Platz.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>Wurde die Datei verschoben oder umbenannt, legen Sie sie zurück und starten Sie Parlorbox neu. Andernfalls stellen Sie eine Sicherung wieder her oder beginnen Sie mit einer leeren Datenbank.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>Die Datenbankdatei des Betriebs wurde gelöscht oder ersetzt, während Parlorbox lief. Es kann nichts mehr gespeichert werden. Schließen Sie Parlorbox und starten Sie es erneut.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>Wo die Datenbankdatei sein sollte, liegt ein Ordner.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>Die Datenbankdatei und die Protokolldatei daneben (Endung „-wal“) passen nicht zusammen.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>Diese Datenbank stammt aus einer neueren Version von Parlorbox; diese Version kann sie nicht lesen. Installieren Sie die neuere Version, um sie zu öffnen.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>Diese Datei ist keine Parlorbox-Datenbank.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>Datenbank wird vorbereitet …</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>Diese Version bringt die Datenbank einmalig auf den neuesten Stand. Bei einer großen Datei kann das eine Minute dauern; lassen Sie die App geöffnet.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>Die Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>Die Datenbankdatei oder ihr Ordner ist schreibgeschützt. Parlorbox braucht Schreibzugriff: Heben Sie den Schreibschutz auf und starten Sie neu, oder stellen Sie eine Sicherung wieder her.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>Diese Sicherung konnte nicht wiederhergestellt werden: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>Mit leerer Datenbank beginnen</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox hat diese Datei nicht verändert. Beim Wiederherstellen einer Sicherung bleibt sie neben der wiederhergestellten erhalten, umbenannt mit „.damaged-“ und dem Datum.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>Station hinzufügen</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>"%1" löschen?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>Station bearbeiten</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>Stundenpreis</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>Noch keine Stationen. Fügen Sie die erste hinzu.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>Frei</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>Mitglied zuweisen</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>Mitglied ändern</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>Jetzt kassieren</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>Jetzt vom Guthaben abbuchen</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>Dauer (Minuten)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>Feste Dauer</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>Zu zahlen</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>Mitglied</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>Bestellungen</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>Verbleibend</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>Gestartet</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>Genutzte Zeit</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>Mitglied auswählen</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>Neue Session</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>Aus Guthaben</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>Später zahlen</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>Vorauszahlung</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>Vorausbezahlter Betrag</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>Spielzeit und Bestellungen</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>Guthaben ausgezahlt</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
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
        <translation>%1/Std.</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>Laufkunde</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>Noch keine Produkte.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>Fügen Sie Ihr erstes Produkt zum Menü hinzu.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>Bestellung hinzufügen</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>Freier Artikel</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>Eins weniger</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>"%1" aus den Bestellungen entfernen?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>Noch keine Bestellungen.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>Produkt hinzufügen</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>Schnellpreis</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>Produkte suchen</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>Abrechnen</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 kassiert</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>Die Session an %1 wurde inzwischen abgerechnet</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>Guthaben %1, fällig %2. Wie möchten Sie fortfahren?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>Guthaben reicht nicht aus</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>Abrechnung</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Bei Zahlung aus dem Guthaben sinkt es auf %1.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>Vorausbezahlt</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>Noch zu kassieren</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 kassieren</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>Abschließen · nichts zu kassieren</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 bar kassiert</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 per Karte kassiert</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 vom Guthaben abgebucht</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>Session abgeschlossen · nichts zu kassieren</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>Zuerst eine Schicht beginnen</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>Es ist keine Schicht offen, und jede Einnahme an der Kasse gehört zu einer Schicht. Zählen Sie das Bargeld in der Kassenlade, um eine Schicht für %1 zu beginnen.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>Schicht beginnen</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>Bar</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>Zahlungsart</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>Guthaben</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>Aus Guthaben zahlen (ins Minus)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>Registriert</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>Gesamtguthaben</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>Alle Mitglieder</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>Ohne Guthaben</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>Mit Guthaben</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>Startguthaben</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>Guthaben gesamt</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>Mitglieder gesamt</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>Mit Guthaben</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>Registriert</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>Mitglied hinzufügen</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>Mitglied löschen</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>%1 löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Dieses Mitglied hat ein Guthaben von %1. Beim Löschen verfällt es.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>Mitglied bearbeiten</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>Noch keine Mitglieder.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>Mitglieder suchen</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>Noch keine Sessions.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>Sessions &amp; Nutzung</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>Transaktionen</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>Noch keine Transaktionen.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>Paketverkauf</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>Abbuchung</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>Vorauszahlung</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>Session-Zahlung</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>Aufladung</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>Guthaben aufladen</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>Wie wurde bezahlt?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>Wie wird ausgezahlt?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>Kein Geld (Bonus, Korrektur)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>Kein Geld (Korrektur)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>Abbuchen</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 Bonus</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>Paket kaufen</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Guthabengutschrift: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>Aktion bearbeiten</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>Noch keine Aktionen.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>Erstellen Sie ein Aufladepaket, z. B. 1000 zahlen und 200 Bonus erhalten.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>Unbefristet</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>Keine aktiven Aktionen.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>Aufladebetrag</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Paket aufgeladen: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>Gültig bis</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>Automatische Sperre</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>Kassierer hinzufügen</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Kassierer "%1" löschen? Die Schichten bleiben in den Berichten.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>Kassierer bearbeiten</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>Administratorrechte</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>Kein Kassierer</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>Kassierer-PIN</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>Leer lassen, um die aktuelle PIN beizubehalten</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Jetzt sperren</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>Kassierer auswählen</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>Wer meldet sich an?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>PIN bestätigen</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>Aktuelle PIN</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>4–12 Ziffern eingeben</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>Mindestens 6 Ziffern verwenden: Eine kurze PIN ist leicht zu erraten</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>PINs stimmen nicht überein</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>Neue PIN (4–12 Ziffern)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>PIN entfernen</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>PIN festlegen</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>Falsche PIN</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>Zu viele falsche PINs. Erneut versuchen in %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>Kassierer</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>Admin-PIN</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>Schicht beenden</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>Schicht seit %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>Wechselgeld zu Beginn</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>Schichtbericht</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>Sessions bar bezahlt</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>Sessions mit Karte bezahlt</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>Sessions aus Guthaben bezahlt</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>Vorauszahlungen bar</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>Vorauszahlungen aus Guthaben</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>Pakete bar bezahlt</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>Pakete mit Karte bezahlt</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>Guthaben-Aufladungen</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>Guthaben-Abbuchungen</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>Erwarteter Kassenbestand</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>Gezählter Kassenbestand</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 zu viel</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 zu wenig</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>Keine Differenz</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>Schicht abschließen</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>Drucken / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>Schichten</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>Keine Schichten in diesem Zeitraum</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>Beginn – Ende</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>Beim Start sperren</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>Gelöschter Kassierer</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>Kassierer</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>Admin-PIN geändert</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>Admin-PIN entfernt</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>Admin-PIN festgelegt</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>Sicherung wiederhergestellt</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>Aktion hinzugefügt</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>Aktion gelöscht</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>Paket verkauft</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>Aktion aktualisiert</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>Kassierer hinzugefügt</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>Kassierer gelöscht</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>Kassierer-PIN geändert</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>Kassierer-PIN festgelegt</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>Kassierer aktualisiert</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>Noch keine Einträge.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>Aktionen</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>Bestellungen</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>Mitglied hinzugefügt</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>Mitglied gelöscht</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>Mitglied aktualisiert</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>Bestellung hinzugefügt</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>Bestellung entfernt</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>Produkt hinzugefügt</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>Produkt gelöscht</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>Produkt aktualisiert</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>Abrechnung</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>Session gestartet</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>Einstellung geändert</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>Schicht beendet</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>Schicht begonnen</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>Station hinzugefügt</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>Station gelöscht</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>Station aktualisiert</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>Guthabenkorrektur</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>Ø Dauer</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>Nach Kassierer</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>Nach Stationstyp</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>Nach Zahlungsart</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>Keine Daten in diesem Zeitraum.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>Bestellumsatz</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>Paketverkäufe</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>Letzte Sessions</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>Meistverkaufte Produkte</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>Benutzerdefiniert…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>z. B. ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>Eigenes Währungssymbol</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>Standard-Stundenpreis</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>Große Symbole</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden, daher startete Parlorbox mit den Standardeinstellungen. Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>Menüansicht</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>Benachrichtigung anzeigen, wenn die Session-Zeit abgelaufen ist</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>Ton abspielen, wenn die Session-Zeit abgelaufen ist</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>Mit dem Computer starten</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>Im Vollbild starten</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>Betrieb</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>Name des Betriebs</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>z. B. Level Up Gaming Café</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>Automatische Sicherung</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>Automatische Wartung</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>Sicherung gelöscht</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>Sicherung nicht gefunden. Die Liste wurde aktualisiert.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>Sicherung erstellt</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n Sicherung</numerusform>
            <numerusform>%n Sicherungen</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>Alte Protokolle löschen</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>App schließen</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>Datenbankgröße</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>Wartungsaufgaben</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>Freier Speicher auf dem Datenträger der Datenbank: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>Auf dem Datenträger der Datenbank sind nur noch %1 frei, weniger als %2: Sicherungen und danach Abrechnungen können bald fehlschlagen. Geben Sie Speicherplatz frei.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>Integritätsprüfung</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>Integrität: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>%n Protokolleintrag gelöscht</numerusform>
            <numerusform>%n Protokolleinträge gelöscht</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>Protokolle aufbewahren (Tage)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>Noch keine Sicherungen</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>Sicherung wiederhergestellt. Parlorbox startet neu, damit die Änderung wirksam wird.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>Alle aktuellen Daten werden durch die Sicherung vom %1 ersetzt. Die aktuelle Datei bleibt unter einem anderen Namen erhalten, sodass sich die Wiederherstellung rückgängig machen lässt.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>Sicherung wiederherstellen?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>Datenbank wird komprimiert. Verkäufe und Abrechnungen warten, bis dies abgeschlossen ist.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>Sicherung wird wiederhergestellt. Verkäufe und Abrechnungen warten, bis dies abgeschlossen ist.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>Aufzubewahrende Sicherungen</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>Wartung ausführen</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>Komprimieren (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>Keine Prüfsumme</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>Diese Sicherung stimmt nicht mehr mit der Prüfsumme überein, die bei ihrer Erstellung gespeichert wurde: Sie wurde seitdem verändert oder beschädigt. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>Sicherung nicht wiederhergestellt</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>Zweiter Sicherungsordner</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>Keiner: Sicherungen liegen nur auf diesem Computer</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>Nicht mehr kopieren</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>Zuletzt geprüfte Kopie: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>Dort wurde noch keine Kopie geprüft</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Der zweite Sicherungsordner %1 ist nicht erreichbar (USB-Stick abgezogen, Netzwerkfreigabe nicht verbunden): Sicherungen liegen nur auf diesem Computer.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Der zweite Sicherungsordner %1 nimmt keine neuen Dateien an: Sicherungen liegen nur auf diesem Computer.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Im zweiten Sicherungsordner %1 ist kein Platz für eine weitere Kopie: Geben Sie dort Speicherplatz frei oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>Die Kopie von %2 in %1 stimmte beim Zurücklesen nicht mit der Sicherung überein und wurde entfernt: Der Datenträger dort könnte defekt sein.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Die letzte Sicherung konnte nicht nach %1 kopiert werden: Sicherungen liegen nur auf diesem Computer.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>Die ersetzten Daten bleiben als %1 erhalten.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>Diese Sicherung stammt aus einer älteren Version ohne Prüfsumme; daher wurde nur ihre Integritätsprüfung ausgeführt.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>Guthaben geprüft: Bei jedem Mitglied entspricht das Guthaben dem Startguthaben plus seinen Transaktionen.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>Bei diesen Mitgliedern entspricht das Guthaben nicht dem Startguthaben plus den Transaktionen:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: Guthaben %2, erwartet %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>und %1 weitere</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>Guthaben nicht geprüft: Diese Sicherung ist älter als die Guthaben-Transaktionen.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>Die Guthaben konnten nicht geprüft werden.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>Sicherung %1 wiederhergestellt.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>Datenbankwartung</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>Gaming-Center-Verwaltung</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>Unternehmen</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>Version %1 ist verfügbar.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>Die Session-Zeit für %1 ist abgelaufen.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>T</translation>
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
        <translation>Beleg</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>Kassiert</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>Restguthaben</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>Gebuchte Zeit</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>Art der Vorauszahlung</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>Belege</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>Belegdrucker</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>Beim Drucken fragen</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (nicht verfügbar)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Der Drucker „%1“ ist auf diesem Computer gerade nicht verfügbar: Belege können erst wieder darauf gedruckt werden, wenn er zurück ist.</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>Papier</translation>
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
        <translation>Beleg nach dem Abrechnen drucken</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>Letzte Abrechnungen</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>Noch keine Abrechnungen.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>Seit %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>Bareinnahmen</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet. Richten Sie einen in den Druckereinstellungen des Systems ein und versuchen Sie es dann erneut.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Der Drucker „%1“ ist nicht erreichbar: Er wurde entfernt oder der Druckdienst läuft nicht. Prüfen Sie ihn in den Druckereinstellungen des Systems und versuchen Sie es dann erneut.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Der Drucker „%1“ ist angehalten. Setzen Sie ihn in den Druckereinstellungen des Systems fort und versuchen Sie es dann erneut.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>Der Druck hat nicht begonnen. Prüfen Sie den Drucker und versuchen Sie es dann erneut.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>An den Drucker „%1“ gesendet</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>Noch offen (Zahlen mit Stand %1)</translation>
    </message>
</context>
</TS>
