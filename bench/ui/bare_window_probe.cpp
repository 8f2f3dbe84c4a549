// The baseline for the start-up timing: a bare Qt main window with a menu bar and 60 push
// buttons, ended right after its first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "bench/ui/quit_after_first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Start"))->addAction(QStringLiteral("Go"));
    auto* client = new QWidget(&window);
    client->setFixedSize(597, 540);
    window.setCentralWidget(client);
    for (int k = 0; k < 60; ++k) {
        auto* button = new QPushButton(QString::number(k), client);
        button->setGeometry(8 + 146 * (k / 15), 504 - 32 * (k % 15), 146, 32);
    }
    window.show();
    new QuitAfterFirstPaint(window);
    return app.exec();
}
