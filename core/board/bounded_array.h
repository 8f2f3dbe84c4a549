// Fixed-size arrays with an explicit lower bound (rows -1..15, entries 0..60) whose every
// index is checked: a bad index is a programming error and stops the program at once.
#pragma once

#include <array>
#include <cstddef>

[[noreturn]] void IndexOutOfBounds(int index, int low, int high);

template <typename T, int Low, int High>
class BoundedArray {
    static_assert(Low <= High, "empty bounds");

  public:
    static constexpr int kLow = Low;
    static constexpr int kHigh = High;

    T& operator[](int i) { return data_[Offset(i)]; }
    const T& operator[](int i) const { return data_[Offset(i)]; }

    void Fill(const T& value) { data_.fill(value); }

    bool operator==(const BoundedArray& other) const { return data_ == other.data_; }
    bool operator!=(const BoundedArray& other) const { return data_ != other.data_; }

  private:
    static std::size_t Offset(int i) {
        if (i < Low || i > High)
            IndexOutOfBounds(i, Low, High);
        return static_cast<std::size_t>(i - Low);
    }

    std::array<T, High - Low + 1> data_{};
};

// A grid indexed [outer][inner], each dimension with its own bounds.
template <typename T, int Low1, int High1, int Low2, int High2>
class BoundedGrid : public BoundedArray<BoundedArray<T, Low2, High2>, Low1, High1> {
  public:
    void FillAll(const T& value) {
        for (int i = Low1; i <= High1; ++i)
            (*this)[i].Fill(value);
    }
};
