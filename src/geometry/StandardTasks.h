// The tasks an entry of definitions alone gets: the pyramid of four points, and
// the usual questions on two, three or four vectors.
#pragma once

#include <vector>

#include "geometry/Entry.h"

namespace tavrix::geometry {

// The standard tasks for what `entry` defines; none when it defines nothing
// they take (the command then says what to add).
std::vector<Task> StandardTasks(const Entry& entry);

} // namespace tavrix::geometry
