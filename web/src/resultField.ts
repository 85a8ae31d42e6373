// The result field: lines appended, replaced and emptied exactly as the
// window's result field keeps them.
import type { RunOutcome } from './module';

export class ResultField {
    // An empty field holds no line at all, unlike a field of one empty line.
    private hasLines: boolean;

    constructor(private readonly area: HTMLTextAreaElement) {
        this.hasLines = area.value !== '';
    }

    clear(): void {
        this.area.value = '';
        this.hasLines = false;
    }

    // The lines of the field, as tavrix-cli would print them (each followed by LF).
    text(): string {
        return this.hasLines ? this.area.value + '\n' : '';
    }

    lines(): string[] {
        return this.hasLines ? this.area.value.split('\n') : [];
    }

    apply(outcome: RunOutcome): void {
        if (outcome.Replaced) this.clear();
        if (outcome.Lines === null) return;
        this.area.value = this.hasLines ? this.area.value + '\n' + outcome.Lines : outcome.Lines;
        this.hasLines = true;
        this.showLastLine();
    }

    // Shows the newest line from its left edge, even when it is a long formula,
    // rather than scrolling sideways to where it ends.
    private showLastLine(): void {
        const start = this.area.value.lastIndexOf('\n') + 1;
        this.area.setSelectionRange(start, start);
        this.area.scrollTop = this.area.scrollHeight;
        this.area.scrollLeft = 0;
    }
}
