/*
 * Runs a one-value SQL query on the venue's connection and waits for the integer.
 */
#include "test_support.h"

#include "data/connection.h"

qint64 TestVenue::count(const std::string &sqlText) {
    return onConnection([sqlText](Connection &c) -> qint64 {
        return c.database().execAndGet(sqlText).getInt64();
    });
}
