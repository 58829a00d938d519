<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>Entrada / saída de dinheiro</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>Entrada</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>Saída</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>ex.: gelo da loja</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>Qtd.</translation>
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
        <translation>Valor</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>O disco está cheio: nada foi salvo. Libere espaço e tente novamente.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>Não é possível gravar no arquivo do banco de dados: nada foi salvo. Permita a gravação no arquivo e na pasta dele e tente novamente.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>O arquivo do banco de dados não está acessível (foi movido, excluído ou está em um disco removido): nada foi salvo. Coloque-o de volta e reinicie o Parlorbox.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>Nada foi salvo: %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>Obrigatório</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Muito longo: no máximo %1 caracteres</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>Contém quebras de linha ou outros caracteres de controle</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>Não é um número</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>Não pode ser negativo</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>Deve ser maior que 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>Deve ser pelo menos 1</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>Muito grande: no máximo %1</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>Insira um número inteiro</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>Sem categoria</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>Entrada de dinheiro</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>Saída de dinheiro</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>Dinheiro recebido</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>Sessão pausada</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>Sessão retomada</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>Sessão transferida</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>Sessão prolongada</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>Tempo da sessão ajustado</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>Relógio do computador alterado</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>O relógio do computador mudou %1; as sessões contam só o tempo realmente jogado.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>Nenhum resultado.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>Recibo nº %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>Vendas</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>Reembolsos de carteira no cartão</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>Reembolsos de carteira em dinheiro</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>Recargas pagas com cartão</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>Recargas pagas em dinheiro</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>Forma de pagamento não registrada</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Esgotado</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>Campanhas</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>Membros</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>Cardápio</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>Relatórios</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>Estações</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message id="kindBilliards">
        <source>Billiards</source>
        <translation>Bilhar</translation>
    </message>
    <message id="kindNintendo">
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message id="kindOther">
        <source>Other</source>
        <translation>Outro</translation>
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
        <translation>Tempo de jogo ativo</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>Em uso</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>Ocupação</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>Pago</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>Receita</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>Receita de hoje</translation>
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
        <translation>%1%</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>Transferir para…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>Prolongar</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>Ajustar tempo</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>Pausada</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>Transferir para outra estação</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>Nenhuma outra estação está livre.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>Prolongar a reserva</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 min</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>Outro número de minutos</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>Pagamento da prorrogação</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>No fechamento da conta</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>Adicionar minutos</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>Descontar minutos</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>Motivo (obrigatório)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>Sessão transferida para %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>Reserva prolongada (%1 min)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>Tempo ajustado (%1 min)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>Conta</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · Pausada · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>Prorrogação %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>Ajuste de tempo %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>Além do tempo reservado %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>Estação excluída</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>Esta sessão já foi fechada; o tempo dela não pode mais mudar.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>Esta sessão já está pausada.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>Esta sessão não está pausada.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>A sessão já está nessa estação.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>Essa estação agora tem uma sessão própria. Escolha outra.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>Só uma sessão com reserva pode ser prolongada.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>Isso desconta mais tempo do que foi cobrado.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>Só um administrador pode ajustar o tempo, a menos que as configurações permitam aos operadores.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 pausadas</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>Depois do tempo reservado</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>Cobrar só o tempo reservado</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>Cobrar o tempo extra</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>Operadores podem ajustar o tempo</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo do banco de dados.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>O arquivo do banco de dados está danificado: o SQLite detectou que ele está corrompido ou truncado.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>O arquivo do banco de dados está vazio (0 bytes). Se este estabelecimento tinha dados, eles não estão neste arquivo.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>Uma cópia de tudo o que foi salvo até então foi guardada entre as cópias de segurança.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>O arquivo do banco de dados do estabelecimento está faltando. O Parlorbox já guardou os dados deste estabelecimento neste computador, mas o arquivo não está mais onde estava.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>Se o arquivo foi movido ou renomeado, coloque-o de volta e inicie o Parlorbox novamente. Caso contrário, restaure uma cópia de segurança ou comece com um banco de dados vazio.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>O arquivo do banco de dados do estabelecimento foi excluído ou substituído enquanto o Parlorbox estava em execução. Nada mais pode ser salvo. Feche o Parlorbox e inicie-o novamente.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>Há uma pasta onde deveria estar o arquivo do banco de dados.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>O arquivo do banco de dados e o arquivo de log ao lado dele (terminado em “-wal”) não correspondem.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>Este banco de dados foi gravado por uma versão mais nova do Parlorbox, e esta versão não consegue lê-lo. Instale a versão mais nova para abri-lo.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>Este arquivo não é um banco de dados do Parlorbox.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>Preparando o banco de dados…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>Esta versão atualiza o banco de dados uma única vez. Com um arquivo grande, pode levar um minuto; mantenha o aplicativo aberto.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>Não é possível abrir o banco de dados</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>O arquivo do banco de dados, ou sua pasta, é somente leitura. O Parlorbox precisa gravar nele: permita a gravação e inicie de novo, ou restaure uma cópia de segurança.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>Não foi possível restaurar esta cópia de segurança: %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>Começar com um banco de dados vazio</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>O Parlorbox não alterou este arquivo. Ao restaurar uma cópia de segurança, este arquivo é mantido ao lado do restaurado, renomeado com “.damaged-” e a data.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>Adicionar estação</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>Excluir "%1"?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>Editar estação</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>Preço por hora</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>Nenhuma estação ainda. Adicione a primeira.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>Livre</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>Em uso</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>Vincular membro</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>Trocar membro</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>Cobrar agora</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>Descontar da carteira agora</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>Duração (minutos)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>Tempo fixo</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>Sem limite</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>Valor a pagar</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>Hora de término</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>Membro</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>Pedidos</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>Pago</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>Tempo utilizado</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>Selecione um membro</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>Nova sessão</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>Da carteira</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>Pagar depois</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>Pré-pago</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>Valor pré-pago</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>Jogo e pedidos</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>Reembolsos de carteira</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>Nº %1</translation>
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
        <translation>Cliente avulso</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>Nenhum produto ainda.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>Adicione o primeiro produto ao cardápio.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>Adicionar pedido</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>Item personalizado</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>Um a menos</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>Remover "%1" dos pedidos?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>Nenhum pedido ainda.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>Adicionar produto</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>Preço rápido</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>Pesquisar produtos</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>Fechar conta</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Recebido: %1</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>A conta da sessão em %1 foi fechada nesse meio-tempo</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>Saldo de %1, valor devido de %2. Como deseja prosseguir?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>Saldo insuficiente</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>Fechar conta</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Pagar com a carteira deixará o saldo em %1.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>Pré-pago</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>A receber</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Receber %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>Fechar · nada a receber</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Recebido em dinheiro: %1</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Recebido no cartão: %1</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Pago com a carteira: %1</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>Sessão fechada · nada a receber</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>Abra um turno primeiro</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>Não há nenhum turno aberto, e tudo o que se recebe no balcão pertence a um turno. Conte o dinheiro da gaveta para abrir um turno em nome de %1.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>Abrir turno</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>Cartão</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>Dinheiro</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>Forma de pagamento</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>Carteira</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>Pagar com a carteira (saldo negativo)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>Cadastro</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>Saldo total da carteira</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>Todos os membros</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>Sem saldo</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>Com saldo</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>Saldo inicial</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>Ativos</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>Saldo total</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>Total de membros</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>Com saldo</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>Cadastrado em</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>Adicionar membro</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>Excluir membro</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Excluir %1? Esta ação não pode ser desfeita.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Este membro tem %1 de saldo na carteira. Ao excluí-lo, esse saldo será perdido.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>Editar membro</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>Nenhum membro ainda.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>Pesquisar membros</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>Nenhuma sessão ainda.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>Sessões e uso</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>Nenhuma transação ainda.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>Venda de pacote</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>Débito</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>Pré-pago</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>Pagamento de sessão</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>Recarga</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>Adicionar saldo</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>Como foi pago?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>Como será devolvido?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>Sem dinheiro (bônus, correção)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>Sem dinheiro (correção)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>Debitar</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>Ativa</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>Adicionar campanha</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 de bônus</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>Comprar pacote</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Crédito na carteira: %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>Desativada</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>Editar campanha</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>Nenhuma campanha ainda.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>Crie um pacote de recarga, por exemplo: pague 1000 e ganhe 200 de bônus.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>Expirada</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>Sem validade</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>Nenhuma campanha ativa.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>Valor da recarga</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Pacote carregado: %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>Válida até</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>Bloqueio automático</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>Adicionar operador</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Excluir o operador "%1"? Os turnos dele continuam nos relatórios.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>Editar operador</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>Privilégios de administrador</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>Nenhum operador</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>PIN do operador</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>Deixe em branco para manter o PIN atual</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Bloquear agora</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>Selecione o operador</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>Quem está entrando?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>Alterar PIN</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>Confirmar PIN</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>PIN atual</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>Digite de 4 a 12 dígitos</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>Use 6 dígitos ou mais: um PIN curto é fácil de adivinhar</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>Os PINs não coincidem</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>Novo PIN (4 a 12 dígitos)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>Remover PIN</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>Definir PIN</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>PIN incorreto</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>Muitos PINs incorretos. Tente novamente em %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>Operadores</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>PIN do administrador</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>Encerrar turno</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>Turno desde %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>Fundo de caixa inicial</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>Relatório do turno</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>Sessões pagas em dinheiro</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>Sessões pagas com cartão</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>Sessões pagas com carteira</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>Pré-pagamentos em dinheiro</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>Pré-pagamentos com carteira</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>Pacotes pagos em dinheiro</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>Pacotes pagos com cartão</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>Recargas de carteira</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>Débitos de carteira</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>Dinheiro esperado</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>Dinheiro contado</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 a mais</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 a menos</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>Sem diferença</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>Fechar turno</translation>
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
        <translation>Nenhum turno neste período</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>aberto</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>Abertura – fechamento</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>Bloquear ao iniciar</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>Operador removido</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>Operador</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>Detalhes</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>Estação</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>PIN do administrador alterado</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>PIN do administrador removido</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>PIN do administrador definido</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>Cópia de segurança restaurada</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>Campanha adicionada</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>Campanha excluída</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>Pacote vendido</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>Campanha atualizada</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>Operador adicionado</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>Operador excluído</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>PIN do operador alterado</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>PIN do operador definido</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>Operador atualizado</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>Nenhum registro ainda.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>Campanhas</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>Membros</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>Pedidos</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>Estações</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>Membro adicionado</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>Membro excluído</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>Membro atualizado</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>Pedido adicionado</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>Pedido removido</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>Produto adicionado</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>Produto excluído</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>Produto atualizado</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>Conta fechada</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>Sessão iniciada</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>Configuração alterada</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>Turno encerrado</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>Turno aberto</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>Estação adicionada</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>Estação excluída</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>Estação atualizada</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>Ajuste de saldo</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 dias</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>Duração média</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>Por operador</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>Por tipo de estação</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>Por forma de pagamento</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>Receita</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>Sem dados neste período.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>Receita de pedidos</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>Vendas de pacotes</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>Sessões recentes</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>Mais vendidos</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>Outra…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>ex.: ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>Símbolo de moeda personalizado</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>Preço padrão por hora</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>Ícones grandes</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>Não foi possível ler o arquivo de configurações, então o Parlorbox iniciou com as configurações padrão. O arquivo danificado foi mantido como %1.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>Estilo do menu</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>Mostrar uma notificação quando o tempo da sessão acabar</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>Tocar um som quando o tempo da sessão acabar</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>Iniciar com o computador</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>Iniciar em tela cheia</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>Estabelecimento</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Nome do estabelecimento</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>ex.: Salão de Jogos Estrela</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>Diária</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>Mensal</translation>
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
        <translation>Cópia de segurança automática</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>Manutenção automática</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>Cópia de segurança excluída</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>Cópia de segurança não encontrada. A lista foi atualizada.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>Criar cópia agora</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>Cópias de segurança</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>Cópia de segurança criada</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n cópia de segurança</numerusform>
            <numerusform>%n cópias de segurança</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>Limpar registros antigos</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>Fechar aplicativo</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>Tamanho do banco de dados</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>Tarefas de manutenção</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>Espaço livre no disco do banco de dados: %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>Restam apenas %1 no disco do banco de dados, menos de %2: as cópias de segurança, e depois os fechamentos de conta, podem falhar em breve. Libere espaço.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>Verificação de integridade</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>Integridade: %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>%n registro excluído</numerusform>
            <numerusform>%n registros excluídos</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>Manter registros por (dias)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>Nenhuma cópia de segurança ainda</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>Otimizar</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>Cópia de segurança restaurada. O Parlorbox será reiniciado para aplicar a alteração.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>Todos os dados atuais serão substituídos pela cópia de segurança de %1. O arquivo atual é mantido com outro nome, então a restauração pode ser desfeita.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>Restaurado</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>Restaurar cópia de segurança?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>Compactando o banco de dados. Vendas e fechamentos de conta aguardam até terminar.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>Restaurando a cópia de segurança. Vendas e fechamentos de conta aguardam até terminar.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>Cópias a manter</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>Executar manutenção</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>Compactar (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>Sem soma de verificação</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>Esta cópia de segurança não corresponde mais à soma de verificação salva quando foi criada: ela foi alterada ou danificada desde então. Nada foi restaurado.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>Cópia de segurança não restaurada</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>Segunda pasta de cópias</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>Nenhuma: as cópias de segurança ficam só neste computador</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>Parar de copiar</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>Última cópia verificada: %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>Nenhuma cópia verificada lá ainda</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>A segunda pasta de cópias %1 não foi encontrada (pen drive removido ou pasta de rede desconectada): as cópias de segurança ficam só neste computador.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>A segunda pasta de cópias %1 não aceita arquivos novos: as cópias de segurança ficam só neste computador.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Não há espaço para outra cópia na segunda pasta de cópias %1: libere espaço lá ou escolha outra pasta.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>A cópia de %2 em %1 não correspondeu à cópia de segurança ao ser lida de volta e foi removida: o disco de lá pode estar falhando.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Não foi possível copiar a última cópia de segurança para %1: as cópias de segurança ficam só neste computador.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>Os dados substituídos foram mantidos como %1.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>Esta cópia de segurança foi criada por uma versão anterior sem soma de verificação, então só a verificação de integridade foi executada.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>Saldos da carteira verificados: o saldo de cada membro é igual ao saldo inicial mais as suas transações.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>O saldo destes membros não é igual ao saldo inicial mais as suas transações:</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1: saldo %2, esperado %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>e mais %1</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>Os saldos da carteira não foram verificados: esta cópia de segurança é anterior às transações da carteira.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>Não foi possível verificar os saldos da carteira.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>Cópia de segurança %1 restaurada.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>Manutenção do banco de dados</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>Gestão de salões de jogos</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>A versão %1 está disponível.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>Verificando atualizações…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>Esta já é a versão mais recente.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>O tempo da sessão em %1 terminou.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>O tempo acabou</translation>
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
        <translation>Recebido</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>Saldo restante na carteira</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>Tempo reservado</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>Forma do pré-pagamento</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>Recibos</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>Impressora de recibos</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>Perguntar ao imprimir</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (indisponível)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>A impressora “%1” não está disponível neste computador agora: os recibos não podem ser impressos nela até que ela volte.</translation>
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
        <translation>Imprimir o recibo ao fechar a conta</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>Últimas contas fechadas</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>Nenhuma conta fechada ainda.</translation>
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
        <translation>Salvar PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>Dinheiro recebido</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>Nenhuma impressora está configurada neste computador. Adicione uma nas configurações de impressão do sistema e tente novamente.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>A impressora “%1” não está disponível: foi removida ou o serviço de impressão não está em execução. Verifique-a nas configurações de impressão do sistema e tente novamente.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>A impressora “%1” está pausada. Retome-a nas configurações de impressão do sistema e tente novamente.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>A impressão não começou. Verifique a impressora e tente novamente.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Enviado para a impressora “%1”</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>Ainda aberto (valores até %1)</translation>
    </message>
</context>
</TS>
