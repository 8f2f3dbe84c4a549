// The client area hands its palette to the buttons on it, but not over colours of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "ui/wall/client_area.h"

namespace {

// Puts two buttons on a green client area, one with a red Button colour of its own, and compares
// their palettes before and after the application palette changes. Both must show the area's
// Window colour and the new ButtonText, and the red must stay: a role set on a widget itself wins
// over an inherited one.
TEST(ClientAreaTest, AButtonWithColoursOfItsOwnKeepsThemThroughADesktopChange) {
    QWidget window;
    auto* area = new ClientArea(QColor(0, 128, 0), &window);
    auto* plain = new QPushButton(QStringLiteral("1"), area);
    auto* own = new QPushButton(QStringLiteral("2"), area);
    QPalette red = own->palette();
    red.setColor(QPalette::Button, Qt::red);
    own->setPalette(red);
    window.ensurePolished();

    EXPECT_EQ(plain->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(own->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(own->palette().color(QPalette::Button), QColor(Qt::red));

    const QPalette desktop = QApplication::palette();
    QPalette changed = desktop;
    changed.setColor(QPalette::ButtonText, QColor(200, 0, 200));
    QApplication::setPalette(changed);
    QCoreApplication::processEvents();
    EXPECT_EQ(plain->palette().color(QPalette::ButtonText), QColor(200, 0, 200));
    EXPECT_EQ(own->palette().color(QPalette::ButtonText), QColor(200, 0, 200));
    EXPECT_EQ(own->palette().color(QPalette::Button), QColor(Qt::red));
    // The application palette is shared by every test in the process; a failed EXPECT above still
    // reaches this line.
    QApplication::setPalette(desktop);
    QCoreApplication::processEvents();
}

}  // namespace
