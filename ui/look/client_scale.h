// The main window's client area at one factor: its controls keep their designed places,
// sizes and fonts times the factor that fits, the board in the middle of the green.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

class QEvent;

class ClientScale : public QObject {
    Q_OBJECT

  public:
    // Follows `client` from now on; its size as it is gives the first factor.
    explicit ClientScale(QWidget& client);

    double factor() const { return factor_; }
    // A rectangle designed on the client area, in pixels at factor 1, where it stands now.
    QRect Scaled(const QRect& design) const;
    // A designed point size at the factor now in force.
    double PointSize(double designPointSize) const;

    // Keeps `widget`, a child of the client area, at `design` at every factor. With a point
    // size, its font follows too, from the size it was made with at factor 1; a button's or
    // a single-line label's text is fitted into it then.
    void Place(QWidget* widget, const QRect& design, double designPointSize = 0);

  signals:
    // The controls stand at a new factor (after their places and fonts changed).
    void FactorChanged(double factor);
    // The client area changed size and its controls stand where they now belong, at a new
    // factor or the same one centred anew.
    void Followed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Entry {
        QPointer<QWidget> widget;
        QRect design;
        double pointSize = 0;
    };

    void Follow();
    void PlaceEntry(const Entry& entry, bool fonts) const;
    void ScaleFont(QWidget& widget, double designPointSize) const;

    QWidget& client_;
    std::vector<Entry> entries_;
    double factor_ = 1;
    QPoint origin_;
};
