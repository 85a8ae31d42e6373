// The result field: lines appended, replaced and emptied exactly as the
// window's result field keeps them, shown as typeset formulas or as the
// field's text. Only the view shown is kept up to date; the other is laid
// out from the field's text and items when it is chosen.
import type { RunJson } from './module';
import { TextView } from './textView';
import { EagerWeight, TypesetView } from './typeset';
import type { Item, LazyItems, OutlineItem } from './worked';

export type View = 'formulas' | 'text';

// What the field keeps of a run for «Формулы».
type KeptRun = Pick<RunJson, 'heading' | 'items' | 'serial' | 'weight' | 'request'>;

export class ResultField {
    // The lines parted by LF. An empty field holds no line at all, unlike a
    // field of one empty line.
    private value: string;
    private hasLines: boolean;
    // The heading and the items of each run that the field holds, in order.
    private runs: KeptRun[];
    private readonly typeset: TypesetView;
    private readonly textView: TextView;

    constructor(private readonly area: HTMLElement, private readonly region: HTMLElement,
        startText: string, private view: View) {
        this.value = startText;
        this.hasLines = startText !== '';
        const start: Item[] = [{ type: 'line', kind: 'text', text: startText }];
        this.runs = this.hasLines ? [{ heading: null, items: () => start, serial: null, weight: 0, request: () => null }] : [];
        this.typeset = new TypesetView(region);
        this.textView = new TextView(area, () => (this.hasLines ? this.value : ''));
        this.show(false);
    }

    clear(): void {
        this.value = '';
        this.hasLines = false;
        this.runs = [];
        this.textView.clear();
        this.typeset.clear();
    }

    // The lines of the field, as tavrix-cli would print them (each followed by LF).
    text(): string {
        return this.hasLines ? this.value + '\n' : '';
    }

    lines(): string[] {
        return this.hasLines ? this.value.split('\n') : [];
    }

    shownView(): View {
        return this.view;
    }

    // Builds what the typeset view has left for later (the printout shows it all).
    buildAll(): void {
        this.typeset.buildAll();
    }

    apply(run: RunJson): void {
        if (run.replaced) this.clear();
        // A run refused before its first line still has its heading in «Формулы», as in the LaTeX.
        if (run.text === '' && run.heading === null) return;
        const kept: KeptRun = {
            heading: run.heading, items: run.items, serial: run.serial, weight: run.weight, request: run.request,
        };
        this.runs.push(kept);
        if (this.view === 'formulas') this.typeset.append(run.heading, this.typesetItems(kept));
        if (run.text === '') return;
        // Each line the module returns is followed by LF. Without that last
        // one, the field takes the text as it is rather than a copy cut from it.
        const lines = run.text.slice(0, -1);
        this.value = this.hasLines ? this.value + '\n' + lines : lines;
        this.hasLines = true;
        if (this.view === 'text') {
            this.textView.append(lines);
            this.textView.showLastLine();
        }
    }

    setView(view: View): void {
        if (view === this.view) return;
        this.view = view;
        this.show();
    }

    // A run's items for «Формулы»: all of them, or for a run heavier than
    // the view builds at once its outline, and the items fetched as they are
    // built: the largest runs' hundreds of thousands of entries are then
    // neither written nor read as objects before the first of them is shown.
    private typesetItems(run: KeptRun): Item[] | LazyItems {
        if (run.serial === null || run.weight <= EagerWeight) return run.items();
        const serial = String(run.serial);
        return {
            outline: (run.request({ op: 'outline', run: serial }) as { items: OutlineItem[] }).items,
            items: (from, to) => (run.request({ op: 'items', run: serial, from: String(from), to: String(to) }) as
                { items: Item[] }).items,
        };
    }

    // Lays out the view chosen from the field; `scroll` false leaves it at its
    // start (the page's first view, which then needs no layout before it is shown).
    private show(scroll = true): void {
        this.area.hidden = this.view !== 'text';
        this.region.hidden = this.view !== 'formulas';
        if (this.view === 'text') {
            this.textView.clear();
            if (this.hasLines) this.textView.append(this.value);
            this.typeset.clear();
            if (scroll) this.textView.showLastLine();
        } else {
            this.textView.clear();
            this.typeset.clear();
            for (const run of this.runs) this.typeset.append(run.heading, this.typesetItems(run), scroll);
        }
    }
}
