// Runs the record's tests inside one QCoreApplication, which the SQL driver needs, with Qt
// SQL made ready before the tests that play several games at once start their threads, as
// the game does before its record's thread starts.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "history/record/sqlite_codes.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareSqlForThreads();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
