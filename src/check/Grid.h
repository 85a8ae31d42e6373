// The check's matrices: one grid type, rows and columns counted from 1 as the
// messages count them, for the entries of either mode and for their residues.
#pragma once

#include <cstddef>
#include <vector>

namespace tavrix {

template <typename T> struct Grid {
    int Rows = 0;
    int Columns = 0;
    std::vector<T> Cells;

    Grid() = default;
    Grid(int rows, int columns)
        : Rows(rows), Columns(columns), Cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {}

    T& operator()(int r, int c) { return Cells[Index(r, c)]; }
    const T& operator()(int r, int c) const { return Cells[Index(r, c)]; }
    // Row r's entries, contiguous.
    const T* Row(int r) const { return Cells.data() + Index(r, 1); }

private:
    std::size_t Index(int r, int c) const {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(c - 1);
    }
};

} // namespace tavrix
