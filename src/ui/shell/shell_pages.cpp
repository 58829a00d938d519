/*
 * Holds the home shell's page table, where each row ties a page's ids and icon to the feature
 * right that opens it and the QML file that draws it. Row order is navigation order, so putting
 * another row first also changes the page the shell starts on.
 */
#include "ui/shell/shell_pages.h"

const QList<ShellPage> &shellPages() {
    using F = AccessRights::Feature;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. ShellModel starts with its own copy in m_table.
    static const QList<ShellPage> pages{
        {u"stations"_qs, u"navStations"_qs, u"\uea28"_qs, F::Floor,
         u"qrc:/Parlorbox/Stations/StationsPage.qml"_qs},  // sports_esports
        {u"members"_qs, u"navMembers"_qs, u"\ue7fc"_qs, F::Members,
         u"qrc:/Parlorbox/Members/MembersPage.qml"_qs},  // people_outline
        {u"menu"_qs, u"navMenu"_qs, u"\ue561"_qs, F::MenuPage,
         u"qrc:/Parlorbox/Menu/MenuPage.qml"_qs},  // restaurant_menu
        {u"campaigns"_qs, u"navCampaigns"_qs, u"\ue8f6"_qs, F::CampaignsPage,
         u"qrc:/Parlorbox/Campaigns/CampaignsPage.qml"_qs},  // card_giftcard
        {u"reports"_qs, u"navReports"_qs, u"\ue26a"_qs, F::ReportsPage,
         u"qrc:/Parlorbox/Reports/ReportsPage.qml"_qs},  // insert_chart_outlined
        {u"transactions"_qs, u"navTransactions"_qs, u"\uef6e"_qs, F::TransactionsPage,
         u"qrc:/Parlorbox/Transactions/TransactionsPage.qml"_qs},  // receipt_long
        {u"logs"_qs, u"navLogs"_qs, u"\uef42"_qs, F::LogPage,
         u"qrc:/Parlorbox/Logs/LogPage.qml"_qs},  // article
    };
    return pages;
}
