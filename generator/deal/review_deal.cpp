#include "generator/deal/review_deal.h"

#include <array>
#include <optional>

#include "core/algebra/error_answers.h"
#include "core/board/names.h"
#include "generator/deal/deal_steps.h"
#include "generator/deal/group_rules.h"
#include "generator/deal/review_groups.h"

namespace {

// A due group whose error's answer no other group could show is drawn again, its numbers
// deciding what that answer is: first at random, which mostly finds one at once, then among
// the numbers known to give an answer some group could show.
constexpr int kPlantTries = 16;
constexpr int kSmallestNumber = -15;
constexpr int kLargestNumber = 15;

struct Slot {
    GroupWish wish;
    bool due = false;
    std::optional<PickError> plant;
    bool dealt = false;
};

std::vector<Slot> PlanSlots(Int16 form, Int16 rows, const std::vector<DueKind>& due) {
    std::vector<Slot> slots(static_cast<std::size_t>(rows));
    const std::size_t dueCount = due.empty() ? 0 : static_cast<std::size_t>(DueGroupCount(rows));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        if (i < dueCount) {
            s.due = true;
            s.wish.kind = due[i % due.size()].kind;
            if (i < due.size() && due[i].error && ErrorCanBePlanted(*due[i].error, due[i].kind))
                s.plant = due[i].error;
        } else if (form != kMixedForm) {
            s.wish.form = form;
        }
    }
    return slots;
}

// Deals the board's groups, due ones first, each planted error's group right after its own.
class GroupDealer {
  public:
    GroupDealer(GameContext& game, std::vector<Slot> slots)
        : random_(game.random), draws_(game), slots_(std::move(slots)) {}

    bool DealAll() {
        for (bool due : {true, false})
            for (Slot& s : slots_)
                if (s.due == due && !s.dealt && !Deal(s))
                    return false;
        return true;
    }

    // Whether group j (1..15) is of a due kind.
    bool IsDue(int j) const { return dueGroup_[static_cast<std::size_t>(j)]; }

  private:
    bool DrawInto(Slot& s, ExpressionNumbers& e) {
        dueGroup_[static_cast<std::size_t>(draws_.Next())] = s.due;
        s.dealt = draws_.Draw(s.wish, e);
        return s.dealt;
    }

    bool Deal(Slot& s) {
        ExpressionNumbers e;
        if (!s.plant)
            return DrawInto(s, e);
        for (int tries = 0; tries < kPlantTries; ++tries) {
            if (!DrawInto(s, e))
                return false;
            if (Plant(e, *s.plant))
                return true;
            draws_.TakeBack();
        }
        const std::vector<ExpressionNumbers> plantable = PlantableNumbers(s);
        for (int tries = 0; tries < kPlantTries && !plantable.empty(); ++tries) {
            const auto pick = Floor(random_.NextDraw(), static_cast<int>(plantable.size()));
            dueGroup_[static_cast<std::size_t>(draws_.Next())] = s.due;
            if (!draws_.DrawShowing(plantable[static_cast<std::size_t>(pick)], e))
                continue;
            if (Plant(e, *s.plant))
                return s.dealt = true;
            draws_.TakeBack();
        }
        return DrawInto(s, e);
    }

    // Of a kind whose form shows two numbers (all but form 1, whose plants the first draws
    // find), every choice of them whose error answer some slot left could show.
    std::vector<ExpressionNumbers> PlantableNumbers(const Slot& s) const {
        std::vector<ExpressionNumbers> plantable;
        const Int16 form = FormOf(*s.wish.kind);
        if (form == 1)
            return plantable;
        for (int x = kSmallestNumber; x <= kLargestNumber; ++x)
            for (int y = kSmallestNumber; y <= kLargestNumber; ++y) {
                if (x == 0 || y == 0)
                    continue;
                const auto first = static_cast<Int16>(x);
                const auto second = static_cast<Int16>(y);
                const ExpressionNumbers e = form == 3 ? ExpressionNumbers{form, first, 0, second}
                                                      : ExpressionNumbers{form, first, second, 0};
                if (KindOf(e) == *s.wish.kind && AnyCanShow(WrongAnswers(*s.plant, e)))
                    plantable.push_back(e);
            }
        return plantable;
    }

