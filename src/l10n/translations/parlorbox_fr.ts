<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Parlorbox</name>
    <message id="actionAdd">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="actionCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="actionDelete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="actionEdit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="actionMoveDown">
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message id="actionMoveUp">
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message id="actionRemove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="actionSave">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="available">
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message id="cashMoveAction">
        <source>Cash in / out</source>
        <translation>Apport / retrait d'espèces</translation>
    </message>
    <message id="cashMoveIn">
        <source>Paid in</source>
        <translation>Apport</translation>
    </message>
    <message id="cashMoveOut">
        <source>Paid out</source>
        <translation>Retrait</translation>
    </message>
    <message id="cashMoveReason">
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message id="cashMoveReasonHint">
        <source>e.g. ice from the shop</source>
        <translation>p. ex. glace achetée au magasin</translation>
    </message>
    <message id="colCount">
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="exportSaved">
        <source>Exported: %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Exporté : %1</translation>
    </message>
    <message id="fieldAmount">
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message id="fieldCategory">
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message id="fieldColor">
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message id="fieldEmoji">
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message id="fieldName">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="fieldPhone">
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message id="fieldPrice">
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message id="fieldQuantity">
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message id="failDiskFull">
        <source>The disk is full: nothing was saved. Free some space and try again.</source>
        <translation>Le disque est plein : rien n'a été enregistré. Libérez de l'espace et réessayez.</translation>
    </message>
    <message id="failReadOnly">
        <source>The database file cannot be written to: nothing was saved. Make the file and its folder writable, then try again.</source>
        <translation>Impossible d'écrire dans le fichier de la base de données : rien n'a été enregistré. Autorisez l'écriture dans le fichier et son dossier, puis réessayez.</translation>
    </message>
    <message id="failFileGone">
        <source>The database file cannot be reached (moved, deleted or on a disk that was removed): nothing was saved. Bring it back, then restart Parlorbox.</source>
        <translation>Le fichier de la base de données est inaccessible (déplacé, supprimé ou sur un disque retiré) : rien n'a été enregistré. Remettez-le en place, puis redémarrez Parlorbox.</translation>
    </message>
    <message id="failOther">
        <source>Nothing was saved: %1</source>
        <extracomment>%1 = the error as the database or the check reported it, in English</extracomment>
        <translation>Rien n'a été enregistré : %1</translation>
    </message>
    <message id="fieldRequired">
        <source>Required</source>
        <translation>Obligatoire</translation>
    </message>
    <message id="fieldTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Trop long : %1 caractères au maximum</translation>
    </message>
    <message id="fieldBadCharacters">
        <source>Contains line breaks or other control characters</source>
        <translation>Contient des sauts de ligne ou d'autres caractères de contrôle</translation>
    </message>
    <message id="fieldNotNumber">
        <source>Not a number</source>
        <translation>Ce n'est pas un nombre</translation>
    </message>
    <message id="fieldNotNegative">
        <source>Can't be negative</source>
        <translation>Ne peut pas être négatif</translation>
    </message>
    <message id="fieldAboveZero">
        <source>Must be more than 0</source>
        <translation>Doit être supérieur à 0</translation>
    </message>
    <message id="fieldAtLeastOne">
        <source>Must be at least 1</source>
        <translation>Doit valoir au moins 1</translation>
    </message>
    <message id="fieldTooLarge">
        <source>Too large: at most %1</source>
        <translation>Trop grand : %1 au maximum</translation>
    </message>
    <message id="fieldWholeNumber">
        <source>Enter a whole number</source>
        <translation>Saisissez un nombre entier</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="filterUncategorized">
        <source>Uncategorized</source>
        <translation>Sans catégorie</translation>
    </message>
    <message id="labelStatus">
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message id="logCashPaidIn">
        <source>Cash paid in</source>
        <translation>Apport en espèces</translation>
    </message>
    <message id="logCashPaidOut">
        <source>Cash paid out</source>
        <translation>Retrait d'espèces</translation>
    </message>
    <message id="moneyTaken">
        <source>Money taken</source>
        <translation>Argent encaissé</translation>
    </message>
    <message id="logSessionPause">
        <source>Session paused</source>
        <translation>Session en pause</translation>
    </message>
    <message id="logSessionResume">
        <source>Session resumed</source>
        <translation>Session reprise</translation>
    </message>
    <message id="logSessionMove">
        <source>Session moved</source>
        <translation>Session déplacée</translation>
    </message>
    <message id="logSessionExtend">
        <source>Session extended</source>
        <translation>Session prolongée</translation>
    </message>
    <message id="logSessionAdjust">
        <source>Session time adjusted</source>
        <translation>Temps de session corrigé</translation>
    </message>
    <message id="logClockJump">
        <source>Computer clock changed</source>
        <translation>Horloge de l'ordinateur modifiée</translation>
    </message>
    <message id="clockJumpNotice">
        <source>The computer's clock changed by %1; sessions were kept to the time really played.</source>
        <extracomment>%1 = the change of the clock, such as −1 h</extracomment>
        <translation>L'horloge de l'ordinateur a changé de %1 ; les sessions ne comptent que le temps réellement joué.</translation>
    </message>
    <message id="noResults">
        <source>No matches.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="receiptNumber">
        <source>Receipt No. %1</source>
        <translation>Reçu n° %1</translation>
    </message>
    <message id="reportSales">
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="shiftRefundsCard">
        <source>Wallet refunds to card</source>
        <translation>Remboursements du porte-monnaie sur carte</translation>
    </message>
    <message id="shiftRefundsCash">
        <source>Wallet refunds in cash</source>
        <translation>Remboursements du porte-monnaie en espèces</translation>
    </message>
    <message id="shiftTopUpsCard">
        <source>Top-ups paid by card</source>
        <translation>Recharges payées par carte</translation>
    </message>
    <message id="shiftTopUpsCash">
        <source>Top-ups paid in cash</source>
        <translation>Recharges payées en espèces</translation>
    </message>
    <message id="shiftUnknownMethod">
        <source>Method not recorded</source>
        <translation>Mode de paiement non enregistré</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Épuisé</translation>
    </message>
    <message id="navCampaigns">
        <source>Campaigns</source>
        <translation>Offres</translation>
    </message>
    <message id="navLogout">
        <source>Log out</source>
        <translation>Déconnexion</translation>
    </message>
    <message id="navLogs">
        <source>Logs</source>
        <translation>Journal</translation>
    </message>
    <message id="navMembers">
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="navReports">
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="navStations">
        <source>Stations</source>
        <translation>Postes</translation>
    </message>
    <message id="navTransactions">
        <source>Transactions</source>
        <translation>Transactions</translation>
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
        <translation>Autre</translation>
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
        <translation>Temps de jeu actif</translation>
    </message>
    <message id="kpiInUse">
        <source>In use</source>
        <translation>Occupés</translation>
    </message>
    <message id="kpiOccupancy">
        <source>Occupancy</source>
        <translation>Taux d'occupation</translation>
    </message>
    <message id="kpiPaid">
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message id="kpiPending">
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message id="kpiRevenue">
        <source>Revenue</source>
        <translation>Recettes</translation>
    </message>
    <message id="kpiSpentToday">
        <source>Revenue today</source>
        <translation>Recettes du jour</translation>
    </message>
    <message id="kpiTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="labelKind">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="occupancyPercent">
        <source>%1%</source>
        <extracomment>%1 = percent</extracomment>
        <translation>%1 %</translation>
    </message>
    <message id="actionPause">
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message id="actionResume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="actionMoveTo">
        <source>Move to…</source>
        <translation>Déplacer vers…</translation>
    </message>
    <message id="actionExtend">
        <source>Extend</source>
        <translation>Prolonger</translation>
    </message>
    <message id="actionAdjustTime">
        <source>Adjust time</source>
        <translation>Corriger le temps</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message id="statusTimeUp">
        <source>Time up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message id="moveTitle">
        <source>Move to another station</source>
        <translation>Déplacer vers un autre poste</translation>
    </message>
    <message id="moveNoIdle">
        <source>No other station is free.</source>
        <translation>Aucun autre poste n’est libre.</translation>
    </message>
    <message id="extendTitle">
        <source>Extend the booking</source>
        <translation>Prolonger la réservation</translation>
    </message>
    <message id="extendMinutesButton">
        <source>+%1 min</source>
        <extracomment>%1 = a number of minutes: 15, 30, 60</extracomment>
        <translation>+%1 min</translation>
    </message>
    <message id="extendCustom">
        <source>Other number of minutes</source>
        <translation>Autre nombre de minutes</translation>
    </message>
    <message id="extendPrepay">
        <source>Payment for the extension</source>
        <translation>Paiement de la prolongation</translation>
    </message>
    <message id="extendPayLater">
        <source>At checkout</source>
        <translation>À l’encaissement</translation>
    </message>
    <message id="adjustAdd">
        <source>Add minutes</source>
        <translation>Ajouter des minutes</translation>
    </message>
    <message id="adjustTakeOff">
        <source>Take minutes off</source>
        <translation>Retirer des minutes</translation>
    </message>
    <message id="adjustMinutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="adjustReason">
        <source>Reason (required)</source>
        <translation>Motif (obligatoire)</translation>
    </message>
    <message id="adjustConfirm">
        <source>Adjust</source>
        <translation>Corriger</translation>
    </message>
    <message id="sessionMovedNote">
        <source>Session moved to %1</source>
        <extracomment>%1 = the station's name</extracomment>
        <translation>Session déplacée vers %1</translation>
    </message>
    <message id="sessionExtendedNote">
        <source>Booking extended (%1 min)</source>
        <extracomment>%1 = the minutes added, with their sign: +30</extracomment>
        <translation>Réservation prolongée (%1 min)</translation>
    </message>
    <message id="sessionAdjustedNote">
        <source>Time adjusted (%1 min)</source>
        <extracomment>%1 = the minutes added or taken off, with their sign: +10, −10</extracomment>
        <translation>Temps corrigé (%1 min)</translation>
    </message>
    <message id="billLinesTitle">
        <source>Bill</source>
        <translation>Addition</translation>
    </message>
    <message id="billLinePlay">
        <source>%1–%2 · %3 · %4 × %5 = %6</source>
        <extracomment>A stretch of play on the bill: %1–%2 = from and to (18:05–19:10), %3 = station, %4 = time billed (1h 5m), %5 = hourly rate, %6 = amount</extracomment>
        <translation>%1–%2 · %3 · %4 × %5 = %6</translation>
    </message>
    <message id="billLinePause">
        <source>%1–%2 · Paused · %3</source>
        <extracomment>A pause on the bill, which costs nothing: %1–%2 = from and to, %3 = how long</extracomment>
        <translation>%1–%2 · En pause · %3</translation>
    </message>
    <message id="billLineExtension">
        <source>Extension %1 × %2 = %3</source>
        <extracomment>Booked minutes added: %1 = the minutes (+30m), %2 = hourly rate, %3 = amount</extracomment>
        <translation>Prolongation %1 × %2 = %3</translation>
    </message>
    <message id="billLineAdjustment">
        <source>Time adjusted %1 (%2) × %3 = %4</source>
        <extracomment>A correction of the billed time: %1 = minutes with their sign (−10m), %2 = the reason given, %3 = hourly rate, %4 = amount</extracomment>
        <translation>Correction du temps %1 (%2) × %3 = %4</translation>
    </message>
    <message id="billLineOvertime">
        <source>Past the booked time %1 × %2 = %3</source>
        <extracomment>Time played past the booked time: %1 = how long, %2 = hourly rate, %3 = amount</extracomment>
        <translation>Au-delà du temps réservé %1 × %2 = %3</translation>
    </message>
    <message id="billLineItem">
        <source>%1 × %2 = %3</source>
        <extracomment>An order on the bill: %1 = quantity, %2 = product, %3 = amount</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message id="billLineNoStation">
        <source>Deleted station</source>
        <translation>Poste supprimé</translation>
    </message>
    <message id="sessionRefusedClosed">
        <source>This session is checked out; its time can no longer change.</source>
        <translation>Cette session est encaissée ; son temps ne peut plus changer.</translation>
    </message>
    <message id="sessionRefusedPaused">
        <source>This session is already paused.</source>
        <translation>Cette session est déjà en pause.</translation>
    </message>
    <message id="sessionRefusedNotPaused">
        <source>This session is not paused.</source>
        <translation>Cette session n’est pas en pause.</translation>
    </message>
    <message id="sessionRefusedSameStation">
        <source>The session is already on that station.</source>
        <translation>La session est déjà sur ce poste.</translation>
    </message>
    <message id="sessionRefusedBusy">
        <source>That station has a session of its own now. Choose another one.</source>
        <translation>Ce poste a maintenant sa propre session. Choisissez-en un autre.</translation>
    </message>
    <message id="sessionRefusedNotBooked">
        <source>Only a booked session can be extended.</source>
        <translation>Seule une session réservée peut être prolongée.</translation>
    </message>
    <message id="sessionRefusedBelowNothing">
        <source>That takes off more time than was billed.</source>
        <translation>Cela retire plus de temps qu’il n’en a été facturé.</translation>
    </message>
    <message id="sessionRefusedNotAllowed">
        <source>Only an admin may adjust the time, unless the settings allow cashiers to.</source>
        <translation>Seul un administrateur peut corriger le temps, sauf si les réglages l’autorisent aux caissiers.</translation>
    </message>
    <message id="kpiInUsePaused">
        <source>%1 · %2 paused</source>
        <extracomment>%1 = stations in use of all (3 / 10), %2 = how many of them are paused</extracomment>
        <translation>%1 · %2 en pause</translation>
    </message>
    <message id="settingsOvertime">
        <source>After a booked session's time</source>
        <translation>Après le temps réservé</translation>
    </message>
    <message id="settingsOvertimeBookedOnly">
        <source>Bill the booked time only</source>
        <translation>Facturer uniquement le temps réservé</translation>
    </message>
    <message id="settingsOvertimeBillExtra">
        <source>Bill the extra time</source>
        <translation>Facturer le temps supplémentaire</translation>
    </message>
    <message id="settingsCashiersAdjustTime">
        <source>Cashiers may adjust time</source>
        <translation>Les caissiers peuvent corriger le temps</translation>
    </message>
    <message id="startupCannotOpen">
        <source>The database file could not be opened.</source>
        <translation>Le fichier de la base de données n'a pas pu être ouvert.</translation>
    </message>
    <message id="startupDamaged">
        <source>The database file is damaged: SQLite found it malformed or cut short.</source>
        <translation>Le fichier de la base de données est endommagé : SQLite l'a trouvé mal formé ou tronqué.</translation>
    </message>
    <message id="startupEmpty">
        <source>The database file is empty (0 bytes). If this venue had data, it is not in this file.</source>
        <translation>Le fichier de la base de données est vide (0 octet). Si cet établissement avait des données, elles ne sont pas dans ce fichier.</translation>
    </message>
    <message id="databaseGoneCopy">
        <source>A copy of everything saved until then was kept among the backups.</source>
        <translation>Une copie de tout ce qui avait été enregistré jusque-là a été conservée parmi les sauvegardes.</translation>
    </message>
    <message id="startupMissing">
        <source>The venue's database file is missing. Parlorbox has kept this venue's data on this computer before, but the file is no longer where it was.</source>
        <translation>Le fichier de la base de données de l'établissement est introuvable. Parlorbox a déjà conservé les données de cet établissement sur cet ordinateur, mais le fichier n'est plus à sa place.</translation>
    </message>
    <message id="startupMissingNote">
        <source>If the file was moved or renamed, put it back and start Parlorbox again. Otherwise restore a backup, or start with an empty database.</source>
        <translation>Si le fichier a été déplacé ou renommé, remettez-le à sa place et relancez Parlorbox. Sinon, restaurez une sauvegarde ou commencez avec une base de données vide.</translation>
    </message>
    <message id="databaseGone">
        <source>The venue's database file was deleted or replaced while Parlorbox was running. Nothing more can be saved. Close Parlorbox and start it again.</source>
        <translation>Le fichier de la base de données de l'établissement a été supprimé ou remplacé pendant que Parlorbox fonctionnait. Plus rien ne peut être enregistré. Fermez Parlorbox, puis relancez-le.</translation>
    </message>
    <message id="startupFile">
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message id="startupFolder">
        <source>There is a folder where the database file should be.</source>
        <translation>Un dossier se trouve à la place du fichier de la base de données.</translation>
    </message>
    <message id="startupLogMismatch">
        <source>The database file and the log file beside it (ending in “-wal”) do not fit together.</source>
        <translation>Le fichier de la base de données et le fichier journal à côté (se terminant par « -wal ») ne correspondent pas.</translation>
    </message>
    <message id="startupNewer">
        <source>This database was written by a newer release of Parlorbox, which this version cannot read. Install the newer release to open it.</source>
        <translation>Cette base de données provient d'une version plus récente de Parlorbox ; cette version ne peut pas la lire. Installez la version plus récente pour l'ouvrir.</translation>
    </message>
    <message id="startupNotDatabase">
        <source>This file is not a Parlorbox database.</source>
        <translation>Ce fichier n'est pas une base de données Parlorbox.</translation>
    </message>
    <message id="startupPreparing">
        <source>Preparing the database…</source>
        <translation>Préparation de la base de données…</translation>
    </message>
    <message id="startupPreparingBody">
        <source>This version brings the database up to date once. On a large file it can take a minute; keep the application open.</source>
        <translation>Cette version met la base de données à jour une seule fois. Pour un gros fichier, cela peut prendre une minute ; laissez l'application ouverte.</translation>
    </message>
    <message id="startupProblem">
        <source>The database cannot be opened</source>
        <translation>Impossible d'ouvrir la base de données</translation>
    </message>
    <message id="startupReadOnly">
        <source>The database file is read-only, or its folder is. Parlorbox must write to it: make it writable and start again, or restore a backup.</source>
        <translation>Le fichier de la base de données, ou son dossier, est en lecture seule. Parlorbox doit y écrire : rendez-le accessible en écriture et redémarrez, ou restaurez une sauvegarde.</translation>
    </message>
    <message id="startupRestoreFailed">
        <source>This backup could not be restored: %1</source>
        <translation>Cette sauvegarde n'a pas pu être restaurée : %1</translation>
    </message>
    <message id="startupStartEmpty">
        <source>Start with an empty database</source>
        <translation>Commencer avec une base de données vide</translation>
    </message>
    <message id="startupStep">
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message id="startupUnchanged">
        <source>Parlorbox has not changed this file. Restoring a backup keeps it beside the restored one, renamed with “.damaged-” and the date.</source>
        <translation>Parlorbox n'a pas modifié ce fichier. La restauration d'une sauvegarde le conserve à côté du fichier restauré, renommé avec « .damaged- » et la date.</translation>
    </message>
    <message id="stationAdd">
        <source>Add station</source>
        <translation>Ajouter un poste</translation>
    </message>
    <message id="stationDeleteConfirm">
        <source>Delete "%1"?</source>
        <extracomment>%1 = name</extracomment>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message id="stationEdit">
        <source>Edit station</source>
        <translation>Modifier le poste</translation>
    </message>
    <message id="stationHourlyRate">
        <source>Hourly rate</source>
        <translation>Tarif horaire</translation>
    </message>
    <message id="stationsEmpty">
        <source>No stations yet. Add your first one.</source>
        <translation>Aucun poste pour l'instant. Ajoutez le premier.</translation>
    </message>
    <message id="statusIdle">
        <source>Idle</source>
        <translation>Libre</translation>
    </message>
    <message id="statusRunning">
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message id="assignMember">
        <source>Assign member</source>
        <translation>Associer un membre</translation>
    </message>
    <message id="changeMember">
        <source>Change member</source>
        <translation>Changer de membre</translation>
    </message>
    <message id="collectNow">
        <source>Collect now</source>
        <translation>Encaisser maintenant</translation>
    </message>
    <message id="takeFromWalletNow">
        <source>Take from wallet now</source>
        <translation>Débiter le porte-monnaie maintenant</translation>
    </message>
    <message id="durMinutesField">
        <source>Duration (minutes)</source>
        <translation>Durée (minutes)</translation>
    </message>
    <message id="durTimed">
        <source>Timed</source>
        <translation>Durée fixe</translation>
    </message>
    <message id="durUnlimited">
        <source>Open-ended</source>
        <translation>Sans limite</translation>
    </message>
    <message id="labelAmountDue">
        <source>Amount due</source>
        <translation>Montant dû</translation>
    </message>
    <message id="labelDuration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="labelEndTime">
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message id="labelMember">
        <source>Member</source>
        <translation>Membre</translation>
    </message>
    <message id="labelOrdersCost">
        <source>Orders</source>
        <translation>Commandes</translation>
    </message>
    <message id="labelPaid">
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message id="labelPayment">
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message id="labelRemaining">
        <source>Remaining</source>
        <translation>Restant</translation>
    </message>
    <message id="labelStarted">
        <source>Started</source>
        <translation>Démarrée</translation>
    </message>
    <message id="labelStartTime">
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message id="labelTimeCost">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="labelTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="labelUsedTime">
        <source>Used time</source>
        <translation>Temps utilisé</translation>
    </message>
    <message id="memberSelectPrompt">
        <source>Select a member</source>
        <translation>Sélectionner un membre</translation>
    </message>
    <message id="newSessionTitle">
        <source>New session</source>
        <translation>Nouvelle session</translation>
    </message>
    <message id="payFromWallet">
        <source>From wallet</source>
        <translation>Par porte-monnaie</translation>
    </message>
    <message id="payLater">
        <source>Pay later</source>
        <translation>Payer plus tard</translation>
    </message>
    <message id="payUpfront">
        <source>Prepaid</source>
        <translation>Prépayé</translation>
    </message>
    <message id="prepaidAmountField">
        <source>Prepaid amount</source>
        <translation>Montant prépayé</translation>
    </message>
    <message id="sessionTitle">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="startSession">
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message id="takenPlayAndOrders">
        <source>Play and orders</source>
        <translation>Jeu et commandes</translation>
    </message>
    <message id="takenRefunds">
        <source>Wallet refunds</source>
        <translation>Remboursements de porte-monnaie</translation>
    </message>
    <message id="txnReceiptNumber">
        <source>No. %1</source>
        <translation>N° %1</translation>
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
        <translation>%1 : %2</translation>
    </message>
    <message id="ratePerHour">
        <source>%1/hr</source>
        <extracomment>%1 = an amount: the rate of one hour</extracomment>
        <translation>%1/h</translation>
    </message>
    <message id="walkIn">
        <source>Walk-in</source>
        <translation>Client de passage</translation>
    </message>
    <message id="menuEmpty">
        <source>No products yet.</source>
        <translation>Aucun produit pour l'instant.</translation>
    </message>
    <message id="menuEmptyHint">
        <source>Add your first product to the menu.</source>
        <translation>Ajoutez votre premier produit au menu.</translation>
    </message>
    <message id="orderAdd">
        <source>Add order</source>
        <translation>Ajouter une commande</translation>
    </message>
    <message id="orderCustom">
        <source>Custom item</source>
        <translation>Article libre</translation>
    </message>
    <message id="orderOneLess">
        <source>One less</source>
        <extracomment>tooltip of the button that lowers an order line's quantity by one</extracomment>
        <translation>Un de moins</translation>
    </message>
    <message id="orderRemoveConfirm">
        <source>Remove "%1" from the orders?</source>
        <extracomment>%1 = an order line, such as 2 × Cola</extracomment>
        <translation>Retirer « %1 » des commandes ?</translation>
    </message>
    <message id="ordersEmpty">
        <source>No orders yet.</source>
        <translation>Aucune commande pour l'instant.</translation>
    </message>
    <message id="productAdd">
        <source>Add product</source>
        <translation>Ajouter un produit</translation>
    </message>
    <message id="productQuickPrice">
        <source>Quick price</source>
        <translation>Prix rapide</translation>
    </message>
    <message id="searchProducts">
        <source>Search products</source>
        <translation>Rechercher des produits</translation>
    </message>
    <message id="checkout">
        <source>Checkout</source>
        <translation>Encaisser</translation>
    </message>
    <message id="checkoutDone">
        <source>Collected %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Encaissé : %1</translation>
    </message>
    <message id="sessionClosedElsewhere">
        <source>The session on %1 was checked out meanwhile</source>
        <extracomment>Toast when an open session page closes itself because the session was checked out by the automatic close or another window. %1 = station name</extracomment>
        <translation>La session de %1 a été encaissée entre-temps</translation>
    </message>
    <message id="checkoutInsufficientBody">
        <source>Balance %1, due %2. How do you want to proceed?</source>
        <extracomment>%1 = balance, %2 = due</extracomment>
        <translation>Solde : %1, montant dû : %2. Comment voulez-vous procéder ?</translation>
    </message>
    <message id="checkoutInsufficientTitle">
        <source>Insufficient balance</source>
        <translation>Solde insuffisant</translation>
    </message>
    <message id="checkoutTitle">
        <source>Checkout</source>
        <translation>Encaissement</translation>
    </message>
    <message id="checkoutWalletNegative">
        <source>Paying from wallet leaves the balance at %1.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Après paiement par porte-monnaie, le solde sera de %1.</translation>
    </message>
    <message id="labelPrepaid">
        <source>Prepaid</source>
        <translation>Prépayé</translation>
    </message>
    <message id="labelToCollect">
        <source>To collect</source>
        <translation>Reste à encaisser</translation>
    </message>
    <message id="checkoutCollect">
        <source>Collect %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Encaisser %1</translation>
    </message>
    <message id="checkoutNothingToCollect">
        <source>Close · nothing to collect</source>
        <translation>Clôturer · rien à encaisser</translation>
    </message>
    <message id="checkoutCollectedCash">
        <source>Collected %1 in cash</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Encaissé en espèces : %1</translation>
    </message>
    <message id="checkoutCollectedCard">
        <source>Collected %1 by card</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Encaissé par carte : %1</translation>
    </message>
    <message id="checkoutCollectedWallet">
        <source>Collected %1 from the wallet</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Débité du porte-monnaie : %1</translation>
    </message>
    <message id="checkoutClosedNothing">
        <source>Session closed · nothing to collect</source>
        <translation>Session clôturée · rien à encaisser</translation>
    </message>
    <message id="shiftNeededTitle">
        <source>Open a shift first</source>
        <translation>Commencez d'abord un service</translation>
    </message>
    <message id="shiftNeededBody">
        <source>No shift is open, and money taken at the counter belongs to one. Count the cash in the drawer to open a shift for %1.</source>
        <extracomment>%1 = who holds the shift (a cashier, or Admin)</extracomment>
        <translation>Aucun service n'est en cours, or tout encaissement au comptoir appartient à un service. Comptez les espèces du tiroir-caisse pour commencer un service au nom de %1.</translation>
    </message>
    <message id="shiftOpenButton">
        <source>Open shift</source>
        <translation>Commencer le service</translation>
    </message>
    <message id="payCard">
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message id="payCash">
        <source>Cash</source>
        <translation>Espèces</translation>
    </message>
    <message id="paymentMethod">
        <source>Payment method</source>
        <translation>Mode de paiement</translation>
    </message>
    <message id="payWallet">
        <source>Wallet</source>
        <translation>Porte-monnaie</translation>
    </message>
    <message id="payWalletAnyway">
        <source>Pay from wallet (go negative)</source>
        <translation>Payer par porte-monnaie (solde négatif)</translation>
    </message>
    <message id="colRegistered">
        <source>Registered</source>
        <translation>Inscription</translation>
    </message>
    <message id="detailWalletTotal">
        <source>Total wallet balance</source>
        <translation>Solde total du porte-monnaie</translation>
    </message>
    <message id="filterAllMembers">
        <source>All members</source>
        <translation>Tous les membres</translation>
    </message>
    <message id="filterNoBalance">
        <source>No balance</source>
        <translation>Sans solde</translation>
    </message>
    <message id="filterWithBalance">
        <source>With balance</source>
        <translation>Avec solde</translation>
    </message>
    <message id="initialBalance">
        <source>Initial balance</source>
        <translation>Solde initial</translation>
    </message>
    <message id="kpiActiveMembers">
        <source>Active</source>
        <translation>Actifs</translation>
    </message>
    <message id="kpiTotalBalance">
        <source>Total balance</source>
        <translation>Solde total</translation>
    </message>
    <message id="kpiTotalMembers">
        <source>Total members</source>
        <translation>Total des membres</translation>
    </message>
    <message id="kpiWithBalance">
        <source>With balance</source>
        <translation>Avec solde</translation>
    </message>
    <message id="labelRegistered">
        <source>Registered</source>
        <translation>Inscrit le</translation>
    </message>
    <message id="memberAdd">
        <source>Add member</source>
        <translation>Ajouter un membre</translation>
    </message>
    <message id="memberBalance">
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message id="memberDelete">
        <source>Delete member</source>
        <translation>Supprimer le membre</translation>
    </message>
    <message id="memberDeleteConfirm">
        <source>Delete %1? This can't be undone.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Supprimer %1 ? Cette action est irréversible.</translation>
    </message>
    <message id="memberDeleteWalletWarning">
        <source>This member has a wallet balance of %1. Deleting discards it.</source>
        <extracomment>%1 = balance</extracomment>
        <translation>Ce membre dispose d'un solde de %1 sur son porte-monnaie. Il sera perdu en cas de suppression.</translation>
    </message>
    <message id="memberEdit">
        <source>Edit member</source>
        <translation>Modifier le membre</translation>
    </message>
    <message id="membersEmpty">
        <source>No members yet.</source>
        <translation>Aucun membre pour l'instant.</translation>
    </message>
    <message id="searchMembers">
        <source>Search members</source>
        <translation>Rechercher des membres</translation>
    </message>
    <message id="sessionsEmpty">
        <source>No sessions yet.</source>
        <translation>Aucune session pour l'instant.</translation>
    </message>
    <message id="tabOverview">
        <source>Overview</source>
        <translation>Vue d'ensemble</translation>
    </message>
    <message id="tabSessions">
        <source>Sessions &amp; usage</source>
        <translation>Sessions et utilisation</translation>
    </message>
    <message id="tabTransactions">
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message id="transactionsEmpty">
        <source>No transactions yet.</source>
        <translation>Aucune transaction pour l'instant.</translation>
    </message>
    <message id="txnBalanceAfter">
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message id="txnCampaign">
        <source>Package sale</source>
        <translation>Vente de forfait</translation>
    </message>
    <message id="txnDeduct">
        <source>Deduction</source>
        <translation>Débit</translation>
    </message>
    <message id="txnPrepaid">
        <source>Prepaid</source>
        <translation>Prépaiement</translation>
    </message>
    <message id="txnSessionCharge">
        <source>Session payment</source>
        <translation>Paiement de session</translation>
    </message>
    <message id="txnTopup">
        <source>Top-up</source>
        <translation>Recharge</translation>
    </message>
    <message id="walletAdd">
        <source>Add funds</source>
        <translation>Recharger</translation>
    </message>
    <message id="walletMethodIn">
        <source>How was it paid?</source>
        <translation>Comment le montant a-t-il été payé ?</translation>
    </message>
    <message id="walletMethodOut">
        <source>How is it paid back?</source>
        <translation>Comment le montant est-il rendu ?</translation>
    </message>
    <message id="walletNoMoneyIn">
        <source>No money (bonus, correction)</source>
        <translation>Sans argent (bonus, correction)</translation>
    </message>
    <message id="walletNoMoneyOut">
        <source>No money (correction)</source>
        <translation>Sans argent (correction)</translation>
    </message>
    <message id="walletSubtract">
        <source>Deduct</source>
        <translation>Débiter</translation>
    </message>
    <message id="campaignActive">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="campaignAdd">
        <source>Add campaign</source>
        <translation>Ajouter une offre</translation>
    </message>
    <message id="campaignBonus">
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message id="campaignBonusAmount">
        <source>+ %1 bonus</source>
        <extracomment>%1 = amount: the bonus a package adds to what is paid</extracomment>
        <translation>+ %1 de bonus</translation>
    </message>
    <message id="campaignBuy">
        <source>Buy package</source>
        <translation>Acheter un forfait</translation>
    </message>
    <message id="campaignCredit">
        <source>Wallet credit: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Crédit porte-monnaie : %1</translation>
    </message>
    <message id="campaignDisabled">
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message id="campaignEdit">
        <source>Edit campaign</source>
        <translation>Modifier l'offre</translation>
    </message>
    <message id="campaignEmpty">
        <source>No campaigns yet.</source>
        <translation>Aucune offre pour l'instant.</translation>
    </message>
    <message id="campaignEmptyHint">
        <source>Create a top-up package, e.g. pay 1000 get 200 bonus.</source>
        <translation>Créez un forfait de recharge, par ex. payez 1000, recevez 200 de bonus.</translation>
    </message>
    <message id="campaignExpired">
        <source>Expired</source>
        <translation>Expirée</translation>
    </message>
    <message id="campaignNoExpiry">
        <source>No expiry</source>
        <translation>Sans expiration</translation>
    </message>
    <message id="campaignNoneActive">
        <source>No active campaigns.</source>
        <translation>Aucune offre active.</translation>
    </message>
    <message id="campaignPayAmount">
        <source>Top-up amount</source>
        <translation>Montant de la recharge</translation>
    </message>
    <message id="campaignPurchased">
        <source>Package loaded: %1</source>
        <extracomment>%1 = amount</extracomment>
        <translation>Forfait crédité : %1</translation>
    </message>
    <message id="campaignValidUntil">
        <source>Valid until</source>
        <translation>Valable jusqu'au</translation>
    </message>
    <message id="autoLock">
        <source>Auto-lock</source>
        <translation>Verrouillage automatique</translation>
    </message>
    <message id="autoLockMinutes">
        <source>%1 min</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="autoLockOff">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="cashierAdd">
        <source>Add cashier</source>
        <translation>Ajouter un caissier</translation>
    </message>
    <message id="cashierDeleteConfirm">
        <source>Delete cashier "%1"? Their shifts stay in the reports.</source>
        <extracomment>%1 = name</extracomment>
        <translation>Supprimer le caissier « %1 » ? Ses services restent dans les rapports.</translation>
    </message>
    <message id="cashierEdit">
        <source>Edit cashier</source>
        <translation>Modifier le caissier</translation>
    </message>
    <message id="cashierIsAdmin">
        <source>Admin privileges</source>
        <translation>Droits d'administrateur</translation>
    </message>
    <message id="cashierNone">
        <source>No cashier</source>
        <translation>Aucun caissier</translation>
    </message>
    <message id="cashierPin">
        <source>Cashier PIN</source>
        <translation>Code PIN du caissier</translation>
    </message>
    <message id="cashierPinKeep">
        <source>Leave empty to keep the current PIN</source>
        <translation>Laisser vide pour conserver le code PIN actuel</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Verrouiller</translation>
    </message>
    <message id="loginAdmin">
        <source>Admin</source>
        <translation>Administrateur</translation>
    </message>
    <message id="loginSelect">
        <source>Select Cashier</source>
        <translation>Choisir un caissier</translation>
    </message>
    <message id="loginTitle">
        <source>Sign in</source>
        <translation>Connexion</translation>
    </message>
    <message id="loginWho">
        <source>Who is signing in?</source>
        <translation>Qui se connecte ?</translation>
    </message>
    <message id="pinChange">
        <source>Change PIN</source>
        <translation>Modifier le code PIN</translation>
    </message>
    <message id="pinConfirm">
        <source>Confirm PIN</source>
        <translation>Confirmer le code PIN</translation>
    </message>
    <message id="pinCurrent">
        <source>Current PIN</source>
        <translation>Code PIN actuel</translation>
    </message>
    <message id="pinEnabled">
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message id="pinInvalid">
        <source>Enter 4-12 digits</source>
        <translation>Saisissez 4 à 12 chiffres</translation>
    </message>
    <message id="pinLengthHint">
        <source>Use 6 or more digits: a short PIN is easy to guess</source>
        <translation>Utilisez au moins 6 chiffres : un code PIN court se devine facilement</translation>
    </message>
    <message id="pinMismatch">
        <source>PINs don't match</source>
        <translation>Les codes PIN ne correspondent pas</translation>
    </message>
    <message id="pinNew">
        <source>New PIN (4-12 digits)</source>
        <translation>Nouveau code PIN (4 à 12 chiffres)</translation>
    </message>
    <message id="pinNotSet">
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message id="pinRemove">
        <source>Remove PIN</source>
        <translation>Supprimer le code PIN</translation>
    </message>
    <message id="pinSet">
        <source>Set PIN</source>
        <translation>Définir le code PIN</translation>
    </message>
    <message id="pinWrong">
        <source>Wrong PIN</source>
        <translation>Code PIN incorrect</translation>
    </message>
    <message id="signInBlocked">
        <source>Too many wrong PINs. Try again in %1</source>
        <extracomment>%1 = time left, minutes:seconds</extracomment>
        <translation>Trop de codes PIN incorrects. Réessayez dans %1</translation>
    </message>
    <message id="settingsCashiers">
        <source>Cashiers</source>
        <translation>Caissiers</translation>
    </message>
    <message id="settingsPin">
        <source>Admin PIN</source>
        <translation>Code PIN administrateur</translation>
    </message>
    <message id="settingsSecurity">
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message id="shiftEnd">
        <source>End shift</source>
        <translation>Terminer le service</translation>
    </message>
    <message id="shiftSince">
        <source>Shift since %1</source>
        <extracomment>%1 = time</extracomment>
        <translation>En service depuis %1</translation>
    </message>
    <message id="shiftOpeningFloat">
        <source>Opening float</source>
        <translation>Fond de caisse initial</translation>
    </message>
    <message id="shiftReportTitle">
        <source>Shift report</source>
        <translation>Rapport de service</translation>
    </message>
    <message id="shiftStarted">
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message id="shiftLength">
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message id="shiftSessionsCash">
        <source>Sessions paid in cash</source>
        <translation>Sessions payées en espèces</translation>
    </message>
    <message id="shiftSessionsCard">
        <source>Sessions paid by card</source>
        <translation>Sessions payées par carte</translation>
    </message>
    <message id="shiftSessionsWallet">
        <source>Sessions paid from wallets</source>
        <translation>Sessions payées par porte-monnaie</translation>
    </message>
    <message id="shiftPrepaidCash">
        <source>Prepayments in cash</source>
        <translation>Prépaiements en espèces</translation>
    </message>
    <message id="shiftPrepaidWallet">
        <source>Prepayments from wallets</source>
        <translation>Prépaiements par porte-monnaie</translation>
    </message>
    <message id="shiftPackagesCash">
        <source>Packages paid in cash</source>
        <translation>Forfaits payés en espèces</translation>
    </message>
    <message id="shiftPackagesCard">
        <source>Packages paid by card</source>
        <translation>Forfaits payés par carte</translation>
    </message>
    <message id="shiftTopUps">
        <source>Wallet top-ups</source>
        <translation>Recharges du porte-monnaie</translation>
    </message>
    <message id="shiftDeductions">
        <source>Wallet deductions</source>
        <translation>Débits du porte-monnaie</translation>
    </message>
    <message id="shiftExpectedCash">
        <source>Expected cash</source>
        <translation>Espèces attendues</translation>
    </message>
    <message id="shiftCountedCash">
        <source>Counted cash</source>
        <translation>Espèces comptées</translation>
    </message>
    <message id="shiftDifference">
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message id="shiftOver">
        <source>%1 over</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 en trop</translation>
    </message>
    <message id="shiftShort">
        <source>%1 short</source>
        <extracomment>%1 = amount</extracomment>
        <translation>%1 manquant</translation>
    </message>
    <message id="shiftEven">
        <source>No difference</source>
        <translation>Aucun écart</translation>
    </message>
    <message id="shiftClose">
        <source>Close shift</source>
        <translation>Clôturer le service</translation>
    </message>
    <message id="shiftPrint">
        <source>Print / PDF</source>
        <translation>Imprimer / PDF</translation>
    </message>
    <message id="shiftsTitle">
        <source>Shifts</source>
        <translation>Services</translation>
    </message>
    <message id="shiftsEmpty">
        <source>No shifts in this range</source>
        <translation>Aucun service sur cette période</translation>
    </message>
    <message id="shiftStillOpen">
        <source>open</source>
        <translation>en cours</translation>
    </message>
    <message id="shiftTimes">
        <source>Opened – closed</source>
        <translation>Ouverture – clôture</translation>
    </message>
    <message id="startLocked">
        <source>Lock on startup</source>
        <translation>Verrouiller au démarrage</translation>
    </message>
    <message id="colAmount">
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message id="logCashierRemoved">
        <source>Removed cashier</source>
        <translation>Caissier supprimé</translation>
    </message>
    <message id="colCashier">
        <source>Cashier</source>
        <translation>Caissier</translation>
    </message>
    <message id="colDate">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="colDetail">
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message id="colDuration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="colPayment">
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message id="colStation">
        <source>Station</source>
        <translation>Poste</translation>
    </message>
    <message id="colType">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="logAdminPinChange">
        <source>Admin PIN changed</source>
        <translation>Code PIN administrateur modifié</translation>
    </message>
    <message id="logAdminPinRemove">
        <source>Admin PIN removed</source>
        <translation>Code PIN administrateur supprimé</translation>
    </message>
    <message id="logAdminPinSet">
        <source>Admin PIN set</source>
        <translation>Code PIN administrateur défini</translation>
    </message>
    <message id="logBackupRestore">
        <source>Backup restored</source>
        <translation>Sauvegarde restaurée</translation>
    </message>
    <message id="logCampaignCreate">
        <source>Campaign added</source>
        <translation>Offre ajoutée</translation>
    </message>
    <message id="logCampaignDelete">
        <source>Campaign deleted</source>
        <translation>Offre supprimée</translation>
    </message>
    <message id="logCampaignPurchase">
        <source>Package sold</source>
        <translation>Forfait vendu</translation>
    </message>
    <message id="logCampaignUpdate">
        <source>Campaign updated</source>
        <translation>Offre modifiée</translation>
    </message>
    <message id="logCashierCreate">
        <source>Cashier added</source>
        <translation>Caissier ajouté</translation>
    </message>
    <message id="logCashierDelete">
        <source>Cashier deleted</source>
        <translation>Caissier supprimé</translation>
    </message>
    <message id="logCashierPinChange">
        <source>Cashier PIN changed</source>
        <translation>Code PIN du caissier modifié</translation>
    </message>
    <message id="logCashierPinSet">
        <source>Cashier PIN set</source>
        <translation>Code PIN du caissier défini</translation>
    </message>
    <message id="logCashierUpdate">
        <source>Cashier updated</source>
        <translation>Caissier modifié</translation>
    </message>
    <message id="logEmpty">
        <source>No records yet.</source>
        <translation>Aucune entrée pour l'instant.</translation>
    </message>
    <message id="logGroupCampaigns">
        <source>Campaigns</source>
        <translation>Offres</translation>
    </message>
    <message id="logGroupMembers">
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message id="logGroupOrders">
        <source>Orders</source>
        <translation>Commandes</translation>
    </message>
    <message id="logGroupProducts">
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message id="logGroupSessions">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="logGroupStations">
        <source>Stations</source>
        <translation>Postes</translation>
    </message>
    <message id="logMemberCreate">
        <source>Member added</source>
        <translation>Membre ajouté</translation>
    </message>
    <message id="logMemberDelete">
        <source>Member deleted</source>
        <translation>Membre supprimé</translation>
    </message>
    <message id="logMemberUpdate">
        <source>Member updated</source>
        <translation>Membre modifié</translation>
    </message>
    <message id="logOrderAdd">
        <source>Order added</source>
        <translation>Commande ajoutée</translation>
    </message>
    <message id="logOrderRemove">
        <source>Order removed</source>
        <translation>Commande retirée</translation>
    </message>
    <message id="logProductCreate">
        <source>Product added</source>
        <translation>Produit ajouté</translation>
    </message>
    <message id="logProductDelete">
        <source>Product deleted</source>
        <translation>Produit supprimé</translation>
    </message>
    <message id="logProductUpdate">
        <source>Product updated</source>
        <translation>Produit modifié</translation>
    </message>
    <message id="logSessionCheckout">
        <source>Checkout</source>
        <translation>Encaissement</translation>
    </message>
    <message id="logSessionStart">
        <source>Session started</source>
        <translation>Session démarrée</translation>
    </message>
    <message id="logSettingChange">
        <source>Setting changed</source>
        <translation>Paramètre modifié</translation>
    </message>
    <message id="logShiftClose">
        <source>Shift closed</source>
        <translation>Service terminé</translation>
    </message>
    <message id="logShiftOpen">
        <source>Shift opened</source>
        <translation>Service commencé</translation>
    </message>
    <message id="logStationCreate">
        <source>Station added</source>
        <translation>Poste ajouté</translation>
    </message>
    <message id="logStationDelete">
        <source>Station deleted</source>
        <translation>Poste supprimé</translation>
    </message>
    <message id="logStationUpdate">
        <source>Station updated</source>
        <translation>Poste modifié</translation>
    </message>
    <message id="logWalletAdjust">
        <source>Wallet adjustment</source>
        <translation>Ajustement du porte-monnaie</translation>
    </message>
    <message id="report30d">
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message id="report7d">
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message id="reportAvgDuration">
        <source>Avg. duration</source>
        <translation>Durée moy.</translation>
    </message>
    <message id="reportByCashier">
        <source>By cashier</source>
        <translation>Par caissier</translation>
    </message>
    <message id="reportByKind">
        <source>By station type</source>
        <translation>Par type de poste</translation>
    </message>
    <message id="reportByPayment">
        <source>By payment method</source>
        <translation>Par mode de paiement</translation>
    </message>
    <message id="reportCustom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="reportDaily">
        <source>Revenue</source>
        <translation>Recettes</translation>
    </message>
    <message id="reportNoData">
        <source>No data in this range.</source>
        <translation>Aucune donnée sur cette période.</translation>
    </message>
    <message id="reportOrdersRevenue">
        <source>Order revenue</source>
        <translation>Recettes des commandes</translation>
    </message>
    <message id="reportPackages">
        <source>Package sales</source>
        <translation>Ventes de forfaits</translation>
    </message>
    <message id="reportRecent">
        <source>Recent sessions</source>
        <translation>Sessions récentes</translation>
    </message>
    <message id="reportSessions">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="reportToday">
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message id="reportTopProducts">
        <source>Top products</source>
        <translation>Meilleures ventes</translation>
    </message>
    <message id="currencyCustom">
        <source>Custom…</source>
        <translation>Personnalisée…</translation>
    </message>
    <message id="currencyCustomHint">
        <source>e.g. ₿, kr, zł, Rp</source>
        <translation>par ex. ₿, kr, zł, Rp</translation>
    </message>
    <message id="currencyCustomTitle">
        <source>Custom currency symbol</source>
        <translation>Symbole monétaire personnalisé</translation>
    </message>
    <message id="defaultHourlyRate">
        <source>Default hourly rate</source>
        <translation>Tarif horaire par défaut</translation>
    </message>
    <message id="menuStyleClassic">
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message id="menuStyleLarge">
        <source>Large icons</source>
        <translation>Grandes icônes</translation>
    </message>
    <message id="settingsCurrency">
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message id="settingsDamaged">
        <source>The settings file could not be read, so Parlorbox started with the default settings. The damaged file was kept as %1.</source>
        <translation>Le fichier des paramètres n'a pas pu être lu, Parlorbox a donc démarré avec les paramètres par défaut. Le fichier endommagé a été conservé sous le nom %1.</translation>
    </message>
    <message id="settingsGeneral">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settingsMenuStyle">
        <source>Menu style</source>
        <translation>Style du menu</translation>
    </message>
    <message id="settingsSessionEndNotify">
        <source>Show a notification when session time is up</source>
        <translation>Afficher une notification à la fin du temps de session</translation>
    </message>
    <message id="settingsSessionEndSound">
        <source>Play a sound when session time is up</source>
        <translation>Émettre un son à la fin du temps de session</translation>
    </message>
    <message id="settingsAutostart">
        <source>Start with the computer</source>
        <translation>Lancer au démarrage de l'ordinateur</translation>
    </message>
    <message id="settingsAutostartFullscreen">
        <source>Fill the whole screen</source>
        <translation>Démarrer en plein écran</translation>
    </message>
    <message id="settingsTheme">
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message id="settingsVenue">
        <source>Venue</source>
        <translation>Établissement</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="venueName">
        <source>Venue name</source>
        <translation>Nom de l'établissement</translation>
    </message>
    <message id="venueNameHint">
        <source>e.g. Level Up Gaming Café</source>
        <translation>par ex. Level Up Gaming Café</translation>
    </message>
    <message id="freqDaily">
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message id="freqMonthly">
        <source>Monthly</source>
        <translation>Tous les mois</translation>
    </message>
    <message id="freqWeekly">
        <source>Weekly</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message id="maintAuto">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="maintAutoBackup">
        <source>Automatic backup</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message id="maintAutoRun">
        <source>Automatic maintenance</source>
        <translation>Maintenance automatique</translation>
    </message>
    <message id="maintBackupDeleted">
        <source>Backup deleted</source>
        <translation>Sauvegarde supprimée</translation>
    </message>
    <message id="maintBackupMissing">
        <source>Backup not found. The list has been refreshed.</source>
        <translation>Sauvegarde introuvable. La liste a été actualisée.</translation>
    </message>
    <message id="maintBackupNow">
        <source>Back up now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message id="maintBackups">
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message id="maintBackupSaved">
        <source>Backup created</source>
        <translation>Sauvegarde créée</translation>
    </message>
    <message id="maintBackupsCount" numerus="yes">
        <source>%n backup(s)</source>
        <extracomment>%n = the number of backups</extracomment>
        <translation>
            <numerusform>%n sauvegarde</numerusform>
            <numerusform>%n sauvegardes</numerusform>
        </translation>
    </message>
    <message id="maintCleanupLogs">
        <source>Clean old logs</source>
        <translation>Nettoyer les anciens journaux</translation>
    </message>
    <message id="maintCloseApp">
        <source>Close app</source>
        <translation>Fermer l'application</translation>
    </message>
    <message id="maintDbSize">
        <source>Database size</source>
        <translation>Taille de la base de données</translation>
    </message>
    <message id="maintDone">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="maintFix">
        <source>Maintenance jobs</source>
        <translation>Tâches de maintenance</translation>
    </message>
    <message id="maintFreeSpace">
        <source>Free space on the database's disk: %1</source>
        <extracomment>%1 = a size such as 12.3 GB</extracomment>
        <translation>Espace libre sur le disque de la base de données : %1</translation>
    </message>
    <message id="maintFreeSpaceLow">
        <source>Only %1 left on the database's disk, less than %2: backups, and then checkouts, may soon fail. Free some space.</source>
        <extracomment>%1 = the free space, %2 = the size below which this shows (200 MB)</extracomment>
        <translation>Il ne reste que %1 sur le disque de la base de données, moins de %2 : les sauvegardes, puis les encaissements, risquent bientôt d'échouer. Libérez de l'espace.</translation>
    </message>
    <message id="maintFrequency">
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message id="maintIntegrity">
        <source>Integrity check</source>
        <translation>Vérification d'intégrité</translation>
    </message>
    <message id="maintIntegrityResult">
        <source>Integrity: %1</source>
        <extracomment>%1 = result</extracomment>
        <translation>Intégrité : %1</translation>
    </message>
    <message id="maintLogsCleaned" numerus="yes">
        <source>%n log(s) deleted</source>
        <extracomment>%n = the number of activity-log entries deleted</extracomment>
        <translation>
            <numerusform>%n entrée du journal supprimée</numerusform>
            <numerusform>%n entrées du journal supprimées</numerusform>
        </translation>
    </message>
    <message id="maintLogsRetention">
        <source>Log retention (days)</source>
        <translation>Conservation des journaux (jours)</translation>
    </message>
    <message id="maintNoBackups">
        <source>No backups yet</source>
        <translation>Aucune sauvegarde pour l'instant</translation>
    </message>
    <message id="maintOptimize">
        <source>Optimize</source>
        <translation>Optimiser</translation>
    </message>
    <message id="maintRestartBody">
        <source>Backup restored. Parlorbox starts again so that the change takes effect.</source>
        <translation>Sauvegarde restaurée. Parlorbox redémarre pour appliquer la modification.</translation>
    </message>
    <message id="maintRestore">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="maintRestoreBody">
        <source>All current data will be replaced with the backup of %1. The current file is kept under another name, so the restore can be undone.</source>
        <extracomment>%1 = the date and time of the backup, as its row shows them</extracomment>
        <translation>Toutes les données actuelles seront remplacées par la sauvegarde du %1. Le fichier actuel est conservé sous un autre nom : la restauration peut être annulée.</translation>
    </message>
    <message id="maintRestored">
        <source>Restored</source>
        <translation>Restauré</translation>
    </message>
    <message id="maintRestoreTitle">
        <source>Restore backup?</source>
        <translation>Restaurer la sauvegarde ?</translation>
    </message>
    <message id="maintHoldCompact">
        <source>Compacting the database. Sales and checkouts wait until it is done.</source>
        <translation>Compactage de la base de données. Les ventes et les encaissements attendent la fin de l'opération.</translation>
    </message>
    <message id="maintHoldRestore">
        <source>Restoring the backup. Sales and checkouts wait until it is done.</source>
        <translation>Restauration de la sauvegarde. Les ventes et les encaissements attendent la fin de l'opération.</translation>
    </message>
    <message id="maintRetention">
        <source>Backups to keep</source>
        <translation>Sauvegardes à conserver</translation>
    </message>
    <message id="maintRunAll">
        <source>Run maintenance</source>
        <translation>Lancer la maintenance</translation>
    </message>
    <message id="maintVacuum">
        <source>Compact (VACUUM)</source>
        <translation>Compacter (VACUUM)</translation>
    </message>
    <message id="maintBackupUnchecked">
        <source>No checksum</source>
        <translation>Sans somme de contrôle</translation>
    </message>
    <message id="maintChecksumMismatch">
        <source>This backup no longer matches the checksum saved when it was made: it has been changed or damaged since. Nothing was restored.</source>
        <translation>Cette sauvegarde ne correspond plus à la somme de contrôle enregistrée lors de sa création : elle a été modifiée ou endommagée depuis. Rien n'a été restauré.</translation>
    </message>
    <message id="maintRestoreRefused">
        <source>Backup not restored</source>
        <translation>Sauvegarde non restaurée</translation>
    </message>
    <message id="maintRestartNow">
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message id="maintCopyFolder">
        <source>Second backup folder</source>
        <translation>Second dossier de sauvegarde</translation>
    </message>
    <message id="maintCopyNotSet">
        <source>None: backups are kept on this computer only</source>
        <translation>Aucun : les sauvegardes restent uniquement sur cet ordinateur</translation>
    </message>
    <message id="maintCopyChoose">
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message id="maintCopyStop">
        <source>Stop copying</source>
        <translation>Arrêter les copies</translation>
    </message>
    <message id="maintCopyLast">
        <source>Last verified copy: %1 · %2</source>
        <extracomment>%1 = the backup's file name, %2 = the date and time its copy was checked</extracomment>
        <translation>Dernière copie vérifiée : %1 · %2</translation>
    </message>
    <message id="maintCopyNoneYet">
        <source>No copy verified there yet</source>
        <translation>Aucune copie vérifiée là-bas pour l'instant</translation>
    </message>
    <message id="maintCopyMissing">
        <source>The second backup folder %1 cannot be found (a USB stick unplugged, a network share not connected): backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Le second dossier de sauvegarde %1 est introuvable (clé USB retirée, partage réseau non connecté) : les sauvegardes restent uniquement sur cet ordinateur.</translation>
    </message>
    <message id="maintCopyNotWritable">
        <source>The second backup folder %1 does not accept new files: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Le second dossier de sauvegarde %1 n'accepte pas de nouveaux fichiers : les sauvegardes restent uniquement sur cet ordinateur.</translation>
    </message>
    <message id="maintCopyFull">
        <source>The second backup folder %1 has no room for another copy: free some space there or choose another folder.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>Le second dossier de sauvegarde %1 n'a plus de place pour une autre copie : libérez de l'espace là-bas ou choisissez un autre dossier.</translation>
    </message>
    <message id="maintCopyCheckFailed">
        <source>The copy of %2 in %1 did not match the backup when read back and was removed: the disk there may be failing.</source>
        <extracomment>%1 = the folder's path, %2 = the backup's file name</extracomment>
        <translation>La copie de %2 dans %1 ne correspondait pas à la sauvegarde une fois relue et a été supprimée : le disque de ce dossier est peut-être défaillant.</translation>
    </message>
    <message id="maintCopyFailed">
        <source>The last backup could not be copied to %1: backups are kept on this computer only.</source>
        <extracomment>%1 = the folder's path</extracomment>
        <translation>La dernière sauvegarde n'a pas pu être copiée dans %1 : les sauvegardes restent uniquement sur cet ordinateur.</translation>
    </message>
    <message id="maintRestoreKeptAs">
        <source>The data it replaced is kept as %1.</source>
        <extracomment>%1 = file path</extracomment>
        <translation>Les données remplacées sont conservées sous le nom %1.</translation>
    </message>
    <message id="maintRestoreUnchecked">
        <source>This backup was made by an older release without a checksum, so only its integrity check was run.</source>
        <translation>Cette sauvegarde a été créée par une version antérieure sans somme de contrôle ; seule sa vérification d'intégrité a été effectuée.</translation>
    </message>
    <message id="maintBalancesOk">
        <source>Wallet balances checked: each member's balance equals their initial balance plus their transactions.</source>
        <translation>Soldes vérifiés : le solde de chaque membre est égal à son solde initial plus ses transactions.</translation>
    </message>
    <message id="maintBalancesDiffer">
        <source>These members' balances do not equal their initial balance plus their transactions:</source>
        <translation>Le solde de ces membres n'est pas égal à leur solde initial plus leurs transactions :</translation>
    </message>
    <message id="maintBalanceLine">
        <source>%1: balance %2, expected %3</source>
        <extracomment>%1 = member name, %2 = stored balance, %3 = initial balance plus transactions</extracomment>
        <translation>%1 : solde %2, attendu %3</translation>
    </message>
    <message id="maintBalancesMore">
        <source>and %1 more</source>
        <extracomment>%1 = count of members</extracomment>
        <translation>et %1 autres</translation>
    </message>
    <message id="maintBalancesNoLedger">
        <source>Wallet balances were not checked: this backup is older than the wallet transactions.</source>
        <translation>Soldes non vérifiés : cette sauvegarde est antérieure aux transactions du porte-monnaie.</translation>
    </message>
    <message id="maintBalancesUnread">
        <source>The wallet balances could not be checked.</source>
        <translation>Les soldes n'ont pas pu être vérifiés.</translation>
    </message>
    <message id="startupRestoredFrom">
        <source>Backup %1 restored.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>Sauvegarde %1 restaurée.</translation>
    </message>
    <message id="settingsMaintenance">
        <source>Database Maintenance</source>
        <translation>Maintenance de la base de données</translation>
    </message>
    <message id="aboutSupport">
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message id="aboutTagline">
        <source>Gaming Center Management</source>
        <translation>Gestion de salles de jeux</translation>
    </message>
    <message id="aboutWebsite">
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message id="accountCompany">
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>La version %1 est disponible.</translation>
    </message>
    <message id="updateChecking">
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message id="updateCheckNow">
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="updateDownload">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="updateUpToDate">
        <source>You are on the latest version.</source>
        <translation>Vous utilisez la dernière version.</translation>
    </message>
    <message id="notifSessionEndBody">
        <source>Session time for %1 has ended.</source>
        <extracomment>%1 = stationName</extracomment>
        <translation>Le temps de session de %1 est écoulé.</translation>
    </message>
    <message id="notifSessionEndTitle">
        <source>Time is up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message id="durDay">
        <source>d</source>
        <translation>j</translation>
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
        <translation>Reçu</translation>
    </message>
    <message id="receiptCollected">
        <source>Collected</source>
        <translation>Encaissé</translation>
    </message>
    <message id="receiptBalanceAfter">
        <source>Wallet balance after payment</source>
        <translation>Nouveau solde du porte-monnaie</translation>
    </message>
    <message id="receiptBookedTime">
        <source>Booked time</source>
        <translation>Temps réservé</translation>
    </message>
    <message id="receiptPrepaidMethod">
        <source>Prepayment method</source>
        <translation>Mode de prépaiement</translation>
    </message>
    <message id="settingsReceipts">
        <source>Receipts</source>
        <translation>Reçus</translation>
    </message>
    <message id="settingsReceiptPrinter">
        <source>Receipt printer</source>
        <translation>Imprimante de reçus</translation>
    </message>
    <message id="settingsReceiptPrinterNone">
        <source>Ask when printing</source>
        <translation>Demander à l'impression</translation>
    </message>
    <message id="settingsReceiptPrinterGone">
        <source>%1 (not available)</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>%1 (indisponible)</translation>
    </message>
    <message id="settingsReceiptPrinterMissing">
        <source>The printer “%1” is not available on this computer now: receipts cannot be printed on it until it is back.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>L'imprimante « %1 » n'est pas disponible sur cet ordinateur pour le moment : les reçus ne pourront y être imprimés qu'à son retour.</translation>
    </message>
    <message id="settingsReceiptPaper">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="paper58mm">
        <source>58 mm</source>
        <translation>58 mm</translation>
    </message>
    <message id="paper80mm">
        <source>80 mm</source>
        <translation>80 mm</translation>
    </message>
    <message id="paperA4">
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message id="settingsReceiptAutoPrint">
        <source>Print receipt after checkout</source>
        <translation>Imprimer le reçu après l'encaissement</translation>
    </message>
    <message id="recentCheckoutsTitle">
        <source>Recent checkouts</source>
        <translation>Derniers encaissements</translation>
    </message>
    <message id="recentCheckoutsEmpty">
        <source>No checkouts yet.</source>
        <translation>Aucun encaissement pour l'instant.</translation>
    </message>
    <message id="recentCheckoutsSince">
        <source>Since %1</source>
        <extracomment>%1 = a time of day, or a date and time</extracomment>
        <translation>Depuis %1</translation>
    </message>
    <message id="printAction">
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message id="printSavePdf">
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message id="printShiftCashTaken">
        <source>Cash taken</source>
        <translation>Espèces encaissées</translation>
    </message>
    <message id="printNoPrinter">
        <source>No printer is set up on this computer. Add one in the system's printer settings, then try again.</source>
        <translation>Aucune imprimante n'est configurée sur cet ordinateur. Ajoutez-en une dans les paramètres d'impression du système, puis réessayez.</translation>
    </message>
    <message id="printPrinterGone">
        <source>The printer “%1” is not available: it was removed or the printing service is not running. Check it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>L'imprimante « %1 » n'est pas disponible : elle a été supprimée ou le service d'impression ne fonctionne pas. Vérifiez-la dans les paramètres d'impression du système, puis réessayez.</translation>
    </message>
    <message id="printPrinterStopped">
        <source>The printer “%1” is paused. Resume it in the system's printer settings, then try again.</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>L'imprimante « %1 » est en pause. Relancez-la dans les paramètres d'impression du système, puis réessayez.</translation>
    </message>
    <message id="printNotStarted">
        <source>Printing did not start. Check the printer, then try again.</source>
        <translation>L'impression n'a pas démarré. Vérifiez l'imprimante, puis réessayez.</translation>
    </message>
    <message id="printRetry">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="printSent">
        <source>Sent to the printer “%1”</source>
        <extracomment>%1 = the printer's name</extracomment>
        <translation>Envoyé à l'imprimante « %1 »</translation>
    </message>
    <message id="printShiftOpenAsOf">
        <source>Still open (figures as of %1)</source>
        <extracomment>%1 = date and time of the figures</extracomment>
        <translation>Encore en cours (chiffres au %1)</translation>
    </message>
</context>
</TS>
