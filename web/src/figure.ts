// The figure of a geometry run as an SVG picture, built element by element
// from the module's JSON (see the README): the core decided what to draw and
// where, in the figure's own coordinates (y up); this only maps them to the
// screen's pixels as the window's picture does.

export interface FigureSegment {
    from: [number, number];
    to: [number, number];
    style: 'solid' | 'dashed';
    label: string;
}

export interface FigurePoint {
    at: [number, number];
    label: string;
    mark: 'dot' | 'foot';
    labelDirection: [number, number];
}

export interface FigureItem {
    type: 'figure';
    space: 'plane' | 'space';
    frame: [number, number, number, number]; // min x, min y, max x, max y
    axes: boolean;
    ticks: { axis: 'x' | 'y'; at: number; label: string }[];
    segments: FigureSegment[];
    lines: FigureSegment[];
    points: FigurePoint[];
}

const SvgNS = 'http://www.w3.org/2000/svg';
const Width = 420;
const Ink = '#000';
const AxisInk = '#444';
const LineInk = '#1f5fbf';

function svg(name: string, attributes: Record<string, string | number>): SVGElement {
    const element = document.createElementNS(SvgNS, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    return element;
}

function round(value: number): number {
    return Math.round(value * 100) / 100;
}

export function figureElement(item: FigureItem): HTMLElement {
    const [minX, minY, maxX, maxY] = item.frame;
    const scale = Math.min(Width / Math.max(maxX - minX, 1e-9), (Width * 1.2) / Math.max(maxY - minY, 1e-9));
    const px = (x: number): number => round((x - minX) * scale);
    const py = (y: number): number => round((maxY - y) * scale);
    const width = round((maxX - minX) * scale);
    const height = round((maxY - minY) * scale);
    const picture = svg('svg', { viewBox: `0 0 ${width} ${height}`, width, height, role: 'img' });
    picture.classList.add('tv-figure-picture');

    const stroke = (x1: number, y1: number, x2: number, y2: number, ink: string, thickness: number,
        dashed: boolean): void => {
        const line = svg('line', { x1, y1, x2, y2, stroke: ink, 'stroke-width': thickness });
        if (dashed) line.setAttribute('stroke-dasharray', '6 4');
        picture.append(line);
    };
    const text = (x: number, y: number, content: string, size: number, ink: string): void => {
        // On a white halo, so that a line through a label does not cross it out.
        const label = svg('text', {
            x: round(x), y: round(y + size / 3), 'font-size': size, 'text-anchor': 'middle', fill: ink,
            'font-family': 'sans-serif', stroke: '#fff', 'stroke-width': 3, 'stroke-linejoin': 'round',
            'paint-order': 'stroke',
        });
        label.textContent = content;
        picture.append(label);
    };
    const arrow = (x: number, y: number, dx: number, dy: number): void => {
        const bx = x - dx * 9;
        const by = y - dy * 9;
        const points = [[x, y], [bx - dy * 3.5, by + dx * 3.5], [bx + dy * 3.5, by - dx * 3.5]];
        picture.append(svg('polygon', { points: points.map((p) => p.map(round).join(',')).join(' '), fill: AxisInk }));
    };

    picture.append(svg('rect', { x: 0, y: 0, width, height, fill: '#fff' }));
    if (item.axes) {
        const x0 = px(0);
        const y0 = py(0);
        stroke(px(minX), y0, px(maxX), y0, AxisInk, 1, false);
        stroke(x0, py(minY), x0, py(maxY), AxisInk, 1, false);
        arrow(px(maxX), y0, 1, 0);
        arrow(x0, py(maxY), 0, -1);
        text(px(maxX) - 6, y0 + 14, 'x', 14, AxisInk);
        text(x0 - 12, py(maxY) + 8, 'y', 14, AxisInk);
        text(x0 - 9, y0 + 12, '0', 11, AxisInk);
        for (const tick of item.ticks) {
            if (tick.axis === 'x') {
                const x = px(tick.at);
                stroke(x, y0 - 3, x, y0 + 3, AxisInk, 1, false);
                text(x, y0 + 13, tick.label, 11, AxisInk);
            } else {
                const y = py(tick.at);
                stroke(x0 - 3, y, x0 + 3, y, AxisInk, 1, false);
                text(x0 - 6 - 3.2 * tick.label.length, y, tick.label, 11, AxisInk);
            }
        }
    }
    for (const s of item.segments) {
        stroke(px(s.from[0]), py(s.from[1]), px(s.to[0]), py(s.to[1]), Ink, 1.6, s.style === 'dashed');
    }
    const [cx, cy] = [(minX + maxX) / 2, (minY + maxY) / 2];
    for (const s of item.lines) {
        stroke(px(s.from[0]), py(s.from[1]), px(s.to[0]), py(s.to[1]), LineInk, 1.3, s.style === 'dashed');
        if (s.label === '') continue;
        // 22 px back from the second end, 11 px to the side of the frame's centre, as the window writes it.
        const dx = px(s.from[0]) - px(s.to[0]);
        const dy = py(s.from[1]) - py(s.to[1]);
        const length = Math.max(Math.hypot(dx, dy), 1e-9);
        const fx = s.to[0] - s.from[0];
        const fy = s.to[1] - s.from[1];
        const flength = Math.max(Math.hypot(fx, fy), 1e-12);
        let [nx, ny] = [-fy / flength, fx / flength];
        if (nx * (cx - s.to[0]) + ny * (cy - s.to[1]) < 0) [nx, ny] = [-nx, -ny];
        text(px(s.to[0]) + (dx / length) * 22 + nx * 11, py(s.to[1]) + (dy / length) * 22 - ny * 11, s.label, 13,
            LineInk);
    }
    for (const p of item.points) {
        const x = px(p.at[0]);
        const y = py(p.at[1]);
        if (p.mark === 'foot') {
            picture.append(svg('rect', {
                x: round(x - 4), y: round(y - 4), width: 8, height: 8, fill: '#fff', stroke: Ink, 'stroke-width': 1.2,
            }));
        }
        picture.append(svg('circle', { cx: x, cy: y, r: 3, fill: Ink }));
        if (p.label !== '') text(x + p.labelDirection[0] * 13, y - p.labelDirection[1] * 13, p.label, 15, Ink);
    }

    const holder = document.createElement('div');
    holder.className = 'tv-figure';
    holder.append(picture);
    return holder;
}
