<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>В наличии</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>Внесение / изъятие</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>Внесение</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>Изъятие</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>например, лёд из магазина</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Экспортировано: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>Диск заполнен: ничего не сохранено. Освободите место и повторите попытку.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>В файл базы данных нельзя записать: ничего не сохранено. Разрешите запись в файл и его папку и повторите попытку.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>Файл базы данных недоступен (перемещён, удалён или находится на отключённом диске): ничего не сохранено. Верните его на место и перезапустите Parlorbox.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>Ничего не сохранено: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>Обязательное поле</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Слишком длинно: не более %1 символов</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>Содержит переносы строк или другие управляющие символы</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>Это не число</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>Не может быть отрицательным</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>Должно быть больше 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>Должно быть не меньше 1</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>Слишком большое значение: не более %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>Введите целое число</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>Без категории</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>Внесение наличных</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>Изъятие наличных</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>Получено денег</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>Сессия приостановлена</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>Сессия продолжена</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>Сессия перенесена</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>Сессия продлена</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>Время сессии исправлено</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>Часы компьютера изменены</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>Часы компьютера сдвинулись на %1; в сессиях учтено только реально сыгранное время.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>Чек № %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>Продажи</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>Возвраты с кошелька на карту</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>Возвраты с кошелька наличными</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>Пополнения картой</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>Пополнения наличными</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>Способ оплаты не записан</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Нет в наличии</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>Акции</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>Журнал</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>Клиенты</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>Станции</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>Операции</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>Бильярд</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>Другое</translation>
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
        <translation>Активное игровое время</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>Занято</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>Загрузка</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>Оплачено</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>Ожидает оплаты</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>Выручка</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>Выручка за сегодня</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>Перенести на…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>Продлить</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>Исправить время</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>На паузе</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>Время вышло</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>Перенести на другую станцию</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>Свободных станций больше нет.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>Продлить бронь</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 мин</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>Другое число минут</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>Оплата продления</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>При расчёте</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>Добавить минуты</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>Снять минуты</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>Причина (обязательно)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>Исправить</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>Сессия перенесена на %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>Бронь продлена (%1 мин)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>Время исправлено (%1 мин)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>Счёт</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · Пауза · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>Продление %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>Исправление времени %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>Сверх забронированного времени %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>Удалённая станция</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>Эта сессия уже рассчитана; её время больше нельзя изменить.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>Эта сессия уже на паузе.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>Эта сессия не на паузе.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>Сессия уже на этой станции.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>На этой станции уже идёт другая сессия. Выберите другую.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>Продлить можно только забронированную сессию.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>Так снимается больше времени, чем было начислено.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>Исправлять время может только администратор, если в настройках это не разрешено кассирам.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · на паузе: %2</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>После окончания забронированного времени</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>Брать плату только за бронь</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>Брать плату и за лишнее время</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>Кассиры могут исправлять время</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>Не удалось открыть файл базы данных.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>Файл базы данных повреждён: SQLite обнаружил, что он искажён или обрезан.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>Файл базы данных пуст (0 байт). Если у заведения были данные, в этом файле их нет.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>Копия всего, что было сохранено до этого момента, сохранена среди резервных копий.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>Файл базы данных заведения отсутствует. Parlorbox уже хранил данные этого заведения на этом компьютере, но файла больше нет на прежнем месте.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>Если файл перемещён или переименован, верните его на место и снова запустите Parlorbox. Иначе восстановите резервную копию или начните с пустой базы данных.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>Файл базы данных заведения был удалён или заменён во время работы Parlorbox. Сохранить больше ничего нельзя. Закройте Parlorbox и запустите его снова.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>На месте файла базы данных находится папка.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>Файл базы данных и файл журнала рядом с ним (с окончанием «-wal») не соответствуют друг другу.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>Эта база данных создана более новой версией Parlorbox, и эта версия не может её прочитать. Установите новую версию, чтобы открыть её.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>Этот файл не является базой данных Parlorbox.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>Подготовка базы данных…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>Эта версия однократно обновляет базу данных. Для большого файла это может занять минуту; не закрывайте приложение.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>Не удаётся открыть базу данных</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>Файл базы данных или его папка доступны только для чтения. Parlorbox нужен доступ на запись: разрешите запись и запустите снова или восстановите резервную копию.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>Не удалось восстановить эту резервную копию: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>Начать с пустой базы данных</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox не изменял этот файл. При восстановлении резервной копии он сохраняется рядом с восстановленным, с «.damaged-» и датой в имени.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>Добавить станцию</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>Удалить "%1"?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>Редактировать станцию</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>Тариф за час</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>Станций пока нет. Добавьте первую.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>Свободно</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>Занято</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>Привязать клиента</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>Сменить клиента</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>Принять оплату</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>Списать с кошелька</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>Длительность (мин)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>С лимитом</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>Без лимита</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>К оплате</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>Время окончания</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>Клиент</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>Заказы</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>Оплачено</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>Оплата</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>Осталось</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>Начало</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>Время начала</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>Использовано</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>Выберите клиента</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>Новая сессия</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>С кошелька</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>Оплата позже</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>Предоплата</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>Сумма предоплаты</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>Сессия</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>Игра и заказы</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>Возвраты из кошельков</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>№ %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
        </translation>
    </message>
    <message id="countMinutes" numerus="yes">
        <source>%n min</source>
        <extracomment>%n = a whole number of minutes (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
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
        <translation>%1/ч</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>Гость</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>Товаров пока нет.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>Добавьте первый товар в меню.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>Добавить заказ</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>Произвольная позиция</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>На одну меньше</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>Убрать "%1" из заказов?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>Заказов пока нет.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>Добавить товар</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>Быстрая цена</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>Поиск товаров</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>Расчёт</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Получено %1</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>Расчёт по сессии на %1 тем временем выполнен</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>Баланс %1, к оплате %2. Как продолжить?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>Расчёт</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>После оплаты с кошелька баланс составит %1.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>Предоплата</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>К получению</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Получить %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>Закрыть · получать нечего</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Получено %1 наличными</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Получено %1 картой</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Списано %1 с кошелька</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>Сессия закрыта · получать нечего</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>Сначала откройте смену</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>Открытой смены нет, а все деньги, принятые на кассе, относятся к смене. Пересчитайте наличные в денежном ящике, чтобы открыть смену. Смену ведёт: %1.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>Открыть смену</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>Наличные</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>Способ оплаты</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>Кошелёк</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>Оплатить с кошелька (в минус)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>Регистрация</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>Общий баланс кошелька</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>Все клиенты</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>Без баланса</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>С балансом</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>Начальный баланс</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>Активные</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>Общий баланс</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>Всего клиентов</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>С балансом</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>Дата регистрации</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>Добавить клиента</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>Удалить клиента</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Удалить %1? Это действие нельзя отменить.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>На кошельке клиента %1. При удалении эти средства будут потеряны.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>Редактировать клиента</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>Клиентов пока нет.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>Поиск клиентов</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>Сессий пока нет.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>Сессии и использование</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>Операции</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>Операций пока нет.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>Продажа пакета</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>Списание</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>Предоплата</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>Оплата сессии</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>Пополнение</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>Пополнить</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>Как оплачено?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>Как возвращается?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>Без денег (бонус, исправление)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>Без денег (исправление)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>Списать</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>Активна</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>Добавить акцию</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 бонусом</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>Купить пакет</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Зачисление на кошелёк: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>Редактировать акцию</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>Акций пока нет.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>Создайте пакет пополнения, например: заплатите 1000 — получите 200 бонусом.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>Истекла</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>Бессрочно</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>Нет активных акций.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>Сумма пополнения</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Пакет зачислен: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>Действует до</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>Автоблокировка</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>Добавить кассира</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Удалить кассира "%1"? Его смены останутся в отчётах.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>Редактировать кассира</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>Права администратора</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>Без кассира</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>PIN-код кассира</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>Оставьте пустым, чтобы сохранить текущий PIN-код</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Заблокировать</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>Администратор</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>Выберите кассира</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>Кто входит?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>Сменить PIN-код</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>Подтвердите PIN-код</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>Текущий PIN-код</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>Введите от 4 до 12 цифр</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>Используйте 6 цифр или больше: короткий PIN-код легко подобрать</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>PIN-коды не совпадают</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>Новый PIN-код (4–12 цифр)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>Не задан</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>Удалить PIN-код</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>Задать PIN-код</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>Неверный PIN-код</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>Слишком много неверных PIN-кодов. Повторите через %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>Кассиры</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>PIN-код администратора</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>Закрыть смену</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>Смена с %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>Размен на начало</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>Отчёт о смене</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>Начало</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>Сессии, оплаченные наличными</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>Сессии, оплаченные картой</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>Сессии, оплаченные с кошелька</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>Предоплаты наличными</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>Предоплаты с кошелька</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>Пакеты, оплаченные наличными</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>Пакеты, оплаченные картой</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>Пополнения кошельков</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>Списания с кошельков</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>Ожидаемая наличность</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>Фактическая наличность</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Излишек %1</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Недостача %1</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>Без расхождений</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>Закрыть смену</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>Печать / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>Смены</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>За этот период смен нет</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>открыта</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>Открытие – закрытие</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>Блокировать при запуске</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>Удалённый кассир</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>Кассир</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>Подробности</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>Оплата</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>PIN-код администратора изменён</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>PIN-код администратора удалён</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>PIN-код администратора задан</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>Резервная копия восстановлена</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>Акция добавлена</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>Акция удалена</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>Пакет продан</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>Акция изменена</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>Кассир добавлен</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>Кассир удалён</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>PIN-код кассира изменён</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>PIN-код кассира задан</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>Кассир изменён</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>Записей пока нет.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>Акции</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>Клиенты</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>Заказы</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>Товары</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>Сессии</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>Станции</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>Клиент добавлен</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>Клиент удалён</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>Клиент изменён</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>Заказ добавлен</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>Заказ удалён</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>Товар добавлен</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>Товар удалён</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>Товар изменён</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>Расчёт выполнен</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>Сессия начата</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>Настройка изменена</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>Смена закрыта</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>Смена открыта</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>Станция добавлена</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>Станция удалена</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>Станция изменена</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>Корректировка баланса</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>Средняя длительность</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>По кассирам</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>По типам станций</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>По способам оплаты</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>Свой период</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>Выручка</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>Нет данных за этот период.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>Выручка от заказов</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>Продажи пакетов</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>Последние сессии</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>Сессии</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>Популярные товары</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>Другая…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>например, ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>Свой символ валюты</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>Тариф за час по умолчанию</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>Крупные значки</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>Не удалось прочитать файл настроек, поэтому Parlorbox запущен с настройками по умолчанию. Повреждённый файл сохранён как %1.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>Вид меню</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>Показывать уведомление по истечении времени сессии</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>Воспроизводить звук по истечении времени сессии</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>Запускать вместе с компьютером</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>Заведение</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>Название заведения</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>например, Игровой клуб «Реванш»</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>Автоматическое резервное копирование</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>Автоматическое обслуживание</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>Резервная копия удалена</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>Резервная копия не найдена. Список обновлён.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>Резервная копия создана</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n резервная копия</numerusform>
            <numerusform>%n резервные копии</numerusform>
            <numerusform>%n резервных копий</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>Удалить старые записи журнала</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>Закрыть приложение</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>Размер базы данных</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>Задачи обслуживания</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>Свободно на диске базы данных: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>На диске базы данных осталось всего %1, меньше %2: скоро могут перестать создаваться резервные копии, а затем и проходить расчёты. Освободите место.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>Периодичность</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>Проверка целостности</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>Целостность: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>Удалена %n запись журнала</numerusform>
            <numerusform>Удалены %n записи журнала</numerusform>
            <numerusform>Удалено %n записей журнала</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>Хранение журнала (дней)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>Резервных копий пока нет</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>Оптимизировать</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>Резервная копия восстановлена. Parlorbox перезапустится, чтобы изменения вступили в силу.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>Все текущие данные будут заменены данными из резервной копии от %1. Текущий файл сохраняется под другим именем, поэтому восстановление можно отменить.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>Восстановлено</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>Восстановить резервную копию?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>Сжатие базы данных. Продажи и расчёты ждут, пока оно не завершится.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>Восстановление резервной копии. Продажи и расчёты ждут, пока оно не завершится.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>Число хранимых копий</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>Выполнить обслуживание</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>Сжать (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>Без контрольной суммы</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>Эта резервная копия больше не совпадает с контрольной суммой, сохранённой при её создании: с тех пор она была изменена или повреждена. Ничего не восстановлено.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>Резервная копия не восстановлена</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>Вторая папка для резервных копий</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>Не задана: резервные копии хранятся только на этом компьютере</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>Больше не копировать</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>Последняя проверенная копия: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>Там ещё нет проверенных копий</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Вторая папка для резервных копий %1 недоступна (флешка извлечена или сетевая папка не подключена): резервные копии хранятся только на этом компьютере.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Во вторую папку для резервных копий %1 нельзя записывать новые файлы: резервные копии хранятся только на этом компьютере.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Во второй папке для резервных копий %1 нет места ещё для одной копии: освободите там место или выберите другую папку.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>Копия %2 в %1 при повторном чтении не совпала с резервной копией и была удалена: возможно, диск там неисправен.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Не удалось скопировать последнюю резервную копию в %1: резервные копии хранятся только на этом компьютере.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>Заменённые данные сохранены как %1.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>Эта резервная копия создана более старой версией без контрольной суммы, поэтому выполнена только проверка целостности.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>Балансы кошельков проверены: баланс каждого клиента равен начальному балансу плюс его операции.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>Баланс этих клиентов не равен начальному балансу плюс их операции:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: баланс %2, ожидалось %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>и ещё %1</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>Балансы кошельков не проверены: эта резервная копия старше журнала операций кошелька.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>Не удалось проверить балансы кошельков.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>Резервная копия %1 восстановлена.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>Обслуживание базы данных</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>Управление игровым клубом</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>Компания</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>Доступна версия %1.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>%1: время сессии истекло.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>Время вышло</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>д</translation>
    </message>
    <message id="durHour">
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message id="durMin">
        <source>m</source>
        <translation>м</translation>
    </message>
    <message id="durSec">
        <source>s</source>
        <translation>с</translation>
    </message>
    <message id="receiptTitle">
        <source>Receipt</source>
        <translation>Чек</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>Получено</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>Остаток в кошельке</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>Забронированное время</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>Способ предоплаты</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>Чеки</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>Принтер чеков</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>Спрашивать при печати</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (недоступен)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Принтер «%1» сейчас недоступен на этом компьютере: чеки на нём не напечатать, пока он не вернётся.</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message id="paper58mm">
        <source>58 mm</source>
        <translation>58 мм</translation>
    </message>
    <message id="paper80mm">
        <source>80 mm</source>
        <translation>80 мм</translation>
    </message>
    <message id="paperA4">
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message id="settingsReceiptAutoPrint">
        <source>Print receipt after checkout</source>
        <translation>Печатать чек после расчёта</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>Последние расчёты</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>Расчётов пока нет.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>С %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>Получено наличными</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>На этом компьютере не настроен ни один принтер. Добавьте принтер в системных настройках печати и повторите попытку.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Принтер «%1» недоступен: он удалён или служба печати не запущена. Проверьте его в системных настройках печати и повторите попытку.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Принтер «%1» приостановлен. Возобновите его работу в системных настройках печати и повторите попытку.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>Печать не началась. Проверьте принтер и повторите попытку.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Отправлено на принтер «%1»</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>Ещё открыта (данные на %1)</translation>
    </message>
</context>
</TS>