    bool AnyCanShow(const std::vector<AnswerValue>& answers) const {
        for (const AnswerValue& answer : answers)
            for (const Slot& t : slots_)
                if (!t.dealt && !t.plant && ReviewGroupDraws::CanAnswer(t.wish, answer))
                    return true;
        return false;
    }

    // The partner goes into a slot of its own, one of the other groups before a due one, and
    // never a slot that plants an error of its own.
    bool Plant(const ExpressionNumbers& e, PickError error) {
        const std::vector<AnswerValue> answers = WrongAnswers(error, e);
        for (const AnswerValue& answer : answers)
            for (bool due : {false, true})
                if (PlantAnswer(answer, due))
                    return true;
        return false;
    }

    bool PlantAnswer(AnswerValue answer, bool due) {
        std::optional<GroupWish> tried;
        for (Slot& t : slots_) {
            if (t.dealt || t.plant || t.due != due || (tried && *tried == t.wish))
                continue;
            tried = t.wish;
            ExpressionNumbers partner;
            dueGroup_[static_cast<std::size_t>(draws_.Next())] = t.due;
            if (draws_.DrawAnswering(t.wish, answer, partner)) {
                t.dealt = true;
                return true;
            }
        }
        return false;
    }

    RandomSource& random_;
    ReviewGroupDraws draws_;
    std::vector<Slot> slots_;
    std::array<bool, kMaxRows + 1> dueGroup_{};
};

void WriteGroupBlock(GameContext& game, Cell cell, int j, bool answer) {
    const Board& b = game.board;
    WriteBlock(game, cell, j, b.groupForm[j], b.groupA[j], b.groupB[j], b.groupConstant[j], answer);
}

// The due groups' expressions go into the columns in turn, two columns a group: each column
// then holds as many of them as any other, since a board's due groups are a multiple of two.
// Every other block goes where the plain deal would put it, into any free cell.
void PlaceBlocks(GameContext& game, const GroupDealer& dealer) {
    const Int16 rows = game.board.rows;
    int column = 0;
    for (int j = 1; j <= rows; ++j)
        for (int k = 0; dealer.IsDue(j) && k < 2; ++k)
            WriteGroupBlock(game, DrawFreeCellIn(game, column++ % kColumns, rows), j, false);
    for (int j = 1; j <= rows; ++j)
        for (int k = 0; k < 2; ++k) {
            if (!dealer.IsDue(j))
                WriteGroupBlock(game, DrawFreeCell(game, rows), j, false);
            WriteGroupBlock(game, DrawFreeCell(game, rows), j, true);
        }
}

}  // namespace

// The wrongly combined x terms of A x + B x + C keep its C, and no two groups share a C.
bool ErrorCanBePlanted(PickError error, ExpressionKind kind) {
    const Int16 form = FormOf(kind);
    switch (error) {
        case PickError::Sign:
            return true;
        case PickError::Constant:
            return form == 1;
        case PickError::Operation:
            return form == 2 || form == 3;
        case PickError::Combine:
            return form == 0;
        case PickError::Position:
        case PickError::Other:
            return false;
    }
    return false;
}

int DueGroupCount(Int16 rows) {
    return (rows + 1) / 2;
}

void DealReviewBoard(GameContext& game, const std::vector<DueKind>& due, Int16 form) {
    StartDeal(game);
    std::optional<GroupDealer> dealer;
    do {
        EmptyTagGrid(game.board);
        game.window.SetFormButtonCaption(FormName(form));
        dealer.emplace(game, PlanSlots(form, game.board.rows, due));
    } while (!dealer->DealAll());
    PlaceBlocks(game, *dealer);
    game.board.pickCount = 0;
    FinishDeal(game);
}

ClearableDeal DealReview(GameContext& game, const std::vector<DueKind>& due,
                         const DealChoices& choices, long positionBudget) {
    if (!choices.clearableOnly) {
        DealReviewBoard(game, due, choices.form);
        return {1, false};
    }
    return DealUntilClearable(
        game, [&] { DealReviewBoard(game, due, choices.form); }, positionBudget);
}
