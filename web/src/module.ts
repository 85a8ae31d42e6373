// The page's side of the WebAssembly module: requests and answers as JSON
// through the module's one export.
import createTavrix from '@module/tavrix.mjs';
import wasmUrl from '@module/tavrix.wasm?url';
import type { Item } from './worked';

interface ModuleExports {
    HEAPU8: Uint8Array;
    _malloc(size: number): number;
    _free(pointer: number): void;
    _tavrix_request(request: number, size: number): number;
}

// One command as the menu, the tool bar and the shortcuts show it.
export interface CommandRow {
    name: string; // the tavrix-cli name, also used in a task link
    caption: string; // with "&" before the access letter
    shortcut: string; // "Ctrl+G", or empty
    hint: string; // the tool button's hint, or empty when it has no tool button
    icon: string; // the tool button's picture name, or empty
    startsGroup: boolean; // a separator sets it off from the command before
}

// A control's or a menu item's text (a caption with its "&").
export interface WindowText {
    caption: string;
    shortcut: string;
}

// Everything the page shows beside the results, as the core has it.
export interface Texts {
    commands: CommandRow[];
    toolBar: string[]; // the tavrix-cli names of the tool buttons, in order
    window: Record<string, WindowText>; // by the page's name for each control
    help: string; // the help window's HTML
    about: { version: string; summary: string };
}

// The version of the run's JSON that this page reads (the README's
// --format json); a module of another version is one the page cannot use.
export const RunJsonVersion = 2;

// A run as the module answers it (tavrix-cli --format json prints the same).
export interface RunJson {
    version: number;
    command: string;
    mode: 'fractions' | 'numbers';
    replaced: boolean; // the command emptied or replaced the field before appending
    // The run's heading for «Формулы» and its printout: the command's caption,
    // the task as typed (lines parted by LF, cut for a heading) and the task in
    // parts, its rows of numbers as matrices of cells, every other line as text.
    heading: {
        command: string;
        task: string;
        parts: ({ rows: (string | [string, string])[][] } | { text: string })[];
    } | null;
    // The worked solution's items, read when first asked for: «Текст» never
    // needs the largest runs' hundreds of thousands of entries as objects.
    items: () => Item[];
    serial: number | null; // the module's number of the run when its items came later
    weight: number; // what a typeset face must lay out (see the README)
    text: string; // the appended lines, each followed by LF
    error: string | null; // the error box's text when the command failed
}

// The bytes of an answer decoded at a time (see Tavrix.decode).
const DecodedSlice = 16384;

const encoder = new TextEncoder();

export class Tavrix {
    private constructor(private readonly module: ModuleExports) {}

    static async load(): Promise<Tavrix> {
        const module = (await createTavrix({
            locateFile: (path: string) => (path.endsWith('.wasm') ? wasmUrl : path),
        })) as ModuleExports;
        return new Tavrix(module);
    }

    // A run. With `itemsLater` (as the page asks in either view) the module
    // leaves the items out and hands them over only when first asked for.
    run(command: string, mode: 'fractions' | 'numbers', radix: string, entry: string, itemsLater = false): RunJson {
        const request: Record<string, string> = { op: 'run', command, mode, radix, entry };
        if (itemsLater) request.items = 'later';
        const run = this.request(request) as Omit<RunJson, 'items'> & { items?: Item[] | number };
        if (run.items === undefined) throw new Error(`no run of ${command}`);
        if (run.version !== RunJsonVersion) throw new Error(`a run of version ${run.version}`);
        const { items } = run;
        let read: Item[] | undefined = typeof items === 'number' ? undefined : items;
        return { ...run, items: () => (read ??= typeof items === 'number' ? this.items(items) : items),
            serial: typeof items === 'number' ? items : null };
    }

    // The items of the run the module numbered `serial`.
    private items(serial: number): Item[] {
        return (this.request({ op: 'items', run: String(serial) }) as { items: Item[] }).items;
    }

    texts(): Texts {
        return this.request({ op: 'texts' }) as Texts;
    }

    // The status line's warning when the result field is nearly full, or null.
    fieldWarning(): string | null {
        return (this.request({ op: 'field' }) as { warning: string | null }).warning;
    }

    // The LaTeX document of everything in the result field.
    latex(): string {
        return (this.request({ op: 'latex' }) as { latex: string }).latex;
    }

    // The page emptied its result field.
    clear(): void {
        this.request({ op: 'clear' });
    }

    request(request: Record<string, string>): unknown {
        return JSON.parse(this.answer(request));
    }

    private answer(request: Record<string, string>): string {
        const m = this.module;
        const bytes = encoder.encode(JSON.stringify(request));
        const pointer = m._malloc(Math.max(bytes.length, 1));
        try {
            m.HEAPU8.set(bytes, pointer);
            const answer = m._tavrix_request(pointer, bytes.length);
            // The heap may have grown during the request: read the current view.
            const heap = m.HEAPU8;
            return decode(heap.subarray(answer, heap.indexOf(0, answer)));
        } finally {
            m._free(pointer);
        }
    }
}

// The browser copies a slice that is ASCII throughout into a string as it is,
// but decodes a slice with any other byte character by character. A run's
// answer is digits and signs with a Russian word here and there: decoded in
// slices, only the few slices with a word pay for it. The streaming decoder
// joins a character that straddles two slices.
function decode(bytes: Uint8Array): string {
    const decoder = new TextDecoder('utf-8');
    let text = '';
    for (let start = 0; start < bytes.length; start += DecodedSlice)
        text += decoder.decode(bytes.subarray(start, start + DecodedSlice), { stream: true });
    return text + decoder.decode();
}
