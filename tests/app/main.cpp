// The start-up tests run inside one QCoreApplication: the ranking's usual place is worked
// out from the program's folder, as in the game.
#include <gmock/gmock.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
