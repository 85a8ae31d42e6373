// «Текст»: the result field's lines as text, in pieces of a few hundred lines
// of which the browser lays out only those near the screen. A text area lays
// out every line of its text whenever it changes (three million lines took it
// most of a minute), and again for every run appended; here a run costs the
// pieces it adds and shows, whatever the field held before.

// Lines in one piece.
const PieceLines = 500;
// How far outside the view a piece is laid out, in CSS pixels.
const NearMargin = 1500;

export class TextView {
    // The last piece's text, which the next piece follows after a line feed.
    private last: Text | null = null;
    private readonly observer: IntersectionObserver;

    constructor(private readonly region: HTMLElement, private readonly fieldText: () => string) {
        this.observer = new IntersectionObserver((seen) => {
            for (const entry of seen) this.place(entry.target as HTMLElement, entry.isIntersecting);
        }, { root: region, rootMargin: `${NearMargin}px 0px` });
        // Select all within the field, as a text field does.
        region.addEventListener('keydown', (event) => {
            if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey || event.code !== 'KeyA') return;
            event.preventDefault();
            const range = document.createRange();
            range.selectNodeContents(region);
            getSelection()?.removeAllRanges();
            getSelection()?.addRange(range);
        });
        // The pieces far from the view are not laid out, so the browser would
        // copy only those near it: all of the field copies the field's text.
        region.addEventListener('copy', (event) => {
            const selection = getSelection();
            if (selection === null || selection.rangeCount === 0 || event.clipboardData === null) return;
            const range = selection.getRangeAt(0);
            const all = document.createRange();
            all.selectNodeContents(region);
            if (range.compareBoundaryPoints(Range.START_TO_START, all) > 0 ||
                range.compareBoundaryPoints(Range.END_TO_END, all) < 0) return;
            event.clipboardData.setData('text/plain', this.fieldText());
            event.preventDefault();
        });
    }

    clear(): void {
        this.observer.disconnect();
        this.region.replaceChildren();
        this.last = null;
    }

    // Appends `text`, lines parted by LF with none at the end, after the lines shown.
    append(text: string): void {
        // A carriage return inside a line breaks it, as a text area shows it.
        const lines = text.includes('\r') ? text.replace(/\r\n?/g, '\n') : text;
        const fragment = document.createDocumentFragment();
        const pieces: HTMLElement[] = [];
        let start = 0;
        for (;;) {
            let end = start;
            let count = 0;
            while (count < PieceLines) {
                const next = lines.indexOf('\n', end);
                if (next < 0) {
                    end = -1;
                    break;
                }
                end = next + 1;
                ++count;
            }
            // Each piece but the last ends in the line feed that parts it from the next:
            // the view's text is the field's, line for line.
            if (this.last !== null) this.last.appendData('\n');
            this.last = document.createTextNode(end < 0 ? lines.slice(start) : lines.slice(start, end - 1));
            const piece = document.createElement('div');
            piece.className = 'text-piece';
            // Until it comes near the view, a piece is as tall as its lines and lays out none of them.
            piece.style.height = `calc(${end < 0 ? count + 1 : count} * var(--text-line))`;
            const body = document.createElement('span');
            body.className = 'text-far';
            body.append(this.last);
            piece.append(body);
            fragment.append(piece);
            pieces.push(piece);
            if (end < 0) break;
            start = end;
        }
        this.region.append(fragment);
        // The newest lines are shown at once; every piece is laid out once it comes near the view.
        this.place(pieces[pieces.length - 1], true);
        for (const piece of pieces) this.observer.observe(piece);
    }

    // Shows the newest line from its left edge, even when it is a long formula,
    // rather than scrolling sideways to where it ends.
    showLastLine(): void {
        this.region.scrollTop = this.region.scrollHeight;
        this.region.scrollLeft = 0;
    }

    private place(piece: HTMLElement, near: boolean): void {
        const body = piece.firstElementChild as HTMLElement;
        if (near === !body.classList.contains('text-far')) return;
        body.classList.toggle('text-far', !near);
        // Laid out, a piece takes the height of what it shows; set aside, that of its lines again.
        if (near) {
            piece.dataset.height = piece.style.height;
            piece.style.height = '';
        } else {
            piece.style.height = piece.dataset.height ?? piece.style.height;
        }
    }
}
