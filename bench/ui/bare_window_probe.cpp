// The baselines for the start-up timing: a bare Qt main window with a menu bar and 60 push
// buttons, ended right after its first paint. With --japanese the menu and the buttons say
// Japanese words in the game's Japanese face: the floor of any window drawing Japanese.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <cstring>

#include "bench/ui/quit_after_first_paint.h"
#include "ui/look/japanese_font.h"

namespace {

const char* const kWords[] = {"開始", "再開", "一時停止", "一覧", "終了", "サーチ",    "１つ前",
                              "説明", "練習", "初級",     "中級", "上級", "学習の記録"};

}  // namespace

int main(int argc, char** argv) {
    const bool japanese = argc > 1 && std::strcmp(argv[1], "--japanese") == 0;
    QApplication app(argc, argv);
    if (japanese)
        QApplication::setFont(JapaneseFont(9));
    QMainWindow window;
    window.menuBar()
        ->addMenu(japanese ? QStringLiteral("スタート") : QStringLiteral("Start"))
        ->addAction(japanese ? QStringLiteral("開始") : QStringLiteral("Go"));
    auto* client = new QWidget(&window);
    client->setFixedSize(597, 540);
    window.setCentralWidget(client);
    for (int k = 0; k < 60; ++k) {
        const QString text =
            japanese ? QString::fromUtf8(kWords[k % std::size(kWords)]) : QString::number(k);
        auto* button = new QPushButton(text, client);
        if (japanese)
            button->setFont(JapaneseFont(12));
        button->setGeometry(8 + 146 * (k / 15), 504 - 32 * (k % 15), 146, 32);
    }
    window.show();
    new QuitAfterFirstPaint(window);
    return app.exec();
}
