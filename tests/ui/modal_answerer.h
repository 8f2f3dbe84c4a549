// Answers the modal windows that the game opens from inside a press, as a player would:
// it watches for the active modal widget, notes what it shows, lets a test look at the
// screen while it is open, then presses OK (message boxes) or closes it (other dialogs),
// with the mouse or, when asked, with the keys.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

struct SeenModal {
    QString className;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okButton = false;
};

class ModalAnswerer : public QObject {
  public:
    // Called while the modal widget is open, before it is answered.
    std::function<void(QWidget& modal)> whileOpen;
    // Return on what holds the focus in the modal widget, Escape on other dialogs.
    bool answerWithKeys = false;
    std::vector<SeenModal> seen;

    ModalAnswerer() {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
        timer_.start(5);
    }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (busy_ || modal == nullptr || modal == answered_)
            return;
        busy_ = true;
        answered_ = modal;
        seen.push_back(Describe(*modal));
        QPointer<QWidget> guard(modal);
        if (whileOpen)
            whileOpen(*modal);
        if (guard != nullptr)
            Answer(*guard, answerWithKeys);
        busy_ = false;
    }

    static SeenModal Describe(QWidget& modal) {
        SeenModal s;
        s.className = QString::fromLatin1(modal.metaObject()->className());
        s.title = modal.windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            s.text = box->text();
            s.icon = box->icon();
            s.buttonCount = static_cast<int>(box->buttons().size());
            s.okButton = box->button(QMessageBox::Ok) != nullptr;
        }
        return s;
    }

    static void Answer(QWidget& modal, bool withKeys) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (withKeys) {
            QWidget* target = modal.focusWidget() != nullptr ? modal.focusWidget() : &modal;
            QTest::keyClick(target, box != nullptr ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        if (box != nullptr) {
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
                return;
            }
        }
        modal.close();
    }

    QTimer timer_;
    QPointer<QWidget> answered_;
    bool busy_ = false;
};
