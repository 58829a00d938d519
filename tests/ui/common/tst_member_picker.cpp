/*
 * Checks that the member picker's rows follow the members in the repository as they are added and
 * deleted. Changes go through the repository, reach the members model by its watch and from there
 * the picker, so each one is awaited with a polling compare.
 */
#include "test_support.h"
#include "ui/base/app_theme.h"
#include "ui/common/member_picker_model.h"
#include "util/formatting.h"

#include <QAbstractItemModelTester>
#include <QtTest>

// The member picker's rows: every member in the members' order, with the avatar's letter
// and colour and the wallet balance, following the members live.
class TstMemberPicker : public QObject {
    Q_OBJECT
private slots:
    // The symbol is set once for the whole run, before money() writes any amount.
    void initTestCase() { setCurrencySymbol(QStringLiteral("₺")); }
    void listsEveryMemberWithBalance();
};

void TstMemberPicker::listsEveryMemberWithBalance() {
    TestVenue venue;
    MembersModel members(venue.repo->watchMembers());
    MemberPickerModel picker;
    // Attached before the members are set, so that the tester checks the model's signals on each
    // later insertion and removal.
    QAbstractItemModelTester tester(&picker);
    picker.setMembers(&members);
    QCOMPARE(picker.count(), 0);

    const QString ada = await(venue.repo->createMember(QStringLiteral("ada"), -4.5));
    QTRY_COMPARE(picker.count(), 1);
    const QModelIndex row = picker.index(0);
    QCOMPARE(row.data(MemberPickerModel::MemberIdRole).toString(), ada);
    QCOMPARE(row.data(MemberPickerModel::NameRole).toString(), QStringLiteral("ada"));
    QCOMPARE(row.data(MemberPickerModel::InitialRole).toString(), QStringLiteral("A"));
    QCOMPARE(row.data(MemberPickerModel::AvatarColorRole).value<QColor>(),
             AppTheme::avatarColor(ada));
    // Only the ending is compared, which leaves the text before the amount free.
    QVERIFY(row.data(MemberPickerModel::BalanceTextRole).toString().endsWith(money(-4.5)));

    await(venue.repo->createMember(QStringLiteral("Bo"), 10.0));
    QTRY_COMPARE(picker.count(), 2);
    await(venue.repo->deleteMember(ada));
    QTRY_COMPARE(picker.count(), 1);
    QCOMPARE(picker.index(0).data(MemberPickerModel::NameRole).toString(), QStringLiteral("Bo"));
}

QTEST_GUILESS_MAIN(TstMemberPicker)
#include "tst_member_picker.moc"
