// The geometry command: the whole entry is read and every task worked before
// anything is shown, so a refusal leaves the result field as it was.
#include "geometry/GeometryCommand.h"

#include <utility>

#include "geometry/Entry.h"
#include "geometry/Flats.h"
#include "geometry/StandardTasks.h"
#include "geometry/Worker.h"
#include "platform/Exceptions.h"
#include "port/WindowServices.h"

namespace tavrix {

namespace {

template <typename Numbers>
std::vector<worked::Item> Work(const geometry::Entry& entry, const std::vector<geometry::Task>& tasks) {
    geometry::Worker<Numbers> worker(entry);
    for (const geometry::Task& task : tasks)
        worker.Run(task);
    geometry::RecordFigure(entry, worker);
    return std::move(worker.Items);
}

} // namespace

void RunGeometryCommand() {
    const std::string text = GetEntryText();
    bool blank = true;
    for (const char c : text)
        blank = blank && (c == ' ' || c == '\t' || c == '\r' || c == '\n');
    if (blank) return;
    const geometry::Entry entry = geometry::ReadEntry(text);
    std::vector<geometry::Task> tasks = entry.Tasks;
    if (tasks.empty()) tasks = geometry::StandardTasks(entry);
    if (tasks.empty())
        throw Exception("Нет задачи: после определений напишите задачу, например |AB|, (a,b) или S(ABC); "
                        "без задачи решаются четыре точки или два, три, четыре вектора");
    const std::vector<worked::Item> items =
        IsFractionMode() ? Work<geometry::ExactNumbers>(entry, tasks) : Work<geometry::FloatNumbers>(entry, tasks);
    for (const worked::Item& item : items)
        Record(item);
}

} // namespace tavrix
