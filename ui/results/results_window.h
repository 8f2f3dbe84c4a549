// The results window: the ranking of the current category, the player's own best times_ of
// this run, this game's time and, when it wins a place, the entry of the player's name.
#pragma once

#include <QDialog>
#include <QFont>
#include <QString>

#include <memory>

#include "core/board/bounded_array.h"
#include "core/board/types.h"
#include "play/results/shown_ranking.h"

class QCloseEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class ResultsWindow : public QDialog {
    Q_OBJECT

  public:
    // Loads the window at once from a showing of the results service, which has read the
    // ranking and placed the result, and shows the rows of its category. The caller shows
    // it, modally after a cleared game or modelessly as the ranking list.
    explicit ResultsWindow(std::unique_ptr<ShownRanking> shown, QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // Whether the result took a ranking place in this showing.
    bool ResultPlaced() const { return shown_->ResultPlaced(); }
    // A line in place of the name prompt, saying why the result was not ranked.
    void ShowNote(const QString& text);
    // Draws the window at a factor of its design size, before it is shown.
    void SetScale(double factor);

    // Whether the ranking file is still held (it is released when the window closes).
    bool HoldsRankingFile() const { return shown_->HoldsFile(); }

    // Every way of leaving (Back, Clear, the frame's close control) ends here; a result
    // placed in this showing is kept by each of them.
    void done(int result) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape leaves as Back does, the name typed so far kept with a placed result.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void MakeControls();
    void Load();
    void ShareWithTheClass();
    int ResultRow() const;
    void SaveResult();
    void TellNotKept(const QString& text);
    static QString Reason(SaveOutcome outcome);
    void Leave();
    void ShowNameEntry(bool shown);
    void ShowRows();
    void ShowTime(QLabel* label, Int16 t);
    void ShowName(int row, const QString& name);
    QFont RowFont() const;
    void RefitRows();

    void NameEdited();
    bool NameKeyPressed(const QKeyEvent& key);
    void BackChosen();
    void ClearChosen();

    std::unique_ptr<ShownRanking> shown_;
    double scale_ = 1.0;

    QLabel* title_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QLabel* levelLabel_ = nullptr;
    QLabel* formLabel_ = nullptr;
    QLabel* boardNumberLabel_ = nullptr;  // number of the board in play
    BoundedArray<QLabel*, 0, 4> places_{};
    BoundedArray<QLabel*, 0, 4> names_{};
    BoundedArray<QLabel*, 0, 4> times_{};
    QFrame* upperRule_ = nullptr;
    QFrame* lowerRule_ = nullptr;
    QLabel* ownBestHeading_ = nullptr;
    BoundedArray<QLabel*, 0, 2> ownPlaces_{};
    BoundedArray<QLabel*, 0, 2> ownTimes_{};
    QLabel* resultHeading_ = nullptr;
    QLabel* resultTime_ = nullptr;
    QFrame* nameRule_ = nullptr;
    QLabel* namePrompt_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QPushButton* backButton_ = nullptr;
};
