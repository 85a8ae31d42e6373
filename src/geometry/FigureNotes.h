// What a run's tasks found that its figure draws beside the entry's points:
// the lines of the plane it answered and the foot of a pyramid's height.
#pragma once

#include <string>
#include <vector>

namespace tavrix::geometry {

template <typename Value> struct FigureNotes {
    // A·x + B·y + C = 0, named as its task; a height or a median dashed.
    struct PlaneLine {
        Value A;
        Value B;
        Value C;
        std::string Name;
        bool Dashed = false;
    };
    std::vector<PlaneLine> Lines;
    // The foot of the height from Apex, empty when no task found one.
    std::vector<Value> Foot;
    std::string Apex;
    std::string Face;
};

} // namespace tavrix::geometry
