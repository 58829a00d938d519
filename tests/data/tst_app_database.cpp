#include "test_support.h"

#include "data/connection.h"
#include "data/schema.h"

#include <QtTest>

class TestAppDatabase : public QObject {
    Q_OBJECT
private slots:
    void createsCurrentSchema();
};

void TestAppDatabase::createsCurrentSchema() {
    TestVenue venue;
    QCOMPARE(venue.count("PRAGMA user_version"), 7);
}

QTEST_GUILESS_MAIN(TestAppDatabase)
#include "tst_app_database.moc"
