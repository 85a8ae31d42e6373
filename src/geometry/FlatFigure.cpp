// The figure of a run with points, lines and planes, recorded after its tasks.
#include <optional>

#include "geometry/Drawing.h"
#include "geometry/Flats.h"

namespace tavrix::geometry {

namespace {

ExactRational Drawn(const ExactRational& value) {
    return value;
}
ExactRational Drawn(Real value) {
    return DrawnCoordinate(value.V);
}

} // namespace

// The figure of the run, once every task is worked: the entry's points; the
// pyramid of four points in space with its height's foot when a task found
// it, or three points' triangle; in the plane the lines the tasks answered,
// heights and medians dashed. A run without points draws nothing.
template <typename N> void FlatWorker<N>::RecordFigure() {
    const Entry& entry = w_.entry_;
    if (entry.Points.empty()) return;
    std::vector<Vec> points;
    for (const PointDefinition& point : entry.Points)
        points.push_back(w_.Point(point.Name));
    const FigureNotes<Value>& notes = w_.Figure;
    std::vector<DrawnSegment> segments;
    if (points.size() == 3) segments = {{0, 1}, {1, 2}, {2, 0}};
    if (dimension_ == 3) {
        std::vector<DrawnSpacePoint> drawn;
        for (std::size_t i = 0; i < points.size(); ++i)
            drawn.push_back({Drawn(points[i][0]), Drawn(points[i][1]), Drawn(points[i][2]), entry.Points[i].Name});
        if (drawn.size() == 4) {
            std::optional<DrawnSpacePoint> foot;
            const std::string face = entry.Points[0].Name + entry.Points[1].Name + entry.Points[2].Name;
            if (!notes.Foot.empty() && notes.Apex == entry.Points[3].Name && notes.Face == face)
                foot = DrawnSpacePoint{Drawn(notes.Foot[0]), Drawn(notes.Foot[1]), Drawn(notes.Foot[2]), "H",
                                       worked::PointMark::Foot};
            w_.Items.emplace_back(PyramidFigure(drawn[0], drawn[1], drawn[2], drawn[3], foot));
            return;
        }
        w_.Items.emplace_back(SpaceFigure(drawn, segments));
        return;
    }
    std::vector<DrawnPlanePoint> drawn;
    for (std::size_t i = 0; i < points.size(); ++i)
        drawn.push_back({Drawn(points[i][0]), Drawn(points[i][1]), entry.Points[i].Name});
    // A side of the triangle is its segment already.
    const auto side = [&entry, &segments](const std::string& label) {
        if (segments.empty()) return false;
        for (const DrawnSegment& s : segments) {
            const std::string& a = entry.Points[static_cast<std::size_t>(s.From)].Name;
            const std::string& b = entry.Points[static_cast<std::size_t>(s.To)].Name;
            if (label == a + b || label == b + a) return true;
        }
        return false;
    };
    std::vector<DrawnLine> lines;
    for (const auto& line : notes.Lines)
        if (!side(line.Name))
            lines.push_back({Drawn(line.A), Drawn(line.B), Drawn(line.C), line.Name,
                             line.Dashed ? worked::StrokeStyle::Dashed : worked::StrokeStyle::Solid});
    w_.Items.emplace_back(PlaneFigure(drawn, segments, lines));
}

// After every member's definition, so that each is instantiated here.
template class FlatWorker<ExactNumbers>;
template class FlatWorker<FloatNumbers>;

template <typename N> void RecordFigure(const Entry& entry, Worker<N>& worker) {
    static_cast<void>(entry);
    FlatWorker<N>(worker).RecordFigure();
}

template void RecordFigure<ExactNumbers>(const Entry& entry, Worker<ExactNumbers>& worker);
template void RecordFigure<FloatNumbers>(const Entry& entry, Worker<FloatNumbers>& worker);

} // namespace tavrix::geometry
