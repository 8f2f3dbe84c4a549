// The pupil's game's watch on the teacher's assignment in the class folder: one look at the
// file's name every few seconds on a thread of its own, the file read and checked again only
// when that look finds something changed, and the assignment offered while it is in force.
// A file server that does not answer holds up the watch's thread, never the game's.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "classroom/assignment/assignment_file.h"
#include "files/file_calls.h"

class QTimer;

class AssignmentWatch : public QObject {
    Q_OBJECT

  public:
    // A new or withdrawn assignment is seen within this, and a file server asked no more
    // often: one look at a name each time.
    static constexpr std::chrono::milliseconds kLookEvery{5000};

    // `calls` (the system's own when null) look at the file on the watch's thread; they
    // must outlive that thread, which may outlive the watch.
    explicit AssignmentWatch(QObject* parent = nullptr, FileCalls* calls = nullptr);
    // Stops the thread, waiting a moment at most: a look held up by a file server is left
    // to end on its own.
    ~AssignmentWatch() override;

    // Seams, set before Watch: the time an assignment's end is compared with, who belongs to
    // the class folder's group, and how often the file is looked at.
    void SetClock(std::function<QDateTime()> now) { now_ = std::move(now); }
    void SetMember(GroupMember member) { member_ = std::move(member); }
    void SetInterval(std::chrono::milliseconds every) { every_ = every; }

    // Watches the assignment of `classFolder`; none (empty) watches nothing. A watch is set
    // once.
    void Watch(const QString& classFolder);

    // The assignment on offer: found, and in force now.
    std::optional<Assignment> Offered() const;
    // What the latest look found, refused files too.
    const AssignmentLook& Latest() const { return latest_; }
    // The looks at the file's name the watch's thread has made.
    int Looks() const;

  signals:
    // An assignment comes on offer, goes, or another takes its place.
    void OfferChanged();

  private:
    struct Shared;
    static void Run(std::shared_ptr<Shared> shared, FileCalls* calls, QString folder,
                    GroupMember member, std::chrono::milliseconds every);
    void Arrived(const AssignmentLook& look);
    void Reconsider();

    std::function<QDateTime()> now_;
    GroupMember member_ = IsGroupMember;
    std::chrono::milliseconds every_ = kLookEvery;
    FileCalls* calls_;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    AssignmentLook latest_;
    std::optional<Assignment> offered_;
    QTimer* endTimer_ = nullptr;
};
