// Builds the exact sequence of draws that makes a deal give a board worked out by hand:
// each draw sits in the middle of the interval that yields the wanted value.
#pragma once

#include <vector>

class DealScript {
  public:
    // A number v (never 0) of the range -m..-1, 1..m: 9 for one form, 15 in mixed mode.
    DealScript& Number(int v, int m = 9) {
        int slot = v > 0 ? v - 1 + m : v + m;
        return Draw(slot, 2 * m);
    }
    DealScript& Numbers(int a, int b, int c, int m = 9) {
        return Number(a, m).Number(b, m).Number(c, m);
    }
    DealScript& Cell(int column, int row, int rows) { return Draw(column, 4).Draw(row, rows); }
    DealScript& Form(int groupForm) { return Draw(groupForm, 4); }
    DealScript& Raw(double r) {
        draws.push_back(r);
        return *this;
    }

    std::vector<double> draws;

  private:
    DealScript& Draw(int value, int n) { return Raw((value + 0.5) / n); }
};
