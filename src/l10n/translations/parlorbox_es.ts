<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>Entrada / salida de efectivo</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>Entrada</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>Salida</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>p. ej., hielo de la tienda</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Exportado: %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>El disco está lleno: no se ha guardado nada. Libere espacio e inténtelo de nuevo.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>No se puede escribir en el archivo de la base de datos: no se ha guardado nada. Permita la escritura en el archivo y en su carpeta, e inténtelo de nuevo.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>No se puede acceder al archivo de la base de datos (se movió, se eliminó o está en un disco que se retiró): no se ha guardado nada. Vuelva a ponerlo en su lugar y reinicie Parlorbox.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>No se ha guardado nada: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Demasiado largo: como máximo %1 caracteres</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>Contiene saltos de línea u otros caracteres de control</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>No es un número</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>No puede ser negativo</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>Debe ser mayor que 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>Debe ser al menos 1</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>Demasiado grande: como máximo %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>Introduzca un número entero</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>Sin categoría</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>Entrada de efectivo</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>Salida de efectivo</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>Dinero cobrado</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>Sesión en pausa</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>Sesión reanudada</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>Sesión trasladada</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>Sesión ampliada</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>Tiempo de sesión ajustado</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>Reloj del equipo cambiado</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>El reloj del equipo cambió %1; las sesiones cuentan solo el tiempo realmente jugado.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>No hay coincidencias.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>Recibo n.º %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>Reembolsos del monedero a la tarjeta</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>Reembolsos del monedero en efectivo</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>Recargas pagadas con tarjeta</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>Recargas pagadas en efectivo</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>Método no registrado</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Agotado</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>Promociones</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>Salir</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>Socios</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>Puestos</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>Billar</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>Otro</translation>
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
        <translation>Tiempo de juego activo</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>Ocupación</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>Ingresos</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>Ingresos de hoy</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1 %</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>Trasladar a…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>Ampliar</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>Ajustar tiempo</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>Trasladar a otro puesto</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>No hay otro puesto libre.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>Ampliar la reserva</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 min</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>Otro número de minutos</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>Pago de la ampliación</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>Al cobrar</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>Añadir minutos</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>Restar minutos</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>Motivo (obligatorio)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>Sesión trasladada a %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>Reserva ampliada (%1 min)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>Tiempo ajustado (%1 min)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>Cuenta</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · En pausa · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>Ampliación %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>Ajuste de tiempo %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>Tiempo tras la reserva %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>Puesto eliminado</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>Esta sesión ya está cobrada; su tiempo ya no puede cambiar.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>Esta sesión ya está en pausa.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>Esta sesión no está en pausa.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>La sesión ya está en ese puesto.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>Ese puesto ya tiene su propia sesión. Elija otro.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>Solo se puede ampliar una sesión con reserva.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>Eso resta más tiempo del que se ha cobrado.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>Solo un administrador puede ajustar el tiempo, salvo que la configuración lo permita a los cajeros.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 en pausa</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>Al terminar el tiempo reservado</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>Cobrar solo el tiempo reservado</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>Cobrar el tiempo extra</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>Los cajeros pueden ajustar el tiempo</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>No se pudo abrir el archivo de la base de datos.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>El archivo de la base de datos está dañado: SQLite detectó que está corrupto o truncado.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>El archivo de la base de datos está vacío (0 bytes). Si este local tenía datos, no están en este archivo.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>Se ha guardado una copia de todo lo guardado hasta ese momento entre las copias de seguridad.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>Falta el archivo de la base de datos del local. Parlorbox ya ha guardado los datos de este local en este equipo, pero el archivo ya no está donde estaba.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>Si el archivo se movió o se le cambió el nombre, vuelva a ponerlo en su sitio e inicie Parlorbox de nuevo. Si no, restaure una copia de seguridad o empiece con una base de datos vacía.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>El archivo de la base de datos del local se eliminó o se reemplazó mientras Parlorbox estaba en marcha. Ya no se puede guardar nada. Cierre Parlorbox y vuelva a iniciarlo.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>Hay una carpeta donde debería estar el archivo de la base de datos.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>El archivo de la base de datos y el archivo de registro que está a su lado (terminado en «-wal») no se corresponden.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>Esta base de datos procede de una versión más reciente de Parlorbox y esta versión no puede leerla. Instale la versión más reciente para abrirla.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>Este archivo no es una base de datos de Parlorbox.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>Preparando la base de datos…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>Esta versión actualiza la base de datos una sola vez. Con un archivo grande puede tardar un minuto; mantenga la aplicación abierta.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>No se puede abrir la base de datos</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>El archivo de la base de datos, o su carpeta, es de solo lectura. Parlorbox necesita escribir en él: permita la escritura y vuelva a iniciar, o restaure una copia de seguridad.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>No se pudo restaurar esta copia de seguridad: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>Empezar con una base de datos vacía</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox no ha modificado este archivo. Al restaurar una copia de seguridad, este archivo se conserva junto al restaurado, con «.damaged-» y la fecha añadidos al nombre.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>Añadir puesto</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>¿Eliminar "%1"?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>Editar puesto</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>Aún no hay puestos. Añada el primero.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>Libre</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>En curso</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>Asignar socio</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>Cambiar socio</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>Cobrar ahora</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>Descontar del monedero ahora</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>Duración (minutos)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>Tiempo fijo</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>Sin límite</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>Importe a pagar</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>Hora de fin</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>Socio</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>Pedidos</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>Iniciada</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>Tiempo usado</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>Seleccione un socio</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>Nueva sesión</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>Con monedero</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>Pagar después</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>Prepago</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>Importe prepagado</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>Juego y pedidos</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>Reembolsos de monedero</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>N.º %1</translation>
    </message>
    <message id="unitMin">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="countHours" numerus="yes">
        <source>%n h</source>
        <extracomment>%n = a whole number of hours (a booking chip, an average duration)</extracomment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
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
        <translation>%1/h</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>Cliente ocasional</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>Aún no hay productos.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>Añada su primer producto al menú.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>Añadir pedido</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>Artículo libre</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>Uno menos</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>¿Quitar "%1" de los pedidos?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>Aún no hay pedidos.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>Añadir producto</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>Precio rápido</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>Buscar productos</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>Cobrar</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Cobrado: %1</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>La sesión de %1 se ha cobrado mientras tanto</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>Saldo: %1; importe a pagar: %2. ¿Cómo desea continuar?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>Saldo insuficiente</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>Cobro</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Si paga con el monedero, el saldo quedará en %1.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>Prepagado</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>Por cobrar</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Cobrar %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>Cerrar · nada que cobrar</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Cobrado en efectivo: %1</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Cobrado con tarjeta: %1</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Cobrado del monedero: %1</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>Sesión cerrada · nada que cobrar</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>Primero abra un turno</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>No hay ningún turno abierto, y todo lo que se cobra en caja pertenece a un turno. Cuente el efectivo del cajón para abrir un turno a nombre de %1.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>Abrir turno</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>Efectivo</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>Forma de pago</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>Monedero</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>Pagar con monedero (saldo negativo)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>Registrado</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>Saldo total del monedero</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>Todos los socios</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>Sin saldo</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>Con saldo</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>Saldo inicial</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>Activos</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>Saldo total</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>Total de socios</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>Con saldo</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>Fecha de registro</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>Añadir socio</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>Eliminar socio</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>¿Eliminar a %1? Esta acción no se puede deshacer.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Este socio tiene un saldo de %1 en el monedero. Si lo elimina, ese saldo se perderá.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>Editar socio</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>Aún no hay socios.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>Buscar socios</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>Aún no hay sesiones.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>Sesiones y uso</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>Aún no hay transacciones.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>Venta de paquete</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>Deducción</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>Prepago</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>Pago de sesión</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>Recarga</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>Añadir saldo</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>¿Cómo se pagó?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>¿Cómo se devuelve?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>Sin dinero (bonificación, corrección)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>Sin dinero (corrección)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>Descontar</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>Añadir promoción</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>Bonificación</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 de bonificación</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>Comprar paquete</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Crédito en monedero: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>Editar promoción</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>Aún no hay promociones.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>Cree un paquete de recarga, p. ej., pague 1000 y reciba 200 de bonificación.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>Caducada</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>Sin caducidad</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>No hay promociones activas.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>Importe de recarga</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Paquete acreditado: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>Válida hasta</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>Bloqueo automático</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>Añadir cajero</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>¿Eliminar al cajero "%1"? Sus turnos se conservan en los informes.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>Editar cajero</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>Permisos de administrador</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>Sin cajero</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>PIN del cajero</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>Déjelo vacío para mantener el PIN actual</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Bloquear ahora</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>Seleccionar cajero</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>Acceder</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>¿Quién accede?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>Cambiar PIN</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>Confirmar PIN</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>PIN actual</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>Introduzca de 4 a 12 dígitos</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>Use 6 dígitos o más: un PIN corto es fácil de adivinar</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>Los PIN no coinciden</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>Nuevo PIN (de 4 a 12 dígitos)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>Sin configurar</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>Quitar PIN</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>Establecer PIN</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>PIN incorrecto</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>Demasiados PIN incorrectos. Vuelva a intentarlo en %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>Cajeros</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>PIN de administrador</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>Cerrar turno</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>En turno desde %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>Fondo de caja inicial</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>Informe del turno</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>Sesiones pagadas en efectivo</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>Sesiones pagadas con tarjeta</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>Sesiones pagadas con monedero</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>Prepagos en efectivo</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>Prepagos con monedero</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>Paquetes pagados en efectivo</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>Paquetes pagados con tarjeta</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>Recargas del monedero</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>Deducciones del monedero</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>Efectivo esperado</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>Efectivo contado</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Sobran %1</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Faltan %1</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>Sin diferencia</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>Cerrar turno</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>Imprimir / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>Turnos</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>No hay turnos en este periodo</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>Apertura – cierre</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>Bloquear al iniciar</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>Cajero eliminado</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>Cajero</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>Puesto</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>PIN de administrador cambiado</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>PIN de administrador quitado</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>PIN de administrador establecido</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>Copia de seguridad restaurada</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>Promoción creada</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>Promoción eliminada</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>Paquete vendido</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>Promoción actualizada</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>Cajero añadido</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>Cajero eliminado</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>PIN de cajero cambiado</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>PIN de cajero establecido</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>Cajero actualizado</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>Aún no hay registros.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>Promociones</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>Socios</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>Pedidos</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>Puestos</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>Socio añadido</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>Socio eliminado</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>Socio actualizado</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>Pedido añadido</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>Pedido eliminado</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>Producto añadido</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>Producto eliminado</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>Producto actualizado</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>Cobro</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>Ajuste modificado</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>Turno cerrado</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>Turno abierto</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>Puesto añadido</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>Puesto eliminado</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>Puesto actualizado</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>Ajuste de monedero</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>Duración media</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>Por cajero</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>Por tipo de puesto</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>Por forma de pago</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>Ingresos</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>No hay datos en este periodo.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>Ingresos por pedidos</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>Venta de paquetes</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>Sesiones recientes</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>Productos más vendidos</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>Personalizada…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>p. ej., ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>Símbolo de moneda personalizado</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>Tarifa por hora predeterminada</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>Iconos grandes</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>No se pudo leer el archivo de configuración, así que Parlorbox se inició con la configuración predeterminada. El archivo dañado se conservó como %1.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>Estilo del menú</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>Mostrar una notificación cuando termine el tiempo de sesión</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>Reproducir un sonido cuando termine el tiempo de sesión</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>Iniciar con el ordenador</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>Ocupar toda la pantalla</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>Local</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>Nombre del local</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>p. ej., Level Up Gaming Café</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>Copia de seguridad automática</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>Mantenimiento automático</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>Copia de seguridad eliminada</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>No se encontró la copia de seguridad. La lista se ha actualizado.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>Hacer copia ahora</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>Copia de seguridad creada</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n copia de seguridad</numerusform>
            <numerusform>%n copias de seguridad</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>Limpiar registros antiguos</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>Tamaño de la base de datos</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>Tareas de mantenimiento</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>Espacio libre en el disco de la base de datos: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>Solo quedan %1 en el disco de la base de datos, menos de %2: las copias de seguridad, y después los cobros, pueden fallar pronto. Libere espacio.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>Comprobación de integridad</translation>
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
            <numerusform>%n registro eliminado</numerusform>
            <numerusform>%n registros eliminados</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>Conservar registros (días)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>Aún no hay copias de seguridad</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>Optimizar</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>Copia de seguridad restaurada. Parlorbox se reiniciará para aplicar el cambio.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>Todos los datos actuales se sustituirán por la copia de seguridad del %1. El archivo actual se conserva con otro nombre, así que la restauración se puede deshacer.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>Restaurado</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>¿Restaurar la copia de seguridad?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>Compactando la base de datos. Las ventas y los cobros esperan hasta que termine.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>Restaurando la copia de seguridad. Las ventas y los cobros esperan hasta que termine.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>Copias que conservar</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>Ejecutar mantenimiento</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>Compactar (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>Sin suma de comprobación</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>Esta copia de seguridad ya no coincide con la suma de comprobación guardada al crearla: se ha modificado o dañado desde entonces. No se ha restaurado nada.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>Copia de seguridad no restaurada</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>Segunda carpeta de copias</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>Ninguna: las copias de seguridad solo se guardan en este equipo</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>Dejar de copiar</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>Última copia verificada: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>Aún no se ha verificado ninguna copia allí</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>No se encuentra la segunda carpeta de copias %1 (una memoria USB desconectada o una carpeta de red sin conexión): las copias de seguridad solo se guardan en este equipo.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>La segunda carpeta de copias %1 no admite archivos nuevos: las copias de seguridad solo se guardan en este equipo.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>No queda espacio para otra copia en la segunda carpeta de copias %1: libere espacio allí o elija otra carpeta.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>La copia de %2 en %1 no coincidía con la copia de seguridad al volver a leerla y se ha eliminado: puede que ese disco esté fallando.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>No se pudo copiar la última copia de seguridad en %1: las copias de seguridad solo se guardan en este equipo.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>Los datos sustituidos se conservan como %1.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>Esta copia de seguridad la creó una versión anterior sin suma de comprobación, así que solo se ha realizado su comprobación de integridad.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>Saldos del monedero comprobados: el saldo de cada socio es igual a su saldo inicial más sus transacciones.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>El saldo de estos socios no es igual a su saldo inicial más sus transacciones:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: saldo %2, esperado %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>y %1 más</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>No se han comprobado los saldos del monedero: esta copia de seguridad es anterior a las transacciones del monedero.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>No se han podido comprobar los saldos del monedero.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>Copia de seguridad %1 restaurada.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>Mantenimiento de la base de datos</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>Gestión de centros de videojuegos</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>La versión %1 está disponible.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>Ya tiene la versión más reciente.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>Ha terminado el tiempo de sesión de %1.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>Tiempo agotado</translation>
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
        <translation>Recibo</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>Cobrado</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>Saldo restante del monedero</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>Tiempo reservado</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>Forma de prepago</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>Recibos</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>Impresora de recibos</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>Preguntar al imprimir</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (no disponible)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>La impresora «%1» no está disponible en este equipo ahora: no se pueden imprimir recibos en ella hasta que vuelva.</translation>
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
        <translation>Imprimir el recibo al cobrar</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>Últimos cobros</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>Aún no hay cobros.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>Desde %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>Efectivo recibido</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>No hay ninguna impresora configurada en este equipo. Añada una en la configuración de impresoras del sistema y vuelva a intentarlo.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>La impresora «%1» no está disponible: se eliminó o el servicio de impresión no está en marcha. Revísela en la configuración de impresoras del sistema y vuelva a intentarlo.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>La impresora «%1» está en pausa. Reanúdela en la configuración de impresoras del sistema y vuelva a intentarlo.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>La impresión no se inició. Revise la impresora y vuelva a intentarlo.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Enviado a la impresora «%1»</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>Aún abierto (cifras al %1)</translation>
    </message>
</context>
</TS>
