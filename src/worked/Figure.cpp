/*
 * Writes a Figure out as text in two forms, an SVG document and a TikZ picture, without changing
 * it. Both take their scale from the frame through FrameScale, and coordinates pass through
 * FigureNumber, so neither output depends on the locale. The SVG path converts points to pixels
 * with y turned downward, its helper writing into the string that FigureSvg returns; the TikZ path
 * keeps the figure's own coordinates and states the length of one unit instead. Both draw axes,
 * segments, lines and then points, and that order matters because later strokes cover earlier
 * ones.
 */
#include "worked/Figure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "worked/Renderers.h"

namespace tavrix::worked {

namespace {

// The 24 characters hold the longest 64-bit value with its sign, so to_chars cannot run out of
// room and its error code is not looked at.
void AppendInteger(std::string& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// How much of the figure one unit of the output is: the frame scaled to
// `width`, and no taller than 1.2 times that.
double FrameScale(const Figure& figure, double width) {
    // The result is output units per figure unit. The lower bound keeps a frame without width or
    // height from dividing by zero. A frame 10 wide and 20 high at width 420 gives min(42, 504 /
    // 20) = 25.2, so the height rule wins and the picture is 252 by 504.
    const double w = std::max(figure.MaxX - figure.MinX, 1e-9);
    const double h = std::max(figure.MaxY - figure.MinY, 1e-9);
    return std::min(width / w, width * 1.2 / h);
}

// The unit normal of a line's stroke on the side of the frame's centre, where
// its name stays inside the frame (y up, as the figure's coordinates).
std::pair<double, double> InwardNormal(const Figure& f, const FigureSegment& s) {
    // Turns the stroke's direction by 90 degrees, then flips it when it points away from the
    // frame's centre as seen from the second end. For (0,4) to (4,4) in a frame from 0 to 4 both
    // ways, the first normal is (0,1), the way to the centre is (-2,-2), their product is -2, and
    // the result is (0,-1).
    const double dx = s.X2 - s.X1;
    const double dy = s.Y2 - s.Y1;
    // A stroke of zero length gives a zero normal here instead of a division by zero.
    const double length = std::max(std::hypot(dx, dy), 1e-12);
    double nx = -dy / length;
    double ny = dx / length;
    const double cx = (f.MinX + f.MaxX) / 2 - s.X2;
    const double cy = (f.MinY + f.MaxY) / 2 - s.Y2;
    if (nx * cx + ny * cy < 0) {
        nx = -nx;
        ny = -ny;
    }
    return {nx, ny};
}

// Holds references to the figure and to the output, so both must outlive it. The const methods
// still append, since they change the string referred to and not the writer. `scale` must be the
// one the document's size was worked out with, or the drawing will not fill it.
struct SvgWriter {
    const Figure& figure;
    double scale;
    std::string& out;

    double PX(double x) const { return (x - figure.MinX) * scale; }
    // SVG counts y downward from the top, so the frame's MaxY becomes 0: with MaxY 3 and scale 40,
    // y = 1 lands at 80.
    double PY(double y) const { return (figure.MaxY - y) * scale; }
    // Starts with a space, so calls can follow the element's name or one another directly.
    void Attribute(std::string_view name, double value) const {
        out += ' ';
        out += name;
        out += "=\"";
        out += FigureNumber(value);
        out += '"';
    }
    // Takes output pixels, not figure coordinates: callers convert with PX and PY first. Colour
    // and width go into the markup unescaped, so they have to be plain attribute text like the
    // constants below.
    void Stroke(double x1, double y1, double x2, double y2, std::string_view colour, std::string_view width,
                StrokeStyle style) const {
        out += "<line";
        Attribute("x1", x1);
        Attribute("y1", y1);
        Attribute("x2", x2);
        Attribute("y2", y2);
        out += " stroke=\"";
        out += colour;
        out += "\" stroke-width=\"";
        out += width;
        out += '"';
        if (style == StrokeStyle::Dashed) out += " stroke-dasharray=\"6 4\"";
        out += "/>\n";
    }
    // A label centred at (x, y) in output pixels; the baseline sits a third of
    // the font's size below the centre, since the window's SVG has no
    // dominant-baseline.
    void Text(double x, double y, std::string_view text, int size, std::string_view colour) const {
        out += "<text";
        Attribute("x", x);
        // A label of size 15 centred at y = 100 gets its baseline at 105.
        Attribute("y", y + size / 3.0);
        out += " font-family=\"sans-serif\" font-size=\"";
        AppendInteger(out, size);
        out += "\" text-anchor=\"middle\" fill=\"";
        out += colour;
        out += "\">";
        AppendHtmlText(out, text);
        out += "</text>\n";
    }
    // (dx, dy) must be a unit vector in output pixels, y downward: (1, 0) points right and (0, -1)
    // points up. The two back corners lie along its perpendicular, (-dy, dx) and (dy, -dx).
    void Arrow(double x, double y, double dx, double dy) const {
        // A filled head 9 px long, 3.5 px to each side, its tip at (x, y).
        const double bx = x - dx * 9;
        const double by = y - dy * 9;
        out += "<polygon points=\"";
        out += FigureNumber(x) + ',' + FigureNumber(y) + ' ';
        out += FigureNumber(bx - dy * 3.5) + ',' + FigureNumber(by + dx * 3.5) + ' ';
        out += FigureNumber(bx + dy * 3.5) + ',' + FigureNumber(by - dx * 3.5);
        out += "\" fill=\"#444\"/>\n";
    }
};

constexpr std::string_view InkColour = "#000";
constexpr std::string_view AxisColour = "#444";
// The same colour as tvxline in FigureTikz, whose RGB 31,95,191 is 1f, 5f, bf in hexadecimal;
// change the two together.
constexpr std::string_view LineColour = "#1f5fbf";

// The axes stand where the figure's origin falls, so they lie inside the picture when the frame
// holds 0 in both directions.
void AppendSvgAxes(const SvgWriter& w, const Figure& f) {
    const double x0 = w.PX(0);
    const double y0 = w.PY(0);
    const double left = w.PX(f.MinX);
    const double right = w.PX(f.MaxX);
    const double top = w.PY(f.MaxY);
    const double bottom = w.PY(f.MinY);
    w.Stroke(left, y0, right, y0, AxisColour, "1", StrokeStyle::Solid);
    w.Stroke(x0, bottom, x0, top, AxisColour, "1", StrokeStyle::Solid);
    w.Arrow(right, y0, 1, 0);
    w.Arrow(x0, top, 0, -1);
    w.Text(right - 6, y0 + 14, "x", 14, AxisColour);
    w.Text(x0 - 12, top + 8, "y", 14, AxisColour);
    w.Text(x0 - 9, y0 + 12, "0", 11, AxisColour);
    for (const FigureTick& tick : f.Ticks) {
        if (tick.OnX) {
            const double x = w.PX(tick.At);
            w.Stroke(x, y0 - 3, x, y0 + 3, AxisColour, "1", StrokeStyle::Solid);
            w.Text(x, y0 + 13, tick.Label, 11, AxisColour);
        } else {
            const double y = w.PY(tick.At);
            w.Stroke(x0 - 3, y, x0 + 3, y, AxisColour, "1", StrokeStyle::Solid);
            // Text is centred on its x, so a longer label must move further left to stay clear of
            // the axis: 6 px plus 3.2 px per byte, which puts "-2" 12.4 px from it.
            w.Text(x0 - 6 - 3.2 * static_cast<double>(tick.Label.size()), y, tick.Label, 11, AxisColour);
        }
    }
}

// A point's name for TeX's math mode: letters, then its digits as a subscript
// ("M0" as M_{0}); anything else as text.
void AppendTikzLabel(std::string& out, std::string_view label) {
    // Walks back over the trailing digits, leaving `digits` at the index of the first one. A label
    // of digits alone leaves no letters before them and goes out as text.
    std::size_t digits = label.size();
    while (digits > 0 && label[digits - 1] >= '0' && label[digits - 1] <= '9')
        --digits;
    const bool letters =
        digits > 0 && std::all_of(label.begin(), label.begin() + static_cast<std::ptrdiff_t>(digits),
                                  [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    if (!letters) {
        out += "\\text{";
        AppendLatexText(out, label);
        out += '}';
        return;
    }
    out.append(label.substr(0, digits));
    if (digits < label.size()) {
        out += "_{";
        out.append(label.substr(digits));
        out += '}';
    }
}

void AppendTikzPoint(std::string& out, double x, double y) {
    out += '(';
    out += FigureNumber(x);
    out += ',';
    out += FigureNumber(y);
    out += ')';
}

// The anchor that puts a label on the side (nx, ny) of its place.
std::string_view TikzAnchor(double nx, double ny) {
    // An anchor names the part of the label that touches the place, hence the opposite side: a
    // label above is held by its south. The larger component decides, so (0.6, 0.8) gives "south".
    if (std::abs(ny) >= std::abs(nx)) return ny > 0 ? "south" : "north";
    return nx > 0 ? "west" : "east";
}

void AppendTikzStroke(std::string& out, const Figure& figure, const FigureSegment& s, std::string_view options) {
    out += "\\draw[";
    out += options;
    if (s.Style == StrokeStyle::Dashed) out += ",dashed";
    out += "] ";
    AppendTikzPoint(out, s.X1, s.Y1);
    out += " -- ";
    AppendTikzPoint(out, s.X2, s.Y2);
    if (!s.Label.empty()) {
        // Near the second end, on the side of the frame's centre: inside the clip.
        const auto [nx, ny] = InwardNormal(figure, s);
        // The node uses the colour tvxline, so FigureTikz must define it before the first labelled
        // stroke. It has to stand before the semicolon, because it takes its place from this path.
        out += " node[pos=0.88,inner sep=3pt,text=tvxline,anchor=";
        out += TikzAnchor(nx, ny);
        out += "]{$";
        AppendTikzLabel(out, s.Label);
        out += "$}";
    }
    out += ";\n";
}

} // namespace

std::string FigureNumber(double value) {
    if (!std::isfinite(value)) return "0";
    // Within this bound the value times 100 is at most 1e17, which fits a long long, so the
    // rounding below cannot overflow.
    const double bounded = std::clamp(value, -1e15, 1e15);
    const long long hundredths = std::llround(bounded * 100);
    std::string out;
    // The sign is taken after rounding, so -0.004 becomes 0 hundredths and prints "0" without a
    // minus.
    if (hundredths < 0) out += '-';
    const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
    AppendInteger(out, magnitude / 100);
    const long long rest = magnitude % 100;
    if (rest != 0) {
        out += '.';
        out += static_cast<char>('0' + rest / 10);
        // A last zero is dropped and a leading one kept: 150 hundredths print as "1.5", 305 as
        // "3.05".
        if (rest % 10 != 0) out += static_cast<char>('0' + rest % 10);
    }
    return out;
}

std::string FigureSvg(const Figure& figure, int width) {
    const double scale = FrameScale(figure, width);
    std::string out;
    // The writer keeps a reference to `out`, so the string is declared first and the direct
    // appends below mix with the writer's in order.
    const SvgWriter w{figure, scale, out};
    const double pw = (figure.MaxX - figure.MinX) * scale;
    const double ph = (figure.MaxY - figure.MinY) * scale;
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\"";
    w.Attribute("width", pw);
    w.Attribute("height", ph);
    out += " viewBox=\"0 0 " + FigureNumber(pw) + ' ' + FigureNumber(ph) + "\">\n";
    // The white ground goes first; anything painted before it would be hidden.
    out += "<rect x=\"0\" y=\"0\"";
    w.Attribute("width", pw);
    w.Attribute("height", ph);
    out += " fill=\"#fff\"/>\n";
    if (figure.Axes) AppendSvgAxes(w, figure);
    for (const FigureSegment& s : figure.Segments)
        w.Stroke(w.PX(s.X1), w.PY(s.Y1), w.PX(s.X2), w.PY(s.Y2), InkColour, "1.6", s.Style);
    for (const FigureSegment& s : figure.Lines) {
        w.Stroke(w.PX(s.X1), w.PY(s.Y1), w.PX(s.X2), w.PY(s.Y2), LineColour, "1.3", s.Style);
        if (!s.Label.empty()) {
            // 22 px back from the line's second end, 11 px to the side of the frame's centre.
            const double dx = w.PX(s.X1) - w.PX(s.X2);
            const double dy = w.PY(s.Y1) - w.PY(s.Y2);
            const double length = std::max(std::hypot(dx, dy), 1e-9);
            const auto [nx, ny] = InwardNormal(figure, s);
            // The step back along the line is already in pixels, while the normal has y upward,
            // hence the minus before ny. A line from (0, 200) to (400, 200) px with normal (0, 1)
            // has its name at (378, 189).
            w.Text(w.PX(s.X2) + dx / length * 22 + nx * 11, w.PY(s.Y2) + dy / length * 22 - ny * 11, s.Label, 13,
                   LineColour);
        }
    }
    for (const FigurePoint& p : figure.Points) {
        const double x = w.PX(p.X);
        const double y = w.PY(p.Y);
        // The square is filled white, so it must come before the dot, which then shows in its
        // middle.
        if (p.Mark == PointMark::Foot) {
            out += "<rect";
            w.Attribute("x", x - 4);
            w.Attribute("y", y - 4);
            out += " width=\"8\" height=\"8\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"1.2\"/>\n";
        }
        out += "<circle";
        w.Attribute("cx", x);
        w.Attribute("cy", y);
        out += " r=\"3\" fill=\"#000\"/>\n";
        if (!p.Label.empty()) w.Text(x + p.LabelDX * 13, y - p.LabelDY * 13, p.Label, 15, InkColour);
    }
    out += "</svg>\n";
    return out;
}

std::string FigureTikz(const Figure& figure, double widthCm) {
    // Centimetres per figure unit: a frame 10 by 5 at 9 cm gives min(0.9, 2.16) = 0.9. It becomes
    // the picture's x and y unit, so the points below need no conversion.
    const double scale = FrameScale(figure, widthCm);
    std::string out = "\\begin{center}\n\\begin{tikzpicture}[x=";
    out += FigureNumber(scale);
    out += "cm,y=";
    out += FigureNumber(scale);
    out += "cm,line cap=round]\n";
    out += "\\definecolor{tvxline}{RGB}{31,95,191}\n";
    // Nothing is drawn past the frame.
    out += "\\clip ";
    AppendTikzPoint(out, figure.MinX, figure.MinY);
    out += " rectangle ";
    AppendTikzPoint(out, figure.MaxX, figure.MaxY);
    out += ";\n";
    if (figure.Axes) {
        out += "\\draw[->,gray] ";
        AppendTikzPoint(out, figure.MinX, 0);
        out += " -- ";
        AppendTikzPoint(out, figure.MaxX, 0);
        out += " node[below left]{$x$};\n\\draw[->,gray] ";
        AppendTikzPoint(out, 0, figure.MinY);
        out += " -- ";
        AppendTikzPoint(out, 0, figure.MaxY);
        out += " node[below left]{$y$};\n\\node[below left,gray] at (0,0) {\\scriptsize 0};\n";
        for (const FigureTick& tick : figure.Ticks) {
            out += "\\draw[gray] ";
            // The tick is drawn in pt by relative moves, 2pt to one side and 4pt back, so its size
            // does not follow the scale and it stays centred on the axis.
            AppendTikzPoint(out, tick.OnX ? tick.At : 0, tick.OnX ? 0 : tick.At);
            out += tick.OnX ? " ++(0,2pt) -- ++(0,-4pt) node[below]" : " ++(2pt,0) -- ++(-4pt,0) node[left]";
            out += "{\\scriptsize $";
            // A decimal comma braced, so that TeX sets no space after it.
            for (const char c : tick.Label)
                if (c == ',')
                    out += "{,}";
                else
                    out += c;
            out += "$};\n";
        }
    }
    for (const FigureSegment& s : figure.Segments)
        AppendTikzStroke(out, figure, s, "thick");
    for (const FigureSegment& s : figure.Lines)
        AppendTikzStroke(out, figure, s, "tvxline");
    for (const FigurePoint& p : figure.Points) {
        if (p.Mark == PointMark::Foot) {
            out += "\\draw[fill=white] ";
            AppendTikzPoint(out, p.X, p.Y);
            out += " ++(-2.5pt,-2.5pt) rectangle ++(5pt,5pt);\n";
        }
        out += "\\fill ";
        AppendTikzPoint(out, p.X, p.Y);
        out += " circle[radius=1.6pt]";
        if (!p.Label.empty()) {
            // The label's centre 0.35 cm from the point, the way LabelDX, LabelDY point.
            out += " ++(";
            // The cm units make this offset independent of the picture's scale; a bare number
            // would count in figure units.
            out += FigureNumber(p.LabelDX * 0.35);
            out += "cm,";
            out += FigureNumber(p.LabelDY * 0.35);
            out += "cm) node{$";
            AppendTikzLabel(out, p.Label);
            out += "$}";
        }
        out += ";\n";
    }
    out += "\\end{tikzpicture}\n\\end{center}\n";
    return out;
}

} // namespace tavrix::worked
